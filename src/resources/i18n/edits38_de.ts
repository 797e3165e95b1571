<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> Anhänge</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 Anhang</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Add Comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Zum Wiederherstellen klicken.</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>Item deleted. </source>
        <translation>Eintrag gelöscht. </translation>
    </message>
    <message>
        <source>No Subtasks</source>
        <translation>Keine Unteraufgaben</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Fortschrittsverlauf</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Wiederholen: </translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
    <message>
        <source>Swim Lane</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>No context available</source>
        <translation>Kein Kontext verfügbar</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
</context>
<context>
    <name>PickerKanbanInline</name>
    <message>
        <source>No swim lane available</source>
        <translation>Keine Bahn verfügbar</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
</context>
<context>
    <name>PickerSubtasksInline</name>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>No subtasks available</source>
        <translation>Keine Unteraufgaben verfügbar</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
</context>
<context>
    <name>PickerContext</name>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
</context>
<context>
    <name>PickerKanban</name>
    <message>
        <source>Swim Lanes</source>
        <translation>Bahnen</translation>
    </message>
</context>
<context>
    <name>PickerProject</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
</context>
<context>
    <name>PickerSubtasks</name>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Erinnerung am </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Kein Startdatum</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Beginn am </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Kein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Fällig am </translation>
    </message>
</context>
</TS>
