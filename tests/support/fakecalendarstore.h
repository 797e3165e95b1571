#pragma once

#include "core/calendarstore.h"

#include <QHash>
#include <QStringList>

// A calendar store holding the calendars and reminder lists a test gives it;
// counts the reads.
class FakeCalendarStore : public CalendarStore
{
public:
    explicit FakeCalendarStore(QList<Calendar> calendars = {});

    [[nodiscard]] QList<Calendar> calendars() const override;
    [[nodiscard]] QList<ReminderList> reminderLists() const override;
    [[nodiscard]] QList<Reminder> reminders(const QString &listIdentifier) const override;
    // The events added that overlap the window (an event without an end
    // counts as one moment), earliest first.
    [[nodiscard]] QList<Event> events(const QDateTime &from, const QDateTime &till) const override;

    // Adds a reminder list with its reminders, after the lists added before.
    void addReminderList(const ReminderList &list, const QList<Reminder> &reminders = {});

    void addEvent(const Event &event) { m_events.append(event); }

    int reads() const { return m_reads; }
    // The lists whose reminders were read, in the order read.
    QStringList readLists() const { return m_readLists; }

private:
    QList<Calendar> m_calendars;
    QList<ReminderList> m_lists;
    QHash<QString, QList<Reminder>> m_reminders;
    QList<Event> m_events;
    mutable int m_reads = 0;
    mutable QStringList m_readLists;
};
