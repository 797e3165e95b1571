// The scene reset: every item of the old scene leaves the window and is
// destroyed before the reset returns; the overlays a list offers.
#include "ui/taskview/aiactionmapwidget.h"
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

void AIActionMapWidget::resetSceneView()
{
    // Nothing of the old scene may stay visible, reachable or alive once the
    // reset returns: its items all leave the window first, then all are
    // destroyed, so that the memory of a large scene comes back before the
    // next one is made. A walk still making nodes for it ends first.
    cancelPendingWalk();
    m_scene->stopCulling();
    if (_calendarPreview) {
        delete _calendarPreview.data();
        _calendarPreview = nullptr;
    }
    releaseFocusFromScene();
    for (QList<QQuickItem *> *items : sceneItemLists()) {
        const QList<QQuickItem *> doomed = *items;
        items->clear();
        m_retiredItems.retire(doomed);
    }
    clearNodeLookup();
    _dragSourceNode = nullptr;
    m_retiredItems.destroy();

    unlockScrollInList();
    if (_sceneRoot) {
        _sceneRoot->setProperty("uiScaleFactor", _scaleFactor);
        const OverlayFlags flags = overlayFlags(m_model && !m_model->searchString().isEmpty(),
                                                m_currentProjectUID, m_currentProjectLoadFlag);
        QmlCall::invoke(_sceneRoot, "setProjectSettingsOverlayEnabled", {flags.project});
        QmlCall::invoke(_sceneRoot, "setContextSettingsOverlayEnabled", {flags.context});
        QmlCall::invoke(_sceneRoot, "setDashboardSettingsOverlayEnabled", {flags.dashboard});
        QmlCall::invoke(_sceneRoot, "setTitleOptionsMenuEnabled", {flags.titleMenu});
    }
    loadProjectDashboardMenuFromSettings();
    if (QQuickItem *ribbon = sceneItem(names::ribbonBar))
        ribbon->setProperty("currentMapStyle", int(_mapStyle));
    if (QQuickItem *topBar = sceneItem(names::topBar)) {
        topBar->setProperty("currentMapStyle", int(_mapStyle));
        topBar->setProperty("currentGroupingStyle", int(m_groupingStyle));
        topBar->setProperty("currentColumnStyle", _columnStyle - 1);
        topBar->setProperty("currentScaleFactor", _scaleFactor);
    }
    loadInspectorUIStyle();
    reloadCloudSyncStatus();
    loadNodeUIStyle(_mapStyle);
}

void AIActionMapWidget::setupFlickableForList()
{
    QmlCall::invoke(sceneItem(names::scrollView), "setupFlickableForList");
}

void AIActionMapWidget::setupFlickableForMap()
{
    QmlCall::invoke(sceneItem(names::scrollView), "setupFlickableForMap");
}

void AIActionMapWidget::setupFlickableForMatrix()
{
    QmlCall::invoke(sceneItem(names::scrollView), "setupFlickableForMatrix");
}

void AIActionMapWidget::setupFlickableForKanbanBoard()
{
    QmlCall::invoke(sceneItem(names::scrollView), "setupFlickableForKanbanBoard");
}

void AIActionMapWidget::setupFlickableForDashboard()
{
    QmlCall::invoke(sceneItem(names::scrollView), "setupFlickableForDashboard");
}

void AIActionMapWidget::setInDragModeForContainer(bool inDragOperation)
{
    if (_sceneRoot)
        _sceneRoot->setProperty("inDragOperation", inDragOperation);
}

void AIActionMapWidget::_reloadFromModel()
{
    if (QQuickItem *background = sceneItem(names::background))
        background->update();
}

QQuickItem *AIActionMapWidget::calendarPreview() const
{
    return _calendarPreview;
}

std::array<QList<QQuickItem *> *, 5> AIActionMapWidget::sceneItemLists()
{
    return {&_nodemap, &_connectionmap, &_dashboardgraphmap, &_dashboardframemap, &_kanbanswimlanemap};
}

void AIActionMapWidget::releaseFocusFromScene()
{
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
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
    QQuickItem *target = sceneItem(names::container);
    if (!target)
        target = _sceneRoot;
    for (int pass = 0; pass < 2 && inScene(window->activeFocusItem()); ++pass)
        target->forceActiveFocus(Qt::OtherFocusReason);
}

int AIActionMapWidget::retiredItemCount() const
{
    return m_retiredItems.count();
}
