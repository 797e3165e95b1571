#pragma once

#include "platform/handover.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLocalServer;
class QLocalSocket;
class QTimer;

// One running program per user. The first start listens on a local socket
// in the user's runtime folder; a later start hands its links (or, without
// any, a request to come to the front) to it and ends before it opens the
// database or builds a window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Longest hand-over message read and the time a sender gets to send it.
    static constexpr int maxMessageBytes = HandOver::maxMessageBytes;
    static constexpr int messageTimeoutMs = HandOver::messageTimeoutMs;

    // The server name: a socket in the user's runtime folder.
    explicit SingleInstance(const QString &serverName = defaultServerName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultServerName();
    // The process-wide instance start-up made, or null.
    static SingleInstance *instance();

    // The links among the program's arguments that belong to its scheme.
    static QStringList schemeUrls(const QStringList &arguments, const QString &scheme);
    // The message a later start sends: its links, or a raise request.
    static QByteArray message(const QStringList &urls);

    // Hands the links (or a raise request when there are none) to a running
    // instance; true when one took the message.
    [[nodiscard]] bool handOver(const QStringList &urls);
    // Listens for later starts, replacing a socket a crashed instance left
    // behind; true when listening.
    [[nodiscard]] bool listen();
    bool isListening() const;

    // Announces links as if a later start had handed them over.
    void announce(const QStringList &urls);

signals:
    void urlReceived(const QUrl &url);
    void raiseRequested();

private:
    void acceptConnections();
    void readFrom(QLocalSocket *socket);
    void finish(QLocalSocket *socket);
    // True when the message was well-formed; its effects are emitted then.
    bool interpret(const QByteArray &message);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};
