/*
 * Checks which tasks the SQL conditions built by LiveRows let through. The same four rows are
 * stored for each case, with flags 0, null, 1 and 2, and the condition is placed in a select with
 * or without a table alias. All four cases must give the same two live tasks.
 */
#include "data/liverows.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QTest>

// The live-row condition in both spellings, as each backend evaluates it: a
// stored 0 and a flag that was never set are live, a set flag is trashed.
class LiveRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void selectsRowsNotInTheTrash_data();
    void selectsRowsNotInTheTrash();
};

void LiveRowsTest::selectsRowsNotInTheTrash_data()
{
    QTest::addColumn<bool>("unindexed");
    QTest::addColumn<bool>("qualified");
    QTest::newRow("condition") << false << false;
    QTest::newRow("condition with alias") << false << true;
    QTest::newRow("unindexed") << true << false;
    QTest::newRow("unindexed with alias") << true << true;
}

void LiveRowsTest::selectsRowsNotInTheTrash()
{
    QFETCH(bool, unindexed);
    QFETCH(bool, qualified);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.db());
    QVERIFY(query.prepare(QStringLiteral("insert into aiitems (uid, deleted_flag) values (?, ?)")));
    // The null variant is stored as SQL NULL, a flag never set. The 2 shows that a flag other than
    // 1 hides a row too.
    const QVariantList flags{0, QVariant(QVariant::Int), 1, 2};
    const QStringList uids{QStringLiteral("zero"), QStringLiteral("never set"), QStringLiteral("trashed"),
                           QStringLiteral("other flag")};
    // The statement is prepared once and run four times; each pass binds UID and flag in the order
    // of the placeholders.
    for (int i = 0; i < uids.size(); ++i) {
        query.addBindValue(uids.at(i));
        query.addBindValue(flags.at(i));
        QVERIFY(query.exec());
    }

    // Must match the alias written into the select below.
    const char *alias = qualified ? "ai" : nullptr;
    const QString condition = unindexed ? LiveRows::unindexedCondition(alias) : LiveRows::condition(alias);
    QVERIFY(query.exec(QStringLiteral("select uid from aiitems ") + (qualified ? QStringLiteral("ai ") : QString())
                       + QStringLiteral("where ") + condition + QStringLiteral(" order by uid")));
    QStringList live;
    while (query.next())
        live << query.value(0).toString();
    QCOMPARE(live, (QStringList{QStringLiteral("never set"), QStringLiteral("zero")}));
}

KESTRUNE_TEST(LiveRowsTest)
#include "liverowstest.moc"
