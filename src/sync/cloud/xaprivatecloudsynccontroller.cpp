#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include "core/xadebug.h"
#include "data/xadbhelper.h"

#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
const char *const kInsertDispatch =
    "insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)";
// The queue itself is the table; the list in memory only shows the latest
// calls, so a long session of edits or a large import cannot grow it.
constexpr int kRememberedRequests = 1000;
}

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent,
                                                           const QString &connectionName)
    : QObject(parent)
    , m_connectionName(connectionName)
{
}

void XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype,
                                                       const QString &table, const QString &uid)
{
    XADebug() << "XAPrivateCloudSyncController::dispatchSyncRequest" << changetype << table << uid;
    {
        QMutexLocker locker(&m_mutex);
        SyncRequest request{changetype, table, uid, false};
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            // Inside the writer's unit of work when it has one: a failed
            // queue row then fails the change it belongs to.
            QSqlQuery query(db);
            request.queued = XADBHelper::exec(query, db, QString::fromLatin1(kInsertDispatch),
                                              {changetype, table, uid});
        } else {
            XADebug() << "push queue: connection" << m_connectionName << "is not open";
        }
        m_requests.append(request);
        if (m_requests.size() > kRememberedRequests)
            m_requests.removeFirst();
    }
    emit syncRequestDispatched(changetype, table, uid);
}

bool XAPrivateCloudSyncController::verifySyncConnection(bool interactive) const
{
    Q_UNUSED(interactive)
    return false;
}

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
