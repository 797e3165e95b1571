#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "ui/panels/aiquickaddinspector.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::showCommentInspector(const QString &uid, int itemType)
{
    Q_UNUSED(uid)
    Q_UNUSED(itemType)
    standIn("showCommentInspector");
}

void MainWindowQMLIntegrated::showCommentInspector(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("showCommentInspector");
}

void MainWindowQMLIntegrated::showCommentInspectorForProject(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("showCommentInspectorForProject");
}

void MainWindowQMLIntegrated::showCommentInspectorForContext(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("showCommentInspectorForContext");
}

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid, int itemType)
{
    Q_UNUSED(uid)
    Q_UNUSED(itemType)
    standIn("loadAppCommentInspector");
}

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("loadAppCommentInspector");
}

void MainWindowQMLIntegrated::hideCommentInspector()
{
    standIn("hideCommentInspector");
}

void MainWindowQMLIntegrated::unloadAppCommentInspector()
{
    standIn("unloadAppCommentInspector");
}

void MainWindowQMLIntegrated::closeCommentInspector(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("closeCommentInspector");
}

void MainWindowQMLIntegrated::_closeCommentInspector()
{
    standIn("_closeCommentInspector");
}

void MainWindowQMLIntegrated::closeAllCommentInspectors()
{
    standIn("closeAllCommentInspectors");
}

void MainWindowQMLIntegrated::toggleActionDetailsWindow()
{
    standIn("toggleActionDetailsWindow");
}

void MainWindowQMLIntegrated::showActionDetailsWindow(bool startEdit)
{
    Q_UNUSED(startEdit)
    standIn("showActionDetailsWindow");
}

void MainWindowQMLIntegrated::showActionDetailsWindow()
{
    standIn("showActionDetailsWindow");
}

void MainWindowQMLIntegrated::showCollectionDetailsEditor()
{
    standIn("showCollectionDetailsEditor");
}

void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    standIn("toggleQuickAddWindow");
}

void MainWindowQMLIntegrated::showQuickAddWindow()
{
    standIn("showQuickAddWindow");
}

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    standIn("toggleQuickAddPopover");
}

void MainWindowQMLIntegrated::_toggleQuickAddPopover()
{
    standIn("_toggleQuickAddPopover");
}

void MainWindowQMLIntegrated::showPreferences(const QString &section)
{
    Q_UNUSED(section)
    standIn("showPreferences");
}

void MainWindowQMLIntegrated::showPreferences()
{
    standIn("showPreferences");
}

void MainWindowQMLIntegrated::showCloudSyncPreferences()
{
    standIn("showCloudSyncPreferences");
}

void MainWindowQMLIntegrated::showCalendarPreferences()
{
    standIn("showCalendarPreferences");
}

void MainWindowQMLIntegrated::hidePreferences()
{
    standIn("hidePreferences");
}

void MainWindowQMLIntegrated::hidePreferencesRequested()
{
    standIn("hidePreferencesRequested");
}

void MainWindowQMLIntegrated::about()
{
    standIn("about");
}

void MainWindowQMLIntegrated::closeInputPicker()
{
    standIn("closeInputPicker");
}

void MainWindowQMLIntegrated::mapRequestsClosePicker()
{
    if (m_quickAddWindow)
        m_quickAddWindow->closeAllPicker();
}
