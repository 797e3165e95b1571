// The task view's build on the generated database: the biggest project
// (5,000 tasks) in the list, the mind map, the WBS and Gantt, the refresh of
// one node after a one-row edit, the memory over repeated rebuilds, and the
// biggest review lists in the list style. The scene is the program's own
// container in a 1600 x 1000 window. Run it on a real display for the
// promised figures:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_taskview
// Without a display it runs offscreen.
//
// Counters: nodes, statements (SQL statements the build ran), the split of
// the build's wall time (lookups_ms, nodes_ms with the pills inside,
// pills_ms, sizing_ms), frame_ms (build start to the first frame drawn),
// first_nodes (the nodes made by then: a long list makes the rows in view
// first), complete_ms (build start until every node is made) and rss_mb
// after the build.

#include "app/xaglobals.h"
#include "benchdatabase.h"
#include "benchscene.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using namespace BenchScene;

int countStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<int *>(counter);
    return 0;
}

// The container window and a view over one list.
struct Scene : BenchScene::Container
{
    Scene()
        : Container(QUrl(QStringLiteral("qrc:/taskviewbench/Window.qml")))
    {
    }

    // Binds a new model over the list; the binding builds nothing yet.
    void show(const QString &listUID, int loadFlag, AIActionMapWidget::XA_MapStyles style)
    {
        view->setCurrentProjectUID(listUID, loadFlag);
        view->setMapStyle(style, false);
        auto next = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(),
                                                  TaskViewParameters(listUID, loadFlag));
        view->setModel(next.get(), false);
        model = std::move(next);
    }

    // One build with its statements and the time to the frame that shows it.
    void build(benchmark::State &state)
    {
        QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
        auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
        int statements = 0;
        bool swapped = false;
        const auto connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
        QElapsedTimer clock;
        clock.start();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, &statements);
        view->reloadTaskmap(false, QString(), false);
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        const qint64 built = clock.nsecsElapsed();
        window->requestUpdate();
        waitFor([&swapped] { return swapped; }, 60000);
        const qint64 framed = clock.nsecsElapsed();
        QObject::disconnect(connection);
        const int framedNodes = view->madeNodeCount();
        // The rest of a long list is made from the event loop after the
        // first frame; the program stays responsive meanwhile.
        waitFor([this] { return view->isSceneComplete() && view->retiredItemCount() == 0; }, 600000);
        const qint64 completed = clock.nsecsElapsed();
        // The wall time of the build alone (its first pass for a long list);
        // the frame and the completion are counters.
        state.SetIterationTime(double(built) / 1e9);
        const BuildProfile &profile = view->lastBuildProfile();
        state.counters["first_nodes"] = double(framedNodes);
        state.counters["complete_ms"] = double(completed) / 1e6;
        state.counters["nodes"] = double(view->madeNodeCount());
        state.counters["statements"] = statements;
        state.counters["lookups_ms"] = double(profile.lookupsNs) / 1e6;
        state.counters["nodes_ms"] = double(profile.nodesNs) / 1e6;
        state.counters["pills_ms"] = double(profile.pillsNs) / 1e6;
        state.counters["sizing_ms"] = double(profile.sizingNs) / 1e6;
        state.counters["frame_ms"] = double(framed) / 1e6;
        state.counters["rss_mb"] = residentMegabytes();
    }
};

std::unique_ptr<Scene> g_scene;

Scene &scene()
{
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void BM_BuildBiggestProject(benchmark::State &state)
{
    Scene &s = scene();
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(0));
    s.show(BenchDatabase::biggestProjectUID(), 0, style);
    for (auto _ : state)
        s.build(state);
}
// 2 the list, 0 the mind map, 1 the WBS, 6 Gantt.
BENCHMARK(BM_BuildBiggestProject)
    ->ArgName("style")
    ->Arg(AIActionMapWidget::TaskListStyle)
    ->Arg(AIActionMapWidget::MindMapStyle)
    ->Arg(AIActionMapWidget::WorkBreakdownStyle)
    ->Arg(AIActionMapWidget::GanttStyle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// One row's title changes in the model: its node is refreshed in place.
void BM_OneRowEditRefresh(benchmark::State &state)
{
    Scene &s = scene();
    s.show(BenchDatabase::biggestProjectUID(), 0, AIActionMapWidget::TaskListStyle);
    s.view->reloadTaskmap(false, QString(), false);
    const QList<QQuickItem *> before = s.view->nodes();
    const int builds = s.view->sceneBuildCount();
    // A task in the middle of the list.
    QModelIndex row;
    for (int i = before.size() / 2; i < before.size() && !row.isValid(); ++i) {
        const QString uid = before.at(i)->property("itemUID").toString();
        const QModelIndex found = s.model->indexForUID(uid, QString());
        if (found.isValid())
            row = found;
    }
    if (!row.isValid()) {
        state.SkipWithError("no task node");
        return;
    }
    const QModelIndex name = row.sibling(row.row(), ActionModel::NameColumn);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        emit s.model->dataChanged(name, name);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["nodes"] = double(s.view->nodes().size());
    state.counters["same_nodes"] = s.view->nodes() == before ? 1 : 0;
    state.counters["rebuilds"] = s.view->sceneBuildCount() - builds;
}
BENCHMARK(BM_OneRowEditRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Resident memory after ten rebuilds against after the first.
void BM_MemoryOverRebuilds(benchmark::State &state)
{
    Scene &s = scene();
    s.show(BenchDatabase::biggestProjectUID(), 0, AIActionMapWidget::TaskListStyle);
    double first = 0;
    double last = 0;
    for (auto _ : state) {
        s.view->reloadTaskmap(false, QString(), false);
        waitFor([&s] { return s.view->isSceneComplete() && s.view->retiredItemCount() == 0; }, 600000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (first == 0)
            first = residentMegabytes();
        last = residentMegabytes();
    }
    state.counters["rss_first_mb"] = first;
    state.counters["rss_last_mb"] = last;
    state.counters["growth_pct"] = first > 0 ? (last - first) * 100.0 / first : 0;
}
BENCHMARK(BM_MemoryOverRebuilds)->Unit(benchmark::kMillisecond)->Iterations(10);

// The biggest review lists, one node per task, in the list style.
void BM_BuildReviewList(benchmark::State &state)
{
    Scene &s = scene();
    const QString list = state.range(0) == 0 ? QStringLiteral("INTERNAL REVIEW OVERDUE")
                                             : QStringLiteral("INTERNAL REVIEW EVERYTHING");
    state.SetLabel(list.toStdString());
    s.show(list, 2, AIActionMapWidget::TaskListStyle);
    for (auto _ : state)
        s.build(state);
}
BENCHMARK(BM_BuildReviewList)
    ->ArgName("everything")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The zone rules are read once, as the program does at start.
    Clock::cacheLocalZoneRules();
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    BenchDatabase::openSharedMainDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
