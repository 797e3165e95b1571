// The scene completion: the rest of a list made in slices from the event
// loop after its first pass, and the one named step that makes it at once
// for callers that need every node.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/pendingwalk.h"

#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace names = QmlNames::TaskView;

namespace {

// The rows of a list made in slices that are drawn: one viewport above and
// one below the shown part of the list.
QPair<int, int> lateRowsWindow(QQuickItem *scrollView)
{
    if (!scrollView)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    QVariant offset;
    QmlCall::invoke(scrollView, "mapY", {}, &offset);
    int viewport = scrollView->property("viewportHeight").toInt();
    if (viewport <= 0)
        viewport = int(scrollView->height());
    const int top = offset.toInt();
    return {top - viewport, top + 2 * viewport};
}

} // namespace

bool AIActionMapWidget::isSceneComplete() const
{
    return !m_pendingWalk;
}

int AIActionMapWidget::madeNodeCount() const
{
    return int(_nodemap.size());
}

void AIActionMapWidget::setViewportFirstBuild(bool on)
{
    m_viewportFirstBuild = on;
}

void AIActionMapWidget::setSceneSliceBudget(int milliseconds)
{
    m_sceneSliceBudgetMs = std::max(1, milliseconds);
}

void AIActionMapWidget::completeScene()
{
    if (!m_pendingWalk || m_pendingWalk->running)
        return;
    runPendingWalk(0);
}

void AIActionMapWidget::completeSceneBelow(int y)
{
    // The WBS fills its columns left to right, each from the top: a point
    // below a column's cursor may be in a column still to come.
    if (m_pendingWalk && (m_pendingWalk->style == WorkBreakdownStyle || y >= m_pendingWalk->layout.cursorY))
        completeScene();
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
    if (m_walkTimer)
        m_walkTimer->stop();
    if (!m_pendingWalk)
        return;
    const QSharedPointer<PendingWalk> walk = m_pendingWalk;
    m_pendingWalk.reset();
    walk->cancelled = true;
    for (const QMetaObject::Connection &connection : qAsConst(walk->connections))
        disconnect(connection);
    walk->connections.clear();
    walk->cache.reset();
}

void AIActionMapWidget::watchPendingWalk()
{
    PendingWalk *walk = m_pendingWalk.data();
    if (!walk || !walk->model)
        return;
    // A reset or a new order makes every saved place meaningless; the
    // rebuild that the change queues makes the scene anew.
    QAbstractItemModel *model = walk->model.data();
    walk->connections << connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                                 &AIActionMapWidget::cancelPendingWalk);
    walk->connections << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                 &AIActionMapWidget::cancelPendingWalk);
    walk->connections << connect(model, &QObject::destroyed, this, &AIActionMapWidget::cancelPendingWalk);

    // How many rows are left, for the list's height: the saved stack's rows
    // and everything below them that is not collapsed.
    int left = 0;
    QList<QModelIndex> pending;
    for (const TaskViewWalkFrame &frame : qAsConst(walk->stack)) {
        const QModelIndex parent =
            frame.isRoot ? model->index(-1, 0, QModelIndex()) : QModelIndex(frame.keptIndex);
        const int rows = model->rowCount(parent);
        for (int row = frame.row; row < rows; ++row)
            pending.append(model->index(row, 0, parent));
    }
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeLast();
        if (!index.isValid())
            continue;
        ++left;
        const int rows = model->rowCount(index);
        if (rows < 1)
            continue;
        const QString key = index.sibling(index.row(), ActionModel::UidColumn).data().toString() + QLatin1Char(';')
                            + index.sibling(index.row(), ActionModel::ProjectUidColumn).data().toString();
        if (_collapsedKeys.contains(key))
            continue;
        for (int row = 0; row < rows; ++row)
            pending.append(model->index(row, 0, index));
    }
    QQuickItem *scrollView = sceneItem(names::scrollView);
    m_lateNodesScrollView = scrollView;
    m_cullListNodes = true;
    walk->containerWidth = scrollView ? scrollView->width() : _maxX + 22;
    const int made = std::max(1, walk->madeRows);
    const int average = (walk->layout.cursorY - walk->startY) / made;
    // The WBS's columns each start at the top: its rows tell nothing of its
    // height, which grows with the columns.
    walk->estimatedBottom =
        walk->style == WorkBreakdownStyle ? walk->layout.maxY : walk->layout.maxY + left * std::max(0, average);
}

int AIActionMapWidget::pendingSceneHeight(int madeBottom) const
{
    const int bottom = m_pendingWalk ? std::max(madeBottom, m_pendingWalk->estimatedBottom) : madeBottom;
    return bottom + int(64 * _uiScale);
}

void AIActionMapWidget::pendingWalkRestacked(int bottom)
{
    // The made rows were stacked anew by their heights: the rows still to
    // come continue below the last of them.
    if (!m_pendingWalk)
        return;
    const int shift = bottom - m_pendingWalk->layout.cursorY;
    m_pendingWalk->layout.cursorY = bottom;
    m_pendingWalk->layout.maxY = bottom;
    m_pendingWalk->estimatedBottom += shift;
}

void AIActionMapWidget::continuePendingWalk()
{
    if (!m_pendingWalk) {
        if (m_walkTimer)
            m_walkTimer->stop();
        return;
    }
    runPendingWalk(qint64(m_sceneSliceBudgetMs) * 1000000);
}

bool AIActionMapWidget::runPendingWalk(qint64 budgetNs)
{
    const QSharedPointer<PendingWalk> walk = m_pendingWalk;
    if (!walk)
        return true;
    if (walk->running)
        return false;
    // Every saved place must still name its row and its parent node; one
    // that does not ends the walk (the change that removed it queues a
    // rebuild of its own).
    QAbstractItemModel *model = walk->model.data();
    bool usable = model && model == m_model.data() && _mapStyle == walk->style;
    for (TaskViewWalkFrame &frame : walk->stack) {
        if (!usable)
            break;
        if (frame.isRoot) {
            frame.parentIndex = model->index(-1, 0, QModelIndex());
        } else {
            usable = frame.keptIndex.isValid() && frame.parentNode;
            frame.parentIndex = frame.keptIndex;
        }
    }
    if (!usable) {
        cancelPendingWalk();
        return true;
    }

    // The walk's own layout state, with the controller's kept aside.
    const LayoutState kept = layoutState();
    const int keptItemWidth = _itemWidth;
    const int keptItemHeight = _itemHeight;
    const bool keptBuildMark = m_buildInProgress;
    setLayoutState(walk->layout);
    _itemWidth = walk->itemWidth;
    _itemHeight = walk->itemHeight;
    const bool ownCache = !m_nodeCache;
    if (ownCache) {
        // A slice reads the lookups of a few hundred rows ahead, anew while
        // fewer are left than a slice may make; making the rest at once
        // reads them all.
        if (!walk->cache || walk->cacheEnd - walk->madeRows < 128 || budgetNs <= 0)
            beginPendingWalkCache(*walk, budgetNs > 0 ? 256 : -1);
        else
            m_nodeCache = walk->cache;
    }
    const int from = int(_nodemap.size());
    // A rebuild asked for while nodes are made waits for the slice.
    m_buildInProgress = true;
    walk->running = true;
    const bool ended = walkRows(*walk, false, budgetNs);
    walk->running = false;
    m_buildInProgress = keptBuildMark;
    if (ownCache)
        m_nodeCache.reset();
    walk->pause(layoutState(), _itemWidth, _itemHeight);
    setLayoutState(kept);
    _itemWidth = keptItemWidth;
    _itemHeight = keptItemHeight;

    // The new rows take the list's width and the selection they are part of.
    const int count = int(_nodemap.size());
    if (count > from) {
        const QPair<int, int> shown = lateRowsWindow(m_lateNodesScrollView.data());
        const qreal containerWidth = walk->containerWidth;
        const bool selecting = _selectionModel && _selectionModel->hasSelection();
        const bool multi = selecting && _selectionModel->selectedRows(0).size() > 1;
        const bool list = walk->style == TaskListStyle;
        for (int i = from; i < count; ++i) {
            QQuickItem *node = _nodemap.at(i);
            if (!node)
                continue;
            const int y = int(node->y());
            node->setVisible(y + int(node->height()) >= shown.first && y <= shown.second);
            if (list) {
                node->setWidth(_maxX - node->x());
                node->setProperty("_itemContainerWidth", containerWidth);
            }
            if (!selecting)
                continue;
            const QModelIndex index = node->property("itemModelIndex").value<QPersistentModelIndex>();
            if (index.isValid() && index.model() == _selectionModel->model()
                && _selectionModel->isRowSelected(index.row(), index.parent()))
                QMetaObject::invokeMethod(node, "select", Q_ARG(QVariant, multi));
        }
    }

    if (walk->cancelled)
        return true;
    if (ended) {
        finishPendingWalk();
    } else {
        // More rows than the estimate: the list grows with them; a map
        // grows to the right as well, with deeper levels or more columns.
        const bool list = walk->style == TaskListStyle;
        const int width = list ? _maxX : walk->sceneWidth(_uiScale);
        if (pendingSceneHeight(walk->layout.maxY) > _maxY || width > _maxX) {
            _maxY = std::max(_maxY, pendingSceneHeight(walk->layout.maxY));
            _maxX = width;
            setMapSizeByMax(_maxX, _maxY, false, true);
        }
    }
    if (!keptBuildMark && m_pendingBuild.requested)
        scheduleReload(0);
    return ended;
}

void AIActionMapWidget::finishPendingWalk()
{
    const QSharedPointer<PendingWalk> walk = m_pendingWalk;
    cancelPendingWalk();
    if (!walk)
        return;
    const double u = _uiScale;
    if (walk->style != TaskListStyle) {
        // The map's extent as a build that places every node at once ends.
        if (walk->style == WorkBreakdownStyle)
            centerWorkBreakdownRoot(walk->layout.maxX);
        const int extra = walk->style == MindMapStyle ? 1 : 0;
        _maxX = walk->layout.maxX + extra * walk->itemWidth + int(24 * u);
        _maxY = walk->layout.maxY + extra * walk->itemHeight + int(64 * u);
        m_lastBuildExtent = QSize(_maxX, _maxY);
        setMapSizeByMax(_maxX, _maxY, false, true);
        emit sceneCompleted();
        return;
    }
    const int extentY = walk->layout.maxY + int(64 * u);
    m_lastBuildExtent = QSize(walk->layout.maxX + int(24 * u), extentY);
    _maxY = extentY;
    setMapSizeByMax(_maxX, extentY, false, true);
    emit sceneCompleted();
}

void AIActionMapWidget::startPendingWalk()
{
    if (!m_pendingWalk)
        return;
    if (!m_walkTimer) {
        m_walkTimer = new QTimer(this);
        m_walkTimer->setInterval(0);
        connect(m_walkTimer, &QTimer::timeout, this, &AIActionMapWidget::continuePendingWalk);
    }
    m_walkTimer->start();
}

void AIActionMapWidget::dropPendingWalkValues()
{
    if (m_pendingWalk)
        m_pendingWalk->cache.reset();
}

void AIActionMapWidget::setPendingWalkContainerWidth(qreal width)
{
    if (m_pendingWalk)
        m_pendingWalk->containerWidth = width;
}

void AIActionMapWidget::revealLateNodes()
{
    if (!m_cullListNodes || !isSlicedStyle(_mapStyle))
        return;
    const QPair<int, int> shown = lateRowsWindow(m_lateNodesScrollView.data());
    // The root node keeps its own visibility.
    for (int i = 1; i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node)
            continue;
        const int y = int(node->y());
        const bool visible = y + int(node->height()) >= shown.first && y <= shown.second;
        if (node->isVisible() != visible)
            node->setVisible(visible);
    }
}

bool AIActionMapWidget::beginPendingWalkCache(PendingWalk &walk, int limit)
{
    auto *model = qobject_cast<ActionModel *>(walk.model.data());
    if (!model)
        return false;
    const BuildProfileClock clock(m_buildProfile.lookupsNs, m_buildProfile.depths.lookups);
    const QStringList uids = walk.upcomingUIDs(_collapsedKeys, limit);
    m_nodeCache.reset();
    if (!beginNodeValueCache(model, uids))
        return false;
    walk.cache = m_nodeCache;
    walk.cacheEnd = walk.madeRows + int(uids.size());
    return true;
}
