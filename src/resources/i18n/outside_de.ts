<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Datenbank nicht gewechselt</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, so the previous database stays in use.</source>
        <translation>Die gewählte Datenbank lässt sich nicht öffnen, daher bleibt die bisherige Datenbank in Gebrauch.</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, and neither can the previous one.</source>
        <translation>Weder die gewählte noch die bisherige Datenbank lässt sich öffnen.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>PNG-Bilder (*.png);;JPG-Bilder (*.jpg);;Textdateien (*.txt);;XML-Dateien (*.xml)</translation>
    </message>
</context>
</TS>
