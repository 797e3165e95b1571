// The subtask picker of one task with 300 descendants on three levels, in a
// database of 50,000 tasks in 200 projects (the rest in trees of their own),
// opened as the picker opens it: a new model for every load.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "model/library/subtasksmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace {

constexpr int kTasks = 50000;
constexpr int kProjects = 200;
constexpr int kDescendants = 300;

struct Task
{
    QString uid;
    QString parent;
};

// The picked task "ROOT": 12 children, 4 below each (48), 5 below each of
// those (240). Every other task hangs below the task a third of its number
// within its project, which gives deep trees around the picked one.
QVector<Task> tasks()
{
    QVector<Task> list;
    list.append({QStringLiteral("ROOT"), QString()});
    int next = 0;
    const auto add = [&](const QString &parent) {
        const QString uid = QStringLiteral("D%1").arg(next++);
        list.append({uid, parent});
        return uid;
    };
    for (int a = 0; a < 12; ++a) {
        const QString child = add(QStringLiteral("ROOT"));
        for (int b = 0; b < 4; ++b) {
            const QString grandchild = add(child);
            for (int c = 0; c < 5; ++c)
                add(grandchild);
        }
    }
    for (int n = 0; list.size() < kTasks; ++n)
        list.append({QStringLiteral("T%1").arg(n), n < kProjects * 5 ? QString() : QStringLiteral("T%1").arg(n / 3)});
    return list;
}

bool generate(QSqlDatabase db)
{
    DBHandler handler;
    bool ok = handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db) && db.transaction();
    QSqlQuery query(db);
    ok = ok
         && query.prepare(QStringLiteral(
             "insert into aiitems (uid, name, super_uid, aiprojects_uid, completed_dt, deleted_flag, flagged) "
             "values (?, ?, ?, ?, ?, ?, ?)"));
    const QVector<Task> list = tasks();
    for (int n = 0; ok && n < list.size(); ++n) {
        query.addBindValue(list.at(n).uid);
        query.addBindValue(QStringLiteral("Task %1").arg(n));
        query.addBindValue(list.at(n).parent);
        query.addBindValue(QStringLiteral("P%1").arg(n % kProjects));
        query.addBindValue(n % 7 == 0 ? QVariant(QStringLiteral("2024-01-01 09:00:00 +0000"))
                                      : QVariant(QVariant::String));
        query.addBindValue(0);
        query.addBindValue(n % 4);
        ok = query.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    return ok;
}

void BM_SubtaskPicker(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(dir.filePath(QStringLiteral("subtasks.odb")));
        if (!dir.isValid() || !db.open() || !generate(db)) {
            state.SkipWithError("cannot generate the database");
            return;
        }
    }
    {
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
        if (SubtasksModel(db, QString(), QStringLiteral("ROOT")).rowCount() != kDescendants) {
            state.SkipWithError("the picker does not list every descendant");
            return;
        }
        for (auto _ : state) {
            SubtasksModel model(db, QStringLiteral("P0"), QStringLiteral("ROOT"), nullptr, QString(),
                                state.range(0) != 0);
            benchmark::DoNotOptimize(model.rowCount());
        }
    }
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}
BENCHMARK(BM_SubtaskPicker)->Arg(1)->Arg(0)->ArgName("includeCompleted")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-subtaskpicker"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
