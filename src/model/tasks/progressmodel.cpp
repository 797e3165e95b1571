#include "model/tasks/progressmodel.h"

#include "core/xaformats.h"
#include "data/liverows.h"
#include "model/tasks/logging.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kEntries = QStringLiteral(
    "select uid, itemuid, processedby, results, nextsteps, progresspercent, entrydts"
    " from aiitemprogress where itemuid=? and ") + LiveRows::condition() + QStringLiteral(
    " order by entrydts desc, id desc");

} // namespace

ProgressModel::ProgressModel(QSqlDatabase database, const QString &taskUID, QObject *parent)
    : QAbstractListModel(parent)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(kEntries)) {
        m_lastError = query.lastError().text();
        qCWarning(lcModelTasks) << "Progress history not read:" << m_lastError;
        return;
    }
    query.addBindValue(taskUID);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        qCWarning(lcModelTasks) << "Progress history not read:" << m_lastError;
        return;
    }
    while (query.next()) {
        Entry entry;
        entry.uid = query.value(0).toString();
        entry.itemUid = query.value(1).toString();
        entry.processedBy = query.value(2).toString();
        entry.results = query.value(3).toString();
        entry.nextSteps = query.value(4).toString();
        entry.progressPercent = query.value(5).toInt();
        entry.entryDTS = query.value(6).toString();
        m_entries.append(entry);
    }
}

int ProgressModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case UidRole: return entry.uid;
    case ItemUidRole: return entry.itemUid;
    case ProcessedByRole: return entry.processedBy;
    case Qt::DisplayRole:
    case ResultsRole: return entry.results;
    case NextStepsRole: return entry.nextSteps;
    case ProgressPercentRole: return entry.progressPercent;
    case EntryDTSRole: return XAFormats::sqlDateToLocaleDate(entry.entryDTS);
    case EntryDTSRawRole: return entry.entryDTS;
    default: return {};
    }
}

QHash<int, QByteArray> ProgressModel::roleNames() const
{
    return {{UidRole, "uid"},
            {ItemUidRole, "itemuid"},
            {ProcessedByRole, "processedby"},
            {ResultsRole, "results"},
            {NextStepsRole, "nextsteps"},
            {ProgressPercentRole, "progressPercent"},
            {EntryDTSRole, "entryDTS"},
            {EntryDTSRawRole, "entryDTSRaw"}};
}
