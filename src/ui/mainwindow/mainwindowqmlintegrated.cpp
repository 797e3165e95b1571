#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xadebug.h"
#include "app/xaglobals.h"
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
    for (const char *name : {"QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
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
}

void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)
{
    XADebug() << "MainWindowQMLIntegrated::splashQMLStatusChanged" << int(status);
}
