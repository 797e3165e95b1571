// Loading task lists from the generated 50,000-task database: the biggest
// project (5,000 tasks, nested, with its sub-projects and Recently
// Completed), the THIS WEEK panel with its repeat occurrences, today's
// Next Actions count, and the memory that 100 reloads leave behind.

#include "benchdatabase.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QSqlDatabase openDatabase()
{
    return BenchDatabase::openSharedMainDatabase();
}

std::unique_ptr<ActionModel> model(const QString &uid, int loadflag, const QDateTime &from = {},
                                   const QDateTime &till = {})
{
    // As the task list builds them: nested, open tasks, sub-projects as
    // sections, Recently Completed where the view has one.
    return std::make_unique<ActionModel>(openDatabase(), uid, loadflag, QString(), from, till, 7, 1, 0,
                                         QString(), QString(), 0, 5, 1, 7, -1, -1, 1, true, QString(), -1,
                                         QMap<QString, int>(), 0);
}

int countRows(const ActionModel &m, const QModelIndex &parent = {})
{
    int rows = m.rowCount(parent);
    for (int row = 0, top = m.rowCount(parent); row < top; ++row)
        rows += countRows(m, m.index(row, 0, parent));
    return rows;
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void BM_LoadBiggestProject(benchmark::State &state)
{
    auto project = model(BenchDatabase::biggestProjectUID(), 0);
    for (auto _ : state)
        project->reloadItems();
    state.counters["rows"] = countRows(*project);
}
BENCHMARK(BM_LoadBiggestProject)->Unit(benchmark::kMillisecond);

void BM_LoadThisWeek(benchmark::State &state)
{
    auto week = model(QStringLiteral("INTERNAL REVIEW THIS WEEK"), 2);
    for (auto _ : state)
        week->reloadItems();
    state.counters["rows"] = countRows(*week);
}
BENCHMARK(BM_LoadThisWeek)->Unit(benchmark::kMillisecond);

void BM_TodaysCount(benchmark::State &state)
{
    auto counter = model(QString(), 0);
    const QDate today = Clock::today();
    const QDateTime from(today, QTime(0, 0));
    const QDateTime till(today, QTime(23, 59));
    int count = 0;
    for (auto _ : state)
        count = counter->getCountForModel(QString(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2, 0,
                                          QString(), from, till, 7, 1, 0, QString(), QString(), -1, -1);
    state.counters["count"] = count;
}
BENCHMARK(BM_TodaysCount)->Unit(benchmark::kMillisecond);

void BM_HundredReloadsMemory(benchmark::State &state)
{
    auto project = model(BenchDatabase::biggestProjectUID(), 0);
    // Warm up: the allocator and the database cache reach their working size.
    for (int n = 0; n < 5; ++n)
        project->reloadItems();
    const long before = residentKiB();
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n)
            project->reloadItems();
    }
    const long after = residentKiB();
    state.counters["rss_before_KiB"] = double(before);
    state.counters["rss_after_KiB"] = double(after);
    state.counters["growth_percent"] = before > 0 ? 100.0 * double(after - before) / double(before) : 0;
}
BENCHMARK(BM_HundredReloadsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    openDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
