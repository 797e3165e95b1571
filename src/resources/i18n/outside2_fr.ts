<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Calendar Integration needed</source>
        <translation>Intégration du calendrier nécessaire</translation>
    </message>
    <message>
        <source>You need to allow access to your calendars and their reminders first by turning on Calendar Integration in Preferences &gt; Integration.</source>
        <translation>Autorisez d'abord l'accès à vos calendriers et à leurs rappels en activant l'intégration du calendrier dans Préférences &gt; Intégration.</translation>
    </message>
    <message>
        <source>Go to Preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>Importer les rappels</translation>
    </message>
    <message>
        <source>Click 'Import' to create a new project 'Reminders Import' and copy the reminders of your calendars. This does not make any modifications to your calendars.</source>
        <translation>Cliquez sur « Importer » pour créer un nouveau projet « Import des rappels » et y copier les rappels de vos calendriers. Vos calendriers ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Reminders Import</source>
        <translation>Import des rappels</translation>
    </message>
    <message>
        <source>The reminders could not be imported.</source>
        <translation>Les rappels n'ont pas pu être importés.</translation>
    </message>
    <message>
        <source>The project 'Reminders Import' could not be created. Nothing was imported.</source>
        <translation>Le projet « Import des rappels » n'a pas pu être créé. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Pick up Beamer</source>
        <translation>Récupérer le projecteur</translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation>Réunion avec %1</translation>
    </message>
    <message>
        <source>Eric</source>
        <translation>Éric</translation>
    </message>
    <message>
        <source>Prepare Tax Review</source>
        <translation>Préparer le contrôle fiscal</translation>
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
        <translation>Échec de la création du projet à partir du modèle fourni</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Le modèle n'a pas pu être ouvert. Vérifiez votre installation ou choisissez un autre modèle.</translation>
    </message>
</context>
</TS>
