/*
 * Checks that ProgressModel lists the progress entries of one task, newest first, leaving out
 * deleted entries and those of other tasks. Rows are written straight into the table, then the
 * model is built on the same connection and read by role number, with no separate load call
 * between. A model tester is attached to look for breaches of the item model rules while the test
 * reads.
 */
#include "core/xaformats.h"
#include "model/tasks/progressmodel.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QTest>

class ProgressModelTest : public QObject
{
    Q_OBJECT
private slots:
    void entriesNewestFirstWithTheirRoles();
    void unknownTaskGivesNoRows();
};

namespace {

// Returns whether the insert worked, so callers can wrap it in QVERIFY. The connection is passed
// by value because QSqlDatabase is only a handle; the copy writes to the same database.
bool addEntry(QSqlDatabase db, const QString &uid, const QString &item, const QString &results, int percent,
              const QString &date, bool deleted = false)
{
    RowBuilder row(db, QStringLiteral("aiitemprogress"));
    row.set(QStringLiteral("uid"), uid)
        .set(QStringLiteral("itemuid"), item)
        .set(QStringLiteral("results"), results)
        .set(QStringLiteral("progresspercent"), percent)
        .set(QStringLiteral("entrydts"), date);
    // The flag is written only for deleted entries; for the others this helper leaves the column
    // out of its own settings.
    if (deleted)
        row.set(QStringLiteral("deleted_flag"), 1);
    return row.insert();
}

} // namespace

void ProgressModelTest::entriesNewestFirstWithTheirRoles()
{
    // Declared ahead of the model so that it is destroyed after it, as the model works on this
    // database's connection.
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Both texts have the same width and the same offset, so sorting them as text equals sorting
    // them by time.
    const QString older = QStringLiteral("2024-03-10 08:00:00 +0000");
    const QString newer = QStringLiteral("2024-03-12 16:30:00 +0000");
    // The older entry is written first, so the order of insertion alone would give the opposite of
    // what is expected.
    QVERIFY(addEntry(database.db(), QStringLiteral("E1"), QStringLiteral("T"), QStringLiteral("first"), 10, older));
    QVERIFY(addEntry(database.db(), QStringLiteral("E2"), QStringLiteral("T"), QStringLiteral("second"), 50, newer));
    // E3 and E4 carry the newer date, so either one slipping through would raise the row count
    // above 2.
    QVERIFY(addEntry(database.db(), QStringLiteral("E3"), QStringLiteral("T"), QStringLiteral("gone"), 90, newer, true));
    QVERIFY(addEntry(database.db(), QStringLiteral("E4"), QStringLiteral("U"), QStringLiteral("other"), 70, newer));

    ProgressModel model(database.db(), QStringLiteral("T"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.lastError().isEmpty());
    QCOMPARE(model.rowCount(QModelIndex()), 2);
    const QModelIndex first = model.index(0, 0, QModelIndex());
    QCOMPARE(model.data(first, 260).toString(), QStringLiteral("second"));
    QCOMPARE(model.data(first, 262).toInt(), 50);
    // The expected text comes from the same formatting function, which keeps the test independent
    // of the machine's locale. The next check keeps two empty texts from passing as equal.
    QCOMPARE(model.data(first, 263).toString(), XAFormats::sqlDateToLocaleDate(newer));
    QVERIFY(!model.data(first, 263).toString().isEmpty());
    QCOMPARE(model.data(model.index(1, 0, QModelIndex()), 260).toString(), QStringLiteral("first"));
    // The names the inspector's history rows read.
    QCOMPARE(model.roleNames().value(259), QByteArray("processedBy"));
    QCOMPARE(model.roleNames().value(260), QByteArray("results"));
    QCOMPARE(model.roleNames().value(262), QByteArray("progressPercent"));
    QCOMPARE(model.roleNames().value(263), QByteArray("entryDTS"));
}

void ProgressModelTest::unknownTaskGivesNoRows()
{
    TestDatabase database;
    QVERIFY(database.isValid());
    ProgressModel model(database.db(), QStringLiteral("NONE"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A task without entries gives an empty model; the tester above also runs its checks on that
    // empty state.
    QCOMPARE(model.rowCount(QModelIndex()), 0);
}

KESTRUNE_TEST(ProgressModelTest)
#include "progressmodeltest.moc"
