#pragma once

#include "data/pushqueue.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// The cloud sync controller. For now it only keeps the local push queue:
// every change handed to it lands in "aisyncdispatch", and the calls are
// remembered so that the code handing them over can be checked. The push
// chain to the server joins it with the cloud sync itself.
class XAPrivateCloudSyncController : public QObject, public PushQueue
{
    Q_OBJECT
public:
    struct SyncRequest
    {
        QString changetype;
        QString table;
        QString uid;
        bool queued = false; // the push-queue row was written

        bool operator==(const SyncRequest &other) const
        {
            return changetype == other.changetype && table == other.table && uid == other.uid
                && queued == other.queued;
        }
    };

    // The push queue lives in the database of the named connection, the
    // main "MASTER" connection unless a caller says otherwise.
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr,
                                          const QString &connectionName = QStringLiteral("MASTER"));

    // Queues one local change for the cloud. Failures stay inside: the
    // caller's write has happened and must not be undone by the queue.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;

    // True when a cloud account is connected; until the cloud login exists
    // there never is one, so nothing is pushed.
    bool verifySyncConnection(bool interactive) const;

    // The latest requests handed over, oldest first (at most a thousand).
    QList<SyncRequest> dispatchedRequests() const;
    void clearDispatchedRequests();

signals:
    void syncRequestDispatched(const QString &changetype, const QString &table, const QString &uid);

    // The state of the sync cycle, for the views that show it. Nothing
    // emits them until the controller talks to the cloud service.
    void cloudSyncStarted();
    void cloudSyncCompleted();
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStatusUpdate(int done, int total);
    void cloudSyncUpdateCheckStarted();
    void cloudSyncUpdateCheckCompleted();
    void cloudSyncUpdateListStarted();
    void cloudSyncUpdateListCompleted();
    void cloudSyncUpdateBaseTokenValid(bool valid);

private:
    QString m_connectionName;
    mutable QMutex m_mutex;
    QList<SyncRequest> m_requests;
};
