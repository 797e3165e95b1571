<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Printing is not available yet.</source>
        <translation>L'impression n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Importing mind maps is not available yet.</source>
        <translation>L'import de cartes mentales n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Importing CSV files is not available yet.</source>
        <translation>L'import de fichiers CSV n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Importing from Google Tasks is not available yet.</source>
        <translation>L'import depuis Google Tasks n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Creating the tutorial entries is not available yet.</source>
        <translation>La création des entrées du tutoriel n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>The quick-add window is not available yet.</source>
        <translation>La fenêtre d'ajout rapide n'est pas encore disponible.</translation>
    </message>
</context>
</TS>
