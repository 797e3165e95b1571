#include "runningprogram.h"
#include "story.h"
#include "support/projectbuilder.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QTest>

#include <memory>

using P = RunningProgram;

// A big project looked at as a mind map: a user opens a project of five
// thousand tasks, picks the diagram, walks down it with the keyboard and
// jumps to its end, then scrolls to the map's far corner and changes the
// window's size; the last task is deleted and, from the map's start,
// brought back with Ctrl+Z. The window answers throughout: the selected task
// stands in view and in the inspector, and the nodes at the far corner show
// their titles, before and after the window changed size.
class BigMindMapTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void walkAndJumpThroughABigMindMap();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

const QString kBigMapProject = QStringLiteral("P BIG MAP");
const QString kBigMapName = QStringLiteral("Big map");
// Parents with three subtasks each: five thousand tasks in all.
constexpr int kBigMapParents = 1250;
constexpr int kBigMapChildren = 3;
constexpr int kBigMapTasks = kBigMapParents * (1 + kBigMapChildren);

// The title of the task at this place of the map's depth-first order
// (0 the first parent): each parent is followed by its subtasks.
QString bigMapTitle(int place)
{
    const int parent = place / (1 + kBigMapChildren);
    const int child = place % (1 + kBigMapChildren);
    const QString number = QStringLiteral("%1").arg(parent, 4, 10, QLatin1Char('0'));
    return child == 0 ? QStringLiteral("Map branch ") + number
                      : QStringLiteral("Map leaf %1.%2").arg(number).arg(child);
}

QString bigMapUID(int place)
{
    return QStringLiteral("T BIG MAP %1").arg(place, 5, 10, QLatin1Char('0'));
}

QString stockBigMap(const QString &path)
{
    QString problem;
    const QString name = QStringLiteral("bigmindmapstock");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return QStringLiteral("cannot open the library");
        db.transaction();
        ProjectBuilder project(db, kBigMapProject);
        project.name(kBigMapName).with(QStringLiteral("type"), QStringLiteral("P"));
        if (!project.insert())
            problem = project.lastError();
        for (int place = 0; place < kBigMapTasks && problem.isEmpty(); ++place) {
            const int parent = place / (1 + kBigMapChildren);
            // UIDs, titles and the order of making all agree.
            const QString parentUID = bigMapUID(parent * (1 + kBigMapChildren));
            TaskBuilder task(db, bigMapUID(place));
            task.name(bigMapTitle(place)).project(kBigMapProject).created(QStringLiteral("2026-01-01 10:00:00 +0000"));
            if (place % (1 + kBigMapChildren) != 0)
                task.parent(parentUID);
            if (!task.insert())
                problem = task.lastError();
        }
        if (problem.isEmpty() && !db.commit())
            problem = QStringLiteral("cannot commit the big project");
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// The inspector shows this task.
bool bigMapInspected(const QJsonObject &window, const QString &title)
{
    const QList<QJsonObject> titles = P::items(window, QStringLiteral("inspectorTitleInput"));
    return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == title;
}

// The node of this title shows inside the window.
bool bigMapShows(const QJsonObject &window, const QString &title)
{
    const QJsonObject node = P::itemWithText(window, title);
    return !node.isEmpty() && QRect(QPoint(0, 0), P::frameOf(window).size()).contains(P::rectOf(node));
}

} // namespace

void BigMindMapTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = stockBigMap(m_program->libraryPath());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void BigMindMapTest::cleanup()
{
    m_program.reset();
}

void BigMindMapTest::walkAndJumpThroughABigMindMap()
{
    const QString first = bigMapTitle(0);
    // Given the big project shown as a list,
    QString failure;
    QJsonObject window = openProject(
        *m_program, kBigMapName,
        [&](const QJsonObject &shown) { return !taskRow(shown, first).isEmpty(); }, &failure);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));
    const QString windowId = window.value(QStringLiteral("windowId")).toString();

    // when the user picks the diagram,
    QVERIFY(P::click(window, P::items(window, QStringLiteral("topBarViewStyleButton")).value(0)));
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Diagram")); });
    QVERIFY2(!window.isEmpty(), "the view styles never offered the diagram");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Diagram"))));
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return P::items(shown, QStringLiteral("taskRowText")).isEmpty() && bigMapShows(shown, first)
                   ? P::itemWithText(shown, first)
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the big project never showed as a mind map");

    // clicks its first task below the title, and presses Down twenty times,
    const QRect firstTitle = P::rectOf(P::itemWithText(window, first));
    const QPoint below(firstTitle.left() + firstTitle.width() / 2, firstTitle.bottom() + 12);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      windowId, QString::number(below.x()), QString::number(below.y())}),
             0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("1")}), 0);
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return bigMapInspected(shown, first); });
    QVERIFY2(!window.isEmpty(), "the inspector never showed the first task");
    for (int i = 0; i < 20; ++i)
        QVERIFY(P::key(QStringLiteral("Down")));
    // then the twentieth task after it is selected, in view and inspected;
    const QString twentieth = bigMapTitle(20);
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return bigMapInspected(shown, twentieth) && bigMapShows(shown, twentieth); });
    QVERIFY2(!window.isEmpty(), qPrintable(twentieth + QStringLiteral(" was not selected in view")));

    // and End selects the map's last task, in view and inspected.
    QVERIFY(P::key(QStringLiteral("End")));
    const QString last = bigMapTitle(kBigMapTasks - 1);
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return bigMapInspected(shown, last) && bigMapShows(shown, last); }, 120000);
    QVERIFY2(!window.isEmpty(), qPrintable(last + QStringLiteral(" was not selected in view")));

    // Scrolled on to the far corner, the last branch and its leaves show
    // their titles.
    const QPoint inside = P::rectOf(P::itemWithText(window, last)).center();
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      windowId, QString::number(inside.x()), QString::number(inside.y())}),
             0);
    for (const char *button : {"5", "7"})
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"),
                                          QStringLiteral("--delay"), QStringLiteral("20"), QLatin1String(button)}),
                 0);
    QStringList corner;
    for (int place = kBigMapTasks - 1 - kBigMapChildren; place < kBigMapTasks; ++place)
        corner << bigMapTitle(place);
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        for (const QString &title : corner)
            if (!bigMapShows(shown, title))
                return QJsonObject();
        return P::itemWithText(shown, corner.first());
    });
    QVERIFY2(!window.isEmpty(), "the far corner's nodes never showed their titles");
    QList<QJsonObject> titles;
    for (const QString &title : corner)
        titles << P::itemWithText(window, title);
    const QString problem = P::shownProblem(QStringLiteral("journey-big-mind-map-corner.png"), window, titles);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The user makes the window larger (or smaller, where the screen has no
    // room): the map stays at its far corner instead of going back to its
    // start.
    const QSize before = P::frameOf(window).size();
    const QSize after(before.width() < 1160 ? before.width() + 120 : before.width() - 160,
                      before.height() < 900 ? before.height() + 60 : before.height() - 100);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), windowId,
                                      QString::number(after.width()), QString::number(after.height())}),
             0);
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        if (P::frameOf(shown).size() == before)
            return QJsonObject();
        for (const QString &title : corner)
            if (!bigMapShows(shown, title))
                return QJsonObject();
        return P::itemWithText(shown, corner.first());
    });
    QVERIFY2(!window.isEmpty(), "the map left its far corner when the window changed size");

    // Delete takes the last task to the trash, and the user goes on at the
    // first one, far from it; Ctrl+Z brings the last task back, selected, in
    // view and inspected.
    QVERIFY(P::key(QStringLiteral("End")));
    window = m_program->mainWindowWhen([&](const QJsonObject &shown) { return bigMapInspected(shown, last); });
    QVERIFY2(!window.isEmpty(), qPrintable(last + QStringLiteral(" was not selected again")));
    QVERIFY(P::key(QStringLiteral("Delete")));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_program->storedRows(QStringLiteral("select deleted_flag from aiitems where name = ?"), {last}),
        QStringList{QStringLiteral("1")}, 30000);
    QVERIFY(P::key(QStringLiteral("Home")));
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return bigMapInspected(shown, first) && bigMapShows(shown, first); }, 120000);
    QVERIFY2(!window.isEmpty(), "Home did not go back to the first task");
    QVERIFY(P::key(QStringLiteral("ctrl+z")));
    window = m_program->mainWindowWhen(
        [&](const QJsonObject &shown) { return bigMapInspected(shown, last) && bigMapShows(shown, last); }, 120000);
    QVERIFY2(!window.isEmpty(), qPrintable(last + QStringLiteral(" came back out of view or unselected")));

    // After quitting, every task of the project is still stored.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QCOMPARE(m_program->storedRows(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"),
                                   {kBigMapProject}),
             QStringList{QString::number(kBigMapTasks)});
}

KESTRUNE_TEST(BigMindMapTest)
#include "bigmindmaptest.moc"
