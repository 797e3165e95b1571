/*
 * Reads and writes attachment rows with fixed statements, one per question asked. The reads go
 * through SqlReader, which either returns finished values or an open query that is walked here and
 * passed row by row to a visitor. The writes go through ChangeLog with the same connection and
 * queue, so a change and its log row belong together. Reads that return a single value take the
 * last row, which makes the "order by" of their statements part of the result.
 */
#include "data/taskattachments.h"

#include "core/xadebug.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kAttachmentsTable = QStringLiteral("aiattachments");
const QString kInsertAttachment =
    QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, ?, ?)");
const QString kDeleteAttachment = QStringLiteral("delete from aiattachments where uid=?");
const QString kThumbnailUIDs = QStringLiteral("select uid from aiattachments where att_type='Thumbnail' and itemuid=?");
// Ordering by id fixes which contents a visitor sees first, and it can stop there.
const QString kThumbnailContents =
    QStringLiteral("select attachment from aiattachments where att_type='Thumbnail' and itemuid=? order by id");
const QString kAttachmentContents = QStringLiteral("select attachment from aiattachments where uid=? order by id");
const QString kExportRows = QStringLiteral("select attachment, link, att_type from aiattachments where uid=? order by id");
// This differs from the next statement only in its order, which matters when a UID has several
// rows. With link "b" at id 1 and link "a" at id 2, linkByLink() returns "b" and link() returns
// "a".
const QString kLinkByLink = QStringLiteral("select link from aiattachments where uid=? order by link");
const QString kLinkOfAttachment = QStringLiteral("select link from aiattachments where uid=? order by id");
const QString kTypeOfAttachment = QStringLiteral("select att_type from aiattachments where uid=? order by id");
const QString kTaskRow = QStringLiteral("select uid from aiitems where uid=?");
const QString kCountAll = QStringLiteral("select count(*) from aiattachments where itemuid=?");
// In SQL a NULL att_type does not satisfy "<>", so such a row is counted by the statement above
// but not by this one.
const QString kCountWithoutThumbnails =
    QStringLiteral("select count(*) from aiattachments where itemuid=? and att_type <> 'Thumbnail'");
const QString kLinksOfTask = QStringLiteral("select link from aiattachments where itemuid=? order by link, id");
const QString kUIDsOfTask = QStringLiteral("select uid from aiattachments where itemuid=? order by id");
const QString kFileUIDsOfTask =
    QStringLiteral("select uid from aiattachments where itemuid=? and att_type <> 'URL' order by id");
// "%1" is the placeholders of the UIDs.
const QString kTasksWithAttachments = QStringLiteral("select distinct itemuid from aiattachments where itemuid in (%1)");
const QString kEntriesAll = QStringLiteral(
    "select uid, link, rating, comment, att_type from aiattachments where itemuid=? order by link, id");
const QString kEntriesWithoutThumbnails = QStringLiteral(
    "select uid, link, rating, comment, att_type from aiattachments where itemuid=?"
    " and att_type <> 'Thumbnail' order by link, id");

} // namespace

TaskAttachments::TaskAttachments(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

// The values stand in the column order of the insert statement. The attachment's own UID is passed
// again at the end, as the key of the log row; the task's UID is only a column value.
bool TaskAttachments::insert(const QString &uid, const QString &taskUID, const QString &link, const QString &attType,
                             const QVariant &contents) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertAttachment, {uid, taskUID, link, attType, contents}, QStringLiteral("INSERT"),
                  kAttachmentsTable, uid);
}

bool TaskAttachments::remove(const QString &uid) const
{
    // The delete and its log row share this transaction, and commit() is reached only when both
    // succeeded. Without an active transaction nothing is deleted.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    XADebug() << "ActionModel::runCommand" << kDeleteAttachment;
    // isActive() tells whether the delete ran, not whether it matched a row, so a delete of
    // nothing still goes on to the log. The "||" keeps the log row from being written after a
    // failed delete.
    if (!SqlReader::rows(m_db, kDeleteAttachment, {uid}).isActive()
        || !ChangeLog(m_db, m_queue).record(QStringLiteral("DELETE"), kAttachmentsTable, uid))
        return false;
    return transaction.commit();
}

QString TaskAttachments::linkByLink(const QString &uid) const
{
    return SqlReader::lastText(m_db, kLinkByLink, {uid});
}

QString TaskAttachments::link(const QString &uid) const
{
    return SqlReader::lastText(m_db, kLinkOfAttachment, {uid});
}

QString TaskAttachments::type(const QString &uid) const
{
    return SqlReader::lastText(m_db, kTypeOfAttachment, {uid});
}

// Walks the rows itself instead of using lastText(), because the value must keep the type the
// driver gave it; binary contents would otherwise be turned into text.
QVariant TaskAttachments::contents(const QString &uid) const
{
    QSqlQuery query = SqlReader::rows(m_db, kAttachmentContents, {uid});
    QVariant result;
    while (query.next())
        result = query.value(0);
    return result;
}

// The meaning of uid follows which: an attachment's UID for OfAttachment, the task's UID for
// OfThumbnails. Rows are fetched one at a time, so a visitor that returns false also spares
// reading the remaining contents.
void TaskAttachments::visitContents(Contents which, const QString &uid,
                                    const std::function<bool(const QVariant &)> &visitor) const
{
    QSqlQuery query =
        SqlReader::rows(m_db, which == Contents::OfAttachment ? kAttachmentContents : kThumbnailContents, {uid});
    while (query.next()) {
        if (!visitor(query.value(0)))
            return;
    }
}

// Unlike visitContents(), the visitor cannot end the walk. A failed statement gives false too, as
// it yields no rows.
bool TaskAttachments::visitExportRows(
    const QString &uid,
    const std::function<void(const QVariant &, const QString &, const QString &)> &visitor) const
{
    QSqlQuery query = SqlReader::rows(m_db, kExportRows, {uid});
    bool any = false;
    while (query.next()) {
        any = true;
        visitor(query.value(0), query.value(1).toString(), query.value(2).toString());
    }
    return any;
}

QStringList TaskAttachments::thumbnailUIDs(const QString &taskUID) const
{
    return SqlReader::firstColumn(m_db, kThumbnailUIDs, {taskUID});
}

// Steps to the first row only and reads no contents. A failed statement reads as no thumbnail.
bool TaskAttachments::hasThumbnail(const QString &taskUID) const
{
    return SqlReader::rows(m_db, kThumbnailUIDs, {taskUID}).next();
}

// The statement tests nothing but the UID, so a row counts whatever its other columns hold.
bool TaskAttachments::taskRowExists(const QString &taskUID) const
{
    return SqlReader::rows(m_db, kTaskRow, {taskUID}).next();
}

int TaskAttachments::count(const QString &taskUID, bool includeThumbnails) const
{
    // A failed statement gives an invalid value, which toInt() turns into 0, the same answer as
    // for a task without attachments.
    return SqlReader::firstValue(m_db, includeThumbnails ? kCountAll : kCountWithoutThumbnails, {taskUID}).toInt();
}

QStringList TaskAttachments::links(const QString &taskUID) const
{
    return SqlReader::firstColumn(m_db, kLinksOfTask, {taskUID});
}

QStringList TaskAttachments::attachmentUIDs(const QString &taskUID, bool filesOnly) const
{
    // The file list leaves out the type 'URL' alone, so thumbnails are part of it.
    return SqlReader::firstColumn(m_db, filesOnly ? kFileUIDsOfTask : kUIDsOfTask, {taskUID});
}

// Binds one value per UID: two UIDs make "in (?,?)". The "distinct" returns a task once however
// many attachments it has, and the statement sets no order, so the result need not follow the
// order of taskUIDs.
QStringList TaskAttachments::tasksWithAttachments(const QStringList &taskUIDs) const
{
    QStringList marks;
    QVariantList values;
    for (const QString &uid : taskUIDs) {
        marks.append(QStringLiteral("?"));
        values.append(uid);
    }
    return SqlReader::firstColumn(m_db, kTasksWithAttachments.arg(marks.join(QLatin1Char(','))), values);
}

void TaskAttachments::visitEntries(
    const QString &taskUID, bool includeThumbnails,
    const std::function<void(const QString &, const QString &, const QString &)> &visitor) const
{
    QSqlQuery query =
        SqlReader::rows(m_db, includeThumbnails ? kEntriesAll : kEntriesWithoutThumbnails, {taskUID});
    // The type is column 4, because rating and comment stand between it and the link.
    while (query.next())
        visitor(query.value(0).toString(), query.value(1).toString(), query.value(4).toString());
}
