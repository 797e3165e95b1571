#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class PushQueue;

// The writes that change a task's state: completing and reopening, trashing
// and restoring, progress entries, and the statements that turn a task into
// a project. Each changed row is logged through the change log (and queued
// for the cloud when a queue is given) in the same unit of work as the row.
// Reserved UIDs and the empty UID name no task: nothing is written for them.
class TaskStateWriter
{
public:
    explicit TaskStateWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // Whether the UID may name a task row: neither empty nor reserved.
    [[nodiscard]] static bool isTaskUID(const QString &uid);

    // Completes an open task now; false when it has no open row.
    [[nodiscard]] bool completeIfOpen(const QString &uid) const;
    // Completes the task at that date (now when empty), done or not.
    [[nodiscard]] bool complete(const QString &uid, const QString &completionDate) const;
    // Reopens a completed task; false when it has no completed row.
    [[nodiscard]] bool reopen(const QString &uid) const;
    // Trashes a live task now; false when it has no live row.
    [[nodiscard]] bool trash(const QString &uid) const;
    [[nodiscard]] bool restore(const QString &uid) const;

    // Completes (or trashes) every open (or live) task of the list at one
    // moment, as one unit of work: the UIDs that changed, or none at all
    // when any write failed.
    enum class Stamp {
        Complete,
        Trash
    };
    [[nodiscard]] QStringList stampAll(const QStringList &uids, Stamp stamp) const;

    // A progress entry for the task, stamped now: the entry's UID, or empty
    // when nothing was stored.
    [[nodiscard]] QString addProgress(const QString &uid, const QString &processedby, const QString &results,
                                      const QString &nextsteps, int progress) const;
    // The newest entry of the task, column names in lower case; empty
    // without one.
    [[nodiscard]] QVariantMap lastProgress(const QString &uid) const;
    // One progress entry as its list shows it.
    struct ProgressEntry
    {
        QString uid;
        QString itemUid;
        QString processedBy;
        QString results;
        QString nextSteps;
        int progressPercent = 0;
        QString entryDTS;
    };
    // The task's live entries, newest first; on a failed statement none,
    // and *error holds the driver's text.
    [[nodiscard]] QVector<ProgressEntry> progressEntries(const QString &uid, QString *error) const;

    // ---- A task becoming a project
    // The task's type, priority, protection, flags, marker, note and dates
    // as stored (NULLs stay NULL); empty without a row.
    [[nodiscard]] QVariantList convertedFields(const QString &uid) const;
    // Those values (in that order) written into the project.
    [[nodiscard]] bool copyFieldsToProject(const QVariantList &fields, const QString &projectUID) const;
    // The task files in the new project and loses its share tag.
    [[nodiscard]] bool fileInNewProject(const QString &uid, const QString &projectUID) const;
    // The children of the task become top-level tasks (not logged: each
    // moved child is logged by fileInNewProject).
    [[nodiscard]] bool detachChildren(const QString &uid) const;

private:
    [[nodiscard]] bool writeTask(const QString &sql, const QVariantList &values, const QString &uid) const;

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
