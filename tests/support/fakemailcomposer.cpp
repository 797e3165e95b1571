/*
 * Installs itself as the mail composer and keeps each mail with its attachments read at once, so
 * later changes to the files don't alter the record.
 */
#include "support/fakemailcomposer.h"

#include <QFile>

FakeMailComposer::FakeMailComposer(bool answer)
    : m_answer(answer)
{
    MailComposer::install(this);
}

FakeMailComposer::~FakeMailComposer()
{
    // Leaves a composer that was installed later in place.
    if (MailComposer::current() == this)
        MailComposer::install(nullptr);
}

bool FakeMailComposer::compose(const QString &subject, const QString &body, const QStringList &attachments)
{
    Mail mail{subject, body, attachments, {}};
    for (const QString &path : attachments) {
        QFile file(path);
        // A file that can't be opened adds empty bytes, so attachmentBytes keeps the same indexes
        // as attachments.
        mail.attachmentBytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    m_mails << mail;
    return m_answer;
}
