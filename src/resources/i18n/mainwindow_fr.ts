<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MapExtContainer</name>
    <message>
        <source>FOCUS</source>
        <translation>FOCUS</translation>
    </message>
    <message>
        <source>PROJECT</source>
        <translation>PROJET</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>CONTEXTE</translation>
    </message>
    <message>
        <source>No tasks in this list.</source>
        <translation>Aucune tâche dans cette liste.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Backlog</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>RÉVISION</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Urgent &amp; Important</source>
        <translation>Urgent &amp; important</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>REVIEW MORE</source>
        <translation>AUTRES RÉVISIONS</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Récurrent</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>QUICK ACCESS</source>
        <translation>ACCÈS RAPIDE</translation>
    </message>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>PROJETS REJOINTS</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIVES</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Niveau supérieur</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Top Level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Recently Completed</source>
        <translation>Terminé récemment</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Modèles de répétition</translation>
    </message>
</context>
</TS>
