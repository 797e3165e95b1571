/*
 * Serves the stored progress entries of one task as a flat, read-only list. The constructor
 * fetches them through TaskStateWriter, and rowCount() and data() then answer from that copy
 * without going back to the database. Nothing refreshes the copy, so showing later entries takes a
 * new model.
 */
#include "model/tasks/progressmodel.h"

#include "core/xaformats.h"
#include "data/taskstatewriter.h"
#include "model/tasks/logging.h"

ProgressModel::ProgressModel(QSqlDatabase database, const QString &taskUID, QObject *parent)
    : QAbstractListModel(parent)
{
    m_entries = TaskStateWriter(std::move(database)).progressEntries(taskUID, &m_lastError);
    if (!m_lastError.isEmpty())
        qCWarning(lcModelTasks) << "Progress history not read:" << m_lastError;
}

int ProgressModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const
{
    // Also turns away indexes of another model and rows past the end, which keeps at() below in
    // range.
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
            {ItemUidRole, "itemUID"},
            {ProcessedByRole, "processedBy"},
            {ResultsRole, "results"},
            {NextStepsRole, "nextSteps"},
            {ProgressPercentRole, "progressPercent"},
            {EntryDTSRole, "entryDTS"},
            {EntryDTSRawRole, "entryDTSRaw"}};
}
