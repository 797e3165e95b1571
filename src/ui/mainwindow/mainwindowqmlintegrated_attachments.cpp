// The attachment commands of a task: view, open, save, share and add a file,
// with the temporary copies that opening needs, deleted at shutdown.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "core/filechooser.h"
#include "core/urlopener.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Links that the desktop opens itself: the browser, the mail program and
// the calendar. Every other attachment is opened from a temporary copy.
bool opensDirectly(const QString &link)
{
    for (const char *prefix : {"http:", "https:", "message:", "ical:"}) {
        if (link.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString MainWindowQMLIntegrated::attachmentSaveFilter(const QString &link)
{
    // The part after the last dot names the default filter; anything but
    // letters and digits would be read by the dialog as filters of its own.
    const QString extension = link.split(QLatin1Char('.')).constLast();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,16}$"));
    const QString first = plain.match(extension).hasMatch()
                              ? QStringLiteral("Default (*.") + extension + QLatin1Char(')')
                              : QStringLiteral("Default (*)");
    return first + QStringLiteral(";;")
           + tr("PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)");
}

QStringList MainWindowQMLIntegrated::temporaryFilePaths() const
{
    return m_temporaryFilePaths;
}

void MainWindowQMLIntegrated::openViewerForAttachment(const QString &uid)
{
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!model)
        return;
    const QString link = model->getAttachmentLinkForUID(uid);
    if (opensDirectly(link)) {
        if (!UrlOpener::instance()->openUrl(QUrl(link)))
            qCDebug(lcUiMainwindow).noquote() << "the desktop did not open the attachment" << uid;
        return;
    }
    const QString path = model->saveAttachmentToTempForUID(uid);
    if (path.isEmpty()) {
        qCDebug(lcUiMainwindow).noquote() << "no temporary copy of the attachment" << uid;
        return;
    }
    // A path holding "#" or "?" stays one file only as a local-file URL.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCDebug(lcUiMainwindow).noquote() << "the desktop did not open" << path;
    m_temporaryFilePaths.append(path);
}

void MainWindowQMLIntegrated::viewAttachment(const QString &uid)
{
    openViewerForAttachment(uid);
}

void MainWindowQMLIntegrated::saveAttachment(const QString &uid)
{
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!model)
        return;
    const QString link = model->getAttachmentLinkForUID(uid);
    const QString path =
        FileChooser::current()->saveFileName(nullptr, tr("Save File"), QString(), attachmentSaveFilter(link));
    if (path.isEmpty())
        return;
    if (!model->saveAttachmentToPathForUID(uid, path)) {
        qCDebug(lcUiMainwindow).noquote() << "the attachment could not be written to" << path;
        return;
    }
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath())))
        qCDebug(lcUiMainwindow).noquote() << "the desktop did not show the folder of" << path;
}

void MainWindowQMLIntegrated::shareAttachment(const QString &uid)
{
    // The desktop has no share sheet of its own: the attachment opens in its
    // application, which offers the ways to pass it on.
    openViewerForAttachment(uid);
}

void MainWindowQMLIntegrated::openAttachment(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("openAttachment");
}

void MainWindowQMLIntegrated::addAttachmentToItem(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("addAttachmentToItem");
}
