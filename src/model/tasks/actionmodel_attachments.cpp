/*
 * Stores, looks up and exports the attachments of tasks, with TaskAttachments doing the database
 * work on m_db. A picture comes in as raw bytes, is kept as Base64 text and, if its task has no
 * thumbnail yet, is decoded, scaled and stored again as a PNG of type "Thumbnail". Reading turns
 * the way round: stored contents are decoded from Base64 and then handed out as an image or
 * written to a file. Links of type "URL" take their own path, since their payload is the link
 * itself, and export as a small property list. The attachment type text decides the icon, the
 * export name and the file contents.
 */
#include "model/tasks/actionmodel.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/taskattachments.h"
#include "data/xadbhelper.h"
#include "model/tasks/dataobject.h"
#include "model/tasks/logging.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {


// The thumbnail covers 512 x 512; its longer side stays within 2,048 px so
// that a long strip does not become a picture of hundreds of megabytes that
// every device then syncs.
constexpr int kThumbnailSide = 512;
// This limit wins over kThumbnailSide, so a very long picture gets a shorter side below 512.
constexpr int kThumbnailMaxSide = 2048;
// Pictures whose header promises more pixels are not decoded at all: a
// small file can otherwise claim gigabytes of memory on the GUI thread.
constexpr qint64 kMaxDecodedPixels = 100'000'000;
// Bound on " (n)" alternatives of an export name.
constexpr int kMaxNameAlternatives = 10000;

// The context "ActionModel" must stay the same as in the QT_TRANSLATE_NOOP marks below, or the
// marked texts find no translation.
QString translated(const char *text)
{
    return QCoreApplication::translate("ActionModel", text);
}

qint64 attachmentSizeLimit()
{
    return XADBHelper::maxAttachmentSize;
}

// The integer division shows whole units of 1024 * 1024 bytes; a limit that is no multiple of that
// is shown rounded down.
QString sizeLimitMessage()
{
    return translated("File size for attachment exceeds file size limit of ")
           + QString::number(attachmentSizeLimit() / (1024 * 1024)) + QStringLiteral(" MB");
}

// Scales the shorter side to 512 and falls back to the longer side when that would pass 2,048.
// 4000 x 3000 gives 683 x 512; 100 x 5000 would give 512 x 25600, so the factor becomes 2048 /
// 5000 and the result 41 x 2048. Small pictures are enlarged: 256 x 256 becomes 512 x 512. Both
// sides must be above zero because of the division.
QSize thumbnailSize(const QSize &source)
{
    const int shorter = std::min(source.width(), source.height());
    const int longer = std::max(source.width(), source.height());
    double factor = double(kThumbnailSide) / shorter;
    if (longer * factor > kThumbnailMaxSide)
        factor = double(kThumbnailMaxSide) / longer;
    // Rounding can reach zero for extreme strips: 1 x 10000 has the factor 0.2048, and its width
    // would round to 0. A zero side would make the scaled image null, hence the minimum of 1.
    return QSize(std::max(1, int(std::lround(source.width() * factor))),
                 std::max(1, int(std::lround(source.height() * factor))));
}

// Decodes picture bytes, the format detected from the data; a null image
// when they are no picture or too large to decode.
QImage decodeImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    // The buffer has no file name to judge by, and the attachment type says nothing reliable about
    // the picture format.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits, since 50000 x 50000 already overflows an int. Exactly
    // 100,000,000 pixels still pass. Where the format does not tell its size in advance, size is
    // invalid and the picture goes on to read().
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxDecodedPixels) {
        XADebug() << "ActionModel: picture of" << size << "not decoded";
        return {};
    }
    return reader.read();
}

// Counterpart of the toBase64() in addImageToUID. A null value gives empty bytes, which
// decodeImage then turns into a null image.
QByteArray decodeBase64(const QVariant &stored)
{
    // Characters outside the Base64 alphabet are skipped.
    return QByteArray::fromBase64(stored.toByteArray());
}

// What a list entry shows for an attachment. The icon is a bare name, to which the caller adds the
// directory, the scale suffix and ".png"; the name is the untranslated literal, which has to pass
// through translated() before display.
struct AttachmentKind
{
    QString iconFile;
    const char *name;
};

// Chooses by type first and looks at the link only for "URL" and "FILE". An unknown type still
// gets the paperclip and a general name, so the result can be used without a check.
AttachmentKind attachmentKind(const QString &attType, const QString &link)
{
    const QString image = QStringLiteral("1191-file-type-image");
    const QString html = QStringLiteral("1195-file-type-html");
    const QString paperclip = QStringLiteral("770-paperclip20px");
    if (attType == QLatin1String("PictureMemo"))
        return {image, QT_TRANSLATE_NOOP("ActionModel", "Image")};
    if (attType == QLatin1String("VoiceMemo"))
        return {QStringLiteral("1194-file-type-sound-recording"),
                QT_TRANSLATE_NOOP("ActionModel", "Audio")};
    if (attType == QLatin1String("URL")) {
        // The prefixes carry their colon, so "http:" does not match an "https:" link and the order
        // of the tests is free.
        const auto startsWith = [&link](const char *prefix) {
            return link.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
        };
        if (startsWith("http:"))
            return {html, QT_TRANSLATE_NOOP("ActionModel", "Web Link")};
        if (startsWith("https:"))
            return {html, QT_TRANSLATE_NOOP("ActionModel", "SSL Link")};
        if (startsWith("message:"))
            return {html, QT_TRANSLATE_NOOP("ActionModel", "Mail Link")};
        if (startsWith("ical:"))
            return {html, QT_TRANSLATE_NOOP("ActionModel", "iCal Link")};
        return {html, QT_TRANSLATE_NOOP("ActionModel", "URL")};
    }
    if (attType == QLatin1String("FILE")) {
        // Without a dot lastIndexOf gives -1 and mid(0) returns the whole link, so "README" is
        // compared as it stands and ends as a plain file.
        const QString extension = link.mid(link.lastIndexOf(QLatin1Char('.')) + 1);
        if (extension == QLatin1String("jpg") || extension == QLatin1String("png")
            || extension == QLatin1String("gif") || extension == QLatin1String("jpeg"))
            return {image, QT_TRANSLATE_NOOP("ActionModel", "Image")};
        if (extension == QLatin1String("eml"))
            return {QStringLiteral("730-envelope20px"), QT_TRANSLATE_NOOP("ActionModel", "Mail")};
        return {paperclip, QT_TRANSLATE_NOOP("ActionModel", "File")};
    }
    return {paperclip, QT_TRANSLATE_NOOP("ActionModel", "Attachment")};
}

// ---- Export -------------------------------------------------------------------

// The text of a link inside the link file: spaces as "%20", the characters
// XML reserves as entities, and control characters (which XML text cannot
// carry unchanged) percent-encoded.
QString weblocString(const QString &link)
{
    // For example "a b&c" becomes "a%20b&amp;c", and a line feed becomes "%0A". A "%" is passed on
    // unchanged, so a link that is already percent-encoded is not encoded twice.
    QString text;
    text.reserve(link.size() + 16);
    for (const QChar c : link) {
        if (c == QLatin1Char('&'))
            text += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            text += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            text += QLatin1String("&gt;");
        else if (c.unicode() <= 0x20)
            text += QLatin1Char('%')
                    + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return text;
}

// The link must go through weblocString, because a raw "&" or "<" would break the XML. The bytes
// are UTF-8 to agree with the encoding the header declares.
QByteArray weblocFile(const QString &link)
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n"
                       "<dict>\n"
                       "\t<key>URL</key>\n"
                       "\t<string>")
        + weblocString(link)
        + QStringLiteral("</string>\n"
                         "</dict>\n"
                         "</plist>\n"
                         "\n");
    return text.toUtf8();
}

// Shared by the folder and the path export, so both write the same bytes for the same row. For a
// "URL" the stored contents are ignored.
QByteArray exportContents(const QString &attType, const QString &link, const QVariant &stored)
{
    if (attType == QLatin1String("URL"))
        return weblocFile(link);
    return decodeBase64(stored);
}

// Kept in two parts so that createUniqueFile can put its number before the extension, as in
// "report (0).pdf".
struct ExportName
{
    QString base;
    QString extension; // with its dot, or empty
};

// The last component of a stored path that names a file inside the target
// folder: names arrive from sync peers, and "../" or an absolute path must
// not lead the export out of the folder the user chose.
QString lastSafeComponent(const QString &path)
{
    // Searched from the end: "/home/a/../" splits into "", "home", "a", ".." and "", of which the
    // last two are passed over and "a" is returned. A path of nothing but such parts gives an
    // empty string, which the caller has to handle.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        if (!it->isEmpty() && *it != QLatin1String(".") && *it != QLatin1String(".."))
            return *it;
    }
    return {};
}

// Recorded media, links and unknown types get a fixed prefix with the time stamp ts. A "FILE"
// keeps its own name when its link is a path; a link without a slash gives only the extension, so
// "report.pdf" is exported as "AI_", the stamp and ".pdf".
ExportName exportName(const QString &attType, const QString &storedLink, const QString &ts)
{
    if (attType == QLatin1String("PictureMemo"))
        return {QStringLiteral("Picture_") + ts, QStringLiteral(".png")};
    if (attType == QLatin1String("Thumbnail"))
        return {QStringLiteral("Thumbnail_") + ts, QStringLiteral(".png")};
    if (attType == QLatin1String("VoiceMemo"))
        return {QStringLiteral("Voice_") + ts, QStringLiteral(".caf")};
    if (attType == QLatin1String("URL"))
        return {QStringLiteral("URL_") + ts, QStringLiteral(".webloc")};
    if (attType != QLatin1String("FILE"))
        return {QStringLiteral("AI_") + ts, QStringLiteral(".txt")};

    QString link = storedLink;
    // A file URL becomes an absolute path that still begins with "/".
    if (link.startsWith(QLatin1String("FILE:///"), Qt::CaseInsensitive))
        link = link.mid(7);
    if (!link.contains(QLatin1Char('/')))
        return {QStringLiteral("AI_") + ts,
                QLatin1Char('.') + link.mid(link.lastIndexOf(QLatin1Char('.')) + 1)};
    const QString segment = lastSafeComponent(link);
    if (segment.isEmpty())
        return {QStringLiteral("AI_") + ts, QString()};
    // The last dot divides the name, so "archive.tar.gz" becomes "archive.tar" and ".gz". For a
    // name such as ".profile" the base is empty and the whole name counts as extension.
    const int dot = segment.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {segment, QString()};
    return {segment.left(dot), segment.mid(dot)};
}

// Creates a new file in folder under the name or its first free " (n)"
// alternative; an existing file, folder or link is never opened.
bool createUniqueFile(QFile &file, const QString &folder, const ExportName &name)
{
    const QDir dir(folder);
    // The round with n = -1 tries the plain name; the numbers then run from " (0)" to " (9999)".
    // On success file is left open for writing, and on failure it keeps the last path tried, which
    // the caller logs.
    for (int n = -1; n < kMaxNameAlternatives; ++n) {
        const QString suffix = n < 0 ? QString() : QStringLiteral(" (%1)").arg(n);
        const QString path = dir.filePath(name.base + suffix + name.extension);
        file.setFileName(path);
        // NewOnly creates the file exclusively, so a name taken meanwhile
        // or a link planted under it is skipped, not written through.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        // Tells a taken name from a real failure. If nothing exists at the path, the folder is
        // missing or not writable and further numbers would fail as well. The link test is needed
        // because exists() is false for a link whose target is gone.
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return false;
    }
    return false;
}

} // namespace

// ---- Adding and thumbnails ------------------------------------------------------

bool ActionModel::insertAttachment(const QString &itemUID, const QString &link,
                                   const QString &attType, const QVariant &contents)
{
    // Each call makes a new attachment uid, so storing the same link or picture twice adds a
    // second row and replaces nothing.
    const QString uid = XAFormats::createNewUID();
    return TaskAttachments(m_db, m_privateCloudSyncController).insert(uid, itemUID, link, attType, contents);
}

bool ActionModel::addURLAttachmentToUID(const QString &url, const QString &uid)
{
    XADebug() << "ActionModel::addURLAttachmentToUID" << url << uid;
    // The unit of work keeps the driver's reason of a refusal for the
    // caller's error dialog.
    return storeAttachment(uid, url, QStringLiteral("URL"), QVariant(QVariant::String));
}

// Stores the bytes under the task uid and, for a "PictureMemo", tries to give the task its first
// thumbnail. The result tells only whether the attachment itself was stored.
bool ActionModel::addImageToUID(const QByteArray &image, const QString &uid,
                                const QString &att_type, const QString &link)
{
    XADebug() << "ActionModel::addImageToUID" << uid << att_type << link << image.size();
    if (image.isEmpty())
        return false;
    // The limit applies to the raw bytes; the Base64 text that is stored is about a third longer.
    // Of the two early refusals this one leaves a message, while empty data is refused without
    // one.
    if (image.size() > attachmentSizeLimit()) {
        m_lastErrorMessage = sizeLimitMessage();
        return false;
    }
    if (!insertAttachment(uid, link, att_type, QString::fromLatin1(image.toBase64())))
        return false;
    // A picture that cannot be decoded is still a stored attachment, so the thumbnail's result is
    // dropped. The type test also ends the recursion: setThumbnailFromImageForUID calls this
    // method again, but with the type "Thumbnail".
    if (att_type == QLatin1String("PictureMemo") && !isThumbnailSetForTaskUID(uid))
        static_cast<void>(setThumbnailFromImageForUID(image, uid));
    return true;
}

// Decodes, scales and re-encodes the picture, then stores it through addImageToUID, which applies
// the size limit to the PNG as well. It adds a row without removing an earlier thumbnail, so a
// caller that wants to replace one has to call removeThumbnailForTaskUID first.
bool ActionModel::setThumbnailFromImageForUID(QByteArray image, QString uid)
{
    XADebug() << "ActionModel::setThumbnailFromImageForUID" << uid << image.size();
    const QImage picture = decodeImage(image);
    if (picture.isNull())
        return false;
    // thumbnailSize has already kept the proportions, so the aspect ratio is ignored here; keeping
    // it could shift a rounded side by a pixel.
    const QImage thumbnail = picture.scaled(thumbnailSize(picture.size()), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
    if (thumbnail.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    // An image that cannot be encoded stops here, before any row is written.
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "PNG"))
        return false;
    return addImageToUID(png, uid, QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"));
}

bool ActionModel::setThumbnailFromURLForUID(const QString &url, const QString &uid)
{
    Q_UNUSED(url)
    Q_UNUSED(uid)
    return false;
}

bool ActionModel::removeAttachment(const QString &uid)
{
    XADebug() << "ActionModel::removeAttachment" << uid;
    // The delete and its log row stand or fall together. The removal syncs
    // even when this device had no such row: the peer that still has it
    // deletes its copy.
    return TaskAttachments(m_db, m_privateCloudSyncController).remove(uid);
}

bool ActionModel::removeThumbnailForTaskUID(const QString &uid)
{
    // The list is complete before the first delete, so no row is removed while it is still being
    // read.
    const QStringList uids = TaskAttachments(m_db).thumbnailUIDs(uid);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // One failed removal leaves the method before commit(), so success is reported only when every
    // listed thumbnail was removed. With no thumbnails the empty transaction is committed and its
    // result returned.
    for (const QString &attachmentUID : uids) {
        if (!attachmentUID.isEmpty() && !removeAttachment(attachmentUID))
            return false;
    }
    return transaction.commit();
}

// ---- Lookups -------------------------------------------------------------------

QString ActionModel::getAttachmentLinkForUID(const QString &uid) const
{
    return TaskAttachments(m_db).linkByLink(uid);
}

QString ActionModel::getAttachmentLinkForAttachmentUID(const QString &uid) const
{
    return TaskAttachments(m_db).link(uid);
}

QString ActionModel::getAttachmentTypeForAttachmentUID(const QString &uid) const
{
    return TaskAttachments(m_db).type(uid);
}

QVariant ActionModel::getAttachmentForUID(const QString &uid) const
{
    return TaskAttachments(m_db).contents(uid);
}

namespace {

// The first of the stored contents that decodes as a picture.
QImage firstStoredImage(const TaskAttachments &attachments, TaskAttachments::Contents which, const QString &uid)
{
    // The visitor returns true to go on to the next row and false to stop. Null contents and
    // contents that do not decode are passed over, so one broken row does not hide a good one
    // after it. If none decodes, the image stays null.
    QImage found;
    attachments.visitContents(which, uid, [&found](const QVariant &contents) {
        if (contents.isNull())
            return true;
        found = decodeImage(decodeBase64(contents));
        return found.isNull();
    });
    return found;
}

} // namespace

QImage ActionModel::getAttachmentAsImageForAttachmentUID(const QString &uid) const
{
    return firstStoredImage(TaskAttachments(m_db), TaskAttachments::Contents::OfAttachment, uid);
}

bool ActionModel::isThumbnailSetForTaskUID(QString uid)
{
    return TaskAttachments(m_db).hasThumbnail(uid);
}

bool ActionModel::taskExists(const QString &uid) const
{
    // An empty uid names no task and is answered without a query.
    if (uid.isEmpty())
        return false;
    return TaskAttachments(m_db).taskRowExists(uid);
}

QImage ActionModel::getThumbnailForTaskUID(const QString &uid) const
{
    return firstStoredImage(TaskAttachments(m_db), TaskAttachments::Contents::OfThumbnails, uid);
}

int ActionModel::getAttachmentCountForUID(const QString &uid, bool includeThumbnails) const
{
    return TaskAttachments(m_db).count(uid, includeThumbnails);
}

// Meant for display: a link may itself contain a comma, so the joined text cannot be split back
// reliably.
QString ActionModel::getAttachmentNamesForUID(const QString &uid) const
{
    return TaskAttachments(m_db).links(uid).join(QStringLiteral(", "));
}

QStringList ActionModel::getAttachmentListForUID(const QString &uid, bool filesOnly) const
{
    return TaskAttachments(m_db).attachmentUIDs(uid, filesOnly);
}

QString ActionModel::firstUIDWithAttachments(const QStringList &uids) const
{
    // Bound placeholders stay well below what either backend accepts.
    constexpr int kChunk = 500;
    // 1,200 uids are asked for in groups of 500, 500 and 200; mid() shortens the last one by
    // itself. The search ends with the first group that has a match, so later groups cost no
    // query.
    for (int start = 0; start < uids.size(); start += kChunk) {
        const QStringList chunk = uids.mid(start, kChunk);
        const QStringList found = TaskAttachments(m_db).tasksWithAttachments(chunk);
        if (found.isEmpty())
            continue;
        // Goes through the group rather than through found, so that the order of the caller's list
        // decides and not the order in which the database returned the rows.
        for (const QString &uid : chunk)
            if (found.contains(uid))
                return uid;
    }
    return QString();
}

// Builds one entry per visited row. The entries are created with new and given parent; the
// returned list does not own them, so without a parent the caller must delete them.
QList<QObject *> ActionModel::getAttachmentNameListForUID(const QString &uid,
                                                          bool includeThumbnails,
                                                          QObject *parent) const
{
    const QString suffix = iconScale() >= 2.0 ? QStringLiteral("@2x") : QString();
    QList<QObject *> entries;
    TaskAttachments(m_db).visitEntries(
        uid, includeThumbnails, [&](const QString &attachmentUID, const QString &link, const QString &attType) {
            const AttachmentKind kind = attachmentKind(attType, link);
            entries << new DataObject(translated(kind.name), link,
                                      QStringLiteral("qrc:/Elements/png/") + kind.iconFile + suffix
                                          + QStringLiteral(".png"),
                                      attachmentUID, attType, parent);
        });
    return entries;
}

// ---- Export --------------------------------------------------------------------

QString ActionModel::saveAttachmentToFolderForUID(const QString &uid, const QString &folder,
                                                  bool createTempFile) const
{
    Q_UNUSED(createTempFile)
    XADebug() << "ActionModel::saveAttachmentToFolderForUID" << uid << folder;
    // Several rows may be exported, but only the path of the last file written is returned. One
    // failed row makes the result empty, although files written for other rows remain in the
    // folder.
    QString written;
    bool failed = false;
    TaskAttachments(m_db).visitExportRows(uid, [&](const QVariant &stored, const QString &link,
                                                   const QString &attType) {
        // Taken anew for each row. Two rows in the same millisecond get the same name, and
        // createUniqueFile then numbers the second one.
        const QString ts = Clock::nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
        QFile file;
        // The return below leaves only the visitor, so the rows that follow are still exported.
        if (!createUniqueFile(file, folder, exportName(attType, link, ts))) {
            qCWarning(lcModelTasks) << "ActionModel: cannot create" << file.fileName() << file.errorString();
            failed = true;
            return;
        }
        const QByteArray contents = exportContents(attType, link, stored);
        // QFile buffers its writes, so a full disk may show only at flush(); the count returned by
        // write() is not enough.
        if (file.write(contents) != contents.size() || !file.flush()) {
            qCWarning(lcModelTasks) << "ActionModel: cannot write" << file.fileName() << file.errorString();
            // The file is this export's own; a truncated copy must not stay.
            file.remove();
            failed = true;
            return;
        }
        file.close();
        written = file.fileName();
    });
    // Also empty when the uid has no row, since written was then not set.
    return failed ? QString() : written;
}

QString ActionModel::saveAttachmentToTempForUID(const QString &uid) const
{
    return saveAttachmentToFolderForUID(uid, QDir::tempPath(), false);
}

// Writes to exactly the path given and replaces a file already there, unlike the folder export,
// which looks for a free name.
bool ActionModel::saveAttachmentToPathForUID(const QString &uid, const QString &path) const
{
    XADebug() << "ActionModel::saveAttachmentToPathForUID" << uid << path;
    if (path.isEmpty())
        return false;
    // Only the first row is written.
    bool first = true;
    // Filled by the visitor and used after it has finished. The target is opened, and thereby
    // truncated, only once a row has been found, so an unknown uid leaves an existing file as it
    // was.
    QVariant stored;
    QString link;
    QString attType;
    // Without a row there is nothing to write, and the caller must not
    // open a folder as if there were.
    if (!TaskAttachments(m_db).visitExportRows(
            uid, [&](const QVariant &rowContents, const QString &rowLink, const QString &rowType) {
                if (!first)
                    return;
                first = false;
                stored = rowContents;
                link = rowLink;
                attType = rowType;
            }))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcModelTasks) << "ActionModel: cannot open" << path << file.errorString();
        return false;
    }
    const QByteArray contents = exportContents(attType, link, stored);
    return file.write(contents) == contents.size() && file.flush();
}
