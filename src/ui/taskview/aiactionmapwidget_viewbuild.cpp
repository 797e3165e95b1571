// The view build: one rebuild of the scene from the shown model, merged when
// asked for again while one runs, with the first pass of a long list made
// viewport first.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"
#include "core/reserveduids.h"
#include "ui/taskview/pendingwalk.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/qmlcall.h"
#include "ui/taskview/scenelayout.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>

namespace names = QmlNames::TaskView;

namespace {

constexpr char kFilterBar[] = "mapFilterBar";

} // namespace

void AIActionMapWidget::SceneBuild::rereadShownList()
{
    ActionModel *model = m_view.model();
    if (!model)
        return;
    // Read before the model reloads, which clears the selection.
    const QString current = m_view.currentUID();
    model->reloadItems();
    if (m_view._mapStyle == KanbanStyle)
        m_view.reloadKanbanBoard(true);
    else
        reloadTaskmap(true, current, false);
}

void AIActionMapWidget::SceneBuild::reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit)
{
    // Noted for the callers' tests, which watch whether the list was rebuilt.
    m_view.m_recordedCalls.append(QStringLiteral("reloadTaskmap"));
    if (m_view._mapReloadIsRunning || m_view.m_buildInProgress) {
        // Merged into one rebuild after the running one; the latest request
        // with a task to select wins.
        m_view.m_pendingBuild = {true, true, restore, selectUIDAfterReload, autoEdit};
        return;
    }
    // The matrix is rebuilt as itself, with the task asked for selected in
    // its quadrant (a task just added, a task moved), not as a list drawn
    // over its panels. A search shows its results as a list.
    const QString search = m_view.m_model ? m_view.m_model->searchString() : QString();
    if (search.isEmpty() && m_view._mapStyle == EisenhowerStyle
        && m_view.m_currentProjectUID != ReservedUids::kProjectDashboard) {
        m_view.reloadEisenhowerMatrix(false);
        m_view.m_interaction->selectAfterMatrixBuild(selectUIDAfterReload, autoEdit);
        return;
    }
    ++m_view.m_sceneBuildCount;
    m_view.m_buildInProgress = true;
    m_view.m_buildProfile.reset();
    QElapsedTimer buildClock;
    buildClock.start();
    const double u = m_view._uiScale;
    const QString modelUID = m_view.m_model ? m_view.m_model->currentModelUID() : QString();

    // A walk the last build left pending ends here: the new scene replaces it.
    const bool hadPendingWalk = !isSceneComplete();
    cancelPendingWalk();

    // 1. The user's place.
    const NodeInteraction::PlaceInList place = m_view.m_interaction->notePlaceBeforeBuild(restore, hadPendingWalk);

    // 2. An empty scene.
    resetSceneView();
    m_view._dropTargetNode = nullptr;

    // 3. Drops into the container.
    if (QQuickItem *container = m_view.sceneItem(names::container)) {
        container->setProperty("swipeActionOngoing_", false);
        QmlCall::invoke(container, m_view._readOnly ? names::disableDropMode : names::enableDropMode);
    }

    // 4. The bars.
    m_view.initScopeBar(search);
    m_view.initTopBar();
    m_view.updateInboxCounter();

    // 5. Whether the list takes drops.
    if (m_view._sceneRoot) {
        const QString &list = m_view.m_currentProjectUID;
        const bool refused = m_view._readOnly
                             || (ReservedUids::isGlobal(list) && list != ReservedUids::kInbox)
                             || (ReservedUids::isInternal(list)
                                 && !ReservedUids::isReview(list));
        m_view._sceneRoot->setProperty("isValidDropTarget", !refused);
    }

    // 6. The filter bar.
    if (QQuickItem *filterBar = m_view.sceneItem(kFilterBar)) {
        const bool dayLists = modelUID == ReservedUids::kNextSteps
                              || modelUID == ReservedUids::kSomeday;
        if (!search.isEmpty()) {
            QmlCall::invoke(filterBar, "hideFilterBar");
        } else if (modelUID == ReservedUids::kDuration) {
            filterBar->setProperty("sideBarButtonType", 1);
            m_view.reloadDurationBarCounters();
            QmlCall::invoke(filterBar, "showFilterBar", {m_view._pickerbarDurationIndex, false});
        } else if (dayLists && m_view._pickerbarCalendarDTS.length() >= 10) {
            filterBar->setProperty("sideBarButtonType", 0);
            m_view.reloadCalendarBarCounters();
            QmlCall::invoke(filterBar, "expandFilterBar", {false, m_view._pickerbarCalendarDTS});
        } else if (dayLists) {
            filterBar->setProperty("sideBarButtonType", 0);
            m_view.reloadCalendarBarCounters();
            if (modelUID == ReservedUids::kSomeday)
                m_view._pickerbarDateIndex = 0;
            QmlCall::invoke(filterBar, "showFilterBar", {m_view._pickerbarDateIndex, true});
        } else {
            QmlCall::invoke(filterBar, "hideFilterBar");
        }
    }

    // 7. Filling starts.
    m_view._mapReloadIsRunning = true;
    m_view._maxX = 0;
    m_view._maxY = 0;
    if (m_view._mapStyle == TaskListStyle)
        setupFlickableForList();
    else
        setupFlickableForMap();
    emit m_view.sceneBuildStarted();

    // 8. The calendar preview above the next steps of one day.
    int previewHeight = 0;
    if (search.isEmpty() && modelUID == ReservedUids::kNextSteps && m_view.m_model) {
        if (QQuickItem *container = m_view.sceneItem(names::container))
            container->setProperty("documentPixelScaleFactor", m_view._scaleFactor * u);
        const QDateTime start = m_view.m_model->fromDate();
        const QDateTime end = m_view.m_model->tillDate();
        const qint64 days = start.isValid() && end.isValid() ? start.daysTo(end) : 0;
        if (days == 0 || days == 1) {
            m_view._calendarPreview = m_view.createOSCalendarPreview(start, end);
            if (m_view._calendarPreview)
                previewHeight = qRound(m_view._calendarPreview->height());
        }
    }

    // 9.-12. The root node and the walk.
    if (m_view.m_model && m_view.m_model->rowCount(QModelIndex()) > 0) {
        const XA_MapStyles shownStyle = m_view._mapStyle;
        const bool searchAsList = !search.isEmpty()
                                  && (shownStyle == DashboardStyle || shownStyle == KanbanStyle
                                      || shownStyle == EisenhowerStyle);
        const bool listRoot = shownStyle == TaskListStyle;
        const int rootX =
            listRoot ? int(-m_view._treeItemSpacingX + (m_view._runsOnTinyScreen ? 4 : 12) * u) : int(12 * u);
        const int rootY = int(previewHeight + 12 * u);

        QString rootUID = QStringLiteral("puid");
        QString rootProject = QStringLiteral("puid");
        QString rootType = QStringLiteral("I");
        QString rootTitle = QStringLiteral("ROOT");
        const int viewType = m_view.m_model->currentModelType();
        if (TaskViewParameters::isProjectView(viewType)) {
            rootUID = ReservedUids::kSectionHeader;
            rootProject = modelUID;
            rootTitle = m_view.m_model->getProjectNameForProjectUID(modelUID, true);
        } else if (viewType == TaskViewParameters::ContextView) {
            rootUID = ReservedUids::kSectionHeader;
            rootProject = modelUID;
            rootType = QStringLiteral("C");
            rootTitle = m_view.m_model->getContextNameForContextUID(modelUID);
        }

        // Search results are laid out by the list's rules in the styles that
        // place nodes into panels or lanes.
        if (searchAsList)
            m_view._mapStyle = TaskListStyle;
        QQuickItem *root = createMapNode(m_view.m_model->index(-1, 0, QModelIndex()), rootUID, rootProject, rootType,
                                         rootTitle, rootX, rootY);
        if (root) {
            root->setVisible(!listRoot);
            m_layoutCursorX = rootX;
            m_view._layoutCursorY = rootY;
            m_layoutFirstRowY = rootY + m_view._itemHeight + m_view._itemSpacingY;
            m_view.m_nodeIndex.append(root, rootUID);
            QPoint docking(0, 0);
            if (shownStyle == WorkBreakdownStyle) {
                docking = QPoint(rootX + m_view._itemWidth / 2, rootY + qRound(root->height()));
            } else if (shownStyle == MindMapStyle) {
                root->setY(root->y() + (m_view._itemHeight - qRound(root->height())) / 2);
                docking = QPoint(rootX + m_view._itemWidth, rootY + m_view._itemHeight / 2);
            }
            // A list, a mind map or a WBS is made viewport first: the rows
            // of what will be shown, a quarter viewport beyond it, and the
            // row to select; the rest follows after the first frame, the
            // next rows within a slice or two, well before a wheel can
            // reach them. Search results are a list in every style, and
            // made like one.
            if ((isSlicedStyle(shownStyle) || searchAsList) && m_scene->viewportFirst()) {
                QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
                int viewport = scrollView ? scrollView->property("viewportHeight").toInt() : 0;
                if (viewport <= 0)
                    viewport = scrollView && scrollView->height() > 0 ? int(scrollView->height()) : 1080;
                const int viewportWidth = scrollView && scrollView->width() > 0 ? int(scrollView->width()) : 1920;
                m_walkPause.armed = true;
                m_walkPause.shownStyle = shownStyle;
                m_walkPause.bottomY = std::max(0, restore ? place.scrollY.toInt() : 0) + viewport + viewport / 4;
                m_walkPause.rightX =
                    std::max(0, restore ? place.scrollX.toInt() : 0) + viewportWidth + viewportWidth / 4;
                const QString target = !restore ? QString()
                                                : (selectUIDAfterReload.isEmpty() ? place.uid : selectUIDAfterReload);
                m_walkPause.targetUID =
                    !target.isEmpty() && m_view.m_model->indexForUID(target, QString()).isValid() ? target : QString();
                // Coming back to a place far down, the rows above it lie far
                // from what shows: they are made hollow, and make their
                // parts if the view scrolls up to them. A WBS fills its
                // columns from the top, each as far down as the place. The
                // place is in the zoomed view's measures, the rows in the
                // map's.
                const int placeY = restore ? place.scrollY.toInt() : 0;
                const QQuickItem *container = m_view.sceneItem(names::container);
                const qreal zoom = container && container->scale() > 0 ? container->scale() : 1.0;
                if (shownStyle != WorkBreakdownStyle && placeY > viewport)
                    m_scene->hideNodesMadeAbove(int((placeY - viewport) / zoom));
            }
            parseTree(m_view.m_model->index(-1, 0, QModelIndex()), root, 0, docking, QString(), 0);
            m_walkPause = WalkPause();
            m_scene->hideNodesMadeBelow(-1);
            // Rows made hollow show as the view scrolls to them, also when
            // the first pass made the whole list.
            if (m_scene->madeHiddenNodes() && !m_scene->walk())
                m_scene->cullLateNodes(shownStyle);
            if (m_scene->walk())
                m_view._maxY = std::max(m_view._maxY, m_scene->walk()->estimatedBottom);
            // A map's rows need no node to be placed: its whole extent is
            // known now, and the slices never resize it.
            if (PendingWalk *walk = m_scene->walk();
                walk && (shownStyle == MindMapStyle || shownStyle == WorkBreakdownStyle))
                walk->plannedExtent = plannedMapExtent(shownStyle, previewHeight);

            // 13. The WBS root over the middle of its columns; of a WBS made
            // in slices, when the last column is placed.
            if (shownStyle == WorkBreakdownStyle && !m_scene->walk())
                centerWorkBreakdownRoot(m_view._maxX);
        }
        m_view._mapStyle = shownStyle;
    }

    // 14. The finish.
    m_view._mapReloadIsRunning = false;
    const PendingWalk *pending = m_scene->walk();
    if (pending && pending->plannedExtent.isValid()) {
        m_view._maxX = pending->plannedExtent.width();
        m_view._maxY = pending->plannedExtent.height();
    } else {
        if (m_view._mapStyle == MindMapStyle) {
            m_view._maxY += m_view._itemHeight;
            m_view._maxX += m_view._itemWidth;
        }
        m_view._maxX += int(24 * u);
        m_view._maxY += int(64 * u);
    }
    m_lastBuildExtent = QSize(m_view._maxX, m_view._maxY);
    setMapSizeByMax(m_view._maxX, m_view._maxY, true, true);

    // 15. The user's place back.
    m_view.m_interaction->restorePlaceAfterBuild(restore, place, selectUIDAfterReload, autoEdit);
    m_view.m_buildProfile.totalNs = buildClock.nsecsElapsed();
    m_view.m_buildInProgress = false;
    emit m_view.sceneBuildFinished();
    if (m_scene->walk())
        m_scene->start();
    else
        emit m_view.sceneCompleted();
}

QString AIActionMapWidget::SceneBuild::rootNodeUID() const
{
    if (m_view._nodemap.isEmpty() || !m_view._nodemap.first())
        return {};
    QQuickItem *root = m_view._nodemap.first();
    if (NodeItem::uidOf(root) != ReservedUids::kSectionHeader)
        return {};
    return NodeItem::projectUidOf(root);
}

void AIActionMapWidget::SceneBuild::reloadRootNode()
{
    if (m_view._nodemap.isEmpty() || !m_view._nodemap.first() || !m_view.m_model)
        return;
    if (m_view.m_model->currentModelType() != TaskViewParameters::ProjectView)
        return;
    const QString uid = m_view.m_model->currentModelUID();
    QQuickItem *root = m_view._nodemap.first();
    QmlCall::invoke(root, "setTitle", {m_view.m_model->getProjectNameForProjectUID(uid, true)});
    QmlCall::invoke(root, "setStatus", {m_view.m_model->getProjectStatusForProjectUID(uid)});
    QmlCall::invoke(root, "setRunstatus", {m_view.m_model->getProjectRunstatusForProjectUID(uid)});
}

void AIActionMapWidget::SceneBuild::reloadNode(const QString &uid)
{
    if (!m_view.m_model)
        return;
    const QModelIndex index = m_view.m_model->indexForUID(uid, QString());
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    m_view.reloadNode(index);
}

QSize AIActionMapWidget::SceneBuild::lastBuildExtent() const
{
    return m_lastBuildExtent;
}

void AIActionMapWidget::SceneBuild::refitMapToViewport()
{
    if (m_view.m_buildInProgress || m_view._mapReloadIsRunning || m_view._startupPrepIsRunning)
        return;
    setMapSizeByMax(m_view._maxX, m_view._maxY, true, false);
}

QSize AIActionMapWidget::SceneBuild::plannedMapExtent(int style, int topInset) const
{
    if (!m_view.m_model)
        return {};
    const XATheme *theme = xaTheme();
    SceneLayout::Metrics metrics;
    metrics.uiScale = m_view._uiScale;
    metrics.nodeScale = m_view._uiScale * m_view._scaleFactor;
    metrics.listNodeScale = theme ? theme->scale() : 1.0;
    metrics.itemSpacingX = m_view._itemSpacingX;
    metrics.itemSpacingY = m_view._itemSpacingY;
    metrics.treeItemSpacingX = m_view._treeItemSpacingX;
    metrics.nodePadding = m_view._nodePadding;
    metrics.wbsItemSpacingX = m_view._wbsItemSpacingX;
    metrics.wbsItemSpacingY = m_view._wbsItemSpacingY;
    metrics.previewLines = m_view.m_numberOfPreviewLines;
    metrics.tinyScreen = m_view._runsOnTinyScreen;
    SceneLayout::Viewport viewport;
    viewport.topInset = topInset;
    if (QQuickItem *scrollView = m_view.sceneItem(names::scrollView)) {
        viewport.width = scrollView->property(names::viewportWidth).toInt();
        viewport.height = scrollView->property(names::viewportHeight).toInt();
        viewport.scrollWidth = int(scrollView->width());
        viewport.scrollHeight = int(scrollView->height());
    }
    const bool context = m_view.m_model->currentModelType() == TaskViewParameters::ContextView;
    SceneLayout layout(metrics);
    layout.layoutTree(*m_view.m_model, style == WorkBreakdownStyle ? SceneLayout::WorkBreakdown : SceneLayout::MindMap,
                      viewport, context ? QStringLiteral("C") : QStringLiteral("I"), m_view._collapsedKeys);
    return layout.extent();
}

void AIActionMapWidget::SceneBuild::centerWorkBreakdownRoot(int maxX)
{
    QQuickItem *root = m_view._nodemap.value(0);
    if (!root)
        return;
    // The columns' connectors start where the root docked them, below it.
    const int dockingY = int(root->y()) + qRound(root->height());
    const int oldX = int(root->x());
    const int newX = maxX / 2 - int(root->width()) / 2;
    root->setX(newX);
    for (QQuickItem *connector : qAsConst(m_view._connectionmap)) {
        if (connector && qRound(connector->y()) == dockingY) {
            connector->setProperty("x", maxX / 2);
            connector->setProperty("width", qRound(connector->width()) + (oldX - newX));
        }
    }
}

// ---- What the view hands on ----------------------------------------------------

void TaskViewSceneFace::reloadTaskmap()
{
    self().m_build->reloadTaskmap(true, QString(), false);
}

void TaskViewSceneFace::reloadTaskmap(bool restore)
{
    self().m_build->reloadTaskmap(restore, QString(), false);
}

void TaskViewSceneFace::reloadTaskmap(bool restore, const QString &selectUIDAfterReload)
{
    self().m_build->reloadTaskmap(restore, selectUIDAfterReload, false);
}

void TaskViewSceneFace::reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit)
{
    self().m_build->reloadTaskmap(restore, selectUIDAfterReload, autoEdit);
}

QString TaskViewSceneFace::rootNodeUID() const
{
    return self().m_build->rootNodeUID();
}

void TaskViewSceneFace::reloadRootNode()
{
    self().m_build->reloadRootNode();
}

void TaskViewSceneFace::reloadNode(const QString &uid)
{
    self().m_build->reloadNode(uid);
}

QSize TaskViewSceneFace::lastBuildExtent() const
{
    return self().m_build->lastBuildExtent();
}

void TaskViewSceneFace::refitMapToViewport()
{
    self().m_build->refitMapToViewport();
}
