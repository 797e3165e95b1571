// The scene completion as the view's callers see it: whether a list made in
// slices is complete, the one named step that completes it, and lookups
// that look only at what is made next to the calls that make what is
// missing. The walk itself runs in the scene builder.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

#include <QQuickItem>

bool AIActionMapWidget::SceneBuild::isSceneComplete() const
{
    return m_scene->isComplete();
}

int AIActionMapWidget::SceneBuild::madeNodeCount() const
{
    return int(m_view._nodemap.size());
}

void AIActionMapWidget::SceneBuild::setViewportFirstBuild(bool on)
{
    m_scene->setViewportFirst(on);
}

void AIActionMapWidget::SceneBuild::setSceneSliceBudget(int milliseconds)
{
    m_scene->setSliceBudget(milliseconds);
}

void AIActionMapWidget::SceneBuild::completeScene()
{
    m_scene->complete();
}

void AIActionMapWidget::SceneBuild::completeSceneBelow(int y)
{
    m_scene->completeBelow(y);
}

QQuickItem *AIActionMapWidget::SceneBuild::madeNodeForUID(const QString &uid) const
{
    if (m_view._mapStyle == KanbanStyle)
        return m_view.m_interaction->kanbanCardForUID(uid);
    return m_view.m_nodeIndex.find(uid);
}

QQuickItem *AIActionMapWidget::SceneBuild::ensureNodeForUID(const QString &uid)
{
    QQuickItem *node = madeNodeForUID(uid);
    // A task whose row is still to be made is made now; a board makes its
    // cards at once.
    if (!node && m_view._mapStyle != KanbanStyle && !isSceneComplete()) {
        completeScene();
        node = m_view.m_nodeIndex.find(uid);
    }
    return node;
}

void AIActionMapWidget::SceneBuild::cancelPendingWalk()
{
    m_scene->cancel();
}

void AIActionMapWidget::SceneBuild::dropPendingWalkValues()
{
    m_scene->dropValues();
}

void AIActionMapWidget::SceneBuild::revealLateNodes()
{
    m_scene->revealLateNodes();
}

AIActionMapWidget::NodeLookupScope AIActionMapWidget::SceneBuild::valuesOfNodesToShow()
{
    return m_scene->valuesOfNodesToShow();
}

void AIActionMapWidget::SceneBuild::hideNodesMadeBelow(int y)
{
    m_scene->hideNodesMadeBelow(y);
}

void AIActionMapWidget::SceneBuild::startSlices()
{
    m_scene->start();
}

// ---- What the view hands on ----------------------------------------------------

int TaskViewSceneFace::madeNodeCount() const
{
    return self().m_build->madeNodeCount();
}

void TaskViewSceneFace::setViewportFirstBuild(bool on)
{
    self().m_build->setViewportFirstBuild(on);
}

void TaskViewSceneFace::setSceneSliceBudget(int milliseconds)
{
    self().m_build->setSceneSliceBudget(milliseconds);
}

void TaskViewSceneFace::completeScene()
{
    self().m_build->completeScene();
}

QQuickItem *TaskViewSceneFace::madeNodeForUID(const QString &uid) const
{
    return self().m_build->madeNodeForUID(uid);
}

QQuickItem *TaskViewSceneFace::ensureNodeForUID(const QString &uid)
{
    return self().m_build->ensureNodeForUID(uid);
}

void TaskViewSceneFace::cancelPendingWalk()
{
    self().m_build->cancelPendingWalk();
}

void TaskViewSceneFace::revealLateNodes()
{
    self().m_build->revealLateNodes();
}
