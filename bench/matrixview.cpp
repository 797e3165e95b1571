// The task view on the biggest project of the generated database (5,000
// tasks): building the Eisenhower matrix, re-laying the list's nodes after
// a width change, and 5,000 node lookups by UID on that list. Run it on a
// real display for the promised figures (QT_QPA_PLATFORM=xcb under Xvfb);
// without one it runs offscreen.

#include "core/clock.h"
#include "benchdatabase.h"
#include "benchscene.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The objects of the task view's container that the view reaches by name.
const QByteArray kContainer = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    width: 1000; height: 800; visible: true
    Item {
        objectName: "mapLayoutItem"
        width: 1000; height: 800
        property int actionBarHeight: 0
        function hideAllPicker() {}
        Flickable {
            objectName: "mapScrollView"
            width: parent.width; height: parent.height
            contentWidth: map.width; contentHeight: map.height
            property int viewportWidth: width
            property int viewportHeight: height
            property int viewportBottomInset: 0
            property bool __readjustingSize: false
            signal scrollViewMoved()
            function unlockFlickable() { interactive = true }
            function setupFlickableForMatrix() { interactive = false; contentX = 0; contentY = 0 }
            function mapX() { return contentX }
            function mapY() { return contentY }
            function mapWidth() { return contentWidth }
            function mapHeight() { return contentHeight }
            function mapSetX(offset) { contentX = offset }
            function mapSetY(offset) { contentY = offset }
            Item { id: map; objectName: "mapContainer"; width: 1000; height: 800 }
        }
    }
}
)";

// One scene with the view and the biggest project's list.
struct Scene
{
    Scene()
    {
        window = BenchScene::loadWindow(engine, kContainer);
        model = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(),
                                              TaskViewParameters(BenchDatabase::biggestProjectUID()));
        view = std::make_unique<AIActionMapWidget>();
        view->startupFinised();
        view->initSceneView(&engine, window);
        view->setModel(model.get(), false);
        view->setCurrentProjectUID(BenchDatabase::biggestProjectUID(), 0);
    }

    // The list of every row, as the tree walk lays it out.
    void buildList()
    {
        view->resetSceneView();
        view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
        AIActionMapWidget::LayoutState state;
        state.cursorY = 20;
        state.firstRowY = 20;
        view->setLayoutState(state);
        view->parseTree(model->index(-1, 0), nullptr, 0, QPoint(0, 0), QString(), 0);
    }

    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> view;
};

// Made on first use and freed before the application goes.
std::unique_ptr<Scene> g_scene;

Scene &scene()
{
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void BM_MatrixOfBiggestProject(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state)
        s.view->reloadEisenhowerMatrix(false);
    state.counters["panels"] = s.view->panels().size();
    state.counters["nodes"] = s.view->nodes().size();
}
BENCHMARK(BM_MatrixOfBiggestProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReLayListNodesAfterWidthChange(benchmark::State &state)
{
    Scene &s = scene();
    s.buildList();
    int width = 900;
    for (auto _ : state) {
        width = width == 900 ? 700 : 900;
        s.view->adjustNodemapToWidth(width);
    }
    state.counters["nodes"] = s.view->nodes().size();
}
BENCHMARK(BM_ReLayListNodesAfterWidthChange)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_NodeForUIDOnTheList(benchmark::State &state)
{
    Scene &s = scene();
    s.buildList();
    QStringList uids;
    for (const QQuickItem *node : s.view->nodes())
        uids << node->property("itemUID").toString();
    while (!uids.isEmpty() && uids.size() < 5000)
        uids += uids.mid(0, 5000 - uids.size());
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QString &uid : qAsConst(uids))
            found += s.view->nodeForUID(uid) != nullptr;
    }
    state.counters["lookups"] = uids.size();
    state.counters["found"] = found;
}
BENCHMARK(BM_NodeForUIDOnTheList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
