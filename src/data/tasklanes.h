#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class PushQueue;

// The lanes of a project's board and the tasks in them: the reads by UID and
// the writes of lanes and of a task's lane, each write with its change-log
// row (and queue row when a queue is given) in one unit of work.
class TaskLanes
{
public:
    explicit TaskLanes(QSqlDatabase db, PushQueue *queue = nullptr);

    // The tasks of the project in the lane.
    [[nodiscard]] QStringList taskUIDs(const QString &laneUID, const QString &projectUID) const;
    // The lane of the task's last row; empty without one.
    [[nodiscard]] QString laneOfTask(const QString &taskUID) const;
    // The colour of the lane's last row; 9 without a row.
    [[nodiscard]] int colorId(const QString &laneUID) const;
    [[nodiscard]] QString name(const QString &laneUID) const;

    // A new lane of the project; false when it was not stored.
    [[nodiscard]] bool insertLane(const QString &uid, const QString &name, const QString &projectUID) const;
    // The lane goes to the trash, stamped with that date.
    [[nodiscard]] bool trashLane(const QString &uid, const QString &deletedAt) const;
    // A new task row in a lane: uid, project, parent, name, lane, type,
    // flags, priority, protection and creation date, in that order.
    [[nodiscard]] bool insertTask(const QString &uid, const QVariantList &values) const;
    [[nodiscard]] bool setLaneOfTask(const QString &taskUID, const QVariant &lane) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
