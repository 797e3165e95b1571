/*
 * Files tasks under a project by updating their aiitems rows, either one task alone or a task with
 * its whole subtree. Both moves run their writes in one transaction on the shared connection and
 * add change-log entries through ChangeLog, which gets the push queue. The tree move first asks
 * isLiveProject() whether the target can take tasks, then uses descendantsOf() to find the rows to
 * update in chunks. The single move makes no such check, because the trash and completed UIDs are
 * valid targets there and select a different update.
 */
#include "data/taskmoves.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

TaskMoves::TaskMoves(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

bool TaskMoves::moveToProject(const QString &uid, const QString &projectUID, Options options) const
{
    const QString detachClause = options.detach ? QStringLiteral(", super_uid=null") : QString();
    QString sql;
    QVariantList values;
    // Neither this branch nor the next reads options.reopen or changes aiprojects_uid, so a
    // trashed or completed task still names its project.
    if (projectUID == ReservedUids::kTrash) {
        sql = QStringLiteral("update aiitems set deleted_flag=1") + detachClause;
    } else if (projectUID == ReservedUids::kCompleted) {
        sql = QStringLiteral("update aiitems set completed_dt=?") + detachClause;
        values << Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    } else {
        sql = QStringLiteral("update aiitems set aiprojects_uid=?")
              + (options.reopen ? QStringLiteral(", deleted_flag=null, completed_dt=null") : QString()) + detachClause;
        values << projectUID;
    }
    // The UID is bound last because its placeholder follows those of the set clause; the trash
    // update binds nothing else.
    sql += QStringLiteral(" where uid=?");
    values << uid;

    // The move and the task's new share tag stand or fall together.
    QSqlDatabase db = m_db;
    DBTransaction transaction(db);
    if (!transaction.isActive()
        || !ChangeLog(db, m_queue).writeRow(sql, values, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid))
        return false;
    if (options.takeShareTag) {
        const QString tag =
            SqlReader::firstValue(db, QStringLiteral("select informonprogress from aiprojects where uid=?"), {projectUID})
                .toString();
        if (!XADBHelper::runSQLOnDatabase(QStringLiteral("update aiitems set informonprogress=? where uid=?"), db,
                                          {tag, uid}))
            return false;
    }
    return transaction.commit();
}

bool TaskMoves::isLiveProject(const QString &projectUID) const
{
    // Tested before the reserved UIDs are refused, so that the inbox passes without needing a
    // project row.
    if (projectUID == ReservedUids::kInbox)
        return true;
    if (projectUID.isEmpty() || ReservedUids::isReservedUid(projectUID))
        return false;
    const QVariant live = SqlReader::firstValue(
        m_db, QStringLiteral("select count(*) from aiprojects where uid=? and ") + LiveRows::condition(),
        {projectUID});
    return live.toInt() > 0;
}

QStringList TaskMoves::descendantsOf(const QString &uid) const
{
    // One level per statement: a deep tree costs one read per level, not
    // one per task.
    QStringList result;
    // Starting with the root in the set keeps a loop that leads back to it from listing the task
    // as its own descendant.
    QSet<QString> seen{uid};
    QStringList level{uid};
    while (!level.isEmpty()) {
        QStringList next;
        // Bounds the placeholders per statement: 1200 parents are read as 500, 500 and 200.
        for (int start = 0; start < level.size(); start += 500) {
            const QStringList chunk = level.mid(start, 500);
            QStringList marks;
            QVariantList values;
            for (const QString &parent : chunk) {
                marks << QStringLiteral("?");
                values << parent;
            }
            // No condition on deleted_flag or completed_dt, so trashed and completed subtasks are
            // found too.
            const QString sql =
                QStringLiteral("select uid from aiitems where super_uid in (%1)").arg(marks.join(QLatin1Char(',')));
            for (const QString &child : SqlReader::firstColumn(m_db, sql, values)) {
                if (child.isEmpty() || seen.contains(child))
                    continue;
                seen.insert(child);
                result << child;
                next << child;
            }
        }
        level = next;
    }
    return result;
}

bool TaskMoves::moveTreeToProject(const QString &uid, const QString &projectUID, QStringList *descendants) const
{
    if (descendants)
        descendants->clear();
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid) || !isLiveProject(projectUID))
        return false;
    // An update that matches no row is no SQL error, so a missing task has to be detected
    // beforehand.
    const QVariant exists = SqlReader::firstValue(m_db, QStringLiteral("select count(*) from aiitems where uid=?"), {uid});
    if (exists.toInt() < 1)
        return false;

    QSqlDatabase db = m_db;
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    const QVariant tag =
        SqlReader::firstValue(db, QStringLiteral("select informonprogress from aiprojects where uid=?"), {projectUID});
    // An empty or missing tag is bound as a typed null, so the column becomes NULL and not an
    // empty string.
    const QVariant shareTag = tag.toString().isEmpty() ? QVariant(QVariant::String) : QVariant(tag.toString());
    const ChangeLog log(db, m_queue);
    if (!log.writeRow(QStringLiteral("update aiitems set super_uid=null, aiprojects_uid=?, informonprogress=? where uid=?"),
                      {projectUID, shareTag, uid}, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid))
        return false;
    const QStringList below = descendantsOf(uid);
    for (int start = 0; start < below.size(); start += 500) {
        const QStringList chunk = below.mid(start, 500);
        QStringList marks;
        // Project and tag come first, matching the set clause; a full chunk therefore binds 502
        // values.
        QVariantList values{projectUID, shareTag};
        for (const QString &child : chunk) {
            marks << QStringLiteral("?");
            values << child;
        }
        const QString sql = QStringLiteral("update aiitems set aiprojects_uid=?, informonprogress=? where uid in (%1)")
                                .arg(marks.join(QLatin1Char(',')));
        if (!XADBHelper::runSQLOnDatabase(sql, db, values))
            return false;
        // One statement changed the whole chunk, but the log names single rows, so each child gets
        // its own entry.
        for (const QString &child : chunk)
            if (!log.record(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), child))
                return false;
    }
    if (!transaction.commit())
        return false;
    // Filled only after the commit, so a caller sees an empty list whenever the move returns
    // false.
    if (descendants)
        *descendants = below;
    return true;
}
