// Undo of a drop of 50 tasks in the biggest project of the generated
// 50,000-task database, and the counter refresh after a move between two
// projects, through the main window controller as the program runs it.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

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
        // The theme, the QML types and the program's module folders, as
        // start-up sets them up: without them no task node can be made.
        if (context.applicationFontFamily().isEmpty())
            context.setApplicationFontFamily(QStringLiteral("Helvetica"));
        if (!context.theme())
            context.setTheme(new XATheme());
        registerKestruneQmlTypes(context.theme());
        context.theme()->reload();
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
        BenchDatabase::openSharedMainDatabase();
        auto *made = new MainWindow;
        if (!made->start())
            std::fprintf(stderr, "the main window did not start\n");
        made->controller.taskListController()->reloadItemsBySelection(
            BenchDatabase::biggestProjectUID(), true, 0, 0, 0, QString(), 0);
        return made;
    }();
    return window;
}

QStringList stringList(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(BenchDatabase::openSharedMainDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList result;
    if (query.exec())
        while (query.next())
            result << query.value(0).toString();
    return result;
}

void BM_UndoDropOfFiftyTasks(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    AIActionDockWidget *list = window->controller.taskListController();
    const QString project = BenchDatabase::biggestProjectUID();
    // Fifty open top-level tasks without subtasks, dropped under another.
    const QStringList tops = stringList(
        QStringLiteral("select uid from aiitems a where aiprojects_uid=?"
                       " and (super_uid is null or super_uid='')"
                       " and (deleted_flag is null or deleted_flag=0) and not exists (select 1 from aiitems b"
                       " where b.super_uid=a.uid) order by uid limit 51"),
        {project});
    if (tops.size() < 51) {
        state.SkipWithError("too few top-level tasks");
        return;
    }
    const QString parent = tops.first();
    const QStringList moved = tops.mid(1);
    QStringList oldParents;
    QStringList newParents;
    for (int i = 0; i < moved.size(); ++i) {
        oldParents << QString();
        newParents << parent;
    }
    auto *record = new UndoRedoObject(UndoRedoObject::NewParentsOfDrop, parent, QStringLiteral("super_uid"),
                                      oldParents, moved, list, newParents);
    window->controller.gotNewUndoObject(record);
    // The drop itself, as redo writes it.
    window->controller.undo();
    window->controller.redo();

    int reloads = 0;
    QObject::connect(list, &AIActionDockWidget::actionModelChanged, list, [&reloads] { ++reloads; });
    int undos = 0;
    for (auto _ : state) {
        window->controller.undo();
        ++undos;
        state.PauseTiming();
        window->controller.redo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["reloads_per_undo"] = double(reloads) / double(2 * undos);
}
BENCHMARK(BM_UndoDropOfFiftyTasks)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CountersAfterMoveBetweenProjects(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    const QString from = BenchDatabase::biggestProjectUID();
    const QString to = BenchDatabase::ordinaryProjectUID();
    const QStringList tasks = stringList(
        QStringLiteral("select uid from aiitems where aiprojects_uid=? and super_uid is null limit 1"),
        {from});
    if (tasks.isEmpty()) {
        state.SkipWithError("no task to move");
        return;
    }
    QSqlQuery move(BenchDatabase::openSharedMainDatabase());
    move.prepare(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"));
    move.addBindValue(to);
    move.addBindValue(tasks.first());
    move.exec();
    for (auto _ : state)
        window->controller.itemCountInCurrentListChanged(tasks.first(), from);
}
BENCHMARK(BM_CountersAfterMoveBetweenProjects)->Unit(benchmark::kMillisecond)->Iterations(20);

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
    mainWindow();
    std::printf("generated %d tasks and started in %lld ms\n", BenchDatabase::taskCount(),
                timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
