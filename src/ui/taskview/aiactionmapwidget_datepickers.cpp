// The date and duration pickers: the label lists their tumblers show (days,
// months, years, hours, minutes, AM/PM, durations), and the setters for the
// current task's review, start and due dates and for the shown project's
// start and end dates.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

#include "app/xahelper.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QLocale>

namespace {

// The day list spans this many days either side of today; today's index.
constexpr int kDayPickerDelta = 700;
// The widest year list offered; wider requests get none.
constexpr int kMaxYearLabels = 10000;

// Zero-padded labels from first to last, both included when step divides the span. The step must
// be positive, since it is a divisor and moves the loop on. Width is a minimum: with width 2, 5
// becomes "05" and 420 stays "420".
QStringList numberLabels(int first, int last, int step, int width)
{
    QStringList labels;
    // The exact number of labels: for 0 to 55 in steps of 5 it is 55 / 5 + 1 = 12.
    labels.reserve((last - first) / step + 1);
    for (int value = first; value <= last; value += step)
        labels.append(QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')));
    return labels;
}

// A local date at 09:00, by the zone's rules for that date.
QDateTime calendarDate(int year, int monthFromZero, int day)
{
    // QDate counts months from 1, the callers from 0: (2024, 1, 29) is 29 February 2024. The same
    // call for 2023 names no real day and returns an invalid QDateTime, which callers must check
    // for.
    const QDate date(year, monthFromZero + 1, day);
    if (!date.isValid())
        return {};
    return XAHelper::localDateTime(date, QTime(9, 0));
}

// The project setters test this first, because their choice between start and end treats whatever
// is not "start_dt" as the end date.
bool isCalendarField(const QString &field)
{
    return field == QLatin1String("start_dt") || field == QLatin1String("end_dt");
}

} // namespace

// ---- Label lists ------------------------------------------------------------------

QStringList AIActionMapWidget::Inspectors::dayPickerModel() const
{
    // Read once, so that all labels count from the same day even if midnight passes during the
    // loop.
    const QDate today = Clock::today();
    const QLocale locale;
    // The label carries no year, so a row's position, not its text, tells which day it means.
    const QString format = QStringLiteral("ddd d. MMM");
    QStringList labels;
    labels.reserve(2 * kDayPickerDelta);
    // The upper bound is left out: offsets run from -700 to 699, which gives 1400 labels with
    // today at index 700. reviewDatePickerTumblerSetDate undoes this offset, so the two must
    // change together.
    for (int i = -kDayPickerDelta; i < kDayPickerDelta; ++i) {
        if (i == 0)
            labels.append(AIActionMapWidget::tr("Today"));
        else
            labels.append(locale.toString(today.addDays(i), format));
    }
    return labels;
}

// The month counts from 1 here, unlike in calendarPickerSetDate. (2024, 2) gives "01" to "29"; a
// year and month that form no date, such as month 0, give the full 31 days.
QStringList AIActionMapWidget::Inspectors::dayPickerModel_Days(int year, int month) const
{
    const QDate first(year, month, 1);
    return numberLabels(1, first.isValid() ? first.daysInMonth() : 31, 1, 2);
}

QStringList AIActionMapWidget::Inspectors::dayPickerModel_Months() const
{
    QStringList labels;
    // The codes run from 0 to 11, as monthHRForCode expects; 12 would add an empty label.
    for (int code = 0; code < 12; ++code)
        labels.append(monthHRForCode(code));
    return labels;
}

QStringList AIActionMapWidget::Inspectors::dayPickerModel_Years(int yearmin, int yearmax) const
{
    // The subtraction is done in 64 bits because the span of two extreme int values does not fit
    // in an int. The limit allows exactly 10000 labels: 1 to 10000 differ by 9999 and pass. A
    // reversed range gives an empty list.
    if (yearmin > yearmax || qint64(yearmax) - qint64(yearmin) >= kMaxYearLabels)
        return {};
    return numberLabels(yearmin, yearmax, 1, 4);
}

// On a 12-hour clock the first row is "01", on a 24-hour clock "00", so a row number means
// different hours in the two lists.
QStringList AIActionMapWidget::Inspectors::dayPickerModel_Hours() const
{
    return dayPickerModel_HasAMPM() ? numberLabels(1, 12, 1, 2) : numberLabels(0, 23, 1, 2);
}

// Twelve rows in steps of five: row 3 reads "15", so row and minute are not the same number.
QStringList AIActionMapWidget::Inspectors::dayPickerModel_Minutes() const
{
    return numberLabels(0, 55, 5, 2);
}

QStringList AIActionMapWidget::Inspectors::dayPickerModel_AMPM() const
{
    return {AIActionMapWidget::tr("AM"), AIActionMapWidget::tr("PM")};
}

bool AIActionMapWidget::Inspectors::dayPickerModel_HasAMPM() const
{
    // Qt's time formats hold the AP marker where the locale shows the half of the day, as in
    // "h:mm:ss AP". The default locale decides, the same one that dayPickerModel formats with.
    return QLocale().timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"));
}

QStringList AIActionMapWidget::Inspectors::durationPickerModel_Days() const
{
    // 421 labels; from 100 on they are three digits wide.
    return numberLabels(0, 420, 1, 2);
}

QStringList AIActionMapWidget::Inspectors::durationPickerModel_Hours() const
{
    // A length of time has no AM or PM, so this list ignores the locale's clock and runs from 0 to
    // 23.
    return numberLabels(0, 23, 1, 2);
}

QStringList AIActionMapWidget::Inspectors::durationPickerModel_Minutes() const
{
    return numberLabels(0, 55, 5, 2);
}

// Sunday is 0, whereas QDate::dayOfWeek gives Monday 1 to Sunday 7. Taking that value modulo 7
// yields the code: 7 becomes 0, and 1 to 6 stay. Other codes give an empty string.
QString AIActionMapWidget::Inspectors::weekdayHRForCode(int code) const
{
    switch (code) {
    case 0: return AIActionMapWidget::tr("Sunday");
    case 1: return AIActionMapWidget::tr("Monday");
    case 2: return AIActionMapWidget::tr("Tuesday");
    case 3: return AIActionMapWidget::tr("Wednesday");
    case 4: return AIActionMapWidget::tr("Thursday");
    case 5: return AIActionMapWidget::tr("Friday");
    case 6: return AIActionMapWidget::tr("Saturday");
    default: return {};
    }
}

// The code is one less than QDate::month: January is 0 and December 11. Codes outside that range
// give an empty string.
QString AIActionMapWidget::Inspectors::monthHRForCode(int code) const
{
    switch (code) {
    case 0: return AIActionMapWidget::tr("January");
    case 1: return AIActionMapWidget::tr("February");
    case 2: return AIActionMapWidget::tr("March");
    case 3: return AIActionMapWidget::tr("April");
    case 4: return AIActionMapWidget::tr("May");
    case 5: return AIActionMapWidget::tr("June");
    case 6: return AIActionMapWidget::tr("July");
    case 7: return AIActionMapWidget::tr("August");
    case 8: return AIActionMapWidget::tr("September");
    case 9: return AIActionMapWidget::tr("October");
    case 10: return AIActionMapWidget::tr("November");
    case 11: return AIActionMapWidget::tr("December");
    default: return {};
    }
}

// ---- Review date of the current task ------------------------------------------------

void AIActionMapWidget::Inspectors::storeReviewDate(const QDateTime &date)
{
    // Both review date setters end here and rely on this check. An empty value passed to the same
    // model setter is how reviewDatePickerClearDate removes the date, so an invalid one must not
    // get that far.
    if (!date.isValid()) {
        qCWarning(lcUiTaskview) << "ignored a review date that is no date";
        return;
    }
    // A failed store is only logged; the notifications below go out either way, and also when
    // there is no model.
    if (m_view.model() && !m_view.model()->setReviewDateForUID(date, m_view.currentUID()))
        qCWarning(lcUiTaskview) << "the review date of" << m_view.currentUID() << "was not stored";
    // The member is found by its name as a string, so renaming dateChanged has to include this
    // text and the other calls in this file.
    callOwnMemberByName("dateChanged", {QStringLiteral("review_dt"), XAHelper::qDateTimeToSQLDate(date), false});
    emit m_view.itemDateChanged();
}

void AIActionMapWidget::Inspectors::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    // A shared list the member may only read takes no dates, like the
    // calendars.
    if (m_view._readOnly)
        return;
    // Index 700 is today and 707 a week later. The index is not checked against the list, so one
    // beyond its ends still yields a day.
    const QDate day = Clock::today().addDays(dateIndex - kDayPickerDelta);
    // Despite their names, the two values go into QTime as hour and minute: a quarter past is 15,
    // not row 3, and an afternoon hour must already be on the 24-hour scale.
    storeReviewDate(XAHelper::localDateTime(day, QTime(hourIndex, minuteIndex)));
}

void AIActionMapWidget::Inspectors::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    if (m_view._readOnly)
        return;
    // The month counts from 1 here, while the calendar setters below count it from 0.
    const QDate date(year, month, day);
    // A day that does not exist, such as 30 February, is passed on as an empty QDateTime, so
    // storeReviewDate logs and drops it.
    storeReviewDate(date.isValid() ? XAHelper::localDateTime(date, QTime(hour, minutes)) : QDateTime());
}

void AIActionMapWidget::Inspectors::reviewDatePickerClearDate()
{
    if (m_view._readOnly)
        return;
    // The empty string takes the place of a date and clears the field; storeReviewDate cannot be
    // used for this, as it refuses invalid dates.
    if (m_view.model() && !m_view.model()->setReviewDateForUID(QString(), m_view.currentUID()))
        qCWarning(lcUiTaskview) << "the review date of" << m_view.currentUID() << "was not cleared";
    callOwnMemberByName("dateChanged", {QStringLiteral("review_dt"), QString(), false});
    emit m_view.itemDateChanged();
}

// ---- Start and due date of the current task ---------------------------------------

void AIActionMapWidget::Inspectors::calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth,
                                                          int dateDay)
{
    // Leaves before the date is even checked, so a read-only view neither logs nor notifies.
    if (m_view._readOnly)
        return;
    // The month counts from 0: (2024, 0, 15) is 15 January 2024 at 09:00 local time.
    const QDateTime date = calendarDate(dateYear, dateMonth, dateDay);
    if (!date.isValid()) {
        qCWarning(lcUiTaskview) << "ignored the calendar date" << dateYear << dateMonth << dateDay;
        return;
    }
    // A field other than the two named here stores nothing, yet the notifications at the end are
    // still sent with its name.
    if (m_view.model() && fieldIndex == QLatin1String("start_dt")) {
        if (!m_view.model()->setStartDateForUID(date, m_view.currentUID()))
            qCWarning(lcUiTaskview) << "the start date of" << m_view.currentUID() << "was not stored";
    } else if (m_view.model() && fieldIndex == QLatin1String("end_dt")) {
        if (!m_view.model()->setEndDateForUID(date, m_view.currentUID()))
            qCWarning(lcUiTaskview) << "the due date of" << m_view.currentUID() << "was not stored";
    }
    // The shown row learns the stored date, so the general write-back below
    // sees no change and does not write it a second time.
    if (m_view.model() && (fieldIndex == QLatin1String("start_dt") || fieldIndex == QLatin1String("end_dt")))
        m_view.model()->reloadItemWithUID(m_view.currentUID(), false);
    // Runs after the store and the row reload; its date is the SQL text form of the value just
    // stored.
    callOwnMemberByName("dateChanged", {fieldIndex, XAHelper::qDateTimeToSQLDate(date), false});
    emit m_view.itemDateChanged();
}

void AIActionMapWidget::Inspectors::calendarPickerClearDate(const QString &fieldIndex)
{
    if (m_view._readOnly)
        return;
    // Follows the same order as calendarPickerSetDate: store, reload the row, then notify. The
    // empty string stands for no date.
    if (m_view.model() && fieldIndex == QLatin1String("start_dt")) {
        if (!m_view.model()->setStartDateForUID(QString(), m_view.currentUID()))
            qCWarning(lcUiTaskview) << "the start date of" << m_view.currentUID() << "was not cleared";
    } else if (m_view.model() && fieldIndex == QLatin1String("end_dt")) {
        if (!m_view.model()->setEndDateForUID(QString(), m_view.currentUID()))
            qCWarning(lcUiTaskview) << "the due date of" << m_view.currentUID() << "was not cleared";
    }
    // The shown row learns the stored date, so the general write-back below
    // sees no change and does not write it a second time.
    if (m_view.model() && (fieldIndex == QLatin1String("start_dt") || fieldIndex == QLatin1String("end_dt")))
        m_view.model()->reloadItemWithUID(m_view.currentUID(), false);
    // The empty text tells dateChanged that the field now has no date.
    callOwnMemberByName("dateChanged", {fieldIndex, QString(), false});
    emit m_view.itemDateChanged();
}

// ---- Start and end date of the shown project --------------------------------------

void AIActionMapWidget::Inspectors::calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth,
                                                                 int dateDay)
{
    if (m_view._readOnly)
        return;
    // Copied first, so the store, the warning and the final signal name the same project even if
    // the shown one changes in between.
    const QString uid = m_view.m_currentProjectUID;
    const QDateTime date = calendarDate(dateYear, dateMonth, dateDay);
    if (!date.isValid()) {
        qCWarning(lcUiTaskview) << "ignored the calendar date" << dateYear << dateMonth << dateDay;
        return;
    }
    // An unknown field name stores nothing, but the inspector is still reloaded and the project
    // still reported.
    if (m_view.model() && isCalendarField(fieldIndex)) {
        const bool ok = fieldIndex == QLatin1String("start_dt")
                            ? m_view.model()->setProjectStartDTSForProjectUID(uid, date)
                            : m_view.model()->setProjectEndDTSForProjectUID(uid, date);
        // A failure is only logged. The reload that follows runs in both cases.
        if (!ok)
            qCWarning(lcUiTaskview) << "the date" << fieldIndex << "of project" << uid << "was not stored";
    }
    reloadValuesForProjectSettingsInspector();
    // Sent last, after the store and the inspector's reload, so receivers that read the project
    // then come after the write.
    emit m_view.projectInvalidated(uid);
}

void AIActionMapWidget::Inspectors::calendarPickerProjectClearDate(const QString &fieldIndex)
{
    if (m_view._readOnly)
        return;
    const QString uid = m_view.m_currentProjectUID;
    // There is no date to check here, so only read-only mode ends this method early; without a
    // model it still reloads and signals.
    if (m_view.model() && isCalendarField(fieldIndex)) {
        const bool ok = fieldIndex == QLatin1String("start_dt")
                            ? m_view.model()->setProjectStartDTSForProjectUID(uid, QString())
                            : m_view.model()->setProjectEndDTSForProjectUID(uid, QString());
        if (!ok)
            qCWarning(lcUiTaskview) << "the date" << fieldIndex << "of project" << uid << "was not cleared";
    }
    // The whole panel, so that the cleared date leaves it too.
    reloadValuesForProjectSettingsInspector();
    emit m_view.projectInvalidated(uid);
}

// What QML, the other controllers and the tests call on the view, handed on.

QStringList TaskViewInspectorFace::dayPickerModel() const
{
    // This and the methods below add no checks of their own; limits, read-only handling and
    // logging sit in the Inspectors methods they call.
    return self().m_inspectors->dayPickerModel();
}

QStringList TaskViewInspectorFace::dayPickerModel_Days(int year, int month) const
{
    return self().m_inspectors->dayPickerModel_Days(year, month);
}

QStringList TaskViewInspectorFace::dayPickerModel_Months() const
{
    return self().m_inspectors->dayPickerModel_Months();
}

// May return an empty list, for a reversed range or one of more than 10000 years.
QStringList TaskViewInspectorFace::dayPickerModel_Years(int yearmin, int yearmax) const
{
    return self().m_inspectors->dayPickerModel_Years(yearmin, yearmax);
}

QStringList TaskViewInspectorFace::dayPickerModel_Hours() const
{
    return self().m_inspectors->dayPickerModel_Hours();
}

QStringList TaskViewInspectorFace::dayPickerModel_Minutes() const
{
    return self().m_inspectors->dayPickerModel_Minutes();
}

QStringList TaskViewInspectorFace::dayPickerModel_AMPM() const
{
    return self().m_inspectors->dayPickerModel_AMPM();
}

bool TaskViewInspectorFace::dayPickerModel_HasAMPM() const
{
    return self().m_inspectors->dayPickerModel_HasAMPM();
}

QStringList TaskViewInspectorFace::durationPickerModel_Days() const
{
    return self().m_inspectors->durationPickerModel_Days();
}

QStringList TaskViewInspectorFace::durationPickerModel_Hours() const
{
    return self().m_inspectors->durationPickerModel_Hours();
}

QStringList TaskViewInspectorFace::durationPickerModel_Minutes() const
{
    return self().m_inspectors->durationPickerModel_Minutes();
}

QString TaskViewInspectorFace::weekdayHRForCode(int code) const
{
    return self().m_inspectors->weekdayHRForCode(code);
}

QString TaskViewInspectorFace::monthHRForCode(int code) const
{
    return self().m_inspectors->monthHRForCode(code);
}

// Takes a row of dayPickerModel for the day, but a real hour and minute for the time.
void TaskViewInspectorFace::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    self().m_inspectors->reviewDatePickerTumblerSetDate(dateIndex, hourIndex, minuteIndex);
}

// Callers pass the month from 1 to 12.
void TaskViewInspectorFace::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    self().m_inspectors->reviewDatePickerSetDate(year, month, day, hour, minutes);
}

void TaskViewInspectorFace::reviewDatePickerClearDate()
{
    self().m_inspectors->reviewDatePickerClearDate();
}

// Callers pass the month from 0 to 11, one less than for reviewDatePickerSetDate.
void TaskViewInspectorFace::calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    self().m_inspectors->calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay);
}

void TaskViewInspectorFace::calendarPickerClearDate(const QString &fieldIndex)
{
    self().m_inspectors->calendarPickerClearDate(fieldIndex);
}

// Acts on the project the view shows, not on the current task; the month again counts from 0.
void TaskViewInspectorFace::calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth,
                                                         int dateDay)
{
    self().m_inspectors->calendarPickerProjectSetDate(fieldIndex, dateYear, dateMonth, dateDay);
}

void TaskViewInspectorFace::calendarPickerProjectClearDate(const QString &fieldIndex)
{
    self().m_inspectors->calendarPickerProjectClearDate(fieldIndex);
}
