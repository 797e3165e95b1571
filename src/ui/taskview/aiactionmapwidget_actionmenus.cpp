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

// Scene item looked up when a task's project is to be opened; its project UID is read at the
// moment of the choice.
constexpr char kInspector[] = "mapExtInspector";

// The library models' sort orders by picker position.
constexpr std::array<int, 6> kProjectSortOrders{{1, 5, 2, 3, 4, 0}};
// Position for position the rows of sortContextsPickerList, so a row added, removed or moved there
// needs the same change here and in sortContextsPickerSelection. For example, row 1 (Contact)
// stands for order 7 and row 3 (Manual) for order 0.
constexpr std::array<int, 4> kContextSortOrders{{6, 7, 8, 0}};

} // namespace

// ---- Scope picker ----------------------------------------------------------------------

QStringList TaskViewSurfaceFace::scopePickerList() const
{
    // Row i is the name for the i-th UID of the active filter list. No UID is skipped, even one
    // whose name comes back empty, because scopePickerSelectionChanged passes on only the row
    // number. Without a model, or with a selector other than 0 or 1, the list is empty.
    QStringList names;
    if (!m_model)
        return names;
    if (self().m_commands->scopeFilterSelector == 0) {
        for (const QString &uid : self().m_commands->projectFilterUIDs)
            names.append(m_model->getProjectNameForProjectUID(uid, false));
    } else if (self().m_commands->scopeFilterSelector == 1) {
        for (const QString &uid : self().m_commands->contextFilterUIDs)
            names.append(m_model->getContextNameForContextUID(uid));
    }
    return names;
}

// The selector that chose the names also chooses the operation, so the index is read against the
// same kind of list. With any other selector the choice does nothing.
void TaskViewSurfaceFace::scopePickerSelectionChanged(int index)
{
    // Operations are named by their signature as text, which the compiler cannot check: a renamed
    // slot or a changed parameter type has to be followed here by hand.
    if (self().m_commands->scopeFilterSelector == 0)
        self().m_commands->callOperation("filterProjectByNameList(int)", Q_ARG(int, index));
    else if (self().m_commands->scopeFilterSelector == 1)
        self().m_commands->callOperation("filterContextByNameList(int)", Q_ARG(int, index));
}

// ---- Library sort pickers --------------------------------------------------------------

QStringList TaskViewSurfaceFace::sortProjectsPickerList() const
{
    // The strings are looked up through AIActionMapWidget::tr, which keeps them in that class's
    // translation context although the method belongs to a face. The order of the rows is the
    // order of kProjectSortOrders.
    return {AIActionMapWidget::tr("Name"), AIActionMapWidget::tr("Priority"), AIActionMapWidget::tr("Status"), AIActionMapWidget::tr("Start Date"), AIActionMapWidget::tr("Due Date"), AIActionMapWidget::tr("Manual")};
}

// The inverse of kProjectSortOrders: it turns the stored order back into the row to highlight.
int TaskViewSurfaceFace::sortProjectsPickerSelection() const
{
    switch (self().m_library->presetProjectSortOrder) {
    case 1:
        return 0;
    case 5:
        return 1;
    // Orders 2, 3 and 4 (Status, Start Date, Due Date) happen to equal their row numbers, so they
    // are returned as they are; 1 and 5 are not and need their own cases.
    case 2:
    case 3:
    case 4:
        return self().m_library->presetProjectSortOrder;
    // Order 0 and unknown values show as the last row, Manual.
    default:
        return 5;
    }
}

void TaskViewSurfaceFace::sortProjectsPickerSelectionChanged(int index)
{
    // The range is tested before the lookup because at() throws outside it. An index of -1 or 6
    // falls back to order 1, Name, while row 1 gives order 5, Priority. The preset itself is not
    // written here; the choice leaves only as a signal.
    emit projectSortOrderChanged(index >= 0 && index < int(kProjectSortOrders.size())
                                     ? kProjectSortOrders.at(index)
                                     : 1);
}

QStringList TaskViewSurfaceFace::sortContextsPickerList() const
{
    return {AIActionMapWidget::tr("Name"), AIActionMapWidget::tr("Contact"), AIActionMapWidget::tr("Location"), AIActionMapWidget::tr("Manual")};
}

// Context orders start at 6, so row = order - 6 for Name, Contact and Location; everything else, 0
// included, is shown as Manual.
int TaskViewSurfaceFace::sortContextsPickerSelection() const
{
    switch (self().m_library->presetContextSortOrder) {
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

void TaskViewSurfaceFace::sortContextsPickerSelectionChanged(int index)
{
    // An index outside the four rows falls back to order 6, Name, the context counterpart of the
    // project fallback.
    emit contextSortOrderChanged(index >= 0 && index < int(kContextSortOrders.size())
                                     ? kContextSortOrders.at(index)
                                     : 6);
}

// ---- Library action pickers ------------------------------------------------------------

QStringList TaskViewSurfaceFace::focusActionPickerList() const
{
    return {AIActionMapWidget::tr("Add Project"), AIActionMapWidget::tr("Add Project from Template..."), AIActionMapWidget::tr("Add Context")};
}

// The cases follow the row order of focusActionPickerList. The result is 0 whichever row was
// chosen, and also for an index that matches no row.
int TaskViewSurfaceFace::focusActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        self().m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    case 1:
        self().m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    case 2:
        self().m_commands->callOperation("addContext(bool)", Q_ARG(bool, false));
        break;
    default:
        break;
    }
    return 0;
}

QStringList TaskViewSurfaceFace::projectsActionPickerList() const
{
    // The first four rows are fixed and the optional ones come last, so indices 0 to 3 mean the
    // same whether or not a project is selected.
    QStringList rows{AIActionMapWidget::tr("Add Project"), AIActionMapWidget::tr("Add Subproject"), AIActionMapWidget::tr("Add Project from Template..."),
                     AIActionMapWidget::tr("Add Context")};
    // Saving as a template and deleting need a real project to act on. Both rows come and go
    // together, which keeps them at 4 and 5, as the cases of projectsActionPickerSelectionChanged
    // expect.
    if (AIActionMapWidget::LibraryDock::isRealLibraryEntry(m_projectModel, selectedLibraryUID()))
        rows << AIActionMapWidget::tr("Save as Template...") << AIActionMapWidget::tr("Delete Project");
    return rows;
}

int TaskViewSurfaceFace::projectsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        self().m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    // Differs from row 0 only in the second argument, which asks for a subproject.
    case 1:
        self().m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, true));
        break;
    case 2:
        self().m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    case 3:
        self().m_commands->callOperation("addContext(bool)", Q_ARG(bool, false));
        break;
    // Rows 4 and 5 pass no UID with their operation, and the selection is not tested again here;
    // the list offered them only for a real entry.
    case 4:
        self().m_commands->callOperationLater(1, "_exportSelectedProject()");
        break;
    case 5:
        self().m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
        break;
    default:
        break;
    }
    return 0;
}

QStringList TaskViewSurfaceFace::contextsActionPickerList() const
{
    // Unlike the projects picker, this one has the subcontext at row 2 and no subproject row, so
    // the two handlers cannot share their index cases.
    QStringList rows{AIActionMapWidget::tr("Add Project"), AIActionMapWidget::tr("Add Project from Template..."), AIActionMapWidget::tr("Add Subcontext")};
    if (AIActionMapWidget::LibraryDock::isRealLibraryEntry(m_contextModel, selectedLibraryUID()))
        rows << AIActionMapWidget::tr("Delete Context");
    return rows;
}

int TaskViewSurfaceFace::contextsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        self().m_commands->callOperation("addProject(int,bool)", Q_ARG(int, 0), Q_ARG(bool, false));
        break;
    case 1:
        self().m_commands->callOperationLater(50, "_addProjectFromTemplateOnMobile()");
        break;
    // The true argument makes this the subcontext variant; the other two pickers call the same
    // operation with false.
    case 2:
        self().m_commands->callOperation("addContext(bool)", Q_ARG(bool, true));
        break;
    case 3:
        self().m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
        break;
    default:
        break;
    }
    return 0;
}

// ---- Task, project and context actions -------------------------------------------------

QList<QObject *> TaskViewSurfaceFace::taskAutomateActionList() const
{
    // Each row carries a key beside its translated text, and
    // taskAutomateActionListSelectionChanged compares only the key. Rows can therefore be moved or
    // inserted without renumbering, but a key must be spelled the same in both places.
    QList<QObject *> rows{pickerRow(AIActionMapWidget::tr("Add Subtask"), "ADD_SUBTASK"), pickerRow(AIActionMapWidget::tr("Duplicate Task"), "TASK_DUPLICATE")};
    // Lists that gather tasks of many projects lead to the task's project.
    const bool gathered = m_currentProjectLoadFlag == TaskViewParameters::ContextView
                          || (m_currentProjectLoadFlag == TaskViewParameters::ProjectView
                              && ReservedUids::isInternal(m_currentProjectUID));
    // A context view always gets this row, a project view only when its UID is an internal one.
    // The list then has eight entries, separators included, instead of six.
    if (gathered)
        rows << pickerSeparator() << pickerRow(AIActionMapWidget::tr("Go to Project"), "GO_TO_PROJECT");
    rows << pickerSeparator() << pickerRow(AIActionMapWidget::tr("Convert to Project"), "TASK_CONVERT_TO_PROJECT") << pickerSeparator()
         << pickerRow(AIActionMapWidget::tr("Delete"), "TASK_DELETE");
    return rows;
}

// Dispatches on the key of the chosen row; a key that matches none of the branches changes
// nothing.
void TaskViewSurfaceFace::taskAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("ADD_SUBTASK")) {
        self().m_commands->callOperation("qmlAddButtonPressed(bool)", Q_ARG(bool, false));
    } else if (action == QLatin1String("TASK_DUPLICATE")) {
        duplicateCurrentItem(false);
    } else if (action == QLatin1String("GO_TO_PROJECT")) {
        // The project comes from the inspector item in the scene, not from the list shown, since a
        // gathered list has no single project. Without that item the choice is dropped.
        const QQuickItem *inspector = sceneItem(kInspector);
        if (!inspector)
            return;
        const QString uid = InspectorItem::projectUidOf(inspector);
        self().m_commands->callOperation("goToProject(QString)", Q_ARG(QString, uid));
    } else if (action == QLatin1String("TASK_CONVERT_TO_PROJECT")) {
        emit convertItemToProjectRequested(QString());
    } else if (action == QLatin1String("TASK_DELETE")) {
        self().m_commands->callOperation("qmlDeleteButtonPressed()");
    }
}

QList<QObject *> TaskViewSurfaceFace::projectAutomateActionList() const
{
    return {pickerRow(AIActionMapWidget::tr("Save as Template"), "PROJECT_SAVE_AS_TEMPLATE"), pickerRow(AIActionMapWidget::tr("Delete"), "PROJECT_DELETE")};
}

void TaskViewSurfaceFace::projectAutomateActionListSelectionChanged(const QString &action)
{
    // Same operations and delays as rows 4 and 5 of the projects picker, so a change to one path
    // usually belongs in the other as well.
    if (action == QLatin1String("PROJECT_SAVE_AS_TEMPLATE"))
        self().m_commands->callOperationLater(1, "_exportSelectedProject()");
    else if (action == QLatin1String("PROJECT_DELETE"))
        self().m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
}

QList<QObject *> TaskViewSurfaceFace::contextAutomateActionList() const
{
    return {pickerRow(AIActionMapWidget::tr("Delete"), "CONTEXT_DELETE")};
}

void TaskViewSurfaceFace::contextAutomateActionListSelectionChanged(const QString &action)
{
    // Contexts and projects are deleted through the same operation, which is given neither a UID
    // nor a kind.
    if (action == QLatin1String("CONTEXT_DELETE"))
        self().m_commands->callOperationLater(50, "_deleteSelectedItemFromLibrary()");
}

int TaskViewSurfaceFace::focusActionPickerListSize() const
{
    // The size is counted from a freshly built list, so it cannot drift from the rows; here it is
    // 3 every time.
    return focusActionPickerList().size();
}

int TaskViewSurfaceFace::projectsActionPickerListSize() const
{
    // Gives 4, or 6 while a real project is selected, so a size read earlier can be out of date
    // once the selection changes.
    return projectsActionPickerList().size();
}

int TaskViewSurfaceFace::contextsActionPickerListSize() const
{
    // Gives 3, or 4 while a real context is selected.
    return contextsActionPickerList().size();
}
