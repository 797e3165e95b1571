#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class PushQueue;

// The one writer of the change log: a row in "aisynclog" for every local
// insert, update or delete, on the connection it was made for, and the
// hand-over of the change to the push queue when there is one. It joins the
// caller's open unit of work; otherwise the log row and the queue row form a
// unit of their own.
//
// Reserved UIDs ("GLOBAL ...", "INTERNAL ...", "QUICK ADD TEMP") stand for
// rows that exist on every device: they are never logged or pushed.
class ChangeLog
{
public:
    explicit ChangeLog(QSqlDatabase db, PushQueue *queue = nullptr);

    // A writer that stores the queue row itself, for writers that push
    // without a cloud controller (the template import).
    static ChangeLog storingQueueRows(QSqlDatabase db);

    // The change-log row (and the queue row); an empty or reserved UID
    // writes nothing and counts as success. False when a row failed; inside
    // a unit of work the unit is then failed as well.
    [[nodiscard]] bool record(const QString &changetype, const QString &table, const QString &uid) const;

    // One statement that must change a row, and its change-log entry, as
    // one unit of work: true only when the statement ran, changed a row and
    // was logged; otherwise nothing of it stands. A write that met no row
    // logs nothing.
    [[nodiscard]] bool writeRow(const QString &sql, const QVariantList &values, const QString &changetype,
                                const QString &table, const QString &uid) const;

    // The queue row alone, on db.
    [[nodiscard]] static bool queueRow(QSqlDatabase db, const QString &changetype, const QString &table,
                                       const QString &uid);

    static bool isReservedUID(const QString &uid);

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
    bool m_storeQueueRows = false;
};
