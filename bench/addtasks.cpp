// Adding tasks to the biggest project of the generated 50,000-task database
// while it is shown: one task beside the last row up to the view's rebuild,
// a quick task with the reload of the list, and a quick list of 1,000
// lines with its one reload.

#include "core/clock.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

int storedTasks()
{
    QSqlQuery query(BenchDatabase::openSharedMainDatabase());
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next()
               ? query.value(0).toInt()
               : -1;
}

void freeReplacedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ShownBiggestProject
{
    QObject owner;
    std::unique_ptr<AIActionDockWidget> widget;

    ShownBiggestProject()
        : widget(std::make_unique<AIActionDockWidget>(BenchDatabase::openSharedMainDatabase(),
                                                      &owner))
    {
        widget->reloadItemsBySelection(BenchDatabase::biggestProjectUID(), true, 0, 0, 0,
                                       QString(), 0);
        freeReplacedModels();
    }
    ~ShownBiggestProject()
    {
        widget.reset();
        freeReplacedModels();
    }

    // The last task row of the top level is the current row.
    void selectLastTask()
    {
        ActionModel *model = widget->model();
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            const QModelIndex index = model->index(row, 0);
            if (!model->index(row, ActionModel::UidColumn)
                     .data()
                     .toString()
                     .startsWith(QLatin1String("INTERNAL"))) {
                widget->actionMapWidget()->selectIndex(index);
                return;
            }
        }
    }
};

void BM_AddNewItemBesideTheLastRow(benchmark::State &state)
{
    ShownBiggestProject shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.selectLastTask();
        state.ResumeTiming();
        const QString uid = shown.widget->addNewItem(-1, 1, false, QStringLiteral("Bench"), true);
        if (uid.isEmpty())
            state.SkipWithError("no task was added");
    }
}
BENCHMARK(BM_AddNewItemBesideTheLastRow)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_QuickTaskIntoTheShownProject(benchmark::State &state)
{
    ShownBiggestProject shown;
    for (auto _ : state) {
        const QString uid = shown.widget->addNewQuickTask(BenchDatabase::biggestProjectUID(),
                                                          QStringLiteral("Quick"));
        state.PauseTiming();
        if (uid.isEmpty())
            state.SkipWithError("no task was added");
        freeReplacedModels();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickTaskIntoTheShownProject)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QuickListOfAThousandLines(benchmark::State &state)
{
    ShownBiggestProject shown;
    QStringList lines;
    for (int n = 0; n < 1000; ++n)
        lines << QStringLiteral("Line %1").arg(n);
    const QString text = lines.join(QLatin1Char('\n'));
    const int before = storedTasks();
    for (auto _ : state) {
        shown.widget->addNewQuickList(BenchDatabase::biggestProjectUID(), text);
        state.PauseTiming();
        freeReplacedModels();
        state.ResumeTiming();
    }
    state.counters["tasks_added"] = storedTasks() - before;
}
BENCHMARK(BM_QuickListOfAThousandLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // The adds write: a kept database is used through a copy of its own.
    const QString kept = qEnvironmentVariable("KESTRUNE_BENCH_DATABASE");
    if (!kept.isEmpty() && QFile::exists(kept)) {
        const QString copy = home.filePath(QStringLiteral("bench-copy.odb"));
        if (QFile::copy(kept, copy))
            qputenv("KESTRUNE_BENCH_DATABASE", copy.toLocal8Bit());
        else
            qunsetenv("KESTRUNE_BENCH_DATABASE");
    }
    // The task list measures its rows in the application font.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    BenchDatabase::openSharedMainDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
