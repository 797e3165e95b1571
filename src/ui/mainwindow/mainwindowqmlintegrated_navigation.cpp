// Navigation between lists: the inbox, the reviews, the library's projects
// and contexts, a task by UID, and the merged reload of the current selection.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaosxsupport.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

namespace {
const QString kInbox = ReservedUids::kInbox;
const QString kNextSteps = ReservedUids::kNextSteps;

// The view type of a type letter: a context, a shared project, else a list.
int viewTypeFor(const QString &typeIdentifier)
{
    if (typeIdentifier == QLatin1String("C"))
        return 1;
    if (typeIdentifier == QLatin1String("S"))
        return 3;
    return 0;
}

// The first entry of a library tree, when it is an entry of that type ("P"
// a project, "C" a context) and not a header: the projects and contexts
// overviews open on it.
QString firstEntryOf(const ProjectListModel *library, const QString &type)
{
    if (!library)
        return {};
    const QModelIndex first = library->index(0, 0);
    if (!first.isValid() || first.sibling(0, ProjectListModel::TypeColumn).data().toString() != type)
        return {};
    return first.sibling(0, ProjectListModel::UidColumn).data().toString();
}
} // namespace

void MainWindowQMLIntegrated::goToInbox()
{
    if (AIActionMapWidget *view = taskView())
        view->selectLibraryTab(0);
    goToUID(kInbox, QString(), false);
}

#define KESTRUNE_NAVIGATION_SLOT(slotName, tab, uid, firstChild) \
    void MainWindowQMLIntegrated::slotName() \
    { \
        if (AIActionMapWidget *view = taskView()) \
            view->selectLibraryTab(tab); \
        goToUID(QStringLiteral(uid), QString(), firstChild); \
    }

KESTRUNE_NAVIGATION_SLOT(goToReviewNextSteps, 0, "INTERNAL REVIEW NEXT STEPS", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewNextStepsToday, 0, "INTERNAL REVIEW TODAY", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewOverdue, 0, "INTERNAL REVIEW OVERDUE", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewEverything, 0, "INTERNAL REVIEW EVERYTHING", false)
// Every flagged task, urgent as well or not; "Important" is the quadrant of
// the flagged tasks that are not urgent.
KESTRUNE_NAVIGATION_SLOT(goToReviewFlagged, 0, "INTERNAL REVIEW FLAGGED", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewImportant, 0, "INTERNAL REVIEW IMPORTANT", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewUrgent, 0, "INTERNAL REVIEW URGENT", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewUrgentAndImportant, 0, "INTERNAL REVIEW URGENT AND IMPORTANT", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewPriority, 0, "INTERNAL REVIEW PRIORITY", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewRepeating, 0, "INTERNAL REVIEW REPEATING", false)
KESTRUNE_NAVIGATION_SLOT(goToReviewDuration, 0, "INTERNAL REVIEW DURATION", false)
KESTRUNE_NAVIGATION_SLOT(goToProjectDashboard, 0, "INTERNAL PROJECT DASHBOARD", false)
KESTRUNE_NAVIGATION_SLOT(goToProjects, 1, "INTERNAL PROJECTS", true)
KESTRUNE_NAVIGATION_SLOT(goToCompleted, 1, "GLOBAL COMPLETED", false)
KESTRUNE_NAVIGATION_SLOT(goToTrash, 1, "GLOBAL DELETED", false)

void MainWindowQMLIntegrated::goToContexts()
{
    AIActionMapWidget *view = taskView();
    if (view)
        view->selectLibraryTab(2);
    // The contexts overview opens on the first context, shown as a context;
    // with none there is nothing else to show.
    const QString first = view ? firstEntryOf(view->contextModel(), QStringLiteral("C")) : QString();
    if (!first.isEmpty())
        projectSelectionChanged(QStringLiteral("C"), first, QString());
    else
        goToUID(ReservedUids::kContexts, QString(), true);
}

#undef KESTRUNE_NAVIGATION_SLOT

void MainWindowQMLIntegrated::goToReviewForTask(const QString &uid)
{
    Q_UNUSED(uid)
    goToReviewNextSteps();
}

void MainWindowQMLIntegrated::goToUID(const QString &projectUID, const QString &selectionOptions,
                                      bool selectFirstChild)
{
    QString uid = projectUID;
    AIActionMapWidget *view = taskView();
    if (selectFirstChild && view) {
        if (ProjectListModel *library = view->projectModel()) {
            const QModelIndex parent = library->indexForUID(projectUID);
            // The projects tree has no row of its own: its top level is
            // the projects overview, which opens on the first project.
            const QString first = parent.isValid() || projectUID != ReservedUids::kProjects
                                      ? QString()
                                      : firstEntryOf(library, QStringLiteral("P"));
            if (!first.isEmpty())
                uid = first;
            if (parent.isValid() && parent.model()) {
                const QModelIndex child = library->index(0, 0, parent);
                if (child.isValid()) {
                    const QString childUID =
                        child.sibling(child.row(), ProjectListModel::UidColumn).data(Qt::DisplayRole).toString();
                    if (!childUID.isEmpty())
                        uid = childUID;
                }
            }
        }
    }
    // A review list opened through Next Steps loads its own UID, so the
    // list opens on the matching day.
    if (uid == kNextSteps && ReservedUids::isReview(selectionOptions))
        uid = selectionOptions;
    projectSelectionChanged(QStringLiteral("P"), uid, QString());
}

void MainWindowQMLIntegrated::goToUID(const QString &projectUID, const QString &selectionOptions)
{
    goToUID(projectUID, selectionOptions, false);
}

void MainWindowQMLIntegrated::goToUID(const QString &projectUID)
{
    goToUID(projectUID, QString(), false);
}

void MainWindowQMLIntegrated::goToProject(const QString &uid)
{
    static const QList<QPair<QString, QString>> aliases{
        {ReservedUids::kReviewByDate, ReservedUids::kNextSteps},
        {ReservedUids::kReviewByDuration, ReservedUids::kDuration},
        {ReservedUids::kProjectDashboardSection, ReservedUids::kProjectDashboard},
        {ReservedUids::kReviewSomedaySection, ReservedUids::kSomeday},
        {ReservedUids::kReviewFlaggedSection, ReservedUids::kImportant},
        {ReservedUids::kReviewAll, ReservedUids::kEverything},
        {ReservedUids::kReviewRepeatingSection, ReservedUids::kRepeating},
    };
    QString target = uid;
    for (const auto &alias : aliases) {
        if (target == alias.first)
            target = alias.second;
    }

    using Slot = void (MainWindowQMLIntegrated::*)();
    static const QList<QPair<QString, Slot>> dispatch{
        {ReservedUids::kInbox, &MainWindowQMLIntegrated::goToInbox},
        {ReservedUids::kOverdue, &MainWindowQMLIntegrated::goToReviewOverdue},
        {ReservedUids::kEverything, &MainWindowQMLIntegrated::goToReviewEverything},
        {ReservedUids::kFlagged, &MainWindowQMLIntegrated::goToReviewFlagged},
        {ReservedUids::kImportant, &MainWindowQMLIntegrated::goToReviewImportant},
        {ReservedUids::kUrgent, &MainWindowQMLIntegrated::goToReviewUrgent},
        {ReservedUids::kUrgentAndImportant, &MainWindowQMLIntegrated::goToReviewUrgentAndImportant},
        {ReservedUids::kPriority, &MainWindowQMLIntegrated::goToReviewPriority},
        {ReservedUids::kRepeating, &MainWindowQMLIntegrated::goToReviewRepeating},
        {ReservedUids::kDuration, &MainWindowQMLIntegrated::goToReviewDuration},
        {ReservedUids::kProjectDashboard, &MainWindowQMLIntegrated::goToProjectDashboard},
    };
    for (const auto &entry : dispatch) {
        if (target == entry.first) {
            (this->*entry.second)();
            return;
        }
    }
    if (ReservedUids::isReview(target)) {
        goToUID(kNextSteps, target, false);
        return;
    }
    goToUID(target, QString(), false);
}

void MainWindowQMLIntegrated::goToContext(const QString &uid)
{
    // The contexts overview opens its first context on the way: going back
    // returns to the list shown before, not to that one.
    AIActionDockWidget *lists = taskListController();
    if (lists)
        lists->beginHistoryStep();
    goToContexts();
    projectSelectionChanged(QStringLiteral("C"), uid, QString());
    if (lists)
        lists->endHistoryStep();
}

void MainWindowQMLIntegrated::goToReviewNextStepsForDate(const QString &sqlDate)
{
    if (AIActionMapWidget *view = taskView())
        view->selectLibraryTab(0);
    projectSelectionChanged(QStringLiteral("P"), kNextSteps, sqlDate);
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID,
                                                      const QString &loadFilter)
{
    AIActionMapWidget *view = taskView();
    if (!m_taskList || !view)
        return;
    view->prepareModelChange();
    m_taskList->resetSearch(false);

    const int viewType = viewTypeFor(typeIdentifier);
    QString uid = loadByUID;
    if (viewType == TaskViewParameters::ProjectView) {
        ActionModel *shown = m_taskList->model();
        if (shown && !shown->projectExists(uid))
            uid = kInbox;
    }

    const int grouping = m_taskList->defaultGroupingStyleForProject(uid);
    m_taskList->reloadItemsBySelection(uid, true, viewType, 0, view->itemSorting(), loadFilter, grouping);
    view->deselectAll(QString());

    QString quickAddTarget = kInbox;
    if (typeIdentifier == QLatin1String("P") || typeIdentifier == QLatin1String("S")) {
        if (!XAHelper::isProjectReadOnly(m_taskList->model(), false, uid))
            quickAddTarget = uid;
    }
    if (m_quickAddWindow)
        m_quickAddWindow->showForProject(quickAddTarget, false, 0, 0, false);

    itemSelectionChanged(QModelIndex(), true, false);

    if (m_osxSupport)
        m_osxSupport->updateActivityWithUID(uid, typeIdentifier);
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID)
{
    projectSelectionChanged(typeIdentifier, loadByUID, QString());
}

void MainWindowQMLIntegrated::reloadCurrentProjectSelection()
{
    // A burst of requests (several edits of one command) reloads once.
    if (!m_reloadTimer.isActive())
        m_reloadTimer.start();
}

void MainWindowQMLIntegrated::_reloadCurrentProjectSelection()
{
    if (!m_taskList)
        return;
    const bool asList = m_taskList->displaysAsList();
    const bool asListWithPreview = m_taskList->displaysAsListWithPreview();
    const bool asMap = m_taskList->displaysAsMap();
    const bool asMapWithPreview = m_taskList->displaysAsMapWithPreview();
    const bool asWBS = m_taskList->displaysAsWBS();
    const bool asWBSWithPreview = m_taskList->displaysAsWBSWithPreview();

    m_taskList->reloadWithFilterApplied(true, false);

    if (asList)
        m_taskList->viewAsList();
    if (asListWithPreview)
        m_taskList->viewAsListWithPreview();
    if (asMap)
        m_taskList->viewAsMap(AIActionMapWidget::MindMapStyle);
    if (asMapWithPreview)
        m_taskList->viewAsMapWithPreview(AIActionMapWidget::MindMapStyle);
    if (asWBS)
        m_taskList->viewAsMap(AIActionMapWidget::WorkBreakdownStyle);
    if (asWBSWithPreview)
        m_taskList->viewAsMapWithPreview(AIActionMapWidget::WorkBreakdownStyle);
    // A deleted task leaves the row after it selected, so that the keys
    // (Delete again, Return, the arrows) go on from there.
    if (AIActionMapWidget *view = m_taskList->actionMapWidget())
        view->selectRowAfterDeletion();
}
