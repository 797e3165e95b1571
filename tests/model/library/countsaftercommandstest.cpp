/*
 * Gives task commands through an ActionModel and checks that list models which were already
 * counting end up with the same numbers as models built anew on the same database. A Fixture
 * stores the rows and then opens the task model of project P; a Sidebar groups three list models
 * at one level, and equalsFreshCount compares two Sidebars row by row. The data table supplies a
 * command, its inverse and the uids to recount, and the main test runs command, inverse, command
 * with three comparisons per step. A Sidebar has to be built before the command runs, because only
 * a model that has already counted can show whether its numbers were moved.
 */
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "data/dbtransaction.h"
#include "model/tasks/undoredoobject.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QMap>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

// The sidebar's counts after each command a user gives on a task, and after
// taking it back and giving it again, equal the counts of a sidebar built
// afresh: the command moves the counts it touched in memory (no recount),
// and the recounts the controllers ask for afterwards keep them right.
class CountsAfterCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void countsEqualAFreshCount_data();
    void countsEqualAFreshCount();
    void recountsInTheCommandsTurnKeepWhatItMoved();
    void recountsInsideTheUnitKeepWhatItMoved_data();
    void recountsInsideTheUnitKeepWhatItMoved();
    void emptyingTheTrashCountsAgain();
};

using Command = std::function<bool(ActionModel &)>;
// QTest::addColumn and QFETCH carry a Command inside a QVariant, which needs this registration.
// The macro specialises a template of Qt's, so it has to stay at global scope, outside the unnamed
// namespace, and ahead of the first use.
Q_DECLARE_METATYPE(Command)

namespace {

// Projects P (with Sub) and Q; contexts K and L. Task a is open in P,
// linked to K twice (two roles) and to L; b is open in P at protection
// level 2; c is completed in P; d is in the trash, linked to K; e is open in
// Q; f is open in the inbox, linked to L; g is open in Sub. Project R, with
// no task, gives its new tasks context K.
bool insertFixture(QSqlDatabase db, QString *error)
{
    const QString done = QStringLiteral("2024-03-01 10:00:00 +0000");
    // The list only describes the rows. The loop below stores them in this order, so a parent,
    // project or context that the fixture makes itself is in place before a row that names it.
    QList<RowBuilder> rows{ProjectBuilder(db, QStringLiteral("P")),
                           ProjectBuilder(db, QStringLiteral("Sub")).parent(QStringLiteral("P")),
                           ProjectBuilder(db, QStringLiteral("Q")),
                           ProjectBuilder(db, QStringLiteral("R")),
                           ContextBuilder(db, QStringLiteral("K")),
                           ContextBuilder(db, QStringLiteral("L")),
                           TaskBuilder(db, QStringLiteral("a")).project(QStringLiteral("P")),
                           TaskBuilder(db, QStringLiteral("b")).project(QStringLiteral("P")).protection(2),
                           TaskBuilder(db, QStringLiteral("c")).project(QStringLiteral("P")).completed(done),
                           TaskBuilder(db, QStringLiteral("d")).project(QStringLiteral("P")).deleted(),
                           TaskBuilder(db, QStringLiteral("e")).project(QStringLiteral("Q")),
                           TaskBuilder(db, QStringLiteral("f")).project(QStringLiteral("GLOBAL INBOX")),
                           TaskBuilder(db, QStringLiteral("g")).project(QStringLiteral("Sub")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("ka"), QStringLiteral("a"), QStringLiteral("K")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("ka2"), QStringLiteral("a"), QStringLiteral("K"))
                               .type(QStringLiteral("R")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("la"), QStringLiteral("a"), QStringLiteral("L")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("kd"), QStringLiteral("d"), QStringLiteral("K")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("lf"), QStringLiteral("f"), QStringLiteral("L")),
                           ContextLinkBuilder::forProject(db, QStringLiteral("kr"), QStringLiteral("R"), QStringLiteral("K"))};
    // The first row that fails ends the loop and leaves the rows before it stored. Fixture then is
    // not ready, so no test goes on with half of the data.
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

// "kind uid" -> count of every row that shows a count.
QMap<QString, QString> counts(const ProjectListModel &model)
{
    // The kind is part of the key so that the same uid under two row types gives two entries. The
    // counts stay text, exactly as the cell shows them.
    QMap<QString, QString> map;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString count = index.sibling(row, ProjectListModel::CountColumn).data().toString();
        // A number below zero marks a row that shows no count. Text that is no number converts to
        // 0, so such a row stays in the map with its text and is compared like the others.
        if (count.toInt() < 0)
            continue;
        map.insert(index.sibling(row, ProjectListModel::TypeColumn).data().toString() + QLatin1Char(' ')
                       + index.sibling(row, ProjectListModel::UidColumn).data().toString(),
                   count);
    }
    return map;
}

// The three sidebar models at one unlocked level.
struct Sidebar
{
    // Only focus gets the extra last argument; the level goes to all three. equalsFreshCount reads
    // a Sidebar straight after building it, so the constructors have to leave the counts filled
    // in.
    Sidebar(QSqlDatabase db, int level)
        : focus(db, QString(), QString(), 0, level, ProjectListModel::LibraryModel, QStringLiteral("QUICK_FLAGGED"))
        , projects(db, QString(), QString(), 0, level, ProjectListModel::ProjectsModel)
        , contexts(db, QString(), QString(), 0, level, ProjectListModel::ContextsModel)
    {
    }
    // The pointers lead into this object and are good only as long as it lives. The order is
    // fixed, because equalsFreshCount pairs two Sidebars by position in this list.
    QList<ProjectListModel *> models() { return {&focus, &projects, &contexts}; }
    ProjectListModel focus;
    ProjectListModel projects;
    ProjectListModel contexts;
};

// The counts of sidebar equal those of one built now; a failure names the
// step and the level.
bool equalsFreshCount(Sidebar &sidebar, QSqlDatabase db, int level, const QString &step, QString *why)
{
    // Built on each call and not kept, so it counts what the database holds after the step just
    // made. The level must be the one the compared sidebar was built with, otherwise protected
    // tasks alone would make them differ.
    Sidebar fresh(db, level);
    const QList<ProjectListModel *> shown = sidebar.models();
    const QList<ProjectListModel *> built = fresh.models();
    for (int i = 0; i < shown.size(); ++i) {
        const QMap<QString, QString> have = counts(*shown.at(i));
        const QMap<QString, QString> want = counts(*built.at(i));
        // The whole maps decide, so a missing row, an additional row and a wrong number all fail
        // the step. The text put together below only explains the failure.
        if (have != want) {
            QStringList diff;
            // Walks the freshly counted rows. A row the live model lacks appears with nothing
            // after "shows"; a row that only the live model has fails the comparison above without
            // being listed here.
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                if (have.value(it.key()) != it.value())
                    diff << QStringLiteral("%1 shows %2, is %3").arg(it.key(), have.value(it.key()), it.value());
            *why = QStringLiteral("%1 at level %2: %3").arg(step).arg(level).arg(diff.join(QStringLiteral("; ")));
            // The first model that differs ends the comparison, so the message speaks of one model
            // at a time.
            return false;
        }
    }
    return true;
}

// The fixture in a fresh test database, and the task model of project P.
struct Fixture
{
    // An empty error is the sign of success, which is why the initialiser of error must never
    // leave it empty after a failure.
    bool ready() const { return error.isEmpty(); }
    // Members are initialised in the order they are declared, and that order matters here: the
    // database first, then error, whose initialiser stores the rows, then the task model. The main
    // connection's name is used because one command in the table looks the connection up by that
    // name.
    TestDatabase database{TestDatabase::Content::Schema, TestDatabase::mainConnectionName()};
    // Runs once, while the Fixture is being built. The rows are stored only if the database
    // opened. The second isEmpty() in the condition covers an insert that failed without giving a
    // text: a fixed text takes its place, since ready() would otherwise report success.
    QString error = [this] {
        QString why = database.isValid() ? QString() : database.errorText();
        if (why.isEmpty() && !insertFixture(database.db(), &why) && why.isEmpty())
            why = QStringLiteral("the fixture was not stored");
        return why;
    }();
    // Comes last so that the rows exist when the model is built. It is built even when error is
    // set, so a test has to check ready() before it uses the model.
    ActionModel tasks{database.db(), TaskViewParameters(QStringLiteral("P"))};
};

// The recounts the controllers ask for after a command: the rows of uids.
void recount(Sidebar &sidebar, const QStringList &uids)
{
    // One list of uids serves all three models. A uid the model does not show yields an invalid
    // index and is passed over: P is found among the projects, K among the contexts.
    for (ProjectListModel *model : sidebar.models()) {
        for (const QString &uid : uids) {
            const QModelIndex index = model->indexForUID(uid);
            if (index.isValid())
                model->updateCountForIndex(index);
        }
    }
}

} // namespace

void CountsAfterCommandsTest::init()
{
    // QTest calls init() before each data row as well, so settings left by one row cannot change
    // how the models of the next one are set up.
    QSettings().clear();
}

void CountsAfterCommandsTest::countsEqualAFreshCount_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Command>("inverse");
    // Uids of the rows that get an explicit recount after each step. The comparison still covers
    // every row with a count, so a uid left out here must be right through the command alone.
    QTest::addColumn<QStringList>("recounted");
    const QString done = QStringLiteral("2024-03-05 10:00:00 +0000");
    // The table is complete before the first command runs, so the lambdas below copy what they
    // need instead of referring to locals of this function. completeItem's outcome is not read:
    // the Command reports true and the counts judge the step.
    const auto complete = [done](const QString &uid) {
        return Command([uid, done](ActionModel &m) { m.completeItem(uid, done); return true; });
    };
    const auto reopen = [](const QString &uid) { return Command([uid](ActionModel &m) { return m.uncompleteItem(uid); }); };
    const auto trash = [](const QString &uid) {
        return Command([uid](ActionModel &m) { m.checkAndMarkAsDeleted(uid); return true; });
    };
    const auto restore = [](const QString &uid) {
        return Command([uid](ActionModel &m) { m.undeleteItem(uid); return true; });
    };
    // Used in both directions: the inverse of a move is another move that names the project the
    // fixture put the task in.
    const auto move = [](const QString &uid, const QString &project) {
        return Command([uid, project](ActionModel &m) { return m.moveAIItemToAIProject(uid, project); });
    };
    const auto link = [](const QString &context, const QString &uid, const QString &type) {
        return Command([context, uid, type](ActionModel &m) { return m.addContextToUID(context, uid, type); });
    };
    const auto unlink = [](const QString &context, const QString &uid, const QString &type) {
        return Command([context, uid, type](ActionModel &m) { return m.removeContextFromUID(context, uid, type); });
    };
    // Undo and redo of a record as the Edit menu replays it: redo gives
    // the recorded change, undo takes it back.
    const auto replay = [](int type, const QString &uid, const QString &field, const QVariant &before,
                           const QVariant &after, const QVariant &extra, bool undoing) {
        // The record is made anew on each run from the copied values, so the third step replays
        // exactly the same record as the first. The step counts as done only if the model says the
        // record was applied.
        return Command([=](ActionModel &m) {
            const UndoRedoObject record(type, uid, field, before, after, nullptr, extra);
            return m.replayUndoRecord(record, undoing).applied;
        });
    };
    const auto replayed = [replay](int type, const QString &uid, const QString &field, const QVariant &before,
                                   const QVariant &after, const QVariant &extra = QVariant()) {
        // first is the redo and so plays the command; second is the undo of the same record and
        // plays the inverse. The rows below rely on this order.
        return qMakePair(replay(type, uid, field, before, after, extra, false),
                         replay(type, uid, field, before, after, extra, true));
    };
    const QString archive = QStringLiteral("GLOBAL COMPLETED");
    const QString trashList = QStringLiteral("GLOBAL DELETED");
    const auto completion = replayed(UndoRedoObject::CompleteOrReopen, QStringLiteral("a"), QStringLiteral("completed_dt"),
                                     QString(), done);
    // Task a also counts in K and L, but only P and the archive are recounted here. The two
    // contexts have to be right through what the replay itself moved.
    QTest::newRow("redo and undo of a completion") << completion.first << completion.second
                                                   << QStringList{"P", archive};
    // The same kind of record with the date as the value before and nothing after it, so its redo
    // opens c again and its undo completes it.
    const auto reopening = replayed(UndoRedoObject::CompleteOrReopen, QStringLiteral("c"), QStringLiteral("completed_dt"),
                                    done, QString());
    QTest::newRow("redo and undo of a reopening") << reopening.first << reopening.second
                                                  << QStringList{"P", archive};
    const auto trashing = replayed(UndoRedoObject::DeleteOrRestore, QStringLiteral("a"), QStringLiteral("deleted_flag"),
                                   QStringLiteral("0"), QStringLiteral("1"));
    QTest::newRow("redo and undo of a trashing") << trashing.first << trashing.second
                                                 << QStringList{"P", "K", "L", trashList};
    // The task has no parent task before or after, hence the two empty values. The change is in
    // the extra list: the old project first, then the new one, so undo goes from Q back to P.
    const auto moving = replayed(UndoRedoObject::NewParent, QStringLiteral("a"), QStringLiteral("super_uid"), QString(),
                                 QString(), QStringList{"P", "Q"});
    QTest::newRow("redo and undo of a move to another project") << moving.first << moving.second
                                                                << QStringList{"P", "Q", "K", "L"};
    const auto restoring = replayed(UndoRedoObject::DeleteOrRestore, QStringLiteral("d"), QStringLiteral("deleted_flag"),
                                    QStringLiteral("1"), QStringLiteral("0"));
    QTest::newRow("redo and undo of a restore") << restoring.first << restoring.second
                                                << QStringList{"P", "K", trashList};
    const auto trashingDone = replayed(UndoRedoObject::DeleteOrRestore, QStringLiteral("c"),
                                       QStringLiteral("deleted_flag"), QStringLiteral("0"), QStringLiteral("1"));
    QTest::newRow("redo and undo of trashing a completed task") << trashingDone.first << trashingDone.second
                                                                << QStringList{"P", archive, trashList};
    // b has protection level 2. At level 3 the open count of P falls from 2 to 1, while at level 1
    // it has to stay at 1, since b was not part of it.
    const auto protectedCompletion = replayed(UndoRedoObject::CompleteOrReopen, QStringLiteral("b"),
                                              QStringLiteral("completed_dt"), QString(), done);
    QTest::newRow("redo and undo of completing a protected task")
        << protectedCompletion.first << protectedCompletion.second << QStringList{"P", archive};
    const auto leavingInbox = replayed(UndoRedoObject::NewParent, QStringLiteral("f"), QStringLiteral("super_uid"),
                                       QString(), QString(), QStringList{"GLOBAL INBOX", "Q"});
    QTest::newRow("redo and undo of a move out of the inbox") << leavingInbox.first << leavingInbox.second
                                                              << QStringList{"GLOBAL INBOX", "Q", "L"};
    // A completed task is not in the open count of either project, so this move must not be booked
    // as if an open task had changed sides.
    const auto movingDone = replayed(UndoRedoObject::NewParent, QStringLiteral("c"), QStringLiteral("super_uid"),
                                     QString(), QString(), QStringList{"P", "Q"});
    QTest::newRow("redo and undo of moving a completed task") << movingDone.first << movingDone.second
                                                              << QStringList{"P", "Q", archive};
    // A drop below a task of another project: the task follows its new
    // parent's project.
    const auto drop = replayed(UndoRedoObject::NewParentsOfDrop, QStringLiteral("e"), QStringLiteral("super_uid"),
                               QStringList{QString()}, QStringList{"e"}, QStringList{"a"});
    // e is open in Q and a in P. The redo therefore takes Q from 1 to 0 and adds one to P, which
    // goes from 1 to 2 at level 1 and from 2 to 3 at level 3.
    QTest::newRow("redo and undo of a drop below a task of another project") << drop.first << drop.second
                                                                             << QStringList{"P", "Q"};
    // recounted: the rows the controllers recount after the command.
    QTest::newRow("complete a linked task") << complete("a") << reopen("a")
                                            << QStringList{"P", "K", "L", archive};
    QTest::newRow("complete a protected task") << complete("b") << reopen("b") << QStringList{"P", archive};
    // P is not in the list although Sub lies below it: a project counts its own tasks only. At
    // level 3 P shows 2, for a and b, and g is not among them.
    QTest::newRow("complete in a sub-project") << complete("g") << reopen("g") << QStringList{"Sub", archive};
    QTest::newRow("complete in the inbox") << complete("f") << reopen("f")
                                           << QStringList{"GLOBAL INBOX", "L", archive};
    // The inverse completes c with another date than the fixture gave it. Only the counts are
    // compared, so the date makes no difference.
    QTest::newRow("reopen") << reopen("c") << complete("c") << QStringList{"P", archive};
    QTest::newRow("trash") << trash("a") << restore("a") << QStringList{"P", "K", "L", trashList};
    QTest::newRow("trash a completed task") << trash("c") << restore("c") << QStringList{"P", archive, trashList};
    QTest::newRow("restore") << restore("d") << trash("d") << QStringList{"P", "K", trashList};
    QTest::newRow("move to another project") << move("a", "Q") << move("a", "P") << QStringList{"P", "Q", "K", "L"};
    QTest::newRow("move out of the inbox") << move("f", "Q") << move("f", "GLOBAL INBOX")
                                           << QStringList{"GLOBAL INBOX", "Q", "L"};
    QTest::newRow("move a completed task") << move("c", "Q") << move("c", "P")
                                           << QStringList{"P", "Q", archive};
    QTest::newRow("add a context") << link("K", "e", "") << unlink("K", "e", "") << QStringList{"K"};
    // d is in the trash, and a trashed task is not in the count of its contexts. The new link must
    // leave L where it was.
    QTest::newRow("add a context to a trashed task") << link("L", "d", "") << unlink("L", "d", "")
                                                     << QStringList{"L"};
    QTest::newRow("remove a context") << unlink("L", "a", "") << link("L", "a", "") << QStringList{"L"};
    // a hangs on K by two links but counts there once. Taking one link away must leave K at 1; it
    // may not fall with the number of links.
    QTest::newRow("remove one of two roles") << unlink("K", "a", "R") << link("K", "a", "R") << QStringList{"K"};
    // Both links go, so K falls from 1 to 0, and the inverse puts one of them back. When the
    // command is given again only that one is there, yet both removals still have to report
    // success.
    QTest::newRow("remove the last role") << Command([](ActionModel &m) {
        return m.removeContextFromUID("K", "a", "") && m.removeContextFromUID("K", "a", "R");
    }) << link("K", "a", "") << QStringList{"K"};
    // A new task, taken back by trashing it; given again, it is another one.
    const auto addAndTrash = [trash](const QString &project) {
        // Both commands share this one string: add writes the new uid and trashIt reads it.
        // Copying a Command, as the test table does, copies the pointer, so the copies still see
        // the same uid.
        const auto added = std::make_shared<QString>();
        const Command add([added, project](ActionModel &m) {
            *added = m.appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("new"), QString(), QString(), project,
                                          false);
            // An empty uid means that no task was made, and fails the step.
            return !added->isEmpty();
        });
        // The uid is read when the command runs, not when it is built, because it does not exist
        // before add has run. After the third step the first new task lies in the trash and the
        // second one is open.
        const Command trashIt([added, trash](ActionModel &m) { return trash(*added)(m); });
        return qMakePair(add, trashIt);
    };
    const auto inInbox = addAndTrash(QStringLiteral("GLOBAL INBOX"));
    QTest::newRow("add a task to the inbox") << inInbox.first << inInbox.second
                                             << QStringList{"GLOBAL INBOX", trashList};
    // R starts without tasks. Adding one has to move two counts, R from 0 to 1 and K from 1 to 2,
    // because the new task receives the context along with the project.
    const auto withContext = addAndTrash(QStringLiteral("R"));
    QTest::newRow("add a task to a project that gives it a context")
        << withContext.first << withContext.second << QStringList{"R", "K", trashList};
    // A command whose unit is rolled back moves no count.
    const auto rolledBack = [complete](const QString &uid) {
        // A Command is handed only the model, so it finds the database by the name of the
        // connection the Fixture opened. The unit is opened around the whole completion, which
        // makes the rollback take back everything the completion wrote.
        return Command([uid, complete](ActionModel &m) {
            DBTransaction unit(QSqlDatabase::database(TestDatabase::mainConnectionName()));
            const bool done = complete(uid)(m);
            unit.rollback();
            return done;
        });
    };
    // There is nothing to take back after a rollback, so the inverse is the same command, and a is
    // completed and rolled back three times.
    QTest::newRow("a completion rolled back") << rolledBack("a") << rolledBack("a") << QStringList{"P", "K", archive};
}

void CountsAfterCommandsTest::countsEqualAFreshCount()
{
    QFETCH(Command, command);
    QFETCH(Command, inverse);
    QFETCH(QStringList, recounted);
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.error));
    TestDatabase &database = fixture.database;
    ActionModel &tasks = fixture.tasks;
    // Level 1 does not count task b; level 3 does.
    Sidebar locked(database.db(), 1);
    Sidebar unlocked(database.db(), 3);
    // A Sidebar does not keep its level, so it travels beside the pointer; check needs it to build
    // the comparison at the same level.
    const QVector<QPair<Sidebar *, int>> sidebars{{&locked, 1}, {&unlocked, 3}};

    // Returns the first difference found, or an empty text if both sidebars agree with a fresh
    // count.
    const auto check = [&](const QString &step) {
        for (const auto &sidebar : sidebars) {
            QString why;
            if (!equalsFreshCount(*sidebar.first, database.db(), sidebar.second, step, &why))
                return why;
        }
        return QString();
    };
    // The third step shows that taking a command back leaves the models able to move the same
    // counts once more, not just to return to where they began.
    const QVector<QPair<QString, Command>> steps{{QStringLiteral("the command"), command},
                                                 {QStringLiteral("taking it back"), inverse},
                                                 {QStringLiteral("giving it again"), command}};
    // The order inside a step matters. The first comparison has to come before recount(), because
    // a recount could put right a count that the command failed to move.
    for (const auto &step : steps) {
        QVERIFY2(step.second(tasks), qPrintable(step.first));
        // The counts are right at once, without a recount.
        QString why = check(step.first);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // The recounts the controllers ask for keep them right.
        for (const auto &sidebar : sidebars)
            recount(*sidebar.first, recounted);
        why = check(step.first + QStringLiteral(", recounted"));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // Later turns of the event loop count again as before.
        QCoreApplication::processEvents();
        why = check(step.first + QStringLiteral(", next turn"));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
}

// A completion moves the counts of its project, its contexts and the
// archive by one; the recounts the controllers ask for in the same turn
// keep those and read nothing from the file. A task written behind the
// program's back shows that: only a later recount finds it.
void CountsAfterCommandsTest::recountsInTheCommandsTurnKeepWhatItMoved()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.error));
    TestDatabase &database = fixture.database;
    ActionModel &tasks = fixture.tasks;
    Sidebar sidebar(database.db(), 3);
    // Stored straight through the builder after the sidebar has counted, so neither the sidebar
    // nor the task model hears of it. h and its link to K are what a real recount would find.
    QVERIFY(TaskBuilder(database.db(), QStringLiteral("h")).project(QStringLiteral("P")).insert());
    QVERIFY(ContextLinkBuilder::forTask(database.db(), QStringLiteral("kh"), QStringLiteral("h"), QStringLiteral("K"))
                .insert());
    // Recounts and then reads, model by model. The projects model yields P and the archive, the
    // contexts model yields K, which gives the order of the expected lists below.
    const auto countsAfterRecount = [&sidebar] {
        QStringList shown;
        for (ProjectListModel *model : {&sidebar.projects, &sidebar.contexts}) {
            for (const QString &uid : {QStringLiteral("P"), QStringLiteral("K"), QStringLiteral("GLOBAL COMPLETED")}) {
                const QModelIndex index = model->indexForUID(uid);
                if (!index.isValid())
                    continue;
                model->updateCountForIndex(index);
                shown << uid + QLatin1Char('=') + index.sibling(index.row(), ProjectListModel::CountColumn).data().toString();
            }
        }
        return shown;
    };
    // The completion takes one from P and K and adds one to the archive: 2 to 1, 1 to 0 and 1 to
    // 2. If the recount read the file now, h would raise P to 2 and K to 1.
    tasks.completeItem(QStringLiteral("a"), QStringLiteral("2024-03-05 10:00:00 +0000"));
    // P held a and b, K held a, the archive c.
    QCOMPARE(countsAfterRecount(), (QStringList{"P=1", "GLOBAL COMPLETED=2", "K=0"}));
    QCoreApplication::processEvents();
    // The turn is over, so the recount reads the file. P holds b and h, K holds h, and the archive
    // holds c and a, so that only P and K change.
    QCOMPARE(countsAfterRecount(), (QStringList{"P=2", "GLOBAL COMPLETED=2", "K=1"}));
}

// A command's unit may ask for recounts before it ends: they keep what the
// command moved, whether the unit then commits or is rolled back.
void CountsAfterCommandsTest::recountsInsideTheUnitKeepWhatItMoved_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("rolled back") << false;
}

void CountsAfterCommandsTest::recountsInsideTheUnitKeepWhatItMoved()
{
    QFETCH(bool, commit);
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.error));
    TestDatabase &database = fixture.database;
    ActionModel &tasks = fixture.tasks;
    Sidebar sidebar(database.db(), 3);
    {
        // The inner braces end the unit before the comparisons below, so those see only what was
        // finally stored or rolled back.
        DBTransaction unit(database.db());
        QVERIFY(unit.isActive());
        tasks.completeItem(QStringLiteral("a"), QStringLiteral("2024-03-05 10:00:00 +0000"));
        // Asked for while the unit is still open. On level 3 P has gone from 2 to 1 at this point;
        // it has to stay at 1 after a commit and return to 2 after a rollback.
        recount(sidebar, {QStringLiteral("P"), QStringLiteral("K"), QStringLiteral("L"),
                          QStringLiteral("GLOBAL COMPLETED")});
        if (commit)
            QVERIFY(unit.commit());
        else
            unit.rollback();
    }
    QString why;
    // Compared before the event loop runs, so the counts must be settled when the unit ends, not
    // in some later turn.
    QVERIFY2(equalsFreshCount(sidebar, database.db(), 3, QStringLiteral("the unit's end"), &why), qPrintable(why));
    QCoreApplication::processEvents();
    QVERIFY2(equalsFreshCount(sidebar, database.db(), 3, QStringLiteral("the next turn"), &why), qPrintable(why));
}

void CountsAfterCommandsTest::emptyingTheTrashCountsAgain()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.error));
    TestDatabase &database = fixture.database;
    ActionModel &tasks = fixture.tasks;
    Sidebar sidebar(database.db(), 3);
    // A trashed task moves the counts in memory; emptying the trash writes
    // many rows at once, and the recount after it counts from the file.
    tasks.checkAndMarkAsDeleted(QStringLiteral("a"));
    // Two tasks are in the trash by now: d from the fixture and a, trashed just before. At level 3
    // neither is held back by its protection.
    QVERIFY(sidebar.projects.emptyTrash());
    for (ProjectListModel *model : sidebar.models())
        for (const QString &uid : {QStringLiteral("GLOBAL DELETED"), QStringLiteral("P"), QStringLiteral("K")}) {
            const QModelIndex index = model->indexForUID(uid);
            if (index.isValid())
                model->updateCountForIndex(index);
        }
    QString why;
    QVERIFY2(equalsFreshCount(sidebar, database.db(), 3, QStringLiteral("emptying the trash"), &why), qPrintable(why));
    const QModelIndex trash = sidebar.projects.indexForUID(QStringLiteral("GLOBAL DELETED"));
    // Compared with a fixed number as well, since two models that were wrong in the same way would
    // pass the comparison above.
    QCOMPARE(trash.sibling(trash.row(), ProjectListModel::CountColumn).data().toString(), QStringLiteral("0"));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the declaration.
KESTRUNE_TEST(CountsAfterCommandsTest)
#include "countsaftercommandstest.moc"
