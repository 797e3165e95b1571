#include "platform/xaosxhelper.h"

#include "platform/calendarobject.h"
#include "platform/calendarstore.h"

QList<CalendarObject *> XAOSXHelper::calendarList(const CalendarStore *store)
{
    QList<CalendarObject *> result;
    if (!store)
        return result;
    const QList<CalendarStore::Calendar> calendars = store->calendars();
    result.reserve(calendars.size());
    for (const CalendarStore::Calendar &calendar : calendars) {
        auto *object = new CalendarObject();
        object->setTitle(calendar.title);
        object->setCalendarIdentifier(calendar.identifier);
        object->setCalendarColor(calendar.color);
        result.append(object);
    }
    return result;
}
