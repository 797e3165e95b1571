/*
 * Builds each kind of library list from known records and compares complete rows as text, so a
 * wrong title, order, count, depth or expander shows up in one comparison. insertSidebarFixture()
 * fills the database and goldenRows() turns a model into lines; the table-driven test joins the
 * two for the sidebar, the trees, the lanes and the picker, then rebuilds the model. Further tests
 * cover the stored order of joined projects, collapsed headers and the picker's search by name.
 * Settings are cleared before each test, because they decide which headers start out open.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The full rows each kind of library list builds, as the sidebar shows them:
// "title|type|uid|count|level|hasChildren|isOpened" per row.
class LibrarySectionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void eachListBuildsItsGoldenRows_data();
    void eachListBuildsItsGoldenRows();
    void joinedProjectsFollowTheSidebarsManualOrder();
    void collapsedHeadersHideTheirEntriesOnly();
    void pickerNamesTheProjectTypedInFull_data();
    void pickerNamesTheProjectTypedInFull();
};

namespace {

// Walks the rows of a flat model, one line per row: a tree shows in the level field, not in parent
// indexes. Beta, a child of Alpha without children or tasks, becomes "Beta|P|B|0|1|-|open". An
// empty value keeps its place between the bars, as the missing UID does in
// "Backlog|K||0|0|-|closed".
QStringList goldenRows(const ProjectListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QStringList values;
        // Columns 0 to 3 hold title, type, UID and count; the other three fields come from roles
        // of the first cell.
        for (int column : {0, 1, 2, 3})
            values << model.index(row, column).data().toString();
        values << QString::number(index.data(ProjectListModel::LevelRole).toInt())
               << (index.data(ProjectListModel::HasChildrenRole).toBool() ? QStringLiteral("+") : QStringLiteral("-"))
               << (index.data(ProjectListModel::IsOpenedRole).toBool() ? QStringLiteral("open")
                                                                       : QStringLiteral("closed"));
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Projects A (with child B, one open task), flagged F, a completed flagged
// project Z (not in quick access), contexts Home > Desk and Work, two lanes
// of A in a stored order, a lane of another project and a trashed lane.
bool insertSidebarFixture(QSqlDatabase db, bool withJoinedProject, QString *error)
{
    // The tasks set the expected counts: t1 gives Alpha 1, t2 and t3 give the inbox 2, and the
    // deleted t4 is left out of Alpha's count.
    QList<RowBuilder> rows;
    rows << ProjectBuilder(db, QStringLiteral("A")).name(QStringLiteral("Alpha"))
         << ProjectBuilder(db, QStringLiteral("B")).name(QStringLiteral("Beta")).parent(QStringLiteral("A"))
         << ProjectBuilder(db, QStringLiteral("F")).name(QStringLiteral("Focus")).with(QStringLiteral("flagged"), 1)
         << ProjectBuilder(db, QStringLiteral("Z"))
                .name(QStringLiteral("Zeta"))
                .with(QStringLiteral("flagged"), 1)
                .with(QStringLiteral("runstatus"), 3)
         << ContextBuilder(db, QStringLiteral("H")).subject(QStringLiteral("Home"))
         << ContextBuilder(db, QStringLiteral("D")).subject(QStringLiteral("Desk")).parent(QStringLiteral("H"))
         << ContextBuilder(db, QStringLiteral("W")).subject(QStringLiteral("Work"))
         << TaskBuilder(db, QStringLiteral("t1")).project(QStringLiteral("A"))
         << TaskBuilder(db, QStringLiteral("t2")).project(QStringLiteral("GLOBAL INBOX"))
         << TaskBuilder(db, QStringLiteral("t3")).project(QStringLiteral("GLOBAL INBOX"))
         << TaskBuilder(db, QStringLiteral("t4")).project(QStringLiteral("A")).deleted();
    // The joined project is optional, so the same records can show the sidebar with and without
    // its joined section.
    if (withJoinedProject)
        rows << ProjectBuilder(db, QStringLiteral("S")).name(QStringLiteral("Shared")).shareTag(QStringLiteral("t"));
    // Makes a lane record bound to the board of the given project. A deleted value of 1 puts the
    // lane in the trash.
    const auto lane = [&](const QString &uid, const QString &name, const QString &project, int deleted) {
        RowBuilder row(db, QStringLiteral("aikanbanstreams"));
        row.set(QStringLiteral("uid"), uid)
            .set(QStringLiteral("name"), name)
            .set(QStringLiteral("ASSOC_TYPE"), QStringLiteral("P"))
            .set(QStringLiteral("ASSOC_TARGET"), project)
            .set(QStringLiteral("deleted_flag"), deleted);
        return row;
    };
    // A lane's position is a record of its own, apart from the lane. The board is fixed to A, so
    // this helper cannot sort lanes of another project.
    const auto lanePosition = [&](const QString &uid, const QString &laneUID, int sorting) {
        RowBuilder row(db, QStringLiteral("aikanbanstreamsorting"));
        row.set(QStringLiteral("uid"), uid)
            .set(QStringLiteral("ASSOC_TYPE"), QStringLiteral("L"))
            .set(QStringLiteral("ASSOC_TARGET"), QStringLiteral("A"))
            .set(QStringLiteral("aikanbanstreams_uid"), laneUID)
            .set(QStringLiteral("sorting"), sorting);
        return row;
    };
    // L2 gets position 0 and L1 position 1, the reverse of their insertion, while L3 has no
    // position at all. Board A must therefore read Done, Doing, Later. Lx belongs to F and Lt is
    // in the trash, so neither may appear there.
    rows << lane(QStringLiteral("L1"), QStringLiteral("Doing"), QStringLiteral("A"), 0)
         << lane(QStringLiteral("L2"), QStringLiteral("Done"), QStringLiteral("A"), 0)
         << lane(QStringLiteral("L3"), QStringLiteral("Later"), QStringLiteral("A"), 0)
         << lane(QStringLiteral("Lx"), QStringLiteral("Other board"), QStringLiteral("F"), 0)
         << lane(QStringLiteral("Lt"), QStringLiteral("Trashed"), QStringLiteral("A"), 1)
         << lanePosition(QStringLiteral("o1"), QStringLiteral("L2"), 0)
         << lanePosition(QStringLiteral("o2"), QStringLiteral("L1"), 1);
    // Stops at the first failed insert and leaves the earlier rows in the database. The error text
    // is written on failure alone, and the pointer must not be null.
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

void LibrarySectionsTest::init()
{
    QSettings().clear();
}

void LibrarySectionsTest::eachListBuildsItsGoldenRows_data()
{
    // The list kind is a plain number that goes straight to the model's constructor, so the
    // numbers below have to match the model type values of ProjectListModel.
    QTest::addColumn<int>("modelType");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("selectedProject");
    QTest::addColumn<QStringList>("rows");

    // Headers sit at level -2 and their entries at -1, which keeps both apart from the tree depths
    // that start at 0. A count of -1 stands on rows that carry no count.
    const QStringList sidebarHead{
        "Inbox|I|GLOBAL INBOX|2|-1|-|open",
        "REVIEW|I|GLOBAL REVIEW|-1|-2|+|open",
        "Next Actions|I|INTERNAL REVIEW NEXT STEPS|-1|-1|-|open",
        "Urgent & Important|I|INTERNAL REVIEW URGENT AND IMPORTANT|-1|-1|-|open",
        "By Duration|I|INTERNAL REVIEW DURATION|-1|-1|-|open",
        "Project Dashboard|I|INTERNAL PROJECT DASHBOARD|-1|-1|-|open",
        // Fresh settings keep REVIEW MORE closed.
        "REVIEW MORE|I|INTERNAL REVIEW MORE|-1|-2|+|closed",
        "QUICK ACCESS|I|INTERNAL QUICK ACCESS|-1|-2|+|open",
        // Quick access lists flagged projects, flat, without completed ones.
        "Focus|P|F|0|-1|-|open",
    };
    // Without a joined project the whole section is missing, header included.
    QTest::newRow("sidebar without a joined project") << 0 << false << QString() << QString() << sidebarHead;
    // The list is copied before rows are appended, because the shared head is const and used by
    // other cases. A joined project has type S, where quick access uses P.
    QTest::newRow("sidebar with a joined project")
        << 0 << true << QString() << QString()
        << (QStringList(sidebarHead) << "JOINED PROJECTS|I|INTERNAL JOINED PROJECTS|-1|-2|+|open"
                                     << "Shared|S|S|0|-1|-|closed");
    // A search reaches quick access and joined projects, never the fixed rows.
    QTest::newRow("sidebar with a search")
        << 0 << true << QStringLiteral("zzz") << QString()
        << (QStringList(sidebarHead.mid(0, 8)) << "JOINED PROJECTS|I|INTERNAL JOINED PROJECTS|-1|-2|+|open");
    // The joined project exists in this case but has no row in the tree. Zeta does have one: being
    // completed keeps it out of quick access, not out of this list.
    QTest::newRow("projects tree") << 1 << true << QString() << QString()
                                   << QStringList{"Alpha|P|A|1|0|+|open",
                                                  "Beta|P|B|0|1|-|open",
                                                  "Focus|P|F|0|0|-|open",
                                                  "Zeta|P|Z|0|0|-|open",
                                                  "ARCHIVES|I|INTERNAL ARCHIVES|-1|-2|+|open",
                                                  "COMPLETED|F|GLOBAL COMPLETED|0|-1|-|open",
                                                  "TRASH|F|GLOBAL DELETED|1|-1|-|open"};
    // A search lists matches from every depth flat, and no archives.
    QTest::newRow("projects tree with a search")
        << 1 << true << QStringLiteral("eta") << QString()
        << QStringList{"Beta|P|B|0|0|-|open", "Zeta|P|Z|0|0|-|open"};
    // Desk stands at depth 1 right after its parent Home, whose expander is set because of it.
    QTest::newRow("contexts tree") << 2 << false << QString() << QString()
                                   << QStringList{"Home|C|H|0|0|+|open", "Desk|C|D|0|1|-|open",
                                                  "Work|C|W|0|0|-|open"};
    // The text matches inside the name, not just at its start. Desk moves up to depth 0, since its
    // parent Home is not listed.
    QTest::newRow("contexts tree with a search") << 2 << false << QStringLiteral("es") << QString()
                                                 << QStringList{"Desk|C|D|0|0|-|open"};
    // Backlog first, then the board's lanes in their stored order, unsorted ones last.
    QTest::newRow("lanes of a board") << 4 << false << QString() << QStringLiteral("A")
                                      << QStringList{"Backlog|K||0|0|-|closed", "Done|K|L2|0|0|-|closed",
                                                     "Doing|K|L1|0|0|-|closed", "Later|K|L3|0|0|-|closed"};
    // None of the three lane names contains an x, yet all three are expected: in this list a
    // search takes away the backlog and leaves the lanes unfiltered.
    QTest::newRow("lanes with a search") << 4 << false << QStringLiteral("x") << QStringLiteral("A")
                                         << QStringList{"Done|K|L2|0|0|-|closed", "Doing|K|L1|0|0|-|closed",
                                                        "Later|K|L3|0|0|-|closed"};
    // Two fixed rows come before the tree. Top Level has an empty UID, and the inbox has no count
    // here although it holds two tasks. The archives of the projects tree are absent.
    QTest::newRow("project picker") << 3 << false << QString() << QString()
                                    << QStringList{"Inbox|I|GLOBAL INBOX|-1|0|-|closed",
                                                   "Top Level|I||-1|0|-|closed", "Alpha|P|A|1|0|+|open",
                                                   "Beta|P|B|0|1|-|open", "Focus|P|F|0|0|-|open",
                                                   "Zeta|P|Z|0|0|-|open"};
}

// Builds one list as the table describes it and compares every row, first after construction and
// then after a full reload.
void LibrarySectionsTest::eachListBuildsItsGoldenRows()
{
    QFETCH(int, modelType);
    QFETCH(bool, joined);
    QFETCH(QString, search);
    QFETCH(QString, selectedProject);
    QFETCH(QStringList, rows);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertSidebarFixture(database.db(), joined, &error), qPrintable(error));

    // Quick access shows flagged projects in the sidebar case; the other kinds get an empty
    // string.
    const QString quickAccess = modelType == ProjectListModel::LibraryModel ? QStringLiteral("QUICK_FLAGGED")
                                                                            : QString();
    // The constructor is called directly because search text and selected project vary per case.
    // The model is declared after the database and so is destroyed before it.
    ProjectListModel model(database.db(), selectedProject, search, 0, 0, modelType, quickAccess, true,
                           modelType == ProjectListModel::ProjectPickerModel);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(goldenRows(model), rows);
    // A rebuild gives the same rows again.
    model.fullReloadFromDB();
    // The lane list goes through the reload under the tester's eye, but its rows are not compared
    // a second time.
    if (modelType != ProjectListModel::LanePickerModel)
        QCOMPARE(goldenRows(model), rows);
}

// Joined projects are the last section of the sidebar, so the last three rows are taken and
// whatever stands above them does not matter.
void LibrarySectionsTest::joinedProjectsFollowTheSidebarsManualOrder()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // Just J1 is flagged, which puts it first while no position is stored. The stored order below
    // has to override that.
    QList<RowBuilder> rows{
        ProjectBuilder(db, QStringLiteral("J1")).shareTag(QStringLiteral("t")).with(QStringLiteral("flagged"), 1),
        ProjectBuilder(db, QStringLiteral("J2")).shareTag(QStringLiteral("t")),
        ProjectBuilder(db, QStringLiteral("J3")).shareTag(QStringLiteral("t"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    auto library = makeLibraryModel(db, ProjectListModel::LibraryModel);
    // Without positions: flagged first, then by name.
    QCOMPARE(libraryRows(*library).mid(library->rowCount() - 3),
             (QStringList{"J1:-1", "J2:-1", "J3:-1"}));

    // The sidebar stores a dragged order of its rows as project positions;
    // the joined list reads the same positions back.
    library->removeProjectSortOrder();
    // J3 gets position 0, J2 position 1 and J1 none, so J1 drops from first to last despite its
    // flag. The old order is removed beforehand; doing that after these calls would wipe them out.
    library->saveProjectSortOrder(QStringLiteral("J3"), 0);
    library->saveProjectSortOrder(QStringLiteral("J2"), 1);
    // The positions are in the database now, but the rows change when the sections are read again.
    library->reloadFocuses();
    QCOMPARE(libraryRows(*library).mid(library->rowCount() - 3),
             (QStringList{"J3:-1", "J2:-1", "J1:-1"}));
}

// Collapsing a header takes away the rows below it while the header stays, with its expander kept
// and its state closed.
void LibrarySectionsTest::collapsedHeadersHideTheirEntriesOnly()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertSidebarFixture(database.db(), false, &error), qPrintable(error));
    auto library = makeLibraryModel(database.db(), ProjectListModel::LibraryModel);
    QSignalSpy reloads(library.get(), &ProjectListModel::projectListDidReload);
    library->collapseFocus(QStringLiteral("GLOBAL REVIEW"));
    // There is no joined project in this database, so the section has no header. Collapsing it
    // must not bring one into being.
    library->collapseFocus(QStringLiteral("INTERNAL JOINED PROJECTS"));
    // The four entries under REVIEW are gone. Quick access and its entry Focus are untouched.
    QCOMPARE(goldenRows(*library),
             (QStringList{"Inbox|I|GLOBAL INBOX|2|-1|-|open", "REVIEW|I|GLOBAL REVIEW|-1|-2|+|closed",
                          "REVIEW MORE|I|INTERNAL REVIEW MORE|-1|-2|+|closed",
                          "QUICK ACCESS|I|INTERNAL QUICK ACCESS|-1|-2|+|open", "Focus|P|F|0|-1|-|open"}));
    // A lower bound, because a collapse may announce more than one reload.
    QVERIFY(reloads.count() >= 2);

    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    projects->collapseProject(QStringLiteral("INTERNAL ARCHIVES"));
    // ARCHIVES being the last row shows that COMPLETED and TRASH below it are hidden.
    QCOMPARE(goldenRows(*projects).last(), QStringLiteral("ARCHIVES|I|INTERNAL ARCHIVES|-1|-2|+|closed"));
}

// The moc output has to be included here because the class is declared in this source file. The
// two functions that follow are ordinary definitions of declared slots, so their place after it
// makes no difference.
KESTRUNE_TEST(LibrarySectionsTest)
#include "librarysectionstest.moc"

void LibrarySectionsTest::pickerNamesTheProjectTypedInFull_data()
{
    // The UIDs are spelled unlike the names, so returning the typed text instead of the UID would
    // fail.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("uid");
    QTest::newRow("the exact name") << QStringLiteral("Travel") << QStringLiteral("TRAVEL");
    // Blanks around the text are ignored and so is case.
    QTest::newRow("other case, blanks around") << QStringLiteral("  travel ") << QStringLiteral("TRAVEL");
    // A project below another one is found by its own name, without its parent's.
    QTest::newRow("a sub-project") << QStringLiteral("Visa") << QStringLiteral("VISA");
    // The fixed inbox row can be picked by name like a project.
    QTest::newRow("the inbox") << QStringLiteral("Inbox") << QStringLiteral("GLOBAL INBOX");
    // Two names start with this text and neither equals it. A partial name must give nothing, or a
    // project still being typed would be taken for an existing one.
    QTest::newRow("only the start of a name") << QStringLiteral("Trav") << QString();
    QTest::newRow("a new name") << QStringLiteral("Garden") << QString();
    // Once trimmed nothing is left, and an empty text must not match a row.
    QTest::newRow("blanks alone") << QStringLiteral("   ") << QString();
}

void LibrarySectionsTest::pickerNamesTheProjectTypedInFull()
{
    QFETCH(QString, typed);
    QFETCH(QString, uid);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // Travelling light begins with the full name Travel, so a search by the start of a name would
    // find two projects where one is expected.
    QList<RowBuilder> rows{ProjectBuilder(db, QStringLiteral("TRAVEL")).name(QStringLiteral("Travel")),
                           ProjectBuilder(db, QStringLiteral("VISA")).name(QStringLiteral("Visa")).parent(QStringLiteral("TRAVEL")),
                           ProjectBuilder(db, QStringLiteral("TRAVELLING")).name(QStringLiteral("Travelling light"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    // The picker as a task's project list builds it: the inbox and every project.
    auto picker = makeLibraryModel(db, ProjectListModel::ProjectPickerModel);
    // No match is expected as a default QString, which compares equal to an empty string, so
    // either form of empty result passes.
    QCOMPARE(picker->uidForName(typed), uid);
}
