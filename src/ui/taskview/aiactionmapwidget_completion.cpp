// Completing and reopening tasks. A question runs a nested event loop, in
// which a reload may free the row asked about: the operations keep the
// task's UID across a question and look the row up again afterwards.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/xaqmlhelper.h"
#include "core/clock.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"
#include "model/tasks/undoredoobject.h"

#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTimer>

using TaskViewPrivate::taskModelOf;

namespace {

// Sent as the list argument of itemCountInListChanged whenever a task may have entered or left the
// completed list.
const QString kCompletedArchive = ReservedUids::kCompleted;
const QString kDashboardCompletion = ReservedUids::kProjectDashboard;
// Both directions use this field name in their undo records: completing stores empty to moment,
// reopening stores moment to empty.
const QString kCompletedField = QStringLiteral("completed_dt");

// Reads another column of the same row, so the index passed in may stand on any column. An invalid
// index gives an empty string, because its sibling is invalid as well and holds no data.
QString cellTextCompletion(const QModelIndex &index, int column, int role = Qt::EditRole)
{
    return index.sibling(index.row(), column).data(role).toString();
}

// Stored completion moments are 25 characters long; a shorter text is a
// remnant that does not make the task completed.
bool isCompletedText(const QString &text)
{
    // The limit lies just above a bare date: "2024-05-01" has 10 characters and counts as open,
    // while a full 25-character moment counts as completed.
    return text.size() >= 11;
}

} // namespace

// Works on the row kept in _pendingToggleIndex and takes one of four ways. An open task without
// open subtasks is completed, and one with open subtasks leads to a question. A completed task
// below completed supertasks is reopened together with them, and any other completed task only has
// its own date cleared.
void TaskViewTaskFace::_toggleCompletedForIndex()
{
    if (_readOnly)
        return;
    const QModelIndex index = _pendingToggleIndex;
    if (!index.isValid())
        return;
    // A virtual occurrence of a repeating task is stored as a task of its
    // own first, under a UID of its own: the task is read after that.
    if (!makeEditable(index))
        return;
    // Section headers and built-in lists are no records to complete. The
    // task is read and checked here once; the commands below take it as is.
    const std::optional<TaskUid> task = TaskUid::of(cellTextCompletion(index, ActionModel::UidColumn));
    if (!task)
        return;
    // A reference into the local task. The timer lambdas below capture uid by value, which copies
    // the string, so they may run after this method has returned.
    const QString &uid = task->text();
    // Lookups by UID go to the view's model if it has one, otherwise to the model the row belongs
    // to.
    ActionModel *lookup = m_model ? m_model.data() : taskModelOf(index);
    if (!lookup)
        return;

    // Read before anything is written: the reopening branches clear this cell, and their undo
    // record needs the old moment.
    const QString completed = cellTextCompletion(index, ActionModel::CompletedDtColumn);
    if (!isCompletedText(completed)) {
        if (!lookup->hasOpenSubtasks(uid)) {
            // No subtask is open, so nothing has to cascade. This call can still ask a question of
            // its own when the task is a repeat template.
            completeTaskAtIndex(index, *task, false);
        } else {
            XAQMLHelper dialogs;
            const QString title = AIActionMapWidget::tr("Open subtasks found");
            const int answer = dialogs.execDialogForApplication(
                title, title,
                AIActionMapWidget::tr("There are still open subtasks for the task you want to complete.<br><br>Click "
                                      "'Auto-Complete' to automatically mark all open subtasks as completed. This "
                                      "action cannot be undone."),
                QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Auto-Complete"));
            // The shown model may have been replaced while the question was open.
            lookup = m_model ? m_model.data() : nullptr;
            // Only answer 1 counts as consent. Any other answer, or a view left without a model,
            // writes nothing and goes to the reload below.
            if (answer == 1 && lookup) {
                // The question may have made the row's index stale, so from here on the work goes
                // by UID. Should the subtree list already name the task, the second entry is
                // dropped in completeStateChangedForTasks.
                QStringList list = lookup->subtreeUIDsForTaskUID(uid);
                list << uid;
                // This bulk write emits no undo record, in line with the question's text that the
                // action cannot be undone.
                lookup->markTasksAsCompleted(list);
                completeStateChangedForTasks(list);
            } else {
                // Nothing was completed, so the node is read again to show the stored state. The
                // timer waits until control is back in the event loop, and m_model is tested again
                // when it fires.
                QTimer::singleShot(1, this, [this, uid]() {
                    if (m_model)
                        reloadNode(m_model->indexForUID(uid, QString()));
                });
            }
        }
    } else if (lookup->hasClosedSupertasks(uid)) {
        // An open task must not stay below completed parents, so the supertasks are reopened first
        // and the task itself last.
        QStringList list = lookup->supertaskListForUID(uid);
        list << uid;
        QStringList changed;
        // Only entries the model really reopened are collected. With supertasks A and B and task
        // T, if B is refused, changed holds A and T, and B gets neither a refresh nor a signal.
        for (const QString &entry : qAsConst(list)) {
            if (!entry.isEmpty() && lookup->uncompleteItem(entry))
                changed << entry;
        }
        // Reopening is undone like completing: the task's own record; its
        // parents were reopened along and stay open.
        if (changed.contains(uid))
            emitReopenRecord(uid, completed);
        completeStateChangedForTasks(changed);
    } else if (ActionModel *writer = taskModelOf(index)) {
        // A null date clears the completion moment. The write goes through the row's own model,
        // because an index may only be used with the model that created it.
        writer->setData(index.sibling(index.row(), ActionModel::CompletedDtColumn), QVariant(QDate()),
                        Qt::EditRole);
        emitReopenRecord(uid, completed);
        QTimer::singleShot(1, this, [this, uid]() {
            if (m_model)
                reloadNode(m_model->indexForUID(uid, QString()));
        });
        // Only this branch recounts here: completeTaskAtIndex does its own recount, and the
        // branches that work on lists announce their contexts through
        // completeStateChangedForTasks.
        reloadContextCountForContextUIDList(lookup->getContextUIDListForActionUID(uid, QStringLiteral("ALL")));
    }

    // Reached after each of the branches, a cancelled question included. The first argument names
    // a task and the second a list; the one not meant stays empty.
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), kCompletedArchive);
    updateTopViewTotals();
}

// The counterpart of the record made in _completeItemAtIndex: the old value is the former
// completion moment and the new value is empty. The object is handed over by pointer through the
// signal, and no reference to it is kept here.
void TaskViewTaskFace::emitReopenRecord(const QString &uid, const QString &completedBefore)
{
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::CompleteOrReopen, uid, kCompletedField,
                                                    completedBefore, QString(QLatin1String("")), this,
                                                    QVariant()));
}

void TaskViewTaskFace::completeItemAtIndex(const QModelIndex &itemindex)
{
    completeItemAtIndex(itemindex, false);
}

// The entry for callers that hold an index nobody has checked. A row whose UID yields no TaskUid,
// such as a section header, is passed over silently.
void TaskViewTaskFace::completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs)
{
    if (!itemindex.isValid() || _readOnly)
        return;
    if (const std::optional<TaskUid> task = TaskUid::of(cellTextCompletion(itemindex, ActionModel::UidColumn)))
        completeTaskAtIndex(itemindex, *task, autoCompleteSubs);
}

// Expects a task whose UID the caller has already checked. It adds the question for repeat
// templates and the recount of contexts; the write itself is left to _completeItemAtIndex.
void TaskViewTaskFace::completeTaskAtIndex(const QModelIndex &itemindex, const TaskUid &task, bool autoCompleteSubs)
{
    if (!itemindex.isValid() || _readOnly)
        return;
    const QString &uid = task.text();
    QStringList contexts;
    // An empty repeat cell means an ordinary task: no question is asked, no event loop runs, and
    // the index can be used as it is.
    if (cellTextCompletion(itemindex, ActionModel::RepeatColumn).isEmpty()) {
        contexts = _completeItemAtIndex(itemindex, task, autoCompleteSubs);
    } else {
        // Becomes null if the model is deleted while the question is open, which the test after
        // the answer relies on.
        QPointer<ActionModel> model = taskModelOf(itemindex);
        XAQMLHelper dialogs;
        const QString title = AIActionMapWidget::tr("You are completing a template");
        const int answer = dialogs.execDialogForApplication(
            title, title,
            AIActionMapWidget::tr("This is a repeat template. By completing this entry all occurences will be marked as "
                                  "completed."),
            QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Complete"));
        if (answer == 1 && model) {
            // The index from before the question may no longer be valid, so the row is found again
            // by UID. If it has gone, nothing is completed and contexts stays empty.
            const QModelIndex again = model->indexForUID(uid, QString());
            if (again.isValid())
                contexts = _completeItemAtIndex(again, task, autoCompleteSubs);
        }
    }
    reloadContextCountForContextUIDList(contexts);
}

// Completes one row and, if asked, the subtree below it, depth first. The returned contexts are
// simply appended and can repeat: when a task and its subtask both report context A, A appears
// twice and is announced twice.
QStringList TaskViewTaskFace::_completeItemAtIndex(const QModelIndex &itemindex, const TaskUid &task,
                                                   bool autoCompleteSubs)
{
    ActionModel *model = taskModelOf(itemindex);
    if (!model || !itemindex.isValid())
        return {};
    // Taken before the write, since completing can move or remove the row. A persistent index
    // follows such changes or turns invalid, and the subtask loop depends on that.
    const QPersistentModelIndex kept(itemindex);
    // One moment serves both the stored value and the undo record, so the two cannot differ.
    const QDateTime now = Clock::now();
    // The command names the task's contexts as they stood: their counts move.
    const TaskChange change = TaskCommands(model).complete(task, now, itemindex);
    QStringList result = change.contexts;
    // Only a successful write can be undone. The contexts are returned and the subtasks visited
    // whether or not it succeeded.
    if (change.ok)
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::CompleteOrReopen, task.text(),
                                                        kCompletedField, QString(QLatin1String("")), now, this,
                                                        QVariant()));

    if (autoCompleteSubs && kept.isValid() && model->hasChildren(kept)) {
        // Completing a child may change the rows below the parent, so both the parent's validity
        // and the row count are read afresh on each pass.
        for (int r = 0; kept.isValid() && r < model->rowCount(kept); ++r) {
            const QModelIndex child = model->index(r, 0, kept);
            // Each subtask is a task of its own, read and checked once.
            const std::optional<TaskUid> subtask =
                TaskUid::of(cellTextCompletion(child, ActionModel::UidColumn, Qt::DisplayRole));
            // Passing true carries the cascade down to the deepest level. Each subtask that is
            // completed emits an undo record of its own.
            if (child.isValid() && subtask)
                result << _completeItemAtIndex(child, *subtask, true);
        }
    }
    return result;
}

// The test order matters: makeEditable can write, so it comes last and is reached only for a valid
// row in a writable view. The UID and the completion text are read after it, because a virtual
// occurrence receives its own UID there.
void TaskViewTaskFace::uncompleteItemAtIndex(const QModelIndex &itemindex)
{
    if (!itemindex.isValid() || _readOnly || !makeEditable(itemindex))
        return;
    ActionModel *model = taskModelOf(itemindex);
    const QString completed = cellTextCompletion(itemindex, ActionModel::CompletedDtColumn);
    const QString uid = cellTextCompletion(itemindex, ActionModel::UidColumn);
    if (!model || !isCompletedText(completed) || ReservedUids::isReservedUid(uid))
        return;
    model->setData(itemindex.sibling(itemindex.row(), ActionModel::CompletedDtColumn), QVariant(QDate()),
                   Qt::EditRole);
    emitReopenRecord(uid, completed);
    // The reload uses the row's own model, which need not be m_model, and is skipped if that model
    // has been deleted before the timer fires.
    QPointer<ActionModel> kept(model);
    QTimer::singleShot(1, this, [this, kept, uid]() {
        if (kept)
            reloadNode(kept->indexForUID(uid, QString()));
    });
}

// Completes a task known only by its UID. If the model has a row for it, the index route is taken,
// with its template question and undo records. Otherwise the task is written by UID, without
// either.
void TaskViewTaskFace::completeItem(const QString &itemUID, bool autoCompleteSubs)
{
    // A list the user may only read is not written, whichever way the
    // request arrives.
    if (_readOnly || itemUID.isEmpty() || ReservedUids::isReservedUid(itemUID))
        return;
    // On the dashboard the task is looked up in the model of the current panel instead of the
    // view's own.
    ActionModel *model =
        m_currentProjectUID == kDashboardCompletion ? self().m_interaction->modelForCurrentPanel() : m_model.data();
    if (!model)
        return;
    const QModelIndex index = model->indexForUID(itemUID, QString());
    if (index.isValid()) {
        completeItemAtIndex(index, autoCompleteSubs);
        return;
    }
    QStringList list;
    if (model->hasOpenSubtasks(itemUID)) {
        // Without leave to complete the subtasks the request is refused. The dialog offers only
        // Cancel, so its answer is not looked at.
        if (!autoCompleteSubs) {
            XAQMLHelper dialogs;
            const QString title = AIActionMapWidget::tr("Open subtasks found");
            dialogs.execDialogForApplication(title, title,
                                             AIActionMapWidget::tr("There are still open subtasks for one of the tasks you want "
                                                                   "to complete.<br><br>Complete open subtasks first."),
                                             QString(), QString(), AIActionMapWidget::tr("Cancel"), QString());
            return;
        }
        list = model->subtreeUIDsForTaskUID(itemUID);
    }
    list << itemUID;
    model->markTasksAsCompleted(list);
    completeStateChangedForTasks(list);
}

void TaskViewTaskFace::uncompleteItem(const QString &itemUID, bool autoUncompleteSupers)
{
    Q_UNUSED(autoUncompleteSupers)
    if (_readOnly || itemUID.isEmpty() || ReservedUids::isReservedUid(itemUID) || !m_model)
        return;
    const QModelIndex index = m_model->indexForUID(itemUID, QString());
    // Only a direct child of the current row is reopened by index. Two invalid indexes compare
    // equal, so a top-level row also goes this way when nothing is current. In other places the
    // completed supertasks are reopened along with the task.
    if (index.isValid() && index.parent() == currentIndex()) {
        uncompleteItemAtIndex(index);
    } else {
        QStringList list;
        if (m_model->hasClosedSupertasks(itemUID))
            list = m_model->supertaskListForUID(itemUID);
        list << itemUID;
        QStringList changed;
        bool fullReload = false;
        const bool treeStyle = _mapStyle == MindMapStyle || _mapStyle == WorkBreakdownStyle
                               || _mapStyle == TaskListStyle;
        for (const QString &entry : qAsConst(list)) {
            if (entry.isEmpty() || !m_model->uncompleteItem(entry))
                continue;
            changed << entry;
            // A reopened task without a node cannot be refreshed in place, so a single one is
            // enough to call for a full reload.
            if (treeStyle && !nodeForUID(entry))
                fullReload = true;
        }
        if (treeStyle) {
            if (fullReload) {
                // Pickers are closed before the model is reloaded, while the rows they were opened
                // on are still there.
                closeAllPickers(nullptr, false);
                m_model->reloadItems();
                m_model->reload();
            } else {
                completeStateChangedForTasks(changed);
            }
        } else if (_mapStyle == KanbanStyle) {
            // On the board only the card of the requested task is changed, through its properties,
            // which spares a rebuild. The board is reloaded only if the task has no card.
            if (QQuickItem *card = nodeForUID(itemUID)) {
                card->setProperty("itemCompleted", false);
                card->setProperty("itemCompletedDTS", QString());
            } else {
                reloadKanbanBoard(true);
            }
        } else if (_mapStyle == DashboardStyle) {
            completeStateChangedForTasks(changed);
        }
    }
    if (!m_model)
        return;
    emit itemCountInListChanged(QString(), m_model->getProjectUIDForActionUID(itemUID));
    emit itemCountInListChanged(QString(), kCompletedArchive);
}

// Spreads a change of completion: first the projects and contexts concerned are announced, then
// the nodes are refreshed. Empty and repeated UIDs are dropped while the order of first appearance
// stays, so A, B, A and an empty entry become A, B.
void TaskViewTaskFace::completeStateChangedForTasks(const QStringList &taskUIDs)
{
    if (!m_model)
        return;
    QStringList uids;
    QSet<QString> seen;
    for (const QString &uid : taskUIDs) {
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            uids << uid;
        }
    }
    // All projects and contexts are gathered before the first signal goes out, so a slot that
    // changes the model cannot disturb the gathering. Three tasks of one project lead to one
    // projectInvalidated.
    QStringList projects;
    QStringList contexts;
    QSet<QString> seenProjects;
    QSet<QString> seenContexts;
    for (const QString &uid : qAsConst(uids)) {
        const QString project = m_model->getProjectUIDForActionUID(uid);
        if (!project.isEmpty() && !seenProjects.contains(project)) {
            seenProjects.insert(project);
            projects << project;
        }
        for (const QStringList &link : m_model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL"))) {
            // The first entry of a link is the context's UID; value(0) gives an empty string for
            // an empty link instead of failing.
            const QString context = link.value(0);
            if (!context.isEmpty() && !seenContexts.contains(context)) {
                seenContexts.insert(context);
                contexts << context;
            }
        }
    }
    for (const QString &project : qAsConst(projects))
        emit projectInvalidated(project);
    for (const QString &context : qAsConst(contexts))
        emit contextInvalidated(context);

    for (const QString &uid : qAsConst(uids)) {
        if (_mapStyle == DashboardStyle) {
            // On the dashboard the parent row of a changed task is re-read.
            ActionModel *panel = self().m_interaction->modelForCurrentPanel();
            if (!panel)
                break;
            // A task without a supertask, or one whose supertask is not in this panel, gives an
            // invalid index, and no row is refreshed for it.
            const QModelIndex parent = panel->indexForUID(panel->getSuperUIDForActionUID(uid), QString());
            if (parent.isValid()) {
                panel->reloadItemAtIndex(parent);
                update(parent);
            }
        } else {
            reloadTask(uid);
        }
    }
}

// Sends one signal per entry and does not remove repeats.
void TaskViewTaskFace::reloadContextCountForContextUIDList(const QStringList &recountContextsList)
{
    for (const QString &context : recountContextsList)
        emit itemCountForContextUIDChanged(context);
}
