// The action bar's buttons, their enabled and checked states and the
// forwards behind them; the search field and its filters; the scope bar's
// project and context filters. The state lives in CommandSurfaces
// (commandsurfaces.h).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "core/uiscale.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QTimer>

namespace names = QmlNames::TaskView;

namespace {

constexpr char kScopeBarFrame[] = "mapExtScopeBarFrame_";
constexpr char kSearchFieldFrame[] = "searchFieldFrame";

constexpr char kFilterCompleted[] = "searchFilterForCompleted";
constexpr char kFilterEisenhower[] = "searchFilterForEisenhower";
constexpr char kFilterReviewDate[] = "searchFilterForReviewDate";

// The QML button of an action-bar button value; null for any other value.
const char *buttonObjectName(int button)
{
    switch (button) {
    case AIActionMapWidget::AddButton:
        return "addButton";
    case AIActionMapWidget::QuickAddButton:
        return "quickAddButton";
    case AIActionMapWidget::DeleteButton:
        return "deleteButton";
    case AIActionMapWidget::ShowCompletedToggleButton:
        return "showCompletedToggleButton";
    case AIActionMapWidget::AuthorizeButton:
        return "authorizeButton";
    case AIActionMapWidget::UIStylePickerButton:
        return "uiStylePickerButton";
    default:
        return nullptr;
    }
}

} // namespace

// ---- Action-bar buttons -----------------------------------------------------------

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    const char *name = buttonObjectName(button);
    if (!name)
        return;
    m_commands->buttonEnabled.insert(button, enabled);
    if (QQuickItem *item = sceneItem(name))
        item->setProperty("enabled", enabled);
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    const char *name = buttonObjectName(button);
    if (!name)
        return;
    m_commands->buttonChecked.insert(button, checked);
    if (QQuickItem *item = sceneItem(name))
        item->setProperty("checked", checked);
}

bool AIActionMapWidget::isEnabled(AIActionBarButton button) const
{
    return m_commands->buttonEnabled.value(button, true);
}

bool AIActionMapWidget::isChecked(AIActionBarButton button) const
{
    return m_commands->buttonChecked.value(button, false);
}

// ---- Button forwards --------------------------------------------------------------

void AIActionMapWidget::qmlAddButtonPressed(bool autoEdit)
{
    endEdit(true);
    closeAllPickers(nullptr, false);
    if (autoEdit)
        QTimer::singleShot(1, this, &AIActionMapWidget::_qmlAddAndEditButtonPressed);
    else
        QTimer::singleShot(1, this, &AIActionMapWidget::_qmlAddPlainButtonPressed);
}

void AIActionMapWidget::qmlAddTopLevelButtonPressed()
{
    endEdit(true);
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlAddTopLevelButtonPressed);
}

void AIActionMapWidget::qmlQuickAddButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit quickAddButtonPressed();
}

void AIActionMapWidget::qmlDeleteButtonPressed()
{
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlDeleteButtonPressed);
}

void AIActionMapWidget::qmlExitButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit exitButtonPressed();
}

void AIActionMapWidget::qmlPrintButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit printButtonPressed();
}

void AIActionMapWidget::qmlShowCompletedToggleButtonPressed()
{
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlShowCompletedToggleButtonPressed);
}

void AIActionMapWidget::_qmlAddAndEditButtonPressed()
{
    emit addAndEditButtonPressed();
}

void AIActionMapWidget::_qmlAddPlainButtonPressed()
{
    emit addPlainButtonPressed();
}

void AIActionMapWidget::_qmlAddTopLevelButtonPressed()
{
    emit addTopLevelButtonPressed();
}

void AIActionMapWidget::_qmlDeleteButtonPressed()
{
    emit deleteButtonPressed();
}

void AIActionMapWidget::_qmlShowCompletedToggleButtonPressed()
{
    emit showCompletedToggleButtonPressed();
}

void AIActionMapWidget::closingWindow()
{
    emit appWindowClosing();
}

// ---- Search -----------------------------------------------------------------------

void AIActionMapWidget::startSearch()
{
    // Every request reloads on its own: the reload reads the text and the
    // options as they are when it runs.
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::resetSearch()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::deactivateSearch()
{
    m_commands->searchActive = false;
    QmlCall::invoke(sceneItem(names::ribbonBar), "deactivateSearch");
    if (QQuickItem *frame = sceneItem(kScopeBarFrame))
        frame->setProperty("showTemporary", false);
}

void AIActionMapWidget::focusSearchField()
{
    QQuickItem *frame = sceneItem(kSearchFieldFrame);
    if (!frame)
        return;
    setFocus(Qt::MouseFocusReason);
    QmlCall::invoke(frame, "activate");
}

bool AIActionMapWidget::isSearchActive() const
{
    return m_commands->searchActive;
}

int AIActionMapWidget::searchFilterForCompleted() const
{
    if (!_sceneRoot)
        return m_commands->searchFilters.value(QLatin1String(kFilterCompleted), -1);
    return m_commands->topBarSearchOption("filterForCompletedActive", "filterForCompletedOption");
}

int AIActionMapWidget::searchFilterForEisenhower() const
{
    if (!_sceneRoot)
        return m_commands->searchFilters.value(QLatin1String(kFilterEisenhower), -1);
    return m_commands->topBarSearchOption("filterForEisenhowerActive", "filterForEisenhowerOption");
}

int AIActionMapWidget::searchFilterForReviewDate() const
{
    if (!_sceneRoot)
        return m_commands->searchFilters.value(QLatin1String(kFilterReviewDate), -1);
    return m_commands->topBarSearchOption("filterForReviewDateActive", "filterForReviewDateOption");
}

int AIActionMapWidget::searchFilterLimit() const
{
    if (!_sceneRoot)
        return m_commands->searchFilterLimit;
    return m_commands->topBarSearchOption("filterLimitActive", "filterLimitRows");
}

QMap<QString, int> AIActionMapWidget::searchFilterMap() const
{
    return {{QLatin1String(kFilterCompleted), searchFilterForCompleted()},
            {QLatin1String(kFilterEisenhower), searchFilterForEisenhower()},
            {QLatin1String(kFilterReviewDate), searchFilterForReviewDate()}};
}

void AIActionMapWidget::setSearchFilterMap(const QMap<QString, int> &filters)
{
    m_commands->searchFilters = filters;
}

void AIActionMapWidget::setSearchFilterLimit(int limit)
{
    m_commands->searchFilterLimit = limit;
}

void AIActionMapWidget::_requestReload()
{
    if (_mapStyle == KanbanStyle)
        reloadKanbanBoard(true);
    else
        emit requestReload();
}

void AIActionMapWidget::_requestFullReload()
{
    closeAllPickers(nullptr, false);
    emit reloadAfterImportRequested();
}

// ---- Scope ------------------------------------------------------------------------

QStringList AIActionMapWidget::currentViewProjectNameList()
{
    m_commands->projectFilterNames = QStringList{tr("All")};
    m_commands->projectFilterUIDs = QStringList{ReservedUids::kDisplayAll};
    if (m_model) {
        const QStringList uids = m_model->getProjectsUIDListForModel();
        for (const QString &uid : uids) {
            // A section's row names the shown list itself (Next Actions,
            // say), which is no project to narrow the list to.
            if (ReservedUids::isInternal(uid))
                continue;
            m_commands->projectFilterNames.append(m_model->getProjectNameForProjectUID(uid, false));
            m_commands->projectFilterUIDs.append(uid);
        }
    }
    return m_commands->projectFilterNames;
}

QStringList AIActionMapWidget::currentViewContextNameList()
{
    m_commands->contextFilterNames = QStringList{tr("All"), tr("None")};
    m_commands->contextFilterUIDs = QStringList{ReservedUids::kDisplayAll, ReservedUids::kDisplayNone};
    if (m_model) {
        const QStringList uids = m_model->getContextsUIDListForModel(true);
        for (const QString &uid : uids) {
            m_commands->contextFilterNames.append(m_model->getContextNameForContextUID(uid));
            m_commands->contextFilterUIDs.append(uid);
        }
    }
    return m_commands->contextFilterNames;
}

QString AIActionMapWidget::projectFilterUID(int index) const
{
    return index >= 0 && index < m_commands->projectFilterUIDs.size() ? m_commands->projectFilterUIDs.at(index) : QString();
}

QString AIActionMapWidget::contextFilterUID(int index) const
{
    return index >= 0 && index < m_commands->contextFilterUIDs.size() ? m_commands->contextFilterUIDs.at(index) : QString();
}

int AIActionMapWidget::currentFilterSelector() const
{
    return m_commands->scopeFilterSelector;
}

void AIActionMapWidget::setCurrentFilterSelector(int selector)
{
    m_commands->scopeFilterSelector = selector;
}

int AIActionMapWidget::currentFilterIndex() const
{
    return m_commands->scopeFilterIndex;
}

void AIActionMapWidget::filterProjectByNameList(int index)
{
    if (index < 0 || index >= m_commands->projectFilterUIDs.size())
        return;
    m_commands->scopeFilterSelector = 0;
    m_commands->scopeFilterIndex = index;
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::filterContextByNameList(int index)
{
    if (index < 0 || index >= m_commands->contextFilterUIDs.size())
        return;
    m_commands->scopeFilterSelector = 1;
    m_commands->scopeFilterIndex = index;
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::setScopeBarChoice(int selector, int index)
{
    m_commands->scopeFilterSelector = selector;
    m_commands->scopeFilterIndex = index;
}

void AIActionMapWidget::setScopeBarUIDLists(const QStringList &projectUIDs, const QStringList &contextUIDs)
{
    m_commands->projectFilterUIDs = projectUIDs;
    m_commands->contextFilterUIDs = contextUIDs;
}

// ---- Other ------------------------------------------------------------------------

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

bool AIActionMapWidget::isWideDevice() const
{
    if (!_sceneRoot)
        return false;
    const double limit = 700.0 * uiScaleFactor();
    return _sceneRoot->width() > limit && _sceneRoot->height() > limit;
}
