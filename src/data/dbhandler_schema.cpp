/*
 * Brings an opened database to the current schema. One that holds aiitems goes through the
 * migration steps, a SQLite file without it gets its tables created in one transaction, and a
 * server database without it is refused with a message. Both SQLite paths end in fixupDB, which
 * finishes with createExtraIndexesOnConnection.
 */
#include "data/dbhandler.h"

#include "core/xadebug.h"
#include "data/dbschema.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

bool DBHandler::prepareSchemaOnConnection(QSqlDatabase db)
{
    m_lastError.clear();
    if (!checkReadable(db))
        return false;
    if (checkTableExists(db, QStringLiteral("aiitems")))
        return fixupDB(db);
    if (isServerDatabase(db))
        return fail(tr("The server database holds no task tables. Its administrator creates them with the "
                       "server schema script."));
    return createSQLiteTablesOnConnection(db);
}

bool DBHandler::createSQLiteTablesOnConnection(QSqlDatabase db)
{
    m_lastError.clear();
    {
        DBTransaction transaction(db);
        if (!transaction.isActive())
            return fail(transaction.errorText());
        QSqlQuery query(db);
        bool ok = true;
        for (const DBSchema::Table &table : DBSchema::tables()) {
            ok = ok && XADBHelper::exec(query, db, DBSchema::createTableStatement(table));
            for (const DBSchema::Index &index : table.indexes)
                ok = ok && XADBHelper::exec(query, db, DBSchema::createIndexStatement(table.name, index));
        }
        // Written in the same transaction as the tables, because fixupDB refuses a database whose
        // aiconfig has no version row.
        if (ok)
            setAIConfigValueForKey(db, QString::number(DBSchema::currentVersion), DBSchema::versionKey());
        if (!transaction.commit())
            return fail(transaction.errorText());
    }
    // The version just stored is the current one, so no migration step runs; what this call adds
    // is the extra indexes.
    return fixupDB(db);
}

bool DBHandler::createExtraIndexesOnConnection(QSqlDatabase db)
{
    if (isServerDatabase(db))
        return true;
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return fail(transaction.errorText());
    QSqlQuery query(db);
    bool ok = true;
    for (const DBSchema::Table &table : DBSchema::extraIndexes()) {
        // Migration skips absent tables, so an older file may still lack one, and indexing it
        // would fail.
        if (!checkTableExists(db, table.name))
            continue;
        for (const DBSchema::Index &index : table.indexes)
            ok = ok && XADBHelper::exec(query, db, DBSchema::createIndexStatement(table.name, index));
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}
