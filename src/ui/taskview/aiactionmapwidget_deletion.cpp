// Deleting tasks to the trash and restoring them. Like completion, every
// question keeps the task's UID and looks the row up again afterwards.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/taskview/nodeitem.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTimer>

#include <utility>

using TaskViewPrivate::taskModelOf;

namespace {

const QString kDeletedArchive = ReservedUids::kTrash;
const QString kDeletedField = QStringLiteral("deleted_flag");

int askAutoDelete(const QString &title, const QString &informative)
{
    XAQMLHelper dialogs;
    return dialogs.execDialogForApplication(title, title, informative, QString(), QString(),
                                            AIActionMapWidget::tr("Cancel"),
                                            AIActionMapWidget::tr("Auto-Delete"));
}

// The task shown next below the deleted ones, else the nearest one above
// them, in the same panel of a matrix: the row the user goes on with once
// they have left the list, so that the keys (Delete again, Return, the
// arrows) still reach a task.
QString rowAfterDeletion(const QList<QQuickItem *> &nodes, const QSet<QString> &deleted)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < nodes.size(); ++i) {
        if (deleted.contains(NodeItem::uidOf(nodes.at(i)))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return {};
    const QString panel = NodeItem::panelUidOf(nodes.at(first));
    const int loadflag = NodeItem::loadflagOf(nodes.at(first));
    const auto usable = [&](int i) {
        const QQuickItem *node = nodes.at(i);
        const QString uid = NodeItem::uidOf(node);
        const bool samePanel = NodeItem::panelUidOf(node) == panel && NodeItem::loadflagOf(node) == loadflag;
        return samePanel && !uid.isEmpty() && !ReservedUids::isInternal(uid) && !deleted.contains(uid) ? uid
                                                                                                       : QString();
    };
    for (int i = last + 1; i < nodes.size(); ++i)
        if (const QString uid = usable(i); !uid.isEmpty())
            return uid;
    for (int i = first - 1; i >= 0; --i)
        if (const QString uid = usable(i); !uid.isEmpty())
            return uid;
    return {};
}

} // namespace

void TaskViewTaskFace::noteRowAfterDeletion(const QStringList &deleted)
{
    AIActionMapWidget::CommandSurfaces &commands = *self().m_commands;
    commands.deletedUIDs = QSet<QString>(deleted.cbegin(), deleted.cend());
    commands.selectAfterDeletion = rowAfterDeletion(_nodemap, commands.deletedUIDs);
    // The callers list each task after its subtasks.
    commands.deletedTaskUID = deleted.isEmpty() ? QString() : deleted.last();
}

void TaskViewTaskFace::noteChoiceAfterDeletion(const QModelIndex &index)
{
    AIActionMapWidget::CommandSurfaces &commands = *self().m_commands;
    if (commands.deletedUIDs.isEmpty() || !index.isValid())
        return;
    // The user went on (Home, a click, the arrows) while the list was still
    // to be built again: the rebuild keeps that task, not the row after the
    // deleted ones.
    const QString uid = index.sibling(index.row(), ActionModel::UidColumn).data().toString();
    if (uid.isEmpty() || ReservedUids::isInternal(uid) || commands.deletedUIDs.contains(uid))
        return;
    commands.selectAfterDeletion = uid;
    commands.deletedTaskUID.clear();
}

void TaskViewTaskFace::selectRowAfterDeletion()
{
    self().m_commands->deletedUIDs.clear();
    QString uid = std::exchange(self().m_commands->selectAfterDeletion, QString());
    const QString deleted = std::exchange(self().m_commands->deletedTaskUID, QString());
    // A task the list shows still (the trash lists what is deleted) keeps
    // the selection: nothing left the list.
    if (!deleted.isEmpty() && m_model && m_model->indexForUID(deleted, QString()).isValid())
        uid = deleted;
    if (uid.isEmpty() || selectionCount() > 0)
        return;
    // A matrix finds the task in whichever of its panels shows it; a
    // rebuilt map may show another place than the task's.
    selectAndRevealByUID(uid);
}

void TaskViewTaskFace::_delSelectedItem()
{
    const QString uid = currentUID();
    if (uid.isEmpty()) {
        XAQMLHelper dialogs;
        const QString title = AIActionMapWidget::tr("No Task Selected");
        dialogs.execDialogForApplication(title, title,
                                         AIActionMapWidget::tr("Select a task before pressing delete to remove it."),
                                         QString(), QString(), QString(), AIActionMapWidget::tr("Close"));
        return;
    }
    if (_readOnly || !m_model)
        return;
    const int count = selectionCount();
    // A section header is drawn as the current row at times; it is no
    // record, so alone it deletes nothing.
    if (ReservedUids::isReservedUid(uid) && count <= 1)
        return;
    if (count == 1) {
        deleteItem(uid);
        return;
    }
    if (askAutoDelete(AIActionMapWidget::tr("Delete multiple items"),
                      AIActionMapWidget::tr("There are multiple items selected for deletion.<br><br>Click 'Auto-Delete' to "
                                            "automatically delete all selected tasks and open subtasks. This action cannot "
                                            "be undone."))
        != 1)
        return;
    if (!m_model)
        return;

    QStringList contexts;
    QStringList trashed;
    QStringList selected;
    for (const QString &each : getUIDListForSelection()) {
        if (each.isEmpty() || ReservedUids::isReservedUid(each))
            continue;
        selected << each;
        for (const QString &below : m_model->subtreeUIDsForTaskUID(each)) {
            trashed << below;
            contexts << m_model->getContextUIDListForActionUID(below, QStringLiteral("ALL"));
        }
        trashed << each;
        contexts << m_model->getContextUIDListForActionUID(each, QStringLiteral("ALL"));
    }
    noteRowAfterDeletion(trashed);
    // One unit of work for every selected task and its subtasks.
    m_model->markTasksAsDeleted(trashed);
    for (const QString &each : qAsConst(selected))
        emit itemCountInListChanged(each, QString());
    reloadContextCountForContextUIDList(contexts);
    emit itemListNeedsReload();
    emit itemCountInListChanged(QString(), kDeletedArchive);
}

void TaskViewTaskFace::deleteItem(const QString &uid)
{
    self().m_commands->pendingDeleteUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_deleteItem);
}

void TaskViewTaskFace::_deleteItem()
{
    const QString uid = self().m_commands->pendingDeleteUID;
    // A list the user may only read loses nothing, not even by Auto-Delete.
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid) || _readOnly || !m_model)
        return;
    if (!m_model->hasUndeletedSubtasks(uid)) {
        deleteItemAtIndex(m_model->indexForUID(uid, QString()));
        return;
    }
    if (askAutoDelete(AIActionMapWidget::tr("Undeleted subtasks found"),
                      AIActionMapWidget::tr("There are still undeleted subtasks for the task you want to delete.<br><br>Click "
                                            "'Auto-Delete' to automatically delete all open subtasks. This action cannot be "
                                            "undone."))
        != 1)
        return;
    if (!m_model)
        return;
    QStringList trashed = m_model->subtreeUIDsForTaskUID(uid);
    trashed << uid;
    QStringList contexts;
    for (const QString &each : qAsConst(trashed))
        contexts << m_model->getContextUIDListForActionUID(each, QStringLiteral("ALL"));
    noteRowAfterDeletion(trashed);
    m_model->markTasksAsDeleted(trashed);
    reloadContextCountForContextUIDList(contexts);
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), kDeletedArchive);
}

void TaskViewTaskFace::deleteItemAtIndex(const QModelIndex &itemindex)
{
    if (!itemindex.isValid() || _readOnly)
        return;
    const QString uid = itemindex.sibling(itemindex.row(), ActionModel::UidColumn).data().toString();
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return;
    QStringList contexts;
    // A shown date of a repeating task was asked about by the task list
    // already ("Delete Repeating Task"); only the template row itself asks here.
    const bool occurrence =
        !itemindex.sibling(itemindex.row(), ActionModel::RepeatDtColumn).data(Qt::EditRole).toString().isEmpty();
    if (occurrence
        || itemindex.sibling(itemindex.row(), ActionModel::RepeatColumn).data(Qt::EditRole).toString().isEmpty()) {
        contexts = _deleteItemAtIndex(itemindex);
    } else {
        QPointer<ActionModel> model = taskModelOf(itemindex);
        XAQMLHelper dialogs;
        const QString title = AIActionMapWidget::tr("You are deleting a repeat template");
        const int answer = dialogs.execDialogForApplication(
            title, title,
            AIActionMapWidget::tr("This is a repeat template. By deleting this entry all occurences will be marked as deleted."),
            QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Delete Template"));
        if (answer == 1 && model) {
            const QModelIndex again = model->indexForUID(uid, QString());
            if (again.isValid()) {
                contexts = _deleteItemAtIndex(again);
                emit itemListNeedsReload();
                emit itemCountInListChanged(uid, QString());
            }
        }
    }
    emit itemCountInListChanged(QString(), kDeletedArchive);
    reloadContextCountForContextUIDList(contexts);
}

QStringList TaskViewTaskFace::_deleteItemAtIndex(const QModelIndex &itemindex)
{
    ActionModel *model = taskModelOf(itemindex);
    if (!model || !itemindex.isValid())
        return {};
    const QString uid = itemindex.sibling(itemindex.row(), ActionModel::UidColumn).data().toString();
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return {};
    const QStringList result = model->getContextUIDListForActionUID(uid, QStringLiteral("ALL"));
    noteRowAfterDeletion(model->subtreeUIDsForTaskUID(uid) << uid);
    if (!model->removeRows(itemindex.row(), 1, itemindex.parent())) {
        self().m_commands->selectAfterDeletion.clear();
        self().m_commands->deletedUIDs.clear();
        return result;
    }
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::DeleteOrRestore, uid, kDeletedField,
                                                    QStringLiteral("0"), QStringLiteral("1"), this, QVariant()));
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    return result;
}

void TaskViewTaskFace::undeleteItem(const QString &uid)
{
    self().m_commands->pendingRestoreUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_undeleteItem);
}

void TaskViewTaskFace::_undeleteItem()
{
    const QString uid = self().m_commands->pendingRestoreUID;
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid) || _readOnly || !m_model)
        return;
    // Only a task the shown list holds is restored: recording a restore
    // that did not happen would let undo trash a task nobody restored.
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (!index.isValid())
        return;
    m_model->setData(index.sibling(index.row(), ActionModel::DeletedFlagColumn), QStringLiteral("0"),
                     Qt::EditRole);
    const QModelIndex parentCell = index.sibling(index.row(), ActionModel::SuperUidColumn);
    // The restored task becomes a top-level task of its project (its former
    // parent may still be in the trash); no parent is stored as NULL.
    if (!parentCell.data().toString().isEmpty())
        m_model->setData(parentCell, QVariant(QVariant::String), Qt::EditRole);
    m_model->undeleteItem(uid);

    const QStringList contexts = m_model->getContextUIDListForActionUID(uid, QStringLiteral("ALL"));
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::DeleteOrRestore, uid, kDeletedField,
                                                    QStringLiteral("1"), QString(QLatin1String("")), this,
                                                    QVariant()));
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    reloadContextCountForContextUIDList(contexts);
}
