#pragma once

#include "core/userprompt.h"

#include <QList>
#include <QPair>

// Records every question and notice instead of showing them, and answers
// with the results it was given, then 0 (cancel). Installs itself as the
// process's prompt for its lifetime and puts the previous one back after.
class FakeUserPrompt : public UserPrompt
{
public:
    explicit FakeUserPrompt(const QList<int> &answers = {});
    ~FakeUserPrompt() override;

    FakeUserPrompt(const FakeUserPrompt &) = delete;
    FakeUserPrompt &operator=(const FakeUserPrompt &) = delete;

    int ask(const Question &question) override;
    void notify(const QString &text, const QString &informativeText) override;

    const QList<Question> &questions() const { return m_questions; }
    const QList<QPair<QString, QString>> &notices() const { return m_notices; }

private:
    UserPrompt *m_previous = nullptr;
    QList<int> m_answers;
    QList<Question> m_questions;
    QList<QPair<QString, QString>> m_notices;
};
