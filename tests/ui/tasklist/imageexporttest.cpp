/*
 * Puts a small QML scene on the screen, exports the shown list as an image and compares the PNG on
 * disk with what the window draws. A scene is registered through setQMLRootItem, the fake chooser
 * is given its answer, and the export of a controller from the library then leaves its traces in
 * the file and in the chooser, opener and prompt fakes. The scene must be exposed and registered
 * before the export call. The registered window is state shared between tests, so cleanup() resets
 * it after each one.
 */
#include "app/xaglobals.h"
#include "exportfixture.h"
#include "support/fakefilechooser.h"
#include "support/fakeurlopener.h"
#include "support/fakeuserprompt.h"
#include "support/testregistry.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ExportFixture;

namespace {

// The tests probe fixed points of this layout. The box covers x 20 to 119 and y 20 to 79, so (70,
// 50) is its middle, and the text starts at x 140, clear of the box. Moving an item means moving
// those points too.
const QByteArray kScene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 320; height: 200; visible: true; color: "white"
    Rectangle { x: 20; y: 20; width: 100; height: 60; color: "#3366cc" }
    Text { objectName: "label"; x: 140; y: 30; text: "Export me"; font.pixelSize: 24; color: "black" }
}
)";

// The window with a menu open over the blue box, as when the export is chosen
// from the menu bar.
const QByteArray kSceneWithMenu = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
Window {
    width: 320; height: 200; visible: true; color: "white"
    Rectangle { x: 20; y: 20; width: 100; height: 60; color: "#3366cc" }
    Menu {
        objectName: "openMenu"
        x: 10; y: 10; width: 160
        background: Rectangle { color: "#202020" }
        MenuItem { text: "Export as Image..." }
        MenuItem { text: "Create Report..." }
        Component.onCompleted: open()
    }
}
)";

// The share of pixels in rect that are not white.
double ink(const QImage &image, const QRect &rect)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. The rectangle must lie within the image, because a point outside has an
    // invalid colour and would count as ink.
    int inked = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ++inked;
    // The cast comes before the division, which would otherwise be cut to 0 or 1. An empty
    // rectangle has no area to divide by, so callers must pass a real one.
    return double(inked) / (rect.width() * rect.height());
}

// Loads scene, shows it and makes it the window exports picture; null when
// the scene does not load or never shows.
QQuickWindow *shownScene(QQmlApplicationEngine &engine, const QByteArray &scene)
{
    // The engine owns the window it creates, so the caller's engine must outlive every use of the
    // returned pointer. A scene that fails to load leaves no root object, and value(0) then gives
    // null instead of asserting.
    engine.loadData(scene);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Registered only after the window is exposed, so a scene that failed leaves the earlier
    // registration as it was.
    setQMLRootItem(window);
    return window;
}

} // namespace

// "Export as Image...": the window as a PNG file, opened afterwards.
class ImageExportTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, also when the test has
    // failed.
    void init();
    void cleanup();
    void writesWhatTheWindowShowsAndOpensIt();
    void openMenusStayOutOfThePicture();
    void unwritablePathIsToldAndNothingOpens();
    void withoutAWindowNothingIsWritten();

private:
    Library m_library;
};

void ImageExportTest::init()
{
    // open() answers with an error text that is empty on success; comparing it prints the text
    // when it is not.
    QCOMPARE(m_library.open(), QString());
}

void ImageExportTest::cleanup()
{
    // The test's local engine is gone by now and its window with it, so the registered pointer
    // must not stay behind for the next test.
    setQMLRootItem(nullptr);
    m_library.close();
}

void ImageExportTest::writesWhatTheWindowShowsAndOpensIt()
{
    // Declared first and therefore destroyed last: the window outlives the controller that
    // pictures it.
    QQmlApplicationEngine engine;
    QQuickWindow *window = shownScene(engine, kScene);
    QVERIFY(window);

    FakeFileChooser chooser;
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    // The answer carries no suffix, while the file is looked up below as "list #1 of Plan.PNG", so
    // the export has to add it. The # matters for the URL check at the end.
    chooser.addAnswer(dir.filePath(QStringLiteral("list #1 of Plan")));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsImage();

    const FakeFileChooser::Request &request = chooser.requests().constFirst();
    QCOMPARE(request.caption, QStringLiteral("PNG Image"));
    QCOMPARE(request.filter, QStringLiteral("PNG (*.png)"));
    QCOMPARE(request.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 + QStringLiteral("/TaskList Snapshot.png"));
    const QString path = dir.filePath(QStringLiteral("list #1 of Plan.PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // These eight bytes are the PNG signature. They show that the content is PNG and not just the
    // file name.
    QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n"));
    const QImage written(path);
    const QImage now = window->grabWindow();
    // Window sizes are in device-independent pixels and the picture in physical ones: at a ratio
    // of 2 the 320 x 200 window must give 640 x 400.
    QCOMPARE(written.size(), window->size() * window->devicePixelRatio());
    // QImage compares unequal when the formats differ, so both sides are brought to one format
    // without alpha first.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), now.convertToFormat(QImage::Format_RGB32));
    // Keeps the picture for a person to look at. The result is not checked, so a folder that
    // cannot be written does not fail the test.
    written.save(QDir(qEnvironmentVariable("KESTRUNE_SCREENSHOT_DIR", QStringLiteral(".")))
                     .filePath(QStringLiteral("imageexport.png")));
    const qreal ratio = window->devicePixelRatio();
    QCOMPARE(written.pixelColor(int(70 * ratio), int(50 * ratio)), QColor(QStringLiteral("#3366cc")));
    // Fonts differ between machines, so only a share of ink is asked for: at ratio 1 the area has
    // 3600 pixels and 72 of them must not be white.
    QVERIFY(ink(written, QRect(QPoint(140, 30) * ratio, QSize(120, 30) * ratio)) >= 0.02);
    // fromLocalFile() encodes the #. Parsed as a plain URL string, everything from the # on would
    // become a fragment and the wrong file would open.
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(prompt.notices().isEmpty());
}

void ImageExportTest::openMenusStayOutOfThePicture()
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = shownScene(engine, kSceneWithMenu);
    QVERIFY(window);
    QObject *menu = window->findChild<QObject *>(QStringLiteral("openMenu"));
    QVERIFY(menu);
    // A pop-up reports opened only once its enter transition has ended, so the state is polled.
    QTRY_VERIFY(menu->property("opened").toBool());
    const qreal ratio = window->devicePixelRatio();
    const QPoint underMenu = QPoint(70, 50) * ratio;
    // The menu really covers the box on the screen.
    QTRY_COMPARE(window->grabWindow().pixelColor(underMenu), QColor(QStringLiteral("#202020")));

    FakeFileChooser chooser;
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    chooser.addAnswer(dir.filePath(QStringLiteral("shot.png")));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsImage();

    const QImage written(dir.filePath(QStringLiteral("shot.png")));
    QVERIFY(!written.isNull());
    QCOMPARE(written.pixelColor(underMenu), QColor(QStringLiteral("#3366cc")));
    // x 150 lies beyond the box, which ends at 119, but within the menu's width from 10 to 169.
    // White here means the window's background is pictured where the menu was.
    QCOMPARE(written.pixelColor(QPoint(150, 60) * ratio), QColor(Qt::white));
    // The picture leaves the pop-up as it was: still open on the screen.
    QVERIFY(menu->property("opened").toBool());
    QCOMPARE(window->grabWindow().pixelColor(underMenu), QColor(QStringLiteral("#202020")));
    QVERIFY(prompt.notices().isEmpty());
}

void ImageExportTest::unwritablePathIsToldAndNothingOpens()
{
    QQmlApplicationEngine engine;
    // A working window is needed here, so that the failure can only come from the path.
    QVERIFY(shownScene(engine, kScene));

    FakeFileChooser chooser;
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder. That fails for any user, whereas a
    // write-protected folder would not stop an administrator.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    chooser.addAnswer(blocker + QStringLiteral("/shot.png"));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsImage(1);
    QCOMPARE(prompt.notices().size(), 1);
    QCOMPARE(prompt.notices().constFirst().first, QStringLiteral("The picture could not be written."));
    QVERIFY(opener.openedUrls().isEmpty());
}

void ImageExportTest::withoutAWindowNothingIsWritten()
{
    setQMLRootItem(nullptr);
    FakeFileChooser chooser;
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    // The chooser still has an answer ready, so the empty folder below cannot be put down to a
    // cancelled choice.
    chooser.addAnswer(dir.filePath(QStringLiteral("shot.png")));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsImage();
    QCOMPARE(prompt.notices().size(), 1);
    QVERIFY(prompt.notices().constFirst().second.contains(QStringLiteral("no window")));
    // Looking at the whole folder also catches a file written under another name or suffix.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(opener.openedUrls().isEmpty());
}

KESTRUNE_TEST(ImageExportTest)
#include "imageexporttest.moc"
