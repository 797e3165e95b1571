/*
 * Runs the task view container in a real window and checks it from outside: by object names, by
 * the functions and properties its root offers, by pointer and key input, and by the pixels of
 * grabbed frames. Cases that only look share one scene through loadUntouched(); those that change
 * something call load(), which first drops the shared scene, so that one window at a time takes
 * the input. buildList() goes further and lays out the kitchen project with a model and a view,
 * for the cases about rows and selection. Settings are emptied around every case, and the stored
 * look is read anew by useLook() where a case needs one.
 */
#include "app/qmlnames.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/glyphwarmup.h"

#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The task view container as the program loads it, on a real screen: every
// region the controllers look up by name is there, and a user's clicks and
// keys on the kitchen list select what they should, with each node's marker
// and the inspector's side bar following.
class ContainerScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyRegionIsFound_data();
    void everyRegionIsFound();
    void rootOffersEveryFunction();
    void glyphsAreDrawnOnceAfterStartUp();
    void offersEveryNameTheViewUses();
    void pickersCarryTheirTitles_data();
    void pickersCarryTheirTitles();
    void textReadsInEachLook_data();
    void textReadsInEachLook();
    void lookPickerTakesTheNewLookAtOnce();
    void overlayBackgroundDrawsItsShape();
    void lookPictureLiesBehindTheTaskArea();
    void clicksAndKeysSelectOnScreen();
    void settingsOverlayClosesAsAUserExpects_data();
    void settingsOverlayClosesAsAUserExpects();
    void settingsOverlayReopensAtItsTop();
    void coverKeepsTheKeysFromTheList_data();
    void coverKeepsTheKeysFromTheList();

private:
    // A scene of this case's own.
    void load();
    // The scene no case changes, shared by the cases that only look at it:
    // loaded once, not once per row.
    void loadUntouched();
    void dropUntouched();
    // Chooses the look (5 the dark one, 0 the light one, -1 none stored)
    // and has the theme read it.
    static void useLook(int look);
    void buildList();
    QQuickItem *node(const QString &uid) const;
    bool clickNode(const QString &uid, const QString &modifier = QString());
    QStringList markers(bool multi) const;

    std::unique_ptr<TestDatabase> m_database;
    // Holds the scene made by load(); empty while a case works on the shared one.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The window of the current case, from either engine and not owned here. load() and
    // loadUntouched() set it together with m_layout.
    QQuickWindow *m_window = nullptr;
    // The root item of the container, from which the cases look up everything else and call the
    // QML functions.
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Lives across cases, unlike m_engine: cleanup() leaves it alone, and it goes with the next
    // load() or at the end of the run.
    std::unique_ptr<QQmlApplicationEngine> m_untouchedEngine;
    QQuickWindow *m_untouchedWindow = nullptr;
};

void ContainerScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // One moment for both steps, so that the tasks of the two fixtures are dated from the same
    // time.
    const QDateTime now = Clock::now();
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ContainerScreenTest::cleanupTestCase()
{
    // The shared scene outlives the cases, so it has to be dropped here, before the database goes.
    dropUntouched();
    m_database.reset();
}

void ContainerScreenTest::init()
{
    QSettings().clear();
}

void ContainerScreenTest::cleanup()
{
    // Taken down against the order of building: the view was given the model, the engine and the
    // window, so it goes first.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void ContainerScreenTest::load()
{
    // One window on the screen at a time: the pointer and the keys go to
    // this case's scene.
    dropUntouched();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
}

// Loads the shared scene on the first call or after a load() has dropped it; otherwise it only
// points the case at the scene already there.
void ContainerScreenTest::loadUntouched()
{
    if (!m_untouchedEngine) {
        m_untouchedEngine = std::make_unique<QQmlApplicationEngine>();
        m_untouchedWindow = kestrune::test::loadMainScene(*m_untouchedEngine);
    }
    // Set on every call, because the case before may have left these pointers on a scene of its
    // own that is gone by now.
    m_window = m_untouchedWindow;
    QVERIFY(m_window);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
}

void ContainerScreenTest::dropUntouched()
{
    m_untouchedEngine.reset();
    // Cleared with the engine, so that no pointer to the old window is handed out before the next
    // loading.
    m_untouchedWindow = nullptr;
}

// The value is written or removed first and the theme registered afterwards, since the registering
// is what reads it. -1 removes the key, which brings back the state of a program where no look was
// ever chosen.
void ContainerScreenTest::useLook(int look)
{
    const QString key = QStringLiteral("displayLibraryUIWindowsStyleV5Selection");
    if (look < 0)
        QSettings().remove(key);
    else
        QSettings().setValue(key, look);
    kestrune::test::registerTheme();
}

void ContainerScreenTest::everyRegionIsFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loadedBy"); // a root function that loads it on demand

    // Regions that must be there right after loading, without any call. They get an empty second
    // column and can share the untouched scene.
    const char *const always[] = {
        "mapBackground", "mapScrollView", "flickableItem", "mapContainer", "mapDropArea", "mapMouseArea",
        "mapExtRibbonBar", "searchFieldInputDesktop", "mapExtScopeBarFrame_", "mapExtScopeBar", "mapExtTopBar",
        "mapFilterBar", "mapExtButtonFilterBar", "projectDock_", "menu_content_", "projectDockOverlayShade_",
        "projectDock_Resizer_", "mapSideBarRight", "sbrInspectorLoader_", "mapExtPSInspector", "mapExtCSInspector",
        "mapExtDashboardInspector", "mapExtDashboardInspectorDetails", "mapExtRibbonBackstageLoader_", "cloudLoginPicker", "cloudSharePicker",
        "helpOverlayLoader_", "attachmentPreviewOverlay", "pickerBackgroundOverlay", "floatingActionButton",
        "singleClickTimer_", "ribbonLayoutItem", "contentAreaBackgroundColor"};
    for (const char *name : always)
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
    // The inspector and the settings panels come after start-up (or when
    // first shown): the main window preloads them.
    QTest::newRow("mapExtInspector") << "mapExtInspector"
                                     << "preloadInspector";
    QTest::newRow("mapExtPSInspectorDetails") << "mapExtPSInspectorDetails"
                                              << "preloadProjectInspector";
    QTest::newRow("mapExtCSInspectorDetails") << "mapExtCSInspectorDetails"
                                              << "preloadContextInspector";
    // The day bar's calendar comes with the inspector's preload, or when the
    // bar first opens it.
    QTest::newRow("mapExtDayBarCalendar") << "mapExtDayBarCalendar"
                                          << "preloadInspector";
    // This function shows the backstage as well as loading it; for the case it only matters that
    // the item exists afterwards.
    QTest::newRow("mapExtRibbonBackstage") << "mapExtRibbonBackstage"
                                           << "showRibbonBackstage";
    QTest::newRow("helpOverlay_") << "helpOverlay_"
                                  << "loadHelpOverlay";
    QTest::newRow("helpOverlayText_") << "helpOverlayText_"
                                      << "loadHelpOverlay";
}

void ContainerScreenTest::everyRegionIsFound()
{
    QFETCH(QString, name);
    QFETCH(QString, loadedBy);
    // A region loaded on demand is looked for in a scene of its own, where
    // nothing loaded it before.
    if (loadedBy.isEmpty())
        loadUntouched();
    else
        load();
    // The region must be missing at first. Otherwise the row would pass even if the function named
    // in it did nothing.
    if (!loadedBy.isEmpty()) {
        QVERIFY(!m_layout->findChild<QObject *>(name));
        QVERIFY(QMetaObject::invokeMethod(m_layout, loadedBy.toLatin1().constData()));
    }
    // Polled, because a region loaded on demand may appear only after the function has returned.
    QTRY_VERIFY2(m_layout->findChild<QObject *>(name), qPrintable(name));
}

// Looks for functions and properties by name in the root's meta object, then tries the settings
// overlays. Missing functions are collected, so that one run names them all, while a missing
// property ends the case at once.
void ContainerScreenTest::rootOffersEveryFunction()
{
    load();
    const char *const functions[] = {
        "initSideBarRight", "showSideBarRight", "hideSideBarRight", "toggleSideBarRight", "isSideBarRightVisible",
        "hideSettingsOverlays", "isSettingsOverlayVisible", "setTitleOptionsMenuEnabled",
        "setProjectSettingsOverlayEnabled", "setContextSettingsOverlayEnabled", "setDashboardSettingsOverlayEnabled",
        "showProjectSettingsOverlay", "showContextSettingsOverlay", "showDashboardSettingsOverlay",
        "showDashboardPickerForPanelUIDAt", "showSwimlanePickerForSwimlaneUIDAt", "showCloudLoginPicker",
        "showShareOnCloudPicker", "loadHelpOverlay", "unloadHelpOverlay", "showRibbonBackstage",
        "showRibbonBackstageSettings", "hideRibbonBackstage", "endMenuGridEdit", "saveScreenshot",
        "showAttachmentPreviewBase64Image", "preloadInspector", "preloadProjectInspector",
        "preloadContextInspector", "preloadDashboardInspector", "hideAllPicker", "updateWindowTitleBarRequested",
        "adjustMapWidth", "adjustMapHeight"};
    QStringList missing;
    const QMetaObject *meta = m_layout->metaObject();
    for (const char *function : functions) {
        bool found = false;
        // methodCount() includes inherited methods. Only the name is compared, so a function with
        // other arguments still counts as found.
        for (int i = 0; i < meta->methodCount() && !found; ++i)
            found = meta->method(i).name() == function;
        if (!found)
            missing << QLatin1String(function);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    const char *const properties[] = {
        "projectDockVisible", "ribbonBarVisible", "ribbonBarShowExpanded", "uiStyle", "libraryDarkUIStyle",
        "inspectorDarkUIStyle", "filterBarDarkUIStyle", "topBarDarkUIStyle", "actionBarDarkUIStyle",
        "librarySolidBackgroundColor_", "inspectorSolidBackgroundColor_", "filterBarSolidBackgroundColor_",
        "topBarSolidBackgroundColor_", "actionBarSolidBackgroundColor_", "statusBarTopInset",
        "navigationBarHeaderHeight", "navigationBarBottomInset", "isValidDropTarget", "inDragOperation"};
    for (const char *property : properties)
        QVERIFY2(meta->indexOfProperty(property) >= 0, property);
    // The settings overlays open one at a time and report it.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showContextSettingsOverlay"));
    QVERIFY(m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtCSInspector"))->isVisible());
    // A function written in QML hands its result back as a QVariant, so the return argument must
    // have that type.
    QVariant open;
    QVERIFY(QMetaObject::invokeMethod(m_layout, "isSettingsOverlayVisible", Q_RETURN_ARG(QVariant, open)));
    QVERIFY(open.toBool());
    // Nothing hides the context settings here; opening the project settings has to do it.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
    QVERIFY(!m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtCSInspector"))->isVisible());
    QVERIFY(QMetaObject::invokeMethod(m_layout, "hideSettingsOverlays"));
    QVERIFY(QMetaObject::invokeMethod(m_layout, "isSettingsOverlayVisible", Q_RETURN_ARG(QVariant, open)));
    QVERIFY(!open.toBool());
}

// Started, the container draws the glyphs of its faces out of sight, a face
// for two frames, and stops when it is through: the text is gone and no
// further frame asks again.
void ContainerScreenTest::glyphsAreDrawnOnceAfterStartUp()
{
    load();
    QQuickItem *warmup = m_layout->findChild<QQuickItem *>(QStringLiteral("glyphWarmup"));
    QVERIFY(warmup);
    // Gives the scene time to draw frames by itself: before start() none of them may count.
    QTest::qWait(100);
    QCOMPARE(warmup->property("calls").toInt(), 0);
    GlyphWarmup::start(m_layout);
    // Drawn out of sight.
    QVERIFY(warmup->mapRectToScene(QRectF(0, 0, 2000, 100)).right() < 0);
    // Taken from the item itself, so the count below follows when faces are added or removed.
    const int faces = warmup->property("faces").toList().size();
    QVERIFY(faces > 0);
    // Two calls for each face and one more at the end: with three faces that makes seven. Polled,
    // since the calls come with the frames.
    QTRY_COMPARE(warmup->property("calls").toInt(), 2 * faces + 1);
    QVERIFY(warmup->mapRectToScene(QRectF(0, 0, 2000, 100)).right() < 0);
    QVERIFY(!warmup->isVisible());
    QCOMPARE(warmup->property("text").toString(), QString());
    // Asks for one more frame and leaves it time to be drawn. An item that was still listening
    // would raise the count.
    m_window->requestUpdate();
    QTest::qWait(200);
    QCOMPARE(warmup->property("calls").toInt(), 2 * faces + 1);
}

// Goes through the tables of QmlNames::TaskView, each entry an object with a function or property
// name, and checks the loaded scene against them. A name changed on one side alone shows up here
// with its object.
void ContainerScreenTest::offersEveryNameTheViewUses()
{
    using namespace QmlNames::TaskView;
    loadUntouched();
    // The panels made after start-up are part of what the view reaches.
    kestrune::test::preloadPanels(m_layout);
    QStringList missing;
    // findChild() searches only below the item it is called on, so the root has to be answered
    // separately.
    const auto object = [this](const char *name) -> QObject * {
        if (QLatin1String(name) == QLatin1String(layoutItem))
            return m_layout;
        return m_layout->findChild<QObject *>(QLatin1String(name));
    };
    for (const Offer &offer : functions) {
        QObject *item = object(offer.object);
        bool found = false;
        // A null item skips the loop and leaves found false, so an object that is missing is
        // reported like a missing function.
        for (int i = 0; item && i < item->metaObject()->methodCount(); ++i)
            found = found || item->metaObject()->method(i).name() == offer.name;
        if (!found)
            missing << QLatin1String(offer.object) + QLatin1Char('.') + QLatin1String(offer.name) + QStringLiteral("()");
    }
    // The entry is reported without brackets, which tells it from a function in the same list.
    for (const Offer &offer : properties) {
        QObject *item = object(offer.object);
        if (!item || item->metaObject()->indexOfProperty(offer.name) < 0)
            missing << QLatin1String(offer.object) + QLatin1Char('.') + QLatin1String(offer.name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void ContainerScreenTest::pickersCarryTheirTitles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Object name and title of each picker. An empty title is an expectation too: such a picker
    // must not have one of its own at this point.
    const QList<QPair<const char *, const char *>> pickers{{"ribbonFullMenuPicker", "Menu"},
                                                           {"ribbonTaskStylePicker", "Task Style"},
                                                           {"ribbonSortPicker", "Auto Sort"},
                                                           {"ribbonTaskFilterPicker", "Filter"},
                                                           {"ribbonAutomatePicker", "Automate"},
                                                           {"ribbonImportPicker", "Import"},
                                                           {"scopeBarPicker", ""},
                                                           {"detailsTaskAutomatePicker", ""},
                                                           {"detailsProjectAutomatePicker", "Project"},
                                                           {"detailsContextAutomatePicker", "Context"},
                                                           {"manageCloudPicker", "Manage Cloud"},
                                                           {"sortProjectsPicker", "Sort Projects"},
                                                           {"sortContextsPicker", "Sort Contexts"},
                                                           {"focusActionPicker", "Focus Actions"},
                                                           {"projectsActionPicker", "Project Actions"},
                                                           {"contextsActionPicker", "Context Actions"},
                                                           {"actionBarActionPicker", "Actions"},
                                                           {"actionBarViewStylePicker", "View Style"},
                                                           {"actionBarGroupStylePicker", "Group Style"},
                                                           {"actionBarColumnStylePicker", "Column Style"},
                                                           {"actionBarViewFilterPicker", "Sort by"},
                                                           {"actionBarViewScalePicker", "Zoom Scale"},
                                                           {"dashboardPanelActionPicker", "Dashboard Actions"},
                                                           {"swimlaneActionPicker", "Swimlane Actions"},
                                                           {"uiStylePicker", "Theme"},
                                                           {"authorizePicker", ""},
                                                           {"taskReviewPicker", ""},
                                                           {"taskRepeatPicker", "Repeat Reminder"},
                                                           {"taskContextPicker", ""},
                                                           {"taskDurationPicker", "Set Duration"},
                                                           {"taskProtectionPicker", "Set Protection Level"},
                                                           {"taskProjectPicker", "Set Project"},
                                                           {"taskKanbanPicker", "Set Kanban Swim Lane"},
                                                           {"taskSubtasksPicker", "Subtasks"}};
    for (const auto &picker : pickers)
        QTest::newRow(picker.first) << QString::fromLatin1(picker.first) << QString::fromLatin1(picker.second);
}

void ContainerScreenTest::pickersCarryTheirTitles()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    loadUntouched();
    // The pickers are made after the first frame or when one is asked for;
    // made ahead here, in slices as after a start.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "makePickersAhead"));
    // The loader whose status tells when the pickers are done. They are made in slices, so looking
    // for one before that could fail by chance.
    auto *layer = m_layout->findChild<QQuickItem *>(QStringLiteral("optionPickerLayer"));
    QVERIFY(layer);
    // Loader.Ready: every picker made and set up.
    QTRY_COMPARE(layer->property("status").toInt(), 1);
    QQuickItem *picker = m_layout->findChild<QQuickItem *>(name);
    QVERIFY(picker);
    QCOMPARE(picker->property("title").toString(), title);
    // Making a picker ahead must not show it; the shared scene also has to stay as it was for the
    // next row.
    QVERIFY(!picker->isVisible());
}

// Texts on surfaces of their own read in either look: the option pickers
// (the authorize picker among them) and the settings overlays are white in
// both, the keyboard shortcut help and the settings' back button take the
// look's colours.
void ContainerScreenTest::textReadsInEachLook_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<bool>("dark");
    // Five surfaces in two looks make ten rows, each with a scene of its own.
    for (const QString &surface :
         {QStringLiteral("option picker"), QStringLiteral("shortcut help"), QStringLiteral("project settings"),
          QStringLiteral("authorize picker"), QStringLiteral("settings back button")}) {
        QTest::newRow(qPrintable(surface + QStringLiteral(", light look"))) << surface << false;
        QTest::newRow(qPrintable(surface + QStringLiteral(", dark look"))) << surface << true;
    }
}

// Each branch brings one surface on the screen in its own way and leaves the item to be judged in
// text. The part after the branches is common: the item must be shown properly, and its brightness
// must differ enough from the ground around it.
void ContainerScreenTest::textReadsInEachLook()
{
    QFETCH(QString, surface);
    QFETCH(bool, dark);
    // Before load(), so that the scene is built with this look from the start.
    useLook(dark ? 5 : 0);
    // Runs on every way out, also when a check fails and returns early. cleanup() empties the
    // settings but does not have the theme read them, so without this the next case would start
    // with the old look.
    const auto light = qScopeGuard([] { useLook(-1); });
    load();
    QQuickItem *text = nullptr;
    if (surface == QLatin1String("option picker")) {
        // Made as a start makes them after the first frame.
        QVERIFY(QMetaObject::invokeMethod(m_layout, "makePickers"));
        QQuickItem *picker = m_layout->findChild<QQuickItem *>(QStringLiteral("actionBarViewStylePicker"));
        QVERIFY(picker);
        // Shown by its property, not opened by a call: here only the colours matter, not how the
        // picker comes up.
        picker->setVisible(true);
        text = kestrune::test::findItemWithText(picker, QStringLiteral("View Style"));
    } else if (surface == QLatin1String("authorize picker")) {
        // Receives the answer of showPicker(), which is not examined; the visibility below is what
        // counts.
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(m_layout, "showPicker", Q_RETURN_ARG(QVariant, opened),
                                          Q_ARG(QVariant, QStringLiteral("authorizePicker")), Q_ARG(QVariant, 200),
                                          Q_ARG(QVariant, 120)));
        auto *picker = m_layout->findChild<QQuickItem *>(QStringLiteral("authorizePicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        // The level below the title reads as well as the title.
        QQuickItem *level = kestrune::test::findItem(picker, QStringLiteral("authorizeLevelLabel"));
        QVERIFY(level);
        // A frame of its own for the level, because the common part at the end judges only one
        // item, the title.
        const QImage shown = kestrune::test::grabFrame(m_window);
        QVERIFY2(kestrune::test::brightnessSpread(m_window, shown, level) >= kestrune::test::kReadableSpread,
                 "the level stands too close to its ground");
        text = kestrune::test::findItem(picker, QStringLiteral("authorizeTitle"));
    } else if (surface == QLatin1String("settings back button")) {
        QVERIFY(QMetaObject::invokeMethod(m_layout, "showRibbonBackstageSettings", Q_ARG(QVariant, QStringLiteral("GENERAL"))));
        QQuickItem *backstage = nullptr;
        // The inner brackets hold an assignment: each poll looks the item up again and keeps it,
        // until the backstage has been loaded.
        QTRY_VERIFY((backstage = m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBackstage"))));
        QQuickItem *back = nullptr;
        // More than one button can have this name. The one that is visible and has a width is the
        // one on the screen.
        for (QQuickItem *button : backstage->findChildren<QQuickItem *>(QStringLiteral("settingsBackButton"))) {
            if (button->isVisible() && button->width() > 0)
                back = button;
        }
        QVERIFY(back);
        text = kestrune::test::findItemWithText(back, QStringLiteral("BACK"));
    } else if (surface == QLatin1String("project settings")) {
        QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
        auto *overlay = m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspector"));
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isVisible());
        text = kestrune::test::findItemWithText(overlay, QStringLiteral("Project Settings"));
    } else {
        QVERIFY(QMetaObject::invokeMethod(m_layout, "loadHelpOverlay"));
        auto *overlay = m_layout->findChild<QQuickItem *>(QStringLiteral("helpOverlay_"));
        QVERIFY(overlay);
        // The page as the help file begins: a heading, a paragraph, a table.
        overlay->setProperty("helpText",
                             QStringLiteral("<h2>Keyboard Shortcuts</h2><div>Many tasks can be done faster.</div>"
                                            "<table><tr><td><b>Switch to View</b></td><td>Ctrl+1</td></tr></table>"));
        // Looked up from the root, after the page was set, so the judged item shows the text given
        // above.
        text = m_layout->findChild<QQuickItem *>(QStringLiteral("helpOverlayText_"));
    }
    QVERIFY(text);
    // The picture is named after the row, for example container-shortcut-help-dark.png. The
    // replacing works on a copy, as it changes the string it is called on.
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("container-%1-%2.png")
                      .arg(QString(surface).replace(QLatin1Char(' '), QLatin1Char('-')),
                           dark ? QLatin1String("dark") : QLatin1String("light")));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, text), QString());
    // The spread is measured in steps of brightness from 0 to 255 and compared with a limit shared
    // by all cases on legibility.
    const int spread = kestrune::test::brightnessSpread(m_window, frame, text);
    QVERIFY2(spread >= kestrune::test::kReadableSpread,
             qPrintable(QStringLiteral("the text stands only %1 of 255 from its ground").arg(spread)));
}

// The look picker stays open while the user picks a look: its balloon is
// drawn anew in the new look's colours, as its texts are, so the title reads
// on it at once.
void ContainerScreenTest::lookPickerTakesTheNewLookAtOnce()
{
    // Starts dark, so that the change to the light look below is a real one.
    useLook(5);
    const auto light = qScopeGuard([] { useLook(-1); });
    load();
    // Opened from the library's Look button, as the user opens it.
    QQuickItem *button = kestrune::test::findItem(m_layout, QStringLiteral("libraryLookButton"));
    QVERIFY(button);
    QVariant opened;
    // The button goes in as a QObject pointer inside a QVariant, the form in which a QML function
    // takes an object.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showLookPicker", Q_RETURN_ARG(QVariant, opened),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(button))));
    auto *picker = m_layout->findChild<QQuickItem *>(QStringLiteral("uiStylePicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QQuickItem *title = kestrune::test::findItemWithText(picker, QStringLiteral("Apply Theme"));
    QVERIFY(title);
    // Grabs a new frame on every call, since a frame from before the change would still show the
    // old colours. The title is the same item both times, so it has to survive the change.
    const auto spreadNow = [&](const QString &name) {
        const QImage frame = kestrune::test::grabFrame(m_window, name);
        return kestrune::test::brightnessSpread(m_window, frame, title);
    };
    // Checked in the first look too, so that a failure further down can be laid to the change and
    // not to the opening.
    QVERIFY(spreadNow(QStringLiteral("container-look-picker-dark.png")) >= kestrune::test::kReadableSpread);

    // Changes the look under the open picker, with neither the scene loaded again nor the picker
    // closed.
    useLook(0);
    QTRY_VERIFY(picker->isVisible());
    const int spread = spreadNow(QStringLiteral("container-look-picker-light.png"));
    QVERIFY2(spread >= kestrune::test::kReadableSpread,
             qPrintable(QStringLiteral("the title stands only %1 of 255 from its ground").arg(spread)));
}

void ContainerScreenTest::overlayBackgroundDrawsItsShape()
{
    load();
    // A fixed size, so that the overlay and the points probed in it do not depend on the size the
    // window opens with.
    m_window->resize(1280, 800);
    // The container holds some thirty overlays, hidden: only those shown
    // carry a canvas, which paints as soon as it is in the window.
    const QString canvasName = QStringLiteral("mapExtContainerOverlayBackgroundCanvas");
    // Canvases paint only in a window that is exposed, so the search for them waits for that.
    QTRY_VERIFY(m_window->isExposed());
    // Every canvas found must belong to something shown. The message names the item two levels up,
    // which is the one that carries the background.
    for (QQuickItem *canvas : kestrune::test::findItems(m_layout, canvasName))
        QVERIFY2(canvas->isVisible(), qPrintable(canvas->parentItem()->parentItem()->objectName()));
    QQuickItem *overlay = m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspector"));
    QVERIFY(overlay && !overlay->isVisible());
    // The hidden overlay has no canvas at all, not merely an invisible one; it has to get it on
    // being shown.
    QVERIFY(kestrune::test::findItems(overlay, canvasName).isEmpty());
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
    QVERIFY(overlay->isVisible());
    QImage frame;
    // One point lies a unit inside the corner of the bounding box, where the rounding leaves the
    // ground free, the other in the middle 30 units down. The two differ only once the shape has
    // been painted.
    const QPoint corner = overlay->mapToScene(QPointF(1, 1)).toPoint();
    const QPoint inside = overlay->mapToScene(QPointF(overlay->width() / 2, 30)).toPoint();
    // The rounded top corners leave the ground showing; the middle is filled.
    QTRY_VERIFY(!kestrune::test::sameColor((frame = kestrune::test::grabFrame(m_window)).pixelColor(inside),
                                           frame.pixelColor(corner), 10));
    // Grabbed again only to keep the picture under a name; the check of the title uses the last
    // frame from the polling.
    kestrune::test::grabFrame(m_window, QStringLiteral("container-project-settings-overlay.png"));
    QQuickItem *title = kestrune::test::findItemWithText(overlay, QStringLiteral("Project Settings"));
    QVERIFY(title);
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, title), QString());
}

// A look with a picture (the "Image" looks, or one chosen in the look's
// settings) shows it behind the tasks, each row on a light card of its own
// so that its title reads on the picture's dark parts too; without one, or
// when it is taken away, the look's colour shows there and the rows stand
// on it bare.
void ContainerScreenTest::lookPictureLiesBehindTheTaskArea()
{
    buildList();
    // A check that fails in buildList() returns only from there. This stops the case as well,
    // before it uses a view that may not exist.
    if (QTest::currentTestFailed())
        return;
    // A strong colour of the case's own, so that the probe cannot take the default ground for it.
    const QColor colour(QStringLiteral("#427afb"));
    m_view->setBackgroundColor(colour);
    QQuickItem *background = m_layout->findChild<QQuickItem *>(QStringLiteral("mapBackground"));
    QVERIFY(background);
    // Low in the task area, below the bars and the list's few rows.
    const QPoint spot = background->mapToScene(QPointF(background->width() / 2, background->height() - 40)).toPoint();
    // Proves first that the spot shows the background and no row or bar; the later probes at the
    // same spot depend on it.
    QTRY_VERIFY(kestrune::test::sameColor(kestrune::test::grabFrame(m_window).pixelColor(spot), colour, 10));
    // Fetched once and used through all three states: the cards belong to the rows and are
    // switched on and off, not made anew.
    const QList<QQuickItem *> cards = kestrune::test::findItems(m_layout, QStringLiteral("itemViewTreePictureCard"));
    QVERIFY(!cards.isEmpty());
    for (QQuickItem *card : cards)
        QVERIFY(!card->property("active").toBool());

    m_view->setBackgroundFromIntegratedImage(QStringLiteral("Sea 1"));
    QQuickItem *picture = kestrune::test::findItem(m_layout, QStringLiteral("mapBackgroundImage"));
    QVERIFY(picture);
    QTRY_VERIFY(picture->isVisible());
    QImage frame;
    // Waits for the pixels and not just for the visible property, because the picture may be drawn
    // some frames later.
    QTRY_VERIFY(!kestrune::test::sameColor((frame = kestrune::test::grabFrame(m_window)).pixelColor(spot), colour, 10));
    // The sea's deep blue lies at the bottom of the picture.
    const QColor shown = frame.pixelColor(spot);
    QVERIFY2(shown.blue() > shown.red() + 40, qPrintable(shown.name()));
    // Every task's row stands on its card, and its title reads.
    for (QQuickItem *card : cards) {
        // The card does not know its row, so the search climbs until an item has the property
        // isHeader. A property an item lacks reads as an invalid QVariant, which tells "not there"
        // from "false".
        const QQuickItem *row = card->parentItem();
        while (row && !row->property("isHeader").isValid())
            row = row->parentItem();
        QVERIFY(row);
        // A header row stays without a card even on the picture, so active must be the opposite of
        // isHeader.
        QCOMPARE(card->property("active").toBool(), !row->property("isHeader").toBool());
    }
    QQuickItem *title = kestrune::test::findItemWithText(m_layout, QStringLiteral("Choose tiles"));
    QVERIFY(title);
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("container-rows-on-the-sea.png"));
    QVERIFY2(kestrune::test::brightnessSpread(m_window, frame, title) >= kestrune::test::kReadableSpread,
             "a row's title does not read on the picture");

    // An empty name takes the picture away. The colour set at the beginning is not set again, so
    // it must have been kept beneath the picture.
    m_view->setBackgroundImage(QString(), false);
    QTRY_VERIFY(!picture->isVisible());
    QTRY_VERIFY(kestrune::test::sameColor(kestrune::test::grabFrame(m_window).pixelColor(spot), colour, 10));
    for (QQuickItem *card : cards)
        QVERIFY(!card->property("active").toBool());
}

// Builds the list step by step: scene, model, view, then the rows laid out by calls made here.
// Afterwards the window has the focus, so a case can click and type at once.
void ContainerScreenTest::buildList()
{
    load();
    m_window->resize(1280, 800);
    TaskViewParameters parameters(kProject);
    // By name, so that the order of the rows is fixed. The cases that press Down or click with
    // Shift depend on which task follows which.
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    // The model goes in before the style and the scale are set; the reset that follows clears
    // whatever these calls have laid out.
    m_view->setModel(m_model.get(), false);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    // The hand-laid list alone, on a scene the binding's build leaves empty.
    m_view->resetSceneView();
    // The header is made from index(-1, 0), which stands for the list itself and not for a task;
    // parseTree() gets the same index as the parent of the rows.
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             kProject, QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 0, 8);
    QVERIFY(root);
    // The rows start below the list's title row.
    AIActionMapWidget::LayoutState state;
    // parseTree() continues from the layout state, so the start has to be set before it runs.
    state.cursorY = 56;
    m_view->setLayoutState(state);
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(0, 50), QString(), 0);
    // Only now does the view take the nodes as its own list, with the header put in front of the
    // rows.
    m_view->adoptNodeLists(QList<QQuickItem *>{root} + m_view->nodes(), {}, {});
    // The side bar is opened here, because the selection case reads the note in it.
    QMetaObject::invokeMethod(m_layout, "showSideBarRight");
    QVERIFY(kestrune::test::focusWindow(m_window));
}

// Searches the nodes of the view by the task's uid and returns null if there is none. Empty
// entries in the list are passed over.
QQuickItem *ContainerScreenTest::node(const QString &uid) const
{
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

// Clicks a row with the real pointer, if wanted with a modifier key held down. Returns false when
// the row is missing, when the key could not be pressed or when the click failed.
bool ContainerScreenTest::clickNode(const QString &uid, const QString &modifier)
{
    QQuickItem *target = node(uid);
    if (!target)
        return false;
    // On the title, clear of the check box and the triangle.
    const QPoint point = target->mapToScene(QPointF(80, target->height() / 2)).toPoint();
    if (!modifier.isEmpty() && kestrune::test::xdotool({QStringLiteral("keydown"), modifier}) != 0)
        return false;
    // The result is kept instead of returned at once, because the key has to be released first.
    const bool clicked = kestrune::test::clickWithPointer(m_window, point);
    // Released after a failed click too. A modifier left down would change the meaning of every
    // later click and key.
    if (!modifier.isEmpty())
        kestrune::test::xdotool({QStringLiteral("keyup"), modifier});
    return clicked;
}

// Collects the uids of the rows whose marker is on: with multi false those marked as a single
// selection, with true those marked as part of several. Sorted, so that the result can be compared
// regardless of the order of the rows.
QStringList ContainerScreenTest::markers(bool multi) const
{
    QStringList uids;
    for (QQuickItem *each : m_view->nodes())
        if (each->property("isSelected").toBool() && each->property("isMultiSelected").toBool() == multi)
            uids << each->property("itemUID").toString();
    uids.sort();
    return uids;
}

// Follows one selection through four inputs: a click, one with Ctrl, one with Shift, and Down.
// After each it compares what the view reports with what the rows show, and each step starts from
// the selection the one before has left.
void ContainerScreenTest::clicksAndKeysSelectOnScreen()
{
    buildList();
    QQuickItem *note = m_layout->findChild<QQuickItem *>(QStringLiteral("mapSideBarRightNoteText"));
    QVERIFY(note);
    // What the view itself holds, sorted like the result of markers(), so that both can be
    // compared with the same list.
    const auto selected = [this]() {
        QStringList uids = m_view->getUIDListForSelection();
        uids.sort();
        return uids;
    };

    QVERIFY(clickNode(kCabinets));
    QCOMPARE(selected(), QStringList{kCabinets});
    // The markers are polled while the selection above is compared directly: the view knows it at
    // once, the rows may follow a little later.
    QTRY_COMPARE(markers(false), QStringList{kCabinets});

    QVERIFY(clickNode(kTiles, QStringLiteral("ctrl")));
    QStringList two{kCabinets, kTiles};
    // The uids are sorted as strings, so the expected list has to be sorted as well.
    two.sort();
    QCOMPARE(selected(), two);
    // Ctrl adds a task but leaves the current one where it was. The later steps build on that,
    // since both Shift and Down count from the current task.
    QCOMPARE(m_view->currentUID(), kCabinets);
    QTRY_COMPARE(markers(true), two);
    QCOMPARE(note->property("text").toString(), QStringLiteral("Multiple items selected."));

    // The picture: both rows with the multi-selection marker, the side bar
    // with its note.
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("container-multi-selection.png"));
    for (QQuickItem *shown : {note, node(kCabinets), node(kTiles)})
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, shown), QString());
    // Compares the middle of each bar with the colour the bar itself names. A property alone would
    // not show that something else is drawn over it.
    for (const QString &uid : two) {
        QQuickItem *marker = node(uid)->findChild<QQuickItem *>(QStringLiteral("itemViewTreeMultiSelectionBar"));
        QVERIFY(marker && marker->isVisible());
        const QPoint probe = marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2)).toPoint();
        QVERIFY2(kestrune::test::sameColor(frame.pixelColor(probe), marker->property("color").value<QColor>(), 8),
                 qPrintable(kestrune::test::colorText(frame.pixelColor(probe))));
    }
    // The counter-check on a row that is not selected: two units from its left edge the marker's
    // colour must not appear.
    QQuickItem *other = node(kElectrician);
    const QPoint ground = other->mapToScene(QPointF(2, other->height() / 2)).toPoint();
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(ground),
                                       node(kCabinets)
                                           ->findChild<QQuickItem *>(QStringLiteral("itemViewTreeMultiSelectionBar"))
                                           ->property("color")
                                           .value<QColor>(),
                                       8));

    // Shift-click above: the run from the current task up to the click.
    QVERIFY(clickNode(kElectrician, QStringLiteral("shift")));
    // All three are expected, the tiles chosen before among them.
    QStringList three{kCabinets, kElectrician, kTiles};
    three.sort();
    QCOMPARE(selected(), three);
    // The current task has not moved to the row clicked, so it remains the fixed end of the run.
    QCOMPARE(m_view->currentUID(), kCabinets);
    QTRY_COMPARE(markers(true), three);

    // Down replaces the selection with the task after the current one.
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    QCOMPARE(selected(), QStringList{kMeasure});
    QCOMPARE(m_view->currentUID(), kMeasure);
    QTRY_COMPARE(markers(false), QStringList{kMeasure});
    // No row may keep the marker of the multi-selection once a single task is left.
    QVERIFY(markers(true).isEmpty());
    // The inspector has its own count, which must follow as well; with one task the note about
    // several items goes away.
    QCOMPARE(m_layout->property("inspectorSelectionCount").toInt(), 1);
    QTRY_VERIFY(!note->isVisible());
    kestrune::test::grabFrame(m_window, QStringLiteral("container-one-selected.png"));
}

void ContainerScreenTest::settingsOverlayClosesAsAUserExpects_data()
{
    // Only a keyword for the way of closing; the case turns it into the input.
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("its Done button") << QStringLiteral("done");
    QTest::newRow("a click beside it") << QStringLiteral("beside");
    QTest::newRow("the list's title again") << QStringLiteral("title");
    QTest::newRow("another library tab") << QStringLiteral("tab");
}

// Opens the project settings by a click on the title, closes them in the way the row names and
// opens them once more. The second opening shows that the closing has left the title usable.
void ContainerScreenTest::settingsOverlayClosesAsAUserExpects()
{
    QFETCH(QString, how);
    load();
    m_window->resize(1280, 800);
    // Keys typed later go to the window that has the focus, so this comes before any input.
    QVERIFY(kestrune::test::focusWindow(m_window));
    QQuickItem *overlay = m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspector"));
    // The title's area: it takes the click however long the title is.
    QQuickItem *title = kestrune::test::findItem(m_layout, QStringLiteral("topBarTitleArea"));
    QVERIFY(overlay && title);
    // Worked out on each call, so that an item which has moved in the meantime is still hit in its
    // middle.
    const auto centre = [](QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    // A click on the list's title opens the settings of the shown list.
    QTRY_VERIFY(title->isVisible() && title->width() > 0);
    QVERIFY(kestrune::test::clickWithPointer(m_window, centre(title)));
    QTRY_VERIFY(overlay->isVisible());
    QQuickItem *done = overlay->findChild<QQuickItem *>(QStringLiteral("settingsOverlayDoneButton"));
    // Required in every row, not only in the one that clicks it, as a sign that the panel has its
    // contents.
    QVERIFY(done && done->isVisible());
    kestrune::test::grabFrame(m_window, QStringLiteral("container-settings-open-") + how + QStringLiteral(".png"));

    if (how == QLatin1String("escape")) {
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    } else if (how == QLatin1String("done")) {
        QVERIFY(kestrune::test::clickWithPointer(m_window, centre(done)));
    } else if (how == QLatin1String("beside")) {
        // Below the top bar, left of the overlay: the task area.
        const QPoint beside = overlay->mapToScene(QPointF(-20, 120)).toPoint();
        // If the overlay reached to the left edge, the point would lie outside the window and the
        // click would test nothing.
        QVERIFY(beside.x() > 0);
        QVERIFY(kestrune::test::clickWithPointer(m_window, beside));
    } else if (how == QLatin1String("title")) {
        QVERIFY(kestrune::test::clickWithPointer(m_window, centre(title)));
    } else {
        QQuickItem *library = m_layout->findChild<QQuickItem *>(QStringLiteral("menu_content_"));
        QVERIFY(library);
        // Sets whichever tab is not the current one: 1 becomes 2, everything else becomes 1.
        // Setting the same value would signal no change and close nothing.
        const int tab = library->property("selectedTab").toInt();
        QVERIFY(library->setProperty("selectedTab", tab == 1 ? 2 : 1));
    }
    QTRY_VERIFY(!overlay->isVisible());
    // The keys are the list's again: a second Escape has nothing to close,
    // and the title opens the settings once more.
    QVERIFY(kestrune::test::clickWithPointer(m_window, centre(title)));
    // Visible again, with no press in between that could have been swallowed.
    QTRY_VERIFY(overlay->isVisible());
}

void ContainerScreenTest::settingsOverlayReopensAtItsTop()
{
    load();
    // Lower than in the other cases, so that the settings do not fit and can be scrolled.
    m_window->resize(1280, 600);
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
    QQuickItem *overlay = m_layout->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspector"));
    QVERIFY(overlay && overlay->isVisible());
    QQuickItem *scroller = overlay->findChild<QQuickItem *>(QStringLiteral("projectSettingsFlickable"));
    QVERIFY(scroller);
    // The contents must exceed the view by more than 200, so that the position set next is one the
    // user could scroll to. Polled, as the height grows while the panel is laid out.
    QTRY_VERIFY(scroller->property("contentHeight").toReal() > scroller->height() + 200);
    QVERIFY(scroller->setProperty("contentY", 200));
    QQuickItem *name = overlay->findChild<QQuickItem *>(QStringLiteral("projectTitleInput"));
    QVERIFY(name);
    QVERIFY(QMetaObject::invokeMethod(m_layout, "hideSettingsOverlays"));
    QVERIFY(!overlay->isVisible());
    // Opened again, the panel starts at the project's name.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
    // The same scroller as before the closing, so the position has been reset and does not come
    // from a new item.
    QCOMPARE(scroller->property("contentY").toReal(), 0.0);
    // The visible part of the panel in scene coordinates. The name has to lie completely inside
    // it, which the position alone would not prove.
    const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    QVERIFY(shown.contains(name->mapRectToScene(QRectF(0, 0, name->width(), name->height()))));
}

void ContainerScreenTest::coverKeepsTheKeysFromTheList_data()
{
    // First what covers the list, then the way it is taken away again.
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("how");
    QTest::newRow("backstage, Escape") << QStringLiteral("backstage") << QStringLiteral("escape");
    QTest::newRow("backstage, its back entry") << QStringLiteral("backstage") << QStringLiteral("back");
    QTest::newRow("keyboard help, Escape") << QStringLiteral("help") << QStringLiteral("escape");
    QTest::newRow("look picker, Escape") << QStringLiteral("picker") << QStringLiteral("escape");
}

// Presses Down twice, once with something over the list and once after it has gone. The first
// press must change nothing, the second must move the selection, which also proves that the key
// does reach the window.
void ContainerScreenTest::coverKeepsTheKeysFromTheList()
{
    QFETCH(QString, cover);
    QFETCH(QString, how);
    buildList();
    QVERIFY(clickNode(kCabinets));
    QCOMPARE(m_view->getUIDListForSelection(), QStringList{kCabinets});
    // Checked before the cover comes, so that the wait for true further down really observes a
    // change.
    QVERIFY(!m_layout->property("tasksCovered").toBool());

    // Something stands over the list: Down typed now does not move the
    // selection (nor would Delete delete the task), and the container says
    // so to the menu bar, which holds its own Delete back.
    if (cover == QLatin1String("backstage")) {
        QVERIFY(QMetaObject::invokeMethod(m_layout, "showRibbonBackstage"));
    } else if (cover == QLatin1String("help")) {
        QVERIFY(QMetaObject::invokeMethod(m_layout, "loadHelpOverlay"));
    } else {
        QQuickItem *lookButton = m_layout->findChild<QQuickItem *>(QStringLiteral("menu_content_"));
        QVERIFY(lookButton);
        // The picker is handed the item it is opened from; the value it returns is not asked for
        // here.
        QVERIFY(QMetaObject::invokeMethod(m_layout, "showLookPicker", Q_ARG(QVariant, QVariant::fromValue(lookButton))));
    }
    // Down may be pressed only once the cover is up. A press before that would rightly go to the
    // list and fail the case.
    QTRY_VERIFY(m_layout->property("tasksCovered").toBool());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    // That nothing happens cannot be polled for, so the case allows a late reaction some time
    // before it compares.
    QTest::qWait(100);
    QCOMPARE(m_view->getUIDListForSelection(), QStringList{kCabinets});

    if (how == QLatin1String("escape")) {
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    } else {
        // Looked up only now, with the backstage open.
        QQuickItem *back = m_layout->findChild<QQuickItem *>(QStringLiteral("backstageBackButton"));
        QVERIFY(back);
        QVERIFY(kestrune::test::clickWithPointer(
            m_window, back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint()));
    }
    // The next press has to wait for this, or it could still be taken by the cover on its way out.
    QTRY_VERIFY(!m_layout->property("tasksCovered").toBool());
    // Gone, it leaves the keys to the list.
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    // The task after the cabinets, the same step that Down makes in the selection case: the list
    // goes on from where it stood, and the press held back earlier is not made up for.
    QTRY_COMPARE(m_view->getUIDListForSelection(), QStringList{kMeasure});
}

KESTRUNE_TEST(ContainerScreenTest)
#include "containerscreentest.moc"
