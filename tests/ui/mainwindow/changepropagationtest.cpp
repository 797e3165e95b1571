/*
 * Follows a single change from the controller to whatever has to hear of it: the sidebar counters,
 * the My Day signals, the shown list and the open note windows. Each test starts a whole main
 * window on the fixture data, and most bring up a list with show(), attach their spies and then
 * make one controller or window call. The ActionModel of the task list is the centre of it: a load
 * can replace it, so a note window may hold either the current model or an older one. Results are
 * read from signal counts, from model pointers and from the database itself.
 */
#include "mainwindowharness.h"

#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aicommentinspector.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace TaskListFixture;

// How one change reaches the other places: the library counters, the My
// Day lists, the shown list and the windows that work on its model.
class ChangePropagationTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recountsTheTouchedLists_data();
    void recountsTheTouchedLists();
    void invalidatedTaskReloadsOnlyWhenAsked_data();
    void invalidatedTaskReloadsOnlyWhenAsked();
    void projectChangesReachMyDay();
    void newModelReachesCloudAndQuickAdd();
    void noteWindowsKeepOrFollowTheirModel();
    void noteFromItsWindowKeepsTheShownSelection_data();
    void noteFromItsWindowKeepsTheShownSelection();

private:
    // Gives tests the library's own connection, so they can change a row or read it back without
    // going through the controller.
    QSqlDatabase db() const { return m_harness->library().database().db(); }
    void show(const QString &uid);

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
    AIActionDockWidget *m_taskList = nullptr;
};

void ChangePropagationTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_taskList = m_controller->taskListController();
}

void ChangePropagationTest::cleanup()
{
    m_harness.reset();
}

// Loads the list with this UID and then runs the pending events, so that work queued by the load
// is finished before a test attaches its spies.
void ChangePropagationTest::show(const QString &uid)
{
    m_taskList->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
    QCoreApplication::processEvents();
}

void ChangePropagationTest::recountsTheTouchedLists_data()
{
    // The expected UIDs have to be written in sorted order, because the test sorts what it
    // collected before comparing.
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("selected");      // the library sidebar's entry
    QTest::addColumn<int>("tab");               // and its tab: 1 projects, 2 contexts
    QTest::addColumn<QStringList>("recounted"); // context rows as "C:" + UID

    // P1 moved from Plan into Phase while Plan is shown.
    QTest::newRow("move between projects") << "P1" << kPlan << "" << 1 << QStringList{kPhase, kPlan};
    QTest::newRow("move, source selected") << "P1" << kPlan << kPlan << 1 << QStringList{kPhase, kPlan};
    QTest::newRow("move, target selected") << "P1" << kPlan << kPhase << 1 << QStringList{kPhase, kPlan};
    QTest::newRow("trash") << ""
                           << "GLOBAL DELETED"
                           << "" << 1
                           << QStringList{"GLOBAL COMPLETED", "GLOBAL DELETED"};
    // With the trash itself selected only its own row is recounted, and the completed list is left
    // out.
    QTest::newRow("trash, trash selected") << ""
                                           << "GLOBAL DELETED"
                                           << "GLOBAL DELETED" << 1
                                           << QStringList{"GLOBAL DELETED"};
    // A selected project is recounted along with the two global lists, although the change does
    // not name it.
    QTest::newRow("trash, a project selected") << ""
                                               << "GLOBAL DELETED" << kPlan << 1
                                               << QStringList{"GLOBAL COMPLETED", "GLOBAL DELETED", kPlan};
    QTest::newRow("context selected in its tab") << ""
                                                 << "" << kOffice << 2 << QStringList{"C:" + kOffice};
    // The selected context and both projects of the move are recounted, and the context row is
    // reported by the other model.
    QTest::newRow("context selected, task moved") << "P1" << kPlan << kOffice << 2
                                                  << QStringList{"C:" + kOffice, kPhase, kPlan};
    // Without a task, a source or a selection there is nothing to recount, so no row may signal.
    QTest::newRow("no task, no source") << ""
                                        << ""
                                        << "" << 1 << QStringList{};
}

void ChangePropagationTest::recountsTheTouchedLists()
{
    QFETCH(QString, task);
    QFETCH(QString, source);
    QFETCH(QString, selected);
    QFETCH(int, tab);
    QFETCH(QStringList, recounted);

    show(kPlan);
    QSqlQuery move(db());
    // The task is moved straight in the database, so the controller does not know of it yet. It
    // learns of the change only from the call further down, which names the task and the list it
    // came from.
    QVERIFY(move.exec(QStringLiteral("update aiitems set aiprojects_uid='P PHASE' where uid='P1'")));
    // The selection is made before the spies are attached, so the changes it causes itself are not
    // counted.
    QVERIFY(m_harness->selectLibraryEntry(selected, tab));
    AIActionMapWidget *view = m_taskList->actionMapWidget();
    QCOMPARE(view->selectedLibraryUID(), selected);
    QCOMPARE(view->selectedLibraryTypeIdentifier(), tab == 2 ? QStringLiteral("C") : QStringLiteral("P"));

    ProjectListModel *library = view->projectModel();
    ProjectListModel *contexts = view->contextModel();
    QVERIFY(library && contexts);
    QSignalSpy changes(library, &QAbstractItemModel::dataChanged);
    QSignalSpy contextChanges(contexts, &QAbstractItemModel::dataChanged);
    // The only call under test. Everything the spies hold afterwards was caused by it.
    m_controller->itemCountInCurrentListChanged(task, source);
    QStringList rows;
    for (const QList<QVariant> &change : qAsConst(changes)) {
        // The first argument of dataChanged is the top left index of the change. The UID may sit
        // in another column of that row, hence the step to the sibling.
        const QModelIndex index = change.first().toModelIndex();
        rows << index.siblingAtColumn(ProjectListModel::UidColumn).data().toString();
    }
    for (const QList<QVariant> &change : qAsConst(contextChanges)) {
        const QModelIndex index = change.first().toModelIndex();
        rows << QStringLiteral("C:") + index.siblingAtColumn(ProjectListModel::UidColumn).data().toString();
    }
    // The order of the signals does not matter, but duplicates stay in the list, so a row counted
    // twice makes the comparison fail.
    std::sort(rows.begin(), rows.end());
    // Each list once, nothing else.
    QCOMPARE(rows, recounted);
}

void ChangePropagationTest::invalidatedTaskReloadsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("fullReload");
    QTest::addColumn<bool>("reset");

    // A task in the shown list causes no full read of that list when none is asked for.
    QTest::newRow("listed task") << "P1" << false << false;
    QTest::newRow("unlisted, no full reload") << "I1" << false << false;
    // I1 is not in the shown list, so only the flag makes the difference between this row and the
    // one above.
    QTest::newRow("unlisted, full reload") << "I1" << true << true;
    // An empty UID does nothing, even when a full reload is asked for.
    QTest::newRow("no task") << "" << true << false;
}

void ChangePropagationTest::invalidatedTaskReloadsOnlyWhenAsked()
{
    QFETCH(QString, task);
    QFETCH(bool, fullReload);
    QFETCH(bool, reset);

    show(kPlan);
    ActionModel *model = m_taskList->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy lists(m_taskList, &AIActionDockWidget::actionModelChanged);
    m_controller->taskWithUIDInvalidated(task, fullReload);
    // A list can be read again through a model reset or a layout change, and either one counts as
    // a reload here.
    QCOMPARE(resets.count() + layouts.count() > 0, reset);
    // The list is read again in place, never rebuilt.
    QCOMPARE(lists.count(), 0);
}

void ChangePropagationTest::projectChangesReachMyDay()
{
    QSignalSpy all(m_controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects);
    QSignalSpy one(m_controller, &MainWindowQMLIntegrated::propagateChangesToProject);
    QSignalSpy task(m_controller, &MainWindowQMLIntegrated::propagateChangesToTask);

    m_controller->changePropagatorForProjects(kPlan);
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.first().first().toString(), kPlan);
    // A change to one project must not also go out as a change to all of them.
    QCOMPARE(all.count(), 0);

    m_controller->changePropagatorForTasks(QStringLiteral("P1"));
    QCOMPARE(task.count(), 1);
    QCOMPARE(task.first().first().toString(), QStringLiteral("P1"));

    // A finished sync rebuilds the My Day lists whether or not they show.
    emit m_controller->cloudSyncController()->reloadAfterSyncCompleted();
    // The sync uses the signal for all projects. The count for single projects is still 1 from the
    // first call, so nothing was sent twice.
    QCOMPARE(all.count(), 1);
    QCOMPARE(one.count(), 1);
}

void ChangePropagationTest::newModelReachesCloudAndQuickAdd()
{
    show(kPlan);
    ActionModel *model = m_taskList->model();
    m_controller->changeModel(model);
    // The model knows the cloud controller only as a PushQueue. QCOMPARE needs the same pointer
    // type on both sides, hence the cast to that base.
    QCOMPARE(model->privateCloudSyncController(),
             static_cast<PushQueue *>(m_controller->cloudSyncController()));
    QCOMPARE(m_controller->quickAddWindow()->model(), model);
}

void ChangePropagationTest::noteWindowsKeepOrFollowTheirModel()
{
    // Every load hands its model on, as the wiring does in the program.
    connect(m_taskList, &AIActionDockWidget::actionModelChanged, m_controller,
            &MainWindowQMLIntegrated::changeModel, Qt::UniqueConnection);
    // The list is shown after the connection is made, so its load already passes through
    // changeModel().
    show(kPlan);
    ActionModel *first = m_taskList->model();

    // One window on a task of the shown list, one on a task of the inbox.
    auto listed = std::make_unique<AICommentInspector>();
    listed->showForTask(QStringLiteral("P1"), true);
    listed->setModel(first);
    // A plain pointer, because the test deletes this window itself further down to see what
    // happens to its model.
    auto *unlisted = new AICommentInspector();
    unlisted->showForTask(QStringLiteral("I1"), true);
    unlisted->setModel(first);
    // From here on the controller knows both windows and decides at each model change which of
    // them gets the new one.
    m_controller->addCommentInspector(listed.get());
    m_controller->addCommentInspector(unlisted);

    // Records every model ever shown without keeping it alive. A QPointer turns null when its
    // object is destroyed, so the list later tells which models still exist.
    QList<QPointer<ActionModel>> models{first};
    connect(m_taskList, &AIActionDockWidget::actionModelChanged, this,
            [&models](ActionModel *model) { models.append(model); });
    // After each reload the window on P1 must have the current model, while the window on I1, a
    // task that is not in the list, stays with the first. Many rounds make models that are never
    // freed show up clearly in the count below.
    for (int i = 0; i < 100; ++i) {
        m_taskList->reloadWithFilterApplied(true, true);
        QCOMPARE(listed->model(), m_taskList->model());
        QCOMPARE(unlisted->model(), first);
    }
    // Objects released with deleteLater() go only when their deferred delete event is handled. The
    // test never returns to the event loop, so it delivers these events itself before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto alive = [&models] {
        return int(std::count_if(models.cbegin(), models.cend(),
                                 [](const QPointer<ActionModel> &m) { return !m.isNull(); }));
    };
    // The shown model and the one the inbox task's window keeps.
    QCOMPARE(alive(), 2);
    // The count alone does not tell which two models are left. This makes sure that the very first
    // one is among them.
    QVERIFY(!models.first().isNull());

    // The kept model still writes the note by UID.
    unlisted->setCachedComment(QStringLiteral("kept note"));
    QSignalSpy updated(unlisted, &AICommentInspector::taskCommentUpdated);
    unlisted->saveCachedUpdate();
    QCOMPARE(updated.count(), 1);
    // I1 is not in the shown list, so the note is read back from the database and not from the
    // current model.
    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("select comment from aiitems where uid='I1'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("kept note"));

    // Closing the window frees the model it kept.
    delete unlisted;
    // The kept model may also be released through deleteLater(), so the events are delivered once
    // more before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(models.first().isNull());
    QCOMPARE(alive(), 1);
    // Deleting the window must also take it off the controller's list, which would otherwise hold
    // a dangling pointer.
    QCOMPARE(m_controller->commentInspectors(), QList<AICommentInspector *>{listed.get()});
}

// A note written from its window leaves the shown list's rows in place: a
// task of the list changes in its row, a task of another list is written by
// its UID alone. Either way the list keeps its selection, so the details
// that follow it (their pickers among them) still act on the task selected
// there after the window closes, and the change goes out to the other
// devices.
void ChangePropagationTest::noteFromItsWindowKeepsTheShownSelection_data()
{
    QTest::addColumn<QString>("task");
    QTest::newRow("a task of the shown list") << QStringLiteral("P1");
    QTest::newRow("a task of another list") << QStringLiteral("I1");
}

void ChangePropagationTest::noteFromItsWindowKeepsTheShownSelection()
{
    QFETCH(QString, task);
    connect(m_taskList, &AIActionDockWidget::actionModelChanged, m_controller,
            &MainWindowQMLIntegrated::changeModel, Qt::UniqueConnection);
    show(kPlan);
    AIActionMapWidget *view = m_taskList->actionMapWidget();
    ActionModel *model = m_taskList->model();
    // Makes sure the fixture still fits the two cases: P1 is in the shown list and I1 is not.
    const bool listed = model->indexForUID(task, QString()).isValid();
    QCOMPARE(listed, task == QLatin1String("P1"));
    // P1 is selected in both rows, so in the second one the note belongs to a task other than the
    // selected one.
    view->selectItemByUID(QStringLiteral("P1"), false);
    QCOMPARE(view->currentUID(), QStringLiteral("P1"));
    // Counts the update entries logged for the task. A failed query gives -1, which can never be
    // greater than the earlier count, so the last check fails in that case too.
    const auto logged = [this, task] {
        QSqlQuery count(db());
        count.prepare(QStringLiteral("select count(*) from aisynclog where uid = ? and changetype = 'UPDATE'"));
        count.addBindValue(task);
        return count.exec() && count.next() ? count.value(0).toInt() : -1;
    };
    // The setup may have logged entries already, so only the growth from here on is judged.
    const int loggedBefore = logged();

    m_controller->showCommentInspector(task);
    QCOMPARE(m_controller->commentInspectors().size(), 1);
    AICommentInspector *window = m_controller->commentInspectors().first();
    // The spies are attached once the window is open, so only saving the note can add to them.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    window->setCachedComment(QStringLiteral("<p>Order the cake</p>"));
    window->saveCachedUpdate();

    QCOMPARE(resets.count(), 0);
    // For P1 a row of the model has to change in place. For I1 there is no such row, so no
    // dataChanged may arrive.
    QCOMPARE(changed.count() > 0, listed);
    // The same model object must still be in use, since a new one would bring a new selection with
    // it.
    QCOMPARE(m_taskList->model(), model);
    QCOMPARE(view->currentUID(), QStringLiteral("P1"));
    QSqlQuery query(db());
    query.prepare(QStringLiteral("select comment, delegatedto from aiitems where uid = ?"));
    query.addBindValue(task);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("<p>Order the cake</p>"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("1"));
    // The change is logged in both cases, also for the task that is written by its UID without a
    // row in the list.
    QVERIFY(logged() > loggedBefore);
}

KESTRUNE_TEST(ChangePropagationTest)
#include "changepropagationtest.moc"
