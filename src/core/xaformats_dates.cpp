#include "core/xaformats.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr qint64 kSecsPerDay = 86400;
constexpr qint64 kJulianDayOfEpoch = 2440588; // 1970-01-01

// Digits at fixed positions; -1 when any of them is not an ASCII digit.
int fixedNumber(const QChar *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const ushort c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Characters 20 to 22 of a 25-character text: a signed whole number of hours.
// The common "+HH"/"-HH" is read directly; anything else goes through the
// general number reader, and what it cannot read counts as 0.
int offsetHours(const QString &text)
{
    const QChar *p = text.constData() + 20;
    const ushort sign = p[0].unicode();
    const int digits = fixedNumber(p + 1, 2);
    if ((sign == '+' || sign == '-') && digits >= 0)
        return sign == '-' ? -digits : digits;
    bool ok = false;
    const int hours = text.midRef(20, 3).toInt(&ok, 10);
    return ok ? hours : 0;
}

void writeTwoDigits(char *out, int value)
{
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

// The short date format reads a two-digit year as 19yy; only then does the
// century need moving.
QDate shortFormatDate(const QLocale &locale, const QString &text)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate date = locale.toDate(text, format);
    if (date.isValid() && format.contains(QLatin1String("yy"))
        && !format.contains(QLatin1String("yyyy")))
        date = date.addYears(100);
    return date;
}

const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("XAHelper", "Monday"), QT_TRANSLATE_NOOP("XAHelper", "Tuesday"),
    QT_TRANSLATE_NOOP("XAHelper", "Wednesday"), QT_TRANSLATE_NOOP("XAHelper", "Thursday"),
    QT_TRANSLATE_NOOP("XAHelper", "Friday"), QT_TRANSLATE_NOOP("XAHelper", "Saturday"),
    QT_TRANSLATE_NOOP("XAHelper", "Sunday")};

const char *const kShortWeekdays[] = {
    QT_TRANSLATE_NOOP("XAHelper", "MON"), QT_TRANSLATE_NOOP("XAHelper", "TUE"),
    QT_TRANSLATE_NOOP("XAHelper", "WED"), QT_TRANSLATE_NOOP("XAHelper", "THU"),
    QT_TRANSLATE_NOOP("XAHelper", "FRI"), QT_TRANSLATE_NOOP("XAHelper", "SAT"),
    QT_TRANSLATE_NOOP("XAHelper", "SUN")};

const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("XAHelper", "January"), QT_TRANSLATE_NOOP("XAHelper", "February"),
    QT_TRANSLATE_NOOP("XAHelper", "March"), QT_TRANSLATE_NOOP("XAHelper", "April"),
    QT_TRANSLATE_NOOP("XAHelper", "May"), QT_TRANSLATE_NOOP("XAHelper", "June"),
    QT_TRANSLATE_NOOP("XAHelper", "July"), QT_TRANSLATE_NOOP("XAHelper", "August"),
    QT_TRANSLATE_NOOP("XAHelper", "September"), QT_TRANSLATE_NOOP("XAHelper", "October"),
    QT_TRANSLATE_NOOP("XAHelper", "November"), QT_TRANSLATE_NOOP("XAHelper", "December")};

QString translated(const char *text)
{
    return QCoreApplication::translate("XAHelper", text);
}

} // namespace

// Every stored date of every loaded task passes through here, so the text is
// read by position instead of through the generic date-time parser.
QDateTime XAFormats::sqlDateToUtcDateTime(const QString &text)
{
    const int length = text.size();
    if (length != 19 && length != 25)
        return {};
    const QChar *p = text.constData();
    if (p[4] != QLatin1Char('-') || p[7] != QLatin1Char('-') || p[10] != QLatin1Char(' ')
        || p[13] != QLatin1Char(':') || p[16] != QLatin1Char(':'))
        return {};
    const int year = fixedNumber(p, 4);
    const int month = fixedNumber(p + 5, 2);
    const int day = fixedNumber(p + 8, 2);
    const int hour = fixedNumber(p + 11, 2);
    const int minute = fixedNumber(p + 14, 2);
    const int second = fixedNumber(p + 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return {};
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return {};
    const qint64 days = QDate(year, month, day).toJulianDay() - kJulianDayOfEpoch;
    qint64 secs = days * kSecsPerDay + hour * 3600 + minute * 60 + second;
    if (length == 25)
        secs -= qint64(offsetHours(text)) * 3600;
    return QDateTime::fromMSecsSinceEpoch(secs * 1000, Qt::UTC);
}

QDateTime XAFormats::sqlDateToQDateTime(const QString &text)
{
    const QDateTime utc = sqlDateToUtcDateTime(text);
    return utc.isValid() ? utc.toLocalTime() : QDateTime();
}

QString XAFormats::qDateTimeToSQLDate(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QDateTime utc = dateTime.toUTC();
    int year = 0, month = 0, day = 0;
    utc.date().getDate(&year, &month, &day);
    // The stored layout has room for four year digits only.
    if (year < 1 || year > 9999)
        return {};
    const QTime time = utc.time();
    char buffer[] = "yyyy-MM-dd HH:mm:ss +0000";
    writeTwoDigits(buffer, year / 100);
    writeTwoDigits(buffer + 2, year % 100);
    writeTwoDigits(buffer + 5, month);
    writeTwoDigits(buffer + 8, day);
    writeTwoDigits(buffer + 11, time.hour());
    writeTwoDigits(buffer + 14, time.minute());
    writeTwoDigits(buffer + 17, time.second());
    return QString::fromLatin1(buffer, 25);
}

QDateTime XAFormats::localDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // Inside a spring-forward gap: read the wall clock with the offset in force
    // just before the change, which lands after it (02:30 becomes 03:30).
    const qint64 wallAsUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore =
        QDateTime::fromMSecsSinceEpoch(wallAsUtc - kSecsPerDay * 1000, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

QString XAFormats::sqlDateToLocaleDate(const QString &text, bool timeOnly, bool dateOnly)
{
    if (text.isEmpty())
        return {};
    const QDateTime local = sqlDateToQDateTime(text);
    const QLocale locale;
    // An invalid date or time formats as an empty text, so unreadable input
    // gives an empty text here, or a single space for date and time.
    if (timeOnly)
        return locale.toString(local.time(), QLocale::ShortFormat);
    if (dateOnly)
        return locale.toString(local.date(), QLocale::ShortFormat);
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(local.time(), QLocale::ShortFormat);
}

QString XAFormats::sqlDateToLocaleDateOnly(const QString &text)
{
    return QLocale().toString(sqlDateToQDateTime(text).date(), QLocale::ShortFormat);
}

QString XAFormats::sqlDateToLocaleAdjustedDate(const QString &text)
{
    const QDateTime local = sqlDateToQDateTime(text);
    if (!local.isValid())
        return {};
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

int XAFormats::isSQLDateOverdue(const QString &text, const QString &comparison)
{
    const QDateTime date = sqlDateToUtcDateTime(text);
    if (comparison.isEmpty())
        return (!date.isValid() || date < Clock::nowUtc()) ? 1 : 0;
    const QDateTime other = sqlDateToUtcDateTime(comparison);
    if (!date.isValid())
        return 3;
    return (other.isValid() && date < other) ? 3 : 2;
}

QString XAFormats::localeDateToSQLDate(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString date;
    QString time;
    switch (parts.size()) {
    case 1:
        date = convertLocaleDateToSQLNotation(parts.at(0));
        time = QStringLiteral("00:00:00");
        break;
    case 2:
        date = convertLocaleDateToSQLNotation(parts.at(0));
        time = convertLocaleTimeToSQLNotation(parts.at(1));
        break;
    case 3: // "10:30 PM" arrives as two parts
        date = convertLocaleDateToSQLNotation(parts.at(0));
        time = convertLocaleTimeToSQLNotation(parts.at(1) + parts.at(2));
        break;
    default:
        return {};
    }
    // The wall clock becomes UTC by the zone's rules for that date, not by the
    // offset in force today: a January date typed in July stays in January.
    const QDateTime local = localDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                                          QTime::fromString(time, QStringLiteral("HH:mm:ss")));
    return qDateTimeToSQLDate(local);
}

QString XAFormats::convertLocaleDateToSQLNotation(const QString &text)
{
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return {};
        return QStringLiteral("%1-%2-%3")
            .arg(parts.at(0).toInt(nullptr, 10), 4, 10, QLatin1Char('0'))
            .arg(parts.at(1).toInt(nullptr, 10), 2, 10, QLatin1Char('0'))
            .arg(parts.at(2).toInt(nullptr, 10), 2, 10, QLatin1Char('0'));
    }
    const QLocale locale;
    const QLocale system = QLocale::system();
    QDate date = QDate::fromString(text, Qt::TextDate);
    if (!date.isValid())
        date = shortFormatDate(locale, text);
    if (!date.isValid())
        date = locale.toDate(text, QLocale::LongFormat);
    if (!date.isValid())
        date = shortFormatDate(system, text);
    if (!date.isValid())
        date = system.toDate(text, QLocale::LongFormat);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString XAFormats::convertLocaleTimeToSQLNotation(const QString &text)
{
    // Any "a"/"A" counts as a morning marker and any "p"/"P" as an afternoon
    // one ("AM", "a.m.", "pm", ...).
    const bool morning = text.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    const bool afternoon = text.contains(QLatin1Char('p'), Qt::CaseInsensitive);
    QString clock = text;
    if (morning || afternoon) {
        for (int i = 0; i < clock.size(); ++i) {
            const QChar c = clock.at(i).toLower();
            if (c == QLatin1Char(' ') || c == QLatin1Char('a') || c == QLatin1Char('p')) {
                clock.truncate(i);
                break;
            }
        }
    }
    const QStringList parts = clock.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() > 3)
        return {};
    // Read wide: a typed "2147483647 PM" gives an hour that the reader
    // rejects, not one that wrapped round into a plausible time.
    qint64 hour = parts.at(0).toLongLong(nullptr, 10);
    // Twelve o'clock on a 12-hour clock: "12:30 PM" is half past noon and
    // "12:30 AM" half past midnight.
    if (afternoon && hour != 12)
        hour += 12;
    else if (morning && !afternoon && hour == 12)
        hour = 0;
    const int minute = parts.size() > 1 ? parts.at(1).toInt(nullptr, 10) : 0;
    const int second = parts.size() > 2 ? parts.at(2).toInt(nullptr, 10) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

QString XAFormats::getLocaleTimeZoneOffset()
{
    const int hours = Clock::now().offsetFromUtc() / 3600;
    return (hours < 0 ? QLatin1String("-") : QLatin1String("+"))
           + QStringLiteral("%1").arg(qAbs(hours), 2, 10, QLatin1Char('0')) + QLatin1String("00");
}

QString XAFormats::getWeekdayAsString(const QDate &date)
{
    return date.isValid() ? translated(kWeekdays[date.dayOfWeek() - 1]) : QString();
}

QString XAFormats::getWeekdayAsShortString(const QDate &date)
{
    return date.isValid() ? translated(kShortWeekdays[date.dayOfWeek() - 1]) : QString();
}

QString XAFormats::getMonthAsString(const QDate &date)
{
    return date.isValid() ? translated(kMonths[date.month() - 1]) : QString();
}
