/*
 * Fills a list of filter buttons in the constructor, either from the current day or from a fixed
 * table of minute ranges. Both builders pass each new button to append(), which takes ownership
 * and keeps the display order. QML reads the result through list(), C++ through at(). The spans
 * are not recomputed later, so they stay tied to the clock as it stood at construction.
 */
#include "ui/panels/calendarbarlist.h"

#include "core/clock.h"
#include "core/weekrule.h"
#include "app/xahelper.h"
#include "ui/panels/calendarbarobject.h"

namespace {

const QTime kDayStart(0, 0, 0, 0);
const QTime kDayEnd(23, 59, 0, 0);

QDateTime localAt(const QDate &date, const QTime &time)
{
    return XAHelper::localDateTime(date, time);
}

} // namespace

CalendarBarList::CalendarBarList(int type)
    : QObject(nullptr)
{
    // A type other than these two leaves the list empty.
    if (type == DateBar)
        buildDateBar();
    else if (type == DurationBar)
        buildDurationBar();
    emit listChanged();
}

QQmlListProperty<CalendarBarObject> CalendarBarList::list()
{
    return QQmlListProperty<CalendarBarObject>(this, &m_buckets);
}

CalendarBarObject *CalendarBarList::at(int index) const
{
    return index >= 0 && index < m_buckets.size() ? m_buckets.at(index) : nullptr;
}

void CalendarBarList::append(CalendarBarObject *bucket)
{
    // The list holds plain pointers and frees nothing itself; the parent deletes the button along
    // with this object.
    bucket->setParent(this);
    m_buckets.append(bucket);
}

void CalendarBarList::buildDateBar()
{
    // Read once, so that the buttons agree on the day even when midnight passes during the build.
    const QDateTime now = Clock::now();
    const QDate today = now.date();

    // Day arithmetic finds the ends of the month: on 14 March the first is 1 - 14 = -13 days away
    // and the last 31 - 14 = 17.
    append(new CalendarBarObject(tr("Month"), QStringLiteral("MONTH"), false, today.month(),
                                 localAt(today.addDays(1 - today.day()), kDayStart),
                                 localAt(today.addDays(today.daysInMonth() - today.day()), kDayEnd), 0,
                                 0, false));
    // The week the date picker shows today in: same days, same number.
    append(new CalendarBarObject(tr("Week"), QStringLiteral("WEEK"), false, WeekRule::weekNumber(today),
                                 localAt(WeekRule::weekStart(today), kDayStart),
                                 localAt(WeekRule::weekEnd(today), kDayEnd), 0, 0, false));
    append(new CalendarBarObject(tr("Overdue"), QStringLiteral("OVERDUE"), true, 0,
                                 localAt(QDate(1901, 1, 1), kDayStart), localAt(today, kDayStart), 0, 0,
                                 false));
    append(new CalendarBarObject(tr("Upcoming"), QStringLiteral("UPCOMING"), true, 0,
                                 localAt(today.addDays(1), kDayStart), now.addDays(14), 0, 0, false));
    // Yesterday up to 13 days ahead, 15 buttons in all; only offset 0, today, carries the marker.
    for (int offset = -1; offset <= 13; ++offset) {
        const QDate day = today.addDays(offset);
        append(new CalendarBarObject(XAHelper::getWeekdayAsShortString(day),
                                     QStringLiteral("DAY"), false, day.day(), localAt(day, kDayStart),
                                     localAt(day, kDayEnd), 0, 0, offset == 0));
    }
}

void CalendarBarList::buildDurationBar()
{
    struct Range
    {
        const char *title;
        const char *action;
        bool small;
        int number;
        int lower;
        int upper;
    };
    // Each range starts one minute after the previous one ends, so the ranges do not overlap: 45
    // minutes lies in 31 to 60, the button that reads "1 Hour". The titles are only marked for
    // translation here, because the table is static; tr() translates them when the buttons are
    // built.
    static const Range kRanges[] = {
        {QT_TR_NOOP("Open"), "OPEN", true, 0, 0, 0},
        {QT_TR_NOOP("Mins"), "MIN", false, 10, 1, 10},
        {QT_TR_NOOP("Mins"), "MIN", false, 30, 11, 30},
        {QT_TR_NOOP("Hour"), "MIN", false, 1, 31, 60},
        {QT_TR_NOOP("Hours"), "MIN", false, 2, 61, 120},
        {QT_TR_NOOP("Hours"), "MIN", false, 4, 121, 240},
        {QT_TR_NOOP("Day"), "MIN", false, 1, 241, 1440},
        {QT_TR_NOOP("Days"), "MIN", false, 2, 1441, 2880},
        {QT_TR_NOOP("Longer"), "LONGER", true, 0, 2881, 525600},
    };
    for (const Range &range : kRanges)
        append(new CalendarBarObject(tr(range.title), QString::fromLatin1(range.action),
                                     range.small, range.number, QDateTime(), QDateTime(),
                                     range.lower, range.upper, false));
}
