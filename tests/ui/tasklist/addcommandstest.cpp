/*
 * Checks what adding a task to the shown list does: where the row is filed, which values it takes
 * over, which signals announce it and how the view reacts. For each test init opens the library
 * and adds the projects below; load then makes a controller that shows one list. A test runs an
 * add command and reads the outcome from the database, the model, the view's recorded calls and a
 * SignalLog, while ScriptedDialogs collects the messages. followsModel makes the view rebuild, so
 * recorded calls and build counts that matter have to be read before it.
 */
#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "support/contextlinkbuilder.h"
#include "support/lanebuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QAbstractItemModelTester>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <sqlite3.h>

#include <memory>

using namespace TaskListFixture;

namespace {

// The add commands take a list for a project only when its UID is longer
// than eight characters, as every UID the program makes is.
const QString kTrip = QStringLiteral("P TRIP PLAN");
const QString kTripPhase = QStringLiteral("P TRIP PHASE");
const QString kTeam = QStringLiteral("P SHARED TEAM");
const QString kDefaults = QStringLiteral("P DEFAULTS");
const QString kBoard = QStringLiteral("P KANBAN BOARD");
const QString kEmpty = QStringLiteral("P EMPTY LIST");
// Stands for SQL NULL in expected values, so that a NULL column is told apart from an empty string
// and from a missing row.
const QString kNull = QStringLiteral("<NULL>");
const QString kNextStepsAddcommands = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

// What the add commands need beyond the shared library: a project with a
// sub-project (a section row) and a completed task, a read-only shared
// project, a project whose new tasks take type 1, priority 2, protection 3
// and two contexts, a kanban board with two lanes and a card in the second,
// an empty project, and a task reviewed on the pinned day in the project
// with the defaults.
QString addLibrary(const QSqlDatabase &db)
{
    // The review time of D1. It falls on the pinned day, which puts D1 at the head of the next
    // steps list that is loaded for that day.
    const QString pickedDay = XAHelper::qDateTimeToSQLDate(
        XAHelper::localDateTime(pinnedDay(), QTime(8, 0)));
    const QString yesterday = XAHelper::qDateTimeToSQLDate(
        XAHelper::localDateTime(pinnedDay().addDays(-1), QTime(9, 0)));
    // The rows are inserted as listed, so each project comes before the tasks, lanes and links
    // that name it, and a parent project before its sub-project.
    QList<RowBuilder> rows{
        ProjectBuilder(db, kTrip).name(QStringLiteral("Trip")),
        ProjectBuilder(db, kTripPhase).name(QStringLiteral("Bookings")).parent(kTrip),
        TaskBuilder(db, QStringLiteral("T1")).name(QStringLiteral("Pack")).project(kTrip),
        TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Visa")).project(kTrip),
        TaskBuilder(db, QStringLiteral("TC")).name(QStringLiteral("Choose")).project(kTrip).completed(yesterday),
        TaskBuilder(db, QStringLiteral("R1")).name(QStringLiteral("Hotel")).project(kTripPhase),
        ProjectBuilder(db, kTeam)
            .name(QStringLiteral("Team plan"))
            .shareTag(QStringLiteral("TEAM"))
            .with(QStringLiteral("publish_flag"), QStringLiteral("0")),
        TaskBuilder(db, QStringLiteral("S2")).name(QStringLiteral("Theirs")).project(kTeam),
        ProjectBuilder(db, kDefaults)
            .name(QStringLiteral("Errands"))
            .with(QStringLiteral("task_type"), 1)
            .with(QStringLiteral("task_priority"), 2)
            .with(QStringLiteral("protectionlevel"), 3)
            .with(QStringLiteral("defaults_behaviour"), 2),
        ContextLinkBuilder::forProject(db, QStringLiteral("PL1"), kDefaults, kOffice),
        ContextLinkBuilder::forProject(db, QStringLiteral("PL2"), kDefaults, kHome),
        TaskBuilder(db, QStringLiteral("D1"))
            .name(QStringLiteral("Post office"))
            .project(kDefaults)
            .taskType(1)
            .priority(2)
            .review(pickedDay),
        ProjectBuilder(db, kBoard).name(QStringLiteral("Board")),
        LaneBuilder(db, QStringLiteral("LN1"), kBoard).name(QStringLiteral("Doing")),
        LaneBuilder(db, QStringLiteral("LN2"), kBoard).name(QStringLiteral("Done")),
        TaskBuilder(db, QStringLiteral("K1"))
            .name(QStringLiteral("Card one"))
            .project(kBoard)
            .lane(QStringLiteral("LN1")),
        TaskBuilder(db, QStringLiteral("K2"))
            .name(QStringLiteral("Card two"))
            .project(kBoard)
            .lane(QStringLiteral("LN2")),
        ProjectBuilder(db, kEmpty).name(QStringLiteral("Nothing yet")),
    };
    // Stops at the first row that fails and returns its error; an empty string means that all are
    // in.
    for (RowBuilder &row : rows)
        if (!row.insert())
            return row.lastError();
    return {};
}

QString stored(const QSqlDatabase &db, const QString &field, const QString &uid)
{
    QSqlQuery query(db);
    // A column name cannot be bound, so it is joined into the text and only the UID is a bound
    // value. Callers pass fixed column names. The result has three forms: the value as text, the
    // NULL mark, or the text for a row that is not there.
    query.prepare(QStringLiteral("select ") + field + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? kNull : query.value(0).toString();
}

// The task's live links as "context:type", sorted.
QString linksOf(const QSqlDatabase &db, const QString &uid)
{
    QSqlQuery query(db);
    // A link counts as live when its deleted flag is 0 or was never set.
    query.prepare(QStringLiteral("select contextuid, type from aiitemcontext where itemuid=?"
                                 " and (deleted_flag=0 or deleted_flag is null)"));
    query.addBindValue(uid);
    QStringList links;
    if (query.exec())
        while (query.next())
            links << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    // The order in which links are stored must not matter. The project with defaults is linked to
    // the office first and to home second, yet the result reads "C HOME:,C OFFICE:", with nothing
    // after the colons because these links have no type.
    links.sort();
    return links.join(QLatin1Char(','));
}

QStringList changeLogOf(const QSqlDatabase &db, const QString &uid)
{
    QSqlQuery query(db);
    // Ordered by id, so the entries come in the order they were written. An entry reads like
    // "INSERT aiitems".
    query.prepare(QStringLiteral("select changetype, tablename from aisynclog where uid=?"
                                 " order by id"));
    query.addBindValue(uid);
    QStringList rows;
    if (query.exec())
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return rows;
}

// The controller's closing signals in order; "+" marks those that came
// after the view was reloaded.
class SignalLog
{
public:
    // The controller is the context of the connections, so they end with it and not with the log.
    // The log therefore has to live until the last command that may send one of these signals.
    SignalLog(AIActionDockWidget *controller, AIActionMapWidget *view)
    {
        // Looks at the view's recorded calls at the moment of the signal. A reload recorded before
        // the command would mark every entry, so tests clear the calls first. "count P TRIP PLAN,
        // first" means that both signals came before a reload, "count +, first+" that both came
        // after it and that no project was named.
        const auto mark = [view]() {
            return view->recordedCalls().contains(QStringLiteral("reloadTaskmap"))
                       ? QStringLiteral("+")
                       : QString();
        };
        QObject::connect(controller, &AIActionDockWidget::itemCountInListChanged, controller,
                         [this, mark](const QString &uid, const QString &project) {
                             // Kept apart from the entries because the UID is new on each run and
                             // could not stand in an expected text.
                             m_uids << uid;
                             m_entries << QStringLiteral("count ") + project + mark();
                         });
        QObject::connect(controller, &AIActionDockWidget::deactivateFirstRun, controller,
                         [this, mark]() { m_entries << QStringLiteral("first") + mark(); });
        QObject::connect(controller, &AIActionDockWidget::itemCountForContextUIDChanged,
                         controller, [this, mark](const QString &context) {
                             m_entries << QStringLiteral("context ") + context + mark();
                         });
    }
    QString entries() const { return m_entries.join(QStringLiteral(", ")); }
    QStringList uids() const { return m_uids; }

private:
    QStringList m_entries;
    QStringList m_uids;
};

// The statements a command runs, in order, as the SQLite file sees them.
int recordAddStatement(unsigned, void *context, void *, void *sql)
{
    // The trace passes the list as its context and the statement text as its last argument. Line
    // breaks and runs of blanks are folded into single blanks, so one pattern finds a statement
    // however it is laid out in the source.
    static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)).simplified());
    return 0;
}

} // namespace

// The add commands of the shown list: where a new task lands, what the
// shown list gives it, the signals that announce it, and the view's
// auto-reload on every way out.
class AddCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addNewItem_data();
    void addNewItem();
    void nextStepsFilesInTheInboxWithThePickedDay();
    void withoutUpdateNothingIsReloaded();
    void aFailedInsertLeavesNoRowAndTellsTheUser();
    void aTitleLongerThanTheNameColumnIsRefused();
    void entryPoints();
    void subitemWithoutCurrentRowStandsAboveTheSections();
    void updateAndSelectEditsTheTaskByUIDLater();
    void viewButtonsReachTheAddCommands();
    void messagesComeInGermanAndFrench_data();
    void messagesComeInGermanAndFrench();
    void addFromTheMenuIsOneUnitWithFewReadsBeforeItsInsert();

private:
    // In this file loadflag is 0 for projects and the GLOBAL lists, 1 for a context and 2 for the
    // INTERNAL REVIEW lists. The filter carries the picked day of the next steps list.
    std::unique_ptr<AIActionDockWidget> load(const QString &uid, int loadflag,
                                             const QString &filter = QString());
    QSqlDatabase db() const { return m_library.database().db(); }
    // Whether the view follows the model's changes again.
    static bool followsModel(AIActionDockWidget *controller);

    // Opened by init and closed by cleanup. The controllers are locals of the tests, so they are
    // gone before it closes.
    Library m_library;
};

void AddCommandsTest::init()
{
    // The spies on actionModelChanged read its argument.
    qRegisterMetaType<ActionModel *>();
    // When a check in init fails, Qt Test does not run the test function, so no test works on a
    // half-filled library.
    QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = addLibrary(db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void AddCommandsTest::cleanup()
{
    m_library.close();
}

std::unique_ptr<AIActionDockWidget> AddCommandsTest::load(const QString &uid, int loadflag,
                                                          const QString &filter)
{
    auto controller = m_library.makeController();
    // Made before the load so that it is ready when the list comes only with a later rebuild. The
    // wait below ends at the next actionModelChanged or after five seconds.
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(uid, true, loadflag, 0, 0, filter, 0);
    // The date lists are built by the day bar's pending rebuild.
    if (controller->barReloadPending())
        models.wait(5000);
    // A bar choice made by a test must not rebuild the list behind its back.
    controller->setBarReloadDelay(3600 * 1000);
    // Titles go into editing without a pause, so tests need not poll for it. A test that is about
    // the delay sets its own.
    controller->setEditDelay(0);
    return controller;
}

bool AddCommandsTest::followsModel(AIActionDockWidget *controller)
{
    AIActionMapWidget *view = controller->actionMapWidget();
    // A view left on another model cannot follow this one, whatever it is connected to.
    if (view->model() != controller->model())
        return false;
    // The board ignores layout changes; its cards follow the model's rows.
    if (view->mapStyle() == AIActionMapWidget::KanbanStyle)
        return true;
    // The signal is sent although nothing in the model has changed, and exactly one build has to
    // follow. No build means that the auto-reload is still off; two would mean that the view
    // listens twice.
    const int before = view->sceneBuildCount();
    emit controller->model()->layoutChanged();
    // The rebuild follows a moment later, once for the change.
    return QTest::qWaitFor([view, before]() { return view->sceneBuildCount() == before + 1; }, 5000)
           && !view->isReloadPending() && view->sceneBuildCount() == before + 1;
}

void AddCommandsTest::addNewItem_data()
{
    // The columns up to bucket describe the set-up, those from created on the expected outcome.
    // Where created is false, the remaining columns are filled with empty strings and not
    // compared, since a data row needs a value for every column.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("kanban");
    QTest::addColumn<QString>("current");
    // 0 files the new task under the current row, 1 beside it and 2 at the top level of its
    // section or list. -1 leaves the choice to the stored setting, which uses the same numbers;
    // with nothing stored the task becomes a subtask.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("setting"); // -1: not stored
    QTest::addColumn<int>("bucket");  // the filter bar's selected entry
    QTest::addColumn<bool>("created");
    // The expected super_uid: the parent task's UID, or the NULL mark for a task at the top level.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("values"); // task type, flagged, priority, protection
    QTest::addColumn<QString>("duration");
    // The expected kanban_uid of the new task.
    QTest::addColumn<QString>("lane");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("signalLog");

    // The four numbers of the values column for a task that takes over nothing from its list.
    const QString plain = QStringLiteral("0 0 0 0");
    const QString none;
    // The log of an add whose signals come before the reload, hence without a plus sign.
    const auto counted = [](const QString &project) {
        return QStringLiteral("count ") + project + QStringLiteral(", first");
    };

    // Project path.
    QTest::newRow("project row, no setting: subtask") << kTrip << 0 << false << "T1" << -1 << -1 << -1 << true << "T1"
                                                      << kTrip << plain << kNull << kNull << none << counted(kTrip);
    // T1 itself stands at the top level, so a task beside it has no parent.
    QTest::newRow("project row, setting 1: beside it") << kTrip << 0 << false << "T1" << -1 << 1 << -1 << true << kNull
                                                       << kTrip << plain << kNull << kNull << none << counted(kTrip);
    // The setting counts only when the level is -1. Here level 0 is given, so the task goes under
    // T1 although setting 1 would put it beside T1.
    QTest::newRow("setting ignored for a given level") << kTrip << 0 << false << "T1" << 0 << 1 << -1 << true << "T1"
                                                       << kTrip << plain << kNull << kNull << none << counted(kTrip);
    // I2A is a subtask of I2, so beside it means under I2 too.
    QTest::newRow("subtask row, level 1: same parent") << kInbox << 0 << false << "I2A" << 1 << -1 << -1 << true << "I2"
                                                       << kInbox << plain << kNull << kNull << none << counted(kInbox);
    // The current row decides the project as well: R1 belongs to the sub-project that the list
    // shows as a section, and the new task is filed there and not in the project that was loaded.
    QTest::newRow("level 2 in a section: that section")
        << kTrip << 0 << false << "R1" << 2 << -1 << -1 << true << kNull << kTripPhase << plain << kNull << kNull
        << none << counted(kTripPhase);
    QTest::newRow("level 2 outside sections: top level")
        << kTrip << 0 << false << "T2" << 2 << -1 << -1 << true << kNull << kTrip << plain << kNull << kNull << none
        << counted(kTrip);
    QTest::newRow("level 2 from the setting") << kTrip << 0 << false << "T2" << -1 << 2 << -1 << true << kNull << kTrip
                                              << plain << kNull << kNull << none << counted(kTrip);
    // Levels and settings outside the known range are refused without a message; nothing falls
    // back to a default.
    QTest::newRow("level 5 creates nothing") << kTrip << 0 << false << "T1" << 5 << -1 << -1
                                             << false << none << none << none << none << none << none << none;
    QTest::newRow("setting 7 creates nothing") << kTrip << 0 << false << "T1" << -1 << 7 << -1
                                               << false << none << none << none << none << none << none << none;
    // Type 1, not flagged, priority 2 and protection 3 are the project's values from addLibrary.
    // Both contexts are linked as well, and each is announced after the count, home before office.
    QTest::newRow("project defaults and two contexts")
        << kDefaults << 0 << false << "D1" << 1 << -1 << -1 << true << kNull << kDefaults << "1 0 2 3" << kNull << kNull
        << "C HOME:,C OFFICE:" << counted(kDefaults) + ", context C HOME, context C OFFICE";
    QTest::newRow("read-only shared project") << kTeam << 0 << false << "S2" << 0 << -1 << -1
                                              << false << none << none << none << none << none << none << none;

    // Special path.
    QTest::newRow("empty project: top level") << kEmpty << 0 << false << "" << 0 << -1 << -1 << true << kNull << kEmpty
                                              << plain << kNull << kNull << none << counted(kEmpty);
    // The short UID sends this add down the special path even though P1 is the current row. The
    // task lands at the top level, where level 0 on the project path would have made it a subtask
    // of P1.
    QTest::newRow("short UID: no project list") << kPlan << 0 << false << "P1" << 0 << -1 << -1 << true << kNull
                                                << kPlan << plain << kNull << kNull << none << counted(kPlan);
    QTest::newRow("project without current row") << kTrip << 0 << false << "" << 0 << -1 << -1 << true << kNull << kTrip
                                                 << plain << kNull << kNull << none << counted(kTrip);
    QTest::newRow("read-only shared, no current row") << kTeam << 0 << false << "" << 0 << -1 << -1
                                                      << false << none << none << none << none << none << none << none;
    // A context holds no tasks of its own, so the task is filed in the inbox and linked to the
    // context, which is then announced too.
    QTest::newRow("context: inbox, linked") << kOffice << 1 << false << "" << 0 << -1 << -1
                                            << true << kNull << kInbox << plain << kNull << kNull << "C OFFICE:"
                                            << counted(kInbox) + ", context C OFFICE";
    // The review lists preset the value that makes a new task belong to them. In the flagged
    // field, flagged and important give 1, urgent gives 2, and urgent and important together give
    // 3, the sum of both.
    QTest::newRow("flagged list") << "INTERNAL REVIEW FLAGGED" << 2 << false << "" << -1 << -1 << -1
                                  << true << kNull << kInbox << "0 1 0 0" << kNull << kNull << none << counted(kInbox);
    QTest::newRow("important list") << "INTERNAL REVIEW IMPORTANT" << 2 << false << "" << -1 << -1 << -1 << true
                                    << kNull << kInbox << "0 1 0 0" << kNull << kNull << none << counted(kInbox);
    QTest::newRow("urgent list") << "INTERNAL REVIEW URGENT" << 2 << false << "" << -1 << -1 << -1
                                 << true << kNull << kInbox << "0 2 0 0" << kNull << kNull << none << counted(kInbox);
    QTest::newRow("urgent and important list")
        << "INTERNAL REVIEW URGENT AND IMPORTANT" << 2 << false << "" << -1 << -1 << -1 << true << kNull << kInbox
        << "0 3 0 0" << kNull << kNull << none << counted(kInbox);
    // This list sets the third number, the priority, and leaves the flagged field at 0.
    QTest::newRow("priority list") << "INTERNAL REVIEW PRIORITY" << 2 << false << "" << -1 << -1 << -1
                                   << true << kNull << kInbox << "0 0 3 0" << kNull << kNull << none << counted(kInbox);
    // The selected entry of the filter bar gives the duration in minutes: 240 is four hours, the
    // upper end of the range from two to four.
    QTest::newRow("duration list, 2-4 hours") << "INTERNAL REVIEW DURATION" << 2 << false << "" << -1 << -1 << 5 << true
                                              << kNull << kInbox << plain << "240" << kNull << none << counted(kInbox);
    // Without a selected entry the duration is stored as 0 and not left NULL as on the other
    // lists.
    QTest::newRow("duration list, no bucket")
        << "INTERNAL REVIEW DURATION" << 2 << false << "" << -1 << -1 << -1 << true << kNull << kInbox << plain << "0"
        << kNull << none << counted(kInbox);
    // The same bar entry as in the duration row above, but only the duration list turns it into a
    // duration.
    QTest::newRow("everything list: no extra")
        << "INTERNAL REVIEW EVERYTHING" << 2 << false << "" << -1 << -1 << 5 << true << kNull << kInbox << plain
        << kNull << kNull << none << counted(kInbox);
    // The completed and deleted lists are no projects either. A task added while one of them is
    // shown goes to the inbox with plain values.
    QTest::newRow("completed: inbox") << "GLOBAL COMPLETED" << 0 << false << "" << -1 << -1 << -1
                                      << true << kNull << kInbox << plain << kNull << kNull << none << counted(kInbox);
    QTest::newRow("trash: inbox") << "GLOBAL DELETED" << 0 << false << "" << -1 << -1 << -1
                                  << true << kNull << kInbox << plain << kNull << kNull << none << counted(kInbox);

    // Kanban path.
    QTest::newRow("board, card in the second lane") << kBoard << 0 << true << "K2" << 0 << -1 << -1 << true << kNull
                                                    << kBoard << plain << kNull << "LN2" << none << counted(kBoard);
    // The lane comes from the selected card, as with K2 in LN2 above. With no card selected it
    // stays NULL, which is the backlog.
    QTest::newRow("board, no card: backlog") << kBoard << 0 << true << "" << 0 << -1 << -1 << true << kNull << kBoard
                                             << plain << kNull << kNull << none << counted(kBoard);
    QTest::newRow("read-only shared board") << kTeam << 0 << true << "S2" << 0 << -1 << -1
                                            << false << none << none << none << none << none << none << none;
}

void AddCommandsTest::addNewItem()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(bool, kanban);
    QFETCH(QString, current);
    QFETCH(int, level);
    QFETCH(int, setting);
    QFETCH(int, bucket);
    QFETCH(bool, created);
    QFETCH(QString, parent);
    QFETCH(QString, project);
    QFETCH(QString, values);
    QFETCH(QString, duration);
    QFETCH(QString, lane);
    QFETCH(QString, links);
    QFETCH(QString, signalLog);

    // With -1 the key is left absent, which is the case to be tested, and no -1 is written.
    if (setting >= 0)
        QSettings().setValue(QStringLiteral("displayTaskListAddTaskBehaviour"), setting);
    auto controller = load(list, loadflag);
    AIActionMapWidget *view = controller->actionMapWidget();
    if (kanban)
        view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    view->setPickerbarSelection(bucket);
    ActionModel *model = controller->model();
    if (!current.isEmpty()) {
        // A UID that the list does not show fails here. Otherwise the row would silently test the
        // case without a current row.
        const QModelIndex row = model->indexForUID(current, QString());
        QVERIFY2(row.isValid(), qPrintable(current));
        view->selectIndex(row);
    }
    // Loading, changing the style and selecting may all have been recorded, and the log reads
    // these calls to decide on its plus sign.
    view->clearRecordedCalls();
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    SignalLog log(controller.get(), view);
    ScriptedDialogs dialogs;
    // The rows the add inserts into the shown model keep it sound.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The third argument asks for the new title to go into editing, the last one for the view to
    // be updated; other tests pass false for each.
    const QString uid = controller->addNewItem(-1, level, true, QStringLiteral("New task"), true);
    // What the add asked of the view, before the check below rebuilds it.
    const QStringList calls = view->recordedCalls();

    // Besides checking the connection, this runs the event loop, which gives a delayed edit the
    // chance to start before it is looked for below.
    QVERIFY(followsModel(controller.get()));
    QVERIFY(dialogs.questions().isEmpty());
    // A refused add is silent: no UID, no row, no signal, no reload and, as checked above, no
    // message.
    if (!created) {
        QCOMPARE(uid, QString());
        QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
        QCOMPARE(log.entries(), QString());
        QVERIFY(!calls.contains(QStringLiteral("reloadTaskmap")));
        return;
    }
    QVERIFY(!uid.isEmpty());
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks + 1);
    QCOMPARE(stored(db(), QStringLiteral("name"), uid), QStringLiteral("New task"));
    QCOMPARE(stored(db(), QStringLiteral("super_uid"), uid), parent);
    QCOMPARE(stored(db(), QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(QStringList({stored(db(), QStringLiteral("task_type"), uid),
                          stored(db(), QStringLiteral("flagged"), uid),
                          stored(db(), QStringLiteral("priority"), uid),
                          stored(db(), QStringLiteral("protectionlevel"), uid)})
                 .join(QLatin1Char(' ')),
             values);
    QCOMPARE(stored(db(), QStringLiteral("duration"), uid), duration);
    QCOMPARE(stored(db(), QStringLiteral("kanban_uid"), uid), lane);
    QCOMPARE(stored(db(), QStringLiteral("review_dt"), uid), kNull);
    QCOMPARE(linksOf(db(), uid), links);
    // Only the first entry is compared, because entries for anything stored after the task may
    // follow it.
    QCOMPARE(changeLogOf(db(), uid).first(), QStringLiteral("INSERT aiitems"));
    QCOMPARE(log.entries(), signalLog);
    // Exactly one count signal, carrying the UID that the command returned.
    QCOMPARE(log.uids(), QStringList{uid});
    // The view was rebuilt with the new task selected and its title in editing.
    QVERIFY(calls.contains(QStringLiteral("reloadTaskmap")));
    QCOMPARE(view->currentUID(), uid);
    // Read from the view again and not from the earlier copy, since the edit may come later than
    // the reload.
    QVERIFY(view->recordedCalls().contains(QStringLiteral("edit")));

    // A new top-level row stands above the first section, group or
    // Recently Completed row, where the next load puts it.
    const QModelIndex shown = model->indexForUID(uid, QString());
    QVERIFY(shown.isValid());
    // A subtask is placed by its parent, so the rule holds only for rows at the top level.
    if (!shown.parent().isValid()) {
        for (int row = 0; row < shown.row(); ++row) {
            const QString above = model->index(row, ActionModel::UidColumn).data().toString();
            QVERIFY2(!above.startsWith(QLatin1String("INTERNAL")), qPrintable(above));
        }
    }
}

void AddCommandsTest::nextStepsFilesInTheInboxWithThePickedDay()
{
    auto controller = load(kNextStepsAddcommands, 2, pinnedDay().toString(Qt::ISODate));
    AIActionMapWidget *view = controller->actionMapWidget();
    ActionModel *model = controller->model();
    // The first row belongs to a project with its own defaults and contexts.
    QVERIFY(model->rowCount() > 0);
    // Guards the set-up: if another row came first, the checks on the defaults below would prove
    // nothing.
    QCOMPARE(model->index(0, ActionModel::UidColumn).data().toString(), QStringLiteral("D1"));
    view->selectIndex(model->index(0, 0));
    view->clearRecordedCalls();
    SignalLog log(controller.get(), view);

    // Level 0 would make a subtask of the current row in a project list. On this list it does not:
    // the task is expected in the inbox without a parent.
    const QString uid = controller->addNewItem(-1, 0, false, QStringLiteral("Next"), true);

    QVERIFY(!uid.isEmpty());
    QVERIFY(followsModel(controller.get()));
    // In Berlin the pinned day is the one the clocks go forward.
    const QString nineOnPinnedDay = kestrune::test::byZone(
        QStringLiteral("2024-03-13 09:00:00 +0000"), QStringLiteral("2024-03-31 07:00:00 +0000"),
        QStringLiteral("2024-03-13 03:30:00 +0000"));
    // Nine in the morning local time, stored in UTC. That is 09:00 at no offset, 07:00 in Berlin
    // with two hours of summer time and 03:30 in a zone five and a half hours ahead.
    QCOMPARE(stored(db(), QStringLiteral("review_dt"), uid), nineOnPinnedDay);
    QCOMPARE(stored(db(), QStringLiteral("aiprojects_uid"), uid), kInbox);
    QCOMPARE(stored(db(), QStringLiteral("super_uid"), uid), kNull);
    // The inbox's defaults, not those of the first row's project.
    QCOMPARE(QStringList({stored(db(), QStringLiteral("task_type"), uid),
                          stored(db(), QStringLiteral("priority"), uid),
                          stored(db(), QStringLiteral("protectionlevel"), uid)})
                 .join(QLatin1Char(' ')),
             QStringLiteral("0 0 0"));
    QCOMPARE(linksOf(db(), uid), QString());
    // The whole log is compared here: one entry, so no context link was written along with the
    // task.
    QCOMPARE(changeLogOf(db(), uid), QStringList{QStringLiteral("INSERT aiitems")});
    // Reloaded first, then counted; no context is announced.
    QCOMPARE(log.entries(), QStringLiteral("count +, first+"));
    QCOMPARE(log.uids(), QStringList{uid});
    QCOMPARE(view->currentUID(), uid);
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("edit")));

    // Today's list is next steps with today's entry of the day bar.
    auto today = load(QStringLiteral("INTERNAL REVIEW TODAY"), 2);
    const QString todays = today->addNewItem(-1, -1, true, QStringLiteral("Today"), true);
    QCOMPARE(stored(db(), QStringLiteral("review_dt"), todays), nineOnPinnedDay);
    QCOMPARE(stored(db(), QStringLiteral("aiprojects_uid"), todays), kInbox);
}

void AddCommandsTest::withoutUpdateNothingIsReloaded()
{
    auto controller = load(kDefaults, 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    view->clearRecordedCalls();
    SignalLog log(controller.get(), view);
    // Together with the recorded calls this shows that the new row did not make the view build its
    // scene.
    const int builds = view->sceneBuildCount();
    const QString uid = controller->addNewItem(0, 0, false, QStringLiteral("Demo"), false);
    QVERIFY(!uid.isEmpty());
    // The signals are the same as with an update. Only the reload is left out, so no entry has a
    // plus sign.
    QCOMPARE(log.entries(),
             QStringLiteral("count P DEFAULTS, first, context C HOME, context C OFFICE"));
    QCOMPARE(view->sceneBuildCount(), builds);
    QVERIFY(view->recordedCalls().isEmpty());
    // Comes last because the check itself makes the view build once, which would upset the
    // comparison above.
    QVERIFY(followsModel(controller.get()));
}

void AddCommandsTest::aFailedInsertLeavesNoRowAndTellsTheUser()
{
    auto controller = load(kInbox, 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    ActionModel *before = controller->model();
    const int rows = before->rowCount();
    view->selectIndex(before->indexForUID(QStringLiteral("I1"), QString()));
    // A second task of the same name cannot be stored.
    QSqlQuery query(db());
    // The index makes the database itself turn the insert down, so the failure comes in the middle
    // of the command and not from a check ahead of it.
    QVERIFY(query.exec(QStringLiteral("create unique index test_unique_name on aiitems (name)")));
    // Releases the statement so that it cannot stand in the way of the changes that follow.
    query.finish();
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    SignalLog log(controller.get(), view);
    ScriptedDialogs dialogs;

    // Below, beside and at the top level. The view has to follow the model again after each
    // failure, or the next round would start with its auto-reload switched off.
    for (int level : {0, 1, 2}) {
        QCOMPARE(controller->addNewItem(-1, level, true, QStringLiteral("Buy milk"), true),
                 QString());
        QVERIFY(followsModel(controller.get()));
    }
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
    // The whole table is counted, so this also relies on the library's own rows leaving no entry
    // in it.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog")), 0);
    QCOMPARE(log.entries(), QString());
    QCOMPARE(controller->model()->rowCount(), rows);
    // One message for each of the three attempts.
    QCOMPARE(dialogs.questions().size(), 3);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Task not added"));
    QVERIFY(!dialogs.questions().first().informativeText.isEmpty());
}

void AddCommandsTest::aTitleLongerThanTheNameColumnIsRefused()
{
    auto controller = load(kPlan, 0);
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    ScriptedDialogs dialogs;
    SignalLog log(controller.get(), controller->actionMapWidget());
    // One character more than the limit of 255.
    QCOMPARE(controller->addNewItem(-1, 0, false, QString(256, QLatin1Char('x')), true), QString());
    QVERIFY(followsModel(controller.get()));
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY2(dialogs.questions().first().informativeText.contains(QLatin1String("255")),
             qPrintable(dialogs.questions().first().informativeText));
    QCOMPARE(log.entries(), QString());
    // 255 characters fit, also outside the basic plane.
    const QString longest = QString(253, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x93\x8C");
    // The title counts by characters and not by the 16-bit units of a QString. 253 letters, one
    // pin sign and the final z make 255 characters and fit, although the pin sign takes two units
    // and the string is 256 units long.
    const QString uid = controller->addNewItem(-1, 0, false, longest + QStringLiteral("z"), true);
    QVERIFY(!uid.isEmpty());
    // The name comes back whole, so nothing was cut to make it fit.
    QCOMPARE(stored(db(), QStringLiteral("name"), uid), longest + QStringLiteral("z"));
}

void AddCommandsTest::entryPoints()
{
    auto controller = load(kTrip, 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    ActionModel *model = controller->model();
    // The commands work from the current row and leave the new task selected, so a row is chosen
    // again before each command whose place matters.
    view->selectIndex(model->indexForUID(QStringLiteral("T1"), QString()));

    // addAndEdit: a subtask of the current row, its title in editing.
    view->clearRecordedCalls();
    controller->addAndEdit();
    // The new task is the current one after the command, which is how its UID is found here.
    QString uid = view->currentUID();
    QCOMPARE(stored(db(), QStringLiteral("super_uid"), uid), QStringLiteral("T1"));
    QVERIFY(view->recordedCalls().contains(QStringLiteral("edit")));
    // Two editors are told apart: edit opens the one in the list, editInspectorTitle the title in
    // the inspector. A command uses one of them, not both.
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("editInspectorTitle")));

    // addPlain: the inline editor stays closed, the inspector's title edits.
    view->selectIndex(model->indexForUID(QStringLiteral("T2"), QString()));
    view->clearRecordedCalls();
    controller->addPlain();
    uid = view->currentUID();
    QCOMPARE(stored(db(), QStringLiteral("super_uid"), uid), QStringLiteral("T2"));
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("edit")));
    QVERIFY(view->recordedCalls().contains(QStringLiteral("editInspectorTitle")));
    view->clearRecordedCalls();
    // With false the task is added and neither title goes into editing.
    controller->addPlain(false);
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("editInspectorTitle")));

    // addTopLevelAndEdit in a sectioned list: the current row's section.
    view->selectIndex(model->indexForUID(QStringLiteral("R1"), QString()));
    // R1 stands in the sub-project's section, so the new task gets that project and no parent, as
    // with level 2 in the table above.
    controller->addTopLevelAndEdit();
    uid = view->currentUID();
    QCOMPARE(stored(db(), QStringLiteral("aiprojects_uid"), uid), kTripPhase);
    QCOMPARE(stored(db(), QStringLiteral("super_uid"), uid), kNull);

    // addNewSubitem: an empty action below the current row; counted, not
    // reloaded.
    view->selectIndex(model->indexForUID(QStringLiteral("T1"), QString()));
    view->clearRecordedCalls();
    SignalLog log(controller.get(), view);
    // T1 has the subtask from addAndEdit by now, so the check goes by the difference and not by a
    // fixed number.
    const int children = model->rowCount(model->indexForUID(QStringLiteral("T1"), QString()));
    controller->addNewSubitem();
    QCOMPARE(model->rowCount(model->indexForUID(QStringLiteral("T1"), QString())), children + 1);
    // The signal carries an empty project and an empty UID. The entry therefore ends in a blank,
    // and the missing plus sign shows that no reload came before it.
    QCOMPARE(log.entries(), QStringLiteral("count "));
    QCOMPARE(log.uids(), QStringList{QString()});
    QVERIFY(view->recordedCalls().isEmpty());

    // update: a valid row reaches the view, an invalid index nothing.
    view->clearRecordedCalls();
    // An invalid index is ignored and does not lead to an update of the whole view.
    controller->update(QModelIndex());
    QVERIFY(view->recordedCalls().isEmpty());
    controller->update(model->indexForUID(QStringLiteral("T1"), QString()));
    QCOMPARE(view->recordedCalls(), QStringList{QStringLiteral("update")});

    // The context menus are the controller's own.
    QCOMPARE(view->contextMenuProxy(), controller->contextMenuProxy());
    QCOMPARE(view->libraryContextMenuProxy(), controller->libraryContextMenuProxy());
    // The test takes over the menu it is given and deletes it through the pointer.
    std::unique_ptr<QMenu> menu(controller->createContextMenuForIndex(model->index(0, 0)));
    QVERIFY(menu);
    QVERIFY(!menu->actions().isEmpty());
}

void AddCommandsTest::subitemWithoutCurrentRowStandsAboveTheSections()
{
    auto controller = load(kPlan, 0);
    ActionModel *model = controller->model();
    controller->addNewSubitem();
    // Plan shows Draft, Review, the Phase section and Recently Completed.
    QStringList topLevel;
    for (int row = 0; row < model->rowCount(); ++row)
        topLevel << model->index(row, ActionModel::NameColumn).data().toString();
    // The row of the first section, found by its INTERNAL prefix, or -1 when the list has none. It
    // has to be above 0, since at row 0 there would be no row before it to look at.
    const int firstSection = [&] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, ActionModel::UidColumn).data().toString().startsWith(QLatin1String("INTERNAL")))
                return row;
        return -1;
    }();
    QVERIFY2(firstSection > 0, qPrintable(topLevel.join(',')));
    // The new action has an empty name and is known by its place directly above the section; type
    // 0 marks it as a plain task.
    QCOMPARE(model->index(firstSection - 1, ActionModel::NameColumn).data().toString(), QString());
    QCOMPARE(model->index(firstSection - 1, ActionModel::TaskTypeColumn).data().toString(),
             QStringLiteral("0"));
}

void AddCommandsTest::updateAndSelectEditsTheTaskByUIDLater()
{
    auto controller = load(kInbox, 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    // Leaves 30 milliseconds between the selection and the edit, in which the list can be rebuilt.
    controller->setEditDelay(30);
    view->clearRecordedCalls();
    controller->updateAndSelect(QStringLiteral("I3"), true);
    QCOMPARE(view->currentUID(), QStringLiteral("I3"));
    // The selection is made at once, while the edit is still waiting.
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("edit")));
    // The list is rebuilt before the edit starts: the task is found again.
    controller->reloadWithFilterApplied();
    QTRY_VERIFY(view->recordedCalls().contains(QStringLiteral("edit")));
    QCOMPARE(view->currentUID(), QStringLiteral("I3"));

    // By index; an invalid index clears the selection.
    view->clearRecordedCalls();
    controller->updateAndSelect(controller->model()->indexForUID(QStringLiteral("I1"), QString()),
                                false);
    QCOMPARE(view->currentUID(), QStringLiteral("I1"));
    controller->updateAndSelect(QModelIndex(), false);
    QCOMPARE(view->currentUID(), QString());

    // A task gone before the edit is not edited.
    controller->setEditDelay(0);
    view->clearRecordedCalls();
    // I2 belongs to the inbox. The next line loads the plan's list before the waiting edit can
    // run, so its UID is not found there.
    controller->updateAndSelect(QStringLiteral("I2"), true);
    controller->reloadItemsBySelection(kPlan, true, 0, 0, 0, QString(), 0);
    // The zero-delay edit runs at the next turn of the event loop.
    QCoreApplication::processEvents();
    QVERIFY(!view->recordedCalls().contains(QStringLiteral("edit")));
}

void AddCommandsTest::viewButtonsReachTheAddCommands()
{
    auto controller = load(kTrip, 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    ActionModel *model = controller->model();
    view->selectIndex(model->indexForUID(QStringLiteral("T1"), QString()));
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    view->clearRecordedCalls();
    // The signals are sent as a press of the buttons would send them. The new rows are counted
    // straight away, so the commands have to run within the emit.
    emit view->addPlainButtonPressed();
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks + 1);
    QVERIFY(view->recordedCalls().contains(QStringLiteral("editInspectorTitle")));
    // Each press adds one task, which makes three with the one above.
    emit view->addAndEditButtonPressed();
    emit view->addTopLevelButtonPressed();
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks + 3);
}

void AddCommandsTest::messagesComeInGermanAndFrench_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // The reason names the limit of 255 and the length of the refused title. The 300 has to match
    // the titles that the test below passes in.
    QTest::addColumn<QString>("reason");
    QTest::newRow("de") << QStringLiteral("de") << QString::fromUtf8("Aufgabe nicht hinzugefügt")
                        << QStringLiteral("Ein Aufgabentitel fasst höchstens 255 Zeichen; dieser hat 300.");
    QTest::newRow("fr") << QStringLiteral("fr") << QString::fromUtf8("Tâche non ajoutée")
                        << QString::fromUtf8("Un titre de tâche contient au plus 255 caractères ;"
                                             " celui-ci en a 300.");
}

void AddCommandsTest::messagesComeInGermanAndFrench()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    // Installed before the controller is made, so that texts set up while it is built are
    // translated too.
    QCoreApplication::installTranslator(&translator);
    auto controller = load(kTrip, 0);
    ScriptedDialogs dialogs;
    (void)controller->addNewItem(-1, 0, false, QString(300, QLatin1Char('x')), true);
    (void)controller->addNewQuickTask(kTrip, QString(300, QLatin1Char('x')));
    // From here on the program is back in its source language. The catalogue check at the end asks
    // the translator directly and does not need it installed.
    QCoreApplication::removeTranslator(&translator);
    // The ordinary add and the quick add each refuse the title once, and both have to give the
    // same title and reason.
    QCOMPARE(dialogs.questions().size(), 2);
    for (const auto &question : dialogs.questions()) {
        QCOMPARE(question.windowTitle, title);
        QCOMPARE(question.informativeText, reason);
        // An English button text would show that this one is not in the catalogue.
        QVERIFY(question.okButton != QLatin1String("Close"));
    }
    // Every other text of the add commands is in the catalogue too.
    for (const char *text : {"The database could not begin the change.",
                             "The task could not be stored.", "The task could not be stored: %1",
                             "The list could not be stored; no task was added.",
                             "The list could not be stored; no task was added: %1"})
        QVERIFY2(!translator.translate("AIActionDockWidget", text).isEmpty(), text);
}

// "Add a task" from the menu is one unit of work that reads what it needs
// of the project in one statement, not one per default.
void AddCommandsTest::addFromTheMenuIsOneUnitWithFewReadsBeforeItsInsert()
{
    // The handle below is read as an SQLite connection, which it is only with the SQLite driver.
    if (m_library.database().isPostgres())
        QSKIP("the statements are traced on the SQLite file");
    auto controller = load(kDefaults, 0);
    ActionModel *model = controller->model();
    const QModelIndex row = model->indexForUID(QStringLiteral("D1"), QString());
    QVERIFY(row.isValid());
    controller->actionMapWidget()->selectIndex(row);
    ScriptedDialogs dialogs;

    QStringList statements;
    // The driver returns its handle as a QVariant that holds the connection pointer. data gives
    // the address of that pointer, hence the second dereference.
    auto *handle = *static_cast<sqlite3 *const *>(db().driver()->handle().data());
    // Switched on only now, so that the statements that loaded the list are not counted.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordAddStatement, &statements);
    // Without edit and without update, so no reload adds reads of its own to the trace.
    const QString uid = controller->addNewItem(-1, 1, false, QStringLiteral("Stamps"), false);
    // A zero mask ends the trace. The callback writes into a local list, and the test's own query
    // below must not land in it.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);

    QVERIFY(!uid.isEmpty());
    QVERIFY(dialogs.questions().isEmpty());
    // indexOf has to match the whole statement, so the pattern ends in a wildcard, while filter
    // below is content with a match at the start.
    const int insert = statements.indexOf(QRegularExpression(QStringLiteral("^insert into aiitems .*"),
                                                             QRegularExpression::CaseInsensitiveOption));
    // The insert cannot be the first statement, as the begin of the unit has to come before it.
    QVERIFY2(insert > 0, qPrintable(statements.join(QLatin1Char('\n'))));
    const QStringList before = statements.mid(0, insert);
    const QStringList reads = before.filter(QRegularExpression(QStringLiteral("^select "),
                                                               QRegularExpression::CaseInsensitiveOption));
    // The limit covers all reads ahead of the insert. One select for each default and each context
    // would go beyond it; on failure the message lists the selects.
    QVERIFY2(reads.size() <= 3, qPrintable(reads.join(QLatin1Char('\n'))));
    // Looks at the whole command and not only at the part before the insert. A savepoint counts
    // too, so a nested or a second unit would make it more than one.
    const QStringList begins = statements.filter(QRegularExpression(QStringLiteral("^(begin|savepoint)"),
                                                                    QRegularExpression::CaseInsensitiveOption));
    QCOMPARE(begins.size(), 1);
    // The project's defaults still reach the task.
    QSqlQuery stored(db());
    // Reads the four columns from one row. The local query hides the helper of the same name for
    // the rest of this test.
    QVERIFY(stored.prepare(QStringLiteral("select task_type, priority, protectionlevel, aiprojects_uid from aiitems"
                                          " where uid=?")));
    stored.addBindValue(uid);
    QVERIFY(stored.exec() && stored.next());
    // Type 1, priority 2 and protection 3 are what addLibrary gave the project, so the smaller
    // number of reads has lost none of them.
    QCOMPARE(stored.value(0).toInt(), 1);
    QCOMPARE(stored.value(1).toInt(), 2);
    QCOMPARE(stored.value(2).toInt(), 3);
    QCOMPARE(stored.value(3).toString(), kDefaults);
}

KESTRUNE_TEST(AddCommandsTest)
#include "addcommandstest.moc"
