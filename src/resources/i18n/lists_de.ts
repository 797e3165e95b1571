<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Printing is not available yet.</source>
        <translation>Drucken ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Importing mind maps is not available yet.</source>
        <translation>Der Import von Mindmaps ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Importing CSV files is not available yet.</source>
        <translation>Der Import von CSV-Dateien ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Importing from Google Tasks is not available yet.</source>
        <translation>Der Import aus Google Tasks ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Creating the tutorial entries is not available yet.</source>
        <translation>Das Anlegen der Tutorial-Einträge ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The quick-add window is not available yet.</source>
        <translation>Das Fenster zum schnellen Hinzufügen ist noch nicht verfügbar.</translation>
    </message>
</context>
</TS>
