#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class ActionModel;
class QQuickItem;

// How the task view's scene is made: the view build (one rebuild of the
// scene from the shown model, merged when asked for again while one runs),
// the tree walk that creates and places the nodes, the scene completion of
// a list made in slices, the scene reset, the node factory and the values
// a node shows, the connector lines, the map's size and the Eisenhower
// matrix's four quadrants. The bodies live in
// aiactionmapwidget_viewbuild.cpp, _treewalk.cpp, _scenecompletion.cpp,
// _scenereset.cpp, _nodes.cpp, _nodevalues.cpp, _connectors.cpp,
// _mapsize.cpp and _matrix.cpp, the node value cache's in
// nodevaluecache.cpp and what several families share in scenebuild.cpp;
// the view's members of the same names hand on to them where the QML,
// another controller, another family or a test calls them. The collaborator keeps the scene builder that runs the
// slices, the walk's pause and its placement cursor, the per-build lookups
// and the extent of the last build; the node list, the connectors, the
// panels and the map's extent stay with the view, which the other families
// read.
struct AIActionMapWidget::SceneBuild
{
    // The view the collaborator builds for: its models, metrics and items.
    explicit SceneBuild(AIActionMapWidget &view);
    SceneBuild(const SceneBuild &) = delete;
    SceneBuild &operator=(const SceneBuild &) = delete;

    // The styles whose scene is made in a first pass and slices: the view
    // build and the tree walk both ask (scenebuild.cpp).
    static bool isSlicedStyle(int style);
    // The node made for a UID, or null; never makes one
    // (aiactionmapwidget_lookup.cpp).
    QQuickItem *madeNodeForUID(const QString &uid) const;

    // View build (aiactionmapwidget_viewbuild.cpp).
    // One rebuild of the scene, or one merged rebuild after the running one.
    void reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit);
    // The shown model read again and the scene rebuilt in place, with the
    // task the user was on still selected: after a project or context was
    // renamed (in its settings or in the library) or moved below another,
    // which the list names on its root, its tasks' pills and its sections.
    void rereadShownList();
    QString rootNodeUID() const;
    void reloadRootNode();
    void reloadNode(const QString &uid);
    QSize lastBuildExtent() const;
    void refitMapToViewport();

    // Tree walk and placement (aiactionmapwidget_treewalk.cpp).
    LayoutState layoutState() const;
    void setLayoutState(const LayoutState &state);
    QStringList collapsedKeys() const;
    void setCollapsedKeys(const QStringList &keys);
    void parseTree(const QModelIndex &parentIndex, QQuickItem *parentNode, int level, const QPoint &dockingPoint,
                   const QString &panelUID, int loadflag);
    // A matrix quadrant's rows into its list: those of its first screen now,
    // the rest in slices once the matrix shows (all at once while builds are
    // not viewport first). Rows further down than `below` are made hidden.
    void parseQuadrant(const QModelIndex &root, QQuickItem *list, const QString &panelUID, int loadflag, int below);

    // Scene completion (aiactionmapwidget_scenecompletion.cpp).
    bool isSceneComplete() const;
    int madeNodeCount() const;
    void setViewportFirstBuild(bool on);
    void setSceneSliceBudget(int milliseconds);
    void completeScene();
    // Makes the rest of the scene when y lies below the made rows: the step
    // a caller takes before a hit test at a point the user chose.
    void completeSceneBelow(int y);
    QQuickItem *ensureNodeForUID(const QString &uid);
    void cancelPendingWalk();
    // A row's values changed: the rows still to be made read them anew.
    void dropPendingWalkValues();
    void revealLateNodes();
    // The matrix's quadrants make the rows below y hidden (negative: none).
    void hideNodesMadeBelow(int y);
    // Goes on with the rows the first passes left, in slices from the event loop.
    void startSlices();

    // Scene reset (aiactionmapwidget_scenereset.cpp).
    void resetSceneView();
    void setupFlickableForList();
    void setupFlickableForMap();
    void setupFlickableForMatrix();
    void setupFlickableForKanbanBoard();
    void setupFlickableForDashboard();
    void setInDragModeForContainer(bool inDragOperation);
    void _reloadFromModel();
    QQuickItem *calendarPreview() const;
    int retiredItemCount() const;

    // Node factory (aiactionmapwidget_nodes.cpp).
    QQuickItem *createMapNode(const QModelIndex &index, const QString &itemuid, const QString &projectuid,
                              const QString &nodetype, const QString &title, int x, int y);
    QList<QQuickItem *> nodes();
    const QList<QQuickItem *> &madeNodes() const;

    // The node value cache (nodevaluecache.cpp).
    bool beginNodeValueCache(const QModelIndex &parent);
    bool beginNodeValueCache(ActionModel *model, const QStringList &uids);
    // The next batch of a walk made in slices: what `previous` read of these
    // UIDs is kept, only the rest is read.
    bool continueNodeValueCache(ActionModel *model, const QStringList &uids,
                                const QSharedPointer<NodeValueCache> &previous);
    void endNodeValueCache();
    // Every link of a task from the walk's batch; `found` false when the
    // walk did not read that task.
    QList<QStringList> cachedContextLinks(const ActionModel *model, const QString &uid, bool *found) const;

    // Node values (aiactionmapwidget_nodevalues.cpp).
    // The values of the nodes about to show, read at once (the scene's
    // window coming into view).
    NodeLookupScope valuesOfNodesToShow();
    void loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index, bool loadInspector);
    void loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &uid);
    static bool isReadOnlySharedProject(const ActionModel *model, const QString &projectUID);

    // Connector lines (aiactionmapwidget_connectors.cpp).
    QQuickItem *createMapConnection(const QLine &connection, XAGraphicsLineItem::XA_LineStyles lineStyle);
    QList<QQuickItem *> connections() const;

    // Map size and node widths (aiactionmapwidget_mapsize.cpp).
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust);
    void adjustNodemapToWidth(int width);
    void adjustNodeToWidth(QQuickItem *nod, int width);
    void adjustNodemapByImplicitHeight();
    void hideAccessoryButtons();

    // Eisenhower matrix (aiactionmapwidget_matrix.cpp).
    void reloadEisenhowerMatrix();
    QQuickItem *addMatrixPanel(const QString &paneluid, int loadflag);
    static QString labelForModelLoadFlag(int loadflag);
    QList<QQuickItem *> panels() const;

private:
    // The builder runs the slices of the walk and reads its lookups.
    friend class SceneBuilder;

    AIActionMapWidget &m_view;

    // View build (aiactionmapwidget_viewbuild.cpp).
    // The extent a mind map or WBS of the shown model will have once every
    // node is made, worked out from the rows before they are: the scroll
    // view spans the whole map from the first frame on.
    QSize plannedMapExtent(int style, int topInset) const;
    // The WBS root over the middle of its columns, once they are all placed.
    void centerWorkBreakdownRoot(int maxX);
    // The content extent the last tree build handed to the map sizing.
    QSize m_lastBuildExtent;

    // Tree walk (aiactionmapwidget_treewalk.cpp).
    // The walk itself: creates and places nodes from the saved stack. The
    // first pass stops below the viewport; a slice when budgetNs is spent.
    // True when every row has been walked.
    bool walkRows(PendingWalk &walk, bool firstPass, qint64 budgetNs);
    // Set by the list build around its walk: where the first pass may stop.
    struct WalkPause
    {
        bool armed = false;
        int bottomY = 0;
        // The WBS places its columns side by side: its first pass ends
        // right of the viewport instead.
        int rightX = 0;
        QString targetUID;
        // The style the view shows, when the walk lays out another.
        int shownStyle = -1;
        // A matrix quadrant's later rows below this are made hidden.
        int hideBelow = -1;
    };
    WalkPause m_walkPause;
    // The placement cursor's column and first row, and the tallest node of
    // a panel; the row cursor is the view's, which the matrix reads.
    int m_layoutCursorX = 0;
    int m_layoutFirstRowY = 0;
    int m_panelMaxItemHeight = 0;

    // Scene completion (aiactionmapwidget_scenecompletion.cpp): the rest of
    // a viewport-first walk, between its slices, and the builder that runs it.
    QSharedPointer<SceneBuilder> m_scene;

    // Scene reset (aiactionmapwidget_scenereset.cpp).
    // Every list of items a scene is made of.
    std::array<QList<QQuickItem *> *, 5> sceneItemLists();
    void releaseFocusFromScene();

    // The node value cache (nodevaluecache.cpp): a project's name and kind
    // and a lane's name, from the walk's batch when one runs for that model.
    QString projectNameFor(const ActionModel *model, const QString &projectUID);
    QString projectCategoryFor(const ActionModel *model, const QString &projectUID);
    QString laneNameFor(const ActionModel *model, const QString &laneUID);

    // Node values (aiactionmapwidget_nodevalues.cpp).
    bool projectReadOnlyFor(const ActionModel *model, const QString &projectUID);
    // The values of a header row and of a task row for a node.
    void loadHeaderValues(QQuickItem *node, const QModelIndex &index);
    void loadTaskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector);
    // The lookups of one walk: the tasks below a parent are read in a few
    // statements before their nodes are made, and the projects and lanes
    // once each. Only the outermost walk makes and drops them.
    QSharedPointer<NodeValueCache> m_nodeCache;
};
