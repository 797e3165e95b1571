/*
 * Fills a fresh database with a few projects, tasks and contexts, loads ActionModel on it and
 * compares the tree with expected lines, one per row and two spaces per level. Rows go in through
 * add(), which remembers the first failed insert in m_error, so a test checks m_error once after
 * its last insert and before it trusts a model. A model reads its rows when loaded, except for a
 * deferred one, so fixtures are written before loadModel is called. The clock stands still at noon
 * on kWednesday, and the date windows, repeats and counts are worked out against that day.
 */
#include "core/clock.h"
#include "core/xaformats.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "actionmodelsqlaccess.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskviewtesting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Whole trees of small projects, compared line by line.
class ActionModelLoadTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, but init and cleanup around every test function and every
    // data row, so rows written for one case are not there in the next.
    void initTestCase();
    void init();
    void cleanup();

    void projectTreeWithSectionsAndRecentlyCompleted();
    void scopeBarListsSubfoldersInline();
    void groupRowsFollowTheProjectRuns();
    void subtaskCycleEndsInNextActions();
    void nextActionsSubtasksAsTheirProjectsHoldThem_data();
    void nextActionsSubtasksAsTheirProjectsHoldThem();
    void nextActionsSubtasksOfManyTasks();
    void subfolderCycleEnds();
    void repeatOccurrencesOfThisWeek();
    void repeatTemplatesSectionInNextActions();
    void countsMatchTheShownOccurrences();
    void treeSearchesAndSections();
    void partialReloadKeepsThePlace();
    void contextsOfTheShownTasks();
    void aggregatesOverTheTree();
    void reminderCandidatesInPreOrder();
    void reloadsFreeTheOldTree();
    void longNotesLoadAsHeadsAndReadWhole_data();
    void longNotesLoadAsHeadsAndReadWhole();

    void deferredModelReadsOnFirstUse_data();
    void deferredModelReadsOnFirstUse();

private:
    // Expected trees in several tests spell out this fixture row by row, so a task added here
    // changes them too.
    void populateProjectFixture();
    // D: daily from Sunday (three days before the fixed Wednesday) 09:00;
    // W: weekly on Monday, Wednesday and Friday, since two weeks before.
    void addRepeatingTasks(const QString &project);
    // A stored occurrence of D on the given day.
    void addInstanceOfD(const QString &uid, const QString &project, const QDate &date);
    // Takes the finished builder by value, so a whole chained expression can be passed as a
    // temporary.
    bool add(RowBuilder row);

    // Made in init and dropped in cleanup. The models are locals of the test functions, so they
    // are gone before their database is.
    std::unique_ptr<TestDatabase> m_database;
    // Text of the first insert that failed in the current test, empty as long as all went in.
    QString m_error;
};

namespace {

// Pads the day to two digits, so that text order and date order agree: day(3) gives "2024-02-03
// 10:00:00 +0000". These dates lie weeks before the fixed Wednesday.
QString day(int dayOfFebruary)
{
    return QStringLiteral("2024-02-%1 10:00:00 +0000").arg(dayOfFebruary, 2, 10, QLatin1Char('0'));
}

// Wednesday 13 March 2024.
const QDate kWednesday(2024, 3, 13);

// Project P by name, its sub-projects as sections, Recently Completed.
TaskViewParameters projectView()
{
    // Starts from the plain view of P and switches on what the fixture is built to show. Tests
    // change their own copy further.
    TaskViewParameters params = testView(QStringLiteral("P"));
    params.sortOrder = 4;
    // With 1 the sub-projects of a project view come as nested sections; the context view in
    // subfolderCycleEnds uses 2 for the same effect.
    params.inPlaceSubfoldersFilter = 1;
    params.showRecentlyCompleted = true;
    return params;
}

// Turns a local wall clock time into the stored text form. Stored starts and expected occurrence
// lines both go through here, so they compare as equal strings.
QString localSql(const QDate &date, int hour, int minute = 0)
{
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(date, QTime(hour, minute)));
}

} // namespace

void ActionModelLoadTest::initTestCase()
{
    // Parameter types of the layoutChanged signal. Signal spies and queued connections can only
    // copy argument types that the meta-type system knows.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void ActionModelLoadTest::init()
{
    // Set before anything is loaded, because "today" and "this week" are taken from this clock.
    // Noon lies inside the 00:00 to 23:59 windows that the tests pass.
    Clock::setFixed(XAFormats::localDateTime(kWednesday, QTime(12, 0)));
    // One test object serves all test functions. An error left from an earlier one would make
    // add() skip every insert of the next.
    m_error.clear();
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void ActionModelLoadTest::cleanup()
{
    m_database.reset();
    // The fixed time is set through a static call and would outlast this test if it were not taken
    // back.
    Clock::reset();
}

// Inserts one row unless an earlier insert of the same test failed. Callers may therefore ignore
// the result and check m_error at the end, where it still names the first cause and not a
// follow-up error.
bool ActionModelLoadTest::add(RowBuilder row)
{
    if (!m_error.isEmpty())
        return false;
    if (!row.insert())
        m_error = row.lastError();
    return m_error.isEmpty();
}

// Project P "Plan" with sub-project Q "Quarter" and its sub-project R "Roof":
// T1 "Alpha" {T1a "Alpha one", T1b "Alpha two" {T1b1}}, T2 "Beta", sixteen
// completed tasks C01..C16 (C16 the newest), Q1 and QC (completed) in Q, R1
// in R, and CA/CB naming each other as parent.
void ActionModelLoadTest::populateProjectFixture()
{
    const QSqlDatabase db = m_database->db();
    add(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Plan")));
    add(ProjectBuilder(db, QStringLiteral("Q")).name(QStringLiteral("Quarter")).parent(QStringLiteral("P")));
    add(ProjectBuilder(db, QStringLiteral("R")).name(QStringLiteral("Roof")).parent(QStringLiteral("Q")));
    add(TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Alpha")).project(QStringLiteral("P")));
    // A subtask names both its parent and its project; the parent link alone does not give it a
    // project.
    add(TaskBuilder(db, QStringLiteral("T1a"))
            .name(QStringLiteral("Alpha one"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1")));
    add(TaskBuilder(db, QStringLiteral("T1b"))
            .name(QStringLiteral("Alpha two"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1")));
    add(TaskBuilder(db, QStringLiteral("T1b1"))
            .name(QStringLiteral("Alpha two deep"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1b")));
    add(TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Beta")).project(QStringLiteral("P")));
    // C01 is completed on 1 February and C16 on the 16th, so the number in the uid is also the
    // order of completion.
    for (int n = 1; n <= 16; ++n)
        add(TaskBuilder(db, QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')))
                .project(QStringLiteral("P"))
                .completed(day(n)));
    add(TaskBuilder(db, QStringLiteral("Q1")).name(QStringLiteral("Quest")).project(QStringLiteral("Q")));
    // Completed in Q and not in P, so it belongs to the Recently Completed section of Q.
    add(TaskBuilder(db, QStringLiteral("QC")).project(QStringLiteral("Q")).completed(day(20)));
    add(TaskBuilder(db, QStringLiteral("R1")).name(QStringLiteral("Rest")).project(QStringLiteral("R")));
    // CA and CB are each other's parent, so neither is a top row of the project tree and both stay
    // out of it. Flat lists show them. The review date on the fixed day brings CA alone into Next
    // Actions.
    add(TaskBuilder(db, QStringLiteral("CA"))
            .name(QStringLiteral("Cycle A"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("CB"))
            .review(localSql(kWednesday, 9)));
    add(TaskBuilder(db, QStringLiteral("CB"))
            .name(QStringLiteral("Cycle B"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("CA")));
    // A failing QVERIFY2 returns from this helper only. The failure is recorded, but the calling
    // test runs on.
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
}

void ActionModelLoadTest::addRepeatingTasks(const QString &project)
{
    // Neither row stands for a single date: the occurrences the tests expect are worked out from
    // start and repeat rule and have no rows of their own.
    const QSqlDatabase db = m_database->db();
    // Starts on Sunday 10 March, the first day of the fixed week, so each day of that week has an
    // occurrence.
    add(TaskBuilder(db, QStringLiteral("D"))
            .project(project)
            .start(localSql(kWednesday.addDays(-3), 9))
            .repeat(QStringLiteral("d01")));
    // Sixteen days back is Monday 26 February. The seven flags run from Sunday, so the ones at
    // positions 1, 3 and 5, counted from 0, are Monday, Wednesday and Friday.
    add(TaskBuilder(db, QStringLiteral("W"))
            .project(project)
            .start(localSql(kWednesday.addDays(-16), 8))
            .repeat(QStringLiteral("w01:0101010")));
}

// The stored row names its template in repeat_super_uid and the date it stands for in repeat_dt.
// That pair ties it to one occurrence of D, which the template then no longer yields. Start and
// repeat_dt are the same here, as the occurrence has not been moved.
void ActionModelLoadTest::addInstanceOfD(const QString &uid, const QString &project, const QDate &date)
{
    add(TaskBuilder(m_database->db(), uid)
            .project(project)
            .start(localSql(date, 9))
            .with(QStringLiteral("repeat_super_uid"), QStringLiteral("D"))
            .with(QStringLiteral("repeat_dt"), localSql(date, 9)));
}

// Checks the full shape of a project view: open tasks by name, then the sub-project sections, then
// Recently Completed, with the same order repeated inside each section.
void ActionModelLoadTest::projectTreeWithSectionsAndRecentlyCompleted()
{
    populateProjectFixture();
    TaskViewParameters params = projectView();
    auto model = loadModel(m_database->db(), params);
    // The tester walks the model at once and again on its signals, and reports a broken rule of
    // the model interface as a failure of this test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Q's own completed section comes after the nested section R, and P's comes last of all. CA
    // and CB are not listed, since a cycle has no top row to hang from.
    QStringList expected{"T1", "  T1a", "  T1b", "    T1b1", "T2",
                         "[INTERNAL SECTION HEADER Q] Quarter", "  Q1",
                         "  [INTERNAL SECTION HEADER R] Roof", "    R1",
                         "  [INTERNAL RECENTLY COMPLETED Q] Recently Completed", "    QC",
                         "[INTERNAL RECENTLY COMPLETED P] Recently Completed"};
    // The newest fourteen of the sixteen, newest first.
    for (int n = 16; n >= 3; --n)
        expected << QStringLiteral("  C%1").arg(n, 2, 10, QLatin1Char('0'));
    QCOMPARE(dumpTree(*model), expected);
    QVERIFY(!model->isFlatModel());

    // Header rows hold 27 values: the field names from column 4 on.
    const ActionItem *section = model->itemForIndex(model->index(2, 0));
    // Row 2 is the header of Q, after T1 at 0 and T2 at 1. A column for which the header has no
    // value gives an invalid variant.
    QCOMPARE(section->columnCount(), 27);
    QCOMPARE(section->data(ActionModel::PriorityColumn).toString(), QStringLiteral("priority"));
    QCOMPARE(section->data(ActionModel::RepeatDtColumn).toString(), QStringLiteral("repeat_dt"));
    QVERIFY(!section->data(ActionModel::KanbanUidColumn).isValid());

    // Flat: every task of the project at the top, sections still there.
    params.showTaskStructureFlag = 1;
    // Leaves only open tasks and sub-project sections, so QC and C01 to C16 drop out of the
    // expected list.
    params.showRecentlyCompleted = false;
    auto flat = loadModel(m_database->db(), params);
    // Without task structure a row needs no parent to hang from: the subtasks of T1 move to the
    // top level, and CA and CB appear.
    QCOMPARE(dumpTree(*flat),
             (QStringList{"T1", "T1a", "T1b", "T1b1", "T2", "CA", "CB",
                          "[INTERNAL SECTION HEADER Q] Quarter", "  Q1",
                          "  [INTERNAL SECTION HEADER R] Roof", "    R1"}));
    QVERIFY(!flat->isFlatModel()); // the section rows hold children
}

void ActionModelLoadTest::scopeBarListsSubfoldersInline()
{
    populateProjectFixture();
    TaskViewParameters params = projectView();
    // Picks Q as the filter inside the view of P. R1 is open as well but belongs to R, so it is
    // not expected.
    params.scopebarProjectUID = QStringLiteral("Q");
    auto model = loadModel(m_database->db(), params);
    // No section rows: the sub-project's rows join the list, each folder
    // with its own Recently Completed section; the project filter leaves
    // only Q's open rows.
    QStringList expected{"Q1", "[INTERNAL RECENTLY COMPLETED Q] Recently Completed", "  QC",
                         "[INTERNAL RECENTLY COMPLETED P] Recently Completed"};
    for (int n = 16; n >= 3; --n)
        expected << QStringLiteral("  C%1").arg(n, 2, 10, QLatin1Char('0'));
    QCOMPARE(dumpTree(*model), expected);
}

void ActionModelLoadTest::groupRowsFollowTheProjectRuns()
{
    const QSqlDatabase db = m_database->db();
    add(ProjectBuilder(db, QStringLiteral("A")).name(QStringLiteral("Apples")));
    add(ProjectBuilder(db, QStringLiteral("B")).name(QStringLiteral("Bees")));
    // Completion order A, A, B, A.
    add(TaskBuilder(db, QStringLiteral("a1")).project(QStringLiteral("A")).completed(day(4)));
    // Each completion is one day older than the one before, so the list, newest first, runs a1,
    // a2, b1, a3.
    add(TaskBuilder(db, QStringLiteral("a2")).project(QStringLiteral("A")).completed(day(3)));
    add(TaskBuilder(db, QStringLiteral("b1")).project(QStringLiteral("B")).completed(day(2)));
    add(TaskBuilder(db, QStringLiteral("a3")).project(QStringLiteral("A")).completed(day(1)));
    // Two open tasks, which the completed list must leave out and the second list must show.
    add(TaskBuilder(db, QStringLiteral("o1")).project(QStringLiteral("B")));
    add(TaskBuilder(db, QStringLiteral("o2")).project(QStringLiteral("A")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters params = testView(QStringLiteral("GLOBAL COMPLETED"));
    // Asks for a header row per project. The headers stand at the same level as the tasks, not
    // above them as parents.
    params.groupingStyle = 1;
    auto completed = loadModel(db, params);
    QAbstractItemModelTester tester(completed.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A header is put in wherever the project differs from that of the row before. The completion
    // order A, A, B, A has three such places, so Apples comes twice.
    QCOMPARE(dumpTree(*completed),
             (QStringList{"[INTERNAL GROUPING HEADER A] Apples", "a1", "a2",
                          "[INTERNAL GROUPING HEADER B] Bees", "b1",
                          "[INTERNAL GROUPING HEADER A] Apples", "a3"}));

    // Any other grouped list comes sorted by project first.
    TaskViewParameters everything = testView(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    everything.groupingStyle = 1;
    // Lets open and completed tasks into one list.
    everything.completedflag = 3;
    everything.sortOrder = 2;
    // Sorted by project first, each project has one header. Below it the open task comes before
    // the completed ones, and those run from newest to oldest.
    QCOMPARE(dumpTree(*loadModel(db, everything)),
             (QStringList{"[INTERNAL GROUPING HEADER A] Apples", "o2", "a1", "a2", "a3",
                          "[INTERNAL GROUPING HEADER B] Bees", "o1", "b1"}));
}

// A task tree read from parent links can be endless, so the load has to notice a task it has
// already opened. This test would hang or run out of memory if it did not.
void ActionModelLoadTest::subtaskCycleEndsInNextActions()
{
    populateProjectFixture();
    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    // The window covers the whole fixed day. Only CA has a date in it; CB gets into the tree as a
    // subtask.
    params.fromDate = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    params.tillDate = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    // P has completed tasks, yet the expected tree has no section for them in this list.
    params.showRecentlyCompleted = true;
    auto model = loadModel(m_database->db(), params);
    // CA lists its subtask CB, CB lists CA again, and that CA's CB is met a
    // second time: no further descent.
    QCOMPARE(dumpTree(*model), (QStringList{"CA", "  CB", "    CA", "      CB"}));
}

// A row limit makes every task of Next Actions read its subtasks by a
// statement of its own; without one they are read together. Both give the
// same tree.
void ActionModelLoadTest::nextActionsSubtasksAsTheirProjectsHoldThem_data()
{
    // The order has to hold among the subtasks of each parent, also when the subtasks of many
    // parents come from one read. Each data row tries it with another order or with header rows.
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("groupingStyle");
    QTest::newRow("by flag and priority") << 0 << 0;
    QTest::newRow("by name") << 4 << 0;
    QTest::newRow("manual order") << 5 << 0;
    QTest::newRow("grouped by project") << 0 << 1;
}

// Loads one fixture twice, first without and then with a row limit, and compares the two trees.
// The subtasks cover each reason for which a child may be left out, so a condition applied in one
// way of reading but not in the other shows as a difference.
void ActionModelLoadTest::nextActionsSubtasksAsTheirProjectsHoldThem()
{
    QFETCH(int, sortOrder);
    QFETCH(int, groupingStyle);
    const QSqlDatabase db = m_database->db();
    const QString plan = QStringLiteral("P");
    const QString side = QStringLiteral("S");
    const QString inbox = QStringLiteral("GLOBAL INBOX");
    add(ProjectBuilder(db, plan).name(QStringLiteral("Plan")));
    add(ProjectBuilder(db, side).name(QStringLiteral("Side")));
    // The names run against the uids: N1 is "d", N1a "c", N2 "b" and N3 "a". Order by name thus
    // differs from order by uid.
    add(TaskBuilder(db, QStringLiteral("N1"))
            .name(QStringLiteral("d"))
            .project(plan)
            .priority(2)
            .review(localSql(kWednesday, 9)));
    // N1a is in the list itself as well as below N1.
    add(TaskBuilder(db, QStringLiteral("N1a"))
            .name(QStringLiteral("c"))
            .project(plan)
            .parent(QStringLiteral("N1"))
            .review(localSql(kWednesday, 10)));
    // One level deeper, so subtasks of subtasks are read too. It is expected twice, as N1a is
    // shown in two places.
    add(TaskBuilder(db, QStringLiteral("N1a1")).name(QStringLiteral("z")).project(plan).parent(QStringLiteral("N1a")));
    add(TaskBuilder(db, QStringLiteral("N1b")).name(QStringLiteral("y")).project(plan).parent(QStringLiteral("N1")));
    // Not below N1 in this list: completed, in another project, locked,
    // trashed.
    add(TaskBuilder(db, QStringLiteral("N1c")).project(plan).parent(QStringLiteral("N1")).completed(day(3)));
    // The parent is in Plan and this task in Side: a subtask shows only when its project is that
    // of its parent.
    add(TaskBuilder(db, QStringLiteral("N1s")).project(side).parent(QStringLiteral("N1")));
    add(TaskBuilder(db, QStringLiteral("N1p")).project(plan).parent(QStringLiteral("N1")).protection(9));
    add(TaskBuilder(db, QStringLiteral("N1d")).project(plan).parent(QStringLiteral("N1")).deleted());
    add(TaskBuilder(db, QStringLiteral("N2")).name(QStringLiteral("b")).project(side).review(localSql(kWednesday, 11)));
    add(TaskBuilder(db, QStringLiteral("N2a")).name(QStringLiteral("x")).project(side).parent(QStringLiteral("N2")));
    add(TaskBuilder(db, QStringLiteral("N2a1")).project(side).parent(QStringLiteral("N2a")));
    // Has a lower name than N2a and a priority of its own, and is expected ahead of it in the
    // first data row.
    add(TaskBuilder(db, QStringLiteral("N2b"))
            .name(QStringLiteral("w"))
            .project(side)
            .parent(QStringLiteral("N2"))
            .priority(3));
    // A task of the inbox, and one of the list's own whose subtask stays
    // hidden.
    add(TaskBuilder(db, QStringLiteral("N3")).name(QStringLiteral("a")).project(inbox).review(localSql(kWednesday, 12)));
    // The inbox is not a row in the projects table of this test, but its subtasks are shown like
    // those of a project.
    add(TaskBuilder(db, QStringLiteral("N3a")).project(inbox).parent(QStringLiteral("N3")));
    add(TaskBuilder(db, QStringLiteral("N4"))
            .project(QStringLiteral("INTERNAL REVIEW TODAY"))
            .review(localSql(kWednesday, 13)));
    // Shares its project with N4 and is still left out, unlike N3a in the inbox: this project
    // value is the name of a list.
    add(TaskBuilder(db, QStringLiteral("N4a"))
            .project(QStringLiteral("INTERNAL REVIEW TODAY"))
            .parent(QStringLiteral("N4")));
    // No project and an empty one are not the same project: N5's subtask
    // does not show.
    add(TaskBuilder(db, QStringLiteral("N5")).review(localSql(kWednesday, 14)));
    add(TaskBuilder(db, QStringLiteral("N5a")).project(QStringLiteral("")).parent(QStringLiteral("N5")));
    // Both N6 and its subtask hold the empty text, which equals itself, so N6a shows. In SQL a
    // null equals nothing, not even the empty text, and that keeps N5a out.
    add(TaskBuilder(db, QStringLiteral("N6")).project(QStringLiteral("")).review(localSql(kWednesday, 15)));
    add(TaskBuilder(db, QStringLiteral("N6a")).project(QStringLiteral("")).parent(QStringLiteral("N6")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    params.fromDate = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    params.tillDate = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    params.sortOrder = sortOrder;
    params.groupingStyle = groupingStyle;
    // Loaded before rowLimit is set below, since the limit is what switches to one statement per
    // task.
    auto together = loadModel(db, params);
    QAbstractItemModelTester tester(together.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Far above the sixteen rows of the tree, so the limit changes how subtasks are read but cuts
    // nothing off.
    params.rowLimit = 1000;
    const QStringList oneByOne = dumpTree(*loadModel(db, params));
    QCOMPARE(dumpTree(*together), oneByOne);
    // Two equal trees could both be wrong, so one data row is also held against a written list.
    // The other rows need only the comparison.
    if (sortOrder == 0 && groupingStyle == 0)
        QCOMPARE(oneByOne, (QStringList{"N1", "  N1b", "  N1a", "    N1a1", "N1a", "  N1a1", "N2", "  N2b", "  N2a",
                                        "    N2a1", "N3", "  N3a", "N4", "N5", "N6", "  N6a"}));
}

// More tasks with subtasks than one statement binds.
void ActionModelLoadTest::nextActionsSubtasksOfManyTasks()
{
    const QSqlDatabase db = m_database->db();
    const QString plan = QStringLiteral("P");
    add(ProjectBuilder(db, plan).name(QStringLiteral("Plan")));
    // Every task brings one subtask, which makes 900 rows in all.
    const int tasks = 450;
    // Stops at the first failed insert instead of running through hundreds of skipped ones.
    for (int n = 0; n < tasks && m_error.isEmpty(); ++n) {
        const QString uid = QStringLiteral("T%1").arg(n, 3, 10, QLatin1Char('0'));
        // Odd numbers go to Plan and even ones to the inbox, 225 each, so the batches mix
        // projects. The review hours run from 8 to 17 and stay within the window.
        add(TaskBuilder(db, uid)
                .project(n % 2 ? plan : QStringLiteral("GLOBAL INBOX"))
                .review(localSql(kWednesday, 8 + n % 10)));
        // Has no date of its own, so it can only appear below its parent and never as a top row.
        add(TaskBuilder(db, uid + QStringLiteral("a"))
                .project(n % 2 ? plan : QStringLiteral("GLOBAL INBOX"))
                .parent(uid));
    }
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    params.fromDate = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    params.tillDate = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    auto together = loadModel(db, params);
    // Must stay above the 900 rows, or the tree read one by one would be cut short. Raise it
    // together with the number of tasks.
    params.rowLimit = 1000;
    const QStringList oneByOne = dumpTree(*loadModel(db, params));
    // Makes sure that the list compared against is complete: 450 tasks and 450 subtasks. Two trees
    // lacking the same rows would otherwise pass as equal.
    QCOMPARE(oneByOne.size(), 2 * tasks);
    QCOMPARE(dumpTree(*together), oneByOne);
}

// Folders may name each other as parent just as tasks may. The load has to end there for projects
// and for contexts, with the folder it started from not opened a second time.
void ActionModelLoadTest::subfolderCycleEnds()
{
    const QSqlDatabase db = m_database->db();
    add(ProjectBuilder(db, QStringLiteral("X1")).parent(QStringLiteral("X2")));
    add(ProjectBuilder(db, QStringLiteral("X2")).parent(QStringLiteral("X1")));
    add(TaskBuilder(db, QStringLiteral("x1")).project(QStringLiteral("X1")));
    add(TaskBuilder(db, QStringLiteral("x2")).project(QStringLiteral("X2")));
    add(ContextBuilder(db, QStringLiteral("K1")).parent(QStringLiteral("K2")));
    add(ContextBuilder(db, QStringLiteral("K2")).parent(QStringLiteral("K1")));
    // A context holds tasks through link rows, so x2 gets into K2 by this link and not by a field
    // of the task.
    add(ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("x2"), QStringLiteral("K2")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters projects = testView(QStringLiteral("X1"));
    projects.inPlaceSubfoldersFilter = 1;
    // X1 is the view itself and X2 its section. X1 is also a child of X2 but gets no section in
    // there.
    QCOMPARE(dumpTree(*loadModel(db, projects)),
             (QStringList{"x1", "[INTERNAL SECTION HEADER X2] X2", "  x2"}));
    TaskViewParameters contexts = testView(QStringLiteral("K1"), 1);
    // The context counterpart of the setting above. K1 has no task of its own, so its list begins
    // with the section of K2.
    contexts.inPlaceSubfoldersFilter = 2;
    QCOMPARE(dumpTree(*loadModel(db, contexts)),
             (QStringList{"[INTERNAL SECTION HEADER K2] K2", "  x2"}));
}

// Occurrences appear as "uid @ date" lines, one for each date of the rule that falls in the week.
// DI is a stored task and keeps its plain uid.
void ActionModelLoadTest::repeatOccurrencesOfThisWeek()
{
    const QSqlDatabase db = m_database->db();
    // DI: D's Tuesday made into a task of its own.
    const QDate sunday = kWednesday.addDays(-3);
    addRepeatingTasks(QStringLiteral("GLOBAL INBOX"));
    // Sunday plus two is Tuesday 12 March. That is why 2 is absent from the offsets expected for D
    // below.
    addInstanceOfD(QStringLiteral("DI"), QStringLiteral("GLOBAL INBOX"), sunday.addDays(2));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW THIS WEEK"), 2);
    auto model = loadModel(db, params);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList expected;
    // Later templates above earlier ones, each latest date first.
    for (int offset : {5, 3, 1})
        expected << QStringLiteral("W @ ") + localSql(sunday.addDays(offset), 8);
    // The week runs from Sunday to Saturday, the row of the date picker.
    for (int offset : {6, 5, 4, 3, 1, 0})
        expected << QStringLiteral("D @ ") + localSql(sunday.addDays(offset), 9);
    // Stored tasks follow the occurrences worked out from templates.
    expected << QStringLiteral("DI");
    QCOMPARE(dumpTree(*model), expected);

    // The same list as a project view shows no occurrences.
    TaskViewParameters asProject = testView(QStringLiteral("INTERNAL REVIEW THIS WEEK"), 0);
    // Here templates are listed as plain rows, one each. D and DI start within this week; W, which
    // started on 26 February, is not in the list.
    QCOMPARE(dumpTree(*loadModel(db, asProject)), (QStringList{"D", "DI"}));
}

void ActionModelLoadTest::repeatTemplatesSectionInNextActions()
{
    const QSqlDatabase db = m_database->db();
    // Started on Tuesday and repeats daily, so the fixed Wednesday is one of its dates.
    add(TaskBuilder(db, QStringLiteral("D"))
            .project(QStringLiteral("GLOBAL INBOX"))
            .start(localSql(kWednesday.addDays(-1), 9))
            .repeat(QStringLiteral("d01")));
    // M repeats monthly on the 1st: nothing today, but its review is today.
    add(TaskBuilder(db, QStringLiteral("M"))
            .project(QStringLiteral("GLOBAL INBOX"))
            .start(localSql(QDate(2024, 1, 1), 9))
            .review(localSql(kWednesday, 15))
            .repeat(QStringLiteral("m01:0:00")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    params.fromDate = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    params.tillDate = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    // Adds the section at the end, which lists a template itself besides its occurrence of today.
    params.showRepeatTemplates = 1;
    auto model = loadModel(db, params);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // M is expected twice, before and after the occurrence of D, while the template section holds
    // D alone.
    QCOMPARE(dumpTree(*model),
             (QStringList{"M", QStringLiteral("D @ ") + localSql(kWednesday, 9), "M",
                          "[INTERNAL REPEATING TASKS NOPROJECTUID] Repeat Templates", "  D"}));
}

// Counts are asked for without loading the list they belong to, so they have to reach the same
// number as a loaded tree by another way. The cases cover a list with a window, a project, a
// window without a start, and a single date field.
void ActionModelLoadTest::countsMatchTheShownOccurrences()
{
    const QSqlDatabase db = m_database->db();
    addRepeatingTasks(QStringLiteral("P"));
    add(TaskBuilder(db, QStringLiteral("T")).project(QStringLiteral("P")).review(localSql(kWednesday, 10)));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    // Serves only to ask for counts. It is not reloaded after DI is added, yet the project count
    // of 4 includes DI, so counts come from the database and not from the loaded rows.
    auto model = loadModel(db, testView());
    const QString nextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    const QDateTime from = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    const QDateTime till = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    // Asks for Next Actions from 00:00 to 23:59 of the fixed day. Used before and after DI is
    // added, and again against the loaded tree.
    auto countToday = [&]() {
        return model->getCountForModel(QString(), nextSteps, 2, 0, QString(), from, till, 7, 1, 1,
                                       QString(), QString(), -1, -1);
    };
    // T, and today's dates of D and W.
    QCOMPARE(countToday(), 3);
    // D's date made into a task: the instance counts, the template no more.
    addInstanceOfD(QStringLiteral("DI"), QStringLiteral("P"), kWednesday);
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    // T, DI and the date of W. If D still counted for this date, the result would be 4.
    QCOMPARE(countToday(), 3);
    // In a project view the instance also counts its template.
    QCOMPARE(model->getCountForModel(QString(), QStringLiteral("P"), 0, 0, QString(), {}, {}, 7, 1, 1,
                                     QString(), QString(), -1, -1),
             4);
    // No window start (the overdue badge): no occurrences, only the tasks
    // started before today.
    QCOMPARE(model->getCountForModel(QString(), nextSteps, 2, 0, QString(), QDateTime(), from, 7, 1, 1,
                                     QString(), QString(), -1, -1),
             2);

    // The count of Next Actions today equals the rows its tree shows.
    TaskViewParameters params = testView(nextSteps);
    params.fromDate = from;
    params.tillDate = till;
    auto shown = loadModel(db, params);
    // rowCount takes top rows only, which is enough here because none of these tasks has subtasks.
    QCOMPARE(shown->rowCount(), countToday());

    // T is the one task with a review date, at 10:00 that day.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("review_dt"), from, till), 1);
    // The end of the span is not part of it: a review at exactly 10:00 is not counted when the
    // span ends at 10:00.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("review_dt"), from,
                                            XAFormats::localDateTime(kWednesday, QTime(10, 0))),
             0);
    // Text that is not a plain field name counts nothing. Had it become part of the condition, it
    // would have matched every row.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("uid) or (1=1"), from, till), 0);
}

void ActionModelLoadTest::treeSearchesAndSections()
{
    populateProjectFixture();
    TaskViewParameters params = projectView();
    auto model = loadModel(m_database->db(), params);

    // A task is found by its uid alone, at any depth; the second argument matters only for section
    // rows.
    const QModelIndex t1b1 = model->indexForUID(QStringLiteral("T1b1"), QStringLiteral("ignored"));
    QCOMPARE(t1b1.data(ActionModel::UidRole).toString(), QStringLiteral("T1b1"));
    QCOMPARE(t1b1.column(), 0);
    // All section headers share this uid, so it finds nothing without the project given as second
    // argument.
    QVERIFY(!model->indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), QString()).isValid());
    const QModelIndex sectionR = model->indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("R"));
    QCOMPARE(sectionR.data(ActionModel::NameRole).toString(), QStringLiteral("Roof"));
    QCOMPARE(model->parseIndexForSectionUID(QStringLiteral("R"), nullptr), sectionR);
    QVERIFY(!model->indexForUID(QStringLiteral("nowhere"), QString()).isValid());

    const QModelIndex r1 = model->indexForUID(QStringLiteral("R1"), QString());
    // The nearest header counts: R1 lies in R, which itself lies in Q, and the answer is R.
    QCOMPARE(model->sectionHeaderForIndex(r1), sectionR);
    // T1 stands above the first section and so belongs to none.
    QVERIFY(!model->sectionHeaderForIndex(model->index(0, 0)).isValid());
    // T1 is row 0 and T2 row 1, so the first header, that of Q, is at row 2.
    QCOMPARE(model->nextSectionStartsAtRow(model->index(0, 0), false), 2);
    QCOMPARE(model->nextSectionStartsAtRow(model->index(0, 0), true), -1);

    const QModelIndexList completed = model->listOfAllRecentlyCompletedIndexes(QModelIndex());
    // One section inside Q and one at the top level for P, so the search has to go into nested
    // sections.
    QCOMPARE(completed.size(), 2);
    QCOMPARE(completed.at(0).data(ActionModel::UidRole).toString(), QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    QCOMPARE(model->getProjectsUIDListForModel(), (QStringList{"P", "Q", "R"}));
    // Starting from the invalid root index, the list has one entry per row of the tree and none
    // for the root.
    QCOMPARE(model->flatListOfAllIndexes(QModelIndex()).size(), dumpTree(*model).size());
    // Starting from a real row, that row is included: T1, T1a, T1b and T1b1.
    QCOMPARE(model->flatListOfAllIndexes(model->index(0, 0)).size(), 4);
    QCOMPARE(model->getItemsUIDListForModel().first(), QStringLiteral("T1"));
}

void ActionModelLoadTest::partialReloadKeepsThePlace()
{
    populateProjectFixture();
    TaskViewParameters byName = testView(QStringLiteral("P"));
    byName.sortOrder = TaskViewParameters::ByName;
    auto model = loadModel(m_database->db(), byName);
    // Both spies are attached after the load, so they count only what the partial reloads send.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // The statement changes the stored row without telling the model, which goes on showing the
    // old name until it is asked to reload the item.
    QVERIFY(ActionModelSqlAccess::runCommand(*model, QStringLiteral("update aiitems set name='Zulu' where uid='T1'")));
    model->reloadItemWithUID(QStringLiteral("T1"), true);
    // By name, "Zulu" belongs after "Beta". The task staying at row 0 shows that the row was
    // refreshed in place and not sorted again.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Zulu")); // same row
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);
    // QC belongs to Q and is not in this list. With false an unknown uid is passed over; with
    // true, below, it makes the model reload as a whole.
    model->reloadItemWithUID(QStringLiteral("QC"), false);
    QCOMPARE(reset.count(), 0);
    model->reloadItemWithUID(QStringLiteral("QC"), true);
    QCOMPARE(reset.count(), 1);
    // An empty uid never leads to a full reload, even with true.
    model->reloadItemWithUID(QString(), true);
    QCOMPARE(reset.count(), 1);
}

void ActionModelLoadTest::contextsOfTheShownTasks()
{
    populateProjectFixture();
    const QSqlDatabase db = m_database->db();
    add(ContextBuilder(db, QStringLiteral("Home")));
    add(ContextBuilder(db, QStringLiteral("Boss")));
    add(ContextBuilder(db, QStringLiteral("Gone")).deleted());
    // Hangs on the deepest subtask, so the contexts have to be gathered from the whole tree and
    // not just from its top rows.
    add(ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("T1b1"), QStringLiteral("Home")));
    // Links of this type are reported only when the argument is true, which is why Boss is absent
    // from the first list below.
    add(ContextLinkBuilder::forTask(db, QStringLiteral("L2"), QStringLiteral("T2"), QStringLiteral("Boss"))
            .type(QStringLiteral("R")));
    // The link is intact but its context is deleted, so it must not appear in either list.
    add(ContextLinkBuilder::forTask(db, QStringLiteral("L3"), QStringLiteral("T2"), QStringLiteral("Gone")));
    add(ContextLinkBuilder::forTask(db, QStringLiteral("L4"), QStringLiteral("R1"), QStringLiteral("Home")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    auto model = loadModel(db, testView(QStringLiteral("P")));
    QCOMPARE(model->getContextsUIDListForModel(false), QStringList{"Home"});
    QCOMPARE(model->getContextsUIDListForModel(true), (QStringList{"Boss", "Home"}));
    QVERIFY(loadModel(db, testView(QStringLiteral("R")))->getContextsUIDListForModel(false).size() == 1);
    // No task has this project, so the list is empty and there is nothing to look up.
    QVERIFY(loadModel(db, testView(QStringLiteral("none")))->getContextsUIDListForModel(true).isEmpty());
}

void ActionModelLoadTest::aggregatesOverTheTree()
{
    const QSqlDatabase db = m_database->db();
    // Counts as fully done because it is completed, without a progress value of its own.
    add(TaskBuilder(db, QStringLiteral("A")).project(QStringLiteral("P")).duration(60).completed(day(1)));
    add(TaskBuilder(db, QStringLiteral("B"))
            .project(QStringLiteral("P"))
            .duration(60)
            .with(QStringLiteral("progresspercent"), 50));
    add(TaskBuilder(db, QStringLiteral("C")).project(QStringLiteral("P")).duration(90));
    // Has no duration, so it shows as a row but has no weight in the sums.
    add(TaskBuilder(db, QStringLiteral("N")).project(QStringLiteral("P")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    TaskViewParameters withCompleted = testView(QStringLiteral("P"));
    withCompleted.completedflag = TaskViewParameters::OpenAndCompletedTasks;
    auto model = loadModel(db, withCompleted);
    QCOMPARE(model->rowCount(), 4);
    // 60 + 60 + 90, with nothing added for N. The weighted progress below is 9000 / 210 = 42.86,
    // and the fraction is dropped, not rounded.
    QCOMPARE(model->totalDuration(QModelIndex()), 210);
    // (60 × 100 + 60 × 50 + 90 × 0) / 210 minutes.
    QCOMPARE(model->totalProgressPercent(QModelIndex()), 42);
    // With no durations the weighted mean would divide by zero; the result is 0 instead.
    auto withoutDurations = loadModel(db, testView(QStringLiteral("none")));
    QCOMPARE(withoutDurations->totalProgressPercent(QModelIndex()), 0);
    // The lower bound is excluded and the upper one included. A also lasts 60 minutes but is
    // completed, and N without a duration is not counted.
    QCOMPARE(model->getItemCountForDuration(0, 60), 1);   // open tasks only: B
    QCOMPARE(model->getItemCountForDuration(60, 120), 1); // C; 60 belongs to the lower bucket
}

// Events come one per row and in the order of the tree, each with the texts a reminder shows.
void ActionModelLoadTest::reminderCandidatesInPreOrder()
{
    populateProjectFixture();
    const QSqlDatabase db = m_database->db();
    // The comment is given as HTML, to be turned into plain text for the event.
    add(TaskBuilder(db, QStringLiteral("H"))
            .name(QStringLiteral("Html"))
            .project(QStringLiteral("GLOBAL INBOX"))
            .htmlComment(QStringLiteral("<p>first</p><p>second</p>"))
            .review(localSql(kWednesday, 16)));
    // The same list with a plain comment, whose line break has to stay.
    add(TaskBuilder(db, QStringLiteral("N"))
            .project(QStringLiteral("P"))
            .comment(QStringLiteral("one\ntwo"))
            .review(localSql(kWednesday, 17)));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    params.fromDate = XAFormats::localDateTime(kWednesday, QTime(0, 0));
    params.tillDate = XAFormats::localDateTime(kWednesday, QTime(23, 59));
    params.sortOrder = 0;
    auto model = loadModel(db, params);
    const QList<ActionModel::NotificationEvent> events = model->getNotificationListForModel();
    QStringList uids;
    for (const auto &event : events)
        uids << event.uid;
    // Uids hold no spaces, so removing them strips only the indentation and leaves the uids row by
    // row. CA and CB stand twice in this tree, so they are expected twice among the events.
    QCOMPARE(uids, dumpTree(*model).replaceInStrings(QStringLiteral(" "), QString()));
    const auto html = std::find_if(events.cbegin(), events.cend(),
                                   [](const ActionModel::NotificationEvent &e) { return e.uid == QLatin1String("H"); });
    // Has to come before the checks below, which read through the iterator.
    QVERIFY(html != events.cend());
    // The two paragraphs are joined by one space, so the text fits on a single line.
    QCOMPARE(html->comment, QStringLiteral("first second"));
    // The inbox has no project row in this test, so its name does not come from the projects that
    // were inserted.
    QCOMPARE(html->projectName, QStringLiteral("Inbox"));
    QCOMPARE(html->reviewDT, XAFormats::localDateTime(kWednesday, QTime(16, 0)));
    // Dates that were never set arrive as invalid values, not as some default date.
    QVERIFY(!html->startDT.isValid() && !html->dueDT.isValid() && !html->repeatDT.isValid());
    const auto plain = std::find_if(events.cbegin(), events.cend(),
                                    [](const ActionModel::NotificationEvent &e) { return e.uid == QLatin1String("N"); });
    QCOMPARE(plain->comment, QStringLiteral("one\ntwo"));
    QCOMPARE(plain->projectName, QStringLiteral("Plan"));
    QVERIFY(loadModel(db, testView())->getNotificationListForModel().isEmpty());
}

void ActionModelLoadTest::reloadsFreeTheOldTree()
{
    populateProjectFixture();
    TaskViewParameters byName = testView(QStringLiteral("P"));
    byName.sortOrder = TaskViewParameters::ByName;
    auto model = loadModel(m_database->db(), byName);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList before = dumpTree(*model);
    // Taken from the first load, so it refers to a row that the reloads below replace.
    const QPersistentModelIndex held = model->index(0, 0);
    for (int n = 0; n < 20; ++n)
        model->reloadItems();
    // Each reload has to start from an empty tree. Rows left over from an earlier round would show
    // here as extra lines.
    QCOMPARE(dumpTree(*model), before);
    // A persistent index of an earlier load does not survive the reset.
    QVERIFY(!held.isValid());
}

// The lengths lie on both sides of the limit, because a list load may bring one character more
// than a head.
void ActionModelLoadTest::longNotesLoadAsHeadsAndReadWhole_data()
{
    QTest::addColumn<int>("length");
    const int head = ActionModel::kNoteHeadLength;
    QTest::newRow("short") << 12;
    QTest::newRow("exactly a head") << head;
    QTest::newRow("one past a head") << head + 1;
    QTest::newRow("three heads") << 3 * head + 7;
}

// Follows one note through its states in a fixed order: head from the list load, whole after the
// first read through the model, head again after a reload. Reading the comment earlier would spoil
// the check of the head.
void ActionModelLoadTest::longNotesLoadAsHeadsAndReadWhole()
{
    QFETCH(int, length);
    // Every character differs from its neighbours, so a head taken at the
    // wrong place shows.
    QString note;
    note.reserve(length);
    // Runs through a to z and starts over, so position 25 is z and position 26 is a again.
    for (int i = 0; i < length; ++i)
        note += QChar(u'a' + i % 26);
    const QSqlDatabase db = m_database->db();
    add(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Plan")));
    add(TaskBuilder(db, QStringLiteral("N"))
            .name(QStringLiteral("Noted"))
            .project(QStringLiteral("P"))
            .with(QStringLiteral("comment"), note));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    // Built directly and loaded by the constructor, as no DeferredLoad is given.
    ActionModel model(db, TaskViewParameters(QStringLiteral("P")));
    const QModelIndex index = model.indexForUID(QStringLiteral("N"), QString());
    QVERIFY(index.isValid());
    // The list holds at most one character past the head ...
    const QString head = model.noteHead(index);
    // A note no longer than that is held complete, since left() then gives all of it. One of
    // exactly head length stays at head length, so the extra character shows where more may
    // follow.
    QCOMPARE(head, note.left(ActionModel::kNoteHeadLength + 1));
    // ... enough for the same preview as the whole note.
    QCOMPARE(XADBHelper::notePreviewText(head), XADBHelper::notePreviewText(note));
    // Whoever reads the note through the model gets all of it, and the row
    // keeps it.
    QCOMPARE(index.sibling(index.row(), ActionModel::CommentColumn).data().toString(), note);
    // The same call as before now gives the whole note, because the read through the model has
    // replaced the head in the row.
    QCOMPARE(model.noteHead(index), note);
    // A fresh load reads the head again; a one-off read of the task is whole.
    model.reloadItems();
    // The reload has reset the model, so the earlier index must not be used any more and the row
    // is looked up anew.
    const QModelIndex again = model.indexForUID(QStringLiteral("N"), QString());
    // A short note keeps its full length; a longer one is back to the head and one character.
    QCOMPARE(model.noteHead(again).size(), qMin(length, ActionModel::kNoteHeadLength + 1));
    QCOMPARE(model.loadItemByUID(QStringLiteral("N")).value(ActionModel::CommentColumn).toString(), note);
}

void ActionModelLoadTest::deferredModelReadsOnFirstUse_data()
{
    // Names the call that is to be the first one on the model. The literals below are stored as
    // QString, matching the type of the column.
    QTest::addColumn<QString>("reader");
    QTest::newRow("row count") << "rowCount";
    QTest::newRow("index") << "index";
    QTest::newRow("root item") << "rootItem";
    QTest::newRow("lookup by UID") << "indexForUID";
}

void ActionModelLoadTest::deferredModelReadsOnFirstUse()
{
    QFETCH(QString, reader);
    populateProjectFixture();
    const TaskViewParameters params = projectView();
    // The tag picks the constructor that keeps the parameters but reads no rows yet.
    ActionModel deferred(m_database->db(), params, ActionModel::DeferredLoad{});
    QVERIFY(!deferred.isLoaded());
    // Comes from the parameters, so asking for it does not start the load.
    QCOMPARE(deferred.currentModelUID(), params.selectedProjectUID);
    // Written after the model was made: its first reader sees it.
    QVERIFY(add(
        TaskBuilder(m_database->db(), QStringLiteral("T9")).name(QStringLiteral("Zulu")).project(QStringLiteral("P"))));

    // Just one of the calls is made per data row. After the first one the model is loaded, and a
    // second would prove nothing.
    if (reader == QLatin1String("rowCount"))
        QVERIFY(deferred.rowCount() > 0);
    else if (reader == QLatin1String("index"))
        QVERIFY(deferred.index(0, 0).isValid());
    else if (reader == QLatin1String("rootItem"))
        QVERIFY(deferred.rootItem()->childCount() > 0);
    else
        QVERIFY(deferred.indexForUID(QStringLiteral("T9"), QString()).isValid());

    QVERIFY(deferred.isLoaded());
    // Attached only now, because the tester itself calls rowCount and index and would load the
    // model before the reader under test.
    QAbstractItemModelTester tester(&deferred, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Loaded after T9 was written as well, so both models saw the same rows.
    auto eager = loadModel(m_database->db(), params);
    QCOMPARE(dumpTree(deferred), dumpTree(*eager));
    QVERIFY(dumpTree(deferred).contains(QStringLiteral("T9")));
}

// The class has Q_OBJECT and is defined in a source file, so the generated moc code has to be
// included below it.
KESTRUNE_TEST(ActionModelLoadTest)
#include "actionmodelloadtest.moc"
