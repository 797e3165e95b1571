// Notes and web links of tasks: the note edits the inspector caches until
// they are saved, the note editor and clearing a note (of a task, project or
// context), adding a web link as an attachment, and refreshing a task's node
// after one of these changed it outside the node. The state lives in
// NoteAttachments (noteattachments.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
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

ActionModel *AIActionMapWidget::NoteAttachments::commandModel() const
{
    if (m_view.mapStyle() == DashboardStyle || m_view.mapStyle() == EisenhowerStyle)
        return m_view.m_interaction->modelForCurrentPanel();
    return m_view.model();
}

void AIActionMapWidget::NoteAttachments::selectTaskOfCommand(const QString &uid)
{
    // With exactly one task selected the selection stays as it is, even
    // when that task is another one: the command still acts on uid.
    if (m_view.selectionCount() == 1 || !m_view.model())
        return;
    m_view.changeSelectionByIndex(QString(), m_view.model()->indexForUID(uid, QString()), 0, QString(), nullptr);
}

// ---- Pending note edits ---------------------------------------------------

void AIActionMapWidget::NoteAttachments::cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment)
{
    if (m_view.mapReloadIsRunning() || !index.isValid())
        return;
    // The task is remembered by its UID as well: the persistent index dies
    // with a reload of the rows, the UID finds the task again.
    pendingCommentModel = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    pendingCommentIndex = QPersistentModelIndex(index);
    pendingCommentUID = uidAtNotes(index);
    pendingComment = comment;
    taskCommentPending = true;
}

void AIActionMapWidget::NoteAttachments::cachedProjectCommentChanged(const QString &uid, const QString &comment)
{
    if (m_view.mapReloadIsRunning() || m_view._readOnly || !m_view.model())
        return;
    const QString stored = m_view.m_currentProjectLoadFlag == TaskViewParameters::ContextView
                               ? m_view.model()->getContextCommentForContextUID(uid)
                               : m_view.model()->getProjectCommentForProjectUID(uid);
    // An edit back to the stored text leaves an earlier pending edit alone.
    if (stored == comment)
        return;
    pendingListUID = uid;
    pendingListComment = comment;
    listCommentPending = true;
}

void AIActionMapWidget::NoteAttachments::cachedContextCommentChanged(const QString &uid, const QString &comment)
{
    if (m_view.mapReloadIsRunning() || m_view._readOnly || !m_view.model())
        return;
    if (m_view.model()->getContextCommentForContextUID(uid) == comment)
        return;
    pendingListUID = uid;
    pendingListComment = comment;
    listCommentPending = true;
}

// ---- The note editor --------------------------------------------------------

void AIActionMapWidget::NoteAttachments::showCommentInspectorForItem(const QString &uid)
{
    m_view.closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    deferredCommentInspectorUID = uid;
    QTimer::singleShot(1, &m_view, [this] { _showCommentInspectorForItem(); });
}

void AIActionMapWidget::NoteAttachments::_showCommentInspectorForItem()
{
    emit m_view.showCommentInspectorRequested(deferredCommentInspectorUID);
}

// ---- Clearing a note ----------------------------------------------------------

void AIActionMapWidget::NoteAttachments::clearCommentForItem(const QString &uid)
{
    deferredClearCommentUID = uid;
    QTimer::singleShot(1, &m_view, [this] { _clearCommentForItem(); });
}

void AIActionMapWidget::NoteAttachments::_clearCommentForItem()
{
    m_view.closeAllPickers(nullptr, false);
    const QString uid = deferredClearCommentUID;
    if (uid.isEmpty())
        return;
    ActionModel *model = commandModel();
    if (!model || !model->indexForUID(uid, QString()).isValid())
        return;
    if (m_view.selectionCount() != 1)
        m_view.changeSelectionByIndex(QString(), model->indexForUID(uid, QString()), 0, QString(), nullptr);

    const QPointer<ActionModel> guarded(model);
    XAQMLHelper dialogs;
    const int answer = dialogs.execDialogForApplication(
        AIActionMapWidget::tr("Clear comment"), AIActionMapWidget::tr("Clear comment"),
        AIActionMapWidget::tr(
            "Do you really want to clear the comment field for this task? This action cannot be undone."),
        QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Clear comment"));
    if (answer != 1)
        return;
    m_view.saveCachedUpdate();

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

    switch (m_view.mapStyle()) {
    case KanbanStyle: {
        auto *lane = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(m_view._kanbanCurrentIndex.model()));
        if (lane) {
            const QModelIndex card = lane->indexForUID(uid, QString());
            if (card.isValid()) {
                lane->reloadItemAtIndex(card);
                m_view.reloadNode(card);
            }
        }
        break;
    }
    case DashboardStyle:
        model->reloadItemAtIndex(index);
        m_view.update(index);
        break;
    default:
        if (m_view.model()) {
            const QModelIndex shown = m_view.model()->indexForUID(uid, QString());
            if (shown.isValid()) {
                m_view.model()->reloadItemAtIndex(shown);
                m_view.update(shown);
            }
        }
        break;
    }
    if (m_view.mapStyle() == DashboardStyle || m_view.mapStyle() == KanbanStyle || m_view.mapStyle() == EisenhowerStyle)
        m_view.loadInspectorValues();
}

// ---- Web links -----------------------------------------------------------------

void AIActionMapWidget::NoteAttachments::addWebLinkToItem(const QString &uid)
{
    m_view.closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    deferredWebLink = uid;
    QTimer::singleShot(1, &m_view, [this] { _addWebLinkToItem(); });
}

void AIActionMapWidget::NoteAttachments::_addWebLinkToItem()
{
    const QString taskUID = deferredWebLink;
    XAQMLHelper dialogs;
    if (dialogs.execInputForApplication(AIActionMapWidget::tr("Add Web Link"), AIActionMapWidget::tr("Add Web Link"),
                                        AIActionMapWidget::tr("Enter the URL of your Web Link."), QString(), QString(),
                                        AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Add Web Link"),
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
    AIActionMapWidget::NoteAttachments::showAttachmentError(model, AIActionMapWidget::tr("Error adding web link attachment"));
}

// ---- Refreshing a task's node ---------------------------------------------------

void AIActionMapWidget::NoteAttachments::reloadNodeAfterExternalValueChange(const QString &uid)
{
    if (m_view.mapStyle() == EisenhowerStyle || m_view.mapStyle() == DashboardStyle) {
        ActionModel *model = m_view.m_interaction->modelForCurrentPanel();
        if (!model)
            return;
        const QModelIndex index = model->indexForUID(uid, QString());
        if (!index.isValid())
            return;
        if (m_view.mapStyle() == DashboardStyle) {
            // The panel's row is read again from the database first.
            model->reloadItemAtIndex(index);
            m_view.update(index);
        } else {
            m_view.reloadNode(index);
        }
        return;
    }
    if (!m_view.model())
        return;
    const QModelIndex index = m_view.model()->indexForUID(uid, QString());
    if (index.isValid())
        m_view.reloadNode(index);
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewNotesFace::cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment)
{
    self().m_notes->cachedCommentChangedByIndex(index, comment);
}

void TaskViewNotesFace::cachedProjectCommentChanged(const QString &uid, const QString &comment)
{
    self().m_notes->cachedProjectCommentChanged(uid, comment);
}

void TaskViewNotesFace::cachedContextCommentChanged(const QString &uid, const QString &comment)
{
    self().m_notes->cachedContextCommentChanged(uid, comment);
}

void TaskViewNotesFace::showCommentInspectorForItem(const QString &uid)
{
    self().m_notes->showCommentInspectorForItem(uid);
}

void TaskViewNotesFace::clearCommentForItem(const QString &uid)
{
    self().m_notes->clearCommentForItem(uid);
}

void TaskViewNotesFace::addWebLinkToItem(const QString &uid)
{
    self().m_notes->addWebLinkToItem(uid);
}
