/*
 * Serves calendars, reminders and events from lists in memory. Each of the four read methods
 * raises one shared counter, even when it finds nothing, and reminders() also logs the list asked
 * for. The counter and log are mutable because the reads are const.
 */
#include "support/fakecalendarstore.h"

#include <algorithm>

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
    // An unknown identifier gives an empty list, yet it is still counted and logged.
    return m_reminders.value(listIdentifier);
}

void FakeCalendarStore::addReminderList(const ReminderList &list, const QList<Reminder> &reminders)
{
    m_lists.append(list);
    // Adding an identifier again replaces its reminders, while m_lists gains a second entry.
    m_reminders.insert(list.identifier, reminders);
}

QList<CalendarStore::Event> FakeCalendarStore::events(const QDateTime &from, const QDateTime &till) const
{
    ++m_reads;
    QList<Event> found;
    for (const Event &event : m_events) {
        // Both bounds are inclusive and an invalid bound is open. With a window of 9:00 to 10:00,
        // an event that starts at 10:00 without an end is found, and so is one that ends at 9:00.
        const QDateTime end = event.end.isValid() ? event.end : event.start;
        if ((!till.isValid() || event.start <= till) && (!from.isValid() || end >= from))
            found.append(event);
    }
    // Stable, so events with the same start keep the order in which they were added.
    std::stable_sort(found.begin(), found.end(),
                     [](const Event &a, const Event &b) { return a.start < b.start; });
    return found;
}
