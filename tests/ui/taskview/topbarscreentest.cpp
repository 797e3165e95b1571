/*
 * Puts the real top bar and backstage into a small host window, connects the task view to it and
 * checks both the drawn pixels and what clicks set off. The database is filled once for all cases,
 * while window, engine, view and sync controller are made by LOAD_SCENE and dropped in cleanup.
 * LOAD_SCENE has to come first in a case, because it sets the pointers the helpers and checks rely
 * on. It stores the style in the settings before the view exists; the view's two load calls then
 * bring it into the scene.
 */
#include "app/xaglobals.h"
#include "data/recordqueries.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A task view host until the container shows the top bar itself: the layout
// item carries the bar looks the view writes, the real top bar binds them
// as the container does, and a loader opens the real backstage.
const char kHostTopbarscreen[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

Window {
    width: 1000
    height: 520
    visible: true
    color: XATheme.colors.contentBackground

    Item {
        id: layout
        objectName: "mapLayoutItem"
        anchors.fill: parent

        property bool topBarDarkUIStyle: false
        property int topBarSolidBackgroundColor_: 0
        property bool actionBarDarkUIStyle: false
        property int actionBarSolidBackgroundColor_: 0
        property bool filterBarDarkUIStyle: false
        property int filterBarSolidBackgroundColor_: 0

        function showBackstage() {
            backstage.active = true
        }

        MapExtTopBar {
            objectName: "mapExtTopBar"
            width: parent.width
            height: implicitHeight
            darkColorMode: !layout.topBarDarkUIStyle
            backgroundColor: layout.topBarSolidBackgroundColor_ === 1
                             ? (layout.topBarDarkUIStyle ? XATheme.colors.titleBarActive : XATheme.colors.paper)
                             : "transparent"
        }
        Loader {
            id: backstage
            anchors.fill: parent
            active: false
            source: "qrc:/QMLUI/Map/RibbonBackstage.qml"
            onLoaded: item.objectName = "mapExtRibbonBackstage"
        }
        Connections {
            target: backstage.item
            function onHideBackstage() { backstage.active = false }
        }
    }
}
)";

} // namespace

// The real top bar and backstage on a real screen over the kitchen project:
// the bar's look follows "topBarUIStyle", and real clicks reach the
// controllers.
class TopBarScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void looksFollowTheStyle_data();
    void looksFollowTheStyle();
    void titleClickAndBackstage();
    void backArrowReachesTheHistory();

private:
    QQuickItem *item(const char *objectName) const;
    bool clickItem(QQuickItem *target) const;

    // Kept for the whole class and declared first, so it is destroyed after the sync controller
    // that holds its connection.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    std::unique_ptr<XAPrivateCloudSyncController> m_cloud;
    // Created on m_mainWindow; usable from LOAD_SCENE until cleanup resets that object.
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_bar = nullptr;
};

void TopBarScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The title shown in the bar is read from this data, so the project name expected in
    // looksFollowTheStyle depends on what is filled in here.
    const QString problem = KitchenFixture::populate(m_database->db(), QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TopBarScreenTest::init()
{
    // Has to happen before the case body, because LOAD_SCENE writes the style into these settings.
    QSettings().clear();
}

void TopBarScreenTest::cleanup()
{
    // The view goes first, because it was given the engine and the sync controller as plain
    // pointers. The engine then takes the window and the bar with it, and only their pointers
    // remain to be cleared.
    m_mainWindow.reset();
    m_engine.reset();
    m_cloud.reset();
    m_window = nullptr;
    m_bar = nullptr;
    QSettings().clear();
}

QQuickItem *TopBarScreenTest::item(const char *objectName) const
{
    return kestrune::test::findItem(m_window->contentItem(), QLatin1String(objectName));
}

bool TopBarScreenTest::clickItem(QQuickItem *target) const
{
    // A name missing from the scene arrives here as null and gives false, so the QVERIFY around
    // the click reports it.
    if (!target || !target->isVisible())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return kestrune::test::clickWithPointer(m_window, centre.toPoint());
}

// Loads the host, sets up the view's scene on it and fills the bar with the
// kitchen project as the view build does.
#define LOAD_SCENE(style) \
    do { \
        QSettings().setValue(QStringLiteral("topBarUIStyle"), style); \
        kestrune::test::registerTheme(); \
        m_engine = std::make_unique<QQmlApplicationEngine>(); \
        kestrune::test::addImportPaths(*m_engine); \
        m_engine->loadData(kHostTopbarscreen); \
        QVERIFY(!m_engine->rootObjects().isEmpty()); \
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst()); \
        QVERIFY(m_window); \
        setQMLRootItem(m_window); \
        m_mainWindow = std::make_unique<QObject>(); \
        m_cloud = std::make_unique<XAPrivateCloudSyncController>(nullptr, m_database->db()); \
        m_view = new AIActionMapWidget(m_mainWindow.get()); \
        m_view->setPrivateCloudSyncController(m_cloud.get()); \
        m_view->startupFinised(); \
        m_view->initSceneView(m_engine.get(), m_window); \
        m_view->loadTopBarUIBackgroundStyle(); \
        m_view->loadTopBarUIStyle(); \
        m_bar = item("mapExtTopBar"); \
        QVERIFY(m_bar); \
        m_bar->setProperty("projectUID", KitchenFixture::kProject); \
        m_bar->setProperty("projectType", QStringLiteral("P")); \
        m_bar->setProperty("projectTitle", RecordQueries(m_database->db()).projectName(KitchenFixture::kProject)); \
        m_bar->setProperty("itemSortOrder", 5); \
        m_bar->setProperty("currentMapStyle", 2); \
        m_bar->setProperty("currentGroupingStyle", 0); \
        m_bar->setProperty("historyCount", 2); \
        QVERIFY(QTest::qWaitForWindowExposed(m_window)); \
    } while (false)

void TopBarScreenTest::looksFollowTheStyle_data()
{
    QTest::addColumn<int>("style");
    // Decides all three expectations of the case: the bar's ground, the title's ink and the view's
    // own topBarDarkUIStyle.
    QTest::addColumn<bool>("dark");

    QTest::newRow("4 light") << 4 << false;
    QTest::newRow("5 dark") << 5 << true;
}

void TopBarScreenTest::looksFollowTheStyle()
{
    QFETCH(int, style);
    QFETCH(bool, dark);
    // As LOAD_SCENE is a macro, its QVERIFYs return from the case itself: a scene that did not
    // load ends the case here instead of going on with null pointers.
    LOAD_SCENE(style);
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("topbar-style%1.png").arg(style));
    QVERIFY(!frame.isNull());
    QQuickItem *title = item("topBarTitle");
    QCOMPARE(title->property("text").toString(), QStringLiteral("Kitchen renovation"));
    // The text property can be right while nothing is drawn, so the loop asks the frame itself
    // about each label.
    for (const char *name : {"topBarTitle", "topBarViewFilterButtonLabel", "topBarViewStyleButtonLabel",
                             "topBarGroupStyleButtonLabel"}) {
        const QString problem = kestrune::test::shownProblem(m_window, frame, item(name));
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + problem));
    }
    // These texts follow from the numbers LOAD_SCENE gives the bar: itemSortOrder 5,
    // currentMapStyle 2 and currentGroupingStyle 0. Changing one there changes the text to expect
    // here.
    QCOMPARE(item("topBarViewFilterButtonLabel")->property("text").toString(), QStringLiteral("Manual"));
    QCOMPARE(item("topBarViewStyleButtonLabel")->property("text").toString(), QStringLiteral("List"));
    QCOMPARE(item("topBarGroupStyleButtonLabel")->property("text").toString(), QStringLiteral("Ungrouped"));

    // The bar's ground: a free spot right of the title.
    const qreal ratio = frame.devicePixelRatio();
    // Scene coordinates are scaled to the pixels of the frame: in a bar 1000 wide at the window's
    // corner the spot is (992, 8), and at a device pixel ratio of 2 it is pixel (1984, 16).
    const QPointF ground = m_bar->mapToScene(QPointF(m_bar->width() - 8, 8));
    const QColor background = frame.pixelColor((ground * ratio).toPoint());
    // The dark ground is 48 in each channel, the light one 255; the 6 below is the leeway for the
    // comparison.
    const QColor expectedGround = dark ? QColor(0x30, 0x30, 0x30) : QColor(Qt::white);
    QVERIFY2(kestrune::test::sameColor(background, expectedGround, 6), qPrintable(kestrune::test::colorText(background)));
    // The title's ink: the pixel farthest from the ground is black on the
    // light bar and white on the dark one.
    const QRectF titleRect = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    // A QRect made from two points includes the second one, hence the -1: a title from 10 to 110
    // at ratio 2 covers the columns 20 to 219, which are 200.
    const QRect pixels(QPoint(int(titleRect.left() * ratio), int(titleRect.top() * ratio)),
                       QPoint(int(titleRect.right() * ratio) - 1, int(titleRect.bottom() * ratio) - 1));
    // Starts at the end opposite to the expected ink. If the rectangle holds no pixel, 0 or 255
    // remains and the check below fails.
    int extreme = dark ? 0 : 255;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int grey = qGray(frame.pixel(x, y));
            // Only the extreme counts, because the smoothed edges of the letters have greys
            // between ink and ground.
            extreme = dark ? std::max(extreme, grey) : std::min(extreme, grey);
        }
    }
    // A title that was not drawn leaves just the ground, about 48 on the dark bar and 255 on the
    // light one, and both miss their limit.
    if (dark)
        QVERIFY2(extreme > 220, qPrintable(QString::number(extreme)));
    else
        QVERIFY2(extreme < 40, qPrintable(QString::number(extreme)));
    QCOMPARE(m_view->topBarDarkUIStyle(), dark);
}

void TopBarScreenTest::titleClickAndBackstage()
{
    LOAD_SCENE(4);
    QSignalSpy settings(m_bar, SIGNAL(projectSettingsClicked()));
    QVERIFY(clickItem(item("topBarTitleArea")));
    QTRY_COMPARE(settings.count(), 1);

    // Calls the host's function directly, which activates the loader. The object name is given
    // only once the backstage has loaded, so finding it by name means that it is there.
    QVERIFY(QMetaObject::invokeMethod(item("mapLayoutItem"), "showBackstage"));
    QTRY_VERIFY(item("mapExtRibbonBackstage"));
    QQuickItem *backstage = item("mapExtRibbonBackstage");
    // The click below aims at a position read at that moment, so the layout has to reach its wide
    // form first.
    QTRY_VERIFY(backstage->property("wideLayoutMode").toBool());
    QVERIFY(clickItem(item("backstageAboutEntry")));
    // Waited for before the frame is grabbed, which could otherwise still show the page before.
    QTRY_COMPARE(backstage->property("selectedButton").toInt(), 1);
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("backstage-about.png"));
    for (const char *name : {"infoAboutOption", "infoAboutProductName", "backstageAboutEntryLabel"}) {
        const QString problem = kestrune::test::shownProblem(m_window, frame, item(name));
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + problem));
    }
    QCOMPARE(item("infoAboutProductName")->property("text").toString(), m_view->getFullAppName());
    // The back entry closes the backstage again.
    QVERIFY(clickItem(item("backstageBackButton")));
    QTRY_VERIFY(!item("mapExtRibbonBackstage"));
}

void TopBarScreenTest::backArrowReachesTheHistory()
{
    LOAD_SCENE(4);
    // The slot is looked up by its signature at run time, so a view without it gives a skipped
    // case and no build error. The test needs m_view and therefore comes after LOAD_SCENE.
    if (m_view->metaObject()->indexOfMethod("goToPrevInHistory()") < 0)
        QSKIP("the task view's history slots are not built yet");
    // The spy listens to the view and not to the bar, so the count shows that the click went all
    // the way through.
    QSignalSpy history(m_view, &AIActionMapWidget::reloadPrevFromHistory);
    QVERIFY(clickItem(item("topBarBackButton")));
    QTRY_COMPARE(history.count(), 1);
}

KESTRUNE_TEST(TopBarScreenTest)
#include "topbarscreentest.moc"
