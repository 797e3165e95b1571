/*
 * Runs SQLite's vacuum on a file whose share of free pages has reached a limit. Both page counts
 * are read first, and a run that is skipped leaves ran false with ok true.
 */
#include "data/dbcompaction.h"

#include "core/xadebug.h"
#include "data/dbhandler.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool pragmaValue(QSqlDatabase db, const QString &pragma, qint64 *value)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, pragma) || !query.next())
        return false;
    *value = query.value(0).toLongLong();
    return true;
}

} // namespace

DBCompaction::Result DBCompaction::compactIfWorthwhile(QSqlDatabase db, double minFreeShare)
{
    Result result;
    if (DBHandler::isServerDatabase(db) || DBTransaction::isOpen(db))
        return result;
    if (!pragmaValue(db, QStringLiteral("pragma freelist_count"), &result.freePages)
        || !pragmaValue(db, QStringLiteral("pragma page_count"), &result.pages)) {
        result.ok = false;
        return result;
    }
    // With 1000 pages and a share of 0.25, 249 free pages return here and 250 go on. The test for
    // zero keeps a share of 0 from compacting a full file.
    if (result.freePages <= 0 || result.freePages < minFreeShare * result.pages)
        return result;
    QSqlQuery vacuum(db);
    result.ran = true;
    result.ok = XADBHelper::exec(vacuum, db, QStringLiteral("vacuum"));
    if (!result.ok)
        XADebug() << "DBCompaction: vacuum failed" << vacuum.lastError().text();
    return result;
}
