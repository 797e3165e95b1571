/*
 * Refuses an invalid URL before the desktop services are asked.
 */
#include "platform/desktopurlopener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
