/*
 * Carries out bulk changes in two steps: a select lists the UIDs, then one update runs per UID and
 * is recorded in the change log. uids() does the first step and updateEach() the second, while
 * trashTask() leaves its single row to ChangeLog. Methods that need several steps open a
 * DBTransaction of their own, which the scope inside updateEach() joins. An early return skips
 * commit(), and the scope's end then rolls the unit back.
 */
#include "data/librarybulkwriter.h"

#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/logging.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kBulkTasks = QStringLiteral("aiitems");

// Tasks up to the unlocked level, and tasks without a level (NULL, or empty
// text in older files).
// Each UID once, in the order the rows were written.
const QString kBulkTrash = QStringLiteral(
    "select uid from aiitems where (super_uid='GLOBAL DELETED' or (deleted_flag=1) "
    "or aiprojects_uid='GLOBAL DELETED') and (protectionlevel <= ? or protectionlevel is null "
    "or cast(protectionlevel as varchar(20))='') group by uid order by min(id)");
// A UID may be stored in more than one row and this reaches them together, which is why the list
// above groups by UID.
const QString kBulkPurge = QStringLiteral("update aiitems set deleted_flag=2 where uid=?");
// Attachments whose task row is gone; those of purged tasks stay with their
// rows, which remain for the sync partners.
const QString kBulkDeleteOrphanAttachments = QStringLiteral(
    "delete from aiattachments where itemuid is not null "
    "and not exists (select 1 from aiitems ai where ai.uid=aiattachments.itemuid)");
// Built during static initialisation, so LiveRows::condition() must not rely on a global of
// another source file being constructed already.
const QString kBulkCompleted = QStringLiteral(
                                   "select uid from aiitems where completed_dt is not null and ")
                               + LiveRows::condition() + QStringLiteral(" order by id");
const QString kBulkTrashTask = QStringLiteral("update aiitems set deleted_flag=1 where uid=?");
// Tasks without a review date are not listed, since a comparison with NULL is not true. The cutoff
// must have the format of the stored dates.
const QString kBulkOverdue = QStringLiteral(
                                 "select uid from aiitems where review_dt < ? and completed_dt is null and ")
                             + LiveRows::condition() + QStringLiteral(" "
                                                                      "order by id");
const QString kBulkReview = QStringLiteral("update aiitems set review_dt=? where uid=?");
// The live test is part of the update itself: a task already in the trash matches no row and keeps
// its deletion time.
const QString kBulkSoftDelete = QStringLiteral(
                                    "update aiitems set deleted_flag=1, deleted_dt=? where uid=? and ")
                                + LiveRows::condition();
const QString kBulkTaskLinks = QStringLiteral("select uid from aiitemcontext where contextuid=? order by id");
const QString kBulkRemoveTaskLink = QStringLiteral("update aiitemcontext set deleted_flag = 1 where uid=?");
const QString kBulkProjectLinks = QStringLiteral("select uid from aiprojectcontext where contextuid=? order by id");
const QString kBulkRemoveProjectLink = QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?");

} // namespace

// The queue is only passed on to ChangeLog and never deleted here, so it must outlive the writer's
// use of it.
LibraryBulkWriter::LibraryBulkWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

// The non-empty UIDs of the first column; *ok (when given) tells whether the
// statement ran, so that a writer does not take a failed list for an empty one.
QStringList LibraryBulkWriter::uids(const QString &sql, const QVariantList &values, bool *ok) const
{
    QStringList result;
    // A copy of the handle refers to the same connection; it is needed because the method is
    // const.
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool ran = XADBHelper::exec(query, db, sql, values);
    if (ok)
        *ok = ran;
    if (!ran)
        return result;
    while (query.next()) {
        const QString uid = query.value(0).toString();
        if (!uid.isEmpty())
            result.append(uid);
    }
    return result;
}

// Binds leadingValues first and the UID last, so the UID must be the last placeholder in sql:
// kBulkReview with {reviewAt} gets reviewAt, then uid. An empty list writes nothing and still goes
// through commit().
bool LibraryBulkWriter::updateEach(const QString &sql, const QStringList &uids, const QVariantList &leadingValues,
                                   const QString &table) const
{
    // The query outlives the unit of work: a server cannot free a prepared
    // statement inside a failed transaction.
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    const ChangeLog log(db, m_queue);
    for (const QString &uid : uids) {
        if (!XADBHelper::exec(query, db, sql, QVariantList(leadingValues) << uid)) {
            qCWarning(lcData) << "LibraryBulkWriter: bulk update failed" << table << uid << query.lastError().text();
            return false;
        }
        // A row that vanished meanwhile changed nothing and gets no log row.
        if (query.numRowsAffected() > 0 && !log.record(QStringLiteral("UPDATE"), table, uid))
            return false;
    }
    // Under purgeTrash() or removeContextLinks() this only hands over to their scope, whose own
    // commit() decides.
    return transaction.commit();
}

// A failed statement also gives an empty list here, as in itemsCompleted() and itemsOverdue(); the
// writers ask for the flag instead.
QStringList LibraryBulkWriter::itemsInTrash(int authenticationLevel) const
{
    return uids(kBulkTrash, {authenticationLevel});
}

bool LibraryBulkWriter::purgeTrash(int authenticationLevel) const
{
    QSqlDatabase db = m_db;
    // Declared before the transaction, hence destroyed after it, as in updateEach().
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    bool listed = false;
    const QStringList trashed = uids(kBulkTrash, {authenticationLevel}, &listed);
    // Without the listed test a failed select would look like an empty trash and the purge would
    // go on.
    if (!listed || !updateEach(kBulkPurge, trashed, {}, kBulkTasks))
        return false;
    if (!XADBHelper::exec(query, db, kBulkDeleteOrphanAttachments)) {
        qCWarning(lcData) << "LibraryBulkWriter::purgeTrash" << query.lastError().text();
        return false;
    }
    return transaction.commit();
}

QStringList LibraryBulkWriter::itemsCompleted() const
{
    return uids(kBulkCompleted, {});
}

// The list is read before updateEach() opens its unit; a task whose row is gone by then is passed
// over without a log row.
bool LibraryBulkWriter::trashAllCompleted() const
{
    bool listed = false;
    const QStringList completed = uids(kBulkCompleted, {}, &listed);
    return listed && updateEach(kBulkTrashTask, completed, {}, kBulkTasks);
}

QStringList LibraryBulkWriter::itemsOverdue(const QString &cutoff) const
{
    return uids(kBulkOverdue, {cutoff});
}

// The cutoff only selects the tasks; the new date is the leading value of the update.
bool LibraryBulkWriter::moveAllOverdue(const QString &cutoff, const QString &reviewAt) const
{
    bool listed = false;
    const QStringList overdue = uids(kBulkOverdue, {cutoff}, &listed);
    return listed && updateEach(kBulkReview, overdue, {reviewAt}, kBulkTasks);
}

bool LibraryBulkWriter::trashTask(const QString &uid, const QString &deletedAt) const
{
    if (uid.isEmpty())
        return false;
    // The values follow the placeholders of kBulkSoftDelete: the deletion time, then the UID.
    return ChangeLog(m_db, m_queue)
        .writeRow(kBulkSoftDelete, {deletedAt, uid}, QStringLiteral("UPDATE"), kBulkTasks, uid);
}

// Links are updated by their own UID rather than by context, so that the log can name the single
// link. If the project links fail, the task links already marked are rolled back with them.
bool LibraryBulkWriter::removeContextLinks(const QString &contextUID) const
{
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    bool taskLinksListed = false;
    bool projectLinksListed = false;
    // Both lists are read before the first update, so a failed select ends the method with nothing
    // written.
    const QStringList taskLinks = uids(kBulkTaskLinks, {contextUID}, &taskLinksListed);
    const QStringList projectLinks = uids(kBulkProjectLinks, {contextUID}, &projectLinksListed);
    if (!taskLinksListed || !projectLinksListed
        || !updateEach(kBulkRemoveTaskLink, taskLinks, {}, QStringLiteral("aiitemcontext"))
        || !updateEach(kBulkRemoveProjectLink, projectLinks, {}, QStringLiteral("aiprojectcontext")))
        return false;
    return transaction.commit();
}
