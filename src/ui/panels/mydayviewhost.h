#pragma once

#include <QString>

class CalendarStore;
class QObject;

// The host of the My Day window: a second top-level window beside the main
// window, created once at start-up and then shown, hidden and toggled. It
// remembers whether it was open ("restoreStateMyDayViewOnStartup") so the
// next start restores it. Every call does nothing before the window and its
// controller exist.

// Creates and wires the window, hidden. The main window controller receives
// the My Day controller's requests (project and task invalidation, dropped
// links, navigation, calendar preferences); null leaves them unconnected.
void initMyDayView(QObject *mainWindowController);
// Applies the calendar sidebar's start-up setting to the scene.
void _loadMyDayViewSettings();

void globalShowMyDayView(const QString &preloadTaskList);
void globalHideMyDayView();
void globalToggleMyDayView(const QString &preloadTaskList);
bool globalMyDayViewIsVisible();
void globalStartLoadAnimation();
void globalEndLoadAnimation();

// Switches the system calendar store on or off from
// "calsidebarScopeSelection" and hands it (or null) to the My Day controller
// and the preferences handler.
void initCalendarAccess();
void globalIOSCalendarRequestAccessGranted();
void globalIOSCalendarRequestAccessFailed();
CalendarStore *globalEventStore();

// Stores "1" or "0" under "restoreStateMyDayViewOnStartup".
void rememberMyDayViewOpen(bool open);
