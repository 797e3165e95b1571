// The cloud sync state and the cloud login and share pickers. Until the
// private cloud comes with its own family these are least stand-ins that
// note their calls (recordedCalls()), and the login handler's requests go
// on as the view's signals. Their bodies live in Inspectors (inspectors.h)
// and the view hands its calls on.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

// Takes the calls about cloud sync progress, login and sharing that reach the view. Each goes from
// TaskViewInspectorFace to the method of the same name in Inspectors, and ends there in one of two
// ways: its name is given to standIn(), or, for the three default requests, a signal of the view
// is emitted. No state is kept here, and no order between started and completed calls is checked.
void AIActionMapWidget::Inspectors::showShareOnCloudPicker()
{
    m_view.standIn("showShareOnCloudPicker");
}

void AIActionMapWidget::Inspectors::privateCloudSyncStarted()
{
    // The text is the method's own name written out by hand, here and in the methods below, so
    // renaming one means changing its text too.
    m_view.standIn("privateCloudSyncStarted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncCompleted()
{
    m_view.standIn("privateCloudSyncCompleted");
}

void AIActionMapWidget::Inspectors::privateCloudSyncStatusUpdated(int done, int total)
{
    // Only the name is handed over: progress of 1 out of 10 and of 10 out of 10 leave the same
    // note.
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
    // A valid and an invalid token are noted alike.
    Q_UNUSED(valid)
    m_view.standIn("privateCloudSyncUpdateBaseTokenValid");
}

void AIActionMapWidget::Inspectors::defaultResetAllTablesRequested()
{
    // The signal belongs to the widget, so it is emitted on m_view. With nothing connected to it,
    // the request has no effect.
    emit m_view.resetAllTablesRequested();
}

void AIActionMapWidget::Inspectors::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    // The merge type goes on as it came, without a range check; its meaning is up to the receiver.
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
    // Neither the address nor the password is passed to standIn(), so the note of this call holds
    // no login data.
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
    // The note does not tell which item changed or what its new options are.
    Q_UNUSED(uid)
    Q_UNUSED(options)
    m_view.standIn("cloudShareStatusChanged");
}

void AIActionMapWidget::Inspectors::cloudLoginReloadUptimeHeader()
{
    m_view.standIn("cloudLoginReloadUptimeHeader");
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::showShareOnCloudPicker()
{
    // The forwards from here on pass their arguments unchanged and return nothing, so a caller
    // cannot tell a noted call from an emitted one.
    self().m_inspectors->showShareOnCloudPicker();
}

void TaskViewInspectorFace::privateCloudSyncStarted()
{
    self().m_inspectors->privateCloudSyncStarted();
}

void TaskViewInspectorFace::privateCloudSyncCompleted()
{
    self().m_inspectors->privateCloudSyncCompleted();
}

void TaskViewInspectorFace::privateCloudSyncStatusUpdated(int done, int total)
{
    self().m_inspectors->privateCloudSyncStatusUpdated(done, total);
}

void TaskViewInspectorFace::privateCloudSyncUpdateCheckStarted()
{
    self().m_inspectors->privateCloudSyncUpdateCheckStarted();
}

void TaskViewInspectorFace::privateCloudSyncUpdateCheckCompleted()
{
    self().m_inspectors->privateCloudSyncUpdateCheckCompleted();
}

void TaskViewInspectorFace::privateCloudSyncUpdateListStarted()
{
    self().m_inspectors->privateCloudSyncUpdateListStarted();
}

void TaskViewInspectorFace::privateCloudSyncUpdateListCompleted()
{
    self().m_inspectors->privateCloudSyncUpdateListCompleted();
}

void TaskViewInspectorFace::privateCloudSyncUpdateBaseTokenValid(bool valid)
{
    self().m_inspectors->privateCloudSyncUpdateBaseTokenValid(valid);
}

void TaskViewInspectorFace::defaultResetAllTablesRequested()
{
    self().m_inspectors->defaultResetAllTablesRequested();
}

void TaskViewInspectorFace::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    // The one forward here whose argument travels all the way into a signal.
    self().m_inspectors->defaultReloadPrivateSyncConnectionRequested(mergeType);
}

void TaskViewInspectorFace::defaultShowPrivateSyncSettingsRequested()
{
    self().m_inspectors->defaultShowPrivateSyncSettingsRequested();
}

void TaskViewInspectorFace::cloudLoginPickerShowPage(const QString &page)
{
    self().m_inspectors->cloudLoginPickerShowPage(page);
}

void TaskViewInspectorFace::cloudPickerResetLogin()
{
    self().m_inspectors->cloudPickerResetLogin();
}

void TaskViewInspectorFace::cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                                           const QString &password, bool passwordEnabled)
{
    // Two strings and two flags alternate here; exchanging the address and the password would
    // still compile, so the order has to be kept by hand.
    self().m_inspectors->cloudPickerResetLoginWithEmail(email, emailEnabled, password, passwordEnabled);
}

void TaskViewInspectorFace::cloudSharePickerShowPage(const QString &page)
{
    self().m_inspectors->cloudSharePickerShowPage(page);
}

void TaskViewInspectorFace::cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options)
{
    // The options keep their MemberModel type through both layers, with no conversion to a number.
    self().m_inspectors->cloudShareStatusChanged(uid, options);
}

void TaskViewInspectorFace::cloudLoginReloadUptimeHeader()
{
    self().m_inspectors->cloudLoginReloadUptimeHeader();
}
