#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "core/xadebug.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScreen>
#include <QSettings>

namespace {
constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 800;
}

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
{
    if (PreferencesHandler *preferences = preferencesHandler())
        connect(preferences, &PreferencesHandler::calSidebarSettingsChanged, this,
                &MainWindowQMLIntegrated::calSidebarSettingsChanged);
    connectPreferencesRequests();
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
    QQmlContext *context = m_engine->rootContext();
    for (const char *name : {QmlNames::MainWindow::handler, QmlNames::MainWindow::focusSelectionModel,
                             QmlNames::MainWindow::projectSelectionModel, QmlNames::MainWindow::contextSelectionModel})
        context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
}

QQmlApplicationEngine *MainWindowQMLIntegrated::engine() const
{
    return m_engine;
}

void MainWindowQMLIntegrated::setSplashView(QQuickView *view)
{
    m_splashView = view;
}

bool MainWindowQMLIntegrated::windowShowFrameOnStartup()
{
    return false;
}

bool MainWindowQMLIntegrated::windowEnableVibrancy()
{
    // No translucent window backgrounds on this desktop; QML draws opaque.
    return false;
}

int MainWindowQMLIntegrated::windowTopInset()
{
    return 0;
}

QRect MainWindowQMLIntegrated::getWindowRectFromSettings()
{
    QSettings settings;
    QRect available(0, 0, 1440, 900);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    const int width = qBound(400, settings.value(QStringLiteral("MainWindow/width"), kDefaultWidth).toInt(), qMax(400, available.width()));
    const int height = qBound(300, settings.value(QStringLiteral("MainWindow/height"), kDefaultHeight).toInt(), qMax(300, available.height()));
    return QRect(available.x() + (available.width() - width) / 2,
                 available.y() + (available.height() - height) / 2, width, height);
}

void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *object, const QUrl &url)
{
    XADebug() << "MainWindowQMLIntegrated::mainQMLObjectCreated" << url;
    if (!object)
        return;
    m_rootObject = object;
    setQMLRootItem(object);
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QLatin1String(QmlNames::MainWindow::preferencesHandler), preferencesHandler());
}

void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)
{
    XADebug() << "MainWindowQMLIntegrated::splashQMLStatusChanged" << int(status);
}

void MainWindowQMLIntegrated::projectWithUIDInvalidated(const QString &uid)
{
    XADebug() << "MainWindowQMLIntegrated::projectWithUIDInvalidated" << uid;
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &uid, bool flag)
{
    XADebug() << "MainWindowQMLIntegrated::taskWithUIDInvalidated" << uid << flag;
}

void MainWindowQMLIntegrated::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                           const QString &projectUID, int modelType, const QString &comment)
{
    XADebug() << "MainWindowQMLIntegrated::dropURLOnMap" << x << y << uri << urlname << projectUID << modelType
              << comment;
}

void MainWindowQMLIntegrated::goToProject(const QString &uid)
{
    XADebug() << "MainWindowQMLIntegrated::goToProject" << uid;
}

void MainWindowQMLIntegrated::showCalendarPreferences()
{
    showPreferences(QStringLiteral("INTEGRATION"));
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    initCalendarAccess();
}
