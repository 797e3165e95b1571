/*
 * Serves picker rows to Qt views through the item-model interface. Every index carries its
 * PickerItem as internal pointer, and an invalid index stands for the root, so navigation, counts
 * and flags need no separate row table. The constructor creates only the root with the header
 * labels; the derived model hangs its rows below it.
 */
#include "model/library/pickerlistmodel.h"

#include "model/library/pickeritem.h"

#include <QSettings>

PickerListModel::PickerListModel(QSqlDatabase db, const QStringList &headers, QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(db)
{
    QVector<QVariant> labels;
    for (const QString &header : headers)
        labels.append(header);
    // The root serves two purposes: headerData() reads the labels from it, and columnCount() asks
    // it for the width of the list.
    m_rootItem = new PickerItem(labels);
}

PickerListModel::~PickerListModel()
{
    delete m_rootItem;
}

PickerItem *PickerListModel::itemForIndex(const QModelIndex &index) const
{
    // The model check keeps an index of another model, whose internal pointer is something else,
    // from being cast to a PickerItem.
    if (index.isValid() && index.model() == this)
        return static_cast<PickerItem *>(index.internalPointer());
    return m_rootItem;
}

QModelIndex PickerListModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() tests row and column against rowCount() and columnCount(), so a position out of
    // range ends here as an invalid index.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    PickerItem *child = itemForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex PickerListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    PickerItem *parentItem = itemForIndex(index)->parent();
    // The root is never given an index of its own; its rows report an invalid parent, which is how
    // Qt marks the top level.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int PickerListModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children; without this test every further column would
    // repeat the rows below it.
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int PickerListModel::columnCount(const QModelIndex &parent) const
{
    return itemForIndex(parent)->columnCount();
}

Qt::ItemFlags PickerListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant PickerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

void PickerListModel::setLightBackgroundTheme(bool light)
{
    m_lightBackground = light;
}

void PickerListModel::setPrivateCloudSyncController(PushQueue *controller)
{
    m_privateCloudSyncController = controller;
    // A queue that is not a QObject gives null here, and privateCloudSyncController() then reports
    // no controller even though the pointer is set.
    m_privateCloudSyncObject = dynamic_cast<QObject *>(controller);
}

QString PickerListModel::escapeString(const QString &text)
{
    QString escaped = text;
    // Doubles single quotes for use within an SQL text literal: O'Neil becomes O''Neil. The
    // surrounding quotes are left to the caller.
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

void PickerListModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    const int rows = m_rootItem->childCount();
    // The empty role list means that all roles may have changed. With five rows the range runs
    // from row 0 to row 4; an empty list has no valid index to announce.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {});
}

QString PickerListModel::checkBoxImagePath(bool checked) const
{
    QString path = QStringLiteral("qrc:/Elements/png/CheckBox2");
    path += m_lightBackground ? QStringLiteral("Dark") : QStringLiteral("White");
    path += checked ? QStringLiteral("Checked16px") : QStringLiteral("Unchecked16px");
    // Read at every request: the preferences may change the scale meanwhile.
    const QSettings settings;
    const int factor = settings.value(QStringLiteral("appUIScaleFactor"), 0).toInt();
    if (settings.value(QStringLiteral("appUIScaleFactorSource"), 0).toInt() == 1 && factor >= 1 && factor <= 4)
        path += QStringLiteral("@2x");
    return path + QStringLiteral(".png");
}
