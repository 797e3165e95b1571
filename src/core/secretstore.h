#pragma once

#include <QObject>
#include <QString>

// Passwords of outside services (the proxy, the database server) kept in the
// user's keyring, never in the settings file. Every operation answers later,
// through a signal, since a keyring may have to be unlocked first.
class SecretStore : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Done,        // stored, read or removed
        NotFound,    // nothing is stored under the name
        Unavailable, // no keyring answered
    };
    Q_ENUM(Result)

    explicit SecretStore(QObject *parent = nullptr);
    ~SecretStore() override;

    // Each answers with exactly one of the signals below, never before the
    // call has returned.
    virtual void writeSecret(const QString &name, const QString &secret) = 0;
    virtual void readSecret(const QString &name) = 0;
    virtual void removeSecret(const QString &name) = 0;

    // Waits for the answer, running the event loop for at most `timeoutMs`,
    // for callers that cannot go on without it (opening the database at
    // start-up). Unavailable when no answer came in time.
    [[nodiscard]] Result writeSecretAndWait(const QString &name, const QString &secret, int timeoutMs = 10000);
    [[nodiscard]] Result readSecretAndWait(const QString &name, QString *secret, int timeoutMs = 10000);

    // The store a test has set, else the desktop's (handed over at start-up),
    // else one that answers Unavailable to everything.
    static SecretStore *instance();
    // Not owned; nullptr puts the desktop's store back.
    static void setInstance(SecretStore *store);
    // The desktop's own store, set once by the program at start-up. Not owned.
    static void setDesktopStore(SecretStore *store);

signals:
    void secretWritten(const QString &name, SecretStore::Result result);
    void secretRead(const QString &name, const QString &secret, SecretStore::Result result);
    void secretRemoved(const QString &name, SecretStore::Result result);
};
