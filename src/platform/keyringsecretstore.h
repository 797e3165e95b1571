#pragma once

#include "core/secretstore.h"

// The user's keyring on the freedesktop Secret Service (GNOME Keyring,
// KWallet), reached through QtKeychain. Each secret is an entry of the
// program's own service, named as the caller names it.
class KeyringSecretStore : public SecretStore
{
    Q_OBJECT
public:
    explicit KeyringSecretStore(QObject *parent = nullptr);

    void writeSecret(const QString &name, const QString &secret) override;
    void readSecret(const QString &name) override;
    void removeSecret(const QString &name) override;

    // The service under which the program's secrets are kept.
    static QString serviceName();
};
