#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

    // A task with every task below it into another project, as one unit of
    // work with a change-log row per task: the task leaves its parent and
    // takes the project's share tag, its descendants keep their parents and
    // change project only. Refused (false, nothing written) when the target
    // is no live project ("GLOBAL INBOX" counts as one; the archives,
    // review lists and unknown UIDs do not) or the task has no row.
    // `descendants`, when given, receives the moved descendants' UIDs.
    [[nodiscard]] bool moveTreeToProject(const QString &uid, const QString &projectUID,
                                         QStringList *descendants = nullptr) const;
    // Whether tasks can be filed in that project: "GLOBAL INBOX" or a live
    // project row.
    [[nodiscard]] bool isLiveProject(const QString &projectUID) const;
    // Every task below uid at any depth (each once, stored cycles end).
    [[nodiscard]] QStringList descendantsOf(const QString &uid) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
