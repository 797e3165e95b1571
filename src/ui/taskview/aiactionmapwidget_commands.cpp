// The command surfaces' own values that other controllers set: the task
// list's menu builders the context menus use, and the ribbon's task-type
// filter and sort order with its filter icon. They live in CommandSurfaces
// (commandsurfaces.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/logging.h"

#include <QQuickItem>
#include <QSettings>
#include <QVariantMap>

int TaskViewSurfaceFace::aidflag() const
{
    return self().m_commands->aidflag;
}

void TaskViewSurfaceFace::setAidflag(int aidflag)
{
    self().m_commands->aidflag = aidflag;
}

int TaskViewSurfaceFace::itemSorting() const
{
    return self().m_commands->itemSorting;
}

int TaskViewSurfaceFace::ribbonAIDFilterIconId() const
{
    return self().m_commands->ribbonAIDFilterIconId;
}

TaskMenuBuilder *TaskViewSurfaceFace::contextMenuProxy() const
{
    return self().m_commands->taskMenus;
}

LibraryMenuBuilder *TaskViewSurfaceFace::libraryContextMenuProxy() const
{
    return self().m_commands->libraryMenus;
}

void TaskViewSurfaceFace::setContextMenuProxy(TaskMenuBuilder *proxy)
{
    self().m_commands->taskMenus = proxy;
}

void TaskViewSurfaceFace::setLibraryContextMenuProxy(LibraryMenuBuilder *proxy)
{
    self().m_commands->libraryMenus = proxy;
}
