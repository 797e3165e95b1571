/*
 * Starts the real window controller on a small QML scene instead of the program's own window.
 * open() prepares the library, the preferences, two QML files in a temporary folder and the
 * controller; loadRoot() gives the controller an engine and loads the root; waitForFinalize() runs
 * the event loop until start-up is over. Inside the scene, loadMapExtContainer() makes a loader
 * fetch the container asynchronously, and the loaded container leads to finalizeStartup() on the
 * controller. The root notes such calls with their times, and the accessors at the end read that
 * log back. The steps depend on each other and have to run in this order, which start() does.
 */
#include "mainwindowharness.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "support/screen/qmlscene.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QFile>
#include <QQmlContext>
#include <QTest>

namespace {

// The names with two leading underscores are context properties that loadRoot() sets before
// loading. applicationHandler begins as 0 and has to be replaced by the controller before the
// container is loaded, because onLoaded calls finalizeStartup() on it. "Container.qml" is resolved
// relative to this text's own file, so both are written into one folder. note() appends to calls
// and times together, which keeps their indexes in step.
const char kRoot[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: root
    property var applicationHandler: 0
    property var calls: []
    property var times: []
    property double started: Date.now()
    function note(name) {
        var list = calls; list.push(name); calls = list
        var when = times; when.push(Date.now() - started); times = when
    }
    function loadMapExtContainer() {
        note("loadMapExtContainer")
        loader.source = "Container.qml"
    }
    function loadCommentInspector() {
        note("loadCommentInspector")
        commentLoader.active = true
    }
    function unloadCommentInspector() {
        note("unloadCommentInspector")
        commentLoader.active = false
    }
    // The template picker as the real window loads it; the harness has none.
    function loadTemplatePicker() {}
    objectName: "mainWindow"
    x: __x; y: __y; width: __width; height: __height
    visible: __showOnStartup
    onVisibleChanged: if (visible) note("visible")
    // As the program's window: closing it starts the shutdown.
    onClosing: if (typeof QtHandler !== "undefined" && QtHandler) QtHandler.closingWindow()
    Loader {
        id: commentLoader
        objectName: "applicationCommentInspector_"
        active: false
        source: "qrc:/QMLUI/AICommentInspector.qml"
    }
    Loader {
        id: loader
        objectName: "applicationWindowLoader_"
        asynchronous: true
        visible: false
        onLoaded: {
            root.note("finalizeStartup")
            root.applicationHandler.finalizeStartup()
        }
    }
}
)";

// The preload functions write into the root's log through mainRoot, the window the container sits
// in. The other functions change plain properties or do nothing. changeTabBarSelection() turns
// "FOCUS", "PROJECT" and "CONTEXT" into 0, 1 and 2 and takes any other value as the tab itself;
// selectLibraryEntry() finds the same item by its objectName.
const char kContainer[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12

Item {
    objectName: "mapLayoutItem"
    property bool topBarExtendsWindowTitle: true
    function preloadInspector() { mainRoot.note("preloadInspector") }
    function preloadProjectInspector() { mainRoot.note("preloadProjectInspector") }
    function preloadContextInspector() { mainRoot.note("preloadContextInspector") }
    function preloadDashboardInspector() { mainRoot.note("preloadDashboardInspector") }
    property var mainRoot: Window.window
    property int helpOverlayLoads: 0
    function loadHelpOverlay() { helpOverlayLoads += 1 }
    // The functions the task view calls on the real container, as plain
    // state: the scene builds with every call finding its function.
    property bool sideBarRightVisible: false
    function initSideBarRight(visible) { sideBarRightVisible = visible === true }
    function showSideBarRight() { sideBarRightVisible = true }
    function hideSideBarRight() { sideBarRightVisible = false }
    function toggleSideBarRight() { sideBarRightVisible = !sideBarRightVisible }
    function isSideBarRightVisible() { return sideBarRightVisible }
    property var overlayEnabled: ({})
    property string settingsOverlay: ""
    function setTitleOptionsMenuEnabled(enabled) { overlayEnabled["title"] = enabled }
    function setProjectSettingsOverlayEnabled(enabled) { overlayEnabled["project"] = enabled }
    function setContextSettingsOverlayEnabled(enabled) { overlayEnabled["context"] = enabled }
    function setDashboardSettingsOverlayEnabled(enabled) { overlayEnabled["dashboard"] = enabled }
    function showProjectSettingsOverlay() { settingsOverlay = "project" }
    function showContextSettingsOverlay() { settingsOverlay = "context" }
    function showDashboardSettingsOverlay() { settingsOverlay = "dashboard" }
    function hideSettingsOverlays() { settingsOverlay = "" }
    function currentSettingsOverlay() { return settingsOverlay }
    function isSettingsOverlayVisible() { return settingsOverlay !== "" }
    property bool ribbonBackstageVisible: false
    function showRibbonBackstage() { ribbonBackstageVisible = true }
    function hideRibbonBackstage() { ribbonBackstageVisible = false }
    function endMenuGridEdit(success) {}
    function endEditMode() {}
    function hideAllPicker() {}
    function showCloudLoginPicker() {}
    function showAttachmentPreviewBase64Image(image) {}
    // The filter bar as the task view sets and reads it.
    Item {
        objectName: "mapFilterBar"
        property int selection: -1
        property bool expandable: false
        property bool expanded: false
        function setFilterBarPickerSelection(value) { selection = value }
        function filterBarPickerSelection() { return selection }
        function showFilterBar(preselection, canExpand) {
            selection = preselection
            expandable = canExpand
            visible = true
        }
        function hideFilterBar() { visible = false }
        function expandFilterBar(animate, dts) { expanded = true }
        function collapseFilterBar(animate, dts) { expanded = false }
    }
    // The library sidebar as the task view reads it: the selected entry and tab.
    Item {
        objectName: "menu_content_"
        property string selectedUID: ""
        property int currentTab: 0
        readonly property int selectedTab: currentTab
        function changeTabBarSelection(tab) {
            currentTab = tab === "CONTEXT" ? 2 : tab === "PROJECT" ? 1 : tab === "FOCUS" ? 0 : tab
        }
    }
}
)";

// The text is written up to its terminating zero. A write of no bytes counts as a failure, so an
// empty text returns false.
bool writeFile(const QString &path, const char *text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) > 0;
}

} // namespace

// Defined here and not in the header, where the controller is only a declared name: unique_ptr
// needs the complete type to destroy it.
MainWindowHarness::MainWindowHarness() = default;

MainWindowHarness::~MainWindowHarness()
{
    // The engine goes first, since its QML objects call into the controller, and the library last,
    // after the controller that works on it. Left to themselves the members would be destroyed in
    // reverse order of declaration, the controller before the engine.
    m_engine.reset();
    m_controller.reset();
    setQMLRootItem(nullptr);
    m_library.close();
}

QString MainWindowHarness::openLibrary()
{
    // Lets a test open the library itself and still call open() or start() later. After a failed
    // attempt the flag stays false, so another call tries again.
    if (m_libraryOpen)
        return {};
    const QString problem = m_library.open();
    if (!problem.isEmpty())
        return problem;
    m_libraryOpen = true;
    // The process-wide preferences, as start-up makes them.
    if (!AppContext::instance().preferencesHandler())
        AppContext::instance().setPreferencesHandler(new PreferencesHandler());
    return {};
}

void MainWindowHarness::useOpenDatabase()
{
    // Setting the flag makes a later open() skip the library, so this has to be called before
    // open() or start().
    m_libraryOpen = true;
    if (!AppContext::instance().preferencesHandler())
        AppContext::instance().setPreferencesHandler(new PreferencesHandler());
}

QString MainWindowHarness::open()
{
    const QString problem = openLibrary();
    if (!problem.isEmpty())
        return problem;
    if (!writeFile(m_qmlDir.filePath(QStringLiteral("main.qml")), kRoot)
        || !writeFile(m_qmlDir.filePath(QStringLiteral("Container.qml")), kContainer))
        return QStringLiteral("cannot write the test scene");
    // The controller is built last, when the database and the preferences it may ask for are in
    // place.
    m_controller = std::make_unique<MainWindowQMLIntegrated>();
    return {};
}

bool MainWindowHarness::loadRoot()
{
    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The program's module folders, as start-up adds them.
    kestrune::test::addImportPaths(*m_engine);
    // Engine and signal are connected before load(), because the root object is created during
    // that call and a later connection would miss objectCreated.
    m_controller->setEngine(m_engine.get());
    QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_controller.get(),
                     &MainWindowQMLIntegrated::mainQMLObjectCreated);
    const QRect rect = MainWindowQMLIntegrated::getWindowRectFromSettings();
    // The root's bindings read these names while it is being created, so they must exist before
    // load().
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("__showOnStartup"), m_controller->windowShowFrameOnStartup());
    context->setContextProperty(QStringLiteral("__x"), rect.x());
    context->setContextProperty(QStringLiteral("__y"), rect.y());
    context->setContextProperty(QStringLiteral("__width"), rect.width());
    context->setContextProperty(QStringLiteral("__height"), rect.height());
    m_engine->load(QUrl::fromLocalFile(m_qmlDir.filePath(QStringLiteral("main.qml"))));
    // A scene that fails to load leaves the engine without root objects, and root() is then null.
    return root() != nullptr;
}

bool MainWindowHarness::waitForFinalize()
{
    // Waiting this way keeps events running, which the asynchronous loader needs. Both conditions
    // count: a visible window alone may still have its start-up preparation running. After 20
    // seconds the result is false.
    return QTest::qWaitFor([this] { return root() && root()->property("visible").toBool()
                                           && !m_controller->startupPrepIsRunning(); },
                           20000);
}

QString MainWindowHarness::start()
{
    const QString problem = open();
    if (!problem.isEmpty())
        return problem;
    if (!loadRoot())
        return QStringLiteral("the root did not load");
    if (!waitForFinalize())
        return QStringLiteral("start-up did not finish");
    return {};
}

QObject *MainWindowHarness::root() const
{
    // Null before loadRoot(), after a failed load and once the engine is gone; the accessors below
    // rely on that.
    return m_engine && !m_engine->rootObjects().isEmpty() ? m_engine->rootObjects().constFirst() : nullptr;
}

QStringList MainWindowHarness::calls() const
{
    return root() ? root()->property("calls").toStringList() : QStringList();
}

QList<double> MainWindowHarness::callTimes() const
{
    // Entry i belongs to entry i of calls(). The clock starts when the root object is created.
    QList<double> times;
    if (root()) {
        for (const QVariant &value : root()->property("times").toList())
            times.append(value.toDouble());
    }
    return times;
}

bool MainWindowHarness::selectLibraryEntry(const QString &uid, int tab)
{
    QObject *sidebar = root() ? root()->findChild<QObject *>(QStringLiteral("menu_content_")) : nullptr;
    if (!sidebar)
        return false;
    // The tab is set before the uid, so whatever reacts to the new uid already finds the matching
    // tab. With the default tab 1 the uid is looked at as a project.
    sidebar->setProperty("currentTab", tab);
    return sidebar->setProperty("selectedUID", uid);
}
