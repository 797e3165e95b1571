#pragma once

#include <QVariant>
#include <QVector>

// One node of the calendar tree: an event or a reminder, its values by
// column. A reminder has thirteen columns: 0 title, 1 list title, 2 item
// identifier, 3 external identifier, 4 notes, 5 location, 6 URL text,
// 7 "1" when completed else "0", 8 completion date, 9 due date (both as UTC
// date text, empty when missing), 10 "1" when it has alarms else "0",
// 11 time zone, 12 the list's colour.
class CalendarItem
{
public:
    CalendarItem() = default;
    explicit CalendarItem(QVector<QVariant> data);

    // An invalid value for a column the item does not have.
    [[nodiscard]] QVariant data(int column) const;
    [[nodiscard]] int columnCount() const { return m_data.size(); }

private:
    QVector<QVariant> m_data;
};
