#include "data/changelog.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "data/countledger.h"
#include "data/dbtransaction.h"
#include "data/librarycounts.h"
#include "data/logging.h"
#include "data/pushqueue.h"
#include "data/xadbhelper.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Set while writeRow logs the row it has just written and noted.
bool g_loggingOwnRow = false;

const QString kInsertLog = QStringLiteral(
    "insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)");
const QString kInsertDispatch = QStringLiteral(
    "insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)");

// The moment of the change as stored date text, always UTC.
QString nowAsUtcText()
{
    return Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

// Runs an already prepared statement with these values; a failure is
// logged and fails the open unit of work, as XADBHelper::exec does.
bool execPrepared(QSqlQuery &query, const QSqlDatabase &db, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    const QString error = query.lastError().text();
    qCWarning(lcData) << "SQL failed:" << query.lastQuery() << error;
    DBTransaction::noteFailure(db, error);
    return false;
}

bool prepare(QSqlQuery &query, const QSqlDatabase &db, const QString &sql)
{
    if (query.prepare(sql))
        return true;
    const QString error = query.lastError().text();
    qCWarning(lcData) << "SQL failed:" << sql << error;
    DBTransaction::noteFailure(db, error);
    return false;
}

} // namespace

ChangeLog::QueueWriter::QueueWriter(QSqlDatabase db)
    : m_db(std::move(db))
    , m_query(m_db)
{
}

bool ChangeLog::QueueWriter::write(const QString &changetype, const QString &table, const QString &uid)
{
    if (!m_prepared) {
        if (!prepare(m_query, m_db, kInsertDispatch))
            return false;
        m_prepared = true;
    }
    return execPrepared(m_query, m_db, {changetype, table, uid});
}

ChangeLog::ChangeLog(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

ChangeLog ChangeLog::storingQueueRows(QSqlDatabase db)
{
    ChangeLog log(std::move(db));
    log.m_storeQueueRows = true;
    return log;
}

bool ChangeLog::queueRow(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid)
{
    QSqlQuery query(db);
    return XADBHelper::exec(query, db, kInsertDispatch, {changetype, table, uid});
}

bool ChangeLog::record(const QString &changetype, const QString &table, const QString &uid) const
{
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return true;
    // A write of its own that the ledger did not see (writeRow notes its
    // row itself): the counts it moved are the callers' to recount.
    if (!g_loggingOwnRow)
        CountLedger::instance()->noteUnseenWrite(m_db, table);
    QSqlDatabase db = m_db;
    // The query goes after the transaction has ended: PostgreSQL cannot free
    // a prepared statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (!XADBHelper::exec(query, db, kInsertLog, {changetype, table, uid, nowAsUtcText()}))
        return false;
    const bool queued = m_queue ? m_queue->queueChange(db, changetype, table, uid)
                                : !m_storeQueueRows || queueRow(db, changetype, table, uid);
    if (!queued) {
        DBTransaction::noteFailure(db, QStringLiteral("the push-queue row was not written"));
        return false;
    }
    return transaction.commit();
}

bool ChangeLog::recordAll(const QString &changetype, const QString &table, const QStringList &uids) const
{
    QStringList logged;
    logged.reserve(uids.size());
    for (const QString &uid : uids) {
        if (!uid.isEmpty() && !ReservedUids::isReservedUid(uid))
            logged.append(uid);
    }
    if (logged.isEmpty())
        return true;
    CountLedger::instance()->noteUnseenWrite(m_db, table);
    QSqlDatabase db = m_db;
    // The statements go after the transaction has ended (see record()).
    QSqlQuery query(db);
    QueueWriter queueWriter(db);
    DBTransaction transaction(db);
    if (!transaction.isActive() || !prepare(query, db, kInsertLog))
        return false;
    // Each row keeps the moment it was written, as one record() per row
    // would give it; the text is made again only when the second changes.
    QDateTime shownMoment;
    QString moment;
    for (const QString &uid : qAsConst(logged)) {
        const QDateTime now = Clock::nowUtc();
        if (moment.isNull() || now.toSecsSinceEpoch() != shownMoment.toSecsSinceEpoch()) {
            shownMoment = now;
            moment = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
        }
        if (!execPrepared(query, db, {changetype, table, uid, moment}))
            return false;
    }
    bool queued = true;
    if (m_queue) {
        queued = m_queue->queueChanges(db, changetype, table, logged);
    } else if (m_storeQueueRows) {
        for (const QString &uid : qAsConst(logged)) {
            if (!queueWriter.write(changetype, table, uid)) {
                queued = false;
                break;
            }
        }
    }
    if (!queued) {
        DBTransaction::noteFailure(db, QStringLiteral("the push-queue row was not written"));
        return false;
    }
    return transaction.commit();
}

bool ChangeLog::writeRow(const QString &sql, const QVariantList &values, const QString &changetype,
                         const QString &table, const QString &uid) const
{
    QSqlDatabase db = m_db;
    // The query outlives the unit of work: a server cannot free a prepared
    // statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    // The library's counts remembered before the write move along with what
    // it moved instead of being counted again.
    LibraryCounts::beforeWrite(db);
    // Where the row counted in the library before the write, so that the
    // counts move by what it changed.
    const bool counted = CountLedger::canMoveCounts(table, sql, changetype);
    const CountLedger::Snapshot before = counted ? CountLedger::snapshot(db, table, uid) : CountLedger::Snapshot();
    if (!XADBHelper::exec(query, db, sql, values))
        return false;
    if (query.numRowsAffected() < 1) {
        static_cast<void>(transaction.commit());
        return false;
    }
    g_loggingOwnRow = true;
    const bool logged = record(changetype, table, uid);
    g_loggingOwnRow = false;
    if (!logged)
        return false;
    // A write that can move no count leaves the task where it counted.
    CountLedger::Place was;
    CountLedger::Place now;
    const bool placed = !counted || CountLedger::placesAround(db, before, CountLedger::snapshot(db, table, uid), &was, &now);
    LibraryCounts::afterWrite(db, placed, was, now);
    if (!transaction.commit())
        return false;
    // The sidebars move their counts at once, so that a recount asked for
    // later in the same turn keeps the move; a unit rolled back takes its
    // moves back.
    if (counted && placed) {
        CountLedger::instance()->noteMoves(db, was, now);
        DBTransaction::whenEnded(db, [db, was, now](bool committed) {
            if (!committed)
                CountLedger::instance()->noteMoves(db, now, was);
        });
    }
    CountLedger::instance()->noteTaskWritten(db, table, uid);
    return true;
}
