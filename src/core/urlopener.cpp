/*
 * Turns paths into file URLs for the virtual openUrl() and picks which opener receives them. The
 * choice rests on two raw pointers that own nothing, so an opener must stay alive while it is set.
 */
#include "core/urlopener.h"

#include <QFileInfo>

namespace {

UrlOpener *s_instanceUrlopener = nullptr;
UrlOpener *s_desktopUrlopener = nullptr;

// Stands in while no desktop opener is known (a library used on its own):
// nothing leaves the process.
class ClosedUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::openFolder(const QString &folderPath)
{
    if (folderPath.isEmpty())
        return false;
    // A relative path is resolved against the working directory first.
    return openUrl(QUrl::fromLocalFile(QFileInfo(folderPath).absoluteFilePath()));
}

bool UrlOpener::openContainingFolder(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    // absolutePath() drops the last component, so "/a/b.txt" opens "/a".
    return openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

UrlOpener *UrlOpener::instance()
{
    if (s_instanceUrlopener)
        return s_instanceUrlopener;
    if (s_desktopUrlopener)
        return s_desktopUrlopener;
    static ClosedUrlOpener closed;
    return &closed;
}

void UrlOpener::setInstance(UrlOpener *opener)
{
    s_instanceUrlopener = opener;
}

void UrlOpener::setDesktopOpener(UrlOpener *opener)
{
    s_desktopUrlopener = opener;
}
