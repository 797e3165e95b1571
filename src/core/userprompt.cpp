#include "core/userprompt.h"

#include "core/logging.h"

#include <QDebug>

namespace {

UserPrompt *s_installed = nullptr;

// Stands in while the program has not installed its dialogs: nobody can
// answer, so every question is declined, and the text still reaches the log.
class SilentPrompt : public UserPrompt
{
public:
    int ask(const Question &question) override
    {
        qCWarning(lcCore).noquote() << "unanswered question:" << question.text << question.informativeText;
        return 0;
    }
    void notify(const QString &text, const QString &informativeText) override
    {
        qCWarning(lcCore).noquote() << "unshown notice:" << text << informativeText;
    }
};

} // namespace

UserPrompt::~UserPrompt() = default;

UserPrompt *UserPrompt::current()
{
    if (s_installed)
        return s_installed;
    static SilentPrompt silent;
    return &silent;
}

UserPrompt *UserPrompt::install(UserPrompt *prompt)
{
    UserPrompt *previous = s_installed;
    s_installed = prompt;
    return previous;
}
