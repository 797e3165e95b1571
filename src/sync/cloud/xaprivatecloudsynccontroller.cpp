/*
 * Writes local changes to the push queue table through ChangeLog, remembers the latest ones in
 * m_requests and announces each with syncRequestDispatched. dispatchSyncRequest uses the
 * controller's own connection and goes through queueChange; the other two queue calls write on the
 * connection they are given. The mutex is held while a row is written and remembered, then
 * released before any signal goes out.
 */
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include "core/xadebug.h"
#include "data/changelog.h"

#include <QMutexLocker>
#include <QSqlDatabase>

namespace {
// The queue itself is the table; the list in memory only shows the latest
// calls, so a long session of edits or a large import cannot grow it.
constexpr int kRememberedRequests = 1000;
}

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent, QSqlDatabase db)
    : QObject(parent)
    , m_db(std::move(db))
{
}

void XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype,
                                                       const QString &table, const QString &uid)
{
    // The cast drops a result that must otherwise be used; a failure still shows as queued ==
    // false in the remembered request.
    static_cast<void>(queueChange(m_db, changetype, table, uid));
}

bool XAPrivateCloudSyncController::queueChange(QSqlDatabase db, const QString &changetype,
                                               const QString &table, const QString &uid)
{
    XADebug() << "XAPrivateCloudSyncController::queueChange" << changetype << table << uid;
    SyncRequest request{changetype, table, uid, false};
    {
        QMutexLocker locker(&m_mutex);
        // A closed connection is treated like a failed write: the request is remembered and
        // announced with queued left false, and the caller gets false.
        if (db.isOpen())
            request.queued = ChangeLog::queueRow(db, changetype, table, uid);
        else
            XADebug() << "push queue: connection" << db.connectionName() << "is not open";
        m_requests.append(request);
        if (m_requests.size() > kRememberedRequests)
            m_requests.removeFirst();
    }
    // Emitted outside the lock because a directly connected slot may call dispatchedRequests() or
    // queue another change, and this mutex cannot be locked twice by one thread.
    emit syncRequestDispatched(changetype, table, uid);
    return request.queued;
}

bool XAPrivateCloudSyncController::queueChanges(QSqlDatabase db, const QString &changetype,
                                                const QString &table, const QStringList &uids)
{
    XADebug() << "XAPrivateCloudSyncController::queueChanges" << changetype << table << uids.size();
    // Counts the UIDs tried, including the one that failed. With three UIDs and a failure at the
    // second, handled ends at 2: two requests are remembered, two signals follow, the third UID is
    // never touched and the result is false. An empty list returns true, even on a closed
    // connection.
    int handled = 0;
    bool queued = true;
    {
        QMutexLocker locker(&m_mutex);
        if (!db.isOpen())
            XADebug() << "push queue: connection" << db.connectionName() << "is not open";
        ChangeLog::QueueWriter writer(db);
        // The first row that is not written ends the run, as it ends the
        // change it belongs to.
        while (queued && handled < uids.size()) {
            SyncRequest request{changetype, table, uids.at(handled), false};
            request.queued = db.isOpen() && writer.write(changetype, table, request.uid);
            queued = request.queued;
            m_requests.append(request);
            if (m_requests.size() > kRememberedRequests)
                m_requests.removeFirst();
            ++handled;
        }
    }
    for (int i = 0; i < handled; ++i)
        emit syncRequestDispatched(changetype, table, uids.at(i));
    return queued;
}

bool XAPrivateCloudSyncController::verifySyncConnection(bool interactive) const
{
    Q_UNUSED(interactive)
    return false;
}

// The copy is made while the lock is held, so the caller gets a snapshot that later requests do
// not change.
QList<XAPrivateCloudSyncController::SyncRequest>
XAPrivateCloudSyncController::dispatchedRequests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void XAPrivateCloudSyncController::clearDispatchedRequests()
{
    QMutexLocker locker(&m_mutex);
    m_requests.clear();
}

// Affects later dispatchSyncRequest calls only; queueChange and queueChanges keep to the
// connection passed to them.
void XAPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    QMutexLocker locker(&m_mutex);
    m_db = db;
}

QSqlDatabase XAPrivateCloudSyncController::database() const
{
    QMutexLocker locker(&m_mutex);
    return m_db;
}

void XAPrivateCloudSyncController::enableAutoUpdate(int interval)
{
    m_connectionCalls.append(QStringLiteral("enableAutoUpdate(%1)").arg(interval));
    m_autoUpdateInterval = interval;
    // Stays false as long as verifySyncConnection answers false: enableAutoUpdate(30) keeps the
    // interval 30 but leaves polling off.
    m_autoUpdateEnabled = verifySyncConnection(false);
}

// The interval is kept, so autoUpdateInterval() still returns the last one asked for.
void XAPrivateCloudSyncController::disableAutoUpdate()
{
    m_connectionCalls.append(QStringLiteral("disableAutoUpdate"));
    m_autoUpdateEnabled = false;
}

int XAPrivateCloudSyncController::autoUpdateInterval() const
{
    return m_autoUpdateInterval;
}

bool XAPrivateCloudSyncController::autoUpdateEnabled() const
{
    return m_autoUpdateEnabled;
}
