#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QJsonObject>
#include <QRect>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// A project, as a user makes one: a new project named in the library and
// renamed from its menu there, its settings opened from the list's title
// and closed again with Escape, two tasks of the inbox moved into it by
// typing its name into the project picker, the library counting them, its
// settings opened again from its menu in the library while the inbox shows,
// and the project looked at as a list, a mind map (where a task is renamed
// by its node's pencil and shown in the details by its other button) and a
// work-breakdown structure, where the details give the task a context
// typed at once and a duration chosen with the keys and the pointer. Also:
// the "+" below the focus tab makes a project too. And a sub-project renamed
// in the library takes its new name on its section in its parent's list at
// once.
class ProjectTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void makeAProjectAndFillItFromTheInbox();
    void plusOnTheFocusTabMakesAProject();
    void aSubProjectRenamedInTheLibraryRenamesItsSection();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

using P = RunningProgram;

bool settingsShown(const QJsonObject &window)
{
    return !P::items(window, QStringLiteral("projectTitleInput")).isEmpty();
}

// Types text into the focused window as keys.
bool type(const QString &text)
{
    return kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}) == 0;
}

// Renames the library's row `from` to `to` through Rename in its menu, which
// offers `alsoOffered` too when that is given; what went wrong, or empty.
QString renameInTheLibrary(RunningProgram &program, const QJsonObject &window, const QString &from, const QString &to,
                           const QString &alsoOffered = QString())
{
    if (!P::rightClick(window, named(window, QStringLiteral("libraryRowText"), from)))
        return QStringLiteral("the right click could not be made");
    const QJsonObject menu = program.popupMenuWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Rename")).isEmpty(); });
    if (menu.isEmpty())
        return QStringLiteral("a right click on \"%1\" opened no menu with \"Rename\"").arg(from);
    if (!alsoOffered.isEmpty() && P::itemWithText(menu, alsoOffered).isEmpty())
        return QStringLiteral("the menu of \"%1\" did not offer \"%2\"").arg(from, alsoOffered);
    if (!P::click(menu, P::itemWithText(menu, QStringLiteral("Rename"))))
        return QStringLiteral("Rename could not be clicked");
    if (program
            .mainWindowWhen(
                [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty(); })
            .isEmpty())
        return QStringLiteral("Rename never put \"%1\" into editing").arg(from);
    if (!P::key(QStringLiteral("ctrl+a")) || !type(to) || !P::key(QStringLiteral("Return")))
        return QStringLiteral("the new name could not be typed");
    return {};
}

} // namespace

void ProjectTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void ProjectTest::cleanup()
{
    m_program.reset();
}

void ProjectTest::makeAProjectAndFillItFromTheInbox()
{
    // Given the inbox with "Call plumber" and "Pay deposit".
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !named(shown, QStringLiteral("taskRowText"), QStringLiteral("Pay deposit")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed its tasks");

    // When a project is added from the keyboard, its name goes into editing
    // in the library: typing names it.
    QVERIFY(P::key(QStringLiteral("ctrl+shift+m")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the new project's name never went into editing");
    QVERIFY(type(QStringLiteral("Trip")));
    QVERIFY(P::key(QStringLiteral("Return")));
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Trip"));
    });
    QVERIFY2(!window.isEmpty(), "the project never showed as \"Trip\" in the library");

    // A right click on it in the library opens the library's menu, whose
    // Rename puts the name into editing again.
    const QString renamed = renameInTheLibrary(*m_program, window, QStringLiteral("Trip"), QStringLiteral("Travel"),
                                               QStringLiteral("Delete Project"));
    QVERIFY2(renamed.isEmpty(), qPrintable(renamed));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Travel"))
               && !named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Travel")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the project never showed as \"Travel\"");
    const QStringList travel = m_program->storedRows(
        QStringLiteral("select uid from aiprojects where name = ? and (deleted_flag = 0 or deleted_flag is null)"),
        {QStringLiteral("Travel")});
    QCOMPARE(travel.size(), 1);

    // Its settings open from the title and close with Escape, and the list
    // shows again.
    QVERIFY(P::click(window, P::items(window, QStringLiteral("listTitle")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) { return settingsShown(shown); });
    QVERIFY2(!window.isEmpty(), "the project settings never opened");
    QCOMPARE(P::items(window, QStringLiteral("projectTitleInput")).first().value(QStringLiteral("text")).toString(),
             QStringLiteral("Travel"));
    QVERIFY(!P::items(window, QStringLiteral("settingsOverlayDoneButton")).isEmpty());
    QVERIFY(P::key(QStringLiteral("Escape")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) { return !settingsShown(shown); });
    QVERIFY2(!window.isEmpty(), "Escape left the project settings open");

    // Two tasks of the inbox move into it through the project picker: its
    // name typed in full and Return.
    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabFocusText")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("sidebarInboxLabel")).isEmpty();
    });
    QVERIFY(P::click(window, P::items(window, QStringLiteral("sidebarInboxLabel")).value(0)));
    QStringList moved;
    for (const auto &[uid, title] : {std::pair{kPlumber, QStringLiteral("Call plumber")},
                                     std::pair{kDeposit, QStringLiteral("Pay deposit")}}) {
        // The inbox without the task moved before, its rows at rest: a click
        // aimed while a row moves up lands beside it.
        window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
            for (const QString &gone : moved) {
                if (!named(shown, QStringLiteral("taskRowText"), gone).isEmpty())
                    return QJsonObject();
            }
            return titled(shown, QStringLiteral("Inbox")) ? named(shown, QStringLiteral("taskRowText"), title)
                                                          : QJsonObject();
        });
        QVERIFY2(!window.isEmpty(), qPrintable(title + QStringLiteral(" is not in the inbox")));
        QVERIFY(P::click(window, named(window, QStringLiteral("taskRowText"), title)));
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
            return !named(shown, QStringLiteral("inspectorTitleInput"), title).isEmpty()
                   && !P::items(shown, QStringLiteral("mapExtInspectorProjectButton")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the inspector never offered the project of ") + title));
        // The details of the next task open at its title, although the last
        // task's details were left scrolled down to its project.
        window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
            return named(shown, QStringLiteral("inspectorTitleInput"), title);
        });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the details never settled on ") + title));
        const QRect details = P::rectOf(P::items(window, QStringLiteral("mapExtInspectorFlickable")).value(0));
        QVERIFY2(details.contains(P::rectOf(named(window, QStringLiteral("inspectorTitleInput"), title))),
                 qPrintable(QStringLiteral("the details of ") + title + QStringLiteral(" opened scrolled past its title")));
        // The inspector is taller than a small window: its wheel brings the
        // project's row into view.
        window = scrolledIntoView(*m_program, window, QStringLiteral("mapExtInspectorProjectButton"));
        QVERIFY2(!window.isEmpty(), "the inspector did not scroll to the project's row");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("mapExtInspectorProjectButton")).first()));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !P::items(shown, QStringLiteral("projectSearchField")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the project picker never opened");
        QVERIFY(type(QStringLiteral("Travel")));
        // The name went into the picker's own field, not elsewhere.
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !named(shown, QStringLiteral("projectSearchField"), QStringLiteral("Travel")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the project picker's field never took the typed name");
        QVERIFY(P::key(QStringLiteral("Return")));
        const QString query = QStringLiteral("select aiprojects_uid from aiitems where uid = ?");
        QVERIFY2(QTest::qWaitFor([&]() { return m_program->storedRows(query, {uid}) == travel; }, 30000),
                 qPrintable(title + QStringLiteral(" never moved into \"Travel\"")));
        moved << title;
    }
    // No second "Travel" was made on the way.
    QCOMPARE(m_program->storedRows(QStringLiteral("select uid from aiprojects where name = ?"), {QStringLiteral("Travel")}),
             travel);

    // Then the library counts two tasks in the project.
    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        const QJsonObject row = named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Travel"));
        return !row.isEmpty()
               && P::itemInRowOf(shown, QStringLiteral("libraryRowCount"), row).value(QStringLiteral("text")).toString()
                      == QLatin1String("2");
    });
    QVERIFY2(!window.isEmpty(), "the library never counted two tasks in \"Travel\"");

    // With the inbox still shown, the project's menu in the library opens
    // the project's own settings by Properties, and shows the project.
    QVERIFY(P::rightClick(window, named(window, QStringLiteral("libraryRowText"), QStringLiteral("Travel"))));
    const QJsonObject projectMenu = m_program->popupMenuWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Properties...")).isEmpty(); });
    QVERIFY2(!projectMenu.isEmpty(), "the project's menu offered no \"Properties...\"");
    QVERIFY(P::click(projectMenu, P::itemWithText(projectMenu, QStringLiteral("Properties..."))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return settingsShown(shown) && titled(shown, QStringLiteral("Travel"))
               && !named(shown, QStringLiteral("projectTitleInput"), QStringLiteral("Travel")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Properties never opened the settings of \"Travel\"");
    QVERIFY(P::key(QStringLiteral("Escape")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) { return !settingsShown(shown); });
    QVERIFY2(!window.isEmpty(), "Escape left the project settings open");

    // The project shows its two tasks as a list, a mind map, a work-breakdown
    // structure and a list again.
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryRowText"), QStringLiteral("Travel"))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Travel"))
               && !named(shown, QStringLiteral("taskRowText"), QStringLiteral("Call plumber")).isEmpty()
               && !named(shown, QStringLiteral("taskRowText"), QStringLiteral("Pay deposit")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "\"Travel\" never listed its two tasks");
    // The mind map renames "Call plumber" on the way.
    QString plumber = QStringLiteral("Call plumber");
    for (const QString &style : {QStringLiteral("Diagram"), QStringLiteral("WBS"), QStringLiteral("List")}) {
        QVERIFY(P::click(window, P::items(window, QStringLiteral("topBarViewStyleButton")).value(0)));
        // The picker is placed beside its button once it shows: the click
        // waits until the entry keeps its place.
        window = m_program->mainWindowAtRest([&](const QJsonObject &shown) { return P::itemWithText(shown, style); });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the view styles never offered ") + style));
        QVERIFY(P::click(window, P::itemWithText(window, style)));
        const bool list = style == QLatin1String("List");
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
            // The list draws rows; the mind map and the structure draw node frames.
            const QString node = list ? QStringLiteral("taskRowText") : QStringLiteral("nodeFrame");
            return !P::items(shown, node).isEmpty() && (list || P::items(shown, QStringLiteral("taskRowText")).isEmpty())
                   && !P::itemWithText(shown, plumber).isEmpty()
                   && !P::itemWithText(shown, QStringLiteral("Pay deposit")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("\"Travel\" never showed its tasks as ") + style));
        const QString problem = P::shownProblem(QStringLiteral("journey-project-") + style.toLower() + QStringLiteral(".png"),
                                                window,
                                                {P::itemWithText(window, plumber),
                                                 P::itemWithText(window, QStringLiteral("Pay deposit"))});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (style != QLatin1String("Diagram"))
            continue;

        // With the details put away, a click on the node selects it; its
        // pencil opens the title with the title selected, so the new one is
        // typed over it.
        if (!named(window, QStringLiteral("mapSideBarRightDoneButton")).isEmpty()) {
            QVERIFY(P::click(window, named(window, QStringLiteral("mapSideBarRightDoneButton"))));
            window = m_program->mainWindowWhen([](const QJsonObject &shown) {
                return named(shown, QStringLiteral("mapSideBarRightTitle")).isEmpty();
            });
            QVERIFY2(!window.isEmpty(), "Done never put the details away");
        }
        QVERIFY(P::click(window, P::itemWithText(window, plumber)));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !P::items(shown, QStringLiteral("pencilButton")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the selected node never showed its pencil");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("pencilButton")).value(0)));
        QTest::qWait(300);
        QVERIFY(type(QStringLiteral("Call the plumber")));
        QVERIFY(P::key(QStringLiteral("Return")));
        plumber = QStringLiteral("Call the plumber");
        const QString title = QStringLiteral("select name from aiitems where uid = ?");
        QVERIFY2(QTest::qWaitFor([&]() { return m_program->storedRows(title, {kPlumber}) == QStringList{plumber}; },
                                 30000),
                 qPrintable(QStringLiteral("the new title was never stored: ")
                            + m_program->storedRows(title, {kPlumber}).join(QLatin1Char(','))));
        // Its other button opens the details on the renamed task.
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !P::items(shown, QStringLiteral("inspectorButton")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the renamed node lost its buttons");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("inspectorButton")).value(0)));
        window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
            return !named(shown, QStringLiteral("inspectorTitleInput"), plumber).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the details never showed the renamed task");

        // The details stay scrolled where the project was chosen: the wheel
        // brings a row of theirs back into view.
        const auto scrollToShow = [&](const QString &name) {
            for (int turn = 0; turn < 20; ++turn) {
                // The details may still be settling from the last change (a
                // list closing, a row growing): the row is taken where it rests.
                window = m_program->mainWindowAtRest(
                    [&](const QJsonObject &shown) { return P::items(shown, name).value(0); });
                if (window.isEmpty())
                    return false;
                const QJsonObject button = P::items(window, name).value(0);
                const QJsonObject header = named(window, QStringLiteral("mapSideBarRightTitle"));
                const QRect frame = P::frameOf(window);
                const int top = header.isEmpty() ? 0 : P::rectOf(header).bottom();
                if (P::rectOf(button).top() > top && P::rectOf(button).bottom() < frame.height())
                    return true;
                if (kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                             QStringLiteral("--window"), window.value(QStringLiteral("windowId")).toString(),
                                             QString::number(P::rectOf(button).center().x()),
                                             QString::number(frame.height() / 2)})
                    != 0)
                    return false;
                if (kestrune::test::xdotool({QStringLiteral("click"), P::rectOf(button).top() <= top
                                                                          ? QStringLiteral("4")
                                                                          : QStringLiteral("5")})
                    != 0)
                    return false;
                window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
                    const QJsonObject now = P::items(shown, name).value(0);
                    return P::rectOf(now) != P::rectOf(button) ? now : QJsonObject();
                });
                if (window.isEmpty())
                    return false;
            }
            return false;
        };

        // A context for it, named at once: "Add" beside Context opens the
        // context list ready for typing, Return makes the context and links it.
        QVERIFY2(scrollToShow(QStringLiteral("mapExtInspectorContextButton")), "the details did not scroll");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("mapExtInspectorContextButton")).value(0)));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !P::items(shown, QStringLiteral("contextPickerSearchField")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the context list never opened");
        QTest::qWait(300);
        QVERIFY(type(QStringLiteral("Calls")));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return !named(shown, QStringLiteral("contextPickerSearchField"), QStringLiteral("Calls")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "the context list's field never took the typed name");
        QVERIFY(P::key(QStringLiteral("Return")));
        const QString linked = QStringLiteral("select c.subject from aiitemcontext l join aicontexts c on c.uid = l.contextuid"
                                              " where l.itemuid = ? and (l.deleted_flag is null or l.deleted_flag = 0)");
        QVERIFY2(QTest::qWaitFor([&]() { return m_program->storedRows(linked, {kPlumber}) == QStringList{QStringLiteral("Calls")}; },
                                 30000),
                 qPrintable(QStringLiteral("the new context \"Calls\" was never linked to the task: ")
                            + m_program->storedRows(linked, {kPlumber}).join(QLatin1Char(','))));
        // The task kept its title: no key reached the map behind the list.
        QCOMPARE(m_program->storedRows(title, {kPlumber}), QStringList{plumber});

        // Escape puts the context list away.
        QVERIFY(P::key(QStringLiteral("Escape")));
        window = m_program->mainWindowWhen(
            [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("inspectorContextPicker")).isEmpty(); });
        QVERIFY2(!window.isEmpty(), "Escape left the context list open");

        // A duration for it: "Add" beside Duration, then the hours list,
        // where Down marks the next hour and Return chooses it; Set stores
        // the duration.
        QVERIFY2(scrollToShow(QStringLiteral("mapExtInspectorDurationButton")), "the details did not scroll");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("mapExtInspectorDurationButton")).value(0)));
        window = m_program->mainWindowAtRest(
            [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("hoursButton")).value(0); });
        QVERIFY2(!window.isEmpty(), "the duration picker never opened");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("hoursButton")).value(0)));
        window = m_program->mainWindowWhen(
            [](const QJsonObject &shown) { return !named(shown, QStringLiteral("pickerForStringListRow2")).isEmpty(); });
        QVERIFY2(!window.isEmpty(), "the hours list never opened");
        QTest::qWait(300);
        QVERIFY(P::key(QStringLiteral("Down")));
        QVERIFY(P::key(QStringLiteral("Down")));
        QVERIFY(P::key(QStringLiteral("Return")));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return named(shown, QStringLiteral("pickerForStringListRow2")).isEmpty()
                   && !P::items(shown, QStringLiteral("setButton")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "Return in the hours list did not choose");
        // Three hours, then, with the pointer: the hours list reaches over
        // the people's links below the picker, and the click on its row
        // chooses the row (it once fell through to the link beneath).
        QVERIFY(P::click(window, P::items(window, QStringLiteral("hoursButton")).value(0)));
        window = m_program->mainWindowAtRest(
            [](const QJsonObject &shown) { return named(shown, QStringLiteral("pickerForStringListRow3")); });
        QVERIFY2(!window.isEmpty(), "the hours list never opened again");
        QVERIFY(P::click(window, named(window, QStringLiteral("pickerForStringListRow3"))));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) {
            return named(shown, QStringLiteral("pickerForStringListRow3")).isEmpty()
                   && !P::items(shown, QStringLiteral("setButton")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), "a click in the hours list closed the picker");
        QVERIFY(P::click(window, P::items(window, QStringLiteral("setButton")).value(0)));
        const QString duration = QStringLiteral("select duration from aiitems where uid = ?");
        QVERIFY2(QTest::qWaitFor([&]() { return m_program->storedRows(duration, {kPlumber}).value(0).toDouble() == 180.0; },
                                 30000),
                 qPrintable(QStringLiteral("the duration was never stored: ")
                            + m_program->storedRows(duration, {kPlumber}).join(QLatin1Char(','))));
        QCOMPARE(m_program->storedRows(title, {kPlumber}), QStringList{plumber});

        // "Add" beside a date clicked: false unless its calendar shows.
        const auto openCalendar = [&](const QString &button, const QString &calendar) {
            if (!scrollToShow(button) || !P::click(window, P::items(window, button).value(0)))
                return false;
            window = m_program->mainWindowWhen(
                [calendar](const QJsonObject &shown) { return !P::items(shown, calendar).isEmpty(); });
            QTest::qWait(300);
            return !window.isEmpty();
        };
        // The text the file holds in a field of the task, and as a date its
        // local day.
        const auto stored = [&](const QString &field) {
            return m_program->storedRows(QStringLiteral("select %1 from aiitems where uid = ?").arg(field), {kPlumber})
                .value(0);
        };
        const auto storedDay = [&](const QString &field) {
            QDateTime day = QDateTime::fromString(stored(field).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            day.setTimeSpec(Qt::UTC);
            return day.toLocalTime().date();
        };

        // Due in a week, from the keyboard: "Add" beside End opens the
        // calendar on today, Down moves a week on and Return sets the day.
        QVERIFY2(openCalendar(QStringLiteral("mapExtInspectorEndButton"), QStringLiteral("inspectorCalendarPicker")),
                 "the calendar never opened");
        QVERIFY(P::key(QStringLiteral("Down")));
        QVERIFY(P::key(QStringLiteral("Return")));
        const QDate weekOn = QDate::currentDate().addDays(7);
        QVERIFY2(QTest::qWaitFor([&] { return storedDay(QStringLiteral("end_dt")) == weekOn; }, 30000),
                 qPrintable(QStringLiteral("the due date was never stored: ") + stored(QStringLiteral("end_dt"))));
        QCOMPARE(m_program->storedRows(title, {kPlumber}), QStringList{plumber});

        // A reminder for tomorrow, from the keyboard as well: "Add" beside
        // Review Date opens the month calendar, Right marks tomorrow and
        // Return chooses it.
        QVERIFY2(openCalendar(QStringLiteral("mapExtInspectorReviewDateButton"),
                              QStringLiteral("inspectorReviewDatePicker")),
                 "the reminder calendar never opened");
        QVERIFY(P::key(QStringLiteral("Right")));
        QVERIFY(P::key(QStringLiteral("Return")));
        const QDate tomorrow = QDate::currentDate().addDays(1);
        QVERIFY2(QTest::qWaitFor([&] { return storedDay(QStringLiteral("review_dt")) == tomorrow; }, 30000),
                 qPrintable(QStringLiteral("the reminder was never stored: ") + stored(QStringLiteral("review_dt"))));
        window = m_program->mainWindowWhen(
            [](const QJsonObject &shown) { return P::items(shown, QStringLiteral("inspectorReviewDatePicker")).isEmpty(); });
        QVERIFY2(!window.isEmpty(), "Return left the reminder calendar open");
        QCOMPARE(m_program->storedRows(title, {kPlumber}), QStringList{plumber});
    }

    // After quitting, the file holds the one project with both tasks.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(QTest::qWaitFor([this] { return !m_program->isRunning(); }, 30000), "the program did not quit");
    QCOMPARE(m_program->storedRows(QStringLiteral("select uid from aiitems where aiprojects_uid = ? order by uid"),
                                   {travel.first()}),
             (QStringList{kDeposit, kPlumber}));
    QCOMPARE(m_program->storedRows(QStringLiteral("select name from aiprojects where uid = ?"), {travel.first()}),
             QStringList{QStringLiteral("Travel")});
}

void ProjectTest::plusOnTheFocusTabMakesAProject()
{
    // Given the inbox, chosen on the focus tab,
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !named(shown, QStringLiteral("libraryAddButton")).isEmpty()
               && !P::items(shown, QStringLiteral("sidebarInboxLabel")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed on the focus tab");

    // when "+" below the library is pressed, a new project's name goes into
    // editing on the projects tab, and typing names it,
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryAddButton"))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the focus tab's \"+\" made no project to name");
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QVERIFY(type(QStringLiteral("Trip")));
    QVERIFY(P::key(QStringLiteral("Return")));

    // then the project is listed, shown and stored under that name.
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Trip")) ? named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Trip"))
                                                     : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the new project never showed as \"Trip\"");
    QTRY_COMPARE_WITH_TIMEOUT(
        m_program->storedRows(QStringLiteral("select name from aiprojects where name = ?"), {QStringLiteral("Trip")}),
        QStringList{QStringLiteral("Trip")}, 30000);
}

void ProjectTest::aSubProjectRenamedInTheLibraryRenamesItsSection()
{
    // Given "Garden" as a sub-project of "Kitchen renovation",
    QJsonObject window = m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")); });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY(m_program->waitUntilEnded());
    QVERIFY(m_program->changeLibrary(QStringLiteral("update aiprojects set super_uid = ? where uid = ?"),
                                     {kProject, kGarden}));
    QVERIFY(m_program->restart());
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("libraryTabProjectText")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the library's projects tab never showed");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).first()));
    const QString kitchen = QStringLiteral("Kitchen renovation");
    window = m_program->mainWindowAtRest(
        [&](const QJsonObject &shown) { return named(shown, QStringLiteral("libraryRowText"), kitchen); });
    QVERIFY2(!window.isEmpty(), "the projects tab never listed the kitchen");
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryRowText"), kitchen)));
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, kitchen) && !named(shown, QStringLiteral("taskSectionText"), QStringLiteral("Garden")).isEmpty()
                   ? named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Garden"))
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the kitchen's list never showed the garden's section beside its library row");

    // when the user renames "Garden" to "Allotment" from its menu in the
    // library,
    const QString renamed = renameInTheLibrary(*m_program, window, QStringLiteral("Garden"), QStringLiteral("Allotment"));
    QVERIFY2(renamed.isEmpty(), qPrintable(renamed));

    // then the kitchen's list names the section "Allotment" at once.
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, kitchen) ? named(shown, QStringLiteral("taskSectionText"), QStringLiteral("Allotment"))
                                      : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the section kept the sub-project's old name after the rename");
    QVERIFY(named(window, QStringLiteral("taskSectionText"), QStringLiteral("Garden")).isEmpty());
}

KESTRUNE_TEST(ProjectTest)

#include "projecttest.moc"
