#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class PushQueue;

// The library's writes over many tasks or links at once: emptying the
// trash, the completed tasks to the trash, the overdue tasks to today, a
// task to the trash and a context's links removed. Each write is one unit of
// work with a change-log row per changed row (pushed when a queue is given):
// false, and nothing changed, when any statement of it failed.
class LibraryBulkWriter
{
public:
    explicit LibraryBulkWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // Tasks in the trash up to the unlocked level (and tasks without a
    // level), each UID once, in the order the rows were written.
    QStringList itemsInTrash(int authenticationLevel) const;
    // Marks the trash purged and drops attachments without a task. The rows
    // of purged tasks stay for the sync partners.
    [[nodiscard]] bool purgeTrash(int authenticationLevel) const;
    // Live completed tasks, in written order.
    QStringList itemsCompleted() const;
    // They go to the trash; the completion date stays.
    [[nodiscard]] bool trashAllCompleted() const;
    // Open live tasks whose review date lies before cutoff (stored text).
    QStringList itemsOverdue(const QString &cutoff) const;
    // They take reviewAt as their review date.
    [[nodiscard]] bool moveAllOverdue(const QString &cutoff, const QString &reviewAt) const;
    // A live task goes to the trash with deletedAt as its deletion time;
    // false for a task already there, which keeps its time and logs nothing.
    [[nodiscard]] bool trashTask(const QString &uid, const QString &deletedAt) const;
    // Marks every task and project link of the context removed (removed ones
    // again too, so every partner learns of them).
    [[nodiscard]] bool removeContextLinks(const QString &contextUID) const;

private:
    QStringList uids(const QString &sql, const QVariantList &values, bool *ok = nullptr) const;
    bool updateEach(const QString &sql, const QStringList &uids, const QVariantList &leadingValues,
                    const QString &table) const;

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
