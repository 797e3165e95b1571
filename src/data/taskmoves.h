#pragma once

#include <QSqlDatabase>
#include <QString>

class PushQueue;

// The move of a task into a project, shared by the task view and the
// library's drop targets. Moving to "GLOBAL DELETED" trashes the task and
// moving to "GLOBAL COMPLETED" completes it now; any other project files it
// there. The row's change is logged (and pushed when a queue is given).
class TaskMoves
{
public:
    explicit TaskMoves(QSqlDatabase db, PushQueue *queue = nullptr);

    struct Options
    {
        bool detach = false;       // the task leaves its parent task
        bool reopen = false;       // a move into a project reopens and untrashes it
        bool takeShareTag = false; // the task takes the project's share tag
    };

    // One unit of work: false, and nothing changed, when the task has no
    // row or any statement failed.
    [[nodiscard]] bool moveToProject(const QString &uid, const QString &projectUID, Options options) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
