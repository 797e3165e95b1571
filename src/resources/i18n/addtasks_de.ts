<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Task not added</source>
        <translation>Aufgabe nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A task title holds at most %1 characters; this one has %2.</source>
        <translation>Ein Aufgabentitel fasst höchstens %1 Zeichen; dieser hat %2.</translation>
    </message>
    <message>
        <source>The database could not begin the change.</source>
        <translation>Die Datenbank konnte die Änderung nicht beginnen.</translation>
    </message>
    <message>
        <source>The task could not be stored.</source>
        <translation>Die Aufgabe konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The task could not be stored: %1</source>
        <translation>Die Aufgabe konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The list could not be stored; no task was added.</source>
        <translation>Die Liste konnte nicht gespeichert werden; keine Aufgabe wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The list could not be stored; no task was added: %1</source>
        <translation>Die Liste konnte nicht gespeichert werden; keine Aufgabe wurde hinzugefügt: %1</translation>
    </message>
</context>
</TS>
