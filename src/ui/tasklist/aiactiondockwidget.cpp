// How the task list controller is made and torn down, and what it connects:
// the view's requests to the families that answer them, and the cloud sync
// controller's progress to the view. The accessors and the stand-ins live in
// aiactiondockwidget_accessors.cpp.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/historyobject.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QSettings>

// Sets up the controller of the task list and connects the objects around it. The constructor
// creates the view, an empty first model and the two menu proxies, hands model and proxies to the
// view, and routes requests from the view and the task menu to slots of this class. Some of those
// slots only re-emit the request as a signal of the controller, so an outside listener needs no
// connection to the view. Cloud sync is attached later through setPrivateCloudSyncController(),
// which can be called again to swap or drop the sync controller. The destructor frees what was
// created here.
AIActionDockWidget::AIActionDockWidget(QSqlDatabase database, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("AIActionDockWidget"));
    m_view = new AIActionMapWidget(parent);

    // Two null dates mean that no date window is set; the first model below is likewise built with
    // null dates.
    m_windowStart = QDateTime();
    m_windowEnd = QDateTime();
    m_completedFilter = 1;
    m_hideStructure = 0;
    m_inPlaceSubfolders = 3;
    m_authenticationLevel = 0;

    m_rescheduleDisplayBarType = TaskListPrivate::intSetting(QStringLiteral("rescheduleReview"), 0);
    m_dashboardScope = TaskListPrivate::intSetting(QStringLiteral("dashboardScopeSelection"), 0);

    // An empty model UID loads nothing: the first list is empty.
    m_model = new ActionModel(database, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1,
                              0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true, QString(), -1,
                              QMap<QString, int>(), 0);

    // Controller and view both start on the empty UID the first model was built with, so all three
    // agree on which list is shown.
    m_selectionUID.clear();
    m_view->setCurrentProjectUID(QString(), 0);

    // The families announce, the list and its history answer: a changed
    // filter rebuilds the list, a list about to be shown is kept for Back.
    connect(this, &AIActionDockWidget::filtersChanged, this, qOverload<>(&AIActionDockWidget::reloadWithFilterApplied));
    // Sender and receiver are the same object, so the slot runs inside the emit: the list is in
    // the history before the code that announced it goes on.
    connect(this, &AIActionDockWidget::listShowing, this, &AIActionDockWidget::recordShownList);

    // Both proxies are made without a parent, so no QObject tree frees them; the destructor has
    // to.
    m_contextMenuProxy = new AIActionDockContextMenuProxy();
    m_libraryContextMenuProxy = new AIProjectDockContextMenuProxy();
    // A menu entry only emits a request and takes effect through a connection. A new request
    // signal that the controller should answer needs its own connect in this block.
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::editSelectedItemRequested, this,
            &AIActionDockWidget::edit);
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::updateItemDisplay, this,
            &AIActionDockWidget::update);
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::delSelectedItemRequested, this,
            &AIActionDockWidget::delSelectedItem);
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested,
            this, &AIActionDockWidget::setReviewDateForSelection);
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested,
            this, &AIActionDockWidget::updateDurationForSelection);
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::setProgressForSelectionRequested,
            this, &AIActionDockWidget::updateProgressForSelection);
    // Goes straight to the view, as the controller has nothing to add to this request.
    connect(m_contextMenuProxy, &AIActionDockContextMenuProxy::showTaskInspectorRequested, m_view,
            &AIActionMapWidget::showTaskInspector);

    m_view->setContextMenuProxy(m_contextMenuProxy);
    m_view->setLibraryContextMenuProxy(m_libraryContextMenuProxy);
    m_view->setItemSorting(0);
    m_view->setAidflag(7);
    m_view->updateRibbonAIDFilterIcon();
    m_view->setModel(m_model, false);

    connect(m_view, &AIActionMapWidget::newItemDropped, this, &AIActionDockWidget::addNewDropItem);
    // updateDateSegment() also exists with an int parameter, so the bare member address would be
    // ambiguous. qOverload<>() picks the version without arguments; the other overloaded slots
    // below are chosen the same way.
    connect(m_view, &AIActionMapWidget::reloadByDateBarSelection, this,
            qOverload<>(&AIActionDockWidget::updateDateSegment));
    connect(m_view, &AIActionMapWidget::reloadByDurationBarSelection, this,
            qOverload<>(&AIActionDockWidget::updateDurationSegment));
    connect(m_view, &AIActionMapWidget::addAndEditButtonPressed, this,
            &AIActionDockWidget::addAndEdit);
    connect(m_view, &AIActionMapWidget::addPlainButtonPressed, this,
            qOverload<>(&AIActionDockWidget::addPlain));
    connect(m_view, &AIActionMapWidget::addTopLevelButtonPressed, this,
            &AIActionDockWidget::addTopLevelAndEdit);
    connect(m_view, &AIActionMapWidget::quickAddButtonPressed, this,
            &AIActionDockWidget::eventForwarderQuickAddTriggered);
    connect(m_view, &AIActionMapWidget::deleteButtonPressed, this,
            &AIActionDockWidget::delSelectedItem);
    connect(m_view, &AIActionMapWidget::showCompletedToggleButtonPressed, this,
            &AIActionDockWidget::toggleViewCompleted);
    connect(m_view, &AIActionMapWidget::uistylePickerRequested, this,
            &AIActionDockWidget::closeInputPicker);
    connect(m_view, &AIActionMapWidget::resetAllTablesRequested, this,
            &AIActionDockWidget::defaultResetAllTablesRequested);
    connect(m_view, &AIActionMapWidget::reloadPrivateSyncConnectionRequested, this,
            &AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested);
    connect(m_view, &AIActionMapWidget::showPrivateSyncSettingsRequested, this,
            &AIActionDockWidget::defaultShowPrivateSyncSettingsRequested);
    // Ends in the same slot as filtersChanged, so a reload asked for by the view and one caused by
    // a changed filter take the same path.
    connect(m_view, &AIActionMapWidget::requestReload, this,
            qOverload<>(&AIActionDockWidget::reloadWithFilterApplied));
    // Picks the overload that takes only the level, not the one with the additional reload flag.
    connect(m_view, &AIActionMapWidget::authenticationLevelChanged, this,
            qOverload<int>(&AIActionDockWidget::setAuthenticationLevel));
    connect(m_view, &AIActionMapWidget::reloadPrevFromHistory, this,
            &AIActionDockWidget::reloadPrevFromHistory);
    connect(m_view, &AIActionMapWidget::reloadNextFromHistory, this,
            &AIActionDockWidget::reloadNextFromHistory);

    // Quick bar choices are merged into one rebuild, because a new choice restarts the wait. With
    // 100 ms, choices at 0 and 60 ms give a single rebuild at about 160 ms.
    m_barReloadTimer.setSingleShot(true);
    m_barReloadTimer.setInterval(100);
    connect(&m_barReloadTimer, &QTimer::timeout, this, &AIActionDockWidget::reloadAndRebuildFilter);

    // Comes after the model, the proxies and the connections, so that anything emitted while the
    // style is applied finds its receivers.
    viewAsList();
    emit actionModelChanged(m_model);
}

AIActionDockWidget::~AIActionDockWidget()
{
    // Each history list owns its entries. An entry must therefore sit in only one of the two
    // lists, or it would be deleted twice here.
    qDeleteAll(m_backHistory);
    qDeleteAll(m_forwardHistory);
    // The QPointer is null if the model has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete m_model.data();
    delete m_contextMenuProxy;
    delete m_libraryContextMenuProxy;
    // Without a parent of its own the view would outlive its controller.
    if (!m_view->parent())
        delete m_view;
}

// Replaces the sync controller; null detaches the current one. The old connections go first,
// otherwise setting the same controller twice would deliver each notification to the view twice.
void AIActionDockWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    // These connections run from the sync controller to the view, so they are cut by their stored
    // handles. Other connections between the two objects stay untouched.
    for (const QMetaObject::Connection &connection : qAsConst(m_cloudConnections))
        disconnect(connection);
    m_cloudConnections.clear();
    m_privateCloudSyncController = controller;
    if (controller)
        connectCloudToView(controller);
    // Null is passed on too, so the model does not keep a controller that was detached. Only the
    // model held at this moment is told.
    if (m_model)
        m_model->setPrivateCloudSyncController(controller);
}

// Expects a non-null controller and an emptied m_cloudConnections, both of which
// setPrivateCloudSyncController() sees to.
void AIActionDockWidget::connectCloudToView(XAPrivateCloudSyncController *controller)
{
    using Cloud = XAPrivateCloudSyncController;
    using View = AIActionMapWidget;
    // connect() returns a handle and each one is appended to the list. A connection made outside
    // this chain would survive a change of controller.
    m_cloudConnections
        << connect(controller, &Cloud::cloudSyncStarted, m_view, &View::privateCloudSyncStarted)
        << connect(controller, &Cloud::cloudSyncCompleted, m_view, &View::privateCloudSyncCompleted)
        << connect(controller, &Cloud::cloudSyncConnectionStatusChanged, m_view,
                   &View::reloadCloudSyncStatus)
        << connect(controller, &Cloud::cloudSyncStatusUpdate, m_view,
                   &View::privateCloudSyncStatusUpdated)
        << connect(controller, &Cloud::cloudSyncUpdateCheckStarted, m_view,
                   &View::privateCloudSyncUpdateCheckStarted)
        << connect(controller, &Cloud::cloudSyncUpdateCheckCompleted, m_view,
                   &View::privateCloudSyncUpdateCheckCompleted)
        << connect(controller, &Cloud::cloudSyncUpdateListStarted, m_view,
                   &View::privateCloudSyncUpdateListStarted)
        << connect(controller, &Cloud::cloudSyncUpdateListCompleted, m_view,
                   &View::privateCloudSyncUpdateListCompleted)
        << connect(controller, &Cloud::cloudSyncUpdateBaseTokenValid, m_view,
                   &View::privateCloudSyncUpdateBaseTokenValid);
}

void AIActionDockWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

// Passes the merge type on unchanged; what it means is up to the receiver of the signal.
void AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionDockWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}
