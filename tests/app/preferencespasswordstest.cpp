/*
 * Exercises PreferencesHandler's password storage against the default QSettings and a fake
 * keyring. The level tests write through setPasswordForLevel, then compare the raw PWLevel value
 * with what authenticatePasswordForLevel and hasPasswordForLevel answer. The proxy password tests
 * work with calls that answer by signal, so they wait for proxyPasswordStored or
 * proxyPasswordLoaded before checking a result. The last test carries the stored settings on into
 * NetworkProxy and the application-wide QNetworkProxy. The settings and the SecretStore instance
 * are shared by all tests, so both are reset around each one.
 */
#include "app/networkproxy.h"
#include "app/preferenceshandler.h"
#include "support/fakesecretstore.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Access-level passwords stored as Argon2id text, and the proxy password,
// which lives in the keyring and never in the settings file.
class PreferencesPasswordsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storedFormHidesThePassword();
    void samePasswordTwiceGivesDifferentTexts();
    void passwordVerifies_data();
    void passwordVerifies();
    void levelWithoutPasswordRefusesEverything_data();
    void levelWithoutPasswordRefusesEverything();
    void foreignStoredFormCountsAsNone_data();
    void foreignStoredFormCountsAsNone();
    void emptyPasswordRemovesTheKey();

    void proxyAddressAndPortRules_data();
    void proxyAddressAndPortRules();
    void proxyPasswordGoesToTheKeyring();
    void proxyPasswordWithoutKeyringLastsTheSession();
    void plainProxyPasswordInSettingsMovesToTheKeyring();
    void proxyAppliedWithPasswordFromTheKeyring();

private:
    static QByteArray settingsFileBytes();
    // Created in init and deleted in cleanup, so it is valid only while a test or one of its data
    // rows runs.
    FakeSecretStore *m_store = nullptr;
};

// QTest calls this before every test function and, for data-driven ones, before every row, so no
// row sees settings or secrets left by the one before.
void PreferencesPasswordsTest::init()
{
    QSettings().clear();
    m_store = new FakeSecretStore(this);
    // Has to happen before a test builds its handler: the tests look into m_store for what the
    // handler wrote through SecretStore.
    SecretStore::setInstance(m_store);
}

void PreferencesPasswordsTest::cleanup()
{
    // Unregistered before the delete, so that SecretStore is not left holding a pointer to a freed
    // object.
    SecretStore::setInstance(nullptr);
    // As a child of the test object the store would otherwise live until that object dies, and one
    // more would pile up with every row.
    delete m_store;
    m_store = nullptr;
}

QByteArray PreferencesPasswordsTest::settingsFileBytes()
{
    QSettings settings;
    // QSettings may hold writes back in memory; sync brings the file up to date before its bytes
    // are read. A file that can't be opened, for instance because none was written yet, gives an
    // empty array.
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PreferencesPasswordsTest::storedFormHidesThePassword()
{
    PreferencesHandler handler;
    const QString password = QStringLiteral("correct horse");
    handler.setPasswordForLevel(password, 99);
    const QString stored = QSettings().value(QStringLiteral("PWLevel99")).toString();
    QVERIFY2(stored.startsWith(QLatin1String("$argon2id$")), qPrintable(stored));
    // An unsalted digest could be stored as raw bytes, hex or Base64, so the file is searched for
    // all three. toHex gives lower-case digits, hence the lowered copy of the file for that check.
    const QByteArray sha1 = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
    const QByteArray file = settingsFileBytes();
    QVERIFY(!file.contains(password.toUtf8()));
    QVERIFY(!file.contains(sha1));
    QVERIFY(!file.toLower().contains(sha1.toHex()));
    QVERIFY(!file.contains(sha1.toBase64()));
    QVERIFY(handler.hasPasswordForLevel(99));
}

void PreferencesPasswordsTest::samePasswordTwiceGivesDifferentTexts()
{
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("secret"), 1);
    handler.setPasswordForLevel(QStringLiteral("secret"), 2);
    const QString first = QSettings().value(QStringLiteral("PWLevel1")).toString();
    const QString second = QSettings().value(QStringLiteral("PWLevel2")).toString();
    QVERIFY(!first.isEmpty());
    // Argon2id text includes its salt, so two texts differ when each call draws a new one. Text
    // derived from the password alone would be equal for levels 1 and 2 and show that they share a
    // password. Both must still verify, each with its own salt.
    QVERIFY(first != second);
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("secret"), 1));
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("secret"), 2));
}

void PreferencesPasswordsTest::passwordVerifies_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << QStringLiteral("hunter2") << QStringLiteral("hunter2") << true;
    QTest::newRow("wrong") << QStringLiteral("hunter2") << QStringLiteral("hunter3") << false;
    QTest::newRow("case") << QStringLiteral("hunter2") << QStringLiteral("Hunter2") << false;
    QTest::newRow("empty typed") << QStringLiteral("hunter2") << QString() << false;
    // Covers Latin letters with marks, Japanese, and U+1F511, which lies outside the basic plane
    // and takes two QChars (a surrogate pair).
    QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c \U0001F511") << QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c \U0001F511") << true;
    // Both texts look alike, but the first holds u-umlaut as the single U+00FC and the second as u
    // followed by U+0308. Refusal means the handler compares code points as typed, without Unicode
    // normalization; adding that would change which passwords are accepted.
    QTest::newRow("composed differently") << QStringLiteral("Gr\u00fc\u00dfe") << QStringLiteral("Gru\u0308\u00dfe") << false;
    QTest::newRow("long") << QString(5000, QLatin1Char('x')) << QString(5000, QLatin1Char('x')) << true;
    // Would be accepted by a handler that cut its input at some length below 5000, since both
    // texts would then be the same.
    QTest::newRow("long, one less") << QString(5000, QLatin1Char('x')) << QString(4999, QLatin1Char('x')) << false;
}

void PreferencesPasswordsTest::passwordVerifies()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    PreferencesHandler handler;
    handler.setPasswordForLevel(password, 99);
    // A second handler reads the same store, as the task view's check does.
    QCOMPARE(PreferencesHandler().authenticatePasswordForLevel(typed, 99), accepted);
}

void PreferencesPasswordsTest::levelWithoutPasswordRefusesEverything_data()
{
    QTest::addColumn<QString>("typed");
    // An empty typed text must not count as equal to a stored password that isn't there.
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("anything");
}

void PreferencesPasswordsTest::levelWithoutPasswordRefusesEverything()
{
    QFETCH(QString, typed);
    PreferencesHandler handler;
    // Gives another level a password, so the refusal for level 3 shows that the lookup goes by
    // level and not by whether any password exists.
    handler.setPasswordForLevel(QStringLiteral("other level"), 5);
    QVERIFY(!handler.authenticatePasswordForLevel(typed, 3));
    QVERIFY(!handler.hasPasswordForLevel(3));
}

void PreferencesPasswordsTest::foreignStoredFormCountsAsNone_data()
{
    QTest::addColumn<QVariant>("stored");
    // The digest is of "secret", the very password the test types. A handler that still compared
    // digests would accept the first two rows, and one comparing plain text the third.
    const QByteArray sha1 = QCryptographicHash::hash("secret", QCryptographicHash::Sha1);
    QTest::newRow("raw digest") << QVariant(sha1);
    QTest::newRow("hex digest") << QVariant(QString::fromLatin1(sha1.toHex()));
    QTest::newRow("plain text") << QVariant(QStringLiteral("secret"));
    // Has the right prefix but ends after the memory parameter, with no salt or hash to verify
    // against.
    QTest::newRow("cut hash") << QVariant(QStringLiteral("$argon2id$v=19$m=65536"));
    QTest::newRow("number") << QVariant(7);
}

void PreferencesPasswordsTest::foreignStoredFormCountsAsNone()
{
    QFETCH(QVariant, stored);
    // Written straight to the settings, since setPasswordForLevel would turn the value into a
    // proper hash.
    QSettings().setValue(QStringLiteral("PWLevel99"), stored);
    PreferencesHandler handler;
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("secret"), 99));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 99));
    // The "cut hash" row starts with the prefix and skips this check: it has to be refused when
    // authenticating, but what hasPasswordForLevel says about it is left open.
    if (!stored.toString().startsWith(QLatin1String("$argon2id$")))
        QVERIFY(!handler.hasPasswordForLevel(99));
}

void PreferencesPasswordsTest::emptyPasswordRemovesTheKey()
{
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("secret"), 99);
    QVERIFY(QSettings().contains(QStringLiteral("PWLevel99")));
    // An empty password is a request to remove, not a password to hash. The key itself must go,
    // and an empty text typed afterwards must not authenticate.
    handler.setPasswordForLevel(QString(), 99);
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel99")));
    QVERIFY(!handler.hasPasswordForLevel(99));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 99));
}

void PreferencesPasswordsTest::proxyAddressAndPortRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<bool>("refused");
    const QString address = QStringLiteral("networkManualProxyConnectionAddress");
    const QString port = QStringLiteral("networkManualProxyConnectionPort");
    QTest::newRow("host") << address << QStringLiteral("proxy.example.org") << QVariant(QStringLiteral("proxy.example.org")) << false;
    // Blanks at the ends are trimmed before storing, while a blank inside the address, as in the
    // next row, refuses it.
    QTest::newRow("blanks around") << address << QStringLiteral("  10.0.0.1 ") << QVariant(QStringLiteral("10.0.0.1")) << false;
    QTest::newRow("blank inside") << address << QStringLiteral("proxy example") << QVariant() << true;
    QTest::newRow("scheme") << address << QStringLiteral("http://proxy") << QVariant() << true;
    QTest::newRow("port") << port << QStringLiteral("3128") << QVariant(QStringLiteral("3128")) << false;
    // The accepted range is 1 to 65535, both ends included; the rows for 0 and 65536 sit just
    // outside it.
    QTest::newRow("lowest port") << port << QStringLiteral("1") << QVariant(QStringLiteral("1")) << false;
    QTest::newRow("highest port") << port << QStringLiteral("65535") << QVariant(QStringLiteral("65535")) << false;
    QTest::newRow("port 0") << port << QStringLiteral("0") << QVariant() << true;
    QTest::newRow("port too high") << port << QStringLiteral("65536") << QVariant() << true;
    QTest::newRow("port words") << port << QStringLiteral("eighty") << QVariant() << true;
    QTest::newRow("port negative") << port << QStringLiteral("-80") << QVariant() << true;
}

void PreferencesPasswordsTest::proxyAddressAndPortRules()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(bool, refused);
    PreferencesHandler handler;
    // The end of the key picks the setter under test. Both return the reason for a refusal, or an
    // empty text when the value was stored.
    const QString reason = key.endsWith(QLatin1String("Port")) ? handler.storeProxyPort(typed)
                                                               : handler.storeProxyAddress(typed);
    QCOMPARE(!reason.isEmpty(), refused);
    // A key that was never written reads back as an invalid QVariant, which equals the QVariant()
    // of the refused rows. So this also proves that a refused value leaves nothing behind.
    QCOMPARE(QSettings().value(key), stored);
}

void PreferencesPasswordsTest::proxyPasswordGoesToTheKeyring()
{
    PreferencesHandler handler;
    QSignalSpy stored(&handler, &PreferencesHandler::proxyPasswordStored);
    QSignalSpy changed(&handler, &PreferencesHandler::networkSettingsChanged);
    handler.setProxyPassword(QStringLiteral("pr\u00f6xy-pass"));
    QVERIFY(stored.wait());
    QCOMPARE(stored.first().first().toBool(), true);
    // By the time the store is confirmed, the change must have been announced exactly once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->secrets().value(QStringLiteral("networkManualProxyConnectionPassword")), QStringLiteral("pr\u00f6xy-pass"));
    // Only the ASCII start of the password is searched for, so the result doesn't depend on how
    // the settings file would escape or encode the o-umlaut.
    QVERIFY(!settingsFileBytes().contains("pr"));
    QVERIFY(QSettings().allKeys().isEmpty());

    // A new handler (as after a restart) reads it back from the keyring.
    PreferencesHandler again;
    QSignalSpy loaded(&again, &PreferencesHandler::proxyPasswordLoaded);
    again.reloadProxyPassword();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.first().at(0).toString(), QStringLiteral("pr\u00f6xy-pass"));
    // The second argument tells whether the keyring holds the password: true here, false in the
    // session-only test below.
    QCOMPARE(loaded.first().at(1).toBool(), true);
}

void PreferencesPasswordsTest::proxyPasswordWithoutKeyringLastsTheSession()
{
    m_store->setAvailable(false);
    PreferencesHandler handler;
    QSignalSpy stored(&handler, &PreferencesHandler::proxyPasswordStored);
    handler.setProxyPassword(QStringLiteral("session only"));
    QVERIFY(stored.wait());
    // Without a keyring the signal still comes, but carries false, so a caller waiting for it
    // isn't left hanging.
    QCOMPARE(stored.first().first().toBool(), false);
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(!settingsFileBytes().contains("session only"));

    QSignalSpy loaded(&handler, &PreferencesHandler::proxyPasswordLoaded);
    handler.reloadProxyPassword();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.first().at(0).toString(), QStringLiteral("session only"));
    QCOMPARE(loaded.first().at(1).toBool(), false);

    // Emptied, it is gone from the session too.
    handler.setProxyPassword(QString());
    // Waits for a further signal; the spy already holds the one from the first setProxyPassword.
    QVERIFY(stored.wait());
    // Without this, first() below would still return the earlier "session only" answer.
    loaded.clear();
    handler.reloadProxyPassword();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.first().at(0).toString(), QString());
}

void PreferencesPasswordsTest::plainProxyPasswordInSettingsMovesToTheKeyring()
{
    // Placed in the settings before the handler exists, as a value it finds there. Reloading must
    // deliver it, put it in the keyring and delete the settings key, all before
    // proxyPasswordLoaded arrives.
    QSettings().setValue(QStringLiteral("networkManualProxyConnectionPassword"), QStringLiteral("old plain"));
    PreferencesHandler handler;
    QSignalSpy loaded(&handler, &PreferencesHandler::proxyPasswordLoaded);
    handler.reloadProxyPassword();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.first().at(0).toString(), QStringLiteral("old plain"));
    QVERIFY(!QSettings().contains(QStringLiteral("networkManualProxyConnectionPassword")));
    QCOMPARE(m_store->secrets().value(QStringLiteral("networkManualProxyConnectionPassword")), QStringLiteral("old plain"));
    QVERIFY(!settingsFileBytes().contains("old plain"));
}

void PreferencesPasswordsTest::proxyAppliedWithPasswordFromTheKeyring()
{
    QSettings settings;
    settings.setValue(QStringLiteral("networkUseSystemProxy"), 2);
    settings.setValue(QStringLiteral("networkManualProxyConnectionType"), 1);
    settings.setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("proxy.example.org"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("1080"));
    settings.setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
    settings.setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("me"));
    settings.sync();
    PreferencesHandler handler;
    QSignalSpy stored(&handler, &PreferencesHandler::proxyPasswordStored);
    // Goes through the handler, not the settings, so that NetworkProxy has to fetch it from the
    // keyring.
    handler.setProxyPassword(QStringLiteral("kept"));
    QVERIFY(stored.wait());

    // Host, port and user are in place as soon as this returns, with the port text "1080" turned
    // into a number.
    NetworkProxy::applyFromSettings();
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::Socks5Proxy);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.example.org"));
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(1080));
    QCOMPARE(QNetworkProxy::applicationProxy().user(), QStringLiteral("me"));
    // The password follows once the keyring has answered.
    QTRY_COMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("kept"));

    // Written directly, past storeProxyPort, which refuses ports above 65535. The result must be
    // no proxy at all: squeezed into 16 bits, 99999 would become 34463 and connect to a wrong
    // port.
    settings.setValue(QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("99999"));
    settings.sync();
    NetworkProxy::applyFromSettings();
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    // The application proxy belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
}

KESTRUNE_TEST(PreferencesPasswordsTest)
#include "preferencespasswordstest.moc"
