/*
 * Passes a library row's values and parent on to TreeNode and does nothing more.
 */
#include "model/library/projectitem.h"

ProjectItem::ProjectItem(const QVector<QVariant> &data, ProjectItem *parent)
    : TreeNode(data, parent)
{
}
