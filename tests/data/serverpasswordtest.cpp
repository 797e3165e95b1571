#include "data/xadbhelper.h"
#include "support/fakesecretstore.h"
#include "support/testregistry.h"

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

KESTRUNE_TEST(ServerPasswordTest)
#include "serverpasswordtest.moc"
