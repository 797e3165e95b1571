// Exporting the biggest project of the generated 50,000-task database
// (5,000 tasks): the HTML report with the fullest shipped template written
// to a file, the CSV file, and the list mail's body (the filled list-mail
// template and its plain text).

#include "core/clock.h"
#include "benchdatabase.h"
#include "data/xadbhelper.h"
#include "platform/xaosxhelper.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Loads the biggest project into a widget without showing a window. Each benchmark builds its own
// before its timed loop, so the load is not part of the measured time.
struct Shown
{
    // Declared before the widget because members are built in this order and the widget's
    // constructor is given its address.
    QObject owner;
    std::unique_ptr<AIActionDockWidget> widget;

    Shown()
        : widget(std::make_unique<AIActionDockWidget>(BenchDatabase::openSharedMainDatabase(), &owner))
    {
        widget->reloadItemsBySelection(BenchDatabase::biggestProjectUID(), false, 0, 0, 0, QString(), 0);
    }
    ~Shown()
    {
        // The widget goes first, so deletions it posts while being torn down are already queued
        // for the next line. No event loop runs in this program, so they have to be delivered by
        // hand or they would linger into the next benchmark.
        widget.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_ReportOfBiggestProject(benchmark::State &state)
{
    Shown shown;
    const QString html = XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("ActionTableFull.html"));
    QTemporaryDir dir;
    for (auto _ : state) {
        shown.widget->exportWithTemplateRequested(html, dir.path());
        // Emptying the folder is not timed, and it lets every round export into an empty folder.
        state.PauseTiming();
        for (const QString &file : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(file));
        state.ResumeTiming();
    }
    // Composed once more after the loop, so measuring the UTF-8 size costs no timed work.
    state.counters["bytes"] = double(shown.widget->composeHTMLFromTemplate(html).toUtf8().size());
}
BENCHMARK(BM_ReportOfBiggestProject)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CSVOfBiggestProject(benchmark::State &state)
{
    Shown shown;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.widget->grabCSVToFile(path));
    state.counters["rows"] = double(shown.widget->composeCSVList().size());
}
BENCHMARK(BM_CSVOfBiggestProject)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListMailBodyOfBiggestProject(benchmark::State &state)
{
    Shown shown;
    const QString mail = XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("OSXMailTemplateForList.html"));
    // Lives outside the loop so that the last round's length can be reported; it counts UTF-16
    // units, not bytes.
    int characters = 0;
    for (auto _ : state) {
        const QString body = XAOSXHelper::mailBody(shown.widget->composeHTMLFromTemplate(mail, true));
        characters = body.size();
        benchmark::DoNotOptimize(characters);
    }
    state.counters["characters"] = characters;
}
BENCHMARK(BM_ListMailBodyOfBiggestProject)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // The platform plugin is chosen when QGuiApplication is constructed, so this must come before
    // it. A platform already set in the environment is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-bench"));
    QElapsedTimer timer;
    timer.start();
    // Opened here first so that the printed time covers generating, before any benchmark asks for
    // the shared database.
    BenchDatabase::openSharedMainDatabase();
    std::printf("generated %d tasks in %lld ms\n", BenchDatabase::taskCount(), timer.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
