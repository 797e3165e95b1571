/*
 * Turns each sidebar edit into a fixed SQL statement with bound values and hands it to ChangeLog,
 * which writes the row together with its log entry. Single-record calls build a ChangeLog on the
 * spot and pass its result on. The methods that touch several rows open a DBTransaction first, run
 * each step on the same connection and commit last, so a return before the commit reports failure
 * for the whole batch. A new manual order needs removeSortOrder before the saveSortOrder calls,
 * because saving only adds rows.
 */
#include "data/librarywriter.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/librarybulkwriter.h"
#include "data/libraryqueries.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kLibWriterProjects = QStringLiteral("aiprojects");
const QString kLibWriterContexts = QStringLiteral("aicontexts");
const QString kLibWriterLanes = QStringLiteral("aikanbanstreams");
const QString kLibWriterSorting = QStringLiteral("aiitemsorting");
const QString kLibWriterTasks = QStringLiteral("aiitems");

const QString kLibWriterInsertProject = QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)");
const QString kLibWriterInsertProjectWithCategory = QStringLiteral(
    "insert into aiprojects (uid, name, super_uid, category) values (?, ?, ?, ?)");
const QString kLibWriterInsertContext = QStringLiteral(
    "insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)");
const QString kLibWriterInsertLane = QStringLiteral(
    "insert into aikanbanstreams (uid, name, super_uid, ASSOC_TYPE, ASSOC_TARGET) values (?, ?, ?, 'P', ?)");
// %1 the table, %2 a column from the fixed lists below.
const QString kLibWriterSetField = QStringLiteral("update %1 set %2=? where uid=?");
const QString kLibWriterDeleteProject = QStringLiteral("update aiprojects set deleted_flag=1 where uid=?");
const QString kLibWriterDeleteContext = QStringLiteral("update aicontexts set deleted_flag=1 where uid=?");
const QString kLibWriterProjectParent = QStringLiteral("update aiprojects set super_uid=? where uid=?");
const QString kLibWriterContextParent = QStringLiteral("update aicontexts set super_uid=? where uid=?");
const QString kLibWriterSortRows = QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ?");
const QString kLibWriterDeleteSortRow = QStringLiteral("delete from aiitemsorting where uid=?");
const QString kLibWriterInsertSortRow = QStringLiteral(
    "insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)");
// Built at static initialization with a call into another source file. This works in whatever
// order the files are initialized, because LiveRows::condition reads no global. The deletion time
// is the first placeholder and the project the second.
const QString kLibWriterTrashProjectTasks =
    QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where aiprojects_uid=? and ")
    + LiveRows::condition();

// The stored parent of a new record: none for the pseudo rows that stand
// for the top level.
QVariant libraryWriterParent(const QString &uid)
{
    // A typed null is bound as SQL NULL, so a top-level record has no parent value rather than an
    // empty text.
    if (uid.isEmpty() || ReservedUids::isInternal(uid))
        return QVariant(QVariant::String);
    return uid;
}

QString libraryWriterTable(LibraryWriter::Table table)
{
    return table == LibraryWriter::Table::Projects ? kLibWriterProjects : kLibWriterContexts;
}

// Positions of projects and of contexts share one table, told apart by
// the prefix of the record's UID.
QString libraryWriterSortPrefix(LibraryWriter::Table table)
{
    // The trailing space is part of the stored key: project "A1" is kept as "PSORT A1", and the
    // pattern "PSORT %" finds the project positions without touching those that start with "CSORT
    // ".
    return table == LibraryWriter::Table::Projects ? QStringLiteral("PSORT ") : QStringLiteral("CSORT ");
}

} // namespace

LibraryWriter::LibraryWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

QString LibraryWriter::insert(const QString &table, const QString &sql, const QVariantList &values,
                              const QString &uid) const
{
    // The UID doubles as the success value, so the create methods can return this result directly.
    return ChangeLog(m_db, m_queue).writeRow(sql, values, QStringLiteral("INSERT"), table, uid) ? uid : QString();
}

QString LibraryWriter::createProject(const QString &uid, const QString &name, const QString &parentUID) const
{
    return insert(kLibWriterProjects, kLibWriterInsertProject, {uid, name, libraryWriterParent(parentUID)}, uid);
}

QString LibraryWriter::createProject(const QString &uid, const QString &name, const QString &parentUID,
                                     int category) const
{
    return insert(kLibWriterProjects, kLibWriterInsertProjectWithCategory,
                  {uid, name, libraryWriterParent(parentUID), category}, uid);
}

QString LibraryWriter::createContext(const QString &uid, const QString &name, const QString &parentUID) const
{
    return insert(kLibWriterContexts, kLibWriterInsertContext, {uid, name, libraryWriterParent(parentUID)}, uid);
}

QString LibraryWriter::createLane(const QString &uid, const QString &name, const QString &parentUID,
                                  const QString &projectUID) const
{
    // The lane's project goes into ASSOC_TARGET, with the fixed ASSOC_TYPE 'P' written by the
    // statement itself. parentUID is only the lane above it.
    return insert(kLibWriterLanes, kLibWriterInsertLane, {uid, name, libraryWriterParent(parentUID), projectUID},
                  uid);
}

bool LibraryWriter::isEditableField(Table table, const QString &field)
{
    static const QStringList projectFields{QStringLiteral("name"), QStringLiteral("category"),
                                           QStringLiteral("flagged"), QStringLiteral("status"),
                                           QStringLiteral("runstatus"), QStringLiteral("viewsettings")};
    static const QStringList contextFields{QStringLiteral("subject"), QStringLiteral("flagged"),
                                           QStringLiteral("status"), QStringLiteral("viewsettings")};
    // Names must match exactly, including case. A column added here becomes writable through
    // setField at once.
    return (table == Table::Projects ? projectFields : contextFields).contains(field);
}

bool LibraryWriter::setField(Table table, const QString &field, const QVariant &value, const QString &uid) const
{
    // The column name becomes part of the SQL text, since a placeholder can only stand for a
    // value. This check therefore has to come before the statement is built.
    if (!isEditableField(table, field))
        return false;
    const QString name = libraryWriterTable(table);
    return ChangeLog(m_db, m_queue)
        .writeRow(kLibWriterSetField.arg(name, field), {value, uid}, QStringLiteral("UPDATE"), name, uid);
}

bool LibraryWriter::markDeleted(Table table, const QString &uid) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(table == Table::Projects ? kLibWriterDeleteProject : kLibWriterDeleteContext, {uid},
                  QStringLiteral("UPDATE"), libraryWriterTable(table), uid);
}

bool LibraryWriter::moveToParent(Table table, const QString &uid, const QString &parentUID) const
{
    const QString topLevel = table == Table::Projects ? QString(ReservedUids::kProjects)
                                                      : QString(ReservedUids::kContexts);
    // Only the top-level row of the same table counts as "no parent" here, while the create
    // methods accept every UID that ReservedUids::isInternal reports.
    const QVariant parent = parentUID.isEmpty() || parentUID == topLevel ? QVariant(QVariant::String)
                                                                         : QVariant(parentUID);
    return ChangeLog(m_db, m_queue)
        .writeRow(table == Table::Projects ? kLibWriterProjectParent : kLibWriterContextParent, {parent, uid},
                  QStringLiteral("UPDATE"), libraryWriterTable(table), uid);
}

bool LibraryWriter::removeSortOrder(Table table) const
{
    // The UIDs are gathered first because each deleted position needs its own log row. The inner
    // block ends the query before the transaction starts, so no select is still open on the
    // connection during the deletes.
    QStringList uids;
    {
        QSqlDatabase db = m_db;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, kLibWriterSortRows, {libraryWriterSortPrefix(table) + QLatin1Char('%')}))
            return false;
        while (query.next()) {
            const QString uid = query.value(0).toString();
            if (!uid.isEmpty())
                uids.append(uid);
        }
    }
    // Having no stored positions is a success and needs no transaction.
    if (uids.isEmpty())
        return true;
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    const ChangeLog log(m_db, m_queue);
    for (const QString &uid : uids) {
        // Leaving here skips the commit, so the positions deleted so far are not kept; this relies
        // on DBTransaction dropping uncommitted work when it goes out of scope.
        if (!log.writeRow(kLibWriterDeleteSortRow, {uid}, QStringLiteral("DELETE"), kLibWriterSorting, uid))
            return false;
    }
    return transaction.commit();
}

QString LibraryWriter::saveSortOrder(Table table, const QString &uid, int sorting) const
{
    // The position row has a UID of its own, and the record is named only in the prefixed
    // aiprojects_uid column. Saving project "A1" at 3 stores a new UID, "PSORT A1" and 3. An older
    // row for the same record is not replaced.
    const QString rowUID = XAFormats::createNewUID();
    return insert(kLibWriterSorting, kLibWriterInsertSortRow, {rowUID, libraryWriterSortPrefix(table) + uid, sorting},
                  rowUID);
}

bool LibraryWriter::deleteProjects(const QStringList &projects, const QString &deletedAt) const
{
    // One transaction spans all projects, so a failure at the third also takes back the first two.
    // An empty list commits nothing and returns true.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    const ChangeLog log(m_db, m_queue);
    const LibraryQueries queries(m_db);
    for (const QString &project : projects) {
        // One statement trashes the project's live tasks; each task still
        // gets its change-log row.
        const QStringList tasks = queries.liveTasksOfProject(project);
        if (!tasks.isEmpty() && !XADBHelper::runSQLOnDatabase(kLibWriterTrashProjectTasks, m_db, {deletedAt, project}))
            return false;
        // The rows are already changed by the statement above, so record is used here to add just
        // the log entry, where writeRow would also run SQL.
        for (const QString &task : tasks)
            if (!log.record(QStringLiteral("UPDATE"), kLibWriterTasks, task))
                return false;
        if (!log.writeRow(kLibWriterDeleteProject, {project}, QStringLiteral("UPDATE"), kLibWriterProjects, project))
            return false;
    }
    return transaction.commit();
}

bool LibraryWriter::deleteContexts(const QStringList &contexts) const
{
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    const ChangeLog log(m_db, m_queue);
    // Shares the connection with the log, so the link removals belong to the transaction opened
    // above.
    const LibraryBulkWriter links(m_db, m_queue);
    for (const QString &context : contexts) {
        // Links go before their context, and a failure in either step ends the whole batch without
        // a commit.
        if (!links.removeContextLinks(context))
            return false;
        if (!log.writeRow(kLibWriterDeleteContext, {context}, QStringLiteral("UPDATE"), kLibWriterContexts, context))
            return false;
    }
    return transaction.commit();
}
