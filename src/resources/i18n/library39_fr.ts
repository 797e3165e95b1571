<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Échec de la création du projet à partir du modèle</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Supprimer le contexte</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le contexte sélectionné ? </translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le projet sélectionné ? </translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Saisissez le nom de votre nouveau modèle de projet.</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Le mot de passe ne correspond à aucun niveau d'authentification. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Échec de l'enregistrement comme modèle</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Le fichier sélectionné ne semble pas être un modèle valide. Veuillez vérifier votre sélection.</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Le projet sélectionné n'a pas pu être enregistré comme modèle. Veuillez vérifier votre sélection. </translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Ce contexte contient des sous-contextes qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments et possède des sous-contextes. Les attributions seront retirées et les sous-contextes supprimés. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments. Les attributions seront également retirées. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Ce projet contient des sous-projets qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Ce projet contient encore des éléments et des sous-projets. Tous les éléments de ce projet et tous les sous-projets seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Ce projet contient encore des éléments. Tous les éléments de ce projet seront également supprimés.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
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
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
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
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Enjoying the app? Rate this version.</source>
        <translation>Vous aimez l'application ? Évaluez cette version.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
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
        <translation>L2 : Restreint</translation>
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
    <message>
        <source>L99: Universal</source>
        <translation>L99 : Universel</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTORISÉ</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>MOT DE PASSE</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>RÉVOQUER</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>AUTORISER</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Un problème d'authentification ?</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Set Protection Level</source>
        <translation>Définir le niveau de protection</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Faites glisser vers le haut ou le bas pour choisir</translation>
    </message>
</context>
</TS>
