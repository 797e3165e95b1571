/*
 * Builds a kanban lane from real data and checks what reaches the pixels. A fixed clock and a
 * populated test database feed an action model; the map widget takes that model, walks it and
 * creates card items inside a QML lane. The window is then shown and grabbed once, and title,
 * thumbnail, pill and subtask checks all read that one image, so everything has to be laid out
 * before the grab. QML warnings gathered from loading onwards are judged last.
 */
#include "taskviewscene.h"

#include "app/xatheme.h"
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
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// The kitchen as kanban cards in one lane on a real screen: the thumbnail,
// the role pill and an overdue review pill, and open subtasks in place.
class KanbanKitchenScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardsShowWhatTheirTasksCarry();

private:
    // Made once in initTestCase and kept until cleanupTestCase; the fixture and the model both
    // work on its connection.
    std::unique_ptr<TestDatabase> m_database;
};

void KanbanKitchenScreenTest::initTestCase()
{
    QSettings().clear();
    // Fixed before the fixture is populated, because populate is handed Clock::now(). With a
    // running clock, what counts as overdue could shift between runs.
    Clock::setFixed(XAFormats::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void KanbanKitchenScreenTest::cleanupTestCase()
{
    m_database.reset();
    Clock::reset();
}

void KanbanKitchenScreenTest::cardsShowWhatTheirTasksCarry()
{
    QQmlApplicationEngine engine;
    QStringList warnings;
    QQuickWindow *window = TaskViewScene::load(engine, &warnings);
    QVERIFY(window);
    window->resize(800, 1000);
    for (const char *name : {"mapLayoutItem", "mapScrollView", "mapContainer"})
        TaskViewScene::find(window, name)->setSize(QSizeF(800, 1000));
    TaskViewParameters parameters(KitchenFixture::kProject);
    parameters.sortOrder = TaskViewParameters::ByName;
    // Declared before the view, so the view, which holds a pointer to it, is destroyed first.
    ActionModel model(m_database->db(), parameters);
    AIActionMapWidget view;
    view.startupFinised();
    view.initSceneView(&engine, window);
    view.setReadOnlyMode(false);
    view.setModel(&model, false);
    view.setCurrentProjectUID(KitchenFixture::kProject, 0);
    view.setMapStyle(AIActionMapWidget::KanbanStyle, false);
    view.setScaleFactor(1.0);
    // Taking the model built the list; the cards below are all the scene.
    view.resetSceneView();

    // A lane as the board places one, and the walk that fills it.
    QQmlComponent laneComponent(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml")));
    // The unique_ptr owns the lane. setParentItem below only makes it a visual child of the map
    // container and passes no ownership.
    std::unique_ptr<QObject> laneObject(laneComponent.create());
    auto *lane = qobject_cast<QQuickItem *>(laneObject.get());
    // A failed create gives null, and qobject_cast passes null on, so a broken QML file ends here
    // with the component's own error text.
    QVERIFY2(lane, qPrintable(laneComponent.errorString()));
    lane->setParentItem(TaskViewScene::find(window, "mapContainer"));
    lane->setPosition(QPointF(20, 20));
    lane->setProperty("laneTitle", QStringLiteral("Kitchen renovation"));
    auto *content = lane->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    // This is a copy, so the changed cursor counts only once it is handed back with
    // setLayoutState, and that has to happen before parseTree.
    auto state = view.layoutState();
    state.cursorY = 1;
    view.setLayoutState(state);
    view.parseTree(model.index(-1, 0), content, 0, QPoint(0, 0), QString(), 0);
    // invokeMethod returns false if the lane has no such method, so a rename in the QML fails here
    // instead of leaving the cards unplaced.
    QVERIFY(QMetaObject::invokeMethod(lane, "layoutCards"));

    // Finds a card among the nodes the walk created, by its task's UID; null means the walk made
    // none. The three results are verified before any is used.
    const auto card = [&view](const QString &uid) -> QQuickItem * {
        for (QQuickItem *node : view.nodes())
            if (node->property("itemUID").toString() == uid)
                return node;
        return nullptr;
    };
    QQuickItem *electrician = card(KitchenFixture::kElectrician);
    QQuickItem *tiles = card(KitchenFixture::kTiles);
    QQuickItem *cabinets = card(KitchenFixture::kCabinets);
    QVERIFY(electrician && tiles && cabinets);

    window->show();
    // Grabbing needs an exposed window; before that there may be no rendered frame to read.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage image = kestrune::test::grabFrame(window, QStringLiteral("taskview-kitchen-kanban.png"));
    QVERIFY(!image.isNull());
    // Gives an empty string when the item is properly visible in the grabbed image, otherwise the
    // problem with a name in front, as in "Measure walls: ...".
    const auto shown = [&](QQuickItem *item, const QString &what) {
        const QString problem = kestrune::test::shownProblem(window, image, item);
        return problem.isEmpty() ? QString() : what + QStringLiteral(": ") + problem;
    };
    const auto check = [](const QString &problem) { return problem; };

    for (QQuickItem *c : {electrician, tiles, cabinets}) {
        QQuickItem *title = kestrune::test::findItem(c, QStringLiteral("titlePreview"));
        QVERIFY(title);
        const QString problem = check(shown(title, c->property("itemTitle").toString()));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The thumbnail takes the card's picture area.
    QQuickItem *thumbnail = kestrune::test::findItem(electrician, QStringLiteral("thumbnailArea"));
    QVERIFY(thumbnail && thumbnail->isVisible());
    QCOMPARE(thumbnail->height(), 198.0);
    QString problem = shown(thumbnail, QStringLiteral("thumbnail"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // "Choose tiles": its role pill, and its review pill red as overdue.
    QQuickItem *pills = kestrune::test::findItem(tiles, QStringLiteral("contextPillRect"));
    QVERIFY(pills);
    QStringList subjects;
    // Type and subject are joined by a space and trimmed: "R" and "Alice" become "R Alice", while
    // a pill without a type leaves just its subject. The role pill has to come first.
    for (QQuickItem *pill : pills->childItems()) {
        subjects << (pill->property("pillType").toString() + QLatin1Char(' ') + pill->property("pillSubject").toString())
                        .trimmed();
    }
    QCOMPARE(subjects.first(), QStringLiteral("R Alice"));
    for (QQuickItem *pill : pills->childItems()) {
        problem = shown(pill, pill->property("pillSubject").toString());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Inside its card: the pills wrap rather than run over the edge.
        const QRectF inCard = pill->mapRectToItem(tiles, QRectF(0, 0, pill->width(), pill->height()));
        QVERIFY2(inCard.right() <= tiles->width() && inCard.bottom() <= tiles->height(),
                 qPrintable(pill->property("pillSubject").toString()));
    }
    QQuickItem *review = kestrune::test::findItem(tiles, QStringLiteral("reviewPill"));
    QVERIFY(review && review->isVisible());
    QCOMPARE(review->property("color").value<QColor>(), kestrune::test::theme()->colors().datePillOverdue);
    // "Order cabinets" lists its open subtask in place.
    QQuickItem *subtask = kestrune::test::findItem(cabinets, QStringLiteral("subtask_Measure walls"));
    QVERIFY(subtask);
    problem = shown(subtask, QStringLiteral("Measure walls"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Checked at the end so that warnings raised while loading, laying out or rendering count as
    // well.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(KanbanKitchenScreenTest)
#include "kanbankitchenscreentest.moc"
