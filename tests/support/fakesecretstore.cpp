/*
 * Keeps secrets in a map and answers through signals sent by single-shot timers, so no signal is
 * emitted inside the call itself. The result is settled when the call is made: switching
 * availability while an answer is pending doesn't change it.
 */
#include "support/fakesecretstore.h"

#include <QTimer>

FakeSecretStore::FakeSecretStore(QObject *parent)
    : SecretStore(parent)
{
}

void FakeSecretStore::writeSecret(const QString &name, const QString &secret)
{
    ++m_writes;
    const Result result = m_available ? Done : Unavailable;
    if (m_available)
        m_secrets.insert(name, secret);
    // The secret is already stored here, so a write that never answers still took effect. With
    // this as the timer's context, destroying the store drops pending answers.
    if (m_delay >= 0)
        QTimer::singleShot(m_delay, this, [this, name, result] { emit secretWritten(name, result); });
}

void FakeSecretStore::readSecret(const QString &name)
{
    const Result result = !m_available ? Unavailable : (m_secrets.contains(name) ? Done : NotFound);
    const QString secret = result == Done ? m_secrets.value(name) : QString();
    if (m_delay >= 0)
        QTimer::singleShot(m_delay, this, [this, name, secret, result] { emit secretRead(name, secret, result); });
}

void FakeSecretStore::removeSecret(const QString &name)
{
    // QMap::remove() returns the number of entries removed, so removing the same name twice gives
    // Done, then NotFound.
    const Result result = !m_available ? Unavailable : (m_secrets.remove(name) > 0 ? Done : NotFound);
    QTimer::singleShot(0, this, [this, name, result] { emit secretRemoved(name, result); });
}
