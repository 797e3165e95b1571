#pragma once

// What more than one family file of the main window controller shares and
// nothing outside src/ui/mainwindow needs.

#include <QString>

namespace MainWindowPrivate {

// The signature as the connection records write it: the code the SIGNAL and
// SLOT macros put in front is dropped.
inline QString signatureOf(const char *method)
{
    return QString::fromLatin1(method && *method ? method + 1 : "");
}

} // namespace MainWindowPrivate
