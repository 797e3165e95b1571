#include "model/library/projectlistmodel.h"

#include "core/xadebug.h"
#include "data/xadbhelper.h"
#include "model/library/projectitem.h"

#include <QSqlQuery>

namespace {

const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDeleted = QStringLiteral("GLOBAL DELETED");

// Tasks up to the unlocked level, and tasks without a level (NULL, or empty
// text in older files).
const QString kProtection = QStringLiteral(
    " and (ai.protectionlevel <= ? or ai.protectionlevel is null or cast(ai.protectionlevel as varchar(20))='')");

const QString kCountCompleted = QStringLiteral(
    "select count(distinct ai.uid) from aiitems ai where (ai.completed_dt is not null "
    "and (ai.deleted_flag=0 or ai.deleted_flag is null))");
const QString kCountDeleted = QStringLiteral(
    "select count(distinct ai.uid) from aiitems ai where (ai.deleted_flag = 1 or ai.super_uid='GLOBAL DELETED' "
    "or ai.aiprojects_uid='GLOBAL DELETED')");
const QString kOpenLive = QStringLiteral("(ai.deleted_flag=0 or ai.deleted_flag is null) and ai.completed_dt is null");
const QString kCountProject = QStringLiteral("select count(distinct ai.uid) from aiitems ai where ai.aiprojects_uid=? and ")
    + kOpenLive;
const QString kCountsByProject = QStringLiteral("select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where ")
    + kOpenLive;
const QString kContextJoin = QStringLiteral(
    " from aiitemcontext ac, aiitems ai where ac.itemuid=ai.uid and (ac.deleted_flag=0 or ac.deleted_flag is null) and ")
    + kOpenLive;
const QString kCountContext = QStringLiteral("select count(distinct ai.uid)") + kContextJoin
    + QStringLiteral(" and ac.contextuid=?");
const QString kCountsByContext = QStringLiteral("select ac.contextuid, count(distinct ai.uid)") + kContextJoin;

const QString kAccessType = QStringLiteral(
    "select accesstype from aisyncmembers where accessuid=? and (deleted_flag=0 or deleted_flag is null) order by id");
const QString kAccessTypes = QStringLiteral(
    "select accessuid, accesstype from aisyncmembers where (deleted_flag=0 or deleted_flag is null) order by id");
const QString kShareTag = QStringLiteral(
    "select informonprogress from aiprojects where uid=? and (deleted_flag=0 or deleted_flag is null)");
const QString kLiveProjectParents = QStringLiteral(
    "select distinct super_uid from aiprojects where (deleted_flag=0 or deleted_flag is null)");
const QString kLiveContextParents = QStringLiteral(
    "select distinct super_uid from aicontexts where (deleted_flag=0 or deleted_flag is null)");

QSqlDatabase masterDatabase()
{
    // Opened when it is closed: the counts may run before the first list.
    return QSqlDatabase::database(XADBHelper::masterConnectionName(), true);
}

// The first column of the last row as text; "" when the statement failed.
QString countText(const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = masterDatabase();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values))
        return QString();
    QString result;
    while (query.next())
        result = query.value(0).toString();
    return result;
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

QSet<QString> readSet(const QSqlDatabase &db, const QString &sql)
{
    QSet<QString> result;
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (XADBHelper::exec(query, connection, sql)) {
        while (query.next())
            result.insert(query.value(0).toString());
    }
    return result;
}

QString shareFlag(const QString &accessType, const QString &shareTag)
{
    if (accessType.isEmpty())
        return QString();
    if (shareTag.isEmpty())
        return QStringLiteral("2");
    return accessType.size() < 8 ? QStringLiteral("1") : accessType.right(1);
}

} // namespace

// ---- The two count rules ---------------------------------------------------

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel)
{
    if (uid == kCompleted)
        return countText(kCountCompleted + kProtection, {authenticationLevel});
    if (uid == kDeleted)
        return countText(kCountDeleted + kProtection, {authenticationLevel});
    return countText(kCountProject + kProtection, {uid, authenticationLevel});
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel)
{
    return countText(kCountContext + kProtection, {uid, authenticationLevel});
}

QString ProjectListModel::getProjectShareFlagForProjectUID(const QString &uid) const
{
    const QString accessType = getValueFromSQL(kAccessType, {uid}).toString();
    if (accessType.isEmpty())
        return QString();
    return shareFlag(accessType, getValueFromSQL(kShareTag, {uid}).toString());
}

// ---- One build reads each kind of value once ---------------------------------

QString ProjectListModel::projectCountForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active || uid == kCompleted || uid == kDeleted)
        return countItemsForProject(uid, m_authenticationLevel);
    if (!cache.projectCountsRead) {
        cache.projectCountsRead = true;
        cache.projectCountsOk = readMap(masterDatabase(),
                                        kCountsByProject + kProtection + QStringLiteral(" group by ai.aiprojects_uid"),
                                        {m_authenticationLevel}, &cache.projectCounts);
    }
    if (!cache.projectCountsOk)
        return countItemsForProject(uid, m_authenticationLevel);
    return cache.projectCounts.value(uid, QStringLiteral("0"));
}

QString ProjectListModel::contextCountForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return countItemsForContext(uid, m_authenticationLevel);
    if (!cache.contextCountsRead) {
        cache.contextCountsRead = true;
        cache.contextCountsOk = readMap(masterDatabase(),
                                        kCountsByContext + kProtection + QStringLiteral(" group by ac.contextuid"),
                                        {m_authenticationLevel}, &cache.contextCounts);
    }
    if (!cache.contextCountsOk)
        return countItemsForContext(uid, m_authenticationLevel);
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
    return shareFlag(cache.accessTypes.value(uid), shareTag);
}

bool ProjectListModel::projectHasChildrenForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return checkProjectHasChildren(uid);
    if (!cache.projectParentsRead) {
        cache.projectParentsRead = true;
        cache.projectParents = readSet(m_db, kLiveProjectParents);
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
        cache.contextParents = readSet(m_db, kLiveContextParents);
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
    QString count;
    if (uid != kCompleted && uid != kDeleted && type == QLatin1String("C"))
        count = countItemsForContext(uid, m_authenticationLevel);
    else
        count = countItemsForProject(uid, m_authenticationLevel);
    item->setData(CountColumn, count);
    emit dataChanged(index, index, {});
}

void ProjectListModel::parseIndexAndRecountItems(ProjectItem *node)
{
    if (!node)
        return;
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        const QString uid = child->data(UidColumn).toString();
        const QString type = child->data(TypeColumn).toString();
        if (type == QLatin1String("C"))
            child->setData(CountColumn, countItemsForContext(uid, m_authenticationLevel));
        else if (type == QLatin1String("P") || uid == kCompleted || uid == kDeleted)
            child->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel));
        if (child->childCount() > 0)
            parseIndexAndRecountItems(child);
    }
}

void ProjectListModel::recountItemsForAllProjects()
{
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        const QString uid = child->data(UidColumn).toString();
        if (uid == QLatin1String("GLOBAL INBOX") || child->data(TypeColumn).toString() == QLatin1String("P"))
            child->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel));
    }
}

void ProjectListModel::recountItemsForAllContexts()
{
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        if (child->data(TypeColumn).toString() == QLatin1String("C"))
            child->setData(CountColumn, countItemsForContext(child->data(UidColumn).toString(), m_authenticationLevel));
    }
}

void ProjectListModel::recountItemsForAllArchives()
{
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        const QString uid = child->data(UidColumn).toString();
        if (uid == kCompleted || uid == kDeleted)
            child->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel));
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

const QString kCountTasks = QStringLiteral("select count(*) from aiitems where (deleted_flag=0 or deleted_flag is null)");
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
