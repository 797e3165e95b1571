// The library sidebar's commands on generated data: a full reload of the
// three trees (projects with their counts, then the focus tree, then the
// contexts) with 2,000 projects and 500 contexts; moving a task with 1,000
// descendants into another project; deleting a project of 5,000 tasks; and
// an authorize check with a password stored for all seven levels (the slow
// hash runs once per stored level).

#include "app/preferenceshandler.h"
#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/taskmoves.h"
#include "model/library/projectlistmodel.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

constexpr int kProjects = 2000;
constexpr int kContexts = 500;
constexpr int kTasks = 20000;
constexpr int kDescendants = 1000;
constexpr int kDeletedProjectTasks = 5000;

QString projectUID(int n)
{
    return QStringLiteral("P%1").arg(n);
}

bool fail(QSqlQuery &query)
{
    std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    return false;
}

// Fixed, repeatable content: every value follows from its row number.
bool generate(QSqlDatabase db)
{
    DBHandler handler;
    // The schema and indexes come first; the one transaction after them spares a commit for each
    // of the inserts.
    if (!handler.prepareSchemaOnConnection(db) || !handler.createExtraIndexesOnConnection(db) || !db.transaction())
        return false;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid, runstatus) values (?, ?, ?, ?)")))
        return fail(query);
    for (int p = 0; p < kProjects; ++p) {
        query.addBindValue(projectUID(p));
        query.addBindValue(QStringLiteral("Project %1").arg(p));
        // The parent's number is always lower, so it is already written and no cycle can arise.
        // P800 lies below P200, which lies below P50: three levels at most.
        query.addBindValue(p < 200 ? QString(QLatin1String("")) : projectUID(p / 4));
        // Numbers 0, 11, 22 and so on up to 1991 get a 1: 182 projects.
        query.addBindValue(p % 11 == 0 ? 1 : 0);
        if (!query.exec())
            return fail(query);
    }
    // These three lie outside the numbered projects, so moving and deleting their tasks leaves the
    // ten tasks of each numbered project alone. UID and name are the same string.
    for (const QString &extra : {QStringLiteral("P SOURCE"), QStringLiteral("P TARGET"), QStringLiteral("P BIG")}) {
        query.addBindValue(extra);
        query.addBindValue(extra);
        query.addBindValue(QString(QLatin1String("")));
        query.addBindValue(0);
        if (!query.exec())
            return fail(query);
    }
    if (!query.prepare(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)")))
        return fail(query);
    for (int c = 0; c < kContexts; ++c) {
        query.addBindValue(QStringLiteral("C%1").arg(c));
        query.addBindValue(QStringLiteral("Context %1").arg(c));
        // c / 5 runs from 20 (for C100) to 99 (for C499), all top-level, so the tree has just two
        // levels.
        query.addBindValue(c < 100 ? QString(QLatin1String("")) : QStringLiteral("C%1").arg(c / 5));
        if (!query.exec())
            return fail(query);
    }
    if (!query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)")))
        return fail(query);
    // Binds in the order of the prepared columns, with the UID as the name too, and works only
    // while query holds this insert. A top-level task gets a null super_uid, not an empty string.
    const auto task = [&query](const QString &uid, const QString &project, const QString &parent) {
        query.addBindValue(uid);
        query.addBindValue(uid);
        query.addBindValue(project);
        query.addBindValue(parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent));
        return query.exec();
    };
    // 20,000 tasks over 2,000 projects give ten each: P0 holds T0, T2000 and so on to T18000.
    for (int n = 0; n < kTasks; ++n)
        if (!task(QStringLiteral("T%1").arg(n), projectUID(n % kProjects), QString()))
            return fail(query);
    // A task with 1,000 descendants, ten levels of a hundred.
    if (!task(QStringLiteral("ROOT"), QStringLiteral("P SOURCE"), QString()))
        return fail(query);
    for (int n = 0; n < kDescendants; ++n) {
        // D0 to D99 hang below ROOT, D100 below D0, D250 below D150; a parent is thus written
        // before its children.
        const QString parent = n < 100 ? QStringLiteral("ROOT") : QStringLiteral("D%1").arg(n - 100);
        if (!task(QStringLiteral("D%1").arg(n), QStringLiteral("P SOURCE"), parent))
            return fail(query);
    }
    for (int n = 0; n < kDeletedProjectTasks; ++n)
        if (!task(QStringLiteral("B%1").arg(n), QStringLiteral("P BIG"), QString()))
            return fail(query);
    if (!query.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)")))
        return fail(query);
    // T0 to T4999 get one link each, which makes ten tasks for each of the 500 contexts.
    for (int n = 0; n < kTasks / 4; ++n) {
        query.addBindValue(QStringLiteral("L%1").arg(n));
        query.addBindValue(QStringLiteral("T%1").arg(n));
        query.addBindValue(QStringLiteral("C%1").arg(n % kContexts));
        if (!query.exec())
            return fail(query);
    }
    return db.commit();
}

// One generated file for one benchmark, registered under the name "MASTER", so only one Database
// may live at a time. Models and queries declared after it in a benchmark are destroyed before it
// closes the connection.
class Database
{
public:
    Database()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("library.odb")));
        m_ok = m_dir.isValid() && db.open() && generate(db);
    }
    ~Database()
    {
        // false keeps a closed connection from being opened here. The temporary handle ends with
        // the statement, so it is gone when the connection is removed, and m_dir deletes the file
        // only after this body.
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    }
    bool ok() const { return m_ok; }
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("MASTER")); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

void BM_FullLibraryReload(benchmark::State &state)
{
    Database database;
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    ProjectListModel focus(database.db(), QString(), QString(), 0, 0, ProjectListModel::LibraryModel,
                           QStringLiteral("QUICK_FLAGGED"));
    ProjectListModel projects(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    ProjectListModel contexts(database.db(), QString(), QString(), 0, 0, ProjectListModel::ContextsModel);
    // The extra projects may add rows, so the test is for fewer than the generated entries, not
    // for an exact count.
    if (projects.rowCount() < kProjects || contexts.rowCount() < kContexts) {
        state.SkipWithError("the trees do not list every entry");
        return;
    }
    for (auto _ : state) {
        // As reloadLibrary: the projects with their counts, the focus tree
        // after them, then the contexts.
        projects.setProjectSortOrder(1);
        projects.setProjectLoadOptions(true, false, false);
        projects.reloadProjects();
        focus.reloadFocuses();
        contexts.setContextSortOrder(6);
        contexts.reloadContexts();
        benchmark::DoNotOptimize(projects.rowCount() + contexts.rowCount() + focus.rowCount());
    }
}
BENCHMARK(BM_FullLibraryReload)->Unit(benchmark::kMillisecond);

void BM_MoveTaskWithDescendants(benchmark::State &state)
{
    Database database;
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    TaskMoves moves(database.db());
    bool toTarget = true;
    for (auto _ : state) {
        // A new list for each move: it must hold the 1,000 descendants, and ROOT itself is not
        // among them.
        QStringList moved;
        if (!moves.moveTreeToProject(QStringLiteral("ROOT"), toTarget ? QStringLiteral("P TARGET") : QStringLiteral("P SOURCE"),
                                     &moved)
            || moved.size() != kDescendants) {
            state.SkipWithError("the move failed");
            return;
        }
        // The next move goes the other way, so each iteration finds the tree in the project it has
        // to leave, not already in the one it is sent to.
        toTarget = !toTarget;
    }
}
BENCHMARK(BM_MoveTaskWithDescendants)->Unit(benchmark::kMillisecond);

void BM_DeleteProjectOf5000Tasks(benchmark::State &state)
{
    Database database;
    if (!database.ok()) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    ProjectListModel projects(database.db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QSqlQuery restore(database.db());
    for (auto _ : state) {
        if (!projects.deleteProjectTree(QStringLiteral("P BIG"))) {
            state.SkipWithError("the deletion failed");
            return;
        }
        // Clearing deleted_flag on the project and its tasks, outside the timing, gives the next
        // deletion the same 5,000 tasks to work on.
        state.PauseTiming();
        restore.exec(QStringLiteral("update aiitems set deleted_flag=0 where aiprojects_uid='P BIG'"));
        restore.exec(QStringLiteral("update aiprojects set deleted_flag=0 where uid='P BIG'"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteProjectOf5000Tasks)->Unit(benchmark::kMillisecond);

void BM_AuthorizeWithSevenLevels(benchmark::State &state)
{
    PreferencesHandler preferences;
    // The stored passwords run from "secret 0" to "secret 99", so the one tried below matches
    // none.
    for (int level : {0, 1, 2, 3, 4, 5, 99})
        preferences.setPasswordForLevel(QStringLiteral("secret %1").arg(level), level);
    AIActionMapWidget view;
    for (auto _ : state) {
        // A password of no level: every stored level is checked.
        const QString answer = view.authorizeButtonPressed(QStringLiteral("wrong"));
        // An empty answer stands for an accepted password, so a refusal has to bring some text.
        if (answer.isEmpty()) {
            state.SkipWithError("a wrong password was accepted");
            return;
        }
    }
    for (int level : {0, 1, 2, 3, 4, 5, 99})
        preferences.setPasswordForLevel(QString(), level);
}
BENCHMARK(BM_AuthorizeWithSevenLevels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    Clock::cacheLocalZoneRules();
    // The platform plugin is chosen when QGuiApplication is constructed, so this must come before
    // it; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A settings store of its own, away from the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-librarycommands"));
    // Removes what an interrupted run left behind. The names must be set by now, as a QSettings
    // made without arguments picks its store by them.
    QSettings().clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QSettings().clear();
    return 0;
}
