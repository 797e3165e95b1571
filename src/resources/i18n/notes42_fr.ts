<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Clear comment</source>
        <translation>Effacer la note</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer la note de cette tâche ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Web Link</source>
        <translation>Ajouter un lien web</translation>
    </message>
    <message>
        <source>Enter the URL of your Web Link.</source>
        <translation>Saisissez l’adresse de votre lien web.</translation>
    </message>
    <message>
        <source>Error adding web link attachment</source>
        <translation>Erreur lors de l’ajout du lien web</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Erreur lors de l’ajout de la pièce jointe</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Files (*)</source>
        <translation>Fichiers (*)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Set as Thumbnail</source>
        <translation>Utiliser comme vignette</translation>
    </message>
    <message>
        <source>View (External)</source>
        <translation>Afficher (externe)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement cette pièce jointe ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Enregistrer les pièces jointes dans</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Enregistrer les pièces jointes</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Erreur lors de l’enregistrement des pièces jointes</translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Une erreur s’est produite lors de l’enregistrement des pièces jointes. Vérifiez les droits d’écriture et l’espace disponible.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete Thumbnail</source>
        <translation>Supprimer la vignette</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this thumbnail? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement cette vignette ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>No Attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
</context>
</TS>
