/*
 * Builds the SQL that lists the library's projects, joined projects, contexts and lanes, and hands
 * the rows back as plain text. The list methods glue fixed text pieces into one statement, collect
 * the bound values alongside, wrap the result so that it can be sorted, and read it through one
 * shared row reader. Lookups of a single record, its parent or its children use fixed statements
 * instead. The object holds nothing but its connection, so calls may come in any order. Values are
 * bound by position, which ties the order of the SQL pieces to the order in which values are
 * appended.
 */
#include "data/libraryqueries.h"

#include "core/clock.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QDate>
#include <QSqlQuery>

namespace {

// A run status stored as NULL or, in older files, as empty text.
const QString kLibRunstatusUnset = QStringLiteral("(runstatus is null or cast(runstatus as varchar(20))='')");

// The column positions are what callers index by: the first 13 are returned, and id, the 14th,
// serves only as a tie-break in the sort. The text stops before "from" so that the manual position
// can be appended as a further column.
const QString kLibProjectColumns = QStringLiteral(
    "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
    "informonprogress, publish_flag, super_uid, id");
// The position is stored under the project's UID with "PSORT " in front, so UID "A1" is looked up
// as "PSORT A1". Several stored positions count as the smallest one; with none the value is NULL.
const QString kLibProjectManualOrder = QStringLiteral(
    ", (select min(aso.sorting) from aiitemsorting aso where aso.aiprojects_uid=('PSORT ' || aiprojects.uid)) "
    "as manualOrder");
// Seven columns are returned; id, adr_acronym and location_name follow them because the sort
// orders need them, and a sort outside the derived table can only name columns selected inside it.
const QString kLibContextColumns = QStringLiteral(
    "select uid, subject, type, viewsettings, flagged, status, super_uid, id, adr_acronym, location_name");
// Contexts share the position table with projects; the "CSORT " prefix keeps the two kinds of
// entry apart.
const QString kLibContextManualOrder = QStringLiteral(
    ", (select min(aso.sorting) from aiitemsorting aso where aso.aiprojects_uid=('CSORT ' || aicontexts.uid)) "
    "as manualOrder");
// Begins with "and", so it can only follow a condition already in the where clause. It is built
// during static initialization, so LiveRows::condition() must not depend on a global initialized
// in another source file.
const QString kLibLive = QStringLiteral(" and ") + LiveRows::condition();
// Projects up to the unlocked level, and projects without a level (NULL, or
// empty text in older files). A hidden project takes its sub-projects along,
// since the tree is walked from the top.
const QString kLibUnlocked = QStringLiteral(
    " and (protectionlevel <= ? or protectionlevel is null or cast(protectionlevel as varchar(20))='')");
// Rows without a position take 999999999 and so come after the placed ones, by id among
// themselves. The statement it is applied to must select manualOrder.
const QString kLibManualOrder = QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, id");
// Flagged first, then by kind, run status and traffic light (red first).
// A missing value ranks lowest, as SQLite ranks NULL; PostgreSQL would rank
// it highest, so the keys say it.
const QString kLibFlaggedOrder = QStringLiteral(
    "coalesce(flagged, 0) desc, coalesce(category, -1), coalesce(runstatus, -1), coalesce(status, 0) desc");

// Keeps the same conditions as sharedProjectRows without a search text, so that the count matches
// that list. A change to one belongs in the other.
const QString kLibCountSharedProjects =
    QStringLiteral("select count(*) from aiprojects where uid not like 'GLOBAL%' and ") + LiveRows::condition()
    + QStringLiteral(" "
                     "and (informonprogress is not null and informonprogress <> '')");
// The first 12 columns are returned. colorder, start_dt, end_dt and id are selected for the sort
// orders alone.
const QString kLibSharedProjectColumns = QStringLiteral(
    "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
    "informonprogress, publish_flag, colorder, start_dt, end_dt, id");
// Holds two placeholders for the same project: the first, in the subselect, picks the positions
// set for that project, the second picks its lanes.
const QString kLibLanes = QStringLiteral(
                              "select uid, name, custom_icon_id, color, flagged, status, super_uid, id, "
                              "(select min(aso.sorting) from aikanbanstreamsorting aso where aso.ASSOC_TYPE='L' "
                              "and aso.aikanbanstreams_uid=aikanbanstreams.uid and aso.ASSOC_TARGET=?) as manualOrder "
                              "from aikanbanstreams where ")
                          + LiveRows::condition() + QStringLiteral(" and ASSOC_TARGET=?");

// Lists the same 13 columns in the same order as the project list, so a single row can be read by
// the same positions. There is no live or level condition: a row is found by its UID whatever its
// state.
const QString kLibProjectRow = QStringLiteral(
    "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
    "informonprogress, publish_flag, super_uid from aiprojects where uid=? order by id");
const QString kLibContextRow = QStringLiteral(
    "select uid, subject, type, viewsettings, flagged, status, super_uid from aicontexts where uid=? order by id");
const QString kLibProjectName = QStringLiteral("select name from aiprojects where uid=? order by id");

const QString kLibProjectChildren = QStringLiteral("select count(*) from aiprojects where super_uid=? and ")
                                    + LiveRows::condition();
const QString kLibContextChildren = QStringLiteral("select count(*) from aicontexts where super_uid=? and ")
                                    + LiveRows::condition();
// Yields each UID that has at least one live child, and also the empty super_uid of top-level rows
// where there are any.
const QString kLibProjectParents = QStringLiteral("select distinct super_uid from aiprojects where ")
                                   + LiveRows::condition();
const QString kLibContextParents = QStringLiteral("select distinct super_uid from aicontexts where ")
                                   + LiveRows::condition();
const QString kLibProjectParent = QStringLiteral("select super_uid from aiprojects where uid=?");
const QString kLibContextParent = QStringLiteral("select super_uid from aicontexts where uid=?");
const QString kLibInactiveProjects = QStringLiteral("select uid from aiprojects where runstatus>0 and ")
                                     + LiveRows::condition() + QStringLiteral(" order by id");
const QString kLibLiveTasksOfProject = QStringLiteral("select uid from aiitems where ") + LiveRows::condition()
                                       + QStringLiteral(" and aiprojects_uid=? order by id");
// Reads the link table alone, so links to tasks that are no longer live are returned too.
const QString kLibTasksOfContext = QStringLiteral("select itemuid from aiitemcontext where contextuid=? order by id");
const QString kLibAccessTypes = QStringLiteral("select accessuid, accesstype from aisyncmembers where ")
                                + LiveRows::condition() + QStringLiteral(" order by id");

// Sorting needs the manual position by name, which only a derived table
// gives on every server.
QString libOrdered(const QString &inner, const QString &order)
{
    // The inner statement is put in unchanged and the sort orders hold no placeholders, so the
    // bound values keep their order.
    return QStringLiteral("select * from (") + inner + QStringLiteral(") p") + order;
}

QString libProjectOrder(int sortOrder)
{
    switch (sortOrder) {
    case 0:
        return kLibManualOrder;
    case 2:
        return QStringLiteral(" order by coalesce(runstatus, -1), name, id");
    case 3:
        return QStringLiteral(" order by coalesce(start_dt, '') desc, coalesce(flagged, 0) desc, name, id");
    case 4:
        return QStringLiteral(" order by coalesce(end_dt, '') desc, coalesce(flagged, 0) desc, name, id");
    case 5:
        return QStringLiteral(" order by ") + kLibFlaggedOrder + QStringLiteral(", name, id");
    default:
        return QStringLiteral(" order by upper(name), ") + kLibFlaggedOrder + QStringLiteral(", id");
    }
}

// The selection of one quick-access code; false for any other text.
bool libQuickAccessSelection(const QString &code, QString *sql, QVariantList *values)
{
    // Lets through run statuses below 2 and unset ones, so paused projects (1) stay while canceled
    // (2) and completed (3) ones drop out. The flag and traffic-light codes use it; the date codes
    // do not.
    const QString notClosed = QStringLiteral(" and (") + kLibRunstatusUnset + QStringLiteral(" or runstatus < 2)");
    // Dates are stored as UTC text, so today's UTC date compares as text.
    const QDate today = Clock::nowUtc().date();
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Both date limits are exclusive: a start stored as the bare day 14 days ahead is no longer
    // upcoming. Empty text sorts before any date, so the running and overdue codes rule it out
    // first; a NULL date fails the comparison by itself.
    if (code == QLatin1String("QUICK_FLAGGED")) {
        *sql += QStringLiteral(" and flagged=1") + notClosed;
    } else if (code == QLatin1String("QUICK_RED")) {
        *sql += QStringLiteral(" and status=2") + notClosed;
    } else if (code == QLatin1String("QUICK_YELLOW")) {
        *sql += QStringLiteral(" and status=1") + notClosed;
    } else if (code == QLatin1String("QUICK_UPCOMING")) {
        *sql += QStringLiteral(" and (start_dt > ? and start_dt < ?)");
        *values << todayText << today.addDays(14).toString(QStringLiteral("yyyy-MM-dd"));
    } else if (code == QLatin1String("QUICK_RUNNING")) {
        *sql += QStringLiteral(" and (start_dt <> '' and start_dt < ?)");
        *values << todayText;
    } else if (code == QLatin1String("QUICK_OVERDUE")) {
        *sql += QStringLiteral(" and (end_dt <> '' and end_dt < ?)");
        *values << todayText;
    } else {
        // Neither the statement nor the values have been touched here, so the caller can go on
        // building with them.
        return false;
    }
    return true;
}

// A search text matches anywhere in the name; "%" and "_" act as wildcards.
QString libLikePattern(const QString &searchstring)
{
    return QLatin1Char('%') + searchstring + QLatin1Char('%');
}

// Every row of a statement as text values (NULL reads as empty text).
QVector<QStringList> libReadRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, int columns)
{
    // A failed statement gives the same empty result as one without rows.
    QVector<QStringList> rows;
    QSqlQuery query(db);
    // Has to be set before the statement runs to take effect; the rows are read once from first to
    // last, so the driver need not keep them for going back.
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values))
        return rows;
    while (query.next()) {
        QStringList row;
        row.reserve(columns);
        // Only the leading columns are copied, which is how columns selected just for sorting stay
        // out of the result.
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c).toString());
        rows.append(row);
    }
    return rows;
}

// The last row a statement returns, as text values; empty when none came back.
QStringList libLastRow(const QSqlDatabase &db, const QString &sql, const QString &uid, int columns)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList row;
    if (!XADBHelper::exec(query, db, sql, {uid}))
        return row;
    while (query.next()) {
        // Each row replaces the one before. As the statements sort by id, a UID stored under ids 4
        // and 9 yields the row with id 9.
        row.clear();
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c).toString());
    }
    return row;
}

QStringList libWithoutEmpty(QStringList list)
{
    // A null QString compares equal to an empty one, so both kinds of entry are removed.
    list.removeAll(QString());
    return list;
}

} // namespace

LibraryQueries::LibraryQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

bool LibraryQueries::isQuickAccessCode(const QString &code)
{
    // Runs the real selection on throwaway text, so the known codes are listed in one place and
    // the two cannot drift apart.
    QString sql;
    QVariantList values;
    return libQuickAccessSelection(code, &sql, &values);
}

QVector<QStringList> LibraryQueries::projectRows(const ProjectSelection &selection) const
{
    QString sql = kLibProjectColumns;
    if (selection.sortOrder == 0)
        sql += kLibProjectManualOrder;
    // This condition also opens the where clause, so each later piece can simply start with "and".
    sql += QStringLiteral(" from aiprojects where uid not like 'GLOBAL%'");
    // Values must be appended in the order their placeholders appear. QUICK_UPCOMING with the
    // search text "plan" binds today, today plus 14 days, "%plan%" and then the level.
    QVariantList values;
    const bool quickAccess = libQuickAccessSelection(selection.quickAccessCode, &sql, &values);
    // An empty code sets no parent condition and lists projects of all levels of the tree. A
    // search text also lifts the parent condition, so it looks through the whole tree, while a
    // known quick-access code still narrows it.
    if (!quickAccess && !selection.quickAccessCode.isEmpty() && selection.searchText.isEmpty()) {
        // An unknown code lists the projects directly below the parent.
        if (selection.parentUID.isEmpty()) {
            // Top-level rows may hold empty text or NULL, and NULL never equals '', so both are
            // asked for.
            sql += QStringLiteral(" and (super_uid='' or super_uid is null)");
        } else {
            sql += QStringLiteral(" and super_uid=?");
            values << selection.parentUID;
        }
    }
    if (!selection.searchText.isEmpty()) {
        // Folding both sides makes the search ignore case on PostgreSQL as well, where like
        // distinguishes it.
        sql += QStringLiteral(" and upper(name) like upper(?)");
        values << libLikePattern(selection.searchText);
    }
    sql += kLibLive + kLibUnlocked;
    values << selection.authenticationLevel;
    // For a NULL run status "runstatus <> 1" is NULL, not true, and the row would vanish; the
    // unset test keeps it. The two filters below work the same way.
    if (!selection.showPaused)
        sql += QStringLiteral(" and (runstatus <> 1 or ") + kLibRunstatusUnset + QLatin1Char(')');
    if (!selection.showCanceled)
        sql += QStringLiteral(" and (runstatus <> 2 or ") + kLibRunstatusUnset + QLatin1Char(')');
    if (!selection.showCompleted)
        sql += QStringLiteral(" and (runstatus <> 3 or ") + kLibRunstatusUnset + QLatin1Char(')');
    // Joined projects are left out here and listed by sharedProjectRows, which asks for the exact
    // opposite.
    sql += QStringLiteral(" and (informonprogress is null or informonprogress = '')");
    return libReadRows(m_db, libOrdered(sql, libProjectOrder(selection.sortOrder)), values, 13);
}

QVector<QStringList> LibraryQueries::contextRows(const QString &searchText, int sortOrder) const
{
    QString sql = kLibContextColumns;
    if (sortOrder == 0)
        sql += kLibContextManualOrder;
    // Unlike the project lists, contexts are not limited by the protection level.
    sql += QStringLiteral(" from aicontexts where ") + LiveRows::condition();
    QVariantList values;
    if (!searchText.isEmpty()) {
        sql += QStringLiteral(" and upper(subject) like upper(?)");
        values << libLikePattern(searchText);
    }
    QString order;
    switch (sortOrder) {
    case 0:
        order = kLibManualOrder;
        break;
    case 7:
        order = QStringLiteral(" order by adr_acronym, subject, id");
        break;
    case 8:
        order = QStringLiteral(" order by location_name, subject, id");
        break;
    default:
        order = QStringLiteral(" order by upper(subject), id");
        break;
    }
    return libReadRows(m_db, libOrdered(sql, order), values, 7);
}

QVector<QStringList> LibraryQueries::sharedProjectRows(const QString &searchText, int sortOrder,
                                                       int authenticationLevel) const
{
    QString sql = kLibSharedProjectColumns;
    // The sidebar stores a hand-made order of its rows, joined projects
    // among them, as project positions; the manual order reads them back.
    if (sortOrder == 0)
        sql += kLibProjectManualOrder;
    sql += QStringLiteral(" from aiprojects where uid not like 'GLOBAL%'");
    QVariantList values;
    if (!searchText.isEmpty()) {
        sql += QStringLiteral(" and upper(name) like upper(?)");
        values << libLikePattern(searchText);
    }
    sql += kLibLive + kLibUnlocked + QStringLiteral(" and (informonprogress is not null and informonprogress <> '')");
    values << authenticationLevel;
    QString order;
    // These sort codes are not those of projectRows: run status is 1 here and 2 there, and 2 here
    // means colorder. Any code not listed falls back to the flagged order instead of the name.
    switch (sortOrder) {
    case 1:
        order = QStringLiteral(" order by coalesce(runstatus, -1), name, id");
        break;
    case 2:
        order = QStringLiteral(" order by coalesce(colorder, -1), name, id");
        break;
    case 3:
        order = QStringLiteral(" order by coalesce(start_dt, '') desc, coalesce(flagged, 0) desc, name, id");
        break;
    case 4:
        order = QStringLiteral(" order by coalesce(end_dt, '') desc, coalesce(flagged, 0) desc, name, id");
        break;
    case 0:
        // Without positions every row ranks equal and the flagged order holds.
        order = QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, ") + kLibFlaggedOrder
                + QStringLiteral(", name, id");
        break;
    default:
        order = QStringLiteral(" order by ") + kLibFlaggedOrder + QStringLiteral(", name, id");
        break;
    }
    return libReadRows(m_db, libOrdered(sql, order), values, 12);
}

int LibraryQueries::countSharedProjects(int authenticationLevel) const
{
    return SqlReader::firstValue(m_db, kLibCountSharedProjects + kLibUnlocked, {authenticationLevel}).toInt();
}

QVector<QStringList> LibraryQueries::laneRows(const QString &projectUID, const QString &parentUID) const
{
    QString sql = kLibLanes;
    // The project is bound twice, for the positions and for the lanes; the parent, if given, comes
    // third.
    QVariantList values{projectUID, projectUID};
    if (parentUID.isEmpty()) {
        sql += QStringLiteral(" and (super_uid='' or super_uid is null)");
    } else {
        sql += QStringLiteral(" and super_uid=?");
        values << parentUID;
    }
    return libReadRows(m_db, libOrdered(sql, kLibManualOrder), values, 7);
}

QStringList LibraryQueries::projectRow(const QString &uid) const
{
    return libLastRow(m_db, kLibProjectRow, uid, 13);
}

QStringList LibraryQueries::contextRow(const QString &uid) const
{
    return libLastRow(m_db, kLibContextRow, uid, 7);
}

QStringList LibraryQueries::projectNameRow(const QString &uid) const
{
    // Returned as a list so that a missing project (empty list) can be told from one with an empty
    // name (one empty text).
    return libLastRow(m_db, kLibProjectName, uid, 1);
}

QString LibraryQueries::liveChildCount(Tree tree, const QString &uid) const
{
    // Counts direct children only, without regard to protection level or run status, so it can
    // exceed the number of rows projectRows shows.
    return SqlReader::firstValue(m_db, tree == Tree::Projects ? kLibProjectChildren : kLibContextChildren, {uid})
        .toString();
}

QStringList LibraryQueries::liveParents(Tree tree) const
{
    // Answers for the whole tree in one statement what liveChildCount answers for one record.
    // Empty entries are not filtered out here.
    return SqlReader::firstColumn(m_db, tree == Tree::Projects ? kLibProjectParents : kLibContextParents);
}

QString LibraryQueries::parentOf(Tree tree, const QString &uid) const
{
    return SqlReader::firstValue(m_db, tree == Tree::Projects ? kLibProjectParent : kLibContextParent, {uid})
        .toString();
}

QStringList LibraryQueries::inactiveProjects() const
{
    // Takes in run statuses above 0, such as the paused, canceled and completed ones that
    // projectRows can hide.
    return SqlReader::firstColumn(m_db, kLibInactiveProjects);
}

QStringList LibraryQueries::liveTasksOfProject(const QString &uid) const
{
    return libWithoutEmpty(SqlReader::firstColumn(m_db, kLibLiveTasksOfProject, {uid}));
}

QStringList LibraryQueries::tasksOfContext(const QString &uid) const
{
    // A task linked to the context more than once appears once per link; only entries without a
    // UID are dropped.
    return libWithoutEmpty(SqlReader::firstColumn(m_db, kLibTasksOfContext, {uid}));
}

QHash<QString, QString> LibraryQueries::accessTypes() const
{
    QHash<QString, QString> map;
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kLibAccessTypes, {}))
        return map;
    while (query.next()) {
        const QString key = query.value(0).toString();
        // insert() would replace an existing entry, so this check makes the row with the lowest id
        // win when a UID occurs more than once, the reverse of the single-row lookups.
        if (!map.contains(key))
            map.insert(key, query.value(1).toString());
    }
    return map;
}
