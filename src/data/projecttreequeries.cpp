#include "data/projecttreequeries.h"

#include "data/xadbhelper.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <functional>
#include <utility>

namespace {

const QString kSubprojects = QStringLiteral(
    "select uid from aiprojects where super_uid=? and (deleted_flag=0 or deleted_flag is null) order by id");
const QString kTopLevelProjects = QStringLiteral(
    "select uid from aiprojects where (super_uid='' or super_uid is null) "
    "and (deleted_flag=0 or deleted_flag is null) order by id");
const QString kTasks = QStringLiteral("select uid from aiitems where aiprojects_uid=? order by id");
const QString kLanesInManualOrder = QStringLiteral(
    "select s.uid from aikanbanstreams s left join aikanbanstreamsorting o "
    "on o.ASSOC_TYPE='L' and o.ASSOC_TARGET=? and o.aikanbanstreams_uid=s.uid "
    "where s.ASSOC_TYPE='P' and s.ASSOC_TARGET=? and (s.deleted_flag=0 or s.deleted_flag is null) "
    "order by coalesce(o.sorting, 999999999) asc, s.id asc");
const QString kLanesUnsorted = QStringLiteral(
    "select uid from aikanbanstreams where ASSOC_TYPE='P' and ASSOC_TARGET=? "
    "and (deleted_flag=0 or deleted_flag is null) order by id");

// The first column of every row, as text.
QStringList column(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error)
{
    QStringList result;
    if (!error->isEmpty())
        return result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values)) {
        *error = query.lastError().text();
        if (error->isEmpty())
            *error = QStringLiteral("query failed");
        return result;
    }
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

// Depth-first pre-order below root: every UID not listed before is listed
// and then its own children, as a recursion would, but on a stack of our own.
// With listRoot, a child that carries the root's own UID is listed too (a
// task may share its project's UID); else root never appears.
QStringList walk(const QString &root, bool listRoot, const std::function<QStringList(const QString &)> &children)
{
    QStringList result;
    QSet<QString> seen;
    if (!listRoot)
        seen.insert(root);
    QVector<std::pair<QStringList, int>> stack;
    stack.append({children(root), 0});
    while (!stack.isEmpty()) {
        auto &top = stack.last();
        if (top.second >= top.first.size()) {
            stack.removeLast();
            continue;
        }
        const QString uid = top.first.at(top.second++);
        if (uid.isEmpty() || seen.contains(uid))
            continue;
        seen.insert(uid);
        result.append(uid);
        stack.append({children(uid), 0});
    }
    return result;
}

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
    return QStringLiteral("INTERNAL SWIMLANE BACKLOG");
}

QStringList ProjectTreeQueries::subprojectUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    QString failure;
    const QStringList result = walk(uid, false, [&](const QString &parent) {
        if (parent.isEmpty())
            return column(db, kTopLevelProjects, {}, &failure);
        return column(db, kSubprojects, {parent}, &failure);
    });
    if (error)
        *error = failure;
    return result;
}

QStringList ProjectTreeQueries::taskUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    QString failure;
    // An empty UID would gather every task that lost its project.
    const QStringList result = uid.isEmpty() ? QStringList() : walk(uid, true, [&](const QString &parent) {
        return column(db, kTasks, {parent}, &failure);
    });
    if (error)
        *error = failure;
    return result;
}

QStringList ProjectTreeQueries::swimLaneUIDs(const QSqlDatabase &db, const QString &uid, QString *error)
{
    QStringList result{backlogLaneUID()};
    QString failure;
    const QStringList laneColumns{QStringLiteral("uid"), QStringLiteral("ASSOC_TYPE"),
                                  QStringLiteral("ASSOC_TARGET"), QStringLiteral("deleted_flag")};
    const QStringList sortColumns{QStringLiteral("ASSOC_TYPE"), QStringLiteral("ASSOC_TARGET"),
                                  QStringLiteral("aikanbanstreams_uid"), QStringLiteral("sorting")};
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
