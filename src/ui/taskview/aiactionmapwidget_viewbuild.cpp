// The view build: one rebuild of the scene from the shown model, merged when
// asked for again while one runs, with the first pass of a long list made
// viewport first.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuilder.h"
#include "core/reserveduids.h"
#include "ui/taskview/pendingwalk.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/qmlcall.h"
#include "ui/taskview/scenelayout.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>

namespace names = QmlNames::TaskView;

namespace {

constexpr char kFilterBar[] = "mapFilterBar";

} // namespace

void AIActionMapWidget::reloadTaskmap()
{
    reloadTaskmap(true, QString(), false);
}

void AIActionMapWidget::reloadTaskmap(bool restore)
{
    reloadTaskmap(restore, QString(), false);
}

void AIActionMapWidget::reloadTaskmap(bool restore, const QString &selectUIDAfterReload)
{
    reloadTaskmap(restore, selectUIDAfterReload, false);
}

void AIActionMapWidget::reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit)
{
    // Noted for the callers' tests, which watch whether the list was rebuilt.
    m_recordedCalls.append(QStringLiteral("reloadTaskmap"));
    if (_mapReloadIsRunning || m_buildInProgress) {
        // Merged into one rebuild after the running one; the latest request
        // with a task to select wins.
        m_pendingBuild = {true, true, restore, selectUIDAfterReload, autoEdit};
        return;
    }
    ++m_sceneBuildCount;
    m_buildInProgress = true;
    m_buildProfile.reset();
    QElapsedTimer buildClock;
    buildClock.start();
    const double u = _uiScale;
    const QString search = m_model ? m_model->searchString() : QString();
    const QString modelUID = m_model ? m_model->currentModelUID() : QString();

    // A walk the last build left pending ends here: the new scene replaces it.
    const bool hadPendingWalk = !isSceneComplete();
    cancelPendingWalk();

    // 1. The user's place.
    QString rememberedUID;
    bool wasEditing = false;
    QVariant scrollX;
    QVariant scrollY;
    if (!restore) {
        if (_selectionModel)
            _selectionModel->clear();
    } else {
        if (selectionCount() == 1) {
            if (QQuickItem *node = currentItem()) {
                rememberedUID = node->property("itemUID").toString();
                wasEditing = isEditing();
            } else if (hadPendingWalk && _selectionModel) {
                // Selected while its row was still to be made.
                const QModelIndex current = _selectionModel->currentIndex();
                rememberedUID = current.sibling(current.row(), ActionModel::UidColumn).data().toString();
            }
        }
        QQuickItem *scrollView = sceneItem(names::scrollView);
        QmlCall::invoke(scrollView, "mapX", {}, &scrollX);
        QmlCall::invoke(scrollView, "mapY", {}, &scrollY);
    }

    // 2. An empty scene.
    resetSceneView();
    _dropTargetNode = nullptr;

    // 3. Drops into the container.
    if (QQuickItem *container = sceneItem(names::container)) {
        container->setProperty("swipeActionOngoing_", false);
        QmlCall::invoke(container, _readOnly ? names::disableDropMode : names::enableDropMode);
    }

    // 4. The bars.
    initScopeBar(search);
    initTopBar();
    updateInboxCounter();

    // 5. Whether the list takes drops.
    if (_sceneRoot) {
        const QString &list = m_currentProjectUID;
        const bool refused = _readOnly
                             || (ReservedUids::isGlobal(list) && list != ReservedUids::kInbox)
                             || (ReservedUids::isInternal(list)
                                 && !ReservedUids::isReview(list));
        _sceneRoot->setProperty("isValidDropTarget", !refused);
    }

    // 6. The filter bar.
    if (QQuickItem *filterBar = sceneItem(kFilterBar)) {
        const bool dayLists = modelUID == ReservedUids::kNextSteps
                              || modelUID == ReservedUids::kSomeday;
        if (!search.isEmpty()) {
            QmlCall::invoke(filterBar, "hideFilterBar");
        } else if (modelUID == ReservedUids::kDuration) {
            filterBar->setProperty("sideBarButtonType", 1);
            reloadDurationBarCounters();
            QmlCall::invoke(filterBar, "showFilterBar", {_pickerbarDurationIndex, false});
        } else if (dayLists && _pickerbarCalendarDTS.length() >= 10) {
            filterBar->setProperty("sideBarButtonType", 0);
            reloadCalendarBarCounters();
            QmlCall::invoke(filterBar, "expandFilterBar", {false, _pickerbarCalendarDTS});
        } else if (dayLists) {
            filterBar->setProperty("sideBarButtonType", 0);
            reloadCalendarBarCounters();
            if (modelUID == ReservedUids::kSomeday)
                _pickerbarDateIndex = 0;
            QmlCall::invoke(filterBar, "showFilterBar", {_pickerbarDateIndex, true});
        } else {
            QmlCall::invoke(filterBar, "hideFilterBar");
        }
    }

    // 7. Filling starts.
    _mapReloadIsRunning = true;
    _maxX = 0;
    _maxY = 0;
    if (_mapStyle == TaskListStyle)
        setupFlickableForList();
    else
        setupFlickableForMap();
    emit sceneBuildStarted();

    // 8. The calendar preview above the next steps of one day.
    int previewHeight = 0;
    if (search.isEmpty() && modelUID == ReservedUids::kNextSteps && m_model) {
        if (QQuickItem *container = sceneItem(names::container))
            container->setProperty("documentPixelScaleFactor", _scaleFactor * u);
        const QDateTime start = m_model->fromDate();
        const QDateTime end = m_model->tillDate();
        const qint64 days = start.isValid() && end.isValid() ? start.daysTo(end) : 0;
        if (days == 0 || days == 1) {
            _calendarPreview = createOSCalendarPreview(start, end);
            if (_calendarPreview)
                previewHeight = _calendarPreview->property("height").toInt();
        }
    }

    // 9.-12. The root node and the walk.
    if (m_model && m_model->rowCount(QModelIndex()) > 0) {
        const XA_MapStyles shownStyle = _mapStyle;
        const bool searchAsList = !search.isEmpty()
                                  && (shownStyle == DashboardStyle || shownStyle == KanbanStyle
                                      || shownStyle == EisenhowerStyle);
        const bool listRoot = shownStyle == TaskListStyle;
        const int rootX = listRoot ? int(-_treeItemSpacingX + (_runsOnTinyScreen ? 4 : 12) * u) : int(12 * u);
        const int rootY = int(previewHeight + 12 * u);

        QString rootUID = QStringLiteral("puid");
        QString rootProject = QStringLiteral("puid");
        QString rootType = QStringLiteral("I");
        QString rootTitle = QStringLiteral("ROOT");
        const int viewType = m_model->currentModelType();
        if (TaskViewParameters::isProjectView(viewType)) {
            rootUID = ReservedUids::kSectionHeader;
            rootProject = modelUID;
            rootTitle = m_model->getProjectNameForProjectUID(modelUID, true);
        } else if (viewType == TaskViewParameters::ContextView) {
            rootUID = ReservedUids::kSectionHeader;
            rootProject = modelUID;
            rootType = QStringLiteral("C");
            rootTitle = m_model->getContextNameForContextUID(modelUID);
        }

        // Search results are laid out by the list's rules in the styles that
        // place nodes into panels or lanes.
        if (searchAsList)
            _mapStyle = TaskListStyle;
        QQuickItem *root =
            createMapNode(m_model->index(-1, 0, QModelIndex()), rootUID, rootProject, rootType, rootTitle, rootX, rootY);
        if (root) {
            root->setVisible(!listRoot);
            _layoutCursorX = rootX;
            _layoutCursorY = rootY;
            _layoutFirstRowY = rootY + _itemHeight + _itemSpacingY;
            m_nodeIndex.append(root, rootUID);
            QPoint docking(0, 0);
            if (shownStyle == WorkBreakdownStyle) {
                docking = QPoint(rootX + _itemWidth / 2, rootY + root->property("height").toInt());
            } else if (shownStyle == MindMapStyle) {
                root->setY(root->y() + (_itemHeight - root->property("height").toInt()) / 2);
                docking = QPoint(rootX + _itemWidth, rootY + _itemHeight / 2);
            }
            // A list, a mind map or a WBS is made viewport first: the rows
            // of what will be shown, a quarter viewport beyond it, and the
            // row to select; the rest follows after the first frame, the
            // next rows within a slice or two, well before a wheel can
            // reach them. Search results are a list in every style, and
            // made like one.
            if ((isSlicedStyle(shownStyle) || searchAsList) && m_scene->viewportFirst()) {
                QQuickItem *scrollView = sceneItem(names::scrollView);
                int viewport = scrollView ? scrollView->property("viewportHeight").toInt() : 0;
                if (viewport <= 0)
                    viewport = scrollView && scrollView->height() > 0 ? int(scrollView->height()) : 1080;
                const int viewportWidth = scrollView && scrollView->width() > 0 ? int(scrollView->width()) : 1920;
                m_walkPause.armed = true;
                m_walkPause.shownStyle = shownStyle;
                m_walkPause.bottomY = std::max(0, restore ? scrollY.toInt() : 0) + viewport + viewport / 4;
                m_walkPause.rightX =
                    std::max(0, restore ? scrollX.toInt() : 0) + viewportWidth + viewportWidth / 4;
                const QString target = !restore ? QString()
                                                : (selectUIDAfterReload.isEmpty() ? rememberedUID : selectUIDAfterReload);
                m_walkPause.targetUID =
                    !target.isEmpty() && m_model->indexForUID(target, QString()).isValid() ? target : QString();
            }
            parseTree(m_model->index(-1, 0, QModelIndex()), root, 0, docking, QString(), 0);
            m_walkPause = WalkPause();
            if (m_scene->walk())
                _maxY = std::max(_maxY, m_scene->walk()->estimatedBottom);
            // A map's rows need no node to be placed: its whole extent is
            // known now, and the slices never resize it.
            if (PendingWalk *walk = m_scene->walk();
                walk && (shownStyle == MindMapStyle || shownStyle == WorkBreakdownStyle))
                walk->plannedExtent = plannedMapExtent(shownStyle, previewHeight);

            // 13. The WBS root over the middle of its columns; of a WBS made
            // in slices, when the last column is placed.
            if (shownStyle == WorkBreakdownStyle && !m_scene->walk())
                centerWorkBreakdownRoot(_maxX);
        }
        _mapStyle = shownStyle;
    }

    // 14. The finish.
    _mapReloadIsRunning = false;
    const PendingWalk *pending = m_scene->walk();
    if (pending && pending->plannedExtent.isValid()) {
        _maxX = pending->plannedExtent.width();
        _maxY = pending->plannedExtent.height();
    } else {
        if (_mapStyle == MindMapStyle) {
            _maxY += _itemHeight;
            _maxX += _itemWidth;
        }
        _maxX += int(24 * u);
        _maxY += int(64 * u);
    }
    m_lastBuildExtent = QSize(_maxX, _maxY);
    setMapSizeByMax(_maxX, _maxY, true, true);

    // 15. The user's place back.
    if (!restore) {
        syncDisplayWithSelectionModel();
        if (autoEdit) {
            if (isTaskInspectorVisible())
                loadInspectorValues();
            edit();
        }
    } else {
        const QString uid = selectUIDAfterReload.isEmpty() ? rememberedUID : selectUIDAfterReload;
        // The first pass made it, if the list holds it.
        QQuickItem *node = uid.isEmpty() ? nullptr : m_nodeIndex.find(uid);
        // A view without a scene (no container loaded) has no nodes; its
        // selection still follows the task asked for, for the commands that
        // read it.
        const bool headless = !_sceneRoot && !uid.isEmpty();
        if ((node || headless) && m_model && _selectionModel) {
            if (node)
                QmlCall::invoke(node, "select", {false});
            const QModelIndex index = m_model->indexForUID(uid, QString());
            const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
            _selectionModel->clear();
            _selectionModel->select(index, flags);
            _selectionModel->setCurrentIndex(index, flags);
            emit selectionChanged(index);
        }
        if (QQuickItem *scrollView = sceneItem(names::scrollView)) {
            if (_maxX > scrollView->width())
                QmlCall::invoke(scrollView, "mapSetX", {scrollX});
            if (_maxY > scrollView->height())
                QmlCall::invoke(scrollView, "mapSetY", {scrollY});
        }
        if (wasEditing || autoEdit) {
            _forceInspectorAutoshow = true;
            if (isTaskInspectorVisible()) {
                setTaskInspectorSelectionCount(1, _readOnly);
                loadInspectorValues();
            }
            edit();
        } else {
            if (node)
                ensureVisible(node);
            else
                setFocus(Qt::MouseFocusReason);
            // The user's place came back: an inspector shown before the
            // rebuild stays shown even where no node is selected now.
            _forceInspectorAutoshow = true;
            syncDisplayWithSelectionModel();
        }
    }
    m_buildProfile.totalNs = buildClock.nsecsElapsed();
    m_buildInProgress = false;
    emit sceneBuildFinished();
    if (m_scene->walk())
        m_scene->start();
    else
        emit sceneCompleted();

    if (m_pendingBuild.requested)
        scheduleReload(0);
}

QString AIActionMapWidget::rootNodeUID() const
{
    if (_nodemap.isEmpty() || !_nodemap.first())
        return {};
    QQuickItem *root = _nodemap.first();
    if (root->property("itemUID").toString() != ReservedUids::kSectionHeader)
        return {};
    return root->property("itemProjectUID").toString();
}

void AIActionMapWidget::reloadRootNode()
{
    if (_nodemap.isEmpty() || !_nodemap.first() || !m_model)
        return;
    if (m_model->currentModelType() != TaskViewParameters::ProjectView)
        return;
    const QString uid = m_model->currentModelUID();
    QQuickItem *root = _nodemap.first();
    QmlCall::invoke(root, "setTitle", {m_model->getProjectNameForProjectUID(uid, true)});
    QmlCall::invoke(root, "setStatus", {m_model->getProjectStatusForProjectUID(uid)});
    QmlCall::invoke(root, "setRunstatus", {m_model->getProjectRunstatusForProjectUID(uid)});
}

void AIActionMapWidget::reloadNode(const QString &uid)
{
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    reloadNode(index);
}

QSize AIActionMapWidget::lastBuildExtent() const
{
    return m_lastBuildExtent;
}

void AIActionMapWidget::refitMapToViewport()
{
    if (m_buildInProgress || _mapReloadIsRunning || _startupPrepIsRunning)
        return;
    setMapSizeByMax(_maxX, _maxY, true, false);
}

bool AIActionMapWidget::isSlicedStyle(int style)
{
    // The work-breakdown structure's columns stand side by side: it is made
    // in slices since its extent is worked out before its nodes, so no slice
    // widens the container.
    return style == TaskListStyle || style == MindMapStyle || style == WorkBreakdownStyle;
}

QSize AIActionMapWidget::plannedMapExtent(int style, int topInset) const
{
    if (!m_model)
        return {};
    const XATheme *theme = xaTheme();
    SceneLayout::Metrics metrics;
    metrics.uiScale = _uiScale;
    metrics.nodeScale = _uiScale * _scaleFactor;
    metrics.listNodeScale = theme ? theme->scale() : 1.0;
    metrics.itemSpacingX = _itemSpacingX;
    metrics.itemSpacingY = _itemSpacingY;
    metrics.treeItemSpacingX = _treeItemSpacingX;
    metrics.nodePadding = _nodePadding;
    metrics.wbsItemSpacingX = _wbsItemSpacingX;
    metrics.wbsItemSpacingY = _wbsItemSpacingY;
    metrics.previewLines = m_numberOfPreviewLines;
    metrics.tinyScreen = _runsOnTinyScreen;
    SceneLayout::Viewport viewport;
    viewport.topInset = topInset;
    if (QQuickItem *scrollView = sceneItem(names::scrollView)) {
        viewport.width = scrollView->property(names::viewportWidth).toInt();
        viewport.height = scrollView->property(names::viewportHeight).toInt();
        viewport.scrollWidth = int(scrollView->width());
        viewport.scrollHeight = int(scrollView->height());
    }
    const bool context = m_model->currentModelType() == TaskViewParameters::ContextView;
    SceneLayout layout(metrics);
    layout.layoutTree(*m_model, style == WorkBreakdownStyle ? SceneLayout::WorkBreakdown : SceneLayout::MindMap,
                      viewport, context ? QStringLiteral("C") : QStringLiteral("I"), _collapsedKeys);
    return layout.extent();
}

void AIActionMapWidget::centerWorkBreakdownRoot(int maxX)
{
    QQuickItem *root = _nodemap.value(0);
    if (!root)
        return;
    // The columns' connectors start where the root docked them, below it.
    const int dockingY = int(root->y()) + root->property("height").toInt();
    const int oldX = int(root->x());
    const int newX = maxX / 2 - int(root->width()) / 2;
    root->setX(newX);
    for (QQuickItem *connector : qAsConst(_connectionmap)) {
        if (connector && connector->property("y").toInt() == dockingY) {
            connector->setProperty("x", maxX / 2);
            connector->setProperty("width", connector->property("width").toInt() + (oldX - newX));
        }
    }
}
