/*
 * Maps between ActionItem nodes, UIDs and model indexes for the tree below m_rootItem, and gathers
 * UID lists from it. Lookups walk the items depth first and end in indexForItem, so a miss comes
 * back as an invalid index. The reload methods go the other way: they start from a row, read its
 * values from the database and finish in reloadIndex. The project and item lists use the rows in
 * memory alone, while the context list matches those rows against the stored links.
 */
#include "model/tasks/actionmodel.h"

#include "data/tasklookups.h"
#include "core/reserveduids.h"
#include "data/liverows.h"
#include "model/tasks/actionmodel_p.h"

#include "core/xadebug.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

using namespace ActionModelPrivate;

namespace {

const QString kRepeatingTasks = ReservedUids::kRepeatingTasks;

// A row with one of these three UIDs opens a section. nextSectionStartsAtRow and
// sectionHeaderForIndex both rely on this one test, so a new kind of section has to be added here.
bool isSectionUID(const QString &uid)
{
    return uid == kSectionHeader || uid == kRepeatingTasks || uid == kRecentlyCompleted;
}

QString uidOf(const ActionItem *item)
{
    return item->data(ActionModel::UidColumn).toString();
}

// Pre-order: each row before the rows below it.
void walk(const ActionItem *node, const std::function<void(const ActionItem *)> &visit)
{
    for (int row = 0; row < node->childCount(); ++row) {
        const ActionItem *child = node->child(row);
        visit(child);
        walk(child, visit);
    }
}

} // namespace

// The root item has no index of its own: it gives the invalid index, which is how Qt names the top
// level. The index carries the bare item pointer, so it must not be used after the item is
// deleted.
QModelIndex ActionModel::indexForItem(ActionItem *item) const
{
    if (!item || item == m_rootItem)
        return {};
    const int row = item->row();
    if (row < 0)
        return {};
    return createIndex(row, 0, item);
}

// The search is pre-order and the first match wins, so a UID shown twice yields the upper row.
// Asking for kSectionHeader with an empty projectuid matches no row, because that UID alone does
// not tell one section from another.
QModelIndex ActionModel::indexForUID(const QString &uid, const QString &projectuid) const
{
    ensureLoaded();
    // A section row is found by the sub-folder it stands for; any other row
    // by its UID alone.
    std::function<ActionItem *(ActionItem *)> search = [&](ActionItem *node) -> ActionItem * {
        for (int row = 0; row < node->childCount(); ++row) {
            ActionItem *child = node->child(row);
            if (uidOf(child) == uid
                && (uid != kSectionHeader
                    || (!projectuid.isEmpty()
                        && child->data(ProjectUidColumn).toString() == projectuid)))
                return child;
            if (child->childCount() > 0) {
                if (ActionItem *found = search(child))
                    return found;
            }
        }
        return nullptr;
    };
    // A failed search hands over nullptr, which indexForItem turns into an invalid index.
    return indexForItem(search(m_rootItem));
}

void ActionModel::reloadItemAtIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ActionItem *item = itemForIndex(index);
    // Only a task row has a stored row; a header row keeps its 27 values.
    const QList<QVariant> record = loadItemByUID(uidOf(item));
    // Both sizes must fit before anything is copied, so a UID without a complete record leaves the
    // shown values as they were. reloadIndex runs in either case.
    if (record.size() == TaskColumnCount && item->columnCount() == TaskColumnCount) {
        // Writes to the item itself and not through the model's setData, which would store and log
        // the values just read as if they were an edit.
        for (int column = 0; column < TaskColumnCount; ++column)
            item->setData(column, record.at(column));
    }
    reloadIndex(index);
}

// The lookup passes no project, so a kSectionHeader UID is never found here and ends in the full
// reload if the caller allows one.
void ActionModel::reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound)
{
    if (uid.isEmpty())
        return;
    const QModelIndex index = indexForUID(uid, QString());
    if (index.isValid()) {
        reloadItemAtIndex(index);
        return;
    }
    if (fullReloadIfNotFound) {
        reloadItems();
        emit layoutChanged();
    }
}

// Gives the row of the first section among the index's children, or among its siblings when
// inChildren is false. The result is -1 if that level has no section or the index is invalid.
int ActionModel::nextSectionStartsAtRow(const QModelIndex &index, bool inChildren) const
{
    if (!index.isValid())
        return -1;
    const ActionItem *item = itemForIndex(index);
    const ActionItem *node = inChildren ? item : item->parent();
    if (!node)
        node = m_rootItem;
    for (int row = 0; row < node->childCount(); ++row) {
        if (isSectionUID(uidOf(node->child(row))))
            return row;
    }
    return -1;
}

// Climbs from the row itself towards the root, so a section row is its own header. A row outside
// any section gives an invalid index.
QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index) const
{
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        if (isSectionUID(uidOf(itemForIndex(current))))
            return current.sibling(current.row(), 0);
    }
    return {};
}

// An invalid index stands for the whole tree: each top-level row is then searched in turn.
// Otherwise the row itself is tested before the rows below it.
QModelIndexList ActionModel::listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const
{
    QModelIndexList result;
    if (!index.isValid()) {
        for (int row = 0; row < m_rootItem->childCount(); ++row)
            result += listOfAllRecentlyCompletedIndexes(this->index(row, 0));
        return result;
    }
    if (uidOf(itemForIndex(index)) == kRecentlyCompleted)
        result << index;
    const int rows = itemForIndex(index)->childCount();
    // Child rows hang below column 0, so an index from another column is moved there before it
    // serves as a parent.
    const QModelIndex first = index.sibling(index.row(), 0);
    for (int row = 0; row < rows; ++row)
        result += listOfAllRecentlyCompletedIndexes(this->index(row, 0, first));
    return result;
}

// Rows under kRecentlyCompleted do not count against a flat list. Three plain tasks and a
// completed section with five rows stay flat; one other top-level row with a single child makes
// the model a tree.
void ActionModel::_isFlatModelCheck()
{
    m_isFlatModel = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        const ActionItem *child = m_rootItem->child(row);
        if (uidOf(child) != kRecentlyCompleted && child->childCount() > 0) {
            m_isFlatModel = false;
            return;
        }
    }
}

// The list keeps the order in which projects first appear in the tree; the set only makes the
// duplicate test quick.
QStringList ActionModel::getProjectsUIDListForModel() const
{
    QStringList result;
    QSet<QString> seen;
    walk(m_rootItem, [&](const ActionItem *item) {
        const QString project = item->data(ProjectUidColumn).toString();
        if (!project.isEmpty() && !seen.contains(project)) {
            seen.insert(project);
            result << project;
        }
    });
    return result;
}

// Section rows are not filtered out, so a section's UID can be in the list too, once however many
// rows carry it.
QStringList ActionModel::getItemsUIDListForModel() const
{
    QStringList result;
    QSet<QString> seen;
    walk(m_rootItem, [&](const ActionItem *item) {
        const QString uid = uidOf(item);
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            result << uid;
        }
    });
    return result;
}

QStringList ActionModel::getContextsUIDListForModel(bool includeRoleLinks) const
{
    QSet<QString> shown;
    walk(m_rootItem, [&](const ActionItem *item) {
        const QString uid = uidOf(item);
        if (!uid.isEmpty())
            shown.insert(uid);
    });
    if (shown.isEmpty())
        return {};
    // The links are matched against the shown rows here: a bound list of
    // thousands of UIDs would exceed what a statement takes. The live
    // contexts are read first, so that reading the links, without a join or
    // an order, stops as soon as each of them was found.
    const TaskLookups lookups(m_db);
    QSet<QString> open = lookups.liveContextUIDs();
    if (open.isEmpty())
        return {};
    QStringList result;
    lookups.visitLiveLinks(includeRoleLinks, [&](const QString &context, const QString &task) {
        // Removing a found context from the open set also keeps it from being listed twice. With A
        // and B open and links A-t1, A-t2, B-t1 to shown tasks, the second link is skipped and the
        // third empties the set, which ends the reading.
        if (open.contains(context) && shown.contains(task)) {
            open.remove(context);
            result << context;
        }
        return !open.isEmpty();
    });
    // By UID, as they always came.
    std::sort(result.begin(), result.end());
    return result;
}

// The order is pre-order, as the rows appear when fully expanded. A valid index comes first in its
// own list, in the column it was passed with.
QModelIndexList ActionModel::flatListOfAllIndexes(const QModelIndex &index) const
{
    QModelIndexList result;
    std::function<void(const QModelIndex &)> collect = [&](const QModelIndex &parent) {
        for (int row = 0; row < rowCount(parent); ++row) {
            const QModelIndex child = this->index(row, 0, parent);
            result << child;
            collect(child);
        }
    };
    if (index.isValid()) {
        result << index;
        collect(index.sibling(index.row(), 0));
    } else {
        collect(QModelIndex());
    }
    return result;
}

// The uid is that of the sub-folder, compared with the header's project column, since the header's
// own UID is the shared kSectionHeader. Only rows below the node are tested, not the node itself;
// a null node means the whole tree.
QModelIndex ActionModel::parseIndexForSectionUID(const QString &uid, ActionItem *node) const
{
    std::function<ActionItem *(ActionItem *)> search = [&](ActionItem *parent) -> ActionItem * {
        for (int row = 0; row < parent->childCount(); ++row) {
            ActionItem *child = parent->child(row);
            if (uidOf(child) == kSectionHeader && child->data(ProjectUidColumn).toString() == uid)
                return child;
            if (ActionItem *found = search(child))
                return found;
        }
        return nullptr;
    };
    return indexForItem(search(node ? node : m_rootItem));
}

void ActionModel::reloadProjectNameForIndexFromDatabase(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString uid = uidOf(itemForIndex(index));
    const QString project =
        TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Project);
    // Through setData, so the value is stored and logged like an edit.
    setData(index.sibling(index.row(), ProjectUidColumn), project, Qt::EditRole);
    reloadIndex(index);
}
