#pragma once

#include <QColor>
#include <QDateTime>
#include <QDropEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ActionModel;
class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class CalendarBarList;
class ProjectListModel;
class QQmlApplicationEngine;
class QMenu;
class QQmlContext;
class QQuickItem;
class UndoRedoObject;
class XAPrivateCloudSyncController;

// The controller behind the central task view, published to the QML as
// "QtHandler". The QML asks it for everything the view shows and does, so
// its members come in families, each in its own section below and its own
// .cpp:
//   aiactionmapwidget_core.cpp       construction, model, styles, scene requests
//   aiactionmapwidget_selection.cpp  selection, editing and task state
//   aiactionmapwidget_commands.cpp   command surfaces, pickers, filter bar, library
//   aiactionmapwidget_dragdrop.cpp   drag and drop, kanban and dashboard
//   aiactionmapwidget_cloud.cpp      cloud sync state
//
// The scene itself (nodes, ribbon, inspector) is not drawn yet. Until it is,
// members that keep a value the task list reads back hold that value, members
// that are a plain call of a model make it, and the rest note that they were
// called (recordedCalls()) and change nothing.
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

    enum XA_GroupingStyles { Ungrouped = 0, GroupedByProject = 1 };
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

    // ---- Core: construction, model, styles, scene requests (_core.cpp) ----

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;

    ActionModel *model() const;
    QItemSelectionModel *selectionModel() const;
    QModelIndex currentIndex() const;
    QString currentModelUID() const;

    void setModel(ActionModel *model, bool restore);
    void setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings);
    XA_MapStyles mapStyle() const;
    int defaultNumberOfPreviewLinesForMapStyle(XA_MapStyles style) const;
    int numberOfPreviewLines() const;
    void setGroupingStyle(XA_GroupingStyles style);
    XA_GroupingStyles groupingStyle() const;
    void setMemberType(int memberType);
    int memberType() const;
    void setPrevHistoryCount(int count);
    void setNextHistoryCount(int count);
    int prevHistoryCount() const;
    int nextHistoryCount() const;
    QString searchText() const;
    void initPickerBarList();
    CalendarBarList *calendarBarList() const;
    CalendarBarList *durationBarList() const;
    ProjectListModel *projectModel() const;
    int leftMapInset() const;
    bool isEditing() const;
    int selectionCount() const;
    QString rootNodeUID() const;
    QQuickItem *nodeForUID(const QString &uid) const;
    QString currentTitle() const;
    QString hrtextForDayPickerSelection() const;
    QString hrtextForDurationPickerSelection() const;
    // The number of scene builds since construction (one per setModel,
    // reload and style change), for the views and tests that must know
    // whether the list was rebuilt.
    int sceneBuildCount() const;

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;
    void initSceneView(QQmlApplicationEngine *engine, QObject *root);
    void changeDB(QSqlDatabase db);
    // Writes a PNG picture of the window that holds the task view and opens
    // it; false (with the reason) when there is no window or no file.
    bool grabWindowToFile(const QString &path, QString *errorString = nullptr);

    // Calls made on the stand-in members since construction or the last
    // clearRecordedCalls(), by member name, oldest first.
    QStringList recordedCalls() const;
    void clearRecordedCalls();

public slots:
    void startupFinised();
    void initInspector();
    void closingWindow();
    void closeAllPickers(void *except, bool animated);
    // The QML's form: moving the window closes every picker.
    Q_INVOKABLE void closeAllPickers();
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void importProjectFromIncludedTemplateRequested(const QString &templateName);
    void saveCachedUpdate();
    void hideContextMenu();
    void deselectAll(const QString &except);
    void setNumberOfPreviewLines(int number);
    void viewStyleChanged();
    void reloadRootNode();
    void loadInspectorValues();
    void reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged);
    void disableAutoReload();
    void enableAutoReload();
    void clearSelection();
    void reloadAndFocusDocument();
    void focusItem(QQuickItem *node);
    void editInspectorTitle();
    void hideMyDayPanel();
    void reload(bool restore);
    void reloadCalendarBarCounters();
    void setBackgroundColor(const QColor &color);
    void setBackgroundFromIntegratedImage(const QString &title);
    void loadInspectorUIBackgroundStyle();
    void loadInspectorUIStyle();
    void loadFilterBarUIBackgroundStyle();
    void loadFilterBarUIStyle();
    void loadTopBarUIBackgroundStyle();
    void loadTopBarUIStyle();
    void loadActionBarUIBackgroundStyle();
    void loadActionBarUIStyle();
    void applyGroupingStyle(int grouping);
    void currentListNeedsRecount();

    // ---- Selection, editing and task state (_selection.cpp) ---------------
public:
    QString currentUID() const;
    QString currentProjectUID() const;
    int currentProjectLoadFlag() const;
    ActionModel *activeModel() const;
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    bool hasSelectedText() const;

public slots:
    void setCurrentProjectUID(const QString &uid, int loadflag);
    void addAttachmentToSelection();
    void saveAttachmentsForSelection();
    void editCurrentProject();
    void prepareModelChange();
    void repaint();
    void reloadTask(const QString &uid);
    void reloadValuesForCurrentSettingsInspector();
    void undoText();
    void redoText();
    void cutSelectedText();
    void copySelectedText();
    void pasteText();
    void selectAllText();
    void selectAll();
    void delSelectedItem();
    void edit();
    void completeItemAtIndex(const QModelIndex &index, bool includeSubtasks);
    Q_INVOKABLE void openExternalViewerForAttachment(const QString &uid);
    void toggleTaskInspector();
    void showTaskInspector();
    void hideTaskInspector();
    void selectIndex(const QModelIndex &index);

    // ---- Command surfaces, pickers, filter bar, library (_commands.cpp) ---
public:
    int aidflag() const;
    void setAidflag(int aidflag);
    int itemSorting() const;
    int ribbonAIDFilterIconId() const;
    QString selectedLibraryUID() const;
    QString selectedLibraryTypeIdentifier() const;
    bool projectDockIsVisible() const;
    int getProjectDockWidthFromSettings() const;
    QVariantList importPickerList() const;
    QString addSubprojectForProject(const QString &uid, const QString &title);
    QString projectCounterForUID(const QString &uid) const;
    int currentFilterIndex() const;
    int currentFilterSelector() const;
    QString projectFilterUID(int index) const;
    QString contextFilterUID(int index) const;
    QMap<QString, int> searchFilterMap() const;
    int searchFilterLimit() const;
    int pickerbarSelection() const;
    QString pickerbarCalendarSelection() const;
    bool isSearchActive() const;
    bool isEnabled(AIActionBarButton button) const;
    bool isChecked(AIActionBarButton button) const;
    AIActionDockContextMenuProxy *contextMenuProxy() const;
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const;

    // What the ribbon's scope bar and search filters hold; the QML writes
    // them once the ribbon exists.
    void setScopeBarChoice(int selector, int index);
    void setScopeBarUIDLists(const QStringList &projectUIDs, const QStringList &contextUIDs);
    void setSearchFilterMap(const QMap<QString, int> &filters);
    void setSearchFilterLimit(int limit);

public slots:
    void addProject(int category, bool createAsSubproject);
    void addProject();
    void exportSelectedProject();
    void addContext(bool createAsSubcontext);
    void addContext();
    void deleteSelectedItemFromLibrary();
    void addProjectFromTemplate();
    void hideProjectFromTemplatePicker();
    void setItemSorting(int order);
    void updateRibbonAIDFilterIcon();
    void presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadLibrary();
    void loadProjectDockWidth(int width);
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    void focusSearchField();
    void setSearchText(const QString &text);
    void deactivateSearch();
    void moveAllOverdueToToday();
    void dbConnectionDidChange();
    void importPickerSelectionChanged(const QString &action);
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int tabSize, int fontSize);
    void reloadBackstageSettingsForCalendar();
    void showLibraryInspector();
    void hidePreferences();
    void reloadValuesForContextSettingsInspector();
    void reloadValuesForProjectSettingsInspector();
    void viewAsList(double scale);
    void viewAsKanban(double scale);
    void setProjectDockVisible(bool visible);
    void setPickerbarExpanded(bool expanded);
    void selectItemByUID(const QString &uid, bool edit);
    void revealFolder(const QString &path);
    void showHelpOverlay();
    void setContextMenuProxy(AIActionDockContextMenuProxy *proxy);
    void setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy);
    void reloadCalendarBar();
    void reloadDurationBar();
    void setPickerbarSelection(int index);
    void setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end);
    void setPickerBarSelectionByDuration(int lower, int upper);
    void pickerbarCalendarSelectionChanged(const QString &dts);
    void setEnabled(AIActionBarButton button, bool enabled);
    void setChecked(AIActionBarButton button, bool checked);
    void setDefaultViewStyleEnabledForProject(const QString &uid, int enabled);
    void setDefaultViewStyleForProject(const QString &uid, int style);

    // ---- Drag and drop, kanban and dashboard (_dragdrop.cpp) -------------
public:
    QDateTime getStartDateTimeForDayPickerSelection() const;
    // The sidebar tab last selected: 0 focus, 1 projects, 2 contexts.
    int libraryTab() const;
    QDateTime getEndDateTimeForDayPickerSelection() const;
    int getStartDurationForDurationPickerSelection() const;
    int getEndDurationForDurationPickerSelection() const;

public slots:
    void selectLibraryTab(int tab);
    void toggleProjectDashboard(int order);
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                      const QString &projectUID, int modelType, const QString &comment);

    // ---- Cloud sync state (_cloud.cpp) -----------------------------------
public slots:
    void reloadCloudSyncStatus();
    void showShareOnCloudPicker();
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void privateCloudSyncStatusUpdated(int done, int total);
    void privateCloudSyncUpdateCheckStarted();
    void privateCloudSyncUpdateCheckCompleted();
    void privateCloudSyncUpdateListStarted();
    void privateCloudSyncUpdateListCompleted();
    void privateCloudSyncUpdateBaseTokenValid(bool valid);

    // ---- Stand-ins the task list's add commands call (_intakestandins.cpp)
    // Until the scene exists these rebuild, select and read the bars as the
    // add commands need; the view's own families replace them.
public:
    QDateTime getDateTimeForDayPickerSelection() const;
    QString getDurationForDurationPickerSelection() const;
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);

public slots:
    void reloadTaskmap(bool restore, const QString &selectUIDAfterReload, bool autoEdit);
    void update(const QModelIndex &index);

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

    // Requests the main window answers; the sidebar, ribbon and inspectors
    // emit them once they exist.
    void itemCountInListChanged(const QString &changedActionItemUID, const QString &sourceProjectUID);
    void projectInvalidated(const QString &projectUID);
    void contextInvalidated(const QString &contextUID);
    void showCommentInspectorRequested(const QString &uid);
    void showCommentInspectorForProjectRequested(const QString &uid);
    void showCommentInspectorForContextRequested(const QString &uid);
    void itemDateChanged();
    void itemTitleChanged();
    void itemCountForContextUIDChanged(const QString &contextUID);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void toggleViewLibrary();
    void reloadAfterImportRequested();
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void taskSortOrderChanged(int sortorder);
    void aidFilterChanged(int filter);
    void showActionsSingleLine();
    void showActionsCompact();
    void showActionsExpanded();
    void requestShowPreferences(const QString &section);
    void requestShowCalendarPreferences();
    void exitButtonPressed();
    void printButtonPressed();
    void shareButtonPressed();
    void exportAsImageButtonPressed();
    void exportAsCSVButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void taskListSettingsChanged();
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void shareAttachmentRequested(const QString &uid);
    void closeActionBarPickerRequested();
    void escapePressed();
    void projectDockResized();

private:
    // Notes a call of a member that has no body yet; logs its first call.
    void standIn(const char *member) const;
    void replaceBars();
    void rebuildScene();

    // Core.
    QPointer<ActionModel> m_model;
    QPointer<QItemSelectionModel> m_selectionModel;
    QPointer<XAPrivateCloudSyncController> m_privateCloudSyncController;
    XA_MapStyles m_mapStyle = WorkBreakdownStyle;
    int m_numberOfPreviewLines = 0;
    XA_GroupingStyles m_groupingStyle = Ungrouped;
    int m_memberType = -1;
    int m_prevHistoryCount = 0;
    int m_nextHistoryCount = 0;
    int m_sceneBuildCount = 0;
    bool m_autoReload = true;
    bool m_startupRunning = true;
    mutable QStringList m_recordedCalls;
    mutable QSet<QByteArray> m_loggedStandIns;

    // Selection.
    QString m_currentProjectUID;
    int m_currentProjectLoadFlag = 0;

    // Command surfaces and filter bar.
    int m_aidflag = 7;
    int m_itemSorting = 0;
    int m_ribbonAIDFilterIconId = 0;
    QString m_searchText;
    bool m_searchActive = false;
    QMap<QString, int> m_searchFilters;
    int m_searchFilterLimit = -1;
    int m_scopeFilterSelector = 0;
    int m_scopeFilterIndex = 0;
    QStringList m_projectFilterUIDs;
    QStringList m_contextFilterUIDs;
    QPointer<CalendarBarList> m_calendarBar;
    QPointer<CalendarBarList> m_durationBar;
    int m_pickerbarSelection = -1;
    QString m_pickerbarCalendarSelection;
    QHash<int, bool> m_buttonEnabled;
    QHash<int, bool> m_buttonChecked;
    // The task list's menu builders live as long as the process.
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;
    QPointer<ProjectListModel> m_focusModel;
    QPointer<ProjectListModel> m_projectModel;
    QPointer<ProjectListModel> m_contextModel;
    bool m_presetShowPaused = true;
    bool m_presetShowCanceled = true;
    bool m_presetShowCompleted = true;
    int m_presetProjectSortOrder = 1;
    int m_presetContextSortOrder = 1;
    int m_libraryTab = 0;
    // The scene's root window and context, once initSceneView has run.
    QPointer<QObject> m_sceneRoot;
    QPointer<QQmlContext> m_sceneContext;
};
