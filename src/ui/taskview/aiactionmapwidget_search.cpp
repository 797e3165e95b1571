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

// The trailing underscore is part of the name that sceneItem() is asked for, so it has to stay.
constexpr char kScopeBarFrame[] = "mapExtScopeBarFrame_";
constexpr char kSearchFieldFrame[] = "searchFieldFrame";

// Keys of the stored filter map. The getters below look values up by them and searchFilterMap()
// hands them out, so a map given to setSearchFilterMap() must use the same spelling.
constexpr char kFilterCompleted[] = "searchFilterForCompleted";
constexpr char kFilterEisenhower[] = "searchFilterForEisenhower";
constexpr char kFilterReviewDate[] = "searchFilterForReviewDate";

// The QML button of an action-bar button value; null for any other value.
const char *buttonObjectName(int button)
{
    // Each name must match the one the scene knows the button by. A null result tells setEnabled()
    // and setChecked() to ignore the value altogether.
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

void TaskViewSurfaceFace::setEnabled(AIActionBarButton button, bool enabled)
{
    const char *name = buttonObjectName(button);
    if (!name)
        return;
    // The state is recorded before the scene is asked for the button, so isEnabled() answers
    // correctly even while the button has not been loaded. A value without a button name is not
    // recorded.
    self().m_commands->buttonEnabled.insert(button, enabled);
    if (QQuickItem *item = sceneItem(name))
        item->setProperty("enabled", enabled);
}

// Works like setEnabled(): the state is stored first, then passed to the button if the scene has
// one.
void TaskViewSurfaceFace::setChecked(AIActionBarButton button, bool checked)
{
    const char *name = buttonObjectName(button);
    if (!name)
        return;
    self().m_commands->buttonChecked.insert(button, checked);
    if (QQuickItem *item = sceneItem(name))
        item->setProperty("checked", checked);
}

bool TaskViewSurfaceFace::isEnabled(AIActionBarButton button) const
{
    // A button whose state was never set counts as enabled.
    return self().m_commands->buttonEnabled.value(button, true);
}

bool TaskViewSurfaceFace::isChecked(AIActionBarButton button) const
{
    // A button whose state was never set counts as unchecked, the opposite default to isEnabled().
    return self().m_commands->buttonChecked.value(button, false);
}

// ---- Button forwards --------------------------------------------------------------

void TaskViewSurfaceFace::qmlAddButtonPressed(bool autoEdit)
{
    // The edit ends and the pickers close at once, while the signal follows from a timer, after
    // control has gone back to the event loop. The view is the timer's context object, so the call
    // is dropped if the view is destroyed first.
    endEdit(true);
    closeAllPickers(nullptr, false);
    if (autoEdit)
        QTimer::singleShot(1, this, &AIActionMapWidget::_qmlAddAndEditButtonPressed);
    else
        QTimer::singleShot(1, this, &AIActionMapWidget::_qmlAddPlainButtonPressed);
}

void TaskViewSurfaceFace::qmlAddTopLevelButtonPressed()
{
    endEdit(true);
    closeAllPickers(nullptr, false);
    // Same order as qmlAddButtonPressed(), but the signal leaves after 100 ms instead of 1 ms.
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlAddTopLevelButtonPressed);
}

void TaskViewSurfaceFace::qmlQuickAddButtonPressed()
{
    // No timer here: the signal is emitted before this call returns, so its directly connected
    // receivers run inside the caller.
    closeAllPickers(nullptr, false);
    emit quickAddButtonPressed();
}

void TaskViewSurfaceFace::qmlDeleteButtonPressed()
{
    // Unlike the add buttons, this forward does not end an edit itself; it closes the pickers and
    // leaves the signal to the timer.
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlDeleteButtonPressed);
}

void TaskViewSurfaceFace::qmlExitButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit exitButtonPressed();
}

void TaskViewSurfaceFace::qmlPrintButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit printButtonPressed();
}

void TaskViewSurfaceFace::qmlShowCompletedToggleButtonPressed()
{
    // Only announces the press. The checked state kept for isChecked() changes through
    // setChecked(), not here.
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlShowCompletedToggleButtonPressed);
}

// Timer target of qmlAddButtonPressed(true); the signal goes out from the event loop.
void TaskViewSurfaceFace::_qmlAddAndEditButtonPressed()
{
    emit addAndEditButtonPressed();
}

void TaskViewSurfaceFace::_qmlAddPlainButtonPressed()
{
    emit addPlainButtonPressed();
}

void TaskViewSurfaceFace::_qmlAddTopLevelButtonPressed()
{
    emit addTopLevelButtonPressed();
}

void TaskViewSurfaceFace::_qmlDeleteButtonPressed()
{
    emit deleteButtonPressed();
}

void TaskViewSurfaceFace::_qmlShowCompletedToggleButtonPressed()
{
    emit showCompletedToggleButtonPressed();
}

void TaskViewSurfaceFace::closingWindow()
{
    emit appWindowClosing();
}

// ---- Search -----------------------------------------------------------------------

void TaskViewSurfaceFace::startSearch()
{
    // Every request reloads on its own: the reload reads the text and the
    // options as they are when it runs.
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

// Asks for the same delayed reload as startSearch(). It clears no text and no filter itself.
void TaskViewSurfaceFace::resetSearch()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void TaskViewSurfaceFace::deactivateSearch()
{
    // The flag drops before the ribbon is told, so anything that asks isSearchActive() during the
    // QML call already gets false. No reload is requested here.
    self().m_commands->searchActive = false;
    QmlCall::invoke(sceneItem(names::ribbonBar), "deactivateSearch");
    if (QQuickItem *frame = sceneItem(kScopeBarFrame))
        frame->setProperty("showTemporary", false);
}

void TaskViewSurfaceFace::focusSearchField()
{
    // Without the search field the focus stays where it is. Otherwise the view takes the focus
    // first and the field is activated after it; the other way round, the view would take the
    // focus back from the field.
    QQuickItem *frame = sceneItem(kSearchFieldFrame);
    if (!frame)
        return;
    setFocus(Qt::MouseFocusReason);
    QmlCall::invoke(frame, "activate");
}

bool TaskViewSurfaceFace::isSearchActive() const
{
    return self().m_commands->searchActive;
}

// With a scene the answer comes from the top bar's own state, and the stored map is not read.
// Without one it comes from the map last given to setSearchFilterMap(), or is -1 if that map lacks
// the key.
int TaskViewSurfaceFace::searchFilterForCompleted() const
{
    if (!_sceneRoot)
        return self().m_commands->searchFilters.value(QLatin1String(kFilterCompleted), -1);
    return self().m_commands->topBarSearchOption("filterForCompletedActive", "filterForCompletedOption");
}

int TaskViewSurfaceFace::searchFilterForEisenhower() const
{
    if (!_sceneRoot)
        return self().m_commands->searchFilters.value(QLatin1String(kFilterEisenhower), -1);
    return self().m_commands->topBarSearchOption("filterForEisenhowerActive", "filterForEisenhowerOption");
}

int TaskViewSurfaceFace::searchFilterForReviewDate() const
{
    if (!_sceneRoot)
        return self().m_commands->searchFilters.value(QLatin1String(kFilterReviewDate), -1);
    return self().m_commands->topBarSearchOption("filterForReviewDateActive", "filterForReviewDateOption");
}

// Follows the same split as the filters: the top bar answers while there is a scene, the stored
// limit otherwise.
int TaskViewSurfaceFace::searchFilterLimit() const
{
    if (!_sceneRoot)
        return self().m_commands->searchFilterLimit;
    return self().m_commands->topBarSearchOption("filterLimitActive", "filterLimitRows");
}

// All three keys are present whatever is set. Without a scene, a stored map holding only
// searchFilterForCompleted = 2 comes back as 2, -1 and -1.
QMap<QString, int> TaskViewSurfaceFace::searchFilterMap() const
{
    return {{QLatin1String(kFilterCompleted), searchFilterForCompleted()},
            {QLatin1String(kFilterEisenhower), searchFilterForEisenhower()},
            {QLatin1String(kFilterReviewDate), searchFilterForReviewDate()}};
}

// Replaces the whole map, so a key left out reads as -1 afterwards. The top bar is not updated and
// no reload is requested.
void TaskViewSurfaceFace::setSearchFilterMap(const QMap<QString, int> &filters)
{
    self().m_commands->searchFilters = filters;
}

void TaskViewSurfaceFace::setSearchFilterLimit(int limit)
{
    self().m_commands->searchFilterLimit = limit;
}

// The common end of the delayed requests from search and scope filters. The board reloads itself
// directly; the other styles leave the work to whoever listens to requestReload().
void TaskViewSurfaceFace::_requestReload()
{
    if (_mapStyle == KanbanStyle)
        reloadKanbanBoard(true);
    else
        emit requestReload();
}

void TaskViewSurfaceFace::_requestFullReload()
{
    closeAllPickers(nullptr, false);
    emit reloadAfterImportRequested();
}

// ---- Scope ------------------------------------------------------------------------

QStringList TaskViewSurfaceFace::currentViewProjectNameList()
{
    // Names and UIDs are two lists read by the same index, so every append to one needs its
    // partner in the other. Index 0 is "All": with projects A and B, index 2 gives B in both
    // lists.
    self().m_commands->projectFilterNames = QStringList{AIActionMapWidget::tr("All")};
    self().m_commands->projectFilterUIDs = QStringList{ReservedUids::kDisplayAll};
    if (m_model) {
        // Without a model the lists hold just the "All" entry.
        const QStringList uids = m_model->getProjectsUIDListForModel();
        for (const QString &uid : uids) {
            // A section's row names the shown list itself (Next Actions,
            // say), which is no project to narrow the list to.
            if (ReservedUids::isInternal(uid))
                continue;
            self().m_commands->projectFilterNames.append(m_model->getProjectNameForProjectUID(uid, false));
            self().m_commands->projectFilterUIDs.append(uid);
        }
    }
    return self().m_commands->projectFilterNames;
}

QStringList TaskViewSurfaceFace::currentViewContextNameList()
{
    // Two fixed entries come first here, so the first real context has index 2, not 1 as in the
    // project list.
    self().m_commands->contextFilterNames = QStringList{AIActionMapWidget::tr("All"), AIActionMapWidget::tr("None")};
    self().m_commands->contextFilterUIDs = QStringList{ReservedUids::kDisplayAll, ReservedUids::kDisplayNone};
    if (m_model) {
        const QStringList uids = m_model->getContextsUIDListForModel(true);
        for (const QString &uid : uids) {
            self().m_commands->contextFilterNames.append(m_model->getContextNameForContextUID(uid));
            self().m_commands->contextFilterUIDs.append(uid);
        }
    }
    return self().m_commands->contextFilterNames;
}

// Turns a row of the name list into its UID. An index outside the list, such as -1 for no choice,
// gives an empty string.
QString TaskViewSurfaceFace::projectFilterUID(int index) const
{
    return index >= 0 && index < self().m_commands->projectFilterUIDs.size() ? self().m_commands->projectFilterUIDs.at(index) : QString();
}

QString TaskViewSurfaceFace::contextFilterUID(int index) const
{
    return index >= 0 && index < self().m_commands->contextFilterUIDs.size() ? self().m_commands->contextFilterUIDs.at(index) : QString();
}

int TaskViewSurfaceFace::currentFilterSelector() const
{
    return self().m_commands->scopeFilterSelector;
}

// Changes the selector alone: the index stays, and no reload follows.
void TaskViewSurfaceFace::setCurrentFilterSelector(int selector)
{
    self().m_commands->scopeFilterSelector = selector;
}

int TaskViewSurfaceFace::currentFilterIndex() const
{
    return self().m_commands->scopeFilterIndex;
}

// The index refers to the UID list as last built or set, so it must come from that same list. One
// outside it is ignored: the old choice stays and nothing reloads.
void TaskViewSurfaceFace::filterProjectByNameList(int index)
{
    if (index < 0 || index >= self().m_commands->projectFilterUIDs.size())
        return;
    // Selector 0 means that the index counts in the project list, 1 in the context list. Both
    // values are set before the timer starts, so the reload finds a matching pair.
    self().m_commands->scopeFilterSelector = 0;
    self().m_commands->scopeFilterIndex = index;
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void TaskViewSurfaceFace::filterContextByNameList(int index)
{
    if (index < 0 || index >= self().m_commands->contextFilterUIDs.size())
        return;
    self().m_commands->scopeFilterSelector = 1;
    self().m_commands->scopeFilterIndex = index;
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

// Sets the choice without a range check and without a reload, unlike the two filter methods above.
void TaskViewSurfaceFace::setScopeBarChoice(int selector, int index)
{
    self().m_commands->scopeFilterSelector = selector;
    self().m_commands->scopeFilterIndex = index;
}

// Replaces only the UIDs. The name lists keep their content until they are built again, so the
// caller has to keep the order of both in step.
void TaskViewSurfaceFace::setScopeBarUIDLists(const QStringList &projectUIDs, const QStringList &contextUIDs)
{
    self().m_commands->projectFilterUIDs = projectUIDs;
    self().m_commands->contextFilterUIDs = contextUIDs;
}

// ---- Other ------------------------------------------------------------------------

void TaskViewSurfaceFace::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

// Both sides must exceed the limit, which grows with the UI scale. At a scale of 1.5 it is 1050,
// so 1200 by 1000 is not wide, and neither is a side of exactly 1050. Without a scene there is no
// size to measure and the answer is false.
bool TaskViewSurfaceFace::isWideDevice() const
{
    if (!_sceneRoot)
        return false;
    const double limit = 700.0 * uiScaleFactor();
    return _sceneRoot->width() > limit && _sceneRoot->height() > limit;
}
