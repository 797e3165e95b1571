/*
 * Drives the real library sidebar scene through an actual window and compares what it shows with
 * the view's state, the stored settings and the database. One database is filled once and shared
 * by the tests, while load() builds a fresh QML engine, window, model and view for a test and
 * cleanup() takes them down again. Tests find items by name or by text, send pointer and key input
 * to the window, and then wait for the effect with the QTRY macros, because the input arrives
 * through the event loop. Grabbed frames show whether an item is really drawn and readable, beyond
 * its properties being right.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "model/tasks/undoredoobject.h"
#include "app/preferenceshandler.h"
#include "model/library/projectlistmodel.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QQmlContext>

#include <algorithm>

#include <memory>

using namespace KitchenFixture;

// The library sidebar of the real container on a screen: the projects tab
// in the dark look with its counts, choices made with the pointer, the
// auto-hiding and resized dock, and the authorize picker's refusal.
class LibraryScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the private slots in the order they are declared here, and a slot whose name
    // ends in _data supplies the rows for the test of the same name. The tests share the rows of
    // m_database, so a test that adds or edits some puts them back or, like the last one, stands
    // at the end.
    void projectsTabInTheDarkLook();
    void choosingWithThePointer_data();
    void choosingWithThePointer();
    void draggingTheEdgeStoresTheWidth();
    void sortAndActionsFromTheBottomBar();
    void ratingTextStaysBesideItsCross();
    void addButtonAddsOnEveryTab_data();
    void addButtonAddsOnEveryTab();
    void quickAccessMenuFillsTheSection();
    void searchFieldKeysOpenTheEntriesFound_data();
    void searchFieldKeysOpenTheEntriesFound();
    void searchNarrowsTheTabTurnedTo();
    void authorizeRefusesAWrongPassword();
    void selectedRowCountIsReadable_data();
    void selectedRowCountIsReadable();
    void lookButtonAppliesTheChosenLook();
    void draggingProjectsReparentsThem();
    // Last: it moves tasks of the fixture.
    void movingThroughTheInspectorsProjectPicker();

private:
    void load();
    QQuickItem *named(const char *name) const
    {
        return kestrune::test::findItem(m_layout, QString::fromLatin1(name));
    }
    // The library row whose name reads `text`, once the list has laid it out.
    QQuickItem *libraryRow(const QString &text) const;
    // Clicks the item's centre, mapped to scene coordinates and rounded to whole pixels. A null
    // item gives false, so a failed lookup inside QVERIFY(clickOn(named(...))) fails the test
    // instead of crashing it. The item must have been laid out already: with no size yet, its
    // centre is merely its top left corner.
    bool clickOn(QQuickItem *item) const
    {
        return item
               && kestrune::test::clickWithPointer(m_window,
                                                   item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    QString projectOf(const QString &uid) const;
    QString parentProjectOf(const QString &uid) const;
    // Presses at `from`, moves in steps to `to` and releases, as a hand would.
    void dragWithPointer(const QPoint &from, const QPoint &to) const;

    // Lives from initTestCase() to the end of the test object, longer than the models and views
    // that load() opens on it.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // m_window and m_layout point into the scene loaded by m_engine and are not owned here. They
    // go stale when cleanup() resets the engine, and load() sets them anew.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void LibraryScreenTest::initTestCase()
{
    // The database is opened under the main connection's name instead of one of its own, so code
    // that asks for the main connection reaches the fixture's rows.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QDateTime now = Clock::now();
    // Both filling steps get the same moment, so dates reckoned from it agree between them. Each
    // returns its error as text, empty on success, and the text becomes the failure message. The
    // extension runs on rows that populate() has already made.
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LibraryScreenTest::init()
{
    // Qt Test calls this before each test and before each data row, so settings left by an earlier
    // run cannot change the outcome. Settings a test needs are therefore written inside the test
    // or in load().
    QSettings().clear();
}

void LibraryScreenTest::cleanup()
{
    // The view goes first because it was given bare pointers to the model, the engine and the
    // window. Resetting the engine earlier would take the scene away beneath a view that still
    // refers to it.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void LibraryScreenTest::load()
{
    // The dark look of the library.
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 5);
    // The engine is made after the look has been stored, so whatever reads the setting while the
    // scene loads already finds 5.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    // The scene's own 800 x 600: the pointer reaches what the frame shows.
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    // The model is opened on the renovation project. It must exist before setModel() below, and as
    // m_model keeps the ownership it has to outlive the view.
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProject));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    // The view is tied to the loaded scene before it gets its model, look and library. Filling the
    // library and choosing a tab come last, when there is a list to act on.
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    m_view->setLibraryUIStyle(0);
    m_view->presetProjectLoadOptions(false, false, false);
    m_view->reloadLibrary();
    // Tab numbers used throughout are 0 for focus, 1 for projects and 2 for contexts. A test that
    // wants another tab turns to it after load().
    m_view->selectLibraryTab(1);
    // Keys are typed at the focused window, so without the focus the search and password tests
    // would send their text elsewhere.
    QVERIFY(kestrune::test::focusWindow(m_window));
}

QQuickItem *LibraryScreenTest::libraryRow(const QString &text) const
{
    // The label is looked up again at each poll, since the list may still be making its rows while
    // this waits. The wait's own result is dropped: callers judge by the returned row, which is
    // null if no label with this text was there at the last poll. What comes back is the label's
    // parent, the row to click or to search for the count and icon.
    QQuickItem *label = nullptr;
    (void)QTest::qWaitFor(
        [&]() {
            label = kestrune::test::findItemWithText(named("menu_content_"), text);
            return label && label->isVisible() && label->width() > 0;
        },
        10000);
    return label ? label->parentItem() : nullptr;
}

void LibraryScreenTest::projectsTabInTheDarkLook()
{
    load();
    QQuickItem *list = named("menu_content_");
    QVERIFY(list);
    // The real library list took the tab the controller asked for.
    QCOMPARE(list->property("selectedTab").toInt(), 1);
    QCOMPARE(m_view->selectedLibraryTab(), 1);
    QVERIFY(m_layout->property("libraryDarkUIStyle").toBool());
    QVERIFY(list->property("darkStyle").toBool());
    QVERIFY(named("librarySearchField")->isVisible());

    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("library-projects-dark.png"));
    for (const QString &name : {QStringLiteral("Kitchen renovation"), QStringLiteral("Garden")}) {
        QQuickItem *row = libraryRow(name);
        QVERIFY2(row, qPrintable(name));
        QQuickItem *label = kestrune::test::findItemWithText(row, name);
        // shownProblem() answers with a description, empty when the item is visible in the frame.
        // Comparing it with an empty string prints that description on failure, which a plain true
        // or false would lose.
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, label), QString());
        QQuickItem *count = kestrune::test::findItem(row, QStringLiteral("libraryRowCount"));
        QVERIFY(count);
        const QString uid = name == QLatin1String("Garden") ? kGarden : kProject;
        // The drawn number is compared with the view's own counter and not with a fixed figure, so
        // the fixture may gain or lose tasks without touching this line.
        QCOMPARE(count->property("text").toString(), m_view->projectCounterForUID(uid));
        if (uid == kProject) {
            // The renovation has open tasks: its count is drawn.
            QVERIFY(count->property("text").toInt() > 0);
            QCOMPARE(kestrune::test::shownProblem(m_window, frame, count), QString());
        }
    }
    // The archives close the projects tab; the focus entries are not on it.
    QVERIFY(libraryRow(QStringLiteral("TRASH")));
    // Absence is checked after the wait for TRASH has shown that the list is filled. Asked
    // earlier, an empty list would pass as well.
    QVERIFY(!kestrune::test::findItemWithText(list, QStringLiteral("Next Actions")));
}

void LibraryScreenTest::choosingWithThePointer_data()
{
    QTest::addColumn<QVariant>("autoHide");
    QTest::addColumn<bool>("dockAfter");
    // With auto-hide on, a choice is expected to close the dock; with it off the dock stays, and
    // the test goes on to a second choice that needs the dock open.
    QTest::newRow("auto-hide on") << QVariant(1) << false;
    QTest::newRow("auto-hide off") << QVariant(0) << true;
}

void LibraryScreenTest::choosingWithThePointer()
{
    QFETCH(QVariant, autoHide);
    QFETCH(bool, dockAfter);
    load();
    // Written after load() and before the click, so the test also relies on the view reading this
    // setting when a choice is made and not just at its start.
    QSettings().setValue(QStringLiteral("displayLibraryUIAutohideSelection"), autoHide);
    // The signal is named by string, which is matched at run time: the parameter types must be
    // spelled as declared, or the spy stays invalid and counts nothing.
    QSignalSpy chosen(m_view.get(), SIGNAL(projectSelectionChanged(QString, QString)));
    QQuickItem *garden = libraryRow(QStringLiteral("Garden"));
    QVERIFY(garden);
    QVERIFY(kestrune::test::clickWithPointer(m_window,
                                             garden->mapToScene(QPointF(garden->width() / 2, garden->height() / 2)).toPoint()));
    QTRY_COMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0), (QVariantList{QStringLiteral("P"), kGarden}));
    QCOMPARE(m_view->selectedLibraryUID(), kGarden);
    QCOMPARE(named("projectDock_")->isVisible(), dockAfter);
    QCOMPARE(m_view->projectDockIsVisible(), dockAfter);
    // Hiding the dock must also be remembered, so that the stored state agrees with what is on the
    // screen.
    if (!dockAfter)
        QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDock")), QVariant(false));

    // A focus entry goes out with its own type letter.
    if (!dockAfter)
        return;
    // Reached with the dock still open, as its tabs can be clicked then. The list must report tab
    // 0 before a row is looked for, so the wait for the row runs against the focus entries.
    QVERIFY(kestrune::test::clickWithPointer(m_window, named("libraryTabFocusText")->mapToScene(QPointF(4, 4)).toPoint()));
    QTRY_COMPARE(named("menu_content_")->property("selectedTab").toInt(), 0);
    QQuickItem *next = libraryRow(QStringLiteral("Next Actions"));
    QVERIFY(next);
    QVERIFY(kestrune::test::clickWithPointer(m_window,
                                             next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint()));
    QTRY_COMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(1), (QVariantList{QStringLiteral("I"), QStringLiteral("INTERNAL REVIEW NEXT STEPS")}));
}

void LibraryScreenTest::draggingTheEdgeStoresTheWidth()
{
    load();
    // init() cleared the settings, so the width read here is the default one. The 280 expected
    // below is the starting point for the reckoning at the end of the drag.
    m_view->loadProjectDockWidth(m_view->getProjectDockWidthFromSettings());
    QQuickItem *dock = named("projectDock_");
    QQuickItem *edge = named("projectDock_Resizer_");
    QVERIFY(dock && edge);
    QTRY_COMPARE(dock->width(), 280.0);
    QSignalSpy resized(m_view.get(), &AIActionMapWidget::projectDockResized);
    const QPoint from = edge->mapToScene(QPointF(edge->width() / 2, edge->height() / 2)).toPoint();
    const QString window = QString::number(m_window->winId());
    // Moves the real pointer to a point given in the window's own coordinates. The --sync option
    // makes xdotool wait until the pointer has moved, and its exit code of 0 means success.
    const auto move = [&](const QPoint &to) {
        return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                        window, QString::number(to.x()), QString::number(to.y())});
    };
    QCOMPARE(move(from), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}), 0);
    // Four steps of 20 pixels carry the edge 80 to the right, so a dock of 280 should end near
    // 360. The range checked below, 350 to 370, leaves 10 pixels either way for where the edge was
    // gripped and for rounding.
    for (int step = 1; step <= 4; ++step)
        QCOMPARE(move(from + QPoint(20 * step, 0)), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
    // The key was absent after init() cleared the settings, so its arrival tells that the width
    // has been stored and can be read.
    QTRY_VERIFY(QSettings().contains(QStringLiteral("MainWindow/projectDockWidth")));
    const int stored = QSettings().value(QStringLiteral("MainWindow/projectDockWidth")).toInt();
    // The edge followed the pointer and the width it ended at is stored.
    QVERIFY2(stored >= 350 && stored <= 370, qPrintable(QString::number(stored)));
    QCOMPARE(int(dock->width()), stored);
    // At least two reports show that the width was announced along the way and not just once at
    // the end.
    QVERIFY(resized.size() >= 2);
    QCOMPARE(m_view->getProjectDockWidthFromSettings(), stored);
}

// The rating panel's line, however long in a language, wraps inside the
// panel and ends before the cross that closes it.
void LibraryScreenTest::ratingTextStaysBesideItsCross()
{
    load();
    QQuickItem *panel = named("libraryRatingPanel");
    QQuickItem *text = named("libraryRatingText");
    QQuickItem *cross = named("libraryRatingClose");
    QVERIFY(panel && text && cross);
    panel->setVisible(true);
    text->setProperty("text", QStringLiteral("Gefällt Ihnen das Programm? Bewerten Sie diese Version."));
    // Rendering a frame makes the new text wrap and the panel lay itself out. Measured straight
    // after setProperty(), the sizes could still be those of the old text.
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    // The painted extent counts here, not the item's box: a Text item may be wider or narrower
    // than the words drawn in it. All three rectangles are taken to scene coordinates, because the
    // items may have different parents.
    const QRectF shown = text->mapRectToScene(QRectF(0, 0, text->property("contentWidth").toReal(),
                                                     text->property("contentHeight").toReal()));
    const QRectF crossAt = cross->mapRectToScene(QRectF(0, 0, cross->width(), cross->height()));
    const QRectF panelAt = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    QVERIFY2(shown.right() <= crossAt.left(),
             qPrintable(QStringLiteral("the text ends at %1, the cross begins at %2").arg(shown.right()).arg(crossAt.left())));
    QVERIFY(shown.top() >= panelAt.top() && shown.bottom() <= panelAt.bottom());
    QVERIFY(text->property("lineCount").toInt() >= 1);
}

void LibraryScreenTest::sortAndActionsFromTheBottomBar()
{
    load();
    QSignalSpy sorted(m_view.get(), &AIActionMapWidget::projectSortOrderChanged);
    // The sort button and the action button open the same list item with a different model, so the
    // model is compared after each opening to show whose entries are on display.
    QVERIFY(clickOn(named("librarySortButton")));
    QQuickItem *options = named("libraryOptionsList");
    QVERIFY(options);
    QTRY_VERIFY(options->isVisible());
    QCOMPARE(options->property("model").toStringList(), m_view->sortProjectsPickerList());
    QQuickItem *due = kestrune::test::findItemWithText(options, QStringLiteral("Due Date"));
    QVERIFY(due);
    // The entry can exist before the list has given it a size. Waiting for a width keeps the frame
    // check and the click from acting on a row not yet laid out.
    QTRY_VERIFY(due->width() > 0);
    QCOMPARE(kestrune::test::shownProblem(m_window, kestrune::test::grabFrame(m_window, QStringLiteral("library-sort-list.png")), due),
             QString());
    QVERIFY(clickOn(due));
    QTRY_COMPARE(sorted.size(), 1);
    QCOMPARE(sorted.at(0).at(0).toInt(), 4);
    QTRY_VERIFY(!options->isVisible());

    // The action wheel lists the projects tab's actions; a second press closes it.
    QVERIFY(clickOn(named("libraryActionButton")));
    QTRY_VERIFY(options->isVisible());
    QCOMPARE(options->property("model").toStringList(), m_view->projectsActionPickerList());
    QQuickItem *add = kestrune::test::findItemWithText(options, QStringLiteral("Add Project"));
    QVERIFY(add);
    QTRY_VERIFY(add->width() > 0);
    QCOMPARE(kestrune::test::shownProblem(m_window, kestrune::test::grabFrame(m_window), add), QString());
    QVERIFY(clickOn(named("libraryActionButton")));
    QTRY_VERIFY(!options->isVisible());
    // Still one report: neither opening nor closing the action list may count as another choice of
    // sort order.
    QCOMPARE(sorted.size(), 1);
}

void LibraryScreenTest::addButtonAddsOnEveryTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("tabAfter");
    // The focus tab's entries are fixed: its "+" makes a project, as the
    // first of its actions does.
    QTest::newRow("focus") << 0 << QStringLiteral("aiprojects") << 1;
    QTest::newRow("projects") << 1 << QStringLiteral("aiprojects") << 1;
    QTest::newRow("contexts") << 2 << QStringLiteral("aicontexts") << 2;
}

// The bottom bar's "+" adds an entry of the tab shown, on the tab that
// lists it.
void LibraryScreenTest::addButtonAddsOnEveryTab()
{
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(int, tabAfter);
    QSqlQuery query(m_database->db());
    // The highest id before the press marks the border between the fixture's rows and new ones.
    // With an empty table max(id) is null, and coalesce turns it into 0, so any row with a
    // positive id counts as new. The table name goes in through arg() because SQL cannot bind
    // identifiers.
    QVERIFY(query.exec(QStringLiteral("select coalesce(max(id), 0) from %1").arg(table)) && query.next());
    const int lastId = query.value(0).toInt();
    // The later cases share the library: what the press added goes again.
    const auto removeAdded = qScopeGuard([&] {
        QSqlQuery(m_database->db()).exec(QStringLiteral("delete from %1 where id > %2").arg(table).arg(lastId));
    });
    load();
    m_view->selectLibraryTab(tab);
    QTRY_COMPARE(named("menu_content_")->property("selectedTab").toInt(), tab);

    QVERIFY(clickOn(named("libraryAddButton")));
    // Exactly one new row is wanted: with a highest id of 7, say, it counts the rows from 8
    // upwards. The query is run again at each poll until the press has reached the database.
    QTRY_VERIFY2(query.exec(QStringLiteral("select count(*) from %1 where id > %2").arg(table).arg(lastId))
                     && query.next() && query.value(0).toInt() == 1,
                 "the press added nothing");
    QTRY_COMPARE(m_view->selectedLibraryTab(), tabAfter);
}

// The three dots of the focus tab's quick access section open the list of
// what the section can show; a choice fills the section with it and closes
// the list, and a second press closes it unchosen.
void LibraryScreenTest::quickAccessMenuFillsTheSection()
{
    // Declared before the guard that captures it by reference. Locals are destroyed in reverse
    // order, so the query is still alive when the guard runs its update.
    QSqlQuery marked(m_database->db());
    QVERIFY(marked.exec(QStringLiteral("update aiprojects set status=2 where uid='%1'").arg(kGarden)));
    // The later cases share the library: Garden goes back to no light.
    const auto unmark = qScopeGuard(
        [&marked] { marked.exec(QStringLiteral("update aiprojects set status=0 where uid='%1'").arg(kGarden)); });
    // Garden is marked before the library is loaded, so the red list has an entry to show once it
    // is chosen.
    load();
    m_view->selectLibraryTab(0);
    QQuickItem *dots = nullptr;
    // More than one section header may carry this menu item, so the first one that is visible and
    // has a width is taken. The search is repeated inside the wait because the headers appear as
    // the list lays itself out.
    QTRY_VERIFY((dots = [this] {
        for (QQuickItem *each : kestrune::test::findItems(m_layout, QStringLiteral("librarySectionHeaderMenu")))
            if (each->isVisible() && each->width() > 0)
                return each;
        // The cast gives this return the same type as the one in the loop. With a bare nullptr the
        // lambda's return type could not be deduced.
        return static_cast<QQuickItem *>(nullptr);
    }()));
    QQuickItem *menu = named("librarySectionMenu");
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());

    QVERIFY(clickOn(dots));
    QTRY_VERIFY(menu->isVisible());
    QQuickItem *red = kestrune::test::findItemWithText(menu, QStringLiteral("Red Traffic Light"));
    QVERIFY(red);
    QTRY_VERIFY(red->width() > 0);
    for (const char *label : {"Flagged", "Yellow Traffic Light", "Upcoming", "Running", "Overdue"})
        QVERIFY2(kestrune::test::findItemWithText(menu, QLatin1String(label)), label);
    // The list lies inside the dock, below the section's header.
    const QRectF dock = named("menu_content_")->mapRectToScene(named("menu_content_")->boundingRect());
    const QRectF shown = menu->mapRectToScene(menu->boundingRect());
    QVERIFY2(dock.contains(shown), "the quick access list leaves the dock");
    // Scene y grows downwards, so a top at or beyond the lower edge of the dots means that the
    // list does not cover the button that closes it.
    QVERIFY(shown.top() >= dots->mapToScene(QPointF(0, dots->height())).y());
    QCOMPARE(kestrune::test::shownProblem(m_window, kestrune::test::grabFrame(m_window, QStringLiteral("library-quick-access-menu.png")), red),
             QString());
    QVERIFY(clickOn(dots));
    QTRY_VERIFY(!menu->isVisible());

    QVERIFY(clickOn(dots));
    QTRY_VERIFY(menu->isVisible());
    // Looked up again, since the list was closed and reopened and its entries may have been made
    // anew.
    red = kestrune::test::findItemWithText(menu, QStringLiteral("Red Traffic Light"));
    QVERIFY(clickOn(red));
    QTRY_VERIFY(!menu->isVisible());
    // The choice is stored by its key, apart from the label shown. The Garden row below then
    // proves that the section was filled from that choice, as Garden carries the mark set above.
    QCOMPARE(QSettings().value(QStringLiteral("QuickAccessLoader")).toString(), QStringLiteral("QUICK_RED"));
    QVERIFY(libraryRow(QStringLiteral("Garden")));
}

void LibraryScreenTest::searchFieldKeysOpenTheEntriesFound_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("opened"); // the entries chosen, in turn
    // "en" finds "Garden" and "Kitchen renovation", in this order.
    QTest::newRow("Return opens the first found") << "en" << QStringList{"Return"} << QStringList{kGarden};
    // Three presses but two choices: the first opens Garden, the second the renovation, and the
    // third finds no further entry and must not report the last one again.
    QTest::newRow("Down walks on and stays at the last")
        << "en" << QStringList{"Down", "Down", "Down"} << QStringList{kGarden, kProject};
    QTest::newRow("Up walks back") << "en" << QStringList{"Down", "Down", "Up"}
                                   << QStringList{kGarden, kProject, kGarden};
    // Return after walking must not jump back to the first entry found. Had it done so, a third
    // choice, Garden, would stand in the list.
    QTest::newRow("Return keeps the entry walked to") << "en" << QStringList{"Down", "Down", "Return"}
                                                      << QStringList{kGarden, kProject};
    // With no entry found, neither key may report a choice, so the expected list is empty.
    QTest::newRow("nothing found, nothing opened") << "zz" << QStringList{"Return", "Down"} << QStringList{};
}

// The library's search field takes the keys a user tries after typing: Down
// and Up walk through the entries found, opening each as a click would,
// and Return opens the first found.
void LibraryScreenTest::searchFieldKeysOpenTheEntriesFound()
{
    QFETCH(QString, search);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, opened);
    load();
    // With auto-hide off the dock survives the first choice. Otherwise the search field would
    // vanish and the later keys of a row would have nowhere to go.
    QSettings().setValue(QStringLiteral("displayLibraryUIAutohideSelection"), 0);
    QVERIFY(libraryRow(QStringLiteral("Garden")));
    // The spy is in place before any typing, so a choice made by the typing itself would be
    // counted and fail the comparison.
    QSignalSpy chosen(m_view.get(), SIGNAL(projectSelectionChanged(QString, QString)));
    QVERIFY(clickOn(named("librarySearchField")));
    QVERIFY(kestrune::test::typeText(search));
    // All letters must have arrived before the first key, or Return could act on the list as
    // narrowed by "e" alone.
    QTRY_COMPARE(named("librarySearchField")->property("text").toString(), search);
    if (!opened.isEmpty())
        QVERIFY(libraryRow(QStringLiteral("Kitchen renovation")));
    QVERIFY(kestrune::test::pressKeys(m_window, keys));
    // The count can be right too early: it is met at once where nothing should open, and after the
    // second Down where a third follows. The short wait afterwards gives a surplus choice time to
    // show up before the whole order is compared.
    QTRY_COMPARE(chosen.size(), opened.size());
    // No late choice follows.
    QTest::qWait(100);
    QStringList uids;
    for (const QList<QVariant> &each : qAsConst(chosen))
        uids << each.at(1).toString();
    QCOMPARE(uids, opened);
    if (!opened.isEmpty())
        QCOMPARE(m_view->selectedLibraryUID(), opened.last());
}

// The search field is the dock's: the tab turned to is narrowed by what it
// says, and cleared, every tab turned to again lists all.
void LibraryScreenTest::searchNarrowsTheTabTurnedTo()
{
    load();
    m_view->selectLibraryTab(2);
    QTRY_COMPARE(named("menu_content_")->property("selectedTab").toInt(), 2);
    QVERIFY(libraryRow(QStringLiteral("Hardware store")));
    QVERIFY(clickOn(named("librarySearchField")));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Gard")));
    QTRY_COMPARE(named("librarySearchField")->property("text").toString(), QStringLiteral("Gard"));
    // Answers at once, unlike libraryRow(), which would wait up to ten seconds for a text that is
    // meant to be gone. Wrapped in QTRY_VERIFY with a negation, it waits for the disappearance
    // instead.
    const auto shows = [this](const QString &text) {
        QQuickItem *label = kestrune::test::findItemWithText(named("menu_content_"), text);
        return label && label->isVisible() && label->width() > 0;
    };
    // "Gard" occurs in "Garden" but in neither "Hardware store" nor "Kitchen renovation", so one
    // search text tests the narrowing on both tabs.
    QTRY_VERIFY(!shows(QStringLiteral("Hardware store")));
    // Turned to the projects, the field's text narrows them too.
    m_view->selectLibraryTab(1);
    QTRY_COMPARE(named("menu_content_")->property("selectedTab").toInt(), 1);
    QVERIFY(libraryRow(QStringLiteral("Garden")));
    QTRY_VERIFY(!shows(QStringLiteral("Kitchen renovation")));
    // Cleared there, the contexts list all again when turned to.
    named("librarySearchField")->setProperty("text", QString());
    QVERIFY(libraryRow(QStringLiteral("Kitchen renovation")));
    m_view->selectLibraryTab(2);
    QVERIFY(libraryRow(QStringLiteral("Hardware store")));
}

void LibraryScreenTest::authorizeRefusesAWrongPassword()
{
    load();
    // Made as a start makes them after the first frame.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "makePickers"));
    QQuickItem *picker = named("authorizePicker");
    QVERIFY(picker);
    // The picker is placed and shown directly, without the menu path that would normally open it,
    // at a spot where its field and button lie inside the window.
    picker->setProperty("x", 400);
    picker->setProperty("y", 120);
    picker->setVisible(true);
    QQuickItem *field = named("authorizePasswordField");
    QVERIFY(field);
    QVERIFY(kestrune::test::clickWithPointer(m_window, field->mapToScene(QPointF(20, field->height() / 2)).toPoint()));
    QVERIFY(kestrune::test::typeText(QStringLiteral("not the password")));
    // The full text must be in the field before the button is pressed, so that the refusal
    // concerns this password and not a part of it.
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("not the password"));
    QQuickItem *button = named("authorizeButton");
    QVERIFY(kestrune::test::clickWithPointer(m_window, button->mapToScene(QPointF(20, button->height() / 2)).toPoint()));
    QQuickItem *message = named("authorizeMessage");
    QVERIFY(message);
    QTRY_COMPARE(message->property("text").toString(),
                 QStringLiteral("Password does not match any Authentication Level. Please verify."));
    QTRY_VERIFY(message->isVisible());
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("library-authorize-mismatch.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, message), QString());
    // Level 0 after the attempt: the refusal has to leave the library unauthorized, not merely
    // display a message.
    QCOMPARE(m_view->libraryAuthenticationLevel(), 0);
}


void LibraryScreenTest::selectedRowCountIsReadable_data()
{
    QTest::addColumn<int>("look");
    QTest::newRow("dark") << 5;
    QTest::newRow("light") << 4;
}

void LibraryScreenTest::selectedRowCountIsReadable()
{
    QFETCH(int, look);
    load();
    // The dock stays while a row is chosen.
    QSettings().setValue(QStringLiteral("displayLibraryUIAutohideSelection"), 0);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), look);
    // The argument is 0 for both looks, as in load(); the look follows from the setting just
    // written. The call therefore has to come after the write, and the check below confirms that 5
    // is dark and 4 is not.
    m_view->setLibraryUIStyle(0);
    QCOMPARE(m_layout->property("libraryDarkUIStyle").toBool(), look == 5);
    QQuickItem *kitchen = libraryRow(QStringLiteral("Kitchen renovation"));
    QVERIFY(clickOn(kitchen));
    // The frame is grabbed after the row reports itself selected, since the test is about the
    // count on the selected ground and not on the ordinary one.
    QTRY_VERIFY(kitchen->property("selected").toBool());
    QQuickItem *count = kestrune::test::findItem(kitchen, QStringLiteral("libraryRowCount"));
    QVERIFY(count && count->isVisible());
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("library-selected-count-%1.png").arg(look));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, count), QString());

    // The row's ground is the commonest colour under the count; its digits
    // are the colour farthest from it. They must stand apart.
    const QRect rect =
        count->mapRectToScene(QRectF(0, 0, count->width(), count->height())).toAlignedRect().intersected(frame.rect());
    QHash<QRgb, int> seen;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++seen[frame.pixel(x, y)];
    // Starts as a colour with no red, green, blue or alpha, which an opaque frame does not
    // contain. seen.value() gives 0 for a colour not in the table, so the first colour met takes
    // its place and more frequent ones replace it.
    QRgb ground = 0;
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
        if (it.value() > seen.value(ground))
            ground = it.key();
    // A ratio of 1 means equal colours, the lowest possible. Smoothed edge pixels lie between
    // ground and digit, so the maximum picks out the solid part of the digits. The digits must
    // reach at least 3 to 1: mid-grey figures at 2.5 would fail, for example.
    double best = 1.0;
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
        best = std::max(best, kestrune::test::contrastRatio(QColor(it.key()), QColor(ground)));
    QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("contrast %1 on %2").arg(best).arg(QColor(ground).name())));
}

void LibraryScreenTest::lookButtonAppliesTheChosenLook()
{
    load();
    // The preferences handler as the program publishes it, and the main
    // window's answer to a changed look.
    PreferencesHandler preferences;
    // Set after the scene has loaded; QML bindings that use the name are evaluated again with the
    // new object.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
    // With the view as context object, the connection ends with the view, so the lambda cannot run
    // on a view already destroyed.
    connect(&preferences, &PreferencesHandler::displaySettingsChanged, m_view.get(), [this]() {
        m_view->setLibraryUIStyle(QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 2).toInt());
    });
    QVERIFY(m_layout->property("libraryDarkUIStyle").toBool());
    // A new look redraws the rows where they stand, with the icons of the look.
    const QPointer<QQuickItem> kitchen = libraryRow(QStringLiteral("Kitchen renovation"));
    QVERIFY(kitchen);
    const QPointer<QQuickItem> kitchenIcon = kestrune::test::findItem(kitchen, QStringLiteral("libraryRowIcon"));
    QVERIFY(kitchenIcon);
    const QString darkLookIcon = kitchenIcon->property("source").toUrl().toString();
    QVERIFY(!darkLookIcon.isEmpty());

    QQuickItem *button = named("libraryLookButton");
    QVERIFY(button && button->isVisible());
    QVERIFY(clickOn(button));
    QQuickItem *picker = named("uiStylePicker");
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    // It opens above the button, inside the window.
    const QRectF shown = picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height()));
    QVERIFY(QRectF(0, 0, m_window->width(), m_window->height()).contains(shown));
    QVERIFY(shown.bottom() <= button->mapToScene(QPointF(0, 0)).y());
    // Clicked once the picker's column has laid its rows out.
    QQuickItem *customize = named("customizeThemeRow");
    QVERIFY(customize);
    // Before the column is laid out its rows all sit at y 0, and a click aimed there would hit
    // another row. This row is not the first in the column, so a y above 0 tells that the layout
    // is done.
    QTRY_VERIFY(customize->y() > 0);
    QVERIFY(clickOn(customize));
    QTRY_COMPARE(picker->property("currentPage").toInt(), 1);
    QQuickItem *frameRow = named("rowStyleFramePicker");
    QVERIFY(frameRow);
    QTRY_VERIFY(frameRow->isVisible() && frameRow->width() > 0);
    QQuickItem *light = kestrune::test::findItemWithText(frameRow, QStringLiteral("Light"));
    QVERIFY(light);
    QCOMPARE(kestrune::test::shownProblem(m_window, kestrune::test::grabFrame(m_window, QStringLiteral("library-look-picker.png")),
                                          light),
             QString());
    QVERIFY(clickOn(light));
    // The stored value is awaited first, then the scene: the click writes the setting, the
    // handler's signal follows, and the lambda above passes the new look to the view.
    QTRY_COMPARE(QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection")).toInt(), 4);
    QTRY_VERIFY(!m_layout->property("libraryDarkUIStyle").toBool());
    QCOMPARE(named("menu_content_")->property("darkStyle").toBool(), false);
    QCOMPARE(m_layout->property("librarySolidBackgroundColor_").toInt(), 1);
    // A different icon source shows that the row took up the new look, and the next check that it
    // did so as the same item.
    QTRY_VERIFY(kitchenIcon && kitchenIcon->property("source").toUrl().toString() != darkLookIcon);
    QVERIFY2(kitchen && libraryRow(QStringLiteral("Kitchen renovation")) == kitchen, "the new look made the rows anew");

    // The picker stays open after a choice, so the other look can be clicked in the same row.
    // Going back also has to restore the very icon noted at the start.
    QVERIFY(clickOn(kestrune::test::findItemWithText(frameRow, QStringLiteral("Dark"))));
    QTRY_COMPARE(QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection")).toInt(), 5);
    QTRY_VERIFY(m_layout->property("libraryDarkUIStyle").toBool());
    QVERIFY(named("menu_content_")->property("darkStyle").toBool());
    QCOMPARE(m_layout->property("librarySolidBackgroundColor_").toInt(), 1);
    QTRY_VERIFY(kitchenIcon && kitchenIcon->property("source").toUrl().toString() == darkLookIcon);
    QVERIFY2(kitchen && libraryRow(QStringLiteral("Kitchen renovation")) == kitchen, "the new look made the rows anew");
    // The handler is a local and ends with this method, while the engine lives on until cleanup().
    // The context therefore gives it up here, before bindings could reach a destroyed object.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), nullptr);
}

namespace {

// Counts the pointer events a window receives, so that a drag can wait for
// each step to arrive instead of letting them merge into one.
class PointerEvents : public QObject
{
public:
    int presses = 0;
    // Counts hover moves before the press as well, so a drag compares it with the value just
    // before a step and not with a fixed total.
    int moves = 0;
    int releases = 0;

protected:
    // Passes on the base class's answer, which is false, so the window still handles each event.
    // Returning true would swallow the events and the drag would never reach the list.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseMove)
            ++moves;
        else if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Sends a real drag through xdotool and returns after the window has received the release. What
// the drop does comes later, so callers wait for its effect themselves. Both points are in window
// coordinates and must lie far enough apart for each of the eight steps to move the pointer by a
// pixel or more; a step without movement brings no event to wait for.
void LibraryScreenTest::dragWithPointer(const QPoint &from, const QPoint &to) const
{
    PointerEvents events;
    m_window->installEventFilter(&events);
    const QString window = QString::number(m_window->winId());
    const auto move = [&](const QPoint &point) {
        return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                        window, QString::number(point.x()), QString::number(point.y())});
    };
    QCOMPARE(move(from), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}), 0);
    // The moves must not start before the press has arrived, or the first steps would be plain
    // hovering.
    QTRY_COMPARE(events.presses, 1);
    const int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        const int before = events.moves;
        // Reckoned from the start each time, so rounding does not add up: over 100 pixels the
        // offsets are 13, 25, 38 and so on, and step 8 lands exactly on the target.
        QCOMPARE(move(from + (to - from) * step / steps), 0);
        QTRY_VERIFY(events.moves > before);
    }
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
    QTRY_COMPARE(events.releases, 1);
    m_window->removeEventFilter(&events);
}

QString LibraryScreenTest::parentProjectOf(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select super_uid from aiprojects where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

void LibraryScreenTest::draggingProjectsReparentsThem()
{
    load();
    QQuickItem *garden = libraryRow(QStringLiteral("Garden"));
    QQuickItem *kitchen = libraryRow(QStringLiteral("Kitchen renovation"));
    QVERIFY(garden && kitchen);
    // Evaluated just before each drag, because rows shift when a project changes its place in the
    // tree.
    const auto centre = [](QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    dragWithPointer(centre(garden), centre(kitchen));
    QTRY_COMPARE(parentProjectOf(kGarden), kProject);
    // The tree shows it one step in, below the renovation.
    QTRY_COMPARE(m_view->projectModel()->indexForUID(kGarden).data(ProjectListModel::LevelRole).toInt(), 1);

    // A project dropped onto its own sub-project stays where it is.
    garden = libraryRow(QStringLiteral("Garden"));
    kitchen = libraryRow(QStringLiteral("Kitchen renovation"));
    QVERIFY(garden && kitchen);
    dragWithPointer(centre(kitchen), centre(garden));
    // A refused drop changes nothing that could be waited for, so the end of the drag itself is
    // awaited. The two parents are read after that, when a wrong move would have been made.
    QTRY_VERIFY(!named("menu_content_")->property("isInSourceDragOperation").toBool());
    QCOMPARE(parentProjectOf(kProject), QString());
    QCOMPARE(parentProjectOf(kGarden), kProject);

    // Dropped onto the list's empty ground it returns to the top level.
    garden = libraryRow(QStringLiteral("Garden"));
    QQuickItem *list = named("libraryList");
    QVERIFY(garden && list);
    // A point 20 pixels above the list's lower edge, halfway across. It is empty ground as long as
    // the fixture's rows do not reach that far down.
    const QPoint ground = list->mapToScene(QPointF(list->width() / 2, list->height() - 20)).toPoint();
    dragWithPointer(centre(garden), ground);
    // Besides testing the way back, this gives Garden the parent it started with, which the
    // following tests share.
    QTRY_COMPARE(parentProjectOf(kGarden), QString());
    QTRY_COMPARE(m_view->projectModel()->indexForUID(kGarden).data(ProjectListModel::LevelRole).toInt(), 0);
}

// The project a task belongs to, read from the database. A missing task and a failed query both
// give an empty text, which cannot match the project uids it is compared with.
QString LibraryScreenTest::projectOf(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select aiprojects_uid from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

void LibraryScreenTest::movingThroughTheInspectorsProjectPicker()
{
    load();
    m_view->setReadOnlyMode(false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->resetSceneView();
    // The header node is made by hand for row -1, the same index from which parseTree() starts
    // below, and is handed to it as the node above the tasks.
    QQuickItem *top = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"), kProject,
                                            QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(top);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), top, 0, QPoint(0, 60), QString(), 0);
    // The list is put together after parseTree(), from the nodes it left in the view, with the
    // header in front. In this form it becomes the view's node list, in which the loop below looks
    // for the task.
    m_view->adoptNodeLists(QList<QQuickItem *>{top} + m_view->nodes(), {}, {});
    QQuickItem *cabinets = nullptr;
    for (QQuickItem *node : m_view->nodes())
        if (node && node->property("itemUID").toString() == kCabinets)
            cabinets = node;
    QVERIFY(cabinets);
    QVERIFY(kestrune::test::clickWithPointer(m_window, cabinets->mapToScene(QPointF(cabinets->width() / 3,
                                                                                    cabinets->height() / 2))
                                                           .toPoint()));
    // The click must have made the task current before the inspector opens, as the inspector is
    // expected to show that task.
    QTRY_COMPARE(m_view->currentUID(), kCabinets);

    m_view->showTaskInspector();
    QTRY_VERIFY(m_view->isTaskInspectorVisible());
    m_view->setTaskInspectorSelectionCount(1, false);
    m_view->loadInspectorValues();
    QQuickItem *inspector = named("mapExtInspector");
    QVERIFY(inspector);
    QTRY_COMPARE(inspector->property("itemUID").toString(), kCabinets);
    QQuickItem *button = kestrune::test::findItem(inspector, QStringLiteral("mapExtInspectorProjectButton"));
    QVERIFY(button);
    // The QML function is called by name, and its untyped parameter is a QVariant on this side;
    // the item is therefore wrapped as a QObject pointer. Scrolling takes effect later, so the
    // next line waits until the button's lower edge is above the layout's bottom.
    QMetaObject::invokeMethod(inspector, "revealItem", Q_ARG(QVariant, QVariant::fromValue<QObject *>(button)));
    QTRY_VERIFY(button->mapToScene(QPointF(0, button->height())).y() < m_layout->height());
    QVERIFY(clickOn(button));
    QQuickItem *picker = kestrune::test::findItem(inspector, QStringLiteral("inspectorProjectPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QQuickItem *garden = nullptr;
    // The picker names its rows after the project uid, so the row is found without relying on its
    // text. The assignment sits inside the wait because the rows may be made after the picker
    // opens.
    QTRY_VERIFY((garden = kestrune::test::findItem(picker, QStringLiteral("projectRow_") + kGarden)) != nullptr);
    // Once the inspector's column has laid the opened picker out, the
    // picker's row is scrolled into view.
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    QMetaObject::invokeMethod(inspector, "revealItem", Q_ARG(QVariant, QVariant::fromValue<QObject *>(garden)));

    // Watches the records without owning them: an entry turns null if its record is deleted, and
    // the check on the first one below would notice. Connecting this late keeps anything recorded
    // during the set-up out of the count of one.
    QList<QPointer<UndoRedoObject>> records;
    connect(m_view.get(), &AIActionMapWidget::undoableActionTriggered, this,
            [&records](UndoRedoObject *record) { records << record; });
    const QImage open = kestrune::test::grabFrame(m_window, QStringLiteral("library-inspector-project-picker.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, open, garden), QString());
    QVERIFY(clickOn(garden));
    QTRY_COMPARE(projectOf(kCabinets), kGarden);
    // The task took its whole tree along, the completed subtask included.
    for (const QString &uid : {kMeasure, kLaser, kQuotes})
        QCOMPARE(projectOf(uid), kGarden);
    // The counterpart of the loop above: a task outside the moved tree stays in the renovation, so
    // the move did not carry off the whole project.
    QCOMPARE(projectOf(kTiles), kProject);
    QCOMPARE(records.size(), 1);
    UndoRedoObject *record = records.first();
    QVERIFY(record);
    QCOMPARE(record->actionType(), int(UndoRedoObject::NewParent));
    QCOMPARE(record->itemUID(), kCabinets);
    // The record holds the former project first and the new one second. In the other order an undo
    // could not tell where the task came from.
    QCOMPARE(record->extraValue().toStringList(), (QStringList{kProject, kGarden}));
    // The renovation's list no longer holds them.
    QTRY_VERIFY(!m_model->getProjectsUIDListForModel().isEmpty());
    QTRY_VERIFY(!m_model->indexForUID(kCabinets, QString()).isValid());
    QVERIFY(!m_model->indexForUID(kLaser, QString()).isValid());
}

// Registers the class with the test program. The moc file is included after it because a class
// with Q_OBJECT declared in a source file needs its generated code in the same translation unit.
KESTRUNE_TEST(LibraryScreenTest)
#include "libraryscreentest.moc"
