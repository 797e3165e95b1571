#pragma once

#include <QSqlDatabase>
#include <QString>

// Where a local change is handed over for upload. The cloud controller is
// one; a writer that has none keeps its changes in the change log only.
class SyncPushQueue
{
public:
    virtual ~SyncPushQueue() = default;

    // Queues one change on db, inside the writer's unit of work when one is
    // open there; false when the queue row was not written.
    [[nodiscard]] virtual bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table,
                                           const QString &uid) = 0;
};
