#pragma once

#include "app/mydaywindow.h"
#include "ui/panels/xamydayhandler.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CalendarStore;
class PreferencesHandler;
class QQuickView;
class XAOSXSupport;

// The host of the My Day window: a second top-level window beside the main
// window, created once at start-up and then shown, hidden and toggled. It
// remembers whether it was open ("restoreStateMyDayViewOnStartup") so the
// next start restores it. Every call does nothing before the window and its
// controller exist.
//
// main() makes the one host and hands it the My Day controller and the
// desktop support; the free functions below forward to that host.
class MyDayViewHost : public MyDayWindow
{
public:
    MyDayViewHost();
    ~MyDayViewHost() override;

    MyDayViewHost(const MyDayViewHost &) = delete;
    MyDayViewHost &operator=(const MyDayViewHost &) = delete;

    // The host main() made, else one without controller that does nothing.
    static MyDayViewHost &instance();

    // Not owned; guarded, so a controller or support object that goes away
    // leaves the host doing nothing.
    void setHandler(XAMyDayHandler *handler);
    XAMyDayHandler *handler() const { return m_handler.data(); }
    void setOSXSupport(XAOSXSupport *support);
    XAOSXSupport *osxSupport() const;
    // The window, null until initMyDayView(); owned by the host.
    QQuickView *view() const;

    // Creates and wires the window, hidden. The main window controller
    // receives the My Day controller's requests (project and task
    // invalidation, dropped links, navigation, calendar preferences); a
    // null one leaves them unconnected. Any controller type with those
    // slots and signals will do: the connections are checked when built.
    template<typename Controller>
    void initMyDayView(Controller *mainWindowController)
    {
        if (!createView())
            return;
        if (mainWindowController)
            connectMainWindowController(handler(), mainWindowController);
        loadMyDayViewSettings();
    }
    void initMyDayView(std::nullptr_t);

    // Makes the window later: `init` (an initMyDayView call) runs at
    // makePendingView(), or first when the window is asked to show.
    void initLater(std::function<void()> init);
    void makePendingView();

    // Applies the calendar sidebar's start-up setting to the scene.
    void loadMyDayViewSettings();

    void showMyDayView(const QString &preloadTaskList) override;
    void hideMyDayView() override;
    void toggleMyDayView(const QString &preloadTaskList) override;
    bool myDayViewIsVisible() const override;
    void startLoadAnimation();
    void endLoadAnimation();

    // Switches the system calendar store on or off from
    // "calsidebarScopeSelection" and hands it (or null) to the My Day
    // controller and the preferences handler.
    void initCalendarAccess();
    CalendarStore *eventStore() const;

    template<typename Controller>
    static void connectMainWindowController(XAMyDayHandler *handler, Controller *controller)
    {
        QObject::connect(handler, &XAMyDayHandler::invalidateProject, controller,
                         &Controller::projectWithUIDInvalidated);
        QObject::connect(handler, &XAMyDayHandler::invalidateTask, controller,
                         qOverload<const QString &, bool>(&Controller::taskWithUIDInvalidated));
        QObject::connect(controller, &Controller::propagateChangesToTask, handler,
                         qOverload<const QString &>(&XAMyDayHandler::reloadModelRequested));
        QObject::connect(controller, &Controller::propagateChangesToAllProjects, handler,
                         qOverload<>(&XAMyDayHandler::reloadModelRequested));
        handler->setMainWindowController(controller);
        QObject::connect(handler, &XAMyDayHandler::processDropURLOnMap, controller, &Controller::dropURLOnMap);
        QObject::connect(handler, &XAMyDayHandler::goToProject, controller, &Controller::goToProject);
        QObject::connect(handler, &XAMyDayHandler::requestShowCalendarPreferences, controller,
                         &Controller::showCalendarPreferences);
    }

private:
    bool ready() const;
    bool createView();
    void showWindow(const QString &preloadTaskList);
    void setLoadAnimation(bool on);

    QPointer<XAMyDayHandler> m_handler;
    QPointer<QObject> m_osxSupport;
    QPointer<QQuickView> m_view;
    std::function<void()> m_pendingInit;
};

// The names the rest of the program calls; each forwards to the host.
template<typename Controller>
void initMyDayView(Controller *mainWindowController)
{
    MyDayViewHost::instance().initMyDayView(mainWindowController);
}
void initMyDayView(std::nullptr_t);
void _loadMyDayViewSettings();

void globalShowMyDayView(const QString &preloadTaskList);
void globalHideMyDayView();
void globalToggleMyDayView(const QString &preloadTaskList);
bool globalMyDayViewIsVisible();
void globalStartLoadAnimation();
void globalEndLoadAnimation();

void initCalendarAccess();
void globalIOSCalendarRequestAccessGranted();
void globalIOSCalendarRequestAccessFailed();
CalendarStore *globalEventStore();
XAMyDayHandler *mydayHandler();

// Stores "1" or "0" under "restoreStateMyDayViewOnStartup".
void rememberMyDayViewOpen(bool open);
