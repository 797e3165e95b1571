<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Open subtasks found</source>
        <translation>Sous-tâches ouvertes trouvées</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click 'Auto-Complete' to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>La tâche que vous voulez terminer a encore des sous-tâches ouvertes.&lt;br&gt;&lt;br&gt;Cliquez sur « Terminer tout » pour marquer toutes les sous-tâches ouvertes comme terminées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Terminer tout</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Ceci est un modèle de répétition. En terminant cette entrée, toutes les occurrences seront marquées comme terminées.</translation>
    </message>
    <message>
        <source>There are still open subtasks for one of the tasks you want to complete.&lt;br&gt;&lt;br&gt;Complete open subtasks first.</source>
        <translation>L’une des tâches que vous voulez terminer a encore des sous-tâches ouvertes.&lt;br&gt;&lt;br&gt;Terminez d’abord les sous-tâches ouvertes.</translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Aucune tâche sélectionnée</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Sélectionnez une tâche avant d’appuyer sur Supprimer pour l’effacer.</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click 'Auto-Delete' to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Plusieurs éléments sont sélectionnés pour la suppression.&lt;br&gt;&lt;br&gt;Cliquez sur « Supprimer tout » pour supprimer toutes les tâches sélectionnées et leurs sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Supprimer tout</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Sous-tâches non supprimées trouvées</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click 'Auto-Delete' to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>La tâche que vous voulez supprimer a encore des sous-tâches non supprimées.&lt;br&gt;&lt;br&gt;Cliquez sur « Supprimer tout » pour supprimer toutes les sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Vous supprimez un modèle de répétition</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Ceci est un modèle de répétition. En supprimant cette entrée, toutes les occurrences seront marquées comme supprimées.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
</context>
<context>
    <name>MapExtTaskFlagButtons</name>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
</context>
</TS>
