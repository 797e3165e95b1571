// The rest of a list or map made in slices: what the walk still has to
// visit, and what it tells of the scene it will make.
#include "ui/taskview/pendingwalk.h"

#include "model/tasks/actionmodel.h"

QStringList AIActionMapWidget::PendingWalk::upcomingUIDs(const QStringList &collapsedKeys, int limit) const
{
    QStringList uids;
    const QAbstractItemModel *walked = model.data();
    if (!walked)
        return uids;
    // The walk's order: depth first from the top of its stack, into the
    // children of every row that is not collapsed.
    struct Place
    {
        QModelIndex parent;
        int row;
    };
    QList<Place> places;
    for (const TaskViewWalkFrame &frame : stack)
        places.append({frame.parentIndex, frame.row});
    while (!places.isEmpty() && (limit < 0 || uids.size() < limit)) {
        Place &place = places.last();
        if (place.row >= walked->rowCount(place.parent)) {
            places.removeLast();
            continue;
        }
        const QModelIndex index = walked->index(place.row, 0, place.parent);
        ++place.row;
        if (!index.isValid() || !index.internalPointer()) {
            places.removeLast();
            continue;
        }
        const QString uid = index.sibling(index.row(), ActionModel::UidColumn).data().toString();
        uids.append(uid);
        if (walked->rowCount(index) < 1)
            continue;
        const QString key =
            uid + QLatin1Char(';') + index.sibling(index.row(), ActionModel::ProjectUidColumn).data().toString();
        if (!collapsedKeys.contains(key))
            places.append({index, 0});
    }
    return uids;
}

int AIActionMapWidget::PendingWalk::sceneWidth(double uiScale) const
{
    const int extra = style == MindMapStyle ? itemWidth : 0;
    return layout.maxX + extra + int(24 * uiScale);
}
