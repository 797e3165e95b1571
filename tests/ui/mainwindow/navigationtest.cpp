/*
 * Drives the main window from one list to another and compares three things afterwards: the list
 * the controller reports as active, the list the view shows and the library tab. Requests come in
 * by different ways, through slots called by name, goToProject() and goToContext(), signals
 * emitted on the view, and the back and forward history. Most tests first call dirtyTheView(),
 * then navigate, then call verifyReset() to see that filter, search and selection were dropped.
 * Model changes are counted with a signal spy, because some lists load at once and others only
 * after the event loop has run. Each data row gets its own library and window from init().
 */
#include "mainwindowharness.h"

#include "platform/xaosxsupport.h"
#include "support/projectbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QItemSelectionModel>
#include <QSettings>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>

namespace {
// UIDs used throughout the tests. init() stores kTrashed as a deleted project, while kNever is not
// put into the library, so the two tell "deleted" from "unknown".
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kInboxNavigation = QStringLiteral("GLOBAL INBOX");
const QString kTrashed = QStringLiteral("P TRASHED");
const QString kNever = QStringLiteral("P NEVER");
// A tab number no slot selects: the tab is left alone while it stays.
constexpr int kUntouchedTab = 9;
} // namespace

// Every change of the shown list through the main window: the navigation
// slots, the alias and dispatch of goToProject, the central loader and the
// reload of the shown list.
class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void slotFamily_data();
    void slotFamily();
    void overviewsOfAnEmptyLibrary();
    void goToProjectDispatches_data();
    void goToProjectDispatches();
    void loaderChecksProjects_data();
    void loaderChecksProjects();
    void quickAddTarget_data();
    void quickAddTarget();
    void goToContextLoadsTwice();
    void historyTurnsTheLibraryTab_data();
    void historyTurnsTheLibraryTab();
    void nextStepsForDate();
    void reloadKeepsWorkBreakdownWithPreview();
    void reloadRequestsMerge();

private:
    // Dirties what every navigation must reset: a type filter, a search and
    // a selected task.
    void dirtyTheView();
    void verifyReset();

    std::unique_ptr<MainWindowHarness> m_harness;
    // Both pointers belong to the current harness and are fetched again by init() for every row.
    MainWindowQMLIntegrated *m_controller = nullptr;
    AIActionMapWidget *m_view = nullptr;
};

// Opening the library and starting the window are separate steps so that the trashed project can
// be inserted in between and is already there when the window comes up.
void NavigationTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    QVERIFY(ProjectBuilder(m_harness->library().database().db(), kTrashed)
                .name(QStringLiteral("Old plan"))
                .deleted()
                .insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_view = m_controller->taskView();
}

void NavigationTest::cleanup()
{
    m_harness.reset();
}

// Leaves the view in a state that differs from a fresh one in every point verifyReset() looks at,
// so a navigation that forgets one of them is caught.
void NavigationTest::dirtyTheView()
{
    m_view->setAidflag(2);
    m_view->setSearchText(QStringLiteral("milk"));
    if (QItemSelectionModel *selection = m_view->selectionModel()) {
        // With no model or an empty list the index is invalid and nothing is selected; the other
        // changes still apply.
        const QModelIndex first = selection->model() ? selection->model()->index(0, 0) : QModelIndex();
        if (first.isValid())
            selection->select(first, QItemSelectionModel::Select);
    }
    // Parks the tab on 9. A navigation that turns the library leaves 0, 1 or 2 behind; one that
    // does not leaves the 9, which the tests compare against.
    m_view->selectLibraryTab(kUntouchedTab);
}

// The tab is left out on purpose of the reset: whether it moves differs from one navigation to the
// next, so each test compares it by itself.
void NavigationTest::verifyReset()
{
    QCOMPARE(m_view->aidflag(), 0);
    QVERIFY(m_view->searchText().isEmpty());
    QVERIFY(!m_view->isSearchActive());
    QVERIFY(m_view->selectionModel());
    QVERIFY(!m_view->selectionModel()->hasSelection());
}

// "loaded" is the UID the controller reports as active and "shown" the list the view ends on. They
// differ where a request opens Next Steps: goToReviewNextStepsToday reports INTERNAL REVIEW TODAY
// but shows INTERNAL REVIEW NEXT STEPS.
void NavigationTest::slotFamily_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("type");
    // Uses the slot name as the row name too, so a failure names the slot. The type is "P" unless
    // given; only the contexts overview passes "C".
    const auto row = [](const char *slot, int tab, const QString &loaded, const QString &shown,
                        const QString &type = QStringLiteral("P")) {
        QTest::newRow(slot) << QString::fromLatin1(slot) << tab << loaded << shown << type;
    };
    row("goToInbox", 0, kInboxNavigation, kInboxNavigation);
    row("goToReviewNextSteps", 0, kNextSteps, kNextSteps);
    row("goToReviewForTask", 0, kNextSteps, kNextSteps);
    row("goToReviewNextStepsToday", 0, QStringLiteral("INTERNAL REVIEW TODAY"), kNextSteps);
    row("goToReviewOverdue", 0, QStringLiteral("INTERNAL REVIEW OVERDUE"), kNextSteps);
    row("goToReviewEverything", 0, QStringLiteral("INTERNAL REVIEW EVERYTHING"), QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    row("goToReviewFlagged", 0, QStringLiteral("INTERNAL REVIEW FLAGGED"), QStringLiteral("INTERNAL REVIEW FLAGGED"));
    row("goToReviewImportant", 0, QStringLiteral("INTERNAL REVIEW IMPORTANT"), QStringLiteral("INTERNAL REVIEW IMPORTANT"));
    row("goToReviewUrgent", 0, QStringLiteral("INTERNAL REVIEW URGENT"), QStringLiteral("INTERNAL REVIEW URGENT"));
    row("goToReviewUrgentAndImportant", 0, QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"),
        QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"));
    row("goToReviewPriority", 0, QStringLiteral("INTERNAL REVIEW PRIORITY"), QStringLiteral("INTERNAL REVIEW PRIORITY"));
    row("goToReviewRepeating", 0, QStringLiteral("INTERNAL REVIEW REPEATING"), QStringLiteral("INTERNAL REVIEW REPEATING"));
    row("goToReviewDuration", 0, QStringLiteral("INTERNAL REVIEW DURATION"), QStringLiteral("INTERNAL REVIEW DURATION"));
    row("goToProjectDashboard", 0, QStringLiteral("INTERNAL PROJECT DASHBOARD"), QStringLiteral("INTERNAL PROJECT DASHBOARD"));
    // The projects and contexts overviews open on the library's first
    // project and first context, in the order the lists are stored with
    // (by name: "Home" before "Office").
    row("goToProjects", 1, TaskListFixture::kPlan, TaskListFixture::kPlan);
    row("goToCompleted", 1, QStringLiteral("GLOBAL COMPLETED"), QStringLiteral("GLOBAL COMPLETED"));
    row("goToTrash", 1, QStringLiteral("GLOBAL DELETED"), QStringLiteral("GLOBAL DELETED"));
    row("goToContexts", 2, TaskListFixture::kHome, TaskListFixture::kHome, QStringLiteral("C"));
}

void NavigationTest::slotFamily()
{
    QFETCH(QString, slot);
    QFETCH(int, tab);
    QFETCH(QString, loaded);
    QFETCH(QString, shown);
    QFETCH(QString, type);
    dirtyTheView();
    // Created after the view was dirtied, so that only the navigation itself is counted.
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    // Kept in a variable because invokeMethod() gets a pointer into it. Calling by name returns
    // false for a slot that does not exist, so a renamed slot fails the test.
    const QByteArray name = slot.toLatin1();
    if (slot == QLatin1String("goToReviewForTask"))
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData(), Q_ARG(QString, QStringLiteral("I1"))));
    else
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData()));
    // Tab, active list and type are compared without waiting: they must be right as soon as the
    // slot returns, even if the model follows later.
    QCOMPARE(m_view->libraryTab(), tab);
    QCOMPARE(m_controller->osxSupport()->activityUID(), loaded);
    QCOMPARE(m_controller->osxSupport()->activityViewType(), type);
    // The review lists with a bar build their model once the bar is set.
    QTRY_COMPARE(models.count(), 1);
    QCOMPARE(m_view->currentProjectUID(), shown);
    verifyReset();
}

void NavigationTest::overviewsOfAnEmptyLibrary()
{
    // No project and no context: the overviews have no entry to open on and
    // show their own (empty) lists.
    QSqlQuery query(m_harness->library().database().db());
    // Projects are flagged as deleted while contexts are removed from their table; either way the
    // overview finds no entry to open.
    QVERIFY(query.exec(QStringLiteral("update aiprojects set deleted_flag=1")));
    QVERIFY(query.exec(QStringLiteral("delete from aicontexts")));
    // The rows were changed by SQL behind the view's back, so the library has to be read again
    // before the overviews look for a first entry.
    m_view->reloadLibrary();
    m_controller->goToProjects();
    QCOMPARE(m_view->libraryTab(), 1);
    QTRY_COMPARE(m_view->currentProjectUID(), QStringLiteral("INTERNAL PROJECTS"));
    m_controller->goToContexts();
    QCOMPARE(m_view->libraryTab(), 2);
    QTRY_COMPARE(m_view->currentProjectUID(), QStringLiteral("INTERNAL CONTEXTS"));
}

void NavigationTest::goToProjectDispatches_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("dayEntry");
    // Below -1, so goToProjectDispatches() skips the checks of the list shown and the day entry
    // for these rows.
    const int anyEntry = -2;
    QTest::newRow("by date") << QStringLiteral("GLOBAL REVIEW BY DATE") << kNextSteps << kUntouchedTab << anyEntry;
    QTest::newRow("by duration") << QStringLiteral("GLOBAL REVIEW BY DURATION")
                                 << QStringLiteral("INTERNAL REVIEW DURATION") << 0 << anyEntry;
    QTest::newRow("dashboard") << QStringLiteral("GLOBAL PROJECT DASHBOARD")
                               << QStringLiteral("INTERNAL PROJECT DASHBOARD") << 0 << anyEntry;
    // The day entry is the expected selection of the picker bar: 0 for someday, 2 for overdue, 5
    // for today and 6 for tomorrow.
    QTest::newRow("someday") << QStringLiteral("GLOBAL REVIEW SOMEDAY") << QStringLiteral("INTERNAL REVIEW SOMEDAY")
                             << kUntouchedTab << 0;
    // The two names are not the same list: GLOBAL REVIEW FLAGGED is an alias that opens the
    // important list, while INTERNAL REVIEW FLAGGED in the next row opens the flagged one.
    QTest::newRow("flagged alias") << QStringLiteral("GLOBAL REVIEW FLAGGED")
                                   << QStringLiteral("INTERNAL REVIEW IMPORTANT") << 0 << anyEntry;
    QTest::newRow("flagged list") << QStringLiteral("INTERNAL REVIEW FLAGGED")
                                  << QStringLiteral("INTERNAL REVIEW FLAGGED") << 0 << anyEntry;
    QTest::newRow("all") << QStringLiteral("GLOBAL REVIEW ALL") << QStringLiteral("INTERNAL REVIEW EVERYTHING") << 0
                         << anyEntry;
    QTest::newRow("repeating") << QStringLiteral("GLOBAL REVIEW REPEATING")
                               << QStringLiteral("INTERNAL REVIEW REPEATING") << 0 << anyEntry;
    QTest::newRow("inbox") << kInboxNavigation << kInboxNavigation << 0 << anyEntry;
    // Of the rows with a day entry, this is the one that also turns the library to tab 0.
    QTest::newRow("overdue") << QStringLiteral("INTERNAL REVIEW OVERDUE") << QStringLiteral("INTERNAL REVIEW OVERDUE")
                             << 0 << 2;
    // The review lists of the My Day window open Next Steps on their day.
    QTest::newRow("today") << QStringLiteral("INTERNAL REVIEW TODAY") << QStringLiteral("INTERNAL REVIEW TODAY")
                           << kUntouchedTab << 5;
    QTest::newRow("tomorrow") << QStringLiteral("INTERNAL REVIEW TOMORROW")
                              << QStringLiteral("INTERNAL REVIEW TOMORROW") << kUntouchedTab << 6;
    QTest::newRow("project") << TaskListFixture::kPlan << TaskListFixture::kPlan << kUntouchedTab << anyEntry;
    // An unknown UID falls back to the inbox but leaves the tab where it was, while asking for the
    // inbox by its own UID turns to tab 0.
    QTest::newRow("project that never existed") << kNever << kInboxNavigation << kUntouchedTab << anyEntry;
}

void NavigationTest::goToProjectDispatches()
{
    QFETCH(QString, uid);
    QFETCH(QString, loaded);
    QFETCH(int, tab);
    QFETCH(int, dayEntry);
    dirtyTheView();
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    m_controller->goToProject(uid);
    // Runs the event loop until the model has changed once, so lists that load late are in place
    // before the checks.
    QTRY_COMPARE(models.count(), 1);
    QCOMPARE(m_controller->osxSupport()->activityUID(), loaded);
    QCOMPARE(m_view->libraryTab(), tab);
    // For the day lists the view must be on Next Steps, whatever UID is reported as active, with
    // the picker bar on the day asked for.
    if (dayEntry >= -1) {
        QCOMPARE(m_view->currentProjectUID(), kNextSteps);
        QCOMPARE(m_view->pickerbarSelection(), dayEntry);
    }
    verifyReset();
}

// Existence is checked for projects only. The load flag goes with the type: 0 for "P", 1 for "C"
// and 3 for "S", and the last two load even an unknown UID as it stands.
void NavigationTest::loaderChecksProjects_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("loadFlag");
    QTest::newRow("P, never existed") << QStringLiteral("P") << kNever << kInboxNavigation << 0;
    QTest::newRow("C, not checked") << QStringLiteral("C") << kNever << kNever << 1;
    QTest::newRow("S, not checked") << QStringLiteral("S") << kNever << kNever << 3;
    // A deleted project still has its row, so it counts as existing and is opened, not replaced by
    // the inbox.
    QTest::newRow("P, in the trash") << QStringLiteral("P") << kTrashed << kTrashed << 0;
    QTest::newRow("P, a project") << QStringLiteral("P") << TaskListFixture::kPlan << TaskListFixture::kPlan << 0;
    // The type is case-sensitive: a small "c" is checked like a project, so the unknown UID ends
    // in the inbox with flag 0.
    QTest::newRow("c is no context") << QStringLiteral("c") << kNever << kInboxNavigation << 0;
    // The quotes must be taken as part of the UID. Pasted into the text of a query, they would
    // turn its condition into one that is true for each row, and the UID would seem to exist.
    QTest::newRow("quoted UID") << QStringLiteral("P") << QStringLiteral("P' OR '1'='1") << kInboxNavigation << 0;
}

void NavigationTest::loaderChecksProjects()
{
    QFETCH(QString, type);
    QFETCH(QString, uid);
    QFETCH(QString, loaded);
    QFETCH(int, loadFlag);
    dirtyTheView();
    // The sidebar's request arrives as the view's signal.
    emit m_view->projectSelectionChanged(type, uid);
    QCOMPARE(m_controller->osxSupport()->activityUID(), loaded);
    // The reported type stays the one requested, even where the list was replaced by the inbox.
    QCOMPARE(m_controller->osxSupport()->activityViewType(), type);
    QCOMPARE(m_view->currentProjectLoadFlag(), loadFlag);
    QCOMPARE(m_view->currentProjectUID(), loaded);
    QCOMPARE(m_view->libraryTab(), kUntouchedTab);
    verifyReset();
}

// Quick add files new tasks into the list shown only if that is an ordinary project; for a
// context, a shared project or a focus entry the target is the inbox.
void NavigationTest::quickAddTarget_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("target");
    QTest::newRow("project") << QStringLiteral("P") << TaskListFixture::kPlan << TaskListFixture::kPlan;
    QTest::newRow("context") << QStringLiteral("C") << TaskListFixture::kOffice << kInboxNavigation;
    QTest::newRow("read-only shared project") << QStringLiteral("S") << TaskListFixture::kShared << kInboxNavigation;
    QTest::newRow("focus entry") << QStringLiteral("I") << kNextSteps << kInboxNavigation;
    QTest::newRow("inbox") << QStringLiteral("P") << kInboxNavigation << kInboxNavigation;
}

void NavigationTest::quickAddTarget()
{
    QFETCH(QString, type);
    QFETCH(QString, uid);
    QFETCH(QString, target);
    // Calls the controller's slot directly; the way through the view's signal is covered by
    // loaderChecksProjects().
    m_controller->projectSelectionChanged(type, uid);
    QCOMPARE(m_controller->quickAddWindow()->targetProjectUID(), target);
    // Setting the target must not open the window.
    QVERIFY(!m_controller->quickAddWindow()->isVisible());
}

void NavigationTest::goToContextLoadsTwice()
{
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    dirtyTheView();
    m_controller->goToContext(TaskListFixture::kOffice);
    // One load for the context that the overview opens first and one for the context asked for.
    // The count is read without waiting, so both loads must be done when the call returns.
    QCOMPARE(models.count(), 2);
    QCOMPARE(m_view->libraryTab(), 2);
    QCOMPARE(m_view->currentProjectUID(), TaskListFixture::kOffice);
    // The same flag that the loader sets for any list of type "C".
    QCOMPARE(m_view->currentProjectLoadFlag(), 1);
    QCOMPARE(m_controller->osxSupport()->activityViewType(), QStringLiteral("C"));
    verifyReset();
}

void NavigationTest::historyTurnsTheLibraryTab_data()
{
    // Steps: I the inbox, P the plan project, H the home context, O the
    // office context, < back, > forward; then the list shown and the
    // library tab that lists it.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tab");
    // A row is played from left to right: "IH<" opens the inbox, then the home context, then goes
    // back, which must show the inbox on tab 0.
    QTest::newRow("back from a context to the inbox") << "IH<" << kInboxNavigation << 0;
    QTest::newRow("back from a context to a project") << "PH<" << TaskListFixture::kPlan << 1;
    QTest::newRow("forward to the context again") << "IH<>" << TaskListFixture::kHome << 2;
    QTest::newRow("back from the inbox to a project") << "PI<" << TaskListFixture::kPlan << 1;
    // The contexts overview opens its first context, home, on the way to
    // the office: going back passes it by.
    QTest::newRow("back from a context past the first one") << "PO<" << TaskListFixture::kPlan << 1;
    // Traced: P shows the plan project, O turns to tab 2 and ends on the office context, < returns
    // to the plan on tab 1, and > leads to the office on tab 2, not to the home context.
    QTest::newRow("forward to that context") << "PO<>" << TaskListFixture::kOffice << 2;
}

// Going back or forward turns the library to the tab that lists the list
// shown, where its entry is highlighted; a list opened only on the way to
// another is no place to go back to.
void NavigationTest::historyTurnsTheLibraryTab()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(int, tab);
    AIActionDockWidget *lists = m_controller->taskListController();
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'I':
            m_controller->goToInbox();
            // Each opening step waits until its list is shown, so the next step starts from a
            // settled list.
            QTRY_COMPARE(m_view->currentProjectUID(), kInboxNavigation);
            break;
        case 'P':
            m_controller->goToProject(TaskListFixture::kPlan);
            QTRY_COMPARE(m_view->currentProjectUID(), TaskListFixture::kPlan);
            break;
        case 'H':
            m_controller->goToContext(TaskListFixture::kHome);
            QTRY_COMPARE(m_view->currentProjectUID(), TaskListFixture::kHome);
            break;
        case 'O':
            m_controller->goToContext(TaskListFixture::kOffice);
            QTRY_COMPARE(m_view->currentProjectUID(), TaskListFixture::kOffice);
            // No row uses both H and O, so if the home context were in the back history here, it
            // could only have come from the overview on the way to the office.
            QVERIFY(!lists->backHistoryUIDs().contains(TaskListFixture::kHome));
            break;
        case '<':
            // No wait here: the list expected after a step back depends on the row, so it is
            // checked after the last step.
            lists->reloadPrevFromHistory();
            break;
        case '>':
            lists->reloadNextFromHistory();
            break;
        default:
            QFAIL("unknown step");
        }
    }
    // Waits for the list first; the tab is compared once the history step has arrived.
    QTRY_COMPARE(m_view->currentProjectUID(), shown);
    QCOMPARE(m_view->libraryTab(), tab);
}

void NavigationTest::nextStepsForDate()
{
    dirtyTheView();
    // Counted from the fixture's pinned day and not from today's date. The signal carries the day
    // as ISO text, and the picker bar must give back the same text.
    const QString day = TaskListFixture::pinnedDay().addDays(1).toString(Qt::ISODate);
    // Stands in for a click in the view. The checks follow without waiting, so the request has to
    // be handled within the emit.
    emit m_view->goToReviewNextStepsForDateRequested(day);
    QCOMPARE(m_view->libraryTab(), 0);
    QCOMPARE(m_view->currentProjectUID(), kNextSteps);
    QCOMPARE(m_view->pickerbarCalendarSelection(), day);
    verifyReset();
}

void NavigationTest::reloadKeepsWorkBreakdownWithPreview()
{
    AIActionDockWidget *list = m_controller->taskListController();
    // Work-breakdown nodes with two preview lines.
    QSettings().setValue(QStringLiteral("wbsViewNodeStyle"), 2);
    m_controller->goToProject(TaskListFixture::kPlan);
    // Set after the project is opened, so that the style under test is the one in force when the
    // reload comes.
    list->viewAsMapWithPreview(AIActionMapWidget::WorkBreakdownStyle);
    QVERIFY(list->displaysAsWBSWithPreview());
    // Created after the style change, so the model changes counted below belong to the reload.
    QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);
    m_controller->_reloadCurrentProjectSelection();
    // Shows that the list was really rebuilt; without this, a reload that did nothing would also
    // keep the style.
    QVERIFY(models.count() >= 1);
    QVERIFY(list->displaysAsWBSWithPreview());
    // The plain work breakdown and the one with preview are told apart by two queries, and falling
    // back to the plain one is the change this test guards against.
    QVERIFY(!list->displaysAsWBS());
    QCOMPARE(m_view->currentProjectUID(), TaskListFixture::kPlan);
}

// Several reload requests within one turn of the event loop are gathered into a single reload that
// runs later.
void NavigationTest::reloadRequestsMerge()
{
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    for (int i = 0; i < 3; ++i)
        emit m_view->itemListNeedsReload();
    // Still zero straight after the three signals: a request must not reload on the spot, or three
    // reloads would already be counted.
    QCOMPARE(models.count(), 0);
    // Returns at the first model change; two seconds is the upper limit and not a fixed delay.
    QVERIFY(models.wait(2000));
    // No second reload follows the first.
    QVERIFY(!models.wait(100));
    QCOMPARE(models.count(), 1);
}

KESTRUNE_TEST(NavigationTest)
#include "navigationtest.moc"
