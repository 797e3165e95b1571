#include "data/taskbatchqueries.h"

#include "data/liverows.h"
#include "data/sqlreader.h"

#include <QSqlQuery>

#include <functional>

namespace {

// %1 in each statement: the placeholders of one batch of UIDs.
const QString kBatchChildCounts =
    QStringLiteral("select super_uid, count(*) from aiitems where super_uid in (%1) group by super_uid");
const QString kBatchOccurrences = QStringLiteral(
    "select repeat_super_uid, repeat_dt from aiitems where repeat_super_uid in (%1) and repeat_dt is not null");
// The live conditions are written so that no index serves them: with a
// few hundred UIDs bound, the planner would otherwise walk every live link
// through the deleted flag's index instead of the UIDs' own.
const QString kBatchLiveContexts =
    QStringLiteral("select ic.itemuid, cs.uid from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                   " and ")
    + LiveRows::unindexedCondition("cs") + QStringLiteral(" and ") + LiveRows::unindexedCondition("ic")
    + QStringLiteral(" and ic.itemuid in (%1)");

// Placeholders per statement: well below the smallest limit of the servers
// and older SQLite builds (999).
constexpr int kUidBatch = 400;

void forEachBatchRow(const QSqlDatabase &db, const QString &text, const QStringList &uids,
                     const std::function<void(const QSqlQuery &)> &row)
{
    for (int start = 0; start < uids.size(); start += kUidBatch) {
        const int count = qMin(kUidBatch, int(uids.size()) - start);
        QVariantList values;
        values.reserve(count);
        for (int i = start; i < start + count; ++i)
            values << uids.at(i);
        QSqlQuery query = SqlReader::rows(db, text.arg(SqlReader::placeholders(count)), values);
        while (query.next())
            row(query);
    }
}

} // namespace

TaskBatchQueries::TaskBatchQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

QHash<QString, int> TaskBatchQueries::childCounts(const QStringList &uids) const
{
    QHash<QString, int> counts;
    forEachBatchRow(m_db, kBatchChildCounts, uids, [&counts](const QSqlQuery &query) {
        counts.insert(query.value(0).toString(), query.value(1).toInt());
    });
    return counts;
}

QList<QPair<QString, QString>> TaskBatchQueries::storedOccurrences(const QStringList &templateUids) const
{
    QList<QPair<QString, QString>> occurrences;
    forEachBatchRow(m_db, kBatchOccurrences, templateUids, [&occurrences](const QSqlQuery &query) {
        occurrences.append({query.value(0).toString(), query.value(1).toString()});
    });
    return occurrences;
}

QHash<QString, QSet<QString>> TaskBatchQueries::liveContexts(const QStringList &uids) const
{
    QHash<QString, QSet<QString>> contexts;
    forEachBatchRow(m_db, kBatchLiveContexts, uids, [&contexts](const QSqlQuery &query) {
        contexts[query.value(0).toString()].insert(query.value(1).toString());
    });
    return contexts;
}
