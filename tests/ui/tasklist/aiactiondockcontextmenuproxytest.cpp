/*
 * Builds the task context menu through the proxy over rows of a test library, triggers its entries
 * by text or by position, and checks the stored column, the emitted request signals, or both. A
 * test loads a list first, because the rows it selects are looked up in the controller's current
 * model; it then builds the menu and creates its signal spies before choosing an entry. Dates hang
 * on the shared Clock, so tests that need a known moment fix it before building the menu and
 * sometimes again before choosing. The library, the controller, the proxy borrowed from it and the
 * current menu are shared by the helpers and renewed for each test.
 */
#include "core/clock.h"
#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "support/attachmentbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

// The entries of a menu as one line each: "-" for a separator, "name>" for
// a submenu, "[x] " before a ticked entry.
QStringList entries(const QMenu *menu)
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        // A submenu entry shows only its name and ">", so a tick on it would not appear in the
        // line; ticks are reported for plain entries alone.
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << action->text() + QLatin1Char('>');
        else
            lines << (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text();
    }
    return lines;
}

// findChild looks through all descendants, so a nested menu such as nextReviewTodayMenu can be
// asked for from the top menu directly. The result is null when no descendant has that object
// name.
QMenu *submenu(const QMenu *menu, const QString &objectName)
{
    return menu->findChild<QMenu *>(objectName);
}

// Looks only at the menu's own entries, not at those of its submenus, and compares the whole text,
// so an added "&" is enough to miss. The first match wins, and null means there is none.
QAction *entryAiactiondockcontextmenuproxy(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QString cell(const QSqlDatabase &db, const QString &uid, const QString &column)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString();
}

// The order is that of the menu, since entriesPerCase compares whole lists. The same six appear
// for one task, for several, and for a target without a selection.
const QStringList kValueMenus{QStringLiteral("Set Next Review>"), QStringLiteral("Item Priority>"),
                              QStringLiteral("Item Type>"), QStringLiteral("Color Marker>"),
                              QStringLiteral("Set Duration>"), QStringLiteral("Set Progress>")};

} // namespace

// The task menu: its entries per case, the values its entries write into
// the selected tasks, the review dates it asks for and its lifetime.
class AIActionDockContextMenuProxyTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before and cleanup after each test function, and again for each data row, so
    // changes to tasks in one row do not reach the next.
    void init();
    void cleanup();

    // QTest finds a data function by the suffix "_data" on the name of its test, so the two names
    // must be changed together.
    void entriesPerCase_data();
    void entriesPerCase();
    void saveAttachmentsOnceForTheSelection();
    void reviewSubmenus();
    void hourEntriesGiveTheHourOfTheDayChosen_data();
    void hourEntriesGiveTheHourOfTheDayChosen();
    void dateEntriesTakeTheHourOfChoosing();
    void monthEntriesEndOnTheLastDayOfTheMonth_data();
    void monthEntriesEndOnTheLastDayOfTheMonth();
    void somedayAsksForNoDate();
    void valueEntriesWriteEverySelectedTask_data();
    void valueEntriesWriteEverySelectedTask();
    void entriesWithAcceleratorMarksStillWrite();
    void entriesWithoutValueWriteNothing();
    void flaggedToggle_data();
    void flaggedToggle();
    void flaggedOnSeveralKeepsTheirUrgency();
    void priorityAndColourTicks();
    void requestsCarryTheTarget();
    void addEntriesWaitForTheMenuToClose();
    void rowsOfAnotherModelAreWrittenThroughTheirOwn();
    void entriesAfterTheModelIsGoneWriteNothing();
    void segmentMenusGoWithTheMenu();

private:
    void loadInbox();
    QModelIndex row(const QString &uid) const;
    // Builds the menu with these rows selected; the target is the first.
    QMenu *menuFor(const QStringList &selected, const QString &target);
    void choose(QMenu *menu, const QString &submenuName, const QString &text);

    // Declared first and therefore destroyed last, after the controller and the menu that work on
    // its database.
    Library m_library;
    std::unique_ptr<AIActionDockWidget> m_controller;
    // Borrowed from the controller in init and fetched anew for each test; the test never deletes
    // it.
    AIActionDockContextMenuProxy *m_proxy = nullptr;
    // The test owns each menu the proxy creates. Replacing it deletes the previous menu, so a
    // QMenu pointer kept from an earlier menuFor call is dead after the next one.
    std::unique_ptr<QMenu> m_menu;
};

void AIActionDockContextMenuProxyTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QSqlDatabase db = m_library.database().db();
    // I4 starts with every value the tick tests look for: priority 3, flagged 3 (important bit 1
    // plus urgent bit 2) and consulted 5, which is the colour at position 5, Blue.
    QVERIFY(TaskBuilder(db, QStringLiteral("I4"))
                .name(QStringLiteral("Sort mail"))
                .project(kInbox)
                .priority(3)
                .flagged(3)
                .with(QStringLiteral("consulted"), 5)
                .insert());
    // I5 is urgent only: flagged 2 has the urgent bit without the important one.
    QVERIFY(
        TaskBuilder(db, QStringLiteral("I5")).name(QStringLiteral("Pay bills")).project(kInbox).flagged(2).insert());
    m_controller = m_library.makeController();
    m_proxy = m_controller->contextMenuProxy();
}

void AIActionDockContextMenuProxyTest::cleanup()
{
    // The order matters: the menu goes while the proxy its entries act on still exists, and the
    // database closes only after the controller that uses it is gone.
    m_menu.reset();
    m_controller.reset();
    m_library.close();
}

void AIActionDockContextMenuProxyTest::loadInbox()
{
    m_controller->reloadItemsBySelection(kInbox, true, 0, 0, 0, QString(), 0);
}

// Asks the controller for its model on each call, so the index fits the list shown now. Fetch it
// again after a reload instead of keeping it.
QModelIndex AIActionDockContextMenuProxyTest::row(const QString &uid) const
{
    return m_controller->model()->indexForUID(uid, QString());
}

// The selection and the target are independent: the target may be any of the selected rows, as I3
// is among I1, I3 and I4, or a row that is not selected at all. The selection is made on the real
// view's selection model, as a user would do it.
QMenu *AIActionDockContextMenuProxyTest::menuFor(const QStringList &selected,
                                                 const QString &target)
{
    QItemSelectionModel *selection = m_controller->actionMapWidget()->selectionModel();
    // Select only adds rows, so without the clear a second call in the same test would build its
    // menu on the rows of the first as well.
    selection->clear();
    for (const QString &uid : selected)
        selection->select(row(uid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // An empty target asks for row -1, which names no row and stands for a click on the
    // background.
    const QModelIndex index = target.isEmpty() ? m_controller->model()->index(-1, 0) : row(target);
    // The new menu is built before reset deletes the old one, so for a moment both exist and the
    // proxy must end up tied to the new one.
    m_menu.reset(m_proxy->createContextMenuForIndex(index, selection));
    return m_menu.get();
}

// Triggers an entry by its exact text, in the named submenu or, with an empty name, in the menu
// itself. A failed check leaves only this helper: the failure is recorded but the calling test
// runs on, so its later checks may fail as a consequence.
void AIActionDockContextMenuProxyTest::choose(QMenu *menu, const QString &submenuName,
                                              const QString &text)
{
    QMenu *in = submenuName.isEmpty() ? menu : submenu(menu, submenuName);
    QVERIFY2(in, qPrintable(submenuName));
    QAction *action = entryAiactiondockcontextmenuproxy(in, text);
    QVERIFY2(action, qPrintable(text));
    action->trigger();
}

void AIActionDockContextMenuProxyTest::entriesPerCase_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("expected");

    // The common end of the menus that may change tasks; the background and read-only cases spell
    // out their own shorter lists.
    const QStringList tail{QStringLiteral("Add Action"), QStringLiteral("-"),
                           QStringLiteral("Delete")};
    // A click on the background still offers Edit and Note Editor when one row is selected, but
    // none of the value menus, which need a target.
    QTest::newRow("background, one selected")
        << kInbox << 0 << QStringList{QStringLiteral("I1")} << QString()
        << QStringList{QStringLiteral("Edit"), QStringLiteral("Task Inspector"),
                       QStringLiteral("Note Editor"), QStringLiteral("-"),
                       QStringLiteral("Add Action")};
    QTest::newRow("background, nothing selected")
        << kInbox << 0 << QStringList() << QString()
        << QStringList{QStringLiteral("Task Inspector"), QStringLiteral("-"),
                       QStringLiteral("Add Action")};
    // Load flag 3 on the shared list is the read-only case: what remains is the inspector and the
    // note editor, and nothing that edits, adds or deletes.
    QTest::newRow("read-only member, one selected")
        << kShared << 3 << QStringList{QStringLiteral("S1")} << QStringLiteral("S1")
        << QStringList{QStringLiteral("Task Inspector"), QStringLiteral("Note Editor")};
    QTest::newRow("one task")
        << kInbox << 0 << QStringList{QStringLiteral("I1")} << QStringLiteral("I1")
        << QStringList{QStringLiteral("Edit"), QStringLiteral("Task Inspector"),
                       QStringLiteral("Note Editor"), QStringLiteral("-")}
               + kValueMenus
               + QStringList{QStringLiteral("Add Attachment..."), QStringLiteral("-"),
                             QStringLiteral("Go to Project"), QStringLiteral("-"),
                             QStringLiteral("Convert to Project..."), QStringLiteral("-")}
               + tail;
    // With several tasks the entries that suit a single one drop out: Edit, Note Editor, Add
    // Attachment, Go to Project and Convert to Project.
    QTest::newRow("three tasks")
        << kInbox << 0 << QStringList{QStringLiteral("I1"), QStringLiteral("I3"), QStringLiteral("I4")}
        << QStringLiteral("I3")
        << QStringList{QStringLiteral("Task Inspector"), QStringLiteral("-")} + kValueMenus
               + QStringList{QStringLiteral("-")} + tail;
    // A target with an empty selection gets the same list as several tasks, because the
    // single-task entries need exactly one selected row.
    QTest::newRow("task without selection")
        << kInbox << 0 << QStringList() << QStringLiteral("I1")
        << QStringList{QStringLiteral("Task Inspector"), QStringLiteral("-")} + kValueMenus
               + QStringList{QStringLiteral("-")} + tail;
}

void AIActionDockContextMenuProxyTest::entriesPerCase()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(QStringList, selected);
    QFETCH(QString, target);
    QFETCH(QStringList, expected);
    m_controller->reloadItemsBySelection(list, true, loadflag, 0, 0, QString(), 0);
    QCOMPARE(entries(menuFor(selected, target)), expected);
    // The count follows the selection and not the target, so it is 0 for "task without selection"
    // although I1 was clicked.
    QCOMPARE(m_proxy->selectionCount(), selected.size());
    // findChildren also reaches the entries inside the submenus, so a shortcut anywhere in the
    // tree fails the row.
    for (QAction *action : m_menu->findChildren<QAction *>())
        QVERIFY(action->shortcut().isEmpty());
}

void AIActionDockContextMenuProxyTest::saveAttachmentsOnceForTheSelection()
{
    const QSqlDatabase db = m_library.database().db();
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A1"))
                .task(QStringLiteral("I3"))
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("https://example.org"))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A2"))
                .task(QStringLiteral("I4"))
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("https://example.com"))
                .insert());
    // Loaded after both attachments are stored, so that the rows are read with them in place.
    loadInbox();
    const QStringList lines =
        entries(menuFor({QStringLiteral("I1"), QStringLiteral("I3"), QStringLiteral("I4")},
                        QStringLiteral("I1")));
    // Two of the three selected tasks have an attachment, yet the entry must appear once and not
    // once per task.
    QCOMPARE(lines.count(QStringLiteral("Save Attachments...")), 1);
    const int at = lines.indexOf(QStringLiteral("Save Attachments..."));
    // The entry opens a group of its own right after the value menus: Task Inspector, a separator,
    // six menus and a separator take positions 0 to 8, which puts it at 9.
    QCOMPARE(lines.at(at - 1), QStringLiteral("-"));
    QCOMPARE(lines.at(at - 2), QStringLiteral("Set Progress>"));

    QSignalSpy saves(m_proxy, &AIActionDockContextMenuProxy::saveAttachmentsForSelectionRequested);
    choose(m_menu.get(), QString(), QStringLiteral("Save Attachments..."));
    QCOMPARE(saves.count(), 1);
    // Without attachments in the selection, no entry.
    QVERIFY(!entries(menuFor({QStringLiteral("I1")}, QStringLiteral("I1")))
                 .contains(QStringLiteral("Save Attachments...")));
}

void AIActionDockContextMenuProxyTest::reviewSubmenus()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    QMenu *review = submenu(menu, QStringLiteral("nextReviewMenu"));
    QVERIFY(review);
    // Only the first two days have fixed names; the labels for two and three days ahead are
    // weekday names worked out from the same clock the menu uses.
    const QDate today = Clock::today();
    QCOMPARE(entries(review),
             (QStringList{QStringLiteral("Today>"), QStringLiteral("Tomorrow>"),
                          XAHelper::getWeekdayAsString(today.addDays(2)) + QLatin1Char('>'),
                          XAHelper::getWeekdayAsString(today.addDays(3)) + QLatin1Char('>'),
                          QStringLiteral("By Days>"), QStringLiteral("By Weeks>"),
                          QStringLiteral("By Months>"), QStringLiteral("Someday")}));
    const QStringList hours = entries(submenu(menu, QStringLiteral("nextReviewTodayMenu")));
    // The position of an entry is its hour: 0 is "12 AM", 12 is "12 PM" and 23 is "11 PM". The
    // test with accelerator marks relies on this when it picks position 13.
    QCOMPARE(hours.size(), 24);
    QCOMPARE(hours.first(), QStringLiteral("12 AM"));
    QCOMPARE(hours.at(1), QStringLiteral("01 AM"));
    QCOMPARE(hours.at(11), QStringLiteral("11 AM"));
    QCOMPARE(hours.at(12), QStringLiteral("12 PM"));
    QCOMPARE(hours.last(), QStringLiteral("11 PM"));
    const QStringList days = entries(submenu(menu, QStringLiteral("nextReviewByDaysMenu")));
    QCOMPARE(days.size(), 14);
    // The number is padded to two digits and the unit is singular for 1 only, so both sides of
    // that switch are checked.
    QVERIFY2(days.first().startsWith(QStringLiteral("+01 Day - ")), qPrintable(days.first()));
    QVERIFY2(days.at(1).startsWith(QStringLiteral("+02 Days - ")), qPrintable(days.at(1)));
    QVERIFY(days.last().startsWith(QStringLiteral("+14 Days - ")));
    const QStringList weeks = entries(submenu(menu, QStringLiteral("nextReviewByWeeksMenu")));
    QCOMPARE(weeks.size(), 14);
    // The label carries the resulting date in the short format of the default locale, so the
    // expected text is built the same way instead of being written out.
    QCOMPARE(weeks.first(), QStringLiteral("+01 Week - ")
                                + QLocale().toString(today.addDays(7), QLocale::ShortFormat));
    const QStringList months = entries(submenu(menu, QStringLiteral("nextReviewByMonthsMenu")));
    QCOMPARE(months.size(), 12);
    QVERIFY(months.at(11).startsWith(QStringLiteral("+12 Months - ")));
    QCOMPARE(entries(submenu(menu, QStringLiteral("itemPriorityMenu"))).size(), 9);
    QCOMPARE(entries(submenu(menu, QStringLiteral("colormenu"))),
             (QStringList{QStringLiteral("None"), QStringLiteral("Yellow"), QStringLiteral("Red"),
                          QStringLiteral("Brown"), QStringLiteral("Green"), QStringLiteral("Blue"),
                          QStringLiteral("Pink"), QStringLiteral("Magenta"),
                          QStringLiteral("Light Grey"), QStringLiteral("Dark Grey")}));
    QCOMPARE(entries(submenu(menu, QStringLiteral("itemDurationMenu"))).size(), 15);
    QCOMPARE(entries(submenu(menu, QStringLiteral("itemProgressMenu"))).size(), 13);
    // Some platforms hide icons in menus by default, so having an icon is not enough; each colour
    // must also ask for it to be shown.
    for (QAction *color : submenu(menu, QStringLiteral("colormenu"))->actions())
        QVERIFY(!color->icon().isNull() && color->isIconVisibleInMenu());
}

void AIActionDockContextMenuProxyTest::hourEntriesGiveTheHourOfTheDayChosen_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<int>("plusDays");
    QTest::addColumn<int>("expectedHour");
    QTest::newRow("tomorrow 01 PM") << QStringLiteral("nextReviewTomorrowMenu")
                                    << QStringLiteral("01 PM") << 1 << 13;
    // Midnight today lies before the pinned 09:37, and the entry must still give today at 00:00
    // and not move on to the next day.
    QTest::newRow("today 12 AM, already past") << QStringLiteral("nextReviewTodayMenu")
                                               << QStringLiteral("12 AM") << 0 << 0;
    QTest::newRow("third day 11 PM") << QStringLiteral("nextReviewPlus3DaysMenu")
                                     << QStringLiteral("11 PM") << 3 << 23;
}

void AIActionDockContextMenuProxyTest::hourEntriesGiveTheHourOfTheDayChosen()
{
    QFETCH(QString, day);
    QFETCH(QString, hour);
    QFETCH(int, plusDays);
    QFETCH(int, expectedHour);
    loadInbox();
    const QDate built = pinnedDay();
    // The minutes and seconds are deliberately not zero in the check below: if any were carried
    // into the chosen date, the comparison with a full hour would fail.
    Clock::setFixed(XAHelper::localDateTime(built, QTime(9, 37, 12)));
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    // Chosen the next day: the date comes from the moment of choosing.
    Clock::setFixed(XAHelper::localDateTime(built.addDays(1), QTime(9, 37, 12)));
    QSignalSpy asked(m_proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
    choose(menu, day, hour);
    QCOMPARE(asked.count(), 1);
    const QDateTime when = asked.first().first().toDateTime();
    // The extra day is the one that passed between building and choosing. "Tomorrow, 01 PM" built
    // on day D and chosen on D+1 must give D+2 at 13:00; a date kept from building would give D+1.
    QCOMPARE(when, XAHelper::localDateTime(built.addDays(1 + plusDays), QTime(expectedHour, 0)));
    QCOMPARE(when.time().msec(), 0);
}

void AIActionDockContextMenuProxyTest::dateEntriesTakeTheHourOfChoosing()
{
    loadInbox();
    const QDate built = pinnedDay();
    Clock::setFixed(XAHelper::localDateTime(built, QTime(9, 5)));
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    // Same day, later hour: this separates the hour of choosing, 16, from the hour of building, 9.
    Clock::setFixed(XAHelper::localDateTime(built, QTime(16, 20, 33)));
    QSignalSpy asked(m_proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
    // Picked by position because the texts contain dates: position 2 is "+03 Days" and position 0
    // of the weeks is "+01 Week".
    submenu(menu, QStringLiteral("nextReviewByDaysMenu"))->actions().at(2)->trigger();
    submenu(menu, QStringLiteral("nextReviewByWeeksMenu"))->actions().at(0)->trigger();
    QCOMPARE(asked.count(), 2);
    // 16:20:33 is cut down to 16:00, not rounded and not kept to the minute.
    QCOMPARE(asked.at(0).first().toDateTime(),
             XAHelper::localDateTime(built.addDays(3), QTime(16, 0)));
    QCOMPARE(asked.at(1).first().toDateTime(),
             XAHelper::localDateTime(built.addDays(7), QTime(16, 0)));
}

void AIActionDockContextMenuProxyTest::monthEntriesEndOnTheLastDayOfTheMonth_data()
{
    QTest::addColumn<QDate>("built");
    QTest::addColumn<QDate>("first");
    // One month after 31 January has no day 31, so the date falls back to the last day of
    // February, the 29th in 2024 and the 28th in 2023. 15 March needs no such step and becomes 15
    // April.
    QTest::newRow("leap year") << QDate(2024, 1, 31) << QDate(2024, 2, 29);
    QTest::newRow("common year") << QDate(2023, 1, 31) << QDate(2023, 2, 28);
    QTest::newRow("mid month") << QDate(2023, 3, 15) << QDate(2023, 4, 15);
}

void AIActionDockContextMenuProxyTest::monthEntriesEndOnTheLastDayOfTheMonth()
{
    QFETCH(QDate, built);
    QFETCH(QDate, first);
    loadInbox();
    Clock::setFixed(XAHelper::localDateTime(built, QTime(11, 0)));
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    const QList<QAction *> months = submenu(menu, QStringLiteral("nextReviewByMonthsMenu"))->actions();
    // The date is read from the entry's data without triggering it, and the label must end in that
    // same day, so the two cannot drift apart.
    QCOMPARE(months.first()->data().toDateTime().date(), first);
    QVERIFY(months.first()->text().endsWith(QLocale().toString(first, QLocale::ShortFormat)));
}

void AIActionDockContextMenuProxyTest::somedayAsksForNoDate()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    QSignalSpy asked(m_proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
    choose(menu, QStringLiteral("nextReviewMenu"), QStringLiteral("Someday"));
    QCOMPARE(asked.count(), 1);
    // The request still goes out once; the null QDateTime is how it says that no date is wanted.
    QVERIFY(asked.first().first().toDateTime().isNull());
}

void AIActionDockContextMenuProxyTest::valueEntriesWriteEverySelectedTask_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("updates");
    // Durations are stored in minutes: 1.5 hours is 90, and a week is 7 * 24 * 60 = 10080. The
    // last column is the number of updateItemDisplay signals: 0 for durations, and one per
    // selected task, here 2, for the other values.
    QTest::newRow("1.5 hours") << QStringLiteral("itemDurationMenu") << QStringLiteral("1.5 hours")
                               << QStringLiteral("duration") << QStringLiteral("90") << 0;
    QTest::newRow("1 week") << QStringLiteral("itemDurationMenu") << QStringLiteral("1 week")
                            << QStringLiteral("duration") << QStringLiteral("10080") << 0;
    QTest::newRow("95% - Finishing") << QStringLiteral("itemProgressMenu")
                                     << QStringLiteral("95% - Finishing")
                                     << QStringLiteral("progresspercent") << QStringLiteral("95") << 2;
    QTest::newRow("priority 7") << QStringLiteral("itemPriorityMenu") << QStringLiteral("7")
                                << QStringLiteral("priority") << QStringLiteral("7") << 2;
    // A colour is stored as its position in the colour menu, where "None" is 0: Red is 2 and Dark
    // Grey, the last, is 9.
    QTest::newRow("Red") << QStringLiteral("colormenu") << QStringLiteral("Red")
                         << QStringLiteral("consulted") << QStringLiteral("2") << 2;
    QTest::newRow("Dark Grey") << QStringLiteral("colormenu") << QStringLiteral("Dark Grey")
                               << QStringLiteral("consulted") << QStringLiteral("9") << 2;
}

void AIActionDockContextMenuProxyTest::valueEntriesWriteEverySelectedTask()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(int, updates);
    loadInbox();
    QMenu *built = menuFor({QStringLiteral("I1"), QStringLiteral("I4")}, QStringLiteral("I1"));
    // The spies are created after the menu is built and before the choice, so they count only what
    // the choice causes.
    QSignalSpy displays(m_proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
    QSignalSpy durations(m_proxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
    QSignalSpy progress(m_proxy, &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
    choose(built, menu, text);
    const QSqlDatabase db = m_library.database().db();
    QCOMPARE(cell(db, QStringLiteral("I1"), column), stored);
    QCOMPARE(cell(db, QStringLiteral("I4"), column), stored);
    // I3 is loaded but not selected; it shows that the write stays within the selection.
    QVERIFY(cell(db, QStringLiteral("I3"), column) != stored);
    QCOMPARE(displays.count(), updates);
    // Duration and progress are requested once for the whole selection, however many tasks it
    // holds, while the other menus emit neither signal.
    QCOMPARE(durations.count(), column == QLatin1String("duration") ? 1 : 0);
    if (!durations.isEmpty())
        QCOMPARE(durations.first().first().toString(), stored);
    QCOMPARE(progress.count(), column == QLatin1String("progresspercent") ? 1 : 0);
    if (!progress.isEmpty())
        QCOMPARE(progress.first().first().toInt(), stored.toInt());
    // The shown rows hold the new value too.
    QCOMPARE(row(QStringLiteral("I4"))
                 .sibling(row(QStringLiteral("I4")).row(), ActionModel::getColumnFromFieldName(column))
                 .data()
                 .toString(),
             stored);
}

// Every visible text gets a leading "&", so an entry that worked out its value from its text would
// now write nothing or something wrong. The values have to come from elsewhere on the entry.
void AIActionDockContextMenuProxyTest::entriesWithAcceleratorMarksStillWrite()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    // What a desktop theme does to menu texts.
    for (QAction *action : menu->findChildren<QAction *>())
        if (!action->isSeparator())
            action->setText(QLatin1Char('&') + action->text());
    const QSqlDatabase db = m_library.database().db();
    // Entries are picked by position here because choose compares exact texts, and those no longer
    // match.
    const auto pick = [&](const QString &name, int at) {
        submenu(menu, name)->actions().at(at)->trigger();
    };
    // Position 6 is "1.5 hours" in the duration menu and the 50 percent step in the progress menu.
    pick(QStringLiteral("itemDurationMenu"), 6);
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("duration")), QStringLiteral("90"));
    pick(QStringLiteral("itemProgressMenu"), 6);
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("progresspercent")), QStringLiteral("50"));
    pick(QStringLiteral("colormenu"), 4);
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("consulted")), QStringLiteral("4"));
    // Position 8 is the last of the nine priorities and writes 8.
    pick(QStringLiteral("itemPriorityMenu"), 8);
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("priority")), QStringLiteral("8"));
    QSignalSpy asked(m_proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
    pick(QStringLiteral("nextReviewTomorrowMenu"), 13);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toDateTime().time(), QTime(13, 0));
}

void AIActionDockContextMenuProxyTest::entriesWithoutValueWriteNothing()
{
    loadInbox();
    // Called for its effect only: it makes I1 both the target and the selection of the proxy.
    menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    QSignalSpy durations(m_proxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
    QSignalSpy progress(m_proxy, &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
    QSignalSpy displays(m_proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
    // This action has a text that looks like a duration but no data, so the slots must ignore it
    // and must not parse the text.
    QAction stray(QStringLiteral("1,5 hours"));
    m_proxy->durationSelected(&stray);
    m_proxy->progressSelected(&stray);
    m_proxy->colorMarkerSelected(&stray);
    m_proxy->durationSelected(nullptr);
    // Called directly and not through a triggered entry, so there is no entry to take a priority
    // from.
    m_proxy->selectedItemMakePriorityBySender();
    QCOMPARE(durations.count(), 0);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(displays.count(), 0);
    const QSqlDatabase db = m_library.database().db();
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("duration")), QStringLiteral("<null>"));
    // toInt gives 0 for "<null>" as well as for "0", so an unset colour passes in either form.
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("consulted")).toInt(), 0);

    // An empty selection changes nothing either.
    menuFor({}, QStringLiteral("I1"));
    // The reverse of the stray action: valid data under a meaningless text. With nothing selected
    // it must still not be written, not even to the target I1.
    QAction ninety(QStringLiteral("x"));
    ninety.setData(QStringLiteral("90"));
    m_proxy->durationSelected(&ninety);
    QCOMPARE(durations.count(), 0);
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("duration")), QStringLiteral("<null>"));
}

void AIActionDockContextMenuProxyTest::flaggedToggle_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("written");
    // The urgent bit is kept either way.
    QTest::newRow("important and urgent") << QStringLiteral("I4") << true << QStringLiteral("2");
    // Toggling flips bit 1 and leaves bit 2 alone: I4 goes from 3 to 2, I5 from 2 to 3, and I1,
    // with neither bit, to 1. The tick shows bit 1 only, so I5 starts unticked although its value
    // is not zero.
    QTest::newRow("urgent only") << QStringLiteral("I5") << false << QStringLiteral("3");
    QTest::newRow("not flagged") << QStringLiteral("I1") << false << QStringLiteral("1");
}

void AIActionDockContextMenuProxyTest::flaggedToggle()
{
    QFETCH(QString, uid);
    QFETCH(bool, ticked);
    QFETCH(QString, written);
    loadInbox();
    QMenu *menu = menuFor({uid}, uid);
    QAction *flagged = entryAiactiondockcontextmenuproxy(submenu(menu, QStringLiteral("itemTypeMenu")), QStringLiteral("Flagged"));
    QVERIFY(flagged);
    QCOMPARE(flagged->isChecked(), ticked);
    QSignalSpy displays(m_proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
    m_proxy->selectedItemToggleFlagging();
    QCOMPARE(cell(m_library.database().db(), uid, QStringLiteral("flagged")), written);
    QCOMPARE(displays.count(), 1);
    // On the background the entry does nothing.
    m_menu.reset(m_proxy->createContextMenuForIndex(QModelIndex(),
                                                    m_controller->actionMapWidget()->selectionModel()));
    // The task is still selected at this point; only the clicked row is missing, and that alone
    // must stop the toggle.
    m_proxy->selectedItemToggleFlagging();
    QCOMPARE(cell(m_library.database().db(), uid, QStringLiteral("flagged")), written);
}

void AIActionDockContextMenuProxyTest::flaggedOnSeveralKeepsTheirUrgency()
{
    loadInbox();
    QMenu *built = menuFor({QStringLiteral("I1"), QStringLiteral("I4"), QStringLiteral("I5")}, QStringLiteral("I1"));
    QSignalSpy displays(m_proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
    choose(built, QStringLiteral("itemTypeMenu"), QStringLiteral("Flagged"));
    // Each becomes important; the urgent ones stay urgent.
    const QSqlDatabase db = m_library.database().db();
    // I1 gains bit 1 and becomes 1, I4 already has both bits and stays 3, and I5 goes from 2 to 3.
    // A plain toggle per task would have taken I4 down to 2.
    QCOMPARE(cell(db, QStringLiteral("I1"), QStringLiteral("flagged")), QStringLiteral("1"));
    QCOMPARE(cell(db, QStringLiteral("I4"), QStringLiteral("flagged")), QStringLiteral("3"));
    QCOMPARE(cell(db, QStringLiteral("I5"), QStringLiteral("flagged")), QStringLiteral("3"));
    // One signal for each selected task, including I4, whose value does not change.
    QCOMPARE(displays.count(), 3);
}

void AIActionDockContextMenuProxyTest::priorityAndColourTicks()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I4")}, QStringLiteral("I4"));
    QStringList ticked;
    for (QAction *action : submenu(menu, QStringLiteral("itemPriorityMenu"))->actions()) {
        // Object name, text and the xa_priority property must all agree, so the priority can be
        // read without the text.
        QCOMPARE(action->objectName(), action->text());
        QCOMPARE(action->property("xa_priority").toInt(), action->text().toInt());
        if (action->isChecked())
            ticked << action->text();
    }
    // Exactly one entry is ticked, the priority I4 was given in init.
    QCOMPARE(ticked, QStringList{QStringLiteral("3")});
    // The marked colour is drawn larger: compare with an unmarked menu.
    const QImage marked = submenu(menu, QStringLiteral("colormenu"))->actions().at(5)->icon().pixmap(32, 32).toImage();
    // Building this menu deletes the first one, which is why the earlier icon was kept as an
    // image. With I4 and I1 selected together no colour is marked, so the same entry is drawn
    // plain.
    menu = menuFor({QStringLiteral("I4"), QStringLiteral("I1")}, QStringLiteral("I4"));
    const QImage plain = submenu(menu, QStringLiteral("colormenu"))->actions().at(5)->icon().pixmap(32, 32).toImage();
    QVERIFY(marked != plain);
    // The point lies near the left edge at half height of the 32 by 32 icon: the larger marked
    // shape covers it, the plain one leaves it transparent.
    QVERIFY(qAlpha(marked.pixel(4, 16)) > 0);
    QCOMPARE(qAlpha(plain.pixel(4, 16)), 0);
}

void AIActionDockContextMenuProxyTest::requestsCarryTheTarget()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I3")}, QStringLiteral("I3"));
    QSignalSpy notes(m_proxy, &AIActionDockContextMenuProxy::showCommentInspectorRequested);
    QSignalSpy projects(m_proxy, &AIActionDockContextMenuProxy::goToProjectRequested);
    QSignalSpy converts(m_proxy, &AIActionDockContextMenuProxy::convertItemToProjectRequested);
    QSignalSpy deletes(m_proxy, &AIActionDockContextMenuProxy::delSelectedItemRequested);
    QSignalSpy edits(m_proxy, &AIActionDockContextMenuProxy::editSelectedItemRequested);
    QSignalSpy inspectors(m_proxy, &AIActionDockContextMenuProxy::showTaskInspectorRequested);
    // Triggering an entry from code neither closes nor deletes the menu, so one menu serves all
    // six choices.
    choose(menu, QString(), QStringLiteral("Note Editor"));
    choose(menu, QString(), QStringLiteral("Go to Project"));
    choose(menu, QString(), QStringLiteral("Convert to Project..."));
    choose(menu, QString(), QStringLiteral("Delete"));
    choose(menu, QString(), QStringLiteral("Edit"));
    choose(menu, QString(), QStringLiteral("Task Inspector"));
    // value(0) returns an empty default when no signal came, so a missing request fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(notes.value(0).value(0).toString(), QStringLiteral("I3"));
    QCOMPARE(projects.value(0).value(0).toString(), kInbox);
    QCOMPARE(converts.value(0).value(0).toString(), QStringLiteral("I3"));
    QCOMPARE(deletes.count(), 1);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(inspectors.count(), 1);
}

void AIActionDockContextMenuProxyTest::addEntriesWaitForTheMenuToClose()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    QSignalSpy added(m_proxy, &AIActionDockContextMenuProxy::newItemAsAction);
    choose(menu, QString(), QStringLiteral("Add Action"));
    // Nothing may be emitted during the trigger itself. The signal comes only once wait runs the
    // event loop, for up to a second, and then exactly once.
    QCOMPARE(added.count(), 0);
    QVERIFY(added.wait(1000));
    QCOMPARE(added.count(), 1);
}

void AIActionDockContextMenuProxyTest::rowsOfAnotherModelAreWrittenThroughTheirOwn()
{
    // A matrix panel: a model of its own with its own selection.
    loadInbox();
    m_controller->reloadItemsBySelection(kPlan, true, 0, 0, 0, QString(), 0);
    ActionModel *panel = m_controller->model();
    QItemSelectionModel panelSelection(panel);
    panelSelection.select(panel->indexForUID(QStringLiteral("P1"), QString()),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The controller returns to the inbox before the menu is built, so P1 can be reached only
    // through the panel's own index and selection.
    loadInbox();
    m_menu.reset(m_proxy->createContextMenuForIndex(panel->indexForUID(QStringLiteral("P1"), QString()),
                                                    &panelSelection));
    choose(m_menu.get(), QStringLiteral("itemPriorityMenu"), QStringLiteral("6"));
    QCOMPARE(cell(m_library.database().db(), QStringLiteral("P1"), QStringLiteral("priority")),
             QStringLiteral("6"));
}

void AIActionDockContextMenuProxyTest::entriesAfterTheModelIsGoneWriteNothing()
{
    loadInbox();
    QMenu *menu = menuFor({QStringLiteral("I1")}, QStringLiteral("I1"));
    // The entry is fetched before the reload because the open menu outlives the model; triggering
    // it later is the case under test.
    QAction *seven = entryAiactiondockcontextmenuproxy(submenu(menu, QStringLiteral("itemPriorityMenu")), QStringLiteral("7"));
    // The list is rebuilt while the menu is open: its model is freed.
    m_controller->reloadWithFilterApplied();
    // Objects released with deleteLater go only when their deferred delete event is handled.
    // Sending those events here destroys the old model at once, without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_proxy->model());
    // None of these three calls may touch the freed model. The note editor call has no result to
    // compare; getting past it is the check.
    seven->trigger();
    m_proxy->selectedItemToggleFlagging();
    m_proxy->showCommentInspector();
    const QSqlDatabase db = m_library.database().db();
    QVERIFY(cell(db, QStringLiteral("I1"), QStringLiteral("priority")) != QStringLiteral("7"));
    QVERIFY(cell(db, QStringLiteral("I1"), QStringLiteral("flagged")) != QStringLiteral("1"));
}

void AIActionDockContextMenuProxyTest::segmentMenusGoWithTheMenu()
{
    loadInbox();
    QMenu *menu = menuFor({}, QStringLiteral("I1"));
    // QPointer turns null by itself when its object is destroyed, which lets the test ask
    // afterwards whether the objects are gone.
    QPointer<QItemSelectionModel> own;
    m_menu.reset(m_proxy->createContextMenuForIndex(row(QStringLiteral("I1")), nullptr));
    own = m_proxy->selectionModel();
    QVERIFY(own);
    // Given no selection model, the proxy makes one and parents it to the menu, so it lives
    // exactly as long as the menu does.
    QCOMPARE(own->parent(), m_menu.get());
    QList<QPointer<QObject>> children;
    for (QMenu *child : m_menu->findChildren<QMenu *>())
        children << child;
    // Seven submenus under Set Next Review (four days, then by days, weeks and months) plus the
    // six value menus make at least 13.
    QVERIFY(children.size() >= 7 + 6);
    Q_UNUSED(menu)
    m_menu.reset();
    QVERIFY(!own);
    for (const QPointer<QObject> &child : children)
        QVERIFY(!child);
    // With the menu its selection model is gone too, and the proxy must answer 0 instead of
    // following a dead pointer.
    QCOMPARE(m_proxy->selectionCount(), 0);
}

// The class uses Q_OBJECT inside a .cpp, so its moc code has to be included below, after the class
// definition.
KESTRUNE_TEST(AIActionDockContextMenuProxyTest)
#include "aiactiondockcontextmenuproxytest.moc"
