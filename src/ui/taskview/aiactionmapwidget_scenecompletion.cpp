// The scene completion as the view's callers see it: whether a list made in
// slices is complete, the one named step that completes it, and lookups
// that look only at what is made next to the calls that make what is
// missing. The walk itself runs in the scene builder.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuilder.h"

#include <QQuickItem>

bool AIActionMapWidget::isSceneComplete() const
{
    return m_scene->isComplete();
}

int AIActionMapWidget::madeNodeCount() const
{
    return int(_nodemap.size());
}

void AIActionMapWidget::setViewportFirstBuild(bool on)
{
    m_scene->setViewportFirst(on);
}

void AIActionMapWidget::setSceneSliceBudget(int milliseconds)
{
    m_scene->setSliceBudget(milliseconds);
}

void AIActionMapWidget::completeScene()
{
    m_scene->complete();
}

void AIActionMapWidget::completeSceneBelow(int y)
{
    m_scene->completeBelow(y);
}

QQuickItem *AIActionMapWidget::madeNodeForUID(const QString &uid) const
{
    if (_mapStyle == KanbanStyle)
        return kanbanCardForUID(uid);
    return m_nodeIndex.find(uid);
}

QQuickItem *AIActionMapWidget::ensureNodeForUID(const QString &uid)
{
    QQuickItem *node = madeNodeForUID(uid);
    // A task whose row is still to be made is made now; a board makes its
    // cards at once.
    if (!node && _mapStyle != KanbanStyle && !isSceneComplete()) {
        completeScene();
        node = m_nodeIndex.find(uid);
    }
    return node;
}

void AIActionMapWidget::cancelPendingWalk()
{
    m_scene->cancel();
}

void AIActionMapWidget::dropPendingWalkValues()
{
    m_scene->dropValues();
}

void AIActionMapWidget::revealLateNodes()
{
    m_scene->revealLateNodes();
}

