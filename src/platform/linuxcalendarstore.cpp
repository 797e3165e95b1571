#include "platform/linuxcalendarstore.h"

QList<CalendarStore::Calendar> LinuxCalendarStore::calendars() const
{
    return {};
}
