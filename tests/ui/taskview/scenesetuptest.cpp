/*
 * Checks what an AIActionMapWidget leaves in a loaded QML window once start-up has run under
 * different stored settings. Before every test function and data row, init() clears the settings
 * and builds a main window object, a cloud controller, the view and an engine with the test scene.
 * Most tests then call setUp(), which stores their settings and runs the three start-up calls. The
 * settings have to be stored first, because the expected looks depend on them. The database is
 * opened once and shared by all tests, while warnings gathered in m_warnings fail the tests that
 * require the list to be empty.
 */
#include "taskviewscene.h"

#include "model/library/projectlistmodel.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "app/qmlnames.h"
#include "app/xaglobalshandler.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using Settings = QVariantMap;

// The scene set-up at the end of start-up: the context properties, the
// library models, the prepared node components and the start-up looks.
class SceneSetUpTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void publishesTheContextPropertiesInOrder();
    void preparesTheThirteenComponents();
    void libraryModelsUseTheMainConnection();
    void startUpLooks_data();
    void startUpLooks();
    void nodeLooksByStyle_data();
    void nodeLooksByStyle();
    void setUpWithoutContainerObjects();
    void containerOffersEveryName();

private:
    // init() leaves this step to the tests, so that they can choose their settings, or run the
    // start-up calls with another root as setUpWithoutContainerObjects() does.
    void setUp(const Settings &settings = {});

    // Outlives every m_cloud, which is built on its handle: cleanup() drops the controller after
    // each test, and the database goes in cleanupTestCase().
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    std::unique_ptr<XAPrivateCloudSyncController> m_cloud;
    // Owned by m_mainWindow as its QObject child, so it must not be deleted here. It dangles from
    // cleanup() until the next init().
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // Handed by address to TaskViewScene::load() and cleared before each load, so a message from
    // one data row can't fail the next.
    QStringList m_warnings;
};

void SceneSetUpTest::initTestCase()
{
    // Opened under the main connection's name because libraryModelsUseTheMainConnection() expects
    // the view's models on that connection, not on one private to the test.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    // A failure here makes Qt Test skip the test functions, so none of them runs against a missing
    // schema.
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void SceneSetUpTest::cleanupTestCase()
{
    m_database.reset();
}

void SceneSetUpTest::init()
{
    // Stored settings outlast a test and even the process. Clearing them here as well as in
    // cleanup() also covers keys left by a run that ended early.
    QSettings().clear();
    m_warnings.clear();
    m_mainWindow = std::make_unique<QObject>();
    m_cloud = std::make_unique<XAPrivateCloudSyncController>(nullptr, m_database->db());
    // The view's parent is the main window controller, as the task list makes it.
    m_view = new AIActionMapWidget(m_mainWindow.get());
    // Set before the start-up calls, since the library models are expected to carry this
    // controller once those calls are done.
    m_view->setPrivateCloudSyncController(m_cloud.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    // When this fails the test body isn't run, so the tests can use m_window without checking it
    // for null.
    QVERIFY(m_window);
}

void SceneSetUpTest::cleanup()
{
    // Deleting the main window deletes the view and its child models while the engine, the scene
    // and the cloud controller they refer to still exist. Resetting the engine or the controller
    // first would leave the view with dangling pointers during its own destruction.
    m_mainWindow.reset();
    m_engine.reset();
    m_cloud.reset();
    QSettings().clear();
}

void SceneSetUpTest::setUp(const Settings &settings)
{
    QSettings store;
    // Every value is stored before the first start-up call; a key written later could miss the
    // moment at which the view reads it.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
    // The main window's order at the end of start-up.
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->initInspector();
}

// Compares the names as one ordered list, so an added, missing or swapped property fails. The
// values are then read back from the engine's root context, to see that QML gets the view's own
// objects.
void SceneSetUpTest::publishesTheContextPropertiesInOrder()
{
    // False is what qtProjectDockVisible must then hold. An absent property would convert to false
    // as well, so it is the list of names that proves it was published.
    setUp({{QStringLiteral("MainWindow/projectDock"), false}});
    const QStringList expected{QStringLiteral("qtPixelScaleFactor"),
                               QStringLiteral("qtEnableInlineSidebars"),
                               QStringLiteral("qtProjectDockVisible"),
                               QStringLiteral("focusSelectionModel"),
                               QStringLiteral("projectSelectionModel"),
                               QStringLiteral("contextSelectionModel"),
                               QStringLiteral("qtBuildForAppStore"),
                               QStringLiteral("sideBarFilterCalendarButtonModel"),
                               QStringLiteral("sideBarFilterDurationButtonModel"),
                               QStringLiteral("QtHandler"),
                               QStringLiteral("xaGlobalsHandler"),
                               QStringLiteral("QtApplicationHandler"),
                               QStringLiteral("QtCloudLoginHandler")};
    QCOMPARE(m_view->publishedContextProperties(), expected);

    QQmlContext *context = m_engine->rootContext();
    // A property that is unset or holds no QObject comes back as null, which doesn't match a live
    // object.
    const auto object = [context](const char *name) {
        return context->contextProperty(QLatin1String(name)).value<QObject *>();
    };
    QCOMPARE(context->contextProperty(QStringLiteral("qtPixelScaleFactor")).toDouble(), 1.0);
    QCOMPARE(context->contextProperty(QStringLiteral("qtEnableInlineSidebars")).toBool(), true);
    QCOMPARE(context->contextProperty(QStringLiteral("qtProjectDockVisible")).toBool(), false);
    QCOMPARE(context->contextProperty(QStringLiteral("qtBuildForAppStore")).toBool(), false);
    QCOMPARE(object("focusSelectionModel"), m_view->focusModel());
    QCOMPARE(object("projectSelectionModel"), m_view->projectModel());
    QCOMPARE(object("contextSelectionModel"), m_view->contextModel());
    QCOMPARE(object("sideBarFilterCalendarButtonModel"), m_view->calendarBarList());
    QCOMPARE(object("sideBarFilterDurationButtonModel"), m_view->durationBarList());
    QCOMPARE(object("QtHandler"), m_view);
    QCOMPARE(object("xaGlobalsHandler"), m_view->globalsHandler());
    QCOMPARE(object("QtApplicationHandler"), m_mainWindow.get());
    QCOMPARE(object("QtCloudLoginHandler"), m_view->cloudLoginHandler());
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

// Checks the components by position. Several of them load the same file, so the order of
// sceneComponents() is part of what is tested.
void SceneSetUpTest::preparesTheThirteenComponents()
{
    setUp();
    const QStringList urls{QStringLiteral("ItemViewBasic"), QStringLiteral("ItemViewBasic"),
                           QStringLiteral("ItemViewKanban"), QStringLiteral("ItemViewTree"),
                           QStringLiteral("ItemViewTree"), QStringLiteral("ItemViewTree"),
                           QStringLiteral("ItemContextPill"), QStringLiteral("KanbanSwimLaneFrame"),
                           QStringLiteral("DashboardFrame"), QStringLiteral("DashboardGraphCompletion"),
                           QStringLiteral("MatrixFrame"), QStringLiteral("ItemCalendarPreview"),
                           QStringLiteral("ConnectionViewBasic")};
    const QList<QQmlComponent *> components = m_view->sceneComponents();
    // Also keeps urls.at(i) in range below, as urls holds 13 names.
    QCOMPARE(components.size(), 13);
    // The 13 components come from 10 files: ItemViewBasic is used twice and ItemViewTree three
    // times. The set reaches 13 only when no two positions share a component.
    QSet<QQmlComponent *> distinct;
    for (int i = 0; i < components.size(); ++i) {
        QQmlComponent *component = components.at(i);
        QVERIFY2(component, qPrintable(urls.at(i)));
        QCOMPARE(component->url(), QUrl(QStringLiteral("qrc:/QMLUI/Map/") + urls.at(i) + QStringLiteral(".qml")));
        // No event loop runs between the set-up and this check, so the components must have
        // finished loading by then; create() can't make an item from one that is still loading.
        QVERIFY2(component->status() == QQmlComponent::Ready, qPrintable(component->errorString()));
        QCOMPARE(component->parent(), m_view);
        distinct.insert(component);
        // Each makes an item without complaint.
        std::unique_ptr<QObject> made(component->create());
        // The cast gives null both for a failed creation and for an object that isn't an item.
        // What create() returns belongs to the caller, so the unique_ptr deletes it at the end of
        // each round.
        QVERIFY2(qobject_cast<QQuickItem *>(made.get()), qPrintable(urls.at(i)));
    }
    // The two styles of the map and the three of the list have their own.
    QCOMPARE(distinct.size(), 13);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void SceneSetUpTest::libraryModelsUseTheMainConnection()
{
    setUp({{QStringLiteral("QuickAccessLoader"), QStringLiteral("QUICK_TODAY")}});
    const QList<ProjectListModel *> models{m_view->focusModel(), m_view->projectModel(), m_view->contextModel()};
    for (int i = 0; i < models.size(); ++i) {
        ProjectListModel *model = models.at(i);
        QVERIFY(model);
        QCOMPARE(model->database().connectionName(), QStringLiteral("MASTER"));
        // Cast to the base type so that both sides are compared as the same pointer type; a base
        // class pointer may hold a different address from the whole object's.
        QCOMPARE(model->privateCloudSyncController(), static_cast<PushQueue *>(m_cloud.get()));
        // As children of the view the models are deleted with it, before the controller and the
        // database they use.
        QCOMPARE(static_cast<QObject *>(model)->parent(), m_view);
        // Runs its checks of the model's structure on construction and reports breaches as test
        // failures. It lives for one round, so later changes to the model aren't watched.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // This class inserts no records, so the focus model must have rows without any being added.
    QVERIFY(m_view->focusModel()->rowCount() > 0);
}

// Each row gives the stored settings and the complete expected result, including the looks they
// shouldn't touch, so a setting that leaks into another look fails too.
void SceneSetUpTest::startUpLooks_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("ribbonVisible"); // the container starts visible
    QTest::addColumn<bool>("inspectorShown");
    QTest::addColumn<bool>("inspectorDark");
    QTest::addColumn<int>("inspectorBackground");
    // Expected to be 0 with a usable token stored and -1 otherwise.
    QTest::addColumn<int>("cloudStatus");

    QTest::newRow("no settings") << Settings{} << true << true << false << 0 << -1;
    // Rule 0 hides the ribbon outright, while rule 2 below follows the stored ribbonBarVisible.
    // With rule 3 a stored false is ignored and the container's own visible state stays.
    QTest::newRow("ribbon hidden") << Settings{{"displayRibbonUIShowOnStartup", 0}} << false << true << false << 0 << -1;
    QTest::newRow("ribbon as last time, hidden")
        << Settings{{"displayRibbonUIShowOnStartup", 2}, {"ribbonBarVisible", false}} << false << true << false << 0 << -1;
    QTest::newRow("ribbon rule 3 leaves it")
        << Settings{{"displayRibbonUIShowOnStartup", 3}, {"ribbonBarVisible", false}} << true << true << false << 0 << -1;
    // QVariant::toInt() turns "never" into 0, the rule that hides the ribbon. The row expects it
    // visible, so text that is no number must not pass for rule 0.
    QTest::newRow("ribbon rule as text") << Settings{{"displayRibbonUIShowOnStartup", "never"}} << true << true << false << 0 << -1;
    // The stored 1 says visible, yet rule 0 wins and the inspector stays hidden.
    QTest::newRow("inspector hidden") << Settings{{"itemUIShowInspectorOnStartup", 0}, {"SideBarInspectorVisible", 1}}
                                      << true << false << false << 0 << -1;
    QTest::newRow("inspector as last time, shown")
        << Settings{{"itemUIShowInspectorOnStartup", 2}, {"SideBarInspectorVisible", 1}} << true << true << false << 0 << -1;
    // Rule 2 with nothing stored counts as hidden, whereas with no rule at all, as in the first
    // row, the inspector is shown.
    QTest::newRow("inspector as last time, never stored")
        << Settings{{"itemUIShowInspectorOnStartup", 2}} << true << false << false << 0 << -1;
    // Differs from the ribbon: an unknown rule there ignores the stored value, here the stored 0
    // still hides the inspector.
    QTest::newRow("inspector rule 7 keeps what is stored")
        << Settings{{"itemUIShowInspectorOnStartup", 7}, {"SideBarInspectorVisible", 0}} << true << false << false << 0 << -1;
    // Darkness and background are separate results of one number: 2 gives dark with background 0,
    // 3 gives background 2, 4 gives background 1, and 5 gives dark with background 1. Values
    // outside the range, 6 and -1, look the same as nothing stored.
    QTest::newRow("inspector style 2 is dark") << Settings{{"itemInspectorUIStyle", 2}} << true << true << true << 0 << -1;
    QTest::newRow("inspector style 3") << Settings{{"itemInspectorUIStyle", 3}} << true << true << false << 2 << -1;
    QTest::newRow("inspector style 4") << Settings{{"itemInspectorUIStyle", 4}} << true << true << false << 1 << -1;
    QTest::newRow("inspector style 5 is dark") << Settings{{"itemInspectorUIStyle", 5}} << true << true << true << 1 << -1;
    QTest::newRow("inspector style 6") << Settings{{"itemInspectorUIStyle", 6}} << true << true << false << 0 << -1;
    QTest::newRow("inspector style -1") << Settings{{"itemInspectorUIStyle", -1}} << true << true << false << 0 << -1;
    QTest::newRow("signed in") << Settings{{"prefPrivateCloudToken", "abc123"}} << true << true << false << 0 << 0;
    // The word "deactivated" in place of a token counts as signed out, so a check for a non-empty
    // token would fail this row.
    QTest::newRow("token deactivated") << Settings{{"prefPrivateCloudToken", "deactivated"}} << true << true << false << 0
                                       << -1;
}

void SceneSetUpTest::startUpLooks()
{
    QFETCH(Settings, settings);
    QFETCH(bool, ribbonVisible);
    QFETCH(bool, inspectorShown);
    QFETCH(bool, inspectorDark);
    QFETCH(int, inspectorBackground);
    QFETCH(int, cloudStatus);
    setUp(settings);
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    QQuickItem *inspector = TaskViewScene::find(m_window, "mapExtInspector");
    QCOMPARE(m_view->sceneRoot(), layout);
    QCOMPARE(layout->property("ribbonBarVisible").toBool(), ribbonVisible);
    // The test container counts the calls, so a second initialisation fails here even though the
    // looks would come out the same. The inspector's counter below works likewise.
    QCOMPARE(layout->property("initSideBarRightCalls").toInt(), 1);
    QCOMPARE(layout->property("sideBarRightVisible").toBool(), inspectorShown);
    QCOMPARE(layout->property("inspectorDarkUIStyle").toBool(), inspectorDark);
    // The dark flag is held by the layout and by the inspector, and the two must agree.
    QCOMPARE(inspector->property("inspectorDarkUIStyle").toBool(), inspectorDark);
    QCOMPARE(inspector->property("initUIFromValuesCalls").toInt(), 1);
    QCOMPARE(layout->property("inspectorSolidBackgroundColor_").toInt(), inspectorBackground);
    QCOMPARE(m_view->cloudStatus(), cloudStatus);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));

    m_view->unlockScrollInList();
    // The scene is new for each row, so a count of 1 also means that the set-up itself hadn't made
    // this call.
    QCOMPARE(TaskViewScene::find(m_window, "mapScrollView")->property("unlockFlickableCalls").toInt(), 1);
}

void SceneSetUpTest::nodeLooksByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("nodeStyle");
    QTest::addColumn<int>("textColor");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("rowGap"); // at the style's scale

    // Both sets store text colour 3 and marker 0 and differ in the border, so the rows using them
    // show what the border alone decides.
    const Settings mindMap{
        {"lrDiagramNodeBorderStyle", 1}, {"lrDiagramTextColorStyle", 3}, {"lrDiagramViewNodeColorMarkerStyle", 0}};
    const Settings list{
        {"taskViewNodeBorderStyle", 2}, {"taskViewTextColorStyle", 3}, {"taskViewNodeColorMarkerStyle", 0}};
    QTest::newRow("nothing stored") << 2 << Settings{} << 0 << 1 << 1 << 4;
    // Border 1 is the transparent one: the stored text colour 3 comes through and the gap drops to
    // 0. In the next row border 2 is stored with the same colour, and the result is 1.
    QTest::newRow("mind map, transparent") << 0 << mindMap << 1 << 3 << 0 << 0;
    QTest::newRow("the text colour counts only for transparent nodes") << 2 << list << 2 << 1 << 0 << 4;
    // Both keys are stored with different values: reading the list's key by mistake would give
    // border 1 instead of 2.
    QTest::newRow("kanban reads its own keys") << 4 << Settings{{"kanbanNodeBorderStyle", 2}, {"taskViewNodeBorderStyle", 1}}
                                               << 2 << 1 << 1 << 4;
    QTest::newRow("dashboard reads the list's") << 3 << list << 2 << 1 << 0 << 4;
    QTest::newRow("matrix reads the list's") << 5 << list << 2 << 1 << 0 << 4;
    QTest::newRow("gantt reads the list's") << 6 << list << 2 << 1 << 0 << 4;
    // Measured against the gap of 4 in the list rows, a scale of 0.8 gives 3.2, which is 3 as a
    // whole number.
    QTest::newRow("work breakdown at 0.8") << 1 << Settings{{"wbsNodeBorderStyle", 2}} << 2 << 1 << 1 << 3;
    QTest::newRow("border -5 reads as rounded") << 0 << Settings{{"lrDiagramNodeBorderStyle", -5}} << 0 << 1 << 1 << 3;
    QTest::newRow("marker 7 reads as the default")
        << 2 << Settings{{"taskViewNodeColorMarkerStyle", 7}} << 0 << 1 << 1 << 4;
    QTest::newRow("text as the border") << 2 << Settings{{"taskViewNodeBorderStyle", "round"}} << 0 << 1 << 1 << 4;
}

void SceneSetUpTest::nodeLooksByStyle()
{
    QFETCH(int, style);
    QFETCH(Settings, settings);
    QFETCH(int, nodeStyle);
    QFETCH(int, textColor);
    QFETCH(int, marker);
    QFETCH(int, rowGap);
    setUp(settings);
    const auto mapStyle = AIActionMapWidget::XA_MapStyles(style);
    // The style is made current before its looks are loaded, because layoutMetrics() takes no
    // style and has to reflect the one under test.
    m_view->setMapStyle(mapStyle, false);
    m_view->loadNodeUIStyle(mapStyle);
    QCOMPARE(int(m_view->nodeStyle()), nodeStyle);
    QCOMPARE(int(m_view->textColorStyle()), textColor);
    QCOMPARE(int(m_view->colorMarkerStyle()), marker);
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_nodePadding")), rowGap);
}

// Makes the same three calls as setUp(), which can't be used here because it passes m_window as
// the root.
void SceneSetUpTest::setUpWithoutContainerObjects()
{
    // A root without the container: nothing is found, nothing breaks.
    QObject bareRoot;
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), &bareRoot);
    m_view->initInspector();
    QCOMPARE(m_view->sceneRoot(), nullptr);
    // The components need the engine and not the container, so all 13 exist although no scene root
    // was found.
    QCOMPARE(m_view->sceneComponents().size(), 13);
    QVERIFY(!m_view->isTaskInspectorVisible());
    m_view->loadInspectorUIStyle();
    m_view->unlockScrollInList();
    QCOMPARE(m_view->topMapInset(), 0);
}

// Looks at the scene as init() loaded it, without setUp(), since the names must be there before
// the view does anything. Missing names are collected so that one failure lists them all.
void SceneSetUpTest::containerOffersEveryName()
{
    // The names the view reaches the container by, against a container that
    // has them; the program's container is checked against the same list.
    using namespace QmlNames::TaskView;
    QStringList missing;
    const auto object = [this](const char *name) -> QObject * {
        if (QLatin1String(name) == QLatin1String(layoutItem))
            return TaskViewScene::find(m_window, layoutItem);
        return TaskViewScene::find(m_window, name);
    };
    for (const Offer &offer : functions) {
        QObject *item = object(offer.object);
        bool found = false;
        // Compares names because indexOfMethod() would need the full signature with its parameter
        // types. A null item ends the loop at once, so every function of an object that wasn't
        // found is reported as missing.
        for (int i = 0; item && i < item->metaObject()->methodCount(); ++i)
            found = found || item->metaObject()->method(i).name() == offer.name;
        if (!found)
            missing << QLatin1String(offer.object) + QLatin1Char('.') + QLatin1String(offer.name) + QStringLiteral("()");
    }
    for (const Offer &offer : properties) {
        QObject *item = object(offer.object);
        if (!item || item->metaObject()->indexOfProperty(offer.name) < 0)
            missing << QLatin1String(offer.object) + QLatin1Char('.') + QLatin1String(offer.name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

KESTRUNE_TEST(SceneSetUpTest)
#include "scenesetuptest.moc"
