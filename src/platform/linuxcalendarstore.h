#pragma once

#include "core/calendarstore.h"

// The calendar store of the Linux desktop. Reading the user's calendar files
// belongs to the calendar bridge; until it exists the store is empty, so the
// program behaves as with calendar access granted but no calendars, no
// reminder lists and no events.
class LinuxCalendarStore : public CalendarStore
{
public:
    [[nodiscard]] QList<Calendar> calendars() const override;
    [[nodiscard]] QList<ReminderList> reminderLists() const override;
};
