/*
 * Exercises the writes of ActionModel against a database built anew for every run: setters on
 * projects and contexts, adding and removing links, and copying links to a new task. A test builds
 * a model on that database, calls it, and then reads the tables back with logRows(), queueRows()
 * and value() instead of relying on the return value alone. The rule behind most checks is that a
 * changed record leaves one row in aisynclog, and one in aisyncdispatch if a sync controller is
 * attached, while a refused write leaves neither. Data-driven tests come in pairs, where the
 * function ending in _data() supplies the rows that its partner fetches.
 */
#include "core/clock.h"
#include "data/dbtransaction.h"
#include "model/tasks/actionmodel.h"
#include "actionmodelsqlaccess.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using Write = std::function<bool(ActionModel &)>;
// Lets QVariant hold the callback, which addColumn<Write>() and QFETCH(Write, ...) need in order
// to carry it as test data.
Q_DECLARE_METATYPE(Write)

class ActionModelWriteTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by name and runs it before every test function, and again before
    // every data row, so no row sees the writes of another.
    void init();
    // Runs after every test function and data row, also when the test stopped early at a failed
    // check.
    void cleanup();

    // Qt Test pairs this with changeLogRows() by the _data suffix, so the two names must change
    // together.
    void changeLogRows_data();
    void changeLogRows();
    void changeLogTimeIsUtc();
    void changeLogJoinsAnOpenTransaction();
    void writeWithoutItsLogRowDoesNotStand();
    void sqlAccessHelpers();

    void settersWriteTheRowAndOneChange_data();
    void settersWriteTheRowAndOneChange();
    void projectSettersRefuseReservedAndMissingRows_data();
    void projectSettersRefuseReservedAndMissingRows();
    void projectDatesAreStoredAsUtcTextOrNull();
    void projectHueIsNotSynced();
    void createNewProjectReportsFailure();

    void contextTextFieldRefusesOtherColumns_data();
    void contextTextFieldRefusesOtherColumns();

    void removingALinkMarksTheLiveOne();
    void removingPlainLinksMatchesEmptyAndNull();
    void removingNothingWritesNothing();
    void addContextKeepsOneLiveLinkPerContext();
    void linksOfTheQuickAddTaskStayLocal();
    void newTasksTakeProjectDefaults();
    void newTasksInheritTheParentsLinks();
    void templateCopiesOneLinkPerContext();

private:
    // These helpers are not slots, so Qt Test does not run them as tests.
    std::unique_ptr<ActionModel> model() const;
    int logRows(const QString &changetype, const QString &table, const QString &uid) const;
    // Counts the whole log. The tests use it beside the filtered overload to catch an entry
    // written for a table or UID that nobody expected.
    int logRows() const;
    int queueRows() const;
    QString value(const QString &sql, const QString &uid) const;

    // Owns the database for one run. Models, controllers and queries are locals of the tests, so
    // they are gone by the time cleanup() releases it.
    std::unique_ptr<TestDatabase> m_database;
};

// Returns a new model without a sync controller. A test that looks at the push queue has to attach
// one itself.
std::unique_ptr<ActionModel> ActionModelWriteTest::model() const
{
    // The tests that build a model on an empty QSqlDatabase repeat this argument list with only
    // the connection changed, so a change to the constructor has to be made there as well.
    return std::make_unique<ActionModel>(m_database->db(), QString(), 0, QString(), QDateTime(),
                                         QDateTime(), 7, 1, 0, QString(), QString(), 0, 5, 0, 7,
                                         -1, -1, 0, false, QString(), -1, QMap<QString, int>(), 0);
}

int ActionModelWriteTest::logRows(const QString &changetype, const QString &table,
                                  const QString &uid) const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"),
                                 QStringLiteral("changetype=? and tablename=? and uid=?"),
                                 {changetype, table, uid});
}

int ActionModelWriteTest::logRows() const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"));
}

int ActionModelWriteTest::queueRows() const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisyncdispatch"));
}

// Runs a statement with one bound UID and returns the first column of its first row as text. The
// two markers keep a missing row and a NULL apart from an empty string, which a plain toString()
// would not do.
QString ActionModelWriteTest::value(const QString &sql, const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(sql);
    query.addBindValue(uid);
    // A statement that fails to run gives the same marker as one that finds nothing, so a misspelt
    // column also shows up as "<no row>".
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // Trimming hides leading and trailing blanks in the stored text, so this helper cannot be used
    // to check them.
    return query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString().trimmed();
}

// A failed check in here makes Qt Test skip the test function, so the tests can take a filled
// database for granted.
void ActionModelWriteTest::init()
{
    // The clock is pinned before the database is created and filled, so whatever reads Clock
    // during the setup already sees the fixed time.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populateTaskFixture(m_database->db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The clock is global state: without the reset, the pinned time would leak into the next test
// class of the same process.
void ActionModelWriteTest::cleanup()
{
    m_database.reset();
    Clock::reset();
}

// ---- Change log ---------------------------------------------------------------

void ActionModelWriteTest::changeLogRows_data()
{
    // The two counts are separate because they differ in one case: without a controller the change
    // is still logged but not queued, giving 1 and 0.
    QTest::addColumn<bool>("withController");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("queued");

    QTest::newRow("with a controller") << true << QStringLiteral("T1") << 1 << 1;
    QTest::newRow("without a controller") << false << QStringLiteral("T1") << 1 << 0;
    QTest::newRow("empty UID") << true << QString() << 0 << 0;
    QTest::newRow("reserved project") << true << QStringLiteral("GLOBAL INBOX") << 0 << 0;
    QTest::newRow("built-in view") << true << QStringLiteral("INTERNAL REVIEW TODAY") << 0 << 0;
    QTest::newRow("quick-add scratch task") << true << QStringLiteral("QUICK ADD TEMP") << 0 << 0;
    // The UID must arrive in both tables with its quote intact, because the partner function looks
    // it up by the exact text.
    QTest::newRow("UID with a quote") << true << QStringLiteral("it's") << 1 << 1;
}

void ActionModelWriteTest::changeLogRows()
{
    QFETCH(bool, withController);
    QFETCH(QString, uid);
    QFETCH(int, logged);
    QFETCH(int, queued);

    // Declared ahead of the model that receives its address, so it is destroyed after that model.
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    if (withController)
        m->setPrivateCloudSyncController(&controller);
    m->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);

    QCOMPARE(logRows(), logged);
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid), logged);
    QCOMPARE(queueRows(), queued);
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aisyncdispatch"),
                                   QStringLiteral("action=? and tablename=? and uid=?"),
                                   {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid}),
             queued);
    // The controller's own list has to agree with the rows in aisyncdispatch, so a request cannot
    // be queued in one place only.
    QCOMPARE(controller.dispatchedRequests().size(), queued);
}

// Replaces the time set by init() with one that has an offset, since a clock already in UTC would
// not show whether the conversion takes place.
void ActionModelWriteTest::changeLogTimeIsUtc()
{
    // 10:15:30 two hours east of UTC is 08:15:30 UTC.
    Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 15, 30), Qt::OffsetFromUTC, 7200));
    auto m = model();
    m->addChangeOnTableForUID(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));
    m->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));
    QSqlQuery query(m_database->db());
    // Both entries carry the same dts because the clock stands still. Only the id can put INSERT
    // ahead of UPDATE.
    QVERIFY(query.exec(QStringLiteral("select changetype, dts from aisynclog order by id")));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('@') + query.value(1).toString();
    QCOMPARE(rows, (QStringList{QStringLiteral("INSERT@2024-06-01 08:15:30 +0000"),
                                QStringLiteral("UPDATE@2024-06-01 08:15:30 +0000")}));
}

// Checks that a setter called inside a transaction opened by the caller becomes part of it: its
// data row, log row and queue row are kept or dropped together when the caller decides.
void ActionModelWriteTest::changeLogJoinsAnOpenTransaction()
{
    // Copies of a QSqlDatabase refer to the same connection. That is why a DBTransaction opened on
    // this copy also covers what the model and the controller write.
    QSqlDatabase db = m_database->db();
    XAPrivateCloudSyncController controller(nullptr, db);
    auto m = model();
    m->setPrivateCloudSyncController(&controller);

    {
        DBTransaction unit(db);
        QVERIFY(unit.isActive());
        // Success here is provisional. The setter returns true although the rollback on the next
        // line takes its work away again.
        QVERIFY(m->setProjectCommentForProjectUID(QStringLiteral("P"), QStringLiteral("kept?")));
        unit.rollback();
    }
    // The log row and the queue row went with the change they record.
    QCOMPARE(m->getProjectCommentForProjectUID(QStringLiteral("P")), QStringLiteral("Rooms and garden"));
    QCOMPARE(logRows(), 0);
    QCOMPARE(queueRows(), 0);

    {
        DBTransaction unit(db);
        QVERIFY(m->setProjectCommentForProjectUID(QStringLiteral("P"), QStringLiteral("kept")));
        QVERIFY(m->setFlagForProjectUID(QStringLiteral("P"), true));
        QVERIFY(unit.commit());
    }
    QCOMPARE(m->getProjectCommentForProjectUID(QStringLiteral("P")), QStringLiteral("kept"));
    // One entry for the comment and one for the flag. A third would mean that something of the
    // rolled-back attempt had survived.
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), QStringLiteral("P")), 2);
    QCOMPARE(queueRows(), 2);
}

// Checks that a change and its log entry succeed or fail as one. If the data row stayed without
// its entry, the change would never be recorded for sync.
void ActionModelWriteTest::writeWithoutItsLogRowDoesNotStand()
{
    auto m = model();
    // With the table gone the log insert must fail, while the tables that hold the data still
    // accept writes. A false result below can therefore be traced to the log step.
    QVERIFY(ActionModelSqlAccess::runCommand(*m, QStringLiteral("drop table aisynclog")));
    QVERIFY(!m->setProjectCommentForProjectUID(QStringLiteral("P"), QStringLiteral("unlogged")));
    QCOMPARE(m->getProjectCommentForProjectUID(QStringLiteral("P")), QStringLiteral("Rooms and garden"));
    // A new project reports failure through an empty UID, as it has no bool to return.
    QCOMPARE(m->createNewProject(QStringLiteral("unlogged")), QString());
    QVERIFY(!m->addContextToUID(QStringLiteral("Work"), QStringLiteral("T3"), QString()));
    QVERIFY(m->getContextUIDListForActionUID(QStringLiteral("T3"), QStringLiteral("ALL")).isEmpty());
}

// Pins down the behaviour of the SQL helpers that other code builds on, above all how they report
// failure.
void ActionModelWriteTest::sqlAccessHelpers()
{
    auto m = model();
    QCOMPARE(ActionModel::escapeString(QStringLiteral("O'Brien's list")),
             QStringLiteral("O''Brien''s list"));
    // Escaping doubles every single quote and does not recognise text that has been escaped
    // already: two quotes become four. Text must therefore pass through it once only.
    QCOMPARE(ActionModel::escapeString(QStringLiteral("a''b")), QStringLiteral("a''''b"));
    QCOMPARE(ActionModel::escapeString(QString()), QString());
    QCOMPARE(ActionModel::escapeString(QStringLiteral("back\\slash")), QStringLiteral("back\\slash"));

    // An empty statement, a query without a result and a query that fails all give an invalid
    // QVariant, so a caller cannot tell these three apart by the return value.
    QVERIFY(!ActionModelSqlAccess::getValueFromSQL(*m, QString()).isValid());
    QVERIFY(!ActionModelSqlAccess::getValueFromSQL(*m, QStringLiteral("select uid from aiitems where uid='nope'"))
                 .isValid());
    QVERIFY(!ActionModelSqlAccess::getValueFromSQL(*m, QStringLiteral("select nonsense from nowhere")).isValid());
    // Here the row exists and its column is empty. Only the text of the result is checked, so the
    // test does not settle whether the variant counts as valid.
    const QVariant nullDuration = ActionModelSqlAccess::getValueFromSQL(
        *m, QStringLiteral("select duration from aiitems where uid=?"), {QStringLiteral("T1")});
    QVERIFY(nullDuration.toString().isEmpty());
    QCOMPARE(ActionModelSqlAccess::getValueFromSQL(
                 *m, QStringLiteral("select count(*) from aiitems where super_uid=?"), {QStringLiteral("T1")})
                 .toInt(),
             2);

    QVERIFY(ActionModelSqlAccess::runCommand(*m, QStringLiteral("update aiitems set name=? where uid=?"),
                                             {QStringLiteral("Paint it"), QStringLiteral("T1")}));
    QCOMPARE(m->getItemNameForItemUID(QStringLiteral("T1")), QStringLiteral("Paint it"));
    QVERIFY(!ActionModelSqlAccess::runCommand(*m, QStringLiteral("update nowhere set x=1")));
    QCOMPARE(logRows(), 0); // raw commands write no change log
}

// ---- Projects -----------------------------------------------------------------

void ActionModelWriteTest::settersWriteTheRowAndOneChange_data()
{
    // The partner function reads the given column of the given table back through value(), so
    // "stored" is the expected text also for numbers and flags: 7 is "7", true is "1" and false is
    // "0".
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");

    // The apostrophes here and in several rows below check that quotes reach the column once,
    // neither doubled nor cut off.
    QTest::newRow("name with apostrophes")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectNameForProjectUID(QStringLiteral("P"), QStringLiteral("O'Brien's list")); })
        << QStringLiteral("name") << QStringLiteral("O'Brien's list");
    QTest::newRow("comment")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectCommentForProjectUID(QStringLiteral("P"), QStringLiteral("it's done")); })
        << QStringLiteral("comment") << QStringLiteral("it's done");
    QTest::newRow("category")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectCategoryForProjectUID(QStringLiteral("P"), 7); })
        << QStringLiteral("category") << QStringLiteral("7");
    QTest::newRow("flag")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setFlagForProjectUID(QStringLiteral("P"), true); })
        << QStringLiteral("flagged") << QStringLiteral("1");
    QTest::newRow("status")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectStatusForProjectUID(QStringLiteral("P"), 1); })
        << QStringLiteral("status") << QStringLiteral("1");
    QTest::newRow("run status")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectRunStatusForProjectUID(QStringLiteral("P"), 3); })
        << QStringLiteral("runstatus") << QStringLiteral("3");
    QTest::newRow("view settings")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectViewSettingsForProjectUID(QStringLiteral("P"), 99); })
        << QStringLiteral("viewsettings") << QStringLiteral("99");
    QTest::newRow("defaults behaviour")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectDefaultsBehaviourForProjectUID(QStringLiteral("P"), 2); })
        << QStringLiteral("defaults_behaviour") << QStringLiteral("2");
    QTest::newRow("default task type")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setDefaultTaskTypeForProjectUID(QStringLiteral("P"), 1); })
        << QStringLiteral("task_type") << QStringLiteral("1");
    QTest::newRow("default priority")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setDefaultTaskPriorityForProjectUID(QStringLiteral("P"), 3); })
        << QStringLiteral("task_priority") << QStringLiteral("3");
    QTest::newRow("default security level")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setDefaultTaskSecurityLevelForProjectUID(QStringLiteral("P"), 4); })
        << QStringLiteral("protectionlevel") << QStringLiteral("4");
    // Uses the overload that takes text, which stores the string as given. The QDateTime overload,
    // with its conversion to UTC, is covered in projectDatesAreStoredAsUtcTextOrNull().
    QTest::newRow("review date as text")
        << QStringLiteral("aiprojects") << QStringLiteral("P")
        << Write([](ActionModel &m) { return m.setProjectReviewDTSForProjectUID(QStringLiteral("P"), QStringLiteral("2024-04-01 08:00:00 +0000")); })
        << QStringLiteral("review_dt") << QStringLiteral("2024-04-01 08:00:00 +0000");
    QTest::newRow("context name")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextNameForContextUID(QStringLiteral("People"), QStringLiteral("Folks' place")); })
        << QStringLiteral("subject") << QStringLiteral("Folks' place");
    QTest::newRow("flag")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setFlagForContextUID(QStringLiteral("People"), false); })
        << QStringLiteral("flagged") << QStringLiteral("0");
    QTest::newRow("type")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextTypeForContextUID(QStringLiteral("People"), 3); })
        << QStringLiteral("type") << QStringLiteral("3");
    QTest::newRow("status")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextStatusForContextUID(QStringLiteral("People"), 2); })
        << QStringLiteral("status") << QStringLiteral("2");
    QTest::newRow("view settings")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextViewSettingsForContextUID(QStringLiteral("People"), 33); })
        << QStringLiteral("viewsettings") << QStringLiteral("33");
    QTest::newRow("comment")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextCommentForContextUID(QStringLiteral("People"), QStringLiteral("'quoted'")); })
        << QStringLiteral("comment") << QStringLiteral("'quoted'");
    // This setter gets the column name from its caller. The names it must turn down are listed in
    // contextTextFieldRefusesOtherColumns_data().
    QTest::newRow("city with an apostrophe")
        << QStringLiteral("aicontexts") << QStringLiteral("People")
        << Write([](ActionModel &m) { return m.setContextTextFieldForContextUID(QStringLiteral("People"), QStringLiteral("adr_city"), QStringLiteral("L'Aquila")); })
        << QStringLiteral("adr_city") << QStringLiteral("L'Aquila");
}

// Runs one setter per data row and follows the change through its three stations: the column
// itself, the change log and the push queue.
void ActionModelWriteTest::settersWriteTheRowAndOneChange()
{
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(Write, write);
    QFETCH(QString, column);
    QFETCH(QString, stored);

    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    QVERIFY(write(*m));
    // Table and column names cannot be bound as parameters, so they are joined into the statement,
    // while the UID is bound.
    QCOMPARE(value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                       + QStringLiteral(" where uid=?"),
                   uid),
             stored);
    // One change-log row and one push-queue row, for this row.
    QCOMPARE(logRows(), 1);
    QCOMPARE(logRows(QStringLiteral("UPDATE"), table, uid), 1);
    QCOMPARE(queueRows(), 1);
    // Comparing the whole list also fails on a second request, for example if a setter reported
    // the same row twice.
    QCOMPARE(controller.dispatchedRequests(),
             (QList<XAPrivateCloudSyncController::SyncRequest>{
                 {QStringLiteral("UPDATE"), table, uid, true}}));
}

void ActionModelWriteTest::projectSettersRefuseReservedAndMissingRows_data()
{
    QTest::addColumn<Write>("write");

    QTest::newRow("name of the inbox")
        << Write([](ActionModel &m) { return m.setProjectNameForProjectUID(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Mine")); });
    QTest::newRow("name of a built-in view")
        << Write([](ActionModel &m) { return m.setProjectNameForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("x")); });
    QTest::newRow("name of no UID")
        << Write([](ActionModel &m) { return m.setProjectNameForProjectUID(QString(), QStringLiteral("x")); });
    // An SQL update that matches no row still runs without an error, so the model has to notice
    // that nothing changed before it reports success or writes a log entry.
    QTest::newRow("name of a missing project")
        << Write([](ActionModel &m) { return m.setProjectNameForProjectUID(QStringLiteral("nope"), QStringLiteral("x")); });
    QTest::newRow("status of a built-in view")
        << Write([](ActionModel &m) { return m.setProjectStatusForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY"), 1); });
    QTest::newRow("comment of a missing project")
        << Write([](ActionModel &m) { return m.setProjectCommentForProjectUID(QStringLiteral("nope"), QStringLiteral("x")); });
}

// A refusal has to be complete: the setter returns false and leaves no entry that would announce a
// change which did not happen.
void ActionModelWriteTest::projectSettersRefuseReservedAndMissingRows()
{
    QFETCH(Write, write);
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    QVERIFY(!write(*m));
    QCOMPARE(logRows(), 0);
    QCOMPARE(queueRows(), 0);
    QVERIFY(controller.dispatchedRequests().isEmpty());
}

// Covers both ways of passing a date. A QDateTime is converted to UTC text, and an empty value of
// either kind clears the column to NULL instead of storing an empty string.
void ActionModelWriteTest::projectDatesAreStoredAsUtcTextOrNull()
{
    auto m = model();
    // 09:30 at two hours east of UTC is 07:30 UTC, the text expected below.
    const QDateTime berlinMorning(QDate(2024, 7, 1), QTime(9, 30), Qt::OffsetFromUTC, 7200);
    QVERIFY(m->setProjectStartDTSForProjectUID(QStringLiteral("P"), berlinMorning));
    QCOMPARE(m->getProjectStartDTSForProjectUID(QStringLiteral("P")),
             QStringLiteral("2024-07-01 07:30:00 +0000"));
    // Fills the column first, so that the NULL found afterwards must come from the clearing call
    // and not from the fixture.
    QVERIFY(m->setProjectEndDTSForProjectUID(QStringLiteral("P"), QStringLiteral("2024-07-02 07:30:00 +0000")));
    QVERIFY(m->setProjectEndDTSForProjectUID(QStringLiteral("P"), QDateTime()));
    QCOMPARE(value(QStringLiteral("select end_dt from aiprojects where uid=?"), QStringLiteral("P")),
             QStringLiteral("<NULL>"));
    QVERIFY(m->setProjectReviewDTSForProjectUID(QStringLiteral("P"), QString()));
    QCOMPARE(value(QStringLiteral("select review_dt from aiprojects where uid=?"), QStringLiteral("P")),
             QStringLiteral("<NULL>"));
    // Four calls give four entries: one for the start, two for the end and one for the review
    // date. Repeated changes to the same project are not merged, even at the same clock time.
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), QStringLiteral("P")), 4);
}

// The hue is kept inside the view settings, yet setting it leaves no trace in log or queue,
// whereas setProjectViewSettingsForProjectUID() logs its change to the same column.
void ActionModelWriteTest::projectHueIsNotSynced()
{
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    QVERIFY(m->setProjectHueForProjectUID(QStringLiteral("P"), 5)); // view settings 0x23
    // The hue takes the upper hex digit and leaves the lower one alone: 0x23 with hue 5 becomes
    // 0x53, and the 3 is kept.
    QCOMPARE(m->getProjectViewSettingsForProjectUID(QStringLiteral("P")), 0x53);
    QCOMPARE(m->getProjectHueForProjectUID(QStringLiteral("P")), 5);
    QVERIFY(!m->setProjectHueForProjectUID(QStringLiteral("nope"), 5));
    QCOMPARE(logRows(), 0);
    QCOMPARE(queueRows(), 0);
}

void ActionModelWriteTest::createNewProjectReportsFailure()
{
    auto m = model();
    // The model picks the UID itself, so the checks below can only find the project through the
    // returned value.
    const QString uid = m->createNewProject(QStringLiteral("Bob's garden"));
    QVERIFY(!uid.isEmpty());
    QCOMPARE(m->getProjectNameForProjectUID(uid, false), QStringLiteral("Bob's garden"));
    QCOMPARE(logRows(QStringLiteral("INSERT"), QStringLiteral("aiprojects"), uid), 1);

    // A default-constructed QSqlDatabase has no driver, so every statement on it fails. This
    // stands for a model whose database could not be opened.
    ActionModel broken(QSqlDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                       QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                       QMap<QString, int>(), 0);
    QCOMPARE(broken.createNewProject(QStringLiteral("lost")), QString());
    QVERIFY(!broken.setProjectCommentForProjectUID(QStringLiteral("P"), QStringLiteral("x")));
    // Counts in the working database: the one entry belongs to the first project, and the failed
    // calls added none.
    QCOMPARE(logRows(), 1);
}

// ---- Contexts -----------------------------------------------------------------

void ActionModelWriteTest::contextTextFieldRefusesOtherColumns_data()
{
    // Being a real column is not enough for a field to be accepted: "subject" and "deleted_flag"
    // exist in aicontexts and are still refused.
    QTest::addColumn<QString>("field");
    QTest::newRow("subject") << QStringLiteral("subject");
    QTest::newRow("deleted flag") << QStringLiteral("deleted_flag");
    // Joined into an update as a column name, this text would set two columns at once. It must be
    // rejected as a whole, not in parts.
    QTest::newRow("statement text") << QStringLiteral("subject='x', deleted_flag");
    // SQL treats unquoted names alike in either case, so the database would take this for
    // adr_city. The refusal shows that the model compares the name exactly.
    QTest::newRow("other case") << QStringLiteral("ADR_CITY");
    QTest::newRow("empty") << QString();
}

void ActionModelWriteTest::contextTextFieldRefusesOtherColumns()
{
    QFETCH(QString, field);
    auto m = model();
    // The value "1" is chosen to show up: had it been written to deleted_flag or subject, one of
    // the two reads below would find it.
    QVERIFY(!m->setContextTextFieldForContextUID(QStringLiteral("People"), field, QStringLiteral("1")));
    QCOMPARE(m->getContextNameForContextUID(QStringLiteral("People")), QStringLiteral("People"));
    QCOMPARE(value(QStringLiteral("select deleted_flag from aicontexts where uid=?"),
                   QStringLiteral("People")),
             QStringLiteral("<NULL>"));
    QCOMPARE(logRows(), 0);
}

// ---- Links --------------------------------------------------------------------

void ActionModelWriteTest::removingALinkMarksTheLiveOne()
{
    // Removing a link sets its deleted_flag and keeps the row, so removed links stay in the table
    // next to live ones. The search for the link to remove has to cope with both.
    QSqlDatabase db = m_database->db();
    // A live link written first and an old removed twin written after it,
    // so that the twin is the row a plain scan meets last.
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("LIVE"), QStringLiteral("T3"), QStringLiteral("Bob"))
                .type(QStringLiteral("R"))
                .insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("TWIN"), QStringLiteral("T3"), QStringLiteral("Bob"))
                .type(QStringLiteral("R"))
                .deleted()
                .insert());
    auto m = model();
    QVERIFY(m->removeContextFromUID(QStringLiteral("Bob"), QStringLiteral("T3"), QStringLiteral("R")));
    QCOMPARE(value(QStringLiteral("select deleted_flag from aiitemcontext where uid=?"), QStringLiteral("LIVE")),
             QStringLiteral("1"));
    // The entry names the link's own UID, not that of the task or the context.
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiitemcontext"), QStringLiteral("LIVE")), 1);
    // The total of one shows that the twin was not logged along with the live link.
    QCOMPARE(logRows(), 1);
    QVERIFY(m->getContextUIDListForActionUID(QStringLiteral("T3"), QStringLiteral("ALL")).isEmpty());

    // Only the link of the type asked for goes.
    QVERIFY(m->removeContextFromUID(QStringLiteral("Bob"), QStringLiteral("T1"), QStringLiteral("R")));
    // T1 has role links to Alice and Bob, and only Bob's is gone.
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("R")),
             QStringList{QStringLiteral("Alice")});
    // A link that is already removed is marked again.
    QVERIFY(m->removeContextFromUID(QStringLiteral("Home"), QStringLiteral("T1"), QStringLiteral("R")));
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiitemcontext"), QStringLiteral("L7")), 1);

    // Links of projects live in a table of their own, aiprojectcontext, and follow the same rule:
    // the row is marked and the entry carries the link's UID.
    QVERIFY(m->removeContextFromProjectUID(QStringLiteral("Anna"), QStringLiteral("P"), QStringLiteral("A")));
    QCOMPARE(m->getContextRACIUIDListForProjectUID(QStringLiteral("P"), QStringLiteral("ALL")).size(), 1);
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiprojectcontext"), QStringLiteral("PL2")), 1);
}

// In SQL, type='' is not true for a NULL type. A removal with an empty type therefore has to look
// for both forms, or one kind of plain link could never be removed.
void ActionModelWriteTest::removingPlainLinksMatchesEmptyAndNull()
{
    auto m = model();
    QVERIFY(m->removeContextFromUID(QStringLiteral("Home"), QStringLiteral("T2"), QString())); // stored NULL
    QVERIFY(m->removeContextFromUID(QStringLiteral("Work"), QStringLiteral("T2"), QString())); // stored ''
    QVERIFY(m->getContextUIDListForActionUID(QStringLiteral("T2"), QStringLiteral("ALL")).isEmpty());
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiitemcontext"), QStringLiteral("L8")), 1);
    QCOMPARE(logRows(QStringLiteral("UPDATE"), QStringLiteral("aiitemcontext"), QStringLiteral("L9")), 1);
}

// Removing a link that does not exist returns false and logs nothing, so callers can tell it from
// a removal that took place.
void ActionModelWriteTest::removingNothingWritesNothing()
{
    auto m = model();
    // An empty type means a plain link and does not act as a wildcard, so Bob's role link is left
    // alone.
    QVERIFY(!m->removeContextFromUID(QStringLiteral("Bob"), QStringLiteral("T1"), QString())); // Bob is R
    QVERIFY(!m->removeContextFromUID(QStringLiteral("nope"), QStringLiteral("T1"), QStringLiteral("R")));
    // The text has to be compared as a UID like any other. Taken as part of the statement, its
    // "or" condition would be true for other rows as well.
    QVERIFY(!m->removeContextFromUID(QStringLiteral("Bob"), QStringLiteral("x' or '1'='1"), QStringLiteral("R")));
    QCOMPARE(logRows(), 0);
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("ALL")).size(), 5);
}

// A task holds at most one live link per context, whatever its type. Adding a second returns true
// without writing, so true means that the context is linked, not that a row was inserted.
void ActionModelWriteTest::addContextKeepsOneLiveLinkPerContext()
{
    auto m = model();
    // Counts removed links too, so it would also reveal a row that was inserted and marked as
    // deleted.
    const int links = RowBuilder::countRows(m_database->db(), QStringLiteral("aiitemcontext"));
    // Carl is a plain context of T1 already: a role link to him is refused
    // as done, and nothing is written.
    QVERIFY(m->addContextToUID(QStringLiteral("Carl"), QStringLiteral("T1"), QStringLiteral("R")));
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aiitemcontext")), links);
    QCOMPARE(logRows(), 0);

    // Once the plain link is marked as removed it no longer stands in the way, and the same
    // context can come back with another type.
    QVERIFY(m->removeContextFromUID(QStringLiteral("Carl"), QStringLiteral("T1"), QString()));
    QVERIFY(m->addContextToUID(QStringLiteral("Carl"), QStringLiteral("T1"), QStringLiteral("R")));
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("R")),
             (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carl")}));
    // Limited to inserts, because the removal just above has added an UPDATE entry for the same
    // table.
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"),
                                   QStringLiteral("changetype='INSERT' and tablename='aiitemcontext'")),
             1);

    // A plain link is stored as '' and read as plain.
    QVERIFY(m->addContextToUID(QStringLiteral("Work"), QStringLiteral("T3"), QString()));
    // Looks at the column directly: removal accepts NULL and '' alike, so the model's own answers
    // would not show which of the two was written.
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aiitemcontext"),
                                   QStringLiteral("itemuid='T3' and type is not null and type=''")),
             1);
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T3"), QString()),
             QStringList{QStringLiteral("Work")});

    ActionModel broken(QSqlDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                       QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                       QMap<QString, int>(), 0);
    // An existing link also counts as success, so a failed lookup must not be mistaken for that
    // answer.
    QVERIFY(!broken.addContextToUID(QStringLiteral("Work"), QStringLiteral("T2"), QString()));
}

// Links of the scratch task are stored and read like others but never logged or queued. Since a
// log entry for a link carries the link's UID, the model has to decide this by the task the link
// belongs to.
void ActionModelWriteTest::linksOfTheQuickAddTaskStayLocal()
{
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    QVERIFY(m->addContextToUID(QStringLiteral("Work"), QStringLiteral("QUICK ADD TEMP"), QString()));
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("QUICK ADD TEMP"), QString()),
             QStringList{QStringLiteral("Work")});
    QVERIFY(m->removeContextFromUID(QStringLiteral("Work"), QStringLiteral("QUICK ADD TEMP"), QString()));
    QVERIFY(m->getContextUIDListForActionUID(QStringLiteral("QUICK ADD TEMP"), QString()).isEmpty());
    QCOMPARE(logRows(), 0);
    QCOMPARE(queueRows(), 0);
}

void ActionModelWriteTest::newTasksTakeProjectDefaults()
{
    QSqlDatabase db = m_database->db();
    // A default that points to a context in the trash is copied all the same.
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("PL4"), QStringLiteral("P"), QStringLiteral("Zed"))
                .insert());
    // The new task starts without links, so what the query below finds has come from the project.
    QVERIFY(TaskBuilder(db, QStringLiteral("NEW")).project(QStringLiteral("P")).insert());
    auto m = model();
    QVERIFY(m->transferDefaultContextsToItemUID(QStringLiteral("P"), QStringLiteral("NEW")));

    QSqlQuery query(db);
    // Sorting by context makes the expected list independent of the order in which the links were
    // copied. A link is written as context, slash and type, so "Anna/A" has a role and "Home/" is
    // plain.
    QVERIFY(query.exec(QStringLiteral("select contextuid, type from aiitemcontext"
                                      " where itemuid='NEW' order by contextuid")));
    QStringList links;
    while (query.next())
        links << query.value(0).toString() + QLatin1Char('/') + query.value(1).toString().trimmed();
    QCOMPARE(links, (QStringList{QStringLiteral("Anna/A"), QStringLiteral("Home/"),
                                 QStringLiteral("Zed/")}));
    // One entry per copied link. The links inserted through the builders do not pass through the
    // model and are not counted.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"),
                                   QStringLiteral("changetype='INSERT' and tablename='aiitemcontext'")),
             3);
}

void ActionModelWriteTest::newTasksInheritTheParentsLinks()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(
        TaskBuilder(db, QStringLiteral("CHILD")).project(QStringLiteral("P")).parent(QStringLiteral("T1")).insert());
    auto m = model();
    // The source comes first and the target second, as in the other transfer functions.
    QVERIFY(m->transferInheritedContextsToItemUID(QStringLiteral("T1"), QStringLiteral("CHILD")));
    // Every live link, its own type kept, the context in the trash too.
    QCOMPARE(m->getContextRACIUIDListForActionUID(QStringLiteral("CHILD"), QStringLiteral("ALL")),
             m->getContextRACIUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("ALL")));
    QCOMPARE(m->getContextsForUID(QStringLiteral("CHILD"), QString()), QStringLiteral("Carl, Zed"));
    // Inheritance is not limited to the types R, A, C and I: a link of type X is copied with its
    // type unchanged.
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("CHILD"), QStringLiteral("X")),
             QStringList{QStringLiteral("Kim")});
    // Six links are copied, and each one is logged under its own entry.
    QCOMPARE(logRows(), 6);
}

// Copying from a template is stricter than the two transfers above: it takes one type per call and
// leaves out contexts in the trash, which project defaults and inheritance carry over.
void ActionModelWriteTest::templateCopiesOneLinkPerContext()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(TaskBuilder(db, QStringLiteral("TPL")).project(QStringLiteral("P")).insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("TL1"), QStringLiteral("TPL"), QStringLiteral("Work"))
                .insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("TL2"), QStringLiteral("TPL"), QStringLiteral("Work"))
                .type(QStringLiteral("R"))
                .insert());
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("TL3"), QStringLiteral("TPL"), QStringLiteral("Zed"))
                .insert());
    auto m = model();
    // The order of the types decides the outcome. With "R" ahead of the empty type, Work would
    // arrive as a role link and the plain link would be the one turned away.
    for (const QString &type : {QString(), QStringLiteral("R"), QStringLiteral("A"),
                                QStringLiteral("C"), QStringLiteral("I")})
        QVERIFY(m->transferTemplateContextsToItemUID(QStringLiteral("TPL"), QStringLiteral("COPY"), type));
    // The plain link comes first; the role link to the same context is
    // refused, and the context in the trash is skipped.
    QCOMPARE(m->getContextRACIUIDListForActionUID(QStringLiteral("COPY"), QStringLiteral("ALL")),
             QList<QStringList>{(QStringList{QStringLiteral("Work"), QString(), QStringLiteral("Work")})});
    // Of the template's three links only one is written, so there is only one entry.
    QCOMPARE(logRows(), 1);

    // The template has no link of type C. Having nothing to copy counts as success here, unlike
    // removing a link that is not there.
    QVERIFY(m->transferTemplateContextsToItemUID(QStringLiteral("TPL"), QStringLiteral("COPY2"), QStringLiteral("C")));
    QVERIFY(m->getContextUIDListForActionUID(QStringLiteral("COPY2"), QStringLiteral("ALL")).isEmpty());
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file:
// its meta-object code, through which Qt Test finds the slots, must be compiled where the class is
// visible.
KESTRUNE_TEST(ActionModelWriteTest)
#include "actionmodelwritetest.moc"
