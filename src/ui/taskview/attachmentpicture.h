#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures of attachments, measured before they are decoded: a synced file
// of a few kilobytes can claim a picture of billions of pixels, and the
// task view decodes on the GUI thread.
namespace AttachmentPicture {

// Pictures with more pixels than this are not decoded at all.
constexpr qint64 kMaxPixels = 100'000'000;

// The size the picture's header states; invalid when the bytes are no
// picture the program reads.
QSize headerSize(const QByteArray &bytes);

// Whether a picture of that size may be decoded.
bool isDecodable(const QSize &size);

// The size a preview shows a picture of `source` at: a landscape picture
// limit wide, any other limit high, never enlarged, the aspect kept.
QSize previewSize(const QSize &source, int limit);

// The picture decoded at its preview size for `limit`; formats that can
// decode at a reduced size (JPEG) do so. A null image for bytes that are no
// picture, an unreadable header or a picture above kMaxPixels.
QImage decodePreview(const QByteArray &bytes, int limit);

// The picture decoded no larger than needed to cover side x side pixels
// (the shorter side becomes `side`, the longer one at most maxSide), never
// enlarged; null as decodePreview.
QImage decodeCovering(const QByteArray &bytes, int side, int maxSide);

// PNG bytes of an image; empty for a null image.
QByteArray pngBytes(const QImage &image);

} // namespace AttachmentPicture
