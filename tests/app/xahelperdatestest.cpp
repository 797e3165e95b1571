/*
 * Table-driven Qt tests for the XAHelper functions that turn date and time text into instants and
 * back. Stored text is read, shown and compared, and typed text is normalised and moved to UTC.
 * Expected values that depend on the local zone go through byZone, whose three arguments hold the
 * answers for UTC, Berlin and a zone at UTC+05:30. The tests share two pieces of global state, the
 * fixed Clock and the default QLocale, and cleanup puts both back.
 */
#include "app/xahelper.h"
#include "core/clock.h"
#include "support/testregistry.h"
#include "support/testzone.h"

#include <QLocale>
#include <QTest>

using kestrune::test::byZone;

namespace {
// Gives the tables instants that do not depend on the zone the process runs in. An impossible date
// gives an invalid QDateTime, since Qt does not carry extra days into the next month.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
} // namespace

// Qt Test finds the tests through the private slots. A slot with the suffix _data fills the table
// for the slot of the same name, which then runs once per row; cleanup is a reserved name and not
// a test.
class XAHelperDatesTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void readsStoredText_data();
    void readsStoredText();
    void showsStoredTextInLocalTime_data();
    void showsStoredTextInLocalTime();
    void showsStoredTextInLocaleFormats_data();
    void showsStoredTextInLocaleFormats();
    void writesUtcText_data();
    void writesUtcText();
    void overdueComparesInstants_data();
    void overdueComparesInstants();
    void typedLocalTextBecomesUtcByTheDatesOwnRules_data();
    void typedLocalTextBecomesUtcByTheDatesOwnRules();
    void typedDatesInLocaleFormats_data();
    void typedDatesInLocaleFormats();
    void typedTimes_data();
    void typedTimes();
    void offsetTextOfNow_data();
    void offsetTextOfNow();
    void namesOfWeekdaysAndMonths_data();
    void namesOfWeekdaysAndMonths();
};

// Qt Test calls this after every data row, also when the row failed. Without it a clock fixed in
// 2018 or a German default locale would leak into later rows. Expected texts such as "5/4/18 10:30
// PM" are written for the US English locale set here.
void XAHelperDatesTest::cleanup()
{
    Clock::reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The readable rows are 19 or 25 characters long. The short form is taken as UTC, and the long
// form has the hours of its offset subtracted: 12:11:12 +0200 gives 10:11:12, and 05:11:12 -0500
// gives 10:11:12 as well.
void XAHelperDatesTest::readsStoredText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("instant"); // invalid: no date

    const QDateTime may4 = utc(2018, 5, 4, 10, 11, 12);
    QTest::newRow("utc text") << "2018-05-04 10:11:12 +0000" << may4;
    QTest::newRow("19 characters are utc") << "2018-05-04 10:11:12" << may4;
    QTest::newRow("two hours east") << "2018-05-04 12:11:12 +0200" << may4;
    QTest::newRow("five hours west") << "2018-05-04 05:11:12 -0500" << may4;
    // Only the five hours count here: 10:11:12 becomes 05:11:12. Taking the 30 minutes as well
    // would give 04:41:12.
    QTest::newRow("offset minutes ignored") << "2018-05-04 10:11:12 +0530" << utc(2018, 5, 4, 5, 11, 12);
    // Letters in the offset count as an offset of zero, while a letter in the date or time, as in
    // the "1x" seconds below, makes the whole text unreadable.
    QTest::newRow("offset not a number") << "2018-05-04 10:11:12 xxxxx" << may4;
    // 01:00 minus two hours has to move day, month and year together, to 23:00 on 31 December
    // 2017.
    QTest::newRow("offset crosses the year") << "2018-01-01 01:00:00 +0200" << utc(2017, 12, 31, 23, 0);
    QTest::newRow("leap day") << "2020-02-29 00:00:00 +0000" << utc(2020, 2, 29, 0, 0);

    QTest::newRow("empty") << "" << QDateTime();
    // These texts start with a readable date, so only their length gives them away. Missing
    // seconds, a cut offset and a trailing space are each enough for rejection.
    QTest::newRow("16 characters") << "2018-05-04 10:11" << QDateTime();
    QTest::newRow("23 characters") << "2018-05-04 10:11:12 +00" << QDateTime();
    QTest::newRow("26 characters") << "2018-05-04 10:11:12 +0000 " << QDateTime();
    // From here on the length is right and the fields themselves must be checked. Nothing is
    // carried over: 30 February does not become 2 March, and hour 24 does not become the next
    // midnight.
    QTest::newRow("month 13") << "2018-13-04 10:11:12 +0000" << QDateTime();
    QTest::newRow("february 30") << "2018-02-30 10:11:12 +0000" << QDateTime();
    QTest::newRow("29 february of a common year") << "2019-02-29 10:11:12" << QDateTime();
    QTest::newRow("hour 24") << "2018-05-04 24:00:00 +0000" << QDateTime();
    QTest::newRow("minute 60") << "2018-05-04 10:60:00 +0000" << QDateTime();
    QTest::newRow("iso separator") << "2018-05-04T10:11:12 +0000" << QDateTime();
    QTest::newRow("letter in the seconds") << "2018-05-04 10:11:1x +0000" << QDateTime();
    // A plain number conversion would accept "+018" as 18, so the year has to be checked for
    // digits to pass this row.
    QTest::newRow("sign in the year") << "+018-05-04 10:11:12 +0000" << QDateTime();
    // These are 25 letters, exactly the long form's length, so a length check alone cannot reject
    // them.
    QTest::newRow("not a date") << "abcdefghijklmnopqrstuvwxy" << QDateTime();
}

// Runs both readers on the same text. They must agree on whether it is readable and on the
// instant, and differ only in the time spec of the result.
void XAHelperDatesTest::readsStoredText()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, instant);

    const QDateTime fast = XAHelper::sqlDateToUtcDateTime(text);
    const QDateTime local = XAHelper::sqlDateToQDateTime(text);
    QCOMPARE(fast.isValid(), instant.isValid());
    QCOMPARE(local.isValid(), instant.isValid());
    if (!instant.isValid())
        return;
    // QDateTime compares instants, so a UTC value equals a local value for the same moment. The
    // separate timeSpec checks are what tell the two readers apart.
    QCOMPARE(fast, instant);
    QCOMPARE(fast.timeSpec(), Qt::UTC);
    QCOMPARE(local, instant);
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
}

void XAHelperDatesTest::showsStoredTextInLocalTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Berlin changed to summer time at 01:00 UTC on 25 March 2018 and back
    // at 01:00 UTC on 28 October 2018.
    QTest::newRow("before spring change")
        << "2018-03-25 00:30:00 +0000"
        << byZone("2018-03-25 00:30:00", "2018-03-25 01:30:00", "2018-03-25 06:00:00");
    // One hour after the row above in UTC, but two hours later on a Berlin clock: 00:30 + 1 is
    // 01:30, and 01:30 + 2 is 03:30.
    QTest::newRow("after spring change")
        << "2018-03-25 01:30:00 +0000"
        << byZone("2018-03-25 01:30:00", "2018-03-25 03:30:00", "2018-03-25 07:00:00");
    QTest::newRow("before autumn change")
        << "2018-10-28 00:30:00 +0000"
        << byZone("2018-10-28 00:30:00", "2018-10-28 02:30:00", "2018-10-28 06:00:00");
    // Berlin shows 02:30 for this row and the one above, first at +2 and then at +1. Local text
    // without an offset therefore cannot be turned back into a unique instant.
    QTest::newRow("after autumn change")
        << "2018-10-28 01:30:00 +0000"
        << byZone("2018-10-28 01:30:00", "2018-10-28 02:30:00", "2018-10-28 07:00:00");
    // 20:00 plus 5:30 is 01:30 on the next day, so the year in the text has to change along with
    // the time.
    QTest::newRow("new year in the east")
        << "2018-12-31 20:00:00 +0000"
        << byZone("2018-12-31 20:00:00", "2018-12-31 21:00:00", "2019-01-01 01:30:00");
    QTest::newRow("unreadable") << "2018-12-31"
                                << "";
}

void XAHelperDatesTest::showsStoredTextInLocalTime()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::sqlDateToLocaleAdjustedDate(text), expected);
}

// 22:30 UTC is late enough for Berlin and the third zone to be on 5 May already. The date-only row
// therefore also proves that the conversion to local time comes before the date is taken out.
void XAHelperDatesTest::showsStoredTextInLocaleFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("timeOnly");
    QTest::addColumn<bool>("dateOnly");
    QTest::addColumn<QString>("expected");

    const QString text = QStringLiteral("2018-05-04 22:30:00 +0000");
    QTest::newRow("date and time") << text << false << false
                                   << byZone("5/4/18 10:30 PM", "5/5/18 12:30 AM", "5/5/18 4:00 AM");
    QTest::newRow("time only") << text << true << false << byZone("10:30 PM", "12:30 AM", "4:00 AM");
    QTest::newRow("date only") << text << false << true << byZone("5/4/18", "5/5/18", "5/5/18");
    QTest::newRow("time wins over date") << text << true << true << byZone("10:30 PM", "12:30 AM", "4:00 AM");
    QTest::newRow("empty") << "" << false << false << "";
    // The space between date and time stays even though both halves are empty. Empty input is a
    // separate case and gives an empty string, as the row above shows.
    QTest::newRow("unreadable, date and time") << "2018-05-04" << false << false << " ";
    QTest::newRow("unreadable, date only") << "2018-05-04" << false << true << "";
    QTest::newRow("unreadable, time only") << "2018-05-04" << true << false << "";
}

void XAHelperDatesTest::showsStoredTextInLocaleFormats()
{
    QFETCH(QString, text);
    QFETCH(bool, timeOnly);
    QFETCH(bool, dateOnly);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::sqlDateToLocaleDate(text, timeOnly, dateOnly), expected);
    // The date-only function must match the general one called with dateOnly alone. The row with
    // both flags is left out because its expected text is a time.
    if (!timeOnly && dateOnly)
        QCOMPARE(XAHelper::sqlDateToLocaleDateOnly(text), expected);
}

void XAHelperDatesTest::writesUtcText_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");

    // 7200 seconds is two hours east, so 12:11:12 is written as 10:11:12.
    QTest::newRow("offset") << QDateTime(QDate(2018, 5, 4), QTime(12, 11, 12), Qt::OffsetFromUTC, 7200)
                            << "2018-05-04 10:11:12 +0000";
    // The fraction is cut, not rounded: 999 milliseconds do not push the text to 10:11:13.
    QTest::newRow("milliseconds dropped") << QDateTime(QDate(2018, 5, 4), QTime(10, 11, 12, 999), Qt::UTC)
                                          << "2018-05-04 10:11:12 +0000";
    // Midnight in a Berlin winter (+1) is 23:00 UTC on the day before. The summer row needs +2
    // there, so the offset has to come from the value's own date.
    QTest::newRow("local winter")
        << QDateTime(QDate(2018, 1, 15), QTime(0, 0), Qt::LocalTime)
        << byZone("2018-01-15 00:00:00 +0000", "2018-01-14 23:00:00 +0000", "2018-01-14 18:30:00 +0000");
    QTest::newRow("local summer")
        << QDateTime(QDate(2018, 7, 15), QTime(9, 0), Qt::LocalTime)
        << byZone("2018-07-15 09:00:00 +0000", "2018-07-15 07:00:00 +0000", "2018-07-15 03:30:00 +0000");
    // The year is padded to four digits, which keeps the text at the 25 characters the readers
    // accept.
    QTest::newRow("first year") << QDateTime(QDate(1, 1, 1), QTime(12, 0), Qt::UTC) << "0001-01-01 12:00:00 +0000";
    QTest::newRow("invalid") << QDateTime() << "";
    // A fifth year digit would make 26 characters, a length the readers reject, so no text is
    // written at all.
    QTest::newRow("five-digit year") << QDateTime(QDate(10000, 1, 1), QTime(12, 0), Qt::UTC) << "";
}

void XAHelperDatesTest::writesUtcText()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    const QString text = XAHelper::qDateTimeToSQLDate(value);
    QCOMPARE(text, expected);
    // Round trip through the reader, compared in whole seconds because the milliseconds are lost
    // on the way out. An empty text holds no instant to compare.
    if (!expected.isEmpty())
        QCOMPARE(XAHelper::sqlDateToQDateTime(text).toSecsSinceEpoch(), value.toSecsSinceEpoch());
}

// The result depends on whether a comparison is given. Without one, the date is measured against
// now: 1 if it is earlier, 0 if not. With one, it is measured against that: 3 if earlier, 2 if
// equal or later.
void XAHelperDatesTest::overdueComparesInstants_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<int>("expected");

    // Now is 2018-05-04 12:00:00 UTC.
    QTest::newRow("yesterday") << "2018-05-03 12:00:00 +0000"
                               << "" << 1;
    QTest::newRow("a second ago") << "2018-05-04 11:59:59 +0000"
                                  << "" << 1;
    QTest::newRow("now") << "2018-05-04 12:00:00 +0000"
                         << "" << 0;
    QTest::newRow("tomorrow") << "2018-05-05 12:00:00 +0000"
                              << "" << 0;
    // 14:30 at +0200 is 12:30 UTC, half an hour after the fixed now, so the result is 0.
    QTest::newRow("later today written with an offset") << "2018-05-04 14:30:00 +0200"
                                                        << "" << 0;
    // An unreadable date counts as earlier than anything: 1 against now here, and 3 against a
    // comparison further down.
    QTest::newRow("unreadable") << "garbage"
                                << "" << 1;
    QTest::newRow("before comparison") << "2018-05-03 12:00:00 +0000"
                                       << "2018-05-04 00:00:00 +0000" << 3;
    QTest::newRow("after comparison") << "2030-01-02 00:00:00 +0000"
                                      << "2030-01-01 00:00:00 +0000" << 2;
    // The same instant in the short and the long form. It lies before now and still gives 2, so a
    // given comparison replaces now, and equal does not count as earlier.
    QTest::newRow("equal to comparison") << "2018-05-03 12:00:00"
                                         << "2018-05-03 12:00:00 +0000" << 2;
    QTest::newRow("unreadable date, comparison given") << "garbage"
                                                       << "2018-05-03 12:00:00 +0000" << 3;
    // An unreadable comparison does not fall back to now, which would give 1 for this date.
    QTest::newRow("unreadable comparison") << "2018-05-03 12:00:00 +0000"
                                           << "garbage" << 2;
}

void XAHelperDatesTest::overdueComparesInstants()
{
    QFETCH(QString, date);
    QFETCH(QString, comparison);
    QFETCH(int, expected);
    // Must be set before the call, since the rows with an empty comparison are measured against
    // this noon.
    Clock::setFixed(utc(2018, 5, 4, 12, 0));
    QCOMPARE(XAHelper::isSQLDateOverdue(date, comparison), expected);
}

void XAHelperDatesTest::typedLocalTextBecomesUtcByTheDatesOwnRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // Berlin is at +1 in January, so midnight is 23:00 UTC. The test fixes the clock in July, and
    // using that day's +2 would wrongly give 22:00.
    QTest::newRow("january date typed in july")
        << "2018-01-15 00:00:00"
        << byZone("2018-01-15 00:00:00 +0000", "2018-01-14 23:00:00 +0000", "2018-01-14 18:30:00 +0000");
    QTest::newRow("date alone is midnight")
        << "2018-01-15"
        << byZone("2018-01-15 00:00:00 +0000", "2018-01-14 23:00:00 +0000", "2018-01-14 18:30:00 +0000");
    QTest::newRow("summer")
        << "2018-07-15 09:00:00"
        << byZone("2018-07-15 09:00:00 +0000", "2018-07-15 07:00:00 +0000", "2018-07-15 03:30:00 +0000");
    // This row and the next put noon on either side of the change: 11:00 UTC at +1 on 24 March,
    // 10:00 UTC at +2 on 26 March.
    QTest::newRow("day before spring change")
        << "2018-03-24 12:00:00"
        << byZone("2018-03-24 12:00:00 +0000", "2018-03-24 11:00:00 +0000", "2018-03-24 06:30:00 +0000");
    QTest::newRow("day after spring change")
        << "2018-03-26 12:00:00"
        << byZone("2018-03-26 12:00:00 +0000", "2018-03-26 10:00:00 +0000", "2018-03-26 06:30:00 +0000");
    QTest::newRow("day before autumn change")
        << "2018-10-27 12:00:00"
        << byZone("2018-10-27 12:00:00 +0000", "2018-10-27 10:00:00 +0000", "2018-10-27 06:30:00 +0000");
    QTest::newRow("day after autumn change")
        << "2018-10-29 12:00:00"
        << byZone("2018-10-29 12:00:00 +0000", "2018-10-29 11:00:00 +0000", "2018-10-29 06:30:00 +0000");
    // 02:30 does not exist in Berlin that night: it is read as 03:30 summer time.
    QTest::newRow("hour skipped in spring")
        << "2018-03-25 02:30:00"
        << byZone("2018-03-25 02:30:00 +0000", "2018-03-25 01:30:00 +0000", "2018-03-24 21:00:00 +0000");
    // 02:30 happens twice in Berlin that night: the first, in summer time.
    QTest::newRow("hour repeated in autumn")
        << "2018-10-28 02:30:00"
        << byZone("2018-10-28 02:30:00 +0000", "2018-10-28 00:30:00 +0000", "2018-10-27 21:00:00 +0000");
    // Together with the date this makes three parts, split at the spaces. 10:30 PM is 22:30 local
    // time, which is 20:30 UTC in Berlin.
    QTest::newRow("12-hour clock in two parts")
        << "2018-05-04 10:30 PM"
        << byZone("2018-05-04 22:30:00 +0000", "2018-05-04 20:30:00 +0000", "2018-05-04 17:00:00 +0000");
    QTest::newRow("short numbers")
        << "2018-5-4 9:15"
        << byZone("2018-05-04 09:15:00 +0000", "2018-05-04 07:15:00 +0000", "2018-05-04 03:45:00 +0000");

    // The remaining rows must give an empty text, not a partial result. In "someday 10:00:00" the
    // time is readable and in "2018-05-04 25:00:00" the date is, but one good half is not enough.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("not a date") << "garbage"
                                << "";
    QTest::newRow("date unreadable") << "someday 10:00:00"
                                     << "";
    QTest::newRow("month 13") << "2018-13-01 10:00:00"
                              << "";
    QTest::newRow("february 30") << "2018-02-30"
                                 << "";
    // Dashes mean year first, so 2018 stands in the place of the day and no date results.
    QTest::newRow("day first") << "04-05-2018"
                               << "";
    QTest::newRow("hour 25") << "2018-05-04 25:00:00"
                             << "";
    QTest::newRow("pm after a 24-hour time") << "2018-05-04 13:00 PM"
                                             << "";
    QTest::newRow("four parts") << "2018-05-04 10:00 PM UTC"
                                << "";
}

void XAHelperDatesTest::typedLocalTextBecomesUtcByTheDatesOwnRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The offset in force when the user types must not matter.
    Clock::setFixed(utc(2018, 7, 1, 12, 0));
    const QString stored = XAHelper::localeDateToSQLDate(typed);
    QCOMPARE(stored, expected);
    // Whatever is written for storage must be accepted by the reader of stored text.
    if (!expected.isEmpty())
        QVERIFY(XAHelper::sqlDateToQDateTime(stored).isValid());
}

void XAHelperDatesTest::typedDatesInLocaleFormats_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("year first with dashes") << us << "2018-5-4"
                                            << "2018-05-04";
    // The parts are padded by position, 04 to 0004, and 2018 stays in the day's place. This step
    // only rearranges dashed text; it does not check that the result is a real date.
    QTest::newRow("dashes are always year first") << us << "04-05-2018"
                                                  << "0004-05-2018";
    // Dashed text needs exactly two dashes: one, as here, or three, as in the next row, give an
    // empty result.
    QTest::newRow("two dashes only") << us << "2018-05"
                                     << "";
    QTest::newRow("four dashes") << us << "2018-05-04-01"
                                 << "";
    QTest::newRow("text date") << us << "Fri May 4 2018"
                               << "2018-05-04";
    // Qt's own parsing puts a two-digit year in the 1900s by default, so reaching 2018 from "18"
    // takes a shift of a century.
    QTest::newRow("us short, two-digit year") << us << "5/4/18"
                                              << "2018-05-04";
    QTest::newRow("us long") << us << "Friday, May 4, 2018"
                             << "2018-05-04";
    // The British short format puts the day first, so this is 4 May and not 5 April. The year is
    // already complete and must not be shifted.
    QTest::newRow("gb short, four-digit year stays") << gb << "04/05/2018"
                                                     << "2018-05-04";
    QTest::newRow("de short, two-digit year") << de << "04.05.18"
                                              << "2018-05-04";
    // Dots are not the US format, yet the text is read as day, month, year under that locale too.
    QTest::newRow("dotted fallback") << us << "4.5.2018"
                                     << "2018-05-04";
    QTest::newRow("us short, february 30") << us << "2/30/18"
                                           << "";
    // Read day first, the month is 13. The text is not tried again as month first, which would
    // have given 13 April.
    QTest::newRow("dotted, month 13") << us << "4.13.2018"
                                      << "";
    QTest::newRow("empty") << us << ""
                           << "";
    QTest::newRow("garbage") << us << "next tuesday"
                             << "";
}

void XAHelperDatesTest::typedDatesInLocaleFormats()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The conversion takes no locale argument and follows the default one, so this has to come
    // before the call.
    QLocale::setDefault(locale);
    QCOMPARE(XAHelper::convertLocaleDateToSQLNotation(typed), expected);
}

// Missing minutes and seconds are filled with 00, and PM adds 12 to the hour except at 12. So 9 pm
// gives 21, 12:30 PM stays at 12, and 12:30 AM goes to 00.
void XAHelperDatesTest::typedTimes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hour with pm") << "9 pm"
                                  << "21:00:00";
    QTest::newRow("hour and minute") << "9:15"
                                     << "09:15:00";
    QTest::newRow("full") << "09:15:30"
                          << "09:15:30";
    QTest::newRow("pm joined") << "10:30PM"
                               << "22:30:00";
    QTest::newRow("a.m.") << "9 a.m."
                          << "09:00:00";
    QTest::newRow("noon") << "12:30 PM"
                          << "12:30:00";
    QTest::newRow("midnight") << "12:30 AM"
                              << "00:30:00";
    QTest::newRow("three colons") << "1:2:3:4"
                                  << "";
    QTest::newRow("letters count as zero") << "x:y"
                                           << "00:00:00";
    // No wrap-round into a plausible time: the reader rejects this hour.
    QTest::newRow("hour at the int limit, pm") << "2147483647 PM"
                                               << "2147483659:00:00";
}

// The result is text in a fixed notation, not a checked time. That is why 2147483647 + 12 can
// appear as hour 2147483659, a sum that needs a type wider than a 32-bit int.
void XAHelperDatesTest::typedTimes()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::convertLocaleTimeToSQLNotation(typed), expected);
}

// Berlin gives +0100 or +0200 depending on the date of now, so each row fixes its own clock. The
// third zone gives +0500: the text carries whole hours only.
void XAHelperDatesTest::offsetTextOfNow_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("winter") << utc(2018, 1, 15, 12, 0) << byZone("+0000", "+0100", "+0500");
    QTest::newRow("summer") << utc(2018, 7, 15, 12, 0) << byZone("+0000", "+0200", "+0500");
}

void XAHelperDatesTest::offsetTextOfNow()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    Clock::setFixed(now);
    QCOMPARE(XAHelper::getLocaleTimeZoneOffset(), expected);
}

// The dates reach the ends of the ranges: Monday and Sunday are days 1 and 7 in Qt, January and
// December months 1 and 12. An invalid date must give empty names.
void XAHelperDatesTest::namesOfWeekdaysAndMonths_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("shortWeekday");
    QTest::addColumn<QString>("month");
    QTest::newRow("monday in may") << QDate(2018, 5, 7) << "Monday"
                                   << "MON"
                                   << "May";
    QTest::newRow("sunday in january") << QDate(2018, 1, 7) << "Sunday"
                                       << "SUN"
                                       << "January";
    QTest::newRow("saturday in december") << QDate(2018, 12, 29) << "Saturday"
                                          << "SAT"
                                          << "December";
    QTest::newRow("invalid") << QDate() << ""
                             << ""
                             << "";
}

void XAHelperDatesTest::namesOfWeekdaysAndMonths()
{
    QFETCH(QDate, date);
    QFETCH(QString, weekday);
    QFETCH(QString, shortWeekday);
    QFETCH(QString, month);
    QCOMPARE(XAHelper::getWeekdayAsString(date), weekday);
    QCOMPARE(XAHelper::getWeekdayAsShortString(date), shortWeekday);
    QCOMPARE(XAHelper::getMonthAsString(date), month);
}

// The moc file is included below because the Q_OBJECT class is defined in a source file and has no
// header for moc to process.
KESTRUNE_TEST(XAHelperDatesTest)
#include "xahelperdatestest.moc"
