#include "ui/panels/xatutorialmanager.h"

#include "sync/cloud/xaprivatecloudsynccontroller.h"

XATutorialManager::XATutorialManager(QObject *parent)
    : QObject(parent)
{
}

void XATutorialManager::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_controller = controller;
}

XAPrivateCloudSyncController *XATutorialManager::privateCloudSyncController() const
{
    return m_controller;
}
