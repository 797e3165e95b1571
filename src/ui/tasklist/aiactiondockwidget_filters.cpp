#include "ui/tasklist/aiactiondockwidget.h"

#include "app/xaqmlhelper.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"

#include <QTimer>

namespace {

const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

} // namespace

bool AIActionDockWidget::showCompleted() const
{
    return m_completedFilter & 2;
}

bool AIActionDockWidget::showTaskStructure() const
{
    return m_hideStructure == 0;
}

bool AIActionDockWidget::showCompletedMenuEnabled() const
{
    return m_showCompletedMenuEnabled;
}

bool AIActionDockWidget::showTaskStructureMenuEnabled() const
{
    return m_showTaskStructureMenuEnabled;
}

bool AIActionDockWidget::showInPlaceSubfoldersMenuEnabled() const
{
    return m_inPlaceSubfoldersMenuEnabled;
}

bool AIActionDockWidget::shareMenuEnabled() const
{
    return m_shareMenuEnabled;
}

bool AIActionDockWidget::shareOnCloudMenuEnabled() const
{
    return m_shareOnCloudMenuEnabled;
}

int AIActionDockWidget::dashboardScope() const
{
    return m_dashboardScope;
}

int AIActionDockWidget::authenticationLevel() const
{
    return m_authenticationLevel;
}

int AIActionDockWidget::inPlaceSubfolders() const
{
    return m_inPlaceSubfolders;
}

void AIActionDockWidget::resetSearch(bool reload)
{
    m_view->setSearchText(QString());
    m_view->deactivateSearch();
    if (reload)
        reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::resetSearch()
{
    resetSearch(true);
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    m_completedFilter = showCompleted ? 3 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showStructure)
{
    m_hideStructure = showStructure ? 0 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects,
                                                                bool showSubcontexts)
{
    m_inPlaceSubfolders = (showSubprojects ? 1 : 0) + (showSubcontexts ? 2 : 0);
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    m_dashboardScope = scope;
}

void AIActionDockWidget::updateTopView()
{
    standIn(QStringLiteral("updateTopView"));
}

void AIActionDockWidget::toggleViewCompleted()
{
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

void AIActionDockWidget::deleteItemWithUID(const QString &uid)
{
    if (!m_model || uid.isEmpty())
        return;
    const QString projectUID = m_model->getProjectUIDForActionUID(uid);
    const QStringList contexts = m_model->getContextUIDListForActionUID(uid, QStringLiteral("ALL"));
    m_model->checkAndMarkAsDeleted(uid);
    refreshAfterTrashChange(uid, projectUID, contexts);
}

void AIActionDockWidget::undoDeleteItemWithUID(const QString &uid)
{
    if (!m_model || uid.isEmpty())
        return;
    const QString projectUID = m_model->getProjectUIDForActionUID(uid);
    const QStringList contexts = m_model->getContextUIDListForActionUID(uid, QStringLiteral("ALL"));
    m_model->undeleteItem(uid);
    refreshAfterTrashChange(uid, projectUID, contexts);
}

void AIActionDockWidget::refreshAfterTrashChange(const QString &uid, const QString &projectUID,
                                                 const QStringList &contextUIDs)
{
    const bool shown = projectUID == m_selectionUID
                       || (m_model && m_model->indexForUID(uid, QString()).isValid());
    if (shown)
        reloadWithFilterApplied(false, false);
    m_view->updateProjectCounterForUID(projectUID.isEmpty() ? QStringLiteral("GLOBAL INBOX")
                                                            : projectUID);
    m_view->updateProjectCounterForUID(QStringLiteral("GLOBAL DELETED"));
    for (const QString &context : contextUIDs)
        m_view->updateContextCounterForUID(context);
}

void AIActionDockWidget::delSelectedItem()
{
    m_view->delSelectedItem();
}

void AIActionDockWidget::setReviewDateForSelection(const QDateTime &reviewDate)
{
    if (!m_model)
        return;
    const QStringList uids = getUIDListForSelection();
    for (const QString &uid : uids) {
        const QString before = m_model->getReviewDateForItemUID(uid);
        if (m_model->setReviewDateForUID(reviewDate, uid))
            emit undoableActionTriggered(new UndoRedoObject(
                UndoRedoObject::Reschedule, uid, QStringLiteral("review_dt"), before,
                m_model->getReviewDateForItemUID(uid), nullptr, QVariant()));
    }
    QTimer::singleShot(10, this, qOverload<>(&AIActionDockWidget::reloadWithFilterApplied));
    emit itemDateChanged();
}

void AIActionDockWidget::updateDurationForSelection(const QString &duration)
{
    Q_UNUSED(duration)
    if (m_selectionUID == kDuration) {
        reloadWithFilterApplied(false, false);
        return;
    }
    for (const QString &uid : getUIDListForSelection())
        m_view->reloadTask(uid);
    m_view->currentListNeedsRecount();
}

void AIActionDockWidget::updateProgressForSelection(int progress)
{
    Q_UNUSED(progress)
    for (const QString &uid : getUIDListForSelection())
        m_view->reloadTask(uid);
    m_view->currentListNeedsRecount();
}

void AIActionDockWidget::eventForwarderQuickAddTriggered()
{
    emit previewQuickAdd();
}

void AIActionDockWidget::setAuthenticationLevel(int level)
{
    setAuthenticationLevel(level, true);
}

void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)
{
    m_authenticationLevel = level;
    if (reload
        && (m_selectionUID == kDashboard || m_selectionUID == kNextSteps
            || m_selectionUID == kDuration))
        reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::reloadAndRebuildFilter()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::reloadWithFilterAppliedSavePosition()
{
    reloadWithFilterApplied(false, true);
}

void AIActionDockWidget::emptyTrash()
{
    QTimer::singleShot(1, this, [this]() {
        XAQMLHelper dialogs;
        const int answer = dialogs.execDialogForApplication(
            tr("Empty Trash"), tr("Empty Trash"),
            tr("Do you really want to permanently delete all items from the Trash? This action "
               "cannot be undone."),
            QString(), QString(), tr("Cancel"), tr("Empty Trash"));
        ProjectListModel *library = m_view->projectModel();
        if (answer == 1 && library && library->emptyTrash())
            reloadWithFilterApplied(false, false);
    });
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
    QTimer::singleShot(1, this, [this]() {
        XAQMLHelper dialogs;
        const int answer = dialogs.execDialogForApplication(
            tr("Move all Completed items to Trash"), tr("Move all Completed items to Trash"),
            tr("Do you really want to move all Completed items to the Trash? This action cannot "
               "be undone."),
            QString(), QString(), tr("Cancel"), tr("Move to Trash"));
        ProjectListModel *library = m_view->projectModel();
        if (answer == 1 && library && library->moveAllCompletedToTrash())
            reloadWithFilterApplied(false, false);
    });
}
