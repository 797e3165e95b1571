// The program as the desktop and the command line start it. When the
// user's program already runs, this start hands its links (or a request to
// come to the front) to it and ends; otherwise the full program takes over
// this process. Handing over needs nothing beyond the C++ library, not even
// Qt, so a link reaches the running program without the wait of a start.

#include "platform/handover.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// This program's own file, or an empty text when the system does not say.
std::string ownPath()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    return std::string(path, size_t(length));
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> urls;
    for (int i = 1; i < argc; ++i) {
        if (HandOver::isSchemeUrl(argv[i], HandOver::urlScheme))
            urls.emplace_back(argv[i]);
    }
    if (HandOver::send(HandOver::defaultServerName(), urls)) {
        std::fprintf(stderr, "Handed over to the running program.\n");
        return 0;
    }

    // Installed, the full program lives among the helper programs; in the
    // build folder, beside this one.
    const std::string self = ownPath();
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    for (const char *relative : {KESTRUNE_FULL_PROGRAM_INSTALLED, KESTRUNE_FULL_PROGRAM_NAME}) {
        const std::string program = folder + relative;
        if (folder.empty() || ::access(program.c_str(), X_OK) != 0)
            continue;
        // The full program names this one in the desktop entry it writes.
        ::setenv("KESTRUNE_LAUNCHER", self.c_str(), 1);
        ::execv(program.c_str(), argv);
        std::fprintf(stderr, "Cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        return 127;
    }
    std::fprintf(stderr, "The program %s is missing beside %s.\n", KESTRUNE_FULL_PROGRAM_NAME, self.c_str());
    return 127;
}
