#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the task view shows of each task beside its row, read for many tasks
// at once: a build runs the same few statements whatever the number of its
// tasks.
class TaskNodeQueries
{
public:
    explicit TaskNodeQueries(QSqlDatabase db);

    struct Facts
    {
        // Attachments without the thumbnail, by task UID (tasks without any
        // are missing).
        QHash<QString, int> attachmentCounts;
        QHash<QString, QString> creationDates;
        QSet<QString> withOpenSubtasks;
        // Every plain and RACI link, in the order the single-task role list
        // gives them for every type.
        QHash<QString, QList<QStringList>> contextLinks;
        // The UIDs these were read for.
        QSet<QString> uids;

        // Takes over what `read` holds of these UIDs (those it was read
        // for and these facts were not), so that a later read need not
        // read them again.
        void takeOver(const Facts &read, const QStringList &uidsToKeep);
    };
    // The facts of each non-empty UID, each read once.
    [[nodiscard]] Facts factsForUIDs(const QStringList &uids) const;

private:
    QSqlDatabase m_db;
};
