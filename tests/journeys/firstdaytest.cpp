#include "runningprogram.h"
#include "story.h"
#include "core/clock.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <memory>

// A first day with the program: a new user fills the inbox by keyboard,
// renames a task, gives one a due date tomorrow and a weekly repeat,
// completes one with the toggle key, quits and starts again. Walked once in
// English and once in German, where no English text may show.
class FirstDayTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    // One function per language, so that the two walks can run side by side.
    void firstDayInEnglish();
    void firstDayInGerman();

private:
    // The whole story, walked in the interface of `language` (a locale name).
    void walkFirstDay(const QByteArray &language);
    // The main window once `ready` holds, or empty.
    QJsonObject shownWhen(const std::function<bool(const QJsonObject &)> &ready) const;
    // Clicks an entry and waits until `ready` holds.
    QJsonObject clickThen(const QJsonObject &window, const QJsonObject &entry,
                          const std::function<bool(const QJsonObject &)> &ready) const;

    // Clicks the leftmost entry reading `text` (the sidebar's, where the list
    // shows the same word) and waits until `ready` holds.
    QJsonObject clickTextThen(const QString &text, const std::function<bool(const QJsonObject &)> &ready) const;

    std::unique_ptr<RunningProgram> m_program;
    QByteArray m_language;
    QByteArray m_allLocale;
};

namespace {

using namespace Story;

using P = RunningProgram;

// The interface texts of one language that the story reads and clicks.
struct Texts
{
    QString inbox;
    QString nextActions;
    QString tomorrow;
    QString repeating;
    QString weekly;
    QString reviewMore;
    // The day bar's short weekday names, Monday first.
    QStringList shortDays;
    // How a weekly rule reads in words.
    QString everyWeek;
};

// A stored date-time (UTC text) as the local date it falls on.
QDate localDateOf(const QString &stored)
{
    QDateTime at = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    at.setTimeSpec(Qt::UTC);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

// English texts of the lists, inspector and pickers the story walks; none of
// them may show on the German interface. ("Information" is German too.)
const QStringList kEnglishTexts = {
    QStringLiteral("Inbox"), QStringLiteral("Next Actions"), QStringLiteral("Repeating"),
    QStringLiteral("Tomorrow"), QStringLiteral("Today"), QStringLiteral("Everything"),
    QStringLiteral("Review Date"), QStringLiteral("Repeat: "), QStringLiteral("Duration: "),
    QStringLiteral("Priority"), QStringLiteral("Context"), QStringLiteral("Timeline"),
    QStringLiteral("People"), QStringLiteral("Progress"), QStringLiteral("Weekly"),
    QStringLiteral("Daily"), QStringLiteral("Monthly"), QStringLiteral("Every"),
    QStringLiteral("Set"), QStringLiteral("Remove"), QStringLiteral("Add"), QStringLiteral("Edit"),
    QStringLiteral("Action"), QStringLiteral("Decision"), QStringLiteral("L0: Unclassified"),
    QStringLiteral("Monday"), QStringLiteral("Sunday"),
    QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Help")};

// The list as shown, for a failure's message.
QString shownList(const QJsonObject &window)
{
    QStringList lines{QStringLiteral("title ") + listTitle(window)};
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("objectName")).toString();
        if (entry.value(QStringLiteral("visible")).toBool()
            && (name == QLatin1String("taskRowText") || name == QLatin1String("taskSectionText")))
            lines << name + QLatin1Char(' ') + entry.value(QStringLiteral("text")).toString();
    }
    return lines.join(QStringLiteral("; "));
}

QStringList englishShown(const QJsonObject &window)
{
    QStringList found;
    for (const QString &text : kEnglishTexts) {
        if (!P::itemWithText(window, text).isEmpty())
            found << text;
    }
    return found;
}

// The texts the story reads in the interface of `language`: English or German.
Texts textsOf(const QByteArray &language)
{
    if (language.startsWith("de"))
        return Texts{QStringLiteral("Eingang"), QStringLiteral("Nächste Schritte"), QStringLiteral("Morgen"),
                     QStringLiteral("Wiederkehrend"), QString::fromUtf8("Wöchentlich"),
                     QString::fromUtf8("WEITERE ÜBERSICHTEN"), QStringLiteral("MO DI MI DO FR SA SO").split(QLatin1Char(' ')),
                     QStringLiteral("Jede Woche am ")};
    return Texts{QStringLiteral("Inbox"), QStringLiteral("Next Actions"), QStringLiteral("Tomorrow"),
                 QStringLiteral("Repeating"), QStringLiteral("Weekly"), QStringLiteral("REVIEW MORE"),
                 QStringLiteral("MON TUE WED THU FRI SAT SUN").split(QLatin1Char(' ')), QStringLiteral("Every week on ")};
}

} // namespace

void FirstDayTest::cleanup()
{
    m_program.reset();
    qputenv("LANG", m_language);
    qputenv("LC_ALL", m_allLocale);
}

QJsonObject FirstDayTest::shownWhen(const std::function<bool(const QJsonObject &)> &ready) const
{
    return m_program->mainWindowWhen(ready);
}

// The entry is looked up again in the newest dump before each click (an
// earlier frame may hold rows not yet laid out); a click that lands while
// the window is still busy is repeated, as a user clicks again.
QJsonObject FirstDayTest::clickThen(const QJsonObject &window, const QJsonObject &entry,
                                    const std::function<bool(const QJsonObject &)> &ready) const
{
    const QString name = entry.value(QStringLiteral("objectName")).toString();
    const QString text = entry.value(QStringLiteral("text")).toString();
    QJsonObject current = window;
    for (int attempt = 0; attempt < 3 && !entry.isEmpty(); ++attempt) {
        current = shownWhen([](const QJsonObject &) { return true; });
        QJsonObject target = entry;
        for (const QJsonObject &candidate : P::items(current, name)) {
            if (candidate.value(QStringLiteral("text")).toString() == text) {
                target = candidate;
                break;
            }
        }
        if (!P::click(current, target))
            return {};
        const QJsonObject shown = m_program->mainWindowWhen(ready, 20000);
        if (!shown.isEmpty())
            return shown;
    }
    return {};
}

QJsonObject FirstDayTest::clickTextThen(const QString &text, const std::function<bool(const QJsonObject &)> &ready) const
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QJsonObject current = shownWhen([&](const QJsonObject &shown) { return !P::itemWithText(shown, text).isEmpty(); });
        QJsonObject target;
        for (const QJsonObject &candidate : P::itemsWithText(current, text)) {
            if (target.isEmpty() || P::rectOf(candidate).x() < P::rectOf(target).x())
                target = candidate;
        }
        if (target.isEmpty() || !P::click(current, target))
            return {};
        const QJsonObject shown = m_program->mainWindowWhen(ready, 20000);
        if (!shown.isEmpty())
            return shown;
    }
    return {};
}

void FirstDayTest::firstDayInEnglish()
{
    walkFirstDay("en_US.UTF-8");
}

void FirstDayTest::firstDayInGerman()
{
    walkFirstDay("de_DE.UTF-8");
}

void FirstDayTest::walkFirstDay(const QByteArray &language)
{
    const Texts texts = textsOf(language);
    const bool english = language.startsWith("en");
    // The program reads its language from the environment it starts with.
    m_language = qgetenv("LANG");
    m_allLocale = qgetenv("LC_ALL");
    qputenv("LANG", language);
    qunsetenv("LC_ALL");

    // Given a new user's home and the program started for the first time.
    m_program = std::make_unique<RunningProgram>();
    QVERIFY(m_program->start());
    // A first start makes the library file; on a busy machine that takes a while.
    QJsonObject window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return listTitle(shown) == texts.inbox; },
                                                   180000);
    QVERIFY2(!window.isEmpty(), "the inbox never showed");

    // When the user tries the sun at the top of the list as soon as the
    // inbox shows (the My Day window is made after the first frame, or at
    // once for such a click), My Day opens; a second click puts it away.
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("topBarMyDayButton")).isEmpty(); });
    QVERIFY(P::click(window, P::items(window, QStringLiteral("topBarMyDayButton")).value(0)));
    const QJsonObject myDay = m_program->myDayWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("mydayOverlay_")).isEmpty(); });
    QVERIFY2(!myDay.isEmpty(), "the sun opened no My Day window");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("topBarMyDayButton")).value(0)));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->myDayWindowWhen([](const QJsonObject &) { return true; }, 200).isEmpty(), 15000);

    const QString windowId = window.value(QStringLiteral("windowId")).toString();
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId}), 0);

    // When three tasks are typed into the inbox with the keyboard alone: the
    // first with Ctrl+N, the others beside it with Ctrl+Shift+N (Ctrl+N
    // would add them below the selected one).
    const QStringList typed{QStringLiteral("Buy milk"), QStringLiteral("Call the bank"), QStringLiteral("Plan the week")};
    for (const QString &title : typed) {
        QVERIFY(P::key(title == typed.first() ? QStringLiteral("ctrl+n") : QStringLiteral("ctrl+shift+n")));
        QVERIFY2(!shownWhen([](const QJsonObject &shown) {
                      return !P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
                  }).isEmpty(),
                 "Ctrl+N opened no title editor");
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), title}), 0);
        QVERIFY(P::key(QStringLiteral("Return")));
        window = shownWhen([&](const QJsonObject &shown) {
            return !taskRow(shown, title).isEmpty() && P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
        });
        QVERIFY2(!window.isEmpty(), qPrintable(title + QStringLiteral(" never showed in the inbox")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedTitles(), typed, 30000);
    // The library's inbox counts the three: each add moved its count.
    const auto inboxCount = [](const QJsonObject &shown) {
        return P::itemInRowOf(shown, QStringLiteral("libraryRowCount"), named(shown, QStringLiteral("sidebarInboxLabel")))
            .value(QStringLiteral("text"))
            .toString();
    };
    window = shownWhen([&](const QJsonObject &shown) { return inboxCount(shown) == QLatin1String("3"); });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the library's inbox does not count the three tasks: ")
                                           + inboxCount(m_program->mainWindowWhen([](const QJsonObject &) { return true; }))));

    // And one is renamed: selected, Return opens its title, the new one is typed.
    window = clickThen(window, taskRow(window, QStringLiteral("Call the bank")),
                       [](const QJsonObject &shown) { return !named(shown, QStringLiteral("mapExtInspector")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "selecting a task showed no inspector");
    QVERIFY(P::key(QStringLiteral("Return")));
    QVERIFY(!shownWhen([](const QJsonObject &shown) {
                 return !P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
             }).isEmpty());
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                      QStringLiteral("Call the bank at nine")}),
             0);
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->storedTitles().contains(QStringLiteral("Call the bank at nine")), 30000);

    // And the details put away with Done come back with a double click on a
    // task, showing that task.
    window = clickThen(window, named(window, QStringLiteral("mapSideBarRightDoneButton")), [](const QJsonObject &shown) {
        return named(shown, QStringLiteral("mapSideBarRightTitle")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Done never put the details away");
    QVERIFY(P::doubleClick(window, taskRow(window, QStringLiteral("Buy milk"))));
    window = shownWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapSideBarRightTitle")).isEmpty()
               && !named(shown, QStringLiteral("inspectorTitleInput"), QStringLiteral("Buy milk")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "a double click on a task did not show its details");
    // Beside the details, not under them: the rows narrow to the room left.
    window = shownWhen([](const QJsonObject &shown) {
        const QJsonObject marker = named(shown, QStringLiteral("itemViewTreeSelectionMarker"));
        const QJsonObject frame = named(shown, QStringLiteral("mapSideBarRightFrame"));
        return !marker.isEmpty() && !frame.isEmpty() && P::rectOf(marker).right() < P::rectOf(frame).left();
    });
    QVERIFY2(!window.isEmpty(), "the list's rows ran on under the details");

    // And "Buy milk" a reminder tomorrow, from the keyboard: the Review
    // Date calendar opens on today, Right marks tomorrow, Return chooses it,
    // and the task's row shows the day.
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorReviewDateButton")),
                       [](const QJsonObject &shown) { return !named(shown, QStringLiteral("inspectorReviewDatePicker")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the reminder calendar never opened");
    QTest::qWait(300);
    QVERIFY(P::key(QStringLiteral("Right")));
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(localDateOf(m_program->storedForTitle(QStringLiteral("Buy milk"), QStringLiteral("review_dt"))),
                              Clock::today().addDays(1), 30000);
    window = shownWhen([](const QJsonObject &shown) {
        return !P::itemInRowOf(shown, QStringLiteral("itemViewTreeReviewPill"), taskRow(shown, QStringLiteral("Buy milk")))
                    .isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the row of \"Buy milk\" never showed its reminder");
    // "Remove" below the calendar takes the reminder away again.
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorReviewDateButton")), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapExtInspectorReviewDateRemoveButton")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the open calendar offered no way to remove the reminder");
    QVERIFY(P::click(window, named(window, QStringLiteral("mapExtInspectorReviewDateRemoveButton"))));
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedForTitle(QStringLiteral("Buy milk"), QStringLiteral("review_dt")),
                              QStringLiteral("NULL"), 30000);
    window = shownWhen([](const QJsonObject &shown) {
        return P::itemInRowOf(shown, QStringLiteral("itemViewTreeReviewPill"), taskRow(shown, QStringLiteral("Buy milk")))
            .isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the row of \"Buy milk\" kept the removed reminder");

    // And "Plan the week" gets a due date tomorrow in the inspector's calendar.
    const QDate tomorrow = Clock::today().addDays(1);
    window = clickThen(window, taskRow(window, QStringLiteral("Plan the week")), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapExtInspectorEndButton")).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    const QString dayName = QStringLiteral("day_%1_%2_%3").arg(tomorrow.year()).arg(tomorrow.month()).arg(tomorrow.day());
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorEndButton")),
                       [&](const QJsonObject &shown) { return !named(shown, dayName).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the calendar never showed tomorrow");
    // Tomorrow stands under its weekday's name, in the interface's language.
    const QLocale calendar(QString::fromLatin1(language.left(5)));
    const QRect tomorrowCell = P::rectOf(named(window, dayName));
    QString weekdayOver;
    for (const QJsonObject &name : P::items(window, QStringLiteral("weekdayName"))) {
        if (std::abs(P::rectOf(name).center().x() - tomorrowCell.center().x()) <= 2 && P::rectOf(name).bottom() <= tomorrowCell.top())
            weekdayOver = name.value(QStringLiteral("text")).toString();
    }
    QCOMPARE(weekdayOver, calendar.standaloneDayName(tomorrow.dayOfWeek(), QLocale::ShortFormat));
    window = clickThen(window, named(window, dayName), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("setButton")).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    QVERIFY(P::click(window, named(window, QStringLiteral("setButton"))));
    QTRY_COMPARE_WITH_TIMEOUT(localDateOf(m_program->storedForTitle(QStringLiteral("Plan the week"), QStringLiteral("end_dt"))),
                              tomorrow, 30000);

    // And a weekly repeat: the picker opens in the inspector, Weekly, Set.
    window = shownWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapExtInspectorRepeatButton")).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorRepeatButton")), [&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("cell_") + texts.weekly).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the repeat picker never showed in the inspector");
    if (!english)
        QVERIFY2(englishShown(window).isEmpty(), qPrintable(englishShown(window).join(QStringLiteral(", "))));
    window = clickThen(window, named(window, QStringLiteral("cell_") + texts.weekly),
                       [](const QJsonObject &shown) { return !named(shown, QStringLiteral("everyRow")).isEmpty(); });
    QVERIFY(!window.isEmpty());
    QVERIFY(P::click(window, named(window, QStringLiteral("setButton"))));
    // A weekly rule of interval one, as the repeat engine reads it.
    const auto weekly = [](const QString &value) { return value.startsWith(QLatin1String("w01:")) && value.size() == 11; };
    QTRY_VERIFY_WITH_TIMEOUT(weekly(m_program->storedForTitle(QStringLiteral("Plan the week"), QStringLiteral("repeat"))), 30000);
    // The picker closes after Set and the inspector lays itself out again:
    // the rule's place is read once it has come to rest, or the picture
    // below is searched where the words stood a frame earlier.
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        const QJsonObject rule = named(shown, QStringLiteral("mapExtInspectorRepeat"));
        return rule.value(QStringLiteral("text")).toString().isEmpty() ? QJsonObject() : rule;
    });
    QVERIFY2(!window.isEmpty(), "the inspector never showed the rule in words");
    {
        const QString words = named(window, QStringLiteral("mapExtInspectorRepeat")).value(QStringLiteral("text")).toString();
        QVERIFY2(words.startsWith(texts.everyWeek), qPrintable(words));
    }
    {
        const QString problem = P::shownProblem(QStringLiteral("firstday-repeat-") + QString::fromLatin1(language.left(2)) + QStringLiteral(".png"),
                                                window, {named(window, QStringLiteral("mapExtInspectorRepeat"))});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // And a word on its progress: typed under the progress and added, it
    // heads the task's history.
    const QString progressNote = QStringLiteral("Booked the room");
    window = scrolledIntoView(*m_program, window, QStringLiteral("mapExtInspectorProgressAddButton"));
    QVERIFY2(!window.isEmpty(), "the inspector never showed the progress comment");
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorProgressComment")), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapExtInspectorProgressComment")).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), progressNote}), 0);
    window = clickThen(window, named(window, QStringLiteral("mapExtInspectorProgressAddButton")), [&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("progressHistoryEntryResults"), progressNote).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the added progress never showed in the history");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(QStringLiteral("select results from aiitemprogress")),
                              QStringList({progressNote}), 30000);

    // And "Buy milk" is completed with the toggle key.
    window = clickThen(window, taskRow(window, QStringLiteral("Buy milk")),
                       [](const QJsonObject &shown) { return !named(shown, QStringLiteral("mapExtInspector")).isEmpty(); });
    QVERIFY(!window.isEmpty());
    QVERIFY(P::key(QStringLiteral("x")));
    const auto done = [](const QString &value) { return value != QLatin1String("NULL") && value != QLatin1String("missing"); };
    QTRY_VERIFY_WITH_TIMEOUT(done(m_program->storedForTitle(QStringLiteral("Buy milk"), QStringLiteral("completed_dt"))), 30000);

    // Ctrl+D deselects it, and pressed again with nothing selected it asks
    // nothing (it once asked for a task to duplicate).
    QVERIFY(P::key(QStringLiteral("ctrl+d")));
    window = shownWhen([](const QJsonObject &shown) { return named(shown, QStringLiteral("inspectorTitleInput")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "Ctrl+D left the task selected");
    QVERIFY(P::key(QStringLiteral("ctrl+d")));
    QTest::qWait(1000);
    window = shownWhen([](const QJsonObject &shown) { return !named(shown, QStringLiteral("librarySettingsButton")).isEmpty(); });
    QVERIFY2(P::items(window, QStringLiteral("dialogTitle")).isEmpty(),
             qPrintable(P::items(window, QStringLiteral("dialogTitle")).value(0).value(QStringLiteral("text")).toString()));

    // A click on a task selects it again, and a click on the empty space
    // below the tasks lets it go (the map once ended with the last row, and
    // the click there fell through).
    window = clickThen(window, taskRow(window, QStringLiteral("Plan the week")), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), QStringLiteral("Plan the week")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "a click on the task did not select it");
    const QRect list = P::rectOf(named(window, QStringLiteral("mapScrollView")));
    int lastRow = list.top();
    for (const QJsonObject &row : P::items(window, QStringLiteral("taskRowText")))
        lastRow = std::max(lastRow, P::rectOf(row).bottom());
    QVERIFY2(list.bottom() - lastRow > 120, "the list left no empty space below its tasks");
    QJsonObject emptySpace;
    emptySpace.insert(QStringLiteral("x"), list.left() + list.width() / 4);
    emptySpace.insert(QStringLiteral("y"), (lastRow + list.bottom()) / 2);
    emptySpace.insert(QStringLiteral("width"), 2);
    emptySpace.insert(QStringLiteral("height"), 2);
    QVERIFY(P::click(window, emptySpace));
    window = shownWhen([](const QJsonObject &shown) { return named(shown, QStringLiteral("inspectorTitleInput")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "a click below the tasks left the task selected");

    // A look at the preferences from the library's Settings; Escape puts
    // them away again.
    QVERIFY(P::click(window, named(window, QStringLiteral("librarySettingsButton"))));
    const QJsonObject preferences = m_program->preferencesWindowWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("preferencesSectionBar")).isEmpty(); });
    QVERIFY2(!preferences.isEmpty(), "Settings never showed the preferences");
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY2(m_program->windowGoneWithin(QStringLiteral("preferencesWindow")), "Escape left the preferences open");
    window = shownWhen([](const QJsonObject &shown) { return !named(shown, QStringLiteral("librarySettingsButton")).isEmpty(); });
    QVERIFY(!window.isEmpty());
    // And once more by the keys alone: Alt+H opens the Help menu, Up goes
    // round to its last entry (it once closed the menu), Return opens it.
    QVERIFY(P::key(QStringLiteral("alt+h")));
    QTest::qWait(500);
    QVERIFY(P::key(QStringLiteral("Up")));
    QTest::qWait(300);
    QVERIFY(P::key(QStringLiteral("Return")));
    QVERIFY2(!m_program->preferencesWindowWhen([](const QJsonObject &shown) {
                           return !named(shown, QStringLiteral("preferencesSectionBar")).isEmpty();
                       })
                  .isEmpty(),
             "Up and Return in the Help menu never showed the preferences");
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY2(m_program->windowGoneWithin(QStringLiteral("preferencesWindow")), "Escape left the preferences open");
    window = shownWhen([](const QJsonObject &shown) { return !named(shown, QStringLiteral("librarySettingsButton")).isEmpty(); });
    QVERIFY(!window.isEmpty());

    // And the user quits.
    if (!english)
        QVERIFY2(englishShown(window).isEmpty(), qPrintable(englishShown(window).join(QStringLiteral(", "))));
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");

    // Then the file holds the day's work.
    QCOMPARE(m_program->storedTitles(),
             QStringList({QStringLiteral("Buy milk"), QStringLiteral("Call the bank at nine"), QStringLiteral("Plan the week")}));
    QVERIFY(done(m_program->storedForTitle(QStringLiteral("Buy milk"), QStringLiteral("completed_dt"))));
    QCOMPARE(m_program->storedForTitle(QStringLiteral("Plan the week"), QStringLiteral("completed_dt")), QStringLiteral("NULL"));
    QCOMPARE(localDateOf(m_program->storedForTitle(QStringLiteral("Plan the week"), QStringLiteral("end_dt"))), tomorrow);
    // All three side by side at the top of the inbox.
    for (const QString &title : {QStringLiteral("Buy milk"), QStringLiteral("Call the bank at nine"), QStringLiteral("Plan the week")}) {
        QCOMPARE(m_program->storedForTitle(title, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(m_program->storedForTitle(title, QStringLiteral("super_uid")), QStringLiteral("NULL"));
    }

    // And after a new start the inbox shows the open tasks ...
    QVERIFY(m_program->restart());
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) {
            return listTitle(shown) == texts.inbox && !taskRow(shown, QStringLiteral("Call the bank at nine")).isEmpty()
                   && !taskRow(shown, QStringLiteral("Plan the week")).isEmpty();
        },
        180000);
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("after the restart the inbox lacked the day's tasks: ")
                                           + shownList(shownWhen([](const QJsonObject &) { return true; }))));
    // ... and takes the keys at once: Down selects a task, no click first.
    QVERIFY(P::key(QStringLiteral("Down")));
    window = shownWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("itemViewTreeSelectionMarker")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "Down after the start selected no task");
    // ... with the rule in words in the inspector of the repeating task.
    window = clickThen(window, taskRow(window, QStringLiteral("Plan the week")), [](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("mapExtInspectorRepeat")).value(QStringLiteral("text")).toString().isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "after the restart the inspector showed no repeat rule");
    // ... and its progress in the history.
    window = shownWhen([&](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("progressHistoryEntryResults")).isEmpty();
    });
    window = scrolledIntoView(*m_program, window, QStringLiteral("progressHistoryEntryResults"));
    QVERIFY2(!window.isEmpty(), "after the restart the inspector listed no progress");
    QCOMPARE(named(window, QStringLiteral("progressHistoryEntryResults")).value(QStringLiteral("text")).toString(), progressNote);
    if (!english)
        QVERIFY2(englishShown(window).isEmpty(), qPrintable(englishShown(window).join(QStringLiteral(", "))));

    // Then Next Actions, with tomorrow chosen on its day bar ("MON 14"),
    // lists the task due tomorrow and not the one without a date ...
    const QString tomorrowBucket =
        texts.shortDays.value(tomorrow.dayOfWeek() - 1) + QLatin1Char(' ') + QString::number(tomorrow.day());
    window = clickTextThen(texts.nextActions, [&](const QJsonObject &shown) {
        return listTitle(shown) == texts.nextActions && !P::itemWithText(shown, tomorrowBucket).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("Next Actions never showed the day bar entry ") + tomorrowBucket));
    window = clickTextThen(tomorrowBucket, [&](const QJsonObject &shown) {
        return listTitle(shown) == texts.nextActions && !taskRow(shown, QStringLiteral("Plan the week")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("tomorrow's list lacked the task due tomorrow: ")
                                           + shownList(shownWhen([](const QJsonObject &) { return true; }))));
    QVERIFY(taskRow(window, QStringLiteral("Call the bank at nine")).isEmpty());
    // ... the wheel over the day bar brings the days beyond its room into
    // reach, and the day a week after tomorrow is chosen there ...
    const QDate weekOn = tomorrow.addDays(7);
    const QString weekOnBucket =
        texts.shortDays.value(weekOn.dayOfWeek() - 1) + QLatin1Char(' ') + QString::number(weekOn.day());
    const auto dayInReach = [&](const QJsonObject &shown) {
        const QJsonObject day = P::itemWithText(shown, weekOnBucket);
        return !day.isEmpty() && P::rectOf(named(shown, QStringLiteral("mapExtDayBar"))).contains(P::rectOf(day));
    };
    for (int turn = 0; turn < 15 && !dayInReach(window); ++turn) {
        const QPoint barCentre = P::rectOf(named(window, QStringLiteral("mapExtDayBar"))).center();
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                          window.value(QStringLiteral("windowId")).toString(),
                                          QString::number(barCentre.x()), QString::number(barCentre.y())}),
                 0);
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("5")}), 0);
        window = m_program->mainWindowAtRest([](const QJsonObject &shown) { return named(shown, QStringLiteral("mapExtDayBar")); });
    }
    QVERIFY2(dayInReach(window), qPrintable(QStringLiteral("the wheel never brought ") + weekOnBucket + QStringLiteral(" into reach")));
    QVERIFY(P::click(window, P::itemWithText(window, weekOnBucket)));
    window = shownWhen([&](const QJsonObject &shown) {
        const QJsonObject chosen = named(shown, QStringLiteral("dayBarSelected"));
        return !chosen.isEmpty() && P::rectOf(chosen).contains(P::rectOf(P::itemWithText(shown, weekOnBucket)));
    });
    QVERIFY2(!window.isEmpty(), qPrintable(weekOnBucket + QStringLiteral(" was never chosen")));
    // ... and Repeating, under the sidebar's further review lists, the rule.
    window = shownWhen([&](const QJsonObject &shown) { return !P::itemWithText(shown, texts.reviewMore).isEmpty(); });
    const QJsonObject caret = P::itemInRowOf(window, QStringLiteral("librarySectionCaret"), P::itemWithText(window, texts.reviewMore));
    QVERIFY2(!caret.isEmpty(), "the further review lists have no caret");
    QVERIFY(P::click(window, caret));
    const auto listShows = [&](const QString &title, const QString &task) {
        return [=](const QJsonObject &shown) { return listTitle(shown) == title && !taskRow(shown, task).isEmpty(); };
    };
    window = clickTextThen(texts.repeating, listShows(texts.repeating, QStringLiteral("Plan the week")));
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("Repeating lacked the repeating task: ")
                                           + shownList(shownWhen([](const QJsonObject &) { return true; }))));
    QVERIFY(taskRow(window, QStringLiteral("Call the bank at nine")).isEmpty());
    if (!english)
        QVERIFY2(englishShown(window).isEmpty(), qPrintable(englishShown(window).join(QStringLiteral(", "))));

    // At the third start the library asks for a rating: its line, however
    // long in the language, ends before the cross that puts it away.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(m_program->restart());
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) {
            return !named(shown, QStringLiteral("libraryRatingText")).isEmpty()
                   && !named(shown, QStringLiteral("libraryRatingClose")).isEmpty();
        },
        180000);
    QVERIFY2(!window.isEmpty(), "the third start asked for no rating");
    const QRect ratingText = P::rectOf(named(window, QStringLiteral("libraryRatingText")));
    const QRect ratingCross = P::rectOf(named(window, QStringLiteral("libraryRatingClose")));
    QVERIFY2(ratingText.right() < ratingCross.left(),
             qPrintable(QStringLiteral("the rating line ends at %1, its cross begins at %2")
                            .arg(ratingText.right())
                            .arg(ratingCross.left())));
}

KESTRUNE_TEST(FirstDayTest)
#include "firstdaytest.moc"
