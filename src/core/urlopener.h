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

    // The opener a test has set, else the desktop's (handed over at
    // start-up), else one that opens nothing and answers false.
    static UrlOpener *instance();
    // Not owned; nullptr puts the desktop's opener back.
    static void setInstance(UrlOpener *opener);
    // The desktop's own opener, set once by the program at start-up. Not owned.
    static void setDesktopOpener(UrlOpener *opener);
};
