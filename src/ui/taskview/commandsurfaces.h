#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class LibraryMenuBuilder;
class MemberModel;
class TaskMenuBuilder;

// What the command surfaces keep between calls: the top bar's search and
// its scope filter, the action bar's button states, the ribbon's filter
// and sort choices, the member list of the top bar, and the menu builders
// and place of the context menus. The controller's ribbon, search, top bar,
// commands, action menu and context menu families read and write it.
struct AIActionMapWidget::CommandSurfaces
{
    // The search field and its filters.
    QString searchText;
    bool searchActive = false;
    QMap<QString, int> searchFilters;
    int searchFilterLimit = -1;
    // The scope bar: which filter list is open, the entry chosen in it, and
    // the projects and contexts it offers.
    int scopeFilterSelector = -1;
    int scopeFilterIndex = 0;
    QStringList projectFilterNames;
    QStringList projectFilterUIDs;
    QStringList contextFilterNames;
    QStringList contextFilterUIDs;
    // The action bar's buttons as the commands last set them.
    QHash<int, bool> buttonEnabled;
    QHash<int, bool> buttonChecked;
    // The ribbon's task-type filter, its icon and the sort order.
    int ribbonAIDFilterIconId = 0;
    int itemSorting = 0;
    int aidflag = 7;
    QPointer<MemberModel> topBarMemberModel;
    // The task list's menu builders live as long as the process.
    TaskMenuBuilder *taskMenus = nullptr;
    LibraryMenuBuilder *libraryMenus = nullptr;
    // Where the next context menu opens, in the task view's coordinates.
    int menuX = 0;
    int menuY = 0;
};
