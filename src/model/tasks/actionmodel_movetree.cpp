/*
 * Moves a task and its descendants to another project, handing TaskMoves only uids that pass
 * isWritableTaskUID.
 */
#include "model/tasks/actionmodel.h"

#include "data/taskmoves.h"

bool ActionModel::moveTaskTreeToProject(const QString &uid, const QString &projectuid, QStringList *descendants)
{
    if (!isWritableTaskUID(uid))
        return false;
    return TaskMoves(m_db, m_privateCloudSyncController).moveTreeToProject(uid, projectuid, descendants);
}
