#pragma once

#include "core/mailcomposer.h"

// The desktop's mail program, reached through xdg-email (xdg-utils), which
// opens the user's mail client with subject, body and attachments. Where
// xdg-email is missing, a "mailto:" URL with subject and body goes to the
// desktop's opener instead; attachments cannot travel that way.
class XdgMailComposer : public MailComposer
{
public:
    // The program to run; a name is looked up in PATH.
    explicit XdgMailComposer(const QString &program = QStringLiteral("xdg-email"));

    [[nodiscard]] bool compose(const QString &subject, const QString &body,
                               const QStringList &attachments) override;

private:
    QString m_program;
};
