/*
 * Runs one set of ActionModel lookups and writes on the main connection and on a second one, and
 * expects the same text from both. A data row carries just the name of a lookup and its expected
 * answer; lookups() turns the name into a lambda that calls the model and flattens the result into
 * a string. For each connection the test opens a database, fills it with the shared fixture,
 * builds a model on it and runs the lambda. Writes are judged by their return value joined with
 * counts of log rows.
 */
#include "model/tasks/actionmodel.h"
#include "support/rowbuilder.h"
#include "support/sharedlookupfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QTest>

#include <functional>

// The task model works on the connection it is handed: on the main one and
// on any other it looks up, counts and logs the same. Each connection's
// database lives alone, so a lookup that still went to the main connection
// by its name would find nothing there.
class ActionModelConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void sameAnswersOnEveryConnection_data();
    void sameAnswersOnEveryConnection();
};

namespace {

using Lookup = std::function<QString(ActionModel &, QSqlDatabase)>;

// "rows written / change-log rows / push-queue rows" after a write.
QString logged(QSqlDatabase db, bool written, const QString &uid)
{
    // The bool goes in as a number, so a successful write with one change-log row and one queue
    // row for the uid reads 1/1/1.
    return QStringLiteral("%1/%2/%3")
        .arg(written)
        .arg(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("uid=?"), {uid}))
        .arg(RowBuilder::countRows(db, QStringLiteral("aisyncdispatch"), QStringLiteral("uid=?"), {uid}));
}

// QtTest columns need a type known to Qt's metatype system. Passing a name as text and finding the
// lambda here spares std::function that declaration. A new lookup needs an entry here and a data
// row under the same key.
const QHash<QString, Lookup> &lookups()
{
    static const QHash<QString, Lookup> table{
        {QStringLiteral("project name"),
         [](ActionModel &m, QSqlDatabase) { return m.getProjectNameForProjectUID(QStringLiteral("P"), false); }},
        {QStringLiteral("reserved title"),
         [](ActionModel &m, QSqlDatabase) {
             return m.getProjectNameForProjectUID(QStringLiteral("INTERNAL REVIEW DURATION"), false);
         }},
        {QStringLiteral("member type"),
         [](ActionModel &m, QSqlDatabase) {
             return QString::number(m.getProjectMemberTypeForSharedProjectUID(QStringLiteral("J")));
         }},
        {QStringLiteral("share flag"),
         [](ActionModel &m, QSqlDatabase) { return m.getProjectShareFlagForProjectUID(QStringLiteral("P")); }},
        {QStringLiteral("task contexts"),
         [](ActionModel &m, QSqlDatabase) { return m.getContextsForUID(QStringLiteral("T1"), QString()); }},
        {QStringLiteral("project of task"),
         [](ActionModel &m, QSqlDatabase) { return m.getProjectUIDForActionUID(QStringLiteral("T3")); }},
        {QStringLiteral("subprojects"),
         [](ActionModel &m, QSqlDatabase) {
             return m.getSubprojectUIDListForProjectUID(QStringLiteral("P"), false).join(QLatin1Char(','));
         }},
        {QStringLiteral("subcontexts"),
         [](ActionModel &m, QSqlDatabase) {
             return m.getSubcontextUIDListForContextUID(QStringLiteral("K"), false).join(QLatin1Char(','));
         }},
        {QStringLiteral("supertasks"),
         [](ActionModel &m, QSqlDatabase) {
             // List and flag are joined without a separator: the supertask T1 followed by 1 for
             // true gives the expected T11, which is not a uid.
             return m.supertaskListForUID(QStringLiteral("T4")).join(QLatin1Char(','))
                    + QString::number(m.isUIDSuperOfUID(QStringLiteral("T1"), QStringLiteral("T4")));
         }},
        {QStringLiteral("lanes"),
         [](ActionModel &m, QSqlDatabase) {
             return m.getSwimLaneUIDListForProjectUID(QStringLiteral("P")).join(QLatin1Char(','));
         }},
        {QStringLiteral("open tasks"),
         [](ActionModel &m, QSqlDatabase) {
             // Two answers in one text again: a count of 1 and true for the open subtask read 11.
             return QString::number(m.getItemCountForDuration(0, 60))
                    + QString::number(m.hasOpenSubtasks(QStringLiteral("T1")));
         }},
        {QStringLiteral("task move"),
         [](ActionModel &m, QSqlDatabase db) {
             // The controller lives on this lambda's stack while the model outlives the call, so
             // it has to be detached before returning; otherwise the model would keep a pointer to
             // a destroyed object. With it attached the expected text ends in 1, a row in the push
             // queue.
             XAPrivateCloudSyncController controller(nullptr, db);
             m.setPrivateCloudSyncController(&controller);
             const bool moved = m.moveAIItemToAIProject(QStringLiteral("M"), QStringLiteral("Sub"));
             m.setPrivateCloudSyncController(nullptr);
             return logged(db, moved, QStringLiteral("M"));
         }},
        {QStringLiteral("project rename"),
         [](ActionModel &m, QSqlDatabase db) {
             // No controller is attached for the rename, and 1/1/0 is expected: written and
             // logged, but nothing queued.
             return logged(db, m.setProjectNameForProjectUID(QStringLiteral("Sub"), QStringLiteral("Renamed")),
                           QStringLiteral("Sub"));
         }},
        {QStringLiteral("context link"),
         [](ActionModel &m, QSqlDatabase db) {
             // The call reports just success, not the uid of the link row it made, so the log is
             // counted by table name instead of through logged(). The 11 is true followed by one
             // row.
             const bool linked = m.addContextToUID(QStringLiteral("K2"), QStringLiteral("T2"), QString());
             return QString::number(linked)
                    + QString::number(RowBuilder::countRows(db, QStringLiteral("aisynclog"),
                                                            QStringLiteral("tablename='aiitemcontext'")));
         }},
    };
    return table;
}

} // namespace

void ActionModelConnectionTest::sameAnswersOnEveryConnection_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("project name") << "project name"
                                  << "Plan";
    QTest::newRow("reserved title") << "reserved title"
                                    << "By Duration";
    QTest::newRow("member type") << "member type"
                                 << "1";
    QTest::newRow("share flag") << "share flag"
                                << "2";
    QTest::newRow("task contexts") << "task contexts"
                                   << "K";
    QTest::newRow("project of task") << "project of task"
                                     << "Sub";
    QTest::newRow("subprojects") << "subprojects"
                                 << "Sub";
    QTest::newRow("subcontexts") << "subcontexts"
                                 << "K2";
    QTest::newRow("supertasks") << "supertasks"
                                << "T11";
    QTest::newRow("lanes") << "lanes"
                           << "INTERNAL SWIMLANE BACKLOG";
    QTest::newRow("open tasks") << "open tasks"
                                << "11";
    QTest::newRow("task move") << "task move"
                               << "1/1/1";
    QTest::newRow("project rename") << "project rename"
                                    << "1/1/0";
    QTest::newRow("context link") << "context link"
                                  << "11";
}

void ActionModelConnectionTest::sameAnswersOnEveryConnection()
{
    QFETCH(QString, lookup);
    QFETCH(QString, expected);
    const Lookup run = lookups().value(lookup);
    // value() returns an empty std::function for an unknown name. This check turns a data row
    // without a lambda into a plain failure instead of an exception when it is called.
    QVERIFY(run);
    for (const QString &name : {TestDatabase::mainConnectionName(), TestDatabase::fixtureConnectionName()}) {
        // One connection at a time: nothing else answers under the main name.
        TestDatabase database(TestDatabase::Content::Schema, name);
        QVERIFY2(database.isValid(), qPrintable(database.errorText()));
        QString error;
        QVERIFY2(insertSharedLookupFixture(database.db(), &error), qPrintable(error));
        // Declared after the database, the model is destroyed before it at the end of the round,
        // while its connection still exists.
        const auto model = makeTaskModel(database.db());
        const QString actual = run(*model, database.db());
        // Unlike a bare QCOMPARE, the message names the connection that gave the wrong answer. A
        // failure on the main connection ends the test before the second one is tried.
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("on \"%1\": \"%2\"").arg(name, actual)));
    }
}

KESTRUNE_TEST(ActionModelConnectionTest)
#include "actionmodelconnectiontest.moc"
