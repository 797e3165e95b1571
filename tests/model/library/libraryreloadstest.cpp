/*
 * Checks the library list model against small databases: what it reads again on a reload, which
 * signals it sends while doing so, and what its lookups by UID return. Every test opens a
 * LibraryDatabase of its own, adds or changes records with plain SQL or the support builders, and
 * gets its model from makeLibraryModel(). Where records change after the model is built, the test
 * calls a reload before it compares. Spies are created after the model, so building it adds
 * nothing to their counts, and change-log baselines are taken after the test's own SQL for the
 * same reason.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Row reloads, index lookups and the lookups by UID of the library model.
class LibraryReloadsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lookupsFindTheFirstRowInPreOrder();
    void runStatusListsComeInStatusOrder();
    void aProjectRowReloadRereadsItsRecordOnly();
    void aNameReloadWritesNothingBack();
    void aContextRowReloadCountsAtTheUnlockedLevel();
    void wholeReloadsAnnounceThemselves();
    void aNewLookKeepsTheRows();
    void lookupsByUID_data();
    void lookupsByUID();
    void listLookupsByUID();
};

namespace {

// Prepares one statement, binds the values by position and executes it. The first value goes to
// the first question mark, so the list must follow the order in the SQL; a statement without
// placeholders needs no list. It reports failure as false and leaves the check to the caller,
// because QVERIFY returns without a value from the function it stands in. The database argument is
// a handle to the same connection the test uses, not a second one.
bool run(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

// Qt Test calls this before each test function, and before each table row of a data-driven one.
// State kept in the settings would otherwise carry over from one test to the next.
void LibraryReloadsTest::init()
{
    QSettings().clear();
}

void LibraryReloadsTest::lookupsFindTheFirstRowInPreOrder()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto library = makeLibraryModel(database.db(), ProjectListModel::LibraryModel);
    // Section headers and fixed rows are found like records.
    QCOMPARE(library->indexForUID(QStringLiteral("GLOBAL INBOX")).row(), 0);
    // The search goes by UID but the index displays the title, and for a section header the two
    // texts differ.
    QCOMPARE(library->indexForUID(QStringLiteral("INTERNAL QUICK ACCESS")).data().toString(),
             QStringLiteral("QUICK ACCESS"));
    // An unknown UID gives an invalid index, which callers can tell from a hit in row 0.
    QVERIFY(!library->indexForUID(QStringLiteral("nowhere")).isValid());

    // The same project twice: quick access (flagged) and joined are one
    // list here, so the earlier section wins.
    QVERIFY(run(database.db(), QStringLiteral("update aiprojects set flagged=1 where uid=?"), {QStringLiteral("S")}));
    // A second record with the same UID. The flag matters: it makes the copy a candidate for quick
    // access too, next to the original S flagged above.
    QVERIFY(run(database.db(), QStringLiteral("insert into aiprojects (uid, name, flagged) values (?, ?, 1)"),
                {QStringLiteral("S"), QStringLiteral("Copy")}));
    // The model was built before the two statements above, so it needs this reload to list their
    // result.
    library->reloadFocuses();
    const QModelIndex first = library->indexForUID(QStringLiteral("S"));
    // Type P marks a quick access row; a row of the joined section would carry S. Type and name
    // together show which of the rows for this UID the lookup stopped at.
    QCOMPARE(first.data(ProjectListModel::ItemTypeRole).toString(), QStringLiteral("P"));
    QCOMPARE(first.data().toString(), QStringLiteral("Copy"));

    // Three UIDs go in and two indexes come out: one for D and one invalid. So the result does not
    // line up with the input by position, and each index has to be tested before use.
    const QModelIndexList list =
        library->indexListForUIDs({QStringLiteral("D"), QString(), QStringLiteral("missing")});
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).data(ProjectListModel::UidRole).toString(), QStringLiteral("D"));
    QVERIFY(!list.at(1).isValid());
}

void LibraryReloadsTest::runStatusListsComeInStatusOrder()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    // The statuses are written as 3, 2 and 1, the reverse of the order expected below, so a list
    // in order of writing would fail.
    QVERIFY(run(database.db(), QStringLiteral("update aiprojects set runstatus=3 where uid=?"), {QStringLiteral("A")}));
    QVERIFY(run(database.db(), QStringLiteral("update aiprojects set runstatus=2 where uid=?"), {QStringLiteral("C")}));
    QVERIFY(run(database.db(), QStringLiteral("update aiprojects set runstatus=1 where uid=?"), {QStringLiteral("D")}));
    // Built after the updates, so the first load already sees them and no reload is needed.
    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QStringList uids;
    for (const QModelIndex &index : projects->indexListForNonActiveRunstatus())
        uids << index.data(ProjectListModel::UidRole).toString();
    // Paused D and E, then cancelled C, then completed A; rows without a
    // status (archive rows, B) are active and never listed.
    QCOMPARE(uids, (QStringList{"D", "E", "C", "A"}));
    // With a null first argument the list is empty, although D and E do have status 1.
    QCOMPARE(projects->indexListForRunstatus(nullptr, 1).size(), 0);
}

// Reloads one project row after its record changed behind the model's back, and again after the
// record was deleted. The row's own data has to follow the record but its place in the tree must
// not, because dataChanged can announce new contents, not a moved row.
void LibraryReloadsTest::aProjectRowReloadRereadsItsRecordOnly()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // The two tasks lie on either side of the level set below: protection 2 is within level 2,
    // protection 3 is above it. With t1 from the fixture A has three tasks, of which two count.
    QList<RowBuilder> rows{TaskBuilder(db, QStringLiteral("p2")).project(QStringLiteral("A")).protection(2),
                           TaskBuilder(db, QStringLiteral("p3")).project(QStringLiteral("A")).protection(3)};
    // Taken by reference, so the error text comes from the very builder whose insert failed. The
    // first failure ends the test.
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    auto projects = makeLibraryModel(db, ProjectListModel::ProjectsModel);
    // The tester follows the model's signals and checks its indexes, parents and row counts; in
    // QtTest mode a broken rule fails the test.
    QAbstractItemModelTester tester(projects.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The level is set before the spy is made, so signals from this call are not counted.
    projects->setAuthenticationLevel(2, false);
    // The new parent D is the trap: a reload that took over this field as well would give the row
    // a parent while it still stands at the top of the tree.
    QVERIFY(run(db, QStringLiteral("update aiprojects set name=?, flagged=1, runstatus=2, super_uid=? where uid=?"),
                {QStringLiteral("Renamed"), QStringLiteral("D"), QStringLiteral("A")}));
    // Taken after the update, so anything that statement logged is in the baseline and the check
    // below measures the reload alone.
    const int changeLog = changeLogRows(db);

    QSignalSpy changed(projects.get(), &QAbstractItemModel::dataChanged);
    projects->reloadProjectFromDatabaseForUID(QStringLiteral("A"));
    // This index is used again further down. That works because a row reload neither adds nor
    // removes rows.
    const QModelIndex a = projects->indexForUID(QStringLiteral("A"));
    QCOMPARE(a.data().toString(), QStringLiteral("Renamed"));
    // t1 and p2 count at level 2; p3 does not.
    QCOMPARE(a.data(ProjectListModel::CountRole).toString(), QStringLiteral("2"));
    QCOMPARE(a.data(ProjectListModel::RunstatusRole).toString(), QStringLiteral("2"));
    QCOMPARE(projects->index(a.row(), ProjectListModel::FlaggedColumn).data().toString(), QStringLiteral("1"));
    // The row keeps its place, depth, parent and expander.
    QCOMPARE(a.data(ProjectListModel::SuperUidRole).toString(), QString());
    // The record names D as parent by now, so an empty parent UID and depth 0 show that the reload
    // left the position alone.
    QCOMPARE(a.data(ProjectListModel::LevelRole).toInt(), 0);
    QCOMPARE(a.data(ProjectListModel::HasChildrenRole).toBool(), true);
    // One signal covers the whole row. Its first argument is the cell in column 0 and its second
    // the cell in column 15, so 16 columns are announced at once; a signal per column would push
    // the count above 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 15);
    QCOMPARE(changeLogRows(db), changeLog);

    // A record that is gone leaves the row as it was but still signals it;
    // a UID outside the tree does nothing.
    QVERIFY(run(db, QStringLiteral("delete from aiprojects where uid=?"), {QStringLiteral("A")}));
    projects->reloadProjectFromDatabaseForUID(QStringLiteral("A"));
    // With no record to read, the old name stays. Since the signal comes all the same, a listener
    // cannot take dataChanged as proof that the record still exists.
    QCOMPARE(a.data().toString(), QStringLiteral("Renamed"));
    QCOMPARE(changed.count(), 2);
    // Three ways to name no row: a UID that is not in this tree, an empty UID and an invalid
    // index. The count must stay at 2 through all of them.
    projects->reloadProjectFromDatabaseForUID(QStringLiteral("T"));
    projects->reloadItemForUID(QString());
    projects->reloadIndex(QModelIndex());
    QCOMPARE(changed.count(), 2);
}

// Renames a project in the database and lets the model read back the name. A sync controller is
// attached, so a reload that went through an editing path would show up in the change log or among
// the dispatched requests.
void LibraryReloadsTest::aNameReloadWritesNothingBack()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // Declared before the model and therefore destroyed after it, since the model is handed this
    // object's address.
    XAPrivateCloudSyncController controller;
    auto projects = makeLibraryModel(db, ProjectListModel::ProjectsModel);
    projects->setPrivateCloudSyncController(&controller);
    QVERIFY(run(db, QStringLiteral("update aiprojects set name=? where uid=?"),
                {QStringLiteral("Synced name"), QStringLiteral("D")}));
    const int changeLog = changeLogRows(db);
    QSignalSpy changed(projects.get(), &QAbstractItemModel::dataChanged);

    const QModelIndex d = projects->indexForUID(QStringLiteral("D"));
    // This reload takes an index instead of a UID, so the row has to be looked up first. The same
    // index is read again afterwards.
    projects->reloadProjectNameForIndexFromDatabase(d);
    QCOMPARE(d.data().toString(), QStringLiteral("Synced name"));
    QCOMPARE(changed.count(), 1);
    // Reading is not an edit: no change-log row and nothing to push.
    QCOMPARE(changeLogRows(db), changeLog);
    QVERIFY(controller.dispatchedRequests().isEmpty());
}

// Compares a context's count after a row reload with the count from the full list at the same
// level. Both must apply the unlocked level, or the number would jump when a single row is
// refreshed.
void LibraryReloadsTest::aContextRowReloadCountsAtTheUnlockedLevel()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // Link l2 ties the protected task to context X. The fixture already links t1 to X, so at level
    // 2 the count is t1 plus the protected task, which makes 2.
    QList<RowBuilder> rows{TaskBuilder(db, QStringLiteral("locked")).protection(2),
                           ContextLinkBuilder::forTask(db, QStringLiteral("l2"), QStringLiteral("locked"),
                                                       QStringLiteral("X"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    auto contexts = makeLibraryModel(db, ProjectListModel::ContextsModel);
    contexts->setAuthenticationLevel(2, true);
    const QString fresh = contexts->indexForUID(QStringLiteral("X")).data(ProjectListModel::CountRole).toString();
    // Checking the number itself guards the later comparison, which two equal but wrong counts
    // would pass.
    QCOMPARE(fresh, QStringLiteral("2"));
    // Name and type change but no link does, so the count has to come out the same.
    QVERIFY(run(db, QStringLiteral("update aicontexts set subject=?, type=? where uid=?"),
                {QStringLiteral("Office"), QStringLiteral("2"), QStringLiteral("X")}));
    contexts->reloadContextFromDatabaseForUID(QStringLiteral("X"));
    const QModelIndex x = contexts->indexForUID(QStringLiteral("X"));
    QCOMPARE(x.data().toString(), QStringLiteral("Office"));
    // A recount below level 2 would leave the protected task out and give 1.
    QCOMPARE(x.data(ProjectListModel::CountRole).toString(), fresh);
    QCOMPARE(contexts->index(x.row(), ProjectListModel::CategoryColumn).data().toString(), QStringLiteral("2"));
}

// Follows two signals through the ways to reload a whole list: Qt's modelReset and the model's own
// projectListDidReload. The counts are running totals, so each pair of checks builds on the one
// before.
void LibraryReloadsTest::wholeReloadsAnnounceThemselves()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QAbstractItemModelTester tester(projects.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(projects.get(), &QAbstractItemModel::modelReset);
    QSignalSpy reloads(projects.get(), &ProjectListModel::projectListDidReload);
    projects->reloadProjects();
    QCOMPARE(resets.count(), 1);
    // One call resets the model once but announces the reload twice, so a listener has to cope
    // with a repeated signal.
    QCOMPARE(reloads.count(), 2);
    // Adds one of each: resets go from 1 to 2, reloads from 2 to 3.
    projects->reloadItems(database.db());
    QCOMPARE(resets.count(), 2);
    QCOMPARE(reloads.count(), 3);
    // In the projects list this call leaves both totals as they were.
    projects->reloadSharedProjects();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(reloads.count(), 3);
    // Nothing is compared here; the call just has to return when its first argument is null.
    projects->printModel(nullptr, 0);
}

// Changes icon colour and style and checks that a view can keep its rows. A model reset would
// invalidate the persistent index while a layout change lets it live on, so the index tells the
// two apart.
void LibraryReloadsTest::aNewLookKeepsTheRows()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QAbstractItemModelTester tester(projects.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Row 0 is used from here on, so an empty list must stop the test.
    QVERIFY(projects->rowCount() > 0);
    const QPersistentModelIndex first = projects->index(0, 0);
    // The UID is kept as well, to show later that the index still points at the same project and
    // not merely at some row.
    const QString uid = first.sibling(first.row(), ProjectListModel::UidColumn).data().toString();
    // The spy stores signal arguments as QVariant, which needs the type to be known to the
    // meta-object system, so this comes before the spy is made.
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    QSignalSpy layouts(projects.get(), &QAbstractItemModel::layoutChanged);
    const QString whiteIcon = first.data(ProjectListModel::IconPathRole).toString();

    // Each look announces itself as a change that keeps the rows: a view
    // reads them again where they stand instead of making them anew.
    projects->setIconColorIsWhite(false);
    projects->setIconStyleByIndex(1);
    projects->setIconColorIsWhite(true);
    QCOMPARE(layouts.count(), 3);
    // The hint is the signal's second argument, after the list of parents. qAsConst keeps the loop
    // from detaching the spy's list.
    for (const QList<QVariant> &announced : qAsConst(layouts))
        QCOMPARE(announced.at(1).value<QAbstractItemModel::LayoutChangeHint>(), QAbstractItemModel::VerticalSortHint);
    QVERIFY(first.isValid());
    QCOMPARE(first.sibling(first.row(), ProjectListModel::UidColumn).data().toString(), uid);
    // Back at white, the path equals the one read at the start, even with style 1 chosen in
    // between.
    QCOMPARE(first.data(ProjectListModel::IconPathRole).toString(), whiteIcon);
    projects->setIconColorIsWhite(false);
    // The other colour must give another path; otherwise the equal paths above would prove
    // nothing.
    QVERIFY(first.data(ProjectListModel::IconPathRole).toString() != whiteIcon);
}

// One table serves several methods: the first column picks the lookup, the second is its argument
// and the third the result as text, numbers included.
void LibraryReloadsTest::lookupsByUID_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("expected");
    // The value -1 is the answer for a UID that is no joined project. The inbox, a reserved list,
    // an own project and an unknown UID all give it, so it does not tell them apart.
    QTest::newRow("member type of the inbox") << "member"
                                              << "GLOBAL INBOX"
                                              << "-1";
    QTest::newRow("member type of a reserved list") << "member"
                                                    << "INTERNAL REVIEW TODAY"
                                                    << "-1";
    QTest::newRow("member type of an own project") << "member"
                                                   << "A"
                                                   << "-1";
    // A joined project without rights gives 0, which must stay distinct from -1.
    QTest::newRow("member type without rights") << "member"
                                                << "S"
                                                << "0";
    // S2 gets its publish_flag of 3 in the test body, and the lookup returns that number.
    QTest::newRow("member type with rights") << "member"
                                             << "S2"
                                             << "3";
    QTest::newRow("member type of an unknown project") << "member"
                                                       << "none"
                                                       << "-1";
    // This name differs from the sidebar, where the row for the same UID is titled By Duration.
    QTest::newRow("name of a reserved list") << "name"
                                             << "INTERNAL REVIEW DURATION"
                                             << "Duration";
    QTest::newRow("name of the trash") << "name"
                                       << "GLOBAL DELETED"
                                       << "TRASH";
    // The dashboard has a title in the sidebar but an empty name here, so an empty answer is no
    // proof that the UID is unknown.
    QTest::newRow("name of the dashboard") << "name"
                                           << "INTERNAL PROJECT DASHBOARD"
                                           << "";
    QTest::newRow("name of a project") << "name"
                                       << "A"
                                       << "Alpha";
    // Both UID and name hold a quote. A query that pasted the UID into its SQL text would break on
    // this row.
    QTest::newRow("name with a quote") << "name"
                                       << "Q'1"
                                       << "Bob's";
    QTest::newRow("name of an unknown project") << "name"
                                                << "none"
                                                << "";
    QTest::newRow("project of a task") << "project"
                                       << "t1"
                                       << "A";
    QTest::newRow("project of an unknown task") << "project"
                                                << "none"
                                                << "";
    // Home has a link of the default type and Errands one with a null type, and both count as
    // plain. Boss is left out because its link has type R, Gone because its link is deleted.
    // Errands comes first although Home was inserted first.
    QTest::newRow("plain contexts of a project") << "contexts"
                                                 << "A"
                                                 << "Errands, Home";
    // Asking for type R gives Boss alone: the type selects links, it does not add to the plain
    // ones.
    QTest::newRow("responsible contexts of a project") << "contexts R"
                                                       << "A"
                                                       << "Boss";
    QTest::newRow("contexts of a project without links") << "contexts"
                                                         << "D"
                                                         << "";
}

// Runs one lookup from the table. Every case gets the full set of records below, so a lookup has
// to pick its answer from among those meant for the others.
void LibraryReloadsTest::lookupsByUID()
{
    QFETCH(QString, lookup);
    QFETCH(QString, uid);
    QFETCH(QString, expected);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QList<RowBuilder> rows{
        ProjectBuilder(db, QStringLiteral("S2"))
            .shareTag(QStringLiteral("t"))
            .with(QStringLiteral("publish_flag"), QStringLiteral("3")),
        ProjectBuilder(db, QStringLiteral("Q'1")).name(QStringLiteral("Bob's")),
        ContextBuilder(db, QStringLiteral("c1")).subject(QStringLiteral("Home")),
        ContextBuilder(db, QStringLiteral("c2")).subject(QStringLiteral("Errands")),
        ContextBuilder(db, QStringLiteral("c3")).subject(QStringLiteral("Boss")),
        ContextBuilder(db, QStringLiteral("c4")).subject(QStringLiteral("Gone")),
        ContextLinkBuilder::forProject(db, QStringLiteral("k1"), QStringLiteral("A"), QStringLiteral("c1")),
        ContextLinkBuilder::forProject(db, QStringLiteral("k2"), QStringLiteral("A"), QStringLiteral("c2")).nullType(),
        ContextLinkBuilder::forProject(db, QStringLiteral("k3"), QStringLiteral("A"), QStringLiteral("c3"))
            .type(QStringLiteral("R")),
        ContextLinkBuilder::forProject(db, QStringLiteral("k4"), QStringLiteral("A"), QStringLiteral("c4")).deleted()};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    auto library = makeLibraryModel(db, ProjectListModel::ProjectsModel);
    // The results share one text column, so the member type is converted from a number. A lookup
    // word that matches no branch ends up in the last one and asks for contexts of type R.
    QString actual;
    if (lookup == QLatin1String("member"))
        actual = QString::number(library->getProjectMemberTypeForSharedProjectUID(uid));
    else if (lookup == QLatin1String("name"))
        actual = library->getProjectNameForProjectUID(uid);
    else if (lookup == QLatin1String("project"))
        actual = library->getProjectUIDForActionUID(uid);
    else if (lookup == QLatin1String("contexts"))
        actual = library->getContextsForUID(uid, QString());
    else
        actual = library->getContextsForUID(uid, QStringLiteral("R"));
    QCOMPARE(actual, expected);
}

void LibraryReloadsTest::listLookupsByUID()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // A deleted t3 next to a live t4 separates the two task lists. The deleted link is a second
    // one between t1 and X, so it shows up as a duplicate.
    QList<RowBuilder> rows{TaskBuilder(db, QStringLiteral("t3")).project(QStringLiteral("A")).deleted(),
                           TaskBuilder(db, QStringLiteral("t4")).project(QStringLiteral("A")),
                           ContextLinkBuilder::forTask(db, QStringLiteral("l2"), QStringLiteral("t1"),
                                                       QStringLiteral("X"))
                               .deleted()};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    auto library = makeLibraryModel(db, ProjectListModel::ProjectsModel);
    // A has three tasks: t1 from the fixture, t3 and t4. This list drops the deleted t3, the next
    // one keeps it.
    QCOMPARE(library->getUndeletedTasksForProjectUID(QStringLiteral("A")), (QStringList{"t1", "t4"}));
    QCOMPARE(library->getTasksUIDListForProjectUID(QStringLiteral("A")), (QStringList{"t1", "t3", "t4"}));
    // Every link row, the removed one too.
    QCOMPARE(library->getTasksUIDListForContextUID(QStringLiteral("X")), (QStringList{"t1", "t1"}));
    // Passing the connection explicitly gives the same answer. A caller that wants each task once
    // has to remove the duplicates.
    QCOMPARE(library->getTasksUIDListForContextUID(QStringLiteral("X"), db), (QStringList{"t1", "t1"}));
    // D has no lane of its own, yet the list holds the backlog, so one entry does not mean that a
    // lane is stored.
    QCOMPARE(library->getSwimLaneUIDListForProjectUID(QStringLiteral("D")),
             QStringList{"INTERNAL SWIMLANE BACKLOG"});
    QCOMPARE(library->getSwimLaneUIDListForProjectUID(QStringLiteral("A")),
             (QStringList{"INTERNAL SWIMLANE BACKLOG", "L"}));
}

// The moc output is included below because a class with Q_OBJECT is declared in this source file
// rather than in a header.
KESTRUNE_TEST(LibraryReloadsTest)
#include "libraryreloadstest.moc"
