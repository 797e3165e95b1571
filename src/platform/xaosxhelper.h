#pragma once

#include <QList>

class CalendarObject;
class CalendarStore;

// Conversions between the platform services and the objects QML shows.
class XAOSXHelper
{
public:
    XAOSXHelper() = delete;

    // One new, parentless CalendarObject per calendar of the store (the
    // caller owns them); none for a null store.
    [[nodiscard]] static QList<CalendarObject *> calendarList(const CalendarStore *store);
};
