#include "data/xadbhelper.h"

#include "data/dbtransaction.h"
#include "data/logging.h"
#include "data/sqlreader.h"

#include <QSqlError>
#include <QSqlQuery>

QString XADBHelper::masterConnectionName()
{
    return QStringLiteral("MASTER");
}

QSqlDatabase XADBHelper::masterDatabase()
{
    // Fetched by name at every use, so a reopened connection takes effect at
    // once. The only lookup of a connection by its name: everything below
    // the interface works on the connection it was handed.
    return QSqlDatabase::database(masterConnectionName());
}

bool XADBHelper::exec(QSqlQuery &query, const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else if (query.prepare(sql)) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        ok = query.exec();
    }
    if (!ok) {
        const QString error = query.lastError().text();
        qCWarning(lcData) << "SQL failed:" << sql << error;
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
    return SqlReader::firstValue(masterDatabase(), sql, values);
}

QStringList XADBHelper::getSQLSingleResultList(const QString &sql, const QVariantList &values)
{
    return SqlReader::firstColumn(masterDatabase(), sql, values);
}

QStringList XADBHelper::getStringListFromSQL(const QString &sql, const QVariantList &values)
{
    return getSQLSingleResultList(sql, values);
}
