/*
 * Runs the task list controller's commands and compares what they leave in the database, which
 * signals they send and how often the view is rebuilt. Every run gets a newly opened library and a
 * new controller from init(). A test usually shows a list with load(), marks rows with select(),
 * gives the command and then reads the outcome. Showing comes before selecting, because select()
 * looks the UIDs up in the model shown at that moment. Trash questions, bar reloads and some
 * rebuilds happen later in the event loop, so those tests wait before they compare.
 */
#include "app/xahelper.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "support/contextlinkbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

QString cellTasklistcommands(const QSqlDatabase &db, const QString &uid, const QString &column)
{
    QSqlQuery query(db);
    // A column name cannot be bound as a value, so it is joined into the statement; the UID is
    // bound.
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString();
}

using Pair = QPair<QString, QString>;

// Turns recorded itemCountInListChanged signals into (task UID, list UID) pairs in the order they
// were sent, so a test can compare the whole sequence. Deleting P2 gives (P2, empty) and then
// (empty, "GLOBAL DELETED"). The alias Pair also keeps the comma of the template arguments out of
// the QCOMPARE macro, which would take it for an argument separator.
QList<Pair> counts(const QSignalSpy &spy)
{
    QList<Pair> pairs;
    for (const QList<QVariant> &call : spy)
        pairs << Pair(call.at(0).toString(), call.at(1).toString());
    return pairs;
}

} // namespace

// The task list's commands: the filter setters and getters, the top bar's
// modes, deleting and the trash with their questions, and the review dates,
// durations and progress written on the selection.
class TaskListCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typeFilterMenus_data();
    void typeFilterMenus();
    void filterSetters_data();
    void filterSetters();
    void showCompletedButtonReloadsOnce();
    void authenticationLevel_data();
    void authenticationLevel();
    void resetSearchKeepsTheList();
    void topBarModes_data();
    void topBarModes();
    void forwarders();

    void trashQuestions_data();
    void trashQuestions();
    void emptyTrashReloadsOnlyAShownTrash_data();
    void emptyTrashReloadsOnlyAShownTrash();
    void moveCompletedToTrash_data();
    void moveCompletedToTrash();
    void deleteOfAnotherProjectKeepsTheList();
    void undoAndRedoOfADelete();
    void deletingARepeatDateAsksForTheSeries_data();
    void deletingARepeatDateAsksForTheSeries();

    void reviewDateOnThreeRows();
    void reviewDateWithoutSelection();
    void somedayStoresNoDate();
    void reviewDateInNextStepsRelaysTheBars();
    void reviewDateFromThePanelMenuWritesThePanel();
    void durationRefresh_data();
    void durationRefresh();

private:
    void load(const QString &uid, int loadflag = 0);
    void select(const QStringList &uids);
    // A running total for the current view. Tests note it before a command and compare the
    // difference, so the builds made by load() do not matter.
    int rebuilds() const { return m_controller->actionMapWidget()->sceneBuildCount(); }

    // Declared before the controller, so that the controller is destroyed first if the members go
    // down together.
    Library m_library;
    std::unique_ptr<AIActionDockWidget> m_controller;
};

void TaskListCommandsTest::init()
{
    // QSignalSpy can only record an argument whose type is known to the meta-type system; this
    // makes the model pointer known before a spy is created.
    qRegisterMetaType<ActionModel *>();
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_controller = m_library.makeController();
}

void TaskListCommandsTest::cleanup()
{
    // The controller goes before the library is closed, since it works on the library's database.
    // This also drops the lambda connections the tests made on its signals.
    m_controller.reset();
    m_library.close();
}

void TaskListCommandsTest::load(const QString &uid, int loadflag)
{
    m_controller->reloadItemsBySelection(uid, true, loadflag, 0, 0, QString(), 0);
}

void TaskListCommandsTest::select(const QStringList &uids)
{
    // Fetched on each call and not kept, because a reload may have put another model behind the
    // view since the last selection.
    QItemSelectionModel *selection = m_controller->actionMapWidget()->selectionModel();
    selection->clear();
    // Rows are added one by one in the order given, which reviewDateOnThreeRows relies on when it
    // compares the records. A UID the model does not show gives an invalid index, which selects
    // nothing.
    for (const QString &uid : uids)
        selection->select(m_controller->model()->indexForUID(uid, QString()),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// ---- Filters -----------------------------------------------------------------

void TaskListCommandsTest::typeFilterMenus_data()
{
    // The flag adds up the ticked types: action 1, information 2, decision 4, intelligent 8. The
    // first row ticks three and expects 1 + 2 + 4 = 7.
    QTest::addColumn<bool>("action");
    QTest::addColumn<bool>("information");
    QTest::addColumn<bool>("decision");
    QTest::addColumn<bool>("intelligent");
    QTest::addColumn<int>("aidflag");
    QTest::addColumn<int>("hideStructure");
    // With the three plain types ticked (7) or nothing ticked (0) the list stays nested, so the
    // model's structure flag is 0. The narrower filters and the intelligent one show it flat,
    // which is 1.
    QTest::newRow("viewAIDFilterOff") << true << true << true << false << 7 << 0;
    QTest::newRow("nothing ticked") << false << false << false << false << 0 << 0;
    QTest::newRow("viewAIDFilterIntelligent") << false << false << false << true << 8 << 1;
    QTest::newRow("viewAIDFilterToggleAction") << true << false << false << false << 1 << 1;
    QTest::newRow("viewAIDFilterToggleInformation") << false << true << false << false << 2 << 1;
    QTest::newRow("viewAIDFilterToggleDecision") << false << false << true << false << 4 << 1;
}

void TaskListCommandsTest::typeFilterMenus()
{
    QFETCH(bool, action);
    QFETCH(bool, information);
    QFETCH(bool, decision);
    QFETCH(bool, intelligent);
    QFETCH(int, aidflag);
    QFETCH(int, hideStructure);
    load(kPlan);
    // Start from a filter none of the rows give.
    m_controller->updateAIDByMenuSelection(true, false, true, false);
    // Action and decision give 1 + 4 = 5. As no data row expects 5, the next call is a real change
    // in each row and must rebuild once.
    QCOMPARE(m_controller->actionMapWidget()->aidflag(), 5);
    const int before = rebuilds();
    m_controller->updateAIDByMenuSelection(action, information, decision, intelligent);
    QCOMPARE(m_controller->actionMapWidget()->aidflag(), aidflag);
    QCOMPARE(rebuilds(), before + 1);
    // The view's own flag was checked above; this makes sure the rebuilt model was given the same
    // one.
    QCOMPARE(m_controller->model()->aidFlag(), aidflag);
    QCOMPARE(m_controller->model()->showTaskStructureFlag(), hideStructure);
    // The structure setting itself is untouched by the type filter.
    QVERIFY(m_controller->showTaskStructure());
    // The same choice again does not rebuild.
    m_controller->updateAIDByMenuSelection(action, information, decision, intelligent);
    QCOMPARE(rebuilds(), before + 1);
}

void TaskListCommandsTest::filterSetters_data()
{
    // The two flags mean different things per setter: "completed" and "structure" read only the
    // first, "inplace" takes projects and contexts, and "scope" ignores both and passes "stored"
    // itself.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("reloads");
    // Completed: starts with open tasks only (1).
    QTest::newRow("completed on") << "completed" << true << false << 3 << true;
    // Asking for the state already in force must store the same value and leave the view alone.
    QTest::newRow("completed off, unchanged") << "completed" << false << false << 1 << false;
    // Structure: starts nested.
    QTest::newRow("structure off") << "structure" << false << false << 1 << true;
    QTest::newRow("structure on, unchanged") << "structure" << true << false << 0 << false;
    // In place: starts with both (3).
    QTest::newRow("in place contexts only") << "inplace" << false << true << 2 << true;
    // Projects count 1 and contexts 2, so both together give the starting value 3 and neither
    // gives 0.
    QTest::newRow("in place projects only") << "inplace" << true << false << 1 << true;
    QTest::newRow("in place none") << "inplace" << false << false << 0 << true;
    QTest::newRow("in place both, unchanged") << "inplace" << true << true << 3 << false;
    // The dashboard's scope is stored while a project is shown, where the change needs no rebuild.
    QTest::newRow("dashboard scope") << "scope" << false << false << 4 << false;
}

void TaskListCommandsTest::filterSetters()
{
    QFETCH(QString, setter);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, stored);
    QFETCH(bool, reloads);
    load(kPlan);
    const int before = rebuilds();
    AIActionDockWidget *c = m_controller.get();
    if (setter == QLatin1String("completed")) {
        c->updateCompletedByMenuSelection(first);
        // The flag has two values here: 3 shows completed tasks as well, 1 only open ones.
        QCOMPARE(c->showCompleted(), stored == 3);
        QCOMPARE(c->model()->viewParameters().completedflag, stored);
    } else if (setter == QLatin1String("structure")) {
        c->updateTaskStructureByMenuSelection(first);
        // The model's flag runs the other way round from the setting: 0 is nested, 1 is flat.
        QCOMPARE(c->showTaskStructure(), stored == 0);
        QCOMPARE(c->model()->showTaskStructureFlag(), stored);
    } else if (setter == QLatin1String("inplace")) {
        c->updateInPlaceSubfoldersByMenuSelection(first, second);
        QCOMPARE(c->inPlaceSubfolders(), stored);
        QCOMPARE(c->showInPlaceSubprojects(), first);
        QCOMPARE(c->showInPlaceSubcontexts(), second);
    } else {
        c->updateDashboardScopeByMenuSelection(stored);
        QCOMPARE(c->dashboardScope(), stored);
    }
    QCOMPARE(rebuilds(), before + (reloads ? 1 : 0));
    // Whichever setter ran, the menu entries for subprojects and subcontexts must be enabled or
    // disabled together.
    QCOMPARE(c->showInPlaceSubcontextsMenuEnabled(), c->showInPlaceSubprojectsMenuEnabled());
}

void TaskListCommandsTest::showCompletedButtonReloadsOnce()
{
    load(kPlan);
    // The main window's answer to the button: toggle, tick its menu entry,
    // then apply the entry's state once more.
    bool menuCheck = false;
    // The lambda holds menuCheck by reference. That works because the button is pressed only
    // inside this function, and cleanup() removes the controller with its connections before the
    // next run.
    connect(m_controller.get(), &AIActionDockWidget::toggleCompletedTriggered, this, [&]() {
        m_controller->updateCompletedByMenuSelection(!m_controller->showCompleted());
        menuCheck = m_controller->showCompleted();
        // By now the state is already the wanted one, so this call falls under the unchanged rule
        // and adds no second rebuild. On the first press false becomes true, the entry is ticked,
        // and true is applied to true.
        m_controller->updateCompletedByMenuSelection(menuCheck);
    });
    // The list starts with open tasks only, so the first press switches completed tasks on and the
    // second switches them off again.
    for (bool expected : {true, false}) {
        const int before = rebuilds();
        // Made anew for each press, so one model change is expected both times.
        QSignalSpy models(m_controller.get(), &AIActionDockWidget::actionModelChanged);
        emit m_controller->actionMapWidget()->showCompletedToggleButtonPressed();
        QCOMPARE(models.count(), 1);
        QCOMPARE(rebuilds(), before + 1);
        QCOMPARE(menuCheck, expected);
        QCOMPARE(menuCheck, m_controller->showCompleted());
        QCOMPARE(m_controller->actionMapWidget()->isChecked(
                     AIActionMapWidget::ShowCompletedToggleButton),
                 expected);
    }
}

void TaskListCommandsTest::authenticationLevel_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("rebuilt");
    // Only this row rebuilds. Without the reload flag, or with the dashboard shown, the controller
    // still takes the new level, but the number of builds stays and the view's library level is
    // expected to be 0.
    QTest::newRow("project") << kPlan << true << true;
    QTest::newRow("project, no reload") << kPlan << false << false;
    QTest::newRow("dashboard") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << true << false;
}

void TaskListCommandsTest::authenticationLevel()
{
    QFETCH(QString, list);
    QFETCH(bool, reload);
    QFETCH(bool, rebuilt);
    load(list);
    m_controller->clearRecordedCalls();
    const int before = rebuilds();
    m_controller->setAuthenticationLevel(3, reload);
    QCOMPARE(m_controller->authenticationLevel(), 3);
    QCOMPARE(rebuilds(), before + (rebuilt ? 1 : 0));
    // The library trees take the level unless the dashboard is shown.
    QCOMPARE(m_controller->actionMapWidget()->libraryAuthenticationLevel(), rebuilt ? 3 : 0);
    // The level is a parameter the model is built with, so it is compared only where a new model
    // was made.
    if (rebuilt)
        QCOMPARE(m_controller->model()->viewParameters().authenticationLevel, 3);
    // The view's picker reaches the one-argument form.
    emit m_controller->actionMapWidget()->authenticationLevelChanged(4);
    // The picker's signal has to arrive directly: the controller reports 4 without a wait.
    QCOMPARE(m_controller->authenticationLevel(), 4);
}

void TaskListCommandsTest::resetSearchKeepsTheList()
{
    load(kInbox);
    AIActionMapWidget *view = m_controller->actionMapWidget();
    view->setSearchText(QStringLiteral("milk"));
    m_controller->startSearch();
    // The controller's own startSearch() has rebuilt the model by the time it returns, so no wait
    // is needed here.
    QCOMPARE(m_controller->model()->searchString(), QStringLiteral("milk"));
    // Kept only to compare addresses: the same pointer later means that the list was not rebuilt.
    ActionModel *searched = m_controller->model();
    m_controller->resetSearch(false);
    QCOMPARE(view->searchText(), QString());
    QVERIFY(!view->isSearchActive());
    // With false, resetSearch() empties the text and ends the search, but the list still shows the
    // searched model. Only the call without an argument below builds it again.
    QCOMPARE(m_controller->model(), searched);
    m_controller->resetSearch();
    QCOMPARE(m_controller->model()->searchString(), QString());
}

void TaskListCommandsTest::topBarModes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<int>("memberType");
    QTest::addColumn<QStringList>("modes");
    // Spells out the last five calls expected from a load, in order. modes(true, true, false)
    // gives initTopBar, setReadOnlyMode:true, setTeamMemberMode:true, setProjectManagerMode:false
    // and updateTopViewTotals.
    const auto modes = [](bool readOnly, bool team, bool manager) {
        const auto text = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        return QStringList{QStringLiteral("initTopBar"), QStringLiteral("setReadOnlyMode:") + text(readOnly),
                           QStringLiteral("setTeamMemberMode:") + text(team),
                           QStringLiteral("setProjectManagerMode:") + text(manager),
                           QStringLiteral("updateTopViewTotals")};
    };
    QTest::newRow("read-only member") << kShared << 3 << 0 << modes(true, true, false);
    // Lists that are not shared report -1 as the member type. The 0 in the row above is a member's
    // type and must not be read as "none".
    QTest::newRow("own project") << kPlan << 0 << -1 << modes(false, false, false);
    QTest::newRow("inbox") << kInbox << 0 << -1 << modes(false, false, false);
}

void TaskListCommandsTest::topBarModes()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(int, memberType);
    QFETCH(QStringList, modes);
    // Cleared right before the load, so calls made while the controller was set up cannot end up
    // in the comparison.
    m_controller->clearRecordedCalls();
    load(list, loadflag);
    QCOMPARE(m_controller->memberType(), memberType);
    QStringList calls = m_controller->recordedCalls();
    // History entries are taken out wherever they occur, since one among the last calls would
    // shift the others against the expected list.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const QString &call) { return call.startsWith(QLatin1String("addToHistory")); }),
                calls.end());
    // Compares only the tail: what a load records before initTopBar is left open, but the three
    // modes must follow it in this order and the totals must come last.
    QCOMPARE(calls.mid(calls.size() - modes.size()), modes);
    // The calls reach the task view: a read-only member cannot edit there.
    QCOMPARE(m_controller->actionMapWidget()->isReadOnly(), modes.at(1).endsWith(QLatin1String("true")));
}

void TaskListCommandsTest::forwarders()
{
    // No list is loaded in this test; the signals have to be passed on by a controller that shows
    // nothing yet.
    QSignalSpy quickAdd(m_controller.get(), &AIActionDockWidget::previewQuickAdd);
    emit m_controller->actionMapWidget()->quickAddButtonPressed();
    QCOMPARE(quickAdd.count(), 1);
    QSignalSpy structure(m_controller.get(), &AIActionDockWidget::toggleTaskStructureTriggered);
    m_controller->toggleViewTaskStructure();
    QCOMPARE(structure.count(), 1);
    QSignalSpy selection(m_controller.get(), &AIActionDockWidget::itemSelectionChanged);
    QSignalSpy share(m_controller.get(), &AIActionDockWidget::shareTriggered);
    // Called by name through the meta-object. invokeMethod returns false if no slot has this name
    // and these argument types, so the check also guards the signature.
    QVERIFY(QMetaObject::invokeMethod(m_controller.get(), "eventForwarderSelectionChanged",
                                      Q_ARG(QItemSelection, QItemSelection()),
                                      Q_ARG(QItemSelection, QItemSelection())));
    QVERIFY(QMetaObject::invokeMethod(m_controller.get(), "eventForwarderShareTriggered"));
    QCOMPARE(selection.count(), 1);
    // An empty selection is still announced, with an invalid index and both flags false.
    QVERIFY(!selection.first().at(0).toModelIndex().isValid());
    QCOMPARE(selection.first().at(1).toBool(), false);
    QCOMPARE(selection.first().at(2).toBool(), false);
    QCOMPARE(share.count(), 1);
}

// ---- Trash ---------------------------------------------------------------------

void TaskListCommandsTest::trashQuestions_data()
{
    QTest::addColumn<bool>("moveCompleted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("acts");
    // Two commands with three answers each make six rows. Answer 1 confirms; 0 and 2 must leave
    // the data as it was.
    for (bool move : {false, true})
        for (int answer : {0, 1, 2})
            QTest::addRow("%s, answer %d", move ? "move completed" : "empty trash", answer)
                << move << answer << (answer == 1);
}

void TaskListCommandsTest::trashQuestions()
{
    QFETCH(bool, moveCompleted);
    QFETCH(int, answer);
    QFETCH(bool, acts);
    const QSqlDatabase db = m_library.database().db();
    // A task already in the trash, with a deleted_flag of 1, so that emptying has something to act
    // on. Moving completed tasks is checked on PC instead.
    QVERIFY(TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Old")).project(kPlan).deleted().insert());
    load(kPlan);
    // In place before the command is given, because the answer must be ready when the question
    // comes up from the event loop.
    ScriptedDialogs dialogs({answer});
    QSignalSpy recounts(m_controller.get(), &AIActionDockWidget::itemCountInListChanged);
    if (moveCompleted)
        m_controller->moveAllCompletedToTrash();
    else
        m_controller->emptyTrash();
    // Asked from the event loop, never inside the request.
    QCOMPARE(dialogs.questions().size(), 0);
    QTRY_COMPARE(dialogs.questions().size(), 1);
    const XADialogScript::Question &question = dialogs.questions().first();
    if (moveCompleted) {
        QCOMPARE(question.windowTitle, QStringLiteral("Move all Completed items to Trash"));
        QCOMPARE(question.text, QStringLiteral("Move all Completed items to Trash"));
        QCOMPARE(question.informativeText,
                 QStringLiteral("Do you really want to move all Completed items to the Trash? "
                                "This action cannot be undone."));
        QCOMPARE(question.okButton, QStringLiteral("Move to Trash"));
    } else {
        QCOMPARE(question.windowTitle, QStringLiteral("Empty Trash"));
        QCOMPARE(question.text, QStringLiteral("Empty Trash"));
        QCOMPARE(question.informativeText,
                 QStringLiteral("Do you really want to permanently delete all items from the "
                                "Trash? This action cannot be undone."));
        QCOMPARE(question.okButton, QStringLiteral("Empty Trash"));
    }
    QCOMPARE(question.detailedText, QString());
    QCOMPARE(question.helpButton, QString());
    QCOMPARE(question.cancelButton, QStringLiteral("Cancel"));
    if (moveCompleted) {
        QCOMPARE(cellTasklistcommands(db, QStringLiteral("PC"), QStringLiteral("deleted_flag")).toInt(), acts ? 1 : 0);
        // Moving tasks changes two lists, so both are recounted, the trash first. Without the
        // confirmation no signal is sent at all.
        QCOMPARE(counts(recounts),
                 acts ? (QList<Pair>{Pair(QString(), QStringLiteral("GLOBAL DELETED")),
                                     Pair(QString(), QStringLiteral("GLOBAL COMPLETED"))})
                      : QList<Pair>());
    } else {
        // Emptying keeps the row in the table and raises its deleted_flag from 1 (in the trash) to
        // 2.
        QCOMPARE(cellTasklistcommands(db, QStringLiteral("T1"), QStringLiteral("deleted_flag")).toInt(), acts ? 2 : 1);
        QCOMPARE(counts(recounts),
                 acts ? QList<Pair>{Pair(QString(), QStringLiteral("GLOBAL DELETED"))} : QList<Pair>());
    }
}

void TaskListCommandsTest::emptyTrashReloadsOnlyAShownTrash_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("reloads");
    QTest::newRow("trash shown") << QStringLiteral("GLOBAL DELETED") << 1;
    QTest::newRow("project shown") << kPlan << 0;
}

void TaskListCommandsTest::emptyTrashReloadsOnlyAShownTrash()
{
    QFETCH(QString, list);
    QFETCH(int, reloads);
    QVERIFY(TaskBuilder(m_library.database().db(), QStringLiteral("T1"))
                .name(QStringLiteral("Old"))
                .project(kPlan)
                .deleted()
                .insert());
    load(list);
    ScriptedDialogs dialogs({1});
    QSignalSpy models(m_controller.get(), &AIActionDockWidget::actionModelChanged);
    QSignalSpy recounts(m_controller.get(), &AIActionDockWidget::itemCountInListChanged);
    m_controller->emptyTrash();
    // The recount comes whichever list is shown, so waiting for it makes sure the command has run
    // before the number of reloads is compared, which may rightly be 0.
    QTRY_COMPARE(recounts.count(), 1);
    QCOMPARE(models.count(), reloads);
    if (reloads)
        QCOMPARE(m_controller->model()->indexForUID(QStringLiteral("T1"), QString()).isValid(), false);
}

void TaskListCommandsTest::moveCompletedToTrash_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("the completed list") << QStringLiteral("GLOBAL COMPLETED");
    // Ticked in its own list, where it stays until the list is built again.
    QTest::newRow("the task's own list") << kPlan;
}

void TaskListCommandsTest::moveCompletedToTrash()
{
    QFETCH(QString, list);
    load(list);
    // PC must be shown at first; otherwise its absence after the command would say nothing.
    QVERIFY(m_controller->model()->indexForUID(QStringLiteral("PC"), QString()).isValid());
    ScriptedDialogs dialogs({1});
    QSignalSpy models(m_controller.get(), &AIActionDockWidget::actionModelChanged);
    m_controller->moveAllCompletedToTrash();
    QTRY_COMPARE(models.count(), 1);
    // Asks the controller for the model again, since the reload counted above may have replaced
    // the one looked at before.
    QVERIFY(!m_controller->model()->indexForUID(QStringLiteral("PC"), QString()).isValid());
}

void TaskListCommandsTest::deleteOfAnotherProjectKeepsTheList()
{
    load(kInbox);
    // Kept for its address: deleting a task of a project that is not shown must leave this very
    // model in place.
    ActionModel *shown = m_controller->model();
    QSignalSpy recounts(m_controller.get(), &AIActionDockWidget::itemCountInListChanged);
    m_controller->deleteItemWithUID(QStringLiteral("P2"));
    QCOMPARE(m_controller->model(), shown);
    // One recount names the deleted task, with no list, and the other names the trash, with no
    // task. Their order is part of the check.
    QCOMPARE(counts(recounts), (QList<Pair>{Pair(QStringLiteral("P2"), QString()),
                                            Pair(QString(), QStringLiteral("GLOBAL DELETED"))}));
    QCOMPARE(cellTasklistcommands(m_library.database().db(), QStringLiteral("P2"), QStringLiteral("deleted_flag")),
             QStringLiteral("1"));
    // A UID that names no task still recounts.
    recounts.clear();
    m_controller->deleteItemWithUID(QStringLiteral("NO SUCH TASK"));
    QCOMPARE(recounts.count(), 2);
}

void TaskListCommandsTest::undoAndRedoOfADelete()
{
    load(kPlan);
    const QSqlDatabase db = m_library.database().db();
    // The second round deletes the task again after the undo, which shows that undoing left it in
    // a state that can be deleted and restored as before.
    for (int round = 0; round < 2; ++round) {
        QSignalSpy recounts(m_controller.get(), &AIActionDockWidget::itemCountInListChanged);
        QSignalSpy models(m_controller.get(), &AIActionDockWidget::actionModelChanged);
        m_controller->deleteItemWithUID(QStringLiteral("P1"));
        QCOMPARE(cellTasklistcommands(db, QStringLiteral("P1"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
        QVERIFY(!m_controller->model()->indexForUID(QStringLiteral("P1"), QString()).isValid());
        m_controller->undoDeleteItemWithUID(QStringLiteral("P1"));
        // Compared as a number, so the restored flag may be either 0 or NULL.
        QCOMPARE(cellTasklistcommands(db, QStringLiteral("P1"), QStringLiteral("deleted_flag")).toInt(), 0);
        QVERIFY(m_controller->model()->indexForUID(QStringLiteral("P1"), QString()).isValid());
        // One rebuild takes the row out and one brings it back. Each step also sends its own pair
        // of recounts, which makes the four below.
        QCOMPARE(models.count(), 2);
        QCOMPARE(counts(recounts),
                 (QList<Pair>{Pair(QStringLiteral("P1"), QString()),
                              Pair(QString(), QStringLiteral("GLOBAL DELETED")),
                              Pair(QStringLiteral("P1"), QString()),
                              Pair(QString(), QStringLiteral("GLOBAL DELETED"))}));
    }
}

void TaskListCommandsTest::deletingARepeatDateAsksForTheSeries_data()
{
    // Answer 1 is the only one that deletes; cancelling and the info answer must both keep the
    // series.
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel") << 0;
    QTest::newRow("info") << 2;
    QTest::newRow("confirm") << 1;
}

void TaskListCommandsTest::deletingARepeatDateAsksForTheSeries()
{
    QFETCH(int, answer);
    const QSqlDatabase db = m_library.database().db();
    QVERIFY(TaskBuilder(db, QStringLiteral("R1"))
                .name(QStringLiteral("Stretch"))
                .project(kInbox)
                .repeat(QStringLiteral("d01"))
                .start(RowBuilder::sqlDate(XAHelper::localDateTime(pinnedDay().addDays(-5), QTime(9, 0))))
                .insert());
    m_controller->reloadItemsBySelection(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), true, 2, 0, 0,
                                         QString(), 0);
    // The bars ask for a reload of their own after the first one. A row selected before that has
    // finished would belong to a model about to be replaced.
    QTRY_VERIFY(!m_controller->barReloadPending());
    const QModelIndex shown = m_controller->model()->indexForUID(QStringLiteral("R1"), QString());
    QVERIFY(shown.isValid());
    // The row has to stand for one date of the series, which its filled repeat date shows; this is
    // the case the question is about.
    QVERIFY(!shown.sibling(shown.row(), ActionModel::RepeatDtColumn).data().toString().isEmpty());
    m_controller->actionMapWidget()->selectionModel()->select(
        shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);

    ScriptedDialogs dialogs({answer});
    m_controller->delSelectedItem();
    QCOMPARE(dialogs.questions().size(), 0);
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Delete Repeating Task"));
    QCOMPARE(dialogs.questions().first().informativeText,
             QStringLiteral("Stretch repeats. Deleting one of its dates moves the whole series to "
                            "the Trash."));
    QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Move to Trash"));
    if (answer == 1) {
        QTRY_COMPARE(cellTasklistcommands(db, QStringLiteral("R1"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
    } else {
        // Nothing can be waited for when nothing should happen, so the event loop gets 20 ms in
        // which a wrong delete could still run.
        QTest::qWait(20);
        QCOMPARE(cellTasklistcommands(db, QStringLiteral("R1"), QStringLiteral("deleted_flag")).toInt(), 0);
    }
    // A plain task goes without a question.
    load(kInbox);
    select({QStringLiteral("I3")});
    m_controller->delSelectedItem();
    QTRY_COMPARE(cellTasklistcommands(db, QStringLiteral("I3"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
    // Still the one question from the repeating task: deleting I3 has added none.
    QCOMPARE(dialogs.questions().size(), 1);
}

// ---- Bulk edits ----------------------------------------------------------------

void TaskListCommandsTest::reviewDateOnThreeRows()
{
    const QSqlDatabase db = m_library.database().db();
    // Gives I3 a review date in advance, so the records below cover both cases: I1 has no old
    // value and I3 has one.
    const QString earlier = RowBuilder::sqlDate(XAHelper::localDateTime(pinnedDay(), QTime(8, 0)));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("update aiitems set review_dt=? where uid=?"));
    query.addBindValue(earlier);
    query.addBindValue(QStringLiteral("I3"));
    QVERIFY(query.exec());
    load(kInbox);
    select({QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")});
    const QModelIndex third = m_controller->model()->indexForUID(QStringLiteral("I3"), QString());
    // Read before the command, because the undo record must carry the value as the list showed it
    // until then.
    const QString shownBefore = third.sibling(third.row(), ActionModel::ReviewDtColumn).data().toString();
    QList<UndoRedoObject *> records;
    connect(m_controller.get(), &AIActionDockWidget::undoableActionTriggered, this,
            [&records](UndoRedoObject *record) { records << record; });
    QSignalSpy dated(m_controller.get(), &AIActionDockWidget::itemDateChanged);
    // Local noon of the day after; in Berlin the clocks have moved that night.
    const QDateTime when = XAHelper::localDateTime(pinnedDay().addDays(1), QTime(12, 0));
    const int before = rebuilds();
    // Sent through the context menu's proxy and not by calling the setter, so the connection
    // between the two is tested as well.
    emit m_controller->contextMenuProxy()->setReviewDateForSelectionRequested(when);

    QCOMPARE(records.size(), 3);
    // Dates are stored as UTC text with a fixed suffix. A local noon two hours ahead of UTC would
    // be written as 10:00:00 +0000.
    const QString utc = when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    QStringList uids;
    for (UndoRedoObject *record : records) {
        uids << record->itemUID();
        // Each record must have action type 7 and name review_dt as its field, with the stored UTC
        // text as its new value.
        QCOMPARE(record->actionType(), 7);
        QCOMPARE(record->changedField(), QStringLiteral("review_dt"));
        QCOMPARE(record->newValue().toString(), utc);
    }
    QCOMPARE(uids, (QStringList{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")}));
    QCOMPARE(records.at(0)->oldValue().toString(), QString());
    QCOMPARE(records.at(2)->oldValue().toString(), shownBefore);
    QVERIFY(!shownBefore.isEmpty());
    for (const QString &uid : uids)
        QCOMPARE(cellTasklistcommands(db, uid, QStringLiteral("review_dt")), utc);
    // The date change is announced once for the whole selection, while the undo records come one
    // per task.
    QCOMPARE(dated.count(), 1);
    // The view is rebuilt once, a little later.
    QCOMPARE(rebuilds(), before);
    QTRY_COMPARE(rebuilds(), before + 1);
    // Leaves time for a second rebuild to show itself; the wait above ends as soon as the first
    // one is counted.
    QTest::qWait(30);
    QCOMPARE(rebuilds(), before + 1);
    // Written with the change log, one row per task.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"),
                                   QStringLiteral("tablename=? and uid in (?,?,?)"),
                                   {QStringLiteral("aiitems"), QStringLiteral("I1"),
                                    QStringLiteral("I2"), QStringLiteral("I3")}),
             3);
}

void TaskListCommandsTest::reviewDateWithoutSelection()
{
    load(kInbox);
    QSignalSpy records(m_controller.get(), &AIActionDockWidget::undoableActionTriggered);
    QSignalSpy dated(m_controller.get(), &AIActionDockWidget::itemDateChanged);
    const int before = rebuilds();
    m_controller->setReviewDateForSelection(Clock::now());
    // A rebuild after a date change comes with a delay, so comparing at once would miss one
    // started by mistake.
    QTest::qWait(30);
    QCOMPARE(records.count(), 0);
    QCOMPARE(dated.count(), 0);
    QCOMPARE(rebuilds(), before);
}

void TaskListCommandsTest::somedayStoresNoDate()
{
    const QSqlDatabase db = m_library.database().db();
    load(kInbox);
    select({QStringLiteral("I1")});
    // Sets a date first, so that clearing it has a value to remove and the undo record has an old
    // value to keep.
    m_controller->setReviewDateForSelection(Clock::now());
    QVERIFY(cellTasklistcommands(db, QStringLiteral("I1"), QStringLiteral("review_dt")) != QStringLiteral("<null>"));
    QList<UndoRedoObject *> records;
    connect(m_controller.get(), &AIActionDockWidget::undoableActionTriggered, this,
            [&records](UndoRedoObject *record) { records << record; });
    // An invalid QDateTime stands for "no date": the column becomes NULL and the record's new
    // value is empty.
    m_controller->setReviewDateForSelection(QDateTime());
    QCOMPARE(cellTasklistcommands(db, QStringLiteral("I1"), QStringLiteral("review_dt")), QStringLiteral("<null>"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first()->newValue().toString(), QString());
    QVERIFY(!records.first()->oldValue().toString().isEmpty());
    // Without an undo record nothing is announced.
    QSignalSpy none(m_controller.get(), &AIActionDockWidget::undoableActionTriggered);
    // The last argument switches the undo record off. The date is written all the same, as the
    // final check shows.
    m_controller->updateReviewDate(m_controller->model()->indexForUID(QStringLiteral("I1"), QString()),
                                   Clock::now(), false);
    QCOMPARE(none.count(), 0);
    QVERIFY(cellTasklistcommands(db, QStringLiteral("I1"), QStringLiteral("review_dt")) != QStringLiteral("<null>"));
}

void TaskListCommandsTest::reviewDateInNextStepsRelaysTheBars()
{
    const QSqlDatabase db = m_library.database().db();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("update aiitems set review_dt=? where uid=?"));
    // Dated on the pinned day, so that I1 can be found and selected in the next steps list as well
    // as in its own.
    query.addBindValue(RowBuilder::sqlDate(XAHelper::localDateTime(pinnedDay(), QTime(9, 0))));
    query.addBindValue(QStringLiteral("I1"));
    QVERIFY(query.exec());
    for (const QString &list : {QStringLiteral("INTERNAL REVIEW NEXT STEPS"), kInbox}) {
        m_controller->reloadItemsBySelection(list, true, list == kInbox ? 0 : 2, 0, 0, QString(), 0);
        QTRY_VERIFY(!m_controller->barReloadPending());
        select({QStringLiteral("I1")});
        // Without a selected row the command does nothing, and the inbox's expected count of 0
        // would then pass for the wrong reason.
        QVERIFY(!m_controller->selectedRows().isEmpty());
        QSignalSpy layouts(m_controller.get(), &AIActionDockWidget::filterCompletedMenuStatusChanged);
        m_controller->setReviewDateForSelection(Clock::now().addDays(1));
        // The signal stands in for the bars being laid out again. It is due once in the next steps
        // list and not at all in the inbox, and it has been sent by the time the setter returns.
        QCOMPARE(layouts.count(), list == kInbox ? 0 : 1);
    }
}

void TaskListCommandsTest::reviewDateFromThePanelMenuWritesThePanel()
{
    const QSqlDatabase db = m_library.database().db();
    // A matrix panel: a model and a selection of its own.
    load(kPlan);
    ActionModel *panel = m_controller->model();
    // Bound to the panel's model and separate from the view's selection, which belongs to the list
    // shown.
    QItemSelectionModel panelSelection(panel);
    panelSelection.select(panel->indexForUID(QStringLiteral("P2"), QString()),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Showing another list makes the panel's model differ from the controller's, so a command that
    // used the shown list would miss P2.
    load(kInbox);
    QPointer<ActionModel> kept = panel;
    // The panel's model stays: hold it while the shown list is another.
    QVERIFY(kept);
    // The QPointer would have become null had the load deleted the model, so it is checked before
    // the panel is used again. The menu belongs to this function and is deleted at its end.
    std::unique_ptr<QMenu> menu(m_controller->contextMenuProxy()->createContextMenuForIndex(
        panel->indexForUID(QStringLiteral("P2"), QString()), &panelSelection));
    QSignalSpy records(m_controller.get(), &AIActionDockWidget::undoableActionTriggered);
    QList<QAction *> tomorrow = menu->findChild<QMenu *>(QStringLiteral("nextReviewTomorrowMenu"))->actions();
    // The entry at position 9 must write 09:00 of the following day, which is what the stored date
    // is compared with.
    tomorrow.at(9)->trigger();
    QCOMPARE(records.count(), 1);
    QCOMPARE(cellTasklistcommands(db, QStringLiteral("P2"), QStringLiteral("review_dt")),
             RowBuilder::sqlDate(XAHelper::localDateTime(pinnedDay().addDays(1), QTime(9, 0))));
}

void TaskListCommandsTest::durationRefresh_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("duration review") << QStringLiteral("INTERNAL REVIEW DURATION") << true;
    QTest::newRow("inbox") << kInbox << false;
}

void TaskListCommandsTest::durationRefresh()
{
    QFETCH(QString, list);
    QFETCH(bool, rebuilt);
    m_controller->reloadItemsBySelection(list, true, list == kInbox ? 0 : 2, 0, 0, QString(), 0);
    QTRY_VERIFY(!m_controller->barReloadPending());
    select({QStringLiteral("I1")});
    // Both logs are cleared after the load and the selection, so only calls caused by the duration
    // change are found in them.
    m_controller->clearRecordedCalls();
    m_controller->actionMapWidget()->clearRecordedCalls();
    QSignalSpy models(m_controller.get(), &AIActionDockWidget::actionModelChanged);
    QSignalSpy refreshed(m_controller->actionMapWidget(), &AIActionMapWidget::itemNeedsReload);
    m_controller->updateDurationForSelection(QStringLiteral("90"));
    // The duration review is built again when a duration changes. The inbox keeps its model and
    // only refreshes the task and the totals.
    QCOMPARE(models.count(), rebuilt ? 1 : 0);
    if (!rebuilt) {
        // The task's node is refreshed; a view without nodes has none to
        // announce.
        QVERIFY(m_controller->actionMapWidget()->recordedCalls().contains(QStringLiteral("update")));
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("updateTopViewTotals")));
    }
    // Progress refreshes the rows in every list.
    models.clear();
    refreshed.clear();
    // Selected again because the rebuild in the duration review replaced the rows marked before;
    // the progress command needs a selection in the current model.
    select({QStringLiteral("I1")});
    m_controller->actionMapWidget()->clearRecordedCalls();
    m_controller->updateProgressForSelection(50);
    QCOMPARE(models.count(), 0);
    // One refresh per selected row and, as the line above checks, no new model in either list.
    QCOMPARE(m_controller->actionMapWidget()->recordedCalls().count(QStringLiteral("update")),
             m_controller->selectedRows().size());
}

// As the test class is declared in this .cpp file, its generated meta-object code has to be
// included below it.
KESTRUNE_TEST(TaskListCommandsTest)
#include "tasklistcommandstest.moc"
