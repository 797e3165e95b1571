#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::createMenuActions()
{
    standIn("createMenuActions");
}

void MainWindowQMLIntegrated::createMenus()
{
    standIn("createMenus");
}

void MainWindowQMLIntegrated::createMenuConnections()
{
    standIn("createMenuConnections");
}
