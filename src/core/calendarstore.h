#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// The user's system calendars and the reminder lists among them. The
// desktop's calendar bridge provides the real store; until then the Linux
// store lists none, and tests use a fake.
class CalendarStore
{
public:
    struct Calendar
    {
        QString title;
        QString identifier;
        QVariant color; // a QColor: the store sits below the GUI libraries
    };

    // A calendar that holds to-do items.
    struct ReminderList
    {
        QString title;
        QString identifier;
    };

    // One to-do item of a reminder list.
    struct Reminder
    {
        QString title;
        QString listTitle;
        QString identifier;
        QString externalIdentifier;
        QString notes;
        QString location;
        QString url;
        bool completed = false;
        QDateTime completionDate; // invalid when not known
        QDateTime dueDate;        // invalid when the item has none
        bool hasAlarms = false;
        QString timeZone;
        QVariant color; // the list's colour, a QColor
    };

    // One event of a calendar, as the task view's preview shows it.
    struct Event
    {
        QString title;
        QDateTime start;
        QDateTime end;
        bool allDay = false;
        QVariant color; // the calendar's colour, a QColor; invalid when it has none
        QString identifier;
        QString filePath; // the calendar file that holds the event; empty when not known
    };

    virtual ~CalendarStore();

    // Every event calendar, in the store's own order.
    [[nodiscard]] virtual QList<Calendar> calendars() const = 0;
    // Every reminder list, in the store's own order; none by default.
    [[nodiscard]] virtual QList<ReminderList> reminderLists() const;
    // The reminders of one list, in the store's own order; none for a list
    // the store does not know.
    [[nodiscard]] virtual QList<Reminder> reminders(const QString &listIdentifier) const;
    // The events of every calendar that overlap the window from `from` to
    // `till`, earliest first; none by default.
    [[nodiscard]] virtual QList<Event> events(const QDateTime &from, const QDateTime &till) const;
};
