// Each load of the task model next to the raw QtSql read of the same rows
// and columns, on the same generated file, in one process: an ordinary
// project, the overdue review list, the sidebar's open-task counts per
// project, the projects tree and the contexts built with their counts (each
// count after a write; the tree after a command, after an unlogged write and
// with nothing written since), all open
// tasks, the biggest project as a tree with its sections,
// and completing one task with its change-log row. Every load runs at
// 10,000, 50,000 and 200,000 tasks; the table at the end gives the medians
// and the ratio model / raw.
//
// KESTRUNE_BENCH_DIR names a folder that keeps the generated files between
// runs (generating 200,000 tasks takes a while).

#include "benchdatabase.h"
#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "data/liverows.h"
#include "model/library/projectitem.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kSamples = 15;
const int kSizes[] = {10000, 50000, 200000};
// The model looks the counts' connection up by this name.
const QString kConnection = QStringLiteral("MASTER");

QString databaseFolder()
{
    static QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("KESTRUNE_BENCH_DIR");
    if (!kept.isEmpty()) {
        QDir().mkpath(kept);
        return kept;
    }
    return temporary.path();
}

// The connection on the file of the given size, generated on first use.
QSqlDatabase openDatabase(int tasks)
{
    const QString path = databaseFolder() + QStringLiteral("/loadratio-%1.odb").arg(tasks);
    if (!QFile::exists(path)) {
        QElapsedTimer timer;
        timer.start();
        BenchDatabase generator;
        if (!generator.generate(path, tasks)) {
            std::fprintf(stderr, "generating %d tasks failed: %s\n", tasks, qPrintable(generator.errorText()));
            QFile::remove(path);
        } else {
            std::fprintf(stderr, "generated %d tasks in %lld ms\n", tasks, timer.elapsed());
        }
    }
    QSqlDatabase db = QSqlDatabase::database(kConnection, false);
    if (!db.isValid())
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    if (db.databaseName() != path) {
        db.close();
        db.setDatabaseName(path);
    }
    if (!db.isOpen()) {
        db.open();
        // As the program opens a file: the indexes it adds to older files, its
        // journal mode and its page cache.
        DBHandler handler;
        if (!handler.createExtraIndexesOnConnection(db))
            std::fprintf(stderr, "adding the indexes failed: %s\n", qPrintable(handler.lastError()));
        if (!handler.applyFileModesOnConnection(db))
            std::fprintf(stderr, "setting the file modes failed: %s\n", qPrintable(handler.lastError()));
    }
    return db;
}

using Row = QVector<QVariant>;

// The raw loop: every column of every row as QtSql hands it over.
int readRaw(QSqlDatabase db, const QString &sql, const QVariantList &values, QVector<Row> *rows)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        std::fprintf(stderr, "raw statement: %s\n", qPrintable(query.lastError().text()));
        return 0;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        std::fprintf(stderr, "raw statement: %s\n", qPrintable(query.lastError().text()));
        return 0;
    }
    const int columns = query.record().count();
    int read = 0;
    while (query.next()) {
        Row row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column));
        rows->append(row);
        ++read;
    }
    return read;
}

int countRows(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    int rows = model.rowCount(parent);
    for (int row = 0, top = model.rowCount(parent); row < top; ++row)
        rows += countRows(model, model.index(row, 0, parent));
    return rows;
}

// A write that moves no count, made without a change-log row, before each
// round of the count benchmarks: counts read with nothing written since are
// remembered, and these rows measure the count such a write makes necessary.
void touchTheFile(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("update aiitems set name = name where id = (select min(id) from aiitems)")))
        std::fprintf(stderr, "the write before a count failed: %s\n", qPrintable(query.lastError().text()));
}

// The first open task of the ordinary project of the file of that size.
QString openTaskOfOrdinaryProject(QSqlDatabase db, int tasks)
{
    QSqlQuery find(db);
    find.prepare(QStringLiteral("select uid from aiitems where aiprojects_uid=? and completed_dt is null and"
                                " (deleted_flag=0 or deleted_flag is null) order by id limit 1"));
    find.addBindValue(BenchDatabase::ordinaryProjectUID(tasks));
    find.exec();
    return find.next() ? find.value(0).toString() : QString();
}

std::unique_ptr<ActionModel> taskModel(QSqlDatabase db, const QString &uid, int loadflag)
{
    // As the task list builds them: nested, open tasks, sub-projects as
    // sections, Recently Completed where the view has one.
    TaskViewParameters view(uid, loadflag);
    view.inPlaceSubfoldersFilter = TaskViewParameters::SubProjects;
    view.showRecentlyCompleted = true;
    view.showRepeatTemplates = 1;
    return std::make_unique<ActionModel>(db, view);
}

const QString kLiveOpen = QStringLiteral(
    " (deleted_flag=0 or deleted_flag is null) and completed_dt is null"
    " and (protectionlevel <= 5 or protectionlevel is null or cast(protectionlevel as varchar(40))='')");
const QString kLiveOpenTail = QStringLiteral(
    " (deleted_flag=0 or deleted_flag is null)"
    " and (protectionlevel <= 5 or protectionlevel is null or cast(protectionlevel as varchar(40))='')");
const QString kDefaultOrder = QStringLiteral(
    " order by coalesce(completed_dt, 'ZZZZZZ') desc, flagged desc, priority desc, coalesce(review_dt, '') asc, ai.id");

// The rows of a project view: the open tasks of the folders at every depth,
// then the newest 14 completions of each folder.
int rawProjectRows(QSqlDatabase db, const QStringList &folders)
{
    QVector<Row> rows;
    QString placeholders;
    QVariantList values;
    for (const QString &folder : folders) {
        placeholders += placeholders.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        values << folder;
    }
    int read = readRaw(db,
                       QStringLiteral("select ") + ActionModel::taskSelectList(QString())
                           + QStringLiteral(" from aiitems ai where aiprojects_uid in (") + placeholders
                           + QStringLiteral(") and") + kLiveOpen + kDefaultOrder,
                       values, &rows);
    for (const QString &folder : folders)
        read += readRaw(db,
                        QStringLiteral("select ") + ActionModel::taskSelectList(QString())
                            + QStringLiteral(" from aiitems ai where completed_dt is not null and (deleted_flag=0 or"
                                             " deleted_flag is null) and aiprojects_uid=?"
                                             " order by completed_dt desc, ai.id desc limit 14"),
                        {folder}, &rows);
    benchmark::DoNotOptimize(rows.data());
    return read;
}

struct Result
{
    double modelMs = 0;
    double rawMs = 0;
    // The same sides in this thread's CPU time: on a busy machine closer to
    // what they cost when idle than the wall time.
    double modelCpuMs = 0;
    double rawCpuMs = 0;
    int modelRows = 0;
    int rawRows = 0;
};
QMap<QString, QMap<int, Result>> g_results;
QMap<int, double> g_bareGroupedCount;
QMap<int, double> g_bareGroupedCountCpu;
QMap<int, QPair<double, double>> g_perTaskNextActions;
QStringList g_loadOrder;

double median(QVector<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the model side and the raw side alternately, kSamples times each.
void compare(benchmark::State &state, const QString &load, const std::function<int()> &modelSide,
             const std::function<int()> &rawSide, const std::function<void()> &beforeEach = {})
{
    const int tasks = int(state.range(0));
    QVector<double> modelTimes;
    QVector<double> rawTimes;
    QVector<double> modelCpu;
    QVector<double> rawCpu;
    Result result;
    QElapsedTimer timer;
    for (auto _ : state) {
        if (beforeEach)
            beforeEach();
        double cpu = threadCpuMs();
        timer.start();
        result.modelRows = modelSide();
        modelTimes.append(double(timer.nsecsElapsed()) / 1e6);
        modelCpu.append(threadCpuMs() - cpu);
        cpu = threadCpuMs();
        timer.start();
        result.rawRows = rawSide();
        rawTimes.append(double(timer.nsecsElapsed()) / 1e6);
        rawCpu.append(threadCpuMs() - cpu);
    }
    result.modelMs = median(modelTimes);
    result.rawMs = median(rawTimes);
    result.modelCpuMs = median(modelCpu);
    result.rawCpuMs = median(rawCpu);
    if (!g_loadOrder.contains(load))
        g_loadOrder.append(load);
    g_results[load][tasks] = result;
    state.counters["model_ms"] = result.modelMs;
    state.counters["raw_ms"] = result.rawMs;
    state.counters["model_cpu_ms"] = result.modelCpuMs;
    state.counters["raw_cpu_ms"] = result.rawCpuMs;
    state.counters["ratio"] = result.rawMs > 0 ? result.modelMs / result.rawMs : 0;
    state.counters["rows"] = result.modelRows;
}

void BM_OrdinaryProject(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString uid = BenchDatabase::ordinaryProjectUID(int(state.range(0)));
    auto project = taskModel(db, uid, 0);
    const QStringList folders = QStringList{uid} + project->getSubprojectUIDListForProjectUID(uid, false);
    compare(
        state, QStringLiteral("an ordinary project"),
        [&] {
            project->reloadItems();
            return countRows(*project);
        },
        [&] { return rawProjectRows(db, folders); });
}

void BM_OverdueList(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString uid = QStringLiteral("INTERNAL REVIEW OVERDUE");
    auto overdue = taskModel(db, uid, 2);
    const SqlStatement statement = overdue->composeModelSQL(false, QString(), uid, 2, 0, QString(), {}, {}, 7, 1, 0,
                                                            QString(), QString(), 5, -1, -1);
    const QString from = XAFormats::qDateTimeToSQLDate(ActionModel::getStartDateTime(uid));
    const QString till = XAFormats::qDateTimeToSQLDate(ActionModel::getEndDateTime(uid));
    const QString templates =
        QStringLiteral("select ") + ActionModel::taskSelectList(QString())
        + QStringLiteral(" from aiitems where id in (select id from aiitems where repeat is not null and repeat <> '')"
                         " and ((start_dt <= ? and (end_dt is null or end_dt = '' or end_dt >= ?)) or (review_dt >= ?"
                         " and review_dt <= ?)) and completed_dt is null and")
        + kLiveOpenTail + QStringLiteral(" order by id");
    compare(
        state, QStringLiteral("overdue review list"),
        [&] {
            overdue->reloadItems();
            return countRows(*overdue);
        },
        [&] {
            // The list's own rows and the repeating tasks whose
            // occurrences the model adds.
            QVector<Row> rows;
            return readRaw(db, statement.text(), statement.values(), &rows)
                   + readRaw(db, templates, {till, from, from, till}, &rows);
        });
}

// The sidebar's counts: the open tasks of each project from the grouped
// statement, Completed and Trash from their own.
void BM_SidebarCounts(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    ProjectListModel sidebar(db, QString(), QString(), 0, 5, ProjectListModel::ProjectsModel);
    auto *root = static_cast<ProjectItem *>(sidebar.index(0, 0).internalPointer())->parent();
    const QString protection = QStringLiteral(
        " and (ai.protectionlevel <= 5 or ai.protectionlevel is null or cast(ai.protectionlevel as varchar(20))='')");
    const QString grouped = QStringLiteral("select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where"
                                           " (ai.deleted_flag=0 or ai.deleted_flag is null) and ai.completed_dt is null")
                            + protection + QStringLiteral(" group by ai.aiprojects_uid");
    const QString completed = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                              + DBSchema::completedLiveCondition() + QStringLiteral(")") + protection;
    const QString trash = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                          + DBSchema::inTrashCondition() + QStringLiteral(")") + protection;
    QVector<double> bare;
    QVector<double> bareCpu;
    QElapsedTimer timer;
    compare(
        state, QStringLiteral("sidebar counts (with archives)"),
        [&] {
            sidebar.parseIndexAndRecountItems(root);
            return countRows(sidebar);
        },
        [&] {
            QVector<Row> rows;
            const double cpu = threadCpuMs();
            timer.start();
            int read = readRaw(db, grouped, {}, &rows);
            bare.append(double(timer.nsecsElapsed()) / 1e6);
            bareCpu.append(threadCpuMs() - cpu);
            read += readRaw(db, completed, {}, &rows);
            read += readRaw(db, trash, {}, &rows);
            return read;
        },
        [&] { touchTheFile(db); });
    const double bareMs = median(bare);
    state.counters["bare_grouped_ms"] = bareMs;
    g_bareGroupedCount[int(state.range(0))] = bareMs;
    g_bareGroupedCountCpu[int(state.range(0))] = median(bareCpu);
}

// The projects tree of the sidebar built with its counts, next to a plain
// grouped count of the rows it counts: the open live tasks up to the
// unlocked level, one count(*) per project. Built after a command (a task of
// the ordinary project completed or reopened, in turn), as a reload after a
// command builds it; after a write the program did not log, as after sync or
// a change made behind its back; and with nothing written since, as the
// library's search and the second sidebar model of a start build it. And
// after a task added to the ordinary project, as a reload after an add
// builds it.
enum class BeforeBuild {
    Command,
    AddedTask,
    UnloggedWrite,
    Nothing
};

void sidebarBuild(benchmark::State &state, BeforeBuild before)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    ProjectListModel sidebar(db, QString(), QString(), 0, 5, ProjectListModel::ProjectsModel);
    const QString plain = QStringLiteral("select ai.aiprojects_uid, count(*) from aiitems ai where (")
                          + DBSchema::openLiveCondition() + QStringLiteral(")")
                          + DBSchema::withinProtectionLevel(db.driverName(), QStringLiteral("ai.protectionlevel"))
                          + QStringLiteral(" group by ai.aiprojects_uid");
    ActionModel writer(db, TaskViewParameters());
    const QString task = before == BeforeBuild::Command ? openTaskOfOrdinaryProject(db, int(state.range(0))) : QString();
    bool completed = false;
    QStringList added;
    std::function<void()> beforeEach;
    if (before == BeforeBuild::Command) {
        // As the list's check box gives it: a command, one unit of work.
        beforeEach = [&] {
            const TaskChange change =
                completed ? TaskCommands(&writer).reopen(task)
                          : TaskCommands(&writer).complete(task, QDateTime(QDate(2024, 3, 13), QTime(9, 0), Qt::UTC));
            if (!change.ok)
                std::fprintf(stderr, "the command before a build failed: %s\n", qPrintable(change.error));
            completed = !completed;
        };
    } else if (before == BeforeBuild::AddedTask) {
        beforeEach = [&] {
            const QString uid =
                writer.appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("Added by the benchmark"), QString(),
                                          QString(), BenchDatabase::ordinaryProjectUID(int(state.range(0))), false);
            if (uid.isEmpty())
                std::fprintf(stderr, "the task added before a build was not stored\n");
            added << uid;
        };
    } else if (before == BeforeBuild::UnloggedWrite) {
        beforeEach = [&] { touchTheFile(db); };
    }
    const QString load = before == BeforeBuild::Command         ? QStringLiteral("sidebar build with counts")
                         : before == BeforeBuild::AddedTask     ? QStringLiteral("the same, after a task added")
                         : before == BeforeBuild::UnloggedWrite ? QStringLiteral("the same, after an unlogged write")
                                                                : QStringLiteral("the same, nothing written since");
    compare(
        state, load,
        [&] {
            sidebar.fullReloadFromDB();
            return countRows(sidebar);
        },
        [&] {
            QVector<Row> rows;
            return readRaw(db, plain, {5}, &rows);
        },
        beforeEach);
    if (completed)
        (void)TaskCommands(&writer).reopen(task);
    // The file is kept for the next runs: the added tasks go again.
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("delete from aiitems where uid=?"));
    for (const QString &uid : qAsConst(added)) {
        remove.addBindValue(uid);
        if (!remove.exec())
            std::fprintf(stderr, "an added task was not removed: %s\n", qPrintable(remove.lastError().text()));
    }
}

void BM_SidebarBuild(benchmark::State &state)
{
    sidebarBuild(state, BeforeBuild::Command);
}

void BM_SidebarBuildAfterAddedTask(benchmark::State &state)
{
    sidebarBuild(state, BeforeBuild::AddedTask);
}

void BM_SidebarBuildAfterUnloggedWrite(benchmark::State &state)
{
    sidebarBuild(state, BeforeBuild::UnloggedWrite);
}

void BM_SidebarRebuild(benchmark::State &state)
{
    sidebarBuild(state, BeforeBuild::Nothing);
}

// The contexts of the sidebar built with their counts, as start-up builds
// them, next to a plain grouped count of the live links per context, read
// from the links' own index.
void BM_ContextCounts(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString plain = QStringLiteral("select ac.contextuid, count(*) from aiitemcontext ac where ")
                          + LiveRows::unindexedCondition("ac") + QStringLiteral(" group by ac.contextuid");
    compare(
        state, QStringLiteral("context counts of a build"),
        [&] {
            ProjectListModel contexts(db, QString(), QString(), 0, 5, ProjectListModel::ContextsModel);
            return countRows(contexts);
        },
        [&] {
            QVector<Row> rows;
            return readRaw(db, plain, {}, &rows);
        },
        [&] { touchTheFile(db); });
}

// The dashboard's counters for the current week: the model's one pass next
// to the five single statements the counters were read with before.
void BM_DashboardCounters(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    ProjectListModel sidebar(db, QString(), QString(), 0, 5, ProjectListModel::ProjectsModel);
    const QDateTime start(QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek()), QTime(0, 0));
    const QDateTime end = start.addDays(7);
    compare(
        state, QStringLiteral("dashboard counters (raw: 5)"),
        [&] {
            const ProjectListModel::DashboardCounters counters = sidebar.dashboardCounters(start, end);
            benchmark::DoNotOptimize(counters);
            return 5;
        },
        [&] {
            int sum = sidebar.countOpenTasks(QDateTime(), QDateTime());
            sum += sidebar.countCompletedTasks(QDateTime(), QDateTime(), false);
            sum += sidebar.countDeletedTasks();
            sum += sidebar.countDueTasks(start, end, false, true);
            sum += sidebar.countCompletedTasks(start, end, true);
            benchmark::DoNotOptimize(sum);
            return 5;
        });
}

void BM_AllOpenTasks(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString uid = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    auto everything = taskModel(db, uid, 0);
    const SqlStatement statement = everything->composeModelSQL(false, QString(), uid, 0, 0, QString(), {}, {}, 7, 1,
                                                               0, QString(), QString(), 5, -1, -1);
    compare(
        state, QStringLiteral("all open tasks"),
        [&] {
            everything->reloadItems();
            return countRows(*everything);
        },
        [&] {
            QVector<Row> rows;
            return readRaw(db, statement.text(), statement.values(), &rows);
        });
}

void BM_BiggestProjectTree(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString uid = BenchDatabase::biggestProjectUID();
    auto project = taskModel(db, uid, 0);
    const QStringList folders = QStringList{uid} + project->getSubprojectUIDListForProjectUID(uid, false);
    compare(
        state, QStringLiteral("biggest project as a tree"),
        [&] {
            project->reloadItems();
            return countRows(*project);
        },
        [&] { return rawProjectRows(db, folders); });
}

// Next Actions for the coming week, each task with its subtasks as its own
// project holds them. The raw side reads the list and then, level by level,
// the open rows below the rows just read; the occurrences of repeating tasks
// that the model adds have no raw counterpart. The per-task figure is the same
// list read the older way, one statement per task with subtasks (a row
// limit makes every task read its own).
void BM_NextActions(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    const QString uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    TaskViewParameters view(uid, 0);
    view.fromDate = QDateTime(QDate::currentDate(), QTime(0, 0));
    view.tillDate = view.fromDate.addDays(7);
    view.authenticationLevel = 5;
    ActionModel together(db, view);
    view.rowLimit = 1000000;
    ActionModel perTask(db, view);
    const SqlStatement statement = together.composeModelSQL(false, QString(), uid, 0, 0, QString(), view.fromDate,
                                                            view.tillDate, 7, 1, 0, QString(), QString(), 5, -1, -1);
    // Written so that only the parent condition can pick an index.
    const QString below =
        QStringLiteral("select ") + ActionModel::taskSelectList(QString())
        + QStringLiteral(" from aiitems ai where super_uid in (%1) and coalesce(deleted_flag, 0)=0 and"
                         " coalesce(completed_dt, '')='' and (protectionlevel <= 5 or protectionlevel is null or"
                         " cast(protectionlevel as varchar(40))='')")
        + kDefaultOrder;
    compare(
        state, QStringLiteral("next actions, coming week"),
        [&] {
            together.reloadItems();
            return countRows(together);
        },
        [&] {
            QVector<Row> rows;
            int read = readRaw(db, statement.text(), statement.values(), &rows);
            QVector<Row> level = rows;
            while (!level.isEmpty()) {
                QVector<Row> next;
                for (int start = 0; start < level.size(); start += 400) {
                    QVariantList parents;
                    QString marks;
                    for (int i = start; i < qMin(start + 400, int(level.size())); ++i) {
                        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                        parents << level.at(i).at(0);
                    }
                    read += readRaw(db, below.arg(marks), parents, &next);
                }
                level = next;
            }
            return read;
        });
    // Both ways in turn, apart from the raw side, on the same warm cache.
    QVector<double> perTaskTimes;
    QVector<double> togetherTimes;
    QElapsedTimer timer;
    for (int sample = 0; sample < kSamples; ++sample) {
        timer.start();
        perTask.reloadItems();
        perTaskTimes.append(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        together.reloadItems();
        togetherTimes.append(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["per_task_ms"] = median(perTaskTimes);
    state.counters["together_ms"] = median(togetherTimes);
    g_perTaskNextActions[int(state.range(0))] = {median(perTaskTimes), median(togetherTimes)};
}

void BM_CompleteTask(benchmark::State &state)
{
    QSqlDatabase db = openDatabase(int(state.range(0)));
    ActionModel writer(db, TaskViewParameters());
    // An open task of the ordinary project, completed and reopened again.
    const QString task = openTaskOfOrdinaryProject(db, int(state.range(0)));
    const QString date = QStringLiteral("2024-03-13 09:00:00 +0000");
    compare(
        state, QStringLiteral("completing one task"),
        [&] {
            writer.completeItem(task, date);
            return 1;
        },
        [&] {
            db.transaction();
            QSqlQuery update(db);
            update.prepare(QStringLiteral("update aiitems set completed_dt=? where uid=?"));
            update.addBindValue(date);
            update.addBindValue(task);
            update.exec();
            QSqlQuery log(db);
            log.prepare(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"));
            log.addBindValue(QStringLiteral("UPDATE"));
            log.addBindValue(QStringLiteral("aiitems"));
            log.addBindValue(task);
            log.addBindValue(date);
            log.exec();
            db.commit();
            return 1;
        });
    writer.uncompleteItem(task);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int tasks : kSizes)
        benchmark->Arg(tasks);
    benchmark->Iterations(kSamples)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OrdinaryProject)->Apply(sizes);
BENCHMARK(BM_OverdueList)->Apply(sizes);
BENCHMARK(BM_SidebarCounts)->Apply(sizes);
BENCHMARK(BM_SidebarBuild)->Apply(sizes);
BENCHMARK(BM_SidebarBuildAfterAddedTask)->Apply(sizes);
BENCHMARK(BM_SidebarBuildAfterUnloggedWrite)->Apply(sizes);
BENCHMARK(BM_SidebarRebuild)->Apply(sizes);
BENCHMARK(BM_ContextCounts)->Apply(sizes);
BENCHMARK(BM_DashboardCounters)->Apply(sizes);
BENCHMARK(BM_AllOpenTasks)->Apply(sizes);
BENCHMARK(BM_BiggestProjectTree)->Apply(sizes);
BENCHMARK(BM_NextActions)->Apply(sizes);
BENCHMARK(BM_CompleteTask)->Apply(sizes);

void printTable()
{
    std::printf("\nmedians of %d, model / raw QtSql on the same rows and file\n", kSamples);
    std::printf("%-30s %8s %7s %8s %10s %10s %7s %10s %10s %7s\n", "load", "tasks", "rows", "raw rows", "model ms",
                "raw ms", "ratio", "model cpu", "raw cpu", "ratio");
    for (const QString &load : g_loadOrder) {
        const QMap<int, Result> &bySize = g_results.value(load);
        for (auto it = bySize.cbegin(); it != bySize.cend(); ++it) {
            const Result &r = it.value();
            std::printf("%-30s %8d %7d %8d %10.3f %10.3f %6.2fx %10.3f %10.3f %6.2fx\n", qPrintable(load), it.key(),
                        r.modelRows, r.rawRows, r.modelMs, r.rawMs, r.rawMs > 0 ? r.modelMs / r.rawMs : 0.0,
                        r.modelCpuMs, r.rawCpuMs, r.rawCpuMs > 0 ? r.modelCpuMs / r.rawCpuMs : 0.0);
        }
    }
    for (auto it = g_perTaskNextActions.cbegin(); it != g_perTaskNextActions.cend(); ++it)
        std::printf("next actions at %d tasks, one statement per task with subtasks: %.3f ms; read together:"
                    " %.3f ms\n",
                    it.key(), it.value().first, it.value().second);
    const QMap<int, Result> sidebar = g_results.value(QStringLiteral("sidebar counts (with archives)"));
    for (auto it = g_bareGroupedCount.cbegin(); it != g_bareGroupedCount.cend(); ++it) {
        const double counts = sidebar.value(it.key()).modelMs;
        std::printf("bare grouped open-task count at %d tasks: %.3f ms; the sidebar's counts %.3f ms, %.2fx\n",
                    it.key(), it.value(), counts, it.value() > 0 ? counts / it.value() : 0.0);
        const double bareCpu = g_bareGroupedCountCpu.value(it.key());
        const double countsCpu = sidebar.value(it.key()).modelCpuMs;
        std::printf("  in CPU time: bare %.3f ms; the sidebar's counts %.3f ms, %.2fx\n", bareCpu, countsCpu,
                    bareCpu > 0 ? countsCpu / bareCpu : 0.0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    // A settings store of its own: the sidebar reads its collapse state.
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-loadratio"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
    return 0;
}
