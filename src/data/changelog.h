#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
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

    // The change-log rows (and queue rows) of a run of changes of one kind,
    // as record() writes them for each UID in turn, in one unit of work and
    // with each statement prepared once. Empty and reserved UIDs are left
    // out. False when a row failed; nothing of the run stands then.
    [[nodiscard]] bool recordAll(const QString &changetype, const QString &table, const QStringList &uids) const;

    // One statement that must change a row, and its change-log entry, as
    // one unit of work: true only when the statement ran, changed a row and
    // was logged; otherwise nothing of it stands. A write that met no row
    // logs nothing.
    [[nodiscard]] bool writeRow(const QString &sql, const QVariantList &values, const QString &changetype,
                                const QString &table, const QString &uid) const;

    // The queue row alone, on db.
    [[nodiscard]] static bool queueRow(QSqlDatabase db, const QString &changetype, const QString &table,
                                       const QString &uid);

    // Writes queue rows on one connection with the statement prepared once,
    // for a writer that queues many changes in a row. Create it before the
    // unit of work it writes in: a server cannot free a prepared statement
    // inside a failed transaction.
    class QueueWriter
    {
    public:
        explicit QueueWriter(QSqlDatabase db);
        [[nodiscard]] bool write(const QString &changetype, const QString &table, const QString &uid);

    private:
        QSqlDatabase m_db;
        QSqlQuery m_query;
        bool m_prepared = false;
    };

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
    bool m_storeQueueRows = false;
};
