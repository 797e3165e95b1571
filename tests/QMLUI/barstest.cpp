/*
 * Drives the QML bars, backstage, note ribbon, inspector parts and title bars in a real window and
 * checks what they show and report. BarScene compiles a short piece of QML in a fresh engine,
 * shows it and exposes a recording handler to it. A test then sets properties or sends mouse and
 * key events, finds items by object name, and compares their properties, the signals caught by
 * spies, or the handler's list of calls. That list grows over a scene's life, so tests clear it or
 * count on from earlier clicks. Nearly identical cases come from data tables.
 */
#include "recordingqthandler.h"

#include "app/preferenceshandler.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One component of the bars in a window, with a recording task view as
// "QtHandler" and as the note window's "QtWindowHandler".
class BarScene
{
public:
    // Done before any load, because the source that load builds imports the theme module.
    BarScene() { kestrune::test::registerTheme(); }
    ~BarScene()
    {
        // The window goes before the engine that created it, and both go while the handlers they
        // refer to still exist.
        m_root.reset();
        m_engine.reset();
    }

    // Wraps the body in a visible window and returns the body's root item, or null when the source
    // does not compile or the window is never exposed. Items from an earlier load are gone after a
    // new one, so no pointer may be kept across two calls.
    QQuickItem *load(const QByteArray &imports, const QByteArray &body, int width = 800, int height = 400)
    {
        // The old window has to be destroyed before the next line replaces its engine.
        m_root.reset();
        m_engine = std::make_unique<QQmlEngine>();
        kestrune::test::addImportPaths(*m_engine);
        // Set before the component is created, so that bindings find these names the first time
        // they are evaluated. The recorder answers to both names, and its list therefore mixes
        // calls made through either.
        m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &handler);
        m_engine->rootContext()->setContextProperty(QStringLiteral("QtWindowHandler"), &handler);
        // The backstage's settings rows read the preferences as the program's do.
        m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport com.tallyforge.XATheme 1.0\n" + imports
                              + "\nWindow {\n width: " + QByteArray::number(width) + "; height: "
                              + QByteArray::number(height) + "; visible: true\n" + body + "\n}\n",
                          QUrl(QStringLiteral("qrc:/QMLUI/barscene.qml")));
        // The errors are logged here because the caller sees only a null pointer.
        m_root.reset(component.create());
        if (!m_root) {
            qWarning() << component.errorString();
            return nullptr;
        }
        m_window = qobject_cast<QQuickWindow *>(m_root.get());
        // Waits until the window is really on screen; clicks and visibility checks made earlier
        // would not be reliable.
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        // value(0) gives null for a window without child items, where at(0) would assert.
        return m_window->contentItem()->childItems().value(0);
    }
    QQuickItem *item(const QString &objectName) const
    {
        // Needs a load that succeeded, since it searches from that window's content item.
        return kestrune::test::findItem(m_window->contentItem(), objectName);
    }
    void click(QQuickItem *target, QPointF at = QPointF(-1, -1)) const
    {
        // A negative x stands for the item's centre: an item of 40 x 20 is clicked at (20, 10).
        // The point is then mapped from the item to the window, where the mouse event is sent.
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
    }
    QQuickWindow *window() const { return m_window; }

    // Declared ahead of the engine and so destroyed after it. The context properties hold bare
    // pointers to these two members.
    RecordingQtHandler handler;
    PreferencesHandler preferences;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // The same object as m_root, which owns it; this pointer only spares the cast.
    QQuickWindow *m_window = nullptr;
};

QString text(QQuickItem *item)
{
    // A missing item gives a text of its own, so the comparison fails with a readable message
    // instead of a crash.
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

int pixelSize(QQuickItem *item)
{
    // The item must exist. A font set in points instead of pixels gives -1 here.
    return item->property("font").value<QFont>().pixelSize();
}

// What the scenes log while one lives, passed on to the test's own log too.
class WarningLog
{
public:
    WarningLog()
    {
        // The list is set before the handler is installed, so that the first message already has a
        // place to go. Qt takes a plain function as handler, hence the static members, and hence
        // only one log may live at a time.
        s_lines = &m_lines;
        s_previous = qInstallMessageHandler(record);
    }
    ~WarningLog()
    {
        // The former handler is put back before the list is let go, the reverse of the
        // constructor's order.
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }
    QStringList matching(const QString &text) const { return m_lines.filter(text); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines)
            s_lines->append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_lines;
};

const QByteArray topBarImports = "import Map 1.0";
const QByteArray topBar = "MapExtTopBar { objectName: \"mapExtTopBar\"; width: 800; projectTitle: \"Kitchen\" }";

} // namespace

// The bars of the task view and the small inspector and window components,
// driven through their properties and real clicks.
class BarsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first to fill the table, then the slot of the same name
    // without the ending once per row. Both names must therefore change together.
    void subtitle_data();
    void subtitle();
    void selectorLabels_data();
    void selectorLabels();
    void historyButtons();
    void titleClick_data();
    void titleClick();
    void readOnlyOverlay();
    void progressCircle_data();
    void progressCircle();
    void heights();
    void searchOptions();
    void memberPictures_data();
    void memberPictures();
    void dataAsPlainText();

    void backstageLayout_data();
    void backstageLayout();
    void backstagePreselect_data();
    void backstagePreselect();
    void backstageEntries();

    void noteRibbonFitting_data();
    void noteRibbonFitting();
    void noteRibbonStates();

    void inspectorTab();
    void priorityInput();
    void windowTitleBar();
    void notepadTitleBar();
    void aboutRowNameSize_data();
    void aboutRowNameSize();
};

void BarsTest::subtitle_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("expected");

    // The values are QML property assignments that the test pastes into the bar's source. The rows
    // fix the precedence: shared by the user hides the role, the read-only mark and the time span,
    // while a role is followed by the span. The two spaces before "(Read Only)" are part of the
    // expected text.
    QTest::newRow("span only") << QByteArray("displaySpanSubtitle: \"Next 7 days\"") << "Next 7 days";
    QTest::newRow("shared overrides everything")
        << QByteArray("projectIsSharedByMe: true; joinedProjectAsManager: true; projectIsReadOnly: true; "
                      "displaySpanSubtitle: \"Next 7 days\"")
        << "Shared with Others";
    QTest::newRow("manager") << QByteArray("joinedProjectAsManager: true; displaySpanSubtitle: \"x\"")
                             << "Project Manager Access x";
    QTest::newRow("team member read only")
        << QByteArray("joinedProjectAsTeamMember: true; projectIsReadOnly: true; displaySpanSubtitle: \"x\"")
        << "Team Member Access  (Read Only) x";
}

void BarsTest::subtitle()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, expected);
    BarScene scene;
    // The values stand in the source, so the subtitle is tested as the bar first builds it, not
    // after later changes.
    QVERIFY(scene.load(topBarImports, "MapExtTopBar { width: 800; " + values + " }"));
    QCOMPARE(text(scene.item(QStringLiteral("topBarSubtitle"))), expected);
}

void BarsTest::selectorLabels_data()
{
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("mapStyle");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QStringList>("labels");

    // The column setting is an index and not a count: 0 gives "1 Column", 1 gives "2 Columns" and
    // 6 gives "3 Columns". A zoom of exactly 1.0 adds no percentage.
    QTest::newRow("zoom 1") << 5 << 2 << 0 << 0 << 1.0
                            << QStringList{"Manual", "List", "Ungrouped", "1 Column"};
    QTest::newRow("zoom 0.8") << 0 << 4 << 1 << 1 << 0.8
                              << QStringList{"Important", "Kanban", "By Project, 80%", "2 Columns, 80%"};
    QTest::newRow("upper ends") << 4 << 6 << 1 << 6 << 1.25
                                << QStringList{"Alphabet", "Gantt", "By Project, 125%", "3 Columns, 125%"};
    // Values without an entry fall back to general labels. The map style 3 is a gap and not an
    // end, as 4 and 6 have names. The zoom is still added to the column label, but "Ungrouped"
    // stays without it.
    QTest::newRow("outside the tables") << 6 << 3 << 2 << 7 << 0.8
                                        << QStringList{"Sort by", "View", "Ungrouped", "1 Column, 80%"};
    QTest::newRow("negative") << -1 << -1 << -1 << -1 << 1.0
                              << QStringList{"Sort by", "View", "Ungrouped", "1 Column"};
}

void BarsTest::selectorLabels()
{
    QFETCH(int, sortOrder);
    QFETCH(int, mapStyle);
    QFETCH(int, grouping);
    QFETCH(int, columns);
    QFETCH(double, zoom);
    QFETCH(QStringList, labels);
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    // Set on the finished bar, so the labels have to follow through their bindings.
    bar->setProperty("itemSortOrder", sortOrder);
    bar->setProperty("currentMapStyle", mapStyle);
    bar->setProperty("currentGroupingStyle", grouping);
    bar->setProperty("currentColumnStyle", columns);
    bar->setProperty("currentScaleFactor", zoom);
    const QStringList shown{text(scene.item(QStringLiteral("topBarViewFilterButtonLabel"))),
                            text(scene.item(QStringLiteral("topBarViewStyleButtonLabel"))),
                            text(scene.item(QStringLiteral("topBarGroupStyleButtonLabel"))),
                            text(scene.item(QStringLiteral("topBarColumnStyleButtonLabel")))};
    QCOMPARE(shown, labels);
}

void BarsTest::historyButtons()
{
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    // One entry in the history leaves nowhere to go, so both arrows are faint.
    bar->setProperty("historyCount", 1);
    QQuickItem *back = scene.item(QStringLiteral("topBarBackButton"));
    QQuickItem *forward = scene.item(QStringLiteral("topBarForwardButton"));
    QCOMPARE(scene.item(QStringLiteral("topBarBackButtonIcon"))->opacity(), 0.42);
    QCOMPARE(scene.item(QStringLiteral("topBarForwardButtonIcon"))->opacity(), 0.42);
    // A faint arrow still asks the controller: it knows its history best.
    scene.click(back);
    scene.click(forward);
    QCOMPARE(scene.handler.calls, (QStringList{"goToPrevInHistory", "goToNextInHistory"}));
    bar->setProperty("historyCount", 2);
    bar->setProperty("forwardHistoryCount", 1);
    QCOMPARE(scene.item(QStringLiteral("topBarBackButtonIcon"))->opacity(), 1.0);
    QCOMPARE(scene.item(QStringLiteral("topBarForwardButtonIcon"))->opacity(), 1.0);
    // The two arrow clicks are still in the list; without clearing it the exact comparison below
    // would fail.
    scene.handler.calls.clear();
    scene.click(scene.item(QStringLiteral("topBarMyDayButton")));
    QCOMPARE(scene.handler.calls, QStringList{"toggleMyDayPanel"});
    // Too narrow for the history: the arrows go, the carets stay until 180.
    bar->setWidth(244);
    QVERIFY(!back->isVisible());
    QVERIFY(scene.item(QStringLiteral("topBarViewStyleButtonCaret"))->isVisible());
    // One pixel below the limit of 180 at which the caret goes.
    bar->setWidth(179);
    QVERIFY(!scene.item(QStringLiteral("topBarViewStyleButtonCaret"))->isVisible());
}

void BarsTest::titleClick_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("expected");

    // The rows switch off one target after another: project, context, dashboard, then the options
    // menu. The first one still enabled takes the click. With no values the project settings open,
    // and a read-only project or a team member's view opens nothing.
    QTest::newRow("project") << QByteArray() << "projectSettingsClicked";
    QTest::newRow("context") << QByteArray("projectActionEnabled: false") << "contextSettingsClicked";
    QTest::newRow("dashboard") << QByteArray("projectActionEnabled: false; contextActionEnabled: false")
                               << "dashboardSettingsClicked";
    QTest::newRow("options menu") << QByteArray("projectActionEnabled: false; contextActionEnabled: false; "
                                                "dashboardActionEnabled: false; titleOptionsMenuEnabled: true")
                                  << "optionsMenuClicked";
    QTest::newRow("nothing available") << QByteArray("projectActionEnabled: false; contextActionEnabled: false; "
                                                     "dashboardActionEnabled: false")
                                       << "";
    QTest::newRow("read only") << QByteArray("projectIsReadOnly: true") << "";
    QTest::newRow("team member") << QByteArray("joinedProjectAsTeamMember: true") << "";
}

void BarsTest::titleClick()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, expected);
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, "MapExtTopBar { width: 800; projectTitle: \"Kitchen\"; " + values + " }");
    QVERIFY(bar);
    const QStringList names{"projectSettingsClicked", "contextSettingsClicked", "dashboardSettingsClicked",
                            "optionsMenuClicked"};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The signals are declared in QML and picked by name at run time, so the "2" that the SIGNAL()
    // macro would put in front is added by hand. The spies are held by pointer because a QObject
    // cannot be copied into a vector.
    for (const QString &name : names)
        spies.push_back(std::make_unique<QSignalSpy>(bar, ("2" + name + "()").toLatin1().constData()));
    scene.click(scene.item(QStringLiteral("topBarTitleArea")));
    QStringList emitted;
    for (int i = 0; i < names.size(); ++i) {
        // Gathers whatever was emitted, so a click that sets off a second signal fails as well as
        // one that sets off the wrong one.
        if (spies.at(i)->count() > 0)
            emitted << names.at(i);
    }
    // An empty expectation has to become an empty list; a list holding one empty string would
    // never match.
    QCOMPARE(emitted, expected.isEmpty() ? QStringList() : QStringList{expected});
    // The title is no background: it does not clear the selection.
    QVERIFY(!scene.handler.calls.contains(QStringLiteral("deselectAll")));
}

void BarsTest::readOnlyOverlay()
{
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, "MapExtTopBar { width: 800; titleOptionsMenuEnabled: true }");
    QVERIFY(bar);
    QQuickItem *overlay = scene.item(QStringLiteral("topBarReadOnlyOverlay"));
    QQuickItem *mark = scene.item(QStringLiteral("topBarTitleMenuMark"));
    // isVisible() gives the effective visibility, parents included, so it also depends on the
    // window being shown.
    QVERIFY(!overlay->isVisible());
    QVERIFY(mark->isVisible());
    bar->setProperty("projectIsReadOnly", true);
    QVERIFY(overlay->isVisible());
    QVERIFY(kestrune::test::findItemWithText(overlay, QStringLiteral("Read Only")));
    QVERIFY(!mark->isVisible());
    // The search options take the band's place.
    bar->setProperty("showSearchModeOptions", true);
    QVERIFY(!overlay->isVisible());
    // A click on the free bar clears the selection.
    bar->setProperty("showSearchModeOptions", false);
    // Five pixels from the right edge and half-way down.
    scene.click(bar, QPointF(bar->width() - 5, bar->height() / 2));
    // Filtered by name, so other recorded calls do not disturb the check, but a second deselectAll
    // would.
    QCOMPARE(scene.handler.calls.filter(QStringLiteral("deselectAll")).size(), 1);
}

void BarsTest::progressCircle_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("drawn");

    // The circle appears from 2 on, and the drawn value is held between 0 and 100: -5 is drawn as
    // 0 and stays hidden, 250 is drawn as 100.
    QTest::newRow("1 hides") << 1 << false << 1;
    QTest::newRow("2 shows") << 2 << true << 2;
    QTest::newRow("-5 clamps") << -5 << false << 0;
    QTest::newRow("250 clamps") << 250 << true << 100;
}

void BarsTest::progressCircle()
{
    QFETCH(int, value);
    QFETCH(bool, shown);
    QFETCH(int, drawn);
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    bar->setProperty("projectProgressValue", value);
    QQuickItem *circle = scene.item(QStringLiteral("topBarProgressCircle"));
    QCOMPARE(circle->isVisible(), shown);
    // The drawn value is checked for hidden circles too, so clamping is tested apart from
    // visibility.
    QCOMPARE(circle->property("percentValue").toInt(), drawn);
}

void BarsTest::heights()
{
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    // Without a subtitle: the button row and its inset.
    QCOMPARE(bar->property("collapsibleAreaHeight").toReal(), 24.0);
    bar->setProperty("displaySpanSubtitle", QStringLiteral("Today"));
    // The subtitle adds 18 to the 24 of the bare bar.
    QCOMPARE(bar->property("collapsibleAreaHeight").toReal(), 42.0);
    bar->setProperty("showCompact", true);
    // In compact mode the bar's own height is just that of the collapsible area, here still 42.
    QCOMPARE(bar->property("implicitHeight").toReal(), 42.0);
    bar->setProperty("showSearchModeOptions", true);
    // The search options bring the area from 42 to 152, and the compact bar grows with it.
    QCOMPARE(bar->property("collapsibleAreaHeight").toReal(), 152.0);
    QCOMPARE(bar->property("implicitHeight").toReal(), 152.0);
    // The menu anchors sit at the bottom of their buttons.
    bar->setProperty("showSearchModeOptions", false);
    QQuickItem *viewStyle = scene.item(QStringLiteral("topBarViewStyleButton"));
    // The middle of the button's lower edge, in the bar's coordinates. The insets are whole
    // numbers rounded down, so a middle at 123.5 has to give 123.
    const QPointF bottom = viewStyle->mapToItem(bar, QPointF(viewStyle->width() / 2, viewStyle->height()));
    QCOMPARE(bar->property("viewStyleMenuInsetX").toInt(), int(std::floor(bottom.x())));
    QCOMPARE(bar->property("viewStyleMenuInsetY").toInt(), int(std::floor(bottom.y())));
}

void BarsTest::searchOptions()
{
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, "MapExtTopBar { width: 800; showSearchModeOptions: true }");
    QVERIFY(bar);
    QCOMPARE(bar->property("filterLimitRows").toInt(), 15);
    // The label has no object name of its own and is reached as the first child of the chip's
    // first child. Another item put in front of either would break this line and not the bar.
    QCOMPARE(text(scene.item(QStringLiteral("searchChipLimit"))->childItems().value(0)->childItems().value(0)),
             QStringLiteral("Limit: 15"));
    // Updates off: choices change the options but run no search.
    scene.click(scene.item(QStringLiteral("searchChipEisenhowerSegment2")));
    // Choosing a segment both switches the filter on and stores the choice, even though no search
    // runs.
    QVERIFY(bar->property("filterForEisenhowerActive").toBool());
    QCOMPARE(bar->property("filterForEisenhowerOption").toInt(), 2);
    QVERIFY(scene.handler.calls.isEmpty());
    // From here on a change of the options asks for a search at once.
    bar->setProperty("searchUpdatesEnabled", true);
    scene.click(scene.item(QStringLiteral("searchChipReviewSegment0")));
    scene.click(scene.item(QStringLiteral("searchChipEisenhowerToggle")));
    QVERIFY(!bar->property("filterForEisenhowerActive").toBool());
    scene.click(scene.item(QStringLiteral("searchChipLimitToggle")));
    // Switching the limit off sets the rows to -1, meaning no limit, rather than keeping the 15.
    QCOMPARE(bar->property("filterLimitRows").toInt(), -1);
    QVERIFY(!bar->property("filterLimitActive").toBool());
    // One search for each of the three clicks made since updates were switched on; the choice made
    // before that is not caught up on.
    QCOMPARE(scene.handler.calls, (QStringList{"startSearch", "startSearch", "startSearch"}));
    // An inactive chip switched "off" again changes nothing.
    scene.click(scene.item(QStringLiteral("searchChipCompletedToggle")));
    QCOMPARE(scene.handler.calls.size(), 3);
}

void BarsTest::memberPictures_data()
{
    QTest::addColumn<bool>("embedded");

    QTest::newRow("data image") << true;
    QTest::newRow("http address") << false;
}

// Peers send the pictures: only an embedded picture is shown, and an
// address is never fetched.
void BarsTest::memberPictures()
{
    QFETCH(bool, embedded);
    QTcpServer server;
    // No port is given, so the system picks a free one, which is then put into the picture's
    // address.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Counts connections without taking them, so one that arrived would also stay pending for the
    // check at the end.
    connect(&server, &QTcpServer::newConnection, this, [&] { ++connections; });
    // A 1 x 1 red PNG.
    const QString png = QStringLiteral(
        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    const QString picture = embedded ? png : QStringLiteral("http://127.0.0.1:%1/face.png").arg(server.serverPort());

    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    QStandardItemModel members;
    // Delegates reach the values through these names, so the role numbers must be the ones used
    // with setData below.
    members.setItemRoleNames({{Qt::UserRole + 1, "detailsbase64image"}, {Qt::UserRole + 2, "detailstag"}});
    auto *member = new QStandardItem;
    member->setData(picture, Qt::UserRole + 1);
    member->setData(QStringLiteral("AB"), Qt::UserRole + 2);
    members.appendRow(member);
    bar->setProperty("memberModel", QVariant::fromValue<QObject *>(&members));
    // Retried, because the delegate for the member may be created only after control returns to
    // the event loop.
    QTRY_VERIFY(scene.item(QStringLiteral("topBarMember")));
    QQuickItem *tag = scene.item(QStringLiteral("topBarMemberTag"));
    QQuickItem *image = scene.item(QStringLiteral("topBarMemberPicture"));
    // The text tag stands in exactly when there is no acceptable picture.
    QCOMPARE(tag->isVisible(), !embedded);
    // Looks at the address the image item was given, so a rejected one is noticed even if no fetch
    // has begun.
    QCOMPARE(image->property("source").toUrl().toString().startsWith(QLatin1String("data:image/")), embedded);
    if (embedded)
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    else
        QCOMPARE(image->property("source").toUrl(), QUrl());
    // Give a fetch every chance to start: two frames drawn, events run.
    QSignalSpy frames(scene.window(), &QQuickWindow::frameSwapped);
    scene.window()->update();
    // The second update is asked for only after the first frame is out; two requests in a row
    // could be merged into a single frame.
    QTRY_VERIFY(frames.count() > 0);
    scene.window()->update();
    QTRY_VERIFY(frames.count() > 1);
    QCoreApplication::processEvents();
    // Both checks are made after the events have run: nothing waiting at the server and nothing
    // signalled by it.
    QVERIFY(!server.hasPendingConnections());
    QCOMPARE(connections, 0);
}

void BarsTest::dataAsPlainText()
{
    BarScene scene;
    QQuickItem *bar = scene.load(topBarImports, topBar);
    QVERIFY(bar);
    // Markup that rich text would show as a bold x; here the tags must stay readable as typed.
    const QString markup = QStringLiteral("<b>x</b>");
    bar->setProperty("projectTitle", markup);
    bar->setProperty("displaySpanSubtitle", markup);
    for (const char *name : {"topBarTitle", "topBarSubtitle"}) {
        QQuickItem *label = scene.item(QLatin1String(name));
        QCOMPARE(label->property("textFormat").toInt(), 0); // Text.PlainText
        // Only the end is compared, which leaves room for text the bar itself may put before the
        // data.
        QVERIFY(label->property("text").toString().endsWith(markup));
    }
}

void BarsTest::backstageLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("leftInset");
    QTest::addColumn<bool>("wide");

    // The layout is wide when the width less the inset is above 760: 771 - 10 = 761 is wide, 770 -
    // 10 = 760 is not. The first two rows give the same limit without an inset.
    QTest::newRow("761 wide") << 761 << 0 << true;
    QTest::newRow("760 narrow") << 760 << 0 << false;
    QTest::newRow("insets count") << 771 << 10 << true;
    QTest::newRow("insets narrow") << 770 << 10 << false;
}

void BarsTest::backstageLayout()
{
    QFETCH(int, width);
    QFETCH(int, leftInset);
    QFETCH(bool, wide);
    BarScene scene;
    QQuickItem *backstage =
        scene.load("import Map 1.0",
                   "RibbonBackstage { width: " + QByteArray::number(width)
                       + "; height: 600; _deviceMarginLeftInset: " + QByteArray::number(leftInset) + " }",
                   width, 600);
    QVERIFY(backstage);
    QCOMPARE(backstage->property("wideLayoutMode").toBool(), wide);
    QQuickItem *navigation = scene.item(QStringLiteral("ribbonBackstageNavigation"));
    QQuickItem *actions = scene.item(QStringLiteral("ribbonBackstageActionArea"));
    // Before a choice the menu shows in both layouts, and the action area only has room in the
    // wide one.
    QVERIFY(navigation->isVisible());
    QCOMPARE(actions->isVisible(), wide);
    // Choosing a section: the narrow layout shows it alone.
    scene.click(scene.item(QStringLiteral("backstageAboutEntry")));
    QCOMPARE(backstage->property("selectedButton").toInt(), 1);
    QVERIFY(actions->isVisible());
    // After the choice the action area shows in both, and it is the menu that gives way in the
    // narrow layout.
    QCOMPARE(navigation->isVisible(), wide);
    QVERIFY(scene.item(QStringLiteral("infoAboutOption"))->isVisible());
}

void BarsTest::backstagePreselect_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("selected");

    // Names are matched exactly, in capitals. Anything else, such as "print", selects nothing and
    // gives 0.
    QTest::newRow("INFO") << "INFO" << 1;
    QTest::newRow("PRINT") << "PRINT" << 2;
    QTest::newRow("SETTINGS") << "SETTINGS" << 3;
    QTest::newRow("lower case") << "print" << 0;
    QTest::newRow("empty") << "" << 0;
}

void BarsTest::backstagePreselect()
{
    QFETCH(QString, section);
    QFETCH(int, selected);
    BarScene scene;
    // Starts with section 2 selected, so that a result of 0 proves the selection was cleared and
    // not just left alone.
    QQuickItem *backstage = scene.load("import Map 1.0", "RibbonBackstage { width: 900; height: 600; selectedButton: 2 }",
                                       900, 600);
    QVERIFY(backstage);
    // Parameters of a QML function without a type arrive as QVariant, so the argument has to be
    // wrapped as one for the call to be found.
    QVERIFY(QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, section)));
    QCOMPARE(backstage->property("selectedButton").toInt(), selected);
    if (selected == 2)
        QVERIFY(scene.item(QStringLiteral("backstageSectionPrint"))->isVisible());
}

void BarsTest::backstageEntries()
{
    BarScene scene;
    QQuickItem *backstage = scene.load("import Map 1.0", "RibbonBackstage { width: 900; height: 600 }", 900, 600);
    QVERIFY(backstage);
    // The signal is declared in QML and has no C++ member to point to, hence the string form of
    // the connection.
    QSignalSpy hides(backstage, SIGNAL(hideBackstage()));
    QCOMPARE(text(scene.item(QStringLiteral("backstageAppName"))), QStringLiteral("KestruneMe"));
    scene.click(scene.item(QStringLiteral("backstageExitEntry")));
    QCOMPARE(scene.handler.calls, QStringList{"qmlExitButtonPressed"});
    scene.click(scene.item(QStringLiteral("backstageBackButton")));
    QCOMPARE(hides.count(), 1);
    // A click on the menu's free area closes the pickers, not the backstage.
    scene.click(scene.item(QStringLiteral("ribbonBackstageMenu")), QPointF(100, 580));
    QCOMPARE(scene.handler.calls.last(), QStringLiteral("closeAllPickers"));
    QCOMPARE(hides.count(), 1);
    // A section's way back returns to the menu: its back entry, the BACK
    // of the settings panel shown beside it, the arrow over the About panel.
    for (const char *back : {"backstageSectionSettingsBack", "settingsBackButton", "infoPanelAboutBackButton"}) {
        // Only the last of the three buttons belongs to the About panel; the other two need the
        // settings section open.
        const QString section = qstrcmp(back, "infoPanelAboutBackButton") == 0 ? QStringLiteral("INFO")
                                                                               : QStringLiteral("SETTINGS");
        QVERIFY(QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, section)));
        QQuickItem *button = nullptr;
        // Assigns and tests in one expression, so the item is looked up anew on each try until it
        // exists and is visible.
        QTRY_VERIFY((button = scene.item(QString::fromLatin1(back))) && button->isVisible());
        scene.click(button);
        // The message names the button, since the three rounds share this line. The selection is
        // back at 0 here, which is where the next round starts from.
        QTRY_VERIFY2(backstage->property("selectedButton").toInt() == 0, back);
    }
    // The three ways back returned to the menu without closing the backstage.
    QCOMPARE(hides.count(), 1);
    // Escape closes the backstage; the other keys stay in it.
    scene.window()->requestActivate();
    // Keys go to the active window's focus item, so without this wait the key presses below could
    // get lost.
    QVERIFY(QTest::qWaitForWindowActive(scene.window()));
    QVERIFY(backstage->hasActiveFocus());
    // Delete is a key that could do harm in the task view behind; here it must at least not close
    // anything.
    QTest::keyClick(scene.window(), Qt::Key_Delete);
    QCOMPARE(hides.count(), 1);
    QTest::keyClick(scene.window(), Qt::Key_Escape);
    QCOMPARE(hides.count(), 2);
    // In the wide layout the print menu's back button leaves the backstage.
    QVERIFY(QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, QStringLiteral("PRINT"))));
    scene.click(scene.item(QStringLiteral("printMenuToPrinter")));
    QVERIFY(scene.item(QStringLiteral("printerPanel"))->isVisible());
    // This spy listens to the print section and not to the backstage, whose own spy is left out of
    // this step.
    QSignalSpy printHides(scene.item(QStringLiteral("backstageSectionPrint")), SIGNAL(hideBackstage()));
    scene.click(scene.item(QStringLiteral("printMenuBackButton")));
    QCOMPARE(printHides.count(), 1);
    // Leaving through the print menu also clears the selection, so the backstage does not come up
    // in the print section again.
    QCOMPARE(backstage->property("selectedButton").toInt(), 0);
}

void BarsTest::noteRibbonFitting_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("iconsOnly");

    // The number is how many of the ten buttons show only an icon. -1 means some but not all,
    // because the exact count depends on the widths of the labels in the font at hand.
    QTest::newRow("wide: all labelled") << 1600 << 0;
    QTest::newRow("narrow: from the right") << 560 << -1;
    QTest::newRow("tiny: all icons") << 120 << 10;
}

void BarsTest::noteRibbonFitting()
{
    QFETCH(int, width);
    QFETCH(int, iconsOnly);
    BarScene scene;
    QQuickItem *ribbon = scene.load("import Map 1.0",
                                    "RibbonBarForNotes { width: " + QByteArray::number(width) + "; selectedTab: 4 }",
                                    width, 200);
    QVERIFY(ribbon);
    // The buttons from left to right; the check on which ones lose their labels relies on this
    // order.
    const QStringList order{"FontFamily", "FontSize", "Bold", "Italic", "Underlined",
                            "AlignLeft", "AlignCenter", "AlignRight", "Outdent", "Indent"};
    QList<bool> icons;
    qreal sum = 0;
    for (const QString &name : order) {
        QQuickItem *button = scene.item(QStringLiteral("noteButton") + name);
        icons << button->property("showIconOnly").toBool();
        // The widths as laid out now, with shortened buttons counted at their shortened width.
        sum += button->width();
    }
    QQuickItem *row = scene.item(QStringLiteral("noteRibbonPanelText"));
    const int count = int(std::count(icons.cbegin(), icons.cend(), true));
    if (iconsOnly >= 0) {
        QCOMPARE(count, iconsOnly);
    } else {
        QVERIFY(count > 0 && count < order.size());
        // The icon-only buttons are the last ones, and the row now fits.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(icons.at(i), i >= order.size() - count);
        // Ten buttons have nine gaps between them, so the spacing is counted one time less than
        // the buttons.
        QVERIFY(sum + (order.size() - 1) * row->property("spacing").toReal() <= row->width());
    }
    // Widening the row labels every button again.
    ribbon->setWidth(1600);
    for (const QString &name : order)
        QVERIFY(!scene.item(QStringLiteral("noteButton") + name)->property("showIconOnly").toBool());
}

void BarsTest::noteRibbonStates()
{
    BarScene scene;
    QQuickItem *ribbon = scene.load("import Map 1.0", "RibbonBarForNotes { width: 1200; optimizeForTouch: false }", 1200, 200);
    QVERIFY(ribbon);
    // The height with the ribbon expanded; collapsed at the end of the test it is 22.
    QCOMPARE(ribbon->height(), 54.0);
    QVERIFY(scene.item(QStringLiteral("noteRibbonPanelStart"))->isVisible());
    ribbon->setProperty("selectionIsQuickHeading", true);
    // The flag for a heading lights its own button and must leave the title's alone.
    QVERIFY(scene.item(QStringLiteral("noteButtonHeading"))->property("selected").toBool());
    QVERIFY(!scene.item(QStringLiteral("noteButtonTitle"))->property("selected").toBool());
    QSignalSpy heading(ribbon, SIGNAL(quickFormatHeading()));
    scene.click(scene.item(QStringLiteral("noteButtonHeading")));
    // The format buttons report through signals of the ribbon. The exact comparison of the
    // handler's calls further down shows that this click made none there.
    QCOMPARE(heading.count(), 1);
    // Changing the tab closes the pickers.
    scene.click(scene.item(QStringLiteral("noteRibbonTab3")));
    QVERIFY(scene.item(QStringLiteral("noteRibbonPanelSelection"))->isVisible());
    QCOMPARE(scene.handler.calls, QStringList{"closeAllPickers"});
    QSignalSpy deselect(ribbon, SIGNAL(deselectAll()));
    scene.click(scene.item(QStringLiteral("noteButtonDeselect")));
    QCOMPARE(deselect.count(), 1);
    // Set while another tab is open, so the label must be right when its tab is shown later.
    ribbon->setProperty("selectionFontFamily", QStringLiteral("Serif"));
    scene.click(scene.item(QStringLiteral("noteRibbonTab4")));
    QCOMPARE(text(scene.item(QStringLiteral("noteButtonFontFamilyLabel"))), QStringLiteral("Serif"));
    // The inset is the button's left edge measured from the ribbon and cut to a whole number,
    // where a font picker can line up with it.
    QCOMPARE(ribbon->property("ribbonFontFamilyInset").toInt(),
             int(scene.item(QStringLiteral("noteButtonFontFamily"))->mapToItem(ribbon, QPointF()).x()));
    ribbon->setProperty("showRibbonExpanded", false);
    QCOMPARE(ribbon->height(), 22.0);
}

void BarsTest::inspectorTab()
{
    // Created before the scene, so that warnings raised while loading are caught as well as later
    // ones.
    WarningLog log;
    BarScene scene;
    QQuickItem *tab = scene.load("import Inspector 1.0", "AIInspectorTabPanelTab { text: \"Note\"; icon: \"\" }");
    QVERIFY(tab);
    QQuickItem *title = scene.item(QStringLiteral("selectionPanelTitle"));
    QVERIFY(!scene.item(QStringLiteral("selectionPanelIcon"))->isVisible());
    // With the icon hidden, the content is exactly as wide as the title and keeps no gap for it.
    QCOMPARE(scene.item(QStringLiteral("selectionPanelContent"))->width(), title->width());
    QVERIFY(!scene.item(QStringLiteral("selectionPanelBottomLine"))->isVisible());
    QSignalSpy triggered(tab, SIGNAL(triggered()));
    scene.click(tab);
    QCOMPARE(triggered.count(), 1);

    tab->setProperty("displayAsColorBlock", true);
    QQuickItem *block = scene.item(QStringLiteral("selectionPanelColorBlock"));
    QVERIFY(block->isVisible());
    QVERIFY(!title->isVisible());
    // 0.4 * 21 is 8.4, so an unselected block is 8 wide.
    QCOMPARE(block->width(), std::floor(0.4 * 21));
    // The border is a grouped property, an object of its own that has to be fetched before its
    // width can be read.
    QCOMPARE(block->property("border").value<QObject *>()->property("width").toInt(), 0);
    tab->setProperty("isSelected", true);
    tab->setProperty("colorBlockSelectedBorder", QColor(Qt::red));
    // 0.8 * 21 is 16.8, so selecting the tab widens the block to 16 and gives it a border of 1.
    QCOMPARE(block->width(), std::floor(0.8 * 21));
    QCOMPARE(block->property("border").value<QObject *>()->property("width").toInt(), 1);
    // Back to the title display while still selected, which is why the bottom line shows now and
    // did not at the start.
    tab->setProperty("displayAsColorBlock", false);
    QVERIFY(!block->isVisible());
    QVERIFY(title->isVisible());
    QVERIFY(scene.item(QStringLiteral("selectionPanelBottomLine"))->isVisible());
    // A new border colour draws once, without a binding going round.
    const QStringList loops = log.matching(QStringLiteral("Binding loop"));
    // The messages found are joined into the failure text, so the log need not be searched for
    // them.
    QVERIFY2(loops.isEmpty(), qPrintable(loops.join(QLatin1Char('\n'))));
}

void BarsTest::priorityInput()
{
    BarScene scene;
    QQuickItem *input = scene.load("import Inspector 1.0", "AIActionDetailsPriorityInput { itemPriority: 3 }");
    QVERIFY(input);
    // Nine buttons numbered from 0, of which only the one equal to the priority may be selected.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(scene.item(QStringLiteral("priorityButton%1").arg(i))->property("selected").toBool(), i == 3);
    QSignalSpy triggered(input, SIGNAL(triggered(int)));
    scene.click(scene.item(QStringLiteral("priorityButton5")));
    // The input is not editable unless told so, and a click then emits nothing.
    QCOMPARE(triggered.count(), 0);
    input->setProperty("isEditable", true);
    scene.click(scene.item(QStringLiteral("priorityButton5")));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.at(0).at(0).toInt(), 5);
    // The row shows what the host sets, not what was clicked.
    QVERIFY(scene.item(QStringLiteral("priorityButton3"))->property("selected").toBool());
}

void BarsTest::windowTitleBar()
{
    BarScene scene;
    // The bar sits inside a plain item, so load returns that holder and the bar itself is looked
    // up by name.
    QQuickItem *holder = scene.load("import XAComponents 2.0",
                                    "Item { width: 300; height: 200; XAWindowTitleBar { windowTitle: \"Quick Add\" } }");
    QVERIFY(holder);
    QQuickItem *bar = scene.item(QStringLiteral("windowTitleBar"));
    QCOMPARE(scene.item(QStringLiteral("titlebarBackgroundTop"))->property("color").value<QColor>(), QColor(Qt::black));
    QCOMPARE(scene.item(QStringLiteral("titlebarCloseFrame"))->property("color").value<QColor>(), QColor("#dddddd"));
    // The focus state is the text "1" and not a boolean. It changes both the background and the
    // close frame, which showed their unfocused colours above.
    bar->setProperty("windowGotFocus", QStringLiteral("1"));
    QCOMPARE(scene.item(QStringLiteral("titlebarBackgroundTop"))->property("color").value<QColor>(), QColor("#303030"));
    QCOMPARE(scene.item(QStringLiteral("titlebarCloseFrame"))->property("color").value<QColor>(), QColor("#ef5c54"));
    QCOMPARE(text(scene.item(QStringLiteral("labelWindowTitle"))), QStringLiteral("Quick Add"));
    // A drag by ten pixels across and one down. The start is reported with the point of the press,
    // the move with the point reached.
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, QPoint(150, 8));
    QTest::mouseMove(scene.window(), QPoint(160, 9));
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, QPoint(160, 9));
    // value(0) gives an empty text when nothing was recorded, so the test fails instead of
    // asserting.
    QCOMPARE(scene.handler.calls.value(0), QStringLiteral("startMoveTrigger 150 8"));
    QCOMPARE(scene.handler.calls.filter(QStringLiteral("moveTrigger 160 9")).size(), 1);
    scene.handler.calls.clear();
    scene.click(scene.item(QStringLiteral("titlebarCloseFrame")));
    // The order counts: the change is reported before the window is hidden.
    QCOMPARE(scene.handler.calls, (QStringList{"reviewDataChanged", "hide"}));
}

void BarsTest::notepadTitleBar()
{
    BarScene scene;
    QQuickItem *bar = scene.load("import XAComponents 2.0", "XAWindowTitleBarNotepad { windowTitle: \"Note\" }");
    QVERIFY(bar);
    // 19 high as a window's title bar and 32 when shown in place, where the drag area goes and a
    // "Done" label appears.
    QCOMPARE(bar->height(), 19.0);
    QVERIFY(!scene.item(QStringLiteral("titlebarCloseLabel"))->isVisible());
    scene.click(scene.item(QStringLiteral("titlebarCloseFrame")));
    QCOMPARE(scene.handler.calls, QStringList{"hideCommentInspector"});
    bar->setProperty("displayInplace", true);
    QCOMPARE(bar->height(), 32.0);
    QVERIFY(!scene.item(QStringLiteral("titlebarDragArea"))->isVisible());
    QQuickItem *done = scene.item(QStringLiteral("titlebarDoneLabel"));
    QVERIFY(done->isVisible());
    QCOMPARE(text(done), QStringLiteral("Done"));
    QQuickItem *frame = scene.item(QStringLiteral("titlebarCloseFrame"));
    // The frame keeps 12 pixels from the bar's right edge.
    QCOMPARE(frame->x() + frame->width(), bar->width() - 12);
    scene.click(frame);
    // The list was not cleared, so this is the first close click plus exactly one more call from
    // this click.
    QCOMPARE(scene.handler.calls.size(), 2);
}

void BarsTest::aboutRowNameSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");

    // The rows sit on both sides of the two limits: above 540 the name is 64 pixels high, from 321
    // to 540 it is 48, and at 320 it is 38.
    QTest::newRow("541") << 541 << 64;
    QTest::newRow("540") << 540 << 48;
    QTest::newRow("321") << 321 << 48;
    QTest::newRow("320") << 320 << 38;
}

void BarsTest::aboutRowNameSize()
{
    QFETCH(int, width);
    QFETCH(int, size);
    BarScene scene;
    QQuickItem *holder = scene.load("import Map.Information 1.0",
                                    "Item { width: " + QByteArray::number(width) + "; height: 200; InfoOptionAboutApp {} }");
    QVERIFY(holder);
    QQuickItem *row = scene.item(QStringLiteral("infoAboutOption"));
    // The row takes its width from the holder around it, which is how the table's width reaches
    // the name's font size.
    QCOMPARE(row->width(), qreal(width));
    QCOMPARE(row->height(), 160.0);
    QQuickItem *name = scene.item(QStringLiteral("infoAboutProductName"));
    QCOMPARE(text(name), QStringLiteral("KestruneMe"));
    QCOMPARE(pixelSize(name), size);
    // Compared with a fixed text, so a new version number in the panel has to be entered here too.
    QCOMPARE(text(scene.item(QStringLiteral("infoAboutVersion"))), QStringLiteral("4.9.71.0"));
    QCOMPARE(scene.item(QStringLiteral("infoAboutPanel"))->property("color").value<QColor>(), QColor("#3e84d4"));
}

// The moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header.
KESTRUNE_TEST(BarsTest)
#include "barstest.moc"
