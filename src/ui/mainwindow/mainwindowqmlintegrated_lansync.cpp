#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::reloadWiFiSettings()
{
    standIn("reloadWiFiSettings");
}

void MainWindowQMLIntegrated::registerBonjourService()
{
    standIn("registerBonjourService");
}

void MainWindowQMLIntegrated::deregisterBonjourService()
{
    standIn("deregisterBonjourService");
}

void MainWindowQMLIntegrated::enableBonjourBrowser()
{
    standIn("enableBonjourBrowser");
}

void MainWindowQMLIntegrated::disableBonjourBrowser()
{
    standIn("disableBonjourBrowser");
}

void MainWindowQMLIntegrated::resetSyncWithPartnerRequested(const QString &syncPartnerUID)
{
    Q_UNUSED(syncPartnerUID)
    standIn("resetSyncWithPartnerRequested");
}

void MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested(int mergeType)
{
    Q_UNUSED(mergeType)
    standIn("reloadPrivateSyncConnectionRequested");
}

void MainWindowQMLIntegrated::newSyncConnection()
{
    standIn("newSyncConnection");
}

void MainWindowQMLIntegrated::closeSyncConnection()
{
    standIn("closeSyncConnection");
}
