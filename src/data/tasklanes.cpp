/*
 * Reads and changes the lanes stored in "aikanbanstreams" and the lane reference that tasks keep
 * in kanban_uid. A task belongs to a lane only through that column, so moving a task updates the
 * task row and leaves the lane alone. The reads use SqlReader, apart from colorId, which needs a
 * default other than empty; the writes each hand one statement to ChangeLog::writeRow.
 */
#include "data/tasklanes.h"

#include "core/xadebug.h"
#include "data/changelog.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kLanesTable = QStringLiteral("aikanbanstreams");
// There is no condition on deletion or completion, so trashed and completed tasks of the lane are
// returned too.
const QString kLaneTasks = QStringLiteral("select uid from aiitems where kanban_uid=? and aiprojects_uid=?");
const QString kTaskLane = QStringLiteral("select kanban_uid from aiitems where uid=?");
const QString kLaneColor = QStringLiteral("select color from aikanbanstreams where uid=?");
const QString kLaneName = QStringLiteral("select name from aikanbanstreams where uid=?");
const QString kInsertLane = QStringLiteral(
    "insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET) values (?, ?, 'P', ?)");
// The lane row stays in the table, and its tasks keep their kanban_uid.
const QString kRemoveLane = QStringLiteral("update aikanbanstreams set deleted_flag=1, deleted_dt=? where uid=?");
const QString kInsertLaneTask = QStringLiteral(
    "insert into aiitems (uid, aiprojects_uid, super_uid, name, kanban_uid, task_type, flagged,"
    " priority, protectionlevel, created_dt) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kSetTaskLane = QStringLiteral("update aiitems set kanban_uid=? where uid=?");

} // namespace

TaskLanes::TaskLanes(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

QStringList TaskLanes::taskUIDs(const QString &laneUID, const QString &projectUID) const
{
    return SqlReader::firstColumn(m_db, kLaneTasks, {laneUID, projectUID});
}

QString TaskLanes::laneOfTask(const QString &taskUID) const
{
    return SqlReader::lastText(m_db, kTaskLane, {taskUID});
}

int TaskLanes::colorId(const QString &laneUID) const
{
    // This default survives a closed connection, a failed statement and a missing row. A stored
    // NULL is different: toInt() turns it into 0.
    int colorId = 9;
    if (!m_db.isOpen()) {
        XADebug() << "ActionModel: no open connection for" << kLaneColor;
        return colorId;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A failure is logged and fails an open unit of work on the connection.
    if (!XADBHelper::exec(query, m_db, kLaneColor, {laneUID}))
        return colorId;
    while (query.next())
        colorId = query.value(0).toInt();
    return colorId;
}

QString TaskLanes::name(const QString &laneUID) const
{
    return SqlReader::lastText(m_db, kLaneName, {laneUID});
}

bool TaskLanes::insertLane(const QString &uid, const QString &name, const QString &projectUID) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertLane, {uid, name, projectUID}, QStringLiteral("INSERT"), kLanesTable, uid);
}

bool TaskLanes::trashLane(const QString &uid, const QString &deletedAt) const
{
    return ChangeLog(m_db, m_queue).writeRow(kRemoveLane, {deletedAt, uid}, QStringLiteral("UPDATE"), kLanesTable, uid);
}

// Values are bound by position to ten placeholders, so the list needs exactly ten entries, and the
// first must be the same uid that is logged.
bool TaskLanes::insertTask(const QString &uid, const QVariantList &values) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertLaneTask, values, QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid);
}

bool TaskLanes::setLaneOfTask(const QString &taskUID, const QVariant &lane) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kSetTaskLane, {lane, taskUID}, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), taskUID);
}
