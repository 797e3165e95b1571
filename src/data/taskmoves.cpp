#include "data/taskmoves.h"

#include "core/clock.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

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
    if (projectUID == QLatin1String("GLOBAL DELETED")) {
        sql = QStringLiteral("update aiitems set deleted_flag=1") + detachClause;
    } else if (projectUID == QLatin1String("GLOBAL COMPLETED")) {
        sql = QStringLiteral("update aiitems set completed_dt=?") + detachClause;
        values << Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    } else {
        sql = QStringLiteral("update aiitems set aiprojects_uid=?")
            + (options.reopen ? QStringLiteral(", deleted_flag=null, completed_dt=null") : QString()) + detachClause;
        values << projectUID;
    }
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
