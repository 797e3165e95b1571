/*
 * Runs the task view against a filled database, a real ActionModel and the main QML scene, and
 * checks what its picker, inspector and Edit menu calls leave behind. For each test row init()
 * fills a fresh database and build() assembles the scene as a task list with the task kTiles
 * selected; the tests start from that selection. A call on the view typically puts a model on a
 * picker item's QML property, from where the test reads it back. Effects are then checked in the
 * database through links() or a query, in the scene's properties, or by the number of scene
 * builds.
 */
#include "core/clock.h"
#include "model/library/contextmodel.h"
#include "model/library/subtasksmodel.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/lanebuilder.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace KitchenFixture;

// The assignment pickers' models and the controller's reactions, and the
// Edit menu's text commands routed to the node's or the inspector's editor,
// on the kitchen list in the real container.
class AssignmentPickersTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void contextFilterKeepsWhatMatches_data();
    void contextFilterKeepsWhatMatches();
    void rebuildDeletesTheReplacedModel();
    void roleToggleKeepsOtherRoles();
    void projectModeTogglesProjectLinks();
    void laneMove();
    void laneInvalidationOnlyOnTheBoard();
    void subtasksWithoutCompleted();
    void contextInvalidation();

    void textRouting_data();
    void textRouting();
    void libraryInspectorToggles();
    void editCurrentProject();
    void shownListReachesSharingAndLibrary_data();
    void shownListReachesSharingAndLibrary();
    void prepareModelChange();

private:
    void build();
    // Gives null if no node in the view's list shows that task.
    QQuickItem *node(const QString &uid) const;
    QQuickItem *item(const QString &name) const;
    // The first row with that subject, or -1 if the model is null or has no such row.
    int rowOfSubject(QAbstractItemModel *model, const QString &subject) const;
    QStringList subjects(QAbstractItemModel *model) const;
    // The live context links of a task or project as sorted "contextuid:type" texts. A link
    // without a role ends in the bare colon.
    QStringList links(const QString &table, const QString &owner) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Both point into the scene that the engine loads, so they are valid only as long as m_engine
    // lives; build() sets them anew for each test.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void AssignmentPickersTest::init()
{
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // One instant serves both fill steps, so dates that depend on it agree with each other.
    const QDateTime now = Clock::now();
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The extra lane is the target of the move in laneMove(). Like the other data it has to be in
    // the database before build() creates the model.
    QVERIFY(LaneBuilder(m_database->db(), QStringLiteral("L DOING"), kProject).name(QStringLiteral("Doing")).insert());
    build();
}

void AssignmentPickersTest::cleanup()
{
    // Taken down against the order of construction: the view uses the model and the scene, and the
    // model was given the database's connection, so each goes before what it depends on.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    QSettings().clear();
}

void AssignmentPickersTest::build()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    TaskViewParameters parameters(kProject);
    // Sorting by name gives the rows an order that follows from the fixture's texts.
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    // The view needs its scene before this point, and the nodes below are made from the same model
    // that is set here, so the indexes passed later fit the view's model.
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->resetSceneView();
    // The list's header is made by hand: row -1 is no task row, and the node gets the project's
    // UID. It is the root under which parseTree() places the task nodes.
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             kProject, QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(root);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(0, 60), QString(), 0);
    // The root was not made by parseTree(), so it is put in front of the parsed nodes by hand.
    // Only after this step do nodes() and therefore node() cover the whole list.
    m_view->adoptNodeLists(QList<QQuickItem *>{root} + m_view->nodes(), {}, {});
    m_view->changeSelectionByIndex(QString(), m_model->indexForUID(kTiles, QString()), 0);
    // The current UID changes with the call, but the node's isSelected property may follow later,
    // so the next check waits for it. Tests can then rely on both.
    QCOMPARE(m_view->currentUID(), kTiles);
    QTRY_VERIFY(node(kTiles)->property("isSelected").toBool());
}

QQuickItem *AssignmentPickersTest::node(const QString &uid) const
{
    // The list can hold null entries, which are skipped.
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

QQuickItem *AssignmentPickersTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_layout, name);
}

QStringList AssignmentPickersTest::subjects(QAbstractItemModel *model) const
{
    QStringList names;
    // A null model counts as an empty one, so a failed cast shows up as a wrong list in the
    // caller's comparison and not as a crash.
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data(PickerRoles::SubjectRole).toString();
    return names;
}

int AssignmentPickersTest::rowOfSubject(QAbstractItemModel *model, const QString &subject) const
{
    return subjects(model).indexOf(subject);
}

QStringList AssignmentPickersTest::links(const QString &table, const QString &owner) const
{
    // The two link tables differ in their owner column: tasks are found by itemuid, projects by
    // projectuid. Any table other than aiitemcontext is treated as a project table.
    const QString ownerColumn = table == QLatin1String("aiitemcontext") ? QStringLiteral("itemuid")
                                                                        : QStringLiteral("projectuid");
    QSqlQuery query(m_database->db());
    // Table and column names can't be bound as values, so they are put into the text, while the
    // owner is bound. A deleted_flag of NULL counts as not deleted, just like 0.
    query.prepare(QStringLiteral("select contextuid, type from %1 where %2 = ? and (deleted_flag is null or "
                                 "deleted_flag = 0)")
                      .arg(table, ownerColumn));
    query.addBindValue(owner);
    QStringList found;
    // A failed query must not look like "no links", so it returns a text that no expected list
    // contains.
    if (!query.exec())
        return {QStringLiteral("<error>")};
    while (query.next())
        found << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    // The query has no "order by"; sorting makes the comparison independent of the order in which
    // the rows come back.
    found.sort();
    return found;
}

void AssignmentPickersTest::contextFilterKeepsWhatMatches_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown"); // null: whatever the library matches
    QTest::newRow("no filter") << QString() << QStringList{"Alice", "Hardware store"};
    QTest::newRow("Hard") << "Hard" << QStringList{"Hardware store"};
    // For this row and the next the list is not compared, see the early return in the test; they
    // check that the model is still built properly and tied to its picker.
    QTest::newRow("percent") << "%" << QStringList();
    QTest::newRow("underscore") << "_" << QStringList();
    // The quote must be taken as part of the text: it may neither break the search nor be dropped,
    // since "Alice" alone would match.
    QTest::newRow("quote") << "Alice'" << QStringList{};
}

void AssignmentPickersTest::contextFilterKeepsWhatMatches()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    m_view->filterDisplayContentBy(QStringLiteral("inspectorContextPicker"), QString(), filter);
    QQuickItem *picker = item(QStringLiteral("inspectorContextPicker"));
    QVERIFY(picker);
    auto *model = qobject_cast<ContextModel *>(picker->property("contextModel").value<QObject *>());
    QVERIFY(model);
    // Checks the model's structure now and on later changes, and reports a violation as a test
    // failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The cast is needed because the parent(index) of the item models hides QObject::parent().
    // With the picker as parent the model can't outlive it.
    QCOMPARE(static_cast<QObject *>(model)->parent(), picker);
    QCOMPARE(model->selectedItemUID(), kTiles);
    if (filter == QLatin1String("%") || filter == QLatin1String("_"))
        return; // the library decides what these match; the picker only must not fail
    QCOMPARE(subjects(model), shown);
}

void AssignmentPickersTest::rebuildDeletesTheReplacedModel()
{
    QQuickItem *picker = item(QStringLiteral("inspectorContextPicker"));
    m_view->resetContextModelForSelector(QStringLiteral("inspectorContextPicker"));
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion
    // without touching a dead model.
    QPointer<QObject> first = picker->property("contextModel").value<QObject *>();
    QVERIFY(first);
    m_view->filterDisplayContentBy(QStringLiteral("inspectorContextPicker"), QString(), QStringLiteral("H"));
    // If the old model is already gone, first.data() is null and this still demands that a new
    // model is set. The wait after it allows for a deletion that needs the event loop.
    QVERIFY(picker->property("contextModel").value<QObject *>() != first.data());
    QTRY_VERIFY(first.isNull());
    // The same for the subtask list.
    m_view->resetSubtasksModelForSelector(QStringLiteral("inspectorSubtasksPicker"), kCabinets, kProject, QString());
    QQuickItem *subtasks = item(QStringLiteral("inspectorSubtasksPicker"));
    QPointer<QObject> list = subtasks->property("subtasksModel").value<QObject *>();
    QVERIFY(list);
    m_view->filterSubtasksDisplayContentBy(QStringLiteral("inspectorSubtasksPicker"), kCabinets, kProject,
                                           QStringLiteral("M"));
    QTRY_VERIFY(list.isNull());
    // An unknown picker gets nothing and nothing fails.
    m_view->resetContextModelForSelector(QStringLiteral("noSuchPicker"));
}

void AssignmentPickersTest::roleToggleKeepsOtherRoles()
{
    // The starting point: Alice is linked with role R, the store without a role.
    QCOMPARE(links(QStringLiteral("aiitemcontext"), kTiles), (QStringList{kAlice + ":R", kStore + ":"}));
    // This picker edits only role C. Alice therefore has a row to switch on here although she is
    // already linked to the task as R.
    m_view->resetContextModelForSelector(QStringLiteral("inspectorRACI_C_Picker"), QStringLiteral("C"));
    auto *model = qobject_cast<ContextModel *>(
        item(QStringLiteral("inspectorRACI_C_Picker"))->property("contextModel").value<QObject *>());
    QVERIFY(model);
    const int alice = rowOfSubject(model, QStringLiteral("Alice"));
    QVERIFY(alice >= 0);
    QSignalSpy counted(m_view.get(), &AIActionMapWidget::itemCountForContextUIDChanged);
    model->switchSelectionOnItem(alice);
    m_view->contextAssignmentChanged(kAlice);
    // The toggle adds a second link for the same context: "C" joins "R", and the store's link
    // stays as it was. Replacing the role instead would leave two entries, not three.
    QCOMPARE(links(QStringLiteral("aiitemcontext"), kTiles), (QStringList{kAlice + ":C", kAlice + ":R", kStore + ":"}));
    QCOMPARE(counted.size(), 1);
    QCOMPARE(counted.first().first().toString(), kAlice);
}

void AssignmentPickersTest::projectModeTogglesProjectLinks()
{
    const QStringList before = links(QStringLiteral("aiprojectcontext"), kProject);
    // With the last argument false the picker works on the shown project instead of the selected
    // task, which selectedItemUID() confirms below.
    m_view->resetContextModelForSelector(QStringLiteral("inspectorContextPicker"), QString(), QString(), false, false);
    auto *model = qobject_cast<ContextModel *>(
        item(QStringLiteral("inspectorContextPicker"))->property("contextModel").value<QObject *>());
    QVERIFY(model);
    QCOMPARE(model->selectedItemUID(), kProject);
    model->switchSelectionOnItem(rowOfSubject(model, QStringLiteral("Alice")));
    // No contextAssignmentChanged() was called here, so the toggle in the model has written the
    // link by itself.
    QVERIFY(links(QStringLiteral("aiprojectcontext"), kProject).contains(kAlice + ":"));
    QVERIFY(!before.contains(kAlice + ":"));
    // The task also has a link to Alice, so this makes sure that the toggle did not touch the
    // task's table.
    QCOMPARE(links(QStringLiteral("aiitemcontext"), kTiles), (QStringList{kAlice + ":R", kStore + ":"}));
}

void AssignmentPickersTest::laneMove()
{
    // The inspector must show the task before the move, because the move is expected to refresh it
    // only through its itemUID.
    m_view->loadInspectorValues();
    QQuickItem *inspector = item(QStringLiteral("mapExtInspector"));
    QCOMPARE(inspector->property("itemUID").toString(), kTiles);
    m_view->resetKanbanModelForSelector(QStringLiteral("inspectorKanbanPicker"));
    QObject *lanes = item(QStringLiteral("inspectorKanbanPicker"))->property("kanbanModel").value<QObject *>();
    QVERIFY(lanes);
    QCOMPARE(lanes->parent(), item(QStringLiteral("inspectorKanbanPicker")));

    // In the list only the inspector's task is read again.
    const int builds = m_view->sceneBuildCount();
    m_view->moveAIItemToKanbanSwimLane(kTiles, QStringLiteral("L DOING"));
    QCOMPARE(inspector->property("itemKanbanUID").toString(), QStringLiteral("L DOING"));
    QCOMPARE(m_view->sceneBuildCount(), builds);
    // On the board the board is rebuilt at once.
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    const int boardBuilds = m_view->sceneBuildCount();
    // Moving to the backlog lane takes the task out of its lane: the query below expects an empty
    // kanban_uid, not the backlog's own identifier.
    m_view->moveAIItemToKanbanSwimLane(kTiles, QStringLiteral("INTERNAL SWIMLANE BACKLOG"));
    QCOMPARE(m_view->sceneBuildCount(), boardBuilds + 1);
    QSqlQuery query(m_database->db());
    QVERIFY(query.exec(QStringLiteral("select kanban_uid from aiitems where uid = 'T TILES'")) && query.next());
    QVERIFY(query.value(0).toString().isEmpty());
}

void AssignmentPickersTest::laneInvalidationOnlyOnTheBoard()
{
    bool fired = false;
    // In the list style nothing must happen, which can only be shown by waiting: the 20 ms timer
    // keeps the event loop running long enough for a deferred rebuild to appear in the count.
    const int builds = m_view->sceneBuildCount();
    m_view->setKanbanModelInvalidated();
    QTimer::singleShot(20, this, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
    QCOMPARE(m_view->sceneBuildCount(), builds);

    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    const int boardBuilds = m_view->sceneBuildCount();
    m_view->setKanbanModelInvalidated();
    // On the board the rebuild is deferred, so the count is still the old one right after the call
    // and goes up by exactly one once the event loop runs. This differs from laneMove(), where the
    // board is rebuilt within the call.
    QCOMPARE(m_view->sceneBuildCount(), boardBuilds);
    QTRY_COMPARE(m_view->sceneBuildCount(), boardBuilds + 1);
}

void AssignmentPickersTest::subtasksWithoutCompleted()
{
    QQuickItem *picker = item(QStringLiteral("inspectorSubtasksPicker"));
    // The last argument decides whether completed subtasks are listed. With false exactly two
    // remain, in this order; with true "Get quotes" appears as well.
    m_view->loadSubtasksModelOnQuickItem(picker, kCabinets, kProject, QString(), false);
    auto *model = qobject_cast<SubtasksModel *>(picker->property("subtasksModel").value<QObject *>());
    QVERIFY(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(subjects(model), (QStringList{"Measure walls", "Buy laser meter"}));
    m_view->loadSubtasksModelOnQuickItem(picker, kCabinets, kProject, QString(), true);
    // The second load may have put another model on the picker, so the pointer is read again and
    // the old one is no longer used.
    model = qobject_cast<SubtasksModel *>(picker->property("subtasksModel").value<QObject *>());
    QVERIFY(subjects(model).contains(QStringLiteral("Get quotes")));
    // A null picker must be accepted without a crash; there is nothing to compare.
    m_view->loadSubtasksModelOnQuickItem(nullptr, kCabinets, kProject, QString(), true);
}

void AssignmentPickersTest::contextInvalidation()
{
    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::contextModelInvalidated);
    m_view->setContextModelInvalidated();
    // Counted without running the event loop, so the signal has to come from within the call, and
    // only once.
    QCOMPARE(invalidated.size(), 1);
}

// ---- Text routing --------------------------------------------------------------

void AssignmentPickersTest::textRouting_data()
{
    QTest::addColumn<bool>("current");      // a current node
    QTest::addColumn<QString>("editor");    // "node", "inspector" or "" (which one is editing)
    QTest::addColumn<QString>("selected");  // the text selected in it
    QTest::addColumn<QString>("cut");       // what Cut puts on the clipboard
    QTest::addColumn<QString>("pasteInto"); // "node", "inspector" or ""

    // Even with text selected in the inspector, Cut and Paste do nothing as long as no node is
    // current.
    QTest::newRow("no current node") << false << "inspector"
                                     << "Choose"
                                     << ""
                                     << "";
    QTest::newRow("node selection") << true << "node"
                                    << "Choose"
                                    << "Choose"
                                    << "node";
    // Without a selection Cut leaves the clipboard alone, but Paste still inserts at the cursor.
    QTest::newRow("node without selection") << true << "node"
                                            << ""
                                            << ""
                                            << "node";
    QTest::newRow("else the inspector's") << true << "inspector"
                                          << "tiles"
                                          << "tiles"
                                          << "inspector";
    // A current node is not enough: with no open editor neither command has a target.
    QTest::newRow("nothing editing") << true << ""
                                     << ""
                                     << ""
                                     << "";
}

void AssignmentPickersTest::textRouting()
{
    QFETCH(bool, current);
    QFETCH(QString, editor);
    QFETCH(QString, selected);
    QFETCH(QString, cut);
    QFETCH(QString, pasteInto);

    m_view->loadInspectorValues();
    QQuickItem *tiles = node(kTiles);
    QQuickItem *title = item(QStringLiteral("mapExtInspectorTitleInput"));
    QVERIFY(tiles && title);
    // Picks the item whose editor is opened; it stays null for the row in which nothing is
    // editing.
    QQuickItem *open = editor == QLatin1String("node") ? tiles : editor == QLatin1String("inspector") ? title
                                                                                                      : nullptr;
    if (open) {
        QMetaObject::invokeMethod(open, "startEdit");
        QVERIFY(open->property("isEditing").toBool());
        // Looked up only after startEdit(), because a list row has no such field before.
        QQuickItem *field = kestrune::test::findItem(open, QStringLiteral("itemViewTextInput"));
        // The selection runs from the first match to its end: "tiles" has five characters, so it
        // is select(from, from + 5). An empty text selects nothing and leaves the cursor where
        // startEdit() put it.
        const int from = field->property("text").toString().indexOf(selected);
        if (!selected.isEmpty())
            QMetaObject::invokeMethod(field, "select", Q_ARG(int, from), Q_ARG(int, from + selected.size()));
    }
    // Dropped only now, so the editor was opened while the node was still current.
    if (!current)
        m_view->clearSelection();

    // A known text on the clipboard shows whether Cut wrote to it: if "before" is still there,
    // nothing was cut.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_view->cutSelectedText();
    QCOMPARE(QGuiApplication::clipboard()->text(), cut.isEmpty() ? QStringLiteral("before") : cut);

    // The clipboard is set again so that Paste doesn't depend on what Cut left, and "XYZ" is easy
    // to find in the editors afterwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
    m_view->pasteText();
    // A list row makes its title field only while it edits.
    const auto contains = [](QQuickItem *in) {
        QQuickItem *field = kestrune::test::findItem(in, QStringLiteral("itemViewTextInput"));
        return field && field->property("text").toString().contains(QLatin1String("XYZ"));
    };
    // Both editors are checked in each row, so text that lands in the wrong one, or in both, fails
    // the test.
    QCOMPARE(contains(tiles), pasteInto == QLatin1String("node"));
    QCOMPARE(contains(title), pasteInto == QLatin1String("inspector"));
    // Undo is offered only with a current node and an editor that is editing.
    QCOMPARE(m_view->isUndoTextAvailable(), !pasteInto.isEmpty());
}

void AssignmentPickersTest::libraryInspectorToggles()
{
    QQuickItem *topBar = item(QStringLiteral("mapExtTopBar"));
    QVERIFY(topBar);
    // Exactly one of the three actions is enabled, so the toggle has one clear target to open.
    topBar->setProperty("projectActionEnabled", true);
    topBar->setProperty("contextActionEnabled", false);
    topBar->setProperty("dashboardActionEnabled", false);
    const auto shown = [this] {
        QVariant visible;
        // Functions written in QML return a QVariant. If the call failed, the variant would stay
        // invalid and read as false, so the checks for true also prove that the function exists.
        QMetaObject::invokeMethod(m_layout, "isSettingsOverlayVisible", Q_RETURN_ARG(QVariant, visible));
        return visible.toBool();
    };
    QVERIFY(!shown());
    m_view->toggleLibraryInspector();
    QVERIFY(shown());
    m_view->toggleLibraryInspector();
    QVERIFY(!shown());
}

void AssignmentPickersTest::editCurrentProject()
{
    QObject *library = m_layout->findChild<QObject *>(QStringLiteral("menu_content_"));
    QVERIFY(library);
    // This leaves a note that is cached but not yet saved, which the checks below use to see
    // whether editCurrentProject() got past the read-only mode.
    m_view->cachedCommentChangedByIndex(m_model->indexForUID(kTiles, QString()), QStringLiteral("<p>grey</p>"));
    m_view->setReadOnlyMode(true);
    m_view->editCurrentProject();
    QVERIFY(m_view->hasPendingTaskComment());
    m_view->setReadOnlyMode(false);
    m_view->editCurrentProject();
    // The note is saved at once, the library entry opens 150 ms later.
    QVERIFY(!m_view->hasPendingTaskComment());
}

void AssignmentPickersTest::shownListReachesSharingAndLibrary_data()
{
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("sharedUID");
    QTest::addColumn<int>("options");
    // Load flags 0 and 3 share the project by its UID. Flags 1 and 2 ask for context members and
    // pass no UID, although the same project is set in all four rows.
    QTest::newRow("project") << 0 << kProject << int(MemberModel::ProjectMembers);
    QTest::newRow("context") << 1 << QString() << int(MemberModel::ContextMembers);
    QTest::newRow("review") << 2 << QString() << int(MemberModel::ContextMembers);
    QTest::newRow("project in another view") << 3 << kProject << int(MemberModel::ProjectMembers);
}

void AssignmentPickersTest::shownListReachesSharingAndLibrary()
{
    QFETCH(int, loadflag);
    QFETCH(QString, sharedUID);
    QFETCH(int, options);
    m_view->setCurrentProjectUID(kProject, loadflag);
    QCOMPARE(m_view->currentProjectUID(), kProject);
    QCOMPARE(m_view->cloudLoginHandler()->currentSelectionUID(), sharedUID);
    QCOMPARE(int(m_view->cloudLoginHandler()->currentSelectionOptions()), options);
    // The library follows the UID that was set, whatever the load flag; only the sharing side
    // tells the flags apart.
    QCOMPARE(m_view->selectedLibraryUID(), kProject);
    QVERIFY(m_view->projectUIDIsOnScreen(kProject));
    QVERIFY(!m_view->projectUIDIsOnScreen(kGarden));
}

void AssignmentPickersTest::prepareModelChange()
{
    QQuickItem *topBar = item(QStringLiteral("mapExtTopBar"));
    topBar->setProperty("projectActionEnabled", true);
    const auto shown = [this] {
        QVariant visible;
        QMetaObject::invokeMethod(m_layout, "isSettingsOverlayVisible", Q_RETURN_ARG(QVariant, visible));
        return visible.toBool();
    };
    // The overlay must be open before the call, or the later check that it is closed would prove
    // nothing.
    m_view->showLibraryInspector();
    QVERIFY(shown());
    m_view->cachedCommentChangedByIndex(m_model->indexForUID(kTiles, QString()), QStringLiteral("<p>grey</p>"));
    m_view->setReadOnlyMode(true);
    // In read-only mode the overlay is closed all the same, but the cached note stays pending. It
    // is neither saved nor thrown away.
    m_view->prepareModelChange();
    QVERIFY(!shown());
    QVERIFY(m_view->hasPendingTaskComment());
    m_view->setReadOnlyMode(false);
    // Once the view is writable again, the same call clears the note that the first one had kept.
    m_view->prepareModelChange();
    QVERIFY(!m_view->hasPendingTaskComment());
}

KESTRUNE_TEST(AssignmentPickersTest)
#include "assignmentpickerstest.moc"
