// Migrating a version-1 file of 50,000 tasks in 200 projects to the current
// schema: every task carries old date text in its four date columns and an
// old "days:hours:minutes" duration, so step 2 rewrites 250,000 values.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "generatedfile.h"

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

// Times opening an old-format file, bringing its schema up to date through DBHandler, and closing
// it again. The old file is built once, its tables by runScript() and its rows from a counter, so
// each run measures the same content. Migration changes a file in place, so every iteration works
// on a new copy, made while the timer is paused.
constexpr int kTasks = 50000;
constexpr int kProjects = 200;

// Gathers lines until one ends in a semicolon, then executes them as one statement, since Qt's
// SQLite driver runs a single statement per exec(). The script must therefore end each statement
// at a line end and use no such line end inside one. Comments are skipped only when the dashes
// start the line, and lines are joined without their line break.
bool runScript(QSqlDatabase db, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QSqlQuery query(db);
    QString statement;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("--")))
            continue;
        statement += line;
        if (!line.trimmed().endsWith(QLatin1Char(';')))
            continue;
        if (!query.exec(statement))
            return false;
        statement.clear();
    }
    return true;
}

// Fixed, repeatable content: the n-th task's dates follow from n.
bool generateVersion1File(const QString &path)
{
    const auto schema = [](QSqlDatabase db) { return runScript(db, QStringLiteral(KESTRUNE_VERSION1_SCHEMA)); };
    return GeneratedFile::write(path, QStringLiteral("generate"), schema, [](QSqlDatabase db) {
        QSqlQuery query(db);
        bool ok =
            GeneratedFile::insertNumberedProjects(db, kProjects)
            && query.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, review_dt, start_dt, "
                                            "end_dt, duration) values (?, ?, ?, ?, ?, ?, ?)"));
        for (int n = 0; ok && n < kTasks; ++n) {
            // Days stop at 28 so that the date exists in every month, February included: n = 27
            // gives 2015-04-28.
            const QString day = QStringLiteral("2015-%1-%2")
                                    .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                                    .arg(n % 28 + 1, 2, 10, QLatin1Char('0'));
            query.addBindValue(QStringLiteral("2015-01-01 00:00:00 %1 +0000/T/host").arg(n));
            query.addBindValue(GeneratedFile::projectUid(n % kProjects));
            query.addBindValue(QStringLiteral("Task %1").arg(n));
            query.addBindValue(day + QStringLiteral(" 09:00:00"));
            // Start and end carry offsets on either side of UTC, while the review date above has
            // none.
            query.addBindValue(day + QStringLiteral(" 10:00:00 +0200"));
            query.addBindValue(day + QStringLiteral(" 18:30:00 -0500"));
            // The parts are not zero-padded: n = 100 gives 1:4:40.
            query.addBindValue(QStringLiteral("%1:%2:%3").arg(n % 3).arg(n % 24).arg(n % 60));
            ok = query.exec();
        }
        return ok;
    });
}

void BM_MigrateVersion1File(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("version1.odb"));
    const QString working = dir.filePath(QStringLiteral("working.odb"));
    if (!dir.isValid() || !generateVersion1File(original)) {
        state.SkipWithError("cannot generate the version-1 file");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy() does not overwrite, so the previous iteration's migrated file must go
        // first.
        QFile::remove(working);
        QFile::copy(original, working);
        state.ResumeTiming();
        bool ok = false;
        {
            // The inner block destroys db and handler before removeDatabase(), which needs the
            // connection to be out of use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
            db.setDatabaseName(working);
            DBHandler handler;
            ok = db.open() && handler.prepareSchemaOnConnection(db);
            if (!ok)
                std::fprintf(stderr, "migration failed: %s\n", qPrintable(handler.lastError()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
        // Checked only after the connection is removed, so a failed migration leaves no connection
        // registered.
        if (!ok) {
            state.SkipWithError("migration failed");
            return;
        }
    }
    state.counters["tasks"] = kTasks;
}
BENCHMARK(BM_MigrateVersion1File)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
