<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>1.5 hours</source>
        <translation>1,5 heure</translation>
    </message>
</context>
<context>
    <name>MapExtHelpOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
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
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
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
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>By Priority</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Récurrent</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
</context>
</TS>
