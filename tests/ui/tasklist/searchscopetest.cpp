/*
 * Checks how a search text and a project or context scope narrow the shown task list, from the
 * view's request to the rebuilt model. A test shows a list with show(), picks a scope entry or
 * starts a search on the map widget, waits for its requestReload signal and then reads the model
 * from the controller again. Spies are made after the list is shown, so their counts cover only
 * the requests under test. The Kanban style is the exception: there a search rebuilds the scene
 * and asks for no reload.
 */
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

// The task UIDs a model shows, header rows left out.
QStringList shownTasks(const ActionModel *model, const QModelIndex &parent = QModelIndex())
{
    // Walks the model depth first, so a parent's UID comes before those of its children.
    // Duplicates stay in: a task shown under two sections is listed twice and counts twice where a
    // test compares sizes.
    QStringList uids;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString uid = index.sibling(row, ActionModel::UidColumn).data().toString();
        if (!uid.startsWith(QLatin1String("INTERNAL")) && !uid.isEmpty())
            uids << uid;
        // Runs for the skipped rows too. A section header adds no UID of its own, but the tasks
        // below it must still be found.
        uids << shownTasks(model, index);
    }
    return uids;
}

} // namespace

// The search text and the scope bar narrowing the shown list: the view
// offers the scope entries and asks for the reload, the task list rebuilds
// the model with what the view reads back.
class SearchScopeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextScopeOfAListWithoutContexts();
    void noneShowsTasksWithoutAContext();
    void allAppliesNoProjectFilter();
    void scopeOffersOnlyProjects();
    void indexBeyondTheListDoesNothing();
    void searchReloadsEveryTime();
    void searchTextMatchesLiterally_data();
    void searchTextMatchesLiterally();
    void kanbanRebuildsTheBoardInstead();

private:
    // The controller with the list `uid` shown.
    std::unique_ptr<AIActionDockWidget> show(const QString &uid);

    // Outlives the controllers: show() hands each one to a local of the test function, which is
    // gone before cleanup() closes the library.
    Library m_library;
};

void SearchScopeTest::init()
{
    // open() reports failure as a text and success as an empty one. When the check fails here, Qt
    // Test skips the test function instead of running it without a library.
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void SearchScopeTest::cleanup()
{
    m_library.close();
}

std::unique_ptr<AIActionDockWidget> SearchScopeTest::show(const QString &uid)
{
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
    return controller;
}

void SearchScopeTest::contextScopeOfAListWithoutContexts()
{
    auto controller = show(kPhase);
    AIActionMapWidget *view = controller->actionMapWidget();
    QCOMPARE(view->currentViewContextNameList(), (QStringList{QStringLiteral("All"), QStringLiteral("None")}));
    QCOMPARE(view->contextFilterUID(0), QStringLiteral("INTERNAL DISPLAY ALL"));
    QCOMPARE(view->contextFilterUID(1), QStringLiteral("INTERNAL DISPLAY NONE"));
    // Two entries make 0 and 1 the valid indexes. 2 and -1 lie just outside at either end and must
    // give an empty UID.
    QCOMPARE(view->contextFilterUID(2), QString());
    QCOMPARE(view->contextFilterUID(-1), QString());
    // A list with a linked task offers that context after the two.
    auto plan = show(kPlan);
    // Only the first two positions are fixed. The contexts after them are checked by membership,
    // so their order stays free.
    const QStringList contexts = plan->actionMapWidget()->currentViewContextNameList();
    QCOMPARE(contexts.mid(0, 2), (QStringList{QStringLiteral("All"), QStringLiteral("None")}));
    QVERIFY2(contexts.contains(QStringLiteral("Office")), qPrintable(contexts.join(", ")));
}

void SearchScopeTest::noneShowsTasksWithoutAContext()
{
    auto controller = show(kPlan);
    AIActionMapWidget *view = controller->actionMapWidget();
    // P1 has to be shown beforehand, or its absence after the filter would prove nothing.
    QVERIFY(shownTasks(controller->model()).contains(QStringLiteral("P1")));
    (void)view->currentViewContextNameList();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->filterContextByNameList(1);
    // Selector 1 means the context scope and the index is the position in its name list. The
    // project scope reports selector 0.
    QCOMPARE(view->currentFilterSelector(), 1);
    QCOMPARE(view->currentFilterIndex(), 1);
    QTRY_COMPARE(reloads.count(), 1);
    QCOMPARE(controller->model()->getScopeBarContextFilterUID(), QStringLiteral("INTERNAL DISPLAY NONE"));
    const QStringList shown = shownTasks(controller->model());
    // Both checks are needed: an empty list would also lack P1, so P2 has to remain.
    QVERIFY2(!shown.contains(QStringLiteral("P1")), qPrintable(shown.join(", ")));
    QVERIFY2(shown.contains(QStringLiteral("P2")), qPrintable(shown.join(", ")));
    // Constructing the tester already runs its consistency checks on the filtered model and
    // reports a violation as a test failure.
    QAbstractItemModelTester tester(controller->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void SearchScopeTest::allAppliesNoProjectFilter()
{
    auto controller = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    AIActionMapWidget *view = controller->actionMapWidget();
    const QStringList projects = view->currentViewProjectNameList();
    QCOMPARE(projects.value(0), QStringLiteral("All"));
    QVERIFY2(projects.contains(QStringLiteral("Plan")), qPrintable(projects.join(", ")));
    const int before = shownTasks(controller->model()).size();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->filterProjectByNameList(0);
    QCOMPARE(view->currentFilterSelector(), 0);
    QCOMPARE(view->currentFilterIndex(), 0);
    QTRY_COMPARE(reloads.count(), 1);
    // Choosing "All" still reloads, but reaches the model as an empty project filter, so the
    // number of rows stays as it was.
    QCOMPARE(controller->model()->getScopeBarProjectFilterUID(), QString());
    QCOMPARE(shownTasks(controller->model()).size(), before);

    // A project entry narrows the list to that project.
    view->filterProjectByNameList(projects.indexOf(QStringLiteral("Plan")));
    // The spy keeps counting from the first choice: one reload for "All" plus one for "Plan" gives
    // 2.
    QTRY_COMPARE(reloads.count(), 2);
    QCOMPARE(controller->model()->getScopeBarProjectFilterUID(), kPlan);
    QVERIFY(!shownTasks(controller->model()).contains(QStringLiteral("I1")));
}

void SearchScopeTest::scopeOffersOnlyProjects()
{
    // Next Actions names itself on its sections' rows (here the recently
    // completed, with a task done now); it is no project.
    QVERIFY(TaskBuilder(m_library.database().db(), QStringLiteral("DONE NOW"))
                .project(kPlan)
                .completed(XAFormats::qDateTimeToSQLDate(Clock::now()))
                .insert());
    auto controller = show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    AIActionMapWidget *view = controller->actionMapWidget();
    // The day's window comes with the reload the day bar asks for.
    QTRY_VERIFY(controller->model() && controller->model()->getProjectsUIDListForModel().contains(kPlan));
    // Read only after the model knows kPlan. Earlier the names could be just "All", and the loop
    // below would pass without looking at an entry.
    const QStringList projects = view->currentViewProjectNameList();
    QCOMPARE(projects.value(0), QStringLiteral("All"));
    for (int index = 1; index < projects.size(); ++index)
        QVERIFY2(!view->projectFilterUID(index).startsWith(QLatin1String("INTERNAL")),
                 qPrintable(projects.join(", ")));
}

void SearchScopeTest::indexBeyondTheListDoesNothing()
{
    auto controller = show(kPlan);
    AIActionMapWidget *view = controller->actionMapWidget();
    // A list's size is its first index past the end: with two entries, 0 and 1 are valid and 2
    // must be refused.
    const int contexts = view->currentViewContextNameList().size();
    const int projects = view->currentViewProjectNameList().size();
    const int selector = view->currentFilterSelector();
    const int index = view->currentFilterIndex();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->filterContextByNameList(contexts);
    view->filterProjectByNameList(projects);
    view->filterContextByNameList(-1);
    QCOMPARE(view->currentFilterSelector(), selector);
    QCOMPARE(view->currentFilterIndex(), index);
    QCOMPARE(view->contextFilterUID(contexts), QString());
    QCOMPARE(view->projectFilterUID(projects), QString());
    // A search asked for afterwards is the only reload: none was queued.
    view->startSearch();
    QTRY_COMPARE(reloads.count(), 1);
    // The model built by that search has no context filter, so the refused indexes left nothing
    // behind for the view to read back.
    QCOMPARE(controller->model()->getScopeBarContextFilterUID(), QString());
}

void SearchScopeTest::searchReloadsEveryTime()
{
    auto controller = show(kInbox);
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->setSearchText(QStringLiteral("milk"));
    view->startSearch();
    view->startSearch();
    // The second search has the same text and still counts: the requests are neither merged nor
    // dropped as unchanged.
    QTRY_COMPARE(reloads.count(), 2);
    QCOMPARE(controller->model()->searchString(), QStringLiteral("milk"));
    QCOMPARE(shownTasks(controller->model()), QStringList{QStringLiteral("I1")});
    // Clearing the text and resetting shows the list again.
    view->setSearchText(QString());
    view->resetSearch();
    QTRY_COMPARE(reloads.count(), 3);
    QCOMPARE(controller->model()->searchString(), QString());
    // One row would be no more than the search had found, so the reset has to bring back at least
    // a second.
    QVERIFY(shownTasks(controller->model()).size() > 1);
}

void SearchScopeTest::searchTextMatchesLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // "%" and "_" are wildcards in an SQL LIKE pattern. Taken as such, "%" would match every name,
    // while here it may find only "Save 50% now".
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{QStringLiteral("X1")};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{QStringLiteral("X2")};
    QTest::newRow("single quote") << QStringLiteral("it's") << QStringList{QStringLiteral("X3")};
    QTest::newRow("double quotes") << QStringLiteral("\"big\"") << QStringList{QStringLiteral("X3")};
    // Expects no match and names the table that really holds the tasks, so the row count at the
    // end of the test would notice if the text ran as a statement.
    QTest::newRow("statement breaker") << QStringLiteral("'); DROP TABLE aiitems; --") << QStringList{};
}

void SearchScopeTest::searchTextMatchesLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const QSqlDatabase db = m_library.database().db();
    QVERIFY(TaskBuilder(db, QStringLiteral("X1")).name(QStringLiteral("Save 50% now")).project(kInbox).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("X2")).name(QStringLiteral("rename file_a")).project(kInbox).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("X3")).name(QStringLiteral("it's a \"big\" one")).project(kInbox).insert());
    auto controller = show(kInbox);
    AIActionMapWidget *view = controller->actionMapWidget();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->setSearchText(text);
    view->startSearch();
    QTRY_COMPARE(reloads.count(), 1);
    // The model keeps the text as typed; any quoting done for the query must not show up here.
    QCOMPARE(controller->model()->searchString(), text);
    QCOMPARE(shownTasks(controller->model()), found);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitems"), QStringLiteral("uid = ?"), {QStringLiteral("I1")}), 1);
}

void SearchScopeTest::kanbanRebuildsTheBoardInstead()
{
    auto controller = show(kPlan);
    AIActionMapWidget *view = controller->actionMapWidget();
    view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    // Taken after the switch to Kanban, so a build caused by the switch itself is not counted with
    // the two searches.
    const int builds = view->sceneBuildCount();
    QSignalSpy reloads(view, &AIActionMapWidget::requestReload);
    view->startSearch();
    view->startSearch();
    QTRY_COMPARE(view->sceneBuildCount(), builds + 2);
    QCOMPARE(reloads.count(), 0);
}

// The include below brings in the generated meta-object code, which a Q_OBJECT class defined in a
// .cpp file needs in the same file.
KESTRUNE_TEST(SearchScopeTest)
#include "searchscopetest.moc"
