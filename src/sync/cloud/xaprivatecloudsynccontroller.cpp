#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include "app/xadebug.h"

#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char *const kInsertDispatch =
    "insert into aisyncdispatch (action, tablename, uid) values (:action, :tablename, :uid)";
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
            QSqlQuery query(db);
            query.prepare(QString::fromLatin1(kInsertDispatch));
            query.bindValue(QStringLiteral(":action"), changetype);
            query.bindValue(QStringLiteral(":tablename"), table);
            query.bindValue(QStringLiteral(":uid"), uid);
            request.queued = query.exec();
            if (!request.queued)
                XADebug() << "push queue insert failed:" << query.lastError().text();
        } else {
            XADebug() << "push queue: connection" << m_connectionName << "is not open";
        }
        m_requests.append(request);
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
