/*
 * Works the shown window with real clicks and key presses, waits until the database has followed,
 * and then inspects grabbed frames to see that the controls are really drawn. TaskStateFixture
 * supplies the scene and the stored values, while ScriptedDialogs answers the questions the
 * program asks on the way. Input and node rebuilding take effect later, so results are mostly
 * polled with QTRY macros, and nodes are looked up again after a rebuild. The first test is one
 * long sequence whose record counts build on each other; the second runs once per data row.
 */
#include "model/tasks/undoredoobject.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "taskstatefixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace KitchenFixture;

// The kitchen list on a real screen: the completion boxes clicked with the
// pointer, the Delete key pressed, and the star and rocket buttons of the
// task details bar.
class TaskStateScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void checkBoxesKeysAndFlagButtons();
    void checkBoxShowsTheTaskType_data();
    void checkBoxShowsTheTaskType();

private:
    QQuickItem *box(TaskStateFixture &f, const QString &uid) const;
    bool click(TaskStateFixture &f, QQuickItem *target) const;
};

// Returns null while the task has no node, which lets callers poll with it. The result is good
// only until the next rebuild of the list.
QQuickItem *TaskStateScreenTest::box(TaskStateFixture &f, const QString &uid) const
{
    QQuickItem *node = f.node(uid);
    return node ? node->findChild<QQuickItem *>(QStringLiteral("itemCompletedButton")) : nullptr;
}

bool TaskStateScreenTest::click(TaskStateFixture &f, QQuickItem *target) const
{
    // An item without a window has no place to click. The caller's QVERIFY then reports the false
    // instead of a null pointer being used.
    if (!target || !target->window())
        return false;
    // The pointer needs window coordinates, so the item's own centre is mapped to the scene. An
    // unscaled 20 x 20 box at (100, 50) is clicked at (110, 60).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    Q_UNUSED(f)
    return kestrune::test::clickWithPointer(target->window(), centre.toPoint());
}

// Four steps share one fixture, so their order matters: completing kTiles leaves the one record
// that the next step expects to find unchanged, and the deletion adds the last one.
void TaskStateScreenTest::checkBoxesKeysAndFlagButtons()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    QQuickWindow *window = f.layout()->window();
    QVERIFY(window);
    window->resize(1400, 800);
    // The nodes are built again after the resize, and the wait below covers the time until the box
    // is there and visible.
    f.view()->reloadTaskmap(true);
    QTRY_VERIFY(box(f, kTiles) && box(f, kTiles)->isVisible());
    QVERIFY(kestrune::test::focusWindow(window));
    // The provisional container also lists the rows as plain text under the
    // nodes; the nodes alone are looked at here.
    if (QQuickItem *rows = kestrune::test::findItem(window->contentItem(), QStringLiteral("mapExtTaskList")))
        rows->setVisible(false);

    // "Choose tiles": completed, with one record.
    QQuickItem *tilesBox = box(f, kTiles);
    QVERIFY(tilesBox);
    kestrune::test::grabFrame(window, QStringLiteral("taskstate-kitchen-before.png"));
    QVERIFY(click(f, tilesBox));
    // The comparison can be exact to the second because the clock is pinned. It polls because the
    // click has to travel through the window's event handling first.
    QTRY_COMPARE(f.stored(kTiles, QStringLiteral("completed_dt")), f.nowStored());
    QCOMPARE(f.records.size(), 1);
    QCOMPARE(f.records.first()->actionType(), int(UndoRedoObject::CompleteOrReopen));
    QTRY_VERIFY(tilesBox->property("isChecked").toBool());
    QQuickItem *tick = tilesBox->findChild<QQuickItem *>(QStringLiteral("checkboxImage"));
    QVERIFY(tick);
    // The tick must have finished loading before the frame is grabbed, or the picture would show
    // the box without it.
    QTRY_COMPARE(tick->property("status").toInt(), 1); // Image.Ready
    const QImage completed = kestrune::test::grabFrame(window, QStringLiteral("taskstate-choose-tiles-completed.png"));
    for (QQuickItem *shown : {tilesBox, tick}) {
        const QString problem = kestrune::test::shownProblem(window, completed, shown);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // "Order cabinets": Auto-Complete takes its open descendants along, without a record.
    {
        // The answer must be ready before the click, since the question comes up while the click
        // is handled. The block ends the script's life before the next step sets up its own.
        ScriptedDialogs dialogs({1});
        // The list may be rebuilt after the first completion.
        QTRY_VERIFY(box(f, kCabinets) && box(f, kCabinets)->isVisible());
        QVERIFY(click(f, box(f, kCabinets)));
        QTRY_COMPARE(f.stored(kCabinets, QStringLiteral("completed_dt")), f.nowStored());
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Open subtasks found"));
        // The two descendants carry the same moment as their parent, though only the parent's box
        // was clicked.
        QCOMPARE(f.stored(kMeasure, QStringLiteral("completed_dt")), f.nowStored());
        QCOMPARE(f.stored(kLaser, QStringLiteral("completed_dt")), f.nowStored());
        // Still the one record from "Choose tiles"; this completion adds none.
        QCOMPARE(f.records.size(), 1);
    }

    // "Water plants" selected, the Delete key, "Delete Template".
    {
        f.select(kPlants);
        QCOMPARE(f.view()->currentUID(), kPlants);
        QVERIFY(kestrune::test::focusWindow(window));
        QQuickItem *keyTarget = kestrune::test::findItem(window->contentItem(), QStringLiteral("mapContainer"));
        QVERIFY(keyTarget);
        // A key goes to the window and from there to the item with active focus, so both the
        // window and the container need focus before Delete is sent.
        keyTarget->forceActiveFocus();
        ScriptedDialogs dialogs({1});
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--window"),
                                          QString::number(window->winId()), QStringLiteral("Delete")}),
                 0);
        QTRY_COMPARE(f.stored(kPlants, QStringLiteral("deleted_flag")), QStringLiteral("1"));
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("You are deleting a repeat template"));
        // The last record is looked at because the first is still the completion from the start of
        // the test.
        QCOMPARE(f.records.last()->actionType(), int(UndoRedoObject::DeleteOrRestore));
    }

    // "Book electrician": the star, then the rocket of the task details bar.
    f.select(kElectrician);
    f.view()->showTaskInspector();
    QQuickItem *inspector = kestrune::test::findItem(window->contentItem(), QStringLiteral("mapExtInspector"));
    QVERIFY(inspector);
    // The inspector's task is the details bar's.
    inspector->setProperty("itemModelIndex", QVariant::fromValue(QPersistentModelIndex(f.index(kElectrician))));
    // The test itself keeps itemFlag in step with the stored value before each click. The star
    // then turns 0 into 1, and with itemFlag at 1 the rocket gives 3; a stale 0 would not describe
    // the task the rocket acts on.
    inspector->setProperty("itemFlag", 0);
    QQuickItem *star = kestrune::test::findItem(window->contentItem(), QStringLiteral("navBarImportantButton"));
    QQuickItem *rocket = kestrune::test::findItem(window->contentItem(), QStringLiteral("navBarUrgentButton"));
    QVERIFY(star && rocket);
    QTRY_VERIFY(star->isVisible());
    QVERIFY(click(f, star));
    QTRY_COMPARE(f.stored(kElectrician, QStringLiteral("flagged")), QStringLiteral("1"));
    inspector->setProperty("itemFlag", 1);
    QVERIFY(click(f, rocket));
    QTRY_COMPARE(f.stored(kElectrician, QStringLiteral("flagged")), QStringLiteral("3"));
    inspector->setProperty("itemFlag", 3);
    const QImage flags = kestrune::test::grabFrame(window, QStringLiteral("taskstate-flag-buttons.png"));
    for (QQuickItem *shown : {star, rocket}) {
        const QString problem = kestrune::test::shownProblem(window, flags, shown);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// Each row gives a stored type, the letter expected for it, a new type and the letter after the
// change. Type 1 shows "i" and 2 shows "d", while 0 and an empty type show none. The row names
// also end up in the picture names, so they should stay unique.
void TaskStateScreenTest::checkBoxShowsTheTaskType_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("changedType");
    QTest::addColumn<QString>("changedLetter");
    QTest::newRow("information becomes decision") << kTiles << QStringLiteral("1") << QStringLiteral("i") << 2
                                                  << QStringLiteral("d");
    QTest::newRow("decision becomes action") << kElectrician << QStringLiteral("2") << QStringLiteral("d") << 0 << QString();
    QTest::newRow("action becomes information") << kElectrician << QStringLiteral("0") << QString() << 1
                                                << QStringLiteral("i");
    QTest::newRow("empty type becomes decision") << kTiles << QString() << QString() << 2 << QStringLiteral("d");
    // A completed task shows its tick, whatever its type.
    QTest::newRow("completed information") << kSink << QStringLiteral("1") << QString() << 2 << QString();
}

void TaskStateScreenTest::checkBoxShowsTheTaskType()
{
    QFETCH(QString, uid);
    QFETCH(QString, storedType);
    QFETCH(QString, letter);
    QFETCH(int, changedType);
    QFETCH(QString, changedLetter);
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // Qt SQL binds a null QString as NULL, so the row with an empty type stores no type at all.
    f.setStored(uid, QStringLiteral("task_type"), storedType.isEmpty() ? QVariant(QString()) : QVariant(storedType));
    QQuickWindow *window = f.layout()->window();
    QVERIFY(window);
    window->resize(1400, 800);
    // The model has to read the changed type before the map is rebuilt, as the nodes are made from
    // the model's rows.
    f.model()->reloadItems();
    f.view()->reloadTaskmap(true);
    QTRY_VERIFY(box(f, uid) && box(f, uid)->isVisible());
    if (QQuickItem *rows = kestrune::test::findItem(window->contentItem(), QStringLiteral("mapExtTaskList")))
        rows->setVisible(false);

    // Nodes may be made again while the list settles: each look finds them anew.
    const auto letterItem = [&]() -> QQuickItem * {
        QQuickItem *checkBox = box(f, uid);
        return checkBox ? checkBox->findChild<QQuickItem *>(QStringLiteral("checkboxAidLetter")) : nullptr;
    };
    const auto verifyLetter = [&](const QString &expected, const QString &shotName) {
        // The letter item must exist even when no letter is expected; it is then required to be
        // hidden. For "i" it must be visible, and for an empty string invisible.
        QTRY_VERIFY(letterItem() && letterItem()->isVisible() == !expected.isEmpty());
        if (expected.isEmpty())
            return;
        // Reached only with a letter to show, so rows without one compare no text and take no
        // picture.
        QCOMPARE(letterItem()->property("text").toString(), expected);
        const QImage frame = kestrune::test::grabFrame(window, shotName);
        const QString problem = kestrune::test::shownProblem(window, frame, letterItem());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    };
    // Turns the row name into part of a file name: "decision becomes action" gives
    // "taskstate-type-decision-becomes-action-before.png".
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    verifyLetter(letter, QStringLiteral("taskstate-type-%1-before.png").arg(tag));
    // A failed check inside the lambda returns from the lambda alone, so the test has to stop
    // itself here before it changes the type.
    if (QTest::currentTestFailed())
        return;

    // The type changed on the selected task: its node's box follows.
    f.select(uid);
    // Acts on the selected task and takes no uid, which is why select() must come first.
    f.view()->selectedItemAIDChanged(changedType);
    QCOMPARE(f.stored(uid, QStringLiteral("task_type")), QString::number(changedType));
    // The stored type is there at once, but the node may be replaced, so the box is looked up anew
    // on each try. A completed task takes the new aidType too, though its letter stays hidden.
    QTRY_VERIFY(box(f, uid) && box(f, uid)->property("aidType").toInt() == changedType);
    verifyLetter(changedLetter, QStringLiteral("taskstate-type-%1-after.png").arg(tag));
}

// The class is declared in this source file with Q_OBJECT, so its moc output is included after it.
KESTRUNE_TEST(TaskStateScreenTest)
#include "taskstatescreentest.moc"
