#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::readSidebarSettings()
{
    standIn("readSidebarSettings");
}

void MainWindowQMLIntegrated::loadLibrarySettings()
{
    standIn("loadLibrarySettings");
}

void MainWindowQMLIntegrated::loadTaskListSettings()
{
    standIn("loadTaskListSettings");
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts)
{
    Q_UNUSED(reloadProjects)
    Q_UNUSED(reloadContexts)
    standIn("reloadLibraryWithViewOptions");
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects)
{
    Q_UNUSED(reloadProjects)
    standIn("reloadLibraryWithViewOptions");
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions()
{
    standIn("reloadLibraryWithViewOptions");
}

void MainWindowQMLIntegrated::toggleToggleShowPausedProjects()
{
    standIn("toggleToggleShowPausedProjects");
}

void MainWindowQMLIntegrated::toggleToggleShowCanceledProjects()
{
    standIn("toggleToggleShowCanceledProjects");
}

void MainWindowQMLIntegrated::toggleToggleShowCompletedProjects()
{
    standIn("toggleToggleShowCompletedProjects");
}

void MainWindowQMLIntegrated::setProjectsSortOrder(int sortorder)
{
    Q_UNUSED(sortorder)
    standIn("setProjectsSortOrder");
}

void MainWindowQMLIntegrated::setContextsSortOrder(int sortorder)
{
    Q_UNUSED(sortorder)
    standIn("setContextsSortOrder");
}

void MainWindowQMLIntegrated::toggleProjectDock()
{
    standIn("toggleProjectDock");
}

void MainWindowQMLIntegrated::projectTreeExpandAll()
{
    standIn("projectTreeExpandAll");
}

void MainWindowQMLIntegrated::projectTreeExpandActive()
{
    standIn("projectTreeExpandActive");
}

void MainWindowQMLIntegrated::projectTreeCollapseAll()
{
    standIn("projectTreeCollapseAll");
}

void MainWindowQMLIntegrated::contextTreeExpandAll()
{
    standIn("contextTreeExpandAll");
}

void MainWindowQMLIntegrated::contextTreeCollapseAll()
{
    standIn("contextTreeCollapseAll");
}

void MainWindowQMLIntegrated::setItemSorting(int order)
{
    Q_UNUSED(order)
    standIn("setItemSorting");
}

void MainWindowQMLIntegrated::viewChangeSortToFlagged()
{
    standIn("viewChangeSortToFlagged");
}

void MainWindowQMLIntegrated::viewChangeSortToPrioritized()
{
    standIn("viewChangeSortToPrioritized");
}

void MainWindowQMLIntegrated::viewChangeSortToMostRecent()
{
    standIn("viewChangeSortToMostRecent");
}

void MainWindowQMLIntegrated::viewChangeSortToDueNext()
{
    standIn("viewChangeSortToDueNext");
}

void MainWindowQMLIntegrated::viewChangeSortToAlphabetically()
{
    standIn("viewChangeSortToAlphabetically");
}

void MainWindowQMLIntegrated::viewChangeSortToManually()
{
    standIn("viewChangeSortToManually");
}

void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)
{
    Q_UNUSED(filter)
    Q_UNUSED(reload)
    standIn("setAIDFilter");
}

void MainWindowQMLIntegrated::setAIDFilter(int filter)
{
    Q_UNUSED(filter)
    standIn("setAIDFilter");
}

void MainWindowQMLIntegrated::toggleShowActionsSingleLine()
{
    standIn("toggleShowActionsSingleLine");
}

void MainWindowQMLIntegrated::toggleShowActionsCompact()
{
    standIn("toggleShowActionsCompact");
}

void MainWindowQMLIntegrated::toggleShowActionsExpanded()
{
    standIn("toggleShowActionsExpanded");
}

void MainWindowQMLIntegrated::viewToggleCompletedTriggered()
{
    standIn("viewToggleCompletedTriggered");
}

void MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered()
{
    standIn("viewToggleCompletedButtonTriggered");
}

void MainWindowQMLIntegrated::viewToggleTaskStructureTriggered()
{
    standIn("viewToggleTaskStructureTriggered");
}

void MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered()
{
    standIn("viewToggleTaskStructureButtonTriggered");
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubprojectsTriggered()
{
    standIn("viewToggleInPlaceSubprojectsTriggered");
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubcontextsTriggered()
{
    standIn("viewToggleInPlaceSubcontextsTriggered");
}

void MainWindowQMLIntegrated::filterCompletedRefresh()
{
    standIn("filterCompletedRefresh");
}

void MainWindowQMLIntegrated::filterTaskStructureRefresh()
{
    standIn("filterTaskStructureRefresh");
}

void MainWindowQMLIntegrated::filterShareRefresh()
{
    standIn("filterShareRefresh");
}

void MainWindowQMLIntegrated::toggleProjectDashboard(int order)
{
    Q_UNUSED(order)
    standIn("toggleProjectDashboard");
}

void MainWindowQMLIntegrated::viewShowRefreshAllTriggered()
{
    standIn("viewShowRefreshAllTriggered");
}

void MainWindowQMLIntegrated::reloadAfterSync()
{
    standIn("reloadAfterSync");
}
