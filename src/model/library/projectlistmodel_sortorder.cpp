#include "model/library/projectlistmodel.h"

#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kTable = QStringLiteral("aiitemsorting");
const QString kProjectPrefix = QStringLiteral("PSORT ");
const QString kContextPrefix = QStringLiteral("CSORT ");

} // namespace

// A new order is stored as a whole: the old positions go first, then one
// row per record. Each step writes its rows and their change-log rows as one
// unit of work.
void ProjectListModel::removeSortOrder(const QString &prefix)
{
    QStringList uids;
    {
        QSqlDatabase db = m_db;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ?"),
                              {prefix + QLatin1Char('%')}))
            return;
        while (query.next()) {
            const QString uid = query.value(0).toString();
            if (!uid.isEmpty())
                uids.append(uid);
        }
    }
    if (uids.isEmpty())
        return;
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return;
    for (const QString &uid : uids) {
        if (!writeWithLog(QStringLiteral("delete from aiitemsorting where uid=?"), {uid}, QStringLiteral("DELETE"),
                          kTable, uid))
            return;
    }
    static_cast<void>(transaction.commit());
}

void ProjectListModel::saveSortOrder(const QString &prefix, const QString &uid, int sorting)
{
    const QString rowUID = XAFormats::createNewUID();
    static_cast<void>(insertRecord(kTable,
                                   QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) "
                                                  "values (?, ?, ?)"),
                                   {rowUID, prefix + uid, sorting}, rowUID));
}

void ProjectListModel::removeProjectSortOrder()
{
    removeSortOrder(kProjectPrefix);
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    saveSortOrder(kProjectPrefix, aiprojects_uid, sorting);
}

void ProjectListModel::removeContextSortOrder()
{
    removeSortOrder(kContextPrefix);
}

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    saveSortOrder(kContextPrefix, aicontexts_uid, sorting);
}
