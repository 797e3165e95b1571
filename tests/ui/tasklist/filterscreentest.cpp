#include "core/clock.h"
#include "core/taskviewparameters.h"
#include "model/tasks/actionmodel.h"
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include <memory>

namespace {

// The task UIDs a model shows, header rows left out.
QStringList shownTasksFilterscreen(const ActionModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList uids;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString uid = index.sibling(row, ActionModel::UidColumn).data().toString();
        if (!uid.startsWith(QLatin1String("INTERNAL")) && !uid.isEmpty())
            uids << uid;
        uids << shownTasksFilterscreen(model, index);
    }
    return uids;
}

// The first visible item below `root` with that object name whose
// `property` is `value`.
QQuickItem *findWith(QQuickItem *root, const QString &name, const char *property, const QVariant &value)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name && child->isVisible() && child->property(property) == value)
            return child;
        if (QQuickItem *found = findWith(child, name, property, value))
            return found;
    }
    return nullptr;
}

QPoint centerOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The search field, the scope bar, the day bar, the task menu and the
// shortcut help of the container, driven by the screen's real pointer and
// keyboard, with the task list rebuilding the list.
class FilterScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchFieldFindsOneTask();
    void scopeNoneShowsTasksWithoutAContext();
    void todayBucketShowsTodaysReviews();
    void emptyDayOfNextStepsSaysSo();
    void dayBarReachesItsLastDay();
    void taskMenuOpensAtTheNode();
    void matrixSelectionIsWhatTheCommandsActOn();
    void matrixAddTakesTheQuadrantShown_data();
    void matrixAddTakesTheQuadrantShown();
    void matrixRowsOfferNoFolding();
    void foldArrowStandsOutOnTheSelection_data();
    void foldArrowStandsOutOnTheSelection();
    void foldArrowOnlyWhereTheListHoldsSubtasks_data();
    void foldArrowOnlyWhereTheListHoldsSubtasks();
    void shortcutHelpShowsItsPage();

private:
    void show(const QString &uid);
    QQuickItem *item(const char *name) const
    {
        return kestrune::test::findItem(m_window->contentItem(), QLatin1String(name));
    }
    QQuickItem *node(const QString &uid) const;

    TaskListFixture::Library m_library;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<AIActionDockWidget> m_controller;
    AIActionMapWidget *m_view = nullptr;
};

void FilterScreenTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QDateTime now = Clock::now();
    QString problem = KitchenFixture::populate(m_library.database().db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = KitchenFixture::extendForSelection(m_library.database().db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    m_controller = m_library.makeController();
    m_view = m_controller->actionMapWidget();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void FilterScreenTest::cleanup()
{
    if (m_view)
        m_view->hideContextMenu();
    m_controller.reset();
    m_view = nullptr;
    m_engine.reset();
    m_window = nullptr;
    m_library.close();
}

void FilterScreenTest::show(const QString &uid)
{
    m_controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
    QTRY_VERIFY(!m_controller->barReloadPending() && !m_view->isReloadPending());
}

QQuickItem *FilterScreenTest::node(const QString &uid) const
{
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid && each->isVisible())
            return each;
    return nullptr;
}

void FilterScreenTest::searchFieldFindsOneTask()
{
    show(KitchenFixture::kProject);
    QQuickItem *field = item("searchFieldInputDesktop");
    QVERIFY(field && field->isVisible());
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(field)));
    QVERIFY(kestrune::test::typeText(QStringLiteral("tiles")));
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("tiles"));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_COMPARE(m_controller->model()->searchString(), QStringLiteral("tiles"));
    QCOMPARE(shownTasksFilterscreen(m_controller->model()), QStringList{KitchenFixture::kTiles});
    QTRY_VERIFY(node(KitchenFixture::kTiles));
    QVERIFY(!node(KitchenFixture::kCabinets));
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("filter-search-tiles.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, field), QString());

    // Down in the field goes on to the found task, and the list has the keys.
    QVERIFY(m_view->currentUID().isEmpty());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    QTRY_COMPARE(m_view->currentUID(), QString(KitchenFixture::kTiles));
    QQuickItem *list = item("mapContainer");
    QVERIFY(list);
    QTRY_VERIFY(list->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QStringLiteral("tiles"));
}

void FilterScreenTest::scopeNoneShowsTasksWithoutAContext()
{
    show(KitchenFixture::kProject);
    QQuickItem *contexts = item("scopeBarContextsButton");
    QVERIFY(contexts && contexts->isVisible());
    QQuickItem *projects = item("scopeBarProjectsButton");
    QVERIFY(projects);
    // Projects first, then Contexts: only the one chosen last shows chosen.
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(projects)));
    QTRY_VERIFY(projects->property("selected").toBool());
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(contexts)));
    QTRY_VERIFY(contexts->property("selected").toBool());
    QVERIFY(!projects->property("selected").toBool());
    QQuickItem *none = nullptr;
    QTRY_VERIFY((none = findWith(m_window->contentItem(), QStringLiteral("scopeBarEntry"), "text", QStringLiteral("None"))));
    // Positioners place new entries at the next frame.
    kestrune::test::grabFrame(m_window);
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(none)));
    QTRY_COMPARE(m_view->currentFilterSelector(), 1);
    QTRY_COMPARE(m_view->currentFilterIndex(), 1);
    QTRY_COMPARE(m_controller->model()->getScopeBarContextFilterUID(), QStringLiteral("INTERNAL DISPLAY NONE"));
    const QStringList shown = shownTasksFilterscreen(m_controller->model());
    QVERIFY2(!shown.contains(KitchenFixture::kTiles), qPrintable(shown.join(", ")));
    QVERIFY2(shown.contains(KitchenFixture::kCabinets), qPrintable(shown.join(", ")));
    kestrune::test::grabFrame(m_window, QStringLiteral("filter-scope-none.png"));
}

void FilterScreenTest::todayBucketShowsTodaysReviews()
{
    show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    QQuickItem *today = nullptr;
    // Another bucket first, so that the click on today is a change.
    m_view->setPickerbarSelection(6);
    QTRY_VERIFY((today = findWith(m_window->contentItem(), QStringLiteral("dayBarEntry"), "today", true)));
    kestrune::test::grabFrame(m_window);
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(today)));
    QTRY_COMPARE(m_view->pickerbarSelection(), 5);
    const QDate day = Clock::today();
    QTRY_COMPARE(m_controller->model()->fromDate().toLocalTime().date(), day);
    const QStringList shown = shownTasksFilterscreen(m_controller->model());
    QVERIFY2(shown.contains(KitchenFixture::kPlumber), qPrintable(shown.join(", ")));
    QVERIFY2(!shown.contains(KitchenFixture::kTiles), qPrintable(shown.join(", ")));
    QQuickItem *marked = nullptr;
    QTRY_VERIFY((marked = findWith(m_window->contentItem(), QStringLiteral("dayBarSelected"), "today", true)));
    QVERIFY(marked);
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("filter-next-steps-today.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, marked), QString());
}

// A day of the next steps without a task says so, as an empty list does,
// although the day's calendar events (none here) stand in the list's place.
void FilterScreenTest::emptyDayOfNextStepsSaysSo()
{
    show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    // Tomorrow: the kitchen's reviews are yesterday's and today's.
    QQuickItem *tomorrow = nullptr;
    QTRY_VERIFY((tomorrow = findWith(m_window->contentItem(), QStringLiteral("dayBarEntry"), "index", 6)));
    kestrune::test::grabFrame(m_window);
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(tomorrow)));
    QTRY_COMPARE(m_view->pickerbarSelection(), 6);
    QTRY_VERIFY(!m_controller->barReloadPending() && !m_view->isReloadPending());
    QVERIFY2(shownTasksFilterscreen(m_controller->model()).isEmpty(),
             qPrintable(shownTasksFilterscreen(m_controller->model()).join(QLatin1String(", "))));
    QTRY_VERIFY(kestrune::test::findItem(m_window->contentItem(), QStringLiteral("calendarPreview")));
    QQuickItem *note = item("emptyListNote");
    QVERIFY(note);
    QTRY_VERIFY(note->isVisible());
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("filter-next-steps-empty-day.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, note), QString());
}

// A day bar wider than its room scrolls: the chosen day is brought into
// view, and the wheel moves the bar along to days that lay beyond it.
void FilterScreenTest::dayBarReachesItsLastDay()
{
    show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    QQuickItem *bar = item("mapExtDayBar");
    QVERIFY(bar);
    QTRY_VERIFY(bar->isVisible());
    // Narrower than the days it holds, as beside the details.
    const int width = m_window->width();
    const auto restore = qScopeGuard([this, width] { m_window->setWidth(width); });
    m_window->setWidth(480);
    QTRY_VERIFY(bar->property("contentWidth").toReal() > bar->width() + 100);
    const auto inView = [bar](QQuickItem *bucket) {
        const QRectF at = bucket->mapRectToItem(bar, QRectF(0, 0, bucket->width(), bucket->height()));
        return at.left() >= -0.5 && at.right() <= bar->width() + 0.5;
    };
    int last = 0;
    QQuickItem *lastDay = nullptr;
    while (QQuickItem *next = findWith(bar, QStringLiteral("dayBarEntry"), "index", last + 1)) {
        lastDay = next;
        ++last;
    }
    QVERIFY(lastDay);
    // From the bar's start, where the first bucket is chosen.
    m_view->setPickerbarSelection(0);
    QTRY_COMPARE(bar->property("contentX").toReal(), 0.0);
    kestrune::test::grabFrame(m_window);
    QVERIFY(!inView(lastDay));

    m_view->setPickerbarSelection(last);
    QQuickItem *chosen = nullptr;
    QTRY_VERIFY((chosen = findWith(bar, QStringLiteral("dayBarSelected"), "index", last)));
    QTRY_VERIFY(inView(chosen));

    // Back to the first bucket, then the wheel moves the row along.
    m_view->setPickerbarSelection(0);
    QTRY_COMPARE(bar->property("contentX").toReal(), 0.0);
    const QPointF at = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
    QWheelEvent wheel(at, m_window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
    QTRY_VERIFY(bar->property("contentX").toReal() > 0);
}

void FilterScreenTest::taskMenuOpensAtTheNode()
{
    show(KitchenFixture::kProject);
    QQuickItem *cabinets = nullptr;
    QTRY_VERIFY((cabinets = node(KitchenFixture::kCabinets)));
    const QPoint point = m_window->mapToGlobal(cabinets->mapToScene(QPointF(80, cabinets->height() / 2)).toPoint());
    // The menu runs modally: what it shows is looked at, and it is closed,
    // from inside its loop.
    QPointer<QMenu> seen;
    QRect shownAt;
    bool drawn = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || seen)
            return;
        seen = menu;
        shownAt = menu->geometry();
        QTest::qWait(100);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        shot.save(kestrune::test::screenshotPath(QStringLiteral("filter-task-menu.png")));
        drawn = kestrune::test::inkShare(shot, shownAt) >= kestrune::test::kMinimumInk;
        kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    poll.start();
    QVERIFY(kestrune::test::xdotool({QStringLiteral("mousemove"), QString::number(point.x()),
                                     QString::number(point.y())})
            == 0);
    QVERIFY(kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("3")}) == 0);
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!seen || !seen->isVisible());
    poll.stop();
    QVERIFY(drawn);
    // At the click, give or take the screen's edge.
    QVERIFY2((shownAt.topLeft() - point).manhattanLength() < 40,
             qPrintable(QStringLiteral("%1,%2 for %3,%4").arg(shownAt.x()).arg(shownAt.y()).arg(point.x()).arg(point.y())));
    QCOMPARE(m_view->currentUID(), KitchenFixture::kCabinets);
}

// A task clicked in a quadrant of the matrix is the selection the list's
// commands (the Edit menu's delete among them) act on, as in the list.
void FilterScreenTest::matrixSelectionIsWhatTheCommandsActOn()
{
    show(KitchenFixture::kProject);
    m_view->viewAsEisenhower(-1);
    QTRY_COMPARE(m_view->panels().size(), 4);
    QQuickItem *tiles = nullptr;
    QTRY_VERIFY((tiles = node(KitchenFixture::kTiles)) && tiles->width() > 0);
    kestrune::test::grabFrame(m_window);
    QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(tiles)));
    QTRY_COMPARE(m_view->currentUID(), QString(KitchenFixture::kTiles));
    QCOMPARE(m_controller->selectedRows().size(), 1);
    QCOMPARE(m_controller->getUIDListForSelection(), QStringList{KitchenFixture::kTiles});
}

void FilterScreenTest::matrixAddTakesTheQuadrantShown_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<int>("flags");
    QTest::newRow("a task of the urgent quadrant selected") << QString(KitchenFixture::kTiles) << 6 << 2;
    QTest::newRow("a task of the urgent and important one") << QString(KitchenFixture::kCabinets) << 7 << 3;
    QTest::newRow("nothing selected") << QString() << 8 << 0;
}

// The add command in the matrix, at the level a list would add below the
// selected task, puts the task where the matrix lists it: at the top level,
// with the flags of the quadrant the user is in, shown and selected there.
void FilterScreenTest::matrixAddTakesTheQuadrantShown()
{
    QFETCH(QString, selected);
    QFETCH(int, quadrant);
    QFETCH(int, flags);
    show(KitchenFixture::kProject);
    m_view->viewAsEisenhower(-1);
    QTRY_COMPARE(m_view->panels().size(), 4);
    if (!selected.isEmpty()) {
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = node(selected)) && row->width() > 0);
        kestrune::test::grabFrame(m_window);
        QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(row)));
        QTRY_COMPARE(m_view->currentUID(), selected);
    }

    const QString uid = m_controller->addNewItem(-1, -1, false, QStringLiteral("Order grout"), true);
    QVERIFY(!uid.isEmpty());
    QQuickItem *added = nullptr;
    QTRY_VERIFY2((added = node(uid)), "the new task is listed in no quadrant");
    QCOMPARE(added->property("loadflag").toInt(), quadrant);
    QTRY_COMPARE(m_view->currentUID(), uid);
    QSqlQuery stored(m_library.database().db());
    QVERIFY(stored.exec(QStringLiteral("select coalesce(super_uid, ''), flagged, aiprojects_uid from aiitems where uid = '%1'")
                            .arg(uid)));
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), QString());
    QCOMPARE(stored.value(1).toInt(), flags);
    QCOMPARE(stored.value(2).toString(), QString(KitchenFixture::kProject));
}

// A quadrant lists no subtasks, so its rows offer no fold arrow that would
// do nothing; the list shows the arrow of the same task.
void FilterScreenTest::matrixRowsOfferNoFolding()
{
    const auto arrowShown = [this]() {
        QQuickItem *row = node(KitchenFixture::kCabinets);
        QQuickItem *arrow = row ? kestrune::test::findItem(row, QStringLiteral("itemViewTreeCollapseIndicator")) : nullptr;
        return arrow && arrow->isVisible();
    };
    show(KitchenFixture::kProject);
    QTRY_VERIFY(node(KitchenFixture::kCabinets));
    QVERIFY(arrowShown());
    m_view->viewAsEisenhower(-1);
    QTRY_COMPARE(m_view->panels().size(), 4);
    QTRY_VERIFY(node(KitchenFixture::kCabinets));
    QVERIFY(!arrowShown());
}

void FilterScreenTest::foldArrowStandsOutOnTheSelection_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("selected");
    QTest::newRow("light look") << 0 << false;
    QTest::newRow("light look, selected row") << 0 << true;
    QTest::newRow("dark look") << 5 << false;
    QTest::newRow("dark look, selected row") << 5 << true;
}

// The fold arrow of a list row shows on the list's ground and on the
// selection of either look: a selected task's arrow was once grey on blue.
void FilterScreenTest::foldArrowStandsOutOnTheSelection()
{
    QFETCH(int, look);
    QFETCH(bool, selected);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), look);
    kestrune::test::registerTheme();
    const auto back = qScopeGuard([] {
        QSettings().remove(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"));
        kestrune::test::registerTheme();
    });
    show(KitchenFixture::kProject);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = node(KitchenFixture::kCabinets)) && row->width() > 0);
    if (selected) {
        kestrune::test::grabFrame(m_window);
        QVERIFY(kestrune::test::clickWithPointer(m_window, centerOf(row)));
        QTRY_COMPARE(m_view->currentUID(), QString(KitchenFixture::kCabinets));
    }
    QQuickItem *arrow = kestrune::test::findItem(row, QStringLiteral("itemViewTreeCollapseIndicator"));
    QVERIFY(arrow && arrow->isVisible());
    QTRY_COMPARE(arrow->property("status").toInt(), 1); // loaded
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("filter-fold-arrow-%1%2.png").arg(look).arg(selected ? "-selected" : ""));
    const double contrast = kestrune::test::shownContrast(m_window, frame, arrow);
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
}

void FilterScreenTest::foldArrowOnlyWhereTheListHoldsSubtasks_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("its project") << QString(KitchenFixture::kProject) << int(AIActionMapWidget::TaskListStyle) << true;
    QTest::newRow("its project as a mind map")
        << QString(KitchenFixture::kProject) << int(AIActionMapWidget::MindMapStyle) << true;
    QTest::newRow("a context") << QString(KitchenFixture::kStore) << int(AIActionMapWidget::TaskListStyle) << false;
    QTest::newRow("a context as a mind map")
        << QString(KitchenFixture::kStore) << int(AIActionMapWidget::MindMapStyle) << false;
}

// "Order cabinets" has open subtasks. Its project lists them below it, and
// its row offers to fold them; a context that lists the task alone shows
// no fold arrow, which would fold nothing there.
void FilterScreenTest::foldArrowOnlyWhereTheListHoldsSubtasks()
{
    QFETCH(QString, list);
    QFETCH(int, style);
    QFETCH(bool, arrow);
    QVERIFY(ContextLinkBuilder::forTask(m_library.database().db(), QStringLiteral("L CABINETS STORE"),
                                        KitchenFixture::kCabinets, KitchenFixture::kStore)
                .insert());
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    const bool context = list == KitchenFixture::kStore;
    m_controller->reloadItemsBySelection(list, true,
                                         context ? TaskViewParameters::ContextView : TaskViewParameters::ProjectView, 0,
                                         0, QString(), 0);
    QTRY_VERIFY(!m_controller->barReloadPending() && !m_view->isReloadPending());
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = node(KitchenFixture::kCabinets)));
    QCOMPARE(row->property("itemHasChildren").toBool(), arrow);
    // A one-row refresh reads its values again and keeps the answer.
    m_view->reloadTask(KitchenFixture::kCabinets);
    QTRY_VERIFY((row = node(KitchenFixture::kCabinets)));
    QCOMPARE(row->property("itemHasChildren").toBool(), arrow);
    if (style == AIActionMapWidget::TaskListStyle) {
        QQuickItem *fold = kestrune::test::findItem(row, QStringLiteral("itemViewTreeCollapseIndicator"));
        QVERIFY(fold);
        QCOMPARE(fold->isVisible(), arrow);
    }
}

void FilterScreenTest::shortcutHelpShowsItsPage()
{
    show(KitchenFixture::kProject);
    // What the ribbon's "Shortcuts" entry asks for.
    m_view->showHelpOverlay();
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = item("helpOverlayText_")));
    QVERIFY(text->property("text").toString().contains(QStringLiteral("Keyboard Shortcuts")));
    QQuickItem *frameItem = item("helpOverlayFrame_");
    QVERIFY(frameItem);
    QImage frame;
    QTRY_COMPARE(kestrune::test::shownProblem(m_window, frame = kestrune::test::grabFrame(m_window), frameItem),
                 QString());
    kestrune::test::grabFrame(m_window, QStringLiteral("filter-shortcut-help.png"));
    // A press closes it.
    QVERIFY(kestrune::test::clickWithPointer(m_window, QPoint(m_window->width() / 2, m_window->height() - 20)));
    QTRY_VERIFY(!item("helpOverlayText_"));
}

KESTRUNE_TEST(FilterScreenTest)
#include "filterscreentest.moc"
