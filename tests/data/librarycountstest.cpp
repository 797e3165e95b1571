#include "data/librarycounts.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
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
    void groupedCountsReadTheirIndexesInOrder_data();
    void groupedCountsReadTheirIndexesInOrder();
};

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
    QSqlQuery query(database.db());
    QVERIFY2(query.prepare(QStringLiteral("explain query plan ") + statement), qPrintable(query.lastError().text()));
    query.bindValue(0, 5);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QStringList plan;
    while (query.next())
        plan << query.value(3).toString();
    const QString text = plan.join(QLatin1Char('\n'));
    for (const QString &step : qAsConst(steps))
        QVERIFY2(text.contains(step), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("deleted_flag")), qPrintable(text));
}

KESTRUNE_TEST(LibraryCountsTest)
#include "librarycountstest.moc"
