#include "core/secretstore.h"

#include <QEventLoop>
#include <QTimer>

namespace {

SecretStore *s_instance = nullptr;
SecretStore *s_desktop = nullptr;

// Stands in while no keyring is known (a library used on its own): nothing is
// kept, and every caller learns that no keyring answered.
class ClosedSecretStore : public SecretStore
{
public:
    void writeSecret(const QString &name, const QString &) override
    {
        QTimer::singleShot(0, this, [this, name] { emit secretWritten(name, Unavailable); });
    }
    void readSecret(const QString &name) override
    {
        QTimer::singleShot(0, this, [this, name] { emit secretRead(name, QString(), Unavailable); });
    }
    void removeSecret(const QString &name) override
    {
        QTimer::singleShot(0, this, [this, name] { emit secretRemoved(name, Unavailable); });
    }
};

} // namespace

SecretStore::SecretStore(QObject *parent)
    : QObject(parent)
{
    // Queued connections and signal spies carry the result by this name.
    qRegisterMetaType<SecretStore::Result>("SecretStore::Result");
}

SecretStore::~SecretStore() = default;

SecretStore *SecretStore::instance()
{
    if (s_instance)
        return s_instance;
    if (s_desktop)
        return s_desktop;
    static ClosedSecretStore closed;
    return &closed;
}

void SecretStore::setInstance(SecretStore *store)
{
    s_instance = store;
}

void SecretStore::setDesktopStore(SecretStore *store)
{
    s_desktop = store;
}

SecretStore::Result SecretStore::writeSecretAndWait(const QString &name, const QString &secret, int timeoutMs)
{
    Result result = Unavailable;
    QEventLoop loop;
    const auto connection = connect(this, &SecretStore::secretWritten, &loop,
                                    [&](const QString &written, SecretStore::Result answer) {
                                        if (written != name)
                                            return;
                                        result = answer;
                                        loop.quit();
                                    });
    // A coarse timer may end a long wait up to a twentieth early; the bound
    // callers promise is a least wait, so it is kept to the millisecond.
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    writeSecret(name, secret);
    loop.exec();
    disconnect(connection);
    return result;
}

SecretStore::Result SecretStore::readSecretAndWait(const QString &name, QString *secret, int timeoutMs)
{
    Result result = Unavailable;
    QEventLoop loop;
    const auto connection = connect(this, &SecretStore::secretRead, &loop,
                                    [&](const QString &read, const QString &value, SecretStore::Result answer) {
                                        if (read != name)
                                            return;
                                        result = answer;
                                        if (secret)
                                            *secret = value;
                                        loop.quit();
                                    });
    // A coarse timer may end a long wait up to a twentieth early; the bound
    // callers promise is a least wait, so it is kept to the millisecond.
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    readSecret(name);
    loop.exec();
    disconnect(connection);
    return result;
}
