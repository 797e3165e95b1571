#include "model/tasks/actionmodel.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlQuery>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlRecord>

namespace {

const QString kTasks = QStringLiteral("aiitems");
const QString kUpdate = QStringLiteral("UPDATE");

// The completion and deletion writes carry their condition in the UPDATE
// itself, so the test and the write cannot drift apart, and a task in the
// wrong state (or no task at all) writes and logs nothing.
// The open test is wrapped so that the row is found by its UID: a bare
// "completed_dt is null" lets SQLite walk the index of all open tasks instead,
// some 30 ms per row in a list of 50,000.
const QString kComplete = QStringLiteral(
    "update aiitems set completed_dt=? where uid=? and coalesce(completed_dt, null) is null");
const QString kCompleteAlways = QStringLiteral("update aiitems set completed_dt=? where uid=?");
// An empty completion text counts as completed too.
const QString kReopenState = QStringLiteral(
    "update aiitems set completed_dt=null where uid=? and completed_dt is not null");
const QString kTrash = QStringLiteral(
    "update aiitems set deleted_flag=1, deleted_dt=? where uid=?"
    " and ") + LiveRows::condition();
const QString kRestoreState =
    QStringLiteral("update aiitems set deleted_flag=null, deleted_dt=null where uid=?");
const QString kLiveChild = QStringLiteral(
    "select uid from aiitems where ") + LiveRows::condition() + QStringLiteral(" and super_uid=?"
    " and uid<>''");

const QString kSubtree = QStringLiteral(
    "with recursive below(uid, super_uid) as ("
    " select uid, super_uid from aiitems where super_uid=?"
    " union select t.uid, t.super_uid from aiitems t join below b on t.super_uid=b.uid)"
    " select uid, super_uid from below");

const QString kInsertProgress = QStringLiteral(
    "insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, progresspercent,"
    " entrydts) values (?, ?, ?, ?, ?, ?, ?)");
// Entries of the same second: the one stored last is the newest.
const QString kLastProgress = QStringLiteral(
    "select * from aiitemprogress where itemuid=? order by entrydts desc, id desc");

const QString kConvertedFields = QStringLiteral(
    "select task_type, priority, protectionlevel, flagged, consulted, comment, start_dt, end_dt"
    " from aiitems where uid=?");
// In the order of kConvertedFields: a task's defaults, flags, colour marker,
// note and dates become the project's.
const QString kCopyFieldsToProject = QStringLiteral(
    "update aiprojects set task_type=?, task_priority=?, protectionlevel=?, flagged=?,"
    " viewsettings=?, comment=?, start_dt=?, end_dt=? where uid=?");
// A new project has no share tag, so the moved tasks lose theirs.
const QString kMoveToProject =
    QStringLiteral("update aiitems set aiprojects_uid=?, informonprogress=null where uid=?");
const QString kDetachChildren = QStringLiteral("update aiitems set super_uid=null where super_uid=?");

QString nowAsSQLDate()
{
    return XAFormats::qDateTimeToSQLDate(Clock::nowUtc());
}

// Rows of reserved UIDs are never written; an empty UID names no task.
bool isTaskUID(const QString &uid)
{
    return !uid.isEmpty() && !ReservedUids::isReservedUid(uid);
}

} // namespace

// ---- Completion and deletion ----------------------------------------------------

void ActionModel::checkAndMarkAsCompleted(const QString &uid)
{
    if (isTaskUID(uid))
        writeWithLog(kUpdate, kTasks, kComplete, {nowAsSQLDate(), uid}, uid);
}

void ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    if (!isTaskUID(uid))
        return;
    const QString date = completionDate.isEmpty() ? nowAsSQLDate() : completionDate;
    writeWithLog(kUpdate, kTasks, kCompleteAlways, {date, uid}, uid);
}

bool ActionModel::uncompleteItem(const QString &uid)
{
    return isTaskUID(uid) && writeWithLog(kUpdate, kTasks, kReopenState, {uid}, uid);
}

void ActionModel::checkAndMarkAsDeleted(QString uid)
{
    if (isTaskUID(uid))
        writeWithLog(kUpdate, kTasks, kTrash, {nowAsSQLDate(), uid}, uid);
}

void ActionModel::undeleteItem(const QString &uid)
{
    if (isTaskUID(uid))
        writeWithLog(kUpdate, kTasks, kRestoreState, {uid}, uid);
}

bool ActionModel::hasUndeletedSubtasks(const QString &uid) const
{
    // An empty UID would match every top-level task.
    return !uid.isEmpty() && !getValueFromSQL(kLiveChild, {uid}).toString().isEmpty();
}

QStringList ActionModel::subtreeUIDsForTaskUID(const QString &uid) const
{
    if (uid.isEmpty())
        return {};
    // UNION (not UNION ALL) ends the recursion at a stored loop on both
    // servers: a pair met again adds no row.
    QSqlQuery query = execBound(kSubtree, {uid});
    QHash<QString, QStringList> children;
    while (query.next()) {
        const QString child = query.value(0).toString();
        if (!child.isEmpty())
            children[query.value(1).toString()].append(child);
    }
    QStringList result;
    QSet<QString> seen{uid};
    // Depth first without recursion: a deep tree cannot exhaust the stack.
    QList<QPair<QString, int>> stack{{uid, 0}};
    while (!stack.isEmpty()) {
        QPair<QString, int> &top = stack.last();
        const QStringList &below = children.value(top.first);
        if (top.second >= below.size()) {
            stack.removeLast();
            continue;
        }
        const QString next = below.at(top.second++);
        if (seen.contains(next))
            continue;
        seen.insert(next);
        result << next;
        stack.append({next, 0});
    }
    return result;
}

QStringList ActionModel::markTasksAsCompleted(const QStringList &uids)
{
    return stampTasks(uids, kComplete, "completing");
}

QStringList ActionModel::markTasksAsDeleted(const QStringList &uids)
{
    return stampTasks(uids, kTrash, "deleting");
}

QStringList ActionModel::stampTasks(const QStringList &uids, const QString &sql, const char *what)
{
    QStringList changed;
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return changed;
    const QString now = nowAsSQLDate();
    for (const QString &uid : uids) {
        if (isTaskUID(uid) && writeWithLog(kUpdate, kTasks, sql, {now, uid}, uid))
            changed << uid;
    }
    if (!transaction.commit()) {
        XADebug() << "ActionModel:" << what << uids.size() << "tasks failed";
        return {};
    }
    return changed;
}

void ActionModel::removeRowFromView(int row, const QModelIndex &parent)
{
    ActionItem *parentItem = itemForIndex(parent);
    ActionItem *child = parentItem ? parentItem->child(row) : nullptr;
    if (!child)
        return;
    beginRemoveRows(parent, row, row);
    parentItem->removeChild(child);
    // Views may still hold the row until the next reset, which frees it.
    m_detachedItems.append(child);
    endRemoveRows();
}

// ---- Progress entries -----------------------------------------------------------

bool ActionModel::addProgressForUID(const QString &uid, const QString &processedby,
                                    const QString &results, const QString &nextsteps, int progress)
{
    if (!isTaskUID(uid))
        return false;
    const QString entryUID = XAFormats::createNewUID(QString());
    if (!writeWithLog(QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), kInsertProgress,
                      {entryUID, uid, processedby, results, nextsteps, progress, nowAsSQLDate()},
                      entryUID))
        return false;

    // The task carries its latest percentage even where this list does not
    // show it: the other lists read it from the row.
    const QModelIndex shown = indexForUID(uid, QString());
    if (shown.isValid()) {
        const QModelIndex cell = index(shown.row(), ProgressPercentColumn, shown.parent());
        if (!setData(cell, progress, Qt::EditRole))
            XADebug() << "ActionModel: percentage of" << uid << "not stored";
    } else if (!setColumnForUID(kTasks, QStringLiteral("progresspercent"), progress, uid)) {
        XADebug() << "ActionModel: percentage of" << uid << "not stored";
    }
    // The result tells about the entry only.
    return true;
}

QVariantMap ActionModel::getLastProgress(const QString &uid) const
{
    QSqlQuery query = execBound(kLastProgress, {uid});
    QVariantMap entry;
    if (!query.next())
        return entry;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        entry.insert(record.fieldName(i).toLower(), query.value(i));
    return entry;
}

// ---- Task to project ------------------------------------------------------------

QString ActionModel::convertUIDToProject(const QString &uid)
{
    if (!isTaskUID(uid))
        return {};
    const QStringList below =
        hasSubtasks(uid) ? getSubtasksUIDListForTaskUID(uid, QString()) : QStringList();

    // One unit of work: the project, its fields, the moved subtree and the
    // trashed task stand together. Trashing the task while its subtasks
    // stayed below it would hide them with it, beside an empty project.
    QString projectUID;
    {
        DBTransaction transaction(m_db);
        if (!transaction.isActive())
            return {};
        projectUID = createNewProject(getItemNameForItemUID(uid));
        if (projectUID.isEmpty()) {
            XADebug() << "ActionModel: no project made from" << uid;
            return {};
        }

        QSqlQuery fields = execBound(kConvertedFields, {uid});
        QVariantList values;
        if (fields.next()) {
            // Values go over as they are stored: a missing date or level
            // stays NULL rather than becoming text in a number or date column.
            for (int i = 0; i < fields.record().count(); ++i)
                values << fields.value(i);
        }
        fields.finish();
        if (!values.isEmpty()) {
            values << projectUID;
            if (!writeWithLog(kUpdate, QStringLiteral("aiprojects"), kCopyFieldsToProject, values,
                              projectUID))
                return {};
        }

        // Every task below arrives in the project, and the former children
        // become its top level.
        for (const QString &task : below) {
            if (!writeWithLog(kUpdate, kTasks, kMoveToProject, {projectUID, task}, task))
                return {};
        }
        if (!below.isEmpty() && !runCommand(kDetachChildren, {uid}))
            return {};

        checkAndMarkAsDeleted(uid);
        if (!transaction.commit()) {
            qCWarning(lcModelTasks) << "ActionModel: task" << uid << "not converted:" << transaction.errorText();
            return {};
        }
    }
    reloadItems();
    return projectUID;
}
