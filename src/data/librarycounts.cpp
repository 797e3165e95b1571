#include "data/librarycounts.h"

#include "core/reserveduids.h"
#include "data/dbschema.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

// Tasks up to the unlocked level, and tasks without a level.
QString libCountProtection(const QSqlDatabase &db)
{
    return DBSchema::withinProtectionLevel(db.driverName(), QStringLiteral("ai.protectionlevel"));
}

// Each kind is counted from an index that holds just the rows it counts
// in UID order (see DBSchema): the conditions are the indexes' own and the
// count reads nothing but the index. The distinct is no habit: the tasks'
// UID column has no unique constraint, stored files may hold a UID twice,
// and such a task counts once.
const QString kLibCountCompleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                                   + DBSchema::completedLiveCondition() + QStringLiteral(")");
const QString kLibCountDeleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                                 + DBSchema::inTrashCondition() + QStringLiteral(")");
const QString kLibProjectOpenLive = QStringLiteral("(") + DBSchema::openLiveCondition() + QStringLiteral(")");
const QString kLibCountProject = QStringLiteral(
                                     "select count(distinct ai.uid) from aiitems ai where ai.aiprojects_uid=? and ")
                                 + kLibProjectOpenLive;
const QString kLibCountsByProject = QStringLiteral(
                                        "select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where ")
                                    + kLibProjectOpenLive;
// A task linked to a context several times (with several link types, which
// the links table allows: its rows are told apart by their own UID and
// type, not by task and context) counts once, hence the distinct. The links
// come in context and task order from their own index, each open task is
// then a look-up by UID in the index that holds just the open tasks; the
// link's live test is written so that the deleted_flag index does not take
// the scan over.
const QString kLibOpenLinkedTasks = QStringLiteral(" from aiitemcontext ac, aiitems ai where ai.uid=ac.itemuid and ")
                                    + LiveRows::unindexedCondition("ac") + QStringLiteral(" and (")
                                    + DBSchema::openLiveCondition("ai") + QStringLiteral(")");
// One context alone: its links, each task looked up by UID.
const QString kLibCountContext = QStringLiteral("select count(distinct ac.itemuid)") + kLibOpenLinkedTasks
                                 + QStringLiteral(" and ac.contextuid=?");
const QString kLibCountsByContext = QStringLiteral("select ac.contextuid, count(distinct ac.itemuid)")
                                    + kLibOpenLinkedTasks;

const QString kLibCountTasks = QStringLiteral("select count(*) from aiitems where ") + LiveRows::condition();
const QString kLibCountTrash = QStringLiteral("select count(*) from aiitems where deleted_flag=1");
const QString kLibOpenOnly = QStringLiteral(" and (completed_dt = '' or completed_dt is null)");
const QString kLibActionsOnly = QStringLiteral(" and (task_type=0 or cast(task_type as varchar(20))='')");

// Two-column rows as a map; false when the statement failed.
bool libCountMap(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                 QHash<QString, QString> *map)
{
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values))
        return false;
    while (query.next())
        map->insert(query.value(0).toString(), query.value(1).toString());
    return true;
}

bool libWindowTexts(const QDateTime &start, const QDateTime &end, QVariantList *values, int times)
{
    if (!start.isValid() || !end.isValid())
        return false;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString s = start.toUTC().toString(format) + QStringLiteral(" +0000");
    const QString e = end.toUTC().toString(format) + QStringLiteral(" +0000");
    for (int i = 0; i < times; ++i)
        *values << s << e;
    return true;
}

} // namespace

LibraryCounts::LibraryCounts(QSqlDatabase db)
    : m_db(std::move(db))
{
}

QString LibraryCounts::projectCount(const QString &uid, int authenticationLevel) const
{
    if (uid == ReservedUids::kCompleted)
        return SqlReader::lastText(m_db, kLibCountCompleted + libCountProtection(m_db), {authenticationLevel});
    if (uid == ReservedUids::kTrash)
        return SqlReader::lastText(m_db, kLibCountDeleted + libCountProtection(m_db), {authenticationLevel});
    return SqlReader::lastText(m_db, kLibCountProject + libCountProtection(m_db), {uid, authenticationLevel});
}

QString LibraryCounts::contextCount(const QString &uid, int authenticationLevel) const
{
    return SqlReader::lastText(m_db, kLibCountContext + libCountProtection(m_db), {uid, authenticationLevel});
}

bool LibraryCounts::projectCounts(int authenticationLevel, QHash<QString, QString> *counts) const
{
    return libCountMap(m_db, projectCountsStatement(m_db.driverName()), {authenticationLevel}, counts);
}

bool LibraryCounts::contextCounts(int authenticationLevel, QHash<QString, QString> *counts) const
{
    return libCountMap(m_db, contextCountsStatement(m_db.driverName()), {authenticationLevel}, counts);
}

QString LibraryCounts::projectCountsStatement(const QString &driverName)
{
    return kLibCountsByProject + DBSchema::withinProtectionLevel(driverName, QStringLiteral("ai.protectionlevel"))
           + QStringLiteral(" group by ai.aiprojects_uid");
}

QString LibraryCounts::contextCountsStatement(const QString &driverName)
{
    return kLibCountsByContext + DBSchema::withinProtectionLevel(driverName, QStringLiteral("ai.protectionlevel"))
           + QStringLiteral(" group by ac.contextuid");
}

int LibraryCounts::dueTasks(const QDateTime &start, const QDateTime &end, bool includeCompleted,
                            bool onlyActions) const
{
    QString sql = kLibCountTasks;
    QVariantList values;
    if (!includeCompleted)
        sql += kLibOpenOnly;
    if (libWindowTexts(start, end, &values, 2))
        sql += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
    if (onlyActions)
        sql += kLibActionsOnly;
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::openTasks(const QDateTime &start, const QDateTime &end) const
{
    QString sql = kLibCountTasks + kLibOpenOnly;
    QVariantList values;
    if (libWindowTexts(start, end, &values, 1))
        sql += QStringLiteral(" and (review_dt >= ? and review_dt <= ?)");
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::completedTasks(const QDateTime &start, const QDateTime &end, bool onlyActions) const
{
    QString sql = kLibCountTasks + QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    if (libWindowTexts(start, end, &values, 1))
        sql += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    if (onlyActions)
        sql += kLibActionsOnly;
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::deletedTasks() const
{
    return SqlReader::firstValue(m_db, kLibCountTrash).toInt();
}

LibraryCounts::Dashboard LibraryCounts::dashboard(const QDateTime &periodStart, const QDateTime &periodEnd) const
{
    // The conditions of the single counters, each summed over one pass of
    // the dashboard index, which covers every column they read.
    const QString live = LiveRows::condition();
    const QString open = kLibOpenOnly;
    const QString completed = QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    QString due = live + open;
    QString completedInPeriod = live + completed;
    if (libWindowTexts(periodStart, periodEnd, &values, 2)) {
        due += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
        // The period once more, for the completion date.
        values << values.at(0) << values.at(1);
        completedInPeriod += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    }
    due += kLibActionsOnly;
    completedInPeriod += kLibActionsOnly;
    auto sum = [](const QString &condition) {
        return QStringLiteral("coalesce(sum(case when ") + condition + QStringLiteral(" then 1 else 0 end), 0)");
    };
    const QString sql = QStringLiteral("select ") + sum(live + open) + QStringLiteral(", ") + sum(live + completed)
                        + QStringLiteral(", ") + sum(QStringLiteral("deleted_flag=1")) + QStringLiteral(", ") + sum(due)
                        + QStringLiteral(", ") + sum(completedInPeriod) + QStringLiteral(" from aiitems");
    Dashboard counters;
    QSqlDatabase connection = m_db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values) || !query.next())
        return counters;
    counters.openTasks = query.value(0).toInt();
    counters.completedTasks = query.value(1).toInt();
    counters.deletedTasks = query.value(2).toInt();
    counters.dueActions = query.value(3).toInt();
    counters.completedActions = query.value(4).toInt();
    return counters;
}
