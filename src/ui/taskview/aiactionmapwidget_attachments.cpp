// Attachments of tasks: attaching files, the add and options pickers,
// previews and hand-overs to other programs, deleting, saving, the
// attachment browser's list and the node's attachment pill. Attachments the
// task model looks for again are kept in NoteAttachments (noteattachments.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/noteattachments.h"

#include "app/qmlnames.h"
#include "app/xaqmlhelper.h"
#include "core/filechooser.h"
#include "core/uiscale.h"
#include "core/urlopener.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/pickeractionobject.h"
#include "ui/taskview/attachmentpicture.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTimer>

// Attachments of tasks: attaching files, the add and options pickers of the
// task inspector, the picture preview, the hand-overs to the main window,
// deleting, the attachment browser's list and saving the selection's
// attachments into a folder.

namespace {

bool isPictureLink(const QString &link)
{
    const QString upper = link.toUpper();
    return upper.endsWith(QLatin1String(".JPG")) || upper.endsWith(QLatin1String(".JPEG"))
        || upper.endsWith(QLatin1String(".PNG"));
}

QString retryKey(const QString &uid, const QString &url)
{
    return uid + QLatin1Char('\n') + url;
}

// Whether a written file lies directly inside the folder the user chose.
bool isInsideFolder(const QString &path, const QString &folder)
{
    const QFileInfo written(path);
    const QString parent = QFileInfo(written.absolutePath()).canonicalFilePath();
    return !parent.isEmpty() && parent == QFileInfo(folder).canonicalFilePath() && !written.isSymLink();
}

} // namespace

// ---- Attaching a file -------------------------------------------------------------

void AIActionMapWidget::addAttachmentToItem(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    _addAttachmentOnDesktopToItem(uid);
}

void AIActionMapWidget::addAttachmentToCurrentItem()
{
    const QString uid = currentUID();
    if (selectionCount() == 1 && !uid.isEmpty())
        addAttachmentToItem(uid);
}

void AIActionMapWidget::addAttachmentToSelection()
{
    const QString uid = currentUID();
    if (uid.isEmpty())
        return;
    addAttachmentToItem(uid);
    reloadNode(currentIndex());
    selectIndex(currentIndex());
}

void AIActionMapWidget::_addAttachmentOnDesktopToItem(const QString &uid)
{
    const QString documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    // "*" and not "*.*": on Linux the latter hides every file without a dot.
    const QString path =
        FileChooser::current()->openFileName(nullptr, tr("Add Attachment"), documents, tr("Files (*)"));
    if (path.isEmpty())
        return;
    ActionModel *model = commandModel();
    if (!model)
        return;
    if (!m_notes->attachmentRetryModels.contains(model)) {
        m_notes->attachmentRetryModels.insert(model);
        connect(model, &ActionModel::attachmentRetryFinished, this, &AIActionMapWidget::attachmentRetryFinished);
        connect(model, &QObject::destroyed, this, [this, model] { m_notes->attachmentRetryModels.remove(model); });
    }
    const QString url = QStringLiteral("file://") + path;
    if (model->addAttachmentToUID(url, uid, 0)) {
        reloadNodeAfterExternalValueChange(uid);
        return;
    }
    // A file that is not there yet (or still empty) is looked for again by
    // the model; the outcome comes later and the view goes on meanwhile.
    if (model->isAttachmentRetryPending(uid) && model->lastErrorMessage().isEmpty()) {
        m_notes->attachmentRetryTasks.insert(retryKey(uid, url));
        qCDebug(lcUiTaskview) << "the attachment" << path << "is looked for again";
        return;
    }
    NoteAttachments::showAttachmentError(model, tr("Error adding attachment"));
}

void AIActionMapWidget::attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added)
{
    if (!m_notes->attachmentRetryTasks.remove(retryKey(uid, attachmentUrl)))
        return;
    if (added) {
        reloadNodeAfterExternalValueChange(uid);
        return;
    }
    NoteAttachments::showAttachmentError(qobject_cast<ActionModel *>(sender()), tr("Error adding attachment"));
}

// ---- The add picker and the options picker ------------------------------------------

QList<QObject *> AIActionMapWidget::addAttachmentActionPickerList()
{
    return {new PickerActionObject(tr("File"), QStringLiteral("FILE"), QString(), nullptr),
            new PickerActionObject(tr("Web Link"), QStringLiteral("URL_INPUT"), QString(), nullptr)};
}

int AIActionMapWidget::addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID)
{
    if (addToTaskUID.isEmpty())
        return 0;
    if (action == QLatin1String("FILE"))
        addAttachmentToItem(addToTaskUID);
    else if (action == QLatin1String("URL_INPUT"))
        addWebLinkToItem(addToTaskUID);
    return 0;
}

QList<QObject *> AIActionMapWidget::attachmentOptionsActionPickerList(const QString &attachmentUID)
{
    QList<QObject *> rows;
    if (attachmentUID.isEmpty() || !m_model)
        return rows;
    const QString type = m_model->getAttachmentTypeForAttachmentUID(attachmentUID);
    const QString link = m_model->getAttachmentLinkForAttachmentUID(attachmentUID);
    const bool picture = isPictureLink(link);
    const bool pictureMemo = type == QLatin1String("PictureMemo");
    const auto row = [&rows](const QString &label, const char *action) {
        rows.append(new PickerActionObject(label, QLatin1String(action), QString(), nullptr));
    };
    if (picture || pictureMemo)
        row(tr("Preview"), "PREVIEW");
    if (type == QLatin1String("URL") || pictureMemo || (type == QLatin1String("FILE") && picture))
        row(tr("Set as Thumbnail"), "THUMBNAIL");
    row(QString(), "-");
    row(tr("View (External)"), "VIEW");
    row(tr("Save as..."), "SAVE");
    row(QString(), "-");
    // Shown as it is in every language.
    row(QStringLiteral("Delete"), "DELETE");
    return rows;
}

int AIActionMapWidget::attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID)
{
    if (attachmentUID.isEmpty())
        return 0;
    if (action == QLatin1String("PREVIEW"))
        previewAttachment(attachmentUID);
    else if (action == QLatin1String("VIEW"))
        viewAttachment(attachmentUID);
    else if (action == QLatin1String("SHARE"))
        shareAttachment(attachmentUID);
    else if (action == QLatin1String("SAVE"))
        saveAttachment(attachmentUID);
    else if (action == QLatin1String("THUMBNAIL"))
        setAttachmentAsThumbnailForCurrentTask(attachmentUID);
    else if (action == QLatin1String("DELETE"))
        removeAttachment(attachmentUID);
    return 0;
}

// ---- Preview and hand-overs ------------------------------------------------------------

void AIActionMapWidget::previewAttachment(const QString &uid)
{
    if (!_sceneRoot)
        return;
    const int limit = int(1024 * uiScaleFactor());
    // The header is read first; a picture too large to decode, or no
    // picture at all, clears the preview.
    const QVariant stored = m_model ? m_model->getAttachmentForUID(uid) : QVariant();
    const QImage image = stored.isNull()
                             ? QImage()
                             : AttachmentPicture::decodePreview(QByteArray::fromBase64(stored.toByteArray()), limit);
    QString source;
    if (!image.isNull() && image.width() > 0) {
        source = QStringLiteral("data:image/png;base64,")
            + QString::fromLatin1(AttachmentPicture::pngBytes(image).toBase64());
    }
    QmlCall::invoke(_sceneRoot, QmlNames::TaskView::showAttachmentPreviewBase64Image, {source});
}

void AIActionMapWidget::viewAttachment(const QString &uid)
{
    emit viewAttachmentRequested(uid);
}

void AIActionMapWidget::shareAttachment(const QString &uid)
{
    emit shareAttachmentRequested(uid);
}

void AIActionMapWidget::saveAttachment(const QString &uid)
{
    emit saveAttachmentRequested(uid);
}

void AIActionMapWidget::openExternalViewerForAttachment(const QString &uid)
{
    emit openViewerForAttachment(uid);
}

// ---- Deleting --------------------------------------------------------------------------

void AIActionMapWidget::removeAttachment(const QString &uid)
{
    m_notes->deferredRemoveAttachmentUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_removeAttachment);
}

void AIActionMapWidget::_removeAttachment()
{
    closeAllPickers(nullptr, false);
    const QString uid = m_notes->deferredRemoveAttachmentUID;
    if (uid.isEmpty())
        return;
    XAQMLHelper dialogs;
    if (dialogs.execDialogForApplication(
            tr("Delete Attachment"), tr("Delete Attachment"),
            tr("Are you sure you want to permanently delete this attachment? This action cannot be undone."),
            QString(), QString(), tr("Cancel"), tr("Delete"))
        != 1)
        return;
    // Looked up again: a sync may have removed it while the question was open.
    if (!m_model || m_model->getAttachmentTypeForAttachmentUID(uid).isEmpty())
        return;
    if (!m_model->removeAttachment(uid))
        qCWarning(lcUiTaskview) << "the attachment" << uid << "could not be deleted";
    attachmentsChangedForUID(currentUID());
}

void AIActionMapWidget::attachmentsChangedForUID(const QString &uid)
{
    Q_UNUSED(uid)
    // Whatever task changed, the current task's node and the inspector show
    // its attachments and thumbnail.
    const QString current = currentUID();
    if (!current.isEmpty())
        reloadNodeAfterExternalValueChange(current);
    loadInspectorValues();
}

// ---- The browser's list and the selection's attachments ---------------------------------

QList<QObject *> AIActionMapWidget::attachmentModel(const QString &uid)
{
    if (uid.isEmpty() || !m_model)
        return {};
    return m_model->getAttachmentNameListForUID(uid, false, nullptr);
}

QStringList AIActionMapWidget::getAttachmentListForSelection() const
{
    ActionModel *model = commandModel();
    if (!model)
        return {};
    QItemSelectionModel *selection = _selectionModel;
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) {
        selection = currentPanel() ? selectionModelForCurrentPanel() : nullptr;
        if (!selection || !selection->hasSelection())
            return {};
    }
    if (!selection)
        return {};
    QStringList result;
    QSet<QString> seen;
    for (const QModelIndex &row : selection->selectedRows(0)) {
        const QString taskUID = row.sibling(row.row(), ActionModel::UidColumn).data().toString();
        for (const QString &attachment : model->getAttachmentListForUID(taskUID, false)) {
            if (!seen.contains(attachment)) {
                seen.insert(attachment);
                result.append(attachment);
            }
        }
    }
    return result;
}

void AIActionMapWidget::saveAttachmentsForSelection()
{
    if (getAttachmentListForSelection().isEmpty())
        return;
    QTimer::singleShot(1, this, &AIActionMapWidget::_saveAttachmentsForSelectionOnDesktop);
}

void AIActionMapWidget::saveAllAttachments()
{
    saveAttachmentsForSelection();
}

void AIActionMapWidget::_saveAttachmentsForSelectionOnDesktop()
{
    const QString downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0);
    const QString folder = FileChooser::current()->existingDirectory(nullptr, tr("Save Attachments to"), downloads);
    if (folder.isEmpty())
        return;
    const QStringList attachments = getAttachmentListForSelection();
    ActionModel *model = commandModel();
    if (attachments.isEmpty() || !model)
        return;
    bool anySaved = false;
    bool anyFailed = false;
    for (const QString &attachment : attachments) {
        const QString path = model->saveAttachmentToFolderForUID(attachment, folder, false);
        if (path.isEmpty()) {
            anyFailed = true;
        } else if (!isInsideFolder(path, folder)) {
            // Names arrive from other devices; nothing may land elsewhere.
            qCWarning(lcUiTaskview) << "an attachment was written outside the chosen folder:" << path;
            anyFailed = true;
        } else {
            anySaved = true;
        }
    }
    if (anySaved && !UrlOpener::instance()->openUrl(QUrl::fromLocalFile(folder)))
        qCDebug(lcUiTaskview) << "the desktop did not show the folder" << folder;
    if (anyFailed) {
        XAQMLHelper dialogs;
        dialogs.execDialogForApplication(
            tr("Save attachments"), tr("Error saving attachments"),
            tr("An error occurred while saving attachments. Please check write privileges and available space."),
            QString(), QString(), tr("Close"), QString());
    }
}

// ---- The node's attachment pill -------------------------------------------------------------

void AIActionMapWidget::goToAttachmentForItem(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectTaskOfCommand(uid);
    emit goToAttachmentForItemRequested(uid);
}
