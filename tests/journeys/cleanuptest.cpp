#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

using namespace KitchenFixture;
using P = RunningProgram;

// A clean-up: two inbox tasks go to the trash, one of them is brought back
// from the Trash list, the trash is emptied, and Undo brings nothing back.
// After quitting, the file holds the restored task live and the other one
// emptied for good. A task ticked in the inbox goes with the others when
// the completed tasks are moved to the trash. And the Delete key pressed
// twice clears the inbox, a task at a time, but only when the list is what
// the user sees: pressed in an open menu, over the help, the backstage, the
// look picker or the template browser, or in the preferences it deletes
// nothing. A task restored after its project was
// deleted comes back into the inbox.
class CleanUpTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void trashTwoRestoreOneEmptyTheTrashUndo();
    void completedTasksLeaveTheListForTheTrash();
    void deleteTwiceClearsTheInbox();
    void deleteActsOnlyOnTheShownList();
    void aTaskOfADeletedProjectComesBackIntoTheInbox();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

// The inspector shows this task: the selection has reached it.
bool inspected(const QJsonObject &window, const QString &text)
{
    const QList<QJsonObject> titles = P::items(window, QStringLiteral("inspectorTitleInput"));
    return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == text;
}

const auto trashed = [](const QString &value) { return value == QLatin1String("1"); };
const auto emptied = [](const QString &value) { return value == QLatin1String("2"); };
const auto live = [](const QString &value) { return value == QLatin1String("NULL") || value == QLatin1String("0"); };

// The question that opened is answered with its confirm button, once it
// stands still (it opens with a movement).
bool confirmTheQuestion(RunningProgram &program)
{
    const QJsonObject window = program.mainWindowAtRest(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("confirmButton")).value(0); });
    return !window.isEmpty() && P::click(window, P::items(window, QStringLiteral("confirmButton")).first());
}

// Opens the Trash from the library's projects tab (opening its archives
// when they are closed), selects the task there and presses the
// inspector's "Click to restore.".
bool restoreFromTheTrash(RunningProgram &program, QJsonObject window, const QString &task)
{
    if (!P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).value(0)))
        return false;
    window = program.mainWindowWhen([](const QJsonObject &shown) {
        return !P::itemWithText(shown, QStringLiteral("TRASH")).isEmpty()
               || !P::itemWithText(shown, QStringLiteral("ARCHIVES")).isEmpty();
    });
    if (window.isEmpty()) {
        qWarning("the library never showed its archives");
        return false;
    }
    if (P::itemWithText(window, QStringLiteral("TRASH")).isEmpty()) {
        if (!P::click(window, P::itemWithText(window, QStringLiteral("ARCHIVES"))))
            return false;
        window = program.mainWindowWhen(
            [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("TRASH")).isEmpty(); });
        if (window.isEmpty()) {
            qWarning("the archives never showed the Trash");
            return false;
        }
    }
    if (!P::click(window, P::itemWithText(window, QStringLiteral("TRASH"))))
        return false;
    window = program.mainWindowAtRest([&](const QJsonObject &shown) { return taskRow(shown, task); });
    if (window.isEmpty()) {
        qWarning("the Trash never listed \"%s\"", qPrintable(task));
        return false;
    }
    if (!P::click(window, taskRow(window, task)))
        return false;
    window = program.mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Click to restore.")); });
    if (window.isEmpty()) {
        qWarning("the inspector never offered to restore \"%s\"", qPrintable(task));
        return false;
    }
    return P::click(window, P::itemWithText(window, QStringLiteral("Click to restore.")));
}

} // namespace

void CleanUpTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void CleanUpTest::cleanup()
{
    m_program.reset();
}

void CleanUpTest::trashTwoRestoreOneEmptyTheTrashUndo()
{
    const QString plumber = QStringLiteral("Call plumber");
    const QString deposit = QStringLiteral("Pay deposit");
    // Given the inbox with both tasks,
    QJsonObject window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !taskRow(shown, plumber).isEmpty()
               && !taskRow(shown, deposit).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed both tasks");

    // when both are selected in turn and deleted with the Delete key,
    for (const auto &task : {qMakePair(plumber, kPlumber), qMakePair(deposit, kDeposit)}) {
        window = m_program->mainWindowAtRest([&](const QJsonObject &shown) { return taskRow(shown, task.first); });
        QVERIFY(P::click(window, taskRow(window, task.first)));
        // The key goes to the task the inspector shows, not to one chosen
        // before the click has arrived.
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return inspected(shown, task.first); });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the inspector never showed ") + task.first));
        QVERIFY(P::key(QStringLiteral("Escape")));
        QVERIFY(P::key(QStringLiteral("Delete")));
        QVERIFY(trashed(m_program->storedWhen(task.second, QStringLiteral("deleted_flag"), trashed)));
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return taskRow(shown, task.first).isEmpty(); });
        QVERIFY2(!window.isEmpty(), qPrintable(task.first + QStringLiteral(" stayed in the inbox")));
    }

    // "Call plumber" is brought back from the Trash list with the inspector's
    // "Click to restore.",
    QVERIFY(restoreFromTheTrash(*m_program, window, plumber));
    QVERIFY(live(m_program->storedWhen(kPlumber, QStringLiteral("deleted_flag"), live)));

    // and the trash is emptied from the Actions menu;
    QVERIFY(P::key(QStringLiteral("alt+a")));
    // The menu and the question are clicked once they stand still: both
    // open with a movement.
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("&Empty Trash...")); });
    QVERIFY2(!window.isEmpty(), "the Actions menu never showed Empty Trash");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Empty Trash..."))));
    QVERIFY2(confirmTheQuestion(*m_program), "Empty Trash never asked");
    QVERIFY(emptied(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"), emptied)));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("confirmButton")).isEmpty(); });
    QVERIFY(!window.isEmpty());

    // then Ctrl+Z brings nothing back: the restore before the emptying is
    // what it takes back, and the emptied task stays gone.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QVERIFY(trashed(m_program->storedWhen(kPlumber, QStringLiteral("deleted_flag"), trashed)));
    QCOMPARE(m_program->stored(kDeposit, QStringLiteral("deleted_flag")), QStringLiteral("2"));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return !taskRow(shown, plumber).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the Trash never listed \"Call plumber\" again");
    QVERIFY2(taskRow(window, deposit).isEmpty(), "the emptied task came back into the Trash");

    // After quitting, the file holds the same.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY(QTest::qWaitFor([this] { return !m_program->isRunning(); }, 30000));
    QCOMPARE(m_program->stored(kDeposit, QStringLiteral("deleted_flag")), QStringLiteral("2"));
    QCOMPARE(m_program->stored(kPlumber, QStringLiteral("deleted_flag")), QStringLiteral("1"));
}

void CleanUpTest::completedTasksLeaveTheListForTheTrash()
{
    const QString deposit = QStringLiteral("Pay deposit");
    // Given "Pay deposit" ticked in the inbox, where it stays, ticked,
    QJsonObject window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) ? taskRow(shown, deposit) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed \"Pay deposit\"");
    QVERIFY(P::click(window, P::itemInRowOf(window, QStringLiteral("itemCompletedButton"), taskRow(window, deposit))));
    QVERIFY(isCompleted(m_program->storedWhen(kDeposit, QStringLiteral("completed_dt"), isCompleted)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return ticked(shown, deposit); });
    QVERIFY2(!window.isEmpty(), "the ticked task never showed ticked");

    // when the Actions menu moves all completed tasks to the trash,
    QVERIFY(P::key(QStringLiteral("alt+a")));
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return P::itemWithText(shown, QStringLiteral("&Move all Completed to Trash..."));
    });
    QVERIFY2(!window.isEmpty(), "the Actions menu never showed Move all Completed to Trash");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Move all Completed to Trash..."))));
    QVERIFY2(confirmTheQuestion(*m_program), "Move all Completed to Trash never asked");
    QVERIFY(trashed(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"), trashed)));

    // it leaves the inbox, and "Call plumber" stays.
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return taskRow(shown, deposit).isEmpty() && !taskRow(shown, QStringLiteral("Call plumber")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the task in the trash stayed in the inbox");
}

void CleanUpTest::deleteTwiceClearsTheInbox()
{
    const QString plumber = QStringLiteral("Call plumber");
    const QString deposit = QStringLiteral("Pay deposit");
    // Given "Call plumber" selected in the inbox,
    QJsonObject window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !taskRow(shown, deposit).isEmpty() ? taskRow(shown, plumber)
                                                                                            : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed both tasks");
    QVERIFY(P::click(window, taskRow(window, plumber)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return inspected(shown, plumber); });
    QVERIFY2(!window.isEmpty(), "the inspector never showed \"Call plumber\"");
    QVERIFY(P::key(QStringLiteral("Escape")));

    // when Delete is pressed, the task goes and the other one takes the
    // selection, so the details show it;
    QVERIFY(P::key(QStringLiteral("Delete")));
    QVERIFY(trashed(m_program->storedWhen(kPlumber, QStringLiteral("deleted_flag"), trashed)));
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return taskRow(shown, plumber).isEmpty() && inspected(shown, deposit); });
    QVERIFY2(!window.isEmpty(), "after Delete nothing took the selection");

    // Delete again sends it after the first, without a word.
    QVERIFY(P::key(QStringLiteral("Delete")));
    QVERIFY(trashed(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"), trashed)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return taskRow(shown, deposit).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "\"Pay deposit\" stayed in the inbox");
    QVERIFY2(P::items(window, QStringLiteral("dialogTitle")).isEmpty(), "the second Delete asked a question");
}

void CleanUpTest::deleteActsOnlyOnTheShownList()
{
    const QString plumber = QStringLiteral("Call plumber");
    // Given "Call plumber" selected in the inbox,
    QJsonObject window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) ? taskRow(shown, plumber) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed \"Call plumber\"");
    QVERIFY(P::click(window, taskRow(window, plumber)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return inspected(shown, plumber); });
    QVERIFY2(!window.isEmpty(), "the inspector never showed \"Call plumber\"");

    // Delete pressed while something else covers the list is not for the
    // task: the file keeps it live each time.
    const auto deleteIsKeptFromTheTask = [&](const char *where) {
        QVERIFY(P::key(QStringLiteral("Delete")));
        QTest::qWait(700);
        QVERIFY2(live(m_program->stored(kPlumber, QStringLiteral("deleted_flag"))),
                 qPrintable(QStringLiteral("Delete %1 deleted the task").arg(QLatin1String(where))));
    };
    // in the open Help menu, opened by its key while the hand on the mouse
    // rests (and twitches) where the menu's Tutorial sub-menu drops,
    const QString helpEntry = QStringLiteral("&Keyboard Shortcuts");
    const auto openHelp = [&] {
        QVERIFY(P::key(QStringLiteral("alt+h")));
        window = m_program->mainWindowAtRest([&](const QJsonObject &shown) { return P::itemWithText(shown, helpEntry); });
        QVERIFY2(!window.isEmpty(), "Alt+H never opened the Help menu");
    };
    openHelp();
    if (QTest::currentTestFailed())
        return;
    const QJsonObject tutorialEntry = P::itemWithText(window, QStringLiteral("&Tutorial"));
    QVERIFY2(!tutorialEntry.isEmpty(), "the Help menu showed no Tutorial");
    const QPoint tutorial = P::rectOf(tutorialEntry).center();
    QVERIFY(P::key(QStringLiteral("Escape")));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      window.value(QStringLiteral("windowId")).toString(), QString::number(tutorial.x()),
                                      QString::number(tutorial.y())}),
             0);
    openHelp();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                                      QStringLiteral("0")}),
             0);
    deleteIsKeptFromTheTask("in the open Help menu");
    // Something that covers the list shows, Delete there keeps the task,
    // and Escape puts the cover away with the task still in the details.
    const auto coverKeepsTheTask = [&](const QString &where, const std::function<bool(const QJsonObject &)> &covers) {
        QVERIFY2(!m_program->mainWindowWhen(covers).isEmpty(), qPrintable(where + QStringLiteral(" never showed")));
        deleteIsKeptFromTheTask(qPrintable(QStringLiteral("over ") + where));
        QVERIFY(P::key(QStringLiteral("Escape")));
        window = m_program->mainWindowWhen(
            [&](const QJsonObject &shown) { return !covers(shown) && inspected(shown, plumber); });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("Escape left ") + where + QStringLiteral(" open")));
    };
    // over the keyboard help that its underlined K opens,
    QVERIFY(P::key(QStringLiteral("k")));
    coverKeepsTheTask(QStringLiteral("the help"), [](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("helpOverlayText_")).isEmpty();
    });
    if (QTest::currentTestFailed())
        return;
    // over the backstage of the ribbon's FILE tab,
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("FILE"))));
    coverKeepsTheTask(QStringLiteral("the backstage"), [](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("backstageBackButton")).isEmpty();
    });
    if (QTest::currentTestFailed())
        return;
    // over the look picker,
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryLookButton"))));
    coverKeepsTheTask(QStringLiteral("the look picker"), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("customizeThemeRow")).isEmpty();
    });
    if (QTest::currentTestFailed())
        return;
    // over the template browser (which stays made once it has shown),
    QVERIFY(P::key(QStringLiteral("ctrl+shift+t")));
    coverKeepsTheTask(QStringLiteral("the template browser"), [](const QJsonObject &shown) {
        return !P::itemWithText(shown, QStringLiteral("Select Template")).isEmpty();
    });
    if (QTest::currentTestFailed())
        return;
    // and in the preferences window.
    QVERIFY(P::click(window, named(window, QStringLiteral("librarySettingsButton"))));
    QVERIFY(!m_program
                 ->preferencesWindowWhen(
                     [](const QJsonObject &shown) { return !named(shown, QStringLiteral("preferencesSectionBar")).isEmpty(); })
                 .isEmpty());
    deleteIsKeptFromTheTask("in the preferences");
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY2(m_program->windowGoneWithin(QStringLiteral("preferencesWindow")), "Escape left the preferences open");

    // Back in the list, Delete sends the task to the trash.
    QVERIFY(P::key(QStringLiteral("Delete")));
    QVERIFY(trashed(m_program->storedWhen(kPlumber, QStringLiteral("deleted_flag"), trashed)));
}

void CleanUpTest::aTaskOfADeletedProjectComesBackIntoTheInbox()
{
    const QString kitchen = QStringLiteral("Kitchen renovation");
    const QString quote = QStringLiteral("Old quote");
    // Given the kitchen project, whose "Old quote" lies in the trash,
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")); });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).value(0)));
    window = m_program->mainWindowAtRest(
        [&](const QJsonObject &shown) { return named(shown, QStringLiteral("libraryRowText"), kitchen); });
    QVERIFY2(!window.isEmpty(), "the library never listed the kitchen");

    // when the project is deleted from the library's menu,
    QVERIFY(P::rightClick(window, named(window, QStringLiteral("libraryRowText"), kitchen)));
    const QJsonObject menu = m_program->popupMenuWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Delete Project")).isEmpty(); });
    QVERIFY2(!menu.isEmpty(), "a right click on the kitchen offered no \"Delete Project\"");
    QVERIFY(P::click(menu, P::itemWithText(menu, QStringLiteral("Delete Project"))));
    QVERIFY2(confirmTheQuestion(*m_program), "Delete Project never asked");
    const auto projectTrashed = [this] {
        return m_program->storedRows(QStringLiteral("select uid from aiprojects where uid = ? and deleted_flag = 1"),
                                     {kProject})
                   .size()
               == 1;
    };
    QVERIFY2(QTest::qWaitFor(projectTrashed, 10000), "the kitchen was never deleted");
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("confirmButton")).isEmpty(); });
    QVERIFY(!window.isEmpty());

    // and "Old quote" is restored from the Trash,
    QVERIFY(restoreFromTheTrash(*m_program, window, quote));
    QVERIFY(live(m_program->storedWhen(kQuote, QStringLiteral("deleted_flag"), live)));

    // it is filed in the inbox, which lists it beside the inbox's own tasks.
    QCOMPARE(m_program->stored(kQuote, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("libraryTabFocusText")).value(0); });
    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabFocusText")).value(0)));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return named(shown, QStringLiteral("sidebarInboxLabel")); });
    QVERIFY2(!window.isEmpty(), "the focus tab never listed the inbox");
    QVERIFY(P::click(window, named(window, QStringLiteral("sidebarInboxLabel"))));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !taskRow(shown, quote).isEmpty()
               && !taskRow(shown, QStringLiteral("Call plumber")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never listed the restored task");
}

KESTRUNE_TEST(CleanUpTest)
#include "cleanuptest.moc"
