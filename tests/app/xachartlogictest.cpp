/*
 * Checks the plain calculations behind the chart: the value axis, the series values and the period
 * labels. valueBounds takes all series together and returns one scale, while seriesValues and
 * periodLabels bring their lists to the number of periods. labelsFit decides from width and count
 * whether periodLabels shows any text.
 */
#include "support/testregistry.h"

#include "app/xachartlogic.h"

#include <QTest>

#include <limits>

// The dashboard chart's scale and per-period lists.
class XAChartLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void valueBounds_data();
    void valueBounds();
    void seriesNeverIndexPastTheirLists_data();
    void seriesNeverIndexPastTheirLists();
    void labelsShowWhereThereIsRoom_data();
    void labelsShowWhereThereIsRoom();
};

void XAChartLogicTest::valueBounds_data()
{
    QTest::addColumn<QVariantList>("due");
    QTest::addColumn<QVariantList>("completed");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    // The maximum is 5 and not 0, so the axis keeps a height when there is nothing to show.
    QTest::newRow("all 0") << QVariantList{0, 0, 0} << QVariantList{0, 0, 0} << 5.0 << 1.0;
    QTest::newRow("empty lists") << QVariantList() << QVariantList() << 5.0 << 1.0;
    QTest::newRow("largest 7") << QVariantList{1, 7} << QVariantList{3, 2} << 7.0 << 2.0;
    QTest::newRow("largest 100") << QVariantList{100} << QVariantList{40} << 100.0 << 20.0;
    // The largest value may sit in either list. The step is a round number at or above a fifth of
    // the maximum: 230 / 5 = 46 gives 50.
    QTest::newRow("largest 230") << QVariantList{12} << QVariantList{230, 5} << 230.0 << 50.0;
    QTest::newRow("largest 3 raised to 5") << QVariantList{3} << QVariantList{1} << 5.0 << 1.0;
    // Negative values do not pull the minimum below 0.
    QTest::newRow("negative values") << QVariantList{-4, -9} << QVariantList{-1} << 5.0 << 1.0;
    QTest::newRow("ten million") << QVariantList{10000000} << QVariantList{0} << 10000000.0 << 2000000.0;
    // The text and the invalid QVariant both convert to 0, so 6 is the largest; 6 / 5 = 1.2 gives
    // step 2.
    QTest::newRow("not a number counts as 0") << QVariantList{QStringLiteral("abc"), 6} << QVariantList{QVariant()}
                                              << 6.0 << 2.0;
}

void XAChartLogicTest::valueBounds()
{
    QFETCH(QVariantList, due);
    QFETCH(QVariantList, completed);
    QFETCH(double, max);
    QFETCH(double, step);
    // Wrapping each list in a QVariant keeps it one element of the outer list.
    const QVariantMap bounds = XAChartLogic::valueBounds({QVariant(due), QVariant(completed)}, 5);
    QCOMPARE(bounds.value("min").toDouble(), 0.0);
    QCOMPARE(bounds.value("max").toDouble(), max);
    QCOMPARE(bounds.value("stepWidth").toDouble(), step);
}

void XAChartLogicTest::seriesNeverIndexPastTheirLists_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("series");
    // The result has exactly count entries: a short list is filled up with 0, a long one is cut.
    QTest::newRow("short list") << QVariantList{4, 5} << 4 << QVariantList{4.0, 5.0, 0.0, 0.0};
    QTest::newRow("long list") << QVariantList{1, 2, 3} << 2 << QVariantList{1.0, 2.0};
    QTest::newRow("empty list") << QVariantList() << 3 << QVariantList{0.0, 0.0, 0.0};
    // Infinity is a valid double, yet it counts as 0 here just like text that does not convert.
    QTest::newRow("not numbers") << QVariantList{QStringLiteral("x"), std::numeric_limits<double>::infinity()} << 2
                                 << QVariantList{0.0, 0.0};
    QTest::newRow("no periods") << QVariantList{1} << 0 << QVariantList();
}

void XAChartLogicTest::seriesNeverIndexPastTheirLists()
{
    QFETCH(QVariantList, values);
    QFETCH(int, count);
    QFETCH(QVariantList, series);
    QCOMPARE(XAChartLogic::seriesValues(values, count), series);
}

void XAChartLogicTest::labelsShowWhereThereIsRoom_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("labels");
    QTest::addColumn<QStringList>("shown");
    const QVariantList twelve{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    // The edge lies at 38 per period: 456 / 12 = 38 fits, while 455 / 12 is just under it.
    QTest::newRow("12 periods at 456") << 456.0 << 12 << twelve
                                       << QStringList{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    // Labels without room become empty strings, so the list still has twelve entries.
    QTest::newRow("12 periods at 455") << 455.0 << 12 << twelve << QStringList(QVector<QString>(12).toList());
    QTest::newRow("short label list") << 600.0 << 4 << QVariantList{"Mo", "Tu"} << QStringList{"Mo", "Tu", "", ""};
}

void XAChartLogicTest::labelsShowWhereThereIsRoom()
{
    QFETCH(double, width);
    QFETCH(int, count);
    QFETCH(QVariantList, labels);
    QFETCH(QStringList, shown);
    QCOMPARE(XAChartLogic::periodLabels(labels, count, XAChartLogic::labelsFit(width, count, 1.0)), shown);
}

KESTRUNE_TEST(XAChartLogicTest)
#include "xachartlogictest.moc"
