#pragma once

#include "data/countledger.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The task counts of the library's rows and the dashboard's counters, up to
// the unlocked protection level (and tasks without a level). Each runs on
// the connection it was made with.
class LibraryCounts
{
public:
    explicit LibraryCounts(QSqlDatabase db);

    // Count texts; "" when the statement failed. The completed and trash
    // archives count their own kind of task, any other UID the project's
    // open live tasks.
    QString projectCount(const QString &uid, int authenticationLevel) const;
    // The open live tasks linked to the context, each once.
    QString contextCount(const QString &uid, int authenticationLevel) const;
    // Every project's and every context's count in one statement each, as
    // count texts by UID (records without tasks are left out); false when
    // the statement failed.
    bool projectCounts(int authenticationLevel, QHash<QString, QString> *counts) const;
    bool contextCounts(int authenticationLevel, QHash<QString, QString> *counts) const;
    // Starts reading, on a connection of its own in another thread, the
    // counts a build of the library asks for first: every project's and
    // every context's, Completed and Trash, up to authenticationLevel. Asked
    // for on this connection with nothing written to the file since, a count
    // is the one read there (waited for a moment if it is still being read);
    // after a write, or when the reading takes longer, it is read here. Nothing is read ahead where the
    // connection cannot tell whether the file changed (a server database, an
    // open unit of work) or for a file another connection cannot open by its
    // name.
    void readAhead(int authenticationLevel) const;
    // Returns once every reading ahead has ended; the end of the application
    // object waits for them too.
    static void waitForReadingsAhead();
    // A write of one row and its change-log entry, within the unit of work
    // it runs in: beforeWrite ahead of the write, afterWrite once it has
    // moved a task from was to now (two empty places for a write that can
    // move no count; placed false when its moves are not known). When the
    // unit commits, the counts remembered before the first such write move
    // by what the unit's writes moved and hold for the file as it is then,
    // so that the next build reads them instead of counting again. Nothing
    // is carried over when the unit wrote anything else or rolls back, when
    // another connection wrote, or when a task is stored under its UID more
    // than once or at a level that is no number.
    static void beforeWrite(const QSqlDatabase &db);
    static void afterWrite(const QSqlDatabase &db, bool placed, const CountLedger::Place &was,
                           const CountLedger::Place &now);
    // Their statements on a driver ("QSQLITE", "QPSQL"), with the unlocked
    // level as the one value to bind.
    static QString projectCountsStatement(const QString &driverName);
    static QString contextCountsStatement(const QString &driverName);

    // Live tasks, counted for the dashboard. An invalid start or end counts
    // without a period.
    int dueTasks(const QDateTime &start, const QDateTime &end, bool includeCompleted, bool onlyActions) const;
    int openTasks(const QDateTime &start, const QDateTime &end) const;
    int completedTasks(const QDateTime &start, const QDateTime &end, bool onlyActions) const;
    // Tasks in the trash (deleted_flag 1), live or not.
    int deletedTasks() const;

    // All the counters of the dashboard's statistics panel from one
    // statement; all 0 when it fails.
    struct Dashboard
    {
        int openTasks = 0;
        int completedTasks = 0;
        int deletedTasks = 0;
        int dueActions = 0;
        int completedActions = 0;
    };
    Dashboard dashboard(const QDateTime &periodStart, const QDateTime &periodEnd) const;

private:
    QSqlDatabase m_db;
};
