/*
 * Table-driven tests for the XAHelper functions that handle durations as text. Colon and decimal
 * text is split into days, hours, minutes and a total, a count of minutes is written as
 * days:hours:minutes, and both plain minutes and colon text become a readable form. The tests use
 * no clock, locale or settings of their own, so the rows do not depend on each other.
 */
#include "app/xahelper.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>

class XAHelperDurationTest : public QObject
{
    Q_OBJECT
private slots:
    void readsDurationText_data();
    void readsDurationText();
    void writesMinutesAsDurationText_data();
    void writesMinutesAsDurationText();
    void readableDuration_data();
    void readableDuration();
};

// Colons separate days, hours and minutes, and a decimal sign marks a fraction of an hour. The
// total is days * 1440 + hours * 60 + minutes, so 1:2:30 gives 1440 + 120 + 30 = 1590.
void XAHelperDurationTest::readsDurationText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("total");

    QTest::newRow("days:hours:minutes") << "1:2:30" << 1 << 2 << 30 << 1590;
    QTest::newRow("hours:minutes") << "2:30" << 0 << 2 << 30 << 150;
    QTest::newRow("decimal point") << "1.5" << 0 << 1 << 30 << 90;
    QTest::newRow("decimal comma") << "1,25" << 0 << 1 << 15 << 75;
    // The leading zero of the fraction matters: 0.05 * 60 is 3 minutes, whereas reading the digits
    // as 5 tenths would give 30.
    QTest::newRow("small fraction") << "1.05" << 0 << 1 << 3 << 63;
    // 0.7 * 60 is 42, but binary fractions can land just below a whole number, and cutting instead
    // of rounding could then give 41.
    QTest::newRow("fraction rounds to the nearest minute") << "1.7" << 0 << 1 << 42 << 102;
    QTest::newRow("tenth of an hour") << "0.9" << 0 << 0 << 54 << 54;
    QTest::newRow("36 seconds round up to a minute") << "1.01" << 0 << 1 << 1 << 61;
    QTest::newRow("18 seconds round down") << "1.005" << 0 << 1 << 0 << 60;
    // Text without a colon or decimal sign gives zero in all four functions. The readable form
    // tested further down does take such text as minutes.
    QTest::newRow("plain minutes are not duration text") << "90" << 0 << 0 << 0 << 0;
    QTest::newRow("three colons") << "1:2:3:4" << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
    QTest::newRow("letters") << "a:b:c" << 0 << 0 << 0 << 0;
    QTest::newRow("empty parts") << "::" << 0 << 0 << 0 << 0;
    // A bad fraction is dropped and the whole hours are kept, so this row and the next give 60
    // minutes and not zero.
    QTest::newRow("two decimal signs") << "1.5.3" << 0 << 1 << 0 << 60;
    QTest::newRow("fraction not digits") << "1.5e3" << 0 << 1 << 0 << 60;
    QTest::newRow("negative days") << "-1:0:0" << -1 << 0 << 0 << -1440;
    // The day count itself fits into an int, but multiplied by 1440 it does not. The total stops
    // at the largest int instead of overflowing.
    QTest::newRow("total beyond int is capped")
        << "2147483647:0:0" << std::numeric_limits<int>::max() << 0 << 0 << std::numeric_limits<int>::max();
}

// Checks the three parts and the total from the same text, so the functions cannot drift apart in
// what they accept.
void XAHelperDurationTest::readsDurationText()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, total);
    QCOMPARE(XAHelper::daysFromDurationString(text), days);
    QCOMPARE(XAHelper::hoursFromDurationString(text), hours);
    QCOMPARE(XAHelper::minutesFromDurationString(text), minutes);
    QCOMPARE(XAHelper::durationStringToMinutes(text), total);
}

void XAHelperDurationTest::writesMinutesAsDurationText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a day and an hour") << 1500 << "1:1:0";
    QTest::newRow("minutes only") << 45 << "0:0:45";
    QTest::newRow("zero") << 0 << "0:0:0";
    // Division in C++ truncates towards zero and the remainder keeps the sign, so -90 splits into
    // -1 hour and -30 minutes. Each part carries its own minus, and the sum is -90 again.
    QTest::newRow("negative") << -90 << "0:-1:-30";
}

void XAHelperDurationTest::writesMinutesAsDurationText()
{
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    const QString text = XAHelper::minutesToDurationString(minutes);
    QCOMPARE(text, expected);
    // The written text must read back to the same number of minutes, negative values included.
    QCOMPARE(XAHelper::durationStringToMinutes(text), minutes);
}

// Plain numbers are minutes: 1590 is one day (1440), two hours (120) and 30 minutes. The long form
// leaves out parts that are zero, and its units stay plural even for 1.
void XAHelperDurationTest::readableDuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortForm");
    QTest::addColumn<QString>("longForm");

    QTest::newRow("an hour") << "60"
                             << "01:00h"
                             << "1 hours";
    QTest::newRow("ninety minutes") << "90"
                                    << "01:30h"
                                    << "1 hours, 30 minutes";
    QTest::newRow("a day and an hour") << "1500"
                                       << "1d 01:00h"
                                       << "1 days, 1 hours";
    // No hours or minutes remain after 2 * 1440, so the short form ends after the day part,
    // including its trailing space.
    QTest::newRow("two days") << "2880"
                              << "2d "
                              << "2 days";
    QTest::newRow("day, hours, minutes") << "1590"
                                         << "1d 02:30h"
                                         << "1 days, 2 hours, 30 minutes";
    QTest::newRow("minutes") << "45"
                             << "00:45h"
                             << "45 minutes";
    // The short form shows 00 hours where the long form skips them.
    QTest::newRow("a day and minutes") << "1445"
                                       << "1d 00:05h"
                                       << "1 days, 5 minutes";
    QTest::newRow("old colon text") << "1:2:30"
                                    << "1d 02:30h"
                                    << "1 days, 2 hours, 30 minutes";
    // Zero, negative, empty and non-numeric text all give an empty string in both forms.
    QTest::newRow("zero") << "0"
                          << ""
                          << "";
    QTest::newRow("negative") << "-90"
                              << ""
                              << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("not a number") << "soon"
                                  << ""
                                  << "";
}

void XAHelperDurationTest::readableDuration()
{
    QFETCH(QString, text);
    QFETCH(QString, shortForm);
    QFETCH(QString, longForm);
    QCOMPARE(XAHelper::readableStringFromDurationString(text, true), shortForm);
    QCOMPARE(XAHelper::readableStringFromDurationString(text, false), longForm);
}

KESTRUNE_TEST(XAHelperDurationTest)
#include "xahelperdurationtest.moc"
