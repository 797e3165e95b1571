// The checks that opening a database file runs before it trusts the file,
// on the generated 50,000-task database: SQLite's quick integrity check and
// the rolled-back write probe, each on a connection opened for the round as
// a start of the program opens it.

#include "core/clock.h"
#include "benchdatabase.h"
#include "data/dbhandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString databasePath()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench.odb"));
        BenchDatabase generator;
        if (!generator.generate(path))
            std::fprintf(stderr, "generating the database failed: %s\n", qPrintable(generator.errorText()));
    }
    return path;
}

template<typename Check>
void runOnFreshConnection(benchmark::State &state, Check check)
{
    const QString path = databasePath();
    const QString name = QStringLiteral("openchecks");
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            if (!db.open()) {
                state.SkipWithError("the database does not open");
                break;
            }
            DBHandler handler;
            if (!check(handler, db)) {
                state.SkipWithError(qPrintable(handler.lastError()));
                break;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

void BM_QuickCheckAtOpening(benchmark::State &state)
{
    runOnFreshConnection(state, [](DBHandler &handler, QSqlDatabase db) {
        return handler.checkIntegrityOnConnection(db);
    });
}

void BM_WriteProbeAtOpening(benchmark::State &state)
{
    runOnFreshConnection(state, [](DBHandler &handler, QSqlDatabase db) {
        return handler.probeWritableOnConnection(db);
    });
}

} // namespace

BENCHMARK(BM_QuickCheckAtOpening)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WriteProbeAtOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
