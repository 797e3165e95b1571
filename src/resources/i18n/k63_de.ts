<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DBHandler</name>
    <message>
        <source>No more changes are written to it. Please select another database file, such as a backup, or create a new database file in the Storage preferences.</source>
        <translation>Es werden keine Änderungen mehr hineingeschrieben. Bitte wählen Sie in den Speicher-Einstellungen eine andere Datenbankdatei, etwa eine Sicherung, oder erstellen Sie eine neue Datenbankdatei.</translation>
    </message>
</context>
</TS>
