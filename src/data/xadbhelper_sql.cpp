/*
 * Runs SQL statements with bound values and hands back success, a single value or a list of
 * strings. Every statement passes through exec, which logs a failure and reports it to
 * DBTransaction for the connection used. The getters and runSQLNoLog work on the MASTER
 * connection, while runSQLOnDatabase and writeRowWithLog take theirs from the caller.
 */
#include "data/xadbhelper.h"

#include "core/xadebug.h"
#include "data/dbtransaction.h"

#include <QSqlError>
#include <QSqlQuery>

QString XADBHelper::masterConnectionName()
{
    return QStringLiteral("MASTER");
}

QSqlDatabase XADBHelper::masterDatabase()
{
    // Fetched by name at every use, so a reopened connection takes effect at once.
    return QSqlDatabase::database(masterConnectionName());
}

bool XADBHelper::exec(QSqlQuery &query, const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    bool ok = false;
    // Values bind by position, the first to the first placeholder. When prepare fails, ok stays
    // false and the error handling below still runs.
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else if (query.prepare(sql)) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        ok = query.exec();
    }
    if (!ok) {
        const QString error = query.lastError().text();
        XADebug() << "SQL failed:" << sql << error;
        DBTransaction::noteFailure(db, error);
    }
    return ok;
}

bool XADBHelper::runSQLNoLog(const QString &sql, const QVariantList &values)
{
    return runSQLOnDatabase(sql, masterDatabase(), values);
}

bool XADBHelper::runSQLOnDatabase(const QString &sql, QSqlDatabase db, const QVariantList &values)
{
    QSqlQuery query(db);
    return exec(query, db, sql, values);
}

QVariant XADBHelper::getValueFromSQL(const QString &sql, const QVariantList &values)
{
    const QSqlDatabase db = masterDatabase();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed statement and a result without rows both give an invalid QVariant.
    if (!exec(query, db, sql, values) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList XADBHelper::getSQLSingleResultList(const QString &sql, const QVariantList &values)
{
    QStringList result;
    const QSqlDatabase db = masterDatabase();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!exec(query, db, sql, values))
        return result;
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

QStringList XADBHelper::getStringListFromSQL(const QString &sql, const QVariantList &values)
{
    return getSQLSingleResultList(sql, values);
}

bool XADBHelper::writeRowWithLog(QSqlDatabase db, const QString &sql, const QVariantList &values,
                                 const std::function<bool()> &log)
{
    // The query outlives the unit of work: a server cannot free a prepared
    // statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive() || !exec(query, db, sql, values))
        return false;
    // A statement that touched no row is reported as false although SQL succeeded; the commit just
    // ends the transaction, and log is not called.
    if (query.numRowsAffected() < 1) {
        static_cast<void>(transaction.commit());
        return false;
    }
    // The log entry belongs to the same transaction as the row: if it fails, the function leaves
    // before the commit.
    if (!log())
        return false;
    return transaction.commit();
}
