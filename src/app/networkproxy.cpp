/*
 * Turns the stored network preferences into a QNetworkProxy and installs it for the whole
 * application. fromSettings only reads and builds; applyFromSettings installs the result, at first
 * without a password, and repeats this when the keyring's answer arrives.
 */
#include "app/networkproxy.h"

#include "app/preferenceshandler.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QSettings>

namespace NetworkProxy {

QNetworkProxy fromSettings(const QString &password)
{
    QSettings settings;
    bool ok = false;
    // A missing or non-numeric value counts as 1, and so in effect does a number other than 0 and
    // 2, such as 7.
    int use = settings.value(QStringLiteral("networkUseSystemProxy"), 1).toInt(&ok);
    if (!ok)
        use = 1;
    if (use == 0)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    if (use != 2)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);

    const QString address = PreferencesHandler::normalizedProxyAddress(
        settings.value(QStringLiteral("networkManualProxyConnectionAddress")).toString());
    const int port = PreferencesHandler::proxyPort(settings.value(QStringLiteral("networkManualProxyConnectionPort")).toString());
    // proxyPort answers 0 for text it refuses, so the cast to quint16 below only sees 1 to 65535.
    if (address.isEmpty() || port == 0)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const bool socks = settings.value(QStringLiteral("networkManualProxyConnectionType"), 0).toInt() == 1;
    QNetworkProxy proxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, address, quint16(port));
    if (settings.value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0).toInt() == 1) {
        proxy.setUser(settings.value(QStringLiteral("networkManualProxyConnectionUser")).toString());
        proxy.setPassword(password);
    }
    return proxy;
}

void applyFromSettings()
{
    const QNetworkProxy proxy = fromSettings(QString());
    QNetworkProxyFactory::setUseSystemConfiguration(proxy.type() == QNetworkProxy::DefaultProxy);
    QNetworkProxy::setApplicationProxy(proxy);
    const bool needsLogin =
        QSettings().value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0).toInt() == 1;
    if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy || !needsLogin)
        return;
    // The settings are read again when the answer comes, so a proxy changed in the meantime is not
    // replaced by the earlier one.
    PreferencesHandler::readProxyPassword(QCoreApplication::instance(), [](const QString &password, bool) {
        const QNetworkProxy withPassword = fromSettings(password);
        QNetworkProxyFactory::setUseSystemConfiguration(withPassword.type() == QNetworkProxy::DefaultProxy);
        QNetworkProxy::setApplicationProxy(withPassword);
    });
}

} // namespace NetworkProxy
