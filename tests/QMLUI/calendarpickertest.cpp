#include "pickerscene.h"

#include "core/clock.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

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

private:
    bool loadBarPicker(PickerScene &scene);
    QObject *picker(PickerScene &scene) { return scene.item("barCalendarPicker"); }
    QVariant call(PickerScene &scene, const char *function, const QVariantList &arguments);
};

void CalendarPickerTest::init()
{
    Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30), Qt::LocalTime));
}

void CalendarPickerTest::cleanup()
{
    Clock::reset();
}

// The picker of the calendar bar as its script needs it: the named
// properties and the 42 day cells, handing its text on to the task view.
bool CalendarPickerTest::loadBarPicker(PickerScene &scene)
{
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
    int selected = 0;
    for (int i = 0; i < 42; ++i) {
        QQuickItem *cell = scene.item(QStringLiteral("xld%1").arg(i));
        if (cell->property("selected").toBool())
            selected = cell->property("operation").toInt();
    }
    QCOMPARE(selected, day);
    // A disabled picker shows the clock's month and composes nothing.
    if (!enabled) {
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
    QCOMPARE(scene.item("xld0")->property("label").toString(), QString());
    QVERIFY(!scene.item("xld0")->property("enabled").toBool());
    picker(scene)->setProperty("displayMonth", 2);
    call(scene, "loadMonth", {2, 2024});
    // February 2024 begins on a Thursday and has 29 days.
    QCOMPARE(scene.item("xld4")->property("label").toString(), QStringLiteral("1"));
    QCOMPARE(scene.item("xld32")->property("label").toString(), QStringLiteral("29"));
    QCOMPARE(scene.item("xld33")->property("label").toString(), QString());
    QCOMPARE(picker(scene)->property("currentMonth").toString(), QStringLiteral("February"));
}

void CalendarPickerTest::timeCellsAndPagingCompose_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("composed");
    QTest::newRow("a 12 gives 00") << "a" << 12 << "2024-02-29 00:00:00 +0000";
    QTest::newRow("p 12 gives 12") << "p" << 12 << "2024-02-29 12:00:00 +0000";
    QTest::newRow("minute 35") << "m" << 35 << "2024-02-29 08:35:00 +0000";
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
    picker(scene)->setProperty("theTime", QStringLiteral("08:00:00"));
    picker(scene)->setProperty("displayMonth", 2);
    call(scene, "loadMonth", {2, 2024});
    call(scene, "doOp", {code, number});
    QCOMPARE(picker(scene)->property("sqlDTS").toString(), composed);
    QCOMPARE(scene.handler().calls, QStringList{QStringLiteral("pickerbarCalendarSelectionChanged ") + composed});
    QCOMPARE(picker(scene)->property("theMonth").toInt(), 2);
    QCOMPARE(picker(scene)->property("theDay").toInt(), 29);
}

void CalendarPickerTest::reviewDateCalendarShowsStoredDate()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerReviewDateInline { objectName: \"calendar\" }", 300, 420));
    QQuickItem *calendar = scene.item("calendar");
    // Without a date it shows the clock's month.
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("January 2024"));
    calendar->setProperty("sqlDTS", QStringLiteral("2024-03-05 14:30:00 +0000"));
    QVERIFY(QMetaObject::invokeMethod(calendar, "initFromSQLDTS"));
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("March 2024"));
    // 1 March 2024 is a Friday: the 5th is cell 10 (index 9).
    QQuickItem *fifth = scene.item("day9");
    QCOMPARE(fifth->property("label").toString(), QStringLiteral("5"));
    QVERIFY(fifth->property("selected").toBool());
    QVERIFY(scene.click(scene.item("day14")));
    QCOMPARE(scene.handler().calls.size(), 1);
    QVERIFY2(scene.handler().calls.first().startsWith(QStringLiteral("pickerbarCalendarSelectionChanged 2024-03-10 ")),
             qPrintable(scene.handler().calls.first()));
    QVERIFY(scene.click(scene.item("calendarNext")));
    QCOMPARE(scene.item("monthLabel")->property("text").toString(), QStringLiteral("April 2024"));
}

KESTRUNE_TEST(CalendarPickerTest)
#include "calendarpickertest.moc"
