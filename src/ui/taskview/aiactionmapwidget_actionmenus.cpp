// The library's action menus: the scope picker, the sort pickers of the
// project and context trees, the action pickers of the focus, project and
// context lists, and the automation lists of tasks, projects and contexts.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/librarydock.h"

#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/pickeractionobject.h"

#include <QQuickItem>

#include <array>

using TaskViewPrivate::pickerRow;
using TaskViewPrivate::pickerSeparator;

namespace {

constexpr char kInspector[] = "mapExtInspector";

// The library models' sort orders by picker position.
constexpr std::array<int, 6> kProjectSortOrders{{1, 5, 2, 3, 4, 0}};
constexpr std::array<int, 4> kContextSortOrders{{6, 7, 8, 0}};

} // namespace

// ---- Scope picker ----------------------------------------------------------------------

QStringList AIActionMapWidget::scopePickerList() const
{
    QStringList names;
    if (!m_model)
        return names;
    if (m_commands->scopeFilterSelector == 0) {
        for (const QString &uid : m_commands->projectFilterUIDs)
            names.append(m_model->getProjectNameForProjectUID(uid, false));
    } else if (m_commands->scopeFilterSelector == 1) {
        for (const QString &uid : m_commands->contextFilterUIDs)
            names.append(m_model->getContextNameForContextUID(uid));
    }
    return names;
}

void AIActionMapWidget::scopePickerSelectionChanged(int index)
{
    if (m_commands->scopeFilterSelector == 0)
        m_commands->callOperation("filterProjectByNameList(int)", Q_ARG(int, index));
    else if (m_commands->scopeFilterSelector == 1)
        m_commands->callOperation("filterContextByNameList(int)", Q_ARG(int, index));
}

// ---- Library sort pickers --------------------------------------------------------------

QStringList AIActionMapWidget::sortProjectsPickerList() const
{
    return {tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual")};
}

int AIActionMapWidget::sortProjectsPickerSelection() const
{
    switch (m_library->presetProjectSortOrder) {
    case 1:
        return 0;
    case 5:
        return 1;
    case 2:
    case 3:
    case 4:
        return m_library->presetProjectSortOrder;
    default:
        return 5;
    }
}

void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)
{
    emit projectSortOrderChanged(index >= 0 && index < int(kProjectSortOrders.size())
                                     ? kProjectSortOrders.at(index)
                                     : 1);
}

QStringList AIActionMapWidget::sortContextsPickerList() const
{
    return {tr("Name"), tr("Contact"), tr("Location"), tr("Manual")};
}

int AIActionMapWidget::sortContextsPickerSelection() const
{
    switch (m_library->presetContextSortOrder) {
    case 6:
        return 0;
    case 7:
        return 1;
    case 8:
        return 2;
    default:
        return 3;
    }
}

void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)
{
    emit contextSortOrderChanged(index >= 0 && index < int(kContextSortOrders.size())
                                     ? kContextSortOrders.at(index)
                                     : 6);
}

// ---- Library action pickers ------------------------------------------------------------

QStringList AIActionMapWidget::focusActionPickerList() const
{
    return {tr("Add Project"), tr("Add Project from Template..."), tr("Add Context")};
}

int AIActionMapWidget::focusActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    case 1:
        m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    case 2:
        m_commands->callOperation("addContext(bool)", Q_ARG(bool, false));
        break;
    default:
        break;
    }
    return 0;
}

QStringList AIActionMapWidget::projectsActionPickerList() const
{
    QStringList rows{tr("Add Project"), tr("Add Subproject"), tr("Add Project from Template..."),
                     tr("Add Context")};
    if (LibraryDock::isRealLibraryEntry(m_projectModel, selectedLibraryUID()))
        rows << tr("Save as Template...") << tr("Delete Project");
    return rows;
}

int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    case 1:
        m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, true));
        break;
    case 2:
        m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    case 3:
        m_commands->callOperation("addContext(bool)", Q_ARG(bool, false));
        break;
    case 4:
        m_commands->callOperationLater(1, "_exportSelectedProject()");
        break;
    case 5:
        m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
        break;
    default:
        break;
    }
    return 0;
}

QStringList AIActionMapWidget::contextsActionPickerList() const
{
    QStringList rows{tr("Add Project"), tr("Add Project from Template..."), tr("Add Subcontext")};
    if (LibraryDock::isRealLibraryEntry(m_contextModel, selectedLibraryUID()))
        rows << tr("Delete Context");
    return rows;
}

int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    case 1:
        m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    case 2:
        m_commands->callOperation("addContext(bool)", Q_ARG(bool, true));
        break;
    case 3:
        m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
        break;
    default:
        break;
    }
    return 0;
}

// ---- Task, project and context actions -------------------------------------------------

QList<QObject *> AIActionMapWidget::taskAutomateActionList() const
{
    QList<QObject *> rows{pickerRow(tr("Add Subtask"), "ADD_SUBTASK"), pickerRow(tr("Duplicate Task"), "TASK_DUPLICATE")};
    // Lists that gather tasks of many projects lead to the task's project.
    const bool gathered = m_currentProjectLoadFlag == TaskViewParameters::ContextView
                          || (m_currentProjectLoadFlag == TaskViewParameters::ProjectView
                              && ReservedUids::isInternal(m_currentProjectUID));
    if (gathered)
        rows << pickerSeparator() << pickerRow(tr("Go to Project"), "GO_TO_PROJECT");
    rows << pickerSeparator() << pickerRow(tr("Convert to Project"), "TASK_CONVERT_TO_PROJECT") << pickerSeparator()
         << pickerRow(tr("Delete"), "TASK_DELETE");
    return rows;
}

void AIActionMapWidget::taskAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("ADD_SUBTASK")) {
        m_commands->callOperation("qmlAddButtonPressed(bool)", Q_ARG(bool, false));
    } else if (action == QLatin1String("TASK_DUPLICATE")) {
        duplicateCurrentItem(false);
    } else if (action == QLatin1String("GO_TO_PROJECT")) {
        const QQuickItem *inspector = sceneItem(kInspector);
        if (!inspector)
            return;
        const QString uid = InspectorItem::projectUidOf(inspector);
        m_commands->callOperation("goToProject(QString)", Q_ARG(QString, uid));
    } else if (action == QLatin1String("TASK_CONVERT_TO_PROJECT")) {
        emit convertItemToProjectRequested(QString());
    } else if (action == QLatin1String("TASK_DELETE")) {
        m_commands->callOperation("qmlDeleteButtonPressed()");
    }
}

QList<QObject *> AIActionMapWidget::projectAutomateActionList() const
{
    return {pickerRow(tr("Save as Template"), "PROJECT_SAVE_AS_TEMPLATE"), pickerRow(tr("Delete"), "PROJECT_DELETE")};
}

void AIActionMapWidget::projectAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("PROJECT_SAVE_AS_TEMPLATE"))
        m_commands->callOperationLater(1, "_exportSelectedProject()");
    else if (action == QLatin1String("PROJECT_DELETE"))
        m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
}

QList<QObject *> AIActionMapWidget::contextAutomateActionList() const
{
    return {pickerRow(tr("Delete"), "CONTEXT_DELETE")};
}

void AIActionMapWidget::contextAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("CONTEXT_DELETE"))
        m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
}

int AIActionMapWidget::focusActionPickerListSize() const
{
    return focusActionPickerList().size();
}

int AIActionMapWidget::projectsActionPickerListSize() const
{
    return projectsActionPickerList().size();
}

int AIActionMapWidget::contextsActionPickerListSize() const
{
    return contextsActionPickerList().size();
}
