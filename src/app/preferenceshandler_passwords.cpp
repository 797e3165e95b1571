// Access-level passwords and the proxy's login password.

#include "app/preferenceshandler.h"

#include "core/secretstore.h"
#include "core/xadebug.h"

#include <QHash>
#include <QRegularExpression>
#include <QSettings>

#include <memory>
#include <tuple>

#include <sodium.h>

namespace {

// Names the password in three places: the settings entry of older files, the keyring and the
// session store. Changing it would cut off passwords already saved.
const QString kProxyPasswordKey = QStringLiteral("networkManualProxyConnectionPassword");
// The start of the strings that crypto_pwhash_str produces; hasPasswordForLevel uses it to tell a
// hash from other text.
const QLatin1String kHashPrefix("$argon2id$");

bool sodiumReady()
{
    // sodium_init gives 0 the first time, 1 when already initialised and a negative number on
    // failure. The static runs it once, so a failure also lasts until the program quits.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Passwords kept for this session because no keyring answered.
QHash<QString, QString> &sessionSecrets()
{
    // One store for the whole process, so a password kept by one handler is found by the others.
    static QHash<QString, QString> secrets;
    return secrets;
}

// Runs `handler` on the first answer of `store` about `name`, then forgets it.
template<typename Signal, typename Handler>
void onceFor(SecretStore *store, Signal signal, const QString &name, QObject *context, Handler handler)
{
    // The handler must be able to end its own connection, which exists only after connect returns;
    // the shared pointer is captured now and filled then. Destroying the context ends the
    // connection too.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(store, signal, context, [connection, name, handler](auto... args) {
        // The signals differ in their number of arguments but all start with the name, which the
        // tuple picks out.
        const auto values = std::make_tuple(args...);
        if (std::get<0>(values) != name)
            return;
        // Disconnected before the handler runs, so a new request made inside it cannot call it a
        // second time.
        QObject::disconnect(*connection);
        handler(args...);
    });
}

// A password that an older settings file still holds in plain text goes into
// the keyring, and leaves the file once the keyring has it.
void moveStoredPasswordIntoKeyring(const QString &key, QObject *context)
{
    QSettings settings;
    if (!settings.contains(key))
        return;
    const QString password = settings.value(key).toString();
    if (password.isEmpty()) {
        settings.remove(key);
        return;
    }
    SecretStore *store = SecretStore::instance();
    // Connected before writeSecret is called, so an answer given during that call is not missed.
    onceFor(store, &SecretStore::secretWritten, key, context, [key](const QString &, SecretStore::Result result) {
        if (result == SecretStore::Done)
            QSettings().remove(key);
    });
    // The session copy lets readProxyPassword deliver the password even when the keyring does not.
    sessionSecrets().insert(key, password);
    QSettings().remove(key);
    store->writeSecret(key, password);
}

} // namespace

QString PreferencesHandler::passwordKeyForLevel(int level)
{
    // Level 3 gives "PWLevel3". Setting, checking and querying all build their key here and so
    // agree on it.
    return QStringLiteral("PWLevel") + QString::number(level);
}

void PreferencesHandler::setPasswordForLevel(const QString &password, int level)
{
    QSettings settings;
    const QString key = passwordKeyForLevel(level);
    // Handled before the library check, so a password can be removed even when hashing is
    // unavailable.
    if (password.isEmpty()) {
        settings.remove(key);
        settings.sync();
        return;
    }
    if (!sodiumReady()) {
        XADebug() << "PreferencesHandler::setPasswordForLevel: no hashing library, level" << level << "left unchanged";
        return;
    }
    // Checking encodes the password the same way. The length passed on is in bytes, not
    // characters: "é" counts as 2.
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The result holds its own random salt and limits, so these limits can change later without
    // making stored hashes useless.
    if (crypto_pwhash_str(hash, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        XADebug() << "PreferencesHandler::setPasswordForLevel: out of memory, level" << level << "left unchanged";
        return;
    }
    settings.setValue(key, QString::fromLatin1(hash));
    settings.sync();
}

bool PreferencesHandler::authenticatePasswordForLevel(const QString &password, int level) const
{
    // A level without a valid hash refuses every password, the empty one included.
    if (!hasPasswordForLevel(level) || !sodiumReady())
        return false;
    const QByteArray stored = QSettings().value(passwordKeyForLevel(level)).toString().toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // Salt and limits are taken from the stored string; 0 means a match.
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

bool PreferencesHandler::hasPasswordForLevel(int level) const
{
    const QVariant value = QSettings().value(passwordKeyForLevel(level));
    if (value.type() != QVariant::String)
        return false;
    const QString text = value.toString();
    // Plain text such as "1234" lacks the prefix and counts as no password. The length limit
    // leaves room for the terminating zero within the library's buffer size.
    return text.startsWith(kHashPrefix) && text.size() < int(crypto_pwhash_STRBYTES);
}

QString PreferencesHandler::normalizedProxyAddress(const QString &text, QString *reason)
{
    const QString address = text.trimmed();
    QString why;
    if (address.contains(QRegularExpression(QStringLiteral("\\s"))))
        why = tr("The address must not contain blanks.");
    else if (address.contains(QLatin1String("://")))
        why = tr("Enter the host name or address without \"http://\" or another scheme.");
    if (reason)
        *reason = why;
    return why.isEmpty() ? address : QString();
}

int PreferencesHandler::proxyPort(const QString &text, QString *reason)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // " 8080 " gives 8080; "0", "70000" and "abc" give 0, which can mean refusal because it is no
    // usable port.
    const bool usable = ok && port >= 1 && port <= 65535;
    if (reason)
        *reason = usable ? QString() : tr("The port is a number from 1 to 65535.");
    return usable ? port : 0;
}

QString PreferencesHandler::storeProxyAddress(const QString &text)
{
    QString reason;
    const QString address = normalizedProxyAddress(text, &reason);
    // The reason decides, not the address: an emptied field is accepted and stored as empty text.
    if (!reason.isEmpty())
        return reason;
    setStringForSettings(QStringLiteral("networkManualProxyConnectionAddress"), address);
    return QString();
}

QString PreferencesHandler::storeProxyPort(const QString &text)
{
    QString reason;
    const int port = proxyPort(text, &reason);
    // An emptied field removes the port.
    if (text.trimmed().isEmpty()) {
        // The key stays, with empty text that proxyPort later reads as 0, so fromSettings then
        // uses no proxy in manual mode.
        setStringForSettings(QStringLiteral("networkManualProxyConnectionPort"), QString());
        return QString();
    }
    if (!reason.isEmpty())
        return reason;
    // The parsed number is stored, so "08080" is saved as "8080".
    setStringForSettings(QStringLiteral("networkManualProxyConnectionPort"), QString::number(port));
    return QString();
}

void PreferencesHandler::readProxyPassword(QObject *context,
                                           std::function<void(const QString &password, bool inKeyring)> receiver)
{
    // Comes first so that a password found in an older settings file is already in the session
    // store when the answer below falls back on it.
    moveStoredPasswordIntoKeyring(kProxyPasswordKey, context);
    SecretStore *store = SecretStore::instance();
    onceFor(store, &SecretStore::secretRead, kProxyPasswordKey, context,
            [receiver](const QString &, const QString &secret, SecretStore::Result result) {
                // Without a secret the session copy is delivered, empty if there is none. Only
                // Unavailable reports that no keyring answered; other results still count as an
                // answer.
                if (result == SecretStore::Done)
                    receiver(secret, true);
                else
                    receiver(sessionSecrets().value(kProxyPasswordKey), result != SecretStore::Unavailable);
            });
    store->readSecret(kProxyPasswordKey);
}

void PreferencesHandler::reloadProxyPassword()
{
    // With this object as context, an answer that arrives after its destruction is dropped instead
    // of reaching a dangling pointer.
    readProxyPassword(this, [this](const QString &password, bool inKeyring) {
        emit proxyPasswordLoaded(password, inKeyring);
    });
}

void PreferencesHandler::setProxyPassword(const QString &password)
{
    SecretStore *store = SecretStore::instance();
    const auto finished = [this, password](const QString &, SecretStore::Result result) {
        const bool inKeyring = result != SecretStore::Unavailable;
        if (inKeyring)
            sessionSecrets().remove(kProxyPasswordKey);
        else if (password.isEmpty())
            sessionSecrets().remove(kProxyPasswordKey);
        else
            sessionSecrets().insert(kProxyPasswordKey, password);
        // Sent after the session store is updated, so a receiver that reads the password at once
        // finds the new state.
        emit proxyPasswordStored(inKeyring);
        emit networkSettingsChanged();
    };
    // An empty password removes the entry instead of storing an empty one. Each branch listens for
    // its own signal, before making the request.
    if (password.isEmpty()) {
        onceFor(store, &SecretStore::secretRemoved, kProxyPasswordKey, this, finished);
        store->removeSecret(kProxyPasswordKey);
    } else {
        onceFor(store, &SecretStore::secretWritten, kProxyPasswordKey, this, finished);
        store->writeSecret(kProxyPasswordKey, password);
    }
}
