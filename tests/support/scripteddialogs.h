#pragma once

#include "core/xadialogscript.h"

#include <QList>

// Answers every modal question in place of a person while it lives: queued
// answers in order, then cancel. Records what was asked.
class ScriptedDialogs
{
public:
    ScriptedDialogs();
    // Queues these results, in order.
    explicit ScriptedDialogs(const QList<int> &results);
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    ScriptedDialogs &answer(int result, const QString &value = QString());
    ScriptedDialogs &answer(const XADialogScript::Answer &answer);
    const QList<XADialogScript::Question> &questions() const;

private:
    QList<XADialogScript::Answer> m_answers;
    QList<XADialogScript::Question> m_questions;
};
