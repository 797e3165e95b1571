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
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Damaged</source>
        <translation>Datenbank beschädigt</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: SQLite's integrity check reports %2</source>
        <translation>Die Datenbankdatei %1 ist beschädigt: Die Integritätsprüfung von SQLite meldet %2</translation>
    </message>
    <message>
        <source>The file has not been changed. Please select another database file, such as a backup, or create a new database file.</source>
        <translation>Die Datei wurde nicht verändert. Bitte wählen Sie eine andere Datenbankdatei, etwa eine Sicherung, oder erstellen Sie eine neue Datenbankdatei.</translation>
    </message>
    <message>
        <source>No backup was found in %1.</source>
        <translation>In %1 wurde keine Sicherung gefunden.</translation>
    </message>
    <message>
        <source>Your newest backup is %1.</source>
        <translation>Ihre neueste Sicherung ist %1.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 more faults</source>
        <translation>%1 weitere Fehler</translation>
    </message>
    <message>
        <source>The file %1 may be read-only.</source>
        <translation>Die Datei %1 ist möglicherweise schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder %1 may be read-only.</source>
        <translation>Der Ordner %1 ist möglicherweise schreibgeschützt.</translation>
    </message>
    <message>
        <source>Another program may be using the file %1.</source>
        <translation>Möglicherweise verwendet ein anderes Programm die Datei %1.</translation>
    </message>
    <message>
        <source>The file holds tables of another program (%1) and none of Kestrune's, so it is no Kestrune database. It has been left as it is.</source>
        <translation>Die Datei enthält Tabellen eines anderen Programms (%1) und keine von Kestrune, sie ist also keine Kestrune-Datenbank. Sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Erstellen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateImporter</name>
    <message>
        <source>The template is damaged: %1 of its subprojects and tasks belong to no project of the template. None of its %2 rows has been imported.</source>
        <translation>Die Vorlage ist beschädigt: %1 ihrer Unterprojekte und Aufgaben gehören zu keinem Projekt der Vorlage. Keine ihrer %2 Zeilen wurde importiert.</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateFile</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>No temporary folder for a copy: %1</source>
        <translation>Kein temporärer Ordner für eine Kopie: %1</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>Read Only Access</source>
        <translation>Nur-Lese-Zugriff</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Dies ist ein geteiltes Projekt. Der Projektinhaber erlaubt Ihnen, Aufgaben zu lesen, aber nicht direkt zu ändern. Für Änderungen an Aufgaben wenden Sie sich an den Projektinhaber.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>You are completing a template</source>
        <translation>Sie erledigen eine Vorlage</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle Elemente endgültig aus dem Papierkorb löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Alle erledigten Elemente in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle erledigten Elemente in den Papierkorb verschieben? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
