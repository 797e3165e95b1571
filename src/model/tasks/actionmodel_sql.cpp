/*
 * Gives the task model its SQL texts and date bounds by handing each call, arguments unchanged, to
 * TaskViewQueries. Calls that depend on the model's state go through viewQueries(), which supplies
 * m_db and m_view; the others call the class directly and use neither. Nothing is run or cached
 * here.
 */
#include "model/tasks/actionmodel.h"

// The view statements are composed in data/ (TaskViewQueries); these names
// stay the model's for its callers.

TaskViewQueries ActionModel::viewQueries() const
{
    // Built anew for each call, so a statement composed after m_view changes follows the new
    // settings.
    return TaskViewQueries(m_db, m_view);
}

QString ActionModel::taskSelectList(const QString &prefix)
{
    return TaskViewQueries::taskSelectList(prefix);
}

QString ActionModel::taskListSelectList(const QString &prefix)
{
    return TaskViewQueries::taskListSelectList(prefix);
}

SqlStatement ActionModel::composeSQLColumns(bool justCount, const QString &prefix,
                                            bool includeManualOrderColumn) const
{
    return viewQueries().composeSQLColumns(justCount, prefix, includeManualOrderColumn);
}

// Needs no viewQueries(): the filter follows from the flag and the prefix, whatever this model
// currently shows.
SqlStatement ActionModel::composeSQLAIDFilter(int aidflag, const QString &prefix)
{
    return TaskViewQueries::composeSQLAIDFilter(aidflag, prefix);
}

SqlStatement ActionModel::composeSQLDateFilter(const QString &column, const QDateTime &start,
                                               const QDateTime &end, int completedflag)
{
    return TaskViewQueries::composeSQLDateFilter(column, start, end, completedflag);
}

// The bound is worked out from the UID without this model's m_db or m_view; getEndDateTime() does
// the same for the other end.
QDateTime ActionModel::getStartDateTime(const QString &uid)
{
    return TaskViewQueries::getStartDateTime(uid);
}

QDateTime ActionModel::getEndDateTime(const QString &uid)
{
    return TaskViewQueries::getEndDateTime(uid);
}

SqlStatement ActionModel::composeSearchSQLClause(const QString &searchstring, const QString &prefix) const
{
    return viewQueries().composeSearchSQLClause(searchstring, prefix);
}

SqlStatement ActionModel::composeModelSQL(bool justCount, const QString &super_uid,
                                          const QString &selectedProjectUID, int loadflag,
                                          int options, const QString &searchstring,
                                          const QDateTime &fromDate, const QDateTime &tillDate,
                                          int aidflag, int completedflag, int showTaskStructureFlag,
                                          const QString &scopebarProjectUID,
                                          const QString &scopebarContextUID,
                                          int authenticationLevel, int durationMin,
                                          int durationMax) const
{
    // Neighbouring arguments share types (five ints from aidflag to durationMax apart from the two
    // scope-bar strings), so a swapped pair would still compile and filter by the wrong value;
    // keep this order in step with TaskViewQueries.
    return viewQueries().composeModelSQL(justCount, super_uid, selectedProjectUID, loadflag, options,
                                         searchstring, fromDate, tillDate, aidflag, completedflag,
                                         showTaskStructureFlag, scopebarProjectUID, scopebarContextUID,
                                         authenticationLevel, durationMin, durationMax);
}
