// The filter bar: the day and duration bucket lists and their publication to
// the QML, the choices made in the bar, setting the bar from a date or a
// duration, and the values the lists read back.
#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/qmlcall.h"

#include <QQmlContext>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

namespace {

constexpr char kDayBarModel[] = "sideBarFilterCalendarButtonModel";
constexpr char kDurationBarModel[] = "sideBarFilterDurationButtonModel";

bool isDayBarList(const QString &uid)
{
    return uid == ReservedUids::kNextSteps
           || uid == ReservedUids::kSomeday;
}

// The day the filter bar's calendar names, for the two lists that take a
// chosen day instead of a bar entry; invalid when the text is no date.
QDate chosenCalendarDay(const QString &dts)
{
    return dts.size() >= 10 ? QDate::fromString(dts.left(10), QStringLiteral("yyyy-MM-dd"))
                            : QDate();
}

// One edge of the day window a list is loaded with: for the lists that take
// a chosen day, its first or last minute; otherwise (or when the calendar's
// text is no date) the bar's bucket.
QDateTime dayWindowEdge(const QString &calendarDTS, const QString &modelUID, const CalendarBarObject *bucket, bool end)
{
    const QDate day = chosenCalendarDay(calendarDTS);
    if (isDayBarList(modelUID) && day.isValid())
        return XAHelper::localDateTime(day, end ? QTime(23, 59) : QTime(0, 0));
    if (!bucket)
        return {};
    return end ? bucket->end() : bucket->start();
}

} // namespace

// ---- The bucket lists and their publication -----------------------------------

void TaskViewSurfaceFace::replaceBars()
{
    // A bar never recomputes its dates, so a new day means new lists. A list
    // the QML shows stays alive until the QML has been handed its successor.
    if (m_calendarBar && m_calendarBar != m_publishedCalendarBar)
        m_calendarBar->deleteLater();
    if (m_durationBar && m_durationBar != m_publishedDurationBar)
        m_durationBar->deleteLater();
    m_calendarBar = new CalendarBarList(CalendarBarList::DateBar);
    m_calendarBar->setParent(this);
    m_durationBar = new CalendarBarList(CalendarBarList::DurationBar);
    m_durationBar->setParent(this);
}

void TaskViewSurfaceFace::publishBarLists()
{
    if (!m_sceneContext)
        return;
    // Handing the QML the list it holds already would make it build the
    // bar's buttons again.
    if (m_publishedCalendarBar != m_calendarBar || !m_publishedCalendarBar)
        m_sceneContext->setContextProperty(QLatin1String(kDayBarModel),
                                           QVariant::fromValue<QObject *>(m_calendarBar));
    if (m_publishedDurationBar != m_durationBar || !m_publishedDurationBar)
        m_sceneContext->setContextProperty(QLatin1String(kDurationBarModel),
                                           QVariant::fromValue<QObject *>(m_durationBar));
    // The QML now holds the current lists; those it held before are free.
    if (m_publishedCalendarBar && m_publishedCalendarBar != m_calendarBar)
        m_publishedCalendarBar->deleteLater();
    if (m_publishedDurationBar && m_publishedDurationBar != m_durationBar)
        m_publishedDurationBar->deleteLater();
    m_publishedCalendarBar = m_calendarBar;
    m_publishedDurationBar = m_durationBar;
}

void TaskViewSurfaceFace::reloadCalendarBar()
{
    if (m_calendarBar && m_calendarBar != m_publishedCalendarBar)
        m_calendarBar->deleteLater();
    m_calendarBar = new CalendarBarList(CalendarBarList::DateBar);
    m_calendarBar->setParent(this);
    publishBarLists();
}

void TaskViewSurfaceFace::reloadDurationBar()
{
    if (m_durationBar && m_durationBar != m_publishedDurationBar)
        m_durationBar->deleteLater();
    m_durationBar = new CalendarBarList(CalendarBarList::DurationBar);
    m_durationBar->setParent(this);
    publishBarLists();
}

// ---- Choices from the bar ---------------------------------------------------------

void TaskViewSurfaceFace::pickerbarSelectionChanged(const QString &action, int index)
{
    Q_UNUSED(action)
    _pickerbarCalendarDTS.clear();
    const QString uid = currentModelUID();
    if (uid == ReservedUids::kDuration) {
        _pickerbarDurationIndex = index;
        m_pickerbarSelection = index;
        emit reloadByDurationBarSelection();
        return;
    }
    if (isDayBarList(uid)) {
        _pickerbarDateIndex = index;
        m_pickerbarSelection = index;
        emit reloadByDateBarSelection();
    }
}

void TaskViewSurfaceFace::pickerbarCalendarSelectionChanged(const QString &dts)
{
    _pickerbarCalendarDTS = dts;
    emit reloadByDateBarSelection();
}

// ---- Setting the bar --------------------------------------------------------------

void TaskViewSurfaceFace::setPickerbarSelection(int index)
{
    _pickerbarDateIndex = index;
    _pickerbarDurationIndex = index;
    m_pickerbarSelection = index;
    if (QQuickItem *bar = sceneItem(names::filterBar))
        QmlCall::invoke(bar, "setFilterBarPickerSelection", {index});
}

void TaskViewSurfaceFace::setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end)
{
    int found = -1;
    if (m_calendarBar) {
        for (int i = 0; i < m_calendarBar->count(); ++i) {
            const CalendarBarObject *bucket = m_calendarBar->at(i);
            if (bucket->start() == start && bucket->end() == end) {
                found = i;
                break;
            }
        }
    }
    setPickerbarSelection(found);
}

void TaskViewSurfaceFace::setPickerBarSelectionByDuration(int lower, int upper)
{
    int found = -1;
    if (m_durationBar) {
        for (int i = 0; i < m_durationBar->count(); ++i) {
            const CalendarBarObject *bucket = m_durationBar->at(i);
            if (bucket->duration() == lower && bucket->durationEnd() == upper) {
                found = i;
                break;
            }
        }
    }
    setPickerbarSelection(found);
}

void TaskViewSurfaceFace::setPickerbarExpanded(bool expanded)
{
    QQuickItem *bar = sceneItem(names::filterBar);
    if (!bar)
        return;
    QmlCall::invoke(bar, expanded ? "expandFilterBar" : "collapseFilterBar", {false, _pickerbarCalendarDTS});
}

// ---- Read-backs -------------------------------------------------------------------

int TaskViewSurfaceFace::pickerbarSelection() const
{
    // Without any scene (a task list driven on its own) the bar is what was
    // last set on it; a scene without a bar has no choice.
    if (!_sceneRoot)
        return m_pickerbarSelection;
    QQuickItem *bar = sceneItem(names::filterBar);
    if (!bar)
        return -1;
    QVariant result;
    if (!QmlCall::invoke(bar, "filterBarPickerSelection", {}, &result))
        return m_pickerbarSelection;
    bool ok = false;
    const int index = result.toInt(&ok);
    return ok ? index : -1;
}

QString TaskViewSurfaceFace::pickerbarCalendarSelection() const
{
    return _pickerbarCalendarDTS;
}

int TaskViewSurfaceFace::dayBarSelection() const
{
    return _pickerbarDateIndex;
}

int TaskViewSurfaceFace::durationBarSelection() const
{
    return _pickerbarDurationIndex;
}

QDateTime TaskViewSurfaceFace::getStartDateTimeForDayPickerSelection() const
{
    return dayWindowEdge(_pickerbarCalendarDTS, currentModelUID(),
                         m_calendarBar ? m_calendarBar->at(pickerbarSelection()) : nullptr, false);
}

QDateTime TaskViewSurfaceFace::getEndDateTimeForDayPickerSelection() const
{
    return dayWindowEdge(_pickerbarCalendarDTS, currentModelUID(),
                         m_calendarBar ? m_calendarBar->at(pickerbarSelection()) : nullptr, true);
}

int TaskViewSurfaceFace::getStartDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(pickerbarSelection())
                                                    : nullptr;
    return bucket ? bucket->duration() : 0;
}

int TaskViewSurfaceFace::getEndDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(pickerbarSelection())
                                                    : nullptr;
    return bucket ? bucket->durationEnd() : 0;
}

// The day the day bar names, at 09:00 local time: what a task added to the
// next-steps list is reviewed on.
QDateTime TaskViewSurfaceFace::getDateTimeForDayPickerSelection() const
{
    const QDateTime end = getEndDateTimeForDayPickerSelection();
    if (!end.isValid())
        return {};
    return XAHelper::localDateTime(end.toLocalTime().date(), QTime(9, 0));
}

QString TaskViewSurfaceFace::getDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(pickerbarSelection()) : nullptr;
    return bucket ? QString::number(bucket->durationEnd()) : QStringLiteral("0");
}
