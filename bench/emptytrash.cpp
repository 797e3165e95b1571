// Emptying the trash: 5,000 trashed tasks among 50,000, with 2,000
// attachments of 24 KB each (a file of some 60 MB). Three cases, each on a
// freshly generated file:
// - Purge: the usual emptying, where only 20 orphaned attachments go and
//   the file is not worth rewriting;
// - PurgeFreeingAThird: 700 of the attachments belong to no task, so the
//   emptying compacts the file;
// - Vacuum: rewriting the usual file alone, for comparison.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "model/library/projectlistmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTasks = 50000;
// Must divide kTasks, as generate trashes each task whose number is a multiple of kTasks /
// kTrashed.
constexpr int kTrashed = 5000;
constexpr int kAttachments = 2000;

// Writes the schema, then all rows in one transaction; ok carries the first failure through, so
// later steps are skipped and nothing is committed. The first orphans attachments name tasks that
// do not exist.
bool generate(QSqlDatabase db, int orphans)
{
    DBHandler handler;
    bool ok = handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db) && db.transaction();
    QSqlQuery query(db);
    ok = ok
         && query.prepare(QStringLiteral(
             "insert into aiitems (uid, name, aiprojects_uid, deleted_flag, protectionlevel) values (?, ?, ?, ?, ?)"));
    for (int n = 0; ok && n < kTasks; ++n) {
        query.addBindValue(QStringLiteral("T%1").arg(n));
        query.addBindValue(QStringLiteral("Task %1").arg(n));
        query.addBindValue(QStringLiteral("P%1").arg(n % 200));
        // 50,000 / 5,000 is 10, so T0, T10, T20 and so on carry the flag: 5,000 tasks.
        query.addBindValue(n % (kTasks / kTrashed) == 0 ? 1 : 0);
        query.addBindValue(QVariant(QVariant::Int));
        ok = query.exec();
    }
    // 24,576 ASCII characters take one byte each in UTF-8, so 2,000 attachments come to about 49
    // MB of the file.
    const QString contents = QString(24 * 1024, QLatin1Char('x'));
    ok = ok
         && query.prepare(QStringLiteral(
             "insert into aiattachments (uid, itemuid, att_type, link, attachment) values (?, ?, 'FILE', ?, ?)"));
    for (int n = 0; ok && n < kAttachments; ++n) {
        query.addBindValue(QStringLiteral("A%1").arg(n));
        // The highest number, 1999 * 7 = 13993, is below kTasks, so each attachment that is not an
        // orphan has its task. Where n is a multiple of 10 that task is a trashed one.
        query.addBindValue(n < orphans ? QStringLiteral("gone%1").arg(n) : QStringLiteral("T%1").arg(n * 7));
        query.addBindValue(QStringLiteral("file%1.pdf").arg(n));
        query.addBindValue(contents);
        ok = query.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    return ok;
}

enum Case {
    Purge,
    PurgeFreeingAThird,
    Vacuum
};

// Emptying uses up the trash, so each iteration generates a new file. The timer stands still
// during that and while the model and the connection are taken down.
void run(benchmark::State &state, Case what)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        std::unique_ptr<ProjectListModel> model;
        {
            // This handle must be gone before removeDatabase, which warns of a connection still in
            // use; hence the block around it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
            db.setDatabaseName(dir.filePath(QStringLiteral("trash.odb")));
            // The Vacuum case gets the 20 orphans of Purge too, so both work on the same contents.
            if (!dir.isValid() || !db.open() || !generate(db, what == PurgeFreeingAThird ? 700 : 20)) {
                state.SkipWithError("cannot generate the database");
                return;
            }
            model = std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0,
                                                       ProjectListModel::ContextsModel);
        }
        state.ResumeTiming();
        if (what == Vacuum) {
            // SQLite refuses VACUUM inside a transaction, so this runs after generate has
            // committed. The query ends with this branch, before the connection is removed.
            QSqlQuery vacuum(QSqlDatabase::database(QStringLiteral("MASTER")));
            if (!vacuum.exec(QStringLiteral("vacuum")))
                state.SkipWithError("vacuum failed");
        } else if (!model->emptyTrash()) {
            state.SkipWithError("emptying the trash failed");
        }
        state.PauseTiming();
        model.reset();
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
        state.ResumeTiming();
    }
}

void BM_EmptyTrash(benchmark::State &state)
{
    run(state, Purge);
}
void BM_EmptyTrashFreeingAThird(benchmark::State &state)
{
    run(state, PurgeFreeingAThird);
}
void BM_VacuumAlone(benchmark::State &state)
{
    run(state, Vacuum);
}
// Without a fixed count the library would repeat the long untimed generating until it had measured
// enough time.
BENCHMARK(BM_EmptyTrash)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyTrashFreeingAThird)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VacuumAlone)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-emptytrash"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
