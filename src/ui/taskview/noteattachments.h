#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>

class ActionModel;

// What the notes, web links, attachments and thumbnails of tasks keep
// between calls: the note the inspector caches while the user types, the
// tasks their deferred commands act on, the web views loading snapshots and
// the attachments the task model looks for again. The controller's notes,
// attachments and thumbnails families read and write it; the pending note
// is also saved by the edits before a rebuild.
struct AIActionMapWidget::NoteAttachments
{
    // A task note cached while the user types. The task is kept by a
    // persistent index and its UID, with the model it belongs to: after a
    // reload the note is saved by UID or dropped.
    bool taskCommentPending = false;
    QPersistentModelIndex pendingCommentIndex;
    QString pendingCommentUID;
    QPointer<ActionModel> pendingCommentModel;
    QString pendingComment;
    // The note of the shown list (a project or context), cached likewise.
    bool listCommentPending = false;
    QString pendingListUID;
    QString pendingListComment;

    // The tasks and links the deferred twins of the public commands act on.
    QString deferredCommentInspectorUID;
    QString deferredClearCommentUID;
    QString deferredWebLink;
    QString deferredRemoveThumbnailUID;
    QString deferredThumbnailUID;
    QString deferredRemoveAttachmentUID;

    // The web views loading pages for snapshots now, and how long one may
    // take before it is given back.
    QList<QPointer<QQuickItem>> webThumbnailViews;
    int webThumbnailTimeout = 30000;
    // The attachments the task model looks for again later.
    QSet<ActionModel *> attachmentRetryModels;
    QSet<QString> attachmentRetryTasks;

    // Writes the cached notes: a task's through the model its task belongs
    // to (found again by UID after a reload), the shown list's through the
    // shown model as a context's or a project's note.
    void savePendingNotes(ActionModel *shown, bool shownIsContext);
    // Tells the user why an attachment could not be added, with the task
    // model's reason, and clears that reason.
    static void showAttachmentError(ActionModel *model, const QString &title);
    // Gives a snapshot's web view back: hidden at once, destroyed later.
    void releaseWebThumbnailView(QQuickItem *view);
};
