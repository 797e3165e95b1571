/*
 * Drives the style loaders of a task view against a loaded QML scene: a number goes into the
 * settings, a loader runs, and the result is read back from properties of the scene's root item.
 * Each test starts with empty settings and a new view, engine and window that are not yet
 * connected. setUpScene() connects them, so a test that leaves it out sees how the loaders behave
 * without a scene. Only the database is shared between tests.
 */
#include "taskviewscene.h"

#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// The looks of the top bar, the action bar and the filter bar: each style
// setting becomes a dark flag and a background kind on the scene root.
class BarStylesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void styleTable_data();
    void styleTable();
    void filterBarMissingLeavesTheFlag();
    void nothingIsSetBeforeTheScene();

private:
    void setUpScene();
    QVariant rootValue(const char *name) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    std::unique_ptr<XAPrivateCloudSyncController> m_cloud;
    // Owned by m_mainWindow, its parent. It dangles from cleanup() until the next init().
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

// Runs once. If the check fails, Qt Test runs none of the test functions.
void BarStylesTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void BarStylesTest::init()
{
    // Settings outlive the view, so a style stored by an earlier row would otherwise be read by
    // the next one.
    QSettings().clear();
    m_mainWindow = std::make_unique<QObject>();
    m_cloud = std::make_unique<XAPrivateCloudSyncController>(nullptr, m_database->db());
    m_view = new AIActionMapWidget(m_mainWindow.get());
    m_view->setPrivateCloudSyncController(m_cloud.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
}

void BarStylesTest::cleanup()
{
    // The main window goes first because it takes the view with it, while the cloud controller and
    // the engine that the view was given still exist.
    m_mainWindow.reset();
    m_engine.reset();
    m_cloud.reset();
    QSettings().clear();
}

void BarStylesTest::setUpScene()
{
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
}

QVariant BarStylesTest::rootValue(const char *name) const
{
    return TaskViewScene::find(m_window, "mapLayoutItem")->property(name);
}

// The style column is a QVariant so that one table can hold numbers, text and no value at all.
// Background 0 goes with the glass styles, 1 with plain light and dark, 2 with transparent.
// Whatever is not a known number ends up like style 0: not dark, background 0.
void BarStylesTest::styleTable_data()
{
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("background");

    QTest::newRow("0 automatic") << QVariant(0) << false << 0;
    QTest::newRow("1 light glass") << QVariant(1) << false << 0;
    QTest::newRow("2 dark glass") << QVariant(2) << true << 0;
    QTest::newRow("3 transparent") << QVariant(3) << false << 2;
    QTest::newRow("4 light") << QVariant(4) << false << 1;
    QTest::newRow("5 dark") << QVariant(5) << true << 1;
    QTest::newRow("7 out of range") << QVariant(7) << false << 0;
    QTest::newRow("-1 out of range") << QVariant(-1) << false << 0;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << false << 0;
    // An invalid variant makes styleTable() remove the key instead of writing it.
    QTest::newRow("absent") << QVariant() << false << 0;
}

// Every bar maps its own key through the same table.
void BarStylesTest::styleTable()
{
    QFETCH(QVariant, style);
    QFETCH(bool, dark);
    QFETCH(int, background);

    // Pointers to members let one loop run all three bars. The filter bar's key does not follow
    // the naming of its properties: it is stored under dateTimeSelectorUIStyle.
    struct Bar
    {
        const char *key;
        const char *darkName;
        const char *backgroundName;
        void (AIActionMapWidget::*loadStyle)();
        void (AIActionMapWidget::*loadBackground)();
    };
    const Bar bars[] = {
        {"topBarUIStyle", "topBarDarkUIStyle", "topBarSolidBackgroundColor_", &AIActionMapWidget::loadTopBarUIStyle,
         &AIActionMapWidget::loadTopBarUIBackgroundStyle},
        {"actionBarUIStyle", "actionBarDarkUIStyle", "actionBarSolidBackgroundColor_",
         &AIActionMapWidget::loadActionBarUIStyle, &AIActionMapWidget::loadActionBarUIBackgroundStyle},
        {"dateTimeSelectorUIStyle", "filterBarDarkUIStyle", "filterBarSolidBackgroundColor_",
         &AIActionMapWidget::loadFilterBarUIStyle, &AIActionMapWidget::loadFilterBarUIBackgroundStyle},
    };
    setUpScene();
    // Each pass runs the loaders of one bar only, so the flags of earlier bars stay although the
    // store is rewritten. The top bar check after the loop relies on this: by then the store holds
    // the opposite style for that bar.
    for (const Bar &bar : bars) {
        QSettings store;
        store.clear();
        // The other bars stay at the opposite look, so a bar that read the
        // wrong key shows.
        for (const Bar &other : bars)
            store.setValue(QLatin1String(other.key), dark ? 4 : 5);
        // The loop above also wrote this bar's own key. In the absent row that value is 5, which
        // would load as dark with background 1 if it were not removed here.
        if (style.isValid())
            store.setValue(QLatin1String(bar.key), style);
        else
            store.remove(QLatin1String(bar.key));
        store.sync();
        (m_view->*bar.loadBackground)();
        (m_view->*bar.loadStyle)();
        QCOMPARE(rootValue(bar.darkName), QVariant(dark));
        QCOMPARE(rootValue(bar.backgroundName).toInt(), background);
    }
    // The filter bar's flag must reach the bar's own item as well as the root.
    QCOMPARE(TaskViewScene::find(m_window, "mapExtButtonFilterBar")->property("filterBarDarkUIStyle"), QVariant(dark));
    // The window's status-bar colour reads the top bar's flag.
    QCOMPARE(m_view->topBarDarkUIStyle(), dark);
}

void BarStylesTest::filterBarMissingLeavesTheFlag()
{
    setUpScene();
    QSettings().setValue(QStringLiteral("dateTimeSelectorUIStyle"), 5);
    // Without its object name the filter bar can't be found by a lookup. The flag then keeps its
    // initial value, while the background is still set: style 5 gives 1.
    TaskViewScene::find(m_window, "mapExtButtonFilterBar")->setObjectName(QString());
    m_view->loadFilterBarUIStyle();
    m_view->loadFilterBarUIBackgroundStyle();
    QCOMPARE(rootValue("filterBarDarkUIStyle"), QVariant(QStringLiteral("unset")));
    QCOMPARE(rootValue("filterBarSolidBackgroundColor_").toInt(), 1);
}

// Leaves out setUpScene() on purpose. The stored styles 2, 5 and 3 would each give a real flag and
// a background of 0, 1 or 2, so a write that got through would replace "unset" or -1.
void BarStylesTest::nothingIsSetBeforeTheScene()
{
    QSettings store;
    store.setValue(QStringLiteral("topBarUIStyle"), 2);
    store.setValue(QStringLiteral("actionBarUIStyle"), 5);
    store.setValue(QStringLiteral("dateTimeSelectorUIStyle"), 3);
    store.sync();
    m_view->loadFilterBarUIBackgroundStyle();
    m_view->loadFilterBarUIStyle();
    m_view->loadTopBarUIBackgroundStyle();
    m_view->loadTopBarUIStyle();
    m_view->loadActionBarUIBackgroundStyle();
    m_view->loadActionBarUIStyle();
    for (const char *name : {"topBarDarkUIStyle", "actionBarDarkUIStyle", "filterBarDarkUIStyle"})
        QCOMPARE(rootValue(name), QVariant(QStringLiteral("unset")));
    for (const char *name : {"topBarSolidBackgroundColor_", "actionBarSolidBackgroundColor_",
                             "filterBarSolidBackgroundColor_"})
        QCOMPARE(rootValue(name).toInt(), -1);
    // The top bar counts as dark until its style is first loaded.
    QVERIFY(m_view->topBarDarkUIStyle());
}

KESTRUNE_TEST(BarStylesTest)
#include "barstylestest.moc"
