/*
 * Connects the My Day scene to the calendar store, the calendar sidebar and the saved window size.
 * The root item and the store may be set in either order, since both setters end in
 * applyCalendarState(), which does nothing until there is a root. The width and height slots write
 * to QSettings, and the two getters read the same keys back with a default and a lower bound
 * scaled to the interface. The root is held through a QPointer, so a scene that has been deleted
 * reads as null and the methods that use it skip their work.
 */
#include "ui/panels/xamydayhandler.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "core/xadebug.h"
#include "platform/xaosxsupport.h"
#include "ui/panels/mydayviewhost.h"

#include <QQuickWindow>
#include <QSettings>
#include <QtGlobal>

XAMyDayHandler::XAMyDayHandler(QObject *parent)
    : QObject(parent)
{
}

void XAMyDayHandler::setRootObject(QQuickItem *root)
{
    m_root = root;
    applyCalendarState();
}

void XAMyDayHandler::setMainWindowController(QObject *controller)
{
    m_mainWindowController = controller;
}

void XAMyDayHandler::setPrivateCloudSyncController(PushQueue *controller)
{
    m_cloudSyncController = controller;
}

void XAMyDayHandler::setVibrancy(QWindow *window)
{
    XAOSXSupport::setVibrancyForWindow(window, 1, false);
}

void XAMyDayHandler::setEventStore(CalendarStore *store)
{
    m_eventStore = store;
    applyCalendarState();
}

// The scene learns only whether a store is set, not which one; a null store turns the property off
// again.
void XAMyDayHandler::applyCalendarState()
{
    if (m_root)
        m_root->setProperty(QmlNames::MyDay::calendarEnabled, m_eventStore != nullptr);
}

int XAMyDayHandler::windowPrefsWidth() const
{
    const double s = uiScaleFactor();
    // The default follows the interface scale: at a factor of 1.5 it is 960.
    const int stored = QSettings().value(QStringLiteral("XAMyDayHandlerWindowWidth"), int(640 * s)).toInt();
    // The bound applies to stored values too: at a factor of 1 a saved width of 200 comes back as
    // 320.
    return qMax(stored, int(320 * s));
}

int XAMyDayHandler::windowPrefsHeight() const
{
    const double s = uiScaleFactor();
    const int stored = QSettings().value(QStringLiteral("XAMyDayHandlerWindowHeight"), int(460 * s)).toInt();
    return qMax(stored, int(260 * s));
}

void XAMyDayHandler::showCalendarSidebar()
{
    setCalendarDockExpanded(true);
}

void XAMyDayHandler::hideCalendarSidebar()
{
    setCalendarDockExpanded(false);
}

bool XAMyDayHandler::isVisible() const
{
    // The scene's root stays visible while its window is hidden.
    return m_root && m_root->isVisible() && m_root->window() && m_root->window()->isVisible();
}

void XAMyDayHandler::reenableFirstRun()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("firstRunDialog5Disabled")))
        settings.remove(QStringLiteral("firstRunDialog5Disabled"));
}

void XAMyDayHandler::setCalendarDockExpanded(bool expanded)
{
    if (!m_root)
        return;
    m_root->setProperty(QmlNames::MyDay::calendarDockExpanded, expanded);
    // The overlay is looked up by object name on each call and may be absent; the root then still
    // carries the state.
    if (QObject *overlay = m_root->findChild<QObject *>(QLatin1String(QmlNames::MyDay::overlay)))
        overlay->setProperty(QmlNames::MyDay::calendarDockExpanded, expanded);
}

void XAMyDayHandler::eventStoreDidChangeInfo()
{
    XADebug() << "XAMyDayHandler::eventStoreDidChangeInfo";
}

void XAMyDayHandler::windowPrefsWidthChanged(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), width);
    // Writes the value out now instead of waiting for the settings' own delayed write.
    settings.sync();
}

void XAMyDayHandler::windowPrefsHeightChanged(int height)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowHeight"), height);
    settings.sync();
}

void XAMyDayHandler::closing(QQuickCloseEvent *event)
{
    Q_UNUSED(event)
    rememberMyDayViewOpen(false);
}

void XAMyDayHandler::reloadModelRequested(const QString &uid)
{
    XADebug() << "XAMyDayHandler::reloadModelRequested" << uid;
}

void XAMyDayHandler::reloadModelRequested()
{
    XADebug() << "XAMyDayHandler::reloadModelRequested";
}

void XAMyDayHandler::updateModelForMyDay()
{
    XADebug() << "XAMyDayHandler::updateModelForMyDay";
}

void XAMyDayHandler::iosCalendarRequestAccessGranted()
{
    globalIOSCalendarRequestAccessGranted();
}

void XAMyDayHandler::iosCalendarRequestAccessFailed()
{
    globalIOSCalendarRequestAccessFailed();
}
