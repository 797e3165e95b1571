/*
 * Opens the tutorial page through UrlOpener and logs when that fails; requests for database
 * entries are only appended to a list. The sync controller is held weakly and reads as null once
 * deleted.
 */
#include "ui/panels/xatutorialmanager.h"

#include "core/urlopener.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/logging.h"

#include <QSettings>

XATutorialManager::XATutorialManager(QObject *parent)
    : QObject(parent)
{
}

void XATutorialManager::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_controller = controller;
}

XAPrivateCloudSyncController *XATutorialManager::privateCloudSyncController() const
{
    return m_controller;
}

QUrl XATutorialManager::tutorialUrl()
{
    const QString host =
        QSettings().value(QStringLiteral("makerWebHost"), QStringLiteral("www.tallyforge.com")).toString();
    // The host setting must come without a scheme, which is put in front here; setPath() then
    // replaces any path it carries.
    QUrl url(QStringLiteral("http://") + host);
    // A translation may name a page in its own language.
    url.setPath(tr("/support.php"));
    return url;
}

void XATutorialManager::createDatabaseEntries(int unused)
{
    Q_UNUSED(unused)
    m_requests.append(QStringLiteral("createDatabaseEntries"));
}

void XATutorialManager::openTutorial(int unused)
{
    Q_UNUSED(unused)
    if (!UrlOpener::instance()->openUrl(tutorialUrl()))
        qCDebug(lcUiPanels) << "the browser did not open the tutorial page";
}
