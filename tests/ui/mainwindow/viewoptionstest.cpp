/*
 * Starts a main window through the harness and checks that a view option reads the same in
 * QSettings, in the check mark of its menu action and in the task list. The settings are emptied
 * before each test and a new harness is started on them, so a test sees the start-up defaults
 * unless it stores values and reloads. Tests that need data or a start-up state of their own throw
 * that harness away and bring up another step by step. The controller pointer belongs to the
 * current harness and has to be fetched again after each such change. The paste tests differ: they
 * call a static function on clipboard data and use no window state.
 */
#include "mainwindowharness.h"

#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/projectbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The position in this list is the sort order's number: 4 is alphabetical and 5 is manual.
// sortOrder() compares the loop index with the order in force, so the entries must not be
// rearranged.
const QStringList kSortActions{QStringLiteral("viewChangeSortToFlagged"), QStringLiteral("viewChangeSortToPrioritized"),
                               QStringLiteral("viewChangeSortToMostRecent"), QStringLiteral("viewChangeSortToDueNext"),
                               QStringLiteral("viewChangeSortToAlphabetically"), QStringLiteral("viewChangeSortToManually")};

// Reads the tiles back through a QSettings object of its own, so the result is what was stored and
// not what the controller holds. An array that was never written has size 0 and gives an empty
// list.
QStringList storedTiles()
{
    QSettings settings;
    QStringList tiles;
    const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        tiles << settings.value(QStringLiteral("dashboardTile")).toString();
    }
    settings.endArray();
    return tiles;
}

// Which of the test's rows a sidebar list shows, top to bottom (the
// library has entries of its own).
QStringList rowNames(const ProjectListModel *model, const QString &type)
{
    // Names used by the tests' own inserts. "Done" is listed although it should be hidden, so that
    // it turns up in the result if the filter fails to remove it.
    const QStringList made{QStringLiteral("Alpha"), QStringLiteral("Done"), QStringLiteral("Zeta")};
    QStringList names;
    // A null model yields an empty list, which fails the caller's comparison instead of crashing.
    // Names are appended in row order, so comparing the result also checks the sorting.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QString name = model->index(row, ProjectListModel::NameColumn).data().toString();
        if (model->index(row, ProjectListModel::TypeColumn).data().toString() == type && made.contains(name))
            names << name;
    }
    return names;
}
} // namespace

// The view options between the settings, the View menu's check marks and
// the task list, and the text Paste as Task makes of clipboard data.
class ViewOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function, and for a data-driven
    // test around each row.
    void init();
    void cleanup();
    void freshSettings();
    void libraryToggleIsStoredAndSurvivesRestart();
    void storedLibraryOptionsShapeTheFirstSidebar();
    void sortOrder();
    void completedAndStructureButtons();
    void dashboardTiles();
    void badStoredValuesReadAsDefaults();
    void reloadAfterSyncWaitsForStartup();
    void pastedTask_data();
    void pastedTask();

private:
    // The name must be that of an existing menu action, because the result of the lookup is
    // dereferenced at once.
    bool checked(const char *slot) const
    {
        return m_controller->menuAction(QString::fromLatin1(slot))->isChecked();
    }
    void restart();

    // Owns the window under test; resetting it ends the life of everything reached through
    // m_controller.
    std::unique_ptr<MainWindowHarness> m_harness;
    // Borrowed from m_harness. It is out of date from the moment the harness is reset until it is
    // assigned again.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void ViewOptionsTest::init()
{
    // The settings have to be empty before the window starts, since start-up reads them and fills
    // in defaults.
    QSettings().clear();
    restart();
}

// Replaces the window but leaves the settings alone, so the new one starts from whatever is
// stored.
void ViewOptionsTest::restart()
{
    // The old harness goes first. Assigning the new one directly would construct it while the old
    // one still existed.
    m_harness.reset();
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void ViewOptionsTest::cleanup()
{
    // The window closes before the settings are cleared, so nothing written during its teardown
    // can reach the next test.
    m_harness.reset();
    QSettings().clear();
}

void ViewOptionsTest::freshSettings()
{
    QSettings settings;
    // A missing key would convert to 0, so reading 1 shows that start-up wrote the defaults into
    // the emptied settings.
    for (const char *key : {"libraryShowPausedProjects", "libraryShowCanceledProjects", "libraryShowCompletedProjects"})
        QCOMPARE(settings.value(QString::fromLatin1(key)).toInt(), 1);
    QVERIFY(checked("toggleToggleShowPausedProjects"));
    QVERIFY(checked("toggleToggleShowCanceledProjects"));
    QVERIFY(checked("toggleToggleShowCompletedProjects"));
    QVERIFY(checked("viewChangeSortToManually"));
    // 5 is the position of the manual entry in kSortActions.
    QCOMPARE(m_controller->taskView()->itemSorting(), 5);
    QVERIFY(checked("viewToggleInPlaceSubprojectsTriggered"));
    QVERIFY(checked("viewToggleInPlaceSubcontextsTriggered"));
    QVERIFY(!checked("viewToggleCompletedTriggered"));
    QVERIFY(checked("viewToggleTaskStructureTriggered"));
}

void ViewOptionsTest::libraryToggleIsStoredAndSurvivesRestart()
{
    QAction *completed = m_controller->menuAction(QStringLiteral("toggleToggleShowCompletedProjects"));
    completed->trigger(); // the action unchecks itself, then the slot stores it
    // QSettings objects of one application share their values within the process, so this
    // temporary sees the slot's write without a sync.
    QCOMPARE(QSettings().value(QStringLiteral("libraryShowCompletedProjects")).toInt(), 0);
    // The next start reads it back (the start-up loader runs again).
    completed->setChecked(true);
    // setChecked() emits toggled() but not triggered(), so the mark is now on while the stored
    // value is still 0. The loader has to turn the mark off again from the settings.
    m_controller->loadLibrarySettings();
    QVERIFY(!checked("toggleToggleShowCompletedProjects"));
    QVERIFY(checked("toggleToggleShowPausedProjects"));
}

void ViewOptionsTest::storedLibraryOptionsShapeTheFirstSidebar()
{
    // Made in an order that is not the order by name, with a completed
    // project that the stored options hide.
    m_harness.reset();
    m_harness = std::make_unique<MainWindowHarness>();
    // Opens the database without starting the window, which leaves room to insert rows and store
    // the option before the sidebar is first built.
    QVERIFY(m_harness->openLibrary().isEmpty());
    const QSqlDatabase db = m_harness->library().database().db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P-ZETA")).name(QStringLiteral("Zeta")).insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P-DONE")).name(QStringLiteral("Done")).with(QStringLiteral("runstatus"), 3).insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P-ALPHA")).name(QStringLiteral("Alpha")).insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C-ZETA")).subject(QStringLiteral("Zeta")).insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C-ALPHA")).subject(QStringLiteral("Alpha")).insert());
    // Must be stored before start(); set later, it would test a reload and not the first build.
    QSettings().setValue(QStringLiteral("libraryShowCompletedProjects"), 0);
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();

    // The first build of the sidebar after start-up, before any reload: by
    // name, as the lists' stored orders say, without the completed project.
    AIActionMapWidget *view = m_controller->taskView();
    // The type column tells projects ("P") from contexts ("C"), which matters here because both
    // kinds have an Alpha and a Zeta.
    QCOMPARE(rowNames(view->projectModel(), QStringLiteral("P")), QStringList({"Alpha", "Zeta"}));
    QCOMPARE(rowNames(view->contextModel(), QStringLiteral("C")), QStringList({"Alpha", "Zeta"}));
    QVERIFY(!checked("toggleToggleShowCompletedProjects"));
    // A reload keeps them so.
    m_controller->loadLibrarySettings();
    QCOMPARE(rowNames(view->projectModel(), QStringLiteral("P")), QStringList({"Alpha", "Zeta"}));
    QCOMPARE(rowNames(view->contextModel(), QStringLiteral("C")), QStringList({"Alpha", "Zeta"}));
}

void ViewOptionsTest::sortOrder()
{
    // The spy is connected before the first call, so a signal sent during that call is counted
    // too.
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    m_controller->setItemSorting(5); // the order in force: marks only, no reload
    QCOMPARE(models.count(), 0);
    QVERIFY(checked("viewChangeSortToManually"));
    m_controller->menuAction(QStringLiteral("viewChangeSortToAlphabetically"))->trigger();
    QCOMPARE(m_controller->taskView()->itemSorting(), 4);
    // Checks all six marks, so an old mark left on beside the new one fails the test: manual,
    // position 5, must have gone off when position 4 came on.
    for (int i = 0; i < kSortActions.size(); ++i)
        QCOMPARE(m_controller->menuAction(kSortActions.at(i))->isChecked(), i == 4);
    // The new model may arrive only after events have been processed, so this polls. It asks for
    // at least one signal, and further ones do no harm.
    QTRY_VERIFY(models.count() >= 1);
    m_controller->setItemSorting(6); // outside the six entries: none checked
    for (const QString &slot : kSortActions)
        QVERIFY(!m_controller->menuAction(slot)->isChecked());
    // The order is never stored.
    QVERIFY(!QSettings().contains(QStringLiteral("itemSortOrder2")));
}

// Each button is pressed twice and compared with the state found at the start, so the test does
// not depend on the defaults. The list and the menu mark are checked after each press, since the
// button has to move both.
void ViewOptionsTest::completedAndStructureButtons()
{
    AIActionDockWidget *list = m_controller->taskListController();
    const bool completed = list->showCompleted();
    m_controller->viewToggleCompletedButtonTriggered();
    QCOMPARE(list->showCompleted(), !completed);
    QCOMPARE(checked("viewToggleCompletedTriggered"), !completed);
    m_controller->viewToggleCompletedButtonTriggered();
    QCOMPARE(list->showCompleted(), completed);
    QCOMPARE(checked("viewToggleCompletedTriggered"), completed);

    const bool structure = list->showTaskStructure();
    m_controller->viewToggleTaskStructureButtonTriggered();
    QCOMPARE(list->showTaskStructure(), !structure);
    QCOMPARE(checked("viewToggleTaskStructureTriggered"), !structure);
    m_controller->viewToggleTaskStructureButtonTriggered();
    QCOMPARE(list->showTaskStructure(), structure);
    QCOMPARE(checked("viewToggleTaskStructureTriggered"), structure);
}

void ViewOptionsTest::dashboardTiles()
{
    const QString daily = QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY");
    // Code 101 stands for the daily tile. It is among the six tiles of a fresh start, so the first
    // call removes it and leaves five.
    m_controller->toggleProjectDashboard(101);
    QCOMPARE(storedTiles().size(), 5);
    QVERIFY(!storedTiles().contains(daily));
    // The count is stored under a key of its own beside the array, and the two must agree.
    QCOMPARE(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt(), 5);
    m_controller->toggleProjectDashboard(101);
    QCOMPARE(storedTiles().size(), 6);
    // A tile that is switched on again is appended, so it comes last.
    QCOMPARE(storedTiles().last(), daily);
    // An unknown code changes nothing.
    m_controller->toggleProjectDashboard(77);
    QCOMPARE(storedTiles().size(), 6);
    // Appending a tile for a code without a name would leave an unnamed entry in the array.
    QVERIFY(!storedTiles().contains(QString()));
}

void ViewOptionsTest::badStoredValuesReadAsDefaults()
{
    QSettings settings;
    // toInt() turns this text into 0, which is a valid sort order, so a plain conversion would not
    // end at the default 5.
    settings.setValue(QStringLiteral("itemSortOrder2"), QStringLiteral("fast"));
    settings.setValue(QStringLiteral("itemListInPlaceSubfolders"), 42);
    // QVariant::toBool() takes this text as true, yet the completed mark is expected to stay off.
    settings.setValue(QStringLiteral("itemListInPlaceCompleted"), QStringLiteral("yes"));
    settings.sync();
    // What start-up and a change of the review settings run.
    m_controller->setItemSorting(0);
    // The order 0 set just before moves the list away from 5, so the 5 expected below must come
    // from this call or the loader and cannot be left over from start-up.
    m_controller->setItemSorting(-1);
    m_controller->loadTaskListSettings();
    QVERIFY(checked("viewChangeSortToManually"));
    QCOMPARE(m_controller->taskView()->itemSorting(), 5);
    QVERIFY(checked("viewToggleInPlaceSubprojectsTriggered"));
    QVERIFY(checked("viewToggleInPlaceSubcontextsTriggered"));
    QVERIFY(!checked("viewToggleCompletedTriggered"));
}

void ViewOptionsTest::reloadAfterSyncWaitsForStartup()
{
    // After start-up a sync reloads the shown list.
    QSignalSpy models(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    m_controller->reloadAfterSync();
    QTRY_VERIFY(models.count() >= 1);

    // During start-up it does nothing.
    m_harness.reset();
    m_harness = std::make_unique<MainWindowHarness>();
    // open() and loadRoot() take the place of start() here and leave the window in the middle of
    // its start-up.
    QVERIFY(m_harness->open().isEmpty());
    QVERIFY(m_harness->loadRoot());
    m_controller = m_harness->controller();
    // Guards the test itself: if start-up were already over, the checks below would look at the
    // wrong state.
    QVERIFY(m_controller->startupPrepIsRunning());
    // Drops the calls recorded while the window was loading, so a "reloadLibrary" found later can
    // only come from reloadAfterSync().
    m_controller->taskView()->clearRecordedCalls();
    QSignalSpy early(m_controller->taskListController(), &AIActionDockWidget::actionModelChanged);
    m_controller->reloadAfterSync();
    QCOMPARE(early.count(), 0);
    QVERIFY(!m_controller->taskView()->recordedCalls().contains(QStringLiteral("reloadLibrary")));
}

void ViewOptionsTest::pastedTask_data()
{
    // An empty text or html column means that the clipboard does not offer that format.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::newRow("one line") << QStringLiteral("buy milk") << QString() << QStringLiteral("buy milk") << QString();
    // The title is the first line as typed, while the note is the whole text as HTML. Escaping has
    // to come before line feeds become <br>, or the new tags would be escaped as well.
    QTest::newRow("escaped before markup")
        << QStringLiteral("a<b & c\nd e") << QString() << QStringLiteral("a<b & c")
        << QStringLiteral("a&lt;b&nbsp;&amp;&nbsp;c<br>d&nbsp;e");
    // The pair counts as one break: the title keeps no carriage return and the note gets a single
    // <br>.
    QTest::newRow("CR LF") << QStringLiteral("first\r\nsecond") << QString() << QStringLiteral("first")
                           << QStringLiteral("first<br>second");
    // A break at position 0 does not split the text. All of it, line feed included, becomes the
    // title and there is no note.
    QTest::newRow("text starting with a line feed") << QStringLiteral("\nlater") << QString()
                                                    << QStringLiteral("\nlater") << QString();
    // The title is the part before the first <br> with its tags removed; the note keeps the markup
    // unchanged.
    QTest::newRow("html with a later break") << QString() << QStringLiteral("<b>Head</b><br>Body")
                                             << QStringLiteral("Head") << QStringLiteral("<b>Head</b><br>Body");
    // As with plain text, a break at the very start does not split, so the whole content without
    // tags is the title.
    QTest::newRow("html starting with its only break")
        << QString() << QStringLiteral("<br><i>only</i> line") << QStringLiteral("only line") << QString();
    QTest::newRow("empty") << QString() << QString() << QString() << QString();
}

void ViewOptionsTest::pastedTask()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, title);
    QFETCH(QString, note);
    QMimeData data;
    // Formats are set only when the row has content, so an empty column is a missing format and
    // not an empty one.
    if (!text.isEmpty())
        data.setText(text);
    if (!html.isEmpty())
        data.setHtml(html);
    const MainWindowQMLIntegrated::PastedTask pasted = MainWindowQMLIntegrated::pastedTaskFrom(&data);
    QCOMPARE(pasted.title, title);
    QCOMPARE(pasted.note, note);
}

KESTRUNE_TEST(ViewOptionsTest)
#include "viewoptionstest.moc"
