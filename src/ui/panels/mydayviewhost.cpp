/*
 * Creates a transparent, always-on-top Qt Quick window, loads its scene and carries out show, hide
 * and toggle requests on it. A host first gets its controller, then its window through
 * initMyDayView() or a deferred initLater(); the free functions at the end reach it through
 * instance(). Guarded pointers to controller and view decide whether a request has any effect.
 * QSettings carries state between runs: whether the window was open, the sidebar choice and the
 * calendar scope.
 */
#include "ui/panels/mydayviewhost.h"

#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "platform/xaosxsupport.h"
#include "ui/panels/logging.h"
#include "ui/theme/themeimageprovider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSurfaceFormat>

namespace {

const QString kRestoreKey = QStringLiteral("restoreStateMyDayViewOnStartup");

// The most recently constructed host. Its destructor clears the pointer, so instance() does not
// hand out a destroyed host.
MyDayViewHost *s_current = nullptr;

void writeSynced(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    // Writes at once instead of waiting for Qt's delayed sync, so the value outlasts an abrupt
    // exit.
    settings.sync();
}

} // namespace

MyDayViewHost::MyDayViewHost()
{
    s_current = this;
}

MyDayViewHost::~MyDayViewHost()
{
    if (s_current == this)
        s_current = nullptr;
    if (m_view) {
        // Unregisters only itself, so a registration made by another window stays in place.
        if (myDayWindow() == this)
            setMyDayWindow(nullptr);
        delete m_view.data();
    }
}

MyDayViewHost &MyDayViewHost::instance()
{
    if (s_current)
        return *s_current;
    // Before main() made its host (or after it went): a host without
    // controller, on which every call does nothing.
    static MyDayViewHost idle;
    // The constructor has just registered idle as the current host. Clearing that keeps s_current
    // for hosts made elsewhere, and later calls without one come back here for the same idle
    // object.
    s_current = nullptr;
    return idle;
}

void MyDayViewHost::setHandler(XAMyDayHandler *handler)
{
    m_handler = handler;
}

void MyDayViewHost::setOSXSupport(XAOSXSupport *support)
{
    m_osxSupport = support;
}

XAOSXSupport *MyDayViewHost::osxSupport() const
{
    // The guarded pointer is held as a QObject; setOSXSupport() is what fills it, so the object
    // behind it has the type cast to.
    return static_cast<XAOSXSupport *>(m_osxSupport.data());
}

QQuickView *MyDayViewHost::view() const
{
    return m_view.data();
}

bool MyDayViewHost::ready() const
{
    return m_view && m_handler;
}

bool MyDayViewHost::createView()
{
    XAMyDayHandler *controller = handler();
    // A second call leaves the existing window alone and returns false, so callers do not connect
    // the signals twice.
    if (!controller || m_view)
        return false;
    const double s = uiScaleFactor();
    // The absence of the key marks a first run; its value does not matter.
    const bool firstRun = !QSettings().contains(QStringLiteral("firstRunDialog5Disabled"));

    auto *view = new QQuickView();
    m_view = view;
    setMyDayWindow(this);
    view->setClearBeforeRendering(true);
    view->setColor(Qt::transparent);
    QSurfaceFormat format = view->format();
    // The transparent clear colour needs an alpha channel in the surface, and the format has to be
    // set before the native window is created.
    format.setAlphaBufferSize(8);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    view->setFormat(format);

    // Context properties, import path and image provider come before setSource(), because the
    // scene's bindings, imports and images look them up while it loads.
    view->rootContext()->setContextProperty(QLatin1String(QmlNames::MyDay::globalsHandler), xaGlobalsHandler());
    view->rootContext()->setContextProperty(QLatin1String(QmlNames::MyDay::myDayHandler), controller);
    XAQMLHelper().setAppImportPath(view->engine());
    ThemeImageProvider::install(view->engine());
    view->setSource(QUrl(QStringLiteral("qrc:///myday/QMLUI/MyDay/XAMyDayOverlay.qml")));
    for (const QQmlError &error : view->errors())
        qCWarning(lcUiPanels) << "My Day scene:" << error.toString();

    view->setFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    view->setObjectName(QStringLiteral("myDayWindow"));
    QCoreApplication::processEvents();

    // Null when the scene failed to load; the window is kept even then.
    QQuickItem *root = view->rootObject();
    if (root)
        root->setProperty(QmlNames::MyDay::firstRun, firstRun);

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    // At a scale factor of 1.5 the minimum size is 480 wide by 390 high.
    view->setMinimumHeight(int(260 * s));
    view->setMinimumWidth(int(320 * s));

    QObject::connect(view, &QWindow::widthChanged, controller, &XAMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(view, &QWindow::heightChanged, controller, &XAMyDayHandler::windowPrefsHeightChanged);
    // The close event's type is private to Qt Quick (a member-pointer
    // connection needs it complete): connected by name.
    QObject::connect(view, SIGNAL(closing(QQuickCloseEvent *)), controller, SLOT(closing(QQuickCloseEvent *)));

    const int w = controller->windowPrefsWidth();
    const int h = controller->windowPrefsHeight();
    QRect area(0, 0, 1440, 900);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Places the window near the top right corner. With the fallback area, a width of 400 and a
    // scale of 1, x is 1439 - 400 - 100 = 939 and y is 100; right() is 1439 because QRect counts
    // the last pixel inside.
    view->setGeometry(int(area.right() - w - 100 * s), int(area.top() + 100 * s), w, h);

    controller->setRootObject(root);
    return true;
}

void MyDayViewHost::initMyDayView(std::nullptr_t)
{
    if (createView())
        loadMyDayViewSettings();
}

// The sidebar state goes to the scene's root, so it is applied once the
// controller holds that root.
void MyDayViewHost::loadMyDayViewSettings()
{
    XAMyDayHandler *controller = handler();
    if (!controller)
        return;
    QSettings settings;
    const QString dockKey = QStringLiteral("MainWindow/calendarDock");
    // 1 forces the sidebar on and 0 forces it off by overwriting the stored dock state. Any other
    // value, including the default 2, keeps the state as it was left.
    switch (settings.value(QStringLiteral("displayCalSidebarUIShowOnStartup"), 2).toInt()) {
    case 1:
        settings.setValue(dockKey, 1);
        break;
    case 0:
        settings.setValue(dockKey, 0);
        break;
    default:
        break;
    }
    // A dock state that was never stored counts as shown.
    if (!settings.contains(dockKey) || settings.value(dockKey, true).toBool())
        controller->showCalendarSidebar();
    else
        controller->hideCalendarSidebar();
}

// Callers check ready() first; view and controller are used here without a test.
void MyDayViewHost::showWindow(const QString &preloadTaskList)
{
    m_view->show();
    m_handler->setVibrancy(m_view);
    // Without a scene (a load error) the state is not recorded: the window
    // shows nothing worth restoring.
    if (QQuickItem *root = m_view->rootObject()) {
        // Functions declared in QML take their arguments as QVariant, so the string is passed as
        // one.
        QMetaObject::invokeMethod(root, QmlNames::MyDay::showAsOverlay, Q_ARG(QVariant, preloadTaskList));
        rememberMyDayViewOpen(true);
    }
}

void MyDayViewHost::initLater(std::function<void()> init)
{
    // Replaces an earlier pending call that has not run yet.
    m_pendingInit = std::move(init);
}

void MyDayViewHost::makePendingView()
{
    if (!m_pendingInit)
        return;
    // Taken out and cleared before it runs: createView() processes events, and a show or toggle
    // request arriving there would otherwise start the same call again.
    const std::function<void()> init = std::move(m_pendingInit);
    m_pendingInit = nullptr;
    init();
}

void MyDayViewHost::showMyDayView(const QString &preloadTaskList)
{
    makePendingView();
    if (!ready())
        return;
    showWindow(preloadTaskList);
}

void MyDayViewHost::hideMyDayView()
{
    // A pending window is not created just to be hidden, and in that case the stored open state is
    // left alone.
    if (!ready())
        return;
    if (m_view->isVisible())
        m_view->hide();
    rememberMyDayViewOpen(false);
}

void MyDayViewHost::toggleMyDayView(const QString &preloadTaskList)
{
    // A window made here starts hidden, so the first toggle shows it.
    makePendingView();
    if (!ready())
        return;
    if (m_view->isVisible()) {
        m_view->hide();
        rememberMyDayViewOpen(false);
    } else {
        showWindow(preloadTaskList);
    }
}

bool MyDayViewHost::myDayViewIsVisible() const
{
    return ready() && m_view->isVisible();
}

void MyDayViewHost::setLoadAnimation(bool on)
{
    // Needs only the loaded scene, not the controller; without a scene the request is dropped, not
    // kept for later.
    if (m_view && m_view->rootObject())
        m_view->rootObject()->setProperty(QmlNames::MyDay::showLoadAnimation, on);
}

void MyDayViewHost::startLoadAnimation()
{
    setLoadAnimation(true);
}

void MyDayViewHost::endLoadAnimation()
{
    setLoadAnimation(false);
}

void MyDayViewHost::initCalendarAccess()
{
    const bool on = QSettings().value(QStringLiteral("calsidebarScopeSelection"), 1).toInt() == 1;
    // The store is switched before eventStore() is asked for it below, so that the pointer handed
    // on reflects the new state.
    if (XAOSXSupport *support = osxSupport())
        support->enableGlobalEventStore(on);
    CalendarStore *store = on ? eventStore() : nullptr;
    // Null is handed on as well, so that both receivers drop a store they got earlier.
    if (XAMyDayHandler *controller = handler())
        controller->setEventStore(store);
    if (PreferencesHandler *preferences = preferencesHandler())
        preferences->setEventStore(store);
}

CalendarStore *MyDayViewHost::eventStore() const
{
    const XAOSXSupport *support = osxSupport();
    return support ? support->globalEventStore() : nullptr;
}

// ---- Forwards ---------------------------------------------------------------

void rememberMyDayViewOpen(bool open)
{
    writeSynced(kRestoreKey, open ? QStringLiteral("1") : QStringLiteral("0"));
}

// Needed beside the template in the header, which cannot deduce a controller type from nullptr.
void initMyDayView(std::nullptr_t) { MyDayViewHost::instance().initMyDayView(nullptr); }
void _loadMyDayViewSettings() { MyDayViewHost::instance().loadMyDayViewSettings(); }
void globalShowMyDayView(const QString &preloadTaskList) { MyDayViewHost::instance().showMyDayView(preloadTaskList); }
void globalHideMyDayView() { MyDayViewHost::instance().hideMyDayView(); }
void globalToggleMyDayView(const QString &preloadTaskList) { MyDayViewHost::instance().toggleMyDayView(preloadTaskList); }
bool globalMyDayViewIsVisible() { return MyDayViewHost::instance().myDayViewIsVisible(); }
void globalStartLoadAnimation() { MyDayViewHost::instance().startLoadAnimation(); }
void globalEndLoadAnimation() { MyDayViewHost::instance().endLoadAnimation(); }
void initCalendarAccess() { MyDayViewHost::instance().initCalendarAccess(); }
CalendarStore *globalEventStore() { return MyDayViewHost::instance().eventStore(); }
XAMyDayHandler *mydayHandler() { return MyDayViewHost::instance().handler(); }

// Only records the choice; initCalendarAccess() has to run afterwards to switch the store.
void globalIOSCalendarRequestAccessGranted()
{
    writeSynced(QStringLiteral("calsidebarScopeSelection"), 1);
}

void globalIOSCalendarRequestAccessFailed()
{
    writeSynced(QStringLiteral("calsidebarScopeSelection"), 0);
}
