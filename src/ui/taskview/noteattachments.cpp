// The notes' and attachments' own logic: writing the cached notes, telling
// the user why an attachment failed, giving back a snapshot's web view, and
// showing the current task anew once its attachments or thumbnail changed.
#include "ui/taskview/noteattachments.h"

#include "app/xaqmlhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/logging.h"

void AIActionMapWidget::NoteAttachments::showAttachmentError(ActionModel *model, const QString &title)
{
    const QPointer<ActionModel> guarded(model);
    const QString reason = model ? model->lastErrorMessage() : QString();
    qCWarning(lcUiTaskview).noquote() << title << reason;
    XAQMLHelper dialogs;
    dialogs.execSimpleDialogWithCloseButton(title, reason);
    if (guarded)
        guarded->clearLastErrorMessage();
}

void AIActionMapWidget::NoteAttachments::releaseWebThumbnailView(QQuickItem *view)
{
    if (!view)
        return;
    snapshotViews.removeAll(QPointer<QQuickItem>(view));
    view->setVisible(false);
    view->deleteLater();
}

void AIActionMapWidget::NoteAttachments::savePendingNotes(ActionModel *shown, bool shownIsContext)
{
    if (taskCommentPending) {
        // The note is written once, through the model its task belongs to.
        // After that model reloaded its rows, the task is found again by its
        // UID; a task that is gone takes its note with it.
        ActionModel *target = pendingCommentModel ? pendingCommentModel.data() : shown;
        if (!target) {
            qCDebug(lcTaskView) << "saveCachedUpdate: no list to save the note in";
            return;
        }
        QModelIndex index = pendingCommentModel ? QModelIndex(pendingCommentIndex) : QModelIndex();
        if (!index.isValid() && !pendingCommentUID.isEmpty())
            index = target->indexForUID(pendingCommentUID, QString());
        if (!index.isValid() || index.model() != target) {
            qCDebug(lcTaskView) << "saveCachedUpdate: the task of the note is no longer shown";
            taskCommentPending = false;
            pendingCommentIndex = QPersistentModelIndex();
        } else {
            const int commentColumn = ActionModel::getColumnFromFieldName(QStringLiteral("comment"));
            const int htmlColumn = ActionModel::getColumnFromFieldName(QStringLiteral("delegatedto"));
            const QModelIndex comment = index.sibling(index.row(), commentColumn);
            if (comment.data(Qt::EditRole).toString() != pendingComment) {
                target->setData(comment, pendingComment, Qt::EditRole);
                // "1" marks the note as HTML.
                target->setData(index.sibling(index.row(), htmlColumn), QStringLiteral("1"),
                                Qt::EditRole);
                taskCommentPending = false;
                pendingCommentIndex = QPersistentModelIndex();
            }
        }
    }

    if (listCommentPending && shown) {
        if (shownIsContext) {
            if (!shown->setContextCommentForContextUID(pendingListUID, pendingListComment))
                qCWarning(lcUiTaskview) << "could not store the note of context" << pendingListUID;
        } else if (!shown->setProjectCommentForProjectUID(pendingListUID, pendingListComment)) {
            qCWarning(lcUiTaskview) << "could not store the note of project" << pendingListUID;
        }
        listCommentPending = false;
    }
}

void AIActionMapWidget::NoteAttachments::attachmentsChangedForUID(const QString &uid)
{
    Q_UNUSED(uid)
    // Whatever task changed, the current task's node and the inspector show
    // its attachments and thumbnail.
    const QString current = m_view.currentUID();
    if (!current.isEmpty())
        reloadNodeAfterExternalValueChange(current);
    m_view.loadInspectorValues();
}
