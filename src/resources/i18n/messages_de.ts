<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>the attachment could not be stored</source>
        <translation>der Anhang konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>could not open input file: </source>
        <translation>die Eingabedatei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>open input file failed.</source>
        <translation>Die Eingabedatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File size for attachment exceeds file size limit of </source>
        <translation>Die Datei ist größer als die Grenze für Anhänge von </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>SSL-Link</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>E-Mail-Link</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>iCal-Link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The disk may be full.</source>
        <translation>Möglicherweise ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>The database type %1 in the settings is not supported.</source>
        <translation>Der Datenbanktyp %1 in den Einstellungen wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Database File Not Found</source>
        <translation>Datenbankdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Your database file %1 cannot be found or cannot be written. The default database file %2 has been opened instead.&lt;br&gt;&lt;br&gt;When you have moved the file, select it again in the Storage preferences.</source>
        <translation>Ihre Datenbankdatei %1 wurde nicht gefunden oder kann nicht geschrieben werden. Stattdessen wurde die Standard-Datenbankdatei %2 geöffnet.&lt;br&gt;&lt;br&gt;Wenn Sie die Datei verschoben haben, wählen Sie sie in den Speicher-Einstellungen erneut aus.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Datenbank nicht erreichbar</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.</source>
        <translation>Auf die zuvor gewählte Datenbankdatei kann nicht zugegriffen werden. Wählen Sie den Speicherort der Datei (falls Sie sie verschoben haben) oder legen Sie eine neue Datenbankdatei an.</translation>
    </message>
    <message>
        <source>If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Wenn diese Meldung nach einer Aktualisierung erscheint, prüfen Sie, ob Sie die richtige Ausgabe installiert haben.</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchronisation der Anwendung zurückgesetzt</translation>
    </message>
    <message>
        <source>Your Application's sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>Der Synchronisationsstatus Ihrer Anwendung wurde zurückgesetzt. Beachten Sie, dass die nächste Synchronisation mit dieser Anwendung alle Daten erneut in die Cloud überträgt.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Zurücksetzen der Synchronisation fehlgeschlagen</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application's Cloud sync data. Please check your provided credentials.</source>
        <translation>Beim Zurücksetzen der Cloud-Synchronisationsdaten Ihrer Anwendung ist ein Fehler aufgetreten. Prüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The database holds no schema version.</source>
        <translation>Die Datenbank enthält keine Schemaversion.</translation>
    </message>
    <message>
        <source>The database was written by a newer release (schema version %1); this release reads schema version %2 and older.</source>
        <translation>Die Datenbank wurde von einer neueren Version geschrieben (Schemaversion %1); diese Version liest Schemaversion %2 und älter.</translation>
    </message>
    <message>
        <source>The server database has schema version %1; its administrator brings it to version %2 with the server schema script.</source>
        <translation>Die Serverdatenbank hat die Schemaversion %1; ihr Administrator bringt sie mit dem Server-Schemaskript auf Version %2.</translation>
    </message>
    <message>
        <source>No column %1 in table %2.</source>
        <translation>Keine Spalte %1 in der Tabelle %2.</translation>
    </message>
    <message>
        <source>The server database holds no task tables. Its administrator creates them with the server schema script.</source>
        <translation>Die Serverdatenbank enthält keine Aufgabentabellen. Ihr Administrator legt sie mit dem Server-Schemaskript an.</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d.</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d.</translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation>MMMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>yyyy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>mdy</source>
        <translation>dmy</translation>
    </message>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Clean Up Database</source>
        <translation>Datenbank bereinigen</translation>
    </message>
    <message>
        <source>Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started.</source>
        <translation>Bereinigt Ihre Datenbankdatei und verkleinert sie. Einmal gestartet, kann dieser Vorgang weder rückgängig gemacht noch unterbrochen werden.</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Datenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Delete everything from your database and reset to start. This action cannot be undone.</source>
        <translation>Löscht alles aus Ihrer Datenbank und setzt sie auf den Anfang zurück. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Database and create Tour</source>
        <translation>Datenbank zurücksetzen und Tour anlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Datenbankordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Kestrune. Please create a new database or select an existing database.</source>
        <translation>Der gewählte Datenbankordner existiert nicht. Offenbar wurden die Datenbankdatei oder ihr Ort außerhalb von Kestrune geändert. Legen Sie eine neue Datenbank an oder wählen Sie eine vorhandene aus.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Der gewählte Sicherungsordner existiert nicht. Er wird automatisch angelegt, wenn Sie eine Sicherung erstellen.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 Tage</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateExporter</name>
    <message>
        <source>No file name was given for the template.</source>
        <translation>Für die Vorlage wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; exists already.</source>
        <translation>Eine Datei namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The task database is not open.</source>
        <translation>Die Aufgabendatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The project to save does not exist.</source>
        <translation>Das zu speichernde Projekt existiert nicht.</translation>
    </message>
    <message>
        <source>The project cannot be read: %1</source>
        <translation>Das Projekt kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No temporary folder for the template: %1</source>
        <translation>Kein temporärer Ordner für die Vorlage: %1</translation>
    </message>
    <message>
        <source>The template file cannot be created: %1</source>
        <translation>Die Vorlagendatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The template cannot be written: %1</source>
        <translation>Die Vorlage kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The template cannot be saved as &quot;%1&quot;.</source>
        <translation>Die Vorlage kann nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateImporter</name>
    <message>
        <source>The template is damaged: its table %1 lacks the column %2.</source>
        <translation>Die Vorlage ist beschädigt: Ihrer Tabelle %1 fehlt die Spalte %2.</translation>
    </message>
    <message>
        <source>The template is damaged: its table %1 holds rows without a UID.</source>
        <translation>Die Vorlage ist beschädigt: Ihre Tabelle %1 enthält Zeilen ohne UID.</translation>
    </message>
    <message>
        <source>The template is damaged: its table %1 holds the UID %2 more than once.</source>
        <translation>Die Vorlage ist beschädigt: Ihre Tabelle %1 enthält die UID %2 mehr als einmal.</translation>
    </message>
    <message>
        <source>The template is damaged: the row %1 of its table %2 cannot be read.</source>
        <translation>Die Vorlage ist beschädigt: Die Zeile %1 ihrer Tabelle %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The template is damaged: the value &quot;%1&quot; does not fit the column %2 of its table %3.</source>
        <translation>Die Vorlage ist beschädigt: Der Wert „%1“ passt nicht in die Spalte %2 ihrer Tabelle %3.</translation>
    </message>
    <message>
        <source>The file is no project template: it holds no projects and tasks.</source>
        <translation>Die Datei ist keine Projektvorlage: Sie enthält keine Projekte und Aufgaben.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1</source>
        <translation>Die Vorlage kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The template holds no project.</source>
        <translation>Die Vorlage enthält kein Projekt.</translation>
    </message>
    <message>
        <source>The template file &quot;%1&quot; does not exist.</source>
        <translation>Die Vorlagendatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The task database is not open.</source>
        <translation>Die Aufgabendatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no project template: %2</source>
        <translation>Die Datei „%1“ ist keine Projektvorlage: %2</translation>
    </message>
    <message>
        <source>The template cannot be written: %1</source>
        <translation>Die Vorlage kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>There is no built-in template &quot;%1&quot;.</source>
        <translation>Es gibt keine mitgelieferte Vorlage „%1“.</translation>
    </message>
    <message>
        <source>No temporary folder for the template: %1</source>
        <translation>Kein temporärer Ordner für die Vorlage: %1</translation>
    </message>
    <message>
        <source>The built-in template &quot;%1&quot; cannot be copied.</source>
        <translation>Die mitgelieferte Vorlage „%1“ kann nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>Die Datenbankdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Der Sicherungsordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be written: %2</source>
        <translation>In den Sicherungsordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The backup %1 cannot be written.</source>
        <translation>Die Sicherung %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Kestrune Database Files (*.odb)</source>
        <translation>Kestrune-Datenbankdateien (*.odb)</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Datenbank nicht angelegt</translation>
    </message>
    <message>
        <source>The database file %1 could not be set up. Your settings are unchanged.&lt;br&gt;&lt;br&gt;Reason: %2</source>
        <translation>Die Datenbankdatei %1 konnte nicht eingerichtet werden. Ihre Einstellungen bleiben unverändert.&lt;br&gt;&lt;br&gt;Grund: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Path outside Sandbox</source>
        <translation>Pfad außerhalb der Sandbox</translation>
    </message>
    <message>
        <source>Kestrune is running in Sandbox mode. This ensures that no other application has direct access to your application data.&lt;br&gt;&lt;br&gt;Setting a Path outside the Sandbox is currently not supported. Please choose a Path inside the Sandbox Folder.&lt;br&gt;&lt;br&gt;Your Sandbox folder is:&lt;br&gt;%1</source>
        <translation>Kestrune läuft im Sandbox-Modus. So hat keine andere Anwendung direkten Zugriff auf Ihre Anwendungsdaten.&lt;br&gt;&lt;br&gt;Ein Pfad außerhalb der Sandbox wird derzeit nicht unterstützt. Wählen Sie einen Pfad innerhalb des Sandbox-Ordners.&lt;br&gt;&lt;br&gt;Ihr Sandbox-Ordner ist:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Reveal Sandbox</source>
        <translation>Sandbox anzeigen</translation>
    </message>
    <message>
        <source>Open Kestrune Database</source>
        <translation>Kestrune-Datenbank öffnen</translation>
    </message>
    <message>
        <source>Create Kestrune Database</source>
        <translation>Kestrune-Datenbank anlegen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> for </source>
        <translation> für </translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>VORLAGENDATEI ÖFFNEN: </translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>XAQMLHelper</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd d. MMM yyyy</translation>
    </message>
</context>
</TS>
