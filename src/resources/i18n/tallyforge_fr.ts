<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>main</name>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Connexion à la base de données...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Chargement des ressources...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>No tasks in this list.</source>
        <translation>Aucune tâche dans cette liste.</translation>
    </message>
</context>
</TS>
