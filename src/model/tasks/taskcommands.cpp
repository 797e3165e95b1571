#include "model/tasks/taskcommands.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/recordqueries.h"
#include "data/taskstatewriter.h"
#include "data/tasklookups.h"
#include "model/tasks/actionmodel.h"

namespace {

const QString kAllContextTypes = QStringLiteral("ALL");

bool namesATask(const QString &uid)
{
    return !uid.isEmpty() && !ReservedUids::isReservedUid(uid);
}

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

void TaskCommands::noteTask(TaskChange &change, const QString &uid) const
{
    const QSqlDatabase db = m_model->database();
    addOnce(change.tasks, uid);
    addOnce(change.projects, RecordQueries(db).projectOfTask(uid));
    for (const QString &context :
         TaskLookups(db).linkedContexts(uid, kAllContextTypes, TaskLookups::LinkedColumn::Uid))
        addOnce(change.contexts, context);
}

template<typename Write>
TaskChange TaskCommands::run(TaskChange change, Write write) const
{
    DBTransaction unit(m_model->database());
    if (!unit.isActive()) {
        change.error = unit.errorText();
        return change;
    }
    const bool written = write(change);
    const QString failure = DBTransaction::failureText(m_model->database());
    if (!written) {
        unit.rollback();
        change.error = failure;
        return change;
    }
    if (!unit.commit()) {
        change.error = failure.isEmpty() ? unit.errorText() : failure;
        return change;
    }
    change.ok = true;
    return change;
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
        if (uid.isEmpty())
            return false;
        change.uid = uid;
        if (!task.lane.isEmpty() && !model->setSwimLaneForTaskUID(task.lane, uid))
            return false;
        if (!task.field.isEmpty()) {
            const QModelIndex row = task.shown ? model->indexForUID(uid, QString()) : QModelIndex();
            const bool stored = row.isValid()
                ? model->setData(row.sibling(row.row(), ActionModel::getColumnFromFieldName(task.field)), task.value,
                                 Qt::EditRole)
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
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    return run(change, [&](TaskChange &) {
        if (shownRow.isValid() && shownRow.model() == model)
            return model->setData(shownRow.sibling(shownRow.row(), ActionModel::CompletedDtColumn), QVariant(when),
                                  Qt::EditRole);
        return TaskStateWriter(model->database(), model->privateCloudSyncController())
            .complete(uid, XAFormats::qDateTimeToSQLDate(when));
    });
}

TaskChange TaskCommands::reopen(const QString &uid, const QModelIndex &shownRow)
{
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    return run(change, [&](TaskChange &) {
        if (shownRow.isValid() && shownRow.model() == model)
            return model->setData(shownRow.sibling(shownRow.row(), ActionModel::CompletedDtColumn),
                                  QVariant(QDate()), Qt::EditRole);
        return model->uncompleteItem(uid);
    });
}

TaskChange TaskCommands::trash(const QString &uid)
{
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    return run(change, [&](TaskChange &) {
        return TaskStateWriter(model->database(), model->privateCloudSyncController()).trash(uid);
    });
}

TaskChange TaskCommands::restore(const QString &uid)
{
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    return run(change, [&](TaskChange &) {
        return TaskStateWriter(model->database(), model->privateCloudSyncController()).restore(uid);
    });
}

TaskChange TaskCommands::editField(const QString &uid, const QString &field, const QVariant &value)
{
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    return run(change, [&](TaskChange &) { return model->setValueForUID(uid, field, value); });
}

TaskChange TaskCommands::move(const QString &uid, const QString &project)
{
    if (!m_model || !namesATask(uid))
        return {};
    ActionModel *model = m_model;
    TaskChange change;
    change.uid = uid;
    noteTask(change, uid);
    addOnce(change.projects, project);
    return run(change, [&](TaskChange &moved) {
        QStringList descendants;
        if (!model->moveTaskTreeToProject(uid, project, &descendants))
            return false;
        for (const QString &subtask : qAsConst(descendants))
            addOnce(moved.tasks, subtask);
        return true;
    });
}

TaskChange TaskCommands::copy(const QString &uid, const QString &project)
{
    if (!m_model || !namesATask(uid))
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
