/*
 * Holds the values of one filter button and tells QML when they change. Each setter stores a new
 * value and then emits its own signal. Four of those signals are chained to labelChanged, because
 * label() is put together from title, action, small size and number on each read. Both
 * constructors set up that chain.
 */
#include "ui/panels/calendarbarobject.h"

CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
    followLabelParts();
}

CalendarBarObject::CalendarBarObject(const QString &title, const QString &action,
                                     bool smallDisplaySize, int number, const QDateTime &start,
                                     const QDateTime &end, int duration, int durationEnd,
                                     bool marker, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_action(action)
    , m_smallDisplaySize(smallDisplaySize)
    , m_number(number)
    , m_start(start)
    , m_end(end)
    , m_duration(duration)
    , m_durationEnd(durationEnd)
    , m_marker(marker)
{
    followLabelParts();
}

void CalendarBarObject::followLabelParts()
{
    // The four signals share one pointer type, so a single loop can connect them. A change can
    // announce a label whose text stays the same, for example when the action goes from DAY to
    // WEEK.
    for (auto part : {&CalendarBarObject::titleChanged, &CalendarBarObject::actionChanged,
                      &CalendarBarObject::smallDisplaySizeChanged, &CalendarBarObject::numberChanged})
        connect(this, part, this, &CalendarBarObject::labelChanged);
}

QString CalendarBarObject::label() const
{
    // A small button, or one without a positive number, shows its bare title, such as "Open" or
    // "Overdue".
    if (m_number <= 0 || m_smallDisplaySize)
        return m_title;
    // A duration reads as it is said: "10 Mins", "1 Hour", "2 Days"; a
    // date bucket names its kind first: "Week 51", "MON 14".
    if (m_action == QLatin1String("MIN"))
        return QString::number(m_number) + QLatin1Char(' ') + m_title;
    return m_title + QLatin1Char(' ') + QString::number(m_number);
}

// An equal value returns early, which keeps two-way QML bindings from looping. The member is
// written before the signal goes out, so handlers read the new value.
#define KESTRUNE_BAR_SETTER(Setter, member, Type, signal) \
    void CalendarBarObject::Setter(Type value) \
    { \
        if (member == value) \
            return; \
        member = value; \
        emit signal(); \
    }

KESTRUNE_BAR_SETTER(setTitle, m_title, const QString &, titleChanged)
KESTRUNE_BAR_SETTER(setAction, m_action, const QString &, actionChanged)
KESTRUNE_BAR_SETTER(setSmallDisplaySize, m_smallDisplaySize, bool, smallDisplaySizeChanged)
KESTRUNE_BAR_SETTER(setNumber, m_number, int, numberChanged)
KESTRUNE_BAR_SETTER(setStart, m_start, const QDateTime &, startChanged)
KESTRUNE_BAR_SETTER(setEnd, m_end, const QDateTime &, endChanged)
KESTRUNE_BAR_SETTER(setDuration, m_duration, int, durationChanged)
KESTRUNE_BAR_SETTER(setDurationEnd, m_durationEnd, int, durationEndChanged)
KESTRUNE_BAR_SETTER(setMarker, m_marker, bool, markerChanged)
KESTRUNE_BAR_SETTER(setCounter, m_counter, int, counterChanged)
KESTRUNE_BAR_SETTER(setLeftCounter, m_leftCounter, int, leftCounterChanged)
KESTRUNE_BAR_SETTER(setRightCounter, m_rightCounter, int, rightCounterChanged)

#undef KESTRUNE_BAR_SETTER
