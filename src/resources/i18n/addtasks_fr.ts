<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Task not added</source>
        <translation>Tâche non ajoutée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A task title holds at most %1 characters; this one has %2.</source>
        <translation>Un titre de tâche contient au plus %1 caractères ; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>The database could not begin the change.</source>
        <translation>La base de données n’a pas pu commencer la modification.</translation>
    </message>
    <message>
        <source>The task could not be stored.</source>
        <translation>La tâche n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The task could not be stored: %1</source>
        <translation>La tâche n’a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The list could not be stored; no task was added.</source>
        <translation>La liste n’a pas pu être enregistrée ; aucune tâche n’a été ajoutée.</translation>
    </message>
    <message>
        <source>The list could not be stored; no task was added: %1</source>
        <translation>La liste n’a pas pu être enregistrée ; aucune tâche n’a été ajoutée : %1</translation>
    </message>
</context>
</TS>
