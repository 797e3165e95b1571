// The scene reset: every item of the old scene leaves the window and is
// destroyed before the reset returns; the overlays a list offers.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace names = QmlNames::TaskView;

namespace {

// The settings overlays and the title menu a list offers: project
// settings, context settings, dashboard settings, title options.
struct OverlayFlags
{
    bool project;
    bool context;
    bool dashboard;
    bool titleMenu;
};

OverlayFlags overlayFlags(bool searching, const QString &listUID, int loadFlag)
{
    if (searching)
        return {false, false, false, false};
    if (listUID == ReservedUids::kProjectDashboard)
        return {false, false, true, true};
    if (ReservedUids::isReservedUid(listUID))
        return {false, false, false, false};
    return {loadFlag == TaskViewParameters::ProjectView, loadFlag == TaskViewParameters::ContextView, false, true};
}

} // namespace

void AIActionMapWidget::SceneBuild::resetSceneView()
{
    // Nothing of the old scene may stay visible, reachable or alive once the
    // reset returns: its items all leave the window first, then all are
    // destroyed, so that the memory of a large scene comes back before the
    // next one is made. A walk still making nodes for it ends first.
    cancelPendingWalk();
    m_scene->stopCulling();
    if (m_view._calendarPreview) {
        delete m_view._calendarPreview.data();
        m_view._calendarPreview = nullptr;
    }
    releaseFocusFromScene();
    for (QList<QQuickItem *> *items : sceneItemLists()) {
        const QList<QQuickItem *> doomed = *items;
        items->clear();
        m_view.m_retiredItems.retire(doomed);
    }
    m_view.m_interaction->clearNodeLookup();
    m_view._dragSourceNode = nullptr;
    m_view.m_retiredItems.destroy();

    m_view.unlockScrollInList();
    if (m_view._sceneRoot) {
        m_view._sceneRoot->setProperty("uiScaleFactor", m_view._scaleFactor);
        const OverlayFlags flags = overlayFlags(m_view.m_model && !m_view.m_model->searchString().isEmpty(),
                                                m_view.m_currentProjectUID, m_view.m_currentProjectLoadFlag);
        QmlCall::invoke(m_view._sceneRoot, "setProjectSettingsOverlayEnabled", {flags.project});
        QmlCall::invoke(m_view._sceneRoot, "setContextSettingsOverlayEnabled", {flags.context});
        QmlCall::invoke(m_view._sceneRoot, "setDashboardSettingsOverlayEnabled", {flags.dashboard});
        QmlCall::invoke(m_view._sceneRoot, "setTitleOptionsMenuEnabled", {flags.titleMenu});
    }
    m_view.loadProjectDashboardMenuFromSettings();
    if (QQuickItem *ribbon = m_view.sceneItem(names::ribbonBar))
        ribbon->setProperty("currentMapStyle", int(m_view._mapStyle));
    if (QQuickItem *topBar = m_view.sceneItem(names::topBar)) {
        topBar->setProperty("currentMapStyle", int(m_view._mapStyle));
        topBar->setProperty("currentGroupingStyle", int(m_view.m_groupingStyle));
        topBar->setProperty("currentColumnStyle", m_view._columnStyle - 1);
        topBar->setProperty("currentScaleFactor", m_view._scaleFactor);
    }
    m_view.loadInspectorUIStyle();
    m_view.reloadCloudSyncStatus();
    m_view.loadNodeUIStyle(m_view._mapStyle);
}

void AIActionMapWidget::SceneBuild::setupFlickableForList()
{
    QmlCall::invoke(m_view.sceneItem(names::scrollView), "setupFlickableForList");
}

void AIActionMapWidget::SceneBuild::setupFlickableForMap()
{
    QmlCall::invoke(m_view.sceneItem(names::scrollView), "setupFlickableForMap");
}

void AIActionMapWidget::SceneBuild::setupFlickableForMatrix()
{
    QmlCall::invoke(m_view.sceneItem(names::scrollView), "setupFlickableForMatrix");
}

void AIActionMapWidget::SceneBuild::setupFlickableForKanbanBoard()
{
    QmlCall::invoke(m_view.sceneItem(names::scrollView), "setupFlickableForKanbanBoard");
}

void AIActionMapWidget::SceneBuild::setupFlickableForDashboard()
{
    QmlCall::invoke(m_view.sceneItem(names::scrollView), "setupFlickableForDashboard");
}

void AIActionMapWidget::SceneBuild::setInDragModeForContainer(bool inDragOperation)
{
    if (m_view._sceneRoot)
        m_view._sceneRoot->setProperty("inDragOperation", inDragOperation);
}

void AIActionMapWidget::SceneBuild::_reloadFromModel()
{
    if (QQuickItem *background = m_view.sceneItem(names::background))
        background->update();
}

QQuickItem *AIActionMapWidget::SceneBuild::calendarPreview() const
{
    return m_view._calendarPreview;
}

std::array<QList<QQuickItem *> *, 5> AIActionMapWidget::SceneBuild::sceneItemLists()
{
    return {&m_view._nodemap, &m_view._connectionmap, &m_view._dashboardgraphmap, &m_view._dashboardframemap,
            &m_view._kanbanswimlanemap};
}

void AIActionMapWidget::SceneBuild::releaseFocusFromScene()
{
    QQuickWindow *window = m_view._sceneRoot ? m_view._sceneRoot->window() : nullptr;
    if (!window)
        return;
    const auto inScene = [this](QQuickItem *item) {
        for (; item; item = item->parentItem()) {
            for (const QList<QQuickItem *> *items : sceneItemLists()) {
                if (items->contains(item))
                    return true;
            }
        }
        return false;
    };
    // An editor of the old scene ends its edit while it is still in the
    // window: its focus handler stores the typed text, and must not run
    // while its item is being taken out. Ending the edit gives the focus to
    // the node, so it is moved away once more.
    QQuickItem *target = m_view.sceneItem(names::container);
    if (!target)
        target = m_view._sceneRoot;
    for (int pass = 0; pass < 2 && inScene(window->activeFocusItem()); ++pass)
        target->forceActiveFocus(Qt::OtherFocusReason);
}

int AIActionMapWidget::SceneBuild::retiredItemCount() const
{
    return m_view.m_retiredItems.count();
}

// ---- What the view hands on ----------------------------------------------------

void TaskViewSceneFace::_reloadFromModel()
{
    self().m_build->_reloadFromModel();
}

void TaskViewSceneFace::resetSceneView()
{
    self().m_build->resetSceneView();
}

void TaskViewSceneFace::setupFlickableForList()
{
    self().m_build->setupFlickableForList();
}

void TaskViewSceneFace::setupFlickableForMap()
{
    self().m_build->setupFlickableForMap();
}

void TaskViewSceneFace::setupFlickableForMatrix()
{
    self().m_build->setupFlickableForMatrix();
}

void TaskViewSceneFace::setupFlickableForKanbanBoard()
{
    self().m_build->setupFlickableForKanbanBoard();
}

void TaskViewSceneFace::setupFlickableForDashboard()
{
    self().m_build->setupFlickableForDashboard();
}

void TaskViewSceneFace::setInDragModeForContainer(bool inDragOperation)
{
    self().m_build->setInDragModeForContainer(inDragOperation);
}

QQuickItem *TaskViewSceneFace::calendarPreview() const
{
    return self().m_build->calendarPreview();
}

int TaskViewSceneFace::retiredItemCount() const
{
    return self().m_build->retiredItemCount();
}
