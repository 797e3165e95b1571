#include "platform/singleinstance.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The first line of every message; anything else is not ours.
const QByteArray kHeader = QByteArrayLiteral("KESTRUNE-HANDOVER 1\n");
const QByteArray kRaise = QByteArrayLiteral("raise");
const QByteArray kUrl = QByteArrayLiteral("url ");

SingleInstance *g_instance = nullptr;

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
{
    if (!g_instance)
        g_instance = this;
}

SingleInstance::~SingleInstance()
{
    if (g_instance == this)
        g_instance = nullptr;
}

SingleInstance *SingleInstance::instance()
{
    return g_instance;
}

QString SingleInstance::defaultServerName()
{
    // The runtime folder belongs to the user alone (mode 0700); without one,
    // the temporary folder with the user's id keeps users apart.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kestruneme-instance"));
}

QStringList SingleInstance::schemeUrls(const QStringList &arguments, const QString &scheme)
{
    QStringList urls;
    const QString prefix = scheme + QLatin1Char(':');
    for (const QString &argument : arguments) {
        if (argument.startsWith(prefix, Qt::CaseInsensitive) && argument.size() <= maxMessageBytes / 2)
            urls.append(argument);
    }
    return urls;
}

QByteArray SingleInstance::message(const QStringList &urls)
{
    QByteArray text = kHeader;
    if (urls.isEmpty())
        return text + kRaise + '\n';
    for (const QString &url : urls) {
        // A line break inside a link would start a line of its own.
        QString line = url;
        line.remove(QLatin1Char('\n'));
        line.remove(QLatin1Char('\r'));
        text += kUrl + line.toUtf8() + '\n';
    }
    return text;
}

bool SingleInstance::handOver(const QStringList &urls)
{
    // Plain socket calls: a later start hands over before it creates its
    // application object, so nothing here may need an event loop.
    const QByteArray path = QFile::encodeName(m_serverName);
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= int(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A running program whose queue of waiting starts is full gets the
    // same time to take the message as a slow reader.
    timeval timeout{messageTimeoutMs / 1000, (messageTimeoutMs % 1000) * 1000};
    (void)::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return false;
    }
    const QByteArray text = message(urls);
    if (text.size() > maxMessageBytes) {
        qCWarning(lcPlatform) << "the links are too long to hand over";
        ::close(fd);
        return true;
    }
    qsizetype sent = 0;
    while (sent < text.size()) {
        const ssize_t written = ::send(fd, text.constData() + sent, size_t(text.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(fd);
            return false;
        }
        sent += written;
    }
    // What was sent waits in the running program's socket until it reads.
    ::close(fd);
    return true;
}

bool SingleInstance::listen()
{
    if (m_server && m_server->isListening())
        return true;
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // Nobody answered on the name (handOver() failed), so the socket file
        // is what a crashed instance left behind.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            qCWarning(lcPlatform) << "cannot listen for later starts:" << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::announce(const QStringList &urls)
{
    for (const QString &url : urls)
        emit urlReceived(QUrl(url));
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            // Too slow: whatever came is dropped.
            m_buffers.remove(socket);
            socket->abort();
            socket->deleteLater();
        });
        timer->start(messageTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finish(socket); });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    buffer->append(socket->read(maxMessageBytes + 1 - buffer->size()));
    if (buffer->size() > maxMessageBytes) {
        qCWarning(lcPlatform) << "a hand-over message was too long and is dropped";
        m_buffers.remove(socket);
        socket->abort();
        socket->deleteLater();
    }
}

void SingleInstance::finish(QLocalSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    readFrom(socket);
    const QByteArray text = m_buffers.take(socket);
    socket->deleteLater();
    if (!interpret(text))
        qCWarning(lcPlatform) << "a garbled hand-over message is dropped";
}

bool SingleInstance::interpret(const QByteArray &text)
{
    if (!text.startsWith(kHeader) || !text.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = text.mid(kHeader.size()).chopped(1).split('\n');
    bool raise = false;
    QList<QUrl> urls;
    for (const QByteArray &line : lines) {
        if (line == kRaise) {
            raise = true;
        } else if (line.startsWith(kUrl) && line.size() > kUrl.size()) {
            const QUrl url(QString::fromUtf8(line.mid(kUrl.size())), QUrl::TolerantMode);
            if (!url.isValid() || url.scheme().isEmpty())
                return false;
            urls.append(url);
        } else {
            return false;
        }
    }
    if (raise == !urls.isEmpty())
        return false;
    if (raise)
        emit raiseRequested();
    for (const QUrl &url : qAsConst(urls))
        emit urlReceived(url);
    return true;
}
