/*
 * Builds a small task tree in a fresh test database for each test and checks three model calls
 * against it: the walk that lists a task's descendants, bulk completion and bulk deletion. Both
 * bulk tests pass the walk's result, the root task and some entries that must be ignored to the
 * write call, then compare the returned uids, the stored columns and the number of log rows. The
 * clock is fixed before the tree is built, so the dates the model writes can be compared as exact
 * text.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

// The descendants of a task read in one statement, and the bulk completion
// and deletion that Auto-Complete and Auto-Delete write in one unit of work.
class ActionModelSubtreeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void subtreeListsEachTaskBeforeItsSubtasks();
    void storedLoopEndsTheWalk();
    void bulkCompletionWritesOnlyOpenTasks();
    void bulkDeletionWritesOnlyLiveTasks();

private:
    int logRows() const;
    // Declared before m_model so that the model, which is built on this database's connection, is
    // also destroyed first when the members go out of scope.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
};

void ActionModelSubtreeTest::init()
{
    // This moment comes back as "2026-03-14 23:10:05 +0000" in completed_dt and deleted_dt.
    Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(23, 10, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    // A > B > C, A > D (completed), D > E (trashed); X is elsewhere.
    QVERIFY(TaskBuilder(db, QStringLiteral("A")).name(QStringLiteral("A")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("B")).name(QStringLiteral("B")).project(QStringLiteral("P")).parent(QStringLiteral("A")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("C")).name(QStringLiteral("C")).project(QStringLiteral("P")).parent(QStringLiteral("B")).insert());
    // D's date differs from the fixed clock, so a second completion that overwrote it would show.
    QVERIFY(TaskBuilder(db, QStringLiteral("D"))
                .name(QStringLiteral("D"))
                .project(QStringLiteral("P"))
                .parent(QStringLiteral("A"))
                .completed(QStringLiteral("2026-01-01 10:00:00 +0000"))
                .insert());
    // E is trashed but still open, so bulk completion writes it while bulk deletion passes it
    // over.
    QVERIFY(TaskBuilder(db, QStringLiteral("E")).name(QStringLiteral("E")).project(QStringLiteral("Q")).parent(QStringLiteral("D")).deleted(1).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("X")).name(QStringLiteral("X")).project(QStringLiteral("P")).insert());
    m_model = makeTaskModel(db);
}

void ActionModelSubtreeTest::cleanup()
{
    // The model goes before the database it reads from, and the clock is released last so that the
    // fixed time does not reach other tests.
    m_model.reset();
    m_database.reset();
    Clock::reset();
}

// Returns -1 when the count can't be read, which no expected row count can match.
int ActionModelSubtreeTest::logRows() const
{
    QSqlQuery query(m_database->db());
    if (!query.exec(QStringLiteral("select count(*) from aisynclog")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

void ActionModelSubtreeTest::subtreeListsEachTaskBeforeItsSubtasks()
{
    const QStringList below = m_model->subtreeUIDsForTaskUID(QStringLiteral("A"));
    // B, C, D and E; the task asked about is not part of its own subtree.
    QCOMPARE(below.size(), 4);
    // Trashed and other-project descendants are listed too.
    for (const QString &uid : {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")})
        QVERIFY(below.contains(uid));
    // Only parent before child is required here. Whether B or D comes first under A is left open.
    QVERIFY(below.indexOf(QStringLiteral("B")) < below.indexOf(QStringLiteral("C")));
    QVERIFY(below.indexOf(QStringLiteral("D")) < below.indexOf(QStringLiteral("E")));
    // A depth-first walk: C follows B at once.
    QCOMPARE(below.indexOf(QStringLiteral("C")), below.indexOf(QStringLiteral("B")) + 1);
    // A task without subtasks and an empty uid both give an empty list.
    QCOMPARE(m_model->subtreeUIDsForTaskUID(QStringLiteral("X")), QStringList{});
    QCOMPARE(m_model->subtreeUIDsForTaskUID(QString()), QStringList{});
}

void ActionModelSubtreeTest::storedLoopEndsTheWalk()
{
    // Synced rows can make C the parent of A.
    QSqlQuery query(m_database->db());
    // This closes the loop A > B > C > A, which a walk without a check for visited tasks would
    // follow forever.
    query.prepare(QStringLiteral("update aiitems set super_uid = ? where uid = ?"));
    query.addBindValue(QStringLiteral("C"));
    query.addBindValue(QStringLiteral("A"));
    QVERIFY(query.exec());
    const QStringList below = m_model->subtreeUIDsForTaskUID(QStringLiteral("A"));
    QCOMPARE(below.size(), 4);
    QVERIFY(!below.contains(QStringLiteral("A")));
    // The start is left out wherever the walk enters the loop: from B it passes through C to A and
    // on to D and E, but does not list B again.
    QCOMPARE(m_model->subtreeUIDsForTaskUID(QStringLiteral("B")).size(), 4); // C, A, D, E
}

void ActionModelSubtreeTest::bulkCompletionWritesOnlyOpenTasks()
{
    QStringList list = m_model->subtreeUIDsForTaskUID(QStringLiteral("A"));
    // Seven entries go in: four descendants, A itself, a special uid and an empty one. Only A, B,
    // C and E come back, because D is already completed.
    list << QStringLiteral("A") << QStringLiteral("GLOBAL INBOX") << QString();
    const QStringList changed = m_model->markTasksAsCompleted(list);
    QStringList sorted = changed;
    sorted.sort();
    QCOMPARE(sorted, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E")}));
    QCOMPARE(storedValue(m_database->db(), QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("C")),
             QStringLiteral("2026-03-14 23:10:05 +0000"));
    // The completed one keeps its date.
    QCOMPARE(storedValue(m_database->db(), QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("D")),
             QStringLiteral("2026-01-01 10:00:00 +0000"));
    // One log row for each task written. The whole table is counted, so skipped entries and the
    // inserts in init() must leave no rows there.
    QCOMPARE(logRows(), 4);
    QCOMPARE(storedValue(m_database->db(), QStringLiteral("aiitems"), QStringLiteral("completed_dt"), QStringLiteral("X")),
             QStringLiteral("<NULL>"));
}

void ActionModelSubtreeTest::bulkDeletionWritesOnlyLiveTasks()
{
    QStringList list = m_model->subtreeUIDsForTaskUID(QStringLiteral("A"));
    list << QStringLiteral("A") << QStringLiteral("INTERNAL SECTION HEADER");
    const QStringList changed = m_model->markTasksAsDeleted(list);
    // Six entries go in; E and the section header drop out, which leaves A, B, C and D.
    QCOMPARE(changed.size(), 4); // E was in the trash already
    QVERIFY(!changed.contains(QStringLiteral("E")));
    // D is completed but not trashed, so deletion still applies to it.
    QCOMPARE(storedValue(m_database->db(), QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("D")),
             QStringLiteral("1"));
    QCOMPARE(storedValue(m_database->db(), QStringLiteral("aiitems"), QStringLiteral("deleted_dt"), QStringLiteral("D")),
             QStringLiteral("2026-03-14 23:10:05 +0000"));
    QCOMPARE(logRows(), 4);
}

KESTRUNE_TEST(ActionModelSubtreeTest)
#include "actionmodelsubtreetest.moc"
