/*
 * Exercises nested DBTransaction scopes on one database connection, which share a single unit of
 * work: the first scope begins it, later ones join it, and the rows stand only if the outermost
 * commit succeeds. The tests open a TestDatabase under the main connection name, since
 * XADBHelper::runSQLNoLog is handed no connection and has to write on the one the scopes hold.
 * Braces decide when a scope's destructor runs, so the row counts and recorded calls after them
 * see the finished unit.
 */
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QTest>

class DBTransactionTest : public QObject
{
    Q_OBJECT
private slots:
    void innerScopesJoinTheOuterOne();
    void innerScopeWithoutCommitRollsBackTheWhole();
    void scopeLeftWithoutCommitRollsBack();
    void closedConnectionCannotBegin();
    void bulkWriteCacheComesBackAndFailsNothing();
    void connectionClosedDuringTheUnitFailsItsCommit();
    void workWaitsForTheEndOfTheUnit_data();
    void workWaitsForTheEndOfTheUnit();
};

void DBTransactionTest::innerScopesJoinTheOuterOne()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    DBTransaction outer(database.db());
    QVERIFY(outer.isActive() && !outer.joined());
    {
        DBTransaction inner(database.db());
        QVERIFY(inner.isActive() && inner.joined());
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"a"}));
        // The inner commit reports success but ends nothing: the unit remains open until the outer
        // scope commits, as the isOpen checks on both sides of that commit show.
        QVERIFY(inner.commit());
    }
    QVERIFY(DBTransaction::isOpen(database.db()));
    QVERIFY(outer.commit());
    QVERIFY(!DBTransaction::isOpen(database.db()));
    QCOMPARE(database.rowCount("aiitems"), 1);
}

void DBTransactionTest::innerScopeWithoutCommitRollsBackTheWhole()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    DBTransaction outer(database.db());
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"a"}));
    {
        // This scope ends with neither commit nor rollback, so its destructor alone has to fail
        // the shared unit.
        DBTransaction inner(database.db());
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"b"}));
    }
    // The outer commit must return false, and row a goes with row b although its insert succeeded
    // before the inner scope existed.
    QVERIFY(!outer.commit());
    QCOMPARE(database.rowCount("aiitems"), 0);
    // The connection is usable again afterwards.
    DBTransaction next(database.db());
    QVERIFY(next.isActive() && !next.joined());
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"c"}));
    QVERIFY(next.commit());
    // One row, not three: only c was stored, so nothing of the failed unit leaked into the next.
    QCOMPARE(database.rowCount("aiitems"), 1);
}

void DBTransactionTest::scopeLeftWithoutCommitRollsBack()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    {
        DBTransaction transaction(database.db());
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"a"}));
    }
    // Counted after the closing brace, because the rollback happens in the destructor.
    QCOMPARE(database.rowCount("aiitems"), 0);
}

void DBTransactionTest::closedConnectionCannotBegin()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // QSqlDatabase copies share one underlying connection, so closing this copy closes it for the
    // TestDatabase as well.
    QSqlDatabase db = database.db();
    db.close();
    DBTransaction transaction(db);
    QVERIFY(!transaction.isActive());
    // With no transaction begun, commit has to report failure rather than pass for a stored unit.
    QVERIFY(!transaction.commit());
}

// The connection goes away under a running unit (a reopened database file):
// the work that unit did is gone, so neither scope may report it as stored.
void DBTransactionTest::connectionClosedDuringTheUnitFailsItsCommit()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlDatabase db = database.db();
    DBTransaction outer(db);
    QVERIFY(outer.isActive());
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid) values (?)", {"a"}));
    {
        DBTransaction inner(db);
        QVERIFY(inner.isActive() && inner.joined());
        // Closed while both scopes are still alive, so the insert of a is lost before either can
        // commit.
        db.close();
        QVERIFY(!XADBHelper::runSQLOnDatabase("insert into aiitems (uid) values (?)", db, {"b"}));
        QVERIFY(!inner.commit());
    }
    QVERIFY(!outer.commit());
    QVERIFY(!outer.errorText().isEmpty());
    // Reopened only to count: a was never committed and b was refused on the closed connection, so
    // the table is empty.
    QVERIFY(db.open());
    QCOMPARE(database.rowCount("aiitems"), 0);
}

void DBTransactionTest::workWaitsForTheEndOfTheUnit_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QVariantList>("told"); // what the work was told, in order
    // One entry per whenEnded call: this row hands over work once, the other rows twice, from the
    // outer and from the inner scope.
    QTest::newRow("outside a unit: at once") << "none" << QVariantList{true};
    QTest::newRow("the unit commits") << "commit" << QVariantList{true, true};
    QTest::newRow("the unit rolls back") << "rollback" << QVariantList{false, false};
    QTest::newRow("an inner scope fails the unit") << "inner failure" << QVariantList{false, false};
}

// Work handed over within a unit, also from an inner scope, runs once the
// outermost scope has ended, told whether the unit stood.
void DBTransactionTest::workWaitsForTheEndOfTheUnit()
{
    QFETCH(QString, end);
    QFETCH(QVariantList, told);
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlDatabase db = database.db();
    // Has to outlive the scopes below, because note keeps a reference to it.
    QVariantList calls;
    const auto note = [&calls](bool committed) { calls.append(committed); };
    if (end == QLatin1String("none")) {
        DBTransaction::whenEnded(db, note);
        QCOMPARE(calls, told);
        return;
    }
    {
        DBTransaction outer(db);
        QVERIFY(outer.isActive());
        DBTransaction::whenEnded(db, note);
        {
            DBTransaction inner(db);
            DBTransaction::whenEnded(db, note);
            if (end == QLatin1String("inner failure"))
                inner.rollback();
            else
                QVERIFY(inner.commit());
        }
        // Nothing runs while the unit is open.
        QVERIFY(calls.isEmpty());
        // After an inner failure this commit cannot succeed, so its result is dropped and the
        // recorded calls decide the test.
        if (end == QLatin1String("rollback"))
            outer.rollback();
        else
            (void)outer.commit();
    }
    QCOMPARE(calls, told);
}

// A large write widens the file's page cache only for its own scope, and the
// unit of work it runs in still commits.
void DBTransactionTest::bulkWriteCacheComesBackAndFailsNothing()
{
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const bool sqlite = database.db().driverName() == QLatin1String("QSQLITE");
    const auto cacheSize = [&database]() {
        QSqlQuery query(database.db());
        return query.exec(QStringLiteral("PRAGMA cache_size")) && query.next() ? query.value(0).toString() : QString();
    };
    const QString before = sqlite ? cacheSize() : QString();
    {
        // Declared before the transaction and therefore destroyed after it, so the old cache size
        // returns only once the unit has ended.
        DBBulkWriteCache cache(database.db());
        DBTransaction transaction(database.db());
        // SQLite counts a negative cache_size in KiB: -65536 means 65536 KiB, or 64 MiB, of pages.
        if (sqlite)
            QCOMPARE(cacheSize(), QStringLiteral("-65536"));
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, name) values ('B1', 'Bulk')")));
        QVERIFY(transaction.commit());
    }
    if (sqlite)
        QCOMPARE(cacheSize(), before);
    QCOMPARE(database.rowCount(QStringLiteral("aiitems")), 1);
}

KESTRUNE_TEST(DBTransactionTest)
#include "dbtransactiontest.moc"
