/*
 * Tests the option lists of AIActionMapWidget and the handlers behind them, against a small QML
 * scene, a database and an ActionModel. The database is filled once; scene, model and view are
 * built anew for each test and each data row, from cleared settings. Tests usually compare what a
 * list offers, pass a code or position to the matching handler, and then look for the effect in
 * the view's getters, its signals, QSettings, the scene's properties and counters, or the view's
 * operation log. Codes that a list does not offer, unknown codes and positions out of range go
 * through the same handlers, so the tables also fix the fallbacks.
 */
#include "app/xaglobals.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/screen/qmlscene.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The objects of the container the command surfaces reach by name, with
// counters for the calls they make.
const char kScene[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    visible: false
    // The template picker the main window loads on demand: none here.
    function loadTemplatePicker() {}
    Item {
        objectName: "mapLayoutItem"
        property bool ribbonBarVisible: true
        property bool ribbonBarShowExpanded: false
        property int loginPickerCalls: 0
        function showCloudLoginPicker() { loginPickerCalls += 1 }
        // A library command ends a running edit first, as on the real container.
        function endEditMode() {}
        function endMenuGridEdit(success) {}
        Item {
            objectName: "mapScrollView"
            property int topCornerCalls: 0
            function mapGoToTopCorner() { topCornerCalls += 1 }
        }
        Item { objectName: "mapExtRibbonBar"; property int currentPerspective: 1; property int currentMapStyle: -1 }
        Item { objectName: "ribbonLayoutItem"; property int taskFilterSelectionIconId: -1 }
        Item { objectName: "mapExtTopBar"; property int itemSortOrder: -1 }
        Item { objectName: "cloudLoginPicker"; property bool baseTokenValid: true }
        Item { objectName: "mapExtInspector"; property string itemProjectUID: "" }
        Item { objectName: "menu_content_"; property string selectedUID: ""; property int currentTab: 1 }
    }
}
)";

// The project the view shows when a test starts, and the one task T1 belongs to. It has no row in
// aisyncmembers, which the title option tests count on.
const QString kProjectCommandsurfaces = QStringLiteral("P-KITCHEN");
// A stored context. Tests that show it pass loadflag 1 with it, while projects are shown with 0 or
// 3.
const QString kContext = QStringLiteral("C-PHONE");

using Call = std::function<void(AIActionMapWidget &)>;

} // namespace

// QTest::addColumn and QFETCH carry values through QVariant, so the function type has to be known
// to the meta-type system. The macro specialises a Qt template and therefore stands outside the
// unnamed namespace, and ahead of the first table that uses Call.
Q_DECLARE_METATYPE(Call)

// The option lists of the top bar, the ribbon, the library and the title,
// with the view-style switches and the ribbon's state: what each list holds
// for the shown list, and what each choice does.
class CommandSurfacesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the first two slots once around the whole class, and init() and cleanup()
    // around each test function, or around each row where there is a table.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The two names have to stay in step, or the test runs without its table and QFETCH
    // fails.
    void viewStyleSwitches_data();
    void viewStyleSwitches();
    void viewStyleHandler_data();
    void viewStyleHandler();
    void zoomColumnAndGroupingCodes_data();
    void zoomColumnAndGroupingCodes();
    void sortCodes_data();
    void sortCodes();
    void quickAccess();
    void taskTypeFilter_data();
    void taskTypeFilter();
    void taskTypeFilterChoice_data();
    void taskTypeFilterChoice();
    void taskStyle_data();
    void taskStyle();
    void automationAndImport_data();
    void automationAndImport();
    void ribbonState();
    void librarySortPickers_data();
    void librarySortPickers();
    void libraryActionLists_data();
    void libraryActionLists();
    void libraryActionsCallTheirOperations();
    void taskActions_data();
    void taskActions();
    void goToProjectReadsTheInspector();
    void titleOptions_data();
    void titleOptions();
    void titleHandlerAndCloudShare_data();
    void titleHandlerAndCloudShare();
    void selectByUIDOnTheBoardAndInTheList();
    void selectByUIDFindsTheQuadrant();

private:
    // Looks up a scene object by its objectName; null when there is none, which the callers do not
    // check for.
    QQuickItem *item(const char *name) const;
    // Both helpers delete the rows they are given. A list passed to one of them must not be used
    // again.
    static QStringList labels(const QList<QObject *> &rows);
    static QStringList actions(const QList<QObject *> &rows);

    // Shared by all tests, so rows written by one test would be seen by the next. The members
    // below it live for a single test.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Declared after the engine and before the view: members are destroyed in reverse order, so
    // the view would go first here too, as in cleanup().
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Not owned: this is the engine's root object and is gone once the engine is reset.
    QQuickWindow *m_window = nullptr;
};

// Stores four projects, three membership rows, a context and a task. The membership rows point at
// their project through accessuid: P-OWN is held as "owner", P-EDIT as "member" and P-READ as
// "teammember0". These three values decide which title options the projects offer later on.
void CommandSurfacesTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // A QSqlDatabase is a shared handle to a named connection. This copy ends with the function,
    // so it is not left over when the connection is closed after the last test.
    const QSqlDatabase db = m_database->db();
    QList<RowBuilder> rows{
        ProjectBuilder(db, kProjectCommandsurfaces).name(QStringLiteral("Kitchen renovation")),
        ProjectBuilder(db, QStringLiteral("P-OWN")).name(QStringLiteral("Shared by me")),
        ProjectBuilder(db, QStringLiteral("P-EDIT"))
            .name(QStringLiteral("Joined"))
            .with(QStringLiteral("informonprogress"), QStringLiteral("team")),
        ProjectBuilder(db, QStringLiteral("P-READ"))
            .name(QStringLiteral("Joined, read"))
            .with(QStringLiteral("informonprogress"), QStringLiteral("team")),
        RowBuilder(db, QStringLiteral("aisyncmembers"))
            .set(QStringLiteral("uid"), QStringLiteral("m1"))
            .set(QStringLiteral("accessuid"), QStringLiteral("P-OWN"))
            .set(QStringLiteral("accesstype"), QStringLiteral("owner")),
        RowBuilder(db, QStringLiteral("aisyncmembers"))
            .set(QStringLiteral("uid"), QStringLiteral("m2"))
            .set(QStringLiteral("accessuid"), QStringLiteral("P-EDIT"))
            .set(QStringLiteral("accesstype"), QStringLiteral("member")),
        RowBuilder(db, QStringLiteral("aisyncmembers"))
            .set(QStringLiteral("uid"), QStringLiteral("m3"))
            .set(QStringLiteral("accessuid"), QStringLiteral("P-READ"))
            .set(QStringLiteral("accesstype"), QStringLiteral("teammember0")),
        ContextBuilder(db, kContext).subject(QStringLiteral("Phone")),
        TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Order cabinets")).project(kProjectCommandsurfaces),
    };
    // A failed insert ends the function at that row and reports the row's own error text, so a
    // mismatch with the schema shows up here rather than as a wrong list in a later test.
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
}

// By now cleanup() has dropped the last model, which was built on this database's connection.
void CommandSurfacesTest::cleanupTestCase()
{
    m_database.reset();
}

// Builds the fixture in the order its parts depend on each other: settings, scene, model, view.
// The view comes last because it is handed the engine, the window and the model.
void CommandSurfacesTest::init()
{
    // Several tests check that a key was not written. That means something only if no earlier test
    // or row has left a value behind.
    QSettings().clear();
    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(kScene);
    // With a mistake in the QML text the engine creates no root object. The check stops here,
    // before constFirst() is called on an empty list.
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    setQMLRootItem(m_window);
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProjectCommandsurfaces));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    // Tests that need another list call this again with their own uid and loadflag.
    m_view->setCurrentProjectUID(kProjectCommandsurfaces, 0);
    // Setting up the view may record operations of its own. Clearing them lets a test compare the
    // whole log with the calls it made itself.
    m_view->clearRecordedCalls();
}

// The view goes first, since it was given plain pointers to the model, the engine and the window.
// Resetting the engine destroys the window, so the pointer to it is cleared as well.
void CommandSurfacesTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
}

// The search goes through the whole tree below the window, so nesting in the scene does not
// matter. As the scene is rebuilt for each test, counters read through this start at 0 and
// placeholder properties at -1.
QQuickItem *CommandSurfacesTest::item(const char *name) const
{
    return m_window->findChild<QQuickItem *>(QLatin1String(name));
}

// Returns the label of each row in order and then deletes the rows. Since a row without a parent
// has no other owner, reading a list through this helper also keeps it from leaking.
QStringList CommandSurfacesTest::labels(const QList<QObject *> &rows)
{
    QStringList result;
    for (QObject *row : rows) {
        // Rows without a parent and an empty option; a broken row shows as
        // a marked label.
        const bool plain = !row->parent() && row->property("option").toString().isEmpty();
        result << (plain ? row->property("label").toString() : QStringLiteral("<not plain>"));
    }
    qDeleteAll(rows);
    return result;
}

// Like labels(), but reads the action codes and does not check parent or option. Separators come
// out as "-", so their places are part of what is compared.
QStringList CommandSurfacesTest::actions(const QList<QObject *> &rows)
{
    QStringList result;
    for (QObject *row : rows)
        result << row->property("action").toString();
    qDeleteAll(rows);
    return result;
}

// ---- View styles ------------------------------------------------------------------------

void CommandSurfacesTest::viewStyleSwitches_data()
{
    // Each row names the list shown, the style before, the call, and what is expected afterwards.
    // The remembered number is not the style number: list (2) is stored as 1, mind map (0) as 2
    // and WBS (1) as 3, while kanban, matrix and Gantt are stored as 4, 5 and 6.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<int>("from");       // the style shown before
    QTest::addColumn<int>("style");      // the style set
    QTest::addColumn<QVariant>("inbox"); // "taskViewDefaultStyleForInboxRemember"
    QTest::addColumn<QVariant>("projects");
    QTest::addColumn<double>("scale"); // -1: the one the style was last shown at
    QTest::addColumn<bool>("reloadsItems");

    // An invalid QVariant is also what QSettings::value() returns for a missing key, so this
    // stands for "not written".
    const QVariant none;
    // Binds one of the view's style methods to a scale. Both are captured by value because the
    // Call runs long after this function has returned.
    const auto call = [](void (AIActionMapWidget::*member)(double), double scale) {
        return Call([member, scale](AIActionMapWidget &view) { (view.*member)(scale); });
    };
    // Going from WBS (1) to list (2) stores 1 for projects, leaves the inbox key unset and does
    // not reset the model.
    QTest::newRow("list in a project") << call(&AIActionMapWidget::viewAsList, -1) << kProjectCommandsurfaces << 0 << 1 << 2
                                       << none << QVariant(1) << -1.0 << false;
    // The same method ends in style 3 when the dashboard is shown, yet it stores the same 1 as for
    // an ordinary project.
    QTest::newRow("list on the dashboard") << call(&AIActionMapWidget::viewAsList, -1)
                                           << QStringLiteral("INTERNAL PROJECT DASHBOARD") << 0 << 2 << 3 << none
                                           << QVariant(1) << -1.0 << false;
    // For the inbox the choice goes to the inbox key and the projects key stays unset.
    QTest::newRow("mind map in the inbox") << call(&AIActionMapWidget::viewAsMindMap, -1)
                                           << QStringLiteral("GLOBAL INBOX") << 0 << 2 << 0 << QVariant(2) << none
                                           << -1.0 << false;
    // Leaving kanban (4) for WBS resets the model once. The scale of 0.24 is not used and the
    // remembered one is expected, whereas 0.25 is taken two rows further down: the two rows pin
    // the lower limit between these values.
    QTest::newRow("wbs from kanban reloads") << call(&AIActionMapWidget::viewAsWBS, 0.24) << kProjectCommandsurfaces << 3 << 4 << 1
                                             << none << QVariant(3) << -1.0 << true;
    // Leaving the matrix (5) for the list resets the model as well.
    QTest::newRow("list from the matrix reloads") << call(&AIActionMapWidget::viewAsList, -1) << kProjectCommandsurfaces << 0 << 5
                                                  << 2 << none << QVariant(1) << -1.0 << true;
    // Leaving Gantt (6) is the third case with a reset. A scale of 0.25 is just large enough to be
    // applied as given.
    QTest::newRow("mind map from gantt reloads") << call(&AIActionMapWidget::viewAsMindMap, 0.25) << kProjectCommandsurfaces << 0
                                                 << 6 << 0 << none << QVariant(2) << 0.25 << true;
    // A context, shown with loadflag 1, writes neither key, so a choice made there does not change
    // what projects or the inbox remember.
    QTest::newRow("kanban in a context") << call(&AIActionMapWidget::viewAsKanban, 1.5) << kContext << 1 << 2 << 4
                                         << none << none << 1.5 << false;
    QTest::newRow("matrix remembers 5") << call(&AIActionMapWidget::viewAsEisenhower, -1) << kProjectCommandsurfaces << 0 << 2 << 5
                                        << none << QVariant(5) << -1.0 << false;
    QTest::newRow("gantt remembers 6") << call(&AIActionMapWidget::viewAsGantt, -1) << kProjectCommandsurfaces << 3 << 4 << 6
                                       << none << QVariant(6) << -1.0 << false;
    // Matrix to kanban, 5 to 4, does not reset the model, although matrix to list does. The reset
    // belongs to leaving these styles for mind map, WBS or list.
    QTest::newRow("kanban leaves the board's items") << call(&AIActionMapWidget::viewAsKanban, -1) << kProjectCommandsurfaces << 0
                                                     << 5 << 4 << none << QVariant(4) << -1.0 << false;
}

// Runs one style switch and checks the view, the ribbon, the scale, the model and the settings
// together.
void CommandSurfacesTest::viewStyleSwitches()
{
    QFETCH(Call, call);
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(int, from);
    QFETCH(int, style);
    QFETCH(QVariant, inbox);
    QFETCH(QVariant, projects);
    QFETCH(double, scale);
    QFETCH(bool, reloadsItems);

    // The list is chosen before the starting style, so that the style set next is the one in force
    // when the call is made.
    m_view->setCurrentProjectUID(uid, loadflag);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(from), false);
    // Read before the switch, which may itself change what is remembered. Style 3 has its scale
    // looked up under TaskListStyle: dashboard and task list share one.
    const double remembered = m_view->rememberedScaleForMapStyle(
        style == 3 ? AIActionMapWidget::TaskListStyle : AIActionMapWidget::XA_MapStyles(style));
    // The spies are created after the setup, so resets and signals caused by reaching the starting
    // style are not counted.
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy displayType(m_view.get(), &AIActionMapWidget::actionListDisplayTypeChanged);

    call(*m_view);

    QCOMPARE(int(m_view->mapStyle()), style);
    // The scene starts with -1 here, which is no style, so a match proves that the switch wrote
    // the property.
    QCOMPARE(item("mapExtRibbonBar")->property("currentMapStyle").toInt(), style);
    // A negative scale in the table stands for the remembered one; for example, -1.0 expects
    // `remembered` and 1.5 expects exactly 1.5.
    QCOMPARE(m_view->scaleFactor(), scale < 0 ? remembered : scale);
    QCOMPARE(resets.count(), reloadsItems ? 1 : 0);
    // One signal per switch, whether or not the model was reset.
    QCOMPARE(displayType.count(), 1);
    const QSettings settings;
    // Both keys are compared in each row, so a value written under the wrong one is noticed too.
    QCOMPARE(settings.value(QStringLiteral("taskViewDefaultStyleForInboxRemember")), inbox);
    QCOMPARE(settings.value(QStringLiteral("taskViewDefaultStyleForProjectsRemember")), projects);
}

// The test starts from style 1. For the unknown code an expected 1 therefore means that the style
// was left as it was.
void CommandSurfacesTest::viewStyleHandler_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("style");
    QTest::newRow("list") << "VIEW_LIST" << 2;
    QTest::newRow("diagram") << "VIEW_DIAGRAM" << 0;
    QTest::newRow("wbs") << "VIEW_WBS" << 1;
    QTest::newRow("kanban") << "VIEW_KANBAN" << 4;
    // The menu offers four styles, but the handler also accepts the codes for matrix and Gantt.
    QTest::newRow("matrix, not listed") << "VIEW_EISENHOWER" << 5;
    QTest::newRow("gantt, not listed") << "VIEW_GANTT" << 6;
    QTest::newRow("unknown only scrolls") << "VIEW_CALENDAR" << 1;
}

// Compares the offered codes, then passes one code to the handler. The second argument is filler
// text that has no part in the expected result.
void CommandSurfacesTest::viewStyleHandler()
{
    QFETCH(QString, action);
    QFETCH(int, style);
    m_view->setMapStyle(AIActionMapWidget::WorkBreakdownStyle, false);
    QCOMPARE(actions(m_view->actionBarViewStylesForSelection()),
             QStringList({"VIEW_LIST", "VIEW_DIAGRAM", "VIEW_WBS", "VIEW_KANBAN"}));
    m_view->actionBarViewStylesForSelectionChanged(action, QStringLiteral("ignored"));
    QCOMPARE(int(m_view->mapStyle()), style);
    // Expected once for each code, the unknown one included: scrolling to the top corner does not
    // depend on a style having been switched.
    QCOMPARE(item("mapScrollView")->property("topCornerCalls").toInt(), 1);
}

// ---- Zoom, columns, grouping and sort -----------------------------------------------------

void CommandSurfacesTest::zoomColumnAndGroupingCodes_data()
{
    // Each row gives the full state after the call, counted from scale 1.0, columns 0 and grouping
    // 0. So a zoom code is also checked for leaving columns and grouping alone.
    QTest::addColumn<Call>("call");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<int>("topCornerCalls");

    // The lambdas keep the bare pointer. That works because the codes are string literals, which
    // live as long as the program; a temporary string would be gone before the call.
    const auto zoom = [](const char *code) {
        return Call([code](AIActionMapWidget &v) { v.actionBarViewScalesForSelectionChanged(QLatin1String(code)); });
    };
    const auto column = [](const char *code) {
        return Call([code](AIActionMapWidget &v) { v.actionBarColumnStylesForSelectionChanged(QLatin1String(code), {}); });
    };
    const auto group = [](const char *code) {
        return Call([code](AIActionMapWidget &v) { v.actionBarGroupingStylesForSelectionChanged(QLatin1String(code), {}); });
    };
    QTest::newRow("zoom 50") << zoom("SCALE_0.50") << 0.5 << 0 << 0 << 0;
    // Handled although 90% is missing from the offered labels.
    QTest::newRow("zoom 90, not listed") << zoom("SCALE_0.90") << 0.9 << 0 << 0 << 0;
    QTest::newRow("zoom 200") << zoom("SCALE_2.00") << 2.0 << 0 << 0 << 0;
    // An unknown code leaves the scale at the 1.0 set by the test, and like the other zoom codes
    // it does not scroll.
    QTest::newRow("zoom unknown") << zoom("SCALE_3.00") << 1.0 << 0 << 0 << 0;
    // A column code carries two values, the number of columns and a scale in percent. The column
    // style is numbered differently from the columns: one column is 1, two are 3 and three are 5.
    QTest::newRow("1 column") << column("COL1_100") << 1.0 << 1 << 0 << 1;
    // COL2_80 gives column style 3 and scale 0.8, and scrolls to the corner once.
    QTest::newRow("2 columns 80") << column("COL2_80") << 0.8 << 3 << 0 << 1;
    QTest::newRow("3 columns 50") << column("COL3_50") << 0.5 << 5 << 0 << 1;
    QTest::newRow("column unknown still scrolls") << column("COL4_100") << 1.0 << 0 << 0 << 1;
    // Grouping codes scroll like the column codes but leave the scale unchanged.
    QTest::newRow("by project") << group("GROUPING_BY_PROJECT") << 1.0 << 0 << 1 << 1;
    QTest::newRow("ungrouped") << group("GROUPING_UNGROUPED") << 1.0 << 0 << 0 << 1;
}

// Sets a known starting point, compares the three offered lists and then runs the row's code.
void CommandSurfacesTest::zoomColumnAndGroupingCodes()
{
    QFETCH(Call, call);
    QFETCH(double, scale);
    QFETCH(int, columns);
    QFETCH(int, grouping);
    QFETCH(int, topCornerCalls);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    // Fixes the scale, since the one remembered for the list style need not be 1.0 and the rows
    // that leave the scale alone expect exactly that.
    m_view->setScaleFactor(1.0);
    QCOMPARE(labels(m_view->actionBarViewScalesForSelection()),
             QStringList({"50%", "70%", "80%", "100%", "125%", "150%", "200%"}));
    // Only the length of this list is fixed here, not its codes.
    QCOMPARE(actions(m_view->actionBarColumnStylesForSelection()).size(), 7);
    QCOMPARE(labels(m_view->actionBarGroupingStylesForSelection()), QStringList({"Ungrouped", "By Project"}));
    call(*m_view);
    QCOMPARE(m_view->scaleFactor(), scale);
    QCOMPARE(m_view->columnStyle(), columns);
    QCOMPARE(int(m_view->groupingStyle()), grouping);
    QCOMPARE(item("mapScrollView")->property("topCornerCalls").toInt(), topCornerCalls);
}

// The emitted order is the position of the code in this array: SORT_FLAGGED gives 0, SORT_DUENEXT
// gives 3 and SORT_MANUALLY gives 5. The array must keep the order of the labels compared in the
// test.
void CommandSurfacesTest::sortCodes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("order");
    const char *const codes[] = {"SORT_FLAGGED", "SORT_PRIORITIZED", "SORT_MOSTRECENT", "SORT_DUENEXT",
                                 "SORT_ALPHABETICALLY", "SORT_MANUALLY"};
    // The bound is written out, so it has to be changed together with the array.
    for (int i = 0; i < 6; ++i)
        QTest::newRow(codes[i]) << QString::fromLatin1(codes[i]) << i;
    // The fallback is the same number as for SORT_FLAGGED, so a receiver cannot tell the two
    // apart.
    QTest::newRow("unknown emits 0") << "SORT_RANDOM" << 0;
}

// Covers the two ways to a sort order: by code from the top bar and by position from the ribbon.
// Both end in taskSortOrderChanged.
void CommandSurfacesTest::sortCodes()
{
    QFETCH(QString, action);
    QFETCH(int, order);
    QCOMPARE(labels(m_view->actionBarViewFilterForSelection()),
             QStringList({"Important", "Priority", "Most Recent", "Due Next", "Alphabet", "Manual"}));
    QSignalSpy sorted(m_view.get(), &AIActionMapWidget::taskSortOrderChanged);
    m_view->actionBarViewFilterForSelectionChanged(action, QString());
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(sorted.first().first().toInt(), order);
    // The ribbon's sort picker passes its position on unchanged.
    m_view->sortTasksPickerSelectionChanged(9);
    QCOMPARE(sorted.last().first().toInt(), 9);
    // Choosing a sort order does not scroll, unlike the view style, column and grouping handlers.
    QCOMPARE(item("mapScrollView")->property("topCornerCalls").toInt(), 0);
}

// Covers the menu in the library's section headers. Of the two headers asked, only the quick
// access one has entries.
void CommandSurfacesTest::quickAccess()
{
    QCOMPARE(labels(m_view->librarySectionHeaderSelection(QStringLiteral("INTERNAL PROJECTS"))), QStringList());
    const QList<QObject *> rows = m_view->librarySectionHeaderSelection(QStringLiteral("INTERNAL QUICK ACCESS"));
    // actions() deletes the rows, so the next check has to ask the view for a new list.
    QCOMPARE(actions(rows), QStringList({"QUICK_FLAGGED", "-", "QUICK_RED", "QUICK_YELLOW", "-", "QUICK_UPCOMING",
                                         "QUICK_RUNNING", "QUICK_OVERDUE"}));
    // Position 1 is the first separator; its label is empty while its action is "-".
    QCOMPARE(labels(m_view->librarySectionHeaderSelection(QStringLiteral("INTERNAL QUICK ACCESS"))).at(1), QString());

    // Choosing a separator must not be stored as a loader. The settings were cleared in init(), so
    // a missing key shows that nothing was written.
    m_view->librarySectionHeaderSelectionChanged(QStringLiteral("-"));
    QVERIFY(!QSettings().contains(QStringLiteral("QuickAccessLoader")));
    m_view->librarySectionHeaderSelectionChanged(QStringLiteral("QUICK_OVERDUE"));
    QCOMPARE(QSettings().value(QStringLiteral("QuickAccessLoader")).toString(), QStringLiteral("QUICK_OVERDUE"));

    // Without a library only the setting is written.
    AIActionMapWidget bare;
    bare.setQuickAccessLoader(QStringLiteral("QUICK_RED"), true);
    QCOMPARE(QSettings().value(QStringLiteral("QuickAccessLoader")).toString(), QStringLiteral("QUICK_RED"));
}

// ---- Ribbon pickers -----------------------------------------------------------------------

void CommandSurfacesTest::taskTypeFilter_data()
{
    // The filter is a set of bits: 1 action, 2 information, 4 decision, 8 intelligent action. The
    // picker can mark one row, and takes the first in list order whose bit is set. 12 is 8 + 4 and
    // marks row 1; 6 is 2 + 4 and marks row 3, information, ahead of decision.
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("row");
    QTest::newRow("none") << 0 << 0;
    // 7 is 1 + 2 + 4. With these three set the picker shows "No Filter", just as for 0.
    QTest::newRow("all three") << 7 << 0;
    QTest::newRow("intelligent action") << 8 << 1;
    QTest::newRow("decision and intelligent action") << 12 << 1;
    QTest::newRow("action") << 1 << 2;
    QTest::newRow("information and decision") << 6 << 3;
    QTest::newRow("decision") << 4 << 4;
    // 16 matches none of the four bits and falls back to row 0.
    QTest::newRow("no known bit") << 16 << 0;
}

// The picker's mark, the icon id in the scene and the getter for that id must agree for the same
// filter.
void CommandSurfacesTest::taskTypeFilter()
{
    QFETCH(int, filter);
    QFETCH(int, row);
    QCOMPARE(m_view->taskFilterPickerList(),
             QStringList({"No Filter", "Intelligent Action", "Action", "Information", "Decision"}));
    m_view->setAidflag(filter);
    QCOMPARE(m_view->taskFilterPickerSelection(), row);
    // The flag alone is not what the scene check relies on: this call brings the icon up to date.
    // The property starts at -1, so even an expected 0 has to be written.
    m_view->updateRibbonAIDFilterIcon();
    QCOMPARE(item("ribbonLayoutItem")->property("taskFilterSelectionIconId").toInt(), row);
    QCOMPARE(m_view->ribbonAIDFilterIconId(), row);
}

// The way back from a row to the filter bits. It is not an exact inverse: row 0 emits 7 and not 0,
// and positions outside the list, such as 5 and -1, emit 7 as well.
void CommandSurfacesTest::taskTypeFilterChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("filter");
    QTest::newRow("no filter emits 7") << 0 << 7;
    QTest::newRow("intelligent action") << 1 << 8;
    QTest::newRow("action") << 2 << 1;
    QTest::newRow("information") << 3 << 2;
    QTest::newRow("decision") << 4 << 4;
    QTest::newRow("beyond the list") << 5 << 7;
    QTest::newRow("before the list") << -1 << 7;
}

// One signal is expected in each row, also for a position outside the list.
void CommandSurfacesTest::taskTypeFilterChoice()
{
    QFETCH(int, index);
    QFETCH(int, filter);
    QSignalSpy chosen(m_view.get(), &AIActionMapWidget::aidFilterChanged);
    m_view->taskFilterPickerSelectionChanged(index);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), filter);
}

// Mind map, WBS, list and kanban each store the chosen position under a key of their own.
// Dashboard, matrix and Gantt store nothing, but still emit the signal.
void CommandSurfacesTest::taskStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key"); // empty: none written
    QTest::addColumn<QString>("signal");
    QTest::newRow("list, compact") << 2 << 1 << "displayTaskShowPreviewLastSelection"
                                   << "compact";
    QTest::newRow("mind map, expanded") << 0 << 2 << "displayLRDiagramShowPreviewLastSelection"
                                        << "expanded";
    QTest::newRow("wbs, single line") << 1 << 0 << "displayWBSShowPreviewLastSelection"
                                      << "single";
    // Position 3 is past the three entries. It is still stored under the kanban key, but none of
    // the three signals is emitted.
    QTest::newRow("kanban, out of range") << 4 << 3 << "displayKanbanShowPreviewLastSelection"
                                          << "";
    QTest::newRow("dashboard writes nothing") << 3 << 1 << ""
                                              << "compact";
    QTest::newRow("matrix writes nothing") << 5 << 2 << ""
                                           << "expanded";
    QTest::newRow("gantt writes nothing") << 6 << 0 << ""
                                          << "single";
}

// Picks a preview style in the given map style, then checks the signals and the stored position.
void CommandSurfacesTest::taskStyle()
{
    QFETCH(int, style);
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, signal);
    QCOMPARE(m_view->taskStylePickerList(), QStringList({"Single Line", "Compact", "Expanded"}));
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    QSignalSpy single(m_view.get(), &AIActionMapWidget::showActionsSingleLine);
    QSignalSpy compact(m_view.get(), &AIActionMapWidget::showActionsCompact);
    QSignalSpy expanded(m_view.get(), &AIActionMapWidget::showActionsExpanded);
    m_view->taskStylePickerSelectionChanged(index);
    // An empty name in the table matches none of the three, so in that row all three counts must
    // be 0.
    QCOMPARE(single.count(), signal == QLatin1String("single") ? 1 : 0);
    QCOMPARE(compact.count(), signal == QLatin1String("compact") ? 1 : 0);
    QCOMPARE(expanded.count(), signal == QLatin1String("expanded") ? 1 : 0);
    const QSettings settings;
    // Goes through all four keys and expects the value under the row's own key and nothing under
    // the others. With an empty key, nothing may be stored at all.
    for (const QString &each : {QStringLiteral("displayTaskShowPreviewLastSelection"),
                                QStringLiteral("displayLRDiagramShowPreviewLastSelection"),
                                QStringLiteral("displayWBSShowPreviewLastSelection"),
                                QStringLiteral("displayKanbanShowPreviewLastSelection")})
        QCOMPARE(settings.value(each), each == key ? QVariant(index) : QVariant());

    // The mark follows the number of preview lines.
    for (const auto &[lines, mark] : {std::pair{-1, 0}, {0, 1}, {2, 2}}) {
        // The picker's mark depends on the line count and not on the position chosen above: -1
        // lines marks "Single Line", 0 marks "Compact" and 2 marks "Expanded".
        m_view->setNumberOfPreviewLines(lines);
        QCOMPARE(m_view->taskStylePickerSelection(), mark);
    }
}

// Names the one signal a choice must emit, as the text made by the SIGNAL macro; an empty array
// means none. Automation goes by position, import by code.
void CommandSurfacesTest::automationAndImport_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("signal");
    const auto automate = [](int index) { return Call([index](AIActionMapWidget &v) { v.automatePickerSelectionChanged(index); }); };
    const auto import = [](const char *code) {
        return Call([code](AIActionMapWidget &v) { v.importPickerSelectionChanged(QLatin1String(code)); });
    };
    QTest::newRow("convert") << automate(0) << QByteArray(SIGNAL(convertItemToProjectRequested(QString)));
    QTest::newRow("overdue") << automate(1) << QByteArray(SIGNAL(automateMoveAllOverdueToToday()));
    QTest::newRow("completed") << automate(2) << QByteArray(SIGNAL(automateMoveAllCompletedToTrash()));
    QTest::newRow("empty trash") << automate(3) << QByteArray(SIGNAL(automateEmptyTrash()));
    // The list has four entries, at 0 to 3, so 4 is the first position beyond it.
    QTest::newRow("automate beyond") << automate(4) << QByteArray();
    QTest::newRow("reminders") << import("IMPORT_MACOS_REMINDERS") << QByteArray(SIGNAL(importFromOSXReminderButtonPressed()));
    QTest::newRow("google") << import("IMPORT_GOOGLE_TASKS") << QByteArray(SIGNAL(importFromGoogleTasksButtonPressed()));
    QTest::newRow("mm") << import("IMPORT_MM") << QByteArray(SIGNAL(importMindMapButtonPressed()));
    QTest::newRow("mmap") << import("IMPORT_MMAP") << QByteArray(SIGNAL(importMindManagerMapButtonPressed()));
    QTest::newRow("csv") << import("IMPORT_CSV") << QByteArray(SIGNAL(importTaskListCSVButtonPressed()));
    // This row and the three after it use codes that the import menu does not offer but the
    // handler still answers.
    QTest::newRow("ios, not listed") << import("IMPORT_IOS_REMINDERS") << QByteArray(SIGNAL(importFromIOSReminderButtonPressed()));
    QTest::newRow("outlook, not listed") << import("IMPORT_OUTLOOK_TASKS") << QByteArray(SIGNAL(importFromOutlookButtonPressed()));
    QTest::newRow("json, not listed") << import("IMPORT_JSON") << QByteArray(SIGNAL(importTaskListJSONButtonPressed()));
    QTest::newRow("xml, not listed") << import("IMPORT_XML") << QByteArray(SIGNAL(importTaskListXMLButtonPressed()));
    QTest::newRow("import unknown") << import("IMPORT_OPML") << QByteArray();
}

// Watches the signals of both pickers at once, so a choice that emits a second or a wrong signal
// fails too.
void CommandSurfacesTest::automationAndImport()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, signal);
    QCOMPARE(actions(m_view->importPickerList()),
             QStringList({"IMPORT_MACOS_REMINDERS", "-", "IMPORT_GOOGLE_TASKS", "-", "IMPORT_MM", "IMPORT_MMAP", "-",
                          "IMPORT_CSV"}));
    QCOMPARE(m_view->automatePickerList().size(), 4);
    // Every signal of the two pickers, to see that exactly one is emitted.
    const QList<QByteArray> all{SIGNAL(convertItemToProjectRequested(QString)), SIGNAL(automateMoveAllOverdueToToday()),
                                SIGNAL(automateMoveAllCompletedToTrash()), SIGNAL(automateEmptyTrash()),
                                SIGNAL(importFromOSXReminderButtonPressed()), SIGNAL(importFromGoogleTasksButtonPressed()),
                                SIGNAL(importMindMapButtonPressed()), SIGNAL(importMindManagerMapButtonPressed()),
                                SIGNAL(importTaskListCSVButtonPressed()), SIGNAL(importFromIOSReminderButtonPressed()),
                                SIGNAL(importFromOutlookButtonPressed()), SIGNAL(importTaskListJSONButtonPressed()),
                                SIGNAL(importTaskListXMLButtonPressed())};
    // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
    // spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QByteArray &each : all)
        spies << std::make_shared<QSignalSpy>(m_view.get(), each.constData());
    call(*m_view);
    // The texts are compared as they stand. A signal used in the table must also be in the list
    // above, or its row would merely show that the others stay silent.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(spies.at(i)->count(), all.at(i) == signal ? 1 : 0);
}

// Follows the ribbon's state through the scene, the getters and the settings, and ends with a view
// that has no scene.
void CommandSurfacesTest::ribbonState()
{
    QQuickItem *layout = item("mapLayoutItem");
    // The scene starts with the ribbon visible and not expanded, so both calls make a real change.
    // The new value has to arrive in the scene, in the getter and in the settings.
    m_view->setQMLRibbonUIVisible(false);
    QCOMPARE(layout->property("ribbonBarVisible").toBool(), false);
    QCOMPARE(m_view->qmlRibbonUIVisible(), false);
    QCOMPARE(QSettings().value(QStringLiteral("ribbonBarVisible")).toBool(), false);
    m_view->setQMLRibbonUIShowExpanded(true);
    QVERIFY(m_view->qmlRibbonUIExpanded());
    QCOMPARE(QSettings().value(QStringLiteral("ribbonBarShowExpanded")).toBool(), true);

    // The value comes from currentPerspective in the scene, which is 1 there.
    QCOMPARE(m_view->qmlPerspectiveButtonState(), 1);
    // Starts from true so that the effect of each button shows: button 2 leaves the setting alone,
    // button 1 turns it to false.
    QSettings().setValue(QStringLiteral("MainWindow/projectDock"), true);
    m_view->qmlPerspectiveButtonPressed(2);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDock")).toBool(), true);
    m_view->qmlPerspectiveButtonPressed(1);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDock")).toBool(), false);

    // The same order again is still written to the top bar.
    m_view->setItemSorting(3);
    // Overwrites the property behind the view's back. Were the second call skipped because the
    // order is still 3, the -1 would remain.
    item("mapExtTopBar")->setProperty("itemSortOrder", -1);
    m_view->setItemSorting(3);
    QCOMPARE(item("mapExtTopBar")->property("itemSortOrder").toInt(), 3);
    QCOMPARE(m_view->sortTasksPickerSelection(), 3);

    // Without a scene nothing is shown and nothing is written.
    AIActionMapWidget bare;
    // The first part of this test has written the key, so it must be removed before its absence
    // can be checked.
    QSettings().remove(QStringLiteral("ribbonBarVisible"));
    bare.setQMLRibbonUIVisible(true);
    QVERIFY(!bare.qmlRibbonUIVisible());
    QVERIFY(!QSettings().contains(QStringLiteral("ribbonBarVisible")));
    // 0 is the answer without a scene; the scene above answered 1.
    QCOMPARE(bare.qmlPerspectiveButtonState(), 0);
}

// ---- Library and task action menus ------------------------------------------------------

void CommandSurfacesTest::librarySortPickers_data()
{
    // Each row tests two directions: the stored order gives the marked position, and a chosen
    // position gives the emitted order. For projects, name is order 1 at position 0, priority is
    // order 5 at position 1 and manual is order 0 at position 5.
    QTest::addColumn<bool>("projects");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("emitted");
    QTest::newRow("projects manual") << true << 0 << 5 << 5 << 0;
    QTest::newRow("projects name") << true << 1 << 0 << 0 << 1;
    QTest::newRow("projects priority") << true << 5 << 1 << 1 << 5;
    QTest::newRow("projects due") << true << 4 << 4 << 4 << 4;
    // Order 9 is unknown and marks 5, the manual entry. Position 6 is past the six entries and
    // emits 1, the order for name.
    QTest::newRow("projects unknown order, beyond") << true << 9 << 5 << 6 << 1;
    QTest::newRow("contexts manual") << false << 0 << 3 << 3 << 0;
    // Contexts use other numbers than projects: name is 6 and location is 8. Manual is 0 in both.
    QTest::newRow("contexts name") << false << 6 << 0 << 0 << 6;
    QTest::newRow("contexts location") << false << 8 << 2 << 2 << 8;
    // 1 means name for projects but is unknown for contexts, so manual at position 3 is marked.
    // Position -1 falls back to 6, the context order for name.
    QTest::newRow("contexts project order, before") << false << 1 << 3 << -1 << 6;
}

// Presets an order, reads the mark, then chooses a position. The two pickers have the same methods
// under different names, hence the two branches.
void CommandSurfacesTest::librarySortPickers()
{
    QFETCH(bool, projects);
    QFETCH(int, order);
    QFETCH(int, marked);
    QFETCH(int, position);
    QFETCH(int, emitted);
    QCOMPARE(m_view->sortProjectsPickerList().size(), 6);
    QCOMPARE(m_view->sortContextsPickerList(), QStringList({"Name", "Contact", "Location", "Manual"}));
    // Both spies exist before the order is preset, so the single signal expected below also shows
    // that presetting emits nothing.
    QSignalSpy projectSort(m_view.get(), &AIActionMapWidget::projectSortOrderChanged);
    QSignalSpy contextSort(m_view.get(), &AIActionMapWidget::contextSortOrderChanged);
    if (projects) {
        m_view->presetProjectSortOrder(order);
        QCOMPARE(m_view->sortProjectsPickerSelection(), marked);
        m_view->sortProjectsPickerSelectionChanged(position);
        QCOMPARE(projectSort.count(), 1);
        QCOMPARE(projectSort.first().first().toInt(), emitted);
    } else {
        m_view->presetContextSortOrder(order);
        QCOMPARE(m_view->sortContextsPickerSelection(), marked);
        m_view->sortContextsPickerSelectionChanged(position);
        QCOMPARE(contextSort.count(), 1);
        QCOMPARE(contextSort.first().first().toInt(), emitted);
    }
}

// The lists grow with the library's selection: projects from four to six rows for a stored
// project, contexts from three to four for a stored context. Other selections give the short
// lists.
void CommandSurfacesTest::libraryActionLists_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("projectRows");
    QTest::addColumn<int>("contextRows");
    QTest::newRow("a real project") << kProjectCommandsurfaces << 6 << 3;
    QTest::newRow("a real context") << kContext << 4 << 4;
    QTest::newRow("the inbox") << "GLOBAL INBOX" << 4 << 3;
    QTest::newRow("a review list") << "INTERNAL REVIEW TODAY" << 4 << 3;
    QTest::newRow("nothing selected") << "" << 4 << 3;
    // No project is stored under this uid, so it gets the short lists although it is written like
    // a project's.
    QTest::newRow("a project no longer there") << "P-GONE" << 4 << 3;
}

// Sets the selection in the scene's library item and reads the menus from there. The focus menu
// has the same three rows for each selection.
void CommandSurfacesTest::libraryActionLists()
{
    QFETCH(QString, selected);
    QFETCH(int, projectRows);
    QFETCH(int, contextRows);
    item("menu_content_")->setProperty("selectedUID", selected);
    QCOMPARE(m_view->focusActionPickerList(),
             QStringList({"Add Project", "Add Project from Template...", "Add Context"}));
    QCOMPARE(m_view->projectsActionPickerList().size(), projectRows);
    // The separate size methods must agree with the lists in every state, so each is compared with
    // the same number.
    QCOMPARE(m_view->projectsActionPickerListSize(), projectRows);
    QCOMPARE(m_view->contextsActionPickerList().size(), contextRows);
    QCOMPARE(m_view->contextsActionPickerListSize(), contextRows);
    QCOMPARE(m_view->focusActionPickerListSize(), 3);
    // The two extra rows are appended at positions 4 and 5. The handler works by position, so the
    // four rows before them must not move.
    if (projectRows == 6)
        QCOMPARE(m_view->projectsActionPickerList().mid(4), QStringList({"Save as Template...", "Delete Project"}));
    if (contextRows == 4)
        QCOMPARE(m_view->contextsActionPickerList().last(), QStringLiteral("Delete Context"));
}

void CommandSurfacesTest::libraryActionsCallTheirOperations()
{
    // The operations are real: their questions and name prompts are
    // cancelled, so nothing is written.
    ScriptedDialogs dialogs;
    // Each row runs its operation by position; the deferred ones a moment
    // later. A position beyond the list does nothing and every handler
    // answers 0.
    QCOMPARE(m_view->focusActionPickerSelectionChanged(0), 0);
    // The same operation sits at different positions: "Add Project" is 0 in the focus menu but 1
    // in the projects menu.
    QCOMPARE(m_view->projectsActionPickerSelectionChanged(1), 0);
    QCOMPARE(m_view->contextsActionPickerSelectionChanged(2), 0);
    QCOMPARE(m_view->operationLog(), QStringList({"addProject", "addProject", "addContext"}));
    m_view->clearRecordedCalls();
    // Positions 4 and 5 save the project as a template and delete it; position 1 of the focus menu
    // adds a project from a template. These three are deferred.
    m_view->projectsActionPickerSelectionChanged(4);
    m_view->projectsActionPickerSelectionChanged(5);
    m_view->focusActionPickerSelectionChanged(1);
    QCOMPARE(m_view->projectsActionPickerSelectionChanged(6), 0);
    // Still empty right after the calls, which shows that the operations wait for the event loop
    // and do not run inside the handler.
    QCOMPARE(m_view->operationLog(), QStringList());
    // Runs the event loop until the three entries have arrived or the time is up.
    QTRY_COMPARE(m_view->operationLog().size(), 3);
    QCOMPARE(m_view->operationLog().first(), QStringLiteral("_exportSelectedProject"));
    // Only the export is expected first. The order of the other two is left open, so they are
    // sorted before the comparison.
    QStringList later = m_view->operationLog().mid(1);
    later.sort();
    QCOMPARE(later, QStringList({"_addProjectFromTemplateOnMobile", "_deleteSelectedItemFromLibrary"}));

    m_view->clearRecordedCalls();
    // The context handler is given the project's delete code and is expected to add nothing, so
    // the log holds one deletion, from the project handler.
    m_view->projectAutomateActionListSelectionChanged(QStringLiteral("PROJECT_DELETE"));
    m_view->contextAutomateActionListSelectionChanged(QStringLiteral("PROJECT_DELETE"));
    QTRY_COMPARE(m_view->operationLog(), QStringList({"_deleteSelectedItemFromLibrary"}));
    QCOMPARE(actions(m_view->projectAutomateActionList()), QStringList({"PROJECT_SAVE_AS_TEMPLATE", "PROJECT_DELETE"}));
    QCOMPARE(actions(m_view->contextAutomateActionList()), QStringList({"CONTEXT_DELETE"}));
}

// "Go to project" is offered in a context and in the review of today, but not in a project,
// whichever loadflag it is shown with, and not in the inbox.
void CommandSurfacesTest::taskActions_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("goToProject");
    QTest::newRow("a project") << kProjectCommandsurfaces << 0 << false;
    QTest::newRow("a project view") << kProjectCommandsurfaces << 3 << false;
    QTest::newRow("a context") << kContext << 1 << true;
    QTest::newRow("the review of today") << "INTERNAL REVIEW TODAY" << 0 << true;
    QTest::newRow("the inbox") << "GLOBAL INBOX" << 0 << false;
}

// Builds the expected menu from the fixed rows and the optional one. Separators are compared too,
// so the optional entry has to bring its own.
void CommandSurfacesTest::taskActions()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(bool, goToProject);
    m_view->setCurrentProjectUID(uid, loadflag);
    QStringList expected{"ADD_SUBTASK", "TASK_DUPLICATE"};
    if (goToProject)
        expected << "-"
                 << "GO_TO_PROJECT";
    expected << "-"
             << "TASK_CONVERT_TO_PROJECT"
             << "-"
             << "TASK_DELETE";
    QCOMPARE(actions(m_view->taskAutomateActionList()), expected);
}

// Sends the task menu's codes to the handler. Most end in the operation log, converting to a
// project emits a signal instead, and the unknown code does neither.
void CommandSurfacesTest::goToProjectReadsTheInspector()
{
    QSignalSpy convert(m_view.get(), &AIActionMapWidget::convertItemToProjectRequested);
    // The target comes from the inspector's property. The second part of the test removes that
    // item to show what the command depends on.
    item("mapExtInspector")->setProperty("itemProjectUID", kProjectCommandsurfaces);
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("GO_TO_PROJECT"));
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("ADD_SUBTASK"));
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("TASK_DELETE"));
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("TASK_UNKNOWN"));
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("TASK_CONVERT_TO_PROJECT"));
    QCOMPARE(m_view->operationLog(), QStringList({"goToProject", "qmlAddButtonPressed", "qmlDeleteButtonPressed"}));
    QCOMPARE(convert.count(), 1);
    // The signal is sent with an empty uid; the menu does not name the task to convert.
    QCOMPARE(convert.first().first().toString(), QString());

    // Without the task details there is no project to go to.
    m_view->clearRecordedCalls();
    // Deleting the item takes it out of the scene, so a later search by name finds nothing. The
    // next test gets a new scene and is not affected.
    delete item("mapExtInspector");
    m_view->taskAutomateActionListSelectionChanged(QStringLiteral("GO_TO_PROJECT"));
    QCOMPARE(m_view->operationLog(), QStringList());
}

// ---- Title options ------------------------------------------------------------------------

void CommandSurfacesTest::titleOptions_data()
{
    // For type "P" the rows depend on the access stored in initTestCase(): the owner of P-OWN gets
    // the full menu, the member of P-EDIT may only edit, and "teammember0" on P-READ gets nothing.
    // For "C" and "D" the menus are fixed here by one example each.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("rows");
    const QStringList all{"EDIT_PROJECT", "-", "SHARE_PROJECT", "-", "REMOVE_PROJECT"};
    // A project without a membership row gets the full menu, the same as one the user owns.
    QTest::newRow("no membership, flag empty") << "P" << kProjectCommandsurfaces << all;
    QTest::newRow("shared by me, flag 2") << "P"
                                          << "P-OWN" << all;
    QTest::newRow("joined, flag 1") << "P"
                                    << "P-EDIT" << QStringList({"EDIT_PROJECT"});
    QTest::newRow("joined read only, flag 0") << "P"
                                              << "P-READ" << QStringList();
    QTest::newRow("the inbox") << "P"
                               << "GLOBAL INBOX" << QStringList();
    QTest::newRow("a context") << "C" << kContext << QStringList({"EDIT_CONTEXT", "-", "REMOVE_CONTEXT"});
    QTest::newRow("the dashboard") << "D"
                                   << "INTERNAL PROJECT DASHBOARD" << QStringList({"EDIT_DASHBOARD"});
    // The type decides first: even with a stored project's uid, an unknown type gives an empty
    // menu.
    QTest::newRow("another type") << "X" << kProjectCommandsurfaces << QStringList();
}

// An empty list is a valid result here and means that the title offers no menu entries.
void CommandSurfacesTest::titleOptions()
{
    QFETCH(QString, type);
    QFETCH(QString, uid);
    QFETCH(QStringList, rows);
    QCOMPARE(actions(m_view->actionBarShowOptionsForSelection(type, uid)), rows);
}

// Sharing needs both an e-mail address in the settings and a valid token. If one is missing, the
// login picker opens and no operation is logged; with both, the share picker is logged and the
// login picker stays closed.
void CommandSurfacesTest::titleHandlerAndCloudShare_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("tokenValid");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("loginPickers");
    QTest::newRow("edit") << "EDIT_PROJECT"
                          << "" << true << QStringList({"showLibraryInspector"}) << 0;
    QTest::newRow("edit context") << "EDIT_CONTEXT"
                                  << "" << true << QStringList({"showLibraryInspector"}) << 0;
    QTest::newRow("edit dashboard") << "EDIT_DASHBOARD"
                                    << "" << true << QStringList({"showLibraryInspector"}) << 0;
    QTest::newRow("remove project") << "REMOVE_PROJECT"
                                    << "" << true << QStringList({"deleteProjectFromLibrary"}) << 0;
    QTest::newRow("remove context") << "REMOVE_CONTEXT"
                                    << "" << true << QStringList({"deleteContextFromLibrary"}) << 0;
    QTest::newRow("share without e-mail logs in") << "SHARE_PROJECT"
                                                  << "" << true << QStringList() << 1;
    QTest::newRow("share without token logs in") << "SHARE_PROJECT"
                                                 << "me@example.org" << false << QStringList() << 1;
    QTest::newRow("share with both") << "SHARE_PROJECT"
                                     << "me@example.org" << true << QStringList({"showShareOnCloudPicker"}) << 0;
    // Not part of the title lists, but handled like sharing a project: without an e-mail address
    // it leads to the login.
    QTest::newRow("inbox share, not listed") << "SHARE_INBOX"
                                             << "" << true << QStringList() << 1;
    // An unknown code neither logs an operation nor opens the login picker.
    QTest::newRow("unknown") << "RENAME_PROJECT"
                             << "" << true << QStringList() << 0;
}

// Sets up the two login conditions, sends the code and checks both outcomes, so a call that does
// one thing too many is noticed.
void CommandSurfacesTest::titleHandlerAndCloudShare()
{
    QFETCH(QString, action);
    QFETCH(QString, email);
    QFETCH(bool, tokenValid);
    QFETCH(QStringList, calls);
    QFETCH(int, loginPickers);
    // The key is written only for rows with an address. Otherwise it stays missing, since init()
    // has cleared the settings.
    if (!email.isEmpty())
        QSettings().setValue(QStringLiteral("prefPrivateCloudEmail"), email);
    item("cloudLoginPicker")->setProperty("baseTokenValid", tokenValid);
    m_view->actionBarShowOptionsForSelectionChanged(action, kProjectCommandsurfaces);
    QCOMPARE(m_view->operationLog(), calls);
    QCOMPARE(item("mapLayoutItem")->property("loginPickerCalls").toInt(), loginPickers);
}

// ---- Selecting again after a rebuild ---------------------------------------------------

void CommandSurfacesTest::selectByUIDOnTheBoardAndInTheList()
{
    // The board remembers the card and its lane; a task without a lane is
    // in the backlog. No index is selected there.
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    m_view->selectItemByUID(QStringLiteral("T1"), false);
    QCOMPARE(m_view->kanbanLastSelectionUID(), QStringLiteral("T1"));
    QCOMPARE(m_view->kanbanLastSelectionSwimLaneUID(), QStringLiteral("INTERNAL SWIMLANE BACKLOG"));
    // The board keeps its selection as a pair of uids and not as a model index, so the view's
    // current index stays invalid.
    QVERIFY(!m_view->currentIndex().isValid());

    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->selectItemByUID(QStringLiteral("T1"), false);
    // In the list the same call sets the view's current index, compared here with the one the
    // model gives for the uid.
    QCOMPARE(m_view->currentIndex(), m_model->indexForUID(QStringLiteral("T1"), QString()));
    // A uid that is not found clears the current index; the earlier selection of T1 does not stay.
    m_view->selectItemByUID(QStringLiteral("NOT-THERE"), false);
    QVERIFY(!m_view->currentIndex().isValid());
}

// In the matrix each quadrant has its own model. The last argument of selectItemByUID() decides
// whether the search may move to another quadrant.
void CommandSurfacesTest::selectByUIDFindsTheQuadrant()
{
    // Two quadrants; the task is in the second.
    ActionModel other(m_database->db(), TaskViewParameters(QStringLiteral("P-OWN")));
    // The panels and the extra model are local objects, but the view keeps pointers to the panels
    // until it is given new lists.
    PanelItem first;
    PanelItem second;
    first.setProperty("uid", QStringLiteral("Q1"));
    first.setProperty("loadflag", 0);
    // This model shows P-OWN, which has no tasks, so T1 cannot be found in the first quadrant.
    first.setProperty("model", QVariant::fromValue<QObject *>(&other));
    first.setProperty("isSelected", true);
    second.setProperty("uid", QStringLiteral("Q2"));
    second.setProperty("loadflag", 0);
    // The fixture's model shows the project of T1, so this is the quadrant the search has to
    // reach.
    second.setProperty("model", QVariant::fromValue<QObject *>(m_model.get()));
    second.setProperty("isSelected", false);
    m_view->setMapStyle(AIActionMapWidget::EisenhowerStyle, false);
    // Hands the panels over as the second of the three lists. The panel marked as selected, Q1,
    // becomes the current one.
    m_view->adoptNodeLists({}, {&first, &second}, {});
    QCOMPARE(m_view->currentPanelUID(), QStringLiteral("Q1"));
    m_view->selectItemByUID(QStringLiteral("T1"), true);
    QCOMPARE(m_view->currentPanelUID(), QStringLiteral("Q2"));
    // Moving to Q2 also has to take the mark off the old panel, or two quadrants would show as
    // selected.
    QVERIFY(!first.property("isSelected").toBool());

    // Without the panel change the current quadrant's model is asked, which
    // does not hold the task.
    m_view->selectPanel(QStringLiteral("Q1"), 0);
    m_view->selectItemByUID(QStringLiteral("T1"), false);
    // The task is in Q2 only, yet the current panel stays Q1: without permission to change panels
    // a failed search does not move the selection.
    QCOMPARE(m_view->currentPanelUID(), QStringLiteral("Q1"));
    // Takes the panels away from the view before they go out of scope; the view itself lives on
    // until cleanup().
    m_view->adoptNodeLists({}, {}, {});
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code is included
// below, where the full class is known. Without it the slots could not be found and the test would
// not link.
KESTRUNE_TEST(CommandSurfacesTest)
#include "commandsurfacestest.moc"
