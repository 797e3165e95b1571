<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Calendar Integration needed</source>
        <translation>Kalenderintegration erforderlich</translation>
    </message>
    <message>
        <source>You need to allow access to your calendars and their reminders first by turning on Calendar Integration in Preferences &gt; Integration.</source>
        <translation>Erlauben Sie zuerst den Zugriff auf Ihre Kalender und deren Erinnerungen, indem Sie unter Einstellungen &gt; Integration die Kalenderintegration einschalten.</translation>
    </message>
    <message>
        <source>Go to Preferences</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>Erinnerungen importieren</translation>
    </message>
    <message>
        <source>Click 'Import' to create a new project 'Reminders Import' and copy the reminders of your calendars. This does not make any modifications to your calendars.</source>
        <translation>Klicken Sie auf „Importieren“, um ein neues Projekt „Erinnerungen-Import“ anzulegen und die Erinnerungen Ihrer Kalender dorthin zu kopieren. Ihre Kalender werden dabei nicht verändert.</translation>
    </message>
    <message>
        <source>Reminders Import</source>
        <translation>Erinnerungen-Import</translation>
    </message>
    <message>
        <source>The reminders could not be imported.</source>
        <translation>Die Erinnerungen konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>The project 'Reminders Import' could not be created. Nothing was imported.</source>
        <translation>Das Projekt „Erinnerungen-Import“ konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Pick up Beamer</source>
        <translation>Beamer abholen</translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation>Besprechung mit %1</translation>
    </message>
    <message>
        <source>Eric</source>
        <translation>Erik</translation>
    </message>
    <message>
        <source>Prepare Tax Review</source>
        <translation>Steuerprüfung vorbereiten</translation>
    </message>
</context>
<context>
    <name>XATutorialManager</name>
    <message>
        <source>/support.php</source>
        <translation>/support.php</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Projekt aus mitgelieferter Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Die Vorlage konnte nicht geöffnet werden. Bitte prüfen Sie Ihre Installation oder wählen Sie eine andere Vorlage.</translation>
    </message>
</context>
</TS>
