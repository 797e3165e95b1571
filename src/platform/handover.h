#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sending half of the one-program-per-user rule: what a later start
// needs to pass its links to the running program. It uses nothing beyond
// the core library, so the small start-up program can hand over without
// loading the libraries of the window.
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
QString urlScheme();
// The server name: a socket in the user's runtime folder.
QString defaultServerName();
// The links among the program's arguments that belong to its scheme.
QStringList schemeUrls(const QStringList &arguments, const QString &scheme);
// The message a later start sends: its links, or a raise request.
QByteArray message(const QStringList &urls);
// Hands the links (or a raise request when there are none) to the program
// listening on serverName; true when one took the message.
[[nodiscard]] bool send(const QString &serverName, const QStringList &urls);

} // namespace HandOver
