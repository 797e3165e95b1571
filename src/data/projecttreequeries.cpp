/*
 * Gathers the UIDs below, above or attached to one record. Downward lists give walk() a function
 * that reads the children of one parent, and walk() keeps the stack and the set of seen UIDs. The
 * upward list climbs super_uid row by row, and the lanes come from a single query. Downward walks
 * and lanes read through column(), which shares one failure text per call, so the first error
 * stops all further reading.
 */
#include "data/projecttreequeries.h"

#include "core/reserveduids.h"
#include "data/liverows.h"
#include "data/sqlreader.h"

#include <QSet>
#include <QSqlRecord>
#include <QVariant>

#include <functional>
#include <utility>

namespace {

// Has no live condition, unlike the lane queries, so a trashed task is returned and the tasks
// filed under it are reached as well.
const QString kTasksProjecttreequeries = QStringLiteral("select uid from aiitems where aiprojects_uid=? order by id");
// The first placeholder is the project of the sort row, the second that of the lane, so the same
// UID is bound twice. The left join keeps lanes without a sort row, and 999999999 puts them last:
// sortings 2, none and 1 come out as 1, 2, none.
const QString kLanesInManualOrder =
    QStringLiteral("select s.uid from aikanbanstreams s left join aikanbanstreamsorting o "
                   "on o.ASSOC_TYPE='L' and o.ASSOC_TARGET=? and o.aikanbanstreams_uid=s.uid "
                   "where s.ASSOC_TYPE='P' and s.ASSOC_TARGET=? and ")
    + LiveRows::condition("s")
    + QStringLiteral(" "
                     "order by coalesce(o.sorting, 999999999) asc, s.id asc");
const QString kLanesUnsorted = QStringLiteral(
                                   "select uid from aikanbanstreams where ASSOC_TYPE='P' and ASSOC_TARGET=? "
                                   "and ")
                               + LiveRows::condition() + QStringLiteral(" order by id");

// The first column of every row, as text; after a failure nothing more is
// read and *error holds the driver's text.
QStringList column(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error)
{
    // The error text doubles as a stop flag: after one failure every further level comes back
    // empty, so the walk runs dry and the first error is kept.
    if (!error->isEmpty())
        return {};
    return SqlReader::firstColumn(db, sql, values, error);
}

// Depth-first pre-order below root: every UID not listed before is listed
// and then its own children, as a recursion would, but on a stack of our own.
// With listRoot, a child that carries the root's own UID is listed too (a
// task may share its project's UID); else root never appears.
QStringList walk(const QString &root, bool listRoot, bool descend,
                 const std::function<QStringList(const QString &)> &children)
{
    QStringList result;
    QSet<QString> seen;
    // Marking the root beforehand also ends a loop through it: with A above B and B above A, a
    // walk from A lists B and stops.
    if (!listRoot)
        seen.insert(root);
    // Each entry is one level: its children and the index of the next one to visit. The last entry
    // is the deepest level.
    QVector<std::pair<QStringList, int>> stack;
    stack.append({children(root), 0});
    while (!stack.isEmpty()) {
        auto &top = stack.last();
        if (top.second >= top.first.size()) {
            stack.removeLast();
            continue;
        }
        // The UID is copied and the index advanced before the append below, which may move the
        // stack's storage and leave top dangling.
        const QString uid = top.first.at(top.second++);
        // An empty UID must not be descended into: its children would be the top-level records or
        // the rows without a parent.
        if (uid.isEmpty() || seen.contains(uid))
            continue;
        seen.insert(uid);
        result.append(uid);
        // Pushing the children now puts them before the remaining siblings: if the root holds A
        // and B, and A holds C, the result is A, C, B.
        if (descend)
            stack.append({children(uid), 0});
    }
    return result;
}

// Qt returns an empty record for a table that does not exist, so a missing table and a missing
// column both give false.
bool hasColumns(const QSqlDatabase &db, const QString &table, const QStringList &columns)
{
    const QSqlRecord record = db.record(table);
    for (const QString &name : columns) {
        if (record.indexOf(name) < 0) // the lookup ignores letter case
            return false;
    }
    return !record.isEmpty();
}

} // namespace

QString ProjectTreeQueries::backlogLaneUID()
{
    return ReservedUids::kSwimlaneBacklog;
}

QStringList ProjectTreeQueries::subtreeUIDs(const QSqlDatabase &db, Tree tree, const QString &uid, Order order,
                                            bool directChildrenOnly, EmptyRoot emptyRoot, QString *error)
{
    const bool projects = tree == Tree::Projects;
    const QString table = projects ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");
    QString orderBy = QStringLiteral("id");
    // Databases differ in where NULL sorts, so the case expression ranks it explicitly: positions
    // 2, NULL and 1 come out as NULL, 1, 2.
    if (order == Order::Shown) {
        orderBy = projects ? QStringLiteral("case when colorder is null then 0 else 1 end, colorder, name")
                           : QStringLiteral("case when subject is null then 0 else 1 end, subject");
    }
    const QString select = QStringLiteral("select uid from ") + table + QStringLiteral(" where ");
    const QString live = QStringLiteral(" and ") + LiveRows::condition() + QStringLiteral(" order by ") + orderBy;
    const QString children = select + QStringLiteral("super_uid=?") + live;
    const QString topLevel = select + QStringLiteral("(super_uid='' or super_uid is null)") + live;
    QString failure;
    // Only the root can be empty here, since walk() skips empty UIDs, so the top-level query runs
    // at most once per call.
    const QStringList result = walk(uid, false, !directChildrenOnly, [&](const QString &parent) {
        if (parent.isEmpty() && emptyRoot == EmptyRoot::TopLevel)
            return column(db, topLevel, {}, &failure);
        return column(db, children, {parent}, &failure);
    });
    if (error)
        *error = failure;
    return result;
}

QStringList ProjectTreeQueries::subprojectUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    return subtreeUIDs(db, Tree::Projects, uid, Order::Written, false, EmptyRoot::TopLevel, error);
}

QStringList ProjectTreeQueries::ancestorUIDs(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    // The table is one of the program's own names, never a caller's text.
    const QString sql = QStringLiteral("select super_uid from ") + table + QStringLiteral(" where uid=?");
    QStringList result;
    // Starting with uid itself means that a record entered as its own parent has no ancestors.
    QSet<QString> seen{uid};
    QString parent = SqlReader::lastText(db, sql, {uid});
    while (!parent.isEmpty() && !seen.contains(parent)) {
        result.append(parent);
        seen.insert(parent);
        parent = SqlReader::lastText(db, sql, {parent});
    }
    return result;
}

bool ProjectTreeQueries::isInsideSubtree(const QSqlDatabase &db, const QString &table, const QString &root,
                                         const QString &candidate)
{
    // Climbs from the candidate instead of listing everything below root, so the cost follows the
    // candidate's depth and not the size of the tree.
    return candidate == root || ancestorUIDs(db, table, candidate).contains(root);
}

QStringList ProjectTreeQueries::taskUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    // When project P holds the tasks P and T, P is listed, its children are read once more as P
    // and T, P is skipped and T follows. The result is P, T.
    QString failure;
    // An empty UID would gather every task that lost its project.
    const QStringList result = uid.isEmpty() ? QStringList() : walk(uid, true, true, [&](const QString &parent) {
        return column(db, kTasksProjecttreequeries, {parent}, &failure);
    });
    if (error)
        *error = failure;
    return result;
}

QStringList ProjectTreeQueries::swimLaneUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    // The backlog goes in before any query, so the list is never empty, even after a failure.
    QStringList result{backlogLaneUID()};
    QString failure;
    const QStringList laneColumns{QStringLiteral("uid"), QStringLiteral("ASSOC_TYPE"),
                                  QStringLiteral("ASSOC_TARGET"), QStringLiteral("deleted_flag")};
    const QStringList sortColumns{QStringLiteral("ASSOC_TYPE"), QStringLiteral("ASSOC_TARGET"),
                                  QStringLiteral("aikanbanstreams_uid"), QStringLiteral("sorting")};
    // Checking the layout first lets an older database end with the backlog alone and no error,
    // where the query itself would fail.
    if (!uid.isEmpty() && hasColumns(db, QStringLiteral("aikanbanstreams"), laneColumns)) {
        const QStringList lanes = hasColumns(db, QStringLiteral("aikanbanstreamsorting"), sortColumns)
                                      ? column(db, kLanesInManualOrder, {uid, uid}, &failure)
                                      : column(db, kLanesUnsorted, {uid}, &failure);
        // A lane with several sort rows comes once, at its first place.
        QSet<QString> seen{backlogLaneUID()};
        for (const QString &lane : lanes) {
            if (lane.isEmpty() || seen.contains(lane))
                continue;
            seen.insert(lane);
            result.append(lane);
        }
    }
    if (error)
        *error = failure;
    return result;
}
