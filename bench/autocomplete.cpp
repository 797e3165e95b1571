// Auto-Complete and Auto-Delete of one task with 1,000 descendants (ten
// subtasks, each above a chain of 99) inside the 50,000-task database: the
// descendants are read once and every row is written, with its change-log
// row, in one transaction. Each iteration starts from the open, live tree.

#include "benchdatabase.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>


namespace {

const QString kProject = QStringLiteral("P AUTOCOMPLETE");
const QString kRoot = QStringLiteral("AC ROOT");
// Each branch has one subtask and a chain of 99 below it, so the tree has 10 * 100 descendants, or
// 1,001 rows with the root.
constexpr int kBranches = 10;
constexpr int kChain = 99;

// Removes the tree of an earlier call first, because both benchmarks insert the same UIDs into the
// shared database. Returns false as soon as preparation fails.
bool insertTree(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("delete from aiitems where aiprojects_uid = ?"));
    query.addBindValue(kProject);
    if (!query.exec())
        return false;
    if (!db.transaction())
        return false;
    bool ok = query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"));
    const auto add = [&](const QString &uid, const QString &parent) {
        query.addBindValue(uid);
        query.addBindValue(uid.toLower());
        query.addBindValue(kProject);
        // The root gets a null parent, not an empty string.
        query.addBindValue(parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent));
        return query.exec();
    };
    ok = ok && add(kRoot, QString());
    for (int b = 0; ok && b < kBranches; ++b) {
        QString parent = kRoot;
        // Step 0 hangs below the root and each later step below the one before: "AC 3 0" is under
        // the root, "AC 3 1" under "AC 3 0", down to "AC 3 99".
        for (int n = 0; ok && n <= kChain; ++n) {
            const QString uid = QStringLiteral("AC %1 %2").arg(b).arg(n);
            ok = add(uid, parent);
            parent = uid;
        }
    }
    // The commit comes first in the expression so that the transaction is ended even when an
    // insert failed; the result is still false then.
    return db.commit() && ok;
}


void reset(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("update aiitems set completed_dt = null, deleted_flag = null, deleted_dt = null"
                                 " where aiprojects_uid = ?"));
    query.addBindValue(kProject);
    query.exec();
    // Empties the whole change log, not just this project's rows, so it does not grow from one
    // iteration to the next.
    query.exec(QStringLiteral("delete from aisynclog"));
}

void run(benchmark::State &state, bool deleting)
{
    QSqlDatabase db = BenchDatabase::openSharedMainDatabase();
    if (!db.isOpen() || !insertTree(db)) {
        state.SkipWithError("cannot prepare the tree");
        return;
    }
    // Created after the tree is in the database, so the model starts with the project filled.
    ActionModel model(db, TaskViewParameters(kProject));
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset(db);
        state.ResumeTiming();
        // Reading the descendants is part of the measured time; only the reset is left out.
        QStringList list = model.subtreeUIDsForTaskUID(kRoot);
        list << kRoot;
        written = (deleting ? model.markTasksAsDeleted(list) : model.markTasksAsCompleted(list)).size();
    }
    // Checks the last iteration: 10 * (99 + 1) + 1 = 1001 rows, the root included.
    if (written != kBranches * (kChain + 1) + 1)
        state.SkipWithError("not every row was written");
    state.counters["rows"] = written;
}

void BM_AutoComplete1000Descendants(benchmark::State &state)
{
    run(state, false);
}
void BM_AutoDelete1000Descendants(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(BM_AutoComplete1000Descendants)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoDelete1000Descendants)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    Clock::cacheLocalZoneRules();
    // Qt's SQL classes need an application object before the first connection is opened.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-autocomplete"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
