// The scene build's node value cache: begun for the tasks below a parent or
// for a batch of a walk made in slices (keeping what the last batch read),
// dropped when the walk ends, and its answers (a project's name and kind, a
// lane's name, a task's context links), read from the model when no walk
// read them.
#include "ui/taskview/nodevaluecache.h"
#include "ui/taskview/buildprofile.h"
#include "ui/taskview/scenebuild.h"

#include <QList>
#include <QSet>
#include <QStringList>

bool AIActionMapWidget::SceneBuild::beginNodeValueCache(const QModelIndex &parent)
{
    const BuildProfileClock clock(m_view.m_buildProfile.lookupsNs, m_view.m_buildProfile.depths.lookups);
    auto *model = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(parent.model()));
    if (m_nodeCache || !model)
        return false;
    // Every task below the parent, read once from the model's own rows; the
    // walk keeps its own stack, so deep trees cost no recursion.
    QStringList uids;
    QList<QModelIndex> stack{parent};
    QSet<const void *> seen;
    while (!stack.isEmpty()) {
        const QModelIndex at = stack.takeLast();
        const int rows = model->rowCount(at);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = model->index(row, 0, at);
            if (!child.isValid() || !child.internalPointer() || seen.contains(child.internalPointer()))
                continue;
            seen.insert(child.internalPointer());
            uids << child.sibling(row, ActionModel::UidColumn).data().toString();
            stack << child;
        }
    }
    return beginNodeValueCache(model, uids);
}

bool AIActionMapWidget::SceneBuild::beginNodeValueCache(ActionModel *model, const QStringList &uids)
{
    if (m_nodeCache || !model)
        return false;
    m_nodeCache = QSharedPointer<NodeValueCache>::create();
    m_nodeCache->model = model;
    m_nodeCache->lookups = model->nodeLookupsForUIDs(uids);
    return true;
}

bool AIActionMapWidget::SceneBuild::continueNodeValueCache(ActionModel *model, const QStringList &uids,
                                                           const QSharedPointer<NodeValueCache> &previous)
{
    if (!previous || previous->model.data() != model)
        return beginNodeValueCache(model, uids);
    if (m_nodeCache || !model)
        return false;
    QStringList unread;
    for (const QString &uid : uids) {
        if (!previous->lookups.uids.contains(uid))
            unread << uid;
    }
    m_nodeCache = QSharedPointer<NodeValueCache>::create();
    m_nodeCache->model = model;
    m_nodeCache->lookups = model->nodeLookupsForUIDs(unread);
    m_nodeCache->lookups.takeOver(previous->lookups, uids);
    // Only the tasks' facts carry over: the projects' and lanes' values are
    // read anew, a few per batch.
    return true;
}

void AIActionMapWidget::SceneBuild::endNodeValueCache()
{
    m_nodeCache.reset();
}

QString AIActionMapWidget::SceneBuild::projectNameFor(const ActionModel *model, const QString &projectUID)
{
    if (!model)
        return {};
    if (!m_nodeCache || m_nodeCache->model.data() != model)
        return model->getProjectNameForProjectUID(projectUID, true);
    auto it = m_nodeCache->projectNames.constFind(projectUID);
    if (it == m_nodeCache->projectNames.cend())
        it = m_nodeCache->projectNames.insert(projectUID, model->getProjectNameForProjectUID(projectUID, true));
    return it.value();
}

QString AIActionMapWidget::SceneBuild::projectCategoryFor(const ActionModel *model, const QString &projectUID)
{
    if (!model)
        return {};
    if (!m_nodeCache || m_nodeCache->model.data() != model)
        return model->getProjectCategoryForProjectUID(projectUID);
    auto it = m_nodeCache->projectCategories.constFind(projectUID);
    if (it == m_nodeCache->projectCategories.cend())
        it = m_nodeCache->projectCategories.insert(projectUID, model->getProjectCategoryForProjectUID(projectUID));
    return it.value();
}

QList<QStringList> AIActionMapWidget::SceneBuild::cachedContextLinks(const ActionModel *model, const QString &uid,
                                                                     bool *found) const
{
    *found = m_nodeCache && model && m_nodeCache->model.data() == model && m_nodeCache->lookups.uids.contains(uid);
    return *found ? m_nodeCache->lookups.contextLinks.value(uid) : QList<QStringList>();
}

QString AIActionMapWidget::SceneBuild::laneNameFor(const ActionModel *model, const QString &laneUID)
{
    if (!model)
        return {};
    if (!m_nodeCache || m_nodeCache->model.data() != model)
        return model->getSwimLaneNameForSwimLaneUID(laneUID, true);
    auto it = m_nodeCache->laneNames.constFind(laneUID);
    if (it == m_nodeCache->laneNames.cend())
        it = m_nodeCache->laneNames.insert(laneUID, model->getSwimLaneNameForSwimLaneUID(laneUID, true));
    return it.value();
}
