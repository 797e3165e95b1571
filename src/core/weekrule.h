#pragma once

#include <QDate>

// The one rule for what a week is, shared by the week lists, the week
// bucket of the filter bar and the week numbers of the date picker, so that
// "Week 51" names the same seven days everywhere.
// A week runs seven days from the first day of the week of the interface's
// calendar (Sunday in English, Monday in German and French). Its number is
// the ISO 8601 number of its Thursday: the ISO week that holds most of its
// days, which is exactly the ISO week when weeks start on Monday.
class WeekRule
{
public:
    // Set once at start from the interface language; Sunday until then.
    static void setFirstDayOfWeek(Qt::DayOfWeek day);
    static Qt::DayOfWeek firstDayOfWeek();

    static QDate weekStart(const QDate &day);
    static QDate weekEnd(const QDate &day);
    static int weekNumber(const QDate &day);
};
