/*
 * Drives one AIActionMapWidget through its public calls and compares the answers with fixed
 * values. The database with project P and its tasks is made once for the whole run, while the
 * widget and the stored settings are renewed for each test function and each data row. Most tests
 * run on the null scene that init hands over. Those that need QML load a scene, call
 * startupFinised and then pass engine and window to initSceneView a second time.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/projectbuilder.h"
#include "app/xatheme.h"
#include "support/screen/qmlscene.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "app/xaglobalshandler.h"
#include "ui/panels/calendarbarlist.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

// The controller's core: view styles and the scale each remembers, picker
// closing, the current task, insets and the constants the QML reads.
class ViewCoreTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructionStartsInTheWorkBreakdownStructure();
    void eachStyleRemembersItsScale_data();
    void eachStyleRemembersItsScale();
    void dashboardScaleFollowsTheColumnStyle_data();
    void dashboardScaleFollowsTheColumnStyle();
    void styleChangeClearsTheSelection();
    void closingPickersEndsEditsOnlyWhenAsked();
    void scrollingClosesThePickers();
    void insetsComeFromTheScene();
    void constantsForTheQml();
    void cloudRequestsAreRelayed();

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<AIActionMapWidget> m_view;
};

// Qt Test runs no test function when a check fails here, so the tests below can count on P, T1 and
// T2 being present.
void ViewCoreTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Kitchen renovation")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Order cabinets")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Choose tiles")).project(QStringLiteral("P")).insert());
}

void ViewCoreTest::cleanupTestCase()
{
    // Qt Test calls cleanup before this, so the last widget is already gone when the database
    // goes.
    m_database.reset();
}

// Runs before every data row too, so a scale remembered in one row of eachStyleRemembersItsScale
// cannot reach the next.
void ViewCoreTest::init()
{
    // Must come before the widget is made, so that its constructor finds no settings left by an
    // earlier test.
    QSettings().clear();
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->initSceneView(nullptr, nullptr);
}

void ViewCoreTest::cleanup()
{
    m_view.reset();
}

void ViewCoreTest::constructionStartsInTheWorkBreakdownStructure()
{
    // A widget of its own, because init has already called initSceneView on m_view and this test
    // looks at the state straight after construction.
    AIActionMapWidget view;
    QCOMPARE(view.objectName(), QStringLiteral("ActionMapWidget"));
    QCOMPARE(view.mapStyle(), AIActionMapWidget::WorkBreakdownStyle);
    // The two tree styles start at 0.8 and the other three at 1.0. The rows of
    // eachStyleRemembersItsScale build on these start values.
    QCOMPARE(view.rememberedScaleForMapStyle(AIActionMapWidget::MindMapStyle), 0.8);
    QCOMPARE(view.rememberedScaleForMapStyle(AIActionMapWidget::WorkBreakdownStyle), 0.8);
    QCOMPARE(view.rememberedScaleForMapStyle(AIActionMapWidget::TaskListStyle), 1.0);
    QCOMPARE(view.rememberedScaleForMapStyle(AIActionMapWidget::KanbanStyle), 1.0);
    QCOMPARE(view.rememberedScaleForMapStyle(AIActionMapWidget::EisenhowerStyle), 1.0);
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.cloudStatus(), -2);
    QCOMPARE(view.groupingStyle(), AIActionMapWidget::Ungrouped);
    QCOMPARE(view.columnStyle(), 0);
    // What the view makes, it owns.
    QCOMPARE(view.globalsHandler()->parent(), static_cast<QObject *>(&view));
    QCOMPARE(view.cloudLoginHandler()->parent(), static_cast<QObject *>(&view));
    // The cast makes sure QObject::parent() is called, whatever overload of that name the list
    // class declares.
    QCOMPARE(static_cast<QObject *>(view.calendarBarList())->parent(), static_cast<QObject *>(&view));
    QCOMPARE(static_cast<QObject *>(view.durationBarList())->parent(), static_cast<QObject *>(&view));
}

// The style numbers are values of XA_MapStyles: 0 mind map, 1 work breakdown, 2 task list, 4
// kanban, 5 matrix, 6 gantt. Both lists of a row need the same length, since the test reads them
// by the same position.
void ViewCoreTest::eachStyleRemembersItsScale_data()
{
    QTest::addColumn<QList<int>>("styles");   // shown in this order
    QTest::addColumn<QList<double>>("zooms"); // applied after each style; 0 none
    QTest::addColumn<double>("scale");        // at the end

    // Style 1 is zoomed to 1.25, style 0 is shown without a zoom, and the return to 1 must bring
    // 1.25 back.
    QTest::newRow("work breakdown zoomed, mind map, back")
        << QList<int>{1, 0, 1} << QList<double>{1.25, 0, 0} << 1.25;
    // The same path with one more step: style 0 was never zoomed, so it ends at its start value
    // 0.8 and not at 1.25.
    QTest::newRow("the mind map keeps its own") << QList<int>{1, 0, 1, 0} << QList<double>{1.25, 0, 0, 0} << 0.8;
    // Gantt has no zoom of its own here, so it takes over the 1.1 given to the list. The next row
    // shows that nothing flows the other way: 0.6 on gantt leaves the list at 1.0.
    QTest::newRow("gantt starts at the list's scale") << QList<int>{2, 6} << QList<double>{1.1, 0} << 1.1;
    QTest::newRow("a gantt zoom is not the list's") << QList<int>{6, 2} << QList<double>{0.6, 0} << 1.0;
    // The widget already starts in style 1, so neither call changes the style, yet the zoom of 1.3
    // must survive the second one.
    QTest::newRow("same style re-applies its scale") << QList<int>{1, 1} << QList<double>{1.3, 0} << 1.3;
    QTest::newRow("kanban") << QList<int>{4, 2, 4} << QList<double>{0.7, 0, 0} << 0.7;
    // The 0.5 is applied while the mind map is shown and must not replace the 0.9 of the matrix.
    QTest::newRow("matrix") << QList<int>{5, 0, 5} << QList<double>{0.9, 0.5, 0} << 0.9;
}

void ViewCoreTest::eachStyleRemembersItsScale()
{
    QFETCH(QList<int>, styles);
    QFETCH(QList<double>, zooms);
    QFETCH(double, scale);
    for (int i = 0; i < styles.size(); ++i) {
        m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(styles.at(i)), false);
        // The zoom is set while its style is the current one, which is what ties the scale to that
        // style.
        if (zooms.at(i) > 0)
            m_view->setScaleFactor(zooms.at(i));
    }
    QCOMPARE(m_view->scaleFactor(), scale);
    // The item width follows the scale and is rounded down: 1.25 gives 300 * 1.25 = 375.
    QCOMPARE(m_view->layoutMetrics().value(QStringLiteral("_itemWidth")), int(std::floor(300 * scale)));
}

// The scales repeat every three column styles: 1, 4 and 7 give 1.0, 2 and 5 give 0.5, 3 and 6 give
// 0.8. Column style 0 gives 1.0 as well.
void ViewCoreTest::dashboardScaleFollowsTheColumnStyle_data()
{
    QTest::addColumn<int>("columnStyle");
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1 << 1.0;
    QTest::newRow("2") << 2 << 0.5;
    QTest::newRow("3") << 3 << 0.8;
    QTest::newRow("4") << 4 << 1.0;
    QTest::newRow("5") << 5 << 0.5;
    QTest::newRow("6") << 6 << 0.8;
    QTest::newRow("7") << 7 << 1.0;
    QTest::newRow("none") << 0 << 1.0;
}

void ViewCoreTest::dashboardScaleFollowsTheColumnStyle()
{
    QFETCH(int, columnStyle);
    QFETCH(double, scale);
    // Set before the dashboard is shown, so the scale is picked during the style change itself.
    m_view->setColumnStyle(columnStyle);
    m_view->setMapStyle(AIActionMapWidget::DashboardStyle, false);
    QCOMPARE(m_view->scaleFactor(), scale);
}

void ViewCoreTest::styleChangeClearsTheSelection()
{
    ActionModel model(m_database->db(), TaskViewParameters(QStringLiteral("P")));
    m_view->setModel(&model, false);
    const QModelIndex first = model.indexForUID(QStringLiteral("T1"), QString());
    QVERIFY(first.isValid());
    m_view->selectIndex(first);
    QCOMPARE(m_view->currentIndex(), first);
    // Made after the model and the selection are in place, so signals from that setup are not
    // counted.
    QSignalSpy styles(m_view.get(), &AIActionMapWidget::mapStyleChanged);

    // The same style keeps the selection.
    m_view->setMapStyle(AIActionMapWidget::WorkBreakdownStyle, false);
    QCOMPARE(m_view->currentIndex(), first);
    QCOMPARE(styles.count(), 0);

    // A real change of style emits once and drops both the current index and the selected rows.
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    QCOMPARE(styles.count(), 1);
    QVERIFY(!m_view->currentIndex().isValid());
    QCOMPARE(m_view->selectionModel()->selectedRows().size(), 0);

    // A selection without a current row still names its first row.
    m_view->selectionModel()->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(m_view->currentIndex(), first);
    // QOverload picks the form of the signal that carries two strings.
    QSignalSpy recount(m_view.get(), QOverload<const QString &, const QString &>::of(
                                         &AIActionMapWidget::itemCountInListChanged));
    m_view->currentListNeedsRecount();
    QCOMPARE(recount.count(), 1);
    // The recount works from the same fallback row as currentIndex(): the UID of T1 comes first
    // and the second string stays empty.
    QCOMPARE(recount.first().at(0).toString(), QStringLiteral("T1"));
    QCOMPARE(recount.first().at(1).toString(), QString());
    // The model is local to this function while the widget lives until cleanup, so the widget has
    // to let go of it first.
    m_view->setModel(nullptr, false);
}

void ViewCoreTest::closingPickersEndsEditsOnlyWhenAsked()
{
    // Empties the record, so that calls made during init cannot satisfy or spoil the checks below.
    m_view->clearRecordedCalls();
    m_view->closeAllPickers();
    QVERIFY(!m_view->recordedCalls().contains(QStringLiteral("endMenuGridEdit")));
    // Only this form with two arguments may end a running edit. The plain call above must leave no
    // endMenuGridEdit in the record.
    m_view->closeAllPickers(m_view.get(), false);
    QVERIFY(m_view->recordedCalls().contains(QStringLiteral("endMenuGridEdit")));
    QVERIFY(!m_view->isAnyPickerVisible());
}

void ViewCoreTest::scrollingClosesThePickers()
{
    // The engine is destroyed when the function returns, while the widget lives on until cleanup.
    QQmlApplicationEngine engine;
    QQuickWindow *window = TaskViewScene::load(engine);
    QVERIFY(window);
    m_view->startupFinised();
    m_view->initSceneView(&engine, window);
    QQuickItem *layout = TaskViewScene::find(window, "mapLayoutItem");
    QQuickItem *scrollView = TaskViewScene::find(window, "mapScrollView");
    // The zero shows that setting up the scene closed nothing, so the 1 below comes from the
    // scroll alone.
    QCOMPARE(layout->property("hideAllPickerCalls").toInt(), 0);
    // Called by name because the method belongs to a QML item. The result is false when the item
    // has no such method.
    QVERIFY(QMetaObject::invokeMethod(scrollView, "scrollViewMoved"));
    QCOMPARE(layout->property("hideAllPickerCalls").toInt(), 1);
}

void ViewCoreTest::insetsComeFromTheScene()
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = TaskViewScene::load(engine);
    QVERIFY(window);
    m_view->startupFinised();
    m_view->initSceneView(&engine, window);
    QCOMPARE(m_view->topMapInset(), 64);
    QCOMPARE(m_view->leftMapInset(), 40);
    QCOMPARE(m_view->mapWidth(), 700);
    // Nothing is called on the widget between this change and the next check, so the inset must be
    // worked out from the scene each time it is asked for.
    TaskViewScene::find(window, "mapLayoutItem")->setProperty("ribbonBarVisible", false);
    QCOMPARE(m_view->topMapInset(), 0);
}

void ViewCoreTest::constantsForTheQml()
{
    QCOMPARE(m_view->platform(), QStringLiteral("osx"));
    // The QML asks the theme, which answers the same.
    QCOMPARE(kestrune::test::theme()->property("platform").toString(), QStringLiteral("osx"));
    QCOMPARE(m_view->getFullAppName(), QStringLiteral("Kestrune:Me 4"));
    QCOMPARE(m_view->getAppSignatureColorCode(), QStringLiteral("#3e84d4"));
    QCOMPARE(m_view->getFullVersionString(), QStringLiteral("KestruneMe 4.9.71.0"));
    QCOMPARE(m_view->pickerButtonRadius(), 1);
    QCOMPARE(m_view->uiFeatureRenderStyle(), 1);
    QCOMPARE(m_view->focusActionPickerListSize(), 3);
}

void ViewCoreTest::cloudRequestsAreRelayed()
{
    QSignalSpy reset(m_view.get(), &AIActionMapWidget::resetAllTablesRequested);
    QSignalSpy reconnect(m_view.get(), &AIActionMapWidget::reloadPrivateSyncConnectionRequested);
    QSignalSpy settings(m_view.get(), &AIActionMapWidget::showPrivateSyncSettingsRequested);
    // The handler is made by the widget, and the relays have to work although init passed no
    // scene.
    AICloudLoginInspectorHandler *handler = m_view->cloudLoginHandler();
    emit handler->resetAllTablesRequested();
    emit handler->reloadPrivateSyncConnectionRequested(2);
    emit handler->showPrivateSyncSettingsRequested();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(reconnect.count(), 1);
    // The argument has to come through the relay unchanged, not just the signal.
    QCOMPARE(reconnect.first().first().toInt(), 2);
    QCOMPARE(settings.count(), 1);
}

KESTRUNE_TEST(ViewCoreTest)
#include "viewcoretest.moc"
