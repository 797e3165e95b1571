<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Projektvorlagen</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Mitgeliefert</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Keine eigenen Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Keine Online-Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
</TS>
