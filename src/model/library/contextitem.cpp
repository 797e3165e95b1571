/*
 * Passes a context row's values and parent on to PickerItem.
 */
#include "model/library/contextitem.h"

ContextItem::ContextItem(const QVector<QVariant> &data, PickerItem *parent)
    : PickerItem(data, parent)
{
}
