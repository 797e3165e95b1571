/*
 * Deletes and restores tasks through a task view and checks the deleted_flag and deleted_dt
 * columns, the undo records, the counter requests and the selection afterwards. Each test sets up
 * its own TaskStateFixture, selects rows where the call works on the selection, and scripts the
 * answers before that call. Deletions may finish later, so the tests wait for a question, a
 * counter request, a record or a list reload before they compare. The view does not rebuild the
 * list itself here: the fixture counts the reload requests, and a test shows the list anew where
 * it needs that.
 */
#include "model/tasks/undoredoobject.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "taskstatefixture.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace KitchenFixture;

// Deleting tasks to the trash and restoring them on the kitchen list: the
// four questions, what reaches the database, the undo records and counters.
class TaskDeletionTest : public QObject
{
    Q_OBJECT
private slots:
    void deleteSelection_data();
    void deleteSelection();
    void nextRowTakesTheSelection_data();
    void nextRowTakesTheSelection();
    void noCurrentTaskOnlyTellsSo();
    void restoredSubtaskComesBackTopLevel();
    void restoreOfATaskNotShownWritesNothing();
    void sectionHeaderIsNeverDeleted();
    void readOnlyListLosesNothing();
};

void TaskDeletionTest::deleteSelection_data()
{
    QTest::addColumn<QStringList>("selected");
    // Only deleted_flag is set this way, not deleted_dt.
    QTest::addColumn<QString>("before");   // a task put into the trash first, by SQL
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<int>("answer");
    // Tasks that must carry the flag and the fixture's current time as deletion time. A task
    // trashed beforehand is not listed here.
    QTest::addColumn<QStringList>("trashed");
    // Tasks whose flag must be anything but "1"; the check accepts NULL as well as 0.
    QTest::addColumn<QStringList>("live");
    // One record is expected when a single task is deleted alone. Deleting several rows, or a task
    // with its live subtasks, expects 0.
    QTest::addColumn<int>("records");

    QTest::newRow("one task without subtasks")
        << QStringList{kTiles} << QString() << QString() << 0 << QStringList{kTiles} << QStringList{kElectrician}
        << 1;
    // kLaser, the subtask of kMeasure, is in the trash beforehand. With no live subtask left there
    // is no question, and kMeasure is deleted like a task without subtasks.
    QTest::newRow("subtasks all in the trash already")
        << QStringList{kMeasure} << kLaser << QString() << 0 << QStringList{kMeasure} << QStringList{kCabinets} << 1;
    // Auto-Delete also takes kQuotes, which is completed. All four tasks are written, so the
    // change log grows by 4.
    QTest::newRow("open live subtask, Auto-Delete")
        << QStringList{kCabinets} << QString() << QStringLiteral("Undeleted subtasks found") << 1
        << QStringList{kCabinets, kMeasure, kLaser, kQuotes} << QStringList{kTiles} << 0;
    // With kMeasure in the trash, the only live direct subtask is the completed kQuotes, and that
    // is enough to ask. kLaser goes too although its parent was trashed before; the log grows by
    // 3, for kCabinets, kQuotes and kLaser.
    QTest::newRow("only a completed live subtask, Auto-Delete")
        << QStringList{kCabinets} << kMeasure << QStringLiteral("Undeleted subtasks found") << 1
        << QStringList{kCabinets, kQuotes, kLaser} << QStringList{kTiles} << 0;
    QTest::newRow("live subtasks, Cancel") << QStringList{kCabinets} << QString()
                                           << QStringLiteral("Undeleted subtasks found") << 0 << QStringList{}
                                           << QStringList{kCabinets, kMeasure, kLaser} << 0;
    // kTiles alone is deleted without a question, as the first row shows. It is the number of
    // selected rows that brings this one up.
    QTest::newRow("two rows always ask") << QStringList{kTiles, kElectrician} << QString()
                                         << QStringLiteral("Delete multiple items") << 1
                                         << QStringList{kTiles, kElectrician} << QStringList{kCabinets} << 0;
    QTest::newRow("two rows, Cancel") << QStringList{kTiles, kElectrician} << QString()
                                      << QStringLiteral("Delete multiple items") << 0 << QStringList{}
                                      << QStringList{kTiles, kElectrician} << 0;
    QTest::newRow("template, Delete Template")
        << QStringList{kPlants} << QString() << QStringLiteral("You are deleting a repeat template") << 1
        << QStringList{kPlants} << QStringList{kTiles} << 1;
    QTest::newRow("template, Cancel") << QStringList{kPlants} << QString()
                                      << QStringLiteral("You are deleting a repeat template") << 0 << QStringList{}
                                      << QStringList{kPlants} << 0;
}

// Deletes the selection of each row and compares the question, the stored columns, the change log,
// the undo record and the counters with the table.
void TaskDeletionTest::deleteSelection()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, before);
    QFETCH(QString, question);
    QFETCH(int, answer);
    QFETCH(QStringList, trashed);
    QFETCH(QStringList, live);
    QFETCH(int, records);

    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    if (!before.isEmpty())
        f.setStored(before, QStringLiteral("deleted_flag"), 1);
    // The first task is selected alone and the others are added to it. It is also the one an undo
    // record has to name.
    f.select(selected.first());
    for (const QString &uid : selected.mid(1))
        f.addToSelection(uid);
    // Checked up front, so that a selection that failed to build up is not mistaken for a fault in
    // the deletion.
    QCOMPARE(f.view()->selectionCount(), selected.size());
    // Taken after the seeding, so that only the deletion's own rows are counted.
    const int logBefore = f.changeLogRows();

    ScriptedDialogs dialogs({answer});
    f.view()->delSelectedItem();
    if (!question.isEmpty())
        QTRY_COMPARE(dialogs.questions().size(), 1);
    // A cancelled deletion requests no counters, and waiting for one would end in a timeout. A
    // cancelled template deletion is the exception and is waited for.
    if (question.isEmpty() || answer == 1 || question == QLatin1String("You are deleting a repeat template"))
        QTRY_VERIFY(f.listCounts.contains(QStringLiteral("|GLOBAL DELETED")));

    // Checked again after the waits, which catches a question where none was expected as well as a
    // second one.
    QCOMPARE(dialogs.questions().size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(dialogs.questions().first().windowTitle, question);
        QCOMPARE(dialogs.questions().first().cancelButton, QStringLiteral("Cancel"));
    }
    for (const QString &uid : trashed) {
        QCOMPARE(f.stored(uid, QStringLiteral("deleted_flag")), QStringLiteral("1"));
        QCOMPARE(f.stored(uid, QStringLiteral("deleted_dt")), f.nowStored());
    }
    for (const QString &uid : live)
        QVERIFY2(f.stored(uid, QStringLiteral("deleted_flag")) != QStringLiteral("1"), qPrintable(uid));
    // One row per trashed task, or none after Cancel. Auto-Delete on kCabinets gives 4, "template,
    // Cancel" gives 0.
    QCOMPARE(f.changeLogRows() - logBefore, answer == 0 && !question.isEmpty() ? 0 : trashed.size());
    QCOMPARE(f.records.size(), records);
    if (records == 1) {
        const UndoRedoObject *record = f.records.first();
        QCOMPARE(record->actionType(), int(UndoRedoObject::DeleteOrRestore));
        QCOMPARE(record->itemUID(), selected.first());
        QCOMPARE(record->changedField(), QStringLiteral("deleted_flag"));
        QCOMPARE(record->oldValue().toString(), QStringLiteral("0"));
        QCOMPARE(record->newValue().toString(), QStringLiteral("1"));
        // The deleted row left the shown tree at once; the list reload follows.
        QVERIFY(!f.index(selected.first()).isValid());
        QVERIFY(f.listReloads >= 1);
    }
    // A cancelled template deletion still recounts the trash.
    if (question == QLatin1String("You are deleting a repeat template"))
        QVERIFY(f.listCounts.contains(QStringLiteral("|GLOBAL DELETED")));
    // The whole list must be empty: apart from templates, Cancel touches no counter at all.
    if (answer == 0 && !question.isEmpty() && question != QLatin1String("You are deleting a repeat template"))
        QCOMPARE(f.listCounts, QStringList{});
}

void TaskDeletionTest::nextRowTakesTheSelection_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("selected");
    // The row for kElectrician alone asks nothing, so its 0 is not a Cancel.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen"); // a task the user goes to before the list is built again
    QTest::addColumn<QString>("after");  // the selected task once the list is built again
    // The kitchen list shows "Book electrician", "Choose tiles" and "Order
    // cabinets", in this order.
    QTest::newRow("the row below") << kProject << QStringList{kElectrician} << 0 << QString() << kTiles;
    QTest::newRow("below the last of several")
        << kProject << QStringList{kElectrician, kTiles} << 1 << QString() << kCabinets;
    // kCabinets is the last task shown and its subtasks go with it, so nothing is left below and
    // the selection moves up to kTiles.
    QTest::newRow("the last row and its subtasks: the one above")
        << kProject << QStringList{kCabinets} << 1 << QString() << kTiles;
    QTest::newRow("Cancel keeps the task") << kProject << QStringList{kCabinets} << 0 << QString() << kCabinets;
    // Deleting in the trash leaves the task listed: it stays selected.
    QTest::newRow("the trash lists it still")
        << QStringLiteral("GLOBAL DELETED") << QStringList{kQuote} << 0 << QString() << kQuote;
    // The user went on elsewhere (Home, a click) before the list was read
    // again: that choice stands, not the row after the deleted one.
    QTest::newRow("a task chosen meanwhile") << kProject << QStringList{kElectrician} << 0 << kCabinets
                                             << kCabinets;
    // The deleted task was the last row, so without the user's choice kTiles would be selected, as
    // in the row further up.
    QTest::newRow("a task chosen meanwhile, after the last row")
        << kProject << QStringList{kCabinets} << 1 << kElectrician << kElectrician;
}

// After a deletion the row shown next takes the selection, so that the keys
// (Delete again, Return, the arrows) go on from there instead of reaching
// nothing.
void TaskDeletionTest::nextRowTakesTheSelection()
{
    QFETCH(QString, list);
    QFETCH(QStringList, selected);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    TaskStateFixture f;
    QVERIFY2(f.setUp(list), qPrintable(f.problem()));
    f.select(selected.first());
    for (const QString &uid : selected.mid(1))
        f.addToSelection(uid);
    ScriptedDialogs dialogs({answer});
    f.view()->delSelectedItem();
    // Ends on a reload request or on a question, so that a row without a reload, such as Cancel,
    // does not run into the timeout.
    QTRY_VERIFY(f.listReloads >= 1 || dialogs.questions().size() == 1);
    if (!chosen.isEmpty())
        f.select(chosen);
    // The task list builds the list again from a new model, as it does after
    // every deletion, and hands the selection on.
    if (f.listReloads >= 1)
        f.showList(list);
    // Also called when no list was rebuilt; after Cancel it must leave the current task as it is.
    f.view()->selectRowAfterDeletion();
    QCOMPARE(f.view()->currentUID(), after);
}

// Nothing is selected before the call, so the view only shows a notice with a Close button and no
// Cancel. Nothing is written, although the scripted answer would agree.
void TaskDeletionTest::noCurrentTaskOnlyTellsSo()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    ScriptedDialogs dialogs({1});
    f.view()->_delSelectedItem();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("No Task Selected"));
    QCOMPARE(dialogs.questions().first().informativeText,
             QStringLiteral("Select a task before pressing delete to remove it."));
    QCOMPARE(dialogs.questions().first().cancelButton, QString());
    QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Close"));
    QCOMPARE(f.changeLogRows(), 0);
}

// Deletes a subtask, shows the trash and restores the task there. The trash has to be shown first,
// because a restore by UID does nothing for a task the list does not hold, as the next test
// checks.
void TaskDeletionTest::restoredSubtaskComesBackTopLevel()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    ScriptedDialogs dialogs;
    f.view()->deleteItem(kLaser);
    QTRY_COMPARE(f.records.size(), 1);
    QCOMPARE(f.stored(kLaser, QStringLiteral("deleted_flag")), QStringLiteral("1"));

    // The trash shows it; restoring it there brings it back at the top.
    f.showList(QStringLiteral("GLOBAL DELETED"));
    // Only another name for the same fixture, so database and view are those of the deletion
    // above.
    TaskStateFixture &trash = f;
    QVERIFY(trash.index(kLaser).isValid());
    // Drops what the deletion left, so that the record and the counter request checked below come
    // from the restore.
    trash.records.clear();
    trash.listCounts.clear();
    trash.view()->undeleteItem(kLaser);
    QTRY_COMPARE(trash.records.size(), 1);
    // Restoring empties the column instead of writing 0, and the record's new value is accordingly
    // an empty text.
    QCOMPARE(trash.stored(kLaser, QStringLiteral("deleted_flag")), QStringLiteral("<NULL>"));
    QCOMPARE(trash.stored(kLaser, QStringLiteral("deleted_dt")), QStringLiteral("<NULL>"));
    // The link to the parent is cut as well; this is what brings the task back at the top level.
    QCOMPARE(trash.stored(kLaser, QStringLiteral("super_uid")), QStringLiteral("<NULL>"));
    const UndoRedoObject *record = trash.records.first();
    QCOMPARE(record->actionType(), int(UndoRedoObject::DeleteOrRestore));
    QCOMPARE(record->oldValue().toString(), QStringLiteral("1"));
    QCOMPARE(record->newValue().toString(), QString());
    // Exactly one request, for the task itself; the trash counter is not among them.
    QCOMPARE(trash.listCounts, QStringList{kLaser + QStringLiteral("|")});
    QVERIFY(trash.listReloads >= 1);
}

// Both restore calls depend on a row in the shown list. For a task outside it they must leave the
// flag at 1 and write neither log rows nor records.
void TaskDeletionTest::restoreOfATaskNotShownWritesNothing()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // "Old quote" is in the trash, which this list does not show.
    QVERIFY(!f.index(kQuote).isValid());
    f.view()->undeleteItem(kQuote);
    f.view()->_undeleteItem();
    QCOMPARE(f.stored(kQuote, QStringLiteral("deleted_flag")), QStringLiteral("1"));
    QCOMPARE(f.changeLogRows(), 0);
    QCOMPARE(f.records.size(), 0);
}

void TaskDeletionTest::sectionHeaderIsNeverDeleted()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    QQuickItem *header = f.view()->nodes().first();
    // Puts the selection on the header by its index, with an empty UID, so that the calls working
    // on the selection meet a row that is not a task.
    f.view()->changeSelectionByIndex(QString(), header->property("itemModelIndex").value<QPersistentModelIndex>(), 0);
    // The answer would agree to a deletion, so a header that slipped through would be written and
    // noticed.
    ScriptedDialogs dialogs({1});
    f.view()->_delSelectedItem();
    f.view()->regularKeyPressed(QStringLiteral("x"));
    f.view()->_toggleCompletedForIndex();
    f.view()->deleteItem(QStringLiteral("INTERNAL SECTION HEADER"));
    f.view()->_deleteItem();
    QCOMPARE(f.changeLogRows(), 0);
    QCOMPARE(f.records.size(), 0);
}

void TaskDeletionTest::readOnlyListLosesNothing()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // Selected before read-only mode is switched on, so that the calls on the current task have
    // one and are stopped by the mode alone.
    f.select(kCabinets);
    f.view()->setReadOnlyMode(true);
    // Answers for up to three questions, all agreeing. None may be asked, so read-only mode has to
    // be checked before the question about the live subtasks of kCabinets.
    ScriptedDialogs dialogs({1, 1, 1});
    f.view()->_delSelectedItem();
    f.view()->deleteItem(kCabinets);
    f.view()->_deleteItem();
    f.view()->deleteItemAtIndex(f.index(kTiles));
    QCOMPARE(f.changeLogRows(), 0);
    QCOMPARE(f.records.size(), 0);
    QCOMPARE(dialogs.questions().size(), 0);
}

KESTRUNE_TEST(TaskDeletionTest)
#include "taskdeletiontest.moc"
