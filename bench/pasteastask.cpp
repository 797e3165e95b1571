// Paste as Task with ten megabytes of text on one line on the clipboard
// (and, for comparison, with one word), while an ordinary project of the
// generated 50,000-task database is shown: from the command until a timer
// started with it (0 ms) fires, i.e. how long the program does not answer.
// The pasted task is removed again between the runs.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "benchdatabase.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A root with the library sidebar the main window reads.
const char kRoot[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    property var applicationHandler: 0
    function loadMapExtContainer() { loader.source = "data:text/plain,"; applicationHandler.finalizeStartup() }
    objectName: "mainWindow"
    width: 800; height: 600
    Loader { id: loader; objectName: "applicationWindowLoader_"; visible: false }
    Item {
        objectName: "menu_content_"
        property string selectedUID: ""
        property int currentTab: 1
        function changeTabBarSelection(tab) { currentTab = tab }
    }
}
)";

struct MainWindow
{
    QQmlApplicationEngine engine;
    MainWindowQMLIntegrated controller;

    bool start()
    {
        if (!AppContext::instance().preferencesHandler())
            AppContext::instance().setPreferencesHandler(new PreferencesHandler());
        // The node components of the task view compile as in the program.
        AppContext &context = AppContext::instance();
        if (context.applicationFontFamily().isEmpty())
            context.setApplicationFontFamily(QStringLiteral("Helvetica"));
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

bool removePastedTasks()
{
    QSqlQuery query(BenchDatabase::openSharedMainDatabase());
    return query.exec(QStringLiteral("delete from aiitems where name like 'PASTED:%'"));
}

void BM_PasteAsTask(benchmark::State &state)
{
    BenchDatabase::openSharedMainDatabase();
    MainWindow window;
    if (!window.start()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    // The task lands in the project that is shown.
    window.controller.taskListController()->reloadItemsBySelection(BenchDatabase::ordinaryProjectUID(), true, 0, 0,
                                                                   0, QString(), 0);
    const QString text = state.range(0) > 0 ? QString(int(state.range(0)), QLatin1Char('x')) : QStringLiteral("milk");
    QApplication::clipboard()->setText(text);
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        bool fired = false;
        clock.start();
        QTimer::singleShot(0, &window.controller, [&fired] { fired = true; });
        window.controller.pasteAsTask();
        while (!fired)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double elapsed = clock.nsecsElapsed() / 1e6;
        longest = qMax(longest, elapsed);
        state.SetIterationTime(elapsed / 1000.0);
        state.PauseTiming();
        // Whatever the command deferred runs before the task goes again.
        for (int turn = 0; turn < 3; ++turn) {
            bool settled = false;
            QTimer::singleShot(50, &window.controller, [&settled] { settled = true; });
            while (!settled)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!removePastedTasks())
            state.SkipWithError("the pasted task could not be removed");
        window.controller.taskListController()->reloadWithFilterApplied(false, false);
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_PasteAsTask)
    ->ArgName("characters")
    ->Arg(0)
    ->Arg(10 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    BenchDatabase::openSharedMainDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    removePastedTasks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
