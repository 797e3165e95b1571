#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"

namespace {

const QString kSoftDeleteTask = QStringLiteral(
    "update aiitems set deleted_flag=1, deleted_dt=? where uid=? and (deleted_flag is null or deleted_flag = 0)");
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
        if (!updateEachWithLog(kSoftDeleteTask, getUndeletedTasksForProjectUID(project), {now},
                               QStringLiteral("aiitems")))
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
