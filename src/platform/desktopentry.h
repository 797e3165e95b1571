#pragma once

#include <QString>

// The user's desktop entry of the program, which makes the desktop hand
// links of the program's scheme to it.
namespace DesktopEntry {

// "kestruneme.desktop" in the user's applications folder.
QString userEntryPath();
// The entry's text for the program at this path.
QString entryText(const QString &program, const QString &scheme);
// The program an entry's Exec line starts; empty when it names none.
QString programOf(const QString &entryText);

// Writes the entry when it is missing or starts another program, and then
// makes it the default handler of the scheme (xdg-mime, the user's
// mimeapps.list). True when the entry was written.
bool ensureSchemeHandler(const QString &program, const QString &scheme);

} // namespace DesktopEntry
