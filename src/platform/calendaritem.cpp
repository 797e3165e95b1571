/*
 * Holds a node's values and bounds-checks each read, so callers may probe any column.
 */
#include "platform/calendaritem.h"

CalendarItem::CalendarItem(QVector<QVariant> data)
    : m_data(std::move(data))
{
}

QVariant CalendarItem::data(int column) const
{
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}
