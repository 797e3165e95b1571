#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

const QString kBig = QStringLiteral("P BIG");
const QString kSmall = QStringLiteral("P SMALL");
// Top-level tasks of the big list; every 40th has three subtasks, and one
// of them a subtask of its own.
constexpr int kTopLevel = 1200;
// How long a walk of the big list may take to end under load.
constexpr int kCompletionWaitMs = 180000;

// Counts the statements run on db while it lives.
class StatementCount
{
public:
    explicit StatementCount(const QSqlDatabase &db)
        : m_handle(*static_cast<sqlite3 *const *>(db.driver()->handle().data()))
    {
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, count, &m_statements);
    }
    ~StatementCount() { stop(); }
    StatementCount(const StatementCount &) = delete;
    StatementCount &operator=(const StatementCount &) = delete;
    int stop()
    {
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
        return m_statements;
    }

private:
    static int count(unsigned, void *counter, void *, void *)
    {
        ++*static_cast<int *>(counter);
        return 0;
    }
    sqlite3 *m_handle;
    int m_statements = 0;
};

bool hasParts(QQuickItem *node)
{
    // A row and a map node make their parts as one child.
    return TaskViewScene::find(node, "nodeBody") != nullptr;
}

QString taskUID(int i)
{
    return QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'));
}

QString childUID(int i, int c)
{
    return taskUID(i) + QStringLiteral("-%1").arg(c);
}

// Where a node sits, as a full build places it.
struct Placed
{
    QString uid;
    int x;
    int y;
    int height;
    int level;
    // Values read from the lookups made ahead of the rows.
    int attachments;
    bool hasChildren;
    bool operator==(const Placed &other) const
    {
        return uid == other.uid && x == other.x && y == other.y && height == other.height && level == other.level
               && attachments == other.attachments && hasChildren == other.hasChildren;
    }
};

QList<Placed> placed(const QList<QQuickItem *> &nodes)
{
    QList<Placed> out;
    for (QQuickItem *node : nodes) {
        if (!node)
            continue;
        out.append({node->property("itemUID").toString(), int(node->x()), int(node->y()), int(node->height()),
                    node->property("_itemLevel").toInt(), node->property("itemAttachmentCount").toInt(),
                    node->property("itemHasChildren").toBool()});
    }
    return out;
}

// What a build that makes every row at once shows, kept for the rows that
// compare against the same style and collapsed parents.
struct FullBuild
{
    QList<Placed> placed;
    QSize extent;
    QList<QRect> connectors;
    QSize containerSize;
};

QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem *> &nodes)
{
    QList<QPointer<QQuickItem>> out;
    for (QQuickItem *node : nodes)
        out.append(node);
    return out;
}

// The items and every item drawn inside them: a node's rows made by a
// repeater are not its child objects, and go their own way.
QList<QPointer<QQuickItem>> guardedWithParts(const QList<QQuickItem *> &items)
{
    QList<QPointer<QQuickItem>> out;
    QList<QQuickItem *> pending = items;
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (!item)
            continue;
        out.append(item);
        pending.append(item->childItems());
    }
    return out;
}

} // namespace

// A long list is made viewport first: the rows on screen at once, the rest
// from the event loop, with the same places as a build that makes every
// row at once.
class SceneCompletionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void restMatchesAFullBuild_data();
    void restMatchesAFullBuild();
    // The same of a mind map and of a work breakdown, whose full builds cost
    // the most: functions of their own, so that they can run beside the
    // others. Each full build is made once per style and set of collapsed
    // parents, so the collapsed rows of both take a function of their own
    // at no extra cost.
    void mindMapRestMatchesAFullBuild_data();
    void mindMapRestMatchesAFullBuild();
    void workBreakdownRestMatchesAFullBuild_data();
    void workBreakdownRestMatchesAFullBuild();
    void collapsedMapRestMatchesAFullBuild_data();
    void collapsedMapRestMatchesAFullBuild();
    void wholeSceneOnDemand_data();
    void wholeSceneOnDemand();
    void pendingWalkEnds_data();
    void pendingWalkEnds();
    // Search results shown on a board or in panels are a list, made like one.
    void searchOnABoardIsMadeLikeAList_data();
    void searchOnABoardIsMadeLikeAList();
    void newSearchEndsTheOneStillBeingMade();
    void restoredScrollOffsetIsMadeFirst();
    void selectionReachesLateNodes();
    void oneRowRefreshMakesNoOtherRow();
    void rowsFarFromViewAreNotDrawn_data();
    void rowsFarFromViewAreNotDrawn();
    void mapItemsFarFromViewAreNotDrawn_data();
    void mapItemsFarFromViewAreNotDrawn();
    void farNodesAreFilledWhenTheyShow_data();
    void farNodesAreFilledWhenTheyShow();
    void rowsAboveARestoredPlaceAreHollow_data();
    void rowsAboveARestoredPlaceAreHollow();
    void shownNodesReadTheirValuesAtOnce_data();
    void shownNodesReadTheirValuesAtOnce();
    void hiddenViewReadsItsValuesAtOnceAsItShows();
    void smallListIsCompleteAtOnce();
    void replacedSceneLeavesTheWindowAtOnce();
    void switchDestroysTheOldSceneInTheSameTurn_data();
    void switchDestroysTheOldSceneInTheSameTurn();

private:
    void open(const QString &project, bool viewportFirst, int style = AIActionMapWidget::TaskListStyle,
              const QString &search = QString());
    QList<QQuickItem *> madeNodes() const;
    // Where the scene's connectors lie, in the order they were made.
    QList<QRect> connectorRects() const;
    QQuickItem *scrollView() const { return TaskViewScene::find(m_window, "mapScrollView"); }
    // Waits until the pending walk has made its last node.
    bool waitForCompletion();
    // The full build of the big list in that style with those parents
    // collapsed: made once, then kept for every row that asks again.
    FullBuild fullBuild(int style, const QStringList &collapsed);

    QHash<QString, FullBuild> m_fullBuilds;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void SceneCompletionTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, kBig).name(QStringLiteral("Big list")).insert());
    QVERIFY(ProjectBuilder(db, kSmall).name(QStringLiteral("Short list")).insert());
    QVERIFY(db.transaction());
    for (int i = 0; i < kTopLevel; ++i) {
        QVERIFY(TaskBuilder(db, taskUID(i)).name(QStringLiteral("Task %1").arg(i)).project(kBig).insert());
        if (i % 40 != 7)
            continue;
        for (int c = 0; c < 3; ++c)
            QVERIFY(TaskBuilder(db, childUID(i, c))
                        .name(QStringLiteral("Step %1.%2").arg(i).arg(c))
                        .project(kBig)
                        .parent(taskUID(i))
                        .insert());
        QVERIFY(TaskBuilder(db, childUID(i, 0) + QStringLiteral("-x")).project(kBig).parent(childUID(i, 0)).insert());
    }
    // Attachments near the top and far down the list.
    for (int i : {3, 600, kTopLevel - 2}) {
        for (int a = 0; a <= i % 3; ++a)
            QVERIFY(AttachmentBuilder(db, QStringLiteral("A%1-%2").arg(i).arg(a))
                        .task(taskUID(i))
                        .type(QStringLiteral("FILE"))
                        .link(QStringLiteral("plan.pdf"))
                        .insert());
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(TaskBuilder(db, QStringLiteral("S%1").arg(i)).project(kSmall).insert());
    // A context far down the list, whose pill shows once its node does.
    QVERIFY(ContextBuilder(db, QStringLiteral("C ERRANDS")).subject(QStringLiteral("Errands")).insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("L ERRANDS"), taskUID(kTopLevel - 3),
                                        QStringLiteral("C ERRANDS"))
                .insert());
    QVERIFY(db.commit());
}

void SceneCompletionTest::cleanupTestCase()
{
    m_database.reset();
}

void SceneCompletionTest::init()
{
    QSettings().clear();
}

void SceneCompletionTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
    QSettings().clear();
}

void SceneCompletionTest::open(const QString &project, bool viewportFirst, int style, const QString &search)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    TaskViewParameters parameters(project);
    parameters.searchstring = search;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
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

QList<QQuickItem *> SceneCompletionTest::madeNodes() const
{
    // Only the container's children: asking the view for its nodes would
    // make the rest of them.
    QList<QQuickItem *> out;
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    for (QQuickItem *child : container->childItems())
        if (!child->property("itemUID").toString().isEmpty())
            out.append(child);
    return out;
}

QList<QRect> SceneCompletionTest::connectorRects() const
{
    QList<QRect> out;
    for (QQuickItem *connector : m_view->connections())
        if (connector)
            out.append(QRect(int(connector->x()), int(connector->y()), int(connector->width()),
                             int(connector->height())));
    return out;
}

bool SceneCompletionTest::waitForCompletion()
{
    if (m_view->isSceneComplete())
        return true;
    // A walk of some 1,300 nodes: on a machine busy with other tests it
    // takes minutes, and the wait ends as soon as the last node is made.
    QSignalSpy completed(m_view.get(), &AIActionMapWidget::sceneCompleted);
    return completed.wait(kCompletionWaitMs) && m_view->isSceneComplete();
}

FullBuild SceneCompletionTest::fullBuild(int style, const QStringList &collapsed)
{
    const QString key = QString::number(style) + QLatin1Char('|') + collapsed.join(QLatin1Char('|'));
    const auto kept = m_fullBuilds.constFind(key);
    if (kept != m_fullBuilds.constEnd())
        return kept.value();
    FullBuild full;
    open(kBig, false, style);
    if (!m_view)
        return full;
    m_view->setCollapsedKeys(collapsed);
    m_view->reloadTaskmap(false);
    if (!m_view->isSceneComplete()) {
        cleanup();
        return full;
    }
    full.placed = placed(m_view->nodes());
    full.extent = m_view->lastBuildExtent();
    full.connectors = connectorRects();
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    full.containerSize = QSize(int(container->width()), int(container->height()));
    cleanup();
    m_fullBuilds.insert(key, full);
    return full;
}

void SceneCompletionTest::restMatchesAFullBuild_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<int>("sliceMs");
    const int list = AIActionMapWidget::TaskListStyle;
    const QStringList collapsed{taskUID(7) + QLatin1Char(';') + kBig, taskUID(1167) + QLatin1Char(';') + kBig};
    QTest::newRow("every row open") << list << QStringList() << 10;
    QTest::newRow("collapsed parents keep their children unmade") << list << collapsed << 10;
    QTest::newRow("one node per slice") << list << QStringList() << 1;
}

void SceneCompletionTest::mindMapRestMatchesAFullBuild_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<int>("sliceMs");
    const int mindMap = AIActionMapWidget::MindMapStyle;
    QTest::newRow("mind map") << mindMap << QStringList() << 10;
    QTest::newRow("mind map, one node per slice") << mindMap << QStringList() << 1;
}

void SceneCompletionTest::mindMapRestMatchesAFullBuild()
{
    restMatchesAFullBuild();
}

void SceneCompletionTest::workBreakdownRestMatchesAFullBuild_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<int>("sliceMs");
    const int wbs = AIActionMapWidget::WorkBreakdownStyle;
    QTest::newRow("work breakdown") << wbs << QStringList() << 10;
    QTest::newRow("work breakdown, one node per slice") << wbs << QStringList() << 1;
}

void SceneCompletionTest::workBreakdownRestMatchesAFullBuild()
{
    restMatchesAFullBuild();
}

void SceneCompletionTest::collapsedMapRestMatchesAFullBuild_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<int>("sliceMs");
    const QStringList collapsed{taskUID(7) + QLatin1Char(';') + kBig, taskUID(1167) + QLatin1Char(';') + kBig};
    QTest::newRow("mind map, collapsed parents") << int(AIActionMapWidget::MindMapStyle) << collapsed << 10;
    QTest::newRow("work breakdown, collapsed parents") << int(AIActionMapWidget::WorkBreakdownStyle) << collapsed << 10;
}

void SceneCompletionTest::collapsedMapRestMatchesAFullBuild()
{
    restMatchesAFullBuild();
}

void SceneCompletionTest::restMatchesAFullBuild()
{
    QFETCH(int, style);
    QFETCH(QStringList, collapsed);
    QFETCH(int, sliceMs);
    const bool list = style == AIActionMapWidget::TaskListStyle;

    // Rows that differ only in the slice budget compare against one full
    // build: it does not depend on the budget.
    const FullBuild reference = fullBuild(style, collapsed);
    QVERIFY2(!reference.placed.isEmpty(), "the full build made no complete scene");
    const QList<Placed> &full = reference.placed;
    const QSize fullExtent = reference.extent;
    const QList<QRect> &fullConnectors = reference.connectors;
    const QSize fullContainerSize = reference.containerSize;
    const int expected = 1 + kTopLevel + (kTopLevel / 40) * 4 - collapsed.size() * 4;
    QCOMPARE(full.size(), expected);
    int withAttachments = 0;
    for (const Placed &each : full)
        withAttachments += each.attachments > 0 ? 1 : 0;
    QCOMPARE(withAttachments, 3);

    open(kBig, true, style);
    m_view->setSceneSliceBudget(sliceMs);
    m_view->setCollapsedKeys(collapsed);
    QSignalSpy completed(m_view.get(), &AIActionMapWidget::sceneCompleted);
    m_view->reloadTaskmap(false);
    // The first pass: a viewport of 600 px and a quarter of one more, a
    // dozen or two rows (a mind map's rows stand further apart); of a WBS,
    // the columns of a viewport's width.
    const int first = m_view->madeNodeCount();
    const int fewest = list ? 12 : (style == AIActionMapWidget::MindMapStyle ? 6 : 2);
    QVERIFY2(first > fewest && first < 60, qPrintable(QString::number(first)));
    QVERIFY(!m_view->isSceneComplete());
    QCOMPARE(completed.count(), 0);
    // The scroll view already spans the whole list, give or take the
    // estimate; a WBS grows to the right with its columns.
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    if (style != AIActionMapWidget::WorkBreakdownStyle)
        QVERIFY2(container->height() > fullExtent.height() * 0.8, qPrintable(QString::number(container->height())));
    // A map's extent is known before its nodes: the scroll view spans the
    // whole map from the first frame, and no slice resizes it.
    QSignalSpy widthChanges(container, &QQuickItem::widthChanged);
    QSignalSpy heightChanges(container, &QQuickItem::heightChanged);
    if (!list) {
        QCOMPARE(QSize(int(container->width()), int(container->height())), fullContainerSize);
        QCOMPARE(m_view->lastBuildExtent(), fullExtent);
    }

    QVERIFY(completed.wait(kCompletionWaitMs));
    if (!list) {
        QCOMPARE(widthChanges.count(), 0);
        QCOMPARE(heightChanges.count(), 0);
    }
    QCOMPARE(completed.count(), 1);
    QVERIFY(m_view->isSceneComplete());
    QCOMPARE(m_view->madeNodeCount(), expected);
    QCOMPARE(placed(m_view->nodes()), full);
    QCOMPARE(connectorRects(), fullConnectors);
    QCOMPARE(m_view->lastBuildExtent(), fullExtent);
    if (list)
        QCOMPARE(int(container->height()), fullExtent.height());
    QCOMPARE(QSize(int(container->width()), int(container->height())), fullContainerSize);
    if (!list)
        return;
    // Late nodes end at the list's right edge like the first ones.
    const QList<QQuickItem *> nodes = m_view->nodes();
    const qreal rightEdge = nodes.at(1)->x() + nodes.at(1)->width();
    for (int i = 1; i < nodes.size(); ++i)
        QCOMPARE(nodes.at(i)->x() + nodes.at(i)->width(), rightEdge);
}

void SceneCompletionTest::wholeSceneOnDemand_data()
{
    QTest::addColumn<QString>("ask");
    QTest::newRow("node of the last task") << "lookup";
    QTest::newRow("select all") << "selectAll";
    QTest::newRow("node list") << "nodes";
    QTest::newRow("key up without a selection") << "keyUp";
}

void SceneCompletionTest::wholeSceneOnDemand()
{
    QFETCH(QString, ask);
    open(kBig, true);
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const int all = 1 + kTopLevel + (kTopLevel / 40) * 4;
    // The model's last top-level row, which the first pass has not made.
    const int rows = m_model->rowCount(QModelIndex());
    const QString last = m_model->index(rows - 1, ActionModel::UidColumn, QModelIndex()).data().toString();
    QVERIFY(!last.isEmpty());

    if (ask == QLatin1String("lookup")) {
        QQuickItem *node = m_view->nodeForUID(last);
        QVERIFY(node);
        QCOMPARE(node->property("itemUID").toString(), last);
    } else if (ask == QLatin1String("selectAll")) {
        m_view->selectAll();
        QCOMPARE(m_view->selectionModel()->selectedRows().size(), all - 1);
    } else if (ask == QLatin1String("nodes")) {
        QCOMPARE(m_view->nodes().size(), all);
    } else {
        m_view->keysUpPressed(false, false);
        const QModelIndex current = m_view->selectionModel()->currentIndex();
        QCOMPARE(current.sibling(current.row(), ActionModel::UidColumn).data().toString(),
                 m_view->nodes().constLast()->property("itemUID").toString());
    }
    QVERIFY(m_view->isSceneComplete());
    QCOMPARE(m_view->madeNodeCount(), all);
}

void SceneCompletionTest::pendingWalkEnds_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rebuild") << "rebuild";
    QTest::newRow("model reset and its rebuild") << "reset";
    QTest::newRow("style switch") << "style";
    QTest::newRow("scene reset") << "sceneReset";
    QTest::newRow("model deleted") << "modelDeleted";
}

void SceneCompletionTest::pendingWalkEnds()
{
    QFETCH(QString, change);
    open(kBig, true);
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const QList<QPointer<QQuickItem>> old = guarded(madeNodes());
    QVERIFY(!old.isEmpty());

    if (change == QLatin1String("rebuild")) {
        m_view->reloadTaskmap(false);
    } else if (change == QLatin1String("reset")) {
        const int builds = m_view->sceneBuildCount();
        m_model->reloadItems();
        QVERIFY(m_view->isSceneComplete());
        m_model->reload();
        QTRY_VERIFY(m_view->sceneBuildCount() > builds);
    } else if (change == QLatin1String("style")) {
        m_view->setMapStyle(AIActionMapWidget::MindMapStyle, false);
        QVERIFY(m_view->isSceneComplete());
        m_view->reloadTaskmap(false);
    } else if (change == QLatin1String("sceneReset")) {
        m_view->resetSceneView();
    } else {
        m_model.reset();
        QVERIFY(m_view->isSceneComplete());
        return;
    }
    // Nothing of the old scene is left, neither made nor to be made: its
    // nodes are destroyed before the change returns.
    QCOMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QQuickItem> &node : old)
        QVERIFY(!node);
    if (change == QLatin1String("sceneReset")) {
        QVERIFY(m_view->isSceneComplete());
        QCOMPARE(m_view->madeNodeCount(), 0);
        // No slice of the dropped walk runs any more.
        QSignalSpy completed(m_view.get(), &AIActionMapWidget::sceneCompleted);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(m_view->madeNodeCount(), 0);
        QCOMPARE(completed.count(), 0);
        return;
    }
    QVERIFY(waitForCompletion());
    const QList<QQuickItem *> nodes = m_view->nodes();
    QCOMPARE(madeNodes().size(), nodes.size());
    QSet<QString> uids;
    for (QQuickItem *node : nodes)
        uids.insert(node->property("itemUID").toString());
    QCOMPARE(uids.size(), nodes.size());
}

void SceneCompletionTest::searchOnABoardIsMadeLikeAList_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("matrix") << int(AIActionMapWidget::EisenhowerStyle);
    QTest::newRow("dashboard") << int(AIActionMapWidget::DashboardStyle);
}

void SceneCompletionTest::searchOnABoardIsMadeLikeAList()
{
    QFETCH(int, style);
    const QString search = QStringLiteral("Task");
    // Every result at once, as the reference.
    open(kBig, false, style, search);
    m_view->reloadTaskmap(false);
    QVERIFY(m_view->isSceneComplete());
    const QList<QQuickItem *> fullNodes = m_view->nodes();
    const QList<Placed> full = placed(fullNodes);
    QList<qreal> fullWidths;
    for (QQuickItem *node : fullNodes)
        fullWidths.append(node->width());
    const QSize fullExtent = m_view->lastBuildExtent();
    const int results = m_model->rowCount(QModelIndex());
    QVERIFY2(results >= kTopLevel, qPrintable(QString::number(results)));
    QCOMPARE(full.size(), results + 1);
    cleanup();

    open(kBig, true, style, search);
    QSignalSpy completed(m_view.get(), &AIActionMapWidget::sceneCompleted);
    m_view->reloadTaskmap(false);
    // The first pass: the rows of a viewport and a quarter of one more.
    const int first = m_view->madeNodeCount();
    QVERIFY2(first > 12 && first < 60, qPrintable(QString::number(first)));
    QVERIFY(!m_view->isSceneComplete());
    QCOMPARE(completed.count(), 0);
    // The view goes on showing its own style while the rest is made.
    QCOMPARE(int(m_view->mapStyle()), style);

    QVERIFY(completed.wait(kCompletionWaitMs));
    QVERIFY(m_view->isSceneComplete());
    const QList<QQuickItem *> nodes = m_view->nodes();
    QCOMPARE(placed(nodes), full);
    QList<qreal> widths;
    for (QQuickItem *node : nodes)
        widths.append(node->width());
    QCOMPARE(widths, fullWidths);
    QCOMPARE(m_view->lastBuildExtent(), fullExtent);
}

void SceneCompletionTest::newSearchEndsTheOneStillBeingMade()
{
    // The results of a search on the matrix, still being made when the next
    // search is bound.
    open(kBig, true, AIActionMapWidget::EisenhowerStyle, QStringLiteral("Task"));
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const QList<QPointer<QQuickItem>> old = guarded(madeNodes());
    QVERIFY(!old.isEmpty());

    TaskViewParameters next(kBig);
    next.searchstring = QStringLiteral("Task 11");
    auto narrower = std::make_unique<ActionModel>(m_database->db(), next);
    m_view->setModel(narrower.get(), false);
    std::swap(m_model, narrower);
    narrower.reset();
    // Nothing of the first search is left, made or to be made.
    QCOMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QQuickItem> &node : old)
        QVERIFY(!node);
    QVERIFY(waitForCompletion());
    // Task 11, Tasks 110 to 119 and Tasks 1100 to 1199, each once.
    QSet<QString> expected;
    for (int i : {11, 110, 1100})
        for (int j = i; j < (i == 11 ? 12 : (i == 110 ? 120 : 1200)); ++j)
            expected.insert(taskUID(j));
    QSet<QString> shown;
    const QList<QQuickItem *> nodes = m_view->nodes();
    for (QQuickItem *node : nodes.mid(1))
        shown.insert(node->property("itemUID").toString());
    QCOMPARE(nodes.size(), expected.size() + 1);
    QCOMPARE(shown, expected);
    QCOMPARE(madeNodes().size(), nodes.size());
}

void SceneCompletionTest::restoredScrollOffsetIsMadeFirst()
{
    open(kBig, true);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    QQuickItem *view = scrollView();
    const int half = int(TaskViewScene::find(m_window, "mapContainer")->height() / 2);
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, half)));

    m_view->reloadTaskmap(true);
    QVERIFY(!m_view->isSceneComplete());
    QCOMPARE(view->property("contentY").toInt(), half);
    // The rows at the offset and one viewport below it are made.
    const int bottom = half + view->property("viewportHeight").toInt();
    bool coversTop = false;
    bool coversBottom = false;
    for (QQuickItem *node : madeNodes()) {
        const int y = int(node->y());
        const int end = y + int(node->height());
        coversTop = coversTop || (y <= half && end >= half);
        coversBottom = coversBottom || (y <= bottom && end >= bottom);
    }
    QVERIFY(coversTop);
    QVERIFY(coversBottom);
    QVERIFY(m_view->madeNodeCount() < 1 + kTopLevel / 2 + 200);
}

void SceneCompletionTest::selectionReachesLateNodes()
{
    open(kBig, true);
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const QString far = taskUID(kTopLevel - 3);
    const QModelIndex index = m_model->indexForUID(far, QString());
    QVERIFY(index.isValid());
    m_view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(waitForCompletion());
    int selected = 0;
    for (QQuickItem *node : m_view->nodes()) {
        if (node->property("isSelected").toBool()) {
            ++selected;
            QCOMPARE(node->property("itemUID").toString(), far);
        }
    }
    QCOMPARE(selected, 1);
}

void SceneCompletionTest::oneRowRefreshMakesNoOtherRow()
{
    open(kBig, true);
    m_view->reloadTaskmap(false);
    QVERIFY(!m_view->isSceneComplete());
    const int made = m_view->madeNodeCount();
    const QList<QPointer<QQuickItem>> before = guarded(madeNodes());
    for (const QString &uid : {taskUID(2), taskUID(kTopLevel - 1)}) {
        const QModelIndex index = m_model->indexForUID(uid, QString());
        QVERIFY(index.isValid());
        emit m_model->dataChanged(index, index);
        QVERIFY(!m_view->isSceneComplete());
        QCOMPARE(m_view->madeNodeCount(), made);
    }
    for (const QPointer<QQuickItem> &node : before)
        QVERIFY(node);
    QVERIFY(!m_view->isReloadPending());
}

void SceneCompletionTest::rowsFarFromViewAreNotDrawn_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("search");
    QTest::newRow("a long list") << int(AIActionMapWidget::TaskListStyle) << QString();
    QTest::newRow("search results on the dashboard") << int(AIActionMapWidget::DashboardStyle)
                                                     << QStringLiteral("Task");
}

void SceneCompletionTest::rowsFarFromViewAreNotDrawn()
{
    QFETCH(int, style);
    QFETCH(QString, search);
    open(kBig, true, style, search);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    QQuickItem *view = scrollView();
    const int viewport = view->property("viewportHeight").toInt();
    // Rows within a viewport of the shown part are drawn, rows further
    // away are not; scrolling moves that window.
    const auto check = [&](int offset) {
        for (QQuickItem *node : m_view->nodes().mid(1)) {
            const int y = int(node->y());
            const int bottom = y + int(node->height());
            if (bottom >= offset && y <= offset + viewport)
                QVERIFY2(node->isVisible(), qPrintable(node->property("itemUID").toString()));
            if (y > offset + 3 * viewport || bottom < offset - 2 * viewport)
                QVERIFY2(!node->isVisible(), qPrintable(node->property("itemUID").toString()));
        }
    };
    check(0);
    if (QTest::currentTestFailed())
        return;
    const int far = int(TaskViewScene::find(m_window, "mapContainer")->height()) - 2 * viewport;
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, far)));
    check(far);
}

void SceneCompletionTest::mapItemsFarFromViewAreNotDrawn_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle);
    QTest::newRow("work breakdown") << int(AIActionMapWidget::WorkBreakdownStyle);
}

void SceneCompletionTest::mapItemsFarFromViewAreNotDrawn()
{
    QFETCH(int, style);
    open(kBig, true, style);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    QQuickItem *view = scrollView();
    const int viewportHeight = view->property("viewportHeight").toInt();
    const int viewportWidth = view->property("viewportWidth").toInt();
    QVERIFY(viewportHeight > 0 && viewportWidth > 0);
    // A map grows down and to the right: its nodes and connectors within a
    // viewport of the shown part are drawn, those further away either way
    // are not; scrolling moves that window.
    int hidden = 0;
    const auto check = [&](int left, int top) {
        QList<QQuickItem *> items = m_view->nodes().mid(1);
        for (QQuickItem *connector : m_view->connections())
            if (connector)
                items.append(connector);
        for (QQuickItem *item : qAsConst(items)) {
            const QRect area =
                QRectF(item->x(), item->y(), item->width(), item->height()).normalized().toRect();
            const QRect shown(left, top, viewportWidth, viewportHeight);
            const QRect far(left - 2 * viewportWidth, top - 2 * viewportHeight, 5 * viewportWidth,
                            5 * viewportHeight);
            const QString name = item->property("itemUID").toString() + QLatin1Char(' ')
                                 + QString::number(area.x()) + QLatin1Char(',') + QString::number(area.y());
            if (area.intersects(shown))
                QVERIFY2(item->isVisible(), qPrintable(name));
            if (!area.intersects(far)) {
                QVERIFY2(!item->isVisible(), qPrintable(name));
                ++hidden;
            }
        }
    };
    check(0, 0);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    const int farX = std::max(0, int(container->width()) - viewportWidth);
    const int farY = std::max(0, int(container->height()) - viewportHeight);
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetX", Q_ARG(QVariant, farX)));
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, farY)));
    // The window follows where the view came to rest.
    QVariant left;
    QVariant top;
    QVERIFY(QMetaObject::invokeMethod(view, "mapX", Q_RETURN_ARG(QVariant, left)));
    QVERIFY(QMetaObject::invokeMethod(view, "mapY", Q_RETURN_ARG(QVariant, top)));
    check(left.toInt(), top.toInt());
    // The map is large enough that the check saw far items at all.
    QVERIFY(hidden > 0);
}

void SceneCompletionTest::farNodesAreFilledWhenTheyShow_data()
{
    QTest::addColumn<int>("style");
    // The part that shows the title, and whether the node shows context pills.
    QTest::addColumn<QByteArray>("titlePart");
    QTest::addColumn<bool>("pills");
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle) << QByteArray("titleEditor") << true;
    QTest::newRow("work breakdown") << int(AIActionMapWidget::WorkBreakdownStyle) << QByteArray("titleEditor")
                                    << true;
    QTest::newRow("list") << int(AIActionMapWidget::TaskListStyle) << QByteArray("taskRowText") << false;
}

// A node made far from the shown place holds its values and its place but
// none of its parts; it gets them when it shows (those of nodes the view
// left far behind, pointed at it), with the title and the context pills a
// node made in view has, and gives them back once the view is far from it.
// A far node asked to edit its title makes its parts first.
void SceneCompletionTest::farNodesAreFilledWhenTheyShow()
{
    QFETCH(int, style);
    QFETCH(QByteArray, titlePart);
    QFETCH(bool, pills);
    open(kBig, true, style);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    const auto shownTitle = [&titlePart](QQuickItem *node) {
        QQuickItem *part = TaskViewScene::find(node, titlePart.constData());
        return part ? part->property("text").toString() : QString();
    };

    // What shows at the start is whole.
    QQuickItem *first = m_view->nodeForUID(taskUID(0));
    QVERIFY(first && first->isVisible());
    QVERIFY(hasParts(first));
    QCOMPARE(shownTitle(first), QStringLiteral("Task 0"));

    QPointer<QQuickItem> errand = m_view->nodeForUID(taskUID(kTopLevel - 3));
    QVERIFY(errand);
    QVERIFY(!errand->isVisible());
    QVERIFY(!hasParts(errand));
    QCOMPARE(errand->property("itemTitle").toString(), QStringLiteral("Task %1").arg(kTopLevel - 3));
    QVERIFY(errand->height() > 0);

    // Scrolled to, it shows its title and its context's pill.
    QQuickItem *view = scrollView();
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    const auto scrollTo = [&](QQuickItem *node) {
        const QPointF at = node ? container->mapFromItem(node, QPointF(0, 0)) : QPointF(0, 0);
        QVERIFY(QMetaObject::invokeMethod(view, "mapSetX", Q_ARG(QVariant, std::max(0, int(at.x()) - 20))));
        QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, std::max(0, int(at.y()) - 20))));
    };
    const auto showsWhole = [&] {
        QTRY_VERIFY(errand->isVisible());
        QVERIFY(hasParts(errand));
        QCOMPARE(shownTitle(errand), QStringLiteral("Task %1").arg(kTopLevel - 3));
        if (pills) {
            QQuickItem *row = TaskViewScene::find(errand, "contextPillRect");
            QVERIFY(row);
            QCOMPARE(row->childItems().size(), 1);
            QCOMPARE(row->childItems().constFirst()->property("pillSubject").toString(), QStringLiteral("Errands"));
            QCOMPARE(errand->property("contextPillCount").toInt(), 1);
        }
    };
    // The parts of the nodes shown at the start, which the scroll leaves far
    // behind: the nodes it comes to take them rather than make their own.
    // (Guarded: parts freed and made anew may come back at a freed address.)
    QVector<QPointer<QQuickItem>> partsAtStart;
    for (QQuickItem *node : m_view->nodes())
        if (node->isVisible() && hasParts(node))
            partsAtStart.append(TaskViewScene::find(node, "nodeBody"));
    scrollTo(errand);
    showsWhole();
    if (QTest::currentTestFailed())
        return;
    const QPointer<QQuickItem> errandParts = TaskViewScene::find(errand, "nodeBody");
    QVERIFY(partsAtStart.contains(errandParts));

    // Back at the top, far nodes there are still hollow, and the node
    // scrolled past gives its parts back: a scroll through thousands of
    // rows keeps only those near the shown place made. The node itself
    // stays, with its values. One asked to edit makes its parts and takes
    // the edit.
    scrollTo(nullptr);
    QTRY_VERIFY(!errand->isVisible());
    QVERIFY(!hasParts(errand));
    QCOMPARE(errand->property("itemTitle").toString(), QStringLiteral("Task %1").arg(kTopLevel - 3));
    QQuickItem *middle = m_view->nodeForUID(taskUID(kTopLevel / 2));
    QVERIFY(middle);
    QTRY_VERIFY(!middle->isVisible());
    QVERIFY(!hasParts(middle));
    QVERIFY(QMetaObject::invokeMethod(middle, "startEdit"));
    QVERIFY(hasParts(middle));
    QVERIFY(middle->property("isEditing").toBool());

    // A node being edited keeps its parts however far the view goes from
    // it; the node scrolled to again shows its title and pills as before.
    scrollTo(middle);
    QTRY_VERIFY(middle->isVisible());
    scrollTo(errand);
    showsWhole();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!middle->isVisible());
    QVERIFY(hasParts(middle));
    QVERIFY(middle->property("isEditing").toBool());
    QVERIFY(QMetaObject::invokeMethod(middle, "endEdit", Q_ARG(QVariant, false)));
    QVERIFY(!middle->property("isEditing").toBool());
}

void SceneCompletionTest::rowsAboveARestoredPlaceAreHollow_data()
{
    QTest::addColumn<int>("style");
    // Where the place is, as a share of the farthest the view scrolls.
    QTest::addColumn<double>("place");
    QTest::newRow("list, middle") << int(AIActionMapWidget::TaskListStyle) << 0.5;
    // The first pass then makes the whole list.
    QTest::newRow("list, end") << int(AIActionMapWidget::TaskListStyle) << 1.0;
    QTest::newRow("mind map, middle") << int(AIActionMapWidget::MindMapStyle) << 0.5;
}

// A rebuild that comes back to a place far down the list (an undo, a new
// sort) makes the rows above that place in its first pass. They lie far
// from what shows: they are made hollow, not with all their parts (a
// first pass down to the middle of the biggest project made some two
// thousand whole nodes), and show whole when the view scrolls up to them.
void SceneCompletionTest::rowsAboveARestoredPlaceAreHollow()
{
    QFETCH(int, style);
    QFETCH(double, place);
    open(kBig, true, style);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    QQuickItem *view = scrollView();
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    const int viewport = view->property("viewportHeight").toInt();
    const int farthest = int(container->height()) - viewport;
    QVERIFY(farthest > 4 * viewport);
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, int(farthest * place))));
    QVariant at;
    QVERIFY(QMetaObject::invokeMethod(view, "mapY", Q_RETURN_ARG(QVariant, at)));

    m_view->reloadTaskmap(true);
    QVariant back;
    QVERIFY(QMetaObject::invokeMethod(view, "mapY", Q_RETURN_ARG(QVariant, back)));
    QCOMPARE(back.toInt(), at.toInt());
    // What shows at the place is whole; the first rows are hollow.
    int inView = 0;
    QStringList notWhole;
    for (QQuickItem *node : madeNodes()) {
        const int y = int(container->mapFromItem(node, QPointF(0, 0)).y());
        if (y < at.toInt() || y + int(node->height()) > at.toInt() + viewport)
            continue;
        ++inView;
        if (!node->isVisible() || !hasParts(node))
            notWhole << node->property("itemUID").toString();
    }
    QVERIFY(inView > 0);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole.join(QStringLiteral(", "))));
    QPointer<QQuickItem> first = m_view->nodeForUID(taskUID(0));
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(!hasParts(first));

    // Scrolled up to, the first row shows whole.
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetX", Q_ARG(QVariant, 0)));
    QVERIFY(QMetaObject::invokeMethod(view, "mapSetY", Q_ARG(QVariant, 0)));
    QTRY_VERIFY(first->isVisible());
    QVERIFY(hasParts(first));
    QCOMPARE(first->property("itemTitle").toString(), QStringLiteral("Task 0"));
}

void SceneCompletionTest::shownNodesReadTheirValuesAtOnce_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle);
    QTest::newRow("list") << int(AIActionMapWidget::TaskListStyle);
}

// The far nodes a scroll brings into view make their parts together: their
// values (pills, marks) come from one read for all of them, not a few
// statements per node, which on a page of rows held up the scroll.
void SceneCompletionTest::shownNodesReadTheirValuesAtOnce()
{
    QFETCH(int, style);
    open(kBig, true, style);
    m_view->reloadTaskmap(false);
    QVERIFY(waitForCompletion());
    QPointer<QQuickItem> far = m_view->nodeForUID(taskUID(kTopLevel - 40));
    QVERIFY(far);
    QVERIFY(!hasParts(far));
    const QList<QPointer<QQuickItem>> nodes = guarded(madeNodes());
    const auto withParts = [&nodes] {
        return int(std::count_if(nodes.cbegin(), nodes.cend(),
                                 [](const QPointer<QQuickItem> &node) { return node && hasParts(node); }));
    };
    const int before = withParts();

    StatementCount counted(m_database->db());
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    const QPointF at = container->mapFromItem(far, QPointF(0, 0));
    QVERIFY(QMetaObject::invokeMethod(scrollView(), "mapSetX", Q_ARG(QVariant, std::max(0, int(at.x()) - 20))));
    QVERIFY(QMetaObject::invokeMethod(scrollView(), "mapSetY", Q_ARG(QVariant, std::max(0, int(at.y()) - 20))));
    QTRY_VERIFY(far->isVisible());
    QVERIFY(hasParts(far));
    const int statements = counted.stop();

    const int made = withParts() - before;
    QVERIFY2(made >= 8, qPrintable(QStringLiteral("%1 nodes made their parts").arg(made)));
    QVERIFY2(statements <= 6, qPrintable(QStringLiteral("%1 statements for %2 nodes").arg(statements).arg(made)));
}

// A list built while its window is hidden, as the inbox at start-up, makes
// the parts of the rows in view when the window shows: held over that
// moment, the view's scope reads their values at once.
void SceneCompletionTest::hiddenViewReadsItsValuesAtOnceAsItShows()
{
    open(kBig, true);
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    container->setVisible(false);
    m_view->reloadTaskmap(false);
    QPointer<QQuickItem> first = m_view->nodeForUID(taskUID(0));
    QVERIFY(first);
    QVERIFY(!hasParts(first));

    StatementCount counted(m_database->db());
    {
        const AIActionMapWidget::NodeLookupScope values = m_view->valuesOfNodesToShow();
        container->setVisible(true);
    }
    const int statements = counted.stop();
    QVERIFY(hasParts(first));
    QCOMPARE(first->property("itemTitle").toString(), QStringLiteral("Task 0"));
    QVERIFY2(statements <= 6, qPrintable(QStringLiteral("%1 statements").arg(statements)));
}

void SceneCompletionTest::smallListIsCompleteAtOnce()
{
    open(kSmall, true);
    QSignalSpy completed(m_view.get(), &AIActionMapWidget::sceneCompleted);
    m_view->reloadTaskmap(false);
    QVERIFY(m_view->isSceneComplete());
    QCOMPARE(completed.count(), 1);
    QCOMPARE(m_view->madeNodeCount(), 4);
}

void SceneCompletionTest::replacedSceneLeavesTheWindowAtOnce()
{
    open(kBig, false);
    m_view->reloadTaskmap(false);
    QVERIFY(m_view->isSceneComplete());
    // The scene the model's first build made went with that build's reset.
    QCOMPARE(m_view->retiredItemCount(), 0);
    const QList<QPointer<QQuickItem>> old = guarded(madeNodes());
    QCOMPARE(old.size(), 1 + kTopLevel + (kTopLevel / 40) * 4);
    const QList<QPointer<QQuickItem>> oldConnectors = guarded(m_view->connections());
    QQuickItem *focused = old.at(1);
    focused->forceActiveFocus();

    // A new list: the old nodes and connectors are destroyed before it is
    // built, the focus is back in the view, and the new rows are shown.
    auto small = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kSmall));
    m_view->setCurrentProjectUID(kSmall, 0);
    m_view->setModel(small.get(), false);
    m_model = std::move(small);
    QCOMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QQuickItem> &node : old)
        QVERIFY(!node);
    for (const QPointer<QQuickItem> &connector : oldConnectors)
        QVERIFY(!connector);
    QVERIFY(m_window->activeFocusItem());
    const QList<QQuickItem *> shown = madeNodes();
    QStringList uids;
    for (QQuickItem *node : shown)
        uids.append(node->property("itemUID").toString());
    QCOMPARE(uids, QStringList({QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("S0"), QStringLiteral("S1"),
                                QStringLiteral("S2")}));

    // A reset alone leaves nothing of the scene either.
    const QList<QPointer<QQuickItem>> last = guarded(shown);
    m_view->resetSceneView();
    QCOMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QQuickItem> &node : last)
        QVERIFY(!node);
}

void SceneCompletionTest::switchDestroysTheOldSceneInTheSameTurn_data()
{
    QTest::addColumn<int>("fromStyle");
    QTest::addColumn<int>("toStyle");
    QTest::addColumn<QString>("toList");
    // Whether the old scene is made whole, or viewport first as shown.
    QTest::addColumn<bool>("whole");
    const int list = AIActionMapWidget::TaskListStyle;
    const int mindMap = AIActionMapWidget::MindMapStyle;
    const int kanban = AIActionMapWidget::KanbanStyle;
    QTest::newRow("list to mind map") << list << mindMap << kBig << false;
    QTest::newRow("whole mind map to list") << mindMap << list << kBig << true;
    QTest::newRow("list to kanban") << list << kanban << kBig << false;
    QTest::newRow("kanban to list") << kanban << list << kBig << false;
    QTest::newRow("whole list to another list") << list << list << kSmall << true;
}

void SceneCompletionTest::switchDestroysTheOldSceneInTheSameTurn()
{
    QFETCH(int, fromStyle);
    QFETCH(int, toStyle);
    QFETCH(QString, toList);
    QFETCH(bool, whole);
    open(kBig, !whole, fromStyle);
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    QList<QPointer<QQuickItem>> old;
    if (fromStyle == AIActionMapWidget::KanbanStyle) {
        // A lane as the board places one, filled with the list's cards.
        QQmlComponent laneComponent(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml")));
        auto *lane = qobject_cast<QQuickItem *>(laneComponent.create());
        QVERIFY2(lane, qPrintable(laneComponent.errorString()));
        lane->setParent(container);
        lane->setParentItem(container);
        m_view->addLaneToScene(lane);
        auto *content = lane->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        auto state = m_view->layoutState();
        state.cursorY = 1;
        m_view->setLayoutState(state);
        m_view->parseTree(m_model->index(-1, 0), content, 0, QPoint(0, 0), QString(), 0);
        old = guardedWithParts({lane});
        QVERIFY2(content->childItems().size() > 20, qPrintable(QString::number(content->childItems().size())));
    } else {
        m_view->reloadTaskmap(false);
        QCOMPARE(m_view->isSceneComplete(), whole);
        old = guardedWithParts(m_view->madeNodes());
        old.append(guarded(m_view->connections()));
        // The first pass: a viewport and a quarter of rows.
        QVERIFY2(old.size() > 10, qPrintable(QString::number(old.size())));
    }
    if (whole)
        QVERIFY(old.size() > kTopLevel);
    QCOMPARE(m_view->retiredItemCount(), 0);

    // The switch, as the list's controller makes it, and not one event
    // processed after it.
    if (toList != kBig) {
        auto next = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(toList));
        m_view->setCurrentProjectUID(toList, 0);
        m_view->setModel(next.get(), false);
        m_model = std::move(next);
    } else {
        m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(toStyle), false);
        m_view->reloadFromModel(m_model.get(), false);
    }

    // Every item of the old scene and every part drawn in it is destroyed,
    // none waits for the event loop, and the container holds only what the
    // new scene made.
    QStringList alive;
    for (const QPointer<QQuickItem> &item : old) {
        if (item)
            alive.append(QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ')
                         + item->objectName());
    }
    alive.removeDuplicates();
    QVERIFY2(alive.isEmpty(), qPrintable(alive.mid(0, 10).join(QStringLiteral(", "))));
    QCOMPARE(m_view->retiredItemCount(), 0);
    QSet<QQuickItem *> current;
    for (QQuickItem *node : m_view->madeNodes())
        current.insert(node);
    for (QQuickItem *connector : m_view->connections())
        current.insert(connector);
    for (QObject *child : container->children()) {
        auto *item = qobject_cast<QQuickItem *>(child);
        if (item && item->property("itemUID").isValid())
            QVERIFY2(current.contains(item), qPrintable(item->property("itemUID").toString()));
    }
    if (toStyle == AIActionMapWidget::KanbanStyle)
        return;
    QVERIFY(!madeNodes().isEmpty());
    const QString prefix = toList == kBig ? QStringLiteral("T") : QStringLiteral("S");
    for (QQuickItem *node : madeNodes().mid(1))
        QVERIFY2(node->property("itemUID").toString().startsWith(prefix), qPrintable(node->property("itemUID").toString()));
}

KESTRUNE_TEST(SceneCompletionTest)
#include "scenecompletiontest.moc"
