#include "app/preferenceshandler.h"

#include "app/xaqmlhelper.h"
#include "app/xadebug.h"
#include "app/xahelper.h"
#include "platform/calendarobject.h"
#include "platform/xaosxhelper.h"

#include <QQmlEngine>
#include <QSettings>
#include <QTimer>

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

int PreferencesHandler::getIntFromSettings(const QString &key, int defaultValue) const
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return defaultValue;
    // A value that is not a number (a hand-edited or damaged store) reads as
    // the default, so a broken preference falls back to its usual behaviour.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString PreferencesHandler::getStringFromSettings(const QString &key, const QString &defaultValue) const
{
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
        calendar->setDisplayCalendar(enabled.contains(calendar->calendarIdentifier())
                                         ? QStringLiteral("YES")
                                         : QStringLiteral("NO"));
        // The list goes to QML, which frees the objects once unused.
        QQmlEngine::setObjectOwnership(calendar, QQmlEngine::JavaScriptOwnership);
        result.append(calendar);
    }
    if (target)
        target->setProperty("calFilterModelItems", result.size());
    return result;
}

void PreferencesHandler::setDisplayCalendar(const QString &calendarIdentifier, bool enabled)
{
    QStringList list = XAHelper::readEnabledCalendarIdentifiers();
    if (list.contains(calendarIdentifier) && !enabled)
        list.removeAll(calendarIdentifier);
    else if (!list.contains(calendarIdentifier) && enabled)
        list.append(calendarIdentifier);
    XAHelper::writeEnabledCalendarIdentifiers(list);
}

void PreferencesHandler::defaultReviewSettingsChanged() { emit reviewSettingsChanged(); }
void PreferencesHandler::defaultCalSidebarSettingsChanged() { emit calSidebarSettingsChanged(); }
void PreferencesHandler::defaultIconSettingsChanged() { emit iconSettingsChanged(); }
void PreferencesHandler::defaultNetworkSettingsChanged() { emit networkSettingsChanged(); }
void PreferencesHandler::defaultDisplaySettingsChanged() { emit displaySettingsChanged(); }
void PreferencesHandler::defaultTaskListSettingsChanged() { emit taskListSettingsChanged(); }
void PreferencesHandler::defaultInspectorSettingsChanged() { emit inspectorSettingsChanged(); }

void PreferencesHandler::updateAppLanguageSelection(int language)
{
    Q_UNUSED(language)
    emit languageSettingsChanged();
}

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
    emit hidePreferencesRequested();
    emit resetAllTablesRequested();
    emit runTourRequested();
}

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
