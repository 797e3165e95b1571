/*
 * Reaches the connection registered as "MASTER" by name, without holding a handle between calls.
 * Passing false to database() keeps these helpers from opening a closed connection.
 */
#include "support/masterconnection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

const QString kMaster = QStringLiteral("MASTER");

} // namespace

QString MasterConnection::storageFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).first();
}

QString MasterConnection::scalar(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(kMaster, false));
    // A failed query, no row and a NULL value all come back as empty text.
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

void MasterConnection::close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(kMaster, false);
        db.close();
    }
    // The block above ends the local handle first; Qt warns about a connection still in use if a
    // QSqlDatabase copy is alive here.
    QSqlDatabase::removeDatabase(kMaster);
}
