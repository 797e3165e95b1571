/*
 * Runs completions and reopenings through a task view and checks what they leave behind. Each test
 * sets up its own TaskStateFixture, seeds further rows by SQL where needed, puts ScriptedDialogs
 * in place before a call that may ask, and then drives the view by model index or by UID. The
 * outcome is read from the completed_dt column, from what the fixture has collected (undo records,
 * counter requests, announced projects) and from the properties of drawn nodes. Where a result may
 * arrive later, a QTRY macro waits for it, and the plain comparisons after it rely on that wait.
 */
#include "core/taskviewparameters.h"
#include "model/tasks/undoredoobject.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "taskstatefixture.h"
#include "ui/taskview/nodeitem.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// Completing and reopening tasks on the kitchen list: which rows are
// stamped or emptied, which questions are asked, which undo records and
// counters follow.
class TaskCompletionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names have to change together.
    void toggleTable_data();
    void toggleTable();
    void shortCompletionTextCountsAsOpen();
    void completedDirectSubtasksCompleteAtOnce();
    void autoCompleteFlagRestampsEveryRow();
    void completeItemOfATaskNotShown_data();
    void completeItemOfATaskNotShown();
    void reopeningASubtaskOfTheCurrentTask();
    void reopeningOnTheBoard();
    void reopenedInTheListShowsInTheMapStyles_data();
    void reopenedInTheListShowsInTheMapStyles();
    void reservedRowsAreNeverCompleted();
    void readOnlyListWritesNothing();
};

void TaskCompletionTest::toggleTable_data()
{
    // QFETCH looks a column up by name and type, and the << values of a row are taken in column
    // order. A new column therefore needs a value in each row and a matching QFETCH.
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("before");   // a task completed first, by SQL
    QTest::addColumn<QString>("question"); // empty: none asked
    // Handed to ScriptedDialogs: 0 goes with the Cancel rows, 1 with the button that carries on.
    // In rows without a question the 0 has no effect.
    QTest::addColumn<int>("answer");
    // Tasks whose completed_dt must equal the fixture's current time after the toggle.
    QTest::addColumn<QStringList>("nowStamped");
    // Tasks whose completed_dt must be the same after the toggle as just before it.
    QTest::addColumn<QStringList>("kept");
    // Tasks whose completed_dt must be NULL afterwards. That covers reopened tasks as well as open
    // ones that a Cancel left alone, as in "template, Cancel".
    QTest::addColumn<QStringList>("emptied");
    // Undo records expected, 0 or 1. Auto-Complete stamps several tasks and still expects 0.
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("logged"); // change-log rows

    QTest::newRow("open task") << kTiles << QString() << QString() << 0 << QStringList{kTiles} << QStringList{}
                               << QStringList{} << 1 << 1;
    QTest::newRow("template, Complete") << kPlants << QString() << QStringLiteral("You are completing a template") << 1
                                        << QStringList{kPlants} << QStringList{} << QStringList{} << 1 << 1;
    QTest::newRow("template, Cancel") << kPlants << QString() << QStringLiteral("You are completing a template") << 0
                                      << QStringList{} << QStringList{} << QStringList{kPlants} << 0 << 0;
    // Three tasks are stamped, hence 3 change-log rows. The subtask kQuotes is completed already
    // and must keep its older time.
    QTest::newRow("open subtasks, Auto-Complete")
        << kCabinets << QString() << QStringLiteral("Open subtasks found") << 1
        << QStringList{kCabinets, kMeasure, kLaser} << QStringList{kQuotes} << QStringList{} << 0 << 3;
    QTest::newRow("open subtasks, Cancel") << kCabinets << QString() << QStringLiteral("Open subtasks found") << 0
                                           << QStringList{} << QStringList{kQuotes}
                                           << QStringList{kCabinets, kMeasure, kLaser} << 0 << 0;
    // The parent is completed by SQL first, so parent and subtask are both done. Reopening kQuotes
    // must empty both, which makes 2 change-log rows but only 1 undo record, the one for kQuotes.
    QTest::newRow("completed subtask reopens its parent")
        << kQuotes << kCabinets << QString() << 0 << QStringList{} << QStringList{} << QStringList{kQuotes, kCabinets}
        << 1 << 2;
    QTest::newRow("completed top-level task") << kSink << QString() << QString() << 0 << QStringList{}
                                              << QStringList{} << QStringList{kSink} << 1 << 1;
}

// Toggles one task per row and compares the stored times, the change log, the undo record, the
// counters and the drawn node with the table.
void TaskCompletionTest::toggleTable()
{
    QFETCH(QString, task);
    QFETCH(QString, before);
    QFETCH(QString, question);
    QFETCH(int, answer);
    QFETCH(QStringList, nowStamped);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, emptied);
    QFETCH(int, records);
    QFETCH(int, logged);

    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    if (!before.isEmpty())
        f.setStored(before, QStringLiteral("completed_dt"), QStringLiteral("2026-03-01 10:00:00 +0000"));
    // Read after the seeding and before the toggle, so that the later comparison is with the state
    // the toggle really met.
    QMap<QString, QString> keptValues;
    for (const QString &uid : kept)
        keptValues.insert(uid, f.stored(uid, QStringLiteral("completed_dt")));
    // Taken after the seeding, so that only rows logged by the toggle itself are counted.
    const int logBefore = f.changeLogRows();
    const QString completedBefore = f.stored(task, QStringLiteral("completed_dt"));

    // Has to exist before the toggle, since the question may come up while that call is running.
    ScriptedDialogs dialogs({answer});
    f.view()->toggleCompletedForIndex(f.index(task));
    // This counter request comes last on every path of the table. Waiting for it lets the plain
    // comparisons below run on a finished toggle.
    QTRY_VERIFY(f.listCounts.contains(QStringLiteral("|GLOBAL COMPLETED")));

    QCOMPARE(dialogs.questions().size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(dialogs.questions().first().windowTitle, question);
        QCOMPARE(dialogs.questions().first().text, question);
        QCOMPARE(dialogs.questions().first().cancelButton, QStringLiteral("Cancel"));
    }
    for (const QString &uid : nowStamped) {
        QCOMPARE(f.stored(uid, QStringLiteral("completed_dt")), f.nowStored());
    }
    for (const QString &uid : kept)
        QCOMPARE(f.stored(uid, QStringLiteral("completed_dt")), keptValues.value(uid));
    for (const QString &uid : emptied)
        QCOMPARE(f.stored(uid, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    QCOMPARE(f.changeLogRows() - logBefore, logged);

    QCOMPARE(f.records.size(), records);
    // With one record, it belongs to the toggled task, even where the parent was reopened along
    // with it.
    if (records == 1) {
        const UndoRedoObject *record = f.records.first();
        QCOMPARE(record->actionType(), int(UndoRedoObject::CompleteOrReopen));
        QCOMPARE(record->itemUID(), task);
        QCOMPARE(record->changedField(), QStringLiteral("completed_dt"));
        // Tells a reopening from a completion. The Cancel rows list the task as emptied too, but
        // they expect no record and do not get here.
        if (emptied.contains(task)) {
            // A reopening is undone by completing again.
            QCOMPARE(record->oldValue().toString(), completedBefore);
            QCOMPARE(record->newValue().toString(), QString());
        } else {
            QCOMPARE(record->oldValue().toString(), QString());
            // Compared as a date and time, whereas the old value of a reopening is compared as the
            // stored text.
            QCOMPARE(record->newValue().toDateTime(), f.now());
        }
        // With the view as parent, Qt deletes the record together with the view.
        QCOMPARE(record->parent(), f.view());
    }
    // The list counters close every path, a cancelled one included.
    QCOMPARE(f.listCounts.mid(f.listCounts.size() - 2),
             (QStringList{task + QStringLiteral("|"), QStringLiteral("|GLOBAL COMPLETED")}));
    // Holds for each row of the table, including those where Cancel was chosen.
    QVERIFY(f.view()->recordedCalls().contains(QStringLiteral("updateTopViewTotals")));
    // Auto-Complete and a reopened parent announce the project.
    if (logged > 1)
        QCOMPARE(f.projectsInvalidated, QStringList{kProject});

    // The node draws the state the database holds.
    if (QQuickItem *node = f.node(task)) {
        // A task counts as done from 11 characters on. "2026-03-01 10:00:00 +0000" has 25 and is
        // done, while the bare date "2026-03-01" has 10 and is open.
        const bool done = f.stored(task, QStringLiteral("completed_dt")).size() >= 11
                          && f.stored(task, QStringLiteral("completed_dt")) != QStringLiteral("<NULL>");
        // The node may catch up later than the database, so this waits. A task without a node
        // skips the check.
        QTRY_COMPARE(node->property("itemCompleted").toBool(), done);
    }
}

// A bare date has 10 characters, one short of the 11 that make a task completed. The toggle must
// therefore complete the task with a full time instead of reopening it, and leave one undo record
// as for any open task.
void TaskCompletionTest::shortCompletionTextCountsAsOpen()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    f.setStored(kTiles, QStringLiteral("completed_dt"), QStringLiteral("2026-03-01"));
    // Lets the model read the row again after the SQL write, so that the toggle starts from the
    // short text.
    f.model()->reloadItems();
    ScriptedDialogs dialogs;
    f.view()->toggleCompletedForIndex(f.index(kTiles));
    QTRY_COMPARE(f.stored(kTiles, QStringLiteral("completed_dt")), f.nowStored());
    QCOMPARE(f.records.size(), 1);
    QCOMPARE(dialogs.questions().size(), 0);
}

// Only direct subtasks decide whether the question is asked. Both subtasks of kCabinets are done,
// so it completes without asking, although kLaser one level further down is open and stays so.
void TaskCompletionTest::completedDirectSubtasksCompleteAtOnce()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // "Measure walls" is done, "Get quotes" too; "Buy laser meter" below is open.
    f.setStored(kMeasure, QStringLiteral("completed_dt"), QStringLiteral("2026-03-01 10:00:00 +0000"));
    ScriptedDialogs dialogs;
    f.view()->toggleCompletedForIndex(f.index(kCabinets));
    QTRY_COMPARE(f.stored(kCabinets, QStringLiteral("completed_dt")), f.nowStored());
    QCOMPARE(dialogs.questions().size(), 0);
    QCOMPARE(f.stored(kLaser, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    QCOMPARE(f.records.size(), 1);
}

// Completing by index with the flag set goes further than the Auto-Complete answer in the table
// above: kQuotes, already completed, gets the new time too, and each of the four tasks leaves its
// own undo record.
void TaskCompletionTest::autoCompleteFlagRestampsEveryRow()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // The checks follow without waiting, so everything has to be written by the time this call
    // returns.
    f.view()->completeItemAtIndex(f.index(kCabinets), true);
    const QStringList rows{kCabinets, kMeasure, kLaser, kQuotes};
    for (const QString &uid : rows)
        QCOMPARE(f.stored(uid, QStringLiteral("completed_dt")), f.nowStored());
    QStringList recorded;
    for (const UndoRedoObject *record : qAsConst(f.records))
        recorded << record->itemUID();
    // Both lists are sorted because the order in which the records arrive is not part of the rule.
    recorded.sort();
    QStringList expected = rows;
    expected.sort();
    QCOMPARE(recorded, expected);
    // Every completed row's contexts are recounted: none of these has one.
    QCOMPARE(f.contextCounts, QStringList{});
}

void TaskCompletionTest::completeItemOfATaskNotShown_data()
{
    QTest::addColumn<bool>("autoCompleteSubs");
    QTest::newRow("notice") << false;
    QTest::newRow("with its subtasks") << true;
}

// Completes a task by UID while another list is shown. Without the flag the open subtasks only
// bring up a notice and nothing is written; with it the open tasks are stamped without a question.
// Neither way leaves an undo record.
void TaskCompletionTest::completeItemOfATaskNotShown()
{
    QFETCH(bool, autoCompleteSubs);
    TaskStateFixture f;
    QVERIFY2(f.setUp(QStringLiteral("GLOBAL INBOX")), qPrintable(f.problem()));
    // The precondition of the test: if the list did show kCabinets, the call could take the route
    // for shown rows instead.
    QVERIFY(!f.index(kCabinets).isValid());
    ScriptedDialogs dialogs({1});
    f.view()->completeItem(kCabinets, autoCompleteSubs);
    if (!autoCompleteSubs) {
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Open subtasks found"));
        QCOMPARE(dialogs.questions().first().informativeText,
                 QStringLiteral("There are still open subtasks for one of the tasks you want to complete."
                                "<br><br>Complete open subtasks first."));
        QCOMPARE(dialogs.questions().first().cancelButton, QStringLiteral("Cancel"));
        // The notice has no confirming button, so the scripted answer 1 must not lead to a
        // completion.
        QCOMPARE(dialogs.questions().first().okButton, QString());
        QCOMPARE(f.stored(kCabinets, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
        // Compared with 0 directly, which requires that the fixture's own setup leaves the change
        // log empty.
        QCOMPARE(f.changeLogRows(), 0);
    } else {
        QCOMPARE(dialogs.questions().size(), 0);
        for (const QString &uid : {kCabinets, kMeasure, kLaser})
            QCOMPARE(f.stored(uid, QStringLiteral("completed_dt")), f.nowStored());
        // The completed subtask is not stamped again, unlike in autoCompleteFlagRestampsEveryRow.
        QVERIFY(f.stored(kQuotes, QStringLiteral("completed_dt")) != f.nowStored());
        QCOMPARE(f.projectsInvalidated, QStringList{kProject});
    }
    QCOMPARE(f.records.size(), 0);
}

// Reopening by UID leaves an undo record when the task lies below the current one, and none
// otherwise. The test does both in turn on one fixture.
void TaskCompletionTest::reopeningASubtaskOfTheCurrentTask()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // Makes the parent current, which is what turns kQuotes into a row the view can reach from the
    // current task.
    f.select(kCabinets);
    QCOMPARE(f.view()->currentUID(), kCabinets);
    const QString former = f.stored(kQuotes, QStringLiteral("completed_dt"));
    // Makes sure kQuotes starts out completed; otherwise the NULL check after the reopening would
    // prove nothing.
    QVERIFY(former.size() >= 11);
    f.view()->uncompleteItem(kQuotes, true);
    QCOMPARE(f.stored(kQuotes, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    QCOMPARE(f.records.size(), 1);
    QCOMPARE(f.records.first()->oldValue().toString(), former);
    QCOMPARE(f.records.first()->newValue().toString(), QString());
    // The whole list is compared, so exactly these two requests may arrive, in this order. A
    // request for a list has nothing before the bar, one for a task has nothing after it.
    QCOMPARE(f.listCounts, (QStringList{QStringLiteral("|") + kProject, QStringLiteral("|GLOBAL COMPLETED")}));

    // Not below the current task: reopened by UID, without a record.
    f.records.clear();
    f.view()->uncompleteItem(kSink, false);
    QCOMPARE(f.stored(kSink, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    QCOMPARE(f.records.size(), 0);
}

// On the board a reopening either changes the card in place or, where there is no card, rebuilds
// the board. The lane is put together by hand so that exactly one task, kQuotes, has a card.
void TaskCompletionTest::reopeningOnTheBoard()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(QStringLiteral("P KITCHEN"), AIActionMapWidget::KanbanStyle), qPrintable(f.problem()));
    // A card the board shows is updated in place.
    auto *lane = new QQuickItem;
    auto *content = new QQuickItem(lane);
    content->setObjectName(QStringLiteral("swimLaneContent_"));
    auto *card = new NodeItem(content);
    // Makes the content item the QObject parent, so that the card is deleted along with the lane.
    card->setParent(content);
    card->setProperty("itemUID", kQuotes);
    // The card starts as completed with a non-empty time text, so that the false and the empty
    // string checked below must come from the reopening.
    card->setProperty("itemCompleted", true);
    card->setProperty("itemCompletedDTS", QStringLiteral("x"));
    f.view()->addLaneToScene(lane);
    f.view()->adoptNodeLists({}, {}, {lane});
    // Drops the calls recorded during the preparation; a reload from that phase would spoil the
    // check that the card needed none.
    f.view()->clearRecordedCalls();
    // Subtasks, so that no current task makes them rows of the index path.
    f.view()->uncompleteItem(kQuotes, false);
    QCOMPARE(f.records.size(), 0);
    QCOMPARE(card->property("itemCompleted").toBool(), false);
    QCOMPARE(card->property("itemCompletedDTS").toString(), QString());
    QVERIFY(!f.view()->recordedCalls().contains(QStringLiteral("reloadKanbanBoard")));
    // A task without a card rebuilds the board.
    f.setStored(kMeasure, QStringLiteral("completed_dt"), QStringLiteral("2026-03-01 10:00:00 +0000"));
    // kMeasure was completed by SQL and has no card, so this call takes the other way and must ask
    // for the reload.
    f.view()->uncompleteItem(kMeasure, false);
    QCOMPARE(f.stored(kMeasure, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    QVERIFY(f.view()->recordedCalls().contains(QStringLiteral("reloadKanbanBoard")));
}

void TaskCompletionTest::reopenedInTheListShowsInTheMapStyles_data()
{
    // An int column needs no meta-type registration of its own, hence the casts here and in the
    // comparison.
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle);
    QTest::newRow("WBS") << int(AIActionMapWidget::WorkBreakdownStyle);
}

void TaskCompletionTest::reopenedInTheListShowsInTheMapStyles()
{
    QFETCH(int, style);
    // Given a completed task in the list's recently completed section, as a
    // project's list shows it,
    std::unique_ptr<ActionModel> rows;
    // Declared after the model pointer and so destroyed before it, which keeps the model alive as
    // long as the fixture whose view was given it.
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    parameters.showRecentlyCompleted = true;
    rows = std::make_unique<ActionModel>(f.db(), parameters);
    f.view()->setModel(rows.get(), false);
    const QModelIndex sink = rows->indexForUID(kSink, QString());
    // The parent index may stand in another column, so the UID is read from the UID column of the
    // same row.
    QCOMPARE(sink.parent().sibling(sink.parent().row(), ActionModel::UidColumn).data().toString(),
             QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    // when the list's toggle reopens it and another style is chosen,
    f.view()->toggleCompletedForIndex(sink);
    QTRY_COMPARE(f.stored(kSink, QStringLiteral("completed_dt")), QStringLiteral("<NULL>"));
    // Remembered before the style changes. The wait below needs a higher count as well as a
    // complete scene, since the old scene might already pass as complete.
    const int builds = f.view()->sceneBuildCount();
    if (style == AIActionMapWidget::MindMapStyle)
        f.view()->viewAsMindMap(-1);
    else
        f.view()->viewAsWBS(-1);
    QTRY_VERIFY(f.view()->sceneBuildCount() > builds && f.view()->isSceneComplete());
    QCOMPARE(int(f.view()->mapStyle()), style);
    // then the style shows it as an open task, once.
    QQuickItem *node = f.view()->nodeForUID(kSink);
    QVERIFY(node);
    QCOMPARE(node->property("itemCompleted").toBool(), false);
    QVERIFY(node->isVisible());
    int shown = 0;
    // Counts the nodes one by one, because nodeForUID returns a single node and would hide a
    // duplicate. Null entries in the list are skipped.
    for (QQuickItem *each : f.view()->nodes())
        shown += each && each->property("itemUID").toString() == kSink ? 1 : 0;
    QCOMPARE(shown, 1);
}

// Section headers and built-in lists carry UIDs of their own but are not tasks. Each way in, by
// index, without arguments and by UID, must leave the log, the records and the dialogs untouched.
void TaskCompletionTest::reservedRowsAreNeverCompleted()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    QQuickItem *header = f.view()->nodes().first();
    QVERIFY(header);
    const QModelIndex headerIndex = header->property("itemModelIndex").value<QPersistentModelIndex>();
    // The answer would agree to a question, so a missing guard would show up as a write.
    ScriptedDialogs dialogs({1});
    f.view()->toggleCompletedForIndex(headerIndex);
    f.view()->_toggleCompletedForIndex();
    f.view()->completeItem(QStringLiteral("GLOBAL INBOX"), true);
    f.view()->uncompleteItem(QStringLiteral("INTERNAL SECTION HEADER"), true);
    QCOMPARE(f.changeLogRows(), 0);
    QCOMPARE(f.records.size(), 0);
    QCOMPARE(dialogs.questions().size(), 0);
}

// Read-only mode has to stop each route by itself. kTiles is open and kSink completed, so both
// completing and reopening would have something to write.
void TaskCompletionTest::readOnlyListWritesNothing()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    f.view()->setReadOnlyMode(true);
    ScriptedDialogs dialogs({1});
    f.view()->toggleCompletedForIndex(f.index(kTiles));
    f.view()->_toggleCompletedForIndex();
    f.view()->completeItem(kMeasure, true);
    f.view()->uncompleteItem(kSink, false);
    f.view()->completeItemAtIndex(f.index(kElectrician), false);
    QCOMPARE(f.changeLogRows(), 0);
    QCOMPARE(f.records.size(), 0);
}

KESTRUNE_TEST(TaskCompletionTest)
#include "taskcompletiontest.moc"
