// The connections the controller makes between the objects start-up created:
// the task list, the task view, the preferences, the cloud sync and the other
// controllers, each recorded with the roles of its two ends.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QClipboard>
#include <QGuiApplication>

// Ties signals to slots in tables, so that adding a link means adding a row. Each method fixes a
// sender and its role text, and passes them with the signal, the receiver and the slot to wire().
// Most links end at this controller, which carries the request on; some go directly to the task
// view or the task list when these can do the work themselves. The signals and slots are given
// through Qt's SIGNAL and SLOT macros, which produce plain text, so a misspelt name or a wrong
// parameter list still compiles and shows up only at run time.
void MainWindowQMLIntegrated::connectPreferencesHandler()
{
    PreferencesHandler *preferences = preferencesHandler();
    const QString role = QStringLiteral("preferences handler");
    const QString self = QStringLiteral("this controller");
    // The receiver is the same for the whole table, so a row holds just the two signatures. Their
    // parameter types must agree: a slot may take fewer arguments than its signal sends, but not
    // others. Several slots do not repeat the signal's name, because the change needs one
    // particular action: icon settings refresh the app badge, notification settings reload the
    // reminders, and quick-add settings set the global hotkey again.
    const struct
    {
        const char *signal;
        const char *slot;
    } rows[] = {
        {SIGNAL(reviewSettingsChanged()), SLOT(reviewSettingsChanged())},
        {SIGNAL(calSidebarSettingsChanged()), SLOT(calSidebarSettingsChanged())},
        {SIGNAL(iconSettingsChanged()), SLOT(updateAppBadge())},
        {SIGNAL(notificationSettingsChanged()), SLOT(reloadReminders())},
        {SIGNAL(quickAddSettingsChanged()), SLOT(setGlobalHotkey())},
        {SIGNAL(networkSettingsChanged()), SLOT(reloadNetworkSettings())},
        {SIGNAL(displaySettingsChanged()), SLOT(displaySettingsChanged())},
        {SIGNAL(taskListSettingsChanged()), SLOT(taskListSettingsChanged())},
        {SIGNAL(inspectorSettingsChanged()), SLOT(inspectorSettingsChanged())},
        {SIGNAL(databasePreferencesChanged()), SLOT(databasePreferencesChanged())},
        {SIGNAL(cleanUpDatabaseRequested()), SLOT(cleanUpDatabaseRequested())},
        {SIGNAL(resetAllTablesRequested()), SLOT(resetAllTablesRequested())},
        {SIGNAL(runTourRequested()), SLOT(runTourRequested())},
        {SIGNAL(hidePreferencesRequested()), SLOT(hidePreferencesRequested())},
        {SIGNAL(reloadPrivateSyncConnectionRequested(int)), SLOT(reloadPrivateSyncConnectionRequested(int))},
        {SIGNAL(resetSyncWithPartnerRequested(QString)), SLOT(resetSyncWithPartnerRequested(QString))},
        {SIGNAL(wifiSettingsChanged()), SLOT(reloadWiFiSettings())},
        {SIGNAL(printCurrentList(int, int, int, bool)), SLOT(printCurrentList(int, int, int, bool))},
    };
    for (const auto &row : rows)
        wire(role, preferences, row.signal, self, this, row.slot);
}

// Links the cloud sync to the reload and to the methods that follow its progress. It reads
// m_cloudSyncController as it is at this moment, so that member has to be set before the call; a
// controller put there later would not be connected by it.
void MainWindowQMLIntegrated::connectCloudSyncController()
{
    const QString role = QStringLiteral("cloud sync controller");
    const QString self = QStringLiteral("this controller");
    XAPrivateCloudSyncController *cloud = m_cloudSyncController;
    // One finished sync reloads the lists first, then tells the other
    // windows that every project may have changed.
    wire(role, cloud, SIGNAL(reloadAfterSyncCompleted()), self, this, SLOT(reloadAfterSync()));
    // Has to stay below the reloadAfterSync row. Qt runs the slots of one signal in the order they
    // were connected, so swapping the two lines would tell the other windows about changed
    // projects before the library and the list had been reloaded.
    wire(role, cloud, SIGNAL(reloadAfterSyncCompleted()), self, this, SLOT(changePropagatorForProjects()));
    wire(role, cloud, SIGNAL(cloudSyncStarted()), self, this, SLOT(privatecloudSyncStarted()));
    wire(role, cloud, SIGNAL(cloudSyncCompleted()), self, this, SLOT(privatecloudSyncCompleted()));
    // A failed sync ends in the slot of the same name as a successful one, but in the form that
    // takes an int, so the number sent with the failure reaches it. Success uses the form without
    // an argument. Whatever must happen at the end of a sync has to be covered in both cases.
    wire(role, cloud, SIGNAL(cloudSyncFailed(int)), self, this, SLOT(privatecloudSyncCompleted(int)));
    wire(role, cloud, SIGNAL(cloudSyncConnectionStatusChanged()), self, this, SLOT(privateCloudSyncConnectionChanged()));
}

// Makes the links between the windows, menus and lists of the user interface. The task list must
// exist, because it also supplies the two context-menu builders; without it the method returns and
// connects nothing, so a call made too early has to be repeated once the list is there. The task
// view is fetched once and used as sender and receiver throughout, so the links belong to the view
// that exists at the time of the call.
void MainWindowQMLIntegrated::createUIConnections()
{
    if (!m_taskList)
        return;
    const QString self = QStringLiteral("this controller");
    const QString list = QStringLiteral("task list controller");
    const QString viewRole = QStringLiteral("task view");
    AIActionMapWidget *view = taskView();
    AIActionDockContextMenuProxy *taskMenu = m_taskList->contextMenuProxy();
    AIProjectDockContextMenuProxy *libraryMenu = m_taskList->libraryContextMenuProxy();

    // Unlike the preferences table, a row here names its own receiver, because the links of one
    // sender go to different objects. The plain QObject pointer lets this controller, the task
    // view and the task list stand in the same column.
    struct Row
    {
        const char *signal;
        const QObject *receiver;
        const char *slot;
    };
    auto wireAll = [&](const QString &senderRole, const QObject *sender, std::initializer_list<Row> rows) {
        // The receiver's role text is worked out from its address: this controller, then the view,
        // and whatever else is taken for the task list. The rows below use just these three
        // receivers. A row with a fourth kind would still be passed to wire(), but recorded under
        // the task list's role until a case for it is added here.
        for (const Row &row : rows)
            wire(senderRole, sender, row.signal, row.receiver == this ? self : row.receiver == view ? viewRole
                                                                                                    : list,
                 row.receiver, row.slot);
    };

    wireAll(QStringLiteral("quick-add window"), m_quickAddWindow,
            {{SIGNAL(quickAddList(QString, QString)), m_taskList, SLOT(addNewQuickList(QString, QString))},
             {SIGNAL(quickAddTask(QString, QString, QString, QString, QString, QString)), m_taskList,
              SLOT(addNewQuickTask(QString, QString, QString, QString, QString, QString))}});

    // The controller is both sender and receiver. Going through a signal instead of a direct call
    // lets Qt, with an automatic connection, queue the slot on this object's thread when the
    // signal is emitted from another one.
    wireAll(self, this, {{SIGNAL(requestUpdateAppBadgeOnUIThread()), this, SLOT(updateAppBadge())}});

    // The two toggle signals go to the button slots and not to the menu slots. A menu slot reads
    // the check mark, which has not moved when the request comes from the list, and would send the
    // old state again; the button slot flips the list's state first and then sets the mark. The
    // share signal leads back to the list itself, so both its ends carry the same role.
    wireAll(list, m_taskList,
            {{SIGNAL(itemSelectionChanged(QModelIndex, bool, bool)), this,
              SLOT(itemSelectionChanged(QModelIndex, bool, bool))},
             {SIGNAL(undoableActionTriggered(UndoRedoObject *)), this, SLOT(gotNewUndoObject(UndoRedoObject *))},
             {SIGNAL(resetAllTablesRequested()), this, SLOT(resetAllTablesRequested())},
             {SIGNAL(reloadPrivateSyncConnectionRequested(int)), this, SLOT(reloadPrivateSyncConnectionRequested(int))},
             {SIGNAL(showPrivateSyncSettingsRequested()), this, SLOT(showCloudSyncPreferences())},
             {SIGNAL(filterCompletedMenuStatusChanged()), this, SLOT(filterCompletedRefresh())},
             {SIGNAL(filterTaskStructureMenuStatusChanged()), this, SLOT(filterTaskStructureRefresh())},
             {SIGNAL(filterShareMenuStatusChanged()), this, SLOT(filterShareRefresh())},
             {SIGNAL(rescheduleDisplayBarTypeChanged()), this, SLOT(updateMenuView())},
             {SIGNAL(itemCountInListChanged(QString, QString)), this,
              SLOT(itemCountInCurrentListChanged(QString, QString))},
             {SIGNAL(itemCountForContextUIDChanged(QString)), this, SLOT(itemCountForContextUIDChanged(QString))},
             {SIGNAL(itemDateChanged()), this, SLOT(updateAppBadge())},
             {SIGNAL(shareTriggered()), m_taskList, SLOT(sendCurrentListByEmail())},
             {SIGNAL(previewQuickAdd()), this, SLOT(toggleQuickAddWindow())},
             {SIGNAL(toggleCompletedTriggered()), this, SLOT(viewToggleCompletedButtonTriggered())},
             {SIGNAL(toggleTaskStructureTriggered()), this, SLOT(viewToggleTaskStructureButtonTriggered())},
             {SIGNAL(closeInputPickerRequested()), this, SLOT(closeInputPicker())},
             {SIGNAL(actionModelInvalidated()), this, SLOT(changePropagatorForProjects())},
             {SIGNAL(trashEmptied()), this, SLOT(dropRecordsOfEmptiedTasks())}});

    // The receivers follow the work: attachments go to the view, while inspectors, new items and
    // navigation go to this controller. Navigation, conversion to a project and the comment
    // inspector use the same slots as the view's own requests further down, so a change to one of
    // these slots affects both ways in.
    wireAll(QStringLiteral("task context-menu builder"), taskMenu,
            {{SIGNAL(showTaskInspectorRequested()), this, SLOT(showActionDetailsWindow())},
             {SIGNAL(showCommentInspectorRequested(QString)), this, SLOT(showCommentInspector(QString))},
             {SIGNAL(addAttachmentToSelection()), view, SLOT(addAttachmentToSelection())},
             {SIGNAL(saveAttachmentsForSelectionRequested()), view, SLOT(saveAttachmentsForSelection())},
             {SIGNAL(newItemAsAction()), this, SLOT(addNewItemAsAction())},
             {SIGNAL(newItemAsInformation()), this, SLOT(addNewItemAsInformation())},
             {SIGNAL(newItemAsDecision()), this, SLOT(addNewItemAsDecision())},
             {SIGNAL(goToProjectRequested(QString)), this, SLOT(goToProject(QString))},
             {SIGNAL(convertItemToProjectRequested(QString)), this, SLOT(convertItemToProject(QString))}});

    // Creating, editing, exporting and deleting library entries is left to the view, and the two
    // trash commands to the task list. This controller takes the status change, the inspector and
    // sharing on the cloud.
    wireAll(QStringLiteral("library context-menu builder"), libraryMenu,
            {{SIGNAL(projectStatusChanged(QString)), this, SLOT(projectDataChanged(QString))},
             {SIGNAL(editCurrentItem()), view, SLOT(editCurrentProject())},
             {SIGNAL(addProject()), view, SLOT(addProject())},
             {SIGNAL(addProjectFromTemplate()), view, SLOT(addProjectFromTemplate())},
             {SIGNAL(exportSelectedProject()), view, SLOT(exportSelectedProject())},
             {SIGNAL(addContext()), view, SLOT(addContext())},
             {SIGNAL(emptyTrash()), m_taskList, SLOT(emptyTrash())},
             {SIGNAL(moveAllCompletedToTrash()), m_taskList, SLOT(moveAllCompletedToTrash())},
             {SIGNAL(delSelectedItem()), view, SLOT(deleteSelectedItemFromLibrary())},
             {SIGNAL(showInspector()), this, SLOT(showCollectionDetailsEditor())},
             {SIGNAL(shareOnCloud()), this, SLOT(shareCurrentListOnCloud())}});

    // The import signal stands in this table twice: near the middle with reloadAfterSync and in
    // the last row with changePropagatorForProjects. The order matters as it does for the cloud
    // sync, with the reload first and the notice to the other windows second, so keep the last row
    // below the other. The sort and filter signals carry an int that becomes the slot's argument;
    // setItemSorting takes -1 as a request for the stored order, and setAIDFilter is connected in
    // its one-argument form, which always reloads the list.
    wireAll(viewRole, view,
            {{SIGNAL(selectionChanged(QModelIndex)), this, SLOT(itemSelectionChanged(QModelIndex))},
             {SIGNAL(itemCountInListChanged(QString, QString)), this,
              SLOT(itemCountInCurrentListChanged(QString, QString))},
             {SIGNAL(itemListNeedsReload()), this, SLOT(reloadCurrentProjectSelection())},
             {SIGNAL(undoableActionTriggered(UndoRedoObject *)), this, SLOT(gotNewUndoObject(UndoRedoObject *))},
             {SIGNAL(projectInvalidated(QString)), this, SLOT(projectWithUIDInvalidated(QString))},
             {SIGNAL(contextInvalidated(QString)), this, SLOT(contextWithUIDInvalidated(QString))},
             {SIGNAL(showCommentInspectorRequested(QString)), this, SLOT(showCommentInspector(QString))},
             {SIGNAL(showCommentInspectorForProjectRequested(QString)), this,
              SLOT(showCommentInspectorForProject(QString))},
             {SIGNAL(showCommentInspectorForContextRequested(QString)), this,
              SLOT(showCommentInspectorForContext(QString))},
             {SIGNAL(itemDateChanged()), this, SLOT(updateAppBadge())},
             {SIGNAL(itemTitleChanged()), this, SLOT(updateAppBadge())},
             {SIGNAL(itemCountForContextUIDChanged(QString)), this, SLOT(itemCountForContextUIDChanged(QString))},
             {SIGNAL(contextModelInvalidated()), this, SLOT(reloadContexts())},
             {SIGNAL(goToProjectRequested(QString)), this, SLOT(goToProject(QString))},
             {SIGNAL(goToContextRequested(QString)), this, SLOT(goToContext(QString))},
             {SIGNAL(goToReviewNextStepsForDateRequested(QString)), this, SLOT(goToReviewNextStepsForDate(QString))},
             {SIGNAL(projectSelectionChanged(QString, QString)), this, SLOT(projectSelectionChanged(QString, QString))},
             {SIGNAL(toggleProjectDashboardRequested(int)), this, SLOT(toggleProjectDashboard(int))},
             {SIGNAL(toggleViewLibrary()), this, SLOT(toggleProjectDock())},
             {SIGNAL(reloadAfterImportRequested()), this, SLOT(reloadAfterSync())},
             {SIGNAL(projectSortOrderChanged(int)), this, SLOT(setProjectsSortOrder(int))},
             {SIGNAL(contextSortOrderChanged(int)), this, SLOT(setContextsSortOrder(int))},
             {SIGNAL(taskSortOrderChanged(int)), this, SLOT(setItemSorting(int))},
             {SIGNAL(aidFilterChanged(int)), this, SLOT(setAIDFilter(int))},
             {SIGNAL(showActionsSingleLine()), this, SLOT(toggleShowActionsSingleLine())},
             {SIGNAL(showActionsCompact()), this, SLOT(toggleShowActionsCompact())},
             {SIGNAL(showActionsExpanded()), this, SLOT(toggleShowActionsExpanded())},
             {SIGNAL(requestDuplicate()), this, SLOT(duplicate())},
             {SIGNAL(requestDuplicatePlain()), this, SLOT(duplicatePlain())},
             {SIGNAL(requestShowPreferences(QString)), this, SLOT(showPreferences(QString))},
             {SIGNAL(requestHidePreferences()), this, SLOT(hidePreferences())},
             {SIGNAL(exitButtonPressed()), this, SLOT(quit())},
             {SIGNAL(printButtonPressed()), this, SLOT(print())},
             {SIGNAL(shareButtonPressed()), this, SLOT(shareCurrentListOnCloud())},
             {SIGNAL(exportAsReportButtonPressed()), m_taskList, SLOT(exportWithManager())},
             {SIGNAL(exportAsImageButtonPressed()), m_taskList, SLOT(exportCurrentListAsImage())},
             {SIGNAL(exportAsCSVButtonPressed()), m_taskList, SLOT(exportCurrentListAsCSV())},
             {SIGNAL(sendListByMailButtonPressed()), m_taskList, SLOT(sendCurrentListByEmail())},
             {SIGNAL(sendCurrentTaskByMailButtonPressed()), m_taskList, SLOT(sendCurrentTaskByEmail())},
             {SIGNAL(importFromOSXReminderButtonPressed()), this, SLOT(importFromOSXReminders())},
             {SIGNAL(importFromGoogleTasksButtonPressed()), this, SLOT(importFromGoogleTasks())},
             {SIGNAL(importMindMapButtonPressed()), this, SLOT(importMindMap())},
             {SIGNAL(importMindManagerMapButtonPressed()), this, SLOT(importMindManagerMap())},
             {SIGNAL(importTaskListCSVButtonPressed()), this, SLOT(importTaskListCSV())},
             {SIGNAL(showOnlineManualButtonPressed()), this, SLOT(showOnlineManual())},
             {SIGNAL(showOnlineSupportButtonPressed()), this, SLOT(showOnlineSupportSystem())},
             {SIGNAL(checkForUpdatesButtonPressed()), this, SLOT(checkForUpdate())},
             {SIGNAL(convertItemToProjectRequested(QString)), this, SLOT(convertItemToProject(QString))},
             {SIGNAL(automateMoveAllOverdueToToday()), this, SLOT(moveAllOverdueToToday())},
             {SIGNAL(automateMoveAllCompletedToTrash()), m_taskList, SLOT(moveAllCompletedToTrash())},
             {SIGNAL(automateEmptyTrash()), m_taskList, SLOT(emptyTrash())},
             {SIGNAL(appWindowClosing()), this, SLOT(closingAppWindow())},
             {SIGNAL(openViewerForAttachment(QString)), this, SLOT(openViewerForAttachment(QString))},
             {SIGNAL(saveAttachmentRequested(QString)), this, SLOT(saveAttachment(QString))},
             {SIGNAL(viewAttachmentRequested(QString)), this, SLOT(viewAttachment(QString))},
             {SIGNAL(taskListSettingsChanged()), this, SLOT(taskListSettingsChanged())},
             {SIGNAL(itemNeedsReload(QString)), this, SLOT(changePropagatorForTasks(QString))},
             {SIGNAL(reloadAfterImportRequested()), this, SLOT(changePropagatorForProjects())}});

    // The clipboard object belongs to Qt and is available once the application object exists, so
    // this method must not run before that.
    QClipboard *clipboard = QGuiApplication::clipboard();
    // One copy reaches two slots: Qt emits dataChanged() for the clipboard proper and changed()
    // with the mode, so the edit menu is updated and clipboardContentChanged runs as well.
    // selectionChanged() covers the separate mouse selection of systems that have one, such as
    // X11, and is likewise accompanied by changed(). Code in clipboardContentChanged therefore has
    // to look at the mode to tell these cases apart.
    wireAll(QStringLiteral("clipboard"), clipboard,
            {{SIGNAL(changed(QClipboard::Mode)), this, SLOT(clipboardContentChanged(QClipboard::Mode))},
             {SIGNAL(dataChanged()), this, SLOT(updateMenuEdit())},
             {SIGNAL(selectionChanged()), this, SLOT(updateMenuEdit())}});

    // The task view's requests whose receivers other parts of the program
    // name; kept apart from the table above.
    wireAll(viewRole, view,
            {{SIGNAL(showTaskInspectorRequested()), this, SLOT(showActionDetailsWindow())},
             {SIGNAL(showLibraryInspectorRequested()), this, SLOT(showCollectionDetailsEditor())},
             {SIGNAL(shareAttachmentRequested(QString)), this, SLOT(shareAttachment(QString))},
             {SIGNAL(closeActionBarPickerRequested()), this, SLOT(mapRequestsClosePicker())}});
}
