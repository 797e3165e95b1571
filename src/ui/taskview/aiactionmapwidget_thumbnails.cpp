// Thumbnails of tasks: a picture attachment or a snapshot of a web page set
// as the task's thumbnail, the web views that load pages for snapshots and
// their timeout, and removing a thumbnail. The views in flight live in
// NoteAttachments (noteattachments.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/noteattachments.h"

#include "app/qmlnames.h"
#include "app/xaqmlhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/attachmentpicture.h"
#include "ui/taskview/logging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

// Task thumbnails set and removed by hand: from a picture attachment or
// picture memo, from a snapshot of a web page loaded in a web view inside
// the task view, or from a picture the attachment browser hands over.

namespace {

namespace names = QmlNames::TaskView;

const char *const kWebViewPath = "qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml";

// The thumbnail covers this square; its longer side stays within the
// bound the task model keeps.
constexpr int kThumbnailSide = 512;
constexpr int kThumbnailMaxSide = 2048;

bool isWebLink(const QString &link)
{
    const QString scheme = QUrl(link).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

void AIActionMapWidget::NoteAttachments::setWebThumbnailTimeout(int milliseconds)
{
    snapshotTimeoutMs = qMax(0, milliseconds);
}

QList<QQuickItem *> AIActionMapWidget::NoteAttachments::webThumbnailViews() const
{
    QList<QQuickItem *> views;
    for (const QPointer<QQuickItem> &view : snapshotViews) {
        if (view)
            views.append(view);
    }
    return views;
}

void AIActionMapWidget::NoteAttachments::setAttachmentAsThumbnailForCurrentTask(const QString &uid)
{
    deferredThumbnailUID = uid;
    QTimer::singleShot(1, &m_view, [this] { _setAttachmentAsThumbnailForCurrentTask(); });
}

void AIActionMapWidget::NoteAttachments::_setAttachmentAsThumbnailForCurrentTask()
{
    m_view.closeAllPickers(nullptr, false);
    const QString source = deferredThumbnailUID;
    if (source.isEmpty() || !m_view.model())
        return;
    const QString task = m_view.currentUID();
    if (task.isEmpty())
        return;
    // The old thumbnail goes first, whatever follows.
    if (!m_view.model()->removeThumbnailForTaskUID(task))
        qCWarning(lcUiTaskview) << "the thumbnail of" << task << "could not be removed";
    const QString type = m_view.model()->getAttachmentTypeForAttachmentUID(source);

    if (type != QLatin1String("URL")) {
        const QVariant stored = m_view.model()->getAttachmentForUID(source);
        if (stored.isNull())
            return;
        // Measured before it is decoded, and decoded no larger than the
        // thumbnail needs.
        const QImage picture = AttachmentPicture::decodeCovering(QByteArray::fromBase64(stored.toByteArray()),
                                                                 kThumbnailSide, kThumbnailMaxSide);
        if (picture.isNull())
            qCDebug(lcUiTaskview) << "the attachment" << source << "is not a picture";
        else
            m_view.model()->setThumbnailFromImageForUID(AttachmentPicture::pngBytes(picture), task);
        attachmentsChangedForUID(task);
        return;
    }

    const QString link = m_view.model()->getAttachmentLinkForAttachmentUID(source);
    if (link.isEmpty())
        return;
    // Only web pages are loaded: a stored link can name anything, and
    // arrives from other devices.
    if (!isWebLink(link)) {
        qCDebug(lcUiTaskview) << "no snapshot of a link that is no web page:" << link;
        attachmentsChangedForUID(task);
        return;
    }
    QQmlComponent *component = m_view.prepareQMLComponent(QLatin1String(kWebViewPath));
    if (!component) {
        attachmentsChangedForUID(task);
        return;
    }
    auto *context = new QQmlContext(m_view._sceneEngine->rootContext());
    context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_view));
    QObject *object = component->create(context);
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        qCWarning(lcUiTaskview) << "no web view for the snapshot of" << link << component->errorString();
        delete object;
        delete context;
        delete component;
        attachmentsChangedForUID(task);
        return;
    }
    delete component;
    context->setParent(view);
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    if (QQuickItem *container = m_view.sceneItem(names::container)) {
        view->setParent(container);
        view->setParentItem(container);
    } else {
        view->setParent(&m_view);
    }
    view->setWidth(kThumbnailSide);
    view->setHeight(kThumbnailSide);
    view->setProperty(names::saveAsThumbnailForTaskUID, task);
    snapshotViews.append(view);
    // A page that never finishes loading gives its view back after a
    // while; the task stays without a thumbnail.
    const QPointer<QQuickItem> guarded(view);
    QTimer::singleShot(snapshotTimeoutMs, view, [this, guarded] {
        if (!guarded)
            return;
        qCDebug(lcUiTaskview) << "the web page for a snapshot did not load in time";
        releaseWebThumbnailView(guarded);
    });
    view->setProperty("url", QUrl(link));
    attachmentsChangedForUID(task);
}

void AIActionMapWidget::NoteAttachments::_webThumbnailLoadFailed(const QVariant &item)
{
    auto *view = qobject_cast<QQuickItem *>(item.value<QObject *>());
    if (!view || !snapshotViews.contains(QPointer<QQuickItem>(view)))
        return;
    qCDebug(lcUiTaskview) << "the web page for a snapshot did not load";
    releaseWebThumbnailView(view);
}

void AIActionMapWidget::NoteAttachments::_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID,
                                                                                              const QImage &thumbnail,
                                                                                              const QVariant &item)
{
    auto *view = qobject_cast<QQuickItem *>(item.value<QObject *>());
    // A view already given back (its time ran out) stores nothing.
    if (view && !snapshotViews.contains(QPointer<QQuickItem>(view)))
        return;
    // The task may have gone while its page loaded: nothing is written then.
    if (!m_view.model() || !m_view.model()->taskExists(taskUID)) {
        releaseWebThumbnailView(view);
        return;
    }
    if (!m_view.model()->removeThumbnailForTaskUID(taskUID))
        qCWarning(lcUiTaskview) << "the thumbnail of" << taskUID << "could not be removed";
    if (thumbnail.isNull()) {
        releaseWebThumbnailView(view);
        return;
    }
    m_view.model()->setThumbnailFromImageForUID(AttachmentPicture::pngBytes(thumbnail), taskUID);
    attachmentsChangedForUID(taskUID);
    releaseWebThumbnailView(view);
    attachmentsChangedForUID(taskUID);
}

void AIActionMapWidget::NoteAttachments::setThumbnailForCurrentTask(const QImage &thumbnail)
{
    if (!m_view.model())
        return;
    const QString task = m_view.currentUID();
    if (task.isEmpty())
        return;
    if (!m_view.model()->removeThumbnailForTaskUID(task))
        qCWarning(lcUiTaskview) << "the thumbnail of" << task << "could not be removed";
    if (thumbnail.isNull())
        return;
    m_view.model()->setThumbnailFromImageForUID(AttachmentPicture::pngBytes(thumbnail), task);
    attachmentsChangedForUID(task);
    // Only the board is rebuilt: other styles refreshed the node above.
    if (m_view.mapStyle() == KanbanStyle)
        m_view.reloadKanbanBoard(true);
}

void AIActionMapWidget::NoteAttachments::removeThumbnailForTaskUID(const QString &uid)
{
    deferredRemoveThumbnailUID = uid;
    QTimer::singleShot(1, &m_view, [this] { _removeThumbnail(); });
}

void AIActionMapWidget::NoteAttachments::_removeThumbnail()
{
    m_view.closeAllPickers(nullptr, false);
    const QString uid = deferredRemoveThumbnailUID;
    if (uid.isEmpty())
        return;
    XAQMLHelper dialogs;
    if (dialogs.execDialogForApplication(
            AIActionMapWidget::tr("Delete Thumbnail"), AIActionMapWidget::tr("Delete Thumbnail"),
            AIActionMapWidget::tr(
                "Are you sure you want to permanently delete this thumbnail? This action cannot be undone."),
            QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Delete"))
        != 1)
        return;
    if (!m_view.model())
        return;
    if (!m_view.model()->removeThumbnailForTaskUID(uid))
        qCWarning(lcUiTaskview) << "the thumbnail of" << uid << "could not be removed";
    attachmentsChangedForUID(uid);
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewNotesFace::setWebThumbnailTimeout(int milliseconds)
{
    self().m_notes->setWebThumbnailTimeout(milliseconds);
}

QList<QQuickItem *> TaskViewNotesFace::webThumbnailViews() const
{
    return self().m_notes->webThumbnailViews();
}

void TaskViewNotesFace::setAttachmentAsThumbnailForCurrentTask(const QString &uid)
{
    self().m_notes->setAttachmentAsThumbnailForCurrentTask(uid);
}

void TaskViewNotesFace::_webThumbnailLoadFailed(const QVariant &item)
{
    self().m_notes->_webThumbnailLoadFailed(item);
}

void TaskViewNotesFace::_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID,
                                                                             const QImage &thumbnail,
                                                                             const QVariant &item)
{
    self().m_notes->_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(taskUID, thumbnail, item);
}

void TaskViewNotesFace::setThumbnailForCurrentTask(const QImage &thumbnail)
{
    self().m_notes->setThumbnailForCurrentTask(thumbnail);
}

void TaskViewNotesFace::removeThumbnailForTaskUID(const QString &uid)
{
    self().m_notes->removeThumbnailForTaskUID(uid);
}
