#pragma once

#include <QSqlDatabase>
#include <QTcpServer>

// The local sync server for the mobile companion. It does not listen until
// the user switches it on; until the exchange exists it closes each client.
class SyncServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit SyncServer(QObject *parent = nullptr);

    void setDatabase(QSqlDatabase db);
    QSqlDatabase database() const;

signals:
    void closeConnection();

private:
    QSqlDatabase m_db;
};
