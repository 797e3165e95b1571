#include "model/library/pickeritem.h"

PickerItem::PickerItem(const QVector<QVariant> &data, PickerItem *parent)
    : m_data(data)
    , m_parent(parent)
{
}

PickerItem::~PickerItem()
{
    qDeleteAll(m_children);
}

void PickerItem::appendChild(PickerItem *child)
{
    m_children.append(child);
}

PickerItem *PickerItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

QVariant PickerItem::data(int column) const
{
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}

void PickerItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_data.size())
        m_data[column] = value;
}

int PickerItem::row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<PickerItem *>(this));
}
