/*
 * Checks that clearing manual sort orders removes the right rows, logs each deletion and resets
 * the model, and that two settings-driven switches answer as expected. A view sits on a model,
 * which sits on a test database that init fills with six order rows across two tables. The
 * deletions are checked as soon as a call returns, while model resets are awaited through the
 * event loop. Expected counts in the tests follow directly from the rows that init saves.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/orderrowbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Resetting the manual order of tasks and lanes, and the switches the QML
// asks before it shows in-place pickers or debugging aids.
class ManualOrderResetTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void inPlacePickers_data();
    void inPlacePickers();
    void resetForAllProjectsAndBoards();
    void resetForTheShownProject();
    void reloadsAfterADragRunOncePerCall();

private:
    // Without a condition the whole table is counted.
    int rows(const QString &table, const QString &where = QString(), const QVariantList &values = {}) const
    {
        return RowBuilder::countRows(m_database->db(), table, where, values);
    }

    // Each member uses the one declared before it, so cleanup releases them in reverse: view,
    // model, database.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void ManualOrderResetTest::init()
{
    // Every data row of inPlacePickers needs a blank start, above all the "missing" one, which
    // expects no stored style.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    // The project EMPTY gets neither tasks nor order rows, for the case where a reset finds
    // nothing to delete.
    for (const QString &project : {QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("EMPTY")})
        QVERIFY(ProjectBuilder(db, project).name(project).insert());
    for (const char *task : {"a", "b", "c"})
        QVERIFY(TaskBuilder(db, QLatin1String(task)).name(QLatin1String(task)).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("d")).name(QStringLiteral("d")).project(QStringLiteral("Q")).insert());
    m_model = std::make_unique<ActionModel>(db, TaskViewParameters(QStringLiteral("P"), 0));
    int position = 0;
    // Tasks a, b and c take positions 0, 1 and 2, giving three rows in aiitemsorting for project
    // P. Task d below adds one for Q, so the table holds four.
    for (const char *task : {"a", "b", "c"})
        QVERIFY(m_model->saveManualSortOrderInProject(QStringLiteral("P"), QStringLiteral("P"), QString(), QString(),
                                                      QString(), QLatin1String(task), position++));
    QVERIFY(m_model->saveManualSortOrderInProject(QStringLiteral("P"), QStringLiteral("Q"), QString(), QString(),
                                                  QString(), QStringLiteral("d"), 0));
    // These two calls fill aikanbanstreamsorting with one row each: a task's place within a lane,
    // and a lane's place within project Q.
    QVERIFY(m_model->saveManualSortOrderInSwimLane(QStringLiteral("L1"), QString(), QStringLiteral("a"), 0));
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(QStringLiteral("L1"), QString(), QStringLiteral("Q"), 0));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->setModel(m_model.get(), false);
    // This is the project that clearSortingForCurrentProject works on until a test sets another
    // one.
    m_view->setCurrentProjectUID(QStringLiteral("P"), 0);
}

void ManualOrderResetTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_database.reset();
}

void ManualOrderResetTest::inPlacePickers_data()
{
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("system") << QVariant(0) << false;
    QTest::newRow("in place") << QVariant(1) << true;
    QTest::newRow("popover") << QVariant(2) << false;
    QTest::newRow("missing") << QVariant() << false;
    // Only the value 1 turns the in-place picker on. Text that is not a number has to count as
    // off, just like a missing value.
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << false;
}

void ManualOrderResetTest::inPlacePickers()
{
    QFETCH(QVariant, style);
    QFETCH(bool, inPlace);
    // An invalid variant stands for a key that was never written, so nothing is stored for it.
    if (style.isValid())
        QSettings().setValue(QStringLiteral("itemValueSelectionUIStyle"), style);
    QCOMPARE(m_view->featureCheckInPlacePickerEnabled(), inPlace);
    QVERIFY(!m_view->featureCheckDebugMode());
}

void ManualOrderResetTest::resetForAllProjectsAndBoards()
{
    // Saving the orders in init may have logged entries of its own, so the total is compared as a
    // difference.
    const int logBefore = rows(QStringLiteral("aisynclog"));
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_view->clearSortingForAll();
    QCOMPARE(rows(QStringLiteral("aiitemsorting")), 0);
    QCOMPARE(rows(QStringLiteral("aikanbanstreamsorting")), 0);
    // One DELETE row per order row, the other project's and the board's too.
    QCOMPARE(rows(QStringLiteral("aisynclog")) - logBefore, 6);
    // These counts are absolute, unlike the one above, and so rely on init logging no DELETE
    // entries. The 4 task rows and 2 lane rows add up to the 6.
    QCOMPARE(rows(QStringLiteral("aisynclog"), QStringLiteral("changetype='DELETE' and tablename='aiitemsorting'")), 4);
    QCOMPARE(rows(QStringLiteral("aisynclog"), QStringLiteral("changetype='DELETE' and tablename='aikanbanstreamsorting'")), 2);
    // The reset may come after the call has returned, so the check keeps the event loop running
    // until the count is reached.
    QTRY_COMPARE(reset.size(), 1);
}

void ManualOrderResetTest::resetForTheShownProject()
{
    // One spy covers both halves of the test, so the expected count goes from 1 to 2.
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_view->clearSortingForCurrentProject();
    QCOMPARE(rows(QStringLiteral("aiitemsorting"), QStringLiteral("aiprojects_uid='P'")), 0);
    QCOMPARE(rows(QStringLiteral("aiitemsorting"), QStringLiteral("aiprojects_uid='Q'")), 1);
    // Both lane rows survive: clearing one project's order leaves the board tables alone, unlike
    // clearSortingForAll.
    QCOMPARE(rows(QStringLiteral("aikanbanstreamsorting")), 2);
    QTRY_COMPARE(reset.size(), 1);

    // A list without manual order: nothing deleted, still reloaded.
    m_view->setCurrentProjectUID(QStringLiteral("EMPTY"), 0);
    const int logBefore = rows(QStringLiteral("aisynclog"));
    m_view->clearSortingForCurrentProject();
    QCOMPARE(rows(QStringLiteral("aisynclog")), logBefore);
    // The remaining row is Q's, which neither the reset for P nor the one for EMPTY may touch.
    QCOMPARE(rows(QStringLiteral("aiitemsorting")), 1);
    QTRY_COMPARE(reset.size(), 2);
}

void ManualOrderResetTest::reloadsAfterADragRunOncePerCall()
{
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_view->reloadAfterDrag();
    m_view->reloadAfterDrag();
    // No event loop runs between the calls and this line, so a reset done directly inside
    // reloadAfterDrag would already show up here.
    QCOMPARE(reset.size(), 0); // the drop's own handling runs first
    // Two calls must lead to two resets; merging them into one would leave the count at 1 and time
    // out.
    QTRY_COMPARE(reset.size(), 2);
}

KESTRUNE_TEST(ManualOrderResetTest)
#include "manualorderresettest.moc"
