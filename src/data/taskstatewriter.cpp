#include "data/taskstatewriter.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kStateTasks = QStringLiteral("aiitems");
const QString kStateUpdate = QStringLiteral("UPDATE");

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
const QString kTrashTask = QStringLiteral(
                               "update aiitems set deleted_flag=1, deleted_dt=? where uid=?"
                               " and ")
                           + LiveRows::condition();
// A task whose project went to the trash after it (or that was filed in the
// trash itself) comes back into the Inbox, without the project's share tag:
// restored into a trashed project it would be listed in no project of the
// library. A project that has no row (not synced yet) is kept.
const QString kRestoreIntoInbox = QStringLiteral(
                                      "aiprojects_uid='GLOBAL DELETED'"
                                      " or (exists (select 1 from aiprojects p where p.uid=aiitems.aiprojects_uid)"
                                      " and not exists (select 1 from aiprojects p where p.uid=aiitems.aiprojects_uid"
                                      " and ")
                                  + LiveRows::condition("p") + QStringLiteral("))");
const QString kRestoreState = QStringLiteral("update aiitems set deleted_flag=null, deleted_dt=null,"
                                             " informonprogress=case when ")
                              + kRestoreIntoInbox
                              + QStringLiteral(" then null else informonprogress end, aiprojects_uid=case when ")
                              + kRestoreIntoInbox
                              + QStringLiteral(" then 'GLOBAL INBOX' else aiprojects_uid end where uid=?");

const QString kInsertProgress = QStringLiteral(
    "insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, progresspercent,"
    " entrydts) values (?, ?, ?, ?, ?, ?, ?)");
// Entries of the same second: the one stored last is the newest.
const QString kLastProgress = QStringLiteral(
    "select * from aiitemprogress where itemuid=? order by entrydts desc, id desc");

const QString kProgressEntries = QStringLiteral(
                                     "select uid, itemuid, processedby, results, nextsteps, progresspercent, entrydts"
                                     " from aiitemprogress where itemuid=? and ")
                                 + LiveRows::condition() + QStringLiteral(" order by entrydts desc, id desc");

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

QString stateNowAsSQLDate()
{
    return XAFormats::qDateTimeToSQLDate(Clock::nowUtc());
}

} // namespace

TaskStateWriter::TaskStateWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

bool TaskStateWriter::isTaskUID(const QString &uid)
{
    return !uid.isEmpty() && !ReservedUids::isReservedUid(uid);
}

bool TaskStateWriter::writeTask(const QString &sql, const QVariantList &values, const QString &uid) const
{
    return ChangeLog(m_db, m_queue).writeRow(sql, values, kStateUpdate, kStateTasks, uid);
}

bool TaskStateWriter::completeIfOpen(const QString &uid) const
{
    return isTaskUID(uid) && writeTask(kComplete, {stateNowAsSQLDate(), uid}, uid);
}

bool TaskStateWriter::complete(const QString &uid, const QString &completionDate) const
{
    if (!isTaskUID(uid))
        return false;
    const QString date = completionDate.isEmpty() ? stateNowAsSQLDate() : completionDate;
    return writeTask(kCompleteAlways, {date, uid}, uid);
}

bool TaskStateWriter::reopen(const QString &uid) const
{
    return isTaskUID(uid) && writeTask(kReopenState, {uid}, uid);
}

bool TaskStateWriter::trash(const QString &uid) const
{
    return isTaskUID(uid) && writeTask(kTrashTask, {stateNowAsSQLDate(), uid}, uid);
}

bool TaskStateWriter::restore(const QString &uid) const
{
    return isTaskUID(uid) && writeTask(kRestoreState, {uid}, uid);
}

QStringList TaskStateWriter::stampAll(const QStringList &uids, Stamp stamp) const
{
    QStringList changed;
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return changed;
    const QString &sql = stamp == Stamp::Complete ? kComplete : kTrashTask;
    const QString now = stateNowAsSQLDate();
    for (const QString &uid : uids) {
        if (isTaskUID(uid) && writeTask(sql, {now, uid}, uid))
            changed << uid;
    }
    if (!transaction.commit()) {
        XADebug() << "ActionModel:" << (stamp == Stamp::Complete ? "completing" : "deleting") << uids.size()
                  << "tasks failed";
        return {};
    }
    return changed;
}

QString TaskStateWriter::addProgress(const QString &uid, const QString &processedby, const QString &results,
                                     const QString &nextsteps, int progress) const
{
    if (!isTaskUID(uid))
        return {};
    const QString entryUID = XAFormats::createNewUID(QString());
    if (!ChangeLog(m_db, m_queue)
             .writeRow(kInsertProgress, {entryUID, uid, processedby, results, nextsteps, progress, stateNowAsSQLDate()},
                       QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), entryUID))
        return {};
    return entryUID;
}

QVariantMap TaskStateWriter::lastProgress(const QString &uid) const
{
    QSqlQuery query = SqlReader::rows(m_db, kLastProgress, {uid});
    QVariantMap entry;
    if (!query.next())
        return entry;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        entry.insert(record.fieldName(i).toLower(), query.value(i));
    return entry;
}

QVector<TaskStateWriter::ProgressEntry> TaskStateWriter::progressEntries(const QString &uid, QString *error) const
{
    QVector<ProgressEntry> entries;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(kProgressEntries)) {
        *error = query.lastError().text();
        return entries;
    }
    query.addBindValue(uid);
    if (!query.exec()) {
        *error = query.lastError().text();
        return entries;
    }
    error->clear();
    while (query.next()) {
        ProgressEntry entry;
        entry.uid = query.value(0).toString();
        entry.itemUid = query.value(1).toString();
        entry.processedBy = query.value(2).toString();
        entry.results = query.value(3).toString();
        entry.nextSteps = query.value(4).toString();
        entry.progressPercent = query.value(5).toInt();
        entry.entryDTS = query.value(6).toString();
        entries.append(entry);
    }
    return entries;
}

QVariantList TaskStateWriter::convertedFields(const QString &uid) const
{
    QSqlQuery fields = SqlReader::rows(m_db, kConvertedFields, {uid});
    QVariantList values;
    if (fields.next()) {
        // Values go over as they are stored: a missing date or level
        // stays NULL rather than becoming text in a number or date column.
        for (int i = 0; i < fields.record().count(); ++i)
            values << fields.value(i);
    }
    fields.finish();
    return values;
}

bool TaskStateWriter::copyFieldsToProject(const QVariantList &fields, const QString &projectUID) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kCopyFieldsToProject, QVariantList(fields) << projectUID, kStateUpdate, QStringLiteral("aiprojects"),
                  projectUID);
}

bool TaskStateWriter::fileInNewProject(const QString &uid, const QString &projectUID) const
{
    return writeTask(kMoveToProject, {projectUID, uid}, uid);
}

bool TaskStateWriter::detachChildren(const QString &uid) const
{
    XADebug() << "ActionModel::runCommand" << kDetachChildren;
    return SqlReader::rows(m_db, kDetachChildren, {uid}).isActive();
}
