<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>main</name>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Datenbankverbindungen werden hergestellt...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Ressourcen werden geladen...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Hauptfenster wird eingerichtet...</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>No tasks in this list.</source>
        <translation>Keine Aufgaben in dieser Liste.</translation>
    </message>
</context>
</TS>
