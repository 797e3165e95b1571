#include "platform/handover.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

QString urlScheme()
{
    return QStringLiteral("kestrune");
}

QString defaultServerName()
{
    // The runtime folder belongs to the user alone (mode 0700); without one,
    // the temporary folder with the user's id keeps users apart.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kestruneme-instance"));
}

QStringList schemeUrls(const QStringList &arguments, const QString &scheme)
{
    QStringList urls;
    const QString prefix = scheme + QLatin1Char(':');
    for (const QString &argument : arguments) {
        if (argument.startsWith(prefix, Qt::CaseInsensitive) && argument.size() <= maxMessageBytes / 2)
            urls.append(argument);
    }
    return urls;
}

QByteArray message(const QStringList &urls)
{
    QByteArray text(header);
    if (urls.isEmpty())
        return text + raiseLine + '\n';
    for (const QString &url : urls) {
        // A line break inside a link would start a line of its own.
        QString line = url;
        line.remove(QLatin1Char('\n'));
        line.remove(QLatin1Char('\r'));
        text += urlPrefix + line.toUtf8() + '\n';
    }
    return text;
}

bool send(const QString &serverName, const QStringList &urls)
{
    // Plain socket calls: a later start hands over before it creates its
    // application object, so nothing here may need an event loop.
    const QByteArray path = QFile::encodeName(serverName);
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

} // namespace HandOver
