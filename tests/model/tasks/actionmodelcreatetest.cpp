/*
 * Tests how ActionModel creates, duplicates, copies and moves tasks and turns a repeat occurrence
 * into a task of its own. Before a test runs, the clock is frozen and a new database gets the
 * shared task fixture plus the projects W, V and N. The test then obtains a model, loaded from the
 * database or assembled by hand, and calls the method in question. Results are checked on two
 * sides: the columns, context links and change-log rows read back from the database, and the rows
 * and signals of the model.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"
#include "taskmodelharness.h"
#include "taskviewtesting.h"

#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// QtTest calls init and cleanup around each data row, not just around each function, so a row may
// change or rename tables without disturbing the next. The _data functions run outside that pair,
// when m_database is empty, and therefore must not call db().
class ActionModelCreateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void siblingInAProjectView_data();
    void siblingInAProjectView();
    void siblingOutsideTheShownTree_data();
    void siblingOutsideTheShownTree();
    void siblingInAContextView_data();
    void siblingInAContextView();
    void child_data();
    void child();
    void failedInsertsReturnNothing();
    void aTaskWhoseLinksCannotBeStoredIsNotCreated();

    void duplicateCopiesLinksAndAttachments();
    void duplicateWithoutTargetAppends();
    void duplicateOfAnUnknownTaskDoesNothing();
    void taskIntoACollection_data();
    void taskIntoACollection();

    void moveToAProject_data();
    void moveToAProject();
    void moveByTargetUID_data();
    void moveByTargetUID();
    void copyToAProject_data();
    void copyToAProject();

    void materialiseAnOccurrence_data();
    void materialiseAnOccurrence();
    void materialiseRefuses();

private:
    // QSqlDatabase is a handle that shares its connection when copied. The result is usable while
    // m_database is set, that is between init and cleanup.
    QSqlDatabase db() const { return m_database->db(); }
    // Reads the table rather than the model, so a value that the model merely shows does not pass.
    // SQL NULL comes back as the text <NULL>, which keeps it apart from an empty string; the
    // expectations below rely on that difference.
    QString stored(const QString &field, const QString &uid) const
    {
        return storedValue(db(), QStringLiteral("aiitems"), field, uid);
    }
    // "context:type" of the live links of a task, sorted.
    QStringList linksOf(const QString &uid) const;
    // A row by its UID, a section row by its folder, "section/uid" a row
    // inside a top-level section.
    QModelIndex shownRow(ActionModel &model, const QString &target) const;
    // The loaded tree of W with its sub-project and Recently Completed
    // sections, or of today's Next Actions with a Repeat Templates section.
    WatchedModel shownTree(const QString &view);

    // Models are locals of the test functions, so they are gone before cleanup drops the database
    // they work on.
    std::unique_ptr<TestDatabase> m_database;
};

namespace {

// The instant frozen in init, written the way the tables hold it. Change both together, or the
// checks on created_dt and on the completion date will fail.
const QString kNow = QStringLiteral("2024-03-06 12:00:05 +0000");

} // namespace

void ActionModelCreateTest::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so the parameter types of layoutChanged and
    // layoutAboutToBeChanged must be registered before a spy is attached to them.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void ActionModelCreateTest::init()
{
    // Set before the fixture and the models are built, so that code asking Clock during the setup
    // gets the same instant as the calls under test.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QString error = populateTaskFixture(db());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Keeps the first error and skips the rows after it, so the message names the cause and not a
    // consequence. The failure is collected as text because a QVERIFY inside the lambda would
    // leave the lambda alone, and init would carry on.
    auto add = [&error](auto &&row) {
        if (error.isEmpty() && !row.insert())
            error = row.lastError();
    };
    // W gives new tasks its values, V lets children inherit, N gives nothing.
    add(ProjectBuilder(db(), QStringLiteral("W"))
            .with(QStringLiteral("task_type"), 1)
            .with(QStringLiteral("task_priority"), 2)
            .with(QStringLiteral("protectionlevel"), 1)
            .with(QStringLiteral("defaults_behaviour"), 2));
    // V's own type is 1 while its task VP has type 2. A child of VP is expected to get 2, which
    // tells inheriting from the parent apart from taking the project's value.
    add(ProjectBuilder(db(), QStringLiteral("V"))
            .with(QStringLiteral("defaults_behaviour"), 1)
            .with(QStringLiteral("task_type"), 1));
    // N has a type and a priority but leaves defaults_behaviour unset. New tasks in it are
    // expected to have 0 for both, so the two values here are bait: if they show up in a task, the
    // setting was ignored.
    add(ProjectBuilder(db(), QStringLiteral("N"))
            .with(QStringLiteral("task_type"), 1)
            .with(QStringLiteral("task_priority"), 2));
    // New tasks in W are expected to carry this link, which linksOf prints as Desk: because its
    // type is empty.
    add(ContextLinkBuilder::forProject(db(), QStringLiteral("WL1"), QStringLiteral("W"),
                                       QStringLiteral("Desk")));
    add(TaskBuilder(db(), QStringLiteral("W1")).name(QStringLiteral("a")).project(QStringLiteral("W")));
    add(TaskBuilder(db(), QStringLiteral("W2")).name(QStringLiteral("b")).project(QStringLiteral("W")));
    add(TaskBuilder(db(), QStringLiteral("W2a")).project(QStringLiteral("W")).parent(QStringLiteral("W2")));
    // Completed five days before the frozen clock, which puts W3 in the Recently Completed section
    // when a view asks for it.
    add(TaskBuilder(db(), QStringLiteral("W3"))
            .name(QStringLiteral("c"))
            .project(QStringLiteral("W"))
            .completed(QStringLiteral("2024-03-01 10:00:00 +0000")));
    add(TaskBuilder(db(), QStringLiteral("VP"))
            .project(QStringLiteral("V"))
            .taskType(2)
            .priority(3)
            .protection(1)
            .flagged(3));
    // Gives V a Recently Completed section, so the test for a child without a parent row can tell
    // a place above the section (row 1) from one at the end (row 2).
    add(TaskBuilder(db(), QStringLiteral("VC"))
            .project(QStringLiteral("V"))
            .completed(QStringLiteral("2024-03-02 10:00:00 +0000")));
    // Two live links and a deleted one. A child of VP is expected to get Bob:R and Carl: but not
    // Kim:A, so copying links without looking at the deleted flag would be noticed.
    add(ContextLinkBuilder::forTask(db(), QStringLiteral("VL1"), QStringLiteral("VP"), QStringLiteral("Carl")));
    add(ContextLinkBuilder::forTask(db(), QStringLiteral("VL2"), QStringLiteral("VP"), QStringLiteral("Bob"))
            .type(QStringLiteral("R")));
    add(ContextLinkBuilder::forTask(db(), QStringLiteral("VL3"), QStringLiteral("VP"), QStringLiteral("Kim"))
            .type(QStringLiteral("A"))
            .deleted());
    add(TaskBuilder(db(), QStringLiteral("N1")).project(QStringLiteral("N")));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ActionModelCreateTest::cleanup()
{
    // QtTest runs cleanup after a failed test as well, so neither the database nor the frozen
    // clock reaches the tests that follow.
    m_database.reset();
    Clock::reset();
}

QStringList ActionModelCreateTest::linksOf(const QString &uid) const
{
    QSqlQuery query(db());
    // A live link may hold 0 or NULL in deleted_flag. The NULL case has to be named, because in
    // SQL a comparison of NULL with 0 is not true and such links would drop out.
    query.prepare(QStringLiteral("select contextuid, type from aiitemcontext where itemuid=?"
                                 " and (deleted_flag=0 or deleted_flag is null)"));
    query.addBindValue(uid);
    QStringList links;
    if (query.exec()) {
        // Trimming makes a type stored as a blank read like an empty one: Home with either gives
        // Home:.
        while (query.next())
            links << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString().trimmed();
    }
    // The query asks for no order, so the list is sorted here. Expected lists have to be written
    // in the same order, for example Anna:A, Home:, People:.
    links.sort();
    return links;
}

// Inserts the extra rows its tree needs and then loads the model, so the order matters: rows added
// later would not be in the loaded tree. Call it once per test, since a second call would insert
// the same uids again. W gets the project tree; another view name gets the Next Actions setup.
WatchedModel ActionModelCreateTest::shownTree(const QString &view)
{
    // QVERIFY2 leaves its function with a bare return, which would not compile in a function that
    // returns a WatchedModel. The void lambda makes room for it.
    auto add = [this](auto &&row) { QVERIFY2(row.insert(), qPrintable(row.lastError())); };
    WatchedModel watched;
    if (view == QLatin1String("W")) {
        // a (W1), b (W2 {W2a}), the sub-project WQ's section {WQ1}, then
        // Recently Completed {c (W3)}.
        add(ProjectBuilder(db(), QStringLiteral("WQ")).parent(QStringLiteral("W")));
        add(TaskBuilder(db(), QStringLiteral("WQ1")).project(QStringLiteral("WQ")));
        // Both settings are needed for the tree described above: one puts WQ's tasks in a section
        // inside W, the other adds the section with W3. Without them the row numbers in the data
        // tables would not hold.
        TaskViewParameters params = testView(view);
        params.inPlaceSubfoldersFilter = 1;
        params.showRecentlyCompleted = true;
        watched.model = loadModel(db(), params);
    } else {
        // The occurrence of RTa, NA1, then Repeat Templates {RTa}.
        add(TaskBuilder(db(), QStringLiteral("RTa"))
                .project(QStringLiteral("P"))
                .start(QStringLiteral("2024-03-06 09:00:00 +0000"))
                .repeat(QStringLiteral("d01")));
        add(TaskBuilder(db(), QStringLiteral("NA1"))
                .project(QStringLiteral("P"))
                .review(QStringLiteral("2024-03-06 15:00:00 +0000")));
        TaskViewParameters params = testView(view);
        // The window covers the frozen day in UTC from 00:00 to 23:59. RTa starts at 09:00 and NA1
        // has its review at 15:00, so both fall inside it.
        params.fromDate = QDateTime(QDate(2024, 3, 6), QTime(0, 0), Qt::UTC);
        params.tillDate = QDateTime(QDate(2024, 3, 6), QTime(23, 59), Qt::UTC);
        params.showRepeatTemplates = 1;
        params.showRecentlyCompleted = true;
        watched.model = loadModel(db(), params);
    }
    // Watching begins after the load, so the load itself goes unobserved and what follows is the
    // change made by the test.
    watch(watched);
    return watched;
}

// Tries the readings of target in order: a section/uid path, the uid of a row, the folder of a
// section header, and last the folder of a Repeat Templates row. A uid therefore wins over a
// section of the same name. The index is invalid when nothing matches, and the caller has to check
// that.
QModelIndex ActionModelCreateTest::shownRow(ActionModel &model, const QString &target) const
{
    // "section/uid" is a row inside a top-level section, where the same UID
    // also stands higher up (a template below its occurrence rows).
    const QStringList path = target.split(QLatin1Char('/'));
    // INTERNAL REPEATING TASKS/RTa splits into the uid of a top-level row and the uid of a row
    // inside it.
    if (path.size() == 2) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex section = model.index(row, 0);
            // Section rows can share one uid, so a section without the wanted child does not end
            // the search; the loop goes on to the next top-level row.
            if (model.index(row, ActionModel::UidColumn).data().toString() != path.first())
                continue;
            for (int child = 0; child < model.rowCount(section); ++child) {
                if (model.index(child, ActionModel::UidColumn, section).data().toString() == path.last())
                    return model.index(child, 0, section);
            }
        }
        // There is no fall back to the plain search here. For RTa it would find the occurrence
        // higher up, and the test would pass or fail on the wrong row.
        return {};
    }
    const QModelIndex found = model.indexForUID(target, QString());
    if (found.isValid())
        return found;
    // A section row by the folder it stands for.
    const QModelIndex section = model.indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), target);
    if (section.isValid())
        return section;
    // The Repeat Templates row has a uid of its own instead of INTERNAL SECTION HEADER, so the
    // lookup above misses it. Its project column holds the folder, which is NOPROJECTUID in the
    // data row that looks for it.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, ActionModel::UidColumn).data().toString()
                == QLatin1String("INTERNAL REPEATING TASKS")
            && model.index(row, ActionModel::ProjectUidColumn).data().toString() == target)
            return model.index(row, 0);
    }
    return {};
}

// ---- Beside a shown row -------------------------------------------------------------

void ActionModelCreateTest::siblingInAProjectView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("target");
    // -1 leaves the place to the model, while 0 asks for the first row.
    QTest::addColumn<int>("insertBeforeRow");
    // -1 keeps the type the project gives. A chosen type replaces just that value: with 2, W's 1 2
    // 1 becomes 2 2 1.
    QTest::addColumn<int>("aidType");
    QTest::addColumn<QString>("shownParent");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("storedParent");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("defaults"); // type priority protection

    const QString w = QStringLiteral("W");
    const QString nextActions = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    // Not a stored uid but the word the test itself puts in when the new row has no parent,
    // meaning the top level.
    const QString root = QStringLiteral("UID");
    const QString null = QStringLiteral("<NULL>");
    // W: a, b {W2a}, WQ's section {WQ1}, Recently Completed {c}.
    QTest::newRow("nothing selected") << w << QString() << -1 << -1 << root << 2 << null << w
                                      << QStringLiteral("1 2 1");
    // a is row 0 and b is row 1, so 2 is the first place after the tasks and pushes WQ's section
    // down. Appending at the very end would give 4.
    QTest::newRow("beside a task, above the sections") << w << QStringLiteral("W1") << -1 << -1 << root << 2
                                                       << null << w << QStringLiteral("1 2 1");
    QTest::newRow("beside a task at row 0") << w << QStringLiteral("W2") << 0 << -1 << root << 0 << null << w
                                            << QStringLiteral("1 2 1");
    QTest::newRow("task type chosen") << w << QStringLiteral("W1") << -1 << 2 << root << 2 << null << w
                                      << QStringLiteral("2 2 1");
    // W2 already shows W2a at row 0, so the new sibling stands at 1. It shares W2a's parent in the
    // tree and in super_uid.
    QTest::newRow("beside a subtask") << w << QStringLiteral("W2a") << -1 << -1 << QStringLiteral("W2") << 1
                                      << QStringLiteral("W2") << w << QStringLiteral("1 2 1");
    // The section stands for WQ, so the task is filed there and not in the open project W. It
    // follows WQ1 at row 1, and since WQ sets no values of its own, W's 1 2 1 must not appear.
    QTest::newRow("into a sub-project section") << w << QStringLiteral("WQ") << -1 << -1
                                                << QStringLiteral("INTERNAL SECTION HEADER") << 1 << null
                                                << QStringLiteral("WQ") << QStringLiteral("0 0 0");
    // The section row is no parent task.
    QTest::newRow("beside a task in Recently Completed") << w << QStringLiteral("W3") << -1 << -1
                                                         << QStringLiteral("INTERNAL RECENTLY COMPLETED") << 1
                                                         << null << w << QStringLiteral("1 2 1");
    // Next Actions: the occurrence of RTa, NA1, Repeat Templates {RTa}.
    QTest::newRow("beside an occurrence row") << nextActions << QStringLiteral("RTa") << -1 << -1 << root << 2
                                              << null << QStringLiteral("P") << QStringLiteral("0 0 3");
    // The Repeat Templates row stands for no project and no parent.
    QTest::newRow("beside the Repeat Templates row") << nextActions << QStringLiteral("NOPROJECTUID") << -1 << -1
                                                     << root << 2 << null << QStringLiteral("GLOBAL INBOX")
                                                     << QStringLiteral("0 0 0");
    // The path picks the template row and not its occurrence. RTa is row 0 of the section, so the
    // new task shows at 1; super_uid stays NULL because the section is no task.
    QTest::newRow("beside a repeat template") << nextActions << QStringLiteral("INTERNAL REPEATING TASKS/RTa")
                                              << -1 << -1 << QStringLiteral("INTERNAL REPEATING TASKS") << 1
                                              << null << QStringLiteral("P") << QStringLiteral("0 0 3");
}

void ActionModelCreateTest::siblingInAProjectView()
{
    QFETCH(QString, view);
    QFETCH(QString, target);
    QFETCH(int, insertBeforeRow);
    QFETCH(int, aidType);
    QFETCH(QString, shownParent);
    QFETCH(int, position);
    QFETCH(QString, storedParent);
    QFETCH(QString, project);
    QFETCH(QString, defaults);

    WatchedModel m = shownTree(view);
    QModelIndex index;
    // An invalid index means that nothing is selected, which is a case of its own. A named target
    // that cannot be found has to stop the test here, or it would quietly be tested as that other
    // case.
    if (!target.isEmpty()) {
        index = shownRow(*m, target);
        QVERIFY(index.isValid());
    }
    // The spies are attached once the tree is loaded, so the single insertion and the single
    // layout change counted at the end belong to the call below.
    QSignalSpy inserted(m.model.get(), &ActionModel::rowsInserted);
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);

    // The apostrophe in the title shows whether the text reaches the table intact. The three empty
    // strings after it stand for values that were not given, and the last argument asks for the
    // row to be shown.
    const QString uid = m->appendRowAsSibling(insertBeforeRow, index, aidType,
                                              QStringLiteral("Buy Bob's paint"), QString(), QString(),
                                              QString(), true);
    QVERIFY(!uid.isEmpty());

    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(stored(QStringLiteral("super_uid"), uid), storedParent);
    QCOMPARE(stored(QStringLiteral("name"), uid), QStringLiteral("Buy Bob's paint"));
    // Three kinds of nothing are told apart here: flagged is written as 0, url as an empty text
    // and review_dt as NULL.
    QCOMPARE(stored(QStringLiteral("flagged"), uid), QStringLiteral("0"));
    QCOMPARE(stored(QStringLiteral("url"), uid), QString(QLatin1String("")));
    QCOMPARE(stored(QStringLiteral("review_dt"), uid), QStringLiteral("<NULL>"));
    QCOMPARE(stored(QStringLiteral("created_dt"), uid), kNow);
    QCOMPARE(QStringList({stored(QStringLiteral("task_type"), uid), stored(QStringLiteral("priority"), uid),
                          stored(QStringLiteral("protectionlevel"), uid)})
                 .join(QLatin1Char(' ')),
             defaults);
    QCOMPARE(changeLogRows(db(), QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid), 1);

    // The node stands where it was asked for and is announced.
    const QModelIndex shown = m->indexForUID(uid, QString());
    QVERIFY(shown.isValid());
    QCOMPARE(shown.row(), position);
    // The parent's uid is read from column 2 of the parent's own row, which takes the grandparent
    // as the index to look under. Without a valid parent the word for the top level is used.
    const QString parentUID = shown.parent().isValid()
                                  ? m->index(shown.parent().row(), 2, shown.parent().parent()).data().toString()
                                  : QStringLiteral("UID");
    QCOMPARE(parentUID, shownParent);
    QCOMPARE(m->index(shown.row(), ActionModel::ProjectUidColumn, shown.parent()).data().toString(), project);
    // One task must give exactly one announced insertion; a second would mean that views are told
    // of a row twice.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(layout.size(), 1);
}

void ActionModelCreateTest::siblingOutsideTheShownTree_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("addToCurrentView");
    QTest::addColumn<QString>("addToProject");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("shareTag");
    QTest::addColumn<QStringList>("links");

    const QString inbox = QStringLiteral("GLOBAL INBOX");
    const QString null = QStringLiteral("<NULL>");
    // The open view is a built-in list and no project, so the task goes to the inbox without
    // links.
    QTest::newRow("review panel") << QStringLiteral("INTERNAL REVIEW TODAY") << 2 << true << QString()
                                  << inbox << null << QStringList();
    QTest::newRow("built-in list in the project form") << QStringLiteral("INTERNAL REVIEW NEXT STEPS") << 0
                                                       << true << QString() << inbox << null << QStringList();
    // Hiding the new row changes the display alone: the open view W still decides the project and
    // hands over its link to Desk.
    QTest::newRow("project view, not shown") << QStringLiteral("W") << 0 << false << QString()
                                             << QStringLiteral("W") << null
                                             << QStringList{QStringLiteral("Desk:")};
    QTest::newRow("review panel, not shown") << QStringLiteral("INTERNAL REVIEW TODAY") << 2 << false
                                             << QString() << inbox << null << QStringList();
    // A named project goes before the open one. With W open the task lands in P and gets P's links
    // Anna:A and Home:, not W's Desk:.
    QTest::newRow("into a named project") << QStringLiteral("W") << 0 << false << QStringLiteral("P")
                                          << QStringLiteral("P") << null
                                          << QStringList{QStringLiteral("Anna:A"), QStringLiteral("Home:")};
    // S is shared under the tag team-7, and a task created in it is expected to carry the tag in
    // informonprogress. In the other rows that column stays NULL.
    QTest::newRow("into a shared project") << QStringLiteral("W") << 0 << false << QStringLiteral("S")
                                           << QStringLiteral("S") << QStringLiteral("team-7") << QStringList();
}

void ActionModelCreateTest::siblingOutsideTheShownTree()
{
    QFETCH(QString, view);
    QFETCH(int, loadflag);
    QFETCH(bool, addToCurrentView);
    QFETCH(QString, addToProject);
    QFETCH(QString, project);
    QFETCH(QString, shareTag);
    QFETCH(QStringList, links);

    WatchedModel m = watchedModel(db(), view, loadflag);
    // rowCount() without an argument counts the top level, which is where a task created without a
    // selection is expected.
    const int rowsBefore = m->rowCount();
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);
    // A date two days after the frozen clock, so it cannot be mistaken for a value taken from the
    // clock. It is expected unchanged in the table and, if the row is shown, in the model too.
    const QString review = QStringLiteral("2024-03-08 08:00:00 +0000");
    const QString uid = m->appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("x"), QString(), review,
                                              addToProject, addToCurrentView);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(stored(QStringLiteral("informonprogress"), uid), shareTag);
    QCOMPARE(stored(QStringLiteral("review_dt"), uid), review);
    QCOMPARE(linksOf(uid), links);
    // With addToCurrentView off the tree must stay as it is and announce no layout change,
    // although the task is stored either way.
    QCOMPARE(m->rowCount(), rowsBefore + (addToCurrentView ? 1 : 0));
    QCOMPARE(layout.size(), addToCurrentView ? 1 : 0);
    if (addToCurrentView) {
        const QModelIndex shown = m->indexForUID(uid, QString());
        QCOMPARE(shown.sibling(shown.row(), ActionModel::ReviewDtColumn).data().toString(), review);
    }
}

void ActionModelCreateTest::siblingInAContextView_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("addToCurrentView");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("links");

    // The links come from two sides: Anna:A and Home: belong to project P, People: is the context
    // of the open view.
    QTest::newRow("beside a task of the context") << QStringLiteral("T1") << true << QStringLiteral("P")
                                                  << QStringList{QStringLiteral("Anna:A"), QStringLiteral("Home:"),
                                                                 QStringLiteral("People:")};
    // T2 stands in the section of Work, so the new task is linked to Work in place of People; P's
    // own two links come along as before.
    QTest::newRow("beside a task of a sub-context") << QStringLiteral("T2") << true << QStringLiteral("P")
                                                    << QStringList{QStringLiteral("Anna:A"), QStringLiteral("Home:"),
                                                                   QStringLiteral("Work:")};
    // A context is no project: such a task would be shown nowhere.
    QTest::newRow("into a sub-context's section") << QStringLiteral("Work") << true
                                                  << QStringLiteral("GLOBAL INBOX")
                                                  << QStringList{QStringLiteral("Work:")};
    // With no neighbour to take a project from, the inbox is used. The view's context is still
    // linked, so the task would turn up in the list it was made in.
    QTest::newRow("nothing selected") << QString() << true << QStringLiteral("GLOBAL INBOX")
                                      << QStringList{QStringLiteral("People:")};
    QTest::newRow("not shown") << QString() << false << QStringLiteral("GLOBAL INBOX")
                               << QStringList{QStringLiteral("People:")};
}

void ActionModelCreateTest::siblingInAContextView()
{
    QFETCH(QString, target);
    QFETCH(bool, addToCurrentView);
    QFETCH(QString, project);
    QFETCH(QStringList, links);

    // The tree is put together by hand: T1 at row 0 and the section for Work at row 1 with T2
    // inside. The lookup of Work by index(1, 0) further down depends on this order.
    auto model = makeModel(db(), QStringLiteral("People"), 1);
    addTaskRow(model->rootItem(), QStringLiteral("T1"), QStringLiteral("P"));
    addTaskRow(addHeaderRow(model->rootItem(), QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("Work")),
               QStringLiteral("T2"), QStringLiteral("P"));
    // The pointer has moved into m, so model is empty from here on and m has to be used instead.
    WatchedModel m{std::move(model), nullptr};
    watch(m);
    const QModelIndex index =
        target.isEmpty() ? QModelIndex()
                         : (target == QLatin1String("Work") ? m->index(1, 0) : m->indexForUID(target, QString()));

    const QString uid = m->appendRowAsSibling(-1, index, -1, QStringLiteral("x"), QString(), QString(),
                                              QString(), addToCurrentView);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(linksOf(uid), links);
}

// ---- Below a shown row -------------------------------------------------------------------

void ActionModelCreateTest::child_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("aidType");
    QTest::addColumn<QString>("storedParent");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("values"); // type priority protection flagged
    QTest::addColumn<QStringList>("links");
    // -1 says that the task must hang below the named parent. Another value is the top-level row
    // where it must stand instead, for parents that cannot take a child and for calls without a
    // parent.
    QTest::addColumn<int>("topLevelRow"); // -1: below the parent

    const QString null = QStringLiteral("<NULL>");
    const QString inbox = QStringLiteral("GLOBAL INBOX");
    QTest::newRow("project values") << QStringLiteral("W") << 0 << QStringLiteral("W1") << -1
                                    << QStringLiteral("W1") << QStringLiteral("W") << QStringLiteral("1 2 1 0")
                                    << QStringList{QStringLiteral("Desk:")} << -1;
    // As with siblings, the chosen type 2 replaces the project's 1 and leaves priority 2 and
    // protection 1 alone.
    QTest::newRow("project values, type chosen") << QStringLiteral("W") << 0 << QStringLiteral("W1") << 2
                                                 << QStringLiteral("W1") << QStringLiteral("W")
                                                 << QStringLiteral("2 2 1 0") << QStringList{QStringLiteral("Desk:")}
                                                 << -1;
    // Type 1 is passed, yet 2 is expected: where a project lets children inherit, VP's type 2,
    // priority 3, protection 1 and flag 3 win over the argument. The links follow the parent as
    // well, without the deleted one to Kim.
    QTest::newRow("inherited from the parent") << QStringLiteral("V") << 0 << QStringLiteral("VP") << 1
                                               << QStringLiteral("VP") << QStringLiteral("V")
                                               << QStringLiteral("2 3 1 3")
                                               << QStringList{QStringLiteral("Bob:R"), QStringLiteral("Carl:")} << -1;
    // Above V's Recently Completed section, where the next load puts it.
    QTest::newRow("inherit without a parent row") << QStringLiteral("V") << 0 << QString() << 1 << null
                                                  << QStringLiteral("V") << QStringLiteral("0 0 0 0")
                                                  << QStringList() << 1;
    // The argument asks for type 1 and N itself holds 1, but 0 is expected. Without a
    // defaults_behaviour in the project neither takes effect on a child.
    QTest::newRow("no defaults") << QStringLiteral("N") << 0 << QStringLiteral("N1") << 1
                                 << QStringLiteral("N1") << QStringLiteral("N") << QStringLiteral("0 0 0 0")
                                 << QStringList() << -1;
    // W: a, b {W2a}, Recently Completed {c (W3)}; both land above the section.
    QTest::newRow("below a completed task") << QStringLiteral("W") << 0 << QStringLiteral("W3") << -1 << null
                                            << QStringLiteral("W") << QStringLiteral("1 2 1 0")
                                            << QStringList{QStringLiteral("Desk:")} << 2;
    // The index handed in is valid but belongs to a section row. Its uid must not end up in
    // super_uid, so the task becomes a top-level one at row 2, after a and b.
    QTest::newRow("below a section row") << QStringLiteral("W") << 0 << QStringLiteral("INTERNAL RECENTLY COMPLETED")
                                         << -1 << null << QStringLiteral("W") << QStringLiteral("1 2 1 0")
                                         << QStringList{QStringLiteral("Desk:")} << 2;
    // Both lists are empty today.
    QTest::newRow("top of a built-in list") << QStringLiteral("INTERNAL REVIEW TODAY") << 0 << QString() << -1
                                            << null << inbox << QStringLiteral("0 0 0 0") << QStringList() << 0;
    // The row has no links expected, not even to the context of the view. This differs from
    // appendRowAsSibling, which links a task to People when nothing is selected.
    QTest::newRow("top of a context view") << QStringLiteral("People") << 1 << QString() << -1 << null
                                           << inbox << QStringLiteral("0 0 0 0") << QStringList() << 0;
}

void ActionModelCreateTest::child()
{
    QFETCH(QString, view);
    QFETCH(int, loadflag);
    QFETCH(QString, parent);
    QFETCH(int, aidType);
    QFETCH(QString, storedParent);
    QFETCH(QString, project);
    QFETCH(QString, values);
    QFETCH(QStringList, links);
    QFETCH(int, topLevelRow);

    TaskViewParameters params = testView(view, loadflag);
    params.showRecentlyCompleted = true;
    WatchedModel m{loadModel(db(), params), nullptr};
    watch(m);
    const QModelIndex parentIndex = parent.isEmpty() ? QModelIndex() : m->indexForUID(parent, QString());
    // Catches a parent named in the table but absent from the tree, which would otherwise run as
    // the case without a parent.
    QCOMPARE(parentIndex.isValid(), !parent.isEmpty());
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);

    const QString uid = m->appendRowAsChild(0, parentIndex, aidType, QStringLiteral("child"), QString(),
                                            QString(), QString(), true);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(stored(QStringLiteral("super_uid"), uid), storedParent);
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(QStringList({stored(QStringLiteral("task_type"), uid), stored(QStringLiteral("priority"), uid),
                          stored(QStringLiteral("protectionlevel"), uid), stored(QStringLiteral("flagged"), uid)})
                 .join(QLatin1Char(' ')),
             values);
    QCOMPARE(linksOf(uid), links);
    // From here the display is checked: either the last child of the given parent or a fixed row
    // at the top level.
    const QModelIndex shown = m->indexForUID(uid, QString());
    if (topLevelRow < 0) {
        // parent() yields an index in the first column, so the given index is brought to column 0
        // of its row before the two are compared.
        QCOMPARE(shown.parent(), parentIndex.sibling(parentIndex.row(), 0));
        QCOMPARE(shown.row(), m->rowCount(parentIndex) - 1);
        // W1 had no child before the call. Once a row hangs below another, the model must no
        // longer report itself as flat.
        QVERIFY(!m->isFlatModel());
    } else {
        QVERIFY(!shown.parent().isValid());
        QCOMPARE(shown.row(), topLevelRow);
    }
    QCOMPARE(layout.size(), 1);
}

void ActionModelCreateTest::aTaskWhoseLinksCannotBeStoredIsNotCreated()
{
    // W hands its context link to every new task; without the link table
    // the task, its links and its log rows form one unit that cannot stand.
    WatchedModel m = shownTree(QStringLiteral("W"));
    const QModelIndex w1 = m->indexForUID(QStringLiteral("W1"), QString());
    // Both counts are taken before the calls, so they can be compared with the state afterwards.
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    const int rows = m->rowCount();
    QSqlQuery query(db());
    // Renaming leaves the rows in place and makes statements that name aiitemcontext fail, while
    // aiitems can still be written. It happens after the tree is loaded, so the failure hits the
    // creating calls and not the load.
    QVERIFY(query.exec(QStringLiteral("alter table aiitemcontext rename to aiitemcontext_elsewhere")));
    // Ends the statement, so it does not stay active on the connection while the model does its
    // own writing.
    query.finish();

    QCOMPARE(m->appendRowAsSibling(-1, w1, -1, QStringLiteral("x"), QString(), QString(), QString(), true),
             QString());
    QCOMPARE(m->appendRowToCollection(QStringLiteral("W"), QStringLiteral("y"), QString(), QString(),
                                      QString(), QString(), QString(), QString()),
             QString());
    // An unchanged count means that no task without its links is left behind, and the empty log
    // means that no entry speaks of a task that does not exist. The tree must not have gained a
    // row either.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
    QCOMPARE(changeLogRows(db()), 0);
    QCOMPARE(m->rowCount(), rows);
}

void ActionModelCreateTest::failedInsertsReturnNothing()
{
    WatchedModel m = shownTree(QStringLiteral("W"));
    const QModelIndex w1 = m->indexForUID(QStringLiteral("W1"), QString());
    QSqlQuery query(db());
    // The tree and w1 are taken first because the load needs this table. After the renaming, a new
    // task can no longer be stored.
    QVERIFY(query.exec(QStringLiteral("alter table aiitems rename to aiitems_elsewhere")));
    QSignalSpy inserted(m.model.get(), &ActionModel::rowsInserted);
    // Watched together with layoutChanged, because the two signals form a pair: announcing a
    // change and then giving up would leave attached views waiting for the second one.
    QSignalSpy about(m.model.get(), &ActionModel::layoutAboutToBeChanged);
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);
    const int rows = m->rowCount();

    QCOMPARE(m->appendRowAsSibling(-1, w1, -1, QStringLiteral("x"), QString(), QString(), QString(), true),
             QString());
    QCOMPARE(m->appendRowAsChild(0, w1, -1, QStringLiteral("x"), QString(), QString(), QString(), true),
             QString());
    QCOMPARE(m->appendRowToCollection(QStringLiteral("W"), QStringLiteral("x"), QString(), QString(),
                                      QString(), QString(), QString(), QString()),
             QString());
    // Copying fails in the same way, since it has to read its source from the renamed table and
    // write the copy to it.
    QCOMPARE(m->copyAIItemToAIProject(QStringLiteral("W1"), QStringLiteral("P"), true, false, true), QString());

    QCOMPARE(m->rowCount(), rows);
    QCOMPARE(m->rowCount(w1), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(about.size(), 0);
    QCOMPARE(layout.size(), 0);
    QCOMPARE(changeLogRows(db()), 0);
    // The link table was not renamed, so links could still be written for a task that was not. The
    // fixture's own links belong to tasks whose uids begin with T or V; a row outside these would
    // be such a leftover.
    QCOMPARE(
        RowBuilder::countRows(db(), QStringLiteral("aiitemcontext"),
                              QStringLiteral("itemuid not like 'T%'") + QStringLiteral(" and itemuid not like 'V%'")),
        0);
}

// ---- Duplicates and tasks filed into a project --------------------------------------------

void ActionModelCreateTest::duplicateCopiesLinksAndAttachments()
{
    // The original is filled with values that a copy could lose or alter: a name with an
    // apostrophe, two dates, an empty comment, a lane and a progress of 40.
    QVERIFY(TaskBuilder(db(), QStringLiteral("W1a"))
                .name(QStringLiteral("Ask Bob's help"))
                .project(QStringLiteral("W"))
                .parent(QStringLiteral("W1"))
                .start(QStringLiteral("2024-03-07 09:00:00 +0000"))
                .due(QStringLiteral("2024-03-09 09:00:00 +0000"))
                .comment(QString(QLatin1String("")))
                .priority(2)
                .lane(QStringLiteral("L1"))
                .with(QStringLiteral("progresspercent"), 40)
                .insert());
    // A second child of W1 makes the place of the copy meaningful: directly below the original is
    // row 1, while appending would give row 2.
    QVERIFY(TaskBuilder(db(), QStringLiteral("W1b")).project(QStringLiteral("W")).parent(QStringLiteral("W1")).insert());
    QVERIFY(ContextLinkBuilder::forTask(db(), QStringLiteral("DL1"), QStringLiteral("W1a"), QStringLiteral("Carl")).insert());
    QVERIFY(ContextLinkBuilder::forTask(db(), QStringLiteral("DL2"), QStringLiteral("W1a"), QStringLiteral("Bob"))
                .type(QStringLiteral("R"))
                .insert());
    // The two attachments complement each other. The file has content but no rating, the link has
    // a rating of 4 and an apostrophe but no content, so NULL must stay NULL in both columns.
    RowBuilder file(db(), QStringLiteral("aiattachments"));
    file.set(QStringLiteral("uid"), QStringLiteral("AT1"))
        .set(QStringLiteral("itemuid"), QStringLiteral("W1a"))
        .set(QStringLiteral("link"), QStringLiteral("notes.txt"))
        .set(QStringLiteral("att_type"), QStringLiteral("FILE"))
        .set(QStringLiteral("attachment"), QStringLiteral("aGVsbG8="));
    QVERIFY(file.insert());
    RowBuilder link(db(), QStringLiteral("aiattachments"));
    link.set(QStringLiteral("uid"), QStringLiteral("AT2"))
        .set(QStringLiteral("itemuid"), QStringLiteral("W1a"))
        .set(QStringLiteral("link"), QStringLiteral("https://example.org/it's"))
        .set(QStringLiteral("att_type"), QStringLiteral("URL"))
        .set(QStringLiteral("rating"), 4);
    QVERIFY(link.insert());

    WatchedModel m = watchedModel(db(), QStringLiteral("W"), 0);
    const QModelIndex original = m->indexForUID(QStringLiteral("W1a"), QString());
    // Confirms the start position that the expected row 1 of the copy is reckoned from.
    QCOMPARE(original.row(), 0);
    QSignalSpy inserted(m.model.get(), &ActionModel::rowsInserted);
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);

    const QString uid = m->appendRowAsSiblingUsingTemplate(-1, original, QStringLiteral("W1a"));
    QVERIFY(!uid.isEmpty());

    for (const QString &field : {QStringLiteral("name"), QStringLiteral("aiprojects_uid"),
                                 QStringLiteral("super_uid"), QStringLiteral("start_dt"),
                                 QStringLiteral("end_dt"), QStringLiteral("priority"),
                                 QStringLiteral("kanban_uid"), QStringLiteral("progresspercent")})
        QCOMPARE(stored(field, uid), stored(field, QStringLiteral("W1a")));
    // The comment is compared on its own because it is not copied literally: the original holds an
    // empty text, the copy is expected to hold NULL.
    QCOMPARE(stored(QStringLiteral("comment"), uid), QStringLiteral("<NULL>"));
    QCOMPARE(stored(QStringLiteral("duration"), uid), QStringLiteral("<NULL>"));
    QCOMPARE(stored(QStringLiteral("created_dt"), uid), kNow);
    QCOMPARE(linksOf(uid), (QStringList{QStringLiteral("Bob:R"), QStringLiteral("Carl:")}));

    QSqlQuery query(db());
    // Sorting by link puts the https entry before notes.txt, which is the order of the expected
    // list.
    query.prepare(QStringLiteral("select uid, link, rating, att_type, attachment from aiattachments"
                                 " where itemuid=? order by link"));
    query.addBindValue(uid);
    QVERIFY(query.exec());
    QStringList attachments;
    QStringList newUIDs{uid};
    while (query.next()) {
        newUIDs << query.value(0).toString();
        QStringList values;
        // Columns 1 to 4 are joined by bars; column 0, the new uid, is collected above because its
        // value cannot be predicted. NULL is spelled out, since toString() alone would make it
        // look like an empty text. The file reads notes.txt|NULL|FILE|aGVsbG8=.
        for (int column = 1; column <= 4; ++column)
            values << (query.value(column).isNull() ? QStringLiteral("NULL") : query.value(column).toString());
        attachments << values.join(QLatin1Char('|'));
    }
    QCOMPARE(attachments, (QStringList{QStringLiteral("https://example.org/it's|4|URL|NULL"),
                                       QStringLiteral("notes.txt|NULL|FILE|aGVsbG8=")}));
    QVERIFY(query.exec(QStringLiteral("select uid from aiitemcontext where itemuid='") + uid
                       + QLatin1Char('\'')));
    while (query.next())
        newUIDs << query.value(0).toString();
    // One entry per new row, every new UID its own.
    QCOMPARE(newUIDs.size(), 5);
    QCOMPARE(QSet<QString>(newUIDs.begin(), newUIDs.end()).size(), 5);
    QCOMPARE(changeLogRows(db()), 5);
    for (const QString &newUID : qAsConst(newUIDs))
        QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog"), QStringLiteral("uid=?"), {newUID}), 1);

    // The copy stands directly below its original.
    const QModelIndex copy = m->indexForUID(uid, QString());
    QCOMPARE(copy.row(), 1);
    QCOMPARE(copy.parent(), original.parent());
    // The original, its copy and W1b.
    QCOMPARE(m->rowCount(original.parent()), 3);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(layout.size(), 1);
}

void ActionModelCreateTest::duplicateWithoutTargetAppends()
{
    // Completed and in the trash, so the copy can show whether those two states are carried over.
    QVERIFY(TaskBuilder(db(), QStringLiteral("WX"))
                .project(QStringLiteral("W"))
                .completed(QStringLiteral("2024-03-01 10:00:00 +0000"))
                .deleted()
                .insert());
    WatchedModel m = watchedModel(db(), QStringLiteral("W"), 0);
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);
    const QString uid = m->appendRowAsSiblingUsingTemplate(-1, QModelIndex(), QStringLiteral("WX"));
    QVERIFY(!uid.isEmpty());
    QCOMPARE(m->index(m->rowCount() - 1, ActionModel::UidColumn).data().toString(), uid);
    // Appending at the end expects no layoutChanged, whereas a duplicate placed beside a given row
    // expects one.
    QCOMPARE(layout.size(), 0);
    // A completed task in the trash gives a completed copy in the trash.
    QCOMPARE(stored(QStringLiteral("completed_dt"), uid), QStringLiteral("2024-03-01 10:00:00 +0000"));
    QCOMPARE(stored(QStringLiteral("deleted_flag"), uid), QStringLiteral("1"));
}

void ActionModelCreateTest::duplicateOfAnUnknownTaskDoesNothing()
{
    WatchedModel m = watchedModel(db(), QStringLiteral("W"), 0);
    QSignalSpy inserted(m.model.get(), &ActionModel::rowsInserted);
    // An unknown uid and an empty one are treated alike: an empty result, no row in the tree and
    // no log entry.
    QCOMPARE(m->appendRowAsSiblingUsingTemplate(-1, QModelIndex(), QStringLiteral("NOPE")), QString());
    QCOMPARE(m->appendRowAsSiblingUsingTemplate(-1, QModelIndex(), QString()), QString());
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(changeLogRows(db()), 0);
}

void ActionModelCreateTest::taskIntoACollection_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("project and title") << QStringLiteral("P") << QString() << QString() << QStringLiteral("P")
                                       << QStringList{QStringLiteral("Anna:A"), QStringLiteral("Home:")};
    // A collection with a parent: the task is stored below W1 and still gets its link from the
    // project W. The note holds markup and an apostrophe and is expected back unchanged.
    QTest::newRow("with a note and a parent") << QStringLiteral("W") << QStringLiteral("<p>it's</p>")
                                              << QStringLiteral("W1") << QStringLiteral("W")
                                              << QStringList{QStringLiteral("Desk:")};
    // The built-in list is no project, so the task is filed in the inbox without links.
    QTest::newRow("a built-in list") << QStringLiteral("INTERNAL REVIEW TODAY") << QString() << QString()
                                     << QStringLiteral("GLOBAL INBOX") << QStringList();
}

void ActionModelCreateTest::taskIntoACollection()
{
    QFETCH(QString, collection);
    QFETCH(QString, comment);
    QFETCH(QString, parent);
    QFETCH(QString, project);
    QFETCH(QStringList, links);

    WatchedModel m = watchedModel(db(), QStringLiteral("W"), 0);
    QSignalSpy inserted(m.model.get(), &ActionModel::rowsInserted);
    const QString start = QStringLiteral("2024-03-10 08:00:00 +0000");
    // Only the start date is passed; the empty strings around it must end up as NULL, not as empty
    // texts, as the check on end_dt shows.
    const QString uid = m->appendRowToCollection(collection, QStringLiteral("Call O'Neill"),
                                                 QStringLiteral("https://example.org"), QString(), start,
                                                 QString(), comment, parent);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(stored(QStringLiteral("name"), uid), QStringLiteral("Call O'Neill"));
    QCOMPARE(stored(QStringLiteral("start_dt"), uid), start);
    QCOMPARE(stored(QStringLiteral("end_dt"), uid), QStringLiteral("<NULL>"));
    QCOMPARE(stored(QStringLiteral("comment"), uid), comment.isEmpty() ? QStringLiteral("<NULL>") : comment);
    // Expected to be 1 when the task has a note and NULL when it has none.
    QCOMPARE(stored(QStringLiteral("delegatedto"), uid), comment.isEmpty() ? QStringLiteral("<NULL>")
                                                                           : QStringLiteral("1"));
    QCOMPARE(stored(QStringLiteral("super_uid"), uid), parent.isEmpty() ? QStringLiteral("<NULL>") : parent);
    QCOMPARE(stored(QStringLiteral("informonprogress"), uid), QStringLiteral("<NULL>"));
    QCOMPARE(linksOf(uid), links);
    // The address passed as the third argument becomes an attachment row of type URL that belongs
    // to the new task.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiattachments"), QStringLiteral("itemuid=? and att_type='URL'"),
                                   {uid}),
             1);
    // No row is announced, even when the collection is W, the very project this model shows.
    QCOMPARE(inserted.size(), 0);
}

// ---- Copy and move ---------------------------------------------------------------------------

void ActionModelCreateTest::moveToAProject_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("shareTag");
    QTest::newRow("shared project") << QStringLiteral("S") << QStringLiteral("team-7");
    QTest::newRow("plain project") << QStringLiteral("Q") << QStringLiteral("<NULL>");
    // Through setProjectUIDForUID this uid is stored like a project: deleted_flag stays NULL.
    // moveAIItemToAIProject, tested below, reads the same uid as the trash.
    QTest::newRow("reserved project, like any other") << QStringLiteral("GLOBAL DELETED") << QStringLiteral("<NULL>");
    QTest::newRow("no project") << QString() << QStringLiteral("<NULL>");
}

void ActionModelCreateTest::moveToAProject()
{
    QFETCH(QString, project);
    QFETCH(QString, shareTag);
    QSqlQuery query(db());
    // An old tag is planted so that the outcome proves something: the shared project must replace
    // it with team-7, the others must clear it to NULL. Written by plain SQL, it leaves no entry
    // in the change log.
    QVERIFY(query.exec(QStringLiteral("update aiitems set informonprogress='old' where uid='T1b'")));
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    QSignalSpy layout(m.model.get(), &ActionModel::layoutChanged);

    QVERIFY(m->setProjectUIDForUID(QStringLiteral("T1b"), project, true, false));
    // Moving to no project stores an empty text and not NULL, unlike the share tag next to it.
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), QStringLiteral("T1b")),
             project.isEmpty() ? QString(QLatin1String("")) : project);
    QCOMPARE(stored(QStringLiteral("informonprogress"), QStringLiteral("T1b")), shareTag);
    // Parent, state and subtasks stay as they were.
    QCOMPARE(stored(QStringLiteral("super_uid"), QStringLiteral("T1b")), QStringLiteral("T1"));
    QCOMPARE(stored(QStringLiteral("deleted_flag"), QStringLiteral("T1b")), QStringLiteral("<NULL>"));
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), QStringLiteral("T1b1")), QStringLiteral("Q"));
    QCOMPARE(changeLogRows(db()), 1);
    // This way of moving rebuilds the whole model once, while moveAIItemToAIProject is expected to
    // cause no reset.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(layout.size(), 1);
}

void ActionModelCreateTest::moveByTargetUID_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("deleted");

    const QString done = QStringLiteral("2024-03-05 09:00:00 +0000");
    const QString null = QStringLiteral("<NULL>");
    // Trashing sets the flag and leaves the project P and the earlier completion date as they
    // were.
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << QStringLiteral("P") << done << QStringLiteral("1");
    // The completion date becomes the frozen time although the task was already completed, so the
    // older date is overwritten.
    QTest::newRow("completed") << QStringLiteral("GLOBAL COMPLETED") << QStringLiteral("P") << kNow << null;
    // The inbox is the target that undoes things: it changes the project and clears both the
    // completion date and the trash flag.
    QTest::newRow("inbox reopens") << QStringLiteral("GLOBAL INBOX") << QStringLiteral("GLOBAL INBOX") << null << null;
    // The reserved uids are matched by case. In lower case the text is stored as a project, and
    // the task is reopened and taken out of the trash as with another project.
    QTest::newRow("lower case is a project like any other") << QStringLiteral("global deleted")
                                                            << QStringLiteral("global deleted") << null << null;
}

void ActionModelCreateTest::moveByTargetUID()
{
    QFETCH(QString, target);
    QFETCH(QString, project);
    QFETCH(QString, completed);
    QFETCH(QString, deleted);
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    // T1b is completed; it is put in the trash by hand first unless trashing is tested.
    if (target != QLatin1String("GLOBAL DELETED")) {
        // The flag is set beforehand so that NULL afterwards proves the move cleared it. The query
        // lives in this block and is gone before the model writes.
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("update aiitems set deleted_flag=1 where uid='T1b'")));
        // Completing does not take a task out of the trash, so the 1 set just above must survive.
        // The table says NULL for this row, and the expectation is adjusted here.
        if (target == QLatin1String("GLOBAL COMPLETED"))
            deleted = QStringLiteral("1");
    }
    QVERIFY(m->moveAIItemToAIProject(QStringLiteral("T1b"), target));
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), QStringLiteral("T1b")), project);
    QCOMPARE(stored(QStringLiteral("completed_dt"), QStringLiteral("T1b")), completed);
    QCOMPARE(stored(QStringLiteral("deleted_flag"), QStringLiteral("T1b")), deleted);
    QCOMPARE(stored(QStringLiteral("deleted_dt"), QStringLiteral("T1b")), QStringLiteral("<NULL>"));
    // The flag set by hand above is not logged, so the one UPDATE entry is the move's own.
    QCOMPARE(changeLogRows(db(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1b")), 1);
    QCOMPARE(reset.size(), 0);
}

void ActionModelCreateTest::copyToAProject_data()
{
    QTest::addColumn<bool>("toTopLevel");
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<bool>("adoptShareTag");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("shareTag");

    const QString done = QStringLiteral("2024-03-05 09:00:00 +0000");
    const QString null = QStringLiteral("<NULL>");
    // The flags work separately: toTopLevel drops the parent T1, reopen off keeps the completion
    // date, and adoptShareTag takes team-7 from S in place of the old tag.
    QTest::newRow("as the list copy does") << true << false << true << null << done << QStringLiteral("team-7");
    // The reverse of each flag: the parent stays, the completion date is cleared, and the old tag
    // is kept although the target is shared.
    QTest::newRow("reopened, below its parent") << false << true << false << QStringLiteral("T1") << null
                                                << QStringLiteral("old");
}

void ActionModelCreateTest::copyToAProject()
{
    QFETCH(bool, toTopLevel);
    QFETCH(bool, reopen);
    QFETCH(bool, adoptShareTag);
    QFETCH(QString, parent);
    QFETCH(QString, completed);
    QFETCH(QString, shareTag);

    QSqlQuery query(db());
    // The doubled apostrophe is SQL for a single one, so the name is Bob's. Progress, lane and the
    // two repeat columns are filled here because the copy must leave them NULL, which would prove
    // nothing if they were empty in the source.
    QVERIFY(query.exec(QStringLiteral("update aiitems set informonprogress='old', name='Bob''s',"
                                      " progresspercent=40, kanban_uid='L1', repeat_dt='x',"
                                      " repeat_super_uid='T2', duration=15 where uid='T1b'")));
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    const QString uid = m->copyAIItemToAIProject(QStringLiteral("T1b"), QStringLiteral("S"), toTopLevel, reopen,
                                                 adoptShareTag);
    QVERIFY(!uid.isEmpty());
    QVERIFY(uid != QLatin1String("T1b"));
    QCOMPARE(stored(QStringLiteral("aiprojects_uid"), uid), QStringLiteral("S"));
    QCOMPARE(stored(QStringLiteral("name"), uid), QStringLiteral("Bob's"));
    QCOMPARE(stored(QStringLiteral("super_uid"), uid), parent);
    QCOMPARE(stored(QStringLiteral("completed_dt"), uid), completed);
    QCOMPARE(stored(QStringLiteral("informonprogress"), uid), shareTag);
    // Going through a double makes the check independent of whether the table returns 15 or 15.0.
    QCOMPARE(QString::number(stored(QStringLiteral("duration"), uid).toDouble()), QStringLiteral("15"));
    QCOMPARE(stored(QStringLiteral("created_dt"), uid), kNow);
    for (const QString &field : {QStringLiteral("progresspercent"), QStringLiteral("kanban_uid"),
                                 QStringLiteral("repeat_dt"), QStringLiteral("repeat_super_uid")})
        QCOMPARE(stored(field, uid), QStringLiteral("<NULL>"));
    QCOMPARE(changeLogRows(db(), QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid), 1);
    // Together with the line above this says that the copy's own entry is the whole log: nothing
    // is recorded for the subtask T1b1 or for the source.
    QCOMPARE(changeLogRows(db()), 1);
    QCOMPARE(reset.size(), 0);
    // An unknown source gives an empty uid, as the other creating methods do.
    QCOMPARE(m->copyAIItemToAIProject(QStringLiteral("NOPE"), QStringLiteral("S"), true, false, true), QString());
}

// ---- Repeat instances ------------------------------------------------------------------------

void ActionModelCreateTest::materialiseAnOccurrence_data()
{
    // The cell the call starts from. The title, the uid and a further column are tried, because
    // the method must find the row's data whichever cell was chosen.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("occurrence");
    QTest::newRow("from the title cell") << 0 << QStringLiteral("2024-05-03 07:00:00 +0000");
    QTest::newRow("from the UID cell") << 2 << QStringLiteral("2024-05-03 07:00:00 +0000");
    // An empty occurrence date is treated differently by the two columns it feeds: repeat_dt keeps
    // the empty text, review_dt becomes NULL.
    QTest::newRow("without a date") << 5 << QString(QLatin1String(""));
}

void ActionModelCreateTest::materialiseAnOccurrence()
{
    QFETCH(int, column);
    QFETCH(QString, occurrence);

    // The template has its own dates, progress, lane and parent T2. The new task must not take
    // these over, so they are filled in to make a wrong copy visible.
    QVERIFY(TaskBuilder(db(), QStringLiteral("RT"))
                .name(QStringLiteral("Bin's day"))
                .project(QStringLiteral("S"))
                .repeat(QStringLiteral("w01:0000010"))
                .start(QStringLiteral("2024-03-01 07:00:00 +0000"))
                .due(QStringLiteral("2024-03-01 08:00:00 +0000"))
                .review(QStringLiteral("2024-03-02 07:00:00 +0000"))
                .priority(2)
                .duration(20)
                .comment(QStringLiteral("out by 7"))
                .with(QStringLiteral("informonprogress"), QStringLiteral("team-7"))
                .with(QStringLiteral("progresspercent"), 30)
                .lane(QStringLiteral("L1"))
                .with(QStringLiteral("super_uid"), QStringLiteral("T2"))
                .insert());
    int n = 0;
    for (const QString &type : {QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                QStringLiteral("I"), QStringLiteral("X")}) {
        const QString context = QStringList{QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Carl"),
                                            QStringLiteral("Alice"), QStringLiteral("Kim"), QStringLiteral("Home")}
                                    .at(n);
        // The null string is replaced by an empty one, so the column holds an empty text and not
        // NULL. n is raised here, after it has picked the context.
        QVERIFY(ContextLinkBuilder::forTask(db(), QStringLiteral("RL%1").arg(n++), QStringLiteral("RT"), context)
                    .type(type.isNull() ? QString(QLatin1String("")) : type)
                    .insert());
    }
    auto model = makeModel(db(), QStringLiteral("S"), 0);
    // An occurrence has no row in the table. It is imitated by loading the template's record and
    // overwriting its repeat date, so the shown row still bears the uid RT.
    QList<QVariant> record = model->loadItemByUID(QStringLiteral("RT"));
    record[ActionModel::RepeatDtColumn] = occurrence;
    // Inserted straight into the root item before the model is watched, since this way of adding a
    // row announces nothing.
    model->rootItem()->insertChild(0, new ActionItem(record, model->rootItem()));
    WatchedModel m{std::move(model), nullptr};
    watch(m);
    QSignalSpy changed(m.model.get(), &ActionModel::dataChanged);

    QVERIFY(m->createRepeatPatternInstance(m->index(0, column)));

    // The method returns just a bool, so the new uid is read from the row it changed. It must
    // differ from RT, or the row would still show the template.
    const QString uid = m->index(0, ActionModel::UidColumn).data().toString();
    QVERIFY(uid != QLatin1String("RT"));
    // The date of the occurrence becomes the review date. The template's own start, due and review
    // dates are not carried over.
    QCOMPARE(stored(QStringLiteral("review_dt"), uid), occurrence.isEmpty() ? QStringLiteral("<NULL>") : occurrence);
    QCOMPARE(stored(QStringLiteral("repeat_dt"), uid), occurrence);
    for (const QString &field : {QStringLiteral("start_dt"), QStringLiteral("end_dt"), QStringLiteral("repeat"),
                                 QStringLiteral("progresspercent"), QStringLiteral("kanban_uid")})
        QCOMPARE(stored(field, uid), QStringLiteral("<NULL>"));
    // Both columns point to the template. super_uid must not be T2, the template's own parent.
    QCOMPARE(stored(QStringLiteral("super_uid"), uid), QStringLiteral("RT"));
    QCOMPARE(stored(QStringLiteral("repeat_super_uid"), uid), QStringLiteral("RT"));
    for (const QString &field : {QStringLiteral("name"), QStringLiteral("aiprojects_uid"), QStringLiteral("priority"),
                                 QStringLiteral("duration"), QStringLiteral("comment"),
                                 QStringLiteral("informonprogress")})
        QCOMPARE(stored(field, uid), stored(field, QStringLiteral("RT")));
    QCOMPARE(stored(QStringLiteral("created_dt"), uid), kNow);
    // Five of the six links arrive; Home with the type X does not.
    QCOMPARE(linksOf(uid), (QStringList{QStringLiteral("Alice:C"), QStringLiteral("Anna:"), QStringLiteral("Bob:R"),
                                        QStringLiteral("Carl:A"), QStringLiteral("Kim:I")}));
    // The template itself is untouched; the shown row is the new task.
    QCOMPARE(stored(QStringLiteral("repeat"), QStringLiteral("RT")), QStringLiteral("w01:0000010"));
    QCOMPARE(stored(QStringLiteral("super_uid"), QStringLiteral("RT")), QStringLiteral("T2"));
    QCOMPARE(m->index(0, ActionModel::RepeatSuperUidColumn).data().toString(), QStringLiteral("RT"));
    QCOMPARE(m->index(0, ActionModel::RepeatColumn).data().toString(), QString());
    // The row is changed in place, so a single dataChanged is expected.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changeLogRows(db(), QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid), 1);
    // One entry for the task and five for its links.
    QCOMPARE(changeLogRows(db()), 6);
}

void ActionModelCreateTest::materialiseRefuses()
{
    auto model = makeModel(db(), QStringLiteral("P"), 0);
    addHeaderRow(model->rootItem(), QStringLiteral("INTERNAL RECENTLY COMPLETED"), QString());
    // GONE is shown in the tree but has no row in aiitems, as when a task vanished after the view
    // was loaded.
    addTaskRow(model->rootItem(), QStringLiteral("GONE"), QStringLiteral("P"));
    WatchedModel m{std::move(model), nullptr};
    watch(m);
    QVERIFY(!m->createRepeatPatternInstance(QModelIndex()));
    // The two rows were added last, so the section is the last but one and GONE the last, however
    // many rows stand before them.
    QVERIFY(!m->createRepeatPatternInstance(m->index(m->rowCount() - 2, 0)));
    QVERIFY(!m->createRepeatPatternInstance(m->index(m->rowCount() - 1, 0)));
    QCOMPARE(changeLogRows(db()), 0);
    // A refusal must leave the shown row as it was, with its old uid.
    QCOMPARE(m->index(m->rowCount() - 1, ActionModel::UidColumn).data().toString(), QStringLiteral("GONE"));
}

KESTRUNE_TEST(ActionModelCreateTest)
#include "actionmodelcreatetest.moc"
