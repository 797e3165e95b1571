<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Open subtasks found</source>
        <translation>Offene Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click 'Auto-Complete' to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie abschließen möchten, hat noch offene Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Automatisch abschließen“, um alle offenen Unteraufgaben als erledigt zu markieren. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Automatisch abschließen</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag abschließen, werden alle Termine als erledigt markiert.</translation>
    </message>
    <message>
        <source>There are still open subtasks for one of the tasks you want to complete.&lt;br&gt;&lt;br&gt;Complete open subtasks first.</source>
        <translation>Eine der Aufgaben, die Sie abschließen möchten, hat noch offene Unteraufgaben.&lt;br&gt;&lt;br&gt;Schließen Sie zuerst die offenen Unteraufgaben ab.</translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Keine Aufgabe ausgewählt</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Wählen Sie eine Aufgabe aus, bevor Sie sie mit Entfernen löschen.</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Mehrere Einträge löschen</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click 'Auto-Delete' to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Es sind mehrere Einträge zum Löschen ausgewählt.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Automatisch löschen“, um alle ausgewählten Aufgaben und ihre offenen Unteraufgaben zu löschen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Automatisch löschen</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Nicht gelöschte Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click 'Auto-Delete' to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie löschen möchten, hat noch nicht gelöschte Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Automatisch löschen“, um alle offenen Unteraufgaben zu löschen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Sie löschen eine Wiederholungsvorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag löschen, werden alle Termine als gelöscht markiert.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
</context>
<context>
    <name>MapExtTaskFlagButtons</name>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
</context>
</TS>
