#include "platform/handover.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

std::string defaultServerName()
{
    // The runtime folder belongs to the user alone (mode 0700); without one,
    // the temporary folder with the user's id in the name keeps users apart.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/kestruneme-instance";
    const char *temporary = std::getenv("TMPDIR");
    const std::string folder = temporary && *temporary ? temporary : "/tmp";
    return folder + "/kestruneme-instance-" + std::to_string(::getuid());
}

bool isSchemeUrl(const std::string &argument, const std::string &scheme)
{
    const std::string prefix = scheme + ':';
    return argument.size() >= prefix.size() && argument.size() <= size_t(maxMessageBytes / 2)
           && ::strncasecmp(argument.c_str(), prefix.c_str(), prefix.size()) == 0;
}

std::string message(const std::vector<std::string> &urls)
{
    std::string text = header;
    if (urls.empty())
        return text + raiseLine + '\n';
    for (const std::string &url : urls) {
        text += urlPrefix;
        // A line break inside a link would start a line of its own.
        for (const char c : url) {
            if (c != '\n' && c != '\r')
                text += c;
        }
        text += '\n';
    }
    return text;
}

bool send(const std::string &serverName, const std::vector<std::string> &urls)
{
    // Plain socket calls: a later start hands over before it creates an
    // application object, so nothing here may need an event loop.
    sockaddr_un address{};
    if (serverName.empty() || serverName.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, serverName.data(), serverName.size());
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
    const std::string text = message(urls);
    if (text.size() > size_t(maxMessageBytes)) {
        std::fprintf(stderr, "The links are too long to hand over.\n");
        ::close(fd);
        return true;
    }
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t written = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(fd);
            return false;
        }
        sent += size_t(written);
    }
    // What was sent waits in the running program's socket until it reads.
    ::close(fd);
    return true;
}

} // namespace HandOver
