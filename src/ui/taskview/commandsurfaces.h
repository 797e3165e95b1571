#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QByteArray>
#include <QGenericArgument>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class LibraryMenuBuilder;
class MemberModel;
class QNetworkAccessManager;
class QNetworkReply;
class QPoint;
class TaskMenuBuilder;

// What the command surfaces keep between calls: the top bar's search and
// its scope filter, the action bar's button states, the ribbon's filter
// and sort choices, the member list of the top bar, the menu builders and
// place of the context menus, the lists a pill goes to, the tasks a
// deferred deletion or restore works on and the rating requests under way.
// Beside the state sit the steps those families share that nothing outside
// them calls: running an operation by name, the view-style switch, the
// top bar's search options and the running of a context menu. The
// controller's command-surface families (ribbon, option lists, filter bar,
// search, top bar, title options, styles, menus, go-to, deletion, flags,
// rating, completion) read and write it; nothing else does.
struct AIActionMapWidget::CommandSurfaces
{
    explicit CommandSurfaces(AIActionMapWidget &view)
        : view(view)
    {}

    // Runs an operation of the controller by its signature when it has one;
    // an operation still to come is recorded instead. Either way the
    // operation log keeps its name.
    void callOperation(const char *signature, QGenericArgument a0 = QGenericArgument(nullptr),
                       QGenericArgument a1 = QGenericArgument(nullptr));
    // The same, a little later on the event loop.
    void callOperationLater(int msec, const char *signature);
    // Scrolls the shown list to its top left corner.
    void mapGoToTopCorner();
    // The shared steps of the six view-style switches.
    void switchViewStyle(XA_MapStyles style, int rememberedNumber, bool reloadItemsFromBoards, double scale);
    // One search option of the top bar: its option while `active` is on, else -1.
    int topBarSearchOption(const char *activeProperty, const char *optionProperty) const;
    // Runs the open context menu at a screen position until it closes.
    void runOpenContextMenu(const QPoint &screenPosition);
    // The program's rating page on its web site.
    static QUrl ratingPageUrl();

    AIActionMapWidget &view;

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
    // The open menu when it is a library entry's.
    QPointer<QMenu> libraryMenu;
    // The lists a pill goes to, kept for the deferred go-to.
    QString goToProjectUID;
    QString goToContextUID;
    QString goToDate;
    // The tasks the deferred deletion and restore work on.
    QString pendingDeleteUID;
    QString pendingRestoreUID;
    // The row shown after the tasks just deleted, which the list built again
    // for the deletion selects, the task deleted (the last of several) and
    // all the tasks deleted with it; a task the user chooses before the
    // list is built again takes the row's place.
    QString selectAfterDeletion;
    QString deletedTaskUID;
    QSet<QString> deletedUIDs;
    // The pending star rating handed to the deferred rating, and the
    // network manager of rating requests with the reply bytes read so far.
    int pendingRating = 0;
    QNetworkAccessManager *ratingNetwork = nullptr;
    QHash<QNetworkReply *, QByteArray> ratingReplies;
};
