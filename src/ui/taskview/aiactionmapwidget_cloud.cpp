// The cloud sync state and the cloud login and share pickers. Until the
// private cloud comes with its own family these are least stand-ins that
// note their calls (recordedCalls()), and the login handler's requests go
// on as the view's signals. Their bodies live in Inspectors (inspectors.h)
// and the view hands its calls on.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

void AIActionMapWidget::Inspectors::showShareOnCloudPicker()
{
    m_view.standIn("showShareOnCloudPicker");
}

void AIActionMapWidget::Inspectors::privateCloudSyncStarted()
{
    m_view.standIn("privateCloudSyncStarted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncCompleted()
{
    m_view.standIn("privateCloudSyncCompleted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncStatusUpdated(int done, int total)
{
    Q_UNUSED(done)
    Q_UNUSED(total)
    m_view.standIn("privateCloudSyncStatusUpdated");
}

void AIActionMapWidget::Inspectors::privateCloudSyncUpdateCheckStarted()
{
    m_view.standIn("privateCloudSyncUpdateCheckStarted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncUpdateCheckCompleted()
{
    m_view.standIn("privateCloudSyncUpdateCheckCompleted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncUpdateListStarted()
{
    m_view.standIn("privateCloudSyncUpdateListStarted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncUpdateListCompleted()
{
    m_view.standIn("privateCloudSyncUpdateListCompleted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncUpdateBaseTokenValid(bool valid)
{
    Q_UNUSED(valid)
    m_view.standIn("privateCloudSyncUpdateBaseTokenValid");
}

void AIActionMapWidget::Inspectors::defaultResetAllTablesRequested()
{
    emit m_view.resetAllTablesRequested();
}

void AIActionMapWidget::Inspectors::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit m_view.reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::Inspectors::defaultShowPrivateSyncSettingsRequested()
{
    emit m_view.showPrivateSyncSettingsRequested();
}

void AIActionMapWidget::Inspectors::cloudLoginPickerShowPage(const QString &page)
{
    Q_UNUSED(page)
    m_view.standIn("cloudLoginPickerShowPage");
}

void AIActionMapWidget::Inspectors::cloudPickerResetLogin()
{
    m_view.standIn("cloudPickerResetLogin");
}

void AIActionMapWidget::Inspectors::cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                                                   const QString &password, bool passwordEnabled)
{
    Q_UNUSED(email)
    Q_UNUSED(emailEnabled)
    Q_UNUSED(password)
    Q_UNUSED(passwordEnabled)
    m_view.standIn("cloudPickerResetLoginWithEmail");
}

void AIActionMapWidget::Inspectors::cloudSharePickerShowPage(const QString &page)
{
    Q_UNUSED(page)
    m_view.standIn("cloudSharePickerShowPage");
}

void AIActionMapWidget::Inspectors::cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options)
{
    Q_UNUSED(uid)
    Q_UNUSED(options)
    m_view.standIn("cloudShareStatusChanged");
}

void AIActionMapWidget::Inspectors::cloudLoginReloadUptimeHeader()
{
    m_view.standIn("cloudLoginReloadUptimeHeader");
}

// What QML, the other controllers and the tests call on the view, handed on.

void AIActionMapWidget::showShareOnCloudPicker()
{
    m_inspectors->showShareOnCloudPicker();
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    m_inspectors->privateCloudSyncStarted();
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    m_inspectors->privateCloudSyncCompleted();
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int done, int total)
{
    m_inspectors->privateCloudSyncStatusUpdated(done, total);
}

void AIActionMapWidget::privateCloudSyncUpdateCheckStarted()
{
    m_inspectors->privateCloudSyncUpdateCheckStarted();
}

void AIActionMapWidget::privateCloudSyncUpdateCheckCompleted()
{
    m_inspectors->privateCloudSyncUpdateCheckCompleted();
}

void AIActionMapWidget::privateCloudSyncUpdateListStarted()
{
    m_inspectors->privateCloudSyncUpdateListStarted();
}

void AIActionMapWidget::privateCloudSyncUpdateListCompleted()
{
    m_inspectors->privateCloudSyncUpdateListCompleted();
}

void AIActionMapWidget::privateCloudSyncUpdateBaseTokenValid(bool valid)
{
    m_inspectors->privateCloudSyncUpdateBaseTokenValid(valid);
}

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    m_inspectors->defaultResetAllTablesRequested();
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    m_inspectors->defaultReloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    m_inspectors->defaultShowPrivateSyncSettingsRequested();
}

void AIActionMapWidget::cloudLoginPickerShowPage(const QString &page)
{
    m_inspectors->cloudLoginPickerShowPage(page);
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    m_inspectors->cloudPickerResetLogin();
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                                       const QString &password, bool passwordEnabled)
{
    m_inspectors->cloudPickerResetLoginWithEmail(email, emailEnabled, password, passwordEnabled);
}

void AIActionMapWidget::cloudSharePickerShowPage(const QString &page)
{
    m_inspectors->cloudSharePickerShowPage(page);
}

void AIActionMapWidget::cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options)
{
    m_inspectors->cloudShareStatusChanged(uid, options);
}

void AIActionMapWidget::cloudLoginReloadUptimeHeader()
{
    m_inspectors->cloudLoginReloadUptimeHeader();
}
