/*
 * Installs a handler that logs each question and takes the next queued answer, or a
 * default-constructed one when the queue is empty. Answers may be queued at any time before the
 * question they are meant for.
 */
#include "support/scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    // The handler captures this object, so the destructor has to uninstall it.
    XADialogScript::install([this](const XADialogScript::Question &question) {
        m_questions.append(question);
        return m_answers.isEmpty() ? XADialogScript::Answer() : m_answers.takeFirst();
    });
}

ScriptedDialogs::ScriptedDialogs(const QList<int> &results)
    : ScriptedDialogs()
{
    for (int result : results)
        answer(result);
}

ScriptedDialogs::~ScriptedDialogs()
{
    XADialogScript::uninstall();
}

ScriptedDialogs &ScriptedDialogs::answer(int result, const QString &value)
{
    XADialogScript::Answer scripted;
    scripted.result = result;
    scripted.value = value;
    return answer(scripted);
}

ScriptedDialogs &ScriptedDialogs::answer(const XADialogScript::Answer &answer)
{
    m_answers.append(answer);
    return *this;
}

const QList<XADialogScript::Question> &ScriptedDialogs::questions() const
{
    return m_questions;
}
