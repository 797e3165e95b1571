/*
 * Checks the calculations behind the value pickers by calling the static functions of
 * XAPickerLogic with table rows and comparing plain values, without any user interface. Repeat
 * rules are tested in both directions, as text to fields and fields to text; dates cover month
 * lengths, grid cells, week numbers and composed texts; durations go from minutes to columns and
 * back. The week number test also compares with WeekRule, whose first weekday is shared state.
 * Each test slot fetches the columns declared by its _data partner, so names and types must agree
 * in both.
 */
#include "support/testregistry.h"
#include "support/testzone.h"

#include "app/xapickerlogic.h"
#include "core/clock.h"
#include "core/weekrule.h"

#include <QTest>

#include <climits>

// The arithmetic of the value pickers: repeat rules read and written, the
// calendar's month grid and date-time text, and the tumbler columns.
class XAPickerLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void repeatRulesRoundTrip_data();
    void repeatRulesRoundTrip();
    void malformedRulesLoadAsFarAsValid_data();
    void malformedRulesLoadAsFarAsValid();
    void composedRulesKeepTheirLength_data();
    void composedRulesKeepTheirLength();
    void monthLengths_data();
    void monthLengths();
    void monthGridPlacesDays_data();
    void monthGridPlacesDays();
    void weekRowsAreNumberedByTheWeekRule_data();
    void weekRowsAreNumberedByTheWeekRule();
    void timeCellsGiveHours_data();
    void timeCellsGiveHours();
    void dateTextsReadOnlyRealDates_data();
    void dateTextsReadOnlyRealDates();
    void composedDateCarriesZoneOffset_data();
    void composedDateCarriesZoneOffset();
    void durationColumns_data();
    void durationColumns();
    void durationSetKeepsUntouchedDays_data();
    void durationSetKeepsUntouchedDays();
    void indexesHeldToColumn_data();
    void indexesHeldToColumn();
};

// Runs after each data row, even a failed one, so a Monday start set by the week number test does
// not leak into the tests that follow.
void XAPickerLogicTest::cleanup()
{
    Clock::reset();
    WeekRule::setFirstDayOfWeek(Qt::Sunday);
}

// A rule, read into its fields and composed again, gives itself back.
void XAPickerLogicTest::repeatRulesRoundTrip_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("weekdays");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    // The letter gives the kind, d, w, m or y for 1 to 4, and two digits give the interval. A
    // daily rule has no place for an ordinal, yet it reads as 1; the malformed rows use hasOrdinal
    // to tell this default from a value that was read.
    QTest::newRow("daily") << "d03" << 1 << 3 << "" << 1 << 0 << 0;
    // The seven flags begin with Sunday, so the ones at the second and sixth place are Monday and
    // Friday.
    QTest::newRow("weekly monday friday") << "w02:0100010" << 2 << 2 << "0100010" << 1 << 0 << 0;
    // Days are stored from zero but handed out from one. With an ordinal other than 0 the day is a
    // weekday counted from Sunday, so 02 reads as 3, Tuesday.
    QTest::newRow("monthly second tuesday") << "m01:2:02" << 3 << 1 << "" << 2 << 3 << 0;
    // Ordinal 0 makes the day a day of the month: 30 in the text is the 31st.
    QTest::newRow("monthly on the 31st") << "m12:0:30" << 3 << 12 << "" << 0 << 31 << 0;
    // A yearly rule has its month before the day, also stored from zero: 02 is March and 30 is the
    // 31st.
    QTest::newRow("yearly 31 march") << "y01:0:02:30" << 4 << 1 << "" << 0 << 31 << 3;
    QTest::newRow("yearly last interval") << "y99:5:11:06" << 4 << 99 << "" << 5 << 7 << 12;
}

void XAPickerLogicTest::repeatRulesRoundTrip()
{
    QFETCH(QString, rule);
    QFETCH(int, kind);
    QFETCH(int, interval);
    QFETCH(QString, weekdays);
    QFETCH(int, ordinal);
    QFETCH(int, day);
    QFETCH(int, month);
    const QVariantMap read = XAPickerLogic::parseRepeatRule(rule);
    QCOMPARE(read.value("kind").toInt(), kind);
    QCOMPARE(read.value("interval").toInt(), interval);
    QCOMPARE(read.value("weekdays").toString(), weekdays);
    QCOMPARE(read.value("ordinal").toInt(), ordinal);
    QCOMPARE(read.value("day").toInt(), day);
    QCOMPARE(read.value("month").toInt(), month);
    QVERIFY(XAPickerLogic::isCompleteRepeatRule(rule));
    // Kinds without a given field must ignore its argument: the daily row passes ordinal 1 and
    // still has to give "d03" with nothing after it.
    QCOMPARE(XAPickerLogic::composeRepeatRule(kind, interval, weekdays, ordinal, day, month), rule);
}

// Rules from peers: what is valid loads, the rest stays unset, and
// nothing incomplete counts as a storable rule.
void XAPickerLogicTest::malformedRulesLoadAsFarAsValid_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasInterval");
    QTest::addColumn<QString>("weekdays");
    QTest::addColumn<bool>("hasOrdinal");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    // A bad field does not discard the good ones before it: the interval 2 is kept although the
    // flags are too short.
    QTest::newRow("short weekly") << "w02:01" << 2 << true << "" << false << 0 << 0;
    QTest::newRow("unknown kind") << "x05" << 0 << true << "" << false << 0 << 0;
    QTest::newRow("lone letter") << "d" << 0 << false << "" << false << 0 << 0;
    // The kind is known from the letter alone, while the interval needs two digits.
    QTest::newRow("letters for interval") << "dAB" << 1 << false << "" << false << 0 << 0;
    QTest::newRow("ordinal 9, day 100") << "m01:9:99" << 3 << true << "" << false << 0 << 0;
    // 12 and 40 would be month 13 and day 41, so both stay 0, while the ordinal 0 in front of them
    // is valid and counts as present.
    QTest::newRow("month 13, day 41") << "y01:0:12:40" << 4 << true << "" << true << 0 << 0;
    // A full weekly rule has eleven characters. Eight flags are refused as a whole, not cut down
    // to seven.
    QTest::newRow("twelve characters") << "w02:01000100" << 2 << true << "" << false << 0 << 0;
    QTest::newRow("flags not binary") << "w01:0120000" << 2 << true << "" << false << 0 << 0;
    // 07 would be the 8th as a day of the month, but after ordinal 3 it has to be a weekday from 1
    // to 7, so the day stays unset.
    QTest::newRow("weekday 8 of an ordinal") << "m01:3:07" << 3 << true << "" << true << 0 << 0;
    QTest::newRow("empty") << "" << 0 << false << "" << false << 0 << 0;
}

void XAPickerLogicTest::malformedRulesLoadAsFarAsValid()
{
    QFETCH(QString, rule);
    QFETCH(int, kind);
    QFETCH(bool, hasInterval);
    QFETCH(QString, weekdays);
    QFETCH(bool, hasOrdinal);
    QFETCH(int, day);
    QFETCH(int, month);
    const QVariantMap read = XAPickerLogic::parseRepeatRule(rule);
    QCOMPARE(read.value("kind").toInt(), kind);
    QCOMPARE(read.value("hasInterval").toBool(), hasInterval);
    QCOMPARE(read.value("weekdays").toString(), weekdays);
    QCOMPARE(read.value("hasOrdinal").toBool(), hasOrdinal);
    QCOMPARE(read.value("day").toInt(), day);
    QCOMPARE(read.value("month").toInt(), month);
    // The empty rule stands for no repetition and counts as complete; it is the only row here that
    // may.
    QCOMPARE(XAPickerLogic::isCompleteRepeatRule(rule), rule.isEmpty());
    // Even when hasInterval is false the interval must be usable, so a caller never gets a 0 or a
    // value too wide for two digits.
    const int interval = read.value("interval").toInt();
    QVERIFY(interval >= 1 && interval <= 99);
}

// Whatever the fields, the composed rule has the length of its kind; an
// incomplete one is recognised as such.
void XAPickerLogicTest::composedRulesKeepTheirLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("weekdays");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("complete");
    QTest::newRow("interval 100 held to 99") << 1 << 100 << "" << 0 << 0 << 0 << "d99" << true;
    QTest::newRow("interval 0 held to 1") << 1 << 0 << "" << 0 << 0 << 0 << "d01" << true;
    // Flags that are not seven digits long are replaced by Sunday alone, which keeps the rule
    // complete.
    QTest::newRow("bad flags fall back") << 2 << 3 << "01" << 0 << 0 << 0 << "w03:1000000" << true;
    // A missing day or month leaves its place between the colons empty instead of getting a
    // made-up value, and isCompleteRepeatRule then refuses the text.
    QTest::newRow("monthly without day") << 3 << 1 << "" << 0 << 0 << 0 << "m01:0:" << false;
    QTest::newRow("yearly without month") << 4 << 1 << "" << 0 << 5 << 0 << "y01:0::04" << false;
    QTest::newRow("none") << 0 << 5 << "" << 0 << 0 << 0 << "" << true;
}

void XAPickerLogicTest::composedRulesKeepTheirLength()
{
    QFETCH(int, kind);
    QFETCH(int, interval);
    QFETCH(QString, weekdays);
    QFETCH(int, ordinal);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, rule);
    QFETCH(bool, complete);
    QCOMPARE(XAPickerLogic::composeRepeatRule(kind, interval, weekdays, ordinal, day, month), rule);
    QCOMPARE(XAPickerLogic::isCompleteRepeatRule(rule), complete);
}

void XAPickerLogicTest::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    // A century year is a leap year only if 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    QTest::newRow("february 1900") << 1900 << 2 << 28;
    QTest::newRow("february 2000") << 2000 << 2 << 29;
    QTest::newRow("february 2024") << 2024 << 2 << 29;
    QTest::newRow("february 2023") << 2023 << 2 << 28;
    QTest::newRow("april") << 2024 << 4 << 30;
    QTest::newRow("december") << 2024 << 12 << 31;
    // An impossible month has length 0, and its grid still has 42 cells, none of them enabled.
    QTest::newRow("month 13") << 2024 << 13 << 0;
}

void XAPickerLogicTest::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(XAPickerLogic::daysInMonth(year, month), days);
    // The grid has a fixed size of six rows of seven cells. Counting the enabled ones ties it to
    // daysInMonth, so the two cannot drift apart.
    const QVariantList cells = XAPickerLogic::monthCells(year, month, 0, 0);
    QCOMPARE(cells.size(), 42);
    int shown = 0;
    for (const QVariant &cell : cells)
        shown += cell.toMap().value("enabled").toBool();
    QCOMPARE(shown, days);
}

void XAPickerLogicTest::monthGridPlacesDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    // June 2024 begins on a Saturday: 30 days fill cells 7 to 36.
    QTest::newRow("saturday start, 30 days") << 2024 << 6 << 7 << 36;
    // March 2025 begins on a Saturday: 31 days reach the sixth row.
    QTest::newRow("saturday start, 31 days") << 2025 << 3 << 7 << 37;
    // September 2024 starts in the very first cell, with no empty row before it.
    QTest::newRow("sunday start") << 2024 << 9 << 1 << 30;
}

void XAPickerLogicTest::monthGridPlacesDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    // The last two arguments are the day to frame and the day to mark as selected.
    const QVariantList cells = XAPickerLogic::monthCells(year, month, 3, 5);
    // i is the cell number counted from 1, as in the table, and i - firstCell + 1 is the day. For
    // June 2024 cell 9 gives 9 - 7 + 1 = 3, the framed day, and cell 11 gives 5, the selected one.
    // Cells outside the month must be blank and carry neither mark.
    for (int i = 1; i <= 42; ++i) {
        const QVariantMap cell = cells.at(i - 1).toMap();
        const bool inMonth = i >= firstCell && i <= lastCell;
        QCOMPARE(cell.value("enabled").toBool(), inMonth);
        QCOMPARE(cell.value("text").toString(), inMonth ? QString::number(i - firstCell + 1) : QString());
        QCOMPARE(cell.value("code").toString(), inMonth ? QStringLiteral("d") : QString());
        QCOMPARE(cell.value("framed").toBool(), inMonth && i - firstCell + 1 == 3);
        QCOMPARE(cell.value("selected").toBool(), inMonth && i - firstCell + 1 == 5);
    }
}

// Each row of the date picker carries the number that the week lists and
// the filter bar give the same seven days.
void XAPickerLogicTest::weekRowsAreNumberedByTheWeekRule_data()
{
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("gridStart");
    QTest::addColumn<QVariantList>("numbers");
    // December 2026 begins on a Tuesday; the year has 53 ISO weeks.
    QTest::newRow("from Sunday: 13 to 19 December is week 51")
        << int(Qt::Sunday) << 2026 << 12 << QDate(2026, 11, 29) << QVariantList{49, 50, 51, 52, 53, 1};
    QTest::newRow("from Monday: 7 to 13 December is week 50")
        << int(Qt::Monday) << 2026 << 12 << QDate(2026, 11, 30) << QVariantList{49, 50, 51, 52, 53, 1};
    // November 2026 begins on a Sunday: a whole row of October comes first.
    QTest::newRow("from Sunday, the 1st opens a week")
        << int(Qt::Sunday) << 2026 << 11 << QDate(2026, 10, 25) << QVariantList{44, 45, 46, 47, 48, 49};
    // The week from 28 December 2026 to 3 January 2027 is still week 53 of the old year, so week 1
    // begins in the second row, on 4 January.
    QTest::newRow("from Monday, January after a 53-week year")
        << int(Qt::Monday) << 2027 << 1 << QDate(2026, 12, 28) << QVariantList{53, 1, 2, 3, 4, 5};
}

void XAPickerLogicTest::weekRowsAreNumberedByTheWeekRule()
{
    QFETCH(int, firstDayOfWeek);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QDate, gridStart);
    QFETCH(QVariantList, numbers);
    // Must come before the calls below, since both the grid and WeekRule depend on this shared
    // setting.
    WeekRule::setFirstDayOfWeek(Qt::DayOfWeek(firstDayOfWeek));
    const QVariantList rows = XAPickerLogic::weekNumbersOfMonthGrid(year, month);
    // A mismatch ends the test here, so the loop below can read six rows without a check of its
    // own.
    QCOMPARE(rows, numbers);
    for (int row = 0; row < 6; ++row) {
        // Every day of a row lies in the week of that number and starts it
        // on the row's first day.
        for (int day = 0; day < 7; ++day) {
            // gridStart comes from the table and not from the code under test, so a grid shifted
            // by a week would show up here. Row 2 of the first case runs from 29 November plus 14
            // days, 13 December, to 19 December.
            const QDate date = gridStart.addDays(7 * row + day);
            QCOMPARE(WeekRule::weekNumber(date), rows.at(row).toInt());
            QCOMPARE(WeekRule::weekStart(date), gridStart.addDays(7 * row));
            QCOMPARE(WeekRule::weekEnd(date), gridStart.addDays(7 * row + 6));
        }
    }
    // An impossible month gives no rows at all, unlike monthCells, which still returns its 42
    // cells.
    QVERIFY(XAPickerLogic::weekNumbersOfMonthGrid(year, 13).isEmpty());
}

void XAPickerLogicTest::timeCellsGiveHours_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hour");
    // On the twelve-hour dial 12 comes before 1: with "a" it becomes 0, with "p" it stays 12, and
    // the other "p" numbers gain 12, so 3 gives 15.
    QTest::newRow("a 12 is midnight") << "a" << 12 << 0;
    QTest::newRow("a 7") << "a" << 7 << 7;
    QTest::newRow("p 12 stays noon") << "p" << 12 << 12;
    QTest::newRow("p 3") << "p" << 3 << 15;
    QTest::newRow("h 23") << "h" << 23 << 23;
    // The failure value is -1 because 0 is a real hour, midnight.
    QTest::newRow("unknown code") << "x" << 3 << -1;
}

void XAPickerLogicTest::timeCellsGiveHours()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(int, hour);
    QCOMPARE(XAPickerLogic::hourForCell(code, number), hour);
}

void XAPickerLogicTest::dateTextsReadOnlyRealDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("stored date-time") << "2024-03-05 14:30:00 +0000" << true;
    QTest::newRow("date only") << "2024-02-29" << true;
    // Values out of range are refused, not carried over into the next month or year.
    QTest::newRow("month 13, day 45") << "2024-13-45" << false;
    QTest::newRow("29 february 2023") << "2023-02-29" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
}

void XAPickerLogicTest::dateTextsReadOnlyRealDates()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(XAPickerLogic::parseDateText(text).value("valid").toBool(), valid);
}

// The offset comes from the zone's rules for that date, minutes included.
void XAPickerLogicTest::composedDateCarriesZoneOffset_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");
    using kestrune::test::byZone;
    // The clock time is the same in all three texts and only the offset differs: the given time is
    // taken as local time and not converted.
    QTest::newRow("5 march 2024")
        << 2024 << 3 << 5 << "14:30:00"
        << byZone("2024-03-05 14:30:00 +0000", "2024-03-05 14:30:00 +0100", "2024-03-05 14:30:00 +0530");
    // The second zone has +0200 here but +0100 in March, so the offset has to be looked up for the
    // composed date, not for today. The time without seconds is filled up with :00.
    QTest::newRow("summer time")
        << 2024 << 7 << 1 << "09:05"
        << byZone("2024-07-01 09:05:00 +0000", "2024-07-01 09:05:00 +0200", "2024-07-01 09:05:00 +0530");
    // Paging from 31 January to February keeps the chosen day inside February.
    QTest::newRow("31 january paged to february")
        << 2024 << 2 << 31 << "08:00:00"
        << byZone("2024-02-29 08:00:00 +0000", "2024-02-29 08:00:00 +0100", "2024-02-29 08:00:00 +0530");
    // Only the day is held to its range. A bad month or time gives an empty text.
    QTest::newRow("impossible month") << 2024 << 13 << 1 << "08:00:00"
                                      << "";
    QTest::newRow("impossible time") << 2024 << 1 << 1 << "25:00:00"
                                     << "";
}

void XAPickerLogicTest::composedDateCarriesZoneOffset()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    QCOMPARE(XAPickerLogic::composeDateTime(year, month, day, time), expected);
}

void XAPickerLogicTest::durationColumns_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minuteIndex");
    // The minute column moves in steps of five, so index 6 is 30 minutes: 90 = 1 * 60 + 6 * 5. The
    // values carry a decimal point because Qt Test requires the type of a cell to match its
    // column.
    QTest::newRow("90") << 90.0 << 0 << 1 << 6;
    QTest::newRow("1500") << 1500.0 << 1 << 1 << 0;
    // Minutes between two steps are rounded down: 7 is shown as 5, index 1.
    QTest::newRow("7") << 7.0 << 0 << 0 << 1;
    QTest::newRow("3105") << 3105.0 << 2 << 3 << 9;
    // The day column ends at 89. Only the days are held there; hours and minutes still come from
    // the remainder, which is 0 for 144000 = 100 * 1440.
    QTest::newRow("100 days held to the last entry") << 144000.0 << 89 << 0 << 0;
    QTest::newRow("negative") << -30.0 << 0 << 0 << 0;
    // One more than an int can hold, which is why minutes are passed as double. The remainder
    // after whole days is about two hours, and the days are held to 89.
    QTest::newRow("2^31 minutes") << 2147483648.0 << 89 << 2 << 1;
}

void XAPickerLogicTest::durationColumns()
{
    QFETCH(double, minutes);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minuteIndex);
    const QVariantList columns = XAPickerLogic::durationColumns(minutes);
    QCOMPARE(columns.value(0).toInt(), days);
    QCOMPARE(columns.value(1).toInt(), hours);
    QCOMPARE(columns.value(2).toInt(), minuteIndex);
}

void XAPickerLogicTest::durationSetKeepsUntouchedDays_data()
{
    QTest::addColumn<double>("loaded");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minuteIndex");
    QTest::addColumn<int>("stored");
    // 2 * 1440 + 3 * 60 + 9 * 5 = 2880 + 180 + 45 = 3105.
    QTest::newRow("2 days 3 hours 45 mins") << 0.0 << 2 << 3 << 9 << 3105;
    // Minutes off the five-minute steps are not preserved: storing without turning anything
    // changes 7 into 5.
    QTest::newRow("7 minutes shown as 5") << 7.0 << 0 << 0 << 1 << 5;
    // If the day column still shows what the loaded value gave, the loaded days are kept: 89
    // stands for the real 100 here. Choosing 89 on purpose for such a value cannot be told apart
    // from leaving it alone.
    QTest::newRow("100 days untouched") << 144000.0 << 89 << 0 << 0 << 144000;
    // The kept 100 days and the new hours add up: 144000 + 2 * 60 = 144120.
    QTest::newRow("100 days, hours turned") << 144000.0 << 89 << 2 << 0 << 144120;
    // Once the day column differs from 89 it is taken at its word: 3 * 1440 = 4320.
    QTest::newRow("100 days, days turned") << 144000.0 << 3 << 0 << 0 << 4320;
    QTest::newRow("negative, untouched") << -30.0 << 0 << 0 << 0 << 0;
    // The kept 1491308 days plus 8 hours 45 minutes make 2147484045 minutes, beyond INT_MAX. The
    // sum has to be formed in a wider type and then held, or it would overflow.
    QTest::newRow("2^31 minutes untouched") << 2147483648.0 << 89 << 8 << 9 << INT_MAX;
}

void XAPickerLogicTest::durationSetKeepsUntouchedDays()
{
    QFETCH(double, loaded);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minuteIndex);
    QFETCH(int, stored);
    QCOMPARE(XAPickerLogic::durationFromColumns(loaded, days, hours, minuteIndex), stored);
}

void XAPickerLogicTest::indexesHeldToColumn_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("held");
    // An index past the end gives the last entry, count - 1, so 1500 in a column of 1400 becomes
    // 1399.
    QTest::newRow("review date 800 days ahead") << 1500.0 << 1400 << 1399;
    QTest::newRow("review date far back") << -100.0 << 1400 << 0;
    QTest::newRow("protection level 7") << 7.0 << 6 << 5;
    QTest::newRow("inside") << 3.0 << 6 << 3;
    // With no entries the result is 0, not -1, so a caller must check the count before using it to
    // read an entry.
    QTest::newRow("empty column") << 3.0 << 0 << 0;
}

void XAPickerLogicTest::indexesHeldToColumn()
{
    QFETCH(double, index);
    QFETCH(int, count);
    QFETCH(int, held);
    QCOMPARE(XAPickerLogic::clampIndex(index, count), held);
}

KESTRUNE_TEST(XAPickerLogicTest)
#include "xapickerlogictest.moc"
