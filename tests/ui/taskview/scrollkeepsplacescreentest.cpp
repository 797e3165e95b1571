/*
 * Drives a real window with wheel, pointer, model signals and direct calls, and compares the
 * scroll offset, the selection and the node items before and after. Everything is built once in
 * initTestCase(), and the test functions run in the order they are declared, each on the state the
 * last one left. The scroll test records m_selected and m_offset, which the next two compare
 * against. The far row must not have been shown before its own test, and the deletion comes last
 * because it changes the list the others count on.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString kLong = QStringLiteral("P LONG");
// Tasks 200, 201 and 295 are used by number or by distance from the end, so a smaller list would
// need those tests changed as well.
constexpr int kTasks = 300;

// Pads to three digits, so 7 gives "T 007". The task names are padded alike, which makes sorting
// by name follow the index: "Task 009" comes before "Task 010".
QString taskUIDScrollkeepsplacescreen(int i)
{
    return QStringLiteral("T %1").arg(i, 3, 10, QLatin1Char('0'));
}

} // namespace

// A list of 300 tasks on a real screen: the user scrolls with the wheel and
// clicks a task; a rebuild over several rows keeps the place and the
// selection, and a one-row edit leaves the place alone. A row far down,
// made before it ever showed, shows its contexts once scrolled to. The row
// the selection goes to after a deletion is scrolled into view.
class ScrollKeepsPlaceScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void scrollHalfwayAndSelect();
    void rebuildOverRowsKeepsPlaceAndSelection();
    void oneRowEditKeepsThePlace();
    void farRowShowsItsContextsWhenScrolledTo();
    void rowSelectedAfterADeletionIsScrolledTo();

private:
    QQuickItem *scrollView() const { return TaskViewScene::find(m_window, "mapScrollView"); }
    qreal offset() const { return scrollView()->property("contentY").toReal(); }
    QString selectedUID() const;
    bool settled() const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    // Made without a parent, so this pointer is its sole owner, and cleanupTestCase() can delete
    // it before the model.
    std::unique_ptr<AIActionMapWidget> m_view;
    QStringList m_warnings;
    // Set together with m_offset at the end of scrollHalfwayAndSelect(). It stays empty if that
    // test fails earlier, which the rebuild test checks first.
    QString m_selected;
    qreal m_offset = 0;
};

void ScrollKeepsPlaceScreenTest::initTestCase()
{
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, kLong).name(QStringLiteral("Long list")).insert());
    // One transaction around the inserts, so the database commits once instead of after each of
    // the 300 tasks.
    QVERIFY(db.transaction());
    for (int i = 0; i < kTasks; ++i) {
        TaskBuilder task(db, taskUIDScrollkeepsplacescreen(i));
        task.name(QStringLiteral("Task %1").arg(i, 3, 10, QLatin1Char('0'))).project(kLong);
        QVERIFY2(task.insert(), qPrintable(task.lastError()));
    }
    QVERIFY(ContextBuilder(db, QStringLiteral("C GARAGE")).subject(QStringLiteral("Garage")).insert());
    // Links the context to task 295, close to the end of the list, so that its row is built long
    // before it comes into view.
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("L GARAGE"), taskUIDScrollkeepsplacescreen(kTasks - 5),
                                        QStringLiteral("C GARAGE"))
                .insert());
    QVERIFY(db.commit());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    // The items get the window's size by hand, because the scrolling sums below use the scroll
    // view's own height.
    for (const char *name : {"mapLayoutItem", "mapScrollView"})
        TaskViewScene::find(m_window, name)->setSize(QSizeF(1000, 700));
    TaskViewParameters parameters(kLong);
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(db, parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setCurrentProjectUID(kLong, 0);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->setReloadDelays(5, 1);
    // The nodes are counted right after this call without waiting, so the scene is built inside
    // it. Project, style, scale and delays are set beforehand for that build to use.
    m_view->setModel(m_model.get(), false);
    QCOMPARE(m_view->nodes().size(), kTasks + 1); // and the hidden root

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The wheel and the clicks come from outside the program, so the window has to be on screen
    // and focused before any test sends them.
    QVERIFY(kestrune::test::focusWindow(m_window));
    QVERIFY(scrollView()->property("contentHeight").toReal() > 10 * m_window->height());
}

void ScrollKeepsPlaceScreenTest::cleanupTestCase()
{
    // The view goes first, as it refers to both the model and the scene; the database goes last,
    // after the model that reads from it.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
}

// Gives an empty string unless exactly one item is selected, so a comparison with a UID also fails
// when a second item is selected by mistake.
QString ScrollKeepsPlaceScreenTest::selectedUID() const
{
    QQuickItem *node = m_view->selectionCount() == 1 ? m_view->currentItem() : nullptr;
    return node ? node->property("itemUID").toString() : QString();
}

bool ScrollKeepsPlaceScreenTest::settled() const
{
    return !scrollView()->property("moving").toBool() && !scrollView()->property("flicking").toBool();
}

void ScrollKeepsPlaceScreenTest::scrollHalfwayAndSelect()
{
    // Half of the largest offset, not of the content: with a content height of 10000 and a view of
    // 700 the list can scroll by 9300, so halfway is 4650.
    const qreal halfway = (scrollView()->property("contentHeight").toReal() - scrollView()->height()) / 2;
    const QPoint middle(m_window->width() / 2, m_window->height() / 2);
    // The wheel, a few notches at a time, until the list is halfway down;
    // the notches of one round come 20 ms apart, not xdotool's default 100.
    for (int round = 0; round < 200 && offset() < halfway; ++round) {
        const qreal before = offset();
        // Button 5 is the wheel turned down under X11. Fifteen clicks 20 ms apart take about 0.3
        // seconds a round, and the coordinates count from the window's corner because of --window.
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                          QStringLiteral("--window"), QString::number(m_window->winId()),
                                          QString::number(middle.x()), QString::number(middle.y()),
                                          QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("15"),
                                          QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("5")}),
                 0);
        // Waits for movement before waiting for rest: settled() is also true before the first
        // wheel event arrives, so on its own it could end the round too early.
        QTRY_VERIFY(offset() > before);
        QTRY_VERIFY(settled());
    }
    QVERIFY2(offset() >= halfway, qPrintable(QString::number(offset())));
    // Twice halfway is the very end of the list, so this makes sure that there is still room
    // below.
    QVERIFY(offset() < 2 * halfway);

    // The task under the middle of the window, clicked on its title.
    QQuickItem *target = nullptr;
    for (QQuickItem *node : m_view->nodes()) {
        const QRectF inWindow = node->mapRectToScene(QRectF(0, 0, node->width(), node->height()));
        // The hidden root is among the nodes too, and isVisible() keeps it from being taken for a
        // task.
        if (node->isVisible() && inWindow.contains(middle)) {
            target = node;
            break;
        }
    }
    QVERIFY(target);
    const QRectF area = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    QVERIFY(kestrune::test::clickWithPointer(m_window, QPoint(int(area.x() + area.width() / 3), int(area.center().y()))));
    const QString uid = target->property("itemUID").toString();
    QTRY_COMPARE(selectedUID(), uid);
    // Selecting may itself scroll the list, so the offset is recorded once it rests. The check
    // below allows for a shift of up to a tenth of halfway.
    QTRY_VERIFY(settled());
    m_selected = uid;
    m_offset = offset();
    QVERIFY(m_offset >= halfway * 0.9);
    kestrune::test::grabFrame(m_window, QStringLiteral("taskview-300-scrolled.png"));
}

void ScrollKeepsPlaceScreenTest::rebuildOverRowsKeepsPlaceAndSelection()
{
    QVERIFY(!m_selected.isEmpty());
    const QList<QQuickItem *> before = m_view->nodes();
    const int builds = m_view->sceneBuildCount();
    // Sent by hand with no data changed. Three rows are reported, since a change to a single row
    // is handled without a rebuild, as the next test shows.
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(2, 0));
    QTRY_COMPARE(m_view->sceneBuildCount(), builds + 1);
    // A different list of items proves that the nodes were made anew, so the place and the
    // selection were carried over and not merely left alone.
    QVERIFY(m_view->nodes() != before);
    QCOMPARE(m_view->nodes().size(), kTasks + 1);
    QCOMPARE(offset(), m_offset);
    QCOMPARE(selectedUID(), m_selected);
    // What the window shows is the selected task, where it was.
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-300-rebuilt.png"));
    // Fetched again after the rebuild, because item pointers from before it may no longer be
    // valid.
    QQuickItem *selected = m_view->currentItem();
    QVERIFY(selected);
    const QString problem = kestrune::test::shownProblem(m_window, frame, selected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ScrollKeepsPlaceScreenTest::oneRowEditKeepsThePlace()
{
    const QList<QQuickItem *> before = m_view->nodes();
    const int builds = m_view->sceneBuildCount();
    const QModelIndex row = m_model->indexForUID(m_selected, QString());
    QVERIFY(row.isValid());
    QVERIFY(m_model->setData(row.sibling(row.row(), ActionModel::NameColumn), QStringLiteral("Renamed task")));
    // Checked at once, without waiting: the edit must be applied to the existing items. That no
    // reload is pending shows that no rebuild will follow later either.
    QCOMPARE(m_view->nodes(), before);
    QCOMPARE(m_view->sceneBuildCount(), builds);
    QVERIFY(!m_view->isReloadPending());
    QCOMPARE(offset(), m_offset);
    QCOMPARE(selectedUID(), m_selected);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void ScrollKeepsPlaceScreenTest::farRowShowsItsContextsWhenScrolledTo()
{
    const QString uid = taskUIDScrollkeepsplacescreen(kTasks - 5);
    QQuickItem *row = nullptr;
    for (QQuickItem *node : m_view->nodes())
        if (node && node->property("itemUID").toString() == uid)
            row = node;
    QVERIFY(row);
    // A precondition: had the row been shown already, its contexts could have been filled in
    // earlier and the test would prove nothing about scrolling.
    QVERIFY2(!row->property("hasShown").toBool(), "the far row was shown before the test scrolled to it");
    m_view->ensureVisible(row);
    QTRY_VERIFY(row->isVisible() && row->property("hasShown").toBool());
    QQuickItem *pills = nullptr;
    // The lookup is repeated in each try, since the pill area may not be there yet when the row
    // first shows.
    QTRY_VERIFY((pills = TaskViewScene::find(row, "contextPillRect")) && pills->childItems().size() == 1);
    QCOMPARE(pills->childItems().first()->property("pillSubject").toString(), QStringLiteral("Garage"));
    QCOMPARE(row->property("contextPillCount").toInt(), 1);
}

// After a deletion the view selects the row the list shows in its place,
// which a rebuilt view may hold far from the place it shows: the row is
// scrolled to, so the user sees what the keys act on next.
void ScrollKeepsPlaceScreenTest::rowSelectedAfterADeletionIsScrolledTo()
{
    // "Task 200" deleted with the Delete command,
    const QString deleted = taskUIDScrollkeepsplacescreen(200);
    m_view->selectItemByUID(deleted, false);
    QTRY_COMPARE(selectedUID(), deleted);
    m_view->delSelectedItem();
    // Once the model no longer knows the UID the deletion is done; rebuilding earlier could bring
    // the row back into the list.
    QTRY_VERIFY(!m_model->indexForUID(deleted, QString()).isValid());
    // and the list rebuilt at its top, with nothing selected,
    m_view->reloadTaskmap(true);
    QTRY_VERIFY(!m_view->isReloadPending());
    m_view->deselectAll();
    QTRY_COMPARE(m_view->selectionCount(), 0);
    // The rebuild keeps the old place, so the list is moved to its top explicitly. Task 201 is
    // then far below the visible part, and selecting it has to scroll.
    QVERIFY(QMetaObject::invokeMethod(scrollView(), "mapSetY", Q_ARG(QVariant, 0)));
    QTRY_COMPARE(offset(), 0.0);
    // selects the row after it, in view.
    m_view->selectRowAfterDeletion();
    const QString next = taskUIDScrollkeepsplacescreen(201);
    QTRY_COMPARE(selectedUID(), next);
    QQuickItem *row = m_view->currentItem();
    QVERIFY(row);
    QTRY_VERIFY(settled());
    // Measured from the scroll view's upper edge, and the whole row must fit: in a view 700 high,
    // a row 30 high may start at 670 but not at 680.
    const qreal top = row->mapToItem(scrollView(), QPointF(0, 0)).y();
    QVERIFY2(top >= 0 && top + row->height() <= scrollView()->height(),
             qPrintable(QStringLiteral("the row lies at %1 of a view %2 high").arg(top).arg(scrollView()->height())));
}

KESTRUNE_TEST(ScrollKeepsPlaceScreenTest)
#include "scrollkeepsplacescreentest.moc"
