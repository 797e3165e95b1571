/*
 * Checks how the controller turns the local sync server and its network announcement on and off,
 * and what it does after an exchange, a partner reset or a cloud reload. The switch is worked by
 * writing the enableWiFiServer setting and calling reloadWiFiSettings(), then proved with real
 * loopback sockets. The registrar's journal is static and outlives the harness, so it is cleared
 * around each test to let its size be compared exactly. Database checks go through the connection
 * named MASTER, which the server uses too.
 */
#include "mainwindowharness.h"

#include "support/fakeuserprompt.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "sync/lan/aibonjour.h"
#include "sync/lan/syncserver.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QHostInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTest>

namespace {
const QString kType = QStringLiteral("_quillstack1._tcp");

int syncRows(const QString &partner)
{
    // The false argument fetches the connection without opening it, so the window must have opened
    // it already. A failed query gives -1 and cannot pass for zero rows.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER"), false));
    query.prepare(QStringLiteral("select count(*) from aisync where syncpartner=?"));
    query.addBindValue(partner);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}
} // namespace

// The local sync server's switch, its announcement and browser, the end of
// an exchange, the reset of one partner and the cloud connection's reload.
class LocalSyncControlTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serverSwitch_data();
    void serverSwitch();
    void finishedExchangeReloads();
    void partnerReset();
    void cloudReload_data();
    void cloudReload();

private:
    // Checks the server, its announcement and its browser together and stores the listening port
    // in port. A failed check returns only from here, and the caller runs on.
    void verifyOn(quint16 *port);

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void LocalSyncControlTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // Cleared after the start, so whatever start-up may have entered does not count in the tests.
    AIBonjourRegistrar::clearJournal();
}

void LocalSyncControlTest::cleanup()
{
    m_harness.reset();
    AIBonjourRegistrar::clearJournal();
}

void LocalSyncControlTest::verifyOn(quint16 *port)
{
    SyncServer *server = m_controller->syncServer();
    QVERIFY(server);
    QVERIFY(server->isListening());
    *port = server->serverPort();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, *port);
    // The system completes the connection from the listening socket's queue, so this can succeed
    // before the server has handled the client. The wait below runs the event loop in which it
    // does.
    QVERIFY(client.waitForConnected(5000));
    // The server sends every client away until the exchange exists.
    QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);

    AIBonjourRegistrar *registrar = m_controller->bonjourRegistrar();
    QVERIFY(registrar);
    QVERIFY(registrar->isRegistered());
    QCOMPARE(registrar->registeredRecord().serviceName, QStringLiteral("Kestrune:Mac ") + QHostInfo::localHostName());
    QCOMPARE(registrar->registeredRecord().registeredType, kType);
    QCOMPARE(registrar->registeredRecord().replyDomain, QString());
    // Partners learn the port from the announcement, so it must be the one the server listens on.
    QCOMPARE(registrar->registeredPort(), *port);
    AIBonjourBrowser *browser = m_controller->bonjourBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isBrowsing());
    QCOMPARE(browser->browsingType(), kType);
}

void LocalSyncControlTest::serverSwitch_data()
{
    QTest::addColumn<int>("on");
    // Both 1 and 2 switch the server on; 0 switches it off.
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void LocalSyncControlTest::serverSwitch()
{
    QFETCH(int, on);
    // While off, the server object exists and merely does not listen, but there is no registrar at
    // all.
    QVERIFY(!m_controller->syncServer()->isListening());
    QVERIFY(!m_controller->bonjourRegistrar());

    // QSettings objects for the same application share their values within the process, so the
    // controller can read this one at once.
    QSettings().setValue(QStringLiteral("enableWiFiServer"), on);
    m_controller->reloadWiFiSettings();
    quint16 port = 0;
    verifyOn(&port);
    QCOMPARE(m_controller->syncServer()->database().connectionName(), QStringLiteral("MASTER"));
    // On again while on changes nothing.
    AIBonjourRegistrar *registrar = m_controller->bonjourRegistrar();
    m_controller->reloadWiFiSettings();
    QCOMPARE(m_controller->bonjourRegistrar(), registrar);
    // The journal gets one entry per change: 1 after switching on, still 1 after the repeat, 2
    // after switching off and 3 after switching on again.
    QCOMPARE(AIBonjourRegistrar::journal().size(), 1);

    QSettings().setValue(QStringLiteral("enableWiFiServer"), 0);
    m_controller->reloadWiFiSettings();
    QVERIFY(!m_controller->syncServer()->isListening());
    QVERIFY(!m_controller->bonjourRegistrar());
    QVERIFY(!m_controller->bonjourBrowser());
    QCOMPARE(AIBonjourRegistrar::journal().constLast(),
             QStringLiteral("deregister Kestrune:Mac ") + QHostInfo::localHostName());
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    // Uses the port noted while the server was on, to prove that the socket is really closed and
    // not just reported so.
    QVERIFY(!refused.waitForConnected(5000));

    QSettings().setValue(QStringLiteral("enableWiFiServer"), on);
    m_controller->reloadWiFiSettings();
    // The port is read afresh, so the restarted server need not get the old one back.
    verifyOn(&port);
    QCOMPARE(AIBonjourRegistrar::journal().size(), 3);
    QVERIFY(AIBonjourRegistrar::journal().constLast().startsWith(QStringLiteral("register ")));
}

void LocalSyncControlTest::finishedExchangeReloads()
{
    m_controller->clearRecordedCalls();
    // The slot is called by name, and a missing one makes invokeMethod() return false. On the same
    // thread the call is direct, so its effect can be checked right away.
    QVERIFY(QMetaObject::invokeMethod(m_controller->syncServer(), "closeConnection"));
    QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("reloadAfterSync")));
}

void LocalSyncControlTest::partnerReset()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"), false);
    // Two rows for phone show that the reset removes all of a partner's entries and not just one;
    // the tablet row shows that other partners keep theirs.
    for (const QString &partner : {QStringLiteral("phone"), QStringLiteral("phone"), QStringLiteral("tablet")}) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("insert into aisync (syncpartner) values (?)"));
        query.addBindValue(partner);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    FakeUserPrompt prompt;
    m_controller->resetSyncWithPartnerRequested(QStringLiteral("phone"));
    QCOMPARE(syncRows(QStringLiteral("phone")), 0);
    QCOMPARE(syncRows(QStringLiteral("tablet")), 1);
}

void LocalSyncControlTest::cloudReload_data()
{
    // The first column is the scripted result of reloading the connection, the second the argument
    // of the request. The calls are compared in order, and in every row updates are disabled
    // before the reload.
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QStringList>("calls");
    const QString off = QStringLiteral("disableAutoUpdate");
    const QString reload = QStringLiteral("reloadSyncConnection");
    QTest::newRow("merge") << true << 1 << QStringList{off, reload, QStringLiteral("processCloudMergeList")};
    QTest::newRow("replace") << true << 0
                             << QStringList{off, reload, QStringLiteral("enableAutoUpdate(10000)"),
                                            QStringLiteral("checkCloudForUpdates")};
    QTest::newRow("other, usable") << true << 5 << QStringList{off, reload};
    QTest::newRow("logout") << false << -1
                            << QStringList{off, reload, QStringLiteral("clearSyncBacklog"),
                                           QStringLiteral("resetSyncMember"), QStringLiteral("removeSharedProjects"),
                                           QStringLiteral("resetLoginDetails")};
    // The same merge type as in the first row, but on an unusable connection, so the merge list is
    // not processed.
    QTest::newRow("other, unusable") << false << 1 << QStringList{off, reload};
}

void LocalSyncControlTest::cloudReload()
{
    QFETCH(bool, usable);
    QFETCH(int, mergeType);
    QFETCH(QStringList, calls);
    XAPrivateCloudSyncController *cloud = m_controller->cloudSyncController();
    QVERIFY(cloud);
    cloud->setReloadSyncConnectionAnswer(usable);
    // Clears the record last, so the comparison holds only what the request itself causes.
    cloud->clearConnectionCalls();
    m_controller->reloadPrivateSyncConnectionRequested(mergeType);
    QCOMPARE(cloud->connectionCalls(), calls);
}

KESTRUNE_TEST(LocalSyncControlTest)
#include "localsynccontroltest.moc"
