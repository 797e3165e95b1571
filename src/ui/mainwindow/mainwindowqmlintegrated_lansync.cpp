// The local network sync server: switched on and off with the preferences,
// its announcement on the network and the browser of partners, the
// connections of phones, and the reset of a partner's sync.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/appcontext.h"
#include "app/xaqmlhelper.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "sync/lan/aibonjour.h"
#include "sync/lan/syncserver.h"
#include "ui/mainwindow/logging.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSettings>
#include <QSqlDatabase>

#include <memory>

namespace {
// Used both for announcing this server and for browsing, so the two cannot drift apart. Partners
// look for the same text, so changing it on one side hides the devices from each other.
const QString kServiceType = QStringLiteral("_quillstack1._tcp");
} // namespace

SyncServer *MainWindowQMLIntegrated::syncServer() const
{
    return m_syncServer;
}

// The cast gives null when no registrar is set, so callers have to test the result.
AIBonjourRegistrar *MainWindowQMLIntegrated::bonjourRegistrar() const
{
    return qobject_cast<AIBonjourRegistrar *>(m_bonjourRegistrar);
}

AIBonjourBrowser *MainWindowQMLIntegrated::bonjourBrowser() const
{
    return qobject_cast<AIBonjourBrowser *>(m_bonjourBrowser);
}

// Compares the wanted state with whether the server listens, and acts only where they differ, so
// repeated calls change nothing. The setting is read as a number: 1 means on, while a missing
// value or the text "true" gives 0 and means off.
void MainWindowQMLIntegrated::reloadWiFiSettings()
{
    if (!m_syncServer)
        return;
    const bool enabled = QSettings().value(QStringLiteral("enableWiFiServer"), 0).toInt() != 0;
    if (enabled && !m_syncServer->isListening()) {
        registerBonjourService();
        enableBonjourBrowser();
    } else if (!enabled && m_syncServer->isListening()) {
        deregisterBonjourService();
        disableBonjourBrowser();
    }
}

void MainWindowQMLIntegrated::registerBonjourService()
{
    if (!m_syncServer)
        return;
    // Set before listening starts, so that the first connection already finds a database.
    m_syncServer->setDatabase(AppContext::instance().database());
    // Port 0 lets the system pick a free port. The number is known only after listen() succeeds,
    // which is why the announcement comes later and asks serverPort() for it.
    if (!m_syncServer->listen(QHostAddress::Any, 0)) {
        qCWarning(lcUiMainwindow).noquote() << "the local sync server cannot listen:" << m_syncServer->errorString();
        XAQMLHelper dialogs;
        dialogs.quickInfoDialog(
            tr("Sync Server not started"),
            tr("The WiFi Sync Server has not been started. Please check that no firewall or security solution is "
               "blocking Kestrune from waiting for incoming network connections or turn off the WiFi Sync Server.")
                + QStringLiteral("\n\nError: ") + m_syncServer->errorString(),
            tr("Close"));
        return;
    }
    auto *registrar = new AIBonjourRegistrar(this);
    m_bonjourRegistrar = registrar;
    // On a computer named "studio" the service appears as "Kestrune:Mac studio".
    const AIBonjourRecord record{QStringLiteral("Kestrune:Mac %1").arg(QHostInfo::localHostName()), kServiceType,
                                 QString()};
    registrar->registerService(record, m_syncServer->serverPort());
}

void MainWindowQMLIntegrated::deregisterBonjourService()
{
    AIBonjourRegistrar *registrar = bonjourRegistrar();
    if (!registrar)
        return;
    // The announcement is withdrawn before the server closes, so that partners are not pointed to
    // a port nobody answers.
    registrar->deregisterService();
    if (m_syncServer && m_syncServer->isListening())
        m_syncServer->close();
    delete registrar;
    // Cleared after the delete, as bonjourRegistrar() would otherwise cast a pointer to a
    // destroyed object.
    m_bonjourRegistrar = nullptr;
}

void MainWindowQMLIntegrated::enableBonjourBrowser()
{
    // A second call keeps the running browser, so there is one connection to the record updates
    // and not two.
    if (m_bonjourBrowser)
        return;
    auto *browser = new AIBonjourBrowser(this);
    m_bonjourBrowser = browser;
    // Connected before browsing starts, so that no early record is missed.
    connect(browser, &AIBonjourBrowser::currentBonjourRecordsChanged, this,
            &MainWindowQMLIntegrated::updateBonjourBrowserRecords);
    browser->browseForServiceType(kServiceType);
}

void MainWindowQMLIntegrated::disableBonjourBrowser()
{
    AIBonjourBrowser *browser = bonjourBrowser();
    if (!browser)
        return;
    browser->stopBrowsing();
    disconnect(browser, &AIBonjourBrowser::currentBonjourRecordsChanged, this,
               &MainWindowQMLIntegrated::updateBonjourBrowserRecords);
    delete browser;
    // enableBonjourBrowser() tests this pointer, so it must be null again before browsing can be
    // switched back on.
    m_bonjourBrowser = nullptr;
}

void MainWindowQMLIntegrated::updateBonjourBrowserRecords(const QList<AIBonjourRecord> &records)
{
    // Other devices offering the service are not acted on.
    Q_UNUSED(records)
}

void MainWindowQMLIntegrated::resetSyncWithPartnerRequested(const QString &syncPartnerUID)
{
    // The handler tells the user the outcome itself.
    std::unique_ptr<DBHandler> handler(new DBHandler(nullptr));
    (void)handler->resetSyncWithPartner(AppContext::instance().database(),
                                        syncPartnerUID);
}

// The outcome depends on the reload and on mergeType. After a successful reload, 1 works through
// the merge list and 0 turns automatic updates on again and checks at once; other values do
// neither. After a failed reload, only -1 does anything: it drops the backlog, the member, the
// shared projects and the login details.
void MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested(int mergeType)
{
    if (!m_cloudSyncController)
        return;
    // Updates are off before the connection is reloaded, and in this method only the case 0 turns
    // them on again.
    m_cloudSyncController->disableAutoUpdate();
    if (m_cloudSyncController->reloadSyncConnection()) {
        if (mergeType == 1) {
            m_cloudSyncController->processCloudMergeList();
        } else if (mergeType == 0) {
            m_cloudSyncController->enableAutoUpdate(10000);
            m_cloudSyncController->checkCloudForUpdates();
        }
    } else if (mergeType == -1) {
        m_cloudSyncController->clearSyncBacklog();
        m_cloudSyncController->resetSyncMember();
        m_cloudSyncController->removeSharedProjects();
        m_cloudSyncController->resetLoginDetails();
    }
}

void MainWindowQMLIntegrated::newSyncConnection()
{
    // The server itself takes each companion in.
}

void MainWindowQMLIntegrated::closeSyncConnection()
{
    reloadAfterSync();
}
