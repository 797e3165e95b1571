/*
 * Builds the picker from inline QML in a real window, once per UI scale, and drives it with
 * pointer clicks. Each step is judged three ways: by the properties of the QML items, by the
 * values that land in QSettings, and by pixels of a grabbed frame. The scale goes into the
 * settings before the theme is registered and the handler is made, and the scene is created after
 * both. The test body is one long walk, so each step starts from the page, scroll position and
 * stored choices that the step before it left.
 */
#include "app/preferenceshandler.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The scene reaches this object under the context name QtHandler. Q_INVOKABLE is what lets QML
// call the methods. The answers are fixed and don't grow with the UI scale.
class TaskViewStandInLookpickerscreen : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE int pickerButtonRadius() const { return 1; }
    Q_INVOKABLE void closeAllPickers() {}
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const { return 32; }
};

} // namespace

// The look picker on a real screen at UI scale 1 and 2, clicked with the
// real pointer: the preset grid, the way to the second page and back, and
// the background images with the chosen one's title.
class LookPickerScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void presetsAndBackground_data();
    void presetsAndBackground();

private:
    QQuickItem *item(const QString &name) const;
    bool clickItem(const QString &name) const;
    void verifyShown(const QImage &frame, const QString &name) const;

    // Members are destroyed in reverse order, so the QML objects go before their engine, and the
    // engine before the task view and the handler that its context points to. Keep this order when
    // adding members.
    std::unique_ptr<PreferencesHandler> m_handler;
    TaskViewStandInLookpickerscreen m_taskView;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // Not owned: this is m_root seen as a window, so it is valid just as long as m_root is.
    QQuickWindow *m_window = nullptr;
};

// Runs after each data row, also after a failed one. The scene is taken down from the inside out,
// because its bindings may still use the engine and the handler. The theme is registered again
// once the store is empty, so the scale settings of this row are gone by then.
void LookPickerScreenTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    m_handler.reset();
    m_window = nullptr;
    QSettings().clear();
    kestrune::test::registerTheme();
}

// Needs m_window, so it can be used from the point where the scene is loaded. Callers that go on
// to use the result rely on the item being there.
QQuickItem *LookPickerScreenTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_window->contentItem(), name);
}

// Clicks the centre of the item, in scene coordinates. Being visible does not mean lying inside
// the scrolled area, so an item further down the page must be scrolled into view first. A missing
// item gives a warning and false, which the caller turns into a failure with QVERIFY.
bool LookPickerScreenTest::clickItem(const QString &name) const
{
    QQuickItem *target = item(name);
    if (!target || !target->isVisible()) {
        qWarning() << "not shown:" << name;
        return false;
    }
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return kestrune::test::clickWithPointer(m_window, centre.toPoint());
}

// The frame has to be grabbed after the last change on screen, since the item is compared with
// that picture. A failing QVERIFY2 returns from this helper alone: the test is marked as failed
// but goes on with its next line.
void LookPickerScreenTest::verifyShown(const QImage &frame, const QString &name) const
{
    const QString problem = kestrune::test::shownProblem(m_window, frame, item(name));
    QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
}

void LookPickerScreenTest::presetsAndBackground_data()
{
    QTest::addColumn<int>("scale");

    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void LookPickerScreenTest::presetsAndBackground()
{
    QFETCH(int, scale);
    QSettings store;
    store.clear();
    store.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    // Scale 1 is stored as 0 and scale 2 as 2. Both settings are written before the theme and the
    // handler are set up below, so they are in place for whatever those read at their start.
    store.setValue(QStringLiteral("appUIScaleFactor"), scale == 2 ? 2 : 0);
    store.sync();
    kestrune::test::registerTheme();
    m_handler = std::make_unique<PreferencesHandler>();
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_handler.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_taskView);
    QQmlComponent component(m_engine.get());
    // The scale is pasted into the QML text as a factor, so the whole layout grows with it. At
    // scale 2 the window is 720 x 1000 and the picker 640 x 928 at (40, 32).
    const QByteArray side = QByteArray::number(scale);
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Map 1.0\n"
                      "Window { width: 360 * "
                          + side + "; height: 500 * " + side + "; visible: true\n"
                                                               " PickerUIStyle2 { objectName: \"picker\"; x: 20 * "
                          + side + "; y: 16 * " + side
                          + "; width: 320 * " + side + "; height: 464 * " + side
                          + "; visible: true; manualPositioning: true; direction: 0 } }\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/lookpickerscreentest.qml")));
    m_root.reset(component.create());
    // create() gives null when the QML has an error, and the component's error text then tells
    // which.
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    QVERIFY(kestrune::test::focusWindow(m_window));

    // "Apply Theme": twelve thumbnails, drawn.
    QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("lookpicker-apply-%1x.png").arg(scale));
    const QStringList presets{"LightSingle", "ColorSingle", "ImageSingle", "DarkSingle",
                              "LightCompact", "ColorCompact", "ImageCompact", "DarkCompact",
                              "LightExpanded", "ColorExpanded", "ImageExpanded", "DarkExpanded"};
    for (const QString &preset : presets) {
        QQuickItem *thumb = item(QStringLiteral("themeThumb_") + preset);
        QVERIFY2(thumb, qPrintable(preset));
        QCOMPARE(thumb->property("status").toInt(), 1); // Image.Ready
        // The thumbnail has to grow with the scale: 44 wide at scale 1, 88 at scale 2.
        QCOMPARE(thumb->width(), 44.0 * scale);
        verifyShown(frame, QStringLiteral("themeThumb_") + preset);
    }
    QVERIFY(clickItem(QStringLiteral("themeCell_DarkExpanded")));
    QQuickItem *grid = item(QStringLiteral("pickerDefaultThemesSelectionGrid"));
    // DarkExpanded is the last of the twelve names above, hence index 11. The check is retried
    // because the click may take a turn of the event loop to arrive.
    QTRY_COMPARE(grid->property("currentIndex").toInt(), 11);
    QCOMPARE(store.value(QStringLiteral("displayUIThemeIntegratedSelection")).toString(), QStringLiteral("DarkExpanded"));
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("lookpicker-darkexpanded-%1x.png").arg(scale));
    // The marked label is filled with the mark colour.
    QQuickItem *label = item(QStringLiteral("themeLabel_DarkExpanded"));
    // Item positions are in logical units and the frame is in device pixels, so the point is
    // multiplied by the frame's pixel ratio. It lies 2 units in from the left edge, at half
    // height.
    const QPointF inside = label->mapToScene(QPointF(2, label->height() / 2)) * frame.devicePixelRatio();
    const QColor marked = frame.pixelColor(inside.toPoint());
    QVERIFY2(kestrune::test::sameColor(marked, QColor(0x33, 0x66, 0xdd), 8), qPrintable(kestrune::test::colorText(marked)));

    // "Customize Theme", down to the background images.
    QVERIFY(clickItem(QStringLiteral("customizeThemeRow")));
    QTRY_VERIFY(item(QStringLiteral("uiStyleCustomizePage"))->isVisible());
    QCOMPARE(item(QStringLiteral("popoverTitle"))->property("text").toString(), QStringLiteral("Customize Theme"));
    auto *page = qobject_cast<QQuickItem *>(item(QStringLiteral("uiStyleCustomizePage")));
    // Each frame look is chosen where its label is drawn, top row and bottom row alike.
    QQuickItem *framePicker = item(QStringLiteral("rowStyleFramePicker"));
    QVERIFY(framePicker);
    kestrune::test::grabFrame(m_window);
    // Each number differs from the one before it, so a click that does nothing can't pass. The row
    // does not begin with 0, because a missing key would also read as 0.
    for (int number : {2, 0, 1, 4, 3, 5}) {
        // Searched below the frame picker alone, because a name such as "segment2" does not say
        // which row it belongs to.
        QQuickItem *segment = kestrune::test::findItem(framePicker, QStringLiteral("segment%1").arg(number));
        QVERIFY(segment && segment->isVisible());
        const QPointF centre = segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2));
        QVERIFY(kestrune::test::clickWithPointer(m_window, centre.toPoint()));
        QTRY_COMPARE(store.value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection")).toInt(), number);
    }
    QQuickItem *footer = item(QStringLiteral("backgroundImageFooterText"));
    QVERIFY(footer);
    // The dark preset shows no image, so the footer names none.
    QCOMPARE(footer->property("text").toString(), QString());
    QQuickItem *content = page->property("contentItem").value<QQuickItem *>();
    // Positions are read after a drawn frame: the grids lay out when they
    // are polished for it.
    const auto scrollTo = [&](QQuickItem *target) {
        // Puts the lower edge of the target 12 scaled units above the lower edge of the page. With
        // a page 400 high at scale 1, a target ending at 700 gives contentY 312, and one ending at
        // 300 gives 0 instead of a negative value. The second pass measures again, since the frame
        // drawn in the first may have moved the target.
        for (int pass = 0; pass < 2; ++pass) {
            const qreal bottom = target->mapToItem(content, QPointF(0, target->height())).y();
            page->setProperty("contentY", std::max(0.0, bottom + 12 * scale - page->height()));
            kestrune::test::grabFrame(m_window);
        }
    };
    scrollTo(item(QStringLiteral("imageCell_Sea 1")));
    QVERIFY(clickItem(QStringLiteral("imageLabel_Sea 1")));
    QTRY_COMPARE(footer->property("text").toString(), QStringLiteral("Sea 1"));
    QCOMPARE(store.value(QStringLiteral("displayUIBackgroundImageIntegrated5Selection")).toString(), QStringLiteral("Sea 1"));
    // The page has to move again after the click: the two checks below need the footer and the
    // Notepad label in one frame.
    scrollTo(footer);
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("lookpicker-background-%1x.png").arg(scale));
    verifyShown(frame, QStringLiteral("backgroundImageFooterText"));
    verifyShown(frame, QStringLiteral("imageLabel_Notepad"));

    QVERIFY(clickItem(QStringLiteral("popoverBackButton")));
    QTRY_VERIFY(item(QStringLiteral("uiStyleApplyPage"))->isVisible());
    QVERIFY(!item(QStringLiteral("uiStyleCustomizePage"))->isVisible());
}

KESTRUNE_TEST(LookPickerScreenTest)
#include "lookpickerscreentest.moc"
