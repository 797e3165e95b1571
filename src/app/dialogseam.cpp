/*
 * Passes each question to one replaceable function shared by the whole process; a new asker
 * replaces the old one, and inform() drops the answer.
 */
#include "app/dialogseam.h"

namespace {
DialogSeam::Asker &currentAsker()
{
    static DialogSeam::Asker asker;
    return asker;
}
} // namespace

void DialogSeam::setAsker(Asker asker)
{
    currentAsker() = std::move(asker);
}

int DialogSeam::ask(const Question &question)
{
    const Asker &asker = currentAsker();
    return asker ? asker(question) : 0;
}

void DialogSeam::inform(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    (void)ask({text, text, informativeText, QString(), QString(), QString(), buttonLabel});
}
