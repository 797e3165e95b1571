/*
 * Checks the tables, columns, indexes and version row of the schema, and how DBHandler prepares,
 * probes and refuses databases, on SQLite and on PostgreSQL. Each test builds its own
 * TestDatabase, stops if it is not valid, and branches on isPostgres() where the backends differ.
 * Results are mostly read straight from the database catalogue or from aiconfig, so that DBHandler
 * is not judged by its own answers. The expected figures are fixed here: 19 tables, 234 columns,
 * 73 indexes and version 8. A change of the schema therefore has to be repeated in these tests.
 */
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Index names of the database, lower case, without the primary keys.
QStringList indexNames(const TestDatabase &database)
{
    // Each backend has its own catalogue. SQLite stores no SQL text for the indexes it makes
    // itself for primary key and unique constraints, so "sql is not null" leaves those out, as the
    // "_pkey" pattern does on the server.
    QSqlQuery query(database.db());
    if (database.isPostgres())
        query.exec(QStringLiteral("select indexname from pg_indexes where schemaname='public' and indexname "
                                  "not like '%_pkey'"));
    else
        query.exec(QStringLiteral("select name from sqlite_master where type='index' and sql is not null"));
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString().toLower());
    // The queries have no "order by"; sorting lets two lists taken at different times be compared
    // directly.
    names.sort();
    return names;
}

// Returns every aiconfig row as "key=value", in the order of the ids. Comparing the result with a
// one-element list therefore also proves that no second row was added.
QStringList versionRows(const TestDatabase &database)
{
    QSqlQuery query(database.db());
    query.exec(QStringLiteral("select ckey, value from aiconfig order by id"));
    QStringList rows;
    while (query.next())
        rows.append(query.value(0).toString() + QLatin1Char('=') + query.value(1).toString());
    return rows;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in "_data" is not a test itself:
// it fills the table from which the slot of the same name is run once per row.
class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void freshDatabaseHasTheNineteenTables();
    void everyTableHasTheColumnsOfANewFile();
    void indexesAreTheListedOnesPlusTheLookups();
    void declaredTypesAreWrittenAsListed_data();
    void declaredTypesAreWrittenAsListed();
    void preparingTwiceChangesNothing();
    void emptyDatabaseGetsSchemaOnlyWhenItIsAFile();
    void failedCreationLeavesTheFileAsItWas();
    void missingLookupIndexesAreAddedWhenOpened();
    void probesAnswerOnEveryBackend_data();
    void probesAnswerOnEveryBackend();
    void configValues();
    void versionDecidesWhetherOpeningSucceeds_data();
    void versionDecidesWhetherOpeningSucceeds();
};

void SchemaTest::freshDatabaseHasTheNineteenTables()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Must stay in alphabetical order, because the names found are sorted and QCOMPARE compares
    // the lists position by position.
    const QStringList expected{"aiattachments", "aiconfig", "aicontexts", "aiitemcontext", "aiitemdependencies",
                               "aiitempredecessors", "aiitemprogress", "aiitems", "aiitemsorting",
                               "aikanbanstreams", "aikanbanstreamsorting", "aiprojectcontext", "aiprojects",
                               "aireminders", "aisync", "aisyncdispatch", "aisynclog", "aisyncmembers",
                               "logindetails"};
    QStringList tables;
    // SQLite keeps internal tables with the prefix "sqlite_", which are not part of the schema.
    for (const QString &table : database.db().tables())
        if (!table.startsWith(QLatin1String("sqlite_")))
            tables.append(table.toLower());
    tables.sort();
    QCOMPARE(tables, expected);
    QCOMPARE(versionRows(database), QStringList{"database.tables.version=8"});
    for (const QString &table : expected) {
        // aiconfig is left out because it already holds the version row checked above; the other
        // tables must start empty.
        if (table != QLatin1String("aiconfig"))
            QCOMPARE(database.rowCount(table), 0);
    }
}

void SchemaTest::everyTableHasTheColumnsOfANewFile()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // A new SQLite file is the reference; on the server backend this checks
    // the server schema script against it, column by column and in order.
    {
        // The connection gets a name of its own so that it does not replace the default
        // connection. With ":memory:" the reference lives only as long as this connection is open.
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
        file.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(file.open());
        DBHandler handler;
        QVERIFY2(handler.createSQLiteTablesOnConnection(file), qPrintable(handler.lastError()));
        int total = 0;
        for (const QString &table : DBSchema::tableNames()) {
            const QSqlRecord expected = file.record(table);
            QStringList names;
            // Lower case on this side, since the server reports unquoted names in lower case while
            // a SQLite declaration keeps its spelling, as with AITYPE.
            for (int i = 0; i < expected.count(); ++i)
                names.append(expected.fieldName(i).toLower());
            QCOMPARE(database.columnNames(table), names);
            total += names.size();
        }
        // A column missing from both databases would pass the comparison in the loop, and so would
        // an empty table list; the fixed total catches both.
        QCOMPARE(total, 234);
        file.close();
    }
    // Must come after the block above: Qt expects no QSqlDatabase object to use a connection any
    // more when it is removed, and "file" is destroyed at the closing brace.
    QSqlDatabase::removeDatabase(QStringLiteral("reference"));
    QCOMPARE(database.columnNames(QStringLiteral("aiitems")).size(), 32);
    QCOMPARE(database.columnNames(QStringLiteral("aicontexts")).size(), 40);
}

void SchemaTest::indexesAreTheListedOnesPlusTheLookups()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QStringList names = indexNames(database);
    // 73 in all. The count finds a surplus or lost index, but not one that was replaced by
    // another; the names below cover that for the lookups.
    QCOMPARE(names.size(), 58 + 15);
    for (const char *lookup : {"aiitems_super_uid", "aiitems_repeat_super_uid", "aiitems_repeat",
                               "aiitems_open_by_project", "aiitems_open_live", "aiitems_completed_live", "aiitems_in_trash",
                               "aiitems_dashboard", "aiitems_project_completion", "aiitems_open_live_uid",
                               "aiitemcontext_by_context", "aiitemcontext_by_item", "aiprojectcontext_by_project",
                               "aiitemsorting_aiprojects_uid", "aiitemsorting_by_item",
                               "aiitemsorting_manualorder", "aikanbanstreamsorting_manualorder", "aiconfig_ckey"})
        QVERIFY2(names.contains(QLatin1String(lookup)), lookup);
    // No index may be unique, so the database itself does not reject duplicate keys;
    // configValues() depends on this when it inserts a key twice. LIKE ignores case in SQLite, so
    // the lower-case pattern also finds "CREATE UNIQUE".
    QSqlQuery query(database.db());
    if (database.isPostgres())
        query.exec(QStringLiteral("select count(*) from pg_indexes where schemaname='public' and indexdef like "
                                  "'CREATE UNIQUE%' and indexname not like '%_pkey'"));
    else
        query.exec(QStringLiteral("select count(*) from sqlite_master where type='index' and sql like '%unique%'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

// sqliteType is all the text that follows the column name in the "create table" statement,
// including defaults. serverType is only the type name that information_schema reports, so
// defaults are not checked on the server.
void SchemaTest::declaredTypesAreWrittenAsListed_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("sqliteType");
    QTest::addColumn<QString>("serverType");
    QTest::newRow("duration") << "aiitems"
                              << "duration"
                              << "number(9,2)"
                              << "numeric";
    QTest::newRow("priority") << "aiitems"
                              << "priority"
                              << "integer not null default 1"
                              << "integer";
    QTest::newRow("publish flag") << "aiprojects"
                                  << "publish_flag"
                                  << "char(4)"
                                  << "character varying";
    QTest::newRow("one-letter type") << "aiitems"
                                     << "type"
                                     << "character(1)"
                                     << "character varying";
    QTest::newRow("date") << "aiitems"
                          << "end_dt"
                          << "datetime default null"
                          << "text";
    QTest::newRow("sort position") << "aiitemsorting"
                                   << "sorting"
                                   << "number(9)"
                                   << "numeric";
    // The column is written in upper case because the SQLite check searches the statement text
    // with regard to case; the server check lowers it first.
    QTest::newRow("sort scope") << "aiitemsorting"
                                << "AITYPE"
                                << "char(1) default 'P'"
                                << "character varying";
    QTest::newRow("picture") << "logindetails"
                             << "image"
                             << "blob"
                             << "bytea";
    QTest::newRow("latitude") << "aicontexts"
                              << "location_latitude"
                              << "number(10,2)"
                              << "numeric";
}

void SchemaTest::declaredTypesAreWrittenAsListed()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, sqliteType);
    QFETCH(QString, serverType);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    if (database.isPostgres()) {
        QVERIFY(query.prepare(QStringLiteral("select data_type from information_schema.columns where "
                                             "table_name=? and column_name=?")));
        // PostgreSQL folds unquoted names to lower case, so AITYPE has to be looked up as
        // "aitype".
        query.addBindValue(table);
        query.addBindValue(column.toLower());
        // next() moves to the first row, so a column that does not exist fails here and not in the
        // comparison of types.
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toString(), serverType);
        return;
    }
    // The declaration text as the statement wrote it, defaults included.
    QVERIFY(query.prepare(QStringLiteral("select sql from sqlite_master where type='table' and name=?")));
    query.addBindValue(table);
    QVERIFY(query.exec() && query.next());
    const QString sql = query.value(0).toString();
    // The declaration must be followed at once by a comma or, for the last item, by the closing
    // bracket. Without that, "integer not null default 1" would also be found in "integer not null
    // default 10".
    QVERIFY2(sql.contains(column + QLatin1Char(' ') + sqliteType + QLatin1Char(','))
                 || sql.contains(column + QLatin1Char(' ') + sqliteType + QLatin1Char(')')),
             qPrintable(sql));
}

// Starts from a database that already has its schema. Preparing it again, and on SQLite also
// running the creation directly, must succeed without adding an index or a second version row.
void SchemaTest::preparingTwiceChangesNothing()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QStringList indexes = indexNames(database);
    DBHandler handler;
    QVERIFY2(handler.prepareSchemaOnConnection(database.db()), qPrintable(handler.lastError()));
    // Called directly as well, because this way the creation statements are sure to meet tables
    // that already exist.
    if (!database.isPostgres())
        QVERIFY2(handler.createSQLiteTablesOnConnection(database.db()), qPrintable(handler.lastError()));
    QCOMPARE(indexNames(database), indexes);
    QCOMPARE(versionRows(database), QStringList{"database.tables.version=8"});
}

void SchemaTest::emptyDatabaseGetsSchemaOnlyWhenItIsAFile()
{
    // Content::Empty gives a database without the schema, unlike the default used by most tests.
    TestDatabase database(TestDatabase::Content::Empty);
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    DBHandler handler;
    const bool prepared = handler.prepareSchemaOnConnection(database.db());
    if (database.isPostgres()) {
        // The program never creates tables on a server.
        QVERIFY(!prepared);
        QVERIFY(!handler.lastError().isEmpty());
        // The refusal must also come before any table is created.
        QCOMPARE(database.db().tables().size(), 0);
    } else {
        QVERIFY2(prepared, qPrintable(handler.lastError()));
        QVERIFY(database.db().tables().contains(QStringLiteral("aiitems")));
    }
}

void SchemaTest::failedCreationLeavesTheFileAsItWas()
{
    TestDatabase database(TestDatabase::Content::Empty);
    if (database.isPostgres())
        QSKIP("only files are given tables by the program");
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // A table that takes the name of one of the indexes makes the creation fail
    // half-way through.
    QSqlQuery query(database.db());
    // Tables and indexes share one set of names in SQLite, so creating the index aiitems_uid fails
    // while this table exists.
    QVERIFY(query.exec(QStringLiteral("create table aiitems_uid (a integer)")));
    DBHandler handler;
    QVERIFY(!handler.prepareSchemaOnConnection(database.db()));
    // The error has to name the object in the way, which also shows that the creation failed for
    // the intended reason.
    QVERIFY2(handler.lastError().contains(QLatin1String("aiitems_uid")), qPrintable(handler.lastError()));
    // Only the table made above may remain; tables created before the failure must have been
    // undone.
    QCOMPARE(database.db().tables(), QStringList{"aiitems_uid"});
}

void SchemaTest::missingLookupIndexesAreAddedWhenOpened()
{
    TestDatabase database;
    if (database.isPostgres())
        QSKIP("a server database has the lookup indexes from its script");
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    QVERIFY(query.exec(QStringLiteral("drop index aiitems_super_uid")));
    // Makes sure the index is really gone, otherwise the last check would pass even if preparing
    // did nothing.
    QVERIFY(!indexNames(database).contains(QStringLiteral("aiitems_super_uid")));
    DBHandler handler;
    QVERIFY2(handler.prepareSchemaOnConnection(database.db()), qPrintable(handler.lastError()));
    QVERIFY(indexNames(database).contains(QStringLiteral("aiitems_super_uid")));
}

// Covers names in a different letter case from the catalogue, and a column asked for in a table
// that does not exist, which must give false.
void SchemaTest::probesAnswerOnEveryBackend_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("tableExists");
    QTest::addColumn<bool>("columnExists");
    QTest::newRow("task table") << "aiitems"
                                << "repeat_dt" << true << true;
    QTest::newRow("upper-case column") << "aiitemsorting"
                                       << "AITYPE" << true << true;
    QTest::newRow("other letter case") << "AIKANBANSTREAMS"
                                       << "assoc_target" << true << true;
    QTest::newRow("missing column") << "aiitems"
                                    << "nosuchcolumn" << true << false;
    QTest::newRow("missing table") << "nosuchtable"
                                   << "uid" << false << false;
}

void SchemaTest::probesAnswerOnEveryBackend()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, tableExists);
    QFETCH(bool, columnExists);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(DBHandler::checkTableExists(database.db(), table), tableExists);
    QCOMPARE(DBHandler::checkTableForColumn(database.db(), table, column), columnExists);
}

// The setter takes the value before the key and returns the value that was stored before, or an
// empty string for a new key. Swapping the two strings would still compile.
void SchemaTest::configValues()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlDatabase db = database.db();
    QCOMPARE(DBHandler::getAIConfigValueForKey(db, QStringLiteral("no.such.key")), QString());
    QCOMPARE(DBHandler::setAIConfigValueForKey(db, QStringLiteral("1"), QStringLiteral("sync.partner")), QString());
    QCOMPARE(DBHandler::getAIConfigValueForKey(db, QStringLiteral("sync.partner")), QStringLiteral("1"));
    // A second row with the same key (written by some other program) is
    // updated together with the first.
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("insert into aiconfig (ckey, value) values ('sync.partner', '7')")));
    // Two rows now hold "1" and "7". The setter must return "1", from the first row, and write the
    // new text to both. The apostrophe checks that the value reaches the database unharmed; in the
    // SQL literal below it is doubled.
    QCOMPARE(DBHandler::setAIConfigValueForKey(db, QStringLiteral("it's 2"), QStringLiteral("sync.partner")),
             QStringLiteral("1"));
    QVERIFY(query.exec(QStringLiteral("select count(*) from aiconfig where value='it''s 2'")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    // Rows with another key must be left alone by the updates above.
    QCOMPARE(DBHandler::getAIConfigValueForKey(db, DBSchema::versionKey()), QStringLiteral("8"));
}

void SchemaTest::versionDecidesWhetherOpeningSucceeds_data()
{
    QTest::addColumn<QString>("version"); // null: the row is missing
    QTest::addColumn<bool>("fileOpens");
    QTest::addColumn<bool>("serverOpens");
    QTest::newRow("current") << "8" << true << true;
    QTest::newRow("older") << "7" << true << false; // a server is not migrated by the program
    QTest::newRow("newer") << "9" << false << false;
    // A null string, not an empty one: the test uses isNull() to choose between deleting the row
    // and updating it.
    QTest::newRow("row missing") << QString() << false << false;
}

void SchemaTest::versionDecidesWhetherOpeningSucceeds()
{
    QFETCH(QString, version);
    QFETCH(bool, fileOpens);
    QFETCH(bool, serverOpens);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    if (version.isNull()) {
        QVERIFY(query.exec(QStringLiteral("delete from aiconfig")));
    } else {
        // Needs no "where", since the version is the only row in a new aiconfig.
        QVERIFY(query.prepare(QStringLiteral("update aiconfig set value=?")));
        query.addBindValue(version);
        QVERIFY(query.exec());
    }
    // Taken after the version was altered, so that it shows the state the handler is given. It is
    // an empty list when the row was deleted.
    const QStringList before = versionRows(database);
    DBHandler handler;
    const bool opens = handler.prepareSchemaOnConnection(database.db());
    QCOMPARE(opens, database.isPostgres() ? serverOpens : fileOpens);
    // The error text must be empty exactly when opening succeeds, so callers can rely on either.
    QCOMPARE(handler.lastError().isEmpty(), opens);
    // A refused database must keep its version row as it was. The check is limited to refusals
    // because opening an older file, as with "7", may change the version.
    if (!opens)
        QCOMPARE(versionRows(database), before);
}

// The class is defined in a .cpp file, so the output of moc has to be included below, after the
// definition; without it the code that Q_OBJECT declares would be missing when linking.
KESTRUNE_TEST(SchemaTest)
#include "schematest.moc"
