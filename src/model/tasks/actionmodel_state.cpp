#include "model/tasks/actionmodel.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/tasklookups.h"
#include "data/taskstatewriter.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QHash>
#include <QPair>
#include <QSet>

namespace {

const QString kTasks = QStringLiteral("aiitems");

bool isTaskUID(const QString &uid)
{
    return TaskStateWriter::isTaskUID(uid);
}

} // namespace

// ---- Completion and deletion ----------------------------------------------------

void ActionModel::checkAndMarkAsCompleted(const QString &uid)
{
    (void)TaskStateWriter(m_db, m_privateCloudSyncController).completeIfOpen(uid);
}

void ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    (void)TaskStateWriter(m_db, m_privateCloudSyncController).complete(uid, completionDate);
}

bool ActionModel::uncompleteItem(const QString &uid)
{
    return TaskStateWriter(m_db, m_privateCloudSyncController).reopen(uid);
}

void ActionModel::checkAndMarkAsDeleted(QString uid)
{
    (void)TaskStateWriter(m_db, m_privateCloudSyncController).trash(uid);
}

void ActionModel::undeleteItem(const QString &uid)
{
    (void)TaskStateWriter(m_db, m_privateCloudSyncController).restore(uid);
}

bool ActionModel::hasUndeletedSubtasks(const QString &uid) const
{
    // An empty UID would match every top-level task.
    return !uid.isEmpty() && TaskLookups(m_db).hasLiveSubtasks(uid);
}

QStringList ActionModel::subtreeUIDsForTaskUID(const QString &uid) const
{
    if (uid.isEmpty())
        return {};
    QHash<QString, QStringList> children;
    for (const auto &link : TaskLookups(m_db).subtreeLinks(uid)) {
        if (!link.first.isEmpty())
            children[link.second].append(link.first);
    }
    QStringList result;
    QSet<QString> seen{uid};
    // Depth first without recursion: a deep tree cannot exhaust the stack.
    QList<QPair<QString, int>> stack{{uid, 0}};
    while (!stack.isEmpty()) {
        QPair<QString, int> &top = stack.last();
        const QStringList &below = children.value(top.first);
        if (top.second >= below.size()) {
            stack.removeLast();
            continue;
        }
        const QString next = below.at(top.second++);
        if (seen.contains(next))
            continue;
        seen.insert(next);
        result << next;
        stack.append({next, 0});
    }
    return result;
}

QStringList ActionModel::markTasksAsCompleted(const QStringList &uids)
{
    return TaskStateWriter(m_db, m_privateCloudSyncController).stampAll(uids, TaskStateWriter::Stamp::Complete);
}

QStringList ActionModel::markTasksAsDeleted(const QStringList &uids)
{
    return TaskStateWriter(m_db, m_privateCloudSyncController).stampAll(uids, TaskStateWriter::Stamp::Trash);
}

void ActionModel::removeRowFromView(int row, const QModelIndex &parent)
{
    ActionItem *parentItem = itemForIndex(parent);
    ActionItem *child = parentItem ? parentItem->child(row) : nullptr;
    if (!child)
        return;
    beginRemoveRows(parent, row, row);
    parentItem->removeChild(child);
    // Views may still hold the row until the next reset, which frees it.
    m_detachedItems.append(child);
    endRemoveRows();
}

// ---- Progress entries -----------------------------------------------------------

bool ActionModel::addProgressForUID(const QString &uid, const QString &processedby,
                                    const QString &results, const QString &nextsteps, int progress)
{
    if (TaskStateWriter(m_db, m_privateCloudSyncController)
            .addProgress(uid, processedby, results, nextsteps, progress)
            .isEmpty())
        return false;

    // The task carries its latest percentage even where this list does not
    // show it: the other lists read it from the row.
    const QModelIndex shown = indexForUID(uid, QString());
    if (shown.isValid()) {
        const QModelIndex cell = index(shown.row(), ProgressPercentColumn, shown.parent());
        if (!setData(cell, progress, Qt::EditRole))
            XADebug() << "ActionModel: percentage of" << uid << "not stored";
    } else if (!setColumnForUID(kTasks, QStringLiteral("progresspercent"), progress, uid)) {
        XADebug() << "ActionModel: percentage of" << uid << "not stored";
    }
    // The result tells about the entry only.
    return true;
}

QVariantMap ActionModel::getLastProgress(const QString &uid) const
{
    return TaskStateWriter(m_db).lastProgress(uid);
}

// ---- Task to project ------------------------------------------------------------

QString ActionModel::convertUIDToProject(const QString &uid)
{
    if (!isTaskUID(uid))
        return {};
    const QStringList below =
        hasSubtasks(uid) ? getSubtasksUIDListForTaskUID(uid, QString()) : QStringList();

    // One unit of work: the project, its fields, the moved subtree and the
    // trashed task stand together. Trashing the task while its subtasks
    // stayed below it would hide them with it, beside an empty project.
    QString projectUID;
    {
        DBTransaction transaction(m_db);
        if (!transaction.isActive())
            return {};
        projectUID = createNewProject(getItemNameForItemUID(uid));
        if (projectUID.isEmpty()) {
            XADebug() << "ActionModel: no project made from" << uid;
            return {};
        }

        const TaskStateWriter writer(m_db, m_privateCloudSyncController);
        const QVariantList values = writer.convertedFields(uid);
        if (!values.isEmpty() && !writer.copyFieldsToProject(values, projectUID))
            return {};

        // Every task below arrives in the project, and the former children
        // become its top level.
        for (const QString &task : below) {
            if (!writer.fileInNewProject(task, projectUID))
                return {};
        }
        if (!below.isEmpty() && !writer.detachChildren(uid))
            return {};

        checkAndMarkAsDeleted(uid);
        if (!transaction.commit()) {
            qCWarning(lcModelTasks) << "ActionModel: task" << uid << "not converted:" << transaction.errorText();
            return {};
        }
    }
    reloadItems();
    return projectUID;
}
