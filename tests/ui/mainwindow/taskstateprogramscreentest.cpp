/*
 * Drives the running program from outside and checks both what it draws and what it stores. Each
 * step takes a snapshot of the window as JSON, picks items from it by object name, clicks or
 * presses a key, and then waits for a snapshot that meets a condition. An empty snapshot means the
 * condition was not met. Item positions come from the snapshot, so a step that changes the layout
 * is followed by a new one before the next click on a moved item. Task states are read back
 * through stored() and storedWhen(), apart from the screen.
 */
#include "runningprogram.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The kitchen library in the real program, used with the real pointer and
// keyboard: completing tasks through their check boxes, the question about
// open subtasks as it is drawn, undo with Ctrl+Z, and the shortcut help
// opened from the ribbon.
class TaskStateProgramScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completionBoxesQuestionAndUndo();
    void helpTabOpensShortcutHelp();

private:
    // Opens "Kitchen renovation" from the library's projects tab.
    QJsonObject openKitchen();

    // Made anew in init() and dropped in cleanup(), so a task completed in one test is not carried
    // into the next.
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

// Compares the first "listTitle" item only; a window that has none yet counts as not titled, which
// lets the waiting conditions call this at any moment.
bool titled(const QJsonObject &window, const QString &title)
{
    const QList<QJsonObject> titles = RunningProgram::items(window, QStringLiteral("listTitle"));
    return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == title;
}

} // namespace

void TaskStateProgramScreenTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    // The library has to be in place before start(), so that the program comes up on it. A
    // non-empty string is the description of what went wrong.
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void TaskStateProgramScreenTest::cleanup()
{
    // Qt Test calls this after a failed check too, so the program object is released however the
    // test ended.
    m_program.reset();
}

// Goes from the inbox to the projects tab to the project, waiting after each click for what the
// next one needs. QVERIFY returns without a value and cannot be used here, so a failed step gives
// an empty object, which the caller has to check.
QJsonObject TaskStateProgramScreenTest::openKitchen()
{
    // The condition asks for the tab as well as the title, because first() below needs a list that
    // is not empty.
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox"))
               && !RunningProgram::items(shown, QStringLiteral("libraryTabProjectText")).isEmpty();
    });
    if (window.isEmpty())
        return {};
    if (!RunningProgram::click(window, RunningProgram::items(window, QStringLiteral("libraryTabProjectText")).first()))
        return {};
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !RunningProgram::itemWithText(shown, QStringLiteral("Kitchen renovation")).isEmpty();
    });
    if (window.isEmpty())
        return {};
    if (!RunningProgram::click(window, RunningProgram::itemWithText(window, QStringLiteral("Kitchen renovation"))))
        return {};
    // The title alone is not enough: the caller works on the rows, so a task of the project must
    // be listed too.
    return m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Kitchen renovation"))
               && !RunningProgram::itemWithText(shown, QStringLiteral("Choose tiles")).isEmpty();
    });
}

void TaskStateProgramScreenTest::completionBoxesQuestionAndUndo()
{
    using P = RunningProgram;
    QJsonObject window = openKitchen();
    QVERIFY2(!window.isEmpty(), "the kitchen project never showed its tasks");
    // Gives the whole row item, not just its text, because its position is needed to find the box
    // in the same row. Without an exact match the result is an empty object.
    const auto title = [](const QJsonObject &shown, const QString &text) {
        for (const QJsonObject &entry : P::items(shown, QStringLiteral("taskRowText"))) {
            if (entry.value(QStringLiteral("text")).toString() == text)
                return entry;
        }
        return QJsonObject();
    };
    // The tick of a task's box is drawn while the task is completed.
    const auto ticked = [&](const QJsonObject &shown, const QString &text) {
        // A row that is not listed counts as not ticked, so a check for a missing tick must also
        // ask for the row itself.
        const QJsonObject row = title(shown, text);
        return !row.isEmpty() && !P::itemInRowOf(shown, QStringLiteral("checkboxImage"), row).isEmpty();
    };
    // An open task has no completion date, which stored() reports as the text "NULL".
    const auto open = [](const QString &value) { return value == QLatin1String("NULL"); };
    // The ending "+0000" takes 5 characters, so a length of at least 11 leaves 6 or more for the
    // date before it. "NULL", with 4, fails both parts.
    const auto completed = [](const QString &value) { return value.size() >= 11 && value.endsWith(QLatin1String("+0000")); };

    // "Choose tiles": its box clicked, the task is completed and the box shows the tick.
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !P::itemInRowOf(shown, QStringLiteral("itemCompletedButton"), title(shown, QStringLiteral("Choose tiles"))).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    // The task must start open, or the completed date found after the click would prove nothing.
    QVERIFY(open(m_program->stored(kTiles, QStringLiteral("completed_dt"))));
    QVERIFY(P::click(window, P::itemInRowOf(window, QStringLiteral("itemCompletedButton"),
                                            title(window, QStringLiteral("Choose tiles")))));
    // The click returns before the program need have written anything, so this waits for the
    // stored value to pass the test instead of reading it once.
    QVERIFY(completed(m_program->storedWhen(kTiles, QStringLiteral("completed_dt"), completed)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return ticked(shown, QStringLiteral("Choose tiles")); });
    QVERIFY2(!window.isEmpty(), "the box of \"Choose tiles\" never showed its tick");
    {
        const QJsonObject row = title(window, QStringLiteral("Choose tiles"));
        // The row and its tick are passed as the items to be checked in the picture, beyond their
        // mere presence in the snapshot.
        const QString problem = P::shownProblem(QStringLiteral("program-choose-tiles-completed.png"), window,
                                                {row, P::itemInRowOf(window, QStringLiteral("checkboxImage"), row)});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Ctrl+Z opens it again, in the file and in the list.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QVERIFY(open(m_program->storedWhen(kTiles, QStringLiteral("completed_dt"), open)));
    // Asking for the row as well keeps a list that is being rebuilt from passing as an unticked
    // box. This snapshot also supplies the position for the click on "Order cabinets".
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !title(shown, QStringLiteral("Choose tiles")).isEmpty() && !ticked(shown, QStringLiteral("Choose tiles"));
    });
    QVERIFY2(!window.isEmpty(), "after Ctrl+Z the box of \"Choose tiles\" kept its tick");

    // "Order cabinets" has open subtasks: its box asks first, and the question is drawn.
    const QString quotesDate = m_program->stored(kQuotes, QStringLiteral("completed_dt"));
    // This subtask has to be completed beforehand; its date is kept to show later that
    // auto-completing did not write it again.
    QVERIFY(completed(quotesDate));
    QVERIFY(P::click(window, P::itemInRowOf(window, QStringLiteral("itemCompletedButton"),
                                            title(window, QStringLiteral("Order cabinets")))));
    // Waits for the button along with the title, since first() is called on both lists below.
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        const QList<QJsonObject> titles = P::items(shown, QStringLiteral("dialogTitle"));
        return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == QLatin1String("Open subtasks found")
               && !P::items(shown, QStringLiteral("confirmButton")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the question \"Open subtasks found\" never showed");
    // value(0) gives an empty object when the list is empty, so a missing body fails the text
    // check below instead of stopping the test program as first() could.
    const QJsonObject body = P::items(window, QStringLiteral("dialogBody")).value(0);
    QVERIFY(body.value(QStringLiteral("text"))
                .toString()
                .startsWith(QLatin1String(
                    "There are still open subtasks for the task you want to complete.\n\nClick 'Auto-Complete'")));
    const QJsonObject confirm = P::items(window, QStringLiteral("confirmButton")).first();
    const QJsonObject cancel = P::items(window, QStringLiteral("cancelButton")).value(0);
    QCOMPARE(confirm.value(QStringLiteral("text")).toString(), QStringLiteral("Auto-Complete"));
    QCOMPARE(cancel.value(QStringLiteral("text")).toString(), QStringLiteral("Cancel"));
    {
        const QString problem = P::shownProblem(QStringLiteral("program-open-subtasks-question.png"), window,
                                                {P::items(window, QStringLiteral("dialogTitle")).first(), body, confirm, cancel});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Nothing is written while the question waits.
    QVERIFY(open(m_program->stored(kCabinets, QStringLiteral("completed_dt"))));

    // "Auto-Complete" clicked: the task and its open descendants are completed,
    // a subtask completed before keeps its date.
    QVERIFY(P::click(window, confirm));
    // Only this read waits. The two subtasks are read once afterwards, so their dates must be
    // stored by the time the parent's date can be seen.
    QVERIFY(completed(m_program->storedWhen(kCabinets, QStringLiteral("completed_dt"), completed)));
    QVERIFY(completed(m_program->stored(kMeasure, QStringLiteral("completed_dt"))));
    QVERIFY(completed(m_program->stored(kLaser, QStringLiteral("completed_dt"))));
    QCOMPARE(m_program->stored(kQuotes, QStringLiteral("completed_dt")), quotesDate);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) { return P::items(shown, QStringLiteral("dialogTitle")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the question stayed on the screen");
}

void TaskStateProgramScreenTest::helpTabOpensShortcutHelp()
{
    using P = RunningProgram;
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox"))
               && !P::items(shown, QStringLiteral("mapSideBarRightDoneButton")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed with the task details");
    // With the task details and the library put away the ribbon has room
    // for all its tabs beside the search field.
    QVERIFY(P::click(window, P::items(window, QStringLiteral("mapSideBarRightDoneButton")).first()));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("mapSideBarRightDoneButton")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the task details stayed");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonLibrary")).value(0)));
    // QRect::right() is left + width - 1. A tab at x 400 and 60 wide ends at 459: a search field
    // starting at 460 is clear of it, one at 459 is not.
    const auto helpTabClear = [](const QJsonObject &shown) {
        const QJsonObject tab = P::items(shown, QStringLiteral("ribbonTabHELP")).value(0);
        const QJsonObject search = P::items(shown, QStringLiteral("searchFieldInputDesktop")).value(0);
        return !tab.isEmpty() && !search.isEmpty() && P::rectOf(tab).right() < P::rectOf(search).left();
    };
    window = m_program->mainWindowWhen(helpTabClear);
    QVERIFY2(!window.isEmpty(), "the ribbon never showed its HELP tab clear of the search field");
    // The overlay must be absent now, so that finding it later shows the button opened it.
    QVERIFY(P::items(window, QStringLiteral("helpOverlay_")).isEmpty());
    QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonTabHELP")).first()));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("ribbonButtonShortcuts")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the HELP tab never showed its Shortcuts button");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonShortcuts")).first()));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("helpOverlay_")).isEmpty()
               && !P::items(shown, QStringLiteral("helpOverlayText_")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the shortcut help never showed");

    // The help page is shown in its frame, over the task view and inside the window.
    const QJsonObject overlay = P::items(window, QStringLiteral("helpOverlay_")).first();
    const QJsonObject frame = P::items(window, QStringLiteral("helpOverlayFrame_")).value(0);
    const QJsonObject text = P::items(window, QStringLiteral("helpOverlayText_")).first();
    QVERIFY(text.value(QStringLiteral("text")).toString().contains(QLatin1String("Keyboard Shortcuts")));
    QVERIFY(text.value(QStringLiteral("text")).toString().contains(QLatin1String("Undo last Action")));
    QVERIFY(P::rectOf(overlay).contains(P::rectOf(frame)));
    // The page is longer than its frame, which shows the top of it.
    const QRect shownPart = P::rectOf(text).intersected(P::rectOf(frame));
    // Without any overlap the intersection is empty, with height 0, and fails. For a frame 601
    // high the division gives 300, so at least 301 must show.
    QVERIFY(shownPart.height() > P::rectOf(frame).height() / 2);
    // The text item's own rectangle can run past the frame, so this stand-alone item carries just
    // the visible part. It serves the picture check here and the press on the page further down.
    QJsonObject shownText{{QStringLiteral("objectName"), QStringLiteral("helpOverlayText_")},
                          {QStringLiteral("x"), shownPart.x()},
                          {QStringLiteral("y"), shownPart.y()},
                          {QStringLiteral("width"), shownPart.width()},
                          {QStringLiteral("height"), shownPart.height()}};
    const QString problem = P::shownProblem(QStringLiteral("program-help-overlay.png"), window, {frame, shownText});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // A press on the page puts it away, and so does one on the shade beside it.
    const QRect shade = P::rectOf(overlay);
    const QRect page = P::rectOf(frame);
    // The strip beside the page must be wide enough to press in without touching the page.
    QVERIFY(page.left() - shade.left() > 8);
    // Covers the shade from its left edge to the page, one pixel high at the page's middle. With
    // the shade at 0 and the page at 200 it is 200 wide.
    const QJsonObject besidePage{{QStringLiteral("x"), shade.left()},
                                 {QStringLiteral("y"), page.center().y()},
                                 {QStringLiteral("width"), page.left() - shade.left()},
                                 {QStringLiteral("height"), 1}};
    // The first round finds the help still open. Its press closes it, so the second round starts
    // from a snapshot without the overlay and opens it again. Both targets keep the positions
    // measured at the first opening, so the help must reopen in the same place.
    for (const QJsonObject &target : {shownText, besidePage}) {
        if (P::items(window, QStringLiteral("helpOverlay_")).isEmpty()) {
            QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonShortcuts")).first()));
            window = m_program->mainWindowWhen(
                [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("helpOverlay_")).isEmpty(); });
            QVERIFY2(!window.isEmpty(), "the shortcut help did not open again");
        }
        QVERIFY(P::click(window, target));
        window = m_program->mainWindowWhen(
            [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("helpOverlay_")).isEmpty(); });
        QVERIFY2(!window.isEmpty(), "the shortcut help stayed after a press");
    }
}

KESTRUNE_TEST(TaskStateProgramScreenTest)
#include "taskstateprogramscreentest.moc"
