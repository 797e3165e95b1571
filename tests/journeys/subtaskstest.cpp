#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QRect>
#include <QTest>

#include <memory>

using namespace KitchenFixture;
using P = RunningProgram;

// Subtasks, as a user adds them: File › Add Action below the selected task
// of the inbox, its title typed at once; then the keys alone: Up to the
// parent, "-" folds the subtask away and "+" brings it back; a second one
// named in the details' subtask list. After quitting the file holds both
// under their parent.
class SubtasksTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addASubtaskFoldItAndUnfoldIt();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

bool editorOpen(const QJsonObject &window)
{
    return !P::items(window, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
}

} // namespace

void SubtasksTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void SubtasksTest::cleanup()
{
    m_program.reset();
}

void SubtasksTest::addASubtaskFoldItAndUnfoldIt()
{
    const QString plumber = QStringLiteral("Call plumber");
    const QString stopcock = QStringLiteral("Find the stopcock");
    // Given the inbox with "Call plumber" selected,
    QJsonObject window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) ? taskRow(shown, plumber) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed \"Call plumber\"");
    QVERIFY(P::click(window, taskRow(window, plumber)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), plumber).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the details never showed \"Call plumber\"");

    // when File › Add Action adds a task below it and its title is typed,
    QVERIFY(P::key(QStringLiteral("alt+f")));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("&Add Action")); });
    QVERIFY2(!window.isEmpty(), "the File menu never showed Add Action");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Add Action"))));
    window = m_program->mainWindowWhen(editorOpen);
    QVERIFY2(!window.isEmpty(), "Add Action opened no title");
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), stopcock}), 0);
    QVERIFY(P::key(QStringLiteral("Return")));
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return !taskRow(shown, stopcock).isEmpty() && !editorOpen(shown); });
    QVERIFY2(!window.isEmpty(), "the subtask never showed in the inbox");
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedForTitle(stopcock, QStringLiteral("super_uid")), kPlumber, 30000);

    // Up goes to the parent, "-" folds the subtask away
    QVERIFY(P::key(QStringLiteral("Up")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("inspectorTitleInput"), plumber).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Up never went to the parent");
    // Its fold arrow stands out on the selection.
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return P::itemInRowOf(shown, QStringLiteral("itemViewTreeCollapseIndicator"), taskRow(shown, plumber));
    });
    QVERIFY2(!window.isEmpty(), "the parent showed no fold arrow");
    const QRect arrow = P::rectOf(P::itemInRowOf(window, QStringLiteral("itemViewTreeCollapseIndicator"),
                                                 taskRow(window, plumber)))
                            .translated(P::frameOf(window).topLeft());
    double contrast = 1.0;
    QVERIFY2(QTest::qWaitFor(
                 [&]() {
                     contrast = kestrune::test::shownContrast(
                         P::screenPicture(QStringLiteral("journey-subtasks-parent-selected.png")), arrow);
                     return contrast >= 3.0;
                 },
                 10000),
             qPrintable(QStringLiteral("the selected parent's fold arrow stands out by ") + QString::number(contrast)));
    QVERIFY(P::key(QStringLiteral("minus")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return taskRow(shown, stopcock).isEmpty() && !taskRow(shown, plumber).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "\"-\" left the subtask shown");

    // and "+" brings it back: the keys stayed with the list.
    QVERIFY(P::key(QStringLiteral("plus")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return !taskRow(shown, stopcock).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "\"+\" never brought the subtask back");

    // A second one is named in the details' subtask list: its name typed
    // whole ("F" already finds the first) and Return.
    const QString ladder = QStringLiteral("Fetch the ladder");
    window = scrolledIntoView(*m_program, window, QStringLiteral("mapExtInspectorSubtasksButton"));
    QVERIFY2(!window.isEmpty(), "the details never showed the subtasks");
    QVERIFY(P::click(window, named(window, QStringLiteral("mapExtInspectorSubtasksButton"))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("subtasksPickerSearchField")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the subtask list never opened");
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), ladder}), 0);
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("subtasksPickerSearchField"), ladder).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the subtask list's field lost the typed name");
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedForTitle(ladder, QStringLiteral("super_uid")), kPlumber, 30000);

    // After quitting, the file holds both under their parent.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QCOMPARE(m_program->storedForTitle(stopcock, QStringLiteral("super_uid")), kPlumber);
    QCOMPARE(m_program->storedForTitle(stopcock, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
    QCOMPARE(m_program->storedForTitle(ladder, QStringLiteral("super_uid")), kPlumber);
}

KESTRUNE_TEST(SubtasksTest)
#include "subtaskstest.moc"
