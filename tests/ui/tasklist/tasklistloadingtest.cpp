/*
 * Checks how the controller turns a request for a list into a selection, a date window, menu
 * states and a model, using a fresh library for each test run. Most tests call
 * reloadItemsBySelection() and then compare controller, view and model with expected values. Lists
 * with a day or duration bar get their model only after the call has returned, so those tests wait
 * on a signal spy, while other lists have it at once. Expected dates come from windowFor(), which
 * reads the same pinned clock as the code under test and must therefore be called while the
 * library is open.
 */
#include "core/clock.h"
#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

// The date windows of the day bar, built here from the calendar alone.
enum Window {
    NoWindow,
    Today,
    Tomorrow,
    DayAfter,
    ThisWeek,
    Overdue,
    ThisMonth,
    OnMarch5
};

// Gives the expected first and last minute of a window, counted from the clock's current day. The
// result moves when a test moves the clock, so call it at the point of comparison.
QPair<QDateTime, QDateTime> windowFor(Window window)
{
    const QDate today = Clock::today();
    // A day ends at 23:59, not at the next midnight, so neighbouring days do not share an instant.
    const auto day = [](const QDate &date) {
        return qMakePair(XAHelper::localDateTime(date, QTime(0, 0)),
                         XAHelper::localDateTime(date, QTime(23, 59)));
    };
    switch (window) {
    // A default pair holds two null date-times, which is what a list without a window must report.
    case NoWindow:
        return {};
    case Today:
        return day(today);
    case Tomorrow:
        return day(today.addDays(1));
    case DayAfter:
        return day(today.addDays(2));
    // Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns Sunday into 0. Wednesday 13
    // March goes back 3 days, giving 10 to 16 March; Sunday 31 March goes back none, giving 31
    // March to 6 April.
    case ThisWeek: {
        // The English week: from the Sunday on or before today to Saturday.
        const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
        return {XAHelper::localDateTime(sunday, QTime(0, 0)), XAHelper::localDateTime(sunday.addDays(6), QTime(23, 59))};
    }
    // The window stops at today's first minute, so nothing later today counts as overdue. The
    // start is simply a date far in the past.
    case Overdue:
        return {XAHelper::localDateTime(QDate(1901, 1, 1), QTime(0, 0)),
                XAHelper::localDateTime(today, QTime(0, 0))};
    case ThisMonth:
        return {XAHelper::localDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)),
                XAHelper::localDateTime(QDate(today.year(), today.month(), today.daysInMonth()),
                                        QTime(23, 59))};
    case OnMarch5:
        return day(QDate(2024, 3, 5));
    }
    return {};
}

} // namespace

// QTest stores column values as QVariant, so the enum has to be a declared metatype before
// addColumn and QFETCH can use it. The macro must stand at global scope, outside the namespace
// above.
Q_DECLARE_METATYPE(Window)

// Loading a list: what each kind of list leaves in the controller, the view
// and the model, when the model is built, and the day bar at midnight.
class TaskListLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsEachKindOfList_data();
    void loadsEachKindOfList();
    void nextStepsWithoutABarEntryShowsSomeday();
    void nextStepsFilterThatIsNoDateKeepsTheBarWindow();
    void midnightRebuildsTheBarsOnly_data();
    void midnightRebuildsTheBarsOnly();
    void twoQuickBarChoicesBuildOneModel();
    void damagedBarPreSelectionsReadAsTheDefaults_data();
    void damagedBarPreSelectionsReadAsTheDefaults();
    void onlyRealListsAreOfferedToTheHistory();

private:

    // Opened by init() and closed by cleanup() around each test function and each data row, so
    // settings, rows and a moved clock do not carry over to the next one.
    Library m_library;
};

void TaskListLoadingTest::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the pointer type must be registered before
    // a spy records actionModelChanged.
    qRegisterMetaType<ActionModel *>();
}

void TaskListLoadingTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TaskListLoadingTest::cleanup()
{
    m_library.close();
}

// Each row gives the request (uid, loadflag, filter) and then the state expected after loading.
// The selection can differ from the uid: the date lists are all shown as the next steps list with
// another bar entry chosen.
void TaskListLoadingTest::loadsEachKindOfList_data()
{
    QTest::addColumn<QString>("uid");
    // Handed to the load, and expected back unchanged as both the model's type and the
    // controller's load flag.
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("modelUID");
    // Index of the chosen bar entry, or -1 where none is chosen. The meaning depends on the bar: 2
    // is overdue on the day bar, but the 11 to 30 range on the duration bar.
    QTest::addColumn<int>("barEntry");
    QTest::addColumn<Window>("window");
    // Show Completed, Show Structure, In-Place Subfolders, Share, Share on Cloud.
    QTest::addColumn<QString>("menus");
    // True where the model must not exist yet when the load call returns.
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<int>("style");

    const QString allOn = QStringLiteral("11111");
    const QString review = QStringLiteral("10110");
    const QString archive = QStringLiteral("00010");
    const QString none = QStringLiteral("00000");
    const int list = AIActionMapWidget::TaskListStyle;

    QTest::newRow("next steps") << kNextSteps << 0 << QString() << kNextSteps << kNextSteps << 5
                                << Today << review << true << list;
    // The filter's time of day is dropped: 18:30 on 5 March gives the window 00:00 to 23:59 of
    // that day, and no bar entry stays chosen.
    QTest::newRow("next steps on a date")
        << kNextSteps << 0 << QStringLiteral("2024-03-05 18:30") << kNextSteps << kNextSteps
        << -1 << OnMarch5 << review << true << list;
    // The date lists compose their menus under their own UID.
    QTest::newRow("overdue") << QStringLiteral("INTERNAL REVIEW OVERDUE") << 0 << QString()
                             << kNextSteps << kNextSteps << 2 << Overdue << allOn << true << list;
    QTest::newRow("today") << QStringLiteral("INTERNAL REVIEW TODAY") << 0 << QString()
                           << kNextSteps << kNextSteps << 5 << Today << allOn << true << list;
    QTest::newRow("tomorrow") << QStringLiteral("INTERNAL REVIEW TOMORROW") << 0 << QString()
                              << kNextSteps << kNextSteps << 6 << Tomorrow << allOn << true
                              << list;
    QTest::newRow("+2 days") << QStringLiteral("INTERNAL REVIEW +2 DAYS") << 0 << QString()
                             << kNextSteps << kNextSteps << 7 << DayAfter << allOn << true << list;
    QTest::newRow("this week") << QStringLiteral("INTERNAL REVIEW THIS WEEK") << 0 << QString()
                               << kNextSteps << kNextSteps << 1 << ThisWeek << allOn << true
                               << list;
    // Asked for by its own UID, this list gets the window of the current month and a model under
    // the next steps UID. Next steps with no bar entry behaves differently, as
    // nextStepsWithoutABarEntryShowsSomeday() shows.
    QTest::newRow("someday") << QStringLiteral("INTERNAL REVIEW SOMEDAY") << 0 << QString()
                             << kNextSteps << kNextSteps << 0 << ThisMonth << allOn << true
                             << list;
    QTest::newRow("duration") << QStringLiteral("INTERNAL REVIEW DURATION") << 0 << QString()
                              << QStringLiteral("INTERNAL REVIEW DURATION")
                              << QStringLiteral("INTERNAL REVIEW DURATION") << 2 << NoWindow
                              << review << true << list;
    // These review lists have neither a bar entry nor a window, so their model is built within the
    // call.
    for (const char *name : {"FLAGGED", "IMPORTANT", "URGENT", "URGENT AND IMPORTANT", "PRIORITY",
                             "REPEATING", "EVERYTHING"}) {
        const QString uid = QStringLiteral("INTERNAL REVIEW ") + QLatin1String(name);
        QTest::newRow(qPrintable(uid))
            << uid << 0 << QString() << uid << uid << -1 << NoWindow << review << false << list;
    }
    // The style column is an int and QTest checks each value's type against its column, hence the
    // cast of the enum.
    QTest::newRow("dashboard") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << 0 << QString()
                               << QStringLiteral("INTERNAL PROJECT DASHBOARD")
                               << QStringLiteral("INTERNAL PROJECT DASHBOARD") << -1 << NoWindow
                               << none << false << int(AIActionMapWidget::DashboardStyle);
    QTest::newRow("inbox") << kInbox << 0 << QString() << kInbox << kInbox << -1 << NoWindow
                           << allOn << false << list;
    QTest::newRow("completed") << QStringLiteral("GLOBAL COMPLETED") << 0 << QString()
                               << QStringLiteral("GLOBAL COMPLETED")
                               << QStringLiteral("GLOBAL COMPLETED") << -1 << NoWindow << archive
                               << false << list;
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << 0 << QString()
                           << QStringLiteral("GLOBAL DELETED") << QStringLiteral("GLOBAL DELETED")
                           << -1 << NoWindow << archive << false << list;
    QTest::newRow("project") << kPlan << 0 << QString() << kPlan << kPlan << -1 << NoWindow
                             << allOn << false << list;
    // A context is a list, whatever its own default says.
    QTest::newRow("context with kanban default")
        << kOffice << 1 << QString() << kOffice << kOffice << -1 << NoWindow
        << QStringLiteral("10110") << false << list;
    // The one row that expects a member type of 0; the others expect -1.
    QTest::newRow("shared project") << kShared << 3 << QString() << kShared << kShared << -1
                                    << NoWindow << allOn << false << list;
}

void TaskListLoadingTest::loadsEachKindOfList()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(QString, filter);
    QFETCH(QString, selection);
    QFETCH(QString, modelUID);
    QFETCH(int, barEntry);
    QFETCH(Window, window);
    QFETCH(QString, menus);
    QFETCH(bool, deferred);
    QFETCH(int, style);

    // Written for every row, but the keys name kOffice, so they concern only the context row. They
    // must be in place before the load.
    QSettings settings;
    settings.setValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + kOffice, 1);
    settings.setValue(QStringLiteral("DefaultViewStyleForProject-") + kOffice, 4);

    // The controller is destroyed when the function returns, also after a failed check, and so
    // before cleanup() closes the database it uses.
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    // Shown as a board before, so that every list's own style shows.
    controller->viewAsMap(AIActionMapWidget::KanbanStyle);
    // The spies start after the switch to the board, so their counts cover the load alone.
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    QSignalSpy completedMenu(controller.get(), &AIActionDockWidget::filterCompletedMenuStatusChanged);
    QSignalSpy structureMenu(controller.get(),
                             &AIActionDockWidget::filterTaskStructureMenuStatusChanged);
    QSignalSpy inPlaceMenu(controller.get(),
                           &AIActionDockWidget::filterInPlaceSubfoldersMenuStatusChanged);
    QSignalSpy shareMenu(controller.get(), &AIActionDockWidget::filterShareMenuStatusChanged);

    controller->reloadItemsBySelection(uid, true, loadflag, 0, 0, filter, 0);
    // Separates the two paths: a list without a bar has announced its model by now, while a bar
    // list has only scheduled it.
    QCOMPARE(models.count(), deferred ? 0 : 1);
    if (deferred) {
        QVERIFY(controller->barReloadPending());
        QVERIFY(models.wait(5000));
    }
    // Lets already posted events run, so that a second, unwanted model would show in the count
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(models.count(), 1);
    QVERIFY(!controller->barReloadPending());

    ActionModel *model = controller->model();
    QCOMPARE(models.first().first().value<ActionModel *>(), model);
    QCOMPARE(view->model(), model);
    QCOMPARE(controller->currentSelectionUID(), selection);
    QCOMPARE(view->currentProjectUID(), selection);
    QCOMPARE(model->currentModelUID(), modelUID);
    QCOMPARE(model->currentModelType(), loadflag);
    QCOMPARE(view->pickerbarSelection(), barEntry);
    // For rows without a window both ends are null, so these comparisons also prove that no window
    // was left set.
    const QPair<QDateTime, QDateTime> expected = windowFor(window);
    QCOMPARE(controller->dateWindowStart(), expected.first);
    QCOMPARE(controller->dateWindowEnd(), expected.second);
    QCOMPARE(model->fromDate(), expected.first);
    QCOMPARE(model->tillDate(), expected.second);
    // The duration list opens on bar entry 2, which stands for 11 to 30; for the other lists -1
    // marks a limit that is not set.
    if (modelUID == QLatin1String("INTERNAL REVIEW DURATION")) {
        QCOMPARE(model->durationMin(), 11);
        QCOMPARE(model->durationMax(), 30);
    } else {
        QCOMPARE(model->durationMin(), -1);
        QCOMPARE(model->durationMax(), -1);
    }
    // Each bool becomes "0" or "1", in the order of the menus column. "10110" thus means Show
    // Completed, In-Place Subfolders and Share are on, the other two off.
    const QString shown = QString::number(controller->showCompletedMenuEnabled())
                          + QString::number(controller->showTaskStructureMenuEnabled())
                          + QString::number(controller->showInPlaceSubfoldersMenuEnabled())
                          + QString::number(controller->shareMenuEnabled())
                          + QString::number(controller->shareOnCloudMenuEnabled());
    QCOMPARE(shown, menus);
    // One load must announce each menu state exactly once, even when the model itself comes later.
    QCOMPARE(completedMenu.count(), 1);
    QCOMPARE(structureMenu.count(), 1);
    QCOMPARE(inPlaceMenu.count(), 1);
    QCOMPARE(shareMenu.count(), 1);
    QCOMPARE(int(view->mapStyle()), style);
    // The first digit of menus is Show Completed, and the view's toggle button has to agree with
    // it. The button is enabled or disabled by the list but starts unchecked either way.
    QCOMPARE(view->isEnabled(AIActionMapWidget::ShowCompletedToggleButton), menus.at(0) == '1');
    QCOMPARE(view->isChecked(AIActionMapWidget::ShowCompletedToggleButton), false);
    QCOMPARE(controller->memberType(), uid == kShared ? 0 : -1);
    QCOMPARE(view->memberType(), controller->memberType());
    QCOMPARE(controller->loadFlag(), loadflag);
    // Each load is offered to the history once, under the shown selection.
    QCOMPARE(controller->backHistoryUIDs(), QStringList{selection});
}

// With the bar choice removed, next steps falls back to the someday model without any dates, while
// the selection stays on next steps.
void TaskListLoadingTest::nextStepsWithoutABarEntryShowsSomeday()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(kNextSteps, true, 0, 0, 0, QString(), 0);
    // wait() reports only signals that arrive after it is called, so this line also relies on the
    // model being built after the load call has returned.
    QVERIFY(models.wait(5000));
    view->setPickerbarSelection(-1);
    // The view's signal is emitted by hand to start the reload that a choice on the bar asks for.
    emit view->reloadByDateBarSelection();
    QVERIFY(models.wait(5000));
    QCOMPARE(models.count(), 2);
    QCOMPARE(controller->model()->currentModelUID(), QStringLiteral("INTERNAL REVIEW SOMEDAY"));
    QCOMPARE(controller->currentSelectionUID(), kNextSteps);
    QVERIFY(controller->model()->fromDate().isNull());
    QVERIFY(controller->model()->tillDate().isNull());
}

// Loads tomorrow first, so that a window is in place, and then sends filters that are not dates:
// words, an impossible month and day, and a bare year. Each must leave tomorrow's window as it
// was.
void TaskListLoadingTest::nextStepsFilterThatIsNoDateKeepsTheBarWindow()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(QStringLiteral("INTERNAL REVIEW TOMORROW"), true, 0, 0, 0,
                                       QString(), 0);
    QVERIFY(models.wait(5000));
    for (const QString &filter : {QStringLiteral("next friday"), QStringLiteral("2024-13-45 10:00"),
                                  QStringLiteral("2024")}) {
        models.clear();
        controller->reloadItemsBySelection(kNextSteps, true, 0, 0, 0, filter, 0);
        QVERIFY(models.wait(5000));
        // The text is still kept as the calendar selection exactly as given, although it sets no
        // window.
        QCOMPARE(view->pickerbarCalendarSelection(), filter);
        QCOMPARE(controller->model()->fromDate(), windowFor(Tomorrow).first);
        QCOMPARE(controller->model()->tillDate(), windowFor(Tomorrow).second);
        QCOMPARE(controller->model()->currentModelUID(), kNextSteps);
    }
}

// The clock moves on one day while the loaded window stays. The window of 13 March is then
// yesterday, entry 4, and that of 14 March is today, entry 5. Overdue ended at 00:00 on the 13th
// but the new entry ends on the 14th, so nothing matches and -1 is left.
void TaskListLoadingTest::midnightRebuildsTheBarsOnly_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("entryAfterMidnight");
    QTest::newRow("today becomes yesterday") << QStringLiteral("INTERNAL REVIEW TODAY") << 4;
    QTest::newRow("tomorrow becomes today") << QStringLiteral("INTERNAL REVIEW TOMORROW") << 5;
    QTest::newRow("overdue matches nothing") << QStringLiteral("INTERNAL REVIEW OVERDUE") << -1;
    QTest::newRow("a project has no window") << kPlan << -1;
}

void TaskListLoadingTest::midnightRebuildsTheBarsOnly()
{
    QFETCH(QString, uid);
    QFETCH(int, entryAfterMidnight);
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
    // The project's model is already there after the call, and waiting for a second signal would
    // time out; the review lists still have to be waited for.
    if (models.isEmpty())
        QVERIFY(models.wait(5000));
    models.clear();
    ActionModel *before = controller->model();
    // A QPointer turns null if the old bar is deleted, so the comparison below holds even when the
    // new bar gets the same address.
    const QPointer<CalendarBarList> oldBar = view->calendarBarList();

    // Read before the clock is moved; afterwards the same expression would give the day after.
    const QDate tomorrow = Clock::today().addDays(1);
    Clock::setFixed(XAHelper::localDateTime(tomorrow, QTime(0, 0, 30)));
    controller->dayBreakUpdate(true);

    CalendarBarList *bar = view->calendarBarList();
    QVERIFY(bar && bar != oldBar);
    // The entries run from 0 to 18, with today at index 5.
    QCOMPARE(bar->count(), 19);
    QCOMPARE(bar->at(5)->start(), XAHelper::localDateTime(tomorrow, QTime(0, 0)));
    QVERIFY(bar->at(5)->marker());
    QCOMPARE(view->pickerbarSelection(), entryAfterMidnight);
    // A reload posted by the day change would run here, so the checks below show that none was
    // started and the same model is still in use.
    QCoreApplication::processEvents();
    QVERIFY(!controller->barReloadPending());
    QCOMPARE(models.count(), 0);
    QCOMPARE(controller->model(), before);
}

// Two choices made within the reload delay must end in a single model, built for the later one.
void TaskListLoadingTest::twoQuickBarChoicesBuildOneModel()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(kNextSteps, true, 0, 0, 0, QString(), 0);
    QVERIFY(models.wait(5000));
    models.clear();
    // Long enough that the second choice comes well within it.
    controller->setBarReloadDelay(1000);
    view->setPickerbarSelection(6);
    emit view->reloadByDateBarSelection();
    // qWait() runs the event loop, so a reload that ignored the delay would fire in these 40 ms
    // and fail the next check.
    QTest::qWait(40);
    QCOMPARE(models.count(), 0);
    view->setPickerbarSelection(7);
    emit view->reloadByDateBarSelection();
    QVERIFY(models.wait(5000));
    QVERIFY(!controller->barReloadPending());
    QCOMPARE(models.count(), 1);
    // The window is that of entry 7, two days ahead: 15 March, or 2 April on the Berlin date. The
    // choice of entry 6 left no model behind.
    QCOMPARE(controller->model()->fromDate(), windowFor(DayAfter).first);
    QCOMPARE(controller->model()->tillDate(), windowFor(DayAfter).second);
    QCOMPARE(view->pickerbarSelection(), 7);
}

// The class has Q_OBJECT and is declared in this source file, so the moc output must be included
// here, where the class is visible.
KESTRUNE_TEST(TaskListLoadingTest)
#include "tasklistloadingtest.moc"

void TaskListLoadingTest::damagedBarPreSelectionsReadAsTheDefaults_data()
{
    // Each row stores one value under the settings key of a bar and names the entry that must be
    // chosen: 5 by default on the day bar, 2 on the duration bar.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("entry");

    const QString duration = QStringLiteral("INTERNAL REVIEW DURATION");
    QTest::newRow("day bar, text") << kNextSteps << "reviewPreSelection" << QVariant("tomorrow") << 5;
    // The day bar has 19 entries, so 19 is the first index past its end.
    QTest::newRow("day bar, past the last entry") << kNextSteps << "reviewPreSelection" << QVariant(19) << 5;
    QTest::newRow("day bar, negative") << kNextSteps << "reviewPreSelection" << QVariant(-1) << 5;
    // A valid stored value has to win over the default. Without such a row the test would also
    // pass if the key were never read.
    QTest::newRow("day bar, a real entry") << kNextSteps << "reviewPreSelection" << QVariant(3) << 3;
    QTest::newRow("duration bar, text") << duration << "reviewByDurationPreSelection" << QVariant("short") << 2;
    QTest::newRow("duration bar, past the last entry")
        << duration << "reviewByDurationPreSelection" << QVariant(9) << 2;
    QTest::newRow("duration bar, a real entry") << duration << "reviewByDurationPreSelection" << QVariant(4) << 4;
}

void TaskListLoadingTest::damagedBarPreSelectionsReadAsTheDefaults()
{
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, entry);

    // Stored before the controller is made, so the value is there whether it is read on
    // construction or during the load.
    QSettings().setValue(key, stored);
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(list, true, 0, 0, 0, QString(), 0);
    // Checked without waiting for the model, so the bar entry must already be set when the load
    // call returns.
    QCOMPARE(controller->actionMapWidget()->pickerbarSelection(), entry);
}

void TaskListLoadingTest::onlyRealListsAreOfferedToTheHistory()
{
    auto controller = m_library.makeController();
    // True only if the load added exactly this uid at the end of the history. Use it for lists
    // shown under their own UID: a date list is recorded as next steps and would give false.
    const auto offered = [&controller](const QString &uid) {
        const QStringList before = controller->backHistoryUIDs();
        controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
        return controller->backHistoryUIDs() == before + QStringList{uid};
    };
    // An empty uid and the contexts heading must leave no entry of their own, while a project and
    // the inbox must. The later calls build on the history left by the earlier ones.
    QVERIFY(!offered(QString()));
    QVERIFY(!offered(QStringLiteral("INTERNAL CONTEXTS")));
    QVERIFY(offered(TaskListFixture::kPlan));
    QVERIFY(offered(TaskListFixture::kInbox));
}
