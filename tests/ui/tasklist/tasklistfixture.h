#pragma once

#include "support/testdatabase.h"

#include <QDate>
#include <QString>

#include <memory>

class AIActionDockWidget;
class QObject;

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

} // namespace TaskListFixture
