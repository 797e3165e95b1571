#include "data/tasknodequeries.h"

#include "core/xadebug.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

// Rows per statement: well below the bound-value limits of both servers.
constexpr int kNodeChunk = 400;

QString nodeLinkType(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

const QString kAttachmentCounts = QStringLiteral(
    "select itemuid, count(*) from aiattachments where att_type <> 'Thumbnail' and itemuid in (%1)"
    " group by itemuid");
const QString kCreationDates = QStringLiteral("select uid, created_dt from aiitems where uid in (%1)");
// The conditions besides the UID list are written so that no index serves
// them: both servers then walk the index of the UID column for the few
// hundred UIDs instead of every open task or every link (a null flag is
// a live row, a null type a plain link).
const QString kOpenSubtasks =
    QStringLiteral("select distinct super_uid from aiitems where super_uid in (%1) and uid<>''"
                   " and ")
    + LiveRows::unindexedCondition() + QStringLiteral(" and (case when completed_dt is null then 0 else 1 end)=0");
// As the single-task lookup orders them: roles first, then plain links
// stored as '' and last those stored as NULL.
const QString kContextLinks =
    QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aicontexts cs, aiitemcontext ic"
                   " where ic.itemuid in (%1) and cs.uid = ic.contextuid"
                   " and ")
    + LiveRows::unindexedCondition("cs") + QStringLiteral(" and ") + LiveRows::unindexedCondition("ic")
    + QStringLiteral(
        " and coalesce(ic.type, '') in ('', 'R', 'A', 'C', 'I')"
        " order by ic.itemuid, case when ic.type is null then 1 else 0 end, ic.type desc, cs.subject, cs.uid");

} // namespace

TaskNodeQueries::TaskNodeQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

void TaskNodeQueries::Facts::takeOver(const Facts &read, const QStringList &uidsToKeep)
{
    for (const QString &uid : uidsToKeep) {
        if (!read.uids.contains(uid) || uids.contains(uid))
            continue;
        uids.insert(uid);
        const auto attachments = read.attachmentCounts.constFind(uid);
        if (attachments != read.attachmentCounts.cend())
            attachmentCounts.insert(uid, attachments.value());
        const auto created = read.creationDates.constFind(uid);
        if (created != read.creationDates.cend())
            creationDates.insert(uid, created.value());
        if (read.withOpenSubtasks.contains(uid))
            withOpenSubtasks.insert(uid);
        const auto links = read.contextLinks.constFind(uid);
        if (links != read.contextLinks.cend())
            contextLinks.insert(uid, links.value());
    }
}

TaskNodeQueries::Facts TaskNodeQueries::factsForUIDs(const QStringList &uids) const
{
    Facts lookups;
    QStringList wanted;
    for (const QString &uid : uids) {
        if (!uid.isEmpty() && !lookups.uids.contains(uid)) {
            lookups.uids.insert(uid);
            wanted << uid;
        }
    }
    for (int start = 0; start < wanted.size(); start += kNodeChunk) {
        const QStringList chunk = wanted.mid(start, kNodeChunk);
        QVariantList values;
        for (const QString &uid : chunk)
            values << uid;
        const QString in = SqlReader::placeholders(chunk.size(), QStringLiteral(", "));

        QSqlQuery counts = SqlReader::rows(m_db, kAttachmentCounts.arg(in), values);
        while (counts.next())
            lookups.attachmentCounts.insert(counts.value(0).toString(), counts.value(1).toInt());
        QSqlQuery created = SqlReader::rows(m_db, kCreationDates.arg(in), values);
        while (created.next())
            lookups.creationDates.insert(created.value(0).toString(), created.value(1).toString());
        QSqlQuery open = SqlReader::rows(m_db, kOpenSubtasks.arg(in), values);
        while (open.next())
            lookups.withOpenSubtasks.insert(open.value(0).toString());
        QSqlQuery links = SqlReader::rows(m_db, kContextLinks.arg(in), values);
        while (links.next()) {
            lookups.contextLinks[links.value(0).toString()]
                << QStringList{links.value(1).toString(), nodeLinkType(links.value(2)), links.value(3).toString()};
        }
    }
    return lookups;
}
