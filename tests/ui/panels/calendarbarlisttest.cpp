/*
 * Builds the date bar and the duration bar and compares their buttons with tables of expected
 * titles, numbers and bounds. The date bar depends on two process-wide settings, the clock and the
 * first day of the week, and on the installed translator. These have to be in place before a list
 * is constructed, because the tests read what the constructor filled in. cleanup() puts the clock
 * and the week rule back after each test.
 */
#include "core/clock.h"
#include "core/weekrule.h"
#include "app/xahelper.h"
#include "app/xapickerlogic.h"
#include "support/testregistry.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// The buttons of the two filter bars: their order, labels and bounds.
class CalendarBarListTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dateBarOfADay_data();
    void dateBarOfADay();
    void durationBarCoversEveryDuration();
    void unknownTypeIsEmpty();
    void settersEmitOnChangeOnly();
    void titlesAreTranslated_data();
    void titlesAreTranslated();
};

namespace {

// The fixed clock and the expected bounds are both built here, so they use the same local time
// conversion.
QDateTime local(const QDate &date, int hour, int minute)
{
    return XAHelper::localDateTime(date, QTime(hour, minute));
}

} // namespace

void CalendarBarListTest::cleanup()
{
    // Both are global state and would otherwise change the results of tests that run later.
    Clock::reset();
    WeekRule::setFirstDayOfWeek(Qt::Sunday);
}

void CalendarBarListTest::dateBarOfADay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<QDate>("weekStart");
    QTest::addColumn<int>("weekNumber");
    QTest::addColumn<QDate>("monthEnd");
    // The week is the date picker's row of today: seven days from the
    // first day of the week, numbered by the ISO week that holds most of
    // them.
    QTest::newRow("Wednesday") << QDate(2024, 3, 13) << int(Qt::Sunday) << QDate(2024, 3, 10) << 11
                               << QDate(2024, 3, 31);
    // The row runs from 10 to 16 March. Sunday the 10th is still in ISO week 10, but the other six
    // days are in week 11.
    QTest::newRow("Monday") << QDate(2024, 3, 11) << int(Qt::Sunday) << QDate(2024, 3, 10) << 11
                            << QDate(2024, 3, 31);
    // Today is at once the first day of its week and the last of its month. The row reaches 6
    // April, and its days from 1 April on lie in ISO week 14.
    QTest::newRow("Sunday, clocks go forward in Europe")
        << QDate(2024, 3, 31) << int(Qt::Sunday) << QDate(2024, 3, 31) << 14 << QDate(2024, 3, 31);
    QTest::newRow("leap day") << QDate(2024, 2, 29) << int(Qt::Sunday) << QDate(2024, 2, 25) << 9
                              << QDate(2024, 2, 29);
    // The same date is used twice with different week rules. From Sunday the row is 13 to 19
    // December, mostly week 51; from Monday it is 7 to 13 December, exactly week 50.
    QTest::newRow("Sunday 13 December, weeks from Sunday")
        << QDate(2026, 12, 13) << int(Qt::Sunday) << QDate(2026, 12, 13) << 51 << QDate(2026, 12, 31);
    QTest::newRow("Sunday 13 December, weeks from Monday")
        << QDate(2026, 12, 13) << int(Qt::Monday) << QDate(2026, 12, 7) << 50 << QDate(2026, 12, 31);
    QTest::newRow("Wednesday, weeks from Monday") << QDate(2024, 3, 13) << int(Qt::Monday) << QDate(2024, 3, 11)
                                                  << 11 << QDate(2024, 3, 31);
    // The row is 30 December to 5 January, which is ISO week 1 of 2025, although the month button
    // still shows December 2024.
    QTest::newRow("New Year's Eve in the first week of the next year")
        << QDate(2024, 12, 31) << int(Qt::Monday) << QDate(2024, 12, 30) << 1 << QDate(2024, 12, 31);
}

void CalendarBarListTest::dateBarOfADay()
{
    QFETCH(QDate, today);
    QFETCH(int, firstDayOfWeek);
    QFETCH(QDate, weekStart);
    QFETCH(int, weekNumber);
    QFETCH(QDate, monthEnd);
    // Set before the bar is built, as is the clock, since the constructor works out the week from
    // them.
    WeekRule::setFirstDayOfWeek(Qt::DayOfWeek(firstDayOfWeek));
    // A time other than midnight, so bounds that keep the time of day can be told from those that
    // start a day.
    const QDateTime now = local(today, 10, 15);
    Clock::setFixed(now);
    CalendarBarList bar(CalendarBarList::DateBar);
    // Four fixed buttons and fifteen days, from yesterday to 13 days ahead.
    QCOMPARE(bar.count(), 19);
    QVERIFY(!bar.parent());

    const CalendarBarObject *month = bar.at(0);
    QCOMPARE(month->action(), QStringLiteral("MONTH"));
    QCOMPARE(month->title(), QStringLiteral("Month"));
    QCOMPARE(month->number(), today.month());
    QCOMPARE(month->start(), local(QDate(today.year(), today.month(), 1), 0, 0));
    QCOMPARE(month->end(), local(monthEnd, 23, 59));

    const CalendarBarObject *week = bar.at(1);
    QCOMPARE(week->action(), QStringLiteral("WEEK"));
    QCOMPARE(week->number(), weekNumber);
    QCOMPARE(week->label(), QStringLiteral("Week ") + QString::number(weekNumber));
    QCOMPARE(week->start(), local(weekStart, 0, 0));
    QCOMPARE(week->end(), local(weekStart.addDays(6), 23, 59));
    // The picker's row that holds today carries the same number.
    const QVariantList rows = XAPickerLogic::weekNumbersOfMonthGrid(today.year(), today.month());
    // Ties the bar to the date picker: both must number the week by the same rule, or the button
    // would show a week missing from the picker's grid.
    QVERIFY2(rows.contains(weekNumber), qPrintable(QString::number(weekNumber)));

    const CalendarBarObject *overdue = bar.at(2);
    QCOMPARE(overdue->action(), QStringLiteral("OVERDUE"));
    QVERIFY(overdue->smallDisplaySize());
    QCOMPARE(overdue->start(), local(QDate(1901, 1, 1), 0, 0));
    // Overdue ends where today begins, so nothing due today falls into it.
    QCOMPARE(overdue->end(), local(today, 0, 0));

    const CalendarBarObject *upcoming = bar.at(3);
    QCOMPARE(upcoming->action(), QStringLiteral("UPCOMING"));
    QCOMPARE(upcoming->start(), local(today.addDays(1), 0, 0));
    // Upcoming starts at midnight tomorrow but ends 14 days from now to the minute: for 13 March
    // 10:15 that is 27 March 10:15.
    QCOMPARE(upcoming->end(), now.addDays(14));

    int markers = 0;
    for (int offset = -1; offset <= 13; ++offset) {
        // Today sits at index 5, so offset -1 is index 4, right after the four fixed buttons, and
        // offset 13 is index 18, the last.
        const CalendarBarObject *day = bar.at(5 + offset);
        const QDate date = today.addDays(offset);
        QCOMPARE(day->action(), QStringLiteral("DAY"));
        QCOMPARE(day->title(), XAHelper::getWeekdayAsShortString(date));
        QCOMPARE(day->number(), date.day());
        QCOMPARE(day->start(), local(date, 0, 0));
        QCOMPARE(day->end(), local(date, 23, 59));
        QCOMPARE(day->start().time(), QTime(0, 0));
        QCOMPARE(day->end().time(), QTime(23, 59));
        // Date buttons leave the duration range at 0; only the duration bar fills it.
        QCOMPARE(day->duration(), 0);
        QCOMPARE(day->durationEnd(), 0);
        markers += day->marker() ? 1 : 0;
    }
    // One marker in all, and that one at index 5, means that no other day is marked as today.
    QCOMPARE(markers, 1);
    QVERIFY(bar.at(5)->marker());
    // An index one past the end or below zero gives a null pointer.
    QCOMPARE(bar.at(19), nullptr);
    QCOMPARE(bar.at(-1), nullptr);
}

void CalendarBarListTest::durationBarCoversEveryDuration()
{
    CalendarBarList bar(CalendarBarList::DurationBar);
    const QStringList titles{QStringLiteral("Open"), QStringLiteral("Mins"),
                             QStringLiteral("Mins"), QStringLiteral("Hour"),
                             QStringLiteral("Hours"), QStringLiteral("Hours"),
                             QStringLiteral("Day"), QStringLiteral("Days"),
                             QStringLiteral("Longer")};
    // A duration reads count first, as it is said.
    const QStringList labels{QStringLiteral("Open"),
                             QStringLiteral("10 Mins"),
                             QStringLiteral("30 Mins"),
                             QStringLiteral("1 Hour"),
                             QStringLiteral("2 Hours"),
                             QStringLiteral("4 Hours"),
                             QStringLiteral("1 Day"),
                             QStringLiteral("2 Days"),
                             QStringLiteral("Longer")};
    // Bounds in minutes, both ends included: 1440 is one day, 2880 two days and 525600 is 365
    // days. A task of 60 minutes belongs to "1 Hour" and one of 61 to "2 Hours". The first button
    // covers 0 alone.
    const QList<QPair<int, int>> ranges{
        {0, 0}, {1, 10}, {11, 30}, {31, 60}, {61, 120}, {121, 240}, {241, 1440}, {1441, 2880}, {2881, 525600}};
    QCOMPARE(bar.count(), 9);
    for (int i = 0; i < bar.count(); ++i) {
        const CalendarBarObject *bucket = bar.at(i);
        // The title is the bare unit, so it repeats between buttons; the label adds the count and
        // is what tells them apart.
        QCOMPARE(bucket->title(), titles.at(i));
        QCOMPARE(bucket->label(), labels.at(i));
        QCOMPARE(bucket->duration(), ranges.at(i).first);
        QCOMPARE(bucket->durationEnd(), ranges.at(i).second);
        // Duration buttons have no dates, so their start stays invalid.
        QVERIFY(!bucket->start().isValid());
        QVERIFY(!bucket->marker());
        // No gap between one range and the next.
        if (i > 1)
            QCOMPARE(bucket->duration(), bar.at(i - 1)->durationEnd() + 1);
    }
    QCOMPARE(bar.at(0)->action(), QStringLiteral("OPEN"));
    QCOMPARE(bar.at(8)->action(), QStringLiteral("LONGER"));
}

void CalendarBarListTest::unknownTypeIsEmpty()
{
    // Neither value is one of the two bar types. The list must come out empty, both directly and
    // through the property that QML reads.
    for (int type : {2, -1}) {
        CalendarBarList bar(type);
        QCOMPARE(bar.count(), 0);
        QQmlListProperty<CalendarBarObject> list = bar.list();
        // QQmlListProperty holds plain function pointers, so the property has to be passed to its
        // own count function.
        QCOMPARE(list.count(&list), 0);
    }
}

void CalendarBarListTest::settersEmitOnChangeOnly()
{
    CalendarBarObject bucket;
    QSignalSpy counter(&bucket, &CalendarBarObject::counterChanged);
    QSignalSpy start(&bucket, &CalendarBarObject::startChanged);
    // 0 and an invalid date are the values of a new object, so setting them is no change and must
    // stay silent.
    bucket.setCounter(0);
    bucket.setStart(QDateTime());
    QCOMPARE(counter.count(), 0);
    QCOMPARE(start.count(), 0);
    bucket.setCounter(4);
    // The repeated value must not emit again; the two calls with 4 count as one change.
    bucket.setCounter(4);
    bucket.setStart(QDateTime(QDate(2024, 3, 13), QTime(0, 0)));
    QCOMPARE(counter.count(), 1);
    QCOMPARE(start.count(), 1);
}

void CalendarBarListTest::titlesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    // Holds only the first four titles, since the other buttons of the date bar are named after
    // weekdays.
    QTest::addColumn<QStringList>("dateBar");
    QTest::addColumn<QStringList>("durationBar");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Monat"), QStringLiteral("Woche"),
                                       QStringLiteral("Überfällig"), QStringLiteral("Anstehend")}
                        << QStringList{QStringLiteral("Offen"), QStringLiteral("Min"),
                                       QStringLiteral("Min"), QStringLiteral("Stunde"),
                                       QStringLiteral("Stunden"), QStringLiteral("Stunden"),
                                       QStringLiteral("Tag"), QStringLiteral("Tage"),
                                       QStringLiteral("Länger")};
    QTest::newRow("fr") << QStringLiteral("fr")
                        << QStringList{QStringLiteral("Mois"), QStringLiteral("Semaine"),
                                       QStringLiteral("Retardaire"), QStringLiteral("Prochain")}
                        << QStringList{QStringLiteral("Ouvert"), QStringLiteral("Mins"),
                                       QStringLiteral("Mins"), QStringLiteral("Heure"),
                                       QStringLiteral("Heures"), QStringLiteral("Heures"),
                                       QStringLiteral("Jour"), QStringLiteral("Jours"),
                                       QStringLiteral("Plus long")};
}

void CalendarBarListTest::titlesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, dateBar);
    QFETCH(QStringList, durationBar);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language,
                            QStringLiteral(":/i18n/i18n/")));
    // Installed before the lists are built, because the titles are translated during construction.
    QCoreApplication::installTranslator(&translator);
    Clock::setFixed(XAHelper::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    CalendarBarList dates(CalendarBarList::DateBar);
    CalendarBarList durations(CalendarBarList::DurationBar);
    // Removed before the titles are read, which shows that the lists hold finished text. It also
    // comes before the comparisons, which return at once when they fail, so later tests do not run
    // translated.
    QCoreApplication::removeTranslator(&translator);
    QStringList shownDates;
    // Month, week, overdue and upcoming; from index 4 on come the days.
    for (int i = 0; i < 4; ++i)
        shownDates << dates.at(i)->title();
    QStringList shownDurations;
    for (const CalendarBarObject *bucket : durations.buckets())
        shownDurations << bucket->title();
    QCOMPARE(shownDates, dateBar);
    QCOMPARE(shownDurations, durationBar);
}

KESTRUNE_TEST(CalendarBarListTest)
#include "calendarbarlisttest.moc"
