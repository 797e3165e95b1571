#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The reads a load of the task tree makes for all its rows at once: one
// grouped statement per batch of UIDs, never one per row and never a pass
// over the whole table. A failed batch reads as no rows.
class TaskBatchQueries
{
public:
    explicit TaskBatchQueries(QSqlDatabase db);

    // The number of rows below each of the tasks, trashed and completed
    // ones included; a task without children is left out.
    [[nodiscard]] QHash<QString, int> childCounts(const QStringList &uids) const;
    // The stored occurrences of the repeat templates, deleted or completed
    // ones too: (template, occurrence date) pairs.
    [[nodiscard]] QList<QPair<QString, QString>> storedOccurrences(const QStringList &templateUids) const;
    // The live contexts linked to each of the tasks (any link type).
    [[nodiscard]] QHash<QString, QSet<QString>> liveContexts(const QStringList &uids) const;

private:
    QSqlDatabase m_db;
};
