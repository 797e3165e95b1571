#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "io/xaimportmanager.h"
#include "ui/taskview/aiactionmapwidget.h"

// The members not built yet note their call and change nothing.

void MainWindowQMLIntegrated::showImportedProject(const QString &projectUID, bool stopWhenEmpty)
{
    if (projectUID.isEmpty() && stopWhenEmpty)
        return;
    if (AIActionMapWidget *view = taskView()) {
        view->reloadProject(QString());
        view->selectLibraryTab(1);
        view->updateProjectCounterForUID(projectUID);
    }
    // A project that does not exist, as after a cancelled import, shows
    // the inbox.
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::importFromOSXReminders()
{
    standIn("importFromOSXReminders");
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
    standIn("importFromGoogleTasks");
}

void MainWindowQMLIntegrated::importMindMap()
{
    if (m_importManager)
        showImportedProject(m_importManager->startMindMapImport(), false);
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    if (m_importManager)
        showImportedProject(m_importManager->startMindManagerMapImport(), false);
}

void MainWindowQMLIntegrated::importTaskListCSV()
{
    if (m_importManager)
        showImportedProject(m_importManager->startCSVImport(), true);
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
