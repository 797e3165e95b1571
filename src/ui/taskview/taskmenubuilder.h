#pragma once

class QItemSelectionModel;
class QMenu;
class QModelIndex;

// Builds the context menu of a task row for the task view. The task list
// builds on the view and provides the menu, so the view knows the builder
// only through this interface.
class TaskMenuBuilder
{
public:
    virtual ~TaskMenuBuilder() = default;

    // A new menu without parent for the row of contextMenuTarget (or the
    // empty background), acting on the selection of selectionModel; the
    // caller shows and deletes it.
    virtual QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                             QItemSelectionModel *selectionModel) = 0;
};
