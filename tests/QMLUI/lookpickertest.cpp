/*
 * Loads the picker into an offscreen window and checks the link between stored settings and shown
 * controls in both directions. A typical test writes values to QSettings, calls load(), opens the
 * second page, and then reads which segment or cell is marked. It then makes a choice and reads
 * the store again, along with the log of change signals from the handler. Most choices are made by
 * invoking the control's signal directly, so these tests depend little on layout. The store, the
 * handler and the log start fresh for each test and each data row.
 */
#include "app/preferenceshandler.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The task view as the popover frame asks it.
class TaskViewStandInLookpicker : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE int pickerButtonRadius() const { return 1; }
    Q_INVOKABLE void closeAllPickers() {}
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const { return 32; }
};

} // namespace

// The look picker offscreen on a temporary settings store: presets, the
// look piece by piece, and what each choice writes and announces.
class LookPickerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presetIsMarkedAndWritten();
    void segmentChangeClearsTheMark();
    void inspectorsRowWritesThreeKeys();
    void nodeSizeBothWays_data();
    void nodeSizeBothWays();
    void storedValuesWithoutSegment_data();
    void storedValuesWithoutSegment();
    void textRowFollowsTheFrame();
    void collapsedSectionsHideTheirRows();
    void backgroundImage_data();
    void backgroundImage();
    void backgroundColour();
    void pagesReturnToTheFirst();

private:
    QQuickItem *load();
    QQuickItem *item(const QString &name) const;
    void pick(const QString &row, int segment);
    int shownSegment(const QString &row) const;
    void openCustomize();

    // The declaration order matters for destruction: the QML objects go first, then the engine,
    // then the objects its context points to.
    std::unique_ptr<PreferencesHandler> m_handler;
    TaskViewStandInLookpicker m_taskView;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // This pointer and m_picker belong to the tree under m_root. Both are set by load() and are
    // null before it.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_picker = nullptr;
    // One word per handler signal, in the order they were sent. Tests compare the whole list, so a
    // signal that is missing, doubled or out of order fails.
    QStringList m_log;
};

void LookPickerTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// The handler is made on an empty store. Tests that need stored values write them after this and
// before load(), so the picker has to pick them up although the handler already exists.
void LookPickerTest::init()
{
    QSettings().clear();
    m_handler = std::make_unique<PreferencesHandler>();
    m_log.clear();
    connect(m_handler.get(), &PreferencesHandler::displaySettingsChanged, this, [this] { m_log << "display"; });
    connect(m_handler.get(), &PreferencesHandler::inspectorSettingsChanged, this, [this] { m_log << "inspector"; });
}

// The QML objects go before the engine and the handler they are bound to. The plain pointers are
// cleared as well, because what they pointed to is gone with m_root.
void LookPickerTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    m_handler.reset();
    m_window = nullptr;
    m_picker = nullptr;
    QSettings().clear();
}

// Returns null on failure instead of using QVERIFY, which needs a function without a return value.
// Callers therefore wrap it in QVERIFY. Values a test wants to see shown must be in the store
// before this call.
QQuickItem *LookPickerTest::load()
{
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_handler.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_taskView);
    QQmlComponent component(m_engine.get());
    // Hosted as the container hosts it: 320 x 464, shown on demand.
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Map 1.0\n"
                      "Window { width: 400; height: 560; visible: true\n"
                      " PickerUIStyle2 { objectName: \"picker\"; x: 40; y: 40; width: 320; height: 464;"
                      " visible: false; manualPositioning: true; direction: 0 } }\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/lookpickertest.qml")));
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    m_picker = item(QStringLiteral("picker"));
    // The picker is created hidden and shown here, so each test starts with the change to visible
    // that opening it brings.
    m_picker->setVisible(true);
    return m_picker;
}

QQuickItem *LookPickerTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_window->contentItem(), name);
}

// Invokes the picker's signal without a pointer, so the row need not be scrolled into view. The
// call is direct within one thread, which is why callers can check the store on the next line. The
// name is the row's name plus "Picker": "rowListFrame" becomes "rowListFramePicker".
void LookPickerTest::pick(const QString &row, int segment)
{
    QQuickItem *picker = item(row + QStringLiteral("Picker"));
    QVERIFY2(picker, qPrintable(row));
    QVERIFY(QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, segment)));
}

// -1 is a real answer, meaning that no segment is marked. A missing picker therefore gives -99,
// which none of the tests expects.
int LookPickerTest::shownSegment(const QString &row) const
{
    QQuickItem *picker = item(row + QStringLiteral("Picker"));
    return picker ? picker->property("segmentSelected").toInt() : -99;
}

// Uses a real click on the row, at a point near its top left corner, and waits for the second
// page. A failure in here does not stop the calling test by itself.
void LookPickerTest::openCustomize()
{
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("customizeThemeRow"))->mapToScene(QPointF(20, 10)).toPoint());
    QTRY_VERIFY(item(QStringLiteral("uiStyleCustomizePage"))->isVisible());
}

void LookPickerTest::presetIsMarkedAndWritten()
{
    QVERIFY(load());
    QQuickItem *grid = item(QStringLiteral("pickerDefaultThemesSelectionGrid"));
    // With an empty store no preset is marked.
    QCOMPARE(grid->property("currentIndex").toInt(), -1);
    QQuickItem *cell = item(QStringLiteral("themeCell_DarkExpanded"));
    QVERIFY(cell);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, cell->mapToScene(QPointF(37, 30)).toPoint());
    QCOMPARE(grid->property("currentIndex").toInt(), 11);
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("displayUIThemeIntegratedSelection")).toString(), QStringLiteral("DarkExpanded"));
    // A preset is more than a name: choosing it also writes the single settings it stands for,
    // here window style 5 and node style 2.
    QCOMPARE(store.value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection")).toInt(), 5);
    QCOMPARE(store.value(QStringLiteral("taskViewNodeStyle")).toInt(), 2);
    // Choosing a preset neither closes the picker nor leaves the first page.
    QVERIFY(m_picker->isVisible());
    QCOMPARE(m_picker->property("currentPage").toInt(), 0);
    // The thumbnails follow the preset names.
    QQuickItem *thumb = item(QStringLiteral("themeThumb_DarkExpanded"));
    QCOMPARE(thumb->property("source").toUrl(),
             QUrl(QStringLiteral("qrc:/wallicons/QMLUI/Wallpapers/Themes2017/thumbs/dark_expanded_thumb44px.png")));
    QTRY_COMPARE(thumb->property("status").toInt(), 1); // Image.Ready
}

// A preset name is stored only as long as the look still matches a preset choice. Changing one
// piece, here the list marker, empties the stored name.
void LookPickerTest::segmentChangeClearsTheMark()
{
    QVERIFY(load());
    QQuickItem *grid = item(QStringLiteral("pickerDefaultThemesSelectionGrid"));
    // LightCompact has index 4, the first one after the four Single presets.
    QVERIFY(QMetaObject::invokeMethod(grid, "themeSelected", Q_ARG(QString, QStringLiteral("LightCompact"))));
    QCOMPARE(grid->property("currentIndex").toInt(), 4);
    openCustomize();
    pick(QStringLiteral("rowListMarker"), 0);
    QCOMPARE(QSettings().value(QStringLiteral("displayUIThemeIntegratedSelection")).toString(), QString());
    // Shown again: the grid reloads and marks nothing.
    m_picker->setVisible(false);
    m_picker->setVisible(true);
    QCOMPARE(grid->property("currentIndex").toInt(), -1);
}

void LookPickerTest::inspectorsRowWritesThreeKeys()
{
    QSettings store;
    // The row stands for three settings at once. With 1, 1 and 4 stored they disagree, so no
    // single segment can be marked and -1 is shown.
    store.setValue(QStringLiteral("itemInspectorUIStyle"), 1);
    store.setValue(QStringLiteral("dateTimeSelectorUIStyle"), 1);
    store.setValue(QStringLiteral("topBarUIStyle"), 4);
    QVERIFY(load());
    openCustomize();
    QCOMPARE(shownSegment(QStringLiteral("rowStyleInspectors")), -1);
    pick(QStringLiteral("rowStyleInspectors"), 5);
    for (const char *key : {"itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle"})
        QCOMPARE(store.value(QLatin1String(key)).toInt(), 5);
    QCOMPARE(shownSegment(QStringLiteral("rowStyleInspectors")), 5);
    // One pick writes three keys but sends each signal once, the inspector one first. The values
    // written straight to the store above add nothing to the log.
    QCOMPARE(m_log, (QStringList{"inspector", "display"}));
}

// The segment can't be turned into the stored value by one fixed offset: 0, 1 and 2 stand for -2,
// -1 and 0, while 3, 4 and 5 stand for 2, 3 and 4. The stored value 1 has no row here.
void LookPickerTest::nodeSizeBothWays_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("stored");

    QTest::newRow("Remember") << 0 << -2;
    QTest::newRow("Single Line") << 1 << -1;
    QTest::newRow("Compact") << 2 << 0;
    QTest::newRow("2 Lines") << 3 << 2;
    QTest::newRow("3 Lines") << 4 << 3;
    QTest::newRow("4 Lines") << 5 << 4;
}

void LookPickerTest::nodeSizeBothWays()
{
    QFETCH(int, segment);
    QFETCH(int, stored);
    QSettings store;
    store.setValue(QStringLiteral("lrDiagramViewNodeStyle"), stored);
    QVERIFY(load());
    openCustomize();
    // The mind map section starts closed, so it is opened before its row is read.
    item(QStringLiteral("sectionMindMapHeader"))->setProperty("isCollapsed", false);
    QTRY_VERIFY(item(QStringLiteral("rowMapNodeSize"))->isVisible());
    QCOMPARE(shownSegment(QStringLiteral("rowMapNodeSize")), segment);
    // The store already holds the expected value, so it is overwritten with 99 to prove that the
    // pick writes. For "2 Lines", a stored 2 shows segment 3, then 99 goes in, and picking segment
    // 3 has to bring back 2. The picker must write even though this segment was already marked.
    store.setValue(QStringLiteral("lrDiagramViewNodeStyle"), 99);
    pick(QStringLiteral("rowMapNodeSize"), segment);
    QCOMPARE(store.value(QStringLiteral("lrDiagramViewNodeStyle")).toInt(), stored);
}

void LookPickerTest::storedValuesWithoutSegment_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("shown");

    // Fallbacks differ by row: an unknown node style counts as "Remember" in segment 0, while an
    // unknown frame or marker marks nothing.
    QTest::newRow("node 1 is Remember") << "taskViewNodeStyle" << QVariant(1) << "rowListNode" << 0;
    QTest::newRow("node 9 is Remember") << "taskViewNodeStyle" << QVariant(9) << "rowListNode" << 0;
    QTest::newRow("frame 7") << "taskViewNodeBorderStyle" << QVariant(7) << "rowListFrame" << -1;
    QTest::newRow("marker -1") << "taskViewNodeColorMarkerStyle" << QVariant(-1) << "rowListMarker" << -1;
    // Text that is no number shows segment 5 here, not 0 as a plain conversion to int would give.
    QTest::newRow("window style text") << "displayLibraryUIWindowsStyleV5Selection" << QVariant("abc")
                                       << "rowStyleFrame" << 5;
    QTest::newRow("hidden view segment") << "taskViewDefaultStyleForInbox" << QVariant(5) << "rowViewInbox" << -1;
}

// Values written by hand or another version show no wrong segment, and
// nothing is written until the user picks.
void LookPickerTest::storedValuesWithoutSegment()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, row);
    QFETCH(int, shown);
    QSettings store;
    store.setValue(key, value);
    QVERIFY(load());
    openCustomize();
    QCOMPARE(shownSegment(row), shown);
    // Compared as a QVariant, so "abc" must still be there as text. Opening the page must not put
    // the value it shows in place of the value it found.
    QCOMPARE(store.value(key), value);
    QVERIFY(m_log.isEmpty());
}

// The text colour row is there for frame 1 and hidden for frame 2 and for an empty store. Its
// visibility is checked right after pick(), without waiting, so it has to follow within the same
// call.
void LookPickerTest::textRowFollowsTheFrame()
{
    QVERIFY(load());
    openCustomize();
    QQuickItem *text = item(QStringLiteral("rowListText"));
    QVERIFY(!text->isVisible());
    pick(QStringLiteral("rowListFrame"), 1);
    QVERIFY(text->isVisible());
    pick(QStringLiteral("rowListText"), 0);
    QCOMPARE(QSettings().value(QStringLiteral("taskViewTextColorStyle")).toInt(), 0);
    pick(QStringLiteral("rowListFrame"), 2);
    QVERIFY(!text->isVisible());
}

void LookPickerTest::collapsedSectionsHideTheirRows()
{
    // The mind map's text row depends on its frame as well. With frame 1 stored, the section being
    // open or closed is what decides whether the row shows.
    QSettings().setValue(QStringLiteral("lrDiagramNodeBorderStyle"), 1);
    QVERIFY(load());
    openCustomize();
    // Mind map and WBS start closed.
    for (const char *row : {"rowMapNodeSize", "rowMapNodeStyle", "rowMapText", "rowMapMarker", "rowWbsNodeSize"})
        QVERIFY2(!item(QLatin1String(row))->isVisible(), row);
    QVERIFY(item(QStringLiteral("rowListNode"))->isVisible());
    item(QStringLiteral("sectionMindMapHeader"))->setProperty("isCollapsed", false);
    for (const char *row : {"rowMapNodeSize", "rowMapNodeStyle", "rowMapText", "rowMapMarker"})
        QVERIFY2(item(QLatin1String(row))->isVisible(), row);
    item(QStringLiteral("sectionMindMapHeader"))->setProperty("isCollapsed", true);
    QVERIFY(!item(QStringLiteral("rowMapText"))->isVisible());
    // An absent WBS node size shows "Remember".
    item(QStringLiteral("sectionWBSHeader"))->setProperty("isCollapsed", false);
    // A missing value must not be read as the number 0, which in the mind map's size row stands
    // for "Compact" in segment 2.
    QCOMPARE(shownSegment(QStringLiteral("rowWbsNodeSize")), 0);
}

// For an empty or unknown name this grid reports index 0, not -1 as the preset grid does, and the
// empty footer shows that no image is named. Sea 1 is found at index 15.
void LookPickerTest::backgroundImage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("footer");

    QTest::newRow("empty marks nothing") << "" << 0 << "";
    QTest::newRow("unknown marks nothing") << "Moon" << 0 << "";
    QTest::newRow("Sea 1") << "Sea 1" << 15 << "Sea 1";
}

void LookPickerTest::backgroundImage()
{
    QFETCH(QString, stored);
    QFETCH(int, marked);
    QFETCH(QString, footer);
    QSettings store;
    store.setValue(QStringLiteral("displayUIBackgroundImageIntegrated5Selection"), stored);
    // A preset name is stored first so that its removal can be seen: choosing an image below has
    // to empty it, just as changing a segment does.
    store.setValue(QStringLiteral("displayUIThemeIntegratedSelection"), QStringLiteral("ImageSingle"));
    QVERIFY(load());
    openCustomize();
    QQuickItem *grid = item(QStringLiteral("pickerBackgroundImageSelectionGrid"));
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->property("footerText").toString(), footer);
    QCOMPARE(item(QStringLiteral("backgroundImageGrid"))->property("currentIndex").toInt(), marked);
    // "None" is a choice like the others. It is written as that word and named in the footer,
    // which sets it apart from an empty value.
    QVERIFY(QMetaObject::invokeMethod(grid, "imageSelected", Q_ARG(QString, QStringLiteral("None"))));
    QCOMPARE(store.value(QStringLiteral("displayUIBackgroundImageIntegrated5Selection")).toString(), QStringLiteral("None"));
    QCOMPARE(store.value(QStringLiteral("displayUIThemeIntegratedSelection")).toString(), QString());
    QCOMPARE(grid->property("footerText").toString(), QStringLiteral("None"));
    // The image and the emptied preset name are two writes, yet one display signal is sent.
    QCOMPARE(m_log, QStringList{"display"});
}

void LookPickerTest::backgroundColour()
{
    QSettings store;
    store.setValue(QStringLiteral("displayUIBackgroundColorCode5Selection"), QStringLiteral("blue"));
    QVERIFY(load());
    openCustomize();
    // Segment 1 of the tab picker brings up the colour grid. The change may take a moment, hence
    // the retried check below.
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("backgroundTabPicker")), "triggered", Q_ARG(int, 1)));
    QQuickItem *grid = item(QStringLiteral("pickerColorCodeSelectionGrid"));
    QTRY_VERIFY(grid->isVisible());
    // Text that is no colour code shows as it is, without a dot colour.
    QCOMPARE(item(QStringLiteral("colorCodeText"))->property("text").toString(), QStringLiteral("blue"));
    // An alpha of 0 means the dot is fully transparent. The word "blue" is a colour name in Qt,
    // but it must not colour the dot here.
    QCOMPARE(item(QStringLiteral("colorCodeDot"))->property("color").value<QColor>().alpha(), 0);
    // The white swatch.
    QQuickItem *white = item(QStringLiteral("colorCell_2"));
    // A real click, 24 units into the cell both ways. It replaces the text "blue" with a code in
    // lower case, and the dot takes the same colour.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, white->mapToScene(QPointF(24, 24)).toPoint());
    QCOMPARE(store.value(QStringLiteral("displayUIBackgroundColorCode5Selection")).toString(), QStringLiteral("#ffffff"));
    QCOMPARE(item(QStringLiteral("colorCodeDot"))->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(m_log, QStringList{"display"});
    // Swatch 9 is cyan, between its neighbours on the hue circle.
    QCOMPARE(item(QStringLiteral("colorSwatch_9"))->property("color").value<QColor>(), QColor(0, 255, 255));
}

void LookPickerTest::pagesReturnToTheFirst()
{
    QVERIFY(load());
    QCOMPARE(m_picker->property("navigationBarTitle").toString(), QStringLiteral("Apply Theme"));
    QVERIFY(!m_picker->property("showBackButton").toBool());
    openCustomize();
    QCOMPARE(m_picker->property("navigationBarTitle").toString(), QStringLiteral("Customize Theme"));
    QVERIFY(m_picker->property("showBackButton").toBool());
    // Invokes the signal of the back button on the picker itself, so the button need not be found
    // or clicked.
    QVERIFY(QMetaObject::invokeMethod(m_picker, "backButtonClicked"));
    QCOMPARE(m_picker->property("currentPage").toInt(), 0);
    openCustomize();
    // Hiding and showing are checked apart. Hiding on the second page must already go back to page
    // 0. Then page 1 is set while the picker is hidden, so that showing it has to go back by
    // itself.
    m_picker->setVisible(false);
    QCOMPARE(m_picker->property("currentPage").toInt(), 0);
    m_picker->setProperty("currentPage", 1);
    m_picker->setVisible(true);
    QCOMPARE(m_picker->property("currentPage").toInt(), 0);
}

KESTRUNE_TEST(LookPickerTest)
#include "lookpickertest.moc"
