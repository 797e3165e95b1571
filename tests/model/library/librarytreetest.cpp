/*
 * Loads each kind of library list from a filled database and checks its rows, levels, roles and
 * signals. The model type number picks the list, and the lane picker also takes a project UID. The
 * expected rows are written as UID and level, such as "B:1", in the order the model shows them.
 * Further tests feed in parent links that run in circles, and count the signals of a reload.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/projectbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

class LibraryTreeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyKindPassesTheModelTester_data();
    void everyKindPassesTheModelTester();
    void eachListShowsItsRowsInDisplayOrder_data();
    void eachListShowsItsRowsInDisplayOrder();
    void rolesReadTheLibraryColumns();
    void aSuperUidCycleLoadsAndEnds();
    void aReloadReplacesEveryRow();
};

void LibraryTreeTest::init()
{
    // Opened and closed rows depend on the stored settings, so each test starts from none.
    QSettings().clear();
}

void LibraryTreeTest::everyKindPassesTheModelTester_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("selectedProject");
    QTest::newRow("library") << 0 << QString();
    QTest::newRow("projects") << 1 << QString();
    QTest::newRow("contexts") << 2 << QString();
    QTest::newRow("project picker") << 3 << QString();
    QTest::newRow("lane picker") << 4 << QStringLiteral("A");
}

void LibraryTreeTest::everyKindPassesTheModelTester()
{
    QFETCH(int, modelType);
    QFETCH(QString, selectedProject);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), modelType, selectedProject);
    // The tester listens to the model's signals from here on and checks the model after each
    // change, so it has to exist before the calls below. Its failures count as failures of this
    // test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An empty model would leave the tester little to check and make index(0, 0) below invalid.
    QVERIFY(model->rowCount() > 0);

    // Every way the rows change: reload, collapse, creation, edit, removal.
    model->fullReloadFromDB();
    model->collapseProject(QStringLiteral("A"));
    model->expandAllProjects();
    // Taken after the reload, since a reset makes older indexes invalid.
    const QModelIndex first = model->index(0, 0);
    model->appendRowAsChild(1, first, QStringLiteral("new"), QString(), QStringLiteral("P"), 0);
    model->appendRowAsSibling(-1, first, QStringLiteral("beside"), QString(), QStringLiteral("P"), 0);
    model->setData(model->index(0, 0), QStringLiteral("renamed"));
    model->setFontSizeByIndex(2);
    QVERIFY(model->removeRowFromView(0, QModelIndex()));
    model->fullReloadFromDBWithSearch(QStringLiteral("a"));
}

void LibraryTreeTest::eachListShowsItsRowsInDisplayOrder_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("selectedProject");
    QTest::addColumn<QStringList>("rows");
    // Fresh settings: REVIEW MORE starts closed; quick access lists flagged projects.
    QTest::newRow("library") << 0 << QString()
                             << QStringList{"GLOBAL INBOX:-1",
                                            "GLOBAL REVIEW:-2",
                                            "INTERNAL REVIEW NEXT STEPS:-1",
                                            "INTERNAL REVIEW URGENT AND IMPORTANT:-1",
                                            "INTERNAL REVIEW DURATION:-1",
                                            "INTERNAL PROJECT DASHBOARD:-1",
                                            "INTERNAL REVIEW MORE:-2",
                                            "INTERNAL QUICK ACCESS:-2",
                                            "D:-1",
                                            "INTERNAL JOINED PROJECTS:-2",
                                            "S:-1"};
    // B lies under A and C under B, so the levels run 0, 1, 2; the archive heading has -2 and its
    // two entries -1, as in the library list.
    QTest::newRow("projects") << 1 << QString()
                              << QStringList{"A:0", "B:1", "C:2", "D:0", "E:0", "INTERNAL ARCHIVES:-2",
                                             "GLOBAL COMPLETED:-1", "GLOBAL DELETED:-1"};
    QTest::newRow("contexts") << 2 << QString() << QStringList{"X:0", "Y:1"};
    // The picker puts the inbox and a row with an empty UID ahead of the tree, both at level 0,
    // and has no archive rows.
    QTest::newRow("project picker") << 3 << QString()
                                    << QStringList{"GLOBAL INBOX:0", ":0", "A:0", "B:1", "C:2", "D:0", "E:0"};
    QTest::newRow("lane picker") << 4 << QStringLiteral("A") << QStringList{":0", "L:0"};
    // A type number with no list gives an empty model rather than an error.
    QTest::newRow("unknown kind") << 5 << QString() << QStringList();
}

void LibraryTreeTest::eachListShowsItsRowsInDisplayOrder()
{
    QFETCH(int, modelType);
    QFETCH(QString, selectedProject);
    QFETCH(QStringList, rows);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), modelType, selectedProject);
    QCOMPARE(libraryRows(*model), rows);
}

void LibraryTreeTest::rolesReadTheLibraryColumns()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    const QModelIndex a = model->indexForUID(QStringLiteral("A"));
    const QModelIndex b = model->indexForUID(QStringLiteral("B"));
    QVERIFY(a.isValid() && b.isValid());
    QCOMPARE(a.data(ProjectListModel::NameRole).toString(), QStringLiteral("Alpha"));
    // B is filed below A, and without stored settings A starts open.
    QCOMPARE(a.data(ProjectListModel::HasChildrenRole).toBool(), true);
    QCOMPARE(a.data(ProjectListModel::IsOpenedRole).toBool(), true);
    QCOMPARE(b.data(ProjectListModel::SuperUidRole).toString(), QStringLiteral("A"));
    QCOMPARE(a.data(ProjectListModel::CountRole).toString(), QStringLiteral("1"));
    QCOMPARE(a.data(ProjectListModel::ModelTypeRole).toString(), QStringLiteral("P"));
    QCOMPARE(a.data(ProjectListModel::ItemTypeRole).toString(), QStringLiteral("P"));
    QVERIFY(a.data(ProjectListModel::IconPathSelectedRole).toString().contains(QLatin1String("IconSetScreenLight")));
    // Turning white icons off changes the plain icon path only: the icon of a selected row stays
    // in the light set.
    model->setIconColorIsWhite(false);
    QVERIFY(a.data(ProjectListModel::IconPathRole).toString().contains(QLatin1String("IconSetScreenDark")));
    QVERIFY(a.data(ProjectListModel::IconPathSelectedRole).toString().contains(QLatin1String("IconSetScreenLight")));
    QVERIFY(!model->data(QModelIndex(), ProjectListModel::ModelTypeRole).isValid());
    QVERIFY(!a.data(Qt::UserRole + 2).isValid());

    model->setFontSizeByIndex(2);
    // Size 2 fixes the row height at 30 and leaves the width open as -1.
    QCOMPARE(a.data(Qt::SizeHintRole).toSize(), QSize(-1, 30));
    model->setFontSizeByIndex(3);
    // Size 3 sets neither side: both are -1, which Qt treats as an invalid size.
    QCOMPARE(a.data(Qt::SizeHintRole).toSize(), QSize(-1, -1));

    QCOMPARE(model->roleNames().size(), 19);
    QCOMPARE(model->columnCount(), 18);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("ID"));
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    // The lookup minds upper and lower case, and -1 means no such column.
    QCOMPARE(ProjectListModel::getColumnFromFieldName(QStringLiteral("COUNT")), 3);
    QCOMPARE(ProjectListModel::getColumnFromFieldName(QStringLiteral("count")), -1);
    // Columns run from 0 to 17, so 18 is the first number past the end.
    QVERIFY(ProjectListModel::getFieldNameFromColumn(18).isEmpty());
    QCOMPARE(model->rowCount(model->index(0, 1)), 0);
    QVERIFY(!model->parent(a).isValid());
}

void LibraryTreeTest::aSuperUidCycleLoadsAndEnds()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    // Two projects that name each other, one that names itself, and a second
    // row of a top-level project filed below that project's own child.
    QList<RowBuilder> rows{ProjectBuilder(db, QStringLiteral("Loop1")).parent(QStringLiteral("Loop2")),
                           ProjectBuilder(db, QStringLiteral("Loop2")).parent(QStringLiteral("Loop1")),
                           ProjectBuilder(db, QStringLiteral("Self")).parent(QStringLiteral("Self")),
                           ProjectBuilder(db, QStringLiteral("Top")),
                           ProjectBuilder(db, QStringLiteral("Mid")).parent(QStringLiteral("Top")),
                           ProjectBuilder(db, QStringLiteral("Top")).parent(QStringLiteral("Mid")),
                           ContextBuilder(db, QStringLiteral("Ring1")).parent(QStringLiteral("Ring2")),
                           ContextBuilder(db, QStringLiteral("Ring2")).parent(QStringLiteral("Ring1")),
                           ContextBuilder(db, QStringLiteral("Home")),
                           ContextBuilder(db, QStringLiteral("Room")).parent(QStringLiteral("Home")),
                           ContextBuilder(db, QStringLiteral("Home")).parent(QStringLiteral("Room"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));

    auto projects = makeLibraryModel(db, ProjectListModel::ProjectsModel);
    // The loop and Self have no top-level ancestor, so no walk from the top reaches them, and the
    // second Top row must not start the tree again below Mid.
    QCOMPARE(libraryRows(*projects).mid(0, 2), (QStringList{"Top:0", "Mid:1"}));
    // The walk starts at Loop1, finds Loop2 and stops when Loop2 leads back to Loop1, which is not
    // listed as its own subproject.
    QCOMPARE(projects->getSubprojectUIDListForProjectUID(QStringLiteral("Loop1")), QStringList{"Loop2"});
    QCOMPARE(projects->getSubprojectUIDListForProjectUID(QStringLiteral("Self")), QStringList());
    // The first argument is the possible ancestor. Loop1's parents go round without meeting Top,
    // and the answer still has to come back as false.
    QVERIFY(!projects->isProjectUIDSuperOfProjectUID(QStringLiteral("Top"), QStringLiteral("Loop1")));
    QVERIFY(projects->isProjectUIDSuperOfProjectUID(QStringLiteral("Loop2"), QStringLiteral("Loop1")));
    // Nothing is compared here: the calls have to return in spite of the loops.
    projects->collapseAllProjects();
    projects->expandAllProjects();

    auto contexts = makeLibraryModel(db, ProjectListModel::ContextsModel);
    // Here the whole list is compared: the ring is absent and the second Home row is not shown
    // below Room.
    QCOMPARE(libraryRows(*contexts), (QStringList{"Home:0", "Room:1"}));
    QCOMPARE(contexts->getSubcontextUIDListForContextUID(QStringLiteral("Ring1")), QStringList{"Ring2"});
    QCOMPARE(contexts->getSubcontextUIDListForContextUID(QStringLiteral("Home")), QStringList{"Room"});
    QVERIFY(!contexts->isContextUIDSuperOfContextUID(QStringLiteral("Home"), QStringLiteral("Ring1")));
    contexts->collapseAllContexts();
}

void LibraryTreeTest::aReloadReplacesEveryRow()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // The spies start after the model is built, so its first load is not counted.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy reloads(model.get(), &ProjectListModel::projectListDidReload);
    // The search matches inside the name: "lph" is found in Alpha, the name of A, and its
    // subprojects B and C are not shown with it.
    model->fullReloadFromDBWithSearch(QStringLiteral("lph"));
    QCOMPARE(libraryRows(*model), QStringList{"A:0"});
    // An empty text lifts the search, and all eight rows of the projects list return.
    model->fullReloadFromDBWithSearch(QString());
    QCOMPARE(libraryRows(*model).size(), 8);
    // Each reload sends one reset and one projectListDidReload, so two calls give two of each.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(reloads.count(), 2);
}

KESTRUNE_TEST(LibraryTreeTest)
#include "librarytreetest.moc"
