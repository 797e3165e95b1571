<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Type de tâche</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marquée</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Enregistrer les pièces jointes...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Prochaine revue</translation>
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
        <source>By Days</source>
        <translation>Par jours</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Par semaines</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir l'avancement</translation>
    </message>
    <message>
        <source>%1 AM</source>
        <translation>%1 matin</translation>
    </message>
    <message>
        <source>%1 PM</source>
        <translation>%1 après-midi</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 jour - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 jours - %2</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 semaine - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 semaines - %2</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Finalisation</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Terminé</translation>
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
    <message>
        <source>Light Grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Gris foncé</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Type de dossier</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>&amp;Supprimer le contexte</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Supprimer le projet</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>&amp;Mettre toutes les tâches terminées à la corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
</context>
<context>
    <name>XAExportManager</name>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Modèle personnel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Report Manager</source>
        <translation>Gestionnaire de rapports</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Report Folder cannot be created</source>
        <translation>Impossible de créer le dossier des rapports</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports cannot be created. Please select another folder.</source>
        <translation>Le dossier choisi pour vos rapports ne peut pas être créé. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Le dossier des rapports n'existe pas</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Le dossier choisi pour vos rapports n'existe pas. Il sera créé automatiquement lors de la création d'un rapport.</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Le modèle de rapport n'existe pas</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Le modèle de rapport choisi n'existe pas. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Fichier du modèle de rapport introuvable</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Le fichier du modèle de rapport choisi est introuvable. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Choisir un modèle personnel</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Le fichier choisi ne contient pas de modèle</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Le fichier de modèle choisi ne peut pas être utilisé. Veuillez vérifier ce fichier.</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Delete Repeating Task</source>
        <translation>Supprimer la tâche récurrente</translation>
    </message>
    <message>
        <source>%1 repeats. Deleting one of its dates moves the whole series to the Trash.</source>
        <translation>%1 se répète. Supprimer une de ses dates met toute la série à la corbeille.</translation>
    </message>
</context>
</TS>
