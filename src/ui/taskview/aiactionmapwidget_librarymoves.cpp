// The library's remaining commands: the bulk actions on all tasks, the
// database switch, re-parenting projects and contexts, moving a task with
// its subtasks into another project, and the preferences and backstage
// requests.

#include "app/appcontext.h"
#include "data/xadbhelper.h"
#include "ui/taskview/aiactionmapwidget.h"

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

void AIActionMapWidget::emptyTrash()
{
    if (!m_projectModel)
        return;
    if (!m_projectModel->emptyTrash())
        qCWarning(lcUiTaskview) << "the trash was not emptied";
    emit itemCountInListChanged(QString(), kDeleted);
    if (m_model) {
        const QString shown = m_model->currentModelUID();
        if (shown == kCompleted || shown == kDeleted) {
            m_model->reloadItems();
            reload(false);
        }
    }
}

void AIActionMapWidget::moveAllCompletedToTrash()
{
    if (!m_projectModel)
        return;
    if (!m_projectModel->moveAllCompletedToTrash())
        qCWarning(lcUiTaskview) << "the completed tasks were not trashed";
    emit itemCountInListChanged(QString(), kDeleted);
    emit itemCountInListChanged(QString(), kCompleted);
    if (m_model) {
        const QString shown = m_model->currentModelUID();
        if (shown == kCompleted || shown == kDeleted) {
            m_model->reloadItems();
            reload(false);
        }
    }
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    if (!m_projectModel)
        return;
    if (!m_projectModel->moveAllOverdueToToday())
        qCWarning(lcUiTaskview) << "the overdue tasks were not moved";
    const QString shown = m_model ? m_model->currentModelUID() : QString();
    if (shown == ReservedUids::kNextSteps || shown == ReservedUids::kToday)
        emit itemListNeedsReload();
    else
        projectSelectionChanged(QStringLiteral("P"), true);
}

// ---- Database switch ----------------------------------------------------------------

void AIActionMapWidget::dbConnectionDidChange()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_dbConnectionDidChange);
}

void AIActionMapWidget::_dbConnectionDidChange()
{
    QSqlDatabase db = AppContext::instance().database();
    if (!db.isOpen() && !db.open())
        qCWarning(lcUiTaskview) << "the main database does not open";
    for (ProjectListModel *model : {m_focusModel.data(), m_projectModel.data(), m_contextModel.data()})
        if (model)
            model->reloadItems(db);
}

// ---- Re-parenting --------------------------------------------------------------------

void AIActionMapWidget::moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID)
{
    if (m_projectModel && !m_projectModel->moveAIProjectUIDToAIProjectUID(parentProjectUID, projectUID))
        qCDebug(lcUiTaskview) << "project not moved" << projectUID << "below" << parentProjectUID;
}

void AIActionMapWidget::moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID)
{
    if (m_contextModel && !m_contextModel->moveAIContextUIDToAIContextUID(parentContextUID, contextUID))
        qCDebug(lcUiTaskview) << "context not moved" << contextUID << "below" << parentContextUID;
}

// ---- Moving a task into another project ------------------------------------------------

void AIActionMapWidget::moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                                              const QString &oldprojectuid, bool disableReload)
{
    _moveItemToProject_itemuid = itemUID;
    _moveItemToProject_projectuid = dropprojectuid;
    _moveItemToProject_oldprojectuid = oldprojectuid;
    _moveItemToProject_disableReload = disableReload;
    QTimer::singleShot(50, this, &AIActionMapWidget::_moveAIItemToAIProject);
}

void AIActionMapWidget::_moveAIItemToAIProject()
{
    ActionModel *model = (m_model && m_model->currentModelUID() == kDashboardLibrarymoves) ? modelForCurrentPanel() : m_model.data();
    if (!model)
        return;
    const QString item = _moveItemToProject_itemuid;
    const QString target = _moveItemToProject_projectuid;
    const bool disableReload = _moveItemToProject_disableReload;
    const QString source =
        _moveItemToProject_oldprojectuid.isEmpty() ? model->getProjectUIDForActionUID(item) : _moveItemToProject_oldprojectuid;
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
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::NewParent, item, QStringLiteral("super_uid"),
                                                    oldParent, newParent, this, QStringList{source, target}));

    const QStringList onScreen = model->getProjectsUIDListForModel();
    const bool needsReload = onScreen.contains(source) || onScreen.contains(target);
    if (!needsReload)
        reloadTask(item);
    if (source != target) {
        for (const QString &subtask : qAsConst(descendants)) {
            if (!needsReload || disableReload)
                reloadTask(subtask);
        }
    }
    if (needsReload && !disableReload) {
        model->reloadItems();
        QPointer<AIActionMapWidget> guarded(this);
        QTimer::singleShot(50, this, [guarded]() {
            if (guarded)
                guarded->reload();
        });
    }
    emit itemCountInListChanged(QString(), source);
    emit itemCountInListChanged(QString(), target);
}

// ---- Preferences and backstage --------------------------------------------------------

void AIActionMapWidget::showPreferences(const QString &section)
{
    _preloadPreferencesSection = section;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showPreferences);
}

void AIActionMapWidget::_showPreferences()
{
    emit requestShowPreferences(_preloadPreferencesSection);
}

void AIActionMapWidget::hidePreferences()
{
    emit requestHidePreferences();
}

void AIActionMapWidget::showBackstage(const QString &preselect)
{
    // The backstage opens where it was; the preselection is not passed on.
    Q_UNUSED(preselect)
    QmlCall::invoke(_sceneRoot, "showRibbonBackstage");
}

void AIActionMapWidget::hideBackstage()
{
    QmlCall::invoke(_sceneRoot, "hideRibbonBackstage");
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    QQuickItem *backstage = sceneItem("mapExtRibbonBackstage");
    if (!backstage || !backstage->property("visible").toBool())
        return;
    QmlCall::invoke(backstage, "reloadSettingsForCalendar");
}
