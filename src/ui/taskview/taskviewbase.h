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

class AIActionMapWidget;

// The ground the task view controller stands on: its enums, the state
// every family reads (models, selection, current task, scene items, insets
// and scales), the signals the families send, and the shared fields. Each
// face above it adds one group of families; AIActionMapWidget, the top of
// the chain, is the object QML knows as "QtHandler". self() is the whole
// view: through it a face reaches the collaborators and the few members of
// the faces above it that it calls.
class TaskViewBase : public QObject
{
    Q_OBJECT
public:
    explicit TaskViewBase(QObject *parent = nullptr)
        : QObject(parent)
    {}

protected:
    // The whole view these members are part of: a face reaches the faces
    // above it through it (defined in aiactionmapwidget.h, which every family
    // file includes).
    inline AIActionMapWidget &self();
    inline const AIActionMapWidget &self() const;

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
    QQuickItem *currentPanel() const;
    QString currentPanelUID() const;
    int selectionCount() const;
    // The title of the shown list, as the top bar shows it.
    QString currentTitle() const;
public slots:
    void clearSelection();
    void hideContextMenu();
    Q_INVOKABLE bool isAnyPickerVisible(void *except = nullptr) const;
    bool isTaskInspectorVisible();
protected:
    // Notes a call of a member that has no body yet; logs its first call.
    void standIn(const char *member) const;
    // The QML object of that name below the scene root; null without one.
    QQuickItem *sceneItem(const char *objectName) const;
    // The remembered scale of the current style, to read or to set.
    double *rememberedScaleSlot(XA_MapStyles style);
    // Asks for one rebuild of the scene after delay ms; a rebuild already
    // asked for that comes sooner stands.
    void scheduleReload(int delay);

    // ---- The task in hand, and what a family does before it acts (aiactionmapwidget_current.cpp)
public:
    // A long task list is made viewport first: the build makes the rows the
    // user sees (and a viewport more), and the rest follows in short slices
    // from the event loop. The scene is complete when the walk has ended.
    bool isSceneComplete() const;
    QQuickItem *currentItem() const;
    QString currentUID() const;
    QString currentProjectUID() const;
    bool isEditing() const;
public slots:
    void saveCachedUpdate();
    // Closes every QML picker; with `except` set the running edit ends
    // first, with includeContextMenu the task context menu goes too.
    void closeAllPickers(void *except, bool includeContextMenu);
    // The QML's form: moving the window closes every picker.
    Q_INVOKABLE void closeAllPickers();
    // Ends the running edit of the current node (and the inspector's).
    void endEdit(bool success);
    void openUrl(const QString &url);
    void setFocus(Qt::FocusReason reason = Qt::MouseFocusReason);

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
    void uistyleChanged(int newstyle);
    void projectDashboardSettingsChanged();
    void actionListDisplayTypeChanged();
    void scrollDragViewUpdated();

    // ---- State the families share ----------------------------------------
protected:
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
    // What a reset takes out of the window and destroys before it returns.
    RetiredItems m_retiredItems;
};
