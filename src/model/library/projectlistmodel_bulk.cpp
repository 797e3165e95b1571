#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbcompaction.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"
#include "model/library/logging.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

namespace {

const QString kItems = QStringLiteral("aiitems");

// Tasks up to the unlocked level, and tasks without a level (NULL, or empty
// text in older files).
// Each UID once, in the order the rows were written.
const QString kTrash = QStringLiteral(
    "select uid from aiitems where (super_uid='GLOBAL DELETED' or (deleted_flag=1) "
    "or aiprojects_uid='GLOBAL DELETED') and (protectionlevel <= ? or protectionlevel is null "
    "or cast(protectionlevel as varchar(20))='') group by uid order by min(id)");
const QString kPurge = QStringLiteral("update aiitems set deleted_flag=2 where uid=?");
// Attachments whose task row is gone; those of purged tasks stay with their
// rows, which remain for the sync partners.
const QString kDeleteOrphanAttachments = QStringLiteral(
    "delete from aiattachments where itemuid is not null "
    "and not exists (select 1 from aiitems ai where ai.uid=aiattachments.itemuid)");
const QString kCompletedBulk = QStringLiteral(
    "select uid from aiitems where completed_dt is not null and ") + LiveRows::condition() + QStringLiteral(" order by id");
const QString kTrashTask = QStringLiteral("update aiitems set deleted_flag=1 where uid=?");
const QString kOverdue = QStringLiteral(
    "select uid from aiitems where review_dt < ? and completed_dt is null and ") + LiveRows::condition() + QStringLiteral(" "
    "order by id");
const QString kReview = QStringLiteral("update aiitems set review_dt=? where uid=?");
const QString kSoftDelete = QStringLiteral(
    "update aiitems set deleted_flag=1, deleted_dt=? where uid=? and ") + LiveRows::condition();
const QString kTaskLinksBulk = QStringLiteral("select uid from aiitemcontext where contextuid=? order by id");
const QString kRemoveTaskLink = QStringLiteral("update aiitemcontext set deleted_flag = 1 where uid=?");
const QString kProjectLinksBulk = QStringLiteral("select uid from aiprojectcontext where contextuid=? order by id");
const QString kRemoveProjectLink = QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?");

// The non-empty UIDs of the first column; *ok (when given) tells whether the
// statement ran, so that a writer does not take a failed list for an empty one.
QStringList uidList(QSqlDatabase db, const QString &sql, const QVariantList &values, bool *ok = nullptr)
{
    QStringList uids;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool ran = XADBHelper::exec(query, db, sql, values);
    if (ok)
        *ok = ran;
    if (!ran)
        return uids;
    while (query.next()) {
        const QString uid = query.value(0).toString();
        if (!uid.isEmpty())
            uids.append(uid);
    }
    return uids;
}

// Local midnight today, by the zone's rules for today's date, as stored text.
QString overdueCutoff()
{
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(Clock::today(), QTime(0, 0)));
}

} // namespace

bool ProjectListModel::updateEachWithLog(const QString &sql, const QStringList &uids,
                                         const QVariantList &leadingValues, const QString &table)
{
    // The query outlives the unit of work: a server cannot free a prepared
    // statement inside a failed transaction.
    QSqlQuery query(m_db);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &uid : uids) {
        if (!XADBHelper::exec(query, m_db, sql, QVariantList(leadingValues) << uid)) {
            qCWarning(lcModelLibrary) << "ProjectListModel: bulk update failed" << table << uid << query.lastError().text();
            return false;
        }
        // A row that vanished meanwhile changed nothing and gets no log row.
        if (query.numRowsAffected() > 0 && !addChangeOnTableForUID(QStringLiteral("UPDATE"), table, uid))
            return false;
    }
    return transaction.commit();
}

// ---- Trash ---------------------------------------------------------------------

QStringList ProjectListModel::itemsInTrash() const
{
    return uidList(m_db, kTrash, {m_authenticationLevel});
}

bool ProjectListModel::emptyTrash()
{
    {
        QSqlQuery query(m_db);
        DBTransaction transaction(m_db);
        if (!transaction.isActive())
            return false;
        bool listed = false;
        const QStringList uids = uidList(m_db, kTrash, {m_authenticationLevel}, &listed);
        if (!listed || !updateEachWithLog(kPurge, uids, {}, kItems))
            return false;
        if (!XADBHelper::exec(query, m_db, kDeleteOrphanAttachments)) {
            qCWarning(lcModelLibrary) << "ProjectListModel::emptyTrash" << query.lastError().text();
            return false;
        }
        if (!transaction.commit())
            return false;
    }
    // Purged rows stay for the sync partners, so usually little space is
    // freed: the file is rewritten only when that gains a real share of it.
    const DBCompaction::Result compaction = DBCompaction::compactIfWorthwhile(m_db);
    XADebug() << "ProjectListModel::emptyTrash: compacted" << compaction.ran << compaction.freePages
              << compaction.pages;
    return true;
}

// ---- Completed and overdue -----------------------------------------------------

QStringList ProjectListModel::itemsCompleted() const
{
    return uidList(m_db, kCompletedBulk, {});
}

bool ProjectListModel::moveAllCompletedToTrash()
{
    // The completion date stays: the task leaves the completed list only
    // because it is in the trash now.
    bool listed = false;
    const QStringList uids = uidList(m_db, kCompletedBulk, {}, &listed);
    return listed && updateEachWithLog(kTrashTask, uids, {}, kItems);
}

QStringList ProjectListModel::itemsOverdue() const
{
    return uidList(m_db, kOverdue, {overdueCutoff()});
}

bool ProjectListModel::moveAllOverdueToToday()
{
    bool listed = false;
    const QStringList uids = uidList(m_db, kOverdue, {overdueCutoff()}, &listed);
    // One moment for the whole run: every moved task shows the same time.
    return listed && updateEachWithLog(kReview, uids, {XAFormats::qDateTimeToSQLDate(Clock::nowUtc())}, kItems);
}

// ---- Deletion of a project's tasks and a context's links ------------------------

bool ProjectListModel::checkAndMarkItemAsDeleted(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    // A task already in the trash keeps its deletion time and logs nothing.
    return writeWithLog(kSoftDelete, {XAFormats::qDateTimeToSQLDate(Clock::nowUtc()), uid}, QStringLiteral("UPDATE"),
                        kItems, uid);
}

bool ProjectListModel::removeContextAssignmentsForContextUID(const QString &uid)
{
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // Removed links are marked again too, so every partner learns of them.
    bool taskLinksListed = false;
    bool projectLinksListed = false;
    const QStringList taskLinks = uidList(m_db, kTaskLinksBulk, {uid}, &taskLinksListed);
    const QStringList projectLinks = uidList(m_db, kProjectLinksBulk, {uid}, &projectLinksListed);
    if (!taskLinksListed || !projectLinksListed
        || !updateEachWithLog(kRemoveTaskLink, taskLinks, {}, QStringLiteral("aiitemcontext"))
        || !updateEachWithLog(kRemoveProjectLink, projectLinks, {}, QStringLiteral("aiprojectcontext")))
        return false;
    return transaction.commit();
}
