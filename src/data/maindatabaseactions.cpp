/*
 * Runs whole-database maintenance on the master connection through a short-lived DBHandler,
 * logging its last error and returning false on failure.
 */
#include "data/maindatabaseactions.h"

#include "data/dbhandler.h"
#include "data/logging.h"
#include "data/xadbhelper.h"

#include <QSqlDatabase>

namespace {

QSqlDatabase master()
{
    // Passing false fetches the connection without opening it if it is closed.
    return QSqlDatabase::database(XADBHelper::masterConnectionName(), false);
}

} // namespace

namespace MainDatabaseActions {

bool cleanUp()
{
    DBHandler handler;
    if (handler.cleanUpDatabase(master()))
        return true;
    qCWarning(lcData) << "Clean-up of the database failed:" << handler.lastError();
    return false;
}

bool resetAllTables()
{
    DBHandler handler;
    if (handler.resetAllTables(master()))
        return true;
    qCWarning(lcData) << "Reset of the database failed:" << handler.lastError();
    return false;
}

bool reopen()
{
    // The temporary handle is gone after this statement, so none is held here during the
    // reopening.
    master().close();
    DBHandler handler;
    if (handler.openMasterDBConnection())
        return true;
    qCWarning(lcData) << "Reopening the database failed:" << handler.lastError();
    return false;
}

} // namespace MainDatabaseActions
