/*
 * Lets DBHandler bring task databases of older layouts to schema version 8 and checks what comes
 * out. The tests build a database of their own, mostly from an SQL script that lays down the old
 * tables, add the rows they are about and then run fixupDB or prepareSchemaOnConnection. value()
 * reads a single field back, while snapshot() turns catalogue and rows into one text. Two equal
 * snapshots are the proof wherever a migration has to do nothing, is refused, or fails and must
 * leave no trace. Functions ending in _data supply the rows for the test of the same name.
 */
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// A column added by "alter table" lands at the end of its table, so a migrated table may order its
// columns differently from a new one. Sorting the names keeps that difference out of the
// comparison.
QStringList sortedColumns(const TestDatabase &database, const QString &table)
{
    QStringList names = database.columnNames(table);
    names.sort();
    return names;
}

// Reads the first field of the first row. The markers keep apart what would otherwise all look
// like empty text: a query that failed or found nothing gives <no row>, an SQL NULL gives <null>,
// and an empty text stays empty.
QString value(const TestDatabase &database, const QString &sql)
{
    QSqlQuery query(database.db());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString();
}

// Everything a migration could change: the catalogue and every row.
QString snapshot(const TestDatabase &database)
{
    QString text;
    QSqlQuery query(database.db());
    // sqlite_master holds the SQL behind tables, indexes and triggers, so an added column or index
    // shows up here even when no row has changed. The fixed order lets equal databases give equal
    // text.
    query.exec(QStringLiteral("select name, sql from sqlite_master order by name"));
    while (query.next())
        text += query.value(0).toString() + query.value(1).toString() + QLatin1Char('\n');
    for (const QString &table : database.db().tables()) {
        QSqlQuery rows(database.db());
        rows.exec(QStringLiteral("select * from %1 order by id").arg(table));
        while (rows.next()) {
            // The bar after each field keeps neighbouring values apart: "a" and "bc" must not read
            // like "ab" and "c".
            for (int i = 0; i < rows.record().count(); ++i)
                text += rows.value(i).toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace

class MigrationTest : public QObject
{
    Q_OBJECT
private slots:
    void versionOneFileReachesTheCurrentSchema();
    void oldValuesAreRewritten_data();
    void oldValuesAreRewritten();
    void rowsSharingAUidKeepTheirOwnDates();
    void versionText_data();
    void versionText();
    void versionSevenWithLoginTableOnlyWritesTheVersion();
    void failedStepLeavesTheFileAsItWas();
    void halfAddedColumnGroupIsCompleted();
};

// Takes a version 1 file all the way and holds it against a reference database created straight
// from the current schema. Columns, indexes, rewritten values and the sync log are checked in
// turn, then the migration runs a second time.
void MigrationTest::versionOneFileReachesTheCurrentSchema()
{
    TestDatabase reference(TestDatabase::Content::Schema, QStringLiteral("reference"));
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(reference.isValid() && database.isValid(), qPrintable(database.errorText()));
    QVERIFY2(database.runFixtureScript("odb/version1.sql"), qPrintable(database.errorText()));
    // A version 1 file has no table that could hold a version number. The migration has to start
    // from the first step and create aiconfig itself.
    QVERIFY(!database.db().tables().contains("aiconfig"));
    QSqlQuery query(database.db());
    QVERIFY(query.exec("insert into aiitems (uid, name, start_dt, duration) values ('T1', 'Task', "
                       "'2015-03-01 10:00:00', '1:2:30')"));

    DBHandler handler;
    QVERIFY2(handler.prepareSchemaOnConnection(database.db()), qPrintable(handler.lastError()));

    QCOMPARE(value(database, "select count(*) from aiconfig"), QStringLiteral("1"));
    QCOMPARE(DBHandler::getAIConfigValueForKey(database.db(), DBSchema::versionKey()), QStringLiteral("8"));
    // A column that a migration step forgets, or one that only a step adds, shows up here as a
    // difference between the two lists.
    for (const QString &table : DBSchema::tableNames())
        QCOMPARE(sortedColumns(database, table), sortedColumns(reference, table));
    // The migrated sort table keeps its older three-column index.
    QVERIFY(query.exec("pragma index_info(aiitemsorting_manualOrder)"));
    int columns = 0;
    while (query.next())
        ++columns;
    QCOMPARE(columns, 3);
    // Comparing columns says nothing about indexes, so this one is looked up in the catalogue by
    // its name.
    QCOMPARE(value(database, "select count(*) from sqlite_master where name='aiitems_super_uid'"),
             QStringLiteral("1"));
    QCOMPARE(value(database, "select start_dt from aiitems where uid='T1'"),
             QStringLiteral("2015-03-01 10:00:00 +0000"));
    // One day, two hours and thirty minutes: 1440 + 120 + 30 = 1590 minutes.
    QCOMPARE(value(database, "select duration from aiitems where uid='T1'"), QStringLiteral("1590"));
    // The rewrite is no user change: nothing for the sync partners.
    QCOMPARE(database.rowCount("aisynclog"), 0);

    // Opening again finds nothing to do.
    const QString before = snapshot(database);
    QVERIFY2(handler.prepareSchemaOnConnection(database.db()), qPrintable(handler.lastError()));
    QCOMPARE(snapshot(database), before);
}

// Each row names a column of aiitems, the text an old file holds there and the text expected after
// the migration. Dates become UTC with an explicit +0000, and durations written with colons become
// plain minutes.
void MigrationTest::oldValuesAreRewritten_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("utc wall clock") << "start_dt"
                                    << "2015-03-01 10:00:00"
                                    << "2015-03-01 10:00:00 +0000";
    // Taking off two hours crosses midnight: 01:00 on 1 March is 23:00 on 28 February in UTC.
    QTest::newRow("offset ahead") << "end_dt"
                                  << "2015-03-01 01:00:00 +0200"
                                  << "2015-02-28 23:00:00 +0000";
    // Adding five hours crosses the turn of the year, so day, month and year all change.
    QTest::newRow("offset behind") << "review_dt"
                                   << "2015-12-31 20:00:00 -0500"
                                   << "2016-01-01 01:00:00 +0000";
    QTest::newRow("half-hour offset") << "start_dt"
                                      << "2015-03-01 05:30:00 +0530"
                                      << "2015-03-01 00:00:00 +0000";
    QTest::newRow("already utc") << "start_dt"
                                 << "2015-03-01 10:00:00 +0000"
                                 << "2015-03-01 10:00:00 +0000";
    QTest::newRow("day only") << "end_dt"
                              << "2015-03-01"
                              << "2015-03-01";
    // Text that cannot be read as a date stays as it is; the migration neither empties it nor
    // stops.
    QTest::newRow("not a date") << "end_dt"
                                << "2015-13-45 99:00:00"
                                << "2015-13-45 99:00:00";
    QTest::newRow("empty date") << "end_dt"
                                << ""
                                << "";
    // QString() is a null string and is stored as SQL NULL. The row above stores an empty text,
    // and both have to stay what they were.
    QTest::newRow("no date") << "end_dt" << QString() << "<null>";
    QTest::newRow("days hours minutes") << "duration"
                                        << "1:2:30"
                                        << "1590";
    // With two parts the first is hours: 2 * 60 + 30 = 150.
    QTest::newRow("hours minutes") << "duration"
                                   << "2:30"
                                   << "150";
    QTest::newRow("too many parts") << "duration"
                                    << "1:2:3:4"
                                    << "0";
    QTest::newRow("minutes") << "duration"
                             << "90"
                             << "90";
    QTest::newRow("one minute") << "duration"
                                << "0:0:1"
                                << "1";
    QTest::newRow("empty duration") << "duration"
                                    << ""
                                    << "";
    QTest::newRow("word as a duration") << "duration"
                                        << "abc"
                                        << "abc";
    // The minus sign belongs to the days alone: -1440 + 120 = -1320.
    QTest::newRow("negative duration") << "duration"
                                       << "-1:2:0"
                                       << "-1320";
    // 35791394 * 60 + 7 is exactly 2147483647, the largest int, and is kept without capping.
    QTest::newRow("at the int limit") << "duration"
                                      << "0:35791394:7"
                                      << "2147483647";
    // Huge old texts are capped at the int range, never wrapped into
    // negative minutes.
    QTest::newRow("huge days") << "duration"
                               << "2000000:0:0"
                               << "2147483647";
    // 40000000 hours are 2400000000 minutes, which no longer fit an int.
    QTest::newRow("huge hours") << "duration"
                                << "40000000:0"
                                << "2147483647";
    QTest::newRow("huge decimal hours") << "duration"
                                        << "50000000.5:1:2:3"
                                        << "2147483647";
    QTest::newRow("huge negative days") << "duration"
                                        << "-2000000:0:0"
                                        << "-2147483648";
    // The first part is too long to be read as a number at all, so the result is 0 and not the cap
    // used for 2000000 days.
    QTest::newRow("beyond any integer") << "duration"
                                        << "99999999999999999999999:0:0"
                                        << "0";
    QTest::newRow("fraction with a vast exponent") << "duration"
                                                   << "1:2:3:4.5e400"
                                                   << "0";
}

void MigrationTest::oldValuesAreRewritten()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid() && database.runFixtureScript("odb/version1.sql"), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the stored
    // value is bound and arrives unchanged.
    QVERIFY(query.prepare(QStringLiteral("insert into aiitems (uid, %1) values ('T1', ?)").arg(column)));
    // The typed null variant stores SQL NULL for a null string, while an empty string is stored as
    // empty text.
    query.addBindValue(stored.isNull() ? QVariant(QVariant::String) : QVariant(stored));
    QVERIFY(query.exec());
    DBHandler handler;
    QVERIFY2(handler.fixupDB(database.db()), qPrintable(handler.lastError()));
    QCOMPARE(value(database, QStringLiteral("select %1 from aiitems").arg(column)), expected);
}

// Nothing in a version 1 file keeps two tasks from having the same UID. A rewrite that found its
// rows by UID would give both the same date, so each row must be updated on its own.
void MigrationTest::rowsSharingAUidKeepTheirOwnDates()
{
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid() && database.runFixtureScript("odb/version1.sql"), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    QVERIFY(query.exec("insert into aiitems (uid, start_dt) values ('SAME', '2015-03-01 10:00:00')"));
    QVERIFY(query.exec("insert into aiitems (uid, start_dt) values ('SAME', '2016-04-02 11:00:00 +0100')"));
    DBHandler handler;
    QVERIFY2(handler.fixupDB(database.db()), qPrintable(handler.lastError()));
    QVERIFY(query.exec("select start_dt from aiitems order by id"));
    QStringList dates;
    while (query.next())
        dates.append(query.value(0).toString());
    // The first date has no offset and is taken as UTC; the second loses its one hour, from 11:00
    // to 10:00.
    QCOMPARE(dates, (QStringList{"2015-03-01 10:00:00 +0000", "2016-04-02 10:00:00 +0000"}));
}

// Tells which steps run for a version text found in the file. A number from 5 to 8 skips the steps
// up to itself, text that is no number starts from the beginning, and a number above 8 is refused.
void MigrationTest::versionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("earlyStepsRan");
    QTest::addColumn<bool>("laterStepsRan");
    QTest::newRow("5 runs 6 to 8") << "5" << true << false << true;
    QTest::newRow("8 runs nothing") << "8" << true << false << false;
    QTest::newRow("no number runs all") << "abc" << true << true << true;
    QTest::newRow("empty runs all") << "" << true << true << true;
    QTest::newRow("newer release") << "9" << false << false << false;
    QTest::newRow("much newer release") << "12" << false << false << false;
    // Numbers too large for int still name a newer release.
    QTest::newRow("beyond int") << "99999999999" << false << false << false;
    QTest::newRow("beyond any integer") << "99999999999999999999999" << false << false << false;
}

void MigrationTest::versionText()
{
    QFETCH(QString, version);
    QFETCH(bool, succeeds);
    QFETCH(bool, earlyStepsRan);
    QFETCH(bool, laterStepsRan);
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid() && database.runFixtureScript("odb/version5.sql"), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    // The tables stay those of version 5 and only the stored text changes. With "abc" the early
    // steps therefore run on a file that has their changes already, and they must cope with that.
    QVERIFY(query.prepare("update aiconfig set value=?"));
    query.addBindValue(version);
    QVERIFY(query.exec());
    // Old date text that only step 2 rewrites.
    QVERIFY(query.exec("insert into aiitems (uid, start_dt) values ('T1', '2015-03-01 10:00:00')"));
    const QString before = snapshot(database);

    DBHandler handler;
    QCOMPARE(handler.fixupDB(database.db()), succeeds);
    if (!succeeds) {
        // The refusal quotes the version as stored, even when it is too long for any integer type,
        // and leaves catalogue and rows alone.
        QVERIFY(handler.lastError().contains(version));
        QCOMPARE(snapshot(database), before);
        return;
    }
    QCOMPARE(value(database, "select start_dt from aiitems"),
             earlyStepsRan ? QStringLiteral("2015-03-01 10:00:00 +0000") : QStringLiteral("2015-03-01 10:00:00"));
    // For "8" the login table stays missing: the stored number decides which steps run, not the
    // tables that are found.
    QCOMPARE(database.db().tables().contains("logindetails"), laterStepsRan);
    QCOMPARE(DBHandler::checkTableForColumn(database.db(), "aikanbanstreams", "ASSOC_TARGET"), laterStepsRan);
    QCOMPARE(DBHandler::getAIConfigValueForKey(database.db(), DBSchema::versionKey()),
             laterStepsRan ? QStringLiteral("8") : version);
}

void MigrationTest::versionSevenWithLoginTableOnlyWritesTheVersion()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // The call returns the value it replaces, so the comparison also shows that a new database
    // starts at version 8.
    QVERIFY(DBHandler::setAIConfigValueForKey(database.db(), "7", DBSchema::versionKey()) == "8");
    const QString before = snapshot(database);
    DBHandler handler;
    QVERIFY2(handler.fixupDB(database.db()), qPrintable(handler.lastError()));
    QString after = snapshot(database);
    // In a snapshot the key is followed by its value. Turning the 8 back into 7 must give the old
    // text exactly, which proves that the version is the sole change.
    QCOMPARE(after.replace("database.tables.version|8|", "database.tables.version|7|"), before);
}

// The date rewrite updates the task and the trigger aborts it. Both the task and the trigger are
// needed: without a row to update, the trigger would not fire and the migration would succeed.
void MigrationTest::failedStepLeavesTheFileAsItWas()
{
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid() && database.runFixtureScript("odb/version1.sql"), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    QVERIFY(query.exec("insert into aiitems (uid, start_dt) values ('T1', '2015-03-01 10:00:00')"));
    QVERIFY(query.exec("create trigger refuse before update on aiitems begin select raise(abort, 'refused by "
                       "trigger'); end"));
    const QString before = snapshot(database);
    DBHandler handler;
    QVERIFY(!handler.fixupDB(database.db()));
    QVERIFY2(handler.lastError().contains("refused by trigger"), qPrintable(handler.lastError()));
    QCOMPARE(snapshot(database), before);
    // Without aiconfig the file still counts as version 1, so a later attempt starts again from
    // the first step.
    QVERIFY(!database.db().tables().contains("aiconfig"));
}

void MigrationTest::halfAddedColumnGroupIsCompleted()
{
    // Older releases could stop between two statements of a group: itemuid
    // missing, progresspercent already there.
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid() && database.runFixtureScript("odb/version1.sql"), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    // SQLite refuses to add a column that exists already. The migration gets past this file only
    // if it looks for each column of the group separately.
    QVERIFY(query.exec("alter table aiitemprogress add column progresspercent int"));
    DBHandler handler;
    QVERIFY2(handler.fixupDB(database.db()), qPrintable(handler.lastError()));
    QVERIFY(DBHandler::checkTableForColumn(database.db(), "aiitemprogress", "itemuid"));
    QCOMPARE(DBHandler::getAIConfigValueForKey(database.db(), DBSchema::versionKey()), QStringLiteral("8"));
}

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included below it.
KESTRUNE_TEST(MigrationTest)
#include "migrationtest.moc"
