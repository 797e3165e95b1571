#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// One DNS-SD service: its name, registered type and reply domain.
struct AIBonjourRecord
{
    QString serviceName;
    QString registeredType;
    QString replyDomain;

    bool operator==(const AIBonjourRecord &other) const
    {
        return serviceName == other.serviceName && registeredType == other.registeredType
               && replyDomain == other.replyDomain;
    }
};
Q_DECLARE_METATYPE(AIBonjourRecord)

// Announces the local sync server. Until the announcement through the
// system's DNS-SD service exists, each registration is noted in journal().
class AIBonjourRegistrar : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);
    ~AIBonjourRegistrar() override;

    void registerService(const AIBonjourRecord &record, quint16 port);
    void deregisterService();

    AIBonjourRecord registeredRecord() const { return m_record; }
    quint16 registeredPort() const { return m_port; }
    bool isRegistered() const { return m_registered; }

    // Every registration and withdrawal of this process, oldest first:
    // "register <name>|<type>|<domain>|<port>" and "deregister <name>".
    static QStringList journal();
    static void clearJournal();

private:
    AIBonjourRecord m_record;
    quint16 m_port = 0;
    bool m_registered = false;
};

// Looks for other devices offering the sync service. Until browsing through
// the system's DNS-SD service exists, it finds nothing and notes what it was
// asked to browse for.
class AIBonjourBrowser : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourBrowser(QObject *parent = nullptr);
    ~AIBonjourBrowser() override;

    void browseForServiceType(const QString &serviceType);
    void stopBrowsing();

    QString browsingType() const { return m_type; }
    bool isBrowsing() const { return m_browsing; }

signals:
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &records);

private:
    QString m_type;
    bool m_browsing = false;
};
