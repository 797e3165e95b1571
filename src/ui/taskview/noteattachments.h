#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>

class ActionModel;

// The notes, web links, attachments and thumbnails of tasks: the note the
// inspector caches while the user types and its saving, the attachment
// pickers and commands, the web views loading snapshots for thumbnails and
// the attachments the task model looks for again. The bodies live in
// aiactionmapwidget_notes.cpp, _attachments.cpp and _thumbnails.cpp; the
// view's members of the same names hand on to them. The pending note is
// also saved by the edits before a rebuild.
struct AIActionMapWidget::NoteAttachments
{
    // The view the collaborator works for: its models, scene and signals.
    explicit NoteAttachments(AIActionMapWidget &view)
        : m_view(view)
    {}
    NoteAttachments(const NoteAttachments &) = delete;
    NoteAttachments &operator=(const NoteAttachments &) = delete;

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
    QList<QPointer<QQuickItem>> snapshotViews;
    int snapshotTimeoutMs = 30000;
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
    // Refreshes the current task's node and the task inspector after its
    // attachments or its thumbnail changed.
    void attachmentsChangedForUID(const QString &uid);

    // The bodies of the view's members of these families; the view's
    // own members of the same names hand on to them.
    // Attachments (aiactionmapwidget_attachments.cpp).
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToCurrentItem();
    void addAttachmentToSelection();
    void attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added);
    QList<QObject *> addAttachmentActionPickerList();
    int addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID);
    QList<QObject *> attachmentOptionsActionPickerList(const QString &attachmentUID);
    int attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID);
    void previewAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    void openExternalViewerForAttachment(const QString &uid);
    void removeAttachment(const QString &uid);
    QList<QObject *> attachmentModel(const QString &uid);
    QStringList getAttachmentListForSelection() const;
    void saveAttachmentsForSelection();
    void saveAllAttachments();
    void _saveAttachmentsForSelectionOnDesktop();
    void goToAttachmentForItem(const QString &uid);
    // Thumbnails (aiactionmapwidget_thumbnails.cpp).
    void setWebThumbnailTimeout(int milliseconds);
    QList<QQuickItem *> webThumbnailViews() const;
    void setAttachmentAsThumbnailForCurrentTask(const QString &uid);
    void _webThumbnailLoadFailed(const QVariant &item);
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QImage &thumbnail,
                                                              const QVariant &item);
    void setThumbnailForCurrentTask(const QImage &thumbnail);
    void removeThumbnailForTaskUID(const QString &uid);
    // Notes and web links (aiactionmapwidget_notes.cpp).
    void cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment);
    void cachedProjectCommentChanged(const QString &uid, const QString &comment);
    void cachedContextCommentChanged(const QString &uid, const QString &comment);
    void showCommentInspectorForItem(const QString &uid);
    void clearCommentForItem(const QString &uid);
    void addWebLinkToItem(const QString &uid);


private:
    AIActionMapWidget &m_view;

    // Attachments (aiactionmapwidget_attachments.cpp).
    void _addAttachmentOnDesktopToItem(const QString &uid);
    void _removeAttachment();
    // Thumbnails (aiactionmapwidget_thumbnails.cpp).
    void _setAttachmentAsThumbnailForCurrentTask();
    void _removeThumbnail();
    // Notes and web links (aiactionmapwidget_notes.cpp).
    // The model a command of a task works on: the current panel's on the
    // dashboard and in the matrix, else the shown one.
    ActionModel *commandModel() const;
    // Selects the task of a command unless exactly one task is selected.
    void selectTaskOfCommand(const QString &uid);
    void _showCommentInspectorForItem();
    void _clearCommentForItem();
    void _addWebLinkToItem();
    void reloadNodeAfterExternalValueChange(const QString &uid);
};
