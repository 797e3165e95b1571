#include "data/librarycounts.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/queryplan.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QTest>

// The sidebar's grouped counts read their rows from the indexes made for
// them, in the order they group by. A plan that sorts the rows, or that
// reaches the links through the deleted_flag index and looks every one up
// in the table, costs the library's build several times over on a large
// file.
class LibraryCountsTest : public QObject
{
    Q_OBJECT
private slots:
    void groupedCountsEqualTheSingleCounts_data();
    void groupedCountsEqualTheSingleCounts();
    void groupedCountsReadTheirIndexesInOrder_data();
    void groupedCountsReadTheirIndexesInOrder();
};

namespace {

// Project P and contexts K and L. In P: t1 open, linked to K in two roles
// and to L; t2 completed and t3 trashed, both linked to K; t4 open at level
// 2, linked to K; t5 open, its link to K removed; t6 open without a
// deleted_flag, linked to K; t7 open and stored twice, linked to K once. L
// also holds a link to a task that does not exist.
bool insertFixture(QSqlDatabase db, QString *error)
{
    const auto link = [db](const QString &uid, const QString &task, const QString &context) {
        return ContextLinkBuilder::forTask(db, uid, task, context);
    };
    const QString p = QStringLiteral("P");
    QList<RowBuilder> rows{
        ProjectBuilder(db, p),
        ContextBuilder(db, QStringLiteral("K")),
        ContextBuilder(db, QStringLiteral("L")),
        TaskBuilder(db, QStringLiteral("t1")).project(p),
        TaskBuilder(db, QStringLiteral("t2")).project(p).completed(QStringLiteral("2024-03-01 10:00:00 +0000")),
        TaskBuilder(db, QStringLiteral("t3")).project(p).deleted(),
        TaskBuilder(db, QStringLiteral("t4")).project(p).protection(2),
        TaskBuilder(db, QStringLiteral("t5")).project(p),
        TaskBuilder(db, QStringLiteral("t6")).project(p).setNull(QStringLiteral("deleted_flag")),
        TaskBuilder(db, QStringLiteral("t7")).project(p),
        TaskBuilder(db, QStringLiteral("t7")).project(p),
        link(QStringLiteral("k1"), QStringLiteral("t1"), QStringLiteral("K")),
        link(QStringLiteral("k1r"), QStringLiteral("t1"), QStringLiteral("K")).type(QStringLiteral("R")),
        link(QStringLiteral("l1"), QStringLiteral("t1"), QStringLiteral("L")),
        link(QStringLiteral("k2"), QStringLiteral("t2"), QStringLiteral("K")),
        link(QStringLiteral("k3"), QStringLiteral("t3"), QStringLiteral("K")),
        link(QStringLiteral("k4"), QStringLiteral("t4"), QStringLiteral("K")),
        link(QStringLiteral("k5"), QStringLiteral("t5"), QStringLiteral("K")).deleted(),
        link(QStringLiteral("k6"), QStringLiteral("t6"), QStringLiteral("K")),
        link(QStringLiteral("k7"), QStringLiteral("t7"), QStringLiteral("K")),
        link(QStringLiteral("lx"), QStringLiteral("missing"), QStringLiteral("L"))};
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

void LibraryCountsTest::groupedCountsEqualTheSingleCounts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("l");
    QTest::newRow("level 0") << 0 << "4"
                             << "3"
                             << "1";
    QTest::newRow("level 2") << 2 << "5"
                             << "4"
                             << "1";
}

void LibraryCountsTest::groupedCountsEqualTheSingleCounts()
{
    QFETCH(int, level);
    QFETCH(QString, project);
    QFETCH(QString, k);
    QFETCH(QString, l);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertFixture(database.db(), &error), qPrintable(error));
    const LibraryCounts counts(database.db());
    QHash<QString, QString> projects;
    QHash<QString, QString> contexts;
    // A failed grouped statement would leave each row to its single count.
    QVERIFY(counts.projectCounts(level, &projects));
    QVERIFY(counts.contextCounts(level, &contexts));
    QCOMPARE(projects.value(QStringLiteral("P")), project);
    QCOMPARE(contexts.value(QStringLiteral("K")), k);
    QCOMPARE(contexts.value(QStringLiteral("L")), l);
    QCOMPARE(counts.projectCount(QStringLiteral("P"), level), project);
    QCOMPARE(counts.contextCount(QStringLiteral("K"), level), k);
    QCOMPARE(counts.contextCount(QStringLiteral("L"), level), l);
}

void LibraryCountsTest::groupedCountsReadTheirIndexesInOrder_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("projects") << LibraryCounts::projectCountsStatement(QStringLiteral("QSQLITE"))
                              << QStringList{QStringLiteral("SCAN ai USING COVERING INDEX aiitems_open_live")};
    QTest::newRow("contexts") << LibraryCounts::contextCountsStatement(QStringLiteral("QSQLITE"))
                              << QStringList{QStringLiteral("SCAN ac USING COVERING INDEX aiitemcontext_by_context"),
                                             QStringLiteral("aiitems_open_live_uid (uid=?)")};
}

void LibraryCountsTest::groupedCountsReadTheirIndexesInOrder()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, steps);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (database.db().driverName() != QLatin1String("QSQLITE"))
        QSKIP("the plan checked is SQLite's");
    const QueryPlan plan = QueryPlan::of(database.db(), statement, {5});
    QVERIFY2(plan.isValid(), qPrintable(plan.error));
    const QString text = plan.text();
    for (const QString &step : qAsConst(steps))
        QVERIFY2(text.contains(step), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("deleted_flag")), qPrintable(text));
}

KESTRUNE_TEST(LibraryCountsTest)
#include "librarycountstest.moc"
