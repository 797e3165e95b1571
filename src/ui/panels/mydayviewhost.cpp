#include "ui/panels/mydayviewhost.h"

#include "app/mydaywindow.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "core/xadebug.h"
#include "platform/xaosxsupport.h"
#include "ui/panels/xamydayhandler.h"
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

// What the shell's commands reach: the free functions below.
class HostedMyDayWindow : public MyDayWindow
{
public:
    void showMyDayView(const QString &preloadTaskList) override { globalShowMyDayView(preloadTaskList); }
    void hideMyDayView() override { globalHideMyDayView(); }
    void toggleMyDayView(const QString &preloadTaskList) override { globalToggleMyDayView(preloadTaskList); }
    bool myDayViewIsVisible() const override { return globalMyDayViewIsVisible(); }
};

void writeSynced(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

bool hostReady()
{
    return _mydayView && _mydayHandler;
}

void showWindow(const QString &preloadTaskList)
{
    _mydayView->show();
    _mydayHandler->setVibrancy(_mydayView);
    // Without a scene (a load error) the state is not recorded: the window
    // shows nothing worth restoring.
    if (QQuickItem *root = _mydayView->rootObject()) {
        QMetaObject::invokeMethod(root, "showAsOverlay", Q_ARG(QVariant, preloadTaskList));
        rememberMyDayViewOpen(true);
    }
}

void setLoadAnimation(bool on)
{
    if (_mydayView && _mydayView->rootObject())
        _mydayView->rootObject()->setProperty("showLoadAnimation", on);
}

void connectMainWindowController(QObject *controller)
{
    XAMyDayHandler *handler = _mydayHandler;
    // The main window controller is reached by its slot names: it lives in
    // the layer above this one.
    QObject::connect(handler, SIGNAL(invalidateProject(QString)), controller, SLOT(projectWithUIDInvalidated(QString)));
    QObject::connect(handler, SIGNAL(invalidateTask(QString,bool)), controller, SLOT(taskWithUIDInvalidated(QString,bool)));
    QObject::connect(controller, SIGNAL(propagateChangesToTask(QString)), handler, SLOT(reloadModelRequested(QString)));
    QObject::connect(controller, SIGNAL(propagateChangesToAllProjects()), handler, SLOT(reloadModelRequested()));
    handler->setMainWindowController(controller);
    QObject::connect(handler, SIGNAL(processDropURLOnMap(int,int,QString,QString,QString,int,QString)),
                     controller, SLOT(dropURLOnMap(int,int,QString,QString,QString,int,QString)));
    QObject::connect(handler, SIGNAL(goToProject(QString)), controller, SLOT(goToProject(QString)));
    QObject::connect(handler, SIGNAL(requestShowCalendarPreferences()), controller, SLOT(showCalendarPreferences()));
}

} // namespace

void rememberMyDayViewOpen(bool open)
{
    writeSynced(kRestoreKey, open ? QStringLiteral("1") : QStringLiteral("0"));
}

void initMyDayView(QObject *mainWindowController)
{
    if (!_mydayHandler || _mydayView)
        return;
    const double s = uiScaleFactor();
    const bool firstRun = !QSettings().contains(QStringLiteral("firstRunDialog5Disabled"));

    auto *view = new QQuickView();
    _mydayView = view;
    static HostedMyDayWindow hosted;
    setMyDayWindow(&hosted);
    view->setClearBeforeRendering(true);
    view->setColor(Qt::transparent);
    QSurfaceFormat format = view->format();
    format.setAlphaBufferSize(8);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    view->setFormat(format);

    view->rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), _xaGlobalsHandler);
    view->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), _mydayHandler);
    XAQMLHelper().setAppImportPath(view->engine());
    ThemeImageProvider::install(view->engine());
    view->setSource(QUrl(QStringLiteral("qrc:///myday/QMLUI/MyDay/XAMyDayOverlay.qml")));
    for (const QQmlError &error : view->errors())
        XADebug() << "My Day scene:" << error.toString();

    view->setFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    QCoreApplication::processEvents();

    QQuickItem *root = view->rootObject();
    if (root) {
        root->setProperty("pixelScaleFactor", s);
        root->setProperty("baseColor", QColor(0, 0, 0, 0xe2));
        root->setProperty("_firstRun", firstRun);
    }

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumHeight(int(260 * s));
    view->setMinimumWidth(int(320 * s));

    QObject::connect(view, &QWindow::widthChanged, _mydayHandler, &XAMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(view, &QWindow::heightChanged, _mydayHandler, &XAMyDayHandler::windowPrefsHeightChanged);
    // The close event's type is private to Qt Quick: connected by name.
    QObject::connect(view, SIGNAL(closing(QQuickCloseEvent*)), _mydayHandler, SLOT(closing(QQuickCloseEvent*)));

    const int w = _mydayHandler->windowPrefsWidth();
    const int h = _mydayHandler->windowPrefsHeight();
    QRect area(0, 0, 1440, 900);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    view->setGeometry(int(area.right() - w - 100 * s), int(area.top() + 100 * s), w, h);

    _mydayHandler->setRootObject(root);
    if (mainWindowController)
        connectMainWindowController(mainWindowController);

    // The sidebar state goes to the scene's root, so it is applied once the
    // controller holds that root.
    _loadMyDayViewSettings();
}

void _loadMyDayViewSettings()
{
    if (!_mydayHandler)
        return;
    QSettings settings;
    const QString dockKey = QStringLiteral("MainWindow/calendarDock");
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
    if (!settings.contains(dockKey) || settings.value(dockKey, true).toBool())
        _mydayHandler->showCalendarSidebar();
    else
        _mydayHandler->hideCalendarSidebar();
}

void globalShowMyDayView(const QString &preloadTaskList)
{
    if (!hostReady())
        return;
    showWindow(preloadTaskList);
}

void globalHideMyDayView()
{
    if (!hostReady())
        return;
    if (_mydayView->isVisible())
        _mydayView->hide();
    rememberMyDayViewOpen(false);
}

void globalToggleMyDayView(const QString &preloadTaskList)
{
    if (!hostReady())
        return;
    if (_mydayView->isVisible()) {
        _mydayView->hide();
        rememberMyDayViewOpen(false);
    } else {
        showWindow(preloadTaskList);
    }
}

bool globalMyDayViewIsVisible()
{
    return hostReady() && _mydayView->isVisible();
}

void globalStartLoadAnimation()
{
    setLoadAnimation(true);
}

void globalEndLoadAnimation()
{
    setLoadAnimation(false);
}

void initCalendarAccess()
{
    const bool on = QSettings().value(QStringLiteral("calsidebarScopeSelection"), 1).toInt() == 1;
    if (_osxSupport)
        _osxSupport->enableGlobalEventStore(on);
    CalendarStore *store = on ? globalEventStore() : nullptr;
    if (_mydayHandler)
        _mydayHandler->setEventStore(store);
    if (PreferencesHandler *preferences = preferencesHandler())
        preferences->setEventStore(store);
}

void globalIOSCalendarRequestAccessGranted()
{
    writeSynced(QStringLiteral("calsidebarScopeSelection"), 1);
}

void globalIOSCalendarRequestAccessFailed()
{
    writeSynced(QStringLiteral("calsidebarScopeSelection"), 0);
}

CalendarStore *globalEventStore()
{
    return _osxSupport ? _osxSupport->globalEventStore() : nullptr;
}
