// Drag and drop in the library list. A project or a context dropped onto
// another entry of its tree hangs below that entry, and dropped onto the
// list's background goes to the top level. A task dragged from the task
// view onto a project moves into it with all its subtasks. Every other
// target is refused before anything is written, so the list can show
// which rows take a drop while the pointer is still moving.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "core/reserveduids.h"
#include "data/xadbhelper.h"
#include "model/library/projectlistmodel.h"
#include "ui/taskview/logging.h"

namespace {

const QString kInbox = ReservedUids::kInbox;
const QString kTask = QStringLiteral("task");
const QString kProjectKind = QStringLiteral("project");
const QString kContextKind = QStringLiteral("context");

} // namespace

bool AIActionMapWidget::LibraryDock::libraryAcceptsDrop(const QString &kind, const QString &draggedUID,
                                                        const QString &targetUID, const QString &targetType) const
{
    if (draggedUID.isEmpty() || ReservedUids::isReservedUid(draggedUID))
        return false;
    if (kind == kTask) {
        // The inbox is a project of its own; the other fixed lists are not.
        if (targetUID == kInbox)
            return true;
        return targetType == QLatin1String("P") && !targetUID.isEmpty() && !ReservedUids::isReservedUid(targetUID);
    }
    const bool project = kind == kProjectKind;
    if (!project && kind != kContextKind)
        return false;
    const ProjectListModel *model = project ? m_view.projectModel() : m_view.contextModel();
    if (!model)
        return false;
    // The background of the list: the top level.
    if (targetUID.isEmpty())
        return true;
    // Releasing a row where it was picked up moves nothing.
    if (targetUID == draggedUID || ReservedUids::isReservedUid(targetUID))
        return false;
    if (targetType != QLatin1String(project ? "P" : "C"))
        return false;
    return project ? !model->isProjectUIDSuperOfProjectUID(draggedUID, targetUID)
                   : !model->isContextUIDSuperOfContextUID(draggedUID, targetUID);
}

bool AIActionMapWidget::LibraryDock::dropOnLibraryEntry(const QString &kind, const QString &draggedUID,
                                                        const QString &targetUID, const QString &targetType,
                                                        const QString &sourceProjectUID)
{
    if (!libraryAcceptsDrop(kind, draggedUID, targetUID, targetType)) {
        qCDebug(lcUiTaskview) << "library drop refused" << kind << draggedUID << "onto" << targetUID;
        return false;
    }
    if (kind == kTask)
        moveAIItemToAIProject(draggedUID, targetUID, sourceProjectUID);
    else if (kind == kProjectKind)
        moveAIProjectToAIProject(targetUID, draggedUID);
    else
        moveAIContextToAIContext(targetUID, draggedUID);
    return true;
}

// What QML, the other controllers and the tests call on the view, handed on.

bool TaskViewLibraryFace::libraryAcceptsDrop(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                             const QString &targetType) const
{
    return self().m_library->libraryAcceptsDrop(kind, draggedUID, targetUID, targetType);
}

bool TaskViewLibraryFace::dropOnLibraryEntry(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                             const QString &targetType, const QString &sourceProjectUID)
{
    return self().m_library->dropOnLibraryEntry(kind, draggedUID, targetUID, targetType, sourceProjectUID);
}
