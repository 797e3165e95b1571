#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::openViewerForAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("openViewerForAttachment");
}

void MainWindowQMLIntegrated::viewAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("viewAttachment");
}

void MainWindowQMLIntegrated::saveAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("saveAttachment");
}

void MainWindowQMLIntegrated::shareAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("shareAttachment");
}

void MainWindowQMLIntegrated::openAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("openAttachment");
}

void MainWindowQMLIntegrated::addAttachmentToItem(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("addAttachmentToItem");
}
