#include "data/subtaskpickerqueries.h"

#include "data/liverows.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

// Parents per statement: well below the bound-value limits of both servers.
constexpr int kSubtaskParentsPerStatement = 500;

const QString kSubtaskColumns = QStringLiteral(
    "select uid, super_uid, name, type, flagged, completed_dt from aiitems where super_uid in (");

} // namespace

SubtaskPickerQueries::SubtaskPickerQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

bool SubtaskPickerQueries::children(const QStringList &parents, const QString &filter, bool includeCompleted,
                                    QVector<Child> *rows) const
{
    QString conditions;
    if (!filter.isEmpty())
        conditions += QStringLiteral(" and upper(name) like upper(?)");
    // The state tests are written so that no index serves them: the planner
    // then looks the parents up by super_uid, instead of walking every live
    // task through the index of deleted_flag.
    if (!includeCompleted)
        conditions += QStringLiteral(" and coalesce(completed_dt, '')=''");
    conditions += QStringLiteral(" and ") + LiveRows::unindexedCondition() + QStringLiteral(" order by name, id");

    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    for (int first = 0; first < parents.size(); first += kSubtaskParentsPerStatement) {
        const QStringList chunk = parents.mid(first, kSubtaskParentsPerStatement);
        QString sql = kSubtaskColumns;
        QVariantList values;
        for (int p = 0; p < chunk.size(); ++p) {
            sql += p == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
            values << chunk.at(p);
        }
        sql += QLatin1Char(')') + conditions;
        if (!filter.isEmpty())
            values << QLatin1Char('%') + filter + QLatin1Char('%');
        if (!XADBHelper::exec(query, db, sql, values))
            return false;
        while (query.next()) {
            rows->append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString(), query.value(4).toString(), !query.value(5).toString().isEmpty()});
        }
    }
    return true;
}
