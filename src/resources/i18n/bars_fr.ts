<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MapExtTopBar</name>
    <message>
        <source> (Read Only) </source>
        <translation> (Lecture seule) </translation>
    </message>
    <message>
        <source>1 Column</source>
        <translation>1 colonne</translation>
    </message>
    <message>
        <source>2 Columns</source>
        <translation>2 colonnes</translation>
    </message>
    <message>
        <source>3 Columns</source>
        <translation>3 colonnes</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Par projet</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Date Set</source>
        <translation>Date définie</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Plus récent</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Project Manager Access </source>
        <translation>Accès chef de projet </translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Shared with Others</source>
        <translation>Partagé avec d'autres</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Team Member Access </source>
        <translation>Accès membre d'équipe </translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non groupé</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Urgent&amp;Important</source>
        <translation>Urgent&amp;Important</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OTP</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>By Tallyforge Ltd</source>
        <translation>Par Tallyforge Ltd</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>Print and Export</source>
        <translation>Imprimer et exporter</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>Vers l'imprimante</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSÉRER</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Retrait négatif</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ACCUEIL</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle2</name>
    <message>
        <source>2 Lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Appliquer un thème</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Customize Theme</source>
        <translation>Personnaliser le thème</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Verre sombre</translation>
    </message>
    <message>
        <source>Default Themes</source>
        <translation>Thèmes par défaut</translation>
    </message>
    <message>
        <source>Default view for</source>
        <translation>Vue par défaut pour</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspecteurs</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Verre clair</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>Mind Map Load Style</source>
        <translation>Style de la carte mentale</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Node Size</source>
        <translation>Taille des nœuds</translation>
    </message>
    <message>
        <source>Node Style</source>
        <translation>Style des nœuds</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Task List Load Style</source>
        <translation>Style de la liste des tâches</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>WBS Load Style</source>
        <translation>Style de l'OTP</translation>
    </message>
</context>
<context>
    <name>PickerDefaultThemesSelectionGrid</name>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImageSelectionGrid</name>
    <message>
        <source>Cherry Trees</source>
        <translation>Cerisiers</translation>
    </message>
    <message>
        <source>Day Sky 1</source>
        <translation>Ciel de jour 1</translation>
    </message>
    <message>
        <source>Day Sky 2</source>
        <translation>Ciel de jour 2</translation>
    </message>
    <message>
        <source>Day Sky 3</source>
        <translation>Ciel de jour 3</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Bureau 1</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Or 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Or 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>London</source>
        <translation>Londres</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Night Sky 1</source>
        <translation>Ciel nocturne 1</translation>
    </message>
    <message>
        <source>Night Sky 2</source>
        <translation>Ciel nocturne 2</translation>
    </message>
    <message>
        <source>Night Sky 3</source>
        <translation>Ciel nocturne 3</translation>
    </message>
    <message>
        <source>Night Sky 4</source>
        <translation>Ciel nocturne 4</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Gouttes de pluie 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Gouttes de pluie 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Mer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Mer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Séoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Bleu acier vintage</translation>
    </message>
</context>
<context>
    <name>MapExtFilterBarCalendar</name>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
</context>
</TS>
