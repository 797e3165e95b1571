/*
 * Tests two calendars built in QML: a small picker driven through the ExtCalJS script, and the
 * PickerReviewDate components that keep a UTC date text in sqlDTS. A test loads one of them into
 * its own PickerScene, sets a date text or clicks cells, then reads cell properties, the header
 * and footer texts and the calls the scene's handler recorded. The pinned clock decides which day
 * counts as today and which month is shown without a date. Expected texts that depend on the local
 * time zone come from byZone, whose values are given in the order UTC, Berlin, Kolkata. Cell names
 * differ between the two: "xld21" is index 21 in the bar picker, but row 2, column 1 in the review
 * calendar.
 */
#include "pickerscene.h"

#include "app/xapickerlogic.h"
#include "core/clock.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "support/testzone.h"

#include <QQuickItem>
#include <QTest>

// The calendar bar's script in a stand-in of the bar's date picker (the
// properties and cells it names), and the review-date calendar, with the
// program's clock pinned.
class CalendarPickerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textsThatAreNoDateLeavePickerDisabled_data();
    void textsThatAreNoDateLeavePickerDisabled();
    void monthGridFollowsPaging();
    void timeCellsAndPagingCompose_data();
    void timeCellsAndPagingCompose();
    void reviewDateCalendarShowsStoredDate();
    void monthGridCellsAndLabels_data();
    void monthGridCellsAndLabels();
    void clockCellsAndHeaders();
    void chosenLocalTimeIsHandedOnAsUTC_data();
    void chosenLocalTimeIsHandedOnAsUTC();
    void storedDateIsShownAsLocalTime();
    void removingTheDateClearsIt();
    void outOfRangeInputChangesNothing_data();
    void outOfRangeInputChangesNothing();

private:
    // The target field comes back as the first word after "dateChanged" and also picks the
    // footer's wording. Tests that name none work on review_dt, whose empty footer is "No
    // Reminder".
    bool loadCalendar(PickerScene &scene, const QByteArray &targetField = "review_dt");
    QStringList selectedCells(PickerScene &scene, const QString &prefix, int cells);
    bool loadBarPicker(PickerScene &scene);
    // Looks the item up by the objectName given in loadBarPicker's QML text, so it is of use only
    // after that load has succeeded.
    QObject *picker(PickerScene &scene) { return scene.item("barCalendarPicker"); }
    QVariant call(PickerScene &scene, const char *function, const QVariantList &arguments);
};

// Qt Test runs this before each test function and again for each data row. The time is local, so
// today is 31 January 2024 in whichever zone the tests run.
void CalendarPickerTest::init()
{
    Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30), Qt::LocalTime));
}

// Qt Test runs this even when a QVERIFY or QCOMPARE has left the test early, so the pinned time
// does not reach the next test.
void CalendarPickerTest::cleanup()
{
    Clock::reset();
}

// The picker of the calendar bar as its script needs it: the named
// properties and the 42 day cells, handing its text on to the task view.
bool CalendarPickerTest::loadBarPicker(PickerScene &scene)
{
    // Property and function names here are those the script reads, so they must match it exactly.
    // The cell arrays are filled in Component.onCompleted, when the Repeaters have made their
    // items, and in index order, since a cell's place in dayCells decides its weekday and week.
    // The call() function puts the picker in front of the given arguments, so a test passes only
    // what follows it.
    return scene.load("import Map 1.0\nimport Map.Widgets 1.0",
                      "Item { id: barCalendarPicker; objectName: \"barCalendarPicker\"; width: 280; height: 240\n"
                      " property int theYear: 0; property int theMonth: 0; property int theDay: 0\n"
                      " property string theTime: \"00:00:00\"; property int displayYear: 0; property int displayMonth: 0\n"
                      " property string currentMonth: \"\"; property string currentYear: \"\"\n"
                      " property string sqlDTS: \"\"\n"
                      " property var dayCells: []; property var headerCells: []\n"
                      " function pickerbarCalendarSelectionChanged(dts) { QtHandler.pickerbarCalendarSelectionChanged(dts) }\n"
                      " function doOp(opcode, operation) { ExtCalJS.doOp(barCalendarPicker, opcode, operation) }\n"
                      " function call(name, args) { return ExtCalJS[name].apply(null, [barCalendarPicker].concat(args)) }\n"
                      " Grid { columns: 7\n"
                      "  Repeater { id: headers; model: 7; PickerDateButton { width: 40; height: 20; header: true;"
                      " buttonMode: false; enabled: false } }\n"
                      "  Repeater { id: days; model: 42; PickerDateButton { required property int index;"
                      " objectName: \"xld\" + index; width: 40; height: 30; calendar: barCalendarPicker } } }\n"
                      " Component.onCompleted: { var d = []; for (var i = 0; i < 42; ++i) d.push(days.itemAt(i));"
                      " dayCells = d; var h = []; for (var j = 0; j < 7; ++j) h.push(headers.itemAt(j)); headerCells = h }\n"
                      "}");
}

// Runs a script function by name through the picker's own QML call(). The list is one argument
// here and is spread by concat there: {2, 2024} for loadMonth becomes loadMonth(picker, 2, 2024).
// Both parameters are passed as QVariant because untyped QML function parameters have that type.
QVariant CalendarPickerTest::call(PickerScene &scene, const char *function, const QVariantList &arguments)
{
    QVariant result;
    QMetaObject::invokeMethod(picker(scene), "call", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, QString::fromLatin1(function)), Q_ARG(QVariant, arguments));
    return result;
}

void CalendarPickerTest::textsThatAreNoDateLeavePickerDisabled_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("day");
    // 14:30 UTC is still the 5th in the zones used (15:30 in Berlin, 20:00 in Kolkata), so one
    // expected day serves them. The rows below use day 0 to mean that no cell is selected.
    QTest::newRow("stored date-time") << "2024-03-05 14:30:00 +0000" << true << 5;
    QTest::newRow("month 13, day 45") << "2024-13-45" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
}

void CalendarPickerTest::textsThatAreNoDateLeavePickerDisabled()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, day);
    PickerScene scene;
    QVERIFY(loadBarPicker(scene));
    call(scene, "setDatePickerFromString", {text});
    QCOMPARE(picker(scene)->property("enabled").toBool(), enabled);
    // Stays 0 when no cell is selected, which matches the day column of the rows that are no date.
    // A cell's operation holds its day number, so the loop turns the selected cell back into a
    // day.
    int selected = 0;
    for (int i = 0; i < 42; ++i) {
        QQuickItem *cell = scene.item(QStringLiteral("xld%1").arg(i));
        if (cell->property("selected").toBool())
            selected = cell->property("operation").toInt();
    }
    QCOMPARE(selected, day);
    // A disabled picker shows the clock's month and composes nothing.
    if (!enabled) {
        // displayMonth starts at 0 in the loaded item, so a 1 shows that the script really filled
        // in January from the clock.
        QCOMPARE(picker(scene)->property("displayMonth").toInt(), 1);
        QCOMPARE(call(scene, "composeDTSFromSelection", {}).toString(), QString());
    }
}

void CalendarPickerTest::monthGridFollowsPaging()
{
    PickerScene scene;
    QVERIFY(loadBarPicker(scene));
    call(scene, "setDatePickerFromString", {QStringLiteral("2024-01-31 08:00:00")});
    // January 2024 begins on a Monday (column 2): the 31st is cell 32
    // (index 31), with today's frame on it.
    QQuickItem *last = scene.item("xld31");
    QCOMPARE(last->property("label").toString(), QStringLiteral("31"));
    QVERIFY(last->property("selected").toBool());
    QVERIFY(last->property("framed").toBool());
    QCOMPARE(picker(scene)->property("currentMonth").toString(), QStringLiteral("January"));
    // Index 0 is the Sunday before 1 January. It belongs to no day of the month, so it has no
    // label and takes no click.
    QCOMPARE(scene.item("xld0")->property("label").toString(), QString());
    QVERIFY(!scene.item("xld0")->property("enabled").toBool());
    // Paging is done by hand in two steps: displayMonth says which month is in view, then
    // loadMonth relabels the cells. The chosen day is not touched by the test here.
    picker(scene)->setProperty("displayMonth", 2);
    call(scene, "loadMonth", {2, 2024});
    // February 2024 begins on a Thursday and has 29 days.
    QCOMPARE(scene.item("xld4")->property("label").toString(), QStringLiteral("1"));
    // The 1st sits at index 4, so day n is at index n + 3: the 29th is at 32, and index 33 must be
    // blank.
    QCOMPARE(scene.item("xld32")->property("label").toString(), QStringLiteral("29"));
    QCOMPARE(scene.item("xld33")->property("label").toString(), QString());
    QCOMPARE(picker(scene)->property("currentMonth").toString(), QStringLiteral("February"));
}

void CalendarPickerTest::timeCellsAndPagingCompose_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    // The composed dates are in February, so Berlin counts with its winter offset of one hour.
    QTest::addColumn<QString>("composed");
    // The bar filters by local time: the text carries the zone's offset.
    const QString offset = kestrune::test::byZone(QStringLiteral("+0000"), QStringLiteral("+0100"), QStringLiteral("+0530"));
    // On a twelve-hour clock 12 comes before 1, so "a" 12 is midnight and "p" 12 is noon. The
    // minute row keeps the hour that was set before, giving 08:35.
    QTest::newRow("a 12 gives 00") << "a" << 12 << "2024-02-29 00:00:00 " + offset;
    QTest::newRow("p 12 gives 12") << "p" << 12 << "2024-02-29 12:00:00 " + offset;
    QTest::newRow("minute 35") << "m" << 35 << "2024-02-29 08:35:00 " + offset;
}

// Paging from 31 January to February keeps the day inside February.
void CalendarPickerTest::timeCellsAndPagingCompose()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, composed);
    PickerScene scene;
    QVERIFY(loadBarPicker(scene));
    call(scene, "setDatePickerFromString", {QStringLiteral("2024-01-31")});
    // The text loaded above has no time of day, so one is set directly. The minute row needs it:
    // its expected result keeps the 08.
    picker(scene)->setProperty("theTime", QStringLiteral("08:00:00"));
    picker(scene)->setProperty("displayMonth", 2);
    call(scene, "loadMonth", {2, 2024});
    call(scene, "doOp", {code, number});
    QCOMPARE(picker(scene)->property("sqlDTS").toString(), composed);
    // Exactly one call is expected, so loading the text and paging to February reported nothing;
    // only the time cell did.
    QCOMPARE(scene.handler().calls, QStringList{QStringLiteral("pickerbarCalendarSelectionChanged ") + composed});
    // The cell click takes over the month in view, and the day is cut to that month's length: 31
    // becomes 29 in February 2024.
    QCOMPARE(picker(scene)->property("theMonth").toInt(), 2);
    QCOMPARE(picker(scene)->property("theDay").toInt(), 29);
}

void CalendarPickerTest::reviewDateCalendarShowsStoredDate()
{
    PickerScene scene;
    QVERIFY(loadCalendar(scene));
    QQuickItem *calendar = scene.item("calendar");
    // Without a date it shows the clock's month.
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("January 2024"));
    // Setting the property is only the first half: initFromSQLDTS is then called without arguments
    // and works from the text in sqlDTS. The order matters.
    calendar->setProperty("sqlDTS", QStringLiteral("2024-03-05 14:30:00 +0000"));
    QVERIFY(QMetaObject::invokeMethod(calendar, "initFromSQLDTS"));
    // Showing a stored date is not a choice by the user, so nothing may be handed on at this
    // point.
    QVERIFY(scene.handler().calls.isEmpty());
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("March 2024"));
    // 1 March 2024 is a Friday: the 5th is in the first week, column 3.
    QQuickItem *fifth = scene.item("xld13");
    // The 1st is a Friday, column 6 of row 0, so row 1 begins with Sunday the 3rd and its third
    // cell is the 5th. Rows count from 0 and columns from 1.
    QCOMPARE(fifth->property("label").toString(), QStringLiteral("5"));
    QVERIFY(fifth->property("selected").toBool());
    // Another day keeps the stored time of day.
    QVERIFY(scene.click(scene.item("xld21")));
    // Row 2 begins one week after the 3rd, so its first cell is the 10th. The UTC time stays 14:30
    // in each of the zones because Berlin changes to summer time only on 31 March 2024, after both
    // days.
    QCOMPARE(scene.handler().calls,
             QStringList{QStringLiteral("dateChanged review_dt 2024-03-10 14:30:00 +0000")});
    QCOMPARE(selectedCells(scene, "xld", 42), QStringList{QStringLiteral("10")});
    QVERIFY(scene.click(scene.item("calendarNext")));
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("April 2024"));
    // The selection belongs to 10 March, not to a position in the grid, so no April cell may take
    // it over.
    QVERIFY(selectedCells(scene, "xld", 42).isEmpty());
}

// The field name is pasted into the QML source between quotes, so it has to be plain text without
// quotes or backslashes.
bool CalendarPickerTest::loadCalendar(PickerScene &scene, const QByteArray &targetField)
{
    return scene.load("import Map 1.0",
                      "PickerReviewDateInline { objectName: \"calendar\"; targetField: \"" + targetField + "\" }", 300,
                      460);
}

// The labels of the selected cells "<prefix><row><column>", in order.
QStringList CalendarPickerTest::selectedCells(PickerScene &scene, const QString &prefix, int cells)
{
    // Day cells stand seven to a row, hour and minute cells six, hence the two divisors. Example:
    // hour index 15 gives 15 / 6 = 2 and 15 % 6 + 1 = 4, so "xlt24". A name that yields no item is
    // passed over.
    QStringList labels;
    for (int i = 0; i < cells; ++i) {
        QQuickItem *cell = scene.item(prefix + QString::number(i / (prefix == QLatin1String("xld") ? 7 : 6))
                                      + QString::number(i % (prefix == QLatin1String("xld") ? 7 : 6) + 1));
        if (cell && cell->property("selected").toBool())
            labels << cell->property("label").toString();
    }
    return labels;
}

void CalendarPickerTest::monthGridCellsAndLabels_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<QString>("lastCell");
    QTest::addColumn<QString>("lastLabel");
    // Weeks start on Sunday: a month starting on Sunday fills "xld01".
    QTest::newRow("starts on Sunday") << 2026 << 2 << "February 2026"
                                      << "xld01"
                                      << "xld37"
                                      << "28";
    // Starting on Monday puts the 1st at index 1 and the 30th at index 30: 30 / 7 = 4 and 30 % 7 +
    // 1 = 3, so "xld43".
    QTest::newRow("starts on Monday") << 2026 << 6 << "June 2026"
                                      << "xld02"
                                      << "xld43"
                                      << "30";
    QTest::newRow("leap February") << 2024 << 2 << "February 2024"
                                   << "xld05"
                                   << "xld45"
                                   << "29";
    // A month of 31 days that starts on Saturday has its last day at index 6 + 30 = 36, in row 5.
    // This is the case that needs the sixth row of the grid.
    QTest::newRow("six weeks") << 2026 << 8 << "August 2026"
                               << "xld07"
                               << "xld52"
                               << "31";
}

void CalendarPickerTest::monthGridCellsAndLabels()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, title);
    QFETCH(QString, firstCell);
    QFETCH(QString, lastCell);
    QFETCH(QString, lastLabel);
    PickerScene scene;
    QVERIFY(loadCalendar(scene));
    // loadMonth takes the month first and then the year, the other way round from the data
    // columns.
    QVERIFY(QMetaObject::invokeMethod(scene.item("calendar"), "loadMonth", Q_ARG(QVariant, month), Q_ARG(QVariant, year)));
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), title);
    QStringList labels;
    QString first;
    QString last;
    for (int i = 0; i < 42; ++i) {
        const QString name = QStringLiteral("xld%1%2").arg(i / 7).arg(i % 7 + 1);
        QQuickItem *cell = scene.item(name);
        // Checks that the cell exists before its properties are read; the name is printed so that
        // a failure says which one is absent.
        QVERIFY2(cell, qPrintable(name));
        const QString label = cell->property("label").toString();
        // Only the month's days take a click.
        QCOMPARE(cell->property("enabled").toBool(), !label.isEmpty());
        if (label.isEmpty())
            continue;
        // The first labelled cell is kept once, while last is overwritten until the loop ends, so
        // the two mark both ends of the month.
        if (first.isEmpty())
            first = name;
        last = name;
        labels << label;
    }
    QCOMPARE(first, firstCell);
    QCOMPARE(last, lastCell);
    // The last label is also the number of days, so a blank inside the month or an extra labelled
    // cell would break this count.
    QCOMPARE(labels.size(), lastLabel.toInt());
    QCOMPARE(labels.first(), QStringLiteral("1"));
    QCOMPARE(scene.item(lastCell)->property("label").toString(), lastLabel);
    // Nothing is chosen, so nothing is selected; today is not in these months.
    QVERIFY(selectedCells(scene, "xld", 42).isEmpty());
}

void CalendarPickerTest::clockCellsAndHeaders()
{
    PickerScene scene;
    QVERIFY(loadCalendar(scene));
    const QStringList weekdays{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int d = 1; d <= 7; ++d)
        QCOMPARE(scene.item(QStringLiteral("xlwd%1").arg(d))->property("label").toString(), weekdays.at(d - 1));
    // Today (31 January 2024 on the pinned clock) is framed.
    QVERIFY(scene.item("xld44")->property("framed").toBool());
    // The 31st is at index 31 of January's grid: 31 / 7 = 4 and 31 % 7 + 1 = 4, hence "xld44".
    QCOMPARE(scene.item("xld44")->property("label").toString(), QStringLiteral("31"));
    struct Expected
    {
        const char *name;
        const char *label;
        const char *code;
    };
    // A sample of the edges of each block. Rows 0 and 1 of "xlt" are the morning hours and rows 2
    // and 3 the afternoon, each half starting with 12. Minutes go in steps of five, so "xlm14" is
    // index 9 and shows 45.
    const Expected cells[] = {{"xlt01", "12", "a"},
                              {"xlt02", "1", "a"},
                              {"xlt16", "11", "a"},
                              {"xlt21", "12", "p"},
                              {"xlt24", "3", "p"},
                              {"xlt36", "11", "p"},
                              {"xlm01", "00", "m"},
                              {"xlm14", "45", "m"},
                              {"xlm16", "55", "m"}};
    for (const Expected &e : cells) {
        QQuickItem *cell = scene.item(QString::fromLatin1(e.name));
        QVERIFY2(cell, e.name);
        QCOMPARE(cell->property("label").toString(), QString::fromLatin1(e.label));
        QCOMPARE(cell->property("opcode").toString(), QString::fromLatin1(e.code));
    }
    QCOMPARE(scene.item("calendarFooter")->property("text").toString(), QStringLiteral("No Reminder"));
}

void CalendarPickerTest::chosenLocalTimeIsHandedOnAsUTC_data()
{
    using kestrune::test::byZone;
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("dayCell");
    QTest::addColumn<QString>("atNine");
    QTest::addColumn<QString>("atQuarterToFour");
    QTest::addColumn<QString>("footerPrefix");
    // 28 March 2026 is a Saturday, 30 March a Monday; Berlin moves to summer
    // time on the 29th, Kolkata is 5:30 ahead all year.
    QTest::newRow("review, winter") << QByteArray("review_dt") << 3 << "xld37"
                                    << byZone("2026-03-28 09:00:00 +0000", "2026-03-28 08:00:00 +0000",
                                              "2026-03-28 03:30:00 +0000")
                                    << byZone("2026-03-28 15:45:00 +0000", "2026-03-28 14:45:00 +0000",
                                              "2026-03-28 10:15:00 +0000")
                                    << "Reminder on ";
    // The same local nine o'clock as in the row above, two days later, but Berlin is now two hours
    // ahead, so it becomes 07:00 UTC instead of 08:00.
    QTest::newRow("start, summer") << QByteArray("start_dt") << 3 << "xld42"
                                   << byZone("2026-03-30 09:00:00 +0000", "2026-03-30 07:00:00 +0000",
                                             "2026-03-30 03:30:00 +0000")
                                   << byZone("2026-03-30 15:45:00 +0000", "2026-03-30 13:45:00 +0000",
                                             "2026-03-30 10:15:00 +0000")
                                   << "Start on ";
    QTest::newRow("due, first of the month") << QByteArray("end_dt") << 4 << "xld04"
                                             << byZone("2026-04-01 09:00:00 +0000", "2026-04-01 07:00:00 +0000",
                                                       "2026-04-01 03:30:00 +0000")
                                             << byZone("2026-04-01 15:45:00 +0000", "2026-04-01 13:45:00 +0000",
                                                       "2026-04-01 10:15:00 +0000")
                                             << "Due on ";
}

// A click on a day chooses it at nine o'clock local time; a click on an
// hour and a minute moves the time. Each choice reaches dateChanged as UTC.
void CalendarPickerTest::chosenLocalTimeIsHandedOnAsUTC()
{
    QFETCH(QByteArray, field);
    QFETCH(int, month);
    QFETCH(QString, dayCell);
    QFETCH(QString, atNine);
    QFETCH(QString, atQuarterToFour);
    QFETCH(QString, footerPrefix);
    PickerScene scene;
    QVERIFY(loadCalendar(scene, field));
    // Brings the target month into view first, because the calendar opens on January 2024 and a
    // day cell chooses within the month shown.
    QVERIFY(QMetaObject::invokeMethod(scene.item("calendar"), "loadMonth", Q_ARG(QVariant, month), Q_ARG(QVariant, 2026)));
    QVERIFY(scene.click(scene.item(dayCell)));
    const QString prefix = QStringLiteral("dateChanged ") + QString::fromLatin1(field) + QLatin1Char(' ');
    QCOMPARE(scene.handler().calls, QStringList{prefix + atNine});
    QCOMPARE(selectedCells(scene, "xld", 42).size(), 1);
    // No time was stored before, so this is the hour the calendar supplies itself, and its cell
    // must show it.
    QCOMPARE(selectedCells(scene, "xlt", 24), QStringList{QStringLiteral("9")});
    // The expected footer is built with the same function that turns a stored text into locale
    // text, so the check does not depend on the date format of the machine.
    QCOMPARE(scene.item("calendarFooter")->property("text").toString(),
             footerPrefix + XAPickerLogic::localeTextOfStoredDate(atNine));
    QVERIFY(scene.click(scene.item("xlt24")));
    QVERIFY(scene.click(scene.item("xlm14")));
    // One call for the day, one for the hour and one for the minute. Only the last, with both hour
    // and minute moved, is compared in full.
    QCOMPARE(scene.handler().calls.size(), 3);
    QCOMPARE(scene.handler().calls.last(), prefix + atQuarterToFour);
    // The label "3" is the same for morning and afternoon; the 15:45 behind the expected UTC text
    // is what tells them apart.
    QCOMPARE(selectedCells(scene, "xlt", 24), QStringList{QStringLiteral("3")});
    QCOMPARE(selectedCells(scene, "xlm", 12), QStringList{QStringLiteral("45")});
    QCOMPARE(scene.item("calendar")->property("sqlDTS").toString(), atQuarterToFour);
    QCOMPARE(scene.item("calendarFooter")->property("text").toString(),
             footerPrefix + XAPickerLogic::localeTextOfStoredDate(atQuarterToFour));
}

// A stored UTC text is shown as the local day and hour it stands for.
void CalendarPickerTest::storedDateIsShownAsLocalTime()
{
    using kestrune::test::byZone;
    PickerScene scene;
    QVERIFY(loadCalendar(scene));
    QQuickItem *calendar = scene.item("calendar");
    // Chosen so that the local day differs from the UTC day. In Berlin summer time began that same
    // day, so 23:30 UTC is 01:30 on the 30th; in Kolkata it is 05:00 on the 30th.
    calendar->setProperty("sqlDTS", QStringLiteral("2026-03-29 23:30:00 +0000"));
    QVERIFY(QMetaObject::invokeMethod(calendar, "initFromSQLDTS"));
    QCOMPARE(selectedCells(scene, "xld", 42), QStringList{byZone("29", "30", "30")});
    // Berlin's "1" also proves the summer offset: with the winter offset the time would be 00:30
    // and the selected label "12".
    QCOMPARE(selectedCells(scene, "xlt", 24), QStringList{byZone("11", "1", "5")});
    QCOMPARE(selectedCells(scene, "xlm", 12), QStringList{byZone("30", "30", "00")});
    QVERIFY(scene.handler().calls.isEmpty());
}

void CalendarPickerTest::removingTheDateClearsIt()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "PickerReviewDate { objectName: \"popover\"; targetField: \"end_dt\"; width: 260; height: 420\n"
                       " onDateDeselected: window.log.push(\"removed\") }",
                       400, 500));
    // Here initFromSQLDTS takes the text as an argument, unlike the inline calendar, which is
    // given its sqlDTS property first. The date is the 12th in each of the zones used.
    QVERIFY(QMetaObject::invokeMethod(scene.item("popover"), "initFromSQLDTS",
                                      Q_ARG(QVariant, QStringLiteral("2026-05-12 09:00:00 +0000"))));
    QCOMPARE(selectedCells(scene, "xld", 42), QStringList{QStringLiteral("12")});
    QVERIFY(scene.item("calendarFooter")->property("text").toString().startsWith(QStringLiteral("Due on ")));
    QVERIFY(scene.click(scene.item("pickerReviewDateRemove")));
    // The trailing space is followed by an empty date, which is how removal is handed on. There is
    // one entry only, so showing the date before reported nothing.
    QCOMPARE(scene.handler().calls, QStringList{QStringLiteral("dateChanged end_dt ")});
    // The popover's own dateDeselected signal must fire once as well, besides the call to the
    // handler.
    QCOMPARE(scene.log(), QStringList{QStringLiteral("removed")});
    QVERIFY(selectedCells(scene, "xld", 42).isEmpty());
    QVERIFY(selectedCells(scene, "xlt", 24).isEmpty());
    QCOMPARE(scene.item("calendarFooter")->property("text").toString(), QStringLiteral("Due Date not set"));
    // The calendar inside the popover must forget the text too, not only drop its selected cells.
    QCOMPARE(scene.item("pickerReviewDateCalendar")->property("sqlDTS").toString(), QString());
}

void CalendarPickerTest::outOfRangeInputChangesNothing_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("arguments");
    // The values lie just outside what is accepted: months on both sides of 1 to 12, and below
    // them a day, an hour and a minute. Day 31 is refused only because the test has April in view,
    // a month of 30 days.
    QTest::newRow("month 13") << "loadMonth" << QVariantList{13, 2026};
    QTest::newRow("month 0") << "loadMonth" << QVariantList{0, 2026};
    QTest::newRow("day 0") << "doOp" << QVariantList{"d", 0};
    QTest::newRow("day 31 of April") << "doOp" << QVariantList{"d", 31};
    QTest::newRow("hour 24") << "doOp" << QVariantList{"a", 24};
    QTest::newRow("minute 60") << "doOp" << QVariantList{"m", 60};
    QTest::newRow("unknown code") << "doOp" << QVariantList{"x", 1};
    // These last two rows replace the stored text itself, so they take the final branch of the
    // test and have another expected outcome.
    QTest::newRow("no real date") << "initFromSQLDTS" << QVariantList{"2026-13-45 09:00:00 +0000"};
    QTest::newRow("letters") << "initFromSQLDTS" << QVariantList{"next tuesday"};
}

// Bad input leaves the stored date alone and reports nothing; a text that is
// no date shows no date.
void CalendarPickerTest::outOfRangeInputChangesNothing()
{
    QFETCH(QString, function);
    QFETCH(QVariantList, arguments);
    PickerScene scene;
    QVERIFY(loadCalendar(scene));
    QQuickItem *calendar = scene.item("calendar");
    // A known good state to compare with afterwards. 09:00 UTC on the 14th is the same day in each
    // of the zones used.
    calendar->setProperty("sqlDTS", QStringLiteral("2026-04-14 09:00:00 +0000"));
    QVERIFY(QMetaObject::invokeMethod(calendar, "initFromSQLDTS"));
    const QString shown = scene.item("monthLabel")->property("text").toString();
    QCOMPARE(shown, QStringLiteral("April 2026"));
    // The function name selects the branch because invokeMethod needs its arguments spelled out
    // one by one, and initFromSQLDTS takes none here.
    if (function == QLatin1String("loadMonth")) {
        QVERIFY(QMetaObject::invokeMethod(calendar, "loadMonth", Q_ARG(QVariant, arguments.at(0)),
                                          Q_ARG(QVariant, arguments.at(1))));
    } else if (function == QLatin1String("doOp")) {
        QVERIFY(QMetaObject::invokeMethod(calendar, "doOp", Q_ARG(QVariant, arguments.at(0)),
                                          Q_ARG(QVariant, arguments.at(1))));
    } else {
        calendar->setProperty("sqlDTS", arguments.at(0));
        QVERIFY(QMetaObject::invokeMethod(calendar, "initFromSQLDTS"));
        // A text that cannot be read ends in the same state as no date at all: sqlDTS is emptied,
        // the view goes back from April 2026 to the clock's month, and the handler hears nothing,
        // so the loss stays in the view.
        QVERIFY(!calendar->property("hasDate").toBool());
        QCOMPARE(calendar->property("sqlDTS").toString(), QString());
        QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("January 2024"));
        QVERIFY(selectedCells(scene, "xld", 42).isEmpty());
        QCOMPARE(scene.item("calendarFooter")->property("text").toString(), QStringLiteral("No Reminder"));
        QVERIFY(scene.handler().calls.isEmpty());
        return;
    }
    // Reached only by the loadMonth and doOp rows. The month in view, the stored text and the
    // selected cell must all be as they were before the refused call.
    QVERIFY(scene.handler().calls.isEmpty());
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), shown);
    QCOMPARE(calendar->property("sqlDTS").toString(), QStringLiteral("2026-04-14 09:00:00 +0000"));
    QCOMPARE(selectedCells(scene, "xld", 42), QStringList{QStringLiteral("14")});
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp and not in a
// header; without it the class would lack its generated meta-object code and the test slots could
// not be found.
KESTRUNE_TEST(CalendarPickerTest)
#include "calendarpickertest.moc"
