/*
 * Builds task nodes, either converting a list or moving a vector in.
 */
#include "model/tasks/actionitem.h"

ActionItem::ActionItem(const QList<QVariant> &data, ActionItem *parent)
    : TreeNode(data.toVector(), parent)
{
}

ActionItem::ActionItem(QVector<QVariant> data, ActionItem *parent)
    : TreeNode(std::move(data), parent)
{
}
