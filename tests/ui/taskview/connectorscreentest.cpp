/*
 * Draws three connectors and two titled boxes in a shown window and reads the grabbed picture
 * pixel by pixel. The view creates the connectors from a small table, and the same table then
 * gives the places to probe: segmentsForBox() says where each segment should lie, so the picture
 * is compared with the geometry the item itself reports. Everything is built before the window is
 * shown, and the single frame grabbed after that serves all the checks.
 */
#include "taskviewscene.h"

#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// Connectors drawn on a real screen (OpenGL): two named task boxes joined
// by connectors of the three line styles.
class ConnectorScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectorsAreDrawn();

private:
    QQuickItem *addBox(QQmlEngine &engine, QQuickItem *container, const QString &title, const QRectF &rect);

    std::unique_ptr<TestDatabase> m_database;
    // Keeps every component made by addBox() until the test object goes.
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
};

void ConnectorScreenTest::initTestCase()
{
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void ConnectorScreenTest::cleanupTestCase()
{
    m_database.reset();
}

// Makes a titled box from QML text given here and puts it at the given place in the container.
// Returns null if the text does not yield an item; the caller checks that.
QQuickItem *ConnectorScreenTest::addBox(QQmlEngine &engine, QQuickItem *container, const QString &title,
                                        const QRectF &rect)
{
    auto component = std::make_unique<QQmlComponent>(&engine);
    component->setData(QByteArrayLiteral("import QtQuick 2.12\n"
                                         "Rectangle {\n"
                                         "  property alias title: label.text\n"
                                         "  color: \"#e8eef8\"; border.color: \"#5080c0\"; radius: 4\n"
                                         "  Text { id: label; objectName: \"boxTitle\"; anchors.centerIn: parent;"
                                         "         textFormat: Text.PlainText; font.pixelSize: 16 }\n"
                                         "}\n"),
                       QUrl(QStringLiteral("qrc:/taskviewtest/Box.qml")));
    auto *box = qobject_cast<QQuickItem *>(component->create());
    // Stored before the check for null, so a component whose create() failed is kept as well.
    m_components.push_back(std::move(component));
    if (!box)
        return nullptr;
    // The first call makes the container the owner, which deletes the box; the second makes it the
    // visual parent, without which the box would not be drawn.
    box->setParent(container);
    box->setParentItem(container);
    box->setProperty("title", title);
    box->setPosition(rect.topLeft());
    box->setSize(rect.size());
    return box;
}

void ConnectorScreenTest::connectorsAreDrawn()
{
    // Engine, window and view are locals: the view is declared last and so is destroyed before the
    // engine it was given.
    QQmlApplicationEngine engine;
    QStringList warnings;
    QQuickWindow *window = TaskViewScene::load(engine, &warnings);
    QVERIFY(window);
    AIActionMapWidget view;
    view.startupFinised();
    view.initSceneView(&engine, window);
    QQuickItem *container = TaskViewScene::find(window, "mapContainer");
    QVERIFY(container);

    QQuickItem *kitchen = addBox(engine, container, QStringLiteral("Kitchen renovation"), QRectF(40, 40, 200, 40));
    QQuickItem *cabinets = addBox(engine, container, QStringLiteral("Order cabinets"), QRectF(480, 260, 220, 40));
    QVERIFY(kitchen && cabinets);

    struct Connector
    {
        QLine line;
        XAGraphicsLineItem::XA_LineStyles style;
    };
    // The lines lie apart from each other, so that no probe beside one segment meets another
    // connector.
    const Connector connectors[] = {
        {QLine(240, 60, 480, 280), XAGraphicsLineItem::HorizontalVerticalHorizontal},
        {QLine(140, 80, 300, 400), XAGraphicsLineItem::VerticalHorizontalVertical},
        {QLine(60, 80, 200, 500), XAGraphicsLineItem::DownThenRight},
    };
    for (const Connector &connector : connectors)
        QVERIFY(view.createMapConnection(connector.line, connector.style));
    QCOMPARE(view.connections().size(), 3);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage image = kestrune::test::grabFrame(window, QStringLiteral("taskview-connectors.png"));
    QVERIFY(!image.isNull());

    for (QQuickItem *box : {kitchen, cabinets}) {
        QQuickItem *title = box->findChild<QQuickItem *>(QStringLiteral("boxTitle"));
        // Returns a text that names the problem, empty when the title is shown as it should be.
        const QString problem = kestrune::test::shownProblem(window, image, title);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    const QColor line(QStringLiteral("#444444"));
    // A spot right of and above both boxes, which reach only to x = 700 and begin at y = 40. Its
    // colour is what the probes beside the lines are compared with.
    const QColor background = image.pixelColor(780, 20);
    QVERIFY(kestrune::test::sameColor(background, Qt::white));
    const qreal dpr = window->effectiveDevicePixelRatio();
    for (const Connector &connector : connectors) {
        const QPointF origin = connector.line.p1();
        // For the first connector the box is 240 by 220 at 240,60. Its vertical part stands at 240
        // + 120 = 360, and the three middles probed are 300,60, then 360,170, then 420,280.
        const auto segments = XAGraphicsLineItem::segmentsForBox(connector.line.dx(), connector.line.dy(), connector.style);
        for (const QLineF &segment : segments) {
            const QPointF middle = origin + segment.center();
            // The line covers its pixel row or column; the rasteriser may take
            // the one next to it.
            bool found = false;
            // Tries the nine points up to one unit around the middle and stops at the first that
            // has the line's colour. Scene coordinates are multiplied by the pixel ratio, since
            // the picture is in device pixels.
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    found = kestrune::test::sameColor(
                        image.pixelColor(int((middle.x() + dx) * dpr), int((middle.y() + dy) * dpr)), line);
            QVERIFY2(found, qPrintable(QStringLiteral("no line at %1,%2: %3")
                                           .arg(middle.x())
                                           .arg(middle.y())
                                           .arg(kestrune::test::colorText(
                                               image.pixelColor(int(middle.x() * dpr), int(middle.y() * dpr))))));
            // Beside the segment lies the background.
            const QPointF beside = segment.dy() == 0 ? middle + QPointF(0, 6) : middle + QPointF(6, 0);
            // Six units below a level segment or right of a vertical one, which is outside the
            // search above. Without this check a filled area would pass for a line.
            const QColor there = image.pixelColor(int(beside.x() * dpr), int(beside.y() * dpr));
            QVERIFY2(kestrune::test::sameColor(there, background),
                     qPrintable(QStringLiteral("not background at %1,%2: %3")
                                    .arg(beside.x())
                                    .arg(beside.y())
                                    .arg(kestrune::test::colorText(there))));
        }
    }
    // Looked at last, so that warnings raised while drawing count as well as those from loading.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(ConnectorScreenTest)
#include "connectorscreentest.moc"
