/*
 * Composes the SQL text and bound values of the task lists and hands them back for the caller to
 * run. composeModelSQL() is the main entry: a search text is handled first, project and dashboard
 * views go to projectFormSQL(), and context, lane and quadrant views are put together in place.
 * projectFormSQL() asks builtInListBody() for a reserved list and takes an empty answer to mean an
 * ordinary project. Text and values grow together in SqlStatement, so pieces have to be appended
 * in the order in which they stand in the statement. Sort order, lane and review scope come from
 * m_view.
 */
#include "data/taskviewqueries.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/weekrule.h"
#include "core/xaformats.h"
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "data/liverows.h"
#include "data/projecttreequeries.h"

// The view statements run unchanged on SQLite and PostgreSQL: every value is
// bound, numeric columns are never compared with '' (a stored empty text is
// found through its text form), NULLs sort where SQLite puts them, whatever
// the server's default, and equal keys fall back to the order of creation so
// that both list the same rows in the same order.

namespace {

// ---- Fixed statements and fragments ------------------------------------------
// %1 in a statement: the task columns of taskSelectList().

// One task row by UID. No live-row filter: a task in the trash is read like
// any other.
const QString kTaskRowByUid = QStringLiteral("select %1from aiitems where uid=?");

// The repeat templates of a window (until, from, from, until). The few
// repeating tasks are found through the index on repeat first; left to
// itself the planner walks most of the table.
const QString kRepeatTemplatesInWindow =
    QStringLiteral("select %1 from aiitems where id in (select id from aiitems where repeat is"
                   " not null and repeat <> '') and (( start_dt <= ? and (end_dt is"
                   " null or end_dt = '' or end_dt >= ?) )  or ( review_dt >= ? and"
                   " review_dt <=? ))");
// Binds the authentication level as the last value, after the four dates of the window. It ends in
// the order, so further conditions have to be added before it.
const QString kRepeatTemplatesTail =
    QStringLiteral(" and ") + LiveRows::condition()
    + QStringLiteral(" and (protectionlevel <= ? or protectionlevel is null"
                     " or cast(protectionlevel as varchar(40))='') order by id");

// The newest completions; the conditions of the project or the window and
// the row limit follow.
const QString kRecentlyCompleted = QStringLiteral("select %1 from aiitems ai where completed_dt is not null and ")
                                   + LiveRows::condition();
// Of two tasks completed at the same moment the one with the higher id comes first. The limit is
// bound in each case, so 0 returns no row here, unlike in rowLimitClause(), where 0 means no
// limit.
const QString kRecentlyCompletedOrder = QStringLiteral(" order by completed_dt desc, ai.id desc limit ?");

// A view's own statement narrowed to one row: both servers push the outer
// condition down to the task's key.
const QString kCountedRow = QStringLiteral("select 1 from (%1) counted where counted.uid=?");

// Sort orders 0 to 6 of the project form (unqualified) and of the other forms
// (qualified with "ai.").
const char *const kProjectOrders[] = {
    " coalesce(completed_dt, 'ZZZZZZ') desc, flagged desc, priority desc, coalesce(review_dt, '') asc",
    " coalesce(completed_dt, 'ZZZZZZ') desc, priority desc, coalesce(review_dt, '') asc",
    " coalesce(completed_dt, 'ZZZZZZ') desc, coalesce(created_dt, '') desc",
    " coalesce(completed_dt, 'ZZZZZZ') desc, coalesce(review_dt, end_dt, 'ZZZZZ')",
    " coalesce(completed_dt, 'ZZZZZZ') desc, upper(coalesce(name, '')) asc, flagged desc, priority desc",
    " manualOrder asc",
    " coalesce(completed_dt, 'ZZZZZZ') desc, coalesce(review_dt, end_dt, 'ZZZZZ') desc",
};
// An open task has no completion date and takes 'ZZZZZZ', which sorts above a date text that
// starts with a digit; descending, the open tasks come first and then the latest completions. In
// the same way 'ZZZZZ' puts undated tasks last in order 3 and first in order 6. These entries
// bring their own "order by", those of kProjectOrders do not.
const char *const kQualifiedOrders[] = {
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.flagged desc, ai.priority desc, coalesce(ai.review_dt, '') asc",
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.priority desc, coalesce(ai.review_dt, '') asc",
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, coalesce(ai.created_dt, '') desc",
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, coalesce(ai.review_dt, ai.end_dt, 'ZZZZZ')",
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, upper(coalesce(ai.name, '')) asc, ai.flagged desc, ai.priority desc",
    " order by manualOrder asc",
    " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, coalesce(ai.review_dt, ai.end_dt, 'ZZZZZ') desc",
};
// Both order tables need exactly this many entries, since a sort order below it is used as an
// index without a further test.
constexpr int kSortOrders = 7;
// Appended behind an existing order, hence the leading comma. It names the alias ai, so a
// statement using it has to select from "aiitems ai".
const char *const kTieBreak = ", ai.id";

// The tasks without any live context link.
const QString kWithoutLiveContext =
    QStringLiteral(" and not exists (select 1 from aiitemcontext aillc where aillc.itemuid=ai.uid"
                   " and aillc.contextuid is not null and ")
    + LiveRows::condition("aillc") + QLatin1Char(')');

// The built-in lists that the project form knows by their reserved UIDs:
// those of a date window, and those of one attribute each.
const QString kLive = QLatin1Char(' ') + LiveRows::condition() + QLatin1Char(' ');

// The first entry has to stay first: builtInListBody() recognises the list with the caller's own
// window by index 0.
const char *const kDateWindowLists[] = {
    "INTERNAL REVIEW NEXT STEPS", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW TOMORROW",
    "INTERNAL REVIEW +2 DAYS", "INTERNAL REVIEW THIS WEEK", "INTERNAL REVIEW SOMEDAY",
    "INTERNAL REVIEW OVERDUE"};

// A condition starts with "and" and ends in a blank, because it is set between kLive and
// completionCondition() without any separator. An empty condition leaves just the live rows.
struct AttributeList
{
    const char *uid;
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
    // The bits can be combined: a scope of 5 (1 + 4) looks at review_dt and end_dt.
    int bit;
    const char *column;
} kReviewColumns[] = {{1, "review_dt"}, {2, "start_dt"}, {4, "end_dt"}};

// The positions in DBSchema::taskRecordColumns() that the select list
// reorders: the record starts with name, type, uid; the query with uid.
constexpr int kRecordName = 0;
constexpr int kRecordType = 1;
constexpr int kRecordUid = 2;
// From this position on the select list keeps the record's own order; only the three columns
// before it change places.
constexpr int kRecordFirstAfterIdentity = 3;
const char *const kNoteColumn = "comment";

// Adds the dot only when there is a prefix: "ai" gives "ai.", and an empty prefix leaves the
// column names bare.
QString qualifier(const QString &prefix)
{
    return prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
}

QString sqlDate(const QDateTime &dateTime)
{
    return XAFormats::qDateTimeToSQLDate(dateTime);
}

QDateTime localAt(const QDate &date, int hour, int minute)
{
    return XAFormats::localDateTime(date, QTime(hour, minute));
}

// Only midnight at the start of 9999-12-31, local time, stands for "no end". Any other time on
// that day is an ordinary upper bound.
bool isOpenEnd(const QDateTime &end)
{
    return end == localAt(QDate(9999, 12, 31), 0, 0);
}

// A numeric column holding no number: NULL, or an empty text in older files.
QString numberIsEmpty(const QString &column)
{
    // The brackets hold the two tests together, whatever "and" or "or" the caller puts next to
    // them.
    return QStringLiteral("(") + column + QStringLiteral(" is null or cast(") + column
           + QStringLiteral(" as varchar(40))='')");
}

// Begins with "and", so it has to follow an existing condition. With level 1 the rows of level 0
// and 1 pass, a row of level 2 does not, and a row without a level passes at any authentication
// level.
SqlStatement protectionClause(const QString &prefix, int authenticationLevel)
{
    const QString column = qualifier(prefix) + QStringLiteral("protectionlevel");
    return SqlStatement(QStringLiteral(" and (") + column + QStringLiteral(" <= ?") + QStringLiteral(" or ")
                            + numberIsEmpty(column) + QStringLiteral(")"),
                        {authenticationLevel});
}

// "?, ?, ?" with the values bound in order.
SqlStatement boundList(int count, const QStringList &values)
{
    // count must not exceed the number of values, which are read by index. A count of 0 gives an
    // empty text, so callers check for an empty list before they write "in (...)" around it.
    SqlStatement list;
    for (int i = 0; i < count; ++i)
        list.append(i == 0 ? QStringLiteral("?") : QStringLiteral(", ?"), values.at(i));
    return list;
}

SqlStatement rowLimitClause(int rowLimit)
{
    // Zero and negative limits add nothing. Callers append this clause last, behind the order.
    if (rowLimit <= 0)
        return {};
    return SqlStatement(QStringLiteral(" limit ?"), {rowLimit});
}

// The scope bar of the search and project forms.
SqlStatement scopeBarClause(const QString &scopebarProjectUID, const QString &scopebarContextUID)
{
    SqlStatement clause;
    if (!scopebarProjectUID.isEmpty())
        clause.append(QStringLiteral(" and ai.aiprojects_uid=?"), scopebarProjectUID);
    // This UID is a choice and not a context to look up: it asks for tasks without a live link. An
    // empty UID sets no context condition, and the project condition above applies independently
    // of both.
    if (scopebarContextUID == ReservedUids::kDisplayNone)
        clause += kWithoutLiveContext;
    else if (!scopebarContextUID.isEmpty())
        clause.append(QStringLiteral(" and ai.uid in (select aillc.itemuid from aiitemcontext aillc"
                                     " where aillc.contextuid=? and ")
                          + LiveRows::condition("aillc") + QLatin1Char(')'),
                      scopebarContextUID);
    return clause;
}

// The scope bar of the context, lane and quadrant forms: any link to the
// context counts there, removed ones included.
SqlStatement qualifiedScopeClause(const QString &scopebarProjectUID,
                                  const QString &scopebarContextUID)
{
    SqlStatement clause;
    if (!scopebarProjectUID.isEmpty())
        clause.append(QStringLiteral(" and ai.aiprojects_uid=?"), scopebarProjectUID);
    // The choice of no context looks at live links only, so a task whose links were all removed
    // matches it, and also matches the context of such a link in the branch below.
    if (scopebarContextUID == ReservedUids::kDisplayNone)
        clause += kWithoutLiveContext;
    else if (!scopebarContextUID.isEmpty())
        clause.append(QStringLiteral(" and ai.uid in (select itemuid from aiitemcontext where contextuid=?)"),
                      scopebarContextUID);
    return clause;
}

QString qualifiedOrder(int sortOrder)
{
    // A sort order outside 0 to 6 yields no order at all, not even the tie-break, which would be a
    // syntax error without an "order by" before it.
    if (sortOrder < 0 || sortOrder >= kSortOrders)
        return {};
    return QLatin1String(kQualifiedOrders[sortOrder]) + QLatin1String(kTieBreak);
}

QString completionPiece(int completedflag, const QString &prefix)
{
    const QString column = qualifier(prefix) + QStringLiteral("completed_dt");
    // Any flag other than these two adds no condition, so open and completed tasks are both
    // listed.
    if (completedflag == TaskViewParameters::CompletedTasks)
        return QStringLiteral(" and ") + column + QStringLiteral(" is not null ");
    // Only NULL counts as open here. The ordinary project form and the search filter also take an
    // empty completion text as open.
    if (completedflag == TaskViewParameters::OpenTasks)
        return QStringLiteral(" and ") + column + QStringLiteral(" is null ");
    return {};
}

// "%", "_" and the escape character itself stand for themselves.
QString likePattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        // The escape character goes before the special one: the text "50%_a" becomes "%50!%!_a%",
        // which finds exactly these characters anywhere in a column. The LIKE that receives the
        // pattern has to declare "!" as its escape.
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

TaskViewQueries::TaskViewQueries(QSqlDatabase db, TaskViewParameters view)
    : m_db(std::move(db))
    , m_view(std::move(view))
{
}

QString TaskViewQueries::taskSelectList(const QString &prefix)
{
    // Query order leads with the identity (uid, name, type); the record
    // columns follow from the project on, as the task model numbers them.
    const QStringList &record = DBSchema::taskRecordColumns();
    const QString q = qualifier(prefix);
    QStringList names;
    names.reserve(record.size());
    // Takes positions 2, 0 and 1 of the record, which gives uid, name, type. Code that reads a row
    // by number depends on this order.
    names << q + record.at(kRecordUid) << q + record.at(kRecordName) << q + record.at(kRecordType);
    for (int column = kRecordFirstAfterIdentity; column < record.size(); ++column)
        names << q + record.at(column);
    // The trailing blank is needed: kTaskRowByUid and the view bodies write "from" directly behind
    // the column list.
    return names.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

QString TaskViewQueries::taskListSelectList(const QString &prefix)
{
    // One character more than the head says that the note goes on.
    const QString q = qualifier(prefix);
    QString columns = taskSelectList(prefix);
    const QString note = q + QLatin1String(kNoteColumn);
    // The search includes the separators on both sides, so that only the whole column name matches
    // and not a longer name that contains it. It therefore expects the note to be neither the
    // first nor the last column.
    const int at = columns.indexOf(QStringLiteral(", ") + note + QStringLiteral(","));
    Q_ASSERT(at >= 0);
    // Where the assertion is compiled out, a list without the note column is returned unchanged.
    // The offset of 2 skips the ", " that was part of the search. The expression gets no alias, so
    // the shortened note has to be read by its position.
    if (at >= 0)
        columns.replace(at + 2, note.size(),
                        QStringLiteral("substr(%1, 1, %2)").arg(note).arg(kNoteHeadLength + 1));
    return columns;
}

// ---- Building blocks --------------------------------------------------------

SqlStatement TaskViewQueries::composeSQLColumns(bool justCount, const QString &prefix,
                                                bool includeManualOrderColumn) const
{
    const QString q = qualifier(prefix);
    // The count form still selects the uid, because countedRowSQL() filters on it from outside.
    // Both forms end in a blank, ready for the "from" that follows.
    SqlStatement columns(justCount ? q + QStringLiteral("uid, ") + q + QStringLiteral("repeat_super_uid ")
                                   : taskListSelectList(prefix));
    // The extra column is only needed when the rows are sorted by it. The search passes false and
    // so has no manualOrder to sort by.
    if (!includeManualOrderColumn)
        return columns;

    // A stored file may hold a position twice; the smallest one counts.
    if (m_view.loadflag == TaskViewParameters::SwimLaneView) {
        // Looks up the task's position in this one lane. A task without a stored position gets
        // 999999999 and so lands behind the positioned ones, where the tie-break sorts by id.
        columns += QStringLiteral(", coalesce((select min(sorting) from aikanbanstreamsorting aso where"
                                  " aso.ASSOC_TYPE='K' and aso.ASSOC_TARGET=")
                   + q + QStringLiteral("uid");
        // This placeholder stands in the select list, so its value is bound before those of the
        // where clause. That is why callers add the columns to the statement before any condition.
        columns.append(QStringLiteral(" and aso.aikanbanstreams_uid=?"), m_view.swimLaneUID);
        columns += QStringLiteral("), 999999999) as manualOrder ");
        return columns;
    }
    columns += QStringLiteral(", coalesce((select min(sorting) from aiitemsorting aso where ");
    // The same column aiprojects_uid of the order table holds different keys: the context's UID
    // for type C, the project's for P and the built-in list's for I. For P it is compared with the
    // task's own project, so a task shown from a subproject keeps the position it has there.
    if (!ReservedUids::isInternal(m_view.selectedProjectUID)) {
        if (m_view.loadflag == TaskViewParameters::ContextView)
            columns.append(QStringLiteral(" aso.aitype='C' and aso.aiprojects_uid=?"), m_view.selectedProjectUID);
        else
            columns += QStringLiteral(" aso.aitype='P' and aso.aiprojects_uid=") + q + QStringLiteral("aiprojects_uid");
    } else {
        columns.append(QStringLiteral(" aso.aitype='I' and aso.aiprojects_uid=?"), m_view.selectedProjectUID);
        // The window is written on the view's own clock, as the order was saved.
        if (m_view.selectedProjectUID == ReservedUids::kNextSteps) {
            // The bounds are matched as text, for example 5 March 2024 as '20240305'. A missing
            // bound is not tested, so positions saved for any value of it are considered and the
            // smallest is taken.
            if (m_view.fromDate.isValid())
                columns.append(QStringLiteral(" and aso.ai_from=?"), m_view.fromDate.toString(QStringLiteral("yyyyMMdd")));
            if (m_view.tillDate.isValid())
                columns.append(QStringLiteral(" and aso.ai_till=?"), m_view.tillDate.toString(QStringLiteral("yyyyMMdd")));
        } else if (m_view.selectedProjectUID == ReservedUids::kDuration) {
            // Only positive bounds are part of the key: 15 and 30 look for ai_from='15' and
            // ai_till='30', while 0 and -1 leave the test out.
            if (m_view.durationMin > 0)
                columns.append(QStringLiteral(" and aso.ai_from=?"), QString::number(m_view.durationMin));
            if (m_view.durationMax > 0)
                columns.append(QStringLiteral(" and aso.ai_till=?"), QString::number(m_view.durationMax));
        }
    }
    // Closes the subselect opened above for every branch, and ties the position to the task of the
    // outer row.
    columns += QStringLiteral(" and aso.itemuid=") + q + QStringLiteral("uid), 999999999) as manualOrder ");
    return columns;
}

// Turns each set bit into one alternative and joins them with "or": Actions and Decisions together
// select type 0, type NULL and type 2. A task without a type counts as an action.
SqlStatement TaskViewQueries::composeSQLAIDFilter(int aidflag, const QString &prefix)
{
    const QString q = qualifier(prefix);
    QList<SqlStatement> parts;
    if (aidflag & TaskViewParameters::Actions)
        parts << SqlStatement(q + QStringLiteral("task_type=0 or ") + q + QStringLiteral("task_type is null "));
    if (aidflag & TaskViewParameters::Information)
        parts << SqlStatement(q + QStringLiteral("task_type=1 "));
    if (aidflag & TaskViewParameters::Decisions)
        parts << SqlStatement(q + QStringLiteral("task_type=2 "));
    if (aidflag & TaskViewParameters::ActionsDueToday) {
        // There is no lower bound, so overdue actions match as well as those of today. An action
        // with neither a start nor a review date does not match, since a comparison with NULL is
        // never true.
        const QString endOfToday = sqlDate(localAt(Clock::today(), 23, 59));
        parts << SqlStatement(QStringLiteral("( ") + q + QStringLiteral("task_type=0 or ") + q
                                  + QStringLiteral("task_type is null ) and (start_dt <= ? or review_dt <= ?)"),
                              {endOfToday, endOfToday});
    }
    // No bit set filters nothing, rather than breaking the statement.
    if (parts.isEmpty())
        return SqlStatement(QStringLiteral(" (1=1) "));
    // The outer brackets keep the "or" between the parts from reaching past the conditions that
    // the caller joins with "and".
    SqlStatement filter(QStringLiteral(" ("));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            filter += QStringLiteral(" or ");
        filter += parts.at(i);
    }
    filter += QStringLiteral(") ");
    return filter;
}

// Returns one bracketed condition that tests both the completion state and the window, so callers
// can join several of them with "or". The bounds are inclusive, and the values follow the
// placeholders: the start before the end.
SqlStatement TaskViewQueries::composeSQLDateFilter(const QString &column, const QDateTime &start,
                                                   const QDateTime &end, int completedflag)
{
    // The column goes into the text: only the task's date columns pass.
    static const QStringList kDateColumns{QStringLiteral("review_dt"), QStringLiteral("start_dt"),
                                          QStringLiteral("end_dt")};
    // An unknown column gives a condition that no row meets, which leaves the statement valid and
    // the list empty.
    if (!kDateColumns.contains(column))
        return SqlStatement(QStringLiteral(" (1=0)"));
    const QString &c = column;
    const bool hasStart = start.isValid();
    const bool hasEnd = end.isValid();
    // An open end differs from an invalid one. With a start, the open end also admits tasks whose
    // column is NULL, while a missing end only drops the upper bound and leaves NULL out.
    const bool openEnd = hasEnd && isOpenEnd(end);
    const QString s = sqlDate(start);
    const QString e = sqlDate(end);

    SqlStatement filter(QStringLiteral(" ("));
    if (completedflag == TaskViewParameters::OpenAndCompletedTasks) {
        // A completed task also counts by its completion date.
        QStringList conditions;
        SqlStatement lower;
        // The start is bound twice, once for the column and once for the completion date, so a
        // task completed inside the window is found even when its planned date lies before it.
        if (hasStart)
            lower = SqlStatement(QStringLiteral("(") + c + QStringLiteral(" >= ? or completed_dt >= ?)"), {s, s});
        SqlStatement upper;
        // The test against '' is needed because an empty text sorts before every date and would
        // pass "<= ?" on its own.
        if (hasEnd && !openEnd)
            upper = SqlStatement(QStringLiteral("((") + c + QStringLiteral(" <= ? and ") + c
                                     + QStringLiteral(" <>'') or (completed_dt <= ? and completed_dt <>''))"),
                                 {e, e});
        // The order of these cases matters: the open end has to be asked first, because upper is
        // empty then and the plain start case would lose the tasks without a date.
        if (hasStart && openEnd)
            filter += QStringLiteral("(") + lower + QStringLiteral(" or ") + c + QStringLiteral(" is null)");
        else if (hasStart && !upper.isEmpty())
            filter += QStringLiteral("(") + lower + QStringLiteral(" and ") + upper + QStringLiteral(")");
        else if (hasStart)
            filter += lower;
        else if (!upper.isEmpty())
            filter += upper;
        else
            filter += QStringLiteral("1=1"); // no start and an open end: no bound at all
        filter += QStringLiteral(")");
        return filter;
    }

    // One of these three always opens the condition, so that the window can follow with "and".
    // "1=1" only fills that place when the flag names neither state.
    if (completedflag == TaskViewParameters::OpenTasks)
        filter += QStringLiteral("completed_dt is null ");
    else if (completedflag == TaskViewParameters::CompletedTasks)
        filter += QStringLiteral("completed_dt is not null ");
    else
        filter += QStringLiteral("1=1 ");
    SqlStatement upper;
    if (hasEnd && !openEnd)
        upper = SqlStatement(c + QStringLiteral(" <= ? and ") + c + QStringLiteral(" <>'' "), {e});
    if (hasStart) {
        // For open tasks from 1 to 31 March on review_dt this gives "(completed_dt is null and
        // (review_dt >= ? and review_dt <= ? and review_dt <>'' ))" with the two dates in that
        // order. The inner bracket keeps the "or ... is null" of an open end from cancelling the
        // completion test.
        filter.append(QStringLiteral("and (") + c + QStringLiteral(" >= ? "), s);
        if (openEnd)
            filter += QStringLiteral("or ") + c + QStringLiteral(" is null");
        else if (!upper.isEmpty())
            filter += QStringLiteral("and ") + upper;
        filter += QStringLiteral(")");
    } else if (!upper.isEmpty()) {
        // Without a start only the end bounds the window; an open end then
        // leaves the column free.
        filter += QStringLiteral("and ") + upper;
    }
    filter += QStringLiteral(")");
    return filter;
}

namespace {

// Both times are local. An invalid time means no bound on that side; with both invalid,
// builtInListBody() asks for empty date columns instead of a window.
struct ReviewWindow
{
    QDateTime start;
    QDateTime end;
};

// The windows of the built-in review lists; any other UID runs from today's
// midnight to now.
ReviewWindow reviewWindow(const QString &uid)
{
    const QDate today = Clock::today();
    // One calendar day, from 00:00 to 23:59 local time.
    auto day = [&](const QDate &date) { return ReviewWindow{localAt(date, 0, 0), localAt(date, 23, 59)}; };
    if (uid == ReservedUids::kToday)
        return day(today);
    if (uid == ReservedUids::kTomorrow)
        return day(today.addDays(1));
    if (uid == ReservedUids::kInTwoDays)
        return day(today.addDays(2));
    if (uid == ReservedUids::kThisWeek)
        // The seven days the date picker shows as this week.
        return {localAt(WeekRule::weekStart(today), 0, 0), localAt(WeekRule::weekEnd(today), 23, 59)};
    // Ends at the midnight with which today begins, so a task dated later today is not overdue
    // yet. The date filter includes its bounds, so a task dated exactly 00:00 today is in this
    // window and in today's.
    if (uid == ReservedUids::kOverdue)
        return {localAt(QDate(1901, 1, 1), 0, 0), localAt(today, 0, 0)};
    // Two invalid times on purpose: they lead to the list of tasks that have no date in the chosen
    // columns.
    if (uid == ReservedUids::kSomeday)
        return {};
    return {localAt(today, 0, 0), Clock::now()};
}

} // namespace

// Invalid for the someday list, so the result has to be tested before it is used as a date.
QDateTime TaskViewQueries::getStartDateTime(const QString &uid)
{
    return reviewWindow(uid).start;
}

QDateTime TaskViewQueries::getEndDateTime(const QString &uid)
{
    return reviewWindow(uid).end;
}

// Matches the text in any of four columns. The same pattern is bound once per column, which relies
// on caseInsensitiveLike() giving a condition with a single placeholder.
SqlStatement TaskViewQueries::composeSearchSQLClause(const QString &searchstring, const QString &prefix) const
{
    const QString q = qualifier(prefix);
    const QString pattern = likePattern(searchstring);
    SqlStatement clause(QStringLiteral(" ( "));
    const char *const columns[] = {"name", "location", "task", "comment"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            clause += QStringLiteral(" or ");
        // The user's text travels only as a bound value; what goes into the statement is the fixed
        // column name with its prefix.
        clause.append(DBHandler::caseInsensitiveLike(m_db, q + QLatin1String(columns[i])), pattern);
    }
    clause += QStringLiteral(" ) ");
    return clause;
}

// ---- View statements --------------------------------------------------------

SqlStatement TaskViewQueries::composeModelSQL(bool justCount, const QString &super_uid,
                                              const QString &selectedProjectUID, int loadflag,
                                              int options, const QString &searchstring,
                                              const QDateTime &fromDate, const QDateTime &tillDate,
                                              int aidflag, int completedflag, int showTaskStructureFlag,
                                              const QString &scopebarProjectUID,
                                              const QString &scopebarContextUID,
                                              int authenticationLevel, int durationMin,
                                              int durationMax) const
{
    Q_UNUSED(options) // always 0: the statements below are those of 0
    const bool typeFilter = aidflag != 0 && aidflag != TaskViewParameters::AllTaskTypes;

    // Asked before the view type. With a search text the parent, the date window, the duration,
    // the task type and the completion flag of the arguments are not used; completion is narrowed
    // by searchFilters instead.
    if (!searchstring.isEmpty()) {
        // A search covers the whole database (or one lane), narrowed only by
        // the scope bar and the search filters.
        SqlStatement sql = SqlStatement(QStringLiteral("select ")) + composeSQLColumns(justCount, QStringLiteral("ai"), false);
        // The text is matched in every live row: read in the table's order,
        // not one row at a time through the index of the deleted flag, which
        // nearly every row passes.
        const QString live = QStringLiteral(" and ") + LiveRows::unindexedCondition("ai") + QStringLiteral(" ");
        if (loadflag == TaskViewParameters::SwimLaneView) {
            // The backlog has no lane row to join: it consists of the tasks whose kanban_uid is
            // empty. Any other lane is joined, so a lane UID without a row in aikanbanstreams
            // finds nothing.
            const bool backlog = m_view.swimLaneUID == ReservedUids::kSwimlaneBacklog;
            sql += backlog ? QStringLiteral(" from aiitems ai where")
                           : QStringLiteral(" from aiitems ai, aikanbanstreams kanban where ");
            sql += composeSearchSQLClause(searchstring, QStringLiteral("ai"));
            sql += live;
            if (backlog)
                sql += QStringLiteral(" and (ai.kanban_uid='' or ai.kanban_uid is null)");
            else
                sql.append(QStringLiteral(" and ai.kanban_uid=kanban.uid and kanban.uid=?"), m_view.swimLaneUID);
            // Only the lane search is tied to a project. The trailing blank separates it from the
            // filters below, which start with "and" directly.
            sql.append(QStringLiteral(" and ai.aiprojects_uid=? "), selectedProjectUID);
        } else {
            sql += QStringLiteral(" from aiitems ai where ");
            sql += composeSearchSQLClause(searchstring, QStringLiteral("ai"));
            sql += live;
        }
        if (!m_view.searchFilters.isEmpty()) {
            // A filter that is not set reads as -1 and ends in the default branch, as does any
            // unknown number, so each filter narrows the result independently of the others.
            switch (m_view.searchFilters.value(QStringLiteral("searchFilterForCompleted"), -1)) {
            case 1: sql += QStringLiteral("and ai.completed_dt is not null "); break;
            case 0: sql += QStringLiteral("and (ai.completed_dt = '' or ai.completed_dt is null) "); break;
            default: break;
            }
            switch (m_view.searchFilters.value(QStringLiteral("searchFilterForEisenhower"), -1)) {
            // A task that was never flagged may hold NULL instead of 0; both belong to this
            // choice.
            case 0: sql += QStringLiteral("and (ai.flagged = 0 or ai.flagged is null) "); break;
            case 1: sql += QStringLiteral("and (ai.flagged = 1) "); break;
            case 2: sql += QStringLiteral("and (ai.flagged = 2) "); break;
            case 3: sql += QStringLiteral("and (ai.flagged = 3) "); break;
            default: break;
            }
            switch (m_view.searchFilters.value(QStringLiteral("searchFilterForReviewDate"), -1)) {
            // Due up to this moment, with no lower bound. The other two choices ask only whether a
            // review date is set.
            case 0: sql.append(QStringLiteral("and (ai.review_dt <=?) "), sqlDate(Clock::now())); break;
            case 1: sql += QStringLiteral("and (ai.review_dt <> '' and ai.review_dt is not null) "); break;
            case 2: sql += QStringLiteral("and (ai.review_dt = '' or ai.review_dt is null) "); break;
            default: break;
            }
        }
        sql += scopeBarClause(scopebarProjectUID, scopebarContextUID);
        sql += protectionClause(QStringLiteral("ai"), authenticationLevel);
        // Order 5 sorts by manualOrder, which the search columns above do not contain. Outside 0
        // to 4 no order is added.
        if (m_view.sortOrder >= 0 && m_view.sortOrder <= 4)
            sql += qualifiedOrder(m_view.sortOrder);
        return sql + rowLimitClause(m_view.rowLimit);
    }

    // The scope clause is handed in ready-made because it belongs inside the body, before the
    // protection level and the order. The row limit is added here, behind everything else.
    if (TaskViewParameters::isProjectView(loadflag) || loadflag == TaskViewParameters::DashboardPanelView)
        return projectFormSQL(justCount, super_uid, selectedProjectUID, loadflag, fromDate,
                              tillDate, aidflag, completedflag, showTaskStructureFlag,
                              scopeBarClause(scopebarProjectUID, scopebarContextUID),
                              authenticationLevel, durationMin, durationMax)
               + rowLimitClause(m_view.rowLimit);

    SqlStatement typeClause;
    if (typeFilter)
        typeClause = SqlStatement(QStringLiteral(" and ")) + composeSQLAIDFilter(aidflag, QStringLiteral("ai"));
    // Under the manual order the columns can carry bound values, so they have to be the first
    // piece of whichever statement is built below.
    const SqlStatement columns =
        composeSQLColumns(justCount, QStringLiteral("ai"), m_view.sortOrder == TaskViewParameters::ManualOrder);
    const SqlStatement scope = qualifiedScopeClause(scopebarProjectUID, scopebarContextUID);
    SqlStatement sql;

    if (loadflag == TaskViewParameters::ContextView) {
        // Every live task with a live link to the context, at any depth, once.
        sql = SqlStatement(QStringLiteral("select ")) + columns
              + QStringLiteral("from aiitems ai where ") + LiveRows::condition("ai")
              + completionPiece(completedflag, QStringLiteral("ai"));
        // The UID passed as the selected project is that of the context in this view. Testing
        // membership instead of joining the links keeps a task with two links to the same context
        // down to one row.
        sql.append(QStringLiteral(" and ai.uid in (select ac.itemuid from aiitemcontext ac where"
                                  " ")
                       + LiveRows::condition("ac") + QStringLiteral(" and ac.contextuid=?)"),
                   selectedProjectUID);
    } else if (loadflag == TaskViewParameters::SwimLaneView) {
        const bool backlog = m_view.swimLaneUID == ReservedUids::kSwimlaneBacklog;
        sql = SqlStatement(QStringLiteral("select ")) + columns
              + (backlog ? QStringLiteral(" from aiitems ai")
                         : QStringLiteral(" from aiitems ai, aikanbanstreams kanban"))
              + QStringLiteral(" where ") + LiveRows::condition("ai");
        if (backlog)
            sql += QStringLiteral(" and (ai.kanban_uid='' or ai.kanban_uid is null)");
        else
            sql.append(QStringLiteral(" and ai.kanban_uid=kanban.uid and kanban.uid=?"), m_view.swimLaneUID);
        sql += completionPiece(completedflag, QStringLiteral("ai"));
        sql.append(QStringLiteral(" and ai.aiprojects_uid=?"), selectedProjectUID);
        // Only top-level tasks are listed in a lane. A search within the lane has no such
        // condition and finds subtasks too.
        sql += QStringLiteral(" and (ai.super_uid is null or ai.super_uid = '')");
    } else if (TaskViewParameters::isQuadrant(loadflag)) {
        // Indexed by the distance from ImportantQuadrant, so the quadrant constants have to follow
        // one another in this order: flag 1, flag 2, flag 3, and none. A new quadrant needs an
        // entry at the matching place.
        static const char *const kQuadrants[] = {" and ai.flagged=1", " and ai.flagged=2",
                                                 " and ai.flagged=3",
                                                 " and (ai.flagged=0 or ai.flagged is null)"};
        sql = SqlStatement(QStringLiteral("select ")) + columns
              + QStringLiteral(" from aiitems ai where ") + LiveRows::condition("ai")
              + QLatin1String(kQuadrants[loadflag - TaskViewParameters::ImportantQuadrant])
              + completionPiece(completedflag, QStringLiteral("ai"));
        sql.append(QStringLiteral(" and ai.aiprojects_uid=?"), selectedProjectUID);
        sql += QStringLiteral(" and (ai.super_uid is null or ai.super_uid = '')");
    } else {
        // No such view type: nothing to select.
        return rowLimitClause(m_view.rowLimit);
    }
    // Conditions first, then the order, then the limit, as SQL demands. A sort order out of range
    // adds no "order by" but leaves the statement valid.
    return sql + scope + protectionClause(QStringLiteral("ai"), authenticationLevel) + typeClause
           + qualifiedOrder(m_view.sortOrder) + rowLimitClause(m_view.rowLimit);
}

SqlStatement TaskViewQueries::projectFormSQL(bool justCount, const QString &super_uid,
                                             const QString &selectedProjectUID, int loadflag,
                                             const QDateTime &fromDate, const QDateTime &tillDate,
                                             int aidflag, int completedflag, int showTaskStructureFlag,
                                             const SqlStatement &scopeClause,
                                             int authenticationLevel, int durationMin,
                                             int durationMax) const
{
    const SqlStatement columns =
        composeSQLColumns(justCount, QStringLiteral("ai"), m_view.sortOrder == TaskViewParameters::ManualOrder);

    // An empty body means that the UID is none of the built-in lists. In the other case the body
    // already contains the scope clause and the completion test, where the list has one.
    SqlStatement body = builtInListBody(columns, super_uid, selectedProjectUID, fromDate, tillDate,
                                        completedflag, durationMin, durationMax, scopeClause);
    if (body.isEmpty()) {
        // An ordinary project, the inbox or a shared project.
        SqlStatement parentCondition;
        // A nested view reads one level per call: the top-level tasks for an empty parent,
        // otherwise the direct children of that task. Without nesting there is no parent condition
        // and tasks of any depth are listed flat. The condition ends in "and", so the live-row
        // test has to follow it.
        if (showTaskStructureFlag == TaskViewParameters::Nested) {
            if (super_uid.isEmpty())
                parentCondition = SqlStatement(QStringLiteral(" (super_uid='' or super_uid is null) and"));
            else
                parentCondition.append(QStringLiteral(" (super_uid=?) and"), super_uid);
        }
        // Subprojects are looked up only for a dashboard panel that asks for them. In the other
        // cases the list is empty and the view stays with the single project.
        const QStringList subprojects =
            (loadflag == TaskViewParameters::DashboardPanelView
             && (m_view.inPlaceSubfoldersFilter & TaskViewParameters::SubProjects))
                ? ProjectTreeQueries::subtreeUIDs(m_db, ProjectTreeQueries::Tree::Projects, selectedProjectUID,
                                                  ProjectTreeQueries::Order::Shown, false,
                                                  ProjectTreeQueries::EmptyRoot::EmptyParent)
                : QStringList();
        SqlStatement projectCondition;
        if (subprojects.isEmpty()) {
            projectCondition.append(QStringLiteral(" and aiprojects_uid=?"), selectedProjectUID);
        } else {
            // The selected project is written first and the subprojects follow: with two of them
            // the text reads "in (?, ?, ?)" and the values stand in the same order.
            projectCondition.append(QStringLiteral(" and aiprojects_uid in (?"), selectedProjectUID);
            for (const QString &uid : subprojects)
                projectCondition.append(QStringLiteral(", ?"), uid);
            projectCondition += QStringLiteral(") ");
        }
        body = SqlStatement(QStringLiteral("select ")) + columns + QStringLiteral("from aiitems ai where")
               + parentCondition + QStringLiteral(" ") + LiveRows::condition() + QStringLiteral(" ");
        if (completedflag == TaskViewParameters::CompletedTasks)
            body += QStringLiteral("and completed_dt is not null ");
        else if (completedflag == TaskViewParameters::OpenTasks)
            body += QStringLiteral("and (completed_dt='' or completed_dt is null) ");
        body += projectCondition + scopeClause;
    }
    // The tail starts with "and" and ends in the order, which works for both kinds of body because
    // each of them ends inside its where clause.
    return body + projectFormTail(selectedProjectUID, loadflag, aidflag, completedflag, authenticationLevel);
}

// Picks the order by rank: the completed list has a fixed one, then the dashboard panel, and only
// then the view's sort order counts. An empty result means unsorted, and subtasksOfTasksSQL() uses
// it as a sign that its rows cannot be shared.
QString TaskViewQueries::projectFormOrder(const QString &selectedProjectUID, int loadflag, int completedflag) const
{
    QString order;
    if (selectedProjectUID == ReservedUids::kCompleted) {
        order = QStringLiteral(" order by completed_dt desc");
    } else if (loadflag == TaskViewParameters::DashboardPanelView) {
        // The open date is taken as '' here, which sorts before any date, so open tasks still come
        // first although the direction is ascending.
        order = completedflag == TaskViewParameters::CompletedTasks
                    ? QStringLiteral(" order by completed_dt desc")
                    : QStringLiteral(" order by coalesce(completed_dt, '') asc, flagged desc, priority desc,"
                                     " coalesce(end_dt, '') asc");
    } else if (m_view.sortOrder >= 0 && m_view.sortOrder < kSortOrders) {
        // When grouping, the project UID is the first key, which keeps the tasks of one project
        // together; the chosen order then works inside each group.
        order = QStringLiteral(" order by ")
                + (m_view.groupingStyle == TaskViewParameters::GroupedByProject
                       ? QStringLiteral(" coalesce(ai.aiprojects_uid, '') asc, ")
                       : QString())
                + QLatin1String(kProjectOrders[m_view.sortOrder]);
    }
    // Added only behind an existing order, because the text begins with a comma.
    if (!order.isEmpty())
        order += QLatin1String(kTieBreak);
    return order;
}

SqlStatement TaskViewQueries::projectFormTail(const QString &selectedProjectUID, int loadflag, int aidflag,
                                              int completedflag, int authenticationLevel) const
{
    SqlStatement typeClause;
    // A flag of 0 and the one for all types both mean that the type does not restrict the list.
    if (aidflag != 0 && aidflag != TaskViewParameters::AllTaskTypes)
        typeClause = SqlStatement(QStringLiteral(" and ")) + composeSQLAIDFilter(aidflag, QString());
    return protectionClause(QString(), authenticationLevel) + typeClause
           + projectFormOrder(selectedProjectUID, loadflag, completedflag);
}

// Reads the subtasks of many parents with one statement. An empty statement tells the caller that
// these parents cannot share one.
SqlStatement TaskViewQueries::subtasksOfTasksSQL(const QStringList &parents, const QStringList &projects,
                                                 int loadflag, int aidflag, int completedflag,
                                                 const QString &scopebarProjectUID,
                                                 const QString &scopebarContextUID,
                                                 int authenticationLevel) const
{
    // Each parent's own statement is this one with one parent and its
    // project; the rows of one parent keep their order because the order
    // ends in the row id. A row limit counts per parent and so cannot be
    // shared, and without an order the rows of one statement have none to
    // keep.
    if (parents.isEmpty() || projects.isEmpty() || m_view.rowLimit > 0
        || projectFormOrder(projects.first(), loadflag, completedflag).isEmpty())
        return {};
    // The conditions of the project form, written so that only the parent
    // condition can pick an index: the planner would otherwise read every
    // live, open or project row through the index of that column.
    SqlStatement body =
        SqlStatement(QStringLiteral("select "))
        + composeSQLColumns(false, QStringLiteral("ai"), m_view.sortOrder == TaskViewParameters::ManualOrder)
        + QStringLiteral("from aiitems ai where super_uid in (") + boundList(parents.size(), parents)
        + QStringLiteral(") and ") + LiveRows::unindexedCondition() + QStringLiteral(" ");
    if (completedflag == TaskViewParameters::CompletedTasks)
        body += QStringLiteral("and not (completed_dt is null) ");
    else if (completedflag == TaskViewParameters::OpenTasks)
        body += QStringLiteral("and coalesce(completed_dt, '')='' ");
    // A task in none of the projects, or with no project at all, gets 0 and drops out.
    body += QStringLiteral("and (case when aiprojects_uid in (") + boundList(projects.size(), projects)
            + QStringLiteral(") then 1 else 0 end)=1 ");
    // The first project stands for all of them: the order depends on it only in whether it is the
    // completed list, and a tail can hold just one order.
    return body + scopeBarClause(scopebarProjectUID, scopebarContextUID)
           + projectFormTail(projects.first(), loadflag, aidflag, completedflag, authenticationLevel);
}

// ---- Built-in lists ---------------------------------------------------------
// The statement bodies of the built-in lists that the project form knows by
// their reserved UIDs. None has a parent condition (apart from the trash
// below a trashed task): each list is flat.

namespace {

// Has no leading blank, unlike completionPiece(), so the text before it has to end in one.
QString completionCondition(int completedflag)
{
    if (completedflag == TaskViewParameters::CompletedTasks)
        return QStringLiteral("and completed_dt is not null ");
    if (completedflag == TaskViewParameters::OpenTasks)
        return QStringLiteral("and completed_dt is null ");
    return {};
}

} // namespace

// Returns the statement from "select" up to the scope clause, without protection level and order,
// which projectFormTail() adds. Each list is recognised by its UID, and an unknown UID gives an
// empty statement.
SqlStatement TaskViewQueries::builtInListBody(const SqlStatement &columns, const QString &super_uid,
                                              const QString &selectedProjectUID,
                                              const QDateTime &fromDate, const QDateTime &tillDate,
                                              int completedflag, int durationMin, int durationMax,
                                              const SqlStatement &scopeClause) const
{
    const SqlStatement select = SqlStatement(QStringLiteral("select ")) + columns;

    // The trash and the completed list below leave completedflag out: the first shows tasks in
    // either state, the second sets its own condition.
    if (selectedProjectUID == ReservedUids::kTrash) {
        // Parenthesised, so that the scope bar and the protection level apply
        // to every row of the trash.
        if (super_uid.isEmpty())
            return select
                   + QStringLiteral("from aiitems ai where (super_uid='GLOBAL DELETED' or deleted_flag=1)")
                   + scopeClause;
        SqlStatement body = select;
        // Below a trashed task only the children with deleted_flag 1 are shown, so a child that is
        // still live or was emptied from the trash stays out.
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
        // The next steps take the window chosen by the user; the other lists work theirs out from
        // their UID and today's date.
        const bool nextSteps = selectedProjectUID == QLatin1String(kDateWindowLists[0]);
        const QDateTime start = nextSteps ? fromDate : getStartDateTime(selectedProjectUID);
        const QDateTime end = nextSteps ? tillDate : getEndDateTime(selectedProjectUID);
        SqlStatement body = select + QStringLiteral("from aiitems ai where") + kLive;
        // One valid bound is enough for a window. Only when both are missing does the list turn to
        // tasks without dates.
        if (start.isValid() || end.isValid()) {
            bool first = true;
            for (const auto &entry : kReviewColumns) {
                if (!(m_view.reviewScope & entry.bit))
                    continue;
                // The first chosen column opens the bracket and the others join with "or". A scope
                // of 5 gives "and (review filter or end filter)", so one matching date is enough.
                // With no bit set nothing is opened, and the test after the loop then closes
                // nothing.
                body += first ? QStringLiteral(" and (") : QStringLiteral(" or ");
                // The filter tests the completion state itself, so it is not added again for a
                // window; the branch without dates adds it separately.
                body += composeSQLDateFilter(QLatin1String(entry.column), start, end, completedflag);
                first = false;
            }
            if (!first)
                body += QStringLiteral(")");
        } else {
            // Here the columns are joined with "and": a scope of 5 requires review_dt and end_dt
            // both to be NULL. With "or", a task planned in one of them would still be listed as
            // undated.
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
        // The pair of -1 asks for the tasks without a duration. It has to be tested first, since a
        // single negative bound below simply adds no condition.
        if (durationMin == -1 && durationMax == -1) {
            body += QStringLiteral("and (duration is null or cast(duration as varchar(40))='') ");
        } else {
            // A bound of 0 means any stored duration. With 15 and 30 the text is "duration > 15
            // and duration <= 30": a task of 30 belongs here and not to the bucket from 30 to 60.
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

    // Compared last and by exact UID. Completion and scope follow the list's own condition.
    for (const AttributeList &list : kAttributeLists) {
        if (selectedProjectUID == QLatin1String(list.uid))
            return select + QStringLiteral("from aiitems ai where") + kLive
                   + QLatin1String(list.condition) + completionCondition(completedflag) + scopeClause;
    }
    // Tells projectFormSQL() to treat the UID as that of a project.
    return {};
}

// ---- Other reads of a view ---------------------------------------------------

SqlStatement TaskViewQueries::repeatTemplatesSQL(const QDateTime &from, const QDateTime &till,
                                                 int completedflag, int authenticationLevel)
{
    const QString fromText = XAFormats::qDateTimeToSQLDate(from);
    const QString tillText = XAFormats::qDateTimeToSQLDate(till);
    // The first two dates test for overlap: for a window from 1 to 31 March a template running
    // from 10 February to 5 April matches, since it starts before the window's end and ends after
    // its start. The last two catch a review date inside the window.
    SqlStatement sql(kRepeatTemplatesInWindow.arg(taskSelectList(QString())),
                     {tillText, fromText, fromText, tillText});
    // Has to come before the tail, which ends in the order.
    if (completedflag == TaskViewParameters::CompletedTasks)
        sql += QStringLiteral(" and completed_dt is not null ");
    else if (completedflag == TaskViewParameters::OpenTasks)
        sql += QStringLiteral(" and completed_dt is null ");
    // The order of creation, on every backend.
    sql.append(kRepeatTemplatesTail, authenticationLevel);
    return sql;
}

SqlStatement TaskViewQueries::recentlyCompletedSQL(const QString &selectedProjectUID, const QDateTime &fromDate,
                                                   const QDateTime &tillDate, int limit)
{
    SqlStatement sql(kRecentlyCompleted.arg(taskSelectList(QString())));
    // Only the next steps span all projects. They use the window when both dates are valid; with
    // one of them missing the newest completions are taken without any window.
    if (selectedProjectUID != ReservedUids::kNextSteps) {
        sql.append(QStringLiteral(" and aiprojects_uid=?"), selectedProjectUID);
    } else if (fromDate.isValid() && tillDate.isValid()) {
        sql.append(QStringLiteral(" and completed_dt >=?"), XAFormats::qDateTimeToSQLDate(fromDate));
        sql.append(QStringLiteral(" and completed_dt <=?"), XAFormats::qDateTimeToSQLDate(tillDate));
    }
    // The limit is the last placeholder of the statement, so its value is bound after the project
    // or the dates.
    sql.append(kRecentlyCompletedOrder, limit);
    return sql;
}

SqlStatement TaskViewQueries::taskRowSQL(const QString &uid)
{
    // Takes the full column list, so the note comes whole and not shortened as in the lists.
    return SqlStatement(kTaskRowByUid.arg(taskSelectList(QString())), {uid});
}

SqlStatement TaskViewQueries::countedRowSQL(const SqlStatement &countForm, const QString &uid)
{
    // The values of the inner statement stay in front, because its placeholders stand before the
    // outer one. The count form must not be empty and has to select uid. If it carries a row
    // limit, the limit applies first, and a task beyond it is not found.
    QVariantList values = countForm.values();
    values << uid;
    return SqlStatement(kCountedRow.arg(countForm.text()), values);
}
