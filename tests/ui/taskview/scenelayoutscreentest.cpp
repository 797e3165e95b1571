/*
 * Runs the view's QML scene and an independent SceneLayout calculation from the same model and
 * settings, then compares the two item by item. The project is written to a test database once;
 * each test run then builds a fresh engine, model and view in showView, and cleanup tears them
 * down. Settings that change the geometry have to be applied and the scene completed before
 * metrics and viewport are read, since both copy the live state. Nodes, panels and connectors are
 * paired by index, so their order is tested along with their geometry.
 */
#include "taskviewscene.h"

#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenelayout.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// UID of the single project that owns all the tasks; it is also the second half of the collapse
// key.
const QString kOrdinary = QStringLiteral("P ORDINARY");

// Builds "T 09", "T 09.1" or "T 09.1.2" from (9), (9, 1) and (9, 1, 2). A negative part is left
// out, so a third-level UID needs both sub and subsub.
QString taskUIDScenelayout(int top, int sub = -1, int subsub = -1)
{
    QString uid = QStringLiteral("T %1").arg(top, 2, 10, QLatin1Char('0'));
    if (sub >= 0)
        uid += QStringLiteral(".%1").arg(sub);
    if (subsub >= 0)
        uid += QStringLiteral(".%1").arg(subsub);
    return uid;
}

// Within one pixel: the nodes stand on whole pixels, their sizes may not.
bool nearScenelayout(qreal a, qreal b)
{
    // The limit is inclusive: 10.0 against 11.0 passes, 10.0 against 11.1 does not.
    return std::abs(a - b) <= 1.0;
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// An empty string means the rectangles agree; otherwise the text carries both for the failure
// message. Position and size are checked separately, so a right or bottom edge may differ by up to
// two pixels.
QString firstMismatch(const QRectF &computed, const QRectF &real)
{
    if (nearScenelayout(computed.x(), real.x()) && nearScenelayout(computed.y(), real.y())
        && nearScenelayout(computed.width(), real.width()) && nearScenelayout(computed.height(), real.height()))
        return {};
    return QStringLiteral("computed %1, node %2").arg(rectText(computed), rectText(real));
}

} // namespace

// The layout worked out without nodes against the nodes the view makes: an
// ordinary project of about 130 tasks (headers of the list's root, tasks
// with subtasks to the third level, a collapsed branch, tasks flagged for
// every quadrant) in every style, each node's rectangle and the scene's
// size within a pixel.
class SceneLayoutScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void layoutMatchesTheNodes_data();
    void layoutMatchesTheNodes();
    void matrixLayoutMatchesTheNodes();

private:
    // Its QVERIFYs return only from showView itself, so a caller has to check
    // QTest::currentTestFailed() before it touches m_view.
    void showView(AIActionMapWidget::XA_MapStyles style, bool flat);
    SceneLayout::Metrics metrics() const;
    SceneLayout::Viewport viewport() const;

    // Members are destroyed in reverse order, so the view goes before the model, engine and
    // database it works on. Keep this order when adding fields.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned: it points into the scene loaded by m_engine and is valid only as long as that
    // engine.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void SceneLayoutScreenTest::initTestCase()
{
    // Stored settings from an earlier run could change the view's sizes, so they go before
    // anything is created.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, kOrdinary).name(QStringLiteral("Ordinary project")).insert());
    QVERIFY(db.transaction());
    int n = 0;
    // Returns the result instead of checking it here, because QVERIFY's bare return does not fit a
    // lambda that returns bool. The flag follows insertion order: T 00 gets 0, T 00.0 gets 1, T
    // 00.0.0 gets 2, T 00.0.1 gets 3, and T 00.0.2 starts again at 0.
    const auto add = [&](const QString &uid, const QString &parent) {
        TaskBuilder task(db, uid);
        task.name(QStringLiteral("Task %1 of an ordinary title").arg(uid)).project(kOrdinary).flagged(n % 4);
        ++n;
        if (!parent.isEmpty())
            task.parent(parent);
        return task.insert();
    };
    // 40 top-level tasks; every third has three subtasks, every ninth of
    // those a subtask of its own: 40 + 14 × 3 + 5 × 3 rows and more.
    for (int top = 0; top < 40; ++top) {
        // A parent is inserted before its children. The loops give 40 top-level tasks, 14 × 3 = 42
        // on the second level and 5 × 3 × 3 = 45 on the third, 127 in all.
        QVERIFY(add(taskUIDScenelayout(top), QString()));
        if (top % 3 != 0)
            continue;
        for (int sub = 0; sub < 3; ++sub) {
            QVERIFY(add(taskUIDScenelayout(top, sub), taskUIDScenelayout(top)));
            if (top % 9 == 0)
                for (int subsub = 0; subsub < 3; ++subsub)
                    QVERIFY(add(taskUIDScenelayout(top, sub, subsub), taskUIDScenelayout(top, sub)));
        }
    }
    QVERIFY(db.commit());
}

void SceneLayoutScreenTest::cleanupTestCase()
{
    m_database.reset();
}

// Qt Test calls this after each test function and each data row. The view was given raw pointers
// to the model, engine and window, so it is released first.
void SceneLayoutScreenTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
}

void SceneLayoutScreenTest::showView(AIActionMapWidget::XA_MapStyles style, bool flat)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    // Window and items get a fixed size before the model is set, so the scene is laid out for a
    // known area.
    m_window->resize(1600, 1000);
    for (const char *name : {"mapLayoutItem", "mapScrollView"})
        TaskViewScene::find(m_window, name)->setSize(QSizeF(1600, 1000));
    TaskViewParameters parameters(kOrdinary);
    if (flat)
        parameters.showTaskStructureFlag = TaskViewParameters::Flat;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setCurrentProjectUID(kOrdinary, 0);
    m_view->setMapStyle(style, false);
    m_view->setModel(m_model.get(), false);
    // Only the matrix style needs this extra load, and it comes after the project and model are
    // set.
    if (style == AIActionMapWidget::EisenhowerStyle)
        m_view->reloadEisenhowerMatrix();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Every node made, the slices after the first frame included.
    QTRY_VERIFY(m_view->isSceneComplete());
}

// Copies the view's current values, so call it after the number of preview lines has been set. A
// key missing from the hash would read as 0 and show up as a geometry mismatch.
SceneLayout::Metrics SceneLayoutScreenTest::metrics() const
{
    const QHash<QString, int> values = m_view->layoutMetrics();
    SceneLayout::Metrics metrics;
    metrics.uiScale = m_view->uiScale();
    // Map nodes scale by both factors: a uiScale of 1.5 with a scaleFactor of 0.8 gives 1.2. List
    // nodes take the theme's scale alone, or 1.0 without a theme.
    metrics.nodeScale = m_view->uiScale() * m_view->scaleFactor();
    metrics.listNodeScale = xaTheme() ? xaTheme()->scale() : 1.0;
    metrics.itemSpacingX = values.value(QStringLiteral("_itemSpacingX"));
    metrics.itemSpacingY = values.value(QStringLiteral("_itemSpacingY"));
    metrics.treeItemSpacingX = values.value(QStringLiteral("_treeItemSpacingX"));
    metrics.nodePadding = values.value(QStringLiteral("_nodePadding"));
    metrics.wbsItemSpacingX = values.value(QStringLiteral("_wbsItemSpacingX"));
    metrics.wbsItemSpacingY = values.value(QStringLiteral("_wbsItemSpacingY"));
    metrics.previewLines = m_view->numberOfPreviewLines();
    metrics.tinyScreen = xaTheme() && xaTheme()->runsOnTinyScreen();
    return metrics;
}

SceneLayout::Viewport SceneLayoutScreenTest::viewport() const
{
    QQuickItem *scrollView = TaskViewScene::find(m_window, "mapScrollView");
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    SceneLayout::Viewport viewport;
    viewport.width = scrollView->property("viewportWidth").toInt();
    viewport.height = scrollView->property("viewportHeight").toInt();
    // The conversion cuts off fractions: 1600.9 becomes 1600.
    viewport.scrollWidth = int(scrollView->width());
    viewport.scrollHeight = int(scrollView->height());
    viewport.actionBarHeight = layout->property("actionBarHeight").toInt();
    return viewport;
}

void SceneLayoutScreenTest::layoutMatchesTheNodes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("flat");
    // -1 keeps the view's own number of lines, while 0 is a real setting that asks for none.
    QTest::addColumn<int>("previewLines");

    QTest::newRow("list") << int(AIActionMapWidget::TaskListStyle) << true << -1;
    QTest::newRow("tree") << int(AIActionMapWidget::TaskListStyle) << false << -1;
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle) << false << -1;
    QTest::newRow("mind map, two note lines") << int(AIActionMapWidget::MindMapStyle) << false << 2;
    QTest::newRow("wbs") << int(AIActionMapWidget::WorkBreakdownStyle) << false << -1;
    QTest::newRow("wbs, no note lines") << int(AIActionMapWidget::WorkBreakdownStyle) << false << 0;
}

void SceneLayoutScreenTest::layoutMatchesTheNodes()
{
    QFETCH(int, style);
    QFETCH(bool, flat);
    QFETCH(int, previewLines);
    const auto mapStyle = AIActionMapWidget::XA_MapStyles(style);
    showView(mapStyle, flat);
    if (QTest::currentTestFailed())
        return;
    // One branch shows collapsed; the map nodes show the lines asked for.
    m_view->setCollapsedKeys({taskUIDScenelayout(9) + QLatin1Char(';') + kOrdinary});
    if (previewLines >= 0)
        m_view->setNumberOfPreviewLines(previewLines);
    // The reload applies the collapsed key "T 09;P ORDINARY" and the line count. Node pointers are
    // fetched only after the scene is complete again, as a reload may replace the items.
    m_view->reload(false);
    QTRY_VERIFY(m_view->isSceneComplete());
    const QList<QQuickItem *> nodes = m_view->nodes();

    SceneLayout layout(metrics());
    // The same integer is cast to both style enums, so SceneLayout::Style has to keep the
    // numbering of XA_MapStyles.
    layout.layoutTree(*m_model, SceneLayout::Style(style), viewport(), QStringLiteral("I"), m_view->collapsedKeys());
    QCOMPARE(layout.nodes().size(), nodes.size());
    // Keeps two nearly empty scenes from passing as equal. Collapsing T 09 hides 3 + 9 = 12 tasks,
    // which still leaves 115 of the 127.
    QVERIFY(nodes.size() > 100);
    for (int i = 0; i < nodes.size(); ++i) {
        QQuickItem *node = nodes.at(i);
        const SceneLayout::Node &computed = layout.nodes().at(i);
        // The first node is compared by its rectangle only; UIDs are checked from the second one
        // on.
        if (i > 0)
            QCOMPARE(computed.uid, node->property("itemUID").toString());
        const QString mismatch = firstMismatch(computed.rect, QRectF(node->x(), node->y(), node->width(), node->height()));
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("node %1 (%2): %3").arg(i).arg(computed.uid, mismatch)));
    }
    // A collapsed branch shows no rows below it.
    const auto collapsed = std::find_if(layout.nodes().cbegin(), layout.nodes().cend(),
                                        [](const SceneLayout::Node &node) { return node.collapsed; });
    // The flat list must have no collapsed node, every other row at least one.
    QCOMPARE(collapsed != layout.nodes().cend(), !flat);

    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    const QString sceneMismatch =
        firstMismatch(QRectF(QPointF(), layout.sceneSize()), QRectF(0, 0, container->width(), container->height()));
    QVERIFY2(sceneMismatch.isEmpty(), qPrintable(QStringLiteral("scene: ") + sceneMismatch));

    // The connectors the view drew, from the same docking points.
    const QList<QQuickItem *> connectors = m_view->connections();
    QCOMPARE(layout.connectors().size(), connectors.size());
    for (int i = 0; i < connectors.size(); ++i) {
        QQuickItem *connector = connectors.at(i);
        const SceneLayout::Connector &computed = layout.connectors().at(i);
        const QRectF real(connector->x(), connector->y(), connector->width(), connector->height());
        // Width and height keep the line's sign: from (10, 50) to (40, 20) the box is 30 by -30.
        // The connector item must therefore start at the same end and carry the same signs.
        const QRectF box(computed.line.p1(), QSizeF(computed.line.dx(), computed.line.dy()));
        const QString mismatch = firstMismatch(box, real);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("connector %1: %2").arg(i).arg(mismatch)));
        QCOMPARE(connector->property("lineStyle").toInt(), computed.lineStyle);
    }
}

void SceneLayoutScreenTest::matrixLayoutMatchesTheNodes()
{
    showView(AIActionMapWidget::EisenhowerStyle, false);
    if (QTest::currentTestFailed())
        return;
    const QList<QQuickItem *> panels = m_view->panels();
    QCOMPARE(panels.size(), 4);
    // Filled in panel order, so that computed.panel can index panels below.
    QList<const QAbstractItemModel *> quadrants;
    for (QQuickItem *panel : panels)
        quadrants << qobject_cast<const QAbstractItemModel *>(panel->property("model").value<QObject *>());

    SceneLayout layout(metrics());
    layout.layoutMatrix(quadrants, viewport());
    const QList<QQuickItem *> nodes = m_view->nodes();
    QCOMPARE(layout.nodes().size(), nodes.size());
    QVERIFY2(nodes.size() >= 30, qPrintable(QString::number(nodes.size())));
    for (int i = 0; i < panels.size(); ++i) {
        QQuickItem *panel = panels.at(i);
        const QString mismatch =
            firstMismatch(layout.panels().at(i), QRectF(panel->x(), panel->y(), panel->width(), panel->height()));
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("panel %1: %2").arg(i).arg(mismatch)));
    }
    for (int i = 0; i < nodes.size(); ++i) {
        QQuickItem *node = nodes.at(i);
        const SceneLayout::Node &computed = layout.nodes().at(i);
        QCOMPARE(computed.uid, node->property("itemUID").toString());
        QCOMPARE(node->property("panelUID").toString(), kOrdinary);
        // Ties the node to its quadrant: its loadflag must equal that of the panel the layout put
        // it in.
        QCOMPARE(node->property("loadflag").toInt(), panels.at(computed.panel)->property("loadflag").toInt());
        const QString mismatch = firstMismatch(computed.rect, QRectF(node->x(), node->y(), node->width(), node->height()));
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("node %1 (%2): %3").arg(i).arg(computed.uid, mismatch)));
    }
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    // The one-pixel tolerance is not applied to the matrix's scene size.
    QCOMPARE(layout.sceneSize(), QSizeF(container->width(), container->height()));
}

// Q_OBJECT is used in a .cpp file here, so the generated .moc has to be included after the class.
KESTRUNE_TEST(SceneLayoutScreenTest)
#include "scenelayoutscreentest.moc"
