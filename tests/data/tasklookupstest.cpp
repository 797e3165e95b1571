#include "data/tasklookups.h"
#include "support/queryplan.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QTest>

// A task's pills and details read its links of each role at every refresh
// of the task. With many links of one role in the file, a plan that reaches
// them through the role's own index walks every task's links of that role:
// tens of milliseconds a refresh on a large file instead of a handful of
// rows.
class TaskLookupsTest : public QObject
{
    Q_OBJECT
private slots:
    void roleListsStartFromTheOwnersLinks_data();
    void roleListsStartFromTheOwnersLinks();
};

void TaskLookupsTest::roleListsStartFromTheOwnersLinks_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ownerColumn");

    const int task = int(TaskLookups::LinkOwner::Task);
    const int project = int(TaskLookups::LinkOwner::Project);
    for (const char *type : {"R", "A", "C", "I", "", "ALL"}) {
        QTest::addRow("task %s", type) << task << QString::fromLatin1(type) << QStringLiteral("itemuid");
        QTest::addRow("project %s", type) << project << QString::fromLatin1(type) << QStringLiteral("projectuid");
    }
}

void TaskLookupsTest::roleListsStartFromTheOwnersLinks()
{
    QFETCH(int, owner);
    QFETCH(QString, type);
    QFETCH(QString, ownerColumn);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (database.db().driverName() != QLatin1String("QSQLITE"))
        QSKIP("the plan checked is SQLite's");

    const SqlStatement statement =
        TaskLookups::raciStatement(TaskLookups::LinkOwner(owner), QStringLiteral("t1"), type);
    const QueryPlan plan = QueryPlan::of(database.db(), statement.text(), statement.values());
    QVERIFY2(plan.isValid(), qPrintable(plan.error));
    const QStringList links = plan.steps.filter(QStringLiteral("SEARCH ic USING INDEX"));
    QVERIFY2(links.size() == 1, qPrintable(plan.text()));
    QVERIFY2(links.first().contains(QLatin1Char('(') + ownerColumn + QLatin1String("=?")), qPrintable(plan.text()));
}

KESTRUNE_TEST(TaskLookupsTest)
#include "tasklookupstest.moc"
