#include "data/dbhandler.h"

#include "core/xadebug.h"
#include "data/dbschema.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Tables and views of a file, without SQLite's own.
const QString kUserTables = QStringLiteral(
    "select name from sqlite_master where type in ('table', 'view') and name not like 'sqlite!_%' escape '!' "
    "order by name");

} // namespace

bool DBHandler::checkOwnFile(QSqlDatabase db)
{
    if (isServerDatabase(db))
        return true;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kUserTables))
        return fail(query.lastError().text());
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    if (names.isEmpty())
        return true; // a new, empty file
    QStringList own{QStringLiteral("aiconfig")};
    for (const DBSchema::Table &table : DBSchema::tables())
        own.append(table.name);
    for (const QString &name : qAsConst(names)) {
        if (own.contains(name, Qt::CaseInsensitive))
            return true;
    }
    const int shown = 5;
    QString list = names.mid(0, shown).join(QStringLiteral(", "));
    if (names.size() > shown)
        list += QStringLiteral(", ...");
    return fail(tr("The file holds tables of another program (%1) and none of Kestrune's, so it is no Kestrune "
                   "database. It has been left as it is.")
                    .arg(list));
}

bool DBHandler::prepareSchemaOnConnection(QSqlDatabase db)
{
    m_lastError.clear();
    if (!checkReadable(db) || !checkOwnFile(db))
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
        if (ok)
            setAIConfigValueForKey(db, QString::number(DBSchema::currentVersion), DBSchema::versionKey());
        if (!transaction.commit())
            return fail(transaction.errorText());
    }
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
        if (!checkTableExists(db, table.name))
            continue;
        for (const DBSchema::Index &index : table.indexes)
            ok = ok && XADBHelper::exec(query, db, DBSchema::createIndexStatement(table.name, index));
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}
