/*
 * Converts task durations between a minute count, a stored days:hours:minutes text and readable
 * wording. Parsing also accepts hours:minutes and decimal hours. Three part readers each split the
 * text anew and pick out days, hours or minutes; the total and the readable wording are built from
 * them. Nothing is kept between calls, and parts that cannot be read count as 0.
 */
#include "core/xaformats.h"

#include <QCoreApplication>

#include <limits>

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;

int number(const QString &text)
{
    return text.toInt(nullptr, 10); // 0 when it is not a number
}

// The separator of the decimal-hours form ("1.5", "1,5"), or none.
QChar decimalSeparator(const QString &text)
{
    if (text.contains(QLatin1Char(',')))
        return QLatin1Char(',');
    if (text.contains(QLatin1Char('.')))
        return QLatin1Char('.');
    return {};
}

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

// The fields are not padded: 1530 minutes leave 90 after one day and become "1:1:30". A negative
// count puts the sign on each nonzero field, so -90 gives "0:-1:-30", which adds up to -90 again.
QString XAFormats::minutesToDurationString(int minutes)
{
    const int days = minutes / kMinutesPerDay;
    const int rest = minutes % kMinutesPerDay;
    return QStringLiteral("%1:%2:%3").arg(days).arg(rest / kMinutesPerHour).arg(rest % kMinutesPerHour);
}

int XAFormats::durationStringToMinutes(const QString &text)
{
    // Old texts may hold any numbers; the total is kept within int.
    const qint64 total = qint64(daysFromDurationString(text)) * kMinutesPerDay
                         + qint64(hoursFromDurationString(text)) * kMinutesPerHour
                         + minutesFromDurationString(text);
    // The bound is applied in 64 bits, before the cast, so a huge day count ends at the int limit
    // instead of wrapping.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), total, std::numeric_limits<int>::max()));
}

int XAFormats::daysFromDurationString(const QString &text)
{
    // Empty parts are kept so that position decides the meaning: "::30" still has three fields and
    // reads as 30 minutes.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return parts.size() == 3 ? number(parts.at(0)) : 0;
}

int XAFormats::hoursFromDurationString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2)
        return number(parts.at(0));
    if (parts.size() == 3)
        return number(parts.at(1));
    const QChar separator = decimalSeparator(text);
    if (separator.isNull())
        return 0;
    return number(text.left(text.indexOf(separator)));
}

int XAFormats::minutesFromDurationString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2)
        return number(parts.at(1));
    if (parts.size() == 3)
        return number(parts.at(2));
    const QChar separator = decimalSeparator(text);
    if (separator.isNull())
        return 0;
    const QStringList pieces = text.split(separator, Qt::KeepEmptyParts);
    if (pieces.size() != 2 || !allDigits(pieces.at(1)))
        return 0;
    // Rounded to the nearest minute: 1.7 hours are 102 minutes, not 101.
    const double fraction = (QLatin1String("0.") + pieces.at(1)).toDouble();
    // The result can be a full 60: "1.999" gives 59.94, rounded to 60, which with its 1 hour
    // totals 120 minutes.
    return qRound(fraction * kMinutesPerHour);
}

QString XAFormats::readableStringFromDurationString(const QString &text, bool shortForm)
{
    // Text without a colon is taken as a plain minute count here, so "90" becomes "0:1:30" before
    // it is split.
    const QString duration = text.contains(QLatin1Char(':'))
                                 ? text
                                 : minutesToDurationString(number(text));
    const int days = daysFromDurationString(duration);
    const int hours = hoursFromDurationString(duration);
    const int minutes = minutesFromDurationString(duration);

    QString result;
    if (shortForm) {
        if (days >= 1)
            result += QStringLiteral("%1d ").arg(days);
        // Hours and minutes appear together or not at all: "1:1:30" gives "1d 01:30h", and a zero
        // duration gives an empty string.
        if (hours >= 1 || minutes >= 1)
            result += QStringLiteral("%1:%2h")
                          .arg(hours, 2, 10, QLatin1Char('0'))
                          .arg(minutes, 2, 10, QLatin1Char('0'));
        return result;
    }
    if (days >= 1)
        result += QCoreApplication::translate("XAHelper", "%1 days").arg(days);
    if (hours >= 1) {
        if (!result.isEmpty())
            result += QLatin1String(", ");
        result += QCoreApplication::translate("XAHelper", "%1 hours").arg(hours);
    }
    if (minutes >= 1) {
        if (!result.isEmpty())
            result += QLatin1String(", ");
        result += QCoreApplication::translate("XAHelper", "%1 minutes").arg(minutes);
    }
    return result;
}
