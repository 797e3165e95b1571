/*
 * Checks that a write, its row in aisynclog and, when asked for, its row in aisyncdispatch stand
 * or fall together. Most writes go through XADBHelper, which works on the main connection, so the
 * tests open their database under that name; others use ChangeLog or the template writer with a
 * connection of their own. Transactions opened by the tests show that a logged write joins an
 * outer unit instead of committing by itself. The clock is fixed, so log times can be compared as
 * text. Reading helpers and quote escaping are covered at the end.
 */
#include "core/clock.h"
#include "data/changelog.h"
#include "data/dbhandler.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimeZone>

namespace {

const QString kInsertTask = QStringLiteral("insert into aiitems (uid, name) values (?, ?)");

// Turns each row into one string with its fields joined by "|", so a whole result compares as a
// string list. A failing query gives an empty list, just like a table without rows.
QStringList rows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.exec(sql);
    QStringList result;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

} // namespace

class ChangeLogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeWithLog_data();
    void writeWithLog();
    void outerRollbackTakesTheLogRowsWithIt();
    void failingStatementWritesNoLogRow();
    void failingLogRowUndoesTheWrite();
    void failureInsideAnOuterTransactionFailsItOnEveryBackend();
    void statementWithoutChangeTypeIsNotLogged();
    void templateWriterLogsAndQueuesOnItsOwnConnection();
    void recordAll_data();
    void recordAll();
    void reads();
    void escapeString_data();
    void escapeString();
};

void ChangeLogTest::init()
{
    // 02:30 in a zone two hours ahead of UTC: the log says 00:30 UTC, in
    // whatever zone the test runs.
    Clock::setFixed(QDateTime(QDate(2019, 3, 1), QTime(2, 30), QTimeZone(7200)));
}

void ChangeLogTest::cleanup()
{
    Clock::reset();
}

// logRows and queueRows are the expected counts. A queue row needs both cloud and a UID that is
// logged at all; an outer transaction changes neither count.
void ChangeLogTest::writeWithLog_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("logRows");
    QTest::addColumn<int>("queueRows");
    const QString uid = QStringLiteral("2019-03-01 00:30:00 123 +0000/ABC/host");
    QTest::newRow("log only") << uid << false << false << 1 << 0;
    QTest::newRow("cloud attached") << uid << true << false << 1 << 1;
    QTest::newRow("inside an outer transaction") << uid << false << true << 1 << 0;
    QTest::newRow("cloud attached, outer transaction") << uid << true << true << 1 << 1;
    // The task row is still written here and for the reserved UID below; only the log and queue
    // rows are left out.
    QTest::newRow("empty uid") << QString() << true << false << 0 << 0;
    // The quotes would end a string literal early if the UID were pasted into the SQL of the log
    // or queue row.
    QTest::newRow("uid with a quote") << QStringLiteral("2019-03-01 00:30:00 124 +0000/O'Brien's/host") << true
                                      << false << 1 << 1;
    QTest::newRow("reserved uid") << QStringLiteral("GLOBAL INBOX") << true << false << 0 << 0;
}

void ChangeLogTest::writeWithLog()
{
    QFETCH(QString, uid);
    QFETCH(bool, cloud);
    QFETCH(bool, outer);
    QFETCH(int, logRows);
    QFETCH(int, queueRows);
    // runSQLWithLog takes no connection, so the test database has to be the main one for the write
    // to land in it.
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const auto push = cloud ? XADBHelper::Push::LogAndQueue : XADBHelper::Push::LogOnly;

    // A pointer, so that the transaction exists only in the outer cases and still outlives the
    // block that starts it.
    std::unique_ptr<DBTransaction> transaction;
    if (outer) {
        transaction = std::make_unique<DBTransaction>(database.db());
        QVERIFY(transaction->isActive());
    }
    QVERIFY(XADBHelper::runSQLWithLog(kInsertTask, {uid, QStringLiteral("Task")}, QStringLiteral("INSERT"),
                                      QStringLiteral("aiitems"), uid, push));
    if (outer) {
        // Nothing is committed before the outer unit is.
        QVERIFY(DBTransaction::isOpen(database.db()));
        QVERIFY(transaction->commit());
    }
    // Holds without an outer transaction too: whatever unit the helper opens for itself must be
    // closed when it returns.
    QVERIFY(!DBTransaction::isOpen(database.db()));

    QCOMPARE(rows(database.db(), QStringLiteral("select uid, name from aiitems")),
             QStringList{uid + QStringLiteral("|Task")});
    // dts is written in UTC, so the fixed local time 02:30 at +02:00 reads 00:30 +0000.
    const QStringList log = rows(database.db(), QStringLiteral("select changetype, tablename, uid, dts from aisynclog"));
    QCOMPARE(log.size(), logRows);
    if (logRows)
        QCOMPARE(log.first(), QStringLiteral("INSERT|aiitems|%1|2019-03-01 00:30:00 +0000").arg(uid));
    const QStringList queue = rows(database.db(), QStringLiteral("select action, tablename, uid from aisyncdispatch"));
    QCOMPARE(queue.size(), queueRows);
    if (queueRows)
        QCOMPARE(queue.first(), QStringLiteral("INSERT|aiitems|%1").arg(uid));
}

void ChangeLogTest::outerRollbackTakesTheLogRowsWithIt()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    {
        DBTransaction transaction(database.db());
        for (const char *uid : {"2019-01-01 00:00:00 001 +0000/A/h", "2019-01-01 00:00:00 002 +0000/B/h"})
            QVERIFY(XADBHelper::runSQLWithLog(kInsertTask, {uid, "Task"}, "INSERT", "aiitems", uid,
                                              XADBHelper::Push::LogAndQueue));
        // The same connection sees its own uncommitted rows. The count proves that there was
        // something for the rollback to take back.
        QCOMPARE(database.rowCount("aisynclog"), 2);
        transaction.rollback();
    }
    QCOMPARE(database.rowCount("aiitems"), 0);
    QCOMPARE(database.rowCount("aisynclog"), 0);
    QCOMPARE(database.rowCount("aisyncdispatch"), 0);
}

void ChangeLogTest::failingStatementWritesNoLogRow()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // The overload without bound values: statement, change type, table, UID.
    QVERIFY(!XADBHelper::runSQLWithLog("insert into nosuchtable (uid) values ('x')", "INSERT", "nosuchtable", "x"));
    QCOMPARE(database.rowCount("aisynclog"), 0);
}

void ChangeLogTest::failingLogRowUndoesTheWrite()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // With the queue table gone the task insert is still valid, but its queue row cannot be
    // written, so the failure comes from the logging side.
    QVERIFY(XADBHelper::runSQLNoLog("drop table aisyncdispatch"));
    const QString uid = QStringLiteral("2019-01-01 00:00:00 001 +0000/A/h");
    // There is no outer transaction here, so the helper itself has to undo the task insert.
    QVERIFY(!XADBHelper::runSQLWithLog(kInsertTask, {uid, "Task"}, "INSERT", "aiitems", uid,
                                       XADBHelper::Push::LogAndQueue));
    // A change without its log row would never reach the other devices.
    QCOMPARE(database.rowCount("aiitems"), 0);
    QCOMPARE(database.rowCount("aisynclog"), 0);
}

// SQLite by itself lets a transaction carry on and commit after a failed statement, while some
// other servers refuse everything that follows. The test asks for the strict outcome: one failed
// statement inside the unit makes commit() fail and nothing is kept.
void ChangeLogTest::failureInsideAnOuterTransactionFailsItOnEveryBackend()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString uid = QStringLiteral("2019-01-01 00:00:00 001 +0000/A/h");
    {
        DBTransaction transaction(database.db());
        QVERIFY(XADBHelper::runSQLWithLog(kInsertTask, {uid, "Task"}, "INSERT", "aiitems", uid));
        // The valid update after this one does not rescue the unit. Its own result is ignored, as
        // only the outcome of commit() counts.
        QVERIFY(!XADBHelper::runSQLNoLog("update nosuchtable set a=1"));
        (void)XADBHelper::runSQLNoLog("update aiitems set name='Renamed'");
        // commit() reports the earlier failure by returning false, with the reason in errorText();
        // the good insert before it is lost too.
        QVERIFY(!transaction.commit());
        QVERIFY(!transaction.errorText().isEmpty());
    }
    QCOMPARE(database.rowCount("aiitems"), 0);
    QCOMPARE(database.rowCount("aisynclog"), 0);
}

void ChangeLogTest::statementWithoutChangeTypeIsNotLogged()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // A missing change type here and a missing UID in the next call both mean "run it, do not log
    // it". Both calls succeed, so a caller gets no sign that no log row was written.
    QVERIFY(XADBHelper::runSQLWithLog("insert into aiitems (uid) values ('x')", QString(), "aiitems", "x"));
    QVERIFY(XADBHelper::runSQLWithLog("update aiitems set name='y'", "UPDATE", "aiitems", QString()));
    QCOMPARE(database.rowCount("aiitems"), 1);
    QCOMPARE(database.rowCount("aisynclog"), 0);
}

void ChangeLogTest::templateWriterLogsAndQueuesOnItsOwnConnection()
{
    // The main database is open as well, so a row that went to the wrong connection would turn up
    // in it.
    TestDatabase master(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    TestDatabase other(TestDatabase::Content::Schema, QStringLiteral("IMPORT"));
    QVERIFY2(master.isValid() && other.isValid(), qPrintable(master.errorText() + other.errorText()));
    QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("INSERT", "aiprojects", "P'1", other.db()));
    // An empty UID is skipped but still counts as success, which is why the tables below hold just
    // the row for P'1.
    QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("INSERT", "aiprojects", QString(), other.db()));
    QCOMPARE(rows(other.db(), "select changetype, tablename, uid, dts from aisynclog"),
             QStringList{"INSERT|aiprojects|P'1|2019-03-01 00:30:00 +0000"});
    QCOMPARE(rows(other.db(), "select action, tablename, uid from aisyncdispatch"),
             QStringList{"INSERT|aiprojects|P'1"});
    QCOMPARE(master.rowCount("aisynclog"), 0);
}

// Only a log that stores queue rows touches aisyncdispatch, so the missing table is paired with
// storeQueueRows.
void ChangeLogTest::recordAll_data()
{
    QTest::addColumn<bool>("storeQueueRows");
    QTest::addColumn<bool>("queueTableMissing");
    QTest::newRow("log only") << false << false;
    QTest::newRow("log and queue") << true << false;
    QTest::newRow("queue row fails") << true << true;
}

// A run of changes writes what one record() per UID writes, in the same
// order, and fails as a whole.
void ChangeLogTest::recordAll()
{
    QFETCH(bool, storeQueueRows);
    QFETCH(bool, queueTableMissing);
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (queueTableMissing)
        QVERIFY(XADBHelper::runSQLNoLog("drop table aisyncdispatch"));
    // Both forms are bound to the given connection; storingQueueRows gives one that fills the
    // queue along with the log.
    const ChangeLog log = storeQueueRows ? ChangeLog::storingQueueRows(database.db()) : ChangeLog(database.db());
    // Three of the six are to be recorded: O'1, O2 and O3. The reserved inbox, the empty UID and
    // the quick add placeholder are passed over without breaking the run.
    const QStringList uids{"O'1", "GLOBAL INBOX", QString(), "O2", "QUICK ADD TEMP", "O3"};
    {
        // The task T1 stands for work done earlier in the same unit. When a queue row fails,
        // recordAll returns false, the commit is refused, and T1 must vanish as well.
        DBTransaction outer(database.db());
        QVERIFY(XADBHelper::runSQLNoLog(kInsertTask, {"T1", "Task"}));
        QCOMPARE(log.recordAll("DELETE", "aiitemsorting", uids), !queueTableMissing);
        QCOMPARE(outer.commit(), !queueTableMissing);
    }
    if (queueTableMissing) {
        QCOMPARE(database.rowCount("aiitems"), 0);
        QCOMPARE(database.rowCount("aisynclog"), 0);
        return;
    }
    // Ordering by id gives the order of insertion, which has to match the order of the UID list.
    QCOMPARE(rows(database.db(), "select changetype, tablename, uid, dts from aisynclog order by id"),
             (QStringList{"DELETE|aiitemsorting|O'1|2019-03-01 00:30:00 +0000",
                          "DELETE|aiitemsorting|O2|2019-03-01 00:30:00 +0000",
                          "DELETE|aiitemsorting|O3|2019-03-01 00:30:00 +0000"}));
    const QStringList queued{"DELETE|aiitemsorting|O'1", "DELETE|aiitemsorting|O2", "DELETE|aiitemsorting|O3"};
    QCOMPARE(rows(database.db(), "select action, tablename, uid from aisyncdispatch order by id"),
             storeQueueRows ? queued : QStringList());
    // Only reserved and empty UIDs: nothing to write, and no failure.
    QVERIFY(log.recordAll("DELETE", "aiitemsorting", {"INTERNAL REVIEW TODAY", QString()}));
    // Still the three rows from the run above.
    QCOMPARE(database.rowCount("aisynclog"), 3);
}

void ChangeLogTest::reads()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Inserted out of alphabetical order, so that sorting by id and sorting by uid give different
    // lists.
    for (const char *uid : {"b", "a", "c"})
        QVERIFY(XADBHelper::runSQLNoLog(kInsertTask, {uid, QStringLiteral("Task ") + uid}));
    QCOMPARE(XADBHelper::getValueFromSQL("select count(*) from aiitems").toInt(), 3);
    // No matching row gives an invalid QVariant, which toInt() turns into 0. Code that must tell
    // "none" from a stored zero has to ask isValid().
    const QVariant none = XADBHelper::getValueFromSQL("select name from aiitems where uid=?", {"zz"});
    QVERIFY(!none.isValid());
    QCOMPARE(none.toInt(), 0);
    // A failing query looks the same as one without rows: an invalid value here, an empty list
    // from the list readers below.
    QVERIFY(!XADBHelper::getValueFromSQL("select nothing from nowhere").isValid());
    QCOMPARE(XADBHelper::getValueFromSQL("select name from aiitems where uid=?", {"a"}).toString(),
             QStringLiteral("Task a"));
    QCOMPARE(XADBHelper::getSQLSingleResultList("select uid from aiitems order by id"),
             (QStringList{"b", "a", "c"}));
    QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aiitems where uid<>? order by uid", {"a"}),
             (QStringList{"b", "c"}));
    QCOMPARE(XADBHelper::getSQLSingleResultList("select nothing from nowhere"), QStringList());
}

void ChangeLogTest::escapeString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("quotes") << "O'Brien's list"
                            << "O''Brien''s list";
    QTest::newRow("none") << "plain text"
                          << "plain text";
    // Every quote is doubled, with no regard for quotes that are doubled already, so text must be
    // escaped exactly once.
    QTest::newRow("doubled") << "''"
                             << "''''";
}

void ChangeLogTest::escapeString()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    // Only the inside of a literal is produced; the surrounding quotes are left to the caller.
    QCOMPARE(DBHandler::escapeString(text), escaped);
}

KESTRUNE_TEST(ChangeLogTest)
#include "changelogtest.moc"
