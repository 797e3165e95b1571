<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Clear comment</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Möchten Sie die Notiz dieser Aufgabe wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Web Link</source>
        <translation>Weblink hinzufügen</translation>
    </message>
    <message>
        <source>Enter the URL of your Web Link.</source>
        <translation>Geben Sie die Adresse Ihres Weblinks ein.</translation>
    </message>
    <message>
        <source>Error adding web link attachment</source>
        <translation>Fehler beim Hinzufügen des Weblinks</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Fehler beim Hinzufügen des Anhangs</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Files (*)</source>
        <translation>Dateien (*)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Set as Thumbnail</source>
        <translation>Als Miniatur verwenden</translation>
    </message>
    <message>
        <source>View (External)</source>
        <translation>Ansehen (extern)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Anhang löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Möchten Sie diesen Anhang wirklich endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Anhänge speichern in</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Anhänge speichern</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Fehler beim Speichern der Anhänge</translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Beim Speichern der Anhänge ist ein Fehler aufgetreten. Bitte prüfen Sie die Schreibrechte und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete Thumbnail</source>
        <translation>Miniatur löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this thumbnail? This action cannot be undone.</source>
        <translation>Möchten Sie diese Miniatur wirklich endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>No Attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
</context>
</TS>
