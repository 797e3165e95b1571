// A bulk date change through the task model: the review date of 1,000 shown
// tasks of one project is set cell by cell with setData, as the task list
// does for a selection (each edit an UPDATE with its change-log row, in a
// unit of work of its own); the same inside one unit of work; as the one
// task command the task list gives for a selection; and with the list setter. The file runs in the journal and sync modes the program gives
// its own database.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/dbtransaction.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTasks = 1000;

// A database file with one project of kTasks tasks, open as "MASTER".
class BulkDatabase
{
public:
    BulkDatabase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("bulk.odb")));
        DBHandler handler;
        m_ok = m_dir.isValid() && db.open() && handler.prepareSchemaOnConnection(db)
               && handler.applyFileModesOnConnection(db);
        QSqlQuery query(db);
        m_ok = m_ok && db.transaction();
        m_ok = m_ok && query.exec(QStringLiteral("insert into aiprojects (uid, name) values ('B', 'Bulk')"));
        m_ok = m_ok && query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, 'B')"));
        for (int n = 0; m_ok && n < kTasks; ++n) {
            query.addBindValue(QStringLiteral("B%1").arg(n, 4, 10, QLatin1Char('0')));
            query.addBindValue(QStringLiteral("Task %1").arg(n, 4, 10, QLatin1Char('0')));
            m_ok = query.exec();
        }
        m_ok = m_ok && db.commit();
        if (!m_ok)
            std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    }
    ~BulkDatabase()
    {
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    }

    bool ok() const { return m_ok; }
    std::unique_ptr<ActionModel> model() const
    {
        return std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")), QStringLiteral("B"),
                                             0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                                             QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                                             QMap<QString, int>(), 0);
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

QDateTime reviewDate(int iteration)
{
    return QDateTime(QDate(2024, 4, 1).addDays(iteration % 300), QTime(9, 0), Qt::UTC);
}

void setEveryReviewDate(ActionModel &model, const QDateTime &date)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, ActionModel::ReviewDtColumn), date, Qt::EditRole);
}

// The model of the generated project, or null after telling the benchmark.
std::unique_ptr<ActionModel> loadedModel(benchmark::State &state, const BulkDatabase &database)
{
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return nullptr;
    }
    auto model = database.model();
    if (model->rowCount() != kTasks) {
        state.SkipWithError("the project did not load");
        return nullptr;
    }
    return model;
}

void BM_BulkReviewDateCellByCell(benchmark::State &state)
{
    BulkDatabase database;
    auto model = loadedModel(state, database);
    if (!model)
        return;
    int iteration = 0;
    for (auto _ : state)
        setEveryReviewDate(*model, reviewDate(iteration++));
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_BulkReviewDateCellByCell)->Unit(benchmark::kMillisecond);

void BM_BulkReviewDateInOneUnitOfWork(benchmark::State &state)
{
    BulkDatabase database;
    auto model = loadedModel(state, database);
    if (!model)
        return;
    int iteration = 0;
    for (auto _ : state) {
        DBTransaction unit(model->database());
        setEveryReviewDate(*model, reviewDate(iteration++));
        if (!unit.commit())
            state.SkipWithError("the unit of work failed");
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_BulkReviewDateInOneUnitOfWork)->Unit(benchmark::kMillisecond);

void BM_BulkReviewDateAsOneCommand(benchmark::State &state)
{
    BulkDatabase database;
    auto model = loadedModel(state, database);
    if (!model)
        return;
    QList<QPersistentModelIndex> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << QPersistentModelIndex(model->index(row, 0));
    int iteration = 0;
    for (auto _ : state) {
        if (!TaskCommands(model.get()).reschedule(rows, reviewDate(iteration++)).ok)
            state.SkipWithError("the command failed");
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_BulkReviewDateAsOneCommand)->Unit(benchmark::kMillisecond);

void BM_BulkReviewDateListSetter(benchmark::State &state)
{
    BulkDatabase database;
    auto model = loadedModel(state, database);
    if (!model)
        return;
    QStringList uids;
    for (int row = 0; row < model->rowCount(); ++row)
        uids << model->index(row, ActionModel::UidColumn).data().toString();
    int iteration = 0;
    for (auto _ : state) {
        if (!model->setReviewDateForUIDList(reviewDate(iteration++), uids))
            state.SkipWithError("the list setter failed");
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_BulkReviewDateListSetter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
