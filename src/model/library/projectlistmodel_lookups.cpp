#include "model/library/projectlistmodel.h"

#include "data/liverows.h"
#include "data/recordqueries.h"
#include "data/sqlreader.h"

namespace {

const QString kLiveTasksOfProject = QStringLiteral(
    "select uid from aiitems where ") + LiveRows::condition() + QStringLiteral(" and aiprojects_uid=? order by id");
const QString kTasksOfContext = QStringLiteral("select itemuid from aiitemcontext where contextuid=? order by id");

QStringList withoutEmpty(QStringList list)
{
    list.removeAll(QString());
    return list;
}

} // namespace

int ProjectListModel::getProjectMemberTypeForSharedProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).memberType(uid);
}

QString ProjectListModel::getProjectNameForProjectUID(const QString &uid) const
{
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
    return withoutEmpty(SqlReader::firstColumn(m_db, kLiveTasksOfProject, {uid}));
}

QStringList ProjectListModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db) const
{
    return withoutEmpty(SqlReader::firstColumn(db.isValid() ? db : m_db, kTasksOfContext, {uid}));
}
