/*
 * Flattens a tree model into one list of rows and keeps that list in step with its source.
 * Structural signals of the source lead to rebuild, which resets the model, walks the tree through
 * collect and rowFor, and then indexes the rows by UID. Value changes go to sourceDataChanged,
 * which uses that index to reread single rows and falls back to rebuild when it cannot place one.
 * Readers get copies held in m_rows, so rows and index must change together.
 */
#include "ui/taskview/xatreerowsmodel.h"

#include "core/reserveduids.h"

#include <algorithm>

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
    // An object that is no item model casts to null, which leaves the list empty.
    auto *source = qobject_cast<QAbstractItemModel *>(model);
    if (source == m_source)
        return;
    // Without this the former source's signals would go on rebuilding a list that no longer shows
    // it.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &QAbstractItemModel::modelReset, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &XATreeRowsModel::rebuild);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &XATreeRowsModel::sourceDataChanged);
    }
    rebuild();
    emit sourceModelChanged();
}

void XATreeRowsModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    m_rowOfUID.clear();
    // Looked up by name, since the number behind "level" is up to the source. It stays -1 without
    // such a role, and rowFor then tells sections by their UIDs.
    m_levelRole = m_source ? m_source->roleNames().key(QByteArrayLiteral("level"), -1) : -1;
    if (m_source)
        collect(QModelIndex(), 0, kMaxRows);
    m_rowOfUID.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        // Rows with the UIDs a, b, a give a -> -1 and b -> 1; a third a leaves the -1 in place.
        auto found = m_rowOfUID.find(m_rows.at(row).uid);
        if (found == m_rowOfUID.end())
            m_rowOfUID.insert(m_rows.at(row).uid, row);
        else
            found.value() = -1;
    }
    endResetModel();
    emit countChanged();
}

void XATreeRowsModel::collect(const QModelIndex &parent, int depth, int budget)
{
    if (depth > kMaxDepth)
        return;
    const int rows = m_source->rowCount(parent);
    // The budget is compared with the whole list's length, so it is one total for the tree and not
    // a limit per branch. Once it is reached, the loops of the outer levels end too.
    for (int row = 0; row < rows && m_rows.size() < budget; ++row) {
        const QModelIndex index = m_source->index(row, 0, parent);
        const Row entry = rowFor(index, depth);
        const bool hasChildren = m_source->rowCount(index) > 0;
        // The parent goes in before its children, so that they follow it directly, one depth
        // further in.
        m_rows.append(entry);
        if (hasChildren)
            collect(index, depth + 1, budget);
    }
}

XATreeRowsModel::Row XATreeRowsModel::rowFor(const QModelIndex &index, int depth) const
{
    const int row = index.row();
    Row entry;
    entry.title = index.data(Qt::DisplayRole).toString();
    entry.typeLetter = index.sibling(row, 1).data(Qt::DisplayRole).toString();
    entry.uid = index.sibling(row, 2).data(Qt::DisplayRole).toString();
    entry.depth = depth;
    // The library marks its headers with level -2; the task lists
    // mark their section rows with reserved UIDs.
    entry.isSection = m_levelRole >= 0 ? index.data(m_levelRole).toInt() == -2
                                       : ReservedUids::isInternal(entry.uid);
    return entry;
}

void XATreeRowsModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // An edit of one task must not cost a walk over the whole list.
    if (!m_source || !topLeft.isValid() || topLeft.parent() != bottomRight.parent()) {
        rebuild();
        return;
    }
    // Collected first and applied only once the whole range is placed, so a rebuild part-way
    // leaves no half-updated list.
    QVector<QPair<int, Row>> changed;
    for (int sourceRow = topLeft.row(); sourceRow <= bottomRight.row(); ++sourceRow) {
        const QModelIndex index = m_source->index(sourceRow, 0, topLeft.parent());
        const QString uid = index.sibling(sourceRow, 2).data(Qt::DisplayRole).toString();
        const int row = m_rowOfUID.value(uid, -1);
        if (row < 0) {
            // A UID not shown yet, shown twice, or changed itself.
            rebuild();
            return;
        }
        // The depth comes from the old row, as a change of values does not move a task.
        changed.append({row, rowFor(index, m_rows.at(row).depth)});
    }
    for (const auto &change : qAsConst(changed)) {
        m_rows[change.first] = change.second;
        const QModelIndex shown = index(change.first, 0);
        emit dataChanged(shown, shown);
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
    // Three outcomes: a row number is returned as it is, -2 (unknown) becomes -1, and -1 (a
    // duplicate) goes on to the search below.
    const int known = m_rowOfUID.value(uid, -2);
    if (known != -1)
        return std::max(known, -1);
    // Shown more than once: the first row.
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
