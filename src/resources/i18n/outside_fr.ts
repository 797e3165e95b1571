<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Base de données non changée</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, so the previous database stays in use.</source>
        <translation>La base de données choisie ne peut pas être ouverte ; la base précédente reste donc utilisée.</translation>
    </message>
    <message>
        <source>The selected database cannot be opened, and neither can the previous one.</source>
        <translation>Ni la base de données choisie ni la précédente ne peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>Images PNG (*.png);;Images JPG (*.jpg);;Fichiers texte (*.txt);;Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Serveur de synchronisation non démarré</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Kestrune from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Le serveur de synchronisation WiFi n'a pas été démarré. Vérifiez qu'aucun pare-feu ni logiciel de sécurité n'empêche Kestrune d'attendre des connexions réseau entrantes, ou désactivez le serveur de synchronisation WiFi.</translation>
    </message>
    <message>
        <source>/support.php</source>
        <translation>/support.php</translation>
    </message>
    <message>
        <source>support@tallyforge.com</source>
        <translation>support@tallyforge.com</translation>
    </message>
    <message>
        <source>Kestrune for Mac Support Request</source>
        <translation>Demande d'assistance Kestrune pour Mac</translation>
    </message>
    <message>
        <source>Hi Kestrune Support Team,

I have some questions/comments about Kestrune:

</source>
        <translation>Bonjour l'équipe d'assistance Kestrune,

j'ai des questions/remarques sur Kestrune :

</translation>
    </message>
    <message>
        <source>Try Tallyforge to manage your tasks!</source>
        <translation>Essaie Tallyforge pour gérer tes tâches !</translation>
    </message>
    <message>
        <source>
I'm managing my tasks with Tallyforge now. Try it - Tallyforge is easy to use and really helps you to manage your stuff! 

And it's available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Je gère maintenant mes tâches avec Tallyforge. Essaie-le : Tallyforge est simple à utiliser et aide vraiment à s'organiser ! 

Et il existe pour iPhone, iPad, Windows et Mac !


Disponible sur </translation>
    </message>
</context>
</TS>
