// Projects and contexts of the library: added, renamed, recounted and
// deleted with their sub-entries after a question.

#include "app/appcontext.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/librarydock.h"

#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QTimer>

namespace {

// Hue set on every project that addProject and addSubprojectForProject make; new contexts get
// none.
constexpr int kProjectHue = 165;

} // namespace

// ---- Adding -------------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::addContext(bool createAsSubcontext)
{
    // Adds an untitled context, selects it and opens its name for editing. Without a context tree
    // nothing happens, and the tab is not switched either.
    if (!m_view.contextModel())
        return;
    // An invalid index stands for the root of the tree, so the context goes to the top level
    // unless a selected context is found below.
    QModelIndex parent;
    // Read before the switch to tab 2. The selection counts as a parent only if it was made in the
    // context list; a UID picked in another tab does not belong to this tree.
    const int tab = selectedLibraryTab();
    if (createAsSubcontext && tab == 2) {
        const QString uid = selectedLibraryUID();
        if (!uid.isEmpty())
            parent = m_view.contextModel()->indexForUID(uid);
    }
    if (tab != 2)
        selectLibraryTab(2);
    const QString newUID = m_view.contextModel()->appendRowAsChildReturningUID(
        1, parent, AIActionMapWidget::tr("untitled"), QString(), QStringLiteral("C"), 0);
    // The tree is read again whether or not a row was added; only then is an empty UID taken as a
    // failed insert.
    m_view.contextModel()->reloadProjects();
    if (newUID.isEmpty())
        return;
    // editCurrentProject takes no UID and works on the current entry, so the new context has to be
    // made current before it is called.
    m_view.setCurrentProjectUID(newUID, 1);
    contextSelectionChanged(newUID, true);
    m_view.editCurrentProject();
}

// The plain form adds at the top level, whatever is selected.
void AIActionMapWidget::LibraryDock::addContext()
{
    addContext(false);
}

// Works like addContext, but on the project tree in tab 1, and it also stores the category and
// sets a colour. The parent comes from the selection only if the caller asked for a sub-project
// and tab 1 was open already; otherwise the project goes to the top level.
void AIActionMapWidget::LibraryDock::addProject(int category, bool createAsSubproject)
{
    if (!m_view.projectModel())
        return;
    QModelIndex parent;
    // Kept from before the switch: after selectLibraryTab(1) the check could no longer tell where
    // the selection was made.
    const int tab = selectedLibraryTab();
    if (createAsSubproject && tab == 1) {
        const QString uid = selectedLibraryUID();
        if (!uid.isEmpty())
            parent = m_view.projectModel()->indexForUID(uid);
    }
    if (tab != 1)
        selectLibraryTab(1);
    const QString newUID = m_view.projectModel()->appendRowAsChildReturningUID(
        1, parent, AIActionMapWidget::tr("untitled"), QString(), QStringLiteral("P"), category);
    m_view.projectModel()->reloadProjects();
    if (newUID.isEmpty())
        return;
    // The colour is a separate write after the insert. If it fails, this is only logged and the
    // project stays, without the preset hue.
    if (m_view.model() && !m_view.model()->setProjectHueForProjectUID(newUID, kProjectHue))
        qCDebug(lcUiTaskview) << "no colour for the new project" << newUID;
    // Selected first, because editCurrentProject edits whatever is current.
    projectSelectionChanged(newUID, true);
    m_view.editCurrentProject();
}

void AIActionMapWidget::LibraryDock::addProject()
{
    addProject(0, false);
}

// Adds a project with a given title and returns its UID, or an empty string if there is no project
// tree or the insert failed. Unlike addProject it leaves the tab and the selection alone and opens
// no editor, so a caller can go on working with the returned UID.
QString AIActionMapWidget::LibraryDock::addSubprojectForProject(const QString &uid, const QString &title)
{
    if (!m_view.projectModel())
        return {};
    // An empty UID means the selected entry. With A selected, an empty uid adds below A; with
    // nothing selected the parent index stays invalid and the project goes to the top level.
    const QString parentUID = uid.isEmpty() ? selectedLibraryUID() : uid;
    const QModelIndex parent = parentUID.isEmpty() ? QModelIndex() : m_view.projectModel()->indexForUID(parentUID);
    const QString newUID =
        m_view.projectModel()->appendRowAsChildReturningUID(1, parent, title, QString(), QStringLiteral("P"), 0);
    m_view.projectModel()->reloadProjects();
    if (!newUID.isEmpty() && m_view.model() && !m_view.model()->setProjectHueForProjectUID(newUID, kProjectHue))
        qCDebug(lcUiTaskview) << "no colour for the new project" << newUID;
    return newUID;
}

// ---- Titles and counts ---------------------------------------------------------

void AIActionMapWidget::LibraryDock::updateProjectTitle(const QString &uid, const QString &title)
{
    // Writes the title through the project tree, then brings the other places that show it up to
    // date. A UID the tree does not hold changes nothing.
    if (!m_view.projectModel())
        return;
    const QModelIndex index = m_view.projectModel()->indexForUID(uid);
    if (!index.isValid())
        return;
    // The title lies in column 0, so the sibling is taken there whatever column the found index
    // has.
    m_view.projectModel()->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    // A project can have a second row in the focus tree. That row is only reloaded and never
    // handed the title, so the write above has to come first.
    if (m_view.focusModel()) {
        const QModelIndex focus = m_view.focusModel()->indexForUID(uid);
        if (focus.isValid())
            m_view.focusModel()->reloadIndex(focus);
    }
    // The shown list is read again, not only drawn again: a sub-project's
    // section row holds the name as it was loaded.
    m_view.m_build->rereadShownList();
}

void AIActionMapWidget::LibraryDock::updateContextTitle(const QString &uid, const QString &title)
{
    // Same course as updateProjectTitle, but without the focus step, as only the context tree is
    // looked up here.
    if (!m_view.contextModel())
        return;
    const QModelIndex index = m_view.contextModel()->indexForUID(uid);
    if (!index.isValid())
        return;
    m_view.contextModel()->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    m_view.m_build->rereadShownList();
}

void AIActionMapWidget::LibraryDock::updateProjectCounterForUID(const QString &uid)
{
    // The inbox has a counter of its own on the view and is not looked up in the trees.
    if (uid == ReservedUids::kInbox) {
        m_view.updateInboxCounter();
        return;
    }
    // A project may stand in both trees, and each row keeps its own count. A missing tree or row
    // is skipped without ending the loop, so the other one is still updated.
    for (ProjectListModel *library : {m_view.projectModel(), m_view.focusModel()}) {
        if (!library)
            continue;
        const QModelIndex index = library->indexForUID(uid);
        if (index.isValid())
            library->updateCountForIndex(index);
    }
}

void AIActionMapWidget::LibraryDock::updateContextCounterForUID(const QString &uid)
{
    if (!m_view.contextModel())
        return;
    const QModelIndex index = m_view.contextModel()->indexForUID(uid);
    if (index.isValid())
        m_view.contextModel()->updateCountForIndex(index);
}

QString AIActionMapWidget::LibraryDock::projectCounterForUID(const QString &uid) const
{
    // Takes the number from the project's row if there is one, which saves a count in the
    // database.
    if (m_view.projectModel()) {
        const QModelIndex index = m_view.projectModel()->indexForUID(uid);
        // The cell goes through text to a number and back, so the result is always a number: "12"
        // stays "12", and an empty cell gives "0".
        if (index.isValid())
            return QString::number(
                index.sibling(index.row(), ProjectListModel::CountColumn).data().toString().toInt());
    }
    // Reached for a UID without a row in the project tree, or when there is no such tree. The
    // items are then counted in the database at the protection level now unlocked.
    return QString::number(
        ProjectListModel::countItemsForProject(uid, authenticationLevel, AppContext::instance().database())
            .toInt());
}

// ---- Deleting ------------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::deleteContext(const QString &uid)
{
    // Deletes at once if the context has neither tasks nor sub-contexts; otherwise it asks first
    // and names what else is affected. The tasks themselves are kept and only lose the assignment.
    if (!m_view.contextModel() || uid.isEmpty())
        return;
    const QStringList links = m_view.contextModel()->getTasksUIDListForContextUID(uid);
    const QStringList subs = m_view.contextModel()->getSubcontextUIDListForContextUID(uid);
    if (links.isEmpty() && subs.isEmpty()) {
        _deleteContext(uid);
        return;
    }
    const QString name = m_view.model() ? m_view.model()->getContextNameForContextUID(uid) : QString();
    const QString title = AIActionMapWidget::tr("Delete Context") + QStringLiteral(" '") + name + QStringLiteral("'");
    QString detail;
    // Both lists empty was handled above, so three cases remain. With 0 tasks and 2 sub-contexts
    // the first text applies, with 3 tasks and 0 sub-contexts the second, and with both the last.
    if (!subs.isEmpty() && links.isEmpty())
        detail = AIActionMapWidget::tr("This Context contains Sub-Contexts that will also be deleted.");
    else if (subs.isEmpty())
        detail = AIActionMapWidget::tr(
            "This Context is still assigned to Items. The context assignments will also be removed. The "
            "items can still be accessed through their Project.");
    else
        detail = AIActionMapWidget::tr(
            "This Context is still assigned to Items and has Sub-Contexts. The context assignments will be "
            "removed and Sub-Contexts deleted. The items can still be accessed through their Project.");
    const QString informative = AIActionMapWidget::tr("Do you really want to permanently delete the selected Context? ")
                                + AIActionMapWidget::tr("This action cannot be undone.") + QStringLiteral("<br><br>")
                                + detail;
    // Only the result 1, the delete button, goes on; any other result leaves the context as it is.
    if (XAQMLHelper().execDialogForApplication(title, title, informative, QString(), QString(),
                                               AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Delete Context"))
        == 1)
        _deleteContext(uid);
}

// Deletes without asking, so callers must have settled the question before.
void AIActionMapWidget::LibraryDock::_deleteContext(const QString &uid)
{
    if (!m_view.contextModel() || uid.isEmpty())
        return;
    if (!m_view.contextModel()->deleteContextTree(uid))
        qCWarning(lcUiTaskview) << "the context was not deleted" << uid;
    // Read again even after a failed deletion, so that the tree shows what the database really
    // holds.
    m_view.contextModel()->fullReloadFromDB();
    // The deleted context, or one below it, may have been the list on show, so the inbox takes its
    // place.
    projectSelectionChanged(ReservedUids::kInbox, false);
}

// The counterpart of deleteContext, with one difference that matters: the tasks of a project are
// deleted with it. The items looked up here are the undeleted ones, so a project without these and
// without sub-projects goes without a question.
void AIActionMapWidget::LibraryDock::deleteProject(const QString &uid)
{
    if (!m_view.projectModel() || uid.isEmpty())
        return;
    const QStringList items = m_view.projectModel()->getUndeletedTasksForProjectUID(uid);
    const QStringList subs = m_view.projectModel()->getSubprojectUIDListForProjectUID(uid);
    if (items.isEmpty() && subs.isEmpty()) {
        _deleteProject(uid);
        return;
    }
    const QString name = m_view.model() ? m_view.model()->getProjectNameForProjectUID(uid, true) : QString();
    const QString title = AIActionMapWidget::tr("Delete Project") + QStringLiteral(" '") + name + QStringLiteral("'");
    QString detail;
    // As for contexts, the case of two empty lists has already returned, so an empty subs means
    // here that there are items.
    if (!subs.isEmpty() && items.isEmpty())
        detail = AIActionMapWidget::tr("This Project contains Sub-Projects that will also be deleted.");
    else if (subs.isEmpty())
        detail = AIActionMapWidget::tr("This Project still has items. All items in this project will also be deleted.");
    else
        detail =
            AIActionMapWidget::tr("This Project still has items and Sub-Projects. All items in this project and all "
                                  "Sub-Projects will also be deleted.");
    const QString informative = AIActionMapWidget::tr("Do you really want to permanently delete the selected Project? ")
                                + AIActionMapWidget::tr("This action cannot be undone.") + QStringLiteral("<br><br>")
                                + detail;
    if (XAQMLHelper().execDialogForApplication(title, title, informative, QString(), QString(),
                                               AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Delete Project"))
        == 1)
        _deleteProject(uid);
}

void AIActionMapWidget::LibraryDock::_deleteProject(const QString &uid)
{
    if (!m_view.projectModel() || uid.isEmpty())
        return;
    if (!m_view.projectModel()->deleteProjectTree(uid))
        qCWarning(lcUiTaskview) << "the project was not deleted" << uid;
    m_view.projectModel()->fullReloadFromDB();
    // The focus tree can hold rows for the deleted project or its sub-projects, so it is reloaded
    // too.
    if (m_view.focusModel())
        m_view.focusModel()->reloadFocuses();
    projectSelectionChanged(ReservedUids::kInbox, false);
}

void AIActionMapWidget::LibraryDock::deleteProjectFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    // The UID waits in a member until the timer fires, and the call returns before anything is
    // deleted or asked. With the view as the timer's context, nothing runs once the view is gone.
    pendingProjectDeletion = uid;
    QTimer::singleShot(50, &m_view, [this] { _deleteProjectFromLibrary(); });
}

void AIActionMapWidget::LibraryDock::deleteContextFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    pendingContextDeletion = uid;
    QTimer::singleShot(50, &m_view, [this] { _deleteContextFromLibrary(); });
}

void AIActionMapWidget::LibraryDock::_deleteContextFromLibrary()
{
    // Returns only when the question, if there was one, has been answered; edit mode ends after
    // that, whatever the answer.
    deleteContext(pendingContextDeletion);
    QmlCall::invoke(m_view._sceneRoot, "endEditMode");
}

void AIActionMapWidget::LibraryDock::_deleteProjectFromLibrary()
{
    // Copied, so that the deletion and the signal name the same project even if the member changes
    // while the question is open.
    const QString uid = pendingProjectDeletion;
    deleteProject(uid);
    emit m_view.projectInvalidated(uid);
    QmlCall::invoke(m_view._sceneRoot, "endEditMode");
}

void AIActionMapWidget::LibraryDock::deleteSelectedItemFromLibrary()
{
    // No UID is stored here: the selection is read when the timer fires, so the entry selected at
    // that moment counts.
    QTimer::singleShot(50, &m_view, &AIActionMapWidget::_deleteSelectedItemFromLibrary);
}

void AIActionMapWidget::LibraryDock::_deleteSelectedItemFromLibrary()
{
    const QString type = selectedLibraryTypeIdentifier();
    const QString uid = selectedLibraryUID();
    if (!uid.isEmpty()) {
        // The type decides which tree is meant. Fixed lists can carry the type "P" as well, so
        // reserved UIDs are kept away from deleteProject. With no selection or another type only
        // edit mode ends.
        if (type == QLatin1String("C"))
            deleteContext(uid);
        else if (type == QLatin1String("P") && !ReservedUids::isReservedUid(uid))
            deleteProject(uid);
    }
    QmlCall::invoke(m_view._sceneRoot, "endEditMode");
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewLibraryFace::addContext(bool createAsSubcontext)
{
    self().m_library->addContext(createAsSubcontext);
}

void TaskViewLibraryFace::addContext()
{
    self().m_library->addContext();
}

void TaskViewLibraryFace::addProject(int category, bool createAsSubproject)
{
    self().m_library->addProject(category, createAsSubproject);
}

void TaskViewLibraryFace::addProject()
{
    self().m_library->addProject();
}

// An empty result means that no project was added.
QString TaskViewLibraryFace::addSubprojectForProject(const QString &uid, const QString &title)
{
    return self().m_library->addSubprojectForProject(uid, title);
}

void TaskViewLibraryFace::updateProjectTitle(const QString &uid, const QString &title)
{
    self().m_library->updateProjectTitle(uid, title);
}

void TaskViewLibraryFace::updateContextTitle(const QString &uid, const QString &title)
{
    self().m_library->updateContextTitle(uid, title);
}

void TaskViewLibraryFace::updateProjectCounterForUID(const QString &uid)
{
    self().m_library->updateProjectCounterForUID(uid);
}

void TaskViewLibraryFace::updateContextCounterForUID(const QString &uid)
{
    self().m_library->updateContextCounterForUID(uid);
}

QString TaskViewLibraryFace::projectCounterForUID(const QString &uid) const
{
    return self().m_library->projectCounterForUID(uid);
}

void TaskViewLibraryFace::deleteContext(const QString &uid)
{
    self().m_library->deleteContext(uid);
}

void TaskViewLibraryFace::deleteProject(const QString &uid)
{
    self().m_library->deleteProject(uid);
}

void TaskViewLibraryFace::deleteProjectFromLibrary(const QString &uid)
{
    self().m_library->deleteProjectFromLibrary(uid);
}

void TaskViewLibraryFace::deleteContextFromLibrary(const QString &uid)
{
    self().m_library->deleteContextFromLibrary(uid);
}

void TaskViewLibraryFace::deleteSelectedItemFromLibrary()
{
    self().m_library->deleteSelectedItemFromLibrary();
}

// A member of the view because the timer in deleteSelectedItemFromLibrary takes it by its address
// there.
void TaskViewLibraryFace::_deleteSelectedItemFromLibrary()
{
    self().m_library->_deleteSelectedItemFromLibrary();
}
