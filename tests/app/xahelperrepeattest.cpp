/*
 * Checks how XAHelper reads repeat rules: finding the first occurrence in a window, listing all of
 * them, and turning a rule into an English sentence. A rule is a kind letter, a two-digit interval
 * and, for weekly, monthly and yearly rules, further fields after colons, in which days and months
 * count from zero. Two small helpers build local dates, and tables feed start, rule and window to
 * the search. Tests that need a known "now" fix Clock, and cleanup() releases it after each run.
 */
#include "app/xahelper.h"
#include "core/clock.h"
#include "support/testregistry.h"
#include "support/testzone.h"

#include <QTest>

namespace {
// Task dates and windows are local wall-clock times.
QDateTime local(int y, int mo, int d, int h = 9, int mi = 0, int s = 0)
{
    // The hour defaults to 9 so that an occurrence carrying the start's time can be told from one
    // at midnight, which is where most windows begin.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Ends on the last whole second, so an occurrence at any minute of the final day still lies inside
// the window.
QDateTime endOfDay(int y, int mo, int d)
{
    return local(y, mo, d, 23, 59, 59);
}

// Drops the times but keeps order and duplicates, so a comparison still notices a day that is
// listed twice or out of turn.
QList<QDate> datesOf(const QList<QDateTime> &occurrences)
{
    QList<QDate> dates;
    for (const QDateTime &occurrence : occurrences)
        dates.append(occurrence.date());
    return dates;
}
} // namespace

// Each _data slot must keep the exact name of the test it feeds, or that test runs without its
// rows.
class XAHelperRepeatTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void findsFirstOccurrenceInWindow_data();
    void findsFirstOccurrenceInWindow();
    void occurrenceKeepsStartsTimeAcrossDaylightSaving_data();
    void occurrenceKeepsStartsTimeAcrossDaylightSaving();
    void withoutWindowRepeatsWithoutOccurrence();
    void withoutStartSearchesFromNow();
    void listsEveryOccurrence_data();
    void listsEveryOccurrence();
    void readableSentence_data();
    void readableSentence();
    void namesUsedBySentence();
};

void XAHelperRepeatTest::cleanup()
{
    // Done here and not at the end of the tests, because a failing QCOMPARE or QVERIFY returns
    // from the test at once. Qt Test calls cleanup() in that case too, so a fixed time cannot leak
    // into the next test.
    Clock::reset();
}

void XAHelperRepeatTest::findsFirstOccurrenceInWindow_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QDate>("expected"); // invalid: no occurrence

    const QDateTime none;
    const QDate noDate;

    // Daily.
    QTest::newRow("every second day, start before window")
        << local(2018, 5, 1) << none << "d02" << local(2018, 5, 10, 0) << endOfDay(2018, 5, 20)
        << false << QDate(2018, 5, 11);
    // Occurrences fall on 1, 4 and 7 May, so a window of 5 and 6 May holds none. The search must
    // not settle for the nearest one.
    QTest::newRow("every third day, two-day window between occurrences")
        << local(2018, 5, 1) << none << "d03" << local(2018, 5, 5, 0) << endOfDay(2018, 5, 6)
        << false << noDate;
    QTest::newRow("daily, start inside window")
        << local(2018, 5, 3) << none << "d01" << local(2018, 5, 1, 0) << endOfDay(2018, 5, 10)
        << false << QDate(2018, 5, 3);
    // The window opens at 09:00 on 4 May, exactly on an occurrence. Strict leaves out that one, so
    // 5 May is the first that counts.
    QTest::newRow("daily, strict asks for the day after from")
        << local(2018, 5, 1) << none << "d01" << local(2018, 5, 4) << endOfDay(2018, 5, 10)
        << true << QDate(2018, 5, 5);
    // The window opens 3045 days after the start, so a search that gives up after a limited number
    // of steps from the start would fail here.
    QTest::newRow("daily, started eight years before the window")
        << local(2010, 1, 1) << none << "d01" << local(2018, 5, 4, 0) << endOfDay(2018, 5, 5)
        << false << QDate(2018, 5, 4);
    // 1 January 2010 was a Friday, so seven-day steps stay on Fridays. 4 May 2018 lies 3045 days
    // later, which is 435 whole weeks.
    QTest::newRow("weekly by days, started eight years before the window")
        << local(2010, 1, 1) << none << "d07" << local(2018, 5, 2, 0) << endOfDay(2018, 5, 10)
        << false << QDate(2018, 5, 4);
    QTest::newRow("daily, ended before the window")
        << local(2018, 5, 1) << local(2018, 5, 3) << "d01" << local(2018, 5, 4, 0) << endOfDay(2018, 5, 10)
        << false << noDate;
    // Without till, the task's own end closes the window: from 1 May in steps of five, 6 May is
    // the first occurrence on or after the 4th. With neither bound the result differs, see
    // withoutWindowRepeatsWithoutOccurrence().
    QTest::newRow("daily, end bounds a window without till")
        << local(2018, 5, 1) << local(2018, 5, 20) << "d05" << local(2018, 5, 4, 0) << none
        << false << QDate(2018, 5, 6);
    // Bounds are compared with their times and not just by day: the occurrence is at 18:00 and the
    // window closes at 12:00.
    QTest::newRow("daily, occurrence later on the till day than till")
        << local(2018, 5, 1, 18) << none << "d01" << local(2018, 5, 4, 0) << local(2018, 5, 4, 12)
        << false << noDate;
    // Nothing repeats before its start, even when the rule would fit each day of the window.
    QTest::newRow("window ends before start")
        << local(2018, 5, 10) << none << "d01" << local(2018, 5, 1, 0) << endOfDay(2018, 5, 5)
        << false << noDate;

    // Weekly.
    QTest::newRow("mondays, wednesday start counts itself")
        << local(2018, 5, 9) << none << "w01:0100000" << local(2018, 5, 7, 0) << endOfDay(2018, 5, 13)
        << false << QDate(2018, 5, 9);
    // The seven digits run from Sunday to Saturday, so 0000010 means Friday. The nearest Fridays
    // are 11 and 18 May, both outside this single Sunday.
    QTest::newRow("fridays, one-day window on sunday")
        << local(2018, 5, 1) << none << "w01:0000010" << local(2018, 5, 13, 0) << endOfDay(2018, 5, 13)
        << false << noDate;
    QTest::newRow("fridays, window sunday to saturday")
        << local(2018, 5, 1) << none << "w01:0000010" << local(2018, 5, 13, 0) << endOfDay(2018, 5, 19)
        << false << QDate(2018, 5, 18);
    // Every second week counts from the start, not from the window. 4 May 2018 is 435 weeks after
    // 1 January 2010, an odd number, so 11 May is the first that fits.
    QTest::newRow("every second friday, started eight years before")
        << local(2010, 1, 1) << none << "w02:0000010" << local(2018, 5, 1, 0) << endOfDay(2018, 5, 31)
        << false << QDate(2018, 5, 11);
    // Monday 7 May at 09:00 is itself an occurrence and equals from, so strict moves on to the
    // next marked weekday instead of the next week.
    QTest::newRow("monday and tuesday, strict from monday gives tuesday")
        << local(2018, 5, 1) << none << "w01:0110000" << local(2018, 5, 7) << endOfDay(2018, 5, 20)
        << true << QDate(2018, 5, 8);

    // Monthly.
    QTest::newRow("31st, none in april")
        << local(2018, 1, 31) << none << "m01:0:30" << local(2018, 4, 1, 0) << endOfDay(2018, 4, 30)
        << false << noDate;
    // A 0 in the middle field makes the last field a day of the month counted from zero, so 30 is
    // the 31st. Adding 30 days to 1 April would land on 1 May, and this window ends there to catch
    // that.
    QTest::newRow("31st, not moved to the 1st of may")
        << local(2018, 1, 31) << none << "m01:0:30" << local(2018, 4, 1, 0) << endOfDay(2018, 5, 1)
        << false << noDate;
    QTest::newRow("31st, found in may")
        << local(2018, 1, 31) << none << "m01:0:30" << local(2018, 4, 1, 0) << endOfDay(2018, 5, 31)
        << false << QDate(2018, 5, 31);
    // Day index 00 is the 1st. March's lies one day before the window, so April's is found,
    // although the start is on the 15th.
    QTest::newRow("1st of every month")
        << local(2018, 1, 15) << none << "m01:0:00" << local(2018, 3, 2, 0) << endOfDay(2018, 4, 10)
        << false << QDate(2018, 4, 1);
    // A middle field from 1 to 5 picks the nth weekday, and the last field then counts weekdays
    // from Sunday as 0.
    QTest::newRow("first sunday")
        << local(2018, 1, 1) << none << "m01:1:00" << local(2018, 5, 2, 0) << endOfDay(2018, 5, 31)
        << false << QDate(2018, 5, 6);
    // June 2018 has Mondays on 4, 11, 18 and 25. The fifth is taken as 4 June plus 28 days, 2
    // July, so unlike the 31st it does carry over into the next month.
    QTest::newRow("fifth monday of a four-monday month lies in the next")
        << local(2018, 1, 1) << none << "m01:5:01" << local(2018, 6, 5, 0) << endOfDay(2018, 7, 10)
        << false << QDate(2018, 7, 2);
    QTest::newRow("15th every month, started eighteen years before")
        << local(2000, 1, 1) << none << "m01:0:14" << local(2018, 5, 1, 0) << endOfDay(2018, 5, 31)
        << false << QDate(2018, 5, 15);
    // Every third month from January gives January, April, July and October, so May and June stay
    // empty although both have a 15th.
    QTest::newRow("15th every third month, off-cycle window")
        << local(2018, 1, 1) << none << "m03:0:14" << local(2018, 5, 1, 0) << endOfDay(2018, 6, 30)
        << false << noDate;

    // Yearly.
    QTest::newRow("29 february every two years, common years only")
        << local(2016, 2, 29) << none << "y02:0:01:28" << local(2017, 1, 1, 0) << endOfDay(2019, 12, 31)
        << false << noDate;
    // The fields after the interval are mode, month and day, so 0:01:28 is 29 February. 2018 is on
    // the two-year cycle but has no such day. It is skipped without shifting the cycle, and 2020
    // is next.
    QTest::newRow("29 february every two years, next leap year")
        << local(2016, 2, 29) << none << "y02:0:01:28" << local(2017, 1, 1, 0) << endOfDay(2020, 12, 31)
        << false << QDate(2020, 2, 29);
    // Two-year steps from 2015 reach only odd years, and no odd year is a leap year. The search
    // has to end with no result instead of looking on for a match.
    QTest::newRow("29 february every two years from an odd year never comes")
        << local(2015, 3, 1) << none << "y02:0:01:28" << local(2016, 1, 1, 0) << endOfDay(2030, 12, 31)
        << false << noDate;
    // There are 618 yearly steps between start and result, a far longer run than in the daily and
    // monthly rows.
    QTest::newRow("4 may, started six centuries before")
        << local(1400, 1, 1) << none << "y01:0:04:03" << local(2018, 1, 1, 0) << endOfDay(2018, 12, 31)
        << false << QDate(2018, 5, 4);
    // With an nth weekday the month still comes before the day: 2:02:01 is the second Monday of
    // March. In 2019 the Mondays fall on 4 and 11 March.
    QTest::newRow("second monday of march")
        << local(2018, 1, 1) << none << "y01:2:02:01" << local(2019, 1, 1, 0) << endOfDay(2019, 12, 31)
        << false << QDate(2019, 3, 11);

    // Rules that are not rules.
    const QDateTime start = local(2018, 4, 1);
    // The window is well formed and lies after the start, so in the rows below a missing
    // occurrence can only come from the rule.
    const QDateTime from = local(2018, 5, 1, 0);
    const QDateTime till = endOfDay(2018, 5, 31);
    // The same fields after a "y" would hit 4 May 2018, inside the window, so only the letter
    // makes this one fail.
    QTest::newRow("unknown kind") << start << none << "x01:0:04:03" << from << till << false << noDate;
    // An interval of zero would never move forward, so it has to be turned down before any
    // stepping begins.
    QTest::newRow("interval zero") << start << none << "d00" << from << till << false << noDate;
    QTest::newRow("interval not a number") << start << none << "dxx" << from << till << false << noDate;
    QTest::newRow("empty") << start << none << "" << from << till << false << noDate;
    QTest::newRow("too short") << start << none << "d1" << from << till << false << noDate;
    // Weekly rules need exactly seven day digits; two are too few here, and the eight in the next
    // row are too many.
    QTest::newRow("weekly too short") << start << none << "w01:01" << from << till << false << noDate;
    QTest::newRow("weekly too long") << start << none << "w01:01000000" << from << till << false << noDate;
    QTest::newRow("monthly too short") << start << none << "m01:0:1" << from << till << false << noDate;
    QTest::newRow("yearly too short") << start << none << "y01:0:04" << from << till << false << noDate;
    // Months run from 0 to 11, so 12 would be a thirteenth month and must not roll over into
    // January.
    QTest::newRow("month 13") << start << none << "y01:0:12:00" << from << till << false << noDate;
    // The weekday ordinal ends at 5. In the rows after this, weekdays end at 6 and day indexes at
    // 30, each tested one step past its limit.
    QTest::newRow("sixth weekday") << start << none << "m01:6:01" << from << till << false << noDate;
    QTest::newRow("weekday 7") << start << none << "m01:1:07" << from << till << false << noDate;
    QTest::newRow("day index 31") << start << none << "m01:0:31" << from << till << false << noDate;
    // "-1" is two characters long like a proper day field, so a length check alone would let it
    // through.
    QTest::newRow("negative day") << start << none << "m01:0:-1" << from << till << false << noDate;
}

void XAHelperRepeatTest::findsFirstOccurrenceInWindow()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, rule);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(bool, strict);
    QFETCH(QDate, expected);

    // Fixed so that no row can depend on the day the tests happen to run.
    Clock::setFixed(local(2018, 5, 4, 10));
    QDateTime occurrence;
    // An invalid expected date stands for "no occurrence", so one column covers both the yes-or-no
    // answer and the day.
    QCOMPARE(XAHelper::repeatsInTimespan(start, end, rule, from, till, &occurrence, strict),
             expected.isValid());
    if (!expected.isValid())
        return;
    QCOMPARE(occurrence.date(), expected);
    // The time must come from the start and not from the window, whose bounds mostly have other
    // times.
    QCOMPARE(occurrence.time(), start.time());
    // Without an out-parameter the answer is the same.
    QVERIFY(XAHelper::repeatsInTimespan(start, end, rule, from, till, nullptr, strict));
}

void XAHelperRepeatTest::occurrenceKeepsStartsTimeAcrossDaylightSaving_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("expected"); // stored text of the occurrence

    // The texts give the same local 09:00 in UTC for three test zones. Here the second is one hour
    // ahead of UTC and the third five and a half.
    QTest::newRow("before spring change")
        << local(2018, 3, 20) << QDate(2018, 3, 24)
        << kestrune::test::byZone("2018-03-24 09:00:00 +0000", "2018-03-24 08:00:00 +0000",
                                  "2018-03-24 03:30:00 +0000");
    // The change was on 25 March. Local time stays 09:00, so the second text moves from 08:00 to
    // 07:00 UTC, while the zones without a change keep theirs.
    QTest::newRow("after spring change") << local(2018, 3, 20) << QDate(2018, 3, 26)
                                         << kestrune::test::byZone("2018-03-26 09:00:00 +0000",
                                                                   "2018-03-26 07:00:00 +0000",
                                                                   "2018-03-26 03:30:00 +0000");
    QTest::newRow("before autumn change")
        << local(2018, 10, 20) << QDate(2018, 10, 27)
        << kestrune::test::byZone("2018-10-27 09:00:00 +0000", "2018-10-27 07:00:00 +0000",
                                  "2018-10-27 03:30:00 +0000");
    // The reverse of spring: after 28 October the second text goes back from 07:00 to 08:00 UTC.
    QTest::newRow("after autumn change") << local(2018, 10, 20) << QDate(2018, 10, 29)
                                         << kestrune::test::byZone("2018-10-29 09:00:00 +0000",
                                                                   "2018-10-29 08:00:00 +0000",
                                                                   "2018-10-29 03:30:00 +0000");
    // A 02:30 task meets the night when 02:30 does not exist in Berlin.
    QTest::newRow("time skipped in spring")
        << local(2018, 3, 20, 2, 30) << QDate(2018, 3, 25)
        << kestrune::test::byZone("2018-03-25 02:30:00 +0000", "2018-03-25 01:30:00 +0000",
                                  "2018-03-24 21:00:00 +0000");
}

void XAHelperRepeatTest::occurrenceKeepsStartsTimeAcrossDaylightSaving()
{
    QFETCH(QDateTime, start);
    QFETCH(QDate, day);
    QFETCH(QString, expected);
    QDateTime occurrence;
    // A daily rule with a window of just the one day leaves only one possible occurrence, so the
    // row tests its time and offset and nothing else.
    QVERIFY(XAHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                        QDateTime(day, QTime(0, 0), Qt::LocalTime),
                                        QDateTime(day, QTime(23, 59), Qt::LocalTime), &occurrence));
    // Matters for the skipped hour: 02:30 does not exist there, yet the result must be a real
    // time. The expected 01:30 UTC is 03:30 Berlin summer time, one hour on.
    QVERIFY(occurrence.isValid());
    // Compares the stored UTC text, because a wrong offset would not show in the local clock time.
    QCOMPARE(XAHelper::qDateTimeToSQLDate(occurrence), expected);
}

void XAHelperRepeatTest::withoutWindowRepeatsWithoutOccurrence()
{
    // A marker value that no search here could produce, so any write to the out-parameter is
    // noticed.
    const QDateTime untouched = local(2000, 1, 1);
    QDateTime occurrence = untouched;
    // With neither end nor till the rule surely repeats, but no single occurrence is picked.
    // Callers must not take true as proof that the out-parameter was set.
    QVERIFY(XAHelper::repeatsInTimespan(local(2018, 5, 1), QDateTime(), QStringLiteral("d01"),
                                        local(2018, 5, 4), QDateTime(), &occurrence));
    QCOMPARE(occurrence, untouched);
    // The list for the same input is empty instead of endless, so an empty list does not mean that
    // the rule never repeats.
    QVERIFY(XAHelper::repeatOccurrencesInTimespan(local(2018, 5, 1), QDateTime(), QStringLiteral("d01"),
                                                  local(2018, 5, 4), QDateTime())
                .isEmpty());
}

void XAHelperRepeatTest::withoutStartSearchesFromNow()
{
    Clock::setFixed(local(2018, 5, 4, 10));
    QDateTime occurrence;
    // Daily: from now on, at midnight.
    QVERIFY(XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("d02"),
                                        local(2018, 5, 7, 0), endOfDay(2018, 5, 12), &occurrence));
    // Counting starts on today's date, 4 May, so every second day gives 6 and 8 May, and the 8th
    // is the first inside the window. The 10:00 of the fixed clock is dropped.
    QCOMPARE(occurrence, local(2018, 5, 8, 0));
    // Monthly and yearly count from the start: only now itself can be found.
    QVERIFY(XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("m01:0:14"),
                                        local(2018, 5, 1, 0), endOfDay(2018, 5, 31), &occurrence));
    // The rule names the 15th, which also lies in this window, but the result is the day of the
    // fixed clock, 4 May.
    QCOMPARE(occurrence.date(), QDate(2018, 5, 4));
    // The same rule with a window opening one day later: now is outside it, and the 15th is not
    // found in its place.
    QVERIFY(!XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("m01:0:14"),
                                         local(2018, 5, 5, 0), endOfDay(2018, 5, 31), &occurrence));
    // The yearly rule for 15 May behaves in the same way, although that date lies in the window.
    QVERIFY(!XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("y01:0:04:14"),
                                         local(2018, 5, 5, 0), endOfDay(2018, 5, 31), &occurrence));
}

void XAHelperRepeatTest::listsEveryOccurrence_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<QList<QDate>>("expected");

    QList<QDate> week;
    for (int day = 4; day <= 10; ++day)
        week << QDate(2018, 5, day);
    QTest::newRow("daily gives every day") << local(2018, 5, 1) << "d01" << local(2018, 5, 4, 0)
                                           << endOfDay(2018, 5, 10) << week;
    // Eight days around 25 March, the day the clocks change. Stepping by 24 hours instead of by
    // calendar day could shift the time or lose a day here.
    QList<QDate> aroundChange;
    for (int day = 22; day <= 29; ++day)
        aroundChange << QDate(2018, 3, day);
    QTest::newRow("daily across the spring change") << local(2018, 3, 20) << "d01" << local(2018, 3, 22, 0)
                                                    << endOfDay(2018, 3, 29) << aroundChange;
    QTest::newRow("every second day") << local(2018, 5, 1) << "d02" << local(2018, 5, 4, 0)
                                      << endOfDay(2018, 5, 10)
                                      << QList<QDate>{QDate(2018, 5, 5), QDate(2018, 5, 7), QDate(2018, 5, 9)};
    // The window runs from a Sunday to the Saturday two weeks later, so each of the three weekdays
    // must appear twice and in date order.
    QTest::newRow("monday tuesday friday")
        << local(2018, 5, 1) << "w01:0110010" << local(2018, 5, 6, 0) << endOfDay(2018, 5, 19)
        << QList<QDate>{QDate(2018, 5, 7), QDate(2018, 5, 8), QDate(2018, 5, 11),
                        QDate(2018, 5, 14), QDate(2018, 5, 15), QDate(2018, 5, 18)};
    // Only the seven months with 31 days appear. Shorter months are left out without ending the
    // list or moving the day.
    QTest::newRow("31st over a year")
        << local(2018, 1, 31) << "m01:0:30" << local(2018, 1, 1, 0) << endOfDay(2018, 12, 31)
        << QList<QDate>{QDate(2018, 1, 31), QDate(2018, 3, 31), QDate(2018, 5, 31), QDate(2018, 7, 31),
                        QDate(2018, 8, 31), QDate(2018, 10, 31), QDate(2018, 12, 31)};
    // The cycle counts from 2010 and not from the window's first year, giving 2015 and 2020 rather
    // than 2012 and 2017.
    QTest::newRow("yearly over a decade")
        << local(2010, 5, 4) << "y05:0:04:03" << local(2012, 1, 1, 0) << endOfDay(2021, 12, 31)
        << QList<QDate>{QDate(2015, 5, 4), QDate(2020, 5, 4)};
}

void XAHelperRepeatTest::listsEveryOccurrence()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, rule);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(QList<QDate>, expected);
    const QList<QDateTime> occurrences =
        XAHelper::repeatOccurrencesInTimespan(start, QDateTime(), rule, from, till);
    // Comparing whole lists catches gaps, duplicates and wrong order in one step.
    QCOMPARE(datesOf(occurrences), expected);
    for (const QDateTime &occurrence : occurrences)
        QCOMPARE(occurrence.time(), start.time());
}

void XAHelperRepeatTest::readableSentence_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every day") << "d01"
                               << "Every day";
    QTest::newRow("every 5 days") << "d05"
                                  << "Every 5 days";
    QTest::newRow("weekly") << "w01:0101010"
                            << "Every week on Monday Wednesday Friday";
    QTest::newRow("every 3 weeks") << "w03:1000001"
                                   << "Every 3 weeks on Sunday Saturday";
    // The sentence is more lenient than the search: a rule that repeatsInTimespan() rejects still
    // gives the text up to the broken part. The Monday digit present here is not used either.
    QTest::newRow("weekly too short stops early") << "w01:01"
                                                  << "Every week on";
    QTest::newRow("15th") << "m01:0:14"
                          << "Every month on the 15th";
    QTest::newRow("second monday") << "m02:2:01"
                                   << "Every 2 months on the second Monday";
    // Stops before the day but keeps the trailing space, which the weekly text does not have. The
    // comparison is exact, so that space counts.
    QTest::newRow("monthly too short stops early") << "m01:0:1"
                                                   << "Every month on the ";
    QTest::newRow("4th of may") << "y01:0:04:03"
                                << "Every year on the 4th of May";
    // Text and search differ on purpose in this table: the search finds nothing for the same rule,
    // while the sentence reads it as yearly.
    QTest::newRow("unknown kind reads as yearly") << "x01:0:04:03"
                                                  << "Every year on the 4th of May";
    // The rule gives the month before the weekday, 11 then 00, but the sentence names the weekday
    // first.
    QTest::newRow("first sunday of december") << "y02:1:11:00"
                                              << "Every 2 years on the first Sunday of December";
    // An interval of zero leaves the whole sentence empty, not just the number.
    QTest::newRow("interval zero") << "d00"
                                   << "";
    QTest::newRow("weekly interval zero") << "w00:1000000"
                                          << "";
    // Under six characters a monthly or yearly rule gives no text at all; "m01:0:1" above has
    // seven and still gives its beginning.
    QTest::newRow("monthly shorter than 6") << "m01:"
                                            << "";
    QTest::newRow("yearly shorter than 6") << "y01:0"
                                           << "";
    QTest::newRow("too short") << "d1"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void XAHelperRepeatTest::readableSentence()
{
    QFETCH(QString, rule);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::readableStringFromRepeatString(rule), expected);
}

void XAHelperRepeatTest::namesUsedBySentence()
{
    // The index counts from zero, so 0 reads as "1st" and 30 is the last day. A negative index
    // gives an empty text.
    const QList<QPair<int, QString>> days{
        {-1, ""}, {0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4th"}, {20, "21th"}, {30, "31th"}};
    for (const auto &[index, text] : days)
        QCOMPARE(XAHelper::repeatDayString(index), text);
    QCOMPARE(XAHelper::repeatWeekdayString(0), QStringLiteral("Sunday"));
    QCOMPARE(XAHelper::repeatWeekdayString(6), QStringLiteral("Saturday"));
    // One step past each end gives an empty text. Qt treats null and empty strings as equal, so
    // either would pass.
    QCOMPARE(XAHelper::repeatWeekdayString(7), QString());
    QCOMPARE(XAHelper::repeatWeekdayString(-1), QString());
    QCOMPARE(XAHelper::repeatMonthString(0), QStringLiteral("January"));
    QCOMPARE(XAHelper::repeatMonthString(11), QStringLiteral("December"));
    // Months run from 0 to 11, matching the month field of yearly rules, where 12 is turned down
    // as well.
    QCOMPARE(XAHelper::repeatMonthString(12), QString());
}

KESTRUNE_TEST(XAHelperRepeatTest)
#include "xahelperrepeattest.moc"
