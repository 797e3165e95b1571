#pragma once

#include "core/taskviewparameters.h"
#include "data/sqlstatement.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The statements that read the rows of a task view: one statement per level
// of a project, context, built-in list, lane, quadrant or search, its count
// form, the subtasks of several rows at once, the repeat templates of a
// date window, the Recently Completed section and one task row by UID. They
// are composed from the view's parameters and the database's dialect; every
// value travels as a bound parameter, and a fragment's text keeps the blanks
// at its ends, so fragments join without separators. Composing reads nothing but
// the sub-projects of a dashboard panel that shows them in place; running
// the statements is the caller's.
class TaskViewQueries
{
public:
    TaskViewQueries(QSqlDatabase db, TaskViewParameters view);

    // A shown list reads a long note as its head of this many characters
    // and one more, which says that the note goes on.
    static constexpr int kNoteHeadLength = 65536;

    // The 28 task columns in query order (uid, name, type, then the record
    // columns from the project on), each qualified with the prefix when one
    // is given.
    [[nodiscard]] static QString taskSelectList(const QString &prefix);
    // The same columns as a shown list reads them: a long note comes as its
    // head.
    [[nodiscard]] static QString taskListSelectList(const QString &prefix);

    // The select list: the full task columns or, for counts, uid and
    // repeat_super_uid; optionally the task's manual position in this view
    // as "manualOrder" (999999999 where it has none).
    [[nodiscard]] SqlStatement composeSQLColumns(bool justCount, const QString &prefix,
                                                 bool includeManualOrderColumn) const;
    // The task-type filter of the bits 1 actions, 2 information, 4 decisions,
    // 8 actions due by today; a condition in parentheses.
    [[nodiscard]] static SqlStatement composeSQLAIDFilter(int aidflag, const QString &prefix);
    // The date window on a date column ("review_dt", "start_dt", "end_dt")
    // for open (1), completed (2) or both kinds of tasks (3). A missing start
    // is no lower bound; an end on 9999-12-31 00:00 local is an open end.
    [[nodiscard]] static SqlStatement composeSQLDateFilter(const QString &column, const QDateTime &start,
                                                           const QDateTime &end, int completedflag);
    // The fixed windows of the built-in review lists, in local time.
    [[nodiscard]] static QDateTime getStartDateTime(const QString &uid);
    [[nodiscard]] static QDateTime getEndDateTime(const QString &uid);
    // The search text as one substring of name, location, task text or
    // note, whatever the letter case; "%" and "_" match themselves.
    [[nodiscard]] SqlStatement composeSearchSQLClause(const QString &searchstring,
                                                      const QString &prefix) const;
    // The one statement of one level of a view.
    [[nodiscard]] SqlStatement composeModelSQL(bool justCount, const QString &super_uid,
                                               const QString &selectedProjectUID, int loadflag,
                                               int options, const QString &searchstring,
                                               const QDateTime &fromDate, const QDateTime &tillDate,
                                               int aidflag, int completedflag,
                                               int showTaskStructureFlag,
                                               const QString &scopebarProjectUID,
                                               const QString &scopebarContextUID,
                                               int authenticationLevel, int durationMin,
                                               int durationMax) const;
    // The subtasks of several tasks in one statement, each task's rows as
    // its own statement (parent condition and the task's project, no date
    // window) gives them and in the same order: the rows below any of
    // parents in any of projects; the caller keeps those whose parent and
    // project belong together. Empty when one statement cannot stand in
    // (a row limit, or no order).
    [[nodiscard]] SqlStatement subtasksOfTasksSQL(const QStringList &parents, const QStringList &projects,
                                                  int loadflag, int aidflag, int completedflag,
                                                  const QString &scopebarProjectUID,
                                                  const QString &scopebarContextUID,
                                                  int authenticationLevel) const;
    // Live repeating tasks whose span meets the window or whose review date
    // lies in it, in the order of creation.
    [[nodiscard]] static SqlStatement repeatTemplatesSQL(const QDateTime &from, const QDateTime &till,
                                                         int completedflag, int authenticationLevel);
    // The newest completions, at most limit rows: of the project, or (for
    // Next Actions) of the window when both its ends are given.
    [[nodiscard]] static SqlStatement recentlyCompletedSQL(const QString &selectedProjectUID,
                                                           const QDateTime &fromDate,
                                                           const QDateTime &tillDate, int limit);
    // One task row by UID, in the trash too.
    [[nodiscard]] static SqlStatement taskRowSQL(const QString &uid);
    // One row of a view's count form, by UID: whether the view holds it.
    [[nodiscard]] static SqlStatement countedRowSQL(const SqlStatement &countForm, const QString &uid);

private:
    SqlStatement builtInListBody(const SqlStatement &columns, const QString &super_uid,
                                 const QString &selectedProjectUID, const QDateTime &fromDate,
                                 const QDateTime &tillDate, int completedflag, int durationMin,
                                 int durationMax, const SqlStatement &scopeClause) const;
    SqlStatement projectFormSQL(bool justCount, const QString &super_uid,
                                const QString &selectedProjectUID, int loadflag,
                                const QDateTime &fromDate, const QDateTime &tillDate, int aidflag,
                                int completedflag, int showTaskStructureFlag,
                                const SqlStatement &scopeClause, int authenticationLevel,
                                int durationMin, int durationMax) const;
    // The project form's order, and the protection, type and order that
    // follow every body of it.
    QString projectFormOrder(const QString &selectedProjectUID, int loadflag, int completedflag) const;
    SqlStatement projectFormTail(const QString &selectedProjectUID, int loadflag, int aidflag,
                                 int completedflag, int authenticationLevel) const;

    QSqlDatabase m_db;
    TaskViewParameters m_view;
};
