// Every view style on large lists of the generated database: the biggest
// project (5,000 tasks, subtasks to depth 4) and a flat project of 5,000
// tasks (added to the file when it has none), each in the list, mind map,
// WBS and matrix styles. The scene is the program's own container in a
// 1600 x 1000 window. Run it on a virtual screen with OpenGL for the
// promised figures:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_viewscale
// KESTRUNE_VIEWSCALE_SWITCHES sets the number of style switches (10).
//
// Counters, per style: model_ms (the list's model made, as a selection makes
// it), frame_ms (from the selection, model included, until the first frame
// that shows the list), complete_ms (until every node is made and the
// replaced scene's items are gone), stall_ms (the longest stretch of the GUI
// thread without returning to the event loop after the first frame),
// lookups_ms (the build's reads of what the nodes show beside their rows:
// attachments, links, subtasks), nodes, rss_mb after it, peak_mb (the
// process's peak resident memory during the build), node_kib (the resident
// memory the list and its scene kept, per node) and node_ms (complete_ms per
// node). The search also reports model_alone_ms (the same search's model made
// without a view), model_ms (made as the search makes it), bind_ms (made and
// bound to the view, which starts its build) and frame_ms. The quit is
// measured on the program built beside this benchmark (or the one named by
// KESTRUNE_VIEWSCALE_PROGRAM), started on a copy of the file. The scroll
// through the flat project, a viewport at a time, reports pages,
// page_median_ms and page_longest_ms (a page's time until its frame),
// rss_before_mb, rss_after_mb and growth_pct. Every benchmark also reports
// load (the one-minute load average at its end).

#include "app/xaglobals.h"
#include "benchdatabase.h"
#include "benchscene.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

const QString kFlatProject = QStringLiteral("P VIEWSCALE FLAT");
constexpr int kFlatTasks = 5000;

using namespace BenchScene;

// A project of 5,000 top-level tasks, added once to the shared file.
bool ensureFlatProject()
{
    QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select count(*) from aiitems where aiprojects_uid='%1'").arg(kFlatProject))
        && query.next() && query.value(0).toInt() >= kFlatTasks)
        return true;
    db.transaction();
    query.exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('%1', 'Flat project', 'P')")
                   .arg(kFlatProject));
    QSqlQuery task(db);
    if (!task.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, priority, flagged,"
                                     " created_dt, deleted_flag) values (?, ?, ?, ?, ?, ?, 0)")))
        return false;
    for (int i = 0; i < kFlatTasks; ++i) {
        task.addBindValue(QStringLiteral("T VIEWSCALE FLAT %1").arg(i, 5, 10, QLatin1Char('0')));
        task.addBindValue(QStringLiteral("Flat task %1 with a title of ordinary length").arg(i));
        task.addBindValue(kFlatProject);
        task.addBindValue(i % 10);
        task.addBindValue(i % 4);
        task.addBindValue(QStringLiteral("2026-01-01 10:00:00 +0000"));
        if (!task.exec())
            return false;
    }
    return db.commit();
}

// CPU time of the calling thread: the GUI thread's own work, without the
// time it slept or waited for the render thread.
double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QString listOf(int kind)
{
    return kind == 0 ? BenchDatabase::biggestProjectUID() : kFlatProject;
}

// A list's view parameters; a search's as the task list passes them: every
// search filter switched off, the limit of the top bar.
TaskViewParameters parametersOf(const QString &listUID, int loadFlag, const QString &search, int rowLimit)
{
    TaskViewParameters parameters(listUID, loadFlag);
    parameters.searchstring = search;
    parameters.showRecentlyCompleted = search.isEmpty();
    if (!search.isEmpty()) {
        parameters.rowLimit = rowLimit;
        parameters.searchFilters = {{QStringLiteral("searchFilterForCompleted"), -1},
                                    {QStringLiteral("searchFilterForEisenhower"), -1},
                                    {QStringLiteral("searchFilterForReviewDate"), -1}};
    }
    return parameters;
}

// The container window and a view over one list.
struct Scene : BenchScene::Container
{
    Scene()
        : Container(QUrl(QStringLiteral("qrc:/viewscalebench/Window.qml")))
    {
    }

    // Selects a list as the task list does: a new model made and bound to
    // the view, and the binding starts the view's build.
    void show(const QString &listUID, int loadFlag, AIActionMapWidget::XA_MapStyles style,
              const QString &search = QString(), int rowLimit = -1)
    {
        m_selected.start();
        view->setCurrentProjectUID(listUID, loadFlag);
        view->setMapStyle(style, false);
        auto next = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(),
                                                  parametersOf(listUID, loadFlag, search, rowLimit));
        m_modelMs = double(m_selected.nsecsElapsed()) / 1e6;
        view->setModel(next.get(), false);
        model = std::move(next);
        m_boundMs = double(m_selected.nsecsElapsed()) / 1e6;
        m_selectionBuilds = true;
    }

    bool settled() const { return view->isSceneComplete() && view->retiredItemCount() == 0; }

    void settle()
    {
        waitFor([this] { return settled(); }, 600000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One build, timed to its first frame and to its end: after show(), the
    // build its binding started, from the selection on (the model made and
    // bound included, as a user waits for them); otherwise a rebuild of the
    // shown list, from the request.
    struct Figures
    {
        double modelMs = 0;
        double boundMs = 0;
        double frameMs = 0;
        double completeMs = 0;
        double stallMs = 0;
        double lookupsMs = 0;
        int nodes = 0;
    };
    Figures build()
    {
        Figures figures;
        bool swapped = false;
        const auto connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
        QElapsedTimer clock = m_selected;
        if (m_selectionBuilds) {
            figures.modelMs = m_modelMs;
            figures.boundMs = m_boundMs;
        } else {
            clock.start();
            view->reload(false);
        }
        m_selectionBuilds = false;
        window->requestUpdate();
        waitFor([&swapped] { return swapped; }, 600000);
        figures.frameMs = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        const Wait rest = waitFor([this] { return settled(); }, 600000);
        figures.completeMs = double(clock.nsecsElapsed()) / 1e6;
        figures.stallMs = double(rest.longestNs) / 1e6;
        figures.lookupsMs = double(view->lastBuildProfile().lookupsNs) / 1e6;
        figures.nodes = view->madeNodeCount();
        return figures;
    }

private:
    QElapsedTimer m_selected;
    double m_modelMs = 0;
    double m_boundMs = 0;
    bool m_selectionBuilds = false;
};

std::unique_ptr<Scene> g_scene;

Scene &scene()
{
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

// The flat project in a style, built whole; its scroll view, or null (the
// benchmark then says why).
QQuickItem *showFlatProject(Scene &s, AIActionMapWidget::XA_MapStyles style, benchmark::State &state)
{
    s.show(kFlatProject, 0, style);
    s.build();
    s.settle();
    auto *flickable = s.window->findChild<QQuickItem *>(QStringLiteral("flickableItem"));
    if (!flickable)
        state.SkipWithError("no flickable in the scene");
    return flickable;
}

void reportLoad(benchmark::State &state)
{
    state.counters["load"] = loadAverage();
}

// One list in one style, built from a scene that showed a small list.
// sliced:0 makes every node in one go, as the mind map and the WBS were
// made before they were made viewport first.
void BM_StyleOnLargeList(benchmark::State &state)
{
    Scene &s = scene();
    const int kind = int(state.range(0));
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(1));
    s.view->setViewportFirstBuild(state.range(2) != 0);
    state.SetLabel(kind == 0 ? "biggest project" : "flat project");
    for (auto _ : state) {
        // Each build replaces an ordinary project's list, as a user's visit does.
        s.show(BenchDatabase::ordinaryProjectUID(), 0, AIActionMapWidget::TaskListStyle);
        s.build();
        s.settle();
        // Binding the list builds its scene: the memory per node counts from
        // before it (the list's rows included).
        const double before = residentMegabytes();
        resetPeak();
        s.show(listOf(kind), 0, style);
        const Scene::Figures figures = s.build();
        state.SetIterationTime(figures.frameMs / 1e3);
        state.counters["model_ms"] = figures.modelMs;
        state.counters["frame_ms"] = figures.frameMs;
        state.counters["complete_ms"] = figures.completeMs;
        state.counters["stall_ms"] = figures.stallMs;
        state.counters["lookups_ms"] = figures.lookupsMs;
        state.counters["nodes"] = figures.nodes;
        state.counters["rss_mb"] = residentMegabytes();
        state.counters["peak_mb"] = peakMegabytes();
        // What one node costs: the memory the list and its scene kept, and
        // the time until the scene was complete, shared out over its nodes.
        const int nodes = std::max(1, figures.nodes);
        state.counters["node_kib"] = (residentMegabytes() - before) * 1024.0 / nodes;
        state.counters["node_ms"] = figures.completeMs / nodes;
    }
    s.view->setViewportFirstBuild(true);
    reportLoad(state);
}
// Styles: 2 the list, 0 the mind map, 1 the WBS, 5 the matrix.
BENCHMARK(BM_StyleOnLargeList)
    ->ArgNames({"flat", "style", "sliced"})
    ->Args({1, AIActionMapWidget::TaskListStyle, 1})
    ->Args({0, AIActionMapWidget::TaskListStyle, 1})
    ->Args({0, AIActionMapWidget::MindMapStyle, 1})
    ->Args({0, AIActionMapWidget::WorkBreakdownStyle, 1})
    ->Args({0, AIActionMapWidget::EisenhowerStyle, 1})
    ->Args({1, AIActionMapWidget::MindMapStyle, 1})
    ->Args({1, AIActionMapWidget::WorkBreakdownStyle, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same maps made in one go, for comparison. They run last, on a scene of
// their own: thousands of whole nodes leave the engine's heap large, and the
// collector's later runs would stall the benchmarks after them.
void BM_StyleMadeAtOnce(benchmark::State &state)
{
    BM_StyleOnLargeList(state);
}

// One wheel step over the flat project's list, from the event until the
// first frame that shows the list moved (median_ms, longest_ms), and the
// time the GUI thread was busy in that stretch (busy_median_ms,
// busy_longest_ms): a wheel step starts a flick, which moves the list at
// the next tick of the render loop, and the frame that shows it waits for
// the renderer, so the first figure is mostly the renderer's, the second
// the program's. The list starts each step at the same place, well inside
// its rows, so every step has somewhere to go; a step that moves nothing is
// reported as an error, not as a figure.
void BM_WheelStepOnLongList(benchmark::State &state)
{
    Scene &s = scene();
    QQuickItem *flickable = showFlatProject(s, AIActionMapWidget::TaskListStyle, state);
    if (!flickable)
        return;
    const double before = residentMegabytes();
    const QPointF at(700, 500);
    const qreal start = 20000;
    QVector<double> steps;
    QVector<double> busy;
    QElapsedTimer eventClock;
    eventClock.start();
    for (auto _ : state) {
        state.PauseTiming();
        flickable->setProperty("contentY", start);
        waitFor([flickable] { return !flickable->property("moving").toBool(); }, 2000);
        s.window->requestUpdate();
        bool swapped = false;
        const auto settle =
            QObject::connect(s.window, &QQuickWindow::frameSwapped, s.window, [&swapped] { swapped = true; });
        waitFor([&swapped] { return swapped; }, 2000);
        QObject::disconnect(settle);
        state.ResumeTiming();

        // The wait sleeps in an event loop rather than polling it, so that
        // the GUI thread's time counts the program's work, not the wait's.
        bool moved = false;
        QEventLoop shown;
        const auto connection = QObject::connect(
            s.window, &QQuickWindow::frameSwapped, &shown,
            [&] {
                moved = moved || flickable->property("contentY").toReal() != start;
                if (moved)
                    shown.quit();
            },
            Qt::QueuedConnection);
        QTimer::singleShot(2000, &shown, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        const double busyFrom = threadCpuMilliseconds();
        QWheelEvent wheel(at, s.window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A Flickable ignores a wheel event whose time is not after the
        // last one it saw: an event made here carries time 0 unless told,
        // where a real one carries the window system's clock.
        wheel.setTimestamp(ulong(eventClock.elapsed()) + 1000);
        QCoreApplication::sendEvent(s.window, &wheel);
        if (!moved)
            shown.exec();
        QObject::disconnect(connection);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        busy << threadCpuMilliseconds() - busyFrom;
        if (!moved) {
            state.SkipWithError("a wheel step did not move the list");
            break;
        }
        steps << ms;
        state.SetIterationTime(ms / 1e3);
    }
    flickable->setProperty("contentY", 0);
    std::sort(steps.begin(), steps.end());
    std::sort(busy.begin(), busy.end());
    state.counters["median_ms"] = steps.isEmpty() ? 0 : steps.at(steps.size() / 2);
    state.counters["longest_ms"] = steps.isEmpty() ? 0 : steps.constLast();
    state.counters["busy_median_ms"] = busy.isEmpty() ? 0 : busy.at(busy.size() / 2);
    state.counters["busy_longest_ms"] = busy.isEmpty() ? 0 : busy.constLast();
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = residentMegabytes();
    reportLoad(state);
}
BENCHMARK(BM_WheelStepOnLongList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The biggest project switched between the mind map and the list: memory
// after the first switch against after the last, the peak resident memory
// over the switches (peak_mb), and each switch from the request until its
// scene is complete and nothing of the one before is left (the median and
// the longest); reset_longest_ms is the longest of the resets alone.
void BM_StyleSwitches(benchmark::State &state)
{
    Scene &s = scene();
    const int switches = qEnvironmentVariableIsSet("KESTRUNE_VIEWSCALE_SWITCHES")
                             ? qEnvironmentVariableIntValue("KESTRUNE_VIEWSCALE_SWITCHES")
                             : 10;
    for (auto _ : state) {
        s.show(BenchDatabase::biggestProjectUID(), 0, AIActionMapWidget::TaskListStyle);
        s.build();
        s.settle();
        resetPeak();
        double first = 0;
        QVector<double> each;
        QVector<double> resets;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < switches; ++i) {
            QElapsedTimer one;
            one.start();
            // The reset the build begins with, on its own: how long the old
            // scene takes to go.
            s.view->resetSceneView();
            resets << double(one.nsecsElapsed()) / 1e6;
            s.view->setMapStyle(i % 2 == 0 ? AIActionMapWidget::MindMapStyle : AIActionMapWidget::TaskListStyle,
                                false);
            s.build();
            s.settle();
            each << double(one.nsecsElapsed()) / 1e6;
            if (i == 1)
                first = residentMegabytes();
        }
        const double last = residentMegabytes();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        std::sort(each.begin(), each.end());
        state.counters["switches"] = switches;
        state.counters["switch_median_ms"] = each.isEmpty() ? 0 : each.at(each.size() / 2);
        state.counters["switch_longest_ms"] = each.isEmpty() ? 0 : each.constLast();
        std::sort(resets.begin(), resets.end());
        state.counters["reset_longest_ms"] = resets.isEmpty() ? 0 : resets.constLast();
        state.counters["rss_first_mb"] = first;
        state.counters["rss_last_mb"] = last;
        state.counters["peak_mb"] = peakMegabytes();
        state.counters["growth_pct"] = first > 0 ? (last - first) * 100.0 / first : 0;
    }
    reportLoad(state);
}
BENCHMARK(BM_StyleSwitches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A title edit on the biggest project's list, through the view as the
// inspector writes it, until the event loop has nothing left of it.
void BM_TitleEditSettled(benchmark::State &state)
{
    Scene &s = scene();
    s.show(BenchDatabase::biggestProjectUID(), 0, AIActionMapWidget::TaskListStyle);
    s.build();
    s.settle();
    const QList<QQuickItem *> nodes = s.view->nodes();
    QModelIndex row;
    for (int i = nodes.size() / 2; i < nodes.size() && !row.isValid(); ++i) {
        const QModelIndex found = s.model->indexForUID(nodes.at(i)->property("itemUID").toString(), QString());
        if (found.isValid() && nodes.at(i)->property("itemType").toString().isEmpty())
            row = found;
    }
    if (!row.isValid()) {
        state.SkipWithError("no task node");
        return;
    }
    s.view->selectIndex(row);
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        s.view->dataChangedByIndex(row, QString(), QStringLiteral("name"),
                                   QStringLiteral("Edited title %1").arg(++n));
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    reportLoad(state);
}
BENCHMARK(BM_TitleEditSettled)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

// A search over every task of the file, until its list's first frame.
void BM_SearchEverything(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state) {
        // The same model made on its own: the search's statement and rows,
        // without the view it is bound to.
        QElapsedTimer clock;
        clock.start();
        {
            TaskViewParameters parameters(QStringLiteral("INTERNAL REVIEW EVERYTHING"), 2);
            parameters.searchstring = QStringLiteral("Task 12");
            ActionModel alone(BenchDatabase::openSharedMainDatabase(), parameters);
            benchmark::DoNotOptimize(alone.rowCount());
        }
        state.counters["model_alone_ms"] = double(clock.nsecsElapsed()) / 1e6;
        s.show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), 2, AIActionMapWidget::TaskListStyle,
               QStringLiteral("Task 12"));
        const Scene::Figures figures = s.build();
        state.SetIterationTime(figures.frameMs / 1e3);
        state.counters["model_ms"] = figures.modelMs;
        state.counters["bind_ms"] = figures.boundMs;
        state.counters["frame_ms"] = figures.frameMs;
        state.counters["rows"] = s.model->rowCount();
        s.settle();
    }
    reportLoad(state);
}
BENCHMARK(BM_SearchEverything)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A search of a word that a quarter of the tasks hold in their notes, as the
// search field runs it from the shown list, until the first
// screen of results is shown and until the result list is complete. The
// figures apart: sql_ms (the search's statement run and its rows read),
// model_ms (the results' model made: the statement and the tree), frame_ms
// (from the model's binding, which makes the view's first pass, to the first
// frame; bind_ms the binding alone), complete_ms (until every row is made),
// lookups_ms (the reads of what the rows show beside their titles),
// stall_ms (the longest turn of the event loop after the first
// frame) and rows. The manual time is the key's cost up to the first
// screen: model_ms + frame_ms (the search field's own 50 ms wait comes on
// top). Styles: the list, and the matrix, whose search results are a list.
// limit: the top bar's row limit (-1 off, 15 its default). from: the list
// shown before, whose scene the search replaces: 0 the inbox (about a
// thousand rows, all made), 1 an ordinary project.
void BM_Search(benchmark::State &state)
{
    Scene &s = scene();
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(0));
    const int limit = int(state.range(1));
    const QString word = QStringLiteral("delivery");
    const QString list = state.range(2) == 0 ? QStringLiteral("GLOBAL INBOX") : BenchDatabase::ordinaryProjectUID();
    state.SetLabel(style == AIActionMapWidget::TaskListStyle ? "list" : "matrix");
    // The page cache the program gives its file: a sort of the results that
    // outgrows the default one is written to a temporary file.
    QSqlQuery(BenchDatabase::openSharedMainDatabase()).exec(QStringLiteral("PRAGMA cache_size = -65536"));
    for (auto _ : state) {
        s.show(list, 0, style);
        s.build();
        s.settle();

        // The statement alone, composed by a model of the same view.
        {
            const ActionModel probe(BenchDatabase::openSharedMainDatabase(),
                                    parametersOf(list, 0, QStringLiteral("no such word at all"), limit));
            const SqlStatement statement =
                probe.composeModelSQL(false, QString(), list, 0, 0, word, {}, {}, probe.aidFlag(),
                                      probe.completedFlag(), probe.showTaskStructureFlag(), QString(), QString(),
                                      probe.authenticationLevel(), -1, -1);
            QElapsedTimer clock;
            clock.start();
            QSqlQuery query(BenchDatabase::openSharedMainDatabase());
            query.setForwardOnly(true);
            query.prepare(statement.text());
            for (int i = 0; i < statement.values().size(); ++i)
                query.bindValue(i, statement.values().at(i));
            query.exec();
            int rows = 0;
            while (query.next()) {
                for (int c = 0; c < 28; ++c)
                    benchmark::DoNotOptimize(query.value(c));
                ++rows;
            }
            state.counters["sql_ms"] = double(clock.nsecsElapsed()) / 1e6;
            state.counters["sql_rows"] = rows;
        }

        // The key's path in the program: the task list makes the results'
        // model and binds it, which builds the view's first pass at once.
        s.view->setCurrentProjectUID(list, 0);
        s.view->setMapStyle(style, false);
        QElapsedTimer clock;
        clock.start();
        auto next = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(),
                                                  parametersOf(list, 0, word, limit));
        const double loaded = double(clock.nsecsElapsed()) / 1e6;
        bool swapped = false;
        const auto connection =
            QObject::connect(s.window, &QQuickWindow::frameSwapped, s.window, [&swapped] { swapped = true; });
        clock.start();
        s.view->setModel(next.get(), false);
        s.model = std::move(next);
        const double bound = double(clock.nsecsElapsed()) / 1e6;
        s.window->requestUpdate();
        waitFor([&swapped] { return swapped; }, 600000);
        const double frame = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        const Wait rest = waitFor([&s] { return s.settled(); }, 600000);
        state.SetIterationTime((loaded + frame) / 1e3);
        state.counters["model_ms"] = loaded;
        state.counters["bind_ms"] = bound;
        state.counters["frame_ms"] = frame;
        state.counters["complete_ms"] = double(clock.nsecsElapsed()) / 1e6;
        state.counters["stall_ms"] = double(rest.longestNs) / 1e6;
        state.counters["lookups_ms"] = double(s.view->lastBuildProfile().lookupsNs) / 1e6;
        state.counters["rows"] = s.model->rowCount();
        state.counters["nodes"] = s.view->madeNodeCount();
        s.settle();
    }
    reportLoad(state);
}
BENCHMARK(BM_Search)
    ->ArgNames({"style", "limit", "from"})
    ->Args({AIActionMapWidget::TaskListStyle, -1, 0})
    ->Args({AIActionMapWidget::TaskListStyle, 15, 0})
    ->Args({AIActionMapWidget::EisenhowerStyle, -1, 0})
    ->Args({AIActionMapWidget::TaskListStyle, -1, 1})
    ->Args({AIActionMapWidget::TaskListStyle, 15, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// The program the quit is measured on: the one built beside this benchmark,
// or KESTRUNE_VIEWSCALE_PROGRAM (to compare two builds on the same file).
QString programPath()
{
    const QString chosen = qEnvironmentVariable("KESTRUNE_VIEWSCALE_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(KESTRUNE_PROGRAM) : chosen;
}

// True when the window's item dump shows the flat project as a mind map:
// node frames with the project's titles, and no list row.
bool mindMapShown(const QString &dumpPath)
{
    QFile file(dumpPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray windows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
    int frames = 0;
    int titles = 0;
    for (const QJsonValue &window : windows) {
        for (const QJsonValue &value : window.toObject().value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = value.toObject();
            if (!item.value(QStringLiteral("visible")).toBool())
                continue;
            const QString name = item.value(QStringLiteral("objectName")).toString();
            if (name == QLatin1String("taskRowText"))
                return false;
            frames += name == QLatin1String("nodeFrame") ? 1 : 0;
            titles += item.value(QStringLiteral("text")).toString().startsWith(QLatin1String("Flat task ")) ? 1 : 0;
        }
    }
    return frames >= 10 && titles >= 10;
}

struct QuitRun
{
    double quitMs = 0;
    double rssMb = 0;
    double peakMb = 0;
    QString problem;
};

// The program on a copy of the file, the flat project opened by its link in
// the style it is set to open in (the mind map). Once the map shows and
// the program's memory has stopped growing, it gets the ordered shutdown
// that Quit runs (SIGTERM takes the same road as Ctrl+Q); timed from the
// signal until the process has ended. The file it leaves must be whole.
QuitRun quitProgramWithMindMap()
{
    QuitRun run;
    QSqlDatabase shared = BenchDatabase::openSharedMainDatabase();
    QSqlQuery(shared).exec(QStringLiteral("pragma wal_checkpoint(truncate)"));
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
    const QString file = data + QStringLiteral("/kestruneme.odb");
    QDir().mkpath(data);
    QDir().mkpath(home.path() + QStringLiteral("/.config/tallyforge"));
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFile::copy(shared.databaseName(), file)) {
        run.problem = QStringLiteral("the file could not be copied");
        return run;
    }
    {
        QSettings settings(home.path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
        // The flat project opens as a mind map (2).
        settings.setValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + kFlatProject, 1);
        settings.setValue(QStringLiteral("DefaultViewStyleForProject-") + kFlatProject, 2);
    }
    const QString dump = home.path() + QStringLiteral("/items.json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), dump);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QUrl link(QStringLiteral("kestrune:///openproject"));
    link.setQuery(QStringLiteral("uid=") + QString::fromLatin1(QUrl::toPercentEncoding(kFlatProject)));
    program.start(programPath(), {link.toString(QUrl::FullyEncoded)});
    if (!program.waitForStarted(30000)) {
        run.problem = QStringLiteral("the program did not start");
        return run;
    }
    const qint64 pid = program.processId();
    QElapsedTimer waited;
    waited.start();
    while (!mindMapShown(dump) && program.state() == QProcess::Running && waited.elapsed() < 300000)
        program.waitForFinished(200);
    if (program.state() != QProcess::Running || !mindMapShown(dump)) {
        run.problem = QStringLiteral("the program never showed the flat project as a mind map");
        program.kill();
        program.waitForFinished(30000);
        return run;
    }
    // The rest of the map is made in slices: quit once memory has held
    // still for two seconds (or after two minutes).
    double last = processMegabytes("VmRSS:", pid);
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 2000 && waited.elapsed() < 420000 && program.state() == QProcess::Running) {
        program.waitForFinished(250);
        const double now = processMegabytes("VmRSS:", pid);
        if (std::abs(now - last) > 2.0) {
            last = now;
            still.restart();
        }
    }
    run.rssMb = processMegabytes("VmRSS:", pid);
    run.peakMb = processMegabytes("VmHWM:", pid);
    QElapsedTimer quitting;
    quitting.start();
    program.terminate();
    if (!program.waitForFinished(60000)) {
        run.problem = QStringLiteral("the program did not end within a minute of the quit");
        program.kill();
        program.waitForFinished(30000);
        return run;
    }
    run.quitMs = double(quitting.nsecsElapsed()) / 1e6;
    if (program.exitStatus() != QProcess::NormalExit) {
        run.problem = QStringLiteral("the program crashed on the quit");
        return run;
    }
    // Whole: the log folded back in, the file's own check clean.
    const QFileInfo log(file + QStringLiteral("-wal"));
    if (log.exists() && log.size() > 0) {
        run.problem = QStringLiteral("the write-ahead log was left behind");
        return run;
    }
    const QString name = QStringLiteral("viewscalequitcheck");
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        check.setDatabaseName(file);
        QSqlQuery integrity(check);
        if (!check.open() || !integrity.exec(QStringLiteral("pragma integrity_check")) || !integrity.next()
            || integrity.value(0).toString() != QLatin1String("ok"))
            run.problem = QStringLiteral("the file's integrity check failed");
        integrity.finish();
        check.close();
    }
    QSqlDatabase::removeDatabase(name);
    return run;
}

// Quitting with the flat project's mind map shown, in the program itself
// (quit_ms, the iteration's time; rss_mb and program_peak_mb, the program's
// memory before the quit; its item dump for the test's eyes is included).
// teardown_ms is what quitting must not wait for: the same view, its scene
// and window destroyed item by item, in this process.
void BM_QuitWithLargeView(benchmark::State &state)
{
    double teardownMs = 0;
    {
        Scene &s = scene();
        s.show(kFlatProject, 0, AIActionMapWidget::MindMapStyle);
        s.build();
        s.settle();
        QElapsedTimer clock;
        clock.start();
        g_scene.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teardownMs = double(clock.nsecsElapsed()) / 1e6;
    }
    for (auto _ : state) {
        const QuitRun run = quitProgramWithMindMap();
        if (!run.problem.isEmpty()) {
            state.SkipWithError(run.problem.toStdString().c_str());
            break;
        }
        state.SetIterationTime(run.quitMs / 1e3);
        state.counters["quit_ms"] = run.quitMs;
        state.counters["rss_mb"] = run.rssMb;
        state.counters["program_peak_mb"] = run.peakMb;
    }
    state.counters["teardown_ms"] = teardownMs;
    reportLoad(state);
}
BENCHMARK(BM_QuitWithLargeView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_StyleMadeAtOnce)
    ->ArgNames({"flat", "style", "sliced"})
    ->Args({0, AIActionMapWidget::MindMapStyle, 0})
    ->Args({0, AIActionMapWidget::WorkBreakdownStyle, 0})
    ->Args({1, AIActionMapWidget::MindMapStyle, 0})
    ->Args({1, AIActionMapWidget::WorkBreakdownStyle, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A user scrolling a long list or map from its top to its end, a viewport
// at a time: each page's time until its frame, and the resident memory
// before and after. The rows scrolled past give back what they show.
void BM_ScrollThroughLongList(benchmark::State &state)
{
    Scene &s = scene();
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(0));
    for (auto _ : state) {
        QQuickItem *flickable = showFlatProject(s, style, state);
        if (!flickable)
            return;
        const double before = residentMegabytes();
        const qreal page = flickable->height();
        QVector<double> steps;
        QElapsedTimer all;
        all.start();
        for (qreal y = page;; y += page) {
            const qreal from = flickable->property("contentY").toReal();
            const qreal bottom = flickable->property("contentHeight").toReal() - page;
            if (from >= bottom)
                break;
            QElapsedTimer clock;
            clock.start();
            bool swapped = false;
            const auto connection =
                QObject::connect(s.window, &QQuickWindow::frameSwapped, s.window, [&swapped] { swapped = true; });
            flickable->setProperty("contentY", std::min(y, bottom));
            s.window->requestUpdate();
            waitFor([&swapped] { return swapped; }, 2000);
            QObject::disconnect(connection);
            // The program's event loop frees what was let go at its next
            // turn; the benchmark's wait does not.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            steps << double(clock.nsecsElapsed()) / 1e6;
        }
        state.SetIterationTime(double(all.nsecsElapsed()) / 1e9);
        std::sort(steps.begin(), steps.end());
        state.counters["pages"] = steps.size();
        state.counters["page_median_ms"] = steps.isEmpty() ? 0 : steps.at(steps.size() / 2);
        state.counters["page_longest_ms"] = steps.isEmpty() ? 0 : steps.constLast();
        state.counters["rss_before_mb"] = before;
        state.counters["rss_after_mb"] = residentMegabytes();
        state.counters["growth_pct"] = before > 0 ? (residentMegabytes() - before) * 100.0 / before : 0;
        flickable->setProperty("contentY", 0);
    }
    reportLoad(state);
}
BENCHMARK(BM_ScrollThroughLongList)
    ->Arg(AIActionMapWidget::TaskListStyle)
    ->Arg(AIActionMapWidget::MindMapStyle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Clock::cacheLocalZoneRules();
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    BenchDatabase::openSharedMainDatabase();
    if (!ensureFlatProject()) {
        std::fprintf(stderr, "the flat project could not be added\n");
        return 1;
    }
    std::printf("generated %d tasks and a flat project of %d in %lld ms; load average %.2f\n",
                BenchDatabase::taskCount(), kFlatTasks, timer.elapsed(), loadAverage());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
