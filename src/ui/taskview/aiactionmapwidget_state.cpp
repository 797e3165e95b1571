// The state every family reads: the models, the selection (and clearing
// it), the current row and panel with the list's title, the style and its
// remembered scales, the scene's items by name, the insets, the context
// menu, and the few flags the families share. This file asks nothing of
// any family, so that every family may stand on it; what the collaborators
// answer about the task in hand, and what a family does before it acts, is
// in aiactionmapwidget_current.cpp.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/nodeinteraction.h"

#include "app/qmlnames.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/panelitem.h"

#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace names = QmlNames::TaskView;

// ---- The models and the selection ------------------------------------------------

ActionModel *TaskViewBase::model() const
{
    return m_model;
}

QItemSelectionModel *TaskViewBase::selectionModel() const
{
    return _selectionModel;
}

ProjectListModel *TaskViewBase::projectModel() const
{
    return m_projectModel;
}

ProjectListModel *TaskViewBase::focusModel() const
{
    return m_focusModel;
}

ProjectListModel *TaskViewBase::contextModel() const
{
    return m_contextModel;
}

XAGlobalsHandler *TaskViewBase::globalsHandler() const
{
    return _globalsHandler;
}

XAPrivateCloudSyncController *TaskViewBase::privateCloudSyncController() const
{
    return m_privateCloudSyncController;
}

void TaskViewBase::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_privateCloudSyncController = controller;
    for (ProjectListModel *library : {m_focusModel.data(), m_projectModel.data(), m_contextModel.data()})
        if (library)
            library->setPrivateCloudSyncController(controller);
}

int TaskViewBase::selectionCount() const
{
    return self().m_interaction->selectionCount();
}

QModelIndex TaskViewBase::currentIndex() const
{
    // Until a card has been chosen on the board, the board's current task is
    // the one the selection names (a new card, a card selected by UID).
    if (_mapStyle == KanbanStyle && _kanbanCurrentIndex.isValid())
        return _kanbanCurrentIndex;
    QItemSelectionModel *selection = self().m_interaction->selectionModelForCurrentPanel();
    if (selection && selection->hasSelection()) {
        const QModelIndex current = selection->currentIndex();
        if (current.isValid())
            return current;
        if (selectionCount() > 0) {
            const QModelIndexList rows = selection->selectedRows(0);
            if (!rows.isEmpty())
                return rows.first();
        }
    }
    return {};
}

QString TaskViewBase::currentModelUID() const
{
    return m_model ? m_model->currentModelUID() : QString();
}

QQuickItem *TaskViewBase::currentPanel() const
{
    for (QQuickItem *panel : _dashboardframemap) {
        if (PanelItem::isSelectedPanel(panel))
            return panel;
    }
    return nullptr;
}

QString TaskViewBase::currentPanelUID() const
{
    if (_mapStyle != DashboardStyle && _mapStyle != EisenhowerStyle)
        return {};
    QQuickItem *panel = currentPanel();
    return PanelItem::uidOf(panel);
}

QString TaskViewBase::currentTitle() const
{
    if (QQuickItem *topBar = sceneItem(names::topBar))
        return topBar->property("projectTitle").toString();
    // Without a scene: the title the top bar would show.
    if (!m_model)
        return {};
    if (TaskViewParameters::isProjectView(m_currentProjectLoadFlag))
        return m_model->getProjectNameForProjectUID(m_currentProjectUID, false);
    if (m_currentProjectLoadFlag == TaskViewParameters::ContextView)
        return m_model->getContextNameForContextUID(m_currentProjectUID);
    return {};
}

// ---- The style, the scene and its items ------------------------------------------

AIActionMapWidget::XA_MapStyles TaskViewBase::mapStyle() const
{
    return _mapStyle;
}

double *TaskViewBase::rememberedScaleSlot(XA_MapStyles style)
{
    switch (style) {
    case MindMapStyle:
        return &_mindMapScale;
    case WorkBreakdownStyle:
        return &_wbsScale;
    case KanbanStyle:
        return &_kanbanScale;
    case EisenhowerStyle:
        return &_matrixScale;
    case GanttStyle:
        // The Gantt style keeps its own slot, but starts from the list's
        // scale, as the list's layout is what it draws.
        return &_listScale;
    case TaskListStyle:
    case DashboardStyle:
    default:
        return &_listScale;
    }
}

double TaskViewBase::rememberedScaleForMapStyle(XA_MapStyles style) const
{
    return *const_cast<TaskViewBase *>(this)->rememberedScaleSlot(style);
}

bool TaskViewBase::mapReloadIsRunning() const
{
    return _mapReloadIsRunning;
}

QQuickItem *TaskViewBase::sceneItem(const char *objectName) const
{
    if (!_sceneRoot)
        return nullptr;
    const QLatin1String name(objectName);
    const QPointer<QQuickItem> known = m_sceneItems.value(QByteArray::fromRawData(objectName, name.size()));
    if (known && known->objectName() == name) {
        // Still below this root: items of an old scene may outlive it.
        for (const QObject *up = known->parent(); up; up = up->parent()) {
            if (up == _sceneRoot)
                return known;
        }
    }
    QQuickItem *found = _sceneRoot->findChild<QQuickItem *>(name);
    if (found)
        m_sceneItems.insert(QByteArray(objectName), found);
    return found;
}

int TaskViewBase::topMapInset() const
{
    QQuickItem *ribbon = sceneItem(names::ribbonBar);
    if (ribbon && ribbon->isVisible())
        return qRound(ribbon->height());
    return 0;
}

int TaskViewBase::leftMapInset() const
{
    QQuickItem *background = sceneItem(names::background);
    return background ? qRound(background->x()) : 0;
}

int TaskViewBase::mapWidth() const
{
    QQuickItem *background = sceneItem(names::background);
    return background ? qRound(background->width()) : 0;
}

QPoint TaskViewBase::mapToGlobal(const QPoint &point) const
{
    const QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    return window ? window->mapToGlobal(point) : point;
}

QPoint TaskViewBase::mapFromGlobal(const QPoint &point) const
{
    const QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    return window ? window->mapFromGlobal(point) : point;
}

bool TaskViewBase::isTaskInspectorVisible()
{
    if (!_sceneRoot)
        return false;
    QVariant visible;
    if (!QMetaObject::invokeMethod(_sceneRoot, names::isSideBarRightVisible, Q_RETURN_ARG(QVariant, visible)))
        return false;
    return visible.toBool();
}

// ---- A rebuild asked for ----------------------------------------------------------

void TaskViewBase::scheduleReload(int delay)
{
    // One pending rebuild for a burst of changes: each one reads the model
    // when it fires, so the last state is what the scene shows. The timer
    // runs the pending build (the model binding connects it).
    if (!m_reloadTimer)
        return;
    if (m_reloadTimer->isActive() && m_reloadTimer->remainingTime() <= delay)
        return;
    m_reloadTimer->start(delay);
}

// ---- The selection cleared, the context menu closed, the parts not built yet ----

void TaskViewBase::clearSelection()
{
    if (_mapStyle == KanbanStyle) {
        _kanbanLastSelectionSwimLaneUID.clear();
        _kanbanLastSelectionUID.clear();
    } else if (_selectionModel) {
        _selectionModel->clearCurrentIndex();
        _selectionModel->clearSelection();
        _selectionModel->clear();
        _selectionAnchor.clear();
    }
    hideContextMenu();
}

void TaskViewBase::hideContextMenu()
{
    if (!_openMenu)
        return;
    // A menu that is still running is closed here and released by its run
    // once exec has returned: deleting it under its own event loop would
    // pull the stack out from under it.
    QMenu *menu = _openMenu;
    _openMenu = nullptr;
    menu->hide();
    if (!m_runningMenus.contains(menu))
        menu->deleteLater();
}

bool TaskViewBase::isAnyPickerVisible(void *except) const
{
    Q_UNUSED(except)
    return false;
}

void TaskViewBase::standIn(const char *member) const
{
    m_recordedCalls.append(QString::fromLatin1(member));
    if (!m_loggedStandIns.contains(member)) {
        m_loggedStandIns.insert(member);
        qCDebug(lcTaskView) << "the task view does not draw this yet:" << member;
    }
}
