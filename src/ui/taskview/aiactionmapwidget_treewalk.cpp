// The tree walk: creates and places the nodes of a model's rows depth first,
// by the current view style, and keeps which parents are collapsed.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuilder.h"
#include "core/reserveduids.h"
#include "ui/taskview/pendingwalk.h"

#include "model/tasks/actionmodel.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace {

// One row under the walk: its place in the model and the values the walk reads.
struct Row
{
    QModelIndex index;
    QString name;
    QString type;
    QString uid;
    QString projectUID;
};

} // namespace

AIActionMapWidget::LayoutState AIActionMapWidget::layoutState() const
{
    return {_layoutCursorX, _layoutCursorY, _layoutFirstRowY, _maxX, _maxY, _panelMaxItemHeight};
}

void AIActionMapWidget::setLayoutState(const LayoutState &state)
{
    _layoutCursorX = state.cursorX;
    _layoutCursorY = state.cursorY;
    _layoutFirstRowY = state.firstRowY;
    _maxX = state.maxX;
    _maxY = state.maxY;
    _panelMaxItemHeight = state.panelMaxItemHeight;
}

QStringList AIActionMapWidget::collapsedKeys() const
{
    return _collapsedKeys;
}

void AIActionMapWidget::setCollapsedKeys(const QStringList &keys)
{
    _collapsedKeys = keys;
}

void AIActionMapWidget::parseTree(const QModelIndex &parentIndex, QQuickItem *parentNode, int level,
                                  const QPoint &dockingPoint, const QString &panelUID, int loadflag)
{
    auto *model = const_cast<QAbstractItemModel *>(parentIndex.model());
    if (!model)
        return;
    // The Gantt style places no node: nothing below is read.
    if (_mapStyle == GanttStyle)
        return;
    // The walk keeps its own stack: synced trees may be thousands of levels
    // deep, and the order stays depth first as in a recursion.
    auto walk = QSharedPointer<PendingWalk>::create();
    walk->model = model;
    walk->style = _mapStyle;
    walk->shownStyle = m_walkPause.shownStyle >= 0 ? m_walkPause.shownStyle : _mapStyle;
    walk->panelUID = panelUID;
    walk->loadflag = loadflag;
    walk->startY = _layoutCursorY;
    TaskViewWalkFrame first;
    first.parentIndex = parentIndex;
    first.isRoot = !parentIndex.isValid();
    first.parentNode = parentNode;
    first.level = level;
    first.dockingPoint = dockingPoint;
    walk->stack.append(first);

    const bool firstPass = m_walkPause.armed && isSlicedStyle(_mapStyle);
    // The lookups of the tasks below are read before the first node is
    // made: of every task, or, in a first pass, of the rows it will likely
    // make (at least 16 px a row), the rest ahead of each later slice.
    bool began = false;
    if (firstPass) {
        // A WBS's first pass ends by its columns, whose rows are not known
        // ahead: a few hundred.
        const int rows = _mapStyle == WorkBreakdownStyle
                             ? 512
                             : std::max(0, m_walkPause.bottomY - _layoutCursorY) / 16 + 32;
        began = m_scene->beginCache(*walk, rows);
    } else {
        began = beginNodeValueCache(parentIndex);
    }
    const bool ended = walkRows(*walk, firstPass, 0);
    if (ended || !firstPass) {
        if (began)
            endNodeValueCache();
        return;
    }
    // The rest is made later: the walk keeps what it needs to go on.
    if (began) {
        walk->cache = m_nodeCache;
        endNodeValueCache();
    }
    walk->pause(layoutState(), _itemWidth, _itemHeight);
    m_scene->adopt(walk);
}

bool AIActionMapWidget::walkRows(PendingWalk &walk, bool firstPass, qint64 budgetNs)
{
    const QAbstractItemModel *model = walk.model.data();
    if (!model)
        return true;
    const double u = _uiScale;
    const QString &panelUID = walk.panelUID;
    const int loadflag = walk.loadflag;
    QList<TaskViewWalkFrame> &stack = walk.stack;
    QElapsedTimer clock;
    if (budgetNs > 0)
        clock.start();

    while (!stack.isEmpty()) {
        if (walk.cancelled)
            return true;
        TaskViewWalkFrame &frame = stack.last();
        const QModelIndex walked = frame.parentIndex;
        if (frame.row >= model->rowCount(walked)) {
            stack.removeLast();
            continue;
        }
        const QModelIndex index = model->index(frame.row, 0, walked);
        ++frame.row;
        if (!index.isValid() || !index.internalPointer()) {
            // The rest of this parent's rows are not walked.
            stack.removeLast();
            continue;
        }
        const Row row{index,
                      index.sibling(index.row(), ActionModel::NameColumn).data().toString(),
                      index.sibling(index.row(), ActionModel::TypeColumn).data().toString(),
                      index.sibling(index.row(), ActionModel::UidColumn).data().toString(),
                      index.sibling(index.row(), ActionModel::ProjectUidColumn).data().toString()};
        const int rowLevel = frame.level;
        QQuickItem *const rowParentNode = frame.parentNode;
        const QPoint rowDocking = frame.dockingPoint;

        const bool mapStyle = _mapStyle == MindMapStyle || _mapStyle == WorkBreakdownStyle;
        const bool listStyle = _mapStyle == TaskListStyle;
        const bool panelStyle = _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle;
        const bool laneStyle = _mapStyle == KanbanStyle;
        if (!mapStyle && !listStyle && !panelStyle && !laneStyle)
            continue; // the Gantt style places no node
        if (mapStyle && row.uid == ReservedUids::kRecentlyCompleted)
            continue;

        // Before creation: the place of the node, from the size of the node
        // created last.
        int x = 0;
        int y = _layoutCursorY;
        if (_mapStyle == MindMapStyle) {
            x = (rowLevel + 1) * (_itemWidth + _itemSpacingX);
        } else if (_mapStyle == WorkBreakdownStyle) {
            if (rowLevel == 0) {
                x = _layoutCursorX;
                _layoutCursorY = int(_layoutFirstRowY + (u - 1.0) * (_layoutFirstRowY - _itemHeight));
            } else {
                x = int((rowParentNode ? rowParentNode->x() : 0) + _wbsItemSpacingX);
            }
            y = _layoutCursorY;
        } else if (listStyle) {
            x = int((rowParentNode ? rowParentNode->x() : 0) + _treeItemSpacingX);
        } else {
            x = 1;
        }

        QQuickItem *node = createMapNode(row.index, row.uid, row.projectUID, row.type, row.name, x, y);
        if (!node)
            continue;
        m_nodeIndex.append(node, row.uid);
        node->setProperty("_itemIsSectionHeader", !row.type.isEmpty());
        node->setProperty("_itemLevel", rowLevel + 1);
        const int width = _itemWidth;
        const int height = _itemHeight;

        bool walkChildren = false;
        QPoint childDocking;
        const auto markChildren = [&]() {
            if (!m_model || m_model->rowCount(row.index) < 1)
                return false;
            node->setProperty("itemHasChildren", true);
            const bool collapsed = _collapsedKeys.contains(row.uid + QLatin1Char(';') + row.projectUID);
            node->setProperty("itemIsCollapsed", collapsed);
            return !collapsed;
        };

        if (_mapStyle == MindMapStyle) {
            const int h = int(node->height());
            node->setY(y + (height - h) / 2);
            createMapConnection(QLine(rowDocking, QPoint(x, y + height / 2)),
                                XAGraphicsLineItem::HorizontalVerticalHorizontal);
            _maxY = std::max(_maxY, y);
            _maxX = std::max(_maxX, x);
            childDocking = QPoint(x + width, y + height / 2);
            walkChildren = markChildren();
            if (!walkChildren)
                _layoutCursorY = int(y + height + _itemSpacingY * u);
        } else if (_mapStyle == WorkBreakdownStyle) {
            if (rowLevel == 0)
                createMapConnection(QLine(rowDocking, QPoint(x + width / 2, y)),
                                    XAGraphicsLineItem::VerticalHorizontalVertical);
            else
                createMapConnection(QLine(rowDocking, QPoint(x, y + height / 2)),
                                    XAGraphicsLineItem::DownThenRight);
            if (x + width > _layoutCursorX)
                _layoutCursorX = x + width + _wbsItemSpacingX;
            _layoutCursorY = int(y + height + _wbsItemSpacingY * u);
            _maxY = std::max(_maxY, _layoutCursorY);
            _maxX = std::max(_maxX, _layoutCursorX);
            childDocking = QPoint(int(x + 16 * u), y + int(node->height()));
            walkChildren = markChildren();
        } else if (listStyle) {
            // The value loader built the pills already.
            const int h = int(node->height());
            if (x + width > _layoutCursorX)
                _layoutCursorX = x + width + _treeItemSpacingX;
            _layoutCursorY = y + h + _nodePadding;
            _maxY = std::max(_maxY, _layoutCursorY);
            _maxX = std::max(_maxX, _layoutCursorX);
            childDocking = QPoint(x + _treeItemSpacingX / 2, y + height);
            walkChildren = markChildren();
        } else {
            if (panelStyle) {
                node->setProperty("isPartOfDashboard", true);
                node->setProperty("panelUID", panelUID);
                node->setProperty("loadflag", loadflag);
            }
            if (rowParentNode) {
                node->setParent(rowParentNode);
                node->setParentItem(rowParentNode);
            }
            if (laneStyle)
                node->setWidth(_kanbanSwimLaneWidth - 28 * u);
            node->setX(u);
            // The value loader built the pills and the card's thumbnail already.
            const int h = int(node->height());
            if (panelStyle)
                _panelMaxItemHeight = std::max(_panelMaxItemHeight, h);
            _layoutCursorY = y + h + 1;
        }

        ++walk.madeRows;
        if (walkChildren) {
            TaskViewWalkFrame children;
            children.parentIndex = row.index;
            children.parentNode = node;
            children.level = rowLevel + 1;
            children.dockingPoint = childDocking;
            stack.append(children);
        }

        // The first pass ends below the viewport and its margin, once the
        // row the build selects afterwards is made; a later slice ends when
        // its time is spent.
        if (firstPass) {
            if (!m_walkPause.targetUID.isEmpty() && row.uid == m_walkPause.targetUID)
                walk.targetMade = true;
            const bool beyond = _mapStyle == WorkBreakdownStyle ? _layoutCursorX > m_walkPause.rightX
                                                                : _layoutCursorY > m_walkPause.bottomY;
            if (beyond && (m_walkPause.targetUID.isEmpty() || walk.targetMade) && !stack.isEmpty())
                return false;
        } else if (budgetNs > 0 && clock.nsecsElapsed() >= budgetNs && !stack.isEmpty()) {
            return false;
        }
    }
    return true;
}
