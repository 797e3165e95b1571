<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MapExtCalendarPickerJS</name>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>PickerButtonStrip</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> Min.</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
    <message>
        <source>No project available</source>
        <translation>Kein Projekt verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Erinnerungszeit</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>Vorm.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>Nachm.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
</context>
<context>
    <name>PopOver4Picker</name>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>XAPickerLogic</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>AttachmentPreviewOverlay</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Completed: </source>
        <translation>Erledigt: </translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Offen: </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Aktuelles Quartal</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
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
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Show statistics panels</source>
        <translation>Statistikfelder anzeigen</translation>
    </message>
    <message>
        <source>Panel Settings</source>
        <translation>Feldeinstellungen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>4 Items</source>
        <translation>4 Einträge</translation>
    </message>
    <message>
        <source>6 Items</source>
        <translation>6 Einträge</translation>
    </message>
    <message>
        <source>8 Items</source>
        <translation>8 Einträge</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Standardfelder anzeigen</translation>
    </message>
</context>
<context>
    <name>ItemViewKanban</name>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umsortieren ziehen</translation>
    </message>
</context>
</TS>
