/*
 * Runs a statement on "MASTER" and records the change it made as one unit. The short runSQLWithLog
 * forwards to the longer one, which opens the transaction, executes and then calls logChange on
 * the same connection, so log row and change are committed together. logChange maps the push
 * choice to one of two ChangeLog forms.
 */
#include "data/xadbhelper.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"

#include <QSqlQuery>

bool XADBHelper::logChange(QSqlDatabase db, const QString &changetype, const QString &table,
                           const QString &uid, Push push)
{
    // Only the chosen branch is evaluated, so db is moved from once.
    const ChangeLog log = push == Push::LogAndQueue ? ChangeLog::storingQueueRows(std::move(db))
                                                    : ChangeLog(std::move(db));
    return log.record(changetype, table, uid);
}

bool XADBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                  const QString &uid, QSqlDatabase db)
{
    return logChange(std::move(db), changetype, table, uid, Push::LogAndQueue);
}

bool XADBHelper::runSQLWithLog(const QString &sql, const QString &changetype, const QString &table,
                               const QString &uid)
{
    return runSQLWithLog(sql, {}, changetype, table, uid, Push::LogOnly);
}

bool XADBHelper::runSQLWithLog(const QString &sql, const QVariantList &values, const QString &changetype,
                               const QString &table, const QString &uid, Push push)
{
    QSqlDatabase db = masterDatabase();
    // The query goes after the transaction has ended: PostgreSQL cannot free
    // a prepared statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (!exec(query, db, sql, values))
        return false;
    // Without a change type or table the statement is committed unlogged; a failed log row returns
    // before the commit.
    if (!changetype.isEmpty() && !table.isEmpty() && !logChange(db, changetype, table, uid, push))
        return false;
    return transaction.commit();
}
