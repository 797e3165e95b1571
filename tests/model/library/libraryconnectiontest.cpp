/*
 * Runs a table of named lookups and writes against ProjectListModel on two database connections,
 * one after the other, and expects the same text from both. The data rows pair a lookup name with
 * its expected text, and lookups() maps that name to a function that builds a model on the given
 * connection and turns the answer into a string. For each connection the test opens a new schema
 * database, inserts the shared fixture, runs the function and compares. Writes are checked through
 * the rows they leave in the log and dispatch tables.
 */
#include "model/library/projectlistmodel.h"
#include "support/rowbuilder.h"
#include "support/sharedlookupfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

// The library model works on the connection it is handed: whether that
// connection is the main one or any other, it counts, looks up and logs the
// same. Each connection's database lives alone, so a lookup that still went
// to the main connection by its name would find nothing there.
class LibraryConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sameAnswersOnEveryConnection_data();
    void sameAnswersOnEveryConnection();
};

namespace {

using Lookup = std::function<QString(QSqlDatabase)>;

std::unique_ptr<ProjectListModel> model(QSqlDatabase db, int type)
{
    return std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0, type);
}

QString countOfRow(QSqlDatabase db, int type, const QString &uid)
{
    const auto library = model(db, type);
    // A UID without a row gives an invalid index and so an empty string, which matches none of the
    // expected counts.
    return library->indexForUID(uid).data(ProjectListModel::CountRole).toString();
}

// "rows written / change-log rows / push-queue rows" after a write.
QString logged(QSqlDatabase db, bool written, const QString &uid)
{
    // Callers pass the write itself as an argument, so it has finished before the two counts run.
    // The bool prints as 1 or 0: a successful write that leaves one row for the UID in each table
    // gives "1/1/1".
    return QStringLiteral("%1/%2/%3")
        .arg(written)
        .arg(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("uid=?"), {uid}))
        .arg(RowBuilder::countRows(db, QStringLiteral("aisyncdispatch"), QStringLiteral("uid=?"), {uid}));
}

const QHash<QString, Lookup> &lookups()
{
    // Built once, on first use, and shared by the data rows. The functions capture nothing and
    // take the connection as a parameter, so none of them can hold on to a database from an
    // earlier run. Each key has to match a lookup name in the _data function exactly.
    static const QHash<QString, Lookup> table{
        {QStringLiteral("project count"),
         [](QSqlDatabase db) { return countOfRow(db, ProjectListModel::ProjectsModel, QStringLiteral("P")); }},
        {QStringLiteral("context count"),
         [](QSqlDatabase db) { return countOfRow(db, ProjectListModel::ContextsModel, QStringLiteral("K")); }},
        {QStringLiteral("recount"),
         [](QSqlDatabase db) {
             const auto library = model(db, ProjectListModel::ProjectsModel);
             // The index is taken before both recounts and read after them, so they must update
             // the row in place; a model reset would invalidate it.
             const QModelIndex row = library->indexForUID(QStringLiteral("P"));
             library->updateCountForIndex(row);
             library->recountItemsForAllProjects();
             return row.data(ProjectListModel::CountRole).toString();
         }},
        {QStringLiteral("project name"),
         [](QSqlDatabase db) {
             // The model is a temporary that lives until the end of the return statement. The
             // lambda returns its string by value, so the result outlives it.
             return model(db, ProjectListModel::ProjectsModel)->getProjectNameForProjectUID(QStringLiteral("P"));
         }},
        {QStringLiteral("reserved title"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)
                 ->getProjectNameForProjectUID(QStringLiteral("INTERNAL REVIEW DURATION"));
         }},
        {QStringLiteral("member type"),
         [](QSqlDatabase db) {
             return QString::number(
                 model(db, ProjectListModel::ProjectsModel)->getProjectMemberTypeForSharedProjectUID(QStringLiteral("J")));
         }},
        {QStringLiteral("share flag"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)->getProjectShareFlagForProjectUID(QStringLiteral("P"));
         }},
        {QStringLiteral("project contexts"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)->getContextsForUID(QStringLiteral("P"), QString());
         }},
        {QStringLiteral("project of task"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)->getProjectUIDForActionUID(QStringLiteral("T3"));
         }},
        {QStringLiteral("subprojects"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)
                 ->getSubprojectUIDListForProjectUID(QStringLiteral("P"))
                 .join(QLatin1Char(','));
         }},
        {QStringLiteral("subcontexts"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ContextsModel)
                 ->getSubcontextUIDListForContextUID(QStringLiteral("K"))
                 .join(QLatin1Char(','));
         }},
        {QStringLiteral("tasks of project"),
         [](QSqlDatabase db) {
             return model(db, ProjectListModel::ProjectsModel)
                 ->getTasksUIDListForProjectUID(QStringLiteral("P"))
                 .join(QLatin1Char(','));
         }},
        {QStringLiteral("inside subtree"),
         [](QSqlDatabase db) {
             const auto library = model(db, ProjectListModel::ProjectsModel);
             // Asks in both directions. P contains Sub but Sub does not contain P, so the two
             // bools print as "10"; a check that ignored direction would give "11".
             return QStringLiteral("%1%2")
                 .arg(library->isProjectUIDSuperOfProjectUID(QStringLiteral("P"), QStringLiteral("Sub")))
                 .arg(library->isProjectUIDSuperOfProjectUID(QStringLiteral("Sub"), QStringLiteral("P")));
         }},
        {QStringLiteral("task move"),
         [](QSqlDatabase db) {
             // Declared before the model, and therefore destroyed after it, because the model is
             // handed a pointer to this controller. Both work on the same connection, so the log
             // rows land where logged() counts them.
             XAPrivateCloudSyncController controller(nullptr, db);
             const auto library = model(db, ProjectListModel::ProjectsModel);
             library->setPrivateCloudSyncController(&controller);
             return logged(db, library->moveAIItemToAIProject(QStringLiteral("M"), QStringLiteral("Sub"), true, true, true),
                           QStringLiteral("M"));
         }},
        {QStringLiteral("project rename"),
         [](QSqlDatabase db) {
             const auto library = model(db, ProjectListModel::ProjectsModel);
             const QModelIndex row = library->indexForUID(QStringLiteral("Sub"));
             // No controller is set for this write. The expected "1/1/0" is a successful rename
             // with one log row and no dispatch row, in contrast to the task move.
             return logged(db, library->setData(row, QStringLiteral("Renamed")), QStringLiteral("Sub"));
         }},
    };
    return table;
}

} // namespace

void LibraryConnectionTest::init()
{
    QSettings().clear();
}

void LibraryConnectionTest::sameAnswersOnEveryConnection_data()
{
    // Answers are compared as text, so a single column serves counts, names, flags and joined
    // lists alike.
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("project count") << "project count"
                                   << "4";
    QTest::newRow("context count") << "context count"
                                   << "1";
    QTest::newRow("recount") << "recount"
                             << "4";
    QTest::newRow("project name") << "project name"
                                  << "Plan";
    QTest::newRow("reserved title") << "reserved title"
                                    << "Duration";
    QTest::newRow("member type") << "member type"
                                 << "1";
    QTest::newRow("share flag") << "share flag"
                                << "2";
    QTest::newRow("project contexts") << "project contexts"
                                      << "K";
    QTest::newRow("project of task") << "project of task"
                                     << "Sub";
    QTest::newRow("subprojects") << "subprojects"
                                 << "Sub";
    QTest::newRow("subcontexts") << "subcontexts"
                                 << "K2";
    // The joined string fixes the order as well as the members. T3 is not in it because it belongs
    // to Sub, so the tasks of a sub-project are not listed for the parent; the four UIDs also
    // agree with the project count of 4.
    QTest::newRow("tasks of project") << "tasks of project"
                                      << "T1,T2,M,T4";
    QTest::newRow("inside subtree") << "inside subtree"
                                    << "10";
    QTest::newRow("task move") << "task move"
                               << "1/1/1";
    QTest::newRow("project rename") << "project rename"
                                    << "1/1/0";
}

void LibraryConnectionTest::sameAnswersOnEveryConnection()
{
    QFETCH(QString, lookup);
    QFETCH(QString, expected);
    const Lookup run = lookups().value(lookup);
    // value() returns an empty function for an unknown name, and calling that would throw, so a
    // mistyped row fails here instead.
    QVERIFY(run);
    for (const QString &name : {TestDatabase::mainConnectionName(), TestDatabase::fixtureConnectionName()}) {
        // One connection at a time: nothing else answers under the main name.
        TestDatabase database(TestDatabase::Content::Schema, name);
        QVERIFY2(database.isValid(), qPrintable(database.errorText()));
        QString error;
        // The fixture goes into a new database on each pass, so the task move and the rename on
        // the first connection cannot alter what the second one answers.
        QVERIFY2(insertSharedLookupFixture(database.db(), &error), qPrintable(error));
        const QString actual = run(database.db());
        // The message names the connection, since the data row alone does not tell which of the
        // two passes failed.
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("on \"%1\": \"%2\"").arg(name, actual)));
    }
}

KESTRUNE_TEST(LibraryConnectionTest)
#include "libraryconnectiontest.moc"
