<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Task Details Inspector</source>
        <translation>Aufgabendetails-Inspektor</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation>Das Projekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Mehrere Einträge ausgewählt.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Zum Ausblenden tippen.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Kontexteinstellungen</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Dashboard-Einstellungen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Cloud verwalten</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Projekte sortieren</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Kontexte sortieren</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Fokus-Aktionen</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Projektaktionen</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Kontextaktionen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Group Style</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Column Style</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Dashboard Actions</source>
        <translation>Dashboard-Aktionen</translation>
    </message>
    <message>
        <source>Swimlane Actions</source>
        <translation>Spalten-Aktionen</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Erinnerung wiederholen</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Schutzstufe festlegen</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Projekt festlegen</translation>
    </message>
    <message>
        <source>Set Kanban Swim Lane</source>
        <translation>Kanban-Spalte festlegen</translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
</context>
<context>
    <name>ItemViewTreeFace</name>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umordnen ziehen</translation>
    </message>
</context>
</TS>
