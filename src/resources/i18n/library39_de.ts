<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Projekt aus Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Kontext löschen</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Möchten Sie den ausgewählten Kontext wirklich dauerhaft löschen? </translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Möchten Sie das ausgewählte Projekt wirklich dauerhaft löschen? </translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Geben Sie den Namen Ihrer neuen Projektvorlage ein.</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Das Passwort passt zu keiner Sicherheitsstufe. Bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Speichern als Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Die ausgewählte Datei scheint keine gültige Vorlage zu sein. Bitte prüfen Sie Ihre Auswahl.</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Das ausgewählte Projekt konnte nicht als Vorlage gespeichert werden. Bitte prüfen Sie Ihre Auswahl. </translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Dieser Kontext enthält Unterkontexte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugewiesen und hat Unterkontexte. Die Zuweisungen werden entfernt und die Unterkontexte gelöscht. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugewiesen. Die Zuweisungen werden ebenfalls entfernt. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Dieses Projekt enthält Unterprojekte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Dieses Projekt hat noch Einträge und Unterprojekte. Alle Einträge dieses Projekts und alle Unterprojekte werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Dieses Projekt hat noch Einträge. Alle Einträge dieses Projekts werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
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
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <source>FOCUS</source>
        <translation>FOKUS</translation>
    </message>
    <message>
        <source>PROJECT</source>
        <translation>PROJEKT</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>KONTEXT</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enjoying the app? Rate this version.</source>
        <translation>Gefällt Ihnen das Programm? Bewerten Sie diese Version.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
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
    <message>
        <source>L99: Universal</source>
        <translation>L99: Universell</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>FREIGEGEBEN</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>PASSWORT</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>SPERREN</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>FREIGEBEN</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Set Protection Level</source>
        <translation>Schutzstufe festlegen</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Zum Auswählen nach oben/unten ziehen</translation>
    </message>
</context>
</TS>
