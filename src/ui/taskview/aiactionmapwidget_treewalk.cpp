// The tree walk: creates and places the nodes of a model's rows depth first,
// by the current view style, and keeps which parents are collapsed.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuild.h"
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

AIActionMapWidget::LayoutState AIActionMapWidget::SceneBuild::layoutState() const
{
    return {m_layoutCursorX, m_view._layoutCursorY, m_layoutFirstRowY,
            m_view._maxX, m_view._maxY, m_panelMaxItemHeight};
}

void AIActionMapWidget::SceneBuild::setLayoutState(const LayoutState &state)
{
    m_layoutCursorX = state.cursorX;
    m_view._layoutCursorY = state.cursorY;
    m_layoutFirstRowY = state.firstRowY;
    m_view._maxX = state.maxX;
    m_view._maxY = state.maxY;
    m_panelMaxItemHeight = state.panelMaxItemHeight;
}

QStringList AIActionMapWidget::SceneBuild::collapsedKeys() const
{
    return m_view._collapsedKeys;
}

void AIActionMapWidget::SceneBuild::setCollapsedKeys(const QStringList &keys)
{
    m_view._collapsedKeys = keys;
}

void AIActionMapWidget::SceneBuild::parseTree(const QModelIndex &parentIndex, QQuickItem *parentNode, int level,
                                              const QPoint &dockingPoint, const QString &panelUID, int loadflag)
{
    auto *model = const_cast<QAbstractItemModel *>(parentIndex.model());
    if (!model)
        return;
    // The Gantt style places no node: nothing below is read.
    if (m_view._mapStyle == GanttStyle)
        return;
    // The walk keeps its own stack: synced trees may be thousands of levels
    // deep, and the order stays depth first as in a recursion.
    auto walk = QSharedPointer<PendingWalk>::create();
    walk->model = model;
    walk->style = m_view._mapStyle;
    walk->shownStyle = m_walkPause.shownStyle >= 0 ? m_walkPause.shownStyle : m_view._mapStyle;
    walk->panelUID = panelUID;
    walk->loadflag = loadflag;
    walk->startY = m_view._layoutCursorY;
    TaskViewWalkFrame first;
    first.parentIndex = parentIndex;
    first.isRoot = !parentIndex.isValid();
    first.parentNode = parentNode;
    first.level = level;
    first.dockingPoint = dockingPoint;
    walk->stack.append(first);

    const bool firstPass =
        m_walkPause.armed && (isSlicedStyle(m_view._mapStyle) || m_view._mapStyle == EisenhowerStyle);
    // The lookups of the tasks below are read before the first node is
    // made: of every task, or, in a first pass, of the rows it will likely
    // make (at least 16 px a row), the rest ahead of each later slice.
    bool began = false;
    if (firstPass) {
        // A WBS's first pass ends by its columns, whose rows are not known
        // ahead: a few hundred.
        const int rows = m_view._mapStyle == WorkBreakdownStyle
                             ? 512
                             : std::max(0, m_walkPause.bottomY - m_view._layoutCursorY) / 16 + 32;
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
    walk->pause(layoutState(), m_view._itemWidth, m_view._itemHeight);
    if (m_view._mapStyle == EisenhowerStyle)
        m_scene->adoptQuadrantWalk(walk, m_walkPause.hideBelow);
    else
        m_scene->adopt(walk);
}

void AIActionMapWidget::SceneBuild::parseQuadrant(const QModelIndex &root, QQuickItem *list, const QString &panelUID,
                                                  int loadflag, int below)
{
    if (below > 0)
        hideNodesMadeBelow(below);
    if (m_scene->viewportFirst() && below > 0) {
        // The first screen and a quarter of one: the quadrant shows about
        // half the view's height, and the rest follows within a few slices.
        m_walkPause = WalkPause();
        m_walkPause.armed = true;
        m_walkPause.shownStyle = EisenhowerStyle;
        m_walkPause.bottomY = m_view._layoutCursorY + below + below / 4;
        m_walkPause.hideBelow = below;
    }
    parseTree(root, list, 0, QPoint(0, 0), panelUID, loadflag);
    m_walkPause = WalkPause();
    hideNodesMadeBelow(-1);
}

bool AIActionMapWidget::SceneBuild::walkRows(PendingWalk &walk, bool firstPass, qint64 budgetNs)
{
    const QAbstractItemModel *model = walk.model.data();
    if (!model)
        return true;
    const double u = m_view._uiScale;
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

        const bool mapStyle = m_view._mapStyle == MindMapStyle || m_view._mapStyle == WorkBreakdownStyle;
        const bool listStyle = m_view._mapStyle == TaskListStyle;
        const bool panelStyle = m_view._mapStyle == DashboardStyle || m_view._mapStyle == EisenhowerStyle;
        const bool laneStyle = m_view._mapStyle == KanbanStyle;
        if (!mapStyle && !listStyle && !panelStyle && !laneStyle)
            continue; // the Gantt style places no node
        if (mapStyle && row.uid == ReservedUids::kRecentlyCompleted)
            continue;

        // Before creation: the place of the node, from the size of the node
        // created last.
        int x = 0;
        int y = m_view._layoutCursorY;
        if (m_view._mapStyle == MindMapStyle) {
            x = (rowLevel + 1) * (m_view._itemWidth + m_view._itemSpacingX);
        } else if (m_view._mapStyle == WorkBreakdownStyle) {
            if (rowLevel == 0) {
                x = m_layoutCursorX;
                m_view._layoutCursorY = int(m_layoutFirstRowY + (u - 1.0) * (m_layoutFirstRowY - m_view._itemHeight));
            } else {
                x = int((rowParentNode ? rowParentNode->x() : 0) + m_view._wbsItemSpacingX);
            }
            y = m_view._layoutCursorY;
        } else if (listStyle) {
            x = int((rowParentNode ? rowParentNode->x() : 0) + m_view._treeItemSpacingX);
        } else {
            x = 1;
        }

        QQuickItem *node = createMapNode(row.index, row.uid, row.projectUID, row.type, row.name, x, y);
        if (!node)
            continue;
        m_view.m_nodeIndex.append(node, row.uid);
        node->setProperty("_itemIsSectionHeader", !row.type.isEmpty());
        node->setProperty("_itemLevel", rowLevel + 1);
        const int width = m_view._itemWidth;
        const int height = m_view._itemHeight;

        bool walkChildren = false;
        QPoint childDocking;
        const auto markChildren = [&]() {
            if (!m_view.m_model || m_view.m_model->rowCount(row.index) < 1)
                return false;
            node->setProperty("itemHasChildren", true);
            const bool collapsed = m_view._collapsedKeys.contains(row.uid + QLatin1Char(';') + row.projectUID);
            node->setProperty("itemIsCollapsed", collapsed);
            return !collapsed;
        };

        if (m_view._mapStyle == MindMapStyle) {
            const int h = int(node->height());
            node->setY(y + (height - h) / 2);
            createMapConnection(QLine(rowDocking, QPoint(x, y + height / 2)),
                                XAGraphicsLineItem::HorizontalVerticalHorizontal);
            m_view._maxY = std::max(m_view._maxY, y);
            m_view._maxX = std::max(m_view._maxX, x);
            childDocking = QPoint(x + width, y + height / 2);
            walkChildren = markChildren();
            if (!walkChildren)
                m_view._layoutCursorY = int(y + height + m_view._itemSpacingY * u);
        } else if (m_view._mapStyle == WorkBreakdownStyle) {
            if (rowLevel == 0)
                createMapConnection(QLine(rowDocking, QPoint(x + width / 2, y)),
                                    XAGraphicsLineItem::VerticalHorizontalVertical);
            else
                createMapConnection(QLine(rowDocking, QPoint(x, y + height / 2)),
                                    XAGraphicsLineItem::DownThenRight);
            if (x + width > m_layoutCursorX)
                m_layoutCursorX = x + width + m_view._wbsItemSpacingX;
            m_view._layoutCursorY = int(y + height + m_view._wbsItemSpacingY * u);
            m_view._maxY = std::max(m_view._maxY, m_view._layoutCursorY);
            m_view._maxX = std::max(m_view._maxX, m_layoutCursorX);
            childDocking = QPoint(int(x + 16 * u), y + int(node->height()));
            walkChildren = markChildren();
        } else if (listStyle) {
            // The value loader built the pills already.
            const int h = int(node->height());
            if (x + width > m_layoutCursorX)
                m_layoutCursorX = x + width + m_view._treeItemSpacingX;
            m_view._layoutCursorY = y + h + m_view._nodePadding;
            m_view._maxY = std::max(m_view._maxY, m_view._layoutCursorY);
            m_view._maxX = std::max(m_view._maxX, m_layoutCursorX);
            childDocking = QPoint(x + m_view._treeItemSpacingX / 2, y + height);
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
                node->setWidth(m_view._kanbanSwimLaneWidth - 28 * u);
            node->setX(u);
            // The value loader built the pills and the card's thumbnail already.
            const int h = int(node->height());
            if (panelStyle)
                m_panelMaxItemHeight = std::max(m_panelMaxItemHeight, h);
            m_view._layoutCursorY = y + h + 1;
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
            const bool beyond = m_view._mapStyle == WorkBreakdownStyle ? m_layoutCursorX > m_walkPause.rightX
                                                                       : m_view._layoutCursorY > m_walkPause.bottomY;
            if (beyond && (m_walkPause.targetUID.isEmpty() || walk.targetMade) && !stack.isEmpty())
                return false;
        } else if (budgetNs > 0 && clock.nsecsElapsed() >= budgetNs && !stack.isEmpty()) {
            return false;
        }
    }
    return true;
}

// ---- What the view hands on ----------------------------------------------------

AIActionMapWidget::LayoutState TaskViewSceneFace::layoutState() const
{
    return self().m_build->layoutState();
}

void TaskViewSceneFace::setLayoutState(const LayoutState &state)
{
    self().m_build->setLayoutState(state);
}

QStringList TaskViewSceneFace::collapsedKeys() const
{
    return self().m_build->collapsedKeys();
}

void TaskViewSceneFace::setCollapsedKeys(const QStringList &keys)
{
    self().m_build->setCollapsedKeys(keys);
}

void TaskViewSceneFace::parseTree(const QModelIndex &parentIndex, QQuickItem *parentNode, int level,
                                  const QPoint &dockingPoint, const QString &panelUID, int loadflag)
{
    self().m_build->parseTree(parentIndex, parentNode, level, dockingPoint, panelUID, loadflag);
}
