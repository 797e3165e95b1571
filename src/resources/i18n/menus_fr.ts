<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ctions</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Partager</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Add Task at Level</source>
        <translation>Ajouter une tâche au niveau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Project Library</source>
        <translation>Bibliothèque de &amp;projets</translation>
    </message>
    <message>
        <source>&amp;Context Library</source>
        <translation>Bibliothèque de &amp;contextes</translation>
    </message>
    <message>
        <source>Auto &amp;Sort</source>
        <translation>&amp;Tri automatique</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>&amp;Ajouter une tâche au niveau supérieur</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche au niveau supérieur de la collection choisie. Le type suit les réglages du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Ajouter une tâche (niveau automatique)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection choisie. Le type suit les réglages du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>&amp;Ajouter une tâche au sous-niveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche sous la tâche choisie. Le type suit les réglages du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>&amp;Ajouter une tâche au niveau actuel</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à côté de la tâche choisie. Le type suit les réglages du projet</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>&amp;Ajouter une action</translation>
    </message>
    <message>
        <source>Adds a new Action Item to the currently selected Collection</source>
        <translation>Ajoute une nouvelle action à la collection choisie</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>Ajouter un &amp;projet</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Ajouter un projet depuis un &amp;modèle...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>Ajouter un &amp;contexte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Créer un nouveau contexte</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Importer depuis Google Tasks...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Importer des tâches depuis Google Tasks</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>Importer une carte mentale au format .mm (FreeMind et autres)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>Importer une carte mentale au format .mmap (MindManager et autres)</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Importer depuis un fichier CSV (.csv)...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Importer des tâches et des projets d'autres applications</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Show Page Setup dialog to configure Print output</source>
        <translation>Afficher la mise en page de l'impression</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print current List</source>
        <translation>Imprimer la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the Application</source>
        <translation>Quitter l'application</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Cut current selection to Pasteboard</source>
        <translation>Couper la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy current selection to Pasteboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste content of Pasteboard</source>
        <translation>Coller le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Coller comme &amp;tâche</translation>
    </message>
    <message>
        <source>Ctrl+Alt++</source>
        <translation>Ctrl+Alt++</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Créer une tâche avec le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Ctrl+Shift++</source>
        <translation>Ctrl+Shift++</translation>
    </message>
    <message>
        <source>Duplicate selected item</source>
        <translation>Dupliquer l'élément choisi</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items in the current list</source>
        <translation>Sélectionner tous les éléments de la liste</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Dé&amp;sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deselect the current selection</source>
        <translation>Annuler la sélection actuelle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the current selection</source>
        <translation>Supprimer la sélection actuelle</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Add a file as attachment to the current selection</source>
        <translation>Joindre un fichier à la sélection</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Convertir la tâche choisie en nouveau projet et y déplacer les sous-tâches</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Activer le champ de recherche</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Boîte de réception</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Show Inbox in Kestrune window</source>
        <translation>Afficher la boîte de réception dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Prochaines étapes</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Kestrune window</source>
        <translation>Afficher les prochaines étapes dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Prochaines étapes d'au&amp;jourd'hui</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Kestrune window</source>
        <translation>Afficher aujourd'hui dans les prochaines étapes</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>Revoir les &amp;marquées</translation>
    </message>
    <message>
        <source>Show Review Flagged in Kestrune window</source>
        <translation>Afficher les tâches marquées dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Tout revoir</translation>
    </message>
    <message>
        <source>Show Review Everything in Kestrune window</source>
        <translation>Afficher tout dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Revoir par p&amp;riorité</translation>
    </message>
    <message>
        <source>Show Review by Priority in Kestrune window</source>
        <translation>Afficher par priorité dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>Revoir les ré&amp;currentes</translation>
    </message>
    <message>
        <source>Show Review Repeating in Kestrune window</source>
        <translation>Afficher les tâches récurrentes dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projets</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Show Projects in Kestrune window</source>
        <translation>Afficher les projets dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Contextes</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Show Contexts in Kestrune window</source>
        <translation>Afficher les contextes dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Terminées</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Show Completed in Kestrune window</source>
        <translation>Afficher les tâches terminées dans Kestrune</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Corbe&amp;ille</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Show Trash in Kestrune window</source>
        <translation>Afficher la corbeille dans Kestrune</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Afficher en pause</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Afficher/masquer les projets en pause</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Afficher annulés</translation>
    </message>
    <message>
        <source>Show/Hide canceled Projects in the Library</source>
        <translation>Afficher/masquer les projets annulés</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Afficher terminés</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Afficher/masquer les projets terminés</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>Déplier &amp;tous les projets</translation>
    </message>
    <message>
        <source>Show all Projects and Subprojects in the Library</source>
        <translation>Afficher tous les projets et sous-projets</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Déplier les &amp;actifs</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Déplier seulement les projets actifs</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>&amp;Replier les sous-projets</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Afficher seulement les projets de premier niveau</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>Déplier &amp;tous les contextes</translation>
    </message>
    <message>
        <source>Show all Contexts and Subcontexts in the Library</source>
        <translation>Afficher tous les contextes et sous-contextes</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>&amp;Replier les sous-contextes</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Afficher seulement les contextes de premier niveau</translation>
    </message>
    <message>
        <source>&amp;Urgent/Important</source>
        <translation>&amp;Urgent/Important</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Trier par marque, priorité, date</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorité</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Trier par priorité, date</translation>
    </message>
    <message>
        <source>&amp;Most Recent</source>
        <translation>Les plus &amp;récentes</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Les plus récentes d'abord</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>&amp;Échéance proche</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Trier par échéance décroissante</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Trier par ordre alphabétique (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Trier manuellement</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>Re&amp;charger et trier</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Recharge projets, contextes et éléments de la liste et trie à nouveau</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>Afficher les &amp;terminées</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Shows completed items in current list</source>
        <translation>Affiche les éléments terminés de la liste</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>Afficher la &amp;structure</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Affiche les sous-tâches en structure (en retrait)</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Inclure les sous-&amp;projets</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Inclure les tâches des sous-projets dans la liste</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Inclure les sous-con&amp;textes</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Inclure les tâches des sous-contextes dans la liste</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Plein écran...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Show Kestrune in Full Screen Mode</source>
        <translation>Afficher Kestrune en plein écran</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>&amp;Reporter les tâches en retard à aujourd'hui...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Fixe à aujourd'hui la prochaine révision de toutes les tâches en retard</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>&amp;Mettre les terminées à la corbeille...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Met tous les éléments terminés à la corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>&amp;Vider la corbeille...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Supprime définitivement le contenu de la corbeille</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Envoyer l'élément par e-mail...</translation>
    </message>
    <message>
        <source>Sends currently selected Item by Email</source>
        <translation>Envoie l'élément choisi par e-mail</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Envoyer la liste par e-mail...</translation>
    </message>
    <message>
        <source>Sends currently selected List by Email</source>
        <translation>Envoie la liste choisie par e-mail</translation>
    </message>
    <message>
        <source>Tallyforge RIRUV4</source>
        <translation>Tallyforge RIRUV4</translation>
    </message>
    <message>
        <source>Access Tallyforge RIRUV4 online in your Web Browser</source>
        <translation>Ouvrir Tallyforge RIRUV4 dans le navigateur</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Créer un rapport...</translation>
    </message>
    <message>
        <source>Create a report from the currently displayed task list</source>
        <translation>Créer un rapport de la liste affichée</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Exporter en image...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exporte la liste ou le diagramme affiché en image</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Afficher/masquer le panneau de détails des tâches</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>Ajout &amp;rapide</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Display/Hide Quick Add Window</source>
        <translation>Afficher/masquer la fenêtre d'ajout rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show details about this application</source>
        <translation>Afficher les détails de cette application</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>&amp;Réactiver le premier lancement</translation>
    </message>
    <message>
        <source>Shows the First Run info and overlay again</source>
        <translation>Affiche à nouveau les informations du premier lancement</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Manuels en ligne</translation>
    </message>
    <message>
        <source>Opens the Kestrune Online Manual in your default Web Browser</source>
        <translation>Ouvre le manuel en ligne de Kestrune dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Créer les entrées du tutoriel</translation>
    </message>
    <message>
        <source>Creates Projects, Contexts and Tasks for the Tutorial</source>
        <translation>Crée des projets, contextes et tâches pour le tutoriel</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>&amp;Afficher le tutoriel</translation>
    </message>
    <message>
        <source>Short tutorials to show you the basic features of Kestrune (Web)</source>
        <translation>Courts tutoriels sur les fonctions de base de Kestrune (Web)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Show Kestrune Keyboard Shortcuts</source>
        <translation>Afficher les raccourcis clavier de Kestrune</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistance en ligne</translation>
    </message>
    <message>
        <source>Open a support ticket to request free assistance</source>
        <translation>Ouvrir une demande d'assistance gratuite</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Nous contacter (e-mail)</translation>
    </message>
    <message>
        <source>Send us an email to report problems or tell us about your ideas and feature requests for Kestrune</source>
        <translation>Écrivez-nous pour signaler un problème ou proposer des idées pour Kestrune</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>Re&amp;commander à des amis (e-mail)</translation>
    </message>
    <message>
        <source>Send your friends and colleagues an email and tell them about Kestrune</source>
        <translation>Parlez de Kestrune à vos amis et collègues par e-mail</translation>
    </message>
    <message>
        <source>Kestrune for Windows</source>
        <translation>Kestrune pour Windows</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for Windows in your Web Browser</source>
        <translation>En savoir plus sur Kestrune pour Windows dans le navigateur</translation>
    </message>
    <message>
        <source>Kestrune for Mac</source>
        <translation>Kestrune pour Mac</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for Mac in your Web Browser</source>
        <translation>En savoir plus sur Kestrune pour Mac dans le navigateur</translation>
    </message>
    <message>
        <source>Kestrune for iOS</source>
        <translation>Kestrune pour iOS</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for iPhone and iPad in your Web Browser</source>
        <translation>En savoir plus sur Kestrune pour iPhone et iPad dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <source>Checks online for updates</source>
        <translation>Recherche des mises à jour en ligne</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Set Preferences for this application</source>
        <translation>Régler les préférences de cette application</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Partager le projet...</translation>
    </message>
    <message>
        <source>Share project with other users of Tallyforge RIRUV4</source>
        <translation>Partager le projet avec d'autres utilisateurs de Tallyforge RIRUV4</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation>COLLÉ : </translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Aucune tâche sélectionnée</translation>
    </message>
    <message>
        <source>Select a task before pressing duplicate to create a copy.</source>
        <translation>Sélectionnez une tâche avant de la dupliquer.</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Sélectionnez une tâche avant de la supprimer.</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Convertir des tâches en projet</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation>Sélectionnez la tâche de premier niveau à convertir en projet.&lt;br/&gt;&lt;br/&gt;Toutes les sous-tâches seront déplacées automatiquement dans le nouveau projet.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Convertir la tâche et ses sous-tâches en projet</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>La tâche choisie devient un nouveau projet et toutes ses sous-tâches (y compris terminées et supprimées) y sont déplacées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Convertir la tâche en projet</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>La tâche choisie devient un nouveau projet. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Reporter toutes les tâches en retard à aujourd'hui</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment fixer à aujourd'hui la prochaine révision de toutes les tâches en retard ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Reporter à aujourd'hui</translation>
    </message>
</context>
</TS>
