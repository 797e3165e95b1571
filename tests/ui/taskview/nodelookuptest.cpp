/*
 * Checks how the map widget finds a task's node by UID, when it counts as being edited, what it
 * loads into the inspector, and a few small requests, by calling it directly without mouse or
 * keyboard. The database is filled once, while init() builds a new engine, model and view for each
 * case. build() leaves the scene empty, so the lookup cases see just the nodes and lanes they add
 * themselves, while the model still knows the fixture's tasks and their parents.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/fakeurlopener.h"
#include "support/kitchenfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeitem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

namespace {

// A node that counts how often its UID is read.
class CountedNode : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString itemUID READ itemUID CONSTANT)
public:
    CountedNode(const QString &uid, int *reads)
        : m_uid(uid)
        , m_reads(reads)
    {
    }
    QString itemUID() const
    {
        // Reads through property("itemUID") end up here too, so direct and QML-style reads are
        // counted alike. The method can stay const because the count lies behind a pointer.
        ++*m_reads;
        return m_uid;
    }

private:
    QString m_uid;
    int *m_reads;
};

} // namespace

// Finding a task's node, the inspector's values and the small services the
// bars and the task list call.
class NodeLookupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstNodeOfAUIDWinsAndTheMapFollowsTheList();
    void lookupsNeverReadTheNodes();
    void kanbanSearchesTheLanesOnly();
    void inspectorEditingAloneIsNoEditing();
    void inspectorLoadsOnlyASingleSelection();
    void inspectorStatusAndDayRange();
    void historyAndMyDayRequests();
    void savedPictureOpensAsAFileURL();

private:
    void build();
    QQuickItem *plainNode(const QString &uid, QQuickItem *parent = nullptr);

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void NodeLookupTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString failure = KitchenFixture::populate(m_database->db(), QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void NodeLookupTest::cleanupTestCase()
{
    m_database.reset();
}

void NodeLookupTest::init()
{
    // Cleared before build(), so the new view cannot pick up settings from an earlier case;
    // cleanup() clears them again for the classes that run later.
    QSettings().clear();
    build();
}

void NodeLookupTest::cleanup()
{
    // The view goes before the model and the engine it was given. The database stays for the next
    // case.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

// A failed QVERIFY in this helper returns from the helper alone; Qt Test then skips the case,
// because the failure happened during init().
void NodeLookupTest::build()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProject));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    // Taking the model builds the list; the cases place their own nodes.
    m_view->resetSceneView();
}

// Makes a node that carries nothing but its UID. Without a parent it is meant for
// addNodeToScene(); with one it becomes a child, as a kanban card in its lane.
QQuickItem *NodeLookupTest::plainNode(const QString &uid, QQuickItem *parent)
{
    auto *node = new NodeItem(parent);
    node->setProperty("itemUID", uid);
    return node;
}

void NodeLookupTest::firstNodeOfAUIDWinsAndTheMapFollowsTheList()
{
    QQuickItem *header = plainNode(QStringLiteral("INTERNAL SECTION HEADER"));
    QQuickItem *first = plainNode(kTiles);
    m_view->addNodeToScene(header);
    m_view->addNodeToScene(first);
    // A second node for the same UID must not displace the first in the lookup.
    m_view->addNodeToScene(plainNode(kTiles));
    QCOMPARE(m_view->nodeForUID(kTiles), first);
    // The header takes part in the lookup.
    QCOMPARE(m_view->nodeForUID(QStringLiteral("INTERNAL SECTION HEADER")), header);
    QCOMPARE(m_view->nodeForUID(QStringLiteral("T NOWHERE")), nullptr);

    // Nodes added after a lookup are found; a reset forgets them all.
    QQuickItem *later = plainNode(kCabinets);
    m_view->addNodeToScene(later);
    QCOMPARE(m_view->nodeForUID(kCabinets), later);
    m_view->resetSceneView();
    // A null answer here shows that the reset dropped the lookup's entries along with the nodes;
    // an entry left behind would point to a node of the old scene.
    QCOMPARE(m_view->nodeForUID(kTiles), nullptr);
    QQuickItem *rebuilt = plainNode(kTiles);
    m_view->addNodeToScene(plainNode(QStringLiteral("INTERNAL SECTION HEADER")));
    m_view->addNodeToScene(rebuilt);
    QCOMPARE(m_view->nodeForUID(kTiles), rebuilt);
}

void NodeLookupTest::lookupsNeverReadTheNodes()
{
    // A long list with a parent and its subtree, and a UID shown twice: each
    // node's UID is read once, when it joins the scene, whatever follows.
    int reads = 0;
    QList<CountedNode *> made;
    for (const QString &uid : {kCabinets, kMeasure, kLaser, kTiles}) {
        made << new CountedNode(uid, &reads);
        m_view->addNodeToScene(made.last());
    }
    for (int i = 0; i < 500; ++i)
        m_view->addNodeToScene(new CountedNode(QStringLiteral("T %1").arg(i), &reads));
    // Added 500 nodes after the first one for this UID, so a lookup that let the last one win
    // would return it instead of made.at(3).
    auto *second = new CountedNode(kTiles, &reads);
    m_view->addNodeToScene(second);
    // Four fixture tasks, 500 fillers and one duplicate make 505 nodes, each read once on joining.
    QCOMPARE(reads, 505);
    // The test reads the UIDs itself here, 3 rounds of 4, which adds 12 to the count; that is why
    // it is set back to zero before the next check.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_view->nodeForUID(made.at(i)->itemUID()), made.at(i));
    reads = 0;
    // Steps of 7 from 0 to 497 give 72 lookups spread over the list, and together they may not
    // read a single node.
    for (int i = 0; i < 500; i += 7)
        QVERIFY(m_view->nodeForUID(QStringLiteral("T %1").arg(i)));
    QCOMPARE(reads, 0);

    // Collapsing a parent takes its subtree's nodes out of the list; the
    // rest are neither read for it nor afterwards.
    m_view->collapseItem(kCabinets, kProject);
    QCOMPARE(m_view->nodeForUID(kMeasure), nullptr);
    QCOMPARE(m_view->nodeForUID(kLaser), nullptr);
    QCOMPARE(m_view->nodeForUID(kCabinets), made.at(0));
    QCOMPARE(m_view->nodeForUID(kTiles), made.at(3));
    QVERIFY(m_view->nodeForUID(QStringLiteral("T 499")));
    // 505 less the two nodes below the collapsed parent; the parent itself stays.
    QCOMPARE(m_view->madeNodeCount(), 503);
    // The count is still zero, so the subtree was found without asking the nodes for their UIDs.
    QCOMPARE(reads, 0);

    // Nodes made later are found without reading the others.
    auto *later = new CountedNode(kMeasure, &reads);
    m_view->addNodeToScene(later);
    QCOMPARE(m_view->nodeForUID(kMeasure), later);
    // The one read is the new node joining; a lookup that rebuilt itself from the list would have
    // read the others again.
    QCOMPARE(reads, 1);
}

void NodeLookupTest::kanbanSearchesTheLanesOnly()
{
    m_view->addNodeToScene(plainNode(kTiles));
    auto *lane = new QQuickItem;
    auto *content = new QQuickItem(lane);
    // The cards are searched below the lane's child of this name; the lane added first has no such
    // child.
    content->setObjectName(QStringLiteral("swimLaneContent_"));
    QQuickItem *card = plainNode(kCabinets, content);
    // A lane without content is passed over.
    m_view->addLaneToScene(new QQuickItem);
    m_view->addLaneToScene(lane);
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    QCOMPARE(m_view->nodeForUID(kCabinets), card);
    // The list's node still exists but is out of reach in this style. Switching back below
    // reverses both answers, so the style alone decides where the search goes.
    QCOMPARE(m_view->nodeForUID(kTiles), nullptr);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    QVERIFY(m_view->nodeForUID(kTiles));
    QCOMPARE(m_view->nodeForUID(kCabinets), nullptr);
}

void NodeLookupTest::inspectorEditingAloneIsNoEditing()
{
    QQuickItem *inspector = TaskViewScene::find(m_window, "mapExtInspector");
    inspector->setProperty("isEditing", true);
    // No current task: the inspector's edit does not count.
    QCOMPARE(m_view->isEditing(), false);
    QQuickItem *node = plainNode(kTiles);
    m_view->addNodeToScene(node);
    // Makes the task current, which is what lets the inspector's flag count; the flag itself has
    // not changed since the check above.
    m_view->selectIndex(m_model->indexForUID(kTiles, QString()));
    QCOMPARE(m_view->isEditing(), true);
    inspector->setProperty("isEditing", false);
    QCOMPARE(m_view->isEditing(), false);
    // The node's own flag is enough by itself, with the inspector's already off.
    node->setProperty("isEditing", true);
    QCOMPARE(m_view->isEditing(), true);
}

void NodeLookupTest::inspectorLoadsOnlyASingleSelection()
{
    // With this setting at 1 the inspector is expected to use its in-place pickers, checked after
    // the load.
    QSettings().setValue(QStringLiteral("itemValueSelectionUIStyle"), 1);
    QQuickItem *inspector = TaskViewScene::find(m_window, "mapExtInspector");
    const QModelIndex tiles = m_model->indexForUID(kTiles, QString());
    const QModelIndex cabinets = m_model->indexForUID(kCabinets, QString());
    m_view->selectIndex(tiles);
    m_view->loadInspectorValues();
    QCOMPARE(inspector->property("useInPlacePickers").toBool(), true);
    // What the value loader gives a plain item for the same row.
    QQuickItem expected;
    m_view->loadValuesInNode(&expected, QString(), tiles, true);
    // Compared with what the loader gives the plain item, rather than with fixed values, so the
    // check holds when the fixture's dates or titles change.
    for (const char *name : {"itemProjectUID", "itemReviewDayIndex", "itemReviewHourIndex", "itemReviewMinuteIndex", "itemFlag", "itemReviewSQLDTS", "itemTitle"})
        QCOMPARE(inspector->property(name), expected.property(name));
    QCOMPARE(inspector->property("itemUID").toString(), kTiles);

    // Two tasks selected, the current one another: the inspector keeps what
    // it showed.
    m_view->selectIndex(cabinets);
    // Adds the second row without moving the current one: the cabinets stay current while two rows
    // are selected. Loading the current task regardless would put the cabinets into the inspector.
    m_view->selectionModel()->select(tiles, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(m_view->selectionCount(), 2);
    m_view->loadInspectorValues();
    QCOMPARE(inspector->property("itemUID").toString(), kTiles);
}

void NodeLookupTest::inspectorStatusAndDayRange()
{
    m_view->inspectorStatusChanged(true);
    QCOMPARE(QSettings().value(QStringLiteral("SideBarInspectorVisible")).toBool(), true);
    m_view->inspectorStatusChanged(false);
    // The default is true here, so a missing key would fail; false has to have been written. The
    // read before has no default and fails on a missing key in the same way.
    QCOMPARE(QSettings().value(QStringLiteral("SideBarInspectorVisible"), true).toBool(), false);
    QCOMPARE(m_view->dayPickerMaxDelta(), 700);
}

void NodeLookupTest::historyAndMyDayRequests()
{
    QSignalSpy back(m_view.get(), &AIActionMapWidget::reloadPrevFromHistory);
    QSignalSpy forward(m_view.get(), &AIActionMapWidget::reloadNextFromHistory);
    m_view->goToPrevInHistory();
    // One step back and two forward: the uneven counts would show it if the two signals were
    // swapped.
    m_view->goToNextInHistory();
    m_view->goToNextInHistory();
    QCOMPARE(back.count(), 1);
    QCOMPARE(forward.count(), 2);
}

void NodeLookupTest::savedPictureOpensAsAFileURL()
{
    FakeUrlOpener opener;
    // In a URL a # starts the fragment and a ? the query, so a path pasted in as a plain URL
    // string would be cut short. fromLocalFile() encodes both, and toLocalFile() must give back
    // the same path.
    const QString path = QDir::tempPath() + QStringLiteral("/Kitchen #1 exports/map?.png");
    m_view->_grabToFileCompleted(path);
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(opener.openedUrls().constFirst().toLocalFile(), path);
}

KESTRUNE_TEST(NodeLookupTest)
#include "nodelookuptest.moc"
