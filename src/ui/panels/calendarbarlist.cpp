#include "ui/panels/calendarbarlist.h"

CalendarBarList::CalendarBarList(QObject *parent)
    : QObject(parent)
{
}
