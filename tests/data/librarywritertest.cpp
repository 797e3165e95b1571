/*
 * Runs library commands by name against a small seeded database and compares the rows they leave,
 * the change log and the push queue with expected text. A command name from a data table goes to
 * runCommand(), which turns it into one writer call, and tableRows() flattens query results into
 * strings that can be compared. One test checks what a command writes; the other makes it fail,
 * mostly by dropping a table it needs, and compares libraryState() before and after. The seeded
 * UIDs are shared by init(), runCommand() and both data tables, so a change to one has to be
 * carried through the others.
 */
#include "data/changelog.h"
#include "data/librarybulkwriter.h"
#include "data/librarywriter.h"
#include "data/pushqueue.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>

namespace {

// A push queue that stores its rows on the writer's connection, as the
// cloud controller does.
class StoringQueue : public PushQueue
{
public:
    // Does nothing, so what a command sends to the queue is judged by the stored rows alone.
    void dispatchSyncRequest(const QString &, const QString &, const QString &) override {}
    // Passes on the connection it is given instead of opening its own, so the queue row belongs to
    // the writer's transaction and goes back with it. The result is handed to the caller, which is
    // how a missing queue table can make the whole command fail.
    bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid) override
    {
        return ChangeLog::queueRow(db, changetype, table, uid);
    }
};

// Every row of a statement, fields "|"-joined; one "<failed>" entry when it
// did not run (a table that was dropped).
QStringList tableRows(const QSqlDatabase &db, const QString &sql)
{
    // A failed statement has to give a value of its own: an empty list would look like a table
    // without rows. In libraryState() a dropped table then reads the same before and after the
    // command.
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {QStringLiteral("<failed>")};
    QStringList result;
    while (query.next()) {
        QStringList fields;
        // A null field turns into an empty string here, so a row with UID P1 and a null flag reads
        // "P1|". Checks that must tell null from empty, or treat null as 0, use coalesce() in
        // their SQL.
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

// What a write may touch, so that a refused one can be shown to leave it all.
QStringList libraryState(const QSqlDatabase &db)
{
    // Each statement's text goes in front of its rows. Without it, a row missing from one table
    // and an equal one added to the next could cancel out in the flat list.
    QStringList state;
    for (const char *sql :
         {"select uid, deleted_flag, deleted_dt, review_dt from aiitems order by uid",
          "select uid, name, super_uid, deleted_flag from aiprojects order by uid",
          "select uid, subject, super_uid, deleted_flag from aicontexts order by uid",
          "select uid, deleted_flag from aiitemcontext order by uid",
          "select uid, deleted_flag from aiprojectcontext order by uid",
          "select uid, aiprojects_uid, sorting from aiitemsorting order by uid",
          "select uid from aiattachments order by uid", "select changetype, tablename, uid from aisynclog",
          "select action, tablename, uid from aisyncdispatch"})
        state << QString::fromLatin1(sql) << tableRows(db, QString::fromLatin1(sql));
    return state;
}

// The times are fixed and passed in, so the expected rows can name the exact text that has to be
// stored.
const QString kDeletedAt = QStringLiteral("2020-01-01 00:00:00 +0000");
// Lies after the review date 2020-05-01 that init() gives T5, which makes T5 overdue.
const QString kCutoff = QStringLiteral("2020-06-01 00:00:00 +0000");
// Differs from both T5's old review date and the cutoff, so the check shows that this value was
// written and not one of the others.
const QString kReviewAt = QStringLiteral("2020-06-01 08:00:00 +0000");

// Runs one library command by name; its result as text ("true", "false",
// or the UID a creation returned).
QString runCommand(const QString &command, QSqlDatabase db, PushQueue *queue)
{
    // Both writers work on the caller's connection and queue, so the tests can read the outcome
    // through the same connection. They live for this one call, and the queue has to outlive them.
    const LibraryWriter writer(db, queue);
    const LibraryBulkWriter bulk(db, queue);
    using T = LibraryWriter::Table;
    // Yes-or-no results become text, so that they fit the same result column as the UIDs returned
    // by creations.
    const auto yes = [](bool ok) { return ok ? QStringLiteral("true") : QStringLiteral("false"); };
    // The UID is chosen here, so the expected rows and log can name it in advance.
    if (command == QLatin1String("create project"))
        return writer.createProject(QStringLiteral("NEW"), QStringLiteral("Plan"), QStringLiteral("P1"));
    // This parent stands for the top level: the expected row has a null super_uid, not this text.
    // The trailing 2 is expected back in the category column.
    if (command == QLatin1String("create project at the top"))
        return writer.createProject(QStringLiteral("NEW"), QStringLiteral("Plan"), QStringLiteral("INTERNAL PROJECTS"),
                                    2);
    if (command == QLatin1String("create context"))
        return writer.createContext(QStringLiteral("NEW"), QStringLiteral("Home"), QStringLiteral("C1"));
    // The third argument stays empty and P1 comes fourth; the row expected from this has type P
    // and target P1.
    if (command == QLatin1String("create lane"))
        return writer.createLane(QStringLiteral("NEW"), QStringLiteral("Doing"), QString(), QStringLiteral("P1"));
    if (command == QLatin1String("rename project"))
        return yes(writer.setField(T::Projects, QStringLiteral("name"), QStringLiteral("Renamed"), QStringLiteral("P1")));
    if (command == QLatin1String("flag context"))
        return yes(writer.setField(T::Contexts, QStringLiteral("flagged"), 1, QStringLiteral("C1")));
    // Used by the refusal test only. It has to fail although no table is missing, since uid is not
    // a column that setField() may write.
    if (command == QLatin1String("write a column outside the list"))
        return yes(writer.setField(T::Projects, QStringLiteral("uid"), QStringLiteral("X"), QStringLiteral("P1")));
    if (command == QLatin1String("trash project"))
        return yes(writer.markDeleted(T::Projects, QStringLiteral("P2")));
    // The parent is given as the same top-level text as in the creation above, and again a null
    // super_uid is expected.
    if (command == QLatin1String("move project to the top"))
        return yes(writer.moveToParent(T::Projects, QStringLiteral("P2"), QStringLiteral("INTERNAL PROJECTS")));
    // Returns the UID of the position row, which is not known in advance; the data table therefore
    // marks it with a placeholder.
    if (command == QLatin1String("save position"))
        return writer.saveSortOrder(T::Projects, QStringLiteral("P2"), 3);
    if (command == QLatin1String("remove positions"))
        return yes(writer.removeSortOrder(T::Projects));
    // The child P2 is listed before its parent P1, and the expected log follows this order.
    if (command == QLatin1String("delete project tree"))
        return yes(writer.deleteProjects({QStringLiteral("P2"), QStringLiteral("P1")}, kDeletedAt));
    if (command == QLatin1String("delete context tree"))
        return yes(writer.deleteContexts({QStringLiteral("C1")}));
    if (command == QLatin1String("completed to trash"))
        return yes(bulk.trashAllCompleted());
    if (command == QLatin1String("overdue to today"))
        return yes(bulk.moveAllOverdue(kCutoff, kReviewAt));
    if (command == QLatin1String("empty trash"))
        return yes(bulk.purgeTrash(0));
    if (command == QLatin1String("trash task"))
        return yes(bulk.trashTask(QStringLiteral("T1"), kDeletedAt));
    // T4 is in the trash from the start, so this expects "false" and no change, unlike the command
    // for T1 above.
    if (command == QLatin1String("trash task already in the trash"))
        return yes(bulk.trashTask(QStringLiteral("T4"), kDeletedAt));
    // A mistyped command name fails in both tests: the text equals no expected result, and it is
    // neither empty nor "false", which the refusal test asks for.
    return QStringLiteral("unknown command");
}

} // namespace

// The writers of the library's records: each command's rows, its change-log
// rows and its push-queue rows stand together, and a statement refused half
// way leaves none of them.
class LibraryWriterTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each row of a data table, so a command never meets
    // the rows left by the one before it.
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Renaming one of the two means renaming both.
    void commandWritesRowsLogAndQueue_data();
    void commandWritesRowsLogAndQueue();
    void refusedStatementLeavesNothing_data();
    void refusedStatementLeavesNothing();

private:
    std::unique_ptr<TestDatabase> m_database;
};

// Seeds one task for each state the commands tell apart: T1 and T2 are open, T3 is completed, T4
// is in the trash and T5 is overdue. A failed QVERIFY returns from here, and Qt Test then skips
// the test function for this row.
void LibraryWriterTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    // P1 holds the subproject P2; C1 links task T1 and project P1.
    QVERIFY(ProjectBuilder(db, QStringLiteral("P1")).name(QStringLiteral("Home")).insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P2")).name(QStringLiteral("Garden")).parent(QStringLiteral("P1")).insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P3")).name(QStringLiteral("Work")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Paint")).project(QStringLiteral("P1")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Mow")).project(QStringLiteral("P2")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T3"))
                .name(QStringLiteral("Report"))
                .project(QStringLiteral("P3"))
                .completed(QStringLiteral("2020-01-02 10:00:00 +0000"))
                .insert());
    // Put in the trash without a date, so a command that wrongly stamps it again shows up as a
    // date in a field expected to be empty.
    QVERIFY(TaskBuilder(db, QStringLiteral("T4")).name(QStringLiteral("Old")).project(QStringLiteral("P3")).deleted().insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T5"))
                .name(QStringLiteral("Call"))
                .project(QStringLiteral("P3"))
                .review(QStringLiteral("2020-05-01 09:00:00 +0000"))
                .insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C1")).subject(QStringLiteral("Phone")).insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("T1"), QStringLiteral("C1")).insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("PL1"), QStringLiteral("P1"), QStringLiteral("C1")).insert());
    // Positions of projects and of contexts share this table and differ by the prefix of the key,
    // "PSORT " or "CSORT " before the UID. One row of each kind shows whether removing the project
    // positions spares the others.
    QVERIFY(RowBuilder(db, QStringLiteral("aiitemsorting"))
                .set(QStringLiteral("uid"), QStringLiteral("S1"))
                .set(QStringLiteral("aiprojects_uid"), QStringLiteral("PSORT P1"))
                .set(QStringLiteral("sorting"), 0)
                .insert());
    QVERIFY(RowBuilder(db, QStringLiteral("aiitemsorting"))
                .set(QStringLiteral("uid"), QStringLiteral("S2"))
                .set(QStringLiteral("aiprojects_uid"), QStringLiteral("CSORT C1"))
                .set(QStringLiteral("sorting"), 0)
                .insert());
    // An attachment whose task row is gone.
    QVERIFY(RowBuilder(db, QStringLiteral("aiattachments"))
                .set(QStringLiteral("uid"), QStringLiteral("A1"))
                .set(QStringLiteral("itemuid"), QStringLiteral("GONE"))
                .insert());
}

void LibraryWriterTest::cleanup()
{
    // Qt Test calls this after a failed test too, so the database is released either way.
    m_database.reset();
}

// The log column serves twice, for the change log and for the push queue. A check that gives
// several rows sorts them, because the lists are compared by position.
void LibraryWriterTest::commandWritesRowsLogAndQueue_data()
{
    QTest::addColumn<QString>("command");
    // "%new" in this column means that any UID will do as long as it is not empty.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("log"); // "%new" stands for the UID the command returned

    const auto r = [](const char *text) { return QString::fromLatin1(text); };
    // coalesce() lets a flag that was never set count as 0; without it the last field could be
    // empty instead.
    QTest::newRow("create project") << r("create project") << r("NEW")
                                    << r("select uid, name, super_uid, coalesce(deleted_flag, 0) from aiprojects where uid='NEW'")
                                    << QStringList{r("NEW|Plan|P1|0")} << QStringList{r("INSERT|aiprojects|NEW")};
    QTest::newRow("create project at the top")
        << r("create project at the top") << r("NEW")
        << r("select uid, name, coalesce(super_uid, '<none>'), category from aiprojects where uid='NEW'")
        << QStringList{r("NEW|Plan|<none>|2")} << QStringList{r("INSERT|aiprojects|NEW")};
    QTest::newRow("create context") << r("create context") << r("NEW")
                                    << r("select uid, subject, super_uid from aicontexts where uid='NEW'")
                                    << QStringList{r("NEW|Home|C1")} << QStringList{r("INSERT|aicontexts|NEW")};
    QTest::newRow("create lane")
        << r("create lane") << r("NEW")
        << r("select uid, name, ASSOC_TYPE, ASSOC_TARGET from aikanbanstreams where uid='NEW'")
        << QStringList{r("NEW|Doing|P|P1")} << QStringList{r("INSERT|aikanbanstreams|NEW")};
    QTest::newRow("rename project") << r("rename project") << r("true")
                                    << r("select name from aiprojects where uid='P1'") << QStringList{r("Renamed")}
                                    << QStringList{r("UPDATE|aiprojects|P1")};
    QTest::newRow("flag context") << r("flag context") << r("true")
                                  << r("select flagged from aicontexts where uid='C1'") << QStringList{r("1")}
                                  << QStringList{r("UPDATE|aicontexts|C1")};
    // P1 is read as well, to show that trashing a subproject leaves its parent alone.
    QTest::newRow("trash project") << r("trash project") << r("true")
                                   << r("select uid, coalesce(deleted_flag, 0) from aiprojects where uid in ('P1', 'P2') order by uid")
                                   << QStringList{r("P1|0"), r("P2|1")} << QStringList{r("UPDATE|aiprojects|P2")};
    QTest::newRow("move project to the top")
        << r("move project to the top") << r("true")
        << r("select coalesce(super_uid, '<none>') from aiprojects where uid='P2'") << QStringList{r("<none>")}
        << QStringList{r("UPDATE|aiprojects|P2")};
    // The check reads the whole table, so an existing position that was changed or doubled would
    // show too. P2 has no position at the start, which is why an INSERT is expected.
    QTest::newRow("save position") << r("save position") << r("%new")
                                   << r("select aiprojects_uid, sorting from aiitemsorting order by aiprojects_uid")
                                   << QStringList{r("CSORT C1|0"), r("PSORT P1|0"), r("PSORT P2|3")}
                                   << QStringList{r("INSERT|aiitemsorting|%new")};
    QTest::newRow("remove positions: the contexts' stay")
        << r("remove positions") << r("true") << r("select uid from aiitemsorting order by uid")
        << QStringList{r("S2")} << QStringList{r("DELETE|aiitemsorting|S1")};
    // With the list P2, P1 the log reads T2, P2, T1, P1: each project's tasks come just before the
    // project itself. T4 and P3 lie outside the tree and have to keep their state. Projects have
    // no date in this check, so their last field is an empty string from the query.
    QTest::newRow("delete project tree: descendants first, trashed tasks kept")
        << r("delete project tree") << r("true")
        << r("select uid, deleted_flag, coalesce(deleted_dt, '') from aiitems where uid in ('T1', 'T2', 'T4') "
             "union all select uid, coalesce(deleted_flag, 0), '' from aiprojects order by 1")
        << QStringList{r("P1|1|"), r("P2|1|"), r("P3|0|"), r("T1|1|") + kDeletedAt, r("T2|1|") + kDeletedAt,
                       r("T4|1|")}
        << QStringList{r("UPDATE|aiitems|T2"), r("UPDATE|aiprojects|P2"), r("UPDATE|aiitems|T1"),
                       r("UPDATE|aiprojects|P1")};
    // Four tables are joined into one list and sorted by UID, which gives C1, L1, PL1, T1. The log
    // has the two links before the context.
    QTest::newRow("delete context tree: its links go, the task stays")
        << r("delete context tree") << r("true")
        << r("select uid, deleted_flag from aiitemcontext union all select uid, deleted_flag from aiprojectcontext "
             "union all select uid, deleted_flag from aicontexts union all "
             "select uid, coalesce(deleted_flag, 0) from aiitems where uid='T1' order by 1")
        << QStringList{r("C1|1"), r("L1|1"), r("PL1|1"), r("T1|0")}
        << QStringList{r("UPDATE|aiitemcontext|L1"), r("UPDATE|aiprojectcontext|PL1"), r("UPDATE|aicontexts|C1")};
    QTest::newRow("completed to trash: the completion date stays")
        << r("completed to trash") << r("true")
        << r("select uid, deleted_flag, completed_dt from aiitems where completed_dt is not null")
        << QStringList{r("T3|1|2020-01-02 10:00:00 +0000")} << QStringList{r("UPDATE|aiitems|T3")};
    // The check lists every task that has a review date, so a date given to some other task by
    // mistake would add a row.
    QTest::newRow("overdue to today")
        << r("overdue to today") << r("true")
        << r("select uid, review_dt from aiitems where review_dt is not null order by uid")
        << QStringList{r("T5|") + kReviewAt} << QStringList{r("UPDATE|aiitems|T5")};
    // The purged task stays as a row and its flag goes from 1 to 2, so the log has an UPDATE and
    // no DELETE. A1 would appear as "A1|0" if it were left, and its removal is expected to leave
    // no log row.
    QTest::newRow("empty trash: purged, the orphan attachment gone")
        << r("empty trash") << r("true")
        << r("select uid, deleted_flag from aiitems where deleted_flag>0 union all select uid, 0 from aiattachments")
        << QStringList{r("T4|2")} << QStringList{r("UPDATE|aiitems|T4")};
    QTest::newRow("trash task") << r("trash task") << r("true")
                                << r("select deleted_flag, deleted_dt from aiitems where uid='T1'")
                                << QStringList{r("1|") + kDeletedAt} << QStringList{r("UPDATE|aiitems|T1")};
    // The result is "false", T4's date is still empty, and the empty list requires that neither
    // log nor queue has a row.
    QTest::newRow("trash task already in the trash: its time stays")
        << r("trash task already in the trash") << r("false")
        << r("select deleted_flag, coalesce(deleted_dt, '') from aiitems where uid='T4'") << QStringList{r("1|")}
        << QStringList{};
}

void LibraryWriterTest::commandWritesRowsLogAndQueue()
{
    QFETCH(QString, command);
    QFETCH(QString, result);
    QFETCH(QString, check);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, log);
    QSqlDatabase db = m_database->db();
    StoringQueue queue;

    const QString returned = runCommand(command, db, &queue);
    // Completes the expected log with the UID the command made up: if it returned "abc",
    // "INSERT|aiitemsorting|%new" becomes "INSERT|aiitemsorting|abc". QFETCH gave this function
    // its own copy of the list, so the data table keeps the placeholder.
    if (result == QLatin1String("%new")) {
        QVERIFY(!returned.isEmpty());
        log.replaceInStrings(QStringLiteral("%new"), returned);
    } else {
        QCOMPARE(returned, result);
    }
    QCOMPARE(tableRows(db, check), rows);
    // Sorting by id gives the order in which the rows were written, so this also checks that
    // descendants are logged before their parents.
    QCOMPARE(tableRows(db, QStringLiteral("select changetype, tablename, uid from aisynclog order by id")), log);
    // Each logged change is queued for the cloud, in the same order.
    QCOMPARE(tableRows(db, QStringLiteral("select action, tablename, uid from aisyncdispatch order by id")), log);
}

void LibraryWriterTest::refusedStatementLeavesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("refusedTable"); // dropped before the command; empty: none

    const auto r = [](const char *text) { return QString::fromLatin1(text); };
    QTest::newRow("create project, log refused") << r("create project") << r("aisynclog");
    // Here the failure comes through StoringQueue, so the command has to heed the result of
    // queueChange() and not only its own statements.
    QTest::newRow("create lane, queue refused") << r("create lane") << r("aisyncdispatch");
    // No table is dropped for this row: the writer itself has to turn the column down.
    QTest::newRow("a column outside the list") << r("write a column outside the list") << QString();
    QTest::newRow("move project, log refused") << r("move project to the top") << r("aisynclog");
    QTest::newRow("remove positions, queue refused") << r("remove positions") << r("aisyncdispatch");
    // The tasks of the first project are trashed and logged before the
    // project row is refused: all of it goes back.
    QTest::newRow("delete project tree, project refused after its tasks") << r("delete project tree") << r("aiprojects");
    // Both link rows are written before the context, as the log in the other data table shows, so
    // two changes have to be taken back here.
    QTest::newRow("delete context tree, context refused after its links") << r("delete context tree") << r("aicontexts");
    QTest::newRow("completed to trash, queue refused") << r("completed to trash") << r("aisyncdispatch");
    QTest::newRow("overdue to today, log refused") << r("overdue to today") << r("aisynclog");
    // T4 may already be marked as purged when the attachments fail, so its flag has to return from
    // 2 to 1.
    QTest::newRow("empty trash, attachments refused after the purge") << r("empty trash") << r("aiattachments");
    QTest::newRow("trash task, queue refused") << r("trash task") << r("aisyncdispatch");
}

void LibraryWriterTest::refusedStatementLeavesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, refusedTable);
    QSqlDatabase db = m_database->db();
    StoringQueue queue;
    if (!refusedTable.isEmpty()) {
        // The query ends with this block, so no open statement of the test is left on the
        // connection when the command starts. The table name is joined into the text because SQL
        // placeholders stand for values, not for names.
        QSqlQuery drop(db);
        QVERIFY2(drop.exec(QStringLiteral("drop table ") + refusedTable), qPrintable(drop.lastError().text()));
    }
    // Taken after the drop, so that the missing table reads "<failed>" in both snapshots and only
    // the command's own changes can make them differ.
    const QStringList before = libraryState(db);

    const QString returned = runCommand(command, db, &queue);
    // A refused creation returns an empty UID, the other commands return "false"; both forms count
    // as a refusal.
    QVERIFY2(returned.isEmpty() || returned == QLatin1String("false"), qPrintable(returned));
    QCOMPARE(libraryState(db), before);
}

KESTRUNE_TEST(LibraryWriterTest)
#include "librarywritertest.moc"
