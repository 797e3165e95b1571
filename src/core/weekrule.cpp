/*
 * Week arithmetic over one process-wide first day; weekEnd() and weekNumber() both build on
 * weekStart().
 */
#include "core/weekrule.h"

namespace {

Qt::DayOfWeek s_firstDay = Qt::Sunday;

} // namespace

void WeekRule::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day >= Qt::Monday && day <= Qt::Sunday)
        s_firstDay = day;
}

Qt::DayOfWeek WeekRule::firstDayOfWeek()
{
    return s_firstDay;
}

QDate WeekRule::weekStart(const QDate &day)
{
    if (!day.isValid())
        return {};
    // Adding 7 keeps the remainder from going negative: with a Sunday start (7), Wednesday (3)
    // steps back (3 - 7 + 7) % 7 = 3 days.
    return day.addDays(-((day.dayOfWeek() - s_firstDay + 7) % 7));
}

QDate WeekRule::weekEnd(const QDate &day)
{
    return day.isValid() ? weekStart(day).addDays(6) : QDate();
}

int WeekRule::weekNumber(const QDate &day)
{
    if (!day.isValid())
        return 0;
    const QDate start = weekStart(day);
    const QDate thursday = start.addDays((Qt::Thursday - s_firstDay + 7) % 7);
    return thursday.weekNumber();
}
