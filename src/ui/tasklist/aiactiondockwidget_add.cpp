// The add commands of the shown list: a new task at the level the user asks for,
// its title checked against the name column, the row selected and, after a
// short wait, edited; and the refresh of one row after it changed.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"
#include "ui/taskview/panelitem.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

namespace {

const QString kInboxAdd = ReservedUids::kInbox;
const QString kNextStepsAdd = ReservedUids::kNextSteps;
const QString kDurationList = ReservedUids::kDuration;

// The value a review list gives a task added while it is shown.
struct ListDefault
{
    const char *field = nullptr;
    QVariant value;
};

ListDefault reviewListDefault(const QString &listUID, const QString &duration)
{
    if (listUID == ReservedUids::kFlagged
        || listUID == ReservedUids::kImportant)
        return {"flagged", 1};
    if (listUID == ReservedUids::kUrgent)
        return {"flagged", 2};
    if (listUID == ReservedUids::kUrgentAndImportant)
        return {"flagged", 3};
    if (listUID == ReservedUids::kPriority)
        return {"priority", 3};
    if (listUID == kDurationList && !duration.isEmpty())
        return {"duration", duration};
    return {};
}

bool isProjectView(int loadflag)
{
    return TaskViewParameters::isProjectView(loadflag);
}

// The completed and trash lists show no task that is added to them.
bool showsNoNewTasks(const QString &listUID)
{
    return listUID == ReservedUids::kCompleted
           || listUID == ReservedUids::kTrash;
}

QString uidAt(const QModelIndex &index)
{
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

} // namespace

void AIActionDockWidget::setEditDelay(int milliseconds)
{
    m_editDelay = milliseconds;
}

QDateTime AIActionDockWidget::dropDateForCurrentView() const
{
    if (m_selectionUID != kNextStepsAdd)
        return {};
    return m_view->getDateTimeForDayPickerSelection();
}

QString AIActionDockWidget::dropDurationForCurrentView() const
{
    if (m_selectionUID != kDurationList)
        return {};
    return m_view->getDurationForDurationPickerSelection();
}

bool AIActionDockWidget::acceptTitle(const QString &title)
{
    const int length = title.toUcs4().size();
    if (length <= kMaximumTitleLength)
        return true;
    tellTaskNotAdded(tr("A task title holds at most %1 characters; this one has %2.")
                         .arg(kMaximumTitleLength)
                         .arg(length));
    return false;
}

void AIActionDockWidget::tellTaskNotAdded(const QString &reason)
{
    qCWarning(lcTaskList) << "task not added:" << reason;
    XAQMLHelper dialogs;
    const QString title = tr("Task not added");
    (void)dialogs.execDialogForApplication(title, title, reason, QString(), QString(), QString(),
                                           tr("Close"));
}

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit,
                                       const QString &title, bool autoUpdate)
{
    // The model's change signals during the add must not rebuild nodes; the
    // view follows the model again on every way out.
    QPointer<AIActionMapWidget> view = m_view;
    view->disableAutoReload();
    const auto autoReloadBack = qScopeGuard([view]() {
        if (view)
            view->enableAutoReload();
    });

    ActionModel *model = m_model;
    if (!model || !acceptTitle(title))
        return {};

    const QModelIndex current = currentIndex();
    const bool nextSteps = m_selectionUID == kNextStepsAdd;
    // The new task and what the shown list adds to it are one command: they
    // stand together or not at all.
    NewTask task;
    task.taskType = aidType;
    task.title = title;
    if (nextSteps) {
        // Filed in the inbox with the picked day as its review date in the
        // insert itself, whatever row the list shows first.
        task.review = XAHelper::qDateTimeToSQLDate(m_view->getDateTimeForDayPickerSelection());
        task.project = kInboxAdd;
    } else if (m_view->mapStyle() == AIActionMapWidget::KanbanStyle) {
        if (XAHelper::isProjectReadOnly(model, false, m_selectionUID))
            return {};
        const QString card = m_view->currentUID();
        task.reference = current;
        task.lane = card.isEmpty() ? QString() : model->getSwimLaneUIDForTaskUID(card);
    } else if (m_view->mapStyle() == AIActionMapWidget::EisenhowerStyle && isProjectView(m_loadFlag)
               && !showsNoNewTasks(m_selectionUID)) {
        // The matrix lists a project's top-level tasks by their flags: a task
        // added there goes to the top level, into the quadrant the user is
        // in, where it shows and is selected. (Below a task it would be
        // listed nowhere.)
        if (XAHelper::isProjectReadOnly(model, false, m_selectionUID))
            return {};
        const QQuickItem *quadrant = m_view->currentPanel();
        const int flags = quadrant ? TaskViewParameters::quadrantFlags(PanelItem::loadflagOf(quadrant)) : 0;
        if (flags != 0) {
            task.field = QStringLiteral("flagged");
            task.value = flags;
        }
    } else if (current.isValid() && isProjectView(m_loadFlag) && m_selectionUID.size() > 8
               && !ReservedUids::isInternal(m_selectionUID)
               && !showsNoNewTasks(m_selectionUID)) {
        if (XAHelper::isProjectReadOnly(model, false, m_selectionUID))
            return {};
        int level = addAtLevel;
        if (level < 0) {
            bool ok = false;
            level = QSettings().value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt(&ok);
            if (!ok)
                level = 0;
        }
        if (level == 0) {
            task.place = NewTask::Place::Child;
            task.row = 1;
            task.reference = current;
        } else if (level == 1) {
            task.reference = current;
        } else if (level == 2) {
            task.reference = model->sectionHeaderForIndex(current);
        } else {
            return {};
        }
    } else {
        if (isProjectView(m_loadFlag) && XAHelper::isProjectReadOnly(model, false, m_selectionUID))
            return {};
        task.reference =
            m_loadFlag == TaskViewParameters::ContextView ? model->sectionHeaderForIndex(current) : QModelIndex();
        if (showsNoNewTasks(m_selectionUID))
            task.project = kInboxAdd;
        const ListDefault defaults = reviewListDefault(m_selectionUID, dropDurationForCurrentView());
        if (defaults.field) {
            task.field = QLatin1String(defaults.field);
            task.value = defaults.value;
        }
    }

    const TaskChange added = TaskCommands(model).add(task);
    if (!added.ok) {
        // A row shown at once may stand for a task that was not stored.
        reloadWithFilterApplied(false, true);
        tellTaskNotAdded(added.error.isEmpty() ? tr("The task could not be stored.")
                                               : tr("The task could not be stored: %1").arg(added.error));
        return {};
    }

    const QString uid = added.uid;
    if (nextSteps) {
        if (autoUpdate)
            m_view->reloadTaskmap(true, uid, autoEdit);
        emit itemCountInListChanged(uid, QString());
        emit deactivateFirstRun();
        return uid;
    }
    emit itemCountInListChanged(uid, added.projects.value(0));
    emit deactivateFirstRun();
    for (const QString &context : added.contexts)
        emit itemCountForContextUIDChanged(context);
    if (autoUpdate)
        m_view->reloadTaskmap(true, uid, autoEdit);
    return uid;
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true, QString(), true);
}

void AIActionDockWidget::addPlain()
{
    addPlain(true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    const QString uid = addNewItem(-1, -1, false, QString(), true);
    if (!uid.isEmpty() && autoEditInInspector)
        m_view->editInspectorTitle();
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, 2, true, QString(), true);
}

void AIActionDockWidget::addNewSubitem()
{
    ActionModel *model = m_model;
    if (!model)
        return;
    const QModelIndex current = currentIndex();
    const QString uid = model->appendRowAsChild(1, current.isValid() ? current : QModelIndex(), 0,
                                                QString(), QString(), QString(), QString(), true);
    if (uid.isEmpty()) {
        tellTaskNotAdded(tr("The task could not be stored."));
        return;
    }
    emit itemCountInListChanged(QString(), QString());
}

void AIActionDockWidget::update(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    m_view->update(index);
}

void AIActionDockWidget::updateAndSelect(const QString &selectionUID, bool enableEdit)
{
    if (QItemSelectionModel *selection = m_view->selectionModel())
        selection->clear();
    m_view->hideContextMenu();
    m_view->reloadTask(selectionUID);
    selectAndEditLater(selectionUID, enableEdit);
}

void AIActionDockWidget::selectFreshTask(const QString &selectionUID, bool enableEdit)
{
    if (QItemSelectionModel *selection = m_view->selectionModel())
        selection->clear();
    m_view->hideContextMenu();
    selectAndEditLater(selectionUID, enableEdit);
}

void AIActionDockWidget::selectAndEditLater(const QString &selectionUID, bool enableEdit)
{
    m_view->selectItemByUID(selectionUID, false);
    if (!enableEdit)
        return;
    // The list may be rebuilt before the edit starts: the task is looked up
    // again by its UID then.
    QPointer<AIActionMapWidget> view = m_view;
    QTimer::singleShot(m_editDelay, this, [view, selectionUID]() {
        if (!view || !view->model())
            return;
        if (!view->model()->indexForUID(selectionUID, QString()).isValid())
            return;
        if (view->currentUID() != selectionUID)
            view->selectItemByUID(selectionUID, false);
        view->edit();
    });
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index, bool enableEdit)
{
    if (!index.isValid()) {
        deselectAll();
        return;
    }
    updateAndSelect(uidAt(index), enableEdit);
}

QMenu *AIActionDockWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    return m_view->createContextMenuForIndex(contextMenuTarget);
}
