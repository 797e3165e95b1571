#include "data/changelog.h"

#include "core/clock.h"
#include "data/dbtransaction.h"
#include "data/pushqueue.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kInsertLog = QStringLiteral(
    "insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)");
const QString kInsertDispatch = QStringLiteral(
    "insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)");

// The moment of the change as stored date text, always UTC.
QString nowAsUtcText()
{
    return Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

} // namespace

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

bool ChangeLog::isReservedUID(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL ")) || uid.startsWith(QLatin1String("INTERNAL "))
        || uid == QLatin1String("QUICK ADD TEMP");
}

bool ChangeLog::queueRow(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid)
{
    QSqlQuery query(db);
    return XADBHelper::exec(query, db, kInsertDispatch, {changetype, table, uid});
}

bool ChangeLog::record(const QString &changetype, const QString &table, const QString &uid) const
{
    if (uid.isEmpty() || isReservedUID(uid))
        return true;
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

bool ChangeLog::writeRow(const QString &sql, const QVariantList &values, const QString &changetype,
                         const QString &table, const QString &uid) const
{
    QSqlDatabase db = m_db;
    // The query outlives the unit of work: a server cannot free a prepared
    // statement inside a failed transaction.
    QSqlQuery query(db);
    DBTransaction transaction(db);
    if (!transaction.isActive() || !XADBHelper::exec(query, db, sql, values))
        return false;
    if (query.numRowsAffected() < 1) {
        static_cast<void>(transaction.commit());
        return false;
    }
    if (!record(changetype, table, uid))
        return false;
    return transaction.commit();
}
