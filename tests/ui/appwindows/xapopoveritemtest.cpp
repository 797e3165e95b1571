/*
 * Checks the popover frame at three levels: the nodes it builds, the signals and repaints its
 * setters cause, and the pixels of its software picture. PaintablePopOver makes the protected
 * update callable, and drawn() copies the resulting nodes into plain values that compare with
 * expected points. Items painted without a window yield geometry nodes, while the one in a
 * software window yields a single texture node, so drawn() suits only the former.
 */
#include "app/xapopoveritem.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The item with its scene-graph update reachable, as the renderer calls it.
class PaintablePopOver : public XAPopOverItem
{
public:
    // The caller must go on with the returned node and forget the one passed in, because an update
    // may reuse or replace it.
    QSGNode *paint(QSGNode *old) { return updatePaintNode(old, nullptr); }
};

// Holds copies instead of pointers, so the values stay usable after the node tree is deleted.
struct DrawnNode
{
    QSGGeometry::DrawingMode mode;
    QColor color;
    bool blending;
    QVector<QPointF> points;
};

// Children come in drawing order, so the first entry lies at the bottom and the last on top. The
// static casts check nothing: each direct child has to be a geometry node with a flat colour
// material and two-dimensional vertices.
QVector<DrawnNode> drawn(QSGNode *root)
{
    QVector<DrawnNode> nodes;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
        auto *geometryNode = static_cast<QSGGeometryNode *>(child);
        const QSGGeometry *geometry = geometryNode->geometry();
        auto *material = static_cast<QSGFlatColorMaterial *>(geometryNode->material());
        // QSGGeometry hands out the mode as a plain integer, hence the cast back to the enum.
        DrawnNode node{QSGGeometry::DrawingMode(geometry->drawingMode()),
                       material->color(),
                       bool(material->flags() & QSGMaterial::Blending),
                       {}};
        // Vertices are stored as floats. Expected values such as 100.5 are exact in that type, so
        // they survive the conversion to qreal.
        for (int i = 0; i < geometry->vertexCount(); ++i)
            node.points.append(QPointF(geometry->vertexDataAsPoint2D()[i].x, geometry->vertexDataAsPoint2D()[i].y));
        nodes.append(node);
    }
    return nodes;
}

// Corners run clockwise from the top left, and the order counts because lists are compared point
// by point. For example (0, 8, 199, 92) gives (0, 8), (199, 8), (199, 100), (0, 100).
QVector<QPointF> rectPoints(qreal x, qreal y, qreal w, qreal h)
{
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// The second field of statm is the resident size in pages; the factor assumes pages of 4 kB, so
// 5000 pages give 20000. Returns -1 when the file can't be opened or has too few fields.
long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : -1;
}

} // namespace

// Lets the test tables carry point lists as a column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<QPointF>)

// The popover frame: its scene-graph nodes by direction and handle, its
// setters, and what it draws on the software scene graph.
class XAPopOverItemTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaults();
    void handleNodes_data();
    void handleNodes();
    void withoutHandleOneBodyEverywhere_data();
    void withoutHandleOneBodyEverywhere();
    void handleWithUnknownDirectionDrawsNothing_data();
    void handleWithUnknownDirectionDrawsNothing();
    void setters_data();
    void setters();
    void repaintsKeepMemoryFlat();
    void softwarePicture_data();
    void softwarePicture();
    void softwareSceneGraphShowsThePicture();
};

void XAPopOverItemTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// The "same" rows of setters_data() repeat the colour, direction and handle values found here, so
// a changed default has to be changed there too.
void XAPopOverItemTest::defaults()
{
    XAPopOverItem item;
    QCOMPARE(item.color(), QColor(QStringLiteral("#f0ffffff")));
    QCOMPARE(item.direction(), 3);
    QCOMPARE(item.showHandle(), false);
    QCOMPARE(XAPopOverItem::frameColor(), QColor(QStringLiteral("#6c7784")));
    // Without this flag the scene graph would not call updatePaintNode for the item.
    QVERIFY(item.flags() & QQuickItem::ItemHasContents);
}

// Each row uses a height of 100. The handle is 8 deep and 16 wide at its base, so at width 200 an
// upward one has its tip at (100, 0) and its base from 92 to 108. The outline repeats its first
// point at the end, because a line strip does not close itself.
void XAPopOverItemTest::handleNodes_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<QPointF>>("firstBody"); // the first body node's points
    QTest::addColumn<QVector<QPointF>>("frame");
    QTest::newRow("up") << 200.0 << 1 << QVector<QPointF>{{108, 8}, {100, 0}, {92, 8}}
                        << QVector<QPointF>{{0, 100}, {199, 100}, {199, 8}, {108, 8}, {100, 0}, {92, 8}, {0, 8}, {0, 100}};
    // The tip sits at the exact middle, 201 / 2 = 100.5, while the base stays at the whole numbers
    // 100 - 8 and 100 + 8.
    QTest::newRow("up, odd width") << 201.0 << 1 << QVector<QPointF>{{108, 8}, {100.5, 0}, {92, 8}}
                                   << QVector<QPointF>{{0, 100}, {200, 100}, {200, 8}, {108, 8}, {100.5, 0}, {92, 8}, {0, 8}, {0, 100}};
    // Downwards and to the right, body and handle form one seven-point polygon; upwards and to the
    // left, the first node is the handle's triangle alone.
    QTest::newRow("down") << 200.0 << 2
                          << QVector<QPointF>{{0, 1}, {199, 1}, {199, 92}, {108, 92}, {100, 100}, {92, 92}, {0, 92}}
                          << QVector<QPointF>{{0, 1}, {199, 1}, {199, 92}, {108, 92}, {100, 100}, {92, 92}, {0, 92}, {0, 1}};
    QTest::newRow("left") << 200.0 << 3 << QVector<QPointF>{{8, 58}, {0, 50}, {8, 42}}
                          << QVector<QPointF>{{8, 1}, {200, 1}, {200, 100}, {8, 100}, {8, 58}, {0, 50}, {8, 42}, {8, 1}};
    QTest::newRow("right") << 200.0 << 4
                           << QVector<QPointF>{{0, 1}, {192, 1}, {192, 42}, {200, 50}, {192, 58}, {192, 100}, {0, 100}}
                           << QVector<QPointF>{{0, 1}, {192, 1}, {192, 42}, {200, 50}, {192, 58}, {192, 100}, {0, 100}, {0, 1}};
}

void XAPopOverItemTest::handleNodes()
{
    QFETCH(qreal, width);
    QFETCH(int, direction);
    QFETCH(QVector<QPointF>, firstBody);
    QFETCH(QVector<QPointF>, frame);
    PaintablePopOver item;
    item.setSize(QSizeF(width, 100));
    item.setShowHandle(true);
    item.setDirection(direction);
    // The item has no window here. Deleting the root also deletes the child nodes it owns.
    std::unique_ptr<QSGNode> root(item.paint(nullptr));
    const QVector<DrawnNode> nodes = drawn(root.get());
    QVERIFY(nodes.size() >= 2);
    QCOMPARE(nodes.first().points, firstBody);
    QCOMPARE(nodes.first().color, item.color());
    QVERIFY(nodes.first().blending);
    QCOMPARE(nodes.last().mode, QSGGeometry::DrawLineStrip);
    QCOMPARE(nodes.last().points, frame);
    QCOMPARE(nodes.last().color, XAPopOverItem::frameColor());
    QVERIFY(nodes.last().blending);
    if (direction == 1) {
        // The body starts below the handle.
        QCOMPARE(nodes.size(), 3);
        // With width 200 this is the area from (0, 8) to (199, 100), directly under the triangle's
        // base line at y = 8.
        QCOMPARE(nodes.at(1).points, rectPoints(0, 8, width - 1, 92));
    } else if (direction == 3) {
        QCOMPARE(nodes.size(), 3);
        QCOMPARE(nodes.at(1).points, rectPoints(8, 1, width - 8, 100));
    } else {
        QCOMPARE(nodes.size(), 2);
    }
}

// Directions 0 and 5 are included to show that the value plays no part while the handle is off,
// even outside 1 to 4.
void XAPopOverItemTest::withoutHandleOneBodyEverywhere_data()
{
    QTest::addColumn<int>("direction");
    for (int direction : {0, 1, 2, 3, 4, 5})
        QTest::newRow(qPrintable(QString::number(direction))) << direction;
}

void XAPopOverItemTest::withoutHandleOneBodyEverywhere()
{
    QFETCH(int, direction);
    PaintablePopOver item;
    item.setSize(QSizeF(200, 100));
    item.setDirection(direction);
    std::unique_ptr<QSGNode> root(item.paint(nullptr));
    const QVector<DrawnNode> nodes = drawn(root.get());
    QCOMPARE(nodes.size(), 2);
    // The first area is inset by one on each side, from (1, 1) to (199, 99); the second covers the
    // full item.
    QCOMPARE(nodes.at(0).points, rectPoints(1, 1, 198, 98));
    QCOMPARE(nodes.at(1).points, rectPoints(0, 0, 200, 100));
    for (const DrawnNode &node : nodes) {
        QCOMPARE(node.color, item.color());
        QVERIFY(node.mode != QSGGeometry::DrawLineStrip);
    }
}

// The nearest values on either side of the valid range 1 to 4.
void XAPopOverItemTest::handleWithUnknownDirectionDrawsNothing_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
}

void XAPopOverItemTest::handleWithUnknownDirectionDrawsNothing()
{
    QFETCH(int, direction);
    PaintablePopOver item;
    item.setSize(QSizeF(200, 100));
    item.setShowHandle(true);
    item.setDirection(direction);
    std::unique_ptr<QSGNode> root(item.paint(nullptr));
    // The update still returns a root node, only without children.
    QCOMPARE(root->childCount(), 0);
}

// The rows with false set the default again, which must cause neither a signal nor a repaint.
void XAPopOverItemTest::setters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changes");
    QTest::newRow("colour, new") << "color" << QVariant(QColor(Qt::red)) << true;
    QTest::newRow("colour, same") << "color" << QVariant(QColor(QStringLiteral("#f0ffffff"))) << false;
    QTest::newRow("direction, new") << "direction" << QVariant(1) << true;
    QTest::newRow("direction, same") << "direction" << QVariant(3) << false;
    QTest::newRow("handle, new") << "showHandle" << QVariant(true) << true;
    QTest::newRow("handle, same") << "showHandle" << QVariant(false) << false;
}

void XAPopOverItemTest::setters()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, changes);
    QQuickWindow window;
    auto *item = new XAPopOverItem(window.contentItem());
    item->setSize(QSizeF(200, 100));
    window.resize(240, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The leading "2" is the code that the SIGNAL macro puts before a signature. It is added by
    // hand because the name is built at run time, as in "2colorChanged()".
    QSignalSpy spy(item, qPrintable(QStringLiteral("2") + property + QStringLiteral("Changed()")));
    // Rows that change a value pass at the first swapped frame within 5000 ms; the others sit out
    // the full 300 ms.
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    (void)kestrune::test::grabFrame(&window);
    // Drops the frames that belong to showing and grabbing the window, so that only a repaint
    // caused by the setter counts.
    frames.clear();
    QVERIFY(item->setProperty(qPrintable(property), value));
    QCOMPARE(spy.count(), changes ? 1 : 0);
    QCOMPARE(item->property(qPrintable(property)), value);
    // A change asks for a new frame; an unchanged value does not.
    if (changes)
        QVERIFY(frames.wait(5000));
    else
        QVERIFY(!frames.wait(300));
}

// Repaints one node tree over and over with changing directions, which forces the children to
// differ from one update to the next.
void XAPopOverItemTest::repaintsKeepMemoryFlat()
{
    PaintablePopOver item;
    item.setSize(QSizeF(200, 100));
    item.setShowHandle(true);
    QSGNode *root = item.paint(nullptr);
    // A warm-up, so that memory the allocator takes once and keeps is already in the first
    // reading. 1 + i % 4 runs through 1, 2, 3, 4.
    for (int i = 0; i < 1000; ++i) {
        item.setDirection(1 + i % 4);
        root = item.paint(root);
    }
    const long before = residentKilobytes();
    for (int i = 0; i < 10000; ++i) {
        item.setDirection(1 + i % 4);
        root = item.paint(root);
    }
    const long after = residentKilobytes();
    // An update has to replace the earlier children, not add to them; directions 1 and 3 need the
    // most, three.
    QVERIFY(root->childCount() <= 3);
    // Freed before the checks that follow, because a failing one returns at once.
    delete root;
    // Two failed readings of -1 would differ by 0 and pass the next check.
    QVERIFY(before > 0);
    // 10,000 leaked pictures would be several megabytes.
    QVERIFY2(after - before < 1024, qPrintable(QStringLiteral("%1 kB more").arg(after - before)));
}

void XAPopOverItemTest::softwarePicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void XAPopOverItemTest::softwarePicture()
{
    QFETCH(qreal, ratio);
    const QColor body(QStringLiteral("#3366cc"));
    const QImage picture = XAPopOverItem::pictureFor(QSizeF(200, 100), ratio, body, 1, true);
    QCOMPARE(picture.size(), QSize(int(200 * ratio), int(100 * ratio)));
    // Takes item coordinates and scales them to image pixels: at ratio 2, (100, 50) reads pixel
    // (200, 100).
    auto at = [&](qreal x, qreal y) { return picture.pixelColor(QPoint(int(x * ratio), int(y * ratio))); };
    QVERIFY(kestrune::test::sameColor(at(100, 50), body));
    // Beside the tip nothing is drawn; the tip itself is.
    QCOMPARE(at(80, 2).alpha(), 0);
    QCOMPARE(at(120, 2).alpha(), 0);
    // At y = 6 the handle reaches from about 94 to 106, so x = 100 is well inside it.
    QVERIFY(at(100, 6).alpha() > 0);
    // The outline on the right edge.
    QVERIFY2(kestrune::test::sameColor(at(199, 50), XAPopOverItem::frameColor(), 8), qPrintable(kestrune::test::colorText(at(199, 50))));
    // Without the handle: one body, no outline.
    const QImage plain = XAPopOverItem::pictureFor(QSizeF(200, 100), 1, body, 1, false);
    // The corner and the right edge show the body colour even though a direction is passed, since
    // no handle is asked for.
    QVERIFY(kestrune::test::sameColor(plain.pixelColor(0, 0), body));
    QVERIFY(kestrune::test::sameColor(plain.pixelColor(199, 50), body));
    // A handle pointing nowhere draws nothing.
    const QImage nothing = XAPopOverItem::pictureFor(QSizeF(200, 100), 1, body, 5, true);
    QCOMPARE(nothing.pixelColor(100, 50).alpha(), 0);
}

void XAPopOverItemTest::softwareSceneGraphShowsThePicture()
{
    // The tests' own scene graph is the software one.
    QQuickWindow window;
    // The texture node expected below belongs to this backend, so another one ends the test here.
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    auto *item = new PaintablePopOver;
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(200, 100));
    item->setShowHandle(true);
    item->setDirection(2);
    window.resize(240, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A call made by hand beside the renderer's own: passing null builds a separate tree that the
    // test owns. It is declared after the window, so its texture goes while the window still
    // exists.
    std::unique_ptr<QSGNode> root(item->paint(nullptr));
    QCOMPARE(root->childCount(), 1);
    // The cast is checked, unlike those in drawn(), and gives null if the child is a geometry
    // node.
    auto *texture = dynamic_cast<QSGSimpleTextureNode *>(root->firstChild());
    QVERIFY(texture);
    QCOMPARE(texture->rect(), QRectF(0, 0, 200, 100));
    QVERIFY(texture->texture());
    QCOMPARE(texture->texture()->textureSize(), QSize(200, 100));
}

KESTRUNE_TEST(XAPopOverItemTest)
#include "xapopoveritemtest.moc"
