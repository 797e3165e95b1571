#include "data/xadbhelper.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "data/dbtransaction.h"

#include <QSqlQuery>

namespace {

const QString kInsertLog = QStringLiteral(
    "insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)");
const QString kInsertDispatch = QStringLiteral(
    "insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)");

// The moment of the change as stored date text, always UTC.
QString nowAsUtcText()
{
    return Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

} // namespace

bool XADBHelper::isReservedUID(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL ")) || uid.startsWith(QLatin1String("INTERNAL "))
        || uid == QLatin1String("QUICK ADD TEMP");
}

bool XADBHelper::logChange(QSqlDatabase db, const QString &changetype, const QString &table,
                           const QString &uid, Push push)
{
    if (uid.isEmpty() || isReservedUID(uid))
        return true;
    // The query goes after the transaction has ended: PostgreSQL cannot free
    // a prepared statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (!exec(query, db, kInsertLog, {changetype, table, uid, nowAsUtcText()}))
        return false;
    if (push == Push::LogAndQueue && !exec(query, db, kInsertDispatch, {changetype, table, uid}))
        return false;
    return transaction.commit();
}

bool XADBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                  const QString &uid, QSqlDatabase db)
{
    return logChange(db, changetype, table, uid, Push::LogAndQueue);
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
    if (!changetype.isEmpty() && !table.isEmpty() && !logChange(db, changetype, table, uid, push))
        return false;
    return transaction.commit();
}
