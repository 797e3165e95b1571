#pragma once

#include <QSqlDatabase>
#include <QString>

// A task database of realistic size for the benchmarks, made with the
// program's own schema functions and always the same content: 50,000 tasks
// in 250 projects (the biggest holds 5,000, the inbox 1,500), subtasks to
// depth 4, dates within two months of now, repeating tasks with some stored
// occurrences, 120 contexts with one to three links per task, notes (some of
// them HTML), manual positions in ten projects and lanes in five.
class BenchDatabase
{
public:
    // Writes the database to path (an SQLite file); false and a reason in
    // errorText() when it could not.
    [[nodiscard]] bool generate(const QString &path);
    QString errorText() const { return m_error; }

    // The UID of the project with the most tasks.
    static QString biggestProjectUID();
    static int taskCount();

private:
    bool fail(const QString &reason);
    bool insertProjects(QSqlDatabase db);
    bool insertContexts(QSqlDatabase db);
    bool insertTasks(QSqlDatabase db);

    QString m_error;
};
