/*
 * Checks the read-only list of subtasks below one task: tree order, completed tasks shown or left
 * out, a name filter, and parents that form a loop. insertTasks fills a fresh database with one
 * common set of tasks; each test then builds a SubtasksModel on it and reads the rows through
 * roles. Expected rows are written as name and level, with level 0 for a direct subtask of the
 * chosen task.
 */
#include "model/library/subtasksmodel.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QTest>

class SubtasksModelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listsSubtasksInTreeOrder_data();
    void listsSubtasksInTreeOrder();
    void rowsCarryCompletionAndFlags();
    void writesNothing();
};

namespace {

// Below "task": A (A1, A1a below it), B completed (with an open child Bc),
// c (lower case), a trashed D with a live child, E with an empty completion
// text; a loop Loop1 <-> Loop2 below "ring"; other tasks at the top level.
bool insertTasks(QSqlDatabase db, QString *error)
{
    const QString done = QStringLiteral("2024-01-01 10:00:00 +0000");
    // B is inserted before A, so the order by name cannot come from the order of insertion. Two
    // rows repeat the UIDs ring and Loop1 below Loop2 under other names, which close the loop and
    // would show as "ring again" or "Loop1 again" if listed.
    QList<RowBuilder> rows{
        TaskBuilder(db, QStringLiteral("task")),
        TaskBuilder(db, QStringLiteral("other")),
        TaskBuilder(db, QStringLiteral("B")).parent(QStringLiteral("task")).completed(done),
        TaskBuilder(db, QStringLiteral("A")).parent(QStringLiteral("task")).flagged(3),
        TaskBuilder(db, QStringLiteral("A1")).parent(QStringLiteral("A")),
        TaskBuilder(db, QStringLiteral("A1a")).parent(QStringLiteral("A1")),
        TaskBuilder(db, QStringLiteral("Bc")).parent(QStringLiteral("B")),
        TaskBuilder(db, QStringLiteral("c")).parent(QStringLiteral("task")),
        TaskBuilder(db, QStringLiteral("D")).parent(QStringLiteral("task")).deleted(),
        TaskBuilder(db, QStringLiteral("Dc")).parent(QStringLiteral("D")),
        TaskBuilder(db, QStringLiteral("E")).parent(QStringLiteral("task")).completed(QString(QLatin1String(""))),
        TaskBuilder(db, QStringLiteral("Bob's")).parent(QStringLiteral("task")),
        TaskBuilder(db, QStringLiteral("ring")),
        TaskBuilder(db, QStringLiteral("Loop1")).parent(QStringLiteral("ring")),
        TaskBuilder(db, QStringLiteral("Loop2")).parent(QStringLiteral("Loop1")),
        TaskBuilder(db, QStringLiteral("ring")).name(QStringLiteral("ring again")).parent(QStringLiteral("Loop2")),
        TaskBuilder(db, QStringLiteral("Loop1")).name(QStringLiteral("Loop1 again")).parent(QStringLiteral("Loop2"))};
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

// Writes the rows in model order as "name:level", so one string list compares order, names and
// depth together. The position of an entry is also the model row, which
// rowsCarryCompletionAndFlags relies on.
QStringList rowsOfSubtasksmodel(const SubtasksModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << index.data(SubtasksModel::NameRole).toString() + QLatin1Char(':')
                    + QString::number(index.data(SubtasksModel::LevelRole).toInt());
    }
    return rows;
}

} // namespace

void SubtasksModelTest::init()
{
    QSettings().clear();
}

void SubtasksModelTest::listsSubtasksInTreeOrder_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("includeCompleted");
    QTest::addColumn<QStringList>("rows");
    // By name as the database orders it; a trashed subtask hides its own.
    QTest::newRow("every depth") << "task" << QString() << true
                                 << QStringList{"A:0", "A1:1", "A1a:2", "B:0", "Bc:1", "Bob's:0", "E:0", "c:0"};
    // A completed subtask is left out with everything below it; an empty
    // completion text counts as open.
    QTest::newRow("open only") << "task" << QString() << false
                               << QStringList{"A:0", "A1:1", "A1a:2", "Bob's:0", "E:0", "c:0"};
    // A1 and A1a also contain an A but lie deeper, and with a filter the tree is not followed
    // downwards.
    QTest::newRow("filter lists direct subtasks") << "task" << QStringLiteral("A") << true << QStringList{"A:0"};
    // "b's" is found inside Bob's, and its quote must not break the query.
    QTest::newRow("filter with a quote") << "task" << QStringLiteral("b's") << true << QStringList{"Bob's:0"};
    QTest::newRow("a leaf") << "A1a" << QString() << true << QStringList();
    // Without a task there is no list (not the whole database).
    QTest::newRow("no task") << QString() << QString() << true << QStringList();
    // A loop of parents ends at the rows already listed.
    QTest::newRow("loop") << "ring" << QString() << true << QStringList{"Loop1:0", "Loop2:1"};
}

void SubtasksModelTest::listsSubtasksInTreeOrder()
{
    QFETCH(QString, item);
    QFETCH(QString, filter);
    QFETCH(bool, includeCompleted);
    QFETCH(QStringList, rows);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertTasks(database.db(), &error), qPrintable(error));
    SubtasksModel model(database.db(), QStringLiteral("P"), item, nullptr, filter, includeCompleted);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList actual = rowsOfSubtasksmodel(model);
    if (database.isPostgres() && rows.size() > 1) {
        // The server's collation may rank lower-case names apart; the tree
        // order is what counts there.
        QCOMPARE(actual.size(), rows.size());
        // Sorting both lists still compares names and levels, only not their order. Lists of one
        // row or none skip this, since they have no order to differ in.
        actual.sort();
        rows.sort();
    }
    QCOMPARE(actual, rows);
    // Asking for a refresh must not lose the task and project the model was built for.
    model.setNeedsRefresh();
    QCOMPARE(model.itemUID(), item);
    QCOMPARE(model.projectUID(), QStringLiteral("P"));
}

void SubtasksModelTest::rowsCarryCompletionAndFlags()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertTasks(database.db(), &error), qPrintable(error));
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), 1);
    // With the defaults completed tasks are listed, as B is looked up below, and an empty project
    // UID does not keep the tasks out.
    SubtasksModel model(database.db(), QString(), QStringLiteral("task"));
    model.setLightBackgroundTheme(true);
    const QStringList rows = rowsOfSubtasksmodel(model);
    // The row order depends on the database, so rows are found by their text; indexOf gives the
    // model row.
    const QModelIndex a = model.index(rows.indexOf(QStringLiteral("A:0")), 0);
    const QModelIndex b = model.index(rows.indexOf(QStringLiteral("B:0")), 0);
    const QModelIndex e = model.index(rows.indexOf(QStringLiteral("E:0")), 0);
    QCOMPARE(a.data(SubtasksModel::FlaggedRole).toString(), QStringLiteral("3"));
    QCOMPARE(a.data(SubtasksModel::ViewSettingsRole).toString(), QStringLiteral("3"));
    QCOMPARE(a.data(SubtasksModel::UidRole).toString(), QStringLiteral("A"));
    QCOMPARE(a.data(SubtasksModel::IsSelectedRole).toBool(), false);
    // Selected means completed: B has a completion time, A has none, and the empty text of E
    // counts as open.
    QCOMPARE(b.data(SubtasksModel::IsSelectedRole).toBool(), true);
    QCOMPARE(e.data(SubtasksModel::IsSelectedRole).toBool(), false);
    // On a light background the dark check box images are used.
    QCOMPARE(b.data(SubtasksModel::IsSelectedImagePathRole).toString(),
             QStringLiteral("qrc:/Elements/png/CheckBox2DarkChecked16px@2x.png"));
    QCOMPARE(a.data(SubtasksModel::IsSelectedImagePathRole).toString(),
             QStringLiteral("qrc:/Elements/png/CheckBox2DarkUnchecked16px@2x.png"));
    QCOMPARE(model.index(b.row(), 4).data(Qt::EditRole).toString(), QStringLiteral("1"));
    // A has A1 below it, yet reports no children: the list is flat, and only the level shows the
    // depth.
    QCOMPARE(a.data(SubtasksModel::HasChildrenRole).toBool(), false);
    QCOMPARE(a.data(SubtasksModel::IsOpenedRole).toBool(), false);
    QVERIFY(!a.data(Qt::DecorationRole).isValid());
    QCOMPARE(model.roleNames().size(), 10);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("flagged"));
    QVERIFY(!model.headerData(5, Qt::Vertical).isValid());
}

void SubtasksModelTest::writesNothing()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertTasks(database.db(), &error), qPrintable(error));
    SubtasksModel model(database.db(), QString(), QStringLiteral("task"));
    // setData refuses the change, so the name stays A and no change log row is written; inserting
    // the test tasks leaves none either.
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("renamed")));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("A"));
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aisynclog")), 0);
}

KESTRUNE_TEST(SubtasksModelTest)
#include "subtasksmodeltest.moc"
