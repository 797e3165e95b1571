#include "core/userprompt.h"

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
        qWarning().noquote() << "unanswered question:" << question.text << question.informativeText;
        return 0;
    }
    void notify(const QString &text, const QString &informativeText) override
    {
        qWarning().noquote() << "unshown notice:" << text << informativeText;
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

void UserPrompt::install(UserPrompt *prompt)
{
    s_installed = prompt;
}
