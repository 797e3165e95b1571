#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class PushQueue;

// The reads and writes of undo and redo: what a task holds now in the
// columns a recorded change touched, and the writes that put a recorded
// value back. Each write is logged through the change log (and queued when a
// queue is given); it joins the caller's open unit of work, so that a
// record's writes stand together or not at all.
class TaskReplayWriter
{
public:
    explicit TaskReplayWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // Emptied from the trash: kept for the sync partners, never shown again.
    static constexpr int kPurged = 2;

    // The columns a replay compares, as stored; a NULL reads as empty text.
    struct StoredTask
    {
        bool found = false;
        QString parent;
        QString project;
        int deleted = 0;
        QString completed;
        QString review;
        QString duration;
    };
    // The task's row; not found for an empty or reserved UID.
    [[nodiscard]] StoredTask read(const QString &uid) const;

    // now is the UTC text stamped into the row.
    [[nodiscard]] bool trash(const QString &uid, const QString &now) const;
    [[nodiscard]] bool restore(const QString &uid) const;
    [[nodiscard]] bool complete(const QString &uid, const QString &now) const;
    [[nodiscard]] bool reopen(const QString &uid) const;
    // An invalid or null value clears the column.
    [[nodiscard]] bool setReview(const QString &uid, const QVariant &review) const;
    [[nodiscard]] bool setDuration(const QString &uid, const QVariant &duration) const;
    [[nodiscard]] bool setParent(const QString &uid, const QVariant &parent) const;
    // The task under a parent of another project, with that project's share tag.
    [[nodiscard]] bool setParentAndProject(const QString &uid, const QVariant &parent, const QString &project,
                                           const QVariant &shareTag) const;
    // A subtask following its moved task into another project.
    [[nodiscard]] bool setProject(const QString &uid, const QString &project, const QVariant &shareTag) const;

    // Those of the tasks that were emptied from the trash, read in batches.
    [[nodiscard]] QSet<QString> purged(const QStringList &uids) const;

private:
    [[nodiscard]] bool write(const QString &sql, const QVariantList &values, const QString &uid) const;

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
