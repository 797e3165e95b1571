/*
 * Counts the SQL statements SQLite runs while a view walks its task tree, once for 10 tasks and
 * once for 200, and requires the same number. Each measurement builds its own database, scene,
 * model and view and drops them on return, so the two runs share no cached rows. The trace is
 * switched on only around the walk itself.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// SQLite calls this as a statement starts to run. The second argument is the pointer given when
// the trace was set, here the address of an int.
int countStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<int *>(counter);
    return 0;
}

} // namespace

// A view build reads its lookups per build, not per node: the number of
// statements it runs does not grow with the number of tasks.
class BuildStatementsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void statementsDoNotGrowWithTasks_data();
    void statementsDoNotGrowWithTasks();

private:
    // The statements a mind-map walk over a project of `tasks` tasks runs.
    int statementsForBuild(int tasks, int style, int *nodes);
};

void BuildStatementsTest::init()
{
    QSettings().clear();
}

// Returns -1 if any part of the setup fails and then leaves *nodes untouched. The caller must rule
// out -1 before comparing two results, as two failures would look equal.
int BuildStatementsTest::statementsForBuild(int tasks, int style, int *nodes)
{
    // Declared first, so it outlives the engine, model and view below. It is gone on return, which
    // frees the main connection name for the next call.
    TestDatabase database(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    if (!database.isValid())
        return -1;
    const QSqlDatabase db = database.db();
    const QString p = QStringLiteral("P");
    bool written = ProjectBuilder(db, p).name(QStringLiteral("Kitchen renovation")).insert()
                   && ContextBuilder(db, QStringLiteral("C1")).subject(QStringLiteral("Alice")).insert();
    // Every third task is a subtask of the one before; some carry a
    // context link or an attachment.
    for (int i = 0; i < tasks && written; ++i) {
        // Padded to four digits, as in T0007. The parent reference below must use the same format
        // to match.
        const QString uid = QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
        TaskBuilder task(db, uid);
        task.name(QStringLiteral("Task %1").arg(i)).project(p);
        // Task 2 goes under task 1 and task 5 under task 4. Parents are never subtasks themselves,
        // so nesting stays one level deep.
        if (i % 3 == 2)
            task.parent(QStringLiteral("T%1").arg(i - 1, 4, 10, QLatin1Char('0')));
        written = task.insert();
        // Even the run with 10 tasks has links (0 and 5), attachments (0, 4 and 8) and subtasks,
        // so it goes through the same kinds of lookup as the large run.
        if (written && i % 5 == 0)
            written = ContextLinkBuilder::forTask(db, QStringLiteral("L%1").arg(i), uid, QStringLiteral("C1"))
                          .type(QStringLiteral("R"))
                          .insert();
        if (written && i % 4 == 0)
            written = AttachmentBuilder(db, QStringLiteral("A%1").arg(i))
                          .task(uid)
                          .link(QStringLiteral("https://example.org/%1").arg(i))
                          .insert();
    }
    if (!written)
        return -1;

    QQmlApplicationEngine engine;
    QQuickWindow *window = TaskViewScene::load(engine);
    if (!window)
        return -1;
    TaskViewParameters parameters(p);
    ActionModel model(db, parameters);
    AIActionMapWidget view;
    view.startupFinised();
    view.initSceneView(&engine, window);
    view.setReadOnlyMode(false);
    view.setModel(&model, false);
    view.setCurrentProjectUID(p, 0);
    view.setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    view.setNumberOfPreviewLines(0);
    // Taking the model built the list; only the walk below is counted.
    view.resetSceneView();
    // Row -1 gives an invalid index, which stands for the top of the tree. This root node is made
    // before the trace starts, so its statements are not counted.
    QQuickItem *root = view.createMapNode(model.index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"), p,
                                          QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    if (!root)
        return -1;

    // The driver's handle is a variant that holds a sqlite3 pointer, so data() gives the address
    // of that pointer and needs one more dereference. This works with the SQLite driver only.
    auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
    int statements = 0;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, &statements);
    view.parseTree(model.index(-1, 0), root, 0, QPoint(0, 0), QString(), 0);
    // The callback writes to a local variable, so the trace must be off before this function
    // returns and the database closes.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    *nodes = view.nodes().size();
    return statements;
}

void BuildStatementsTest::statementsDoNotGrowWithTasks_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(AIActionMapWidget::MindMapStyle);
    QTest::newRow("work breakdown") << int(AIActionMapWidget::WorkBreakdownStyle);
    QTest::newRow("list") << int(AIActionMapWidget::TaskListStyle);
}

void BuildStatementsTest::statementsDoNotGrowWithTasks()
{
    QFETCH(int, style);
    int smallNodes = 0;
    int largeNodes = 0;
    const int small = statementsForBuild(10, style, &smallNodes);
    const int large = statementsForBuild(200, style, &largeNodes);
    // Checked first, because a walk that skipped tasks could also give equal statement counts. One
    // extra lookup per node would make the large run 190 statements longer.
    QCOMPARE(smallNodes, 10);
    QCOMPARE(largeNodes, 200);
    QVERIFY(small > 0);
    QCOMPARE(large, small);
}

KESTRUNE_TEST(BuildStatementsTest)
#include "buildstatementstest.moc"
