// The assignment pickers: the models of the project, context, kanban lane
// and subtask pickers, handed to the QML picker and refreshed when marked
// stale, and the reactions to a choice made in them (a context assigned, a
// task moved to a lane, the list filtered).
#include "ui/taskview/aiactionmapwidget.h"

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

QObject *AIActionMapWidget::pickerItem(const QString &objectName) const
{
    if (!_sceneRoot || objectName.isEmpty())
        return nullptr;
    return _sceneRoot->findChild<QObject *>(objectName);
}

void AIActionMapWidget::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                     bool includeInbox, bool includeTopLevel)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_model)
        return;
    auto *model = new ProjectListModel(m_model->database(), m_currentProjectUID, filter, 0, _libraryAuthenticationLevel,
                                       ProjectListModel::ProjectPickerModel, QString(), includeInbox,
                                       includeTopLevel, picker);
    model->setPrivateCloudSyncController(m_privateCloudSyncController);
    giveModel(picker, "projectModel", model);
}

void AIActionMapWidget::resetKanbanModelForSelector(const QString &selector, const QString &filter)
{
    QObject *picker = pickerItem(selector);
    QQuickItem *inspector = sceneItem(names::inspector);
    if (!picker || !inspector || !m_model)
        return;
    auto *model = new ProjectListModel(m_model->database(), inspector->property("itemProjectUID").toString(), filter,
                                       0, 0, ProjectListModel::LanePickerModel, QString(), true, false, picker);
    model->setPrivateCloudSyncController(m_privateCloudSyncController);
    giveModel(picker, "kanbanModel", model);
}

void AIActionMapWidget::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                   const QString &moveFromSwimLaneUID)
{
    Q_UNUSED(moveFromSwimLaneUID)
    if (_readOnly || !m_model)
        return;
    m_model->setSwimLaneForTaskUID(moveToSwimLaneUID, taskuid);
    if (_mapStyle == KanbanStyle)
        kanbanSwimLaneAssignmentChanged(taskuid);
    if (QQuickItem *inspector = sceneItem(names::inspector))
        reloadTask(inspector->property("itemUID").toString());
}

void AIActionMapWidget::kanbanSwimLaneAssignmentChanged(const QString &uid)
{
    Q_UNUSED(uid)
    reloadKanbanBoard(true);
}

void AIActionMapWidget::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                     const QString &filter, bool displayForTask,
                                                     bool displayForParentSelection)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_model)
        return;
    QString selected;
    ContextModel::ContextOptions options = ContextModel::TaskContexts;
    if (displayForTask) {
        selected = currentUID();
    } else if (displayForParentSelection) {
        options = ContextModel::ParentChoice;
    } else {
        selected = m_currentProjectUID;
        options = ContextModel::ProjectContexts;
    }
    auto *model = new ContextModel(m_model->database(), selected, contextType, picker, options, filter);
    model->setPrivateCloudSyncController(m_model->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(picker, "contextModel", model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                               const QString &text, bool displayForTask)
{
    resetContextModelForSelector(selector, contextType, text, displayForTask, false);
}

void AIActionMapWidget::contextAssignmentChanged(const QString &uid)
{
    const QString task = currentUID();
    ActionModel *model = m_currentProjectUID == kDashboardUIDPickers ? modelForCurrentPanel() : m_model.data();
    if (model && !task.isEmpty()) {
        const QModelIndex index = model->indexForUID(task, QString());
        if (index.isValid())
            update(index);
    }
    emit itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                      const QString &projectUID, const QString &text,
                                                      bool includeCompleted)
{
    auto *picker = qobject_cast<QQuickItem *>(pickerItem(selector));
    if (picker)
        loadSubtasksModelOnQuickItem(picker, itemUID, projectUID, text, includeCompleted);
}

void AIActionMapWidget::filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                       const QString &projectUID, const QString &text,
                                                       bool includeCompleted)
{
    resetSubtasksModelForSelector(selector, itemUID, projectUID, text, includeCompleted);
}

void AIActionMapWidget::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                     const QString &projectUID, const QString &text,
                                                     bool includeCompleted)
{
    if (!selector || !m_model)
        return;
    // The tree below the task: the picker's task is both the list's top and
    // the row it marks.
    auto *model = new SubtasksModel(m_model->database(), projectUID, itemUID, selector, text, includeCompleted);
    model->setPrivateCloudSyncController(m_model->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(selector, "subtasksModel", model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::setProjectModelInvalidated(const QString &projectuid)
{
    if (m_projectModel)
        m_projectModel->reloadProjects();
    if (projectuid.isEmpty() || !m_model)
        return;
    m_model->reloadItems();
    reload(true);
}

void AIActionMapWidget::setKanbanModelInvalidated()
{
    if (_mapStyle != KanbanStyle)
        return;
    QTimer::singleShot(1, this, [this] {
        reloadKanbanBoard(false);
    });
}

void AIActionMapWidget::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}
