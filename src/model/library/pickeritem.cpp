/*
 * Passes a picker row's values and parent on to TreeNode and defines its destructor out of line.
 */
#include "model/library/pickeritem.h"

PickerItem::PickerItem(const QVector<QVariant> &data, PickerItem *parent)
    : TreeNode(data, parent)
{
}

PickerItem::~PickerItem() = default;
