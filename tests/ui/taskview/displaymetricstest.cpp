/*
 * Checks what an AIActionMapWidget derives from zoom, UI scale, styles and stored settings, first
 * as numbers it returns and then as properties it pushes into a QML scene. A new view with empty
 * settings is made for each data row, while one database serves the whole class. The number tests
 * keep the null engine and window given in init(). The tests that look at QML load a window, call
 * startupFinised() and then initSceneView() again with the real pair. The expected values stand in
 * the _data functions, so a changed base size or rounding rule means new numbers there.
 */
#include "taskviewscene.h"

#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Metrics = QList<int>;

// The zoom and the pixel metrics derived from it, the looks of nodes, the
// dashboard columns, preview lines, backgrounds and the top bar's state.
class DisplayMetricsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void scaleGivesMetrics_data();
    void scaleGivesMetrics();
    void listIndentWaitsForTheRealScreen();
    void nodeStyleSetsRowGap();
    void dashboardZoomKeepsEveryStyleScale();
    void columnStyles_data();
    void columnStyles();
    void previewLines_data();
    void previewLines();
    void wallpapers_data();
    void wallpapers();
    void gradientAndImageReachTheScene();
    void topBarShowsProjectState_data();
    void topBarShowsProjectState();
    void missingSceneObjectsAreSkipped();

private:
    // Picks the metrics out of the view's name-to-number table in the order the rows of
    // scaleGivesMetrics_data() list them.
    static Metrics metricsOf(const AIActionMapWidget &view);
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void DisplayMetricsTest::initTestCase()
{
    // The scene set-up builds the library models on the main connection.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    // A failure here makes QtTest skip the test functions, so none runs against a half-made
    // database.
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void DisplayMetricsTest::cleanupTestCase()
{
    m_database.reset();
}

void DisplayMetricsTest::init()
{
    // Cleared before the view exists, so a value stored by an earlier row, such as a preview line
    // count, cannot reach the new view.
    QSettings().clear();
    m_view = std::make_unique<AIActionMapWidget>();
    // The scene set-up tells the view it does not run on a tiny screen.
    m_view->initSceneView(nullptr, nullptr);
}

void DisplayMetricsTest::cleanup()
{
    // Engines and windows are locals of the tests, so the scene is already gone when the view is
    // destroyed here. The settings are cleared after the view, which also drops whatever it wrote
    // until its end.
    m_view.reset();
    QSettings().clear();
}

Metrics DisplayMetricsTest::metricsOf(const AIActionMapWidget &view)
{
    // QHash::value() gives 0 for a name that is not there, so a renamed metric shows up as 0 in a
    // comparison instead of stopping the test.
    const QHash<QString, int> m = view.layoutMetrics();
    // The position in this list is what tells the values apart later; a metric added here needs a
    // number at the same place in the rows of scaleGivesMetrics_data().
    return {m.value(QStringLiteral("_itemWidth")), m.value(QStringLiteral("_itemHeight")),
            m.value(QStringLiteral("_itemSpacingX")), m.value(QStringLiteral("_itemSpacingY")),
            m.value(QStringLiteral("_treeItemSpacingX")), m.value(QStringLiteral("_nodePadding")),
            m.value(QStringLiteral("_wbsItemSpacingX")), m.value(QStringLiteral("_wbsItemSpacingY")),
            m.value(QStringLiteral("_kanbanSwimLaneWidth")), m.value(QStringLiteral("_kanbanSwimLaneSpacing")),
            m.value(QStringLiteral("_kanbanItemSpacingY")), m.value(QStringLiteral("_kanbanItemInsetX"))};
}

void DisplayMetricsTest::scaleGivesMetrics_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<int>("nodeStyle");
    // width, height, spacing x and y, list indent, row gap, WBS gaps x and y,
    // lane width, lane gap, node gap in a lane, inset in a lane
    QTest::addColumn<Metrics>("metrics");
    // What treeItemSpacingX() returns: floor(18 × scale) without U, unlike the list indent among
    // the metrics, which is floor(18 × scale × U).
    QTest::addColumn<int>("qmlIndent");

    // Source 1 with factor 1 means U 1.5: the width is 300 × 1.5 = 450 and the lane 280 × 1.5 =
    // 420. The last number stays 18 because it leaves U out.
    QTest::newRow("1.0 at U 1.5") << 1.0 << QVariant(1) << QVariant(1) << 0
                                  << Metrics{450, 60, 60, 30, 27, 6, 48, 30, 420, 18, 9, 12} << 18;
    QTest::newRow("1.0 at U 1.0") << 1.0 << QVariant(0) << QVariant(0) << 0
                                  << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 280, 12, 6, 8} << 18;
    // The zoom-dependent metrics equal those of 1.0 at U 1.0; the lanes double.
    QTest::newRow("0.5 at U 2.0") << 0.5 << QVariant(1) << QVariant(2) << 0
                                  << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 560, 24, 12, 16} << 9;
    // Spacings never drop below 4 U.
    QTest::newRow("0.1 raises the spacings to 4") << 0.1 << QVariant(0) << QVariant(0) << 0
                                                  << Metrics{30, 4, 4, 4, 1, 0, 4, 4, 280, 12, 6, 8} << 1;
    // Zoom and U together make 1.6, and fractions are cut off: 18 × 1.6 = 28.8 gives 28, 32 × 1.6
    // = 51.2 gives 51 and 4 × 1.6 = 6.4 gives 6. The lanes take U alone, 280 × 2 = 560.
    QTest::newRow("0.8 at U 2.0, rounded nodes") << 0.8 << QVariant(1) << QVariant(2) << 0
                                                 << Metrics{480, 64, 64, 32, 28, 6, 51, 32, 560, 24, 12, 16} << 14;
    QTest::newRow("transparent nodes touch") << 1.0 << QVariant(0) << QVariant(0) << 1
                                             << Metrics{300, 40, 40, 20, 18, 0, 32, 20, 280, 12, 6, 8} << 18;
    // 0.25 × 4.0 is 1, so the zoomed metrics are the base sizes again, while the lane grows to 280
    // × 4 = 1120 and the QML indent shrinks to floor(18 × 0.25) = 4. Node style 2 keeps the row
    // gap of style 0.
    QTest::newRow("U 4.0") << 0.25 << QVariant(1) << QVariant(4) << 2
                           << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 1120, 48, 24, 32} << 4;
    // Settings outside the scale table read as U 1.0.
    QTest::newRow("scale key 9") << 1.0 << QVariant(1) << QVariant(9) << 0
                                 << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 280, 12, 6, 8} << 18;
    QTest::newRow("text as the scale key") << 1.0 << QVariant(1) << QVariant(QStringLiteral("abc")) << 0
                                           << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 280, 12, 6, 8} << 18;
    QTest::newRow("text as the scale source") << 1.0 << QVariant(QStringLiteral("yes")) << QVariant(2) << 0
                                              << Metrics{300, 40, 40, 20, 18, 4, 32, 20, 280, 12, 6, 8} << 18;
}

void DisplayMetricsTest::scaleGivesMetrics()
{
    QFETCH(double, scale);
    QFETCH(QVariant, source);
    QFETCH(QVariant, factor);
    QFETCH(int, nodeStyle);
    QFETCH(Metrics, metrics);
    QFETCH(int, qmlIndent);

    // The view was built in init(), before this scale is set, so the expected numbers come out
    // only if it takes up U when it recomputes its metrics.
    TaskViewScene::setUIScale(source, factor);
    m_view->setNodeStyle(AIActionMapWidget::XA_NodeStyle(nodeStyle));
    QSignalSpy changed(m_view.get(), &AIActionMapWidget::scaleFactorChanged);
    const int builds = m_view->sceneBuildCount();
    m_view->setScaleFactor(scale);
    QCOMPARE(metricsOf(*m_view), metrics);
    QCOMPARE(m_view->scaleFactor(), scale);
    QCOMPARE(m_view->treeItemSpacingX(), qmlIndent);
    // A new view already stands at 0.8, and the 0.8 row still counts one signal: it is sent for
    // the call, not for a change of value.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toDouble(), scale);
    // Only a zoom that asks for it rebuilds the scene, once start-up is over.
    QCOMPARE(m_view->sceneBuildCount(), builds);
    m_view->startupFinised();
    // The scale is the same as before, so the rebuild comes from the second argument. A count of
    // builds + 1 also means that startupFinised() builds nothing by itself.
    m_view->setScaleFactor(scale, true);
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
}

void DisplayMetricsTest::listIndentWaitsForTheRealScreen()
{
    // Until the scene set-up the view assumes a tiny screen and its narrower
    // indent; the set-up recomputes the metrics for the real screen at once.
    AIActionMapWidget view;
    // A view of its own is needed, as init() has already taken m_view through the scene set-up.
    QCOMPARE(view.mapStyle(), AIActionMapWidget::WorkBreakdownStyle);
    QCOMPARE(view.layoutMetrics().value(QStringLiteral("_treeItemSpacingX")), 12); // floor(16 × 0.8)
    view.initSceneView(nullptr, nullptr);
    QCOMPARE(view.layoutMetrics().value(QStringLiteral("_treeItemSpacingX")), 14); // floor(18 × 0.8)
    QCOMPARE(view.scaleFactor(), 0.8);
}

void DisplayMetricsTest::nodeStyleSetsRowGap()
{
    // 4 × 0.8 = 3.2 is cut to 3 for rounded and square nodes, and transparent ones get 0. No zoom
    // is set between the styles, so setNodeStyle() has to recompute the gap itself.
    m_view->setScaleFactor(0.8);
    m_view->setNodeStyle(AIActionMapWidget::RoundedNodeStyle);
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_nodePadding")), 3);
    m_view->setNodeStyle(AIActionMapWidget::TransparentNodeStyle);
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_nodePadding")), 0);
    QCOMPARE(m_view->nodeStyle(), AIActionMapWidget::TransparentNodeStyle);
    m_view->setNodeStyle(AIActionMapWidget::SquareNodeStyle);
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_nodePadding")), 3);
}

void DisplayMetricsTest::dashboardZoomKeepsEveryStyleScale()
{
    const QList<AIActionMapWidget::XA_MapStyles> styles{
        AIActionMapWidget::MindMapStyle, AIActionMapWidget::WorkBreakdownStyle, AIActionMapWidget::TaskListStyle,
        AIActionMapWidget::KanbanStyle, AIActionMapWidget::EisenhowerStyle, AIActionMapWidget::GanttStyle};
    QList<double> before;
    for (AIActionMapWidget::XA_MapStyles style : styles)
        before << m_view->rememberedScaleForMapStyle(style);
    m_view->setMapStyle(AIActionMapWidget::DashboardStyle, false);
    m_view->setScaleFactor(0.8);
    // 300 × 0.8 = 240 shows that the zoom took effect, so equal lists afterwards mean it was not
    // remembered under one of the six styles.
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_itemWidth")), 240);
    QList<double> after;
    for (AIActionMapWidget::XA_MapStyles style : styles)
        after << m_view->rememberedScaleForMapStyle(style);
    QCOMPARE(after, before);
}

void DisplayMetricsTest::columnStyles_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("scale");
    // Style 1 has a single column at full size; 2 to 4 have two columns and 5 to 7 three, in both
    // cases at 0.5, 0.8 and 1.0 in turn.
    QTest::newRow("1") << 0 << 1 << 1 << 1.0;
    QTest::newRow("2") << 0 << 2 << 2 << 0.5;
    QTest::newRow("3") << 0 << 3 << 2 << 0.8;
    QTest::newRow("4") << 0 << 4 << 2 << 1.0;
    QTest::newRow("5") << 0 << 5 << 3 << 0.5;
    QTest::newRow("6") << 0 << 6 << 3 << 0.8;
    QTest::newRow("7") << 0 << 7 << 3 << 1.0;
    QTest::newRow("0 is no style") << 0 << 0 << 1 << 1.0;
    QTest::newRow("99 is no style") << 0 << 99 << 1 << 1.0;
    // For the column count -1 stands for the stored style, here 6 with its 3 columns. The scale
    // expected for -1 is 1.0 and not the 0.8 of style 6.
    QTest::newRow("-1 reads the stored style") << 6 << -1 << 3 << 1.0;
}

void DisplayMetricsTest::columnStyles()
{
    QFETCH(int, stored);
    QFETCH(int, style);
    QFETCH(int, columns);
    QFETCH(double, scale);
    m_view->setColumnStyle(stored);
    QCOMPARE(m_view->columnsForColumnStyle(style), columns);
    QCOMPARE(m_view->scaleFactorForColumnStyle(style), scale);
    // 0 and -1 are looked up but not applied. 99 is applied: columnStyle() then gives back 99, and
    // the view takes the fallback scale of 1.0.
    if (style > 0) {
        m_view->applyColumnStyleWithScaling(style, false);
        QCOMPARE(m_view->columnStyle(), style);
        QCOMPARE(m_view->scaleFactor(), scale);
    }
}

void DisplayMetricsTest::previewLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: not set
    // The two counts differ where unset means one line: the work breakdown and kanban styles
    // report 0 as their default but load 1.
    QTest::addColumn<int>("defaultLines");
    QTest::addColumn<int>("loadedLines"); // the view starts at 5

    const QVariant unset;
    QTest::newRow("work breakdown, unset") << 1 << "wbsViewNodeStyle" << unset << 0 << 1;
    QTest::newRow("mind map, unset") << 0 << "lrDiagramViewNodeStyle" << unset << 0 << 0;
    QTest::newRow("list, unset") << 2 << "taskViewNodeStyle" << unset << 0 << 0;
    QTest::newRow("kanban, unset") << 4 << "kanbanViewNodeStyle" << unset << 0 << 1;
    QTest::newRow("list, 3") << 2 << "taskViewNodeStyle" << QVariant(3) << 3 << 3;
    QTest::newRow("mind map, single line") << 0 << "lrDiagramViewNodeStyle" << QVariant(-1) << -1 << -1;
    // -2 loads nothing, so the 5 set beforehand stays; the default lookup gives 0 for it.
    QTest::newRow("-2 keeps the lines") << 1 << "wbsViewNodeStyle" << QVariant(-2) << 0 << 5;
    QTest::newRow("text reads as the default") << 1 << "wbsViewNodeStyle" << QVariant(QStringLiteral("two")) << 0 << 1;
    QTest::newRow("dashboard") << 3 << "" << unset << 0 << 0;
    QTest::newRow("matrix") << 5 << "" << unset << 0 << 0;
    QTest::newRow("gantt") << 6 << "" << unset << 0 << 0;
}

void DisplayMetricsTest::previewLines()
{
    QFETCH(int, style);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, defaultLines);
    QFETCH(int, loadedLines);
    if (stored.isValid())
        QSettings().setValue(key, stored);
    const auto mapStyle = AIActionMapWidget::XA_MapStyles(style);
    QCOMPARE(m_view->defaultNumberOfPreviewLinesForMapStyle(mapStyle), defaultLines);
    // 5 is a count that no stored value here gives, so another result was loaded and a 5 was kept.
    // The view starts as work breakdown, so its rows also show that setting the current style
    // again loads the lines.
    m_view->setNumberOfPreviewLines(5);
    m_view->setMapStyle(mapStyle, true);
    QCOMPARE(m_view->numberOfPreviewLines(), loadedLines);
}

void DisplayMetricsTest::wallpapers_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("tiled");
    // The addresses are compared as text: textures begin with qrc:/ and are tiled, photographs
    // begin with qrc: without the slash and are not.
    QTest::newRow("classic texture") << "Paper"
                                     << "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern.jpg"
                                     << true;
    QTest::newRow("jpeg texture") << "Vintage Steelblue"
                                  << "qrc:/wallpapers/QMLUI/Wallpapers/Classic/vintage_steelblue_xs_pattern.jpeg" << true;
    QTest::newRow("first photograph") << "London"
                                      << "qrc:wallpapers/QMLUI/Wallpapers/Depositphotos/london01@2x.jpg"
                                      << false;
    QTest::newRow("2015 Q4") << "Cherry Trees"
                             << "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/cherryblossom01@2x.jpg" << false;
    QTest::newRow("last photograph") << "Night Sky 4"
                                     << "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/nightsky004@2x.jpg"
                                     << false;
    QTest::newRow("None") << "None"
                          << "" << false;
    QTest::newRow("none, lower case") << "none"
                                      << "" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("titles are case-sensitive") << "paper"
                                               << "" << false;
}

void DisplayMetricsTest::wallpapers()
{
    QFETCH(QString, title);
    QFETCH(QString, url);
    QFETCH(bool, tiled);
    QCOMPARE(AIActionMapWidget::integratedWallpaper(title), qMakePair(url, tiled));

    QQmlApplicationEngine engine;
    QStringList warnings;
    QQuickWindow *window = TaskViewScene::load(engine, &warnings);
    QVERIFY(window);
    // init() has already set the view up without a scene; start-up is ended first and then the
    // set-up runs again, now with objects to find.
    m_view->startupFinised();
    m_view->initSceneView(&engine, window);
    QQuickItem *background = TaskViewScene::find(window, "mapBackground");
    QQuickItem *area = TaskViewScene::find(window, "contentAreaBackgroundColor");

    // The main window applies the colour first, then the wallpaper: a title
    // that names none leaves the colour showing.
    m_view->setBackgroundColor(QColor(QStringLiteral("#123456")));
    m_view->setBackgroundFromIntegratedImage(title);
    QCOMPARE(m_view->backgroundKind(), url.isEmpty() ? 0 : 2);
    QCOMPARE(background->property("backgroundStyle").toInt(), url.isEmpty() ? 0 : 2);
    QCOMPARE(background->property("backgroundImage").toString(), url);
    QCOMPARE(background->property("backgroundRepeat").toBool(), tiled);
    // The colour is checked for images too: a wallpaper covers it but does not replace it.
    QCOMPARE(area->property("color").value<QColor>(), QColor(QStringLiteral("#123456")));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void DisplayMetricsTest::gradientAndImageReachTheScene()
{
    // Set before the scene exists, the background is remembered and applied
    // when the scene is set up.
    m_view->setBackgroundGradient(QColor(Qt::red), QColor(Qt::blue));
    QQmlApplicationEngine engine;
    QQuickWindow *window = TaskViewScene::load(engine);
    QVERIFY(window);
    m_view->startupFinised();
    m_view->initSceneView(&engine, window);
    QQuickItem *background = TaskViewScene::find(window, "mapBackground");
    QQuickItem *area = TaskViewScene::find(window, "contentAreaBackgroundColor");
    // 1 is the gradient, whose first colour goes to the content area.
    QCOMPARE(background->property("backgroundStyle").toInt(), 1);
    QCOMPARE(area->property("color").value<QColor>(), QColor(Qt::red));

    m_view->setBackgroundImage(QStringLiteral("file:///pictures/a.png"), true);
    QCOMPARE(background->property("backgroundStyle").toInt(), 2);
    QCOMPARE(background->property("backgroundRepeat").toBool(), true);
    // An empty path is the colour again; the colour itself is not touched.
    m_view->setBackgroundImage(QString(), false);
    // The result is 0 and not 1: taking the image away does not bring the gradient back, although
    // its red start colour is still in the content area.
    QCOMPARE(background->property("backgroundStyle").toInt(), 0);
    QCOMPARE(background->property("backgroundImage").toString(), QString());
    QCOMPARE(area->property("color").value<QColor>(), QColor(Qt::red));
}

void DisplayMetricsTest::topBarShowsProjectState_data()
{
    // Progress reaches the top bar twice, as a number passed on unchanged and as text that is
    // empty at 0 and below: 45 gives 45%, while -3 gives no text but still the value -3.
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("progressText");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("no progress") << 0 << ""
                                 << "" << false;
    QTest::newRow("45 percent") << 45 << "45%"
                                << "2d 03:00h" << true;
    QTest::newRow("negative progress shows nothing") << -3 << ""
                                                     << "1:00h" << false;
}

void DisplayMetricsTest::topBarShowsProjectState()
{
    QFETCH(int, progress);
    QFETCH(QString, progressText);
    QFETCH(QString, duration);
    QFETCH(bool, readOnly);
    QQmlApplicationEngine engine;
    QQuickWindow *window = TaskViewScene::load(engine);
    QVERIFY(window);
    m_view->startupFinised();
    m_view->initSceneView(&engine, window);
    QQuickItem *topBar = TaskViewScene::find(window, "mapExtTopBar");
    QQuickItem *container = TaskViewScene::find(window, "mapContainer");

    // These are called after the scene set-up, so the setters have to push their values at once.
    m_view->setProgress(progress);
    m_view->setDuration(duration);
    m_view->setReadOnlyMode(readOnly);
    m_view->setTeamMemberMode(true);
    m_view->setProjectManagerMode(readOnly);
    m_view->setPrevHistoryCount(3);
    m_view->setNextHistoryCount(1);
    QCOMPARE(topBar->property("projectProgress").toString(), progressText);
    QCOMPARE(topBar->property("projectProgressValue").toInt(), progress);
    QCOMPARE(topBar->property("projectDuration").toString(), duration);
    QCOMPARE(topBar->property("projectIsReadOnly").toBool(), readOnly);
    QCOMPARE(topBar->property("joinedProjectAsTeamMember").toBool(), true);
    QCOMPARE(topBar->property("joinedProjectAsManager").toBool(), readOnly);
    QCOMPARE(topBar->property("historyCount").toInt(), 3);
    QCOMPARE(topBar->property("forwardHistoryCount").toInt(), 1);
    // The container takes drops exactly when the project is not read-only.
    QCOMPARE(container->property("acceptDrop").toBool(), !readOnly);
    QCOMPARE(m_view->isReadOnly(), readOnly);
}

void DisplayMetricsTest::missingSceneObjectsAreSkipped()
{
    // Without a scene the values are kept and nothing is pushed.
    m_view->setProgress(45);
    m_view->setDuration(QStringLiteral("1:00h"));
    m_view->setReadOnlyMode(false);
    m_view->setBackgroundColor(QColor(Qt::green));
    m_view->setNumberOfPreviewLines(2);
    m_view->setTaskInspectorSelectionCount(2, false);
    QVERIFY(!m_view->isTaskInspectorVisible());
    QVERIFY(!m_view->isReadOnly());
    QCOMPARE(m_view->backgroundKind(), 0);
    QCOMPARE(m_view->topMapInset(), 0);
    QCOMPARE(m_view->leftMapInset(), 0);
    QCOMPARE(m_view->mapWidth(), 0);
    // Without an engine no component can be made, and the caller gets null instead.
    QCOMPARE(m_view->prepareQMLComponent(QStringLiteral("qrc:/QMLUI/Map/ItemViewTree.qml")), nullptr);
}

KESTRUNE_TEST(DisplayMetricsTest)
#include "displaymetricstest.moc"
