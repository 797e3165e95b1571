#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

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
    standIn("importMindMap");
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    standIn("importMindManagerMap");
}

void MainWindowQMLIntegrated::importTaskListCSV()
{
    standIn("importTaskListCSV");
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
