#include "platform/keyringsecretstore.h"

#include "platform/logging.h"

#include <qt5keychain/keychain.h>

namespace {

SecretStore::Result resultOf(const QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return SecretStore::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::NotFound;
    default:
        return SecretStore::Unavailable;
    }
}

// A job belongs to no one and ends itself once the keyring has answered:
// the keyring's answer arrives through a callback that holds the job, so a
// job deleted before it (with a store taken down early) would be called
// after its end. The store's connections end with the store.
template<typename Job>
Job *makeJob(const QString &name)
{
    auto *job = new Job(KeyringSecretStore::serviceName());
    job->setAutoDelete(true);
    // Never fall back to a plain-text file when no keyring answers.
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

} // namespace

KeyringSecretStore::KeyringSecretStore(QObject *parent)
    : SecretStore(parent)
{
}

QString KeyringSecretStore::serviceName()
{
    return QStringLiteral("KestruneMe");
}

void KeyringSecretStore::writeSecret(const QString &name, const QString &secret)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(name);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [this, name](QKeychain::Job *done) {
        if (done->error() != QKeychain::NoError)
            qCWarning(lcPlatform) << "keyring: storing" << name << "failed:" << done->errorString();
        emit secretWritten(name, resultOf(done) == NotFound ? Unavailable : resultOf(done));
    });
    job->start();
}

void KeyringSecretStore::readSecret(const QString &name)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>(name);
    connect(job, &QKeychain::Job::finished, this, [this, name](QKeychain::Job *done) {
        const Result result = resultOf(done);
        if (result == Unavailable)
            qCWarning(lcPlatform) << "keyring: reading" << name << "failed:" << done->errorString();
        emit secretRead(name, result == Done ? static_cast<QKeychain::ReadPasswordJob *>(done)->textData() : QString(),
                        result);
    });
    job->start();
}

void KeyringSecretStore::removeSecret(const QString &name)
{
    auto *job = makeJob<QKeychain::DeletePasswordJob>(name);
    connect(job, &QKeychain::Job::finished, this, [this, name](QKeychain::Job *done) {
        emit secretRemoved(name, resultOf(done));
    });
    job->start();
}
