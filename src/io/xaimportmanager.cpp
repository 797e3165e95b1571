/*
 * Each start function passes its format name to finish, which records it and returns the scripted
 * UID.
 */
#include "io/xaimportmanager.h"

XAImportManager::XAImportManager(QObject *parent)
    : QObject(parent)
{
}

QString XAImportManager::startMindMapImport()
{
    return finish(QStringLiteral("mm"));
}

QString XAImportManager::startMindManagerMapImport()
{
    return finish(QStringLiteral("mmap"));
}

QString XAImportManager::startCSVImport()
{
    return finish(QStringLiteral("csv"));
}

QString XAImportManager::finish(const QString &kind)
{
    m_started.append(kind);
    // An empty UID is returned without a signal. Otherwise directly connected slots run before the
    // caller receives the UID.
    if (!m_scriptedUID.isEmpty())
        emit importCompleted();
    return m_scriptedUID;
}
