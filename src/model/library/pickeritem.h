#pragma once

#include "core/treenode.h"

#include <QVariant>
#include <QVector>

// One row of a picker list: its column values, its parent (not owned) and
// the rows below it (owned). The pickers keep every row directly below the
// root and carry the depth in a level column.
class PickerItem : public TreeNode<PickerItem>
{
public:
    explicit PickerItem(const QVector<QVariant> &data, PickerItem *parent = nullptr);
    // The pickers' rows are kinds of picker rows (contexts, subtasks).
    virtual ~PickerItem();
};
