#pragma once

#include "core/treenode.h"

#include <QVariant>
#include <QVector>

// One row of a library list: its column values, its parent (not owned) and
// the rows below it (owned). A node does not enter itself in its parent's
// children; the builder appends it.
class ProjectItem : public TreeNode<ProjectItem>
{
public:
    explicit ProjectItem(const QVector<QVariant> &data, ProjectItem *parent = nullptr);
};
