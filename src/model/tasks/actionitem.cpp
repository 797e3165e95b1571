#include "model/tasks/actionitem.h"

ActionItem::ActionItem(const QList<QVariant> &data, ActionItem *parent)
    : m_itemData(data)
    , m_parentItem(parent)
{
}

ActionItem::~ActionItem()
{
    qDeleteAll(m_childItems);
}

void ActionItem::appendChild(ActionItem *child)
{
    m_childItems.append(child);
}

void ActionItem::insertChild(int row, ActionItem *child)
{
    // Callers stay within 0..childCount(); anything else is clamped rather
    // than corrupting the list.
    m_childItems.insert(qBound(0, row, m_childItems.size()), child);
}

bool ActionItem::removeChild(ActionItem *child)
{
    return m_childItems.removeOne(child);
}

ActionItem *ActionItem::child(int row) const
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

int ActionItem::childCount() const
{
    return m_childItems.size();
}

int ActionItem::columnCount() const
{
    return m_itemData.size();
}

QVariant ActionItem::data(int column) const
{
    if (column < 0 || column >= m_itemData.size())
        return {};
    return m_itemData.at(column);
}

bool ActionItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_itemData.size())
        return false;
    m_itemData[column] = value;
    return true;
}

ActionItem *ActionItem::parent() const
{
    return m_parentItem;
}

int ActionItem::row() const
{
    if (!m_parentItem)
        return 0;
    return m_parentItem->m_childItems.indexOf(const_cast<ActionItem *>(this));
}
