<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MapExtCalendarPickerJS</name>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>PickerButtonStrip</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
    <message>
        <source>No project available</source>
        <translation>Aucun projet disponible</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Heure du rappel</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>Après-midi</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0 : Non classifié</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1 : Non classifié contrôlé</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2 : Diffusion restreinte</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3 : Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4 : Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5 : Très secret</translation>
    </message>
</context>
<context>
    <name>PopOver4Picker</name>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>XAPickerLogic</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>AttachmentPreviewOverlay</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Completed: </source>
        <translation>Terminées : </translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Ouvertes : </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Année dernière</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Trimestre en cours</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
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
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Show statistics panels</source>
        <translation>Afficher les panneaux de statistiques</translation>
    </message>
    <message>
        <source>Panel Settings</source>
        <translation>Réglages des panneaux</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>4 Items</source>
        <translation>4 éléments</translation>
    </message>
    <message>
        <source>6 Items</source>
        <translation>6 éléments</translation>
    </message>
    <message>
        <source>8 Items</source>
        <translation>8 éléments</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Afficher les panneaux par défaut</translation>
    </message>
</context>
<context>
    <name>ItemViewKanban</name>
    <message>
        <source>Start </source>
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Glisser pour réorganiser</translation>
    </message>
</context>
</TS>
