/*
 * Answers both queries with empty lists and touches no files.
 */
#include "platform/linuxcalendarstore.h"

QList<CalendarStore::Calendar> LinuxCalendarStore::calendars() const
{
    return {};
}

QList<CalendarStore::ReminderList> LinuxCalendarStore::reminderLists() const
{
    return {};
}
