/*
 * Loads the program's main QML scene and works its ribbon with pointer clicks, then compares item
 * properties, emitted signals and the pixels of grabbed frames with what the view should show. One
 * database is filled once for the class, while load() builds engine, window, model and view into
 * members that item() and click() read. A case has to call load() before it looks up an item,
 * since without a window item() gives null and click() gives false. Between rows cleanup() records
 * whether the scene may stay and init() acts on that record, so rows of some functions share a
 * scene. Positions are computed in scene units and multiplied by the device pixel ratio before a
 * frame is read.
 */
#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace KitchenFixture;

// The ribbon of the program's container over the kitchen project, clicked
// with the pointer: the VIEW buttons switch the view and mark themselves,
// the task style picker opens at its button, and the backstage shows the
// information panel.
class RibbonScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void viewButtonsSwitchTheStyle_data();
    void viewButtonsSwitchTheStyle();
    void taskStylePickerOpensAtItsButton();
    void backstageShowsTheInformationPanel();
    void buttonIconsDrawnInEachLook_data();
    void buttonIconsDrawnInEachLook();
    void stateIconsFollowTheView_data();
    void stateIconsFollowTheView();
    void chosenTabIsMarked_data();
    void chosenTabIsMarked();
    void helpTabAtFirstRunSize();
    void listTitleWholeOrNotAtAll_data();
    void listTitleWholeOrNotAtAll();
    void compactTabMenuSwitchesTabs_data();
    void ribbonPickersReportTheChoice_data();
    void pickerRowsReadableInEachLook_data();
    void pickerRowsReadableInEachLook();
    void ribbonPickersReportTheChoice();
    void compactTabMenuSwitchesTabs();
    void optionPickersStandInPlaceAtOnce_data();
    void optionPickersStandInPlaceAtOnce();

private:
    // The program's scene at that window size, the kitchen list shown. A
    // row of a function that sets every state it looks at itself gets the
    // scene the row before left, with its pop-ups closed.
    void load(int width = 1260, int height = 800);
    void dropScene();
    // Searches the scene afresh at each call and hands out a borrowed pointer, good until the
    // scene is dropped.
    QQuickItem *item(const char *name) const;
    bool click(const char *name) const;

    // The order of these members matters: they are destroyed in reverse, so the view goes before
    // the model, the model before the engine, and the database last. dropScene() keeps the same
    // order by hand.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Borrowed from the scene that m_engine loaded, so it is nulled whenever the engine goes. Null
    // also tells load() and cleanup() that there is no scene to reuse.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    QByteArray m_sceneKeptFor; // the function whose next row may use the scene
};

// Runs once. When a check here fails, Qt Test skips the test functions, so no case meets a
// half-filled database.
void RibbonScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The fixture gets a fixed moment instead of the clock. It returns a text, and an empty one
    // means success.
    const QString problem = populate(m_database->db(), QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The scene goes before the database because the model was built on m_database->db(). There can
// still be a scene here: the last function is one whose rows share, so its last passed row leaves
// one behind.
void RibbonScreenTest::cleanupTestCase()
{
    dropScene();
    m_database.reset();
}

// Keeps the scene when the row before belonged to the same function and cleanup() wrote that
// function's name down. After the last row of viewButtonsSwitchTheStyle the name no longer matches
// taskStylePickerOpensAtItsButton, so that case starts without a scene. An empty name matches no
// function.
void RibbonScreenTest::init()
{
    if (m_sceneKeptFor != QTest::currentTestFunction())
        dropScene();
    // Each row starts from empty settings, so a look or a picker choice stored earlier does not
    // reach it. Cases that need a setting write it after this and before load().
    QSettings().clear();
}

void RibbonScreenTest::cleanup()
{
    // These functions set the tab, the view's sort, filter and preview
    // lines before they look, and close what they open; the view buttons
    // start from the list, which the next row gets back. A passed row
    // leaves its scene to the next one. Any other case starts afresh, and
    // so does the row after a failure.
    static const QByteArrayList sharing{"viewButtonsSwitchTheStyle", "stateIconsFollowTheView",
                                        "compactTabMenuSwitchesTabs", "ribbonPickersReportTheChoice",
                                        "optionPickersStandInPlaceAtOnce"};
    // The name serves both as the key into the list above and as the mark that init() compares for
    // the next row.
    const QByteArray function = QTest::currentTestFunction();
    // All three conditions are needed: a window to hand on, a row without a failure, and a
    // function that resets its own state. A function added to the list must set whatever it later
    // checks, because load() resets just the pickers, the view style and the focus on a reused
    // scene.
    if (m_window && !QTest::currentTestFailed() && sharing.contains(function))
        m_sceneKeptFor = function;
    else
        dropScene();
    // Cleared a second time so that what this row stored, such as the picker's last selection,
    // does not outlast the class.
    QSettings().clear();
}

// Tears the scene down from its user to its owner: the view was given the model, the engine and
// the window, so it goes first. The window pointer is cleared once the engine is gone, and the
// name with it, so that init() cannot take a dropped scene for a kept one. With no scene loaded
// the calls do nothing.
void RibbonScreenTest::dropScene()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
    m_sceneKeptFor.clear();
}

// Leaves a focused window of the given size with the list shown, either by resetting the present
// scene or by building a new one. A failed check in here returns from load() alone: the calling
// case runs on with the failure recorded, which is why item() and click() cope with a missing
// window.
void RibbonScreenTest::load(int width, int height)
{
    // The size is part of the match. The second row of compactTabMenuSwitchesTabs asks for 900 by
    // 650 again and reuses the window, while another size falls through to a full rebuild.
    if (m_window && m_window->width() == width && m_window->height() == height) {
        QQuickItem *layout = item("mapLayoutItem");
        QVERIFY(layout);
        // A picker left open would lie over the ribbon with its shade and take the next click, so
        // both must be gone before the row starts.
        QVERIFY(QMetaObject::invokeMethod(layout, "hideAllPicker"));
        QTRY_VERIFY(!item("pickerBackgroundOverlay")->isVisible());
        // The view button rows end in another style, kanban for example with 4. The list is asked
        // for just when it is not shown already.
        if (m_view->mapStyle() != AIActionMapWidget::TaskListStyle)
            m_view->viewAsList(-1);
        QTRY_COMPARE(int(m_view->mapStyle()), int(AIActionMapWidget::TaskListStyle));
        QVERIFY(kestrune::test::focusWindow(m_window));
        return;
    }
    // A scene of another size is taken down whole before its members are filled again, the view
    // ahead of the engine it uses.
    dropScene();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    // By default wide enough for the whole tab strip beside the library
    // and inspector.
    m_engine->rootContext()->setContextProperty(QLatin1String(QmlNames::MainWindow::windowWidth), width);
    m_engine->rootContext()->setContextProperty(QLatin1String(QmlNames::MainWindow::windowHeight), height);
    // The window takes its width from the context property, so this waits until the new value has
    // reached it. Positions read earlier could belong to the old layout.
    QTRY_COMPARE(m_window->width(), width);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The model's parameters and the view below must name the same project, hence kProject in both
    // places.
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProject));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setModel(m_model.get(), false);
    m_view->viewAsList(-1);
    m_view->setQMLRibbonUIShowExpanded(true);
    QVERIFY(kestrune::test::focusWindow(m_window));
    QQuickItem *ribbon = item("mapExtRibbonBar");
    QVERIFY(ribbon);
    // Either form of the ribbon counts as ready: the tab strip in a wide window, or the menu
    // button that replaces it in a narrow one such as 900. Waiting for the VIEW tab alone would
    // time out there.
    QTRY_VERIFY2((item("ribbonTabVIEW") && item("ribbonTabVIEW")->isVisible())
                     || (item("ribbonButtonFullMenu") && item("ribbonButtonFullMenu")->isVisible()),
                 qPrintable(QStringLiteral("ribbon %1 wide in a window %2 wide")
                                .arg(ribbon->width())
                                .arg(m_window->width())));
    // The pointer finds the ribbon where it is drawn.
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
}

QQuickItem *RibbonScreenTest::item(const char *name) const
{
    // No scene after a failed load: the case fails on the missing item.
    if (!m_window)
        return nullptr;
    return kestrune::test::findItem(m_window->contentItem(), QLatin1String(name));
}

// Presses the middle of the named item and returns false when it is missing or hidden, so a
// QVERIFY around it fails at once rather than clicking whatever lies at that place.
bool RibbonScreenTest::click(const char *name) const
{
    QQuickItem *target = item(name);
    if (!target || !target->isVisible())
        return false;
    // Scene units, which the pointer uses, so no pixel ratio is applied. An item 80 by 30 whose
    // corner is at 100,10 is clicked at 140,25.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return kestrune::test::clickWithPointer(m_window, centre.toPoint());
}

// The numbers are compared with mapStyle() after the click. The list has no row because it is the
// state load() starts from and the one each button has to take the mark away from.
void RibbonScreenTest::viewButtonsSwitchTheStyle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("style");
    QTest::newRow("kanban") << "ribbonButtonViewKanban" << 4;
    QTest::newRow("mind map") << "ribbonButtonViewMindMap" << 0;
    QTest::newRow("wbs") << "ribbonButtonViewWBS" << 1;
    QTest::newRow("matrix") << "ribbonButtonViewEisenhower" << 5;
    QTest::newRow("gantt") << "ribbonButtonViewGantt" << 6;
}

void RibbonScreenTest::viewButtonsSwitchTheStyle()
{
    QFETCH(QString, button);
    QFETCH(int, style);
    load();
    QVERIFY(click("ribbonTabVIEW"));
    QQuickItem *ribbon = item("mapExtRibbonBar");
    // The view buttons stand on the VIEW panel, which shows some time after the tab is clicked.
    // The message carries the tab, the expanded state and the geometry, so a timeout tells a
    // missed click from a collapsed ribbon.
    QTRY_VERIFY2(item("ribbonButtonViewList") && item("ribbonButtonViewList")->isVisible(),
                 qPrintable(QStringLiteral("tab %1 expanded %2 height %3 at %4,%5")
                                .arg(ribbon->property("selectedTab").toString())
                                .arg(ribbon->property("showExpanded").toBool())
                                .arg(ribbon->height())
                                .arg(item("ribbonTabVIEW")->mapToScene(QPointF(0, 0)).x())
                                .arg(item("ribbonTabVIEW")->mapToScene(QPointF(0, 0)).y())));
    // The mark must start on the list, otherwise its absence after the click would prove nothing.
    QVERIFY(item("ribbonButtonViewList")->property("selected").toBool());
    QVERIFY(click(button.toLatin1().constData()));
    QTRY_COMPARE(int(m_view->mapStyle()), style);
    QQuickItem *pressed = item(button.toLatin1().constData());
    QTRY_VERIFY(pressed->property("selected").toBool());
    QVERIFY(!item("ribbonButtonViewList")->property("selected").toBool());
    // The pixels are compared for the kanban row alone; the other styles end with the property
    // checks.
    if (style != 4)
        return;
    // The marked button is drawn in the selection colour, the list's not.
    QImage frame;
    // Repeats until a frame can be grabbed, then takes a second one under a file name as the
    // picture to measure.
    QTRY_VERIFY(!(frame = kestrune::test::grabFrame(m_window)).isNull());
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("ribbon-view-kanban.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, pressed), QString());
    // Reads a point 3 units in from the item's corner, clear of the icon and the caption. At a
    // pixel ratio of 2 that is 6 pixels into the button. The frame is captured by reference, so
    // the lambda sees the one last grabbed.
    const auto pixel = [&frame, this](QQuickItem *target) {
        const QPointF corner = target->mapToScene(QPointF(3, 3)) * m_window->effectiveDevicePixelRatio();
        return frame.pixelColor(corner.toPoint());
    };
    QVERIFY(!kestrune::test::sameColor(pixel(pressed), pixel(item("ribbonButtonViewList")), 10));
}

// Follows one choice through the picker: the row clicked makes the view emit a signal, the handler
// connected here changes the preview lines, and the row's index is stored in the settings.
void RibbonScreenTest::taskStylePickerOpensAtItsButton()
{
    load();
    // The main window turns the choice into the preview lines.
    connect(m_view.get(), &AIActionMapWidget::showActionsCompact, m_view.get(),
            [this] { m_view->setNumberOfPreviewLines(0); });
    // Starts from 2 lines so that the change to 0 after the click can be seen.
    m_view->setNumberOfPreviewLines(2);
    QVERIFY(click("ribbonTabTASKS"));
    QQuickItem *button = item("ribbonButtonTaskStyle");
    QTRY_VERIFY(button && button->isVisible());
    QVERIFY(click("ribbonButtonTaskStyle"));
    QQuickItem *picker = item("ribbonTaskStylePicker");
    QTRY_VERIFY(picker->isVisible());
    // Below the button and across its middle.
    const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF shown = picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height()));
    // One unit of overlap is allowed for rounding: with the button's bottom at 90 the picker may
    // start at 89, not at 88.
    QVERIFY(shown.top() >= at.bottom() - 1);
    QVERIFY(shown.left() <= at.center().x() && shown.right() >= at.center().x());
    QCOMPARE(item("ribbonTaskStylePickerRow2")->property("visible").toBool(), true);
    kestrune::test::grabFrame(m_window, QStringLiteral("ribbon-task-style-picker.png"));
    QVERIFY(click("ribbonTaskStylePickerRow1"));
    QTRY_COMPARE(m_view->numberOfPreviewLines(), 0);
    QVERIFY(!picker->isVisible());
    // The settings keep the row's index and not the number of lines: row 1 stores 1 while the view
    // goes to 0 lines.
    QCOMPARE(QSettings().value(QStringLiteral("displayTaskShowPreviewLastSelection")).toInt(), 1);
}

// Goes in two steps, since the information panel's items are reached through the entry that the
// FILE tab brings up. Both waits are for items that appear after a click.
void RibbonScreenTest::backstageShowsTheInformationPanel()
{
    load();
    QVERIFY(click("ribbonTabFILE"));
    QTRY_VERIFY(item("backstageAboutEntry"));
    QVERIFY(click("backstageAboutEntry"));
    QTRY_VERIFY(item("infoDeviceDimensions") && item("infoDeviceDimensions")->isVisible());
    // Checks the form of the text, two values parted by " x ", and leaves the values themselves
    // open.
    QVERIFY(item("infoDeviceDimensions")->property("text").toString().contains(QStringLiteral(" x ")));
    QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("backstage-information.png"));
    for (const char *name : {"infoAboutDeviceHeader", "infoDeviceDimensions", "infoAboutProductName"})
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, item(name)), QString());
}

void RibbonScreenTest::buttonIconsDrawnInEachLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light look") << false;
    QTest::newRow("dark look") << true;
}

// Walks five tabs and holds every ribbon button found on them to three demands: its picture fits
// the look, it is really drawn, and it stands off the button's ground.
void RibbonScreenTest::buttonIconsDrawnInEachLook()
{
    QFETCH(bool, dark);
    // The look has to be stored before the theme is registered and the scene loaded. This function
    // does not share scenes, so load() builds a new one for each row and nothing is left over from
    // the other look.
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), dark ? 5 : 0);
    kestrune::test::registerTheme();
    load();
    int checked = 0;
    for (const char *tab : {"TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"}) {
        QVERIFY(click(qPrintable(QStringLiteral("ribbonTab") + QLatin1String(tab))));
        QQuickItem *panel = item(qPrintable(QStringLiteral("ribbonPanel") + QLatin1String(tab)));
        QTRY_VERIFY(panel && panel->isVisible());
        QList<QQuickItem *> buttons;
        for (QQuickItem *child : panel->childItems())
            if (child->objectName().startsWith(QLatin1String("ribbonButton")))
                buttons.append(child);
        // A floor for each panel. With no buttons found the loops below would run zero times and
        // pass.
        QVERIFY(buttons.size() >= 6);
        // Every icon has loaded before the frame is taken.
        for (QQuickItem *button : qAsConst(buttons)) {
            QQuickItem *icon = kestrune::test::findItem(button, QStringLiteral("ribbonButtonIcon"));
            QVERIFY2(icon, qPrintable(button->objectName()));
            // Status 1 is Image.Ready in QML. A frame grabbed while a picture is still loading
            // would show an empty button and fail the drawing check.
            QTRY_COMPARE(icon->property("status").toInt(), 1);
        }
        const QImage frame = kestrune::test::grabFrame(
            m_window, QStringLiteral("ribbon-icons-%1-%2.png").arg(dark ? "dark" : "light", QString::fromLatin1(tab).toLower()));
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        for (QQuickItem *button : qAsConst(buttons)) {
            QQuickItem *icon = kestrune::test::findItem(button, QStringLiteral("ribbonButtonIcon"));
            QQuickItem *marker = kestrune::test::findItem(button, QStringLiteral("ribbonButtonDropMarker"));
            const QString name = button->objectName();
            // Works both ways: the dark look must use a picture with "White" in its address, and
            // the light look must not.
            QCOMPARE(icon->property("source").toUrl().toString().contains(QLatin1String("White")), dark);
            // A point 2 units inside the corner gives the button's fill, which the strokes are
            // measured against.
            const QColor ground = frame.pixelColor((button->mapToScene(QPointF(2, 2)) * ratio).toPoint());
            for (QQuickItem *drawing : {icon, marker}) {
                // A hidden drop marker is passed over, so a button without one is judged by its
                // icon alone.
                if (!drawing->isVisible())
                    continue;
                // Drawn: the glyph's strokes show on the button, inside the window.
                const QString problem = kestrune::test::shownProblem(m_window, frame, drawing);
                QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
                // And not faint: its strongest stroke stands well off the
                // ground the button is drawn on.
                const QRectF area = drawing->mapRectToScene(QRectF(0, 0, drawing->width(), drawing->height()));
                // Takes the largest lightness difference found in the drawing's area, on a scale
                // of 0 to 255, because smoothed edges and empty pixels would pull an average down.
                // On a ground of 245 a darkest stroke of 60 gives 185 and passes, while one of 160
                // gives 85 and fails.
                int contrast = 0;
                for (int y = qRound(area.top() * ratio); y < qRound(area.bottom() * ratio); ++y)
                    for (int x = qRound(area.left() * ratio); x < qRound(area.right() * ratio); ++x)
                        contrast = std::max(contrast, std::abs(frame.pixelColor(x, y).lightness() - ground.lightness()));
                QVERIFY2(contrast >= 100, qPrintable(QStringLiteral("%1 %2: contrast %3 on %4")
                                                         .arg(name, drawing->objectName())
                                                         .arg(contrast)
                                                         .arg(kestrune::test::colorText(ground))));
            }
            ++checked;
        }
    }
    // The total over the five tabs. It has to be changed along with the ribbon when a button is
    // added or removed, and it catches a button that vanished from a panel still holding 6.
    QCOMPARE(checked, 41);

    // The inspector button, marked while the inspector shows, keeps its
    // glyph on its ground.
    item("mapExtRibbonBar")->setProperty("inspectorVisible", true);
    QQuickItem *glyph = item("ribbonInspectorGlyph");
    QVERIFY(glyph);
    QTRY_VERIFY(item("ribbonButtonInspector")->property("isSelected").toBool());
    const QImage frame = kestrune::test::grabFrame(m_window);
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, glyph), QString());
}

// Each row pairs a state with the picture names it must lead to. A filter of 7 stands for no
// filter; preview lines of -1, 0 and 2 stand for single line, compact and expanded.
void RibbonScreenTest::stateIconsFollowTheView_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("previewLines");
    QTest::addColumn<QString>("filterPicture");
    QTest::addColumn<QString>("stylePicture");
    QTest::newRow("no filter, single line") << 7 << -1 << "ToolbarAIDFilterOff"
                                            << "RibbonTaskStyleSingleLine";
    QTest::newRow("decision and intelligent action, compact") << 12 << 0 << "ToolbarAIDFilterAI"
                                                              << "RibbonTaskStyleCompact";
    QTest::newRow("decision, expanded") << 4 << 2 << "ToolbarAIDFilterD"
                                        << "RibbonTaskStyleExpanded";
}

void RibbonScreenTest::stateIconsFollowTheView()
{
    QFETCH(int, filter);
    QFETCH(int, previewLines);
    QFETCH(QString, filterPicture);
    QFETCH(QString, stylePicture);
    load();
    m_view->setAidflag(filter);
    // The filter's icon is refreshed by this separate call after the flag is set. The preview
    // lines below need no such call for their icon to follow.
    m_view->updateRibbonAIDFilterIcon();
    m_view->setNumberOfPreviewLines(previewLines);
    QVERIFY(click("ribbonTabTASKS"));
    const QList<QPair<const char *, QString>> buttons{{"ribbonButtonAIDFilter", filterPicture},
                                                      {"ribbonButtonTaskStyle", stylePicture}};
    for (const auto &[name, picture] : buttons) {
        QQuickItem *icon = kestrune::test::findItem(item(name), QStringLiteral("ribbonButtonIcon"));
        QVERIFY(icon);
        // The address is put together from the table's name: "ToolbarAIDFilterD" becomes
        // qrc:/Elements/png/ToolbarAIDFilterD24px.png.
        QTRY_COMPARE(icon->property("source").toUrl().toString(),
                     QStringLiteral("qrc:/Elements/png/") + picture + QStringLiteral("24px.png"));
        QTRY_COMPARE(icon->property("status").toInt(), 1);
    }
    // One frame serves both buttons, so it is taken after the loop above has seen both pictures
    // loaded.
    const QImage frame = kestrune::test::grabFrame(m_window);
    for (const auto &[name, picture] : buttons) {
        QQuickItem *icon = kestrune::test::findItem(item(name), QStringLiteral("ribbonButtonIcon"));
        QVERIFY2(kestrune::test::shownProblem(m_window, frame, icon).isEmpty(), name);
    }
    // A filter in force marks its button.
    QCOMPARE(item("ribbonButtonAIDFilter")->property("selected").toBool(), filter != 7);
}

void RibbonScreenTest::chosenTabIsMarked_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light look") << false;
    QTest::newRow("dark look") << true;
}

// Compares the chosen tab with one that is not chosen, first by properties, then by pixels of one
// frame, and at the end checks a tab in its hovered state.
void RibbonScreenTest::chosenTabIsMarked()
{
    QFETCH(bool, dark);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), dark ? 5 : 0);
    kestrune::test::registerTheme();
    load();
    QVERIFY(item("ribbonTabVIEW"));
    QVERIFY(click("ribbonTabVIEW"));
    QQuickItem *chosen = item("ribbonTabVIEW");
    QQuickItem *other = item("ribbonTabSHARE");
    QTRY_VERIFY(chosen->property("isSelected").toBool());
    QQuickItem *mark = kestrune::test::findItem(chosen, QStringLiteral("ribbonTabSelectionMark"));
    QVERIFY(mark && mark->isVisible());
    QVERIFY(!kestrune::test::findItem(other, QStringLiteral("ribbonTabSelectionMark"))->isVisible());
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("ribbon-chosen-tab-%1.png").arg(dark ? "dark" : "light"));
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const auto pixel = [&](QQuickItem *on, QPointF at) { return frame.pixelColor((on->mapToScene(at) * ratio).toPoint()); };
    // Adds up the differences of the three channels, so the range is 0 to 765. Two greys of 200
    // and 240 are 120 apart.
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The mark is drawn in its colour across the chosen tab's top ...
    const QColor markColor = mark->property("color").value<QColor>();
    // Samples near both ends and in the middle, so a mark that covers just part of the tab's width
    // fails. The limit of 24 leaves about 8 for each channel.
    for (const qreal x : {0.1, 0.5, 0.9}) {
        const QColor drawn = pixel(mark, QPointF(mark->width() * x, mark->height() / 2));
        QVERIFY2(distance(drawn, markColor) <= 24, qPrintable(kestrune::test::colorText(drawn)));
    }
    // ... and stands off both the chosen tab's ground and the same place
    // on a tab that is not chosen.
    const QColor ground = pixel(chosen, QPointF(3, chosen->height() - 5));
    // The height is the middle of the mark, carried over to the other tab, where no mark should be
    // drawn.
    const QColor unchosen = pixel(other, QPointF(other->width() / 2, mark->height() / 2));
    const QColor drawn = pixel(mark, QPointF(mark->width() / 2, mark->height() / 2));
    QVERIFY2(distance(drawn, ground) >= 120, qPrintable(kestrune::test::colorText(ground)));
    QVERIFY2(distance(drawn, unchosen) >= 120, qPrintable(kestrune::test::colorText(unchosen)));

    // A tab under the pointer turns blue, and its name still reads on the
    // ribbon's ground.
    QVERIFY(other->setProperty("hovered", true));
    QQuickItem *name = kestrune::test::findItemWithText(other, QStringLiteral("SHARE"));
    QVERIFY(name);
    const QImage pointed = kestrune::test::grabFrame(m_window);
    const int spread = kestrune::test::brightnessSpread(m_window, pointed, name);
    QVERIFY2(spread >= kestrune::test::kReadableSpread,
             qPrintable(QStringLiteral("the tab's name stands only %1 of 255 from its ground").arg(spread)));
}

// The list's title beside the search field shows elided in the room the
// tabs leave, or not at all: never a stray piece of a letter or two.
void RibbonScreenTest::listTitleWholeOrNotAtAll_data()
{
    // The widths close in on the point where the title gives way: 40 still shows it and 16 no
    // longer does, so the limit may move between the two without changing a result.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("shown");
    QTest::newRow("wide") << 200 << true;
    QTest::newRow("a little") << 40 << true;
    QTest::newRow("too little") << 16 << false;
    QTest::newRow("almost none") << 6 << false;
}

void RibbonScreenTest::listTitleWholeOrNotAtAll()
{
    QFETCH(int, room);
    QFETCH(bool, shown);
    load();
    QQuickItem *ribbon = item("mapExtRibbonBar");
    QVERIFY(ribbon);
    ribbon->setProperty("listTitle", QStringLiteral("Inbox of the whole household"));
    QQuickItem *area = item("ribbonTitleArea");
    QQuickItem *title = item("ribbonListTitle");
    QVERIFY(area && title);
    // Sets the room by hand, so the case does not depend on how much the tabs happen to leave at
    // this window size.
    area->setWidth(room);
    QTRY_COMPARE(title->isVisible(), shown);
    const QImage frame = kestrune::test::grabFrame(m_window);
    // A visible title must really be drawn. For a hidden one the property is not enough, and the
    // area's pixels are searched for remains below.
    if (shown) {
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, title), QString());
        return;
    }
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    // The area in scene units, scaled to frame pixels below and trimmed by 2 rows at the top and 4
    // at the bottom. Rows 10 to 50 become 12 to 46.
    const QRectF scene = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    // The strip's bottom border runs through the area: its rows are left out.
    const QRect pixels =
        QRect((scene.topLeft() * ratio).toPoint(), (scene.bottomRight() * ratio).toPoint()).adjusted(0, 2, 0, -4);
    QVERIFY2(kestrune::test::inkShare(frame, pixels) < kestrune::test::kMinimumInk,
             qPrintable(QStringLiteral("%1 % ink where no title fits").arg(kestrune::test::inkShare(frame, pixels) * 100)));
}

void RibbonScreenTest::helpTabAtFirstRunSize()
{
    // The window a first start opens on this screen.
    load(1100, 650);
    QQuickItem *ribbon = item("mapExtRibbonBar");
    QQuickItem *search = item("searchFieldInputDesktop");
    QVERIFY(ribbon && search);
    // A layout that runs short of room can work out a width below zero, so each item between the
    // tabs and the search field is checked for that.
    for (const char *name : {"ribbonTitleArea", "ribbonListTitle", "searchFieldInputDesktop"})
        QVERIFY2(item(name)->width() >= 0, name);
    // Either HELP stands clear of the search field, or the strip shows the
    // menu button there and HELP is a row of its menu.
    QQuickItem *help = ribbon->property("compactTabs").toBool() ? item("ribbonButtonFullMenu") : item("ribbonTabHELP");
    QVERIFY(help && help->isVisible());
    // Compares the right edge of the tab, or of the menu button, with the left edge of the search
    // field. Touching is allowed, overlapping is not.
    QVERIFY(help->mapToScene(QPointF(help->width(), 0)).x() <= search->mapToScene(QPointF(0, 0)).x());
    QVERIFY(kestrune::test::clickWithPointer(m_window, help->mapToScene(QPointF(help->width() / 2, help->height() / 2)).toPoint()));
    // In the compact form the click above merely opened the menu, and HELP takes a second click on
    // its row.
    if (ribbon->property("compactTabs").toBool()) {
        QQuickItem *menu = item("ribbonFullMenuPicker");
        QVERIFY(menu);
        // Searches depth first for a visible item by its text and returns the first match or null.
        // It is a std::function because the lambda calls itself, which it could not do through an
        // auto variable.
        const std::function<QQuickItem *(QQuickItem *)> helpRow = [&](QQuickItem *under) -> QQuickItem * {
            for (QQuickItem *child : under->childItems()) {
                if (child->isVisible() && child->property("text").toString() == QLatin1String("HELP"))
                    return child;
                if (QQuickItem *found = helpRow(child))
                    return found;
            }
            return nullptr;
        };
        QTRY_VERIFY(helpRow(menu));
        QQuickItem *row = helpRow(menu);
        const QImage menuFrame = kestrune::test::grabFrame(m_window, QStringLiteral("ribbon-first-run-menu.png"));
        QCOMPARE(kestrune::test::shownProblem(m_window, menuFrame, row), QString());
        QVERIFY(kestrune::test::clickWithPointer(m_window, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint()));
    }
    QTRY_VERIFY(item("ribbonPanelHELP") && item("ribbonPanelHELP")->isVisible());
    QCOMPARE(ribbon->property("selectedTab").toString(), QStringLiteral("HELP"));
    // Had the click landed in the field next to the button, the field would hold the focus now.
    QVERIFY(!search->hasActiveFocus());
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("ribbon-first-run-help.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, help), QString());
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, item("ribbonPanelHELP")), QString());
}

// One row for each tab the menu offers; the name serves as row label, as menu text and as the end
// of the panel's item name.
void RibbonScreenTest::compactTabMenuSwitchesTabs_data()
{
    QTest::addColumn<QString>("tab");
    for (const char *tab : {"TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"})
        QTest::newRow(tab) << QString::fromLatin1(tab);
}

// Too narrow for the tab strip: the menu button's rows, clicked with the
// pointer where they stand the moment the menu shows, switch the tab and
// close the menu and its shade.
void RibbonScreenTest::compactTabMenuSwitchesTabs()
{
    QFETCH(QString, tab);
    load(900, 650);
    QQuickItem *ribbon = item("mapExtRibbonBar");
    // Everything below relies on the menu button, so a strip that still fits at 900 fails here
    // with a clear cause.
    QVERIFY(ribbon->property("compactTabs").toBool());
    // Start from another tab than the one to choose.
    QVERIFY(QMetaObject::invokeMethod(ribbon, "selectTab",
                                      Q_ARG(QVariant, tab == QLatin1String("TASKS") ? QStringLiteral("HELP")
                                                                                    : QStringLiteral("TASKS"))));
    QVERIFY(click("ribbonButtonFullMenu"));
    QQuickItem *menu = item("ribbonFullMenuPicker");
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const std::function<QQuickItem *(QQuickItem *)> rowOf = [&](QQuickItem *under) -> QQuickItem * {
        for (QQuickItem *child : under->childItems()) {
            if (child->isVisible() && child->property("text").toString() == tab)
                return child;
            if (QQuickItem *found = rowOf(child))
                return found;
        }
        return nullptr;
    };
    // Waits for the row to exist and be visible, not for it to come to rest: the click goes to
    // wherever the row stands at that moment.
    QTRY_VERIFY(rowOf(menu));
    QQuickItem *row = rowOf(menu);
    QVERIFY(kestrune::test::clickWithPointer(m_window, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint()));
    QTRY_COMPARE(ribbon->property("selectedTab").toString(), tab);
    QTRY_VERIFY(!menu->isVisible());
    // A shade that stayed behind the closed menu would swallow the next click on the ribbon.
    QVERIFY(!item("pickerBackgroundOverlay")->isVisible());
    QQuickItem *panel = item(qPrintable(QStringLiteral("ribbonPanel") + tab));
    QTRY_VERIFY(panel && panel->isVisible());
}

void RibbonScreenTest::ribbonPickersReportTheChoice_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picker");
    // "marked" is the row that must carry the mark when the picker opens, with -1 for pickers that
    // hold no current choice, and "row" is the one clicked. A row's index need not be the value
    // reported: in the filter picker row 2 reports 1 and row 0 reports 7.
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("row");
    // The signal travels as the text the SIGNAL macro makes, so one test body can spy on signals
    // with different signatures.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // The view shows sort order 1, the decision filter and single lines.
    QTest::newRow("sort: due next") << "TASKS"
                                    << "ribbonButtonSort"
                                    << "ribbonSortPicker" << 1 << 3
                                    << QByteArray(SIGNAL(taskSortOrderChanged(int))) << QVariantList{3};
    QTest::newRow("filter: action") << "TASKS"
                                    << "ribbonButtonAIDFilter"
                                    << "ribbonTaskFilterPicker" << 4 << 2
                                    << QByteArray(SIGNAL(aidFilterChanged(int))) << QVariantList{1};
    QTest::newRow("filter: no filter") << "TASKS"
                                       << "ribbonButtonAIDFilter"
                                       << "ribbonTaskFilterPicker" << 4 << 0
                                       << QByteArray(SIGNAL(aidFilterChanged(int))) << QVariantList{7};
    QTest::newRow("task style: expanded") << "TASKS"
                                          << "ribbonButtonTaskStyle"
                                          << "ribbonTaskStylePicker" << 0 << 2
                                          << QByteArray(SIGNAL(showActionsExpanded())) << QVariantList();
    QTest::newRow("automate: overdue") << "TASKS"
                                       << "ribbonButtonAutomate"
                                       << "ribbonAutomatePicker" << -1 << 1
                                       << QByteArray(SIGNAL(automateMoveAllOverdueToToday())) << QVariantList();
    QTest::newRow("import: csv") << "SHARE"
                                 << "ribbonButtonImport"
                                 << "ribbonImportPicker" << -1 << 7
                                 << QByteArray(SIGNAL(importTaskListCSVButtonPressed())) << QVariantList();
}

// Each picker of the ribbon opens below its button with the view's choice
// marked, and the row clicked with the pointer reaches the view's handler.
void RibbonScreenTest::ribbonPickersReportTheChoice()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, picker);
    QFETCH(int, marked);
    QFETCH(int, row);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    load();
    // Fixes the state the table's marks are written for: sort order 1 marks row 1, flag 4 marks
    // row 4 and -1 preview lines mark row 0. A reused scene may still hold the values of the row
    // before.
    m_view->setItemSorting(1);
    m_view->setAidflag(4);
    m_view->setNumberOfPreviewLines(-1);
    // Created after the setters above, so a signal they might emit is not counted as the user's
    // choice.
    QSignalSpy spy(m_view.get(), signal.constData());
    QVERIFY(click(qPrintable(QStringLiteral("ribbonTab") + tab)));
    QQuickItem *opener = item(button.toLatin1().constData());
    QTRY_VERIFY(opener && opener->isVisible());
    QVERIFY(click(button.toLatin1().constData()));
    QQuickItem *shown = item(picker.toLatin1().constData());
    QTRY_VERIFY(shown && shown->isVisible());
    const QRectF at = opener->mapRectToScene(QRectF(0, 0, opener->width(), opener->height()));
    const QRectF area = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    QVERIFY(area.top() >= at.bottom() - 1);
    QVERIFY(area.left() <= at.center().x() && area.right() >= at.center().x());
    QCOMPARE(shown->property("selectedIndex").toInt(), marked);
    const QString rowName = picker + QStringLiteral("Row");
    // Goes through all the rows and not just the marked one, which also catches a second mark.
    // With -1 no row may be marked.
    for (int i = 0; i < shown->property("rowCount").toInt(); ++i) {
        QQuickItem *face = kestrune::test::findItem(item(qPrintable(rowName + QString::number(i))),
                                                    QStringLiteral("pickerForActionListButton"));
        QVERIFY(face);
        QCOMPARE(face->property("selected").toBool(), i == marked);
    }
    QVERIFY(click(qPrintable(rowName + QString::number(row))));
    QTRY_COMPARE(spy.count(), 1);
    // Compares the whole argument list of the first emission; for a signal without arguments both
    // lists are empty.
    QCOMPARE(spy.first(), arguments);
    QTRY_VERIFY(!shown->isVisible());
    QVERIFY(!item("pickerBackgroundOverlay")->isVisible());
}

void RibbonScreenTest::pickerRowsReadableInEachLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light look") << false;
    QTest::newRow("dark look") << true;
}

// The rows of a ribbon picker are drawn in a colour that stands off the
// pop-over's fill, in the dark look as in the light one.
void RibbonScreenTest::pickerRowsReadableInEachLook()
{
    QFETCH(bool, dark);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), dark ? 5 : 0);
    kestrune::test::registerTheme();
    load();
    // Two lines put the mark on the third row, which leaves rows 0 and 1 on the plain fill for the
    // measurement.
    m_view->setNumberOfPreviewLines(2);
    QVERIFY(click("ribbonTabTASKS"));
    QTRY_VERIFY(item("ribbonButtonTaskStyle") && item("ribbonButtonTaskStyle")->isVisible());
    QVERIFY(click("ribbonButtonTaskStyle"));
    QQuickItem *picker = item("ribbonTaskStylePicker");
    QTRY_VERIFY(picker->isVisible());
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("ribbon-task-style-picker-%1.png").arg(dark ? "dark" : "light"));
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    // The two rows that are not marked: "Single Line" and "Compact".
    for (int i = 0; i < 2; ++i) {
        QQuickItem *row = item(qPrintable(QStringLiteral("ribbonTaskStylePickerRow") + QString::number(i)));
        QVERIFY(row);
        QQuickItem *label = kestrune::test::findItemWithText(row, i == 0 ? QStringLiteral("Single Line") : QStringLiteral("Compact"));
        QVERIFY(label);
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, label), QString());
        // Read 2 units in from the row's right edge at half its height, past the end of the label.
        const QColor fill = frame.pixelColor((row->mapToScene(QPointF(row->width() - 2, row->height() / 2)) * ratio).toPoint());
        // The natural width of the text bounds the search, so whatever lies beside it in a wider
        // label cannot lend it contrast.
        const QRectF area = label->mapRectToScene(QRectF(0, 0, label->implicitWidth(), label->height()));
        int contrast = 0;
        for (int y = qRound(area.top() * ratio); y < qRound(area.bottom() * ratio); ++y)
            for (int x = qRound(area.left() * ratio); x < qRound(area.right() * ratio); ++x)
                contrast = std::max(contrast, std::abs(frame.pixelColor(x, y).lightness() - fill.lightness()));
        // Stricter than the 100 asked of the icons. On a fill of 250 the darkest pixel of the text
        // may have a lightness of 130 at most.
        QVERIFY2(contrast >= 120, qPrintable(QStringLiteral("row %1: contrast %2 on %3")
                                                 .arg(i)
                                                 .arg(contrast)
                                                 .arg(kestrune::test::colorText(fill))));
    }
}

void RibbonScreenTest::optionPickersStandInPlaceAtOnce_data()
{
    QTest::addColumn<QString>("name");
    // The number of rows whose places are checked, counted from 0, so "choose" has to stay below
    // it.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("choose");
    QTest::newRow("zoom scale") << "actionBarViewScalePicker" << 7 << 5;
    QTest::newRow("sort projects") << "sortProjectsPicker" << 6 << 3;
}

// An option picker opened near the window's bottom edge fits inside the
// window, its rows stand at their places the moment it opens, and a real
// click on a row reports that row.
void RibbonScreenTest::optionPickersStandInPlaceAtOnce()
{
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, choose);
    load();
    QQuickItem *layout = item("mapLayoutItem");
    QVERIFY(layout);
    QVariant shown;
    // showPicker is a function of the QML scene, hence the call by name with QVariant arguments.
    // The last one is 20 short of the layout's height, too little room for the rows below it, so
    // the picker has to move up to fit.
    QVERIFY(QMetaObject::invokeMethod(layout, "showPicker", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, name),
                                      Q_ARG(QVariant, 40), Q_ARG(QVariant, layout->height() - 20)));
    QQuickItem *picker = item(qPrintable(name));
    QVERIFY(picker && picker->isVisible());
    // Before any frame was drawn.
    qreal top = 0;
    for (int i = 0; i < rows; ++i) {
        QQuickItem *row = item(qPrintable(name + QStringLiteral("Row") + QString::number(i)));
        QVERIFY(row);
        // Compared without waiting: each row must already stand at the sum of the heights before
        // it. With rows 30 high that is 0, 30, 60 and so on, and a row still at 0 fails from the
        // second one on.
        QCOMPARE(row->y(), top);
        top += row->height();
    }
    // The rows start at listTop, so the picker needs that offset as well as the summed heights to
    // hold them all.
    QVERIFY(picker->height() >= picker->property("listTop").toReal() + top);
    const QRectF area = picker->mapRectToItem(layout, QRectF(0, 0, picker->width(), picker->height()));
    // Half a unit allows for fractional positions.
    QVERIFY2(area.bottom() <= layout->height() + 0.5,
             qPrintable(QStringLiteral("%1 > %2").arg(area.bottom()).arg(layout->height())));
    // The old string form is used because the signal is looked up by name on an item known here as
    // a plain QQuickItem, which has no C++ member called chosen.
    QSignalSpy chosen(picker, SIGNAL(chosen(int, QString, QString)));
    QVERIFY(click(qPrintable(name + QStringLiteral("Row") + QString::number(choose))));
    QTRY_COMPARE(chosen.size(), 1);
    // The first argument is the index of the row, which shows that the click reached the row drawn
    // at that place and not a neighbour.
    QCOMPARE(chosen.at(0).at(0).toInt(), choose);
    QTRY_VERIFY(!picker->isVisible());
}

KESTRUNE_TEST(RibbonScreenTest)
#include "ribbonscreentest.moc"
