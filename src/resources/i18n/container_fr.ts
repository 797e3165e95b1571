<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Task Details Inspector</source>
        <translation>Inspecteur des détails de la tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation>Le projet est en lecture seule.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Plusieurs éléments sélectionnés.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Touchez pour masquer.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Cliquez pour masquer.</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Réglages du projet</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Réglages du contexte</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Réglages du tableau de bord</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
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
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Gérer le cloud</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Trier les projets</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Trier les contextes</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Actions du focus</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Actions du projet</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Actions du contexte</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Style d’affichage</translation>
    </message>
    <message>
        <source>Group Style</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Column Style</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Dashboard Actions</source>
        <translation>Actions du tableau de bord</translation>
    </message>
    <message>
        <source>Swimlane Actions</source>
        <translation>Actions du couloir</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Répéter le rappel</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Définir le niveau de protection</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Définir le projet</translation>
    </message>
    <message>
        <source>Set Kanban Swim Lane</source>
        <translation>Définir le couloir Kanban</translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Sous-tâches</translation>
    </message>
</context>
<context>
    <name>ItemViewTreeFace</name>
    <message>
        <source>Start </source>
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FAIT</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Faites glisser pour réorganiser</translation>
    </message>
</context>
</TS>
