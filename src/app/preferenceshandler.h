#pragma once

#include <QColor>
#include <functional>
#include <QList>
#include <QObject>
#include <QString>

class CalendarStore;

// The one object through which QML reads and writes the user's preferences
// and asks for the actions the preferences offer. It keeps no values of its
// own: every read goes to the settings store, so any number of instances
// behave alike.
class PreferencesHandler : public QObject
{
    Q_OBJECT
public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    // Settings access. A write is synced at once.
    Q_INVOKABLE int getIntFromSettings(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE QString getStringFromSettings(const QString &key, const QString &defaultValue = QString()) const;
    Q_INVOKABLE void setIntForSettings(const QString &key, int value);
    Q_INVOKABLE void setStringForSettings(const QString &key, const QString &value);
    Q_INVOKABLE QString colorNameFromColor(const QColor &color) const;

    // System calendars. The store is owned by the desktop-integration
    // object; null means calendar access is off.
    void setEventStore(CalendarStore *eventStore);
    CalendarStore *eventStore() const { return m_eventStore; }
    // One new CalendarObject per system calendar with its display flag set;
    // QML owns them. Tells `target` how many there are ("calFilterModelItems").
    Q_INVOKABLE QList<QObject *> calendarList(QObject *target = nullptr) const;
    Q_INVOKABLE void setDisplayCalendar(const QString &calendarIdentifier, bool enabled);

    // The database file of the Storage panel.
    Q_INVOKABLE QString pathForActiveDatabaseFile() const;

    // Theme presets.
    Q_INVOKABLE QString defaultThemeForEdition(const QString &editionID) const;

    // Access-level passwords ("PWLevel" + level), kept as a salted slow hash:
    // whoever reads the settings file cannot get the password back. An empty
    // password removes the level's password.
    Q_INVOKABLE void setPasswordForLevel(const QString &password, int level);
    // True only when the level holds a hash made by setPasswordForLevel and
    // `password` matches it (in constant time).
    Q_INVOKABLE bool authenticatePasswordForLevel(const QString &password, int level) const;
    // True when the level holds a password that a check can match; a value
    // of any other form counts as none.
    Q_INVOKABLE bool hasPasswordForLevel(int level) const;
    static QString passwordKeyForLevel(int level);

    // The proxy's login password lives in the user's keyring, never in the
    // settings file; without a keyring it lasts until the program quits.
    // Both answer through proxyPasswordLoaded / proxyPasswordStored.
    Q_INVOKABLE void reloadProxyPassword();
    Q_INVOKABLE void setProxyPassword(const QString &password);
    // Store the proxy's address and port when they are usable; otherwise
    // store nothing and answer why, for the row to show.
    Q_INVOKABLE QString storeProxyAddress(const QString &text);
    Q_INVOKABLE QString storeProxyPort(const QString &text);
    // What the address and port rows accept: blanks around an address are
    // dropped; an empty result means the text is refused (see the reason).
    static QString normalizedProxyAddress(const QString &text, QString *reason = nullptr);
    static int proxyPort(const QString &text, QString *reason = nullptr);
    // The password for the proxy: the keyring's entry, or what this process
    // kept when no keyring answered. Answers through `receiver`.
    static void readProxyPassword(QObject *context, std::function<void(const QString &password, bool inKeyring)> receiver);

public slots:
    void applyTheme(const QString &theme, bool applyNow = true);

    void defaultReviewSettingsChanged();
    void defaultCalSidebarSettingsChanged();
    void defaultIconSettingsChanged();
    void defaultNetworkSettingsChanged();
    void defaultDisplaySettingsChanged();
    void defaultTaskListSettingsChanged();
    void defaultInspectorSettingsChanged();
    // A new language takes effect at the next start.
    void updateAppLanguageSelection(int language);

    // Each asks for confirmation first; the question opens from the event
    // loop, after the calling QML handler has returned.
    void defaultVacuumDatabaseRequested();
    void defaultResetAllTablesRequested();
    void defaultResetAllTablesAndCreateTourRequested();

    void printNow(int printLayout, int fontSize, int noteSize, bool noteBlack);

    // Storage panel: the folder of the file in use, another file, a new
    // file, a backup now, the backup folder.
    void revealDatabaseFile();
    void selectDatabaseFile();
    void createDatabaseFile();
    void backupDatabase();
    void revealBackupPath();

signals:
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void iconSettingsChanged();
    void networkSettingsChanged();
    void displaySettingsChanged();
    void taskListSettingsChanged();
    void inspectorSettingsChanged();
    void languageSettingsChanged();

    void databasePreferencesChanged();
    void cleanUpDatabaseRequested();
    void resetAllTablesRequested();
    void runTourRequested();
    void hidePreferencesRequested();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

    // The proxy password as read back (`inKeyring` false when no keyring
    // answered: it is then kept for this session only).
    void proxyPasswordLoaded(const QString &password, bool inKeyring);
    void proxyPasswordStored(bool inKeyring);

    // Declared for the receivers the main window connects; nothing in the
    // preferences emits them yet.
    void notificationSettingsChanged();
    void quickAddSettingsChanged();
    void wifiSettingsChanged();
    void resetSyncWithPartnerRequested(const QString &syncPartnerUID);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void dropFrameSettingsChanged();
    void fullPushSyncWithCloudRequested();
    void syncNowWithCloudRequested();

private slots:
    void _defaultVacuumDatabaseRequested();
    void _defaultResetAllTablesRequested();
    void _defaultResetAllTablesAndCreateTourRequested();

private:
    [[nodiscard]] static bool confirm(const QString &title, const QString &body, const QString &confirmLabel);

    CalendarStore *m_eventStore = nullptr;
};
