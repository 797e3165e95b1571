// Attachments of tasks: attaching files, the add and options pickers,
// previews and hand-overs to other programs, deleting, saving, the
// attachment browser's list and the node's attachment pill. Attachments the
// task model looks for again are kept in NoteAttachments (noteattachments.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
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

// Carries attachments from the user to the task model and back. Calls reach NoteAttachments
// through the TaskViewNotesFace forwards at the end; the two pickers send back an action string,
// which the selection handlers turn into a call of the matching method. Viewing, sharing and
// saving one attachment leave as signals of the view, while adding, deleting and saving a whole
// selection work on the model here. Two pieces of state outlive a call: attachmentRetryTasks,
// which holds the files the model is still looking for, and deferredRemoveAttachmentUID, which
// bridges the short timer before the delete question.
bool isPictureLink(const QString &link)
{
    // Upper-casing makes the test blind to case, so "photo.Jpeg" counts as a picture. Only the end
    // of the text is looked at: "a.png?x=1" does not count.
    const QString upper = link.toUpper();
    return upper.endsWith(QLatin1String(".JPG")) || upper.endsWith(QLatin1String(".JPEG"))
           || upper.endsWith(QLatin1String(".PNG"));
}

QString retryKey(const QString &uid, const QString &url)
{
    // The line break keeps the two parts apart, so that "a" with "bc" and "ab" with "c" give
    // different keys. Adding and answering must build the key from exactly the same URL text, or
    // the answer is not recognised.
    return uid + QLatin1Char('\n') + url;
}

// Whether a written file lies directly inside the folder the user chose.
bool isInsideFolder(const QString &path, const QString &folder)
{
    const QFileInfo written(path);
    // Both sides are made canonical, which resolves links and "..": for the folder /home/u/out, a
    // file reported as /home/u/out/../x.txt has the parent /home/u and is turned down, as is one
    // in a subfolder.
    const QString parent = QFileInfo(written.absolutePath()).canonicalFilePath();
    // A path that does not exist has an empty canonical form, so without the first test two
    // missing folders would compare as equal. A symbolic link is refused because its content may
    // lie elsewhere although its name is in the folder.
    return !parent.isEmpty() && parent == QFileInfo(folder).canonicalFilePath() && !written.isSymLink();
}

} // namespace

// ---- Attaching a file -------------------------------------------------------------

void AIActionMapWidget::NoteAttachments::addAttachmentToItem(const QString &uid)
{
    // Open pickers close even when the UID is empty and nothing else happens.
    m_view.closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    // The task is selected before the file dialog opens, so the selection stays on it even if the
    // user then cancels.
    selectTaskOfCommand(uid);
    _addAttachmentOnDesktopToItem(uid);
}

void AIActionMapWidget::NoteAttachments::addAttachmentToCurrentItem()
{
    const QString uid = m_view.currentUID();
    // Works only with exactly one selected task; with none or several the call does nothing.
    if (m_view.selectionCount() == 1 && !uid.isEmpty())
        addAttachmentToItem(uid);
}

void AIActionMapWidget::NoteAttachments::addAttachmentToSelection()
{
    // Unlike addAttachmentToCurrentItem, this does not look at the selection count: the file goes
    // to the current task alone, however many are selected.
    const QString uid = m_view.currentUID();
    if (uid.isEmpty())
        return;
    addAttachmentToItem(uid);
    // Runs whether or not a file was attached, since addAttachmentToItem reports no result. The
    // index is asked for again on each line instead of being kept across the dialog and the
    // reload.
    m_view.reloadNode(m_view.currentIndex());
    m_view.selectIndex(m_view.currentIndex());
}

void AIActionMapWidget::NoteAttachments::_addAttachmentOnDesktopToItem(const QString &uid)
{
    // value(0) gives an empty string when the platform names no such folder, where first() would
    // need a list that is not empty.
    const QString documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    // "*" and not "*.*": on Linux the latter hides every file without a dot.
    const QString path = FileChooser::current()->openFileName(nullptr, AIActionMapWidget::tr("Add Attachment"),
                                                              documents, AIActionMapWidget::tr("Files (*)"));
    // An empty path means the user cancelled, which is not an error.
    if (path.isEmpty())
        return;
    // Fetched after the dialog has closed, so no model pointer is held while the user chooses.
    ActionModel *model = commandModel();
    if (!model)
        return;
    // Each model is connected once, and before the file is handed to it, so that the outcome of a
    // retry finds its receiver.
    if (!attachmentRetryModels.contains(model)) {
        attachmentRetryModels.insert(model);
        QObject::connect(model, &ActionModel::attachmentRetryFinished, &m_view,
                         &AIActionMapWidget::attachmentRetryFinished);
        // Drops the pointer of a model that is gone. Otherwise a new model created at the same
        // address would be taken for connected and its outcomes would never arrive.
        QObject::connect(model, &QObject::destroyed, &m_view, [this, model] { attachmentRetryModels.remove(model); });
    }
    const QString url = QStringLiteral("file://") + path;
    if (model->addAttachmentToUID(url, uid, 0)) {
        reloadNodeAfterExternalValueChange(uid);
        return;
    }
    // A file that is not there yet (or still empty) is looked for again by
    // the model; the outcome comes later and the view goes on meanwhile.
    if (model->isAttachmentRetryPending(uid) && model->lastErrorMessage().isEmpty()) {
        // Remembers that this view asked for the file; attachmentRetryFinished ignores outcomes
        // that have no entry here.
        attachmentRetryTasks.insert(retryKey(uid, url));
        qCDebug(lcUiTaskview) << "the attachment" << path << "is looked for again";
        return;
    }
    // Reached when the model refused the file and either is not looking for it again or has
    // already set an error message.
    AIActionMapWidget::NoteAttachments::showAttachmentError(model, AIActionMapWidget::tr("Error adding attachment"));
}

void AIActionMapWidget::NoteAttachments::attachmentRetryFinished(const QString &attachmentUrl, const QString &uid,
                                                                 bool added)
{
    // remove() tells whether the pair was there, so this one call both filters out retries not
    // started here and makes sure an outcome is handled once only.
    if (!attachmentRetryTasks.remove(retryKey(uid, attachmentUrl)))
        return;
    if (added) {
        reloadNodeAfterExternalValueChange(uid);
        return;
    }
    // sender() is known only while the view runs a slot called by a signal. In a direct call it is
    // null, and so is the model passed on.
    AIActionMapWidget::NoteAttachments::showAttachmentError(qobject_cast<ActionModel *>(m_view.sender()),
                                                            AIActionMapWidget::tr("Error adding attachment"));
}

// ---- The add picker and the options picker ------------------------------------------

QList<QObject *> AIActionMapWidget::NoteAttachments::addAttachmentActionPickerList()
{
    // The second argument is the action that addAttachmentActionPickerSelection compares with. It
    // is not translated, unlike the label, and both places must change together.
    return {new PickerActionObject(AIActionMapWidget::tr("File"), QStringLiteral("FILE"), QString(), nullptr),
            new PickerActionObject(AIActionMapWidget::tr("Web Link"), QStringLiteral("URL_INPUT"), QString(), nullptr)};
}

int AIActionMapWidget::NoteAttachments::addAttachmentActionPickerSelection(const QString &action,
                                                                           const QString &addToTaskUID)
{
    // Without a task there is nothing to add to. An unknown action is ignored too, and the result
    // is 0 in every case.
    if (addToTaskUID.isEmpty())
        return 0;
    if (action == QLatin1String("FILE"))
        addAttachmentToItem(addToTaskUID);
    else if (action == QLatin1String("URL_INPUT"))
        addWebLinkToItem(addToTaskUID);
    return 0;
}

QList<QObject *> AIActionMapWidget::NoteAttachments::attachmentOptionsActionPickerList(const QString &attachmentUID)
{
    QList<QObject *> rows;
    // With no attachment or no model the picker gets no rows at all, not even the ones that do not
    // depend on the type.
    if (attachmentUID.isEmpty() || !m_view.model())
        return rows;
    const QString type = m_view.model()->getAttachmentTypeForAttachmentUID(attachmentUID);
    const QString link = m_view.model()->getAttachmentLinkForAttachmentUID(attachmentUID);
    const bool picture = isPictureLink(link);
    const bool pictureMemo = type == QLatin1String("PictureMemo");
    const auto row = [&rows](const QString &label, const char *action) {
        rows.append(new PickerActionObject(label, QLatin1String(action), QString(), nullptr));
    };
    // A FILE ending in .png gets both Preview and Set as Thumbnail, one ending in .pdf gets
    // neither. A URL can always become the thumbnail, but has a preview only if its link ends like
    // a picture.
    if (picture || pictureMemo)
        row(AIActionMapWidget::tr("Preview"), "PREVIEW");
    if (type == QLatin1String("URL") || pictureMemo || (type == QLatin1String("FILE") && picture))
        row(AIActionMapWidget::tr("Set as Thumbnail"), "THUMBNAIL");
    // A row without a label whose action "-" matches no branch of
    // attachmentOptionsActionPickerSelection, so choosing it would do nothing.
    row(QString(), "-");
    row(AIActionMapWidget::tr("View (External)"), "VIEW");
    row(AIActionMapWidget::tr("Save as..."), "SAVE");
    row(QString(), "-");
    // Shown as it is in every language.
    row(QStringLiteral("Delete"), "DELETE");
    return rows;
}

int AIActionMapWidget::NoteAttachments::attachmentOptionsActionPickerSelection(const QString &action,
                                                                               const QString &attachmentUID)
{
    if (attachmentUID.isEmpty())
        return 0;
    // The strings must match the actions given out by attachmentOptionsActionPickerList; anything
    // else, "-" included, falls through without effect.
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

void AIActionMapWidget::NoteAttachments::previewAttachment(const QString &uid)
{
    if (!m_view._sceneRoot)
        return;
    // The size limit grows with the interface scale: a factor of 1.5 gives 1536.
    const int limit = int(1024 * uiScaleFactor());
    // The header is read first; a picture too large to decode, or no
    // picture at all, clears the preview.
    const QVariant stored = m_view.model() ? m_view.model()->getAttachmentForUID(uid) : QVariant();
    // The model stores the attachment as base64 text, so it is turned back into bytes before
    // decoding. A missing model ends up as a null image as well.
    const QImage image = stored.isNull()
                             ? QImage()
                             : AttachmentPicture::decodePreview(QByteArray::fromBase64(stored.toByteArray()), limit);
    QString source;
    if (!image.isNull() && image.width() > 0) {
        // The picture is encoded anew as PNG, so the type named in the data URL is right whatever
        // format was stored.
        source = QStringLiteral("data:image/png;base64,")
                 + QString::fromLatin1(AttachmentPicture::pngBytes(image).toBase64());
    }
    // Called with an empty source too; leaving the call out would keep the previous picture on
    // show.
    QmlCall::invoke(m_view._sceneRoot, QmlNames::TaskView::showAttachmentPreviewBase64Image, {source});
}

void AIActionMapWidget::NoteAttachments::viewAttachment(const QString &uid)
{
    // This method and the three after it only emit a signal of the view and do not check the UID;
    // the work is done by whatever is connected.
    emit m_view.viewAttachmentRequested(uid);
}

void AIActionMapWidget::NoteAttachments::shareAttachment(const QString &uid)
{
    emit m_view.shareAttachmentRequested(uid);
}

void AIActionMapWidget::NoteAttachments::saveAttachment(const QString &uid)
{
    emit m_view.saveAttachmentRequested(uid);
}

void AIActionMapWidget::NoteAttachments::openExternalViewerForAttachment(const QString &uid)
{
    emit m_view.openViewerForAttachment(uid);
}

// ---- Deleting --------------------------------------------------------------------------

void AIActionMapWidget::NoteAttachments::removeAttachment(const QString &uid)
{
    // _removeAttachment takes no argument, so the UID waits in this field until the timer fires.
    deferredRemoveAttachmentUID = uid;
    // Lets the picker's selection call return first, because _removeAttachment closes all pickers.
    // With the view as context object, the call is dropped if the view is destroyed before then.
    QTimer::singleShot(1, &m_view, [this] { _removeAttachment(); });
}

void AIActionMapWidget::NoteAttachments::_removeAttachment()
{
    m_view.closeAllPickers(nullptr, false);
    // A copy, so that another removeAttachment call during the question cannot change which
    // attachment the answer applies to.
    const QString uid = deferredRemoveAttachmentUID;
    if (uid.isEmpty())
        return;
    XAQMLHelper dialogs;
    // Only the answer 1 goes on to delete; every other result leaves the attachment alone.
    if (dialogs.execDialogForApplication(
            AIActionMapWidget::tr("Delete Attachment"), AIActionMapWidget::tr("Delete Attachment"),
            AIActionMapWidget::tr(
                "Are you sure you want to permanently delete this attachment? This action cannot be undone."),
            QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Delete"))
        != 1)
        return;
    // Looked up again: a sync may have removed it while the question was open.
    if (!m_view.model() || m_view.model()->getAttachmentTypeForAttachmentUID(uid).isEmpty())
        return;
    if (!m_view.model()->removeAttachment(uid))
        qCWarning(lcUiTaskview) << "the attachment" << uid << "could not be deleted";
    // Runs after a failed deletion as well, and is given the UID of the current task, not that of
    // the attachment.
    attachmentsChangedForUID(m_view.currentUID());
}

// ---- The browser's list and the selection's attachments ---------------------------------

QList<QObject *> AIActionMapWidget::NoteAttachments::attachmentModel(const QString &uid)
{
    if (uid.isEmpty() || !m_view.model())
        return {};
    return m_view.model()->getAttachmentNameListForUID(uid, false, nullptr);
}

QStringList AIActionMapWidget::NoteAttachments::getAttachmentListForSelection() const
{
    ActionModel *model = commandModel();
    if (!model)
        return {};
    QItemSelectionModel *selection = m_view.selectionModel();
    // These two styles show several panels, each with a selection of its own, so the view's
    // selection model is replaced by that of the current panel. With no current panel the list is
    // empty.
    if (m_view.mapStyle() == DashboardStyle || m_view.mapStyle() == EisenhowerStyle) {
        selection = m_view.currentPanel() ? m_view.m_interaction->selectionModelForCurrentPanel() : nullptr;
        if (!selection || !selection->hasSelection())
            return {};
    }
    if (!selection)
        return {};
    QStringList result;
    // The set finds duplicates while the list keeps the order of first appearance: tasks with a, b
    // and b, c give a, b, c.
    QSet<QString> seen;
    for (const QModelIndex &row : selection->selectedRows(0)) {
        // The selected index is in column 0, the task's UID in another column of the same row.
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

void AIActionMapWidget::NoteAttachments::saveAttachmentsForSelection()
{
    // Spares the user a folder dialog when there is nothing to save.
    if (getAttachmentListForSelection().isEmpty())
        return;
    QTimer::singleShot(1, &m_view, &AIActionMapWidget::_saveAttachmentsForSelectionOnDesktop);
}

void AIActionMapWidget::NoteAttachments::saveAllAttachments()
{
    saveAttachmentsForSelection();
}

void AIActionMapWidget::NoteAttachments::_saveAttachmentsForSelectionOnDesktop()
{
    const QString downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0);
    const QString folder =
        FileChooser::current()->existingDirectory(nullptr, AIActionMapWidget::tr("Save Attachments to"), downloads);
    if (folder.isEmpty())
        return;
    // Collected again, not passed on from saveAttachmentsForSelection, because the selection and
    // the model may have changed while the timer and the dialog ran.
    const QStringList attachments = getAttachmentListForSelection();
    ActionModel *model = commandModel();
    if (attachments.isEmpty() || !model)
        return;
    bool anySaved = false;
    bool anyFailed = false;
    for (const QString &attachment : attachments) {
        const QString path = model->saveAttachmentToFolderForUID(attachment, folder, false);
        // An empty path is how the model reports that it wrote nothing. The loop goes on, so one
        // failure does not stop the others.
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
    // Success and failure are tracked apart: with two of three files saved, the folder is opened
    // and the error is shown as well.
    if (anySaved && !UrlOpener::instance()->openUrl(QUrl::fromLocalFile(folder)))
        qCDebug(lcUiTaskview) << "the desktop did not show the folder" << folder;
    // One message stands for the whole batch, however many files failed.
    if (anyFailed) {
        XAQMLHelper dialogs;
        dialogs.execDialogForApplication(
            AIActionMapWidget::tr("Save attachments"), AIActionMapWidget::tr("Error saving attachments"),
            AIActionMapWidget::tr(
                "An error occurred while saving attachments. Please check write privileges and available space."),
            QString(), QString(), AIActionMapWidget::tr("Close"), QString());
    }
}

// ---- The node's attachment pill -------------------------------------------------------------

void AIActionMapWidget::NoteAttachments::goToAttachmentForItem(const QString &uid)
{
    m_view.closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    // Selected before the signal goes out, so that its receivers already find this task selected.
    selectTaskOfCommand(uid);
    emit m_view.goToAttachmentForItemRequested(uid);
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewNotesFace::addAttachmentToItem(const QString &uid)
{
    // The forwards from here on add no checks of their own; empty UIDs and the like are dealt with
    // in NoteAttachments.
    self().m_notes->addAttachmentToItem(uid);
}

void TaskViewNotesFace::addAttachmentToCurrentItem()
{
    self().m_notes->addAttachmentToCurrentItem();
}

void TaskViewNotesFace::addAttachmentToSelection()
{
    self().m_notes->addAttachmentToSelection();
}

void TaskViewNotesFace::attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added)
{
    // The model's signal is connected to the view, not to NoteAttachments, and this step is what
    // makes m_view.sender() name the model.
    self().m_notes->attachmentRetryFinished(attachmentUrl, uid, added);
}

QList<QObject *> TaskViewNotesFace::addAttachmentActionPickerList()
{
    return self().m_notes->addAttachmentActionPickerList();
}

int TaskViewNotesFace::addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID)
{
    return self().m_notes->addAttachmentActionPickerSelection(action, addToTaskUID);
}

QList<QObject *> TaskViewNotesFace::attachmentOptionsActionPickerList(const QString &attachmentUID)
{
    return self().m_notes->attachmentOptionsActionPickerList(attachmentUID);
}

int TaskViewNotesFace::attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID)
{
    return self().m_notes->attachmentOptionsActionPickerSelection(action, attachmentUID);
}

void TaskViewNotesFace::previewAttachment(const QString &uid)
{
    self().m_notes->previewAttachment(uid);
}

void TaskViewNotesFace::viewAttachment(const QString &uid)
{
    self().m_notes->viewAttachment(uid);
}

void TaskViewNotesFace::shareAttachment(const QString &uid)
{
    self().m_notes->shareAttachment(uid);
}

void TaskViewNotesFace::saveAttachment(const QString &uid)
{
    self().m_notes->saveAttachment(uid);
}

void TaskViewNotesFace::openExternalViewerForAttachment(const QString &uid)
{
    self().m_notes->openExternalViewerForAttachment(uid);
}

void TaskViewNotesFace::removeAttachment(const QString &uid)
{
    self().m_notes->removeAttachment(uid);
}

QList<QObject *> TaskViewNotesFace::attachmentModel(const QString &uid)
{
    return self().m_notes->attachmentModel(uid);
}

QStringList TaskViewNotesFace::getAttachmentListForSelection() const
{
    return self().m_notes->getAttachmentListForSelection();
}

void TaskViewNotesFace::saveAttachmentsForSelection()
{
    self().m_notes->saveAttachmentsForSelection();
}

void TaskViewNotesFace::saveAllAttachments()
{
    self().m_notes->saveAllAttachments();
}

void TaskViewNotesFace::_saveAttachmentsForSelectionOnDesktop()
{
    // The timer in saveAttachmentsForSelection comes back in through this forward, as it needs a
    // member of the view to call.
    self().m_notes->_saveAttachmentsForSelectionOnDesktop();
}

void TaskViewNotesFace::goToAttachmentForItem(const QString &uid)
{
    self().m_notes->goToAttachmentForItem(uid);
}
