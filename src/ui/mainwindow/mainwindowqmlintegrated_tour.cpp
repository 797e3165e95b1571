#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::createTutorial()
{
    standIn("createTutorial");
}

void MainWindowQMLIntegrated::showTutorial()
{
    standIn("showTutorial");
}

void MainWindowQMLIntegrated::runTourRequested()
{
    standIn("runTourRequested");
}

void MainWindowQMLIntegrated::waitForProcessing(int cycles)
{
    Q_UNUSED(cycles)
    standIn("waitForProcessing");
}

void MainWindowQMLIntegrated::saveScreenshot(const QString &filename, const QString &path)
{
    Q_UNUSED(filename)
    Q_UNUSED(path)
    standIn("saveScreenshot");
}
