#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"

namespace {

const QString kTrashProjectTasks = QStringLiteral(
    "update aiitems set deleted_flag=1, deleted_dt=? where aiprojects_uid=? and ") + LiveRows::condition();
const QString kDeleteProject = QStringLiteral("update aiprojects set deleted_flag=1 where uid=?");
const QString kDeleteContext = QStringLiteral("update aicontexts set deleted_flag=1 where uid=?");

} // namespace

bool ProjectListModel::deleteProjectTree(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    QStringList projects = getSubprojectUIDListForProjectUID(uid);
    projects << uid;
    const QString now = XAFormats::qDateTimeToSQLDate(Clock::nowUtc());
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &project : qAsConst(projects)) {
        // One statement trashes the project's live tasks; each task still
        // gets its change-log row.
        const QStringList tasks = getUndeletedTasksForProjectUID(project);
        if (!tasks.isEmpty() && !runCommand(kTrashProjectTasks, {now, project}))
            return false;
        for (const QString &task : tasks)
            if (!addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), task))
                return false;
        if (!writeWithLog(kDeleteProject, {project}, QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), project))
            return false;
    }
    return transaction.commit();
}

bool ProjectListModel::deleteContextTree(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    QStringList contexts = getSubcontextUIDListForContextUID(uid);
    contexts << uid;
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &context : qAsConst(contexts)) {
        if (!removeContextAssignmentsForContextUID(context))
            return false;
        if (!writeWithLog(kDeleteContext, {context}, QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), context))
            return false;
    }
    return transaction.commit();
}
