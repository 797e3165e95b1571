#pragma once

#include "sync/cloud/membermodel.h"

#include <QObject>
#include <QString>

class ActionModel;

// The cloud account handler the task view publishes as "QtCloudLoginHandler".
// Sign-in, sign-up and sharing are not wired to the cloud service yet; the
// handler already carries the requests the task view relays, so the view's
// connections stand.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);

    // The task model the account pickers act on; only kept.
    void setModel(ActionModel *model);
    // Which list the sharing pickers act on: a project with its members
    // (options 0), or none (an empty UID, options 1); only kept until the
    // sharing pickers come.
    void setCurrentSelection(const QString &uid, MemberModel::MemberOptions options);
    QString currentSelectionUID() const { return m_selectionUID; }
    MemberModel::MemberOptions currentSelectionOptions() const { return m_selectionOptions; }

signals:
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void pickerShowPage(const QString &page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(const QString &email, bool emailEnabled, const QString &password,
                                   bool passwordEnabled);
    void sharePickerShowPage(const QString &page);
    void shareStatusChanged(const QString &uid, MemberModel::MemberOptions options);
    void uptimeModelChanged();

private:
    ActionModel *m_model = nullptr;
    QString m_selectionUID;
    MemberModel::MemberOptions m_selectionOptions = MemberModel::ProjectMembers;
};
