<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source> on </source>
        <translation> am </translation>
    </message>
    <message>
        <source>Task forwarded from Tallyforge</source>
        <translation>Aufgabe weitergeleitet von Tallyforge</translation>
    </message>
    <message>
        <source>Get Kestrune for your devices at &lt;a href="https://www.tallyforge.com"&gt;www.tallyforge.com&lt;/a&gt;</source>
        <translation>Holen Sie sich Kestrune für Ihre Geräte auf &lt;a href="https://www.tallyforge.com"&gt;www.tallyforge.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Ihre Aufgaben für die Dauer </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Ihre markierten Aufgaben</translation>
    </message>
    <message>
        <source>Your important Tasks</source>
        <translation>Ihre wichtigen Aufgaben</translation>
    </message>
    <message>
        <source>Your urgent Tasks</source>
        <translation>Ihre dringenden Aufgaben</translation>
    </message>
    <message>
        <source>Your urgent and important Tasks</source>
        <translation>Ihre dringenden und wichtigen Aufgaben</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Ihre Aufgaben mit hoher Priorität</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Ihre wiederkehrenden Aufgaben</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Alle Ihre offenen Aufgaben</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Ihr Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Ihre Aufgaben im Eingang</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Die Vorlage ist leer.</translation>
    </message>
    <message>
        <source>The template lacks the marker %1.</source>
        <translation>Der Vorlage fehlt die Markierung %1.</translation>
    </message>
    <message>
        <source>The marker %1 is out of order in the template.</source>
        <translation>Die Markierung %1 steht in der Vorlage an der falschen Stelle.</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>The report could not be created.</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Der Bericht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>CSV (Comma separated)</source>
        <translation>CSV (durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>There is no window to take a picture of.</source>
        <translation>Es gibt kein Fenster, von dem ein Bild gemacht werden kann.</translation>
    </message>
    <message>
        <source>The window could not be captured.</source>
        <translation>Das Fenster konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>XAOSXHelper</name>
    <message>
        <source>[The text ends here. The attached file holds the whole list.]</source>
        <translation>[Der Text endet hier. Die angehängte Datei enthält die ganze Liste.]</translation>
    </message>
</context>
<context>
    <name>QtCSV</name>
    <message>
        <source>The separator and the text delimiter must be single characters.</source>
        <translation>Trennzeichen und Textbegrenzer müssen je ein einzelnes Zeichen sein.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>Die Datei ist kein gültiger %1-Text.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>The file is not well-formed CSV (near byte %1): %2</source>
        <translation>Die Datei ist kein wohlgeformtes CSV (bei Byte %1): %2</translation>
    </message>
    <message>
        <source>The file is not well-formed CSV: %1</source>
        <translation>Die Datei ist kein wohlgeformtes CSV: %1</translation>
    </message>
</context>
</TS>
