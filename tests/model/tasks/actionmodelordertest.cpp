/*
 * Tests how ActionModel stores, renumbers and removes manual positions in aiitemsorting, and which
 * changes it logs in aisynclog and hands to the cloud controller along the way. A position belongs
 * to a scope, made of a type, a scope UID and sometimes a window, and within it to a parent. Qt
 * Test calls init and cleanup around each test function and each data row, so every case gets a
 * new database with project MO and may add rows or take tables away. Results are read back from
 * the tables, and log rows are counted against order rows because the two have to change together.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/orderrowbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using Removal = std::function<bool(ActionModel &)>;
// Test data columns carry their values as meta types, so this has to stand before the first
// addColumn or QFETCH that uses Removal.
Q_DECLARE_METATYPE(Removal)

class ActionModelOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void droppedTaskTakesItsPlaceAndLosesItsOldRow();
    void renumbering_data();
    void renumbering();
    void removal_data();
    void removal();
    void windowedScopeStoresItsWindow();
    void failedRenumberingLeavesNoRowsAndNoLog();
    void failedQueueRowKeepsEveryPosition();

private:
    // The rows of a scope as "task:position@parent", by position.
    QStringList scopeRows(const QString &aitype, const QString &scopeUID) const;
    // Covers the whole table and not one scope. The UIDs are sorted as text, so R10 comes between
    // R1 and R2.
    QStringList allRowUIDs() const;
    void addProjectTasks();

    std::unique_ptr<TestDatabase> m_database;
};

QStringList ActionModelOrderTest::scopeRows(const QString &aitype, const QString &scopeUID) const
{
    QSqlQuery query(m_database->db());
    // The task UID breaks ties, so different tasks that share a position still come out in a fixed
    // order.
    query.prepare(QStringLiteral("select itemuid, sorting, super_uid from aiitemsorting"
                                 " where AITYPE=? and aiprojects_uid=? order by sorting, itemuid"));
    query.addBindValue(aitype);
    query.addBindValue(scopeUID);
    QStringList rows;
    // A marker is returned instead of an empty list, because several cases expect no rows and a
    // failed query must not pass for that.
    if (!query.exec())
        return {QStringLiteral("<failed>")};
    while (query.next()) {
        // NULL and empty parents are written differently, so an expected "a:0@" also demands that
        // the top level is stored as empty text.
        rows << query.value(0).toString() + QLatin1Char(':') + QString::number(query.value(1).toInt())
                    + QLatin1Char('@')
                    + (query.value(2).isNull() ? QStringLiteral("<NULL>") : query.value(2).toString());
    }
    return rows;
}

QStringList ActionModelOrderTest::allRowUIDs() const
{
    QSqlQuery query(m_database->db());
    QStringList uids;
    if (!query.exec(QStringLiteral("select uid from aiitemsorting")))
        return {QStringLiteral("<failed>")};
    while (query.next())
        uids << query.value(0).toString();
    uids.sort();
    return uids;
}

void ActionModelOrderTest::addProjectTasks()
{
    // Project MO shows a, b {b1, b2}, c, d.
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("MO")).insert());
    for (const QString &uid : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d")})
        QVERIFY(TaskBuilder(db, uid).project(QStringLiteral("MO")).insert());
    for (const QString &uid : {QStringLiteral("b1"), QStringLiteral("b2")})
        QVERIFY(TaskBuilder(db, uid).project(QStringLiteral("MO")).parent(QStringLiteral("b")).insert());
}

void ActionModelOrderTest::init()
{
    // Fixed before the database and its tasks are made, so that code reading Clock sees the same
    // moment during setup and test.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    addProjectTasks();
}

void ActionModelOrderTest::cleanup()
{
    m_database.reset();
    // The fixed time is not held by the test object and would otherwise last beyond this test.
    Clock::reset();
}

// Follows a drop through its two calls: the old positions are removed, then the top level is
// numbered again. From a 0, b 1, c 2 and a leftover row for d under X, dropping d after a gives a
// 0, d 1, b 2, c 3.
void ActionModelOrderTest::droppedTaskTakesItsPlaceAndLosesItsOldRow()
{
    QSqlDatabase db = m_database->db();
    const auto row = [db](const QString &uid, const QString &scope, const QString &parent, const QString &task,
                          int position) {
        return OrderRowBuilder(db, uid)
            .scope(QStringLiteral("P"), scope)
            .parent(parent)
            .task(task)
            .position(position)
            .insert();
    };
    QVERIFY(row(QStringLiteral("Sa"), QStringLiteral("MO"), QString(), QStringLiteral("a"), 0));
    QVERIFY(row(QStringLiteral("Sb"), QStringLiteral("MO"), QString(), QStringLiteral("b"), 1));
    QVERIFY(row(QStringLiteral("Sc"), QStringLiteral("MO"), QString(), QStringLiteral("c"), 2));
    // d's position from its time under another parent.
    QVERIFY(row(QStringLiteral("Sd"), QStringLiteral("MO"), QStringLiteral("X"), QStringLiteral("d"), 7));
    // The same task in another project: its row must survive both calls.
    QVERIFY(row(QStringLiteral("Sother"), QStringLiteral("OTHER"), QString(), QStringLiteral("d"), 0));
    auto model = makeProjectModel(db, QStringLiteral("MO"), 5);
    // The tester follows the model's signals from here on and reports an inconsistent change as a
    // test failure, so it is attached before the order is touched.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    XAPrivateCloudSyncController controller(nullptr, db);
    model->setPrivateCloudSyncController(&controller);

    // This has to come first. It clears the top level and also d's row under X, which the
    // renumbering would otherwise leave beside the new one.
    QVERIFY(model->removeManualSortingForTasksInProject(QStringLiteral("MO"), QString(), QStringLiteral("d")));
    QVERIFY(model->saveManualSortOrderForTasksInModel(QStringLiteral("MO"), QStringLiteral("d"),
                                                      QStringLiteral("a"), 1));

    QCOMPARE(scopeRows(QStringLiteral("P"), QStringLiteral("MO")),
             QStringList({"a:0@", "d:1@", "b:2@", "c:3@"}));
    QCOMPARE(scopeRows(QStringLiteral("P"), QStringLiteral("OTHER")), QStringList({"d:0@"}));
    // Each deleted and each written row has its change, named by the row's UID.
    const QList<XAPrivateCloudSyncController::SyncRequest> requests = controller.dispatchedRequests();
    // Four old rows deleted and four new ones written. The loops below rely on all deletions being
    // sent before the first insertion.
    QCOMPARE(requests.size(), 8);
    QStringList deleted;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(requests.at(i).changetype, QStringLiteral("DELETE"));
        QCOMPARE(requests.at(i).table, QStringLiteral("aiitemsorting"));
        deleted << requests.at(i).uid;
    }
    // Sorted because the order among the deletions is not part of what is tested.
    deleted.sort();
    QCOMPARE(deleted, QStringList({"Sa", "Sb", "Sc", "Sd"}));
    // After the drop the table holds Sother and the four new rows. Without Sother, the rest must
    // be exactly the UIDs announced as inserted.
    QStringList written = allRowUIDs();
    written.removeOne(QStringLiteral("Sother"));
    QStringList inserted;
    for (int i = 4; i < 8; ++i) {
        QCOMPARE(requests.at(i).changetype, QStringLiteral("INSERT"));
        inserted << requests.at(i).uid;
    }
    inserted.sort();
    QCOMPARE(inserted, written);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog")), 8);

    // The list read back in the manual order.
    auto reloaded = makeProjectModel(db, QStringLiteral("MO"), 5);
    QAbstractItemModelTester reloadedTester(reloaded.get(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList shown;
    // rowCount() without a parent covers the top level only, so b1 and b2 are not in the list.
    for (int r = 0; r < reloaded->rowCount(); ++r)
        shown << reloaded->index(r, ActionModel::UidColumn).data().toString();
    QCOMPARE(shown, QStringList({"a", "d", "b", "c"}));
}

void ActionModelOrderTest::renumbering_data()
{
    QTest::addColumn<QStringList>("inject");
    QTest::addColumn<QString>("relative");
    // 0 puts the tasks before the relative one, 1 after it, 2 makes them its first children and 3
    // its last. With an empty relative task, 2 means the start of the top level.
    QTest::addColumn<int>("position");
    // The expected return value. It is true even in cases that write nothing, and false only when
    // the relative task is not shown.
    QTest::addColumn<bool>("stood");
    // Only the siblings at the target get rows, numbered from 0 without gaps; the other levels
    // stay without any.
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("after a") << QStringList{"d"} << "a" << 1 << true
                             << QStringList{"a:0@", "d:1@", "b:2@", "c:3@"};
    // Taking a out leaves b, c, d, and putting it back before c gives b, a, c, d. The place is
    // thus found after the removal, not by the old index.
    QTest::newRow("before c") << QStringList{"a"} << "c" << 0 << true
                              << QStringList{"b:0@", "a:1@", "c:2@", "d:3@"};
    // A drop of several tasks keeps their order among themselves.
    QTest::newRow("two before b, in drop order") << QStringList{"d", "a"} << "b" << 0 << true
                                                 << QStringList{"d:0@", "a:1@", "b:2@", "c:3@"};
    // The rows carry b as parent. b1 and b2 move from 0 and 1 to 1 and 2, and the top level is not
    // numbered.
    QTest::newRow("first child of b") << QStringList{"d"} << "b" << 2 << true
                                      << QStringList{"d:0@b", "b1:1@b", "b2:2@b"};
    QTest::newRow("last child of b") << QStringList{"d"} << "b" << 3 << true
                                     << QStringList{"b1:0@b", "b2:1@b", "d:2@b"};
    // The dropped pair takes 0 and 1, and the remaining a and b follow in their old order.
    QTest::newRow("first at the top level") << QStringList{"c", "d"} << "" << 2 << true
                                            << QStringList{"c:0@", "d:1@", "a:2@", "b:3@"};
    // With no task to stand before, the dropped one goes to the end, so a moves from first place
    // to 3.
    QTest::newRow("before nothing is last") << QStringList{"a"} << "" << 0 << true
                                            << QStringList{"b:0@", "c:1@", "d:2@", "a:3@"};
    // c shows no children that would need an order, so the call succeeds without storing a row.
    QTest::newRow("first child of a task without children") << QStringList{"d"} << "c" << 2 << true
                                                            << QStringList{};
    // zz is not in the project, so there is no place to drop at. The call returns false and stores
    // nothing.
    QTest::newRow("relative task not shown") << QStringList{"a"} << "zz" << 1 << false
                                             << QStringList{};
    QTest::newRow("nothing to inject") << QStringList{} << "a" << 1 << true << QStringList{};
}

void ActionModelOrderTest::renumbering()
{
    QFETCH(QStringList, inject);
    QFETCH(QString, relative);
    QFETCH(int, position);
    QFETCH(bool, stood);
    QFETCH(QStringList, rows);

    // The new database has no order rows yet, so whatever is found afterwards was written by this
    // one call.
    auto model = makeProjectModel(m_database->db(), QStringLiteral("MO"), 5);
    QCOMPARE(model->saveManualSortOrderForTasksInModel(QStringLiteral("MO"), inject, relative, position),
             stood);

    QCOMPARE(scopeRows(QStringLiteral("P"), QStringLiteral("MO")), rows);
    // One INSERT is logged for each stored row, and none at all in the cases that store nothing.
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"),
                                   QStringLiteral("changetype='INSERT' and tablename='aiitemsorting'")),
             rows.size());
}

void ActionModelOrderTest::removal_data()
{
    QTest::addColumn<Removal>("remove");
    QTest::addColumn<QStringList>("removed");

    // Wraps one call so that it can travel as test data and run later. The copied pointers refer
    // to string literals, which are still valid after this data function has returned.
    const auto in = [](const char *aitype, const char *scope, const char *from, const char *till,
                       const char *parent, const char *item) {
        return Removal([=](ActionModel &m) {
            return m.removeManualSortingForTasksIn(QLatin1String(aitype), QLatin1String(scope),
                                                   QLatin1String(from), QLatin1String(till),
                                                   QLatin1String(parent), QLatin1String(item));
        });
    };
    const char *nextSteps = "INTERNAL REVIEW NEXT STEPS";
    // An empty parent means the top level alone: R2, R3 and R4 lie under X or Y and stay.
    QTest::newRow("project, top level") << in("P", "MO", "", "", "", "") << QStringList{"R1"};
    QTest::newRow("project, under X") << in("P", "MO", "", "", "X", "") << QStringList{"R2", "R3"};
    // The moved task's rows under any parent go, those without a letter too.
    QTest::newRow("project, top level, moved d")
        << in("P", "MO", "", "", "", "d") << QStringList{"R1", "R3", "R4"};
    // R6 has no parent and R7 lies under Z. Neither matches "whatever", yet both go.
    QTest::newRow("context ignores the parent")
        << in("C", "CTX", "", "", "whatever", "") << QStringList{"R6", "R7"};
    // The window is part of the scope: R9 has the same list name but the April window, and stays.
    QTest::newRow("built-in list, one window")
        << in("I", nextSteps, "20240301", "20240331", "", "") << QStringList{"R8"};
    QTest::newRow("built-in list, no window matches every window")
        << in("I", nextSteps, "", "", "", "") << QStringList{"R8", "R9"};
    // Matches on the scope UID whatever the type or parent, so R4 with its empty type goes too.
    // R10 stays, because its scope is "PSORT MO" and MO is only its task.
    QTest::newRow("everything of one scope UID")
        << Removal([](ActionModel &m) { return m.removeManualSortingForProject(QStringLiteral("MO")); })
        << QStringList{"R1", "R2", "R3", "R4"};
    QTest::newRow("everything, the library's order too")
        << Removal([](ActionModel &m) { return m.removeManualSortingForAllItems(); })
        << QStringList{"R1", "R10", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"};
}

void ActionModelOrderTest::removal()
{
    QFETCH(Removal, remove);
    QFETCH(QStringList, removed);

    QSqlDatabase db = m_database->db();
    // Returns the builder without inserting it, so that R8 and R9 can still be given a window
    // first.
    const auto row = [db](const char *uid, const char *aitype, const char *scope, const char *parent,
                          const char *task) {
        return OrderRowBuilder(db, QLatin1String(uid))
            .scope(QLatin1String(aitype), QLatin1String(scope))
            .parent(QLatin1String(parent))
            .task(QLatin1String(task))
            .position(0);
    };
    QVERIFY(row("R1", "P", "MO", "", "a").insert());
    QVERIFY(row("R2", "P", "MO", "X", "b").insert());
    QVERIFY(row("R3", "P", "MO", "X", "d").insert());
    QVERIFY(row("R4", "", "MO", "Y", "d").insert());
    QVERIFY(row("R5", "P", "OTHER", "", "d").insert());
    QVERIFY(row("R6", "C", "CTX", "", "a").insert());
    QVERIFY(row("R7", "C", "CTX", "Z", "d").insert());
    QVERIFY(row("R8", "I", "INTERNAL REVIEW NEXT STEPS", "", "a").window(QStringLiteral("20240301"), QStringLiteral("20240331")).insert());
    QVERIFY(row("R9", "I", "INTERNAL REVIEW NEXT STEPS", "", "b").window(QStringLiteral("20240401"), QStringLiteral("20240430")).insert());
    QVERIFY(row("R10", "P", "PSORT MO", "", "MO").insert());
    // A row without a UID cannot be named in the change log and is kept.
    QVERIFY(row("", "P", "MO", "", "c").insert());
    // Taken after all rows are in, including the one without a UID. That row is named in no
    // removed list, so every case also checks that it is kept.
    const QStringList before = allRowUIDs();

    auto model = makeTaskModel(db);
    QVERIFY(remove(*model));

    QStringList remaining = before;
    for (const QString &uid : removed)
        remaining.removeOne(uid);
    QCOMPARE(allRowUIDs(), remaining);
    // The count has to match exactly, so neither a kept row nor the one without a UID may leave a
    // DELETE in the log.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"),
                                   QStringLiteral("changetype='DELETE' and tablename='aiitemsorting'")),
             removed.size());
}

void ActionModelOrderTest::windowedScopeStoresItsWindow()
{
    auto model = makeTaskModel(m_database->db());
    // The window has a start, "15", and no end. The parent is passed as a null string, which the
    // checks below expect to be stored differently from the missing end.
    QVERIFY(model->saveManualSortOrderInProject(QStringLiteral("I"), QStringLiteral("INTERNAL REVIEW DURATION"),
                                                QStringLiteral("15"), QString(), QString(),
                                                QStringLiteral("a"), 4));
    QSqlQuery query(m_database->db());
    QVERIFY(query.exec(QStringLiteral("select AI_FROM, AI_TILL, super_uid, sorting from aiitemsorting")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("15"));
    // A missing window end is stored as NULL, unlike the parent.
    QVERIFY(query.value(1).isNull());
    // The top level is the empty text, never NULL.
    QVERIFY(!query.value(2).isNull());
    QCOMPARE(query.value(2).toString(), QString());
    // The position is stored as given: 4 stays 4 although this is the only row in its scope.
    QCOMPARE(query.value(3).toInt(), 4);
}

void ActionModelOrderTest::failedRenumberingLeavesNoRowsAndNoLog()
{
    QSqlDatabase db = m_database->db();
    // Built while the table still exists, so that only the save below runs into its absence.
    auto model = makeProjectModel(db, QStringLiteral("MO"), 5);
    XAPrivateCloudSyncController controller(nullptr, db);
    model->setPrivateCloudSyncController(&controller);
    QSqlQuery query(db);
    // No position can be stored: none may be announced to the cloud either.
    QVERIFY(query.exec(QStringLiteral("alter table aiitemsorting rename to aiitemsorting_away")));

    QVERIFY(!model->saveManualSortOrderForTasksInModel(QStringLiteral("MO"), QStringLiteral("d"),
                                                       QStringLiteral("a"), 1));

    // Both tables can still be written, so their being empty shows that no change was left behind
    // for a position that was not stored.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog")), 0);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisyncdispatch")), 0);
}

// The push queue refuses its rows half-way through a reset: every position
// and every log row stays as it was, and the queue stops at the first refusal.
void ActionModelOrderTest::failedQueueRowKeepsEveryPosition()
{
    QSqlDatabase db = m_database->db();
    // All three share position 0, which does no harm here because only the UIDs are compared
    // afterwards.
    for (const QString &task : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        QVERIFY(OrderRowBuilder(db, QStringLiteral("S") + task)
                    .scope(QStringLiteral("P"), QStringLiteral("MO"))
                    .task(task)
                    .position(0)
                    .insert());
    auto model = makeProjectModel(db, QStringLiteral("MO"), 5);
    XAPrivateCloudSyncController controller(nullptr, db);
    model->setPrivateCloudSyncController(&controller);
    QSqlQuery query(db);
    // Positions and log can still be written; only queueing a change fails. The failure therefore
    // comes after work that has to be undone.
    QVERIFY(query.exec(QStringLiteral("drop table aisyncdispatch")));

    QVERIFY(!model->removeManualSortingForAll());

    // All three rows are back and the log is empty, so the removal and its log entries are undone
    // together.
    QCOMPARE(allRowUIDs(), QStringList({"Sa", "Sb", "Sc"}));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog")), 0);
    // The controller's own list is not undone with the tables, so it still shows what was
    // attempted.
    const QList<XAPrivateCloudSyncController::SyncRequest> requests = controller.dispatchedRequests();
    // Three rows were due for deletion, but only the first was offered to the queue. Its queued
    // flag, checked next, tells that it did not get in.
    QCOMPARE(requests.size(), 1);
    QVERIFY(!requests.first().queued);
}

KESTRUNE_TEST(ActionModelOrderTest)
#include "actionmodelordertest.moc"
