<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> pièces jointes</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 pièce jointe</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Add Comment</source>
        <translation>Ajouter un commentaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Cliquer pour restaurer.</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin : </translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>Item deleted. </source>
        <translation>Élément supprimé. </translation>
    </message>
    <message>
        <source>No Subtasks</source>
        <translation>Aucune sous-tâche</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historique de progression</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Progression : </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Répéter : </translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Date de revue</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Sous-tâches</translation>
    </message>
    <message>
        <source>Swim Lane</source>
        <translation>Couloir</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>No context available</source>
        <translation>Aucun contexte disponible</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
</context>
<context>
    <name>PickerKanbanInline</name>
    <message>
        <source>No swim lane available</source>
        <translation>Aucun couloir disponible</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
</context>
<context>
    <name>PickerSubtasksInline</name>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>No subtasks available</source>
        <translation>Aucune sous-tâche disponible</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
</context>
<context>
    <name>PickerContext</name>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
</context>
<context>
    <name>PickerKanban</name>
    <message>
        <source>Swim Lanes</source>
        <translation>Couloirs</translation>
    </message>
</context>
<context>
    <name>PickerProject</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
</context>
<context>
    <name>PickerSubtasks</name>
    <message>
        <source>Subtasks</source>
        <translation>Sous-tâches</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Rappel le </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Date de début non définie</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Début le </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Échéance non définie</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Échéance le </translation>
    </message>
</context>
</TS>
