// Undo and redo: the two stacks of records made by the commands, the replay
// of the top record in either direction, and what the lists are told after it.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSet>

namespace {

const QString kTrashUndo = ReservedUids::kTrash;
const QString kCompletedUndo = ReservedUids::kCompleted;

// The record types that write tasks; any other type only moves between the stacks.
bool isReplayable(int actionType)
{
    switch (actionType) {
    case UndoRedoObject::DeleteOrRestore:
    case UndoRedoObject::CompleteOrReopen:
    case UndoRedoObject::Reschedule:
    case UndoRedoObject::NewParent:
    case UndoRedoObject::NewParentsOfDrop:
        return true;
    default:
        return false;
    }
}

// The tasks a record names: the dropped tasks of a drop, else its task.
QStringList tasksOf(const UndoRedoObject &record)
{
    if (record.actionType() == UndoRedoObject::NewParentsOfDrop)
        return record.newValue().toStringList();
    return {record.itemUID()};
}

} // namespace

QList<UndoRedoObject *> MainWindowQMLIntegrated::undoStack() const
{
    QList<UndoRedoObject *> records;
    for (const QPointer<UndoRedoObject> &record : m_undoStack)
        records.append(record.data());
    return records;
}

QList<UndoRedoObject *> MainWindowQMLIntegrated::redoStack() const
{
    QList<UndoRedoObject *> records;
    for (const QPointer<UndoRedoObject> &record : m_redoStack)
        records.append(record.data());
    return records;
}

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undo)
{
    // A new change starts a new line of history: what was undone before it
    // cannot be redone on top of it.
    m_redoStack.clear();
    m_undoStack.append(undo);
    emit editStateChanged();
}

void MainWindowQMLIntegrated::undo()
{
    replayTop(true);
}

void MainWindowQMLIntegrated::redo()
{
    replayTop(false);
}

void MainWindowQMLIntegrated::dropRecordsOfEmptiedTasks()
{
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!model)
        return;
    QStringList named;
    for (const auto *stack : {&m_undoStack, &m_redoStack}) {
        for (const QPointer<UndoRedoObject> &record : *stack) {
            if (record)
                named << tasksOf(*record);
        }
    }
    const QSet<QString> purged = model->purgedTaskUIDs(named);
    if (purged.isEmpty())
        return;
    for (auto *stack : {&m_undoStack, &m_redoStack}) {
        for (int i = stack->size() - 1; i >= 0; --i) {
            const UndoRedoObject *record = stack->at(i);
            if (!record)
                continue;
            for (const QString &uid : tasksOf(*record)) {
                if (purged.contains(uid)) {
                    qCInfo(lcUiMainwindow) << "undo record of type" << record->actionType()
                                           << "dropped:" << uid << "was emptied from the trash";
                    stack->removeAt(i);
                    break;
                }
            }
        }
    }
    emit editStateChanged();
}

void MainWindowQMLIntegrated::replayTop(bool undoing)
{
    AIActionMapWidget *view = m_taskList ? m_taskList->actionMapWidget() : nullptr;
    // Typing in one task's title or its inspector is undone as text first.
    if (view && m_taskList->selectedRows().size() == 1 && view->isEditing()) {
        if (undoing)
            view->undoText();
        else
            view->redoText();
        return;
    }

    QList<QPointer<UndoRedoObject>> &from = undoing ? m_undoStack : m_redoStack;
    QList<QPointer<UndoRedoObject>> &to = undoing ? m_redoStack : m_undoStack;
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    // A record whose tasks no longer hold what it left is dropped, and the
    // one below it is tried: one command of the user is undone per press.
    while (!from.isEmpty()) {
        // A record whose maker is gone cannot be replayed any more.
        if (from.last().isNull()) {
            from.removeLast();
            continue;
        }
        // The record stays on its stack while it is replayed.
        UndoRedoObject *record = from.last();
        if (model && isReplayable(record->actionType())) {
            const ActionModel::ReplayOutcome outcome = model->replayUndoRecord(*record, undoing);
            if (!outcome.applied) {
                qCInfo(lcUiMainwindow).noquote()
                    << (undoing ? "undo" : "redo") << "record of type" << record->actionType()
                    << "for" << tasksOf(*record).join(QStringLiteral(", ")) << "dropped:" << outcome.reason;
                from.removeLast();
                continue;
            }
            refreshAfterReplay(record->actionType(), outcome.tasks, outcome.projects, outcome.moved);
        } else {
            qCDebug(lcUiMainwindow) << "no replay for undo records of type" << record->actionType();
        }
        to.append(record);
        from.removeLast();
        break;
    }

    // The dashboard's tiles are laid out anew once the list settled.
    if (view && view->selectedLibraryUID() == ReservedUids::kProjectDashboard)
        QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
    emit editStateChanged();
}

void MainWindowQMLIntegrated::refreshAfterReplay(int actionType, const QStringList &tasks,
                                                 const QStringList &projects, bool moved)
{
    ActionModel *model = m_taskList->model();
    AIActionMapWidget *view = m_taskList->actionMapWidget();
    if (!model || !view)
        return;

    // A field change of rows the list shows refreshes those rows, their
    // nodes and the inspector. A move, a trip into or out of the trash, or a
    // task the list does not hold yet changes which rows the list has.
    bool reload = moved || actionType == UndoRedoObject::DeleteOrRestore;
    for (int i = 0; !reload && i < tasks.size(); ++i) {
        const QModelIndex row = model->indexForUID(tasks.at(i), QString());
        reload = !row.isValid();
        // A task opened again while the list shows it among the recently
        // completed (where a reload after its completion put it) goes back
        // among the open tasks; refreshed in place it would stay in that
        // section, folded away.
        if (!reload && actionType == UndoRedoObject::CompleteOrReopen) {
            for (QModelIndex above = row.parent(); above.isValid() && !reload; above = above.parent())
                reload = above.sibling(above.row(), ActionModel::UidColumn).data().toString()
                         == ReservedUids::kRecentlyCompleted;
        }
    }
    if (reload) {
        m_taskList->reloadWithFilterApplied(true, true);
        // The reload may have put a new model in place.
        model = m_taskList->model();
        if (!model)
            return;
        // A task that comes back into the shown list (from the trash or
        // another project, or into the trash list) is the one the user goes
        // on with: it is selected, so that the keys reach it as before it
        // went.
        for (const QString &uid : tasks) {
            if (model->indexForUID(uid, QString()).isValid()) {
                // A matrix selects it in the panel that shows it. The
                // rebuilt view is back where the user left it, which may be
                // far from where the task came back: it is scrolled into
                // sight, as a task the keys move to is.
                view->selectAndRevealByUID(uid);
                break;
            }
        }
    } else {
        // The rows are read again and their nodes follow, as after the
        // command itself. The library's counts moved with each write by
        // what it moved; neither the projects nor the focus list are read
        // again for a field.
        for (const QString &uid : tasks)
            view->reloadTask(uid);
        view->updateTopViewTotals();
    }

    // The counts of everything the tasks were in, before and after.
    const QString archive = actionType == UndoRedoObject::DeleteOrRestore    ? kTrashUndo
                            : actionType == UndoRedoObject::CompleteOrReopen ? kCompletedUndo
                                                                             : QString();
    QStringList contexts;
    for (const QString &uid : tasks) {
        itemCountInCurrentListChanged(uid, archive);
        for (const QString &context : model->getContextUIDListForActionUID(uid, QStringLiteral("ALL"))) {
            if (!context.isEmpty() && !contexts.contains(context))
                contexts << context;
        }
    }
    for (const QString &project : projects)
        view->updateProjectCounterForUID(project);
    for (const QString &context : qAsConst(contexts))
        itemCountForContextUIDChanged(context);
}
