#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using P = RunningProgram;

// A project's people, place and name, set in its settings: an owner typed
// into the Owner list and made with Return, the project moved below another
// one by its parent row, and a new name that the mind map behind the
// settings shows at once, on its root and on its tasks; all still so after a
// new start.
class ProjectSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void anOwnerAndAParentSetInTheSettings();

private:
    std::unique_ptr<RunningProgram> m_program;
};

using namespace Story;

void ProjectSettingsTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void ProjectSettingsTest::cleanup()
{
    m_program.reset();
}

void ProjectSettingsTest::anOwnerAndAParentSetInTheSettings()
{
    // Given a new project "Home" beside "Kitchen renovation",
    QJsonObject window =
        m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")); });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    QVERIFY(P::key(QStringLiteral("ctrl+shift+m")));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("libraryRowNameField")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the new project's name never went into editing");
    QVERIFY(kestrune::test::typeText(QStringLiteral("Home")));
    QVERIFY(P::key(QStringLiteral("Return")));
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return named(shown, QStringLiteral("libraryRowText"), QStringLiteral("Kitchen renovation"));
    });
    QVERIFY2(!window.isEmpty(), "the library never listed the kitchen project");
    const QStringList home = m_program->storedRows(QStringLiteral("select uid from aiprojects where name = 'Home'"));
    QCOMPARE(home.size(), 1);

    // when the kitchen project's settings open from its title,
    QVERIFY(P::click(window, named(window, QStringLiteral("libraryRowText"), QStringLiteral("Kitchen renovation"))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return titled(shown, QStringLiteral("Kitchen renovation")); });
    QVERIFY2(!window.isEmpty(), "the kitchen project never showed");
    // (shown as a mind map, whose root and pills name the project),
    QVERIFY(P::click(window, P::items(window, QStringLiteral("topBarViewStyleButton")).value(0)));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Diagram")); });
    QVERIFY2(!window.isEmpty(), "the view styles never offered the mind map");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Diagram"))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("headerTitle"), QStringLiteral("Kitchen renovation")).isEmpty()
               && !named(shown, QStringLiteral("pillSubject"), QStringLiteral("Kitchen renovation")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the mind map never named the kitchen project on its root and its tasks");
    // with "Book electrician" chosen in it,
    const QString electrician = QStringLiteral("Book electrician");
    QVERIFY(P::click(window, P::itemWithText(window, electrician)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), electrician).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the details never showed the chosen task");
    // (its title edited on the map with Return and taken with Return leaves
    // the keys with the map: Down and Up go on from it)
    // The title editor is part of every node; the edit has begun when its
    // input shows in place of the title's text (the edit starts a moment
    // after Return, and keys typed before that go to the map).
    const auto editing = [&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("itemViewTextInput"), electrician).isEmpty();
    };
    QVERIFY(P::key(QStringLiteral("Return")));
    QVERIFY2(!m_program->mainWindowWhen(editing).isEmpty(), "Return did not open the task's title on the map");
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QVERIFY(kestrune::test::typeText(electrician));
    QVERIFY(P::key(QStringLiteral("Return")));
    QVERIFY2(!m_program->mainWindowWhen([&](const QJsonObject &shown) { return !editing(shown); }).isEmpty(),
             "Return did not take the title");
    QVERIFY(P::key(QStringLiteral("Down")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        const QString shownTitle = named(shown, QStringLiteral("inspectorTitleInput")).value(QStringLiteral("text")).toString();
        return !shownTitle.isEmpty() && shownTitle != electrician;
    });
    QVERIFY2(!window.isEmpty(), "Down after the title's edit chose no other task");
    QVERIFY(P::key(QStringLiteral("Up")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), electrician).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Up did not go back to the task");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("listTitle")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("extProjectInspectorRACI_O_PillRect_add")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the project settings never opened");

    // A new name typed over the title and taken with Return shows on the mind
    // map's root and on its tasks' pills, not only in the bars, and the task
    // chosen stays chosen.
    QVERIFY(P::click(window, named(window, QStringLiteral("projectTitleInput"))));
    QTest::qWait(200);
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Kitchen and pantry")));
    QVERIFY(P::key(QStringLiteral("Return")));
    const QString name = QStringLiteral("select name from aiprojects where uid = ?");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(name, {KitchenFixture::kProject}), QStringList{QStringLiteral("Kitchen and pantry")},
                              30000);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("headerTitle"), QStringLiteral("Kitchen and pantry")).isEmpty()
               && !named(shown, QStringLiteral("pillSubject"), QStringLiteral("Kitchen and pantry")).isEmpty()
               && named(shown, QStringLiteral("pillSubject"), QStringLiteral("Kitchen renovation")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the mind map kept the old name after the rename");
    QVERIFY2(!named(window, QStringLiteral("inspectorTitleInput"), electrician).isEmpty(),
             "the rename lost the chosen task");

    // "+" beside Owner opens the list of people, where "Anna" typed and
    // Return makes her the owner,
    QVERIFY(P::click(window, P::items(window, QStringLiteral("extProjectInspectorRACI_O_PillRect_add")).first()));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("contextPickerSearchField")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the Owner list never opened");
    QVERIFY(kestrune::test::typeText(QStringLiteral("Anna")));
    QVERIFY(P::key(QStringLiteral("Return")));
    const QString owners = QStringLiteral(
        "select c.subject from aiprojectcontext l join aicontexts c on c.uid = l.contextuid join aiprojects p"
        " on p.uid = l.projectuid where p.name = 'Kitchen and pantry' and l.type = 'O'"
        " and coalesce(l.deleted_flag, 0) = 0");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(owners), QStringList{QStringLiteral("Anna")}, 30000);
    // and the list, still open, shows her.
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("contextRowName"), QStringLiteral("Anna")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the Owner list never showed \"Anna\"");

    // A note written in its window shows in the settings as its words alone
    // (the style sheet of the stored note once showed before them).
    window = scrolledIntoView(*m_program, window, QStringLiteral("projectNoteOpenButton"));
    QVERIFY2(!window.isEmpty(), "the settings never showed the note's button");
    QVERIFY(P::click(window, named(window, QStringLiteral("projectNoteOpenButton"))));
    const QJsonObject note = m_program->noteWindowWhen([](const QJsonObject &shown) {
        return shown.value(QStringLiteral("active")).toBool()
               && !named(shown, QStringLiteral("commentInspectorDone")).isEmpty();
    });
    QVERIFY2(!note.isEmpty(), "the note window never opened ready for typing");
    QVERIFY(kestrune::test::typeText(QStringLiteral("Buy compost in spring")));
    QVERIFY(!m_program
                 ->noteWindowWhen([](const QJsonObject &shown) {
                     return named(shown, QStringLiteral("commentInspectorEditor"))
                         .value(QStringLiteral("text"))
                         .toString()
                         .contains(QLatin1String("Buy compost in spring"));
                 })
                 .isEmpty());
    QVERIFY(P::click(note, named(note, QStringLiteral("commentInspectorDone"))));
    QVERIFY2(m_program->windowGoneWithin(QStringLiteral("noteWindow")), "Done left the note window open");
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("projectNotePreview"), QStringLiteral("Buy compost in spring")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the settings showed the note as \"%1\"")
                                               .arg(named(m_program->mainWindowWhen([](const QJsonObject &) { return true; }),
                                                          QStringLiteral("projectNotePreview"))
                                                        .value(QStringLiteral("text"))
                                                        .toString())));

    // The parent row opens the projects, and "Home" takes the project in.
    window = scrolledIntoView(*m_program, window, QStringLiteral("projectParentLabel"));
    QVERIFY2(!window.isEmpty(), "the settings never showed the parent row");
    QCOMPARE(named(window, QStringLiteral("projectParentLabel")).value(QStringLiteral("text")).toString(),
             QStringLiteral("Top Level Project"));
    QVERIFY(P::click(window, named(window, QStringLiteral("projectParentLabel"))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !named(shown, QStringLiteral("rowLabel"), QStringLiteral("Home")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the parent list never offered \"Home\"");
    window = scrolledIntoView(*m_program, window, QStringLiteral("projectSettingsParentPicker"));
    QVERIFY2(!window.isEmpty(), "the parent list never came into view");
    QVERIFY(P::click(window, named(window, QStringLiteral("rowLabel"), QStringLiteral("Home"))));
    const QString parent = QStringLiteral("select super_uid from aiprojects where name = 'Kitchen and pantry'");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(parent), home, 30000);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("projectParentLabel"), QStringLiteral("Part of Home")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the settings never said \"Part of Home\"");

    // After quitting and a new start all are kept.
    QVERIFY(P::key(QStringLiteral("Escape")));
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(m_program->restart());
    QVERIFY(!m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")); })
                 .isEmpty());
    QCOMPARE(m_program->storedRows(owners), QStringList{QStringLiteral("Anna")});
    QCOMPARE(m_program->storedRows(parent), home);
    QCOMPARE(m_program->storedRows(name, {KitchenFixture::kProject}), QStringList{QStringLiteral("Kitchen and pantry")});
}

KESTRUNE_TEST(ProjectSettingsTest)
#include "projectsettingstest.moc"
