#include "model/tasks/actionmodel.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

using namespace ActionModelPrivate;

namespace {

const QString kSortTable = QStringLiteral("aiitemsorting");
const QStringList kSortColumns{QStringLiteral("AITYPE"),   QStringLiteral("aiprojects_uid"),
                               QStringLiteral("AI_FROM"),  QStringLiteral("AI_TILL"),
                               QStringLiteral("super_uid"), QStringLiteral("itemuid"),
                               QStringLiteral("sorting")};
const QString kSelectRows = QStringLiteral("select id, uid from aiitemsorting");

// Rows after this one are not numbered: the list of recently completed
// tasks keeps its own order.

// A text stored as the empty text, never as NULL (a null QString binds as NULL).
QString textNotNullOrder(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A window text stored as NULL when there is none.
enum InjectPosition { Before = 0, After = 1, FirstChild = 2, LastChild = 3 };

} // namespace

// ---- Order rows of both order tables --------------------------------------------

bool ActionModel::deleteOrderRows(const QString &table, const QString &selection,
                                  const QVariantList &values)
{
    QSqlQuery query = execBound(selection, values);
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
    if (!remove.prepare(QStringLiteral("delete from ") + table + QStringLiteral(" where id=?"))) {
        DBTransaction::noteFailure(m_db, remove.lastError().text());
        return false;
    }
    for (const QVariant &key : qAsConst(keys)) {
        remove.bindValue(0, key);
        if (!remove.exec()) {
            qCWarning(lcModelTasks) << "SQL failed:" << remove.lastQuery() << remove.lastError().text();
            DBTransaction::noteFailure(m_db, remove.lastError().text());
            return false;
        }
    }
    // One DELETE row in the change log per removed row.
    if (!ChangeLog(m_db, m_privateCloudSyncController).recordAll(QStringLiteral("DELETE"), table, uids))
        return false;
    return transaction.commit();
}

bool ActionModel::insertOrderRow(const QString &table, const QStringList &columns,
                                 const QVariantList &values)
{
    const QString uid = XAFormats::createNewUID(QString());
    QStringList marks;
    for (int i = 0; i <= columns.size(); ++i)
        marks << QStringLiteral("?");
    // Every order row has a UID of its own, so a plain insert adds the row;
    // the scope's old rows were removed before.
    const QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" (uid, ")
        + columns.join(QStringLiteral(", ")) + QStringLiteral(") values (")
        + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    return writeWithLog(QStringLiteral("INSERT"), table, sql, QVariantList{uid} + values, uid);
}

// ---- Removal -------------------------------------------------------------------

bool ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QString &super_uid, const QString &itemUID)
{
    XADebug() << "ActionModel::removeManualSortingForTasksIn" << aitype << aitype_uid << super_uid
              << itemUID;
    QString sql = kSelectRows + QStringLiteral(" where (AITYPE=? and aiprojects_uid=?");
    QVariantList values{aitype, aitype_uid};
    // An empty window matches rows of any window.
    if (!ai_from.isEmpty()) {
        sql += QStringLiteral(" and AI_FROM=?");
        values << ai_from;
    }
    if (!ai_till.isEmpty()) {
        sql += QStringLiteral(" and AI_TILL=?");
        values << ai_till;
    }
    // Only project scopes keep the parent in their key; a context or
    // built-in list loses all its positions.
    if (aitype == QLatin1String("P") || aitype == QLatin1String("S")) {
        if (super_uid.isEmpty()) {
            sql += QStringLiteral(" and (super_uid is null or super_uid='')");
        } else {
            sql += QStringLiteral(" and super_uid=?");
            values << super_uid;
        }
    }
    sql += QStringLiteral(")");
    // The moved task's positions under its former parent go too: the list
    // reads a task's position whatever parent the row names.
    if (!itemUID.isEmpty() && aitype == QLatin1String("P")) {
        sql += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?)");
        values << aitype << aitype_uid << itemUID;
    } else if (!itemUID.isEmpty() && aitype == QLatin1String("C")) {
        sql += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?)");
        values << aitype << aitype_uid << itemUID;
    }
    return deleteOrderRows(kSortTable, sql, values);
}

bool ActionModel::removeManualSortingForTasksInProject(const QString &aiprojects_uid,
                                                       const QString &super_uid,
                                                       const QString &itemUID)
{
    return removeManualSortingForTasksIn(QStringLiteral("P"), aiprojects_uid, QString(), QString(),
                                         super_uid, itemUID);
}

bool ActionModel::removeManualSortingForProject(const QString &aiprojects_uid)
{
    return deleteOrderRows(kSortTable, kSelectRows + QStringLiteral(" where aiprojects_uid=?"),
                           {aiprojects_uid});
}

bool ActionModel::removeManualSortingForAllItems()
{
    return deleteOrderRows(kSortTable, kSelectRows, {});
}

bool ActionModel::removeManualSortingForAll()
{
    DBTransaction transaction(m_db);
    return transaction.isActive() && removeManualSortingForAllItems()
        && removeManualSortingForAllSwimLanes() && transaction.commit();
}

// ---- Renumbering -----------------------------------------------------------------

bool ActionModel::saveManualSortOrderInProject(const QString &aitype, const QString &aitype_uid,
                                               const QString &ai_from, const QString &ai_till,
                                               const QString &super_uid, const QString &uid,
                                               int sorting)
{
    return insertOrderRow(kSortTable, kSortColumns,
                          {aitype, aitype_uid, textOrNull(ai_from), textOrNull(ai_till),
                           textNotNullOrder(super_uid), uid, sorting});
}

bool ActionModel::saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QStringList &inject_uid_list,
                                                const QString &inject_relative_to_uid,
                                                int inject_position)
{
    XADebug() << "ActionModel::saveManualSortOrderForTasksIn" << aitype << aitype_uid
              << inject_uid_list << inject_relative_to_uid << inject_position;
    if (inject_uid_list.isEmpty())
        return true;
    // Before or after nothing means last at the top level.
    const int position = (!inject_relative_to_uid.isEmpty() || inject_position == FirstChild)
        ? inject_position
        : LastChild;

    QModelIndex parent;
    QString parentUID;
    if (position == Before || position == After) {
        const QModelIndex relative = indexForUID(inject_relative_to_uid, QString());
        if (!relative.isValid())
            return false;
        parent = relative.parent();
        // Only project scopes keep the parent in their rows.
        if (aitype == QLatin1String("P"))
            parentUID = getSuperUIDForActionUID(inject_relative_to_uid);
    } else if (!inject_relative_to_uid.isEmpty()) {
        parent = indexForUID(inject_relative_to_uid, QString());
        parentUID = inject_relative_to_uid;
    }

    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    int counter = 0;
    bool ok = true;
    const auto write = [&](const QString &uid) {
        ok = ok
            && saveManualSortOrderInProject(aitype, aitype_uid, ai_from, ai_till, parentUID, uid,
                                            counter++);
    };
    // The dropped tasks keep their order among themselves.
    const auto inject = [&]() {
        for (const QString &uid : inject_uid_list)
            write(uid);
    };

    for (int row = 0; ok && row < rowCount(parent); ++row) {
        if (position == FirstChild && row == 0)
            inject();
        const QModelIndex rowIndex = index(row, 0, parent);
        if (!rowIndex.isValid())
            continue;
        const QString uid = itemForIndex(rowIndex)->data(UidColumn).toString();
        if (uid.isEmpty())
            continue;
        if (uid == kRecentlyCompleted)
            break;
        // Section and group rows are no tasks and have no position.
        if (ReservedUids::isReservedUid(uid))
            continue;
        if (position == Before && uid == inject_relative_to_uid)
            inject();
        if (!inject_uid_list.contains(uid))
            write(uid);
        if (position == After && uid == inject_relative_to_uid)
            inject();
    }
    if (position == LastChild)
        inject();
    return ok && transaction.commit();
}

bool ActionModel::saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                                     const QStringList &inject_uid_list,
                                                     const QString &inject_relative_to_uid,
                                                     int inject_position)
{
    return saveManualSortOrderForTasksIn(QStringLiteral("P"), aiprojects_uid, QString(),
                                         QString(), inject_uid_list, inject_relative_to_uid,
                                         inject_position);
}

bool ActionModel::saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                                     const QString &inject_uid,
                                                     const QString &inject_relative_to_uid,
                                                     int inject_position)
{
    if (inject_uid.isEmpty())
        return true;
    return saveManualSortOrderForTasksInModel(aiprojects_uid, QStringList{inject_uid},
                                              inject_relative_to_uid, inject_position);
}
