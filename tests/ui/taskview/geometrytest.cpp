/*
 * Places four node items in a QML map scene and checks how the view finds nodes by point or span,
 * ends swipes, scrolls and sizes the map. Tests start with buildScene(), which loads the window,
 * prepares the view and its style, and adds the nodes through addNode(); the view is then asked
 * directly and its answers are turned into uids for comparison. The order in which nodes are added
 * matters, because overlapping candidates are decided by it. Settings are cleared around each
 * test, while the database serves them all.
 */
#include "taskviewscene.h"

#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The task view's hit tests and scrolling, on a node list the test lays
// out itself:
//   A (0, 0, 100 × 40), B (0, 44, 100 × 40), C (50, 60, 100 × 40) over B,
//   D (200, 0, 100 × 40); the row gap is 4.
class GeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void hitTests_data();
    void hitTests();
    void nodesBetweenMeetTheSpan_data();
    void nodesBetweenMeetTheSpan();
    void headerNeverEndsASwipe();
    void scrolling_data();
    void scrolling();
    void mapSizeChangedWaitsForStartupAndKeepsTheExtent();
    void rootMetricsAndSmallServices();

private:
    // The style is a plain int so that data rows can carry it. With startupFinished false the view
    // is left as it is before startup ends, for the test of mapSizeChanged().
    void buildScene(int style = 0, bool startupFinished = true);
    QQuickItem *addNode(const QString &uid, const QRect &box);
    QString uidOf(const QQuickItem *node) const;

    // Declared so that the component and the view are destroyed before the engine they were set up
    // with.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Loaded through m_engine and not deleted by this class; use it only between buildScene() and
    // cleanup().
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<AIActionMapWidget> m_view;
    std::unique_ptr<QQmlComponent> m_nodeComponent;
};

void GeometryTest::initTestCase()
{
    // The view's library models read the program's own connection.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void GeometryTest::cleanupTestCase()
{
    m_database.reset();
}

void GeometryTest::init()
{
    // One test expects the default of a setting and then stores another value, so each must start
    // from an empty store.
    QSettings().clear();
}

void GeometryTest::cleanup()
{
    // The view knows the nodes and the scene, so it goes first; the component was made for the
    // engine and must go before it.
    m_view.reset();
    m_nodeComponent.reset();
    m_engine.reset();
    QSettings().clear();
}

// Needs a fresh fixture: it makes engine, view and component anew and adds A, B, C and D in that
// order.
void GeometryTest::buildScene(int style, bool startupFinished)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_view = std::make_unique<AIActionMapWidget>();
    if (startupFinished)
        m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    // Unscaled, so that the gap checked below is 4 and the coordinates in the data rows hold as
    // written.
    m_view->setScaleFactor(1.0);
    m_view->loadNodeUIStyle(AIActionMapWidget::XA_MapStyles(style));
    // The "above" rows depend on this gap: A ends at 40, so the limit lies at 44. Another padding
    // would shift their expected results.
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_nodePadding")), 4);
    m_nodeComponent = std::make_unique<QQmlComponent>(m_engine.get());
    // A real NodeItem with two counters added. The functions count the view's calls, which
    // headerNeverEndsASwipe() reads back.
    m_nodeComponent->setData("import QtQuick 2.12\nimport com.tallyforge.NodeItem 1.0\n"
                             "NodeItem {"
                             " property int swipeEnds: 0; property int accessoryHides: 0;"
                             " function endSwipeAction() { swipeEnds += 1 }"
                             " function hideAccessoryButtons() { accessoryHides += 1 } }",
                             QUrl(QStringLiteral("qrc:/geometrytest/Node.qml")));
    // A failed import or a syntax error is reported here with its text, instead of showing up
    // later as nodes that cannot be created.
    QVERIFY2(m_nodeComponent->isReady(), qPrintable(m_nodeComponent->errorString()));
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    QVERIFY(container);
    // B comes before C on purpose: they overlap, and the hit tests expect the earlier or the later
    // one depending on the method.
    for (const auto &[uid, box] : {std::pair<QString, QRect>{QStringLiteral("A"), QRect(0, 0, 100, 40)},
                                   {QStringLiteral("B"), QRect(0, 44, 100, 40)},
                                   {QStringLiteral("C"), QRect(50, 60, 100, 40)},
                                   {QStringLiteral("D"), QRect(200, 0, 100, 40)}})
        QVERIFY(addNode(uid, box));
}

// Returns null if the component cannot create an item; buildScene() checks for that.
QQuickItem *GeometryTest::addNode(const QString &uid, const QRect &box)
{
    auto *node = qobject_cast<QQuickItem *>(m_nodeComponent->create());
    if (!node)
        return nullptr;
    node->setParentItem(TaskViewScene::find(m_window, "mapContainer"));
    node->setProperty("itemUID", uid);
    node->setX(box.x());
    node->setY(box.y());
    node->setWidth(box.width());
    node->setHeight(box.height());
    // Comes last, so uid and box are already in place when the view gets to know the node.
    m_view->addNodeToScene(node);
    return node;
}

// A missing node becomes "none", so a data row can expect a miss in the same column as a uid.
QString GeometryTest::uidOf(const QQuickItem *node) const
{
    return node ? node->property("itemUID").toString() : QStringLiteral("none");
}

void GeometryTest::hitTests_data()
{
    // Selects the method: "at", "above", or else the search below the point.
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("scroll"); // the scroll view's content offset
    // When true, the point is in viewport coordinates and the content offset is added to it.
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<QString>("ignore");
    QTest::addColumn<QString>("expected");

    const QPoint still(0, 0);
    QTest::newRow("at: top-left corner") << "at" << 0 << QPoint(0, 0) << still << false << ""
                                         << "A";
    // Edges count as inside: A reaches from 0 to 100 and 0 to 40 with both ends included, whereas
    // QRect::contains() would stop at 99 and 39.
    QTest::newRow("at: right and bottom edges hit") << "at" << 0 << QPoint(100, 40) << still << false << ""
                                                    << "A";
    QTest::newRow("at: one pixel past the right edge") << "at" << 0 << QPoint(101, 20) << still << false << ""
                                                       << "none";
    // The point lies in B (0 to 100, 44 to 84) and in C (50 to 150, 60 to 100); B was added first
    // and wins.
    QTest::newRow("at: the earlier of two overlapping") << "at" << 0 << QPoint(60, 70) << still << false << ""
                                                        << "B";
    QTest::newRow("at: the ignored node lets the later one win") << "at" << 0 << QPoint(60, 70) << still << false << "B"
                                                                 << "C";
    // In style 2 the first node, A, acts as the list header and is passed over although the point
    // is inside it.
    QTest::newRow("at: the list header is no target") << "at" << 2 << QPoint(10, 10) << still << false << ""
                                                      << "none";
    // (10, -40) plus the offset (30, 50) is (40, 10), which lies inside A.
    QTest::newRow("at: a viewport point with the displacement") << "at" << 0 << QPoint(10, -40) << QPoint(30, 50) << true << ""
                                                                << "A";
    QTest::newRow("at: the same point taken as it is") << "at" << 0 << QPoint(10, -40) << QPoint(30, 50) << false << ""
                                                       << "none";

    // A qualifies because its bottom plus the gap, 40 + 4 = 44, is less than 70. B contains the
    // point and ends at 84, so it is not above.
    QTest::newRow("above: inside B, the node ending a gap higher") << "above" << 0 << QPoint(10, 70) << still << false << ""
                                                                   << "A";
    // The comparison is strict: 44 is not greater than 44, but 45 in the next row is.
    QTest::newRow("above: exactly one gap below A is not above it") << "above" << 0 << QPoint(10, 44) << still << false << ""
                                                                    << "none";
    QTest::newRow("above: one pixel more is") << "above" << 0 << QPoint(10, 45) << still << false << ""
                                              << "A";
    // A, B and C all end more than a gap above 130, and C was added last of them. D came later
    // still, but its x range of 200 to 300 misses 60.
    QTest::newRow("above: the latest qualifying node wins") << "above" << 0 << QPoint(60, 130) << still << false << ""
                                                            << "C";
    // A alone would qualify here, and as the header it is skipped.
    QTest::newRow("above: the list header is no target") << "above" << 2 << QPoint(10, 70) << still << false << ""
                                                         << "none";

    QTest::newRow("below: inside B gives B") << "below" << 0 << QPoint(10, 70) << still << false << ""
                                             << "B";
    // 42 falls between A's bottom at 40 and B's top at 44, so the next row down is taken.
    QTest::newRow("below: in the gap, the next row") << "below" << 0 << QPoint(10, 42) << still << false << ""
                                                     << "B";
    QTest::newRow("below: far under every node") << "below" << 0 << QPoint(10, 300) << still << false << ""
                                                 << "none";
    // The point is inside A, but the header is skipped and the search goes on to B.
    QTest::newRow("below: the list header is no target") << "below" << 2 << QPoint(10, 20) << still << false << ""
                                                         << "B";
}

void GeometryTest::hitTests()
{
    QFETCH(QString, test);
    QFETCH(int, style);
    QFETCH(QPoint, point);
    QFETCH(QPoint, scroll);
    QFETCH(bool, adjust);
    QFETCH(QString, ignore);
    QFETCH(QString, expected);
    buildScene(style);
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    // Much larger than the nodes and the offset used, so there is room to scroll.
    container->setWidth(2000);
    container->setHeight(2000);
    // Sets the content offset to exactly these values, since cornerOn() does not clamp.
    m_view->cornerOn(scroll.x(), scroll.y());
    // An empty uid in the row means that no node is ignored, which is passed as null.
    QQuickItem *ignored = ignore.isEmpty() ? nullptr : m_view->nodeForUID(ignore);
    QQuickItem *found = nullptr;
    if (test == QLatin1String("at"))
        found = m_view->nodeAtPos(point, adjust, ignored);
    else if (test == QLatin1String("above"))
        found = m_view->nodeAbovePos(point, adjust, ignored);
    else
        found = m_view->nodeBelowPos(point, adjust, ignored);
    QCOMPARE(uidOf(found), expected);
}

void GeometryTest::nodesBetweenMeetTheSpan_data()
{
    QTest::addColumn<QPoint>("top");
    QTest::addColumn<QPoint>("bottom");
    QTest::addColumn<QStringList>("expected");

    // D's left edge is at 200, exactly the span's right end, and stays out. C begins at y 60,
    // below the span's bottom of 50.
    QTest::newRow("a left edge on the right end stays out")
        << QPoint(0, 0) << QPoint(200, 50) << QStringList{"A", "B"};
    QTest::newRow("one pixel further takes it in") << QPoint(0, 0) << QPoint(201, 50) << QStringList{"A", "B", "D"};
    // At the top and left an edge that just touches is enough: B's right edge is 100 and its
    // bottom 84. A also touches x 100 but ends at y 40.
    QTest::newRow("edges on the top and left meet") << QPoint(100, 84) << QPoint(120, 90) << QStringList{"B", "C"};
    QTest::newRow("an empty span") << QPoint(400, 400) << QPoint(500, 500) << QStringList{};
}

void GeometryTest::nodesBetweenMeetTheSpan()
{
    QFETCH(QPoint, top);
    QFETCH(QPoint, bottom);
    QFETCH(QStringList, expected);
    buildScene();
    QStringList found;
    for (const QQuickItem *node : m_view->nodesBetween(top, bottom, false))
        found << uidOf(node);
    // Compared as a list, so the nodes must also come back in the order they were added.
    QCOMPARE(found, expected);
}

void GeometryTest::headerNeverEndsASwipe()
{
    buildScene(AIActionMapWidget::TaskListStyle);
    QQuickItem *swiping = m_view->nodeForUID(QStringLiteral("C"));
    // C stands for the node being swiped, which must not have its own swipe ended.
    m_view->endSwipeForAllNodes(swiping);
    QList<int> ends;
    for (const char *uid : {"A", "B", "C", "D"})
        ends << m_view->nodeForUID(QLatin1String(uid))->property("swipeEnds").toInt();
    // The header (A) and the swiping node are left alone.
    QCOMPARE(ends, (QList<int>{0, 1, 0, 1}));
    // The same pass also hides the accessory buttons, once for each node it touches.
    QCOMPARE(m_view->nodeForUID(QStringLiteral("B"))->property("accessoryHides").toInt(), 1);
}

void GeometryTest::scrolling_data()
{
    QTest::addColumn<bool>("corner"); // cornerOn, else centerOn
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");

    // Centring would need an offset of (-500, -400), half the viewport back from the point;
    // negative values become 0.
    QTest::newRow("centre on the origin") << false << QSize(1500, 1200) << QSize(1000, 800) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("content smaller than the viewport")
        << false << QSize(600, 400) << QSize(1000, 800) << QPoint(300, 200) << QPoint(0, 0);
    // 2000 - 500 is 1500, but the content leaves only 1500 - 1000 = 500 to scroll.
    QTest::newRow("never past the right end") << false << QSize(1500, 800) << QSize(1000, 800) << QPoint(2000, 0)
                                              << QPoint(500, 0);
    // 1500 - 500 = 1000 and 1500 - 400 = 1100, both within the limits of 2000 and 2200, so nothing
    // is clamped.
    QTest::newRow("centred inside the content")
        << false << QSize(3000, 3000) << QSize(1000, 800) << QPoint(1500, 1500) << QPoint(1000, 1100);
    // The offset is taken as given, even though the content is smaller than the viewport.
    QTest::newRow("corner without clamping") << true << QSize(600, 400) << QSize(1000, 800) << QPoint(5000, 7000)
                                             << QPoint(5000, 7000);
}

void GeometryTest::scrolling()
{
    QFETCH(bool, corner);
    QFETCH(QSize, content);
    QFETCH(QSize, viewport);
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);
    buildScene();
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    QQuickItem *scrollView = TaskViewScene::find(m_window, "mapScrollView");
    // The layout item acts as the viewport and the container as the content. Both sizes must be
    // set before scrolling, as centerOn() clamps against them.
    layout->setSize(viewport);
    container->setSize(content);
    if (corner)
        m_view->cornerOn(point.x(), point.y());
    else
        m_view->centerOn(point.x(), point.y());
    QCOMPARE(QPoint(scrollView->property("contentX").toInt(), scrollView->property("contentY").toInt()), expected);
}

void GeometryTest::mapSizeChangedWaitsForStartupAndKeepsTheExtent()
{
    buildScene(AIActionMapWidget::MindMapStyle, false);
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    // Kept to show that the call made before startup leaves the container as it was.
    const qreal width = container->width();
    AIActionMapWidget::LayoutState state;
    // A known extent, so that each later step shows which side was kept and which replaced.
    state.maxX = 300;
    state.maxY = 200;
    m_view->setLayoutState(state);
    m_view->mapSizeChanged(2000, 1500);
    // Before startup has finished the call has no effect: the extent stays 300 and does not become
    // 2000.
    QCOMPARE(m_view->layoutState().maxX, 300);
    // Sizing is normally done a moment after the call, so pending events run first; a resize
    // already queued would then show.
    QCoreApplication::processEvents();
    QCOMPARE(container->width(), width);

    m_view->startupFinised();
    // Without arguments the extent is kept at 300 by 200.
    m_view->mapSizeChanged();
    QCOMPARE(m_view->layoutState().maxX, 300);
    QCOMPARE(m_view->layoutState().maxY, 200);
    // A side given as -1 keeps its value: the width becomes 2000 and the height stays 200.
    m_view->mapSizeChanged(2000, -1);
    QCOMPARE(m_view->layoutState().maxX, 2000);
    QCOMPARE(m_view->layoutState().maxY, 200);
    // The map is sized a moment later: the extent, being wider than the view.
    QTRY_COMPARE(container->width(), 2000.0);
}

void GeometryTest::rootMetricsAndSmallServices()
{
    buildScene();
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    // The root metrics follow the layout item, so the size is set there and not on the window.
    layout->setSize(QSizeF(900, 700));
    QCOMPARE(m_view->rootObjectWidth(), 900);
    QCOMPARE(m_view->rootObjectHeight(), 700);
    // The test container declares no insets: they read as 0.
    QCOMPARE(m_view->rootObjectStatusBarHeight(), 0);
    // With the settings cleared the answer is the default, 1.
    QCOMPARE(m_view->itemDoubleClickDefaultBehaviour(), 1);
    // Stored through a separate QSettings object while the view lives; the new value is expected
    // at once, so the view must not keep an old one.
    QSettings().setValue(QStringLiteral("itemDefaultEditor"), 2);
    QCOMPARE(m_view->itemDoubleClickDefaultBehaviour(), 2);
    // The alpha is replaced, not multiplied: 255 becomes 128 and red, green and blue stay as they
    // are.
    const QColor faded = m_view->addAlphaToColor(QColor(10, 20, 30, 255), 128);
    QCOMPARE(faded, QColor(10, 20, 30, 128));

    QSignalSpy plain(m_view.get(), &AIActionMapWidget::requestDuplicatePlain);
    QSignalSpy editing(m_view.get(), &AIActionMapWidget::requestDuplicate);
    // One call with false and one with the default argument must together send each signal exactly
    // once.
    m_view->duplicateCurrentItem(false);
    m_view->duplicateCurrentItem();
    QCOMPARE(plain.count(), 1);
    QCOMPARE(editing.count(), 1);
}

KESTRUNE_TEST(GeometryTest)
#include "geometrytest.moc"
