// How the program ends and how the controller handles its window.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/modernsettingsdialog.h"
#include "data/xadbhelper.h"
#include "platform/xaosxsupport.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "sync/lan/aibonjour.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QWindow>

// Ends the program, and shows, raises, minimises or resizes its window on request. The full
// shutdown in closingAppWindow runs once: it writes held edits, window size and open notes first,
// then removes temporary files, makes the optional backup, and closes the windows and quits last.
// The shorter way out, close, saves edits and notes but skips the rest. The window methods work on
// the root object of the scene and do nothing when it is absent.
void MainWindowQMLIntegrated::closingAppWindow()
{
    // Closing the main window and Quit both lead here, and closing all
    // windows below closes the main window once more.
    if (m_shutdownRan)
        return;
    // Set before any of the work, so that a call arriving while the steps below still run returns
    // at once.
    m_shutdownRan = true;
    noteCall("closingAppWindow");

    if (m_cloudSyncController) {
        m_cloudSyncController->disableAutoUpdate();
        noteCall("disableAutoUpdate");
    }
    if (AIActionMapWidget *view = taskView()) {
        view->saveCachedUpdate();
        noteCall("saveCachedUpdate");
    }
    // Has to come before the windows are closed at the end, since the size is read from the live
    // root object.
    writeSettings();
    if (auto *browser = qobject_cast<AIBonjourBrowser *>(m_bonjourBrowser)) {
        browser->stopBrowsing();
        noteCall("stopBrowsing");
    }
    if (auto *registrar = qobject_cast<AIBonjourRegistrar *>(m_bonjourRegistrar)) {
        registrar->deregisterService();
        noteCall("deregisterService");
    }
    if (m_quickAddWindow) {
        m_quickAddWindow->hide();
        noteCall("closeQuickAddWindow");
    }
    // QMap walks its keys in ascending order.
    const QStringList noteUIDs = m_openCommentWindows.keys();
    // Loops over a copy of the keys, so closing an inspector may change the map without disturbing
    // the loop.
    for (const QString &uid : noteUIDs)
        closeCommentInspector(uid);
    // The in-window editor's note is not lost either.
    if (inWindowCommentEditor() && saveInWindowComment())
        noteCall("saveInWindowComment");
    if (m_preferencesDialog) {
        m_preferencesDialog->close();
        noteCall("closePreferences");
    }
    for (const QString &path : qAsConst(m_temporaryFilePaths)) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    noteCall("removeTemporaryFiles");
    // Only the value 1 asks for a backup here; a setting that was never stored reads as 0 and
    // skips it. The backup comes after the edits and notes have been saved. A failure is logged
    // and does not stop the program from quitting.
    if (QSettings().value(QStringLiteral("prefBackupFrequencySelection"), 0).toInt() == 1) {
        QString error;
        if (!XADBHelper::backupDatabase(&error))
            qCWarning(lcUiMainwindow) << "the backup at shutdown failed:" << error;
        noteCall("backupDatabase");
    }
    noteCall("quit");
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindowQMLIntegrated::quit()
{
    closingAppWindow();
}

// Closes just the window that has the focus, for example the preferences. With no focused window
// the request falls through to close, which ends the whole program.
void MainWindowQMLIntegrated::closeActiveWindow()
{
    if (QWindow *focused = QGuiApplication::focusWindow()) {
        focused->close();
        return;
    }
    close();
}

void MainWindowQMLIntegrated::close()
{
    noteCall("close");
    // Ends at once, without the window size, the backup or the cloud stop;
    // edits still held are written first.
    if (AIActionMapWidget *view = taskView())
        view->saveCachedUpdate();
    if (inWindowCommentEditor())
        saveInWindowComment();
    closeAllCommentInspectors();
    _closeCommentInspector();
    QCoreApplication::exit(0);
}

void MainWindowQMLIntegrated::writeSettings()
{
    noteCall("writeSettings");
    // Without a root object there is no size to read, and the size stored earlier stays as it is.
    if (!m_rootObject)
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/width"), m_rootObject->property("width").toInt());
    settings.setValue(QStringLiteral("MainWindow/height"), m_rootObject->property("height").toInt());
}

// Pickers and the context menu are put away first, so that none stays open over a minimised
// window.
void MainWindowQMLIntegrated::minimizeWindow()
{
    if (m_taskList)
        m_taskList->closeAllPicker();
    if (AIActionMapWidget *view = taskView())
        view->hideContextMenu();
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "showMinimized");
}

void MainWindowQMLIntegrated::raise()
{
    if (m_taskList)
        m_taskList->closeAllPicker();
    if (AIActionMapWidget *view = taskView())
        view->hideContextMenu();
    if (!m_rootObject)
        return;
    // Null when the root object is not a window. The raise below is still invoked by name then,
    // while restoring and activating are left out.
    auto *window = qobject_cast<QWindow *>(m_rootObject.data());
    // A minimised window is unmapped on X11: the window manager neither
    // raises nor activates it until it is restored.
    if (window && (window->windowStates() & Qt::WindowMinimized))
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    QMetaObject::invokeMethod(m_rootObject, "raise");
    if (window)
        window->requestActivate();
}

void MainWindowQMLIntegrated::bringToFront()
{
    noteCall("bringToFront");
    raise();
}

void MainWindowQMLIntegrated::viewShowFullScreenTriggered()
{
    auto *window = qobject_cast<QWindow *>(m_rootObject.data());
    if (!hasFullScreenSupport() || !window)
        return;
    if (window->windowStates() & Qt::WindowFullScreen)
        window->showNormal();
    else
        window->showFullScreen();
}

// The new state is not looked at; each change leads to the same call.
void MainWindowQMLIntegrated::windowStateChanged(Qt::WindowState windowState)
{
    Q_UNUSED(windowState)
    // The full-screen command stays with the window after every change.
    if (hasFullScreenSupport() && m_osxSupport)
        m_osxSupport->enableFullScreenSupport(qobject_cast<QWindow *>(m_rootObject.data()));
}

// Decides by the window's present state, not by a remembered one, so it also fits a window that
// the user maximised through the window manager.
void MainWindowQMLIntegrated::maximizeToggle()
{
    auto *window = qobject_cast<QWindow *>(m_rootObject.data());
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMaximized)
        window->showNormal();
    else
        window->showMaximized();
}
