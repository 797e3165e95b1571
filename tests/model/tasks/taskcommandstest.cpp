/*
 * Runs the task commands against a real database and checks that the task rows, the change log and
 * the push queue move together: written in full when a command succeeds, untouched when one
 * statement is refused. A fresh database, a model and a fixed clock are set up before each data
 * row, and a switch turns an enum value into one command call, so the success and refusal tests
 * share the same calls. Tables are read back as pipe-joined strings and compared with a snapshot
 * taken before the command. Refusals come from the database itself, through triggers or check
 * constraints added just before the command runs.
 */
#include "core/clock.h"
#include "data/changelog.h"
#include "data/pushqueue.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

// The cloud controller's queue reduced to its rows: each change becomes a
// row of aisyncdispatch on the writer's connection.
class CommandsPushQueue : public PushQueue
{
public:
    // Deliberately empty: the tests look at queued rows only, so a request to sync has nothing to
    // do here.
    void dispatchSyncRequest(const QString &, const QString &, const QString &) override {}
    // The row is written on the connection passed in, so it belongs to whatever transaction the
    // caller has open there and goes away with a rollback. The refusal tests rely on this when
    // they expect an empty queue. The result of the insert is handed back to the caller.
    bool queueChange(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid) override
    {
        return ChangeLog::queueRow(db, changetype, table, uid);
    }
};

// Names the calls runCommand can make. The data tables carry the value as an int, which needs no
// metatype declaration for the enum, and the tests cast it back.
enum class UserCommand {
    Add,
    Complete,
    Reopen,
    Trash,
    Restore,
    EditField,
    Move,
    Copy,
    QuickAdd,
    QuickList,
    Reschedule
};

// Turns each result row into one string, its fields joined by "|", so that whole tables can be
// compared as string lists and printed in a failure message.
QStringList commandRows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.exec(sql);
    QStringList result;
    while (query.next()) {
        QStringList fields;
        // A null field is spelled "NULL" to keep it apart from an empty string, which would leave
        // nothing between two bars. An expected row such as "X|PA|NULL|NULL|NULL|Old|NULL"
        // therefore demands real nulls.
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

// Every task as "uid|project|parent|completed|deleted|name|review", by UID.
QStringList commandTaskRows(const QSqlDatabase &db)
{
    // Sorting by UID gives two snapshots the same order, so they compare as lists. The flag and
    // the context links are not among these columns; a change to them shows only in the log and
    // the queue.
    return commandRows(db, QStringLiteral("select uid, aiprojects_uid, super_uid, completed_dt, deleted_flag, name,"
                                          " review_dt from aiitems order by uid"));
}

QStringList commandLogRows(const QSqlDatabase &db)
{
    // Ordering by id makes the sequence of the entries part of what is compared, not just their
    // presence.
    return commandRows(db, QStringLiteral("select changetype, tablename, uid from aisynclog order by id"));
}

// Has the same shape as the log rows, "action|table|uid", so one expected list serves for both
// tables.
QStringList commandQueueRows(const QSqlDatabase &db)
{
    return commandRows(db, QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
}

// Whether the rows are the expected ones in order; an expected row ending
// in "|*" stands for any UID the command made for a row of its own.
bool sameCommandRows(const QStringList &actual, const QStringList &expected, QString *why)
{
    *why = QStringLiteral("got ") + actual.join(QLatin1Char(',')) + QStringLiteral(", expected ")
           + expected.join(QLatin1Char(','));
    // The sizes must agree before the loop, which indexes both lists with the same n. The text in
    // why is filled in beforehand, even when the rows turn out to match, so why must point to a
    // string.
    if (actual.size() != expected.size())
        return false;
    for (int n = 0; n < actual.size(); ++n) {
        const QString &row = expected.at(n);
        // For "INSERT|aiitemcontext|*" the star is chopped off and the remaining 21 characters
        // must start the actual row. An actual row of exactly 21 characters is turned down, since
        // its UID would be empty.
        const bool anyUid = row.endsWith(QLatin1String("|*"));
        if (anyUid ? !actual.at(n).startsWith(row.chopped(1)) || actual.at(n).size() == row.size() - 1
                   : actual.at(n) != row)
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls init and cleanup around each data row, so no row sees what another one wrote. A
// slot ending in "_data" supplies the rows for the slot of the same name without the ending.
// runCommand is kept out of the slots because Qt Test would otherwise take it for a test. As the
// class has Q_OBJECT and stands in a .cpp file, the moc output has to be included at the end.
class TaskCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commandWritesItsRowsLogAndQueueAsOneUnit_data();
    void commandWritesItsRowsLogAndQueueAsOneUnit();
    void refusedStatementLeavesNeitherRowsNorLog_data();
    void refusedStatementLeavesNeitherRowsNorLog();
    void reservedUidsNameNoTask_data();
    void reservedUidsNameNoTask();
    void rescheduleAcrossTwoPanelsIsOneUnit_data();
    void rescheduleAcrossTwoPanelsIsOneUnit();

private:
    // Makes exactly one command call for the given value, with fixed arguments that refer to the
    // rows init inserted. The expected rows in the data functions depend on these arguments, so
    // both have to change together.
    TaskChange runCommand(UserCommand command);

    // The models are built on this database's connection and are released before it in cleanup.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    // Home as a list shows it, for the commands on shown rows.
    std::unique_ptr<ActionModel> m_shownHome;
    // The models get a plain pointer to this queue. It is declared last and so would be destroyed
    // before the models, but cleanup has already released those by then.
    CommandsPushQueue m_queue;
};

// Two projects; "T" in Home, linked to the context "Desk", with the subtask
// "TS"; "D" is done and "X" in the trash. The quick-add window holds "Desk".
void TaskCommandsTest::init()
{
    // Completing a task uses this time, and the expected row spells it out as "2024-03-06 12:00:05
    // +0000". Changing one without the other breaks the "complete" row.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    // Inserted in list order: projects and the context first, then the tasks, with "T" ahead of
    // its subtask "TS", and the links last, so that a row comes after the ones it refers to.
    QList<RowBuilder> rows{
        ProjectBuilder(db, QStringLiteral("PA")).name(QStringLiteral("Home")),
        ProjectBuilder(db, QStringLiteral("PB")).name(QStringLiteral("Errands")),
        ContextBuilder(db, QStringLiteral("Desk")).subject(QStringLiteral("Desk")),
        TaskBuilder(db, QStringLiteral("T")).name(QStringLiteral("Paint")).project(QStringLiteral("PA")),
        TaskBuilder(db, QStringLiteral("TS"))
            .name(QStringLiteral("Sand"))
            .project(QStringLiteral("PA"))
            .parent(QStringLiteral("T")),
        TaskBuilder(db, QStringLiteral("D"))
            .name(QStringLiteral("Shop"))
            .project(QStringLiteral("PA"))
            .completed(QStringLiteral("2024-03-01 10:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("X")).name(QStringLiteral("Old")).project(QStringLiteral("PA")).deleted(),
        ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("T"), QStringLiteral("Desk")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L2"), QStringLiteral("D"), QStringLiteral("Desk")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L3"), QStringLiteral("X"), QStringLiteral("Desk")),
        ContextLinkBuilder::forTask(db, QStringLiteral("LQ"), QStringLiteral("QUICK ADD TEMP"), QStringLiteral("Desk")),
    };
    // The loop takes references because insert works on the builder itself and lastError is then
    // read from that same builder.
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    // Built once the rows are in place. It gets an empty string where the Home models get "PA",
    // and it serves the commands that address a task by UID.
    m_model = std::make_unique<ActionModel>(db, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                                            QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                                            QMap<QString, int>(), 0);
    // Without this the model would not have the test queue, and the comparison of aisyncdispatch
    // with the log depends on it.
    m_model->setPrivateCloudSyncController(&m_queue);
}

void TaskCommandsTest::cleanup()
{
    // The models go before the database they were opened on. Resetting m_shownHome does nothing
    // when the command was not a reschedule. The clock is put back last so that the fixed time
    // does not leak into other tests.
    m_shownHome.reset();
    m_model.reset();
    m_database.reset();
    Clock::reset();
}

TaskChange TaskCommandsTest::runCommand(UserCommand command)
{
    TaskCommands commands(m_model.get());
    switch (command) {
    case UserCommand::Add: {
        NewTask task;
        task.title = QStringLiteral("Call");
        task.project = QStringLiteral("PA");
        task.shown = false;
        return commands.add(task);
    }
    case UserCommand::Complete:
        return commands.complete(QStringLiteral("T"), Clock::nowUtc());
    // Reopening needs a task that is done and restoring one that is in the trash, hence "D" here
    // and "X" below instead of "T".
    case UserCommand::Reopen:
        return commands.reopen(QStringLiteral("D"));
    case UserCommand::Trash:
        return commands.trash(QStringLiteral("T"));
    case UserCommand::Restore:
        return commands.restore(QStringLiteral("X"));
    case UserCommand::EditField:
        return commands.editField(QStringLiteral("T"), QStringLiteral("name"), QStringLiteral("Varnish"));
    case UserCommand::Move:
        return commands.move(QStringLiteral("T"), QStringLiteral("PB"));
    case UserCommand::Copy:
        // The source is the completed task "D", which lets the expected row show that the copy
        // starts out open.
        return commands.copy(QStringLiteral("D"), QStringLiteral("PB"));
    case UserCommand::QuickAdd: {
        QuickAdd add;
        add.project = QStringLiteral("PA");
        add.titles = QStringList{QStringLiteral("Call")};
        add.review = QStringLiteral("2024-03-08 09:00:00 +0000");
        // The fixture's link "LQ" ties this UID to "Desk". The new task is expected to receive a
        // link of its own from it, logged as an aiitemcontext insert.
        add.linksFrom = QStringLiteral("QUICK ADD TEMP");
        return commands.quickAdd(add);
    }
    case UserCommand::QuickList: {
        QuickAdd add;
        add.project = QStringLiteral("PB");
        add.titles = QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        // Setting a flag costs each new task an extra UPDATE after its INSERT, so three titles
        // give six log entries.
        add.flag = 2;
        return commands.quickAdd(add);
    }
    case UserCommand::Reschedule: {
        // Reschedule takes rows of a view instead of UIDs, so it needs a model that shows Home.
        // The model is a member so that it outlives this call and stays until cleanup.
        m_shownHome = std::make_unique<ActionModel>(m_database->db(), QStringLiteral("PA"), 0, QString(), QDateTime(),
                                                    QDateTime(), 7, 1, 0, QString(), QString(), 0, 5, 0, 7, -1, -1,
                                                    0, false, QString(), -1, QMap<QString, int>(), 0);
        m_shownHome->setPrivateCloudSyncController(&m_queue);
        const QList<QPersistentModelIndex> rows{m_shownHome->indexForUID(QStringLiteral("T"), QString()),
                                                m_shownHome->indexForUID(QStringLiteral("TS"), QString())};
        // Both tasks must be on show before the command may run; otherwise an empty answer goes
        // back and nothing is written.
        if (!rows.at(0).isValid() || !rows.at(1).isValid())
            return {};
        return TaskCommands(m_shownHome.get())
            .reschedule(rows, QDateTime(QDate(2024, 3, 7), QTime(9, 0), Qt::UTC));
    }
    }
    return {};
}

// Each row gives the task rows expected after the command, the log entries in write order, and the
// projects and contexts the answer has to name. Task rows not listed are expected to stay as they
// were, so listing too few fails just as listing too many does.
void TaskCommandsTest::commandWritesItsRowsLogAndQueueAsOneUnit_data()
{
    QTest::addColumn<int>("command");
    // The rows that change: "NEW" stands for the UID the command made.
    QTest::addColumn<QStringList>("changedRows");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QStringList>("contexts");

    const QString now = QStringLiteral("2024-03-06 12:00:05 +0000");
    QTest::newRow("add") << int(UserCommand::Add) << QStringList{QStringLiteral("NEW|PA|NULL|NULL|NULL|Call|NULL")}
                         << QStringList{QStringLiteral("INSERT|aiitems|NEW")} << QStringList{QStringLiteral("PA")}
                         << QStringList{};
    // Only "T" is listed, which also states that completing a parent leaves its subtask "TS" open.
    // The "trash" row says the same about the deleted flag.
    QTest::newRow("complete") << int(UserCommand::Complete)
                              << QStringList{QStringLiteral("T|PA|NULL|%1|NULL|Paint|NULL").arg(now)}
                              << QStringList{QStringLiteral("UPDATE|aiitems|T")} << QStringList{QStringLiteral("PA")}
                              << QStringList{QStringLiteral("Desk")};
    QTest::newRow("reopen") << int(UserCommand::Reopen) << QStringList{QStringLiteral("D|PA|NULL|NULL|NULL|Shop|NULL")}
                            << QStringList{QStringLiteral("UPDATE|aiitems|D")} << QStringList{QStringLiteral("PA")}
                            << QStringList{QStringLiteral("Desk")};
    QTest::newRow("trash") << int(UserCommand::Trash) << QStringList{QStringLiteral("T|PA|NULL|NULL|1|Paint|NULL")}
                           << QStringList{QStringLiteral("UPDATE|aiitems|T")} << QStringList{QStringLiteral("PA")}
                           << QStringList{QStringLiteral("Desk")};
    QTest::newRow("restore") << int(UserCommand::Restore) << QStringList{QStringLiteral("X|PA|NULL|NULL|NULL|Old|NULL")}
                             << QStringList{QStringLiteral("UPDATE|aiitems|X")} << QStringList{QStringLiteral("PA")}
                             << QStringList{QStringLiteral("Desk")};
    QTest::newRow("edit a field") << int(UserCommand::EditField)
                                  << QStringList{QStringLiteral("T|PA|NULL|NULL|NULL|Varnish|NULL")}
                                  << QStringList{QStringLiteral("UPDATE|aiitems|T")}
                                  << QStringList{QStringLiteral("PA")} << QStringList{QStringLiteral("Desk")};
    // The subtask travels along.
    QTest::newRow("move") << int(UserCommand::Move)
                          << QStringList{QStringLiteral("T|PB|NULL|NULL|NULL|Paint|NULL"),
                                         QStringLiteral("TS|PB|T|NULL|NULL|Sand|NULL")}
                          << QStringList{QStringLiteral("UPDATE|aiitems|T"), QStringLiteral("UPDATE|aiitems|TS")}
                          << QStringList{QStringLiteral("PA"), QStringLiteral("PB")}
                          << QStringList{QStringLiteral("Desk")};
    // The copy of "D" has a null completion date although "D" is done, and no aiitemcontext insert
    // is expected although "D" is linked to "Desk". That is why the list of contexts is empty.
    QTest::newRow("copy") << int(UserCommand::Copy) << QStringList{QStringLiteral("NEW|PB|NULL|NULL|NULL|Shop|NULL")}
                          << QStringList{QStringLiteral("INSERT|aiitems|NEW")} << QStringList{QStringLiteral("PB")}
                          << QStringList{};
    // The window's link comes along and counts.
    QTest::newRow("quick add") << int(UserCommand::QuickAdd)
                               << QStringList{QStringLiteral("NEW|PA|NULL|NULL|NULL|Call|2024-03-08 09:00:00 +0000")}
                               << QStringList{QStringLiteral("INSERT|aiitems|NEW"), QStringLiteral("INSERT|aiitemcontext|*")}
                               << QStringList{QStringLiteral("PA")} << QStringList{QStringLiteral("Desk")};
    // NEW1 to NEW3: the tasks in the order the lines stand.
    QTest::newRow("quick list") << int(UserCommand::QuickList)
                                << QStringList{QStringLiteral("NEW1|PB|NULL|NULL|NULL|One|NULL"),
                                               QStringLiteral("NEW2|PB|NULL|NULL|NULL|Two|NULL"),
                                               QStringLiteral("NEW3|PB|NULL|NULL|NULL|Three|NULL")}
                                << QStringList{QStringLiteral("INSERT|aiitems|NEW1"), QStringLiteral("UPDATE|aiitems|NEW1"),
                                               QStringLiteral("INSERT|aiitems|NEW2"), QStringLiteral("UPDATE|aiitems|NEW2"),
                                               QStringLiteral("INSERT|aiitems|NEW3"), QStringLiteral("UPDATE|aiitems|NEW3")}
                                << QStringList{QStringLiteral("PB")} << QStringList{};
    // A shown task and its shown subtask; a date moves no count.
    QTest::newRow("reschedule") << int(UserCommand::Reschedule)
                                << QStringList{QStringLiteral("T|PA|NULL|NULL|NULL|Paint|2024-03-07 09:00:00 +0000"),
                                               QStringLiteral("TS|PA|T|NULL|NULL|Sand|2024-03-07 09:00:00 +0000")}
                                << QStringList{QStringLiteral("UPDATE|aiitems|T"), QStringLiteral("UPDATE|aiitems|TS")}
                                << QStringList{} << QStringList{};
}

void TaskCommandsTest::commandWritesItsRowsLogAndQueueAsOneUnit()
{
    QFETCH(int, command);
    QFETCH(QStringList, changedRows);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, projects);
    QFETCH(QStringList, contexts);
    const QSqlDatabase db = m_database->db();
    // Taken before the command, as the later comparison works out from it which rows had to stay
    // the same.
    const QStringList before = commandTaskRows(db);

    const TaskChange change = runCommand(UserCommand(command));

    QVERIFY2(change.ok, qPrintable(change.error));
    // Needed before named runs: an empty UID would turn "NEW|PA|..." into "|PA|..." and make the
    // mismatch hard to read.
    QVERIFY(!change.uid.isEmpty());
    // Puts the real UIDs in place of the markers, at the start of a task row or at the end of a
    // log row. With one created task "abc", "NEW|PB|..." becomes "abc|PB|..." and
    // "INSERT|aiitems|NEW" becomes "INSERT|aiitems|abc". Rows without a marker pass through
    // unchanged, so the same code serves commands that create nothing.
    const auto named = [&change](QStringList rows) {
        // Markers count from 1 and the list from 0, so "NEW2" takes tasks.at(1). This ties the
        // order of change.tasks to the order of the titles.
        for (int n = 1; n <= change.tasks.size(); ++n) {
            const QString made = QStringLiteral("NEW%1").arg(n);
            rows.replaceInStrings(QRegularExpression(QLatin1Char('^') + made + QStringLiteral("\\|")),
                                  change.tasks.at(n - 1) + QLatin1Char('|'));
            rows.replaceInStrings(QRegularExpression(QStringLiteral("\\|") + made + QLatin1Char('$')),
                                  QLatin1Char('|') + change.tasks.at(n - 1));
        }
        // The bar or the end of the string right after NEW keeps this pattern from touching
        // "NEW1", whatever the order of the replacements.
        rows.replaceInStrings(QRegularExpression(QStringLiteral("^NEW\\|")), change.uid + QLatin1Char('|'));
        rows.replaceInStrings(QRegularExpression(QStringLiteral("\\|NEW$")), QLatin1Char('|') + change.uid);
        return rows;
    };
    // Exactly the named rows changed; every other row is as it was.
    QStringList after = commandTaskRows(db);
    // Each expected row is taken out of after, and the old row of the same UID out of this copy.
    // What is left on both sides must be equal. For a newly made task there is no old row, so
    // nothing is removed here and after has to shrink back to the full snapshot.
    QStringList unchanged = before;
    for (const QString &row : named(changedRows)) {
        QVERIFY2(after.removeOne(row), qPrintable(row + QStringLiteral(" not among ") + after.join(QLatin1Char(','))));
        const QString uid = row.section(QLatin1Char('|'), 0, 0);
        // The bar belongs to the prefix: looking for "T" alone would also remove the row of "TS".
        for (const QString &old : before)
            if (old.startsWith(uid + QLatin1Char('|')))
                unchanged.removeOne(old);
    }
    QCOMPARE(after, unchanged);
    QString why;
    // The whole table is compared, so the rows inserted by init must not have left log entries of
    // their own.
    QVERIFY2(sameCommandRows(commandLogRows(db), named(logged), &why), qPrintable(why));
    // The queue has to mirror the log entry for entry and in the same order.
    QVERIFY2(sameCommandRows(commandQueueRows(db), named(logged), &why), qPrintable(why));
    // What the controllers announce comes with the answer.
    QCOMPARE(change.projects, projects);
    QCOMPARE(change.contexts, contexts);
    // Checks one direction only: each changed task is named in the answer, while further UIDs in
    // change.tasks would not fail here.
    for (const QString &row : named(changedRows))
        QVERIFY(change.tasks.contains(row.section(QLatin1Char('|'), 0, 0)));
}

// Pairs each command with the statement that is to be refused. "log" hits the log insert,
// "subtask" an update of "TS", and "line" the insert of a task named "Two". This gives eleven log
// cases and three where a later task row fails.
void TaskCommandsTest::refusedStatementLeavesNeitherRowsNorLog_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("refused");

    const QList<QPair<const char *, UserCommand>> commands{{"add", UserCommand::Add},
                                                           {"complete", UserCommand::Complete},
                                                           {"reopen", UserCommand::Reopen},
                                                           {"trash", UserCommand::Trash},
                                                           {"restore", UserCommand::Restore},
                                                           {"edit", UserCommand::EditField},
                                                           {"move", UserCommand::Move},
                                                           {"copy", UserCommand::Copy},
                                                           {"quick add", UserCommand::QuickAdd},
                                                           {"quick list", UserCommand::QuickList},
                                                           {"reschedule", UserCommand::Reschedule}};
    for (const auto &command : commands) {
        // The change-log row is refused after the task row was written.
        QTest::addRow("%s, log refused", command.first) << int(command.second) << "log";
    }
    // The second row of a move or a reschedule is refused after the first
    // one stood.
    QTest::newRow("move, subtask refused") << int(UserCommand::Move) << "subtask";
    QTest::newRow("reschedule, subtask refused") << int(UserCommand::Reschedule) << "subtask";
    // The second line of a quick list is refused after the first task and
    // its flag stood.
    QTest::newRow("quick list, second line refused") << int(UserCommand::QuickList) << "line";
}

void TaskCommandsTest::refusedStatementLeavesNeitherRowsNorLog()
{
    QFETCH(int, command);
    QFETCH(QString, refused);
    QSqlDatabase db = m_database->db();
    QSqlQuery refuse(db);
    // On PostgreSQL a check constraint does the refusing, on SQLite a trigger. "not valid" lets
    // the constraint be added although "TS" already breaks it, while later inserts and updates are
    // still checked. SQLite's raise(abort) undoes just the failing statement, so rows written
    // earlier in the transaction disappear only if the command rolls back.
    QString statement;
    // Log entries carry a UID, so demanding a null one turns each of them down. The trigger
    // refuses any insert into the log outright.
    if (refused == QLatin1String("log"))
        statement =
            m_database->isPostgres()
                ? QStringLiteral("alter table aisynclog add constraint refuse_log check (uid is null) not valid")
                : QStringLiteral("create trigger refuse_log before insert on aisynclog"
                                 " begin select raise(abort, 'refused'); end");
    else if (refused == QLatin1String("line"))
        statement =
            m_database->isPostgres()
                ? QStringLiteral("alter table aiitems add constraint refuse_two check (name <> 'Two') not valid")
                : QStringLiteral("create trigger refuse_two before insert on aiitems when new.name = 'Two'"
                                 " begin select raise(abort, 'refused'); end");
    else
        statement = m_database->isPostgres()
                        ? QStringLiteral("alter table aiitems add constraint refuse_ts check (uid <> 'TS') not valid")
                        : QStringLiteral("create trigger refuse_ts before update on aiitems when old.uid = 'TS'"
                                         " begin select raise(abort, 'refused'); end");
    // If the refusal could not be set up, the command would simply succeed and the checks below
    // would fail for a misleading reason.
    QVERIFY2(refuse.exec(statement), qPrintable(refuse.lastError().text()));
    const QStringList before = commandTaskRows(db);

    const TaskChange change = runCommand(UserCommand(command));

    QVERIFY(!change.ok);
    // The answer must report that the unit was begun as well as that it failed.
    QVERIFY(change.begun);
    QVERIFY(!change.error.isEmpty());
    // All three tables are compared, since a task row, a log entry or a queue entry left behind
    // would each show a unit that was only partly undone.
    QCOMPARE(commandTaskRows(db), before);
    QCOMPARE(commandLogRows(db), QStringList{});
    QCOMPARE(commandQueueRows(db), QStringList{});
}

// The UIDs here are not those of tasks in the fixture. "QUICK ADD TEMP" does occur there, but only
// as the owner of a context link.
void TaskCommandsTest::reservedUidsNameNoTask_data()
{
    QTest::addColumn<QString>("uid");
    QTest::newRow("empty") << QString();
    QTest::newRow("inbox") << QStringLiteral("GLOBAL INBOX");
    QTest::newRow("built-in list") << QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    QTest::newRow("quick add") << QStringLiteral("QUICK ADD TEMP");
}

void TaskCommandsTest::reservedUidsNameNoTask()
{
    QFETCH(QString, uid);
    const QSqlDatabase db = m_database->db();
    const QStringList before = commandTaskRows(db);
    TaskCommands commands(m_model.get());

    // The seven commands that take a task's UID run one after another on the same data. Each has
    // to report failure by itself, and the comparison at the end then covers the writes of all
    // seven together.
    QVERIFY(!commands.complete(uid, Clock::nowUtc()).ok);
    QVERIFY(!commands.reopen(uid).ok);
    QVERIFY(!commands.trash(uid).ok);
    QVERIFY(!commands.restore(uid).ok);
    QVERIFY(!commands.editField(uid, QStringLiteral("name"), QStringLiteral("x")).ok);
    QVERIFY(!commands.move(uid, QStringLiteral("PB")).ok);
    QVERIFY(!commands.copy(uid, QStringLiteral("PB")).ok);

    QCOMPARE(commandTaskRows(db), before);
    QCOMPARE(commandLogRows(db), QStringList{});
}

void TaskCommandsTest::rescheduleAcrossTwoPanelsIsOneUnit_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("both stand") << false;
    QTest::newRow("the second panel's row refused") << true;
}

// Two panels show Home, each with a model of its own: a selection across
// both is written through each panel's model, and stands or falls whole.
void TaskCommandsTest::rescheduleAcrossTwoPanelsIsOneUnit()
{
    QFETCH(bool, refused);
    QSqlDatabase db = m_database->db();
    // Makes a separate model over the same connection, with the arguments runCommand uses for its
    // Home model, and gives both the same queue so that their changes end up in one table.
    const auto panel = [&db, this]() {
        auto model = std::make_unique<ActionModel>(db, QStringLiteral("PA"), 0, QString(), QDateTime(), QDateTime(), 7,
                                                   1, 0, QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(),
                                                   -1, QMap<QString, int>(), 0);
        model->setPrivateCloudSyncController(&m_queue);
        return model;
    };
    auto first = panel();
    auto second = panel();
    // "T" comes from the first model and "TS" from the second, so the selection mixes indexes of
    // two models. With the refusal on "TS", the write of "T" has already been made when the second
    // one fails.
    const QList<QPersistentModelIndex> rows{first->indexForUID(QStringLiteral("T"), QString()),
                                            second->indexForUID(QStringLiteral("TS"), QString())};
    QVERIFY(rows.at(0).isValid() && rows.at(1).isValid());
    if (refused) {
        QSqlQuery refuse(db);
        QVERIFY2(refuse.exec(m_database->isPostgres()
                                 ? QStringLiteral("alter table aiitems add constraint refuse_ts check (uid <> 'TS')"
                                                  " not valid")
                                 : QStringLiteral("create trigger refuse_ts before update on aiitems"
                                                  " when old.uid = 'TS' begin select raise(abort, 'refused'); end")),
                 qPrintable(refuse.lastError().text()));
    }
    const QStringList before = commandTaskRows(db);
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 0), Qt::UTC);

    // The command object is given the first model only; the second is reached through the index of
    // its row.
    const TaskChange change = TaskCommands(first.get()).reschedule(rows, when);

    if (refused) {
        QVERIFY(!change.ok);
        // A refused unit must not name "T" as changed, even though its row was written before the
        // failure.
        QVERIFY(change.tasks.isEmpty());
        QCOMPARE(commandTaskRows(db), before);
        QCOMPARE(commandLogRows(db), QStringList{});
        QCOMPARE(commandQueueRows(db), QStringList{});
        return;
    }
    QVERIFY2(change.ok, qPrintable(change.error));
    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the macro.
    QCOMPARE(change.tasks, (QStringList{QStringLiteral("T"), QStringLiteral("TS")}));
    const QStringList logged{QStringLiteral("UPDATE|aiitems|T"), QStringLiteral("UPDATE|aiitems|TS")};
    QCOMPARE(commandLogRows(db), logged);
    QCOMPARE(commandQueueRows(db), logged);
    // Each panel shows its own row's new date at once.
    const QString shown = QStringLiteral("2024-03-07 09:00:00 +0000");
    // The row number is asked for again after the command because a persistent index follows its
    // row when the model moves it. The value is read from the model and not from the database, so
    // this checks what each panel displays.
    QCOMPARE(rows.at(0).sibling(rows.at(0).row(), ActionModel::ReviewDtColumn).data().toString(), shown);
    QCOMPARE(rows.at(1).sibling(rows.at(1).row(), ActionModel::ReviewDtColumn).data().toString(), shown);
}

KESTRUNE_TEST(TaskCommandsTest)
#include "taskcommandstest.moc"
