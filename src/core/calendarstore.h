#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The user's system calendars. The desktop's calendar bridge provides the
// real store; until then the Linux store lists none, and tests use a fake.
class CalendarStore
{
public:
    struct Calendar
    {
        QString title;
        QString identifier;
        QVariant color; // a QColor: the store sits below the GUI libraries
    };

    virtual ~CalendarStore();

    // Every event calendar, in the store's own order.
    [[nodiscard]] virtual QList<Calendar> calendars() const = 0;
};
