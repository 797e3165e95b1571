#include "ui/panels/calendarbarobject.h"

CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
}
