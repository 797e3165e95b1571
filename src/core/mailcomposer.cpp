#include "core/mailcomposer.h"

#include "core/logging.h"

namespace {

MailComposer *s_installed = nullptr;
MailComposer *s_platform = nullptr;

// Stands in while no mail program is known.
class RefusingComposer : public MailComposer
{
public:
    bool compose(const QString &subject, const QString &, const QStringList &) override
    {
        qCWarning(lcCore) << "No mail program to hand the mail over to:" << subject;
        return false;
    }
};

} // namespace

MailComposer::~MailComposer() = default;

MailComposer *MailComposer::current()
{
    if (s_installed)
        return s_installed;
    if (s_platform)
        return s_platform;
    static RefusingComposer refusing;
    return &refusing;
}

void MailComposer::install(MailComposer *composer)
{
    s_installed = composer;
}

void MailComposer::setPlatformComposer(MailComposer *composer)
{
    s_platform = composer;
}
