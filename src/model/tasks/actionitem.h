#pragma once

#include "core/treenode.h"

#include <QList>
#include <QVariant>
#include <QVector>

// One node of a task model's tree: a task record (or a header row, or the
// root's header labels), its owned children and a non-owning parent pointer.
class ActionItem : public TreeNode<ActionItem>
{
public:
    ActionItem(const QList<QVariant> &data, ActionItem *parent);
    // The loader's form: the values move in without a copy.
    ActionItem(QVector<QVariant> data, ActionItem *parent);
};
