#include "ui/taskview/aiactionmapwidget.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

// The day the day picker names, at 09:00 local time: what a task added to
// the next-steps list is reviewed on.
QDateTime AIActionMapWidget::getDateTimeForDayPickerSelection() const
{
    const QDateTime end = getEndDateTimeForDayPickerSelection();
    if (!end.isValid())
        return {};
    return XAHelper::localDateTime(end.toLocalTime().date(), QTime(9, 0));
}

QString AIActionMapWidget::getDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bucket = m_durationBar ? m_durationBar->at(m_pickerbarSelection)
                                                    : nullptr;
    return bucket ? QString::number(bucket->durationEnd()) : QStringLiteral("0");
}

QMenu *AIActionMapWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    Q_UNUSED(contextMenuTarget)
    standIn("createContextMenuForIndex");
    return nullptr;
}


