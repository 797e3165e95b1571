#include "core/xaformats.h"

#include "core/clock.h"

#include <QCoreApplication>

namespace {

// Whatever the rule and the window, one search looks at no more than this
// many periods after jumping to the window.
constexpr int kMaxPasses = 500;

// A local wall-clock moment; the search steps whole days, so it works on the
// wall clock rather than on instants.
struct Moment
{
    QDate date;
    QTime time;

    bool operator>(const Moment &other) const
    {
        return date != other.date ? date > other.date : time > other.time;
    }
};

Moment toMoment(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    return {local.date(), local.time()};
}

int ruleNumber(const QString &rule, int position, int length)
{
    bool ok = false;
    const int value = rule.midRef(position, length).toInt(&ok, 10);
    return ok ? value : -1;
}

int sundayBasedWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

// The count-th weekday (0 Sunday ... 6 Saturday) counted from the first one
// of the month; a fifth one that the month lacks lies in the next month.
QDate nthWeekdayFrom(const QDate &monthFirst, int weekday, int count)
{
    const int ahead = (weekday - sundayBasedWeekday(monthFirst) + 7) % 7;
    return monthFirst.addDays(ahead + 7 * (count - 1));
}

struct RuleSearch
{
    QChar kind;
    int interval = 0;
    int ordinal = 0;   // monthly and yearly
    int month = 0;     // yearly, 0-based
    int value = 0;     // day index (ordinal 0) or weekday
    QString weekFlags; // weekly

    bool startValid = false;
    Moment base; // the task's start, or now
    Moment upper;
    bool lowerValid = false;
    QDate firstAllowed; // first date an occurrence may fall on

    bool allowed(const QDate &date) const { return !lowerValid || date >= firstAllowed; }

    // Periods before this one end before the first allowed date (an
    // occurrence lies at most 35 days into its period): the search starts
    // there instead of at the task's start.
    static int firstPeriod(int monthsUntilWindow, int monthsPerPeriod)
    {
        return qMax(0, monthsUntilWindow / monthsPerPeriod - 1);
    }

    bool parse(const QString &rule)
    {
        kind = rule.at(0);
        interval = ruleNumber(rule, 1, 2);
        if (interval < 1)
            return false;
        if (kind == QLatin1Char('d'))
            return true;
        if (kind == QLatin1Char('w')) {
            weekFlags = rule.mid(4, 7);
            return rule.size() == 11;
        }
        const bool monthly = kind == QLatin1Char('m');
        if (!monthly && kind != QLatin1Char('y'))
            return false;
        if (rule.size() != (monthly ? 8 : 11))
            return false;
        ordinal = ruleNumber(rule, 4, 1);
        value = ruleNumber(rule, monthly ? 6 : 9, 2);
        if (!monthly) {
            month = ruleNumber(rule, 6, 2);
            if (month < 0 || month > 11)
                return false;
        }
        if (ordinal == 0)
            return value >= 0 && value <= 30;
        return ordinal >= 1 && ordinal <= 5 && value >= 0 && value <= 6;
    }

    QDate daily() const
    {
        qint64 steps = 0;
        if (lowerValid && base.date < firstAllowed)
            steps = (base.date.daysTo(firstAllowed) + interval - 1) / interval;
        const QDate candidate = base.date.addDays(steps * interval);
        return (Moment{candidate, base.time} > upper) ? QDate() : candidate;
    }

    QDate weekly() const
    {
        const QDate sunday0 = base.date.addDays(-sundayBasedWeekday(base.date));
        const int period = 7 * interval;
        qint64 first = 0;
        if (lowerValid && firstAllowed > sunday0)
            first = sunday0.daysTo(firstAllowed) / period;
        for (qint64 k = first; k < first + kMaxPasses; ++k) {
            const QDate sunday = sunday0.addDays(k * period);
            if (sunday > upper.date)
                return {};
            for (int day = 0; day < 7; ++day) {
                const QDate date = sunday.addDays(day);
                if (weekFlags.at(day) != QLatin1Char('1') || !allowed(date))
                    continue;
                return date > upper.date ? QDate() : date;
            }
        }
        return {};
    }

    // The occurrence inside one month, or an invalid date when it has none
    // (the 31st in April, 29 February in a common year).
    QDate inMonth(const QDate &monthFirst) const
    {
        if (ordinal == 0)
            return value < monthFirst.daysInMonth() ? monthFirst.addDays(value) : QDate();
        return nthWeekdayFrom(monthFirst, value, ordinal);
    }

    // Monthly and yearly rules: one occurrence per period of whole months,
    // counted from the month of the first period.
    QDate everyFewMonths(const QDate &firstMonth, int monthsPerPeriod) const
    {
        int first = 0;
        if (lowerValid && firstAllowed > firstMonth)
            first = firstPeriod((firstAllowed.year() - firstMonth.year()) * 12 + firstAllowed.month()
                                    - firstMonth.month(),
                                monthsPerPeriod);
        for (int k = first; k < first + kMaxPasses; ++k) {
            const QDate monthFirst = firstMonth.addMonths(k * monthsPerPeriod);
            const QDate candidate = inMonth(monthFirst);
            const QDate cursor = candidate.isValid() ? candidate : monthFirst;
            if (Moment{cursor, base.time} > upper)
                return {};
            if (candidate.isValid() && allowed(candidate))
                return candidate;
        }
        return {};
    }

    QDate find() const
    {
        // The start itself counts for every kind, whether or not it matches
        // the rule.
        if (allowed(base.date))
            return base.date;
        if (kind == QLatin1Char('d'))
            return daily();
        if (kind == QLatin1Char('w'))
            return weekly();
        // Months and years count from the task's start; without one only the
        // test of now above can hit.
        if (!startValid)
            return {};
        if (kind == QLatin1Char('m'))
            return everyFewMonths(QDate(base.date.year(), base.date.month(), 1), interval);
        return everyFewMonths(QDate(base.date.year(), month + 1, 1), 12 * interval);
    }
};

} // namespace

bool XAFormats::repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &rule,
                                  const QDateTime &from, const QDateTime &till,
                                  QDateTime *occurrence, bool strict)
{
    if (rule.size() < 3)
        return false;
    // No window and no end: the task repeats without bound.
    if (!till.isValid() && !end.isValid())
        return true;
    RuleSearch search;
    if (!search.parse(rule))
        return false;

    search.startValid = start.isValid();
    search.base = toMoment(search.startValid ? start : Clock::now());
    if (!till.isValid())
        search.upper = toMoment(end);
    else if (!end.isValid())
        search.upper = toMoment(till);
    else
        search.upper = toMoment(end < till ? end : till);
    if (search.base > search.upper)
        return false;

    QDateTime lower;
    if (!from.isValid())
        lower = start;
    else if (!start.isValid())
        lower = from;
    else
        lower = from > start ? from : start;
    search.lowerValid = lower.isValid();
    if (search.lowerValid)
        search.firstAllowed = toMoment(lower).date.addDays(strict ? 1 : 0);

    const QDate hit = search.find();
    if (!hit.isValid())
        return false;
    if (occurrence)
        *occurrence = localDateTime(hit, search.startValid ? search.base.time : QTime(0, 0));
    return true;
}

QList<QDateTime> XAFormats::repeatOccurrencesInTimespan(const QDateTime &start, const QDateTime &end,
                                                        const QString &rule, const QDateTime &from,
                                                        const QDateTime &till, int maxCount)
{
    QList<QDateTime> occurrences;
    QDateTime after = from;
    bool strict = false;
    while (occurrences.size() < maxCount) {
        QDateTime hit;
        if (!repeatsInTimespan(start, end, rule, after, till, &hit, strict) || !hit.isValid())
            break;
        occurrences.append(hit);
        // The next search starts at this hit and asks for a later date.
        after = hit;
        strict = true;
    }
    return occurrences;
}

QString XAFormats::readableStringFromRepeatString(const QString &rule)
{
    if (rule.size() < 3)
        return {};
    const QChar kind = rule.at(0);
    const int interval = ruleNumber(rule, 1, 2);
    // An interval below one never repeats, so there is nothing to describe.
    if (interval < 1)
        return {};

    if (kind == QLatin1Char('d')) {
        return interval > 1 ? QCoreApplication::translate("XAHelper", "Every %1 days").arg(interval)
                            : QCoreApplication::translate("XAHelper", "Every day");
    }
    if (kind == QLatin1Char('w')) {
        QString sentence =
            interval > 1 ? QCoreApplication::translate("XAHelper", "Every %1 weeks on").arg(interval)
                         : QCoreApplication::translate("XAHelper", "Every week on");
        if (rule.size() == 11) {
            for (int day = 0; day < 7; ++day) {
                if (rule.at(4 + day) == QLatin1Char('1'))
                    sentence += QLatin1Char(' ') + repeatWeekdayString(day);
            }
        }
        return sentence;
    }

    if (rule.size() < 6)
        return {};
    static const char *const ordinals[] = {
        QT_TRANSLATE_NOOP("XAHelper", "first"), QT_TRANSLATE_NOOP("XAHelper", "second"),
        QT_TRANSLATE_NOOP("XAHelper", "third"), QT_TRANSLATE_NOOP("XAHelper", "fourth"),
        QT_TRANSLATE_NOOP("XAHelper", "fifth")};
    const int ordinal = ruleNumber(rule, 4, 1);
    const QString ordinalWord = (ordinal >= 1 && ordinal <= 5)
                                    ? QCoreApplication::translate("XAHelper", ordinals[ordinal - 1])
                                    : QString();
    // The ordinal day ("15th") or " Monday" after "on the ...".
    auto dayText = [&](int position) {
        const int value = ruleNumber(rule, position, 2);
        return ordinal == 0 ? repeatDayString(value)
                            : QLatin1Char(' ') + repeatWeekdayString(value);
    };

    if (kind == QLatin1Char('m')) {
        QString sentence =
            interval > 1
                ? QCoreApplication::translate("XAHelper", "Every %1 months on the %2")
                      .arg(interval)
                      .arg(ordinalWord)
                : QCoreApplication::translate("XAHelper", "Every month on the %1").arg(ordinalWord);
        if (rule.size() == 8)
            sentence += dayText(6);
        return sentence;
    }
    // Every other kind letter reads as yearly.
    QString sentence =
        interval > 1
            ? QCoreApplication::translate("XAHelper", "Every %1 years on the %2").arg(interval).arg(ordinalWord)
            : QCoreApplication::translate("XAHelper", "Every year on the %1").arg(ordinalWord);
    if (rule.size() == 11) {
        sentence += dayText(9);
        sentence += QCoreApplication::translate("XAHelper", " of %1")
                        .arg(repeatMonthString(ruleNumber(rule, 6, 2)));
    }
    return sentence;
}

QString XAFormats::repeatDayString(int dayIndex)
{
    switch (dayIndex) {
    case 0:
        return QCoreApplication::translate("XAHelper", "1st");
    case 1:
        return QCoreApplication::translate("XAHelper", "2nd");
    case 2:
        return QCoreApplication::translate("XAHelper", "3rd");
    default:
        return dayIndex < 0 ? QString()
                            : QCoreApplication::translate("XAHelper", "%1th").arg(dayIndex + 1);
    }
}

QString XAFormats::repeatWeekdayString(int weekday)
{
    // 1 January 2017 was a Sunday.
    return (weekday >= 0 && weekday <= 6) ? getWeekdayAsString(QDate(2017, 1, 1).addDays(weekday))
                                          : QString();
}

QString XAFormats::repeatMonthString(int monthIndex)
{
    return (monthIndex >= 0 && monthIndex <= 11) ? getMonthAsString(QDate(2017, monthIndex + 1, 1))
                                                 : QString();
}
