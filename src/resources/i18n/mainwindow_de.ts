<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MapExtContainer</name>
    <message>
        <source>FOCUS</source>
        <translation>FOKUS</translation>
    </message>
    <message>
        <source>PROJECT</source>
        <translation>PROJEKT</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>KONTEXT</translation>
    </message>
    <message>
        <source>No tasks in this list.</source>
        <translation>Keine Aufgaben in dieser Liste.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Backlog</source>
        <translation>Backlog</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ÜBERPRÜFEN</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Urgent &amp; Important</source>
        <translation>Dringend &amp; Wichtig</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>REVIEW MORE</source>
        <translation>WEITERE ÜBERSICHTEN</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Priorisiert</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>QUICK ACCESS</source>
        <translation>SCHNELLZUGRIFF</translation>
    </message>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>BEIGETRETENE PROJEKTE</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIV</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Recently Completed</source>
        <translation>Kürzlich erledigt</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Wiederholungsvorlagen</translation>
    </message>
</context>
</TS>
