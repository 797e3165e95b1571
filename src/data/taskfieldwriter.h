#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class PushQueue;

// The edit of one field of a task, a project, a context or a lane, with its
// change-log row (and queue row when a queue is given) in one unit of work.
// The table and column are pasted into the statement, so both must be a
// column of the stored schema; any other name is refused and writes nothing.
class TaskFieldWriter
{
public:
    explicit TaskFieldWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // True when the row's column now holds the value and the change is
    // logged; false, and nothing written, when the row is missing, the
    // column unknown or a statement failed.
    [[nodiscard]] bool setColumn(const QString &table, const QString &column, const QVariant &value,
                                 const QString &uid) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
