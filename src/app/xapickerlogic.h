#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The arithmetic behind the value pickers of the task view: reading and
// writing repeat rules, the month grid and date-time text of the calendar
// pickers, and the clamping of tumbler columns. QML reaches it as the
// singleton "XAPickerLogic"; the pickers keep only layout and calls.
class XAPickerLogic : public QObject
{
    Q_OBJECT
public:
    explicit XAPickerLogic(QObject *parent = nullptr);

    // ---- Repeat rules ---------------------------------------------------
    // The highest interval a rule can carry: two digits.
    static constexpr int kMaxRepeatInterval = 99;

    // Reads a rule as far as it is valid. The map holds "kind" (0 none,
    // 1 daily, 2 weekly, 3 monthly, 4 yearly), "hasInterval" and "interval"
    // (1 to 99), "weekdays" (seven "0"/"1" flags, Sunday first, empty when the
    // rule carries none), "hasOrdinal" and "ordinal" (0 to 5), "day" (the
    // chosen row + 1, 0 when none or out of range), "month" (1 to 12, 0 when
    // none or out of range).
    Q_INVOKABLE static QVariantMap parseRepeatRule(const QString &rule);
    // Composes the rule text; the interval is held to 1..99 so that every
    // later field keeps its place. Day and month 0 leave their field empty.
    Q_INVOKABLE static QString composeRepeatRule(int kind, int interval, const QString &weekdays, int ordinal,
                                                 int day, int month);
    // True for the empty rule and for a rule whose every field is present
    // and in range; only such rules are ever stored.
    Q_INVOKABLE static bool isCompleteRepeatRule(const QString &rule);
    Q_INVOKABLE static int clampRepeatInterval(int interval);
    // The rule in words, as the repeat popover's footer shows it.
    Q_INVOKABLE static QString readableRepeatText(const QString &rule);

    // ---- Calendar ------------------------------------------------------
    Q_INVOKABLE static bool isLeapYear(int year);
    Q_INVOKABLE static int daysInMonth(int year, int month);
    // The grid column (1 = Sunday) of the month's first day.
    Q_INVOKABLE static int firstDayColumn(int year, int month);
    // The 42 cells of a month: maps of "text", "enabled", "code" ("d" or
    // empty), "framed" (today) and "selected" (selectedDay of that month).
    Q_INVOKABLE static QVariantList monthCells(int year, int month, int todayDay, int selectedDay);
    // The numbers of the six week rows of the date picker's month grid
    // (month 1 to 12), by the program's one week rule; the grid starts a
    // row before the 1st when the 1st opens a week, as Qt's MonthGrid does.
    Q_INVOKABLE static QVariantList weekNumbersOfMonthGrid(int year, int month);
    // The day of this month that is today on the program's clock, else 0.
    Q_INVOKABLE static int todayInMonth(int year, int month);
    // The hour a time cell sets: "h" as given (24-hour), "a" before noon
    // (12 is midnight), "p" after noon (12 stays noon); -1 for other codes.
    Q_INVOKABLE static int hourForCell(const QString &code, int number);
    // Reads "YYYY-MM-DD..." into "valid", "year", "month", "day"; texts
    // that are no real date are not valid.
    Q_INVOKABLE static QVariantMap parseDateText(const QString &text);
    // "YYYY-MM-DD HH:MM:00 ±HHMM" for the local date and time (time as
    // "HH:MM[:SS]"), the day held to the month's length, the offset from
    // the zone's rules for that date. Empty for an impossible month or time.
    Q_INVOKABLE static QString composeDateTime(int year, int month, int day, const QString &time);
    // The stored form of a local date and time ("HH:MM[:SS]"): UTC text
    // "YYYY-MM-DD HH:MM:SS +0000", converted by the zone's rules for that
    // date (half-hour zones and daylight-saving changes included). Empty
    // for an impossible month or time.
    Q_INVOKABLE static QString composeUTCDateTime(int year, int month, int day, const QString &time);
    // A stored date text read as local time: "valid", "year", "month",
    // "day" and "time" ("HH:MM:SS"); not valid for no date.
    Q_INVOKABLE static QVariantMap localPartsOfStoredDate(const QString &text);
    // A stored date text as the user reads it (date and time); empty for no date.
    Q_INVOKABLE static QString localeTextOfStoredDate(const QString &text);
    // "+HHMM" or "-HHMM" east or west of UTC for this local date-time;
    // UTC itself is "+0000".
    static QString zoneOffsetText(const QDateTime &local);
    Q_INVOKABLE static QString zeroPad(qint64 number, int count);
    // The program clock's local now: "year", "month", "day", "hour",
    // "minute", "second", "monthName" (in the interface language) and
    // "time" ("HH:MM:SS").
    Q_INVOKABLE static QVariantMap clockNow();
    // The month's name in the interface language (1 = January).
    Q_INVOKABLE static QString monthName(int month);

    // ---- Tumblers ------------------------------------------------------
    // The days, hours and five-minute index a duration shows; days beyond
    // the column (90 entries) and negative values are held to it.
    Q_INVOKABLE static QVariantList durationColumns(double minutes);
    // The minutes Set writes: the days the user turned, or the loaded days
    // when the days column still shows what was loaded.
    Q_INVOKABLE static int durationFromColumns(double loadedMinutes, int dayIndex, int hourIndex, int minuteIndex);
    // Holds an index to a column of `count` entries.
    Q_INVOKABLE static int clampIndex(double index, int count);
};
