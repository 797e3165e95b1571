#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::cut()
{
    standIn("cut");
}

void MainWindowQMLIntegrated::copy()
{
    standIn("copy");
}

void MainWindowQMLIntegrated::paste()
{
    standIn("paste");
}

void MainWindowQMLIntegrated::pasteAsTask()
{
    standIn("pasteAsTask");
}

bool MainWindowQMLIntegrated::duplicate(bool autoEdit, bool autoEditInInspector)
{
    Q_UNUSED(autoEdit)
    Q_UNUSED(autoEditInInspector)
    standIn("duplicate");
    return false;
}

bool MainWindowQMLIntegrated::duplicate(bool autoEdit)
{
    Q_UNUSED(autoEdit)
    standIn("duplicate");
    return false;
}

bool MainWindowQMLIntegrated::duplicate()
{
    standIn("duplicate");
    return false;
}

void MainWindowQMLIntegrated::_duplicate()
{
    standIn("_duplicate");
}

void MainWindowQMLIntegrated::duplicatePlain(bool autoEditInInspector)
{
    Q_UNUSED(autoEditInInspector)
    standIn("duplicatePlain");
}

void MainWindowQMLIntegrated::duplicatePlain()
{
    standIn("duplicatePlain");
}

void MainWindowQMLIntegrated::deleteItem()
{
    standIn("deleteItem");
}

void MainWindowQMLIntegrated::_deleteItem()
{
    standIn("_deleteItem");
}

void MainWindowQMLIntegrated::delSelectedItem()
{
    standIn("delSelectedItem");
}

void MainWindowQMLIntegrated::selectAll()
{
    standIn("selectAll");
}

void MainWindowQMLIntegrated::deselectItem()
{
    standIn("deselectItem");
}

void MainWindowQMLIntegrated::findItem()
{
    standIn("findItem");
}

void MainWindowQMLIntegrated::convertItemToProject(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("convertItemToProject");
}

void MainWindowQMLIntegrated::convertItemToProject()
{
    standIn("convertItemToProject");
}

void MainWindowQMLIntegrated::_prepConvertItemToProject()
{
    standIn("_prepConvertItemToProject");
}

void MainWindowQMLIntegrated::_convertItemToProject(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("_convertItemToProject");
}

void MainWindowQMLIntegrated::moveAllOverdueToToday()
{
    standIn("moveAllOverdueToToday");
}

void MainWindowQMLIntegrated::_moveAllOverdueToToday()
{
    standIn("_moveAllOverdueToToday");
}

void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel)
{
    Q_UNUSED(addAtLevel)
    standIn("addNewItemAsDefault");
}

void MainWindowQMLIntegrated::addNewItemAsDefault()
{
    standIn("addNewItemAsDefault");
}

void MainWindowQMLIntegrated::addNewItemAtSublevelAsDefault()
{
    standIn("addNewItemAtSublevelAsDefault");
}

void MainWindowQMLIntegrated::addNewItemAtCurrentLevelAsDefault()
{
    standIn("addNewItemAtCurrentLevelAsDefault");
}

void MainWindowQMLIntegrated::addNewItemAtTopLevelAsDefault()
{
    standIn("addNewItemAtTopLevelAsDefault");
}

void MainWindowQMLIntegrated::addNewItemAsAction(int addAtLevel)
{
    Q_UNUSED(addAtLevel)
    standIn("addNewItemAsAction");
}

void MainWindowQMLIntegrated::addNewItemAsAction()
{
    standIn("addNewItemAsAction");
}

void MainWindowQMLIntegrated::addNewItemAsInformation(int addAtLevel)
{
    Q_UNUSED(addAtLevel)
    standIn("addNewItemAsInformation");
}

void MainWindowQMLIntegrated::addNewItemAsInformation()
{
    standIn("addNewItemAsInformation");
}

void MainWindowQMLIntegrated::addNewItemAsDecision(int addAtLevel)
{
    Q_UNUSED(addAtLevel)
    standIn("addNewItemAsDecision");
}

void MainWindowQMLIntegrated::addNewItemAsDecision()
{
    standIn("addNewItemAsDecision");
}
