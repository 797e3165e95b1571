#include "support/scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs(QList<int> answers)
    : m_answers(std::move(answers))
{
    DialogSeam::setAsker([this](const DialogSeam::Question &question) {
        m_questions.append(question);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    DialogSeam::setAsker({});
}
