/*
 * Passes a subtask row's values and parent on to PickerItem.
 */
#include "model/library/subtasksitem.h"

SubtasksItem::SubtasksItem(const QVector<QVariant> &data, PickerItem *parent)
    : PickerItem(data, parent)
{
}
