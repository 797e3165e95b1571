#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class PushQueue;

// The manual order of tasks in lists (aiitemsorting) and of tasks and lanes
// on boards (aikanbanstreamsorting): one row per position, inserted and
// removed with a change-log row (and queue row when a queue is given) each.
// A removal of a scope is one unit of work.
class TaskOrderWriter
{
public:
    explicit TaskOrderWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // A position of a task in a list scope; an empty window is stored as
    // NULL, an empty parent as the empty text.
    [[nodiscard]] bool insertTaskPosition(const QString &aitype, const QString &aitypeUID, const QVariant &from,
                                          const QVariant &till, const QString &superUID, const QString &itemUID,
                                          int sorting) const;
    // A position on a board: "K" for a task in a lane, "L" for a lane in a
    // project.
    [[nodiscard]] bool insertBoardPosition(const QString &assocType, const QString &laneUID,
                                           const QString &laneSuperUID, const QString &target, int sorting) const;

    // The positions of a list scope: its type and UID, the window when one
    // is given (an empty one matches any), the parent for project scopes
    // ("P", "S"), and for "P" and "C" every row of the moved task too.
    [[nodiscard]] bool removeTaskPositionsIn(const QString &aitype, const QString &aitypeUID, const QString &from,
                                             const QString &till, const QString &superUID,
                                             const QString &itemUID) const;
    [[nodiscard]] bool removeTaskPositionsOfProject(const QString &projectUID) const;
    [[nodiscard]] bool removeAllTaskPositions() const;
    [[nodiscard]] bool removeLanePositionsOfTasks(const QString &laneUID) const;
    [[nodiscard]] bool removeLanePositionsOfProject(const QString &projectUID) const;
    [[nodiscard]] bool removeAllBoardPositions() const;

private:
    enum class OrderTable {
        Tasks,
        Boards
    };
    [[nodiscard]] bool deleteRows(OrderTable table, const QString &selection, const QVariantList &values) const;

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
