/*
 * Drives the task view's selection and keyboard handling against a QML scene and a database filled
 * with kitchen tasks. One database serves the whole run, while each case calls build() for its own
 * engine, model and view, which cleanup() takes down again. Cases act through click(), direct key
 * calls or real input events, then compare three things: the selection, the markers the nodes draw
 * and what the inspector shows. The selection can be read at once; markers and inspector follow in
 * a later display pass, so they are awaited with the QTRY macros. Panels, lanes and cards are made
 * by hand and given to the view with adoptNodeLists().
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "model/tasks/undoredoobject.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/nodeitem.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

namespace {

// The main window's commands the task area's keys reach, noted by name.
class ApplicationCommands : public QObject
{
    Q_OBJECT
public:
    // Names are kept in call order, so comparing with a one-entry list also shows that no second
    // command ran and that the one command ran once.
    QStringList called;

public slots:
    // QML can call the public slots of a QObject by name, so setting this object as a context
    // property is enough to make these commands reachable.
    void deselectItem() { called << QStringLiteral("deselectItem"); }
    void duplicate() { called << QStringLiteral("duplicate"); }
    void addNewItemAsDefault() { called << QStringLiteral("addNewItemAsDefault"); }
    void goToInbox() { called << QStringLiteral("goToInbox"); }
};

} // namespace

// Selection across panels and lanes, and the keyboard, on the kitchen list
// in the real container: what is selected and current, what each node
// draws, what the inspector is told, and which signal goes out.
class SelectionKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clicksSelect_data();
    void clicksSelect();
    void selectAllIsOneChange();
    void severalChangesMakeOnePass();
    void emptyClickHidesTheInspectorWhenAsked();
    void restoringReloadShowsTheInspector();
    void dashboardPanels();
    void boardIgnoresModifiers();

    void arrowKeys_data();
    void arrowKeys();
    void jumpKeys_data();
    void jumpKeys();
    void downAfterWrapSelectsTheHeader();
    void headerOnlyListEndsTheSearch();
    void panelEdgeKeepsTheCurrentTask();
    void matrixWrapsToItsFirstTask();
    void boardWrapsInsideTheLane();
    void ensureVisiblePositions_data();
    void ensureVisiblePositions();
    void collapseInPlace();
    void keysStayWhenACollapseTakesTheirRow();
    void collapseInTheMindMapReloads();
    void plusOnOpenTaskDoesNothing();
    void keyCommandsSkipHeaders();
    void headerIsNoTaskToSelectOrInspect();
    void escapeCancelsTheDragFirst();
    void commandKeysReachTheirCommands_data();
    void commandKeysReachTheirCommands();

private:
    // Has to run before node(), click() or the two list helpers, which read m_view without a
    // check.
    void build(int style, bool sections = false);
    QQuickItem *node(const QString &uid) const;
    QStringList selectedUIDs() const;
    QStringList drawnSelected() const;
    void click(const QString &step);
    int inspectorCount() const;
    // A dashboard or matrix panel showing `model` with its own selection;
    // the test owns it.
    QQuickItem *panel(const QString &uid, int loadflag, bool selected, QObject *model,
                      QItemSelectionModel *selection);

    // Declared ahead of the model that reads through its connection: members are destroyed in
    // reverse order, so the database outlives the model.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The window and the layout item are not owned here. Each build() looks them up again, and
    // they may be used only while m_engine lives.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Items made by the tests without a parent, such as panels, lanes and header nodes. cleanup()
    // deletes them; cards need no entry, since they are children of their lane and go with it.
    QList<QQuickItem *> m_plain;
};

// Qt Test runs this once before the cases. Both filling steps get the same moment, so dates they
// derive from it agree, and both report failure as a text that is empty on success.
void SelectionKeysTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QDateTime now = Clock::now();
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Runs after the last cleanup(), when no model is left that reads through this connection.
void SelectionKeysTest::cleanupTestCase()
{
    m_database.reset();
}

// Some cases write a setting before build(). Clearing here keeps a value left by an interrupted
// run from changing how the view behaves in the next case.
void SelectionKeysTest::init()
{
    QSettings().clear();
}

// Qt Test calls this after a failed case too, so nothing carries over. The view goes before the
// model it shows, and both go before the engine that holds the scene.
void SelectionKeysTest::cleanup()
{
    qDeleteAll(m_plain);
    // qDeleteAll() deletes the items but leaves their pointers in the list; without this the next
    // cleanup would delete them a second time.
    m_plain.clear();
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

// Builds the scene in a fixed order: load the QML, make the model, connect the view to both, then
// lay out the nodes by hand. The style comes as an int because a data table supplies it in one
// test; `sections` adds the section of recently completed tasks.
void SelectionKeysTest::build(int style, bool sections)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    TaskViewParameters parameters(kProject);
    // Sorting by name fixes the row order the tests count on. Siblings sort among themselves and
    // children follow their parent: Book, Choose, Order (with Measure walls and Buy laser meter
    // below it), Water.
    parameters.sortOrder = TaskViewParameters::ByName;
    parameters.showRecentlyCompleted = sections;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    // At scale 1.0 the positions, heights and scroll offsets in the tests need no conversion.
    m_view->setScaleFactor(1.0);
    // The hand-laid list alone, on a scene the binding's build leaves empty.
    m_view->resetSceneView();
    // Row -1 asks the model for the list itself, not for one of its tasks; the root node and the
    // walk below both start from it.
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             kProject, QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(root);
    // The walk carries its layout state from node to node, so it starts from an empty one.
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(0, 60), QString(), 0);
    // The root goes in front of the walked nodes. Tests rely on this: nodes().first() is the root,
    // nodes().mid(1) are the rows below it, and the first task has position 1. The other two
    // lists, panels and lanes, start empty.
    m_view->adoptNodeLists(QList<QQuickItem *>{root} + m_view->nodes(), {}, {});
}

// Returns the first node with this UID, or null if there is none. When two panels show the same
// task, the node of the panel listed first wins, so such cases have to compare panelUID as well.
QQuickItem *SelectionKeysTest::node(const QString &uid) const
{
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

// Sorted, because the order in which rows were selected is not under test. Expected lists must
// therefore be sorted before they are compared.
QStringList SelectionKeysTest::selectedUIDs() const
{
    QStringList uids = m_view->getUIDListForSelection();
    uids.sort();
    return uids;
}

// Reads the markers from the nodes instead of asking the selection model. The result lags behind
// selectedUIDs() until the display pass has run, so compare it with QTRY_COMPARE after a change.
QStringList SelectionKeysTest::drawnSelected() const
{
    QStringList uids;
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("isSelected").toBool())
            uids << each->property("itemUID").toString();
    uids.sort();
    return uids;
}

// The count held by the QML layout, which is what the inspector was told. A missing property would
// read as 0, the same as an empty selection.
int SelectionKeysTest::inspectorCount() const
{
    return m_layout->property("inspectorSelectionCount").toInt();
}

QQuickItem *SelectionKeysTest::panel(const QString &uid, int loadflag, bool selected, QObject *model,
                                     QItemSelectionModel *selection)
{
    auto *item = new PanelItem;
    item->setProperty("uid", uid);
    item->setProperty("loadflag", loadflag);
    item->setProperty("isSelected", selected);
    item->setProperty("model", QVariant::fromValue(model));
    // The explicit template argument stores a plain QObject pointer in the variant; without it the
    // variant would have the type QItemSelectionModel *.
    item->setProperty("selectionModel", QVariant::fromValue<QObject *>(selection));
    m_plain << item;
    return item;
}

// A click in the form "UID" or "UID+ctrl" ("-" clicks on no task).
void SelectionKeysTest::click(const QString &step)
{
    // The first part is the UID, the rest are modifiers, which may be combined: "UID+ctrl+shift"
    // sets both flags. This works only as long as no UID contains a plus sign.
    const QStringList parts = step.split(QLatin1Char('+'));
    int modifiers = 0;
    if (parts.contains(QStringLiteral("ctrl")))
        modifiers |= Qt::ControlModifier;
    if (parts.contains(QStringLiteral("alt")))
        modifiers |= Qt::AltModifier;
    if (parts.contains(QStringLiteral("shift")))
        modifiers |= Qt::ShiftModifier;
    // "-" matches no node, so target is null and the index below is invalid, which is how a click
    // on empty space is expressed. A task whose node is not shown gives the same result.
    QQuickItem *target = node(parts.first());
    const QModelIndex index = target ? QModelIndex(target->property("itemModelIndex").value<QPersistentModelIndex>())
                                     : QModelIndex();
    // Goes straight to the view without a mouse event, so window size and node position play no
    // part here.
    m_view->changeSelectionByIndex(QString(), index, modifiers);
}

void SelectionKeysTest::clicksSelect_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("selected");
    // Empty when the current index is not part of the selection, even if the view still has a
    // current node.
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("lastSignal"); // 1 a valid index, 0 an invalid one

    QTest::newRow("plain click") << QStringList{kCabinets} << QStringList{kCabinets} << kCabinets << 1;
    QTest::newRow("ctrl with nothing selected selects one")
        << QStringList{kCabinets + "+ctrl"} << QStringList{kCabinets} << kCabinets << 1;
    // Ctrl on tiles adds it but leaves cabinets current, and the signal carries an invalid index
    // although two tasks are selected: a valid index goes out only when a click leaves one newly
    // chosen task.
    QTest::newRow("ctrl adds") << QStringList{kCabinets, kTiles + "+ctrl"} << QStringList{kCabinets, kTiles}
                               << kCabinets << 0;
    QTest::newRow("ctrl on a selected task removes it, the current stays")
        << QStringList{kCabinets, kTiles + "+ctrl", kTiles + "+ctrl"} << QStringList{kCabinets} << kCabinets << 0;
    // Tiles stays selected, but the current task was the one removed, so no current task is
    // expected.
    QTest::newRow("ctrl on the current task removes it")
        << QStringList{kCabinets, kTiles + "+ctrl", kCabinets + "+ctrl"} << QStringList{kTiles} << QString() << 0;
    QTest::newRow("alt toggles too") << QStringList{kCabinets, kElectrician + "+alt"}
                                     << QStringList{kCabinets, kElectrician} << kCabinets << 0;
    // The range runs over the rows of the list from the current task to the clicked one: tiles,
    // cabinets, measure, laser. The expected UIDs are in sorted order, not in row order.
    QTest::newRow("shift below") << QStringList{kTiles, kLaser + "+shift"}
                                 << QStringList{kCabinets, kLaser, kMeasure, kTiles} << kTiles << 0;
    QTest::newRow("shift above") << QStringList{kLaser, kTiles + "+shift"}
                                 << QStringList{kCabinets, kLaser, kMeasure, kTiles} << kLaser << 0;
    // The range starts at the current task, electrician, and not at laser, which was clicked last.
    // It covers electrician, tiles, cabinets and measure; laser lies outside it and stays because
    // Shift adds to the selection.
    QTest::newRow("shift adds to what was selected")
        << QStringList{kElectrician, kLaser + "+ctrl", kMeasure + "+shift"}
        << QStringList{kElectrician, kLaser, kMeasure, kTiles, kCabinets} << kElectrician << 0;
    QTest::newRow("plain click replaces") << QStringList{kCabinets, kTiles + "+ctrl", kElectrician}
                                          << QStringList{kElectrician} << kElectrician << 1;
    // Nothing changes in the selection the second time, yet the signal goes out again, so
    // listeners can react to a repeated click.
    QTest::newRow("second plain click emits again") << QStringList{kCabinets, kCabinets} << QStringList{kCabinets}
                                                    << kCabinets << 1;
    QTest::newRow("no task clears") << QStringList{kCabinets, kTiles + "+ctrl", "-"} << QStringList{} << QString()
                                    << 0;
}

void SelectionKeysTest::clicksSelect()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    QFETCH(int, lastSignal);
    build(AIActionMapWidget::TaskListStyle);
    // Created after build(), so signals sent while the scene is set up are not counted.
    QSignalSpy changed(m_view.get(), &AIActionMapWidget::selectionChanged);
    for (const QString &step : clicks)
        click(step);
    selected.sort();
    QCOMPARE(selectedUIDs(), selected);
    // The view may still name a current task after Ctrl took it out of the selection. It counts
    // here only if it is also selected; otherwise the comparison uses an empty string.
    QCOMPARE(m_view->currentItem() && m_view->getUIDListForSelection().contains(m_view->currentUID())
                 ? m_view->currentUID()
                 : QString(),
             current);
    // One signal for each click, whether it selects, toggles, extends or clears.
    QCOMPARE(changed.count(), clicks.size());
    QCOMPARE(changed.last().at(0).value<QModelIndex>().isValid(), lastSignal == 1);
    // The markers and the inspector follow one pass later.
    QTRY_COMPARE(drawnSelected(), selected);
    QCOMPARE(inspectorCount(), selected.size());
    // A node draws itself as one of several only when more than one task is selected: with two
    // selected both say true, with one it says false.
    for (const QString &uid : selected)
        QCOMPARE(node(uid)->property("isMultiSelected").toBool(), selected.size() > 1);
}

void SelectionKeysTest::selectAllIsOneChange()
{
    build(AIActionMapWidget::TaskListStyle);
    QItemSelectionModel *selection = m_view->selectionModel();
    // Watches the selection model and not the view, so selecting row by row would show up as six
    // changes where one is expected.
    QSignalSpy changes(selection, &QItemSelectionModel::selectionChanged);
    m_view->keysSelectAll();
    QCOMPARE(changes.count(), 1);
    // Written in the order in which the UIDs sort, because selectedUIDs() sorts its result and
    // this list is compared as it stands.
    const QStringList all{kCabinets, kElectrician, kLaser, kMeasure, kPlants, kTiles};
    QCOMPARE(selectedUIDs(), all);
    QTRY_COMPARE(inspectorCount(), all.size());
    QCOMPARE(drawnSelected(), all);
    // The root shows the list, not a task: it is never drawn selected.
    QVERIFY(!m_view->nodes().first()->property("isSelected").toBool());
}

// The three clicks run without a return to the event loop, so their requests for a display pass
// merge. Waiting for the inspector count lets the loop run, and the pass counter has then risen by
// one, not by three.
void SelectionKeysTest::severalChangesMakeOnePass()
{
    build(AIActionMapWidget::TaskListStyle);
    const int before = m_view->displaySyncPassCount();
    click(kCabinets);
    click(kTiles + "+ctrl");
    click(kElectrician + "+ctrl");
    QTRY_COMPARE(inspectorCount(), 3);
    QCOMPARE(m_view->displaySyncPassCount(), before + 1);
}

void SelectionKeysTest::emptyClickHidesTheInspectorWhenAsked()
{
    QSettings().setValue(QStringLiteral("itemUIAutohideInspector"), true);
    build(AIActionMapWidget::TaskListStyle);
    click(kCabinets);
    // Opened by hand, so there is a visible side bar for the empty click to hide.
    QMetaObject::invokeMethod(m_layout, "showSideBarRight");
    QTRY_COMPARE(inspectorCount(), 1);
    QVERIFY(m_layout->property("sideBarRightVisible").toBool());
    click(QStringLiteral("-"));
    // Still visible directly after the click: hiding is left to the display pass, which runs once
    // the event loop gets control.
    QVERIFY(m_layout->property("sideBarRightVisible").toBool());
    QTRY_VERIFY(!m_layout->property("sideBarRightVisible").toBool());
    QCOMPARE(inspectorCount(), 0);
}

void SelectionKeysTest::restoringReloadShowsTheInspector()
{
    QSettings().setValue(QStringLiteral("itemUIAutoshowInspector"), true);
    build(AIActionMapWidget::TaskListStyle);
    QMetaObject::invokeMethod(m_layout, "hideSideBarRight");
    // No task is selected at this point, so it is the reload and not a selection that brings the
    // hidden side bar back.
    m_view->reloadTaskmap(true, QString(), false);
    QTRY_VERIFY(m_layout->property("sideBarRightVisible").toBool());
    // Once only: the next empty pass leaves it as it is, and a selection
    // shows it again.
    QMetaObject::invokeMethod(m_layout, "hideSideBarRight");
    const int passes = m_view->displaySyncPassCount();
    m_view->syncDisplayWithSelectionModel();
    // Waits until the empty pass has really run. Checking the side bar without this wait would
    // succeed before anything had a chance to show it.
    QTRY_COMPARE(m_view->displaySyncPassCount(), passes + 1);
    QVERIFY(!m_layout->property("sideBarRightVisible").toBool());
    click(kTiles);
    QTRY_VERIFY(m_layout->property("sideBarRightVisible").toBool());
}

// Both panels list the same tasks from separate models, so a UID alone does not tell the nodes
// apart. The test checks that selection, markers and node lookup are kept apart by panel.
void SelectionKeysTest::dashboardPanels()
{
    build(AIActionMapWidget::DashboardStyle);
    // Two panels, each with its own list model and selection model.
    TaskViewParameters parameters(kProject);
    parameters.sortOrder = TaskViewParameters::ByName;
    ActionModel secondModel(m_database->db(), parameters);
    QItemSelectionModel first(m_model.get());
    QItemSelectionModel second(&secondModel);
    QQuickItem *panelA = panel(QStringLiteral("PA"), 0, false, m_model.get(), &first);
    QQuickItem *panelB = panel(QStringLiteral("PB"), 0, false, &secondModel, &second);
    QList<QQuickItem *> nodes;
    // The root is left out, since a dashboard panel holds only rows; the nodes that build() made
    // become those of panel PA.
    for (QQuickItem *each : m_view->nodes().mid(1)) {
        each->setProperty("panelUID", QStringLiteral("PA"));
        nodes << each;
    }
    const int count = int(nodes.size());
    // Without the reset, the second walk would go on from the state the first one left behind.
    m_view->setLayoutState({});
    m_view->parseTree(secondModel.index(-1, 0), nullptr, 0, QPoint(), QStringLiteral("PB"), 0);
    const QList<QQuickItem *> walked = m_view->nodes();
    // The walk appends to the nodes already there. Both models list the same tasks, so the last
    // `count` entries are the ones just made for PB; anything before them is replaced by the list
    // tagged PA.
    m_view->adoptNodeLists(nodes + walked.mid(walked.size() - count), {panelA, panelB}, {});

    const QModelIndex cabinetsA = m_model->indexForUID(kCabinets, QString());
    const QModelIndex tilesB = secondModel.indexForUID(kTiles, QString());
    QSignalSpy changed(m_view.get(), &AIActionMapWidget::selectionChanged);
    m_view->changeSelectionByIndex(QString(), cabinetsA, 0, QStringLiteral("PA"), panelA);
    QVERIFY(panelA->property("isSelected").toBool());
    QVERIFY(first.isSelected(cabinetsA));
    // Shift in a panel moves only the panel marker and emits nothing.
    m_view->changeSelectionByIndex(QString(), tilesB, Qt::ShiftModifier, QStringLiteral("PB"), panelB);
    // Still the one signal from the click in panel A.
    QCOMPARE(changed.count(), 1);
    QVERIFY(panelB->property("isSelected").toBool());
    QVERIFY(!panelA->property("isSelected").toBool());
    QVERIFY(!second.hasSelection());
    QVERIFY(first.isSelected(cabinetsA));
    // A click there selects in that panel's own model; the earlier panel
    // keeps its selection but shows no marker.
    m_view->changeSelectionByIndex(QString(), tilesB, 0, QStringLiteral("PB"), panelB);
    QVERIFY(second.isSelected(tilesB));
    QVERIFY(first.isSelected(cabinetsA));
    QCOMPARE(m_view->currentUID(), kTiles);
    QTRY_COMPARE(inspectorCount(), 1);
    // Collects panel and task together: both selection models hold a row now, but only the node in
    // the active panel may draw its marker.
    QStringList drawn;
    for (QQuickItem *each : m_view->nodes())
        if (each->property("isSelected").toBool())
            drawn << each->property("panelUID").toString() + " " + each->property("itemUID").toString();
    QCOMPARE(drawn, QStringList{QStringLiteral("PB ") + kTiles});
    QCOMPARE(m_view->nodeForIndex(cabinetsA, QStringLiteral("PA"), 0)->property("panelUID").toString(),
             QStringLiteral("PA"));
    // The index belongs to the first model. PB has a node for the same task, but it must not be
    // returned for an index that is looked up under the wrong panel.
    QCOMPARE(m_view->nodeForIndex(cabinetsA, QStringLiteral("PB"), 0), nullptr);
}

void SelectionKeysTest::boardIgnoresModifiers()
{
    build(AIActionMapWidget::KanbanStyle);
    QSignalSpy changed(m_view.get(), &AIActionMapWidget::selectionChanged);
    const QModelIndex tiles = m_model->indexForUID(kTiles, QString());
    const QModelIndex cabinets = m_model->indexForUID(kCabinets, QString());
    m_view->changeSelectionByIndex(QString(), tiles, 0);
    // Both modifiers are set, yet the click counts as a plain one: cabinets becomes current and
    // the signal carries a valid index, where the list would send an invalid one.
    m_view->changeSelectionByIndex(QString(), cabinets, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_view->currentUID(), kCabinets);
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.last().at(0).value<QModelIndex>().isValid());
    // A task without a lane sits in the backlog; a card there is found.
    auto *lane = new QQuickItem;
    // QQuickItem declares no property of this name, so setProperty() makes a dynamic one, which
    // property() reads in the same way.
    lane->setProperty("uid", QStringLiteral("INTERNAL SWIMLANE BACKLOG"));
    // The cards lie in this named child and not in the lane item directly, so the name has to
    // match what the view looks for.
    auto *content = new QQuickItem(lane);
    content->setObjectName(QStringLiteral("swimLaneContent_"));
    auto *card = new NodeItem(content);
    card->setProperty("itemUID", kCabinets);
    card->setProperty("itemModelIndex", QVariant::fromValue(QPersistentModelIndex(cabinets)));
    m_plain << lane;
    // The node list is empty on purpose: the card can then be found only through its lane.
    m_view->adoptNodeLists({}, {}, {lane});
    QCOMPARE(m_view->currentItem(), card);
    QCOMPARE(m_view->nodeForIndex(cabinets, QString(), 0), card);
    // An invalid index clears the current card, and the signal passes the invalid index on.
    m_view->changeSelectionByIndex(QString(), QModelIndex(), 0);
    QCOMPARE(m_view->currentItem(), nullptr);
    QVERIFY(!changed.last().at(0).value<QModelIndex>().isValid());
}

void SelectionKeysTest::arrowKeys_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("keys"); // u, d, U/D with shift, a/b with alt (up, down)
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    // Tells whether the map leaves its starting position. A plain move brings the new task into
    // view, while extending the selection leaves the map where it is.
    QTest::addColumn<bool>("scrolls");

    // The list: root, Book electrician, Choose tiles, Order cabinets,
    // Measure walls, Buy laser meter, Water plants.
    QTest::newRow("down moves") << QStringList{kTiles} << "d" << QStringList{kCabinets} << kCabinets << true;
    QTest::newRow("up moves") << QStringList{kCabinets} << "u" << QStringList{kTiles} << kTiles << true;
    // Position 0 holds the root, so the wrap lands on position 1, the first task, and not on the
    // root.
    QTest::newRow("down from the last task wraps to the first")
        << QStringList{kPlants} << "d" << QStringList{kElectrician} << kElectrician << true;
    QTest::newRow("up from the first task wraps to the last")
        << QStringList{kElectrician} << "u" << QStringList{kPlants} << kPlants << true;
    QTest::newRow("nothing selected: down takes the first task") << QStringList{} << "d"
                                                                 << QStringList{kElectrician} << kElectrician << true;
    QTest::newRow("nothing selected: up takes the last task") << QStringList{} << "u" << QStringList{kPlants}
                                                              << kPlants << true;
    QTest::newRow("nothing selected: shift makes no difference")
        << QStringList{} << "D" << QStringList{kElectrician} << kElectrician << true;
    // Tiles is the start; the first press adds cabinets, the second adds measure. Unlike a Shift
    // click, each press also moves the current task, which is why measure is current at the end.
    QTest::newRow("shift down extends without scrolling")
        << QStringList{kTiles} << "DD" << QStringList{kCabinets, kMeasure, kTiles} << kMeasure << false;
    QTest::newRow("alt down extends") << QStringList{kTiles} << "b" << QStringList{kCabinets, kTiles} << kCabinets
                                      << false;
    QTest::newRow("alt up extends") << QStringList{kTiles} << "a" << QStringList{kElectrician, kTiles}
                                    << kElectrician << false;
    // "D" adds cabinets and makes it current; the plain "d" then moves on from cabinets, not from
    // tiles, and keeps only measure.
    QTest::newRow("down after an extension replaces") << QStringList{kTiles} << "Dd" << QStringList{kMeasure}
                                                      << kMeasure << true;
}

void SelectionKeysTest::arrowKeys()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, keys);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    QFETCH(bool, scrolls);
    build(AIActionMapWidget::TaskListStyle);
    // A short viewport far down the map: any scroll shows.
    QQuickItem *container = m_layout->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    QQuickItem *scrollView = m_layout->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
    // The container must be high enough for 3000 to be a valid position. The rows lie near the
    // top, so bringing one into view has to change that value.
    container->setHeight(5000);
    // Functions written in QML without typed parameters take QVariant arguments, so the argument
    // has to be declared as QVariant and not as int.
    QMetaObject::invokeMethod(scrollView, "mapSetY", Q_ARG(QVariant, 3000));
    for (const QString &step : clicks)
        click(step);
    for (const QChar key : keys) {
        // A capital letter means Shift; "a" and "b" stand for up and down with Alt and never set
        // Shift.
        const bool shift = key.isUpper() && key != QLatin1Char('a') && key != QLatin1Char('b');
        const bool alt = key == QLatin1Char('a') || key == QLatin1Char('b');
        if (key.toLower() == QLatin1Char('u') || key == QLatin1Char('a'))
            m_view->keysUpPressed(shift, alt);
        else
            m_view->keysDownPressed(shift, alt);
    }
    selected.sort();
    QCOMPARE(selectedUIDs(), selected);
    QCOMPARE(m_view->currentUID(), current);
    QTRY_COMPARE(drawnSelected(), selected);
    QVariant y;
    QMetaObject::invokeMethod(scrollView, "mapY", Q_RETURN_ARG(QVariant, y));
    // Read after the markers have arrived, so a scroll belonging to the same change has had its
    // chance to happen. Exactly 3000 means the map did not move.
    QCOMPARE(y.toInt() != 3000, scrolls);
}

void SelectionKeysTest::jumpKeys_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("keys"); // h Home, e End, p PageUp, n PageDown
    // Decides how far a page goes: 100000 is higher than the whole list, so one page reaches the
    // end, while 1 is lower than a row, so a page moves by a single row.
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<QString>("current");

    // The list: root, Book electrician, Choose tiles, Order cabinets,
    // Measure walls, Buy laser meter, Water plants.
    QTest::newRow("home takes the first task") << QStringList{kMeasure} << "h" << 400 << kElectrician;
    QTest::newRow("end takes the last task") << QStringList{kTiles} << "e" << 400 << kPlants;
    QTest::newRow("nothing selected: home") << QStringList{} << "h" << 400 << kElectrician;
    QTest::newRow("nothing selected: end") << QStringList{} << "e" << 400 << kPlants;
    QTest::newRow("end on the last task stays, no wrap") << QStringList{kPlants} << "e" << 400 << kPlants;
    QTest::newRow("home on the first task stays, no wrap") << QStringList{kElectrician} << "h" << 400 << kElectrician;
    QTest::newRow("page down in a tall view ends on the last task") << QStringList{kTiles} << "n" << 100000 << kPlants;
    QTest::newRow("page up in a tall view ends on the first task") << QStringList{kMeasure} << "p" << 100000
                                                                   << kElectrician;
    QTest::newRow("page down on the last task stays") << QStringList{kPlants} << "n" << 100000 << kPlants;
    QTest::newRow("page up on the first task stays") << QStringList{kElectrician} << "p" << 100000 << kElectrician;
    // A view lower than a row pages one row at a time.
    QTest::newRow("page down in a low view: the next row") << QStringList{kTiles} << "n" << 1 << kCabinets;
    QTest::newRow("page up in a low view: the row before") << QStringList{kCabinets} << "p" << 1 << kTiles;
    // Two single-row steps: from tiles to cabinets, then from cabinets to measure.
    QTest::newRow("two pages down") << QStringList{kTiles} << "nn" << 1 << kMeasure;
    // With no starting row the page keys act like Down and Up: they take the first or the last
    // task and do not page on from there.
    QTest::newRow("nothing selected: page down takes the first task") << QStringList{} << "n" << 1 << kElectrician;
    QTest::newRow("nothing selected: page up takes the last task") << QStringList{} << "p" << 1 << kPlants;
}

// Home, End, PageUp and PageDown replace the selection with one task and
// stop at the ends of the list instead of wrapping as Up and Down do.
void SelectionKeysTest::jumpKeys()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, keys);
    QFETCH(int, viewportHeight);
    QFETCH(QString, current);
    build(AIActionMapWidget::TaskListStyle);
    QQuickItem *scrollView = m_layout->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
    QVERIFY(scrollView);
    // setProperty() returns true only for a property the object declares, so this also fails if
    // the QML side no longer has viewportHeight, where a dynamic property would be created
    // unnoticed.
    QVERIFY(scrollView->setProperty("viewportHeight", viewportHeight));
    for (const QString &step : clicks)
        click(step);
    for (const QChar key : keys) {
        if (key == QLatin1Char('h'))
            m_view->keysHomePressed();
        else if (key == QLatin1Char('e'))
            m_view->keysEndPressed();
        else if (key == QLatin1Char('p'))
            m_view->keysPageUpPressed();
        else
            m_view->keysPageDownPressed();
    }
    QCOMPARE(m_view->currentUID(), current);
    // The earlier selection must be gone: the task reached is the only one selected.
    QCOMPARE(selectedUIDs(), QStringList{current});
    QTRY_COMPARE(drawnSelected(), QStringList{current});
}

// Down and Up treat a header differently. After wrapping from the last row, Down stops on the row
// behind the root even if that is a header, while Up passes over it to the last task.
void SelectionKeysTest::downAfterWrapSelectsTheHeader()
{
    build(AIActionMapWidget::TaskListStyle, true);
    // A list whose first row after the root is a section header.
    const QString header = QStringLiteral("INTERNAL RECENTLY COMPLETED");
    // A copy of the view's list. Moving the header to position 1 gives root, header, first task
    // and so on, and takes effect only when the list is handed back.
    QList<QQuickItem *> nodes = m_view->nodes();
    QQuickItem *headerNode = node(header);
    QVERIFY(headerNode);
    nodes.removeOne(headerNode);
    nodes.insert(1, headerNode);
    m_view->adoptNodeLists(nodes, {}, {});
    const QString last = nodes.last()->property("itemUID").toString();
    // The wrap has to start from a task; if the last row were a header, the test would say nothing
    // about Down.
    QVERIFY(!last.startsWith(QLatin1String("INTERNAL")));
    click(last);
    m_view->keysDownPressed();
    QCOMPARE(m_view->currentUID(), header);
    QCOMPARE(m_view->getUIDListForSelection(), QStringList{header});
    // From there Down goes on to the task after it.
    m_view->keysDownPressed();
    QCOMPARE(m_view->currentUID(), nodes.at(2)->property("itemUID").toString());
    // Up from the first task skips the header and wraps to the last task.
    m_view->keysUpPressed();
    QCOMPARE(m_view->currentUID(), last);
}

// With no task to find, a search that kept wrapping would never return. The root and three headers
// fill positions 0 to 3, and all of them have an "INTERNAL" UID.
void SelectionKeysTest::headerOnlyListEndsTheSearch()
{
    build(AIActionMapWidget::TaskListStyle);
    const auto header = [this]() {
        auto *item = new NodeItem;
        item->setProperty("itemUID", QStringLiteral("INTERNAL SECTION HEADER"));
        m_plain << item;
        return item;
    };
    QList<QQuickItem *> nodes{m_view->nodes().first(), header(), header(), header()};
    m_view->adoptNodeLists(nodes, {}, {});
    // Up: no task anywhere, the search ends after one pass.
    const int up = m_view->indexOfPrevTaskInNodemap(4, -1);
    QVERIFY(up >= 0 && up <= 4);
    m_view->keysUpPressed();
    QVERIFY(m_view->getUIDListForSelection().isEmpty());
    // Down stops at position 1 after its wrap.
    QCOMPARE(m_view->indexOfNextTaskInNodemap(3, -1), 1);
}

// In the matrix the neighbour of a task may belong to another quadrant. Down must not cross over;
// it stays on the current task, and as a plain key it still reduces the selection to that task.
void SelectionKeysTest::panelEdgeKeepsTheCurrentTask()
{
    build(AIActionMapWidget::EisenhowerStyle);
    QItemSelectionModel selection(m_model.get());
    QQuickItem *quadrant = panel(QStringLiteral("Q1"), 5, true, m_model.get(), &selection);
    QList<QQuickItem *> nodes = m_view->nodes().mid(1);
    // Positions 0 and 1 go to Q1, the rest to Q2, so the border lies right after position 1.
    for (int i = 0; i < nodes.size(); ++i) {
        nodes.at(i)->setProperty("panelUID", i < 2 ? QStringLiteral("Q1") : QStringLiteral("Q2"));
        nodes.at(i)->setProperty("loadflag", 5);
    }
    m_view->adoptNodeLists(nodes, {quadrant}, {});
    const QModelIndex second = nodes.at(1)->property("itemModelIndex").value<QPersistentModelIndex>();
    m_view->changeSelectionByIndex(QString(), nodes.at(0)->property("itemModelIndex").value<QPersistentModelIndex>(),
                                   0, QStringLiteral("Q1"), quadrant);
    m_view->changeSelectionByIndex(QString(), second, Qt::ControlModifier, QStringLiteral("Q1"), quadrant);
    // The Ctrl click left the current index on the first node. NoUpdate moves it to the second
    // without touching the selection, so both rows stay selected and Down starts at the border.
    selection.setCurrentIndex(second, QItemSelectionModel::NoUpdate);
    QCOMPARE(selection.selectedRows().size(), 2);
    // The next node lies in the other quadrant: the current task alone stays.
    m_view->keysDownPressed();
    QCOMPARE(selection.selectedRows().size(), 1);
    QVERIFY(selection.isSelected(second));
    // Position 2 belongs to Q2, so the search gives back the position it started from.
    QCOMPARE(m_view->indexOfNextTaskInNodemap(1, -1), 1);
}

void SelectionKeysTest::matrixWrapsToItsFirstTask()
{
    // All tasks in one quadrant: the matrix has no root, its first node is a
    // task.
    build(AIActionMapWidget::EisenhowerStyle);
    QItemSelectionModel selection(m_model.get());
    QQuickItem *quadrant = panel(QStringLiteral("Q4"), 8, true, m_model.get(), &selection);
    QList<QQuickItem *> nodes;
    for (QQuickItem *each : m_view->nodes().mid(1)) {
        // A leftover section header would take a position in the list and spoil the first and last
        // positions checked below.
        if (each->property("itemUID").toString().startsWith(QLatin1String("INTERNAL")))
            continue;
        each->setProperty("panelUID", QStringLiteral("Q4"));
        each->setProperty("loadflag", 8);
        nodes << each;
    }
    // With fewer nodes, wrapping around and stepping to the neighbour could end on the same task
    // and not be told apart.
    QVERIFY(nodes.size() >= 3);
    m_view->adoptNodeLists(nodes, {quadrant}, {});
    const auto uidAt = [&nodes](int i) { return nodes.at(i)->property("itemUID").toString(); };
    // Down with nothing chosen takes the first task,
    m_view->keysDownPressed();
    QCOMPARE(m_view->currentUID(), uidAt(0));
    // Up from it the last, and Down from the last the first again.
    m_view->keysUpPressed();
    QCOMPARE(m_view->currentUID(), uidAt(nodes.size() - 1));
    m_view->keysDownPressed();
    QCOMPARE(m_view->currentUID(), uidAt(0));
    // The wrap ends at 0 here, whereas in the list it ends at 1, because there position 0 holds
    // the root.
    QCOMPARE(m_view->indexOfNextTaskInNodemap(int(nodes.size()) - 1, -1), 0);
}

void SelectionKeysTest::boardWrapsInsideTheLane()
{
    build(AIActionMapWidget::KanbanStyle);
    const auto lane = [this](const QString &uid, const QStringList &cards) {
        auto *item = new QQuickItem;
        item->setProperty("uid", uid);
        auto *content = new QQuickItem(item);
        content->setObjectName(QStringLiteral("swimLaneContent_"));
        for (const QString &card : cards) {
            auto *node = new NodeItem(content);
            node->setProperty("itemUID", card);
            node->setProperty("itemModelIndex",
                              QVariant::fromValue(QPersistentModelIndex(m_model->indexForUID(card, QString()))));
        }
        // Only the lane is noted for deletion; content and cards are its children and are deleted
        // with it.
        m_plain << item;
        return item;
    };
    QQuickItem *backlog = lane(QStringLiteral("INTERNAL SWIMLANE BACKLOG"), {kTiles, kCabinets, kElectrician});
    QQuickItem *doing = lane(QStringLiteral("L DOING"), {kPlants});
    m_view->adoptNodeLists(m_view->nodes(), {}, {backlog, doing});
    // Electrician is the last of the three backlog cards, so the next Down has to wrap or leave
    // the lane.
    m_view->changeSelectionByIndex(QString(), m_model->indexForUID(kElectrician, QString()), 0);
    QSignalSpy changed(m_view.get(), &AIActionMapWidget::selectionChanged);
    // Shift is set but does not extend on the board. The selection wraps from the third card to
    // tiles at the top of the same lane and does not go on to the card in "L DOING".
    m_view->keysDownPressed(true, false);
    QCOMPARE(m_view->currentUID(), kTiles);
    m_view->keysUpPressed();
    QCOMPARE(m_view->currentUID(), kElectrician);
    // One signal for each of the two key presses; the selection made before the spy existed is not
    // counted.
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.last().at(0).value<QModelIndex>().isValid());
}

void SelectionKeysTest::ensureVisiblePositions_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("node");
    QTest::addColumn<QPoint>("scrolled"); // from (500, 500), viewport 400 x 300, map 2000 x 1500
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("inside: no scroll") << 0 << QRect(600, 600, 100, 40) << QPoint(500, 500) << QPoint(500, 500);
    // The left edge lies at 300, left of the visible area that starts at 500; 300 - 10 = 290.
    QTest::newRow("left: 10 inside") << 0 << QRect(300, 600, 100, 40) << QPoint(500, 500) << QPoint(290, 500);
    // The right edge is 850 + 100 = 950, beyond the visible 900. With 20 to spare the new position
    // is 950 + 20 - 400 = 570.
    QTest::newRow("right: 20 inside") << 0 << QRect(850, 600, 100, 40) << QPoint(500, 500) << QPoint(570, 500);
    QTest::newRow("above: 10 inside") << 0 << QRect(600, 400, 100, 40) << QPoint(500, 500) << QPoint(500, 390);
    // The same sum for the height: 900 + 40 + 20 - 300 = 660.
    QTest::newRow("below: 20 inside") << 0 << QRect(600, 900, 100, 40) << QPoint(500, 500) << QPoint(500, 660);
    // Both sums give 5 - 10 = -5, which is raised to 0.
    QTest::newRow("never below 0") << 0 << QRect(5, 5, 100, 40) << QPoint(500, 500) << QPoint(0, 0);
    // The sums give 1960 + 40 + 20 - 400 = 1620 and 1480 + 15 + 20 - 300 = 1215, beyond the ends
    // of the map at 1600 and 1200.
    QTest::newRow("clamped to map less viewport") << 0 << QRect(1960, 1480, 40, 15) << QPoint(500, 500)
                                                  << QPoint(1600, 1200);
    // A card is placed in its lane: the board scrolls to where the card
    // lies on the board (lane at 1000, 100; card 30, 700 inside it).
    QTest::newRow("a card in its lane") << 4 << QRect(30, 700, 100, 40) << QPoint(500, 500) << QPoint(750, 560);
    // The node reaches 950 to the right, which would move x to 570 in the first style; the list
    // leaves x at 500 and scrolls only downwards.
    QTest::newRow("the list never sideways") << 2 << QRect(850, 900, 100, 40) << QPoint(500, 500) << QPoint(500, 660);
}

void SelectionKeysTest::ensureVisiblePositions()
{
    QFETCH(int, style);
    QFETCH(QRect, node);
    QFETCH(QPoint, scrolled);
    QFETCH(QPoint, expected);
    build(style);
    QQuickItem *scrollView = m_layout->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
    QQuickItem *container = m_layout->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    QVERIFY(scrollView && container);
    scrollView->setProperty("viewportWidth", 400);
    scrollView->setProperty("viewportHeight", 300);
    // Together with the viewport this sets the furthest scroll position: 2000 - 400 = 1600 across
    // and 1500 - 300 = 1200 down.
    container->setSize(QSizeF(2000, 1500));
    QMetaObject::invokeMethod(scrollView, "mapSetX", Q_ARG(QVariant, scrolled.x()));
    QMetaObject::invokeMethod(scrollView, "mapSetY", Q_ARG(QVariant, scrolled.y()));
    // Declared before the item that may become its child: locals are destroyed in reverse order,
    // so the child goes first and the lane does not try to delete an object on the stack.
    QQuickItem lane(container);
    // For the card row this puts the node at (1030, 800) on the board. Its right edge 1130 gives
    // 1130 + 20 - 400 = 750, its lower edge 840 gives 840 + 20 - 300 = 560.
    lane.setPosition(QPointF(1000, 100));
    QQuickItem item(style == AIActionMapWidget::KanbanStyle ? &lane : nullptr);
    item.setPosition(node.topLeft());
    item.setSize(node.size());
    m_view->ensureVisible(&item);
    QVariant x;
    QVariant y;
    QMetaObject::invokeMethod(scrollView, "mapX", Q_RETURN_ARG(QVariant, x));
    QMetaObject::invokeMethod(scrollView, "mapY", Q_RETURN_ARG(QVariant, y));
    QCOMPARE(QPoint(x.toInt(), y.toInt()), expected);
}

// In the list a collapse takes the rows below the task out of the existing scene and moves the
// later rows up, without a rebuild. Expanding does need one, since the nodes have to be made
// again.
void SelectionKeysTest::collapseInPlace()
{
    build(AIActionMapWidget::TaskListStyle);
    const int builds = m_view->sceneBuildCount();
    QQuickItem *plants = node(kPlants);
    QQuickItem *cabinets = node(kCabinets);
    const qreal plantsY = plants->y();
    // The space the two hidden rows took, each with its height and the padding after it. Plants
    // lies below them and has to move up by exactly this much.
    qreal removed = 0;
    for (const QString &uid : {kMeasure, kLaser})
        removed += node(uid)->height() + m_view->layoutMetrics().value(QStringLiteral("_nodePadding"));
    // node() stops finding the row at once, but the item itself is deleted later. The QPointer
    // turns null at that moment, which makes the deletion visible.
    QPointer<QQuickItem> measure = node(kMeasure);
    click(kCabinets);
    m_view->regularKeyPressed(QStringLiteral("-"));
    QVERIFY(!node(kMeasure));
    QVERIFY(!node(kLaser));
    QVERIFY(cabinets->property("itemIsCollapsed").toBool());
    QCOMPARE(plants->y(), plantsY - removed);
    // The key joins the task and the list it is shown in with a semicolon.
    QVERIFY(m_view->collapsedKeys().contains(kCabinets + ";" + kProject));
    // The nodes go once the event is done. No rebuild was asked for: the
    // one expanding asks for is the only one that comes.
    QTRY_VERIFY(measure.isNull());
    QCOMPARE(m_view->sceneBuildCount(), builds);
    m_view->expandItem(kCabinets, kProject);
    QTRY_VERIFY(m_view->sceneBuildCount() > builds);
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
    QTRY_VERIFY(node(kMeasure));
    // Looked up again, because `cabinets` points to the item from before the rebuild.
    QVERIFY(!node(kCabinets)->property("itemIsCollapsed").toBool());
}

// A row keeps the keys once its title was typed. When a collapse takes that
// row away, the keys stay with the task area: "+" typed next expands again.
void SelectionKeysTest::keysStayWhenACollapseTakesTheirRow()
{
    build(AIActionMapWidget::TaskListStyle);
    // Cabinets is the current task while the focus is put on laser, a row inside the part that "-"
    // folds away.
    click(kCabinets);
    QQuickItem *container = m_window->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    QVERIFY(container);
    node(kLaser)->forceActiveFocus();
    QVERIFY(node(kLaser)->hasActiveFocus());
    // A real key event, unlike regularKeyPressed(): it goes to whichever item has the focus. If
    // the focus vanished with the row, the "+" below would reach nobody.
    QTest::keyClick(m_window, '-');
    QTRY_VERIFY(!node(kLaser));
    QVERIFY(m_window->activeFocusItem());
    QVERIFY(container->hasActiveFocus());
    QTest::keyClick(m_window, '+');
    QTRY_VERIFY(node(kLaser));
    QVERIFY(!m_view->collapsedKeys().contains(kCabinets + ";" + kProject));
}

void SelectionKeysTest::collapseInTheMindMapReloads()
{
    build(AIActionMapWidget::MindMapStyle);
    const int builds = m_view->sceneBuildCount();
    click(kCabinets);
    m_view->regularKeyPressed(QStringLiteral("-"));
    // Directly after the key the old nodes are still there. The mind map hides the branch by
    // rebuilding the scene, and that rebuild runs only after control returns to the event loop.
    QVERIFY(node(kMeasure));
    QCOMPARE(m_view->sceneBuildCount(), builds);
    QTRY_COMPARE(m_view->sceneBuildCount(), builds + 1);
    // "+" expands again, with a rebuild.
    m_view->expandItem(kCabinets, kProject);
    QVERIFY(!m_view->collapsedKeys().contains(kCabinets + ";" + kProject));
    QTRY_COMPARE(m_view->sceneBuildCount(), builds + 2);
}

void SelectionKeysTest::plusOnOpenTaskDoesNothing()
{
    build(AIActionMapWidget::MindMapStyle);
    const int builds = m_view->sceneBuildCount();
    click(kCabinets);
    m_view->regularKeyPressed(QStringLiteral("+"));
    QVERIFY(m_view->collapsedKeys().isEmpty());
    // A collapse asks for one rebuild 50 ms later; had "+" asked for one
    // too, it would come first.
    m_view->regularKeyPressed(QStringLiteral("-"));
    QTRY_VERIFY(m_view->sceneBuildCount() > builds);
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
}

// "Recently Completed" heads a section; it is no task. A click on it keeps
// the selection, and the inspector never shows it, even when a program
// call makes it current.
void SelectionKeysTest::headerIsNoTaskToSelectOrInspect()
{
    build(AIActionMapWidget::TaskListStyle, true);
    click(kPlants);
    QTRY_COMPARE(drawnSelected(), QStringList{kPlants});
    QQuickItem *inspector = m_window->findChild<QQuickItem *>(QStringLiteral("mapExtInspector"));
    QVERIFY(inspector);
    // Loads the inspector at once, so its task can be compared without waiting for a pass.
    m_view->loadInspectorValues();
    QCOMPARE(inspector->property("itemUID").toString(), kPlants);

    QQuickItem *header = node(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    QVERIFY(header);
    QVERIFY(header->property("isHeader").toBool());
    // mapToScene() turns the header's own centre into window coordinates, which mouseClick()
    // expects.
    const QPoint middle = header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint();
    // A point outside the window would miss the header, and the unchanged selection below would
    // then prove nothing.
    QVERIFY(QRect(QPoint(0, 0), m_window->size()).contains(middle));
    // Sent through the window, so the header's own mouse handling decides; click() would bypass
    // it.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(selectedUIDs(), QStringList{kPlants});
    QCOMPARE(m_view->currentUID(), kPlants);

    // The direct call does make the header current, which shows that the inspector filters headers
    // itself and does not depend on the click being ignored.
    m_view->changeSelectionByIndex(QString(), header->property("itemModelIndex").value<QPersistentModelIndex>(), 0);
    QCOMPARE(m_view->currentUID(), QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    m_view->loadInspectorValues();
    QCOMPARE(inspector->property("itemUID").toString(), kPlants);
}

void SelectionKeysTest::keyCommandsSkipHeaders()
{
    build(AIActionMapWidget::TaskListStyle, true);
    const QString header = QStringLiteral("INTERNAL RECENTLY COMPLETED");
    m_view->changeSelectionByIndex(QString(), node(header)->property("itemModelIndex").value<QPersistentModelIndex>(),
                                   0);
    // The header stays current while plants joins the selection, so the commands that act on the
    // current row meet a header.
    click(kPlants + "+ctrl");
    QCOMPARE(m_view->currentUID(), header);
    QStringList undo;
    connect(m_view.get(), &AIActionMapWidget::undoableActionTriggered, this,
            [&undo](UndoRedoObject *record) { undo << record->itemUID(); });
    // Drops what the selection above recorded, so that the checks at the end see only calls caused
    // by the keys.
    m_view->clearRecordedCalls();
    // The list opens with its completed section folded; the keys fold nothing more.
    const QStringList collapsed = m_view->collapsedKeys();
    m_view->regularKeyPressed(QStringLiteral("x"));
    m_view->regularKeyPressed(QStringLiteral("-"));
    m_view->keysEditPressed();
    // Two rows are selected, so the deletion asks first; the answer here is
    // Cancel, and the header itself is never a record to delete.
    ScriptedDialogs dialogs;
    // The dialog helper has to exist before this key, because the question comes up as a result of
    // it.
    m_view->keysDeletePressed();
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Delete multiple items"));
    QCOMPARE(undo, QStringList{});
    QCOMPARE(m_view->collapsedKeys(), collapsed);
    QVERIFY(!m_view->recordedCalls().contains(QStringLiteral("_toggleCompletedForIndex")));
    QVERIFY(!m_view->recordedCalls().contains(QStringLiteral("_startEditCurrentItem")));
}

// Escape has two meanings, and a running drag comes first: the first press ends the drag without a
// signal, and only the second one reaches escapePressed.
void SelectionKeysTest::escapeCancelsTheDragFirst()
{
    build(AIActionMapWidget::TaskListStyle);
    QSignalSpy escaped(m_view.get(), &AIActionMapWidget::escapePressed);
    QQuickItem *dragged = node(kTiles);
    // The item carries the drag mark and the view knows the item as its source; cancelling has to
    // take the mark off again.
    dragged->setProperty("inDragOperation", true);
    m_view->initMapDragSource(dragged);
    m_view->keysEscapePressed();
    QCOMPARE(escaped.count(), 0);
    QVERIFY(!dragged->property("inDragOperation").toBool());
    m_view->keysEscapePressed();
    QCOMPARE(escaped.count(), 1);
}

void SelectionKeysTest::commandKeysReachTheirCommands_data()
{
    // Key and modifiers are cast to int because a combination such as Ctrl with Shift is a flags
    // type and a single modifier an enum value; one column can then hold both.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");

    QTest::newRow("Ctrl+D deselects") << int(Qt::Key_D) << int(Qt::ControlModifier) << "deselectItem";
    QTest::newRow("Ctrl+Shift++ duplicates") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << "duplicate";
    QTest::newRow("Ctrl+N adds") << int(Qt::Key_N) << int(Qt::ControlModifier) << "addNewItemAsDefault";
    QTest::newRow("Ctrl+1 shows the inbox") << int(Qt::Key_1) << int(Qt::ControlModifier) << "goToInbox";
}

// With a key the menu does not take (its entry disabled, as Deselect and
// Duplicate are while nothing is selected), the task area passes it to the
// command the shortcut help names for it: Ctrl+D never asks for a task to
// duplicate.
void SelectionKeysTest::commandKeysReachTheirCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    build(AIActionMapWidget::TaskListStyle);
    // It lives as long as the scene that calls it.
    auto *commands = new ApplicationCommands;
    commands->setParent(m_engine.get());
    // The QML code finds the handler under this name in the root context, so the recording object
    // answers in place of the main window's commands.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtApplicationHandler"), commands);
    QQuickItem *container = m_window->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    QVERIFY(container);
    // The key event below goes to the focused item, so the task area must have the focus before it
    // is sent.
    container->forceActiveFocus();
    QVERIFY(container->hasActiveFocus());

    QTest::keyClick(m_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(commands->called, QStringList{command});
}

// The classes with Q_OBJECT are declared in this source file, so their generated meta-object code
// has to be included here for signals, slots and test functions to be found.
KESTRUNE_TEST(SelectionKeysTest)
#include "selectionkeystest.moc"
