#pragma once

#include "data/pushqueue.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

    // The push queue of dispatchSyncRequest lives in the database of db; a
    // writer that hands a change over through queueChange names its own.
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase());

    // Queues one local change for the cloud. Failures stay inside: the
    // caller's write has happened and must not be undone by the queue.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;
    // The same on the writer's connection, inside its unit of work when one
    // is open there: a failed queue row then fails the change it belongs to.
    [[nodiscard]] bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table,
                                   const QString &uid) override;
    // A run of them with the queue's statement prepared once; each change is
    // recorded and announced as queueChange does.
    [[nodiscard]] bool queueChanges(QSqlDatabase db, const QString &changetype, const QString &table,
                                    const QStringList &uids) override;

    // The host of the cloud service the program talks to: the configured
    // server when a cloud connection is configured (token, server and
    // access UID stored), otherwise the service's default host, which is a
    // setting so that other installations and tests can point it elsewhere.
    QString server() const;
    // Whether a configured connection asked for TLS; false without one.
    bool useSSL() const;
    bool hasConfiguredConnection() const;

    // True when a cloud account is connected; until the cloud login exists
    // there never is one, so nothing is pushed.
    bool verifySyncConnection(bool interactive) const;

    // The connection the sync reads and writes from now on.
    void setDatabase(QSqlDatabase db);
    QSqlDatabase database() const;
    // Polling runs only with a usable cloud connection, which does not exist
    // until the cloud login does: the interval is kept, no timer starts.
    void enableAutoUpdate(int interval);
    void disableAutoUpdate();
    int autoUpdateInterval() const;
    bool autoUpdateEnabled() const;

    // The connection commands of the login and logout. Until the cloud sync
    // exists they are noted in connectionCalls() (with the poll's switches)
    // and change nothing; reloadSyncConnection answers as set.
    bool reloadSyncConnection();
    void processCloudMergeList();
    void checkCloudForUpdates();
    void clearSyncBacklog();
    void resetSyncMember();
    void removeSharedProjects();
    void resetLoginDetails();
    void setReloadSyncConnectionAnswer(bool usable);
    QStringList connectionCalls() const;
    void clearConnectionCalls();

    // The latest requests handed over, oldest first (at most a thousand).
    QList<SyncRequest> dispatchedRequests() const;
    void clearDispatchedRequests();

signals:
    void syncRequestDispatched(const QString &changetype, const QString &table, const QString &uid);

    // The state of the sync cycle, for the views that show it. Nothing
    // emits them until the controller talks to the cloud service.
    void cloudSyncStarted();
    void cloudSyncCompleted();
    void cloudSyncFailed(int errorCode);
    // A pull-and-apply cycle changed local data.
    void reloadAfterSyncCompleted();
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStatusUpdate(int done, int total);
    void cloudSyncUpdateCheckStarted();
    void cloudSyncUpdateCheckCompleted();
    void cloudSyncUpdateListStarted();
    void cloudSyncUpdateListCompleted();
    void cloudSyncUpdateBaseTokenValid(bool valid);

private:
    QSqlDatabase m_db;
    int m_autoUpdateInterval = 0;
    bool m_autoUpdateEnabled = false;
    bool m_reloadAnswer = false;
    QStringList m_connectionCalls;
    mutable QMutex m_mutex;
    QList<SyncRequest> m_requests;
};
