/*
 * Passes links from a later start to the running program over a local socket. handOver() has to be
 * tried before listen(), because listen() removes a socket file that blocks its name. On the
 * receiving side readFrom() collects a connection's bytes in m_buffers, finish() takes them once
 * the sender disconnects, and interpret() turns them into signals. A socket without an entry in
 * m_buffers is already settled, and later calls for it do nothing.
 */
#include "platform/singleinstance.h"

#include "platform/handover.h"
#include "platform/logging.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

// The first line of every message; anything else is not ours.
const QByteArray kHeader = QByteArray::fromRawData(HandOver::header, sizeof(HandOver::header) - 1);
// sizeof counts the closing zero byte, so "raise" gives 6 - 1 = 5. fromRawData() does not copy,
// which works because the arrays live as long as the program.
const QByteArray kRaise = QByteArray::fromRawData(HandOver::raiseLine, sizeof(HandOver::raiseLine) - 1);
const QByteArray kUrl = QByteArray::fromRawData(HandOver::urlPrefix, sizeof(HandOver::urlPrefix) - 1);

SingleInstance *g_instance = nullptr;

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
{
    // The first object made stays the global one; later ones do not replace it.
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
    return QFile::decodeName(QByteArray::fromStdString(HandOver::defaultServerName()));
}

QStringList SingleInstance::schemeUrls(const QStringList &arguments, const QString &scheme)
{
    QStringList urls;
    for (const QString &argument : arguments) {
        // Checked as UTF-8 because the length limit counts bytes, not characters.
        if (HandOver::isSchemeUrl(argument.toUtf8().toStdString(), scheme.toUtf8().toStdString()))
            urls.append(argument);
    }
    return urls;
}

namespace {
std::vector<std::string> utf8(const QStringList &urls)
{
    std::vector<std::string> texts;
    texts.reserve(size_t(urls.size()));
    for (const QString &url : urls)
        texts.push_back(url.toUtf8().toStdString());
    return texts;
}
} // namespace

QByteArray SingleInstance::message(const QStringList &urls)
{
    return QByteArray::fromStdString(HandOver::message(utf8(urls)));
}

bool SingleInstance::handOver(const QStringList &urls)
{
    // encodeName() reverses the decodeName() of defaultServerName(), so the sender gets the path
    // in its file system bytes.
    return HandOver::send(QFile::encodeName(m_serverName).toStdString(), utf8(urls));
}

bool SingleInstance::listen()
{
    if (m_server && m_server->isListening())
        return true;
    delete m_server;
    m_server = new QLocalServer(this);
    // Has to be set before listen(), which creates the socket with access for this user alone.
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
    // Nothing is queued here: a receiver has to be connected before the call to get the links.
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
        // Runs once from the accept and is not restarted by arriving data, so it limits the whole
        // message.
        timer->start(messageTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finish(socket); });
        // Bytes that came before readyRead was connected would otherwise wait for a signal that
        // may not come again.
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    // Asks for up to one byte beyond the limit: a message of exactly the limit passes, and a
    // longer one is noticed without reading it all.
    buffer->append(socket->read(maxMessageBytes + 1 - buffer->size()));
    if (buffer->size() > maxMessageBytes) {
        qCWarning(lcPlatform) << "a hand-over message was too long and is dropped";
        // The entry goes first, because abort() can emit disconnected, and finish() must then find
        // nothing to interpret.
        m_buffers.remove(socket);
        socket->abort();
        socket->deleteLater();
    }
}

void SingleInstance::finish(QLocalSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    // Picks up bytes that arrived together with the disconnect.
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
    // Cutting the last line break matters: "url a:1\nurl b:2\n" gives two lines, while keeping it
    // would add an empty third one, which is rejected below.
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
    // A message is either a raise request or links: both together are refused, and so is neither.
    if (raise == !urls.isEmpty())
        return false;
    // Signals go out only after every line has passed, so a bad last line leaves no links half
    // delivered.
    if (raise)
        emit raiseRequested();
    for (const QUrl &url : qAsConst(urls))
        emit urlReceived(url);
    return true;
}
