// The three models of the library sidebar (focus lists with their counts,
// projects, contexts) built as the task view builds them for its scene, on
// the generated 50,000-task database: the work one build of the library
// costs the start-up.

#include "core/clock.h"
#include "benchdatabase.h"
#include "model/library/projectlistmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

void BM_BuildLibraryModels(benchmark::State &state)
{
    const QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
    int rows = 0;
    for (auto _ : state) {
        ProjectListModel focus(db, QString(), QString(), 0, 0, ProjectListModel::LibraryModel,
                               QStringLiteral("QUICK_FLAGGED"), true, false);
        ProjectListModel projects(db, QString(), QString(), 0, 0, ProjectListModel::ProjectsModel, QString(), true,
                                  false);
        ProjectListModel contexts(db, QString(), QString(), 0, 0, ProjectListModel::ContextsModel, QString(), true,
                                  false);
        rows = focus.rowCount() + projects.rowCount() + contexts.rowCount();
    }
    state.counters["top_level_rows"] = rows;
}
BENCHMARK(BM_BuildLibraryModels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    BenchDatabase::openSharedMainDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
