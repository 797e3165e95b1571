#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>

// Formats dates and times for display in the user's locale by a few named
// formats, and answers the locale questions a date picker asks. Each QML
// instance keeps the locale that was the default when it was made.
class LocaleHelper : public QObject
{
    Q_OBJECT
public:
    enum DateTimeFormat {
        DateBEGIN = 0,
        DateFullLong,
        DateFullShort,
        DateWeekdayMonthDate,
        DateWeekdayDateShort,
        DateMonthYear,
        DateDay,
        DateMonth,
        DateMonthShort,
        DateYear,
        DateWeekYear,
        DateWeekYearShort,
        DateEND,
        TimeBEGIN,
        TimeFullLong,
        TimeFullShort,
        TimeEND,
        DateTimeBEGIN,
        DateTimeFullLong,
        DateTimeFullShort,
        DateTimeEND
    };
    Q_ENUM(DateTimeFormat)

    enum DayOfWeek {
        DaySunday = 1,
        DayMonday,
        DayTuesday,
        DayWednesday,
        DayThursday,
        DayFriday,
        DaySaturday
    };
    Q_ENUM(DayOfWeek)

    explicit LocaleHelper(QObject *parent = nullptr);

    Q_INVOKABLE QString localDate(const QDate &date, int format) const;
    Q_INVOKABLE QString localTime(const QTime &time, int format) const;
    Q_INVOKABLE QString localDateTime(const QDateTime &datetime, int format) const;
    Q_INVOKABLE QString currentDate(int format) const;
    Q_INVOKABLE QString currentTime(int format) const;
    Q_INVOKABLE QString currentDateTime(int format) const;

    // "Today", or the date as "ddd d MMM".
    Q_INVOKABLE QString pickerDate(const QDate &date) const;
    Q_INVOKABLE QString pickerDateByDaysFromNow(int daysFromNow) const;

    // The order of day, month and year as the translators give it ("mdy",
    // "dmy", ...), or "" when the translation is unusable.
    Q_INVOKABLE QString numericDateOrder() const;
    // 1 (Sunday) to 7 (Saturday), as the translators give it.
    Q_INVOKABLE int firstDayOfWeek() const;
    Q_INVOKABLE QString decimalPoint() const;

    // Stored UTC date text shown in local time.
    Q_INVOKABLE QString sqlDateToLocaleAdjustedDate(const QString &sqlDate) const;
    Q_INVOKABLE QString sqlDateToLocaleDate(const QString &sqlDate, bool timeOnly = false) const;

private:
    QString formatString(int format) const;

    QLocale m_locale;
};
