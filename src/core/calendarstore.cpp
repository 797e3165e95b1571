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
