#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Where local changes wait for the cloud. The cloud sync controller, a layer
// above storage, implements it; models and change-log writers take it as an
// optional pointer and never learn more about sync than this.
class PushQueue
{
public:
    virtual ~PushQueue();

    // Queues one local change for the cloud. Failures stay inside the queue:
    // the caller's write has happened and must not be undone by it.
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;

    // Queues one change on the writer's connection db, inside its unit of
    // work when one is open there; false when the queue row was not written.
    // The change-log writer hands its changes over this way, so that the log
    // row and the queue row stand or fall together.
    [[nodiscard]] virtual bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table,
                                           const QString &uid) = 0;

    // Queues a run of changes of one kind on db, as queueChange does for
    // each UID in turn; false as soon as one queue row was not written. A
    // queue that writes many rows at once overrides it to prepare its
    // statement once.
    [[nodiscard]] virtual bool queueChanges(QSqlDatabase db, const QString &changetype, const QString &table,
                                            const QStringList &uids);
};
