/*
 * Carries preference requests from QML to the rest of the program. Numbers and strings go straight
 * to QSettings, and writing them emits no signal here, so listeners learn of a change through the
 * matching "default...Changed" slot. Requests to clean up or reset the database pass through a
 * timer, a private slot and confirm before a signal leaves; the work itself is up to that signal's
 * receivers. The database file commands call XADBHelper directly and show a dialog when a folder
 * is missing or a backup fails.
 */
#include "app/preferenceshandler.h"

#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "core/urlopener.h"
#include "core/xadebug.h"
#include "data/xadbhelper.h"
#include "platform/calendarobject.h"
#include "platform/xaosxhelper.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QTimer>

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

int PreferencesHandler::getIntFromSettings(const QString &key, int defaultValue) const
{
    // Read without a default so that a missing key can be told from a stored 0.
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return defaultValue;
    // A value that is not a number (a hand-edited or damaged store) reads as
    // the default, so a broken preference falls back to its usual behaviour.
    bool ok = false;
    // A stored "12" gives 12, while "abc" gives defaultValue.
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString PreferencesHandler::getStringFromSettings(const QString &key, const QString &defaultValue) const
{
    // The default stands in only for a missing key; a stored empty string comes back empty.
    return QSettings().value(key, defaultValue).toString();
}

void PreferencesHandler::setIntForSettings(const QString &key, int value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    // Fonts by role keep their settings until this process writes one.
    XAHelper::fontSettingsChanged();
}

void PreferencesHandler::setStringForSettings(const QString &key, const QString &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    // Fonts by role keep their settings until this process writes one.
    XAHelper::fontSettingsChanged();
}

QString PreferencesHandler::colorNameFromColor(const QColor &color) const
{
    // Gives "#rrggbb" and drops the alpha value: a half transparent pure red becomes "#ff0000".
    return color.name(QColor::HexRgb);
}

void PreferencesHandler::setEventStore(CalendarStore *eventStore)
{
    m_eventStore = eventStore;
}

QList<QObject *> PreferencesHandler::calendarList(QObject *target) const
{
    const QStringList enabled = XAHelper::readEnabledCalendarIdentifiers();
    QList<QObject *> result;
    for (CalendarObject *calendar : XAOSXHelper::calendarList(m_eventStore)) {
        // The flag is a snapshot taken during this call. A later setDisplayCalendar changes the
        // stored identifiers, not these objects, so a fresh flag needs a new list.
        calendar->setDisplayCalendar(enabled.contains(calendar->calendarIdentifier())
                                         ? QStringLiteral("YES")
                                         : QStringLiteral("NO"));
        // The list goes to QML, which frees the objects once unused.
        QQmlEngine::setObjectOwnership(calendar, QQmlEngine::JavaScriptOwnership);
        result.append(calendar);
    }
    // Set after the loop, so the target receives the final count, which is 0 when there are no
    // calendars.
    if (target)
        target->setProperty("calFilterModelItems", result.size());
    return result;
}

// Changes the stored list only where it differs from the request: enabling twice keeps one entry,
// and disabling removes every duplicate of the identifier. The list is written back in either
// case.
void PreferencesHandler::setDisplayCalendar(const QString &calendarIdentifier, bool enabled)
{
    QStringList list = XAHelper::readEnabledCalendarIdentifiers();
    if (list.contains(calendarIdentifier) && !enabled)
        list.removeAll(calendarIdentifier);
    else if (!list.contains(calendarIdentifier) && enabled)
        list.append(calendarIdentifier);
    XAHelper::writeEnabledCalendarIdentifiers(list);
}

// Each of these slots only passes the news on. The signals carry no values, so a receiver has to
// read the settings itself, and the caller has to store them before calling.
void PreferencesHandler::defaultReviewSettingsChanged() { emit reviewSettingsChanged(); }
void PreferencesHandler::defaultCalSidebarSettingsChanged() { emit calSidebarSettingsChanged(); }
void PreferencesHandler::defaultIconSettingsChanged() { emit iconSettingsChanged(); }
void PreferencesHandler::defaultNetworkSettingsChanged() { emit networkSettingsChanged(); }
void PreferencesHandler::defaultDisplaySettingsChanged() { emit displaySettingsChanged(); }
void PreferencesHandler::defaultTaskListSettingsChanged() { emit taskListSettingsChanged(); }
void PreferencesHandler::defaultInspectorSettingsChanged() { emit inspectorSettingsChanged(); }

// The chosen language is neither stored nor sent along here; saving it is left to the caller.
void PreferencesHandler::updateAppLanguageSelection(int language)
{
    Q_UNUSED(language)
    emit languageSettingsChanged();
}

// The timer is bound to this object, so a request still waiting when the handler is destroyed is
// dropped. The two reset requests below work the same way.
void PreferencesHandler::defaultVacuumDatabaseRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultVacuumDatabaseRequested);
}

void PreferencesHandler::defaultResetAllTablesRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultResetAllTablesRequested);
}

void PreferencesHandler::defaultResetAllTablesAndCreateTourRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultResetAllTablesAndCreateTourRequested);
}

void PreferencesHandler::_defaultVacuumDatabaseRequested()
{
    if (!confirm(tr("Clean Up Database"),
                 tr("Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started."),
                 tr("Clean Up")))
        return;
    // Reached only after consent; a refusal ends in silence, with no signal to tell the caller.
    emit cleanUpDatabaseRequested();
}

void PreferencesHandler::_defaultResetAllTablesRequested()
{
    if (!confirm(tr("Reset Database"),
                 tr("Delete everything from your database and reset to start. This action cannot be undone."),
                 tr("Reset")))
        return;
    emit resetAllTablesRequested();
    emit hidePreferencesRequested();
}

void PreferencesHandler::_defaultResetAllTablesAndCreateTourRequested()
{
    if (!confirm(tr("Reset Database and create Tour"),
                 tr("Delete everything from your database and reset to start. This action cannot be undone."),
                 tr("Reset")))
        return;
    // Directly connected receivers finish one signal before the next is emitted, so the order
    // matters: the preferences are hidden, then the tables are reset, and only then is the tour
    // requested. Asking for the tour first would let the reset wipe what it creates.
    emit hidePreferencesRequested();
    emit resetAllTablesRequested();
    emit runTourRequested();
}

// The title serves as both the first and the second dialog text. Only the answer 1 counts as
// consent; every other number is a refusal, so an unexpected result destroys nothing.
bool PreferencesHandler::confirm(const QString &title, const QString &body, const QString &confirmLabel)
{
    const int answer = XAQMLHelper().execDialogForApplication(title, title, body, QString(), QString(), tr("Cancel"), confirmLabel);
    XADebug() << "PreferencesHandler::confirm" << title << answer;
    return answer == 1;
}

void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

QString PreferencesHandler::pathForActiveDatabaseFile() const
{
    return XADBHelper::pathForActiveDatabaseFile(false);
}

void PreferencesHandler::revealDatabaseFile()
{
    // The folder is tested, not the file: for "/data/tasks.db" that is "/data", which opens even
    // when the file itself is gone.
    const QString folder = QFileInfo(XADBHelper::pathForActiveDatabaseFile(false)).absolutePath();
    if (QFileInfo(folder).isDir()) {
        (void)UrlOpener::instance()->openFolder(folder);
        return;
    }
    XAQMLHelper().quickInfoDialog(tr("Database Folder does not exist"),
                                  tr("The currently selected Database folder does not exist. It seems the database file or "
                                     "location has been modified outside Kestrune. Please create a new database or select "
                                     "an existing database."),
                                  tr("Close"));
}

void PreferencesHandler::selectDatabaseFile()
{
    // An empty path means that no file was taken into use, so listeners are told only when there
    // is one to switch to. createDatabaseFile follows the same rule.
    if (!XADBHelper::selectDatabaseFile(nullptr).isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::createDatabaseFile()
{
    if (!XADBHelper::createDatabaseFile(nullptr).isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::backupDatabase()
{
    QString reason;
    // Success shows nothing here; on failure the text that backupDatabase left in reason becomes
    // the body of the dialog.
    if (!XADBHelper::backupDatabase(&reason))
        XAQMLHelper().quickInfoDialog(tr("Backup failed"), reason, tr("Close"));
}

void PreferencesHandler::revealBackupPath()
{
    // The default folder applies only while "prefBackupPath" is missing. A stored path that no
    // longer exists leads to the dialog, not to the default.
    const QString folder = QSettings()
                               .value(QStringLiteral("prefBackupPath"), XADBHelper::defaultPathForDatabaseBackup(false))
                               .toString();
    if (QFileInfo(folder).isDir()) {
        (void)UrlOpener::instance()->openFolder(folder);
        return;
    }
    XAQMLHelper().quickInfoDialog(tr("Backup Folder does not exist"),
                                  tr("The currently selected Backup folder does not exist. It will be automatically created "
                                     "when you create a backup."),
                                  tr("Close"));
}
