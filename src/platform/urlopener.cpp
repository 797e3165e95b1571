/*
 * Turns folder and file paths into file URLs and sends them through the virtual openUrl, so a
 * substituted opener receives them too; an opener set with setInstance is preferred over the
 * built-in desktop one.
 */
#include "platform/urlopener.h"

#include "platform/desktopurlopener.h"

#include <QFileInfo>

namespace {
UrlOpener *s_instance = nullptr;
}

UrlOpener::~UrlOpener() = default;

bool UrlOpener::openFolder(const QString &folderPath)
{
    if (folderPath.isEmpty())
        return false;
    // A relative path is first resolved against the current directory, since a file URL needs an
    // absolute path.
    return openUrl(QUrl::fromLocalFile(QFileInfo(folderPath).absoluteFilePath()));
}

bool UrlOpener::openContainingFolder(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    return openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

UrlOpener *UrlOpener::instance()
{
    if (s_instance)
        return s_instance;
    static DesktopUrlOpener desktop;
    return &desktop;
}

void UrlOpener::setInstance(UrlOpener *opener)
{
    s_instance = opener;
}
