/*
 * Checks how ProjectListModel collects the UIDs of subprojects, tasks and swim lanes from the
 * database. The tests fill databases of their own with plain SQL, including rows that loop, lie in
 * the trash or belong elsewhere, then build a model and compare the list a getter returns, order
 * included. The getters can be given a connection, and the last test settles which database is
 * read when it is left out or the model moves to another.
 */
#include "model/library/projectlistmodel.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Stops at the first statement that fails and puts the database's message and the statement into
// error. Statements before it keep their effect, because nothing is rolled back here.
bool runProjectlistmodel(const QSqlDatabase &db, const QStringList &statements, QString *error)
{
    QSqlQuery query(db);
    for (const QString &sql : statements) {
        if (!query.exec(sql)) {
            *error = query.lastError().text() + QStringLiteral(": ") + sql;
            return false;
        }
    }
    return true;
}

// The lane that heads each lane list, whether or not the project has lanes of its own; no test
// inserts it into a table.
const QString kBacklog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");

} // namespace

class ProjectListModelTest : public QObject
{
    Q_OBJECT
private slots:
    void subprojectsAreTheLiveTreeDepthFirst_data();
    void subprojectsAreTheLiveTreeDepthFirst();
    void tasksIncludeTrashAndTasksFiledUnderTasks();
    void lanesFollowTheManualOrderAfterTheBacklog();
    void withoutLaneTablesOnlyTheBacklogIsListed();
    void anInvalidConnectionMeansTheModelsOwn();
};

void ProjectListModelTest::subprojectsAreTheLiveTreeDepthFirst_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("expected");
    // Depth first: both children of A1 come before A2, although A2 was inserted ahead of them.
    QTest::newRow("below a project") << "A" << QStringList{"A1", "A1a", "A1b", "A2"};
    QTest::newRow("below a leaf") << "A2" << QStringList();
    QTest::newRow("unknown project") << "nobody" << QStringList();
    // An empty UID stands for the top: the list then holds each live top-level project followed by
    // its own subtree.
    QTest::newRow("every top-level project") << "" << QStringList{"A", "A1", "A1a", "A1b", "A2", "B", "O'Neil", "O'Neil/1"};
    // The UID has to reach the SQL as a value, or its quote would end the string early.
    QTest::newRow("a quote in the UID") << "O'Neil" << QStringList{"O'Neil/1"};
}

void ProjectListModelTest::subprojectsAreTheLiveTreeDepthFirst()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, expected);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    // A deleted_flag of null counts as live, and a super_uid of null as top level, like the empty
    // text. 'Under the trash' is not flagged itself but is left out, since the walk does not go
    // past its trashed parent. X and Y name only each other, so no walk from the top meets them,
    // and the second A1a row, its own parent, must not list A1a twice.
    QVERIFY2(runProjectlistmodel(database.db(),
                                 {"insert into aiprojects (uid, super_uid, deleted_flag) values ('A', '', 0)",
                                  "insert into aiprojects (uid, super_uid, deleted_flag) values ('A1', 'A', null)",
                                  "insert into aiprojects (uid, super_uid, deleted_flag) values ('Trashed', 'A', 1)",
                                  "insert into aiprojects (uid, super_uid) values ('Under the trash', 'Trashed')",
                                  "insert into aiprojects (uid, super_uid) values ('A2', 'A')",
                                  "insert into aiprojects (uid, super_uid) values ('A1a', 'A1')",
                                  "insert into aiprojects (uid, super_uid) values ('A1b', 'A1')",
                                  "insert into aiprojects (uid, super_uid) values ('B', null)",
                                  "insert into aiprojects (uid, super_uid, deleted_flag) values ('Old top', '', 1)",
                                  "insert into aiprojects (uid, super_uid) values ('O''Neil', '')",
                                  "insert into aiprojects (uid, super_uid) values ('O''Neil/1', 'O''Neil')",
                                  // A ring that no top reaches, and one that a project closes back to itself.
                                  "insert into aiprojects (uid, super_uid) values ('X', 'Y')",
                                  "insert into aiprojects (uid, super_uid) values ('Y', 'X')",
                                  "insert into aiprojects (uid, super_uid) values ('A1a', 'A1a')"},
                                 &error),
             qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QCOMPARE(model.getSubprojectUIDListForProjectUID(uid, database.db()), expected);
}

void ProjectListModelTest::tasksIncludeTrashAndTasksFiledUnderTasks()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    // T2 is in the trash and still expected, unlike a trashed project in the test above. Q1
    // belongs to another project, and the task with an empty UID is left out.
    QVERIFY2(runProjectlistmodel(database.db(),
                                 {"insert into aiitems (uid, aiprojects_uid) values ('T1', 'P')",
                                  "insert into aiitems (uid, aiprojects_uid, deleted_flag) values ('T2', 'P', 1)",
                                  "insert into aiitems (uid, aiprojects_uid) values ('T1a', 'T1')",
                                  "insert into aiitems (uid, aiprojects_uid) values ('T3', 'P')",
                                  "insert into aiitems (uid, aiprojects_uid) values ('', 'P')",
                                  "insert into aiitems (uid, aiprojects_uid) values ('Q1', 'Q')",
                                  // A task that carries its project's UID lists the project's tasks again.
                                  "insert into aiitems (uid, aiprojects_uid) values ('P', 'P')",
                                  "insert into aiitems (uid, aiprojects_uid) values ('T1', 'T1a')"},
                                 &error),
             qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    // P yields T1, T2, T3 and P itself; T1a follows T1 because it is filed under it. The second T1
    // row, under T1a, and the tasks found again through the task P are already listed, so the walk
    // ends with five UIDs.
    QCOMPARE(model.getTasksUIDListForProjectUID(QStringLiteral("P"), database.db()),
             (QStringList{"T1", "T1a", "T2", "T3", "P"}));
    // An empty UID means no tasks here, while for subprojects it means the whole tree.
    QCOMPARE(model.getTasksUIDListForProjectUID(QString(), database.db()), QStringList());
}

void ProjectListModelTest::lanesFollowTheManualOrderAfterTheBacklog()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(
        runProjectlistmodel(
            database.db(),
            {"insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET, deleted_flag) values ('Unsorted', 'P', 'P', 0)",
             "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET) values ('Second', 'P', 'P')",
             "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET) values ('First', 'P', 'P')",
             "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET, deleted_flag) values ('Gone', 'P', 'P', 1)",
             "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET) values ('Elsewhere', 'P', 'Q')",
             "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET) values ('Of a context', 'C', 'P')",
             "insert into aikanbanstreamsorting (ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid, sorting) "
             "values ('L', 'P', 'Second', 20)",
             "insert into aikanbanstreamsorting (ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid, sorting) "
             "values ('L', 'P', 'First', 10)",
             // A sort row of another project does not count, and a second one of a lane lists it once.
             "insert into aikanbanstreamsorting (ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid, sorting) "
             "values ('L', 'Q', 'Unsorted', 1)",
             "insert into aikanbanstreamsorting (ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid, sorting) "
             "values ('L', 'P', 'First', 30)"},
            &error),
        qPrintable(error));
    ProjectListModel model(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    // First has positions 10 and 30 and comes before Second at 20, so its smaller one counts.
    // Unsorted has a position only for Q and therefore follows the sorted lanes. Gone is deleted,
    // Elsewhere belongs to Q and 'Of a context' has type 'C', so none of them appears.
    QCOMPARE(model.getSwimLaneUIDListForProjectUID(QStringLiteral("P"), database.db()),
             (QStringList{kBacklog, "First", "Second", "Unsorted"}));
    // An unknown project is no error: it has the backlog and nothing more.
    QCOMPARE(model.getSwimLaneUIDListForProjectUID(QStringLiteral("nobody"), database.db()), QStringList{kBacklog});
}

void ProjectListModelTest::withoutLaneTablesOnlyTheBacklogIsListed()
{
    // The table aikanbanstreams is created only further down; until then the getters have to
    // answer without it and not fail.
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    ProjectListModel model(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QCOMPARE(model.getSwimLaneUIDListForProjectUID(QStringLiteral("P"), database.db()), QStringList{kBacklog});
    QCOMPARE(model.getSubprojectUIDListForProjectUID(QString(), database.db()), QStringList());
    QCOMPARE(model.getTasksUIDListForProjectUID(QStringLiteral("P"), database.db()), QStringList());

    // Lanes of the oldest layout belong to no project.
    QString error;
    // This table has neither ASSOC_TYPE nor ASSOC_TARGET, so lane L cannot be matched to P. The
    // same model is asked again and still returns the backlog alone.
    QVERIFY2(runProjectlistmodel(database.db(),
                                 {"create table aikanbanstreams (id integer, uid varchar(200), name varchar(255))",
                                  "insert into aikanbanstreams (uid, name) values ('L', 'Lane')"},
                                 &error),
             qPrintable(error));
    QCOMPARE(model.getSwimLaneUIDListForProjectUID(QStringLiteral("P"), database.db()), QStringList{kBacklog});
}

void ProjectListModelTest::anInvalidConnectionMeansTheModelsOwn()
{
    TestDatabase master;
    TestDatabase other(TestDatabase::Content::Schema, QStringLiteral("library-other"));
    QVERIFY2(master.isValid() && other.isValid(), qPrintable(master.errorText() + other.errorText()));
    QString error;
    // Each database gets one project with a different UID, so the list shows which one was read.
    QVERIFY2(runProjectlistmodel(master.db(), {"insert into aiprojects (uid, super_uid) values ('In master', '')"}, &error), qPrintable(error));
    QVERIFY2(runProjectlistmodel(other.db(), {"insert into aiprojects (uid, super_uid) values ('In other', '')"}, &error), qPrintable(error));
    ProjectListModel model(master.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QCOMPARE(model.getSubprojectUIDListForProjectUID(QString()), QStringList{"In master"});
    // changeDB replaces the model's own connection, so the same call now finds the project of the
    // other database.
    model.changeDB(other.db(), false);
    QCOMPARE(model.getSubprojectUIDListForProjectUID(QString()), QStringList{"In other"});
    // A valid connection given by the caller goes before the model's own, even after the change.
    QCOMPARE(model.getSubprojectUIDListForProjectUID(QString(), master.db()), QStringList{"In master"});
}

KESTRUNE_TEST(ProjectListModelTest)
#include "projectlistmodeltest.moc"
