#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include "model/tasks/actionmodel.h"

#include <QHash>
#include <QPointer>
#include <QString>

// What one walk of the scene build read for the nodes it makes: the facts
// of its tasks, read in a few statements before their nodes are made, and
// the names, kinds and access of the projects and the names of the lanes,
// each read once. The scene build begins it, continues it from batch to
// batch and drops it; the node values and the context pills read it.
struct AIActionMapWidget::NodeValueCache
{
    QPointer<ActionModel> model;
    ActionModel::NodeLookups lookups;
    QHash<QString, QString> projectNames;
    QHash<QString, QString> projectCategories;
    QHash<QString, bool> projectReadOnly;
    QHash<QString, QString> laneNames;
};
