/*
 * Stores the task model pointer and the current selection as plain values: no signal is emitted
 * when they change, and the handler never deletes the model.
 */
#include "sync/cloud/aicloudlogininspectorhandler.h"

#include "sync/cloud/logging.h"

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    qCDebug(lcSyncCloud) << "AICloudLoginInspectorHandler::setModel" << model;
    m_model = model;
}

void AICloudLoginInspectorHandler::setCurrentSelection(const QString &uid, MemberModel::MemberOptions options)
{
    m_selectionUID = uid;
    m_selectionOptions = options;
}
