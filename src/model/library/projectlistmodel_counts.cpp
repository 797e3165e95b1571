#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "data/dbschema.h"
#include "data/liverows.h"
#include "data/recordqueries.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"
#include "model/library/projectitem.h"

#include <QSqlQuery>
#include <QTimer>

namespace {

const QString kCompleted = ReservedUids::kCompleted;
const QString kDeleted = ReservedUids::kTrash;

// Tasks up to the unlocked level, and tasks without a level.
QString protection(const QSqlDatabase &db)
{
    return DBSchema::withinProtectionLevel(db.driverName(), QStringLiteral("ai.protectionlevel"));
}

// Each kind is counted from an index that holds just the rows it counts
// in UID order (see DBSchema): the conditions are the indexes' own, the
// count reads nothing but the index, and a task stored twice counts once
// without a sort.
const QString kCountCompleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
    + DBSchema::completedLiveCondition() + QStringLiteral(")");
const QString kCountDeleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
    + DBSchema::inTrashCondition() + QStringLiteral(")");
const QString kProjectOpenLive = QStringLiteral("(") + DBSchema::openLiveCondition() + QStringLiteral(")");
const QString kCountProject = QStringLiteral("select count(distinct ai.uid) from aiitems ai where ai.aiprojects_uid=? and ")
    + kProjectOpenLive;
const QString kCountsByProject = QStringLiteral("select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where ")
    + kProjectOpenLive;
// A task linked to a context several times (with several link types)
// counts once. The open tasks are read once, from the index that holds just
// them; each link is then a look-up in that set, and the links come in
// context and task order from their own index, so counting each task once
// needs no sort.
const QString kLiveLink = LiveRows::condition("ac");
QString openTasksWithin(const QSqlDatabase &db)
{
    return QStringLiteral(" and ac.itemuid in (select ai.uid from aiitems ai where ") + kProjectOpenLive
        + protection(db) + QStringLiteral(")");
}
// One context alone: its links, each task looked up by UID.
const QString kCountContext = QStringLiteral(
    "select count(distinct ai.uid) from aiitemcontext ac, aiitems ai where ac.contextuid=? and ac.itemuid=ai.uid and ")
    + kLiveLink + QStringLiteral(" and ") + LiveRows::condition("ai") + QStringLiteral(" and ai.completed_dt is null");
const QString kCountsByContext = QStringLiteral("select ac.contextuid, count(distinct ac.itemuid) from aiitemcontext ac where ")
    + kLiveLink;

const QString kAccessTypes = QStringLiteral(
    "select accessuid, accesstype from aisyncmembers where ") + LiveRows::condition() + QStringLiteral(" order by id");
const QString kLiveProjectParents = QStringLiteral(
    "select distinct super_uid from aiprojects where ") + LiveRows::condition();
const QString kLiveContextParents = QStringLiteral(
    "select distinct super_uid from aicontexts where ") + LiveRows::condition();

// The first column of the last row as text; "" when the statement failed.
QString countText(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    return SqlReader::lastText(db, sql, values);
}

// Two-column rows as a map; false when the statement failed.
bool readMap(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QHash<QString, QString> *map,
             bool firstWins = false)
{
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values))
        return false;
    while (query.next()) {
        const QString key = query.value(0).toString();
        if (!firstWins || !map->contains(key))
            map->insert(key, query.value(1).toString());
    }
    return true;
}

} // namespace

// ---- The two count rules ---------------------------------------------------

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel)
{
    return countItemsForProject(uid, authenticationLevel, XADBHelper::masterDatabase());
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel)
{
    return countItemsForContext(uid, authenticationLevel, XADBHelper::masterDatabase());
}

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel, QSqlDatabase db)
{
    if (uid == kCompleted)
        return countText(db, kCountCompleted + protection(db), {authenticationLevel});
    if (uid == kDeleted)
        return countText(db, kCountDeleted + protection(db), {authenticationLevel});
    return countText(db, kCountProject + protection(db), {uid, authenticationLevel});
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel, QSqlDatabase db)
{
    return countText(db, kCountContext + protection(db), {uid, authenticationLevel});
}

QString ProjectListModel::getProjectShareFlagForProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).shareFlag(uid, true);
}

// ---- One build reads each kind of value once ---------------------------------

QString ProjectListModel::projectCountForBuild(const QString &uid)
{
    if (m_countsDeferred) {
        m_deferredCounts.insert(uid, false);
        return QString();
    }
    BuildCache &cache = m_buildCache;
    if (!cache.active || uid == kCompleted || uid == kDeleted)
        return countItemsForProject(uid, m_authenticationLevel, m_db);
    if (!cache.projectCountsRead) {
        cache.projectCountsRead = true;
        cache.projectCountsOk = readMap(m_db,
                                        kCountsByProject + protection(m_db) + QStringLiteral(" group by ai.aiprojects_uid"),
                                        {m_authenticationLevel}, &cache.projectCounts);
    }
    if (!cache.projectCountsOk)
        return countItemsForProject(uid, m_authenticationLevel, m_db);
    return cache.projectCounts.value(uid, QStringLiteral("0"));
}

QString ProjectListModel::contextCountForBuild(const QString &uid)
{
    if (m_countsDeferred) {
        m_deferredCounts.insert(uid, true);
        return QString();
    }
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return countItemsForContext(uid, m_authenticationLevel, m_db);
    if (!cache.contextCountsRead) {
        cache.contextCountsRead = true;
        cache.contextCountsOk = readMap(m_db,
                                        kCountsByContext + openTasksWithin(m_db) + QStringLiteral(" group by ac.contextuid"),
                                        {m_authenticationLevel}, &cache.contextCounts);
    }
    if (!cache.contextCountsOk)
        return countItemsForContext(uid, m_authenticationLevel, m_db);
    return cache.contextCounts.value(uid, QStringLiteral("0"));
}

QString ProjectListModel::shareFlagForBuild(const QString &uid, const QString &shareTag)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return getProjectShareFlagForProjectUID(uid);
    if (!cache.accessTypesRead) {
        cache.accessTypesRead = true;
        readMap(m_db, kAccessTypes, {}, &cache.accessTypes, true);
    }
    // The rows of a build are live, so their own share tag is the one asked for.
    return RecordQueries::shareFlag(cache.accessTypes.value(uid), shareTag);
}

bool ProjectListModel::projectHasChildrenForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return checkProjectHasChildren(uid);
    if (!cache.projectParentsRead) {
        cache.projectParentsRead = true;
        {
        const QStringList parents = SqlReader::firstColumn(m_db, kLiveProjectParents);
        cache.projectParents = QSet<QString>(parents.begin(), parents.end());
        }
    }
    return !uid.isEmpty() && cache.projectParents.contains(uid);
}

bool ProjectListModel::contextHasChildrenForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return checkContextHasChildren(uid);
    if (!cache.contextParentsRead) {
        cache.contextParentsRead = true;
        {
        const QStringList parents = SqlReader::firstColumn(m_db, kLiveContextParents);
        cache.contextParents = QSet<QString>(parents.begin(), parents.end());
        }
    }
    return !uid.isEmpty() && cache.contextParents.contains(uid);
}

// ---- Recounts ----------------------------------------------------------------

void ProjectListModel::updateCountForIndex(const QModelIndex &index)
{
    ProjectItem *item = itemForIndex(index);
    if (!index.isValid() || !item)
        return;
    const QString uid = item->data(UidColumn).toString();
    const QString type = item->data(TypeColumn).toString();
    const bool contextRow = type == QLatin1String("C") && uid != kCompleted && uid != kDeleted;
    if (m_movedCounts.contains((contextRow ? QStringLiteral("C:") : QStringLiteral("P:")) + uid)) {
        // The write that asked for this has moved the count already.
        emit dataChanged(index, index, {});
        return;
    }
    QString count;
    if (uid != kCompleted && uid != kDeleted && type == QLatin1String("C"))
        count = countItemsForContext(uid, m_authenticationLevel, m_db);
    else
        count = countItemsForProject(uid, m_authenticationLevel, m_db);
    item->setData(CountColumn, count);
    emit dataChanged(index, index, {});
}

void ProjectListModel::parseIndexAndRecountItems(ProjectItem *node)
{
    if (!node)
        return;
    // The outermost call reads the counts of every project and context in
    // one grouped statement each; nested calls share them.
    const bool outermost = !m_buildCache.active;
    if (outermost) {
        m_buildCache = BuildCache();
        m_buildCache.active = true;
    }
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        const QString uid = child->data(UidColumn).toString();
        const QString type = child->data(TypeColumn).toString();
        if (type == QLatin1String("C"))
            child->setData(CountColumn, contextCountForBuild(uid));
        else if (type == QLatin1String("P") || uid == kCompleted || uid == kDeleted)
            child->setData(CountColumn, projectCountForBuild(uid));
        if (child->childCount() > 0)
            parseIndexAndRecountItems(child);
    }
    if (outermost)
        m_buildCache = BuildCache();
}

void ProjectListModel::recountItemsForAllProjects()
{
    m_buildCache = BuildCache();
    m_buildCache.active = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        const QString uid = child->data(UidColumn).toString();
        if (uid == ReservedUids::kInbox || child->data(TypeColumn).toString() == QLatin1String("P"))
            child->setData(CountColumn, projectCountForBuild(uid));
    }
    m_buildCache = BuildCache();
}

void ProjectListModel::recountItemsForAllContexts()
{
    m_buildCache = BuildCache();
    m_buildCache.active = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        if (child->data(TypeColumn).toString() == QLatin1String("C"))
            child->setData(CountColumn, contextCountForBuild(child->data(UidColumn).toString()));
    }
    m_buildCache = BuildCache();
}

void ProjectListModel::recountItemsForAllArchives()
{
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        const QString uid = child->data(UidColumn).toString();
        if (uid == kCompleted || uid == kDeleted)
            child->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel, m_db));
    }
}

namespace {
bool g_deferCountsOfNewModels = false;
} // namespace

void ProjectListModel::applyCountChanges(const QString &connectionName, const QVector<CountChange> &changes)
{
    if (connectionName != m_db.connectionName())
        return;
    const bool firstInTurn = m_movedCounts.isEmpty();
    for (const CountChange &change : changes) {
        // A task this sidebar does not count leaves its count as it is:
        // known all the same.
        m_movedCounts.insert((change.context ? QStringLiteral("C:") : QStringLiteral("P:")) + change.uid);
        if (!CountLedger::counts(change.protectionLevel, m_authenticationLevel))
            continue;
        // Rows sit flat below the root; a record may be listed more than once.
        for (int row = 0; row < m_rootItem->childCount(); ++row) {
            ProjectItem *item = m_rootItem->child(row);
            if (item->data(UidColumn).toString() != change.uid
                || (item->data(TypeColumn).toString() == QLatin1String("C")) != change.context)
                continue;
            bool counted = false;
            const int count = item->data(CountColumn).toString().toInt(&counted);
            // Rows without a count (headers, counts still to come) stay.
            if (!counted || count < 0)
                continue;
            item->setData(CountColumn, QString::number(qMax(0, count + change.delta)));
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed.sibling(row, LibraryColumnCount - 1), {});
        }
    }
    if (firstInTurn && !m_movedCounts.isEmpty())
        QTimer::singleShot(0, this, [this] { m_movedCounts.clear(); });
}

void ProjectListModel::setCountsOfNewModelsDeferred(bool deferred)
{
    g_deferCountsOfNewModels = deferred;
}

bool ProjectListModel::countsOfNewModelsDeferred()
{
    return g_deferCountsOfNewModels;
}

void ProjectListModel::fillDeferredCounts()
{
    if (!m_countsDeferred)
        return;
    m_countsDeferred = false;
    if (m_deferredCounts.isEmpty())
        return;
    m_buildCache = BuildCache();
    m_buildCache.active = true;
    fillDeferredCountsBelow(m_rootItem);
    m_buildCache = BuildCache();
    m_deferredCounts.clear();
    const int rows = m_rootItem->childCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, LibraryColumnCount - 1), {});
}

void ProjectListModel::fillDeferredCountsBelow(ProjectItem *node)
{
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        const QString uid = child->data(UidColumn).toString();
        const auto deferred = m_deferredCounts.constFind(uid);
        if (deferred != m_deferredCounts.constEnd())
            child->setData(CountColumn, deferred.value() ? contextCountForBuild(uid) : projectCountForBuild(uid));
        if (child->childCount() > 0)
            fillDeferredCountsBelow(child);
    }
}

void ProjectListModel::setAuthenticationLevel(int level, bool reload)
{
    m_authenticationLevel = level;
    if (reload)
        fullReloadFromDB();
}

// ---- Dashboard counters ------------------------------------------------------

namespace {

const QString kCountTasks = QStringLiteral("select count(*) from aiitems where ") + LiveRows::condition();
const QString kOpenOnly = QStringLiteral(" and (completed_dt = '' or completed_dt is null)");
const QString kActionsOnly = QStringLiteral(" and (task_type=0 or cast(task_type as varchar(20))='')");

bool windowTexts(const QDateTime &start, const QDateTime &end, QVariantList *values, int times)
{
    if (!start.isValid() || !end.isValid())
        return false;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString s = start.toUTC().toString(format) + QStringLiteral(" +0000");
    const QString e = end.toUTC().toString(format) + QStringLiteral(" +0000");
    for (int i = 0; i < times; ++i)
        *values << s << e;
    return true;
}

} // namespace

int ProjectListModel::countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                                    bool onlyCountActions) const
{
    QString sql = kCountTasks;
    QVariantList values;
    if (!includeCompleted)
        sql += kOpenOnly;
    if (windowTexts(startdts, enddts, &values, 2))
        sql += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
    if (onlyCountActions)
        sql += kActionsOnly;
    return getValueFromSQL(sql, values).toInt();
}

int ProjectListModel::countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const
{
    QString sql = kCountTasks + kOpenOnly;
    QVariantList values;
    if (windowTexts(startdts, enddts, &values, 1))
        sql += QStringLiteral(" and (review_dt >= ? and review_dt <= ?)");
    return getValueFromSQL(sql, values).toInt();
}

int ProjectListModel::countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts,
                                          bool onlyCountActions) const
{
    QString sql = kCountTasks + QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    if (windowTexts(startdts, enddts, &values, 1))
        sql += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    if (onlyCountActions)
        sql += kActionsOnly;
    return getValueFromSQL(sql, values).toInt();
}

int ProjectListModel::countDeletedTasks() const
{
    return getValueFromSQL(QStringLiteral("select count(*) from aiitems where deleted_flag=1")).toInt();
}

ProjectListModel::DashboardCounters ProjectListModel::dashboardCounters(const QDateTime &periodStart,
                                                                        const QDateTime &periodEnd) const
{
    // The conditions of the single counters, each summed over one pass of
    // the dashboard index, which covers every column they read.
    const QString live = LiveRows::condition();
    const QString open = QStringLiteral(" and (completed_dt = '' or completed_dt is null)");
    const QString completed = QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    QString due = live + open;
    QString completedInPeriod = live + completed;
    if (windowTexts(periodStart, periodEnd, &values, 2)) {
        due += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
        // The period once more, for the completion date.
        values << values.at(0) << values.at(1);
        completedInPeriod += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    }
    due += kActionsOnly;
    completedInPeriod += kActionsOnly;
    auto sum = [](const QString &condition) {
        return QStringLiteral("coalesce(sum(case when ") + condition + QStringLiteral(" then 1 else 0 end), 0)");
    };
    const QString sql = QStringLiteral("select ") + sum(live + open) + QStringLiteral(", ") + sum(live + completed)
        + QStringLiteral(", ") + sum(QStringLiteral("deleted_flag=1")) + QStringLiteral(", ") + sum(due)
        + QStringLiteral(", ") + sum(completedInPeriod) + QStringLiteral(" from aiitems");
    DashboardCounters counters;
    QSqlDatabase connection = m_db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values) || !query.next())
        return counters;
    counters.openTasks = query.value(0).toInt();
    counters.completedTasks = query.value(1).toInt();
    counters.deletedTasks = query.value(2).toInt();
    counters.dueActions = query.value(3).toInt();
    counters.completedActions = query.value(4).toInt();
    return counters;
}
