/*
 * Tests the context menus the task view opens for tasks and library entries, and the text of its
 * keyboard help. A small QML scene supplies the items, positions and functions the view reaches
 * for; init() loads it, creates the controller on the fixture library and hands the scene to the
 * controller's view. The tests then call the view as a click would and check where the menu opens,
 * which model it is built from and when it is released. Menus run from the event loop, so the
 * lifetime tests use timers and send deferred deletes by hand.
 */
#include "model/tasks/actionmodel.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace TaskListFixture;

namespace {

// A task view root with the library list, the scroll view and the help
// overlay functions the menus and the help reach.
const char kSceneContextmenu[] = R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    width: 900
    height: 700
    Item {
        objectName: "mapLayoutItem"
        width: 900
        height: 700
        property int helpLoads: 0
        function loadHelpOverlay() { helpLoads += 1 }
        function unloadHelpOverlay() { }
        // An open menu keeps the settings overlays and the title options
        // from taking clicks, as on the real container.
        function setProjectSettingsOverlayEnabled(enabled) { }
        function setContextSettingsOverlayEnabled(enabled) { }
        function setDashboardSettingsOverlayEnabled(enabled) { }
        function setTitleOptionsMenuEnabled(enabled) { }
        Item {
            objectName: "menu_content_"
            x: 0
            y: 40
            property int selectedTab: 0
        }
        Item {
            objectName: "mapScrollView"
            function mapItemX(x) { return 30 }
            function mapItemY(y) { return 4 }
            // The scroll set-up a view build asks for.
            function setupFlickableForList() { }
            function setupFlickableForMap() { }
            function setupFlickableForMatrix() { }
            function unlockFlickable() { }
            function lockFlickable() { }
        }
    }
})";

// Names the help page of a language, or a page that is not there.
class PageTranslator : public QTranslator
{
public:
    // The page is the file name to report as the translation; it need not exist.
    explicit PageTranslator(QString page)
        : m_page(std::move(page))
    {}
    // A QTranslator with no catalogue loaded reports itself as empty, and installTranslator() then
    // returns false. This one has its translation in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
    // The name of the help page is itself a translatable text, and that is how a language selects
    // its page. A null string for everything else means "no translation here", so the lookup goes
    // on to other translators or to the source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "AIActionMapWidget") == 0 && qstrcmp(sourceText, "shortcutsmac.html") == 0)
            return m_page;
        return {};
    }

private:
    QString m_page;
};

} // namespace

// The context menus of the task view and the library, where they open and
// what they are built from, and the keyboard shortcut help.
class ContextMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void libraryMenuPlacement();
    void libraryMenuModelByTab_data();
    void libraryMenuModelByTab();
    void taskMenuPlacement();
    void noMenuOnTheDashboard();
    void aNewRequestReleasesTheOpenMenu();
    void menuHiddenWhileRunningGoesAfterItsRun();
    void dismissedLibraryMenuGivesTheHighlightBack();
    void choosingAnEntryClosesTheMenuFirst_data();
    void choosingAnEntryClosesTheMenuFirst();
    void helpPages_data();
    void helpPages();
    void germanCatalogueNamesTheGermanPage();
    void helpOverlay();

private:
    // Makes the view show the list with this UID, which most tests need before they ask for a
    // menu.
    void show(const QString &uid);
    QQuickItem *item(const char *name) const;

    Library m_library;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<AIActionDockWidget> m_controller;
    // Belongs to the controller, so it is valid only while m_controller lives; cleanup() sets it
    // back to null.
    AIActionMapWidget *m_view = nullptr;
};

// The order matters: the library must be open before the controller is made from it, and the scene
// must be loaded before the view can take its root.
void ContextMenuTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The scale factor enters the menu position, so a value left in the settings by an earlier run
    // would shift the results.
    QSettings().remove(QStringLiteral("appUIScaleFactorSource"));
    QSettings().remove(QStringLiteral("appUIScaleFactor"));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(kSceneContextmenu);
    // A QML error does not throw; it leaves the engine without root objects.
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_controller = m_library.makeController();
    m_view = m_controller->actionMapWidget();
    m_view->initSceneView(m_engine.get(), m_engine->rootObjects().constFirst());
    QVERIFY(m_view->sceneRoot());
}

// Hides an open menu while its view still exists, then deletes the controller before the engine,
// since the view works on items the engine owns. The view is null if init() stopped early, hence
// the test.
void ContextMenuTest::cleanup()
{
    if (m_view)
        m_view->hideContextMenu();
    m_controller.reset();
    m_view = nullptr;
    m_engine.reset();
    QSettings().remove(QStringLiteral("appUIScaleFactorSource"));
    QSettings().remove(QStringLiteral("appUIScaleFactor"));
    m_library.close();
}

void ContextMenuTest::show(const QString &uid)
{
    m_controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
}

// Searches the scene recursively by objectName. A misspelt name gives null, which the callers do
// not expect.
QQuickItem *ContextMenuTest::item(const char *name) const
{
    return m_view->sceneRoot()->findChild<QQuickItem *>(QLatin1String(name));
}

// Opens the library menu at a known place under a scale factor of 2. In y, 40 comes from the
// scene's library item and 32 * 2 from the factor: 20 + 40 + 64 = 124, plus 7 gives 131.
void ContextMenuTest::libraryMenuPlacement()
{
    show(kPlan);
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), 2);
    item("menu_content_")->setProperty("selectedTab", 1);
    m_view->showLibraryContextMenu(10, 20, 5, 7, kPlan);
    // x 10 + 0 + 5; y trunc(20 + 40 + 32 * 2) + 7.
    QCOMPARE(m_view->contextMenuPosition(), QPoint(15, 131));
    QVERIFY(m_view->openContextMenu());
    QVERIFY(!m_view->openContextMenu()->actions().isEmpty());
}

void ContextMenuTest::libraryMenuModelByTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("model"); // 0 focus, 1 projects, 2 contexts, -1 none
    QTest::newRow("focus") << 0 << 0;
    QTest::newRow("projects") << 1 << 1;
    QTest::newRow("contexts") << 2 << 2;
    QTest::newRow("unknown tab") << 5 << -1;
}

// The UID is the same on every tab, so a different model can come only from the selected tab. An
// unknown tab still gets a menu, but the proxy has no model.
void ContextMenuTest::libraryMenuModelByTab()
{
    QFETCH(int, tab);
    QFETCH(int, model);
    item("menu_content_")->setProperty("selectedTab", tab);
    // A menu made by this call belongs to the caller, unlike the one openContextMenu() returns,
    // which the view keeps.
    std::unique_ptr<QMenu> menu(m_view->createLibraryContextMenuForUID(kOffice));
    QVERIFY(menu);
    const QList<ProjectListModel *> models{m_view->focusModel(), m_view->projectModel(), m_view->contextModel()};
    // The guard keeps -1 away from at(), which requires a valid index.
    QCOMPARE(m_controller->libraryContextMenuProxy()->model(), model < 0 ? nullptr : models.at(model));
}

// Opens a task's menu and then the one for the empty background. The scene's mapItemX and mapItemY
// return the fixed numbers 30 and 4, so the expected point is (133, 208).
void ContextMenuTest::taskMenuPlacement()
{
    show(kPlan);
    // The index is found in the list shown just before; without that list there would be no valid
    // index to pass.
    const QModelIndex draft = m_controller->model()->indexForUID(QStringLiteral("P1"), QString());
    QVERIFY(draft.isValid());
    m_view->showContextMenu(3, 4, 100, 200, draft);
    // nodeX + x + mapItemX + the library's inset (no background: 0).
    QCOMPARE(m_view->contextMenuPosition(), QPoint(100 + 3 + 30, 200 + 4 + 4));
    QVERIFY(m_view->openContextMenu());
    // The background's menu: built for no task.
    m_view->showContextMenu(1, 2, 3, 4);
    QVERIFY(m_view->openContextMenu());
}

// The dashboard opens neither a task menu nor a library menu. Each request must still deal with a
// comment that is waiting to be saved, so both halves type one first and check that nothing is
// pending afterwards.
void ContextMenuTest::noMenuOnTheDashboard()
{
    show(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
    QCOMPARE(m_controller->model()->currentModelUID(), QStringLiteral("INTERNAL PROJECT DASHBOARD"));
    m_view->cachedProjectCommentChanged(kPlan, QStringLiteral("A note typed before the click"));
    QVERIFY(m_view->hasPendingListComment());
    m_view->showContextMenu(1, 1, 1, 1, QModelIndex());
    QVERIFY(!m_view->openContextMenu());
    QVERIFY(!m_view->hasPendingListComment());
    m_view->cachedProjectCommentChanged(kPlan, QStringLiteral("Another note"));
    m_view->showLibraryContextMenu(1, 1, 1, 1, kPlan);
    QVERIFY(!m_view->openContextMenu());
    QVERIFY(!m_view->hasPendingListComment());
}

void ContextMenuTest::choosingAnEntryClosesTheMenuFirst_data()
{
    QTest::addColumn<int>("tab"); // the slot of the tab the entry is chosen on
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("type");
    QTest::newRow("focus entry") << 0 << QStringLiteral("INTERNAL REVIEW NEXT STEPS") << QStringLiteral("I");
    QTest::newRow("project") << 1 << QString(kPhase) << QStringLiteral("P");
    QTest::newRow("context") << 2 << QString(kOffice) << QStringLiteral("C");
    QTest::newRow("empty UID") << 1 << QString() << QStringLiteral("P");
}

// Choosing a library entry while a menu is open must close the menu before the selection is
// announced, so that receivers of the signal do not find it still open.
void ContextMenuTest::choosingAnEntryClosesTheMenuFirst()
{
    QFETCH(int, tab);
    QFETCH(QString, uid);
    QFETCH(QString, type);
    show(kPlan);
    m_view->showLibraryContextMenu(1, 1, 1, 1, kPlan);
    // A QPointer turns null when its object is deleted, which lets the end of the test see that
    // the menu was released and not merely hidden.
    QPointer<QMenu> menu = m_view->openContextMenu();
    QVERIFY(menu);
    QVariantList received;
    // Starts as true, so the test also fails if the signal never comes.
    bool menuOpenAtSignal = true;
    // The context object of the connection. It is declared after the variables the lambda
    // captures, so it is destroyed first and ends the connection while they still exist.
    QObject watcher;
    connect(m_view, QOverload<const QString &, const QString &>::of(&AIActionMapWidget::projectSelectionChanged),
            &watcher, [&](const QString &signalType, const QString &signalUID) {
                received << signalType << signalUID;
                menuOpenAtSignal = m_view->openContextMenu() != nullptr;
            });
    if (tab == 0)
        m_view->focusSelectionChanged(type, uid);
    else if (tab == 1)
        m_view->projectSelectionChanged(uid);
    else
        m_view->contextSelectionChanged(uid);
    // The list has room for one signal; a second one would add another pair and fail.
    QCOMPARE(received, (QVariantList{type, uid}));
    QVERIFY(!menuOpenAtSignal);
    // Objects given to deleteLater() go when their event is delivered. No event loop runs here, so
    // the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu);
}

// The second request comes before the event loop has run, so the first menu is replaced without
// having started. It must still be deleted, and hiding the second must leave no open menu.
void ContextMenuTest::aNewRequestReleasesTheOpenMenu()
{
    show(kPlan);
    m_view->showLibraryContextMenu(1, 1, 1, 1, kPlan);
    QPointer<QMenu> first = m_view->openContextMenu();
    QVERIFY(first);
    m_view->showLibraryContextMenu(2, 2, 2, 2, kPhase);
    QVERIFY(m_view->openContextMenu() != first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    m_view->hideContextMenu();
    QVERIFY(!m_view->openContextMenu());
}

// Replaces a menu from inside its own run. The outer timer fires in the first menu's event loop,
// and the inner one closes the second menu so that the test can end.
void ContextMenuTest::menuHiddenWhileRunningGoesAfterItsRun()
{
    show(kPlan);
    m_view->showLibraryContextMenu(1, 1, 1, 1, kPlan);
    QPointer<QMenu> first = m_view->openContextMenu();
    QVERIFY(first);
    // While the first menu runs, a second request replaces it: the first
    // closes, and only once its exec has returned is it released.
    bool firstAliveWhenReplaced = false;
    QPointer<QMenu> second;
    bool closed = false;
    QTimer::singleShot(50, this, [&]() {
        m_view->showLibraryContextMenu(2, 2, 2, 2, kPhase);
        second = m_view->openContextMenu();
        // Had the first menu already been handed to deleteLater(), this would delete it here, in
        // the middle of its run. The next line records that it is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        firstAliveWhenReplaced = !first.isNull();
        // Close the second menu as soon as it runs.
        QTimer::singleShot(50, this, [&]() {
            if (second)
                second->close();
            closed = true;
        });
    });
    // The timers use this function's variables: it waits for the last.
    QTRY_VERIFY(closed);
    // At the end the second menu is closed but still exists, while the first is gone.
    QTRY_VERIFY(second && !second->isVisible() && !first);
    QVERIFY(firstAliveWhenReplaced);
}

// A right click highlights the entry it was on while its menu runs (the
// menu's Rename and Delete act on it); closed without a choice, the
// highlight goes back to the shown list. A replaced menu leaves the
// highlight to the menu that replaced it.
void ContextMenuTest::dismissedLibraryMenuGivesTheHighlightBack()
{
    show(kPlan);
    QQuickItem *library = item("menu_content_");
    // The scene does not declare this property; the view has set it on the item while showing the
    // list.
    QCOMPARE(library->property("selectedUID").toString(), kPlan);
    QString highlightedWhileReplaced;
    QPointer<QMenu> second;
    bool closed = false;
    // Puts the highlight where a right click would, on an entry other than the shown list.
    library->setProperty("selectedUID", kPhase);
    m_view->showLibraryContextMenu(1, 1, 1, 1, kPhase);
    QTimer::singleShot(50, this, [&]() {
        // A right click on another entry while the first menu runs.
        library->setProperty("selectedUID", kOffice);
        m_view->showLibraryContextMenu(2, 2, 2, 2, kOffice);
        second = m_view->openContextMenu();
        QTimer::singleShot(50, this, [&]() {
            // Read while the second menu is open. If the first menu had reset the highlight on
            // closing, this would be kPlan instead of kOffice.
            highlightedWhileReplaced = library->property("selectedUID").toString();
            if (second)
                second->close();
            closed = true;
        });
    });
    QTRY_VERIFY(closed);
    QCOMPARE(highlightedWhileReplaced, kOffice);
    // The flag is set right after close(), before the menu's run has returned, so the highlight
    // may change a little later and is waited for.
    QTRY_COMPARE(library->property("selectedUID").toString(), kPlan);
}

// An empty page name means that no translator is installed, which gives the English page. A page
// that does not exist has no heading, and helpPages() then expects an empty text.
void ContextMenuTest::helpPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("row");
    QTest::newRow("English") << QString() << QStringLiteral("<h2>Keyboard Shortcuts</h2>")
                             << QStringLiteral("Find (go to search field)");
    QTest::newRow("German") << QStringLiteral("shortcutsmac_de.html") << QStringLiteral("<h2>Tastenkürzel</h2>")
                            << QStringLiteral("Aktuelle Auswahl aufheben");
    QTest::newRow("French, UTF-16") << QStringLiteral("shortcutsmac_fr.html")
                                    << QStringLiteral("<h2>Raccourcis clavier</h2>")
                                    << QStringLiteral("Réglages de l’application");
    QTest::newRow("missing page") << QStringLiteral("shortcutsmac_xx.html") << QString() << QString();
}

// Fetches the help under one language and checks its heading, one row, its structure and its key
// names. The same structure is required of all three languages.
void ContextMenuTest::helpPages()
{
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QString, row);
    PageTranslator translator(page);
    if (!page.isEmpty())
        QCoreApplication::installTranslator(&translator);
    const QString text = m_view->shortCutHelpText();
    // Removed before the first check, because a failing check returns from the function and the
    // translator is a local variable.
    QCoreApplication::removeTranslator(&translator);
    if (heading.isEmpty()) {
        QCOMPARE(text, QString());
        return;
    }
    QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
    QVERIFY(text.contains(row));
    // The byte order mark, which a UTF-16 file may begin with, must not end up in the text.
    QVERIFY(!text.contains(QChar(0xFEFF)));
    // Seven sections: six headed tables and the closing paragraph heading.
    QCOMPARE(text.count(QStringLiteral("<h3>")), 6);
    QCOMPARE(text.count(QStringLiteral("<p class=\"style8\">")), 1);
    QCOMPARE(text.count(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">")), 7);
    // Linux keys: Ctrl, never the Command key.
    QVERIFY(!text.contains(QStringLiteral("Command")));
    QVERIFY(text.contains(QStringLiteral("Ctrl+Shift+F")));
}

// Uses the real German catalogue instead of PageTranslator, so it fails if the catalogue stops
// translating the page name, even when the German page itself is fine.
void ContextMenuTest::germanCatalogueNamesTheGermanPage()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("tallyforge_de"), QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&german);
    const QString text = m_view->shortCutHelpText();
    QCoreApplication::removeTranslator(&german);
    QVERIFY2(text.contains(QStringLiteral("<h2>Tastenkürzel</h2>")), qPrintable(text.left(200)));
}

// The scene counts calls to its loadHelpOverlay function in helpLoads, so 1 means the view asked
// for the overlay exactly once.
void ContextMenuTest::helpOverlay()
{
    QQuickItem *root = m_view->sceneRoot();
    m_view->showHelpOverlay();
    QCOMPARE(root->property("helpLoads").toInt(), 1);
}

KESTRUNE_TEST(ContextMenuTest)
#include "contextmenutest.moc"
