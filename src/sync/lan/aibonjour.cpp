/*
 * Keeps the state of announcing and browsing in plain fields and writes registrations to one
 * journal shared by every registrar in the process.
 */
#include "sync/lan/aibonjour.h"

namespace {
QStringList &journalEntries()
{
    static QStringList entries;
    return entries;
}
} // namespace

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
{
}

AIBonjourRegistrar::~AIBonjourRegistrar() = default;

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 port)
{
    m_record = record;
    m_port = port;
    m_registered = true;
    // The first arg call fills %1 to %3 in one go and leaves %4 for the port.
    journalEntries().append(QStringLiteral("register %1|%2|%3|%4")
                                .arg(record.serviceName, record.registeredType, record.replyDomain)
                                .arg(port));
}

void AIBonjourRegistrar::deregisterService()
{
    // A repeated call adds no second journal entry. The record and port stay readable after the
    // withdrawal.
    if (!m_registered)
        return;
    m_registered = false;
    journalEntries().append(QStringLiteral("deregister ") + m_record.serviceName);
}

QStringList AIBonjourRegistrar::journal()
{
    return journalEntries();
}

void AIBonjourRegistrar::clearJournal()
{
    journalEntries().clear();
}

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
{
    // Queued connections can carry the record list only once its type is registered.
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
}

AIBonjourBrowser::~AIBonjourBrowser() = default;

void AIBonjourBrowser::browseForServiceType(const QString &serviceType)
{
    m_type = serviceType;
    m_browsing = true;
}

void AIBonjourBrowser::stopBrowsing()
{
    m_browsing = false;
}
