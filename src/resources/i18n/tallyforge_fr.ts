<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>main</name>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Connexion à la base de données...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Chargement des ressources...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>No tasks in this list.</source>
        <translation>Aucune tâche dans cette liste.</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Damaged</source>
        <translation>Base de données endommagée</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: SQLite's integrity check reports %2</source>
        <translation>Le fichier de base de données %1 est endommagé : la vérification d'intégrité de SQLite signale %2</translation>
    </message>
    <message>
        <source>The file has not been changed. Please select another database file, such as a backup, or create a new database file.</source>
        <translation>Le fichier n'a pas été modifié. Veuillez choisir un autre fichier de base de données, par exemple une sauvegarde, ou créer un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>No backup was found in %1.</source>
        <translation>Aucune sauvegarde n'a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>Your newest backup is %1.</source>
        <translation>Votre sauvegarde la plus récente est %1.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message>
        <source>%1 more faults</source>
        <translation>%1 autres défauts</translation>
    </message>
    <message>
        <source>The file %1 may be read-only.</source>
        <translation>Le fichier %1 est peut-être en lecture seule.</translation>
    </message>
    <message>
        <source>The folder %1 may be read-only.</source>
        <translation>Le dossier %1 est peut-être en lecture seule.</translation>
    </message>
    <message>
        <source>Another program may be using the file %1.</source>
        <translation>Un autre programme utilise peut-être le fichier %1.</translation>
    </message>
    <message>
        <source>The file holds tables of another program (%1) and none of Kestrune's, so it is no Kestrune database. It has been left as it is.</source>
        <translation>Le fichier contient des tables d'un autre programme (%1) et aucune de Kestrune : ce n'est donc pas une base de données Kestrune. Il n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateImporter</name>
    <message>
        <source>The template is damaged: %1 of its subprojects and tasks belong to no project of the template. None of its %2 rows has been imported.</source>
        <translation>Le modèle est endommagé : %1 de ses sous-projets et tâches n'appartiennent à aucun projet du modèle. Aucune de ses %2 lignes n'a été importée.</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateFile</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>No temporary folder for a copy: %1</source>
        <translation>Aucun dossier temporaire pour une copie : %1</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Le fichier est endommagé : %1</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Retardaire</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Prochain</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Mins</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>Read Only Access</source>
        <translation>Accès en lecture seule</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Ceci est un projet partagé. Le propriétaire du projet vous permet de lire les tâches, mais pas de les modifier directement. Pour modifier des tâches, contactez le propriétaire du projet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>You are completing a template</source>
        <translation>Vous terminez un modèle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les éléments de la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Déplacer tous les éléments terminés vers la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment déplacer tous les éléments terminés vers la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
