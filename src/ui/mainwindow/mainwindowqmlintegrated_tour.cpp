#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>

// The members not built yet note their call and change nothing.

void MainWindowQMLIntegrated::createTutorial()
{
    standIn("createTutorial");
}

void MainWindowQMLIntegrated::showTutorial()
{
    standIn("showTutorial");
}

void MainWindowQMLIntegrated::runTourRequested()
{
    standIn("runTourRequested");
}

void MainWindowQMLIntegrated::setTourCycleMilliseconds(int milliseconds)
{
    m_tourCycleMilliseconds = qMax(0, milliseconds);
}

void MainWindowQMLIntegrated::waitForProcessing(int cycles)
{
    QCoreApplication::processEvents();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // The event loop keeps running while the tour waits, so the window
        // can finish drawing what the last step changed.
        QEventLoop loop;
        QTimer::singleShot(m_tourCycleMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents();
    }
}

void MainWindowQMLIntegrated::saveScreenshot(const QString &filename, const QString &path)
{
    waitForProcessing(3);
    auto *window = qobject_cast<QQuickWindow *>(qmlRoot());
    if (!window)
        return;
    const QImage picture = window->grabWindow();
    QFile file(path + QLatin1Char('/') + filename + QStringLiteral(".png"));
    // A folder that does not exist gets nothing, and no file is made there.
    if (!QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    picture.save(&file, "PNG");
}
