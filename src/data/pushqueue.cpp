/*
 * Default batch queueing: UIDs go one by one, and those queued before a failure are not withdrawn
 * here.
 */
#include "data/pushqueue.h"

PushQueue::~PushQueue() = default;

bool PushQueue::queueChanges(QSqlDatabase db, const QString &changetype, const QString &table,
                             const QStringList &uids)
{
    for (const QString &uid : uids) {
        if (!queueChange(db, changetype, table, uid))
            return false;
    }
    return true;
}
