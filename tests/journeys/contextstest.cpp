#include "runningprogram.h"
#include "story.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <memory>

using P = RunningProgram;

// The contexts of the library, as a user keeps them: a new one added with
// the tab's "+" and named at once, keeping the keys for Up and Down, and
// after a new start the tab lists them in the order its sort button names.
// And a context given to a task in its details, which its row in the list
// shows from then on; a pill on a row opens its context, whose new name,
// given in its settings, its rows' pills show at once, and the back button
// returns to the project, with the library on the tab that lists it.
// A note written in its window, which "+" brings back with the keys after a
// click on the list, leaves the task in the details, where a person is then
// given their role.
class ContextsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewContextKeepsItsPlaceAfterARestart();
    void aContextGivenInTheDetailsShowsOnTheRow();
    void aPillLeadsToItsContextAndBackReturns();
    void aPersonIsGivenAfterANoteIsWritten();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

const QStringList kByName{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Hardware store")};

// The names of the library's rows among kByName, top to bottom.
QStringList listedContexts(const QJsonObject &window)
{
    QList<QJsonObject> rows;
    for (const QJsonObject &row : P::items(window, QStringLiteral("libraryRowText"))) {
        if (kByName.contains(row.value(QStringLiteral("text")).toString()))
            rows << row;
    }
    std::sort(rows.begin(), rows.end(),
              [](const QJsonObject &a, const QJsonObject &b) { return P::rectOf(a).top() < P::rectOf(b).top(); });
    QStringList names;
    for (const QJsonObject &row : rows)
        names << row.value(QStringLiteral("text")).toString();
    return names;
}

// The window once the library's Context tab lists all three, in the order
// the dump gives; empty when the tab was never shown.
QJsonObject contextTab(RunningProgram &program, int listed)
{
    QJsonObject window = program.mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !P::items(shown, QStringLiteral("libraryTabContextText")).isEmpty();
    });
    if (window.isEmpty() || !P::click(window, P::items(window, QStringLiteral("libraryTabContextText")).first()))
        return {};
    return program.mainWindowAtRest([&](const QJsonObject &shown) {
        return listedContexts(shown).size() >= listed ? named(shown, QStringLiteral("librarySortButton")) : QJsonObject();
    });
}

// The context pills the list shows on the row of the task titled title,
// sorted: those in the task list's area at the height of the row.
QStringList rowPills(const QJsonObject &window, const QString &title)
{
    const QJsonObject row = taskRow(window, title);
    const QRect list = P::rectOf(P::items(window, QStringLiteral("mapScrollView")).value(0));
    if (row.isEmpty() || list.isEmpty())
        return {QStringLiteral("no row")};
    const QRect band = P::rectOf(row);
    QStringList pills;
    for (const QJsonObject &pill : P::items(window, QStringLiteral("pillSubject"))) {
        const QRect rect = P::rectOf(pill);
        if (list.contains(rect.center()) && std::abs(rect.center().y() - band.center().y()) * 2 <= band.height() + rect.height())
            pills << pill.value(QStringLiteral("text")).toString();
    }
    pills.sort();
    return pills;
}

// The window once a click on the row titled title shows that task in the
// details, with the item named part among them; empty when it never does.
QJsonObject detailsOf(RunningProgram &program, const QJsonObject &window, const QString &title, const QString &part)
{
    if (!P::click(window, taskRow(window, title)))
        return {};
    // The details may still slide in or grow: the part is taken where it rests.
    return program.mainWindowAtRest([&](const QJsonObject &shown) {
        return named(shown, QStringLiteral("inspectorTitleInput"), title).isEmpty() ? QJsonObject() : named(shown, part);
    });
}

// Opens the picker of the details' link named button, types text into its
// field and takes it with Return; false when the field never opened.
bool typedIntoPicker(RunningProgram &program, const QJsonObject &window, const QString &button, const QString &text)
{
    if (!P::click(window, named(window, button)))
        return false;
    const QJsonObject open = program.mainWindowWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("contextPickerSearchField")).isEmpty(); });
    return !open.isEmpty()
           && kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text})
                  == 0
           && P::key(QStringLiteral("Return"));
}

// The library's rows now shown, by name.
QStringList libraryRows(const QJsonObject &window)
{
    QStringList names;
    for (const QJsonObject &row : P::items(window, QStringLiteral("libraryRowText")))
        names << row.value(QStringLiteral("text")).toString();
    return names;
}

} // namespace

void ContextsTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void ContextsTest::cleanup()
{
    m_program.reset();
}

void ContextsTest::aNewContextKeepsItsPlaceAfterARestart()
{
    // Given the library's contexts "Alice" and "Hardware store", listed by
    // name,
    QJsonObject window = contextTab(*m_program, 2);
    QVERIFY2(!window.isEmpty(), "the Context tab never listed the contexts");
    QCOMPARE(named(window, QStringLiteral("librarySortButton")).value(QStringLiteral("text")).toString(),
             QStringLiteral("Name"));

    // when "Bob" is added with "+" and named at once,
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryAddButton"))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the new context's name never went into editing");
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                      QStringLiteral("Bob")}),
             0);
    QVERIFY(P::key(QStringLiteral("Return")));

    // it is listed and stored after the other two,
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return listedContexts(shown).size() == 3 && P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the library never listed \"Bob\"");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(QStringLiteral("select subject from aicontexts order by id")),
                              QStringList({QStringLiteral("Alice"), QStringLiteral("Hardware store"), QStringLiteral("Bob")}),
                              30000);

    // the new context keeps the keys, so Up opens the context above it,
    QVERIFY(P::key(QStringLiteral("Up")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Hardware store")); });
    QVERIFY2(!window.isEmpty(), "Up after naming \"Bob\" did not open the context above it");

    // and after quitting and a new start the tab lists the three by name,
    // as the sort button says, before anything has been reloaded.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(m_program->restart());
    window = contextTab(*m_program, 3);
    QVERIFY2(!window.isEmpty(), "after the restart the Context tab never listed the three contexts");
    QCOMPARE(listedContexts(window), kByName);
    QCOMPARE(named(window, QStringLiteral("librarySortButton")).value(QStringLiteral("text")).toString(),
             QStringLiteral("Name"));
}

void ContextsTest::aContextGivenInTheDetailsShowsOnTheRow()
{
    const QString electrician = QStringLiteral("Book electrician");
    const QString kitchen = QStringLiteral("Kitchen renovation");
    // Given the kitchen project, whose "Choose tiles" shows its two contexts
    // on its row,
    QString failure;
    QJsonObject window = openProject(
        *m_program, kitchen,
        [](const QJsonObject &shown) {
            return rowPills(shown, QStringLiteral("Choose tiles"))
                   == QStringList({QStringLiteral("Alice"), QStringLiteral("Hardware store")});
        },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    QCOMPARE(rowPills(window, electrician), QStringList());

    // when "Book electrician" is clicked and "Home" typed into the context
    // field of its details and taken with Return,
    window = detailsOf(*m_program, window, electrician, QStringLiteral("mapExtInspectorContextButton"));
    QVERIFY2(!window.isEmpty(), "the details never showed the clicked task");
    QVERIFY2(typedIntoPicker(*m_program, window, QStringLiteral("mapExtInspectorContextButton"), QStringLiteral("Home")),
             "the context field never opened");

    // then its row shows "Home" beside its title, and after quitting and a
    // new start it still does.
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return rowPills(shown, electrician) == QStringList{QStringLiteral("Home")}; });
    QVERIFY2(!window.isEmpty(), "the row never showed the context given in the details");
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(m_program->restart());
    window = openProject(
        *m_program, kitchen,
        [&](const QJsonObject &shown) { return rowPills(shown, electrician) == QStringList{QStringLiteral("Home")}; },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("after a restart: ") + failure));
}

void ContextsTest::aPillLeadsToItsContextAndBackReturns()
{
    const QString kitchen = QStringLiteral("Kitchen renovation");
    const QString store = QStringLiteral("Hardware store");
    // Given the kitchen project, its "Choose tiles" with its two pills,
    QString failure;
    QJsonObject window = openProject(
        *m_program, kitchen,
        [&](const QJsonObject &shown) {
            return rowPills(shown, QStringLiteral("Choose tiles")) == QStringList({QStringLiteral("Alice"), store})
                   && libraryRows(shown).contains(kitchen);
        },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));

    // when its "Hardware store" pill is clicked, the context's list shows,
    // the library on its Context tab;
    QJsonObject pill;
    const QRect row = P::rectOf(taskRow(window, QStringLiteral("Choose tiles")));
    for (const QJsonObject &each : P::itemsWithText(window, store))
        if (std::abs(P::rectOf(each).center().y() - row.center().y()) * 2 <= row.height() + P::rectOf(each).height())
            pill = each;
    QVERIFY2(!pill.isEmpty(), "no pill of the hardware store on the row");
    QVERIFY(P::click(window, pill));
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, store) && libraryRows(shown).contains(store) && !libraryRows(shown).contains(kitchen)
                   ? shown
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the pill never opened its context");

    // a new name given in the context's settings shows on the pills of its
    // rows at once, not only in the bars;
    const QString shop = QStringLiteral("Tile shop");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("listTitle")).value(0)));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return named(shown, QStringLiteral("contextTitleInput")); });
    QVERIFY2(!window.isEmpty(), "the context's settings never opened");
    QVERIFY(P::click(window, named(window, QStringLiteral("contextTitleInput"))));
    QTest::qWait(200);
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QVERIFY(kestrune::test::typeText(shop));
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_program->storedRows(QStringLiteral("select subject from aicontexts where uid = 'C STORE'")),
        QStringList{shop}, 30000);
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return rowPills(shown, QStringLiteral("Choose tiles")).contains(shop); });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the row kept the pills %1 after the rename")
                                               .arg(rowPills(m_program->mainWindowWhen([](const QJsonObject &) {
                                                        return true;
                                                    }),
                                                             QStringLiteral("Choose tiles"))
                                                        .join(QStringLiteral(", ")))));
    QVERIFY(P::key(QStringLiteral("Escape")));

    // then the back button returns to the project, and the library turns to
    // the tab that lists it.
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return named(shown, QStringLiteral("topBarBackButton")); });
    QVERIFY(P::click(window, named(window, QStringLiteral("topBarBackButton"))));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return titled(shown, kitchen) && libraryRows(shown).contains(kitchen) && !libraryRows(shown).contains(shop);
    });
    QVERIFY2(!window.isEmpty(), "back showed the project, but not the library's tab that lists it");
}

void ContextsTest::aPersonIsGivenAfterANoteIsWritten()
{
    const QString electrician = QStringLiteral("Book electrician");
    // Given the kitchen project and its "Book electrician" in the details,
    QString failure;
    QJsonObject window = openProject(
        *m_program, QStringLiteral("Kitchen renovation"),
        [&](const QJsonObject &shown) { return !taskRow(shown, electrician).isEmpty(); }, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    window = detailsOf(*m_program, window, electrician, QStringLiteral("mapExtInspectorNoteAddButton"));
    QVERIFY2(!window.isEmpty(), "the details never showed the clicked task");

    // when a note is written in its window and the window closed with Done,
    QVERIFY(P::click(window, named(window, QStringLiteral("mapExtInspectorNoteAddButton"))));
    QJsonObject note = m_program->noteWindowWhen([](const QJsonObject &shown) {
        return shown.value(QStringLiteral("active")).toBool()
               && !named(shown, QStringLiteral("commentInspectorDone")).isEmpty();
    });
    QVERIFY2(!note.isEmpty(), "the note window never opened ready for typing");
    // Types words into the note window and waits until it holds `shown`.
    const auto typeIntoNote = [this](const QString &words, const QString &shown) {
        if (kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), words}) != 0)
            return QJsonObject();
        return m_program->noteWindowWhen([&](const QJsonObject &window) {
            return named(window, QStringLiteral("commentInspectorEditor"))
                .value(QStringLiteral("text"))
                .toString()
                .contains(shown);
        });
    };
    note = typeIntoNote(QStringLiteral("Call before nine"), QStringLiteral("Call before nine"));
    QVERIFY2(!note.isEmpty(), "the typed note never showed in its window");

    // (a click in the main window puts the note window behind; "+" once more
    // brings it back with the keys, so the words typed then go into the note
    // and not to the list, where "x" would complete the task)
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Task Details")).isEmpty(); });
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Task Details"))));
    QVERIFY2(!m_program
                  ->mainWindowWhen([](const QJsonObject &shown) { return shown.value(QStringLiteral("active")).toBool(); })
                  .isEmpty(),
             "a click in the main window did not bring it forward");
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("mapExtInspectorNoteAddButton")).isEmpty(); });
    QVERIFY(P::click(window, named(window, QStringLiteral("mapExtInspectorNoteAddButton"))));
    note = m_program->noteWindowWhen([](const QJsonObject &shown) { return shown.value(QStringLiteral("active")).toBool(); });
    QVERIFY2(!note.isEmpty(), "\"+\" did not bring the open note back ready for typing");
    note = typeIntoNote(QStringLiteral(", or text"), QStringLiteral("Call before nine, or text"));
    QVERIFY2(!note.isEmpty(), "the words typed after \"+\" never showed in the note");
    QCOMPARE(m_program->storedRows(QStringLiteral("select coalesce(completed_dt, '') from aiitems where name = ?"),
                                   {electrician}),
             QStringList{QString()});
    QVERIFY(P::click(note, named(note, QStringLiteral("commentInspectorDone"))));
    QVERIFY2(m_program->windowGoneWithin(QStringLiteral("noteWindow")), "Done left the note window open");
    QTRY_VERIFY_WITH_TIMEOUT(m_program->storedRows(QStringLiteral("select comment from aiitems where name = ?"), {electrician})
                                 .value(0)
                                 .contains(QLatin1String("Call before nine, or text")),
                             30000);

    // and "Anna" is typed into the Responsible field of the details and
    // taken with Return,
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), electrician).isEmpty()
               && !named(shown, QStringLiteral("inspectorRACI_R_Button")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "after the note the details no longer showed the task");
    window = scrolledIntoView(*m_program, window, QStringLiteral("inspectorRACI_R_Button"));
    QVERIFY2(!window.isEmpty(), "the details did not scroll to the Responsible row");
    QVERIFY2(typedIntoPicker(*m_program, window, QStringLiteral("inspectorRACI_R_Button"), QStringLiteral("Anna")),
             "the Responsible field never opened");

    // then Anna is stored as the task's responsible person, and the details
    // offer to edit the role instead of adding it.
    const QString links = QStringLiteral("select c.subject || ':' || l.type from aiitemcontext l, aicontexts c, aiitems i"
                                         " where c.uid = l.contextuid and i.uid = l.itemuid and i.name = ?"
                                         " and l.deleted_flag is null order by 1");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(links, {electrician}), QStringList{QStringLiteral("Anna:R")}, 30000);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return named(shown, QStringLiteral("inspectorRACI_R_Button")).value(QStringLiteral("text")).toString()
               == QLatin1String("Edit");
    });
    QVERIFY2(!window.isEmpty(), "the details never showed the person given");
}

KESTRUNE_TEST(ContextsTest)
#include "contextstest.moc"
