// From process start to the end of the main window's start-up on the
// generated 50,000-task database: the program runs as a user starts it (on
// the display the benchmark is given, e.g. under xvfb-run) and notes when it
// reaches each phase; the counters give each phase's share in milliseconds.
#include "core/clock.h"
#include "benchdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char *const kPhases[] = {"process", "application", "database-open", "root-object", "root-object-done",
                               "finalize", "inbox-loaded", "finalize-done"};

QString &generatedFile()
{
    static QString path;
    return path;
}

// The 50,000-task file, made once per run of the benchmark.
bool prepareDatabase(const QTemporaryDir &dir)
{
    if (!generatedFile().isEmpty())
        return true;
    const QString path = dir.filePath(QStringLiteral("generated.odb"));
    BenchDatabase generator;
    if (!generator.generate(path))
        return false;
    generatedFile() = path;
    return true;
}

void BM_StartupToEndOfFinalize(benchmark::State &state)
{
    static QTemporaryDir files;
    if (!prepareDatabase(files)) {
        state.SkipWithError("the task database could not be generated");
        return;
    }
    QMap<QString, double> totals;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        const QString data = home.path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
        QDir().mkpath(data);
        QFile::copy(generatedFile(), data + QStringLiteral("/kestruneme.odb"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("KESTRUNE_STARTUP_TIMES"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(env);
        state.ResumeTiming();

        program.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (!output.contains("STARTUP finalize-done") && program.state() != QProcess::NotRunning
               && waited.elapsed() < 120000) {
            program.waitForReadyRead(100);
            output += program.readAllStandardError();
        }

        state.PauseTiming();
        program.kill();
        program.waitForFinished(30000);
        QMap<QString, qint64> marks;
        for (const QByteArray &line : output.split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() == 3 && fields.at(0) == "STARTUP")
                marks.insert(QString::fromLatin1(fields.at(1)), fields.at(2).toLongLong());
        }
        if (!marks.contains(QStringLiteral("finalize-done"))) {
            state.SkipWithError("the program did not finish its start-up");
            break;
        }
        const qint64 start = marks.value(QStringLiteral("process"));
        QString previous = QStringLiteral("process");
        for (const char *phase : kPhases) {
            const QString name = QString::fromLatin1(phase);
            if (name == previous || !marks.contains(name))
                continue;
            totals[previous + QStringLiteral(" to ") + name] += double(marks.value(name) - marks.value(previous));
            previous = name;
        }
        totals[QStringLiteral("process to end of finalize")] += double(marks.value(QStringLiteral("finalize-done")) - start);
        state.ResumeTiming();
    }
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        state.counters[it.key().toStdString()] = benchmark::Counter(it.value(), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_StartupToEndOfFinalize)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
