#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QItemSelectionModel>
#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The Eisenhower matrix on the kitchen project: four quadrant panels, each
// with its own list, laid out two by two in the view.
class MatrixTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void panelsFillTheViewportTwoByTwo();
    void tasksStandInTheirQuadrantOnly_data();
    void tasksStandInTheirQuadrantOnly();
    void emptyProjectShowsFourEmptyPanels();
    void flagChangeMovesTheTaskAndFreesTheOldModels();
    void resizeReLaysWithoutRebuilding();
    void quadrantSelectionDecidesCountAndLookups();
    void indexAtAnswersFromTheViewsOwnModel();
    void farRowsShowAsTheQuadrantScrolls();
    void longQuadrantFollowsItsFirstScreen();
    void completedRowShowsTickedAndStaysCurrent();
    void clickedRowBecomesTheCurrentTask();
    void addedTaskTakesItsQuadrant();

private:
    void build(const QString &project = kProject, bool viewportFirst = true);
    // Each task row's top in its quadrant, and the quadrant's height.
    QMap<QString, int> rowTops() const;
    int listHeight(int loadflag) const;
    // The UIDs of the task nodes in the panel of that view type.
    QStringList quadrant(int loadflag) const;
    QQuickItem *panel(int loadflag) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void MatrixTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    const QString failure = KitchenFixture::populate(db, QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A locked task is listed in no quadrant, whatever its flags.
    QVERIFY(TaskBuilder(db, QStringLiteral("T LOCKED"))
                .name(QStringLiteral("Secret supplier"))
                .project(kProject)
                .flagged(3)
                .with(ActionModel::getFieldNameFromColumn(ActionModel::ProtectionLevelColumn), 1)
                .insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P EMPTY")).name(QStringLiteral("Garden")).insert());
    // A quadrant far longer than it is high.
    QVERIFY(ProjectBuilder(db, QStringLiteral("P LONG")).name(QStringLiteral("Move house")).insert());
    for (int i = 0; i < 80; ++i)
        QVERIFY(TaskBuilder(db, QStringLiteral("T LONG %1").arg(i, 2, 10, QLatin1Char('0')))
                    .name(QStringLiteral("Box %1").arg(i))
                    .project(QStringLiteral("P LONG"))
                    .flagged(3)
                    .insert());
}

void MatrixTest::cleanupTestCase()
{
    m_database.reset();
}

void MatrixTest::init()
{
    QSettings().clear();
}

void MatrixTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void MatrixTest::build(const QString &project, bool viewportFirst)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    TaskViewScene::find(m_window, "mapLayoutItem")->setSize(QSizeF(1000, 800));
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(project));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->setViewportFirstBuild(viewportFirst);
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(project, 0);
    // Taking the model built the list and hid the filter bar: the cases
    // count what the matrix's own build does.
    TaskViewScene::find(m_window, "mapFilterBar")->setProperty("hideFilterBarCalls", 0);
    m_view->reloadEisenhowerMatrix();
}

QQuickItem *MatrixTest::panel(int loadflag) const
{
    for (QQuickItem *each : m_view->panels())
        if (each->property("loadflag").toInt() == loadflag)
            return each;
    return nullptr;
}

QMap<QString, int> MatrixTest::rowTops() const
{
    QMap<QString, int> tops;
    for (const QQuickItem *node : m_view->madeNodes())
        tops.insert(node->property("itemUID").toString(), int(node->y()));
    return tops;
}

int MatrixTest::listHeight(int loadflag) const
{
    const QQuickItem *list = TaskViewScene::find(panel(loadflag), "matrixContent_");
    return list ? int(list->height()) : -1;
}

QStringList MatrixTest::quadrant(int loadflag) const
{
    QStringList uids;
    const QQuickItem *quadrantPanel = panel(loadflag);
    for (const QQuickItem *node : m_view->nodes()) {
        if (node->property("loadflag").toInt() == loadflag
            && quadrantPanel->isAncestorOf(node))
            uids << node->property("itemUID").toString();
    }
    return uids;
}

void MatrixTest::panelsFillTheViewportTwoByTwo()
{
    build();
    const QList<QQuickItem *> panels = m_view->panels();
    QCOMPARE(panels.size(), 4);
    QList<QRect> boxes;
    QList<int> flags;
    QStringList headers;
    for (const QQuickItem *each : panels) {
        boxes << QRect(int(each->x()), int(each->y()), int(each->width()), int(each->height()));
        flags << each->property("loadflag").toInt();
        headers << each->property("sublabel").toString();
    }
    QCOMPARE(flags, (QList<int>{7, 5, 6, 8}));
    QCOMPARE(boxes, (QList<QRect>{QRect(12, 12, 482, 382), QRect(506, 12, 482, 382), QRect(12, 406, 482, 382),
                                  QRect(506, 406, 482, 382)}));
    QCOMPARE(headers, (QStringList{"Urgent and Important", "Important", "Urgent", ""}));
    QVERIFY(!m_view->nodes().isEmpty());
    for (const QQuickItem *node : m_view->nodes())
        QCOMPARE(node->width(), 478.0);
    // The extent: four margins and two panel heights.
    QCOMPARE(m_view->layoutState().maxY, 4 * 12 + 2 * 382);
    QQuickItem *scrollView = TaskViewScene::find(m_window, "mapScrollView");
    QCOMPARE(scrollView->property("setupFlickableForMatrixCalls").toInt(), 1);
    QCOMPARE(TaskViewScene::find(m_window, "mapFilterBar")->property("hideFilterBarCalls").toInt(), 1);
    QCOMPARE(panels.first()->property("label").toString(), QStringLiteral("Kitchen renovation"));
}

void MatrixTest::tasksStandInTheirQuadrantOnly_data()
{
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QStringList>("uids");

    // Only top-level rows get nodes: "Measure walls" below "Order cabinets"
    // stands nowhere; the completed, the trashed and the locked task neither.
    QTest::newRow("urgent and important") << 7 << QStringList{kCabinets};
    QTest::newRow("important") << 5 << QStringList{};
    QTest::newRow("urgent") << 6 << QStringList{kTiles};
    QTest::newRow("neither") << 8 << QStringList{kElectrician};
}

void MatrixTest::tasksStandInTheirQuadrantOnly()
{
    QFETCH(int, loadflag);
    QFETCH(QStringList, uids);
    build();
    QCOMPARE(quadrant(loadflag), uids);
    // Every node stands in exactly one quadrant.
    QCOMPARE(m_view->nodes().size(), 3);
}

void MatrixTest::emptyProjectShowsFourEmptyPanels()
{
    build(QStringLiteral("P EMPTY"));
    QCOMPARE(m_view->panels().size(), 4);
    QVERIFY(m_view->nodes().isEmpty());
    QCOMPARE(panel(8)->property("sublabel").toString(), QString());
    QCOMPARE(panel(5)->property("sublabel").toString(), QStringLiteral("Important"));
}

void MatrixTest::flagChangeMovesTheTaskAndFreesTheOldModels()
{
    build();
    QCOMPARE(quadrant(8), QStringList{kElectrician});
    QList<QPointer<QObject>> earlier;
    const auto keep = [&]() {
        for (QQuickItem *each : m_view->panels()) {
            earlier << each->property("model").value<QObject *>();
            earlier << each->property("selectionModel").value<QObject *>();
        }
    };
    keep();
    const int flaggedColumn = ActionModel::FlaggedColumn;
    for (int change = 0; change < 10; ++change) {
        const QModelIndex electrician = m_model->indexForUID(kElectrician, QString());
        QVERIFY(electrician.isValid());
        QVERIFY(m_model->setData(electrician.sibling(electrician.row(), flaggedColumn),
                                 change % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0"), Qt::EditRole));
        m_view->reloadEisenhowerMatrix(false);
        if (change == 0) {
            QCOMPARE(quadrant(5), QStringList{kElectrician});
            QCOMPARE(quadrant(8), QStringList{});
        }
    }
    QCOMPARE(quadrant(8), QStringList{kElectrician});
    // Every model and selection model of an earlier build went with its
    // panel, once the event loop destroyed the replaced panels.
    QCOMPARE(earlier.size(), 8);
    QTRY_COMPARE(m_view->retiredItemCount(), 0);
    for (const QPointer<QObject> &gone : earlier)
        QVERIFY(!gone);
    int live = 0;
    for (QQuickItem *each : m_view->panels())
        live += each->findChildren<ActionModel *>().size() + each->findChildren<QItemSelectionModel *>().size();
    QCOMPARE(live, 8);
}

void MatrixTest::resizeReLaysWithoutRebuilding()
{
    build();
    const QList<QQuickItem *> panels = m_view->panels();
    const QList<QQuickItem *> nodes = m_view->nodes();
    const int builds = m_view->sceneBuildCount();
    TaskViewScene::find(m_window, "mapLayoutItem")->setSize(QSizeF(1200, 600));
    m_view->mapSizeChanged();
    // pw = (1200 − 36) / 2, ph = (600 − 36) / 2
    QTRY_COMPARE(panels.at(1)->x(), 2.0 * 12 + 582);
    QCOMPARE(m_view->panels(), panels);
    QCOMPARE(m_view->nodes(), nodes);
    QCOMPARE(m_view->sceneBuildCount(), builds);
    QCOMPARE(panels.at(3)->size(), QSizeF(582, 282));
    for (const QQuickItem *node : nodes)
        QCOMPARE(node->width(), 578.0);
}

void MatrixTest::quadrantSelectionDecidesCountAndLookups()
{
    build();
    // The view's own selection is no quadrant's.
    const QModelIndex electrician = m_model->indexForUID(kElectrician, QString());
    m_view->selectionModel()->select(electrician, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(m_view->selectionModel()->hasSelection());
    QCOMPARE(m_view->selectionCount(), 0);

    // The panels share the list's UID; the view type tells them apart.
    m_view->selectPanel(kProject, 6);
    QCOMPARE(m_view->currentPanel(), panel(6));
    QCOMPARE(panel(7)->property("isSelected").toBool(), false);
    auto *selection = qobject_cast<QItemSelectionModel *>(panel(6)->property("selectionModel").value<QObject *>());
    QVERIFY(selection);
    auto *quadrantModel = qobject_cast<ActionModel *>(panel(6)->property("model").value<QObject *>());
    selection->setCurrentIndex(quadrantModel->indexForUID(kTiles, QString()),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(m_view->selectionCount(), 1);
    QCOMPARE(m_view->nodeForUID(kTiles)->property("loadflag").toInt(), 6);
    QCOMPARE(m_view->nodeForUID(QStringLiteral("T NOWHERE")), nullptr);
    // The node that is current is not editing; the inspector alone does not count either.
    QCOMPARE(m_view->isEditing(), false);
    m_view->nodeForUID(kTiles)->setProperty("isEditing", true);
    QCOMPARE(m_view->isEditing(), true);
}

// The rows far down a quadrant are made hidden and without their parts; as
// the quadrant scrolls to them they show, with their titles, and the rows
// it scrolled away from are hidden, those far from it without their parts.
void MatrixTest::farRowsShowAsTheQuadrantScrolls()
{
    build(QStringLiteral("P LONG"));
    QQuickItem *urgent = panel(7);
    QVERIFY(urgent);
    const QList<QQuickItem *> rows = m_view->nodes();
    QCOMPARE(rows.size(), 80);
    const auto hasParts = [](QQuickItem *row) {
        return TaskViewScene::find(row, "nodeBody") != nullptr;
    };
    QQuickItem *first = rows.constFirst();
    QQuickItem *last = rows.constLast();
    QVERIFY(first->isVisible() && hasParts(first));
    QCOMPARE(TaskViewScene::find(first, "taskRowText")->property("text").toString(), QStringLiteral("Box 0"));
    QVERIFY(!last->isVisible());
    QVERIFY(!hasParts(last));

    QQuickItem *flickable = TaskViewScene::find(urgent, "dashboardContentFlickable_");
    QVERIFY(flickable);
    const qreal bottom = flickable->property("contentHeight").toReal() - flickable->height();
    QVERIFY(bottom > 3 * flickable->height());
    flickable->setProperty("contentY", bottom);
    QVERIFY(last->isVisible());
    QVERIFY(hasParts(last));
    QCOMPARE(TaskViewScene::find(last, "taskRowText")->property("text").toString(), QStringLiteral("Box 79"));
    QVERIFY(!first->isVisible());
    // Far from the shown rows, the first gave its parts back.
    QVERIFY(!hasParts(first));
    // Back at the top, the first row shows as it did.
    flickable->setProperty("contentY", 0);
    QVERIFY(first->isVisible());
    QVERIFY(hasParts(first));
    QCOMPARE(TaskViewScene::find(first, "taskRowText")->property("text").toString(), QStringLiteral("Box 0"));
    QVERIFY(!hasParts(last));
}

void MatrixTest::longQuadrantFollowsItsFirstScreen()
{
    // Made at once, as a reference.
    build(QStringLiteral("P LONG"), false);
    QVERIFY(m_view->isSceneComplete());
    const QMap<QString, int> whole = rowTops();
    const int wholeHeight = listHeight(7);
    QCOMPARE(whole.size(), 80);
    cleanup();

    // Shown, the quadrant makes its first screen at once and the rest from
    // the event loop, each row where the whole build put it.
    build(QStringLiteral("P LONG"));
    const int first = m_view->madeNodeCount();
    QVERIFY2(first > 0 && first < 80, qPrintable(QString::number(first)));
    QVERIFY(!m_view->isSceneComplete());
    QVERIFY(listHeight(7) < wholeHeight);
    QTRY_VERIFY(m_view->isSceneComplete());
    QCOMPARE(rowTops(), whole);
    QCOMPARE(listHeight(7), wholeHeight);
    cleanup();

    // A row asked for before its turn is made at once, with the rest.
    build(QStringLiteral("P LONG"));
    QVERIFY(!m_view->isSceneComplete());
    QQuickItem *last = m_view->ensureNodeForUID(QStringLiteral("T LONG 79"));
    QVERIFY(last);
    QVERIFY(m_view->isSceneComplete());
    QCOMPARE(int(last->y()), whole.value(QStringLiteral("T LONG 79")));
}

void MatrixTest::indexAtAnswersFromTheViewsOwnModel()
{
    build();
    QQuickItem *cabinets = m_view->nodeForUID(kCabinets);
    QVERIFY(cabinets);
    // Panel nodes stand relative to their panel's content.
    const QPoint inside(int(cabinets->x()) + 2, int(cabinets->y()) + 2);
    QCOMPARE(m_view->nodeAtPos(inside, false, nullptr), cabinets);
    QCOMPARE(m_view->indexAt(inside), m_model->indexForUID(kCabinets, QString()));

    // Taking the inbox rebuilds the panels from it: the same place now shows
    // an inbox task, and the answer comes from the inbox itself, not from a
    // quadrant's own list.
    ActionModel inbox(m_database->db(), TaskViewParameters(QStringLiteral("GLOBAL INBOX")));
    m_view->setModel(&inbox, false);
    QQuickItem *shown = m_view->nodeAtPos(inside, false, nullptr);
    QVERIFY(shown);
    const QString shownUID = shown->property("itemUID").toString();
    QVERIFY(shownUID != kCabinets);
    const QModelIndex answer = m_view->indexAt(inside);
    QVERIFY(answer.isValid());
    QCOMPARE(answer.model(), static_cast<const QAbstractItemModel *>(&inbox));
    QCOMPARE(answer, inbox.indexForUID(shownUID, QString()));
    // A node of a kitchen task left under the point answers nothing: the
    // inbox does not list the kitchen's tasks.
    shown->setProperty("itemUID", kCabinets);
    shown->setProperty("itemProjectUID", kProject);
    QVERIFY(!m_view->indexAt(inside).isValid());
    m_view->setModel(m_model.get(), false);
}

KESTRUNE_TEST(MatrixTest)
#include "matrixtest.moc"

// The check box of a quadrant's row writes through the quadrant's own list:
// the row shows the task completed, and open again, where it stands, and
// stays the current task.
void MatrixTest::completedRowShowsTickedAndStaysCurrent()
{
    build();
    m_view->selectPanel(kProject, 6);
    auto *selection = qobject_cast<QItemSelectionModel *>(panel(6)->property("selectionModel").value<QObject *>());
    auto *quadrantModel = qobject_cast<ActionModel *>(panel(6)->property("model").value<QObject *>());
    QVERIFY(selection && quadrantModel);
    const QModelIndex tiles = quadrantModel->indexForUID(kTiles, QString());
    selection->setCurrentIndex(tiles, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QPointer<QQuickItem> node = m_view->nodeForUID(kTiles);
    QVERIFY(node);
    QCOMPARE(node->property("itemCompleted").toBool(), false);
    const qreal width = node->width();
    const auto currentUID = [this] {
        const QModelIndex current = m_view->currentIndex();
        return current.sibling(current.row(), ActionModel::UidColumn).data().toString();
    };
    for (const bool completed : {true, false}) {
        m_view->toggleCompletedForIndex(quadrantModel->indexForUID(kTiles, QString()));
        QTRY_COMPARE(node->property("itemCompleted").toBool(), completed);
        QVERIFY(node);
        QCOMPARE(m_view->nodeForUID(kTiles), node.data());
        QCOMPARE(node->width(), width);
        QCOMPARE(currentUID(), kTiles);
        QCOMPARE(quadrant(6), QStringList{kTiles});
    }
    // An undo writes through the shown list's own model: the quadrant's row,
    // which the node, the details and the next toggle read, follows.
    m_view->toggleCompletedForIndex(quadrantModel->indexForUID(kTiles, QString()));
    QTRY_COMPARE(node->property("itemCompleted").toBool(), true);
    QCOMPARE(TaskViewScene::find(m_window, "mapExtInspector")->property("itemCompleted").toBool(), true);
    const QModelIndex listRow = m_model->indexForUID(kTiles, QString());
    QVERIFY(m_model->setData(listRow.sibling(listRow.row(), ActionModel::CompletedDtColumn), QVariant(QDate()),
                             Qt::EditRole));
    QTRY_COMPARE(node->property("itemCompleted").toBool(), false);
    const QModelIndex quadrantRow = quadrantModel->indexForUID(kTiles, QString());
    QVERIFY(quadrantRow.sibling(quadrantRow.row(), ActionModel::CompletedDtColumn).data().toString().isEmpty());
    QCOMPARE(node->property("itemModelIndex").value<QModelIndex>().model(), quadrantModel);
    QCOMPARE(currentUID(), kTiles);
    // The details read the same row.
    QCOMPARE(TaskViewScene::find(m_window, "mapExtInspector")->property("itemCompleted").toBool(), false);
}

// A click on a quadrant's row makes its quadrant the current panel and its
// task the current one, which the details then show.
void MatrixTest::clickedRowBecomesTheCurrentTask()
{
    build();
    for (const auto &[uid, loadflag] : {std::pair{kElectrician, 8}, std::pair{kTiles, 6}}) {
        QQuickItem *node = m_view->nodeForUID(uid);
        QVERIFY(node);
        QVERIFY(QMetaObject::invokeMethod(node, "changeSelectionToMe", Q_ARG(QVariant, 0)));
        QCOMPARE(m_view->currentPanel(), panel(loadflag));
        const QModelIndex current = m_view->currentIndex();
        QCOMPARE(current.sibling(current.row(), ActionModel::UidColumn).data().toString(), uid);
        QTRY_VERIFY(node->property("isSelected").toBool());
        m_view->loadInspectorValues();
        QCOMPARE(TaskViewScene::find(m_window, "mapExtInspector")->property("itemUID").toString(), uid);
    }
}

// A task added while the matrix shows (the add button, the new task
// command) rebuilds the matrix with the task in its quadrant, selected;
// the list is not drawn over the panels.
void MatrixTest::addedTaskTakesItsQuadrant()
{
    build();
    const QList<QQuickItem *> before = m_view->panels();
    QCOMPARE(before.size(), 4);
    const QString added = QStringLiteral("T ADDED IN MATRIX");
    QVERIFY(TaskBuilder(m_database->db(), added).name(QStringLiteral("Order grout")).project(kProject).insert());
    // The kitchen stays as the other cases know it.
    const auto removeAdded = qScopeGuard([this, added] {
        QSqlQuery remove(m_database->db());
        remove.prepare(QStringLiteral("delete from aiitems where uid=?"));
        remove.addBindValue(added);
        remove.exec();
    });
    m_view->reloadTaskmap(true, added, false);
    QCOMPARE(m_view->panels().size(), 4);
    QVERIFY(quadrant(8).contains(added));
    QCOMPARE(m_view->currentPanel(), panel(8));
    const QModelIndex current = m_view->currentIndex();
    QCOMPARE(current.sibling(current.row(), ActionModel::UidColumn).data().toString(), added);
    // Every task node stands in a quadrant.
    for (QQuickItem *node : m_view->nodes()) {
        bool inPanel = false;
        for (QQuickItem *each : m_view->panels())
            inPanel = inPanel || each->isAncestorOf(node);
        QVERIFY2(inPanel, qPrintable(node->property("itemUID").toString()));
    }
}
