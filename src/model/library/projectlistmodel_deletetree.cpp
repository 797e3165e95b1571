/*
 * Deletes a project or context together with the records found below it, by handing the writer one
 * list with the record itself last; the model's own rows are left as they are.
 */
#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/librarywriter.h"

bool ProjectListModel::deleteProjectTree(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    QStringList projects = getSubprojectUIDListForProjectUID(uid);
    projects << uid;
    return writer().deleteProjects(projects, XAFormats::qDateTimeToSQLDate(Clock::nowUtc()));
}

bool ProjectListModel::deleteContextTree(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    QStringList contexts = getSubcontextUIDListForContextUID(uid);
    contexts << uid;
    return writer().deleteContexts(contexts);
}
