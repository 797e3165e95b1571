#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class PushQueue;

// The task model's writes of task rows beyond a single field: a new task
// row, one column for many tasks, the parent and project of a task, its
// share tag, and the copies of a task's values and attachments. Each logged
// write has its change-log row (and queue row when a queue is given) in the
// same unit of work. Column names are pasted into the statements, so each
// must be a column of "aiitems" in the stored schema; any other is refused.
class TaskEditWriter
{
public:
    explicit TaskEditWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // The share tag of the project's first row, as text; empty without one.
    [[nodiscard]] QString projectShareTag(const QString &projectUID) const;

    // A new task row with those columns, logged, as one unit of work.
    [[nodiscard]] bool insertTask(const QStringList &columns, const QVariantList &values, const QString &uid) const;
    // The column of every listed task, each logged in list order, as one
    // unit of work: all change or none do. The UIDs must name tasks.
    [[nodiscard]] bool setColumnForAll(const QString &column, const QVariant &value, const QStringList &uids) const;
    // The task's share tag, not logged: it follows the project on every
    // device.
    bool setShareTagUnlogged(const QString &uid, const QString &shareTag) const;
    // The task's parent, and its project and share tag when a project is
    // given; logged. False when no row changed.
    [[nodiscard]] bool setParent(const QString &uid, const QVariant &parent, const QString &projectUID,
                                 const QVariant &shareTag) const;
    // The task's project and share tag; logged. False when no row changed.
    [[nodiscard]] bool setProject(const QString &uid, const QString &projectUID, const QVariant &shareTag) const;
    // The task's first row, read in those columns; empty without a row.
    [[nodiscard]] QVariantList taskValues(const QString &uid, const QStringList &columns) const;
    // Copies of the task's attachments for another task, logged, as one
    // unit of work; false when any copy failed.
    [[nodiscard]] bool copyAttachments(const QString &fromUID, const QString &toUID) const;

private:
    [[nodiscard]] static bool knownTaskColumns(const QStringList &columns);

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
