#include "core/secretstore.h"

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
