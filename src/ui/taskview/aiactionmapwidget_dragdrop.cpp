#include "ui/taskview/aiactionmapwidget.h"

#include "app/xahelper.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

#include <QQuickItem>

namespace {

// The day the filter bar's calendar names, for the two lists that take a
// chosen day instead of a bar entry; invalid when the text is no date.
QDate chosenCalendarDay(const QString &dts)
{
    return dts.size() >= 10 ? QDate::fromString(dts.left(10), QStringLiteral("yyyy-MM-dd"))
                            : QDate();
}

bool takesCalendarDay(const QString &modelUID)
{
    return modelUID == QLatin1String("INTERNAL REVIEW NEXT STEPS")
           || modelUID == QLatin1String("INTERNAL REVIEW SOMEDAY");
}

} // namespace

// A calendar text that is no date leaves the bar's own entry in charge.
QDateTime AIActionMapWidget::getStartDateTimeForDayPickerSelection() const
{
    const QDate day = chosenCalendarDay(_pickerbarCalendarDTS);
    if (takesCalendarDay(currentModelUID()) && day.isValid())
        return XAHelper::localDateTime(day, QTime(0, 0));
    const CalendarBarObject *bucket = m_calendarBar ? m_calendarBar->at(m_pickerbarSelection)
                                                    : nullptr;
    return bucket ? bucket->start() : QDateTime();
}

QDateTime AIActionMapWidget::getEndDateTimeForDayPickerSelection() const
{
    const QDate day = chosenCalendarDay(_pickerbarCalendarDTS);
    if (takesCalendarDay(currentModelUID()) && day.isValid())
        return XAHelper::localDateTime(day, QTime(23, 59));
    const CalendarBarObject *bucket = m_calendarBar ? m_calendarBar->at(m_pickerbarSelection)
                                                    : nullptr;
    return bucket ? bucket->end() : QDateTime();
}

int AIActionMapWidget::getStartDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(m_pickerbarSelection)
                                                    : nullptr;
    return bucket ? bucket->duration() : 0;
}

int AIActionMapWidget::getEndDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(m_pickerbarSelection)
                                                    : nullptr;
    return bucket ? bucket->durationEnd() : 0;
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    standIn("selectLibraryTab");
    m_libraryTab = tab;
    if (!m_sceneRoot)
        return;
    if (QObject *sidebar = m_sceneRoot->findChild<QObject *>(QStringLiteral("menu_content_")))
        QMetaObject::invokeMethod(sidebar, "changeTabBarSelection", Q_ARG(QVariant, tab));
}

int AIActionMapWidget::libraryTab() const
{
    return m_libraryTab;
}

void AIActionMapWidget::toggleProjectDashboard(int order)
{
    emit toggleProjectDashboardRequested(order);
}

void AIActionMapWidget::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                     const QString &projectUID, int modelType,
                                     const QString &comment)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(uri)
    Q_UNUSED(urlname)
    Q_UNUSED(projectUID)
    Q_UNUSED(modelType)
    Q_UNUSED(comment)
    standIn("dropURLOnMap");
}

void AIActionMapWidget::selectPanel(const QString &paneluid, int loadflag)
{
    for (QQuickItem *panel : qAsConst(_dashboardframemap)) {
        if (!panel)
            continue;
        const bool selected = panel->property("uid").toString() == paneluid
                              && panel->property("loadflag").toInt() == loadflag;
        panel->setProperty("isSelected", selected);
    }
}

QQuickItem *AIActionMapWidget::currentPanel() const
{
    for (QQuickItem *panel : _dashboardframemap) {
        if (panel && panel->property("isSelected").toBool())
            return panel;
    }
    return nullptr;
}

void AIActionMapWidget::adjustDashboardPanelSize(int lineHeight)
{
    Q_UNUSED(lineHeight)
    standIn("adjustDashboardPanelSize");
}

