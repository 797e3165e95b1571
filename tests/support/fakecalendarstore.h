#pragma once

#include "core/calendarstore.h"

// A calendar store holding the calendars a test gives it; counts the reads.
class FakeCalendarStore : public CalendarStore
{
public:
    explicit FakeCalendarStore(QList<Calendar> calendars = {});

    [[nodiscard]] QList<Calendar> calendars() const override;
    int reads() const { return m_reads; }

private:
    QList<Calendar> m_calendars;
    mutable int m_reads = 0;
};
