// Importing a project template of 2,000 tasks (a project with ten
// subprojects, three lanes, every fourth task a subtask) into a fresh task
// database: 2,014 inserts, each with its change-log and push-queue row, in
// one transaction.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/projecttemplateimporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace {

// The inserts add up from these counts: 2,000 tasks, 11 projects (the root and its ten
// subprojects) and 3 lanes make 2,014.
constexpr int kTasks = 2000;
constexpr int kSubprojects = 10;
constexpr int kLanes = 3;

// Fixed, repeatable content: the n-th task's values follow from n.
bool generateTemplate(const QString &path)
{
    // Declared outside the block so the result outlives the connection handles. Each step runs
    // only while it is still true, so the first failure ends the loops and skips the commit.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
        db.setDatabaseName(path);
        DBHandler handler;
        // One transaction spans all the inserts up to the commit, which spares SQLite a separate
        // commit for every row.
        ok = db.open() && handler.createSQLiteTablesOnConnection(db) && db.transaction();
        QSqlQuery query(db);
        ok = ok && query.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"));
        // The bound is inclusive: P0 is the root and P1 to P10 name it as their parent, so the
        // root is written first.
        for (int p = 0; ok && p <= kSubprojects; ++p) {
            query.addBindValue(QStringLiteral("P%1").arg(p));
            query.addBindValue(QStringLiteral("Project %1").arg(p));
            query.addBindValue(p == 0 ? QString(QLatin1String("")) : QStringLiteral("P0"));
            ok = query.exec();
        }
        ok = ok
             && query.prepare(QStringLiteral(
                 "insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET) values (?, ?, 'P', 'P0')"));
        for (int l = 0; ok && l < kLanes; ++l) {
            query.addBindValue(QStringLiteral("L%1").arg(l));
            query.addBindValue(QStringLiteral("Lane %1").arg(l));
            ok = query.exec();
        }
        ok = ok
             && query.prepare(QStringLiteral(
                 "insert into aiitems (uid, name, aiprojects_uid, super_uid, kanban_uid, start_dt, duration, "
                 "comment, flagged) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Taking n modulo 11 deals the tasks round all projects in turn. Values are bound by
        // position, so their order must match the column list of the statement.
        for (int n = 0; ok && n < kTasks; ++n) {
            const int project = n % (kSubprojects + 1);
            query.addBindValue(QStringLiteral("T%1").arg(n));
            query.addBindValue(QStringLiteral("Task %1").arg(n));
            query.addBindValue(QStringLiteral("P%1").arg(project));
            // Every fourth task lies below an earlier task of its project.
            const bool subtask = n % 4 == 3 && n > kSubprojects;
            // Going back 11 tasks keeps the remainder modulo 11, so the parent is in the same
            // project and already inserted: T15 goes below T4, both in P4. T3 and T7 stay at the
            // top because nothing lies 11 before them. A parent's number is divisible by 4, so it
            // is never a subtask itself and nesting stops at one level.
            query.addBindValue(subtask ? QStringLiteral("T%1").arg(n - kSubprojects - 1) : QString(QLatin1String("")));
            // The lanes are attached to P0, so only its tasks get one; T11 lands in L2.
            query.addBindValue(project == 0 ? QStringLiteral("L%1").arg(n % kLanes) : QString(QLatin1String("")));
            // Days stop at 28 so that the date exists in every month; T13 starts on 2020-02-14.
            query.addBindValue(QStringLiteral("2020-%1-%2 09:00:00 +0000")
                                   .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                                   .arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
            query.addBindValue(n % 120);
            query.addBindValue(QStringLiteral("Notes of task %1").arg(n));
            query.addBindValue(n % 2);
            ok = query.exec();
        }
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed, hence the
    // inner block. Removal also frees the name for createEmptyDatabase, which uses it again.
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    return ok;
}

// Builds the target schema once; the benchmark then copies the closed file for each iteration
// instead of creating the schema again.
bool createEmptyDatabase(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
        db.setDatabaseName(path);
        DBHandler handler;
        ok = db.open() && handler.prepareSchemaOnConnection(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    return ok;
}

void BM_ImportTemplateOf2000Tasks(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("large.otb"));
    const QString empty = dir.filePath(QStringLiteral("empty.odb"));
    const QString working = dir.filePath(QStringLiteral("working.odb"));
    if (!dir.isValid() || !generateTemplate(templatePath) || !createEmptyDatabase(empty)) {
        state.SkipWithError("cannot generate the files");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite an existing file, so the previous iteration's database
        // has to go first.
        QFile::remove(working);
        QFile::copy(empty, working);
        {
            // The importer is passed no database handle, so the connection is registered under its
            // name beforehand. The local handle ends with the block, before the connection is
            // removed below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
            db.setDatabaseName(working);
            db.open();
        }
        state.ResumeTiming();
        ProjectTemplateImporter importer;
        if (!importer.importProjectFromTemplateFile(QString(), templatePath))
            state.SkipWithError(qPrintable(importer.lastError()));
        state.PauseTiming();
        // Passing false fetches the connection without reopening it. The temporary handle is gone
        // by the next statement, which lets the name be registered again in the next iteration.
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportTemplateOf2000Tasks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // Qt's SQL drivers need an application object, so it exists before any benchmark opens a
    // database.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
