<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Rate </source>
        <translation>Évaluer </translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Avis (facultatif)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-mail pour la réponse (facultatif)</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Envoyer l'évaluation</translation>
    </message>
    <message>
        <source>support@tallyforge.com</source>
        <translation>support@tallyforge.com</translation>
    </message>
    <message>
        <source>Ratings are very important for us and - unfortunately - reset with each new version. Please support this product by rating it on its web site!&lt;br&gt;&lt;br&gt;For bug reports or feature requests contact us at </source>
        <translation>Les évaluations sont très importantes pour nous et sont - malheureusement - remises à zéro à chaque nouvelle version. Soutenez ce produit en l'évaluant sur son site web !&lt;br&gt;&lt;br&gt;Pour signaler un bogue ou proposer une fonction, écrivez-nous à </translation>
    </message>
</context>
</TS>
