/*
 * Writes task rows in "aiitems" beyond a single field, reads back chosen columns of a task and
 * copies attachment rows. Column names supplied by callers pass through knownTaskColumns before
 * they are pasted into a statement, while the values are bound. Writes of one row go through
 * ChangeLog::writeRow with the statement, the table and the UID to log. The bulk column update and
 * the attachment copy handle several rows, so they open a DBTransaction of their own and report
 * success only after its commit. setShareTagUnlogged is the one write that goes past the change
 * log.
 */
#include "data/taskeditwriter.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbschema.h"
#include "data/dbtransaction.h"
#include "data/logging.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

// Bound lists stay well below every backend's limit of parameters.
constexpr int kEditUIDsPerStatement = 500;

const QString kEditTasks = QStringLiteral("aiitems");
const QString kProjectShareTag = QStringLiteral("select informonprogress from aiprojects where uid=?");
// "%1" is the checked column list, "%2" the placeholders.
const QString kInsertTask = QStringLiteral("insert into aiitems (%1) values (%2)");
// "%1" is the checked column, "%2" the placeholders of the UIDs.
const QString kSetColumnForAll = QStringLiteral("update aiitems set %1=? where uid in (%2)");
const QString kSetShareTag = QStringLiteral("update aiitems set informonprogress=? where uid=?");
const QString kSetParent = QStringLiteral("update aiitems set super_uid=? where uid=?");
// Project and share tag change in one statement, so no reader finds the new project beside the old
// tag.
const QString kSetParentAndProject =
    QStringLiteral("update aiitems set super_uid=?, aiprojects_uid=?, informonprogress=? where uid=?");
const QString kSetProject = QStringLiteral("update aiitems set aiprojects_uid=?, informonprogress=? where uid=?");
// "%1" is the checked column list.
const QString kTaskValues = QStringLiteral("select %1 from aiitems where uid=?");
// The five columns are read by position in copyAttachments and appended in the same order to the
// insert below, so the select, the reads and the insert must change together.
const QString kAttachmentsToCopy = QStringLiteral("select link, rating, comment, att_type, attachment"
                                                  " from aiattachments where itemuid=?");
const QString kInsertAttachmentCopy = QStringLiteral("insert into aiattachments (uid, itemuid, link, rating, comment,"
                                                     " att_type, attachment) values (?, ?, ?, ?, ?, ?, ?)");

} // namespace

TaskEditWriter::TaskEditWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

// One unknown name refuses the whole list, so a statement is never built from part of it. Case is
// ignored in the comparison, and an empty list passes.
bool TaskEditWriter::knownTaskColumns(const QStringList &columns)
{
    const QStringList known = DBSchema::columnNames(kEditTasks);
    for (const QString &column : columns) {
        if (!known.contains(column, Qt::CaseInsensitive)) {
            qCWarning(lcData) << "refused task column" << column;
            return false;
        }
    }
    return true;
}

QString TaskEditWriter::projectShareTag(const QString &projectUID) const
{
    return SqlReader::firstValue(m_db, kProjectShareTag, {projectUID}).toString();
}

// The column list comes from the columns and the number of placeholders from the values, so both
// lists must have the same length and order. The uid argument only names the row for the log; it
// must equal the uid among the values.
bool TaskEditWriter::insertTask(const QStringList &columns, const QVariantList &values, const QString &uid) const
{
    if (!knownTaskColumns(columns))
        return false;
    // One logged row: the library's counts move by the new task instead of
    // being counted again.
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertTask.arg(columns.join(QStringLiteral(", ")),
                                  SqlReader::placeholders(values.size(), QStringLiteral(", "))),
                  values, QStringLiteral("INSERT"), kEditTasks, uid);
}

bool TaskEditWriter::setColumnForAll(const QString &column, const QVariant &value, const QStringList &uids) const
{
    // An empty list writes nothing and fails nothing.
    if (!uids.isEmpty() && !knownTaskColumns({column}))
        return false;
    QSqlQuery query(m_db);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // The column value takes one parameter in addition to the UIDs. For 1200 UIDs the statements
    // cover 500, 500 and 200 tasks and bind 501, 501 and 201 values; mid() cuts the last chunk
    // short by itself.
    for (int first = 0; first < uids.size(); first += kEditUIDsPerStatement) {
        const QStringList chunk = uids.mid(first, kEditUIDsPerStatement);
        QVariantList values{value};
        for (const QString &uid : chunk)
            values << uid;
        if (!XADBHelper::exec(query, m_db, kSetColumnForAll.arg(column, SqlReader::placeholders(chunk.size())), values))
            return false;
    }
    // Logging starts after all chunks have succeeded but still before the commit, so the log
    // entries and the changed rows are kept or dropped together.
    const ChangeLog log(m_db, m_queue);
    for (const QString &uid : uids) {
        if (!log.record(QStringLiteral("UPDATE"), kEditTasks, uid))
            return false;
    }
    return transaction.commit();
}

bool TaskEditWriter::setShareTagUnlogged(const QString &uid, const QString &shareTag) const
{
    XADebug() << "ActionModel::runCommand" << kSetShareTag;
    // An active query means that the statement ran; it is also true when no task has this uid.
    return SqlReader::rows(m_db, kSetShareTag, {shareTag, uid}).isActive();
}

bool TaskEditWriter::setParent(const QString &uid, const QVariant &parent, const QString &projectUID,
                               const QVariant &shareTag) const
{
    const ChangeLog log(m_db, m_queue);
    // Without a project the task keeps its stored project and share tag, and the shareTag argument
    // is ignored.
    if (projectUID.isEmpty())
        return log.writeRow(kSetParent, {parent, uid}, QStringLiteral("UPDATE"), kEditTasks, uid);
    return log.writeRow(kSetParentAndProject, {parent, projectUID, shareTag, uid}, QStringLiteral("UPDATE"),
                        kEditTasks, uid);
}

bool TaskEditWriter::setProject(const QString &uid, const QString &projectUID, const QVariant &shareTag) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kSetProject, {projectUID, shareTag, uid}, QStringLiteral("UPDATE"), kEditTasks, uid);
}

// The result follows the order of the requested columns. An empty list can mean a refused column,
// a missing row or a failed read, so check it before indexing.
QVariantList TaskEditWriter::taskValues(const QString &uid, const QStringList &columns) const
{
    QVariantList values;
    if (!knownTaskColumns(columns))
        return values;
    QSqlQuery query = SqlReader::rows(m_db, kTaskValues.arg(columns.join(QStringLiteral(", "))), {uid});
    if (!query.next())
        return values;
    for (int column = 0; column < columns.size(); ++column)
        values << query.value(column);
    return values;
}

bool TaskEditWriter::copyAttachments(const QString &fromUID, const QString &toUID) const
{
    // Read them all first: the copies go to the table being read.
    QSqlQuery query = SqlReader::rows(m_db, kAttachmentsToCopy, {fromUID});
    QList<QVariantList> rows;
    while (query.next())
        rows << QVariantList{query.value(0), query.value(1), query.value(2), query.value(3), query.value(4)};
    // The rows now live in memory, so the select can be released before the inserts begin.
    query.finish();

    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    const ChangeLog log(m_db, m_queue);
    for (const QVariantList &row : qAsConst(rows)) {
        // Each copy needs its own UID, which serves both as the key of the new row and as the UID
        // in its log entry. The results of the single writes are dropped here because the commit
        // below decides the outcome.
        const QString uid = XAFormats::createNewUID(QString());
        (void)log.writeRow(kInsertAttachmentCopy, QVariantList{uid, toUID} + row, QStringLiteral("INSERT"),
                           QStringLiteral("aiattachments"), uid);
    }
    if (!transaction.commit()) {
        qCWarning(lcData) << "ActionModel: attachments of" << toUID << "not copied:" << transaction.errorText();
        return false;
    }
    return true;
}
