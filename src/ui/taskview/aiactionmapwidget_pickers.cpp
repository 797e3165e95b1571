// The assignment pickers' models: the project, context, kanban lane and
// subtask lists, handed to the QML picker (or a card) and made anew for a
// filter typed in it. What a choice in a picker does is in
// aiactionmapwidget_assignments.cpp.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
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

// The assignment pickers: a fresh library model for every opening and every
// keystroke of the filter, handed to the picker item. The picker item owns
// its model; the model a rebuild replaces goes with the rebuild.

using TaskViewPrivate::giveModel;

namespace {

namespace names = QmlNames::TaskView;

} // namespace

// Finds a picker by its objectName anywhere below the scene root. The name has to be unique there,
// since findChild returns just one match. The reset methods rely on null meaning that there is
// nothing to fill.
QObject *AIActionMapWidget::Inspectors::pickerItem(const QString &objectName) const
{
    // A null QString makes findChild match objects of any name, so without the check for an empty
    // name a picker model could be handed to an unrelated object.
    if (!m_view._sceneRoot || objectName.isEmpty())
        return nullptr;
    return m_view._sceneRoot->findChild<QObject *>(objectName);
}

// Builds a new project list for each call instead of filtering the one on show. Typing "ab" with a
// call per key makes two models, and the second replaces the first. Without a picker or a task
// model nothing is made and the picker keeps what it has.
void AIActionMapWidget::Inspectors::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                                 bool includeInbox, bool includeTopLevel)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_view.model())
        return;
    // The picker is passed as the parent, and giveModel depends on that: it frees a replaced model
    // only when the picker is its parent.
    auto *model = new ProjectListModel(m_view.model()->database(), m_view.m_currentProjectUID, filter, 0,
                                       m_view.m_library->authenticationLevel, ProjectListModel::ProjectPickerModel,
                                       QString(), includeInbox, includeTopLevel, picker);
    model->setPrivateCloudSyncController(m_view.privateCloudSyncController());
    // Comes after the controller is set, because bindings on the property may read the model as
    // soon as it is assigned. giveModel assigns the new model first and then releases the old one
    // with deleteLater, so the picker is not left pointing at a deleted list.
    giveModel(picker, "projectModel", model);
}

// The lanes follow the project that the inspector reports, not m_currentProjectUID as in the
// project picker, so the inspector has to exist as well as the picker.
void AIActionMapWidget::Inspectors::resetKanbanModelForSelector(const QString &selector, const QString &filter)
{
    QObject *picker = pickerItem(selector);
    QQuickItem *inspector = m_view.sceneItem(names::inspector);
    if (!picker || !inspector || !m_view.model())
        return;
    // The fixed true and false stand where the project picker passes includeInbox and
    // includeTopLevel.
    auto *model = new ProjectListModel(m_view.model()->database(), InspectorItem::projectUidOf(inspector),
                                       filter, 0, 0, ProjectListModel::LanePickerModel, QString(), true, false, picker);
    model->setPrivateCloudSyncController(m_view.privateCloudSyncController());
    giveModel(picker, "kanbanModel", model);
}

// The two flags choose among three lists, and displayForTask wins when both are set. For a task
// the current task's UID is passed as selected; for a parent choice the UID stays empty; with
// neither flag the current project's UID is passed with the project options.
void AIActionMapWidget::Inspectors::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                                 const QString &filter, bool displayForTask,
                                                                 bool displayForParentSelection)
{
    QObject *picker = pickerItem(selector);
    if (!picker || !m_view.model())
        return;
    QString selected;
    // The default already fits the task case, which is why that branch sets only the UID.
    ContextModel::ContextOptions options = ContextModel::TaskContexts;
    if (displayForTask) {
        selected = m_view.currentUID();
    } else if (displayForParentSelection) {
        // Leaves selected empty, so neither the current task nor the current project is passed to
        // the list.
        options = ContextModel::ParentChoice;
    } else {
        selected = m_view.m_currentProjectUID;
        options = ContextModel::ProjectContexts;
    }
    auto *model = new ContextModel(m_view.model()->database(), selected, contextType, picker, options, filter);
    model->setPrivateCloudSyncController(m_view.model()->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(picker, "contextModel", model);
    // Called last, when the controller and theme are set and the picker already holds the model.
    model->setNeedsRefresh();
}

// Always passes false for the parent choice, so with displayForTask false the result is the
// project's context list. A picker for parent contexts has to call resetContextModelForSelector
// itself to keep its kind of list while filtering.
void AIActionMapWidget::Inspectors::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                                           const QString &text, bool displayForTask)
{
    resetContextModelForSelector(selector, contextType, text, displayForTask, false);
}

void AIActionMapWidget::Inspectors::resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                                  const QString &projectUID, const QString &text,
                                                                  bool includeCompleted)
{
    // The lookup returns a plain QObject, but the loader needs a QQuickItem. The cast gives null
    // both for a missing picker and for an object of another type, and in either case nothing is
    // loaded.
    auto *picker = qobject_cast<QQuickItem *>(pickerItem(selector));
    if (picker)
        loadSubtasksModelOnQuickItem(picker, itemUID, projectUID, text, includeCompleted);
}

void AIActionMapWidget::Inspectors::filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                                   const QString &projectUID, const QString &text,
                                                                   bool includeCompleted)
{
    // Filtering is the same full rebuild with text as the filter, so the caller must repeat the
    // item, project and includeCompleted values each time; none of them is remembered here.
    resetSubtasksModelForSelector(selector, itemUID, projectUID, text, includeCompleted);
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

void TaskViewInspectorFace::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                         const QString &filter, bool displayForTask,
                                                         bool displayForParentSelection)
{
    // displayForTask and displayForParentSelection are neighbouring bools, so swapping them would
    // compile and silently show another list.
    self().m_inspectors->resetContextModelForSelector(selector, contextType, filter, displayForTask,
                                                      displayForParentSelection);
}

void TaskViewInspectorFace::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                                   const QString &text, bool displayForTask)
{
    self().m_inspectors->filterDisplayContentBy(selector, contextType, text, displayForTask);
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

// Takes the item itself instead of an objectName, so it also serves items that cannot be told
// apart by name, such as cards. The selector methods above reach the same loader after their
// lookup; here the pointer is handed on without a check.
void TaskViewInspectorFace::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                         const QString &projectUID, const QString &text,
                                                         bool includeCompleted)
{
    self().m_inspectors->loadSubtasksModelOnQuickItem(selector, itemUID, projectUID, text, includeCompleted);
}
