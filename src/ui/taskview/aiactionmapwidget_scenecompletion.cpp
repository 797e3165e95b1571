// The scene completion as the view's callers see it: whether a list made in
// slices is complete, the one named step that completes it, and the calls
// that make a task's node when its row is still to be made (the lookups
// that only look at what is made are in aiactionmapwidget_lookup.cpp). The
// walk itself runs in the scene builder.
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

QQuickItem *AIActionMapWidget::NodeInteraction::nodeForUID(const QString &uid)
{
    return m_view.ensureNodeForUID(uid);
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

QQuickItem *TaskViewSceneFace::nodeForUID(const QString &uid)
{
    return self().m_interaction->nodeForUID(uid);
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
