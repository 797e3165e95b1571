/*
 * Checks the counts that ProjectListModel shows beside projects, contexts and archives, and which
 * protected projects it lists at a given unlocked level. The tests insert a small fixture, build a
 * model on it and compare several routes to the same number: the value of a freshly built row, the
 * static rule for one UID, a recount, and the dashboard totals against the single counters. Static
 * rules take no connection, so tests that call them open their database under the main connection
 * name. Expected numbers come from the fixtures, so a row added there shifts the counts in the
 * tests that share it.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class LibraryCountsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row as well as each test function, so no saved setting, such as a
    // collapsed project, can hide a row that a test looks up.
    void init();
    void rowsCountOpenTasksUpToTheUnlockedLevel_data();
    void rowsCountOpenTasksUpToTheUnlockedLevel();
    void projectCountsReadTheTaskFlags_data();
    void projectCountsReadTheTaskFlags();
    void aSingleRecountSignalsItsRow();
    void archivesCountCompletedAndTrashedTasks();
    void dashboardCountersMatchTheSingleCounters_data();
    void dashboardCountersMatchTheSingleCounters();
    void protectedProjectsShowUpToTheUnlockedLevel_data();
    void protectedProjectsShowUpToTheUnlockedLevel();
    void aLowerLevelHidesProtectedProjectsOnReload();
};

namespace {

// Project P: two open tasks, one completed, one trashed, one open at
// protection level 2, one open task in its sub-project. Context K: one task
// linked twice (two roles), one through a removed link.
bool insertCountFixture(QSqlDatabase db, QString *error)
{
    // Projects come first, then their tasks, then the context links, and the loop inserts them in
    // that order. The first failing row ends the loop with its error text in *error. The result is
    // returned as a bool because QVERIFY2 leaves its function with a plain return and so cannot be
    // used here; the caller does the verifying.
    QList<RowBuilder> rows{
        ProjectBuilder(db, QStringLiteral("P")),
        ProjectBuilder(db, QStringLiteral("Sub")).parent(QStringLiteral("P")),
        TaskBuilder(db, QStringLiteral("open1")).project(QStringLiteral("P")),
        TaskBuilder(db, QStringLiteral("open2")).project(QStringLiteral("P")).protection(1),
        TaskBuilder(db, QStringLiteral("done"))
            .project(QStringLiteral("P"))
            .completed(QStringLiteral("2024-03-01 10:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("trashed")).project(QStringLiteral("P")).deleted(),
        TaskBuilder(db, QStringLiteral("secret")).project(QStringLiteral("P")).protection(2),
        TaskBuilder(db, QStringLiteral("subtask")).project(QStringLiteral("Sub")),
        ContextBuilder(db, QStringLiteral("K")),
        ContextLinkBuilder::forTask(db, QStringLiteral("k1"), QStringLiteral("open1"), QStringLiteral("K")),
        ContextLinkBuilder::forTask(db, QStringLiteral("k2"), QStringLiteral("open1"), QStringLiteral("K"))
            .type(QStringLiteral("R")),
        ContextLinkBuilder::forTask(db, QStringLiteral("k3"), QStringLiteral("open2"), QStringLiteral("K")).deleted()};
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

void LibraryCountsTest::init()
{
    QSettings().clear();
}

void LibraryCountsTest::rowsCountOpenTasksUpToTheUnlockedLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("context");
    // P gains one task per level: open1 at level 0, open2 (protection 1) at level 1, secret
    // (protection 2) at level 2. The completed and trashed tasks never count, nor does the task in
    // Sub, which would make level 0 read 2. K stays at 1 throughout: its two links lead to the
    // same task, and the link to open2 is removed, so unlocking level 1 adds nothing.
    QTest::newRow("level 0") << 0 << "1"
                             << "1";
    QTest::newRow("level 1") << 1 << "2"
                             << "1";
    QTest::newRow("level 2") << 2 << "3"
                             << "1";
}

void LibraryCountsTest::rowsCountOpenTasksUpToTheUnlockedLevel()
{
    QFETCH(int, level);
    QFETCH(QString, project);
    QFETCH(QString, context);
    // The static count rules run on the main connection.
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertCountFixture(database.db(), &error), qPrintable(error));

    // A built row, the rule for one UID and a recount agree.
    ProjectListModel projects(database.db(), QString(), QString(), 0, level, ProjectListModel::ProjectsModel);
    // This index is used again after the recount, which must therefore change the count without
    // resetting the model.
    const QModelIndex p = projects.indexForUID(QStringLiteral("P"));
    // The count can be read in two ways, as the display text of the count column and through
    // CountRole on the row. The test uses the column here and the role after the recount, so both
    // have to carry the same text.
    QCOMPARE(p.sibling(p.row(), ProjectListModel::CountColumn).data().toString(), project);
    QCOMPARE(ProjectListModel::countItemsForProject(QStringLiteral("P"), level), project);
    projects.recountItemsForAllProjects();
    QCOMPARE(p.data(ProjectListModel::CountRole).toString(), project);
    // The sub-project's single task is counted on its own row, although its parent does not
    // include it.
    const QModelIndex sub = projects.indexForUID(QStringLiteral("Sub"));
    QCOMPARE(sub.data(ProjectListModel::CountRole).toString(), QStringLiteral("1"));

    ProjectListModel contexts(database.db(), QString(), QString(), 0, level, ProjectListModel::ContextsModel);
    const QModelIndex k = contexts.indexForUID(QStringLiteral("K"));
    QCOMPARE(k.data(ProjectListModel::CountRole).toString(), context);
    QCOMPARE(ProjectListModel::countItemsForContext(QStringLiteral("K"), level), context);
}

// A project's count through the grouped statement of a build, the rule for
// one UID and a recount agree on tasks whose flags the counting index must
// read as the rule does: no flag is live, a completion in any form is not
// open, and a task stored twice counts once.
void LibraryCountsTest::projectCountsReadTheTaskFlags_data()
{
    // A QVariant column can hold a value that a plain int cannot: an invalid QVariant() stands for
    // a NULL flag, which is a different case from a stored 0.
    QTest::addColumn<QVariant>("deletedFlag");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("count");
    const QString done = QStringLiteral("2024-03-01 10:00:00 +0000");
    QTest::newRow("no flag") << QVariant() << QString() << 1 << "1";
    QTest::newRow("flag 0") << QVariant(0) << QString() << 1 << "1";
    QTest::newRow("in the trash") << QVariant(1) << QString() << 1 << "0";
    QTest::newRow("purged from the trash") << QVariant(2) << QString() << 1 << "0";
    QTest::newRow("completed") << QVariant(0) << done << 1 << "0";
    QTest::newRow("completed, no flag") << QVariant() << done << 1 << "0";
    // Two task rows share one UID, so a plain row count would give 2. The expected 1 requires
    // counting distinct UIDs, both with a 0 flag and with a NULL one.
    QTest::newRow("stored twice") << QVariant(0) << QString() << 2 << "1";
    QTest::newRow("stored twice, no flag") << QVariant() << QString() << 2 << "1";
}

void LibraryCountsTest::projectCountsReadTheTaskFlags()
{
    QFETCH(QVariant, deletedFlag);
    QFETCH(QString, completed);
    QFETCH(int, copies);
    QFETCH(QString, count);
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QVERIFY(ProjectBuilder(database.db(), QStringLiteral("Q")).insert());
    // A neighbour whose open task must not leak into Q's count.
    QVERIFY(ProjectBuilder(database.db(), QStringLiteral("R")).insert());
    QVERIFY(TaskBuilder(database.db(), QStringLiteral("r1")).project(QStringLiteral("R")).insert());
    for (int copy = 0; copy < copies; ++copy) {
        // Each pass builds the same UID again, so copies = 2 stores a true duplicate and not a
        // second task.
        TaskBuilder task(database.db(), QStringLiteral("t"));
        task.project(QStringLiteral("Q"));
        // An invalid variant becomes an explicit NULL in the column, and a valid one is passed on
        // as the flag number, 0 to 2 in the rows above.
        if (deletedFlag.isValid())
            task.deleted(deletedFlag.toInt());
        else
            task.setNull(QStringLiteral("deleted_flag"));
        // An empty string means that the task is not completed, so the completion date is left
        // untouched for those rows.
        if (!completed.isEmpty())
            task.completed(completed);
        QVERIFY2(task.insert(), qPrintable(task.lastError()));
    }
    // The tasks here set no protection, so level 5 cannot hide one of them and the counts depend
    // on the flags alone.
    ProjectListModel projects(database.db(), QString(), QString(), 0, 5, ProjectListModel::ProjectsModel);
    const QModelIndex q = projects.indexForUID(QStringLiteral("Q"));
    QCOMPARE(q.data(ProjectListModel::CountRole).toString(), count);
    QCOMPARE(ProjectListModel::countItemsForProject(QStringLiteral("Q"), 5), count);
    // The stored count is refreshed first for this one row and then for all projects. Each refresh
    // must arrive at the number the build gave, because the data has not changed in between.
    projects.updateCountForIndex(q);
    QCOMPARE(q.data(ProjectListModel::CountRole).toString(), count);
    projects.recountItemsForAllProjects();
    QCOMPARE(q.data(ProjectListModel::CountRole).toString(), count);
    QCOMPARE(projects.indexForUID(QStringLiteral("R")).data(ProjectListModel::CountRole).toString(),
             QStringLiteral("1"));
}

void LibraryCountsTest::aSingleRecountSignalsItsRow()
{
    // No static rule is called in this test, so the database need not use the main connection
    // name.
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertCountFixture(database.db(), &error), qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 0, 1, ProjectListModel::ProjectsModel);
    // Inserted after the model was built, which leaves the count for P at the old value of 2 until
    // something recounts it.
    QVERIFY(TaskBuilder(database.db(), QStringLiteral("later")).project(QStringLiteral("P")).insert());
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // The new task is neither completed nor trashed, so the archive counts stay as they are and a
    // recount of them must not emit dataChanged. The changed project count must not be announced
    // by this call either.
    model.recountItemsForAllArchives();
    QCOMPARE(changes.count(), 0);
    const QModelIndex p = model.indexForUID(QStringLiteral("P"));
    // One row is recounted, and one signal is expected. The 3 is made up of open1, open2 and
    // later; secret stays out at level 1.
    model.updateCountForIndex(p);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(p.data(ProjectListModel::CountRole).toString(), QStringLiteral("3"));
    model.setAuthenticationLevel(2, true);
    // Raising the level to 2 adds secret and gives 4. The row is looked up again instead of
    // reusing p, because a level change can reload the list, as the last test shows, and old
    // indexes do not survive that.
    QCOMPARE(model.indexForUID(QStringLiteral("P")).data(ProjectListModel::CountRole).toString(),
             QStringLiteral("4"));
}

void LibraryCountsTest::archivesCountCompletedAndTrashedTasks()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertCountFixture(database.db(), &error), qPrintable(error));
    QVERIFY(TaskBuilder(database.db(), QStringLiteral("purged"))
                .project(QStringLiteral("GLOBAL DELETED"))
                .deleted(2)
                .insert());
    // Both trashed and completed, so it shows which archive such a task belongs to. It counts
    // under GLOBAL DELETED and not under GLOBAL COMPLETED, which stays at 1 for the task done.
    QVERIFY(TaskBuilder(database.db(), QStringLiteral("done in trash"))
                .project(QStringLiteral("P"))
                .deleted()
                .completed(QStringLiteral("2024-03-02 10:00:00 +0000"))
                .insert());
    ProjectListModel model(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QCOMPARE(model.indexForUID(QStringLiteral("GLOBAL COMPLETED")).data(ProjectListModel::CountRole).toString(),
             QStringLiteral("1"));
    // The row counts three tasks: trashed, purged and done in trash. countDeletedTasks() expects 2
    // for the same data, so the row and the counter do not follow the same rule and must not be
    // swapped for each other.
    QCOMPARE(model.indexForUID(QStringLiteral("GLOBAL DELETED")).data(ProjectListModel::CountRole).toString(),
             QStringLiteral("3"));
    QCOMPARE(model.countDeletedTasks(), 2);
    // Null dates mean no time limit, so this is the total of completed tasks outside the trash.
    QCOMPARE(model.countCompletedTasks(QDateTime(), QDateTime(), false), 1);
    const QDateTime march1(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    // The task done was completed on 1 March at 10:00 and falls into this one-day window. The next
    // window holds the completion of done in trash on 2 March, yet gives 0, which confirms that
    // trashed tasks are left out. Dates and windows are both in UTC, so the local time zone cannot
    // move a task across midnight.
    QCOMPARE(model.countCompletedTasks(march1, march1.addDays(1), false), 1);
    QCOMPARE(model.countCompletedTasks(march1.addDays(1), march1.addDays(2), false), 0);
    // The four are open1, open2, secret and subtask. The model is at level 0, so this total
    // ignores protection, unlike the count on a project row, and it spans all projects.
    QCOMPARE(model.countOpenTasks(QDateTime(), QDateTime()), 4);
}

void LibraryCountsTest::dashboardCountersMatchTheSingleCounters_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("dueActions");
    QTest::addColumn<int>("completedActions");
    // The fixed UTC start matches the +0000 dates of the tasks, so the windows cut at the same
    // instant on any machine.
    const QDateTime march1(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    // Due: an action by its review date and one by its due date; not a
    // project-type task, a completed or a trashed action. Completed: an
    // action, not a project-type task.
    QTest::newRow("first week of March") << march1 << march1.addDays(7) << 2 << 1;
    // This window covers 5 March. It catches the task due that day at 12:00 but not the one with a
    // review date of 2 March, so 1 remains; the completion of 4 March is outside as well.
    QTest::newRow("the day of the due date only") << march1.addDays(4) << march1.addDays(5) << 1 << 0;
    QTest::newRow("a quiet week") << march1.addDays(20) << march1.addDays(27) << 0 << 0;
    // Without a period the counters count as the single ones do without a
    // window: every open action, every completed action.
    QTest::newRow("no period") << QDateTime() << QDateTime() << 2 << 2;
}

void LibraryCountsTest::dashboardCountersMatchTheSingleCounters()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(int, dueActions);
    QFETCH(int, completedActions);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertCountFixture(database.db(), &error), qPrintable(error));
    const QSqlDatabase db = database.db();
    const QString p = QStringLiteral("P");
    // Each extra task isolates one condition. In the first week, review and due are counted, while
    // folder drops out by type, closed by its completion and trashed due by its flag. Of the
    // completions, finished counts; finished folder has the wrong type, and closed was completed
    // on 1 February, so it joins in only without a period and makes that total 2. The fixture's
    // own tasks set no task type, and the expected action counts do not include them.
    QList<RowBuilder> rows{
        TaskBuilder(db, QStringLiteral("review"))
            .project(p)
            .taskType(0)
            .review(QStringLiteral("2024-03-02 09:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("due")).project(p).taskType(0).due(QStringLiteral("2024-03-05 12:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("folder"))
            .project(p)
            .taskType(1)
            .review(QStringLiteral("2024-03-03 09:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("closed"))
            .project(p)
            .taskType(0)
            .review(QStringLiteral("2024-03-03 09:00:00 +0000"))
            .completed(QStringLiteral("2024-02-01 09:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("finished"))
            .project(p)
            .taskType(0)
            .completed(QStringLiteral("2024-03-04 09:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("finished folder"))
            .project(p)
            .taskType(1)
            .completed(QStringLiteral("2024-03-04 09:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("trashed due"))
            .project(p)
            .taskType(0)
            .deleted()
            .due(QStringLiteral("2024-03-05 12:00:00 +0000"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    ProjectListModel model(db, QString(), QString(), 0, 5, ProjectListModel::ProjectsModel);
    const ProjectListModel::DashboardCounters counters = model.dashboardCounters(start, end);
    // The literal numbers are checked before the comparison with the single counters, so two
    // counters that agree on a wrong value still fail.
    QCOMPARE(counters.dueActions, dueActions);
    QCOMPARE(counters.completedActions, completedActions);
    QCOMPARE(counters.dueActions, model.countDueTasks(start, end, false, true));
    // The last argument narrows the count to actions. Without a period it gives 2 with true, but 4
    // with false, which is the total that completedTasks is compared with.
    QCOMPARE(counters.completedActions, model.countCompletedTasks(start, end, true));
    // These three totals take no period, so they are the same for every data row whatever start
    // and end are.
    QCOMPARE(counters.openTasks, model.countOpenTasks(QDateTime(), QDateTime()));
    QCOMPARE(counters.completedTasks, model.countCompletedTasks(QDateTime(), QDateTime(), false));
    QCOMPARE(counters.deletedTasks, model.countDeletedTasks());
    // Open: open1, open2, secret, subtask, review, due and folder. Completed: done, closed,
    // finished and finished folder. Deleted: trashed and trashed due.
    QCOMPARE(counters.openTasks, 7);
    QCOMPARE(counters.completedTasks, 4);
    QCOMPARE(counters.deletedTasks, 2);
}

namespace {

// "Open" has no level, "Plain" level 0; "Secret" (level 3) holds "Inner"
// (no level) and a task; "Joined" is a joined project at level 4.
bool insertProtectedFixture(QSqlDatabase db, QString *error)
{
    // Inner sets no level itself, so it tests that a hidden parent hides its children too. Secret
    // comes before Inner, which names it as parent, and before the task it holds. Insertion stops
    // at the first failing row and hands its error text back.
    QList<RowBuilder> rows{ProjectBuilder(db, QStringLiteral("Open")),
                           ProjectBuilder(db, QStringLiteral("Plain")).with(QStringLiteral("protectionlevel"), 0),
                           ProjectBuilder(db, QStringLiteral("Secret")).with(QStringLiteral("protectionlevel"), 3),
                           ProjectBuilder(db, QStringLiteral("Inner")).parent(QStringLiteral("Secret")),
                           ProjectBuilder(db, QStringLiteral("Joined"))
                               .shareTag(QStringLiteral("peer"))
                               .with(QStringLiteral("protectionlevel"), 4),
                           TaskBuilder(db, QStringLiteral("plan")).project(QStringLiteral("Secret"))};
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

// The project UIDs a model lists, in order (headers and fixed rows left out).
QStringList projectRows(const ProjectListModel &model)
{
    QStringList uids;
    // Walks the tree without recursion. The invalid index stands for the root, indexes are taken
    // from the front, and children are added at the back until none are left, so a project is
    // found at whatever depth a model type places it.
    QVector<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const QString type = index.data(ProjectListModel::ItemTypeRole).toString();
            // Headers and fixed entries carry other type codes and are not collected, but their
            // children are still visited, because the focus tree keeps its projects below such
            // entries.
            if (type == QLatin1String("P") || type == QLatin1String("S"))
                uids.append(index.data(ProjectListModel::UidRole).toString());
            pending.append(index);
        }
    }
    // Sorting makes the result independent of where a model places its rows, so expected lists
    // have to be alphabetical. Duplicates are kept, so a project listed twice would fail the
    // comparison.
    uids.sort();
    return uids;
}

} // namespace

void LibraryCountsTest::protectedProjectsShowUpToTheUnlockedLevel_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("projects");
    // Shared by the rows below level 3: a project without a level and one with level 0 are both
    // visible when nothing is unlocked.
    const QStringList open{QStringLiteral("Open"), QStringLiteral("Plain")};
    const QStringList withSecret{QStringLiteral("Inner"), QStringLiteral("Open"), QStringLiteral("Plain"),
                                 QStringLiteral("Secret")};
    QTest::newRow("projects, level 0") << int(ProjectListModel::ProjectsModel) << 0 << open;
    // Level 2 is just below the 3 that Secret needs and level 3 is equal to it, so these two rows
    // pin the boundary: a project shows once the unlocked level reaches its own. Inner appears and
    // disappears together with Secret.
    QTest::newRow("projects, level 2") << int(ProjectListModel::ProjectsModel) << 2 << open;
    QTest::newRow("projects, level 3") << int(ProjectListModel::ProjectsModel) << 3 << withSecret;
    // Level 99 is well above the 4 of Joined, yet the list stays the same: a joined project is not
    // among the rows of this model type, whatever the level.
    QTest::newRow("projects, level 99") << int(ProjectListModel::ProjectsModel) << 99 << withSecret;
    QTest::newRow("picker, level 0") << int(ProjectListModel::ProjectPickerModel) << 0 << open;
    QTest::newRow("picker, level 5") << int(ProjectListModel::ProjectPickerModel) << 5 << withSecret;
    // The focus tree lists the projects under quick access, and the joined ones.
    QTest::newRow("focus, level 0") << int(ProjectListModel::LibraryModel) << 0 << open;
    QTest::newRow("focus, level 3") << int(ProjectListModel::LibraryModel) << 3 << withSecret;
    // The one case where Joined is expected, since the focus tree has a section for it and its
    // level 4 is now reached. At level 3 the same tree still leaves it out.
    QTest::newRow("focus, level 4") << int(ProjectListModel::LibraryModel) << 4
                                    << QStringList{QStringLiteral("Inner"), QStringLiteral("Joined"),
                                                   QStringLiteral("Open"), QStringLiteral("Plain"),
                                                   QStringLiteral("Secret")};
}

void LibraryCountsTest::protectedProjectsShowUpToTheUnlockedLevel()
{
    QFETCH(int, modelType);
    QFETCH(int, level);
    QFETCH(QStringList, projects);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertProtectedFixture(database.db(), &error), qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 1, level, modelType);
    QCOMPARE(projectRows(model), projects);
    if (modelType == ProjectListModel::LibraryModel) {
        // The joined section shows its header only over a row it may show.
        QCOMPARE(model.indexForUID(QStringLiteral("INTERNAL JOINED PROJECTS")).isValid(),
                 projects.contains(QStringLiteral("Joined")));
    }
}

void LibraryCountsTest::aLowerLevelHidesProtectedProjectsOnReload()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertProtectedFixture(database.db(), &error), qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    // Attached to the model for the rest of the test, it checks the model's consistency as signals
    // arrive and reports problems as test failures. It is declared after the model so that it is
    // destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(projectRows(model).contains(QStringLiteral("Secret")));
    QVERIFY(model.indexForUID(QStringLiteral("Secret")).isValid());

    QSignalSpy reloaded(&model, &ProjectListModel::projectListDidReload);
    model.setAuthenticationLevel(0, true);
    // Checked straight after the call without running an event loop, so the reload has to happen
    // inside setAuthenticationLevel(), and exactly once.
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(projectRows(model), (QStringList{QStringLiteral("Open"), QStringLiteral("Plain")}));
    // The UID lookup is checked besides the rows, since it must not return an index for a project
    // that is no longer listed. Inner has to go as well, although it has no level itself.
    QVERIFY(!model.indexForUID(QStringLiteral("Secret")).isValid());
    QVERIFY(!model.indexForUID(QStringLiteral("Inner")).isValid());

    // Unlocking again brings the project back; its data is untouched.
    model.setAuthenticationLevel(3, true);
    // The four are Inner, Open, Plain and Secret; Joined is not a row of this model type.
    QCOMPARE(projectRows(model).size(), 4);
    // Looked up again because the reload replaced the rows. The count of 1 is the task plan, so
    // the count returns together with the project.
    const QModelIndex secret = model.indexForUID(QStringLiteral("Secret"));
    QCOMPARE(secret.sibling(secret.row(), ProjectListModel::CountColumn).data().toString(), QStringLiteral("1"));
}

// The moc output is included after the class because a Q_OBJECT class declared in a .cpp gets its
// meta-object code there, and that code needs the full class definition.
KESTRUNE_TEST(LibraryCountsTest)
#include "librarycountstest.moc"
