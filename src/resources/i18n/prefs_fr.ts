<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AIModernSettingsDialog</name>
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
        <name>ModernSettingsDialog</name>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
    </context>
    <context>
        <name>PreferencesHandler</name>
        <message>
            <source>The address must not contain blanks.</source>
            <translation>L'adresse ne doit pas contenir d'espaces.</translation>
        </message>
        <message>
            <source>Enter the host name or address without "http://" or another scheme.</source>
            <translation>Saisissez le nom d’hôte ou l’adresse sans « http:// » ni autre schéma.</translation>
        </message>
        <message>
            <source>The port is a number from 1 to 65535.</source>
            <translation>Le port est un nombre de 1 à 65535.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelGeneral</name>
        <message>
            <source>Ribbon UI</source>
            <translation>Ruban</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Afficher au démarrage</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Mémoriser</translation>
        </message>
        <message>
            <source>Hide on small screen</source>
            <translation>Masquer sur petit écran</translation>
        </message>
        <message>
            <source>Auto-Hide</source>
            <translation>Masquage auto</translation>
        </message>
        <message>
            <source>App Icon</source>
            <translation>Icône de l'app</translation>
        </message>
        <message>
            <source>App Icon Badge</source>
            <translation>Badge de l'icône</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Aujourd'hui</translation>
        </message>
        <message>
            <source>Overdue</source>
            <translation>En retard</translation>
        </message>
        <message>
            <source>Inbox</source>
            <translation>Boîte de réception</translation>
        </message>
        <message>
            <source>UI Scaling</source>
            <translation>Mise à l’échelle</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>UI Scale Factor</source>
            <translation>Facteur d'échelle</translation>
        </message>
        <message>
            <source>1x</source>
            <translation>1x</translation>
        </message>
        <message>
            <source>1.5x</source>
            <translation>1,5x</translation>
        </message>
        <message>
            <source>2x</source>
            <translation>2x</translation>
        </message>
        <message>
            <source>3x</source>
            <translation>3x</translation>
        </message>
        <message>
            <source>4x</source>
            <translation>4x</translation>
        </message>
        <message>
            <source>Restart for scaling changes to take effect.</source>
            <translation>Redémarrez pour appliquer la mise à l’échelle.</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Language Selection</source>
            <translation>Choix de la langue</translation>
        </message>
        <message>
            <source>UI Language</source>
            <translation>Langue de l'interface</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Deutsch</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Français</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Restart for language changes to take effect.</source>
            <translation>Redémarrez pour appliquer la langue.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelIntegration</name>
        <message>
            <source>Calendar Preview Options</source>
            <translation>Aperçu du calendrier</translation>
        </message>
        <message>
            <source>Desktop Calendars</source>
            <translation>Calendriers du bureau</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings &gt; Privacy.</source>
            <translation>L'intégration du calendrier ne fonctionne que si vous autorisez l'accès aux calendriers et rappels dans Réglages iOS &gt; Confidentialité.</translation>
        </message>
        <message>
            <source>Calendar Preview Period</source>
            <translation>Période d’aperçu</translation>
        </message>
        <message>
            <source>5 days</source>
            <translation>5 jours</translation>
        </message>
        <message>
            <source>1 week</source>
            <translation>1 semaine</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <translation>2 semaines</translation>
        </message>
        <message>
            <source>3 weeks</source>
            <translation>3 semaines</translation>
        </message>
        <message>
            <source>Calendar Sidebar Behaviour</source>
            <translation>Comportement du panneau calendrier</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Afficher au démarrage</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Mémoriser</translation>
        </message>
        <message>
            <source>Calendar Selection</source>
            <translation>Choix des calendriers</translation>
        </message>
        <message>
            <source>Filter Calendars</source>
            <translation>Filtrer les calendriers</translation>
        </message>
        <message>
            <source>Display All</source>
            <translation>Tout afficher</translation>
        </message>
        <message>
            <source>Manual Selection</source>
            <translation>Sélection manuelle</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelLibrary</name>
        <message>
            <source>Display Theme Options</source>
            <translation>Options d’affichage</translation>
        </message>
        <message>
            <source>Library Tab Size</source>
            <translation>Taille des onglets</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Petit</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grand</translation>
        </message>
        <message>
            <source>Library Font Size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Library Sidebar Behaviour</source>
            <translation>Comportement de la bibliothèque</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Afficher au démarrage</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Mémoriser</translation>
        </message>
        <message>
            <source>Hide on Select</source>
            <translation>Masquer à la sélection</translation>
        </message>
        <message>
            <source>Manual Hide</source>
            <translation>Masquage manuel</translation>
        </message>
        <message>
            <source>Auto Hide</source>
            <translation>Masquage auto</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelNetwork</name>
        <message>
            <source>Proxy Settings</source>
            <translation>Réglages du proxy</translation>
        </message>
        <message>
            <source>Proxy Server</source>
            <translation>Serveur proxy</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>Manual Proxy Configuration</source>
            <translation>Configuration manuelle du proxy</translation>
        </message>
        <message>
            <source>Proxy Type</source>
            <translation>Type de proxy</translation>
        </message>
        <message>
            <source>HTTP/HTTPS</source>
            <translation>HTTP/HTTPS</translation>
        </message>
        <message>
            <source>SOCKS5</source>
            <translation>SOCKS5</translation>
        </message>
        <message>
            <source>Proxy Address</source>
            <translation>Adresse du proxy</translation>
        </message>
        <message>
            <source>Proxy Port</source>
            <translation>Port du proxy</translation>
        </message>
        <message>
            <source>Requires Login</source>
            <translation>Identification requise</translation>
        </message>
        <message>
            <source>No Login</source>
            <translation>Sans identification</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Identification</translation>
        </message>
        <message>
            <source>Proxy User</source>
            <translation>Utilisateur du proxy</translation>
        </message>
        <message>
            <source>Proxy Password</source>
            <translation>Mot de passe du proxy</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelReview</name>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Next Actions</source>
            <translation>Prochaines actions</translation>
        </message>
        <message>
            <source>Preselection</source>
            <translation>Présélection</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semaine</translation>
        </message>
        <message>
            <source>Overdue</source>
            <translation>En retard</translation>
        </message>
        <message>
            <source>Upcoming</source>
            <translation>À venir</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Hier</translation>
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
            <source>Include Tasks by Timeline</source>
            <translation>Inclure les tâches selon les dates</translation>
        </message>
        <message>
            <source>Start Date</source>
            <translation>Date de début</translation>
        </message>
        <message>
            <source>Due Date</source>
            <translation>Date d'échéance</translation>
        </message>
        <message>
            <source>By Duration</source>
            <translation>Par durée</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvert</translation>
        </message>
        <message>
            <source>10 mins</source>
            <translation>10 min</translation>
        </message>
        <message>
            <source>30 mins</source>
            <translation>30 min</translation>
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
            <source>4 hours</source>
            <translation>4 heures</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 jour</translation>
        </message>
        <message>
            <source>2 days</source>
            <translation>2 jours</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelSecurity</name>
        <message>
            <source>Current password does not match.</source>
            <translation>Le mot de passe actuel ne correspond pas.</translation>
        </message>
        <message>
            <source>Password confirmation does not match.</source>
            <translation>La confirmation ne correspond pas au mot de passe.</translation>
        </message>
        <message>
            <source>Password updated.</source>
            <translation>Mot de passe mis à jour.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Universal Password</source>
            <translation>Mot de passe universel</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Changer le mot de passe</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Définir un mot de passe</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Mot de passe actuel</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Confirmer le mot de passe</translation>
        </message>
        <message>
            <source>Set new Password</source>
            <translation>Définir le nouveau mot de passe</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelStorage</name>
        <message>
            <source>Last Backup: </source>
            <translation>Dernière sauvegarde : </translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>Create...</source>
            <translation>Créer...</translation>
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
            <source>Backup and Reorg</source>
            <translation>Sauvegarde et réorganisation</translation>
        </message>
        <message>
            <source>Clean Up</source>
            <translation>Nettoyer</translation>
        </message>
        <message>
            <source>Clean Up Now</source>
            <translation>Nettoyer maintenant</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message>
            <source>Backup Now</source>
            <translation>Sauvegarder maintenant</translation>
        </message>
        <message>
            <source>Reset Database</source>
            <translation>Réinitialiser la base</translation>
        </message>
        <message>
            <source>Reset Now</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Reset and create Tour</source>
            <translation>Réinitialiser et créer la visite</translation>
        </message>
        <message>
            <source>Reset &amp; Tour</source>
            <translation>Réinitialiser &amp; visite</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelTaskView</name>
        <message>
            <source>Automatic</source>
            <translation>Automatique</translation>
        </message>
        <message>
            <source>Light Glass</source>
            <translation>Verre clair</translation>
        </message>
        <message>
            <source>Dark Glass</source>
            <translation>Verre sombre</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Task Edit Options</source>
            <translation>Modification des tâches</translation>
        </message>
        <message>
            <source>Default Editor</source>
            <translation>Éditeur par défaut</translation>
        </message>
        <message>
            <source>Inline Editor</source>
            <translation>Éditeur en ligne</translation>
        </message>
        <message>
            <source>Details Inspector</source>
            <translation>Inspecteur de détails</translation>
        </message>
        <message>
            <source>UI Style</source>
            <translation>Style de l'interface</translation>
        </message>
        <message>
            <source>Task Inspector</source>
            <translation>Inspecteur de tâche</translation>
        </message>
        <message>
            <source>Date/Duration Filter</source>
            <translation>Filtre date/durée</translation>
        </message>
        <message>
            <source>Top Bar</source>
            <translation>Barre supérieure</translation>
        </message>
        <message>
            <source>Task Inspector Behaviour</source>
            <translation>Comportement de l'inspecteur</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Afficher au démarrage</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Mémoriser</translation>
        </message>
        <message>
            <source>Show on Task select</source>
            <translation>Afficher à la sélection</translation>
        </message>
        <message>
            <source>Manual Show</source>
            <translation>Affichage manuel</translation>
        </message>
        <message>
            <source>Auto Show</source>
            <translation>Affichage auto</translation>
        </message>
        <message>
            <source>Hide on Task deselect</source>
            <translation>Masquer à la désélection</translation>
        </message>
        <message>
            <source>Manual Hide</source>
            <translation>Masquage manuel</translation>
        </message>
        <message>
            <source>Auto Hide</source>
            <translation>Masquage auto</translation>
        </message>
        <message>
            <source>Value Selection UI Style</source>
            <translation>Style du choix des valeurs</translation>
        </message>
        <message>
            <source>Value Selection</source>
            <translation>Choix des valeurs</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>In Place</source>
            <translation>Sur place</translation>
        </message>
        <message>
            <source>Popover</source>
            <translation>Popover</translation>
        </message>
    </context>
    <context>
        <name>SettingsTextRow</name>
        <message>
            <source>No keyring answered: the password is kept only until KestruneMe quits.</source>
            <translation>Aucun trousseau n'a répondu : le mot de passe n'est conservé que jusqu'à la fermeture de KestruneMe.</translation>
        </message>
    </context>
</TS>
