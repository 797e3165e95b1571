#include "model/tasks/actionmodel.h"

void ActionModel::updateVisibleRepeatInstances(ActionItem *item, QString uid, int column,
                                               const QVariant &value)
{
    if (!item)
        return;
    for (int row = 0; row < item->childCount(); ++row) {
        ActionItem *child = item->child(row);
        // Occurrence rows carry the template's UID and their own date; the
        // template's row (no date) and instances (other UIDs) stay.
        if (child->data(UidColumn).toString() == uid
            && !child->data(RepeatDtColumn).toString().isEmpty() && column >= 0
            && column < child->columnCount())
            child->setData(column, value);
        if (child->childCount() > 0)
            updateVisibleRepeatInstances(child, uid, column, value);
    }
}
