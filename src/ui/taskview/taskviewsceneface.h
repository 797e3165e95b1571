#pragma once

#include "ui/taskview/taskviewbase.h"

// The scene build's face of the task view: connector lines, the node
// factory and node values, the tree walk and placement, the scene's
// completion, the map's size, the Eisenhower matrix, the view build and the
// scene reset. Its
// members hand on to the scene build (scenebuild.h), which holds their
// bodies; QML, the other controllers and the tests call them on the view.
class TaskViewSceneFace : public TaskViewBase
{
    Q_OBJECT
public:
    explicit TaskViewSceneFace(QObject *parent = nullptr)
        : TaskViewBase(parent)
    {}

protected:
    // The rest of a viewport-first walk, between its slices, and the
    // builder that runs it; the scene build owns it.
    struct PendingWalk;
    class SceneBuilder;
    static QSharedPointer<SceneBuilder> makeSceneBuilder(AIActionMapWidget &view);

    // ---- Connector lines (aiactionmapwidget_connectors.cpp) -----------------
    // This section and the node, node value, tree walk, scene completion,
    // map size, matrix, view build and scene reset sections hand on to the
    // scene build (scenebuild.h), which holds their bodies.
public:
    // A connector from the line's start to its end point in map-container
    // pixels, drawn in `lineStyle`; null when none could be made.
    QQuickItem *createMapConnection(const QLine &connection,
                                    XAGraphicsLineItem::XA_LineStyles lineStyle);
    QList<QQuickItem *> connections() const;

    // ---- Node factory (aiactionmapwidget_nodes.cpp) -------------------------
public:
    // One node for a row of a task model (the root index of a model for a
    // list's root node), created synchronously in a context of its own and
    // placed at x, y in the map container; null when none could be made.
    QQuickItem *createMapNode(const QModelIndex &index, const QString &itemuid,
                              const QString &projectuid, const QString &nodetype,
                              const QString &title, int x, int y);
    // The scene's nodes in creation order, the root node first, once every
    // row still to be made is made.
    QList<QQuickItem *> nodes();
    // The nodes made so far, in the same order; never makes one.
    const QList<QQuickItem *> &madeNodes() const;

    // ---- Node values (aiactionmapwidget_nodevalues.cpp) ----------------------
public:
    // Copies a row's values into a node, or with loadInspector into the
    // task inspector.
    void loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                          bool loadInspector);
    void loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &uid);

    // While one lives, the node values and pills of the given tasks of
    // `model` come from one batched lookup, as in a view build's walk: a
    // list of pills costs a few statements, not one per node. Scopes do not
    // nest: an inner one, or one while a walk runs, reads nothing.
    class NodeLookupScope
    {
    public:
        NodeLookupScope(AIActionMapWidget *view, ActionModel *model, const QStringList &uids);
        ~NodeLookupScope();
        NodeLookupScope(const NodeLookupScope &) = delete;
        NodeLookupScope &operator=(const NodeLookupScope &) = delete;

    private:
        AIActionMapWidget *m_view;
        bool m_began;
    };
    // Held while a hidden view comes into sight: the nodes that then show
    // for the first time read their values at once, not one by one.
    NodeLookupScope valuesOfNodesToShow();

protected:
    // A shared project the user joined as a read-only member.
    static bool isReadOnlySharedProject(const ActionModel *model, const QString &projectUID);
    // The lookups of one walk: the tasks below `parent` are read in a few
    // statements before their nodes are made, and the projects and lanes
    // once each. Only the outermost walk makes and drops them.
    struct NodeValueCache;
    bool beginNodeValueCache(const QModelIndex &parent);
    bool beginNodeValueCache(ActionModel *model, const QStringList &uids);
    void endNodeValueCache();

    // ---- Tree walk and placement (aiactionmapwidget_treewalk.cpp) ------------
public:
    // The placement state a build seeds and the walk advances.
    struct LayoutState
    {
        int cursorX = 0;
        int cursorY = 0;
        int firstRowY = 0;
        int maxX = 0;
        int maxY = 0;
        int panelMaxItemHeight = 0;
    };
    LayoutState layoutState() const;
    void setLayoutState(const LayoutState &state);
    QStringList collapsedKeys() const;
    void setCollapsedKeys(const QStringList &keys);
    // Creates and places the nodes of the rows below parentIndex, depth
    // first, under parentNode, by the current view style.
    void parseTree(const QModelIndex &parentIndex, QQuickItem *parentNode, int level,
                   const QPoint &dockingPoint, const QString &panelUID, int loadflag);

    // ---- Scene completion (aiactionmapwidget_scenecompletion.cpp) ------------
public:
    // Makes the rest of the scene now; every member that needs every node
    // calls it first.
    void completeScene();
    // Builds build: the node of a UID, made first when its row is still to
    // be made (madeNodeForUID only looks).
    QQuickItem *ensureNodeForUID(const QString &uid);
    // The node of the task with this UID; a row of a list made in slices
    // that is still to be made is made first (see ensureNodeForUID).
    QQuickItem *nodeForUID(const QString &uid);
    // The UID -> node index of the made nodes, for the checks of its tests.
    const NodeIndex &nodeIndex() const { return m_nodeIndex; }
    // Test seam: off, every build walks the whole list at once.
    void setViewportFirstBuild(bool on);
    // How many milliseconds one slice of the continued walk may take.
    void setSceneSliceBudget(int milliseconds);
    // How many nodes the scene holds now, without making the rest.
    int madeNodeCount() const;

protected:
    void cancelPendingWalk();
    void revealLateNodes();

    // ---- Map size and node widths (aiactionmapwidget_mapsize.cpp) ------------
public slots:
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust);
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust);
    void setMapSizeByMax(int maxX, int maxY);
    void adjustNodemapToWidth(int width = -1);
    void adjustNodeToWidth(QQuickItem *nod, int width = -1);
    void adjustNodemapByImplicitHeight();
    void hideAccessoryButtons();

public:
    // Lays the matrix's four quadrants out over the view (0 takes the scroll
    // view's size) and fits each task node to its quadrant's width.
    void adjustMatrixPanelSize(int width, int height);

    // ---- Eisenhower matrix (aiactionmapwidget_matrix.cpp) --------------------
public:
    // One quadrant panel with its own task and selection model (both freed
    // with the panel) and its task nodes; null when the panel component
    // makes no item.
    QQuickItem *addMatrixPanel(const QString &paneluid, int loadflag);
    // The header of a quadrant's view type; empty for any other value.
    QString labelForModelLoadFlag(int loadflag) const;
    // The panels of the scene (dashboard tiles or matrix quadrants) in
    // creation order.
    QList<QQuickItem *> panels() const;

public slots:
    void reloadEisenhowerMatrix(bool restore = false);

    // ---- View build (aiactionmapwidget_viewbuild.cpp) ------------------------
public:
    QString rootNodeUID() const;
    // The content extent the last tree build handed to the map sizing.
    QSize lastBuildExtent() const;
    // Fits the built scene to the scroll view again after the view changed
    // its size (the window was laid out or resized).
    Q_INVOKABLE void refitMapToViewport();

signals:
    // A tree build fills the scene now (nodes are about to be created).
    void sceneBuildStarted();
    // A tree build has finished and restored the user's place.
    void sceneBuildFinished();
    // The walk a build left for later has made its last node.
    void sceneCompleted();
    // The scene must be built anew (a zoom that changes every node's size);
    // the model binding answers with a rebuild.
    void sceneRebuildNeeded();

public slots:
    void reloadTaskmap();
    void reloadTaskmap(bool restore);
    void reloadTaskmap(bool restore, const QString &selectUIDAfterReload);
    // The task list's add commands: with autoEdit the task selected after
    // the rebuild opens for editing.
    void reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit);
    void reloadRootNode();
    void reloadNode(const QString &uid);

    // ---- Scene reset (aiactionmapwidget_scenereset.cpp) -----------------------
public:
    QQuickItem *calendarPreview() const;
    // Items of replaced scenes that are still alive: none once a reset
    // returned, which destroys them.
    int retiredItemCount() const;

public slots:
    void resetSceneView();
    void setupFlickableForList();
    void setupFlickableForMap();
    void setupFlickableForMatrix();
    void setupFlickableForKanbanBoard();
    void setupFlickableForDashboard();
    void setInDragModeForContainer(bool inDragOperation);
    void _reloadFromModel();
};
