// The options of the library and of the shown list: which projects the
// library shows and in what order, its trees expanded or collapsed, the
// sorting, filters and row styles of the list, and the reload after a sync.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "core/reserveduids.h"
#include "platform/xaosxsupport.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QSettings>

namespace {

// Turns stored settings and menu choices into calls on the task view and the task list. Library
// choices travel through QSettings: a slot stores its value, then reloadLibraryWithViewOptions
// reads it back, presets the view and rebuilds the tree, so the store has to come before the
// reload. List choices such as sorting, filters and row styles go straight to the view or the
// list, and the menu check marks are kept in step with them. The view and list pointers are tested
// before use, so these methods may be called while either is absent.
const QString kDashboardViewoptions = ReservedUids::kProjectDashboard;

// The six sort actions, one per order 0 to 5.
constexpr const char *kSortActions[] = {"viewChangeSortToFlagged", "viewChangeSortToPrioritized",
                                        "viewChangeSortToMostRecent", "viewChangeSortToDueNext",
                                        "viewChangeSortToAlphabetically", "viewChangeSortToManually"};

// A stored number that is not a number reads as the default.
int storedInt(const QSettings &settings, const QString &key, int fallback)
{
    // toInt() gives 0 on failure, so ok is what tells a stored 0 from text such as "abc", for
    // which the fallback is returned. A missing key gets the fallback through value() itself.
    bool ok = false;
    const int value = settings.value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

// Hands the stored library options to the task view for its next build.
void presetLibraryOptions(AIActionMapWidget *view, const QSettings &settings, bool projects, bool contexts)
{
    if (projects) {
        // Numbers above 0 count as on; a missing, unreadable, zero or negative entry passes false.
        view->presetProjectLoadOptions(storedInt(settings, QStringLiteral("libraryShowPausedProjects"), 0) > 0,
                                       storedInt(settings, QStringLiteral("libraryShowCanceledProjects"), 0) > 0,
                                       storedInt(settings, QStringLiteral("libraryShowCompletedProjects"), 0) > 0);
        view->presetProjectSortOrder(storedInt(settings, QStringLiteral("libraryProjectsSortOrder"), 1));
    }
    // Contexts fall back to order 6, projects to order 1. A tree that was not asked for keeps
    // whatever was preset for it before.
    if (contexts)
        view->presetContextSortOrder(storedInt(settings, QStringLiteral("libraryContextsSortOrder"), 6));
}

// Maps the code of a dashboard tile to its reserved UID. Codes 0 to 10 and 100 to 106 are known;
// the gap between them, say 50, gives an empty text, which toggleProjectDashboard takes as a
// refusal.
QString tileForCode(int code)
{
    switch (code) {
    case 0: return ReservedUids::kInbox;
    case 1: return ReservedUids::kOverdue;
    case 2: return ReservedUids::kToday;
    case 3: return ReservedUids::kThisWeek;
    case 4: return ReservedUids::kFlagged;
    case 5: return ReservedUids::kSomeday;
    case 6: return ReservedUids::kEverything;
    case 7: return ReservedUids::kPriority;
    case 8: return ReservedUids::kImportant;
    case 9: return ReservedUids::kUrgent;
    case 10: return ReservedUids::kUrgentAndImportant;
    case 100: return ReservedUids::kStatsWeekly;
    case 101: return ReservedUids::kStatsDaily;
    case 102: return ReservedUids::kStatsLastYear;
    case 103: return ReservedUids::kStatsCurrentYear;
    case 104: return ReservedUids::kStatsCurrentQuarter;
    case 105: return ReservedUids::kStatsCurrentMonth;
    case 106: return ReservedUids::kStatsCurrentWeek;
    default: return QString();
    }
}

} // namespace

void MainWindowQMLIntegrated::readSidebarSettings()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    view->loadProjectDockWidth(view->getProjectDockWidthFromSettings());
    QSettings settings;
    // Without a stored entry the library keeps its present visibility; reading the missing value
    // would give false and hide it.
    if (settings.contains(QStringLiteral("MainWindow/projectDock")))
        m_taskList->setLibraryVisible(settings.value(QStringLiteral("MainWindow/projectDock")).toBool());
    // Comes last because the toolbar spacer is computed from the view's left inset, which the
    // width and visibility set above may have changed.
    projectDockResized();
}

void MainWindowQMLIntegrated::loadLibrarySettings()
{
    applyLibrarySettings(true);
}

// Brings the three menu check marks in line with the settings, then either rebuilds both trees at
// once or, with reloadLibrary false, just presets the view so that a later build uses the stored
// options.
void MainWindowQMLIntegrated::applyLibrarySettings(bool reloadLibrary)
{
    QSettings settings;
    const struct
    {
        const char *key;
        const char *slot;
    } options[] = {{"libraryShowPausedProjects", "toggleToggleShowPausedProjects"},
                   {"libraryShowCanceledProjects", "toggleToggleShowCanceledProjects"},
                   {"libraryShowCompletedProjects", "toggleToggleShowCompletedProjects"}};
    for (const auto &option : options) {
        if (QAction *a = menuAction(QString::fromLatin1(option.slot)))
            a->setChecked(storedInt(settings, QString::fromLatin1(option.key), 0) > 0);
    }
    if (reloadLibrary) {
        reloadLibraryWithViewOptions(true, true);
    } else if (AIActionMapWidget *view = taskView()) {
        presetLibraryOptions(view, settings, true, true);
    }
}

// Carries the stored list options to the menu and the list. Both get the same values, because the
// subfolder slots later read the check marks back as the current state.
void MainWindowQMLIntegrated::loadTaskListSettings()
{
    if (!m_taskList)
        return;
    QSettings settings;
    // Exactly 1 means on here, unlike the library options, where any number above 0 does.
    const bool completed = storedInt(settings, QStringLiteral("itemListInPlaceCompleted"), 0) == 1;
    int subfolders = storedInt(settings, QStringLiteral("itemListInPlaceSubfolders"), 3);
    // A number outside 0 to 3 falls back to 3, both kinds of subfolder on.
    if (subfolders < 0 || subfolders > 3)
        subfolders = 3;
    // The number works as two bits: 1 is subprojects, 2 is subcontexts. A stored 2 gives
    // subprojects false and subcontexts true, 0 turns both off and 3 turns both on.
    const bool subprojects = subfolders == 1 || subfolders == 3;
    const bool subcontexts = subfolders == 2 || subfolders == 3;
    if (QAction *a = menuAction(QStringLiteral("viewToggleCompletedTriggered")))
        a->setChecked(completed);
    if (QAction *a = menuAction(QStringLiteral("viewToggleInPlaceSubprojectsTriggered")))
        a->setChecked(subprojects);
    if (QAction *a = menuAction(QStringLiteral("viewToggleInPlaceSubcontextsTriggered")))
        a->setChecked(subcontexts);
    m_taskList->updateCompletedByMenuSelection(completed);
    m_taskList->updateInPlaceSubfoldersByMenuSelection(subprojects, subcontexts);
    m_taskList->updateDashboardScopeByMenuSelection(storedInt(settings, QStringLiteral("dashboardScopeSelection"), 0));
}

// Presets before it reloads, since the view uses the presets in its next build. The two flags are
// independent: a tree whose flag is false is neither preset nor rebuilt, and the shorter overloads
// leave the context tree alone.
void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts)
{
    AIActionMapWidget *view = taskView();
    if (!view)
        return;
    QSettings settings;
    presetLibraryOptions(view, settings, reloadProjects, reloadContexts);
    if (reloadProjects)
        view->reloadProject(QString());
    if (reloadContexts)
        view->reloadContext(QString());
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects)
{
    reloadLibraryWithViewOptions(reloadProjects, false);
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions()
{
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::toggleToggleShowPausedProjects()
{
    QAction *a = menuAction(QStringLiteral("toggleToggleShowPausedProjects"));
    // Stored before the reload, which opens its own QSettings object; Qt shows a change to other
    // QSettings objects of the same process at once. A missing menu action stores 0.
    QSettings().setValue(QStringLiteral("libraryShowPausedProjects"), a && a->isChecked() ? 1 : 0);
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::toggleToggleShowCanceledProjects()
{
    QAction *a = menuAction(QStringLiteral("toggleToggleShowCanceledProjects"));
    QSettings().setValue(QStringLiteral("libraryShowCanceledProjects"), a && a->isChecked() ? 1 : 0);
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::toggleToggleShowCompletedProjects()
{
    QAction *a = menuAction(QStringLiteral("toggleToggleShowCompletedProjects"));
    QSettings().setValue(QStringLiteral("libraryShowCompletedProjects"), a && a->isChecked() ? 1 : 0);
    reloadLibraryWithViewOptions(true, false);
}

// Stores the order as given, without a range check, and rebuilds the project tree alone. sync()
// writes it out at once instead of leaving that to Qt's event loop.
void MainWindowQMLIntegrated::setProjectsSortOrder(int sortorder)
{
    QSettings settings;
    settings.setValue(QStringLiteral("libraryProjectsSortOrder"), sortorder);
    settings.sync();
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::setContextsSortOrder(int sortorder)
{
    QSettings settings;
    settings.setValue(QStringLiteral("libraryContextsSortOrder"), sortorder);
    settings.sync();
    reloadLibraryWithViewOptions(false, true);
}

// Asks the view for the present state and hands the opposite to the list, which does the
// switching.
void MainWindowQMLIntegrated::toggleProjectDock()
{
    if (m_taskList && taskView())
        m_taskList->setLibraryVisible(!taskView()->projectDockIsVisible());
}

void MainWindowQMLIntegrated::projectTreeExpandAll()
{
    if (taskView())
        taskView()->projectTreeExpandAll();
}

void MainWindowQMLIntegrated::projectTreeExpandActive()
{
    if (taskView())
        taskView()->projectTreeExpandActive();
}

void MainWindowQMLIntegrated::projectTreeCollapseAll()
{
    if (taskView())
        taskView()->projectTreeCollapseAll();
}

void MainWindowQMLIntegrated::contextTreeExpandAll()
{
    if (taskView())
        taskView()->contextTreeExpandAll();
}

void MainWindowQMLIntegrated::contextTreeCollapseAll()
{
    if (taskView())
        taskView()->contextTreeCollapseAll();
}

// Applies a sort order to the view and ticks the matching menu action. An order of -1 means "use
// the stored one", read from itemSortOrder2.
void MainWindowQMLIntegrated::setItemSorting(int order)
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    // Read before the view is changed, so that the comparison at the end can skip a reload when
    // the order stays the same.
    const int before = view->itemSorting();
    if (order == -1) {
        order = storedInt(QSettings(), QStringLiteral("itemSortOrder2"), 5);
        // A stored 6 is accepted although the menu has just the orders 0 to 5. The loop below then
        // finds no match and leaves all six actions unticked.
        if (order < 0 || order > 6)
            order = 5;
    }
    for (int i = 0; i < 6; ++i) {
        if (QAction *a = menuAction(QString::fromLatin1(kSortActions[i])))
            a->setChecked(i == order);
    }
    view->setItemSorting(order);
    if (order != before)
        m_taskList->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::viewChangeSortToFlagged()
{
    setItemSorting(0);
}

void MainWindowQMLIntegrated::viewChangeSortToPrioritized()
{
    setItemSorting(1);
}

void MainWindowQMLIntegrated::viewChangeSortToMostRecent()
{
    setItemSorting(2);
}

void MainWindowQMLIntegrated::viewChangeSortToDueNext()
{
    setItemSorting(3);
}

void MainWindowQMLIntegrated::viewChangeSortToAlphabetically()
{
    setItemSorting(4);
}

void MainWindowQMLIntegrated::viewChangeSortToManually()
{
    setItemSorting(5);
}

// Sets the flag before the ribbon icon is refreshed and the list is filtered again. Pass reload as
// false when the list will be reloaded by other means; the one-argument form always reloads.
void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)
{
    if (!taskView() || !m_taskList)
        return;
    taskView()->setAidflag(filter);
    taskView()->updateRibbonAIDFilterIcon();
    if (reload)
        m_taskList->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::setAIDFilter(int filter)
{
    setAIDFilter(filter, true);
}

void MainWindowQMLIntegrated::toggleShowActionsSingleLine()
{
    if (!taskView())
        return;
    // The three row styles differ only in this number: -1 here, 0 for compact and 2 for expanded.
    // It is set before the view is told that its style changed.
    taskView()->setNumberOfPreviewLines(-1);
    taskView()->viewStyleChanged();
}

void MainWindowQMLIntegrated::toggleShowActionsCompact()
{
    if (!taskView())
        return;
    taskView()->setNumberOfPreviewLines(0);
    taskView()->viewStyleChanged();
}

void MainWindowQMLIntegrated::toggleShowActionsExpanded()
{
    if (!taskView())
        return;
    taskView()->setNumberOfPreviewLines(2);
    taskView()->viewStyleChanged();
}

void MainWindowQMLIntegrated::viewToggleCompletedTriggered()
{
    QAction *a = menuAction(QStringLiteral("viewToggleCompletedTriggered"));
    if (m_taskList && a)
        m_taskList->updateCompletedByMenuSelection(a->isChecked());
}

// For a request that did not come from the menu, so the check mark has not moved yet. The list's
// state is flipped and the mark is then read back from the list.
void MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered()
{
    QAction *a = menuAction(QStringLiteral("viewToggleCompletedTriggered"));
    if (!m_taskList || !a)
        return;
    m_taskList->updateCompletedByMenuSelection(!m_taskList->showCompleted());
    a->setChecked(m_taskList->showCompleted());
    // Passes the mark just set, not another flip: from hidden, the list gets true above and true
    // again here.
    viewToggleCompletedTriggered();
}

void MainWindowQMLIntegrated::viewToggleTaskStructureTriggered()
{
    QAction *a = menuAction(QStringLiteral("viewToggleTaskStructureTriggered"));
    if (m_taskList && a)
        m_taskList->updateTaskStructureByMenuSelection(a->isChecked());
}

void MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered()
{
    QAction *a = menuAction(QStringLiteral("viewToggleTaskStructureTriggered"));
    if (!m_taskList || !a)
        return;
    m_taskList->updateTaskStructureByMenuSelection(!m_taskList->showTaskStructure());
    a->setChecked(m_taskList->showTaskStructure());
    viewToggleTaskStructureTriggered();
}

// Serves both subfolder actions, since the list takes the two states together. Unless both actions
// exist, nothing is sent.
void MainWindowQMLIntegrated::viewToggleInPlaceSubprojectsTriggered()
{
    QAction *projects = menuAction(QStringLiteral("viewToggleInPlaceSubprojectsTriggered"));
    QAction *contexts = menuAction(QStringLiteral("viewToggleInPlaceSubcontextsTriggered"));
    if (m_taskList && projects && contexts)
        m_taskList->updateInPlaceSubfoldersByMenuSelection(projects->isChecked(), contexts->isChecked());
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubcontextsTriggered()
{
    viewToggleInPlaceSubprojectsTriggered();
}

void MainWindowQMLIntegrated::filterCompletedRefresh()
{
    if (QAction *a = menuAction(QStringLiteral("viewToggleCompletedTriggered")); a && m_taskList)
        a->setEnabled(m_taskList->showCompletedMenuEnabled());
}

void MainWindowQMLIntegrated::filterTaskStructureRefresh()
{
    if (QAction *a = menuAction(QStringLiteral("viewToggleTaskStructureTriggered")); a && m_taskList)
        a->setEnabled(m_taskList->showTaskStructureMenuEnabled());
}

// Sharing on the cloud has its own test; mail, export and image share a single answer, asked for
// once before the loop.
void MainWindowQMLIntegrated::filterShareRefresh()
{
    if (!m_taskList)
        return;
    if (QAction *a = menuAction(QStringLiteral("shareCurrentListOnCloud")))
        a->setEnabled(m_taskList->shareOnCloudMenuEnabled());
    const bool share = m_taskList->shareMenuEnabled();
    for (const char *slot : {"sendCurrentListByEmail", "exportWithManager", "exportCurrentListAsImage"}) {
        if (QAction *a = menuAction(QString::fromLatin1(slot)))
            a->setEnabled(share);
    }
}

// Adds the tile when it is absent and removes it when present. The list is read whole, changed in
// memory and written back whole.
void MainWindowQMLIntegrated::toggleProjectDashboard(int order)
{
    const QString tile = tileForCode(order);
    // An unknown code would store an empty tile: it changes nothing.
    if (tile.isEmpty())
        return;
    QSettings settings;
    QStringList tiles;
    // The count entry marks that the user's tiles were stored before. Without it the six defaults
    // apply; with a count of 0 the dashboard stays empty instead of getting them back. So a first
    // call with code 2 takes kToday out of the defaults and stores what remains.
    if (settings.contains(QStringLiteral("projectDashboardTileCount"))) {
        const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            tiles << settings.value(QStringLiteral("dashboardTile")).toString();
        }
        settings.endArray();
    } else {
        tiles = QStringList{ReservedUids::kStatsDaily, ReservedUids::kStatsWeekly,
                            ReservedUids::kUrgentAndImportant, ReservedUids::kOverdue,
                            ReservedUids::kToday, ReservedUids::kThisWeek};
    }
    if (tiles.contains(tile))
        tiles.removeAll(tile);
    else
        tiles << tile;
    // Clears the old array first, or entries beyond the new size would stay behind in the settings
    // after a removal.
    settings.remove(QStringLiteral("projectDashboardTiles"));
    settings.beginWriteArray(QStringLiteral("projectDashboardTiles"), tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("dashboardTile"), tiles.at(i));
    }
    settings.endArray();
    settings.setValue(QStringLiteral("projectDashboardTileCount"), tiles.size());
    // The dashboard is rebuilt just when it is the selected library entry; otherwise the stored
    // tiles wait for its next load.
    if (m_taskList && taskView() && taskView()->selectedLibraryUID() == kDashboardViewoptions)
        m_taskList->reloadItemsBySelection(kDashboardViewoptions, false, 0, 0, 0, QString(), 0);
}

void MainWindowQMLIntegrated::viewShowRefreshAllTriggered()
{
    reloadAfterSync();
}

// Reloads the library, then the list, and then My Day if it is visible. It does nothing while
// start-up preparation is running. The refresh command, a finished cloud sync and a finished
// import all end here.
void MainWindowQMLIntegrated::reloadAfterSync()
{
    noteCall("reloadAfterSync");
    if (m_startupPrepIsRunning || !m_taskList || !taskView())
        return;
    taskView()->reloadLibrary();
    m_taskList->reloadWithFilterApplied(true, true);
    XAMyDayHandler *myDay = mydayHandler();
    if (myDay && myDay->isVisible())
        myDay->reloadModelRequested(QString());
}

void MainWindowQMLIntegrated::projectDockResized()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_osxSupport)
        return;
    m_osxSupport->setToolbarSpacerWidth(toolbarSpacerWidthFor(view->leftMapInset()));
}

int MainWindowQMLIntegrated::toolbarSpacerWidthFor(int sidebarWidth)
{
    // The inset less 172, but at least 30: an inset of 250 gives 78, 202 gives exactly 30, and 201
    // leaves 29, which is raised to 30.
    return sidebarWidth - 172 > 29 ? sidebarWidth - 172 : 30;
}
