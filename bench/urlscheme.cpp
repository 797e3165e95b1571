// On the generated 50,000-task database: one launcher badge update (the
// count, the reminders and the widget data), one kestrune: link handled by
// the main window, and a second start of the program that hands a link to
// a running instance, from process start to exit.

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "benchdatabase.h"
#include "data/dbhandler.h"
#include "platform/singleinstance.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

const char kRoot[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    property var applicationHandler: 0
    function loadMapExtContainer() { loader.source = "data:text/plain,"; applicationHandler.finalizeStartup() }
    objectName: "mainWindow"
    width: 800; height: 600
    Loader { id: loader; objectName: "applicationWindowLoader_"; visible: false }
}
)";

struct MainWindow
{
    QQmlApplicationEngine engine;
    MainWindowQMLIntegrated controller;

    bool start()
    {
        AppContext &context = AppContext::instance();
        if (!context.preferencesHandler())
            context.setPreferencesHandler(new PreferencesHandler());
        // The program's types and theme, so that the task view builds the
        // nodes of a shown list as in the program.
        if (!context.theme())
            context.setTheme(new XATheme());
        registerKestruneQmlTypes(context.theme());
        XAQMLHelper().setAppImportPath(&engine);
        controller.setEngine(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        engine.loadData(kRoot);
        QElapsedTimer waited;
        waited.start();
        while (!(controller.taskListController() && !controller.startupPrepIsRunning())) {
            if (waited.elapsed() > 30000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }
};

MainWindow *mainWindow()
{
    static MainWindow *window = [] {
        // The program's connection modes (its page cache above all) and
        // the indexes it adds to a file it opens, so that a link reads the
        // file as it does in the program.
        DBHandler handler;
        const QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
        if (!handler.applyFileModesOnConnection(db) || !handler.createExtraIndexesOnConnection(db))
            std::fprintf(stderr, "the connection was not set up as the program's\n");
        auto *made = new MainWindow;
        if (!made->start())
            std::fprintf(stderr, "the main window did not start\n");
        return made;
    }();
    return window;
}

void BM_BadgeUpdate(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    QSettings().setValue(QStringLiteral("appIconBadge"), 1);
    for (auto _ : state) {
        const int before = window->controller.recordedCalls().count(QStringLiteral("updateAppBadge"));
        window->controller.updateAppBadge();
        while (window->controller.recordedCalls().count(QStringLiteral("updateAppBadge")) == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        window->controller.clearRecordedCalls();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BadgeUpdate)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LinkHandled(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    const QUrl project(QStringLiteral("kestrune:///openproject?uid=") + BenchDatabase::biggestProjectUID());
    const QUrl inbox(QStringLiteral("kestrune:///open"));
    bool toProject = true;
    for (auto _ : state) {
        emit window->controller.osxSupport()->customURLSchemeTriggered(toProject ? project : inbox);
        toProject = !toProject;
    }
}
BENCHMARK(BM_LinkHandled)->Unit(benchmark::kMillisecond)->Iterations(10);

// A link to the biggest project up to the moment the task view starts to
// fill its scene with the loaded list: what the link itself costs, without
// the nodes the view then builds for every shown task. An ordinary project
// is shown before each (untimed), so the scene emptied on the way is small.
void BM_LinkListLoaded(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    const QUrl project(QStringLiteral("kestrune:///openproject?uid=") + BenchDatabase::biggestProjectUID());
    const QUrl ordinary(QStringLiteral("kestrune:///openproject?uid=") + BenchDatabase::ordinaryProjectUID());
    QElapsedTimer clock;
    qint64 loadedAt = -1;
    const QMetaObject::Connection started =
        QObject::connect(window->controller.taskView(), &AIActionMapWidget::sceneBuildStarted, [&] {
            if (loadedAt < 0)
                loadedAt = clock.nsecsElapsed();
        });
    for (auto _ : state) {
        emit window->controller.osxSupport()->customURLSchemeTriggered(ordinary);
        loadedAt = -1;
        clock.start();
        emit window->controller.osxSupport()->customURLSchemeTriggered(project);
        if (loadedAt < 0) {
            state.SkipWithError("the view did not start a build");
            break;
        }
        state.SetIterationTime(double(loadedAt) / 1e9);
    }
    QObject::disconnect(started);
}
BENCHMARK(BM_LinkListLoaded)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// One link of each kind, handled while the list shown before it is complete
// (as a user's is), from its arrival until the view has made the rows in
// view; the rest of a long list follows from the event loop, untimed.
void BM_LinkOfEachKind(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    AIActionMapWidget *view = window->controller.taskView();
    const QString biggest = QStringLiteral("kestrune:///openproject?uid=") + BenchDatabase::biggestProjectUID();
    const QString ordinary = QStringLiteral("kestrune:///openproject?uid=") + BenchDatabase::ordinaryProjectUID();
    const QString inbox = QStringLiteral("kestrune:///open");
    const QString add = QStringLiteral("kestrune:///add?name=Call%20the%20plumber");
    const QStringList links{inbox, add, ordinary, biggest};
    const QUrl link(links.at(int(state.range(0))));
    // Shown before each run: another list, so the link changes what is shown.
    const QUrl before(state.range(0) < 2 ? ordinary : inbox);
    const auto settle = [view] {
        QElapsedTimer waited;
        waited.start();
        while ((!view->isSceneComplete() || view->isReloadPending() || view->retiredItemCount() > 0)
               && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        // The program's event loop deletes the replaced lists' models; this
        // loop, run outside of any, has to ask for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QElapsedTimer clock;
    for (auto _ : state) {
        emit window->controller.osxSupport()->customURLSchemeTriggered(before);
        settle();
        clock.start();
        emit window->controller.osxSupport()->customURLSchemeTriggered(link);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["made_nodes"] = view->madeNodeCount();
        settle();
    }
}
BENCHMARK(BM_LinkOfEachKind)
    ->ArgName("inbox_add_ordinary_biggest")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

void BM_SecondStartHandsOver(benchmark::State &state)
{
    // This process plays the running program; the real one is the later start.
    SingleInstance running;
    if (!running.listen()) {
        state.SkipWithError("cannot listen");
        return;
    }
    int received = 0;
    QObject::connect(&running, &SingleInstance::urlReceived, &running, [&received] { ++received; });
    // Spawned without copying this big process's memory map (as a fork
    // would), so the time is the later start's own. Its message waits in
    // the socket, read between the runs.
    const QByteArray program(KESTRUNE_PROGRAM);
    QByteArray link("kestrune:///open");
    char *arguments[] = {const_cast<char *>(program.constData()), link.data(), nullptr};
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ) != 0
            || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the later start did not hand over");
            break;
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto milliseconds = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    const double childCpu = milliseconds(after.ru_utime) - milliseconds(before.ru_utime)
                            + milliseconds(after.ru_stime) - milliseconds(before.ru_stime);
    state.counters["later_start_cpu_ms"] = state.iterations() ? childCpu / double(state.iterations()) : 0.0;
    // The last message may still wait in the socket.
    QElapsedTimer waited;
    waited.start();
    while (received < int(state.iterations()) && waited.elapsed() < HandOver::messageTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.counters["links_received"] = received;
}
BENCHMARK(BM_SecondStartHandsOver)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    mainWindow();
    std::printf("generated %d tasks and started in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
