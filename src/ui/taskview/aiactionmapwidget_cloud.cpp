#include "ui/taskview/aiactionmapwidget.h"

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

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void AIActionMapWidget::cloudLoginPickerShowPage(const QString &page)
{
    Q_UNUSED(page)
    standIn("cloudLoginPickerShowPage");
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    standIn("cloudPickerResetLogin");
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                                       const QString &password, bool passwordEnabled)
{
    Q_UNUSED(email)
    Q_UNUSED(emailEnabled)
    Q_UNUSED(password)
    Q_UNUSED(passwordEnabled)
    standIn("cloudPickerResetLoginWithEmail");
}

void AIActionMapWidget::cloudSharePickerShowPage(const QString &page)
{
    Q_UNUSED(page)
    standIn("cloudSharePickerShowPage");
}

void AIActionMapWidget::cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options)
{
    Q_UNUSED(uid)
    Q_UNUSED(options)
    standIn("cloudShareStatusChanged");
}

void AIActionMapWidget::cloudLoginReloadUptimeHeader()
{
    standIn("cloudLoginReloadUptimeHeader");
}
