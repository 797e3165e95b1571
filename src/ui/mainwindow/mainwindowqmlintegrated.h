#pragma once

#include <QClipboard>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <functional>

class ActionModel;
class AIActionDockWidget;
class AIActionMapWidget;
class AIAboutDialog;
class AICommentInspector;
class AIBonjourBrowser;
class AIBonjourRegistrar;
struct AIBonjourRecord;
class AICommentInspectorHandler;
class AIQuickAddInspector;
class ModernSettingsDialog;
class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QQmlApplicationEngine;
class QSettings;
class QWidget;
class SyncServer;
class UndoRedoObject;
class XAAppBadge;
class XAGoogleTasksImportManager;
class XAImportManager;
class XAMenuBarModel;
class XALoadRemindersFromDatabase;
class XAMyDayHandler;
class XAOSXSupport;
class XAPrintManager;
class XAPrivateCloudSyncController;
class XATutorialManager;
class XAUpdateManager;

// The one controller behind the QML main window. It starts the interface in
// three phases, owns the other controllers and windows, wires their signals
// and navigates between lists. Its members come in families, one section
// below and one .cpp each; every member is defined in the file its section
// names, and helpers several family files share sit in
// mainwindowqmlintegrated_p.h:
//   mainwindowqmlintegrated_startup.cpp     construction, start-up phases, context properties, geometry
//   mainwindowqmlintegrated_wiring.cpp      the connections it makes
//   mainwindowqmlintegrated_navigation.cpp  navigation between lists
//   and one file for each later family (undo, menus, ..., help);
//   mainwindowqmlintegrated.cpp             the shared ground: accessors, notes, connections.
// Start-up and wiring call the families; a family calls the shared ground
// and the few families whose work it starts, never start-up or wiring.
// A member whose family is not built yet notes its call (recordedCalls())
// and changes nothing.
class MainWindowQMLIntegrated : public QObject
{
    Q_OBJECT
public:
    // One connection made by the controller, by the roles of its ends.
    struct Connection
    {
        QString senderRole;
        QString signal;
        QString receiverRole;
        QString slot;
        bool connected = false;
    };

    // ---- Start-up phases and context properties (mainwindowqmlintegrated_startup.cpp)
    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);

    void initMyDayViewController(XAMyDayHandler *handler);
    void setEngine(QQmlApplicationEngine *engine);
    void setSplashView(QQuickView *view);
    void readWindowSettings();
    static QRect getWindowRectFromSettings();
    Q_INVOKABLE int onStartupShowLibraryStyle();

    // The rectangles of a saved or first-run window, for a given screen,
    // scale factor and keyboard state; the settings give the saved size.
    static QRect windowRectFor(const QSettings &settings, const QSize &screen, double scale,
                               Qt::KeyboardModifiers modifiers);
    static QRect firstRunRectFor(const QRect &screen, double scale);

    // Notes on the terminal when a start-up phase is reached, when the
    // environment asks for it (KESTRUNE_STARTUP_TIMES).
    static void markStartupPhase(const char *phase);
    // The waits before the two preloading steps (200 ms and 3,000 ms),
    // counted from the inbox's first frame.
    void setPreloadDelays(int first, int second);
    // Runs `work` once, in the event loop turn after the main window's next
    // frame, or 300 ms after the call when the window draws none (hidden,
    // minimised or not made).
    void runAfterFirstFrame(const std::function<void()> &work);

public slots:
    void splashQMLStatusChanged(QQuickView::Status status);
    void mainQMLObjectCreated(QObject *qmlObject, const QUrl &qmlUrl);
    void finalizeStartup();
    void _finalizeStartup();
    void delayedStartupOptions();
    void delayedStartupOptionsPhase2();
    void loadAppFrontend();
    bool windowShowFrameOnStartup();
    bool windowEnableVibrancy();
    int windowTopInset();
    QString windowTitle();
    void spaceDidChangeInfo();
    void eventStoreDidChangeInfo();

private:
    void applyFirstRunGeometry();

    // ---- Controller wiring (mainwindowqmlintegrated_wiring.cpp)
public:
    void createUIConnections();

private:
    void connectPreferencesHandler();
    void connectCloudSyncController();

    // ---- Navigation between lists (mainwindowqmlintegrated_navigation.cpp)
public slots:
    void goToInbox();
    void goToReviewNextSteps();
    void goToReviewForTask(const QString &uid);
    void goToReviewNextStepsToday();
    void goToReviewOverdue();
    void goToReviewEverything();
    void goToReviewFlagged();
    void goToReviewImportant();
    void goToReviewUrgent();
    void goToReviewUrgentAndImportant();
    void goToReviewPriority();
    void goToReviewRepeating();
    void goToReviewDuration();
    void goToProjectDashboard();
    void goToProjects();
    void goToCompleted();
    void goToTrash();
    void goToContexts();
    void goToUID(const QString &projectUID, const QString &selectionOptions, bool selectFirstChild);
    void goToUID(const QString &projectUID, const QString &selectionOptions);
    void goToUID(const QString &projectUID);
    void goToProject(const QString &uid);
    void goToContext(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqlDate);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID,
                                 const QString &loadFilter);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void reloadCurrentProjectSelection();
    void _reloadCurrentProjectSelection();

    // ---- Undo and redo (mainwindowqmlintegrated_undo.cpp)
public:
    // The two stacks, bottom first; a record whose maker is gone reads null.
    QList<UndoRedoObject *> undoStack() const;
    QList<UndoRedoObject *> redoStack() const;

public slots:
    void gotNewUndoObject(UndoRedoObject *undo);
    void undo();
    void redo();
    // Takes the records of tasks emptied from the trash off both stacks:
    // such a task never comes back.
    void dropRecordsOfEmptiedTasks();

private:
    // Undo and redo share every step but the stacks and the direction.
    void replayTop(bool undoing);
    // Tells the lists, the counts and the inspector what a replay changed,
    // as the command that made the record did.
    void refreshAfterReplay(int actionType, const QStringList &tasks, const QStringList &projects,
                            bool moved);

    // Records stay owned by their makers; only their places move.
    QList<QPointer<UndoRedoObject>> m_undoStack;
    QList<QPointer<UndoRedoObject>> m_redoStack;

    // ---- Menu bar: commands and shortcuts (mainwindowqmlintegrated_menus.cpp)
public:
    void createMenuActions();
    void createMenus();
    void createMenuConnections();
    // A menu by its untranslated title ("&Edit", "Auto &Sort"); null when none.
    QMenu *menu(const QString &title) const;
    // What the window shows as its menu bar: the menu tree and its keys.
    XAMenuBarModel *menuBarModel();
    // The menu tree as text, one line per entry, for checks and support.
    QString menuTreeDump() const;
    // The connections the menus made: each action's triggered() and the
    // aboutToShow() of the menus that prepare themselves.
    QList<Connection> menuConnections() const;
private:
    QList<Connection> m_menuConnections;
    void connectMenu(const QString &senderRole, const QObject *sender, const char *signal,
                     const QString &receiverRole, const QObject *receiver, const char *slot);
    QHash<QString, QAction *> m_menuActions;
    QHash<QString, QMenu *> m_menus;
    XAMenuBarModel *m_menuBarModel = nullptr;

    // ---- Menu state (mainwindowqmlintegrated_menustate.cpp)
public slots:
    void updateMenuEdit();
    void clipboardContentChanged(QClipboard::Mode clipboardMode);
    void updateMenuView();
private:
    // Whether the undo (or redo) history holds no record.
    bool undoHistoryEmpty(bool redo) const;

    // ---- Library and list view options (mainwindowqmlintegrated_viewoptions.cpp)
public slots:
    void readSidebarSettings();
    void loadLibrarySettings();
    void loadTaskListSettings();
    void reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts);
    void reloadLibraryWithViewOptions(bool reloadProjects);
    void reloadLibraryWithViewOptions();
    void toggleToggleShowPausedProjects();
    void toggleToggleShowCanceledProjects();
    void toggleToggleShowCompletedProjects();
    void setProjectsSortOrder(int sortorder);
    void setContextsSortOrder(int sortorder);
    void toggleProjectDock();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void setItemSorting(int order);
    void viewChangeSortToFlagged();
    void viewChangeSortToPrioritized();
    void viewChangeSortToMostRecent();
    void viewChangeSortToDueNext();
    void viewChangeSortToAlphabetically();
    void viewChangeSortToManually();
    void setAIDFilter(int filter, bool reload);
    void setAIDFilter(int filter);
    void toggleShowActionsSingleLine();
    void toggleShowActionsCompact();
    void toggleShowActionsExpanded();
    void viewToggleCompletedTriggered();
    void viewToggleCompletedButtonTriggered();
    void viewToggleTaskStructureTriggered();
    void viewToggleTaskStructureButtonTriggered();
    void viewToggleInPlaceSubprojectsTriggered();
    void viewToggleInPlaceSubcontextsTriggered();
    void filterCompletedRefresh();
    void filterTaskStructureRefresh();
    void filterShareRefresh();
    void toggleProjectDashboard(int order);
    void viewShowRefreshAllTriggered();
    void reloadAfterSync();
public:
    // The tool bar spacer that lines up with a library sidebar this wide.
    static int toolbarSpacerWidthFor(int sidebarWidth);
private slots:
    // The tool bar spacer follows the library sidebar's width.
    void projectDockResized();
private:
    // The library options' menu marks and presets; the library is rebuilt
    // with them only when reloadLibrary is set.
    void applyLibrarySettings(bool reloadLibrary);

    // ---- Change propagation between lists (mainwindowqmlintegrated_propagation.cpp)
public:
    // The floating note windows that follow the shown list's model; the
    // side windows add each window they open. A window keeps the model of a
    // list that no longer shows its task, and that model lives on until the
    // last such window closes or follows a newer model.
    void addCommentInspector(AICommentInspector *window);
    QList<AICommentInspector *> commentInspectors() const;

private:
    void releaseKeptModels();

    QList<QPointer<AICommentInspector>> m_commentInspectors;
    QList<QPointer<ActionModel>> m_keptModels;

public slots:
    void changeModel(ActionModel *newModel);
    void changePropagatorForTasks(const QString &modifiedTaskUID);
    void changePropagatorForProjects();
    void changePropagatorForProjects(const QString &modifiedProjectUID);
    void itemCountInCurrentListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID);
    void itemCountInCurrentListChanged(const QString &updatedActionItemUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection);
    void itemSelectionChanged(const QModelIndex &qmi);
    void taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound);
    void taskWithUIDInvalidated(const QString &taskUID);
    void projectWithUIDInvalidated(const QString &projectUID);
    void contextWithUIDInvalidated(const QString &contextuid);
    void reloadContexts();
    void projectDataChanged(const QString &uid);
    void contextDataChanged(const QString &uid);
    void taskDataChanged(const QString &uid);

    // ---- Edit commands (mainwindowqmlintegrated_edit.cpp)
public slots:
    void cut();
    void copy();
    void paste();
    void pasteAsTask();
    bool duplicate(bool autoEdit, bool autoEditInInspector);
    bool duplicate(bool autoEdit);
    bool duplicate();
    void _duplicate();
    void duplicatePlain(bool autoEditInInspector);
    void duplicatePlain();
    void deleteItem();
    void _deleteItem();
    void delSelectedItem();
    void selectAll();
    void deselectItem();
    void findItem();
    void convertItemToProject(const QString &uid);
    void convertItemToProject();
    void _prepConvertItemToProject();
    void _convertItemToProject(const QString &uid);
    void moveAllOverdueToToday();
    void _moveAllOverdueToToday();
    void addNewItemAsDefault(int addAtLevel);
    void addNewItemAsDefault();
    void addNewItemAtSublevelAsDefault();
    void addNewItemAtCurrentLevelAsDefault();
    void addNewItemAtTopLevelAsDefault();
    void addNewItemAsAction(int addAtLevel);
    void addNewItemAsAction();
    void addNewItemAsInformation(int addAtLevel);
    void addNewItemAsInformation();
    void addNewItemAsDecision(int addAtLevel);
    void addNewItemAsDecision();
public:
    // What Paste as Task makes of clipboard data: a plain title and the
    // note as stored (HTML).
    struct PastedTask
    {
        QString title;
        QString note;
    };
    static PastedTask pastedTaskFrom(const QMimeData *data);
private:
    // Exactly one row is selected and its text is being edited.
    bool isSingleRowTextEdit() const;
    bool m_duplicateAutoEdit = true;
    bool m_duplicateAutoEditInInspector = false;

    // ---- URL scheme and My Day URL drops (mainwindowqmlintegrated_urls.cpp)
public slots:
    void urlHandlerForCustomScheme(const QUrl &url);
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType, const QString &comment);

    // ---- Timers, badge, hot key and settings reactions (mainwindowqmlintegrated_timers.cpp)
public slots:
    void setNextDaybreakTimer();
    void dayBreakUpdate();
    void updateAppBadge();
    // After a command that announced the tasks it changed: the badge moves
    // by the tasks written since it last counted, unless something else in
    // the same turn asks for a whole count.
    void updateAppBadgeAfterCommand();
    void reloadReminders();
    void setGlobalHotkey();
    void reloadNetworkSettings();
    void displaySettingsChanged();
    void inspectorSettingsChanged();
    void reviewSettingsChanged();
    void taskListSettingsChanged();
    void privateCloudSyncConnectionChanged();
    void privatecloudSyncStarted();
    void privatecloudSyncCompleted(int errorCode);
    void privatecloudSyncCompleted();
    // Switches calendar access again after the calendar settings changed.
    void calSidebarSettingsChanged();
public:
    // The daybreak timer (null before it is first armed).
    QTimer *daybreakTimer() const;
    XALoadRemindersFromDatabase *reminderScheduler() const { return m_reminders; }
    // The milliseconds from a local time to the next local midnight.
    static qint64 millisecondsToNextDaybreak(const QDateTime &now);
    // The hot key text the quick-add settings describe ("Ctrl+Shift+A").
    static QString globalHotkeyText(const QSettings &settings);
private:
    // Badge updates asked for within one pass of the event loop run once.
    void runAppBadgeUpdate();
    void applyNetworkProxy(const QString &password);
    QTimer *m_daybreakTimer = nullptr;
    // The local date whose midnight the daybreak timer waits for.
    QDate m_daybreakDate;
    QTimer m_badgeTimer;
    // True while every request since the last badge update came from a
    // renamed task: titles move no count, only the reminders' texts.
    bool m_badgeTitlesOnly = false;
    void requestAppBadgeUpdate(bool titleOnly);
    // Whether the tasks written since the last count moved the count by
    // what each of them moved; false where only a whole count can tell.
    bool moveBadgeByWrittenTasks(ActionModel *model, const QDateTime &from, const QDateTime &till);
    void noteBadgeTaskWritten(const QString &connectionName, const QString &taskUID);
    // The stored tasks the badge counted, the rest of its count (repeat
    // occurrences) and what the count was taken for.
    QSet<QString> m_badgeRows;
    int m_badgeOthers = 0;
    QString m_badgeKey;
    // Tasks written alone since the last count; a write of many rows at
    // once or any request but a command's makes the next count whole.
    QSet<QString> m_badgeWritten;
    bool m_badgeWholeCount = true;
    bool m_badgeWritesWatched = false;

    // ---- Shutdown and window management (mainwindowqmlintegrated_shutdown.cpp)
public slots:
    void closingAppWindow();
    void closeActiveWindow();
    void close();
public:
    void writeSettings();
public slots:
    void minimizeWindow();
    void raise();
    void bringToFront();
    void viewShowFullScreenTriggered();
    void windowStateChanged(Qt::WindowState windowState);
    void maximizeToggle();
private slots:
    void quit();
private:
    // The ordered shutdown runs once, whatever asks for it.
    bool m_shutdownRan = false;
public:
    // Whether the ordered shutdown has run: everything it stores is stored.
    bool hasShutDown() const { return m_shutdownRan; }

    // ---- Side windows: note editor, details, quick add, preferences (mainwindowqmlintegrated_sidewindows.cpp)
public slots:
    void showCommentInspector(const QString &uid, int itemType);
    void showCommentInspector(const QString &uid);
    void showCommentInspectorForProject(const QString &uid);
    void showCommentInspectorForContext(const QString &uid);
    void loadAppCommentInspector(const QString &uid, int itemType);
    void loadAppCommentInspector(const QString &uid);
    void hideCommentInspector();
    void unloadAppCommentInspector();
    void closeCommentInspector(const QString &uid);
    void _closeCommentInspector();
    void closeAllCommentInspectors();
    void toggleActionDetailsWindow();
    void showActionDetailsWindow(bool startEdit);
    void showActionDetailsWindow();
    void showCollectionDetailsEditor();
    void toggleQuickAddWindow();
    void showQuickAddWindow();
    void toggleQuickAddPopover(int x, int y);
    void _toggleQuickAddPopover();
    void showCloudSyncPreferences();
    void about();
    void closeInputPicker();
    // The task view's action bar asks to close the quick-add pickers.
    void mapRequestsClosePicker();
public:
    // The floating note windows by item UID, and those closed but not yet
    // deleted.
    QMap<QString, QPointer<AICommentInspector>> openCommentInspectors() const { return m_openCommentWindows; }
    QMap<QString, QPointer<AICommentInspector>> closingCommentInspectors() const { return m_closingCommentWindows; }
    AIAboutDialog *aboutDialog() const { return m_aboutDialog; }
    // The item the in-window note editor edits (empty when none).
    QString inWindowCommentUID() const { return m_inWindowCommentUID; }
private:
    QObject *inWindowCommentEditor() const;
    // Writes the in-window editor's note when it changed; true when written.
    bool saveInWindowComment();
    QMap<QString, QPointer<AICommentInspector>> m_openCommentWindows;
    QMap<QString, QPointer<AICommentInspector>> m_closingCommentWindows;
    // The in-window editor keeps its item by UID: the shown model may be
    // replaced while it is open.
    QString m_inWindowCommentUID;
    int m_inWindowCommentType = 0;
    int m_popoverX = 0;
    int m_popoverY = 0;
    AIAboutDialog *m_aboutDialog = nullptr;

    // ---- The preferences window (mainwindowqmlintegrated_preferences.cpp)
public slots:
    void showPreferences(const QString &section);
    void showPreferences();
    void showCalendarPreferences();
    void hidePreferences();
    void hidePreferencesRequested();

public:
    ModernSettingsDialog *preferencesDialog() const { return m_preferencesDialog; }

private:
    void connectPreferencesRequests();
    // The preferences window, made on the first request; it lives until the
    // process ends.
    ModernSettingsDialog *m_preferencesDialog = nullptr;

    // ---- Fading notices (mainwindowqmlintegrated_notices.cpp)
public:
    // The texts of the fading notices shown so far, oldest first.
    QStringList shownNotices() const { return m_shownNotices; }

private:
    // Tells the user for a moment that a command's work is not there yet,
    // so that no command stays silent.
    void showNotYetNotice(const QString &text);
    QStringList m_shownNotices;
    QPointer<QWidget> m_notice;

    // ---- Attachment commands (mainwindowqmlintegrated_attachments.cpp)
public slots:
    void openViewerForAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void openAttachment(const QString &uid);
    void addAttachmentToItem(const QString &uid);
public:
    // The temporary copies written to open attachments, oldest first; a
    // path stands once for each opening. Deleted at shutdown.
    QStringList temporaryFilePaths() const;
    // The save dialog's filters for an attachment's link, the default first.
    static QString attachmentSaveFilter(const QString &link);
private:
    QStringList m_temporaryFilePaths;

    // ---- Import commands and the system-reminders import (mainwindowqmlintegrated_imports.cpp)
public slots:
    void importFromOSXReminders();
    void importFromIOSReminders();
    void importFromOutlookTasks();
    void importFromGoogleTasks();
    void importMindMap();
    void importMindManagerMap();
    void importTaskListCSV();
    void importTaskListJSON();
    void importTaskListXML();
    void exportCurrentListAsJSON();
    void exportCurrentListAsXML();
private:
    // The library reloaded on its projects tab and the imported project
    // shown; an empty UID shows the inbox, or nothing when told to stop.
    void showImportedProject(const QString &projectUID, bool stopWhenEmpty);
public:
    // Made on first use: the first inbox needs none of these.
    XAImportManager *importManager();
    // Made on the first Google Tasks import; null before.
    XAGoogleTasksImportManager *googleTasksImportManager() const { return m_googleTasksImportManager; }
private:
    XAGoogleTasksImportManager *m_googleTasksImportManager = nullptr;

    // ---- Local network sync control (mainwindowqmlintegrated_lansync.cpp)
public slots:
    void reloadWiFiSettings();
public:
    void registerBonjourService();
    void deregisterBonjourService();
    void enableBonjourBrowser();
    void disableBonjourBrowser();
public slots:
    void resetSyncWithPartnerRequested(const QString &syncPartnerUID);
    void reloadPrivateSyncConnectionRequested(int mergeType);
public:
    SyncServer *syncServer() const;
    // The announcement and the browser exist only while the server is on.
    AIBonjourRegistrar *bonjourRegistrar() const;
    AIBonjourBrowser *bonjourBrowser() const;
private slots:
    void newSyncConnection();
    void closeSyncConnection();
    void updateBonjourBrowserRecords(const QList<AIBonjourRecord> &records);

    // ---- Database maintenance commands (mainwindowqmlintegrated_maintenance.cpp)
public slots:
    void databasePreferencesChanged();
    void cleanUpDatabaseRequested();
    void resetAllTablesRequested();
private:
    // The inbox after a repair or reset, its library reloaded 50 ms later
    // and the three fixed projects recounted.
    void showInboxAfterMaintenance();

    // ---- Guided tour (mainwindowqmlintegrated_tour.cpp)
public slots:
    void createTutorial();
    void showTutorial();
    void runTourRequested();
public:
    void waitForProcessing(int cycles);
    void saveScreenshot(const QString &filename, const QString &path);
    // The length of one wait cycle of the tour (a second unless set).
    void setTourCycleMilliseconds(int milliseconds);
    // The name of the tour's picture folder for a start time and an
    // interface language ("en" when none is set).
    static QString tourFolderName(const QDateTime &start, const QString &locale);
    // Made on first use.
    XATutorialManager *tutorialManager();
private:
    int m_tourCycleMilliseconds = 1000;

    // ---- Help, printing, sharing and outside links (mainwindowqmlintegrated_help.cpp)
public slots:
    void openCloud();
    void openInfoKestruneForWeb();
    void openInfoKestruneForMac();
    void openInfoKestruneForWindows();
    void openInfoKestruneForIOS();
    void showOnlineManual();
    void showOnlineSupportSystem();
    void openEmailToContactUs();
    void openEmailToRecommendUs();
    void printPageSetup();
    void print();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void shareCurrentListOnCloud();
    void _shareCurrentListOnCloud();
    void sendCurrentItemByEmail();
    void checkForUpdate();
    void showKeyboardShortcuts();
public:
    // A page of the maker: on its cloud service (https) or its web site
    // (http), at the configured host.
    static QUrl makerPageUrl(bool cloud, const QString &path);
    // Made on first use; the automatic release check waits until after
    // the first frame.
    XAPrintManager *printManager();
    XAUpdateManager *updateManager();
private:
    void openMakerPage(bool cloud, const QString &path);

    // ---- Shared ground: the objects, their accessors, notes and connections (mainwindowqmlintegrated.cpp)
public:
    QQmlApplicationEngine *engine() const;
    QObject *qmlRoot() const;
    bool hasFullScreenSupport() const;
    bool startupPrepIsRunning() const;
    bool firstRunActive() const;

    // The objects start-up creates.
    AIActionDockWidget *taskListController() const;
    AIActionMapWidget *taskView() const;
    XAPrivateCloudSyncController *cloudSyncController() const;
    AICommentInspectorHandler *commentHandler() const;
    AIQuickAddInspector *quickAddWindow() const;
    AIQuickAddInspector *quickAddPopover() const;
    XAOSXSupport *osxSupport() const;
    XAAppBadge *appBadge() const;
    QMenuBar *menuBar() const;
    // The action of a command, by the name of the slot it triggers
    // ("goToInbox"); null before the actions exist or for an unknown name.
    QAction *menuAction(const QString &slot) const;

    // Every connection made so far, in the order made.
    QList<Connection> connections() const;
    // Calls of members that are not built yet, oldest first.
    QStringList recordedCalls() const;
    void clearRecordedCalls();

signals:
    // Start-up has finished: links may be handled from now on.
    void startupFinished();
    void requestUpdateAppBadgeOnUIThread();
    void propagateChangesToTask(const QString &modifiedTaskUID);
    void propagateChangesToAllProjects();
    void propagateChangesToProject(const QString &modifiedProjectUID);
    // What the Edit menu offers may have changed (the selection, the undo
    // history); the menu state answers it at once.
    void editStateChanged();

private:
    // Notes a call of a member that is not built yet; logs its first call.
    void standIn(const char *member);
    // Notes a call of a member with a body, for the tests that watch the order.
    void noteCall(const char *member);
    // Connects by signature and records the connection under the two roles.
    bool wire(const QString &senderRole, const QObject *sender, const char *signal,
              const QString &receiverRole, const QObject *receiver, const char *slot);
    void publish(const char *name, const QVariant &value);
    QObject *findMapLayoutItem() const;

    // Fields in the order start-up sets them.
    AIActionDockWidget *m_taskList = nullptr;
    bool m_startupPrepIsRunning = false;
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QObject> m_rootObject;
    QPointer<QQuickView> m_splashView;
    QMenuBar *m_menuBar = nullptr;
    bool m_firstRunActive = false;
    QObject *m_bonjourRegistrar = nullptr;
    QObject *m_bonjourBrowser = nullptr;
    SyncServer *m_syncServer = nullptr;
    XAPrivateCloudSyncController *m_cloudSyncController = nullptr;
    XALoadRemindersFromDatabase *m_reminders = nullptr;
    XAUpdateManager *m_updateManager = nullptr;
    XAAppBadge *m_appBadge = nullptr;
    XAOSXSupport *m_osxSupport = nullptr;
    AIQuickAddInspector *m_quickAddWindow = nullptr;
    AIQuickAddInspector *m_quickAddPopover = nullptr;
    XAImportManager *m_importManager = nullptr;
    XATutorialManager *m_tutorialManager = nullptr;
    XAPrintManager *m_printManager = nullptr;
    AICommentInspectorHandler *m_commentHandler = nullptr;

    int m_firstPreloadDelay = 200;
    int m_secondPreloadDelay = 3000;
    // Reload requests within 10 ms merge into one reload.
    QTimer m_reloadTimer;
    QList<Connection> m_connections;
    QStringList m_recordedCalls;
    QStringList m_loggedStandIns;
};
