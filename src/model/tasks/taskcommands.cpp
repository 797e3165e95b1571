/*
 * Turns a user's command on tasks into a database transaction and a TaskChange that tells what it
 * touched. Commands on an existing task go through onTask(), which notes the project and contexts
 * as they stand and passes the write to run(); add(), copy() and quickAdd() call run() themselves
 * and note the new task after writing it. run() begins the unit, calls the write, and commits or
 * rolls back on its answer. reschedule() handles its own units, since its rows may come from
 * several models.
 */
#include "model/tasks/taskcommands.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/recordqueries.h"
#include "data/taskstatewriter.h"
#include "data/tasklookups.h"
#include "model/tasks/actionmodel.h"

#include <memory>
#include <vector>

namespace {

const QString kAllContextTypes = QStringLiteral("ALL");

// Null for an invalid index or a row of some other kind of model, such as a proxy; callers must
// test for it. The cast is needed because an index gives out its model as const.
ActionModel *modelOfRow(const QModelIndex &row)
{
    return qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(row.model()));
}

// Keeps the order of first appearance. Empty values are dropped, so a task without a project adds
// none.
void addOnce(QStringList &list, const QString &value)
{
    if (!value.isEmpty() && !list.contains(value))
        list << value;
}

} // namespace

TaskCommands::TaskCommands(ActionModel *model)
    : m_model(model)
{
}

// Adds to the lists and clears nothing, so calls can be combined. The moment of the call decides
// what is seen: onTask() calls it before the write, the commands that make a task after it, when
// the task's links can be read.
void TaskCommands::noteTask(TaskChange &change, const QString &uid) const
{
    const QSqlDatabase db = m_model->database();
    addOnce(change.tasks, uid);
    addOnce(change.projects, RecordQueries(db).projectOfTask(uid));
    for (const QString &context :
         TaskLookups(db).linkedContexts(uid, kAllContextTypes, TaskLookups::LinkedColumn::Uid))
        addOnce(change.contexts, context);
}

// The write gets the change by reference and may add to it. When it fails, whatever uid and lists
// were noted stay in the result, so callers must look at ok before they use them.
template<typename Write>
TaskChange TaskCommands::run(TaskChange change, Write write) const
{
    DBTransaction unit(m_model->database());
    if (!unit.isActive()) {
        change.error = unit.errorText();
        return change;
    }
    change.begun = true;
    const bool written = write(change);
    // Read once, before the unit ends, so that the same text serves a failed write and a failed
    // commit.
    const QString failure = DBTransaction::failureText(m_model->database());
    if (!written) {
        unit.rollback();
        change.error = failure;
        return change;
    }
    if (!unit.commit()) {
        // The text left by the write comes first; the unit's own text fills in when there is none.
        change.error = failure.isEmpty() ? unit.errorText() : failure;
        return change;
    }
    change.ok = true;
    return change;
}

template<typename Write>
TaskChange TaskCommands::onTask(const QString &uid, Write write, const QString &alsoProject) const
{
    const std::optional<TaskUid> task = TaskUid::of(uid);
    // An empty change: ok and begun are false and error is empty, which tells this case from a
    // store that refused and gave a reason.
    if (!task)
        return {};
    return onTask(*task, write, alsoProject);
}

template<typename Write>
TaskChange TaskCommands::onTask(const TaskUid &task, Write write, const QString &alsoProject) const
{
    // m_model is a QPointer and turns null when the model is destroyed.
    if (!m_model)
        return {};
    TaskChange change;
    change.uid = task.text();
    // Noted before the write because a move changes the task's project. Moving from A to B lists A
    // here and B from alsoProject; a move within A lists A once.
    noteTask(change, task.text());
    addOnce(change.projects, alsoProject);
    return run(change, write);
}

TaskChange TaskCommands::add(const NewTask &task)
{
    if (!m_model)
        return {};
    ActionModel *model = m_model;
    return run(TaskChange(), [&task, model, this](TaskChange &change) {
        QString uid;
        if (task.place == NewTask::Place::Child)
            uid = model->appendRowAsChild(task.row, task.reference, task.taskType, task.title, QString(),
                                          task.review, task.project, task.shown);
        else
            uid = model->appendRowAsSibling(task.row, task.reference, task.taskType, task.title, QString(),
                                            task.review, task.project, task.shown);
        // An empty UID means no row was made. Returning false here or further down rolls back the
        // whole command, so a task that could not join its lane does not stay behind without it.
        if (uid.isEmpty())
            return false;
        change.uid = uid;
        if (!task.lane.isEmpty() && !model->setSwimLaneForTaskUID(task.lane, uid))
            return false;
        if (!task.field.isEmpty()) {
            // A shown task is written through its row in the model. One that is not shown, or
            // whose row is not found, is written by UID.
            const QModelIndex row = task.shown ? model->indexForUID(uid, QString()) : QModelIndex();
            const bool stored =
                row.isValid() ? model->setData(row.sibling(row.row(), ActionModel::getColumnFromFieldName(task.field)),
                                               task.value, Qt::EditRole)
                              : model->setValueForUID(uid, task.field, task.value);
            if (!stored)
                return false;
        }
        // Read inside the unit: the links the new task took from its project
        // count already.
        noteTask(change, uid);
        return true;
    });
}

TaskChange TaskCommands::complete(const QString &uid, const QDateTime &when, const QModelIndex &shownRow)
{
    const std::optional<TaskUid> task = TaskUid::of(uid);
    if (!task)
        return {};
    return complete(*task, when, shownRow);
}

TaskChange TaskCommands::complete(const TaskUid &task, const QDateTime &when, const QModelIndex &shownRow)
{
    // May be null here: onTask() returns before the lambda would use it. The lambdas can capture
    // by reference because they run before onTask() returns.
    ActionModel *model = m_model;
    return onTask(task, [&](TaskChange &) {
        // A row of another model does not count as shown here and falls through to the write by
        // UID. The row may be given by any of its columns, as sibling() picks the completion
        // column.
        if (shownRow.isValid() && shownRow.model() == model)
            return model->setTaskData(shownRow.sibling(shownRow.row(), ActionModel::CompletedDtColumn), task,
                                      QVariant(when));
        return TaskStateWriter(model->database(), model->privateCloudSyncController())
            .complete(task.text(), XAFormats::qDateTimeToSQLDate(when));
    });
}

TaskChange TaskCommands::reopen(const QString &uid, const QModelIndex &shownRow)
{
    ActionModel *model = m_model;
    return onTask(uid, [&](TaskChange &) {
        // A null date in the completion column reopens the task; without a row of this model, the
        // UID is used.
        if (shownRow.isValid() && shownRow.model() == model)
            return model->setData(shownRow.sibling(shownRow.row(), ActionModel::CompletedDtColumn),
                                  QVariant(QDate()), Qt::EditRole);
        return model->uncompleteItem(uid);
    });
}

TaskChange TaskCommands::trash(const QString &uid)
{
    ActionModel *model = m_model;
    return onTask(uid, [&](TaskChange &) {
        return TaskStateWriter(model->database(), model->privateCloudSyncController()).trash(uid);
    });
}

TaskChange TaskCommands::restore(const QString &uid)
{
    ActionModel *model = m_model;
    return onTask(uid, [&](TaskChange &) {
        return TaskStateWriter(model->database(), model->privateCloudSyncController()).restore(uid);
    });
}

TaskChange TaskCommands::editField(const QString &uid, const QString &field, const QVariant &value)
{
    ActionModel *model = m_model;
    return onTask(uid, [&](TaskChange &) { return model->setValueForUID(uid, field, value); });
}

TaskChange TaskCommands::move(const QString &uid, const QString &project)
{
    ActionModel *model = m_model;
    const auto write = [&](TaskChange &moved) {
        QStringList descendants;
        if (!model->moveTaskTreeToProject(uid, project, &descendants))
            return false;
        // The moved task is already first in the list, from onTask(), and its subtasks follow.
        for (const QString &subtask : qAsConst(descendants))
            addOnce(moved.tasks, subtask);
        return true;
    };
    return onTask(uid, write, project);
}

TaskChange TaskCommands::copy(const QString &uid, const QString &project)
{
    // Makes its own checks because it calls run() directly: onTask() would name the source task in
    // the change, where only the copy belongs.
    if (!m_model || !TaskUid::of(uid))
        return {};
    ActionModel *model = m_model;
    return run(TaskChange(), [&](TaskChange &change) {
        const QString copied = model->copyAIItemToAIProject(uid, project, true, true, true);
        if (copied.isEmpty())
            return false;
        change.uid = copied;
        noteTask(change, copied);
        return true;
    });
}

TaskChange TaskCommands::quickAdd(const QuickAdd &add)
{
    if (!m_model)
        return {};
    ActionModel *model = m_model;
    return run(TaskChange(), [&add, model, this](TaskChange &change) {
        change.tasks.reserve(add.titles.size());
        for (const QString &title : add.titles) {
            const QString uid = model->appendRowToCollection(add.project, title, QString(), add.review, add.start,
                                                             add.due, add.comment, QString());
            if (uid.isEmpty())
                return false;
            change.uid = uid;
            // Appended without addOnce(), which would search the growing list for each title: up
            // to 499,500 comparisons for 1,000 titles.
            change.tasks << uid;
            // This step and those below are skipped for empty or 0. The first that fails undoes
            // the tasks of earlier titles too. With no titles at all, the unit commits and the
            // change is ok but names no task.
            if (!add.linksFrom.isEmpty() && !model->transferTemplateContextsToItemUID(add.linksFrom, uid, QString()))
                return false;
            if (!add.duration.isEmpty() && !model->setValueForUID(uid, QStringLiteral("duration"), add.duration))
                return false;
            if (add.flag != 0 && !model->setFlagForUID(uid, add.flag))
                return false;
            if (add.priority != 0 && !model->setPriorityForUID(uid, add.priority))
                return false;
        }
        // Every task landed in the same project and took the same links, so
        // the first one tells them all, read inside the unit; a thousand
        // lines cost no more reads than one.
        if (!change.tasks.isEmpty())
            noteTask(change, change.tasks.first());
        return true;
    });
}

// Works in three passes: begin a unit for each model, write the rows in the order given, then end
// the units in reverse. It does not use run(), which knows only the model of this object.
TaskChange TaskCommands::reschedule(const QList<QPersistentModelIndex> &rows, const QDateTime &when)
{
    TaskChange change;
    // One unit per connection; a model on a connection that already has one
    // joins it, so the usual case (every panel on the one file) is one unit.
    std::vector<std::unique_ptr<DBTransaction>> units;
    QList<ActionModel *> models;
    for (const QPersistentModelIndex &row : rows) {
        ActionModel *model = modelOfRow(row);
        if (!model || models.contains(model))
            continue;
        models.append(model);
        units.push_back(std::make_unique<DBTransaction>(model->database()));
        // The units begun so far are rolled back, the last one first, so that a joined unit ends
        // before the one it joined. begun stays false, as no row was written.
        if (!units.back()->isActive()) {
            change.error = units.back()->errorText();
            for (auto it = units.rbegin(); it != units.rend(); ++it)
                (*it)->rollback();
            return change;
        }
    }
    change.begun = true;
    // No row belongs to an ActionModel: a success that changes nothing. Returning here also
    // matters to models.first() below, which needs a model in the list.
    if (units.empty()) {
        change.ok = true;
        return change;
    }

    bool written = true;
    change.tasks.reserve(rows.size());
    // Persistent: a write may move the other rows of its model (the shown
    // dates of a repeating task follow its own).
    for (const QPersistentModelIndex &row : rows) {
        ActionModel *model = modelOfRow(row);
        // A persistent index turns invalid when its row is removed, which a write to an earlier
        // row may bring about.
        if (!model || !row.isValid())
            continue;
        const QString shown = row.sibling(row.row(), ActionModel::UidColumn).data().toString();
        const std::optional<TaskUid> task = TaskUid::of(shown);
        if (!task)
            continue;
        if (!model->setTaskData(row.sibling(row.row(), ActionModel::ReviewDtColumn), *task, QVariant(when))) {
            written = false;
            break;
        }
        // Rows of two panels that show the same task are each written, and the task is then listed
        // twice.
        change.tasks << task->text();
    }
    const QString failure = DBTransaction::failureText(models.first()->database());
    bool committed = written;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        // The first commit that fails turns committed false, and the units still to come in this
        // loop are rolled back. After a failed write it starts false, and every unit is rolled
        // back.
        if (committed) {
            committed = (*it)->commit();
            if (!committed && change.error.isEmpty())
                change.error = failure.isEmpty() ? (*it)->errorText() : failure;
        } else {
            (*it)->rollback();
        }
    }
    if (!written && change.error.isEmpty())
        change.error = failure;
    change.ok = committed;
    // Unlike run(), a failure here leaves no tasks in the change. On success uid is the first task
    // written, and it stays empty when every row was passed over.
    if (!change.ok)
        change.tasks.clear();
    else if (!change.tasks.isEmpty())
        change.uid = change.tasks.first();
    return change;
}
