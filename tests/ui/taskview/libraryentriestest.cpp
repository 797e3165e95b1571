/*
 * Drives the task view's library commands through a real widget, a loaded QML scene and a test
 * database, then checks what reaches the tables, the tree models and the emitted signals. Setup
 * fills the database, binds the widget to the scene and shows the kitchen project, so a test
 * starts from that state and usually issues one command. Results are read back with plain SQL
 * beside the models, which tells a stored change from one that is only displayed. Task moves and
 * reloads after a level change run later from the event loop, so their checks wait, while most
 * other commands are checked straight after the call. The test keeps ownership of the shown task
 * model, and the widget works on a borrowed pointer that must be replaced before the old model
 * goes.
 */
#include "taskviewscene.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "model/tasks/undoredoobject.h"
#include "support/contextbuilder.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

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

// Projects and contexts added and deleted from the library, tasks moved
// with their subtasks into other projects, and the bulk actions' reloads,
// on the kitchen fixture.
class LibraryEntriesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row, so rows of a
    // data-driven test never see each other's changes.
    void init();
    void cleanup();

    void addProject_data();
    void addProject();
    void addContextSelectsIt();
    void deletingAnUnusedContextAsksNothing();
    void deletingAProjectWithSubprojects();
    void projectQuestionNamesTheProject();
    void reservedOrNoSelectionDeletesNothing_data();
    void reservedOrNoSelectionDeletesNothing();
    void inboxCountFollowsTheLevel();
    void deauthorizingOnTheDashboardRelocksTheLibrary();
    void protectedProjectShowsWhenTheTreesRebuild();

    void loadOptionsChooseTheProjects();
    void searchWithoutTheList();
    void collapseFollowsTheTab();
    void collapsedProjectSurvivesARestart();

    void moveTakesTheSubtasksAlong();
    void moveInsideTheProjectOnlyDetaches();
    void moveBetweenHiddenProjectsRereadsTheNode();
    void refusedTargets_data();
    void refusedTargets();
    void projectUnderItsOwnDescendantStays();
    void aProjectMovedIntoTheShownOneShowsAsItsSection();
    void dropsOntoTheLibrary_data();
    void dropsOntoTheLibrary();
    void overdueMoveReloadRules();
    void completedMovedToTheTrashLeaveTheShownList_data();
    void completedMovedToTheTrashLeaveTheShownList();
    void backstageOpensTheSamePlace();

private:
    QSqlDatabase db() const { return m_database->db(); }
    QQuickItem *item(const char *name) const { return TaskViewScene::find(m_window, name); }
    QString value(const QString &sql, const QVariantList &values = {}) const;
    // Counts with the values bound to the placeholders in the condition. Tests that care about a
    // change take the count before the command and compare the difference, so they don't depend on
    // how many rows the fixture holds.
    int rows(const QString &table, const QString &where = QString(), const QVariantList &values = {}) const
    {
        return RowBuilder::countRows(db(), table, where, values);
    }
    // Makes the given list the shown one, in the widget and in m_model alike. A signal spy on the
    // model must be created after this call, because the call replaces the model object.
    void show(const QString &uid);
    // Acts as the user's selection in the library. Tab 0 goes with the focus tree, 1 with the
    // projects and 2 with the contexts; an empty uid stands for no selection.
    void selectInLibrary(int tab, const QString &uid);
    // Lets the deferred task move run (or not, when it is refused).
    void runDeferredMove();

    std::unique_ptr<TestDatabase> m_database;
    // Parent object of the widget. Resetting it deletes the widget as its child, which is why
    // m_view is a plain pointer.
    std::unique_ptr<QObject> m_mainWindow;
    // The model the widget currently shows. The widget receives only the raw pointer, so this
    // member has to stay alive until another model is set or the widget is gone.
    std::unique_ptr<ActionModel> m_model;
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Set from the scene that the engine loads and not deleted here; it is not to be used once the
    // engine has been reset.
    QQuickWindow *m_window = nullptr;
};

// Values are bound by position, so their order must follow the question marks in the statement.
// Table and column names can't be bound, and callers put those into the text themselves.
QString LibraryEntriesTest::value(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(db());
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    // The second test moves onto the first row, which is needed before value() can read anything;
    // it fails when nothing matched.
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

void LibraryEntriesTest::init()
{
    // Settings outlive a test object and even the process, so they are cleared before the widget
    // and its models are built, and again in cleanup().
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // Both fixture steps report trouble as text, and an empty string means success. The second
    // step adds to the data of the first, so it has to come after it.
    QString failure = populate(db(), Clock::now());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = extendForSelection(db(), Clock::now());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    m_mainWindow = std::make_unique<QObject>();
    m_view = new AIActionMapWidget(m_mainWindow.get());
    // With no delay the trees rebuild soon after a level change, yet still through the event loop,
    // so tests wait with QTRY_COMPARE. The test of the delay itself raises the value again.
    m_view->setAuthenticationReloadDelay(0);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    // A failed check leaves init() at once, so the widget is never bound to a null window.
    QVERIFY(m_window);
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->reloadLibrary();
    // Comes last, once the scene is bound and the trees are loaded. Tests that show no list of
    // their own rely on the kitchen being the current project.
    show(kProject);
}

void LibraryEntriesTest::cleanup()
{
    // The teardown order matters: the widget goes first because it holds pointers into the
    // engine's scene and to the model. The model goes before the database it was built on.
    // Resetting the model or the engine earlier would leave the widget with dangling pointers
    // during its own destruction.
    m_mainWindow.reset();
    m_engine.reset();
    m_model.reset();
    m_database.reset();
    QSettings().clear();
}

void LibraryEntriesTest::show(const QString &uid)
{
    auto model = std::make_unique<ActionModel>(db(), TaskViewParameters(uid, 0));
    m_view->setModel(model.get(), false);
    m_view->setCurrentProjectUID(uid, 0);
    // Moving the new model in destroys the old one, so this must follow setModel(). In the other
    // order the widget would hold a pointer to a deleted model for a moment.
    m_model = std::move(model);
}

void LibraryEntriesTest::selectInLibrary(int tab, const QString &uid)
{
    item("menu_content_")->setProperty("selectedTab", tab);
    item("menu_content_")->setProperty("selectedUID", uid);
}

// A refused move gives no signal to wait for, so the tests need some other proof that its time has
// passed. Without this wait, a check that nothing changed would succeed simply because the move
// had not run yet.
void LibraryEntriesTest::runDeferredMove()
{
    // Timers of equal delay run in the order they were started: once this
    // one fires, the move (started first) has run.
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy done(&marker, &QTimer::timeout);
    // The 60 ms must not be shorter than the delay of the move itself, or the marker would fire
    // first. The 2000 ms below is only an upper limit for a slow machine.
    marker.start(60);
    QVERIFY(done.wait(2000));
}

// ---- Adding ------------------------------------------------------------------------------

void LibraryEntriesTest::addProject_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("parent"); // empty: top level
    // The selected entry here is a context, which can't be the parent of a project, so the new
    // project is expected at the top level.
    QTest::newRow("contexts tab") << 2 << kAlice << QString();
    QTest::newRow("project selected") << 1 << kProject << kProject;
    // The inbox counts as a project for tasks, but a new project is not placed under it.
    QTest::newRow("inbox selected") << 1 << QStringLiteral("GLOBAL INBOX") << QString();
}

void LibraryEntriesTest::addProject()
{
    QFETCH(int, tab);
    QFETCH(QString, selected);
    QFETCH(QString, parent);
    // Low bits of the former view settings survive the hue.
    selectInLibrary(tab, selected);
    // The signal carries the kind of entry first and its uid second. The uid of the new project is
    // known only from here, and the later queries depend on it.
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    const int before = rows(QStringLiteral("aiprojects"));
    m_view->addProject(0, true);
    QCOMPARE(rows(QStringLiteral("aiprojects")), before + 1);
    QCOMPARE(m_view->selectedLibraryTab(), 1);
    QCOMPARE(chosen.size(), 1);
    const QString uid = chosen.at(0).at(1).toString();
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("P"));
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid=?"), {uid}), QStringLiteral("untitled"));
    const QString storedParent = value(QStringLiteral("select super_uid from aiprojects where uid=?"), {uid});
    // For the two rows without a parent this compares with an empty string, which a NULL super_uid
    // also satisfies.
    QCOMPARE(storedParent, parent);
    QCOMPARE(value(QStringLiteral("select viewsettings from aiprojects where uid=?"), {uid}).toInt(), 2640);
    // Only a top-level project has to be visible in the tree at this point. For the row with a
    // parent the second half is true, so its visibility is left open.
    QVERIFY(m_view->projectModel()->indexForUID(uid).isValid() || !parent.isEmpty());
    // Adding a project ends by opening it for editing; the widget's record of calls shows that the
    // request was made.
    QVERIFY(m_view->recordedCalls().contains(QStringLiteral("editCurrentProject")));
}

void LibraryEntriesTest::addContextSelectsIt()
{
    selectInLibrary(2, kAlice);
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    m_view->addContext(true);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("C"));
    const QString uid = chosen.at(0).at(1).toString();
    // Unlike a project, which takes its parent from the projects tab, the new context goes under
    // the context selected on tab 2. It also becomes the current list at once, which the next two
    // checks confirm.
    QCOMPARE(value(QStringLiteral("select super_uid from aicontexts where uid=?"), {uid}), kAlice);
    QCOMPARE(m_view->currentProjectUID(), uid);
    QCOMPARE(m_view->currentProjectLoadFlag(), 1);
}

// ---- Deleting -----------------------------------------------------------------------------

void LibraryEntriesTest::deletingAnUnusedContextAsksNothing()
{
    QVERIFY(ContextBuilder(db(), QStringLiteral("C EMPTY")).subject(QStringLiteral("Unused")).insert());
    // The context was inserted behind the models' back, so the tree has to be read again before
    // the command. An empty uid asks for the whole tree and not for one row.
    m_view->reloadContext(QString());
    // No answers are scripted, because no question is expected: nothing uses this context.
    ScriptedDialogs dialogs;
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    m_view->deleteContext(QStringLiteral("C EMPTY"));
    QVERIFY(dialogs.questions().isEmpty());
    QCOMPARE(value(QStringLiteral("select deleted_flag from aicontexts where uid=?"), {QStringLiteral("C EMPTY")}).toInt(), 1);
    QCOMPARE(chosen.size(), 1);
    // With the deleted entry gone, the selection falls back to the inbox, announced as a project.
    QCOMPARE(chosen.at(0), (QVariantList{QStringLiteral("P"), QStringLiteral("GLOBAL INBOX")}));
}

void LibraryEntriesTest::deletingAProjectWithSubprojects()
{
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P HOUSE")).name(QStringLiteral("House")).insert());
    // Each sub-project gets one task, so the deletion has to go two steps down: from the house to
    // its sub-projects, and from those to their tasks. The uid serves as the name too.
    for (const char *sub : {"P ROOF", "P CELLAR"}) {
        QVERIFY(ProjectBuilder(db(), QLatin1String(sub)).name(QLatin1String(sub)).parent(QStringLiteral("P HOUSE")).insert());
        QVERIFY(TaskBuilder(db(), QLatin1String(sub) + QStringLiteral(" TASK"))
                    .name(QStringLiteral("work"))
                    .project(QLatin1String(sub))
                    .insert());
    }
    m_view->reloadProject(QString());
    const int logBefore = rows(QStringLiteral("aisynclog"));
    // The scripted answer 1 confirms the question; the test below uses 0 to decline it.
    ScriptedDialogs dialogs({1});
    m_view->deleteProject(QStringLiteral("P HOUSE"));
    QCOMPARE(dialogs.questions().size(), 1);
    // Only the end of the text is compared, so the wording before this sentence may vary. The
    // sentence about sub-projects appears here because the house has no tasks of its own.
    QVERIFY(dialogs.questions().at(0).informativeText.endsWith(
        QStringLiteral("This Project contains Sub-Projects that will also be deleted.")));
    // Deletion marks rows with deleted_flag=1 and keeps them in the table, so the test counts
    // marked rows instead of missing ones.
    QCOMPARE(rows(QStringLiteral("aiprojects"), QStringLiteral("deleted_flag=1 and uid in ('P HOUSE','P ROOF','P CELLAR')")), 3);
    QCOMPARE(rows(QStringLiteral("aiitems"), QStringLiteral("deleted_flag=1 and uid in ('P ROOF TASK','P CELLAR TASK')")), 2);
    // Three projects and two tasks, each logged.
    QCOMPARE(rows(QStringLiteral("aisynclog")) - logBefore, 5);
    QVERIFY(!m_view->projectModel()->indexForUID(QStringLiteral("P HOUSE")).isValid());
}

void LibraryEntriesTest::projectQuestionNamesTheProject()
{
    // The task makes the garden non-empty, which selects the wording about remaining items that is
    // checked below.
    QVERIFY(TaskBuilder(db(), QStringLiteral("T SEEDS")).name(QStringLiteral("Buy seeds")).project(kGarden).insert());
    ScriptedDialogs dialogs({0});
    m_view->deleteProject(kGarden);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Delete Project 'Garden'"));
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("Delete Project 'Garden'"));
    QCOMPARE(dialogs.questions().at(0).okButton, QStringLiteral("Delete Project"));
    QVERIFY(dialogs.questions().at(0).informativeText.endsWith(
        QStringLiteral("This Project still has items. All items in this project will also be deleted.")));
    // Declining must leave both the task and the project unmarked, so the question has to be asked
    // before anything is written.
    QCOMPARE(value(QStringLiteral("select deleted_flag from aiitems where uid='T SEEDS'")).toInt(), 0);
    QCOMPARE(rows(QStringLiteral("aiprojects"), QStringLiteral("uid=? and deleted_flag=1"), {kGarden}), 0);
}

void LibraryEntriesTest::reservedOrNoSelectionDeletesNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("selected");
    QTest::newRow("review list") << 0 << QStringLiteral("INTERNAL REVIEW TODAY");
    QTest::newRow("inbox") << 0 << QStringLiteral("GLOBAL INBOX");
    QTest::newRow("nothing") << 1 << QString();
}

void LibraryEntriesTest::reservedOrNoSelectionDeletesNothing()
{
    QFETCH(int, tab);
    QFETCH(QString, selected);
    selectInLibrary(tab, selected);
    const int logBefore = rows(QStringLiteral("aisynclog"));
    // An agreeing answer is prepared although no question should come. If the command did ask, it
    // would be confirmed and the deletion would show up in the sync log as well.
    ScriptedDialogs dialogs({1});
    m_view->_deleteSelectedItemFromLibrary();
    QVERIFY(dialogs.questions().isEmpty());
    QCOMPARE(rows(QStringLiteral("aisynclog")), logBefore);
    // Edit mode ends once even when there is nothing to delete.
    QCOMPARE(item("mapLayoutItem")->property("endEditModeCalls").toInt(), 1);
}

void LibraryEntriesTest::inboxCountFollowsTheLevel()
{
    QSqlQuery lock(db());
    QVERIFY(lock.exec(QStringLiteral("update aiitems set protectionlevel=3 where uid='T DEPOSIT'")));
    // The task was locked by plain SQL and nothing was reloaded, yet the count already leaves it
    // out. At level 0 the inbox counts 1, and at level 3 the locked task joins in and makes it 2.
    QCOMPARE(m_view->projectCounterForUID(QStringLiteral("GLOBAL INBOX")).toInt(), 1);
    m_view->setLibraryAuthenticationLevel(3);
    QCOMPARE(m_view->projectCounterForUID(QStringLiteral("GLOBAL INBOX")).toInt(), 2);
}

void LibraryEntriesTest::deauthorizingOnTheDashboardRelocksTheLibrary()
{
    QSqlQuery lock(db());
    QVERIFY(lock.exec(QStringLiteral("update aiitems set protectionlevel=3 where uid='T TILES'")));
    QVERIFY(lock.prepare(QStringLiteral("update aiprojects set protectionlevel=3 where uid=?")));
    lock.addBindValue(kGarden);
    QVERIFY(lock.exec());
    // A list that is neither a project nor a context is shown on purpose: relocking the trees must
    // not depend on what kind of list is open.
    show(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
    m_view->reloadLibrary();
    QVERIFY(!m_view->projectModel()->indexForUID(kGarden).isValid());
    // Taken at level 0, so the locked task is not in it. The count has to be one higher after
    // unlocking and return to this exact value after relocking.
    const int locked = m_view->projectCounterForUID(kProject).toInt();
    m_view->setLibraryAuthenticationLevel(3);
    // The widget's level changes first and the model follows with its delayed reload. The checks
    // after this line need the rebuilt tree, so the wait has to come before them.
    QTRY_COMPARE(m_view->projectModel()->authenticationLevel(), 3);
    QCOMPARE(m_view->projectCounterForUID(kProject).toInt(), locked + 1);
    QVERIFY(m_view->projectModel()->indexForUID(kGarden).isValid());
    // Whatever list is shown, the three trees take the lower level again.
    m_view->deauthorizeButtonPressed();
    // The widget's own level is lowered within the call and needs no waiting; the three models
    // follow with the reload.
    QCOMPARE(m_view->libraryAuthenticationLevel(), 0);
    QTRY_COMPARE(m_view->projectModel()->authenticationLevel(), 0);
    QCOMPARE(m_view->focusModel()->authenticationLevel(), 0);
    QCOMPARE(m_view->contextModel()->authenticationLevel(), 0);
    QCOMPARE(m_view->projectCounterForUID(kProject).toInt(), locked);
    QVERIFY(!m_view->projectModel()->indexForUID(kGarden).isValid());
    QVERIFY(!m_view->focusModel()->indexForUID(kGarden).isValid());
    // Nothing was written: the project is only out of sight.
    QCOMPARE(rows(QStringLiteral("aiprojects"), QStringLiteral("uid=? and (deleted_flag=0 or deleted_flag is null)"),
                  {kGarden}),
             1);
}

void LibraryEntriesTest::protectedProjectShowsWhenTheTreesRebuild()
{
    QSqlQuery lock(db());
    QVERIFY(lock.prepare(QStringLiteral("update aiprojects set protectionlevel=3 where uid=?")));
    lock.addBindValue(kGarden);
    QVERIFY(lock.exec());
    m_view->reloadLibrary();
    ProjectListModel *projects = m_view->projectModel();
    QVERIFY(!projects->indexForUID(kGarden).isValid());

    // The delay opens a gap between the new level and the rebuilt tree. With the 0 ms from init()
    // the two states would be harder to tell apart.
    m_view->setAuthenticationReloadDelay(50);
    m_view->setLibraryAuthenticationLevel(3);
    // The level answers at once; the tree shows the project once it rebuilt.
    QCOMPARE(m_view->libraryAuthenticationLevel(), 3);
    // Must run before anything returns to the event loop, since the pending rebuild would
    // otherwise get its chance. QTRY_VERIFY on the next line does process events and lets it
    // happen.
    QVERIFY(!projects->indexForUID(kGarden).isValid());
    QTRY_VERIFY(projects->indexForUID(kGarden).isValid());
}

// ---- Trees ------------------------------------------------------------------------------

namespace {

// Reads the rows from top to bottom without descending into children. That is enough because the
// model is flat: sub-projects are rows of their own, and those under a collapsed project are
// missing from the list.
QStringList shownUIDs(const ProjectListModel *model)
{
    QStringList uids;
    for (int row = 0; row < model->rowCount(); ++row)
        uids << model->index(row, ProjectListModel::UidColumn).data().toString();
    return uids;
}

} // namespace

void LibraryEntriesTest::loadOptionsChooseTheProjects()
{
    // The three run states 1, 2 and 3 are matched by the three load options below, in the same
    // order. With true, false, false only the project with state 1 passes.
    for (const auto &project : {qMakePair(QStringLiteral("P PAUSED"), 1), qMakePair(QStringLiteral("P CANCELED"), 2),
                                qMakePair(QStringLiteral("P DONE"), 3)})
        QVERIFY(ProjectBuilder(db(), project.first).name(project.first).with(QStringLiteral("runstatus"), project.second).insert());
    QSignalSpy focusReloads(m_view->focusModel(), &ProjectListModel::projectListDidReload);
    m_view->presetProjectLoadOptions(true, false, false);
    m_view->reloadProject(QString());
    const QStringList shown = shownUIDs(m_view->projectModel());
    QVERIFY(shown.contains(QStringLiteral("P PAUSED")));
    QVERIFY(!shown.contains(QStringLiteral("P CANCELED")));
    QVERIFY(!shown.contains(QStringLiteral("P DONE")));
    const int afterFull = focusReloads.size();
    QVERIFY(afterFull > 0);

    // One row re-read: the tree keeps its shape, the focus tree reloads.
    QSqlQuery rename(db());
    QVERIFY(rename.exec(QStringLiteral("update aiprojects set name='Back garden' where uid='P GARDEN'")));
    // Created after the full reload, so its expected count of 0 covers just the single-row reload.
    // The focus spy has been running since before, hence the comparison with afterFull.
    QSignalSpy projectReloads(m_view->projectModel(), &ProjectListModel::projectListDidReload);
    m_view->reloadProject(kGarden);
    QCOMPARE(projectReloads.size(), 0);
    QVERIFY(focusReloads.size() > afterFull);
    const QModelIndex garden = m_view->projectModel()->indexForUID(kGarden);
    // indexForUID() need not return an index in the name column, so the name is fetched from
    // column 0 of the same row.
    QCOMPARE(garden.sibling(garden.row(), 0).data().toString(), QStringLiteral("Back garden"));
}

void LibraryEntriesTest::searchWithoutTheList()
{
    selectInLibrary(1, QString());
    m_view->reloadLibrarySectionForSearch(QStringLiteral("Kitch"));
    // The search text matches the kitchen and not the garden, so the garden must drop out of the
    // tree. The list is asked once to take the focus back after the reload.
    QCOMPARE(item("menu_content_")->property("refocusCalls").toInt(), 1);
    QVERIFY(!shownUIDs(m_view->projectModel()).contains(kGarden));
    // Without the list the tree is still reloaded, and an empty text drops
    // the filter.
    item("menu_content_")->setProperty("selectedTab", 1);
    QQuickItem *list = item("menu_content_");
    list->setObjectName(QStringLiteral("gone"));
    m_view->reloadLibrarySectionForSearch(QString());
    list->setObjectName(QStringLiteral("menu_content_"));
    QVERIFY(!shownUIDs(m_view->projectModel()).contains(kGarden));
}

void LibraryEntriesTest::collapseFollowsTheTab()
{
    selectInLibrary(0, QString());
    // The section name alone doesn't say which tree is meant; the selected tab decides. On tab 0
    // the command reaches the focus model.
    m_view->collapseLibrarySection(QStringLiteral("GLOBAL REVIEW"));
    QVERIFY(m_view->focusModel()->collapsedFocuses().contains(QStringLiteral("GLOBAL REVIEW")));
    QVERIFY(!shownUIDs(m_view->focusModel()).contains(QStringLiteral("INTERNAL REVIEW NEXT STEPS")));
    m_view->expandLibrarySection(QStringLiteral("GLOBAL REVIEW"));
    QVERIFY(shownUIDs(m_view->focusModel()).contains(QStringLiteral("INTERNAL REVIEW NEXT STEPS")));

    QSqlQuery pause(db());
    // A paused project is not active, so expanding the active projects should leave exactly this
    // one collapsed.
    QVERIFY(pause.exec(QStringLiteral("update aiprojects set runstatus=1 where uid='P GARDEN'")));
    // Expanding the active projects is a projects-tab command only.
    m_view->libraryExpandActive();
    // Tab 0 is still selected, so the library command does nothing, while
    // projectTreeExpandActive() below works on the project tree whatever tab is selected.
    QVERIFY(m_view->projectModel()->collapsedProjects().isEmpty());
    m_view->projectTreeExpandActive();
    QCOMPARE(m_view->projectModel()->collapsedProjects(), QStringList{kGarden});
    // Clears the collapsed state left by the direct call. Otherwise the next comparison would hold
    // even if the library command had no effect.
    m_view->projectTreeExpandAll();
    selectInLibrary(1, QString());
    m_view->libraryExpandActive();
    QCOMPARE(m_view->projectModel()->collapsedProjects(), QStringList{kGarden});
    // A tab outside 0 to 2 collapses nothing.
    selectInLibrary(5, QString());
    m_view->collapseLibrarySection(kProject);
    QCOMPARE(m_view->projectModel()->collapsedProjects(), QStringList{kGarden});
}

void LibraryEntriesTest::collapsedProjectSurvivesARestart()
{
    // Collapsing hides children, so the kitchen needs a sub-project whose row can disappear.
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P ROOF")).name(QStringLiteral("Roof")).parent(kProject).insert());
    m_view->reloadProject(QString());
    selectInLibrary(1, QString());
    m_view->collapseLibrarySection(kProject);
    QVERIFY(!shownUIDs(m_view->projectModel()).contains(QStringLiteral("P ROOF")));
    // A new start: new models read the stored state.
    ProjectListModel again(db(), QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    QVERIFY(again.collapsedProjects().contains(kProject));
    QVERIFY(!shownUIDs(&again).contains(QStringLiteral("P ROOF")));
    QVERIFY(shownUIDs(&again).contains(kProject));
}

// ---- Moving tasks -----------------------------------------------------------------------

void LibraryEntriesTest::moveTakesTheSubtasksAlong()
{
    // Guarded pointers turn null if a record is deleted by its receiver, so the check below can
    // fail cleanly instead of reading freed memory.
    QList<QPointer<UndoRedoObject>> made;
    connect(m_view, &AIActionMapWidget::undoableActionTriggered, this,
            [&made](UndoRedoObject *record) { made << record; });
    // Connected after the lambda above. Slots run in the order of connection, so once this spy
    // counts a record the list already holds it.
    QSignalSpy records(m_view, &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(m_view, SIGNAL(itemCountInListChanged(QString, QString)));
    const int logBefore = rows(QStringLiteral("aisynclog"));
    m_view->moveAIItemToAIProject(kMeasure, kGarden);
    QTRY_COMPARE(records.size(), 1);
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kMeasure}), kGarden);
    // In the fixture the laser task lies under the measuring task, which lies under the cabinets.
    // The moved task loses its parent, because that one stays behind in the kitchen, while the
    // laser task keeps its own and changes only the project.
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid=?"), {kMeasure}), QString());
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kLaser}), kGarden);
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid=?"), {kLaser}), kMeasure);
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kCabinets}), kProject);
    // One log entry for the moved task and one for its subtask; the cabinets are untouched and add
    // none.
    QCOMPARE(rows(QStringLiteral("aisynclog")) - logBefore, 2);

    QCOMPARE(made.size(), 1);
    UndoRedoObject *record = made.at(0);
    QVERIFY(record);
    QCOMPARE(record->actionType(), int(UndoRedoObject::NewParent));
    QCOMPARE(record->itemUID(), kMeasure);
    QCOMPARE(record->changedField(), QStringLiteral("super_uid"));
    QCOMPARE(record->oldValue().toString(), kCabinets);
    QCOMPARE(record->newValue().toString(), QString());
    // The record describes a change of parent, from the cabinets to none, so the projects travel
    // in the extra value: the former one first, then the new one.
    QCOMPARE(record->extraValue().toStringList(), (QStringList{kProject, kGarden}));
    // One recount for each project involved, the one left first and the one entered second.
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0).at(1).toString(), kProject);
    QCOMPARE(counts.at(1).at(1).toString(), kGarden);
    // The shown project no longer lists the moved tasks.
    QVERIFY(!m_model->indexForUID(kMeasure, QString()).isValid());
}

void LibraryEntriesTest::moveInsideTheProjectOnlyDetaches()
{
    QList<QPointer<UndoRedoObject>> made;
    connect(m_view, &AIActionMapWidget::undoableActionTriggered, this,
            [&made](UndoRedoObject *record) { made << record; });
    QSignalSpy records(m_view, &AIActionMapWidget::undoableActionTriggered);
    // The target is the project the task is already in. The move is still carried out: it takes
    // the task out from under its parent, and the undo record names the same project twice.
    m_view->moveAIItemToAIProject(kLaser, kProject);
    QTRY_COMPARE(records.size(), 1);
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid=?"), {kLaser}), QString());
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kLaser}), kProject);
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid=?"), {kMeasure}), kCabinets);
    QVERIFY(made.value(0));
    QCOMPARE(made.at(0)->extraValue().toStringList(), (QStringList{kProject, kProject}));
}

void LibraryEntriesTest::moveBetweenHiddenProjectsRereadsTheNode()
{
    show(QStringLiteral("GLOBAL INBOX"));
    // Placed after show(), which replaced m_model; a spy on the earlier model would never see a
    // reset of the inbox list.
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy counts(m_view, SIGNAL(itemCountInListChanged(QString, QString)));
    m_view->moveAIItemToAIProject(kMeasure, kGarden, QString(), true);
    // Both hidden projects still have their counts announced. Waiting for the two signals also
    // makes sure the move has run before the resets are checked.
    QTRY_COMPARE(counts.size(), 2);
    // Neither project is shown: the list is not rebuilt (the task's own row
    // is re-read only where a list holds it).
    QCOMPARE(resets.size(), 0);
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kLaser}), kGarden);
}

void LibraryEntriesTest::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("completed archive") << QStringLiteral("GLOBAL COMPLETED");
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED");
    QTest::newRow("review list") << QStringLiteral("INTERNAL REVIEW TODAY");
    QTest::newRow("unknown") << QStringLiteral("P NOWHERE");
    QTest::newRow("empty") << QString();
}

void LibraryEntriesTest::refusedTargets()
{
    QFETCH(QString, target);
    QSignalSpy records(m_view, &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(m_view, SIGNAL(itemCountInListChanged(QString, QString)));
    const int logBefore = rows(QStringLiteral("aisynclog"));
    m_view->moveAIItemToAIProject(kMeasure, target);
    runDeferredMove();
    // No undo record, no recount, no log entry and unchanged columns: a refused target must leave
    // no trace in any of them.
    QCOMPARE(records.size(), 0);
    QCOMPARE(counts.size(), 0);
    QCOMPARE(rows(QStringLiteral("aisynclog")), logBefore);
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kMeasure}), kProject);
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid=?"), {kMeasure}), kCabinets);

    // The inbox is a project: a task may go there.
    m_view->moveAIItemToAIProject(kMeasure, QStringLiteral("GLOBAL INBOX"));
    QTRY_COMPARE(records.size(), 1);
    QCOMPARE(value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {kLaser}),
             QStringLiteral("GLOBAL INBOX"));
}

void LibraryEntriesTest::projectUnderItsOwnDescendantStays()
{
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P HOUSE")).name(QStringLiteral("House")).insert());
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P ROOF")).name(QStringLiteral("Roof")).parent(QStringLiteral("P HOUSE")).insert());
    m_view->reloadProject(QString());
    const int logBefore = rows(QStringLiteral("aisynclog"));
    // The new parent is the first argument and the project to move the second, the reverse of
    // moveAIItemToAIProject(). So this call tries to put the house under its own sub-project,
    // which would close a loop, and it is refused without a log entry.
    m_view->moveAIProjectToAIProject(QStringLiteral("P ROOF"), QStringLiteral("P HOUSE"));
    QCOMPARE(value(QStringLiteral("select super_uid from aiprojects where uid='P HOUSE'")), QString());
    QCOMPARE(rows(QStringLiteral("aisynclog")), logBefore);
    // The counterpart that is allowed: the garden goes under the house, as the argument order
    // above implies.
    m_view->moveAIProjectToAIProject(QStringLiteral("P HOUSE"), kGarden);
    QCOMPARE(value(QStringLiteral("select super_uid from aiprojects where uid=?"), {kGarden}), QStringLiteral("P HOUSE"));
}

void LibraryEntriesTest::aProjectMovedIntoTheShownOneShowsAsItsSection()
{
    // The kitchen is shown, as the task list shows it, its sub-projects as
    // sections.
    TaskViewParameters parameters(kProject, 0);
    parameters.inPlaceSubfoldersFilter = TaskViewParameters::SubProjects;
    auto model = std::make_unique<ActionModel>(db(), parameters);
    m_view->setModel(model.get(), false);
    m_model = std::move(model);
    // Section headers are ordinary rows that share one reserved uid, so they are recognised by
    // that uid and told apart by the title in column 0. The lambda reads m_model anew on each
    // call, which the waiting checks need.
    const auto sections = [this] {
        QStringList names;
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->index(row, ActionModel::UidColumn).data().toString() == ReservedUids::kSectionHeader)
                names << m_model->index(row, 0).data().toString();
        return names;
    };
    QVERIFY(!sections().contains(QStringLiteral("Garden")));
    QVERIFY(m_view->dropOnLibraryEntry(QStringLiteral("project"), kGarden, kProject, QStringLiteral("P"), QString()));
    QCOMPARE(value(QStringLiteral("select super_uid from aiprojects where uid=?"), {kGarden}), kProject);
    QTRY_VERIFY(sections().contains(QStringLiteral("Garden")));
    // Dropped on the library's background it goes to the top level, and its
    // section goes from the kitchen's list.
    QVERIFY(m_view->dropOnLibraryEntry(QStringLiteral("project"), kGarden, QString(), QString(), QString()));
    QTRY_VERIFY(!sections().contains(QStringLiteral("Garden")));
}

void LibraryEntriesTest::dropsOntoTheLibrary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetType");
    QTest::addColumn<bool>("accepted");
    // Where the drop shows: table, column, row, value after the drop.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // The row to inspect need not be the dragged one. Task rows drag the measuring task but look
    // at the laser task under it, so an accepted drop onto the garden passes only if the subtask
    // went along.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("expected");
    const QString house = QStringLiteral("P HOUSE");
    const QString roof = QStringLiteral("P ROOF");
    const QString projects = QStringLiteral("aiprojects");
    const QString contexts = QStringLiteral("aicontexts");
    const QString tasks = QStringLiteral("aiitems");
    const QString parent = QStringLiteral("super_uid");
    const QString project = QStringLiteral("aiprojects_uid");
    const QString P = QStringLiteral("P");
    const QString C = QStringLiteral("C");
    QTest::newRow("project onto project") << "project" << kGarden << house << P << true << projects << parent << kGarden << house;
    // Refused rows expect the value from before the drop: an empty parent for a top-level project
    // or context, and the kitchen for the task.
    QTest::newRow("project onto itself") << "project" << kGarden << kGarden << P << false << projects << parent << kGarden << QString();
    QTest::newRow("project under its descendant") << "project" << house << roof << P << false << projects << parent << house << QString();
    QTest::newRow("project onto the trash") << "project" << kGarden << "GLOBAL DELETED"
                                            << "F" << false << projects << parent << kGarden << QString();
    QTest::newRow("project onto a context") << "project" << kGarden << kAlice << C << false << projects << parent << kGarden << QString();
    // Uses the roof because it has a parent to lose. With a project that is already at the top
    // level the stored value would not change.
    QTest::newRow("project onto the background") << "project" << roof << QString() << QString() << true << projects << parent << roof << QString();
    QTest::newRow("context onto context") << "context" << kStore << kAlice << C << true << contexts << parent << kStore << kAlice;
    QTest::newRow("context onto itself") << "context" << kStore << kStore << C << false << contexts << parent << kStore << QString();
    QTest::newRow("context onto a project") << "context" << kStore << kGarden << P << false << contexts << parent << kStore << QString();
    QTest::newRow("task onto project") << "task" << kMeasure << kGarden << P << true << tasks << project << kLaser << kGarden;
    QTest::newRow("task onto the inbox") << "task" << kMeasure << "GLOBAL INBOX"
                                         << "I" << true << tasks << project << kLaser << "GLOBAL INBOX";
    QTest::newRow("task onto a review list") << "task" << kMeasure << "INTERNAL REVIEW NEXT STEPS"
                                             << "I" << false << tasks << project << kLaser << kProject;
    QTest::newRow("task onto the trash") << "task" << kMeasure << "GLOBAL DELETED"
                                         << "F" << false << tasks << project << kLaser << kProject;
    QTest::newRow("task onto a context") << "task" << kMeasure << kAlice << C << false << tasks << project << kLaser << kProject;
    QTest::newRow("task onto the background") << "task" << kMeasure << QString() << QString() << false << tasks << project << kLaser << kProject;
    // Apart from the kind this equals the first row, which is accepted, so the refusal can only
    // come from the unknown kind.
    QTest::newRow("unknown kind") << "lane" << kGarden << house << P << false << projects << parent << kGarden << QString();
}

void LibraryEntriesTest::dropsOntoTheLibrary()
{
    QFETCH(QString, kind);
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QString, targetType);
    QFETCH(bool, accepted);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(QString, expected);
    // Every data row starts on a fresh database, so the house and the roof under it are inserted
    // each time, also for rows that don't use them.
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P HOUSE")).name(QStringLiteral("House")).insert());
    QVERIFY(ProjectBuilder(db(), QStringLiteral("P ROOF")).name(QStringLiteral("Roof")).parent(QStringLiteral("P HOUSE")).insert());
    m_view->reloadLibrary();
    QSignalSpy records(m_view, &AIActionMapWidget::undoableActionTriggered);
    const int logBefore = rows(QStringLiteral("aisynclog"));

    // The list asks before it marks a row, and the drop asks again.
    QCOMPARE(m_view->libraryAcceptsDrop(kind, dragged, target, targetType), accepted);
    QCOMPARE(m_view->dropOnLibraryEntry(kind, dragged, target, targetType, QString()), accepted);
    // A task drop returns its answer before the move has run, so the database is read only after
    // the wait. Refused task drops wait too, to show that nothing comes later.
    if (kind == QLatin1String("task"))
        runDeferredMove();
    QCOMPARE(value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table + QStringLiteral(" where uid=?"),
                   {row}),
             expected);
    if (!accepted) {
        QCOMPARE(rows(QStringLiteral("aisynclog")), logBefore);
        QCOMPARE(records.size(), 0);
    } else {
        // Only the growth of the log is checked, since the number of entries depends on what was
        // dragged. Task moves give one undo record, while project and context drops give none.
        QVERIFY(rows(QStringLiteral("aisynclog")) > logBefore);
        QCOMPARE(records.size(), kind == QLatin1String("task") ? 1 : 0);
    }
}

void LibraryEntriesTest::overdueMoveReloadRules()
{
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    QSignalSpy reloads(m_view, &AIActionMapWidget::itemListNeedsReload);
    // The way of reloading depends on the shown list. With the kitchen it goes through the
    // selection signal, and with the today review below it goes through itemListNeedsReload. The
    // spies keep counting, so the second half expects the selection count to remain at 1.
    m_view->moveAllOverdueToToday();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0), (QVariantList{QStringLiteral("P"), QStringLiteral("P")}));
    QCOMPARE(reloads.size(), 0);

    show(QStringLiteral("INTERNAL REVIEW TODAY"));
    m_view->moveAllOverdueToToday();
    QCOMPARE(reloads.size(), 1);
    QCOMPARE(chosen.size(), 1);

    // Emptying the trash while the inbox is shown recounts it only.
    show(QStringLiteral("GLOBAL INBOX"));
    QSignalSpy counts(m_view, SIGNAL(itemCountInListChanged(QString, QString)));
    // The completed tasks have to be in the trash before emptying it can act on them. The reset
    // spy is made after this call, so it watches emptyTrash() alone.
    m_view->moveAllCompletedToTrash();
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_view->emptyTrash();
    // Three recounts for the two commands together, the last one for the trash itself.
    QCOMPARE(counts.size(), 3);
    QCOMPARE(counts.at(2).at(1).toString(), QStringLiteral("GLOBAL DELETED"));
    QCOMPARE(resets.size(), 0);
    // The completed task is marked 1 on its way into the trash and 2 when the trash is emptied.
    // Its row stays in the table even then.
    QCOMPARE(rows(QStringLiteral("aiitems"), QStringLiteral("uid=? and deleted_flag=2"), {kSink}), 1);
}

void LibraryEntriesTest::completedMovedToTheTrashLeaveTheShownList_data()
{
    QTest::addColumn<QString>("list");
    // The first task is already completed in the fixture; the second is still open and is
    // completed by the test, which the tick column says.
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("tick");
    QTest::newRow("a project's recently completed") << kProject << kSink << false;
    QTest::newRow("a task just ticked in the inbox") << QStringLiteral("GLOBAL INBOX") << kPlumber << true;
}

void LibraryEntriesTest::completedMovedToTheTrashLeaveTheShownList()
{
    QFETCH(QString, list);
    QFETCH(QString, task);
    QFETCH(bool, tick);
    TaskViewParameters parameters(list, 0);
    // Without this option the completed task would not be listed, and its disappearance later
    // would prove nothing.
    parameters.showRecentlyCompleted = true;
    auto model = std::make_unique<ActionModel>(db(), parameters);
    m_view->setModel(model.get(), false);
    m_view->setCurrentProjectUID(list, 0);
    m_model = std::move(model);
    if (tick) {
        // Ticked where it is shown: the row stays, completed.
        QSqlQuery complete(db());
        QVERIFY(complete.exec(QStringLiteral("update aiitems set completed_dt = '2026-03-04 09:00:00 +0000' where uid = '")
                              + task + QLatin1Char('\'')));
        // The completion was written straight to the table, so the model has to read this one row
        // again. A full rebuild would not show that a task ticked in place keeps its row.
        m_model->reloadItemWithUID(task, false);
    }
    // Completed, and still in the list,
    QVERIFY(m_model->indexForUID(task, QString()).isValid());
    // until the completed tasks go to the trash.
    m_view->moveAllCompletedToTrash();
    QCOMPARE(value(QStringLiteral("select deleted_flag from aiitems where uid=?"), {task}), QStringLiteral("1"));
    QVERIFY(!m_model->indexForUID(task, QString()).isValid());
    // For the kitchen, another task must still be listed, so the list was not just emptied. For
    // the inbox the first half is true and nothing more is asked.
    QVERIFY(list != kProject || m_model->indexForUID(kElectrician, QString()).isValid());
}

void LibraryEntriesTest::backstageOpensTheSamePlace()
{
    QQuickItem *root = item("mapLayoutItem");
    m_view->showBackstage();
    // With or without a page name the call ends in the same function of the scene's root item, so
    // its counter reaches 2.
    m_view->showBackstage(QStringLiteral("PRINT"));
    QCOMPARE(root->property("showBackstageCalls").toInt(), 2);
}

KESTRUNE_TEST(LibraryEntriesTest)
#include "libraryentriestest.moc"
