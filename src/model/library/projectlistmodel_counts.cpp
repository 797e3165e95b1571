/*
 * Supplies the counts, share flags and expander flags of the sidebar's rows and keeps the counts
 * current after writes. During a build or recount the ForBuild methods answer from m_buildCache,
 * which is filled by one read per kind of value and dropped when the recount ends. With
 * m_countsDeferred set, the two count methods only note the UID, and fillDeferredCounts supplies
 * the numbers later. Single edits can skip the database: applyCountChanges moves the shown numbers
 * and marks them in m_movedCounts, so that updateCountForIndex does not count them again in the
 * same turn of the event loop.
 */
#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "data/librarycounts.h"
#include "data/libraryqueries.h"
#include "data/recordqueries.h"
#include "data/xadbhelper.h"
#include "model/library/projectitem.h"

#include <QTimer>

namespace {

// The rows with these two UIDs are recognised by UID instead of type, and projectCountForBuild
// counts them one at a time, not from the grouped counts.
const QString kCompleted = ReservedUids::kCompleted;
const QString kDeleted = ReservedUids::kTrash;

} // namespace

// ---- The two count rules ---------------------------------------------------

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel)
{
    // The overloads without a connection count in the master database; the model's own recounts
    // pass m_db instead.
    return countItemsForProject(uid, authenticationLevel, XADBHelper::masterDatabase());
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel)
{
    return countItemsForContext(uid, authenticationLevel, XADBHelper::masterDatabase());
}

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel, QSqlDatabase db)
{
    return LibraryCounts(db).projectCount(uid, authenticationLevel);
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel, QSqlDatabase db)
{
    return LibraryCounts(db).contextCount(uid, authenticationLevel);
}

QString ProjectListModel::getProjectShareFlagForProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).shareFlag(uid, true);
}

// ---- One build reads each kind of value once ---------------------------------

QString ProjectListModel::projectCountForBuild(const QString &uid)
{
    // The empty string is a placeholder that applyCountChanges cannot parse as a number and so
    // leaves alone. The value false marks the UID as a project for fillDeferredCountsBelow.
    if (m_countsDeferred) {
        m_deferredCounts.insert(uid, false);
        return QString();
    }
    BuildCache &cache = m_buildCache;
    if (!cache.active || uid == kCompleted || uid == kDeleted)
        return countItemsForProject(uid, m_authenticationLevel, m_db);
    if (!cache.projectCountsRead) {
        // Set before the read, so that a failed read is not tried again for every row; the rows
        // then fall back to single counts.
        cache.projectCountsRead = true;
        cache.projectCountsOk = LibraryCounts(m_db).projectCounts(m_authenticationLevel, &cache.projectCounts);
    }
    if (!cache.projectCountsOk)
        return countItemsForProject(uid, m_authenticationLevel, m_db);
    // A project that a successful grouped read does not list is shown as 0, not as an empty count.
    return cache.projectCounts.value(uid, QStringLiteral("0"));
}

QString ProjectListModel::contextCountForBuild(const QString &uid)
{
    // Follows the same path as projectCountForBuild; the value true marks the UID as a context.
    if (m_countsDeferred) {
        m_deferredCounts.insert(uid, true);
        return QString();
    }
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return countItemsForContext(uid, m_authenticationLevel, m_db);
    if (!cache.contextCountsRead) {
        cache.contextCountsRead = true;
        cache.contextCountsOk = LibraryCounts(m_db).contextCounts(m_authenticationLevel, &cache.contextCounts);
    }
    if (!cache.contextCountsOk)
        return countItemsForContext(uid, m_authenticationLevel, m_db);
    return cache.contextCounts.value(uid, QStringLiteral("0"));
}

QString ProjectListModel::shareFlagForBuild(const QString &uid, const QString &shareTag)
{
    BuildCache &cache = m_buildCache;
    // Without an active build shareTag goes unused, and the flag is looked up by UID alone.
    if (!cache.active)
        return getProjectShareFlagForProjectUID(uid);
    if (!cache.accessTypesRead) {
        cache.accessTypesRead = true;
        cache.accessTypes = LibraryQueries(m_db).accessTypes();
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
        // The list of parents becomes a set, so each further row costs a hash lookup instead of a
        // query.
        const QStringList parents = LibraryQueries(m_db).liveParents(LibraryQueries::Tree::Projects);
        cache.projectParents = QSet<QString>(parents.begin(), parents.end());
    }
    // An empty UID has no children by definition here, even if the list of parents holds an empty
    // entry.
    return !uid.isEmpty() && cache.projectParents.contains(uid);
}

bool ProjectListModel::contextHasChildrenForBuild(const QString &uid)
{
    BuildCache &cache = m_buildCache;
    if (!cache.active)
        return checkContextHasChildren(uid);
    if (!cache.contextParentsRead) {
        cache.contextParentsRead = true;
        const QStringList parents = LibraryQueries(m_db).liveParents(LibraryQueries::Tree::Contexts);
        cache.contextParents = QSet<QString>(parents.begin(), parents.end());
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
    // This test and the prefix below must agree with the keys applyCountChanges builds. The prefix
    // keeps a project and a context with equal UIDs apart, and the completed and trash rows fall
    // under P: even when typed C.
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

// Walks the subtree depth first and sets the counts in the items without emitting dataChanged, so
// views learn of the new numbers only from a signal sent elsewhere.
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
    // Only the call that opened the cache drops it. If a nested call did so, the remaining rows of
    // its callers would be counted one by one.
    if (outermost)
        m_buildCache = BuildCache();
}

void ProjectListModel::recountItemsForAllProjects()
{
    // Replaces the cache without asking whether one is active, so this must not run inside another
    // build: that build would lose its cache when this method ends.
    m_buildCache = BuildCache();
    m_buildCache.active = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *child = m_rootItem->child(row);
        const QString uid = child->data(UidColumn).toString();
        // The inbox is found by its UID, whatever its type, and counted by the project rule.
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
    // No build cache is opened, since projectCountForBuild would count these two UIDs one at a
    // time anyway.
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
    // A model that reads through another connection keeps its counts and marks nothing as moved.
    if (connectionName != m_db.connectionName())
        return;
    // Must be read before the loop adds marks: several calls in one turn then share the single
    // timer started by the first.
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
            // Both UID and kind have to match. A row of any type other than C passes as a project
            // here.
            if (item->data(UidColumn).toString() != change.uid
                || (item->data(TypeColumn).toString() == QLatin1String("C")) != change.context)
                continue;
            bool counted = false;
            const int count = item->data(CountColumn).toString().toInt(&counted);
            // Rows without a count (headers, counts still to come) stay.
            if (!counted || count < 0)
                continue;
            // A shown 3 with a delta of -1 becomes 2, while a shown 0 with the same delta stays 0.
            item->setData(CountColumn, QString::number(qMax(0, count + change.delta)));
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed.sibling(row, LibraryColumnCount - 1), {});
        }
    }
    // A zero timer fires once control is back in the event loop, so the marks last through the
    // recounts made in this turn. With the model as context object, the callback is dropped if the
    // model is destroyed first.
    if (firstInTurn && !m_movedCounts.isEmpty())
        QTimer::singleShot(0, this, [this] { m_movedCounts.clear(); });
}

void ProjectListModel::setCountsOfNewModelsDeferred(bool deferred)
{
    // Changes the shared flag alone; the m_countsDeferred of a model that exists already stays as
    // it is.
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
    // Cleared before the rows are filled, or the ForBuild methods would defer again and return
    // empty strings. It is cleared even when no UID is waiting, so that later builds count at
    // once.
    m_countsDeferred = false;
    if (m_deferredCounts.isEmpty())
        return;
    m_buildCache = BuildCache();
    m_buildCache.active = true;
    fillDeferredCountsBelow(m_rootItem);
    m_buildCache = BuildCache();
    m_deferredCounts.clear();
    // The fill itself emits nothing; one signal over the top-level rows and all columns follows
    // it.
    const int rows = m_rootItem->childCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, LibraryColumnCount - 1), {});
}

void ProjectListModel::readDeferredCountsAhead() const
{
    // Does nothing unless fillDeferredCounts has work waiting, and leaves the rows and the
    // deferred UIDs untouched.
    if (m_countsDeferred && !m_deferredCounts.isEmpty())
        LibraryCounts(m_db).readAhead(m_authenticationLevel);
}

void ProjectListModel::fillDeferredCountsBelow(ProjectItem *node)
{
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        const QString uid = child->data(UidColumn).toString();
        // The entry stays in place until the whole walk is done, so a UID listed in several rows
        // is filled in each of them.
        const auto deferred = m_deferredCounts.constFind(uid);
        if (deferred != m_deferredCounts.constEnd())
            child->setData(CountColumn, deferred.value() ? contextCountForBuild(uid) : projectCountForBuild(uid));
        if (child->childCount() > 0)
            fillDeferredCountsBelow(child);
    }
}

// Without reload, the rows keep the counts of the previous level until something recounts or
// reloads them.
void ProjectListModel::setAuthenticationLevel(int level, bool reload)
{
    m_authenticationLevel = level;
    if (reload)
        fullReloadFromDB();
}

// ---- Dashboard counters ------------------------------------------------------

int ProjectListModel::countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                                    bool onlyCountActions) const
{
    return LibraryCounts(m_db).dueTasks(startdts, enddts, includeCompleted, onlyCountActions);
}

int ProjectListModel::countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const
{
    return LibraryCounts(m_db).openTasks(startdts, enddts);
}

int ProjectListModel::countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts,
                                          bool onlyCountActions) const
{
    return LibraryCounts(m_db).completedTasks(startdts, enddts, onlyCountActions);
}

int ProjectListModel::countDeletedTasks() const
{
    return LibraryCounts(m_db).deletedTasks();
}

ProjectListModel::DashboardCounters ProjectListModel::dashboardCounters(const QDateTime &periodStart,
                                                                        const QDateTime &periodEnd) const
{
    // All five numbers come from one dashboard call and are copied into the model's own type, so
    // callers need not know LibraryCounts.
    const LibraryCounts::Dashboard read = LibraryCounts(m_db).dashboard(periodStart, periodEnd);
    DashboardCounters counters;
    counters.openTasks = read.openTasks;
    counters.completedTasks = read.completedTasks;
    counters.deletedTasks = read.deletedTasks;
    counters.dueActions = read.dueActions;
    counters.completedActions = read.completedActions;
    return counters;
}
