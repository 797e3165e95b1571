/*
 * Drives two QML components from C++: the completion chart tile, checked for its scale, labels and
 * totals, and the dashboard settings panel, checked for its rows, its picker and the calls it
 * makes. Each test creates its own PickerScene and fills it through loadTile or loadSettings,
 * which splice the test's values into QML source. Items are then found by object name and their
 * properties read. The settings tests that click compare the complete list of calls recorded by
 * the scene's handler, so a missing, extra or reordered call fails them.
 */
#include "pickerscene.h"

#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQuickItem>
#include <QTest>

// The completion-statistics tile filled as the dashboard fills it, and the
// dashboard's settings panel with a recording task view.
class DashboardTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the `_data` slot fills a table, then the slot without the
    // suffix runs once per row and reads its columns with QFETCH.
    void tileScaleFollowsValues_data();
    void tileScaleFollowsValues();
    void labelsShowOnWideTilesOnly_data();
    void labelsShowOnWideTilesOnly();
    void totalsPanelOnWideTilesOnly_data();
    void totalsPanelOnWideTilesOnly();
    void shortListsCountAsZero();
    void settingsRowsToggleTiles_data();
    void settingsRowsToggleTiles();
    void settingsWhileLoadingOnlyEndEditing();
    void previewItemsPicker_data();
    void previewItemsPicker();
    void extendedRowsFollowSwitch();
    void flaggedTileHasNoRow();

private:
    // A tile of `width` filled with the given lists, as the dashboard does.
    bool loadTile(PickerScene &scene, int width, int periods, const QByteArray &labels, const QByteArray &due,
                  const QByteArray &completed, const QByteArray &totals = "");
    // `properties` is pasted into the panel's object body, so it must be QML bindings, separated
    // by semicolons when there are several.
    bool loadSettings(PickerScene &scene, const QByteArray &properties = "");
};

// The lists are JavaScript array literals passed as text, for example `["a","b"]`. `totals` is
// pasted in as whole statements, so each one, the last included, needs its closing semicolon; the
// default adds nothing.
bool DashboardTest::loadTile(PickerScene &scene, int width, int periods, const QByteArray &labels,
                             const QByteArray &due, const QByteArray &completed, const QByteArray &totals)
{
    // All values are assigned before reloadBarChart() and reanchor() run, so the chart is built
    // from the complete set. The window is at least 100 wide even for a narrower panel.
    if (!scene.load("import Map 1.0",
                    "Item { id: panel; objectName: \"panel\"; width: " + QByteArray::number(width)
                        + "; height: 200\n"
                          " DashboardGraphCompletion { id: tile; objectName: \"tile\"\n"
                          "  Component.onCompleted: { label = \"Weekly\"; "
                        + totals + " xValueCount = " + QByteArray::number(periods) + "; xLabel = " + labels
                        + "; xDueTasks = " + due + "; xCompletedTasks = " + completed
                        + "; reloadBarChart(); reanchor() } } }",
                    std::max(width, 100), 220))
        return false;
    return scene.item("tile") != nullptr;
}

// `max` is the largest value itself, while `step` is rounded so that five steps reach it: 7 gives
// steps of 2, up to 10, and 230 gives steps of 50, up to 250.
void DashboardTest::tileScaleFollowsValues_data()
{
    QTest::addColumn<QByteArray>("due");
    QTest::addColumn<QByteArray>("completed");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    // With nothing above zero the scale falls back to 5 in steps of 1, so the chart still has an
    // axis.
    QTest::newRow("all 0") << QByteArray("[0,0,0]") << QByteArray("[0,0,0]") << 5 << 1;
    QTest::newRow("largest 7") << QByteArray("[7,1,0]") << QByteArray("[2,2,2]") << 7 << 2;
    QTest::newRow("largest 100") << QByteArray("[100,0,0]") << QByteArray("[0,0,0]") << 100 << 20;
    // The largest value sits in the completed list here and in the due list in the rows above, so
    // both lists must count towards the scale.
    QTest::newRow("largest 230") << QByteArray("[0,0,0]") << QByteArray("[230,5,5]") << 230 << 50;
    // Negative values do not stretch the scale downwards: the result matches the all-zero row and
    // the minimum stays 0.
    QTest::newRow("negative") << QByteArray("[-3,-1,-2]") << QByteArray("[0,0,0]") << 5 << 1;
    QTest::newRow("ten million") << QByteArray("[10000000,0,0]") << QByteArray("[0,0,0]") << 10000000 << 2000000;
}

void DashboardTest::tileScaleFollowsValues()
{
    QFETCH(QByteArray, due);
    QFETCH(QByteArray, completed);
    QFETCH(int, max);
    QFETCH(int, step);
    PickerScene scene;
    QVERIFY(loadTile(scene, 400, 3, "[\"a\",\"b\",\"c\"]", due, completed));
    QQuickItem *tile = scene.item("tile");
    QCOMPARE(tile->property("scaleMinValue_").toInt(), 0);
    QCOMPARE(tile->property("scaleMaxValue_").toInt(), max);
    QCOMPARE(tile->property("scaleStepWidth_").toInt(), step);
    QCOMPARE(tile->property("scaleSteps_").toInt(), 5);
    // The chart is drawn on the scale the tile computed.
    const QVariantMap options = scene.item("completionChartMonthBar_")->property("chartOptions").toMap();
    QCOMPARE(options.value("scaleStepWidth").toInt(), step);
    QCOMPARE(options.value("scaleSteps").toInt(), 5);
}

void DashboardTest::labelsShowOnWideTilesOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("labelled");
    // 456 is the narrowest width that shows labels; the next row, one less, pins the limit from
    // the other side.
    QTest::newRow("456 wide") << 456 << true;
    QTest::newRow("455 wide") << 455 << false;
    QTest::newRow("700 wide") << 700 << true;
}

void DashboardTest::labelsShowOnWideTilesOnly()
{
    QFETCH(int, width);
    QFETCH(bool, labelled);
    PickerScene scene;
    QVERIFY(loadTile(scene, width, 12, "[\"J\",\"F\",\"M\",\"A\",\"M\",\"J\",\"J\",\"A\",\"S\",\"O\",\"N\",\"D\"]",
                     "[1,2,3,4,5,6,7,8,9,10,11,12]", "[0,1,0,1,0,1,0,1,0,1,0,1]"));
    const QStringList labels = scene.item("tile")->property("activeLabel").toStringList();
    // A narrow tile blanks its labels but keeps one entry per period, so the count is 12 at either
    // width.
    QCOMPARE(labels.size(), 12);
    QCOMPARE(labels.first(), labelled ? QStringLiteral("J") : QString());
    QCOMPARE(labels.last(), labelled ? QStringLiteral("D") : QString());
    // Widening the tile relabels it.
    scene.item("panel")->setWidth(800);
    // The test calls no reload after the resize and reads the labels at once, so the tile must
    // react to its width by itself.
    QCOMPARE(scene.item("tile")->property("activeLabel").toStringList().first(), QStringLiteral("J"));
}

void DashboardTest::totalsPanelOnWideTilesOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    QTest::newRow("240 wide") << 240 << false;
    QTest::newRow("241 wide") << 241 << true;
}

void DashboardTest::totalsPanelOnWideTilesOnly()
{
    QFETCH(int, width);
    QFETCH(bool, shown);
    PickerScene scene;
    // Open 4, completed 3 and deleted 2 make a "Completed" total of 3 + 2 = 5 beside an open total
    // of 4.
    QVERIFY(loadTile(scene, width, 2, "[\"a\",\"b\"]", "[1,2]", "[2,1]",
                     "targetTimespanOpenTasks = 4; targetTimespanCompletedTasks = 3; targetTimespanDeletedTasks = 2;"));
    QCOMPARE(scene.item("comletionStatsPanel_")->isVisible(), shown);
    // "Completed" counts completed and deleted tasks of the period together.
    QCOMPARE(scene.item("completedTotal")->property("text").toString(), QStringLiteral("Completed: 5"));
    QCOMPARE(scene.item("openTotal")->property("text").toString(), QStringLiteral("Open: 4"));
    // Segment 0 holds the completed total and segment 1 the open one. They are checked at both
    // widths, so the figures must be right even while the panel is hidden.
    const QVariantList segments = scene.item("completionChartPie_")->property("chartData").toList();
    QCOMPARE(segments.value(0).toMap().value("value").toInt(), 5);
    QCOMPARE(segments.value(1).toMap().value("value").toInt(), 4);
}

void DashboardTest::shortListsCountAsZero()
{
    PickerScene scene;
    // Five periods get one label, one due value and no completed values; the tile must pad each
    // list to five entries, with empty strings or zeros.
    QVERIFY(loadTile(scene, 600, 5, "[\"a\"]", "[3]", "[]"));
    QQuickItem *tile = scene.item("tile");
    QCOMPARE(tile->property("activeLabel").toStringList(), (QStringList{"a", "", "", "", ""}));
    QCOMPARE(tile->property("dueValues").toList(), (QVariantList{3.0, 0.0, 0.0, 0.0, 0.0}));
    QCOMPARE(tile->property("completedValues").toList(), (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0}));
    // Empty lists and no periods draw an empty chart.
    QVERIFY(loadTile(scene, 600, 0, "[]", "[]", "[]"));
    // The tile is looked up again because `tile` belongs to the earlier load. No periods at all
    // give the same step of 1 as all-zero values.
    QCOMPARE(scene.item("tile")->property("scaleStepWidth_").toInt(), 1);
}

// Window and panel are both 320 by 1200, so a row anywhere within the panel can be clicked.
bool DashboardTest::loadSettings(PickerScene &scene, const QByteArray &properties)
{
    return scene.load("import Map 1.0", "MapExtDashboardSettingsInspector { objectName: \"settings\"; width: 320;"
                                        " height: 1200; "
                                            + properties + " }",
                      320, 1200);
}

void DashboardTest::settingsRowsToggleTiles_data()
{
    // The same number names the row and is passed to the handler: clicking `dashboardRow_106` must
    // record `toggleProjectDashboard 106`.
    QTest::addColumn<int>("tile");
    QTest::newRow("weekly statistics") << 100;
    QTest::newRow("current week") << 106;
    QTest::newRow("inbox") << 0;
    QTest::newRow("urgent and important") << 10;
    QTest::newRow("priority") << 7;
}

void DashboardTest::settingsRowsToggleTiles()
{
    QFETCH(int, tile);
    PickerScene scene;
    QVERIFY(loadSettings(scene));
    QVERIFY(scene.click(scene.item(QStringLiteral("dashboardRow_%1").arg(tile))));
    // Editing is ended and open pickers are closed before the tile is toggled; the comparison
    // fixes that order.
    QCOMPARE(scene.handler().calls, (QStringList{"endEdit 1", "closeAllPickers",
                                                 QStringLiteral("toggleProjectDashboard %1").arg(tile)}));
}

void DashboardTest::settingsWhileLoadingOnlyEndEditing()
{
    PickerScene scene;
    QVERIFY(loadSettings(scene, "itemIsLoading: true"));
    QVERIFY(scene.click(scene.item("dashboardRow_2")));
    QVERIFY(scene.click(scene.item("segment0")));
    // Each of the two clicks still records its endEdit and closeAllPickers pair, but neither a
    // toggle nor a new item count follows.
    QCOMPARE(scene.handler().calls, (QStringList{"endEdit 1", "closeAllPickers", "endEdit 1", "closeAllPickers"}));
}

void DashboardTest::previewItemsPicker_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("call");
    // Segments 0, 1 and 2 stand for 4, 6 and 8 items. Stored values that match none still select
    // one: 5 shows as 6, 10 as 8 and 0 as 4. Each row clicks a segment other than the one shown,
    // so the selection has to move.
    QTest::newRow("4 shows 4 Items") << 4 << 0 << 1 << "setDashboardPreviewItems 6";
    QTest::newRow("5 shows 6 Items") << 5 << 1 << 0 << "setDashboardPreviewItems 4";
    QTest::newRow("10 shows 8 Items") << 10 << 2 << 0 << "setDashboardPreviewItems 4";
    QTest::newRow("0 shows 4 Items") << 0 << 0 << 2 << "setDashboardPreviewItems 8";
}

void DashboardTest::previewItemsPicker()
{
    QFETCH(int, stored);
    QFETCH(int, segment);
    QFETCH(int, click);
    QFETCH(QString, call);
    PickerScene scene;
    QVERIFY(loadSettings(scene, "displayPreviewItems: " + QByteArray::number(stored)));
    QQuickItem *picker = scene.item("extInspectorDefaultsPicker");
    QCOMPARE(picker->property("segmentSelected").toInt(), segment);
    // The search starts at the picker, so a segment of the same name elsewhere in the panel cannot
    // be clicked by mistake.
    QVERIFY(scene.click(kestrune::test::findItem(picker, QStringLiteral("segment%1").arg(click))));
    QCOMPARE(scene.handler().calls, (QStringList{"endEdit 1", "closeAllPickers", call}));
    QCOMPARE(picker->property("segmentSelected").toInt(), click);
}

void DashboardTest::extendedRowsFollowSwitch()
{
    PickerScene scene;
    QVERIFY(loadSettings(scene, "displayExtendedStats: false; displayStatsCompletionWeekly: true"));
    // Rows 102 to 106 depend on displayExtendedStats. They exist while hidden, whereas 100 and 101
    // stay visible either way.
    for (int tile = 102; tile <= 106; ++tile)
        QVERIFY(!scene.item(QStringLiteral("dashboardRow_%1").arg(tile))->isVisible());
    QVERIFY(!scene.item("extendedStatsSpacer")->isVisible());
    QVERIFY(scene.item("dashboardRow_100")->isVisible());
    QVERIFY(scene.item("dashboardRow_101")->isVisible());
    // The row shows its tile's switch.
    QVERIFY(kestrune::test::findItem(scene.item("dashboardRow_100"), QStringLiteral("toggle"))
                ->property("segmentSelected")
                .toBool());
    // The switch of row 101 was not set on loading and must read as off, which shows that the rows
    // do not share one state.
    QVERIFY(!kestrune::test::findItem(scene.item("dashboardRow_101"), QStringLiteral("toggle"))
                 ->property("segmentSelected")
                 .toBool());
    // Changing the property on the loaded panel must reveal the rows without a reload.
    scene.item("settings")->setProperty("displayExtendedStats", true);
    QVERIFY(scene.item("dashboardRow_104")->isVisible());
    QVERIFY(scene.item("extendedStatsSpacer")->isVisible());
}

void DashboardTest::flaggedTileHasNoRow()
{
    PickerScene scene;
    QVERIFY(loadSettings(scene, "displayFlagged: true"));
    // Tile 4 has no row even with displayFlagged on; the loop below runs through the other ids and
    // prints the one whose row is absent.
    QVERIFY(!scene.item("dashboardRow_4"));
    for (int tile : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 100, 101, 102, 103, 104, 105, 106})
        QVERIFY2(scene.item(QStringLiteral("dashboardRow_%1").arg(tile)), qPrintable(QString::number(tile)));
}

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
KESTRUNE_TEST(DashboardTest)
#include "dashboardtest.moc"
