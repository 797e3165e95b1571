/*
 * Reads the columns of a task that a replayed change touched and puts single values back, with one
 * fixed UPDATE per kind of change. The setters only choose a statement and its values; they all
 * end in write(), which passes the table, the operation and the UID to ChangeLog. No setter tests
 * the row's present state, so a comparison has to be made on what read() returned before writing.
 * purged() answers one question for a whole list of tasks instead.
 */
#include "data/taskreplaywriter.h"

#include "core/reserveduids.h"
#include "data/changelog.h"
#include "data/sqlreader.h"

#include <QSqlQuery>

namespace {

const QString kReplayUpdate = QStringLiteral("UPDATE");
const QString kReplayTasks = QStringLiteral("aiitems");

// The column order is fixed by read(), which picks the values by position, 0 to 5.
const QString kReplayRead = QStringLiteral(
    "select super_uid, aiprojects_uid, deleted_flag, completed_dt, review_dt, duration"
    " from aiitems where uid=?");
const QString kReplayTrash = QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?");
const QString kReplayRestore =
    QStringLiteral("update aiitems set deleted_flag=null, deleted_dt=null where uid=?");
const QString kReplayComplete = QStringLiteral("update aiitems set completed_dt=? where uid=?");
const QString kReplayReopen = QStringLiteral("update aiitems set completed_dt=null where uid=?");
const QString kReplayReview = QStringLiteral("update aiitems set review_dt=? where uid=?");
const QString kReplayDuration = QStringLiteral("update aiitems set duration=? where uid=?");
const QString kReplayParent = QStringLiteral("update aiitems set super_uid=? where uid=?");
const QString kReplayParentAndProject = QStringLiteral(
    "update aiitems set super_uid=?, aiprojects_uid=?, informonprogress=? where uid=?");
const QString kReplayProject =
    QStringLiteral("update aiitems set aiprojects_uid=?, informonprogress=? where uid=?");
// %1: the placeholders of one batch of UIDs.
const QString kReplayPurged = QStringLiteral("select uid from aiitems where deleted_flag=? and uid in (%1)");

// Placeholders per statement: well below the smallest limit of the servers
// and older SQLite builds (999).
constexpr int kReplayBatch = 400;

// An empty value is stored as NULL, never as an empty text.
QVariant replayValue(const QVariant &value)
{
    // The number 0 is kept: its text is "0" and not empty, so a duration of 0 is written as 0,
    // while an empty text becomes NULL.
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        return QVariant(QVariant::String);
    return value;
}

} // namespace

TaskReplayWriter::TaskReplayWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

TaskReplayWriter::StoredTask TaskReplayWriter::read(const QString &uid) const
{
    StoredTask task;
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return task;
    QSqlQuery query = SqlReader::rows(m_db, kReplayRead, {uid});
    if (!query.next())
        return task;
    // A NULL of a number column reads "0" on the server: NULL is empty.
    const auto text = [&query](int column) {
        return query.isNull(column) ? QString() : query.value(column).toString();
    };
    task.found = true;
    task.parent = text(0);
    task.project = text(1);
    // A NULL flag reads as 0, the same as a task outside the trash; 1 and kPurged stay
    // distinguishable.
    task.deleted = query.value(2).toInt();
    task.completed = text(3);
    task.review = text(4);
    task.duration = text(5);
    return task;
}

bool TaskReplayWriter::write(const QString &sql, const QVariantList &values, const QString &uid) const
{
    // The UID is given twice: as the last entry of values for the where clause, and here to name
    // the row in the change log.
    return ChangeLog(m_db, m_queue).writeRow(sql, values, kReplayUpdate, kReplayTasks, uid);
}

bool TaskReplayWriter::trash(const QString &uid, const QString &now) const
{
    return write(kReplayTrash, {now, uid}, uid);
}

bool TaskReplayWriter::restore(const QString &uid) const
{
    return write(kReplayRestore, {uid}, uid);
}

bool TaskReplayWriter::complete(const QString &uid, const QString &now) const
{
    return write(kReplayComplete, {now, uid}, uid);
}

bool TaskReplayWriter::reopen(const QString &uid) const
{
    return write(kReplayReopen, {uid}, uid);
}

bool TaskReplayWriter::setReview(const QString &uid, const QVariant &review) const
{
    return write(kReplayReview, {replayValue(review), uid}, uid);
}

bool TaskReplayWriter::setDuration(const QString &uid, const QVariant &duration) const
{
    return write(kReplayDuration, {replayValue(duration), uid}, uid);
}

bool TaskReplayWriter::setParent(const QString &uid, const QVariant &parent) const
{
    return write(kReplayParent, {replayValue(parent), uid}, uid);
}

bool TaskReplayWriter::setParentAndProject(const QString &uid, const QVariant &parent, const QString &project,
                                           const QVariant &shareTag) const
{
    // The project is bound as it comes: only the parent and the share tag turn into NULL when
    // empty. The values follow the placeholders of the statement, the UID last.
    return write(kReplayParentAndProject, {replayValue(parent), project, replayValue(shareTag), uid}, uid);
}

bool TaskReplayWriter::setProject(const QString &uid, const QString &project, const QVariant &shareTag) const
{
    return write(kReplayProject, {project, replayValue(shareTag), uid}, uid);
}

QSet<QString> TaskReplayWriter::purged(const QStringList &uids) const
{
    QSet<QString> found;
    for (int start = 0; start < uids.size(); start += kReplayBatch) {
        // With 1000 UIDs the rounds take 400, 400 and 200; an empty list runs no query. The cast
        // gives qMin two arguments of one type.
        const int count = qMin(kReplayBatch, int(uids.size()) - start);
        // The flag goes first because its placeholder stands before the UID list in kReplayPurged,
        // which makes count + 1 values.
        QVariantList values{kPurged};
        values.reserve(count + 1);
        for (int i = start; i < start + count; ++i)
            values << uids.at(i);
        QSqlQuery query = SqlReader::rows(m_db, kReplayPurged.arg(SqlReader::placeholders(count)), values);
        while (query.next())
            found.insert(query.value(0).toString());
    }
    return found;
}
