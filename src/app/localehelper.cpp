/*
 * Turns dates and times into text for the user's locale, with format numbers choosing the pattern.
 * The methods that take a value and a format check that the number lies in their own range, get
 * the pattern from formatString() and let m_locale fill it in; the current ones feed them the time
 * from Clock. The rest reads translated settings such as the first weekday, asks the locale
 * directly or forwards to XAHelper.
 */
#include "app/localehelper.h"

#include "app/xahelper.h"

#include "core/clock.h"

#include <QtDebug>

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}

QString LocaleHelper::formatString(int format) const
{
    // Some patterns come from QLocale, others from the translation; "dddd, MMMM d" turns 5 March
    // 2024 into "Tuesday, March 5" in English.
    switch (format) {
    case DateFullLong: return m_locale.dateFormat(QLocale::LongFormat);
    case DateFullShort: return m_locale.dateFormat(QLocale::ShortFormat);
    case DateWeekdayMonthDate: return tr("dddd, MMMM d");
    case DateWeekdayDateShort: return tr("ddd d");
    case DateMonthYear: return tr("MMMM yyyy");
    case DateDay: return tr("d");
    case DateMonth: return tr("MMMM");
    case DateMonthShort: return tr("MMM");
    case DateYear: return tr("yyyy");
    case TimeFullLong: return m_locale.timeFormat(QLocale::LongFormat);
    case TimeFullShort: return m_locale.timeFormat(QLocale::ShortFormat);
    case DateTimeFullLong: return m_locale.dateTimeFormat(QLocale::LongFormat);
    case DateTimeFullShort: return m_locale.dateTimeFormat(QLocale::ShortFormat);
    default:
        qWarning("LocaleHelper: unexpected format string");
        return QString();
    }
}

// The names of days and months come from the same locale as the pattern, so
// a German pattern never shows English month names.
QString LocaleHelper::localDate(const QDate &date, int format) const
{
    // The BEGIN and END values are markers outside the range, so they are refused too. Without
    // this check a time format would reach formatString() and be applied to a bare date.
    if (format <= DateBEGIN || format >= DateEND) {
        qWarning("LocaleHelper: invalid date format: %d", format);
        return QString();
    }
    return m_locale.toString(date, formatString(format));
}

QString LocaleHelper::localTime(const QTime &time, int format) const
{
    if (format <= TimeBEGIN || format >= TimeEND) {
        qWarning("LocaleHelper: invalid time format: %d", format);
        return QString();
    }
    return m_locale.toString(time, formatString(format));
}

QString LocaleHelper::localDateTime(const QDateTime &datetime, int format) const
{
    if (format <= DateTimeBEGIN || format >= DateTimeEND) {
        qWarning("LocaleHelper: invalid datetime format: %d", format);
        return QString();
    }
    return m_locale.toString(datetime, formatString(format));
}

QString LocaleHelper::currentDate(int format) const
{
    return localDate(Clock::today(), format);
}

QString LocaleHelper::currentTime(int format) const
{
    return localTime(Clock::now().time(), format);
}

QString LocaleHelper::currentDateTime(int format) const
{
    return localDateTime(Clock::now(), format);
}

QString LocaleHelper::pickerDate(const QDate &date) const
{
    if (date == Clock::today())
        return tr("Today");
    return m_locale.toString(date, QStringLiteral("ddd d MMM"));
}

QString LocaleHelper::pickerDateByDaysFromNow(int daysFromNow) const
{
    // Negative counts go back in time. From 30 January, 3 gives 2 February; 0 gives the translated
    // "Today".
    return pickerDate(Clock::today().addDays(daysFromNow));
}

QString LocaleHelper::numericDateOrder() const
{
    //: The order of day (d), month (m) and year (y) in numeric dates of your
    //: language, exactly three letters, e.g. "dmy".
    const QString order = tr("mdy");
    // Three characters that include m, d and y must hold each exactly once: "dmy" passes, while
    // "ddm" and "dd.mm.yy" give an empty string.
    if (order.size() == 3 && order.contains(QLatin1Char('m')) && order.contains(QLatin1Char('d'))
        && order.contains(QLatin1Char('y')))
        return order;
    return QString();
}

int LocaleHelper::firstDayOfWeek() const
{
    //: The first day of the week in your language: 1 Sunday, 2 Monday ... 7 Saturday.
    const QString day = tr("1");
    // Only the first character counts: "2" gives 2, while "0", "Monday" or an empty translation
    // falls back to DaySunday.
    if (!day.isEmpty() && day.at(0) >= QLatin1Char('1') && day.at(0) <= QLatin1Char('7'))
        return day.at(0).digitValue();
    return DaySunday;
}

QString LocaleHelper::decimalPoint() const
{
    // QLocale returns a QChar in Qt 5 and a QString in Qt 6; the explicit conversion fits both.
    return QString(m_locale.decimalPoint());
}

QString LocaleHelper::sqlDateToLocaleAdjustedDate(const QString &sqlDate) const
{
    return XAHelper::sqlDateToLocaleAdjustedDate(sqlDate);
}

QString LocaleHelper::sqlDateToLocaleDate(const QString &sqlDate, bool timeOnly) const
{
    return XAHelper::sqlDateToLocaleDate(sqlDate, timeOnly, false);
}
