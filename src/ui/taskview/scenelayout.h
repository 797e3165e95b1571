#pragma once

#include <QLine>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QModelIndex;

// The places of a scene's nodes, worked out from the rows alone: where each
// node of the mind map, the work-breakdown structure, the list (flat or as a
// tree) and the Eisenhower matrix stands and how large it is, the size of
// the scene and where its connectors run, before any node is made. The rules
// are those of the view's tree walk, view build and map sizing; the sizes
// are those the node components give themselves at the same scale.
class SceneLayout
{
public:
    enum Style {
        MindMap = 0,
        WorkBreakdown = 1,
        TaskList = 2,
        Matrix = 5
    };

    // The view's metrics at the scale it draws (the values the view keeps
    // as _itemSpacingX and the like), the node components' scales, and the
    // number of note lines a map node previews.
    struct Metrics
    {
        double uiScale = 1.0;
        // The scale of the mind-map and work-breakdown nodes: the UI scale
        // times the style's zoom.
        double nodeScale = 1.0;
        // The scale of list and matrix nodes: the theme's.
        double listNodeScale = 1.0;
        int itemSpacingX = 40;
        int itemSpacingY = 20;
        int treeItemSpacingX = 18;
        int nodePadding = 4;
        int wbsItemSpacingX = 32;
        int wbsItemSpacingY = 20;
        int previewLines = 0;
        bool tinyScreen = false;
    };

    // What the scroll view offers the scene.
    struct Viewport
    {
        int width = 0;           // the scroll view's viewportWidth
        int height = 0;          // its viewportHeight
        int actionBarHeight = 0; // the root item's actionBarHeight
        int scrollWidth = 0;     // the scroll view's own width
        int scrollHeight = 0;    // and height
        int topInset = 0;        // the calendar preview's height above the list
    };

    struct Node
    {
        QString uid;
        QString projectUID;
        bool header = false;
        int level = 0;   // 0 for the root node
        int parent = -1; // the parent's place in nodes(), -1 for the root and matrix rows
        int panel = -1;  // the matrix quadrant, 0 to 3; -1 outside the matrix
        bool hasChildren = false;
        bool collapsed = false;
        // In the map container; a matrix row's in its quadrant's content.
        QRectF rect;
    };

    struct Connector
    {
        QLine line;
        int lineStyle = 0; // as XAGraphicsLineItem draws it
        int node = -1;     // the node it leads to
    };

    explicit SceneLayout(const Metrics &metrics);

    // The list's scene over model's rows under its root, with the root node
    // of the given type ("I" for a project, "C" for a context) first, as the
    // view builds it. Rows whose key (uid ";" project uid) is among
    // collapsedKeys show collapsed, their subtrees unplaced.
    void layoutTree(const QAbstractItemModel &model, Style style, const Viewport &viewport,
                    const QString &rootType = QStringLiteral("I"),
                    const QStringList &collapsedKeys = QStringList());

    // The matrix: the top-level rows of each quadrant's model in its panel.
    void layoutMatrix(const QList<const QAbstractItemModel *> &quadrants, const Viewport &viewport);

    const QVector<Node> &nodes() const { return m_nodes; }
    const QVector<Connector> &connectors() const { return m_connectors; }
    // The matrix's quadrant panels, in the map container.
    const QVector<QRect> &panels() const { return m_panels; }
    // The map container's size.
    QSizeF sceneSize() const { return m_sceneSize; }
    // The extent the build hands to the map's sizing (the nodes' far edges
    // and the margins), of which sceneSize is the container's answer.
    QSize extent() const { return m_extent; }

    // A node's size as its component gives it when it is made.
    QSizeF mapNodeSize(bool header) const;
    QSizeF listNodeSize() const;

private:
    struct Cursor
    {
        int x = 0;
        int y = 0;
        int firstRowY = 0;
        int maxX = 0;
        int maxY = 0;
        int lastWidth = 0;
        int lastHeight = 0;
    };

    int addNode(const QModelIndex &index, int level, int parent, const QRectF &rect);
    void walk(const QAbstractItemModel &model, Style style, const QModelIndex &rootIndex, int rootNode,
              const QPoint &rootDocking, Cursor &cursor, const QStringList &collapsedKeys);
    void sizeMap(Style style, const Viewport &viewport, const Cursor &cursor);

    Metrics m_metrics;
    QVector<Node> m_nodes;
    QVector<Connector> m_connectors;
    QVector<QRect> m_panels;
    QSizeF m_sceneSize;
    QSize m_extent;
};
