/*
 * Loads a small QML window on the OpenGL scene graph, grabs a frame and samples chosen pixels.
 * Those are checked against fixed colours first, then against the image that pictureFor paints for
 * the same size, colour and direction. Points are given in item coordinates, so the frame needs
 * the item's origin added while the software image takes them directly.
 */
#include "app/xapopoveritem.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

// The popover frame drawn by OpenGL on a real screen: the same picture as on
// the software scene graph.
class XAPopOverItemScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openGlPicture();
};

void XAPopOverItemScreenTest::initTestCase()
{
    kestrune::test::registerTheme();
}

void XAPopOverItemScreenTest::openGlPicture()
{
    // Declared before root, so it is destroyed after the objects created through it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport com.tallyforge.XAPopOverItem 1.0\n"
                      "Window { width: 240; height: 140; visible: true; color: \"black\"\n"
                      " XAPopOverItem { x: 20; y: 20; width: 200; height: 100;"
                      " color: \"#ff3366cc\"; direction: 1; showHandle: true } }\n",
                      QUrl());
    // create() returns null when the QML fails to load, and the component then holds the reason.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // On another backend the test ends here, since the pixels would say nothing about OpenGL.
    QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    const QImage frame = kestrune::test::grabFrame(window, QStringLiteral("popover-opengl.png"));
    // The item's x and y from the QML above. The offsets serve as image pixels unscaled, which
    // fits a device pixel ratio of 1.
    const QPoint origin(20, 20);
    const QColor body(QStringLiteral("#3366cc"));
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(origin + QPoint(100, 50)), body),
             qPrintable(kestrune::test::colorText(frame.pixelColor(origin + QPoint(100, 50)))));
    // Beside the tip the window shows through.
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(origin + QPoint(80, 2)), Qt::black));
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(origin + QPoint(120, 2)), Qt::black));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(origin + QPoint(100, 6)), Qt::black));
    // The outline on the right edge (the line lies on the pixel border).
    const QColor left = frame.pixelColor(origin + QPoint(198, 50));
    // Rasterising may put the line in column 198 or 199, so one match is enough.
    const QColor right = frame.pixelColor(origin + QPoint(199, 50));
    QVERIFY2(kestrune::test::sameColor(left, XAPopOverItem::frameColor(), 8)
                 || kestrune::test::sameColor(right, XAPopOverItem::frameColor(), 8),
             qPrintable(kestrune::test::colorText(left) + QLatin1Char(' ') + kestrune::test::colorText(right)));

    // The software scene graph's picture agrees at the same points.
    const QImage software = XAPopOverItem::pictureFor(QSizeF(200, 100), 1, body, 1, true);
    for (const QPoint &point : {QPoint(100, 50), QPoint(20, 20), QPoint(100, 6), QPoint(180, 90)})
        QVERIFY2(kestrune::test::sameColor(software.pixelColor(point), frame.pixelColor(origin + point), 8),
                 qPrintable(kestrune::test::colorText(software.pixelColor(point)) + QLatin1Char(' ')
                            + kestrune::test::colorText(frame.pixelColor(origin + point))));
    // The software image has no window behind it, so black in the frame corresponds to alpha 0
    // here.
    for (const QPoint &point : {QPoint(80, 2), QPoint(120, 2)})
        QCOMPARE(software.pixelColor(point).alpha(), 0);
}

KESTRUNE_TEST(XAPopOverItemScreenTest)
#include "xapopoveritemscreentest.moc"
