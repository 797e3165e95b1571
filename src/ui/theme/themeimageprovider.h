#pragma once

#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

// Icons of the desktop's freedesktop icon theme for QML, named
// "image://theme/<icon-name>" (for example "image://theme/edit-find"), so that
// standard actions and objects look as they do in the user's other programs.
// When the theme lacks an icon, the glyph drawn for this program stands in
// (":/artwork/theme/<icon-name>.svg"); a name known to neither gives a null
// picture and a warning.
class ThemeImageProvider : public QQuickImageProvider
{
public:
    // The edge of a picture when QML asks for no size.
    static constexpr int kDefaultSize = 24;

    ThemeImageProvider();

    // Adds a provider under the id "theme" to the engine, which owns it,
    // after addDesktopIconFolders().
    static void install(QQmlEngine *engine);
    // Makes sure that icon themes are looked up in the desktop's icon folders
    // (XDG data folders + "/icons"), also under platform plugins that name none.
    static void addDesktopIconFolders();
    // The provider's id in "image://<id>/<icon-name>".
    static QString providerId();
    // The picture for one icon name at the requested size (kDefaultSize
    // where a side is not given); null when no picture exists.
    static QPixmap iconPixmap(const QString &iconName, const QSize &requestedSize, bool *fromTheme = nullptr);

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
