<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Rate </source>
        <translation>Bewerten: </translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Rezension (optional)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-Mail für Antwort (optional)</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Bewertung senden</translation>
    </message>
    <message>
        <source>support@tallyforge.com</source>
        <translation>support@tallyforge.com</translation>
    </message>
    <message>
        <source>Ratings are very important for us and - unfortunately - reset with each new version. Please support this product by rating it on its web site!&lt;br&gt;&lt;br&gt;For bug reports or feature requests contact us at </source>
        <translation>Bewertungen sind uns sehr wichtig und werden - leider - mit jeder neuen Version zurückgesetzt. Bitte unterstützen Sie dieses Produkt mit einer Bewertung auf seiner Website!&lt;br&gt;&lt;br&gt;Für Fehlerberichte oder Funktionswünsche erreichen Sie uns unter </translation>
    </message>
</context>
</TS>
