// Loading a selection of the library into the shown list: the new model, the
// day and duration bars with their stored choices, the layout that fits them,
// the merged rebuild after a bar choice and the reload at midnight.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/appcontext.h"
#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QSettings>

namespace {

// Turns a chosen library entry into the model behind the shown list. reloadItemsBySelection() puts
// the selection, load flag and time window into members and the view, then rebuilds at once for an
// ordinary list; a choice on the day or duration bar is read back from the view and its rebuild
// queued on a timer. reloadWithFilterApplied(bool, bool) reads that shared state, builds a fresh
// ActionModel, hands it to the view and lets the old one go. State therefore has to be set before
// a rebuild, and the selection and load flag before composeAndSetLayout().
const QString kNextSteps = ReservedUids::kNextSteps;
const QString kSomeday = ReservedUids::kSomeday;
const QString kDuration = ReservedUids::kDuration;
const QString kDashboardLoading = ReservedUids::kProjectDashboard;
// Month, Week, Overdue, Upcoming and fifteen days; Open, seven ranges, Longer.
constexpr int kDayBarEntries = 19;
constexpr int kDurationBarEntries = 9;

// The date lists shown as Next Steps with a preset day-bar entry.
int dayBarEntryForDateList(const QString &uid)
{
    static const QHash<QString, int> entries{
        {ReservedUids::kOverdue, 2},
        {ReservedUids::kToday, 5},
        {ReservedUids::kTomorrow, 6},
        {ReservedUids::kInTwoDays, 7},
        {ReservedUids::kThisWeek, 1},
        {ReservedUids::kSomeday, 0},
    };
    // 0 is a real entry, the one for kSomeday, so a uid that is no date list has to come back as
    // -1 and the caller tests for >= 0.
    return entries.value(uid, -1);
}

// A stored bar entry; one outside the bar reads as the fallback.
int barEntrySetting(const QString &key, int fallback, int entries)
{
    const int entry = TaskListPrivate::intSetting(key, fallback);
    // Entries count from 0: with 9 of them a stored 8 is kept, while 9 or -1 gives the fallback.
    return entry >= 0 && entry < entries ? entry : fallback;
}

// The review lists whose menus offer no structure.
bool isReviewListWithoutStructure(const QString &uid)
{
    static const QStringList lists{kNextSteps,
                                   kDuration,
                                   ReservedUids::kFlagged,
                                   ReservedUids::kImportant,
                                   ReservedUids::kUrgent,
                                   ReservedUids::kUrgentAndImportant,
                                   ReservedUids::kRepeating,
                                   ReservedUids::kPriority,
                                   ReservedUids::kEverything};
    return lists.contains(uid);
}

} // namespace

void AIActionDockWidget::reloadItemsBySelection(const QString &uid, bool recordHistory,
                                                int loadflag, int aidfilterPreset, int order,
                                                const QString &filter, int grouping)
{
    // Every load is offered to the history by the rebuild itself.
    Q_UNUSED(recordHistory)
    m_selectionUID = uid;
    loadDefaultViewStyle(TaskViewParameters::isProjectView(loadflag) ? uid : QString());
    m_view->setCurrentProjectUID(uid, loadflag);
    // A window left from an earlier day choice would otherwise narrow this list too, since the
    // rebuild passes it to the model.
    m_windowStart = QDateTime();
    m_windowEnd = QDateTime();
    m_view->setAidflag(aidfilterPreset);
    m_view->updateRibbonAIDFilterIcon();
    m_view->setItemSorting(order);
    m_view->setGroupingStyle(grouping == 1 ? AIActionMapWidget::GroupedByProject
                                           : AIActionMapWidget::Ungrouped);
    // Set before the layout and the rebuild, which both read the member.
    m_loadFlag = loadflag;

    if (uid == kNextSteps) {
        composeAndSetLayout(DayPicker);
        m_selectionUID = kNextSteps;
        if (!filter.isEmpty()) {
            m_view->pickerbarCalendarSelectionChanged(filter);
            if (filter.size() >= 10) {
                // Characters after the tenth are ignored. The window runs from 00:00 to 23:59
                // local time of that day, and an end that is not valid stays unset.
                const QDate day = QDate::fromString(filter.left(10), QStringLiteral("yyyy-MM-dd"));
                const QDateTime start = XAHelper::localDateTime(day, QTime(0, 0));
                const QDateTime end = XAHelper::localDateTime(day, QTime(23, 59));
                if (start.isValid())
                    m_windowStart = start;
                if (end.isValid())
                    m_windowEnd = end;
            }
        } else {
            // With nothing usable stored this is entry 5, the one for today. The choice has to be
            // in the view before updateDateSegment(), which reads the window back from it.
            m_view->setPickerbarSelection(
                barEntrySetting(QStringLiteral("reviewPreSelection"), 5, kDayBarEntries));
            updateDateSegment(-1);
        }
        return;
    }
    // A date list is shown as Next Steps with its bar entry preset: kTomorrow selects entry 6, and
    // the selection is kNextSteps from then on.
    const int dayEntry = dayBarEntryForDateList(uid);
    if (dayEntry >= 0) {
        composeAndSetLayout(DayPicker);
        m_selectionUID = kNextSteps;
        m_view->setPickerbarSelection(dayEntry);
        updateDateSegment(-1);
        return;
    }
    if (uid == kDuration) {
        composeAndSetLayout(DurationPicker);
        m_view->setPickerbarSelection(barEntrySetting(
            QStringLiteral("reviewByDurationPreSelection"), 2, kDurationBarEntries));
        updateDurationSegment(-1);
        return;
    }
    // Lists without a bar have no quick choices to merge, so the new model is in place when this
    // returns.
    composeAndSetLayout(NoPicker);
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::reloadWithFilterApplied()
{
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

// Builds the list anew from the state in force: the members, the view's filters and the stored
// settings are read here, so callers change state first and then call. savePosition goes to the
// view along with the new model.
void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)
{
    Q_UNUSED(rebuildDynamicFilter)
    // A rebuild that a bar choice queued is covered by this one.
    m_barReloadTimer.stop();

    emit listShowing(m_selectionUID, m_loadFlag, m_view->aidflag(), m_view->itemSorting(), m_windowStart, m_windowEnd,
                     m_durationLower, m_durationUpper);

    QString scopeProjectUID;
    QString scopeContextUID;
    const int scopeIndex = m_view->currentFilterIndex();
    // Entry 0 means no scope, and both uids stay empty. Above 0 the selector decides, so at most
    // one of the two is filled.
    if (scopeIndex > 0) {
        if (m_view->currentFilterSelector() != 0)
            scopeContextUID = m_view->contextFilterUID(scopeIndex);
        else
            scopeProjectUID = m_view->projectFilterUID(scopeIndex);
    }

    // One bit for each date that counts: next review 1, start 2, due 4. With no setting stored
    // each reads as 1 and the sum is 7; with the start date switched off it is 5.
    int reviewScope = 0;
    if (TaskListPrivate::intSetting(QStringLiteral("reviewScopeOnNextReviewDate"), 1) > 0)
        reviewScope += 1;
    if (TaskListPrivate::intSetting(QStringLiteral("reviewScopeOnStartDate"), 1) > 0)
        reviewScope += 2;
    if (TaskListPrivate::intSetting(QStringLiteral("reviewScopeOnDueDate"), 1) > 0)
        reviewScope += 4;

    const int aidflag = m_view->aidflag();
    // A list filtered to some task types never shows their structure.
    const int hideStructure = aidflag == 0 || aidflag == TaskViewParameters::AllTaskTypes ? m_hideStructure : 1;
    const int repeatTemplates = TaskListPrivate::intSetting(QStringLiteral("reviewShowRepeatTemplates"), 0);

    QString modelUID = m_selectionUID;
    // Next Steps without a window asks the model for kSomeday instead. Only the local uid changes;
    // m_selectionUID stays kNextSteps, so the day bar is still updated below.
    if (modelUID == kNextSteps && m_windowStart.isNull() && m_windowEnd.isNull())
        modelUID = kSomeday;

    const QString searchText = m_view->searchText();
    const QMap<QString, int> searchFilters = m_view->searchFilterMap();
    // The view's limit counts only while there is search text; otherwise -1 is passed, whatever
    // limit the view holds.
    const int rowLimit = searchText.isEmpty() ? -1 : m_view->searchFilterLimit();
    const int grouping = m_view->groupingStyle();

    auto *model = new ActionModel(AppContext::instance().database(), modelUID,
                                  m_loadFlag, searchText, m_windowStart, m_windowEnd, aidflag,
                                  m_completedFilter, hideStructure, scopeProjectUID,
                                  scopeContextUID, m_view->itemSorting(), m_authenticationLevel,
                                  m_inPlaceSubfolders, reviewScope, m_durationLower,
                                  m_durationUpper, repeatTemplates, true, QString(), rowLimit,
                                  searchFilters, grouping);
    // A QPointer turns null if the old model is destroyed during the swap, for example by a slot,
    // so the check at the end does not touch a dead object.
    QPointer<ActionModel> previous = m_model;
    m_model = model;
    model->setPrivateCloudSyncController(m_privateCloudSyncController);
    m_memberType = model->getProjectMemberTypeForSharedProjectUID(modelUID);
    m_view->setMemberType(m_memberType);
    // The load gave the view the uid it was asked for. For a date list such as kToday the
    // selection has since become kNextSteps, so the view is told again.
    m_view->setCurrentProjectUID(m_selectionUID, m_loadFlag);
    if (m_selectionUID == kNextSteps)
        m_view->setPickerBarSelectionByDate(m_windowStart, m_windowEnd);
    else if (m_selectionUID == kDuration)
        m_view->setPickerBarSelectionByDuration(m_durationLower, m_durationUpper);
    connect(model, &ActionModel::repeatPatternChanged, m_view,
            &AIActionMapWidget::currentListNeedsRecount);
    // The selection refers to rows of the old model, so it is cleared before the new one is set.
    if (QItemSelectionModel *selection = m_view->selectionModel())
        selection->clear();
    m_view->setModel(model, savePosition);
    m_view->setChecked(AIActionMapWidget::ShowCompletedToggleButton, m_completedFilter & 2);
    m_view->setEnabled(AIActionMapWidget::ShowCompletedToggleButton, m_showCompletedMenuEnabled);
    emit actionModelChanged(model);
    // Every holder has been pointed at the new model; the old one goes once
    // the calls that are running now have returned, unless a holder that
    // stays on it (a note window of a task this list lacks) took it over.
    if (previous && previous != model && !static_cast<QObject *>(previous.data())->parent())
        previous->deleteLater();
    // Comes last because it reads m_memberType, which this rebuild has just taken from the new
    // model.
    updateTopView();
}

void AIActionDockWidget::composeAndSetLayout(AIDockDisplayPicker filterBy)
{
    // The bars follow the selection, whatever the caller meant them for.
    Q_UNUSED(filterBy)
    if (m_selectionUID == kNextSteps || m_selectionUID == kDuration) {
        m_view->initPickerBarList();
        if (m_selectionUID == kNextSteps)
            m_view->reloadCalendarBar();
        else
            m_view->reloadDurationBar();
    }

    // The first match wins: Completed and Trash, the dashboard, the review lists, then the load
    // flag. A review list loaded as a project view thus has no structure menu. Each branch sets
    // all five flags, or one would keep its value from the list shown before.
    const QString &uid = m_selectionUID;
    if (uid == ReservedUids::kCompleted || uid == ReservedUids::kTrash) {
        m_showCompletedMenuEnabled = false;
        m_showTaskStructureMenuEnabled = false;
        m_inPlaceSubfoldersMenuEnabled = false;
        m_shareMenuEnabled = true;
        m_shareOnCloudMenuEnabled = false;
    } else if (uid == kDashboardLoading) {
        m_showCompletedMenuEnabled = false;
        m_showTaskStructureMenuEnabled = false;
        m_inPlaceSubfoldersMenuEnabled = false;
        m_shareMenuEnabled = false;
        m_shareOnCloudMenuEnabled = false;
    } else if (isReviewListWithoutStructure(uid)) {
        m_showCompletedMenuEnabled = true;
        m_showTaskStructureMenuEnabled = false;
        m_inPlaceSubfoldersMenuEnabled =
            TaskViewParameters::isProjectView(m_loadFlag) || m_loadFlag == TaskViewParameters::ContextView;
        m_shareMenuEnabled = true;
        m_shareOnCloudMenuEnabled = false;
    } else if (TaskViewParameters::isProjectView(m_loadFlag)) {
        m_showCompletedMenuEnabled = true;
        m_showTaskStructureMenuEnabled = true;
        m_inPlaceSubfoldersMenuEnabled = true;
        m_shareMenuEnabled = true;
        m_shareOnCloudMenuEnabled = true;
    } else {
        m_showCompletedMenuEnabled = true;
        m_showTaskStructureMenuEnabled = false;
        m_inPlaceSubfoldersMenuEnabled = m_loadFlag == TaskViewParameters::ContextView;
        m_shareMenuEnabled = true;
        m_shareOnCloudMenuEnabled = false;
    }
    // Sent once all the flags are set, so a slot that asks the getters sees the state of one list,
    // not a mix of two.
    emit filterCompletedMenuStatusChanged();
    emit filterTaskStructureMenuStatusChanged();
    emit filterInPlaceSubfoldersMenuStatusChanged();
    emit filterShareMenuStatusChanged();
    m_view->setEnabled(AIActionMapWidget::ShowCompletedToggleButton, true);
}

void AIActionDockWidget::setBarReloadDelay(int milliseconds)
{
    m_barReloadTimer.setInterval(milliseconds);
}

bool AIActionDockWidget::barReloadPending() const
{
    return m_barReloadTimer.isActive();
}

void AIActionDockWidget::queueBarReload()
{
    // The rebuild reads the state when it runs, so quick successive choices
    // give one rebuild with the last of them.
    m_barReloadTimer.start();
}

void AIActionDockWidget::updateDateSegment()
{
    updateDateSegment(-1);
}

// The argument is ignored: the window comes from the entry selected in the view, so select first,
// then call.
void AIActionDockWidget::updateDateSegment(int newseg)
{
    Q_UNUSED(newseg)
    m_windowStart = m_view->getStartDateTimeForDayPickerSelection();
    m_windowEnd = m_view->getEndDateTimeForDayPickerSelection();
    // false keeps resetSearch() from emitting filtersChanged(); the queued rebuild picks up the
    // cleared search anyway.
    resetSearch(false);
    queueBarReload();
}

void AIActionDockWidget::updateDurationSegment()
{
    updateDurationSegment(-1);
}

// Works as updateDateSegment() does, for the duration limits: they change at once, the list only
// with the queued rebuild.
void AIActionDockWidget::updateDurationSegment(int newseg)
{
    Q_UNUSED(newseg)
    m_durationLower = m_view->getStartDurationForDurationPickerSelection();
    m_durationUpper = m_view->getEndDurationForDurationPickerSelection();
    resetSearch(false);
    queueBarReload();
}

void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)
{
    Q_UNUSED(reloadListIfDisplayed)
    m_view->initPickerBarList();
    m_view->reloadCalendarBar();
    // The refilled bar gets its selection from the dates of the window in force, which this call
    // leaves as they are.
    m_view->setPickerBarSelectionByDate(m_windowStart, m_windowEnd);
}
