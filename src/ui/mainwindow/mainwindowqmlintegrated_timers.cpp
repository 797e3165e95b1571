// The daybreak timer, the launcher badge with the reminders and the widget
// data, the quick-add hot key, the network proxy and the reactions to the
// preferences.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "core/clock.h"
#include "core/reserveduids.h"
#include "data/countledger.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaappbadge.h"
#include "platform/xaloadremindersfromdatabase.h"
#include "platform/xaosxhelper.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QColor>
#include <QKeySequence>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QSqlDatabase>

#include <memory>

namespace {

// Keeps what depends on the current day up to date and applies changed settings. A single-shot
// timer set for the next midnight refreshes the lists, the badge and the reminders, then is set
// again. Badge requests are gathered by a zero-interval timer into one run, which rewrites the
// reminders and widget data and then moves the last count by the tasks written since, or counts
// anew. The settings handlers read QSettings afresh when called and hand the values to the
// desktop, the network layer or the views.
const QString kNextStepsTimers = ReservedUids::kNextSteps;

} // namespace

// Works on a copy of now, so both ends share its time zone, and a day with a clock change yields
// its real length. At 23:59:30 the result is 30000; at exactly 00:00 it is a whole day, not 0, so
// the timer cannot fire again at once.
qint64 MainWindowQMLIntegrated::millisecondsToNextDaybreak(const QDateTime &now)
{
    QDateTime midnight = now;
    midnight.setDate(now.date().addDays(1));
    midnight.setTime(QTime(0, 0));
    return now.msecsTo(midnight);
}

QTimer *MainWindowQMLIntegrated::daybreakTimer() const
{
    return m_daybreakTimer;
}

void MainWindowQMLIntegrated::setNextDaybreakTimer()
{
    noteCall("setNextDaybreakTimer");
    const QDateTime now = Clock::now();
    // The timer is made and connected on the first call only. Later calls restart the same one, so
    // a single firing never runs the update twice.
    if (!m_daybreakTimer) {
        m_daybreakTimer = new QTimer(this);
        m_daybreakTimer->setSingleShot(true);
        // A coarse timer may fire minutes early on a day-long interval.
        m_daybreakTimer->setTimerType(Qt::PreciseTimer);
        connect(m_daybreakTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::dayBreakUpdate);
    }
    // The day being waited for is stored with the timer; dayBreakUpdate compares it with today to
    // recognise an early firing.
    m_daybreakDate = now.date().addDays(1);
    // A day is about 86.4 million milliseconds, which fits an int. The lower bound keeps a
    // negative interval out of start().
    m_daybreakTimer->start(int(qMax<qint64>(0, millisecondsToNextDaybreak(now))));
}

// Serves as the timer's slot but also stands a direct call: a running timer is stopped first, and
// both ways out set it again. If no day was ever stored, the early-firing test is passed over and
// the full update runs.
void MainWindowQMLIntegrated::dayBreakUpdate()
{
    if (m_daybreakTimer && m_daybreakTimer->isActive())
        m_daybreakTimer->stop();
    // A timer that fired before the day changed only waits for the rest.
    if (m_daybreakDate.isValid() && Clock::today() < m_daybreakDate) {
        // Fired 10 ms before midnight, today is still below the stored day, so the timer is set
        // for those 10 ms and nothing is refreshed.
        setNextDaybreakTimer();
        return;
    }
    noteCall("dayBreakUpdate");
    if (m_taskList)
        m_taskList->dayBreakUpdate(true);
    setNextDaybreakTimer();
    updateAppBadge();
    reloadReminders();
    if (globalMyDayViewIsVisible()) {
        if (XAMyDayHandler *handler = mydayHandler())
            handler->updateModelForMyDay();
    }
}

// Asks for a whole count unless the call comes from the task view's title signal, because other
// callers do not say which tasks changed. The signal's index is looked up once and compared with
// the index of the signal being delivered.
void MainWindowQMLIntegrated::updateAppBadge()
{
    // A rename reaches here through the view's title signal; counting the
    // badge again would read the whole file for a change it cannot see.
    static const int titleSignal = AIActionMapWidget::staticMetaObject.indexOfSignal("itemTitleChanged()");
    const bool titleOnly = sender() && sender() == taskView() && senderSignalIndex() == titleSignal;
    if (!titleOnly)
        m_badgeWholeCount = true;
    requestAppBadgeUpdate(titleOnly);
}

// Leaves the whole-count flag as it is, so the next run may get by with looking at the tasks the
// ledger reported. A whole count asked for earlier still stands.
void MainWindowQMLIntegrated::updateAppBadgeAfterCommand()
{
    requestAppBadgeUpdate(false);
}

void MainWindowQMLIntegrated::requestAppBadgeUpdate(bool titleOnly)
{
    // The ledger is watched from the first request on. Its writes are gathered between runs, and a
    // change whose tasks it cannot name forces a whole count.
    if (!m_badgeWritesWatched) {
        m_badgeWritesWatched = true;
        connect(CountLedger::instance(), &CountLedger::taskWritten, this,
                &MainWindowQMLIntegrated::noteBadgeTaskWritten);
        connect(CountLedger::instance(), &CountLedger::countsUnseen, this, [this] { m_badgeWholeCount = true; });
    }
    // A run is title-only when every request gathered for it was. With the timer idle this request
    // alone decides; with it running, one full request clears the flag and a later rename cannot
    // set it again.
    m_badgeTitlesOnly = titleOnly && (m_badgeTitlesOnly || !m_badgeTimer.isActive());
    if (!m_badgeTimer.isActive()) {
        m_badgeTimer.setSingleShot(true);
        // With interval 0 the timer fires when control returns to the event loop, so a burst of
        // requests within one command costs one run.
        m_badgeTimer.setInterval(0);
        // The marker on the timer keeps the connection single; a second one would run the update
        // twice per firing.
        if (!m_badgeTimer.property("kestruneConnected").toBool()) {
            connect(&m_badgeTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::runAppBadgeUpdate);
            m_badgeTimer.setProperty("kestruneConnected", true);
        }
        m_badgeTimer.start();
    }
}

// Repeated writes of a task take one entry. The size is tested before inserting, so the set can
// reach 201 entries, and the next write asks for a whole count instead.
void MainWindowQMLIntegrated::noteBadgeTaskWritten(const QString &connectionName, const QString &taskUID)
{
    Q_UNUSED(connectionName)
    // Past a few hundred single writes one count is cheaper than a look at each.
    if (m_badgeWritten.size() > 200)
        m_badgeWholeCount = true;
    else
        m_badgeWritten.insert(taskUID);
}

// Asks the model about each written task and adds it to or removes it from the counted rows. With
// nothing written it succeeds and the badge stays. When it returns false the rows may be half
// updated, so the caller must count anew.
bool MainWindowQMLIntegrated::moveBadgeByWrittenTasks(ActionModel *model, const QDateTime &from, const QDateTime &till)
{
    for (const QString &uid : qAsConst(m_badgeWritten)) {
        bool repeating = false;
        // The filter arguments must match those of getCountForModel in runAppBadgeUpdate;
        // otherwise a moved count and a whole one would disagree.
        const bool counted = model->countsTaskForModel(uid, QString(), kNextStepsTimers, 0, 0, QString(), from, till,
                                                       7, 1, 0, QString(), QString(), -1, -1, &repeating);
        // A repeat template's dates stand for occurrences the count adds
        // on its own.
        if (repeating)
            return false;
        if (counted)
            m_badgeRows.insert(uid);
        else
            m_badgeRows.remove(uid);
    }
    return true;
}

void MainWindowQMLIntegrated::runAppBadgeUpdate()
{
    noteCall("updateAppBadge");
    // Comes before the early return because a rename changes texts in the reminders and the
    // widget's list, though not the count.
    reloadReminders();
    const bool titlesOnly = m_badgeTitlesOnly;
    m_badgeTitlesOnly = false;
    if (!m_appBadge || titlesOnly)
        return;
    noteCall("countAppBadge");
    const int setting = QSettings().value(QStringLiteral("appIconBadge"), 1).toInt();
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    AIActionMapWidget *view = taskView();
    const QDate today = Clock::today();
    const QDateTime dayStart(today, QTime(0, 0));
    switch (setting) {
    case 0:
        m_appBadge->hideBadge();
        break;
    case 1:
    case 2: {
        // Setting 1 takes today from 00:00 to 23:59. Setting 2 passes a null start and ends at
        // today's 00:00.
        const QDateTime from = setting == 1 ? dayStart : QDateTime();
        const QDateTime till = setting == 1 ? QDateTime(today, QTime(23, 59)) : dayStart;
        // What the count was taken for: a new day, another badge setting or
        // another unlocked level counts again.
        const QString key = model ? QStringLiteral("%1 %2 %3 %4 %5")
                                        .arg(setting)
                                        .arg(today.toJulianDay())
                                        .arg(model->authenticationLevel())
                                        .arg(model->reviewScope())
                                        .arg(model->database().connectionName())
                                  : QString();
        // The call that alters the rows stands last, so it runs only once the flag, the key and
        // the row limit allow moving the count.
        const bool moved = model && !m_badgeWholeCount && key == m_badgeKey && model->rowLimit() <= 0
                           && moveBadgeByWrittenTasks(model, from, till);
        if (!moved) {
            noteCall("countAppBadgeWhole");
            // Drops rows left by an earlier count or by a move that was given up, before the model
            // fills the set again.
            m_badgeRows.clear();
            const int count = model ? model->getCountForModel(QString(), kNextStepsTimers, 0, 0, QString(), from, till,
                                                              7, 1, 0, QString(), QString(), -1, -1, &m_badgeRows)
                                    : 0;
            // The part of the count that has no entry of its own among the rows. A count of 12
            // with 9 rows leaves 3; when one counted task is completed, the badge becomes 8 + 3 =
            // 11 without a new count.
            m_badgeOthers = count - m_badgeRows.size();
            m_badgeKey = key;
        }
        // The count now includes these writes. Settings 0 and 3 do not come through here, so under
        // them the writes keep gathering.
        m_badgeWritten.clear();
        m_badgeWholeCount = false;
        m_appBadge->setBadgeNumber(m_badgeRows.size() + m_badgeOthers);
        break;
    }
    case 3:
        m_appBadge->setBadgeNumber(view ? view->projectCounterForUID(ReservedUids::kInbox).toInt() : 0);
        break;
    default:
        m_appBadge->setBadgeNumber(0);
        break;
    }
    if (view && view->currentModelUID() == kNextStepsTimers)
        view->reloadCalendarBarCounters();
}

void MainWindowQMLIntegrated::reloadReminders()
{
    noteCall("reloadReminders");
    if (m_reminders) {
        // Cleared before registering, so reminders of deleted or moved tasks do not linger beside
        // the new ones.
        m_reminders->clearAllRegisteredNotifications();
        m_reminders->registerNotifications();
        m_reminders->registerDailyBriefing();
    }
    const QSqlDatabase db = AppContext::instance().database();
    if (!db.isOpen())
        return;
    // The widget's list serves this one write and goes with it. Its rows are
    // read only when the writer reads them: a badge update does not wait on
    // the whole overdue list for a writer that needs less of it.
    TaskViewParameters overdue(ReservedUids::kOverdue, TaskViewParameters::ProjectView);
    overdue.aidflag = TaskViewParameters::AllTaskTypes;
    overdue.completedflag = TaskViewParameters::OpenTasks;
    overdue.showTaskStructureFlag = TaskViewParameters::Flat;
    overdue.sortOrder = TaskViewParameters::ByReviewOrDueDateNewestFirst;
    // Fixed here and not taken from the shown list, so a level unlocked in the window does not
    // affect the widget's rows.
    overdue.authenticationLevel = 0;
    overdue.inPlaceSubfoldersFilter = TaskViewParameters::NoSubfolders;
    overdue.reviewScope = TaskViewParameters::ByAnyDate;
    overdue.durationMin = -1;
    overdue.durationMax = -1;
    overdue.showRepeatTemplates = 0;
    overdue.showRecentlyCompleted = true;
    overdue.rowLimit = -1;
    overdue.groupingStyle = TaskViewParameters::Ungrouped;
    // The model is destroyed when this method returns; the writer gets a plain pointer that is
    // valid for the call only.
    const auto widgetModel = std::make_unique<ActionModel>(db, overdue, ActionModel::DeferredLoad{});
    XAOSXHelper::writeWidgetActionsToSharedDefaults(widgetModel.get(), XAOSXSupport::getFirstURLSchemeFromMainBundle());
}

// Joins the chosen modifiers and the key with plus signs. With nothing stored the result is
// Ctrl+Shift+A; an empty letter leaves the modifiers alone.
QString MainWindowQMLIntegrated::globalHotkeyText(const QSettings &settings)
{
    QStringList parts;
    if (settings.value(QStringLiteral("globalHotkeyQuickAddMeta"), 0).toInt() >= 1)
        parts << QStringLiteral("Meta");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddAlt"), 0).toInt() > 0)
        parts << QStringLiteral("Alt");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddCtrl"), 1).toInt() > 0)
        parts << QStringLiteral("Ctrl");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddShift"), 1).toInt() > 0)
        parts << QStringLiteral("Shift");
    const QString letter = settings.value(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("A")).toString();
    // A blank is spelled out, since Space is the key name QKeySequence reads.
    if (letter == QLatin1String(" "))
        parts << QStringLiteral("Space");
    else if (!letter.isEmpty())
        parts << letter;
    return parts.join(QLatin1Char('+'));
}

void MainWindowQMLIntegrated::setGlobalHotkey()
{
    noteCall("setGlobalHotkey");
    // The hot key is registered through the same object as the badge, so without that object there
    // is nothing to set.
    if (!m_appBadge)
        return;
    const QSettings settings;
    if (settings.value(QStringLiteral("globalHotkeyQuickAdd"), 1).toInt() == 0) {
        m_appBadge->setEnabled(false);
        return;
    }
    // A key the desktop refuses leaves the earlier one registered.
    (void)m_appBadge->setShortcut(QKeySequence::fromString(globalHotkeyText(settings), QKeySequence::NativeText));
    m_appBadge->setEnabled(true);
}

// Mode 2 is the manual proxy, 1 the system's and 0 none; another value leaves the present proxy in
// place. The password is used only in mode 2 with authentication switched on.
void MainWindowQMLIntegrated::applyNetworkProxy(const QString &password)
{
    const QSettings settings;
    const int mode = settings.value(QStringLiteral("networkUseSystemProxy"), 1).toInt();
    if (mode == 2) {
        const bool socks = settings.value(QStringLiteral("networkManualProxyConnectionType"), 0).toInt() != 0;
        QNetworkProxy proxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy);
        proxy.setHostName(settings.value(QStringLiteral("networkManualProxyConnectionAddress")).toString());
        // Text that is no number gives port 0.
        proxy.setPort(quint16(settings.value(QStringLiteral("networkManualProxyConnectionPort")).toString().toInt()));
        if (settings.value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0).toInt() > 0) {
            proxy.setUser(settings.value(QStringLiteral("networkManualProxyConnectionUser")).toString());
            proxy.setPassword(password);
        }
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(proxy);
    } else if (mode == 1 || mode == 0) {
        // Clears a manual proxy from before. The system setting must follow, because an
        // application proxy set after it would take precedence.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(mode == 1);
    }
}

void MainWindowQMLIntegrated::reloadNetworkSettings()
{
    noteCall("reloadNetworkSettings");
    // Applied at once without a password, so a change of mode or host does not wait for the
    // keyring.
    applyNetworkProxy(QString());
    const QSettings settings;
    if (settings.value(QStringLiteral("networkUseSystemProxy"), 1).toInt() != 2
        || settings.value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0).toInt() <= 0)
        return;
    // The password lives in the keyring, which answers later: the proxy is
    // set again, with it, once the answer arrives.
    PreferencesHandler::readProxyPassword(this, [this](const QString &password, bool) {
        // The settings are read again here: if the user has left the manual mode meanwhile, the
        // newer mode is applied and the password goes unused.
        applyNetworkProxy(password);
    });
}

void MainWindowQMLIntegrated::displaySettingsChanged()
{
    noteCall("displaySettingsChanged");
    AIActionMapWidget *view = taskView();
    const QSettings settings;
    const int style = settings.value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 2).toInt();
    if (view)
        view->setLibraryUIStyle(style);
    // No translucent windows on this desktop: the root's colour instead.
    if (m_rootObject) {
        // This grey stays for styles other than 1, 2, 4 and 5. With nothing stored the style is 2,
        // which gives the dark blue.
        QColor colour(QStringLiteral("#efefef"));
        if (style == 4 || style == 1)
            colour = QColor(Qt::white);
        else if (style == 5 || style == 2)
            colour = QColor(QStringLiteral("#303d4b"));
        m_rootObject->setProperty("color", colour);
    }
    if (!view)
        return;
    view->setLibraryUISize(settings.value(QStringLiteral("displayLibraryUITabSize5Selection"), 1).toInt(),
                           settings.value(QStringLiteral("displayLibraryUIFontSize5Selection"), 1).toInt());
    view->setBackgroundColor(
        QColor(settings.value(QStringLiteral("displayUIBackgroundColorCode5Selection"), QStringLiteral("#ffffff")).toString()));
    view->setBackgroundFromIntegratedImage(
        settings.value(QStringLiteral("displayUIBackgroundImageIntegrated5Selection")).toString());
}

void MainWindowQMLIntegrated::inspectorSettingsChanged()
{
    noteCall("inspectorSettingsChanged");
    AIActionMapWidget *view = taskView();
    if (!view)
        return;
    view->loadInspectorUIBackgroundStyle();
    view->loadInspectorUIStyle();
    view->loadFilterBarUIBackgroundStyle();
    view->loadFilterBarUIStyle();
    view->loadTopBarUIBackgroundStyle();
    view->loadTopBarUIStyle();
    view->loadActionBarUIBackgroundStyle();
    view->loadActionBarUIStyle();
}

void MainWindowQMLIntegrated::reviewSettingsChanged()
{
    noteCall("reviewSettingsChanged");
    if (m_taskList) {
        m_taskList->setRescheduleDisplayBarType(QSettings().value(QStringLiteral("rescheduleReview"), 0).toInt());
        m_taskList->dayBreakUpdate(true);
        m_taskList->updateSegFilterDateCounter();
    }
    setItemSorting(-1);
    loadTaskListSettings();
    // Only queued here: the count runs after this handler returns, when the settings loaded above
    // are in place.
    updateAppBadge();
    if (globalMyDayViewIsVisible()) {
        if (XAMyDayHandler *handler = mydayHandler())
            handler->updateModelForMyDay();
    }
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    noteCall("calSidebarSettingsChanged");
    initCalendarAccess();
    AIActionMapWidget *view = taskView();
    if (!view)
        return;
    view->reloadBackstageSettingsForCalendar();
    // The list is reloaded only while Next Steps is shown; other lists keep their rows.
    if (view->currentProjectUID() == kNextStepsTimers)
        view->reload(true);
}

void MainWindowQMLIntegrated::taskListSettingsChanged()
{
    noteCall("taskListSettingsChanged");
    AIActionMapWidget *view = taskView();
    if (!m_taskList)
        return;
    // Without a view the styles are loaded for an empty uid. Both are loaded before the reload, so
    // the list is rebuilt with them.
    const QString uid = view ? view->currentModelUID() : QString();
    m_taskList->loadDefaultViewStyle(uid);
    m_taskList->loadDefaultGroupingStyle(uid);
    m_taskList->reloadWithFilterApplied(false, false);
}

// The sync state shows in the task view, which hears the same signals.
void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged()
{
}

void MainWindowQMLIntegrated::privatecloudSyncStarted()
{
}

void MainWindowQMLIntegrated::privatecloudSyncCompleted(int errorCode)
{
    Q_UNUSED(errorCode)
}

void MainWindowQMLIntegrated::privatecloudSyncCompleted()
{
}
