<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Base de données non changée</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, so the previous database stays in use.</source>
        <translation>La base de données choisie ne peut pas être ouverte ; la base précédente reste donc utilisée.</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, and neither can the previous one.</source>
        <translation>Ni la base de données choisie ni la précédente ne peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>Images PNG (*.png);;Images JPG (*.jpg);;Fichiers texte (*.txt);;Fichiers XML (*.xml)</translation>
    </message>
</context>
</TS>
