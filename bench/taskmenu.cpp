// The task menu on a large selection: building the menu for 5,000 selected
// tasks (one question for their attachments), and "Set Next Review" on
// 1,000 selected tasks (the dates, their change-log rows and the undo
// records, then one rebuild of the view).

#include "core/clock.h"
#include "data/dbhandler.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Times two actions on a large selection in a task list: building its context menu and setting a
// review date. Each benchmark fills its own temporary database, loads the project through a
// controller, selects rows from the top and then repeats the action. The database object is
// declared before the controller, so the controller is destroyed while the connection is still
// registered. Both benchmarks use the same connection name, so one database must be gone before
// the next is made.
constexpr int kTasks = 5000;
constexpr int kReviewed = 1000;

// A database file with one project of kTasks tasks (every tenth with an
// attachment near the end of the list), open as "MASTER".
class MenuDatabase
{
public:
    // Every step is guarded by m_ok, so the first failure skips the rest and leaves ok() false for
    // the benchmark to test.
    MenuDatabase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("menu.odb")));
        DBHandler handler;
        m_ok = m_dir.isValid() && db.open() && handler.prepareSchemaOnConnection(db)
               && handler.applyFileModesOnConnection(db);
        QSqlQuery query(db);
        // One transaction spans all the inserts; otherwise SQLite would commit each row by itself,
        // which is far slower.
        m_ok = m_ok && db.transaction();
        m_ok = m_ok && query.exec(QStringLiteral("insert into aiprojects (uid, name) values ('B', 'Bulk')"));
        m_ok = m_ok && query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, 'B')"));
        for (int n = 0; m_ok && n < kTasks; ++n) {
            // Padding to four digits gives uids of equal length, such as B0007 for n = 7, so text
            // order matches number order up to 9999.
            query.addBindValue(QStringLiteral("B%1").arg(n, 4, 10, QLatin1Char('0')));
            query.addBindValue(QStringLiteral("Task %1").arg(n, 4, 10, QLatin1Char('0')));
            m_ok = query.exec();
        }
        QSqlQuery attachment(db);
        m_ok = m_ok
               && attachment.prepare(QStringLiteral(
                   "insert into aiattachments (uid, itemuid, att_type, link) values (?, ?, 'URL', 'x')"));
        // Runs over n = 4950, 4960, 4970, 4980 and 4990, so five tasks get an attachment. The item
        // uid is formatted as in the task loop above so that the two match.
        for (int n = kTasks - 50; m_ok && n < kTasks; n += 10) {
            attachment.addBindValue(QStringLiteral("A%1").arg(n));
            attachment.addBindValue(QStringLiteral("B%1").arg(n, 4, 10, QLatin1Char('0')));
            m_ok = attachment.exec();
        }
        m_ok = m_ok && db.commit();
        if (!m_ok)
            std::fprintf(stderr, "generating failed: %s %s\n", qPrintable(query.lastError().text()),
                         qPrintable(attachment.lastError().text()));
    }
    ~MenuDatabase()
    {
        // Passing false fetches the connection without opening it. The temporary handle ends with
        // this statement, so it is not in use when removeDatabase runs. The folder member is
        // destroyed after this body, once the file is closed.
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    }

    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Replaced task models go at the next turn of the event loop, with their
// handle on the database: before the database file goes.
void releaseReplacedModels()
{
    // Delivers only the pending deleteLater calls, for any receiver, without running an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects the first count rows of the model the controller holds now, so call it after the reload.
void selectRows(AIActionDockWidget &controller, int count)
{
    ActionModel *model = controller.model();
    QItemSelectionModel *selection = controller.actionMapWidget()->selectionModel();
    selection->clear();
    QItemSelection rows;
    // One range covers the whole block, and qMin keeps it inside the model: a count of 1000 with
    // 5000 rows selects rows 0 to 999.
    rows.select(model->index(0, 0), model->index(qMin(count, model->rowCount()) - 1, 0));
    // The Rows flag widens the range to full rows, which selectedRows() requires before it counts
    // a row.
    selection->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void BM_TaskMenuFor5000Selected(benchmark::State &state)
{
    MenuDatabase database;
    if (!database.ok()) {
        state.SkipWithError("no database");
        return;
    }
    QObject owner;
    AIActionDockWidget controller(QSqlDatabase::database(QStringLiteral("MASTER")), &owner);
    controller.reloadItemsBySelection(QStringLiteral("B"), true, 0, 0, 0, QString(), 0);
    selectRows(controller, kTasks);
    QItemSelectionModel *selection = controller.actionMapWidget()->selectionModel();
    const QModelIndex target = controller.model()->index(0, 0);
    for (auto _ : state) {
        // The menu is owned by the loop body, so its deletion is part of the measured time as well
        // as its creation.
        std::unique_ptr<QMenu> menu(controller.contextMenuProxy()->createContextMenuForIndex(target, selection));
        benchmark::DoNotOptimize(menu->actions().size());
    }
    // Shows in the results whether the selection really held kTasks rows.
    state.counters["selected"] = selection->selectedRows().size();
    releaseReplacedModels();
}
BENCHMARK(BM_TaskMenuFor5000Selected)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SetNextReviewOn1000Selected(benchmark::State &state)
{
    MenuDatabase database;
    if (!database.ok()) {
        state.SkipWithError("no database");
        return;
    }
    QObject owner;
    AIActionDockWidget controller(QSqlDatabase::database(QStringLiteral("MASTER")), &owner);
    controller.reloadItemsBySelection(QStringLiteral("B"), true, 0, 0, 0, QString(), 0);
    selectRows(controller, kReviewed);
    int records = 0;
    // The handler stands in for an undo stack: it counts each record and deletes it, so records do
    // not pile up between iterations.
    QObject::connect(&controller, &AIActionDockWidget::undoableActionTriggered,
                     [&records](UndoRedoObject *record) {
                         ++records;
                         delete record;
                     });
    int day = 0;
    for (auto _ : state) {
        // The day advances before it is used, so the five iterations set 2 to 6 April 2024. A
        // fresh date each time means no iteration repeats the one before.
        const QDateTime when(QDate(2024, 4, 1).addDays(++day % 300), QTime(9, 0));
        controller.setReviewDateForSelection(when);
        // The one rebuild follows 10 ms later; the wait is not measured.
        state.PauseTiming();
        // A local event loop runs for 20 ms so that the delayed rebuild fires inside the pause and
        // not in the next measured call.
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
        state.ResumeTiming();
    }
    // The total over all iterations, not the number for one call.
    state.counters["records"] = records;
    state.counters["rebuilds"] = controller.actionMapWidget()->sceneBuildCount();
    releaseReplacedModels();
}
BENCHMARK(BM_SetNextReviewOn1000Selected)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // Has to precede QApplication, which picks its platform plugin on construction; widgets and
    // menus then work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
