#pragma once

#include <QSqlDatabase>
#include <QTcpServer>

// The local sync server for the mobile companion. It does not listen until
// the user switches it on; until the exchange exists it accepts nothing.
class SyncServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit SyncServer(QObject *parent = nullptr);

    void setDatabase(QSqlDatabase db);

signals:
    void closeConnection();

private:
    QSqlDatabase m_db;
};
