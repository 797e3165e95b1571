// Start-up in three phases: the splash screen, the main QML window with the
// context properties it reads, and the deferred options; the window geometry
// from the settings or a first run; and the objects start-up creates.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "core/reserveduids.h"
#include "core/uiscale.h"
#include "io/xaimportmanager.h"
#include "io/xaprintmanager.h"
#include "io/xaupdatemanager.h"
#include "platform/xaappbadge.h"
#include "platform/xaloadremindersfromdatabase.h"
#include "platform/xaosxsupport.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "sync/lan/syncserver.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/aicommentinspectorhandler.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/panels/xatutorialmanager.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The latest moment for what waits for the first frame, for a window that
// is not drawn (hidden or minimised).
constexpr int kAfterFirstFrameLatestMs = 300;

} // namespace

void MainWindowQMLIntegrated::markStartupPhase(const char *phase)
{
    // Asked for by the start-up benchmark: when each phase was reached, in
    // milliseconds of the wall clock, on the terminal.
    static const bool wanted = qEnvironmentVariableIsSet("KESTRUNE_STARTUP_TIMES");
    if (wanted)
        std::fprintf(stderr, "STARTUP %s %lld\n", phase, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
{
    m_startupPrepIsRunning = false;
    m_commentHandler = new AICommentInspectorHandler(nullptr);
    connectPreferencesHandler();
    connectPreferencesRequests();

    m_cloudSyncController = new XAPrivateCloudSyncController(this);
    m_cloudSyncController->setDatabase(AppContext::instance().database());
    connectCloudSyncController();

    QSettings settings;
    m_firstRunActive = !settings.contains(QStringLiteral("firstRunDialog5Disabled"));
    if (settings.value(QStringLiteral("displayTaskStyleSet"), -1).toInt() == -1)
        settings.setValue(QStringLiteral("displayTaskStyleSet"), 1);
    for (const QString &key : {QStringLiteral("libraryShowPausedProjects"), QStringLiteral("libraryShowCanceledProjects"),
                               QStringLiteral("libraryShowCompletedProjects")}) {
        if (!settings.contains(key))
            settings.setValue(key, 1);
    }

    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(10);
    connect(&m_reloadTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
    // The undo history and the selection tell the Edit menu by this signal,
    // so that neither needs to know the menus.
    connect(this, &MainWindowQMLIntegrated::editStateChanged, this, &MainWindowQMLIntegrated::updateMenuEdit);
}

void MainWindowQMLIntegrated::initMyDayViewController(XAMyDayHandler *handler)
{
    if (!handler)
        return;
    handler->setPrivateCloudSyncController(m_cloudSyncController);
}

void MainWindowQMLIntegrated::setEngine(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (!m_engine)
        return;
    // Bindings on these resolve to null until the real objects exist.
    QQmlContext *context = m_engine->rootContext();
    for (const char *name : {"QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
        context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
}

void MainWindowQMLIntegrated::setSplashView(QQuickView *view)
{
    m_splashView = view;
}

void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)
{
    qCDebug(lcUiMainwindow) << "splash status" << int(status);
}

void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *qmlObject, const QUrl &qmlUrl)
{
    Q_UNUSED(qmlUrl)
    if (!qmlObject || !m_engine)
        return;

    markStartupPhase("root-object");
    m_startupPrepIsRunning = true;
    m_rootObject = qmlObject;
    setQMLRootItem(qmlObject);

    const double scale = uiScaleFactor();
    qmlObject->setProperty("pixelScaleFactor", scale);

    auto *window = qobject_cast<QQuickWindow *>(qmlObject);
    if (window)
        wire(QStringLiteral("QML root window"), window, SIGNAL(windowStateChanged(Qt::WindowState)),
             QStringLiteral("this controller"), this, SLOT(windowStateChanged(Qt::WindowState)));

    QQmlContext *context = m_engine->rootContext();
    if (!context)
        return;

    publish("xaGlobalsHandler", QVariant::fromValue<QObject *>(xaGlobalsHandler()));
    publish("QtMainWindowHandler", QVariant::fromValue<QObject *>(this));
    publish("qtPixelScaleFactor", scale);
    publish("QtPreferencesHandler", QVariant::fromValue<QObject *>(preferencesHandler()));
    publish("QtCommentHandler", QVariant::fromValue<QObject *>(m_commentHandler));
    publish("QtWindowHandler", QVariant::fromValue<QObject *>(this));

    globalStartLoadAnimation();
    QCoreApplication::processEvents();
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);

    // The menu layer's menus hang in this bar; a parentless bar shows
    // nothing on this desktop, the window shows the menus itself.
    m_menuBar = new QMenuBar(nullptr);

    // The drop and paste handlers decode the pasteboard formats themselves:
    // nothing to register with the desktop.

    m_taskList = new AIActionDockWidget(AppContext::instance().database(), this);
    m_taskList->setPrivateCloudSyncController(m_cloudSyncController);
    m_taskList->actionMapWidget()->setPrivateCloudSyncController(m_cloudSyncController);
    wire(QStringLiteral("task list controller"), m_taskList, SIGNAL(actionModelChanged(ActionModel *)),
         QStringLiteral("this controller"), this, SLOT(changeModel(ActionModel *)));

    m_quickAddWindow = new AIQuickAddInspector(0, nullptr);
    m_quickAddWindow->setObjectName(QStringLiteral("dialogQuickAddInspector"));
    m_quickAddPopover = new AIQuickAddInspector(1, nullptr);
    m_quickAddPopover->setObjectName(QStringLiteral("quickAddPopover"));
    wire(QStringLiteral("quick-add popover"), m_quickAddPopover,
         SIGNAL(quickAddTask(QString, QString, QString, QString, QString, QString)),
         QStringLiteral("task list controller"), m_taskList,
         SLOT(addNewQuickTask(QString, QString, QString, QString, QString, QString)));
    // List input typed into the popover reaches the list as the window's does.
    wire(QStringLiteral("quick-add popover"), m_quickAddPopover, SIGNAL(quickAddList(QString, QString)),
         QStringLiteral("task list controller"), m_taskList, SLOT(addNewQuickList(QString, QString)));
    wire(QStringLiteral("task view"), taskView(), SIGNAL(requestShowCalendarPreferences()),
         QStringLiteral("this controller"), this, SLOT(showCalendarPreferences()));
    m_quickAddWindow->setModel(m_taskList->model());

    createMenuActions();
    createUIConnections();
    reloadNetworkSettings();

    m_reminders = new XALoadRemindersFromDatabase(nullptr);
    wire(QStringLiteral("reminder scheduler"), m_reminders, SIGNAL(reminderPopupActivated(QString)),
         QStringLiteral("this controller"), this, SLOT(goToReviewForTask(QString)));

    m_osxSupport = new XAOSXSupport(window, 0, false);
    m_osxSupport->setValidationObject(this);
    m_osxSupport->registerAppDelegates();
    m_osxSupport->enableFullScreenSupport(window);
    m_osxSupport->enableVisibleOnAllSpacesSupport(m_quickAddWindow);
    wire(QStringLiteral("macOS support object"), m_osxSupport, SIGNAL(goToProjectRequested(QString)),
         QStringLiteral("this controller"), this, SLOT(goToProject(QString)));
    wire(QStringLiteral("macOS support object"), m_osxSupport, SIGNAL(goToContextRequested(QString)),
         QStringLiteral("this controller"), this, SLOT(goToContext(QString)));
    wire(QStringLiteral("macOS support object"), m_osxSupport, SIGNAL(spaceDidChange()),
         QStringLiteral("this controller"), this, SLOT(spaceDidChangeInfo()));

    m_osxSupport->registerURLHandler(XAOSXSupport::getFirstURLSchemeFromMainBundle());
    wire(QStringLiteral("macOS support object"), m_osxSupport, SIGNAL(customURLSchemeTriggered(QUrl)),
         QStringLiteral("this controller"), this, SLOT(urlHandlerForCustomScheme(QUrl)));

    m_osxSupport->initStatusBarItemPopover();
    wire(QStringLiteral("macOS support object"), m_osxSupport, SIGNAL(menuActionTogglePanel(int, int)),
         QStringLiteral("this controller"), this, SLOT(toggleQuickAddPopover(int, int)));

    m_osxSupport->startActivityWithUID(ReservedUids::kInbox, QStringLiteral("P"));

    wire(QStringLiteral("task view"), taskView(), SIGNAL(escapePressed()), QStringLiteral("macOS support object"),
         m_osxSupport, SLOT(escapeFullScreenMode()));

    createMenus();
    createMenuConnections();

    // The update, import, tutorial and print managers are made on first
    // use (their accessors); the release check follows the first frame.

    m_syncServer = new SyncServer(nullptr);
    wire(QStringLiteral("local sync server"), m_syncServer, SIGNAL(newConnection()), QStringLiteral("this controller"),
         this, SLOT(newSyncConnection()));
    wire(QStringLiteral("local sync server"), m_syncServer, SIGNAL(closeConnection()), QStringLiteral("this controller"),
         this, SLOT(closeSyncConnection()));
    m_bonjourRegistrar = nullptr;
    m_bonjourBrowser = nullptr;
    reloadWiFiSettings();

    m_cloudSyncController->enableAutoUpdate(10000);

    if (m_firstRunActive)
        applyFirstRunGeometry();
    else
        readWindowSettings();

    publish("QtHandler", QVariant::fromValue<QObject *>(taskView()));
    publish("qtEnableInlineSidebars", true);

    QSettings settings;
    const int libraryStyle = onStartupShowLibraryStyle();
    if (libraryStyle == 0)
        settings.setValue(QStringLiteral("MainWindow/projectDock"), 0);
    else if (libraryStyle == 1)
        settings.setValue(QStringLiteral("MainWindow/projectDock"), 1);
    publish("qtProjectDockVisible", settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool());

    publish("sideBarFilterCalendarButtonModel", 0);
    publish("sideBarFilterDurationButtonModel", 0);
    publish("calendarSelectionModel", 0);

    qmlObject->setProperty("applicationHandler", QVariant::fromValue<QObject *>(this));
    loadAppFrontend();
    markStartupPhase("root-object-done");
}

void MainWindowQMLIntegrated::finalizeStartup()
{
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_finalizeStartup);
}

void MainWindowQMLIntegrated::_finalizeStartup()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_rootObject)
        return;
    markStartupPhase("finalize");
    view->startupFinised();
    // The scene set-up builds the three library models: it takes the stored
    // sort orders and project filters first, so the sidebar shows them from
    // its first build and need not be built a second time.
    applyLibrarySettings(false);
    view->initSceneView(m_engine, m_rootObject);
    view->initInspector();

    readSidebarSettings();
    displaySettingsChanged();
    inspectorSettingsChanged();
    setItemSorting(-1);
    loadTaskListSettings();
    goToInbox();
    markStartupPhase("inbox-loaded");

    {
        // The inbox's rows make their parts as the window shows, with the
        // values of all of them read at once.
        const AIActionMapWidget::NodeLookupScope rowValues = view->valuesOfNodesToShow();
        if (auto *loader = m_rootObject->findChild<QQuickItem *>(QStringLiteral("applicationWindowLoader_")))
            loader->setProperty("visible", true);
        m_rootObject->setProperty("visible", true);
    }
    // A new start answers the keys at once: Down selects the inbox's first
    // task, Return edits it, as after a click into the list.
    view->setFocus(Qt::OtherFocusReason);

    m_osxSupport->setMainWindowFullSizeStyle();

    // The window manager draws the title bar: the top bar stays below it.
    if (QObject *layout = findMapLayoutItem())
        layout->setProperty("topBarExtendsWindowTitle", false);

    wire(QStringLiteral("task view"), view, SIGNAL(projectDockResized()), QStringLiteral("this controller"), this,
         SLOT(projectDockResized()));

    setNextDaybreakTimer();

    m_appBadge = new XAAppBadge(nullptr);
    wire(QStringLiteral("Dock badge and hot key"), m_appBadge, SIGNAL(activated()), QStringLiteral("this controller"),
         this, SLOT(showQuickAddWindow()));
    setGlobalHotkey();

    // The preloads make panels the inbox does not show: they wait for its
    // first frame, which would otherwise wait for them on a slow screen.
    runAfterFirstFrame([this] {
        QTimer::singleShot(m_firstPreloadDelay, this, &MainWindowQMLIntegrated::delayedStartupOptions);
        QTimer::singleShot(m_secondPreloadDelay, this, &MainWindowQMLIntegrated::delayedStartupOptionsPhase2);
    });

    globalEndLoadAnimation();
    m_startupPrepIsRunning = false;
    markStartupPhase("finalize-done");
    emit startupFinished();
}

void MainWindowQMLIntegrated::delayedStartupOptions()
{
    if (QObject *layout = findMapLayoutItem())
        QMetaObject::invokeMethod(layout, "preloadInspector");
    updateAppBadge();
    updateManager()->autocheckForUpdates();
}

void MainWindowQMLIntegrated::delayedStartupOptionsPhase2()
{
    QObject *layout = findMapLayoutItem();
    if (!layout)
        return;
    for (const char *function : {"preloadProjectInspector", "preloadContextInspector", "preloadDashboardInspector"})
        QMetaObject::invokeMethod(layout, function);
}

void MainWindowQMLIntegrated::loadAppFrontend()
{
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "loadMapExtContainer");
}

void MainWindowQMLIntegrated::readWindowSettings()
{
    if (!m_rootObject)
        return;
    const QRect rect = getWindowRectFromSettings();
    m_rootObject->setProperty("x", rect.x());
    m_rootObject->setProperty("y", rect.y());
    m_rootObject->setProperty("width", rect.width());
    m_rootObject->setProperty("height", rect.height());
}

void MainWindowQMLIntegrated::applyFirstRunGeometry()
{
    QRect screen(0, 0, 1920, 1080);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    const QRect rect = firstRunRectFor(screen, uiScaleFactor());
    m_rootObject->setProperty("x", rect.x());
    m_rootObject->setProperty("y", rect.y());
    m_rootObject->setProperty("width", rect.width());
    m_rootObject->setProperty("height", rect.height());
}

QRect MainWindowQMLIntegrated::firstRunRectFor(const QRect &screen, double scale)
{
    const int width = screen.width() - 240 > 1480 * scale ? int(1480 * scale) : screen.width() - 240;
    const int height = screen.height() - 200 > 880 * scale ? int(880 * scale) : screen.height() - 200;
    return QRect(screen.left() + 120, screen.top() + 100, width, height);
}

namespace {
// A stored dimension that is a positive number, or 0 when it is not one.
float storedDimension(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number <= 0)
        return 0;
    return float(number);
}
} // namespace

QRect MainWindowQMLIntegrated::getWindowRectFromSettings()
{
    QSize screen(1920, 1080);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->size();
    QSettings settings;
    return windowRectFor(settings, screen, uiScaleFactor(), QGuiApplication::queryKeyboardModifiers());
}

QRect MainWindowQMLIntegrated::windowRectFor(const QSettings &settings, const QSize &screen, double scale,
                                             Qt::KeyboardModifiers modifiers)
{
    const float screenWidth = float(screen.width());
    const float screenHeight = float(screen.height());
    float w = screenWidth * 0.5f;
    float h = screenHeight * 0.5f;
    if (settings.contains(QStringLiteral("MainWindow/width")) && settings.contains(QStringLiteral("MainWindow/height"))) {
        const float storedWidth = storedDimension(settings.value(QStringLiteral("MainWindow/width")));
        const float storedHeight = storedDimension(settings.value(QStringLiteral("MainWindow/height")));
        // A size that is not a pair of positive numbers counts as none.
        if (storedWidth > 0 && storedHeight > 0) {
            w = storedWidth;
            h = storedHeight;
        }
    }
    if (1100 * scale > w)
        w = float(1100 * scale);
    if (650 * scale > h)
        h = float(650 * scale);
    // A size saved on a larger screen is cut to this one, so the window
    // lies on the screen below the top margin.
    const float topMargin = float(30 * scale);
    if (w > screenWidth)
        w = screenWidth;
    if (h > screenHeight - topMargin)
        h = screenHeight - topMargin;
    const float x = screenWidth * 0.5f - w * 0.5f;
    float y = screenHeight * 0.5f - h * 0.5f - float(60 * scale);
    if (30 * scale > y)
        y = topMargin;
    if ((modifiers & ~Qt::KeypadModifier) == Qt::AltModifier) {
        w = 1366;
        h = 768;
    }
    return QRect(int(x), int(y), int(w), int(h));
}

int MainWindowQMLIntegrated::onStartupShowLibraryStyle()
{
    return QSettings().value(QStringLiteral("displayLibraryUIShowOnStartup"), 2).toInt();
}

bool MainWindowQMLIntegrated::windowShowFrameOnStartup()
{
    return false;
}

bool MainWindowQMLIntegrated::windowEnableVibrancy()
{
    return XAOSXSupport::isMacOSX10Plus();
}

int MainWindowQMLIntegrated::windowTopInset()
{
    return 0;
}

QString MainWindowQMLIntegrated::windowTitle()
{
    return QStringLiteral("Kestrune:Me 4");
}

void MainWindowQMLIntegrated::spaceDidChangeInfo()
{
}

void MainWindowQMLIntegrated::eventStoreDidChangeInfo()
{
}

void MainWindowQMLIntegrated::setPreloadDelays(int first, int second)
{
    m_firstPreloadDelay = first;
    m_secondPreloadDelay = second;
}

void MainWindowQMLIntegrated::runAfterFirstFrame(const std::function<void()> &work)
{
    auto ran = std::make_shared<bool>(false);
    auto frames = std::make_shared<QMetaObject::Connection>();
    const auto once = [work, ran, frames] {
        if (*ran)
            return;
        *ran = true;
        QObject::disconnect(*frames);
        work();
    };
    // Frames are swapped on the render thread: the call comes through this
    // controller's event queue, and the work waits for the next turn.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject.data()))
        *frames = connect(window, &QQuickWindow::frameSwapped, this,
                          [this, once] { QTimer::singleShot(0, this, once); });
    QTimer::singleShot(kAfterFirstFrameLatestMs, this, once);
}
