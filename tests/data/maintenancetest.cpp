/*
 * Tests the database upkeep done by DBHandler: inserting the fixed projects, repairing the parents
 * of tasks, emptying the tables and forgetting a sync partner. Each test writes its rows with
 * plain SQL through run() and addTask(), which lets it build broken trees, then calls the handler
 * and reads back the tables and the change log. init() gives each test its own database and a
 * fixed clock, and cleanup() takes both away.
 */
#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Values are bound by position, in the order of the question marks. A failed statement gives
// false, so callers wrap the call in QVERIFY.
bool run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

// An empty parent is stored as null, which means the top level. The parent is not looked up, so a
// test can name one that does not exist yet or never will.
bool addTask(const QSqlDatabase &db, const QString &uid, const QString &parent, int deleted = 0)
{
    return run(db, QStringLiteral("insert into aiitems (uid, name, super_uid, deleted_flag) values (?, ?, ?, ?)"),
               {uid, uid, parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent), deleted});
}

QString parentOf(const QSqlDatabase &db, const QString &uid)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select super_uid from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

QStringList loggedUids(const QSqlDatabase &db)
{
    QStringList uids;
    QSqlQuery query(db);
    query.exec(QStringLiteral("select changetype, tablename, uid from aisynclog order by id"));
    while (query.next())
        uids.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                    + query.value(2).toString());
    return uids;
}

// Reads all projects, so one too many is noticed as well. A null last column leaves a trailing
// blank, which the expected text has to include.
QStringList fixedProjects(const QSqlDatabase &db)
{
    QStringList rows;
    QSqlQuery query(db);
    query.exec(QStringLiteral("select id, uid, name, colorder, viewsettings from aiprojects order by id"));
    while (query.next())
        rows.append(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString(), query.value(4).toString()));
    return rows;
}

} // namespace

// The fixed projects, the repair of the task tree and the two resets, on
// either backend.
class MaintenanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preloadInsertsTheFixedProjectsOnce();
    void repairRemovesMissingParentsAndBreaksCycles();
    void repairEndsOnSelfParentAndLongChains();
    void resetAllTablesKeepsVersionAndLogin();
    void resetSyncWithPartnerReportsOutcome_data();
    void resetSyncWithPartnerReportsOutcome();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void MaintenanceTest::init()
{
    // The clock is set through a static call, so it would stay fixed for later tests if cleanup()
    // did not reset it.
    Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->errorText()));
}

void MaintenanceTest::cleanup()
{
    m_db.reset();
    Clock::reset();
}

void MaintenanceTest::preloadInsertsTheFixedProjectsOnce()
{
    DBHandler handler;
    QVERIFY(handler.preloadTablesOnConnection(m_db->db()));
    const QStringList expected = {QStringLiteral("-1 GLOBAL INBOX Inbox -1 2491"),
                                  QStringLiteral("65534 GLOBAL COMPLETED Completed 65534 "),
                                  QStringLiteral("65535 GLOBAL DELETED Trash 65535 ")};
    QCOMPARE(fixedProjects(m_db->db()), expected);
    // A second run must neither double the three rows nor change them. The log stays empty
    // throughout, so the fixed projects are not recorded as changes to sync.
    QVERIFY(handler.preloadTablesOnConnection(m_db->db()));
    QCOMPARE(fixedProjects(m_db->db()), expected);
    QCOMPARE(m_db->rowCount(QStringLiteral("aisynclog")), 0);
}

void MaintenanceTest::repairRemovesMissingParentsAndBreaksCycles()
{
    const QSqlDatabase db = m_db->db();
    // A cycle A -> B -> C -> A, with A first; D hangs below the cycle; an
    // orphan whose parent is gone; a child of a task in the trash.
    QVERIFY(addTask(db, QStringLiteral("A"), QStringLiteral("B")));
    QVERIFY(addTask(db, QStringLiteral("B"), QStringLiteral("C")));
    QVERIFY(addTask(db, QStringLiteral("C"), QStringLiteral("A")));
    QVERIFY(addTask(db, QStringLiteral("D"), QStringLiteral("C")));
    QVERIFY(addTask(db, QStringLiteral("orphan"), QStringLiteral("gone")));
    QVERIFY(addTask(db, QStringLiteral("trashed"), QString(), 1));
    QVERIFY(addTask(db, QStringLiteral("child"), QStringLiteral("trashed")));

    DBHandler handler;
    QVERIFY2(handler.cleanUpDatabase(db), qPrintable(handler.lastError()));
    // Only A loses its parent. That single cut is enough: B still hangs below C and C below A, so
    // the ring has become a chain with A at the top, and D keeps its place.
    QCOMPARE(parentOf(db, QStringLiteral("A")), QString());
    QCOMPARE(parentOf(db, QStringLiteral("B")), QStringLiteral("C"));
    QCOMPARE(parentOf(db, QStringLiteral("C")), QStringLiteral("A"));
    QCOMPARE(parentOf(db, QStringLiteral("D")), QStringLiteral("C"));
    QCOMPARE(parentOf(db, QStringLiteral("orphan")), QString());
    // The parent is in the trash but its row still exists, so it does not count as missing.
    QCOMPARE(parentOf(db, QStringLiteral("child")), QStringLiteral("trashed"));
    // Each repaired task is logged once, and the missing parent is dealt with before the cycle.
    QCOMPARE(loggedUids(db), (QStringList{QStringLiteral("UPDATE aiitems orphan"), QStringLiteral("UPDATE aiitems A")}));

    // A sound tree stays as it is.
    QVERIFY(handler.cleanUpDatabase(db));
    QCOMPARE(m_db->rowCount(QStringLiteral("aisynclog")), 2);
}

void MaintenanceTest::repairEndsOnSelfParentAndLongChains()
{
    QSqlDatabase db = m_db->db();
    // A task that is its own parent is the shortest possible cycle.
    QVERIFY(addTask(db, QStringLiteral("self"), QStringLiteral("self")));
    // A chain of 3,000 tasks closed into one ring: a recursive walk would run
    // deep; the repair must end and cut the ring once.
    const int length = 3000;
    // One transaction around the 3,000 inserts saves a commit for each of them. It is closed
    // before the repair starts.
    QVERIFY(db.transaction());
    for (int i = 0; i < length; ++i)
        QVERIFY(addTask(db, QStringLiteral("r%1").arg(i), QStringLiteral("r%1").arg((i + 1) % length)));
    QVERIFY(db.commit());

    DBHandler handler;
    QVERIFY(handler.cleanUpDatabase(db));
    QCOMPARE(parentOf(db, QStringLiteral("self")), QString());
    // The ring is cut at r0, so r1 keeps r2 as its parent. With the cut at "self" that makes the
    // two log rows expected below.
    QCOMPARE(parentOf(db, QStringLiteral("r0")), QString());
    QCOMPARE(parentOf(db, QStringLiteral("r1")), QStringLiteral("r2"));
    QCOMPARE(m_db->rowCount(QStringLiteral("aisynclog")), 2);

    // The lookups by UID agree and end too.
    QCOMPARE(DBHandler::getSuperUIDForActionUID(QStringLiteral("r1"), db), QStringLiteral("r2"));
    // After the cut the way up from r1 passes r2 and so on to r2999 and ends at r0, so no UID
    // comes twice and the result is empty.
    QCOMPARE(handler.getDuplicateInSuperUIDForActionUID(QStringLiteral("r1"), db), QString());
    // Closes a small ring behind the repair's back: r5, r6, r7, r8, r9 and back to r5.
    QVERIFY(run(db, QStringLiteral("update aiitems set super_uid=? where uid=?"),
                {QStringLiteral("r5"), QStringLiteral("r9")}));
    // A new handler, so the answer cannot rest on anything the first one saw before the change.
    // From r2 the way leads over r3 and r4 into the ring, and r5 is the first UID met a second
    // time.
    DBHandler fresh;
    QCOMPARE(fresh.getDuplicateInSuperUIDForActionUID(QStringLiteral("r2"), db), QStringLiteral("r5"));
}

void MaintenanceTest::resetAllTablesKeepsVersionAndLogin()
{
    const QSqlDatabase db = m_db->db();
    DBHandler handler;
    QVERIFY(handler.preloadTablesOnConnection(db));
    QVERIFY(addTask(db, QStringLiteral("task"), QString()));
    QVERIFY(run(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                {QStringLiteral("project"), QStringLiteral("Project")}));
    QVERIFY(run(db, QStringLiteral("insert into logindetails (email, uid) values (?, ?)"),
                {QStringLiteral("a@example.org"), QStringLiteral("member")}));
    QVERIFY(run(db, QStringLiteral("insert into aisync (syncpartner) values (?)"), {QStringLiteral("phone")}));
    // Writes to both the log and the queue, so that the empty tables checked after the reset were
    // not empty before it.
    QVERIFY(XADBHelper::logChange(db, QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("task"),
                                  XADBHelper::Push::LogAndQueue));

    QVERIFY2(handler.resetAllTables(db), qPrintable(handler.lastError()));
    QCOMPARE(m_db->rowCount(QStringLiteral("aiitems")), 0);
    QCOMPARE(m_db->rowCount(QStringLiteral("aisync")), 0);
    QCOMPARE(m_db->rowCount(QStringLiteral("aisynclog")), 0);
    QCOMPARE(m_db->rowCount(QStringLiteral("aisyncdispatch")), 0);
    // The added project is gone, while the three fixed ones are there after the reset.
    QCOMPARE(fixedProjects(db).size(), 3);
    QCOMPARE(m_db->rowCount(QStringLiteral("logindetails")), 1);
    QCOMPARE(DBHandler::getAIConfigValueForKey(db, QStringLiteral("database.tables.version")), QStringLiteral("8"));
}

void MaintenanceTest::resetSyncWithPartnerReportsOutcome_data()
{
    QTest::addColumn<QString>("partner");
    QTest::addColumn<int>("left");
    // The test stores two partners, phone and tablet, so removing one leaves 1. An unknown partner
    // has to leave both.
    QTest::newRow("known partner") << "phone" << 1;
    // Quotes in a partner's UID are data, not SQL.
    QTest::newRow("no row") << "it's'); delete from aisync; --" << 2;
}

void MaintenanceTest::resetSyncWithPartnerReportsOutcome()
{
    QFETCH(QString, partner);
    QFETCH(int, left);
    const QSqlDatabase db = m_db->db();
    for (const QString &name : {QStringLiteral("phone"), QStringLiteral("tablet")})
        QVERIFY(run(db, QStringLiteral("insert into aisync (syncpartner) values (?)"), {name}));
    // Created before the reset, because the message shown during that call is read from it
    // afterwards.
    ScriptedDialogs dialogs;
    DBHandler handler;
    // True is expected for the unknown partner as well: finding no row to delete is not a failure,
    // and the same message appears.
    QVERIFY(handler.resetSyncWithPartner(db, partner));
    QCOMPARE(m_db->rowCount(QStringLiteral("aisync")), left);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("Application Sync Reset Completed"));
    QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Close"));
    // Without a cancel button the dialog is a plain notice that offers no choice.
    QVERIFY(dialogs.questions().first().cancelButton.isEmpty());
}

KESTRUNE_TEST(MaintenanceTest)
#include "maintenancetest.moc"
