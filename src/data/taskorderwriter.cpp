#include "data/taskorderwriter.h"

#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/logging.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

const QString kTaskOrderTable = QStringLiteral("aiitemsorting");
const QString kBoardOrderTableName = QStringLiteral("aikanbanstreamsorting");

// Every order row has a UID of its own, so a plain insert adds the row; the
// scope's old rows were removed before.
const QString kInsertTaskPosition = QStringLiteral(
    "insert into aiitemsorting (uid, AITYPE, aiprojects_uid, AI_FROM, AI_TILL, super_uid, itemuid, sorting)"
    " values (?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertBoardPosition = QStringLiteral(
    "insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, aikanbanstreams_super_uid,"
    " ASSOC_TARGET, sorting) values (?, ?, ?, ?, ?, ?)");

const QString kSelectTaskPositions = QStringLiteral("select id, uid from aiitemsorting");
const QString kSelectBoardPositions = QStringLiteral("select id, uid from aikanbanstreamsorting");
const QString kTaskPositionsOfProject = kSelectTaskPositions + QStringLiteral(" where aiprojects_uid=?");
const QString kLanePositionsOfTasks =
    kSelectBoardPositions + QStringLiteral(" where ASSOC_TYPE='K' and aikanbanstreams_uid=?");
const QString kLanePositionsOfProject =
    kSelectBoardPositions + QStringLiteral(" where ASSOC_TYPE='L' and ASSOC_TARGET=?");
const QString kDeleteTaskPosition = QStringLiteral("delete from aiitemsorting where id=?");
const QString kDeleteBoardPosition = QStringLiteral("delete from aikanbanstreamsorting where id=?");

} // namespace

TaskOrderWriter::TaskOrderWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

bool TaskOrderWriter::insertTaskPosition(const QString &aitype, const QString &aitypeUID, const QVariant &from,
                                         const QVariant &till, const QString &superUID, const QString &itemUID,
                                         int sorting) const
{
    const QString uid = XAFormats::createNewUID(QString());
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertTaskPosition, {uid, aitype, aitypeUID, from, till, superUID, itemUID, sorting},
                  QStringLiteral("INSERT"), kTaskOrderTable, uid);
}

bool TaskOrderWriter::insertBoardPosition(const QString &assocType, const QString &laneUID,
                                          const QString &laneSuperUID, const QString &target, int sorting) const
{
    const QString uid = XAFormats::createNewUID(QString());
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertBoardPosition, {uid, assocType, laneUID, laneSuperUID, target, sorting},
                  QStringLiteral("INSERT"), kBoardOrderTableName, uid);
}

bool TaskOrderWriter::removeTaskPositionsIn(const QString &aitype, const QString &aitypeUID, const QString &from,
                                            const QString &till, const QString &superUID,
                                            const QString &itemUID) const
{
    QString sql = kSelectTaskPositions + QStringLiteral(" where (AITYPE=? and aiprojects_uid=?");
    QVariantList values{aitype, aitypeUID};
    // An empty window matches rows of any window.
    if (!from.isEmpty()) {
        sql += QStringLiteral(" and AI_FROM=?");
        values << from;
    }
    if (!till.isEmpty()) {
        sql += QStringLiteral(" and AI_TILL=?");
        values << till;
    }
    // Only project scopes keep the parent in their key; a context or
    // built-in list loses all its positions.
    if (aitype == QLatin1String("P") || aitype == QLatin1String("S")) {
        if (superUID.isEmpty()) {
            sql += QStringLiteral(" and (super_uid is null or super_uid='')");
        } else {
            sql += QStringLiteral(" and super_uid=?");
            values << superUID;
        }
    }
    sql += QStringLiteral(")");
    // The moved task's positions under its former parent go too: the list
    // reads a task's position whatever parent the row names.
    if (!itemUID.isEmpty() && aitype == QLatin1String("P")) {
        sql += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?)");
        values << aitype << aitypeUID << itemUID;
    } else if (!itemUID.isEmpty() && aitype == QLatin1String("C")) {
        sql += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?)");
        values << aitype << aitypeUID << itemUID;
    }
    return deleteRows(OrderTable::Tasks, sql, values);
}

bool TaskOrderWriter::removeTaskPositionsOfProject(const QString &projectUID) const
{
    return deleteRows(OrderTable::Tasks, kTaskPositionsOfProject, {projectUID});
}

bool TaskOrderWriter::removeAllTaskPositions() const
{
    return deleteRows(OrderTable::Tasks, kSelectTaskPositions, {});
}

bool TaskOrderWriter::removeLanePositionsOfTasks(const QString &laneUID) const
{
    return deleteRows(OrderTable::Boards, kLanePositionsOfTasks, {laneUID});
}

bool TaskOrderWriter::removeLanePositionsOfProject(const QString &projectUID) const
{
    return deleteRows(OrderTable::Boards, kLanePositionsOfProject, {projectUID});
}

bool TaskOrderWriter::removeAllBoardPositions() const
{
    return deleteRows(OrderTable::Boards, kSelectBoardPositions, {});
}

bool TaskOrderWriter::deleteRows(OrderTable table, const QString &selection, const QVariantList &values) const
{
    QSqlQuery query = SqlReader::rows(m_db, selection, values);
    if (!query.isActive())
        return false;
    QVariantList keys;
    QStringList uids;
    while (query.next()) {
        const QString uid = query.value(1).isNull() ? QString() : query.value(1).toString();
        // A row without a UID cannot be named in the change log; it stays.
        if (!uid.isEmpty()) {
            keys.append(query.value(0));
            uids.append(uid);
        }
    }
    query.finish();
    if (uids.isEmpty())
        return true;

    // Deleted by the key, not the UID: the UID has no index, and a scope of
    // a thousand rows would otherwise scan the table a thousand times. The
    // statement is prepared once for the whole run; it goes after the unit
    // of work has ended (a server cannot free it inside a failed one).
    QSqlQuery remove(m_db);
    // A reset of every order touches tens of thousands of rows.
    std::unique_ptr<DBBulkWriteCache> cache;
    if (uids.size() > 1000)
        cache = std::make_unique<DBBulkWriteCache>(m_db);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    if (!remove.prepare(table == OrderTable::Tasks ? kDeleteTaskPosition : kDeleteBoardPosition)) {
        DBTransaction::noteFailure(m_db, remove.lastError().text());
        return false;
    }
    for (const QVariant &key : qAsConst(keys)) {
        remove.bindValue(0, key);
        if (!remove.exec()) {
            qCWarning(lcData) << "SQL failed:" << remove.lastQuery() << remove.lastError().text();
            DBTransaction::noteFailure(m_db, remove.lastError().text());
            return false;
        }
    }
    // One DELETE row in the change log per removed row.
    if (!ChangeLog(m_db, m_queue)
             .recordAll(QStringLiteral("DELETE"), table == OrderTable::Tasks ? kTaskOrderTable : kBoardOrderTableName,
                        uids))
        return false;
    return transaction.commit();
}
