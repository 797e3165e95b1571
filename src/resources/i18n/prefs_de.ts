<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AIModernSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>Task View</source>
            <translation>Aufgabenansicht</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integration</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Überprüfung</translation>
        </message>
        <message>
            <source>Storage</source>
            <translation>Speicher</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sicherheit</translation>
        </message>
    </context>
    <context>
        <name>ModernSettingsDialog</name>
        <message>
            <source>Preferences</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>PreferencesHandler</name>
        <message>
            <source>The address must not contain blanks.</source>
            <translation>Die Adresse darf keine Leerzeichen enthalten.</translation>
        </message>
        <message>
            <source>Enter the host name or address without "http://" or another scheme.</source>
            <translation>Geben Sie den Hostnamen oder die Adresse ohne „http://“ oder ein anderes Schema ein.</translation>
        </message>
        <message>
            <source>The port is a number from 1 to 65535.</source>
            <translation>Der Port ist eine Zahl von 1 bis 65535.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelGeneral</name>
        <message>
            <source>Ribbon UI</source>
            <translation>Menüband</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Beim Start anzeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Merken</translation>
        </message>
        <message>
            <source>Hide on small screen</source>
            <translation>Auf kleinem Bildschirm ausblenden</translation>
        </message>
        <message>
            <source>Auto-Hide</source>
            <translation>Automatisch ausblenden</translation>
        </message>
        <message>
            <source>App Icon</source>
            <translation>App-Symbol</translation>
        </message>
        <message>
            <source>App Icon Badge</source>
            <translation>Symbolzähler</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keins</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Overdue</source>
            <translation>Überfällig</translation>
        </message>
        <message>
            <source>Inbox</source>
            <translation>Eingang</translation>
        </message>
        <message>
            <source>UI Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuell</translation>
        </message>
        <message>
            <source>UI Scale Factor</source>
            <translation>Skalierungsfaktor</translation>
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
            <translation>Starten Sie neu, damit die Skalierung wirksam wird.</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Language Selection</source>
            <translation>Sprachauswahl</translation>
        </message>
        <message>
            <source>UI Language</source>
            <translation>Sprache der Oberfläche</translation>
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
            <translation>Starten Sie neu, damit die Sprache wirksam wird.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelIntegration</name>
        <message>
            <source>Calendar Preview Options</source>
            <translation>Kalendervorschau</translation>
        </message>
        <message>
            <source>Desktop Calendars</source>
            <translation>Desktop-Kalender</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings &gt; Privacy.</source>
            <translation>Die Kalenderintegration funktioniert nur, wenn Sie den Zugriff auf Kalender und Erinnerungen in den iOS-Einstellungen &gt; Datenschutz erlauben.</translation>
        </message>
        <message>
            <source>Calendar Preview Period</source>
            <translation>Vorschauzeitraum</translation>
        </message>
        <message>
            <source>5 days</source>
            <translation>5 Tage</translation>
        </message>
        <message>
            <source>1 week</source>
            <translation>1 Woche</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <translation>2 Wochen</translation>
        </message>
        <message>
            <source>3 weeks</source>
            <translation>3 Wochen</translation>
        </message>
        <message>
            <source>Calendar Sidebar Behaviour</source>
            <translation>Verhalten der Kalenderleiste</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Beim Start anzeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Merken</translation>
        </message>
        <message>
            <source>Calendar Selection</source>
            <translation>Kalenderauswahl</translation>
        </message>
        <message>
            <source>Filter Calendars</source>
            <translation>Kalender filtern</translation>
        </message>
        <message>
            <source>Display All</source>
            <translation>Alle anzeigen</translation>
        </message>
        <message>
            <source>Manual Selection</source>
            <translation>Manuelle Auswahl</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelLibrary</name>
        <message>
            <source>Display Theme Options</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Library Tab Size</source>
            <translation>Größe der Bibliotheksreiter</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Library Font Size</source>
            <translation>Schriftgröße der Bibliothek</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Library Sidebar Behaviour</source>
            <translation>Verhalten der Bibliotheksleiste</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Beim Start anzeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Merken</translation>
        </message>
        <message>
            <source>Hide on Select</source>
            <translation>Bei Auswahl ausblenden</translation>
        </message>
        <message>
            <source>Manual Hide</source>
            <translation>Manuell ausblenden</translation>
        </message>
        <message>
            <source>Auto Hide</source>
            <translation>Automatisch ausblenden</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelNetwork</name>
        <message>
            <source>Proxy Settings</source>
            <translation>Proxy-Einstellungen</translation>
        </message>
        <message>
            <source>Proxy Server</source>
            <translation>Proxyserver</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuell</translation>
        </message>
        <message>
            <source>Manual Proxy Configuration</source>
            <translation>Manuelle Proxy-Konfiguration</translation>
        </message>
        <message>
            <source>Proxy Type</source>
            <translation>Proxytyp</translation>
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
            <translation>Proxyadresse</translation>
        </message>
        <message>
            <source>Proxy Port</source>
            <translation>Proxyport</translation>
        </message>
        <message>
            <source>Requires Login</source>
            <translation>Anmeldung nötig</translation>
        </message>
        <message>
            <source>No Login</source>
            <translation>Keine Anmeldung</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Anmeldung</translation>
        </message>
        <message>
            <source>Proxy User</source>
            <translation>Proxybenutzer</translation>
        </message>
        <message>
            <source>Proxy Password</source>
            <translation>Proxypasswort</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelReview</name>
        <message>
            <source>Disabled</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Next Actions</source>
            <translation>Nächste Schritte</translation>
        </message>
        <message>
            <source>Preselection</source>
            <translation>Vorauswahl</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Woche</translation>
        </message>
        <message>
            <source>Overdue</source>
            <translation>Überfällig</translation>
        </message>
        <message>
            <source>Upcoming</source>
            <translation>Demnächst</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Gestern</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Tomorrow</source>
            <translation>Morgen</translation>
        </message>
        <message>
            <source>+2 Days</source>
            <translation>+2 Tage</translation>
        </message>
        <message>
            <source>Include Tasks by Timeline</source>
            <translation>Aufgaben nach Zeitplan einbeziehen</translation>
        </message>
        <message>
            <source>Start Date</source>
            <translation>Startdatum</translation>
        </message>
        <message>
            <source>Due Date</source>
            <translation>Fälligkeitsdatum</translation>
        </message>
        <message>
            <source>By Duration</source>
            <translation>Nach Dauer</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Offen</translation>
        </message>
        <message>
            <source>10 mins</source>
            <translation>10 Min.</translation>
        </message>
        <message>
            <source>30 mins</source>
            <translation>30 Min.</translation>
        </message>
        <message>
            <source>1 hour</source>
            <translation>1 Stunde</translation>
        </message>
        <message>
            <source>2 hours</source>
            <translation>2 Stunden</translation>
        </message>
        <message>
            <source>4 hours</source>
            <translation>4 Stunden</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 Tag</translation>
        </message>
        <message>
            <source>2 days</source>
            <translation>2 Tage</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelSecurity</name>
        <message>
            <source>Current password does not match.</source>
            <translation>Das aktuelle Passwort stimmt nicht.</translation>
        </message>
        <message>
            <source>Password confirmation does not match.</source>
            <translation>Die Bestätigung stimmt nicht mit dem Passwort überein.</translation>
        </message>
        <message>
            <source>Password updated.</source>
            <translation>Passwort geändert.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Universal Password</source>
            <translation>Universalpasswort</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Passwort festlegen</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Aktuelles Passwort</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>Set new Password</source>
            <translation>Neues Passwort festlegen</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelStorage</name>
        <message>
            <source>Last Backup: </source>
            <translation>Letzte Sicherung: </translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>Create...</source>
            <translation>Erstellen...</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Select...</source>
            <translation>Auswählen...</translation>
        </message>
        <message>
            <source>Backup and Reorg</source>
            <translation>Sicherung und Bereinigung</translation>
        </message>
        <message>
            <source>Clean Up</source>
            <translation>Bereinigen</translation>
        </message>
        <message>
            <source>Clean Up Now</source>
            <translation>Jetzt bereinigen</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Backup Now</source>
            <translation>Jetzt sichern</translation>
        </message>
        <message>
            <source>Reset Database</source>
            <translation>Datenbank zurücksetzen</translation>
        </message>
        <message>
            <source>Reset Now</source>
            <translation>Jetzt zurücksetzen</translation>
        </message>
        <message>
            <source>Reset and create Tour</source>
            <translation>Zurücksetzen und Tour anlegen</translation>
        </message>
        <message>
            <source>Reset &amp; Tour</source>
            <translation>Zurücksetzen &amp; Tour</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanelTaskView</name>
        <message>
            <source>Automatic</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Light Glass</source>
            <translation>Helles Glas</translation>
        </message>
        <message>
            <source>Dark Glass</source>
            <translation>Dunkles Glas</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Task Edit Options</source>
            <translation>Bearbeiten von Aufgaben</translation>
        </message>
        <message>
            <source>Default Editor</source>
            <translation>Standardeditor</translation>
        </message>
        <message>
            <source>Inline Editor</source>
            <translation>Direkt bearbeiten</translation>
        </message>
        <message>
            <source>Details Inspector</source>
            <translation>Detailinspektor</translation>
        </message>
        <message>
            <source>UI Style</source>
            <translation>Stil der Oberfläche</translation>
        </message>
        <message>
            <source>Task Inspector</source>
            <translation>Aufgabeninspektor</translation>
        </message>
        <message>
            <source>Date/Duration Filter</source>
            <translation>Datums-/Dauerfilter</translation>
        </message>
        <message>
            <source>Top Bar</source>
            <translation>Obere Leiste</translation>
        </message>
        <message>
            <source>Task Inspector Behaviour</source>
            <translation>Verhalten des Aufgabeninspektors</translation>
        </message>
        <message>
            <source>Show on Startup</source>
            <translation>Beim Start anzeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Remember</source>
            <translation>Merken</translation>
        </message>
        <message>
            <source>Show on Task select</source>
            <translation>Bei Auswahl einer Aufgabe anzeigen</translation>
        </message>
        <message>
            <source>Manual Show</source>
            <translation>Manuell anzeigen</translation>
        </message>
        <message>
            <source>Auto Show</source>
            <translation>Automatisch anzeigen</translation>
        </message>
        <message>
            <source>Hide on Task deselect</source>
            <translation>Beim Abwählen ausblenden</translation>
        </message>
        <message>
            <source>Manual Hide</source>
            <translation>Manuell ausblenden</translation>
        </message>
        <message>
            <source>Auto Hide</source>
            <translation>Automatisch ausblenden</translation>
        </message>
        <message>
            <source>Value Selection UI Style</source>
            <translation>Stil der Werteauswahl</translation>
        </message>
        <message>
            <source>Value Selection</source>
            <translation>Werteauswahl</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>In Place</source>
            <translation>Direkt</translation>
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
            <translation>Kein Schlüsselbund hat geantwortet: Das Passwort bleibt nur bis zum Beenden von KestruneMe erhalten.</translation>
        </message>
    </context>
</TS>
