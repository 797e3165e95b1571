/*
 * Drives the main window controller in a harness with an open library and checks how it reacts to
 * a new day, changed settings and changed tasks. init stores two tasks before the controller
 * starts, and the expected badge numbers rest on them. Many tests change the settings or the fixed
 * clock, empty the controller's list of recorded calls, trigger one reaction and read that list
 * together with the resulting state. Part of the work runs later in the event loop, so results are
 * awaited with the QTRY macros, and earlier work is let through before the list is emptied.
 * cleanup takes back what is process-wide: the secret store, the application proxy and the system
 * proxy switch.
 */
#include "mainwindowharness.h"

#include "core/clock.h"
#include "app/xahelper.h"
#include "platform/xaappbadge.h"
#include "platform/xaloadremindersfromdatabase.h"
#include "platform/xaosxhelper.h"
#include "model/tasks/actionmodel.h"
#include "support/fakesecretstore.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QColor>
#include <QQuickItem>
#include <QRegularExpression>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>

namespace {
// Used as a project identifier: tests pass it to goToProject and ask the view for its counter.
const QString kInboxTimers = QStringLiteral("GLOBAL INBOX");
// The project of the tasks the tests store, so opening it shows them in the list.
const QString kPlanTimers = QStringLiteral("P PLAN");
} // namespace

// What runs by the clock and by the preferences: the daybreak timer, the
// launcher badge, the hot key, the network proxy and the settings reactions.
// Stands for the ribbon's backstage: counts its calendar reloads.
class CalendarBackstage : public QQuickItem
{
    Q_OBJECT
public:
    int reloads = 0;
    // Has the shape of a QML function seen from C++, a QVariant result and a call by name, so this
    // item can stand in for one written in QML.
    Q_INVOKABLE QVariant reloadSettingsForCalendar()
    {
        ++reloads;
        return {};
    }
};

// Each test function and each data row gets its own harness and controller from init, so a row
// does not see tasks or recorded calls of the row before.
class TimersTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void daybreakInterval_data();
    void daybreakInterval();
    void daybreakLeavesOneTimer();
    void earlyDaybreakRefreshesNothing();
    void badgeCounts_data();
    void badgeCounts();
    void badgeBurstRunsOnce();
    void renameLeavesTheBadgeCount_data();
    void renameLeavesTheBadgeCount();
    void badgeMovesByWhatCommandsChanged_data();
    void badgeMovesByWhatCommandsChanged();
    void hotkeyText_data();
    void hotkeyText();
    void hotkeyOffKeepsTheKey();
    void hotkeyRefusedKeepsTheKey();
    void proxyModes_data();
    void proxyModes();
    void proxyPasswordComesFromTheKeyring();
    void manualProxyCarriesRequests();
    void displayColour_data();
    void displayColour();
    void inspectorAndDisplayCallsInOrder();
    void calendarReactionRebuildsOnlyNextSteps_data();
    void calendarReactionRebuildsOnlyNextSteps();
    void reviewReaction();

private:
    // The handle of the harness's open library: what a test inserts or reads here is in the same
    // database the controller works on.
    QSqlDatabase db() const { return m_harness->library().database().db(); }

    std::unique_ptr<MainWindowHarness> m_harness;
    // Taken from the harness in init and valid only as long as the harness exists.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void TimersTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    // openLibrary and start both report success with an empty result.
    QVERIFY(m_harness->openLibrary().isEmpty());
    // The day comes from Clock, which tests can fix, so the stored dates and the controller's idea
    // of today agree.
    const QDate today = Clock::today();
    // T1 is the one task for today and T2, three days back, the one overdue. badgeCounts expects 1
    // for each of the two settings, so a late task does not count as one of today's.
    QVERIFY(TaskBuilder(db(), QStringLiteral("T1"))
                .name(QStringLiteral("Today"))
                .project(kPlanTimers)
                .review(RowBuilder::sqlDate(XAHelper::localDateTime(today, QTime(9, 0))))
                .insert());
    QVERIFY(TaskBuilder(db(), QStringLiteral("T2"))
                .name(QStringLiteral("Late"))
                .project(kPlanTimers)
                .review(RowBuilder::sqlDate(XAHelper::localDateTime(today.addDays(-3), QTime(9, 0))))
                .insert());
    // Starts after the inserts, so the first loading already finds both tasks.
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void TimersTest::cleanup()
{
    // A fake store is a local of its test and already destroyed here. The pointer to it is cleared
    // before the harness is taken down.
    SecretStore::setInstance(nullptr);
    // Both proxy settings belong to the whole process and would reach the next test.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    m_harness.reset();
}

void TimersTest::daybreakInterval_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("interval");
    const QTimeZone utc = QTimeZone::utc();
    const QTimeZone berlin("Europe/Berlin");
    // 24:00:00.000 minus 23:59:59.500 leaves 500 ms.
    QTest::newRow("half a second before") << QDateTime(QDate(2024, 3, 13), QTime(23, 59, 59, 500), utc) << qint64(500);
    // Exactly at midnight the next daybreak is a full day away, not zero, so a timer that fires on
    // time does not fire again at once.
    QTest::newRow("at midnight") << QDateTime(QDate(2024, 3, 13), QTime(0, 0), utc) << qint64(86400000);
    // Clocks in Berlin skip an hour on this day, so midnight comes after 23 hours, 82800000 ms.
    // Adding a fixed 24 hours would fire at one o'clock.
    QTest::newRow("spring change day") << QDateTime(QDate(2024, 3, 31), QTime(0, 0), berlin) << qint64(23 * 3600000);
    // The hour is repeated on this day: 25 hours, 90000000 ms. A fixed 24 hours would fire at
    // 23:00, still on the old day.
    QTest::newRow("autumn change day") << QDateTime(QDate(2024, 10, 27), QTime(0, 0), berlin) << qint64(25 * 3600000);
}

// The moment is passed in as an argument, so the rows need neither a fixed clock nor a running
// timer.
void TimersTest::daybreakInterval()
{
    QFETCH(QDateTime, now);
    QFETCH(qint64, interval);
    QCOMPARE(MainWindowQMLIntegrated::millisecondsToNextDaybreak(now), interval);
}

// A day change refreshes the window and starts the same timer object again instead of adding a
// second one, which would make the refreshes pile up from day to day.
void TimersTest::daybreakLeavesOneTimer()
{
    QTimer *timer = m_controller->daybreakTimer();
    QVERIFY(timer);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    // The new day is 200 ms old, as when the timer fires slightly late. The next interval is
    // measured from this moment, not from the midnight just passed: 86400000 - 200 = 86399800.
    Clock::setFixed(XAHelper::localDateTime(Clock::today().addDays(1), QTime(0, 0, 0, 200)));
    m_controller->clearRecordedCalls();

    // Called directly, in place of a timer that would run for hours.
    m_controller->dayBreakUpdate();

    QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("dayBreakUpdate")));
    QCOMPARE(m_controller->daybreakTimer(), timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 86400000 - 200);
    // Looks through the controller's children for active precise timers of more than an hour.
    // Short-lived timers for other work fall outside this filter and do not disturb the count.
    int running = 0;
    for (QTimer *t : m_controller->findChildren<QTimer *>())
        if (t->isActive() && t->timerType() == Qt::PreciseTimer && t->interval() > 3600000)
            ++running;
    QCOMPARE(running, 1);
}

// A timer may fire before the day has really changed. The controller must then refresh nothing and
// only wait for the rest.
void TimersTest::earlyDaybreakRefreshesNothing()
{
    Clock::setFixed(XAHelper::localDateTime(Clock::today(), QTime(23, 59, 59)));
    // Arms the timer for the coming midnight while the clock already reads 23:59:59. The clock is
    // not moved afterwards, so the call below still falls on the old day.
    m_controller->setNextDaybreakTimer();
    m_controller->clearRecordedCalls();

    // The timer fires a second early.
    m_controller->dayBreakUpdate();

    QVERIFY(!m_controller->recordedCalls().contains(QStringLiteral("dayBreakUpdate")));
    QVERIFY(!m_controller->recordedCalls().contains(QStringLiteral("reloadReminders")));
    QVERIFY(m_controller->daybreakTimer()->isActive());
    // The second left until midnight. Without arming again, the real day change would pass
    // unnoticed.
    QCOMPARE(m_controller->daybreakTimer()->interval(), 1000);
}

void TimersTest::badgeCounts_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("number");
    // The number is not compared when the badge is hidden; -1 only fills the column.
    QTest::newRow("none") << QVariant(0) << false << -1;
    QTest::newRow("today") << QVariant(1) << true << 1;
    // An invalid value means the key is not written at all, so this row shows what holds without a
    // setting.
    QTest::newRow("default is today") << QVariant() << true << 1;
    QTest::newRow("overdue") << QVariant(2) << true << 1;
    // A marker, not a count: the test replaces -3 by the counter the view itself gives for the
    // inbox.
    QTest::newRow("inbox") << QVariant(3) << true << -3;
    // An unknown setting still shows the badge, but with 0.
    QTest::newRow("unknown") << QVariant(7) << true << 0;
}

void TimersTest::badgeCounts()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, shown);
    QFETCH(int, number);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("appIconBadge"), setting);
    XAAppBadge *badge = m_controller->appBadge();
    // No row expects 99, so a number left untouched cannot pass for a counted one.
    badge->setBadgeNumber(99);
    // The counter is static and keeps growing over the tests, so only the rise against this value
    // says anything.
    const int writes = XAOSXHelper::widgetWriteCount();

    m_controller->updateAppBadge();

    // The update finishes in the event loop. The widget write shows that it has run, and the badge
    // is read only after that.
    QTRY_VERIFY(XAOSXHelper::widgetWriteCount() > writes);
    QCOMPARE(badge->badgeShown(), shown);
    if (number == -3)
        number = m_controller->taskView()->projectCounterForUID(kInboxTimers).toInt();
    if (shown)
        QCOMPARE(badge->badgeNumber(), number);
    QCOMPARE(XAOSXHelper::widgetScheme(), QStringLiteral("kestrune"));
    // Only the last three calls are compared, as scheduling from before this update may stand
    // ahead of them. The order matters: clearing after registering would take away the new
    // reminders.
    const QStringList reminders = m_controller->reminderScheduler()->calls().mid(
        m_controller->reminderScheduler()->calls().size() - 3);
    QCOMPARE(reminders, (QStringList{QStringLiteral("clearAllRegisteredNotifications"),
                                     QStringLiteral("registerNotifications"),
                                     QStringLiteral("registerDailyBriefing")}));
}

// Many change signals in one turn of the event loop must end in a single badge update, so that
// editing a lot of tasks does not count them again and again.
void TimersTest::badgeBurstRunsOnce()
{
    m_controller->goToReviewNextSteps();
    QTRY_COMPARE(m_controller->taskView()->currentModelUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    // Lets work still queued from the switch to Next Steps run before the recorded calls are
    // emptied; otherwise it could be counted with the burst.
    QTest::qWait(0);
    m_controller->clearRecordedCalls();
    // Marks on the day bar's counters show whether they are counted again.
    CalendarBarList *bar = m_controller->taskView()->calendarBarList();
    QVERIFY(bar);
    // Collects the buckets that span a valid range of dates and marks each with -1, a value no
    // count can give. Buckets without a start or end are left alone and not checked later.
    QList<CalendarBarObject *> counted;
    for (int i = 0; i < bar->count(); ++i) {
        CalendarBarObject *bucket = bar->at(i);
        if (bucket && bucket->start().isValid() && bucket->end().isValid()) {
            bucket->setCounter(-1);
            counted << bucket;
        }
    }
    // With no marked bucket the loop at the end would pass without checking anything.
    QVERIFY(!counted.isEmpty());

    // 100 title signals and one date signal, 101 requests in all, are sent without returning to
    // the event loop in between.
    for (int i = 0; i < 100; ++i)
        emit m_controller->taskView()->itemTitleChanged();
    emit m_controller->taskView()->itemDateChanged();

    QTRY_COMPARE(m_controller->recordedCalls().count(QStringLiteral("updateAppBadge")), 1);
    // One more turn, so that a second update still waiting in the queue would show up in the
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("updateAppBadge")), 1);
    // Next Steps is shown: its bar counters are counted again.
    for (const CalendarBarObject *bucket : qAsConst(counted))
        QVERIFY(bucket->counter() >= 0);
}

void TimersTest::renameLeavesTheBadgeCount_data()
{
    // What the view announces in one turn: "T" a renamed task, "D" a changed
    // date, "C" a count the badge's own request asks for.
    QTest::addColumn<QString>("requests");
    QTest::addColumn<bool>("counted");
    // Titles do not enter the number, so the update runs but skips the counting.
    QTest::newRow("renames only") << "TTT" << false;
    // Both orders are tried. The wish to count must survive when a rename is announced after it as
    // well as before it.
    QTest::newRow("rename, then a date") << "TD" << true;
    QTest::newRow("a date, then a rename") << "DT" << true;
    QTest::newRow("a direct request, then a rename") << "CT" << true;
}

void TimersTest::renameLeavesTheBadgeCount()
{
    QFETCH(QString, requests);
    QFETCH(bool, counted);
    QSettings().setValue(QStringLiteral("appIconBadge"), 1);
    XAAppBadge *badge = m_controller->appBadge();
    QVERIFY(badge);
    // Stays at 99 when nothing is counted and is overwritten when something is, since the file
    // holds one task for today.
    badge->setBadgeNumber(99);
    QTest::qWait(0);
    m_controller->clearRecordedCalls();
    const int scheduled = m_controller->reminderScheduler()->calls().size();
    // The signals are sent within one turn, so each row ends in a single updateAppBadge whatever
    // its length.
    for (const QChar request : requests) {
        if (request == QLatin1Char('T'))
            emit m_controller->taskView()->itemTitleChanged();
        else if (request == QLatin1Char('D'))
            emit m_controller->taskView()->itemDateChanged();
        else
            m_controller->updateAppBadge();
    }
    QTRY_COMPARE(m_controller->recordedCalls().count(QStringLiteral("updateAppBadge")), 1);
    // The reminders show titles: they follow a rename too.
    QVERIFY(m_controller->reminderScheduler()->calls().size() > scheduled);
    // updateAppBadge is recorded for each run, countAppBadge only when the number is worked out.
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("countAppBadge")), counted ? 1 : 0);
    QCOMPARE(badge->badgeNumber() != 99, counted);
    // The next request that is no rename counts again.
    m_controller->updateAppBadge();
    // Skipping holds for that one run only. A counted row goes from 1 to 2, the row of renames
    // from 0 to 1.
    QTRY_COMPARE(m_controller->recordedCalls().count(QStringLiteral("countAppBadge")), counted ? 2 : 1);
}

void TimersTest::badgeMovesByWhatCommandsChanged_data()
{
    // Steps as the user takes them on the list of P PLAN: "toggle T" the
    // check box, "trash T", "undo", "redo", "date T today|tomorrow" the
    // review date in the list. T1 is due today, T3 tomorrow.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("badge");
    // Whether the badge moved by the written task alone, without a count
    // of the whole file.
    QTest::addColumn<bool>("byWrites");
    // T1 is the only task of today, so completing it gives 1 - 1 = 0.
    QTest::newRow("complete") << QStringList{"toggle T1"} << 0 << true;
    // Completed and reopened: 1 - 1 + 1 = 1. The false in the last column makes no claim about how
    // the number was found.
    QTest::newRow("complete, reopen") << QStringList{"toggle T1", "toggle T1"} << 1 << false;
    QTest::newRow("complete, undo") << QStringList{"toggle T1", "undo"} << 1 << false;
    QTest::newRow("complete, undo, redo") << QStringList{"toggle T1", "undo", "redo"} << 0 << false;
    QTest::newRow("trash") << QStringList{"trash T1"} << 0 << false;
    QTest::newRow("trash, restore by undo") << QStringList{"trash T1", "undo"} << 1 << false;
    // T3 is due tomorrow and not part of the number, so trashing it leaves 1.
    QTest::newRow("trash a task of another day") << QStringList{"trash T3"} << 1 << false;
    // T3 joins T1: 1 + 1 = 2.
    QTest::newRow("date to today") << QStringList{"date T3 today"} << 2 << false;
    QTest::newRow("date away from today") << QStringList{"date T1 tomorrow"} << 0 << false;
    // T3 comes in by its date and leaves by its completion: 1 + 1 - 1 = 1. The second step has to
    // see the date written by the first.
    QTest::newRow("date to today, complete it") << QStringList{"date T3 today", "toggle T3"} << 1 << false;
}

// The badge of today's tasks after each command equals a count of the
// whole file taken afresh, and a completion or reopening moves it by the
// task it wrote instead of counting every task again.
void TimersTest::badgeMovesByWhatCommandsChanged()
{
    QFETCH(QStringList, steps);
    QFETCH(int, badge);
    QFETCH(bool, byWrites);
    const QDate today = Clock::today();
    // Stored directly in the database while the controller is already running, so the list is
    // loaded below to take it in.
    QVERIFY(TaskBuilder(db(), QStringLiteral("T3"))
                .name(QStringLiteral("Tomorrow"))
                .project(kPlanTimers)
                .review(RowBuilder::sqlDate(XAHelper::localDateTime(today.addDays(1), QTime(9, 0))))
                .insert());
    QSettings().setValue(QStringLiteral("appIconBadge"), 1);
    AIActionDockWidget *list = m_controller->taskListController();
    // Without this the list's model would have no row for T3, and indexForUID would find nothing
    // to act on.
    list->reloadItemsBySelection(kPlanTimers, true, 0, 0, 0, QString(), 0);
    XAAppBadge *appBadge = m_controller->appBadge();
    QVERIFY(appBadge);
    // A first count of the whole file, as start-up takes it.
    appBadge->setBadgeNumber(99);
    m_controller->updateAppBadge();
    // T1 alone counts: T2 is overdue and T3 is due tomorrow. This also confirms the starting
    // number that the rows calculate from.
    QTRY_COMPARE(appBadge->badgeNumber(), 1);
    // Queued work from the loading and the first count must run before the recorded calls are
    // emptied.
    QTest::qWait(0);
    m_controller->clearRecordedCalls();

    AIActionMapWidget *view = m_controller->taskView();
    // Reads one column of a task straight from the database. The column name is joined into the
    // text because a placeholder can stand only for a value; the uid is bound. "(none)" tells a
    // missing row or a failed query from an empty column, which gives an empty string.
    const auto stored = [this](const QString &uid, const QString &column) {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(none)");
    };
    for (const QString &step : qAsConst(steps)) {
        // "date T3 today" splits into the command, the uid and the day. "undo" has only one word,
        // for which value(1) gives an empty string instead of failing.
        const QStringList words = step.split(QLatin1Char(' '));
        const QString uid = words.value(1);
        // Taken before the step, so that the wait at the end of the loop can tell this step's
        // count from those of earlier steps.
        const int counts = m_controller->recordedCalls().count(QStringLiteral("countAppBadge"));
        if (step == QLatin1String("undo")) {
            m_controller->undo();
        } else if (step == QLatin1String("redo")) {
            m_controller->redo();
        } else if (words.first() == QLatin1String("toggle")) {
            // The same step completes and reopens, so the test waits for any change of the column
            // instead of a certain value.
            const QString before = stored(uid, QStringLiteral("completed_dt"));
            view->toggleCompletedForIndex(list->model()->indexForUID(uid, QString()));
            QTRY_VERIFY(stored(uid, QStringLiteral("completed_dt")) != before);
        } else if (words.first() == QLatin1String("trash")) {
            view->deleteItem(uid);
            QTRY_COMPARE(stored(uid, QStringLiteral("deleted_flag")), QStringLiteral("1"));
        } else if (words.first() == QLatin1String("date")) {
            const QDate day = words.value(2) == QLatin1String("today") ? today : today.addDays(1);
            const QModelIndex row = list->model()->indexForUID(uid, QString());
            QVERIFY(row.isValid());
            // Ten o'clock differs from the nine o'clock the tasks are stored with, so the written
            // value is a new one.
            view->dataChangedByIndex(row, QString(), QStringLiteral("review_dt"),
                                     RowBuilder::sqlDate(XAHelper::localDateTime(day, QTime(10, 0))));
        } else {
            // A mistyped step in the rows fails here instead of passing as a step without effect.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Undo and redo have no wait of their own, so this one covers them too. It also keeps two
        // steps from merging into one badge update, which would hide what a single step did.
        QTRY_VERIFY(m_controller->recordedCalls().count(QStringLiteral("countAppBadge")) > counts);
        QTest::qWait(0);
    }
    QCOMPARE(appBadge->badgeNumber(), badge);
    // Checked only for rows that claim it. The list is searched for entries equal to the full
    // name, so countAppBadge does not match countAppBadgeWhole.
    if (byWrites)
        QVERIFY2(!m_controller->recordedCalls().contains(QStringLiteral("countAppBadgeWhole")),
                 qPrintable(m_controller->recordedCalls().join(QLatin1Char(' '))));

    // The same number counted afresh over the whole file.
    m_controller->clearRecordedCalls();
    // Wipes out the number reached step by step. The direct request must count the whole file and
    // come to the same value, which catches a step that moved the badge wrongly.
    appBadge->setBadgeNumber(99);
    m_controller->updateAppBadge();
    QTRY_COMPARE(m_controller->recordedCalls().count(QStringLiteral("countAppBadgeWhole")), 1);
    QCOMPARE(appBadge->badgeNumber(), badge);
}

void TimersTest::hotkeyText_data()
{
    QTest::addColumn<QVariantList>("modifiers"); // Meta, Alt, Ctrl, Shift; invalid: default
    QTest::addColumn<QVariant>("letter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("registered"); // a key the desktop refuses keeps the earlier one
    // An invalid value leaves its key unwritten, so the default applies.
    const QVariant none;
    QTest::newRow("defaults") << QVariantList{none, none, none, none} << none << "Ctrl+Shift+A"
                              << "Ctrl+Shift+A";
    // Written zeros are not the same as missing keys: they switch off the default Ctrl and Shift
    // and leave the bare letter.
    QTest::newRow("no modifiers") << QVariantList{0, 0, 0, 0} << QVariant("B") << "B"
                                  << "B";
    // An empty letter leaves the modifier alone. That is no key the desktop takes, so the one
    // registered at start stays.
    QTest::newRow("meta only, no letter") << QVariantList{1, 0, 0, 0} << QVariant("") << "Meta"
                                          << "Ctrl+Shift+A";
    // A blank is spelled out as Space; as a bare character it would be lost at the end of the
    // text.
    QTest::newRow("blank letter") << QVariantList{0, 0, 1, 1} << QVariant(" ") << "Ctrl+Shift+Space"
                                  << "Ctrl+Shift+Space";
    // A 2 for Meta switches it on just like a 1. The row also fixes the order of the parts in the
    // text.
    QTest::newRow("all") << QVariantList{2, 1, 1, 1} << QVariant("K") << "Meta+Alt+Ctrl+Shift+K"
                         << "Meta+Alt+Ctrl+Shift+K";
}

void TimersTest::hotkeyText()
{
    QFETCH(QVariantList, modifiers);
    QFETCH(QVariant, letter);
    QFETCH(QString, text);
    QFETCH(QString, registered);
    QSettings settings;
    // In the order of the modifiers column: entry i of a row is written under key i.
    const char *keys[] = {"globalHotkeyQuickAddMeta", "globalHotkeyQuickAddAlt", "globalHotkeyQuickAddCtrl",
                          "globalHotkeyQuickAddShift"};
    for (int i = 0; i < 4; ++i)
        if (modifiers.at(i).isValid())
            settings.setValue(QLatin1String(keys[i]), modifiers.at(i));
    if (letter.isValid())
        settings.setValue(QStringLiteral("globalHotkeyQuickAddLetter"), letter);
    QCOMPARE(MainWindowQMLIntegrated::globalHotkeyText(settings), text);

    // Announced before the call that prints the warning. The test also fails if the message does
    // not come, so the row proves that the key was refused.
    if (registered != text)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^XAAppBadge Global Shortcut failed")));
    m_controller->setGlobalHotkey();
    // The text from globalHotkeyText is only the wish; this compares what is really registered,
    // which differs in the row with Meta alone.
    QCOMPARE(m_controller->appBadge()->shortcut(), QKeySequence::fromString(registered));
    QVERIFY(m_controller->appBadge()->isEnabled());
}

// Switching the hot key off disables it but does not touch the stored sequence, even when a new
// letter is set at the same time.
void TimersTest::hotkeyOffKeepsTheKey()
{
    XAAppBadge *badge = m_controller->appBadge();
    QCOMPARE(badge->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    // Both settings change before one call: were the letter still applied while the key is off,
    // the sequence would end in Q.
    QSettings().setValue(QStringLiteral("globalHotkeyQuickAdd"), 0);
    QSettings().setValue(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("Q"));

    m_controller->setGlobalHotkey();

    QVERIFY(!badge->isEnabled());
    QCOMPARE(badge->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
}

void TimersTest::hotkeyRefusedKeepsTheKey()
{
    XAAppBadge *badge = m_controller->appBadge();
    // The letter setting is free text, so it can hold a name that makes no key. The earlier key
    // must then stay in place.
    QSettings().setValue(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("NoSuchKey"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^XAAppBadge Global Shortcut failed to register:")));

    m_controller->setGlobalHotkey();

    QCOMPARE(badge->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
}

void TimersTest::proxyModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("authentication");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("user");
    // Address and port stay in the settings, but mode 0 ignores them: no proxy and port 0.
    QTest::newRow("off") << 0 << "8080" << 0 << int(QNetworkProxy::NoProxy) << 0 << false << "";
    // No proxy is set for the application itself; the system switch alone is on.
    QTest::newRow("system") << 1 << "8080" << 0 << int(QNetworkProxy::NoProxy) << 0 << true << "";
    QTest::newRow("manual http") << 2 << "8080" << 0 << int(QNetworkProxy::HttpProxy) << 8080 << false << "";
    // A port that is no number gives 0, and the proxy is still set.
    QTest::newRow("manual port text") << 2 << "abc" << 0 << int(QNetworkProxy::HttpProxy) << 0 << false << "";
    // The user name is stored in each row, but it reaches the proxy only when authentication is
    // on.
    QTest::newRow("manual login") << 2 << "3128" << 1 << int(QNetworkProxy::HttpProxy) << 3128 << false << "ann";
    // The Socks5 proxy with port 1080 is what the test sets beforehand, so this row expects
    // nothing to change.
    QTest::newRow("unknown mode") << 3 << "8080" << 0 << int(QNetworkProxy::Socks5Proxy) << 1080 << false << "";
}

void TimersTest::proxyModes()
{
    QFETCH(int, mode);
    QFETCH(QString, port);
    QFETCH(int, authentication);
    QFETCH(int, type);
    QFETCH(int, expectedPort);
    QFETCH(bool, system);
    QFETCH(QString, user);
    // Stands in for the keyring during the test. It is a local, so the pointer given to
    // SecretStore is good only until the function ends.
    FakeSecretStore store;
    SecretStore::setInstance(&store);
    // What an unknown mode must leave alone.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("before"), 1080));
    // Starts from off, so the one row that expects true proves that the call switched it on.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QSettings settings;
    settings.setValue(QStringLiteral("networkUseSystemProxy"), mode);
    settings.setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("proxy.example"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionPort"), port);
    settings.setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), authentication);
    settings.setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("ann"));

    m_controller->reloadNetworkSettings();

    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(int(proxy.type()), type);
    // Compared as a number: the setting holds the port as text, and the proxy gets it converted.
    QCOMPARE(int(proxy.port()), expectedPort);
    QCOMPARE(proxy.user(), user);
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), system);
}

void TimersTest::proxyPasswordComesFromTheKeyring()
{
    FakeSecretStore store;
    SecretStore::setInstance(&store);
    // The password lies in the secret store and not among the settings; the login name is an
    // ordinary setting.
    store.writeSecret(QStringLiteral("networkManualProxyConnectionPassword"), QStringLiteral("s3cret"));
    QSettings settings;
    settings.setValue(QStringLiteral("networkUseSystemProxy"), 2);
    settings.setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("proxy.example"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("3128"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
    settings.setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("ann"));

    m_controller->reloadNetworkSettings();

    // At once without the password, and again once the keyring answers.
    QCOMPARE(QNetworkProxy::applicationProxy().user(), QStringLiteral("ann"));
    // The answer of the store comes later, and the proxy is then set a second time with the
    // password.
    QTRY_COMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("s3cret"));
    // The second setting must carry over the rest of the proxy and not only add the password.
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(3128));
}

// Sends a real request to a small server on this machine that plays the proxy, which proves that
// the setting reaches the network classes and not just the stored proxy object.
void TimersTest::manualProxyCarriesRequests()
{
    QTcpServer proxyServer;
    // No port is given, so the system picks a free one; it is read back for the settings below.
    QVERIFY(proxyServer.listen(QHostAddress::LocalHost));
    QByteArray request;
    connect(&proxyServer, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = proxyServer.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [&request, socket] {
            // A request may arrive in several pieces. They are collected, and the answer is sent
            // once the blank line that ends the header has come.
            request += socket->readAll();
            if (request.contains("\r\n\r\n"))
                socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
    });
    QSettings settings;
    settings.setValue(QStringLiteral("networkUseSystemProxy"), 2);
    settings.setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
    settings.setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionPort"), QString::number(proxyServer.serverPort()));

    m_controller->reloadNetworkSettings();
    QNetworkAccessManager network;
    // Names under .invalid do not exist, so the address cannot be reached directly. The reply is
    // declared after its manager and so destroyed before it.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(QStringLiteral("http://example.invalid/")))));

    // A reply also finishes when it fails; the proof is the text the server received.
    QTRY_VERIFY(reply->isFinished());
    // A proxy is sent the full address in the first line. A server asked directly would see only
    // the path, "GET / HTTP/1.1".
    QVERIFY2(request.startsWith("GET http://example.invalid/ HTTP/1.1\r\n"), request.constData());
}

void TimersTest::displayColour_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("colour");
    // Five styles share three colours: 1 and 4 are white, 2 and 5 the same dark blue, and 3 a
    // light grey.
    QTest::newRow("1") << 1 << "#ffffff";
    QTest::newRow("2") << 2 << "#303d4b";
    QTest::newRow("3") << 3 << "#efefef";
    QTest::newRow("4") << 4 << "#ffffff";
    QTest::newRow("5") << 5 << "#303d4b";
}

void TimersTest::displayColour()
{
    QFETCH(int, style);
    QFETCH(QString, colour);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), style);
    // Red is none of the expected colours, so a match shows that the call has written one.
    m_harness->root()->setProperty("color", QColor(Qt::red));

    m_controller->displaySettingsChanged();

    QCOMPARE(m_harness->root()->property("color").value<QColor>().name(), colour);
}

void TimersTest::inspectorAndDisplayCallsInOrder()
{
    // The inspector and the three bars take the looks the settings now give:
    // first all light glass, then dark solid inspector and top bar,
    // transparent filter bar, dark glass action bar.
    QQuickItem *root = m_controller->taskView()->sceneRoot();
    QVERIFY(root);
    QSettings settings;
    // Four settings feed the four looks; the one of the date and time selector decides the filter
    // bar.
    for (const char *key : {"itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle", "actionBarUIStyle"})
        settings.setValue(QLatin1String(key), 1);
    m_controller->inspectorSettingsChanged();
    for (const char *dark : {"inspectorDarkUIStyle", "topBarDarkUIStyle", "actionBarDarkUIStyle"})
        QVERIFY2(!root->property(dark).toBool(), dark);
    for (const char *background : {"inspectorSolidBackgroundColor_", "filterBarSolidBackgroundColor_",
                                   "topBarSolidBackgroundColor_", "actionBarSolidBackgroundColor_"})
        QVERIFY2(root->property(background).toInt() == 0, background);

    settings.setValue(QStringLiteral("itemInspectorUIStyle"), 5);
    settings.setValue(QStringLiteral("dateTimeSelectorUIStyle"), 3);
    settings.setValue(QStringLiteral("topBarUIStyle"), 5);
    settings.setValue(QStringLiteral("actionBarUIStyle"), 2);
    m_controller->inspectorSettingsChanged();
    // A style number is split into two properties, a dark flag and a background kind: 0 is glass,
    // 1 solid and 2 transparent. Style 5 thus gives dark with 1, style 2 dark with 0, and style 3
    // background 2.
    QCOMPARE(root->property("inspectorDarkUIStyle").toBool(), true);
    QCOMPARE(root->property("inspectorSolidBackgroundColor_").toInt(), 1);
    QCOMPARE(root->property("filterBarSolidBackgroundColor_").toInt(), 2);
    // The flag of this bar sits on the item itself and is compared only if the scene holds one.
    if (QQuickItem *filterBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtButtonFilterBar")))
        QCOMPARE(filterBar->property("filterBarDarkUIStyle").toBool(), false);
    QCOMPARE(root->property("topBarDarkUIStyle").toBool(), true);
    QCOMPARE(root->property("topBarSolidBackgroundColor_").toInt(), 1);
    QCOMPARE(root->property("actionBarDarkUIStyle").toBool(), true);
    QCOMPARE(root->property("actionBarSolidBackgroundColor_").toInt(), 0);

    // The library takes its look and sizes from the display settings.
    settings.setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 5);
    settings.setValue(QStringLiteral("displayLibraryUITabSize5Selection"), 2);
    settings.setValue(QStringLiteral("displayLibraryUIFontSize5Selection"), 3);
    m_controller->displaySettingsChanged();
    QCOMPARE(root->property("libraryDarkUIStyle").toBool(), true);
    QCOMPARE(root->property("librarySolidBackgroundColor_").toInt(), 1);
    QQuickItem *library = root->findChild<QQuickItem *>(QStringLiteral("menu_content_"));
    QVERIFY(library);
    QCOMPARE(library->property("uiTabSize").toInt(), 2);
    QCOMPARE(library->property("uiFontSize").toInt(), 3);

    // An open backstage reloads its calendar settings.
    CalendarBackstage backstage;
    backstage.setObjectName(QStringLiteral("mapExtRibbonBackstage"));
    backstage.setParentItem(root);
    // Both parents matter: a search by object name follows the QObject parent, while visibility on
    // the scene follows the parent item.
    backstage.setParent(root);
    m_controller->calSidebarSettingsChanged();
    QCOMPARE(backstage.reloads, 1);
    backstage.setVisible(false);
    m_controller->calSidebarSettingsChanged();
    // Still 1: a hidden backstage is left alone.
    QCOMPARE(backstage.reloads, 1);
    // The item lives on the stack, so the root must not keep it as a child it would delete.
    backstage.setParent(nullptr);
}

void TimersTest::calendarReactionRebuildsOnlyNextSteps_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("builds");
    // A change of the calendar settings rebuilds this view; the two rows below expect no build.
    QTest::newRow("next steps") << "INTERNAL REVIEW NEXT STEPS" << 1;
    QTest::newRow("project") << kPlanTimers << 0;
    QTest::newRow("inbox") << kInboxTimers << 0;
}

void TimersTest::calendarReactionRebuildsOnlyNextSteps()
{
    QFETCH(QString, shown);
    QFETCH(int, builds);
    AIActionMapWidget *view = m_controller->taskView();
    // goToProject takes the identifier of Next Steps in the same way as that of a project.
    m_controller->goToProject(shown);
    QTRY_COMPARE(view->currentProjectUID(), shown);
    // The list's own build comes on the reload timer: under load it may not
    // have run yet, and it must not be counted as the calendar's.
    QTRY_VERIFY(!view->isReloadPending());
    QCoreApplication::processEvents();
    // Created only after the view has come to rest, so it counts builds from the settings change
    // alone.
    QSignalSpy rebuilt(view, &AIActionMapWidget::sceneBuildStarted);

    m_controller->calSidebarSettingsChanged();
    // A rebuild put off to the next turn has to be seen as well, above all in the rows that expect
    // none.
    QCoreApplication::processEvents();

    QCOMPARE(rebuilt.count(), builds);
    QCOMPARE(view->currentProjectUID(), shown);
}

void TimersTest::reviewReaction()
{
    // The reschedule bar's type, the stored sort order (the list rebuilt
    // when it differs from the shown one), then the badge.
    AIActionMapWidget *view = m_controller->taskView();
    m_controller->goToProject(kPlanTimers);
    QTRY_COMPARE(view->currentProjectUID(), kPlanTimers);
    QCoreApplication::processEvents();
    // Both values must differ from what is in use, which the checks below confirm; otherwise the
    // reaction would have nothing to change.
    QSettings().setValue(QStringLiteral("rescheduleReview"), 2);
    QSettings().setValue(QStringLiteral("itemSortOrder2"), 4);
    QVERIFY(view->itemSorting() != 4);
    m_controller->clearRecordedCalls();
    QSignalSpy rebuilt(view, &AIActionMapWidget::sceneBuildStarted);
    QVERIFY(m_controller->taskListController()->rescheduleDisplayBarType() != 2);

    m_controller->reviewSettingsChanged();

    QCOMPARE(m_controller->taskListController()->rescheduleDisplayBarType(), 2);
    // The bar type above is set within the call, while the badge follows in the event loop and is
    // waited for.
    QTRY_VERIFY(m_controller->recordedCalls().contains(QStringLiteral("updateAppBadge")));
    // A copy of the list, so the order and the count are read from the same state.
    const QStringList calls = m_controller->recordedCalls();
    QVERIFY(calls.indexOf(QStringLiteral("reviewSettingsChanged"))
            < calls.indexOf(QStringLiteral("updateAppBadge")));
    // The reaction touches the bar, the sort order and the list, yet asks for the badge only once.
    QCOMPARE(calls.count(QStringLiteral("updateAppBadge")), 1);
    QCOMPARE(view->itemSorting(), 4);
    // At least one build: the new sort order needs one, and the reload may bring more. The project
    // shown must stay the same.
    QVERIFY(rebuilt.count() >= 1);
    QCOMPARE(view->currentProjectUID(), kPlanTimers);
}

KESTRUNE_TEST(TimersTest)
#include "timerstest.moc"
