// The scene builder's lasting part: the rest of a list or map made in
// slices from the event loop after its first pass, and the one named step
// that makes it at once for callers that need every node.
#include "ui/taskview/scenebuilder.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/pendingwalk.h"

#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/qmlcall.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

namespace sceneNames = QmlNames::TaskView;

// The part of a scene made in slices that is drawn: one viewport above and
// one below the shown part; for a map, which grows to the right as well,
// one viewport left and one right of it too. Whatever lies outside waits
// hidden until the view scrolls to it: thousands of items out of sight
// would make every frame slow, and the frames of a build in slices hold up
// the next slice.
struct LateWindow
{
    int top = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::max();
    int left = std::numeric_limits<int>::min();
    int right = std::numeric_limits<int>::max();

    [[nodiscard]] bool shows(const QQuickItem *item) const
    {
        // A connector's height or width may be negative: it runs up or left.
        return shows(QRectF(item->x(), item->y(), item->width(), item->height()));
    }
    [[nodiscard]] bool shows(const QRectF &rect) const
    {
        const QRectF area = rect.normalized();
        return int(area.bottom()) >= top && int(area.top()) <= bottom && int(area.right()) >= left
               && int(area.left()) <= right;
    }
    // The window one more viewport each way: the drawn window spans three,
    // the shown one and one on each side. A side without bound keeps none.
    [[nodiscard]] LateWindow farther() const
    {
        LateWindow wider = *this;
        if (top != std::numeric_limits<int>::min() && bottom != std::numeric_limits<int>::max()) {
            const int viewport = (bottom - top) / 3;
            wider.top = top - viewport;
            wider.bottom = bottom + viewport;
        }
        if (left != std::numeric_limits<int>::min() && right != std::numeric_limits<int>::max()) {
            const int viewport = (right - left) / 3;
            wider.left = left - viewport;
            wider.right = right + viewport;
        }
        return wider;
    }
};

LateWindow lateWindow(QQuickItem *scrollView, QQuickItem *container, bool across)
{
    LateWindow window;
    if (!scrollView)
        return window;
    if (across && container) {
        // A map may be zoomed: the shown part in the map's own measures.
        const QRectF shown =
            container->mapRectFromItem(scrollView, QRectF(0, 0, scrollView->width(), scrollView->height()));
        if (shown.width() > 0 && shown.height() > 0) {
            window.top = int(shown.top() - shown.height());
            window.bottom = int(shown.bottom() + shown.height());
            window.left = int(shown.left() - shown.width());
            window.right = int(shown.right() + shown.width());
            return window;
        }
    }
    QVariant offset;
    QmlCall::invoke(scrollView, "mapY", {}, &offset);
    int viewport = scrollView->property("viewportHeight").toInt();
    if (viewport <= 0)
        viewport = int(scrollView->height());
    const int top = offset.toInt();
    window.top = top - viewport;
    window.bottom = top + 2 * viewport;
    return window;
}

// Every saved place of a paused walk names its row and its parent node
// again; false when one no longer does (the change that removed it queues
// a rebuild of its own).
bool resumePlaces(QList<TaskViewWalkFrame> &stack, QAbstractItemModel *model)
{
    for (TaskViewWalkFrame &frame : stack) {
        if (frame.isRoot) {
            frame.parentIndex = model->index(-1, 0, QModelIndex());
        } else {
            if (!frame.keptIndex.isValid() || !frame.parentNode)
                return false;
            frame.parentIndex = frame.keptIndex;
        }
    }
    return true;
}

// Whether a node makes its parts when it next shows: it has not shown
// since it was made or since it gave them back. Only the rows of the
// view's own list have their values read in a batch.
bool makesPartsWhenShown(const NodeItem *node, const ActionModel *model)
{
    return node && model && !node->hasShown() && !node->isVisible() && node->modelIndex().model() == model
           && !node->itemUID().isEmpty();
}

// Reads the values of the nodes of uids, which are about to make their
// parts, at once for as long as it lives. The batched read costs a few
// statements whatever its size, more than the one statement each of the
// few rows a wheel step brings into view: for fewer rows than a page or a
// window's first sight, it reads nothing.
AIActionMapWidget::NodeLookupScope valuesOfShowingNodes(AIActionMapWidget &view, const QStringList &uids)
{
    constexpr int kBatchedFrom = 8;
    return AIActionMapWidget::NodeLookupScope(&view, uids.size() >= kBatchedFrom ? view.model() : nullptr, uids);
}

bool isMap(int style)
{
    return style == AIActionMapWidget::MindMapStyle || style == AIActionMapWidget::WorkBreakdownStyle;
}

} // namespace

QSharedPointer<AIActionMapWidget::SceneBuilder> TaskViewSceneFace::makeSceneBuilder(AIActionMapWidget &view)
{
    return QSharedPointer<SceneBuilder>::create(view);
}

AIActionMapWidget::SceneBuilder::SceneBuilder(AIActionMapWidget &view)
    : m_view(view)
{
}

void AIActionMapWidget::SceneBuilder::adopt(const QSharedPointer<PendingWalk> &walk)
{
    m_walk = walk;
    watch();
}

void AIActionMapWidget::SceneBuilder::setSliceBudget(int milliseconds)
{
    m_sliceBudgetMs = std::max(1, milliseconds);
}

void AIActionMapWidget::SceneBuilder::adoptQuadrantWalk(const QSharedPointer<PendingWalk> &walk, int hideBelow)
{
    m_quadrantWalks.append({walk, hideBelow});
}

void AIActionMapWidget::SceneBuilder::complete()
{
    if (m_walk && !m_walk->running)
        run(0);
    if (!m_quadrantWalks.isEmpty())
        runQuadrants(0);
}

void AIActionMapWidget::SceneBuilder::completeBelow(int y)
{
    // The WBS fills its columns left to right, each from the top: a point
    // below a column's cursor may be in a column still to come.
    if (m_walk && (m_walk->style == WorkBreakdownStyle || y >= m_walk->layout.cursorY))
        complete();
}

void AIActionMapWidget::SceneBuilder::cancel()
{
    if (m_timer)
        m_timer->stop();
    for (const QuadrantWalk &quadrant : qAsConst(m_quadrantWalks)) {
        quadrant.walk->cancelled = true;
        quadrant.walk->cache.reset();
    }
    m_quadrantWalks.clear();
    if (!m_walk)
        return;
    const QSharedPointer<PendingWalk> walk = m_walk;
    m_walk.reset();
    walk->cancelled = true;
    for (const QMetaObject::Connection &connection : qAsConst(walk->connections))
        QObject::disconnect(connection);
    walk->connections.clear();
    walk->cache.reset();
}

void AIActionMapWidget::SceneBuilder::watch()
{
    PendingWalk *walk = m_walk.data();
    if (!walk || !walk->model)
        return;
    // A reset or a new order makes every saved place meaningless; the
    // rebuild that the change queues makes the scene anew.
    QAbstractItemModel *model = walk->model.data();
    const auto end = [this] { cancel(); };
    walk->connections << QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &m_view, end);
    walk->connections << QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, &m_view, end);
    walk->connections << QObject::connect(model, &QObject::destroyed, &m_view, end);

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
        if (m_view._collapsedKeys.contains(key))
            continue;
        for (int row = 0; row < rows; ++row)
            pending.append(model->index(row, 0, index));
    }
    cullLateNodes(walk->shownStyle);
    QQuickItem *scrollView = m_lateNodesScrollView.data();
    walk->containerWidth = scrollView ? scrollView->width() : m_view._maxX + 22;
    const int made = std::max(1, walk->madeRows);
    const int average = (walk->layout.cursorY - walk->startY) / made;
    // The WBS's columns each start at the top: its rows tell nothing of its
    // height, which grows with the columns.
    walk->estimatedBottom =
        walk->style == WorkBreakdownStyle ? walk->layout.maxY : walk->layout.maxY + left * std::max(0, average);
}

int AIActionMapWidget::SceneBuilder::pendingHeight(int madeBottom) const
{
    const int bottom = m_walk ? std::max(madeBottom, m_walk->estimatedBottom) : madeBottom;
    return bottom + int(64 * m_view._uiScale);
}

void AIActionMapWidget::SceneBuilder::restacked(int bottom)
{
    // The made rows were stacked anew by their heights: the rows still to
    // come continue below the last of them.
    if (!m_walk)
        return;
    const int shift = bottom - m_walk->layout.cursorY;
    m_walk->layout.cursorY = bottom;
    m_walk->layout.maxY = bottom;
    m_walk->estimatedBottom += shift;
}

void AIActionMapWidget::SceneBuilder::continueWalk()
{
    if (m_walk) {
        run(qint64(m_sliceBudgetMs) * 1000000);
    } else if (!m_quadrantWalks.isEmpty()) {
        if (runQuadrants(qint64(m_sliceBudgetMs) * 1000000) && m_timer)
            m_timer->stop();
    } else if (m_timer) {
        m_timer->stop();
    }
}

bool AIActionMapWidget::SceneBuilder::run(qint64 budgetNs)
{
    const QSharedPointer<PendingWalk> walk = m_walk;
    if (!walk)
        return true;
    if (walk->running)
        return false;
    QAbstractItemModel *model = walk->model.data();
    const bool usable = model && model == m_view.m_model.data() && m_view._mapStyle == walk->shownStyle
                        && resumePlaces(walk->stack, model);
    if (!usable) {
        cancel();
        return true;
    }

    // The walk's own layout state, with the controller's kept aside.
    const LayoutState kept = m_view.layoutState();
    const int keptItemWidth = m_view._itemWidth;
    const int keptItemHeight = m_view._itemHeight;
    const bool keptBuildMark = m_view.m_buildInProgress;
    const XA_MapStyles keptStyle = m_view._mapStyle;
    m_view._mapStyle = XA_MapStyles(walk->style);
    m_view.setLayoutState(walk->layout);
    m_view._itemWidth = walk->itemWidth;
    m_view._itemHeight = walk->itemHeight;
    // The slice's time includes reading the next rows' lookups.
    QElapsedTimer slice;
    slice.start();
    const bool ownCache = !m_view.m_build->m_nodeCache;
    if (ownCache) {
        // A slice reads the lookups of a few hundred rows ahead, anew while
        // fewer are left than a slice may make; making the rest at once
        // reads them all.
        if (!walk->cache || walk->cacheEnd - walk->madeRows < 128 || budgetNs <= 0)
            beginCache(*walk, budgetNs > 0 ? 256 : -1);
        else
            m_view.m_build->m_nodeCache = walk->cache;
    }
    const int from = int(m_view._nodemap.size());
    const int connectorsFrom = int(m_view._connectionmap.size());
    const bool map = isMap(walk->style) && walk->shownStyle == walk->style;
    // The nodes of this slice that lie far from the shown place are made
    // hidden from the start: what they show is made when they first show.
    if (m_cullLateNodes && m_lateNodesScrollView) {
        const LateWindow shown =
            lateWindow(m_lateNodesScrollView.data(), m_view.sceneItem(sceneNames::container), map);
        m_drawnArea = {shown.top, shown.bottom, shown.left, shown.right};
        m_hidingFarNodes = true;
    }
    // A rebuild asked for while nodes are made waits for the slice.
    m_view.m_buildInProgress = true;
    walk->running = true;
    const qint64 walkBudgetNs = budgetNs > 0 ? std::max<qint64>(1, budgetNs - slice.nsecsElapsed()) : 0;
    const bool ended = m_view.m_build->walkRows(*walk, false, walkBudgetNs);
    walk->running = false;
    m_hidingFarNodes = false;
    m_view.m_buildInProgress = keptBuildMark;
    if (ownCache)
        m_view.m_build->m_nodeCache.reset();
    walk->pause(m_view.layoutState(), m_view._itemWidth, m_view._itemHeight);
    m_view._mapStyle = keptStyle;
    m_view.setLayoutState(kept);
    m_view._itemWidth = keptItemWidth;
    m_view._itemHeight = keptItemHeight;

    // The new rows take the list's width and the selection they are part of.
    const int count = int(m_view._nodemap.size());
    if (count > from) {
        const LateWindow shown =
            lateWindow(m_lateNodesScrollView.data(), m_view.sceneItem(sceneNames::container), map);
        const qreal containerWidth = walk->containerWidth;
        const bool selecting = m_view._selectionModel && m_view._selectionModel->hasSelection();
        const bool multi = selecting && m_view._selectionModel->selectedRows(0).size() > 1;
        // Search results on a board or in panels keep the width they are
        // made with, as the rows of the first pass do.
        const bool list = walk->style == TaskListStyle && walk->shownStyle == TaskListStyle;
        for (int i = from; i < count; ++i) {
            QQuickItem *node = m_view._nodemap.at(i);
            if (!node)
                continue;
            node->setVisible(shown.shows(node));
            if (list) {
                node->setWidth(m_view._maxX - node->x());
                node->setProperty("_itemContainerWidth", containerWidth);
            }
            if (!selecting)
                continue;
            const QModelIndex index = TaskViewPrivate::nodeModelIndex(node);
            if (index.isValid() && index.model() == m_view._selectionModel->model()
                && m_view._selectionModel->isRowSelected(index.row(), index.parent()))
                QMetaObject::invokeMethod(node, "select", Q_ARG(QVariant, multi));
        }
    }

    // A map's connectors are as many as its nodes, and as costly to draw.
    const int connectorCount = int(m_view._connectionmap.size());
    if (map && connectorCount > connectorsFrom) {
        const LateWindow shown =
            lateWindow(m_lateNodesScrollView.data(), m_view.sceneItem(sceneNames::container), true);
        for (int i = connectorsFrom; i < connectorCount; ++i)
            if (QQuickItem *connector = m_view._connectionmap.at(i))
                connector->setVisible(shown.shows(connector));
    }
    if (walk->cancelled)
        return true;
    if (ended) {
        finish();
    } else if (!walk->plannedExtent.isValid()) {
        // More rows than the estimate: the list grows with them; a map
        // grows to the right as well, with deeper levels or more columns.
        const bool list = walk->style == TaskListStyle;
        const int width = list ? m_view._maxX : walk->sceneWidth(m_view._uiScale);
        if (pendingHeight(walk->layout.maxY) > m_view._maxY || width > m_view._maxX) {
            m_view._maxY = std::max(m_view._maxY, pendingHeight(walk->layout.maxY));
            m_view._maxX = width;
            m_view.setMapSizeByMax(m_view._maxX, m_view._maxY, false, true);
        }
    }
    if (!keptBuildMark && m_view.m_pendingBuild.requested)
        m_view.scheduleReload(0);
    return ended;
}

bool AIActionMapWidget::SceneBuilder::runQuadrants(qint64 budgetNs)
{
    if (m_runningQuadrants)
        return false;
    m_runningQuadrants = true;
    QElapsedTimer clock;
    clock.start();
    const bool keptBuildMark = m_view.m_buildInProgress;
    while (!m_quadrantWalks.isEmpty()) {
        const QuadrantWalk next = m_quadrantWalks.constFirst();
        PendingWalk &walk = *next.walk;
        // A quadrant's list and model go with the matrix; a place that no
        // longer names its row ends that quadrant's walk.
        QAbstractItemModel *model = walk.model.data();
        const QPointer<QQuickItem> list = walk.stack.isEmpty() ? nullptr : walk.stack.constFirst().parentNode;
        const bool usable = model && list && !walk.cancelled && m_view._mapStyle == EisenhowerStyle
                            && resumePlaces(walk.stack, model);
        if (!usable) {
            m_quadrantWalks.removeFirst();
            continue;
        }

        const LayoutState kept = m_view.layoutState();
        const int keptItemWidth = m_view._itemWidth;
        const int keptItemHeight = m_view._itemHeight;
        m_view.setLayoutState(walk.layout);
        m_view._itemWidth = walk.itemWidth;
        m_view._itemHeight = walk.itemHeight;
        const bool ownCache = !m_view.m_build->m_nodeCache;
        if (ownCache) {
            if (!walk.cache || walk.cacheEnd - walk.madeRows < 128 || budgetNs <= 0)
                beginCache(walk, budgetNs > 0 ? 256 : -1);
            else
                m_view.m_build->m_nodeCache = walk.cache;
        }
        hideNodesMadeBelow(next.hideBelow);
        m_view.m_buildInProgress = true;
        walk.running = true;
        const qint64 left = budgetNs > 0 ? std::max<qint64>(1, budgetNs - clock.nsecsElapsed()) : 0;
        const bool ended = m_view.m_build->walkRows(walk, false, left);
        walk.running = false;
        hideNodesMadeBelow(-1);
        m_view.m_buildInProgress = keptBuildMark;
        if (ownCache)
            m_view.m_build->m_nodeCache.reset();
        const int bottom = m_view._layoutCursorY;
        walk.pause(m_view.layoutState(), m_view._itemWidth, m_view._itemHeight);
        m_view.setLayoutState(kept);
        m_view._itemWidth = keptItemWidth;
        m_view._itemHeight = keptItemHeight;
        // A reset while the rows were made ended every walk.
        if (walk.cancelled)
            break;
        // The quadrant scrolls as far as its rows reach so far.
        if (list)
            list->setHeight(bottom);
        if (ended)
            m_quadrantWalks.removeFirst();
        if (budgetNs > 0 && clock.nsecsElapsed() >= budgetNs)
            break;
    }
    m_runningQuadrants = false;
    const bool done = m_quadrantWalks.isEmpty();
    if (done)
        emit m_view.sceneCompleted();
    if (!keptBuildMark && m_view.m_pendingBuild.requested)
        m_view.scheduleReload(0);
    return done;
}

void AIActionMapWidget::SceneBuilder::finish()
{
    const QSharedPointer<PendingWalk> walk = m_walk;
    cancel();
    if (!walk)
        return;
    const double u = m_view._uiScale;
    if (walk->style != TaskListStyle) {
        // The map's extent as a build that places every node at once ends.
        if (walk->style == WorkBreakdownStyle)
            m_view.m_build->centerWorkBreakdownRoot(walk->layout.maxX);
        const int extra = walk->style == MindMapStyle ? 1 : 0;
        m_view._maxX = walk->layout.maxX + extra * walk->itemWidth + int(24 * u);
        m_view._maxY = walk->layout.maxY + extra * walk->itemHeight + int(64 * u);
        m_view.m_build->m_lastBuildExtent = QSize(m_view._maxX, m_view._maxY);
        m_view.setMapSizeByMax(m_view._maxX, m_view._maxY, false, true);
        // Centring the root moved what was hidden or shown by its place.
        revealLateNodes();
        emit m_view.sceneCompleted();
        return;
    }
    const int extentY = walk->layout.maxY + int(64 * u);
    m_view.m_build->m_lastBuildExtent = QSize(walk->layout.maxX + int(24 * u), extentY);
    m_view._maxY = extentY;
    m_view.setMapSizeByMax(m_view._maxX, extentY, false, true);
    emit m_view.sceneCompleted();
}

void AIActionMapWidget::SceneBuilder::start()
{
    if (!m_walk && m_quadrantWalks.isEmpty())
        return;
    if (!m_timer) {
        m_timer = new QTimer(&m_view);
        m_timer->setInterval(0);
        QObject::connect(m_timer, &QTimer::timeout, &m_view, [this] { continueWalk(); });
    }
    m_timer->start();
}

void AIActionMapWidget::SceneBuilder::dropValues()
{
    if (m_walk)
        m_walk->cache.reset();
    for (const QuadrantWalk &quadrant : qAsConst(m_quadrantWalks))
        quadrant.walk->cache.reset();
}

void AIActionMapWidget::SceneBuilder::setContainerWidth(qreal width)
{
    if (m_walk)
        m_walk->containerWidth = width;
}

void AIActionMapWidget::SceneBuilder::revealLateNodes()
{
    if (!m_cullLateNodes || m_view._mapStyle != m_culledStyle)
        return;
    const bool map = isMap(m_culledStyle);
    const LateWindow shown =
        lateWindow(m_lateNodesScrollView.data(), m_view.sceneItem(sceneNames::container), map);
    // True when the item was drawn and now is not.
    const auto reveal = [&shown](QQuickItem *item) {
        if (!item)
            return false;
        const bool visible = shown.shows(item);
        if (item->isVisible() == visible)
            return false;
        item->setVisible(visible);
        return !visible;
    };
    // The nodes to show or hide, found before any of them changes: those
    // that show make their parts as they show, all with their values from
    // one read. The root node keeps its own visibility.
    QVector<QPointer<QQuickItem>> turning;
    QStringList showing;
    const ActionModel *model = m_view.model();
    for (int i = 1; i < m_view._nodemap.size(); ++i) {
        QQuickItem *item = m_view._nodemap.at(i);
        if (!item || item->isVisible() == shown.shows(item))
            continue;
        turning.append(item);
        const NodeItem *node = NodeItem::from(item);
        if (makesPartsWhenShown(node, model))
            showing.append(node->itemUID());
    }
    // The nodes that leave the shown place hide first.
    for (const QPointer<QQuickItem> &item : qAsConst(turning)) {
        if (item && !shown.shows(item) && reveal(item))
            m_hiddenWithParts.append(item);
    }
    // A node the user scrolled far past gives back what it shows, before
    // the newly shown ones make theirs, so that they take what it gave (the
    // nodes hidden just now among them): a scroll through thousands of rows
    // keeps only those around the shown place made, one more viewport each
    // way than is drawn, so that a scroll back and forth does not make and
    // free the same rows. Only the nodes hidden since they showed are looked
    // at, not every node at each step of a scroll.
    const LateWindow kept = shown.farther();
    for (auto it = m_hiddenWithParts.begin(); it != m_hiddenWithParts.end();) {
        QQuickItem *item = it->data();
        NodeItem *node = NodeItem::from(item);
        // Gone with its scene, or shown again.
        bool done = !node || item->isVisible();
        // A node the user works with keeps its parts for now.
        if (!done && !kept.shows(item))
            done = node->releaseParts();
        it = done ? m_hiddenWithParts.erase(it) : it + 1;
    }
    const NodeLookupScope values = valuesOfShowingNodes(m_view, showing);
    for (const QPointer<QQuickItem> &item : qAsConst(turning)) {
        if (item && shown.shows(item))
            reveal(item);
    }
    if (map)
        for (QQuickItem *connector : qAsConst(m_view._connectionmap))
            reveal(connector);
}

AIActionMapWidget::NodeLookupScope AIActionMapWidget::SceneBuilder::valuesOfNodesToShow() const
{
    // Without culling, every node shows with the view.
    LateWindow window;
    if (m_cullLateNodes && m_view._mapStyle == m_culledStyle)
        window = lateWindow(m_lateNodesScrollView.data(), m_view.sceneItem(sceneNames::container),
                            isMap(m_culledStyle));
    QStringList showing;
    const QList<QQuickItem *> &nodes = m_view._nodemap;
    for (int i = 1; i < nodes.size(); ++i) {
        const NodeItem *node = NodeItem::from(nodes.at(i));
        if (makesPartsWhenShown(node, m_view.model()) && window.shows(node))
            showing.append(node->itemUID());
    }
    return valuesOfShowingNodes(m_view, showing);
}

bool AIActionMapWidget::SceneBuilder::makesHidden(const QRectF &rect) const
{
    if (!m_hidingFarNodes)
        return false;
    LateWindow drawn;
    drawn.top = m_drawnArea[0];
    drawn.bottom = m_drawnArea[1];
    drawn.left = m_drawnArea[2];
    drawn.right = m_drawnArea[3];
    const bool hidden = !drawn.shows(rect);
    m_madeHidden = m_madeHidden || hidden;
    return hidden;
}

void AIActionMapWidget::SceneBuilder::hideNodesMadeAbove(int y)
{
    m_hidingFarNodes = y >= 0;
    m_drawnArea = {y, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                   std::numeric_limits<int>::max()};
}

void AIActionMapWidget::SceneBuilder::cullLateNodes(int style)
{
    m_lateNodesScrollView = m_view.sceneItem(sceneNames::scrollView);
    m_cullLateNodes = true;
    m_culledStyle = style;
}

void AIActionMapWidget::SceneBuilder::hideNodesMadeBelow(int y)
{
    m_hidingFarNodes = y >= 0;
    m_drawnArea = {std::numeric_limits<int>::min(), y, std::numeric_limits<int>::min(),
                   std::numeric_limits<int>::max()};
}

bool AIActionMapWidget::SceneBuilder::beginCache(PendingWalk &walk, int limit)
{
    auto *model = qobject_cast<ActionModel *>(walk.model.data());
    if (!model)
        return false;
    const BuildProfileClock clock(m_view.m_buildProfile.lookupsNs, m_view.m_buildProfile.depths.lookups);
    const QStringList uids = walk.upcomingUIDs(m_view._collapsedKeys, limit);
    // The rows ahead that the last read reached keep what it read.
    const QSharedPointer<NodeValueCache> previous = walk.cache;
    m_view.m_build->m_nodeCache.reset();
    if (!m_view.m_build->continueNodeValueCache(model, uids, previous))
        return false;
    walk.cache = m_view.m_build->m_nodeCache;
    walk.cacheEnd = walk.madeRows + int(uids.size());
    return true;
}
