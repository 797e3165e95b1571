#include "ui/taskview/aiactionmapwidget.h"

void AIActionMapWidget::reloadCloudSyncStatus()
{
    standIn("reloadCloudSyncStatus");
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    standIn("showShareOnCloudPicker");
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    standIn("privateCloudSyncStarted");
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    standIn("privateCloudSyncCompleted");
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int done, int total)
{
    Q_UNUSED(done)
    Q_UNUSED(total)
    standIn("privateCloudSyncStatusUpdated");
}

void AIActionMapWidget::privateCloudSyncUpdateCheckStarted()
{
    standIn("privateCloudSyncUpdateCheckStarted");
}

void AIActionMapWidget::privateCloudSyncUpdateCheckCompleted()
{
    standIn("privateCloudSyncUpdateCheckCompleted");
}

void AIActionMapWidget::privateCloudSyncUpdateListStarted()
{
    standIn("privateCloudSyncUpdateListStarted");
}

void AIActionMapWidget::privateCloudSyncUpdateListCompleted()
{
    standIn("privateCloudSyncUpdateListCompleted");
}

void AIActionMapWidget::privateCloudSyncUpdateBaseTokenValid(bool valid)
{
    Q_UNUSED(valid)
    standIn("privateCloudSyncUpdateBaseTokenValid");
}
