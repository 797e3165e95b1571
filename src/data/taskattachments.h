#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class PushQueue;

// The attachments of tasks (aiattachments): the reads by attachment and by
// task, and the insert and delete, each write with its change-log row (and
// queue row when a queue is given) in one unit of work.
class TaskAttachments
{
public:
    explicit TaskAttachments(QSqlDatabase db, PushQueue *queue = nullptr);

    [[nodiscard]] bool insert(const QString &uid, const QString &taskUID, const QString &link,
                              const QString &attType, const QVariant &contents) const;
    // The delete and its "DELETE" log row, logged even when no row was
    // there: the peer that still has it deletes its copy.
    [[nodiscard]] bool remove(const QString &uid) const;

    // ---- By attachment: the last row's value, empty without one
    [[nodiscard]] QString linkByLink(const QString &uid) const; // the rows ordered by link
    [[nodiscard]] QString link(const QString &uid) const;
    [[nodiscard]] QString type(const QString &uid) const;
    // The contents of the last row; invalid without one.
    [[nodiscard]] QVariant contents(const QString &uid) const;

    // Hands the stored contents, in stored order, to the visitor until it
    // returns false: those of one attachment, or of a task's thumbnails.
    enum class Contents {
        OfAttachment,
        OfThumbnails
    };
    void visitContents(Contents which, const QString &uid,
                       const std::function<bool(const QVariant &contents)> &visitor) const;
    // Hands each row of an attachment's export (contents, link, type) to the
    // visitor, in stored order; false without any row.
    bool visitExportRows(const QString &uid,
                         const std::function<void(const QVariant &contents, const QString &link,
                                                  const QString &attType)> &visitor) const;

    // ---- By task
    [[nodiscard]] QStringList thumbnailUIDs(const QString &taskUID) const;
    [[nodiscard]] bool hasThumbnail(const QString &taskUID) const;
    [[nodiscard]] bool taskRowExists(const QString &taskUID) const;
    [[nodiscard]] int count(const QString &taskUID, bool includeThumbnails) const;
    // The links, by link.
    [[nodiscard]] QStringList links(const QString &taskUID) const;
    // The attachment UIDs in stored order, files only when asked.
    [[nodiscard]] QStringList attachmentUIDs(const QString &taskUID, bool filesOnly) const;
    // Those of the tasks that have any attachment (at most a few hundred
    // UIDs at once).
    [[nodiscard]] QStringList tasksWithAttachments(const QStringList &taskUIDs) const;
    // Each attachment (uid, link, type) of the task, by link.
    void visitEntries(const QString &taskUID, bool includeThumbnails,
                      const std::function<void(const QString &uid, const QString &link, const QString &attType)>
                          &visitor) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
