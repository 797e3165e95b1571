/*
 * Drives the classes that change tasks through one common command function and compares the
 * database afterwards as text rows. A change has to appear in three places that agree: the task
 * row, the sync log and the push queue; a command that changes nothing has to leave all three
 * alone. The same commands are then run against a database that refuses the write, where
 * everything must be as before. A fixed clock makes the time stamps predictable, and each data row
 * starts from a new database planted with a known set of tasks.
 */
#include "core/clock.h"
#include "data/changelog.h"
#include "data/pushqueue.h"
#include "data/taskfieldwriter.h"
#include "data/taskmoves.h"
#include "data/taskstatewriter.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// The queue the cloud controller keeps, reduced to its rows: each change
// becomes a row of aisyncdispatch on the writer's connection.
class FakeTaskPushQueue : public PushQueue
{
public:
    // Does nothing, so the queued rows stay in the table, where the tests read them.
    void dispatchSyncRequest(const QString &, const QString &, const QString &) override {}
    // Writing over the connection passed in puts the queue row in the same transaction as the
    // task's change, so a rollback takes both back. The result goes to the writer, which learns
    // from it whether queueing worked.
    bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid) override
    {
        return ChangeLog::queueRow(db, changetype, table, uid);
    }
};

// The data tables carry these as int and the tests cast them back, which spares registering the
// enum as a metatype.
enum class WriterCommand {
    Complete,
    CompleteAt,
    Reopen,
    Trash,
    Restore,
    EditField,
    Move,
    CompleteAll,
    Progress
};

// The clock is fixed at 10:00 in a zone 7200 seconds ahead of UTC, and the stamps are expected in
// UTC: 10:00 less 2 hours is 08:00.
const QString kWriterNow = QStringLiteral("2021-06-01 08:00:00 +0000");

// Turns each row into one string with its fields joined by "|", so that whole tables can be
// compared as string lists and a failure shows the differing row.
QStringList writerRows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.exec(sql);
    QStringList result;
    while (query.next()) {
        QStringList fields;
        // NULL gets a word of its own because toString() gives an empty string for it. An open
        // task must have NULL in its completion date, and an empty text there would otherwise look
        // the same.
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

// Every task as "uid|project|completed|deleted|name", by UID.
QStringList writerTaskRows(const QSqlDatabase &db)
{
    // The order by UID puts A before T before Z, and the expected lists are written in that order.
    return writerRows(db, QStringLiteral("select uid, aiprojects_uid, completed_dt, deleted_flag, name"
                                         " from aiitems order by uid"));
}

QStringList writerLogRows(const QSqlDatabase &db)
{
    // Ordered by id, the rows come in the order in which they were written. The form
    // "UPDATE|aiitems|T" is the same as that of the queue rows, so one expected list serves for
    // both.
    return writerRows(db, QStringLiteral("select changetype, tablename, uid from aisynclog order by id"));
}

QStringList writerQueueRows(const QSqlDatabase &db)
{
    return writerRows(db, QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
}

// The command as the task model issues it; true when it reports success.
bool runWriterCommand(WriterCommand command, const QSqlDatabase &db, PushQueue *queue, const QString &uid)
{
    const TaskStateWriter state(db, queue);
    switch (command) {
    // Two ways to complete: this one leaves a task that is already done alone, while the one with
    // a date replaces the date it finds.
    case WriterCommand::Complete:
        return state.completeIfOpen(uid);
    case WriterCommand::CompleteAt:
        return state.complete(uid, QStringLiteral("2020-01-02 03:04:05 +0000"));
    case WriterCommand::Reopen:
        return state.reopen(uid);
    case WriterCommand::Trash:
        return state.trash(uid);
    case WriterCommand::Restore:
        return state.restore(uid);
    case WriterCommand::EditField:
        return TaskFieldWriter(db, queue).setColumn(QStringLiteral("aiitems"), QStringLiteral("name"),
                                                    QStringLiteral("Renamed"), uid);
    case WriterCommand::Move:
        return TaskMoves(db, queue).moveToProject(uid, QStringLiteral("Q"), {});
    case WriterCommand::CompleteAll:
        // The batch returns what it changed instead of a flag, so an empty result counts as
        // failure. A stands before the given task in order that a refusal of the second comes
        // after a write of the first.
        return !state.stampAll({QStringLiteral("A"), uid}, TaskStateWriter::Stamp::Complete).isEmpty();
    case WriterCommand::Progress:
        // As with the batch, success is read from a result that isn't empty.
        return !state.addProgress(uid, QStringLiteral("me"), QStringLiteral("done"), QString(), 50).isEmpty();
    }
    return false;
}

} // namespace

// Each slot gets a new database from init() but plants its own tasks, because the planted state
// depends on the data row.
class TaskWritersTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commandWritesRowLogAndQueue_data();
    void commandWritesRowLogAndQueue();
    void refusedStatementLeavesNothing_data();
    void refusedStatementLeavesNothing();
    void fieldOutsideTheSchemaIsRefused_data();
    void fieldOutsideTheSchemaIsRefused();
    void restoreKeepsTheShareTagOnlyInItsProject_data();
    void restoreKeepsTheShareTagOnlyInItsProject();

private:
    // Projects P and Q; in P the open task "A", "T" (open, done or trashed,
    // P trashed too, or T filed elsewhere, as the row asks) and the done
    // task "Z".
    bool plantTasks(const QString &state);

    std::unique_ptr<TestDatabase> m_database;
};

void TaskWritersTest::init()
{
    // The clock is set before anything is written, so every stamp taken through it in a test has
    // the same value.
    Clock::setFixed(QDateTime(QDate(2021, 6, 1), QTime(10, 0), QTimeZone(7200)));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

// The fixed clock is global, so it has to be given up here or it would reach into the tests that
// run next.
void TaskWritersTest::cleanup()
{
    m_database.reset();
    Clock::reset();
}

// The state is compared as text with the names used in the data rows. Every text that begins with
// "trashed" deletes T, and the longer ones also change where T is filed or trash P; a text that
// matches nothing leaves T open in P. For example, "trashed, from a project without a row" gives a
// deleted T in project X, for which no project is inserted.
bool TaskWritersTest::plantTasks(const QString &state)
{
    QSqlDatabase db = m_database->db();
    TaskBuilder target(db, QStringLiteral("T"));
    target.name(QStringLiteral("Target")).project(QStringLiteral("P"));
    if (state == QLatin1String("done"))
        target.completed(QStringLiteral("2021-05-01 00:00:00 +0000"));
    else if (state.startsWith(QLatin1String("trashed")))
        target.deleted();
    if (state == QLatin1String("trashed, filed in the trash"))
        target.project(QStringLiteral("GLOBAL DELETED"));
    else if (state == QLatin1String("trashed, from a project without a row"))
        target.project(QStringLiteral("X"));
    ProjectBuilder projectP(db, QStringLiteral("P"));
    if (state == QLatin1String("trashed, its project trashed too"))
        projectP.deleted();
    // The chain stops at the first insert that fails and returns false, so callers wrap the method
    // in QVERIFY and don't go on with half a fixture. T is inserted last but one, after its state
    // has been settled above.
    return projectP.insert() && ProjectBuilder(db, QStringLiteral("Q")).insert()
           && TaskBuilder(db, QStringLiteral("A")).name(QStringLiteral("Other")).project(QStringLiteral("P")).insert()
           && target.insert()
           && TaskBuilder(db, QStringLiteral("Z"))
                  .name(QStringLiteral("Done"))
                  .project(QStringLiteral("P"))
                  .completed(QStringLiteral("2021-05-02 00:00:00 +0000"))
                  .insert();
}

// The columns hold the command, the planted state, the UID it is aimed at, the expected report of
// success, all tasks afterwards and the expected log. Listing all tasks and not just the target
// shows that a command touched no neighbour.
void TaskWritersTest::commandWritesRowLogAndQueue_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("tasksAfter");
    QTest::addColumn<QStringList>("logged");

    const QString other = QStringLiteral("A|P|NULL|NULL|Other");
    // Z is a bystander: its row is the same in every expected list, so a stamp that reached too
    // many tasks would show up here.
    const QString done = QStringLiteral("Z|P|2021-05-02 00:00:00 +0000|NULL|Done");
    const QString openT = QStringLiteral("T|P|NULL|NULL|Target");
    const QString doneT = QStringLiteral("T|P|2021-05-01 00:00:00 +0000|NULL|Target");
    const QString trashedT = QStringLiteral("T|P|NULL|1|Target");
    const QStringList taskT{QStringLiteral("UPDATE|aiitems|T")};

    QTest::newRow("complete an open task") << int(WriterCommand::Complete) << "open"
                                           << "T" << true
                                           << QStringList{other, QStringLiteral("T|P|%1|NULL|Target").arg(kWriterNow), done}
                                           << taskT;
    QTest::newRow("complete a done task: nothing") << int(WriterCommand::Complete) << "done"
                                                   << "T" << false
                                                   << QStringList{other, doneT, done} << QStringList{};
    // The task is already done on 2021-05-01, and the given date replaces that one. The plain
    // command refuses the same state in the row above.
    QTest::newRow("complete at a date") << int(WriterCommand::CompleteAt) << "done"
                                        << "T" << true
                                        << QStringList{other, QStringLiteral("T|P|2020-01-02 03:04:05 +0000|NULL|Target"), done}
                                        << taskT;
    // The UID names a built-in list and not a task, so the command must report false and write no
    // log row for it.
    QTest::newRow("complete a reserved uid: nothing") << int(WriterCommand::Complete) << "open"
                                                      << "GLOBAL INBOX" << false
                                                      << QStringList{other, openT, done} << QStringList{};
    QTest::newRow("complete a missing task: nothing") << int(WriterCommand::Complete) << "open"
                                                      << "nope" << false
                                                      << QStringList{other, openT, done} << QStringList{};
    QTest::newRow("reopen") << int(WriterCommand::Reopen) << "done"
                            << "T" << true << QStringList{other, openT, done} << taskT;
    QTest::newRow("reopen an open task: nothing") << int(WriterCommand::Reopen) << "open"
                                                  << "T" << false
                                                  << QStringList{other, openT, done} << QStringList{};
    // The trashed task stays filed in P; only the flag changes. That is what lets a later restore
    // put it back where it was.
    QTest::newRow("trash") << int(WriterCommand::Trash) << "open"
                           << "T" << true << QStringList{other, trashedT, done} << taskT;
    QTest::newRow("trash a trashed task: nothing") << int(WriterCommand::Trash) << "trashed"
                                                   << "T" << false
                                                   << QStringList{other, trashedT, done} << QStringList{};
    QTest::newRow("restore") << int(WriterCommand::Restore) << "trashed"
                             << "T" << true << QStringList{other, openT, done}
                             << taskT;
    // Bringing T back into a trashed P would leave it out of sight, so the inbox takes it. The
    // move and the cleared flag belong to one change and give a single log row.
    QTest::newRow("restore from a trashed project: the inbox")
        << int(WriterCommand::Restore) << "trashed, its project trashed too"
        << "T" << true << QStringList{other, QStringLiteral("T|GLOBAL INBOX|NULL|NULL|Target"), done} << taskT;
    QTest::newRow("restore a task filed in the trash: the inbox")
        << int(WriterCommand::Restore) << "trashed, filed in the trash"
        << "T" << true << QStringList{other, QStringLiteral("T|GLOBAL INBOX|NULL|NULL|Target"), done} << taskT;
    // A missing project row is not the same as a trashed project: T keeps X as its project, and
    // only the flag is cleared.
    QTest::newRow("restore from a project without a row: kept")
        << int(WriterCommand::Restore) << "trashed, from a project without a row"
        << "T" << true << QStringList{other, QStringLiteral("T|X|NULL|NULL|Target"), done} << taskT;
    QTest::newRow("edit a field") << int(WriterCommand::EditField) << "open"
                                  << "T" << true
                                  << QStringList{other, QStringLiteral("T|P|NULL|NULL|Renamed"), done} << taskT;
    QTest::newRow("edit a field of a missing task: nothing") << int(WriterCommand::EditField) << "open"
                                                             << "nope" << false
                                                             << QStringList{other, openT, done} << QStringList{};
    QTest::newRow("move") << int(WriterCommand::Move) << "open"
                          << "T" << true
                          << QStringList{other, QStringLiteral("T|Q|NULL|NULL|Target"), done} << taskT;
    // Both tasks get the same stamp, and the log has one row for each, A first, following the
    // order of the list handed to the batch.
    QTest::newRow("complete several") << int(WriterCommand::CompleteAll) << "open"
                                      << "T" << true
                                      << QStringList{QStringLiteral("A|P|%1|NULL|Other").arg(kWriterNow),
                                                     QStringLiteral("T|P|%1|NULL|Target").arg(kWriterNow), done}
                                      << QStringList{QStringLiteral("UPDATE|aiitems|A"), taskT.first()};
}

void TaskWritersTest::commandWritesRowLogAndQueue()
{
    QFETCH(int, command);
    QFETCH(QString, state);
    QFETCH(QString, uid);
    QFETCH(bool, changed);
    QFETCH(QStringList, tasksAfter);
    QFETCH(QStringList, logged);
    QVERIFY(plantTasks(state));
    QSqlDatabase db = m_database->db();
    FakeTaskPushQueue queue;

    // The reported result is checked apart from the rows, since a command could write correctly
    // and still report the wrong outcome.
    QCOMPARE(runWriterCommand(WriterCommand(command), db, &queue, uid), changed);

    QCOMPARE(writerTaskRows(db), tasksAfter);
    // The log and the queue hold exactly the changed rows, in order.
    QCOMPARE(writerLogRows(db), logged);
    // The same list is expected in the queue as in the log; a change that reached only one of them
    // fails here.
    QCOMPARE(writerQueueRows(db), logged);
}

// Each state is one in which the command would really write: reopening needs a done task and
// restoring a trashed one. Otherwise the command would stop early and the refusal would never be
// met.
void TaskWritersTest::refusedStatementLeavesNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("state");

    QTest::newRow("complete") << int(WriterCommand::Complete) << "open";
    QTest::newRow("complete at a date") << int(WriterCommand::CompleteAt) << "open";
    QTest::newRow("reopen") << int(WriterCommand::Reopen) << "done";
    QTest::newRow("trash") << int(WriterCommand::Trash) << "open";
    QTest::newRow("restore") << int(WriterCommand::Restore) << "trashed";
    QTest::newRow("edit a field") << int(WriterCommand::EditField) << "open";
    QTest::newRow("move") << int(WriterCommand::Move) << "open";
    // "A" is written first: the refusal of "T" takes it back.
    QTest::newRow("complete several") << int(WriterCommand::CompleteAll) << "open";
    QTest::newRow("progress") << int(WriterCommand::Progress) << "open";
}

void TaskWritersTest::refusedStatementLeavesNothing()
{
    QFETCH(int, command);
    QFETCH(QString, state);
    QVERIFY(plantTasks(state));
    QSqlDatabase db = m_database->db();
    // The store refuses any change of "T" and any progress entry for it.
    QSqlQuery refuse(db);
    // PostgreSQL checks new and changed rows against a constraint marked "not valid" but not those
    // already stored, so it can be added although T exists. SQLite uses triggers instead;
    // raise(abort) undoes the failing statement but keeps the transaction open, so earlier writes
    // disappear only if the writer rolls back.
    const QStringList refusals =
        m_database->isPostgres()
            ? QStringList{QStringLiteral("alter table aiitems add constraint refuse_t check (uid <> 'T') not valid"),
                          QStringLiteral("alter table aiitemprogress add constraint refuse_t_progress"
                                         " check (itemuid <> 'T') not valid")}
            : QStringList{QStringLiteral("create trigger refuse_t before update on aiitems when old.uid = 'T'"
                                         " begin select raise(abort, 'refused'); end"),
                          QStringLiteral("create trigger refuse_t_progress before insert on aiitemprogress"
                                         " when new.itemuid = 'T' begin select raise(abort, 'refused'); end")};
    for (const QString &statement : refusals)
        QVERIFY2(refuse.exec(statement), qPrintable(refuse.lastError().text()));
    // Taken after planting, so it holds T in the state the row asked for, and the comparison below
    // covers A and Z too.
    const QStringList before = writerTaskRows(db);
    FakeTaskPushQueue queue;

    QVERIFY(!runWriterCommand(WriterCommand(command), db, &queue, QStringLiteral("T")));

    QCOMPARE(writerTaskRows(db), before);
    // Progress entries live in a table of their own that the task rows don't show, so they are
    // counted separately.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemprogress")), 0);
    QCOMPARE(writerLogRows(db), QStringList{});
    QCOMPARE(writerQueueRows(db), QStringList{});
}

// Each row gives a table and column that don't belong together in the schema. These names become
// part of the statement and can't be bound as values, so they have to be checked against the
// schema before use.
void TaskWritersTest::fieldOutsideTheSchemaIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");

    QTest::newRow("unknown column") << "aiitems"
                                    << "nonsense";
    // Spliced in front of the assignment, this would read "name='x', deleted_flag = ..." and
    // change two columns at once.
    QTest::newRow("statement in the column") << "aiitems"
                                             << "name='x', deleted_flag";
    QTest::newRow("unknown table") << "aiitems2"
                                   << "name";
    // A column name that is known elsewhere must still be refused here, so the check has to go by
    // table and column together.
    QTest::newRow("column of another table") << "aiitems"
                                             << "subject";
}

void TaskWritersTest::fieldOutsideTheSchemaIsRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QVERIFY(plantTasks(QStringLiteral("open")));
    QSqlDatabase db = m_database->db();
    const QStringList before = writerTaskRows(db);
    FakeTaskPushQueue queue;

    // The value and the UID are fine and T exists, which leaves the table or column name as the
    // reason for the refusal.
    QVERIFY(!TaskFieldWriter(db, &queue).setColumn(table, column, QStringLiteral("x"), QStringLiteral("T")));

    QCOMPARE(writerTaskRows(db), before);
    QCOMPARE(writerLogRows(db), QStringList{});
    QCOMPARE(writerQueueRows(db), QStringList{});
}

// The tag follows the project: a task that returns to S keeps it, and one that is sent to the
// inbox loses it.
void TaskWritersTest::restoreKeepsTheShareTagOnlyInItsProject_data()
{
    QTest::addColumn<bool>("projectTrashed");
    QTest::addColumn<QString>("projectAfter");
    QTest::addColumn<QString>("tagAfter");

    QTest::newRow("its project live") << false << "S"
                                      << "tag";
    QTest::newRow("its project trashed") << true << "GLOBAL INBOX"
                                         << "NULL";
}

// A task of a shared project carries the project's share tag; back in the
// Inbox it is shared with no one.
void TaskWritersTest::restoreKeepsTheShareTagOnlyInItsProject()
{
    QFETCH(bool, projectTrashed);
    QFETCH(QString, projectAfter);
    QFETCH(QString, tagAfter);
    // Only project S and task T are planted here, so the query at the end can do without a
    // condition and still give a single row.
    QSqlDatabase db = m_database->db();
    ProjectBuilder project(db, QStringLiteral("S"));
    project.shareTag(QStringLiteral("tag"));
    if (projectTrashed)
        project.deleted();
    QVERIFY(project.insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T"))
                .project(QStringLiteral("S"))
                .with(QStringLiteral("informonprogress"), QStringLiteral("tag"))
                .deleted()
                .insert());

    // No queue is passed, so this also shows that the writer can restore a task without one.
    QVERIFY(TaskStateWriter(db).restore(QStringLiteral("T")));

    // The expected row is "S|tag|NULL" for a live project and "GLOBAL INBOX|NULL|NULL" for a
    // trashed one. The last field shows that restoring sets the deleted flag back to NULL and not
    // to 0.
    QCOMPARE(writerRows(db, QStringLiteral("select aiprojects_uid, informonprogress, deleted_flag from aiitems")),
             QStringList{projectAfter + QStringLiteral("|") + tagAfter + QStringLiteral("|NULL")});
}

KESTRUNE_TEST(TaskWritersTest)
#include "taskwriterstest.moc"
