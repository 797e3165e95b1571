/*
 * Checks the main window controller's signal and slot connections against tables written out by
 * hand, then fires some of those signals to see that the right slots run in the right order. The
 * tables are joined in the order the controller is expected to connect, and each row is turned
 * into one line of text, so that expected and actual connections can be compared position by
 * position. A new harness is built and started before each test function and data row and
 * destroyed afterwards, so recorded calls and the undo stack do not carry over. Adding, moving or
 * removing a connection in the controller means changing the matching table here.
 */
#include "mainwindowharness.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "model/tasks/undoredoobject.h"
#include "model/tasks/actionmodel.h"
#include "support/fakefilechooser.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QMetaObject>
#include <QTest>

namespace {

// One expected connection, written as plain text. Nothing is connected from it: the strings are
// only compared with what the controller reports, so a misspelled name shows up as a failing
// comparison and not as a build error.
struct Row
{
    // The role name the controller reports for the sending object, not its class name. It must
    // match senderRole letter for letter, as must the receiver below with receiverRole.
    const char *sender;
    // The signature with its argument types, without the SIGNAL prefix. Spaces after commas make
    // no difference, because line() normalizes both sides.
    const char *signal;
    const char *receiver;
    const char *slot;
};

// The connections the controller makes, by phase and sender, as the wiring
// tables list them.
const Row kConstruction[] = {
    {"preferences handler", "reviewSettingsChanged()", "this controller", "reviewSettingsChanged()"},
    {"preferences handler", "calSidebarSettingsChanged()", "this controller", "calSidebarSettingsChanged()"},
    {"preferences handler", "iconSettingsChanged()", "this controller", "updateAppBadge()"},
    {"preferences handler", "notificationSettingsChanged()", "this controller", "reloadReminders()"},
    {"preferences handler", "quickAddSettingsChanged()", "this controller", "setGlobalHotkey()"},
    {"preferences handler", "networkSettingsChanged()", "this controller", "reloadNetworkSettings()"},
    {"preferences handler", "displaySettingsChanged()", "this controller", "displaySettingsChanged()"},
    {"preferences handler", "taskListSettingsChanged()", "this controller", "taskListSettingsChanged()"},
    {"preferences handler", "inspectorSettingsChanged()", "this controller", "inspectorSettingsChanged()"},
    {"preferences handler", "databasePreferencesChanged()", "this controller", "databasePreferencesChanged()"},
    {"preferences handler", "cleanUpDatabaseRequested()", "this controller", "cleanUpDatabaseRequested()"},
    {"preferences handler", "resetAllTablesRequested()", "this controller", "resetAllTablesRequested()"},
    {"preferences handler", "runTourRequested()", "this controller", "runTourRequested()"},
    {"preferences handler", "hidePreferencesRequested()", "this controller", "hidePreferencesRequested()"},
    {"preferences handler", "reloadPrivateSyncConnectionRequested(int)", "this controller", "reloadPrivateSyncConnectionRequested(int)"},
    {"preferences handler", "resetSyncWithPartnerRequested(QString)", "this controller", "resetSyncWithPartnerRequested(QString)"},
    {"preferences handler", "wifiSettingsChanged()", "this controller", "reloadWiFiSettings()"},
    {"preferences handler", "printCurrentList(int,int,int,bool)", "this controller", "printCurrentList(int,int,int,bool)"},
    {"cloud sync controller", "reloadAfterSyncCompleted()", "this controller", "reloadAfterSync()"},
    {"cloud sync controller", "reloadAfterSyncCompleted()", "this controller", "changePropagatorForProjects()"},
    {"cloud sync controller", "cloudSyncStarted()", "this controller", "privatecloudSyncStarted()"},
    {"cloud sync controller", "cloudSyncCompleted()", "this controller", "privatecloudSyncCompleted()"},
    {"cloud sync controller", "cloudSyncFailed(int)", "this controller", "privatecloudSyncCompleted(int)"},
    {"cloud sync controller", "cloudSyncConnectionStatusChanged()", "this controller", "privateCloudSyncConnectionChanged()"},
};

// The position of the last row matters: connectionsEqualTheTables inserts the popover's list row
// just before it. A row added at the end here would move that insertion point, and the comparison
// would fail from there on.
const Row kRootObject[] = {
    {"QML root window", "windowStateChanged(Qt::WindowState)", "this controller", "windowStateChanged(Qt::WindowState)"},
    {"task list controller", "actionModelChanged(ActionModel*)", "this controller", "changeModel(ActionModel*)"},
    {"quick-add popover", "quickAddTask(QString,QString,QString,QString,QString,QString)", "task list controller", "addNewQuickTask(QString,QString,QString,QString,QString,QString)"},
    {"task view", "requestShowCalendarPreferences()", "this controller", "showCalendarPreferences()"},
};

// These rows are expected after kCreateUIConnections and kTaskViewExtras, not directly after
// kRootObject, so they stand apart from the table above.
const Row kRootObjectAfterUI[] = {
    {"reminder scheduler", "reminderPopupActivated(QString)", "this controller", "goToReviewForTask(QString)"},
    {"macOS support object", "goToProjectRequested(QString)", "this controller", "goToProject(QString)"},
    {"macOS support object", "goToContextRequested(QString)", "this controller", "goToContext(QString)"},
    {"macOS support object", "spaceDidChange()", "this controller", "spaceDidChangeInfo()"},
    {"macOS support object", "customURLSchemeTriggered(QUrl)", "this controller", "urlHandlerForCustomScheme(QUrl)"},
    {"macOS support object", "menuActionTogglePanel(int, int)", "this controller", "toggleQuickAddPopover(int, int)"},
    {"task view", "escapePressed()", "macOS support object", "escapeFullScreenMode()"},
    {"local sync server", "newConnection()", "this controller", "newSyncConnection()"},
    {"local sync server", "closeConnection()", "this controller", "closeSyncConnection()"},
};

// The managers a start does not need are made, and wired, on first use.
const Row kFirstUse[] = {
    {"import manager", "importCompleted()", "this controller", "reloadAfterSync()"},
    {"tutorial manager", "tutorialEntriesCreated()", "this controller", "reloadAfterSync()"},
};

// Row order is part of the check, and it has an effect at run time, since Qt runs directly
// connected slots in the order they were connected. The task view's reloadAfterImportRequested()
// appears twice: first with reloadAfterSync(), and 38 rows later with
// changePropagatorForProjects(). Swapping the two would propagate before the reload, which
// syncReloadsBeforePropagating tests. The number of rows is checked too, so a change here also
// needs a change to that number.
const Row kCreateUIConnections[] = {
    {"quick-add window", "quickAddList(QString, QString)", "task list controller", "addNewQuickList(QString, QString)"},
    {"quick-add window", "quickAddTask(QString,QString,QString,QString,QString,QString)", "task list controller", "addNewQuickTask(QString,QString,QString,QString,QString,QString)"},
    {"this controller", "requestUpdateAppBadgeOnUIThread()", "this controller", "updateAppBadge()"},
    {"task list controller", "itemSelectionChanged(QModelIndex, bool, bool)", "this controller", "itemSelectionChanged(QModelIndex, bool, bool)"},
    {"task list controller", "undoableActionTriggered(UndoRedoObject*)", "this controller", "gotNewUndoObject(UndoRedoObject*)"},
    {"task list controller", "resetAllTablesRequested()", "this controller", "resetAllTablesRequested()"},
    {"task list controller", "reloadPrivateSyncConnectionRequested(int)", "this controller", "reloadPrivateSyncConnectionRequested(int)"},
    {"task list controller", "showPrivateSyncSettingsRequested()", "this controller", "showCloudSyncPreferences()"},
    {"task list controller", "filterCompletedMenuStatusChanged()", "this controller", "filterCompletedRefresh()"},
    {"task list controller", "filterTaskStructureMenuStatusChanged()", "this controller", "filterTaskStructureRefresh()"},
    {"task list controller", "filterShareMenuStatusChanged()", "this controller", "filterShareRefresh()"},
    {"task list controller", "rescheduleDisplayBarTypeChanged()", "this controller", "updateMenuView()"},
    {"task list controller", "itemCountInListChanged(QString, QString)", "this controller", "itemCountInCurrentListChanged(QString, QString)"},
    {"task list controller", "itemCountForContextUIDChanged(QString)", "this controller", "itemCountForContextUIDChanged(QString)"},
    {"task list controller", "itemDateChanged()", "this controller", "updateAppBadge()"},
    {"task list controller", "shareTriggered()", "task list controller", "sendCurrentListByEmail()"},
    {"task list controller", "previewQuickAdd()", "this controller", "toggleQuickAddWindow()"},
    {"task list controller", "toggleCompletedTriggered()", "this controller", "viewToggleCompletedButtonTriggered()"},
    {"task list controller", "toggleTaskStructureTriggered()", "this controller", "viewToggleTaskStructureButtonTriggered()"},
    {"task list controller", "closeInputPickerRequested()", "this controller", "closeInputPicker()"},
    {"task list controller", "actionModelInvalidated()", "this controller", "changePropagatorForProjects()"},
    {"task list controller", "trashEmptied()", "this controller", "dropRecordsOfEmptiedTasks()"},
    {"task context-menu builder", "showTaskInspectorRequested()", "this controller", "showActionDetailsWindow()"},
    {"task context-menu builder", "showCommentInspectorRequested(QString)", "this controller", "showCommentInspector(QString)"},
    {"task context-menu builder", "addAttachmentToSelection()", "task view", "addAttachmentToSelection()"},
    {"task context-menu builder", "saveAttachmentsForSelectionRequested()", "task view", "saveAttachmentsForSelection()"},
    {"task context-menu builder", "newItemAsAction()", "this controller", "addNewItemAsAction()"},
    {"task context-menu builder", "newItemAsInformation()", "this controller", "addNewItemAsInformation()"},
    {"task context-menu builder", "newItemAsDecision()", "this controller", "addNewItemAsDecision()"},
    {"task context-menu builder", "goToProjectRequested(QString)", "this controller", "goToProject(QString)"},
    {"task context-menu builder", "convertItemToProjectRequested(QString)", "this controller", "convertItemToProject(QString)"},
    {"library context-menu builder", "projectStatusChanged(QString)", "this controller", "projectDataChanged(QString)"},
    {"library context-menu builder", "editCurrentItem()", "task view", "editCurrentProject()"},
    {"library context-menu builder", "addProject()", "task view", "addProject()"},
    {"library context-menu builder", "addProjectFromTemplate()", "task view", "addProjectFromTemplate()"},
    {"library context-menu builder", "exportSelectedProject()", "task view", "exportSelectedProject()"},
    {"library context-menu builder", "addContext()", "task view", "addContext()"},
    {"library context-menu builder", "emptyTrash()", "task list controller", "emptyTrash()"},
    {"library context-menu builder", "moveAllCompletedToTrash()", "task list controller", "moveAllCompletedToTrash()"},
    {"library context-menu builder", "delSelectedItem()", "task view", "deleteSelectedItemFromLibrary()"},
    {"library context-menu builder", "showInspector()", "this controller", "showCollectionDetailsEditor()"},
    {"library context-menu builder", "shareOnCloud()", "this controller", "shareCurrentListOnCloud()"},
    {"task view", "selectionChanged(QModelIndex)", "this controller", "itemSelectionChanged(QModelIndex)"},
    {"task view", "itemCountInListChanged(QString, QString)", "this controller", "itemCountInCurrentListChanged(QString, QString)"},
    {"task view", "itemListNeedsReload()", "this controller", "reloadCurrentProjectSelection()"},
    {"task view", "undoableActionTriggered(UndoRedoObject*)", "this controller", "gotNewUndoObject(UndoRedoObject*)"},
    {"task view", "projectInvalidated(QString)", "this controller", "projectWithUIDInvalidated(QString)"},
    {"task view", "contextInvalidated(QString)", "this controller", "contextWithUIDInvalidated(QString)"},
    {"task view", "showCommentInspectorRequested(QString)", "this controller", "showCommentInspector(QString)"},
    {"task view", "showCommentInspectorForProjectRequested(QString)", "this controller", "showCommentInspectorForProject(QString)"},
    {"task view", "showCommentInspectorForContextRequested(QString)", "this controller", "showCommentInspectorForContext(QString)"},
    {"task view", "itemDateChanged()", "this controller", "updateAppBadge()"},
    {"task view", "itemTitleChanged()", "this controller", "updateAppBadge()"},
    {"task view", "itemCountForContextUIDChanged(QString)", "this controller", "itemCountForContextUIDChanged(QString)"},
    {"task view", "contextModelInvalidated()", "this controller", "reloadContexts()"},
    {"task view", "goToProjectRequested(QString)", "this controller", "goToProject(QString)"},
    {"task view", "goToContextRequested(QString)", "this controller", "goToContext(QString)"},
    {"task view", "goToReviewNextStepsForDateRequested(QString)", "this controller", "goToReviewNextStepsForDate(QString)"},
    {"task view", "projectSelectionChanged(QString, QString)", "this controller", "projectSelectionChanged(QString, QString)"},
    {"task view", "toggleProjectDashboardRequested(int)", "this controller", "toggleProjectDashboard(int)"},
    {"task view", "toggleViewLibrary()", "this controller", "toggleProjectDock()"},
    {"task view", "reloadAfterImportRequested()", "this controller", "reloadAfterSync()"},
    {"task view", "projectSortOrderChanged(int)", "this controller", "setProjectsSortOrder(int)"},
    {"task view", "contextSortOrderChanged(int)", "this controller", "setContextsSortOrder(int)"},
    {"task view", "taskSortOrderChanged(int)", "this controller", "setItemSorting(int)"},
    {"task view", "aidFilterChanged(int)", "this controller", "setAIDFilter(int)"},
    {"task view", "showActionsSingleLine()", "this controller", "toggleShowActionsSingleLine()"},
    {"task view", "showActionsCompact()", "this controller", "toggleShowActionsCompact()"},
    {"task view", "showActionsExpanded()", "this controller", "toggleShowActionsExpanded()"},
    {"task view", "requestDuplicate()", "this controller", "duplicate()"},
    {"task view", "requestDuplicatePlain()", "this controller", "duplicatePlain()"},
    {"task view", "requestShowPreferences(QString)", "this controller", "showPreferences(QString)"},
    {"task view", "requestHidePreferences()", "this controller", "hidePreferences()"},
    {"task view", "exitButtonPressed()", "this controller", "quit()"},
    {"task view", "printButtonPressed()", "this controller", "print()"},
    {"task view", "shareButtonPressed()", "this controller", "shareCurrentListOnCloud()"},
    {"task view", "exportAsReportButtonPressed()", "task list controller", "exportWithManager()"},
    {"task view", "exportAsImageButtonPressed()", "task list controller", "exportCurrentListAsImage()"},
    {"task view", "exportAsCSVButtonPressed()", "task list controller", "exportCurrentListAsCSV()"},
    {"task view", "sendListByMailButtonPressed()", "task list controller", "sendCurrentListByEmail()"},
    {"task view", "sendCurrentTaskByMailButtonPressed()", "task list controller", "sendCurrentTaskByEmail()"},
    {"task view", "importFromOSXReminderButtonPressed()", "this controller", "importFromOSXReminders()"},
    {"task view", "importFromGoogleTasksButtonPressed()", "this controller", "importFromGoogleTasks()"},
    {"task view", "importMindMapButtonPressed()", "this controller", "importMindMap()"},
    {"task view", "importMindManagerMapButtonPressed()", "this controller", "importMindManagerMap()"},
    {"task view", "importTaskListCSVButtonPressed()", "this controller", "importTaskListCSV()"},
    {"task view", "showOnlineManualButtonPressed()", "this controller", "showOnlineManual()"},
    {"task view", "showOnlineSupportButtonPressed()", "this controller", "showOnlineSupportSystem()"},
    {"task view", "checkForUpdatesButtonPressed()", "this controller", "checkForUpdate()"},
    {"task view", "convertItemToProjectRequested(QString)", "this controller", "convertItemToProject(QString)"},
    {"task view", "automateMoveAllOverdueToToday()", "this controller", "moveAllOverdueToToday()"},
    {"task view", "automateMoveAllCompletedToTrash()", "task list controller", "moveAllCompletedToTrash()"},
    {"task view", "automateEmptyTrash()", "task list controller", "emptyTrash()"},
    {"task view", "appWindowClosing()", "this controller", "closingAppWindow()"},
    {"task view", "openViewerForAttachment(QString)", "this controller", "openViewerForAttachment(QString)"},
    {"task view", "saveAttachmentRequested(QString)", "this controller", "saveAttachment(QString)"},
    {"task view", "viewAttachmentRequested(QString)", "this controller", "viewAttachment(QString)"},
    {"task view", "taskListSettingsChanged()", "this controller", "taskListSettingsChanged()"},
    {"task view", "itemNeedsReload(QString)", "this controller", "changePropagatorForTasks(QString)"},
    {"task view", "reloadAfterImportRequested()", "this controller", "changePropagatorForProjects()"},
    {"clipboard", "changed(QClipboard::Mode)", "this controller", "clipboardContentChanged(QClipboard::Mode)"},
    {"clipboard", "dataChanged()", "this controller", "updateMenuEdit()"},
    {"clipboard", "selectionChanged()", "this controller", "updateMenuEdit()"},
};

// The last connections expected from a start alone. Only the two managers made on demand come
// after them.
const Row kFinalize[] = {
    {"task view", "projectDockResized()", "this controller", "projectDockResized()"},
    {"Dock badge and hot key", "activated()", "this controller", "showQuickAddWindow()"},
};

// List input typed into the quick-add popover reaches the list as the
// window's does; made right after the popover's task row.
const Row kPopoverList[] = {
    {"quick-add popover", "quickAddList(QString, QString)", "task list controller", "addNewQuickList(QString, QString)"},
};

// The task view's requests whose receivers other parts of the program name,
// made at the end of createUIConnections.
const Row kTaskViewExtras[] = {
    {"task view", "showTaskInspectorRequested()", "this controller", "showActionDetailsWindow()"},
    {"task view", "showLibraryInspectorRequested()", "this controller", "showCollectionDetailsEditor()"},
    {"task view", "shareAttachmentRequested(QString)", "this controller", "shareAttachment(QString)"},
    {"task view", "closeActionBarPickerRequested()", "this controller", "mapRequestsClosePicker()"},
};

// Builds the text form in which connections are compared. Expected and reported connections both
// pass through here, so they differ only where roles or signatures differ. The first row of
// kCreateUIConnections becomes "quick-add window | quickAddList(QString,QString) | task list
// controller | addNewQuickList(QString,QString)".
QString line(const QString &sender, const QString &signal, const QString &receiver, const QString &slot)
{
    // Normalizing removes the optional spaces, so "menuActionTogglePanel(int, int)" and
    // "menuActionTogglePanel(int,int)" give the same text. Without it, a difference in spacing
    // alone would fail the comparison.
    return sender + QLatin1String(" | ") + QString::fromLatin1(QMetaObject::normalizedSignature(signal.toLatin1()))
           + QLatin1String(" | ") + receiver + QLatin1String(" | ")
           + QString::fromLatin1(QMetaObject::normalizedSignature(slot.toLatin1()));
}

// Taking the array by reference lets the compiler deduce its length N, so tables need no end
// marker or separate count. A plain pointer to Row would not compile here.
template<size_t N>
void append(QStringList &lines, const Row (&rows)[N])
{
    // Rows go to the end of the list in table order, so the order of the append calls in the test
    // decides the expected order of the phases.
    for (const Row &row : rows)
        lines.append(line(QLatin1String(row.sender), QLatin1String(row.signal), QLatin1String(row.receiver),
                          QLatin1String(row.slot)));
}

} // namespace

// Every connection the main window controller makes, and what a few of them
// do when their signal arrives.
class ControllerWiringTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of a
    // function that has them, so syncReloadsBeforePropagating gets a new controller for each of
    // its two rows.
    void init();
    void cleanup();
    void connectionsEqualTheTables();
    // Qt Test finds this by its name, the test function's name plus "_data", and runs it first to
    // fill the table of rows. The two names must be changed together.
    void syncReloadsBeforePropagating_data();
    void syncReloadsBeforePropagating();
    void saveAttachmentsReachesTheTaskView();
    void undoRecordsReachOneSlot();

private:
    // Owns the harness through which the tests reach the controller. It is set between init and
    // cleanup only, so pointers taken from it must not be kept beyond one test function.
    std::unique_ptr<MainWindowHarness> m_harness;
};

void ControllerWiringTest::init()
{
    // The harness is made before start() is called, and the test relies on an empty result to mean
    // that the start went well. Anything else fails here, and Qt Test then does not run the test
    // function on a half-started window.
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    // Drops whatever was recorded up to this point. saveAttachmentsReachesTheTaskView compares the
    // whole list of recorded calls, so an entry left from the start would make it fail.
    m_harness->controller()->clearRecordedCalls();
}

void ControllerWiringTest::cleanup()
{
    // Destroys the window now and not at the next init. The assignment there builds the new
    // harness before it releases the old one, so without this reset two would exist at the same
    // time.
    m_harness.reset();
}

// Builds the full expected list, 149 lines in all, and compares it with the controller's own
// record. Failed connections are reported first, then the first line that differs, then a
// difference in length.
void ControllerWiringTest::connectionsEqualTheTables()
{
    // Guards the table itself: a row lost or doubled by an edit is reported here with a clear
    // number, before it shows up as a shifted list further down. The cast is there because
    // QCOMPARE wants both sides to have the same type and std::size returns an unsigned one.
    QCOMPARE(int(std::size(kCreateUIConnections)), 103);
    QStringList expected;
    append(expected, kConstruction);
    append(expected, kRootObject);
    // Puts the popover's list row between its task row and the calendar preferences row. With 24
    // construction rows and 4 root object rows the list holds 28 lines, so the insertion is at
    // index 27: the popover's task row stays at 26 and the calendar row moves to 28. This has to
    // happen before the next append, as the index counts from the current end.
    expected.insert(expected.size() - 1,
                    line(QLatin1String(kPopoverList[0].sender), QLatin1String(kPopoverList[0].signal),
                         QLatin1String(kPopoverList[0].receiver), QLatin1String(kPopoverList[0].slot)));
    // From here the order is that of the phases and not that of the tables above: these 103 rows
    // take indexes 29 to 131, the task view extras 132 to 135, the later root object rows 136 to
    // 144 and the final two 145 and 146.
    append(expected, kCreateUIConnections);
    append(expected, kTaskViewExtras);
    append(expected, kRootObjectAfterUI);
    append(expected, kFinalize);
    // Asking for the managers makes them and their connections. Both calls must come before
    // connections() is read below, and in this order, because kFirstUse lists the import manager
    // first.
    m_harness->controller()->importManager();
    m_harness->controller()->tutorialManager();
    append(expected, kFirstUse);

    QStringList made;
    // Kept apart from the comparison because a connection can be listed as expected and still not
    // have been made, for instance when a signature matches no slot.
    QStringList failed;
    for (const MainWindowQMLIntegrated::Connection &connection : m_harness->controller()->connections()) {
        // Each reported connection is added whether or not it succeeded, so a failed one does not
        // shift the lines after it.
        made.append(line(connection.senderRole, connection.signal, connection.receiverRole, connection.slot));
        if (!connection.connected)
            failed.append(made.constLast());
    }
    // Lists all failed connections at once, one per line, where a check inside the loop would have
    // stopped at the first.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    // QCOMPARE returns from the function at the first difference, so the message shows the two
    // lines where the order or content first departs. Stopping at the shorter length keeps at()
    // within range when a list has lines missing.
    for (int i = 0; i < qMin(made.size(), expected.size()); ++i)
        QCOMPARE(made.at(i), expected.at(i));
    // Comes after the loop on purpose: a missing or extra line in the middle is better reported by
    // its text, and this check catches extra or missing lines at the end, which the loop does not
    // reach.
    QCOMPARE(made.size(), expected.size());
}

void ControllerWiringTest::syncReloadsBeforePropagating_data()
{
    // The column name and type must be the same as in the QFETCH of the test function. The row
    // titles appear only in the test output, while the short value picks the signal to send.
    QTest::addColumn<QString>("sender");
    QTest::newRow("cloud sync") << QStringLiteral("cloud");
    QTest::newRow("import in the task view") << QStringLiteral("view");
}

// Counts the task list's model changes and notes how many there had been when the propagation
// signal arrived. Both senders are wired to reloadAfterSync() and then to
// changePropagatorForProjects(), so the count should be at least 1 by then.
void ControllerWiringTest::syncReloadsBeforePropagating()
{
    QFETCH(QString, sender);
    MainWindowQMLIntegrated *controller = m_harness->controller();
    // The reload shows the list anew; it must come before the propagation.
    int reloads = 0;
    // Starts at -1 to tell two failures apart: it stays -1 if the propagation signal is not sent
    // at all, and becomes 0 if it is sent before the reload. Both fail the check for at least 1.
    int reloadsWhenPropagating = -1;
    // Both connections are kept in variables so that they can be undone by hand. Their context
    // object is the test itself, which outlives this function, so Qt would not remove them when
    // the function returns.
    QMetaObject::Connection watch = connect(controller->taskListController(), &AIActionDockWidget::actionModelChanged,
                                            this, [&] { ++reloads; });
    QMetaObject::Connection propagation = connect(controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects,
                                                  this, [&] { reloadsWhenPropagating = reloads; });
    // No event loop is run between the signal and the checks, so the reload and the propagation
    // both have to happen during the emit. A queued connection in between would make this test
    // fail.
    if (sender == QLatin1String("cloud"))
        emit controller->cloudSyncController()->reloadAfterSyncCompleted();
    else
        emit controller->taskView()->reloadAfterImportRequested();
    // The lambdas hold references to local variables, so they must be disconnected before the
    // function ends. It is done ahead of the checks because a failing QVERIFY returns at once and
    // would skip anything after it.
    disconnect(watch);
    disconnect(propagation);
    QVERIFY(reloads >= 1);
    QVERIFY(reloadsWhenPropagating >= 1);
}

// Follows the context menu's save command through to the folder request made by the task view,
// then checks that two different senders run the one taskListSettingsChanged slot.
void ControllerWiringTest::saveAttachmentsReachesTheTaskView()
{
    AIActionMapWidget *view = m_harness->controller()->taskView();
    AIActionDockContextMenuProxy *menu = m_harness->controller()->taskListController()->contextMenuProxy();
    // A selected task with an attachment: the command asks for the folder.
    ActionModel *shown = view->model();
    // Later steps need a real first row, so an empty list stops the test here and not with an
    // invalid index further on.
    QVERIFY(shown && shown->rowCount() > 0);
    const QModelIndex row = shown->index(0, 0);
    // The attachment is added by the task's uid and not by its row, and the uid is stored in a
    // column of its own on the same row.
    const QString uid = row.sibling(row.row(), ActionModel::UidColumn).data().toString();
    QVERIFY(shown->addURLAttachmentToUID(QStringLiteral("https://example.org/plan"), uid));
    // Clears any earlier selection and selects the full row, so the command has exactly this one
    // task to work on.
    view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Made before the signal is sent, so that it is already in place when the command asks for a
    // folder, and it stays alive until the end of the function.
    FakeFileChooser chooser;
    emit menu->saveAttachmentsForSelectionRequested();
    // Waits with the event loop running until the request arrives or the time limit passes, so the
    // command may ask for the folder after the emit has returned. It also makes sure there is an
    // entry before constFirst() is used.
    QTRY_COMPARE(chooser.requests().size(), 1);
    QVERIFY(chooser.requests().constFirst().directory);
    // A grouping chosen in the view and a change of the task list
    // preferences run the same slot.
    MainWindowQMLIntegrated *controller = m_harness->controller();
    // One signal comes from the view, wired in kCreateUIConnections, the other from the
    // preferences handler, wired in kConstruction. The exact comparison below expects one recorded
    // call for each, and so also fails if the save command above recorded a call.
    emit view->taskListSettingsChanged();
    emit preferencesHandler()->taskListSettingsChanged();
    QCOMPARE(controller->recordedCalls(),
             (QStringList{QStringLiteral("taskListSettingsChanged"), QStringLiteral("taskListSettingsChanged")}));
}

// Both the task list controller and the task view send undo records to gotNewUndoObject. The test
// sends one from each and expects both on the same stack.
void ControllerWiringTest::undoRecordsReachOneSlot()
{
    MainWindowQMLIntegrated *controller = m_harness->controller();
    // The two records carry different uids and name the object that sends them, but the check at
    // the end compares pointers and not contents.
    auto *fromList = new UndoRedoObject(5, QStringLiteral("I1"), QStringLiteral("completed_dt"), QVariant(),
                                        QVariant(), controller->taskListController(), QVariant());
    auto *fromView = new UndoRedoObject(5, QStringLiteral("I2"), QStringLiteral("completed_dt"), QVariant(),
                                        QVariant(), controller->taskView(), QVariant());
    emit controller->taskListController()->undoableActionTriggered(fromList);
    emit controller->taskView()->undoableActionTriggered(fromView);
    // The order must be the order of sending, with the newest last. As the whole list is compared,
    // the stack must also have been empty after the start.
    QCOMPARE(controller->undoStack(), (QList<UndoRedoObject *>{fromList, fromView}));
}

// The class uses Q_OBJECT but is defined in a .cpp file, so the output of moc has to be included
// here, after the class definition it refers to.
KESTRUNE_TEST(ControllerWiringTest)
#include "controllerwiringtest.moc"
