/*
 * Runs the import of calendar reminders, and the opening of the Google Tasks window, against a
 * real controller and a test library. A fake calendar store takes the place of the user's
 * calendars, scripted dialogs answer the questions, and the outcome is read back with SQL. init()
 * installs the store maker before the window starts, and the store itself comes into being only
 * when an import asks for it. Tests therefore choose between a store and none before their first
 * import, and use m_store only after it.
 */
#include "mainwindowharness.h"

#include "app/modernsettingsdialog.h"
#include "core/clock.h"
#include "io/xagoogletasksimportmanager.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaosxsupport.h"
#include "support/fakecalendarstore.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QWindow>

namespace {
// kNow and kNowText are the same moment, once as a date and once in the form the library stores.
// Change them together: the reminder completed without a date is compared with the text.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QString kNowText = QStringLiteral("2026-03-01 09:30:00 +0000");

CalendarStore::Reminder reminder(const QString &title)
{
    // Fields not set here keep their defaults, so a caller sets only what its case is about.
    CalendarStore::Reminder item;
    item.title = title;
    item.listTitle = QStringLiteral("Errands");
    return item;
}

// Two lists, the second one empty; reminders with and without a due date,
// one due before 1981, one completed with and one without a completion date,
// one without a title.
std::unique_ptr<FakeCalendarStore> errandsStore()
{
    auto store = std::make_unique<FakeCalendarStore>();
    CalendarStore::Reminder milk = reminder(QStringLiteral("Buy milk"));
    milk.notes = QStringLiteral("<b>two</b> litres");
    milk.url = QStringLiteral("https://example.org/milk");
    milk.dueDate = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    CalendarStore::Reminder plumber = reminder(QStringLiteral("Call plumber"));
    plumber.completed = true;
    plumber.completionDate = QDateTime(QDate(2026, 2, 27), QTime(8, 0), Qt::UTC);
    // This one reminder covers two rules: a due date in 1975 is dropped, and a completion without
    // a date takes the time of the import.
    CalendarStore::Reminder habit = reminder(QStringLiteral("Old habit"));
    habit.dueDate = QDateTime(QDate(1975, 5, 1), QTime(12, 0), Qt::UTC);
    habit.completed = true;
    CalendarStore::Reminder untitled = reminder(QString());
    // Long enough to show that notes are stored uncut; the test compares the stored length with
    // 5000.
    untitled.notes = QString(5000, QLatin1Char('n'));
    // The order in which lists and reminders are added is part of the tests, which expect the same
    // order in the rows sorted by uid and in readLists().
    store->addReminderList({QStringLiteral("Errands"), QStringLiteral("list-errands")},
                           {milk, plumber, habit, untitled});
    store->addReminderList({QStringLiteral("Empty"), QStringLiteral("list-empty")});
    return store;
}

// Holds the first two columns of a query, so statements given to rows() have to select uid and
// name in that order.
struct Row
{
    QString uid;
    QString name;
};

} // namespace

// Importing the reminders of the user's calendars into a new project tree,
// and the ways the import stops before it writes anything.
class ReminderImportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importBuildsProjectTree();
    void secondRunMakesSecondTree();
    void withoutStoreAsksForAccess_data();
    void withoutStoreAsksForAccess();
    void cancelledConfirmationCreatesNothing();
    void refusedInsertStopsOrSkips_data();
    void refusedInsertStopsOrSkips();
    void googleWindowMadeAndConnectedOnce();

private:
    void useStore(std::unique_ptr<FakeCalendarStore> store);
    QList<Row> rows(const QString &sql, const QString &parent = QString()) const;
    QString value(const QString &sql, const QString &uid) const;
    // Returns -1 if the query fails, which no real count can be.
    int count(const QString &sql) const;
    // Makes the library turn down inserts into table whose column equals name. Call it before the
    // import under test.
    void refuse(const QString &table, const QString &column, const QString &name);

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
    // Borrowed: the store belongs to whoever called the maker. It is null until the first import
    // has opened the store, and must not be used once the harness is gone.
    FakeCalendarStore *m_store = nullptr;
    // When false, the maker returns no store, which the import treats as missing access to the
    // calendars.
    bool m_openStore = true;
};

void ReminderImportTest::init()
{
    m_store = nullptr;
    m_openStore = true;
    // The window's store is opened on the first import, through this maker.
    XAOSXSupport::setEventStoreMaker([this]() -> std::unique_ptr<CalendarStore> {
        // The flag is read when the maker is called, not when it is installed, so a test can still
        // change it after init().
        if (!m_openStore)
            return nullptr;
        auto store = errandsStore();
        // The plain pointer is taken before the return, which moves ownership out to the caller.
        m_store = store.get();
        return store;
    });
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // Starts from tab 0, so that the change to tab 1 after an import can be seen.
    m_controller->taskView()->selectLibraryTab(0);
    // Set after start(), so that this time holds for the tests whatever start() did with the
    // clock.
    Clock::setFixed(kNow);
}

void ReminderImportTest::cleanup()
{
    // The window goes first, while the maker and the fixed clock are still in place. The maker
    // captures this test object and is then replaced by an empty one, so that it is not left
    // behind for other tests.
    m_harness.reset();
    XAOSXSupport::setEventStoreMaker({});
    Clock::reset();
}

QList<Row> ReminderImportTest::rows(const QString &sql, const QString &parent) const
{
    QSqlQuery query(m_harness->library().database().db());
    query.prepare(sql);
    // A null parent means the statement has no placeholder. The test is for null and not for
    // empty, so an empty uid is still bound as a value.
    if (!parent.isNull())
        query.addBindValue(parent);
    QList<Row> result;
    // A failed query gives an empty list, just as a query without matches does; the warning in the
    // test output is what tells them apart.
    if (!query.exec()) {
        qWarning() << query.lastError().text();
        return result;
    }
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toString()});
    return result;
}

QString ReminderImportTest::value(const QString &sql, const QString &uid) const
{
    QSqlQuery query(m_harness->library().database().db());
    query.prepare(sql);
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

int ReminderImportTest::count(const QString &sql) const
{
    QSqlQuery query(m_harness->library().database().db());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

void ReminderImportTest::refuse(const QString &table, const QString &column, const QString &name)
{
    // The database itself turns the row down, as a full disk or a broken
    // server would.
    QSqlQuery query(m_harness->library().database().db());
    // PostgreSQL gets a check constraint, other libraries a trigger that aborts the insert. With
    // aiprojects, name and Reminders Import the trigger fires when new.name = 'Reminders Import'.
    // The three texts are pasted into the statement, so they must not contain a quote. PostgreSQL
    // also checks the rows already present, so none of them may carry the refused name.
    const QString sql = m_harness->library().database().isPostgres()
                            ? QStringLiteral("alter table %1 add constraint refused check (%2 <> '%3')")
                            : QStringLiteral("create trigger refused before insert on %1 when new.%2 = '%3' "
                                             "begin select raise(abort, 'refused'); end");
    QVERIFY2(query.exec(sql.arg(table, column, name)), qPrintable(query.lastError().text()));
}

void ReminderImportTest::importBuildsProjectTree()
{
    // The library may hold tasks already, so the test compares the growth and not the total.
    const int tasksBefore = count(QStringLiteral("select count(*) from aiitems"));
    // The single answer 1 accepts the confirmation, whose button reads Import.
    ScriptedDialogs dialogs({1});
    m_controller->importFromOSXReminders();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).okButton, QStringLiteral("Import"));

    // A null super_uid marks a project at the top level, so a project of this name inside another
    // one would not count.
    const QList<Row> roots = rows(QStringLiteral("select uid, name from aiprojects where name = 'Reminders Import' "
                                                 "and super_uid is null"));
    QCOMPARE(roots.size(), 1);
    const QString root = roots.at(0).uid;
    // Sorting by uid gives the order of creation here, and the checks by position below depend on
    // that.
    const QList<Row> lists = rows(QStringLiteral("select uid, name from aiprojects where super_uid = ? order by uid"),
                                  root);
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.at(0).name, QStringLiteral("Errands"));
    QCOMPARE(lists.at(1).name, QStringLiteral("Empty"));

    const QList<Row> tasks = rows(QStringLiteral("select uid, name from aiitems where aiprojects_uid = ? order by uid"),
                                  lists.at(0).uid);
    QCOMPARE(tasks.size(), 4);
    QStringList names;
    for (const Row &task : tasks)
        names << task.name;
    // The reminder without a title is imported as a task with an empty name; it is not skipped.
    QCOMPARE(names, QStringList({"Buy milk", "Call plumber", "Old habit", ""}));
    const QString milk = tasks.at(0).uid;
    QCOMPARE(value(QStringLiteral("select comment from aiitems where uid = ?"), milk),
             QStringLiteral("<b>two</b> litres"));
    QCOMPARE(value(QStringLiteral("select delegatedto from aiitems where uid = ?"), milk), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("select url from aiitems where uid = ?"), milk),
             QStringLiteral("https://example.org/milk"));
    // The address is kept twice, in the task's own url column and as the link of an attachment.
    QCOMPARE(value(QStringLiteral("select link from aiattachments where itemuid = ?"), milk),
             QStringLiteral("https://example.org/milk"));
    QCOMPARE(value(QStringLiteral("select end_dt from aiitems where uid = ?"), milk),
             QStringLiteral("2026-03-02 10:00:00 +0000"));
    QCOMPARE(value(QStringLiteral("select completed_dt from aiitems where uid = ?"), milk), QString());
    QCOMPARE(value(QStringLiteral("select completed_dt from aiitems where uid = ?"), tasks.at(1).uid),
             QStringLiteral("2026-02-27 08:00:00 +0000"));
    QCOMPARE(value(QStringLiteral("select end_dt from aiitems where uid = ?"), tasks.at(1).uid), QString());
    // Before 1981 is no due date; completed without a date is completed now.
    QCOMPARE(value(QStringLiteral("select end_dt from aiitems where uid = ?"), tasks.at(2).uid), QString());
    QCOMPARE(value(QStringLiteral("select completed_dt from aiitems where uid = ?"), tasks.at(2).uid), kNowText);
    QCOMPARE(value(QStringLiteral("select comment from aiitems where uid = ?"), tasks.at(3).uid).size(), 5000);
    QCOMPARE(rows(QStringLiteral("select uid, name from aiitems where aiprojects_uid = ?"), lists.at(1).uid).size(), 0);
    // Four more tasks in the whole library, the same four found under Errands, so none were put
    // anywhere else.
    QCOMPARE(count(QStringLiteral("select count(*) from aiitems")) - tasksBefore, 4);
    // Both lists were read, once each and in the order of the store, including the one without
    // reminders.
    QCOMPARE(m_store->readLists(), QStringList({"list-errands", "list-empty"}));

    // The import ends by showing the new root project and moving the library from tab 0 to tab 1.
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), root);
    QCOMPARE(m_controller->taskView()->libraryTab(), 1);
}

void ReminderImportTest::secondRunMakesSecondTree()
{
    const int milkBefore = count(QStringLiteral("select count(*) from aiitems where name = 'Buy milk'"));
    // One answer for each of the two imports, as each asks for confirmation again.
    ScriptedDialogs dialogs({1, 1});
    m_controller->importFromOSXReminders();
    m_controller->importFromOSXReminders();
    const QList<Row> roots = rows(QStringLiteral("select uid, name from aiprojects where name = 'Reminders Import' "
                                                 "and super_uid is null order by uid"));
    QCOMPARE(roots.size(), 2);
    // Both runs add their own copy: the second import does not look for reminders that were
    // imported before.
    QCOMPARE(count(QStringLiteral("select count(*) from aiitems where name = 'Buy milk'")) - milkBefore, 2);
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects where name = 'Errands'")), 2);
    // The later tree has the higher uid, so the second root is the one made last and the one
    // shown.
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), roots.at(1).uid);
}

void ReminderImportTest::withoutStoreAsksForAccess_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("preferencesShown");
    // Answer 0 closes the question and opens nothing; answer 1 leads to the preferences.
    QTest::newRow("close") << 0 << false;
    QTest::newRow("go to preferences") << 1 << true;
}

void ReminderImportTest::withoutStoreAsksForAccess()
{
    QFETCH(int, answer);
    QFETCH(bool, preferencesShown);
    // Has to be set before the import, which is when the window asks the maker for its store.
    m_openStore = false;
    const int projects = count(QStringLiteral("select count(*) from aiprojects"));
    ScriptedDialogs dialogs({answer, 1});
    m_controller->importFromOSXReminders();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("Calendar Integration needed"));
    QCOMPARE(dialogs.questions().at(0).cancelButton, QStringLiteral("Close"));
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects")), projects);
    // Stays null if no preferences window exists. The comparison below treats that like a hidden
    // window, so the close row passes either way.
    ModernSettingsDialog *preferences = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *dialog = qobject_cast<ModernSettingsDialog *>(window))
            preferences = dialog;
    }
    QCOMPARE(preferences && preferences->isVisible(), preferencesShown);
    // Only the row that shows the preferences may look at the section, since the pointer can be
    // null in the other one.
    if (preferencesShown)
        QCOMPARE(preferences->selectedToolbarItem(), ModernSettingsDialog::toolbarIdentifierForSection("INTEGRATION"));
}

void ReminderImportTest::cancelledConfirmationCreatesNothing()
{
    const QString shown = m_controller->taskListController()->model()->currentModelUID();
    const int projects = count(QStringLiteral("select count(*) from aiprojects"));
    ScriptedDialogs dialogs({0});
    m_controller->importFromOSXReminders();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects")), projects);
    // The store has been opened by now, or m_store would be null, yet no list was read: the
    // confirmation comes between the two steps.
    QCOMPARE(m_store->readLists(), QStringList());
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), shown);
}

void ReminderImportTest::refusedInsertStopsOrSkips_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("projects");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("questions");
    // Without its root project the import stops: no projects, no tasks, and a second question that
    // reports the failure.
    QTest::newRow("root project") << "aiprojects"
                                  << "name"
                                  << "Reminders Import" << 0 << 0 << 2;
    // A refused task is skipped and the rest goes on. The three projects are the root, Errands and
    // Empty; the three tasks are the four reminders less Call plumber. No failure is reported, so
    // the confirmation stays the only question.
    QTest::newRow("completed task") << "aiitems"
                                    << "name"
                                    << "Call plumber" << 3 << 3 << 1;
}

void ReminderImportTest::refusedInsertStopsOrSkips()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, name);
    QFETCH(int, projects);
    QFETCH(int, tasks);
    QFETCH(int, questions);
    const int projectsBefore = count(QStringLiteral("select count(*) from aiprojects"));
    const int tasksBefore = count(QStringLiteral("select count(*) from aiitems"));
    const QString updates = QStringLiteral("select count(*) from aisynclog where changetype = 'UPDATE' "
                                           "and tablename = 'aiitems'");
    // Counted before the import because the log may hold older entries. Two reminders are
    // completed, Call plumber and Old habit; with the first refused, only the second adds an
    // UPDATE.
    const int updatesBefore = count(updates);
    const int logBefore = count(QStringLiteral("select count(*) from aisynclog"));
    refuse(table, column, name);
    // The second answer is for the failure message, which appears only in the root project row.
    ScriptedDialogs dialogs({1, 1});
    m_controller->importFromOSXReminders();
    QCOMPARE(dialogs.questions().size(), questions);
    if (questions == 2)
        QCOMPARE(dialogs.questions().at(1).text, QStringLiteral("The reminders could not be imported."));
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects")) - projectsBefore, projects);
    QCOMPARE(count(QStringLiteral("select count(*) from aiitems")) - tasksBefore, tasks);
    // A refused task leaves no completion in the change log: one UPDATE for
    // the one completed reminder that was stored.
    QCOMPARE(count(updates) - updatesBefore, tasks ? 1 : 0);
    // When the root project is refused the log must not grow at all, not even by an entry for the
    // project that was never stored.
    if (!tasks)
        QCOMPARE(count(QStringLiteral("select count(*) from aisynclog")), logBefore);
}

void ReminderImportTest::googleWindowMadeAndConnectedOnce()
{
    // The window is made on demand, so there is none before the first call.
    QVERIFY(!m_controller->googleTasksImportManager());
    m_controller->clearRecordedCalls();
    m_controller->importFromGoogleTasks();
    XAGoogleTasksImportManager *window = m_controller->googleTasksImportManager();
    QVERIFY(window);
    // This can be set only on an existing window, so the first call above serves to make it and
    // the second one is the import that completes.
    window->setCompletesImports(true);
    m_controller->projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"));
    // The model shown when the import starts; the reload after it shows a new one.
    QPointer<ActionModel> shown = m_controller->taskListController()->model();
    // Drops the calls recorded so far, so that the count at the end covers the second import
    // alone.
    m_controller->clearRecordedCalls();
    m_controller->importFromGoogleTasks();
    QCOMPARE(m_controller->googleTasksImportManager(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->logins().size(), 2);
    QCOMPARE(window->logins().at(1).forceSignIn, false);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(window->projectModel(), static_cast<QAbstractItemModel *>(m_controller->taskView()->projectModel()));
    QVERIFY(shown);
    QCOMPARE(window->actionModel(), static_cast<QAbstractItemModel *>(shown.data()));
    // Exactly one reload for one finished import. Had the second call connected the window again,
    // the same import would have caused two.
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("reloadAfterSync")), 1);
}

KESTRUNE_TEST(ReminderImportTest)
#include "reminderimporttest.moc"
