#pragma once

#include <QString>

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
};
