#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "data/xadbhelper.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/aicommentinspectorhandler.h"

#include <QSettings>
#include <QSqlDatabase>

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
{
    m_startupPrepIsRunning = false;
    m_commentHandler = new AICommentInspectorHandler(nullptr);
    connectPreferencesHandler();
    connectPreferencesRequests();

    m_cloudSyncController = new XAPrivateCloudSyncController(this);
    m_cloudSyncController->setDatabase(AppContext::instance().database());
    connectCloudSyncController();

    QSettings settings;
    m_firstRunActive = !settings.contains(QStringLiteral("firstRunDialog5Disabled"));
    if (settings.value(QStringLiteral("displayTaskStyleSet"), -1).toInt() == -1)
        settings.setValue(QStringLiteral("displayTaskStyleSet"), 1);
    for (const QString &key : {QStringLiteral("libraryShowPausedProjects"), QStringLiteral("libraryShowCanceledProjects"),
                               QStringLiteral("libraryShowCompletedProjects")}) {
        if (!settings.contains(key))
            settings.setValue(key, 1);
    }

    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(10);
    connect(&m_reloadTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
}

void MainWindowQMLIntegrated::standIn(const char *member)
{
    const QString name = QString::fromLatin1(member);
    m_recordedCalls.append(name);
    if (!m_loggedStandIns.contains(name)) {
        m_loggedStandIns.append(name);
        qCDebug(lcUiMainwindow) << "the main window does not do this yet:" << member;
    }
}

void MainWindowQMLIntegrated::noteCall(const char *member)
{
    m_recordedCalls.append(QString::fromLatin1(member));
}

QStringList MainWindowQMLIntegrated::recordedCalls() const
{
    return m_recordedCalls;
}

void MainWindowQMLIntegrated::clearRecordedCalls()
{
    m_recordedCalls.clear();
}

QList<MainWindowQMLIntegrated::Connection> MainWindowQMLIntegrated::connections() const
{
    return m_connections;
}
