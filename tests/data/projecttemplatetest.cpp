/*
 * Moves projects between a task database and template files, which are SQLite databases
 * themselves, and checks what arrives, what is refused and what stays untouched. Tests write a
 * template with writeFile() or writeTemplate(), run ProjectTemplateImporter or
 * ProjectTemplateExporter on it and read the result back through column() and single(). counts()
 * shows whether an import took place in full or not at all, and shape() compares two trees whose
 * UIDs differ. Digests of a template before and after prove that importing only reads it. The
 * clock is fixed before each test, so that creation and log dates can be compared as text.
 */
#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/projecttemplateexporter.h"
#include "data/projecttemplatefile.h"
#include "data/projecttemplateimporter.h"
#include "data/projecttreequeries.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// The tests open template files under this one connection name, so each user must remove the
// connection before the next one adds it again.
const QString kFixtureConnection = QStringLiteral("template-fixture");
// The moment that init() sets on the clock, in the text form the database stores. The two have to
// be changed together.
const QString kNow = QStringLiteral("2021-05-04 10:20:30 +0000");

QStringList fixtureStatements(const QString &name)
{
    return TestDatabase::fixtureStatements(QStringLiteral("otb/") + name);
}

// Writes an SQLite file: the current schema unless told otherwise, then the
// statements. Empty on success, else the reason.
QString writeFile(const QString &path, const QStringList &statements, bool schema = true)
{
    // Holds the first error. Once it is set, the remaining statements are skipped, so the reason
    // returned is the cause and not something that followed from it.
    QString error;
    {
        // The inner block destroys the handle and the query before removeDatabase() runs. Qt warns
        // that the connection is still in use if a copy of either is alive at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFixtureConnection);
        db.setDatabaseName(path);
        DBHandler handler;
        if (!db.open())
            error = db.lastError().text();
        else if (schema && !handler.createSQLiteTablesOnConnection(db))
            error = handler.lastError();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (error.isEmpty() && !query.exec(statement))
                error = query.lastError().text() + QStringLiteral(": ") + statement;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kFixtureConnection);
    return error;
}

// SHA-1 of the whole file. A file that cannot be opened gives an empty array, which differs from
// the digest of an empty file, so a missing file and an empty one are not mixed up.
QByteArray digestProjecttemplate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Runs a query and returns one text per row, its fields joined with a bar and SQL NULL spelled
// out, so NULL and empty text can be told apart: the two fields NULL and '' give "NULL|". The
// values are bound to the question marks in order.
QStringList column(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    QStringList result;
    // A failed query comes back as a list with the error text in it, so the comparison in the test
    // fails and shows the reason.
    if (!query.exec())
        return {QStringLiteral("failed: ") + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

// For queries that must give exactly one row. No row or several rows give a text such as "<0
// rows>", which matches no expected value; the error text of a failed query is passed on by
// column().
QString single(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    const QStringList rows = column(db, sql, values);
    return rows.size() == 1 ? rows.first() : QStringLiteral("<%1 rows>").arg(rows.size());
}

// Row counts of the tables an import writes.
QList<int> counts(const TestDatabase &database)
{
    QList<int> result;
    // The order of the numbers in the expected lists: projects, lanes, tasks, log rows, queue
    // rows. The basic template on its own gives 2, 1, 5, 8, 8, as each of its 8 rows is logged and
    // queued once.
    for (const char *table : {"aiprojects", "aikanbanstreams", "aiitems", "aisynclog", "aisyncdispatch"})
        result.append(database.rowCount(QLatin1String(table)));
    return result;
}

// The tree below a top-level project with every UID replaced by the name of
// its row, and the given columns left out: what an export and a new import
// must keep.
QStringList shape(const QSqlDatabase &db, const QString &top, const QStringList &skip)
{
    // subprojectUIDs() gives the projects below the top but not the top itself, so it is put in
    // front. All projects, lanes and tasks are collected before any row is described, because a
    // link may point to a row that comes later.
    QStringList projects = ProjectTreeQueries::subprojectUIDs(db, top);
    projects.prepend(top);
    QHash<QString, QString> names;
    QStringList lanes;
    QStringList tasks;
    for (const QString &project : projects) {
        names.insert(project, single(db, QStringLiteral("select name from aiprojects where uid=?"), {project}));
        // mid(1) leaves out the first UID of each list, and the rest are looked up as rows of
        // aikanbanstreams.
        lanes += ProjectTreeQueries::swimLaneUIDs(db, project).mid(1);
        tasks += ProjectTreeQueries::taskUIDs(db, project);
    }
    for (const QString &uid : lanes)
        names.insert(uid, single(db, QStringLiteral("select name from aikanbanstreams where uid=?"), {uid}));
    for (const QString &uid : tasks)
        names.insert(uid, single(db, QStringLiteral("select name from aiitems where uid=?"), {uid}));
    // The columns that hold the UID of another row. After an import these UIDs are new, so they
    // are compared by the name of the row they lead to: the super_uid of the subproject Marketing
    // reads "super_uid=Launch" in both trees.
    const QStringList links{QStringLiteral("super_uid"), QStringLiteral("assoc_target"),
                            QStringLiteral("aiprojects_uid"), QStringLiteral("repeat_super_uid"),
                            QStringLiteral("kanban_uid")};
    QStringList result;
    auto describe = [&](const QString &table, const QStringList &uids) {
        for (const QString &uid : uids) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select * from %1 where uid=?").arg(table));
            query.bindValue(0, uid);
            query.exec();
            while (query.next()) {
                QStringList fields{table};
                const QSqlRecord record = query.record();
                for (int i = 0; i < record.count(); ++i) {
                    // Some column names are written in capitals, such as ASSOC_TARGET. The names
                    // in links and skip have to be lower case to match.
                    const QString name = record.fieldName(i).toLower();
                    if (name == QLatin1String("id") || name == QLatin1String("uid") || skip.contains(name))
                        continue;
                    QString value = query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString();
                    // Empty and NULL links stay as they are. A UID from outside the tree becomes
                    // "?", so a link that still leads into the template or into another tree shows
                    // up as a difference.
                    if (links.contains(name))
                        value = names.value(
                            value, value.isEmpty() || value == QLatin1String("NULL") ? value : QStringLiteral("?"));
                    fields.append(name + QLatin1Char('=') + value);
                }
                result.append(fields.join(QLatin1Char(' ')));
            }
        }
    };
    describe(QStringLiteral("aiprojects"), projects);
    describe(QStringLiteral("aikanbanstreams"), lanes);
    describe(QStringLiteral("aiitems"), tasks);
    // The order in which rows were found is no part of the shape; sorting takes it out of the
    // comparison.
    result.sort();
    return result;
}

} // namespace

class ProjectTemplateTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importingTwiceGivesTwoIndependentTrees();
    void importedRowsKeepTheirValuesAndLinks();
    void exportThenImportKeepsTheTree();
    void exportWritesTheLiveTreeUnderItsOwnUIDs();
    void exportRefusesWhatItCannotDo_data();
    void exportRefusesWhatItCannotDo();
    void badTemplateImportsNothing_data();
    void badTemplateImportsNothing();
    void failingInsertRollsBackTheWholeImport();
    void loopsInATemplateEndTheWalk_data();
    void loopsInATemplateEndTheWalk();
    void templateWithoutLanesLeavesLaneLinksEmpty();
    void rowsBelowTheTrashAreNoOrphans();
    void walTemplateInAReadOnlyFolderImports();
    void localPathOfAFileURL_data();
    void localPathOfAFileURL();
    void builtInTemplatesAreListedAndImport_data();
    void builtInTemplatesAreListedAndImport();
    void builtInTemplateNamesAreBareFileNames();

private:
    // Returns the path of the new file, or an empty string if it could not be written.
    QString writeTemplate(const QString &name, const QStringList &statements, bool schema = true);

    // One folder for all tests of the class. Files of earlier tests are still in it, so a test has
    // to overwrite or remove a name it uses again.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and before each data row.
void ProjectTemplateTest::init()
{
    Clock::setFixed(QDateTime(QDate(2021, 5, 4), QTime(10, 20, 30), QTimeZone::utc()));
}

// Runs after a failed test too, so a fixed time does not reach the tests that follow, not even the
// second one set during the export test.
void ProjectTemplateTest::cleanup()
{
    Clock::reset();
}

QString ProjectTemplateTest::writeTemplate(const QString &name, const QStringList &statements, bool schema)
{
    const QString path = m_dir.filePath(name);
    // SQLite would open a file left by an earlier test and add to it, and the rows would then be
    // there twice.
    QFile::remove(path);
    const QString error = writeFile(path, statements, schema);
    return error.isEmpty() ? path : QString();
}

// Imports the same template twice and shows that the second tree neither reuses nor disturbs the
// first. The second call names a selected project, yet the tree comes out the same, with its top
// at the top level.
void ProjectTemplateTest::importingTwiceGivesTwoIndependentTrees()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = writeTemplate(QStringLiteral("basic.otb"), fixtureStatements(QStringLiteral("basic.sql")));
    QVERIFY(!path.isEmpty());
    const QByteArray before = digestProjecttemplate(path);

    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    // The importer reports the projects of its latest import, so the list is copied before the
    // next call replaces it.
    const QStringList first = importer.importedProjectUIDs();
    QVERIFY2(importer.importProjectFromTemplateFile(QStringLiteral("some selected project"), path),
             qPrintable(importer.lastError()));
    const QStringList second = importer.importedProjectUIDs();
    QCOMPARE(first.size(), 1);
    QCOMPARE(second.size(), 1);
    QVERIFY(first != second);
    QCOMPARE(digestProjecttemplate(path), before); // the template is only read

    // The 2 projects, 1 lane and 5 tasks of the template, twice: 16 rows, with 16 log rows and 16
    // queue rows.
    QCOMPARE(counts(database), (QList<int>{4, 2, 10, 16, 16}));
    // Every inserted row has a UID of its own, none of the template's, and
    // exactly one log row and one queue row that name its table.
    QStringList uids;
    for (const char *table : {"aiprojects", "aikanbanstreams", "aiitems"}) {
        for (const QString &uid : column(database.db(), QStringLiteral("select uid from %1").arg(QLatin1String(table)))) {
            uids.append(uid);
            // The UIDs in the fixture begin with "tpl-". One that turned up here would have been
            // copied instead of replaced.
            QVERIFY(!uid.startsWith(QLatin1String("tpl-")));
            QCOMPARE(column(database.db(), QStringLiteral("select changetype, tablename from aisynclog where uid=?"), {uid}),
                     QStringList{QStringLiteral("INSERT|") + QLatin1String(table)});
            QCOMPARE(column(database.db(), QStringLiteral("select action, tablename from aisyncdispatch where uid=?"), {uid}),
                     QStringList{QStringLiteral("INSERT|") + QLatin1String(table)});
        }
    }
    // A set drops duplicates, so 16 entries mean that no UID is shared, not even between different
    // tables.
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), 16);
    // single() accepts one row, so all log rows of both imports carry the same time.
    QCOMPARE(single(database.db(), QStringLiteral("select distinct dts from aisynclog")), kNow);

    // The two trees share nothing: each is complete below its own top.
    const QStringList firstShape = shape(database.db(), first.first(), {QStringLiteral("created_dt")});
    // Without this count two empty shapes would be equal and the comparison below would prove
    // nothing.
    QCOMPARE(firstShape.size(), 8);
    QCOMPARE(shape(database.db(), second.first(), {QStringLiteral("created_dt")}), firstShape);
    QSet<QString> firstRows;
    for (const QString &uid : ProjectTreeQueries::taskUIDs(database.db(), first.first()))
        firstRows.insert(uid);
    for (const QString &uid : ProjectTreeQueries::taskUIDs(database.db(), second.first()))
        QVERIFY(!firstRows.contains(uid));
}

// Compares the imported rows field by field. The expected texts follow the order of the columns in
// the select, and links are checked against the new UIDs found by name.
void ProjectTemplateTest::importedRowsKeepTheirValuesAndLinks()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = writeTemplate(QStringLiteral("basic.otb"), fixtureStatements(QStringLiteral("basic.sql")));
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    const QSqlDatabase db = database.db();
    const QString top = importer.importedProjectUIDs().value(0);
    // Finds a row by its name, as its UID is new with each import. The names occur once here
    // because the database starts without rows and receives a single import.
    auto uidOf = [&](const QString &table, const QString &name) {
        return single(db, QStringLiteral("select uid from %1 where name=?").arg(table), {name});
    };
    const QString sub = uidOf(QStringLiteral("aiprojects"), QStringLiteral("Marketing"));
    const QString lane = uidOf(QStringLiteral("aikanbanstreams"), QStringLiteral("Doing"));
    const QString plan = uidOf(QStringLiteral("aiitems"), QStringLiteral("Write the plan"));
    const QString weekly = uidOf(QStringLiteral("aiitems"), QStringLiteral("Weekly sync"));
    // The position in its list travels in the UID's tag.
    QVERIFY2(top.contains(QLatin1String("+0000/0/")), qPrintable(top));
    QVERIFY2(sub.contains(QLatin1String("+0000/1/")), qPrintable(sub));

    // The top project has no end date, and a project stores that as empty text, while the tasks
    // below hold NULL. Its created_dt stays NULL, whereas lanes and tasks get the time of the
    // import.
    QCOMPARE(single(db, QStringLiteral("select name, super_uid, type, colorder, viewsettings, defaults_behaviour, "
                                       "comment, priority, flagged, category, status, start_dt, end_dt, "
                                       "custom_icon_id, created_dt from aiprojects where uid=?"),
                    {top}),
             QStringLiteral("Launch||P|1|0x35|1|It's the plan|2|1|3|0|2020-01-06 09:00:00 +0000||7|NULL"));
    // The subproject hangs below the new top and not below the UID that the template had for it.
    QCOMPARE(single(db, QStringLiteral("select super_uid, review_dt, deleted_flag from aiprojects where uid=?"), {sub}),
             top + QStringLiteral("||NULL"));
    // ASSOC_TARGET is a link as well and must name the imported project. Given two values at once,
    // arg() replaces both markers in one pass, so nothing inside a UID is taken for a marker.
    QCOMPARE(single(db, QStringLiteral("select super_uid, ASSOC_TYPE, ASSOC_TARGET, colorder, custom_icon_id, color, "
                                       "status, comment, flagged, deleted_flag, created_dt "
                                       "from aikanbanstreams where uid=?"),
                    {lane}),
             QStringLiteral("|P|%1|1|4|#ff8800|open|Work in hand|0|NULL|%2").arg(top, kNow));

    const QString taskColumns = QStringLiteral(
        "select name, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, duration, super_uid, "
        "kanban_uid, deleted_flag, repeat, repeat_super_uid, repeat_dt, url, created_dt from aiitems where name=?");
    QCOMPARE(single(db, taskColumns, {QStringLiteral("Write the plan")}),
             QStringLiteral("Write the plan|%1|3|2020-01-06 09:00:00 +0000|2020-01-10 17:00:00 +0000|NULL|1|90||%2|NULL|"
                            "||NULL||%3")
                 .arg(top, lane, kNow));
    // The backlog is no lane row: its tasks keep an empty lane.
    QCOMPARE(single(db, taskColumns, {QStringLiteral("Outline")}),
             QStringLiteral("Outline|%1|1|NULL|NULL|NULL|0|NULL|%2||NULL|||NULL|https://example.org/a?b=1|%3")
                 .arg(top, plan, kNow));
    // A task from the template's trash arrives live; its empty date is no date.
    QCOMPARE(single(db, taskColumns, {QStringLiteral("Old idea")}),
             QStringLiteral("Old idea|%1|1|NULL|NULL|NULL|0|NULL|||NULL|||NULL||%2").arg(top, kNow));
    // An occurrence of a repeating task: repeat_super_uid leads to the imported "Weekly sync" and
    // repeat_dt keeps its date, while super_uid stays empty.
    QCOMPARE(single(db, taskColumns, {QStringLiteral("Weekly sync (14 Jan)")}),
             QStringLiteral("Weekly sync (14 Jan)|%1|1|2020-01-14 08:00:00 +0000|NULL|NULL|0|NULL|||NULL||%2|"
                            "2020-01-14 08:00:00 +0000||%3")
                 .arg(sub, weekly, kNow));
    QCOMPARE(single(db, QStringLiteral("select count(*) from aikanbanstreams where uid=?"),
                    {QStringLiteral("INTERNAL SWIMLANE BACKLOG")}),
             QStringLiteral("0"));
}

// Sends a tree through a file and back and expects the same shape. The database holds both trees
// at the end, so they can be compared directly.
void ProjectTemplateTest::exportThenImportKeepsTheTree()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = writeTemplate(QStringLiteral("basic.otb"), fixtureStatements(QStringLiteral("basic.sql")));
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    const QString original = importer.importedProjectUIDs().value(0);

    // A folder and a file name with spaces, handed over as a file URL.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("My Templates")));
    const QString saved = m_dir.filePath(QStringLiteral("My Templates/Launch plan.otb"));
    const QString url = QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded);
    // Makes sure that the URL really is encoded; with a plain space in it the test would say
    // nothing about decoding.
    QVERIFY2(url.contains(QLatin1String("%20")), qPrintable(url));
    ProjectTemplateExporter exporter(database.db());
    QVERIFY2(exporter.exportProjectToTemplateFile(original, url), qPrintable(exporter.lastError()));
    QVERIFY(QFile::exists(saved));

    // A later time separates the second import from the first: dates copied from the file would
    // still read 2021.
    Clock::setFixed(QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), url), qPrintable(importer.lastError()));
    const QString copy = importer.importedProjectUIDs().value(0);
    QVERIFY(copy != original);
    // Everything but the UIDs and the creation dates of lanes and tasks comes back.
    const QStringList before = shape(database.db(), original, {QStringLiteral("created_dt")});
    QCOMPARE(before.size(), 8);
    QCOMPARE(shape(database.db(), copy, {QStringLiteral("created_dt")}), before);
    // "select distinct" gives a single row only if all tasks directly in the copied project carry
    // the new date.
    QCOMPARE(column(database.db(), QStringLiteral("select distinct created_dt from aiitems where aiprojects_uid=?"), {copy}),
             QStringList{QStringLiteral("2022-01-02 03:04:05 +0000")});
}

// Builds a tree with trashed and foreign rows around it and reads the exported file directly,
// without an importer in between. The rows keep their UIDs in the file; new ones are given on
// import.
void ProjectTemplateTest::exportWritesTheLiveTreeUnderItsOwnUIDs()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // P is in the trash and lies below another project, yet it is the one to save. P/b is trashed
    // and takes P/b/c and the task T3 with it, and T4 belongs to a different project. The lane L2
    // is trashed and left out, but the trashed task T1 is saved.
    const QStringList rows{
        "insert into aiprojects (uid, name, super_uid, deleted_flag) values ('P', 'Top', 'Outer', 1)",
        "insert into aiprojects (uid, name, super_uid, deleted_flag) values ('P/a', 'Live sub', 'P', 0)",
        "insert into aiprojects (uid, name, super_uid, deleted_flag) values ('P/b', 'Trashed sub', 'P', 1)",
        "insert into aiprojects (uid, name, super_uid) values ('P/b/c', 'Below the trash', 'P/b')",
        "insert into aiprojects (uid, name, super_uid) values ('Other', 'Other', '')",
        "insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, deleted_flag) values ('L1', 'Live', 'P', 'P', 0)",
        "insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, deleted_flag) values ('L2', 'Gone', 'P', 'P', 1)",
        "insert into aiitems (uid, name, aiprojects_uid, deleted_flag, kanban_uid) values ('T1', 'Kept', 'P', 1, 'L1')",
        "insert into aiitems (uid, name, aiprojects_uid, start_dt) values ('T2', 'Sub''s task', 'P/a', "
        "'2020-02-02 10:00:00 +0000')",
        "insert into aiitems (uid, name, aiprojects_uid) values ('T3', 'Lost with its project', 'P/b')",
        "insert into aiitems (uid, name, aiprojects_uid) values ('T4', 'Elsewhere', 'Other')",
    };
    QSqlQuery query(database.db());
    for (const QString &sql : rows)
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text() + sql));

    const QString saved = m_dir.filePath(QStringLiteral("exported.otb"));
    // The exporter refuses a path that exists, so a leftover file would fail the test for the
    // wrong reason.
    QFile::remove(saved);
    ProjectTemplateExporter exporter(database.db());
    QVERIFY2(exporter.exportProjectToTemplateFile(QStringLiteral("P"), saved), qPrintable(exporter.lastError()));

    QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFixtureConnection);
    file.setDatabaseName(saved);
    QVERIFY(file.open());
    // The file is a complete database of the current version, not just a dump of three tables.
    QCOMPARE(DBHandler::getAIConfigValueForKey(file, QStringLiteral("database.tables.version")), QStringLiteral("8"));
    // The saved project is the only top; a trashed one keeps its own place
    // last, and what lies in the trash below it stays behind.
    QCOMPARE(column(file, QStringLiteral("select uid, name, super_uid, deleted_flag from aiprojects order by id")),
             (QStringList{"P/a|Live sub|P|NULL", "P|Top||NULL"}));
    // L2 is missing because of its trash flag. L1 has no creation date in the task database, and
    // the export does not invent one.
    QCOMPARE(column(file, QStringLiteral("select uid, ASSOC_TARGET, created_dt from aikanbanstreams")),
             QStringList{"L1|P|NULL"});
    // Missing values are empty text; the trash flag of a task travels.
    QCOMPARE(column(file, QStringLiteral("select uid, name, aiprojects_uid, deleted_flag, kanban_uid, start_dt, "
                                         "created_dt from aiitems order by id")),
             (QStringList{"T2|Sub's task|P/a|||2020-02-02 10:00:00 +0000|NULL", "T1|Kept|P|1|L1||NULL"}));
    // The rows of a template are no changes to be synchronised, so the log in the file stays
    // empty.
    QCOMPARE(column(file, QStringLiteral("select count(*) from aisynclog")), QStringList{"0"});
    file.close();
    // Gives up the last handle to the connection, which has to happen before it is removed.
    file = QSqlDatabase();
    QSqlDatabase::removeDatabase(kFixtureConnection);
    QCOMPARE(database.rowCount(QStringLiteral("aisynclog")), 0); // the task database is only read
}

void ProjectTemplateTest::exportRefusesWhatItCannotDo_data()
{
    // Each row has one thing wrong and the rest in order, so the reason, a part of the expected
    // message, can come from that one thing alone.
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("reason");
    QTest::newRow("existing file") << "P"
                                   << "exists.otb"
                                   << "exists already";
    QTest::newRow("missing folder") << "P"
                                    << "no such folder/x.otb"
                                    << "does not exist";
    QTest::newRow("unknown project") << "nobody"
                                     << "unknown.otb"
                                     << "project to save does not exist";
    // An empty UID is treated as an unknown project and not as a request to save everything.
    QTest::newRow("no project") << ""
                                << "empty.otb"
                                << "project to save does not exist";
}

void ProjectTemplateTest::exportRefusesWhatItCannotDo()
{
    QFETCH(QString, project);
    QFETCH(QString, destination);
    QFETCH(QString, reason);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    QVERIFY(query.exec(QStringLiteral("insert into aiprojects (uid, name, super_uid) values ('P', 'Top', '')")));
    const QString existing = m_dir.filePath(QStringLiteral("exists.otb"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();

    const QString path = m_dir.filePath(destination);
    // Remembers whether the target was there before: true for exists.otb and false for the others.
    // After the refusal it must be the same, so no half-written file stays behind.
    const bool existed = QFile::exists(path);
    ProjectTemplateExporter exporter(database.db());
    QVERIFY(!exporter.exportProjectToTemplateFile(project, path));
    QVERIFY2(exporter.lastError().contains(reason), qPrintable(exporter.lastError()));
    QCOMPARE(QFile::exists(path), existed);
    // The digest proves that the existing file still has its old content. The check applies to all
    // rows, including those that name another target.
    QCOMPARE(digestProjecttemplate(existing), QCryptographicHash::hash("keep me", QCryptographicHash::Sha1));
}

void ProjectTemplateTest::badTemplateImportsNothing_data()
{
    // How the file is made: "missing" writes none, "text" and "truncated" write raw bytes, "bare"
    // runs the statements in an empty database, and "schema" runs them after the current tables
    // have been created.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("reason");
    // A template that imports without an error. Most "schema" rows add or change one thing in it,
    // so that this one change is what gets refused.
    const QStringList basic = fixtureStatements(QStringLiteral("basic.sql"));
    QTest::newRow("missing file") << "missing" << QStringList() << "does not exist";
    QTest::newRow("text file") << "text" << QStringList() << "is no project template";
    QTest::newRow("truncated database") << "truncated" << QStringList() << "is no project template";
    QTest::newRow("database without task tables")
        << "bare" << QStringList{"create table notes (id integer, body text)"} << "holds no projects and tasks";
    QTest::newRow("projects without tasks table")
        << "bare"
        << QStringList{"create table aiprojects (id integer, uid varchar(200), super_uid varchar(200), "
                       "deleted_flag integer)"}
        << "holds no projects and tasks";
    QTest::newRow("tasks without project column")
        << "bare"
        << QStringList{"create table aiprojects (id integer, uid varchar(200), super_uid varchar(200), "
                       "deleted_flag integer)",
                       "create table aiitems (id integer, uid varchar(200), name text)"}
        << "lacks the column aiprojects_uid";
    // The importer gives new UIDs and follows links by the old ones. A row without a UID cannot be
    // the target of a link, and both empty text and NULL count as missing.
    QTest::newRow("task without uid")
        << "schema"
        << basic + QStringList{"insert into aiitems (uid, name, aiprojects_uid) values ('', 'Nameless', 'tpl-p1')"}
        << "rows without a UID";
    QTest::newRow("project with null uid")
        << "schema"
        << basic + QStringList{"insert into aiprojects (uid, name, super_uid) values (null, 'Ghost', 'tpl-p1')"}
        << "rows without a UID";
    QTest::newRow("lane without uid")
        << "schema"
        << basic
               + QStringList{"insert into aikanbanstreams (name, ASSOC_TYPE, ASSOC_TARGET) values ('x', 'P', 'tpl-p1')"}
        << "rows without a UID";
    // With the same UID on two tasks, a link to tpl-t2 could mean either of them.
    QTest::newRow("task uid twice")
        << "schema"
        << basic + QStringList{"insert into aiitems (uid, name, aiprojects_uid) values ('tpl-t2', 'Again', 'tpl-p1')"}
        << "holds the UID tpl-t2 more than once";
    // SQLite stores a word in an integer column without complaint, so a file can hold values that
    // do not fit their declared type. The importer has to check them itself.
    QTest::newRow("word as a priority") << "schema"
                                        << basic + QStringList{"update aiitems set priority='high' where uid='tpl-t3'"}
                                        << "\"high\" does not fit the column priority";
    QTest::newRow("fraction as a flag") << "schema"
                                        << basic + QStringList{"update aiprojects set flagged=1.5 where uid='tpl-p2'"}
                                        << "\"1.5\" does not fit the column flagged";
    // 99999999999 is above 2147483647, the largest value of a 32-bit integer.
    QTest::newRow("number too large") << "schema"
                                      << basic
                                             + QStringList{"update aiitems set category=99999999999 where uid='tpl-t1'"}
                                      << "does not fit the column category";
    QTest::newRow("unreadable date") << "schema"
                                     << basic
                                            + QStringList{"update aiitems set end_dt='next Tuesday' where uid='tpl-t4'"}
                                     << "\"next Tuesday\" does not fit the column end_dt";
    QTest::newRow("word as a duration") << "schema"
                                        << basic + QStringList{"update aiitems set duration='long' where uid='tpl-t1'"}
                                        << "does not fit the column duration";
    // SQLite does not enforce the declared length of a text column either, so the length is
    // checked on import.
    QTest::newRow("type too long") << "schema"
                                   << basic + QStringList{"update aiprojects set type='Project' where uid='tpl-p1'"}
                                   << "\"Project\" does not fit the column type";
    QTest::newRow("lane colour too long")
        << "schema"
        << basic + QStringList{"update aikanbanstreams set color='a very long colour name' where uid='tpl-l1'"}
        << "does not fit the column color";
    // Once the top project is trashed, no live project is left to start from, although the
    // subproject has no trash flag of its own.
    QTest::newRow("only trashed projects")
        << "schema" << basic + QStringList{"update aiprojects set deleted_flag=1 where uid='tpl-p1'"}
        << "holds no project";
    QTest::newRow("empty template") << "schema" << QStringList() << "holds no project";
    // Rows that hang off no project of the template are not left behind
    // silently: the template is refused and the user learns how many.
    QTest::newRow("subproject of a missing project")
        << "schema"
        << basic
               + QStringList{"insert into aiprojects (uid, name, super_uid) values ('tpl-p9', 'Lost', 'tpl-gone')",
                             "insert into aiitems (uid, name, aiprojects_uid) values ('tpl-t9', 'Lost task', 'tpl-p9')"}
        << "The template is damaged: 2 of its subprojects and tasks belong to no project of the template. None of "
           "its 10 rows has been imported.";
    // A task filed under a task that belongs nowhere is counted as well, which gives 2. The total
    // of 10 in the row above is the 8 rows of the basic template plus the 2 added ones.
    QTest::newRow("task of a missing project")
        << "schema"
        << basic
               + QStringList{"insert into aiitems (uid, name, aiprojects_uid) values ('tpl-t9', 'Lost', 'tpl-gone')",
                             "insert into aiitems (uid, name, aiprojects_uid) values ('tpl-t8', 'Below', 'tpl-t9')"}
        << "2 of its subprojects and tasks belong to no project";
    // X and Y name each other as parent, so neither is a top and no walk from a top reaches them.
    // With the task A that makes 3, and the count itself must not run round the ring forever.
    QTest::newRow("projects in a ring beside the tree")
        << "schema"
        << basic
               + QStringList{"insert into aiprojects (uid, name, super_uid) values ('X', 'X', 'Y')",
                             "insert into aiprojects (uid, name, super_uid) values ('Y', 'Y', 'X')",
                             "insert into aiitems (uid, name, aiprojects_uid) values ('A', 'A', 'X')"}
        << "3 of its subprojects and tasks belong to no project";
}

void ProjectTemplateTest::badTemplateImportsNothing()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, statements);
    QFETCH(QString, reason);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    // The database is not empty at the start, so the counts would also reveal a failed import that
    // removed rows of the user.
    QVERIFY(query.exec(QStringLiteral("insert into aiprojects (uid, name, super_uid) values ('mine', 'Mine', '')")));
    const QList<int> before = counts(database);

    QString path = m_dir.filePath(QStringLiteral("bad.otb"));
    QFile::remove(path);
    if (kind == QLatin1String("text") || kind == QLatin1String("truncated")) {
        const QString good = writeTemplate(QStringLiteral("good.otb"), fixtureStatements(QStringLiteral("basic.sql")));
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The file is closed, and its content written out, when this block ends. That has to
        // happen before the digest is taken and the importer opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file that happens to be named like a template, or the first
        // pages of one that stopped copying half-way.
        file.write(kind == QLatin1String("text") ? QByteArray("Shopping list\nmilk\n") : source.read(3000));
    } else if (kind != QLatin1String("missing")) {
        // Only "schema" gets the current tables; "bare" has to do with what its own statements
        // create.
        path = writeTemplate(QStringLiteral("bad.otb"), statements, kind == QLatin1String("schema"));
        QVERIFY(!path.isEmpty());
    }
    // For a missing file both digests are empty and therefore equal.
    const QByteArray fileBefore = digestProjecttemplate(path);

    ProjectTemplateImporter importer(database.db());
    QVERIFY(!importer.importProjectFromTemplateFile(QString(), path));
    QVERIFY2(importer.lastError().contains(reason), qPrintable(importer.lastError()));
    // A caller that reads the list after a failure must not find projects that were never stored.
    QVERIFY(importer.importedProjectUIDs().isEmpty());
    QCOMPARE(counts(database), before);
    QCOMPARE(digestProjecttemplate(path), fileBefore);
    // SQLite creates a file that does not exist when it is opened for writing. A mistyped path
    // must not leave an empty file behind.
    QCOMPARE(QFile::exists(path), kind != QLatin1String("missing"));
}

// Lets an import fail at a late row and expects none of the earlier ones to remain. The trigger
// matches "Weekly sync (14 Jan)" but not "Weekly sync", because the pattern includes the opening
// bracket.
void ProjectTemplateTest::failingInsertRollsBackTheWholeImport()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (database.isPostgres())
        QSKIP("the refusing trigger is written for SQLite; the transaction is the same on both");
    QSqlQuery query(database.db());
    // The last task of the template is refused after every other row went in.
    QVERIFY(query.exec(QStringLiteral("create trigger refuse before insert on aiitems when new.name like 'Weekly sync (%' "
                                      "begin select raise(abort, 'disk full'); end")));
    const QString path = writeTemplate(QStringLiteral("basic.otb"), fixtureStatements(QStringLiteral("basic.sql")));
    ProjectTemplateImporter importer(database.db());
    QVERIFY(!importer.importProjectFromTemplateFile(QString(), path));
    QVERIFY2(importer.lastError().contains(QLatin1String("disk full")), qPrintable(importer.lastError()));
    // The log and queue rows are gone too; otherwise other devices would be told of projects that
    // do not exist.
    QCOMPARE(counts(database), (QList<int>{0, 0, 0, 0, 0}));
    QVERIFY(query.exec(QStringLiteral("drop trigger refuse")));
    // The same importer succeeds once the trigger is gone, so the failure has left neither an open
    // transaction nor old state behind.
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    QCOMPARE(counts(database), (QList<int>{2, 1, 5, 8, 8}));
}

// Templates whose links run in circles or lead through tasks. They are imported all the same, and
// each task must arrive exactly once.
void ProjectTemplateTest::loopsInATemplateEndTheWalk_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("tasks"); // name and parent's name, as imported
    QTest::addColumn<int>("projects");
    const QString project = QStringLiteral("insert into aiprojects (uid, name, super_uid) values ('P', 'Top', '')");
    // The first task has the UID of its project. Looking for tasks filed under it finds both tasks
    // again, so a walk that did not remember the UIDs it has seen would not end.
    QTest::newRow("task filed under its own project's UID")
        << QStringList{project,
                       "insert into aiitems (uid, name, aiprojects_uid) values ('P', 'Same UID', 'P')",
                       "insert into aiitems (uid, name, aiprojects_uid) values ('T', 'Child', 'P')"}
        << QStringList{"Child|", "Same UID|"} << 1;
    // B and C belong to the project by way of another task. They are imported, but being filed
    // under a task does not make that task their parent.
    QTest::newRow("tasks filed under tasks")
        << QStringList{project,
                       "insert into aiitems (uid, name, aiprojects_uid) values ('A', 'A', 'P')",
                       "insert into aiitems (uid, name, aiprojects_uid) values ('B', 'B', 'A')",
                       "insert into aiitems (uid, name, aiprojects_uid) values ('C', 'C', 'B')"}
        << QStringList{"A|", "B|", "C|"} << 1;
    // The link to itself is dropped and the task arrives without a parent.
    QTest::newRow("task is its own parent")
        << QStringList{project, "insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('A', 'A', 'P', 'A')"}
        << QStringList{"A|"} << 1;
    // A leads to C, C to B and B back to A. Cutting one link opens the ring: B loses its parent,
    // while A and C keep theirs. D hangs off the ring and keeps A.
    QTest::newRow("parents in a ring")
        << QStringList{project,
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('A', 'A', 'P', 'C')",
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('B', 'B', 'P', 'A')",
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('C', 'C', 'P', 'B')",
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('D', 'D', 'P', 'A')"}
        << QStringList{"A|C", "B|", "C|B", "D|A"} << 1;
}

void ProjectTemplateTest::loopsInATemplateEndTheWalk()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, tasks);
    QFETCH(int, projects);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = writeTemplate(QStringLiteral("loop.otb"), statements);
    QVERIFY(!path.isEmpty());
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    QCOMPARE(database.rowCount(QStringLiteral("aiprojects")), projects);
    // The left join also lists tasks without a parent, with an empty name after the bar. A task
    // imported twice would appear as an extra row.
    QCOMPARE(column(database.db(), QStringLiteral("select t.name, coalesce(p.name, '') from aiitems t left join aiitems p "
                                                  "on p.uid=t.super_uid order by t.name")),
             tasks);
}

void ProjectTemplateTest::templateWithoutLanesLeavesLaneLinksEmpty()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QStringList statements = fixtureStatements(QStringLiteral("basic.sql"));
    // The position counts the statements of the fixture, so the lane has to stay third in it. It
    // is removed before the drop is put in front, which would shift the positions; left in, it
    // would fail for want of its table.
    statements.removeAt(2); // the lane
    statements.prepend(QStringLiteral("drop table aikanbanstreams"));
    const QString path = writeTemplate(QStringLiteral("nolanes.otb"), statements);
    QVERIFY(!path.isEmpty());
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    // The 2 projects and 5 tasks arrive without the lane, so 7 rows are logged and queued.
    QCOMPARE(counts(database), (QList<int>{2, 0, 5, 7, 7}));
    // Tasks that named the lane must not keep a UID that leads nowhere, and one distinct value
    // means that this holds for all five.
    QCOMPARE(column(database.db(), QStringLiteral("select distinct kanban_uid from aiitems")), QStringList{"NULL"});
}

// The added project and task have no trash flag, but the project above them does. They are left
// out like the rest of the trash and do not count as damage, as rows of a missing project would.
void ProjectTemplateTest::rowsBelowTheTrashAreNoOrphans()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = writeTemplate(
        QStringLiteral("trash.otb"),
        fixtureStatements(QStringLiteral("basic.sql"))
            + QStringList{"insert into aiprojects (uid, name, super_uid, deleted_flag) values ('tpl-p7', 'Old', '', 1)",
                          "insert into aiprojects (uid, name, super_uid) values ('tpl-p8', 'Below old', 'tpl-p7')",
                          "insert into aiitems (uid, name, aiprojects_uid) values ('tpl-t8', 'Old task', 'tpl-p8')"});
    QVERIFY(!path.isEmpty());
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromTemplateFile(QString(), path), qPrintable(importer.lastError()));
    // The same counts as for the basic template alone: none of the three added rows has come in.
    QCOMPARE(counts(database), (QList<int>{2, 1, 5, 8, 8}));
}

// A database in WAL mode normally needs helper files beside it, even for reading. A template in a
// folder without write permission has to be imported without them.
void ProjectTemplateTest::walTemplateInAReadOnlyFolderImports()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString folder = m_dir.filePath(QStringLiteral("shared templates"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/wal.otb");
    QVERIFY(writeFile(path, QStringList{QStringLiteral("pragma journal_mode=wal")}
                                + fixtureStatements(QStringLiteral("basic.sql")))
                .isEmpty());
    {
        // The header says WAL.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(20);
        // Bytes 18 and 19 of an SQLite file are its write and read format, and 2 means WAL.
        // Without this check the test could pass on an ordinary file.
        QCOMPARE(int(header.at(18)), 2);
        QCOMPARE(int(header.at(19)), 2);
    }
    // Closing the last connection has moved everything into the main file and removed the helper
    // files, so the template is complete on its own.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("wal.otb")});
    const QByteArray before = digestProjecttemplate(path);
    // The root user writes into any folder; the folder's permission bits
    // still show whether SQLite asked for a file beside the template.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ProjectTemplateImporter importer(database.db());
    const bool imported = importer.importProjectFromTemplateFile(QString(), path);
    // The listing is taken before the permissions are given back and includes hidden files, so it
    // shows just what the import left in the folder.
    const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The permissions come back before anything is checked. A failing check returns from the test
    // at once, and the temporary folder could then not be deleted.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY2(imported, qPrintable(importer.lastError()));
    QCOMPARE(counts(database), (QList<int>{2, 1, 5, 8, 8}));
    QCOMPARE(after, QStringList{QStringLiteral("wal.otb")});
    QCOMPARE(digestProjecttemplate(path), before);
}

// A path is used as it stands and only a file URL is decoded, so both forms can be handed to the
// importer and the exporter.
void ProjectTemplateTest::localPathOfAFileURL_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain path") << "/tmp/a b/plan.otb"
                                << "/tmp/a b/plan.otb";
    // In a plain path %20 is part of the file name. Decoding it would look for a different file.
    QTest::newRow("plain path with a percent sign") << "/tmp/50%20off.otb"
                                                    << "/tmp/50%20off.otb";
    // %23 has to become "#". Written plainly in a URL, that character would start a fragment and
    // cut the path short.
    QTest::newRow("encoded URL") << "file:///tmp/My%20Templates/plan%231.otb"
                                 << "/tmp/My Templates/plan#1.otb";
    // A URL that was put together without encoding still gives the right path.
    QTest::newRow("URL with a space") << "file:///tmp/My Templates/plan.otb"
                                      << "/tmp/My Templates/plan.otb";
    // The two encoded bytes C3 and B6 are one letter in UTF-8.
    QTest::newRow("URL with umlaut") << "file:///tmp/Umzug%20K%C3%B6ln.otb" << QString::fromUtf8("/tmp/Umzug Köln.otb");
}

void ProjectTemplateTest::localPathOfAFileURL()
{
    QFETCH(QString, given);
    QFETCH(QString, path);
    QCOMPARE(ProjectTemplateFile::localPath(given), path);
}

// Reads the list of built-in templates for each language from the resources and makes one test row
// per entry, so a new entry is tested without any change here.
void ProjectTemplateTest::builtInTemplatesAreListedAndImport_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    for (const char *language : {"en", "de", "fr"}) {
        QFile list(QStringLiteral(":/QMLUI/Templates/%1/Projects/Templates.plist").arg(QLatin1String(language)));
        QVERIFY2(list.open(QIODevice::ReadOnly), language);
        // An array of dictionaries of text keys and values.
        QXmlStreamReader xml(&list);
        QHash<QString, QString> entry;
        // Keys and texts follow each other as separate elements, so the key is kept until its text
        // arrives.
        QString key;
        int entries = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("dict")) {
                // Starting from nothing keeps a value of the previous entry from covering for one
                // that is missing here.
                entry.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("key")) {
                key = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("string")) {
                entry.insert(key, xml.readElementText());
            } else if (xml.isEndElement() && xml.name() == QLatin1String("dict")) {
                ++entries;
                // Compares the whole set, so a missing key, a misspelt one and an extra one all
                // fail.
                QCOMPARE(QSet<QString>(entry.keyBegin(), entry.keyEnd()),
                         (QSet<QString>{"uid", "title", "comment", "image", "template"}));
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), entry.value("template"))))
                    << QString::fromLatin1(language) << entry.value("template") << entry.value("title");
            }
        }
        // The loop ends on a syntax error as well as at the end of the document, so the two have
        // to be told apart afterwards.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A list without entries would give no test rows, and the language would go unnoticed.
        QVERIFY(entries >= 4);
    }
}

void ProjectTemplateTest::builtInTemplatesAreListedAndImport()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, title);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // The language comes from the settings and not from an argument, so it has to be stored before
    // the path is asked for: 1 for en, 2 for de and 3 for fr.
    QSettings().setValue(QStringLiteral("appLanguage"), language == QLatin1String("en") ? 1 : language == QLatin1String("de") ? 2
                                                                                                                              : 3);
    QCOMPARE(ProjectTemplateImporter::includedTemplatePath(file),
             QStringLiteral(":/QMLUI/Templates/%1/Projects/%2").arg(language, file));
    ProjectTemplateImporter importer(database.db());
    QVERIFY2(importer.importProjectFromIncludedTemplateFile(QString(), file), qPrintable(importer.lastError()));
    // The settings outlive this test, so the language is removed before the next one can pick it
    // up.
    QSettings().remove(QStringLiteral("appLanguage"));
    QCOMPARE(importer.importedProjectUIDs().size(), 1);
    // The title in the list and the name of the project inside the template are kept in two places
    // and must agree in each language.
    QCOMPARE(single(database.db(), QStringLiteral("select name from aiprojects where uid=?"),
                    {importer.importedProjectUIDs().first()}),
             title);
    QVERIFY(database.rowCount(QStringLiteral("aiitems")) >= 8);
}

// A built-in template is named by its bare file name. Names that lead through folders, begin with
// a dot, match no template or are empty all get the same answer.
void ProjectTemplateTest::builtInTemplateNamesAreBareFileNames()
{
    for (const QString &name : {QStringLiteral("../en/Projects/Templates.plist"), QStringLiteral("Templates.plist/.."),
                                QStringLiteral(".hidden.otb"), QStringLiteral("No such template.otb"), QString()}) {
        // No database is handed over here, as the name alone has to bring about the refusal.
        ProjectTemplateImporter importer;
        QVERIFY(!importer.importProjectFromIncludedTemplateFile(QString(), name));
        QVERIFY2(importer.lastError().contains(QLatin1String("no built-in template")), qPrintable(importer.lastError()));
    }
}

// As with any class that has Q_OBJECT in a .cpp file, the moc output must follow the class
// definition.
KESTRUNE_TEST(ProjectTemplateTest)
#include "projecttemplatetest.moc"
