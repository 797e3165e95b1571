// Loading the biggest project of the generated 50,000-task database through
// the task list controller: the whole reload, the model build alone with the
// same view parameters (the difference is the controller's own work), and
// the memory that 200 reloads leave behind.

#include "core/clock.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

QSqlDatabase openDatabase()
{
    return BenchDatabase::openSharedMainDatabase();
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The replaced models go when the event loop turns, as they do in the program.
void freeReplacedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Controller
{
    QObject owner;
    std::unique_ptr<AIActionDockWidget> widget;

    Controller()
        : widget(std::make_unique<AIActionDockWidget>(openDatabase(), &owner))
    {
    }
    ~Controller()
    {
        widget.reset();
        freeReplacedModels();
    }

    void reload()
    {
        widget->reloadItemsBySelection(BenchDatabase::biggestProjectUID(), true, 0, 0, 0,
                                       QString(), 0);
    }
};

// CPU time of this thread in milliseconds: other processes on the machine
// do not count, so the difference of two builds stays small and steady.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void BM_ReloadBiggestProject(benchmark::State &state)
{
    Controller controller;
    controller.reload();
    freeReplacedModels();
    std::vector<double> reloads;
    std::vector<double> builds;
    std::vector<double> own;
    int rows = 0;
    // The same model on its own, with the parameters the reload passes.
    const auto buildAlone = [&]() {
        const ActionModel *shown = controller.widget->model();
        const double start = threadMilliseconds();
        ActionModel alone(openDatabase(), shown->currentModelUID(), shown->currentModelType(),
                          shown->searchString(), shown->fromDate(), shown->tillDate(),
                          shown->aidFlag(), shown->completedFlag(), shown->showTaskStructureFlag(),
                          QString(), QString(), shown->sortOrder(), shown->authenticationLevel(),
                          shown->inPlaceSubfoldersFilter(), shown->reviewScope(),
                          shown->durationMin(), shown->durationMax(), shown->showRepeatTemplates(),
                          true, QString(), shown->rowLimit(), shown->searchFilters(),
                          shown->groupingStyle());
        const double spent = threadMilliseconds() - start;
        rows = alone.rowCount();
        return spent;
    };
    for (auto _ : state) {
        // A build on its own just before and just after each reload: the
        // reload less their mean is the controller's own work.
        state.PauseTiming();
        const double before = buildAlone();
        state.ResumeTiming();
        const double start = threadMilliseconds();
        controller.reload();
        const double reload = threadMilliseconds() - start;
        state.PauseTiming();
        freeReplacedModels();
        const double after = buildAlone();
        state.ResumeTiming();
        reloads.push_back(reload);
        builds.push_back((before + after) / 2);
        own.push_back(reload - (before + after) / 2);
    }
    state.counters["reload_ms"] = median(reloads);
    state.counters["model_build_ms"] = median(builds);
    state.counters["controller_ms"] = median(own);
    state.counters["top_rows"] = rows;
}
BENCHMARK(BM_ReloadBiggestProject)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_TwoHundredReloadsMemory(benchmark::State &state)
{
    Controller controller;
    for (auto _ : state) {
        for (int n = 0; n < 10; ++n) {
            controller.reload();
            freeReplacedModels();
        }
        const long afterTen = residentKiB();
        for (int n = 10; n < 200; ++n) {
            controller.reload();
            freeReplacedModels();
        }
        const long afterTwoHundred = residentKiB();
        state.counters["rss_after_10_KiB"] = double(afterTen);
        state.counters["rss_after_200_KiB"] = double(afterTwoHundred);
        state.counters["ratio"] = afterTen > 0 ? double(afterTwoHundred) / double(afterTen) : 0;
    }
}
BENCHMARK(BM_TwoHundredReloadsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // The controller reads the settings store: give it one of its own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // The task list measures its rows in the application font.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    openDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
