#pragma once

class ProjectListModel;
class QMenu;
class QString;

// Builds the context menu of a library row (a project, a context, the
// archive or the trash) for the task view, which knows the task list's
// builder only through this interface.
class LibraryMenuBuilder
{
public:
    virtual ~LibraryMenuBuilder() = default;

    // The library model of the tab the next menu is asked on; not owned.
    virtual void setModel(ProjectListModel *model) = 0;
    // A new menu without parent for the row of uid; the caller shows and
    // deletes it.
    virtual QMenu *createContextMenuForUID(const QString &uid) = 0;
};
