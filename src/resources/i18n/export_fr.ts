<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source> on </source>
        <translation> le </translation>
    </message>
    <message>
        <source>Task forwarded from Tallyforge</source>
        <translation>Tâche transmise par Tallyforge</translation>
    </message>
    <message>
        <source>Get Kestrune for your devices at &lt;a href="https://www.tallyforge.com"&gt;www.tallyforge.com&lt;/a&gt;</source>
        <translation>Obtenez Kestrune pour vos appareils sur &lt;a href="https://www.tallyforge.com"&gt;www.tallyforge.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Vos tâches pour la durée </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Vos tâches marquées</translation>
    </message>
    <message>
        <source>Your important Tasks</source>
        <translation>Vos tâches importantes</translation>
    </message>
    <message>
        <source>Your urgent Tasks</source>
        <translation>Vos tâches urgentes</translation>
    </message>
    <message>
        <source>Your urgent and important Tasks</source>
        <translation>Vos tâches urgentes et importantes</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Vos tâches de haute priorité</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Vos tâches récurrentes</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Toutes vos tâches ouvertes</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Votre tableau de bord de projets</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Vos tâches de la boîte de réception</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Le modèle est vide.</translation>
    </message>
    <message>
        <source>The template lacks the marker %1.</source>
        <translation>Il manque au modèle le marqueur %1.</translation>
    </message>
    <message>
        <source>The marker %1 is out of order in the template.</source>
        <translation>Le marqueur %1 n'est pas à sa place dans le modèle.</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>The report could not be created.</source>
        <translation>Le rapport n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Le rapport n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>CSV (Comma separated)</source>
        <translation>CSV (séparé par des virgules)</translation>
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
        <translation>L'image n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Le fichier CSV n'a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>There is no window to take a picture of.</source>
        <translation>Il n'y a aucune fenêtre à capturer.</translation>
    </message>
    <message>
        <source>The window could not be captured.</source>
        <translation>La fenêtre n'a pas pu être capturée.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>L'image n'a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>XAOSXHelper</name>
    <message>
        <source>[The text ends here. The attached file holds the whole list.]</source>
        <translation>[Le texte s'arrête ici. Le fichier joint contient la liste complète.]</translation>
    </message>
</context>
<context>
    <name>QtCSV</name>
    <message>
        <source>The separator and the text delimiter must be single characters.</source>
        <translation>Le séparateur et le délimiteur de texte doivent être des caractères uniques.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>Le fichier n'est pas un texte %1 valide.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The file is not well-formed CSV (near byte %1): %2</source>
        <translation>Le fichier n'est pas un CSV bien formé (vers l'octet %1) : %2</translation>
    </message>
    <message>
        <source>The file is not well-formed CSV: %1</source>
        <translation>Le fichier n'est pas un CSV bien formé : %1</translation>
    </message>
</context>
</TS>
