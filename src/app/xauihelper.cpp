/*
 * Builds a picture with a faded upside-down copy below it. A grey gradient becomes the copy's
 * transparency, and one painter then puts both images on a clear pixmap a quarter taller than the
 * original.
 */
#include "app/xauihelper.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

XAUIHelper::XAUIHelper(QObject *parent)
    : QObject(parent)
{
}

QPixmap XAUIHelper::composeImageWithReflection(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    const int w = image.width();
    const int h = image.height();

    // The mirror fades from about 80 % opacity at its top edge to nothing a
    // quarter of the way down.
    QImage mask(image.size(), QImage::Format_ARGB32);
    {
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, QColor(QStringLiteral("#cccccc")));
        gradient.setColorAt(0.25, Qt::black);
        // The enclosing block ends this painter before the mask is used.
        QPainter painter(&mask);
        painter.fillRect(mask.rect(), gradient);
    }
    QImage mirror = image.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
    // The mask's brightness becomes alpha, so it must have the mirror's size: #cccccc is 204 of
    // 255, or 0.8.
    mirror.setAlphaChannel(mask);

    QPixmap result(w, int(h * 1.25));
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.24);
    // With the 0.24 opacity the mirror starts near 0.19. For h = 100 its 25 rows start at 102, so
    // the last two, almost clear, fall outside the 125-row pixmap.
    painter.drawImage(QPoint(0, h + 2), mirror, QRect(0, 0, w, int(h * 0.25)));
    painter.end();
    return result;
}
