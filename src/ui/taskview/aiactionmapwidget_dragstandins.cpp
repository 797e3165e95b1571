// Least forms of the members the nodes call while a task is dragged. Moving
// tasks by drag and drop is a family of its own that comes later; until
// then a drag shows the node following the mouse and moves nothing, and
// each of these only records that it was asked.
#include "ui/taskview/aiactionmapwidget.h"

#include <QQuickItem>

QStringList TaskViewTaskFace::multiSelectionDragKeys()
{
    standIn("multiSelectionDragKeys");
    return {};
}

QVariantMap TaskViewTaskFace::multiSelectionDragData()
{
    standIn("multiSelectionDragData");
    return {};
}

void TaskViewTaskFace::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(dragNode)
    standIn("initDropTargetMarker");
}

void TaskViewTaskFace::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(dragNode)
    standIn("updateMapDropTargetMarker");
}

void TaskViewTaskFace::removeDropTargetMarker()
{
    // The marker of the list views is the map's marker until drops come.
    removeMapDropTargetMarker();
}

void TaskViewTaskFace::dropNodeAt(QQuickItem *node, int x, int y)
{
    Q_UNUSED(node)
    Q_UNUSED(x)
    Q_UNUSED(y)
    standIn("dropNodeAt");
}

void TaskViewTaskFace::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, int adjustX,
                                         int adjustY, bool useRelativePositionInMap)
{
    Q_UNUSED(node)
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(adjustDragNode)
    Q_UNUSED(adjustX)
    Q_UNUSED(adjustY)
    Q_UNUSED(useRelativePositionInMap)
    standIn("dragScrollTrigger");
}

void TaskViewTaskFace::layoutKanbanSwimLaneForNode(QQuickItem *itemView, bool inDragOperation, int dragX, int dragY)
{
    Q_UNUSED(itemView)
    Q_UNUSED(inDragOperation)
    Q_UNUSED(dragX)
    Q_UNUSED(dragY)
    standIn("layoutKanbanSwimLaneForNode");
}

void TaskViewTaskFace::dragStartForKanbanNode(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("dragStartForKanbanNode");
}

void TaskViewTaskFace::dragStopForKanbanNode()
{
    standIn("dragStopForKanbanNode");
}
