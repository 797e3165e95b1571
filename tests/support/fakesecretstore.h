#pragma once

#include "core/secretstore.h"

#include <QMap>

// A keyring held in memory. It answers from the event loop, like a real
// one; switched unavailable, it keeps nothing and answers Unavailable.
class FakeSecretStore : public SecretStore
{
    Q_OBJECT
public:
    explicit FakeSecretStore(QObject *parent = nullptr);

    void writeSecret(const QString &name, const QString &secret) override;
    void readSecret(const QString &name) override;
    void removeSecret(const QString &name) override;

    void setAvailable(bool available) { m_available = available; }
    // Answers this many milliseconds later; a negative delay never answers.
    void setAnswerDelay(int ms) { m_delay = ms; }
    QMap<QString, QString> secrets() const { return m_secrets; }
    int writes() const { return m_writes; }

private:
    QMap<QString, QString> m_secrets;
    bool m_available = true;
    int m_writes = 0;
    int m_delay = 0;
};
