#pragma once

#include <QSqlDatabase>
#include <QString>

// A task database of realistic size for the benchmarks, made with the
// program's own schema functions and always the same content for a given
// size. By default 50,000 tasks in 250 projects (the biggest holds 5,000,
// the inbox 1,500); other sizes keep the proportions and one project per
// 200 tasks, so an ordinary project holds about as many tasks at any size.
// Subtasks to depth 4, dates within two months of now, repeating tasks with
// some stored occurrences, 120 contexts with one to three links per task,
// notes (some of them HTML), manual positions in ten projects and lanes in
// five.
class BenchDatabase
{
public:
    static constexpr int kDefaultTasks = 50000;

    // Writes the database to path (an SQLite file); false and a reason in
    // errorText() when it could not.
    [[nodiscard]] bool generate(const QString &path, int tasks = kDefaultTasks);
    QString errorText() const { return m_error; }

    // The default-size file, generated once per process (or kept between
    // runs at the path in KESTRUNE_BENCH_DATABASE), open as the main
    // connection "MASTER", as the program has it.
    static QSqlDatabase openSharedMainDatabase();

    // The UID of the project with the most tasks.
    static QString biggestProjectUID();
    // A project without sub-projects of about 150 tasks.
    static QString ordinaryProjectUID(int tasks = kDefaultTasks);
    static int taskCount();
    static int projectCount(int tasks = kDefaultTasks);

private:
    bool fail(const QString &reason);
    bool insertProjects(QSqlDatabase db);
    bool insertContexts(QSqlDatabase db);
    bool insertTasks(QSqlDatabase db);

    int m_tasks = kDefaultTasks;

    QString m_error;
};
