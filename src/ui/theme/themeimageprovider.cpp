/*
 * Supplies QML with icons by name. install first extends the icon search paths and then registers
 * the provider with the engine. A request reaches iconPixmap, which checks the name, settles the
 * size, asks the desktop theme and then falls back to an SVG in the program's resources. A name
 * that fails on the way gives a null pixmap and a logged warning.
 */
#include "ui/theme/themeimageprovider.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcTheme, "kestrune.ui.theme")

namespace {

// Freedesktop icon names are lower-case words joined by "-"; anything else
// (a path, a query) names no icon.
bool isIconName(const QString &name)
{
    // No slash matches, which matters because iconPixmap builds a resource path from the name.
    // Upper-case letters, dots and underscores pass too, except that the first character must be a
    // letter or digit.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return pattern.match(name).hasMatch();
}

QSize sizeFor(const QSize &requested)
{
    int width = requested.width() > 0 ? requested.width() : 0;
    int height = requested.height() > 0 ? requested.height() : 0;
    // A missing side copies the other: 32 x 0 becomes 32 x 32. With both missing or negative the
    // default square is used.
    if (width == 0)
        width = height;
    if (height == 0)
        height = width;
    if (width == 0)
        return QSize(ThemeImageProvider::kDefaultSize, ThemeImageProvider::kDefaultSize);
    return QSize(width, height);
}

// A theme that has the icon only in smaller sizes hands out a smaller
// picture; it is scaled up and centred so that the scene gets the size it asked for.
QImage fitted(const QImage &image, const QSize &size)
{
    if (image.size() == size)
        return image;
    // A 16 x 16 icon for a 32 x 48 request is scaled to 32 x 32 and drawn at (0, 8), leaving
    // transparent bands above and below.
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    return canvas;
}

} // namespace

ThemeImageProvider::ThemeImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

void ThemeImageProvider::install(QQmlEngine *engine)
{
    addDesktopIconFolders();
    // A second call for the same engine keeps the provider it has; a null engine only gets the
    // folders set up.
    if (engine && !engine->imageProvider(providerId()))
        engine->addImageProvider(providerId(), new ThemeImageProvider());
}

void ThemeImageProvider::addDesktopIconFolders()
{
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory);
    bool added = false;
    for (const QString &folder : folders) {
        // New folders go to the end, so the paths already set keep their precedence.
        if (!paths.contains(folder)) {
            paths << folder;
            added = true;
        }
    }
    if (added)
        QIcon::setThemeSearchPaths(paths);
}

QString ThemeImageProvider::providerId()
{
    return QStringLiteral("theme");
}

QPixmap ThemeImageProvider::iconPixmap(const QString &iconName, const QSize &requestedSize, bool *fromTheme)
{
    // Cleared first, so that the early returns and the fallback glyph report false.
    if (fromTheme)
        *fromTheme = false;
    if (!isIconName(iconName)) {
        qCWarning(lcTheme) << "not an icon name:" << iconName;
        return QPixmap();
    }
    const QSize size = sizeFor(requestedSize);

    const QIcon icon = QIcon::fromTheme(iconName);
    if (!icon.isNull()) {
        const QPixmap pixmap = icon.pixmap(size);
        // An icon can exist and still yield no picture; the program's own glyph is then tried.
        if (!pixmap.isNull()) {
            if (fromTheme)
                *fromTheme = true;
            return QPixmap::fromImage(fitted(pixmap.toImage(), size));
        }
    }

    QSvgRenderer glyph(QStringLiteral(":/artwork/theme/") + iconName + QStringLiteral(".svg"));
    if (!glyph.isValid()) {
        qCWarning(lcTheme) << "no theme icon and no own picture for" << iconName;
        return QPixmap();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    glyph.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap ThemeImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QPixmap pixmap = iconPixmap(id, requestedSize);
    // Reports the size of the picture really made, which is 0 x 0 when there is none.
    if (size)
        *size = pixmap.size();
    return pixmap;
}
