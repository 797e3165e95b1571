#include "platform/xaosxhelper.h"

#include "core/calendarstore.h"
#include "platform/calendarobject.h"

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
        object->setCalendarColor(calendar.color.value<QColor>());
        result.append(object);
    }
    return result;
}
