<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>the attachment could not be stored</source>
        <translation>la pièce jointe n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>could not open input file: </source>
        <translation>impossible d'ouvrir le fichier d'entrée : </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message>
        <source>open input file failed.</source>
        <translation>L'ouverture du fichier d'entrée a échoué.</translation>
    </message>
    <message>
        <source>File size for attachment exceeds file size limit of </source>
        <translation>La taille du fichier dépasse la limite des pièces jointes de </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>l'image ne peut pas être lue</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>Lien SSL</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Lien e-mail</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>Lien iCal</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n'est pas ouverte.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The disk may be full.</source>
        <translation>Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The database type %1 in the settings is not supported.</source>
        <translation>Le type de base de données %1 indiqué dans les réglages n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>Database File Not Found</source>
        <translation>Fichier de base de données introuvable</translation>
    </message>
    <message>
        <source>Your database file %1 cannot be found or cannot be written. The default database file %2 has been opened instead.&lt;br&gt;&lt;br&gt;When you have moved the file, select it again in the Storage preferences.</source>
        <translation>Votre fichier de base de données %1 est introuvable ou ne peut pas être écrit. Le fichier de base de données par défaut %2 a été ouvert à la place.&lt;br&gt;&lt;br&gt;Si vous avez déplacé le fichier, sélectionnez-le à nouveau dans les préférences de stockage.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Base de données inaccessible</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.</source>
        <translation>Le fichier de base de données choisi précédemment n'est pas accessible. Sélectionnez l'emplacement du fichier (si vous l'avez déplacé) ou créez un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Si ce message apparaît après une mise à jour, vérifiez que vous avez installé la bonne édition.</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchronisation de l'application réinitialisée</translation>
    </message>
    <message>
        <source>Your Application's sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>L'état de synchronisation de votre application a été réinitialisé. Notez que la prochaine synchronisation avec cette application transférera à nouveau toutes les données vers le cloud.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Échec de la réinitialisation de la synchronisation</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application's Cloud sync data. Please check your provided credentials.</source>
        <translation>Une erreur s'est produite lors de la réinitialisation des données de synchronisation cloud de votre application. Vérifiez vos identifiants.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The database holds no schema version.</source>
        <translation>La base de données ne contient aucune version de schéma.</translation>
    </message>
    <message>
        <source>The database was written by a newer release (schema version %1); this release reads schema version %2 and older.</source>
        <translation>La base de données a été écrite par une version plus récente (schéma version %1) ; cette version lit le schéma version %2 et antérieures.</translation>
    </message>
    <message>
        <source>The server database has schema version %1; its administrator brings it to version %2 with the server schema script.</source>
        <translation>La base de données du serveur a le schéma version %1 ; son administrateur la met à la version %2 avec le script de schéma du serveur.</translation>
    </message>
    <message>
        <source>No column %1 in table %2.</source>
        <translation>Aucune colonne %1 dans la table %2.</translation>
    </message>
    <message>
        <source>The server database holds no task tables. Its administrator creates them with the server schema script.</source>
        <translation>La base de données du serveur ne contient aucune table de tâches. Son administrateur les crée avec le script de schéma du serveur.</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation>MMMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>yyyy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>mdy</source>
        <translation>dmy</translation>
    </message>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Clean Up Database</source>
        <translation>Nettoyer la base de données</translation>
    </message>
    <message>
        <source>Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started.</source>
        <translation>Nettoie votre fichier de base de données et réduit sa taille. Une fois lancée, cette action ne peut être ni annulée ni interrompue.</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Réinitialiser la base</translation>
    </message>
    <message>
        <source>Delete everything from your database and reset to start. This action cannot be undone.</source>
        <translation>Supprime tout le contenu de votre base de données et la remet à zéro. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Database and create Tour</source>
        <translation>Réinitialiser la base et créer la visite guidée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Le dossier de la base de données n'existe pas</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Kestrune. Please create a new database or select an existing database.</source>
        <translation>Le dossier de base de données sélectionné n'existe pas. Le fichier ou son emplacement semble avoir été modifié en dehors de Kestrune. Créez une nouvelle base de données ou sélectionnez une base existante.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Le dossier de sauvegarde n'existe pas</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Le dossier de sauvegarde sélectionné n'existe pas. Il sera créé automatiquement lors de votre prochaine sauvegarde.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 jours</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateExporter</name>
    <message>
        <source>No file name was given for the template.</source>
        <translation>Aucun nom de fichier n'a été indiqué pour le modèle.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; exists already.</source>
        <translation>Un fichier nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The task database is not open.</source>
        <translation>La base de données des tâches n'est pas ouverte.</translation>
    </message>
    <message>
        <source>The project to save does not exist.</source>
        <translation>Le projet à enregistrer n'existe pas.</translation>
    </message>
    <message>
        <source>The project cannot be read: %1</source>
        <translation>Le projet ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>No temporary folder for the template: %1</source>
        <translation>Aucun dossier temporaire pour le modèle : %1</translation>
    </message>
    <message>
        <source>The template file cannot be created: %1</source>
        <translation>Le fichier du modèle ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The template cannot be written: %1</source>
        <translation>Le modèle ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>The template cannot be saved as &quot;%1&quot;.</source>
        <translation>Le modèle ne peut pas être enregistré sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>ProjectTemplateImporter</name>
    <message>
        <source>The template is damaged: its table %1 lacks the column %2.</source>
        <translation>Le modèle est endommagé : il manque la colonne %2 à sa table %1.</translation>
    </message>
    <message>
        <source>The template is damaged: its table %1 holds rows without a UID.</source>
        <translation>Le modèle est endommagé : sa table %1 contient des lignes sans UID.</translation>
    </message>
    <message>
        <source>The template is damaged: its table %1 holds the UID %2 more than once.</source>
        <translation>Le modèle est endommagé : sa table %1 contient l'UID %2 plus d'une fois.</translation>
    </message>
    <message>
        <source>The template is damaged: the row %1 of its table %2 cannot be read.</source>
        <translation>Le modèle est endommagé : la ligne %1 de sa table %2 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The template is damaged: the value &quot;%1&quot; does not fit the column %2 of its table %3.</source>
        <translation>Le modèle est endommagé : la valeur « %1 » ne convient pas à la colonne %2 de sa table %3.</translation>
    </message>
    <message>
        <source>The file is no project template: it holds no projects and tasks.</source>
        <translation>Le fichier n'est pas un modèle de projet : il ne contient ni projets ni tâches.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1</source>
        <translation>Le modèle ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The template holds no project.</source>
        <translation>Le modèle ne contient aucun projet.</translation>
    </message>
    <message>
        <source>The template file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de modèle « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The task database is not open.</source>
        <translation>La base de données des tâches n'est pas ouverte.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no project template: %2</source>
        <translation>Le fichier « %1 » n'est pas un modèle de projet : %2</translation>
    </message>
    <message>
        <source>The template cannot be written: %1</source>
        <translation>Le modèle ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>There is no built-in template &quot;%1&quot;.</source>
        <translation>Il n'existe pas de modèle intégré « %1 ».</translation>
    </message>
    <message>
        <source>No temporary folder for the template: %1</source>
        <translation>Aucun dossier temporaire pour le modèle : %1</translation>
    </message>
    <message>
        <source>The built-in template &quot;%1&quot; cannot be copied.</source>
        <translation>Le modèle intégré « %1 » ne peut pas être copié.</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>Le fichier de base de données %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Le dossier de sauvegarde %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be written: %2</source>
        <translation>Le dossier de sauvegarde %1 n'est pas accessible en écriture : %2</translation>
    </message>
    <message>
        <source>The backup %1 cannot be written.</source>
        <translation>La sauvegarde %1 ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>Kestrune Database Files (*.odb)</source>
        <translation>Fichiers de base de données Kestrune (*.odb)</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Base de données non créée</translation>
    </message>
    <message>
        <source>The database file %1 could not be set up. Your settings are unchanged.&lt;br&gt;&lt;br&gt;Reason: %2</source>
        <translation>Le fichier de base de données %1 n'a pas pu être préparé. Vos réglages restent inchangés.&lt;br&gt;&lt;br&gt;Raison : %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Path outside Sandbox</source>
        <translation>Chemin hors du bac à sable</translation>
    </message>
    <message>
        <source>Kestrune is running in Sandbox mode. This ensures that no other application has direct access to your application data.&lt;br&gt;&lt;br&gt;Setting a Path outside the Sandbox is currently not supported. Please choose a Path inside the Sandbox Folder.&lt;br&gt;&lt;br&gt;Your Sandbox folder is:&lt;br&gt;%1</source>
        <translation>Kestrune fonctionne en mode bac à sable. Ainsi, aucune autre application n'a d'accès direct aux données de votre application.&lt;br&gt;&lt;br&gt;Un chemin hors du bac à sable n'est pas pris en charge pour le moment. Choisissez un chemin dans le dossier du bac à sable.&lt;br&gt;&lt;br&gt;Votre dossier bac à sable est :&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Reveal Sandbox</source>
        <translation>Afficher le bac à sable</translation>
    </message>
    <message>
        <source>Open Kestrune Database</source>
        <translation>Ouvrir une base de données Kestrune</translation>
    </message>
    <message>
        <source>Create Kestrune Database</source>
        <translation>Créer une base de données Kestrune</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> for </source>
        <translation> pour </translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>OUVERTURE DU FICHIER DE MODÈLE : </translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>XAQMLHelper</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
</TS>
