/*
 * Drives one task map in a shown window, mostly with xdotool's mouse and keys, and checks the
 * outcome in the QML item properties, in grabbed frames and in the database tables. The engine,
 * window, model and view are built once and shared by the cases, so what one case changes on a
 * node or in a row is still there for the next. Input arrives through the event loop, which is why
 * results that follow a click or a key are mostly polled with the QTRY macros. The mind map is
 * laid out by hand in the setup; the last case switches the same view to a list.
 */
#include "taskviewscene.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// Counts the mouse releases a window receives.
class ReleaseCounter : public QObject
{
public:
    explicit ReleaseCounter(QObject *watched)
        : m_watched(watched)
    {
        // The filter sees events before the window handles them. The watched object has to outlive
        // this counter, because the destructor calls into it again.
        m_watched->installEventFilter(this);
    }
    ~ReleaseCounter() override { m_watched->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Releases are counted because each click ends in exactly one, however the second press of
        // a double click is reported.
        if (event->type() == QEvent::MouseButtonRelease)
            ++count;
        // False lets the event travel on; returning true would swallow the release, and the window
        // would never see the click finish.
        return false;
    }

private:
    QObject *m_watched;
};

} // namespace

// The kitchen's mind map on a real screen, edited with the real mouse and
// keyboard: a double click opens a title, Return stores it, Escape takes
// it back, and a read-only task opens nothing.
class NodeEditScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs the slots in the order they are declared, and the cases lean on it: the paper
    // clip case needs another task than the tiles to be current, and the Escape case needs the
    // tiles' title as the fixture stored it, before the list case renames it.
    void mindMapShowsTheKitchen();
    void doubleClickEditsTheTitle();
    void paperClipChoosesItsTask();
    void escapeAndUnchangedWriteNothing();
    void readOnlyTaskOpensNoEditor();
    void markupInTitlesFetchesNothing();
    // Last: it shows the project as a list.
    void listRowDoubleClickOpensTheChosenEditor_data();
    void listRowDoubleClickOpensTheChosenEditor();

private:
    QQuickItem *nodeFor(const QString &uid) const;
    bool doubleClick(QQuickItem *node);
    int changeLogRows(const QString &uid) const;
    QString storedName(const QString &uid) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Handed by address to the scene loader and checked in cleanupTestCase(), so a warning
    // collected during one case fails the class at its end.
    QStringList m_warnings;
};

void NodeEditScreenTest::initTestCase()
{
    QSettings().clear();
    // 0 stands for the inline editor, as the rows of the last case show; the double clicks on the
    // mind map count on it.
    QSettings().setValue(QStringLiteral("itemDefaultEditor"), 0);
    // The clock is fixed before the fixture is filled, since populate() is given Clock::now() as
    // its date.
    Clock::setFixed(XAFormats::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_window->resize(1400, 700);
    TaskViewParameters parameters(KitchenFixture::kProject);
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(KitchenFixture::kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::MindMapStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->setNumberOfPreviewLines(0);
    // The three items get the window's 1400 by 700 directly, before the window is shown, so the
    // layout below does not wait for a resize to reach them.
    TaskViewScene::find(m_window, "mapContainer")->setSize(QSizeF(1400, 700));
    TaskViewScene::find(m_window, "mapLayoutItem")->setSize(QSizeF(1400, 700));
    TaskViewScene::find(m_window, "mapScrollView")->setSize(QSizeF(1400, 700));

    // Taking the model built the list; the mind map is built anew.
    m_view->resetSceneView();
    // The view build's steps for a mind map: the root, then the walk.
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             KitchenFixture::kProject, QStringLiteral("I"),
                                             QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(root);
    // The state is held here as a copy, so the new cursor has to be written back with
    // setLayoutState(). 20 is the row at which the root was just placed.
    auto state = m_view->layoutState();
    state.cursorY = 20;
    m_view->setLayoutState(state);
    // The walk starts at the middle of the root's right edge: a root 200 wide and 30 high, placed
    // at (20, 20), gives the point (220, 35).
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(20 + int(root->width()), 20 + int(root->height()) / 2),
                      QString(), 0);
    // This task sits below another child task, so finding its node shows that the walk went down
    // more than one level.
    QVERIFY(nodeFor(KitchenFixture::kLaser));

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Exposure only means the window can be drawn. Keyboard focus is needed as well, because
    // typeText() is not told which window to type into.
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void NodeEditScreenTest::cleanupTestCase()
{
    // The view goes first, as it works on the model, the engine and the window; the model goes
    // before the database whose connection it was given.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    Clock::reset();
    // Checked after the teardown, so warnings raised while the view and the engine are destroyed
    // count too.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

// Walks the view's nodes in order and returns the first with this UID, or null. The pointer is
// good only until the view rebuilds its nodes, so each case looks its node up afresh.
QQuickItem *NodeEditScreenTest::nodeFor(const QString &uid) const
{
    for (QQuickItem *node : m_view->nodes())
        if (node->property("itemUID").toString() == uid)
            return node;
    return nullptr;
}

// Sends two real clicks to the node and returns true once the window has received both releases.
// False means that xdotool failed or the releases did not arrive within ten seconds; it says
// nothing about whether an editor opened.
bool NodeEditScreenTest::doubleClick(QQuickItem *node)
{
    // On the title, left of its middle: the buttons sit at the right.
    const QPointF at = node->mapToScene(QPointF(node->width() / 3, 14));
    ReleaseCounter releases(m_window);
    // With --window the coordinates count from the window's own corner, which is what mapToScene()
    // gives. The 80 ms between the clicks must stay below the platform's double-click interval, or
    // they count as two single clicks.
    if (kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                 QString::number(m_window->winId()), QString::number(int(at.x())),
                                 QString::number(int(at.y())), QStringLiteral("click"), QStringLiteral("--repeat"),
                                 QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                                 QStringLiteral("1")})
        != 0)
        return false;
    // xdotool may exit before Qt has handled its events. Waiting here runs the event loop, which
    // lets a caller check right afterwards that nothing opened.
    return QTest::qWaitFor([&releases]() { return releases.count >= 2; }, 10000);
}

// Gives the number of log rows for the UID, or -1 when the query fails. Callers compare it with an
// earlier count, so rows written by the fixture or by earlier cases do not matter.
int NodeEditScreenTest::changeLogRows(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// A missing row and a failed query both give an empty string.
QString NodeEditScreenTest::storedName(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select name from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

void NodeEditScreenTest::mindMapShowsTheKitchen()
{
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-kitchen-mindmap.png"));
    QVERIFY(!image.isNull());
    for (const QString &uid : {KitchenFixture::kCabinets, KitchenFixture::kMeasure, KitchenFixture::kLaser,
                               KitchenFixture::kTiles}) {
        QQuickItem *node = nodeFor(uid);
        QVERIFY2(node, qPrintable(uid));
        QQuickItem *title = TaskViewScene::find(node, "itemViewTextLine");
        // shownProblem() answers with a description, and an empty one means the item is visible in
        // the image.
        const QString problem = kestrune::test::shownProblem(m_window, image, title);
        QVERIFY2(problem.isEmpty(), qPrintable(uid + QStringLiteral(": ") + problem));
    }
    // Each child starts one level to the right of its parent, joined by a connector.
    QQuickItem *cabinets = nodeFor(KitchenFixture::kCabinets);
    QQuickItem *measure = nodeFor(KitchenFixture::kMeasure);
    QQuickItem *laser = nodeFor(KitchenFixture::kLaser);
    QVERIFY(measure->x() > cabinets->x() + cabinets->width());
    QVERIFY(laser->x() > measure->x() + measure->width());
    // One connector per walked node, from its parent (the root is not among them).
    QCOMPARE(m_view->connections().size(), m_view->nodes().size());
    const QColor line = QColor(QStringLiteral("#444444"));
    for (QQuickItem *child : {measure, laser}) {
        // Halfway between the parent's right edge and the child, on the child's middle row.
        const QPointF probe = child->mapToScene(QPointF(-8, child->height() / 2));
        bool found = false;
        // Looks at five rows, from two above the middle to two below, and stops at the first
        // match. That allows for rounding in the connector's position, and the tolerance of 40 for
        // its smoothed edges.
        for (int dy = -2; dy <= 2 && !found; ++dy)
            found = kestrune::test::sameColor(image.pixelColor(int(probe.x()), int(probe.y()) + dy), line, 40);
        QVERIFY2(found, qPrintable(QStringLiteral("no connector before %1").arg(child->property("itemTitle").toString())));
    }
    // "Choose tiles" with its role and context pills.
    QQuickItem *row = TaskViewScene::find(nodeFor(KitchenFixture::kTiles), "contextPillRect");
    QVERIFY(row);
    QStringList pills;
    for (QQuickItem *pill : row->childItems()) {
        // The role pill joins "R" and "Alice" to "R Alice". A pill without a type would begin with
        // the blank, so trimming leaves just "Hardware store".
        pills << (pill->property("pillType").toString() + QLatin1Char(' ') + pill->property("pillSubject").toString()).trimmed();
        const QString problem = kestrune::test::shownProblem(m_window, image, pill);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Compares order as well as content, and any further child item in the row would add an entry
    // and fail.
    QCOMPARE(pills, (QStringList{"R Alice", "Hardware store"}));

    // Under the pointer a pill makes its action label and dims its text.
    QQuickItem *pill = row->childItems().constFirst();
    QTest::mouseMove(m_window, pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint());
    QTRY_VERIFY(pill->property("hovered").toBool());
    // Looked up only after the hover has registered, as the label does not exist before that.
    QQuickItem *label = TaskViewScene::find(pill, "pillActionLabel");
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->property("text").toString(), QStringLiteral(">>>"));
    QCOMPARE(TaskViewScene::find(pill, "pillSubject")->opacity(), 0.35);
    // A second frame is needed, since the first was taken before the hover and cannot show the
    // label.
    const QImage hovered = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-pill-hover.png"));
    const QString problem = kestrune::test::shownProblem(m_window, hovered, label);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void NodeEditScreenTest::doubleClickEditsTheTitle()
{
    QQuickItem *measure = nodeFor(KitchenFixture::kMeasure);
    QVERIFY(measure);
    const int before = changeLogRows(KitchenFixture::kMeasure);
    QVERIFY(doubleClick(measure));
    QTRY_VERIFY(measure->property("isEditing").toBool());
    // Nothing clears the old title first, yet the editor must end up with exactly this text, so
    // opening it has to leave the old title selected for the typing to replace.
    QVERIFY(kestrune::test::typeText(QStringLiteral("Measure all walls")));
    QQuickItem *editor = TaskViewScene::find(measure, "titleEditor");
    QTRY_COMPARE(editor->property("text").toString(), QStringLiteral("Measure all walls"));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!measure->property("isEditing").toBool());
    QCOMPARE(storedName(KitchenFixture::kMeasure), QStringLiteral("Measure all walls"));
    // Exactly one new row: a second save, for instance when the editor loses the focus after
    // Return, would make the difference 2.
    QCOMPARE(changeLogRows(KitchenFixture::kMeasure) - before, 1);
    // The keys go back to the task area through the node just named.
    QTRY_VERIFY(measure->hasActiveFocus());
}

// A click on a map node's paper clip chooses its task, as on a list row,
// and asks for its attachments.
void NodeEditScreenTest::paperClipChoosesItsTask()
{
    QQuickItem *tiles = nodeFor(KitchenFixture::kTiles);
    QVERIFY(tiles);
    QVERIFY(m_view->currentUID() != KitchenFixture::kTiles);
    // Set on the node alone, with no attachment in the database; a count above zero is enough to
    // bring up the clip.
    tiles->setProperty("itemAttachmentCount", 1);
    QQuickItem *clip = nullptr;
    // The lookup is repeated on each try, because the clip may appear late and has no width until
    // it is laid out. Clicking before that would miss it.
    QTRY_VERIFY((clip = TaskViewScene::find(tiles, "paperClip")) && clip->width() > 0);
    kestrune::test::grabFrame(m_window);
    QSignalSpy asked(m_view.get(), &AIActionMapWidget::goToAttachmentForItemRequested);
    const QPointF at = clip->mapToScene(QPointF(clip->width() / 2, clip->height() / 2));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      QString::number(m_window->winId()), QString::number(int(at.x())),
                                      QString::number(int(at.y())), QStringLiteral("click"), QStringLiteral("1")}),
             0);
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toString(), QString(KitchenFixture::kTiles));
    QTRY_COMPARE(m_view->currentUID(), QString(KitchenFixture::kTiles));
    // Put back because the next case double-clicks this same node.
    tiles->setProperty("itemAttachmentCount", 0);
}

void NodeEditScreenTest::escapeAndUnchangedWriteNothing()
{
    QQuickItem *tiles = nodeFor(KitchenFixture::kTiles);
    QVERIFY(tiles);
    QQuickItem *editor = TaskViewScene::find(tiles, "titleEditor");
    const int before = changeLogRows(KitchenFixture::kTiles);

    QVERIFY(doubleClick(tiles));
    QTRY_VERIFY(tiles->property("isEditing").toBool());
    QVERIFY(kestrune::test::typeText(QStringLiteral("Pick grout")));
    QTRY_COMPARE(editor->property("text").toString(), QStringLiteral("Pick grout"));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!tiles->property("isEditing").toBool());
    // Escape must put the old title back into the editor itself, not just close it, or the next
    // opening would start from the dropped text.
    QCOMPARE(editor->property("text").toString(), QStringLiteral("Choose tiles"));

    // Second round: the editor is opened and Return pressed without typing. The log count taken
    // before both rounds covers the cancelled edit and the unchanged one together.
    QVERIFY(doubleClick(tiles));
    QTRY_VERIFY(tiles->property("isEditing").toBool());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!tiles->property("isEditing").toBool());
    QCOMPARE(storedName(KitchenFixture::kTiles), QStringLiteral("Choose tiles"));
    QCOMPARE(changeLogRows(KitchenFixture::kTiles), before);
}

void NodeEditScreenTest::readOnlyTaskOpensNoEditor()
{
    QQuickItem *laser = nodeFor(KitchenFixture::kLaser);
    QVERIFY(laser);
    // Only the node is marked, not the stored task, and the mark stays on it until the list case
    // builds new nodes.
    laser->setProperty("itemIsReadOnly", true);
    QVERIFY(doubleClick(laser));
    // Checked at once rather than polled: doubleClick() has already waited for both releases, and
    // a polled negative would pass on its first look anyway.
    QVERIFY(!laser->property("isEditing").toBool());
    QVERIFY(!TaskViewScene::find(laser, "titleEditor")->property("isActive").toBool());
}

void NodeEditScreenTest::markupInTitlesFetchesNothing()
{
    QTcpServer server;
    // No port is given, so the system picks a free one, which then goes into the image's source
    // below.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString title = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\"><b>x</b>").arg(server.serverPort());
    QQuickItem *electrician = nodeFor(KitchenFixture::kElectrician);
    QVERIFY(electrician);
    QVERIFY(QMetaObject::invokeMethod(electrician, "setTitle", Q_ARG(QVariant, title)));
    electrician->setProperty("itemProjectName", title);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-markup-title.png"));
    QQuickItem *line = TaskViewScene::find(electrician, "itemViewTextLine");
    // The property holds the raw string however it is drawn, so this proves only that the title
    // arrived; the width check below tells drawn characters from interpreted markup.
    QCOMPARE(line->property("text").toString(), title);
    const QString problem = kestrune::test::shownProblem(m_window, image, line);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Drawn as its characters, the markup is wider than the one letter it would make.
    QVERIFY(line->property("contentWidth").toDouble() > 100);
    // Passing takes the full half second, since false is returned only once the wait has run out
    // without a connection.
    QVERIFY(!server.waitForNewConnection(500));
}

void NodeEditScreenTest::listRowDoubleClickOpensTheChosenEditor_data()
{
    QTest::addColumn<int>("defaultEditor");
    QTest::addColumn<bool>("opensTitle");
    QTest::newRow("details inspector") << 1 << false;
    QTest::newRow("inline editor") << 0 << true;
}

void NodeEditScreenTest::listRowDoubleClickOpensTheChosenEditor()
{
    QFETCH(int, defaultEditor);
    QFETCH(bool, opensTitle);
    // Written for each row while the view stays the same, so the view has to pick up the setting
    // after it was built.
    QSettings().setValue(QStringLiteral("itemDefaultEditor"), defaultEditor);
    // Only the first row switches and reloads; the second finds the list already there.
    if (m_view->mapStyle() != AIActionMapWidget::TaskListStyle) {
        m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
        m_view->reload(false);
        QTRY_VERIFY(m_view->isSceneComplete());
    }
    QQuickItem *layout = TaskViewScene::find(m_window, "mapLayoutItem");
    // The inspector row leaves the side bar open, and the inline row must start with it closed to
    // prove that its double click did not open it.
    layout->setProperty("sideBarRightVisible", false);
    QQuickItem *tiles = nodeFor(KitchenFixture::kTiles);
    QVERIFY(tiles);
    m_view->selectItemByUID(KitchenFixture::kTiles, false);
    const QString before = storedName(KitchenFixture::kTiles);

    QVERIFY(doubleClick(tiles));
    if (!opensTitle) {
        QTRY_VERIFY(layout->property("sideBarRightVisible").toBool());
        QVERIFY(!tiles->property("isEditing").toBool());
        return;
    }
    // The title opens in place and takes the keys typed next.
    QTRY_VERIFY(tiles->property("isEditing").toBool());
    QVERIFY(!layout->property("sideBarRightVisible").toBool());
    // Selects the whole title explicitly, so the typed text replaces it whatever the list's editor
    // had selected.
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("ctrl+a")}));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Pick the tiles")));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!tiles->property("isEditing").toBool());
    QTRY_COMPARE(storedName(KitchenFixture::kTiles), QStringLiteral("Pick the tiles"));
    QVERIFY(before != storedName(KitchenFixture::kTiles));
}

// The class is declared in a .cpp file, so moc's output has to be included after it in the same
// file.
KESTRUNE_TEST(NodeEditScreenTest)
#include "nodeeditscreentest.moc"
