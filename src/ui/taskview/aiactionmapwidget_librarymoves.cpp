// The library's remaining commands: the bulk actions on all tasks, the
// database switch, re-parenting projects and contexts, moving a task with
// its subtasks into another project, and the preferences and backstage
// requests.

#include "app/appcontext.h"
#include "data/xadbhelper.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/librarydock.h"

#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QTimer>

namespace {

const QString kDashboardLibrarymoves = ReservedUids::kProjectDashboard;
const QString kDeleted = ReservedUids::kTrash;
const QString kCompleted = ReservedUids::kCompleted;

// The pending task move and preferences section, shared by every view: a
// second request before the deferred run replaces the first.
QString _moveItemToProject_itemuid;
QString _moveItemToProject_projectuid;
QString _moveItemToProject_oldprojectuid;
bool _moveItemToProject_disableReload = false;
QString _preloadPreferencesSection = QStringLiteral("GENERAL");

} // namespace

// ---- Bulk actions ------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::emptyTrash()
{
    if (!m_view.projectModel())
        return;
    if (!m_view.projectModel()->emptyTrash())
        qCWarning(lcUiTaskview) << "the trash was not emptied";
    emit m_view.itemCountInListChanged(QString(), kDeleted);
    if (m_view.model()) {
        const QString shown = m_view.model()->currentModelUID();
        if (shown == kCompleted || shown == kDeleted) {
            m_view.model()->reloadItems();
            m_view.reload(false);
        }
    }
}

void AIActionMapWidget::LibraryDock::moveAllCompletedToTrash()
{
    if (!m_view.projectModel())
        return;
    if (!m_view.projectModel()->moveAllCompletedToTrash())
        qCWarning(lcUiTaskview) << "the completed tasks were not trashed";
    emit m_view.itemCountInListChanged(QString(), kDeleted);
    emit m_view.itemCountInListChanged(QString(), kCompleted);
    // Any list may show completed tasks (ticked ones stay in place, and
    // projects keep a recently completed section): each is built again, so
    // that no task now in the trash stays in it.
    if (m_view.model()) {
        m_view.model()->reloadItems();
        m_view.reload(false);
    }
}

void AIActionMapWidget::LibraryDock::moveAllOverdueToToday()
{
    if (!m_view.projectModel())
        return;
    if (!m_view.projectModel()->moveAllOverdueToToday())
        qCWarning(lcUiTaskview) << "the overdue tasks were not moved";
    const QString shown = m_view.model() ? m_view.model()->currentModelUID() : QString();
    if (shown == ReservedUids::kNextSteps || shown == ReservedUids::kToday)
        emit m_view.itemListNeedsReload();
    else
        projectSelectionChanged(QStringLiteral("P"), true);
}

// ---- Database switch ----------------------------------------------------------------

void AIActionMapWidget::LibraryDock::dbConnectionDidChange()
{
    QTimer::singleShot(50, &m_view, [this] { _dbConnectionDidChange(); });
}

void AIActionMapWidget::LibraryDock::_dbConnectionDidChange()
{
    QSqlDatabase db = AppContext::instance().database();
    if (!db.isOpen() && !db.open())
        qCWarning(lcUiTaskview) << "the main database does not open";
    for (ProjectListModel *model :
         {m_view.focusModel(), m_view.projectModel(), m_view.contextModel()})
        if (model)
            model->reloadItems(db);
}

// ---- Re-parenting --------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::moveAIProjectToAIProject(const QString &parentProjectUID,
                                                              const QString &projectUID)
{
    if (!m_view.projectModel())
        return;
    if (!m_view.projectModel()->moveAIProjectUIDToAIProjectUID(parentProjectUID, projectUID)) {
        qCDebug(lcUiTaskview) << "project not moved" << projectUID << "below" << parentProjectUID;
        return;
    }
    // The list shown may be the new or the old parent, whose sections list
    // their sub-projects.
    m_view.m_build->rereadShownList();
}

void AIActionMapWidget::LibraryDock::moveAIContextToAIContext(const QString &parentContextUID,
                                                              const QString &contextUID)
{
    if (!m_view.contextModel())
        return;
    if (!m_view.contextModel()->moveAIContextUIDToAIContextUID(parentContextUID, contextUID)) {
        qCDebug(lcUiTaskview) << "context not moved" << contextUID << "below" << parentContextUID;
        return;
    }
    m_view.m_build->rereadShownList();
}

// ---- Moving a task into another project ------------------------------------------------

void AIActionMapWidget::LibraryDock::moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                                                           const QString &oldprojectuid, bool disableReload)
{
    _moveItemToProject_itemuid = itemUID;
    _moveItemToProject_projectuid = dropprojectuid;
    _moveItemToProject_oldprojectuid = oldprojectuid;
    _moveItemToProject_disableReload = disableReload;
    QTimer::singleShot(50, &m_view, [this] { _moveAIItemToAIProject(); });
}

void AIActionMapWidget::LibraryDock::_moveAIItemToAIProject()
{
    ActionModel *model = (m_view.model() && m_view.model()->currentModelUID() == kDashboardLibrarymoves)
                             ? m_view.m_interaction->modelForCurrentPanel()
                             : m_view.model();
    if (!model)
        return;
    const QString item = _moveItemToProject_itemuid;
    const QString target = _moveItemToProject_projectuid;
    const bool disableReload = _moveItemToProject_disableReload;
    const QString source = _moveItemToProject_oldprojectuid.isEmpty() ? model->getProjectUIDForActionUID(item)
                                                                      : _moveItemToProject_oldprojectuid;
    const QString oldParent = model->getSuperUIDForActionUID(item);

    // The task with all its subtasks in one unit of work; a target that is
    // not a live project (an archive, a review list, an unknown UID) is
    // refused and nothing is written, recorded or recounted.
    QStringList descendants;
    if (!model->moveTaskTreeToProject(item, target, &descendants)) {
        qCDebug(lcUiTaskview) << "task not moved" << item << "into" << target;
        return;
    }
    const QString newParent = model->getSuperUIDForActionUID(item);
    // Undo puts the task back into its project under its former parent.
    emit m_view.undoableActionTriggered(new UndoRedoObject(UndoRedoObject::NewParent, item, QStringLiteral("super_uid"),
                                                           oldParent, newParent, &m_view, QStringList{source, target}));

    const QStringList onScreen = model->getProjectsUIDListForModel();
    const bool needsReload = onScreen.contains(source) || onScreen.contains(target);
    if (!needsReload)
        m_view.reloadTask(item);
    if (source != target) {
        for (const QString &subtask : qAsConst(descendants)) {
            if (!needsReload || disableReload)
                m_view.reloadTask(subtask);
        }
    }
    if (needsReload && !disableReload) {
        model->reloadItems();
        QPointer<AIActionMapWidget> guarded(&m_view);
        QTimer::singleShot(50, &m_view, [guarded]() {
            if (guarded)
                guarded->reload();
        });
    }
    emit m_view.itemCountInListChanged(QString(), source);
    emit m_view.itemCountInListChanged(QString(), target);
}

// ---- Preferences and backstage --------------------------------------------------------

void AIActionMapWidget::LibraryDock::showPreferences(const QString &section)
{
    _preloadPreferencesSection = section;
    QTimer::singleShot(1, &m_view, [this] { _showPreferences(); });
}

void AIActionMapWidget::LibraryDock::_showPreferences()
{
    emit m_view.requestShowPreferences(_preloadPreferencesSection);
}

void AIActionMapWidget::LibraryDock::hidePreferences()
{
    emit m_view.requestHidePreferences();
}

void AIActionMapWidget::LibraryDock::showBackstage(const QString &preselect)
{
    // The backstage opens where it was; the preselection is not passed on.
    Q_UNUSED(preselect)
    QmlCall::invoke(m_view._sceneRoot, "showRibbonBackstage");
}

void AIActionMapWidget::LibraryDock::hideBackstage()
{
    QmlCall::invoke(m_view._sceneRoot, "hideRibbonBackstage");
}

void AIActionMapWidget::LibraryDock::reloadBackstageSettingsForCalendar()
{
    QQuickItem *backstage = m_view.sceneItem("mapExtRibbonBackstage");
    if (!backstage || !backstage->isVisible())
        return;
    QmlCall::invoke(backstage, "reloadSettingsForCalendar");
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewLibraryFace::emptyTrash()
{
    self().m_library->emptyTrash();
}

void TaskViewLibraryFace::moveAllCompletedToTrash()
{
    self().m_library->moveAllCompletedToTrash();
}

void TaskViewLibraryFace::moveAllOverdueToToday()
{
    self().m_library->moveAllOverdueToToday();
}

void TaskViewLibraryFace::dbConnectionDidChange()
{
    self().m_library->dbConnectionDidChange();
}

void TaskViewLibraryFace::moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID)
{
    self().m_library->moveAIProjectToAIProject(parentProjectUID, projectUID);
}

void TaskViewLibraryFace::moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID)
{
    self().m_library->moveAIContextToAIContext(parentContextUID, contextUID);
}

void TaskViewLibraryFace::moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                                                const QString &oldprojectuid, bool disableReload)
{
    self().m_library->moveAIItemToAIProject(itemUID, dropprojectuid, oldprojectuid, disableReload);
}

void TaskViewLibraryFace::showPreferences(const QString &section)
{
    self().m_library->showPreferences(section);
}

void TaskViewLibraryFace::hidePreferences()
{
    self().m_library->hidePreferences();
}

void TaskViewLibraryFace::showBackstage(const QString &preselect)
{
    self().m_library->showBackstage(preselect);
}

void TaskViewLibraryFace::hideBackstage()
{
    self().m_library->hideBackstage();
}

void TaskViewLibraryFace::reloadBackstageSettingsForCalendar()
{
    self().m_library->reloadBackstageSettingsForCalendar();
}
