/*
 * Checks what ActionModel writes when a task changes state, gains a progress entry or becomes a
 * project, and that pointless or failing calls leave no trace. The tests act through the model,
 * then read the tables directly with value, count change-log rows with logRows and, where a sync
 * controller is attached, compare the requests it was handed. These have to agree: a stored change
 * goes with one log row and one request. The clock is pinned, so written dates can be compared as
 * text. init provides a database and a controller for each run, and the tests insert the rows they
 * need.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The text form of the instant that init pins, 6 March 2024 12:00:05 UTC. The two must be changed
// together.
const QString kNowActionmodelstate = QStringLiteral("2024-03-06 12:00:05 +0000");
// Lies before the pinned time, so a date that was kept can be told from one that was written anew.
const QString kEarlier = QStringLiteral("2024-02-01 08:30:00 +0000");
// The text by which storedValue reports a NULL column. It is needed because a null QString and an
// empty one compare equal, which would hide the difference between NULL and an empty text.
const QString kNull = QStringLiteral("<NULL>");

} // namespace

// Unlike a test on a prepared fixture, the database holds no tasks until a slot inserts them, so
// total counts such as logRows() can be compared with exact numbers.
class ActionModelStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateChanges_data();
    void stateChanges();
    void completeItemTakesTheGivenDateOrNow();
    void stateChangesDoNotCascadeAndLogNothingForMissingTasks();
    void undeletedSubtasksAreLiveDirectChildren();
    void removeRowFromViewTakesOutTheRowOnly();

    void progressEntryOfATaskNotShownUpdatesItsPercentage();
    void progressEntryOfAShownTaskUpdatesTheRow();
    void lastProgressIsTheNewestEntry();

    void conversionMovesTheSubtreeAndTrashesTheTask();
    void conversionKeepsNullsAndQuotes();
    void conversionOfATaskWithoutSubtasks();
    void conversionStopsWhenTheProjectCannotBeStored();
    void conversionUndoesEverythingWhenASubtaskCannotMove();

private:
    QString value(const QString &table, const QString &column, const QString &uid) const;
    int logRows(const QString &where = QString(), const QVariantList &values = {}) const;

    std::unique_ptr<TestDatabase> m_database;
    // Works on the connection of m_database and is declared after it, so it is also destroyed
    // first. It takes part only in tests that hand it to the model.
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
};

QString ActionModelStateTest::value(const QString &table, const QString &column,
                                    const QString &uid) const
{
    return storedValue(m_database->db(), table, column, uid);
}

// An empty condition counts the whole change log. Comparing that total is how the tests notice a
// log row written for some other record.
int ActionModelStateTest::logRows(const QString &where, const QVariantList &values) const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"), where, values);
}

void ActionModelStateTest::init()
{
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // Built after the validity check because it takes the open connection.
    m_controller = std::make_unique<XAPrivateCloudSyncController>(nullptr, m_database->db());
}

void ActionModelStateTest::cleanup()
{
    // The controller goes first since it uses the connection that the next line takes away.
    m_controller.reset();
    m_database.reset();
    Clock::reset();
}

// ---- Completion and deletion ----------------------------------------------------

void ActionModelStateTest::stateChanges_data()
{
    // changes is the number of rows the operation is expected to alter, 0 or 1. The test uses the
    // same number for the change log and for the sync requests.
    QTest::addColumn<QVariant>("completedBefore");
    QTest::addColumn<int>("deletedBefore");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("completedAfter");
    QTest::addColumn<QString>("deletedAfter");
    QTest::addColumn<QString>("deletedDtAfter");
    QTest::addColumn<int>("changes");

    // A null variant of type string is stored as NULL, the mark of an open task. The empty text
    // below is a value and makes a separate case.
    const QVariant open(QVariant::String);
    const QVariant empty(QString(QLatin1String("")));
    const QVariant done(kEarlier);
    struct Completion
    {
        const char *name;
        QVariant stored;
        QString shown; // as value() reads it back
    };
    const Completion completions[] = {
        {"open", open, kNull}, {"empty text", empty, QString()}, {"completed", done, kEarlier}};
    // A trashed task keeps its first deletion date.
    const QString trashedAt = kEarlier;

    for (const Completion &c : completions) {
        for (int flag : {0, 1, 2}) {
            const QString flagText = QString::number(flag);
            // A task with flag 0 has no deletion date, so the expectation before the operation is
            // NULL. Flags 1 and 2 both start with kEarlier.
            const QString dtBefore = flag == 0 ? kNull : trashedAt;
            const QByteArray state = QByteArray(c.name) + ", deleted_flag " + flagText.toLatin1();
            // True for the NULL case alone. Completing then writes the pinned time and counts one
            // change, while a task completed at kEarlier keeps that date and counts none.
            // Reopening is the exact opposite.
            const bool isOpen = c.stored.isNull();

            // Completing touches only an open task.
            QTest::newRow((state + ": complete").constData())
                << c.stored << flag << "complete" << (isOpen ? kNowActionmodelstate : c.shown) << flagText
                << dtBefore << (isOpen ? 1 : 0);
            // Reopening touches only a completed one; the empty text is one.
            QTest::newRow((state + ": reopen").constData())
                << c.stored << flag << "reopen" << kNull << flagText << dtBefore << (isOpen ? 0 : 1);
            // Only a live task goes to the trash.
            QTest::newRow((state + ": delete").constData())
                << c.stored << flag << "delete" << c.shown << (flag == 0 ? QStringLiteral("1") : flagText)
                << (flag == 0 ? kNowActionmodelstate : dtBefore) << (flag == 0 ? 1 : 0);
            // Restoring always writes NULL, also for a live task.
            QTest::newRow((state + ": restore").constData())
                << c.stored << flag << "restore" << c.shown << kNull << kNull << 1;
        }
    }
}

// Applies one operation to a single task and checks the three state columns, the log, the sync
// requests and a subtask that must stay as it was.
void ActionModelStateTest::stateChanges()
{
    QFETCH(QVariant, completedBefore);
    QFETCH(int, deletedBefore);
    QFETCH(QString, operation);
    QFETCH(QString, completedAfter);
    QFETCH(QString, deletedAfter);
    QFETCH(QString, deletedDtAfter);
    QFETCH(int, changes);

    const QString uid = QStringLiteral("T");
    TaskBuilder task(m_database->db(), uid);
    task.with(QStringLiteral("completed_dt"), completedBefore).deleted(deletedBefore);
    // The deletion date is set just for trashed tasks, matching dtBefore in the data rows.
    if (deletedBefore != 0)
        task.with(QStringLiteral("deleted_dt"), kEarlier);
    QVERIFY2(task.insert(), qPrintable(task.lastError()));
    // The child is open and live, so a complete or delete that cascaded would show in its columns.
    QVERIFY(TaskBuilder(m_database->db(), QStringLiteral("child")).parent(uid).insert());

    auto model = makeTaskModel(m_database->db());
    model->setPrivateCloudSyncController(m_controller.get());
    if (operation == QLatin1String("complete")) {
        model->checkAndMarkAsCompleted(uid);
    } else if (operation == QLatin1String("reopen")) {
        // uncompleteItem reports whether it changed the task, so its result is tested against the
        // expected count. The other operations are judged by what they stored.
        QCOMPARE(model->uncompleteItem(uid), changes == 1);
    } else if (operation == QLatin1String("delete")) {
        model->checkAndMarkAsDeleted(uid);
    } else {
        model->undeleteItem(uid);
    }

    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("completed_dt"), uid), completedAfter);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), uid), deletedAfter);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_dt"), uid), deletedDtAfter);
    // The total and the count for this one uid must both equal changes. Together they rule out a
    // log row for the child or for another table.
    QCOMPARE(logRows(), changes);
    QCOMPARE(logRows(QStringLiteral("changetype='UPDATE' and tablename='aiitems' and uid=?"), {uid}),
             changes);
    // A list of no or one request. The full list is compared, so a second request for the same
    // change would fail.
    QList<XAPrivateCloudSyncController::SyncRequest> expected;
    for (int i = 0; i < changes; ++i)
        expected.append({QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid, true});
    QCOMPARE(m_controller->dispatchedRequests(), expected);
    // The subtask is never touched.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("child")),
             kNull);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("child")),
             kNull);
}

// completeItem sets the date without asking whether the task is open, unlike
// checkAndMarkAsCompleted, which leaves a completed task alone. An empty date stands for the
// current time.
void ActionModelStateTest::completeItemTakesTheGivenDateOrNow()
{
    QVERIFY(TaskBuilder(m_database->db(), QStringLiteral("A")).insert());
    QVERIFY(TaskBuilder(m_database->db(), QStringLiteral("B")).completed(kEarlier).insert());
    auto model = makeTaskModel(m_database->db());

    model->completeItem(QStringLiteral("A"), QString());
    // An imported reminder brings its own completion date, which replaces
    // an earlier one.
    model->completeItem(QStringLiteral("B"), QStringLiteral("2023-12-24 18:00:00 +0000"));

    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("A")), kNowActionmodelstate);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("B")),
             QStringLiteral("2023-12-24 18:00:00 +0000"));
    // No controller is attached here, so the change log is written by the model independently of
    // it.
    QCOMPARE(logRows(), 2);
}

void ActionModelStateTest::stateChangesDoNotCascadeAndLogNothingForMissingTasks()
{
    auto model = makeTaskModel(m_database->db());
    model->setPrivateCloudSyncController(m_controller.get());
    // No tasks are inserted, so none of the three names a row of aiitems: an unknown uid, the UID
    // of a built-in list, and an empty text.
    for (const QString &uid : {QStringLiteral("missing"), QStringLiteral("GLOBAL INBOX"), QString()}) {
        model->checkAndMarkAsCompleted(uid);
        model->completeItem(uid, QString());
        QVERIFY(!model->uncompleteItem(uid));
        model->checkAndMarkAsDeleted(uid);
        model->undeleteItem(uid);
    }
    // No change-log row names a record that does not exist.
    QCOMPARE(logRows(), 0);
    QVERIFY(m_controller->dispatchedRequests().isEmpty());
}

// P1 has a completed child, P2 two trashed children with a live grandchild below one of them, and
// P3 a child whose deleted flag is 0 instead of NULL.
void ActionModelStateTest::undeletedSubtasksAreLiveDirectChildren()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(TaskBuilder(db, QStringLiteral("P1")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P1a")).parent(QStringLiteral("P1")).completed(kEarlier).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P2")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P2a")).parent(QStringLiteral("P2")).deleted().insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P2b")).parent(QStringLiteral("P2")).deleted(2).insert());
    // Live, but below the trashed P2a. A search through the whole subtree would find it and
    // wrongly report live subtasks for P2.
    QVERIFY(TaskBuilder(db, QStringLiteral("P2a1")).parent(QStringLiteral("P2a")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P3")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("P3a")).parent(QStringLiteral("P3")).deleted(0).insert());
    auto model = makeTaskModel(db);

    QVERIFY(model->hasUndeletedSubtasks(QStringLiteral("P1")));  // completed counts
    QVERIFY(!model->hasUndeletedSubtasks(QStringLiteral("P2"))); // grandchild not looked at
    QVERIFY(model->hasUndeletedSubtasks(QStringLiteral("P3")));  // flag 0 is live
    QVERIFY(!model->hasUndeletedSubtasks(QStringLiteral("P1a")));
    QVERIFY(!model->hasUndeletedSubtasks(QString())); // not "every top-level task"
}

// Taking a row out of the view is a matter of the model alone: the tree loses the row and its
// children, while the table and the change log stay as they are.
void ActionModelStateTest::removeRowFromViewTakesOutTheRowOnly()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).insert());
    for (const QString &uid : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        QVERIFY(TaskBuilder(db, uid).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("b1")).project(QStringLiteral("P")).parent(QStringLiteral("b")).insert());
    auto model = makeProjectModel(db, QStringLiteral("P"));
    // The tester listens to the model's signals and reports a break of the item model rules, such
    // as a removal that was not announced, as a test failure.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Three and not four, because b1 hangs below b and does not count as a top-level row.
    QCOMPARE(model->rowCount(), 3);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);

    model->removeRowFromView(1, QModelIndex());
    model->removeRowFromView(7, QModelIndex()); // out of range: nothing announced

    // One signal covers b and its child b1, since removing a parent implies its subtree. The call
    // with row 7 must add none.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->rowCount(), 2);
    // c has moved up from row 2 to row 1, which shows that b was the row taken out.
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("c"));
    QVERIFY(!model->indexForUID(QStringLiteral("b1"), QString()).isValid());
    // All four tasks are still stored, b1 included.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitems")), 4);
    QCOMPARE(logRows(), 0);
}

// ---- Progress entries -----------------------------------------------------------

void ActionModelStateTest::progressEntryOfATaskNotShownUpdatesItsPercentage()
{
    QVERIFY(TaskBuilder(m_database->db(), QStringLiteral("T")).insert());
    auto model = makeTaskModel(m_database->db());
    model->setPrivateCloudSyncController(m_controller.get());

    QVERIFY(model->addProgressForUID(QStringLiteral("T"), QStringLiteral("bob@example.org"),
                                     QStringLiteral("Bob's draft"), QString(), 150));

    const QVariantMap entry = model->getLastProgress(QStringLiteral("T"));
    QCOMPARE(entry.value(QStringLiteral("results")).toString(), QStringLiteral("Bob's draft"));
    QCOMPARE(entry.value(QStringLiteral("processedby")).toString(), QStringLiteral("bob@example.org"));
    QCOMPARE(entry.value(QStringLiteral("nextsteps")).toString(), QString());
    QCOMPARE(entry.value(QStringLiteral("progresspercent")).toInt(), 150); // not range-tested
    QCOMPARE(entry.value(QStringLiteral("entrydts")).toString(), kNowActionmodelstate);
    // The uid of the entry is created during the call. It is read back here because the expected
    // insert request has to name it.
    const QString entryUID = entry.value(QStringLiteral("uid")).toString();
    QVERIFY(!entryUID.isEmpty());
    // The task's latest percentage follows although this model does not show it.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("progresspercent"), QStringLiteral("T")),
             QStringLiteral("150"));
    // The order matters: the new entry is announced first, then the task whose percentage it
    // changes.
    const QList<XAPrivateCloudSyncController::SyncRequest> expected{
        {QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), entryUID, true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T"), true}};
    QCOMPARE(m_controller->dispatchedRequests(), expected);
    QCOMPARE(logRows(), 2);
}

void ActionModelStateTest::progressEntryOfAShownTaskUpdatesTheRow()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).project(QStringLiteral("P")).insert());
    // T1 lies one level down, so the update has to find its row in the tree and not just among the
    // top-level rows.
    QVERIFY(TaskBuilder(db, QStringLiteral("T1")).project(QStringLiteral("P")).parent(QStringLiteral("T")).insert());
    auto model = makeProjectModel(db, QStringLiteral("P"));
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex shown = model->indexForUID(QStringLiteral("T1"), QString());
    QVERIFY(shown.isValid());
    // Set up after the model is loaded, so that the signals counted come from the progress entry.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(model->addProgressForUID(QStringLiteral("T1"), QString(), QStringLiteral("half"),
                                     QString(), 50));

    // The index is asked for again with the percentage column, using the row and parent of the one
    // found earlier.
    QCOMPARE(model->index(shown.row(), ActionModel::ProgressPercentColumn, shown.parent()).data().toInt(), 50);
    // How many signals are sent is left open; that at least one is sent is required, or a view
    // would keep showing the old value.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("progresspercent"), QStringLiteral("T1")),
             QStringLiteral("50"));
    // Storing the entry and refreshing the row must not both log the task: exactly one row for T1.
    QCOMPARE(logRows(QStringLiteral("tablename='aiitems' and uid='T1'")), 1);
}

// The newest entry is chosen by its date and, for equal dates, by the order of storing. Four
// entries separate these rules: "back-dated" is stored last but is the oldest, and "second" shares
// its time with "third".
void ActionModelStateTest::lastProgressIsTheNewestEntry()
{
    QVERIFY(TaskBuilder(m_database->db(), QStringLiteral("T")).insert());
    auto model = makeTaskModel(m_database->db());
    // A task without entries yields an empty map.
    QVERIFY(model->getLastProgress(QStringLiteral("T")).isEmpty());

    QVERIFY(model->addProgressForUID(QStringLiteral("T"), QString(), QStringLiteral("first"), QString(), 10));
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(9, 0), Qt::UTC));
    QVERIFY(model->addProgressForUID(QStringLiteral("T"), QString(), QStringLiteral("second"), QString(), 40));
    // Same second: the one stored last is the newest.
    QVERIFY(model->addProgressForUID(QStringLiteral("T"), QString(), QStringLiteral("third"), QString(), 60));
    // The clock goes back to 08:00 on 6 March, before the first entry at 12:00:05 on that day.
    // Going by insertion order alone would now pick this one.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(8, 0), Qt::UTC));
    QVERIFY(model->addProgressForUID(QStringLiteral("T"), QString(), QStringLiteral("back-dated"), QString(), 5));

    QCOMPARE(model->getLastProgress(QStringLiteral("T")).value(QStringLiteral("results")).toString(),
             QStringLiteral("third"));
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aiitemprogress")), 4);
}

// ---- Task to project ------------------------------------------------------------

void ActionModelStateTest::conversionMovesTheSubtreeAndTrashesTheTask()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("S")).shareTag(QStringLiteral("team")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).name(QStringLiteral("Move house")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("a")).project(QStringLiteral("P")).parent(QStringLiteral("T")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("b")).project(QStringLiteral("P")).parent(QStringLiteral("T")).completed(kEarlier).insert());
    // b1 carries the share tag of S in informonprogress. The new project is not shared, so the tag
    // has to be cleared when the task moves.
    QVERIFY(TaskBuilder(db, QStringLiteral("b1"))
                .project(QStringLiteral("S"))
                .parent(QStringLiteral("b"))
                .with(QStringLiteral("informonprogress"), QStringLiteral("team"))
                .deleted()
                .insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("other")).project(QStringLiteral("P")).insert());
    auto model = makeProjectModel(db, QStringLiteral("P"));
    model->setPrivateCloudSyncController(m_controller.get());
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created after loading, so the count of one further down does not include the reset of the
    // first load.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);

    const QString project = model->convertUIDToProject(QStringLiteral("T"));

    QVERIFY(!project.isEmpty());
    QCOMPARE(value(QStringLiteral("aiprojects"), QStringLiteral("name"), project), QStringLiteral("Move house"));
    QCOMPARE(value(QStringLiteral("aiprojects"), QStringLiteral("super_uid"), project), kNull);
    // The three rows cover an open child, a completed one and a trashed one two levels down. All
    // of them follow into the new project, whatever their state and former project.
    for (const QString &task : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b1")}) {
        QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), task), project);
        QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("informonprogress"), task), kNull);
    }
    // The children become the project's top level; deeper levels keep
    // their parents and every task its state.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), QStringLiteral("a")), kNull);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), QStringLiteral("b")), kNull);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), QStringLiteral("b1")), QStringLiteral("b"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("b")), kEarlier);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("b1")), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), QStringLiteral("other")), QStringLiteral("P"));
    // The task itself goes to the trash and stays in its project.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("T")), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), QStringLiteral("T")), QStringLiteral("P"));

    // One reload at the end, not one per moved task.
    QCOMPARE(resets.count(), 1);
    // T leaves the view because it is now in the trash, while "other" is still listed in P.
    QVERIFY(!model->indexForUID(QStringLiteral("T"), QString()).isValid());
    QVERIFY(model->indexForUID(QStringLiteral("other"), QString()).isValid());

    using Request = XAPrivateCloudSyncController::SyncRequest;
    // The new project is inserted and then filled in, the subtree follows from the top down, and
    // the task itself goes to the trash last. The log must have the same six rows.
    const QList<Request> expected{
        {QStringLiteral("INSERT"), QStringLiteral("aiprojects"), project, true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), project, true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("a"), true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("b"), true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("b1"), true},
        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T"), true}};
    QCOMPARE(m_controller->dispatchedRequests(), expected);
    QCOMPARE(logRows(), expected.size());
}

// Converts one task with most fields filled and one with few, then compares the project columns.
// Some fields change their name on the way: consulted arrives as viewsettings and the due date as
// end_dt.
void ActionModelStateTest::conversionKeepsNullsAndQuotes()
{
    QSqlDatabase db = m_database->db();
    // The quotes in name and comment have to arrive unchanged, which would fail if the values were
    // pasted into the SQL text.
    QVERIFY(TaskBuilder(db, QStringLiteral("T"))
                .name(QStringLiteral("Ann's trip"))
                .comment(QStringLiteral("don't forget 'tickets'"))
                .priority(3)
                .flagged(2)
                .taskType(1)
                .with(QStringLiteral("consulted"), QStringLiteral("5"))
                .due(kEarlier)
                .insert());
    // The comment is set to NULL on purpose, so that a copy which turned it into an empty text
    // would be noticed.
    QVERIFY(TaskBuilder(db, QStringLiteral("U")).setNull(QStringLiteral("comment")).insert());
    auto model = makeTaskModel(db);

    const QString first = model->convertUIDToProject(QStringLiteral("T"));
    const QString second = model->convertUIDToProject(QStringLiteral("U"));

    // Reads one column of a converted project, with kNull for a missing value.
    const auto field = [this](const QString &project, const char *column) {
        return value(QStringLiteral("aiprojects"), QLatin1String(column), project);
    };
    QCOMPARE(field(first, "name"), QStringLiteral("Ann's trip"));
    QCOMPARE(field(first, "comment"), QStringLiteral("don't forget 'tickets'"));
    QCOMPARE(field(first, "task_priority"), QStringLiteral("3"));
    QCOMPARE(field(first, "flagged"), QStringLiteral("2"));
    QCOMPARE(field(first, "task_type"), QStringLiteral("1"));
    QCOMPARE(field(first, "viewsettings"), QStringLiteral("5"));
    QCOMPARE(field(first, "end_dt"), kEarlier);
    // A missing value stays missing, not text in a number or date column.
    QCOMPARE(field(first, "start_dt"), kNull);
    QCOMPARE(field(first, "protectionlevel"), kNull);
    QCOMPARE(field(second, "comment"), kNull);
    QCOMPARE(field(second, "end_dt"), kNull);
    QCOMPARE(field(second, "task_priority"), QStringLiteral("1")); // the task's default priority
}

// The conversion accepts a task that is already in the trash. Its first deletion date stays, for
// the same reason as in stateChanges: only a live task is marked as deleted.
void ActionModelStateTest::conversionOfATaskWithoutSubtasks()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).deleted().with(QStringLiteral("deleted_dt"), kEarlier).insert());
    auto model = makeTaskModel(db);

    const QString project = model->convertUIDToProject(QStringLiteral("T"));

    QVERIFY(!project.isEmpty());
    // A task already in the trash stays there as it was.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_dt"), QStringLiteral("T")), kEarlier);
    // Project row, its fields; no task moved, no trash write.
    QCOMPARE(logRows(), 2);
}

// The project row is the first write of a conversion. When it fails, the result is an empty uid
// and neither the task nor its child may have changed.
void ActionModelStateTest::conversionStopsWhenTheProjectCannotBeStored()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("a")).project(QStringLiteral("P")).parent(QStringLiteral("T")).insert());
    QSqlQuery rename(db);
    // With the table renamed, the insert of the project has nowhere to go. This is done before the
    // model is made, so the model starts out with the table missing.
    QVERIFY(rename.exec(QStringLiteral("alter table aiprojects rename to aiprojects_away")));
    auto model = makeTaskModel(db);

    QCOMPARE(model->convertUIDToProject(QStringLiteral("T")), QString());

    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), QStringLiteral("a")), QStringLiteral("P"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), QStringLiteral("a")), QStringLiteral("T"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("T")), kNull);
    QCOMPARE(logRows(), 0);
}

// The first child can move and the second cannot, so the failure comes after the project and one
// task have been written. Those writes have to be taken back too.
void ActionModelStateTest::conversionUndoesEverythingWhenASubtaskCannotMove()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("a")).project(QStringLiteral("P")).parent(QStringLiteral("T")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("b")).project(QStringLiteral("P")).parent(QStringLiteral("T")).insert());
    // The server refuses to move "b" out of its project.
    QSqlQuery refuse(db);
    // Both variants block b from leaving P and nothing else. PostgreSQL accepts the constraint
    // because the stored b satisfies it. In SQLite the trigger's abort undoes just the failing
    // statement, so the earlier writes of the conversion stay until the transaction is rolled
    // back.
    QVERIFY2(refuse.exec(m_database->isPostgres()
                             ? QStringLiteral("alter table aiitems add constraint keep_b"
                                              " check (uid <> 'b' or aiprojects_uid = 'P')")
                             : QStringLiteral("create trigger keep_b before update of aiprojects_uid on aiitems"
                                              " when new.uid = 'b' begin select raise(abort, 'keep b'); end")),
             qPrintable(refuse.lastError().text()));
    // Counted before the conversion, so the check afterwards does not depend on how many projects
    // a new database already holds.
    const int projects = RowBuilder::countRows(db, QStringLiteral("aiprojects"));
    auto model = makeProjectModel(db, QStringLiteral("P"));
    model->setPrivateCloudSyncController(m_controller.get());

    QCOMPARE(model->convertUIDToProject(QStringLiteral("T")), QString());

    // Nothing of the conversion stands: no project, every task where it was,
    // the task itself not in the trash, nothing logged or queued.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiprojects")), projects);
    // a is the telling case here: it would be found in the new project if the conversion merely
    // stopped at b.
    for (const QString &task : {QStringLiteral("a"), QStringLiteral("b")}) {
        QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), task), QStringLiteral("P"));
        QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), task), QStringLiteral("T"));
    }
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("T")), kNull);
    QCOMPARE(logRows(), 0);
    // The queue table is read as well, since a request left there would name a project that does
    // not exist.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisyncdispatch")), 0);
}

KESTRUNE_TEST(ActionModelStateTest)
#include "actionmodelstatetest.moc"
