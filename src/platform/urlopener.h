#pragma once

#include <QString>
#include <QUrl>

// Hands URLs, files and folders to the desktop (browser, mail client, file
// manager, default application). Every such hand-over goes through the one
// process-wide opener, so a test can put a recording one in its place.
class UrlOpener
{
public:
    virtual ~UrlOpener();

    // True when the desktop accepted the URL.
    [[nodiscard]] virtual bool openUrl(const QUrl &url) = 0;

    // Shows a folder in the file manager.
    [[nodiscard]] bool openFolder(const QString &folderPath);
    // Shows the folder that holds a file, as after saving it.
    [[nodiscard]] bool openContainingFolder(const QString &filePath);

    // The desktop's opener unless a test has set another.
    static UrlOpener *instance();
    // Not owned; nullptr puts the desktop's opener back.
    static void setInstance(UrlOpener *opener);
};
