/*
 * Turns attachment bytes into images of bounded size, and images into PNG bytes. Both decoders
 * take the stated size from headerSize, refuse it through isDecodable, work out a target and hand
 * it to readAt, which opens the bytes afresh and checks the size again. Nothing is kept between
 * calls.
 */
#include "ui/taskview/attachmentpicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace AttachmentPicture {

namespace {

// Reads the picture at `target` (a size no larger than the picture's own)
// or, for a format that cannot decode reduced, reads it whole and scales.
QImage readAt(const QByteArray &bytes, const QSize &target, Qt::TransformationMode mode)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize source = reader.size();
    // A reader that cannot tell the size before decoding gives an invalid one, so that picture is
    // refused, not decoded unmeasured.
    if (!source.isValid() || !isDecodable(source))
        return {};
    const bool reduce = target.isValid() && target != source;
    if (reduce && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // A reader that took the scaled size already delivers the target; others are scaled here after
    // a full decode.
    if (reduce && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, mode);
    return image;
}

} // namespace

QSize headerSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

bool isDecodable(const QSize &size)
{
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, too much for a 32-bit int.
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= kMaxPixels;
}

QSize previewSize(const QSize &source, int limit)
{
    if (!source.isValid() || source.isEmpty() || limit <= 0)
        return {};
    if (source.width() > source.height()) {
        const int width = std::min(limit, source.width());
        // 4000 x 5 at limit 200 gives 0.25, which rounds to 0; the floor of 1 keeps the size from
        // being empty.
        const int height = std::max(1, int(std::lround(double(source.height()) * width / source.width())));
        return {width, height};
    }
    const int height = std::min(limit, source.height());
    const int width = std::max(1, int(std::lround(double(source.width()) * height / source.height())));
    return {width, height};
}

QImage decodePreview(const QByteArray &bytes, int limit)
{
    const QSize source = headerSize(bytes);
    if (!isDecodable(source))
        return {};
    // A limit of 0 or less gives an invalid target, which readAt takes as full size.
    return readAt(bytes, previewSize(source, limit), Qt::FastTransformation);
}

QImage decodeCovering(const QByteArray &bytes, int side, int maxSide)
{
    const QSize source = headerSize(bytes);
    if (!isDecodable(source))
        return {};
    const int shorter = std::min(source.width(), source.height());
    const int longer = std::max(source.width(), source.height());
    double factor = double(side) / shorter;
    // maxSide wins over side: 4000 x 1000 with side 100 and maxSide 300 starts at 0.1, would be
    // 400 long, and ends at 0.075 as 300 x 75.
    if (longer * factor > maxSide)
        factor = double(maxSide) / longer;
    if (factor >= 1.0)
        return readAt(bytes, source, Qt::SmoothTransformation);
    const QSize target(std::max(1, int(std::lround(source.width() * factor))),
                       std::max(1, int(std::lround(source.height() * factor))));
    return readAt(bytes, target, Qt::SmoothTransformation);
}

QByteArray pngBytes(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace AttachmentPicture
