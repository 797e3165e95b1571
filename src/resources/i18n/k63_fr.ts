<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DBHandler</name>
    <message>
        <source>No more changes are written to it. Please select another database file, such as a backup, or create a new database file in the Storage preferences.</source>
        <translation>Plus aucune modification n’y est écrite. Veuillez choisir un autre fichier de base de données, par exemple une sauvegarde, ou créer un nouveau fichier de base de données dans les préférences de stockage.</translation>
    </message>
</context>
</TS>
