#include "ui/taskview/xatreerowsmodel.h"

namespace {
// Synced data can hold cycles; no branch is followed deeper than this.
constexpr int kMaxDepth = 64;
// A list this long is not read row by row; the rest waits for the real scene.
constexpr int kMaxRows = 5000;
} // namespace

XATreeRowsModel::XATreeRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QObject *XATreeRowsModel::sourceModel() const
{
    return m_source;
}

void XATreeRowsModel::setSourceModel(QObject *model)
{
    auto *source = qobject_cast<QAbstractItemModel *>(model);
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &QAbstractItemModel::modelReset, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &XATreeRowsModel::rebuild);
    }
    rebuild();
    emit sourceModelChanged();
}

void XATreeRowsModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    m_levelRole = m_source ? m_source->roleNames().key(QByteArrayLiteral("level"), -1) : -1;
    if (m_source)
        collect(QModelIndex(), 0, kMaxRows);
    endResetModel();
    emit countChanged();
}

void XATreeRowsModel::collect(const QModelIndex &parent, int depth, int budget)
{
    if (depth > kMaxDepth)
        return;
    const int rows = m_source->rowCount(parent);
    for (int row = 0; row < rows && m_rows.size() < budget; ++row) {
        const QModelIndex index = m_source->index(row, 0, parent);
        Row entry;
        entry.title = index.data(Qt::DisplayRole).toString();
        entry.typeLetter = index.sibling(row, 1).data(Qt::DisplayRole).toString();
        entry.uid = index.sibling(row, 2).data(Qt::DisplayRole).toString();
        entry.depth = depth;
        const bool hasChildren = m_source->rowCount(index) > 0;
        // The library marks its headers with level -2; the task lists
        // mark their section rows with reserved UIDs.
        entry.isSection = m_levelRole >= 0 ? index.data(m_levelRole).toInt() == -2
                                           : entry.uid.startsWith(QLatin1String("INTERNAL"));
        m_rows.append(entry);
        if (hasChildren)
            collect(index, depth + 1, budget);
    }
}

int XATreeRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant XATreeRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case UidRole:
        return row.uid;
    case TypeLetterRole:
        return row.typeLetter;
    case DepthRole:
        return row.depth;
    case IsSectionRole:
        return row.isSection;
    default:
        return {};
    }
}

QHash<int, QByteArray> XATreeRowsModel::roleNames() const
{
    return {{TitleRole, "title"},
            {UidRole, "uid"},
            {TypeLetterRole, "typeLetter"},
            {DepthRole, "depth"},
            {IsSectionRole, "isSection"}};
}

int XATreeRowsModel::rowForUID(const QString &uid) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).uid == uid)
            return row;
    }
    return -1;
}

QString XATreeRowsModel::titleForUID(const QString &uid) const
{
    const int row = rowForUID(uid);
    return row >= 0 ? m_rows.at(row).title : QString();
}
