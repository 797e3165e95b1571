// The assignment pickers: the models of the project, context, kanban lane
// and subtask pickers, handed to the QML picker and refreshed when marked
// stale, and the reactions to a choice made in them (a context assigned, a
// task moved to a lane, the list filtered).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/librarydock.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/library/contextmodel.h"
#include "model/library/projectlistmodel.h"
#include "model/library/subtasksmodel.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QQuickItem>
#include <QTimer>

// The assignment pickers: a fresh library model for every opening and every
// keystroke of the filter, handed to the picker item, and the reactions to
// what the pickers assign. The picker item owns its model; the model a
// rebuild replaces goes with the rebuild.

namespace {

namespace names = QmlNames::TaskView;

const QString kDashboardUIDPickers = ReservedUids::kProjectDashboard;

// Hands `model` to the picker under `property` and frees the model it shows
// now when the picker owns that one.
void giveModel(QObject *picker, const char *property, QObject *model)
{
    QObject *old = picker->property(property).value<QObject *>();
    picker->setProperty(property, QVariant::fromValue<QObject *>(model));
    if (old && old != model && old->parent() == picker)
        old->deleteLater();
}

} // namespace

QObject *AIActionMapWidget::Inspectors::pickerItem(const QString &objectName) const
{
    if (!m_view._sceneRoot || objectName.isEmpty())
        return nullptr;
    return m_view._sceneRoot->findChild<QObject *>(objectName);
}

void AIActionMapWidget::Inspectors::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                                 bool includeInbox, bool includeTopLevel)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_view.model())
        return;
    auto *model = new ProjectListModel(m_view.model()->database(), m_view.m_currentProjectUID, filter, 0,
                                       m_view.m_library->authenticationLevel, ProjectListModel::ProjectPickerModel,
                                       QString(), includeInbox, includeTopLevel, picker);
    model->setPrivateCloudSyncController(m_view.privateCloudSyncController());
    giveModel(picker, "projectModel", model);
}

void AIActionMapWidget::Inspectors::resetKanbanModelForSelector(const QString &selector, const QString &filter)
{
    QObject *picker = pickerItem(selector);
    QQuickItem *inspector = m_view.sceneItem(names::inspector);
    if (!picker || !inspector || !m_view.model())
        return;
    auto *model = new ProjectListModel(m_view.model()->database(), InspectorItem::projectUidOf(inspector),
                                       filter, 0, 0, ProjectListModel::LanePickerModel, QString(), true, false, picker);
    model->setPrivateCloudSyncController(m_view.privateCloudSyncController());
    giveModel(picker, "kanbanModel", model);
}

void AIActionMapWidget::Inspectors::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                               const QString &moveFromSwimLaneUID)
{
    Q_UNUSED(moveFromSwimLaneUID)
    if (m_view._readOnly || !m_view.model())
        return;
    m_view.model()->setSwimLaneForTaskUID(moveToSwimLaneUID, taskuid);
    if (m_view.mapStyle() == KanbanStyle)
        kanbanSwimLaneAssignmentChanged(taskuid);
    if (QQuickItem *inspector = m_view.sceneItem(names::inspector))
        m_view.reloadTask(InspectorItem::uidOf(inspector));
}

void AIActionMapWidget::Inspectors::kanbanSwimLaneAssignmentChanged(const QString &uid)
{
    Q_UNUSED(uid)
    m_view.reloadKanbanBoard(true);
}

void AIActionMapWidget::Inspectors::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                                 const QString &filter, bool displayForTask,
                                                                 bool displayForParentSelection)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_view.model())
        return;
    QString selected;
    ContextModel::ContextOptions options = ContextModel::TaskContexts;
    if (displayForTask) {
        selected = m_view.currentUID();
    } else if (displayForParentSelection) {
        options = ContextModel::ParentChoice;
    } else {
        selected = m_view.m_currentProjectUID;
        options = ContextModel::ProjectContexts;
    }
    auto *model = new ContextModel(m_view.model()->database(), selected, contextType, picker, options, filter);
    model->setPrivateCloudSyncController(m_view.model()->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(picker, "contextModel", model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::Inspectors::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                                           const QString &text, bool displayForTask)
{
    resetContextModelForSelector(selector, contextType, text, displayForTask, false);
}

void AIActionMapWidget::Inspectors::contextAssignmentChanged(const QString &uid)
{
    const QString task = m_view.currentUID();
    ActionModel *model = m_view.m_currentProjectUID == kDashboardUIDPickers
                             ? m_view.m_interaction->modelForCurrentPanel()
                             : m_view.model();
    if (model && !task.isEmpty()) {
        const QModelIndex index = model->indexForUID(task, QString());
        if (index.isValid())
            m_view.update(index);
    }
    emit m_view.itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::Inspectors::resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                                  const QString &projectUID, const QString &text,
                                                                  bool includeCompleted)
{
    auto *picker = qobject_cast<QQuickItem *>(pickerItem(selector));
    if (picker)
        loadSubtasksModelOnQuickItem(picker, itemUID, projectUID, text, includeCompleted);
}

void AIActionMapWidget::Inspectors::filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                                   const QString &projectUID, const QString &text,
                                                                   bool includeCompleted)
{
    resetSubtasksModelForSelector(selector, itemUID, projectUID, text, includeCompleted);
}

void AIActionMapWidget::Inspectors::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                                 const QString &projectUID, const QString &text,
                                                                 bool includeCompleted)
{
    if (!selector || !m_view.model())
        return;
    // The tree below the task: the picker's task is both the list's top and
    // the row it marks.
    auto *model = new SubtasksModel(m_view.model()->database(), projectUID, itemUID, selector, text, includeCompleted);
    model->setPrivateCloudSyncController(m_view.model()->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(selector, "subtasksModel", model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::Inspectors::setProjectModelInvalidated(const QString &projectuid)
{
    if (m_view.projectModel())
        m_view.projectModel()->reloadProjects();
    if (projectuid.isEmpty() || !m_view.model())
        return;
    m_view.model()->reloadItems();
    m_view.reload(true);
}

void AIActionMapWidget::Inspectors::setKanbanModelInvalidated()
{
    if (m_view.mapStyle() != KanbanStyle)
        return;
    QTimer::singleShot(1, &m_view, [this] {
        m_view.reloadKanbanBoard(false);
    });
}

void AIActionMapWidget::Inspectors::setContextModelInvalidated()
{
    emit m_view.contextModelInvalidated();
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                         bool includeInbox, bool includeTopLevel)
{
    self().m_inspectors->resetProjectModelForSelector(selector, filter, includeInbox, includeTopLevel);
}

void TaskViewInspectorFace::resetKanbanModelForSelector(const QString &selector, const QString &filter)
{
    self().m_inspectors->resetKanbanModelForSelector(selector, filter);
}

void TaskViewInspectorFace::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                       const QString &moveFromSwimLaneUID)
{
    self().m_inspectors->moveAIItemToKanbanSwimLane(taskuid, moveToSwimLaneUID, moveFromSwimLaneUID);
}

void TaskViewInspectorFace::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                         const QString &filter, bool displayForTask,
                                                         bool displayForParentSelection)
{
    self().m_inspectors->resetContextModelForSelector(selector, contextType, filter, displayForTask,
                                                      displayForParentSelection);
}

void TaskViewInspectorFace::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                                   const QString &text, bool displayForTask)
{
    self().m_inspectors->filterDisplayContentBy(selector, contextType, text, displayForTask);
}

void TaskViewInspectorFace::contextAssignmentChanged(const QString &uid)
{
    self().m_inspectors->contextAssignmentChanged(uid);
}

void TaskViewInspectorFace::resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                          const QString &projectUID, const QString &text,
                                                          bool includeCompleted)
{
    self().m_inspectors->resetSubtasksModelForSelector(selector, itemUID, projectUID, text, includeCompleted);
}

void TaskViewInspectorFace::filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                           const QString &projectUID, const QString &text,
                                                           bool includeCompleted)
{
    self().m_inspectors->filterSubtasksDisplayContentBy(selector, itemUID, projectUID, text, includeCompleted);
}

void TaskViewInspectorFace::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                         const QString &projectUID, const QString &text,
                                                         bool includeCompleted)
{
    self().m_inspectors->loadSubtasksModelOnQuickItem(selector, itemUID, projectUID, text, includeCompleted);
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
