#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undo)
{
    Q_UNUSED(undo)
    standIn("gotNewUndoObject");
}

void MainWindowQMLIntegrated::undo()
{
    standIn("undo");
}

void MainWindowQMLIntegrated::redo()
{
    standIn("redo");
}
