<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non groupé</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Par projet</translation>
    </message>
    <message>
        <source>1 Column, 100%</source>
        <translation>1 colonne, 100 %</translation>
    </message>
    <message>
        <source>2 Columns, 50%</source>
        <translation>2 colonnes, 50 %</translation>
    </message>
    <message>
        <source>2 Columns, 80%</source>
        <translation>2 colonnes, 80 %</translation>
    </message>
    <message>
        <source>2 Columns, 100%</source>
        <translation>2 colonnes, 100 %</translation>
    </message>
    <message>
        <source>3 Columns, 50%</source>
        <translation>3 colonnes, 50 %</translation>
    </message>
    <message>
        <source>3 Columns, 80%</source>
        <translation>3 colonnes, 80 %</translation>
    </message>
    <message>
        <source>3 Columns, 100%</source>
        <translation>3 colonnes, 100 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70 %</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125 %</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Plus récent</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Red Traffic Light</source>
        <translation>Feu rouge</translation>
    </message>
    <message>
        <source>Yellow Traffic Light</source>
        <translation>Feu orange</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Plus récent</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Action intelligente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Déplacer tout le retard à aujourd’hui...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Mettre tout le terminé à la corbeille...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Vider la corbeille...</translation>
    </message>
    <message>
        <source>Import Reminders from Calendar Files...</source>
        <translation>Importer les rappels des fichiers de calendrier...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Importer depuis un fichier CSV (.csv)...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d’échéance</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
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
        <source>Add Subproject</source>
        <translation>Ajouter un sous-projet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Ajouter un sous-contexte</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>Density </source>
        <translation>Densité </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> pour le facteur d’échelle </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Portrait, upside down</source>
        <translation>Portrait, inversé</translation>
    </message>
    <message>
        <source>Landscape, upside down</source>
        <translation>Paysage, inversé</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
    </message>
    <message>
        <source>system</source>
        <translation>système</translation>
    </message>
    <message>
        <source>About this Device</source>
        <translation>À propos de cet appareil</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés de l’appareil</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>About this App</source>
        <translation>À propos de cette app</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Évaluer cette app</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Liens externes</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Task View</source>
        <translation>Vue des tâches</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revue</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Action intelligente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Ajouter une réunion</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Développer les actifs</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Ajouter depuis un modèle</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Modèles en ligne</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Afficher le dossier des modèles</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>As CSV</source>
        <translation>En CSV</translation>
    </message>
    <message>
        <source>As Image</source>
        <translation>En image</translation>
    </message>
    <message>
        <source>As Email</source>
        <translation>Par e-mail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Organigramme des tâches</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Manuel (Web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Assistance (Web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Tallyforge Cloud</source>
        <translation>Tallyforge Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
</TS>
