#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::updateMenuEdit()
{
    standIn("updateMenuEdit");
}

void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode clipboardMode)
{
    Q_UNUSED(clipboardMode)
    standIn("clipboardContentChanged");
}

void MainWindowQMLIntegrated::updateMenuView()
{
    standIn("updateMenuView");
}
