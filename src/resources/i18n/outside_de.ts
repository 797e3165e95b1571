<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Datenbank nicht gewechselt</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, so the previous database stays in use.</source>
        <translation>Die gewählte Datenbank lässt sich nicht öffnen, daher bleibt die bisherige Datenbank in Gebrauch.</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, and neither can the previous one.</source>
        <translation>Weder die gewählte noch die bisherige Datenbank lässt sich öffnen.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>PNG-Bilder (*.png);;JPG-Bilder (*.jpg);;Textdateien (*.txt);;XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Sync-Server nicht gestartet</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Kestrune from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Der WLAN-Sync-Server wurde nicht gestartet. Bitte prüfen Sie, dass keine Firewall oder Sicherheitslösung Kestrune daran hindert, auf eingehende Netzwerkverbindungen zu warten, oder schalten Sie den WLAN-Sync-Server aus.</translation>
    </message>
    <message>
        <source>/support.php</source>
        <translation>/support.php</translation>
    </message>
    <message>
        <source>support@tallyforge.com</source>
        <translation>support@tallyforge.com</translation>
    </message>
    <message>
        <source>Kestrune for Mac Support Request</source>
        <translation>Supportanfrage zu Kestrune für Mac</translation>
    </message>
    <message>
        <source>Hi Kestrune Support Team,

I have some questions/comments about Kestrune:

</source>
        <translation>Hallo Kestrune-Support-Team,

ich habe Fragen/Anmerkungen zu Kestrune:

</translation>
    </message>
    <message>
        <source>Try Tallyforge to manage your tasks!</source>
        <translation>Probier Tallyforge für deine Aufgaben aus!</translation>
    </message>
    <message>
        <source>
I'm managing my tasks with Tallyforge now. Try it - Tallyforge is easy to use and really helps you to manage your stuff! 

And it's available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Ich verwalte meine Aufgaben jetzt mit Tallyforge. Probier es aus - Tallyforge ist einfach zu bedienen und hilft wirklich, den Überblick zu behalten! 

Und es gibt es für iPhone, iPad, Windows und Mac!


Hol es dir bei </translation>
    </message>
</context>
</TS>
