/*
 * Checks where task nodes land, how they are joined, locked and sized, against figures worked out
 * by hand. Each test calls build(), which loads the scene and gives the view a model, a style and
 * a root node; the walk tests then set a LayoutState, run parseTree() and read the result back
 * from nodes(), connections() or layoutState(). One seeded database serves the whole run, while
 * engine, model and view are made anew by build() and dropped in cleanup(). The layout state and
 * the collapsed keys have to be set before the walk, because it starts from them.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using Placement = QList<QPoint>;

// The tree walk that places one node per row, the map sizing after it and
// the node factory it calls.
class TreeWalkTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placesTheRows_data();
    void placesTheRows();
    void connectorsJoinTheMapNodes();
    void collapsedRowHidesItsSubtree();
    void recentlyCompletedOnlyOutsideTheMaps_data();
    void recentlyCompletedOnlyOutsideTheMaps();
    void panelsAndLanesShowOneColumn_data();
    void panelsAndLanesShowOneColumn();
    void deepChainKeepsDepthFirstOrder();
    void factoryHandsOverTheNodeSize();
    void editingLocks_data();
    void editingLocks();
    void mapSizeByStyle_data();
    void mapSizeByStyle();
    void listNodesEndAtOneEdge();
    void shortListFillsTheViewport();
    void listRestacksByHeight();
    void swipeButtonsHideOnTaskNodes();

private:
    // Scene, model and view in `style` at zoom 1; `sections` adds the
    // recently completed section.
    void build(int style, bool sections = false);
    QStringList walkedUIDs() const;
    Placement walkedPlaces() const;

    // Opened once for the whole run. The model that build() makes reads through its connection, so
    // the database has to outlive m_model.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the scene loaded into m_engine, not to the test: use it only between build() and
    // cleanup().
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // The node a walk starts from. It hangs in the scene's mapContainer and is made anew by each
    // build().
    QQuickItem *m_root = nullptr;
    // Filled through the pointer handed to TaskViewScene::load(), so it is a member that lives
    // longer than the engine. init() empties it, or warnings of one test would count against the
    // next.
    QStringList m_warnings;
};

void TreeWalkTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // Sorted by name the top-level tasks read T3, T2, T1, the reverse of their UIDs. A list sorted
    // by UID can therefore not pass for one sorted by name.
    const QSqlDatabase db = m_database->db();
    const QString p = QStringLiteral("P");
    QVERIFY(ProjectBuilder(db, p).name(QStringLiteral("Kitchen renovation")).insert());
    // By name: Book electrician, Choose tiles, Order cabinets > Measure walls > Buy laser meter.
    QVERIFY(TaskBuilder(db, QStringLiteral("T3")).name(QStringLiteral("Book electrician")).project(p).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Choose tiles")).project(p).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Order cabinets")).project(p).insert());
    // T1, T1a and T1b form a chain of three levels, so one walk shows two leaves, a nested parent
    // and two further indents.
    QVERIFY(TaskBuilder(db, QStringLiteral("T1a"))
                .name(QStringLiteral("Measure walls"))
                .project(p)
                .parent(QStringLiteral("T1"))
                .insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T1b"))
                .name(QStringLiteral("Buy laser meter"))
                .project(p)
                .parent(QStringLiteral("T1a"))
                .insert());
    // A shared project the user joined as a read-only member.
    QVERIFY(ProjectBuilder(db, QStringLiteral("S"))
                .name(QStringLiteral("Team board"))
                .shareTag(QStringLiteral("TEAM"))
                .with(QStringLiteral("publish_flag"), QStringLiteral("0"))
                .insert());
    // A completed task stays out of the live rows: placesTheRows() expects five UIDs without T4.
    // It comes into play through the recently completed section that build(style, true) asks for.
    QVERIFY(TaskBuilder(db, QStringLiteral("T4"))
                .name(QStringLiteral("Remove old sink"))
                .project(p)
                .completed(QStringLiteral("2024-03-12 09:00:00 +0000"))
                .insert());
}

void TreeWalkTest::cleanupTestCase()
{
    m_database.reset();
}

void TreeWalkTest::init()
{
    // Settings are kept outside the view and survive it. They are cleared before and after a test,
    // so neither leftovers from an earlier run nor a value set by one data row reach the next.
    QSettings().clear();
    m_warnings.clear();
}

void TreeWalkTest::cleanup()
{
    // The order matters: the view was handed bare pointers to the model, the engine and the
    // window, so it goes first and the engine with its scene goes last.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void TreeWalkTest::build(int style, bool sections)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The window has to exist before initSceneView() below can bind the view to it, and the engine
    // has to stay alive as long as either is used.
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    TaskViewParameters parameters(QStringLiteral("P"));
    // The expected UID lists rest on this order; without it the rows in placesTheRows_data() would
    // have no fixed sequence to match.
    parameters.sortOrder = TaskViewParameters::ByName;
    parameters.showRecentlyCompleted = sections;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    // Editing is on as the starting point. editingLocks() sets the mode again after build() for
    // its read-only rows.
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    // Data rows pass the style as a plain number: 0 mind map, 1 work breakdown, 2 list, 3
    // dashboard, 4 kanban, 5 matrix, 6 gantt.
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->setScaleFactor(1.0);
    // The walk alone, on a scene the binding's build leaves empty.
    m_view->resetSceneView();
    // Nodes of one line: tasks and headers alike are a title row high.
    m_view->setNumberOfPreviewLines(-1);
    // A root node at (20, 20), as the view build places one.
    m_root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                   QStringLiteral("P"), QStringLiteral("I"), QStringLiteral("Kitchen renovation"),
                                   20, 20);
    QVERIFY(m_root);
}

// Returns the UIDs in the order the walk placed the nodes. The root is not among them, since
// build() makes it straight through the factory: after a full walk the list starts at T3.
QStringList TreeWalkTest::walkedUIDs() const
{
    QStringList uids;
    for (QQuickItem *node : m_view->nodes())
        uids << node->property("itemUID").toString();
    return uids;
}

// Goes through nodes() in the same order as walkedUIDs(), so entry i of both lists describes the
// same node. Fractions of a pixel are cut off by the conversion to int.
Placement TreeWalkTest::walkedPlaces() const
{
    Placement places;
    for (QQuickItem *node : m_view->nodes())
        places << QPoint(int(node->x()), int(node->y()));
    return places;
}

void TreeWalkTest::placesTheRows_data()
{
    // Mind map worked through: x is 340 per level, giving 340, 680 and 1020. A leaf moves the row
    // on by 48, its height of 28 and a gap of 20, so T3, T2 and T1 lie at 100, 148 and 196. T1a
    // and T1b stay at 196 too, because a parent with shown children does not move the row itself.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("uiScale"); // the "appUIScaleFactor" key, source 1
    // The places are in the order T3, T2, T1, T1a, T1b. In the work breakdown at u 1 a column of
    // plain leaves takes 300 + 32 = 332, hence 20, 352, 684. Below T1 each level goes 32 right and
    // 48 down: (716, 148), then (748, 196).
    QTest::addColumn<Placement>("places");
    // The extent is counted differently by style. The mind map reports the farthest node's own
    // position, 1020 and 196. The work breakdown adds a node and a gap: 748 + 300 + 32 = 1080 and
    // 196 + 48 = 244; at u 2 this is 1476 + 600 + 64 = 2140 and 416 + 136 = 552. The list adds a
    // node and an indent, 74 + 300 + 18 = 392, and one more row, 276 + 44 = 320.
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");

    // Single-line nodes 300 × 28; the first row at y 100, the first column
    // at x 20. A parent sits level with its first child; a leaf moves the
    // row on.
    QTest::newRow("mind map") << 0 << 0
                              << Placement{{340, 100}, {340, 148}, {340, 196}, {680, 196}, {1020, 196}} << 1020 << 196;
    // Columns side by side, each from the first row; levels below indent
    // by the WBS gap; a column ends one gap right of its widest node.
    QTest::newRow("work breakdown at u 1")
        << 1 << 0 << Placement{{20, 100}, {352, 100}, {684, 100}, {716, 148}, {748, 196}} << 1080 << 244;
    // At u 2 every column starts at T + (T − H): 100 + (100 − 56).
    QTest::newRow("work breakdown at u 2")
        << 1 << 2 << Placement{{20, 144}, {684, 144}, {1348, 144}, {1412, 280}, {1476, 416}} << 2140 << 552;
    // One 18-pixel indent per level from the root, stacked with a gap of 4.
    QTest::newRow("list") << 2 << 0
                          << Placement{{38, 100}, {38, 144}, {38, 188}, {56, 232}, {74, 276}} << 392 << 320;
    // The walk must also leave the extent at zero here, not just the node list empty.
    QTest::newRow("gantt places no node") << 6 << 0 << Placement{} << 0 << 0;
}

void TreeWalkTest::placesTheRows()
{
    QFETCH(int, style);
    QFETCH(int, uiScale);
    QFETCH(Placement, places);
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    // A scale of 0 in the data means "leave the default". Any other value has to be set before
    // build(), so that the scene and the root node are created at that scale.
    if (uiScale)
        TaskViewScene::setUIScale(1, uiScale);
    build(style);
    // The state is both input and result: the walk starts at these positions and leaves its extent
    // in maxX and maxY, which are compared at the end.
    AIActionMapWidget::LayoutState state;
    state.cursorX = 20;
    state.cursorY = 100;
    state.firstRowY = 100;
    m_view->setLayoutState(state);
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    QCOMPARE(walkedPlaces(), places);
    // The gantt row has no nodes, and nodes.at(3) on an empty list would abort the program instead
    // of failing the test.
    if (!places.isEmpty()) {
        QCOMPARE(walkedUIDs(), (QStringList{QStringLiteral("T3"), QStringLiteral("T2"), QStringLiteral("T1"),
                                            QStringLiteral("T1a"), QStringLiteral("T1b")}));
        const QList<QQuickItem *> nodes = m_view->nodes();
        // By walk order entry 3 is T1a, a child of a top-level task and so on level 2; entry 2 is
        // T1, an open parent; entry 0 is T3, a leaf.
        QCOMPARE(nodes.at(3)->property("_itemLevel").toInt(), 2);
        QCOMPARE(nodes.at(2)->property("itemHasChildren").toBool(), true);
        QCOMPARE(nodes.at(2)->property("itemIsCollapsed").toBool(), false);
        QCOMPARE(nodes.at(0)->property("itemHasChildren").toBool(), false);
        QCOMPARE(nodes.at(0)->property("_itemIsSectionHeader").toBool(), false);
    }
    QCOMPARE(m_view->layoutState().maxX, maxX);
    QCOMPARE(m_view->layoutState().maxY, maxY);
    // A binding error in the node's QML may leave the geometry right, so the messages collected
    // since init() are checked as well.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void TreeWalkTest::connectorsJoinTheMapNodes()
{
    build(AIActionMapWidget::MindMapStyle);
    AIActionMapWidget::LayoutState state;
    state.cursorY = 100;
    m_view->setLayoutState(state);
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(10, 40), QString(), 0);
    // Connector 0 leads to T3, whose left middle is (340, 100 + 14). From the docking point (10,
    // 40) that is 330 wide and 74 high.
    const QList<QQuickItem *> connectors = m_view->connections();
    QCOMPARE(connectors.size(), 5);
    // From the docking point to the left middle of the first node, and from
    // a parent's right middle to its child.
    QCOMPARE(QRectF(connectors.at(0)->x(), connectors.at(0)->y(), connectors.at(0)->width(), connectors.at(0)->height()),
             QRectF(10, 40, 330, 74));
    // Connector 3 leads to T1a. Its parent T1 ends at 340 + 300 = 640 and T1a starts at 680; both
    // middles lie at 196 + 14 = 210, so the rectangle is 40 wide and has no height.
    QCOMPARE(QRectF(connectors.at(3)->x(), connectors.at(3)->y(), connectors.at(3)->width(), connectors.at(3)->height()),
             QRectF(640, 210, 40, 0));
}

void TreeWalkTest::collapsedRowHidesItsSubtree()
{
    build(AIActionMapWidget::MindMapStyle);
    // The key is the task's UID and its project's UID joined by a semicolon. It is set before the
    // walk, which decides at each row whether to go down into the children.
    m_view->setCollapsedKeys({QStringLiteral("T1;P")});
    AIActionMapWidget::LayoutState state;
    // With three rows of 48 the cursor has to end at 100 + 3 × 48 = 244.
    state.cursorY = 100;
    m_view->setLayoutState(state);
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    QCOMPARE(walkedUIDs(), (QStringList{QStringLiteral("T3"), QStringLiteral("T2"), QStringLiteral("T1")}));
    QQuickItem *cabinets = m_view->nodes().at(2);
    // The flag speaks of the task, not of the nodes drawn: it stays true although no child was
    // placed.
    QCOMPARE(cabinets->property("itemHasChildren").toBool(), true);
    QCOMPARE(cabinets->property("itemIsCollapsed").toBool(), true);
    // It advances the row like a leaf.
    QCOMPARE(m_view->layoutState().cursorY, 244);
}

void TreeWalkTest::recentlyCompletedOnlyOutsideTheMaps_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shown");
    QTest::newRow("mind map") << 0 << false;
    QTest::newRow("work breakdown") << 1 << false;
    QTest::newRow("list") << 2 << true;
}

void TreeWalkTest::recentlyCompletedOnlyOutsideTheMaps()
{
    QFETCH(int, style);
    QFETCH(bool, shown);
    build(style, true);
    // Makes sure the model does hold T4. Otherwise the two map rows would pass simply because
    // there was nothing to leave out.
    QVERIFY(m_model->indexForUID(QStringLiteral("T4"), QString()).isValid());
    // The binding starts the section collapsed; the walk shows it opened.
    m_view->setCollapsedKeys({});
    // The default state is enough, since this test looks at which nodes appear and not at where
    // they lie.
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    const QStringList uids = walkedUIDs();
    // The section header and the task below it have to come and go together; a header without its
    // task, or the reverse, fails one of the two checks.
    QCOMPARE(uids.contains(QStringLiteral("INTERNAL RECENTLY COMPLETED")), shown);
    QCOMPARE(uids.contains(QStringLiteral("T4")), shown);
}

void TreeWalkTest::panelsAndLanesShowOneColumn_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::newRow("dashboard panel") << 3 << 300;
    QTest::newRow("matrix quadrant") << 5 << 300;
    QTest::newRow("kanban lane") << 4 << 252; // lane width 280 less 28
}

void TreeWalkTest::panelsAndLanesShowOneColumn()
{
    QFETCH(int, style);
    QFETCH(int, width);
    build(style);
    // The walk makes its nodes child items of the item it is given, so the test passes one of its
    // own and compares parentItem() with it below.
    QQuickItem content;
    content.setParentItem(TaskViewScene::find(m_window, "mapContainer"));
    AIActionMapWidget::LayoutState state;
    state.cursorY = 1;
    m_view->setLayoutState(state);
    m_view->parseTree(m_model->index(-1, 0), &content, 0, QPoint(0, 0), QStringLiteral("PANEL"), 2);
    // Subtasks are not shown; each next node starts 1 below the one before.
    QCOMPARE(walkedUIDs(), (QStringList{QStringLiteral("T3"), QStringLiteral("T2"), QStringLiteral("T1")}));
    QVERIFY(!m_view->nodes().isEmpty());
    // The step is taken from the node, since its height is not a fixed figure here. With a height
    // h the rows lie at 1, h + 2 and 2h + 3.
    const int step = int(m_view->nodes().first()->height()) + 1;
    QCOMPARE(walkedPlaces(), (Placement{{1, 1}, {1, 1 + step}, {1, 1 + 2 * step}}));
    // Dashboard and matrix nodes know their panel. A kanban lane takes the same path but leaves
    // the flag and the UID unset, and panelMaxItemHeight stays at 0.
    const bool panel = style != AIActionMapWidget::KanbanStyle;
    for (QQuickItem *node : m_view->nodes()) {
        QCOMPARE(node->parentItem(), &content);
        QCOMPARE(int(node->width()), width);
        QCOMPARE(node->property("isPartOfDashboard").toBool(), panel);
        QCOMPARE(node->property("panelUID").toString(), panel ? QStringLiteral("PANEL") : QString());
    }
    QCOMPARE(m_view->layoutState().panelMaxItemHeight, panel ? 40 : 0);
    // The nodes go with their panel.
    for (QQuickItem *node : m_view->nodes())
        node->setParent(nullptr);
    // The loop above cut the QObject ownership, which is separate from the visual parent compared
    // earlier. The nodes are then deleted by hand while their panel item still exists.
    qDeleteAll(m_view->nodes());
}

void TreeWalkTest::deepChainKeepsDepthFirstOrder()
{
    // A chain of subtasks deeper than a call stack would take.
    TestDatabase database;
    // The chain goes into a database of its own, so the shared project keeps the five live tasks
    // that the other tests count on.
    QVERIFY(database.isValid());
    QVERIFY(ProjectBuilder(database.db(), QStringLiteral("D")).name(QStringLiteral("Deep")).insert());
    const int depth = 600;
    for (int i = 0; i < depth; ++i) {
        TaskBuilder task(database.db(), QStringLiteral("D%1").arg(i));
        task.name(QStringLiteral("Step %1").arg(i)).project(QStringLiteral("D"));
        // Each task names the one before it, which is already inserted; D0 alone hangs directly
        // under the project.
        if (i > 0)
            task.parent(QStringLiteral("D%1").arg(i - 1));
        QVERIFY(task.insert());
    }
    build(AIActionMapWidget::TaskListStyle);
    // No sort order is needed: every level holds a single task, so there is just one sequence the
    // walk can give.
    ActionModel deep(database.db(), TaskViewParameters(QStringLiteral("D")));
    m_view->setModel(&deep, false);
    m_view->resetSceneView();
    m_view->setLayoutState({});
    m_view->parseTree(deep.index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    const QStringList uids = walkedUIDs();
    QCOMPARE(uids.size(), depth);
    QCOMPARE(uids.first(), QStringLiteral("D0"));
    QCOMPARE(uids.last(), QStringLiteral("D%1").arg(depth - 1));
    // The deepest task is on level 600, one indent of 18 per level from the root at 20: 20 + 600 ×
    // 18 = 10820.
    QCOMPARE(int(m_view->nodes().last()->x()), 20 + depth * 18);
    // The local model ends with this function, before cleanup() drops the view, so the view has to
    // be given m_model back first.
    m_view->setModel(m_model.get(), false);
}

void TreeWalkTest::factoryHandsOverTheNodeSize()
{
    build(AIActionMapWidget::MindMapStyle);
    // The root node carries the model through its index of row -1.
    QCOMPARE(m_root->property("itemUID").toString(), QStringLiteral("INTERNAL SECTION HEADER"));
    QCOMPARE(m_root->parentItem(), TaskViewScene::find(m_window, "mapContainer"));
    QCOMPARE(m_root->property("mapStyle").toInt(), 0);
    QCOMPARE(m_root->property("itemTitle").toString(), QStringLiteral("Kitchen renovation"));
    QCOMPARE(QPointF(m_root->x(), m_root->y()), QPointF(20, 20));
    // The size of the node created last is the one the walk goes on with.
    QQuickItem *last = m_view->createMapNode(m_model->index(1, 0), QStringLiteral("T2"), QStringLiteral("P"),
                                             QString(), QStringLiteral("Choose tiles"), 0, 0);
    QVERIFY(last);
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_itemHeight")), int(last->height()));
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_itemWidth")), int(last->width()));
    // Each node lives in a context of its own that it owns, with the view as QtHandler.
    QQmlContext *context = QQmlEngine::contextForObject(last);
    // contextForObject() gives the innermost context, which need not be the one the factory made.
    // The climb stops at the context whose QObject parent is the node, or at null, which the check
    // below reports.
    while (context && context->parent() != last)
        context = context->parentContext();
    QVERIFY(context);
    QCOMPARE(context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(), m_view.get());
    QCOMPARE(context->parent(), last);
}

void TreeWalkTest::editingLocks_data()
{
    QTest::addColumn<bool>("readOnly");
    // The list is what the view is opened on, the project is the node's own. They differ for a
    // task of P shown in the completed list or the trash.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("nodetype");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QList<bool>>("enabled"); // edit, drag, drop
    // Independent of the three locks: a task of S, seeded with publish_flag 0, is marked read-only
    // while edit, drag and drop stay on. A read-only view does the reverse.
    QTest::addColumn<bool>("itemReadOnly");

    using B = QList<bool>;
    QTest::newRow("read-only view, task") << true << "P"
                                          << ""
                                          << "P" << B{false, false, false} << false;
    QTest::newRow("read-only view, project header") << true << "P"
                                                    << "I"
                                                    << "P" << B{false, false, false} << false;
    // The headers of the inbox and of the review list refuse editing but can be dragged and
    // dropped on; the project header further down allows all three.
    QTest::newRow("inbox header") << false << "GLOBAL INBOX"
                                  << "I"
                                  << "GLOBAL INBOX" << B{false, true, true} << false;
    QTest::newRow("review list header") << false << "INTERNAL REVIEW TODAY"
                                        << "I"
                                        << "INTERNAL REVIEW TODAY"
                                        << B{false, true, true} << false;
    QTest::newRow("project header") << false << "P"
                                    << "I"
                                    << "P" << B{true, true, true} << false;
    // In the completed list and the trash only dropping is refused; the same task stays editable
    // and can be dragged.
    QTest::newRow("task in the completed list") << false << "GLOBAL COMPLETED"
                                                << ""
                                                << "P" << B{true, true, false}
                                                << false;
    QTest::newRow("task in the trash") << false << "GLOBAL DELETED"
                                       << ""
                                       << "P" << B{true, true, false} << false;
    QTest::newRow("task in the inbox") << false << "GLOBAL INBOX"
                                       << ""
                                       << "GLOBAL INBOX" << B{true, true, true}
                                       << false;
    QTest::newRow("task of a read-only shared project") << false << "S"
                                                        << ""
                                                        << "S" << B{true, true, true} << true;
}

void TreeWalkTest::editingLocks()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, list);
    QFETCH(QString, nodetype);
    QFETCH(QString, project);
    QFETCH(QList<bool>, enabled);
    QFETCH(bool, itemReadOnly);
    build(AIActionMapWidget::TaskListStyle);
    // The mode and the list are set after build(), which has its own default for the mode, and
    // before createMapNode(), whose node is checked for the flags straight away.
    m_view->setReadOnlyMode(readOnly);
    m_view->setCurrentProjectUID(list, 0);
    // The index is that of T3 in every row, even for the headers. What varies is the project and
    // type passed here, together with the mode and list set above.
    QQuickItem *node = m_view->createMapNode(m_model->index(0, 0), QStringLiteral("T3"), project, nodetype,
                                             QStringLiteral("Book electrician"), 0, 0);
    QVERIFY(node);
    QCOMPARE((QList<bool>{node->property("editEnabled").toBool(), node->property("dragEnabled").toBool(),
                          node->property("dropEnabled").toBool()}),
             enabled);
    QCOMPARE(node->property("itemIsReadOnly").toBool(), itemReadOnly);
}

void TreeWalkTest::mapSizeByStyle_data()
{
    // For the maps the viewport less 32, 768 × 568, is the least size: 500 × 400 grows to it, and
    // 1200 × 900 is kept. An extent of 780 × 590 exceeds that least size but still fits the
    // viewport, and yields 768 × 568 as well.
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("extent");
    QTest::addColumn<QSize>("container");
    // The viewport is 800 × 600.
    QTest::newRow("mind map inside the viewport") << 0 << QSize(500, 400) << QSize(768, 568);
    QTest::newRow("mind map beyond it") << 0 << QSize(1200, 900) << QSize(1200, 900);
    QTest::newRow("between the viewport less 32 and the viewport") << 1 << QSize(780, 590) << QSize(768, 568);
    QTest::newRow("gantt like the maps") << 6 << QSize(100, 100) << QSize(768, 568);
    QTest::newRow("matrix fills the scroll view") << 5 << QSize(100, 100) << QSize(800, 600);
}

void TreeWalkTest::mapSizeByStyle()
{
    QFETCH(int, style);
    QFETCH(QSize, extent);
    QFETCH(QSize, container);
    build(style);
    QQuickItem *map = TaskViewScene::find(m_window, "mapContainer");
    m_view->clearRecordedCalls();
    m_view->setMapSizeByMax(extent.width(), extent.height(), true, true);
    QCOMPARE(QSize(int(map->width()), int(map->height())), container);
    // In the matrix the panels were laid out: with none, the extent is
    // three margins high.
    if (style == AIActionMapWidget::EisenhowerStyle)
        QCOMPARE(m_view->layoutState().maxY, 36);
}

void TreeWalkTest::listNodesEndAtOneEdge()
{
    build(AIActionMapWidget::TaskListStyle);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    QQuickItem *first = m_view->nodes().first();
    // Moved off its indent of 38 so that its width has to be worked out from its own x: 788 − 40 =
    // 748.
    first->setX(40);
    QQuickItem *scrollView = TaskViewScene::find(m_window, "mapScrollView");
    m_view->setMapSizeByMax(392, 320, false, true);
    // The common right edge lies 12 short of the 800-pixel viewport. The deepest node, T1b at x
    // 74, thus becomes 714 wide while the others are wider.
    QCOMPARE(m_view->layoutState().maxX, 788);
    QCOMPARE(TaskViewScene::find(m_window, "mapContainer")->width(), 766.0);
    QCOMPARE(first->width(), 748.0);
    for (QQuickItem *node : m_view->nodes()) {
        QCOMPARE(node->x() + node->width(), 788.0);
        QCOMPARE(node->property("_itemContainerWidth").toReal(), 800.0);
    }
    QCOMPARE(scrollView->property("__readjustingSize").toBool(), false);
    // The map nodes keep their own width.
    m_view->setMapStyle(AIActionMapWidget::MindMapStyle, false);
    // In the mind map the 500 has no effect, so the width from the list pass is still there.
    m_view->adjustNodeToWidth(first, 500);
    QCOMPARE(first->width(), 748.0);
}

void TreeWalkTest::shortListFillsTheViewport()
{
    build(AIActionMapWidget::TaskListStyle);
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    QQuickItem *map = TaskViewScene::find(m_window, "mapContainer");
    // The bar takes its height off the viewport: 600 − 36 = 564, although the extent passed is
    // only 300.
    layout->setProperty("actionBarHeight", 36);
    m_view->setMapSizeByMax(300, 300, false, false);
    QCOMPARE(map->height(), 564.0);
    // Without an action bar the target is the viewport height: not written.
    layout->setProperty("actionBarHeight", 0);
    // 123 is a marker that none of the sizes here would give. Finding it again shows that the
    // height was left alone, not merely written with the same value.
    map->setHeight(123);
    m_view->setMapSizeByMax(300, 300, false, false);
    QCOMPARE(map->height(), 123.0);
    // A negative extent changes nothing.
    m_view->setMapSizeByMax(300, -1, true, true);
    QCOMPARE(map->height(), 123.0);
}

void TreeWalkTest::listRestacksByHeight()
{
    build(AIActionMapWidget::TaskListStyle);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    const QList<QQuickItem *> nodes = m_view->nodes();
    // The root is missing from nodes() in this test, so T3 is the first entry and the one that
    // restacking passes over.
    const qreal firstY = nodes.first()->y();
    // With T2 made 100 high the rows become 12, then 12 + 100 + 4 = 116, then 116 + 40 + 4 = 160.
    // Later rows must follow the real height, not a fixed step.
    nodes.at(1)->setHeight(100);
    m_view->adjustNodemapByImplicitHeight();
    // The first entry keeps its place; the rows below start 12 pixels down.
    QCOMPARE(nodes.first()->y(), firstY);
    QCOMPARE(nodes.at(1)->y(), 12.0);
    QCOMPARE(nodes.at(2)->y(), 116.0);
    QCOMPARE(nodes.at(3)->y(), 160.0);
    // Only the list restacks.
    m_view->setMapStyle(AIActionMapWidget::MindMapStyle, false);
    // An odd position that restacking would replace with 12, so a list pass in the wrong style
    // would show.
    nodes.at(1)->setY(7);
    m_view->adjustNodemapByImplicitHeight();
    QCOMPARE(nodes.at(1)->y(), 7.0);
}

void TreeWalkTest::swipeButtonsHideOnTaskNodes()
{
    build(AIActionMapWidget::TaskListStyle);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), m_root, 0, QPoint(0, 0), QString(), 0);
    const QList<QQuickItem *> nodes = m_view->nodes();
    for (QQuickItem *node : nodes)
        node->setProperty("accessoryButtonVisible", true);
    // Type "I" marks a header. Only this node may keep its buttons, which were switched on for all
    // of them just before.
    nodes.first()->setProperty("itemType", QStringLiteral("I"));
    m_view->hideAccessoryButtons();
    QCOMPARE(nodes.first()->property("accessoryButtonVisible").toBool(), true);
    for (int i = 1; i < nodes.size(); ++i)
        QCOMPARE(nodes.at(i)->property("accessoryButtonVisible").toBool(), false);
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the class; without it the slots would have no meta-object to run from.
KESTRUNE_TEST(TreeWalkTest)
#include "treewalktest.moc"
