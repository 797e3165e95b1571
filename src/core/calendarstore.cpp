/*
 * Empty answers for stores without reminders or events: a subclass must supply calendars() and
 * overrides the others only when it has such data.
 */
#include "core/calendarstore.h"

CalendarStore::~CalendarStore() = default;

QList<CalendarStore::ReminderList> CalendarStore::reminderLists() const
{
    return {};
}

QList<CalendarStore::Reminder> CalendarStore::reminders(const QString &listIdentifier) const
{
    Q_UNUSED(listIdentifier)
    return {};
}

QList<CalendarStore::Event> CalendarStore::events(const QDateTime &from, const QDateTime &till) const
{
    Q_UNUSED(from)
    Q_UNUSED(till)
    return {};
}
