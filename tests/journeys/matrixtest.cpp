#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace KitchenFixture;
using P = RunningProgram;

// The Eisenhower matrix as a user meets it: chosen in the ribbon's VIEW tab
// for the kitchen project, a task added there with the add button and named
// in its quadrant, completed with its box and opened again with Ctrl+Z,
// the details following the task all the way, and the task still open
// after a restart. Checked in the window and in the library file. And a task
// deleted there with the Delete key, which hands the selection to the next
// task of its quadrant, and brought back, selected, by Ctrl+Z. And a task
// added while another is selected, which joins that task's quadrant, whose
// rows offer no fold arrow, as it lists no subtasks.
class MatrixTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addCompleteAndUndoInTheMatrix();
    void deleteAndUndoInAQuadrant();
    void addBesideTheSelectedTask();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

const QString kGrout = QStringLiteral("Order grout");

// The four quadrants' lists, each drawn.
bool showsMatrix(const QJsonObject &window)
{
    return P::items(window, QStringLiteral("matrixContent_")).size() == 4;
}

// The details show the task of that title.
bool detailsShow(const QJsonObject &window, const QString &title)
{
    return !named(window, QStringLiteral("inspectorTitleInput"), title).isEmpty();
}

// From the shown list, the ribbon's VIEW tab and its matrix button: the
// window once the matrix is chosen; empty, with what never showed in
// failure, when it was not.
QJsonObject chooseMatrix(RunningProgram &program, QJsonObject window, QString *failure)
{
    if (!P::click(window, P::items(window, QStringLiteral("ribbonButtonToggleRibbon")).value(0))) {
        *failure = QStringLiteral("no ribbon button");
        return {};
    }
    window = program.mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("ribbonTabVIEW")).isEmpty()
               || !P::items(shown, QStringLiteral("ribbonButtonFullMenu")).isEmpty();
    });
    if (window.isEmpty()) {
        *failure = QStringLiteral("the ribbon never opened");
        return {};
    }
    if (!P::items(window, QStringLiteral("ribbonTabVIEW")).isEmpty()) {
        if (!P::click(window, P::items(window, QStringLiteral("ribbonTabVIEW")).first()))
            return {};
    } else {
        // A narrow window folds the tabs into a menu.
        if (!P::click(window, P::items(window, QStringLiteral("ribbonButtonFullMenu")).first()))
            return {};
        window = program.mainWindowWhen([](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("VIEW")).isEmpty(); });
        if (window.isEmpty() || !P::click(window, P::itemWithText(window, QStringLiteral("VIEW")))) {
            *failure = QStringLiteral("the ribbon's menu never offered VIEW");
            return {};
        }
    }
    window = program.mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("ribbonButtonViewEisenhower")).isEmpty(); });
    if (window.isEmpty() || !P::click(window, P::items(window, QStringLiteral("ribbonButtonViewEisenhower")).first())) {
        *failure = QStringLiteral("the VIEW tab never offered the matrix");
        return {};
    }
    return window;
}

// The kitchen project opened and shown as the matrix, at rest once it
// lists the task titled title; empty, with what never showed in failure,
// when it does not.
QJsonObject kitchenMatrix(RunningProgram &program, const QString &title, QString *failure)
{
    QJsonObject window = openProject(
        program, QStringLiteral("Kitchen renovation"),
        [](const QJsonObject &shown) { return !taskRow(shown, QStringLiteral("Choose tiles")).isEmpty(); }, failure);
    if (window.isEmpty())
        return {};
    window = chooseMatrix(program, window, failure);
    if (window.isEmpty())
        return {};
    window = program.mainWindowAtRest(
        [&](const QJsonObject &shown) { return showsMatrix(shown) ? taskRow(shown, title) : QJsonObject(); });
    if (window.isEmpty())
        *failure = QStringLiteral("the matrix never showed \"%1\"").arg(title);
    return window;
}

// The add button pressed in the matrix, the new task's title (open and
// empty in the details) typed and taken with Return; false when no new task
// took the title.
bool addAndName(RunningProgram &program, const QJsonObject &window, const QString &title)
{
    if (!P::click(window, P::items(window, QStringLiteral("floatingActionButton")).value(0)))
        return false;
    const QJsonObject added = program.mainWindowWhen([](const QJsonObject &shown) {
        return showsMatrix(shown) && !named(shown, QStringLiteral("inspectorTitleInput")).isEmpty()
               && named(shown, QStringLiteral("inspectorTitleInput")).value(QStringLiteral("text")).toString().isEmpty();
    });
    if (added.isEmpty())
        return false;
    return kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), title}) == 0
           && P::key(QStringLiteral("Return"));
}

// The quadrant's list that shows the row.
QRect quadrantOf(const QJsonObject &window, const QJsonObject &row)
{
    const QPoint center = P::rectOf(row).center();
    for (const QJsonObject &content : P::items(window, QStringLiteral("matrixContent_")))
        if (P::rectOf(content).contains(center))
            return P::rectOf(content);
    return {};
}

} // namespace

void MatrixTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void MatrixTest::cleanup()
{
    m_program.reset();
}

void MatrixTest::addCompleteAndUndoInTheMatrix()
{
    const QString kitchen = QStringLiteral("Kitchen renovation");
    // Given the kitchen project open as a list,
    QString failure;
    QJsonObject window = openProject(
        *m_program, kitchen, [](const QJsonObject &shown) { return !taskRow(shown, QStringLiteral("Choose tiles")).isEmpty(); },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));

    // when the ribbon's VIEW tab offers the matrix and it is chosen,
    window = chooseMatrix(*m_program, window, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return showsMatrix(shown) ? taskRow(shown, QStringLiteral("Choose tiles")) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the matrix never showed the kitchen's tasks");

    // then a task added with the add button takes its quadrant with its
    // title open, and the typed title is its name there and in the details;
    QVERIFY2(addAndName(*m_program, window, kGrout), "the add button made no task in the matrix");
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return showsMatrix(shown) && detailsShow(shown, kGrout) ? taskRow(shown, kGrout) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the named task never showed in its quadrant and in the details");
    QCOMPARE(m_program->storedForTitle(kGrout, QStringLiteral("aiprojects_uid")), kProject);

    // its box completes it: ticked in its quadrant, the details still on it;
    QVERIFY(P::click(window, P::itemInRowOf(window, QStringLiteral("itemCompletedButton"), taskRow(window, kGrout))));
    QTRY_VERIFY_WITH_TIMEOUT(isCompleted(m_program->storedForTitle(kGrout, QStringLiteral("completed_dt"))), 30000);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return showsMatrix(shown) && ticked(shown, kGrout) && detailsShow(shown, kGrout);
    });
    QVERIFY2(!window.isEmpty(), "the completed task did not show ticked, or the details left it");

    // and Ctrl+Z opens it again, in the row and in the details.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QTRY_VERIFY_WITH_TIMEOUT(isOpen(m_program->storedForTitle(kGrout, QStringLiteral("completed_dt"))), 30000);
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return showsMatrix(shown) && !taskRow(shown, kGrout).isEmpty() && !ticked(shown, kGrout)
               && detailsShow(shown, kGrout);
    });
    QVERIFY2(!window.isEmpty(), "after Ctrl+Z the task did not show open, or the details did not follow");

    // After a restart the project, opened in the style the preferences
    // give projects, lists the task open.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(isOpen(m_program->storedForTitle(kGrout, QStringLiteral("completed_dt"))));
    QVERIFY(m_program->restart());
    window = openProject(
        *m_program, kitchen, [](const QJsonObject &shown) { return !taskRow(shown, kGrout).isEmpty() && !ticked(shown, kGrout); },
        &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("after a restart: ") + failure));
}

void MatrixTest::deleteAndUndoInAQuadrant()
{
    const QString electrician = QStringLiteral("Book electrician");
    // Given the kitchen project's matrix with "Book electrician" selected,
    QString failure;
    QJsonObject window = kitchenMatrix(*m_program, electrician, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    QVERIFY(P::click(window, taskRow(window, electrician)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return detailsShow(shown, electrician); });
    QVERIFY2(!window.isEmpty(), "the details never showed the clicked task");

    // when Delete is pressed, the task goes to the trash without a question
    // and the details show the task that took its place;
    QVERIFY(P::key(QStringLiteral("Delete")));
    QVERIFY(m_program->storedWhen(kElectrician, QStringLiteral("deleted_flag"),
                                  [](const QString &value) { return value == QLatin1String("1"); })
            == QLatin1String("1"));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) {
        const QString shownTitle = named(shown, QStringLiteral("inspectorTitleInput")).value(QStringLiteral("text")).toString();
        return showsMatrix(shown) && taskRow(shown, electrician).isEmpty() && !shownTitle.isEmpty()
               && shownTitle != electrician;
    });
    QVERIFY2(!window.isEmpty(), "after Delete no task of the quadrant took the selection");
    QVERIFY2(P::items(window, QStringLiteral("dialogTitle")).isEmpty(), "Delete asked a question");

    // then Ctrl+Z brings it back, selected.
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    QVERIFY(m_program->storedWhen(kElectrician, QStringLiteral("deleted_flag"), [](const QString &value) {
        return value != QLatin1String("1");
    }) != QLatin1String("1"));
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return !taskRow(shown, electrician).isEmpty() && detailsShow(shown, electrician); });
    QVERIFY2(!window.isEmpty(), "after Ctrl+Z the task did not come back selected");
}

void MatrixTest::addBesideTheSelectedTask()
{
    const QString tiles = QStringLiteral("Choose tiles");
    // Given the kitchen project's matrix with the urgent "Choose tiles"
    // selected,
    QString failure;
    QJsonObject window = kitchenMatrix(*m_program, tiles, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    // (A quadrant lists no subtasks: "Order cabinets" offers no fold arrow.)
    QVERIFY(!taskRow(window, QStringLiteral("Order cabinets")).isEmpty());
    QVERIFY(P::itemInRowOf(window, QStringLiteral("itemViewTreeCollapseIndicator"),
                           taskRow(window, QStringLiteral("Order cabinets")))
                .isEmpty());
    QVERIFY(P::click(window, taskRow(window, tiles)));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return detailsShow(shown, tiles); });
    QVERIFY2(!window.isEmpty(), "the details never showed the clicked task");

    // when the add button is pressed and a title typed,
    QVERIFY2(addAndName(*m_program, window, kGrout), "the add button selected no new task in the matrix");

    // then the new task is listed beside "Choose tiles", in the urgent
    // quadrant, named as typed, an urgent task of the project's top level.
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        if (!showsMatrix(shown) || !detailsShow(shown, kGrout) || taskRow(shown, kGrout).isEmpty())
            return QJsonObject();
        const QRect quadrant = quadrantOf(shown, taskRow(shown, tiles));
        return !quadrant.isEmpty() && quadrant == quadrantOf(shown, taskRow(shown, kGrout)) ? shown : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the named task never showed in the quadrant of the selected one");
    QCOMPARE(m_program->storedForTitle(kGrout, QStringLiteral("flagged")), QStringLiteral("2"));
    const QString parent = m_program->storedForTitle(kGrout, QStringLiteral("super_uid"));
    QVERIFY2(parent.isEmpty() || parent == QLatin1String("NULL"), qPrintable(parent));
    QCOMPARE(m_program->storedForTitle(kGrout, QStringLiteral("aiprojects_uid")), kProject);
}

KESTRUNE_TEST(MatrixTest)
#include "matrixtest.moc"
