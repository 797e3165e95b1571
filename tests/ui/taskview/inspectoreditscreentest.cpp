#include "app/xapickerlogic.h"
#include "app/xatheme.h"
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/taskmenubuilder.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScopeGuard>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace KitchenFixture;

// The kitchen list in the real container on a real screen, edited with real
// keys: Return opens the current task's title, typed text and Return store
// it; the task inspector shows the task and its title edits are stored; the
// context picker filters as the user types.
// Builds the task menu in place of the task list, which this scene has not:
// one entry, and the row it was asked for.
class MenuKeyMenuBuilder : public TaskMenuBuilder
{
public:
    QMenu *createContextMenuForIndex(const QModelIndex &index, QItemSelectionModel *) override
    {
        askedRow = QPersistentModelIndex(index);
        auto *menu = new QMenu();
        menu->addAction(QStringLiteral("Complete"));
        return menu;
    }

    QPersistentModelIndex askedRow;
};

class InspectorEditScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void returnEditsTheCurrentTitle();
    void inspectorShowsTheTask();
    void inspectorTitleEditIsStored();
    void contextPickerFilters();
    void attachmentsShowWhatCanBeDoneWithThem();
    void reviewDateCalendarStoresTheChosenDay();
    void reviewDateCalendarTakesTheKeys();
    void reviewDateIsRemovedAndChosenAgain();
    void reviewDateLinkStaysWhole();
    void securityLevelNameStaysWhole();
    void dueDateCalendarStoresTheChosenDay();
    void dueDateCalendarTakesTheKeys();
    void repeatPickerStoresAndRemovesTheRule();
    void optionListsTakeTheKeys_data();
    void optionListsTakeTheKeys();
    void securityLevelPickerStoresTheLevel();
    void durationPickerStoresTheChosenHours_data();
    void durationPickerStoresTheChosenHours();
    void escapeClosesTheOpenPicker_data();
    void escapeClosesTheOpenPicker();
    void escapeGivesTheKeysBackToTheLink_data();
    void escapeGivesTheKeysBackToTheLink();
    void tabInTheCalendarGoesBackToItsLink();
    void pickersOpenReadyForTyping_data();
    void pickersOpenReadyForTyping();
    void priorityButtonsStoreTheClickedPriority();
    void progressCommentShowsInTheHistory();
    void tabWalksFromTheListThroughTheInspector();
    void helpOverlayCloses_data();
    void helpOverlayCloses();
    void menuKeysOpenTheTaskMenu_data();
    void menuKeysOpenTheTaskMenu();
    void clickingTasksFillsTheInspector();
    void rebuildWhileEditing();
    // Last: it adds a subtask to the kitchen list.
    void subtaskNamedInThePickerIsMade();

private:
    QString storedField(const QString &uid, const QString &field) const;
    // The tiles task clicked in the list and shown by the inspector, no
    // picker open.
    void selectTilesInTheInspector();
    // The details of "Choose tiles" as the user sees them beside the list
    // (not their narrow handle), once they have read the task; the right
    // edge of their scrolling area in the scene, or -1.
    qreal shownInspectorRight();
    // True when the item ends inside the details' right edge.
    static bool endsInside(const QQuickItem *item, qreal right);
    bool clickCentre(QQuickItem *item);
    // "Add" (or "Edit") beside End clicked: the calendar once it shows.
    QQuickItem *openDueDateCalendar();
    void scrollIntoScreen(QQuickItem *item);
    QQuickItem *nodeFor(const QString &uid) const;
    QQuickItem *inspector() const;
    bool clickOn(QQuickItem *item, const QPointF &at);
    int changeLogRows(const QString &uid) const;
    QString storedName(const QString &uid) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void InspectorEditScreenTest::initTestCase()
{
    QSettings().clear();
    Clock::setFixed(XAFormats::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    TaskViewParameters parameters(kProject);
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    kestrune::test::preloadPanels(m_layout);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->resetSceneView();
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             kProject, QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(root);
    m_view->setLayoutState({});
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(0, 60), QString(), 0);
    m_view->adoptNodeLists(QList<QQuickItem *>{root} + m_view->nodes(), {}, {});
    QVERIFY(nodeFor(kTiles));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void InspectorEditScreenTest::cleanupTestCase()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    Clock::reset();
}

QQuickItem *InspectorEditScreenTest::nodeFor(const QString &uid) const
{
    for (QQuickItem *node : m_view->nodes())
        if (node && node->property("itemUID").toString() == uid)
            return node;
    return nullptr;
}

QQuickItem *InspectorEditScreenTest::inspector() const
{
    return kestrune::test::findItem(m_layout, QStringLiteral("mapExtInspector"));
}

bool InspectorEditScreenTest::clickOn(QQuickItem *item, const QPointF &at)
{
    // Returns once the window has handled the release: what the test does
    // next never meets the click still on its way.
    return kestrune::test::clickWithPointer(m_window, item->mapToScene(at).toPoint());
}

int InspectorEditScreenTest::changeLogRows(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString InspectorEditScreenTest::storedName(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select name from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

void InspectorEditScreenTest::returnEditsTheCurrentTitle()
{
    QQuickItem *tiles = nodeFor(kTiles);
    QVERIFY(clickOn(tiles, QPointF(tiles->width() / 3, tiles->height() / 2)));
    QTRY_COMPARE(m_view->currentUID(), kTiles);
    const int before = changeLogRows(kTiles);

    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(tiles->property("isEditing").toBool());
    QVERIFY(kestrune::test::typeText(QStringLiteral(" v2")));
    QQuickItem *editor = kestrune::test::findItem(tiles, QStringLiteral("itemViewTreeTitleEditor"));
    QVERIFY(editor);
    QTRY_COMPARE(editor->property("text").toString(), QStringLiteral("Choose tiles v2"));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!tiles->property("isEditing").toBool());
    QCOMPARE(storedName(kTiles), QStringLiteral("Choose tiles v2"));
    QCOMPARE(changeLogRows(kTiles) - before, 1);

    // Opened and closed again without a change: nothing more is stored.
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(nodeFor(kTiles)->property("isEditing").toBool());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!nodeFor(kTiles)->property("isEditing").toBool());
    QCOMPARE(changeLogRows(kTiles) - before, 1);
    QCOMPARE(storedName(kTiles), QStringLiteral("Choose tiles v2"));
}

void InspectorEditScreenTest::rebuildWhileEditing()
{
    // A list rebuilt while a title is being typed (a sync, a link): the
    // typed title is stored once, as when the editor closes, and the
    // window goes on working after the old node has gone.
    QPointer<QQuickItem> tiles = nodeFor(kTiles);
    QVERIFY(clickOn(tiles, QPointF(tiles->width() / 3, tiles->height() / 2)));
    QTRY_COMPARE(m_view->currentUID(), kTiles);
    const int before = changeLogRows(kTiles);
    const QString typed = storedName(kTiles) + QStringLiteral(" v3");
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(tiles->property("isEditing").toBool());
    QVERIFY(kestrune::test::typeText(QStringLiteral(" v3")));
    QQuickItem *editor = kestrune::test::findItem(tiles, QStringLiteral("itemViewTreeTitleEditor"));
    QVERIFY(editor);
    QTRY_COMPARE(editor->property("text").toString(), typed);

    m_view->reloadTaskmap(false);
    QCOMPARE(storedName(kTiles), typed);
    QCOMPARE(changeLogRows(kTiles) - before, 1);
    QVERIFY(!tiles || !tiles->window());
    QTRY_VERIFY(tiles.isNull());
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());

    QQuickItem *rebuilt = nodeFor(kTiles);
    QVERIFY(rebuilt);
    QVERIFY(!rebuilt->property("isEditing").toBool());
    QCOMPARE(rebuilt->property("shownTitle").toString(), typed);
    QVERIFY(clickOn(rebuilt, QPointF(rebuilt->width() / 3, rebuilt->height() / 2)));
    QTRY_COMPARE(m_view->currentUID(), kTiles);
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(rebuilt->property("isEditing").toBool());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!rebuilt->property("isEditing").toBool());
    QCOMPARE(changeLogRows(kTiles) - before, 1);
}

void InspectorEditScreenTest::inspectorShowsTheTask()
{
    m_view->showTaskInspector();
    QTRY_VERIFY(m_view->isTaskInspectorVisible());
    m_view->setTaskInspectorSelectionCount(1, false);
    m_view->loadInspectorValues();
    QQuickItem *panel = inspector();
    QVERIFY(panel);
    QTRY_COMPARE(panel->property("itemUID").toString(), kTiles);
    QQuickItem *contexts = kestrune::test::findItem(panel, QStringLiteral("extInspectorContextPillRect"));
    QQuickItem *responsible = kestrune::test::findItem(panel, QStringLiteral("extInspectorRACI_R_PillRect"));
    QVERIFY(contexts && responsible);
    QTRY_COMPARE(contexts->childItems().size(), 1);
    QCOMPARE(responsible->childItems().size(), 1);
    QCOMPARE(contexts->childItems().first()->property("pillSubject").toString(), QStringLiteral("Hardware store"));
    QCOMPARE(responsible->childItems().first()->property("pillSubject").toString(), QStringLiteral("Alice"));
    QTest::qWait(100);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-inspector-choose-tiles.png"));
    QVERIFY(!image.isNull());
    for (QQuickItem *item : {contexts->childItems().first(), responsible->childItems().first(),
                             kestrune::test::findItemWithText(panel, QStringLiteral("Responsible:")),
                             kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorTitleInput"))}) {
        QVERIFY(item);
        const QString problem = kestrune::test::shownProblem(m_window, image, item);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void InspectorEditScreenTest::inspectorTitleEditIsStored()
{
    QQuickItem *title = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorTitleInput"));
    QVERIFY(title);
    const int before = changeLogRows(kTiles);
    QVERIFY(clickOn(title, QPointF(title->width() - 20, title->height() / 2)));
    QTRY_VERIFY(title->property("isEditing").toBool());
    QVERIFY(kestrune::test::typeText(QStringLiteral(" matt")));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(!title->property("isEditing").toBool());
    QTRY_COMPARE(storedName(kTiles), QStringLiteral("Choose tiles v2 matt"));
    QCOMPARE(changeLogRows(kTiles) - before, 1);
    // The list's node follows.
    QTRY_COMPARE(nodeFor(kTiles)->property("itemTitle").toString(), QStringLiteral("Choose tiles v2 matt"));
}

void InspectorEditScreenTest::contextPickerFilters()
{
    QQuickItem *panel = inspector();
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorContextButton"));
    QVERIFY(button);
    QMetaObject::invokeMethod(panel, "revealItem", Q_ARG(QVariant, QVariant::fromValue<QObject *>(button)));
    QVERIFY(clickOn(button, QPointF(button->width() / 2, button->height() / 2)));
    QQuickItem *picker = kestrune::test::findItem(panel, QStringLiteral("inspectorContextPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QTRY_VERIFY(picker->property("rowCount").toInt() >= 2);
    QObject *first = picker->property("contextModel").value<QObject *>();
    QVERIFY(first);
    QCOMPARE(first->parent(), picker);
    QQuickItem *field = kestrune::test::findItem(picker, QStringLiteral("contextPickerSearchField"));
    QVERIFY(field);
    // Drawn once opened: the inspector has scrolled the picker into view.
    QVERIFY(!kestrune::test::grabFrame(m_window, QStringLiteral("taskview-context-picker-open.png")).isNull());
    QTRY_VERIFY(field->mapToScene(QPointF(0, field->height())).y() < m_window->height());
    QVERIFY(clickOn(field, QPointF(10, field->height() / 2)));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Hard")));
    QTRY_COMPARE(picker->property("rowCount").toInt(), 1);
    QVERIFY(kestrune::test::findItem(picker, QStringLiteral("contextRow_Hardware store")));
    QTest::qWait(100);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-context-picker-hard.png"));
    QQuickItem *row = kestrune::test::findItemWithText(picker, QStringLiteral("Hardware store"));
    QVERIFY(row);
    const QString problem = kestrune::test::shownProblem(m_window, image, row);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // A name typed in full, in other letters' case, and Return take the
    // context the list shows (linked already, it stays linked) and make no
    // second one of that name.
    const auto stored = [this](const QString &statement) {
        QSqlQuery query(m_database->db());
        return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
    };
    const QString sameName = QStringLiteral("select count(*) from aicontexts where lower(subject) = 'hardware store'"
                                            " and (deleted_flag is null or deleted_flag = 0)");
    const QString linked = QStringLiteral("select count(*) from aiitemcontext l join aicontexts c on c.uid = l.contextuid"
                                          " where lower(c.subject) = 'hardware store'"
                                          " and (l.deleted_flag is null or l.deleted_flag = 0)");
    QCOMPARE(stored(sameName), 1);
    const int linksBefore = stored(linked);
    field->setProperty("text", QString());
    QVERIFY(kestrune::test::typeText(QStringLiteral("hardware STORE")));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_COMPARE(field->property("text").toString(), QString());
    QCOMPARE(stored(sameName), 1);
    // The task was linked to it already: it stays linked.
    QCOMPARE(stored(linked), linksBefore);
}

// "Show" beside the count opens the task's attachments in the details; a
// click on one lists what can be done with it, and "Save as..." asks for
// that attachment to be saved. The paper clip on the row opens them too.
void InspectorEditScreenTest::attachmentsShowWhatCanBeDoneWithThem()
{
    const QString attachment = QStringLiteral("A TILES PLAN");
    QVERIFY(AttachmentBuilder(m_database->db(), attachment)
                .task(kTiles)
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("tile plan.txt"))
                .contents("three rows of white")
                .insert());
    const auto removeAttachment = qScopeGuard([this, attachment] {
        QSqlQuery query(m_database->db());
        query.prepare(QStringLiteral("delete from aiattachments where uid = ?"));
        query.addBindValue(attachment);
        query.exec();
    });
    // Shown afresh: another task first, then the tiles.
    QQuickItem *other = nodeFor(kCabinets);
    QVERIFY(other);
    QVERIFY(clickOn(other, QPointF(other->width() / 3, other->height() / 2)));
    QTRY_COMPARE(inspector()->property("itemUID").toString(), kCabinets);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(inspector()->property("itemAttachmentCount").toInt(), 1);

    QQuickItem *show = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorAttachmentsButton"));
    QVERIFY(show);
    QMetaObject::invokeMethod(inspector(), "revealItem", Q_ARG(QVariant, QVariant::fromValue<QObject *>(show)));
    QVERIFY(clickCentre(show));
    QQuickItem *browser = kestrune::test::findItem(inspector(), QStringLiteral("extInspectorAttachmentsInPlacePicker"));
    QVERIFY(browser);
    QTRY_VERIFY(browser->isVisible());
    QQuickItem *grid = kestrune::test::findItem(browser, QStringLiteral("attachmentGrid"));
    QVERIFY(grid);
    QTRY_COMPARE(grid->property("count").toInt(), 1);
    QTRY_VERIFY(kestrune::test::findItemWithText(browser, QStringLiteral("tile plan.txt")));

    QQuickItem *entry = kestrune::test::findItem(browser, QStringLiteral("attachmentPressArea"));
    QVERIFY(entry);
    QVERIFY(clickCentre(entry));
    QQuickItem *save = nullptr;
    QTRY_VERIFY((save = kestrune::test::findItem(inspector(), QStringLiteral("inspectorAttachmentOption_SAVE")))
                && save->isVisible());
    QVERIFY(kestrune::test::findItem(inspector(), QStringLiteral("inspectorAttachmentOption_VIEW")));
    QVERIFY(kestrune::test::findItem(inspector(), QStringLiteral("inspectorAttachmentOption_DELETE")));
    QSignalSpy saves(m_view.get(), &AIActionMapWidget::saveAttachmentRequested);
    QMetaObject::invokeMethod(inspector(), "revealItem", Q_ARG(QVariant, QVariant::fromValue<QObject *>(save)));
    QVERIFY(clickCentre(save));
    QTRY_COMPARE(saves.count(), 1);
    QCOMPARE(saves.first().first().toString(), attachment);
    // The choice is made: the options go, the attachment stays listed.
    QTRY_VERIFY(!kestrune::test::findItem(inspector(), QStringLiteral("inspectorAttachmentOptions"))->isVisible());
    QCOMPARE(grid->property("count").toInt(), 1);
    // The paper clip on the task's row opens them again.
    QMetaObject::invokeMethod(inspector(), "hidePicker");
    QTRY_VERIFY(!browser->isVisible());
    m_view->goToAttachmentForItem(kTiles);
    QTRY_VERIFY(browser->isVisible());
    QMetaObject::invokeMethod(inspector(), "hidePicker");
}

// Escape closes an open picker of the inspector, right after a click on its
// link opened it, or once something was typed into the picker's own filter,
// where the first Escape clears what was typed. The task stays selected and
// shown.
void InspectorEditScreenTest::escapeClosesTheOpenPicker_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("field");
    QTest::newRow("context, opened by its link") << QStringLiteral("mapExtInspectorContextButton")
                                                 << QStringLiteral("inspectorContextPicker") << QString();
    QTest::newRow("context, keys in its filter") << QStringLiteral("mapExtInspectorContextButton")
                                                 << QStringLiteral("inspectorContextPicker")
                                                 << QStringLiteral("contextPickerSearchField");
    QTest::newRow("project, keys in its filter") << QStringLiteral("mapExtInspectorProjectButton")
                                                 << QStringLiteral("inspectorProjectPicker")
                                                 << QStringLiteral("projectSearchField");
    QTest::newRow("duration, keys in the list") << QStringLiteral("mapExtInspectorDurationButton")
                                                << QStringLiteral("inspectorDurationPicker") << QString();
}

void InspectorEditScreenTest::escapeClosesTheOpenPicker()
{
    QFETCH(QString, button);
    QFETCH(QString, picker);
    QFETCH(QString, field);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;

    QQuickItem *link = kestrune::test::findItem(inspector(), button);
    QVERIFY(link);
    QVERIFY(clickCentre(link));
    QQuickItem *shown = kestrune::test::findItem(inspector(), picker);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    // An earlier case may have left its own filter text behind, which the
    // first Escape would clear.
    for (const char *name : {"contextPickerSearchField", "projectSearchField"}) {
        if (QQuickItem *filter = kestrune::test::findItem(shown, QLatin1String(name)))
            filter->setProperty("text", QString());
    }
    if (!field.isEmpty()) {
        QQuickItem *filter = kestrune::test::findItem(shown, field);
        QVERIFY(filter);
        QVERIFY(clickCentre(filter));
        QTRY_VERIFY(filter->hasActiveFocus());
        QVERIFY(kestrune::test::typeText(QStringLiteral("zz")));
        QTRY_COMPARE(filter->property("text").toString(), QStringLiteral("zz"));
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
        QTRY_VERIFY(filter->property("text").toString().isEmpty());
        QVERIFY(shown->isVisible());
    }
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!shown->isVisible());
    QCOMPARE(inspector()->property("openPicker").toString(), QString());
    QCOMPARE(m_view->currentUID(), kTiles);
    QCOMPARE(inspector()->property("itemUID").toString(), kTiles);
}

// A picker opened from its link with the keys (Tab, then Return) and put
// away with Escape hands the keys back to that link, where Return opens it
// again: they do not drop out of sight.
void InspectorEditScreenTest::escapeGivesTheKeysBackToTheLink_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picker");
    QTest::newRow("context") << QStringLiteral("mapExtInspectorContextButton")
                             << QStringLiteral("inspectorContextPicker");
    QTest::newRow("project") << QStringLiteral("mapExtInspectorProjectButton")
                             << QStringLiteral("inspectorProjectPicker");
}

void InspectorEditScreenTest::escapeGivesTheKeysBackToTheLink()
{
    QFETCH(QString, button);
    QFETCH(QString, picker);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *link = kestrune::test::findItem(inspector(), button);
    QVERIFY(link);
    link->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QQuickItem *shown = kestrune::test::findItem(inspector(), picker);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QTRY_VERIFY(!link->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!shown->isVisible());
    QTRY_VERIFY(link->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_VERIFY(shown->isVisible());
    QMetaObject::invokeMethod(inspector(), "hidePicker");
}

// Tab in the review date's calendar hands the keys back to its link, from
// where the next Tab goes on through the details: they do not drop unseen
// into the library beside them.
void InspectorEditScreenTest::tabInTheCalendarGoesBackToItsLink()
{
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *link = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorReviewDateButton"));
    QVERIFY(link);
    link->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QQuickItem *calendar = kestrune::test::findItem(inspector(), QStringLiteral("inspectorReviewDatePicker"));
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QTRY_VERIFY(!link->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Tab")}));
    QTRY_VERIFY(link->hasActiveFocus());
    QMetaObject::invokeMethod(inspector(), "hidePicker");
}

// A picker of the inspector opened with its link takes the keys: what the
// user types at once goes into its filter, not to the list behind (where
// "x" would complete the task and Return open its title). On the dark
// inspector its rows are drawn light.
void InspectorEditScreenTest::pickersOpenReadyForTyping_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("row");
    QTest::newRow("context") << QStringLiteral("mapExtInspectorContextButton") << QStringLiteral("inspectorContextPicker")
                             << QStringLiteral("contextPickerSearchField") << QStringLiteral("Hardware store");
    QTest::newRow("responsible person")
        << QStringLiteral("inspectorRACI_R_Button") << QStringLiteral("inspectorRACI_R_Picker")
        << QStringLiteral("contextPickerSearchField") << QString();
    QTest::newRow("subtasks") << QStringLiteral("mapExtInspectorSubtasksButton")
                              << QStringLiteral("inspectorSubtasksPicker") << QStringLiteral("subtasksPickerSearchField")
                              << QString();
    QTest::newRow("swim lane") << QStringLiteral("mapExtInspectorKanbanButton") << QStringLiteral("inspectorKanbanPicker")
                               << QStringLiteral("kanbanPickerSearchField") << QString();
    QTest::newRow("project") << QStringLiteral("mapExtInspectorProjectButton") << QStringLiteral("inspectorProjectPicker")
                             << QStringLiteral("projectSearchField") << QStringLiteral("Kitchen renovation");
}

void InspectorEditScreenTest::pickersOpenReadyForTyping()
{
    QFETCH(QString, button);
    QFETCH(QString, picker);
    QFETCH(QString, field);
    QFETCH(QString, row);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    // The dark look, with its dark inspector, as a first start chooses it.
    const auto setLook = [this](int style) {
        QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), style);
        QSettings().setValue(QStringLiteral("itemInspectorUIStyle"), style);
        kestrune::test::registerTheme();
        m_view->loadInspectorUIBackgroundStyle();
        m_view->loadInspectorUIStyle();
    };
    setLook(5);
    const auto light = qScopeGuard([setLook] { setLook(0); });
    QVERIFY(inspector()->property("inspectorDarkUIStyle").toBool());

    QQuickItem *link = kestrune::test::findItem(inspector(), button);
    QVERIFY(link);
    QVERIFY(clickCentre(link));
    QQuickItem *shown = kestrune::test::findItem(inspector(), picker);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QQuickItem *filter = kestrune::test::findItem(shown, field);
    QVERIFY(filter);
    QTRY_VERIFY(filter->hasActiveFocus());
    QVERIFY(kestrune::test::typeText(QStringLiteral("xq")));
    QTRY_COMPARE(filter->property("text").toString(), QStringLiteral("xq"));
    QCOMPARE(m_view->currentUID(), kTiles);
    QVERIFY(storedField(kTiles, QStringLiteral("completed_dt")).isEmpty());

    if (!row.isEmpty()) {
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
        QTRY_VERIFY(filter->property("text").toString().isEmpty());
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = kestrune::test::findItemWithText(shown, row)) && text->isVisible());
        scrollIntoScreen(text);
        const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-dark-picker-rows.png"));
        const int spread = kestrune::test::brightnessSpread(m_window, image, text);
        QVERIFY2(spread >= kestrune::test::kReadableSpread,
                 qPrintable(QStringLiteral("\"%1\" stands only %2 of 255 from its ground").arg(row).arg(spread)));
    }
    // Escape empties the filter, the next one closes the picker.
    if (!filter->property("text").toString().isEmpty()) {
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
        QTRY_VERIFY(filter->property("text").toString().isEmpty());
    }
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!shown->isVisible());
    QVERIFY(!filter->hasActiveFocus());
    QCOMPARE(m_view->currentUID(), kTiles);
}

void InspectorEditScreenTest::selectTilesInTheInspector()
{
    QMetaObject::invokeMethod(inspector(), "hidePicker");
    m_view->showTaskInspector();
    QTRY_VERIFY(m_view->isTaskInspectorVisible());
    QQuickItem *node = nodeFor(kTiles);
    QVERIFY(node);
    QVERIFY(clickOn(node, QPointF(node->width() / 3, node->height() / 2)));
    QTRY_COMPARE(inspector()->property("itemUID").toString(), kTiles);
}

qreal InspectorEditScreenTest::shownInspectorRight()
{
    selectTilesInTheInspector();
    QQuickItem *flick = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorFlickable"));
    if (QTest::currentTestFailed() || !flick || kestrune::test::grabFrame(m_window).isNull())
        return -1;
    return flick->mapToScene(QPointF(flick->width(), 0)).x();
}

bool InspectorEditScreenTest::endsInside(const QQuickItem *item, qreal right)
{
    return item && item->mapToScene(QPointF(item->width(), 0)).x() <= right;
}

QString InspectorEditScreenTest::storedField(const QString &uid, const QString &field) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(field));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Scrolls the inspector, as the wheel would, until the item lies inside
// the screen (the window may be taller than the virtual screen), then
// clicks its centre.
bool InspectorEditScreenTest::clickCentre(QQuickItem *item)
{
    scrollIntoScreen(item);
    return clickOn(item, QPointF(item->width() / 2, item->height() / 2));
}

void InspectorEditScreenTest::scrollIntoScreen(QQuickItem *item)
{
    QQuickItem *flick = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorFlickable"));
    QVERIFY(flick);
    // A drawn frame: the inspector's column has placed a picker just shown.
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    // What the user sees of the inspector: its scrolled area, cut off at
    // the screen's bottom. An item above that area lies under the panel's
    // header, where a click would not reach it.
    const qreal viewTop = flick->mapToScene(QPointF(0, 0)).y();
    const qreal screenBottom = std::min<qreal>({qreal(m_window->height()), qreal(m_window->screen()->geometry().height()),
                                                flick->mapToScene(QPointF(0, flick->height())).y()})
                               - 10;
    const qreal top = item->mapToScene(QPointF(0, 0)).y();
    const qreal bottom = top + item->height();
    qreal delta = 0;
    if (bottom > screenBottom)
        delta = bottom - screenBottom;
    else if (top < viewTop + 10)
        delta = top - viewTop - 10;
    const qreal most = std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", std::clamp<qreal>(flick->property("contentY").toReal() + delta, 0, most));
    QTRY_VERIFY(item->mapToScene(QPointF(0, item->height())).y() <= screenBottom + 1);
    QTRY_VERIFY(item->mapToScene(QPointF(0, 0)).y() >= viewTop);
}

// The review date's month calendar opens on the stored day; a click on
// another day stores that day at the same local time.
void InspectorEditScreenTest::reviewDateCalendarStoresTheChosenDay()
{
    QQuickItem *panel = inspector();
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDateButton"));
    QVERIFY(button);
    const QVariantMap before = XAPickerLogic::localPartsOfStoredDate(storedField(kTiles, QStringLiteral("review_dt")));
    QVERIFY(before.value(QStringLiteral("valid")).toBool());
    QVERIFY(clickCentre(button));
    QQuickItem *calendar = kestrune::test::findItem(panel, QStringLiteral("inspectorReviewDatePicker"));
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(kestrune::test::findItem(calendar, QStringLiteral("monthLabel"))->property("text").toString(),
             QStringLiteral("March 2024"));
    // 1 March 2024 is a Friday: the 20th is in the fourth week, column 4.
    QQuickItem *day = kestrune::test::findItem(calendar, QStringLiteral("xld34"));
    QVERIFY(day);
    QCOMPARE(day->property("label").toString(), QStringLiteral("20"));
    scrollIntoScreen(calendar);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-inspector-review-calendar.png"));
    for (QQuickItem *item : {day, kestrune::test::findItem(calendar, QStringLiteral("monthLabel")),
                             kestrune::test::findItem(calendar, QStringLiteral("xlt21")),
                             kestrune::test::findItem(calendar, QStringLiteral("calendarFooter"))}) {
        QVERIFY(item);
        const QString problem = kestrune::test::shownProblem(m_window, image, item);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY(clickCentre(day));
    const QString expected = XAPickerLogic::composeUTCDateTime(2024, 3, 20, before.value(QStringLiteral("time")).toString());
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("review_dt")), expected);
    QTRY_VERIFY(day->property("selected").toBool());
    QVERIFY(kestrune::test::findItem(calendar, QStringLiteral("calendarFooter"))
                ->property("text")
                .toString()
                .startsWith(QStringLiteral("Reminder on ")));
}

// The review date's calendar takes the keys while it shows: the arrows move
// the marked day by a day or a week, Page Down by a month, Return chooses it
// at the stored time and puts the calendar away; Escape stores nothing.
void InspectorEditScreenTest::reviewDateCalendarTakesTheKeys()
{
    QQuickItem *panel = inspector();
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDateButton"));
    QQuickItem *calendar = kestrune::test::findItem(panel, QStringLiteral("inspectorReviewDatePicker"));
    QVERIFY(button && calendar);
    QQuickItem *keys = kestrune::test::findItem(calendar, QStringLiteral("reviewCalendarKeys"));
    QVERIFY(keys);
    const auto open = [&] { return calendar->isVisible() || clickCentre(button); };
    const QString before = storedField(kTiles, QStringLiteral("review_dt"));
    const QVariantMap stored = XAPickerLogic::localPartsOfStoredDate(before);
    QVERIFY(stored.value(QStringLiteral("valid")).toBool());

    QVERIFY(open());
    QTRY_VERIFY(keys->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Right"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(storedField(kTiles, QStringLiteral("review_dt")), before);
    QCOMPARE(m_view->currentUID(), kTiles);

    QVERIFY(open());
    QTRY_VERIFY(keys->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(
        m_window, {QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("Next")}));
    const QDate chosen = QDate(stored.value(QStringLiteral("year")).toInt(), stored.value(QStringLiteral("month")).toInt(),
                               stored.value(QStringLiteral("day")).toInt())
                             .addDays(7)
                             .addMonths(1);
    QTRY_COMPARE(kestrune::test::findItem(calendar, QStringLiteral("monthLabel"))->property("text").toString(),
                 XAPickerLogic::monthName(chosen.month()) + QLatin1Char(' ') + QString::number(chosen.year()));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("review_dt")),
                 XAPickerLogic::composeUTCDateTime(chosen.year(), chosen.month(), chosen.day(),
                                                   stored.value(QStringLiteral("time")).toString()));
    QTRY_VERIFY(!calendar->isVisible());
    QVERIFY(!m_view->isEditing());
    QVERIFY(storedField(kTiles, QStringLiteral("completed_dt")).isEmpty());
}

// Below the open calendar, "Remove" takes the reminder away: nothing is
// stored, the calendar goes and the details offer to add one. A day chosen
// next sets it again.
void InspectorEditScreenTest::reviewDateIsRemovedAndChosenAgain()
{
    QQuickItem *panel = inspector();
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDateButton"));
    QQuickItem *calendar = kestrune::test::findItem(panel, QStringLiteral("inspectorReviewDatePicker"));
    QQuickItem *remove = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDateRemoveButton"));
    QVERIFY(button && calendar && remove);
    QVERIFY(!storedField(kTiles, QStringLiteral("review_dt")).isEmpty());
    QVERIFY(!remove->isVisible());
    if (!calendar->isVisible())
        QVERIFY(clickCentre(button));
    QTRY_VERIFY(remove->isVisible());

    QVERIFY(clickCentre(remove));
    QTRY_VERIFY(storedField(kTiles, QStringLiteral("review_dt")).isEmpty());
    QTRY_VERIFY(!calendar->isVisible());
    QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Add"));
    QVERIFY(!remove->isVisible());

    QVERIFY(clickCentre(button));
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(!remove->isVisible());
    QQuickItem *day = kestrune::test::findItem(calendar, QStringLiteral("xld34"));
    QVERIFY(day);
    QVERIFY(clickCentre(day));
    QTRY_VERIFY(!storedField(kTiles, QStringLiteral("review_dt")).isEmpty());
    QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Edit"));
}

// A date too long for the row (a longer language, a wordier format) gives
// way to its link, which stays whole inside the panel.
void InspectorEditScreenTest::reviewDateLinkStaysWhole()
{
    const qreal panelRight = shownInspectorRight();
    QVERIFY(panelRight > 0);
    QQuickItem *panel = inspector();
    QQuickItem *link = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDateButton"));
    QQuickItem *date = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorReviewDate"));
    QVERIFY(link && date);
    const QString shown = panel->property("itemReviewDTS").toString();
    panel->setProperty("itemReviewDTS", QStringLiteral("Wednesday, 30 September 2026 at 09:00:00 Central European Time"));
    // The row places its parts for the next frame.
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    QVERIFY2(endsInside(link, panelRight),
             qPrintable(QStringLiteral("the link ends at %1, the panel at %2")
                            .arg(link->mapToScene(QPointF(link->width(), 0)).x())
                            .arg(panelRight)));
    QVERIFY(date->width() < date->property("implicitWidth").toReal());
    panel->setProperty("itemReviewDTS", shown);
}

// A level's name longer than its room (as German names are beside the
// German labels) goes whole into a line of its own below its label; the
// link stays in the panel.
void InspectorEditScreenTest::securityLevelNameStaysWhole()
{
    const qreal panelRight = shownInspectorRight();
    QVERIFY(panelRight > 0);
    QQuickItem *panel = inspector();
    QQuickItem *link = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorSecurityLevelButton"));
    QVERIFY(link);
    const QString shown = panel->property("protectionLevelHR").toString();
    const auto restore = qScopeGuard([panel, shown] { panel->setProperty("protectionLevelHR", shown); });
    // A short name stands beside its label, on the link's line.
    panel->setProperty("protectionLevelHR", QStringLiteral("L0: Open"));
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    QQuickItem *beside = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorSecurityLevel"));
    QVERIFY(beside && beside->isVisible());
    QCOMPARE(beside->mapToScene(QPointF()).y(), link->mapToScene(QPointF()).y());
    panel->setProperty("protectionLevelHR", QStringLiteral("L1: Kontrolliert, nicht eingestuft"));
    QVERIFY(!kestrune::test::grabFrame(m_window).isNull());
    QVERIFY(endsInside(link, panelRight));
    // The name shown now, below the label's line.
    QQuickItem *name = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorSecurityLevel"));
    QVERIFY(name && name->isVisible());
    QVERIFY(name->mapToScene(QPointF()).y() >= link->mapToScene(QPointF(0, link->height())).y());
    QVERIFY(endsInside(name, panelRight));
    QVERIFY2(!name->property("truncated").toBool(), "the level's name was cut off");
    QVERIFY(name->property("contentWidth").toReal() <= name->width());
}

// The due date's calendar stores the chosen day at nine in the morning.
QQuickItem *InspectorEditScreenTest::openDueDateCalendar()
{
    QQuickItem *button = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorEndButton"));
    if (!button || !clickCentre(button))
        return nullptr;
    QQuickItem *calendar = kestrune::test::findItem(inspector(), QStringLiteral("inspectorCalendarPicker"));
    if (!calendar || !QTest::qWaitFor([calendar] { return calendar->isVisible(); }))
        return nullptr;
    return calendar;
}

void InspectorEditScreenTest::dueDateCalendarStoresTheChosenDay()
{
    QQuickItem *panel = inspector();
    QQuickItem *calendar = openDueDateCalendar();
    QVERIFY(calendar);
    QQuickItem *day = kestrune::test::findItem(calendar, QStringLiteral("day_2024_3_22"));
    QVERIFY(day);
    QVERIFY(clickCentre(day));
    QQuickItem *set = kestrune::test::findItem(calendar, QStringLiteral("setButton"));
    QVERIFY(set);
    scrollIntoScreen(calendar);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-inspector-due-calendar.png"));
    const QString problem = kestrune::test::shownProblem(m_window, image, set);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(clickCentre(set));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("end_dt")),
                 XAPickerLogic::composeUTCDateTime(2024, 2 + 1, 22, QStringLiteral("09:00:00")));
    QTRY_VERIFY(!calendar->isVisible());
    QTRY_VERIFY(!kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorEnd"))->property("text").toString().isEmpty());
}

// The calendar takes the keys while it shows: the arrows move the day by a
// day or a week, Page Down by a month, Return sets the day; Escape puts it
// away and stores nothing.
void InspectorEditScreenTest::dueDateCalendarTakesTheKeys()
{
    const QString before = storedField(kTiles, QStringLiteral("end_dt"));
    QQuickItem *calendar = openDueDateCalendar();
    QVERIFY(calendar);
    QQuickItem *keys = kestrune::test::findItem(calendar, QStringLiteral("calendarKeys"));
    QVERIFY(keys);
    QTRY_VERIFY(keys->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(storedField(kTiles, QStringLiteral("end_dt")), before);
    QCOMPARE(m_view->currentUID(), kTiles);

    QCOMPARE(openDueDateCalendar(), calendar);
    QTRY_VERIFY(keys->hasActiveFocus());
    const QDate start = calendar->property("selectedDate").toDateTime().date();
    QVERIFY(start.isValid());
    QVERIFY(kestrune::test::pressKeys(
        m_window, {QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("Next")}));
    const QDate chosen = start.addDays(7).addMonths(1);
    QTRY_COMPARE(calendar->property("selectedDate").toDateTime().date(), chosen);
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("end_dt")),
                 XAPickerLogic::composeUTCDateTime(chosen.year(), chosen.month(), chosen.day(), QStringLiteral("09:00:00")));
    QTRY_VERIFY(!calendar->isVisible());
    QVERIFY(!m_view->isEditing());
    QVERIFY(storedField(kTiles, QStringLiteral("completed_dt")).isEmpty());
}

// The repeat rule is set in the inspector itself: "Add" beside "Repeat: "
// opens the picker in place, Weekly and Set store the rule the repeat
// engine reads and the inspector shows it in words; "Edit" opens the picker
// on the stored rule and Remove clears it.
void InspectorEditScreenTest::repeatPickerStoresAndRemovesTheRule()
{
    QQuickItem *panel = inspector();
    QTRY_COMPARE(panel->property("itemUID").toString(), kTiles);
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorRepeatButton"));
    QVERIFY(button);
    QCOMPARE(storedField(kTiles, QStringLiteral("repeat")), QString());
    QCOMPARE(button->property("text").toString(), QStringLiteral("Add"));
    QVERIFY(clickCentre(button));
    QQuickItem *picker = kestrune::test::findItem(panel, QStringLiteral("inspectorRepeatPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QQuickItem *weekly = kestrune::test::findItem(picker, QStringLiteral("cell_Weekly"));
    QVERIFY(weekly);
    QVERIFY(clickCentre(weekly));
    QTRY_VERIFY(kestrune::test::findItem(picker, QStringLiteral("weekdayList"))->isVisible());
    QQuickItem *set = kestrune::test::findItem(picker, QStringLiteral("setButton"));
    QVERIFY(set);
    scrollIntoScreen(picker);
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-inspector-repeat-picker.png"));
    for (QQuickItem *item : {weekly, set}) {
        const QString problem = kestrune::test::shownProblem(m_window, image, item);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY(clickCentre(set));
    const QString rule = XAPickerLogic::composeRepeatRule(2, 1, QStringLiteral("1000000"), 1, 1, 1);
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("repeat")), rule);
    QVERIFY(XAPickerLogic::parseRepeatRule(storedField(kTiles, QStringLiteral("repeat"))).value(QStringLiteral("kind")).toInt() == 2);
    QTRY_VERIFY(!picker->isVisible());
    QQuickItem *words = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorRepeat"));
    QTRY_VERIFY(!words->property("text").toString().isEmpty());
    QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Edit"));

    // Opened again, it shows the stored rule; Remove clears it.
    QVERIFY(clickCentre(button));
    QTRY_VERIFY(picker->isVisible());
    QCOMPARE(picker->property("repeaterTypeSegmentSelected").toInt(), 2);
    QVERIFY(clickCentre(kestrune::test::findItem(picker, QStringLiteral("removeButton"))));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("repeat")), QString());
    QTRY_VERIFY(!picker->isVisible());
    QTRY_VERIFY(words->property("text").toString().isEmpty());
}

// The lists of the top bar and the ribbon take the keys when they open:
// Down marks their next row instead of moving the selection in the task
// list behind, and Escape puts them away with the task still selected.
void InspectorEditScreenTest::optionListsTakeTheKeys_data()
{
    QTest::addColumn<QString>("picker");
    QTest::newRow("view style (top bar)") << QStringLiteral("actionBarViewStylePicker");
    QTest::newRow("auto sort (ribbon)") << QStringLiteral("ribbonSortPicker");
    QTest::newRow("import (ribbon, actions)") << QStringLiteral("ribbonImportPicker");
}

void InspectorEditScreenTest::optionListsTakeTheKeys()
{
    QFETCH(QString, picker);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QVariant opened;
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showPicker", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, picker),
                                      Q_ARG(QVariant, 200), Q_ARG(QVariant, 120)));
    auto *list = m_layout->findChild<QQuickItem *>(picker);
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QQuickItem *keys = kestrune::test::findItem(list, QStringLiteral("pickerListKeys"));
    QVERIFY(keys);
    QTRY_VERIFY(keys->hasActiveFocus());
    const int marked = list->property("selectedIndex").toInt();
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    QTRY_VERIFY(list->property("selectedIndex").toInt() > marked);
    QCOMPARE(m_view->currentUID(), kTiles);
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(!keys->hasActiveFocus());
    QCOMPARE(m_view->currentUID(), kTiles);
    QVERIFY(!m_view->isEditing());
}

// "Duration: " has its own picker in the inspector: two hours chosen from
// the hours list and Set store them. The list opened takes the keys: Down
// moves its mark and Return chooses, and neither reaches the task list
// behind it (where Return would open the task's title); Escape puts the
// list away and leaves the picker open.
namespace {

// The item below `scenePoint` that a press there reaches first: the deepest
// visible item that takes mouse buttons, the children searched from the top
// of their stacking (higher z, then later ones) down.
QQuickItem *clickTargetAt(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *hit = clickTargetAt(*it, scenePoint))
            return hit;
    }
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->acceptedMouseButtons() != Qt::NoButton && item->contains(local))
        return item;
    return nullptr;
}

} // namespace

void InspectorEditScreenTest::durationPickerStoresTheChosenHours_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("clicked") << false;
    QTest::newRow("keys") << true;
}

void InspectorEditScreenTest::durationPickerStoresTheChosenHours()
{
    QFETCH(bool, byKeys);
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *panel = inspector();
    QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorDurationButton"));
    QVERIFY(button);
    QVERIFY(clickCentre(button));
    QQuickItem *picker = kestrune::test::findItem(panel, QStringLiteral("inspectorDurationPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QVERIFY(QMetaObject::invokeMethod(picker, "loadDuration", Q_ARG(QVariant, 0)));
    QVERIFY(clickCentre(kestrune::test::findItem(picker, QStringLiteral("hoursButton"))));
    QQuickItem *list = kestrune::test::findItem(picker, QStringLiteral("inplaceDurationPickerList"));
    QTRY_VERIFY(list && list->isVisible());
    QQuickItem *keys = kestrune::test::findItem(list, QStringLiteral("pickerListKeys"));
    QVERIFY(keys);
    if (byKeys) {
        QTRY_VERIFY(keys->hasActiveFocus());
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down"), QStringLiteral("Down")}));
        QTRY_COMPARE(list->property("selectedIndex").toInt(), 2);
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    } else {
        // The list reaches over the rows below the picker; each of its rows
        // takes a click anywhere along it, not a link of the details beneath.
        for (int row = 0; row < 6; ++row) {
            QQuickItem *shown = kestrune::test::findItem(list, QStringLiteral("pickerForStringListRow%1").arg(row));
            QVERIFY(shown);
            for (const qreal along : {0.1, 0.5, 0.9}) {
                QQuickItem *hit =
                    clickTargetAt(panel, shown->mapToScene(QPointF(shown->width() * along, shown->height() / 2)));
                QVERIFY2(hit && list->isAncestorOf(hit), qPrintable(QStringLiteral("row %1 gives its click to %2")
                                                                        .arg(row)
                                                                        .arg(hit ? hit->parentItem()->objectName()
                                                                                 : QStringLiteral("nothing"))));
            }
        }
        QQuickItem *twoHours = kestrune::test::findItem(list, QStringLiteral("pickerForStringListRow2"));
        QVERIFY(twoHours);
        QVERIFY(clickCentre(twoHours));
    }
    QTRY_COMPARE(picker->property("hours").toInt(), 2);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(!m_view->isEditing());
    QCOMPARE(m_view->currentUID(), kTiles);
    if (byKeys) {
        QVERIFY(clickCentre(kestrune::test::findItem(picker, QStringLiteral("minutesButton"))));
        QTRY_VERIFY(list->isVisible() && keys->hasActiveFocus());
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->property("minutes").toInt(), 0);
    }
    QVERIFY(clickCentre(kestrune::test::findItem(picker, QStringLiteral("setButton"))));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("duration")).toDouble(), 120.0);
    QTRY_VERIFY(!picker->isVisible());
    QTRY_VERIFY(!kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorDuration"))->property("text").toString().isEmpty());
    QVERIFY(storedField(kTiles, QStringLiteral("completed_dt")).isEmpty());
}

// "Security Level" has its own picker in the inspector: a turn of the wheel
// over its levels and Set store the next level, Remove stores none.
void InspectorEditScreenTest::securityLevelPickerStoresTheLevel()
{
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *panel = inspector();
    const auto openPicker = [&]() -> QQuickItem * {
        QQuickItem *button = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorSecurityLevelButton"));
        if (!button)
            return nullptr;
        scrollIntoScreen(button);
        if (!clickCentre(button))
            return nullptr;
        QQuickItem *picker = kestrune::test::findItem(panel, QStringLiteral("inspectorSecurityLevelPicker"));
        return picker && QTest::qWaitFor([picker] { return picker->isVisible(); }) ? picker : nullptr;
    };
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    QQuickItem *levels = kestrune::test::findItem(picker, QStringLiteral("levelColumn"));
    QVERIFY(levels);
    scrollIntoScreen(picker);
    const QPointF centre = levels->mapToScene(QPointF(levels->width() / 2, levels->height() / 2));
    QVERIFY(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                     QString::number(m_window->winId()), QString::number(int(centre.x())),
                                     QString::number(int(centre.y())), QStringLiteral("click"), QStringLiteral("5")})
            == 0);
    QTRY_VERIFY(levels->property("touched").toBool());
    QTRY_COMPARE(levels->property("currentIndex").toInt(), 1);
    QQuickItem *strip = kestrune::test::findItem(picker, QStringLiteral("buttonStrip"));
    QVERIFY(strip);
    QVERIFY(clickCentre(kestrune::test::findItemWithText(strip, QStringLiteral("Set"))));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("protectionlevel")), QStringLiteral("1"));
    QTRY_VERIFY(!picker->isVisible());
    QTRY_COMPARE(kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorSecurityLevel"))->property("text").toString(),
                 QStringLiteral("L1: Controlled Unclassified"));

    picker = openPicker();
    QVERIFY(picker);
    QVERIFY(clickCentre(kestrune::test::findItemWithText(strip, QStringLiteral("Remove"))));
    QTRY_COMPARE(storedField(kTiles, QStringLiteral("protectionlevel")), QStringLiteral("0"));
    QTRY_VERIFY(!picker->isVisible());
}

// The priority row is nine buttons, 0 to 8; a click stores that priority
// and marks its button.
void InspectorEditScreenTest::priorityButtonsStoreTheClickedPriority()
{
    QQuickItem *panel = inspector();
    QQuickItem *row = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorPriority"));
    QVERIFY(row);
    for (int priority : {6, 0, 8}) {
        QQuickItem *button = kestrune::test::findItem(row, QStringLiteral("priorityButton") + QString::number(priority));
        QVERIFY(button);
        QVERIFY(button->width() >= 16 && button->height() >= 16);
        QVERIFY(clickCentre(button));
        QTRY_COMPARE(storedField(kTiles, QStringLiteral("priority")).toInt(), priority);
        QTRY_VERIFY(button->property("selected").toBool());
    }
    QVERIFY(!kestrune::test::findItem(row, QStringLiteral("priorityButton9")));
}

// A comment typed under the progress and added with "Add" is stored and
// shows at the top of the task's progress history at once, and again when
// the task is shown anew; another task shows its own history.
void InspectorEditScreenTest::progressCommentShowsInTheHistory()
{
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *panel = inspector();
    const auto shownEntries = [&] {
        QStringList texts;
        QList<QQuickItem *> entries = kestrune::test::findItems(panel, QStringLiteral("progressHistoryEntryResults"));
        std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
        });
        for (QQuickItem *entry : entries)
            texts << entry->property("text").toString();
        return texts;
    };
    QCOMPARE(shownEntries(), QStringList());

    for (const QString &comment : {QStringLiteral("Tiles ordered"), QStringLiteral("Grout bought")}) {
        QQuickItem *field = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorProgressComment"));
        QVERIFY(field);
        QVERIFY(clickCentre(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(kestrune::test::typeText(comment));
        QTRY_COMPARE(field->property("text").toString(), comment);
        QQuickItem *add = kestrune::test::findItem(panel, QStringLiteral("mapExtInspectorProgressAddButton"));
        QVERIFY(add);
        QVERIFY(clickCentre(add));
        QTRY_COMPARE(shownEntries().value(0), comment);
    }
    QCOMPARE(shownEntries(), QStringList({"Grout bought", "Tiles ordered"}));
    QSqlQuery stored(m_database->db());
    QVERIFY(stored.exec(QStringLiteral("select results from aiitemprogress where itemuid = '%1' order by id").arg(kTiles)));
    QStringList rows;
    while (stored.next())
        rows << stored.value(0).toString();
    QCOMPARE(rows, QStringList({"Tiles ordered", "Grout bought"}));

    // Another task has none; the tiles show theirs again when shown anew.
    QQuickItem *other = nodeFor(kMeasure);
    QVERIFY(other);
    QVERIFY(clickOn(other, QPointF(other->width() / 3, other->height() / 2)));
    QTRY_COMPARE(panel->property("itemUID").toString(), kMeasure);
    QTRY_COMPARE(shownEntries(), QStringList());
    selectTilesInTheInspector();
    QTRY_COMPARE(shownEntries(), QStringList({"Grout bought", "Tiles ordered"}));
}

// Tab leaves the list for the task's flags and then walks the inspector's
// fields in the order they are drawn: the dates, the context, the timeline
// and the project all come before the progress comment at the bottom, and
// each field is scrolled into sight when it takes the keys. Return on the
// project link opens its picker, as a click does.
void InspectorEditScreenTest::tabWalksFromTheListThroughTheInspector()
{
    selectTilesInTheInspector();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_view->currentUID(), kTiles);

    const QStringList expected{QStringLiteral("navBarImportantButton"), QStringLiteral("navBarUrgentButton"),
                               QStringLiteral("mapExtInspectorReviewDateButton"), QStringLiteral("mapExtInspectorRepeatButton"),
                               QStringLiteral("mapExtInspectorContextButton"), QStringLiteral("mapExtInspectorStartButton"),
                               QStringLiteral("mapExtInspectorEndButton"), QStringLiteral("mapExtInspectorDurationButton"),
                               QStringLiteral("mapExtInspectorProjectButton"), QStringLiteral("mapExtInspectorProgressComment")};
    const QRectF view(0, 0, m_window->width(), m_window->height());
    QStringList walked;
    for (int press = 0; press < 60 && !walked.contains(expected.last()); ++press) {
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Tab")}));
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY(focused);
        walked << focused->objectName();
        if (expected.contains(focused->objectName())) {
            QTRY_VERIFY2(view.contains(focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()))),
                         qPrintable(focused->objectName()));
        }
    }
    int at = -1;
    for (const QString &name : expected) {
        const int next = int(walked.indexOf(name, at + 1));
        QVERIFY2(next > at, qPrintable(name + QStringLiteral(" out of order in: ") + walked.join(QLatin1Char(' '))));
        at = next;
    }

    for (int press = 0; press < 20 && m_window->activeFocusItem()
                        && m_window->activeFocusItem()->objectName() != expected.at(8);
         ++press)
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("shift+Tab")}));
    QCOMPARE(m_window->activeFocusItem()->objectName(), expected.at(8));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QQuickItem *picker = kestrune::test::findItem(inspector(), QStringLiteral("inspectorProjectPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QMetaObject::invokeMethod(inspector(), "hidePicker");
    QTRY_VERIFY(!picker->isVisible());
}

void InspectorEditScreenTest::helpOverlayCloses_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Escape") << false;
    QTest::newRow("Close button") << true;
}

// The shortcut help covers the task area until the user closes it with
// Escape or its Close button; then the list has the keys again.
void InspectorEditScreenTest::helpOverlayCloses()
{
    QFETCH(bool, byButton);
    QQuickItem *loader = kestrune::test::findItem(m_layout, QStringLiteral("helpOverlayLoader_"));
    QVERIFY(loader);
    m_view->showHelpOverlay();
    QTRY_VERIFY(loader->property("active").toBool());
    QQuickItem *overlay = kestrune::test::findItem(loader, QStringLiteral("helpOverlay_"));
    QVERIFY(overlay);
    QQuickItem *button = kestrune::test::findItem(overlay, QStringLiteral("helpOverlayCloseButton_"));
    QVERIFY(button);
    QTRY_VERIFY(overlay->hasActiveFocus());
    const QImage shown = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-help-overlay.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, shown, button), QString());
    // The list's keys wait while the help is up: Down moves no selection.
    const QString current = m_view->currentUID();
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    QCOMPARE(m_view->currentUID(), current);

    if (byButton)
        QVERIFY(clickOn(button, QPointF(button->width() / 2, button->height() / 2)));
    else
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!loader->property("active").toBool());
    QVERIFY(m_window->activeFocusItem());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Down")}));
    QTRY_VERIFY(m_view->currentUID() != current);
}

void InspectorEditScreenTest::menuKeysOpenTheTaskMenu_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Menu") << QStringLiteral("Menu");
    QTest::newRow("Shift+F10") << QStringLiteral("shift+F10");
}

// The Menu key and Shift+F10 open the current task's menu at its row, as a
// right click on the row does.
void InspectorEditScreenTest::menuKeysOpenTheTaskMenu()
{
    QFETCH(QString, keys);
    MenuKeyMenuBuilder builder;
    m_view->setContextMenuProxy(&builder);
    const auto noBuilder = qScopeGuard([this] { m_view->setContextMenuProxy(nullptr); });
    QMetaObject::invokeMethod(inspector(), "hidePicker");
    QQuickItem *node = nodeFor(kTiles);
    QVERIFY(node);
    QVERIFY(clickOn(node, QPointF(node->width() / 3, node->height() / 2)));
    QTRY_COMPARE(m_view->currentUID(), kTiles);

    // The menu runs a loop of its own; a timer inside that loop looks at it
    // and closes it.
    QRect shownAt;
    int entries = 0;
    QTimer probe;
    probe.setInterval(20);
    connect(&probe, &QTimer::timeout, this, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shownAt = popup->geometry();
            entries = popup->actions().size();
            popup->close();
        }
    });
    probe.start();
    QVERIFY(kestrune::test::pressKeys(m_window, {keys}));
    QTRY_VERIFY(shownAt.isValid());
    probe.stop();
    QCOMPARE(entries, 1);
    QCOMPARE(builder.askedRow, QPersistentModelIndex(node->property("itemModelIndex").value<QPersistentModelIndex>()));
    const QRectF row = node->mapRectToScene(QRectF(0, 0, node->width(), node->height()));
    const QPoint rowTop = m_window->mapToGlobal(row.topLeft().toPoint());
    // Below the row's middle, or above it where the screen ends.
    const int middle = rowTop.y() + int(row.height() / 2);
    QVERIFY2(qAbs(shownAt.top() - middle) <= int(row.height()) || qAbs(shownAt.bottom() - middle) <= int(row.height()),
             qPrintable(QStringLiteral("menu from %1 to %2, row middle at %3")
                            .arg(shownAt.top())
                            .arg(shownAt.bottom())
                            .arg(middle)));
    QCOMPARE(m_view->currentUID(), kTiles);
}

// The subtasks picker filters its rows as the name is typed. A filter that
// matches rows makes a new list whose first row becomes the current one;
// the keys stay in the field, so the whole name is typed and Return makes
// the subtask, ready for the next name.
void InspectorEditScreenTest::subtaskNamedInThePickerIsMade()
{
    QMetaObject::invokeMethod(inspector(), "hidePicker");
    m_view->showTaskInspector();
    QTRY_VERIFY(m_view->isTaskInspectorVisible());
    QQuickItem *cabinets = nodeFor(kCabinets);
    QVERIFY(cabinets);
    QVERIFY(clickOn(cabinets, QPointF(cabinets->width() / 3, cabinets->height() / 2)));
    QTRY_COMPARE(inspector()->property("itemUID").toString(), kCabinets);
    QQuickItem *link = kestrune::test::findItem(inspector(), QStringLiteral("mapExtInspectorSubtasksButton"));
    QVERIFY(link);
    QVERIFY(clickCentre(link));
    QQuickItem *picker = kestrune::test::findItem(inspector(), QStringLiteral("inspectorSubtasksPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QQuickItem *filter = kestrune::test::findItem(picker, QStringLiteral("subtasksPickerSearchField"));
    QVERIFY(filter);
    QTRY_VERIFY(filter->hasActiveFocus());
    // What is typed reads on the field in either look.
    for (const bool dark : {true, false}) {
        QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"),
                             dark ? XATheme::kDarkWindowStyle : 0);
        kestrune::test::registerTheme();
        const QColor ink = filter->property("color").value<QColor>();
        const QColor field = filter->parentItem()->property("color").value<QColor>();
        QVERIFY2(kestrune::test::contrastRatio(ink, field) >= 4.5,
                 qPrintable(QStringLiteral("%1 look: %2 on %3").arg(dark ? "dark" : "light", ink.name(), field.name())));
    }

    // "M" matches "Measure walls": the list is made anew under the field.
    QVERIFY(kestrune::test::typeText(QStringLiteral("Mount the doors")));
    QTRY_COMPARE(filter->property("text").toString(), QStringLiteral("Mount the doors"));
    QVERIFY(filter->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QSqlQuery made(m_database->db());
    const auto stored = [&] {
        made.prepare(QStringLiteral("select count(*) from aiitems where super_uid = ? and name = ?"));
        made.addBindValue(kCabinets);
        made.addBindValue(QStringLiteral("Mount the doors"));
        return made.exec() && made.next() ? made.value(0).toInt() : -1;
    };
    QTRY_COMPARE(stored(), 1);
    QTRY_VERIFY(filter->property("text").toString().isEmpty());
    QTRY_VERIFY(filter->hasActiveFocus());
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    QTRY_VERIFY(!picker->isVisible());
}

KESTRUNE_TEST(InspectorEditScreenTest)
// A click from one task to the next keeps one task selected; the inspector
// must follow each click all the same.
void InspectorEditScreenTest::clickingTasksFillsTheInspector()
{
    m_view->closeAllPickers(nullptr, false);
    m_view->showTaskInspector();
    QTRY_VERIFY(m_view->isTaskInspectorVisible());
    QQuickItem *panel = inspector();
    QVERIFY(panel);
    // Two tasks drawn in the window, clicked in turn.
    const QRectF window(0, 0, m_window->width(), m_window->height());
    QList<QQuickItem *> shown;
    for (QQuickItem *node : m_view->nodes()) {
        const QRectF at = node ? node->mapRectToScene(QRectF(0, 0, node->width(), node->height())) : QRectF();
        if (node && node->isVisible() && node->property("itemType").toString().isEmpty()
            && !node->property("itemUID").toString().isEmpty() && window.contains(at))
            shown.append(node);
    }
    QVERIFY(shown.size() >= 2);
    for (QQuickItem *node : {shown.at(1), shown.at(0), shown.at(1)}) {
        const QString uid = node->property("itemUID").toString();
        QVERIFY(clickOn(node, QPointF(node->width() / 4, node->height() / 2)));
        QTRY_COMPARE(m_view->currentUID(), uid);
        QTRY_COMPARE(panel->property("itemUID").toString(), uid);
        QCOMPARE(m_view->selectionCount(), 1);
    }
}

#include "inspectoreditscreentest.moc"
