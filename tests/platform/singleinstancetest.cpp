/*
 * Runs both ends of the hand-over in one process: one SingleInstance listens on a socket, a second
 * one or a raw QLocalSocket sends to it, and signal spies on the listener show what came out. The
 * data-driven tests feed rows of links or broken messages through that path. The listeners are
 * locals of their tests, since the socket tests share one name in one temporary folder. The last
 * two tests need no socket: they check how links are picked from the arguments and how the default
 * name is formed.
 */
#include "platform/singleinstance.h"
#include "support/testregistry.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// One running program per user: what a later start hands over, and what
// the running one makes of it, of garbage and of a socket left behind.
class SingleInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void handOverReachesTheRunningInstance_data();
    void handOverReachesTheRunningInstance();
    void nobodyListening();
    void badMessagesAreDropped_data();
    void badMessagesAreDropped();
    void leftoverSocketIsReplaced();
    void schemeUrlsFromArguments();
    void serverNameFollowsTheRuntimeFolder();

private:
    // A full path in the test's own folder keeps the sockets apart from a program the user has
    // running, and lets a test put a plain file under the same name.
    QString serverName() const { return m_dir.filePath(QStringLiteral("instance")); }
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and data row; a failure here skips that run, as an
// invalid folder would give an empty path.
void SingleInstanceTest::init()
{
    QVERIFY(m_dir.isValid());
}

void SingleInstanceTest::handOverReachesTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("raise") << QStringList();
    QTest::newRow("one link") << QStringList{QStringLiteral("kestrune:///openproject?uid=P%20PLAN")};
    // QUrl keeps "%2B" apart from "+", so decoding it on the way would fail the comparison.
    QTest::newRow("two links") << QStringList{QStringLiteral("kestrune:///open"),
                                              QStringLiteral("kestrune:///complete?uid=A%2B0000")};
}

void SingleInstanceTest::handOverReachesTheRunningInstance()
{
    QFETCH(QStringList, urls);
    SingleInstance running(serverName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstance::urlReceived);
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);

    // The later start blocks on its socket; the running one answers from
    // its event loop, which the spies below turn.
    SingleInstance later(serverName());
    QVERIFY(later.handOver(urls));

    if (urls.isEmpty()) {
        QTRY_COMPARE(raised.size(), 1);
        QCOMPARE(received.size(), 0);
        return;
    }
    // Two links must give two signals, in the order they were handed over.
    QTRY_COMPARE(received.size(), urls.size());
    for (int i = 0; i < urls.size(); ++i)
        QCOMPARE(received.at(i).at(0).toUrl(), QUrl(urls.at(i)));
    QCOMPARE(raised.size(), 0);
}

void SingleInstanceTest::nobodyListening()
{
    SingleInstance later(serverName());
    QVERIFY(!later.handOver({QStringLiteral("kestrune:///open")}));
}

void SingleInstanceTest::badMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no header") << QByteArray("url kestrune:///open\n");
    QTest::newRow("unknown line") << QByteArray("KESTRUNE-HANDOVER 1\nrun rm -rf\n");
    // Only the final newline is missing here, so an unfinished line must not count as a link.
    QTest::newRow("cut short") << QByteArray("KESTRUNE-HANDOVER 1\nurl kestrune:///open");
    QTest::newRow("raise and link") << QByteArray("KESTRUNE-HANDOVER 1\nraise\nurl kestrune:///open\n");
    QTest::newRow("empty") << QByteArray();
    QByteArray huge("KESTRUNE-HANDOVER 1\nurl kestrune:///add?name=");
    // The filler alone reaches the limit; the header line and the start of the link add 45 bytes
    // and the newline one more, making 46 too many. The newline leaves length as the only thing
    // wrong.
    huge += QByteArray(SingleInstance::maxMessageBytes, 'x') + '\n';
    QTest::newRow("too long") << huge;
}

void SingleInstanceTest::badMessagesAreDropped()
{
    QFETCH(QByteArray, message);
    SingleInstance running(serverName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstance::urlReceived);
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);

    // A raw socket is used because the message has to arrive exactly as the row spells it.
    QLocalSocket socket;
    socket.connectToServer(serverName());
    QVERIFY(socket.waitForConnected(2000));
    socket.write(message);
    // With nothing written, waitForBytesWritten returns false, so the empty row is exempt.
    QVERIFY(message.isEmpty() || socket.waitForBytesWritten(2000));
    socket.disconnectFromServer();
    QTRY_COMPARE(running.findChildren<QLocalSocket *>().size(), 0);

    // A good message afterwards still arrives: the server goes on.
    SingleInstance later(serverName());
    QVERIFY(later.handOver({}));
    // The one raise belongs to the good message; one let through from the "raise and link" row
    // would add a second.
    QTRY_COMPARE(raised.size(), 1);
    QCOMPARE(received.size(), 0);
}

void SingleInstanceTest::leftoverSocketIsReplaced()
{
    // What a crashed instance leaves: a file under the name, nobody behind it.
    QFile leftover(serverName());
    // Opening for writing creates an empty ordinary file, which occupies the path but accepts no
    // connection.
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    SingleInstance later(serverName());
    QVERIFY(!later.handOver({}));

    SingleInstance running(serverName());
    // Binding a socket to an existing path fails, so listen() succeeds only if the leftover is
    // cleared first.
    QVERIFY(running.listen());
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);
    // The same sender is used again, so a failed hand-over must not spoil a later one.
    QVERIFY(later.handOver({}));
    QTRY_COMPARE(raised.size(), 1);
}

void SingleInstanceTest::schemeUrlsFromArguments()
{
    const QStringList arguments{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("kestrune:///open"),
                                QStringLiteral("KESTRUNE:///addtask"), QStringLiteral("http://example.com/"),
                                QStringLiteral("kestrune")};
    // The scheme matches in either case and the argument keeps its spelling and order; the bare
    // word "kestrune" is not a link.
    QCOMPARE(SingleInstance::schemeUrls(arguments, QStringLiteral("kestrune")),
             (QStringList{QStringLiteral("kestrune:///open"), QStringLiteral("KESTRUNE:///addtask")}));
}

void SingleInstanceTest::serverNameFollowsTheRuntimeFolder()
{
    // The starter and the program work the name out alike, each on its own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    QCOMPARE(SingleInstance::defaultServerName(), m_dir.filePath(QStringLiteral("kestruneme-instance")));
    // Without a runtime folder, users sharing the temporary folder get names
    // of their own.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString shared = SingleInstance::defaultServerName();
    // A null value means the variable was not set, which differs from set but empty. The
    // environment is put back before the check below, because a failing QVERIFY2 returns at once.
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
    // Only the ending is compared, as the temporary folder varies; user 1000 gets
    // "/kestruneme-instance-1000".
    QVERIFY2(shared.endsWith(QStringLiteral("/kestruneme-instance-%1").arg(::getuid())), qPrintable(shared));
}

KESTRUNE_TEST(SingleInstanceTest)
#include "singleinstancetest.moc"
