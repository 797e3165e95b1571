/*
 * Checks how XATreeRowsModel, which shows a tree as a flat list, follows a change of one cell in
 * its source. Each data row names a cell by UID and column, writes a new value and states the
 * titles expected afterwards. It also states whether the list may answer with a single dataChanged
 * or has to reset. The source is shared and the edits stay in it, so init builds it anew before
 * every row.
 */
#include "support/testregistry.h"
#include "ui/taskview/xatreerowsmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A tree of rows with a title, a type letter and a UID in columns 0 to 2.
QList<QStandardItem *> treeRow(const QString &title, const QString &uid)
{
    // The items have no owner yet; appendRow hands them to the source model.
    return {new QStandardItem(title), new QStandardItem(QString()), new QStandardItem(uid)};
}

// Writes the depth of a row as leading dashes: T2 lies one level below T1 and becomes "-Measure
// walls".
QStringList titles(const XATreeRowsModel &rows)
{
    QStringList shown;
    for (int row = 0; row < rows.rowCount(); ++row)
        shown << QString(rows.index(row).data(XATreeRowsModel::DepthRole).toInt(), QLatin1Char('-'))
                     + rows.index(row).data(XATreeRowsModel::TitleRole).toString();
    return shown;
}

} // namespace

class XATreeRowsModelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void changes_data();
    void changes();

private:
    QStandardItemModel m_source;
};

void XATreeRowsModelTest::init()
{
    m_source.clear();
    m_source.appendRow(treeRow(QStringLiteral("Order cabinets"), QStringLiteral("T1")));
    m_source.item(0)->appendRow(treeRow(QStringLiteral("Measure walls"), QStringLiteral("T2")));
    m_source.appendRow(treeRow(QStringLiteral("Choose tiles"), QStringLiteral("T3")));
    // Carries the UID T3 a second time on purpose, for the case where one UID does not name a
    // single row.
    m_source.appendRow(treeRow(QStringLiteral("Choose tiles again"), QStringLiteral("T3")));
}

void XATreeRowsModelTest::changes_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    // Whether the list was read again as a whole (a reset) or row by row.
    QTest::addColumn<bool>("reset");

    QTest::newRow("a title, in place") << "T2" << 0 << "Measure twice"
                                       << QStringList{"Order cabinets", "-Measure twice", "Choose tiles",
                                                      "Choose tiles again"}
                                       << false;
    QTest::newRow("a row shown twice rebuilds") << "T3" << 0 << "Pick tiles"
                                                << QStringList{"Order cabinets", "-Measure walls", "Pick tiles",
                                                               "Choose tiles again"}
                                                << true;
    // The titles stay as they were, so the reset is the only visible sign of this change.
    QTest::newRow("a changed UID rebuilds") << "T1" << 2 << "T9"
                                            << QStringList{"Order cabinets", "-Measure walls", "Choose tiles",
                                                           "Choose tiles again"}
                                            << true;
}

void XATreeRowsModelTest::changes()
{
    QFETCH(QString, uid);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    QFETCH(bool, reset);
    XATreeRowsModel rows;
    rows.setSourceModel(&m_source);
    // Checks the model's consistency on every change, so it has to be attached before the edit.
    // The spies also start after setSourceModel, which keeps its signals out of the counts.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);

    // Column 2 holds the UIDs. Without MatchRecursive T2 would not be found, as it is a child of
    // T1.
    const QList<QStandardItem *> found = m_source.findItems(uid, Qt::MatchExactly | Qt::MatchRecursive, 2);
    QVERIFY(!found.isEmpty());
    QStandardItem *cell = found.first();
    // parent() is null for a top-level item, whose siblings hang on the invisible root.
    QStandardItem *parent = cell->parent() ? cell->parent() : m_source.invisibleRootItem();
    parent->child(cell->row(), column)->setText(value);

    QCOMPARE(titles(rows), shown);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    if (!reset) {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), rows.rowForUID(uid));
    }
    // The list order is T1, T2, T3, T3, so the first of the two equal UIDs is row 2. An unknown
    // UID gives -1.
    QCOMPARE(rows.rowForUID(QStringLiteral("T3")), 2);
    QCOMPARE(rows.rowForUID(QStringLiteral("none")), -1);
    // mid(1) takes off the depth dash: "-Measure twice" becomes "Measure twice".
    QCOMPARE(rows.titleForUID(QStringLiteral("T2")), shown.at(1).mid(1));
}

KESTRUNE_TEST(XATreeRowsModelTest)
#include "xatreerowsmodeltest.moc"
