#pragma once

#include "app/dialogseam.h"

#include <QList>

// Answers the questions put to the user with the scripted results, in
// order (0 once they run out), and records every question. Restores the
// default answer when it goes.
class ScriptedDialogs
{
public:
    explicit ScriptedDialogs(QList<int> answers = {});
    ~ScriptedDialogs();

    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    const QList<DialogSeam::Question> &questions() const { return m_questions; }

private:
    QList<int> m_answers;
    QList<DialogSeam::Question> m_questions;
};
