// From process start to a usable inbox, on the generated 50,000-task
// database and on an empty one: the program runs as a user starts it (on the
// display the runner gives it, a virtual screen with OpenGL) and notes when
// it reaches each phase. The counters give each phase's share and the
// minimum and median of the milestones, in milliseconds from process start:
// the main window loaded, the inbox usable (end of finalize), its first
// frame drawn and the library counts filled in.
//
// Each start gets a fresh home, settings and copy of the file, but the cache
// folder is kept from one start to the next, as on a user's machine: the
// font cache, the compiled QML and the compiled shaders are made by the very
// first start after installing and read by every later one. That first start
// runs untimed before the others, and its own milestones are reported apart
// ("first start …"), so the cost of empty caches stays visible.
#include "core/clock.h"
#include "benchdatabase.h"
#include "data/dbhandler.h"
#include "generatedfile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char *const kPhases[] = {"process", "application", "database-open", "root-object", "root-object-done",
                               "finalize", "inbox-loaded", "finalize-done", "first-frame", "library-counts-done"};

// The milestones reported as minimum and median.
const char *const kMilestones[] = {"main-window-loaded", "finalize-done", "first-frame", "library-counts-done"};

constexpr int kRuns = 10;

QTemporaryDir &files()
{
    static QTemporaryDir dir;
    return dir;
}

// The 50,000-task file, made once per run of the benchmark.
QString generatedFile()
{
    static QString path;
    if (path.isEmpty()) {
        const QString target = files().filePath(QStringLiteral("generated.odb"));
        BenchDatabase generator;
        if (generator.generate(target))
            path = target;
        else
            std::fprintf(stderr, "generating the database failed: %s\n", qPrintable(generator.errorText()));
    }
    return path;
}

// A file with the program's tables and indexes and no rows.
QString emptyFile()
{
    static QString path;
    if (path.isEmpty()) {
        const QString target = files().filePath(QStringLiteral("empty.odb"));
        const bool ok = GeneratedFile::write(
            target, QStringLiteral("startup-bench-empty"),
            [](QSqlDatabase db) {
                DBHandler handler;
                return handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db);
            },
            [](QSqlDatabase) { return true; });
        if (ok)
            path = target;
    }
    return path;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// One start in a fresh home folder with a copy of file; the marks of the
// phases in milliseconds of the wall clock, empty when the start did not end
// with the library counts filled in (the reason in *why).
QMap<QString, qint64> startOnce(const QString &file, const QString &cache, QString *why)
{
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
    QDir().mkpath(data);
    QFile::copy(file, data + QStringLiteral("/kestruneme.odb"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("KESTRUNE_STARTUP_TIMES"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (!output.contains("STARTUP library-counts-done") && program.state() != QProcess::NotRunning
           && waited.elapsed() < 120000) {
        program.waitForReadyRead(100);
        output += program.readAllStandardError();
    }
    program.kill();
    program.waitForFinished(30000);
    output += program.readAllStandardError();
    QMap<QString, qint64> marks;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 3 && fields.at(0) == "STARTUP")
            marks.insert(QString::fromLatin1(fields.at(1)), fields.at(2).toLongLong());
    }
    for (const char *milestone : kMilestones) {
        if (!marks.contains(QString::fromLatin1(milestone))) {
            // The last lines of the program say why.
            const QList<QByteArray> lines = output.trimmed().split('\n');
            *why = QStringLiteral("the program did not reach \"%1\"; its last line: %2")
                       .arg(QString::fromLatin1(milestone),
                            lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.constLast()));
            return {};
        }
    }
    return marks;
}

void measureStartup(benchmark::State &state, const QString &file)
{
    if (file.isEmpty()) {
        state.SkipWithError("the task database could not be generated");
        return;
    }
    QTemporaryDir cache;
    QString why;
    const QMap<QString, qint64> first = startOnce(file, cache.path(), &why);
    if (first.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    for (const char *milestone : kMilestones)
        state.counters[(QStringLiteral("first start ") + QString::fromLatin1(milestone)).toStdString()] =
            double(first.value(QString::fromLatin1(milestone)) - first.value(QStringLiteral("process")));
    QMap<QString, double> totals;
    QMap<QString, QVector<double>> milestones;
    int runs = 0;
    for (auto _ : state) {
        const QMap<QString, qint64> marks = startOnce(file, cache.path(), &why);
        if (marks.isEmpty()) {
            state.SkipWithError(why.toStdString().c_str());
            break;
        }
        state.SetIterationTime(double(marks.value(QStringLiteral("finalize-done")) - marks.value(QStringLiteral("process")))
                               / 1000.0);
        ++runs;
        const qint64 start = marks.value(QStringLiteral("process"));
        QString previous = QStringLiteral("process");
        for (const char *phase : kPhases) {
            const QString name = QString::fromLatin1(phase);
            if (name == previous || !marks.contains(name))
                continue;
            totals[previous + QStringLiteral(" to ") + name] += double(marks.value(name) - marks.value(previous));
            previous = name;
        }
        for (const char *milestone : kMilestones) {
            const QString name = QString::fromLatin1(milestone);
            milestones[name].append(double(marks.value(name) - start));
        }
    }
    if (runs == 0)
        return;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        state.counters[it.key().toStdString()] = benchmark::Counter(it.value() / runs);
    for (auto it = milestones.cbegin(); it != milestones.cend(); ++it) {
        const QVector<double> &values = it.value();
        state.counters[(it.key() + QStringLiteral(" min")).toStdString()] =
            *std::min_element(values.cbegin(), values.cend());
        state.counters[(it.key() + QStringLiteral(" median")).toStdString()] = median(values);
    }
}

void BM_StartupGeneratedFile(benchmark::State &state)
{
    measureStartup(state, generatedFile());
}

void BM_StartupEmptyFile(benchmark::State &state)
{
    measureStartup(state, emptyFile());
}

} // namespace

BENCHMARK(BM_StartupGeneratedFile)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();
BENCHMARK(BM_StartupEmptyFile)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
