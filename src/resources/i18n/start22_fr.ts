<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Modèles de projet</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Intégrés</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisés</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Aucun modèle personnalisé disponible.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Aucun modèle en ligne disponible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
</TS>
