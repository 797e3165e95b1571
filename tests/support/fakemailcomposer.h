#pragma once

#include "core/mailcomposer.h"

#include <QByteArray>
#include <QList>

// Records every mail instead of handing it to a mail program, with the
// bytes of each attachment as they were when the mail was composed.
// Installed for its lifetime.
class FakeMailComposer : public MailComposer
{
public:
    struct Mail
    {
        QString subject;
        QString body;
        QStringList attachments;
        QList<QByteArray> attachmentBytes;
    };

    explicit FakeMailComposer(bool answer = true);
    ~FakeMailComposer() override;

    FakeMailComposer(const FakeMailComposer &) = delete;
    FakeMailComposer &operator=(const FakeMailComposer &) = delete;

    [[nodiscard]] bool compose(const QString &subject, const QString &body,
                               const QStringList &attachments) override;

    const QList<Mail> &mails() const { return m_mails; }

private:
    QList<Mail> m_mails;
    bool m_answer = true;
};
