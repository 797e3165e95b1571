// The filters of the shown list and the view toggles behind them: search,
// the task kinds, completed tasks, task structure, sub-folders shown in place,
// the dashboard scope and the access level; each change reloads the list once.

#include "ui/tasklist/aiactiondockwidget.h"

#include "core/reserveduids.h"
#include "core/taskviewparameters.h"

namespace {

const QString kDashboardFilters = ReservedUids::kProjectDashboard;

} // namespace

bool AIActionDockWidget::showCompleted() const
{
    return m_completedFilter & 2;
}

bool AIActionDockWidget::showTaskStructure() const
{
    return m_hideStructure == 0;
}

bool AIActionDockWidget::showInPlaceSubprojects() const
{
    return m_inPlaceSubfolders & 1;
}

bool AIActionDockWidget::showInPlaceSubcontexts() const
{
    return m_inPlaceSubfolders & 2;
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

bool AIActionDockWidget::showInPlaceSubprojectsMenuEnabled() const
{
    return m_inPlaceSubfoldersMenuEnabled;
}

bool AIActionDockWidget::showInPlaceSubcontextsMenuEnabled() const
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

void AIActionDockWidget::startSearch()
{
    emit filtersChanged();
}

void AIActionDockWidget::resetSearch(bool reload)
{
    m_view->setSearchText(QString());
    m_view->deactivateSearch();
    if (reload)
        emit filtersChanged();
}

void AIActionDockWidget::resetSearch()
{
    resetSearch(true);
}

// The setters below rebuild the list only for a value that differs from the
// one in force: the main window hands the same value back after it has set
// its menu check mark, and that must not cost a second rebuild.

void AIActionDockWidget::updateAIDByMenuSelection(bool showAction, bool showInformation,
                                                  bool showDecision, bool showIntelligentAction)
{
    const int aidflag = (showAction ? 1 : 0) + (showInformation ? 2 : 0) + (showDecision ? 4 : 0)
                        + (showIntelligentAction ? 8 : 0);
    if (aidflag == m_view->aidflag())
        return;
    m_view->setAidflag(aidflag);
    m_view->updateRibbonAIDFilterIcon();
    emit filtersChanged();
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    const int filter = showCompleted ? 3 : 1;
    if (filter == m_completedFilter)
        return;
    m_completedFilter = filter;
    emit filtersChanged();
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showStructure)
{
    const int hide = showStructure ? 0 : 1;
    if (hide == m_hideStructure)
        return;
    m_hideStructure = hide;
    emit filtersChanged();
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects,
                                                                bool showSubcontexts)
{
    const int bits = (showSubprojects ? 1 : 0) + (showSubcontexts ? 2 : 0);
    if (bits == m_inPlaceSubfolders)
        return;
    m_inPlaceSubfolders = bits;
    emit filtersChanged();
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    m_dashboardScope = scope;
}

void AIActionDockWidget::scopebarSelectionChanged()
{
    emit filtersChanged();
}

void AIActionDockWidget::scopebarFilterChanged()
{
    emit filtersChanged();
}

void AIActionDockWidget::updateTopView()
{
    // The top bar is the task view's: it is refilled, told whether the list
    // is a joined project the user may only read or manages, and its totals
    // are cleared. The calls are noted (recordedCalls()) for the tests that
    // follow their order.
    const bool shared = m_loadFlag == TaskViewParameters::SharedProjectView;
    const bool readOnly = shared && m_memberType == 0;
    const bool manager = shared && m_memberType == 1;
    const auto mode = [](const char *member, bool on) -> QString {
        return QLatin1String(member) + QLatin1Char(':') + (on ? QLatin1String("true") : QLatin1String("false"));
    };
    m_recordedCalls << QStringLiteral("initTopBar") << mode("setReadOnlyMode", readOnly)
                    << mode("setTeamMemberMode", readOnly) << mode("setProjectManagerMode", manager)
                    << QStringLiteral("updateTopViewTotals");
    if (!m_view)
        return;
    m_view->initTopBar();
    m_view->setReadOnlyMode(readOnly);
    m_view->setTeamMemberMode(readOnly);
    m_view->setProjectManagerMode(manager);
    m_view->updateTopViewTotals();
}

void AIActionDockWidget::toggleViewCompleted()
{
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

void AIActionDockWidget::eventForwarderQuickAddTriggered()
{
    emit previewQuickAdd();
}

void AIActionDockWidget::eventForwarderSelectionChanged(const QItemSelection &selected,
                                                        const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    emit itemSelectionChanged(QModelIndex(), false, false);
}

void AIActionDockWidget::eventForwarderShareTriggered()
{
    emit shareTriggered();
}

void AIActionDockWidget::setAuthenticationLevel(int level)
{
    setAuthenticationLevel(level, true);
}

void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)
{
    m_authenticationLevel = level;
    if (!reload)
        return;
    // The dashboard keeps its content, and the library is not told.
    if (m_selectionUID == kDashboardFilters)
        return;
    if (m_view)
        m_view->setLibraryAuthenticationLevel(level);
    emit filtersChanged();
}
