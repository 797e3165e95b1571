<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgaben-Inspektor</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Notiz-Editor</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Aufgabentyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Anhänge sichern...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Nächste Überprüfung</translation>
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
        <source>By Days</source>
        <translation>Nach Tagen</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Nach Wochen</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Nach Monaten</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
    <message>
        <source>%1 AM</source>
        <translation>%1 vorm.</translation>
    </message>
    <message>
        <source>%1 PM</source>
        <translation>%1 nachm.</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 Tag - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 Tage - %2</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 Woche - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 Wochen - %2</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 Monat - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 Monate - %2</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Nicht begonnen</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Begonnen</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - In Arbeit</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - In Arbeit</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - In Arbeit</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - In Arbeit</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - Halb erledigt</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - In Arbeit</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - In Arbeit</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - In Arbeit</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Fast erledigt</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Abschluss</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Erledigt</translation>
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
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Dunkelgrau</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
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
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Ordnertyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>Kontext &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Projekt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>Alle &amp;Erledigten in den Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>XAExportManager</name>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Berichtspfad:</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Eigene Vorlage...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report Manager</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Report Folder cannot be created</source>
        <translation>Berichtsordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports cannot be created. Please select another folder.</source>
        <translation>Der gewählte Ordner für Ihre Berichte kann nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Berichtsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Der gewählte Ordner für Ihre Berichte existiert nicht. Er wird automatisch angelegt, wenn Sie einen Bericht erstellen.</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Berichtsvorlage existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Die gewählte Berichtsvorlage existiert nicht. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Datei der Berichtsvorlage nicht gefunden</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Die Datei der gewählten Berichtsvorlage wurde nicht gefunden. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Eigene Vorlage wählen</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Die gewählte Datei enthält keine Vorlage</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Die gewählte Vorlagendatei kann nicht verwendet werden. Bitte prüfen Sie die Datei.</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Delete Repeating Task</source>
        <translation>Wiederkehrende Aufgabe löschen</translation>
    </message>
    <message>
        <source>%1 repeats. Deleting one of its dates moves the whole series to the Trash.</source>
        <translation>%1 wiederholt sich. Wenn Sie einen Termin löschen, wandert die ganze Serie in den Papierkorb.</translation>
    </message>
</context>
</TS>
