/*
 * Answers questions about projects, contexts and tasks straight from the database: each call
 * builds a short-lived query object over a connection, returns what it finds and leaves the
 * model's rows as they are.
 */
#include "model/library/projectlistmodel.h"

#include "data/libraryqueries.h"
#include "data/recordqueries.h"

int ProjectListModel::getProjectMemberTypeForSharedProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).memberType(uid);
}

QString ProjectListModel::getProjectNameForProjectUID(const QString &uid) const
{
    // Null, not empty, means the UID has no reserved title; only then is the stored project name
    // read.
    const QString title = RecordQueries::reservedTitle(uid, RecordQueries::TitleStyle::Library);
    return title.isNull() ? RecordQueries(m_db).projectName(uid) : title;
}

QString ProjectListModel::getContextsForUID(const QString &uid, const QString &type) const
{
    return RecordQueries(m_db).linkedContextSubjects(RecordQueries::LinkOwner::Project, uid, type);
}

QString ProjectListModel::getProjectUIDForActionUID(const QString &uid) const
{
    return RecordQueries(m_db).projectOfTask(uid);
}

QStringList ProjectListModel::getUndeletedTasksForProjectUID(const QString &uid) const
{
    return LibraryQueries(m_db).liveTasksOfProject(uid);
}

QStringList ProjectListModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db) const
{
    // A default-constructed connection is not valid and falls back to the model's own.
    return LibraryQueries(db.isValid() ? db : m_db).tasksOfContext(uid);
}
