#include "model/tasks/actionmodel.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QTimer>

namespace {

// How often a file that is not there yet is looked for again.
constexpr int kLastRetry = 5;

qint64 attachmentSizeLimitAddattachment()
{
    return XADBHelper::maxAttachmentSize;
}

bool isPictureName(const QString &fileName)
{
    const QString upper = fileName.toUpper();
    return upper.endsWith(QLatin1String(".JPG")) || upper.endsWith(QLatin1String(".JPEG"))
           || upper.endsWith(QLatin1String(".PNG"));
}

// A picture whose header promises more pixels than this is vouched for by
// its header alone: decoding it would claim gigabytes on the GUI thread.
constexpr qint64 kMaxCheckedPixels = 100'000'000;

bool pictureDecodes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return false;
    if (qint64(size.width()) * size.height() > kMaxCheckedPixels)
        return true;
    return !reader.read().isNull();
}

QString retryKey(const QString &uid, const QString &attachmentUrl)
{
    return uid + QLatin1Char('\n') + attachmentUrl;
}

} // namespace

void ActionModel::setAttachmentRetryInterval(int milliseconds)
{
    m_attachmentRetryInterval = qMax(0, milliseconds);
}

bool ActionModel::isAttachmentRetryPending(const QString &uid) const
{
    const QString prefix = uid + QLatin1Char('\n');
    for (const QString &key : m_pendingAttachmentRetries) {
        if (key.startsWith(prefix))
            return true;
    }
    return false;
}

void ActionModel::scheduleAttachmentRetry(const QString &attachmentUrl, const QString &uid,
                                          int retryDepth)
{
    // A file being written by another program (a drop from a browser, a
    // mail client saving a part) appears a moment later. The user interface
    // goes on meanwhile; the outcome arrives as a signal.
    const QString key = retryKey(uid, attachmentUrl);
    m_pendingAttachmentRetries.insert(key);
    QTimer::singleShot(m_attachmentRetryInterval, this, [this, key, attachmentUrl, uid, retryDepth] {
        m_pendingAttachmentRetries.remove(key);
        const bool added = addAttachmentToUID(attachmentUrl, uid, retryDepth);
        if (!m_pendingAttachmentRetries.contains(key))
            emit attachmentRetryFinished(attachmentUrl, uid, added);
    });
}

bool ActionModel::storeAttachment(const QString &uid, const QString &link, const QString &attType,
                                  const QVariant &content)
{
    // The unit of work keeps the driver's text of a failed insert for the
    // caller to show.
    DBTransaction transaction(m_db);
    if (!transaction.isActive()) {
        m_lastErrorMessage = transaction.errorText();
        return false;
    }
    if (!insertAttachment(uid, link, attType, content)) {
        m_lastErrorMessage = DBTransaction::failureText(m_db);
        if (m_lastErrorMessage.isEmpty())
            m_lastErrorMessage = tr("the attachment could not be stored");
        return false;
    }
    if (!transaction.commit()) {
        m_lastErrorMessage = transaction.errorText();
        return false;
    }
    return true;
}

bool ActionModel::addAttachmentToUID(QString attachmentUrl, QString uid, int retryDepth)
{
    m_lastErrorMessage.clear();
    if (!isWritableTaskUID(uid))
        return false;
    if (!attachmentUrl.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return storeAttachment(uid, attachmentUrl, QStringLiteral("URL"), QVariant(QVariant::String));

    // The path stands as given, percent signs included.
    const QString path = attachmentUrl.mid(7);
    const QFileInfo info(path);
    const QString openFailed = tr("could not open input file: ");
    if (!info.exists() || (info.isFile() && info.size() == 0)) {
        if (path.endsWith(QLatin1String(".textClipping")))
            return false;
        if (retryDepth < kLastRetry) {
            scheduleAttachmentRetry(attachmentUrl, uid, retryDepth + 1);
            return false;
        }
        QFile file(path);
        m_lastErrorMessage = openFailed
                             + (file.open(QIODevice::ReadOnly) ? tr("the file is empty") : file.errorString());
        return false;
    }
    if (info.isDir()) {
        m_lastErrorMessage = openFailed + tr("it is a folder");
        return false;
    }
    if (info.size() < 0) {
        m_lastErrorMessage = tr("open input file failed.");
        return false;
    }
    const qint64 limit = attachmentSizeLimitAddattachment();
    if (info.size() > limit) {
        m_lastErrorMessage = tr("File size for attachment exceeds file size limit of ")
                             + QString::number(limit / 1024 / 1024) + tr(" MB");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastErrorMessage = openFailed + file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != info.size()) {
        m_lastErrorMessage = openFailed + file.errorString();
        return false;
    }
    const QString fileName = info.fileName();
    const bool picture = isPictureName(fileName);
    // A picture that does not decode is damaged or mislabelled; storing it
    // would show a broken attachment everywhere.
    if (picture && !pictureDecodes(bytes)) {
        m_lastErrorMessage = openFailed + tr("the picture cannot be read");
        return false;
    }
    // Base64 text is ASCII: stored as text, it reads the same from every
    // backend.
    if (!storeAttachment(uid, fileName, QStringLiteral("FILE"),
                         QString::fromLatin1(bytes.toBase64())))
        return false;
    if (picture && !isThumbnailSetForTaskUID(uid))
        setThumbnailFromImageForUID(bytes, uid);
    return true;
}
