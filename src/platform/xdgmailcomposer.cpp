/*
 * Starts the configured mail program detached with the whole mail as arguments; if it is not found
 * or does not start, an XASendMessage carries the subject and body instead.
 */
#include "platform/xdgmailcomposer.h"

#include "platform/logging.h"
#include "platform/xasendmessage.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

XdgMailComposer::XdgMailComposer(const QString &program)
    : m_program(program)
{
}

bool XdgMailComposer::compose(const QString &subject, const QString &body, const QStringList &attachments)
{
    const QFileInfo given(m_program);
    // An absolute path is taken as it is, without a PATH search; if it is not executable, the
    // empty result leads to the fallback.
    const QString program = given.isAbsolute() ? (given.isExecutable() ? m_program : QString())
                                               : QStandardPaths::findExecutable(m_program);
    if (!program.isEmpty()) {
        // The arguments go to the program as a list without a shell, so spaces and quotes in the
        // subject or body need no escaping.
        QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                              QStringLiteral("--body"), body};
        for (const QString &path : attachments)
            arguments << QStringLiteral("--attach") << path;
        // The mail program outlives the call; nothing waits for it.
        if (QProcess::startDetached(program, arguments))
            return true;
        qCWarning(lcPlatform) << "Could not start" << program << "- handing the mail over as a mailto: URL";
    }
    XASendMessage message;
    message.addSubject(subject);
    message.addTextBody(body);
    return message.sendMessage();
}
