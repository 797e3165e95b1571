/*
 * Works out where the nodes of a task scene go, as plain rectangles, lines and sizes, without
 * making any visual item. For the tree styles layoutTree places the root, walk places the rows
 * below it depth first, and sizeMap turns the reached extent into the scene size; a Cursor carries
 * the next free position and the largest coordinates from one to the next. layoutMatrix is a
 * separate path that fills a grid of panels with flat columns. Both start by emptying the nodes,
 * connectors and panels, so these hold the last layout's result.
 */
#include "ui/taskview/scenelayout.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

// A row's values the layout reads.
QString sceneLayoutCell(const QModelIndex &index, int column)
{
    // A missing cell gives an invalid index and so an empty string, which the callers read as "not
    // set".
    return index.sibling(index.row(), column).data().toString();
}

// A real height read as an int property: rounded, as QVariant reads it.
int sceneLayoutRoundedHeight(double height)
{
    // Halves round away from zero, while the plain int() casts in the layout truncate: a height of
    // 48.6 is 49 here but 48 in the cursor.
    return int(std::lround(height));
}

// One parent whose rows are still to place, as the view's walk keeps it.
struct SceneLayoutFrame
{
    QModelIndex parentIndex;
    // Index into m_nodes, or -1 for rows without a parent node.
    int parentNode = -1;
    int level = 0;
    // Where the connectors to this parent's rows start.
    QPoint docking;
    // The next row to visit, not the one being placed.
    int row = 0;
};

} // namespace

SceneLayout::SceneLayout(const Metrics &metrics)
    : m_metrics(metrics)
{
}

// At scale 1 without preview lines a task is 28 + 20 = 48 high and a header 28 + 23 = 51; a
// negative line count leaves the title row alone. The width is floored, but the height may stay
// fractional.
QSizeF SceneLayout::mapNodeSize(bool header) const
{
    // The map node's parts: a title row, then by the number of preview
    // lines the pills or a footer, the note lines and a footer.
    const double s = m_metrics.nodeScale;
    const double titleRow = 28 * s;
    const double pillRow = 14 * s + 6 * s;
    const double taskFooter = 39 * s;
    const double headerFooter = 23 * s;
    const int lines = m_metrics.previewLines;
    double height = titleRow;
    if (lines == 0) {
        height += header ? headerFooter : pillRow;
    } else if (lines > 0) {
        // The font size is truncated before the font is made, so the text height grows in steps.
        // With 11 pixels and two lines the notes take 1 + 26.4, which makes a task 28 + 20 + 27.4
        // + 39 = 114.4 high.
        const double linePixels = XAHelper::notesFontWithSize(int(11 * s)).pixelSize();
        if (!header)
            height += pillRow;
        height += 1 + linePixels * 1.2 * lines;
        height += header ? headerFooter : taskFooter;
    }
    return {std::floor(300 * s), height};
}

QSizeF SceneLayout::listNodeSize() const
{
    const double s = m_metrics.listNodeScale;
    return {300 * s, 40 * s};
}

// Returns the node's index in m_nodes. Callers keep that index rather than a reference, since a
// later append may move the nodes. An invalid index leaves the uids and the header flag at their
// defaults.
int SceneLayout::addNode(const QModelIndex &index, int level, int parent, const QRectF &rect)
{
    Node node;
    if (index.isValid()) {
        node.uid = sceneLayoutCell(index, ActionModel::UidColumn);
        node.projectUID = sceneLayoutCell(index, ActionModel::ProjectUidColumn);
        node.header = !sceneLayoutCell(index, ActionModel::TypeColumn).isEmpty();
    }
    node.level = level;
    node.parent = parent;
    node.rect = rect;
    m_nodes.append(node);
    return int(m_nodes.size()) - 1;
}

void SceneLayout::layoutTree(const QAbstractItemModel &model, Style style, const Viewport &viewport,
                             const QString &rootType, const QStringList &collapsedKeys)
{
    m_nodes.clear();
    m_connectors.clear();
    m_panels.clear();
    const double u = m_metrics.uiScale;
    Cursor cursor;
    // The index for row -1 stands for the model's root and is the parent of the top-level rows.
    // Without such rows no node is made, not even the root, and only the sizes are worked out.
    const QModelIndex rootIndex = model.index(-1, 0, QModelIndex());
    if (model.rowCount(rootIndex) > 0) {
        const bool list = style == TaskList;
        // The list's root lies one indentation left of the margin, because walk indents each row
        // from its parent. With a spacing of 20 and scale 1 the root is at -8 and the top-level
        // rows at 12.
        const int rootX = list ? int(-m_metrics.treeItemSpacingX + (m_metrics.tinyScreen ? 4 : 12) * u) : int(12 * u);
        const int rootY = int(viewport.topInset + 12 * u);
        const QSizeF rootSize = list ? listNodeSize() : mapNodeSize(!rootType.isEmpty());
        Node root;
        root.header = !rootType.isEmpty();
        root.rect = QRectF(rootX, rootY, rootSize.width(), rootSize.height());
        m_nodes.append(root);
        cursor.lastWidth = int(rootSize.width());
        cursor.lastHeight = int(rootSize.height());
        cursor.x = rootX;
        // In the list and the mind map the first row starts level with the root; only the work
        // breakdown goes down to firstRowY.
        cursor.y = rootY;
        cursor.firstRowY = rootY + cursor.lastHeight + m_metrics.itemSpacingY;
        QPoint docking(0, 0);
        if (style == WorkBreakdown) {
            docking = QPoint(rootX + cursor.lastWidth / 2, rootY + sceneLayoutRoundedHeight(rootSize.height()));
        } else if (style == MindMap) {
            m_nodes[0].rect.moveTop(rootY + (cursor.lastHeight - sceneLayoutRoundedHeight(rootSize.height())) / 2);
            docking = QPoint(rootX + cursor.lastWidth, rootY + cursor.lastHeight / 2);
        }
        walk(model, style, rootIndex, 0, docking, cursor, collapsedKeys);

        if (style == WorkBreakdown) {
            // The root stands over the middle of its columns; the columns'
            // connectors start below its new place.
            const QRectF rootRect = m_nodes.at(0).rect;
            // Must be rounded as the docking point above was: the root's connectors are found by
            // this exact start height.
            const int dockingY = int(rootRect.y()) + sceneLayoutRoundedHeight(rootRect.height());
            // Uses maxX before the right margin is added, so the root is centred over the columns
            // alone. With maxX 1000 and a width of 300 it moves to 350 and its connectors start at
            // 500.
            const int newX = cursor.maxX / 2 - int(rootRect.width()) / 2;
            m_nodes[0].rect.moveLeft(newX);
            for (Connector &connector : m_connectors)
                if (connector.line.y1() == dockingY)
                    connector.line.setP1(QPoint(cursor.maxX / 2, dockingY));
        }
    }
    // For the mind map walk records the largest left and top positions, not the far edges, so a
    // node's size is still to be added.
    if (style == MindMap) {
        cursor.maxY += cursor.lastHeight;
        cursor.maxX += cursor.lastWidth;
    }
    cursor.maxX += int(24 * u);
    cursor.maxY += int(64 * u);
    sizeMap(style, viewport, cursor);
}

void SceneLayout::walk(const QAbstractItemModel &model, Style style, const QModelIndex &rootIndex, int rootNode,
                       const QPoint &rootDocking, Cursor &cursor, const QStringList &collapsedKeys)
{
    const double u = m_metrics.uiScale;
    const bool mapStyle = style == MindMap || style == WorkBreakdown;
    // Synced trees may be thousands of levels deep: the walk keeps its own
    // stack, depth first in the model's order as a recursion would go.
    QVector<SceneLayoutFrame> stack;
    stack.append(SceneLayoutFrame{rootIndex, rootNode, 0, rootDocking, 0});
    while (!stack.isEmpty()) {
        // This reference must not be used after the append at the loop's end, which may move the
        // stack's storage.
        SceneLayoutFrame &frame = stack.last();
        if (frame.row >= model.rowCount(frame.parentIndex)) {
            stack.removeLast();
            continue;
        }
        const QModelIndex index = model.index(frame.row, 0, frame.parentIndex);
        // Counted on before any child is pushed, so that the walk resumes at the next sibling when
        // the children are done.
        ++frame.row;
        // An unusable index ends its whole parent: the siblings after it are not placed either.
        if (!index.isValid() || !index.internalPointer()) {
            stack.removeLast();
            continue;
        }
        const int level = frame.level;
        const int parentNode = frame.parentNode;
        const QPoint docking = frame.docking;
        const QString uid = sceneLayoutCell(index, ActionModel::UidColumn);
        // Skipped before its children could be pushed, so its whole subtree stays out of the maps;
        // the list keeps it.
        if (mapStyle && uid == ReservedUids::kRecentlyCompleted)
            continue;
        const bool header = !sceneLayoutCell(index, ActionModel::TypeColumn).isEmpty();
        const double parentX = parentNode >= 0 ? m_nodes.at(parentNode).rect.x() : 0;

        int x = 0;
        int y = cursor.y;
        if (style == MindMap) {
            // One column per level, as map nodes all share one width: with 300 and a spacing of
            // 40, level 0 is at 340 and level 1 at 680.
            x = (level + 1) * (cursor.lastWidth + m_metrics.itemSpacingX);
        } else if (style == WorkBreakdown) {
            if (level == 0) {
                x = cursor.x;
                // Each top-level row opens a new column back at the top. At scale 1 that is
                // firstRowY itself; at 1.5, with firstRowY 100 and a last height of 48, it is 100
                // + 0.5 * 52 = 126.
                cursor.y = int(cursor.firstRowY + (u - 1.0) * (cursor.firstRowY - cursor.lastHeight));
            } else {
                x = int(parentX + m_metrics.wbsItemSpacingX);
            }
            y = cursor.y;
        } else {
            x = int(parentX + m_metrics.treeItemSpacingX);
        }

        const QSizeF size = mapStyle ? mapNodeSize(header) : listNodeSize();
        // Positions advance by whole pixels, while the node's rectangle keeps its real size.
        const int width = int(size.width());
        const int height = int(size.height());
        cursor.lastWidth = width;
        cursor.lastHeight = height;
        const int node = addNode(index, level + 1, parentNode, QRectF(x, y, size.width(), size.height()));

        QPoint childDocking;
        // Runs from the parent's docking point to the given end on the new node. The list style
        // adds no connectors.
        const auto connect = [&](const QPoint &end, int lineStyle) {
            m_connectors.append(Connector{QLine(docking, end), lineStyle, node});
        };
        if (style == MindMap) {
            connect(QPoint(x, y + height / 2), 0);
            cursor.maxY = std::max(cursor.maxY, y);
            cursor.maxX = std::max(cursor.maxX, x);
            childDocking = QPoint(x + width, y + height / 2);
        } else if (style == WorkBreakdown) {
            if (level == 0)
                connect(QPoint(x + width / 2, y), 1);
            else
                connect(QPoint(x, y + height / 2), 2);
            // Only moves right, so the next column clears the deepest indentation. With a spacing
            // of 24, a row at 12 and 300 wide sets 336, its child at 36 ends at 336 and changes
            // nothing, and a grandchild at 60 sets 384.
            if (x + width > cursor.x)
                cursor.x = x + width + m_metrics.wbsItemSpacingX;
            cursor.y = int(y + height + m_metrics.wbsItemSpacingY * u);
            cursor.maxY = std::max(cursor.maxY, cursor.y);
            cursor.maxX = std::max(cursor.maxX, cursor.x);
            childDocking = QPoint(int(x + 16 * u), y + height);
        } else {
            if (x + width > cursor.x)
                cursor.x = x + width + m_metrics.treeItemSpacingX;
            cursor.y = y + height + m_metrics.nodePadding;
            cursor.maxY = std::max(cursor.maxY, cursor.y);
            cursor.maxX = std::max(cursor.maxX, cursor.x);
            childDocking = QPoint(x + m_metrics.treeItemSpacingX / 2, y + height);
        }

        bool walkChildren = false;
        if (model.rowCount(index) > 0) {
            Node &made = m_nodes[node];
            made.hasChildren = true;
            // The keys must have the form uid;projectUID. A collapsed row still counts as having
            // children, but they get no nodes.
            made.collapsed = collapsedKeys.contains(made.uid + QLatin1Char(';') + made.projectUID);
            walkChildren = !made.collapsed;
        }
        // In the mind map only a leaf moves the cursor: a parent sits level
        // with its first child.
        if (style == MindMap && !walkChildren)
            cursor.y = int(y + height + m_metrics.itemSpacingY * u);
        // Pushed on top, so the whole subtree is placed before the row's next sibling.
        if (walkChildren)
            stack.append(SceneLayoutFrame{index, node, level + 1, childDocking, 0});
    }
}

void SceneLayout::sizeMap(Style style, const Viewport &viewport, const Cursor &cursor)
{
    const double u = m_metrics.uiScale;
    // The extent of the content itself, before the scene is fitted to the viewport.
    m_extent = QSize(cursor.maxX, cursor.maxY);
    if (style == TaskList) {
        // Every row ends at the list's right edge, whatever its indentation.
        const int listWidth = int(std::trunc(viewport.width - u * (m_metrics.tinyScreen ? 4 : 12)));
        // With a viewport of 400 at scale 1 the edge is at 388: a row at 12 becomes 376 wide, one
        // at 32 becomes 356.
        for (Node &node : m_nodes)
            node.rect.setWidth(listWidth - node.rect.x());
        double height = cursor.maxY;
        // With a viewport of 800 and an action bar of 50, rows ending at 300 give 750 and rows
        // ending at 1000 give 1000. If the target equals the viewport height, as without an action
        // bar, the height stays at the rows' end.
        const int target = viewport.height >= cursor.maxY ? viewport.height - viewport.actionBarHeight : cursor.maxY;
        if (target != viewport.height)
            height = target;
        m_sceneSize = QSizeF(listWidth - 22 * u, height);
        return;
    }
    const int margin = int(std::trunc(32 * u));
    // Width and height are chosen separately: at scale 1 a viewport of 1000 gives 968 for content
    // of 600, but content of 1200 keeps its 1200.
    m_sceneSize = QSizeF(viewport.width > cursor.maxX ? viewport.width - margin : cursor.maxX,
                         viewport.height > cursor.maxY ? viewport.height - margin : cursor.maxY);
}

void SceneLayout::layoutMatrix(const QList<const QAbstractItemModel *> &quadrants, const Viewport &viewport)
{
    m_nodes.clear();
    m_connectors.clear();
    m_panels.clear();
    const double u = m_metrics.uiScale;
    const int margin = int(std::trunc(u * (m_metrics.tinyScreen ? 4 : 12)));
    // Three margins: left, between and right. A width of 1000 with margins of 12 gives panels of
    // 482, the second from 506 to 988.
    const int panelWidth = (viewport.scrollWidth - 3 * margin) / 2;
    const int panelHeight = (viewport.scrollHeight - 3 * margin) / 2;
    const QSizeF size = listNodeSize();
    for (int panel = 0; panel < quadrants.size(); ++panel) {
        const int x = panel % 2 == 0 ? margin : 2 * margin + panelWidth;
        const int y = margin + (panel / 2) * (panelHeight + margin);
        // Added before the null check, so panel numbers match the quadrants' positions even when
        // one has no model.
        m_panels.append(QRect(x, y, panelWidth, panelHeight));
        const QAbstractItemModel *model = quadrants.at(panel);
        if (!model)
            continue;
        // A quadrant shows its top-level rows as one column, one pixel apart.
        const QModelIndex root = model->index(-1, 0, QModelIndex());
        // Row positions are relative to their panel, so each column starts at 1 again; rows 40
        // high follow at 42 and 83, even past the panel's bottom.
        int cursorY = 1;
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, 0, root);
            if (!index.isValid() || !index.internalPointer())
                break;
            const int node = addNode(index, 1, -1, QRectF(u, cursorY, panelWidth - 4 * u, size.height()));
            m_nodes[node].panel = panel;
            cursorY = cursorY + int(size.height()) + 1;
        }
    }
    m_sceneSize = QSizeF(viewport.scrollWidth, viewport.scrollHeight);
}
