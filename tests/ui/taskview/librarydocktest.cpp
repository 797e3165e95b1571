/*
 * Drives the map widget's library dock against a freshly loaded QML scene and checks three places:
 * the signals it emits, the properties it sets on named QML items, and the values it leaves in
 * QSettings. Every test starts from empty settings, a new widget and a new engine, while the
 * database is shared by the whole class. Several tests rename an item to hide it from the widget's
 * lookup and so reach the paths for a missing list or ribbon. The password tests store keys
 * through the preferences or directly in the settings, then follow the level from the typed text
 * to the signal and the library models.
 */
#include "taskviewscene.h"

#include "app/preferenceshandler.h"
#include "model/library/projectlistmodel.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The library dock and selection, the library's look and the password check
// of the protection levels, on the test container.
class LibraryDockTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function and each data row, so no row sees
    // settings or a dock state left by another.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void dockWidthFromSettings_data();
    void dockWidthFromSettings();
    void savingAWidthStoresItAsGiven();
    void aWidthThatCannotBeStoredIsSaid();
    void autoHide_data();
    void autoHide();
    void selectionSignalsCarryTheType();
    void queriesWithoutTheLibraryList();
    void selectingATabByNumber_data();
    void selectingATabByNumber();
    void toggleRestoresWithoutWriting();
    void perspectiveFollowsTheDock();
    void libraryLook_data();
    void libraryLook();
    void presetsReachTheList();

    void passwords_data();
    void passwords();
    void foreignValuesNeverMatch();
    void deauthorizingEmitsZero();
    void levelReachesTheTreesLater();

private:
    // Looks the item up afresh at each call. After a test renames an item it must go on with the
    // pointer it already holds, as the old name no longer leads there.
    QQuickItem *item(const char *name) const { return TaskViewScene::find(m_window, name); }

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    // Owned by m_mainWindow as its QObject parent, so it must not be deleted by hand. It dangles
    // between cleanup and the next init.
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Raw pointer fetched anew in init for each engine; it is not to be used once cleanup has
    // reset the engine.
    QQuickWindow *m_window = nullptr;
};

void LibraryDockTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void LibraryDockTest::init()
{
    // Must come before the widget is built, so that it cannot pick up values from an earlier test.
    QSettings().clear();
    m_mainWindow = std::make_unique<QObject>();
    m_view = new AIActionMapWidget(m_mainWindow.get());
    // No wait before a new level is passed on to the models; levelReachesTheTreesLater sets its
    // own delay to watch the time in between.
    m_view->setAuthenticationReloadDelay(0);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
}

void LibraryDockTest::cleanup()
{
    // Deleting the parent deletes the widget too. It goes before the engine because it was given
    // the engine and its window in init.
    m_mainWindow.reset();
    m_engine.reset();
    QSettings().clear();
}

void LibraryDockTest::dockWidthFromSettings_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("width");
    // Factors 0, 1 and 2 stand for scales 1, 1.5 and 2. The default width is 280 times the scale,
    // so 1.5 gives 420; the floor is 240 times the scale, so a stored 150 becomes 480 at scale 2.
    QTest::newRow("scale 1, nothing stored") << 0 << QVariant() << 280;
    QTest::newRow("scale 2, nothing stored") << 2 << QVariant() << 560;
    QTest::newRow("scale 1.5, nothing stored") << 1 << QVariant() << 420;
    QTest::newRow("150 at scale 1 takes the floor") << 0 << QVariant(150) << 240;
    QTest::newRow("150 at scale 2 takes the floor") << 2 << QVariant(150) << 480;
    QTest::newRow("900 stays") << 0 << QVariant(900) << 900;
}

void LibraryDockTest::dockWidthFromSettings()
{
    QFETCH(int, factor);
    QFETCH(QVariant, stored);
    QFETCH(int, width);
    TaskViewScene::setUIScale(1, factor);
    // An invalid variant in the table means the key is left out, which is a different case from a
    // stored zero.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("MainWindow/projectDockWidth"), stored);
    QCOMPARE(m_view->getProjectDockWidthFromSettings(), width);
    m_view->loadProjectDockWidth(width);
    QCOMPARE(item("projectDock_")->width(), qreal(width));
}

void LibraryDockTest::savingAWidthStoresItAsGiven()
{
    QSignalSpy resized(m_view, &AIActionMapWidget::projectDockResized);
    // 100 lies below the floor of 240 that applies when a width is read, yet it is stored
    // unchanged: the floor belongs to reading, not to saving.
    m_view->saveProjectDockWidth(100);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDockWidth")).toInt(), 100);
    QCOMPARE(resized.size(), 1);
    // Dragging reports the width and stores nothing.
    m_view->updateLayoutForProjectDockWidth(300);
    QCOMPARE(resized.size(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDockWidth")).toInt(), 100);
}

void LibraryDockTest::aWidthThatCannotBeStoredIsSaid()
{
    // A folder where the settings file belongs: no write can replace it,
    // whoever runs the test.
    const QString file = QSettings().fileName();
    // The result is not checked, since the file may not exist yet. The mkpath below is the step
    // that has to succeed.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    // QVERIFY and QCOMPARE leave the function on failure, so the folder is removed by a guard;
    // otherwise it would block the settings file for the tests that follow.
    const auto removeFolder = qScopeGuard([&file] { QDir(file).removeRecursively(); });
    QSignalSpy resized(m_view, &AIActionMapWidget::projectDockResized);
    // Has to be announced before the call. Qt Test also fails the test if the warning never
    // arrives, so this line is a check of its own.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("the library's width could not be stored in .*")));
    m_view->saveProjectDockWidth(320);
    // The dock goes on with its width; only the file stays as it was.
    QCOMPARE(resized.size(), 1);
    QVERIFY(QFileInfo(file).isDir());
}

void LibraryDockTest::autoHide_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("ignoreAutoHide");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<QVariant>("storedAfter");
    // An invalid storedAfter means the dock's key must still be absent. Only the row that really
    // hides the dock expects a stored value, false.
    QTest::newRow("1 hides") << QVariant(1) << false << false << QVariant(false);
    QTest::newRow("1 with ignoreAutoHide") << QVariant(1) << true << true << QVariant();
    QTest::newRow("2 keeps") << QVariant(2) << false << true << QVariant();
    QTest::newRow("absent keeps") << QVariant() << false << true << QVariant();
}

void LibraryDockTest::autoHide()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, ignoreAutoHide);
    QFETCH(bool, visibleAfter);
    QFETCH(QVariant, storedAfter);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("displayLibraryUIAutohideSelection"), setting);
    // The name is shared by this signal and by the call below that takes a bool, so the signature
    // in text form picks the right overload.
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    m_view->projectSelectionChanged(QStringLiteral("P GARDEN"), ignoreAutoHide);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0), (QVariantList{QStringLiteral("P"), QStringLiteral("P GARDEN")}));
    QCOMPARE(m_view->projectDockIsVisible(), visibleAfter);
    QCOMPARE(item("mapLayoutItem")->property("projectDockVisible").toBool(), visibleAfter);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDock")), storedAfter);
    // Hiding the dock also moves the ribbon to perspective 1; the rows that keep the dock leave
    // this unchecked.
    if (!visibleAfter)
        QCOMPARE(item("mapExtRibbonBar")->property("currentPerspective").toInt(), 1);
}

void LibraryDockTest::selectionSignalsCarryTheType()
{
    // The type is the first argument. Context and project calls supply "C" and "P" themselves,
    // whereas the focus call passes on the type it was given.
    QSignalSpy chosen(m_view, SIGNAL(projectSelectionChanged(QString, QString)));
    m_view->contextSelectionChanged(QStringLiteral("C ALICE"));
    m_view->focusSelectionChanged(QStringLiteral("S"), QStringLiteral("INTERNAL REVIEW TODAY"));
    // An empty UID goes on unchecked; the receiver falls back to the inbox.
    m_view->projectSelectionChanged(QString());
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(0), (QVariantList{QStringLiteral("C"), QStringLiteral("C ALICE")}));
    QCOMPARE(chosen.at(1), (QVariantList{QStringLiteral("S"), QStringLiteral("INTERNAL REVIEW TODAY")}));
    QCOMPARE(chosen.at(2), (QVariantList{QStringLiteral("P"), QString()}));

    QQuickItem *list = item("menu_content_");
    // Only tab 2 answers "C". Tabs 0 and 1 both answer "P", so the type alone does not tell focus
    // from projects.
    for (int tab : {0, 1, 2}) {
        list->setProperty("selectedTab", tab);
        QCOMPARE(m_view->selectedLibraryTab(), tab);
        QCOMPARE(m_view->selectedLibraryTypeIdentifier(), tab == 2 ? QStringLiteral("C") : QStringLiteral("P"));
    }
    list->setProperty("selectedUID", QStringLiteral("P GARDEN"));
    QCOMPARE(m_view->selectedLibraryUID(), QStringLiteral("P GARDEN"));
    m_view->selectedLibraryStartEdit();
    QCOMPARE(list->property("startEditCalls").toInt(), 1);

    QSignalSpy calendar(m_view, &AIActionMapWidget::requestShowCalendarPreferences);
    m_view->showCalendarPreferences();
    QCOMPARE(calendar.size(), 1);
}

void LibraryDockTest::queriesWithoutTheLibraryList()
{
    // With the list hidden from lookup, the tab falls back to 0 but the type is empty, not the "P"
    // that a real tab 0 gives. Callers can tell the two apart by the type.
    item("menu_content_")->setObjectName(QStringLiteral("renamed"));
    QCOMPARE(m_view->selectedLibraryTab(), 0);
    QCOMPARE(m_view->selectedLibraryTypeIdentifier(), QString());
    QCOMPARE(m_view->selectedLibraryUID(), QString());
    // There is nothing to compare here: the call only has to return without a list to edit.
    m_view->selectedLibraryStartEdit();
}

void LibraryDockTest::selectingATabByNumber_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("shown");
    QTest::newRow("contexts") << 2 << QStringLiteral("CONTEXT") << 2;
    QTest::newRow("projects") << 1 << QStringLiteral("PROJECT") << 1;
    QTest::newRow("focus") << 0 << QStringLiteral("FOCUS") << 0;
    // An unknown number is shown as focus but not rewritten: after 7 the list stands on tab 0
    // while libraryTab() still answers 7.
    QTest::newRow("unknown number means focus") << 7 << QStringLiteral("FOCUS") << 0;
    QTest::newRow("negative means focus") << -1 << QStringLiteral("FOCUS") << 0;
}

void LibraryDockTest::selectingATabByNumber()
{
    QFETCH(int, tab);
    QFETCH(QString, request);
    QFETCH(int, shown);
    QQuickItem *list = item("menu_content_");
    // Start on a tab the call has to leave.
    list->setProperty("selectedTab", shown == 1 ? 2 : 1);
    m_view->selectLibraryTab(tab);
    QCOMPARE(list->property("tabRequest").toString(), request);
    QCOMPARE(m_view->selectedLibraryTab(), shown);
    QCOMPARE(m_view->libraryTab(), tab);

    // Without the list nothing is asked of anyone.
    list->setObjectName(QStringLiteral("renamed"));
    // Cleared so that the request left by the first call cannot be mistaken for a new one.
    list->setProperty("tabRequest", QVariant());
    m_view->selectLibraryTab(1);
    QVERIFY(!list->property("tabRequest").isValid());
    QCOMPARE(list->property("selectedTab").toInt(), shown);
}

void LibraryDockTest::toggleRestoresWithoutWriting()
{
    QQuickItem *root = item("mapLayoutItem");
    // Remembered before the toggles, because the last line expects the ribbon to be where it was.
    const int perspective = item("mapExtRibbonBar")->property("currentPerspective").toInt();
    QVERIFY(root->property("projectDockVisible").toBool());
    // The two calls with false flip the dock, hidden and then visible again. The call with true
    // finds it visible and leaves it so.
    m_view->toggleProjectDockVisible(false);
    QVERIFY(!root->property("projectDockVisible").toBool());
    m_view->toggleProjectDockVisible(false);
    QVERIFY(root->property("projectDockVisible").toBool());
    m_view->toggleProjectDockVisible(true);
    QVERIFY(root->property("projectDockVisible").toBool());
    // This is what separates toggling from setProjectDockVisible, which stores the state and moves
    // the ribbon.
    QVERIFY(!QSettings().contains(QStringLiteral("MainWindow/projectDock")));
    QCOMPARE(item("mapExtRibbonBar")->property("currentPerspective").toInt(), perspective);
}

void LibraryDockTest::perspectiveFollowsTheDock()
{
    QQuickItem *ribbon = item("mapExtRibbonBar");
    m_view->setProjectDockVisible(false);
    QCOMPARE(ribbon->property("currentPerspective").toInt(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/projectDock")).toBool(), false);
    m_view->setProjectDockVisible(true);
    QCOMPARE(ribbon->property("currentPerspective").toInt(), 0);
    // The number goes to the ribbon as given; 7 is neither clamped nor refused.
    m_view->updateQMLPerspectiveButtonState(7);
    QCOMPARE(ribbon->property("currentPerspective").toInt(), 7);
    // Without a ribbon nothing is written anywhere.
    ribbon->setObjectName(QStringLiteral("gone"));
    m_view->updateQMLPerspectiveButtonState(1);
    QCOMPARE(ribbon->property("currentPerspective").toInt(), 7);
}

void LibraryDockTest::libraryLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("solid");
    // The solid column is 1 for automatic, light and dark, 0 for the two glass looks and 2 for
    // transparent. Only looks 2 and 5 are dark.
    QTest::newRow("0 automatic") << 0 << false << 1;
    QTest::newRow("1 light glass") << 1 << false << 0;
    QTest::newRow("2 dark glass") << 2 << true << 0;
    QTest::newRow("3 transparent") << 3 << false << 2;
    QTest::newRow("4 light") << 4 << false << 1;
    QTest::newRow("5 dark") << 5 << true << 1;
}

void LibraryDockTest::libraryLook()
{
    QFETCH(int, look);
    QFETCH(bool, dark);
    QFETCH(int, solid);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), look);
    // The argument is kept only: the setting decides.
    for (int argument : {0, 5}) {
        m_view->setLibraryUIStyle(argument);
        QCOMPARE(item("mapLayoutItem")->property("libraryDarkUIStyle").toBool(), dark);
        QCOMPARE(item("mapLayoutItem")->property("librarySolidBackgroundColor_").toInt(), solid);
        QCOMPARE(m_window->property("uiStyle").toInt(), dark ? 1 : 0);
    }
}

void LibraryDockTest::presetsReachTheList()
{
    QQuickItem *list = item("menu_content_");
    m_view->presetProjectSortOrder(4);
    m_view->presetContextSortOrder(7);
    // Tab size comes first and font size second; the two numbers differ so that a swap would show.
    m_view->setLibraryUISize(2, 3);
    QCOMPARE(list->property("projectSortOrder").toInt(), 4);
    QCOMPARE(list->property("contextSortOrder").toInt(), 7);
    QCOMPARE(list->property("uiTabSize").toInt(), 2);
    QCOMPARE(list->property("uiFontSize").toInt(), 3);
}

// ---- Protection levels ----------------------------------------------------------------

void LibraryDockTest::passwords_data()
{
    QTest::addColumn<QStringList>("stored"); // "level=password"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("emitted"); // -1 none
    QTest::addColumn<bool>("mismatch");
    const QStringList two{QStringLiteral("2=rose"), QStringLiteral("5=tulip")};
    QTest::newRow("level 5") << two << QStringLiteral("tulip") << 5 << false;
    QTest::newRow("level 2") << two << QStringLiteral("rose") << 2 << false;
    QTest::newRow("a third") << two << QStringLiteral("daisy") << -1 << true;
    // Both levels hold the same password, so both match, and the answer has to be 5 rather than
    // the first hit, 2.
    QTest::newRow("shared: the higher wins")
        << QStringList{QStringLiteral("2=same"), QStringLiteral("5=same")} << QStringLiteral("same") << 5 << false;
    // Here the password does match, so there is no error text, but the level is already 0 and no
    // signal is expected.
    QTest::newRow("level 0 changes nothing") << QStringList{QStringLiteral("0=zero")} << QStringLiteral("zero") << -1
                                             << false;
    QTest::newRow("no keys") << QStringList() << QStringLiteral("rose") << -1 << true;
    // An empty password must not match a level that has no key stored.
    QTest::newRow("no keys, empty password") << QStringList() << QString() << -1 << true;
    QTest::newRow("level 99") << QStringList{QStringLiteral("99=all")} << QStringLiteral("all") << 99 << false;
}

void LibraryDockTest::passwords()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(int, emitted);
    QFETCH(bool, mismatch);
    PreferencesHandler preferences;
    for (const QString &entry : stored) {
        // Splits at the first equals sign: "5=tulip" has it at index 1, which gives level 5 and
        // password "tulip". A further equals sign would stay in the password.
        const int split = entry.indexOf(QLatin1Char('='));
        preferences.setPasswordForLevel(entry.mid(split + 1), entry.left(split).toInt());
    }
    QSignalSpy levels(m_view, &AIActionMapWidget::authenticationLevelChanged);
    const QString answer = m_view->authorizeButtonPressed(typed);
    // An empty answer means the password was accepted; any other text is the message for the user.
    QCOMPARE(answer.isEmpty(), !mismatch);
    if (mismatch)
        QCOMPARE(answer, QStringLiteral("Password does not match any Authentication Level. Please verify."));
    QCOMPARE(levels.size(), emitted < 0 ? 0 : 1);
    if (emitted >= 0)
        QCOMPARE(levels.at(0).at(0).toInt(), emitted);
    // A rejected password leaves the level at 0, where each row starts.
    QCOMPARE(m_view->libraryAuthenticationLevel(), emitted < 0 ? 0 : emitted);
}

void LibraryDockTest::foreignValuesNeverMatch()
{
    // A raw SHA-1 digest as older files kept it, and a text that merely
    // looks like a hash.
    const QByteArray digest = QCryptographicHash::hash(QByteArrayLiteral("rose"), QCryptographicHash::Sha1);
    // Three forms that must be refused: a bare digest at level 3, a malformed hash text at level 4
    // and the plain password at level 5.
    QSettings().setValue(QStringLiteral("PWLevel3"), digest);
    QSettings().setValue(QStringLiteral("PWLevel4"), QStringLiteral("$argon2id$v=19$broken"));
    QSettings().setValue(QStringLiteral("PWLevel5"), QStringLiteral("rose"));
    QSignalSpy levels(m_view, &AIActionMapWidget::authenticationLevelChanged);
    QVERIFY(!m_view->authorizeButtonPressed(QStringLiteral("rose")).isEmpty());
    // Typing the stored digest as hex must not work either, or whoever reads the settings could
    // use it as a password.
    QVERIFY(!m_view->authorizeButtonPressed(QString::fromLatin1(digest.toHex())).isEmpty());
    // Asks for level 3 directly, so the refusal is known to hold for that key and not only for the
    // search over the levels.
    QVERIFY(!m_view->isHashValidForLevel(QStringLiteral("rose"), 3));
    QCOMPARE(levels.size(), 0);
}

void LibraryDockTest::deauthorizingEmitsZero()
{
    QSignalSpy levels(m_view, &AIActionMapWidget::authenticationLevelChanged);
    // The level is already 0 here, yet the signal is expected: deauthorizing reports every time,
    // not only on a change.
    m_view->deauthorizeButtonPressed();
    QCOMPARE(levels.size(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), 0);
    // The view is not handed this handler; the match below shows that it finds the stored key by
    // itself.
    PreferencesHandler().setPasswordForLevel(QStringLiteral("tulip"), 5);
    QVERIFY(m_view->authorizeButtonPressed(QStringLiteral("tulip")).isEmpty());
    QCOMPARE(m_view->libraryAuthenticationLevel(), 5);
    m_view->deauthorizeButtonPressed();
    // One signal from the first deauthorizing, one from the password and one from the second, so
    // the last sits at index 2.
    QCOMPARE(levels.size(), 3);
    QCOMPARE(levels.at(2).at(0).toInt(), 0);
    QCOMPARE(m_view->libraryAuthenticationLevel(), 0);
}

void LibraryDockTest::levelReachesTheTreesLater()
{
    // Replaces the zero delay from init, so that there is a moment when the widget has the new
    // level and the models do not.
    m_view->setAuthenticationReloadDelay(50);
    ProjectListModel *projects = m_view->projectModel();
    QVERIFY(projects);
    m_view->setLibraryAuthenticationLevel(3);
    // The controller answers at once; the trees follow from the timer.
    QCOMPARE(m_view->libraryAuthenticationLevel(), 3);
    // No event loop runs between the call and this line, so the timer cannot have fired, however
    // slow the machine is.
    QCOMPARE(projects->authenticationLevel(), 0);
    // Spins the event loop until the level arrives. The two comparisons after it do not wait, so
    // the focus and context models must be up to date by the time the projects are.
    QTRY_COMPARE(projects->authenticationLevel(), 3);
    QCOMPARE(m_view->focusModel()->authenticationLevel(), 3);
    QCOMPARE(m_view->contextModel()->authenticationLevel(), 3);
}

KESTRUNE_TEST(LibraryDockTest)
#include "librarydocktest.moc"
