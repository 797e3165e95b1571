/*
 * Runs the preferences window against a gnome-keyring-daemon started by initTestCase(), with input
 * sent through the screen's pointer and keyboard. Each call of open() replaces the secret store,
 * the handler and the window, but keeps the settings and the keyring, and this is how a restart is
 * imitated. The helpers build on each other: typeInto() and clickSegment() use click(), which
 * scrolls the target into view first. Settings are cleared once, at the start, so values entered
 * in one case are still there in the next.
 */
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "platform/keyringsecretstore.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The preferences window on a real screen, with a real keyring: the proxy
// and the universal password entered with the pointer and the keyboard,
// then read back by a new window as after a restart.
class PreferencesWindowScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void enterProxyAndPasswordThenReadBack();
    void keysPutTheWindowAway_data();
    void keysPutTheWindowAway();

private:
    void open();
    QQuickItem *item(const QString &name) const;
    void click(QQuickItem *target);
    void clickSegment(const QString &picker, const QString &title);
    void typeInto(const QString &field, const QString &text);
    void expectShown(const QStringList &texts, const QString &screenshot);

    // The order matters at destruction, which runs from the bottom up: the window goes before the
    // handler it points to, and the store before the keyring process.
    std::unique_ptr<QProcess> m_keyring;
    std::unique_ptr<KeyringSecretStore> m_store;
    std::unique_ptr<PreferencesHandler> m_preferences;
    std::unique_ptr<ModernSettingsDialog> m_dialog;
};

void PreferencesWindowScreenTest::initTestCase()
{
    kestrune::test::registerTheme();
    QSettings().clear();
    // Checked before the start so that a missing program gives a clear message at once instead of
    // a long wait for the bus name.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty(),
             "gnome-keyring-daemon is missing: run scripts/bootstrap");
    m_keyring = std::make_unique<QProcess>();
    m_keyring->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keyring->start(QStringLiteral("gnome-keyring-daemon"),
                     {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    QVERIFY(m_keyring->waitForStarted());
    // With --unlock the daemon reads the keyring's password from its standard input up to the end,
    // so the channel has to be closed after writing; otherwise it would go on waiting.
    m_keyring->write("test keyring password");
    m_keyring->closeWriteChannel();
    // A started process does not yet answer requests. The wait ends when the secrets service has
    // its name on the session bus, or fails after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")), 20000);
}

void PreferencesWindowScreenTest::cleanupTestCase()
{
    // The window goes first, then the global pointer is cleared, and only then is the store
    // destroyed, so SecretStore never points to a deleted object once this is done.
    m_dialog.reset();
    SecretStore::setInstance(nullptr);
    m_store.reset();
    // Still null if initTestCase() stopped at the missing program, since QTest calls this method
    // even then.
    if (m_keyring) {
        m_keyring->terminate();
        m_keyring->waitForFinished(5000);
    }
}

void PreferencesWindowScreenTest::open()
{
    // The old window holds a plain pointer to the handler that is replaced below, so it has to go
    // before it.
    m_dialog.reset();
    m_store = std::make_unique<KeyringSecretStore>();
    // Installed before the handler is made, so a handler that asks for the store gets the new one
    // and not the one just destroyed.
    SecretStore::setInstance(m_store.get());
    m_preferences = std::make_unique<PreferencesHandler>();
    m_dialog = std::make_unique<ModernSettingsDialog>();
    m_dialog->setPreferencesHandler(m_preferences.get());
    m_dialog->initPropertiesForQML();
    m_dialog->createPropertiesView();
    m_dialog->setPosition(20, 20);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QVERIFY(kestrune::test::focusWindow(m_dialog.get()));
}

QQuickItem *PreferencesWindowScreenTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_dialog->contentItem(), name);
}

// Finds the scrolling area among the target's ancestors, moves it if the target's lower edge is
// out of view, and clicks the centre. Frames are grabbed for their side effect of drawing the
// scene, so positions are read from an up-to-date layout.
void PreferencesWindowScreenTest::click(QQuickItem *target)
{
    QVERIFY(target);
    (void)kestrune::test::grabFrame(m_dialog.get());
    // Rows below the window's edge are scrolled into view first.
    for (QQuickItem *parent = target->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->objectName() != QLatin1String("settingsPanelFlickable"))
            continue;
        // Measured from the top of the visible area, so scrolling already done is counted in. In
        // an area 400 high, a bottom of 430 with contentY 0 gives 0 + 430 - 400 + 8 = 38, which
        // leaves the target 8 above the edge.
        const qreal bottom = target->mapToItem(parent, QPointF(0, target->height())).y();
        if (bottom > parent->height())
            parent->setProperty("contentY", parent->property("contentY").toReal() + bottom - parent->height() + 8);
        (void)kestrune::test::grabFrame(m_dialog.get());
        break;
    }
    // Worked out after the scrolling, because that moves the target within the window.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QVERIFY(kestrune::test::clickWithPointer(m_dialog.get(), centre.toPoint()));
}

void PreferencesWindowScreenTest::clickSegment(const QString &picker, const QString &title)
{
    QQuickItem *pickerItem = item(picker);
    QVERIFY2(pickerItem, qPrintable(picker));
    // Looks inside the given picker alone, so a segment with the same title in another row cannot
    // be hit.
    click(kestrune::test::findItemWithText(pickerItem, title));
}

void PreferencesWindowScreenTest::typeInto(const QString &field, const QString &text)
{
    click(item(field));
    QVERIFY(kestrune::test::typeText(text));
    // Waits until the whole text has arrived before Return is sent. The comparison is exact, so
    // the typing must not add to text already in the field.
    QTRY_COMPARE(item(field)->property("currentText").toString(), text);
    QVERIFY(kestrune::test::pressKeys(m_dialog.get(), {QStringLiteral("Return")}));
}

void PreferencesWindowScreenTest::expectShown(const QStringList &texts, const QString &screenshot)
{
    // One frame serves all the texts. Finding an item proves only that it exists in the scene;
    // shownProblem() then judges it in the picture and returns an empty string when nothing is
    // wrong.
    const QImage frame = kestrune::test::grabFrame(m_dialog.get(), screenshot);
    for (const QString &text : texts) {
        QQuickItem *shown = kestrune::test::findItemWithText(m_dialog->contentItem(), text);
        QVERIFY2(shown, qPrintable(text));
        const QString problem = kestrune::test::shownProblem(m_dialog.get(), frame, shown);
        QVERIFY2(problem.isEmpty(), qPrintable(text + QStringLiteral(": ") + problem));
    }
}

// Escape, also after editing a field of a panel, and the desktop's close key
// put the window away; it opens again where it was.
void PreferencesWindowScreenTest::keysPutTheWindowAway_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::newRow("Escape") << QString() << QStringLiteral("Escape");
    // This row needs the key twice: once to end the edit and once to put the window away.
    QTest::newRow("Escape after a field") << QStringLiteral("networkManualProxyConnectionAddressField")
                                          << QStringLiteral("Escape");
    QTest::newRow("close key") << QString() << QStringLiteral("ctrl+w");
}

void PreferencesWindowScreenTest::keysPutTheWindowAway()
{
    QFETCH(QString, field);
    QFETCH(QString, key);
    open();
    if (!field.isEmpty()) {
        m_dialog->selectSection(QStringLiteral("NETWORK"));
        clickSegment(QStringLiteral("networkUseSystemProxyPicker"), QStringLiteral("Manual"));
        // The click starts the edit, and the wait makes sure of it: a key sent too early would put
        // the window away instead of ending the edit.
        click(item(field));
        QTRY_VERIFY(item(field)->property("isEditing").toBool());
        // The first Escape ends the field's edit, as everywhere; the window
        // stays.
        QVERIFY(kestrune::test::pressKeys(m_dialog.get(), {key}));
        QTRY_VERIFY(!item(field)->property("isEditing").toBool());
        QVERIFY(m_dialog->isVisible());
    }
    QVERIFY(kestrune::test::pressKeys(m_dialog.get(), {key}));
    QTRY_VERIFY(!m_dialog->isVisible());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // A row without a field never left General, which is 1; the other row must return to Network,
    // which is 6.
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), field.isEmpty() ? 1 : 6);
}

void PreferencesWindowScreenTest::enterProxyAndPasswordThenReadBack()
{
    open();
    expectShown({QStringLiteral("General"), QStringLiteral("Network"), QStringLiteral("Show on Startup")},
                QStringLiteral("preferences-general.png"));
    click(item(QStringLiteral("sectionButton_NETWORK")));
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), 6);
    clickSegment(QStringLiteral("networkUseSystemProxyPicker"), QStringLiteral("Manual"));
    // Read without waiting, so the choice has to be in the settings by the time clickSegment()
    // returns. The text fields below are polled instead.
    QCOMPARE(QSettings().value(QStringLiteral("networkUseSystemProxy")).toInt(), 2);
    clickSegment(QStringLiteral("networkManualProxyConnectionNeedsAuthenticationPicker"), QStringLiteral("Login"));
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication")).toInt(), 1);

    typeInto(QStringLiteral("networkManualProxyConnectionAddressField"), QStringLiteral("proxy.example.org"));
    QTRY_COMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionAddress")).toString(),
                 QStringLiteral("proxy.example.org"));
    typeInto(QStringLiteral("networkManualProxyConnectionPortField"), QStringLiteral("3128"));
    QTRY_COMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionPort")).toString(), QStringLiteral("3128"));
    typeInto(QStringLiteral("networkManualProxyConnectionUserField"), QStringLiteral("proxyuser"));
    QTRY_COMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionUser")).toString(), QStringLiteral("proxyuser"));
    // The proxy password is stored apart from the settings and the outcome is reported by this
    // signal, whose first argument is true on success. The spy must exist before Return is pressed
    // in typeInto().
    QSignalSpy stored(m_preferences.get(), &PreferencesHandler::proxyPasswordStored);
    typeInto(QStringLiteral("networkManualProxyConnectionPasswordField"), QStringLiteral("ProxyPass42"));
    QVERIFY(stored.wait(20000));
    QCOMPARE(stored.first().first().toBool(), true);
    expectShown({QStringLiteral("Manual Proxy Configuration"), QStringLiteral("Proxy Password")},
                QStringLiteral("preferences-network.png"));

    m_dialog->selectSection(QStringLiteral("SECURITY"));
    click(item(QStringLiteral("setPasswordButton")));
    typeInto(QStringLiteral("newPasswordField"), QStringLiteral("Universal7"));
    typeInto(QStringLiteral("confirmPasswordField"), QStringLiteral("Universal7"));
    click(item(QStringLiteral("saveNewPasswordButton")));
    // Polled because the message may come some time after the click; the screenshot is taken only
    // once it is there.
    QTRY_VERIFY(kestrune::test::findItemWithText(m_dialog->contentItem(), QStringLiteral("Password updated.")));
    expectShown({QStringLiteral("Password updated."), QStringLiteral("Change Password")},
                QStringLiteral("preferences-security.png"));

    // A new window on the same settings and keyring, as after a restart.
    open();
    m_dialog->selectSection(QStringLiteral("NETWORK"));
    QQuickItem *password = item(QStringLiteral("networkManualProxyConnectionPasswordField"));
    // The password is polled, since it may arrive after the window has opened, while the fields
    // kept in the settings are compared at once.
    QTRY_COMPARE(password->property("currentText").toString(), QStringLiteral("ProxyPass42"));
    QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password: dots
    QCOMPARE(item(QStringLiteral("networkManualProxyConnectionAddressField"))->property("currentText").toString(),
             QStringLiteral("proxy.example.org"));
    QCOMPARE(item(QStringLiteral("networkManualProxyConnectionPortField"))->property("currentText").toString(),
             QStringLiteral("3128"));
    QCOMPARE(item(QStringLiteral("networkManualProxyConnectionUserField"))->property("currentText").toString(),
             QStringLiteral("proxyuser"));
    expectShown({QStringLiteral("proxy.example.org"), QStringLiteral("3128")}, QStringLiteral("preferences-network-again.png"));
    m_dialog->selectSection(QStringLiteral("SECURITY"));
    // The button's title tells that a password is set, which the new handler can know only from
    // what was stored before.
    QCOMPARE(item(QStringLiteral("setPasswordButton"))->property("segmentTitle").toString(), QStringLiteral("Change Password"));

    QSettings settings;
    // Writes pending changes to disk, because the file is then read as raw bytes and not through
    // QSettings.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // These three must be found first: they prove that this is the right file with the entered
    // values in it, so the absence of the passwords below means something.
    QVERIFY(text.contains("proxy.example.org"));
    QVERIFY(text.contains("3128"));
    QVERIFY(text.contains("proxyuser"));
    // The universal password is kept as an Argon2id hash in its usual text form, which starts with
    // the name of the method. The last check shows that this hash still accepts the password.
    QVERIFY(settings.value(QStringLiteral("PWLevel99")).toString().startsWith(QLatin1String("$argon2id$")));
    QVERIFY(!text.contains("ProxyPass42"));
    QVERIFY(!text.contains("Universal7"));
    QVERIFY(m_preferences->authenticatePasswordForLevel(QStringLiteral("Universal7"), 99));
}

KESTRUNE_TEST(PreferencesWindowScreenTest)
#include "preferenceswindowscreentest.moc"
