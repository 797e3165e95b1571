// Notes and web links of tasks: the note edits the inspector caches until
// they are saved, the note editor and clearing a note (of a task, project or
// context), adding a web link as an attachment, and refreshing a task's node
// after one of these changed it outside the node. The state lives in
// NoteAttachments (noteattachments.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/noteattachments.h"

#include "app/xaqmlhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QTimer>

// Notes and web links of tasks: the note editor, clearing a note, the
// pending note edits of tasks, projects and contexts, and web links kept
// as attachments. Every user command remembers its task and runs its twin
// a moment later, so that its question opens after the QML call returned.

namespace {

QString uidAtNotes(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return {};
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

} // namespace

ActionModel *AIActionMapWidget::commandModel() const
{
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle)
        return modelForCurrentPanel();
    return m_model;
}

void AIActionMapWidget::selectTaskOfCommand(const QString &uid)
{
    // With exactly one task selected the selection stays as it is, even
    // when that task is another one: the command still acts on uid.
    if (selectionCount() == 1 || !m_model)
        return;
    changeSelectionByIndex(QString(), m_model->indexForUID(uid, QString()), 0, QString(), nullptr);
}

// ---- Pending note edits ---------------------------------------------------

void AIActionMapWidget::cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment)
{
    if (_mapReloadIsRunning || !index.isValid())
        return;
    // The task is remembered by its UID as well: the persistent index dies
    // with a reload of the rows, the UID finds the task again.
    m_notes->pendingCommentModel = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    m_notes->pendingCommentIndex = QPersistentModelIndex(index);
    m_notes->pendingCommentUID = uidAtNotes(index);
    m_notes->pendingComment = comment;
    m_notes->taskCommentPending = true;
}

void AIActionMapWidget::cachedProjectCommentChanged(const QString &uid, const QString &comment)
{
    if (_mapReloadIsRunning || _readOnly || !m_model)
        return;
    const QString stored = m_currentProjectLoadFlag == TaskViewParameters::ContextView
                               ? m_model->getContextCommentForContextUID(uid)
                               : m_model->getProjectCommentForProjectUID(uid);
    // An edit back to the stored text leaves an earlier pending edit alone.
    if (stored == comment)
        return;
    m_notes->pendingListUID = uid;
    m_notes->pendingListComment = comment;
    m_notes->listCommentPending = true;
}

void AIActionMapWidget::cachedContextCommentChanged(const QString &uid, const QString &comment)
{
    if (_mapReloadIsRunning || _readOnly || !m_model)
        return;
    if (m_model->getContextCommentForContextUID(uid) == comment)
        return;
    m_notes->pendingListUID = uid;
    m_notes->pendingListComment = comment;
    m_notes->listCommentPending = true;
}

// ---- The note editor --------------------------------------------------------

void AIActionMapWidget::showCommentInspectorForItem(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    m_notes->deferredCommentInspectorUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showCommentInspectorForItem);
}

void AIActionMapWidget::_showCommentInspectorForItem()
{
    emit showCommentInspectorRequested(m_notes->deferredCommentInspectorUID);
}

// ---- Clearing a note ----------------------------------------------------------

void AIActionMapWidget::clearCommentForItem(const QString &uid)
{
    m_notes->deferredClearCommentUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForItem);
}

void AIActionMapWidget::_clearCommentForItem()
{
    closeAllPickers(nullptr, false);
    const QString uid = m_notes->deferredClearCommentUID;
    if (uid.isEmpty())
        return;
    ActionModel *model = commandModel();
    if (!model || !model->indexForUID(uid, QString()).isValid())
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), model->indexForUID(uid, QString()), 0, QString(), nullptr);

    const QPointer<ActionModel> guarded(model);
    XAQMLHelper dialogs;
    const int answer = dialogs.execDialogForApplication(
        tr("Clear comment"), tr("Clear comment"),
        tr("Do you really want to clear the comment field for this task? This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Clear comment"));
    if (answer != 1)
        return;
    saveCachedUpdate();

    // Events ran while the question was open: the list may have been
    // replaced or reloaded, so the task is looked up again.
    model = guarded ? guarded.data() : commandModel();
    if (!model)
        return;
    const QModelIndex index = model->indexForUID(uid, QString());
    if (!index.isValid())
        return;
    const int commentColumn = ActionModel::getColumnFromFieldName(QStringLiteral("comment"));
    const int htmlColumn = ActionModel::getColumnFromFieldName(QStringLiteral("delegatedto"));
    model->setData(index.sibling(index.row(), commentColumn), QString(), Qt::EditRole);
    // The empty note stays marked as HTML.
    model->setData(index.sibling(index.row(), htmlColumn), QStringLiteral("1"), Qt::EditRole);

    switch (_mapStyle) {
    case KanbanStyle: {
        auto *lane = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(_kanbanCurrentIndex.model()));
        if (lane) {
            const QModelIndex card = lane->indexForUID(uid, QString());
            if (card.isValid()) {
                lane->reloadItemAtIndex(card);
                reloadNode(card);
            }
        }
        break;
    }
    case DashboardStyle:
        model->reloadItemAtIndex(index);
        update(index);
        break;
    default:
        if (m_model) {
            const QModelIndex shown = m_model->indexForUID(uid, QString());
            if (shown.isValid()) {
                m_model->reloadItemAtIndex(shown);
                update(shown);
            }
        }
        break;
    }
    if (_mapStyle == DashboardStyle || _mapStyle == KanbanStyle || _mapStyle == EisenhowerStyle)
        loadInspectorValues();
}

// ---- Web links -----------------------------------------------------------------

void AIActionMapWidget::addWebLinkToItem(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    m_notes->deferredWebLink = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_addWebLinkToItem);
}

void AIActionMapWidget::_addWebLinkToItem()
{
    const QString taskUID = m_notes->deferredWebLink;
    XAQMLHelper dialogs;
    if (dialogs.execInputForApplication(tr("Add Web Link"), tr("Add Web Link"), tr("Enter the URL of your Web Link."),
                                        QString(), QString(), tr("Cancel"), tr("Add Web Link"),
                                        QStringLiteral("http://"))
        != 1)
        return;
    // Stored as typed: no trimming and no check of its form.
    const QString url = dialogs.inputGetLastValue();
    ActionModel *model = commandModel();
    if (!model)
        return;
    if (model->addURLAttachmentToUID(url, taskUID)) {
        reloadNodeAfterExternalValueChange(taskUID);
        return;
    }
    NoteAttachments::showAttachmentError(model, tr("Error adding web link attachment"));
}

// ---- Refreshing a task's node ---------------------------------------------------

void AIActionMapWidget::reloadNodeAfterExternalValueChange(const QString &uid)
{
    if (_mapStyle == EisenhowerStyle || _mapStyle == DashboardStyle) {
        ActionModel *model = modelForCurrentPanel();
        if (!model)
            return;
        const QModelIndex index = model->indexForUID(uid, QString());
        if (!index.isValid())
            return;
        if (_mapStyle == DashboardStyle) {
            // The panel's row is read again from the database first.
            model->reloadItemAtIndex(index);
            update(index);
        } else {
            reloadNode(index);
        }
        return;
    }
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        reloadNode(index);
}
