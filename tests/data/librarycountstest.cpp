#include "core/reserveduids.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/librarycounts.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/queryplan.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The sidebar's grouped counts read their rows from the indexes made for
// them, in the order they group by. A plan that sorts the rows, or that
// reaches the links through the deleted_flag index and looks every one up
// in the table, costs the library's build several times over on a large
// file. A count read again with nothing written since is the one read
// before. A write of one row with its change-log entry moves the counts
// read before it by what it moved; after any other write, by this
// connection or another, or on a connection opened anew, the count is read
// again.
class LibraryCountsTest : public QObject
{
    Q_OBJECT
private slots:
    void groupedCountsEqualTheSingleCounts_data();
    void groupedCountsEqualTheSingleCounts();
    void groupedCountsReadTheirIndexesInOrder_data();
    void groupedCountsReadTheirIndexesInOrder();
    void countsFollowEveryWrite_data();
    void countsFollowEveryWrite();
    void countsReadAheadAreTheFilesCounts_data();
    void countsReadAheadAreTheFilesCounts();
};

namespace {

// Project P and contexts K and L. In P: t1 open, linked to K in two roles
// and to L; t2 completed and t3 trashed, both linked to K; t4 open at level
// 2, linked to K; t5 open, its link to K removed; t6 open without a
// deleted_flag, linked to K; t7 open and stored twice, linked to K once. L
// also holds a link to a task that does not exist.
bool insertFixture(QSqlDatabase db, QString *error)
{
    const auto link = [db](const QString &uid, const QString &task, const QString &context) {
        return ContextLinkBuilder::forTask(db, uid, task, context);
    };
    const QString p = QStringLiteral("P");
    QList<RowBuilder> rows{
        ProjectBuilder(db, p),
        ContextBuilder(db, QStringLiteral("K")),
        ContextBuilder(db, QStringLiteral("L")),
        TaskBuilder(db, QStringLiteral("t1")).project(p),
        TaskBuilder(db, QStringLiteral("t2")).project(p).completed(QStringLiteral("2024-03-01 10:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("t3")).project(p).deleted(),
        TaskBuilder(db, QStringLiteral("t4")).project(p).protection(2),
        TaskBuilder(db, QStringLiteral("t5")).project(p),
        TaskBuilder(db, QStringLiteral("t6")).project(p).setNull(QStringLiteral("deleted_flag")),
        TaskBuilder(db, QStringLiteral("t7")).project(p),
        TaskBuilder(db, QStringLiteral("t7")).project(p),
        link(QStringLiteral("k1"), QStringLiteral("t1"), QStringLiteral("K")),
        link(QStringLiteral("k1r"), QStringLiteral("t1"), QStringLiteral("K")).type(QStringLiteral("R")),
        link(QStringLiteral("l1"), QStringLiteral("t1"), QStringLiteral("L")),
        link(QStringLiteral("k2"), QStringLiteral("t2"), QStringLiteral("K")),
        link(QStringLiteral("k3"), QStringLiteral("t3"), QStringLiteral("K")),
        link(QStringLiteral("k4"), QStringLiteral("t4"), QStringLiteral("K")),
        link(QStringLiteral("k5"), QStringLiteral("t5"), QStringLiteral("K")).deleted(),
        link(QStringLiteral("k6"), QStringLiteral("t6"), QStringLiteral("K")),
        link(QStringLiteral("k7"), QStringLiteral("t7"), QStringLiteral("K")),
        link(QStringLiteral("lx"), QStringLiteral("missing"), QStringLiteral("L"))};
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

// Every count the library reads of the fixture, single and grouped, at level 0.
QStringList allCounts(QSqlDatabase db)
{
    const LibraryCounts counts(db);
    QHash<QString, QString> projects;
    QHash<QString, QString> contexts;
    const bool grouped = counts.projectCounts(0, &projects) && counts.contextCounts(0, &contexts);
    return {counts.projectCount(QStringLiteral("P"), 0),
            counts.projectCount(ReservedUids::kCompleted, 0),
            counts.projectCount(ReservedUids::kTrash, 0),
            counts.contextCount(QStringLiteral("K"), 0),
            counts.contextCount(QStringLiteral("L"), 0),
            grouped ? QStringLiteral("grouped") : QStringLiteral("grouped failed"),
            projects.value(QStringLiteral("P")),
            contexts.value(QStringLiteral("K")),
            contexts.value(QStringLiteral("L"))};
}

bool run(QSqlDatabase db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = sql + QStringLiteral(": ") + query.lastError().text();
    return false;
}

// The counts as a connection of its own reads them from the file.
QStringList freshCounts(const QSqlDatabase &db)
{
    static int made = 0;
    const QString name = QStringLiteral("fresh-%1").arg(++made);
    QStringList counts;
    {
        QSqlDatabase fresh = QSqlDatabase::cloneDatabase(db, name);
        if (fresh.open())
            counts = allCounts(fresh);
        fresh.close();
    }
    QSqlDatabase::removeDatabase(name);
    return counts;
}

} // namespace

void LibraryCountsTest::groupedCountsEqualTheSingleCounts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("l");
    QTest::newRow("level 0") << 0 << "4"
                             << "3"
                             << "1";
    QTest::newRow("level 2") << 2 << "5"
                             << "4"
                             << "1";
}

void LibraryCountsTest::groupedCountsEqualTheSingleCounts()
{
    QFETCH(int, level);
    QFETCH(QString, project);
    QFETCH(QString, k);
    QFETCH(QString, l);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertFixture(database.db(), &error), qPrintable(error));
    const LibraryCounts counts(database.db());
    QHash<QString, QString> projects;
    QHash<QString, QString> contexts;
    // A failed grouped statement would leave each row to its single count.
    QVERIFY(counts.projectCounts(level, &projects));
    QVERIFY(counts.contextCounts(level, &contexts));
    QCOMPARE(projects.value(QStringLiteral("P")), project);
    QCOMPARE(contexts.value(QStringLiteral("K")), k);
    QCOMPARE(contexts.value(QStringLiteral("L")), l);
    QCOMPARE(counts.projectCount(QStringLiteral("P"), level), project);
    QCOMPARE(counts.contextCount(QStringLiteral("K"), level), k);
    QCOMPARE(counts.contextCount(QStringLiteral("L"), level), l);
}

void LibraryCountsTest::groupedCountsReadTheirIndexesInOrder_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("projects") << LibraryCounts::projectCountsStatement(QStringLiteral("QSQLITE"))
                              << QStringList{QStringLiteral("SCAN ai USING COVERING INDEX aiitems_open_live")};
    QTest::newRow("contexts") << LibraryCounts::contextCountsStatement(QStringLiteral("QSQLITE"))
                              << QStringList{QStringLiteral("SCAN ac USING COVERING INDEX aiitemcontext_by_context"),
                                             QStringLiteral("aiitems_open_live_uid (uid=?)")};
}

void LibraryCountsTest::groupedCountsReadTheirIndexesInOrder()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, steps);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (database.db().driverName() != QLatin1String("QSQLITE"))
        QSKIP("the plan checked is SQLite's");
    const QueryPlan plan = QueryPlan::of(database.db(), statement, {5});
    QVERIFY2(plan.isValid(), qPrintable(plan.error));
    const QString text = plan.text();
    for (const QString &step : qAsConst(steps))
        QVERIFY2(text.contains(step), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("deleted_flag")), qPrintable(text));
}

void LibraryCountsTest::countsFollowEveryWrite_data()
{
    QTest::addColumn<QString>("write");
    // Whether the counts before the write were read ahead, on a connection
    // of their own, rather than counted on the connection itself.
    QTest::addColumn<bool>("ahead");
    const QList<QPair<const char *, const char *>> writes{
        {"a task added", "insert"},
        {"a task completed", "complete"},
        {"a task trashed", "trash"},
        {"a task's row deleted", "delete"},
        {"a context link removed", "unlink"},
        {"a task added by another connection", "other connection"},
        {"a unit of work rolled back", "rollback"},
        {"the file replaced, the connection opened again", "replace"},
        // Written as the program's commands write, each row with its
        // change-log entry: the counts remembered before move along.
        {"a task added, logged", "logged insert"},
        {"a task completed, logged", "logged complete"},
        {"a task trashed, logged", "logged trash"},
        {"a task's row deleted, logged", "logged delete"},
        {"a task locked away, logged", "logged protect"},
        {"a task stored twice completed, logged", "logged complete twice"},
        {"a task moved to the inbox, logged", "logged move"},
        {"a context link added, logged", "logged link"},
        {"a context link removed, logged", "logged unlink"},
        {"a task renamed, logged", "logged rename"},
        {"a completion logged after a write behind the program's back", "logged after unseen"},
        // As the program's commands write: several rows in one unit of work.
        {"a completion and a trashing logged in one unit", "logged unit"},
        {"a completion logged in a unit rolled back", "logged unit rollback"},
        {"a completion logged in a unit with a write behind the program's back", "logged unit unseen"}};
    for (const auto &write : writes) {
        QTest::newRow(write.first) << write.second << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, read ahead").arg(QLatin1String(write.first))))
            << write.second << true;
    }
}

void LibraryCountsTest::countsFollowEveryWrite()
{
    QFETCH(QString, write);
    QFETCH(bool, ahead);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QSqlDatabase db = database.db();
    QVERIFY2(insertFixture(db, &error), qPrintable(error));
    // The counts of the file as it is now, remembered by the connection or
    // read ahead for it to the end, before the write.
    const auto countBeforeTheWrite = [&db, ahead] {
        if (!ahead)
            return allCounts(db);
        LibraryCounts(db).readAhead(0);
        LibraryCounts::waitForReadingsAhead();
        return freshCounts(db);
    };
    const QStringList before = countBeforeTheWrite();
    QCOMPARE(before, (QStringList{"4", "1", "1", "3", "1", "grouped", "4", "3", "1"}));
    // Asked again with nothing written since: the same.
    if (!ahead)
        QCOMPARE(allCounts(db), before);

    if (write == QLatin1String("insert")) {
        QVERIFY(TaskBuilder(db, QStringLiteral("t8")).project(QStringLiteral("P")).insert());
    } else if (write == QLatin1String("complete")) {
        QVERIFY2(run(db, "update aiitems set completed_dt='2024-05-01 10:00:00 +0000' where uid='t1'", &error),
                 qPrintable(error));
    } else if (write == QLatin1String("trash")) {
        QVERIFY2(run(db, "update aiitems set deleted_flag=1 where uid='t1'", &error), qPrintable(error));
    } else if (write == QLatin1String("delete")) {
        QVERIFY2(run(db, "delete from aiitems where uid='t6'", &error), qPrintable(error));
    } else if (write == QLatin1String("unlink")) {
        QVERIFY2(run(db, "update aiitemcontext set deleted_flag=1 where uid='k6'", &error), qPrintable(error));
    } else if (write == QLatin1String("other connection")) {
        const QString name = QStringLiteral("writer");
        {
            QSqlDatabase writer = QSqlDatabase::cloneDatabase(db, name);
            QVERIFY(writer.open());
            QVERIFY(TaskBuilder(writer, QStringLiteral("t8")).project(QStringLiteral("P")).insert());
            writer.close();
        }
        QSqlDatabase::removeDatabase(name);
    } else if (write == QLatin1String("rollback")) {
        DBTransaction unit(db);
        QVERIFY(unit.isActive());
        QVERIFY2(run(db, "update aiitems set completed_dt='2024-05-01 10:00:00 +0000' where uid='t1'", &error),
                 qPrintable(error));
        // Within the unit the count sees its own write...
        QCOMPARE(LibraryCounts(db).projectCount(QStringLiteral("P"), 0), QStringLiteral("3"));
        unit.rollback();
        // ...and once it is taken back, no longer.
        QCOMPARE(allCounts(db), before);
    } else if (write.startsWith(QLatin1String("logged "))) {
        const ChangeLog log(db);
        const QString done = QStringLiteral("2024-05-01 10:00:00 +0000");
        const auto logged = [&log](const QString &sql, const QVariantList &values, const char *changetype,
                                   const char *table, const char *uid) {
            return log.writeRow(sql, values, QLatin1String(changetype), QLatin1String(table), QLatin1String(uid));
        };
        const QString complete = QStringLiteral("update aiitems set completed_dt=? where uid=?");
        if (write == QLatin1String("logged insert")) {
            QVERIFY(logged(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, deleted_flag)"
                                          " values ('t8', 'P', 'eight', 0)"),
                           {}, "INSERT", "aiitems", "t8"));
        } else if (write == QLatin1String("logged complete")) {
            QVERIFY(logged(complete, {done, QStringLiteral("t1")}, "UPDATE", "aiitems", "t1"));
        } else if (write == QLatin1String("logged trash")) {
            QVERIFY(logged(QStringLiteral("update aiitems set deleted_flag=1 where uid='t1'"), {}, "UPDATE", "aiitems",
                           "t1"));
        } else if (write == QLatin1String("logged delete")) {
            QVERIFY(logged(QStringLiteral("delete from aiitems where uid='t6'"), {}, "DELETE", "aiitems", "t6"));
        } else if (write == QLatin1String("logged protect")) {
            QVERIFY(logged(QStringLiteral("update aiitems set protectionlevel=2 where uid='t1'"), {}, "UPDATE",
                           "aiitems", "t1"));
        } else if (write == QLatin1String("logged complete twice")) {
            // One of the two rows of t7 completed: P still counts it, the
            // archive too.
            QVERIFY(logged(QStringLiteral("update aiitems set completed_dt=? where id=(select min(id) from aiitems"
                                          " where uid='t7')"),
                           {done}, "UPDATE", "aiitems", "t7"));
        } else if (write == QLatin1String("logged move")) {
            QVERIFY(logged(QStringLiteral("update aiitems set aiprojects_uid='GLOBAL INBOX' where uid='t6'"), {},
                           "UPDATE", "aiitems", "t6"));
        } else if (write == QLatin1String("logged link")) {
            QVERIFY(logged(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag)"
                                          " values ('l6', 't6', 'L', '', 0)"),
                           {}, "INSERT", "aiitemcontext", "l6"));
        } else if (write == QLatin1String("logged unlink")) {
            QVERIFY(logged(QStringLiteral("update aiitemcontext set deleted_flag=1 where uid='k6'"), {}, "UPDATE",
                           "aiitemcontext", "k6"));
        } else if (write == QLatin1String("logged rename")) {
            QVERIFY(logged(QStringLiteral("update aiitems set name='one' where uid='t1'"), {}, "UPDATE", "aiitems",
                           "t1"));
        } else if (write == QLatin1String("logged after unseen")) {
            QVERIFY2(run(db, "update aiitems set deleted_flag=1 where uid='t6'", &error), qPrintable(error));
            QVERIFY(logged(complete, {done, QStringLiteral("t1")}, "UPDATE", "aiitems", "t1"));
        } else if (write.startsWith(QLatin1String("logged unit"))) {
            DBTransaction unit(db);
            QVERIFY(unit.isActive());
            QVERIFY(logged(complete, {done, QStringLiteral("t1")}, "UPDATE", "aiitems", "t1"));
            if (write == QLatin1String("logged unit unseen"))
                QVERIFY2(run(db, "update aiitems set deleted_flag=1 where uid='t5'", &error), qPrintable(error));
            QVERIFY(logged(QStringLiteral("update aiitems set deleted_flag=1 where uid='t6'"), {}, "UPDATE", "aiitems",
                           "t6"));
            if (write == QLatin1String("logged unit rollback")) {
                unit.rollback();
                QCOMPARE(allCounts(db), before);
            } else {
                QVERIFY(unit.commit());
            }
        }
    } else if (write == QLatin1String("replace")) {
        if (database.isPostgres())
            QSKIP("a server database is no file to replace");
        // Counted on a connection that has written nothing, as the one
        // opened again below will not have either.
        db.close();
        QVERIFY(db.open());
        QCOMPARE(countBeforeTheWrite(), before);
        // Another file with two more open tasks in P takes the place of the
        // open one, which is then opened again under the same name.
        const QString path = database.filePath();
        const QString other = path + QStringLiteral(".other");
        db.close();
        QVERIFY(QFile::copy(path, other));
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            writer.setDatabaseName(other);
            QVERIFY(writer.open());
            QVERIFY(TaskBuilder(writer, QStringLiteral("t8")).project(QStringLiteral("P")).insert());
            QVERIFY(TaskBuilder(writer, QStringLiteral("t9")).project(QStringLiteral("P")).insert());
            writer.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
        QVERIFY(db.open());
        QCOMPARE(allCounts(db).value(0), QStringLiteral("6"));
    }
    const QStringList after = allCounts(db);
    QCOMPARE(after, freshCounts(db));
    if (write != QLatin1String("rollback") && write != QLatin1String("logged rename")
        && write != QLatin1String("logged unit rollback"))
        QVERIFY2(after != before, qPrintable(after.join(QLatin1Char(' '))));
}

void LibraryCountsTest::countsReadAheadAreTheFilesCounts_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("asked for once read") << true;
    QTest::newRow("asked for while still being read") << false;
}

void LibraryCountsTest::countsReadAheadAreTheFilesCounts()
{
    QFETCH(bool, finished);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QSqlDatabase db = database.db();
    QVERIFY2(insertFixture(db, &error), qPrintable(error));
    // Asked for twice, as the three models of a start ask: the second finds
    // the counts already being read.
    LibraryCounts(db).readAhead(0);
    LibraryCounts(db).readAhead(0);
    if (finished)
        LibraryCounts::waitForReadingsAhead();
    const QStringList counts = allCounts(db);
    QCOMPARE(counts, (QStringList{"4", "1", "1", "3", "1", "grouped", "4", "3", "1"}));
    QCOMPARE(counts, freshCounts(db));
    LibraryCounts::waitForReadingsAhead();
}

KESTRUNE_TEST(LibraryCountsTest)
#include "librarycountstest.moc"
