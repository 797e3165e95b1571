/*
 * Keeps the import window's state in memory: the two models, a visible flag and the list of
 * requested sign-ins.
 */
#include "io/xagoogletasksimportmanager.h"

XAGoogleTasksImportManager::XAGoogleTasksImportManager(QWidget *parent)
    : QObject(nullptr)
{
    // A window of its own: the parent only places it.
    Q_UNUSED(parent)
}

void XAGoogleTasksImportManager::setProjectModel(QAbstractItemModel *model)
{
    m_projectModel = model;
}

void XAGoogleTasksImportManager::setActionModel(QAbstractItemModel *model)
{
    m_actionModel = model;
}

void XAGoogleTasksImportManager::show()
{
    m_visible = true;
}

void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool forceSignIn)
{
    // Recorded before the signal, so a directly connected slot already finds this sign-in in
    // logins().
    m_logins.append({parent, forceSignIn});
    if (m_completesImports)
        emit reloadAfterImport();
}
