#pragma once

#include "ui/taskview/taskviewnotesface.h"

// How the task view looks and what it shows: the pickers and QML
// constants, the bar styles, the metrics, backgrounds and scale, the
// scene's set-up, the view styles, and the binding to the shown model that
// rebuilds the scene. These families keep their bodies in their own files.
class TaskViewDisplayFace : public TaskViewNotesFace
{
    Q_OBJECT
public:
    explicit TaskViewDisplayFace(QObject *parent = nullptr)
        : TaskViewNotesFace(parent)
    {}

    // ---- Core: the scroll hook, QML constants (aiactionmapwidget_core.cpp)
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
    void scrollBarMoved(int value = 0);
    void disableAutoReload();
    void enableAutoReload();
    void currentListNeedsRecount();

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

protected:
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
    void loadNodeUIStyle(XA_MapStyles style);
    void reloadCloudSyncStatus();
    void unlockScrollInList();

protected:
    // The steps of the scene set-up.
    void publishSceneContextProperties(QQmlContext *context);
    void createLibraryModels();
    void reapplyBackground();
    void connectScrollView();
    void prepareSceneComponents();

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

protected:
    // Run when a tree build has ended (sceneBuildFinished).
    void scheduleMergedBuild();
    void runPendingBuild();
    // The shown list for the provisional parts of the container.
    void publishShownList();

    // ---- Least stand-ins the view build calls (aiactionmapwidget_viewbuildstandins.cpp)
    // The kanban and dashboard builders, which build nothing yet.
public slots:
    void reloadKanbanBoard(bool restore);
    void reloadDashboard();
};
