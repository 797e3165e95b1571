#pragma once

#include <QNetworkProxy>

// The application-wide network proxy as the Network preferences describe it.
namespace NetworkProxy {

// The proxy the settings name, with `password` for a proxy that needs a
// login: none ("networkUseSystemProxy" 0), the system's (1, the default) or
// the manual one (2). A manual proxy without a usable address or port is no
// proxy.
QNetworkProxy fromSettings(const QString &password);

// Applies the settings now and again once the keyring has answered with
// the proxy password (a manual proxy with login only).
void applyFromSettings();

} // namespace NetworkProxy
