#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace KitchenFixture;
using P = RunningProgram;

// Undo and redo as a user meets them: a task completed and reopened with
// its check box, both changes taken back with Ctrl+Z and made again with
// Ctrl+Shift+Z; a task trashed and the trash emptied, then Ctrl+Z. Checked
// in the window (the box's tick, the sidebar's count, also when the library
// is searched, the rows shown) and in the library file after quitting, and
// the count again after a new start. And a task deleted with the Delete key and brought back with
// Ctrl+Z takes the keys again: Return renames it; a task moved to a project
// in its details comes back selected by Ctrl+Z.
class UndoAndRedoTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completeReopenUndoTwiceRedoTwice();
    void undoAfterEmptyingTheTrash();
    void aTaskBackFromTheTrashTakesTheKeys();
    void aTaskMovedAwayComesBackSelected();

private:
    // Quits with Ctrl+Q; false when the program did not end.
    bool quit();

    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

// The count beside a library row, "" when none is drawn.
QString sidebarCount(const QJsonObject &window, const QString &name)
{
    for (const QJsonObject &entry : P::items(window, QStringLiteral("libraryRowText"))) {
        if (entry.value(QStringLiteral("text")).toString() == name)
            return P::itemInRowOf(window, QStringLiteral("libraryRowCount"), entry)
                .value(QStringLiteral("text"))
                .toString();
    }
    return QStringLiteral("no row");
}

// The inbox with the task titled title clicked, once the details show it;
// empty, with what never showed in failure, when they do not.
QJsonObject selectInTheInbox(RunningProgram &program, const QString &title, QString *failure)
{
    QJsonObject window = program.mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) ? taskRow(shown, title) : QJsonObject();
    });
    if (window.isEmpty() || !P::click(window, taskRow(window, title))) {
        *failure = QStringLiteral("the inbox never showed \"%1\"").arg(title);
        return {};
    }
    window = program.mainWindowWhen(
        [&](const QJsonObject &shown) { return !named(shown, QStringLiteral("inspectorTitleInput"), title).isEmpty(); });
    if (window.isEmpty())
        *failure = QStringLiteral("the details never showed \"%1\"").arg(title);
    return window;
}

} // namespace

void UndoAndRedoTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void UndoAndRedoTest::cleanup()
{
    m_program.reset();
}

bool UndoAndRedoTest::quit()
{
    if (!P::key(QStringLiteral("ctrl+q")))
        return false;
    return QTest::qWaitFor([this] { return !m_program->isRunning(); }, 30000);
}

void UndoAndRedoTest::completeReopenUndoTwiceRedoTwice()
{
    const QString tiles = QStringLiteral("Choose tiles");
    const QString kitchen = QStringLiteral("Kitchen renovation");
    // Given the kitchen project open, "Choose tiles" open in it.
    QString failure;
    QJsonObject window = openProject(
        *m_program, kitchen, [&](const QJsonObject &shown) {
            return !P::itemInRowOf(shown, QStringLiteral("itemCompletedButton"), taskRow(shown, tiles)).isEmpty();
        },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    QVERIFY(isOpen(m_program->stored(kTiles, QStringLiteral("completed_dt"))));
    const QString openCount = sidebarCount(window, kitchen);

    // The window shows the state that the file holds, with the count that goes with it.
    QString completedCount;
    const auto shows = [&](bool completed, const char *what) {
        const QString stored = m_program->storedWhen(kTiles, QStringLiteral("completed_dt"),
                                                     completed ? isCompleted : isOpen);
        if (completed ? !isCompleted(stored) : !isOpen(stored))
            return QStringLiteral("%1: the file holds '%2'").arg(QLatin1String(what), stored);
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
            const QString count = sidebarCount(shown, kitchen);
            return !taskRow(shown, tiles).isEmpty() && ticked(shown, tiles) == completed
                   && (completed ? (completedCount.isEmpty() || count == completedCount) : count == openCount);
        });
        if (window.isEmpty())
            return QStringLiteral("%1: the box or the count of the project does not follow").arg(QLatin1String(what));
        return QString();
    };
    const auto clickBox = [&] {
        return P::click(window, P::itemInRowOf(window, QStringLiteral("itemCompletedButton"), taskRow(window, tiles)));
    };

    // When it is completed and reopened with its box,
    QVERIFY(clickBox());
    QString problem = shows(true, "completed");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    completedCount = sidebarCount(window, kitchen);
    // One task fewer, not two: the move and the recounts after it count it once.
    QVERIFY2(completedCount.toInt() == openCount.toInt() - 1,
             qPrintable(QStringLiteral("the project's count went from %1 to %2 with one completion")
                            .arg(openCount, completedCount)));
    // A search of the library builds its rows again from the counts the
    // command left: the project shows the moved count while it is searched
    // for and once the search is cleared.
    const int rowsShown = int(P::items(window, QStringLiteral("libraryRowText")).size());
    QVERIFY(P::click(window, P::items(window, QStringLiteral("librarySearchField")).value(0)));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Kitchen")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return P::items(shown, QStringLiteral("libraryRowText")).size() < rowsShown
               && sidebarCount(shown, kitchen) == completedCount;
    });
    QVERIFY2(!window.isEmpty(), "the searched library did not show the project with its count");
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QVERIFY(P::key(QStringLiteral("BackSpace")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return P::items(shown, QStringLiteral("libraryRowText")).size() == rowsShown
               && sidebarCount(shown, kitchen) == completedCount;
    });
    QVERIFY2(!window.isEmpty(), "the library did not come back with the project's count");
    // The keys go back to the list.
    QVERIFY(P::click(window, taskRow(window, tiles)));
    QVERIFY(clickBox());
    problem = shows(false, "reopened");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // then Ctrl+Z completes it again and a second Ctrl+Z opens it,
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    problem = shows(true, "first undo");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    problem = shows(false, "second undo");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // and Ctrl+Shift+Z twice ends where the undos began: open.
    QVERIFY(P::key(QStringLiteral("ctrl+shift+z")));
    problem = shows(true, "first redo");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(P::key(QStringLiteral("ctrl+shift+z")));
    problem = shows(false, "second redo");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Then the file says so after quitting,
    QVERIFY(quit());
    QCOMPARE(m_program->stored(kTiles, QStringLiteral("completed_dt")), QStringLiteral("NULL"));

    // and a new start shows the project with the count it began with.
    QVERIFY(m_program->restart());
    window = openProject(
        *m_program, kitchen, [&](const QJsonObject &shown) { return sidebarCount(shown, kitchen) == openCount; },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("after a new start: ") + failure));
}

void UndoAndRedoTest::undoAfterEmptyingTheTrash()
{
    const QString deposit = QStringLiteral("Pay deposit");
    // Given the inbox with "Pay deposit",
    QJsonObject window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")) && !taskRow(shown, deposit).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the inbox never showed \"Pay deposit\"");

    // when it is selected and Delete pressed, it goes to the trash;
    QVERIFY(P::click(window, taskRow(window, deposit)));
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY(P::key(QStringLiteral("Delete")));
    QCOMPARE(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"),
                                   [](const QString &v) { return v == QLatin1String("1"); }),
             QStringLiteral("1"));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return taskRow(shown, deposit).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the trashed task stayed in the list");

    // Actions > Empty Trash..., confirmed, removes it for good;
    QVERIFY(P::key(QStringLiteral("alt+a")));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("&Empty Trash...")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the Actions menu never showed Empty Trash");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Empty Trash..."))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("confirmButton")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "Empty Trash never asked");
    QCOMPARE(P::items(window, QStringLiteral("confirmButton")).first().value(QStringLiteral("text")).toString(),
             QStringLiteral("Empty Trash"));
    QVERIFY(P::click(window, P::items(window, QStringLiteral("confirmButton")).first()));
    QCOMPARE(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"),
                                   [](const QString &v) { return v == QLatin1String("2"); }),
             QStringLiteral("2"));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("confirmButton")).isEmpty(); });
    QVERIFY(!window.isEmpty());

    // then Ctrl+Z brings nothing back. The Edit menu opened after it shows
    // that the key was handled.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QVERIFY(P::key(QStringLiteral("alt+e")));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("&Undo")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the Edit menu never opened");
    QVERIFY(P::key(QStringLiteral("Escape")));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("&Undo")).isEmpty(); });
    QVERIFY(!window.isEmpty());
    QVERIFY2(taskRow(window, deposit).isEmpty(), "the emptied task came back into the list");
    QCOMPARE(m_program->stored(kDeposit, QStringLiteral("deleted_flag")), QStringLiteral("2"));

    QVERIFY(quit());
    QCOMPARE(m_program->stored(kDeposit, QStringLiteral("deleted_flag")), QStringLiteral("2"));
}

void UndoAndRedoTest::aTaskBackFromTheTrashTakesTheKeys()
{
    const QString deposit = QStringLiteral("Pay deposit");
    // Given "Pay deposit" selected in the inbox,
    QString failure;
    QJsonObject window = selectInTheInbox(*m_program, deposit, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));

    // when Delete puts it in the trash and Ctrl+Z brings it back,
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY(P::key(QStringLiteral("Delete")));
    QCOMPARE(m_program->storedWhen(kDeposit, QStringLiteral("deleted_flag"),
                                   [](const QString &value) { return value == QLatin1String("1"); }),
             QStringLiteral("1"));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return taskRow(shown, deposit).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the deleted task stayed in the inbox");
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !taskRow(shown, deposit).isEmpty()
               && !named(shown, QStringLiteral("inspectorTitleInput"), deposit).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the task came back without being selected");

    // then Return opens its title and what is typed renames it.
    QVERIFY(P::key(QStringLiteral("Return")));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "Return opened no title");
    QVERIFY(P::key(QStringLiteral("End")));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                      QStringLiteral(" now")}),
             0);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("itemViewTreeTitleEditor"), QStringLiteral("Pay deposit now")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the title never took the typed text");
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(QStringLiteral("select name from aiitems where uid = ?"), {kDeposit}),
                              QStringList{QStringLiteral("Pay deposit now")}, 30000);
}

void UndoAndRedoTest::aTaskMovedAwayComesBackSelected()
{
    const QString deposit = QStringLiteral("Pay deposit");
    // Given "Pay deposit" selected in the inbox, its details open,
    QString failure;
    QJsonObject window = selectInTheInbox(*m_program, deposit, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("mapExtInspectorProjectButton")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the details offered no project");

    // when its project is set to the kitchen in the details, it leaves the
    // inbox,
    QVERIFY(P::click(window, named(window, QStringLiteral("mapExtInspectorProjectButton"))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("rowLabel"), QStringLiteral("Kitchen renovation")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the project list never offered the kitchen");
    QVERIFY(P::click(window, named(window, QStringLiteral("rowLabel"), QStringLiteral("Kitchen renovation"))));
    QCOMPARE(m_program->storedWhen(kDeposit, QStringLiteral("aiprojects_uid"),
                                   [](const QString &value) { return value == kProject; }),
             kProject);
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return taskRow(shown, deposit).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the moved task stayed in the inbox");

    // then Ctrl+Z brings it back into the inbox, selected, its details shown.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QCOMPARE(m_program->storedWhen(kDeposit, QStringLiteral("aiprojects_uid"),
                                   [](const QString &value) { return value == QLatin1String("GLOBAL INBOX"); }),
             QStringLiteral("GLOBAL INBOX"));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !taskRow(shown, deposit).isEmpty()
               && !named(shown, QStringLiteral("inspectorTitleInput"), deposit).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the task came back without being selected");
}

KESTRUNE_TEST(UndoAndRedoTest)
#include "undoandredotest.moc"
