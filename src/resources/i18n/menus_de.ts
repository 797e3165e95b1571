<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Add Task at Level</source>
        <translation>Aufgabe auf Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Project Library</source>
        <translation>&amp;Projektbibliothek</translation>
    </message>
    <message>
        <source>&amp;Context Library</source>
        <translation>&amp;Kontextbibliothek</translation>
    </message>
    <message>
        <source>Auto &amp;Sort</source>
        <translation>Automatisch &amp;sortieren</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Unterstützte Geräte</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>&amp;Aufgabe auf oberster Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe auf oberster Ebene hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Aufgabe hinzufügen (automatische Ebene)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>&amp;Aufgabe auf Unterebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe unter der gewählten Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>&amp;Aufgabe auf aktueller Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe neben der gewählten Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>&amp;Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Action Item to the currently selected Collection</source>
        <translation>Fügt der gewählten Sammlung eine neue Aktion hinzu</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>&amp;Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Ein neues Projekt anlegen</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Projekt aus &amp;Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>&amp;Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Einen neuen Kontext anlegen</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Aus Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Aufgaben aus Google Tasks importieren</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>MindMap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>MindMap im Format .mm importieren (FreeMind und andere)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>MindMap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>MindMap im Format .mmap importieren (MindManager und andere)</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Aus CSV-Datei importieren (.csv)...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Aufgaben und Projekte aus anderen Programmen importieren</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Show Page Setup dialog to configure Print output</source>
        <translation>Dialog zum Einrichten der Druckseite zeigen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print current List</source>
        <translation>Aktuelle Liste drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the Application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Zuletzt rückgängig gemachte Aktion wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut current selection to Pasteboard</source>
        <translation>Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy current selection to Pasteboard</source>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste content of Pasteboard</source>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Als Aufgabe ei&amp;nfügen</translation>
    </message>
    <message>
        <source>Ctrl+Alt++</source>
        <translation>Ctrl+Alt++</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Eine neue Aufgabe mit dem Inhalt der Zwischenablage anlegen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift++</source>
        <translation>Ctrl+Shift++</translation>
    </message>
    <message>
        <source>Duplicate selected item</source>
        <translation>Gewähltes Element duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items in the current list</source>
        <translation>Alle Elemente der aktuellen Liste auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deselect the current selection</source>
        <translation>Die aktuelle Auswahl aufheben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the current selection</source>
        <translation>Die aktuelle Auswahl löschen</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Add a file as attachment to the current selection</source>
        <translation>Eine Datei als Anhang zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Die gewählte Aufgabe in ein neues Projekt umwandeln und die Unteraufgaben verschieben</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Das Suchfeld aktivieren, um Einträge zu finden</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Show Inbox in Kestrune window</source>
        <translation>Eingang im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>Nächste Schritte &amp;prüfen</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Kestrune window</source>
        <translation>Nächste Schritte im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Nächste Schritte für &amp;heute</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Kestrune window</source>
        <translation>Heute in den nächsten Schritten im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>&amp;Markierte prüfen</translation>
    </message>
    <message>
        <source>Show Review Flagged in Kestrune window</source>
        <translation>Markierte im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>Alles p&amp;rüfen</translation>
    </message>
    <message>
        <source>Show Review Everything in Kestrune window</source>
        <translation>Alles im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Nach Pri&amp;orität prüfen</translation>
    </message>
    <message>
        <source>Show Review by Priority in Kestrune window</source>
        <translation>Nach Priorität im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>&amp;Wiederkehrende prüfen</translation>
    </message>
    <message>
        <source>Show Review Repeating in Kestrune window</source>
        <translation>Wiederkehrende im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>Pro&amp;jekte</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Show Projects in Kestrune window</source>
        <translation>Projekte im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Kontexte</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Show Contexts in Kestrune window</source>
        <translation>Kontexte im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Show Completed in Kestrune window</source>
        <translation>Erledigte im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Papier&amp;korb</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Show Trash in Kestrune window</source>
        <translation>Papierkorb im Kestrune-Fenster zeigen</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Pausierte zeigen</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Pausierte Projekte in der Bibliothek zeigen/verbergen</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Abgebrochene zeigen</translation>
    </message>
    <message>
        <source>Show/Hide canceled Projects in the Library</source>
        <translation>Abgebrochene Projekte in der Bibliothek zeigen/verbergen</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Erledigte zeigen</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Erledigte Projekte in der Bibliothek zeigen/verbergen</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>&amp;Alle Projekte aufklappen</translation>
    </message>
    <message>
        <source>Show all Projects and Subprojects in the Library</source>
        <translation>Alle Projekte und Unterprojekte in der Bibliothek zeigen</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Aktive auf&amp;klappen</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Nur aktive Projekte und Unterprojekte in der Bibliothek aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>Unterprojekte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Nur Projekte der obersten Ebene zeigen. Unterprojekte sind zugeklappt</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>&amp;Alle Kontexte aufklappen</translation>
    </message>
    <message>
        <source>Show all Contexts and Subcontexts in the Library</source>
        <translation>Alle Kontexte und Unterkontexte in der Bibliothek zeigen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>Unterkontexte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Nur Kontexte der obersten Ebene zeigen. Unterkontexte sind zugeklappt</translation>
    </message>
    <message>
        <source>&amp;Urgent/Important</source>
        <translation>&amp;Dringend/Wichtig</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Liste nach Markierung, Priorität, Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorität</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Liste nach Priorität, Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Most Recent</source>
        <translation>&amp;Neueste</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Neueste Einträge zuerst</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>&amp;Als Nächstes fällig</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Nach Fälligkeit absteigend ordnen</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>Alpha&amp;bet</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Alphabetisch aufsteigend ordnen (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Manuell ordnen</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>Neu &amp;laden und sortieren</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Lädt alle Projekte, Kontexte und Einträge der aktuellen Liste neu und sortiert erneut</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>Erledigte &amp;zeigen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Shows completed items in current list</source>
        <translation>Zeigt erledigte Einträge in der aktuellen Liste</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>&amp;Struktur zeigen</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Zeigt Unteraufgaben als Struktur (eingerückt)</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Unter&amp;projekte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Aufgaben aus Unterprojekten in die aktuelle Liste einbeziehen</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>&amp;Unterkontexte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Aufgaben aus Unterkontexten in die aktuelle Liste einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Vollbild...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Show Kestrune in Full Screen Mode</source>
        <translation>Kestrune im Vollbild zeigen</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Alle Überfälligen auf &amp;heute verschieben...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Setzt das nächste Prüfdatum aller überfälligen Aufgaben auf heute</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Alle Erledigten in den &amp;Papierkorb...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Verschiebt alle erledigten Einträge in den Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>Papierkorb &amp;leeren...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Entfernt alle Einträge endgültig aus dem Papierkorb</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Eintrag per E-Mail senden...</translation>
    </message>
    <message>
        <source>Sends currently selected Item by Email</source>
        <translation>Sendet den gewählten Eintrag per E-Mail</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Aufgabenliste per E-Mail senden...</translation>
    </message>
    <message>
        <source>Sends currently selected List by Email</source>
        <translation>Sendet die gewählte Liste per E-Mail</translation>
    </message>
    <message>
        <source>Tallyforge RIRUV4</source>
        <translation>Tallyforge RIRUV4</translation>
    </message>
    <message>
        <source>Access Tallyforge RIRUV4 online in your Web Browser</source>
        <translation>Tallyforge RIRUV4 online im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Bericht erstellen...</translation>
    </message>
    <message>
        <source>Create a report from the currently displayed task list</source>
        <translation>Einen Bericht aus der gezeigten Aufgabenliste erstellen</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Als Bild exportieren...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exportiert die gezeigte Aufgabenliste oder das Diagramm als Bilddatei</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Detaileingabe für gewählte Aufgaben zeigen/verbergen</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Display/Hide Quick Add Window</source>
        <translation>Fenster zum schnellen Hinzufügen zeigen/verbergen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show details about this application</source>
        <translation>Details zu diesem Programm zeigen</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>&amp;Ersten Start wieder aktivieren</translation>
    </message>
    <message>
        <source>Shows the First Run info and overlay again</source>
        <translation>Zeigt die Informationen zum ersten Start erneut</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Online-Handbücher</translation>
    </message>
    <message>
        <source>Opens the Kestrune Online Manual in your default Web Browser</source>
        <translation>Öffnet das Kestrune-Online-Handbuch im Webbrowser</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>Tutorial-Einträge &amp;anlegen</translation>
    </message>
    <message>
        <source>Creates Projects, Contexts and Tasks for the Tutorial</source>
        <translation>Legt Projekte, Kontexte und Aufgaben für das Tutorial an</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>Tutorial &amp;zeigen</translation>
    </message>
    <message>
        <source>Short tutorials to show you the basic features of Kestrune (Web)</source>
        <translation>Kurze Anleitungen zu den Grundfunktionen von Kestrune (Web)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Show Kestrune Keyboard Shortcuts</source>
        <translation>Kestrune-Tastenkürzel zeigen</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>Online-&amp;Support</translation>
    </message>
    <message>
        <source>Open a support ticket to request free assistance</source>
        <translation>Eine Supportanfrage für kostenlose Hilfe öffnen</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Kontakt (E-Mail)</translation>
    </message>
    <message>
        <source>Send us an email to report problems or tell us about your ideas and feature requests for Kestrune</source>
        <translation>Senden Sie uns eine E-Mail zu Problemen, Ideen und Wünschen für Kestrune</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>&amp;Weiterempfehlen (E-Mail)</translation>
    </message>
    <message>
        <source>Send your friends and colleagues an email and tell them about Kestrune</source>
        <translation>Erzählen Sie Freunden und Kollegen per E-Mail von Kestrune</translation>
    </message>
    <message>
        <source>Kestrune for Windows</source>
        <translation>Kestrune für Windows</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for Windows in your Web Browser</source>
        <translation>Mehr über Kestrune für Windows im Webbrowser zeigen</translation>
    </message>
    <message>
        <source>Kestrune for Mac</source>
        <translation>Kestrune für Mac</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for Mac in your Web Browser</source>
        <translation>Mehr über Kestrune für Mac im Webbrowser zeigen</translation>
    </message>
    <message>
        <source>Kestrune for iOS</source>
        <translation>Kestrune für iOS</translation>
    </message>
    <message>
        <source>Display more information about Kestrune for iPhone and iPad in your Web Browser</source>
        <translation>Mehr über Kestrune für iPhone und iPad im Webbrowser zeigen</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Nach &amp;Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>Checks online for updates</source>
        <translation>Sucht online nach Aktualisierungen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Set Preferences for this application</source>
        <translation>Einstellungen dieses Programms festlegen</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Projekt teilen...</translation>
    </message>
    <message>
        <source>Share project with other users of Tallyforge RIRUV4</source>
        <translation>Projekt mit anderen Nutzern von Tallyforge RIRUV4 teilen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation>EINGEFÜGT: </translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Keine Aufgabe ausgewählt</translation>
    </message>
    <message>
        <source>Select a task before pressing duplicate to create a copy.</source>
        <translation>Wählen Sie eine Aufgabe, bevor Sie sie duplizieren.</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Wählen Sie eine Aufgabe, bevor Sie sie löschen.</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Aufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation>Wählen Sie die Aufgabe der obersten Ebene, die in ein Projekt umgewandelt werden soll.&lt;br/&gt;&lt;br/&gt;Alle Unteraufgaben werden automatisch in das neue Projekt verschoben.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Aufgabe mit Unteraufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>Die gewählte Aufgabe wird in ein neues Projekt umgewandelt, und alle Unteraufgaben (auch erledigte und gelöschte) werden dorthin verschoben. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Aufgabe in Projekt umwandeln</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>Die gewählte Aufgabe wird in ein neues Projekt umgewandelt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Alle überfälligen Einträge auf heute verschieben</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Möchten Sie die nächste Prüfung aller überfälligen Einträge wirklich auf heute legen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Auf heute verschieben</translation>
    </message>
</context>
</TS>
