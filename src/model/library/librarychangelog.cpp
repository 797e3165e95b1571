/*
 * Logs one change and hands it to the cloud push inside a single unit of work. The order matters:
 * the queue is told only after the change-log row was written, and a failed row ends the call
 * first.
 */
#include "model/library/librarychangelog.h"

#include "data/dbtransaction.h"
#include "data/pushqueue.h"
#include "data/xadbhelper.h"

bool LibraryChangeLog::record(QSqlDatabase db, PushQueue *controller, const QString &changetype,
                              const QString &table, const QString &uid)
{
    if (uid.isEmpty() || XADBHelper::isReservedUID(uid))
        return true;
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (!XADBHelper::logChange(db, changetype, table, uid, XADBHelper::Push::LogOnly))
        return false;
    // Without a controller the change stays in the change log only.
    if (controller)
        controller->dispatchSyncRequest(changetype, table, uid);
    return transaction.commit();
}
