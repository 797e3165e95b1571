/*
 * Runs the QML RibbonBar in a real window and checks it with simulated clicks and keys. For each
 * test, init creates an engine, a QML recorder generated from kOperations and published as
 * QtHandler, and then the ribbon. Clicks on the ribbon end either in recorder calls, read back
 * through calls(), or in signals of the ribbon, caught with a QSignalSpy. The later tests check
 * layout, icons and the folded panel by reading item properties. cleanup takes everything down
 * again and restores the settings and the theme.
 */
#include "app/xatheme.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The operations the ribbon may call; the recording task view notes each
// call as "name(arguments)".
const char *const kOperations[] = {
    "qmlAddButtonPressed", "qmlQuickAddButtonPressed", "duplicateCurrentItem", "deselectAll",
    "addAttachmentToCurrentItem", "qmlDeleteButtonPressed", "setProjectDockVisible", "selectLibraryTab", "addProject",
    "addContext", "libraryExpandAll", "libraryExpandActive", "libraryCollapseAll", "addProjectFromTemplate",
    "openMakerWebPage", "qmlShareButtonPressed", "exportSelectedProject", "revealTemplateFolder",
    "qmlExportAsReportButtonPressed", "qmlExportAsCSVButtonPressed", "qmlExportAsImageButtonPressed",
    "qmlSendListByMailButtonPressed", "viewAsList", "viewAsMindMap", "viewAsWBS", "viewAsKanban", "viewAsEisenhower",
    "viewAsGantt", "qmlShowOnlineManualButtonPressed", "qmlShowOnlineSupportButtonPressed", "rateCurrentVersion",
    "qmlCheckForUpdatesButtonPressed", "closeAllPickers", "qmlPerspectiveButtonPressed", "setQMLRibbonUIShowExpanded",
    "startSearch", "resetSearch"};

// Builds the QML text of the recorder with one function for each name in kOperations, such as
// function startSearch() { record("startSearch", arguments) }. A name missing from the list is no
// function of the recorder: a ribbon handler that calls it fails with a QML error and nothing is
// noted.
QByteArray recorderSource()
{
    // The functions declare no parameters and pass on JavaScript's arguments object, so however
    // many values the ribbon hands over are noted. JSON.stringify keeps the types apart:
    // deselectAll("") shows an empty string and addProject(0,false) a number and a flag. concat
    // assigns a new array, because pushing into the old one would not count as a change of the
    // property.
    QByteArray source = "import QtQuick 2.12\nQtObject {\n property var calls: []\n"
                        " function record(name, args) {\n"
                        "  var list = []\n"
                        "  for (var i = 0; i < args.length; ++i) list.push(JSON.stringify(args[i]))\n"
                        "  calls = calls.concat([name + \"(\" + list.join(\",\") + \")\"])\n }\n";
    for (const char *operation : kOperations)
        source += QByteArray(" function ") + operation + "() { record(\"" + operation + "\", arguments) }\n";
    return source + "}\n";
}

} // namespace

// The ribbon driven by real clicks against a recording task view: each
// button calls its operation or asks the container for its picker.
class RibbonBarTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and around each row of its data, so
    // no row sees the ribbon or the calls of another. A slot ending in _data supplies the rows for
    // the slot of the same name.
    void init();
    void cleanup();

    void buttonCallsItsOperation_data();
    void buttonCallsItsOperation();
    void pickerButtonsSignalTheContainer_data();
    void pickerButtonsSignalTheContainer();
    void viewButtonMarksTheShownStyle();
    void tabStripAndSearch();
    void tabsFitBesideTheSearchField_data();
    void tabsFitBesideTheSearchField();
    void everyButtonShowsItsIcon_data();
    void everyButtonShowsItsIcon();
    void stateIconsFollowTheState_data();
    void stateIconsFollowTheState();
    void foldedPanelIsMadeWhenWanted_data();
    void foldedPanelIsMadeWhenWanted();

private:
    // init already shows an open ribbon; a test that needs another start calls this again and gets
    // a new window.
    void showRibbon(bool expanded);
    QQuickItem *item(const char *name) const;
    void click(QQuickItem *target) const;
    // The recorder's JavaScript array as a list of strings, one for each call in the order made.
    QStringList calls() const { return m_handler->property("calls").toStringList(); }

    // Members are destroyed in reverse order, so the ribbon goes first, then the recorder it
    // calls, then the engine that runs both. cleanup keeps the same order.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_handler;
    std::unique_ptr<QObject> m_root;
    // Not owned: the window is the object held by m_root, and the ribbon lives inside it.
    // showRibbon sets both again whenever it replaces m_root.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_ribbon = nullptr;
};

void RibbonBarTest::init()
{
    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    QQmlComponent recorder(m_engine.get());
    recorder.setData(recorderSource(), QUrl(QStringLiteral("qrc:/QMLUI/recorder.qml")));
    m_handler.reset(recorder.create());
    QVERIFY2(m_handler, qPrintable(recorder.errorString()));
    // Has to come before showRibbon, since the ribbon's bindings may look up QtHandler while it is
    // being created.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_handler.get());
    showRibbon(true);
}

// The ribbon in a window of its own, its panel open or folded as it starts.
void RibbonBarTest::showRibbon(bool expanded)
{
    // The former window is destroyed before the next one is made, so there are never two ribbons
    // that could take the clicks.
    m_root.reset();
    QQmlComponent component(m_engine.get());
    // showExpanded is written into the source instead of being set afterwards, so a folded ribbon
    // really starts folded; foldedPanelIsMadeWhenWanted depends on that. The width of 1400 leaves
    // room for the full tab strip, which the tests that click tabs need.
    component.setData(QByteArray("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Map 1.0\n"
                                 "Window { width: 1400; height: 200; visible: true\n"
                                 " RibbonBar { width: parent.width; listTitle: \"Kitchen renovation\"; showExpanded: ")
                          + (expanded ? "true" : "false") + " } }\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/ribbonscene.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    // Mouse and key events sent later need a window that is on screen, so the wait belongs here
    // and not in each test.
    QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    m_ribbon = item("mapExtRibbonBar");
    QVERIFY(m_ribbon);
}

void RibbonBarTest::cleanup()
{
    // everyButtonShowsItsIcon stores a window style in the settings. Clearing them and registering
    // the theme again lets the next test start from the default look.
    QSettings().clear();
    kestrune::test::registerTheme();
    // The ribbon goes while the recorder and the engine still exist, so no binding is evaluated
    // against a deleted QtHandler.
    m_root.reset();
    m_handler.reset();
    m_engine.reset();
}

// Searches the whole window by object name. The tests also use a null result as an answer, to show
// that a tab or a panel has not been made.
QQuickItem *RibbonBarTest::item(const char *name) const
{
    return kestrune::test::findItem(m_window->contentItem(), QLatin1String(name));
}

// Presses at the middle of the item: one of 40 x 20 at scene position 100, 10 is clicked at 120,
// 20. The event goes to the window and not to the item, so whatever lies on top there receives it,
// as with a real mouse. A failed check returns from this helper only; the test is still marked as
// failed.
void RibbonBarTest::click(QQuickItem *target) const
{
    QVERIFY(target);
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at);
}

void RibbonBarTest::buttonCallsItsOperation_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    // The button's name serves as the row name too, so a failure names the button.
    const auto row = [](const char *tab, const char *button, QStringList expected) {
        QTest::newRow(button) << QString::fromLatin1(tab) << QString::fromLatin1(button) << expected;
    };
    // Expected calls are written as the recorder formats them, with JSON values and no space after
    // a comma.
    row("TASKS", "ribbonButtonAddSubtask", {"qmlAddButtonPressed(false)"});
    row("TASKS", "ribbonButtonQuickAdd", {"qmlQuickAddButtonPressed()"});
    row("TASKS", "ribbonButtonDuplicate", {"duplicateCurrentItem()"});
    row("TASKS", "ribbonButtonDeselect", {"deselectAll(\"\")"});
    row("TASKS", "ribbonButtonAddAttachment", {"addAttachmentToCurrentItem()"});
    row("TASKS", "ribbonButtonDelete", {"qmlDeleteButtonPressed()"});
    // Adding to the library takes three calls, and their order is part of the check: the dock is
    // shown and the tab chosen before the item is added. Project, folder and meeting differ only
    // in the first argument of addProject, 0, 1 and 2.
    row("LIBRARY", "ribbonButtonAddProject", {"setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(0,false)"});
    row("LIBRARY", "ribbonButtonAddFolder", {"setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(1,false)"});
    row("LIBRARY", "ribbonButtonAddMeeting", {"setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(2,false)"});
    row("LIBRARY", "ribbonButtonAddContext", {"addContext()"});
    row("LIBRARY", "ribbonButtonExpandAll", {"libraryExpandAll()"});
    row("LIBRARY", "ribbonButtonExpandActive", {"libraryExpandActive()"});
    row("LIBRARY", "ribbonButtonCollapseAll", {"libraryCollapseAll()"});
    row("LIBRARY", "ribbonButtonAddFromTemplate", {"addProjectFromTemplate()"});
    row("LIBRARY", "ribbonButtonOnlineTemplates", {"openMakerWebPage(\"/templates.php\")"});
    row("SHARE", "ribbonButtonShareProject", {"qmlShareButtonPressed()"});
    row("SHARE", "ribbonButtonSaveAsTemplate", {"exportSelectedProject()"});
    row("SHARE", "ribbonButtonRevealTemplateFolder", {"revealTemplateFolder()"});
    row("SHARE", "ribbonButtonCreateReport", {"qmlExportAsReportButtonPressed()"});
    row("SHARE", "ribbonButtonAsCSV", {"qmlExportAsCSVButtonPressed()"});
    row("SHARE", "ribbonButtonAsImage", {"qmlExportAsImageButtonPressed()"});
    row("SHARE", "ribbonButtonAsEmail", {"qmlSendListByMailButtonPressed()"});
    row("VIEW", "ribbonButtonViewList", {"viewAsList(-1)"});
    row("VIEW", "ribbonButtonViewMindMap", {"viewAsMindMap(-1)"});
    row("VIEW", "ribbonButtonViewWBS", {"viewAsWBS(-1)"});
    row("VIEW", "ribbonButtonViewKanban", {"viewAsKanban(-1)"});
    row("VIEW", "ribbonButtonViewEisenhower", {"viewAsEisenhower(-1)"});
    row("VIEW", "ribbonButtonViewGantt", {"viewAsGantt(-1)"});
    row("HELP", "ribbonButtonManual", {"qmlShowOnlineManualButtonPressed()"});
    row("HELP", "ribbonButtonSupport", {"qmlShowOnlineSupportButtonPressed()"});
    row("HELP", "ribbonButtonRate", {"rateCurrentVersion(0)"});
    row("HELP", "ribbonButtonCheckForUpdates", {"qmlCheckForUpdatesButtonPressed()"});
}

void RibbonBarTest::buttonCallsItsOperation()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    // The button is on the panel of its tab, and click requires a visible target, so the tab is
    // opened first.
    click(item(("ribbonTab" + tab).toLatin1().constData()));
    QCOMPARE(m_ribbon->property("selectedTab").toString(), tab);
    // Forgets what was noted up to here, so that only the calls of the button are compared.
    m_handler->setProperty("calls", QStringList());
    click(item(button.toLatin1().constData()));
    // A press on a button reaches the ribbon's ground too, which closes the
    // open pickers.
    QStringList seen = calls();
    seen.removeAll(QStringLiteral("closeAllPickers()"));
    // Compares the whole list, so a missing, additional, repeated or reordered call fails the row.
    QCOMPARE(seen, expected);
}

void RibbonBarTest::pickerButtonsSignalTheContainer_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    // SIGNAL() puts a marker character before the signature, the form in which QSignalSpy takes a
    // signal by text. A misspelt signature is therefore found at run time and not by the compiler.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("inset"); // the published inset of the button, or ""
    QTest::newRow("task style") << "TASKS"
                                << "ribbonButtonTaskStyle" << QByteArray(SIGNAL(showTaskStylePicker())) << "";
    QTest::newRow("sort") << "TASKS"
                          << "ribbonButtonSort" << QByteArray(SIGNAL(showSortPicker())) << "ribbonSortInset";
    QTest::newRow("filter") << "TASKS"
                            << "ribbonButtonAIDFilter" << QByteArray(SIGNAL(showTaskFilterPicker()))
                            << "ribbonTaskFilterInset";
    QTest::newRow("automate") << "TASKS"
                              << "ribbonButtonAutomate" << QByteArray(SIGNAL(showAutomatePicker()))
                              << "ribbonAutomateInset";
    QTest::newRow("import") << "SHARE"
                            << "ribbonButtonImport" << QByteArray(SIGNAL(showImportPicker()))
                            << "ribbonImportInset";
    QTest::newRow("zoom") << "VIEW"
                          << "ribbonButtonZoomScale" << QByteArray(SIGNAL(showZoomScalePicker())) << "";
    QTest::newRow("authorize") << "VIEW"
                               << "ribbonButtonAuthorize" << QByteArray(SIGNAL(showAuthorizePicker()))
                               << "ribbonAuthorizeInset";
    QTest::newRow("cloud") << "HELP"
                           << "ribbonButtonCloud" << QByteArray(SIGNAL(showManageCloudPicker()))
                           << "ribbonManageCloudInset";
    QTest::newRow("shortcuts") << "HELP"
                               << "ribbonButtonShortcuts" << QByteArray(SIGNAL(showHelp())) << "";
    // Here the target is the FILE entry of the tab strip itself, which has to raise a signal for
    // the container.
    QTest::newRow("file") << "TASKS"
                          << "ribbonTabFILE" << QByteArray(SIGNAL(showBackstage())) << "";
    QTest::newRow("title") << "TASKS"
                           << "ribbonTitleArea" << QByteArray(SIGNAL(showOptionsMenu())) << "";
    QTest::newRow("inspector") << "TASKS"
                               << "ribbonButtonInspector" << QByteArray(SIGNAL(toggleInspector())) << "";
}

void RibbonBarTest::pickerButtonsSignalTheContainer()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    QFETCH(QString, inset);
    click(item(("ribbonTab" + tab).toLatin1().constData()));
    // Created after the tab click, so the count of one belongs to the button alone.
    QSignalSpy spy(m_ribbon, signal.constData());
    QQuickItem *target = item(button.toLatin1().constData());
    click(target);
    QCOMPARE(spy.count(), 1);
    if (!inset.isEmpty()) {
        // The container points the picker at the button it was opened from.
        const int left = qRound(target->mapToItem(m_ribbon, QPointF(0, 0)).x());
        QCOMPARE(m_ribbon->property(inset.toLatin1().constData()).toInt(), left);
        // The width's property shares its stem with the inset's: dropping the five letters of
        // "Inset" from "ribbonSortInset" leaves "ribbonSort", which becomes "ribbonSortWidth". The
        // position is compared rounded but the width cut off, so 48.6 counts as 49 for the one and
        // as 48 for the other.
        const QString width = inset.left(inset.size() - 5) + QStringLiteral("Width");
        QCOMPARE(m_ribbon->property(width.toLatin1().constData()).toInt(), int(target->width()));
    }
}

void RibbonBarTest::viewButtonMarksTheShownStyle()
{
    click(item("ribbonTabVIEW"));
    // Pairs each value of currentMapStyle with the button it has to mark. Values 2 and 3 both mark
    // the list button, so there are more styles than buttons.
    const QList<QPair<int, const char *>> styles{{2, "ribbonButtonViewList"},
                                                 {3, "ribbonButtonViewList"},
                                                 {0, "ribbonButtonViewMindMap"},
                                                 {1, "ribbonButtonViewWBS"},
                                                 {4, "ribbonButtonViewKanban"},
                                                 {5, "ribbonButtonViewEisenhower"},
                                                 {6, "ribbonButtonViewGantt"}};
    const char *const buttons[] = {"ribbonButtonViewList", "ribbonButtonViewMindMap", "ribbonButtonViewWBS",
                                   "ribbonButtonViewKanban", "ribbonButtonViewEisenhower", "ribbonButtonViewGantt"};
    for (const auto &[style, marked] : styles) {
        m_ribbon->setProperty("currentMapStyle", style);
        // Every button is checked for every style, so a mark left on the former button fails as
        // well. The names are compared as text, because equal literals need not share an address.
        for (const char *button : buttons)
            QCOMPARE(item(button)->property("selected").toBool(), qstrcmp(button, marked) == 0);
    }
}

void RibbonBarTest::tabStripAndSearch()
{
    // The library button toggles the perspective; the caret collapses.
    m_ribbon->setProperty("currentPerspective", 0);
    // With perspective 0 shown, the library button has to ask for 1. The list below is compared
    // without taking out closeAllPickers, so neither of these two clicks may cause that call.
    click(item("ribbonButtonLibrary"));
    click(item("ribbonButtonToggleRibbon"));
    QCOMPARE(calls(), QStringList({"qmlPerspectiveButtonPressed(1)", "setQMLRibbonUIShowExpanded(false)"}));

    // The search field runs the search on Return; the reset clears it.
    m_handler->setProperty("calls", QStringList());
    QQuickItem *field = item("searchFieldInputDesktop");
    QVERIFY(QMetaObject::invokeMethod(m_ribbon, "activateSearch"));
    // Keys sent to the window go to the item with the focus, so typing waits until the field has
    // it.
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : QByteArray("tiles"))
        QTest::keyClick(m_window, key);
    QTest::keyClick(m_window, Qt::Key_Return);
    // Return starts the search but leaves the text in the field; only the reset button empties it.
    QCOMPARE(field->property("text").toString(), QStringLiteral("tiles"));
    click(item("searchFieldResetButton"));
    QCOMPARE(field->property("text").toString(), QString());
    QStringList seen = calls();
    seen.removeAll(QStringLiteral("closeAllPickers()"));
    // Typing the five letters must not call the recorder, since the search on Return and the reset
    // are the only calls accepted.
    QCOMPARE(seen, QStringList({"startSearch()", "resetSearch()"}));

    // A narrow ribbon trades its tabs for the menu button.
    m_window->setWidth(600);
    // The resize reaches the ribbon through the event loop, so the test waits. It looks for tabs
    // that no longer exist, not for hidden ones.
    QTRY_VERIFY(!item("ribbonTabTASKS"));
    QSignalSpy menu(m_ribbon, SIGNAL(showFullMenuPicker()));
    click(item("ribbonButtonFullMenu"));
    QCOMPARE(menu.count(), 1);
}

void RibbonBarTest::tabsFitBesideTheSearchField_data()
{
    // The widths run from clearly too narrow to clearly wide enough. In the middle rows the width
    // of the labels decides, so either form is accepted there, but it must still pass the checks
    // on overlap.
    QTest::addColumn<int>("width");
    // 1 when all five tabs must show, 0 when the menu button must, -1 when
    // the fonts decide.
    QTest::addColumn<int>("fullTabs");
    QTest::newRow("400") << 400 << 0;
    QTest::newRow("600") << 600 << 0;
    QTest::newRow("760") << 760 << -1;
    QTest::newRow("820") << 820 << -1;
    QTest::newRow("900") << 900 << -1;
    QTest::newRow("1200") << 1200 << 1;
}

void RibbonBarTest::tabsFitBesideTheSearchField()
{
    QFETCH(int, width);
    QFETCH(int, fullTabs);
    m_window->setWidth(width);
    // Waits until the new window width has reached the ribbon; before that, compactTabs could
    // still describe the old one.
    QTRY_COMPARE(qRound(m_ribbon->width()), width);
    const bool compact = m_ribbon->property("compactTabs").toBool();
    if (fullTabs >= 0)
        QCOMPARE(compact, fullTabs == 0);
    // Tabs and menu button exclude each other: in compact form the HELP tab does not exist and the
    // menu button is visible, otherwise the reverse holds.
    QTRY_COMPARE(item("ribbonTabHELP") == nullptr, compact);
    QCOMPARE(item("ribbonButtonFullMenu")->isVisible(), compact);

    QQuickItem *search = item("searchFieldInputDesktop");
    // The items have different parents, so their rectangles are compared in scene coordinates.
    const QRectF searchArea = search->mapRectToScene(QRectF(0, 0, search->width(), search->height()));
    const QRectF ribbonArea = m_ribbon->mapRectToScene(QRectF(0, 0, m_ribbon->width(), m_ribbon->height()));
    // These three have to be visible in both forms; the menu button or the five tabs are added to
    // match the form found.
    QStringList shown = {"ribbonTabFILE", "ribbonButtonLibrary", "ribbonButtonToggleRibbon"};
    if (compact)
        shown << "ribbonButtonFullMenu";
    else
        for (const char *tab : {"TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"})
            shown << QStringLiteral("ribbonTab") + QLatin1String(tab);
    for (const QString &name : qAsConst(shown)) {
        QQuickItem *tab = item(qPrintable(name));
        QVERIFY2(tab && tab->isVisible(), qPrintable(name));
        const QRectF area = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
        QVERIFY2(ribbonArea.contains(area), qPrintable(name));
        // The right edge of a QRectF is its left plus its width, so an item may touch the search
        // field but not reach into it.
        QVERIFY2(area.right() <= searchArea.left(),
                 qPrintable(QStringLiteral("%1 ends at %2, the search field starts at %3")
                                .arg(name)
                                .arg(area.right())
                                .arg(searchArea.left())));
    }
    // Anchors that leave too little room can give an item a negative width, which would show
    // nothing without raising an error.
    for (const char *name : {"ribbonTitleArea", "ribbonListTitle", "searchFieldInputDesktop"})
        QVERIFY2(item(name)->width() >= 0, qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(item(name)->width())));
    QVERIFY(searchArea.right() <= item("ribbonButtonSettings")->mapToScene(QPointF(0, 0)).x());

    // A click on the last tab reaches it, not the search field.
    if (!compact) {
        // Overlapping rectangles are not the only way to lose a click, so this one is really made:
        // the tab has to be selected and the field must not take the focus.
        click(item("ribbonTabHELP"));
        QCOMPARE(m_ribbon->property("selectedTab").toString(), QStringLiteral("HELP"));
        QVERIFY(!search->hasActiveFocus());
    }
}

namespace {

// Where the picture `name` of a ribbon button lies for the look: dark glyphs
// on the light look's ground, white ones on the dark look's.
QString iconPath(const QString &name, bool darkLook)
{
    // "RibbonSort" gives qrc:/Elements/png/RibbonSort24px.png for the light look and
    // qrc:/Elements/png/RibbonSortWhite24px.png for the dark one.
    return QStringLiteral("qrc:/Elements/png/") + name + (darkLook ? QStringLiteral("White24px") : QStringLiteral("24px"))
           + QStringLiteral(".png");
}

// Empty when `button` shows `name` loaded as a picture; otherwise what is wrong.
QString iconProblem(QQuickItem *button, const QString &name, bool darkLook)
{
    // The checks go from the general to the particular and stop at the first that fails. The
    // source is compared before the loading status, since a wrong picture can be loaded just as
    // well. Returning text lets a test wait for it to become empty and print it if it does not.
    if (!button)
        return QStringLiteral("no button");
    QQuickItem *icon = kestrune::test::findItem(button, QStringLiteral("ribbonButtonIcon"));
    if (!icon)
        return QStringLiteral("no icon");
    const QString source = icon->property("source").toUrl().toString();
    if (source != iconPath(name, darkLook))
        return QStringLiteral("shows %1").arg(source);
    if (!icon->isVisible() || icon->width() < 16 || icon->height() < 16)
        return QStringLiteral("hidden or %1 x %2").arg(icon->width()).arg(icon->height());
    // Image.Ready
    if (icon->property("status").toInt() != 1)
        return QStringLiteral("%1 not ready (status %2)").arg(source).arg(icon->property("status").toInt());
    const QSize size = icon->property("sourceSize").toSize();
    // A picture that was really loaded has a size of its own, apart from the size of the item that
    // shows it.
    if (size.width() <= 0 || size.height() <= 0)
        return QStringLiteral("%1 has no size").arg(source);
    return QString();
}

} // namespace

void RibbonBarTest::everyButtonShowsItsIcon_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    const auto row = [](const char *tab, const char *button, const char *picture) {
        QTest::newRow(button) << QString::fromLatin1(tab) << QString::fromLatin1(button) << QString::fromLatin1(picture);
    };
    row("TASKS", "ribbonButtonAddSubtask", "RibbonAddSubtask");
    row("TASKS", "ribbonButtonQuickAdd", "RibbonQuickAdd");
    row("TASKS", "ribbonButtonDuplicate", "RibbonDuplicate");
    row("TASKS", "ribbonButtonDeselect", "RibbonDeselect");
    row("TASKS", "ribbonButtonAddAttachment", "RibbonAddAttachment");
    row("TASKS", "ribbonButtonDelete", "RibbonDelete");
    // The task style and filter buttons change their picture with the ribbon's state, so the names
    // here are those of the starting state. stateIconsFollowTheState covers the others.
    row("TASKS", "ribbonButtonTaskStyle", "RibbonTaskStyleSingleLine");
    row("TASKS", "ribbonButtonSort", "RibbonSort");
    row("TASKS", "ribbonButtonAIDFilter", "ToolbarAIDFilterOff");
    row("TASKS", "ribbonButtonAutomate", "RibbonAutomate");
    row("LIBRARY", "ribbonButtonAddProject", "RibbonAddProject");
    row("LIBRARY", "ribbonButtonAddFolder", "RibbonAddFolder");
    row("LIBRARY", "ribbonButtonAddMeeting", "RibbonAddMeeting");
    row("LIBRARY", "ribbonButtonAddContext", "RibbonAddContext");
    row("LIBRARY", "ribbonButtonExpandAll", "RibbonExpandAll");
    row("LIBRARY", "ribbonButtonExpandActive", "RibbonExpandActive");
    row("LIBRARY", "ribbonButtonCollapseAll", "RibbonCollapseAll");
    row("LIBRARY", "ribbonButtonAddFromTemplate", "RibbonAddFromTemplate");
    row("LIBRARY", "ribbonButtonOnlineTemplates", "RibbonOnlineTemplates");
    row("SHARE", "ribbonButtonShareProject", "RibbonShareProject");
    row("SHARE", "ribbonButtonSaveAsTemplate", "RibbonSaveAsTemplate");
    row("SHARE", "ribbonButtonRevealTemplateFolder", "RibbonRevealTemplateFolder");
    row("SHARE", "ribbonButtonCreateReport", "RibbonCreateReport");
    row("SHARE", "ribbonButtonAsCSV", "RibbonAsCSV");
    row("SHARE", "ribbonButtonAsImage", "RibbonAsImage");
    row("SHARE", "ribbonButtonAsEmail", "RibbonAsEmail");
    row("SHARE", "ribbonButtonImport", "RibbonImport");
    row("VIEW", "ribbonButtonViewList", "RibbonViewList");
    row("VIEW", "ribbonButtonViewMindMap", "RibbonViewMindMap");
    row("VIEW", "ribbonButtonViewWBS", "RibbonViewWBS");
    row("VIEW", "ribbonButtonViewKanban", "RibbonViewKanban");
    row("VIEW", "ribbonButtonViewEisenhower", "RibbonViewEisenhower");
    row("VIEW", "ribbonButtonViewGantt", "RibbonViewGantt");
    row("VIEW", "ribbonButtonZoomScale", "RibbonZoomScale");
    row("VIEW", "ribbonButtonAuthorize", "RibbonAuthorize");
    row("HELP", "ribbonButtonShortcuts", "RibbonShortcuts");
    row("HELP", "ribbonButtonManual", "RibbonManual");
    row("HELP", "ribbonButtonSupport", "RibbonSupport");
    row("HELP", "ribbonButtonRate", "RibbonRate");
    row("HELP", "ribbonButtonCloud", "RibbonCloud");
    row("HELP", "ribbonButtonCheckForUpdates", "RibbonCheckForUpdates");
}

void RibbonBarTest::everyButtonShowsItsIcon()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    click(item(("ribbonTab" + tab).toLatin1().constData()));
    QQuickItem *target = item(button.toLatin1().constData());
    QVERIFY(target && target->isVisible());
    // The label stays beside its icon, under it, inside the button.
    QQuickItem *label = kestrune::test::findItem(target, QStringLiteral("ribbonButtonLabel"));
    QVERIFY(label && label->isVisible() && !label->property("text").toString().isEmpty());
    // The label must not stick out on either side: in a button 60 wide, a label starting at 5 may
    // be at most 55 wide.
    QVERIFY(label->x() >= 0 && label->x() + label->width() <= target->width());
    for (const bool dark : {false, true}) {
        // The style is stored first and the theme registered afterwards, once for the light look
        // and once for the dark. The button is not looked up again, so the existing one has to
        // change its picture.
        QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"),
                             dark ? XATheme::kDarkWindowStyle : 0);
        kestrune::test::registerTheme();
        // The message calls iconProblem again after the waiting, so it tells what was wrong at the
        // end and not at the first try.
        QTRY_VERIFY2(
            iconProblem(target, picture, dark).isEmpty(),
            qPrintable(QStringLiteral("%1 look: %2").arg(dark ? "dark" : "light", iconProblem(target, picture, dark))));
        QQuickItem *icon = kestrune::test::findItem(target, QStringLiteral("ribbonButtonIcon"));
        // The icon has to end above the label or just where it starts, in both looks.
        QVERIFY(icon->y() + icon->height() <= label->y());
    }
}

void RibbonBarTest::stateIconsFollowTheState_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("picture");
    const auto style = [](const char *name, int value, const char *picture) {
        QTest::newRow(name) << "ribbonButtonTaskStyle" << QByteArray("taskStyleSelectionIconId") << value
                            << QString::fromLatin1(picture);
    };
    style("single line", 0, "RibbonTaskStyleSingleLine");
    style("compact", 1, "RibbonTaskStyleCompact");
    style("expanded", 2, "RibbonTaskStyleExpanded");
    // Values outside the known styles go to the nearest one: -1 shows the picture of 0 and 7 that
    // of 2.
    style("style below range", -1, "RibbonTaskStyleSingleLine");
    style("style above range", 7, "RibbonTaskStyleExpanded");
    const auto filter = [](const char *name, int value, const char *picture) {
        QTest::newRow(name) << "ribbonButtonAIDFilter" << QByteArray("taskFilterSelectionIconId") << value
                            << QString::fromLatin1(picture);
    };
    filter("no filter", 0, "ToolbarAIDFilterOff");
    filter("intelligent action", 1, "ToolbarAIDFilterAI");
    filter("action", 2, "ToolbarAIDFilterA");
    filter("information", 3, "ToolbarAIDFilterI");
    filter("decision", 4, "ToolbarAIDFilterD");
    // The same holds above the last filter: 9 shows the picture of 4.
    filter("filter above range", 9, "ToolbarAIDFilterD");
}

void RibbonBarTest::stateIconsFollowTheState()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QString, picture);
    // No tab is clicked first. iconProblem needs a visible button, so the test relies on the
    // ribbon starting with the TASKS tab.
    QQuickItem *target = item(button.toLatin1().constData());
    QVERIFY(target);
    // The ribbon holds the state; its buttons show it.
    QVERIFY(m_ribbon->setProperty(property.constData(), value));
    QTRY_VERIFY2(iconProblem(target, picture, false).isEmpty(), qPrintable(iconProblem(target, picture, false)));
}

void RibbonBarTest::foldedPanelIsMadeWhenWanted_data()
{
    QTest::addColumn<bool>("madeAhead");
    QTest::newRow("opened by the user") << false;
    QTest::newRow("made ahead, then opened") << true;
}

// A ribbon that starts folded makes its buttons only when the panel opens
// or is made ahead; they then show the state set before they existed, and
// stay made when the panel folds again.
void RibbonBarTest::foldedPanelIsMadeWhenWanted()
{
    QFETCH(bool, madeAhead);
    // Replaces the open ribbon from init with one that starts folded.
    showRibbon(false);
    QVERIFY(!item("ribbonButtonAIDFilter"));
    // Set while the buttons don't exist, so they can show these values only if they read the
    // ribbon's state when they are made.
    QVERIFY(m_ribbon->setProperty("taskFilterSelectionIconId", 3));
    QVERIFY(m_ribbon->setProperty("taskStyleSelectionIconId", 2));
    if (madeAhead) {
        // Making the panel ahead may take several turns of the event loop, hence the wait for the
        // loader. The panel then exists but stays invisible until the ribbon opens.
        QVERIFY(QMetaObject::invokeMethod(m_ribbon, "makePanelAhead"));
        // Loader.Ready: every button made and set up.
        QTRY_COMPARE(item("ribbonPanelLoader")->property("status").toInt(), 1);
        QVERIFY(item("ribbonButtonAIDFilter"));
        QVERIFY(!item("ribbonPanel")->isVisible());
    }
    // Null when nothing was made ahead; otherwise it remembers that panel, so the comparison below
    // can tell whether opening used it or made another.
    QPointer<QQuickItem> panel = item("ribbonPanel");
    QVERIFY(m_ribbon->setProperty("showExpanded", true));
    // Checked without waiting: the panel has to exist as soon as showExpanded is set, even when it
    // was not made ahead.
    QVERIFY(item("ribbonPanel"));
    if (madeAhead)
        QCOMPARE(item("ribbonPanel"), panel.data());
    panel = item("ribbonPanel");
    QTRY_VERIFY2(iconProblem(item("ribbonButtonAIDFilter"), QStringLiteral("ToolbarAIDFilterI"), false).isEmpty(),
                 qPrintable(iconProblem(item("ribbonButtonAIDFilter"), QStringLiteral("ToolbarAIDFilterI"), false)));
    QTRY_VERIFY(iconProblem(item("ribbonButtonTaskStyle"), QStringLiteral("RibbonTaskStyleExpanded"), false).isEmpty());
    // The container points the filter's picker at the button.
    QVERIFY(m_ribbon->property("ribbonTaskFilterWidth").toInt() > 0);
    QVERIFY(m_ribbon->setProperty("showExpanded", false));
    // The pointer turns null when its item is deleted, so this shows that folding hides the panel
    // and keeps it.
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included after it, at the end.
KESTRUNE_TEST(RibbonBarTest)
#include "ribbonbartest.moc"
