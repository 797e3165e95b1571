// How a change in one list reaches the others: the model the windows
// follow, the counts of the library, the selection the inspector shows, and
// the rows of tasks, projects and contexts that changed.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/aicommentinspector.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

namespace {
// Passes a change made in one place on to the views that show the same data. Changes go out in two
// ways: as signals for tasks and projects, and as direct calls on the task list and its map
// widget, which refresh rows, counters and the inspector. When the task list gets a new model,
// changeModel moves the quick add windows and those comment windows whose task is in it. Comment
// windows left behind keep their old model, which this controller owns until releaseKeptModels
// finds no window using it.
const QString kTrash = ReservedUids::kTrash;
const QString kCompleted = ReservedUids::kCompleted;
} // namespace

// A window that is already listed is ignored, which also prevents a second connection to its
// destroyed signal.
void MainWindowQMLIntegrated::addCommentInspector(AICommentInspector *window)
{
    if (!window || m_commentInspectors.contains(window))
        return;
    m_commentInspectors.append(window);
    // A closed window may have been the last one on a kept model.
    connect(window, &QObject::destroyed, this, &MainWindowQMLIntegrated::releaseKeptModels);
}

QList<AICommentInspector *> MainWindowQMLIntegrated::commentInspectors() const
{
    QList<AICommentInspector *> windows;
    for (const QPointer<AICommentInspector> &window : m_commentInspectors)
        if (window)
            windows.append(window);
    return windows;
}

// Deletes the kept models that no comment window uses any more. It runs when a comment window is
// destroyed and at the end of changeModel.
void MainWindowQMLIntegrated::releaseKeptModels()
{
    // Qt clears the QPointers to an object before it emits destroyed, so a window that is just
    // going away is already null here and is dropped. The loop below can then use each window
    // without a check.
    m_commentInspectors.removeAll(QPointer<AICommentInspector>());
    // Walks backwards, because removeAt moves later entries down: removing entry 2 of 4 leaves
    // entries 1 and 0, still to be visited, where they were.
    for (int i = m_keptModels.size() - 1; i >= 0; --i) {
        ActionModel *model = m_keptModels.at(i);
        bool used = false;
        for (const QPointer<AICommentInspector> &window : qAsConst(m_commentInspectors))
            used = used || window->model() == model;
        if (used)
            continue;
        m_keptModels.removeAt(i);
        // A model that the task list shows again only leaves the kept list. Deleting it would pull
        // it from under the list. Without a task list that can't be told, so nothing is deleted
        // then either.
        if (model && m_taskList && model != m_taskList->model())
            model->deleteLater();
    }
}

void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)
{
    if (!newModel)
        return;
    newModel->setPrivateCloudSyncController(m_cloudSyncController);
    if (m_quickAddWindow)
        m_quickAddWindow->setModel(newModel);
    // The popover adds through the same list as the window.
    if (m_quickAddPopover)
        m_quickAddPopover->setModel(newModel);

    m_commentInspectors.removeAll(QPointer<AICommentInspector>());
    for (const QPointer<AICommentInspector> &window : qAsConst(m_commentInspectors)) {
        const QString uid = window->taskUID();
        // A window follows to the new model only if its task can be found there; an empty UID
        // counts as not found.
        if (!uid.isEmpty() && newModel->indexForUID(uid, QString()).isValid()) {
            window->setModel(newModel);
            continue;
        }
        // The window stays on its model, which the task list would free
        // now: taking it into care here keeps it alive.
        ActionModel *kept = window->model();
        // Two windows may share one old model; the contains check keeps it from being listed
        // twice, and so from being deleted twice later.
        if (kept && kept != newModel && !m_keptModels.contains(kept)) {
            kept->setParent(this);
            m_keptModels.append(kept);
        }
    }
    // A window moved above may have been the last user of a model kept since an earlier change, so
    // the cleanup comes after the loop.
    releaseKeptModels();
}

void MainWindowQMLIntegrated::changePropagatorForTasks(const QString &modifiedTaskUID)
{
    emit propagateChangesToTask(modifiedTaskUID);
}

void MainWindowQMLIntegrated::changePropagatorForProjects()
{
    changePropagatorForProjects(QString());
}

// An empty UID means that all projects changed, and a different signal goes out for that case.
void MainWindowQMLIntegrated::changePropagatorForProjects(const QString &modifiedProjectUID)
{
    if (modifiedProjectUID.isEmpty())
        emit propagateChangesToAllProjects();
    else
        emit propagateChangesToProject(modifiedProjectUID);
}

// Refreshes each counter that the change can touch. Example: a task with context X moves from
// project A to B while A is selected. A is refreshed as the selection, B as the project the model
// now reports for the task, and X as its context; A as the source is then skipped because it was
// already done.
void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID)
{
    AIActionMapWidget *view = m_taskList ? m_taskList->actionMapWidget() : nullptr;
    if (!view)
        return;
    const QString selected = view->selectedLibraryUID();
    if (view->selectedLibraryTypeIdentifier() == QLatin1String("C"))
        view->updateContextCounterForUID(selected);
    else
        view->updateProjectCounterForUID(selected);

    ActionModel *model = m_taskList->model();
    if (model && !updatedActionItemUID.isEmpty()) {
        const QString project = model->getProjectUIDForActionUID(updatedActionItemUID);
        if (!project.isEmpty() && project != selected)
            view->updateProjectCounterForUID(project);
        // Contexts that the projects or focus tree also lists.
        for (const QString &context : model->getContextUIDListForActionUID(updatedActionItemUID, QString()))
            view->updateProjectCounterForUID(context);
    }

    if (!sourceProjectUID.isEmpty() && sourceProjectUID != selected) {
        view->updateProjectCounterForUID(sourceProjectUID);
        // Trashing can take a completed task out of the archive.
        if (sourceProjectUID == kTrash)
            view->updateProjectCounterForUID(kCompleted);
    }
    updateAppBadgeAfterCommand();
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID)
{
    itemCountInCurrentListChanged(updatedActionItemUID, QString());
}

void MainWindowQMLIntegrated::itemCountForContextUIDChanged(const QString &contextUID)
{
    AIActionMapWidget *view = m_taskList ? m_taskList->actionMapWidget() : nullptr;
    if (!view)
        return;
    view->updateContextCounterForUID(contextUID);
    view->repaint();
    view->reloadScopeBarAfterChanges(false, true);
}

// The arguments are not used: whatever the selection, listeners are only told to read the edit
// state again. The shorter overloads fill in the missing arguments and end here.
void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit)
{
    Q_UNUSED(qmi)
    Q_UNUSED(singleSelection)
    Q_UNUSED(startEdit)
    emit editStateChanged();
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection)
{
    itemSelectionChanged(qmi, singleSelection, false);
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi)
{
    itemSelectionChanged(qmi, true, false);
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound)
{
    if (m_taskList && m_taskList->model() && !taskUID.isEmpty())
        m_taskList->model()->reloadItemWithUID(taskUID, fullReloadIfNotFound);
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID)
{
    taskWithUIDInvalidated(taskUID, false);
}

// The badge is updated even when there is no task list to reload the project in.
void MainWindowQMLIntegrated::projectWithUIDInvalidated(const QString &projectUID)
{
    if (m_taskList)
        m_taskList->actionMapWidget()->reloadProject(projectUID);
    updateAppBadge();
}

void MainWindowQMLIntegrated::contextWithUIDInvalidated(const QString &contextuid)
{
    if (m_taskList)
        m_taskList->actionMapWidget()->reloadContext(contextuid);
}

void MainWindowQMLIntegrated::reloadContexts()
{
    if (m_taskList)
        m_taskList->actionMapWidget()->reloadContext(QString());
}

void MainWindowQMLIntegrated::projectDataChanged(const QString &uid)
{
    if (!m_taskList)
        return;
    AIActionMapWidget *view = m_taskList->actionMapWidget();
    const QString root = view->rootNodeUID();
    // Only a change to the project at the root of the view needs the root node reloaded. The check
    // for an empty root keeps an empty UID from matching a view without one.
    if (!root.isEmpty() && root == uid)
        view->reloadRootNode();
    m_taskList->updateTopView();
    view->reloadValuesForCurrentSettingsInspector();
}

// The UID is not used, so a change to any context refreshes the top view and the settings
// inspector in the same way.
void MainWindowQMLIntegrated::contextDataChanged(const QString &uid)
{
    Q_UNUSED(uid)
    if (!m_taskList)
        return;
    m_taskList->updateTopView();
    m_taskList->actionMapWidget()->reloadValuesForCurrentSettingsInspector();
}

// Reloads the task's row before the inspector values, after the top view has been updated.
void MainWindowQMLIntegrated::taskDataChanged(const QString &uid)
{
    if (!m_taskList)
        return;
    AIActionMapWidget *view = m_taskList->actionMapWidget();
    m_taskList->updateTopView();
    view->reloadTask(uid);
    view->loadInspectorValues();
}
