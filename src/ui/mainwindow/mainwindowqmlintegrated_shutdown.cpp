#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::closingAppWindow()
{
    standIn("closingAppWindow");
}

void MainWindowQMLIntegrated::closeActiveWindow()
{
    standIn("closeActiveWindow");
}

void MainWindowQMLIntegrated::close()
{
    standIn("close");
}

void MainWindowQMLIntegrated::writeSettings()
{
    standIn("writeSettings");
}

void MainWindowQMLIntegrated::minimizeWindow()
{
    standIn("minimizeWindow");
}

void MainWindowQMLIntegrated::raise()
{
    standIn("raise");
}

void MainWindowQMLIntegrated::bringToFront()
{
    standIn("bringToFront");
}

void MainWindowQMLIntegrated::viewShowFullScreenTriggered()
{
    standIn("viewShowFullScreenTriggered");
}

void MainWindowQMLIntegrated::windowStateChanged(Qt::WindowState windowState)
{
    Q_UNUSED(windowState)
    standIn("windowStateChanged");
}

void MainWindowQMLIntegrated::maximizeToggle()
{
    standIn("maximizeToggle");
}

void MainWindowQMLIntegrated::quit()
{
    standIn("quit");
}

void MainWindowQMLIntegrated::projectDockResized()
{
    standIn("projectDockResized");
}
