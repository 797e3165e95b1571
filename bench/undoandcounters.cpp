// Undo of a drop of 50 tasks and of one completion in the biggest project of
// the generated 50,000-task database, a completion and a title edit there,
// and the counter refresh after a move between two projects, through the
// main window controller as the program runs it, in the program's own main
// window.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/mainwindow/xamenubarmodel.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/theme/themeimageprovider.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QPersistentModelIndex>
#include <QScopedPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <memory>

namespace {

// The program's own main window, made as start-up makes it: the same
// context values, the same QML file and the controller's own handling of
// its creation, so that a command's figures include what the sidebar, the
// inspector, the menus and the top bar do with it.
struct MainWindow
{
    QQmlApplicationEngine engine;
    MainWindowQMLIntegrated controller;

    bool start()
    {
        AppContext &context = AppContext::instance();
        if (!context.preferencesHandler())
            context.setPreferencesHandler(new PreferencesHandler());
        if (context.applicationFontFamily().isEmpty())
            context.setApplicationFontFamily(QStringLiteral("Helvetica"));
        if (!context.theme())
            context.setTheme(new XATheme());
        if (!context.globalsHandler())
            context.setGlobalsHandler(new XAGlobalsHandler());
        registerKestruneQmlTypes(context.theme());
        context.theme()->reload();
        controller.setEngine(&engine);
        XAQMLHelper().setAppImportPath(&engine);
        ThemeImageProvider::install(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QQmlContext *root = engine.rootContext();
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::showOnStartup), true);
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::showAsVibrancy), false);
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::windowTopInset), QVariant(0));
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::windowX), QVariant(0));
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::windowY), QVariant(0));
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::windowWidth), 1280);
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::windowHeight), 900);
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::globalsHandler), context.globalsHandler());
        root->setContextProperty(QLatin1String(QmlNames::MainWindow::menuBarModel),
                                 QVariant::fromValue<QObject *>(controller.menuBarModel()));
        engine.load(QUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml")));
        if (engine.rootObjects().isEmpty())
            return false;
        QElapsedTimer waited;
        waited.start();
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        // Started as a user sees it: the window on the screen, drawing.
        while (!(controller.taskListController() && !controller.startupPrepIsRunning() && window
                 && window->isExposed())) {
            if (waited.elapsed() > 30000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

    // The biggest project chosen as a user chooses a list, selected in the
    // sidebar and shown, its first screen made.
    bool showBiggestProject()
    {
        AIActionDockWidget *list = controller.taskListController();
        const QString project = BenchDatabase::biggestProjectUID();
        if (list->currentSelectionUID() == project)
            return true;
        controller.goToUID(project);
        QElapsedTimer waited;
        waited.start();
        while ((list->currentSelectionUID() != project || !list->model()) && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return list->currentSelectionUID() == project;
    }
};

MainWindow *mainWindow()
{
    static MainWindow *window = [] {
        BenchDatabase::openSharedMainDatabase();
        auto *made = new MainWindow;
        // Without the window or the list no figure would mean what it says.
        if (!made->start() || !made->showBiggestProject()) {
            std::fprintf(stderr, "the main window did not start with the biggest project shown\n");
            std::exit(1);
        }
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
    // The drop itself, then its record: a replay writes only tasks that
    // still hold what the record left.
    for (const QString &uid : moved)
        list->model()->setSuperUIDForUID(parent, uid, QString(), true);
    auto *record = new UndoRedoObject(UndoRedoObject::NewParentsOfDrop, parent, QStringLiteral("super_uid"),
                                      oldParents, moved, list, newParents);
    window->controller.gotNewUndoObject(record);

    int reloads = 0;
    // Counted only while this benchmark runs: the list outlives it.
    const QScopedPointer<QObject> counting(new QObject);
    QObject::connect(list, &AIActionDockWidget::actionModelChanged, counting.data(), [&reloads] { ++reloads; });
    // How many of the fifty tasks are top-level now: fifty after each undo,
    // none after each redo, or the record was dropped and nothing replayed.
    const auto topLevel = [&moved] {
        QSqlQuery query(BenchDatabase::openSharedMainDatabase());
        query.prepare(QStringLiteral("select count(*) from aiitems where uid in ('") + moved.join(QStringLiteral("','"))
                      + QStringLiteral("') and (super_uid is null or super_uid='')"));
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    };
    int undos = 0;
    int movedBack = 0;
    for (auto _ : state) {
        window->controller.undo();
        ++undos;
        state.PauseTiming();
        movedBack += topLevel();
        window->controller.redo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (topLevel() != 0)
            state.SkipWithError("redo did not drop the tasks again");
        state.ResumeTiming();
    }
    if (movedBack != undos * int(moved.size()))
        state.SkipWithError("undo did not move the fifty tasks back");
    state.counters["reloads_per_undo"] = double(reloads) / double(2 * undos);
    state.counters["rows_moved_back"] = double(movedBack) / double(undos);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_UndoDropOfFiftyTasks)->Unit(benchmark::kMillisecond)->Iterations(5);

// Runs what a command left for the event loop: its short timers, posted
// events and deferred deletes, until the condition holds and nothing is
// left to do at once.
template<typename Done>
bool settle(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Undo of one completion in the biggest project while that project is the
// shown list, until the events it posted have run.
void BM_UndoOfOneCompletion(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    AIActionDockWidget *list = window->controller.taskListController();
    const QString project = BenchDatabase::biggestProjectUID();
    if (!window->showBiggestProject()) {
        state.SkipWithError("the biggest project was not shown");
        return;
    }
    const QStringList open = stringList(
        QStringLiteral("select uid from aiitems where aiprojects_uid=? and completed_dt is null"
                       " and (deleted_flag is null or deleted_flag=0) order by uid limit 1"),
        {project});
    if (open.isEmpty() || !list->model()) {
        state.SkipWithError("no open task in the biggest project");
        return;
    }
    const QString uid = open.first();
    // Every node made, as after the list's first frame and its slices: the
    // figures are those of the undo, not of the scene still being made.
    list->actionMapWidget()->nodes();
    settle([] { return true; });
    // The completion as the check box makes it: the write, then its record.
    list->model()->checkAndMarkAsCompleted(uid);
    window->controller.gotNewUndoObject(new UndoRedoObject(UndoRedoObject::CompleteOrReopen, uid,
                                                           QStringLiteral("completed_dt"), QString(),
                                                           QDateTime::currentDateTime(), list, QVariant()));
    int reloads = 0;
    // Counted only while this benchmark runs: the list outlives it.
    const QScopedPointer<QObject> counting(new QObject);
    QObject::connect(list, &AIActionDockWidget::actionModelChanged, counting.data(), [&reloads] { ++reloads; });
    // Written so that the UID's index answers: "completed_dt is null" reads
    // as an equality on the completion-date indexes, and every poll would
    // walk the open tasks of the whole file inside the timed undo.
    const auto reopened = [&uid] {
        return stringList(QStringLiteral("select completed_dt from aiitems where uid=? and not (completed_dt is not null)"),
                          {uid})
                   .size()
               == 1;
    };
    int undos = 0;
    int reopenings = 0;
    for (auto _ : state) {
        window->controller.undo();
        const bool settled = settle(reopened);
        ++undos;
        state.PauseTiming();
        reopenings += settled ? 1 : 0;
        window->controller.redo();
        if (!settle([&reopened] { return !reopened(); }))
            state.SkipWithError("redo did not complete the task again");
        state.ResumeTiming();
    }
    // Every undo reopened the task: the record was replayed, not dropped.
    if (reopenings != undos)
        state.SkipWithError("undo did not reopen the task");
    state.counters["reloads_per_undo"] = double(reloads) / double(2 * undos);
    state.counters["rows_shown"] = double(list->model()->rowCount());
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_UndoOfOneCompletion)->Unit(benchmark::kMillisecond)->Iterations(10);

// An open task of the biggest project that the shown list holds, its node
// made: the row a user would click.
QModelIndex shownOpenTask(MainWindow *window)
{
    AIActionDockWidget *list = window->controller.taskListController();
    if (!window->showBiggestProject())
        return {};
    settle([] { return true; });
    const QStringList open = stringList(
        QStringLiteral("select uid from aiitems a where aiprojects_uid=? and completed_dt is null"
                       " and (deleted_flag is null or deleted_flag=0) and not exists (select 1 from aiitems b"
                       " where b.super_uid=a.uid) order by uid limit 50"),
        {BenchDatabase::biggestProjectUID()});
    ActionModel *model = list->model();
    if (!model)
        return {};
    // Every node made, as after the list's first frame and its slices: the
    // figures are those of the command, not of the scene still being made.
    list->actionMapWidget()->nodes();
    settle([] { return true; });
    for (const QString &uid : open) {
        const QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid() && model->data(index.sibling(index.row(), ActionModel::RepeatColumn)).toString().isEmpty())
            return index;
    }
    return {};
}

bool isCompleted(const QString &uid)
{
    return stringList(QStringLiteral("select uid from aiitems where uid=? and completed_dt is not null"), {uid})
               .size()
           == 1;
}

// A task of the biggest project's shown list, with the list's reloads
// counted only while one benchmark runs: the list outlives it.
struct ShownTask
{
    AIActionDockWidget *list = nullptr;
    AIActionMapWidget *view = nullptr;
    QPersistentModelIndex row;
    int reloads = 0;
    QScopedPointer<QObject> counting;

    explicit ShownTask(MainWindow *window)
        : list(window->controller.taskListController())
        , view(list->actionMapWidget())
        , row(shownOpenTask(window))
        , counting(new QObject)
    {
        QObject::connect(list, &AIActionDockWidget::actionModelChanged, counting.data(), [this] { ++reloads; });
    }
};

// A task of the biggest project completed with its check box while that
// project is the shown list, until the list, its node and the counts settled.
void BM_CompleteOneTask(benchmark::State &state)
{
    ShownTask shown(mainWindow());
    if (!shown.row.isValid()) {
        state.SkipWithError("no open task shown in the biggest project");
        return;
    }
    AIActionDockWidget *list = shown.list;
    AIActionMapWidget *view = shown.view;
    const QPersistentModelIndex &row = shown.row;
    const int &reloads = shown.reloads;
    const QString uid = row.sibling(row.row(), ActionModel::UidColumn).data().toString();
    int completions = 0;
    for (auto _ : state) {
        view->toggleCompletedForIndex(row);
        if (!settle([&uid] { return isCompleted(uid); }))
            state.SkipWithError("the check box did not complete the task");
        ++completions;
        state.PauseTiming();
        view->toggleCompletedForIndex(row);
        if (!settle([&uid] { return !isCompleted(uid); }))
            state.SkipWithError("the check box did not reopen the task");
        state.ResumeTiming();
    }
    state.counters["reloads_per_completion"] = double(reloads) / double(2 * completions);
    state.counters["rows_shown"] = double(list->model()->rowCount());
    state.counters["nodes"] = double(view->nodes().size());
}
BENCHMARK(BM_CompleteOneTask)->Unit(benchmark::kMillisecond)->Iterations(10);

// A title edit of a task of the biggest project as the inspector writes it,
// until the list, its node and the inspector settled.
void BM_EditOneTitle(benchmark::State &state)
{
    ShownTask shown(mainWindow());
    if (!shown.row.isValid()) {
        state.SkipWithError("no open task shown in the biggest project");
        return;
    }
    AIActionDockWidget *list = shown.list;
    AIActionMapWidget *view = shown.view;
    const QPersistentModelIndex &row = shown.row;
    const int &reloads = shown.reloads;
    int edits = 0;
    for (auto _ : state) {
        const QString title = QStringLiteral("Edited title %1").arg(++edits);
        view->dataChangedByIndex(row, QString(), QStringLiteral("name"), title);
        settle([] { return true; });
        state.PauseTiming();
        if (row.sibling(row.row(), ActionModel::getColumnFromFieldName(QStringLiteral("name"))).data().toString()
            != title)
            state.SkipWithError("the title was not written");
        state.ResumeTiming();
    }
    state.counters["reloads_per_edit"] = double(reloads) / double(edits);
    state.counters["rows_shown"] = double(list->model()->rowCount());
    state.counters["nodes"] = double(view->nodes().size());
}
BENCHMARK(BM_EditOneTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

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
