#pragma once

#include <QSqlDatabase>
#include <QString>

class PushQueue;

// The change-log writer of the library and picker models: the change-log
// row on their connection, inside the caller's unit of work when one is
// open, and the hand-over to the cloud push queue when a controller is set.
class LibraryChangeLog
{
public:
    LibraryChangeLog() = delete;

    // An empty or reserved UID writes nothing and counts as success; false
    // when the change-log row failed (nothing is pushed then).
    [[nodiscard]] static bool record(QSqlDatabase db, PushQueue *controller,
                                     const QString &changetype, const QString &table, const QString &uid);
};
