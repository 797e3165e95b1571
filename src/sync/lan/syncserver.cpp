#include "sync/lan/syncserver.h"

#include <QTcpSocket>

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
    // Until the exchange exists a companion is let in and sent away at once,
    // so that it sees a server that answers.
    connect(this, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
        }
    });
}

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_db = db;
}

QSqlDatabase SyncServer::database() const
{
    return m_db;
}
