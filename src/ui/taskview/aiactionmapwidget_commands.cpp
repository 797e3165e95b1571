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

int AIActionMapWidget::aidflag() const
{
    return m_commands->aidflag;
}

void AIActionMapWidget::setAidflag(int aidflag)
{
    m_commands->aidflag = aidflag;
}

int AIActionMapWidget::itemSorting() const
{
    return m_commands->itemSorting;
}

int AIActionMapWidget::ribbonAIDFilterIconId() const
{
    return m_commands->ribbonAIDFilterIconId;
}

TaskMenuBuilder *AIActionMapWidget::contextMenuProxy() const
{
    return m_commands->taskMenus;
}

LibraryMenuBuilder *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_commands->libraryMenus;
}

void AIActionMapWidget::setContextMenuProxy(TaskMenuBuilder *proxy)
{
    m_commands->taskMenus = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(LibraryMenuBuilder *proxy)
{
    m_commands->libraryMenus = proxy;
}
