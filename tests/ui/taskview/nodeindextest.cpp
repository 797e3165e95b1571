#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeindex.h"

#include <QHash>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

namespace {

const QString kLongList = QStringLiteral("P LONG LIST");
constexpr int kLongRows = 600;

QString longRowUID(int i)
{
    return QStringLiteral("T LONG %1").arg(i, 4, 10, QLatin1Char('0'));
}

// What the index must answer, read from the nodes themselves: the first
// listed node of each UID, and one entry per listed node. Empty when the
// index agrees, else what it got wrong.
QString indexFault(const AIActionMapWidget &view)
{
    QHash<QString, QQuickItem *> first;
    int listed = 0;
    for (QQuickItem *node : view.madeNodes()) {
        if (!node)
            continue;
        ++listed;
        const QString uid = node->property("itemUID").toString();
        if (!first.contains(uid))
            first.insert(uid, node);
    }
    if (view.nodeIndex().size() != listed)
        return QStringLiteral("the index holds %1 nodes, the list %2").arg(view.nodeIndex().size()).arg(listed);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        if (view.nodeIndex().find(it.key()) != it.value())
            return QStringLiteral("wrong node for ") + it.key();
    return {};
}

} // namespace

// The UID -> node index of the task view follows the nodes as a build makes
// them, a refresh replaces one, a collapse takes some away and a reset takes
// them all; and a lookup never makes a node of a list made in slices.
class NodeIndexTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void indexFollowsBuildRefreshRemovalAndReset_data();
    void indexFollowsBuildRefreshRemovalAndReset();
    void lookupsOfALongListMakeNothing();

private:
    void open(const QString &project, int style, bool viewportFirst);

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void NodeIndexTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString failure = KitchenFixture::populate(m_database->db(), QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, kLongList).name(QStringLiteral("Long list")).insert());
    QVERIFY(db.transaction());
    for (int i = 0; i < kLongRows; ++i)
        QVERIFY(TaskBuilder(db, longRowUID(i)).name(QStringLiteral("Row %1").arg(i)).project(kLongList).insert());
    QVERIFY(db.commit());
}

void NodeIndexTest::cleanupTestCase()
{
    m_database.reset();
}

void NodeIndexTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
    QSettings().clear();
}

void NodeIndexTest::open(const QString &project, int style, bool viewportFirst)
{
    QSettings().clear();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(project));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->setScaleFactor(1.0);
    m_view->setCurrentProjectUID(project, 0);
    m_view->setReloadDelays(5, 1);
    m_view->setViewportFirstBuild(viewportFirst);
    m_view->setModel(m_model.get(), false);
}

void NodeIndexTest::indexFollowsBuildRefreshRemovalAndReset_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("list") << int(AIActionMapWidget::TaskListStyle);
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle);
}

void NodeIndexTest::indexFollowsBuildRefreshRemovalAndReset()
{
    QFETCH(int, style);
    open(kProject, style, false);

    // Given a built view, every made node is found under its UID.
    m_view->reloadTaskmap(false);
    QVERIFY(m_view->isSceneComplete());
    QVERIFY(m_view->madeNodeCount() > 4);
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));
    QVERIFY(m_view->nodeIndex().find(kMeasure));
    QCOMPARE(m_view->nodeIndex().find(kMeasure)->property("itemUID").toString(), kMeasure);

    // When one row changes, its node is refreshed and the index still
    // names a live node of that task.
    const QModelIndex tiles = m_model->indexForUID(kTiles, QString());
    QVERIFY(tiles.isValid());
    emit m_model->dataChanged(tiles, tiles);
    QTRY_VERIFY(!m_view->isReloadPending());
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));
    QVERIFY(m_view->nodeIndex().find(kTiles));
    QCOMPARE(m_view->nodeIndex().find(kTiles)->property("itemUID").toString(), kTiles);

    // When a parent collapses, its subtree's nodes leave the index: in
    // place in a list, by the rebuild that follows in a map.
    m_view->collapseItem(kCabinets, kProject);
    QTRY_COMPARE(m_view->nodeIndex().find(kMeasure), nullptr);
    QTRY_VERIFY(!m_view->isReloadPending());
    QCOMPARE(m_view->nodeIndex().find(kLaser), nullptr);
    QVERIFY(m_view->nodeIndex().find(kCabinets));
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));

    // A scene reset empties it; the next build fills it again.
    m_view->resetSceneView();
    QCOMPARE(m_view->nodeIndex().size(), 0);
    QCOMPARE(m_view->nodeIndex().find(kCabinets), nullptr);
    QCOMPARE(m_view->nodeForUID(kTiles), nullptr);
    m_view->reloadTaskmap(false);
    QVERIFY(m_view->madeNodeCount() > 2);
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));
}

void NodeIndexTest::lookupsOfALongListMakeNothing()
{
    open(kLongList, AIActionMapWidget::TaskListStyle, true);
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const int made = m_view->madeNodeCount();
    QVERIFY(made > 1 && made < kLongRows);
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));
    const QString last = longRowUID(kLongRows - 1);
    const QPoint farBelow(40, 100 * 1000);

    // Lookups and hit tests answer from what is made.
    const AIActionMapWidget &view = *m_view;
    QCOMPARE(view.madeNodeForUID(last), nullptr);
    QCOMPARE(view.nodeAtPos(farBelow, false), nullptr);
    QVERIFY(view.nodesBetween(QPoint(0, 0), farBelow, false).size() <= made);
    QCOMPARE(view.madeNodes().size(), made);
    QVERIFY(!m_view->isSceneComplete());
    QCOMPARE(m_view->madeNodeCount(), made);

    // Asking for the node makes it, and the index has every node.
    QQuickItem *node = m_view->ensureNodeForUID(last);
    QVERIFY(node);
    QCOMPARE(node->property("itemUID").toString(), last);
    QVERIFY(m_view->isSceneComplete());
    QCOMPARE(m_view->madeNodeCount(), kLongRows + 1);
    QVERIFY2(indexFault(*m_view).isEmpty(), qPrintable(indexFault(*m_view)));
    QCOMPARE(view.madeNodeForUID(last), node);
}

KESTRUNE_TEST(NodeIndexTest)
#include "nodeindextest.moc"
