// Two main window commands that reach outside, as the program runs them:
// importing 2,000 reminders in 10 lists from the calendar store into a new
// project tree, and switching from a small database to the generated
// 50,000-task database until its inbox is shown.

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "benchdatabase.h"
#include "core/calendarstore.h"
#include "core/clock.h"
#include "core/xadialogscript.h"
#include "data/dbhandler.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Together with kRemindersPerList this fixes the number each import must add, 10 * 200 = 2000;
// BM_ImportTwoThousandReminders fails on any other count.
constexpr int kLists = 10;
constexpr int kRemindersPerList = 200;

// The Loader source is a relative name, resolved against the folder of main.qml, so start() must
// write Container.qml beside it. onLoaded fires only once that item exists, and applicationHandler
// must hold an object by then, because the initial 0 has no finalizeStartup().
const char kRoot[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    property var applicationHandler: 0
    function loadMapExtContainer() { loader.source = "Container.qml" }
    objectName: "mainWindow"
    width: 800; height: 600
    Loader {
        id: loader
        objectName: "applicationWindowLoader_"
        visible: false
        onLoaded: applicationHandler.finalizeStartup()
    }
}
)";

const char kContainer[] = R"(import QtQuick 2.12
Item {
    objectName: "mapLayoutItem"
    property bool topBarExtendsWindowTitle: true
    function preloadInspector() {}
    function preloadProjectInspector() {}
    function preloadContextInspector() {}
    function preloadDashboardInspector() {}
}
)";

// Ten lists of 200 reminders: every other one due, every fifth completed,
// every tenth with a link, all with a short note.
class BenchReminderStore : public CalendarStore
{
public:
    QList<Calendar> calendars() const override { return {}; }
    // The identifiers "list-0" to "list-9" made here are what reminders() takes as its argument
    // and puts into the titles.
    QList<ReminderList> reminderLists() const override
    {
        QList<ReminderList> lists;
        for (int list = 0; list < kLists; ++list)
            lists.append({QStringLiteral("List %1").arg(list), QStringLiteral("list-%1").arg(list)});
        return lists;
    }
    // Builds the same items on each call and keeps no state, so a fresh store for each import
    // delivers the same data.
    QList<Reminder> reminders(const QString &listIdentifier) const override
    {
        QList<Reminder> items;
        // A fixed day in UTC keeps the data independent of the day and the time zone of the run.
        const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        for (int n = 0; n < kRemindersPerList; ++n) {
            Reminder item;
            item.title = QStringLiteral("Reminder %1 of %2").arg(n).arg(listIdentifier);
            item.notes = QStringLiteral("A note for reminder %1").arg(n);
            // Reminder 10 passes all three tests: due 11 March (10 % 30 = 10), completed 26
            // February (10 % 7 = 3 days before the base) and given a link. Reminder 32 is only
            // due, on 3 March, and reminder 7 has a title and a note alone.
            if (n % 2 == 0)
                item.dueDate = base.addDays(n % 30);
            if (n % 5 == 0) {
                item.completed = true;
                item.completionDate = base.addDays(-(n % 7));
            }
            if (n % 10 == 0)
                item.url = QStringLiteral("https://example.org/item/%1").arg(n);
            items.append(item);
        }
        return items;
    }
};

struct Files
{
    QTemporaryDir dir;
    QString small;
    QString big;
};

// Made on the first call and kept until the program exits, when QTemporaryDir removes the folder
// with both databases. main() fills in the two paths before a benchmark reads them.
Files &files()
{
    static Files made;
    return made;
}

// Only changes the stored preference; the caller must then have the database opened, through
// DBHandler at first and through databasePreferencesChanged() later. The default QSettings needs
// the organisation and application names that main() sets.
bool selectDatabase(const QString &path)
{
    QSettings settings;
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
    // Writes the values out now rather than at some later turn of the event loop.
    settings.sync();
    return true;
}

struct MainWindow
{
    QQmlApplicationEngine engine;
    MainWindowQMLIntegrated controller;

    // Brings the window up and returns true once the task list, its model and the task view exist
    // and the start-up preparation has ended. Handlers, theme and QML types come first, since
    // loading the QML may already need them.
    bool start()
    {
        AppContext &context = AppContext::instance();
        if (!context.preferencesHandler())
            context.setPreferencesHandler(new PreferencesHandler());
        // The program's types and theme, so that the task view builds its
        // nodes as in the program.
        if (!context.theme())
            context.setTheme(new XATheme());
        registerKestruneQmlTypes(context.theme());
        XAQMLHelper().setAppImportPath(&engine);
        const QString folder = files().dir.path();
        QFile root(folder + QStringLiteral("/main.qml"));
        QFile container(folder + QStringLiteral("/Container.qml"));
        // A write result of 0 or -1 counts as a failure, as does a file that does not open.
        if (!root.open(QIODevice::WriteOnly) || root.write(kRoot) <= 0 || !container.open(QIODevice::WriteOnly)
            || container.write(kContainer) <= 0)
            return false;
        // Closing flushes the buffered text; the engine reads both files from disk.
        root.close();
        container.close();
        controller.setEngine(&engine);
        // Connected before load(), which can emit objectCreated before it returns for a local
        // file; a later connection would miss the root object.
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        engine.load(QUrl::fromLocalFile(folder + QStringLiteral("/main.qml")));
        QElapsedTimer waited;
        waited.start();
        // No exec() runs in this program, so start-up advances only while this loop handles
        // events. After 60 seconds it gives up.
        while (!(controller.taskListController() && controller.taskView() && !controller.startupPrepIsRunning()
                 && controller.taskListController()->model())) {
            if (waited.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }
};

// Both benchmarks share one window, built on the first call and never deleted. The small database
// is selected and opened before the window starts. Failures are only printed, so the result is
// never null but may be a window that did not finish starting.
MainWindow *mainWindow()
{
    static MainWindow *window = [] {
        selectDatabase(files().small);
        DBHandler handler;
        if (!handler.createAndOpenMasterDBConnection())
            std::fprintf(stderr, "the small database did not open\n");
        auto *made = new MainWindow;
        if (!made->start())
            std::fprintf(stderr, "the main window did not start\n");
        return made;
    }();
    return window;
}

// Counts on the open MASTER connection, whichever database that is. The false argument keeps Qt
// from opening a closed connection; -1 means the query failed.
int taskCount()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER"), false));
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next() ? query.value(0).toInt() : -1;
}

void BM_ImportTwoThousandReminders(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    XAOSXSupport::setEventStoreMaker([] { return std::make_unique<BenchReminderStore>(); });
    // Answers each question with result 1, so no dialog waits for a user during the import.
    XADialogScript::install([](const XADialogScript::Question &) {
        XADialogScript::Answer answer;
        answer.result = 1;
        return answer;
    });
    int imported = 0;
    for (auto _ : state) {
        const int before = taskCount();
        window->controller.importFromOSXReminders();
        state.PauseTiming();
        // The difference covers this pass alone. Imported tasks stay in the database, so each
        // later pass starts from a larger one; the check after the loop sees the last pass.
        imported = taskCount() - before;
        // Without a running exec() loop, objects given to deleteLater() need this explicit call.
        // It runs while the timer is paused, so the clean-up is not measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    XADialogScript::uninstall();
    state.counters["tasks_per_import"] = imported;
    if (imported != kLists * kRemindersPerList)
        state.SkipWithError("not every reminder was imported");
}
BENCHMARK(BM_ImportTwoThousandReminders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Each pass starts on the small database with the timer running and ends back on it with the timer
// paused, so every timed switch goes in the same direction.
void BM_SwitchToBigDatabaseAndShowInbox(benchmark::State &state)
{
    MainWindow *window = mainWindow();
    window->controller.goToInbox();
    QCoreApplication::processEvents();
    int inboxRows = 0;
    for (auto _ : state) {
        selectDatabase(files().big);
        window->controller.databasePreferencesChanged();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const ActionModel *shown = window->controller.taskListController()->model();
        // -1 stands for no model or a model showing something else, 0 for an empty inbox; both
        // fail the check below. rowCount() without a parent counts top-level rows, not subtasks.
        inboxRows = shown && shown->currentModelUID() == QLatin1String("GLOBAL INBOX") ? shown->rowCount() : -1;
        // Back to the small database, untimed.
        selectDatabase(files().small);
        window->controller.databasePreferencesChanged();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["inbox_top_rows"] = inboxRows;
    if (inboxRows <= 0)
        state.SkipWithError("the big database's inbox was not shown");
}
BENCHMARK(BM_SwitchToBigDatabaseAndShowInbox)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // The settings and the windows stay the benchmark's own.
    QTemporaryDir home;
    // Set before the first QSettings is made, since Qt looks up the settings folder from it.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window is shown at the end of start-up; without a display it draws
    // in software.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));

    QElapsedTimer timer;
    timer.start();
    files().small = files().dir.filePath(QStringLiteral("small.odb"));
    files().big = files().dir.filePath(QStringLiteral("big.odb"));
    BenchDatabase small;
    BenchDatabase big;
    // The || stops at the first failure, so the big database is not generated when the small one
    // fails. The time printed below covers both.
    if (!small.generate(files().small, 400) || !big.generate(files().big)) {
        std::fprintf(stderr, "the databases could not be generated: %s%s\n", qPrintable(small.errorText()),
                     qPrintable(big.errorText()));
        return 1;
    }
    std::printf("generated the databases in %lld ms\n", timer.elapsed());
    // Runs after QApplication has taken its own options out of argv, and before the benchmarks,
    // which depend on the flags read here.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
