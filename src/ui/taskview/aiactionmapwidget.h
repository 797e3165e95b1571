#pragma once

#include "sync/cloud/membermodel.h"
#include "ui/taskview/buildprofile.h"
#include "ui/taskview/nodeindex.h"
#include "ui/taskview/retireditems.h"
#include "ui/taskview/xagraphicslineitem.h"

#include <QColor>
#include <QDateTime>
#include <QDropEvent>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLine>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <memory>

class ActionModel;
class AICloudLoginInspectorHandler;
class LibraryMenuBuilder;
class TaskMenuBuilder;
class CalendarBarList;
class ProjectListModel;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QSslError;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QTimer;
class TaskUid;
class UndoRedoObject;
class XAGlobalsHandler;
class XAPrivateCloudSyncController;

// The controller behind the central task view, published to the QML as
// "QtHandler". The QML asks it for everything the view shows and does, so
// its members come in families, each in its own section below and its own
// .cpp:
//   aiactionmapwidget.cpp             construction and the scene's start
//   aiactionmapwidget_state.cpp       the state every family reads (models, selection,
//                                     current task, scene items, insets); calls no family
//   aiactionmapwidget_core.cpp        pickers, pending edits, QML constants
//   aiactionmapwidget_metrics.cpp     scale and metrics, node looks, backgrounds, list modes
//   aiactionmapwidget_scene.cpp       scene set-up and the start-up UI settings
//   aiactionmapwidget_connectors.cpp  connector lines between nodes (with nodes, node
//                                     values, tree walk, scene completion, map size,
//                                     view build and scene reset: the scene build,
//                                     scenebuild.h)
//   aiactionmapwidget_selection.cpp   selection (with keys, geometry, lookup, edits and
//                                     text edit: the node interaction, nodeinteraction.h)
//   aiactionmapwidget_commands.cpp    what other controllers set on the command surfaces
//   aiactionmapwidget_dragdrop.cpp    drag and drop, kanban and dashboard
//   aiactionmapwidget_cloud.cpp       cloud sync state
//
// Families that later work fills keep their stand-ins: members that keep a
// value the task list reads back hold that value, members that are a plain
// call of a model make it, and the rest note that they were called
// (recordedCalls()) and change nothing.
class AIActionMapWidget : public QObject
{
    Q_OBJECT
public:
    enum XA_MapStyles {
        MindMapStyle = 0,
        WorkBreakdownStyle = 1,
        TaskListStyle = 2,
        DashboardStyle = 3,
        KanbanStyle = 4,
        EisenhowerStyle = 5,
        GanttStyle = 6
    };
    Q_ENUM(XA_MapStyles)

    // The node border.
    enum XA_NodeStyle {
        RoundedNodeStyle = 0,
        TransparentNodeStyle = 1,
        SquareNodeStyle = 2
    };
    Q_ENUM(XA_NodeStyle)

    // How a node shows its colour marker.
    enum XA_ColorMarkerStyle {
        ColorMarkerAsBackground = 0,
        ColorMarkerAsLine = 1
    };
    Q_ENUM(XA_ColorMarkerStyle)

    // The node text colour; the settings hold it as an integer and every node
    // receives it as it is.
    enum XA_TextColorStyle {
        PlainTextColorStyle = 0,
        DefaultTextColorStyle = 1
    };
    Q_ENUM(XA_TextColorStyle)

    enum XA_GroupingStyles {
        Ungrouped = 0,
        GroupedByProject = 1
    };
    Q_ENUM(XA_GroupingStyles)

    enum AIActionBarButton {
        AddButton = 0,
        QuickAddButton = 1,
        DeleteButton = 2,
        ShowCompletedToggleButton = 3,
        AuthorizeButton = 4,
        UIStylePickerButton = 5
    };
    Q_ENUM(AIActionBarButton)

    // ---- Construction and the scene's start (aiactionmapwidget.cpp) ---------

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;
    void initSceneView(QQmlApplicationEngine *engine, QObject *root);

    // ---- Core: pickers, pending edits, QML constants (aiactionmapwidget_core.cpp)
public:
    // The platform name the QML tables choose their values by: the view runs
    // as the desktop build it was laid out for.
    Q_INVOKABLE QString platform() const;

    // The selection the user sees: that of the current panel where the view
    // shows panels (the matrix, the dashboard), else selectionModel().
    QItemSelectionModel *shownSelectionModel() const;

    void setPrevHistoryCount(int count);
    void setNextHistoryCount(int count);
    int prevHistoryCount() const;
    int nextHistoryCount() const;
    void initPickerBarList();
    CalendarBarList *calendarBarList() const;
    CalendarBarList *durationBarList() const;
    AICloudLoginInspectorHandler *cloudLoginHandler() const;
    // The number of scene builds run since construction (tree, matrix,
    // kanban and dashboard builds), for the views and tests that must know
    // whether the list was rebuilt.
    int sceneBuildCount() const;

    void changeDB(QSqlDatabase db);

    // The builders set and clear whether a rebuild runs (mapReloadIsRunning()).
    void setMapReloadIsRunning(bool running);
    // Whether a note edit of a task or of the shown list waits to be saved.
    bool hasPendingTaskComment() const;
    bool hasPendingListComment() const;

    // Constants the QML reads.
    Q_INVOKABLE QString getFullVersionString() const;
    Q_INVOKABLE QString getFullAppName() const;
    Q_INVOKABLE QString getAppSignatureColorCode() const;

    // Calls made on the stand-in members (and on reloadCloudSyncStatus, the
    // receiver of the cloud's status signal) since construction or the last
    // clearRecordedCalls(), by member name, oldest first.
    QStringList recordedCalls() const;
    void clearRecordedCalls();
    // The operations the option lists and menus ran by name (real or not),
    // oldest first; cleared with the recorded calls.
    QStringList operationLog() const { return m_operationLog; }

public slots:
    // Closes every QML picker; with `except` set the running edit ends
    // first, with includeContextMenu the task context menu goes too.
    void closeAllPickers(void *except, bool includeContextMenu);
    // The QML's form: moving the window closes every picker.
    Q_INVOKABLE void closeAllPickers();
    Q_INVOKABLE bool isAnyPickerVisible(void *except = nullptr) const;
    void endEdit(bool success);
    void scrollBarMoved(int value = 0);
    void disableAutoReload();
    void enableAutoReload();
    void currentListNeedsRecount();

    // ---- The state every family reads (aiactionmapwidget_state.cpp) --------
public:
    ActionModel *model() const;
    QItemSelectionModel *selectionModel() const;
    QModelIndex currentIndex() const;
    XA_MapStyles mapStyle() const;
    // The scale a style starts with: the last one it was shown at.
    double rememberedScaleForMapStyle(XA_MapStyles style) const;
    ProjectListModel *projectModel() const;
    ProjectListModel *focusModel() const;
    ProjectListModel *contextModel() const;
    XAGlobalsHandler *globalsHandler() const;
    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;
    // Whether a rebuild of the scene runs; edits from the QML and cached
    // saves wait meanwhile. The builders set and clear it.
    bool mapReloadIsRunning() const;
    // The insets and size of the map inside the container.
    Q_INVOKABLE int topMapInset() const;
    Q_INVOKABLE int leftMapInset() const;
    Q_INVOKABLE int mapWidth() const;
    Q_INVOKABLE QPoint mapToGlobal(const QPoint &point) const;
    Q_INVOKABLE QPoint mapFromGlobal(const QPoint &point) const;
    QString currentModelUID() const;
    // A long task list is made viewport first: the build makes the rows the
    // user sees (and a viewport more), and the rest follows in short slices
    // from the event loop. The scene is complete when the walk has ended.
    bool isSceneComplete() const;
    QQuickItem *currentItem() const;
    QString currentUID() const;
    QString currentProjectUID() const;
    QQuickItem *currentPanel() const;
    QString currentPanelUID() const;
    bool isEditing() const;
    int selectionCount() const;
    // The title of the shown list, as the top bar shows it.
    QString currentTitle() const;
public slots:
    void clearSelection();
    void saveCachedUpdate();
    void hideContextMenu();
    bool isTaskInspectorVisible();
    void openUrl(const QString &url);
    void clearFocus();
    void setFocus(Qt::FocusReason reason = Qt::MouseFocusReason);
private:
    // Notes a call of a member that has no body yet; logs its first call.
    void standIn(const char *member) const;
    // The QML object of that name below the scene root; null without one.
    QQuickItem *sceneItem(const char *objectName) const;
    // The remembered scale of the current style, to read or to set.
    double *rememberedScaleSlot(XA_MapStyles style);

    // ---- Bar styles (aiactionmapwidget_barstyles.cpp) ----------------------
public:
    // Whether the top bar draws dark, as its style last loaded (the window's
    // status-bar colour follows it).
    bool topBarDarkUIStyle() const { return _topBarDark; }

public slots:
    // Each reads its bar's style from the settings and sets one value of it
    // on the scene root: whether the bar is dark, or its background kind.
    void loadFilterBarUIBackgroundStyle();
    void loadFilterBarUIStyle();
    void loadTopBarUIBackgroundStyle();
    void loadTopBarUIStyle();
    void loadActionBarUIBackgroundStyle();
    void loadActionBarUIStyle();

    // ---- Display settings, backgrounds and scale (aiactionmapwidget_metrics.cpp) ----------
public:
    // The layout metrics in pixels, by member name ("_itemWidth", ...).
    QHash<QString, int> layoutMetrics() const;
    // The UI scale this view draws at: read from the settings when the
    // view sets its scale or builds its scene, not once per node.
    double uiScale() const;
    // The width of connector lines, read on this thread for the scene
    // graph's render thread.
    double connectorLineWidth() const;

    double scaleFactor() const;
    Q_INVOKABLE int treeItemSpacingX() const;
    Q_INVOKABLE int itemSpacingX() const;
    Q_INVOKABLE int itemSpacingY() const;

    int numberOfPreviewLines() const;
    int defaultNumberOfPreviewLinesForMapStyle(XA_MapStyles style) const;
    void loadNodeStyleOptionsForMapStyle(XA_MapStyles style);
    void setNodeStyle(XA_NodeStyle style);
    XA_NodeStyle nodeStyle() const;
    void setColorMarkerStyle(XA_ColorMarkerStyle style);
    XA_ColorMarkerStyle colorMarkerStyle() const;
    void setTextColorStyle(XA_TextColorStyle style);
    XA_TextColorStyle textColorStyle() const;
    void setGroupingStyle(XA_GroupingStyles style);
    XA_GroupingStyles groupingStyle() const;
    void setColumnStyle(int style);
    int columnStyle() const;
    Q_INVOKABLE int columnsForColumnStyle(int style = -1) const;
    Q_INVOKABLE double scaleFactorForColumnStyle(int style) const;
    void setMemberType(int memberType);
    int memberType() const;
    bool isReadOnly() const;

    // The background remembered for the scene: 0 colour, 1 gradient,
    // 2 image; -1 before one was set.
    int backgroundKind() const;
    bool taskAreaIsDark() const;
    QString backgroundImage() const;
    bool backgroundImageRepeats() const;
    // A built-in wallpaper's resource URL and whether it is tiled; an empty
    // URL for a title that names none.
    static QPair<QString, bool> integratedWallpaper(const QString &title);

    // A new component of the QML file at `path`, compiled with the view's
    // engine; null before the scene exists. The caller owns it.
    QQmlComponent *prepareQMLComponent(const QString &path);

public slots:
    void setNumberOfPreviewLines(int number);
    void updateRibbonTaskStyleIcon();
    void applyGroupingStyle(int grouping);
    void setReadOnlyMode(bool readonly);
    void setProjectManagerMode(bool projectmanager);
    void setTeamMemberMode(bool teammember);
    void setBackgroundColor(const QColor &color);
    void setBackgroundGradient(const QColor &start, const QColor &end);
    void setBackgroundImage(const QString &imagePath, bool repeats);
    void setBackgroundFromIntegratedImage(const QString &title);
    void setTaskInspectorSelectionCount(int count, bool readOnly);
    void startupFinised();

private:
    // The node sizes and spacings at this scale of the shown style.
    void applyScaleToMetrics(double factor);
    void applyGroundToNode(QQuickItem *node) const;
    void applyGroundToNodes();
    // Reads the UI scale from the settings and derives what depends on it.
    void refreshUIScale();

    // ---- Scene set-up and start-up UI settings (aiactionmapwidget_scene.cpp) --------------
public:
    // The node and panel components in the order they are prepared.
    QList<QQmlComponent *> sceneComponents() const;
    // The context properties the scene set-up published, in its order.
    QStringList publishedContextProperties() const;
    // Also asked for by kanban cards, which place themselves in the scene.
    Q_INVOKABLE QQuickItem *sceneRoot() const;
    int cloudStatus() const;
    Q_INVOKABLE int pickerButtonRadius() const;
    Q_INVOKABLE int uiFeatureRenderStyle() const;
    int onStartupShowTaskInspectorStyle() const;

public slots:
    void initRibbonUIFromSettings();
    void initInspector();
    void loadInspectorUIStyle();
    void loadInspectorUIBackgroundStyle();
    void loadNodeUIStyle(AIActionMapWidget::XA_MapStyles style);
    void reloadCloudSyncStatus();
    void unlockScrollInList();

private:
    // The steps of the scene set-up.
    void publishSceneContextProperties(QQmlContext *context);
    void createLibraryModels();
    void reapplyBackground();
    void connectScrollView();
    void prepareSceneComponents();

    // ---- Connector lines (aiactionmapwidget_connectors.cpp) -----------------
    // This section and the node, node value, tree walk, scene completion,
    // map size, view build and scene reset sections hand on to the scene
    // build (scenebuild.h), which holds their bodies.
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

private:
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
    // Lookups look: the node of a UID among the nodes made so far (the
    // cards of the lanes on a board), or null. Hit tests and nodeForIndex
    // look the same way.
    QQuickItem *madeNodeForUID(const QString &uid) const;
    // Builds build: the node of a UID, made first when its row is still to
    // be made.
    QQuickItem *ensureNodeForUID(const QString &uid);
    // The UID -> node index of the made nodes, for the checks of its tests.
    const NodeIndex &nodeIndex() const { return m_nodeIndex; }
    // Test seam: off, every build walks the whole list at once.
    void setViewportFirstBuild(bool on);
    // How many milliseconds one slice of the continued walk may take.
    void setSceneSliceBudget(int milliseconds);
    // How many nodes the scene holds now, without making the rest.
    int madeNodeCount() const;

private:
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

    // ---- Selection (aiactionmapwidget_selection.cpp) -------------------------
    // This section and the keys, edits, text edit, geometry and lookup
    // sections hand on to the node interaction (nodeinteraction.h), which
    // holds their bodies.
public:
    int currentProjectLoadFlag() const;
    ActionModel *activeModel() const;
    // The node that shows `index` (in a dashboard or matrix panel, the
    // node of that panel), or null.
    QQuickItem *nodeForIndex(const QModelIndex &index, const QString &panelUID, int loadflag) const;
    // The display synchronisations that ran since construction.
    int displaySyncPassCount() const;
    // The node, panel and lane lists the selection walks, as a build leaves
    // them (the nodes in tree-walk order, the root first).
    void adoptNodeLists(const QList<QQuickItem *> &nodes, const QList<QQuickItem *> &panels,
                        const QList<QQuickItem *> &lanes);
    Q_INVOKABLE bool autoshowTaskInspector() const;

public slots:
    void repaint();
    void showTaskInspector();
    void hideTaskInspector();
    void selectIndex(const QModelIndex &index);
    // Selects the task again after a rebuild; in the matrix with
    // allowPanelChange the quadrant that holds it becomes current.
    void selectItemByUID(const QString &uid, bool allowPanelChange);
    // A click on a node: selects, toggles (Ctrl or Alt) or extends (Shift)
    // by the view style's rules; modifiers -1 reads the keys held now.
    void changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                const QString &panelUID = QString(), QQuickItem *panelItem = nullptr);
    void selectItem(QQuickItem *node);
    void selectAll();
    void keysSelectAll();
    void syncDisplayWithSelectionModel();
    // The synchronisation itself, which the request runs 1 ms later.
    void _syncDisplayWithSelectionModel();

    // ---- Keyboard navigation (aiactionmapwidget_keys.cpp) ----------------------
public slots:
    void keysUpPressed(bool shiftModifier = false, bool altModifier = false);
    void keysDownPressed(bool shiftModifier = false, bool altModifier = false);
    void keysEditPressed();
    void keysDeletePressed();
    void keysEscapePressed();
    // The Menu key and Shift+F10: the current task's context menu at its row.
    void keysContextMenuPressed();
    // Home, End, PageUp and PageDown in the task list, mind map and WBS.
    void keysHomePressed();
    void keysEndPressed();
    void keysPageUpPressed();
    void keysPageDownPressed();
    void delSelectedItem();
    void toggleCompletedForIndex(const QModelIndex &itemindex);
    void regularKeyPressed(const QString &text);
    void collapseItem(const QString &uid, const QString &projectuid);
    void expandItem(const QString &uid, const QString &projectuid);
    void removeMapDropTargetMarker();
    int indexOfPrevTaskInNodemap(int index, int breakIndex);
    int indexOfNextTaskInNodemap(int index, int breakIndex);

    // ---- Writing edits back (aiactionmapwidget_edits.cpp) --------------------
public:
    // Whether the row may be written: false in a read-only shared project
    // and when a virtual repeat occurrence could not be stored as a task
    // first.
    Q_INVOKABLE bool makeEditable(const QModelIndex &index);
    // Clears the top bar's duration and progress totals.
    void updateTopViewTotals();

public slots:
    // Writes a field edited in a node or the inspector through the row's own
    // model when it differs.
    void dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                            const QString &newValue);
    // The inspector's edits name their task by UID: its index goes stale
    // once an earlier edit made the list reload its rows.
    void dataChangedByUID(const QString &uid, const QString &field, const QString &newValue);
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject);
    void repeatStringChanged(const QString &repeatString);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void selectedItemDurationChanged(int minutes);
    void selectedItemProtectionLevelChanged(int level);
    void selectedItemProgressChanged(int percent);
    void selectedItemAIDChanged(int type);
    void selectedItemPriorityChanged(int priority);
    // Refreshes the node or nodes that show the index's task.
    void reloadNode(const QModelIndex &index);
    void update(const QModelIndex &index);
    void reloadTask(const QString &uid);

    // ---- Text editing, edit starts and side overlays (aiactionmapwidget_textedit.cpp)
public:
    // The editors of the Edit menu's text commands.
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    bool hasSelectedText() const;
    QString selectedText() const;
    // Until the node and inspector editors report their text edit, a test
    // states what the view answers: editing, undo text, redo text, selected
    // text.
    void setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText);
    // Whether a task of that project is shown.
    bool projectUIDIsOnScreen(const QString &uid) const;

public slots:
    void setCurrentProjectUID(const QString &uid, int loadflag);
    void undoText();
    void redoText();
    void cutSelectedText();
    void copySelectedText();
    void pasteText();
    void selectAllText();
    void edit();
    void _startEditCurrentItem();
    void editCurrentProject();
    void endMenuGridEdit(bool success);
    void prepareModelChange();
    // The side overlays: the task inspector and the settings inspector of
    // the shown list.
    void toggleTaskInspector();
    void showLibraryInspector();
    void toggleLibraryInspector();
    void reloadValuesForCurrentSettingsInspector();

    // ---- Assignment pickers (aiactionmapwidget_pickers.cpp) ------------------
    // Their models and reactions.
public slots:
    void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                      bool includeInbox = true, bool includeTopLevel = false);
    void resetKanbanModelForSelector(const QString &selector, const QString &filter = QString());
    void moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                    const QString &moveFromSwimLaneUID = QString());
    void resetContextModelForSelector(const QString &selector, const QString &contextType = QString(),
                                      const QString &filter = QString(), bool displayForTask = true,
                                      bool displayForParentSelection = false);
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true);
    void contextAssignmentChanged(const QString &uid);
    void resetSubtasksModelForSelector(const QString &selector, const QString &itemUID, const QString &projectUID,
                                       const QString &text, bool includeCompleted = true);
    void filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID, const QString &projectUID,
                                        const QString &text, bool includeCompleted = true);
    // Gives the item (a kanban card) the open subtasks of a task as its
    // `subtasksModel`; the item owns the list.
    void loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID, const QString &projectUID,
                                      const QString &text, bool includeCompleted = true);
    void setProjectModelInvalidated(const QString &projectuid = QString());
    void setKanbanModelInvalidated();
    void setContextModelInvalidated();

    // ---- Task state: completing and reopening (aiactionmapwidget_completion.cpp)
public:
    Q_INVOKABLE void completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs);
    Q_INVOKABLE void completeItemAtIndex(const QModelIndex &itemindex);
    // The context UIDs of every row it completed, in order, duplicates kept.
    QStringList _completeItemAtIndex(const QModelIndex &itemindex, const TaskUid &task, bool autoCompleteSubs);
    // completeItemAtIndex() for a row whose task is already read and checked.
    void completeTaskAtIndex(const QModelIndex &itemindex, const TaskUid &task, bool autoCompleteSubs);
    Q_INVOKABLE void uncompleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void completeItem(const QString &itemUID, bool autoCompleteSubs);
    Q_INVOKABLE void uncompleteItem(const QString &itemUID, bool autoUncompleteSupers);
    void completeStateChangedForTasks(const QStringList &taskUIDs);

public slots:
    void reloadContextCountForContextUIDList(const QStringList &recountContextsList);
    void _toggleCompletedForIndex();

private:
    // The undo record of a reopening: the completion text it replaced.
    void emitReopenRecord(const QString &uid, const QString &completedBefore);

    // ---- Deleting and restoring tasks (aiactionmapwidget_deletion.cpp) -----
public:
    Q_INVOKABLE void deleteItem(const QString &uid);
    Q_INVOKABLE void deleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void undeleteItem(const QString &uid);
    // After the list a deletion asked for is built again: when nothing is
    // selected, the row that was shown after the deleted ones is, once.
    void selectRowAfterDeletion();

public slots:
    void _deleteItem();
    QStringList _deleteItemAtIndex(const QModelIndex &itemindex);
    void _undeleteItem();
    void _delSelectedItem();

private:
    // Notes the row the rebuild after a deletion selects.
    void noteRowAfterDeletion(const QStringList &deleted);

    // ---- Subtasks, flags and pills (aiactionmapwidget_flags.cpp) ------------
public:
    Q_INVOKABLE void addSubtaskForTask(const QString &projectUID, const QString &super_uid,
                                       const QString &title);

public slots:
    void setImportantForItem(const QModelIndex &updateIndex, bool important);
    void setUrgentForItem(const QModelIndex &updateIndex, bool urgent);
    // Writes the whole Eisenhower value (0 to 3) with the bit setters' guards
    // and matrix refresh.
    void setFlagForItem(const QModelIndex &updateIndex, int flagged);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                      const QString &itemUID);

    // ---- Notes and web links (aiactionmapwidget_notes.cpp) -----------------------------------
public slots:
    void showCommentInspectorForItem(const QString &uid);
    void clearCommentForItem(const QString &uid);
    void addWebLinkToItem(const QString &uid);
    // The inspector's note edits, cached until saveCachedUpdate() writes them.
    void cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment);
    void cachedProjectCommentChanged(const QString &uid, const QString &comment);
    void cachedContextCommentChanged(const QString &uid, const QString &comment);

    // ---- Attachments (aiactionmapwidget_attachments.cpp) -------------------------------------
public:
    Q_INVOKABLE QList<QObject *> addAttachmentActionPickerList();
    Q_INVOKABLE int addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID);
    Q_INVOKABLE QList<QObject *> attachmentOptionsActionPickerList(const QString &attachmentUID);
    Q_INVOKABLE int attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID);
    Q_INVOKABLE QList<QObject *> attachmentModel(const QString &uid);
    QStringList getAttachmentListForSelection() const;

public slots:
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToCurrentItem();
    void previewAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    void removeAttachment(const QString &uid);
    void saveAllAttachments();
    void _saveAttachmentsForSelectionOnDesktop();
    void addAttachmentToSelection();
    void saveAttachmentsForSelection();
    Q_INVOKABLE void openExternalViewerForAttachment(const QString &uid);
    void goToAttachmentForItem(const QString &uid);

private slots:
    // The outcome of an attachment the task model looks for again later.
    void attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added);

    // ---- Thumbnails (aiactionmapwidget_thumbnails.cpp) ---------------------------------------
public:
    // How long a web page may take to load for its snapshot before its web
    // view is released (30 s unless a test sets it).
    void setWebThumbnailTimeout(int milliseconds);
    // The web views loading pages for snapshots now.
    QList<QQuickItem *> webThumbnailViews() const;
    // The web view's page could not be loaded: the view is given back.
    Q_INVOKABLE void _webThumbnailLoadFailed(const QVariant &item);

public slots:
    void setAttachmentAsThumbnailForCurrentTask(const QString &uid);
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QImage &thumbnail,
                                                              const QVariant &item);
    void setThumbnailForCurrentTask(const QImage &thumbnail);
    void removeThumbnailForTaskUID(const QString &uid);

    // ---- What other controllers set (aiactionmapwidget_commands.cpp) -------
public:
    int aidflag() const;
    void setAidflag(int aidflag);
    int itemSorting() const;
    int ribbonAIDFilterIconId() const;
    TaskMenuBuilder *contextMenuProxy() const;
    LibraryMenuBuilder *libraryContextMenuProxy() const;

public slots:
    void setContextMenuProxy(TaskMenuBuilder *proxy);
    void setLibraryContextMenuProxy(LibraryMenuBuilder *proxy);

    // ---- Ribbon (aiactionmapwidget_ribbon.cpp) -----------------------------
public:
    // The ribbon's pickers: index lists with the entry to mark, and the
    // import rows.
    Q_INVOKABLE QStringList tabBarMenuPickerList() const;
    Q_INVOKABLE QStringList taskStylePickerList() const;
    Q_INVOKABLE int taskStylePickerSelection() const;
    Q_INVOKABLE QStringList sortTasksPickerList() const;
    Q_INVOKABLE int sortTasksPickerSelection() const;
    Q_INVOKABLE QStringList taskFilterPickerList() const;
    Q_INVOKABLE int taskFilterPickerSelection() const;
    Q_INVOKABLE QStringList automatePickerList() const;
    Q_INVOKABLE QList<QObject *> importPickerList() const;
    Q_INVOKABLE bool qmlRibbonUIVisible() const;
    Q_INVOKABLE bool qmlRibbonUIExpanded() const;
    Q_INVOKABLE int qmlPerspectiveButtonState() const;
    // Opens a page of the maker's web site (host from "makerWebHost") in
    // the system browser.
    Q_INVOKABLE void openMakerWebPage(const QString &path) const;

public slots:
    void taskStylePickerSelectionChanged(int index);
    void sortTasksPickerSelectionChanged(int index);
    void taskFilterPickerSelectionChanged(int index);
    void automatePickerSelectionChanged(int index);
    void importPickerSelectionChanged(const QString &action);
    void updateRibbonAIDFilterIcon();
    void setItemSorting(int sortorder);
    void setQMLRibbonUIVisible(bool visible = true);
    void setQMLRibbonUIShowExpanded(bool expanded = true);
    void qmlPerspectiveButtonPressed(int perspective);
    void qmlShareButtonPressed();
    void qmlExportAsReportButtonPressed();
    void qmlExportAsImageButtonPressed();
    void qmlExportAsCSVButtonPressed();
    void qmlExportAsXMLButtonPressed();
    void qmlExportAsJSONButtonPressed();
    void qmlSendListByMailButtonPressed();
    void qmlShareCurrentTaskButtonPressed();
    void qmlShowOnlineManualButtonPressed();
    void qmlShowOnlineSupportButtonPressed();
    void qmlCheckForUpdatesButtonPressed();

    // ---- Action-bar option lists (aiactionmapwidget_optionlists.cpp) -------
public:
    // The top bar's and the library header's option lists: rows of label,
    // action code and option, made anew on every call for the picker to own.
    Q_INVOKABLE QList<QObject *> actionBarViewStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarGroupingStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarColumnStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarViewScalesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarViewFilterForSelection() const;
    Q_INVOKABLE QList<QObject *> librarySectionHeaderSelection(const QString &uid) const;

public slots:
    void actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarViewScalesForSelectionChanged(const QString &action);
    void actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid);
    void librarySectionHeaderSelectionChanged(const QString &action);
    void setQuickAccessLoader(const QString &loader, bool reload);

    // ---- Title options (aiactionmapwidget_titleoptions.cpp) ----------------
public:
    // The options of the shown list's title.
    Q_INVOKABLE QList<QObject *> actionBarShowOptionsForSelection(const QString &type, const QString &uid) const;

public slots:
    void actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid);
    void cloudShareOrLogin();

    // ---- Library action menus (aiactionmapwidget_actionmenus.cpp) ----------
public:
    // The scope, library and task action menus.
    Q_INVOKABLE QStringList scopePickerList() const;
    Q_INVOKABLE QStringList sortProjectsPickerList() const;
    Q_INVOKABLE int sortProjectsPickerSelection() const;
    Q_INVOKABLE QStringList sortContextsPickerList() const;
    Q_INVOKABLE int sortContextsPickerSelection() const;
    Q_INVOKABLE QStringList focusActionPickerList() const;
    Q_INVOKABLE QStringList projectsActionPickerList() const;
    Q_INVOKABLE QStringList contextsActionPickerList() const;
    Q_INVOKABLE QList<QObject *> taskAutomateActionList() const;
    Q_INVOKABLE QList<QObject *> projectAutomateActionList() const;
    Q_INVOKABLE QList<QObject *> contextAutomateActionList() const;
    // How many rows the focus, project and context action menus hold.
    Q_INVOKABLE int focusActionPickerListSize() const;
    Q_INVOKABLE int projectsActionPickerListSize() const;
    Q_INVOKABLE int contextsActionPickerListSize() const;

public slots:
    void scopePickerSelectionChanged(int index);
    void sortProjectsPickerSelectionChanged(int index);
    void sortContextsPickerSelectionChanged(int index);
    int focusActionPickerSelectionChanged(int index);
    int projectsActionPickerSelectionChanged(int index);
    int contextsActionPickerSelectionChanged(int index);
    void taskAutomateActionListSelectionChanged(const QString &action);
    void projectAutomateActionListSelectionChanged(const QString &action);
    void contextAutomateActionListSelectionChanged(const QString &action);

    // ---- View styles (aiactionmapwidget_viewstyles.cpp) --------------------
public:
    // The card the kanban board marks after a rebuild, and its lane.
    QString kanbanLastSelectionUID() const;
    QString kanbanLastSelectionSwimLaneUID() const;

    // Selects the task as selectItemByUID does and scrolls its node into
    // view: a task that comes back, or that the selection moves to, may lie
    // far from the place the view shows.
    void selectAndRevealByUID(const QString &uid);
    // Shows the style at the scale it was last shown at (the dashboard's
    // from its column style); the rebuild is the caller's.
    void setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings);

public slots:
    // The scale of the shown style, remembered for it; with setNeedsReload
    // the view is rebuilt at once, else the nodes still to be made are made
    // first at the old scale.
    void setScaleFactor(double factor, bool setNeedsReload);
    void setScaleFactor(double factor);
    void applyColumnStyleWithScaling(int style, bool setNeedsReload);
    // The six view styles; a scale below 0.25 (the default -1) stands for
    // the one the style was last shown at.
    void viewAsList(double scale = -1);
    void viewAsMindMap(double scale = -1);
    void viewAsWBS(double scale = -1);
    void viewAsKanban(double scale = -1);
    void viewAsEisenhower(double scale = -1);
    void viewAsGantt(double scale = -1);

    // ---- Filter bar (aiactionmapwidget_filterbar.cpp) ----------------------
public:
    int pickerbarSelection() const;
    QString pickerbarCalendarSelection() const;
    // The stored day-bar and duration-bar choices a list is shown with.
    int dayBarSelection() const;
    int durationBarSelection() const;
    // The review date and duration that new tasks in the bar's lists take.
    QDateTime getDateTimeForDayPickerSelection() const;
    QString getDurationForDurationPickerSelection() const;
    // The window of days or durations the bar has chosen, which the lists
    // of the bar are loaded with.
    QDateTime getStartDateTimeForDayPickerSelection() const;
    QDateTime getEndDateTimeForDayPickerSelection() const;
    int getStartDurationForDurationPickerSelection() const;
    int getEndDurationForDurationPickerSelection() const;

public slots:
    void setPickerbarExpanded(bool expanded);
    void reloadCalendarBar();
    void reloadDurationBar();
    // A bucket button of the filter bar was chosen (its action and index).
    void pickerbarSelectionChanged(const QString &action, int index);
    void setPickerbarSelection(int index);
    void setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end);
    void setPickerBarSelectionByDuration(int lower, int upper);
    void pickerbarCalendarSelectionChanged(const QString &dts);

private:
    void replaceBars();
    // Hands the current bucket lists to the QML and frees those it held.
    void publishBarLists();

    // ---- Action-bar buttons, search and scope (aiactionmapwidget_search.cpp) ---
public:
    int currentFilterIndex() const;
    int currentFilterSelector() const;
    QString projectFilterUID(int index) const;
    QString contextFilterUID(int index) const;
    QMap<QString, int> searchFilterMap() const;
    int searchFilterLimit() const;
    // The top bar's search options, each -1 while switched off.
    int searchFilterForCompleted() const;
    int searchFilterForEisenhower() const;
    int searchFilterForReviewDate() const;
    bool isSearchActive() const;
    bool isEnabled(AIActionBarButton button) const;
    bool isChecked(AIActionBarButton button) const;
    // What the ribbon's scope bar and search filters hold; the QML writes
    // them once the ribbon exists.
    void setScopeBarChoice(int selector, int index);
    void setScopeBarUIDLists(const QStringList &projectUIDs, const QStringList &contextUIDs);
    void setSearchFilterMap(const QMap<QString, int> &filters);
    void setSearchFilterLimit(int limit);

public slots:
    void focusSearchField();
    void deactivateSearch();
    // The top bar's search options and the backstage's Exit entry.
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void qmlExitButtonPressed();
    // Search, scope and the action-bar buttons (_search.cpp).
    void resetSearch();
    void qmlAddButtonPressed(bool autoEdit = true);
    void qmlAddTopLevelButtonPressed();
    void qmlQuickAddButtonPressed();
    void qmlDeleteButtonPressed();
    void qmlPrintButtonPressed();
    void qmlShowCompletedToggleButtonPressed();
    QStringList currentViewProjectNameList();
    QStringList currentViewContextNameList();
    void setCurrentFilterSelector(int selector);
    void filterProjectByNameList(int index);
    void filterContextByNameList(int index);
    void toggleSideBarLeftTriggered();
    bool isWideDevice() const;
    void _requestReload();
    void _requestFullReload();
    void setEnabled(AIActionBarButton button, bool enabled = true);
    void setChecked(AIActionBarButton button, bool checked = true);
    void closingWindow();

private:
    // The steps the button forwards run from their timers.
    void _qmlAddAndEditButtonPressed();
    void _qmlAddPlainButtonPressed();
    void _qmlAddTopLevelButtonPressed();
    void _qmlDeleteButtonPressed();
    void _qmlShowCompletedToggleButtonPressed();

    // ---- Top bar and counters (aiactionmapwidget_topbar.cpp) ---------------
public:
    QString searchText() const;
    QString hrtextForDayPickerSelection() const;
    QString hrtextForDurationPickerSelection() const;

public slots:
    void setSearchText(const QString &text);
    void initScopeBar(const QString &searchString);
    void initScopeBar();
    void setCurrentScopeFilter(int selector, int index);
    void initTopBar();
    void updateInboxCounter();
    void reloadDurationBarCounters();
    void reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged);
    void reloadCalendarBarCounters();
    // The shown project's duration and progress in the top bar.
    void setDuration(const QString &duration);
    void setProgress(int progresspercent);

    // ---- Context menus and shortcut help (aiactionmapwidget_contextmenus.cpp) ---
public:
    // The context menu shown or about to be shown, and where, in the
    // coordinates of the task view's root item.
    QMenu *openContextMenu() const;
    QPoint contextMenuPosition() const;

public slots:
    void showHelpOverlay();
    void showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY, const QModelIndex &index);
    void showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY);
    void showContextMenu(const QPoint &pnt, bool actionWheelClicked = false);
    void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid);
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);
    QMenu *createLibraryContextMenuForUID(const QString &uid);
    void _showContextMenu();
    QString shortCutHelpText() const;

    // ---- Library dock and selection (aiactionmapwidget_librarydock.cpp) ----------------------
public:
    QString selectedLibraryUID() const;
    QString selectedLibraryTypeIdentifier() const;
    bool projectDockIsVisible() const;
    int getProjectDockWidthFromSettings() const;
    // The library's tab: 0 focus, 1 projects, 2 contexts; 0 without a list.
    int selectedLibraryTab() const;
    // The sidebar tab last asked for: 0 focus, 1 projects, 2 contexts.
    int libraryTab() const;

public slots:
    void loadProjectDockWidth(int width);
    void setProjectDockVisible(bool visible);
    // Shows a tab of the library list: 2 contexts, 1 projects, else focus.
    void selectLibraryTab(int tab);
    void toggleProjectDockVisible(bool forceVisible = false);
    void updateQMLPerspectiveButtonState(int perspective = -1);
    void updateLayoutForProjectDockWidth(int width);
    void saveProjectDockWidth(int width);
    void focusSelectionChanged(const QString &selectedType, const QString &uid, bool ignoreAutoHide = false);
    // A project or context was chosen in the library (the signal of the same
    // name carries the choice on to the main window).
    void projectSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void selectedLibraryStartEdit();
    void showCalendarPreferences();

    // ---- Library trees (aiactionmapwidget_librarytrees.cpp) ----------------------------------
public:

public slots:
    void presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadLibrary();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int tabSize, int fontSize);
    void addFocus();
    void reloadLibrarySectionForSearch(const QString &searchstring);
    void collapseLibrarySection(const QString &uid);
    void expandLibrarySection(const QString &uid);
    void libraryExpandAll();
    void libraryCollapseAll();
    void libraryExpandActive();

    // ---- Library entries (aiactionmapwidget_libraryentries.cpp) ------------------------------
public:
    QString addSubprojectForProject(const QString &uid, const QString &title);
    QString projectCounterForUID(const QString &uid) const;

public slots:
    void addProject(int category, bool createAsSubproject);
    void addProject();
    void addContext(bool createAsSubcontext);
    void addContext();
    void deleteSelectedItemFromLibrary();
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    void deleteProject(const QString &uid);
    void deleteContext(const QString &uid);
    void deleteProjectFromLibrary(const QString &uid);
    void deleteContextFromLibrary(const QString &uid);
    void _deleteSelectedItemFromLibrary();

    // ---- Project templates (aiactionmapwidget_librarytemplates.cpp) --------------------------
public:
    // The entered template name as one clean file-name component: no path
    // separators, control characters or leading dots, at most 200 bytes;
    // `fallback` (cleaned too) when nothing is left.
    static QString cleanTemplateName(const QString &name, const QString &fallback);

public slots:
    void exportSelectedProject();
    void addProjectFromTemplate();
    void hideProjectFromTemplatePicker();
    void revealFolder(const QString &path);
    void _addProjectFromTemplateOnMobile();
    void _exportSelectedProject();
    // After an import: the pickers close and everything reloads, 50 ms on.
    void revealTemplateFolder();
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void importProjectFromIncludedTemplateRequested(const QString &templateName);

    // ---- Security levels (aiactionmapwidget_librarysecurity.cpp) -----------------------------
public:
    // The password check: empty on success, else the message to show.
    Q_INVOKABLE QString authorizeButtonPressed(const QString &password);
    Q_INVOKABLE void deauthorizeButtonPressed();
    Q_INVOKABLE int libraryAuthenticationLevel() const;
    // Delay before the library trees take a new level (50 ms unless a test
    // sets it).
    void setAuthenticationReloadDelay(int ms);

public slots:
    // Whether `password` matches the password stored for the level.
    bool isHashValidForLevel(const QString &password, int level);
    void setLibraryAuthenticationLevel(int level);

    // ---- Library automation and moves (aiactionmapwidget_librarymoves.cpp) -------------------
public slots:
    void moveAllOverdueToToday();
    void dbConnectionDidChange();
    void reloadBackstageSettingsForCalendar();
    void hidePreferences();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    void moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID);
    void moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                               const QString &oldprojectuid = QString(), bool disableReload = false);
    void showPreferences(const QString &section = QString());
    void showBackstage(const QString &preselect = QString());
    void hideBackstage();

    // ---- Library drag and drop (aiactionmapwidget_librarydrop.cpp) ---------------------------
public:
    // Whether the library row targetUID (of type targetType; empty for the
    // list's background) takes a dragged "task", "project" or "context".
    Q_INVOKABLE bool libraryAcceptsDrop(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                        const QString &targetType) const;
    // Runs the move a drop onto the library asks for; false and nothing
    // written when the target does not take it.
    Q_INVOKABLE bool dropOnLibraryEntry(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                        const QString &targetType, const QString &sourceProjectUID = QString());

    // ---- Project settings inspector (aiactionmapwidget_projectsettings.cpp) ------------------
public slots:
    void reloadValuesForProjectSettingsInspector();
    void setDefaultViewStyleEnabledForProject(const QString &uid, int enabled);
    void setDefaultViewStyleForProject(const QString &uid, int style);
    void contextAssignmentForCurrentProjectChanged(const QString &contextType);
    void projectSettingsInpectorDidHide();
    void setNameForProject(const QString &projectuid, const QString &name);
    void setFlaggedForProject(const QString &projectuid, bool flagged);
    void setRunStatusForProject(const QString &projectuid, int status);
    void setStatusForProject(const QString &projectuid, int status);
    void setViewSettingsForProject(const QString &projectuid, int colorcode);
    void setCategoryForProject(const QString &projectuid, int category);
    void setDefaultsBehaviourForProject(const QString &projectuid, int value);
    void setDefaultsTaskPriorityForProject(const QString &projectuid, int value);
    void setDefaultsTaskAIDTypeForProject(const QString &projectuid, int value);
    void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                         const QString &itemUID);
    void showCommentInspectorForProject(const QString &uid);
    void clearCommentForProjectOrContext(const QString &projectUID);
    void addProgress(const QString &uid, int percent, const QString &results);
    void setProjectDashboard(const QString &uid, bool show);

private:

    // ---- Context settings inspector (aiactionmapwidget_contextsettings.cpp) ------------------
public:
    // The columns of a context the settings panel may write one at a time.
    static const QStringList &contextTextFields();

public slots:
    void reloadValuesForContextSettingsInspector();
    void contextSettingsInpectorDidHide();
    void setNameForContext(const QString &contextuid, const QString &name);
    void setFlaggedForContext(const QString &contextuid, bool flagged);
    void setTypeForContext(const QString &contextuid, int contexttype);
    void setViewSettingsForContext(const QString &contextuid, int colorcode);
    void setStatusForContext(const QString &contextuid, int status);
    void setTextFieldForContext(const QString &contextuid, const QString &field, const QString &text);
    void showCommentInspectorForContext(const QString &uid);

    // ---- Context pills of a node (aiactionmapwidget_pills.cpp) -------------------------------
public:
    // Rebuilds a node's context pills; the number of pills made.
    Q_INVOKABLE int reloadContextsForNode(QQuickItem *node, const QString &uid,
                                          const QString &pillRowName, const QString &filter,
                                          bool displayForItemUID, bool pillActionEdit);

    // ---- Date and duration pickers (aiactionmapwidget_datepickers.cpp) -----------------------
public slots:
    QStringList dayPickerModel() const;
    QStringList dayPickerModel_Days(int year, int month) const;
    QStringList dayPickerModel_Months() const;
    QStringList dayPickerModel_Years(int yearmin, int yearmax) const;
    QStringList dayPickerModel_Hours() const;
    QStringList dayPickerModel_Minutes() const;
    QStringList dayPickerModel_AMPM() const;
    bool dayPickerModel_HasAMPM() const;
    QStringList durationPickerModel_Days() const;
    QStringList durationPickerModel_Hours() const;
    QStringList durationPickerModel_Minutes() const;
    QString weekdayHRForCode(int code) const;
    QString monthHRForCode(int code) const;
    void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes);
    void reviewDatePickerClearDate();
    void calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerClearDate(const QString &fieldIndex);
    void calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerProjectClearDate(const QString &fieldIndex);

private:

    // ---- Drag and drop, kanban and dashboard (aiactionmapwidget_dragdrop.cpp) -------------
public:
    QQuickItem *nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const;
    QStringList getUIDListForSelection() const;
    // Marks the panels whose UID and view type both match as selected and
    // every other panel as not.
    Q_INVOKABLE void selectPanel(const QString &paneluid, int loadflag = 0);
    void adjustDashboardPanelSize(int lineHeight);

public slots:
    // The node a drag inside the view starts from.
    void initMapDragSource(QQuickItem *node);
    void toggleProjectDashboard(int order);
    void loadProjectDashboardMenuFromSettings();
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                      const QString &projectUID, int modelType, const QString &comment);

    // ---- Cloud sync state (aiactionmapwidget_cloud.cpp) -----------------------------------
public slots:
    void showShareOnCloudPicker();
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void privateCloudSyncStatusUpdated(int done, int total);
    void privateCloudSyncUpdateCheckStarted();
    void privateCloudSyncUpdateCheckCompleted();
    void privateCloudSyncUpdateListStarted();
    void privateCloudSyncUpdateListCompleted();
    void privateCloudSyncUpdateBaseTokenValid(bool valid);
    // Relays of the cloud login handler's requests, and its picker updates.
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void cloudLoginPickerShowPage(const QString &page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                        const QString &password, bool passwordEnabled);
    void cloudSharePickerShowPage(const QString &page);
    void cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options);
    void cloudLoginReloadUptimeHeader();

    // ---- Rating prompt (aiactionmapwidget_rating.cpp) ----------------------
public:
    // Whether the library shows the rating panel: from the third start of a
    // version on, until this version was rated or the panel closed.
    Q_INVOKABLE bool featureCheckForRateMe();
    Q_INVOKABLE void disableRateMeForCurrentVersion();
    Q_INVOKABLE QString getShortVersionString();
    Q_INVOKABLE void rateCurrentVersion(int rating);
    // There is no vendor store to fork a rating to.
    Q_INVOKABLE bool processRatingForkOnAppStore(int rating);
    Q_INVOKABLE bool processRatingLinkAppStore();
    Q_INVOKABLE void clearRatingData();
    // The address a rating is sent to, with its query.
    QUrl ratingRequestUrl(int rating, const QString &review, const QString &reply) const;
    // The largest rating reply read, and how long a rating request may take.
    static constexpr qint64 kRatingReplyCap = 64 * 1024;
    static constexpr int kRatingRequestTimeoutMs = 30000;

public slots:
    void _updateRatingData();

signals:
    // A rating request ended (for its log): the decoded reply's fields, or
    // the network error text, and how many reply bytes were read.
    void ratingRequestFinished(const QVariantMap &reply, const QString &errorText, qint64 bytesRead);

private slots:
    void _rateCurrentVersion();
    void _rateMeOnAppStore();
    void _replyRatingRequestFinished(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

    // ---- Manual order reset and view switches (aiactionmapwidget_ordering.cpp) -------------
public:
    Q_INVOKABLE void clearSortingForAll();
    Q_INVOKABLE void clearSortingForCurrentProject();
    Q_INVOKABLE void reloadAfterDrag();
    // Debugging aids stay hidden from users.
    Q_INVOKABLE bool featureCheckDebugMode();

public slots:
    void _reloadAfterDrag();
    // ---- Eisenhower matrix (aiactionmapwidget_matrix.cpp) -----------------------------------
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

    // ---- Geometry, hit tests and scrolling (aiactionmapwidget_geometry.cpp) ---
public:
    QQuickItem *nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                          QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                             QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                             QQuickItem *ignoreNode = nullptr) const;
    QList<QQuickItem *> nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                     bool adjustScrollViewDisplacement) const;
    // The row of the view's own task model under the point; invalid when
    // no node is there or that model does not list the node's task.
    QModelIndex indexAt(const QPoint &pos) const;
    Q_INVOKABLE int rootObjectWidth() const;
    Q_INVOKABLE int rootObjectHeight() const;
    Q_INVOKABLE int rootObjectStatusBarHeight() const;
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const;
    Q_INVOKABLE int rootObjectFooterInsetHeight() const;
    Q_INVOKABLE int itemDoubleClickDefaultBehaviour() const;
    Q_INVOKABLE QString projectIconPath(const QString &uid, const QString &type,
                                        const QString &category, const QString &flagged,
                                        int iconStyle, bool multiColorIcons) const;
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;

public slots:
    void cornerOn(int x, int y);
    void centerOn(int x, int y);
    // Scrolls the map the least that shows the whole node.
    void ensureVisible(QQuickItem *node);
    void focusItem(QQuickItem *node);
    void mapSizeChanged(int maxXOverride = -1, int maxYOverride = -1);
    void endSwipeForAllNodes(QQuickItem *except);
    void deselectAll(const QString &except = QString());
    void duplicateCurrentItem(bool autoEdit = true);

    // ---- Node lookup, inspector values and panel toggles (aiactionmapwidget_lookup.cpp) ---
public:
    // Hands an item to the scene, which owns it from then on and frees it at
    // the next reset: a node, a kanban lane or a panel.
    void addNodeToScene(QQuickItem *node);
    void addLaneToScene(QQuickItem *lane);
    void addPanelToScene(QQuickItem *panel);
    // The node of the task with this UID; a row of a list made in slices
    // that is still to be made is made first (see ensureNodeForUID).
    QQuickItem *nodeForUID(const QString &uid);
    // Writes a PNG picture of the window that holds the task view and opens
    // it; false (with the reason) when there is no window or no file.
    bool grabWindowToFile(const QString &path, QString *errorString = nullptr);
    Q_INVOKABLE bool featureCheckInPlacePickerEnabled() const;
    Q_INVOKABLE void _grabToFileCompleted(const QString &filePath);

public slots:
    void loadInspectorValues();
    void editInspectorTitle();
    void inspectorStatusChanged(bool display);
    void goToPrevInHistory();
    void goToNextInHistory();
    void toggleMyDayPanel();
    void hideMyDayPanel();
    int dayPickerMaxDelta() const;

private:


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

    // ---- Model binding (aiactionmapwidget_binding.cpp) ----------------------
public:
    // Rebuilds the view for the style: the matrix, kanban and dashboard
    // builders, or the tree build; a search always gets the tree build.
    void reloadFromModel(ActionModel *model, bool restore = false);
    void itemsCollapseReset();
    void itemsCollapseAll();
    void itemsCollapseRecentlyCompleted();
    // The delays of the deferred rebuilds after a change over several rows
    // and after a layout change (50 ms and 1 ms unless a test sets them).
    void setReloadDelays(int dataChangedMs, int layoutChangedMs);
    // Whether a deferred rebuild waits.
    bool isReloadPending() const;
    // Where the last tree build spent its time: lookups, nodes (pills
    // included), pills and sizing.
    const BuildProfile &lastBuildProfile() const { return m_buildProfile; }
    void setModel(ActionModel *model, bool restore);

public slots:
    // Closes the context menu and rebuilds the view from the shown model.
    void reload(bool restore);
    void reload();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void layoutChanged();
    void viewStyleChanged();
    void reloadAndFocusDocument();

private:
    void scheduleReload(int delay);
    // Run when a tree build has ended (sceneBuildFinished).
    void scheduleMergedBuild();
    void runPendingBuild();
    // The shown list for the provisional parts of the container.
    void publishShownList();

    // ---- The calendar preview (aiactionmapwidget_calendarpreview.cpp) -------
public:
    // The calendar preview for the window start to end, placed in the map
    // container; null when its component cannot be made.
    QQuickItem *createOSCalendarPreview(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void showEventInCalendar(const QString &itemIdentifier);

    // ---- Least stand-ins the view build calls (aiactionmapwidget_viewbuildstandins.cpp)
    // The kanban and dashboard builders, which build nothing yet.
public slots:
    void reloadKanbanBoard(bool restore);
    void reloadDashboard();

    // ---- Going to a list from a node's pill (aiactionmapwidget_goto.cpp) ---
    // A short moment after the click the library shows the list's tab and
    // the main window shows the list; the click finishes first.
public slots:
    void goToProject(const QString &uid);
    void goToContext(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqlDate);

    // ---- The dashboard settings inspector (aiactionmapwidget_dashboardsettings.cpp) -------
public slots:
    // Tasks per list tile: 4, 6 or 8; kept in "dashboardPreviewItems".
    void setDashboardPreviewItems(int items);
    void dashboardSettingsInpectorDidHide();

    // ---- Least stand-ins of dragging nodes (aiactionmapwidget_dragstandins.cpp) -----------
    // The nodes call these while a task is dragged; moving tasks by drag
    // and drop comes with its own family, until then a drag moves nothing.
public slots:
    QStringList multiSelectionDragKeys();
    QVariantMap multiSelectionDragData();
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeDropTargetMarker();
    void dropNodeAt(QQuickItem *node, int x, int y);
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, int adjustX = 0,
                           int adjustY = 0, bool useRelativePositionInMap = false);
    void layoutKanbanSwimLaneForNode(QQuickItem *itemView, bool inDragOperation = false, int dragX = 0,
                                     int dragY = 0);
    void dragStartForKanbanNode(const QString &uid);
    void dragStopForKanbanNode();

    // ---- Signals -----------------------------------------------------------
signals:
    // Core and scene.
    void mapStyleChanged();
    void numberOfPreviewLinesChanged();
    void appWindowClosing();
    void requestDuplicate();
    void requestDuplicatePlain();
    void convertItemToProjectRequested(const QString &uid);
    void automateMoveAllOverdueToToday();
    void undoableActionTriggered(UndoRedoObject *record);
    void exportAsReportButtonPressed();
    void sendListByMailButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void requestReload();
    void authenticationLevelChanged(int level);
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();

    // Selection and editing.
    void itemNeedsReload(const QString &uid);
    void itemListNeedsReload();
    void contextModelInvalidated();
    void selectionChanged(const QModelIndex &index);
    void openViewerForAttachment(const QString &uid);
    void viewAttachmentRequested(const QString &uid);
    void saveAttachmentRequested(const QString &uid);

    // Command surfaces and the filter bar.
    void newItemDropped(QDropEvent *event, bool asSubtask, const QString &targetUID,
                        const QDateTime &reviewDate, const QString &duration);
    void reloadByDateBarSelection();
    void reloadByDurationBarSelection();
    void addAndEditButtonPressed();
    void addPlainButtonPressed();
    void addTopLevelButtonPressed();
    void quickAddButtonPressed();
    void deleteButtonPressed();
    void showCompletedToggleButtonPressed();
    void uistylePickerRequested();
    void requestHidePreferences();
    void importFromOSXReminderButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();
    void importTaskListCSVButtonPressed();

    // Drag, kanban and dashboard.
    void goToProjectRequested(const QString &uid);
    void goToContextRequested(const QString &uid);
    void goToReviewNextStepsForDateRequested(const QString &dts);
    void toggleProjectDashboardRequested(int order);

    // Task and list changes.
    void itemDateChanged();
    void itemTitleChanged();
    void itemCountInListChanged(const QString &changedActionItemUID, const QString &sourceProjectUID);
    void itemCountInListChanged(const QString &changedActionItemUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void projectInvalidated(const QString &projectUID);
    void contextInvalidated(const QString &contextUID);
    void reloadAfterImportRequested();

    // Selection and inspectors.
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void showCommentInspectorRequested(const QString &uid);
    void showCommentInspectorForProjectRequested(const QString &uid);
    void showCommentInspectorForContextRequested(const QString &uid);
    void closeActionBarPickerRequested();
    void escapePressed();

    // Navigation and list settings.
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void toggleViewLibrary();
    void projectDockResized();
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void taskSortOrderChanged(int sortorder);
    void aidFilterChanged(int filter);
    void showActionsSingleLine();
    void showActionsCompact();
    void showActionsExpanded();
    void taskListSettingsChanged();

    // Preferences.
    void requestShowPreferences(const QString &section);
    void requestShowCalendarPreferences();

    // Action bar and ribbon buttons.
    void printButtonPressed();
    void exitButtonPressed();
    void shareButtonPressed();
    void exportAsImageButtonPressed();
    void exportAsCSVButtonPressed();
    void exportAsXMLButtonPressed();
    void exportAsJSONButtonPressed();
    void importFromIOSReminderButtonPressed();
    void importFromOutlookButtonPressed();
    void importTaskListJSONButtonPressed();
    void importTaskListXMLButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();

    // Automation and attachments.
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void openAttachmentRequested(const QString &uid);
    void shareAttachmentRequested(const QString &uid);
    void addAttachmentToItemRequested(const QString &uid);

    // Nothing in the program listens to these.
    void saveAllAttachmentsRequested();
    void scaleFactorChanged(double scaleFactor);
    void deactivateFirstRun();
    void scopeBarNeedsReloadForContexts();
    void toggleQuicklook();
    void goToAttachmentForItemRequested(const QString &uid);
    void authorizeButtonPressed();
    void uistyleChanged(int newstyle);
    void projectDashboardSettingsChanged();
    void actionListDisplayTypeChanged();
    void scrollDragViewUpdated();


    // ---- State the families share ----------------------------------------
private:
    // Members, in the order of the view's member table.
    // The main QML window's root object (a window, kept as a QObject).
    QPointer<QObject> _applicationRoot;
    // "mapLayoutItem" below the application root.
    QPointer<QQuickItem> _sceneRoot;
    // The scene's named items found so far (sceneItem): a build asks for the
    // map container once per node, and a search of the whole tree grows
    // with every node placed in it.
    mutable QHash<QByteArray, QPointer<QQuickItem>> m_sceneItems;
    QPointer<QQmlEngine> _sceneEngine;
    AICloudLoginInspectorHandler *_cloudLoginHandler = nullptr;
    QPointer<CalendarBarList> m_calendarBar;
    QPointer<CalendarBarList> m_durationBar;
    // The bucket lists the QML was last handed.
    QPointer<CalendarBarList> m_publishedCalendarBar;
    QPointer<CalendarBarList> m_publishedDurationBar;
    QString _pickerbarCalendarDTS;
    int _pickerbarDateIndex = 5;
    int _pickerbarDurationIndex = 2;
    int m_memberType = -1;
    bool _runsOnTinyScreen = true;
    bool _startupPrepIsRunning = true;
    XAGlobalsHandler *_globalsHandler = nullptr;
    QPointer<XAPrivateCloudSyncController> m_privateCloudSyncController;
    bool m_autoReload = true;
    QPointer<QItemSelectionModel> _selectionModel;
    // The selected card on the kanban board; persistent, as it outlives reloads.
    QPersistentModelIndex _kanbanCurrentIndex;
    QString _kanbanLastSelectionSwimLaneUID;
    QString _kanbanLastSelectionUID;
    // The task list's menu builders live as long as the process.
    QPointer<QMenu> _openMenu;
    // The menus whose exec is on the stack now.
    QSet<QMenu *> m_runningMenus;
    int _backgroundKind = -1;
    bool _topBarDark = true;
    QString _topBarDuration;
    int _topBarProgress = 0;
    QColor _backgroundColor;
    QColor _backgroundGradientStart;
    QColor _backgroundGradientEnd;
    QString _backgroundImage;
    bool _backgroundImageRepeats = false;
    int m_numberOfPreviewLines = 0;
    XA_MapStyles _mapStyle = WorkBreakdownStyle;
    XA_NodeStyle _nodeStyle = RoundedNodeStyle;
    XA_ColorMarkerStyle _colorMarkerStyle = ColorMarkerAsBackground;
    XA_TextColorStyle _textColorStyle = DefaultTextColorStyle;
    XA_GroupingStyles m_groupingStyle = Ungrouped;
    int _columnStyle = 0;
    QString m_currentProjectUID;
    int m_currentProjectLoadFlag = 0;
    bool _mapReloadIsRunning = false;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _itemSpacingX = 0;
    int _itemSpacingY = 0;
    int _treeItemSpacingX = 0;
    int _nodePadding = 0;
    int _wbsItemSpacingX = 0;
    int _wbsItemSpacingY = 0;
    int _kanbanSwimLaneWidth = 0;
    int _kanbanSwimLaneSpacing = 0;
    int _kanbanItemSpacingY = 0;
    int _kanbanItemInsetX = 0;
    int _layoutCursorY = 0;
    int _maxX = 0;
    int _maxY = 0;
    bool _readOnly = true;
    double _scaleFactor = 1.0;
    int _cloudStatus = -2;
    bool _forceInspectorAutoshow = false;
    // The index the pending completion toggle works on.
    QPersistentModelIndex _pendingToggleIndex;
    QPointer<QQuickItem> _calendarPreview;
    QList<QQuickItem *> _nodemap;
    QList<QQuickItem *> _connectionmap;
    QList<QQuickItem *> _dashboardframemap;
    QList<QQuickItem *> _dashboardgraphmap;
    QList<QQuickItem *> _kanbanswimlanemap;
    QStringList _collapsedKeys;
    QPointer<ProjectListModel> m_focusModel;
    QPointer<ProjectListModel> m_projectModel;
    QPointer<ProjectListModel> m_contextModel;
    QPointer<ActionModel> m_model;
    // The node and panel components, prepared once by the scene set-up.
    QPointer<QQmlComponent> _mindMapNodeComponent;
    QPointer<QQmlComponent> _wbsNodeComponent;
    QPointer<QQmlComponent> _kanbanNodeComponent;
    QPointer<QQmlComponent> _dashboardNodeComponent;
    QPointer<QQmlComponent> _matrixNodeComponent;
    QPointer<QQmlComponent> _listNodeComponent;
    QPointer<QQmlComponent> _contextPillComponent;
    QPointer<QQmlComponent> _kanbanSwimLaneComponent;
    QPointer<QQmlComponent> _dashboardFrameComponent;
    QPointer<QQmlComponent> _dashboardGraphComponent;
    QPointer<QQmlComponent> _matrixFrameComponent;
    QPointer<QQmlComponent> _calendarPreviewComponent;
    QPointer<QQmlComponent> _connectionComponent;
    QString _selectionAnchor;
    QPointer<QQuickItem> _dropTargetNode;
    QPointer<QQuickItem> _dragSourceNode;
    double _listScale = 1.0;
    double _mindMapScale = 0.8;
    double _wbsScale = 0.8;
    double _kanbanScale = 1.0;
    double _matrixScale = 1.0;
    double _ganttScale = 1.0;

    // Beside the table: the UI scale and line width read on this thread.
    double _uiScale = 1.0;
    double _connectorLineWidth = 1.0;
    QStringList _publishedContextProperties;

    // Stand-in bookkeeping and state of the families still to come.
    int m_prevHistoryCount = 0;
    int m_nextHistoryCount = 0;
    int m_sceneBuildCount = 0;
    mutable QStringList m_recordedCalls;
    QStringList m_operationLog;
    mutable QSet<QByteArray> m_loggedStandIns;
    int m_pickerbarSelection = -1;
    QPointer<QQmlContext> m_sceneContext;

    // The node index, kept as nodes enter and leave the node list: every
    // entry into and out of _nodemap goes through it.
    NodeIndex m_nodeIndex{_nodemap};
    // The view build's deferred and merged rebuilds.
    struct PendingBuild
    {
        bool requested = false;
        bool direct = false; // a reloadTaskmap call, with its arguments
        bool restore = true;
        QString selectUID;
        bool autoEdit = false;
    };
    PendingBuild m_pendingBuild;
    QTimer *m_reloadTimer = nullptr;
    int m_dataChangedReloadDelay = 50;
    int m_layoutChangedReloadDelay = 1;
    // A tree build runs (from its first step to its last).
    bool m_buildInProgress = false;
    BuildProfile m_buildProfile;
    // The rest of a viewport-first walk, between its slices, and the
    // builder that runs it; the scene build owns it.
    struct PendingWalk;
    class SceneBuilder;
    static QSharedPointer<SceneBuilder> makeSceneBuilder(AIActionMapWidget &view);
    // What a reset takes out of the window and destroys before it returns.
    RetiredItems m_retiredItems;
    // The state of the library dock, of the notes, attachments and
    // thumbnails, of the command surfaces, of the settings inspectors, of
    // the interaction with the nodes and of the scene build, each in a
    // collaborator of its own (librarydock.h, noteattachments.h,
    // commandsurfaces.h, inspectors.h, nodeinteraction.h, scenebuild.h).
    struct LibraryDock;
    struct NoteAttachments;
    struct CommandSurfaces;
    struct Inspectors;
    struct NodeInteraction;
    std::unique_ptr<LibraryDock> m_library;
    std::unique_ptr<NoteAttachments> m_notes;
    std::unique_ptr<CommandSurfaces> m_commands;
    std::unique_ptr<Inspectors> m_inspectors;
    std::unique_ptr<NodeInteraction> m_interaction;
    struct SceneBuild;
    std::unique_ptr<SceneBuild> m_build;
};
