/*
 * Chooses who receives a prepared mail: the installed composer, then the platform's, then a
 * built-in one that logs a warning and refuses. The choice is made on every call to current(), so
 * a change takes effect at the next one.
 */
#include "core/mailcomposer.h"

#include "core/logging.h"

namespace {

MailComposer *s_installedMailcomposer = nullptr;
MailComposer *s_platformMailcomposer = nullptr;

// Stands in while no mail program is known.
class RefusingComposer : public MailComposer
{
public:
    bool compose(const QString &subject, const QString &, const QStringList &) override
    {
        // The warning names the subject only, leaving body and attachments out of the log.
        qCWarning(lcCore) << "No mail program to hand the mail over to:" << subject;
        return false;
    }
};

} // namespace

MailComposer::~MailComposer() = default;

MailComposer *MailComposer::current()
{
    if (s_installedMailcomposer)
        return s_installedMailcomposer;
    if (s_platformMailcomposer)
        return s_platformMailcomposer;
    static RefusingComposer refusing;
    return &refusing;
}

void MailComposer::install(MailComposer *composer)
{
    // Replacing a composer does not delete the old one; its owner does that.
    s_installedMailcomposer = composer;
}

void MailComposer::setPlatformComposer(MailComposer *composer)
{
    s_platformMailcomposer = composer;
}
