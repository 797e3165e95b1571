// The scope bar's two lists for "INTERNAL REVIEW EVERYTHING" on the generated
// 50,000-task database: the projects and the contexts that occur among the
// shown tasks, with their names, as the scope bar asks for them each time it
// shows its entries. The model is built once, outside the measurement.

#include "benchdatabase.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Times how long a view takes to list the project and context names of one large task list. A
// function-local static holds the model and the view, so the first call builds them and later
// calls reuse them. main makes that first call after QApplication exists, which a widget needs,
// and before the benchmark loop runs. The model is declared before the view, so the view that was
// given its raw pointer is destroyed first.
struct Everything
{
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> view;

    Everything()
    {
        model = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(),
                                              TaskViewParameters(QStringLiteral("INTERNAL REVIEW EVERYTHING")));
        view = std::make_unique<AIActionMapWidget>();
        view->setModel(model.get(), false);
    }
};

Everything &everything()
{
    static Everything shared;
    return shared;
}

void BM_ScopeListsOfEverything(benchmark::State &state)
{
    AIActionMapWidget *view = everything().view.get();
    int projects = 0;
    int contexts = 0;
    for (auto _ : state) {
        // Both lists are fetched in one iteration, so the reported time is their sum; the parts
        // printed by main tell them apart.
        projects = view->currentViewProjectNameList().size();
        contexts = view->currentViewContextNameList().size();
        benchmark::DoNotOptimize(projects);
        benchmark::DoNotOptimize(contexts);
    }
    state.counters["projects"] = projects;
    state.counters["contexts"] = contexts;
    // Counts top-level rows only, because rowCount is called without a parent index.
    state.counters["rows"] = everything().model->rowCount();
}
BENCHMARK(BM_ScopeListsOfEverything)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char *argv[])
{
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    // Both variables must be set before QApplication is constructed: the platform plugin is chosen
    // there, and offscreen needs no display.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    // Opened here first so that its time is printed apart from that of the model and view below.
    BenchDatabase::openSharedMainDatabase();
    std::printf("database ready in %lld ms\n", timer.elapsed());
    timer.restart();
    everything();
    std::printf("list of everything built in %lld ms\n", timer.elapsed());
    // The variable only has to be set; its value is not read. Each step is timed in whole
    // milliseconds, so a quick one prints 0.
    if (qEnvironmentVariableIsSet("SCOPELISTS_PARTS")) {
        ActionModel *model = everything().model.get();
        timer.restart();
        const QStringList projects = model->getProjectsUIDListForModel();
        std::printf("project UIDs %lld ms\n", timer.elapsed());
        timer.restart();
        for (const QString &uid : projects)
            model->getProjectNameForProjectUID(uid, false);
        std::printf("project names %lld ms\n", timer.elapsed());
        timer.restart();
        const QStringList contexts = model->getContextsUIDListForModel(true);
        std::printf("context UIDs %lld ms\n", timer.elapsed());
        timer.restart();
        for (const QString &uid : contexts)
            model->getContextNameForContextUID(uid);
        std::printf("context names %lld ms\n", timer.elapsed());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
