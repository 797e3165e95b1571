<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MapExtTopBar</name>
    <message>
        <source> (Read Only) </source>
        <translation> (Schreibgeschützt) </translation>
    </message>
    <message>
        <source>1 Column</source>
        <translation>1 Spalte</translation>
    </message>
    <message>
        <source>2 Columns</source>
        <translation>2 Spalten</translation>
    </message>
    <message>
        <source>3 Columns</source>
        <translation>3 Spalten</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Nach Projekt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Date Set</source>
        <translation>Datum gesetzt</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Als Nächstes fällig</translation>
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
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Project Manager Access </source>
        <translation>Projektleiter-Zugriff </translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Shared with Others</source>
        <translation>Mit anderen geteilt</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Team Member Access </source>
        <translation>Teammitglied-Zugriff </translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ungruppiert</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Urgent&amp;Important</source>
        <translation>Dringend&amp;Wichtig</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>By Tallyforge Ltd</source>
        <translation>Von Tallyforge Ltd</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>Print and Export</source>
        <translation>Drucken und Exportieren</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>An Drucker</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle2</name>
    <message>
        <source>2 Lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 Zeilen</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 Zeilen</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Thema anwenden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Customize Theme</source>
        <translation>Thema anpassen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Dunkles Glas</translation>
    </message>
    <message>
        <source>Default Themes</source>
        <translation>Standardthemen</translation>
    </message>
    <message>
        <source>Default view for</source>
        <translation>Standardansicht für</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektoren</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Helles Glas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>Mind Map Load Style</source>
        <translation>Mindmap-Darstellung</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Node Size</source>
        <translation>Knotengröße</translation>
    </message>
    <message>
        <source>Node Style</source>
        <translation>Knotenstil</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Task List Load Style</source>
        <translation>Darstellung der Aufgabenliste</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>WBS Load Style</source>
        <translation>PSP-Darstellung</translation>
    </message>
</context>
<context>
    <name>PickerDefaultThemesSelectionGrid</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeilig</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImageSelectionGrid</name>
    <message>
        <source>Cherry Trees</source>
        <translation>Kirschbäume</translation>
    </message>
    <message>
        <source>Day Sky 1</source>
        <translation>Taghimmel 1</translation>
    </message>
    <message>
        <source>Day Sky 2</source>
        <translation>Taghimmel 2</translation>
    </message>
    <message>
        <source>Day Sky 3</source>
        <translation>Taghimmel 3</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Schreibtisch 1</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Gold 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Gold 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>London</source>
        <translation>London</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Night Sky 1</source>
        <translation>Nachthimmel 1</translation>
    </message>
    <message>
        <source>Night Sky 2</source>
        <translation>Nachthimmel 2</translation>
    </message>
    <message>
        <source>Night Sky 3</source>
        <translation>Nachthimmel 3</translation>
    </message>
    <message>
        <source>Night Sky 4</source>
        <translation>Nachthimmel 4</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Regentropfen 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Regentropfen 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Meer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Meer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Vintage Stahlblau</translation>
    </message>
</context>
<context>
    <name>MapExtFilterBarCalendar</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
</TS>
