/*
 * Takes over as the process's prompt, recording questions and notices while the scripted answers
 * last.
 */
#include "support/fakeuserprompt.h"

FakeUserPrompt::FakeUserPrompt(const QList<int> &answers)
    : m_answers(answers)
{
    // Remembered for the destructor. Nested fakes must therefore end in reverse order, or an
    // outdated pointer is put back.
    m_previous = UserPrompt::install(this);
}

FakeUserPrompt::~FakeUserPrompt()
{
    UserPrompt::install(m_previous);
}

int FakeUserPrompt::ask(const Question &question)
{
    m_questions.append(question);
    return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
}

void FakeUserPrompt::notify(const QString &text, const QString &informativeText)
{
    m_notices.append({text, informativeText});
}
