#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "ui/panels/mydayviewhost.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::setNextDaybreakTimer()
{
    standIn("setNextDaybreakTimer");
}

void MainWindowQMLIntegrated::dayBreakUpdate()
{
    standIn("dayBreakUpdate");
}

void MainWindowQMLIntegrated::updateAppBadge()
{
    standIn("updateAppBadge");
}

void MainWindowQMLIntegrated::reloadReminders()
{
    standIn("reloadReminders");
}

void MainWindowQMLIntegrated::setGlobalHotkey()
{
    standIn("setGlobalHotkey");
}

void MainWindowQMLIntegrated::reloadNetworkSettings()
{
    standIn("reloadNetworkSettings");
}

void MainWindowQMLIntegrated::displaySettingsChanged()
{
    standIn("displaySettingsChanged");
}

void MainWindowQMLIntegrated::inspectorSettingsChanged()
{
    standIn("inspectorSettingsChanged");
}

void MainWindowQMLIntegrated::reviewSettingsChanged()
{
    standIn("reviewSettingsChanged");
}

void MainWindowQMLIntegrated::taskListSettingsChanged()
{
    standIn("taskListSettingsChanged");
}

void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged()
{
    standIn("privateCloudSyncConnectionChanged");
}

void MainWindowQMLIntegrated::privatecloudSyncStarted()
{
    standIn("privatecloudSyncStarted");
}

void MainWindowQMLIntegrated::privatecloudSyncCompleted(int errorCode)
{
    Q_UNUSED(errorCode)
    standIn("privatecloudSyncCompleted");
}

void MainWindowQMLIntegrated::privatecloudSyncCompleted()
{
    standIn("privatecloudSyncCompleted");
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    initCalendarAccess();
}
