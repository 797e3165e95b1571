#pragma once

// What more than one family file of the main window controller shares and
// nothing outside src/ui/mainwindow needs.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QObject>
#include <QString>

namespace MainWindowPrivate {

// The signature as the connection records write it: the code the SIGNAL and
// SLOT macros put in front is dropped.
inline QString signatureOf(const char *method)
{
    return QString::fromLatin1(method && *method ? method + 1 : "");
}

// Connects the signal to the slot and says how it went, in the words the
// connection records keep.
inline MainWindowQMLIntegrated::Connection connectRecorded(const QString &senderRole, const QObject *sender,
                                                           const char *signal, const QString &receiverRole,
                                                           const QObject *receiver, const char *slot)
{
    MainWindowQMLIntegrated::Connection connection;
    connection.senderRole = senderRole;
    connection.signal = signatureOf(signal);
    connection.receiverRole = receiverRole;
    connection.slot = signatureOf(slot);
    connection.connected = sender && receiver && QObject::connect(sender, signal, receiver, slot);
    return connection;
}

} // namespace MainWindowPrivate
