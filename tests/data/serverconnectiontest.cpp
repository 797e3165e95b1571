/*
 * Runs the start-up of the database layer twice against a PostgreSQL fixture that already holds
 * the schema. The connection details travel through QSettings to the handler, and the rows it
 * leaves are read back over the master connection. Both passes expect the same counts and the same
 * table version, so the second start has to recognise what the first one wrote.
 */
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "support/masterconnection.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTest>

using MasterConnection::scalar;

// Start-up on a PostgreSQL server (type 1) whose administrator applied the
// schema script: runs only on the server backend.
class ServerConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void opensServerPreloadsOnceKeepsVersion();
};

void ServerConnectionTest::opensServerPreloadsOnceKeepsVersion()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("server backend only");
    TestDatabase server(TestDatabase::Content::Schema, QStringLiteral("server-fixture"));
    QVERIFY2(server.isValid(), qPrintable(server.errorText()));
    const QSqlDatabase fixture = server.db();
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    // Host and port share one setting: host "localhost" and port 5432 are stored as
    // "localhost:5432".
    settings.setValue(QStringLiteral("prefDBServerAddress"),
                      fixture.hostName() + QLatin1Char(':') + QString::number(fixture.port()));
    settings.setValue(QStringLiteral("prefDBDatabaseName"), fixture.databaseName());
    settings.setValue(QStringLiteral("prefDBLoginUser"), fixture.userName());
    settings.setValue(QStringLiteral("prefDBLoginPassword"), QString());
    settings.sync();

    // The second pass meets a filled database; preloading again would show as a count other than 3
    // or 1.
    for (int start = 0; start < 2; ++start) {
        DBHandler handler;
        QVERIFY2(handler.createAndOpenMasterDBConnection(), qPrintable(handler.lastError()));
        // With false, database() doesn't open the connection itself, so the check can't stand in
        // for the handler's work.
        QCOMPARE(QSqlDatabase::database(XADBHelper::masterConnectionName(), false).driverName(),
                 QStringLiteral("QPSQL"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects")), QStringLiteral("3"));
        QCOMPARE(scalar(QStringLiteral("select viewsettings from aiprojects where uid='GLOBAL INBOX'")),
                 QStringLiteral("2491"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiconfig")), QStringLiteral("1"));
        QCOMPARE(scalar(QStringLiteral("select value from aiconfig where ckey='database.tables.version'")),
                 QStringLiteral("8"));
        MasterConnection::close();
    }
}

KESTRUNE_TEST(ServerConnectionTest)
#include "serverconnectiontest.moc"
