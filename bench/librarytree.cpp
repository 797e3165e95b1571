// Rebuilding the projects tree of the library sidebar (the full reload every
// collapse, expand, move and removal runs) on a database of 1,000 projects
// up to four levels deep, 50,000 tasks and 50,000 manual-order rows (one
// position per project, the rest task positions), in the manual order.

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

namespace {

constexpr int kProjects = 1000;
constexpr int kTopLevel = 100;
constexpr int kTasks = 50000;
constexpr int kOrderRows = 50000;

QString projectUID(int n)
{
    return QStringLiteral("P%1").arg(n);
}

// Fixed, repeatable content: every value follows from its row number.
bool generate(QSqlDatabase db)
{
    DBHandler handler;
    bool ok = handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db) && db.transaction();
    QSqlQuery query(db);
    ok = ok
         && query.prepare(
             QStringLiteral("insert into aiprojects (uid, name, super_uid, category, flagged, status, runstatus) "
                            "values (?, ?, ?, ?, ?, ?, ?)"));
    for (int p = 0; ok && p < kProjects; ++p) {
        query.addBindValue(projectUID(p));
        query.addBindValue(QStringLiteral("Project %1").arg(p));
        // The first hundred are top level; the others hang below a project
        // a quarter of their number, which gives up to four levels.
        query.addBindValue(p < kTopLevel ? QString(QLatin1String("")) : projectUID(p / 4));
        query.addBindValue(p % 3);
        query.addBindValue(p % 7 == 0 ? 1 : 0);
        query.addBindValue(p % 3);
        query.addBindValue(p % 11 == 0 ? 1 : 0);
        ok = query.exec();
    }
    ok = ok
         && query.prepare(QStringLiteral(
             "insert into aiitems (uid, name, aiprojects_uid, completed_dt, deleted_flag, protectionlevel) "
             "values (?, ?, ?, ?, ?, ?)"));
    for (int n = 0; ok && n < kTasks; ++n) {
        query.addBindValue(QStringLiteral("T%1").arg(n));
        query.addBindValue(QStringLiteral("Task %1").arg(n));
        query.addBindValue(projectUID(n % kProjects));
        query.addBindValue(n % 5 == 0 ? QVariant(QStringLiteral("2020-01-01 09:00:00 +0000")) : QVariant(QVariant::String));
        query.addBindValue(n % 17 == 0 ? 1 : 0);
        query.addBindValue(n % 13 == 0 ? QVariant(3) : QVariant(QVariant::Int));
        ok = query.exec();
    }
    ok = ok
         && query.prepare(QStringLiteral(
             "insert into aiitemsorting (uid, aiprojects_uid, super_uid, itemuid, sorting) values (?, ?, ?, ?, ?)"));
    for (int n = 0; ok && n < kOrderRows; ++n) {
        query.addBindValue(QStringLiteral("S%1").arg(n));
        if (n < kProjects) {
            query.addBindValue(QStringLiteral("PSORT ") + projectUID(n));
            query.addBindValue(QVariant(QVariant::String));
            query.addBindValue(QVariant(QVariant::String));
            query.addBindValue(kProjects - n);
        } else {
            query.addBindValue(projectUID(n % kProjects));
            query.addBindValue(QString(QLatin1String("")));
            query.addBindValue(QStringLiteral("T%1").arg(n % kTasks));
            query.addBindValue(n);
        }
        ok = query.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    return ok;
}

void BM_RebuildProjectsTree(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(dir.filePath(QStringLiteral("library.odb")));
        if (!dir.isValid() || !db.open() || !generate(db)) {
            state.SkipWithError("cannot generate the database");
            return;
        }
    }
    {
        ProjectListModel model(QSqlDatabase::database(QStringLiteral("MASTER")), QString(), QString(), 0, 0,
                               ProjectListModel::ProjectsModel);
        if (model.rowCount() != kProjects + 3) {
            state.SkipWithError("the tree does not list every project");
            return;
        }
        for (auto _ : state) {
            model.fullReloadFromDB();
            benchmark::DoNotOptimize(model.rowCount());
        }
    }
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}
BENCHMARK(BM_RebuildProjectsTree)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    // A settings store of its own: the collapse state is read at construction.
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-librarytree"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
