// Binding the view to its task model: which changes of the model refresh one
// node and which queue a rebuild, and the collapse states a rebuild keeps.
#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "ui/taskview/qmlcall.h"
#include "ui/panels/calendarbarlist.h"

#include <QApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>
#include <QWidget>

namespace names = QmlNames::TaskView;

namespace {

// Ties the view to an ActionModel and turns its changes into redraws. setModel swaps the
// connections, the selection model and the collapse keys and then enters reloadFromModel, which
// picks the dashboard, the Eisenhower matrix, the Kanban board or the task map. A request that
// arrives during a build is kept in m_pendingBuild, which scheduleMergedBuild puts on the timer
// and runPendingBuild uses up. m_autoReload holds back only the redraws started by model signals,
// not direct calls of reload.
const QString kNextSteps = ReservedUids::kNextSteps;
const QString kDashboard = ReservedUids::kProjectDashboard;

} // namespace

// ---- Binding ----------------------------------------------------------------

void TaskViewDisplayFace::setModel(ActionModel *model, bool restore)
{
    cancelPendingWalk();
    if (m_model) {
        // Taken off even when the same model is set again; the connections are then made anew
        // below, so a change is not reported twice.
        disconnect(m_model, &QAbstractItemModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        disconnect(m_model, &QAbstractItemModel::layoutChanged, this, &AIActionMapWidget::layoutChanged);
    }
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &AIActionMapWidget::modelDataChanged,
                Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::layoutChanged, this, &AIActionMapWidget::layoutChanged,
                Qt::UniqueConnection);
    }
    // Must come before the collapse calls, which read m_model, and before reloadFromModel, which
    // would call setModel again if the two models differed.
    m_model = model;
    if (_cloudLoginHandler)
        _cloudLoginHandler->setModel(model);
    // The selection model lives and dies with its model; the creator of a
    // model owns it, and the one it replaces is not this view's to delete.
    _selectionModel = model ? new QItemSelectionModel(model, model) : new QItemSelectionModel(nullptr, this);

    // The collapse helpers only append, so the keys of the previous model have to be cleared
    // first.
    itemsCollapseReset();
    if (model && model->currentModelUID() == kNextSteps)
        itemsCollapseAll();
    else
        itemsCollapseRecentlyCompleted();
    publishShownList();
    reloadFromModel(model, restore);
}

void TaskViewDisplayFace::publishShownList()
{
    // The parts of the container that are not drawn from nodes yet read the
    // shown list and its bars from context properties.
    if (!m_sceneContext)
        return;
    m_sceneContext->setContextProperty(QStringLiteral("qtShownListUID"), m_currentProjectUID);
    m_sceneContext->setContextProperty(QStringLiteral("qtPickerbarSelection"), m_pickerbarSelection);
    self().publishBarLists();
    m_sceneContext->setContextProperty(QStringLiteral("qtShownTaskModel"), QVariant::fromValue<QObject *>(m_model));
}

void TaskViewDisplayFace::itemsCollapseReset()
{
    _collapsedKeys.clear();
}

void TaskViewDisplayFace::itemsCollapseAll()
{
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(QModelIndex()); ++row) {
        const QModelIndex index = m_model->index(row, 0, QModelIndex());
        // The first row without a valid index or item ends the whole walk. Only top-level rows are
        // visited.
        if (!index.isValid() || !index.internalPointer())
            break;
        // A row without children has nothing to collapse and gets no key.
        if (m_model->rowCount(index) < 1)
            continue;
        // The key is task UID and project UID joined by a semicolon, such as "T1;P1", so the same
        // task under another project has its own state.
        _collapsedKeys.append(index.sibling(row, ActionModel::UidColumn).data().toString() + QLatin1Char(';')
                              + index.sibling(row, ActionModel::ProjectUidColumn).data().toString());
    }
}

void TaskViewDisplayFace::itemsCollapseRecentlyCompleted()
{
    if (!m_model)
        return;
    const QModelIndexList sections = m_model->listOfAllRecentlyCompletedIndexes(QModelIndex());
    for (const QModelIndex &index : sections) {
        if (!index.isValid())
            continue;
        // The section has a fixed text in place of a task UID, so there is one key for each
        // project.
        _collapsedKeys.append(QStringLiteral("INTERNAL RECENTLY COMPLETED;")
                              + index.sibling(index.row(), ActionModel::ProjectUidColumn).data().toString());
    }
}

// ---- Dispatch -----------------------------------------------------------------

void TaskViewDisplayFace::reload(bool restore)
{
    hideContextMenu();
    reloadFromModel(m_model, restore);
}

void TaskViewDisplayFace::reload()
{
    reload(true);
}

void TaskViewDisplayFace::reloadFromModel(ActionModel *model, bool restore)
{
    // A request during the startup preparation is dropped, not kept for later.
    if (_startupPrepIsRunning)
        return;
    // A rebuild asked for while one fills the scene becomes one rebuild
    // after it: the running build must not have its scene emptied.
    if (_mapReloadIsRunning || m_buildInProgress) {
        // A waiting direct build keeps its own task to select and its edit flag, and this request
        // is absorbed by it. Otherwise the latest request wins: restore true followed by restore
        // false leaves false.
        if (!m_pendingBuild.requested || !m_pendingBuild.direct)
            m_pendingBuild = {true, false, restore, QString(), false};
        m_pendingBuild.requested = true;
        return;
    }
    setInDragModeForContainer(false);
    // While a search text is set, the dashboard and the other styles are passed over and the
    // result is drawn as a task map.
    const bool searching = m_model && !m_model->searchString().isEmpty();
    if (!searching) {
        if (m_currentProjectUID == kDashboard) {
            reloadDashboard();
            return;
        }
        if (_mapStyle == EisenhowerStyle) {
            self().reloadEisenhowerMatrix(false);
            return;
        }
        if (_mapStyle == KanbanStyle) {
            reloadKanbanBoard(restore);
            return;
        }
    }
    // A different model is bound first; setModel then comes back here with both equal and builds
    // the map on that second pass.
    if (model == m_model)
        reloadTaskmap(restore, QString(), false);
    else
        setModel(model, restore);
}

// ---- Triggers -----------------------------------------------------------------

void TaskViewDisplayFace::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    hideContextMenu();
    if (!m_autoReload)
        return;
    // Several columns of one row still count as one node; a change from row 3 to row 4 takes the
    // rebuild below.
    if (topLeft.parent() == bottomRight.parent() && topLeft.row() == bottomRight.row()) {
        reloadNode(topLeft);
        return;
    }
    // The Kanban board is rebuilt at once, the other styles after a delay.
    if (_mapStyle == KanbanStyle) {
        reloadKanbanBoard(true);
        return;
    }
    scheduleReload(m_dataChangedReloadDelay);
}

void TaskViewDisplayFace::layoutChanged()
{
    // The Kanban board does not react to layout changes at all.
    if (!m_autoReload || _mapStyle == KanbanStyle)
        return;
    scheduleReload(m_layoutChangedReloadDelay);
}

void TaskViewDisplayFace::scheduleMergedBuild()
{
    // A rebuild asked for while the last one filled the scene follows it.
    if (m_pendingBuild.requested)
        scheduleReload(0);
}

void TaskViewDisplayFace::runPendingBuild()
{
    // Copied and cleared before the build starts, so that a request made during it is stored
    // afresh and not wiped afterwards.
    const PendingBuild pending = m_pendingBuild;
    m_pendingBuild = PendingBuild();
    if (pending.requested && pending.direct) {
        reloadTaskmap(pending.restore, pending.selectUID, pending.autoEdit);
        return;
    }
    // When the timer fires with no request stored, the rebuild restores the view's state.
    reload(pending.requested ? pending.restore : true);
}

void TaskViewDisplayFace::setReloadDelays(int dataChangedMs, int layoutChangedMs)
{
    // Negative delays are raised to 0, so -5 means no delay.
    m_dataChangedReloadDelay = qMax(0, dataChangedMs);
    m_layoutChangedReloadDelay = qMax(0, layoutChangedMs);
}

bool TaskViewDisplayFace::isReloadPending() const
{
    // A request waiting behind a running build counts as pending even though the timer is not
    // started yet.
    return (m_reloadTimer && m_reloadTimer->isActive()) || m_pendingBuild.requested;
}

void TaskViewDisplayFace::viewStyleChanged()
{
    // A new selection model means that the selection does not carry over into the new style.
    _selectionModel = m_model ? new QItemSelectionModel(m_model, m_model.data())
                              : new QItemSelectionModel(nullptr, this);
    itemsCollapseReset();
    if (m_model && m_model->currentModelUID() == kNextSteps)
        itemsCollapseAll();
    else
        itemsCollapseRecentlyCompleted();
    reloadFromModel(m_model, false);
}

// ---- Focus, selection and title --------------------------------------------------

void TaskViewDisplayFace::reloadAndFocusDocument()
{
    reload(true);
    setFocus(Qt::MouseFocusReason);
    // Looked up after the reload, as the item may be missing from the scene.
    if (QQuickItem *container = sceneItem(names::container))
        container->forceActiveFocus(Qt::MouseFocusReason);
}
