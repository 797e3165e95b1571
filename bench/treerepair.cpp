// The repair of the task tree on a database of 50,000 tasks in 200 projects.
// Each project holds chains of subtasks up to 245 levels deep; every hundredth
// task names a parent that does not exist, and 50 rings of 20 tasks form
// cycles, so the repair reads every link, walks every chain and writes 540
// repairs with their change-log rows.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "generatedfile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>


namespace {

constexpr int kTasks = 50000;
constexpr int kProjects = 200;
constexpr int kRings = 50;
constexpr int kRingSize = 20;

QString taskUid(int n)
{
    return QStringLiteral("2015-01-01 00:00:00 %1 +0000/T/host").arg(n);
}

// Fixed, repeatable content: the n-th task's parent follows from n.
bool generateFile(const QString &path)
{
    const auto schema = [](QSqlDatabase db) {
        DBHandler handler;
        return handler.prepareSchemaOnConnection(db) && handler.preloadTablesOnConnection(db);
    };
    return GeneratedFile::write(path, QStringLiteral("MASTER"), schema, [](QSqlDatabase db) {
        QSqlQuery query(db);
        bool ok = GeneratedFile::insertNumberedProjects(db, kProjects)
                  && query.prepare(QStringLiteral(
                      "insert into aiitems (uid, aiprojects_uid, name, super_uid) values (?, ?, ?, ?)"));
        const int ringStart = kTasks - kRings * kRingSize;
        for (int n = 0; ok && n < kTasks; ++n) {
            QVariant parent(QVariant::String);
            if (n >= ringStart) {
                const int ring = (n - ringStart) / kRingSize;
                const int member = (n - ringStart) % kRingSize;
                parent = taskUid(ringStart + ring * kRingSize + (member + 1) % kRingSize);
            } else if (n % 100 == 99) {
                parent = QStringLiteral("missing-%1").arg(n);
            } else if (n >= kProjects) {
                parent = taskUid(n - kProjects);
            }
            query.addBindValue(taskUid(n));
            query.addBindValue(GeneratedFile::projectUid(n % kProjects));
            query.addBindValue(QStringLiteral("Task %1").arg(n));
            query.addBindValue(parent);
            ok = query.exec();
        }
        return ok;
    });
}

void BM_CleanUpDatabase(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("tasks.odb"));
    const QString working = dir.filePath(QStringLiteral("working.odb"));
    if (!dir.isValid() || !generateFile(original)) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    int repairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(working);
        QFile::copy(original, working);
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
            db.setDatabaseName(working);
            ok = db.open();
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
            DBHandler handler;
            state.ResumeTiming();
            ok = ok && handler.cleanUpDatabase(db);
            state.PauseTiming();
            QSqlQuery count(db);
            if (count.exec(QStringLiteral("select count(*) from aisynclog")) && count.next())
                repairs = count.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("repair failed");
            return;
        }
    }
    state.counters["tasks"] = kTasks;
    state.counters["repairs"] = repairs;
}
BENCHMARK(BM_CleanUpDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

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
