/*
 * Converts between what a picker shows (rows, columns, grid cells) and the values behind it:
 * repeat rules, date texts and minute counts. The functions keep no state; each result depends on
 * the arguments and, for some, on the clock, the time zone, the week rule or the translator.
 * Repeat rules are read leniently by parseRepeatRule(), written by composeRepeatRule(), possibly
 * with gaps, and judged strictly by isCompleteRepeatRule(). Rule texts hold zero-based rows for
 * days and months, while callers see values from 1, with 0 for none.
 */
#include "app/xapickerlogic.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "core/weekrule.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kDurationDays = 90; // entries of the days column
constexpr int kMinutesPerDay = 1440;

// The number in text[from, from + count) when every character is a digit, else -1.
int digitsAt(const QString &text, int from, int count)
{
    // A range past the end yields -1, so callers can probe fixed positions in a short text without
    // checking its length first.
    if (from < 0 || from + count > text.size())
        return -1;
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        // Compares with ASCII digits, so digits of other scripts are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool charIs(const QString &text, int at, char c)
{
    // A position past the end is simply no match; callers pass fixed, non-negative positions.
    return at < text.size() && text.at(at) == QLatin1Char(c);
}

// These numbers are the kinds that composeRepeatRule() and isCompleteRepeatRule() switch on, so
// the three must change together. 0 marks an unknown letter.
int kindOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'd': return 1;
    case 'w': return 2;
    case 'm': return 3;
    case 'y': return 4;
    default: return 0;
    }
}

// A chosen row (+1) that the ordinal admits: a day 1..31 for ordinal 0,
// a weekday 1..7 for the ordinals 1 to 5; 0 otherwise.
int validDay(int ordinal, int rowPlusOne)
{
    const int last = ordinal == 0 ? 31 : 7;
    return rowPlusOne >= 1 && rowPlusOne <= last ? rowPlusOne : 0;
}

bool isWeekdayFlags(const QString &flags)
{
    if (flags.size() != 7)
        return false;
    return std::all_of(flags.cbegin(), flags.cend(),
                       [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('1'); });
}

QString pad2(int value)
{
    // Two is a minimum width: a value of 100 or more would take three characters and shift the
    // fixed positions that the rule parser reads.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

XAPickerLogic::XAPickerLogic(QObject *parent)
    : QObject(parent)
{
}

// Reads a rule that may be half finished: each bad or missing field falls back on its own, and the
// hasInterval and hasOrdinal flags tell a default of 1 from a real 1. For example "y01:2:05:03"
// gives kind 4, interval 1, ordinal 2, month 6 and day 4.
QVariantMap XAPickerLogic::parseRepeatRule(const QString &rule)
{
    QVariantMap result;
    const int kind = rule.size() < 3 ? 0 : kindOf(rule.at(0));
    result.insert(QStringLiteral("kind"), kind);
    const int interval = rule.size() < 3 ? -1 : digitsAt(rule, 1, 2);
    result.insert(QStringLiteral("hasInterval"), interval >= 1);
    result.insert(QStringLiteral("interval"), interval >= 1 ? interval : 1);

    QString weekdays;
    if (kind == 2 && rule.size() == 11 && charIs(rule, 3, ':') && isWeekdayFlags(rule.mid(4, 7)))
        weekdays = rule.mid(4, 7);
    result.insert(QStringLiteral("weekdays"), weekdays);

    int ordinal = -1;
    int day = 0;
    int month = 0;
    if (kind == 3 || kind == 4) {
        const int read = charIs(rule, 3, ':') ? digitsAt(rule, 4, 1) : -1;
        ordinal = read >= 0 && read <= 5 ? read : -1;
        // The yearly form has two month digits and a colon before the day, which moves the day
        // from position 6 to 9.
        const int dayAt = kind == 3 ? 6 : 9;
        const int row = digitsAt(rule, dayAt, 2);
        // Without a readable ordinal the day is checked as a weekday, matching the default ordinal
        // 1 reported below; row 9 would then become 0.
        day = row >= 0 ? validDay(ordinal < 0 ? 1 : ordinal, row + 1) : 0;
        if (kind == 4) {
            const int monthRow = digitsAt(rule, 6, 2);
            month = monthRow >= 0 && monthRow <= 11 ? monthRow + 1 : 0;
        }
    }
    result.insert(QStringLiteral("hasOrdinal"), ordinal >= 0);
    result.insert(QStringLiteral("ordinal"), ordinal >= 0 ? ordinal : 1);
    result.insert(QStringLiteral("day"), day);
    result.insert(QStringLiteral("month"), month);
    return result;
}

// Inverse of parseRepeatRule(). Kind 4, interval 1, ordinal 0, day 25 and month 12 give
// "y01:0:11:24". A day or month of 0 leaves its field empty, and isCompleteRepeatRule() refuses
// such a text because of its length. Unusable weekday flags are replaced by a set with just the
// first flag on, and an unknown kind gives an empty string.
QString XAPickerLogic::composeRepeatRule(int kind, int interval, const QString &weekdays, int ordinal, int day,
                                         int month)
{
    const QString nn = pad2(clampRepeatInterval(interval));
    const QString dd = day > 0 ? pad2(day - 1) : QString();
    switch (kind) {
    case 1:
        return QLatin1Char('d') + nn;
    case 2:
        return QLatin1Char('w') + nn + QLatin1Char(':') + (isWeekdayFlags(weekdays) ? weekdays : QStringLiteral("1000000"));
    case 3:
        return QLatin1Char('m') + nn + QLatin1Char(':') + QString::number(std::clamp(ordinal, 0, 5)) + QLatin1Char(':') + dd;
    case 4:
        return QLatin1Char('y') + nn + QLatin1Char(':') + QString::number(std::clamp(ordinal, 0, 5)) + QLatin1Char(':')
               + (month > 0 ? pad2(month - 1) : QString()) + QLatin1Char(':') + dd;
    default:
        return QString();
    }
}

// An empty rule counts as complete. Otherwise the exact length, the separators and every range
// must fit. The ordinal decides the day range: "m01:0:07" is day 8 and passes, while "m01:2:07"
// would be weekday 8 and fails.
bool XAPickerLogic::isCompleteRepeatRule(const QString &rule)
{
    if (rule.isEmpty())
        return true;
    const int kind = rule.size() < 3 ? 0 : kindOf(rule.at(0));
    const int interval = digitsAt(rule, 1, 2);
    if (kind == 0 || interval < 1)
        return false;
    switch (kind) {
    case 1:
        return rule.size() == 3;
    case 2:
        return rule.size() == 11 && charIs(rule, 3, ':') && isWeekdayFlags(rule.mid(4, 7));
    case 3: {
        const int ordinal = digitsAt(rule, 4, 1);
        return rule.size() == 8 && charIs(rule, 3, ':') && charIs(rule, 5, ':') && ordinal >= 0 && ordinal <= 5
               && digitsAt(rule, 6, 2) >= 0 && validDay(ordinal, digitsAt(rule, 6, 2) + 1) > 0;
    }
    case 4: {
        const int ordinal = digitsAt(rule, 4, 1);
        const int monthRow = digitsAt(rule, 6, 2);
        return rule.size() == 11 && charIs(rule, 3, ':') && charIs(rule, 5, ':') && charIs(rule, 8, ':')
               && ordinal >= 0 && ordinal <= 5 && monthRow >= 0 && monthRow <= 11 && digitsAt(rule, 9, 2) >= 0
               && validDay(ordinal, digitsAt(rule, 9, 2) + 1) > 0;
    }
    default:
        return false;
    }
}

int XAPickerLogic::clampRepeatInterval(int interval)
{
    return std::clamp(interval, 1, kMaxRepeatInterval);
}

QString XAPickerLogic::readableRepeatText(const QString &rule)
{
    return XAFormats::readableStringFromRepeatString(rule);
}

bool XAPickerLogic::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Returns 0 for a month outside 1 to 12; the compose functions below use that as their test for a
// bad month.
int XAPickerLogic::daysInMonth(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

int XAPickerLogic::firstDayColumn(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return 1;
    // Sunday becomes column 1, Monday 2 and Saturday 7.
    return first.dayOfWeek() % 7 + 1; // Qt counts Monday 1 .. Sunday 7
}

// Always returns 42 cells, six rows of seven with Sunday first. That is enough for the longest
// case: 31 days starting in column 7 end at cell 37. A bad month has length 0 and gives blank
// cells throughout. Passing 0 as todayDay or selectedDay marks nothing, since days in the month
// start at 1.
QVariantList XAPickerLogic::monthCells(int year, int month, int todayDay, int selectedDay)
{
    QVariantList cells;
    const int length = daysInMonth(year, month);
    const int first = firstDayColumn(year, month);
    for (int i = 1; i <= 42; ++i) {
        // Zero-based day of the month: with the 1st in column 4, cell 4 gives 0 and shows "1", and
        // cells 1 to 3 are negative and blank.
        const int n = i - first;
        QVariantMap cell;
        const bool inMonth = n >= 0 && n < length;
        cell.insert(QStringLiteral("text"), inMonth ? QString::number(n + 1) : QString());
        cell.insert(QStringLiteral("enabled"), inMonth);
        cell.insert(QStringLiteral("code"), inMonth ? QStringLiteral("d") : QString());
        cell.insert(QStringLiteral("number"), inMonth ? n + 1 : 0);
        cell.insert(QStringLiteral("framed"), inMonth && n + 1 == todayDay);
        cell.insert(QStringLiteral("selected"), inMonth && n + 1 == selectedDay);
        cells.append(cell);
    }
    return cells;
}

QVariantList XAPickerLogic::weekNumbersOfMonthGrid(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    // Days from the start of the week to the 1st; adding 7 keeps the remainder from going
    // negative. With weeks starting on Monday, a 1st on Wednesday gives 3 - 1 = 2. If the 1st
    // itself starts a week, the lead becomes 7 and the first number belongs to the whole week
    // before.
    int lead = (first.dayOfWeek() - WeekRule::firstDayOfWeek() + 7) % 7;
    if (lead == 0)
        lead = 7;
    const QDate gridStart = first.addDays(-lead);
    QVariantList numbers;
    for (int row = 0; row < 6; ++row)
        numbers.append(WeekRule::weekNumber(gridStart.addDays(7 * row)));
    return numbers;
}

int XAPickerLogic::todayInMonth(int year, int month)
{
    const QDate today = Clock::today();
    // The 0 for another month suits monthCells(), which then frames no cell.
    return today.year() == year && today.month() == month ? today.day() : 0;
}

// Turns a cell into an hour from 0 to 23, or -1 if it has none. Code "a" maps 12 to 0; code "p"
// keeps 12 and adds 12 to the rest, so 3 becomes 15, with 23 as the limit.
int XAPickerLogic::hourForCell(const QString &code, int number)
{
    if (number < 0 || number > 23)
        return -1;
    if (code == QLatin1String("h"))
        return number;
    if (code == QLatin1String("a"))
        return number == 12 ? 0 : number;
    if (code == QLatin1String("p"))
        return number == 12 ? 12 : std::min(number + 12, 23);
    return -1;
}

QVariantMap XAPickerLogic::parseDateText(const QString &text)
{
    const int year = digitsAt(text, 0, 4);
    const int month = charIs(text, 4, '-') ? digitsAt(text, 5, 2) : -1;
    const int day = charIs(text, 7, '-') ? digitsAt(text, 8, 2) : -1;
    // The year test is needed because a failed read gives -1, which QDate accepts as a year before
    // the common era. A failed month or day is refused by QDate itself. Text after the tenth
    // character is ignored.
    const bool valid = year > 0 && QDate(year, month, day).isValid();
    QVariantMap result;
    result.insert(QStringLiteral("valid"), valid);
    result.insert(QStringLiteral("year"), valid ? year : 0);
    result.insert(QStringLiteral("month"), valid ? month : 0);
    result.insert(QStringLiteral("day"), valid ? day : 0);
    return result;
}

// Writes local time with its zone offset and seconds set to 00. A day beyond the month is pulled
// back to its last day: 2024, 2, 31 and "09:30" in a zone one hour ahead of UTC give "2024-02-29
// 09:30:00 +0100". A bad month, year or time gives an empty string.
QString XAPickerLogic::composeDateTime(int year, int month, int day, const QString &time)
{
    const int length = daysInMonth(year, month);
    const int hour = digitsAt(time, 0, 2);
    const int minute = charIs(time, 2, ':') ? digitsAt(time, 3, 2) : -1;
    if (length == 0 || year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QString();
    const QDate date(year, month, std::clamp(day, 1, length));
    // The offset is taken for this very date and time, so daylight saving is respected.
    const QDateTime local(date, QTime(hour, minute), Qt::LocalTime);
    return QStringLiteral("%1-%2-%3 %4:%5:00 %6")
        .arg(zeroPad(year, 4), pad2(month), pad2(date.day()), pad2(hour), pad2(minute), zoneOffsetText(local));
}

QString XAPickerLogic::composeUTCDateTime(int year, int month, int day, const QString &time)
{
    const int length = daysInMonth(year, month);
    const int hour = digitsAt(time, 0, 2);
    const int minute = charIs(time, 2, ':') ? digitsAt(time, 3, 2) : -1;
    // Seconds are optional, but a colon with no two digits after it reads as -1 and the whole time
    // is refused.
    const int second = charIs(time, 5, ':') ? digitsAt(time, 6, 2) : 0;
    if (length == 0 || year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return QString();
    const QDate date(year, month, std::clamp(day, 1, length));
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(date, QTime(hour, minute, second)));
}

QVariantMap XAPickerLogic::localPartsOfStoredDate(const QString &text)
{
    const QDateTime local = XAFormats::sqlDateToQDateTime(text);
    // The failure map holds just "valid", so callers must test that before reading the other keys.
    if (!local.isValid())
        return {{QStringLiteral("valid"), false}};
    return {{QStringLiteral("valid"), true},
            {QStringLiteral("year"), local.date().year()},
            {QStringLiteral("month"), local.date().month()},
            {QStringLiteral("day"), local.date().day()},
            {QStringLiteral("time"), local.time().toString(QStringLiteral("HH:mm:ss"))}};
}

QString XAPickerLogic::localeTextOfStoredDate(const QString &text)
{
    if (!XAFormats::sqlDateToQDateTime(text).isValid())
        return QString();
    return XAFormats::sqlDateToLocaleDate(text);
}

QString XAPickerLogic::zoneOffsetText(const QDateTime &local)
{
    const int seconds = local.offsetFromUtc();
    // The sign is handled apart from the digits, so both parts are split from a positive number:
    // -12600 seconds are 210 minutes and give "-0330".
    const int minutes = std::abs(seconds) / 60;
    return (seconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) + pad2(minutes / 60) + pad2(minutes % 60);
}

QString XAPickerLogic::zeroPad(qint64 number, int count)
{
    QString text = QString::number(number);
    while (text.size() < count)
        text.prepend(QLatin1Char('0'));
    return text;
}

QVariantMap XAPickerLogic::clockNow()
{
    // The clock is read once so that all fields belong to the same moment, even across midnight.
    const QDateTime now = Clock::now();
    QVariantMap result;
    result.insert(QStringLiteral("year"), now.date().year());
    result.insert(QStringLiteral("month"), now.date().month());
    result.insert(QStringLiteral("day"), now.date().day());
    result.insert(QStringLiteral("hour"), now.time().hour());
    result.insert(QStringLiteral("minute"), now.time().minute());
    result.insert(QStringLiteral("second"), now.time().second());
    result.insert(QStringLiteral("monthName"), monthName(now.date().month()));
    result.insert(QStringLiteral("time"), now.time().toString(QStringLiteral("HH:mm:ss")));
    return result;
}

// The names are only marked for translation in the table and are translated on each call, so a
// change of language takes effect. The context string must be the same in both places.
QString XAPickerLogic::monthName(int month)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("XAPickerLogic", "January"), QT_TRANSLATE_NOOP("XAPickerLogic", "February"),
        QT_TRANSLATE_NOOP("XAPickerLogic", "March"), QT_TRANSLATE_NOOP("XAPickerLogic", "April"),
        QT_TRANSLATE_NOOP("XAPickerLogic", "May"), QT_TRANSLATE_NOOP("XAPickerLogic", "June"),
        QT_TRANSLATE_NOOP("XAPickerLogic", "July"), QT_TRANSLATE_NOOP("XAPickerLogic", "August"),
        QT_TRANSLATE_NOOP("XAPickerLogic", "September"), QT_TRANSLATE_NOOP("XAPickerLogic", "October"),
        QT_TRANSLATE_NOOP("XAPickerLogic", "November"), QT_TRANSLATE_NOOP("XAPickerLogic", "December")};
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("XAPickerLogic", names[month - 1]);
}

// Splits minutes into day row, hour row and five-minute row: 1507 is 1 day, 1 hour and 7 minutes,
// giving 1, 1, 1. Negative and non-finite input counts as 0. The day count stays a double until it
// is capped at row 89, so the cast to int cannot overflow.
QVariantList XAPickerLogic::durationColumns(double minutes)
{
    const double whole = std::isfinite(minutes) && minutes > 0 ? std::floor(minutes) : 0;
    const double days = std::floor(whole / kMinutesPerDay);
    const double rest = whole - days * kMinutesPerDay;
    const int hours = int(rest / 60);
    const int left = int(rest - hours * 60);
    return {int(std::min<double>(days, kDurationDays - 1)), hours, left / 5};
}

// Rebuilds the minutes, using the loaded value to preserve day counts that the column cannot show.
// With 200 days loaded the column stands at row 89; if it is still there, 200 days are kept, so
// hour row 1 gives 200 * 1440 + 60 = 288060. Another day row replaces the count. Minutes come back
// as multiples of five.
int XAPickerLogic::durationFromColumns(double loadedMinutes, int dayIndex, int hourIndex, int minuteIndex)
{
    const double loaded = std::isfinite(loadedMinutes) && loadedMinutes > 0 ? std::floor(loadedMinutes) : 0;
    const double loadedDays = std::floor(loaded / kMinutesPerDay);
    const double shownDays = std::min<double>(loadedDays, kDurationDays - 1);
    const double days = dayIndex == int(shownDays) ? loadedDays : std::clamp(dayIndex, 0, kDurationDays - 1);
    const double total = days * kMinutesPerDay + std::clamp(hourIndex, 0, 23) * 60 + std::clamp(minuteIndex, 0, 11) * 5;
    return int(std::min<double>(total, INT_MAX));
}

int XAPickerLogic::clampIndex(double index, int count)
{
    // An empty list must be caught first, since std::clamp needs a lower bound no greater than the
    // upper one, and NaN cannot be turned into an int.
    if (count <= 0 || !std::isfinite(index))
        return 0;
    return int(std::clamp<double>(std::floor(index), 0, count - 1));
}
