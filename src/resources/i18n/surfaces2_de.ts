<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ungruppiert</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Nach Projekt</translation>
    </message>
    <message>
        <source>1 Column, 100%</source>
        <translation>1 Spalte, 100%</translation>
    </message>
    <message>
        <source>2 Columns, 50%</source>
        <translation>2 Spalten, 50%</translation>
    </message>
    <message>
        <source>2 Columns, 80%</source>
        <translation>2 Spalten, 80%</translation>
    </message>
    <message>
        <source>2 Columns, 100%</source>
        <translation>2 Spalten, 100%</translation>
    </message>
    <message>
        <source>3 Columns, 50%</source>
        <translation>3 Spalten, 50%</translation>
    </message>
    <message>
        <source>3 Columns, 80%</source>
        <translation>3 Spalten, 80%</translation>
    </message>
    <message>
        <source>3 Columns, 100%</source>
        <translation>3 Spalten, 100%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Als Nächstes fällig</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Red Traffic Light</source>
        <translation>Rote Ampel</translation>
    </message>
    <message>
        <source>Yellow Traffic Light</source>
        <translation>Gelbe Ampel</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Intelligente Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Alle überfälligen auf heute verschieben...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Alle erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Papierkorb leeren...</translation>
    </message>
    <message>
        <source>Import Reminders from Calendar Files...</source>
        <translation>Erinnerungen aus Kalenderdateien importieren...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>MindMap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>MindMap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Aus CSV-Datei importieren (.csv)...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Unterprojekt hinzufügen</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage sichern...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage sichern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>Density </source>
        <translation>Dichte </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> für Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Portrait, upside down</source>
        <translation>Hochformat, umgedreht</translation>
    </message>
    <message>
        <source>Landscape, upside down</source>
        <translation>Querformat, umgedreht</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>About this Device</source>
        <translation>Über dieses Gerät</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Task View</source>
        <translation>Aufgabenansicht</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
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
        <source>Intelligent Action</source>
        <translation>Intelligente Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Aktive aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Aus Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Online-Vorlagen</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage sichern</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Vorlagenordner zeigen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>As CSV</source>
        <translation>Als CSV</translation>
    </message>
    <message>
        <source>As Image</source>
        <translation>Als Bild</translation>
    </message>
    <message>
        <source>As Email</source>
        <translation>Als E-Mail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Projektstrukturplan</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Handbuch (Web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Support (Web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Tallyforge Cloud</source>
        <translation>Tallyforge Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
</TS>
