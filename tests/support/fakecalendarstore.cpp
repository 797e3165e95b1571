#include "support/fakecalendarstore.h"

FakeCalendarStore::FakeCalendarStore(QList<Calendar> calendars)
    : m_calendars(std::move(calendars))
{
}

QList<CalendarStore::Calendar> FakeCalendarStore::calendars() const
{
    ++m_reads;
    return m_calendars;
}
