#include "platform/keyringsecretstore.h"
#include "support/testregistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The keyring on a real Secret Service: a GNOME keyring daemon of this test,
// unlocked with a test password, on the private session bus of the lane.
class KeyringSecretStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void storesReadsAndRemoves();
    void storeGoneBeforeTheKeyringAnswers();

private:
    std::unique_ptr<QProcess> m_daemon;
};

void KeyringSecretStoreTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        QFAIL("gnome-keyring-daemon is missing: run scripts/bootstrap");
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus");
    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon->start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    QVERIFY(m_daemon->waitForStarted());
    m_daemon->write("test keyring password");
    m_daemon->closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")), 20000);
}

void KeyringSecretStoreTest::cleanupTestCase()
{
    if (m_daemon) {
        m_daemon->terminate();
        m_daemon->waitForFinished(5000);
    }
}

void KeyringSecretStoreTest::storesReadsAndRemoves()
{
    const QString name = QStringLiteral("networkManualProxyConnectionPassword");
    KeyringSecretStore store;
    QSignalSpy written(&store, &SecretStore::secretWritten);
    store.writeSecret(name, QStringLiteral("p\u00e4ss w\u00f6rd"));
    QVERIFY(written.wait(20000));
    QCOMPARE(written.first().at(1).value<SecretStore::Result>(), SecretStore::Done);

    // Another store, as after a restart, reads it back.
    KeyringSecretStore again;
    QSignalSpy read(&again, &SecretStore::secretRead);
    again.readSecret(name);
    QVERIFY(read.wait(20000));
    QCOMPARE(read.first().at(0).toString(), name);
    QCOMPARE(read.first().at(1).toString(), QStringLiteral("p\u00e4ss w\u00f6rd"));
    QCOMPARE(read.first().at(2).value<SecretStore::Result>(), SecretStore::Done);

    QSignalSpy removed(&again, &SecretStore::secretRemoved);
    again.removeSecret(name);
    QVERIFY(removed.wait(20000));
    QCOMPARE(removed.first().at(1).value<SecretStore::Result>(), SecretStore::Done);
    read.clear();
    again.readSecret(name);
    QVERIFY(read.wait(20000));
    QCOMPARE(read.first().at(2).value<SecretStore::Result>(), SecretStore::NotFound);
}

// A store taken down while the keyring still works on its requests (a
// window closed at once, the program ending): the answers that come later
// reach nobody and harm nothing, and a new store works on.
void KeyringSecretStoreTest::storeGoneBeforeTheKeyringAnswers()
{
    const QString name = QStringLiteral("storeGoneBeforeTheKeyringAnswers");
    // Taken down at once, and once the requests have gone out.
    for (int wait : {0, 1, 2, 5, 10, 20}) {
        auto store = std::make_unique<KeyringSecretStore>();
        store->writeSecret(name, QStringLiteral("secret"));
        store->readSecret(name);
        store->removeSecret(name);
        QTest::qWait(wait);
        store.reset();
    }
    QTest::qWait(1500);

    KeyringSecretStore store;
    QSignalSpy read(&store, &SecretStore::secretRead);
    store.readSecret(name);
    QVERIFY(read.wait(20000));
}

KESTRUNE_TEST(KeyringSecretStoreTest)
#include "keyringsecretstoretest.moc"
