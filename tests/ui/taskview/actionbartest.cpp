/*
 * Tests how the task view's C++ side drives and reads the QML items of its action bar, ribbon,
 * scope bar, search field and top bar. A test calls open(), which loads a small hand-written scene
 * into a new engine and binds a new view to it; item() then finds scene items by object name, so
 * that their properties can be set or compared. The forward tests go the other way: they call a
 * slot of the view and wait for the matching signal. One schema-only database serves the whole
 * run, while view, engine and settings are dropped after each test row.
 */
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskviewscene.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A task view root with the action-bar buttons (no authorize button), the
// top bar's search options, the ribbon, the scope bar frame and the search
// field frame; with `topBar` false there is no top bar.
QByteArray sceneSource(bool topBar)
{
    // The filters start inactive but already hold options that differ from one another: 1, 3, 2
    // and 50. A view that ignored an active flag would return one of these instead of -1, and a
    // view that read the wrong option would return a number that belongs to another filter.
    const QByteArray top = topBar ? R"(
        Item {
            objectName: "mapExtTopBar"
            property bool filterForCompletedActive: false
            property int filterForCompletedOption: 1
            property bool filterForEisenhowerActive: false
            property int filterForEisenhowerOption: 3
            property bool filterForReviewDateActive: false
            property int filterForReviewDateOption: 2
            property bool filterLimitActive: false
            property int filterLimitRows: 50
        })"
                                  : "";
    // The root is a Window, which stays hidden unless its visible property is set, so the scene
    // loads without showing anything. The ribbon and the search field count their calls instead of
    // setting a flag, which lets a test tell one call from two.
    return R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    Item {
        objectName: "mapLayoutItem"
        width: 800
        height: 600
        // Closing the pickers ends an edit in the menu grid, as the real
        // container does.
        function endMenuGridEdit(success) {}
        Item { objectName: "addButton"; property bool checked: false }
        Item { objectName: "quickAddButton"; property bool checked: false }
        Item { objectName: "deleteButton"; property bool checked: false }
        Item { objectName: "showCompletedToggleButton"; property bool checked: false }
        Item { objectName: "uiStylePickerButton"; property bool checked: false }
        Item {
            objectName: "mapExtRibbonBar"
            property int deactivations: 0
            function deactivateSearch() { deactivations += 1 }
        }
        Item {
            objectName: "mapExtScopeBarFrame_"
            property bool showTemporary: true
        }
        Item {
            objectName: "searchFieldFrame"
            property int activations: 0
            function activate() { activations += 1 }
        })" + top
           + R"(
    }
})";
}

} // namespace

// The action-bar buttons, their forwards, the search options and the other
// small commands of the task view.
class ActionBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once around the whole class, but init()
    // and cleanup() around each test and, for tests with a _data() function, around each row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buttonsTakeStateByValue();
    void unknownOrMissingButtonsChangeNothing();
    void forwards_data();
    void forwards();
    void searchOptions_data();
    void searchOptions();
    void searchOptionsWithoutATopBar();
    void deactivateSearch();
    void focusSearchField();
    void wideDevice_data();
    void wideDevice();

private:
    void open(bool topBar = true);
    // Searches from the view's scene root, so open() must have run first. The result is null if no
    // item has that name, which the tests for missing items rely on.
    QQuickItem *item(const char *name) const { return TaskViewScene::find(m_view->sceneRoot(), name); }

    // Members are destroyed in reverse order of declaration, so the view goes before the engine
    // that owns its scene, and the engine before the database.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void ActionBarTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void ActionBarTest::cleanupTestCase()
{
    m_database.reset();
}

void ActionBarTest::init()
{
    // Settings outlive a test, so they are emptied before each row as well as after it; a value
    // left by an earlier run can't reach the view either.
    QSettings().clear();
}

void ActionBarTest::cleanup()
{
    // The view works on items that belong to the engine's scene, so it has to go while they still
    // exist.
    m_view.reset();
    m_engine.reset();
    QSettings().clear();
}

void ActionBarTest::open(bool topBar)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(sceneSource(topBar));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_view = std::make_unique<AIActionMapWidget>();
    // The root object of the loaded QML is the Window, not the layout item inside it; the view
    // finds its own scene root from there, which the next check confirms.
    m_view->initSceneView(m_engine.get(), m_engine->rootObjects().constFirst());
    QVERIFY(m_view->sceneRoot());
}

void ActionBarTest::buttonsTakeStateByValue()
{
    open();
    // The rows must stay in ascending order of the enum values, because the checks below compare
    // those values to tell which buttons the loop has already handled.
    const QList<QPair<AIActionMapWidget::AIActionBarButton, const char *>> buttons{
        {AIActionMapWidget::AddButton, "addButton"},
        {AIActionMapWidget::QuickAddButton, "quickAddButton"},
        {AIActionMapWidget::DeleteButton, "deleteButton"},
        {AIActionMapWidget::ShowCompletedToggleButton, "showCompletedToggleButton"},
        {AIActionMapWidget::UIStylePickerButton, "uiStylePickerButton"}};
    for (const auto &button : buttons) {
        // Each pass disables and checks one more button. After the pass for DeleteButton, for
        // example, the add, quick add and delete buttons must be disabled and checked, and the two
        // with greater values must still be enabled and unchecked. The inner loop looks at all
        // five each time, so a call that reaches the wrong button shows at once.
        m_view->setEnabled(button.first, false);
        m_view->setChecked(button.first);
        for (const auto &other : buttons) {
            QCOMPARE(item(other.second)->isEnabled(), other.first > button.first);
            QCOMPARE(item(other.second)->property("checked").toBool(), other.first <= button.first);
        }
    }
    // Without a second argument setEnabled() enables, so this also covers the way back from
    // disabled.
    m_view->setEnabled(AIActionMapWidget::DeleteButton);
    QVERIFY(item("deleteButton")->isEnabled());
}

void ActionBarTest::unknownOrMissingButtonsChangeNothing()
{
    open();
    // 7 and -1 are cast to the enum without being one of its named buttons. Both calls must leave
    // the scene alone, and asking for the checked state of such a button must give false.
    m_view->setChecked(AIActionMapWidget::AIActionBarButton(7), true);
    m_view->setEnabled(AIActionMapWidget::AIActionBarButton(-1), false);
    QVERIFY(!m_view->isChecked(AIActionMapWidget::AIActionBarButton(7)));
    for (const char *name : {"addButton", "quickAddButton", "deleteButton", "showCompletedToggleButton",
                             "uiStylePickerButton"}) {
        QVERIFY(item(name)->isEnabled());
        QVERIFY(!item(name)->property("checked").toBool());
    }
    // The scene has no authorize button.
    m_view->setEnabled(AIActionMapWidget::AuthorizeButton, false);
    // A button the enum knows but the scene lacks must be passed over in the same way; reaching
    // the check below without a crash is part of the test.
    m_view->setChecked(AIActionMapWidget::AuthorizeButton, true);
    QVERIFY(!item("authorizeButton"));
}

void ActionBarTest::forwards_data()
{
    // The SIGNAL() text goes to QSignalSpy as it is, while the slot is a bare name for
    // QMetaObject::invokeMethod(). A delay of 1 or 100 is the time in milliseconds before which
    // the signal is not expected.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("delay"); // -1: at once
    QTest::newRow("add and edit") << QByteArray("qmlAddButtonPressed") << QByteArray(SIGNAL(addAndEditButtonPressed()))
                                  << 1;
    // This name is no slot of the view but a marker: forwards() sees it and calls
    // qmlAddButtonPressed(false) directly, since the other rows are invoked without arguments.
    QTest::newRow("add plain") << QByteArray("qmlAddPlainButtonPressedForTest")
                               << QByteArray(SIGNAL(addPlainButtonPressed())) << 1;
    QTest::newRow("add at top level") << QByteArray("qmlAddTopLevelButtonPressed")
                                      << QByteArray(SIGNAL(addTopLevelButtonPressed())) << 100;
    QTest::newRow("quick add") << QByteArray("qmlQuickAddButtonPressed") << QByteArray(SIGNAL(quickAddButtonPressed()))
                               << -1;
    QTest::newRow("delete") << QByteArray("qmlDeleteButtonPressed") << QByteArray(SIGNAL(deleteButtonPressed()))
                            << 100;
    QTest::newRow("exit") << QByteArray("qmlExitButtonPressed") << QByteArray(SIGNAL(exitButtonPressed())) << -1;
    QTest::newRow("print") << QByteArray("qmlPrintButtonPressed") << QByteArray(SIGNAL(printButtonPressed())) << -1;
    QTest::newRow("show completed") << QByteArray("qmlShowCompletedToggleButtonPressed")
                                    << QByteArray(SIGNAL(showCompletedToggleButtonPressed())) << 100;
    QTest::newRow("window closing") << QByteArray("closingWindow") << QByteArray(SIGNAL(appWindowClosing())) << -1;
    QTest::newRow("library toggle") << QByteArray("toggleSideBarLeftTriggered")
                                    << QByteArray(SIGNAL(toggleViewLibrary())) << -1;
    QTest::newRow("full reload") << QByteArray("_requestFullReload")
                                 << QByteArray(SIGNAL(reloadAfterImportRequested())) << -1;
}

void ActionBarTest::forwards()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, signal);
    QFETCH(int, delay);
    open();
    // The spy must listen and the clock must run before the slot is called, or a signal sent at
    // once would be missed and the delay measured too short.
    QSignalSpy spy(m_view.get(), signal.constData());
    QElapsedTimer clock;
    clock.start();
    if (slot == "qmlAddPlainButtonPressedForTest")
        m_view->qmlAddButtonPressed(false);
    else
        QVERIFY(QMetaObject::invokeMethod(m_view.get(), slot.constData()));
    // A direct forward has to be finished when the call returns, so no event loop runs before this
    // check.
    if (delay < 0) {
        QCOMPARE(spy.count(), 1);
        return;
    }
    // The delayed signals must not come from inside the call; QTRY_COMPARE then runs the event
    // loop until the timer has fired.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    // Coarse timers may fire up to 5% early.
    QVERIFY2(clock.elapsed() >= delay * 95 / 100, qPrintable(QString::number(clock.elapsed())));
    // With integer division the lower bound is 95 ms for a delay of 100 but 0 ms for a delay of 1.
    // The short rows therefore get an upper bound, which tells them from the 100 ms ones.
    if (delay == 1)
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
}

void ActionBarTest::searchOptions_data()
{
    QTest::addColumn<QVariantMap>("topBar");
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("eisenhower");
    QTest::addColumn<int>("reviewDate");
    QTest::addColumn<int>("limit");
    // -1 means that a filter or the limit is off, whatever option the top bar holds for it.
    QTest::newRow("all off") << QVariantMap{} << -1 << -1 << -1 << -1;
    QTest::newRow("completed only") << QVariantMap{{"filterForCompletedActive", true}} << 1 << -1 << -1 << -1;
    QTest::newRow("all on") << QVariantMap{{"filterForCompletedActive", true},
                                           {"filterForEisenhowerActive", true},
                                           {"filterForReviewDateActive", true},
                                           {"filterLimitActive", true}}
                            << 1 << 3 << 2 << 50;
    // An active option of 0 must come back as 0 and not be taken for "off". The completed filter
    // and the limit stay inactive here, so both values appear in one row.
    QTest::newRow("options of zero") << QVariantMap{{"filterForEisenhowerActive", true},
                                                    {"filterForEisenhowerOption", 0},
                                                    {"filterForReviewDateActive", true},
                                                    {"filterForReviewDateOption", 0}}
                                     << -1 << 0 << 0 << -1;
}

void ActionBarTest::searchOptions()
{
    QFETCH(QVariantMap, topBar);
    QFETCH(int, completed);
    QFETCH(int, eisenhower);
    QFETCH(int, reviewDate);
    QFETCH(int, limit);
    open();
    // Only the properties named by the row are changed; the others keep the defaults from
    // sceneSource().
    for (auto it = topBar.cbegin(); it != topBar.cend(); ++it)
        item("mapExtTopBar")->setProperty(it.key().toLatin1().constData(), it.value());
    // The map always has all three keys, with -1 for a filter that is off, and must agree with the
    // single getters below. The row limit is not part of it.
    const QMap<QString, int> expected{{QStringLiteral("searchFilterForCompleted"), completed},
                                      {QStringLiteral("searchFilterForEisenhower"), eisenhower},
                                      {QStringLiteral("searchFilterForReviewDate"), reviewDate}};
    QCOMPARE(m_view->searchFilterMap(), expected);
    QCOMPARE(m_view->searchFilterForCompleted(), completed);
    QCOMPARE(m_view->searchFilterForEisenhower(), eisenhower);
    QCOMPARE(m_view->searchFilterForReviewDate(), reviewDate);
    QCOMPARE(m_view->searchFilterLimit(), limit);
}

void ActionBarTest::searchOptionsWithoutATopBar()
{
    open(false);
    // A missing top bar reads like one with everything off: the keys stay in the map and no lookup
    // fails.
    const QMap<QString, int> off{{QStringLiteral("searchFilterForCompleted"), -1},
                                 {QStringLiteral("searchFilterForEisenhower"), -1},
                                 {QStringLiteral("searchFilterForReviewDate"), -1}};
    QCOMPARE(m_view->searchFilterMap(), off);
    QCOMPARE(m_view->searchFilterLimit(), -1);
}

void ActionBarTest::deactivateSearch()
{
    open();
    m_view->deactivateSearch();
    QCOMPARE(item("mapExtRibbonBar")->property("deactivations").toInt(), 1);
    // The scene starts with showTemporary true, so false here can only come from the call.
    QCOMPARE(item("mapExtScopeBarFrame_")->property("showTemporary").toBool(), false);
}

void ActionBarTest::focusSearchField()
{
    open();
    m_view->focusSearchField();
    QCOMPARE(item("searchFieldFrame")->property("activations").toInt(), 1);
    // Without the frame nothing happens.
    delete item("searchFieldFrame");
    // The frame was deleted between two calls on the same view, so a pointer kept from the first
    // call would now dangle.
    m_view->focusSearchField();
}

void ActionBarTest::wideDevice_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("wide");
    // Both sides must be greater than 700 after division by the scale, so exactly 700 is not wide
    // and one short side is enough to fail.
    QTest::newRow("700 x 700 at 1") << 700 << 700 << 1 << false;
    QTest::newRow("701 x 701 at 1") << 701 << 701 << 1 << true;
    QTest::newRow("narrow") << 701 << 700 << 1 << false;
    // 1401 / 2 is 700.5 and just passes, while 1000 / 2 is 500 and fails although the unscaled
    // size would pass.
    QTest::newRow("1401 x 1401 at 2") << 1401 << 1401 << 2 << true;
    QTest::newRow("1000 x 1000 at 2") << 1000 << 1000 << 2 << false;
}

void ActionBarTest::wideDevice()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, scale);
    QFETCH(bool, wide);
    // Factor 2 is the scale 2.0; source 0 is the scale 1.
    TaskViewScene::setUIScale(scale == 2 ? 1 : 0, scale);
    open();
    // The size is set after the view is bound, so isWideDevice() has to work from the current size
    // and not from the one at load time.
    m_view->sceneRoot()->setSize(QSizeF(width, height));
    QCOMPARE(m_view->isWideDevice(), wide);
}

// Q_OBJECT stands in a .cpp file here, so the moc output is included in this same file, after the
// class.
KESTRUNE_TEST(ActionBarTest)
#include "actionbartest.moc"
