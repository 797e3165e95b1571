/*
 * Follows the program's start from constructing the controller, through loading the root scene, to
 * the end of the delayed preloads. Each case builds its own harness and takes it only as far as it
 * needs: openLibrary() to store settings first, open() for the controller, loadRoot() for the
 * scene and waitForFinalize() for the rest. Settings that steer the start have to be stored before
 * the step that reads them, so the cases write them between openLibrary() and the next step. The
 * results are read from the settings, the scene's recorded calls, the QML context and the root
 * object's properties.
 */
#include "mainwindowharness.h"

#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "platform/xaosxsupport.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aicommentinspectorhandler.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include "app/preferenceshandler.h"
#include "app/xaglobalshandler.h"
#include "model/library/projectlistmodel.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QSettings>
#include <QTest>

// The three start-up phases: what construction writes, the order of the
// calls between the controller and the main scene, and what the scene's
// context holds afterwards.
class StartupPhasesTest : public QObject
{
    Q_OBJECT
private slots:
    void constructionWritesDefaults_data();
    void constructionWritesDefaults();
    void phasesRunInOrder();
    void contextHoldsEveryName();
    void librarySidebarAtStart_data();
    void librarySidebarAtStart();
    void firstRunPlacesWindow_data();
    void firstRunPlacesWindow();
};

// An invalid QVariant means that the setting is left unwritten. A style of -1 counts as not set
// and is replaced by 1, whereas 0 and 2 are real choices and stay. The paused setting is filled in
// only when absent, so even 5 is kept.
void StartupPhasesTest::constructionWritesDefaults_data()
{
    QTest::addColumn<QVariant>("styleSet");
    QTest::addColumn<QVariant>("paused");
    QTest::addColumn<int>("expectedStyleSet");
    QTest::addColumn<int>("expectedPaused");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 1 << 1;
    QTest::newRow("style 0 stays") << QVariant(0) << QVariant() << 0 << 1;
    QTest::newRow("style 2 stays") << QVariant(2) << QVariant(0) << 2 << 0;
    QTest::newRow("stored -1 is written") << QVariant(-1) << QVariant(5) << 1 << 5;
}

void StartupPhasesTest::constructionWritesDefaults()
{
    QFETCH(QVariant, styleSet);
    QFETCH(QVariant, paused);
    QFETCH(int, expectedStyleSet);
    QFETCH(int, expectedPaused);
    MainWindowHarness harness;
    QVERIFY(harness.openLibrary().isEmpty());
    QSettings settings;
    if (styleSet.isValid())
        settings.setValue(QStringLiteral("displayTaskStyleSet"), styleSet);
    if (paused.isValid())
        settings.setValue(QStringLiteral("libraryShowPausedProjects"), paused);
    // Marks the first run as done before the controller is built, because the constructor decides
    // on firstRunActive().
    settings.setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    // Built directly and without a scene, so what is checked comes from the constructor alone.
    // QSettings objects in one process share their values, so the existing settings object sees
    // what the constructor wrote.
    MainWindowQMLIntegrated controller;
    QCOMPARE(settings.value(QStringLiteral("displayTaskStyleSet")).toInt(), expectedStyleSet);
    QCOMPARE(settings.value(QStringLiteral("libraryShowPausedProjects")).toInt(), expectedPaused);
    QCOMPARE(settings.value(QStringLiteral("libraryShowCanceledProjects")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("libraryShowCompletedProjects")).toInt(), 1);
    QVERIFY(!controller.firstRunActive());
    QVERIFY(!controller.startupPrepIsRunning());
    // With the mark gone, a second controller must take this for a first run. The first controller
    // made its decision earlier and is not asked again.
    settings.remove(QStringLiteral("firstRunDialog5Disabled"));
    MainWindowQMLIntegrated firstRun;
    QVERIFY(firstRun.firstRunActive());
}

// Checks the state at three points: before the scene loads, just after the root object arrives,
// and after the last preload. startupPrepIsRunning() is true only at the middle one of these.
void StartupPhasesTest::phasesRunInOrder()
{
    MainWindowHarness harness;
    QVERIFY(harness.open().isEmpty());
    MainWindowQMLIntegrated *controller = harness.controller();
    // Set before the scene loads, so that the preloads are scheduled with these delays. They lie
    // far enough apart for the two time checks below to tell them apart.
    controller->setPreloadDelays(60, 180);
    QVERIFY(!controller->startupPrepIsRunning());
    QVERIFY(harness.loadRoot());
    // The root object has arrived; the container loads in the background.
    QVERIFY(controller->startupPrepIsRunning());
    QCOMPARE(harness.root()->property("visible").toBool(), false);
    // Only the first call may have been made yet. The window stays hidden until finalizeStartup
    // has run, so the user does not see a half-built scene.
    QCOMPARE(harness.calls(), QStringList{QStringLiteral("loadMapExtContainer")});
    QCOMPARE(harness.root()->property("applicationHandler").value<QObject *>(), controller);

    QVERIFY(harness.waitForFinalize());
    QTRY_COMPARE_WITH_TIMEOUT(harness.calls().size(), 7, 10000);
    const QStringList expected{QStringLiteral("loadMapExtContainer"), QStringLiteral("finalizeStartup"),
                               QStringLiteral("visible"), QStringLiteral("preloadInspector"),
                               QStringLiteral("preloadProjectInspector"), QStringLiteral("preloadContextInspector"),
                               QStringLiteral("preloadDashboardInspector")};
    QCOMPARE(harness.calls(), expected);
    const QList<double> times = harness.callTimes();
    // The preloads wait for their delays, counted from the end of finalize.
    QVERIFY2(times.at(3) - times.at(2) >= 50, qPrintable(QString::number(times.at(3) - times.at(2))));
    QVERIFY2(times.at(4) - times.at(2) >= 170, qPrintable(QString::number(times.at(4) - times.at(2))));
    QVERIFY(!controller->startupPrepIsRunning());

    // The window manager draws the title bar: the top bar stays below it.
    QObject *layout = harness.root()->findChild<QObject *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(layout);
    QCOMPARE(layout->property("topBarExtendsWindowTitle").toBool(), false);
    QCOMPARE(harness.root()->findChild<QObject *>(QStringLiteral("applicationWindowLoader_"))->property("visible").toBool(),
             true);
    // The inbox is shown and published.
    QCOMPARE(controller->taskView()->currentProjectUID(), QStringLiteral("GLOBAL INBOX"));
    QCOMPARE(controller->osxSupport()->activityUID(), QStringLiteral("GLOBAL INBOX"));
    QCOMPARE(controller->taskView()->libraryTab(), 0);
    // The support object is a child of the root object, so it is deleted along with the scene.
    QCOMPARE(controller->osxSupport()->parent(), harness.root());
    QCOMPARE(controller->quickAddWindow()->objectName(), QStringLiteral("dialogQuickAddInspector"));
    QCOMPARE(controller->quickAddPopover()->objectName(), QStringLiteral("quickAddPopover"));
    QCOMPARE(controller->quickAddWindow()->targetProjectUID(), QStringLiteral("GLOBAL INBOX"));
    QCOMPARE(controller->windowTitle(), QStringLiteral("Kestrune:Me 4"));
}

// QML looks these names up as strings, so a renamed or forgotten one would show only when a scene
// uses it. Pointers are compared, not just checked for null, to make sure that each name leads to
// the right object.
void StartupPhasesTest::contextHoldsEveryName()
{
    MainWindowHarness harness;
    QVERIFY(harness.start().isEmpty());
    MainWindowQMLIntegrated *controller = harness.controller();
    AIActionMapWidget *view = controller->taskView();
    QQmlContext *context = harness.engine()->rootContext();
    // Gives null for a name that is not set as well as for one that holds something other than an
    // object.
    const auto object = [context](const char *name) {
        return context->contextProperty(QString::fromLatin1(name)).value<QObject *>();
    };
    QCOMPARE(object("QtHandler"), view);
    for (const char *name : {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
        QVERIFY2(object(name) != nullptr, name);
    QCOMPARE(object("projectSelectionModel"), static_cast<QObject *>(view->projectModel()));
    // The application-wide handler is preferred if there is one; otherwise the view's own must be
    // published under the same name.
    QObject *globals = xaGlobalsHandler() ? static_cast<QObject *>(xaGlobalsHandler())
                                          : static_cast<QObject *>(view->globalsHandler());
    QVERIFY(globals);
    QCOMPARE(object("xaGlobalsHandler"), globals);
    QCOMPARE(object("QtMainWindowHandler"), controller);
    QCOMPARE(object("QtWindowHandler"), controller);
    QCOMPARE(object("QtApplicationHandler"), controller);
    QCOMPARE(object("QtPreferencesHandler"), static_cast<QObject *>(preferencesHandler()));
    QCOMPARE(object("QtCommentHandler"), static_cast<QObject *>(controller->commentHandler()));
    QCOMPARE(context->contextProperty(QStringLiteral("qtPixelScaleFactor")).toDouble(), 1.0);
    QCOMPARE(context->contextProperty(QStringLiteral("qtEnableInlineSidebars")).toBool(), true);
    QCOMPARE(context->contextProperty(QStringLiteral("qtProjectDockVisible")).toBool(), true);
    QCOMPARE(object("sideBarFilterCalendarButtonModel"), static_cast<QObject *>(view->calendarBarList()));
    QCOMPARE(object("sideBarFilterDurationButtonModel"), static_cast<QObject *>(view->durationBarList()));
    // Unlike the other selection models above, this name holds a number and not an object.
    QCOMPARE(context->contextProperty(QStringLiteral("calendarSelectionModel")).toInt(), 0);
    QCOMPARE(harness.root()->property("pixelScaleFactor").toDouble(), 1.0);
}

// 0 always hides the sidebar and 1 always shows it, whatever its last state. With 2, or with no
// choice stored, the last state decides, and if that is missing too the sidebar is shown.
void StartupPhasesTest::librarySidebarAtStart_data()
{
    QTest::addColumn<QVariant>("showOnStartup");
    QTest::addColumn<QVariant>("lastState");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 hides a shown sidebar") << QVariant(0) << QVariant(true) << false;
    QTest::newRow("1 shows a hidden sidebar") << QVariant(1) << QVariant(false) << true;
    QTest::newRow("2 keeps it hidden") << QVariant(2) << QVariant(false) << false;
    QTest::newRow("2 keeps it shown") << QVariant(2) << QVariant(true) << true;
    QTest::newRow("absent keeps it hidden") << QVariant() << QVariant(false) << false;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << true;
}

void StartupPhasesTest::librarySidebarAtStart()
{
    QFETCH(QVariant, showOnStartup);
    QFETCH(QVariant, lastState);
    QFETCH(bool, shown);
    MainWindowHarness harness;
    QVERIFY(harness.openLibrary().isEmpty());
    QSettings settings;
    if (showOnStartup.isValid())
        settings.setValue(QStringLiteral("displayLibraryUIShowOnStartup"), showOnStartup);
    if (lastState.isValid())
        settings.setValue(QStringLiteral("MainWindow/projectDock"), lastState);
    QVERIFY(harness.open().isEmpty());
    QVERIFY(harness.loadRoot());
    // Already correct once the root object is loaded, so the scene can use the value from its
    // first layout on.
    QCOMPARE(harness.engine()->rootContext()->contextProperty(QStringLiteral("qtProjectDockVisible")).toBool(), shown);
    // Lets the start-up finish before the harness is destroyed, so it is not torn down while the
    // container still loads in the background.
    QVERIFY(harness.waitForFinalize());
}

// The rectangles apply to a 1920x1080 screen. On a later run the window is centred across: 410 on
// either side of 1100 makes 1920.
void StartupPhasesTest::firstRunPlacesWindow_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("first run") << true << QRect(120, 100, 1480, 880);
    QTest::newRow("later run without a saved size") << false << QRect(410, 155, 1100, 650);
}

// The root window's geometry is checked against the controller's own functions on any screen size,
// and those functions against fixed numbers only where the screen matches.
void StartupPhasesTest::firstRunPlacesWindow()
{
    QFETCH(bool, firstRun);
    QFETCH(QRect, expected);
    MainWindowHarness harness;
    QVERIFY(harness.openLibrary().isEmpty());
    if (!firstRun)
        QSettings().setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    QVERIFY(harness.open().isEmpty());
    QVERIFY(harness.loadRoot());
    QObject *root = harness.root();
    // The offscreen screen is 800x600; the geometry follows from it.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect want = firstRun ? MainWindowQMLIntegrated::firstRunRectFor(QRect(QPoint(0, 0), screen), 1.0)
                                : MainWindowQMLIntegrated::getWindowRectFromSettings();
    if (screen == QSize(1920, 1080))
        QCOMPARE(want, expected);
    QCOMPARE(QRect(root->property("x").toInt(), root->property("y").toInt(), root->property("width").toInt(),
                   root->property("height").toInt()),
             want);
    QVERIFY(harness.waitForFinalize());
}

KESTRUNE_TEST(StartupPhasesTest)
#include "startupphasestest.moc"
