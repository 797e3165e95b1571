#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// The read of the subtask picker: the live direct subtasks of a set of
// tasks, level by level.
class SubtaskPickerQueries
{
public:
    explicit SubtaskPickerQueries(QSqlDatabase db);

    struct Child
    {
        QString uid;
        QString parentUID;
        QString name;
        QString type;
        QString flagged;
        bool completed = false;
    };
    // The live tasks filed directly under any of parents, by name within
    // each run of 500 parents; filter (when given) matches anywhere in the
    // name. False when a statement failed.
    [[nodiscard]] bool children(const QStringList &parents, const QString &filter, bool includeCompleted,
                                QVector<Child> *rows) const;

private:
    QSqlDatabase m_db;
};
