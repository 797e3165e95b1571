#include "model/tasks/actionmodel.h"

#include <functional>

QModelIndex ActionModel::indexForUID(const QString &uid, const QString &projectuid) const
{
    if (uid.isEmpty())
        return {};
    std::function<QModelIndex(const QModelIndex &)> search =
        [&](const QModelIndex &parent) -> QModelIndex {
        for (int row = 0; row < rowCount(parent); ++row) {
            const QModelIndex rowIndex = index(row, 0, parent);
            const ActionItem *item = itemForIndex(rowIndex);
            if (item->data(UidColumn).toString() == uid
                && (projectuid.isEmpty() || item->data(ProjectUidColumn).toString() == projectuid))
                return rowIndex;
            const QModelIndex below = search(rowIndex);
            if (below.isValid())
                return below;
        }
        return {};
    };
    return search(QModelIndex());
}
