/*
 * Notes each connection command by name in m_connectionCalls, the list that enableAutoUpdate and
 * disableAutoUpdate also append to, so the order across all of them can be read back. The second
 * half answers questions about the configured server straight from QSettings on each call, so a
 * changed setting counts at once without any reload.
 */
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QSettings>

// The connection commands wait for the cloud sync itself: each call is
// noted so that the commands of the login and logout can be followed.

bool XAPrivateCloudSyncController::reloadSyncConnection()
{
    m_connectionCalls.append(QStringLiteral("reloadSyncConnection"));
    // False until setReloadSyncConnectionAnswer sets it; clearConnectionCalls does not reset it.
    return m_reloadAnswer;
}

void XAPrivateCloudSyncController::processCloudMergeList()
{
    m_connectionCalls.append(QStringLiteral("processCloudMergeList"));
}

void XAPrivateCloudSyncController::checkCloudForUpdates()
{
    m_connectionCalls.append(QStringLiteral("checkCloudForUpdates"));
}

void XAPrivateCloudSyncController::clearSyncBacklog()
{
    m_connectionCalls.append(QStringLiteral("clearSyncBacklog"));
}

void XAPrivateCloudSyncController::resetSyncMember()
{
    m_connectionCalls.append(QStringLiteral("resetSyncMember"));
}

void XAPrivateCloudSyncController::removeSharedProjects()
{
    m_connectionCalls.append(QStringLiteral("removeSharedProjects"));
}

void XAPrivateCloudSyncController::resetLoginDetails()
{
    m_connectionCalls.append(QStringLiteral("resetLoginDetails"));
}

void XAPrivateCloudSyncController::setReloadSyncConnectionAnswer(bool usable)
{
    m_reloadAnswer = usable;
}

QStringList XAPrivateCloudSyncController::connectionCalls() const
{
    return m_connectionCalls;
}

void XAPrivateCloudSyncController::clearConnectionCalls()
{
    m_connectionCalls.clear();
}

// All three texts must be present; a server stored without its token or access UID counts as no
// connection.
bool XAPrivateCloudSyncController::hasConfiguredConnection() const
{
    const QSettings settings;
    return !settings.value(QStringLiteral("prefPrivateCloudToken")).toString().isEmpty()
           && !settings.value(QStringLiteral("prefPrivateCloudServer")).toString().isEmpty()
           && !settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString().isEmpty();
}

QString XAPrivateCloudSyncController::server() const
{
    const QSettings settings;
    // A server stored in an incomplete configuration is passed over for the default host, so
    // server() and useSSL() agree on whether a connection is configured.
    if (hasConfiguredConnection())
        return settings.value(QStringLiteral("prefPrivateCloudServer")).toString();
    return settings.value(QStringLiteral("makerCloudHost"), QStringLiteral("cloud.tallyforge.com")).toString();
}

bool XAPrivateCloudSyncController::useSSL() const
{
    // A stored TLS choice has no effect until the configuration is complete, and a complete one
    // without that choice gives false.
    return hasConfiguredConnection() && QSettings().value(QStringLiteral("prefPrivateCloudUseSSL"), false).toBool();
}
