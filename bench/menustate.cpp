// The Edit menu's state (updateMenuEdit) while a shared project the user
// joined read-only is selected in the library, on the generated 50,000-task
// database, with one of its tasks selected and text on the clipboard.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A root with the library sidebar's selection, which the Edit menu reads.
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

void BM_UpdateMenuEditReadOnlyProject(benchmark::State &state)
{
    BenchDatabase::openSharedMainDatabase();
    const QString project = BenchDatabase::ordinaryProjectUID();
    // The project becomes one the user joined read-only (a share tag, no
    // publish right) for this run, and is given back afterwards.
    QSqlQuery share(BenchDatabase::openSharedMainDatabase());
    share.prepare(QStringLiteral("select informonprogress, publish_flag from aiprojects where uid=?"));
    share.addBindValue(project);
    if (!share.exec() || !share.next()) {
        state.SkipWithError("no ordinary project");
        return;
    }
    const QVariant oldTag = share.value(0);
    const QVariant oldPublish = share.value(1);
    share.finish();
    auto setShare = [&project](const QVariant &tag, const QVariant &publish) {
        QSqlQuery write(BenchDatabase::openSharedMainDatabase());
        write.prepare(QStringLiteral("update aiprojects set informonprogress=?, publish_flag=? where uid=?"));
        write.addBindValue(tag);
        write.addBindValue(publish);
        write.addBindValue(project);
        return write.exec();
    };
    if (!setShare(QStringLiteral("TEAM"), QStringLiteral("0"))) {
        state.SkipWithError("the project could not be shared");
        return;
    }

    MainWindow window;
    if (!window.start()) {
        setShare(oldTag, oldPublish);
        state.SkipWithError("the main window did not start");
        return;
    }
    AIActionDockWidget *list = window.controller.taskListController();
    list->reloadItemsBySelection(project, true, 0, 0, 0, QString(), 0);
    AIActionMapWidget *view = window.controller.taskView();
    if (QObject *sidebar = window.engine.rootObjects().value(0)->findChild<QObject *>(QStringLiteral("menu_content_")))
        sidebar->setProperty("selectedUID", project);
    QItemSelectionModel *selection = view->selectionModel();
    if (selection && selection->model() && selection->model()->rowCount() > 0)
        selection->setCurrentIndex(selection->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::clipboard()->setText(QStringLiteral("milk"));

    for (auto _ : state)
        window.controller.updateMenuEdit();

    // The read-only project disables the add entries: the figure is the
    // read-only path.
    QAction *add = window.controller.menuAction(QStringLiteral("addNewItemAsDefault"));
    state.counters["add_enabled"] = add && add->isEnabled() ? 1 : 0;
    state.counters["selected_rows"] = list->selectedRows().count();
    setShare(oldTag, oldPublish);
}
BENCHMARK(BM_UpdateMenuEditReadOnlyProject)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
    return 0;
}
