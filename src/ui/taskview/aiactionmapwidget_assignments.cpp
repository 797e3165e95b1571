// What a choice in an assignment picker does: a task moved to another lane
// of the board, a context assigned (the task's node and the context's count
// follow), and a picker's library list marked stale, which reloads what
// shows it. The pickers' own models are made in aiactionmapwidget_pickers.cpp.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/nodeinteraction.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"

#include <QQuickItem>
#include <QTimer>

namespace {

namespace names = QmlNames::TaskView;

// While this list is shown, contextAssignmentChanged asks the current panel for its model instead
// of using the view's own.
const QString kDashboardUIDAssignments = ReservedUids::kProjectDashboard;

} // namespace

// Does nothing in a read-only view or without a model. The lane the task came from plays no part:
// the target lane alone decides.
void AIActionMapWidget::Inspectors::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                               const QString &moveFromSwimLaneUID)
{
    Q_UNUSED(moveFromSwimLaneUID)
    if (m_view._readOnly || !m_view.model())
        return;
    // The model takes the lane first and the task second, the reverse of this method's order. Both
    // are strings, so a swap would still compile. The write comes before the reloads so that they
    // read the new lane.
    m_view.model()->setSwimLaneForTaskUID(moveToSwimLaneUID, taskuid);
    if (m_view.mapStyle() == KanbanStyle)
        kanbanSwimLaneAssignmentChanged(taskuid);
    // Reloads the task the inspector shows, whose UID is read from the item and need not be
    // taskuid.
    if (QQuickItem *inspector = m_view.sceneItem(names::inspector))
        m_view.reloadTask(InspectorItem::uidOf(inspector));
}

void AIActionMapWidget::Inspectors::kanbanSwimLaneAssignmentChanged(const QString &uid)
{
    Q_UNUSED(uid)
    m_view.reloadKanbanBoard(true);
}

// The UID is that of the context; the task is the view's current one.
void AIActionMapWidget::Inspectors::contextAssignmentChanged(const QString &uid)
{
    const QString task = m_view.currentUID();
    ActionModel *model = m_view.m_currentProjectUID == kDashboardUIDAssignments
                             ? m_view.m_interaction->modelForCurrentPanel()
                             : m_view.model();
    if (model && !task.isEmpty()) {
        // The node is updated only when the task has a valid index in the chosen model.
        const QModelIndex index = model->indexForUID(task, QString());
        if (index.isValid())
            m_view.update(index);
    }
    // Sent even when no node was updated, so the context's count follows in every case.
    emit m_view.itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::Inspectors::setProjectModelInvalidated(const QString &projectuid)
{
    if (m_view.projectModel())
        m_view.projectModel()->reloadProjects();
    // An empty UID refreshes the project list alone. Any other value also reloads the tasks, and
    // which project it names makes no difference.
    if (projectuid.isEmpty() || !m_view.model())
        return;
    // Items first, view second: the rebuild would otherwise start from the old items.
    m_view.model()->reloadItems();
    m_view.reload(true);
}

void AIActionMapWidget::Inspectors::setKanbanModelInvalidated()
{
    if (m_view.mapStyle() != KanbanStyle)
        return;
    // The reload waits until control is back in the event loop. The view is the timer's context
    // object, so Qt drops the call if the view is gone, and with it this collaborator, which the
    // view owns. The style is tested only before the wait.
    QTimer::singleShot(1, &m_view, [this] {
        m_view.reloadKanbanBoard(false);
    });
}

void AIActionMapWidget::Inspectors::setContextModelInvalidated()
{
    // Reloads nothing itself; whoever is connected to the signal has to act.
    emit m_view.contextModelInvalidated();
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                       const QString &moveFromSwimLaneUID)
{
    // self() is an unchecked downcast, so this and the methods below work only on a face that is
    // part of an AIActionMapWidget, whose constructor makes m_inspectors.
    self().m_inspectors->moveAIItemToKanbanSwimLane(taskuid, moveToSwimLaneUID, moveFromSwimLaneUID);
}

void TaskViewInspectorFace::contextAssignmentChanged(const QString &uid)
{
    self().m_inspectors->contextAssignmentChanged(uid);
}

void TaskViewInspectorFace::setProjectModelInvalidated(const QString &projectuid)
{
    self().m_inspectors->setProjectModelInvalidated(projectuid);
}

void TaskViewInspectorFace::setKanbanModelInvalidated()
{
    self().m_inspectors->setKanbanModelInvalidated();
}

void TaskViewInspectorFace::setContextModelInvalidated()
{
    self().m_inspectors->setContextModelInvalidated();
}
