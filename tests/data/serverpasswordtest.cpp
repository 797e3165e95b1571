#include "data/xadbhelper.h"
#include "support/fakesecretstore.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

// The database server's password comes from the keyring; one left in the
// settings file by an older version moves there at its first read.
class ServerPasswordTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plainPasswordMovesIntoTheKeyring();
    void withoutKeyringThePasswordStaysUsable();
    void emptyKeyringGivesNoPassword();
    void slowKeyringIsWaitedForAtMostFiveSeconds_data();
    void slowKeyringIsWaitedForAtMostFiveSeconds();

private:
    FakeSecretStore *m_store = nullptr;
};

void ServerPasswordTest::init()
{
    QSettings().clear();
    m_store = new FakeSecretStore(this);
    SecretStore::setInstance(m_store);
}

void ServerPasswordTest::cleanup()
{
    SecretStore::setInstance(nullptr);
    delete m_store;
}

void ServerPasswordTest::plainPasswordMovesIntoTheKeyring()
{
    QSettings().setValue(QStringLiteral("prefDBLoginPassword"), QStringLiteral("server s\u00e9cret"));
    QCOMPARE(XADBHelper::serverPassword(), QStringLiteral("server s\u00e9cret"));
    QCOMPARE(m_store->secrets().value(QStringLiteral("prefDBLoginPassword")), QStringLiteral("server s\u00e9cret"));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("prefDBLoginPassword")).toString(), QString());
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("server s"));
    // Later reads come from the keyring.
    QCOMPARE(XADBHelper::serverPassword(), QStringLiteral("server s\u00e9cret"));
    QCOMPARE(m_store->writes(), 1);
}

void ServerPasswordTest::withoutKeyringThePasswordStaysUsable()
{
    m_store->setAvailable(false);
    QSettings().setValue(QStringLiteral("prefDBLoginPassword"), QStringLiteral("kept"));
    QCOMPARE(XADBHelper::serverPassword(), QStringLiteral("kept"));
    // Nothing is lost while no keyring can take it.
    QCOMPARE(QSettings().value(QStringLiteral("prefDBLoginPassword")).toString(), QStringLiteral("kept"));
}

void ServerPasswordTest::emptyKeyringGivesNoPassword()
{
    QCOMPARE(XADBHelper::serverPassword(), QString());
    QCOMPARE(m_store->writes(), 0);
}

void ServerPasswordTest::slowKeyringIsWaitedForAtMostFiveSeconds_data()
{
    QTest::addColumn<int>("delay"); // milliseconds; -1 never answers
    QTest::addColumn<QString>("password");
    QTest::newRow("answers late") << 1500 << QStringLiteral("late");
    QTest::newRow("never answers") << -1 << QString();
}

// Start-up waits for the keyring, but not for ever: without an answer the
// server is asked without a password after five seconds.
void ServerPasswordTest::slowKeyringIsWaitedForAtMostFiveSeconds()
{
    QFETCH(int, delay);
    QFETCH(QString, password);
    QCOMPARE(m_store->writeSecretAndWait(QStringLiteral("prefDBLoginPassword"), QStringLiteral("late")),
             SecretStore::Done);
    m_store->setAnswerDelay(delay);
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(XADBHelper::serverPassword(), password);
    const qint64 ms = waited.elapsed();
    if (delay >= 0) {
        QVERIFY2(ms >= delay, qPrintable(QString::number(ms)));
    } else {
        QVERIFY2(ms >= 5000, qPrintable(QString::number(ms)));
        // The wait ends with its bound, not with the generic ten seconds.
        QVERIFY2(ms < 9000, qPrintable(QString::number(ms)));
    }
}

KESTRUNE_TEST(ServerPasswordTest)
#include "serverpasswordtest.moc"
