/*
 * Drives the My Day window through creation, show, hide, close and resize, and checks what each
 * step leaves in QSettings, in the scene's root item and on the main window. init() clears the
 * settings and builds a host, a handler and a fake main window. The tests then act mostly through
 * the global functions, which work on the same host that myDayView() and root() read.
 * initMyDayView() has to run before root() returns an item, and settings that shape the scene have
 * to be stored before that call. Settings and the host instance are shared by the whole process,
 * so cleanup() takes the objects down after each test.
 */
#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "platform/xaosxsupport.h"
#include "app/xaqmlhelper.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Stands in for the main window controller: records the My Day requests.
class FakeMainWindow : public QObject
{
    Q_OBJECT
public:
    // One line per request in order of arrival, so a single comparison checks names, arguments and
    // order together.
    QStringList calls;

    // QObject::receivers() is protected, so this opens it to the test. The argument must be in the
    // form the SIGNAL() macro produces.
    int receiversOf(const char *signal) const { return receivers(signal); }

public slots:
    // The host cannot know this local class, so it can reach these slots and signals just by name
    // and parameter types through the meta-object. Renaming one or changing its parameters breaks
    // the connection at run time, not at compile time.
    void projectWithUIDInvalidated(const QString &uid) { calls << QStringLiteral("project ") + uid; }
    void taskWithUIDInvalidated(const QString &uid, bool flag)
    {
        // The bool is printed as a number: ("T1", true) gives "task T1 1".
        calls << QStringLiteral("task %1 %2").arg(uid).arg(flag);
    }
    void dropURLOnMap(int x, int y, const QString &uri, const QString &, const QString &projectUID, int, const QString &)
    {
        // The two strings go in with one arg() call, so a percent sequence inside the uri is not
        // taken for a place marker. The unnamed parameters are not recorded.
        calls << QStringLiteral("drop %1,%2 %3 %4").arg(x).arg(y).arg(uri, projectUID);
    }
    void goToProject(const QString &uid) { calls << QStringLiteral("go ") + uid; }
    void showCalendarPreferences() { calls << QStringLiteral("calendar preferences"); }

signals:
    void propagateChangesToTask(const QString &uid);
    void propagateChangesToAllProjects();
};

QString restoreState()
{
    // An empty result means that nothing was ever stored, which the tests tell apart from a stored
    // "0".
    return QSettings().value(QStringLiteral("restoreStateMyDayViewOnStartup")).toString();
}

QQuickView *myDayView()
{
    // Goes through the global instance instead of m_host, so it needs a living host.
    return MyDayViewHost::instance().view();
}

QQuickItem *root()
{
    // Null while there is no window; tests call initMyDayView() before they use the result.
    return myDayView() ? myDayView()->rootObject() : nullptr;
}

} // namespace

// Qt Test runs the slots in this order, each between init() and cleanup(); a _data slot supplies
// the rows for the slot of the same name, and init() and cleanup() then run once per row.
class MyDayViewHostTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowIsCreatedHiddenAndPlaced();
    void firstRunFollowsTheDialogMark();
    void showHideAndToggleRememberTheState();
    void closingRemembersClosed();
    void nothingHappensBeforeTheWindowExists();
    void windowMadeLaterComesWithTheFirstRequest();
    void sizeChangesAreStored();
    void sidebarStartState_data();
    void sidebarStartState();
    void requestsReachTheMainWindow();
    void loadAnimation();
    void calendarAccess_data();
    void calendarAccess();
    void calendarPermissionAnswersAreStored();

private:
    // Owned by the test and deleted in cleanup(); some tests pass nullptr to initMyDayView()
    // instead, so the window has to work without a main window.
    FakeMainWindow *m_mainWindow = nullptr;
    std::unique_ptr<MyDayViewHost> m_host;
};

void MyDayViewHostTest::init()
{
    // Many tests depend on a key being absent, so leftovers from an earlier test would change
    // their result.
    QSettings().clear();
    // Start-up registers the QML types and the theme before any scene loads.
    kestrune::test::registerTheme();
    m_host = std::make_unique<MyDayViewHost>();
    // The handler has to be in place before a window is asked for: without one, initMyDayView()
    // makes none.
    m_host->setHandler(new XAMyDayHandler());
    m_mainWindow = new FakeMainWindow();
}

void MyDayViewHostTest::cleanup()
{
    // The window goes first, while the handler and the main window it works with still exist.
    // Deleting null does nothing, so this also suits tests that made no window or deleted the
    // handler themselves.
    delete myDayView();
    delete mydayHandler();
    delete m_mainWindow;
    m_mainWindow = nullptr;
    // Has to be fetched before the host is reset. Among these tests calendarAccess() is the one
    // that sets it.
    delete m_host->osxSupport();
    m_host.reset();
    // AppContext outlives the test, so a handler set there would otherwise carry over into the
    // next one.
    delete preferencesHandler();
}

void MyDayViewHostTest::windowIsCreatedHiddenAndPlaced()
{
    // Just the width is stored, so the height of 460 expected below is the default.
    QSettings().setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), 500);
    initMyDayView(m_mainWindow);
    QVERIFY(myDayView());
    QVERIFY(!myDayView()->isVisible());
    QVERIFY(root());
    QCOMPARE(mydayHandler()->rootObject(), root());
    // The scene reads its scale from the theme every scene shares.
    QCOMPARE(kestrune::test::theme()->scale(), 1.0);
    QCOMPARE(root()->property("baseColor").value<QColor>(), QColor(0, 0, 0, 0xe2));
    QVERIFY(myDayView()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(myDayView()->color(), QColor(Qt::transparent));
    QCOMPARE(myDayView()->minimumSize(), QSize(320, 260));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window sits 100 pixels from the right edge and from the top. On an area 1920 wide
    // starting at 0, x is 0 + 1920 - 1 - 500 - 100 = 1319.
    QCOMPARE(myDayView()->geometry(), QRect(area.left() + area.width() - 1 - 500 - 100, area.top() + 100, 500, 460));
    // Creating the window is not a user's choice to show or hide it, so the remembered state stays
    // unwritten.
    QVERIFY(restoreState().isEmpty());

    // Created once: a second call keeps the window.
    QQuickView *first = myDayView();
    initMyDayView(m_mainWindow);
    QCOMPARE(myDayView(), first);
}

void MyDayViewHostTest::firstRunFollowsTheDialogMark()
{
    initMyDayView(nullptr);
    QCOMPARE(root()->property("_firstRun").toBool(), true);
    // The mark is read when a scene is made, so a new window is needed to see its effect. The host
    // must notice the deletion, or the next call would keep the old pointer.
    delete myDayView();
    // A stored 0 already ends the first run, so testing this value for true would give the wrong
    // answer.
    QSettings().setValue(QStringLiteral("firstRunDialog5Disabled"), 0);
    initMyDayView(nullptr);
    QCOMPARE(root()->property("_firstRun").toBool(), false);
}

void MyDayViewHostTest::showHideAndToggleRememberTheState()
{
    initMyDayView(m_mainWindow);
    // Hides the scene's root first, so that its visibility below can come from the show call
    // alone.
    root()->setProperty("visible", false);

    globalShowMyDayView(QString());
    QVERIFY(globalMyDayViewIsVisible());
    QVERIFY(root()->property("visible").toBool()); // the scene was shown as overlay
    QCOMPARE(restoreState(), QStringLiteral("1"));

    globalHideMyDayView();
    QVERIFY(!globalMyDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("0"));

    // The window is already hidden here. Hiding again must still write "0" over the stale "1", so
    // the call may not return early when there is nothing to hide.
    QSettings().setValue(QStringLiteral("restoreStateMyDayViewOnStartup"), QStringLiteral("1"));
    globalHideMyDayView();
    QCOMPARE(restoreState(), QStringLiteral("0"));

    globalToggleMyDayView(QString());
    QVERIFY(globalMyDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("1"));
    globalToggleMyDayView(QString());
    QVERIFY(!globalMyDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("0"));
    // Read at start-up as a number.
    QCOMPARE(QSettings().value(QStringLiteral("restoreStateMyDayViewOnStartup")).toInt(), 0);

    // The task view's commands reach the same window.
    XAQMLHelper helper;
    helper.toggleMyDayView();
    QVERIFY(helper.myDayViewIsVisible());
    helper.hideMyDayView();
    QVERIFY(!helper.myDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("0"));
    helper.showMyDayView();
    QVERIFY(helper.myDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("1"));
}

void MyDayViewHostTest::closingRemembersClosed()
{
    initMyDayView(m_mainWindow);
    globalShowMyDayView(QString());
    QCOMPARE(restoreState(), QStringLiteral("1"));
    myDayView()->close();
    QCOMPARE(restoreState(), QStringLiteral("0"));

    // Escape closes it as the close button does.
    globalShowMyDayView(QString());
    // Key handling in a Qt Quick scene depends on active focus, so the window must be exposed and
    // active before Escape is sent.
    QVERIFY(QTest::qWaitForWindowExposed(myDayView()));
    myDayView()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(myDayView()));
    QTest::keyClick(myDayView(), Qt::Key_Escape);
    // Polls because the window may close some event loop turns after the key.
    QTRY_VERIFY(!myDayView()->isVisible());
    QCOMPARE(restoreState(), QStringLiteral("0"));
}

void MyDayViewHostTest::nothingHappensBeforeTheWindowExists()
{
    globalShowMyDayView(QString());
    globalToggleMyDayView(QString());
    globalHideMyDayView();
    globalStartLoadAnimation();
    QVERIFY(!globalMyDayViewIsVisible());
    // init() left the settings empty, so a write by one of the calls above would show up here.
    QVERIFY(QSettings().allKeys().isEmpty());

    // Nor without the controller.
    delete mydayHandler();
    initMyDayView(m_mainWindow);
    QVERIFY(!myDayView());
    _loadMyDayViewSettings();
    QVERIFY(QSettings().allKeys().isEmpty());
}

void MyDayViewHostTest::windowMadeLaterComesWithTheFirstRequest()
{
    // Start-up leaves the window to be made after the first frame.
    int made = 0;
    // The callback counts its runs in a local variable, so it must not be run after this test has
    // returned.
    m_host->initLater([this, &made] {
        ++made;
        m_host->initMyDayView(m_mainWindow);
    });
    QVERIFY(!myDayView());

    // Asked for before that, it is made and shown at once.
    globalToggleMyDayView(QString());
    QCOMPARE(made, 1);
    QVERIFY(myDayView());
    QVERIFY(globalMyDayViewIsVisible());
    QCOMPARE(restoreState(), QStringLiteral("1"));

    // The later turn start-up had planned makes nothing a second time.
    QQuickView *view = myDayView();
    m_host->makePendingView();
    QCOMPARE(made, 1);
    QCOMPARE(myDayView(), view);
}

void MyDayViewHostTest::sizeChangesAreStored()
{
    initMyDayView(nullptr);
    // The size is read back without waiting, so it has to be stored during the resize itself.
    myDayView()->resize(700, 500);
    QCOMPARE(QSettings().value(QStringLiteral("XAMyDayHandlerWindowWidth")).toInt(), 700);
    QCOMPARE(QSettings().value(QStringLiteral("XAMyDayHandlerWindowHeight")).toInt(), 500);
    QCOMPARE(mydayHandler()->windowPrefsWidth(), 700);

    // Too small a stored size opens at the minimum.
    QSettings().setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), 10);
    // 10 is raised to 320, the same minimum width the window is given.
    QCOMPARE(mydayHandler()->windowPrefsWidth(), 320);
}

void MyDayViewHostTest::sidebarStartState_data()
{
    QTest::addColumn<QVariant>("showOnStartup");
    QTest::addColumn<QVariant>("storedDock");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QVariant>("dockAfter");
    // An invalid QVariant stands for a key that is not stored, both as input and as expected
    // result.
    const QVariant absent;
    // 0 always collapses and 1 always expands, and both overwrite the dock key. Other values keep
    // the stored dock state, or start expanded and write nothing if there is none. With 0 and a
    // stored dock of 1, the sidebar starts collapsed and the key becomes 0.
    QTest::newRow("remember, nothing stored") << absent << absent << true << absent;
    QTest::newRow("remember 2, nothing stored") << QVariant(2) << absent << true << absent;
    QTest::newRow("remember collapsed") << QVariant(2) << QVariant(0) << false << QVariant(0);
    QTest::newRow("remember expanded") << QVariant(2) << QVariant(1) << true << QVariant(1);
    QTest::newRow("hide") << QVariant(0) << QVariant(1) << false << QVariant(0);
    QTest::newRow("hide, nothing stored") << QVariant(0) << absent << false << QVariant(0);
    QTest::newRow("show") << QVariant(1) << QVariant(0) << true << QVariant(1);
    QTest::newRow("unknown value remembers") << QVariant(7) << QVariant(0) << false << QVariant(0);
}

void MyDayViewHostTest::sidebarStartState()
{
    QFETCH(QVariant, showOnStartup);
    QFETCH(QVariant, storedDock);
    QFETCH(bool, expanded);
    QFETCH(QVariant, dockAfter);
    QSettings settings;
    if (showOnStartup.isValid())
        settings.setValue(QStringLiteral("displayCalSidebarUIShowOnStartup"), showOnStartup);
    if (storedDock.isValid())
        settings.setValue(QStringLiteral("MainWindow/calendarDock"), storedDock);

    initMyDayView(nullptr);
    // Applied to the scene, which exists by then.
    QCOMPARE(root()->property("calendarDockExpanded").toBool(), expanded);
    // The overlay carries its own property, so setting the state on the root item has to reach it
    // too.
    QObject *overlay = root()->findChild<QObject *>(QStringLiteral("mydayOverlay_"));
    QVERIFY(overlay);
    QCOMPARE(overlay->property("calendarDockExpanded").toBool(), expanded);
    // Compares presence first, because toInt() would turn a missing key into 0 and hide the
    // difference.
    QCOMPARE(settings.value(QStringLiteral("MainWindow/calendarDock")).isValid(), dockAfter.isValid());
    if (dockAfter.isValid())
        QCOMPARE(settings.value(QStringLiteral("MainWindow/calendarDock")).toInt(), dockAfter.toInt());
}

void MyDayViewHostTest::requestsReachTheMainWindow()
{
    initMyDayView(m_mainWindow);
    // The signals are emitted by hand in place of user actions. Sender and receiver live in one
    // thread, so the slots have run by the time emit returns.
    emit mydayHandler()->invalidateProject(QStringLiteral("P1"));
    emit mydayHandler()->invalidateTask(QStringLiteral("T1"), true);
    emit mydayHandler()->processDropURLOnMap(3, 4, QStringLiteral("https://x"), QStringLiteral("x"),
                                             QStringLiteral("GLOBAL INBOX"), 0, QString());
    emit mydayHandler()->goToProject(QStringLiteral("GLOBAL REVIEW BY DATE"));
    emit mydayHandler()->requestShowCalendarPreferences();
    QCOMPARE(m_mainWindow->calls, (QStringList{"project P1", "task T1 1", "drop 3,4 https://x GLOBAL INBOX",
                                               "go GLOBAL REVIEW BY DATE", "calendar preferences"}));
    // The opposite direction: exactly one connection each, since a second one would deliver every
    // change twice.
    QCOMPARE(m_mainWindow->receiversOf(SIGNAL(propagateChangesToTask(QString))), 1);
    QCOMPARE(m_mainWindow->receiversOf(SIGNAL(propagateChangesToAllProjects())), 1);
}

void MyDayViewHostTest::loadAnimation()
{
    initMyDayView(nullptr);
    globalStartLoadAnimation();
    QCOMPARE(root()->property("showLoadAnimation").toBool(), true);
    globalEndLoadAnimation();
    QCOMPARE(root()->property("showLoadAnimation").toBool(), false);
}

void MyDayViewHostTest::calendarAccess_data()
{
    QTest::addColumn<QVariant>("scope");
    QTest::addColumn<bool>("enabled");
    // Access is on for a stored 1 or no value at all. 2 is neither, and "yes" converts to the
    // number 0, so both leave it off.
    QTest::newRow("absent means used") << QVariant() << true;
    QTest::newRow("used") << QVariant(1) << true;
    QTest::newRow("not used") << QVariant(0) << false;
    QTest::newRow("other value") << QVariant(2) << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("yes")) << false;
}

void MyDayViewHostTest::calendarAccess()
{
    QFETCH(QVariant, scope);
    QFETCH(bool, enabled);
    if (scope.isValid())
        QSettings().setValue(QStringLiteral("calsidebarScopeSelection"), scope);
    // Both objects must be set before initCalendarAccess(), which hands the store to the
    // preferences handler as well as to the My Day handler.
    m_host->setOSXSupport(new XAOSXSupport(nullptr, 0, false));
    AppContext::instance().setPreferencesHandler(new PreferencesHandler());
    initMyDayView(nullptr);

    initCalendarAccess();
    QCOMPARE(globalEventStore() != nullptr, enabled);
    // Holds for null too: with access off, neither handler may keep a store.
    QCOMPARE(mydayHandler()->eventStore(), globalEventStore());
    QCOMPARE(preferencesHandler()->eventStore(), globalEventStore());
    QCOMPARE(root()->property("calendarEnabled").toBool(), enabled);

    // Switched again after the settings changed.
    QSettings().setValue(QStringLiteral("calsidebarScopeSelection"), enabled ? 0 : 1);
    initCalendarAccess();
    QCOMPARE(globalEventStore() != nullptr, !enabled);
    QCOMPARE(mydayHandler()->eventStore(), globalEventStore());
    QCOMPARE(preferencesHandler()->eventStore(), globalEventStore());
    QCOMPARE(root()->property("calendarEnabled").toBool(), !enabled);
}

void MyDayViewHostTest::calendarPermissionAnswersAreStored()
{
    mydayHandler()->iosCalendarRequestAccessFailed();
    QCOMPARE(QSettings().value(QStringLiteral("calsidebarScopeSelection")).toInt(), 0);
    mydayHandler()->iosCalendarRequestAccessGranted();
    QCOMPARE(QSettings().value(QStringLiteral("calsidebarScopeSelection")).toInt(), 1);
    // The answer alone does not switch the store.
    QVERIFY(!globalEventStore());
}

// The .moc include after this line is needed because the Q_OBJECT classes are defined in this
// source file.
KESTRUNE_TEST(MyDayViewHostTest)
#include "mydayviewhosttest.moc"
