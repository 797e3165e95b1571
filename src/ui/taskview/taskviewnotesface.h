#pragma once

#include "ui/taskview/taskviewinspectorface.h"

// The notes' face of the task view: notes and web links, attachments and
// thumbnails. Its members hand on to the notes and attachments
// (noteattachments.h).
class TaskViewNotesFace : public TaskViewInspectorFace
{
    Q_OBJECT
public:
    explicit TaskViewNotesFace(QObject *parent = nullptr)
        : TaskViewInspectorFace(parent)
    {}

    // ---- Notes and web links (aiactionmapwidget_notes.cpp) -----------------------------------
public slots:
    void showCommentInspectorForItem(const QString &uid);
    void clearCommentForItem(const QString &uid);
    void addWebLinkToItem(const QString &uid);
    // The inspector's note edits, cached until saveCachedUpdate() writes them.
    void cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment);
    void cachedProjectCommentChanged(const QString &uid, const QString &comment);
    void cachedContextCommentChanged(const QString &uid, const QString &comment);

    // ---- Attachments (aiactionmapwidget_attachments.cpp) -------------------------------------
public:
    Q_INVOKABLE QList<QObject *> addAttachmentActionPickerList();
    Q_INVOKABLE int addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID);
    Q_INVOKABLE QList<QObject *> attachmentOptionsActionPickerList(const QString &attachmentUID);
    Q_INVOKABLE int attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID);
    Q_INVOKABLE QList<QObject *> attachmentModel(const QString &uid);
    QStringList getAttachmentListForSelection() const;

public slots:
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToCurrentItem();
    void previewAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    void removeAttachment(const QString &uid);
    void saveAllAttachments();
    void _saveAttachmentsForSelectionOnDesktop();
    void addAttachmentToSelection();
    void saveAttachmentsForSelection();
    Q_INVOKABLE void openExternalViewerForAttachment(const QString &uid);
    void goToAttachmentForItem(const QString &uid);

protected slots:
    // The outcome of an attachment the task model looks for again later.
    void attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added);

    // ---- Thumbnails (aiactionmapwidget_thumbnails.cpp) ---------------------------------------
public:
    // How long a web page may take to load for its snapshot before its web
    // view is released (30 s unless a test sets it).
    void setWebThumbnailTimeout(int milliseconds);
    // The web views loading pages for snapshots now.
    QList<QQuickItem *> webThumbnailViews() const;
    // The web view's page could not be loaded: the view is given back.
    Q_INVOKABLE void _webThumbnailLoadFailed(const QVariant &item);

public slots:
    void setAttachmentAsThumbnailForCurrentTask(const QString &uid);
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QImage &thumbnail,
                                                              const QVariant &item);
    void setThumbnailForCurrentTask(const QImage &thumbnail);
    void removeThumbnailForTaskUID(const QString &uid);
};
