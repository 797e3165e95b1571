/*
 * Loads small inline QML scenes in a real window and checks the star shape and the attachment
 * preview through item properties, grabbed pixels and pointer input driven by xdotool. Each test
 * makes its own PickerScene, so no state passes from one to the next. The star is checked as
 * numbers from pathPoints, then as pixels, then inside the rating dialog. The two preview tests
 * share loadContainer for the scene and pngDataUrl for the pictures. Results that depend on
 * rendering, image loading or raw pointer events are awaited with the QTRY macros.
 */
#include "pickerscene.h"

#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

// The attachment preview pop-over in a stand-in of the task view's
// container, and the star shape, on a real screen.
class PreviewStarScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with the slot of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void starPathPoints_data();
    void starPathPoints();
    void largeStarPixels();
    void ratingDialogDrawsNewStar();
    void previewReplacesPictureInPlace();
    void previewPressFillsAndDoneHides();

private:
    static QString pngDataUrl(const QSize &size, const QColor &color);
    bool loadContainer(PickerScene &scene);
};

QString PreviewStarScreenTest::pngDataUrl(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    // The black band covers only the top eighth, 60 rows of a 480 high picture, so the centre
    // keeps the plain fill colour that the pixel checks look for.
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 8), Qt::black);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

void PreviewStarScreenTest::starPathPoints_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<QPoint>>("points");
    // The points run top, right foot, left arm, right arm, left foot, and are compared by index.
    // The feet are not mirrored at small sizes: at 14 wide the right foot is 3 from its edge and
    // the left foot 2, while at 200 wide both are 35 away.
    QTest::newRow("14 x 7") << 14 << 7 << QList<QPoint>{{7, 0}, {11, 7}, {0, 2}, {14, 2}, {2, 7}};
    QTest::newRow("28 x 14") << 28 << 14 << QList<QPoint>{{14, 0}, {23, 14}, {0, 5}, {28, 5}, {4, 14}};
    QTest::newRow("200 x 100") << 200 << 100 << QList<QPoint>{{100, 0}, {165, 100}, {0, 37}, {200, 37}, {35, 100}};
}

void PreviewStarScreenTest::starPathPoints()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<QPoint>, points);
    PickerScene scene;
    QVERIFY(scene.load("import XAComponents 2.0", "XAStar { objectName: \"star\" }", 100, 60));
    QVariant result;
    // A QML function with untyped parameters takes and returns QVariant, so the ints are passed as
    // QVariant to match its signature.
    QVERIFY(QMetaObject::invokeMethod(scene.item("star"), "pathPoints", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, w), Q_ARG(QVariant, h)));
    const QVariantList list = result.toList();
    // A failed QCOMPARE leaves the test, so the loop below cannot index past the expected points.
    // There, toPoint rounds each coordinate to the nearest whole number before the comparison.
    QCOMPARE(list.size(), points.size());
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).toPointF().toPoint(), points.at(i));
    // At its defaults the star is twice as wide as high.
    QCOMPARE(scene.item("star")->width(), 2 * scene.item("star")->height());
}

void PreviewStarScreenTest::largeStarPixels()
{
    PickerScene scene;
    QVERIFY(scene.load("import XAComponents 2.0",
                       "Rectangle { anchors.fill: parent; color: \"white\" }\n"
                       "XAStar { objectName: \"star\"; x: 20; y: 20; height: 100; color: \"red\" }",
                       240, 140));
    const auto red = [](const QColor &c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    QImage frame;
    // Each retry evaluates the whole expression and so grabs a new frame, until the star's centre
    // is red. The star stands at 20,20 with height 100 and default width 200, which puts its
    // centre at 120,70.
    QTRY_VERIFY(red((frame = kestrune::test::grabFrame(scene.window())).pixelColor(20 + 100, 20 + 50)));
    frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("star-large.png"));
    // Inside: the middle, the arms; outside: the notch between the legs and
    // the corners beside the top.
    for (const QPoint &inside : {QPoint(100, 50), QPoint(30, 42), QPoint(170, 42), QPoint(100, 10), QPoint(150, 90)})
        QVERIFY2(red(frame.pixelColor(inside + QPoint(20, 20))), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    // Adding 20 turns star coordinates into window coordinates. With the feet at 35 and 165 on the
    // bottom edge, 100,96 falls in the notch, and 5,90 lies left of the left foot and below the
    // arm tip at 0,37.
    for (const QPoint &outside : {QPoint(100, 96), QPoint(10, 10), QPoint(190, 10), QPoint(5, 90)})
        QVERIFY2(!red(frame.pixelColor(outside + QPoint(20, 20))), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
}

void PreviewStarScreenTest::ratingDialogDrawsNewStar()
{
    PickerScene scene;
    QVERIFY(scene.load("import XAControls 1.0",
                       "XARatingInputDialog { id: dialog; objectName: \"dialog\"; Component.onCompleted: dialog.open() }",
                       640, 480));
    // The dialog opens in the window's overlay, inside its content item.
    QQuickItem *star = nullptr;
    // The star may not be there yet when load returns, so the lookup is repeated until it gives a
    // non-null item.
    QTRY_VERIFY((star = kestrune::test::findItem(scene.window()->contentItem(), QStringLiteral("star"))));
    // The shape of the new star: twice as wide as high, drawn by its path.
    QCOMPARE(star->width(), 2 * star->height());
    // indexOfMethod needs the normalized signature, without spaces, and gives -1 when nothing
    // matches.
    QVERIFY(star->metaObject()->indexOfMethod("pathPoints(QVariant,QVariant)") >= 0);
}

bool PreviewStarScreenTest::loadContainer(PickerScene &scene)
{
    // The container passes itself along with the image, so the overlay can fit itself to that
    // item. The size checks in previewReplacesPictureInPlace depend on the 900 by 700 window.
    return scene.load("import Map 1.0",
                      "Item { id: container; objectName: \"container\"; anchors.fill: parent\n"
                      " function showAttachmentPreviewBase64Image(image) { preview.showInContainer(image, container) }\n"
                      " AttachmentPreviewOverlay { id: preview; objectName: \"attachmentPreviewOverlay\";"
                      " visible: false } }",
                      900, 700);
}

void PreviewStarScreenTest::previewReplacesPictureInPlace()
{
    PickerScene scene;
    QVERIFY(loadContainer(scene));
    QQuickItem *container = scene.item("container");
    QQuickItem *preview = scene.item("attachmentPreviewOverlay");
    QVERIFY(!preview->isVisible());
    const QString first = pngDataUrl(QSize(640, 480), Qt::red);
    QVERIFY(QMetaObject::invokeMethod(container, "showAttachmentPreviewBase64Image", Q_ARG(QVariant, first)));
    // There is no retry here: the call must have shown the overlay by the time it returns.
    QVERIFY(preview->isVisible());
    // The container is narrower than 1024 + 2 x 64: the pop-over keeps 64 on each side.
    QCOMPARE(preview->width(), 900.0 - 128);
    QCOMPARE(preview->height(), 700.0 - 128);
    QCOMPARE(preview->x(), 64.0);
    QQuickItem *image = scene.item("previewImage");
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    QImage frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("attachment-preview.png"));
    // The scene position is used directly as a pixel position, which relies on a frame with one
    // pixel per scene unit. The same point is checked again for the second picture.
    const QPointF centre = image->mapToScene(QPointF(image->width() / 2, image->height() / 2));
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(centre.toPoint()), Qt::red, 8),
             qPrintable(kestrune::test::colorText(frame.pixelColor(centre.toPoint()))));
    QVERIFY(kestrune::test::shownProblem(scene.window(), frame, scene.item("popoverTitle")).isEmpty());
    QCOMPARE(scene.item("popoverTitle")->property("text").toString(), QStringLiteral("Preview"));
    const QString second = pngDataUrl(QSize(300, 300), Qt::blue);
    QVERIFY(QMetaObject::invokeMethod(container, "showAttachmentPreviewBase64Image", Q_ARG(QVariant, second)));
    // Equal pointers show that the second call kept the image item and only changed its source.
    QCOMPARE(scene.item("previewImage"), image);
    QCOMPARE(preview->property("imageSource").toString(), second);
    QTRY_VERIFY(kestrune::test::sameColor(kestrune::test::grabFrame(scene.window()).pixelColor(centre.toPoint()),
                                          Qt::blue, 8));
}

void PreviewStarScreenTest::previewPressFillsAndDoneHides()
{
    PickerScene scene;
    QVERIFY(loadContainer(scene));
    QVERIFY(QMetaObject::invokeMethod(scene.item("container"), "showAttachmentPreviewBase64Image",
                                      Q_ARG(QVariant, pngDataUrl(QSize(640, 480), Qt::red))));
    QQuickItem *image = scene.item("previewImage");
    QQuickItem *area = scene.item("previewPressArea");
    const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QCOMPARE(image->property("fillMode").toInt(), 1); // PreserveAspectFit
    // Press and release are separate xdotool calls, so the fill mode can be read while the button
    // is held. --sync waits for the pointer to move before mousedown, and --window makes the
    // coordinates relative to the scene's window.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      QString::number(scene.window()->winId()), QString::number(centre.x()),
                                      QString::number(centre.y()), QStringLiteral("mousedown"), QStringLiteral("1")}),
             0);
    QTRY_COMPARE(image->property("fillMode").toInt(), 2); // PreserveAspectCrop
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
    QTRY_COMPARE(image->property("fillMode").toInt(), 1);
    QQuickItem *done = scene.item("popoverDoneArea");
    QVERIFY(kestrune::test::clickWithPointer(
        scene.window(), done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint()));
    QQuickItem *preview = scene.item("attachmentPreviewOverlay");
    // This is not retried either, so the click must have been handled when clickWithPointer
    // returns.
    QVERIFY(!preview->isVisible());
    QCOMPARE(preview->property("imageSource").toString(), QString());
}

// A Q_OBJECT class defined in a .cpp file needs its generated .moc included in that same file,
// after the class.
KESTRUNE_TEST(PreviewStarScreenTest)
#include "previewstarscreentest.moc"
