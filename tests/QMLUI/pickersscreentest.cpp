/*
 * Runs pickers and kanban cards in an exposed window, moves the real pointer over them, and
 * compares what the handler recorded and what the grabbed frames show. Every test loads a
 * PickerScene of its own, so its handler is its own too. The wheel and drag steps go through
 * xdotool, a separate process: its result is checked first, then the effect in the scene is
 * awaited with a QTRY macro before the next step relies on it.
 */
#include "pickerscene.h"

#include "app/xapickerlogic.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QQuickItem>
#include <QTest>

// The pickers on a real screen, driven with the real pointer: the repeat
// popover as the user clicks through it, the duration tumbler turned with
// the wheel, and what the popover frame paints.
class PickersScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void repeatPopoverStoresEachClick();
    void durationTumblerTurnedWithWheel();
    void popoverPaintsBalloonAndPointer();
    void segmentedPickersShowTheirButtons();
    void weeklyTileDrawsLinesLabelsAndTotals();
    void kanbanCardDragAndDrop();
    void kanbanEscapeCancelsDrag();

private:
    static bool clickItem(PickerScene &scene, const QString &name);
};

// Looks the item up by object name and clicks its centre with the real pointer. An item that is
// absent or hidden gives a warning and false, since a click at its place would land on whatever is
// shown there instead.
bool PickersScreenTest::clickItem(PickerScene &scene, const QString &name)
{
    QQuickItem *target = scene.item(name);
    if (!target || !target->isVisible()) {
        qWarning() << "not shown:" << name;
        return false;
    }
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return kestrune::test::clickWithPointer(scene.window(), centre.toPoint());
}

void PickersScreenTest::repeatPopoverStoresEachClick()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerRepeat { objectName: \"popover\"; x: 20; y: 20; width: 380;"
                                         " height: 400; manualPositioning: true; direction: 2; pointToY: 200 }",
                       440, 440));
    QVERIFY(QMetaObject::invokeMethod(scene.item("popover"), "initFromPattern"));
    // Each pair is a click and the rule it must store. The two digits after w are the interval,
    // the seven after the colon the days from Sunday to Saturday. Weekly starts with Sunday alone,
    // Monday sets the second digit, Friday the sixth, and the up button turns 01 into 02 with the
    // days kept. The last click switches Sunday off, since a day cell flips its digit.
    const QList<QPair<QString, QString>> steps{{"cell_Weekly", "w01:1000000"},
                                               {"weekdayList_Monday", "w01:1100000"},
                                               {"weekdayList_Friday", "w01:1100010"},
                                               {"intervalUp", "w02:1100010"},
                                               {"weekdayList_Sunday", "w02:0100010"}};
    QStringList expected;
    for (const auto &step : steps) {
        QVERIFY(clickItem(scene, step.first));
        expected.append(QStringLiteral("repeatStringChanged ") + step.second);
        // Comparing the whole list after each click also catches a rule stored twice.
        QCOMPARE(scene.handler().calls, expected);
        QCOMPARE(scene.item("repeatFooterText")->property("text").toString(),
                 XAPickerLogic::readableRepeatText(step.second));
    }
    const QImage frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("pickers-repeat-popover.png"));
    for (const char *name : {"repeatFooterText", "repeatRemoveLink", "intervalField", "kindBar"}) {
        const QString problem = kestrune::test::shownProblem(scene.window(), frame, scene.item(QLatin1String(name)));
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + problem));
    }
    QCOMPARE(scene.item("intervalField")->property("text").toString(), QStringLiteral("2"));
}

void PickersScreenTest::durationTumblerTurnedWithWheel()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", "PickerDurationTumbler { objectName: \"picker\"; x: 10; y: 10 }", 360, 260));
    QVERIFY(QMetaObject::invokeMethod(scene.item("picker"), "loadDuration", Q_ARG(QVariant, 30)));
    QQuickItem *hours = scene.item("hoursColumn");
    QCOMPARE(hours->property("currentIndex").toInt(), 0);
    const QPoint centre = hours->mapToScene(QPointF(hours->width() / 2, hours->height() / 2)).toPoint();
    // Three notches down the wheel: three hours on, one at a time.
    for (int notch = 1; notch <= 3; ++notch) {
        // Button 5 is one wheel step down. Waiting for the index after each step keeps the notches
        // apart, so the column is seen at 1 and 2 on its way to 3.
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                          QStringLiteral("--window"), QString::number(scene.window()->winId()),
                                          QString::number(centre.x()), QString::number(centre.y()),
                                          QStringLiteral("click"), QStringLiteral("5")}),
                 0);
        QTRY_COMPARE(hours->property("currentIndex").toInt(), notch);
    }
    QVERIFY(clickItem(scene, QStringLiteral("setButton")));
    // Three hours turned plus the 30 minutes loaded: 3 * 60 + 30 = 210.
    QCOMPARE(scene.handler().calls, QStringList{QStringLiteral("selectedItemDurationChanged 210")});
    const QImage frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("pickers-duration.png"));
    QVERIFY(kestrune::test::findItemWithText(hours, QStringLiteral("3 hours")));
    // Finding the text item proves only that it exists; ink in the column's rectangle shows that
    // something was painted there.
    QVERIFY(kestrune::test::inkShare(frame, QRect(hours->mapToScene(QPointF(0, 0)).toPoint(), hours->size().toSize()))
            > kestrune::test::kMinimumInk);
}

void PickersScreenTest::popoverPaintsBalloonAndPointer()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Rectangle { anchors.fill: parent; color: \"transparent\" }\n"
                       "PopOver4Picker { objectName: \"popover\"; y: 60; width: 200; height: 120; direction: 0;"
                       " pointToX: 230; pointToY: 60 }",
                       320, 240));
    QQuickItem *popover = scene.item("popover");
    // Centred on the point, the popover would run from 130 to 330, past the right edge at 320, so
    // it moves left to 116 and keeps 4 pixels free. The samples below count from that corner,
    // (116, 60).
    QCOMPARE(int(popover->x()), 320 - 200 - 4);
    QImage frame;
    // The canvas paints on a later frame.
    QTRY_VERIFY((frame = kestrune::test::grabFrame(scene.window())).pixelColor(116 + 100, 60 + 60).red() > 200);
    frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("pickers-popover.png"));
    const QColor fill(QStringLiteral("#f5f5f5"));
    // The body, inset by the pointer on top.
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(116 + 100, 60 + 60), fill, 6),
             qPrintable(kestrune::test::colorText(frame.pixelColor(216, 120))));
    // The pointer's tip area under the point, and the corner outside the rounded body.
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(230, 60 + 7), fill, 6),
             qPrintable(kestrune::test::colorText(frame.pixelColor(230, 67))));
    const QColor background = frame.pixelColor(5, 5);
    // (117, 71) lies just inside the corner of the body's bounds, below the pointer's strip, where
    // the rounding leaves the background showing.
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(116 + 1, 60 + 11), background, 6));
    // (136, 63) is in the pointer's strip but far from its tip at 230, so nothing may be painted
    // there.
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(116 + 20, 60 + 3), background, 6));
}

void PickersScreenTest::segmentedPickersShowTheirButtons()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Column { x: 10; y: 10; spacing: 10\n"
                       " MapExtInspectorInlinePicker3Elements { objectName: \"traffic\"; width: 300; segmentSelected: 2;"
                       " segment0Title: \"Green\"; segment1Title: \"Yellow\"; segment2Title: \"Red\" }\n"
                       " MapExtInspectorInlinePicker6Elements { objectName: \"six\"; width: 300; segment2Title: \"\" } }",
                       320, 200));
    const QImage frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("pickers-segmented.png"));
    QQuickItem *red = scene.item("traffic");
    for (const QString &text : {QStringLiteral("Green"), QStringLiteral("Yellow"), QStringLiteral("Red")}) {
        QQuickItem *label = kestrune::test::findItemWithText(red, text);
        const QString problem = kestrune::test::shownProblem(scene.window(), frame, label);
        QVERIFY2(problem.isEmpty(), qPrintable(text + QStringLiteral(": ") + problem));
    }
    // The selected button's fill and a deselected one's, beside the label.
    QQuickItem *selected = kestrune::test::findItem(scene.item("segment2"), QStringLiteral("face"));
    // Scene coordinates index the frame directly, so the check needs a grab with one pixel per
    // scene unit.
    const QPoint probe = selected->mapToScene(QPointF(3, selected->height() / 2)).toPoint();
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(probe), QColor(QStringLiteral("#4d9adf")), 4),
             qPrintable(kestrune::test::colorText(frame.pixelColor(probe))));
    QQuickItem *other = kestrune::test::findItem(scene.item("segment0"), QStringLiteral("face"));
    const QPoint otherProbe = other->mapToScene(QPointF(3, other->height() / 2)).toPoint();
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(otherProbe), QColor(QStringLiteral("#9dc3ed")), 4));
}

// A weekly statistics tile 600 wide, filled as the dashboard fills it.
void PickersScreenTest::weeklyTileDrawsLinesLabelsAndTotals()
{
    PickerScene scene;
    // The inputs are set first and reloadBarChart() and reanchor() follow, so both work on the
    // full set. The labels and both series have seven entries to match xValueCount.
    QVERIFY(scene.load("import Map 1.0",
                       "Item { width: 600; height: 240\n"
                       " DashboardGraphCompletion { id: tile; objectName: \"tile\"\n"
                       "  Component.onCompleted: { label = \"Weekly\"; targetTimespanOpenTasks = 6;"
                       " targetTimespanCompletedTasks = 9; targetTimespanDeletedTasks = 1; xValueCount = 7;"
                       " xLabel = [\"Mo\", \"Tu\", \"We\", \"Th\", \"Fr\", \"Sa\", \"Su\"];"
                       " xDueTasks = [2, 5, 3, 8, 4, 1, 6]; xCompletedTasks = [1, 2, 4, 3, 6, 2, 1];"
                       " reloadBarChart(); reanchor() } } }",
                       600, 240));
    QQuickItem *chart = scene.item("completionChartMonthBar_");
    // The lines are sampled only once the animation has reached its end; it gets ten seconds for
    // that.
    QTRY_COMPARE_WITH_TIMEOUT(chart->property("chartAnimationProgress").toInt(), 100, 10000);
    QCOMPARE(scene.item("tile")->property("activeLabel").toStringList(),
             (QStringList{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    QImage frame;
    // Counts the pixels of an area that match a colour, each adding 1 as the bool converts to int.
    // The frame is captured by reference, so the latest grab is used. QRect's bottom() and right()
    // still lie inside the area, hence <=.
    const auto count = [&frame](const QColor &colour, const QRect &area) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += kestrune::test::sameColor(frame.pixelColor(x, y), colour, 12);
        return found;
    };
    // The canvas draws on a later frame.
    const auto drawn = [&]() {
        frame = kestrune::test::grabFrame(scene.window());
        return count(QColor(QStringLiteral("#4286f4")), QRect(0, 0, 600, 240)) > 0;
    };
    QTRY_VERIFY(drawn());
    frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("dashboard-weekly-tile.png"));
    // Both lines: the completed line's blue and the due line's grey.
    QVERIFY(count(QColor(QStringLiteral("#4286f4")), QRect(0, 0, 600, 240)) > 100);
    QVERIFY(count(QColor(QStringLiteral("#dcdcdc")), QRect(0, 0, 600, 240)) > 100);
    // The period labels along the bottom strip.
    QVERIFY(kestrune::test::inkShare(frame, QRect(40, 240 - 18, 550, 16)) > kestrune::test::kMinimumInk);
    for (const char *name : {"completedTotal", "openTotal"}) {
        const QString problem = kestrune::test::shownProblem(scene.window(), frame, scene.item(QLatin1String(name)));
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + problem));
    }
    // 10 equals the 9 completed tasks plus the 1 deleted task set above; the seven daily completed
    // values would add up to 19.
    QCOMPARE(scene.item("completedTotal")->property("text").toString(), QStringLiteral("Completed: 10"));
}

// The lane both drag tests use. Object names (card1) and itemUID values (t1) differ, so a recorded
// call shows which one it carried: the drag start names t1, the layout calls name card1.
static QByteArray threeCards()
{
    return "Column { objectName: \"lane\"; x: 20; y: 20; spacing: 8\n"
           " ItemViewKanban { objectName: \"card0\"; itemUID: \"t0\"; itemTitle: \"Book electrician\" }\n"
           " ItemViewKanban { objectName: \"card1\"; itemUID: \"t1\"; itemTitle: \"Choose tiles\";"
           " itemReviewDTS: \"Mon 9:00\"; itemReviewDTSIsOverdue: 1 }\n"
           " ItemViewKanban { objectName: \"card2\"; itemUID: \"t2\"; itemTitle: \"Order cabinets\" } }";
}

// Moves to a point in the window and sends the action for button 1 in one xdotool run. --sync
// waits until the pointer has arrived, so the press cannot land at the old place. After mousedown
// the button stays down until the test sends mouseup.
static int moveAndPress(QQuickWindow *window, const QPoint &at, const char *action)
{
    return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                    QString::number(window->winId()), QString::number(at.x()), QString::number(at.y()),
                                    QLatin1String(action), QStringLiteral("1")});
}

// Leaves the buttons alone, so one pressed before stays held and the move counts as part of the
// drag.
static int moveTo(QQuickWindow *window, const QPoint &at)
{
    return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                    QString::number(window->winId()), QString::number(at.x()), QString::number(at.y())});
}

// A long press and a move on the middle card start the drag; every move
// reports the pointer in scene coordinates; a release outside any lane
// puts the card back.
void PickersScreenTest::kanbanCardDragAndDrop()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", threeCards(), 360, 420));
    QQuickWindow *window = scene.window();
    QQuickItem *card = scene.item("card1");
    const QPoint start = card->mapToScene(QPointF(150, 30)).toPoint();
    QCOMPARE(moveAndPress(window, start, "mousedown"), 0);
    // The pointer rests until the long press is recognised; only then comes the move that starts
    // the drag.
    QTRY_VERIFY(card->property("inLongPressOperation").toBool());
    QCOMPARE(moveTo(window, start + QPoint(10, 15)), 0);
    QTRY_VERIFY(card->property("inDragOperation").toBool());
    // The first move starts the drag, the second must be reported with the pointer's place, start
    // + (20, 40), and not with the distance from the move before.
    QCOMPARE(moveTo(window, start + QPoint(20, 40)), 0);
    const QString moved = QStringLiteral("layoutKanbanSwimLaneForNode card1 drag %1 %2")
                              .arg(start.x() + 20)
                              .arg(start.y() + 40);
    QTRY_VERIFY2(scene.handler().calls.contains(moved), qPrintable(scene.handler().calls.join('|')));
    QVERIFY(scene.handler().calls.contains(QStringLiteral("hideTaskInspector")));
    QVERIFY(scene.handler().calls.contains(QStringLiteral("dragStartForKanbanNode t1")));
    // The marker travels in the scene root, above the lane.
    QQuickItem *marker = card->property("dragMarker").value<QQuickItem *>();
    // With the root as its parent, the marker's position is already in scene coordinates, so the
    // ink check below uses it without mapToScene().
    QCOMPARE(marker->parentItem(), window->contentItem());
    QVERIFY(marker->isVisible());
    const QImage frame = kestrune::test::grabFrame(window, QStringLiteral("kanban-drag.png"));
    QVERIFY(kestrune::test::inkShare(frame, QRect(marker->position().toPoint(), marker->size().toSize()))
            > kestrune::test::kMinimumInk);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
    QTRY_VERIFY(scene.handler().calls.contains(QStringLiteral("dragStopForKanbanNode")));
    // No lane took it: the card is back in its place.
    QVERIFY(!card->property("inDragOperation").toBool());
    QCOMPARE(marker->parentItem(), card);
    QCOMPARE(card->opacity(), 1.0);
}

void PickersScreenTest::kanbanEscapeCancelsDrag()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", threeCards(), 360, 420));
    QQuickWindow *window = scene.window();
    // Escape goes to the window with the keyboard focus, so this one needs it before the key is
    // pressed.
    QVERIFY(kestrune::test::focusWindow(window));
    QQuickItem *card = scene.item("card2");
    const QPoint start = card->mapToScene(QPointF(150, 30)).toPoint();
    QCOMPARE(moveAndPress(window, start, "mousedown"), 0);
    QTRY_VERIFY(card->property("inLongPressOperation").toBool());
    QCOMPARE(moveTo(window, start + QPoint(5, -30)), 0);
    QTRY_VERIFY(card->property("inDragOperation").toBool());
    scene.handler().calls.clear();
    QVERIFY(kestrune::test::pressKeys(window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!card->property("inDragOperation").toBool());
    // The whole string must match: during the drag this call also carries the word drag and a
    // position, after the cancel it ends with the card's name.
    QVERIFY2(scene.handler().calls.contains(QStringLiteral("layoutKanbanSwimLaneForNode card2")),
             qPrintable(scene.handler().calls.join('|')));
    QCOMPARE(card->property("dragMarker").value<QQuickItem *>()->parentItem(), card);
    QCOMPARE(card->opacity(), 1.0);
    // Escape ended the drag but the real button is still down; it is released so the next test
    // does not start with it held.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
}

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included here, after the
// class.
KESTRUNE_TEST(PickersScreenTest)
#include "pickersscreentest.moc"
