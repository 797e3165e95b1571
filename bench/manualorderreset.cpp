// Resetting every manual order from the task view: 50,000 task positions and
// 2,000 lane positions on the generated database, deleted with one DELETE
// change-log row and one push-queue row each, in one unit of work.

#include "core/clock.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Times the view's clearSortingForAll() alone. One temporary database is generated up front; an
// iteration then refills the two sorting tables with the timer paused, runs the reset, and counts
// what is left with the timer paused again. Fill, controller, model and count share one SQLite
// connection, and an inner block ends those objects before that connection is removed. A failing
// step marks the run as skipped with an error.
constexpr int kTaskPositions = 50000;
constexpr int kLanePositions = 2000;
const QString kConnection = QStringLiteral("MASTER");

bool addPositions(QSqlDatabase db)
{
    QSqlQuery query(db);
    // The transaction opens first so that the deletes and 52,000 inserts share one commit;
    // otherwise SQLite would commit each insert on its own. A false anywhere skips the later steps
    // through ok.
    bool ok =
        db.transaction() && query.exec(QStringLiteral("delete from aiitemsorting"))
        && query.exec(QStringLiteral("delete from aikanbanstreamsorting"))
        && query.prepare(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid,"
                                        " sorting) values (?, 'P', ?, '', ?, ?)"));
    for (int n = 0; ok && n < kTaskPositions; ++n) {
        query.addBindValue(QStringLiteral("SORT-%1").arg(n));
        // Spreads the tasks over 250 projects, 200 positions each: n = 251 gives project P1, task
        // T251 and sorting 251.
        query.addBindValue(QStringLiteral("P%1").arg(n % 250));
        query.addBindValue(QStringLiteral("T%1").arg(n));
        query.addBindValue(n);
        ok = query.exec();
    }
    ok = ok && query.prepare(QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, ASSOC_TARGET,"
                                            " aikanbanstreams_uid, sorting) values (?, 'K', ?, ?, ?)"));
    for (int n = 0; ok && n < kLanePositions; ++n) {
        query.addBindValue(QStringLiteral("LSORT-%1").arg(n));
        query.addBindValue(QStringLiteral("T%1").arg(n));
        query.addBindValue(QStringLiteral("L%1").arg(n % 20));
        query.addBindValue(n);
        ok = query.exec();
    }
    // The comma expression yields false whatever the rollback returns.
    return ok ? db.commit() : (db.rollback(), false);
}

void BM_ClearSortingForAll(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orderreset.odb"));
    BenchDatabase generator;
    if (!dir.isValid() || !generator.generate(path)) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        if (!db.open()) {
            state.SkipWithError("cannot open the database");
            return;
        }
        // Destruction runs in reverse order, so the view goes before its model, and the model
        // before the controller it points to.
        XAPrivateCloudSyncController controller(nullptr, db);
        ActionModel model(db, TaskViewParameters(BenchDatabase::ordinaryProjectUID(), 0));
        model.setPrivateCloudSyncController(&controller);
        AIActionMapWidget view;
        view.setModel(&model, false);
        for (auto _ : state) {
            state.PauseTiming();
            if (!addPositions(db)) {
                state.SkipWithError("cannot write the positions");
                break;
            }
            state.ResumeTiming();
            view.clearSortingForAll();
            state.PauseTiming();
            QSqlQuery left(db);
            // The sum is zero only when both tables are empty. A failed query gives no row and
            // counts as an error too.
            left.exec(QStringLiteral("select (select count(*) from aiitemsorting) + (select count(*) from aikanbanstreamsorting)"));
            if (!left.next() || left.value(0).toInt() != 0)
                state.SkipWithError("positions left after the reset");
            state.ResumeTiming();
        }
        state.counters["rows"] = kTaskPositions + kLanePositions;
    }
    // Passing false fetches the connection without reopening it, and the temporary handle dies
    // with the statement, before the name is removed.
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
}

BENCHMARK(BM_ClearSortingForAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-orderreset"));
    // Takes argc by address because it strips the benchmark flags it recognises.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
