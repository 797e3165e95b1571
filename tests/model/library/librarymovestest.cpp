/*
 * Moves projects, contexts and a task through the model and checks the parent that ends up in the
 * database. The rule under test is that a record may not land below itself or one of its
 * descendants, since that would cut a loop off from the tree. Projects and contexts can be moved
 * by three separate calls, a drop, a transfer and an older move, and each is tried with allowed
 * and forbidden targets or shown to refuse. A successful move adds one change-log row; a refused
 * one adds none and leaves the parents as they were.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

class LibraryMovesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void projectMovesRefuseTheMovedRowsSubtree_data();
    void projectMovesRefuseTheMovedRowsSubtree();
    void aDropOntoTheGrandchildChangesNothing();
    void contextMovesFollowTheSameRules();
    void aTaskMovesIntoAProjectWithItsShareTag();
};

namespace {

// "uid>parent" of every project of the fixture's tree, in UID order.
QStringList projectParents(QSqlDatabase db, const QString &table = QStringLiteral("aiprojects"))
{
    QStringList parents;
    QSqlQuery query(db);
    // There is no filter, so trashed and joined projects are part of the snapshot too. The fixed
    // order lets two snapshots be compared as lists. A top-level record has nothing after the
    // sign: A gives "A>", B gives "B>A".
    query.exec(QStringLiteral("select uid, super_uid from ") + table + QStringLiteral(" order by uid"));
    while (query.next())
        parents.append(query.value(0).toString() + QLatin1Char('>') + query.value(1).toString());
    return parents;
}

QString parentOf(QSqlDatabase db, const QString &uid, const QString &table = QStringLiteral("aiprojects"))
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select super_uid from ") + table + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    query.exec();
    // A missing record gives "(none)" rather than an empty string, because empty already means top
    // level and a lost record would otherwise pass as a moved one.
    return query.next() ? query.value(0).toString() : QStringLiteral("(none)");
}

// Selects the call for a data row and is stored there as an int. The meaning of the two UIDs
// depends on it: a drop names the target first and the moved project second, the older move the
// other way round.
enum Move {
    DropOnto,
    Transfer,
    OlderMove
};

} // namespace

void LibraryMovesTest::init()
{
    QSettings().clear();
}

void LibraryMovesTest::projectMovesRefuseTheMovedRowsSubtree_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<QString>("first");  // drop target / transfer target / moved project
    QTest::addColumn<QString>("second"); // moved project / transfer source / new parent
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("changed"); // the project whose parent changes
    QTest::addColumn<QString>("parent");  // its parent afterwards

    // Tree: A > B > C, D; E.
    QTest::newRow("drop A onto D") << int(DropOnto) << "D"
                                   << "A" << true << "A"
                                   << "D";
    // Dropping a project on itself is accepted and lifts it out of its parent: C goes from B to
    // the top level. The older move below refuses the same gesture.
    QTest::newRow("drop C onto itself: top level") << int(DropOnto) << "C"
                                                   << "C" << true << "C"
                                                   << "";
    QTest::newRow("drop C onto the projects root") << int(DropOnto) << "INTERNAL PROJECTS"
                                                   << "C" << true << "C"
                                                   << "";
    // B is a child of A, so accepting this would make A and B each other's ancestor.
    QTest::newRow("drop A onto its child") << int(DropOnto) << "B"
                                           << "A" << false << "A"
                                           << "";
    QTest::newRow("drop A onto the Inbox") << int(DropOnto) << "GLOBAL INBOX"
                                           << "A" << false << "A"
                                           << "";
    // A transfer gives the first project the parent of the second. C's parent is B, so D ends up
    // below B.
    QTest::newRow("transfer D beside C") << int(Transfer) << "D"
                                         << "C" << true << "D"
                                         << "B";
    // C's parent is B, which lies below A, so A would become a child of its own child.
    QTest::newRow("transfer A beside its grandchild") << int(Transfer) << "A"
                                                      << "C" << false << "A"
                                                      << "";
    // C's parent is B itself, so B would become its own parent. Checking only whether the two UIDs
    // differ would not catch this.
    QTest::newRow("transfer B beside C: below itself") << int(Transfer) << "B"
                                                       << "C" << false << "B"
                                                       << "A";
    QTest::newRow("older move of E below C") << int(OlderMove) << "E"
                                             << "C" << true << "E"
                                             << "C";
    QTest::newRow("older move of A below C") << int(OlderMove) << "A"
                                             << "C" << false << "A"
                                             << "";
    QTest::newRow("older move of A onto itself") << int(OlderMove) << "A"
                                                 << "A" << false << "A"
                                                 << "";
}

void LibraryMovesTest::projectMovesRefuseTheMovedRowsSubtree()
{
    QFETCH(int, move);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, done);
    QFETCH(QString, changed);
    QFETCH(QString, parent);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // Holds the parents of all projects, so a refused move that altered some other record would be
    // noticed as well.
    const QStringList before = projectParents(database.db());

    bool result = false;
    switch (move) {
    case DropOnto:
        result = model->moveAIProjectUIDToAIProjectUID(first, second);
        break;
    case Transfer:
        result = model->transferAIProjectSuperUID(first, second);
        break;
    // Stands for OlderMove. It identifies both projects by UID, and the index and string in front
    // are left empty.
    default:
        result = model->moveAIProjectToAIProject(QModelIndex(), QString(), first, second);
        break;
    }
    QCOMPARE(result, done);
    QCOMPARE(parentOf(database.db(), changed), parent);
    if (!done) {
        QCOMPARE(projectParents(database.db()), before);
        QCOMPARE(changeLogRows(database.db()), 0);
    } else {
        // Exactly one row: moving a project rewrites its own parent and not the records of its
        // descendants.
        QCOMPARE(changeLogRows(database.db()), 1);
        // The tree shows the new parent at once.
        const QModelIndex row = model->indexForUID(changed);
        QCOMPARE(row.data(ProjectListModel::SuperUidRole).toString(), parent);
    }
}

// C is two levels below A, so a check limited to direct children would let this drop through. The
// test also compares the visible rows, which the table-driven test does not do.
void LibraryMovesTest::aDropOntoTheGrandchildChangesNothing()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    const QStringList rows = libraryRows(*model);
    const QStringList parents = projectParents(database.db());
    QSignalSpy reloads(model.get(), &ProjectListModel::projectListDidReload);

    QVERIFY(!model->moveAIProjectUIDToAIProjectUID(QStringLiteral("C"), QStringLiteral("A")));

    QCOMPARE(projectParents(database.db()), parents);
    QCOMPARE(changeLogRows(database.db()), 0);
    QCOMPARE(libraryRows(*model), rows);
    // The views still get a fresh tree, as after any drop.
    QCOMPARE(reloads.count(), 2);
}

// Starts from X > Y. The first three calls would all put X below itself: dropped onto Y, moved
// beside Y, whose parent is X, and moved below Y.
void LibraryMovesTest::contextMovesFollowTheSameRules()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ContextsModel);
    const QString aicontexts = QStringLiteral("aicontexts");
    QVERIFY(!model->moveAIContextUIDToAIContextUID(QStringLiteral("Y"), QStringLiteral("X")));
    QVERIFY(!model->transferAIContextSuperUID(QStringLiteral("X"), QStringLiteral("Y")));
    QVERIFY(!model->moveAIContextToAIContext(QModelIndex(), QString(), QStringLiteral("X"), QStringLiteral("Y")));
    QCOMPARE(parentOf(database.db(), QStringLiteral("X"), aicontexts), QString());
    // Dropping on the fixed root clears the parent, so both contexts are now at level 0.
    QVERIFY(model->moveAIContextUIDToAIContextUID(QStringLiteral("INTERNAL CONTEXTS"), QStringLiteral("Y")));
    QCOMPARE(parentOf(database.db(), QStringLiteral("Y"), aicontexts), QString());
    QCOMPARE(libraryRows(*model), (QStringList{"X:0", "Y:0"}));
    // The same pair that was refused at the start is accepted now, because Y is no longer below X.
    // The tree turns round to Y > X.
    QVERIFY(model->moveAIContextUIDToAIContextUID(QStringLiteral("Y"), QStringLiteral("X")));
    QCOMPARE(libraryRows(*model), (QStringList{"Y:0", "X:1"}));
    QVERIFY(model->isContextUIDSuperOfContextUID(QStringLiteral("Y"), QStringLiteral("X")));
    // Two of the five moves succeeded, and only those are logged.
    QCOMPARE(changeLogRows(database.db()), 2);
}

void LibraryMovesTest::aTaskMovesIntoAProjectWithItsShareTag()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // Moves t1 out of A into the joined project S. With the three flags set, the task also takes
    // over the project's share tag, "team", in informonprogress.
    QVERIFY(model->moveAIItemToAIProject(QStringLiteral("t1"), QStringLiteral("S"), true, true, true));
    QSqlQuery query(database.db());
    QVERIFY(query.exec(QStringLiteral("select aiprojects_uid, informonprogress from aiitems where uid='t1'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("S"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("team"));
    // The fixed trash row is no real project: moving a task there sets its deleted_flag. The
    // fixture holds no deleted task, so the count of 1 can only be t1.
    QVERIFY(model->moveAIItemToAIProject(QStringLiteral("t1"), QStringLiteral("GLOBAL DELETED"), false, false, false));
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aiitems"), QStringLiteral("deleted_flag=1")), 1);
    QVERIFY(!model->moveAIItemToAIProject(QStringLiteral("nobody"), QStringLiteral("A"), false, false, false));
    // The move to S and the move to the trash are logged; the one for an unknown task is not.
    QCOMPARE(changeLogRows(database.db()), 2);
}

KESTRUNE_TEST(LibraryMovesTest)
#include "librarymovestest.moc"
