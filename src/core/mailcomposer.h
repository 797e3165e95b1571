#pragma once

#include <QString>
#include <QStringList>

// The door to the user's mail program: a new message is prepared there with
// a subject, a plain-text body and attached files, and the user sends it.
// The program uses the desktop's composer; a test installs a recording one.
class MailComposer
{
public:
    virtual ~MailComposer();

    // True when the mail program took the message over; nothing tells
    // whether it was sent.
    [[nodiscard]] virtual bool compose(const QString &subject, const QString &body,
                                       const QStringList &attachments) = 0;

    // The installed composer, else the platform's (handed over at start-up),
    // else one that takes nothing and answers false.
    static MailComposer *current();
    // Not owned; nullptr goes back to the platform's composer.
    static void install(MailComposer *composer);
    // The platform's composer, set once by the program at start-up. Not owned.
    static void setPlatformComposer(MailComposer *composer);
};
