#pragma once

#include "support/testdatabase.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <memory>

class AIActionDockWidget;

// The small library the task list tests load: an inbox of three tasks (one
// with a subtask), project "Plan" with a sub-project (a section row) and a
// completed task (Recently Completed), a shared project the user joined
// read-only, and two contexts.
namespace TaskListFixture {

inline const QString kPlan = QStringLiteral("P PLAN");
inline const QString kPhase = QStringLiteral("P PHASE");
inline const QString kShared = QStringLiteral("P SHARED");
inline const QString kOffice = QStringLiteral("C OFFICE");
inline const QString kHome = QStringLiteral("C HOME");
inline const QString kInbox = QStringLiteral("GLOBAL INBOX");

// Fills the database; the empty text, or what went wrong.
QString populate(const TestDatabase &database);

// Wednesday 13 March 2024, or in Europe/Berlin the day the clocks go
// forward (Sunday 31 March 2024), at 10:00 local time.
QDate pinnedDay();
void pinClock();

// The library opened on the main connection with the clock pinned, and an
// owner for the controllers the tests make.
class Library
{
public:
    // The empty text, or what went wrong.
    QString open();
    void close();

    const TestDatabase &database() const { return *m_database; }
    QObject *owner() const { return m_owner.get(); }
    std::unique_ptr<AIActionDockWidget> makeController() const;

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_owner;
};

} // namespace TaskListFixture
