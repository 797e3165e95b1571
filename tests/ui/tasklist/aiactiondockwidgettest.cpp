/*
 * Drives an AIActionDockWidget against a test library and checks what it leaves in its view and
 * its current model. A test makes a controller from m_library, feeds in a selection, filter,
 * setting or cloud object, then reads the outcome from controller->model() or from the call names
 * the view has recorded. Reloads can replace the model, so a test fetches model() again after one.
 * Qt Test runs init() and cleanup() around every test function and every data row, and the
 * controllers are locals, so they are gone before the library closes.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace TaskListFixture;

// The task list controller as the main window uses it: its first model, the
// cloud hook-up, editing a read-only list, the parameters each rebuild hands
// the new model, and the lifetime of replaced models.
class AIActionDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithAnEmptyListInListStyle();
    void selectionUIDsFollowTheSelectionOrder();
    void cloudSignalsReachTheViewFromTheCurrentControllerOnly();
    void editRefusesReadOnlySharedLists_data();
    void editRefusesReadOnlySharedLists();
    void typeFilterHidesStructure_data();
    void typeFilterHidesStructure();
    void rowLimitOnlyWithSearchText_data();
    void rowLimitOnlyWithSearchText();
    void reviewScopeFromSettings_data();
    void reviewScopeFromSettings();
    void scopeBarChoice_data();
    void scopeBarChoice();
    void replacedModelsAreFreed();
    void shownModelPassesTheModelTester();

private:

    // Shared by all tests but opened and closed around each data row. It supplies the controllers
    // and the owner that the view is parented to.
    Library m_library;
};

void AIActionDockWidgetTest::init()
{
    // An empty string means success. Any other text becomes the failure message, and a failed
    // init() keeps Qt Test from running the test body.
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void AIActionDockWidgetTest::cleanup()
{
    // A failing QCOMPARE returns from the test function, which still destroys its local
    // controller, so this order holds for failed tests too.
    m_library.close();
}

void AIActionDockWidgetTest::startsWithAnEmptyListInListStyle()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QVERIFY(view);
    // The view is a child of the library's owner, not of the controller, so destroying the
    // controller does not delete it through the parent-child rule.
    QCOMPARE(view->parent(), m_library.owner());
    QCOMPARE(view->model(), controller->model());
    QVERIFY(controller->model());
    QCOMPARE(controller->model()->currentModelUID(), QString());
    QCOMPARE(controller->model()->rowCount(), 0);
    QCOMPARE(view->mapStyle(), AIActionMapWidget::TaskListStyle);
    QCOMPARE(view->numberOfPreviewLines(), 0);
    QCOMPARE(view->itemSorting(), 0);
    // 7 is the value that the type filter rows further down call all types.
    QCOMPARE(view->aidflag(), 7);
    QVERIFY(controller->displaysAsList());
    QCOMPARE(controller->currentSelectionUID(), QString());
    QVERIFY(controller->getUIDListForSelection().isEmpty());
    QVERIFY(!controller->currentIndex().isValid());
    QVERIFY(controller->contextMenuProxy());
    QVERIFY(controller->libraryContextMenuProxy());
    QCOMPARE(view->contextMenuProxy(), controller->contextMenuProxy());
    QCOMPARE(view->libraryContextMenuProxy(), controller->libraryContextMenuProxy());
    // Without a QObject parent the proxy is not covered by parent-child deletion, so its lifetime
    // has to be managed explicitly.
    QVERIFY(!controller->contextMenuProxy()->parent());
}

void AIActionDockWidgetTest::selectionUIDsFollowTheSelectionOrder()
{
    auto controller = m_library.makeController();
    // Loading comes before model() is fetched, because the pointer and the indexes taken from it
    // are only good until the next rebuild.
    controller->reloadItemsBySelection(kInbox, true, 0, 0, 0, QString(), 0);
    ActionModel *model = controller->model();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 3);
    const auto uidAt = [model](int row) {
        return model->index(row, ActionModel::UidColumn).data().toString();
    };
    QItemSelectionModel *selection = controller->actionMapWidget()->selectionModel();
    // Row 2 is picked before row 0 on purpose: a result sorted by row would give row 0 first and
    // fail. Select without Clear adds to the selection, so the second call keeps the first row.
    selection->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(controller->getUIDListForSelection(), (QStringList{uidAt(2), uidAt(0)}));
    // The Rows flag selects whole rows, and selectedRows() counts each row once rather than once
    // per column.
    QCOMPARE(controller->selectedRows().size(), 2);
}

void AIActionDockWidgetTest::cloudSignalsReachTheViewFromTheCurrentControllerOnly()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    XAPrivateCloudSyncController a;
    XAPrivateCloudSyncController b;
    using Cloud = XAPrivateCloudSyncController;
    // Each status signal and the view member it must reach.
    const QList<QPair<std::function<void(Cloud &)>, QString>> signalsToSlots{
        {[](Cloud &c) { emit c.cloudSyncStarted(); }, QStringLiteral("privateCloudSyncStarted")},
        {[](Cloud &c) { emit c.cloudSyncCompleted(); }, QStringLiteral("privateCloudSyncCompleted")},
        {[](Cloud &c) { emit c.cloudSyncConnectionStatusChanged(); },
         QStringLiteral("reloadCloudSyncStatus")},
        {[](Cloud &c) { emit c.cloudSyncStatusUpdate(3, 9); },
         QStringLiteral("privateCloudSyncStatusUpdated")},
        {[](Cloud &c) { emit c.cloudSyncUpdateCheckStarted(); },
         QStringLiteral("privateCloudSyncUpdateCheckStarted")},
        {[](Cloud &c) { emit c.cloudSyncUpdateCheckCompleted(); },
         QStringLiteral("privateCloudSyncUpdateCheckCompleted")},
        {[](Cloud &c) { emit c.cloudSyncUpdateListStarted(); },
         QStringLiteral("privateCloudSyncUpdateListStarted")},
        {[](Cloud &c) { emit c.cloudSyncUpdateListCompleted(); },
         QStringLiteral("privateCloudSyncUpdateListCompleted")},
        {[](Cloud &c) { emit c.cloudSyncUpdateBaseTokenValid(true); },
         QStringLiteral("privateCloudSyncUpdateBaseTokenValid")},
    };
    // Emits every signal of the table on one cloud object and returns the view calls they caused,
    // in table order. The calls are read right after each emit, so this relies on the slots
    // running synchronously. Clearing before each emit keeps earlier calls from being counted
    // twice.
    const auto reached = [&](Cloud &cloud) {
        QStringList calls;
        for (const auto &pair : signalsToSlots) {
            view->clearRecordedCalls();
            pair.first(cloud);
            calls << view->recordedCalls();
        }
        return calls;
    };
    // One call per signal, nine in all. A connection made twice would add a duplicate name and
    // break the comparison, as would a missing one.
    QStringList expected;
    for (const auto &pair : signalsToSlots)
        expected << pair.second;

    // The model that already exists must receive the cloud object as well, without a reload in
    // between.
    controller->setPrivateCloudSyncController(&a);
    QCOMPARE(reached(a), expected);
    QCOMPARE(reached(b), QStringList());
    QCOMPARE(controller->model()->privateCloudSyncController(), &a);

    // Switching to b must also drop the connections to a; otherwise a would still drive the view.
    controller->setPrivateCloudSyncController(&b);
    QCOMPARE(reached(a), QStringList());
    QCOMPARE(reached(b), expected);
    // The reload checks the other path: a model built after the hook-up has to be given b by the
    // controller.
    controller->reloadItemsBySelection(kPlan, true, 0, 0, 0, QString(), 0);
    QCOMPARE(controller->model()->privateCloudSyncController(), &b);

    // Null is a valid argument and means disconnected: neither object reaches the view any more,
    // and the model holds no cloud object.
    controller->setPrivateCloudSyncController(nullptr);
    QCOMPARE(reached(a), QStringList());
    QCOMPARE(reached(b), QStringList());
    QCOMPARE(controller->model()->privateCloudSyncController(), nullptr);
}

void AIActionDockWidgetTest::editRefusesReadOnlySharedLists_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("refused");
    // Only this row combines the shared list with load flag 3. The other two load with 0 and must
    // stay editable, which guards against refusing too much.
    QTest::newRow("read-only shared project") << kShared << 3 << true;
    QTest::newRow("own project") << kPlan << 0 << false;
    QTest::newRow("inbox") << kInbox << 0 << false;
}

void AIActionDockWidgetTest::editRefusesReadOnlySharedLists()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(bool, refused);
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(uid, true, loadflag, 0, 0, QString(), 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    // Both entry points must behave alike. The explicit std::function wrappers are needed because
    // two lambdas have different types and a braced list must have one element type.
    for (const auto &entry : {std::function<void()>([&] { controller->edit(); }),
                              std::function<void()>([&] { controller->editCurrentSelection(); })}) {
        view->clearRecordedCalls();
        // Created anew for each entry point, so the question count below belongs to that one call:
        // 1 when refused, 0 otherwise.
        ScriptedDialogs dialogs;
        entry();
        QCOMPARE(view->recordedCalls().contains(QStringLiteral("edit")), !refused);
        QCOMPARE(dialogs.questions().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Read Only Access"));
            QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Close"));
        }
    }
    // A task of the context menu asks the same way.
    view->clearRecordedCalls();
    // Set up before the emit so that it is in place while the request is handled. Only the edit
    // call is compared here, not the questions.
    ScriptedDialogs dialogs;
    emit controller->contextMenuProxy()->editSelectedItemRequested();
    QCOMPARE(view->recordedCalls().contains(QStringLiteral("edit")), !refused);
}

void AIActionDockWidgetTest::typeFilterHidesStructure_data()
{
    QTest::addColumn<int>("aidflag");
    QTest::addColumn<bool>("structureOn");
    // The expected value is inverted: 1 hides the structure, 0 shows it. Hiding follows from
    // either the switch being off or the filter picking a single type. Both 7 and 0 count as
    // unfiltered, so with the switch on they give 0, while 1 and 2 give 1.
    QTest::addColumn<int>("hideStructure");
    QTest::newRow("information only, structure on") << 2 << true << 1;
    QTest::newRow("actions only, structure on") << 1 << true << 1;
    QTest::newRow("all types, structure on") << 7 << true << 0;
    QTest::newRow("no filter, structure on") << 0 << true << 0;
    QTest::newRow("all types, structure off") << 7 << false << 1;
}

void AIActionDockWidgetTest::typeFilterHidesStructure()
{
    QFETCH(int, aidflag);
    QFETCH(bool, structureOn);
    QFETCH(int, hideStructure);
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(kPlan, true, 0, aidflag, 0, QString(), 0);
    controller->updateTaskStructureByMenuSelection(structureOn);
    // The controller keeps the user's choice even when the filter overrides it. With filter 2 and
    // the switch on, this is true while the model's flag below is 1.
    QCOMPARE(controller->showTaskStructure(), structureOn);
    QCOMPARE(controller->model()->aidFlag(), aidflag);
    QCOMPARE(controller->model()->showTaskStructureFlag(), hideStructure);
}

void AIActionDockWidgetTest::rowLimitOnlyWithSearchText_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("limit");
    // -1 stands for no limit. A limit of 20 gets through only with a search text: "milk" gives 20,
    // an empty search gives -1.
    QTest::addColumn<int>("rowLimit");
    QTest::newRow("empty search, limit 20") << QString() << 20 << -1;
    QTest::newRow("empty search, no limit") << QString() << -1 << -1;
    QTest::newRow("search, limit 20") << QStringLiteral("milk") << 20 << 20;
    QTest::newRow("search, no limit") << QStringLiteral("milk") << -1 << -1;
}

void AIActionDockWidgetTest::rowLimitOnlyWithSearchText()
{
    QFETCH(QString, search);
    QFETCH(int, limit);
    QFETCH(int, rowLimit);
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    const QMap<QString, int> filters{{QStringLiteral("searchFilterForCompleted"), 1},
                                     {QStringLiteral("searchFilterForEisenhower"), 0},
                                     {QStringLiteral("searchFilterForReviewDate"), 2}};
    view->setSearchFilterMap(filters);
    view->setSearchFilterLimit(limit);
    controller->reloadItemsBySelection(kInbox, true, 0, 0, 0, QString(), 0);
    // The text is set on a list that is already loaded, so reloadWithFilterApplied() has to bring
    // it to the model that is checked.
    view->setSearchText(search);
    controller->reloadWithFilterApplied();
    QCOMPARE(controller->model()->searchString(), search);
    QCOMPARE(controller->model()->rowLimit(), rowLimit);
    // The filters must arrive unchanged in every row, with or without a search text, including the
    // entry whose value is 0.
    QCOMPARE(controller->model()->searchFilters(), filters);
}

void AIActionDockWidgetTest::reviewScopeFromSettings_data()
{
    QTest::addColumn<QVariant>("onReview");
    QTest::addColumn<QVariant>("onStart");
    QTest::addColumn<QVariant>("onDue");
    // A bit mask: 1 for the review date, 2 for the start date, 4 for the due date. Review and
    // start give 1 + 2 = 3, start and due give 2 + 4 = 6. The stored 2 in the review and start row
    // only means on; it is not added as a number.
    QTest::addColumn<int>("scope");
    const QVariant unset;
    QTest::newRow("defaults") << unset << unset << unset << 7;
    QTest::newRow("review date") << QVariant(1) << QVariant(0) << QVariant(0) << 1;
    QTest::newRow("start date") << QVariant(0) << QVariant(1) << QVariant(0) << 2;
    QTest::newRow("due date") << QVariant(0) << QVariant(0) << QVariant(1) << 4;
    QTest::newRow("review and start") << QVariant(1) << QVariant(2) << QVariant(0) << 3;
    QTest::newRow("start and due") << QVariant(0) << QVariant(1) << QVariant(1) << 6;
    // The model reads no bits as all three.
    QTest::newRow("none") << QVariant(0) << QVariant(0) << QVariant(-1) << 7;
    // "yes" converts to the integer 0, so a plain toInt() would leave no bit set and end at 7. The
    // expected 1 shows that text counts as on.
    QTest::newRow("text reads as on") << QVariant(QStringLiteral("yes")) << QVariant(0)
                                      << QVariant(0) << 1;
}

void AIActionDockWidgetTest::reviewScopeFromSettings()
{
    QFETCH(QVariant, onReview);
    QFETCH(QVariant, onStart);
    QFETCH(QVariant, onDue);
    QFETCH(int, scope);
    QSettings settings;
    const QList<QPair<QString, QVariant>> values{
        {QStringLiteral("reviewScopeOnNextReviewDate"), onReview},
        {QStringLiteral("reviewScopeOnStartDate"), onStart},
        {QStringLiteral("reviewScopeOnDueDate"), onDue}};
    // An invalid QVariant marks a key to leave out. Writing it would create the key with an
    // invalid value, and the defaults row would no longer test an absent key.
    for (const auto &value : values)
        if (value.second.isValid())
            settings.setValue(value.first, value.second);
    // Made only after the settings are written, so the result does not depend on whether they are
    // read at construction or on reload.
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(QStringLiteral("INTERNAL REVIEW FLAGGED"), true, 0, 0, 0,
                                       QString(), 0);
    QCOMPARE(controller->model()->reviewScope(), scope);
}

void AIActionDockWidgetTest::scopeBarChoice_data()
{
    // The selector picks the list, 0 for projects and 1 for contexts, and index is the position in
    // it. Selector 1 with index 2 gives kHome and leaves the project scope empty. Index 9 lies
    // beyond the three entries and must yield no scope rather than a bad access.
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("projectScope");
    QTest::addColumn<QString>("contextScope");
    QTest::newRow("first entry is no scope") << 0 << 0 << QString() << QString();
    QTest::newRow("first entry of the contexts") << 1 << 0 << QString() << QString();
    QTest::newRow("a project") << 0 << 1 << kPlan << QString();
    QTest::newRow("another project") << 0 << 2 << kPhase << QString();
    QTest::newRow("a context") << 1 << 2 << QString() << kHome;
    QTest::newRow("out of range") << 1 << 9 << QString() << QString();
}

void AIActionDockWidgetTest::scopeBarChoice()
{
    QFETCH(int, selector);
    QFETCH(int, index);
    QFETCH(QString, projectScope);
    QFETCH(QString, contextScope);
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    // Lists and choice have to be in place before the reload, since the scope is checked on the
    // model that the reload leaves behind.
    view->setScopeBarUIDLists({QString(), kPlan, kPhase}, {QString(), kOffice, kHome});
    view->setScopeBarChoice(selector, index);
    controller->reloadItemsBySelection(QStringLiteral("INTERNAL REVIEW EVERYTHING"), true, 0, 0,
                                       0, QString(), 0);
    QCOMPARE(controller->model()->getScopeBarProjectFilterUID(), projectScope);
    QCOMPARE(controller->model()->getScopeBarContextFilterUID(), contextScope);
}

void AIActionDockWidgetTest::replacedModelsAreFreed()
{
    auto controller = m_library.makeController();
    // The first model is entered by hand because it exists before the signal is connected. A
    // QPointer turns null when its object is destroyed, which is what the count below uses.
    QList<QPointer<ActionModel>> models{controller->model()};
    connect(controller.get(), &AIActionDockWidget::actionModelChanged, this,
            [&models](ActionModel *model) { models.append(model); });
    const QStringList lists{kInbox, kPlan, QStringLiteral("INTERNAL REVIEW FLAGGED"), kPhase,
                            QStringLiteral("GLOBAL COMPLETED")};
    // The five lists take turns, so each reload asks for a different list than the one before. The
    // extra filter change comes at n = 0, 7, 14 and so on up to 49, eight times, and its argument
    // flips each time because n alternates between even and odd.
    for (int n = 0; n < 50; ++n) {
        controller->reloadItemsBySelection(lists.at(n % lists.size()), true, 0, 0, 0, QString(),
                                           0);
        // A filter change rebuilds too.
        if (n % 7 == 0)
            controller->updateCompletedByMenuSelection(n % 2 == 0);
    }
    // Objects released with deleteLater() go only when their deferred delete events are handled.
    // No event loop runs here, so the events are sent by hand; without this, such models would
    // still count as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Guards the count below against passing trivially: at least fifty models must have been
    // announced besides the first.
    QVERIFY(models.size() > 50);
    int alive = 0;
    for (const QPointer<ActionModel> &model : models)
        alive += model ? 1 : 0;
    // More than one means a replaced model leaked; zero means the current one was deleted.
    QCOMPARE(alive, 1);
    QCOMPARE(models.last().data(), controller->model());
    QCOMPARE(controller->actionMapWidget()->model(), controller->model());
    // The selection model has to move along too, since one bound to a replaced model would hand
    // out indexes that do not belong to the shown one.
    QCOMPARE(controller->actionMapWidget()->selectionModel()->model(), controller->model());
}

void AIActionDockWidgetTest::shownModelPassesTheModelTester()
{
    auto controller = m_library.makeController();
    // Set before the list is loaded, so the model for kPlan is built with this choice already in
    // force.
    controller->updateCompletedByMenuSelection(false);
    controller->reloadItemsBySelection(kPlan, true, 0, 0, 0, QString(), 0);
    ActionModel *model = controller->model();
    // index() without a parent yields top-level rows only, so tasks inside a section do not show
    // up here.
    QStringList topLevel;
    for (int row = 0; row < model->rowCount(); ++row)
        topLevel << model->index(row, ActionModel::UidColumn).data().toString();
    // The sub-project's section and Recently Completed follow the tasks.
    QVERIFY2(topLevel.contains(QStringLiteral("P1")), qPrintable(topLevel.join(',')));
    QVERIFY2(topLevel.contains(QStringLiteral("INTERNAL RECENTLY COMPLETED")),
             qPrintable(topLevel.join(',')));
    // Besides the two sections named above, at least two more top-level rows must be present, so
    // the tester gets a list with real content.
    QVERIFY2(topLevel.size() >= 4, qPrintable(topLevel.join(',')));
    // The tester checks the model when constructed and again on the model's change signals. It
    // stays attached during the reload, so changes signalled by the old model while it is being
    // replaced are checked as well.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    controller->reloadWithFilterApplied();
    // Asks for model() again, because the local pointer may refer to a replaced model by now.
    QAbstractItemModelTester second(controller->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Q_OBJECT stands in a source file here, so the moc output has to be included below, after the
// class definition, to supply the meta-object code through which Qt Test finds the slots.
KESTRUNE_TEST(AIActionDockWidgetTest)
#include "aiactiondockwidgettest.moc"
