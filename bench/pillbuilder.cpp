// The context pill builder of the task view on the generated database:
// the project settings panel of a project with 50 owner links, and the
// pills of 1,000 task nodes with two links each. Run it on a real display
// for the promised figures (QT_QPA_PLATFORM=xcb under Xvfb); without one
// it runs offscreen.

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
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The settings panel's rows and a container, as the view finds them.
const QByteArray kContainer = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    width: 1000; height: 800; visible: true
    Item {
        objectName: "mapLayoutItem"
        width: 1000; height: 800
        function hideAllPicker() {}
        Item { objectName: "mapContainer"; width: 1000; height: 800 }
        Item {
            objectName: "mapExtPSInspectorDetails"
            width: 500; height: 800
            property int raci_O_PillCount: 0
            Flow { objectName: "extProjectInspectorRACI_O_PillRect"; width: 500 }
        }
    }
}
)";

const QString kLinkPrefix = QStringLiteral("BENCH PILL ");

struct Scene
{
    Scene()
    {
        window = BenchScene::loadWindow(engine, kContainer);
        project = BenchDatabase::ordinaryProjectUID();
        addOwnerLinks(50);
        model = std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(), TaskViewParameters(project));
        view = std::make_unique<AIActionMapWidget>();
        view->startupFinised();
        view->initSceneView(&engine, window);
        view->setModel(model.get(), false);
        view->setCurrentProjectUID(project, 0);
        panel = window ? window->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspectorDetails")) : nullptr;
    }

    // `count` owner links of the project to the first contexts.
    void addOwnerLinks(int count)
    {
        QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
        QSqlQuery query(db);
        query.exec(QStringLiteral("delete from aiprojectcontext where uid like 'BENCH PILL %'"));
        query.exec(QStringLiteral("select uid from aicontexts where coalesce(deleted_flag, 0) = 0 order by uid"));
        QStringList contexts;
        while (query.next() && contexts.size() < count)
            contexts << query.value(0).toString();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, deleted_flag) "
                                      "values (?, ?, ?, 'O', 0)"));
        for (int i = 0; i < contexts.size(); ++i) {
            insert.addBindValue(kLinkPrefix + QString::number(i));
            insert.addBindValue(project);
            insert.addBindValue(contexts.at(i));
            insert.exec();
        }
    }

    // Task nodes with a pill row each, for tasks with exactly two links.
    void makeTaskNodes(int count)
    {
        QSqlQuery query(BenchDatabase::openSharedMainDatabase());
        query.exec(QStringLiteral("select itemuid from aiitemcontext where coalesce(deleted_flag, 0) = 0 "
                                  "group by itemuid having count(*) = 2 order by itemuid"));
        taskUIDs.clear();
        while (query.next() && taskUIDs.size() < count)
            taskUIDs << query.value(0).toString();
        QQuickItem *container = window->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
        qDeleteAll(nodes);
        nodes.clear();
        for (int i = 0; i < taskUIDs.size(); ++i) {
            auto *node = new QQuickItem(container);
            node->setParentItem(container);
            auto *row = new QQuickItem(node);
            row->setObjectName(QStringLiteral("contextPillRect"));
            row->setParentItem(node);
            nodes << node;
        }
    }

    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QString project;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> view;
    QQuickItem *panel = nullptr;
    QStringList taskUIDs;
    QList<QQuickItem *> nodes;
};

std::unique_ptr<Scene> g_scene;

Scene &scene()
{
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void BM_PillsOfAPanelWith50Links(benchmark::State &state)
{
    Scene &s = scene();
    int pills = 0;
    for (auto _ : state) {
        pills = s.view->reloadContextsForNode(s.panel, s.project, QStringLiteral("extProjectInspectorRACI_O_PillRect"),
                                              QStringLiteral("O"), false, true);
        state.PauseTiming();
        // The replaced pills go, as they would once the event loop turns.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["pills"] = pills;
}
BENCHMARK(BM_PillsOfAPanelWith50Links)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PillsOf1000NodesWithTwoLinks(benchmark::State &state)
{
    Scene &s = scene();
    if (s.nodes.isEmpty())
        s.makeTaskNodes(1000);
    int pills = 0;
    for (auto _ : state) {
        pills = 0;
        for (int i = 0; i < s.nodes.size(); ++i)
            pills += s.view->reloadContextsForNode(s.nodes.at(i), s.taskUIDs.at(i), QStringLiteral("contextPillRect"),
                                                   QStringLiteral("ALL"), true, false);
        state.PauseTiming();
        // The event loop turns between two rebuilds: the replaced pills go
        // and the window catches up with the new ones.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["nodes"] = s.nodes.size();
    state.counters["pills"] = pills;
}
BENCHMARK(BM_PillsOf1000NodesWithTwoLinks)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same pills as a view build makes them: on new nodes, with the links
// of all of them read in one batch first, inside the timing.
void BM_PillsOf1000NodesInAViewBuild(benchmark::State &state)
{
    Scene &s = scene();
    int pills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.makeTaskNodes(1000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        pills = 0;
        const AIActionMapWidget::NodeLookupScope lookups(s.view.get(), s.model.get(), s.taskUIDs);
        for (int i = 0; i < s.nodes.size(); ++i)
            pills += s.view->reloadContextsForNode(s.nodes.at(i), s.taskUIDs.at(i), QStringLiteral("contextPillRect"),
                                                   QStringLiteral("ALL"), true, false);
    }
    state.counters["nodes"] = s.nodes.size();
    state.counters["pills"] = pills;
}
BENCHMARK(BM_PillsOf1000NodesInAViewBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The link lookups alone, for comparison with the pills they feed.
void BM_LinkLookupsOf1000Tasks(benchmark::State &state)
{
    Scene &s = scene();
    if (s.nodes.isEmpty())
        s.makeTaskNodes(1000);
    int links = 0;
    for (auto _ : state) {
        links = 0;
        for (const QString &uid : qAsConst(s.taskUIDs))
            links += s.model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL")).size();
    }
    state.counters["links"] = links;
}
BENCHMARK(BM_LinkLookupsOf1000Tasks)->Unit(benchmark::kMillisecond)->Iterations(5);

// The one batch of a view build, for comparison with the lookups above.
void BM_BatchedLookupsOf1000Tasks(benchmark::State &state)
{
    Scene &s = scene();
    if (s.nodes.isEmpty())
        s.makeTaskNodes(1000);
    for (auto _ : state) {
        const AIActionMapWidget::NodeLookupScope lookups(s.view.get(), s.model.get(), s.taskUIDs);
        benchmark::DoNotOptimize(&lookups);
    }
    state.counters["tasks"] = s.taskUIDs.size();
}
BENCHMARK(BM_BatchedLookupsOf1000Tasks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames are drawn on this thread while the timing pauses, never by a
    // render thread competing with the builder.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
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
