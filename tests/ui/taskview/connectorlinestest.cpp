/*
 * Checks the connectors of the task map on two levels: the static functions of XAGraphicsLineItem
 * that turn a box and a style into segments and a strip, and the items the view builds from a line
 * and a style. The geometry cases work on plain numbers; the others call setUpScene(), which loads
 * the scene and hands it to the view, except the failure case, which needs the scene to be absent.
 * One database serves the whole run, while view, engine and settings start afresh for each case
 * and each data row.
 */
#include "taskviewscene.h"

#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/xagraphicslineitem.h"

#include <QLineF>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using Segments = QVector<QLineF>;

// The connectors between nodes: their segments in item coordinates, and
// how the view creates one in the map container.
class ConnectorLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void segmentsOfABox_data();
    void segmentsOfABox();
    void stripRunsThroughTheCorners();
    void connectorIsPlacedInTheContainer_data();
    void connectorIsPlacedInTheContainer();
    void lineWidthFollowsTheUIScale_data();
    void lineWidthFollowsTheUIScale();
    void resizedConnectorDrawsTheNewBox();
    void failedCreationReturnsNull();
    void withoutContainerTheViewKeepsTheConnector();
    void aContainerWithoutLayerStacksItUnder();

private:
    void setUpScene();

    // Opened under the main connection name and kept for all cases; the views come and go while it
    // stands.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<AIActionMapWidget> m_view;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned here. It has a meaning only after setUpScene(), which sets it anew for every
    // scene.
    QQuickWindow *m_window = nullptr;
    // The loader gets its address and adds to it; init() empties it, so warnings of one row cannot
    // fail the next.
    QStringList m_warnings;
};

namespace {
QLineF seg(qreal x1, qreal y1, qreal x2, qreal y2)
{
    return QLineF(x1, y1, x2, y2);
}
} // namespace

void ConnectorLinesTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void ConnectorLinesTest::cleanupTestCase()
{
    m_database.reset();
}

void ConnectorLinesTest::init()
{
    // Emptied before the view is made, so that no stored value of an earlier case reaches its
    // constructor.
    QSettings().clear();
    m_warnings.clear();
    m_view = std::make_unique<AIActionMapWidget>();
}

void ConnectorLinesTest::cleanup()
{
    // The view was given the engine and the window in setUpScene(), so it goes before the engine
    // that loaded them.
    m_view.reset();
    m_engine.reset();
    QSettings().clear();
}

void ConnectorLinesTest::setUpScene()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
}

// Each row gives the box as signed sizes and the segments expected. The coordinates are relative
// to the connector's start, which is why every list that is not empty begins at 0,0.
void ConnectorLinesTest::segmentsOfABox_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<int>("style");
    QTest::addColumn<Segments>("segments");

    // Down, across, down: the bend lies at half the height, 50 / 2 = 25.
    QTest::newRow("style 1") << 100.0 << 50.0 << 1
                             << Segments{seg(0, 0, 0, 25), seg(0, 25, 100, 25), seg(100, 25, 100, 50)};
    // Across, down, across: here the width is halved, so the vertical part stands at x = 50.
    QTest::newRow("style 0") << 100.0 << 50.0 << 0
                             << Segments{seg(0, 0, 50, 0), seg(50, 0, 50, 50), seg(50, 50, 100, 50)};
    QTest::newRow("style 2") << 100.0 << 50.0 << 2 << Segments{seg(0, 0, 0, 50), seg(0, 50, 100, 50)};
    // With no height every style shrinks to one level segment. Style 3 is in the list too,
    // although it gives nothing for a box with a height, so the flat box is decided before the
    // style is looked at.
    for (int style : {0, 1, 2, 3})
        QTest::addRow("flat box, style %d", style) << 100.0 << 0.0 << style << Segments{seg(0, 0, 100, 0)};
    // A box without width is not shortened in the same way: the two level parts stay in the list
    // with zero length, at 0,0 and at 0,50.
    QTest::newRow("no width, style 0") << 0.0 << 50.0 << 0
                                       << Segments{seg(0, 0, 0, 0), seg(0, 0, 0, 50), seg(0, 50, 0, 50)};
    // The middle lies halfway up; the segments run upwards.
    QTest::newRow("end above the start, style 1")
        << 100.0 << -50.0 << 1 << Segments{seg(0, 0, 0, -25), seg(0, -25, 100, -25), seg(100, -25, 100, -50)};
    // Halving keeps the sign, -100 / 2 = -50, so the segments run to the left.
    QTest::newRow("end left of the start, style 0")
        << -100.0 << 50.0 << 0 << Segments{seg(0, 0, -50, 0), seg(-50, 0, -50, 50), seg(-50, 50, -100, 50)};
    // Cut, not rounded: 100.7 and 50.9 become 100 and 50, where rounding would give 101 and 51.
    QTest::newRow("fractions are cut") << 100.7 << 50.9 << 2 << Segments{seg(0, 0, 0, 50), seg(0, 50, 100, 50)};
    // The middle of 51 is 25, not 25.5. The first vertical part is then 25 long and the last one
    // 26, and the end still lies exactly at 51.
    QTest::newRow("odd size, integer middle") << 101.0 << 51.0 << 1
                                              << Segments{seg(0, 0, 0, 25), seg(0, 25, 101, 25), seg(101, 25, 101, 51)};
    // A style outside 0 to 2 gives an empty list for a box with a height, neither a failure nor a
    // default shape.
    QTest::newRow("unknown style") << 100.0 << 50.0 << 3 << Segments{};
    QTest::newRow("negative style") << 100.0 << 50.0 << -1 << Segments{};
}

void ConnectorLinesTest::segmentsOfABox()
{
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(int, style);
    QFETCH(Segments, segments);
    QCOMPARE(XAGraphicsLineItem::segmentsForBox(width, height, style), segments);
}

void ConnectorLinesTest::stripRunsThroughTheCorners()
{
    // One line strip per connector: from the start through each corner.
    const Segments segments = XAGraphicsLineItem::segmentsForBox(100, 50, 0);
    // Neighbouring segments share a corner, so the strip names it once: three segments give four
    // points, not six.
    QCOMPARE(XAGraphicsLineItem::stripForSegments(segments),
             (QVector<QPointF>{{0, 0}, {50, 0}, {50, 50}, {100, 50}}));
    // The flat box has a single segment even in style 2, and so only two points. No segments at
    // all give no points, not a lone start point.
    QCOMPARE(XAGraphicsLineItem::stripForSegments(XAGraphicsLineItem::segmentsForBox(100, 0, 2)),
             (QVector<QPointF>{{0, 0}, {100, 0}}));
    QVERIFY(XAGraphicsLineItem::stripForSegments({}).isEmpty());
}

void ConnectorLinesTest::connectorIsPlacedInTheContainer_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<int>("style");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("down and right") << QLine(10, 20, 110, 70) << 1 << QRectF(10, 20, 100, 50);
    // The box keeps the sign of the direction: 150 - 200 and 250 - 300 both give -50. Its position
    // is the line's start, not the upper left corner of the area covered.
    QTest::newRow("up and left") << QLine(200, 300, 150, 250) << 0 << QRectF(200, 300, -50, -50);
    QTest::newRow("level") << QLine(0, 40, 80, 40) << 2 << QRectF(0, 40, 80, 0);
}

void ConnectorLinesTest::connectorIsPlacedInTheContainer()
{
    QFETCH(QLine, line);
    QFETCH(int, style);
    QFETCH(QRectF, box);
    setUpScene();
    QQuickItem *connector =
        m_view->createMapConnection(line, XAGraphicsLineItem::XA_LineStyles(style));
    QVERIFY(connector);
    QQuickItem *container = TaskViewScene::find(m_window, "mapContainer");
    // Under the nodes: in the layer that is the container's first child,
    // at the container's origin, with no stacking value of its own.
    QQuickItem *layer = TaskViewScene::find(m_window, "connectorLayer");
    QVERIFY(container && layer);
    QCOMPARE(container->childItems().constFirst(), layer);
    QCOMPARE(layer->position(), QPointF(0, 0));
    QCOMPARE(connector->parentItem(), layer);
    // parentItem() decides where the connector is drawn, parent() which object deletes it; both
    // have to be the layer.
    QCOMPARE(connector->parent(), layer);
    QCOMPARE(QRectF(connector->x(), connector->y(), connector->width(), connector->height()), box);
    QCOMPARE(connector->z(), 0.0);
    QCOMPARE(connector->property("lineStyle").toInt(), style);
    QCOMPARE(connector->property("color").value<QColor>(), QColor(QStringLiteral("#444444")));
    QCOMPARE(m_view->connections(), QList<QQuickItem *>{connector});
    // Its remove() frees it, and the view forgets it.
    QVERIFY(QMetaObject::invokeMethod(connector, "remove"));
    // Polled, because the item may be freed only when the event loop runs again.
    QTRY_VERIFY(m_view->connections().isEmpty());
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

// Source 1 takes the width from the factor: 1 gives 1.5 and 2 gives 2.0. Source 0 leaves the
// factor aside, and the factor 9 falls back to 1.0.
void ConnectorLinesTest::lineWidthFollowsTheUIScale_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<qreal>("width");
    QTest::newRow("source 1, factor 2") << QVariant(1) << QVariant(2) << 2.0;
    QTest::newRow("source 1, factor 1") << QVariant(1) << QVariant(1) << 1.5;
    QTest::newRow("source 0, factor 2") << QVariant(0) << QVariant(2) << 1.0;
    QTest::newRow("source 1, factor 9") << QVariant(1) << QVariant(9) << 1.0;
}

void ConnectorLinesTest::lineWidthFollowsTheUIScale()
{
    QFETCH(QVariant, source);
    QFETCH(QVariant, factor);
    QFETCH(qreal, width);
    // Set before the scene and the connector exist, so the first comparison is about the width a
    // connector is created with.
    TaskViewScene::setUIScale(source, factor);
    setUpScene();
    QQuickItem *connector = m_view->createMapConnection(QLine(0, 0, 50, 50), XAGraphicsLineItem::DownThenRight);
    QVERIFY(connector);
    QCOMPARE(connector->property("lineWidth").toReal(), width);
    QCOMPARE(m_view->connectorLineWidth(), width);
    // A new scale reaches the connectors already drawn.
    TaskViewScene::setUIScale(1, 3);
    // The width is compared after this call, so the case asks for the new width once the view has
    // been scaled, not from the setting alone.
    m_view->setScaleFactor(1.0);
    QCOMPARE(connector->property("lineWidth").toReal(), 3.0);
}

void ConnectorLinesTest::resizedConnectorDrawsTheNewBox()
{
    setUpScene();
    auto *connector = qobject_cast<XAGraphicsLineItem *>(
        m_view->createMapConnection(QLine(10, 20, 110, 70), XAGraphicsLineItem::DownThenRight));
    QVERIFY(connector);
    QCOMPARE(connector->segments(), (Segments{seg(0, 0, 0, 50), seg(0, 50, 100, 50)}));
    // Only the size changes, with no call to compute anew: segments() has to follow it. The corner
    // moves from 0,50 to 0,30 and the end from 100,50 to 40,30.
    connector->setWidth(40);
    connector->setHeight(30);
    QCOMPARE(connector->segments(), (Segments{seg(0, 0, 0, 30), seg(0, 30, 40, 30)}));
}

void ConnectorLinesTest::failedCreationReturnsNull()
{
    // Before the scene exists there is no component to make one from.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ERROR CREATING MAP CONNECTION: ")));
    QCOMPARE(m_view->createMapConnection(QLine(0, 0, 10, 10), XAGraphicsLineItem::DownThenRight), nullptr);
    QVERIFY(m_view->connections().isEmpty());
}

void ConnectorLinesTest::withoutContainerTheViewKeepsTheConnector()
{
    setUpScene();
    // The view finds both items by object name, so renaming them hides them from it while the
    // scene itself stays whole.
    TaskViewScene::find(m_window, "mapContainer")->setObjectName(QStringLiteral("renamed"));
    TaskViewScene::find(m_window, "connectorLayer")->setObjectName(QStringLiteral("renamed layer"));
    // A QPointer turns null when its object is deleted, which the last check relies on.
    QPointer<QQuickItem> connector =
        m_view->createMapConnection(QLine(0, 0, 10, 10), XAGraphicsLineItem::HorizontalVerticalHorizontal);
    QVERIFY(connector);
    QCOMPARE(connector->parentItem(), nullptr);
    QCOMPARE(connector->parent(), m_view.get());
    // With no container to own it, the connector is a child of the view and dies with it.
    // cleanup() then resets a pointer that is already empty.
    m_view.reset();
    QVERIFY(connector.isNull());
}

void ConnectorLinesTest::aContainerWithoutLayerStacksItUnder()
{
    setUpScene();
    TaskViewScene::find(m_window, "connectorLayer")->setObjectName(QStringLiteral("renamed layer"));
    QQuickItem *connector = m_view->createMapConnection(QLine(0, 0, 10, 10), XAGraphicsLineItem::DownThenRight);
    QVERIFY(connector);
    QCOMPARE(connector->parentItem(), TaskViewScene::find(m_window, "mapContainer"));
    // Directly among the nodes the connector needs a stacking value to lie under them; inside the
    // layer it has 0.
    QCOMPARE(connector->z(), -100.0);
}

KESTRUNE_TEST(ConnectorLinesTest)
#include "connectorlinestest.moc"
