// Writing the manual order and turning a task into a project:
// - a drop into a list shown in manual order that renumbers 1,000 siblings
//   (the removal of the list's positions and the renumbering, with a
//   change-log row and a push-queue row for every deleted and written row);
// - the conversion of a task with 500 descendants into a project, shown in a
//   list of 20,000 tasks that is reloaded afterwards.
// Both run on the shared generated database (50,000 tasks in 250 projects,
// with positions, lanes and a change log of their own) plus two lists made
// here: 1,000 siblings, and 19,499 tasks around the converted one.

#include "core/clock.h"
#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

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

constexpr int kSiblings = 1000;
constexpr int kListTasks = 20000;
constexpr int kChildren = 50;
constexpr int kGrandchildrenEach = 9; // 50 + 450 = 500 descendants
const QString kConnection = QStringLiteral("MASTER");

std::unique_ptr<ActionModel> projectModel(const QString &projectUID)
{
    return std::make_unique<ActionModel>(QSqlDatabase::database(kConnection), projectUID, 0,
                                         QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                                         QString(), 5, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                                         QMap<QString, int>(), 0);
}

bool insertTask(QSqlQuery &query, const QString &uid, const QString &project,
                const QString &parent, int n)
{
    query.addBindValue(uid);
    query.addBindValue(QStringLiteral("Task %1").arg(n, 6, 10, QLatin1Char('0')));
    query.addBindValue(project);
    query.addBindValue(parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent));
    return query.exec();
}

// The task ROOT<round> with 500 descendants in the list CONV.
bool addSubtree(QSqlDatabase db, int round)
{
    QSqlQuery query(db);
    bool ok = db.transaction()
              && query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid)"
                                              " values (?, ?, ?, ?)"));
    const QString root = QStringLiteral("ROOT%1").arg(round);
    ok = ok && insertTask(query, root, QStringLiteral("CONV"), QString(), 0);
    for (int c = 0; ok && c < kChildren; ++c) {
        const QString child = root + QStringLiteral("-%1").arg(c);
        ok = insertTask(query, child, QStringLiteral("CONV"), root, c);
        for (int g = 0; ok && g < kGrandchildrenEach; ++g)
            ok = insertTask(query, child + QStringLiteral("-%1").arg(g), QStringLiteral("CONV"),
                            child, g);
    }
    return db.commit() && ok;
}

bool addLists(QSqlDatabase db)
{
    bool ok = db.transaction();
    QSqlQuery query(db);
    ok = ok && query.exec(QStringLiteral("insert into aiprojects (uid, name) values ('BIG', 'Big'),"
                                         " ('CONV', 'Conversions')"));
    ok = ok && query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid,"
                                            " super_uid) values (?, ?, ?, ?)"));
    for (int n = 0; ok && n < kSiblings; ++n)
        ok = insertTask(query, QStringLiteral("S%1").arg(n), QStringLiteral("BIG"), QString(), n);
    // The list around the converted task: 20,000 tasks with it and its 500.
    for (int n = 0; ok && n < kListTasks - 501; ++n)
        ok = insertTask(query, QStringLiteral("C%1").arg(n), QStringLiteral("CONV"), QString(), n);
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "adding the lists failed: %s\n", qPrintable(query.lastError().text()));
    return ok;
}

// A fresh database for each benchmark: the conversions move tasks around.
class OrderBenchDatabase
{
public:
    OrderBenchDatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("taskorder.odb"));
        BenchDatabase generator;
        if (!m_dir.isValid() || !generator.generate(path)) {
            std::fprintf(stderr, "generating failed: %s\n", qPrintable(generator.errorText()));
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        m_ok = db.open() && addLists(db);
    }
    ~OrderBenchDatabase()
    {
        QSqlDatabase::database(kConnection, false).close();
        QSqlDatabase::removeDatabase(kConnection);
    }
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

void BM_RenumberSiblings(benchmark::State &state)
{
    OrderBenchDatabase database;
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    {
        XAPrivateCloudSyncController controller(nullptr, QSqlDatabase::database(kConnection));
        auto model = projectModel(QStringLiteral("BIG"));
        model->setPrivateCloudSyncController(&controller);
        if (model->rowCount() != kSiblings) {
            state.SkipWithError("the list does not show every sibling");
            return;
        }
        int round = 0;
        for (auto _ : state) {
            // Alternate drops, so that every round moves a task.
            const QString moved = QStringLiteral("S%1").arg(round % 2 == 0 ? 0 : 999);
            const QString relative = QStringLiteral("S%1").arg(500 + round % 7);
            bool ok = model->removeManualSortingForTasksInProject(QStringLiteral("BIG"), QString(), moved);
            ok = model->saveManualSortOrderForTasksInModel(QStringLiteral("BIG"), moved, relative, 1) && ok;
            if (!ok) {
                state.SkipWithError("the reorder failed");
                break;
            }
            ++round;
        }
        state.counters["rows"] = kSiblings;
    }
}
BENCHMARK(BM_RenumberSiblings)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ConvertTaskWith500Descendants(benchmark::State &state)
{
    OrderBenchDatabase database;
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    {
        XAPrivateCloudSyncController controller(nullptr, QSqlDatabase::database(kConnection));
        int round = 0;
        if (!addSubtree(QSqlDatabase::database(kConnection), round)) {
            state.SkipWithError("cannot add the subtree");
            return;
        }
        auto model = projectModel(QStringLiteral("CONV"));
        model->setPrivateCloudSyncController(&controller);
        for (auto _ : state) {
            const QString project = model->convertUIDToProject(QStringLiteral("ROOT%1").arg(round));
            if (project.isEmpty()) {
                state.SkipWithError("the conversion failed");
                break;
            }
            state.PauseTiming();
            // A fresh task of the same shape for the next round.
            const bool added = addSubtree(QSqlDatabase::database(kConnection), ++round);
            model->reloadItems();
            state.ResumeTiming();
            if (!added) {
                state.SkipWithError("cannot add the subtree");
                break;
            }
        }
        state.counters["listed"] = kListTasks;
    }
}
BENCHMARK(BM_ConvertTaskWith500Descendants)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-taskorder"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
