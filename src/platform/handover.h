#pragma once

#include <string>
#include <vector>

// The sending half of the one-program-per-user rule: what a later start
// needs to pass its links to the running program. It uses the C++ library
// alone, so the small starter hands over without loading Qt or the
// libraries of the window.
namespace HandOver {

// Longest hand-over message read and the time a sender gets to send it.
constexpr int maxMessageBytes = 64 * 1024;
constexpr int messageTimeoutMs = 2000;
// The first line of every message (anything else is not ours), the line
// of a raise request and the start of a link's line.
constexpr char header[] = "KESTRUNE-HANDOVER 1\n";
constexpr char raiseLine[] = "raise";
constexpr char urlPrefix[] = "url ";
// The scheme of the program's own links.
constexpr char urlScheme[] = "kestrune";

// The server name: a socket in the user's runtime folder.
std::string defaultServerName();
// Whether a program argument is a link of the scheme (and short enough to
// hand over).
bool isSchemeUrl(const std::string &argument, const std::string &scheme);
// The message a later start sends: its links (UTF-8), or a raise request.
std::string message(const std::vector<std::string> &urls);
// Hands the links (or a raise request when there are none) to the program
// listening on serverName; true when one took the message.
[[nodiscard]] bool send(const std::string &serverName, const std::vector<std::string> &urls);

} // namespace HandOver
