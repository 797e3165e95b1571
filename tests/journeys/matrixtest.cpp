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
// after a restart. Checked in the window and in the library file.
class MatrixTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addCompleteAndUndoInTheMatrix();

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
    QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonToggleRibbon")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("ribbonTabVIEW")).isEmpty()
               || !P::items(shown, QStringLiteral("ribbonButtonFullMenu")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the ribbon never opened");
    if (!P::items(window, QStringLiteral("ribbonTabVIEW")).isEmpty()) {
        QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonTabVIEW")).first()));
    } else {
        // A narrow window folds the tabs into a menu.
        QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonFullMenu")).first()));
        window = m_program->mainWindowWhen([](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("VIEW")).isEmpty(); });
        QVERIFY2(!window.isEmpty(), "the ribbon's menu never offered VIEW");
        QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("VIEW"))));
    }
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::items(shown, QStringLiteral("ribbonButtonViewEisenhower")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the VIEW tab never offered the matrix");
    QVERIFY(P::click(window, P::items(window, QStringLiteral("ribbonButtonViewEisenhower")).first()));
    window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return showsMatrix(shown) ? taskRow(shown, QStringLiteral("Choose tiles")) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the matrix never showed the kitchen's tasks");

    // then a task added with the add button takes its quadrant with its
    // title open, and the typed title is its name there and in the details;
    QVERIFY(P::click(window, P::items(window, QStringLiteral("floatingActionButton")).value(0)));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return showsMatrix(shown) && !named(shown, QStringLiteral("inspectorTitleInput")).isEmpty()
               && named(shown, QStringLiteral("inspectorTitleInput")).value(QStringLiteral("text")).toString().isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the add button made no task in the matrix");
    QVERIFY(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), kGrout}) == 0);
    QVERIFY(P::key(QStringLiteral("Return")));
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

KESTRUNE_TEST(MatrixTest)
#include "matrixtest.moc"
