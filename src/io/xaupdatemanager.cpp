/*
 * Counts automatic and user-requested checks together, but keeps the dialog flag of the user's
 * ones only, so the count can exceed the list's length.
 */
#include "io/xaupdatemanager.h"

#include "io/logging.h"

XAUpdateManager::XAUpdateManager(QObject *parent)
    : QObject(parent)
{
}

int XAUpdateManager::checkCount() const
{
    return m_checkCount;
}

void XAUpdateManager::autocheckForUpdates()
{
    ++m_checkCount;
    qCDebug(lcIo) << "no release check yet";
}

void XAUpdateManager::checkForUpdate(bool overrideShowDialog)
{
    ++m_checkCount;
    m_userChecks.append(overrideShowDialog);
    qCDebug(lcIo) << "no release check yet" << overrideShowDialog;
}
