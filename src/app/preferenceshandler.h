#pragma once

#include <QColor>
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
