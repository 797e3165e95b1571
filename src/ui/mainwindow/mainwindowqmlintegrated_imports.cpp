// Imports and exports of whole lists: system reminders, Outlook and Google
// Tasks, mind maps and CSV, JSON or XML files, each followed by the imported
// project shown in a reloaded library.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xaqmlhelper.h"
#include "core/calendarstore.h"
#include "core/reserveduids.h"
#include "io/xagoogletasksimportmanager.h"
#include "io/xaimportmanager.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaosxhelper.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

// The members not built yet note their call and change nothing.

void MainWindowQMLIntegrated::showImportedProject(const QString &projectUID, bool stopWhenEmpty)
{
    // The CSV import passes true, so an empty UID leaves the window as it was. The mind map
    // imports pass false, so an empty UID still runs through the reload and the selection below.
    if (projectUID.isEmpty() && stopWhenEmpty)
        return;
    if (AIActionMapWidget *view = taskView()) {
        // The library is reloaded before the counter and the selection, which both refer to the
        // project by its UID and so need the imported one to be there.
        view->reloadProject(QString());
        view->selectLibraryTab(1);
        view->updateProjectCounterForUID(projectUID);
    }
    // A project that does not exist, as after a cancelled import, shows
    // the inbox.
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

// Works in three stages: get a calendar store, ask the user, then copy. The copy makes one root
// project, a subproject for each reminder list and a task for each reminder. Returning before the
// root is created leaves the library untouched.
void MainWindowQMLIntegrated::importFromOSXReminders()
{
    noteCall("importFromOSXReminders");
    CalendarStore *store = m_osxSupport ? m_osxSupport->globalEventStore() : nullptr;
    // A missing store gets one more chance: the integration is switched on here and the store
    // asked for again. Only if that also gives nothing is the user sent to the preferences.
    if (!store && m_osxSupport) {
        m_osxSupport->enableGlobalEventStore(true);
        store = m_osxSupport->globalEventStore();
    }
    XAQMLHelper dialogs;
    if (!store) {
        const QString title = tr("Calendar Integration needed");
        // The result 1 stands for the last button text passed: "Go to Preferences" here, and
        // "Import" in the question further down.
        if (dialogs.execDialogForApplication(title, title,
                                             tr("You need to allow access to your calendars and their reminders "
                                                "first by turning on Calendar Integration in Preferences > "
                                                "Integration."),
                                             QString(), QString(), tr("Close"), tr("Go to Preferences"))
            == 1)
            showPreferences(QStringLiteral("INTEGRATION"));
        // The import ends here even when the preferences were opened, so the user has to start it
        // again after allowing access.
        return;
    }
    const QString confirmTitle = tr("Import Reminders");
    if (dialogs.execDialogForApplication(confirmTitle, confirmTitle,
                                         tr("Click 'Import' to create a new project 'Reminders Import' and copy the "
                                            "reminders of your calendars. This does not make any modifications to "
                                            "your calendars."),
                                         QString(), QString(), tr("Cancel"), tr("Import"))
        != 1)
        return;

    // In each entry, value(0) names the subproject and value(1) is the key its reminders are read
    // with. value() gives an empty string for a missing entry, where an index would go out of
    // range.
    const QList<QStringList> lists = XAOSXHelper::remindersStoreList(store);
    AIActionMapWidget *view = taskView();
    // Checked before the root project is created, so calendars without lists leave no empty
    // "Reminders Import" behind.
    if (lists.isEmpty() || !view)
        return;
    const QString rootUID = view->addSubprojectForProject(ReservedUids::kProjects, tr("Reminders Import"));
    if (rootUID.isEmpty()) {
        // An empty parent would put every list into the selected library row.
        dialogs.execDialogForApplication(confirmTitle, tr("The reminders could not be imported."),
                                         tr("The project 'Reminders Import' could not be created. Nothing was "
                                            "imported."),
                                         QString(), QString(), QString(), tr("Close"));
        return;
    }
    for (const QStringList &list : lists) {
        // A list whose subproject cannot be created is skipped and the next one is tried, since
        // its tasks would have no collection to go to.
        const QString subprojectUID = view->addSubprojectForProject(rootUID, list.value(0));
        if (subprojectUID.isEmpty())
            continue;
        // The shown model may have been replaced while the library reloaded.
        ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
        // Without a model no further list can be stored either, so the loop ends. The projects
        // made so far stay, and the counter, tab and selection after the loop still show them.
        if (!model)
            break;
        const QList<CalendarItem> reminders = XAOSXHelper::remindersEventList(store, list.value(1));
        for (const CalendarItem &reminder : reminders) {
            // The new UID is kept because completion is a second step: the task is stored first
            // and then completed by that UID.
            const QString newUID = model->appendRowToCollection(
                subprojectUID, reminder.data(0).toString(), reminder.data(6).toString(), QString(), QString(),
                reminder.data(9).toString(), reminder.data(4).toString(), QString());
            // A task that was not stored gets no completion either.
            if (newUID.isEmpty()) {
                qCWarning(lcUiMainwindow) << "a reminder was not imported:" << reminder.data(0).toString();
                // Only this reminder is left out; the rest of its list still goes in.
                continue;
            }
            // Field 7 holds the text "1" for a completed reminder, and field 8 is handed on with
            // the completion. With any other text the task stays as it was appended.
            if (reminder.data(7).toString() == QLatin1String("1"))
                model->completeItem(newUID, reminder.data(8).toString());
        }
        // Done after the inner loop, so that the count takes in all the tasks just added; the root
        // follows once every list is through.
        view->updateProjectCounterForUID(subprojectUID);
    }
    view->updateProjectCounterForUID(rootUID);
    view->selectLibraryTab(1);
    projectSelectionChanged(QStringLiteral("P"), rootUID, QString());
}

void MainWindowQMLIntegrated::importFromIOSReminders()
{
    standIn("importFromIOSReminders");
}

void MainWindowQMLIntegrated::importFromOutlookTasks()
{
    standIn("importFromOutlookTasks");
}

void MainWindowQMLIntegrated::importFromGoogleTasks()
{
    noteCall("importFromGoogleTasks");
    if (!XAGoogleTasksImportManager::reachesService())
        showNotYetNotice(tr("Importing from Google Tasks is not available yet."));
    if (!m_googleTasksImportManager) {
        // Made once and connected once: a second import must not reload twice.
        m_googleTasksImportManager = new XAGoogleTasksImportManager(nullptr);
        // The signal and slot are given as text, so a renamed or changed member is not noticed
        // when compiling.
        wire(QStringLiteral("Google import window"), m_googleTasksImportManager, SIGNAL(reloadAfterImport()),
             QStringLiteral("this controller"), this, SLOT(reloadAfterSync()));
    }
    AIActionMapWidget *view = taskView();
    // The manager outlives a single import while the view and the shown model may change, so both
    // models are set again on each call. Either may be null when its widget is missing.
    m_googleTasksImportManager->setProjectModel(view ? view->projectModel() : nullptr);
    m_googleTasksImportManager->setActionModel(m_taskList ? m_taskList->model() : nullptr);
    m_googleTasksImportManager->show();
    m_googleTasksImportManager->startLogin(nullptr, false);
}

// Shared by the mind map and CSV imports. The signal is connected only in the branch that creates
// the manager, so a completed import triggers one reload however many were started before.
XAImportManager *MainWindowQMLIntegrated::importManager()
{
    if (!m_importManager) {
        m_importManager = new XAImportManager(nullptr);
        wire(QStringLiteral("import manager"), m_importManager, SIGNAL(importCompleted()),
             QStringLiteral("this controller"), this, SLOT(reloadAfterSync()));
    }
    return m_importManager;
}

void MainWindowQMLIntegrated::importMindMap()
{
    if (!XAImportManager::readsFiles())
        showNotYetNotice(tr("Importing mind maps is not available yet."));
    // The import runs first and returns the UID to show. With false, an empty UID is not a reason
    // to stop, unlike in importTaskListCSV().
    showImportedProject(importManager()->startMindMapImport(), false);
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    if (!XAImportManager::readsFiles())
        showNotYetNotice(tr("Importing mind maps is not available yet."));
    showImportedProject(importManager()->startMindManagerMapImport(), false);
}

void MainWindowQMLIntegrated::importTaskListCSV()
{
    if (!XAImportManager::readsFiles())
        showNotYetNotice(tr("Importing CSV files is not available yet."));
    showImportedProject(importManager()->startCSVImport(), true);
}

void MainWindowQMLIntegrated::importTaskListJSON()
{
    standIn("importTaskListJSON");
}

void MainWindowQMLIntegrated::importTaskListXML()
{
    standIn("importTaskListXML");
}

void MainWindowQMLIntegrated::exportCurrentListAsJSON()
{
    standIn("exportCurrentListAsJSON");
}

void MainWindowQMLIntegrated::exportCurrentListAsXML()
{
    standIn("exportCurrentListAsXML");
}
