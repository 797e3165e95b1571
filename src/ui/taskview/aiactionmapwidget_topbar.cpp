// The top bar: the scope bar and the search text, setting up the top bar for
// the shown list (member list, counters), and the day and duration bar
// counters with the inbox counter, and the shown project's duration and progress.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/qmlcall.h"

#include <QLocale>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

namespace {

constexpr char kScopeBar[] = "mapExtScopeBar";
constexpr char kSearchField[] = "searchFieldInputDesktop";
constexpr char kLibrarySidebar[] = "menu_content_";

// The last position of uid in uids, or -1.
int lastPosition(const QStringList &uids, const QString &uid)
{
    // An empty uid means that no filter is set, so it is not searched for. With duplicates the
    // last one wins: "a" in {a, b, a} gives 2.
    return uid.isEmpty() ? -1 : uids.lastIndexOf(uid);
}

} // namespace

// ---- Scope bar and search ---------------------------------------------------------

void TaskViewSurfaceFace::initScopeBar(const QString &searchString)
{
    // Both filters are read before the scope bar reloads, so whatever the reload sets off in QML
    // cannot change the uids looked up below.
    const QString projectFilter = m_model ? m_model->getScopeBarProjectFilterUID() : QString();
    const QString contextFilter = m_model ? m_model->getScopeBarContextFilterUID() : QString();
    reloadScopeBarAfterChanges(true, true);
    int index = -1;
    // Selector 1 searches the context list and 0 the project list, as those lists stand after the
    // reload. Another selector, or a uid not in its list, leaves the index at -1.
    const int selector = self().m_commands->scopeFilterSelector;
    if (selector == 1)
        index = lastPosition(self().m_commands->contextFilterUIDs, contextFilter);
    else if (selector == 0)
        index = lastPosition(self().m_commands->projectFilterUIDs, projectFilter);
    setCurrentScopeFilter(selector, index);
    setSearchText(searchString);
}

void TaskViewSurfaceFace::initScopeBar()
{
    initScopeBar(QString());
}

void TaskViewSurfaceFace::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    // Both flags are ignored: the scope bar reloads all its options whichever kind changed.
    Q_UNUSED(projectsChanged)
    Q_UNUSED(contextsChanged)
    QmlCall::invoke(sceneItem(kScopeBar), "reloadSelectionOptions");
}

void TaskViewSurfaceFace::setCurrentScopeFilter(int selector, int index)
{
    // The choice is stored before QML is told, so code that reads it during the call already finds
    // the new values.
    self().m_commands->scopeFilterSelector = selector;
    self().m_commands->scopeFilterIndex = index;
    QmlCall::invoke(sceneItem(kScopeBar), "setCurrentScopeFilter", {selector, index});
}

void TaskViewSurfaceFace::setSearchText(const QString &text)
{
    // Kept here too: the task list reads the search back before the search
    // field exists.
    self().m_commands->searchText = text;
    if (QQuickItem *field = sceneItem(kSearchField))
        field->setProperty("text", text);
    // An empty text clears the field and the kept copy but does not touch searchActive; only a
    // real search text switches the search on and opens it in the ribbon bar.
    if (!text.isEmpty()) {
        self().m_commands->searchActive = true;
        QmlCall::invoke(sceneItem(names::ribbonBar), "activateSearch");
    }
}

QString TaskViewSurfaceFace::searchText() const
{
    // The field wins when it exists, since it also holds what the user typed; the copy kept by
    // setSearchText() only stands in until then.
    if (QQuickItem *field = sceneItem(kSearchField))
        return field->property("text").toString();
    return self().m_commands->searchText;
}

// ---- Top bar ----------------------------------------------------------------------

void TaskViewSurfaceFace::initTopBar()
{
    QQuickItem *topBar = sceneItem(names::topBar);
    // Nothing is filled in without both the bar and the model. Otherwise each property is written
    // on every call, with an empty or false value where it does not apply, so nothing of the list
    // shown before stays behind.
    if (!topBar || !m_model)
        return;
    const QString uid = m_currentProjectUID;
    const int type = m_currentProjectLoadFlag;

    // The title has this one source, so that a list reads the same on every
    // visit; a search names itself, for it shows tasks of every list.
    const bool searching = !m_model->searchString().isEmpty();
    QString title;
    if (searching)
        title = AIActionMapWidget::tr("Search Results");
    else if (TaskViewParameters::isProjectView(type))
        title = m_model->getProjectNameForProjectUID(uid, false);
    else if (type == TaskViewParameters::ContextView)
        title = m_model->getContextNameForContextUID(uid);
    // The library marks no list while a search is shown.
    if (_sceneRoot)
        _sceneRoot->setProperty("searchResultsShown", searching);

    // The inbox is a global list too, but it is left out here and so keeps its choice of view
    // style like an ordinary project.
    const bool pseudoList =
        (ReservedUids::isGlobal(uid) && uid != ReservedUids::kInbox) || ReservedUids::isInternal(uid);
    topBar->setProperty("viewStyleSelectionEnabled", !pseudoList && TaskViewParameters::isProjectView(type));
    // The project dashboard offers column styles in place of filters and grouping. Other lists get
    // the filter, and grouping only when they are review lists.
    if (uid == ReservedUids::kProjectDashboard) {
        topBar->setProperty("viewFilterSelectionEnabled", false);
        topBar->setProperty("groupStyleSelectionEnabled", false);
        topBar->setProperty("columnStyleSelectionEnabled", true);
    } else {
        topBar->setProperty("viewFilterSelectionEnabled", true);
        topBar->setProperty("columnStyleSelectionEnabled", false);
        topBar->setProperty("groupStyleSelectionEnabled", ReservedUids::isReview(uid));
    }

    const QString shareFlag = m_model->getProjectShareFlagForProjectUID(uid);
    topBar->setProperty("projectIsSharedByMe", shareFlag == QLatin1String("2"));

    // The top bar shows one member list at a time; the one handed over
    // before goes when the next fill replaces it.
    MemberModel *previous = self().m_commands->topBarMemberModel;
    // The order matters: the old model is only remembered here, the bar then gets its replacement
    // or none, and the old one is deleted last. Deleted earlier, it would leave the bar holding a
    // model that is gone.
    self().m_commands->topBarMemberModel = nullptr;
    if (type == TaskViewParameters::ProjectView && shareFlag == QLatin1String("2")) {
        // The members of the shown project, on the shown list's connection.
        self().m_commands->topBarMemberModel = new MemberModel(m_model->database(), uid, MemberModel::ProjectMembers, this);
        self().m_commands->topBarMemberModel->setObjectName(uid);
        self().m_commands->topBarMemberModel->setNeedsRefresh();
        topBar->setProperty("memberModel", QVariant::fromValue<QObject *>(self().m_commands->topBarMemberModel));
    } else {
        topBar->setProperty("memberModel", 0);
    }
    if (previous)
        previous->deleteLater();

    topBar->setProperty("projectUID", uid);
    topBar->setProperty("projectTitle", title);
    // Sends the kept duration and progress again, because either may have been set while the bar
    // did not exist yet.
    setDuration(_topBarDuration);
    setProgress(_topBarProgress);

    // A shared project counts as "P", load flag 1 as "C", and 0 as "R" for internal lists or "P"
    // for the others. Any other flag leaves the type empty, and the category and flag below are
    // then read as for a project.
    QString projectType;
    if (type == TaskViewParameters::SharedProjectView)
        projectType = QStringLiteral("P");
    else if (type == 1)
        projectType = QStringLiteral("C");
    else if (type == 0)
        projectType = ReservedUids::isInternal(uid) ? QStringLiteral("R") : QStringLiteral("P");
    topBar->setProperty("projectType", projectType);

    QString subtitle;
    if (uid == ReservedUids::kNextSteps)
        subtitle = hrtextForDayPickerSelection();
    else if (uid == ReservedUids::kDuration)
        subtitle = hrtextForDurationPickerSelection();
    topBar->setProperty("displaySpanSubtitle", subtitle);

    const bool context = projectType == QLatin1String("C");
    topBar->setProperty("projectCategory", context
                                               ? QString::number(m_model->getContextTypeForContextUID(uid))
                                               : m_model->getProjectCategoryForProjectUID(uid));
    topBar->setProperty("projectFlagged", context ? QString() : m_model->getProjectFlaggedForProjectUID(uid));
}

QString TaskViewSurfaceFace::hrtextForDayPickerSelection() const
{
    // The model's window; a model loaded without one names the day the
    // filter bar has picked.
    QDateTime from = m_model ? m_model->fromDate() : QDateTime();
    QDateTime till = m_model ? m_model->tillDate() : QDateTime();
    // The picked day is used only when the model has neither end of a window; a single valid end
    // is kept as it is.
    if (!from.isValid() && !till.isValid()) {
        from = getStartDateTimeForDayPickerSelection();
        till = getEndDateTimeForDayPickerSelection();
    }
    // A start is required: an end alone gives no text, while a start alone is shown as a single
    // day.
    if (!from.isValid())
        return {};
    if (!till.isValid())
        till = from;
    // Converted to local time before the date is taken, since the day can differ: 23:30 UTC is
    // already the next day at UTC+1. Comparing dates rather than times also makes a window from
    // 00:00 to 23:59 read as one day.
    const QDate start = from.toLocalTime().date();
    const QDate end = till.toLocalTime().date();
    //: Date format of the days a list shows (QDate::toString codes), in the
    //: order usual for your language.
    const QString format = AIActionMapWidget::tr("ddd MMM d yyyy");
    const QLocale locale;
    if (start == end)
        return locale.toString(start, format);
    return locale.toString(start, format) + QStringLiteral(" - ") + locale.toString(end, format);
}

QString TaskViewSurfaceFace::hrtextForDurationPickerSelection() const
{
    // Names only the upper end of the selected bucket: an end of 30 reads "30 Mins". Without a bar
    // or a bucket at the selection it reads "0 Mins".
    int minutes = 0;
    if (m_durationBar)
        if (const CalendarBarObject *bucket = m_durationBar->at(pickerbarSelection()))
            minutes = bucket->durationEnd();
    return QString::number(minutes) + QStringLiteral(" Mins");
}

// ---- Counters -----------------------------------------------------------------------

void TaskViewSurfaceFace::updateInboxCounter()
{
    if (!m_focusModel)
        return;
    const QModelIndex inbox = m_focusModel->indexForUID(ReservedUids::kInbox);
    // An invalid index has row and column -1, so a focus list without the inbox is left alone, and
    // the sidebar flag with it.
    if (inbox.row() < 0 || inbox.column() < 0)
        return;
    m_focusModel->updateCountForIndex(inbox);
    if (QQuickItem *sidebar = sceneItem(kLibrarySidebar)) {
        const QString flag =
            m_projectModel ? m_projectModel->getProjectShareFlagForProjectUID(ReservedUids::kInbox) : QString();
        sidebar->setProperty("itemInboxPublishedByMe", flag == QLatin1String("2"));
    }
}

void TaskViewSurfaceFace::reloadDurationBarCounters()
{
    if (!m_durationBar || !m_model)
        return;
    for (int i = 0; i < m_durationBar->count(); ++i) {
        CalendarBarObject *bucket = m_durationBar->at(i);
        if (!bucket)
            continue;
        // A bucket without a positive duration gets 0 without asking the model.
        bucket->setCounter(bucket->duration() > 0
                               ? m_model->getItemCountForDuration(bucket->duration(), bucket->durationEnd())
                               : 0);
        bucket->setLeftCounter(0);
        bucket->setRightCounter(0);
    }
}

void TaskViewSurfaceFace::reloadCalendarBarCounters()
{
    if (!m_calendarBar || !m_model)
        return;
    for (int i = 0; i < m_calendarBar->count(); ++i) {
        CalendarBarObject *bucket = m_calendarBar->at(i);
        // A bucket without a valid start and end is skipped and keeps the counters it had.
        if (!bucket || !bucket->start().isValid() || !bucket->end().isValid())
            continue;
        // Each bucket gets three separate counts over the same span: review dates in the middle,
        // start dates on the left, end dates on the right. A task with several of these dates in
        // the span is counted once in each.
        bucket->setCounter(m_model->getItemCountForTimespan(QStringLiteral("review_dt"), bucket->start(), bucket->end()));
        bucket->setLeftCounter(
            m_model->getItemCountForTimespan(QStringLiteral("start_dt"), bucket->start(), bucket->end()));
        bucket->setRightCounter(
            m_model->getItemCountForTimespan(QStringLiteral("end_dt"), bucket->start(), bucket->end()));
    }
}

// ---- The shown project's duration and progress -----------------------------

void TaskViewSurfaceFace::setDuration(const QString &duration)
{
    // Kept before the bar is looked up, so a value that arrives too early is not lost:
    // initTopBar() passes it on later.
    _topBarDuration = duration;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::projectDuration, duration.isEmpty() ? QString(QLatin1String("")) : duration);
}

void TaskViewSurfaceFace::setProgress(int progresspercent)
{
    _topBarProgress = progresspercent;
    QQuickItem *topBar = sceneItem(names::topBar);
    if (!topBar)
        return;
    // Zero and negative values show no text, while 45 reads "45%". The number itself goes to the
    // bar unchanged in the second property, whatever its sign.
    topBar->setProperty(names::projectProgress, progresspercent > 0
                                                    ? QString::number(progresspercent) + QLatin1Char('%')
                                                    : QString(QLatin1String("")));
    topBar->setProperty(names::projectProgressValue, progresspercent);
}
