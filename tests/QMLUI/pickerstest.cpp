/*
 * Checks the numbers behind the pickers: where buttons and popovers lie, what a click reports, and
 * which duration, date, level or repeat rule is stored. Each test builds a small scene from text,
 * acts on it with synthetic events or by setting properties, and compares the scene's log, which
 * holds the signals sent to the host, and the handler's calls, which hold what was stored. Qt Test
 * delivers these events inside the process, so most checks follow the click at once, without
 * waiting.
 */
#include "pickerscene.h"

#include "core/clock.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The segmented pickers, the popover frame, the tumblers and the repeat
// editor, each in a window of its own with a recording task view; clicks
// are sent to the window as the user's would be.
class PickersTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot whose name ends in _data first, to fill a table, and then runs the slot
    // of the same name once for each row. The columns are fetched by name and type, so a column
    // renamed or retyped here must be changed in the matching QFETCH as well.
    void segmentedLayout_data();
    void segmentedLayout();
    void segmentedClickReportsNumberOnly_data();
    void segmentedClickReportsNumberOnly();
    void segmentedColours_data();
    void segmentedColours();
    void tooltipSignalsCarryButtonPosition();
    void statusPickerReportsStatus();
    void contextPickerAsksItsHost();
    void popoverPlacement_data();
    void popoverPlacement();
    void popoverCentredInTarget();
    void reviewDateNowFollowsClock();
    void popoverContentMargins_data();
    void popoverContentMargins();
    void popoverSwallowsInput();
    void popoverNavigationBar();
    void durationTumbler_data();
    void durationTumbler();
    void reviewDateTumbler_data();
    void reviewDateTumbler();
    void protectionLevel_data();
    void protectionLevel();
    void repeatEditor_data();
    void repeatEditor();
    void repeatPopoverStoresCompleteRulesOnly();
    void durationPickerItemRows();

private:
    // A click on the cell or row of the repeat editor named `name`.
    bool clickRepeat(PickerScene &scene, const QString &name);
};

// Writes one picker as QML with its titles numbered from 0. An empty list sets no title, so the
// picker's defaults apply, while an empty string in the list sets an empty title. Titles {A, ""}
// give segment0Title: "A"; segment1Title: "". They go in unescaped, so a title must not hold a
// quote or a backslash.
static QByteArray titlesBody(const QString &member, const QStringList &titles, int width)
{
    QByteArray body = member.toUtf8() + " { objectName: \"picker\"; width: " + QByteArray::number(width);
    for (int i = 0; i < titles.size(); ++i)
        body += "; segment" + QByteArray::number(i) + "Title: \"" + titles.at(i).toUtf8() + "\"";
    return body + " }";
}

void PickersTest::segmentedLayout_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QStringList>("titles"); // empty: the defaults
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("height");
    QTest::newRow("two") << "MapExtInspectorInlinePicker2Elements" << QStringList() << 200 << 2 << QList<int>() << 24;
    // 301 does not divide by 3: each button gets 301 / 3 - 2 = 98, and the one pixel left over is
    // too little for an inset, as (301 - 300) / 2 is 0.
    QTest::newRow("three") << "MapExtInspectorInlinePicker3Elements" << QStringList() << 301 << 3 << QList<int>() << 24;
    QTest::newRow("four") << "MapExtInspectorInlinePicker4Elements" << QStringList() << 300 << 4 << QList<int>() << 24;
    // 303 leaves 3 pixels over five places of 60, so the inset is 3 / 2 = 1 and the first button
    // starts at x = 2.
    QTest::newRow("five") << "MapExtInspectorInlinePicker5Elements" << QStringList() << 303 << 5 << QList<int>() << 24;
    QTest::newRow("eight") << "MapExtInspectorInlinePicker8Elements" << QStringList() << 320 << 8 << QList<int>() << 96;
    QTest::newRow("six, defaults") << "MapExtInspectorInlinePicker6Elements" << QStringList() << 300 << 6
                                   << QList<int>() << 96;
    // Buttons 2 and 5 have empty titles: they are hidden, but the others keep their columns and
    // the height stays 96.
    QTest::newRow("six, titles 0 1 3 4") << "MapExtInspectorInlinePicker6Elements"
                                         << QStringList{"A", "B", "", "D", "E", ""} << 300 << 6 << QList<int>{2, 5}
                                         << 96;
    // A bottom row with no title at all still takes its height; the picker does not shrink to one
    // row.
    QTest::newRow("six, bottom row empty") << "MapExtInspectorInlinePicker6Elements"
                                           << QStringList{"A", "B", "C", "", "", ""} << 300 << 6
                                           << QList<int>{3, 4, 5} << 96;
}

// Buttons sit tabInsetLR + 1 from the left, 2 apart, centred in their row;
// an untitled button of the six-button member leaves its place empty.
void PickersTest::segmentedLayout()
{
    QFETCH(QString, member);
    QFETCH(QStringList, titles);
    QFETCH(int, width);
    QFETCH(int, buttons);
    QFETCH(QList<int>, hidden);
    QFETCH(int, height);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", titlesBody(member, titles, width)));
    QQuickItem *picker = scene.item("picker");
    QVERIFY(picker);
    QCOMPARE(int(picker->height()), height);
    const int tabCount = picker->property("tabCount").toInt();
    // Integer division on purpose: every button has the same whole width, and what is left over
    // goes to the inset at the sides.
    const int tabWidths = width / tabCount - 2;
    const int inset = (width - (tabWidths + 2) * tabCount) / 2;
    QCOMPARE(picker->property("tabWidths").toInt(), tabWidths);
    for (int n = 0; n < buttons; ++n) {
        QQuickItem *button = scene.item(QStringLiteral("segment%1").arg(n));
        QVERIFY2(button, qPrintable(QString::number(n)));
        QCOMPARE(button->isVisible(), !hidden.contains(n));
        const QPointF topLeft = button->mapToItem(picker, QPointF(0, 0));
        // Each place is tabWidths + 2 wide and the button starts 1 inside it. Button 2 of three at
        // width 301: 0 + 1 + 2 * 100 = 201.
        QCOMPARE(int(topLeft.x()), inset + 1 + (n % tabCount) * (tabWidths + 2));
        QCOMPARE(int(button->width()), tabWidths);
        QQuickItem *face = kestrune::test::findItem(button, QStringLiteral("face"));
        const QPointF faceTop = face->mapToItem(picker, QPointF(0, 0));
        const int rowHeight = height > 24 ? 48 : 24;
        // The division comes first and drops the remainder, giving the row. With tabCount 3,
        // button 4 is in row 1 with its top at 48, and its face, 20 high, starts at 48 + (48 - 20)
        // / 2 = 62. In a picker of one row the face starts at (24 - 20) / 2 = 2.
        const int rowTop = n / tabCount * 48;
        QCOMPARE(int(faceTop.y()), rowTop + (rowHeight - 20) / 2);
        const QString expected = titles.isEmpty() ? QString::number(n) : titles.at(n);
        // Without given titles a button shows its own number. Where the expected title is empty
        // there is no text to look for, so the check passes on that alone.
        QVERIFY(kestrune::test::findItemWithText(button, expected) || expected.isEmpty());
    }
}

void PickersTest::segmentedClickReportsNumberOnly_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("reported");
    // The picker with a single button still reports a number, 0, like the first button of the
    // others.
    QTest::newRow("one element reports 0") << "MapExtInspectorInlinePicker1Element" << 0 << 0;
    QTest::newRow("three, second") << "MapExtInspectorInlinePicker3Elements" << 1 << 1;
    QTest::newRow("six, bottom right") << "MapExtInspectorInlinePicker6Elements" << 5 << 5;
    QTest::newRow("eight, bottom left") << "MapExtInspectorInlinePicker8Elements" << 4 << 4;
}

// A click reports the button; the selection changes only when the host sets it.
void PickersTest::segmentedClickReportsNumberOnly()
{
    QFETCH(QString, member);
    QFETCH(int, button);
    QFETCH(int, reported);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", member.toUtf8()
                                             + " { objectName: \"picker\"; width: 320\n"
                                               " onTriggered: window.log.push(\"triggered \" + newSegment) }"));
    QQuickItem *picker = scene.item("picker");
    // Read before the click, because the members may start with different selections; the test
    // asks only that the value stays the same.
    const QVariant before = picker->property("segmentSelected");
    QVERIFY(scene.click(scene.item(QStringLiteral("segment%1").arg(button))));
    QCOMPARE(scene.log(), QStringList{QStringLiteral("triggered %1").arg(reported)});
    QCOMPARE(picker->property("segmentSelected"), before);
}

void PickersTest::segmentedColours_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("selectedFill");
    QTest::addColumn<QString>("otherFill");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("otherLabel");
    // White on the light blue of the other buttons would not read.
    QTest::newRow("active") << true << "#4d9adf"
                            << "#9dc3ed"
                            << "#ffffff"
                            << "#1d1f23";
    // An inactive picker shows no selection: button 1 has the same fill and the same label colour
    // as its neighbours.
    QTest::newRow("inactive") << false << "#e2e1e6"
                              << "#e2e1e6"
                              << "#666666"
                              << "#666666";
}

void PickersTest::segmentedColours()
{
    QFETCH(bool, active);
    QFETCH(QString, selectedFill);
    QFETCH(QString, otherFill);
    QFETCH(QString, label);
    QFETCH(QString, otherLabel);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "MapExtInspectorInlinePicker3Elements { objectName: \"picker\"; width: 300;"
                                         " segmentSelected: 1; isActive: "
                                             + QByteArray(active ? "true" : "false") + " }"));
    // QColor::name() gives the colour as lower-case #rrggbb, so the rows above must be written in
    // that form to compare equal.
    const auto fill = [&](int n) {
        return kestrune::test::findItem(scene.item(QStringLiteral("segment%1").arg(n)), QStringLiteral("face"))
            ->property("color")
            .value<QColor>()
            .name();
    };
    QCOMPARE(fill(1), selectedFill);
    QCOMPARE(fill(0), otherFill);
    QCOMPARE(fill(2), otherFill);
    // No titles are set, so the labels are the default numbers and can be found by them.
    QQuickItem *text = kestrune::test::findItemWithText(scene.item("segment1"), QStringLiteral("1"));
    QCOMPARE(text->property("color").value<QColor>().name(), label);
    for (int other : {0, 2}) {
        QQuickItem *otherText = kestrune::test::findItemWithText(scene.item(QStringLiteral("segment%1").arg(other)),
                                                                 QString::number(other));
        QCOMPARE(otherText->property("color").value<QColor>().name(), otherLabel);
    }
}

void PickersTest::tooltipSignalsCarryButtonPosition()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "MapExtInspectorInlinePicker3Elements { objectName: \"picker\"; x: 10; width: 300;"
                       " segment2ToolTip: \"third\"\n"
                       " onTooltipTextChanged: window.log.push(\"tip \" + tooltip)\n"
                       " onTooltipMousePositionChanged: window.log.push(\"at \" + Math.round(x) + \" \" + Math.round(y))\n"
                       " onTooltipMouseExited: window.log.push(\"exit\") }"));
    QQuickItem *button = scene.item("segment2");
    // The first move enters the button, the second moves within it and must be reported with its
    // position, and the third goes to an empty part of the window to leave it. Local y 6 plus the
    // face's offset of 2 gives the 8 expected below; local x 7 becomes 7 + 201 + 10 = 218.
    QTest::mouseMove(scene.window(), button->mapToScene(QPointF(5, 6)).toPoint());
    QTest::mouseMove(scene.window(), button->mapToScene(QPointF(7, 6)).toPoint());
    QTest::mouseMove(scene.window(), QPoint(5, 300));
    const QStringList log = scene.log();
    QVERIFY2(log.contains(QStringLiteral("tip third")), qPrintable(log.join('|')));
    // x: in the area + the button's x + the picker's x; y: in the area + the face's y.
    QVERIFY2(log.contains(QStringLiteral("at %1 8").arg(7 + 201 + 10)), qPrintable(log.join('|')));
    // The exit has to be the last entry: no text or position may be reported after the pointer has
    // left.
    QCOMPARE(log.last(), QStringLiteral("exit"));
}

void PickersTest::statusPickerReportsStatus()
{
    PickerScene scene;
    // The picker is 100 wide inside an item of 400, so the two possible button widths are clearly
    // apart: 400 / 4 - 2 = 98 from the parent, 100 / 4 - 2 = 23 from the picker itself.
    QVERIFY(scene.load("import Map 1.0",
                       "Item { width: 400; height: 40\n MapExtInspectorStatusPicker { objectName: \"picker\"; width: 100;"
                       " segmentSelected: 0; segment2Title: \"Cancelled\"\n"
                       " onTriggered: window.log.push(\"status \" + newStatus) } }"));
    QQuickItem *button = scene.item("segment2");
    // The buttons share the parent's width, not the picker's own.
    QCOMPARE(int(button->width()), 400 / 4 - 2);
    QVERIFY(scene.click(button));
    QCOMPARE(scene.log(), QStringList{"status 2"});
    // As with the segmented pickers, a click only reports; the selection stays at 0 until the host
    // sets it.
    QCOMPARE(scene.item("picker")->property("segmentSelected").toInt(), 0);
}

void PickersTest::contextPickerAsksItsHost()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Row { MapExtInspectorContextPicker { objectName: \"contexts\"\n"
                       " onPickerRequested: window.log.push(\"contexts\") }\n"
                       " MapExtInspectorContextPicker { objectName: \"role\"; contextType: \"R\"\n"
                       " onPickerRequested: window.log.push(\"role \" + contextType) } }"));
    // The two pickers differ only in contextType: without it the button shows @, with R it shows
    // that letter.
    QVERIFY(kestrune::test::findItemWithText(scene.item("contexts"), QStringLiteral("@")));
    QVERIFY(kestrune::test::findItemWithText(scene.item("role"), QStringLiteral("R")));
    QVERIFY(scene.click(scene.item("contexts")));
    QVERIFY(scene.click(scene.item("role")));
    // The task view offers no popover operation: the request goes to the host only.
    QCOMPARE(scene.log(), (QStringList{"contexts", "role R"}));
    QVERIFY(scene.handler().calls.isEmpty());
}

void PickersTest::popoverPlacement_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pointToX");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // The window is 480 wide, the default of load(). With the pointer on top or at the bottom the
    // popover is centred on the point: 240 - 200 / 2 = 140.
    QTest::newRow("below, centred on the point") << 0 << 240 << 200 << 140;
    // Centred it would span 370 to 570, so it is moved left until 4 pixels stay free at the right:
    // 480 - 200 - 4 = 276.
    QTest::newRow("below, 10 from the right edge") << 0 << 470 << 200 << 480 - 200 - 4;
    QTest::newRow("above, 10 from the right edge") << 1 << 470 << 200 << 480 - 200 - 4;
    // Centred it would start at 20 - 100 = -80; the smallest x is 4.
    QTest::newRow("near the left edge") << 0 << 20 << 200 << 4;
    // Both limits cannot hold at 600 in 480. The right one would give 480 - 600 - 4 = -124, and
    // the left one wins, so the popover starts at 4 and runs past the right edge.
    QTest::newRow("wider than the window") << 0 << 240 << 600 << 4;
    // At the side of the point there is no centring in x: the popover ends at the point, 300 - 120
    // = 180, or in the next row starts at it.
    QTest::newRow("left of the point") << 2 << 300 << 120 << 180;
    QTest::newRow("right of the point") << 3 << 300 << 120 << 300;
}

void PickersTest::popoverPlacement()
{
    QFETCH(int, direction);
    QFETCH(int, pointToX);
    QFETCH(int, width);
    QFETCH(int, x);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PopOver4Picker { objectName: \"popover\"; height: 100; direction: "
                                             + QByteArray::number(direction) + "; width: " + QByteArray::number(width)
                                             + "; pointToX: " + QByteArray::number(pointToX) + "; pointToY: 50 }"));
    QCOMPARE(int(scene.item("popover")->x()), x);
}

// Target and popover differ by an odd number both ways, so the exact centre falls on a half: (401
// - 200) / 2 = 100.5 and (300 - 101) / 2 = 99.5. The popover must round these to 101 and 100. The
// int() here cuts off fractions, so a popover left at 100.5 would read as 100 and fail.
void PickersTest::popoverCentredInTarget()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "Item { id: target; x: 0; y: 0; width: 401; height: 300\n"
                                         " PopOver4Picker { objectName: \"popover\"; width: 200; height: 101;"
                                         " showHandle: false; positioningTarget: target } }"));
    QQuickItem *popover = scene.item("popover");
    QCOMPARE(int(popover->x()), 101);
    QCOMPARE(int(popover->y()), 100);
}

void PickersTest::reviewDateNowFollowsClock()
{
    // The program's clock is held at 13:47, so the expected columns do not depend on when the test
    // runs. The picker opens at tomorrow 9:00, which makes the click on the strip change all three
    // columns.
    Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(13, 47), Qt::LocalTime));
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerReviewDateTumbler { id: picker; objectName: \"picker\"\n"
                                         " Component.onCompleted: picker.goToTomorrow(9, 0) }"));
    QVERIFY(scene.click(scene.item("nowStrip")));
    // Reset ahead of the comparisons: a failing QCOMPARE returns from the test at once, and the
    // fixed time would stay set for the tests after it.
    Clock::reset();
    // Index 700 of the date column stands for today, so tomorrow is 701.
    QCOMPARE(scene.item("dateColumn")->property("currentIndex").toInt(), 700);
    QCOMPARE(scene.item("hourColumn")->property("currentIndex").toInt(), 13);
    QCOMPARE(scene.item("minuteColumn")->property("currentIndex").toInt(), 47);
}

void PickersTest::popoverContentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("navigationBar");
    QTest::addColumn<QList<int>>("margins"); // top, bottom, left, right
    QTest::newRow("pointer on top") << 0 << false << QList<int>{10, 0, 0, 0};
    // The margins add up: 10 for the pointer and 32 for the navigation bar make 42.
    QTest::newRow("pointer on top, navigation bar") << 0 << true << QList<int>{42, 0, 0, 0};
    QTest::newRow("pointer at the bottom") << 1 << false << QList<int>{0, 10, 0, 0};
    QTest::newRow("pointer on the right") << 2 << false << QList<int>{0, 0, 0, 10};
    QTest::newRow("pointer on the left") << 3 << false << QList<int>{0, 0, 10, 0};
}

void PickersTest::popoverContentMargins()
{
    QFETCH(int, direction);
    QFETCH(bool, navigationBar);
    QFETCH(QList<int>, margins);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PopOver4Picker { objectName: \"popover\"; width: 200; height: 150;"
                                         " manualPositioning: true; direction: "
                                             + QByteArray::number(direction)
                                             + "; showNavigationBar: " + (navigationBar ? "true" : "false")
                                             + "\n Rectangle { objectName: \"hosted\"; anchors.fill: parent } }"));
    QQuickItem *hosted = scene.item("hosted");
    QVERIFY(hosted);
    QQuickItem *popover = scene.item("popover");
    // The hosted item fills its parent, which is the content area and not the whole popover, so
    // its edges measured in the popover's coordinates are the margins. With pointer and bar on top
    // it is 108 high, and 150 - 42 - 108 leaves 0 at the bottom.
    const QPointF topLeft = hosted->mapToItem(popover, QPointF(0, 0));
    QCOMPARE(int(topLeft.y()), margins.at(0));
    QCOMPARE(int(150 - topLeft.y() - hosted->height()), margins.at(1));
    QCOMPARE(int(topLeft.x()), margins.at(2));
    QCOMPARE(int(200 - topLeft.x() - hosted->width()), margins.at(3));
}

void PickersTest::popoverSwallowsInput()
{
    PickerScene scene;
    // The mouse area fills the window and takes every button, and the popover comes after it and
    // so lies above. Whatever the popover lets through shows up in the log.
    QVERIFY(scene.load("import Map 1.0",
                       "MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons\n"
                       " onPressed: window.log.push(\"press\"); onClicked: window.log.push(\"click\")\n"
                       " onWheel: window.log.push(\"wheel\") }\n"
                       "PopOver4Picker { objectName: \"popover\"; x: 100; y: 100; width: 200; height: 150;"
                       " manualPositioning: true }"));
    QQuickItem *popover = scene.item("popover");
    QVERIFY(scene.clickAt(popover, QPointF(100, 75)));
    QTest::mouseClick(scene.window(), Qt::RightButton, Qt::NoModifier, popover->mapToScene(QPointF(30, 40)).toPoint());
    // One notch down, built by hand and aimed at (150, 150), inside the popover's 100 to 300 by
    // 100 to 250. sendEvent() returns only after delivery, so the log can be read straight away.
    QWheelEvent wheel(QPointF(150, 150), QPointF(150, 150), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scene.window(), &wheel);
    QVERIFY(scene.log().isEmpty());
    // Beside the balloon the area beneath still answers.
    QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // This click also proves that the mouse area works; without it the empty log above would say
    // little.
    QCOMPARE(scene.log(), (QStringList{"press", "click"}));
}

void PickersTest::popoverNavigationBar()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "PopOver4Picker { objectName: \"popover\"; width: 300; height: 200; manualPositioning: true;"
                       " showNavigationBar: true; showBackButton: true; showDoneButton: true;"
                       " navigationBarTitle: \"Repeat\"\n"
                       " onDoneButtonClicked: window.log.push(\"done\")\n"
                       " onBackButtonClicked: window.log.push(\"back\") }"));
    QVERIFY(scene.item("popoverTitle")->isVisible());
    QCOMPARE(scene.item("popoverTitle")->property("text").toString(), QStringLiteral("Repeat"));
    QCOMPARE(scene.item("popoverDoneLabel")->property("text").toString(), QStringLiteral("Done"));
    // The label and the place to click are separate items, so the click goes to the area and not
    // to the text.
    QVERIFY(scene.click(scene.item("popoverDoneArea")));
    QVERIFY(scene.click(scene.item("popoverBackButton")));
    QCOMPARE(scene.log(), (QStringList{"done", "back"}));
}

void PickersTest::durationTumbler_data()
{
    // A double, because the last row, 2147483648, is one more than a 32-bit int can hold.
    QTest::addColumn<double>("loaded");
    QTest::addColumn<QList<int>>("shown");  // days, hours, minute index
    QTest::addColumn<QList<int>>("turnTo"); // -1: untouched
    QTest::addColumn<QString>("stored");
    // 90 minutes are 1 hour and 30 minutes; the minute column moves in steps of 5, so 30 is index
    // 6.
    QTest::newRow("90") << 90.0 << QList<int>{0, 1, 6} << QList<int>{-1, -1, -1} << "selectedItemDurationChanged 90";
    // 1500 = 1440 + 60: one day, one hour, and no minutes.
    QTest::newRow("1500") << 1500.0 << QList<int>{1, 1, 0} << QList<int>{-1, -1, -1}
                          << "selectedItemDurationChanged 1500";
    // 7 lies between two steps and goes down to 5, index 1. The rest is lost even though no column
    // was turned.
    QTest::newRow("7 stores 5") << 7.0 << QList<int>{0, 0, 1} << QList<int>{-1, -1, -1}
                                << "selectedItemDurationChanged 5";
    // Turned from zero: 2 * 1440 + 3 * 60 + 9 * 5 = 3105.
    QTest::newRow("2 d 3 h 45 min") << 0.0 << QList<int>{0, 0, 0} << QList<int>{2, 3, 9}
                                    << "selectedItemDurationChanged 3105";
    // 144000 minutes are 100 days, but the day column ends at 89. As long as it is untouched, Set
    // must store the 100 days that were loaded and not the 89 on show.
    QTest::newRow("100 days untouched") << 144000.0 << QList<int>{89, 0, 0} << QList<int>{-1, -1, -1}
                                        << "selectedItemDurationChanged 144000";
    QTest::newRow("negative") << -15.0 << QList<int>{0, 0, 0} << QList<int>{-1, -1, -1}
                              << "selectedItemDurationChanged 0";
    // 2147483648 minutes are 1491308 days, 2 hours and 8 minutes. The days show as 89 and the
    // minutes go down to 5, so 3 minutes are lost and 2147483645 is stored, which fits an int
    // again.
    QTest::newRow("2^31 minutes") << 2147483648.0 << QList<int>{89, 2, 1} << QList<int>{-1, -1, -1}
                                  << "selectedItemDurationChanged 2147483645";
}

void PickersTest::durationTumbler()
{
    QFETCH(double, loaded);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, turnTo);
    QFETCH(QString, stored);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerDurationTumbler { objectName: \"picker\"\n"
                                         " onSetButtonPressed: window.log.push(\"set\")\n"
                                         " onClearButtonPressed: window.log.push(\"clear\") }"));
    QQuickItem *picker = scene.item("picker");
    // A QML function with untyped parameters takes its arguments as QVariant, so invokeMethod()
    // finds it only if the number is passed that way.
    QVERIFY(QMetaObject::invokeMethod(picker, "loadDuration", Q_ARG(QVariant, loaded)));
    const char *columns[] = {"daysColumn", "hoursColumn", "minutesColumn"};
    for (int i = 0; i < 3; ++i) {
        QQuickItem *column = scene.item(QLatin1String(columns[i]));
        QCOMPARE(column->property("currentIndex").toInt(), shown.at(i));
        // 0 is a valid place to turn to, so -1 marks a column that is left alone. The index is set
        // from code, which is no turn by the user; touched has to be set with it so that the
        // picker takes the column's value over the one it loaded.
        if (turnTo.at(i) >= 0) {
            column->setProperty("currentIndex", turnTo.at(i));
            column->setProperty("touched", true);
        }
    }
    QVERIFY(scene.click(scene.item("setButton")));
    QVERIFY(scene.click(scene.item("removeButton")));
    // Set and Remove are both clicked in one scene. Remove stores a duration of 0 whatever the
    // columns show, and the order of the calls follows the clicks.
    QCOMPARE(scene.handler().calls, (QStringList{stored, "selectedItemDurationChanged 0"}));
    QCOMPARE(scene.log(), (QStringList{"set", "clear"}));
}

void PickersTest::reviewDateTumbler_data()
{
    QTest::addColumn<QString>("open"); // the function and its arguments
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("turnTo");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no review date: tomorrow 9:00") << "goToTomorrow(9, 0)" << QList<int>{701, 9, 0}
                                                   << QList<int>{-1, -1, -1}
                                                   << "reviewDatePickerTumblerSetDate 701 9 0";
    // Index 1500 is 800 days after today at 700, past the column's last index 1399. Turning the
    // hour alone must keep the loaded date: 1500 is stored, with the new hour 14 and the old
    // minute 30.
    QTest::newRow("800 days ahead, hour turned") << "goToIndex(1500, 10, 30)" << QList<int>{1399, 10, 30}
                                                 << QList<int>{-1, 14, -1}
                                                 << "reviewDatePickerTumblerSetDate 1500 14 30";
    // Once the date column itself is turned, its own index 1390 replaces the loaded 1500, while
    // hour and minute stay as loaded.
    QTest::newRow("800 days ahead, date turned") << "goToIndex(1500, 10, 30)" << QList<int>{1399, 10, 30}
                                                 << QList<int>{1390, -1, -1}
                                                 << "reviewDatePickerTumblerSetDate 1390 10 30";
    QTest::newRow("today") << "goToToday(17, 45)" << QList<int>{700, 17, 45} << QList<int>{-1, -1, -1}
                           << "reviewDatePickerTumblerSetDate 700 17 45";
}

void PickersTest::reviewDateTumbler()
{
    QFETCH(QString, open);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, turnTo);
    QFETCH(QString, stored);
    PickerScene scene;
    // The row's text is pasted in as a call that runs when the picker is complete, so the columns
    // already stand at their places when load() returns.
    QVERIFY(scene.load("import Map 1.0", "PickerReviewDateTumbler { id: picker; objectName: \"picker\"\n"
                                         " Component.onCompleted: picker."
                                             + open.toUtf8() + " }"));
    const char *columns[] = {"dateColumn", "hourColumn", "minuteColumn"};
    for (int i = 0; i < 3; ++i) {
        QQuickItem *column = scene.item(QLatin1String(columns[i]));
        QCOMPARE(column->property("currentIndex").toInt(), shown.at(i));
        if (turnTo.at(i) >= 0) {
            column->setProperty("currentIndex", turnTo.at(i));
            column->setProperty("touched", true);
        }
    }
    QVERIFY(scene.click(scene.item("setButton")));
    QVERIFY(scene.click(scene.item("removeButton")));
    // Removing a review date has a call of its own, unlike the duration, where Remove stores 0.
    QCOMPARE(scene.handler().calls, (QStringList{stored, "reviewDatePickerClearDate"}));
}

void PickersTest::protectionLevel_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("turnTo");
    QTest::addColumn<int>("stored");
    QTest::newRow("level 3 untouched") << 3 << 3 << -1 << 3;
    QTest::newRow("level 3 turned to L0") << 3 << 3 << 0 << 0;
    // The column ends at L5, so 7 shows as 5. An untouched column must not lower the stored level,
    // and Set gives back 7.
    QTest::newRow("level 7 shows L5, keeps 7") << 7 << 5 << -1 << 7;
}

void PickersTest::protectionLevel()
{
    QFETCH(int, loaded);
    QFETCH(int, shown);
    QFETCH(int, turnTo);
    QFETCH(int, stored);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerSecurityLevelInline { objectName: \"picker\" }"));
    QVERIFY(QMetaObject::invokeMethod(scene.item("picker"), "loadProtectionLevel", Q_ARG(QVariant, loaded)));
    QQuickItem *column = scene.item("levelColumn");
    QCOMPARE(column->property("currentIndex").toInt(), shown);
    // Turning to L0 is a real choice, so the test is for >= 0; only -1 leaves the column and its
    // touched flag alone.
    if (turnTo >= 0) {
        column->setProperty("currentIndex", turnTo);
        column->setProperty("touched", true);
    }
    QVERIFY(scene.click(scene.item("setButton")));
    QVERIFY(scene.click(scene.item("removeButton")));
    // Remove stores level 0, as L0 and Set do.
    QCOMPARE(scene.handler().calls, (QStringList{QStringLiteral("selectedItemProtectionLevelChanged %1").arg(stored),
                                                 "selectedItemProtectionLevelChanged 0"}));
}

// Clicks a cell only while it is visible. The editor shows different cells for each kind of rule,
// and a click at a hidden cell's place would reach some other one and blur the result; a warning
// names the cell instead.
bool PickersTest::clickRepeat(PickerScene &scene, const QString &name)
{
    QQuickItem *target = scene.item(name);
    if (!target || !target->isVisible()) {
        qWarning() << "not shown:" << name;
        return false;
    }
    return scene.click(target);
}

void PickersTest::repeatEditor_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shownRule"); // dtsRepeatChanged afterwards
    QTest::addColumn<bool>("setEnabled");
    // A weekly rule holds a two-digit interval and seven day digits from Sunday to Saturday, so
    // this one is every second week on Monday and Friday. Loading and showing it must give the
    // same text back.
    QTest::newRow("weekly round trip") << "w02:0100010" << QStringList() << "w02:0100010" << true;
    // Interval, ordinal, day: 2 is the second and 02 is Tuesday, as the days count from 0 for
    // Sunday.
    QTest::newRow("monthly round trip") << "m01:2:02" << QStringList() << "m01:2:02" << true;
    // Interval, ordinal, month, day. Ordinal 0 means a plain day of the month, and month and day
    // count from 0, so 02 and 30 are 31 March.
    QTest::newRow("yearly round trip") << "y01:0:02:30" << QStringList() << "y01:0:02:30" << true;
    // A kind that is not known, like the next row's letter without an interval, loads as no rule.
    // No rule counts as complete, so Set stays enabled.
    QTest::newRow("x05 shows none") << "x05" << QStringList() << "" << true;
    QTest::newRow("lone d shows none") << "d" << QStringList() << "" << true;
    // The interval keeps to 1 to 99, which fits its two digits; at either end the button leaves it
    // unchanged.
    QTest::newRow("< at 1 keeps 1") << "d01" << QStringList{"intervalDown"} << "d01" << true;
    QTest::newRow("> at 99 stays 99") << "d99" << QStringList{"intervalUp"} << "d99" << true;
    QTest::newRow("monthly 2nd tuesday") << "" << QStringList{"cell_Monthly", "cell_2nd", "dayList_Tuesday"}
                                         << "m01:2:02" << true;
    // A weekday index has no meaning as a day of the month, so the day is dropped when the ordinal
    // changes to Day. The rule then ends in an empty field and is not complete.
    QTest::newRow("ordinal to Day clears the day") << "m01:2:02" << QStringList{"cell_Day"} << "m01:0:" << false;
    QTest::newRow("yearly 31 march") << "" << QStringList{"cell_Yearly", "cell_Day", "monthList_March", "dayList_31"}
                                     << "y01:0:02:30" << true;
    // Weekly starts with Sunday set, Monday is added, and the click on Sunday takes it out again,
    // which leaves 0100000.
    QTest::newRow("weekly flips") << "" << QStringList{"cell_Weekly", "weekdayList_Monday", "weekdayList_Sunday"} << "w01:0100000"
                                  << true;
    // Day digits that are too few are dropped as a whole: the interval 2 is kept and the days
    // start again with Sunday.
    QTest::newRow("short weekly loads its kind") << "w02:01" << QStringList() << "w02:1000000" << true;
    // Ordinal 9 falls back to 1, while day 99 has no replacement and becomes empty, so the rule is
    // not complete.
    QTest::newRow("ordinal 9, day 100") << "m01:9:99" << QStringList() << "m01:1:" << false;
    // Counted from 0, month 12 and day 40 are both out of range; each field is emptied on its own
    // and ordinal 0 stays.
    QTest::newRow("month 13, day 41") << "y01:0:12:40" << QStringList() << "y01:0::" << false;
    // Eight day digits are treated like too few: the days go back to Sunday alone and the interval
    // is kept.
    QTest::newRow("twelve characters") << "w02:01000100" << QStringList() << "w02:1000000" << true;
    // Letters in place of the interval give 1, and the kind is kept.
    QTest::newRow("letters for interval") << "dAB" << QStringList() << "d01" << true;
}

// Loads a rule, clicks through the editor and presses Set: the shown rule
// is stored only when it is complete.
void PickersTest::repeatEditor()
{
    QFETCH(QString, loaded);
    QFETCH(QStringList, clicks);
    QFETCH(QString, shownRule);
    QFETCH(bool, setEnabled);
    PickerScene scene;
    // Tall enough to show all 31 days.
    QVERIFY(scene.load("import Map 1.0", "PickerRepeatInline { objectName: \"editor\"; width: 360; height: 820 }", 400,
                       840));
    // Setting the property loads the rule as the host would; dtsRepeatChanged is read back later
    // as the edited result, so the two are not the same property.
    QQuickItem *editor = scene.item("editor");
    editor->setProperty("dtsRepeatString", loaded);
    for (const QString &name : clicks)
        QVERIFY(clickRepeat(scene, name));
    QCOMPARE(editor->property("dtsRepeatChanged").toString(), shownRule);
    QCOMPARE(editor->property("ruleComplete").toBool(), setEnabled);
    QVERIFY(scene.click(scene.item("setButton")));
    // Set is clicked in either case. For an incomplete rule the click must record nothing, and for
    // no rule it records the call with an empty text after the space.
    QCOMPARE(scene.handler().calls,
             setEnabled ? QStringList{QStringLiteral("repeatStringChanged ") + shownRule} : QStringList());
}

void PickersTest::repeatPopoverStoresCompleteRulesOnly()
{
    PickerScene scene;
    // Unlike the inline editor, the popover has no Set step: each click that leaves a complete
    // rule stores it at once. The scene starts from a weekly rule so that the link for removing it
    // is there from the beginning.
    QVERIFY(scene.load("import Map 1.0", "PickerRepeat { objectName: \"popover\"; width: 380; height: 700;"
                                         " manualPositioning: true; direction: 2; dtsrepeat: \"w01:1000000\" }",
                       400, 720));
    QQuickItem *popover = scene.item("popover");
    QVERIFY(QMetaObject::invokeMethod(popover, "initFromPattern"));
    QVERIFY(scene.item("repeatRemoveLink")->isVisible());
    // Monthly starts with the first Sunday, m01:1:00, which is complete and stored straight away.
    QVERIFY(clickRepeat(scene, "cell_Monthly"));
    QVERIFY(clickRepeat(scene, "cell_Day"));
    // Switching the ordinal to "Day" clears the day: nothing is stored
    // until a day is chosen.
    QVERIFY(clickRepeat(scene, "dayList_12"));
    // Changing the kind to Daily gives d01, complete without any further choice. The 12th chosen
    // before it was stored as 11, counted from 0.
    QVERIFY(clickRepeat(scene, "cell_Daily"));
    QCOMPARE(scene.handler().calls, (QStringList{"repeatStringChanged m01:1:00", "repeatStringChanged m01:0:11",
                                                 "repeatStringChanged d01"}));
    QCOMPARE(popover->property("dtsrepeat").toString(), QStringLiteral("d01"));
    QCOMPARE(scene.item("repeatFooterText")->property("text").toString(), QStringLiteral("Every day"));
    QVERIFY(scene.click(scene.item("repeatRemoveLink")));
    // Removing reports an empty rule, so the recorded call ends in the space after its name.
    QCOMPARE(scene.handler().calls.last(), QStringLiteral("repeatStringChanged "));
    // With no rule left there is nothing to remove, so the link goes away.
    QVERIFY(!scene.item("repeatRemoveLink")->isVisible());
}

void PickersTest::durationPickerItemRows()
{
    PickerScene scene;
    // The scene lies in the program's QML folder, which holds the row component.
    QVERIFY(scene.load("",
                       "ListView { id: list; objectName: \"list\"; anchors.fill: parent; currentIndex: 1\n"
                       " model: ListModel { ListElement { label: \"0%\" } ListElement { label: \"50%\" }"
                       " ListElement { label: \"100%\" } }\n"
                       " delegate: DurationPickerItem { parentListView: list } }"));
    // The list starts at row 1, so neither the first row nor the one to be clicked is current yet.
    QQuickItem *list = scene.item("list");
    QTRY_VERIFY(kestrune::test::findItemWithText(list, QStringLiteral("100%")));
    // The text found is a child of the row, so its parent is what gets clicked. The row then sets
    // the index of the list handed to it as parentListView.
    QQuickItem *row = kestrune::test::findItemWithText(list, QStringLiteral("100%"))->parentItem();
    QVERIFY(scene.click(row));
    QCOMPARE(list->property("currentIndex").toInt(), 2);
}

// The moc output is included after the class because Q_OBJECT stands in a .cpp file.
KESTRUNE_TEST(PickersTest)
#include "pickerstest.moc"
