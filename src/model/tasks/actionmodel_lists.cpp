/*
 * Turns the reserved UID of a built-in list into a complete select statement. builtInListBody
 * compares the UID with the trash, the completed list, the date windows, the duration list and the
 * attribute table in that order, and the first match returns. Each body is the caller's columns, a
 * fixed from and where part, the list's own condition and last the caller's scopeClause, which
 * must therefore bring its own leading "and". Values given by the caller are bound, while
 * conditions and column names come from constants here.
 */
#include "model/tasks/actionmodel.h"

#include "core/reserveduids.h"
#include "data/liverows.h"

// The statement bodies of the built-in lists that the project form knows by
// their reserved UIDs. None has a parent condition (apart from the trash
// below a trashed task): each list is flat.

namespace {

// The spaces on both sides matter: the text is pasted between a "where" and an "and" that bring
// none themselves.
const QString kLive = QLatin1Char(' ') + LiveRows::condition() + QLatin1Char(' ');

// The first entry must stay first: builtInListBody compares with index 0 to find the list that
// takes its window from the caller.
const char *const kDateWindowLists[] = {
    "INTERNAL REVIEW NEXT STEPS", "INTERNAL REVIEW TODAY",   "INTERNAL REVIEW TOMORROW",
    "INTERNAL REVIEW +2 DAYS",    "INTERNAL REVIEW THIS WEEK", "INTERNAL REVIEW SOMEDAY",
    "INTERNAL REVIEW OVERDUE"};

struct AttributeList
{
    const char *uid;
    // Pasted right behind kLive and directly followed by the completion condition, so a condition
    // starts with "and" and ends with a space.
    const char *condition;
};

// Flagged is the important bit, whether or not the task is urgent as well;
// the four Eisenhower lists below take one quadrant each.
const AttributeList kAttributeLists[] = {
    {"INTERNAL REVIEW FLAGGED", "and flagged in (1, 3) "},
    {"INTERNAL REVIEW IMPORTANT", "and flagged=1 "},
    {"INTERNAL REVIEW URGENT", "and flagged=2 "},
    {"INTERNAL REVIEW URGENT AND IMPORTANT", "and flagged=3 "},
    {"INTERNAL REVIEW PRIORITY", "and priority>0 "},
    {"INTERNAL REVIEW REPEATING", "and (repeat is not null and repeat <> '') "},
    {"INTERNAL REVIEW EVERYTHING", ""},
};

// The review-scope bits and the date column each stands for.
const struct
{
    // Tested against m_view.reviewScope, where bits add up: a scope of 5 picks review_dt and
    // end_dt.
    int bit;
    const char *column;
} kReviewColumns[] = {{1, "review_dt"}, {2, "start_dt"}, {4, "end_dt"}};

// A flag that is neither completed nor open adds no condition, so both kinds of task are listed.
QString completionCondition(int completedflag)
{
    if (completedflag == TaskViewParameters::CompletedTasks)
        return QStringLiteral("and completed_dt is not null ");
    if (completedflag == TaskViewParameters::OpenTasks)
        return QStringLiteral("and completed_dt is null ");
    return {};
}

} // namespace

// Which arguments count depends on the list: super_uid matters only to the trash, fromDate and
// tillDate only to the first date window, the durations only to the duration list. The trash and
// the completed list ignore completedflag.
SqlStatement ActionModel::builtInListBody(const SqlStatement &columns, const QString &super_uid,
                                          const QString &selectedProjectUID,
                                          const QDateTime &fromDate, const QDateTime &tillDate,
                                          int completedflag, int durationMin, int durationMax,
                                          const SqlStatement &scopeClause) const
{
    const SqlStatement select = SqlStatement(QStringLiteral("select ")) + columns;

    if (selectedProjectUID == ReservedUids::kTrash) {
        // Parenthesised, so that the scope bar and the protection level apply
        // to every row of the trash.
        if (super_uid.isEmpty())
            return select
                + QStringLiteral("from aiitems ai where (super_uid='GLOBAL DELETED' or deleted_flag=1)")
                + scopeClause;
        // Below a trashed task only direct children with deleted_flag=1 are listed.
        SqlStatement body = select;
        body.append(QStringLiteral("from aiitems ai where super_uid=? and deleted_flag=1"), super_uid);
        return body + scopeClause;
    }
    if (selectedProjectUID == ReservedUids::kCompleted)
        return select
            + QStringLiteral("from aiitems ai where completed_dt is not null and ") + LiveRows::condition()
            + scopeClause;

    for (const char *uid : kDateWindowLists) {
        if (selectedProjectUID != QLatin1String(uid))
            continue;
        const bool nextSteps = selectedProjectUID == QLatin1String(kDateWindowLists[0]);
        const QDateTime start = nextSteps ? fromDate : getStartDateTime(selectedProjectUID);
        const QDateTime end = nextSteps ? tillDate : getEndDateTime(selectedProjectUID);
        SqlStatement body = select + QStringLiteral("from aiitems ai where") + kLive;
        // One valid end is enough for a window. The chosen columns are joined with "or", so with
        // scope 5 a task qualifies through review_dt or end_dt.
        if (start.isValid() || end.isValid()) {
            bool first = true;
            for (const auto &entry : kReviewColumns) {
                if (!(m_view.reviewScope & entry.bit))
                    continue;
                body += first ? QStringLiteral(" and (") : QStringLiteral(" or ");
                body += composeSQLDateFilter(QLatin1String(entry.column), start, end, completedflag);
                first = false;
            }
            // With no bit set no bracket was opened, so none may be closed.
            if (!first)
                body += QStringLiteral(")");
        } else {
            // Without a window the list holds undated tasks, so the columns are joined with "and":
            // scope 3 needs both review_dt and start_dt to be null.
            for (const auto &entry : kReviewColumns) {
                if (m_view.reviewScope & entry.bit)
                    body += QStringLiteral(" and ") + QLatin1String(entry.column) + QStringLiteral(" is null ");
            }
            body += QLatin1Char(' ') + completionCondition(completedflag);
        }
        return body + scopeClause;
    }

    if (selectedProjectUID == ReservedUids::kDuration) {
        // Lower bound exclusive, upper bound inclusive: adjacent buckets do
        // not overlap.
        const QString hasDuration =
            QStringLiteral("and duration is not null and cast(duration as varchar(40)) <> '' ");
        SqlStatement body = select + QStringLiteral("from aiitems ai where") + kLive;
        if (durationMin == -1 && durationMax == -1) {
            body += QStringLiteral("and (duration is null or cast(duration as varchar(40))='') ");
        } else {
            // A bound of 0 asks for any stored duration instead of comparing, and -1 leaves that
            // side open. With 15 and 30, a task of 15 is left out and one of 30 is kept.
            if (durationMin == 0)
                body += hasDuration;
            else if (durationMin > 0)
                body.append(QStringLiteral("and duration > ? "), durationMin);
            if (durationMax == 0)
                body += hasDuration;
            else if (durationMax > 0)
                body.append(QStringLiteral("and duration <= ? "), durationMax);
        }
        return body + completionCondition(completedflag) + scopeClause;
    }

    for (const AttributeList &list : kAttributeLists) {
        if (selectedProjectUID == QLatin1String(list.uid))
            return select + QStringLiteral("from aiitems ai where") + kLive
                + QLatin1String(list.condition) + completionCondition(completedflag) + scopeClause;
    }
    // An empty statement tells the caller that the UID is none of these lists.
    return {};
}
