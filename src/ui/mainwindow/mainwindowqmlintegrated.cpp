// The main window controller's shared ground: the objects it owns and the
// accessors every family reads them through (the QML root, the task view, the
// menu actions), how it notes calls and stand-ins, and how it makes and
// records a connection. It calls no family of its own.

#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/mainwindowqmlintegrated_p.h"

#include "platform/xaosxsupport.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

// Records every call but logs each name only once, so a member called from a timer or a repeated
// signal does not flood the log. Three calls of one member give three entries in m_recordedCalls
// and one debug message.
void MainWindowQMLIntegrated::standIn(const char *member)
{
    const QString name = QString::fromLatin1(member);
    m_recordedCalls.append(name);
    if (!m_loggedStandIns.contains(name)) {
        m_loggedStandIns.append(name);
        qCDebug(lcUiMainwindow) << "the main window does not do this yet:" << member;
    }
}

// Shares its list with standIn, so the calls of finished and unfinished members appear in one
// order. Nothing is logged here.
void MainWindowQMLIntegrated::noteCall(const char *member)
{
    m_recordedCalls.append(QString::fromLatin1(member));
}

QStringList MainWindowQMLIntegrated::recordedCalls() const
{
    return m_recordedCalls;
}

// Leaves m_loggedStandIns alone: a member already logged stays silent after the records are
// cleared.
void MainWindowQMLIntegrated::clearRecordedCalls()
{
    m_recordedCalls.clear();
}

QList<MainWindowQMLIntegrated::Connection> MainWindowQMLIntegrated::connections() const
{
    return m_connections;
}

// Does nothing while no engine is set, and the value is not kept for later, so the engine must be
// set before anything is published.
void MainWindowQMLIntegrated::publish(const char *name, const QVariant &value)
{
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QString::fromLatin1(name), value);
}

QObject *MainWindowQMLIntegrated::findMapLayoutItem() const
{
    // Searches the whole object tree under the QML root by object name. The result is null before
    // the root exists, after it is destroyed (m_rootObject is a QPointer), or when no object has
    // that name.
    return m_rootObject ? m_rootObject->findChild<QObject *>(QStringLiteral("mapLayoutItem")) : nullptr;
}

bool MainWindowQMLIntegrated::hasFullScreenSupport() const
{
    // The answer comes from a static function, yet it is false until the support object has been
    // created.
    return m_osxSupport ? XAOSXSupport::hasFullScreenSupport() : false;
}

bool MainWindowQMLIntegrated::startupPrepIsRunning() const
{
    return m_startupPrepIsRunning;
}

bool MainWindowQMLIntegrated::firstRunActive() const
{
    return m_firstRunActive;
}

QObject *MainWindowQMLIntegrated::qmlRoot() const
{
    return m_rootObject;
}

QQmlApplicationEngine *MainWindowQMLIntegrated::engine() const
{
    return m_engine;
}

AIActionDockWidget *MainWindowQMLIntegrated::taskListController() const
{
    return m_taskList;
}

AIActionMapWidget *MainWindowQMLIntegrated::taskView() const
{
    // The task view belongs to the task list controller, so callers get null until that one
    // exists.
    return m_taskList ? m_taskList->actionMapWidget() : nullptr;
}

XAPrivateCloudSyncController *MainWindowQMLIntegrated::cloudSyncController() const
{
    return m_cloudSyncController;
}

AICommentInspectorHandler *MainWindowQMLIntegrated::commentHandler() const
{
    return m_commentHandler;
}

AIQuickAddInspector *MainWindowQMLIntegrated::quickAddWindow() const
{
    return m_quickAddWindow;
}

AIQuickAddInspector *MainWindowQMLIntegrated::quickAddPopover() const
{
    return m_quickAddPopover;
}

XAOSXSupport *MainWindowQMLIntegrated::osxSupport() const
{
    return m_osxSupport;
}

XAAppBadge *MainWindowQMLIntegrated::appBadge() const
{
    return m_appBadge;
}

QMenuBar *MainWindowQMLIntegrated::menuBar() const
{
    return m_menuBar;
}

// A connection that fails is warned about and still recorded, with connected false, so
// connections() shows attempts as well as successes. Callers that depend on the connection must
// check the result.
bool MainWindowQMLIntegrated::wire(const QString &senderRole, const QObject *sender, const char *signal,
                                   const QString &receiverRole, const QObject *receiver, const char *slot)
{
    const Connection connection =
        MainWindowPrivate::connectRecorded(senderRole, sender, signal, receiverRole, receiver, slot);
    if (!connection.connected)
        qCWarning(lcUiMainwindow) << "could not connect" << senderRole << connection.signal << "to" << receiverRole
                                  << connection.slot;
    m_connections.append(connection);
    return connection.connected;
}

QAction *MainWindowQMLIntegrated::menuAction(const QString &slot) const
{
    // value() returns a null pointer for an unknown slot name and, unlike operator[], adds no
    // entry to the hash.
    return m_menuActions.value(slot);
}
