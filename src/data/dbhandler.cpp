/*
 * Keeps key and value settings in aiconfig, covers the SQL differences between SQLite and a
 * server, and checks that an open database can really be read. isServerDatabase makes the choice
 * for both the search condition and the probe. Only checkReadable goes through fail, which keeps
 * and logs the reason; the config methods report trouble as an empty text.
 */
#include "data/dbhandler.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbschema.h"
#include "data/xadbhelper.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kSelectConfig = QStringLiteral("select value from aiconfig where ckey=?");
const QString kUpdateConfig = QStringLiteral("update aiconfig set value=? where ckey=?");
const QString kInsertConfig = QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)");

} // namespace

bool DBHandler::fail(const QString &reason)
{
    m_lastError = reason;
    XADebug() << "DBHandler:" << reason;
    return false;
}

// Returns the value the key had before. An empty text can mean a new key, an old value that was
// empty or a statement that failed.
QString DBHandler::setAIConfigValueForKey(QSqlDatabase db, const QString &value, const QString &key)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kSelectConfig, {key}))
        return QString();
    if (query.next()) {
        const QString previous = query.value(0).toString();
        // Releases the read before the same query object runs the update.
        query.finish();
        if (!XADBHelper::exec(query, db, kUpdateConfig, {value, key}))
            return QString();
        return previous;
    }
    query.finish();
    if (!XADBHelper::exec(query, db, kInsertConfig, {key, value}))
        return QString();
    return QString();
}

QString DBHandler::getAIConfigValueForKey(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kSelectConfig, {key}) || !query.next())
        return QString();
    return query.value(0).toString();
}

bool DBHandler::isServerDatabase(const QSqlDatabase &db)
{
    return db.driver() && db.driver()->dbmsType() != QSqlDriver::SQLite;
}

QString DBHandler::caseInsensitiveLike(const QSqlDatabase &db, const QString &column)
{
    // SQLite's like ignores ASCII case by itself, so only a server needs upper on both sides. The
    // caller binds one pattern, with ! before a literal wildcard: 50!% matches the text 50%.
    if (isServerDatabase(db))
        return QStringLiteral("upper(") + column + QStringLiteral(") like upper(?) escape '!'");
    return column + QStringLiteral(" like ? escape '!'");
}

QString DBHandler::escapeString(const QString &text)
{
    // The one escaper of the program lives with the value formats.
    return XAFormats::dbescapeString(text);
}

bool DBHandler::checkReadable(QSqlDatabase db)
{
    if (!db.isOpen())
        return fail(db.lastError().text().isEmpty() ? tr("The database is not open.") : db.lastError().text());
    // The catalogue read makes SQLite look at the file: a file that is no
    // database, or a damaged or truncated one, fails here with the driver's
    // text (the driver's own table list hides that error).
    const QString probe = isServerDatabase(db) ? QStringLiteral("select 1")
                                               : QStringLiteral("select count(*) from sqlite_master");
    // Any answer from a server will do, so its probe reads no table.
    QSqlQuery query(db);
    if (!XADBHelper::exec(query, db, probe))
        return fail(query.lastError().text());
    return true;
}
