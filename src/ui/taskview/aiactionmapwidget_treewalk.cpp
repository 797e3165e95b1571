#include "ui/taskview/aiactionmapwidget.h"

#include "model/tasks/actionmodel.h"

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

// A row still to walk: the parent's rows from `row` on, at that depth.
struct Frame
{
    // Plain indexes: the walk creates its nodes synchronously, so the model
    // cannot change under it.
    QModelIndex parentIndex;
    QQuickItem *parentNode = nullptr;
    int level = 0;
    QPoint dockingPoint;
    int row = 0;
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
    const QAbstractItemModel *model = parentIndex.model();
    if (!model)
        return;
    // The Gantt style places no node: nothing below is read.
    if (_mapStyle == GanttStyle)
        return;
    const double u = _uiScale;
    // The lookups of every task below are read before the first node is made.
    struct CacheGuard
    {
        AIActionMapWidget *view;
        bool began;
        ~CacheGuard()
        {
            if (began)
                view->endNodeValueCache();
        }
    } cacheGuard{this, beginNodeValueCache(parentIndex)};
    // The walk keeps its own stack: synced trees may be thousands of levels
    // deep, and the order stays depth first as in a recursion.
    QList<Frame> stack;
    stack.append({parentIndex, parentNode, level, dockingPoint, 0});

    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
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
        if (mapStyle && row.uid == QLatin1String("INTERNAL RECENTLY COMPLETED"))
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
        _nodemap.append(node);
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

        if (walkChildren)
            stack.append({row.index, node, rowLevel + 1, childDocking, 0});
    }
}
