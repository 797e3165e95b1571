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

QList<CalendarStore::ReminderList> FakeCalendarStore::reminderLists() const
{
    ++m_reads;
    return m_lists;
}

QList<CalendarStore::Reminder> FakeCalendarStore::reminders(const QString &listIdentifier) const
{
    ++m_reads;
    m_readLists.append(listIdentifier);
    return m_reminders.value(listIdentifier);
}

void FakeCalendarStore::addReminderList(const ReminderList &list, const QList<Reminder> &reminders)
{
    m_lists.append(list);
    m_reminders.insert(list.identifier, reminders);
}
