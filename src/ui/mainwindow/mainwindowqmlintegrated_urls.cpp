#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::urlHandlerForCustomScheme(const QUrl &url)
{
    Q_UNUSED(url)
    standIn("urlHandlerForCustomScheme");
}

void MainWindowQMLIntegrated::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType, const QString &comment)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(uri)
    Q_UNUSED(urlname)
    Q_UNUSED(projectUID)
    Q_UNUSED(modelType)
    Q_UNUSED(comment)
    standIn("dropURLOnMap");
}
