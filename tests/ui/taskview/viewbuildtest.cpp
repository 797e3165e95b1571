/*
 * Tests a task map widget against a real QML scene and a model over a small test database. One
 * database is filled once and shared by the whole run, while the engine, window, model and view
 * are made anew by open() and torn down by cleanup() after every data row. open() binds the model
 * last, and once start-up is over that binding builds the scene before it returns, so tests read
 * nodes and bars straight away. Later rebuilds come either from direct reload calls, whose result
 * is checked at once, or from model signals, which are merged and run from the event loop, so
 * those tests wait until no reload is pending.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace KitchenFixture;

namespace {

// UIDs of the two projects that initTestCase adds to the fixture's own data. kEmpty never gets a
// task, and kShared gets one member row.
const QString kEmpty = QStringLiteral("P EMPTY");
const QString kShared = QStringLiteral("P SHARED");
// A fixed clock for the fixture and for the date ranges built from it. With 13 March 2024 as
// today, addDays(-1) is 12 March on whatever day the tests run.
const QDateTime kNow(QDate(2024, 3, 13), QTime(10, 0));

struct Visual
{
    QString uid;
    bool visible = false;
    QPoint position;
};

} // namespace

// Lets the parameters travel through QTest::addColumn and QFETCH, which store values as QVariant.
// It has to stand at global scope, before the first use of the type as a column.
Q_DECLARE_METATYPE(TaskViewParameters)

// The view build: one scene per list and style, the model binding with its
// reload triggers, the scene reset and the bars the build fills.
class ViewBuildTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase and cleanupTestCase once per run, but init and cleanup around
    // every data row. A slot ending in _data supplies the rows for the slot of the same name and
    // is not run as a test.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buildsTheScene_data();
    void buildsTheScene();
    void restoreSelectsByUID();
    void missingUIDStillStartsTheEdit();
    void collapseOnBinding_data();
    void collapseOnBinding();
    void overlayFlags_data();
    void overlayFlags();
    void columnStyleOneReachesTheTopBarAsZero();
    void dropTarget_data();
    void dropTarget();
    void filterBar_data();
    void filterBar();
    void topBar_data();
    void topBar();
    void topBarNamesASearchAndTheLibraryMarksNoList_data();
    void topBarNamesASearchAndTheLibraryMarksNoList();
    void topBarFreesItsMemberModel();
    void scopeIndex_data();
    void scopeIndex();
    void shownSpan_data();
    void shownSpan();
    void bucketCounters();
    void triggers_data();
    void triggers();
    void burstMakesOneRebuild();
    void requestsDuringABuildMakeOneMore();
    void deletedModelLeavesAnEmptyScene();
    void boardStylesLeaveNoNodeOfTheListBefore_data();
    void boardStylesLeaveNoNodeOfTheListBefore();
    void reloadDuringStartUpDoesNothing();

private:
    // The test container, a model over `parameters` and a view in `style`
    // with that model bound.
    void open(const TaskViewParameters &parameters, int style, bool startup = true);
    // Looks the item up anew on each call, so it needs the window that open() loaded and must not
    // be used after cleanup().
    QQuickItem *item(const char *name) const { return TaskViewScene::find(m_window, name); }
    QQuickItem *node(const QString &uid) const;

    // Lives for the whole run. What a test writes to it stays there for the tests after it.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned here. It comes from the scene loaded into m_engine, so cleanup() clears it once
    // the engine is gone.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    // Declared after the engine and the model so that, should cleanup() not have run, the view is
    // still destroyed before both.
    std::unique_ptr<AIActionMapWidget> m_view;
    QStringList m_warnings;
};

// Fills the database once. A failed check here makes Qt Test skip the test functions, so they can
// rely on the rows being there.
void ViewBuildTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // QSqlDatabase is a handle: this copy uses the same connection as m_database and needs no
    // closing of its own.
    const QSqlDatabase db = m_database->db();
    const QString error = populate(db, kNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(ProjectBuilder(db, kEmpty).name(QStringLiteral("Empty shelf")).insert());
    // A project the user shares with members: a member row and no share tag.
    QVERIFY(ProjectBuilder(db, kShared).name(QStringLiteral("Garden")).insert());
    // The accessuid ties this row to kShared. It is what gives that project a member model in
    // topBar(), and "Bea" is the name topBarFreesItsMemberModel() reads back.
    QVERIFY(RowBuilder(db, QStringLiteral("aisyncmembers"))
                .set(QStringLiteral("uid"), QStringLiteral("M1"))
                .set(QStringLiteral("accessuid"), kShared)
                .set(QStringLiteral("accesstype"), QStringLiteral("PROJECT;1"))
                .set(QStringLiteral("name"), QStringLiteral("Bea"))
                .insert());
}

// By now cleanup() has run for the last row, so no model is left that still reads from this
// database.
void ViewBuildTest::cleanupTestCase()
{
    m_database.reset();
}

// Settings outlive the widgets, so a value stored by one row would otherwise shape the view of the
// next. They are cleared before a row for leftovers of an earlier run, and after it so that
// nothing stays behind.
void ViewBuildTest::init()
{
    QSettings().clear();
}

// Takes things down in the reverse order of open(): the view goes first, as it refers to the model
// and to items of the engine's scene. The window pointer is cleared last because the engine's end
// leaves it dangling.
void ViewBuildTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
    QSettings().clear();
}

// Sets up one complete view. Style, scale, list and delays are all set before setModel(), because
// the binding builds the scene from them. Passing startup as false leaves the view in its start-up
// phase, in which no scene is built; filterBar() and reloadDuringStartUpDoesNothing() use that.
void ViewBuildTest::open(const TaskViewParameters &parameters, int style, bool startup)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_warnings.clear();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    // Has to come before setModel(): while start-up lasts the binding builds nothing, and the
    // tests that read nodes() right after open() would find an empty scene.
    if (startup)
        m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->setScaleFactor(1.0);
    // The list is told to the view apart from the model. That lets overlayFlags() and dropTarget()
    // later name another list while the model still holds the kitchen project.
    m_view->setCurrentProjectUID(parameters.selectedProjectUID, parameters.loadflag);
    // Set before the binding, so that the delays hold from the first model signal on. The small
    // values keep the QTRY waits for a deferred rebuild short.
    m_view->setReloadDelays(5, 1);
    m_view->setModel(m_model.get(), false);
}

// Walks the scene's nodes and returns the first one with this itemUID, or null if there is none.
// The pointer is good only until the next rebuild, which replaces the node objects, so callers ask
// again after each reload.
QQuickItem *ViewBuildTest::node(const QString &uid) const
{
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

// ---- The build ----------------------------------------------------------------

void ViewBuildTest::buildsTheScene_data()
{
    QTest::addColumn<TaskViewParameters>("parameters");
    QTest::addColumn<int>("style");
    // Counts the root too: the kitchen project's five tasks and its root make 6. A value of -1
    // leaves the count unchecked, for lists whose size does not matter to the row.
    QTest::addColumn<int>("nodes");
    QTest::addColumn<QString>("rootUID"); // empty: no root node
    QTest::addColumn<bool>("rootVisible");
    QTest::addColumn<QPoint>("rootAt"); // (-1, -1): not checked
    QTest::addColumn<QString>("rootNodeUID");
    QTest::addColumn<QSize>("extent"); // passed to the map sizing; (-1, -1): not checked
    // The last call the filter bar received, as one text: "hide", or "show" with its arguments as
    // in "show 5 true".
    QTest::addColumn<QString>("filterBar");

    // The two coordinates are judged separately, and a negative one switches off its own check.
    // QPoint(-1, 12) therefore compares y alone.
    const QPoint anywhere(-1, -1);
    const QSize any(-1, -1);
    const QString header = QStringLiteral("INTERNAL SECTION HEADER");
    // Five live tasks in the project; the root stands for the project.
    QTest::newRow("empty project: no root, margins only")
        << TaskViewParameters(kEmpty) << 2 << 0 << QString() << false << anywhere << QString() << QSize(24, 64)
        << "hide";
    QTest::newRow("project list: invisible root")
        << TaskViewParameters(kProject) << 2 << 6 << header << false << QPoint(-18 + 12, 12) << kProject << any
        << "hide";
    QTest::newRow("project mind map") << TaskViewParameters(kProject) << 0 << 6 << header << true << anywhere
                                      << kProject << any << "hide";
    // The second argument is the load flag. The review lists here are opened with 2, and open()
    // hands the same value on to the view.
    TaskViewParameters everything(QStringLiteral("INTERNAL REVIEW EVERYTHING"), 2);
    // A review list covers no single project, so its root carries the UID "puid" and rootNodeUID()
    // is expected to be empty.
    QTest::newRow("review list in the WBS: visible puid root")
        << everything << 1 << -1 << QStringLiteral("puid") << true << anywhere << QString() << any << "hide";
    // Only the root becomes a node in this style, and it adds nothing to the extent: 24 by 64 is
    // also what the empty project gives.
    QTest::newRow("gantt: the root alone")
        << TaskViewParameters(kProject) << 6 << 1 << header << true << QPoint(12, 12) << kProject << QSize(24, 64)
        << "hide";
    // One fixture task matches "tiles", so the scene holds two nodes, the root and the hit.
    // Without a search this style leaves no nodes at all, as
    // boardStylesLeaveNoNodeOfTheListBefore() shows.
    TaskViewParameters search(kProject);
    search.searchstring = QStringLiteral("tiles");
    QTest::newRow("search in kanban: list layout under a visible root")
        << search << 4 << 2 << header << true << QPoint(12, 12) << kProject << any << "hide";
    // Holds both quote characters and the two wildcards of SQL LIKE. The text must reach the query
    // as plain characters. It matches nothing, and the scene ends up like that of the empty
    // project, without even a root.
    TaskViewParameters quotes(kProject);
    quotes.searchstring = QStringLiteral("\"%_'");
    QTest::newRow("search with quotes and wildcards finds nothing")
        << quotes << 2 << 0 << QString() << false << anywhere << QString() << QSize(24, 64) << "hide";
    // A range from 12 March 00:00 to 15 March 23:59, so four calendar days with today among them.
    TaskViewParameters nextSteps(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    nextSteps.fromDate = QDateTime(kNow.date().addDays(-1), QTime(0, 0));
    nextSteps.tillDate = QDateTime(kNow.date().addDays(2), QTime(23, 59));
    QTest::newRow("next steps over days: no preview, root at 12")
        << nextSteps << 1 << -1 << QStringLiteral("puid") << true << QPoint(-1, 12) << QString() << any
        << "show 5 true";
}

// Checks the state that open() leaves behind, with no event processed in between. The build has to
// be complete when the binding returns.
void ViewBuildTest::buildsTheScene()
{
    QFETCH(TaskViewParameters, parameters);
    QFETCH(int, style);
    QFETCH(int, nodes);
    QFETCH(QString, rootUID);
    QFETCH(bool, rootVisible);
    QFETCH(QPoint, rootAt);
    QFETCH(QString, rootNodeUID);
    QFETCH(QSize, extent);
    QFETCH(QString, filterBar);

    open(parameters, style);
    const QList<QQuickItem *> scene = m_view->nodes();
    if (nodes >= 0)
        QCOMPARE(scene.size(), nodes);
    QCOMPARE(m_view->rootNodeUID(), rootNodeUID);
    QVERIFY(!m_view->calendarPreview());
    // The running flag must have been taken back at the end of the build, also for rows that
    // produce no node.
    QVERIFY(!m_view->mapReloadIsRunning());
    QCOMPARE(item("mapFilterBar")->property("lastCall").toString(), filterBar);
    if (extent.width() >= 0)
        QCOMPARE(m_view->lastBuildExtent(), extent);
    // An empty rootUID says that the scene has no nodes whatsoever. The remaining checks need a
    // root, so the row ends here.
    if (rootUID.isEmpty()) {
        QVERIFY(scene.isEmpty());
        return;
    }
    QVERIFY(!scene.isEmpty());
    // The build puts the root first in nodes(), which is also why the first search hit is found at
    // index 1 below.
    QQuickItem *root = scene.first();
    QCOMPARE(root->property("itemUID").toString(), rootUID);
    QCOMPARE(root->isVisible(), rootVisible);
    if (rootAt.x() >= 0)
        QCOMPARE(int(root->x()), rootAt.x());
    if (rootAt.y() >= 0)
        QCOMPARE(int(root->y()), rootAt.y());
    // Every node hangs in the map container, every task node under the root.
    for (QQuickItem *each : scene)
        QVERIFY(each->parentItem() == item("mapContainer"));
    // Only a search with at least one hit has a node whose indent can be measured; the search that
    // finds nothing has already returned above.
    if (parameters.searchstring.isEmpty() || scene.size() < 2)
        return;
    // Search results get the list's indent whatever the style.
    QCOMPARE(int(scene.at(1)->x()), int(root->x()) + m_view->treeItemSpacingX());
}

// Follows the selection through three reloads: one that names a task, one that restores what was
// selected, and one that drops it. Each reload replaces the node objects, so the selection can
// only be carried over by UID.
void ViewBuildTest::restoreSelectsByUID()
{
    open(TaskViewParameters(kProject), 2);
    // Attached after open(), so that signals from the first build are not counted.
    QSignalSpy selected(m_view.get(), &AIActionMapWidget::selectionChanged);
    m_view->reloadTaskmap(true, kTiles, false);
    QCOMPARE(m_view->currentUID(), kTiles);
    QCOMPARE(selected.count(), 1);
    QVERIFY(node(kTiles)->property("itemIsSelected").toBool());
    // The third argument of the reload was false, so no edit may have been started.
    // missingUIDStillStartsTheEdit() covers the true case.
    QVERIFY(!m_view->recordedCalls().contains(QStringLiteral("edit")));

    // A rebuild keeps the single selected task, now a new node object.
    QPointer<QQuickItem> before = node(kTiles);
    m_view->reloadTaskmap(true);
    // The old node may already be destroyed, which clears the QPointer, or it may still exist
    // outside the window. Either way it is no longer on screen.
    QVERIFY(before.isNull() || !before->window());
    QCOMPARE(m_view->currentUID(), kTiles);
    QVERIFY(node(kTiles)->property("itemIsSelected").toBool());

    // Without restore the selection goes.
    m_view->reloadTaskmap(false);
    QCOMPARE(m_view->selectionCount(), 0);
}

// A UID that matches no task selects nothing, yet the request to edit is still carried out.
// Selecting and editing are separate steps of the reload.
void ViewBuildTest::missingUIDStillStartsTheEdit()
{
    open(TaskViewParameters(kProject), 2);
    // Drops whatever the first build recorded, so an "edit" found below can only stem from the
    // reload.
    m_view->clearRecordedCalls();
    m_view->reloadTaskmap(true, QStringLiteral("T NOT THERE"), true);
    QCOMPARE(m_view->selectionCount(), 0);
    QVERIFY(m_view->recordedCalls().contains(QStringLiteral("edit")));
}

void ViewBuildTest::collapseOnBinding_data()
{
    QTest::addColumn<TaskViewParameters>("parameters");
    QTest::addColumn<QStringList>("collapsed");

    TaskViewParameters nextSteps(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    nextSteps.fromDate = QDateTime(kNow.date().addDays(-1), QTime(0, 0));
    nextSteps.tillDate = QDateTime(kNow.date(), QTime(23, 59));
    QTest::newRow("a project collapses nothing") << TaskViewParameters(kProject) << QStringList();
    TaskViewParameters completed(kProject);
    // With this flag set the binding is expected to yield exactly one collapsed key, made of the
    // group's name, a semicolon and the project UID.
    completed.showRecentlyCompleted = true;
    QTest::newRow("recently completed starts collapsed")
        << completed << QStringList{QStringLiteral("INTERNAL RECENTLY COMPLETED;") + kProject};
}

void ViewBuildTest::collapseOnBinding()
{
    QFETCH(TaskViewParameters, parameters);
    QFETCH(QStringList, collapsed);
    open(parameters, 2);
    QCOMPARE(m_view->collapsedKeys(), collapsed);
    // Binding again recomputes the keys and makes a new selection model.
    QPointer<QItemSelectionModel> selection = m_view->selectionModel();
    // A key that no binding would compute. If it were still there after setModel(), the keys would
    // have been added to rather than computed afresh.
    m_view->setCollapsedKeys({QStringLiteral("stale")});
    m_view->setModel(m_model.get(), false);
    QCOMPARE(m_view->collapsedKeys(), collapsed);
    // Comparing addresses is sound because the old selection model is still alive, as the next
    // check shows, so the new one cannot have taken over its address.
    QVERIFY(m_view->selectionModel() != selection.data());
    QVERIFY(!selection.isNull()); // the old one stays with its model
}

// ---- Scene reset -----------------------------------------------------------------

void ViewBuildTest::overlayFlags_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("flags");

    QTest::newRow("search") << kProject << 0 << "tiles"
                            << "project false,context false,dashboard false,title false";
    QTest::newRow("search on the dashboard") << "INTERNAL PROJECT DASHBOARD" << 0 << "tiles"
                                             << "project false,context false,dashboard false,title false";
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << 0 << ""
                               << "project false,context false,dashboard true,title true";
    QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << ""
                           << "project false,context false,dashboard false,title false";
    QTest::newRow("review list") << "INTERNAL REVIEW TODAY" << 2 << ""
                                 << "project false,context false,dashboard false,title false";
    QTest::newRow("project") << kProject << 0 << ""
                             << "project true,context false,dashboard false,title true";
    QTest::newRow("context") << kAlice << 1 << ""
                             << "project false,context true,dashboard false,title true";
    QTest::newRow("shared project") << kProject << 3 << ""
                                    << "project false,context false,dashboard false,title true";
}

void ViewBuildTest::overlayFlags()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(QString, search);
    QFETCH(QString, flags);
    // The scene is always built from the kitchen project, since a reset only clears nodes if there
    // are some. The row's own list is named afterwards and reaches the flags through the reset.
    TaskViewParameters parameters(kProject);
    parameters.searchstring = search;
    open(parameters, 2);
    m_view->setCurrentProjectUID(list, loadflag);
    QQuickItem *layout = item("mapLayoutItem");
    // Forgets the flags that the first build recorded, so the list compared below comes from this
    // reset alone.
    layout->setProperty("overlayFlags", QVariantList());
    // value(0) gives null for an empty list instead of asserting, so a scene without nodes fails
    // at the next check. The QPointer then tells whether the item is destroyed.
    const QPointer<QQuickItem> before = m_view->nodes().value(0);
    QVERIFY(before);
    m_view->resetSceneView();
    QCOMPARE(layout->property("overlayFlags").toStringList().join(QLatin1Char(',')), flags);
    // The scene is empty and its items are destroyed before the reset
    // returns.
    QVERIFY(m_view->nodes().isEmpty());
    QVERIFY(m_view->connections().isEmpty());
    QVERIFY(before.isNull());
}

// The top bar is given a column style one lower than the view's: 1 arrives as 0 and 3 as 2. The
// map style is passed on unchanged, so 2 stays 2 in both bars.
void ViewBuildTest::columnStyleOneReachesTheTopBarAsZero()
{
    open(TaskViewParameters(kProject), 2);
    m_view->setColumnStyle(1);
    m_view->resetSceneView();
    QQuickItem *topBar = item("mapExtTopBar");
    QCOMPARE(topBar->property("currentColumnStyle").toInt(), 0);
    QCOMPARE(topBar->property("currentMapStyle").toInt(), 2);
    QCOMPARE(item("mapExtRibbonBar")->property("currentMapStyle").toInt(), 2);
    // A reset of an empty scene only refreshes the bars.
    m_view->setColumnStyle(3);
    m_view->resetSceneView();
    QCOMPARE(topBar->property("currentColumnStyle").toInt(), 2);
}

// ---- The build's bar steps ---------------------------------------------------------

void ViewBuildTest::dropTarget_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("accepts");

    QTest::newRow("inbox") << "GLOBAL INBOX" << false << true;
    QTest::newRow("project") << kProject << false << true;
    QTest::newRow("read-only project") << kProject << true << false;
    QTest::newRow("review list") << "INTERNAL REVIEW TODAY" << false << true;
    QTest::newRow("trash") << "GLOBAL DELETED" << false << false;
    QTest::newRow("completed") << "GLOBAL COMPLETED" << false << false;
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << false << false;
}

void ViewBuildTest::dropTarget()
{
    QFETCH(QString, list);
    QFETCH(bool, readOnly);
    QFETCH(bool, accepts);
    open(TaskViewParameters(kProject), 2);
    m_view->setCurrentProjectUID(list, 0);
    // open() has set the view writable, so the mode has to be changed after it, and the reload
    // then brings it to the scene.
    m_view->setReadOnlyMode(readOnly);
    m_view->reloadTaskmap(false);
    QCOMPARE(item("mapLayoutItem")->property("isValidDropTarget").toBool(), accepts);
    // The container looks at the read-only mode alone. For the trash it accepts drops while
    // isValidDropTarget is false, so the two properties can differ and are checked apart.
    QCOMPARE(item("mapContainer")->property("acceptDrop").toBool(), !readOnly);
    QCOMPARE(item("mapContainer")->property("swipeActionOngoing_").toBool(), false);
}

void ViewBuildTest::filterBar_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("search");
    // The day chosen in the calendar, as text; empty for none.
    QTest::addColumn<QString>("dts");
    // Expected sideBarButtonType: -1 whenever the bar is hidden, 1 for the duration list, 0 for
    // next steps and someday.
    QTest::addColumn<int>("buttonType");
    QTest::addColumn<QString>("call");

    // The list has a filter bar of its own, as the next row shows, but a search hides it.
    QTest::newRow("search") << "INTERNAL REVIEW DURATION"
                            << "x"
                            << "" << -1 << "hide";
    QTest::newRow("duration") << "INTERNAL REVIEW DURATION"
                              << ""
                              << "" << 1 << "show 2 false";
    // A chosen day changes the call from "show 5 true" to "expand", with the day's text passed on
    // unaltered.
    QTest::newRow("next steps with a day") << "INTERNAL REVIEW NEXT STEPS"
                                           << ""
                                           << "2024-03-14 09:00:00"
                                           << 0 << "expand false 2024-03-14 09:00:00";
    QTest::newRow("next steps without a day") << "INTERNAL REVIEW NEXT STEPS"
                                              << ""
                                              << "" << 0 << "show 5 true";
    QTest::newRow("someday: first entry") << "INTERNAL REVIEW SOMEDAY"
                                          << ""
                                          << "" << 0 << "show 0 true";
    // Text too short to be a full day counts as no day: the call is the same as in the row above
    // with an empty text.
    QTest::newRow("short day text") << "INTERNAL REVIEW SOMEDAY"
                                    << ""
                                    << "2024-03" << 0 << "show 0 true";
    QTest::newRow("other list") << "GLOBAL INBOX"
                                << ""
                                << "" << -1 << "hide";
}

void ViewBuildTest::filterBar()
{
    QFETCH(QString, list);
    QFETCH(QString, search);
    QFETCH(QString, dts);
    QFETCH(int, buttonType);
    QFETCH(QString, call);
    TaskViewParameters parameters(list, 2);
    parameters.searchstring = search;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Opened in the start-up phase, so that the day can be chosen before any scene is built.
    open(parameters, 2, false);
    m_view->pickerbarCalendarSelectionChanged(dts);
    m_view->startupFinised();
    // The first build of this view. It runs after the day is set and start-up has ended, so the
    // recorded call reflects both.
    m_view->reloadTaskmap(false);
    QQuickItem *filterBar = item("mapFilterBar");
    QCOMPARE(filterBar->property("sideBarButtonType").toInt(), buttonType);
    QCOMPARE(filterBar->property("lastCall").toString(), call);
}

// ---- Top bar and scope bar ------------------------------------------------------

void ViewBuildTest::topBar_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    // view style, view filter, grouping, columns selection enabled
    QTest::addColumn<QString>("selections");
    QTest::addColumn<QString>("type");
    // A null QString() leaves the title unchecked, while "" is empty but not null and so demands
    // an empty title. The first three rows use the former, the review list the latter.
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("memberModel");

    QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << "1100"
                           << "P" << QString() << false;
    QTest::newRow("trash") << "GLOBAL DELETED" << 0 << "0100"
                           << "P" << QString() << false;
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << 0 << "0001"
                               << "R" << QString() << false;
    QTest::newRow("review today") << "INTERNAL REVIEW TODAY" << 2 << "0110"
                                  << ""
                                  << "" << false;
    QTest::newRow("context") << kAlice << 1 << "0100"
                             << "C"
                             << "Alice" << false;
    QTest::newRow("project") << kProject << 0 << "1100"
                             << "P"
                             << "Kitchen renovation" << false;
    // This row and the next open the same project. Its member row yields a member model under load
    // flag 0 but not under 3.
    QTest::newRow("shared by me") << kShared << 0 << "1100"
                                  << "P"
                                  << "Garden" << true;
    QTest::newRow("shared by me, opened as shared") << kShared << 3 << "1100"
                                                    << "P"
                                                    << "Garden" << false;
}

void ViewBuildTest::topBar()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(QString, selections);
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(bool, memberModel);
    open(TaskViewParameters(list, loadflag), 2);
    m_view->initTopBar();
    QQuickItem *topBar = item("mapExtTopBar");
    QString shown;
    // The order of the flags has to match the digits of the "selections" column.
    for (const char *flag : {"viewStyleSelectionEnabled", "viewFilterSelectionEnabled", "groupStyleSelectionEnabled",
                             "columnStyleSelectionEnabled"})
        shown += topBar->property(flag).toBool() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shown, selections);
    QCOMPARE(topBar->property("projectType").toString(), type);
    QCOMPARE(topBar->property("projectUID").toString(), list);
    if (!title.isNull())
        QCOMPARE(topBar->property("projectTitle").toString(), title);
    // Holds for every row, also where the title itself is left unchecked: view and top bar must
    // agree on it.
    QCOMPARE(m_view->currentTitle(), topBar->property("projectTitle").toString());
    QCOMPARE(topBar->property("memberModel").value<QObject *>() != nullptr, memberModel);
    if (type == QLatin1String("C")) {
        QCOMPARE(topBar->property("projectCategory").toString(), QStringLiteral("0"));
        QCOMPARE(topBar->property("projectFlagged").toString(), QString());
    }
}

// A search shows tasks of every list: the title says so rather than keep
// the name of the list it started from, and the library marks no list.
void ViewBuildTest::topBarNamesASearchAndTheLibraryMarksNoList_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("title");
    QTest::newRow("a search") << "tile"
                              << "Search Results";
    QTest::newRow("no search") << QString() << "Kitchen renovation";
}

void ViewBuildTest::topBarNamesASearchAndTheLibraryMarksNoList()
{
    QFETCH(QString, search);
    QFETCH(QString, title);
    TaskViewParameters parameters(kProject);
    parameters.searchstring = search;
    open(parameters, 2);
    m_view->initTopBar();
    QCOMPARE(item("mapExtTopBar")->property("projectTitle").toString(), title);
    QCOMPARE(item("mapLayoutItem")->property("searchResultsShown").toBool(), !search.isEmpty());
}

// Each call of initTopBar() makes a new member model. The one before must be destroyed rather than
// pile up with every refresh.
void ViewBuildTest::topBarFreesItsMemberModel()
{
    open(TaskViewParameters(kShared), 2);
    m_view->initTopBar();
    QPointer<QObject> first = item("mapExtTopBar")->property("memberModel").value<QObject *>();
    QVERIFY(first);
    // The project's members, as the top bar's member row reads them.
    const auto *members = qobject_cast<QAbstractItemModel *>(first.data());
    QVERIFY(members);
    QCOMPARE(members->rowCount(), 1);
    // Finds the role number by its name, as QML does, so the test does not depend on the numeric
    // value of the role.
    QCOMPARE(members->index(0, 0).data(members->roleNames().key("name")).toString(), QStringLiteral("Bea"));
    m_view->initTopBar();
    // Waits with the event loop running, as the old model may be released by a deferred delete and
    // not within the call.
    QTRY_VERIFY(first.isNull());
    QVERIFY(item("mapExtTopBar")->property("memberModel").value<QObject *>());
}

void ViewBuildTest::scopeIndex_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("projectFilter");
    QTest::addColumn<QString>("contextFilter");
    QTest::addColumn<int>("index");

    // The scope bar's UID lists: projects "INTERNAL DISPLAY ALL", P KITCHEN,
    // P EMPTY, P KITCHEN; contexts "INTERNAL DISPLAY ALL", C ALICE.
    QTest::newRow("project, last of repeats") << 0 << kProject << "" << 3;
    // The selector decides which filter counts. With 0 the context filter is ignored although it
    // is set, and the empty project filter gives -1.
    QTest::newRow("project filter empty") << 0 << "" << kAlice << -1;
    QTest::newRow("context") << 1 << "" << kAlice << 1;
    QTest::newRow("context not listed") << 1 << ""
                                        << "C GONE" << -1;
    QTest::newRow("no selector") << -1 << kProject << kAlice << -1;
}

void ViewBuildTest::scopeIndex()
{
    QFETCH(int, selector);
    QFETCH(QString, projectFilter);
    QFETCH(QString, contextFilter);
    QFETCH(int, index);
    TaskViewParameters parameters(QStringLiteral("GLOBAL INBOX"));
    parameters.scopebarProjectUID = projectFilter;
    parameters.scopebarContextUID = contextFilter;
    open(parameters, 2);
    m_view->setScopeBarUIDLists({QStringLiteral("INTERNAL DISPLAY ALL"), kProject, kEmpty, kProject},
                                {QStringLiteral("INTERNAL DISPLAY ALL"), kAlice});
    // -5 is an index that no row expects. Finding the right one below proves that initScopeBar()
    // computed it, even where the answer is -1.
    m_view->setScopeBarChoice(selector, -5);
    QQuickItem *scopeBar = item("mapExtScopeBar");
    // The bar may already have been reloaded while the view was opened, so the test counts from
    // here.
    const int reloads = scopeBar->property("reloadCalls").toInt();
    // The quotes, percent sign and underscores have to arrive in the search field exactly as
    // given, neither escaped nor cut.
    m_view->initScopeBar(QStringLiteral("a \"quoted\" 50% _x_"));
    QCOMPARE(scopeBar->property("reloadCalls").toInt(), reloads + 1);
    QCOMPARE(scopeBar->property("selector").toInt(), selector);
    QCOMPARE(scopeBar->property("index").toInt(), index);
    QCOMPARE(m_view->searchText(), QStringLiteral("a \"quoted\" 50% _x_"));
    QCOMPARE(item("mapExtRibbonBar")->property("activateSearchCalls").toInt(), 1);
    // An empty text clears the field without activating the search.
    m_view->setSearchText(QString());
    QCOMPARE(item("searchFieldInputDesktop")->property("text").toString(), QString());
    QCOMPARE(item("mapExtRibbonBar")->property("activateSearchCalls").toInt(), 1);
}

// 1 March from 00:00 to 23:59 is one day and gives a single date. With six days added the text
// joins both ends, as in "Fri Mar 1 2024 - Thu Mar 7 2024".
void ViewBuildTest::shownSpan_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<QString>("text");

    const QDate first(2024, 3, 1);
    QTest::newRow("one day") << QDateTime(first, QTime(0, 0)) << QDateTime(first, QTime(23, 59))
                             << first.toString(Qt::TextDate);
    QTest::newRow("a week") << QDateTime(first, QTime(0, 0)) << QDateTime(first.addDays(6), QTime(23, 59))
                            << first.toString(Qt::TextDate) + " - " + first.addDays(6).toString(Qt::TextDate);
}

void ViewBuildTest::shownSpan()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(QString, text);
    TaskViewParameters parameters(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    parameters.fromDate = from;
    parameters.tillDate = till;
    open(parameters, 2);
    QCOMPARE(m_view->hrtextForDayPickerSelection(), text);
    QCOMPARE(item("mapExtTopBar")->property("displaySpanSubtitle").toString(), text);
    // -1 stands for no chosen entry in the picker, for which the text is still a duration, "0
    // Mins".
    m_view->setPickerbarSelection(-1);
    QCOMPARE(m_view->hrtextForDurationPickerSelection(), QStringLiteral("0 Mins"));
}

// Covers the two sets of buckets, durations and days. Known values are planted first, so that a
// counter which the reload fails to write shows up.
void ViewBuildTest::bucketCounters()
{
    open(TaskViewParameters(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2), 2);
    CalendarBarList *durations = m_view->durationBarList();
    QVERIFY(durations && durations->count() > 0);
    // 7 is there to be overwritten: every left counter has to come back as 0.
    for (int i = 0; i < durations->count(); ++i)
        durations->at(i)->setLeftCounter(7);
    m_view->reloadDurationBarCounters();
    for (int i = 0; i < durations->count(); ++i) {
        CalendarBarObject *bucket = durations->at(i);
        // A bucket without a positive duration has nothing to match, so it counts no tasks.
        if (bucket->duration() <= 0)
            QCOMPARE(bucket->counter(), 0);
        QCOMPARE(bucket->leftCounter(), 0);
        QCOMPARE(bucket->rightCounter(), 0);
    }

    // "Choose tiles" is reviewed yesterday evening: one bucket over that
    // time counts it, a bucket without dates keeps its counters.
    CalendarBarList *days = m_view->calendarBarList();
    // Two buckets are needed, one with dates and one without.
    QVERIFY(days && days->count() > 1);
    const QDateTime yesterday(kNow.date().addDays(-1), QTime(0, 0));
    // The bucket runs from 12 March 00:00 to 13 March 00:00, which takes in the evening of the
    // 12th.
    days->at(0)->setStart(yesterday);
    days->at(0)->setEnd(yesterday.addDays(1));
    days->at(1)->setStart(QDateTime());
    days->at(1)->setCounter(42);
    // Attached after the bucket's dates are set, so it records only what the reloads change.
    QSignalSpy changes(days->at(0), &CalendarBarObject::counterChanged);
    m_view->reloadCalendarBarCounters();
    QCOMPARE(days->at(0)->counter(), 1);
    QCOMPARE(days->at(0)->leftCounter(), 0);
    QCOMPARE(days->at(0)->rightCounter(), 0);
    QCOMPARE(days->at(1)->counter(), 42);
    // The second reload finds the same counts and must stay silent, or whatever listens to the
    // signal would update for nothing.
    const int signalled = changes.count();
    m_view->reloadCalendarBarCounters();
    QCOMPARE(changes.count(), signalled); // change-only
}

// ---- Binding and triggers ---------------------------------------------------------

void ViewBuildTest::triggers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("autoReload");
    QTest::addColumn<int>("rebuilds");

    QTest::newRow("one-row edit refreshes its node") << "row" << true << 0;
    QTest::newRow("change over rows rebuilds later") << "rows" << true << 1;
    QTest::newRow("layout change rebuilds") << "layout" << true << 1;
    QTest::newRow("auto reload off: rows") << "rows" << false << 0;
    QTest::newRow("auto reload off: layout") << "layout" << false << 0;
}

void ViewBuildTest::triggers()
{
    QFETCH(QString, change);
    QFETCH(bool, autoReload);
    QFETCH(int, rebuilds);
    open(TaskViewParameters(kProject), 2);
    if (!autoReload)
        m_view->disableAutoReload();
    const QList<QQuickItem *> before = m_view->nodes();
    const int builds = m_view->sceneBuildCount();
    const QModelIndex tiles = m_model->indexForUID(kTiles, QString());
    if (change == QLatin1String("row")) {
        QVERIFY(m_model->setData(tiles.sibling(tiles.row(), ActionModel::NameColumn), QStringLiteral("Choose grout")));
        // Refreshed in place, at once, with the same node objects.
        QCOMPARE(m_view->nodes(), before);
        QCOMPARE(node(kTiles)->property("title").toString(), QStringLiteral("Choose grout"));
        // Puts the name back, because other tests share the database and search for "tiles".
        QVERIFY(m_model->setData(tiles.sibling(tiles.row(), ActionModel::NameColumn), QStringLiteral("Choose tiles")));
    } else if (change == QLatin1String("rows")) {
        // Rows 0 to 2 in one signal. The data itself is unchanged; the size of the range alone
        // asks for the rebuild.
        emit m_model->dataChanged(m_model->index(0, 0), m_model->index(2, 0));
        QCOMPARE(m_view->sceneBuildCount(), builds); // not yet
    } else {
        emit m_model->layoutChanged();
    }
    if (rebuilds) {
        QTRY_COMPARE(m_view->sceneBuildCount(), builds + rebuilds);
    } else {
        // An unchanged count alone could mean that a rebuild is merely still to come, so it must
        // also be certain that none is waiting.
        QVERIFY(!m_view->isReloadPending());
        QCOMPARE(m_view->sceneBuildCount(), builds);
    }
}

// 23 signals arrive without the event loop running in between, so they all fall into the wait of
// one pending rebuild and must raise the count by exactly one.
void ViewBuildTest::burstMakesOneRebuild()
{
    open(TaskViewParameters(kProject), 2);
    const int builds = m_view->sceneBuildCount();
    for (int i = 0; i < 20; ++i)
        emit m_model->dataChanged(m_model->index(0, 0), m_model->index(1, 0));
    for (int i = 0; i < 3; ++i)
        emit m_model->layoutChanged();
    QTRY_VERIFY(!m_view->isReloadPending());
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
    // Nothing more follows.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
}

// A build must not start inside another one. Requests that arrive while the scene fills are held
// back and merged into a single build afterwards.
void ViewBuildTest::requestsDuringABuildMakeOneMore()
{
    open(TaskViewParameters(kProject), 2);
    int depth = 0;
    int deepest = 0;
    bool asked = false;
    connect(m_view.get(), &AIActionMapWidget::sceneBuildStarted, this, [&]() {
        // Goes up when a build starts and down when it ends, so a nested build would bring deepest
        // to 2.
        deepest = qMax(deepest, ++depth);
        // Only the first build asks for more. If the follow-up build did so as well, each would
        // cause another and the pending flag might never clear.
        if (asked)
            return;
        asked = true;
        // A timer and a QML call ask for a reload while the scene fills, and
        // the events of the wait are processed.
        QTimer::singleShot(0, m_view.get(), [this]() { m_view->reload(); });
        QMetaObject::invokeMethod(m_view.get(), "reload");
        QCoreApplication::processEvents();
    });
    connect(m_view.get(), &AIActionMapWidget::sceneBuildFinished, this, [&]() { --depth; });
    const int builds = m_view->sceneBuildCount();
    m_view->reloadTaskmap(true);
    // Only the requested build has finished by now; the requests made during it are still waiting.
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
    QVERIFY(m_view->isReloadPending());
    QTRY_VERIFY(!m_view->isReloadPending());
    // Two for the whole test: the build called for above and one more for both requests together.
    QCOMPARE(m_view->sceneBuildCount(), builds + 2);
    QCOMPARE(deepest, 1);
    // The root and five tasks, as after a plain build, so nothing was added twice or lost.
    QCOMPARE(m_view->nodes().size(), 6);
}

// The model may be destroyed while a rebuild is still waiting for it. The view must let go of its
// pointer, and neither the waiting rebuild nor a direct reload may reach for the old model.
void ViewBuildTest::deletedModelLeavesAnEmptyScene()
{
    open(TaskViewParameters(kProject), 2);
    QVERIFY(!m_view->nodes().isEmpty());
    emit m_model->layoutChanged(); // a rebuild waits for the model
    m_model.reset();
    QVERIFY(!m_view->model());
    QTRY_VERIFY(!m_view->isReloadPending());
    // A direct reload without a model has to end in an empty scene, with the UID of the former
    // root cleared as well.
    m_view->reload(true);
    QVERIFY(m_view->nodes().isEmpty());
    QCOMPARE(m_view->rootNodeUID(), QString());
}

void ViewBuildTest::boardStylesLeaveNoNodeOfTheListBefore_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("style");
    QTest::newRow("kanban") << kProject << int(AIActionMapWidget::KanbanStyle);
    QTest::newRow("dashboard") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << int(AIActionMapWidget::DashboardStyle);
}

void ViewBuildTest::boardStylesLeaveNoNodeOfTheListBefore()
{
    QFETCH(QString, list);
    QFETCH(int, style);
    open(TaskViewParameters(kProject), AIActionMapWidget::TaskListStyle);
    // Guarded pointers, taken while the list is shown. They turn null as the nodes are destroyed,
    // which plain pointers could not tell.
    const QList<QPointer<QQuickItem>> before = [this] {
        QList<QPointer<QQuickItem>> kept;
        for (QQuickItem *each : m_view->nodes())
            kept << each;
        return kept;
    }();
    QVERIFY(before.size() > 1);
    m_view->setCurrentProjectUID(list, 0);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->reload(false);
    // None of the list's nodes is in the view's lists, and all are
    // destroyed before the switch returns, no event processed.
    QVERIFY(m_view->nodes().isEmpty());
    // No item may be set aside for later deletion either; otherwise nodes() could be empty while
    // the old items still exist.
    QCOMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QQuickItem> &each : before)
        QVERIFY(!each);
}

// Start-up is never ended here, so each way to ask for a scene is tried in vain: another model, a
// direct reload and a signal from the bound model.
void ViewBuildTest::reloadDuringStartUpDoesNothing()
{
    open(TaskViewParameters(kProject), 2, false);
    QCOMPARE(m_view->sceneBuildCount(), 0);
    // A local model that ends with this function. The view must refuse it and keep the one bound
    // by open().
    ActionModel other(m_database->db(), TaskViewParameters(QStringLiteral("GLOBAL INBOX")));
    m_view->reloadFromModel(&other, false);
    QCOMPARE(m_view->model(), m_model.get());
    m_view->reload(true);
    emit m_model->layoutChanged();
    // If the signal did start a wait, it has to run out without a build before the count is read.
    QTRY_VERIFY(!m_view->isReloadPending());
    QCOMPARE(m_view->sceneBuildCount(), 0);
    QVERIFY(m_view->nodes().isEmpty());
}

// The class is defined in a source file, so the output of moc for its Q_OBJECT has to be included
// after it, as the next line does.
KESTRUNE_TEST(ViewBuildTest)
#include "viewbuildtest.moc"
