#include "runningprogram.h"
#include "story.h"

#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// A user reviews the flagged tasks, searches, and looks at what a project
// finished lately.
// Given the kitchen library ("Order cabinets" is flagged and urgent, "Choose
// tiles" only urgent, "Remove old sink" done), when the user opens View ›
// Review Flagged, then the list is titled "Flagged" and holds "Order
// cabinets" but not "Choose tiles"; when the user searches for "tiles", then
// the title says "Search Results" above the search's options (its row limit
// among them), and Down in the search field selects the
// task found and shows it in the details; when the user opens "Kitchen renovation"
// and clicks its "Recently Completed" header, then the inspector does not
// show the header as a task; Ctrl+4 in the list opens the tasks by duration,
// as the shortcut help says; after quitting the file is as it was.
// And the quick access section of the library lists the projects at a red
// light once the user chooses so from its menu, after a new start too; and
// the library's search field finds projects that Return and the arrow keys
// then open, as the arrow keys open the next entry after a click on one. A review list names each task's project on its row, and that
// pill opens the project; a row there offers no fold arrow for subtasks the
// list does not hold. The scope bar's "Calendar" opens Next Actions for today
// with the day bar's calendar open, where a click on a day weeks ahead shows
// the task due then; a second click on "Calendar" closes the calendar.
class ReviewAndSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void flaggedListSearchAndCompletedHeader();
    void quickAccessListsWhatTheUserChose();
    void librarySearchOpensProjectsByTheKeys();
    void reviewRowsNameTheirProject();
    void calendarShowsAnyDay();
};

namespace {

using namespace Story;

using RP = RunningProgram;

int countOfText(const QJsonObject &window, const QString &text)
{
    int count = 0;
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        count += entry.value(QStringLiteral("visible")).toBool() && entry.value(QStringLiteral("text")).toString() == text;
    }
    return count;
}

// The shown item with that text left of the list: the library's row, where
// the details may name the same project.
QJsonObject libraryRowWithText(const QJsonObject &window, const QString &text)
{
    const QList<QJsonObject> titles = RP::items(window, QStringLiteral("listTitle"));
    if (titles.isEmpty())
        return {};
    const int listLeft = RP::rectOf(titles.first()).left();
    for (const QJsonObject &entry : RP::itemsWithText(window, text)) {
        if (RP::rectOf(entry).right() < listLeft)
            return entry;
    }
    return {};
}

// From "Garden", Down opens "Kitchen renovation" and Up goes back: the
// window then, at rest, or empty with what went wrong in *problem.
QJsonObject walkDownAndUp(RunningProgram &program, const char *keysOf, QString *problem)
{
    *problem = QStringLiteral("the keys could not be sent");
    if (!RP::key(QStringLiteral("Down")))
        return {};
    QJsonObject window = program.mainWindowWhen([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Kitchen renovation")) && !RP::itemWithText(w, QStringLiteral("Choose tiles")).isEmpty();
    });
    if (window.isEmpty()) {
        *problem = QStringLiteral("Down in %1 did not open the next project").arg(QLatin1String(keysOf));
        return {};
    }
    if (!RP::key(QStringLiteral("Up")))
        return {};
    window = program.mainWindowAtRest([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Garden")) ? RP::items(w, QStringLiteral("librarySearchField")).value(0)
                                                   : QJsonObject();
    });
    *problem = window.isEmpty()
                   ? QStringLiteral("Up in %1 did not go back to the project before").arg(QLatin1String(keysOf))
                   : QString();
    return window;
}

// Starts the program on the kitchen library, changed first by the
// statement `given` when there is one; the empty text, or what went wrong.
QString startOnKitchen(RunningProgram &program, const QString &given = QString())
{
    QString problem = program.writeKitchenLibrary();
    if (problem.isEmpty() && !given.isEmpty()) {
        const QString name = QStringLiteral("kitchengiven");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(program.libraryPath());
            QSqlQuery query(db);
            if (!db.open() || !query.exec(given))
                problem = QStringLiteral("the library did not take: ") + given;
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (problem.isEmpty() && !program.start())
        problem = QStringLiteral("the program did not start");
    return problem;
}

} // namespace

void ReviewAndSearchTest::flaggedListSearchAndCompletedHeader()
{
    // Given
    RunningProgram program;
    const QString problem = startOnKitchen(program);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QJsonObject window = program.mainWindowWhen([](const QJsonObject &w) {
        return listTitle(w) == QLatin1String("Inbox") && !RP::itemWithText(w, QStringLiteral("Call plumber")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    window = program.mainWindowAtRest(
        [](const QJsonObject &w) { return RP::itemWithText(w, QStringLiteral("Call plumber")); });
    QVERIFY2(!window.isEmpty(), "the inbox never came to rest");
    // The pointer rests on the list, so the keys go to the program's window.
    QVERIFY(RP::click(window, RP::itemWithText(window, QStringLiteral("Call plumber"))));

    // When: View › Review Flagged.
    QVERIFY(RP::key(QStringLiteral("alt+v")));
    // The entry is clicked once the opening menu stands still.
    window = program.mainWindowAtRest(
        [](const QJsonObject &w) { return RP::itemWithText(w, QStringLiteral("&Review Flagged")); });
    QVERIFY2(!window.isEmpty(), "the View menu never opened");
    QVERIFY(RP::click(window, RP::itemWithText(window, QStringLiteral("&Review Flagged"))));
    // Then: the flagged task shows, urgent or not; the only urgent one does not.
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return listTitle(w) == QLatin1String("Flagged") && !RP::itemWithText(w, QStringLiteral("Order cabinets")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Review Flagged never showed \"Order cabinets\"");
    QVERIFY(RP::itemWithText(window, QStringLiteral("Choose tiles")).isEmpty());

    // When: the user searches for "tiles".
    QVERIFY(RP::key(QStringLiteral("ctrl+f")));
    QVERIFY(kestrune::test::typeText(QStringLiteral("tiles")));
    QVERIFY(RP::key(QStringLiteral("Return")));
    // Then: the title names the search, not the list it started from, and
    // above the results stand what narrows them, the row limit among it.
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return RP::items(w, QStringLiteral("ribbonListTitle")).value(0).value(QStringLiteral("text")).toString()
                   == QLatin1String("Search Results")
               && !RP::itemWithText(w, QStringLiteral("Choose tiles")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the search never showed its title and result");
    QCOMPARE(countOfText(window, QStringLiteral("Flagged")), 0);
    QVERIFY2(!RP::itemWithText(window, QStringLiteral("Limit: 15")).isEmpty(), "the search did not show its row limit");
    const QString shownProblem =
        RP::shownProblem(QStringLiteral("journey-search-results.png"), window,
                         {RP::items(window, QStringLiteral("ribbonListTitle")).value(0),
                          RP::itemWithText(window, QStringLiteral("Limit: 15"))});
    QVERIFY2(shownProblem.isEmpty(), qPrintable(shownProblem));

    // When: Down, still in the search field.
    QVERIFY(RP::key(QStringLiteral("Down")));
    // Then: the task found is selected, the details show it.
    window = program.mainWindowWhen(
        [](const QJsonObject &w) { return countOfText(w, QStringLiteral("Choose tiles")) >= 2; });
    QVERIFY2(!window.isEmpty(), "Down in the search field did not go on to the task found");

    // When: the user opens the project and clicks its "Recently Completed" header.
    QVERIFY(RP::key(QStringLiteral("ctrl+5")));
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return !libraryRowWithText(w, QStringLiteral("Kitchen renovation")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the library never showed the project");
    QVERIFY(RP::click(window, libraryRowWithText(window, QStringLiteral("Kitchen renovation"))));
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return listTitle(w) == QLatin1String("Kitchen renovation")
               && !RP::itemWithText(w, QStringLiteral("Recently Completed")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the project never showed its completed section");
    QVERIFY(RP::click(window, RP::itemWithText(window, QStringLiteral("Choose tiles"))));
    window = program.mainWindowWhen(
        [](const QJsonObject &w) { return countOfText(w, QStringLiteral("Choose tiles")) >= 2; });
    QVERIFY2(!window.isEmpty(), "the inspector never showed the task clicked");
    QVERIFY(RP::click(window, RP::itemWithText(window, QStringLiteral("Recently Completed"))));
    // Then: the header never becomes the inspected task; the task stays.
    const QJsonObject header = program.mainWindowWhen(
        [](const QJsonObject &w) { return countOfText(w, QStringLiteral("Recently Completed")) > 1; }, 3000);
    QVERIFY2(header.isEmpty(), "the inspector showed the header as a task");
    window = program.mainWindowWhen([](const QJsonObject &) { return true; });
    QVERIFY(countOfText(window, QStringLiteral("Choose tiles")) >= 2);

    // When: Ctrl+4, the list having the keys.
    QVERIFY(RP::key(QStringLiteral("ctrl+4")));
    // Then: the tasks by duration show.
    window = program.mainWindowWhen([](const QJsonObject &w) { return listTitle(w) == QLatin1String("By Duration"); });
    QVERIFY2(!window.isEmpty(), "Ctrl+4 in the list did not open the tasks by duration");

    // After quitting, the file is as it was.
    QVERIFY(RP::key(QStringLiteral("ctrl+q")));
    QTRY_VERIFY_WITH_TIMEOUT(!program.isRunning(), 30000);
    QCOMPARE(program.stored(KitchenFixture::kCabinets, QStringLiteral("flagged")), QStringLiteral("3"));
    QVERIFY(program.stored(KitchenFixture::kSink, QStringLiteral("completed_dt")) != QLatin1String("NULL"));
    QVERIFY(program.stored(KitchenFixture::kSink, QStringLiteral("deleted_flag")) != QLatin1String("1"));
    QCOMPARE(program.stored(KitchenFixture::kTiles, QStringLiteral("flagged")), QStringLiteral("2"));
}

void ReviewAndSearchTest::quickAccessListsWhatTheUserChose()
{
    // Given the kitchen library with "Garden" at a red light,
    RunningProgram program;
    const QString problem =
        startOnKitchen(program, QStringLiteral("update aiprojects set status=2 where name='Garden'"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const auto dots = [](const QJsonObject &w) {
        for (const QJsonObject &entry : RP::items(w, QStringLiteral("librarySectionHeaderMenu")))
            if (entry.value(QStringLiteral("visible")).toBool())
                return entry;
        return QJsonObject();
    };
    QJsonObject window = program.mainWindowAtRest(
        [&](const QJsonObject &w) { return titled(w, QStringLiteral("Inbox")) ? dots(w) : QJsonObject(); });
    QVERIFY2(!window.isEmpty(), "the focus tab never showed the quick access menu");
    QVERIFY2(libraryRowWithText(window, QStringLiteral("Garden")).isEmpty(), "Garden was listed before the choice");

    // when the user opens the quick access menu and chooses the red light,
    QVERIFY(RP::click(window, dots(window)));
    window = program.mainWindowAtRest([](const QJsonObject &w) { return RP::itemWithText(w, QStringLiteral("Red Traffic Light")); });
    QVERIFY2(!window.isEmpty(), "the quick access menu never opened");
    QVERIFY(RP::click(window, RP::itemWithText(window, QStringLiteral("Red Traffic Light"))));

    // then the section lists "Garden", and the menu is gone;
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return !libraryRowWithText(w, QStringLiteral("Garden")).isEmpty()
               && RP::itemWithText(w, QStringLiteral("Red Traffic Light")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the quick access section never listed Garden");

    // and after a new start it still does.
    QVERIFY(RP::key(QStringLiteral("ctrl+q")));
    QVERIFY(program.waitUntilEnded());
    QVERIFY(program.restart());
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Inbox")) && !libraryRowWithText(w, QStringLiteral("Garden")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "after a new start the quick access section lost its choice");
    QVERIFY(RP::key(QStringLiteral("ctrl+q")));
    QVERIFY(program.waitUntilEnded());
}

void ReviewAndSearchTest::librarySearchOpensProjectsByTheKeys()
{
    // Given the kitchen library's projects tab,
    RunningProgram program;
    const QString problem = startOnKitchen(program);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QJsonObject window = program.mainWindowAtRest([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Inbox")) ? RP::items(w, QStringLiteral("libraryTabProjectText")).value(0)
                                                  : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    QVERIFY(RP::click(window, RP::items(window, QStringLiteral("libraryTabProjectText")).first()));
    window = program.mainWindowAtRest([](const QJsonObject &w) {
        return !libraryRowWithText(w, QStringLiteral("Garden")).isEmpty()
                   ? RP::items(w, QStringLiteral("librarySearchField")).value(0)
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the projects tab never showed its search field");

    // A click on a project gives the library the keys: Down opens the next
    // project and Up the one before, as the pointer would.
    QVERIFY(RP::click(window, libraryRowWithText(window, QStringLiteral("Garden"))));
    window = program.mainWindowWhen([](const QJsonObject &w) { return titled(w, QStringLiteral("Garden")); });
    QVERIFY2(!window.isEmpty(), "a click did not open \"Garden\"");
    QString walked;
    window = walkDownAndUp(program, "the library after a click", &walked);
    QVERIFY2(!window.isEmpty(), qPrintable(walked));

    // When "en" is typed into its search field and Return pressed,
    QVERIFY(RP::click(window, RP::items(window, QStringLiteral("librarySearchField")).first()));
    QVERIFY(kestrune::test::typeText(QStringLiteral("en")));
    window = program.mainWindowWhen([](const QJsonObject &w) {
        return RP::items(w, QStringLiteral("librarySearchField")).value(0).value(QStringLiteral("text")).toString()
                   == QLatin1String("en")
               && !libraryRowWithText(w, QStringLiteral("Kitchen renovation")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the search field never took the text");
    QVERIFY(RP::key(QStringLiteral("Return")));

    // then the first project found shows, Down shows the next one
    window = program.mainWindowWhen([](const QJsonObject &w) { return titled(w, QStringLiteral("Garden")); });
    QVERIFY2(!window.isEmpty(), "Return did not open the first project found");

    // and Up the one before.
    window = walkDownAndUp(program, "the search field", &walked);
    QVERIFY2(!window.isEmpty(), qPrintable(walked));
    QVERIFY(RP::key(QStringLiteral("ctrl+q")));
    QVERIFY(program.waitUntilEnded());
}

void ReviewAndSearchTest::reviewRowsNameTheirProject()
{
    const QString cabinets = QStringLiteral("Order cabinets");
    const QString kitchen = QStringLiteral("Kitchen renovation");
    // Given the kitchen library's urgent and important tasks,
    RunningProgram program;
    const QString problem = startOnKitchen(program);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QJsonObject window = program.mainWindowAtRest([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Inbox")) ? libraryRowWithText(w, QStringLiteral("Urgent & Important"))
                                                  : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the library never offered the urgent and important tasks");
    QVERIFY(RP::click(window, libraryRowWithText(window, QStringLiteral("Urgent & Important"))));

    // when the list shows "Order cabinets", its row names its project;
    QJsonObject pill;
    window = program.mainWindowAtRest([&](const QJsonObject &w) {
        const QJsonObject row = taskRow(w, cabinets);
        pill = row.isEmpty() ? QJsonObject() : RP::itemInRowOf(w, QStringLiteral("pillSubject"), row);
        return pill.value(QStringLiteral("text")).toString() == kitchen ? pill : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the row of \"Order cabinets\" never named its project");
    // The list holds none of its subtasks: the row offers nothing to fold.
    QVERIFY(taskRow(window, QStringLiteral("Measure walls")).isEmpty());
    QVERIFY(RP::itemInRowOf(window, QStringLiteral("itemViewTreeCollapseIndicator"), taskRow(window, cabinets))
                .isEmpty());

    // then a click on that pill opens the project.
    QVERIFY(RP::click(window, pill));
    window = program.mainWindowWhen([&](const QJsonObject &w) { return titled(w, kitchen) && !taskRow(w, cabinets).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the project pill did not open the project");
    // Its own list does not repeat the project on its rows, and lists the
    // subtasks the row folds.
    QVERIFY(RP::itemInRowOf(window, QStringLiteral("pillSubject"), taskRow(window, cabinets)).isEmpty());
    QVERIFY(!taskRow(window, QStringLiteral("Measure walls")).isEmpty());
    QVERIFY(!RP::itemInRowOf(window, QStringLiteral("itemViewTreeCollapseIndicator"), taskRow(window, cabinets))
                 .isEmpty());
}

void ReviewAndSearchTest::calendarShowsAnyDay()
{
    const QString cabinets = QStringLiteral("Order cabinets");
    // Given "Order cabinets" due for review six weeks from today, beyond the
    // day bar's fortnight,
    const QDate due = QDate::currentDate().addDays(42);
    const QString reviewText =
        QDateTime(due, QTime(12, 0)).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    RunningProgram program;
    const QString problem = startOnKitchen(
        program, QStringLiteral("update aiitems set review_dt = '%1' where name = 'Order cabinets'").arg(reviewText));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QJsonObject window = program.mainWindowAtRest([](const QJsonObject &w) {
        return titled(w, QStringLiteral("Inbox")) ? RP::items(w, QStringLiteral("scopeBarCalendarButton")).value(0)
                                                  : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed the calendar button");

    // when the user clicks "Calendar" in the inbox, Next Actions opens for
    // today with the calendar open at today,
    const auto cellOf = [](const QDate &day) {
        return QStringLiteral("filterCalendarDay_") + day.toString(QStringLiteral("yyyy-MM-dd"));
    };
    QVERIFY(RP::click(window, RP::items(window, QStringLiteral("scopeBarCalendarButton")).first()));
    window = program.mainWindowAtRest([&](const QJsonObject &w) {
        return titled(w, QStringLiteral("Next Actions")) ? RP::items(w, cellOf(QDate::currentDate())).value(0)
                                                         : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the calendar button did not open Next Actions with its calendar");
    QVERIFY(taskRow(window, cabinets).isEmpty());

    // and after paging to the month of the due day, a click on that day
    // lists the task;
    const QDate today = QDate::currentDate();
    const int months = (due.year() - today.year()) * 12 + due.month() - today.month();
    for (int step = 1; step <= months; ++step) {
        const QDate month = today.addMonths(step);
        QVERIFY(RP::click(window, RP::items(window, QStringLiteral("filterCalendarNextMonth")).value(0)));
        window = program.mainWindowAtRest([&](const QJsonObject &w) {
            const QJsonObject title = RP::items(w, QStringLiteral("filterCalendarMonthTitle")).value(0);
            return title.value(QStringLiteral("text")).toString().endsWith(QString::number(month.year()))
                           && !RP::items(w, cellOf(QDate(month.year(), month.month(), 15))).isEmpty()
                           && RP::items(w, cellOf(QDate(today.year(), today.month(), 15))).isEmpty()
                       ? title
                       : QJsonObject();
        });
        QVERIFY2(!window.isEmpty(), "the calendar did not page to the next month");
    }
    QVERIFY(RP::click(window, RP::items(window, cellOf(due)).value(0)));
    window = program.mainWindowAtRest([&](const QJsonObject &w) {
        return titled(w, QStringLiteral("Next Actions")) ? taskRow(w, cabinets) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the day chosen in the calendar did not list the task due then");

    // then "Calendar" once more closes the calendar and keeps the day's list.
    QVERIFY(RP::click(window, RP::items(window, QStringLiteral("scopeBarCalendarButton")).first()));
    window = program.mainWindowAtRest([&](const QJsonObject &w) {
        return RP::items(w, QStringLiteral("mapExtDayBarCalendar")).isEmpty() ? taskRow(w, cabinets) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the second click did not close the calendar");
    QVERIFY(RP::key(QStringLiteral("ctrl+q")));
    QVERIFY(program.waitUntilEnded());
}

KESTRUNE_TEST(ReviewAndSearchTest)

#include "reviewandsearchtest.moc"
