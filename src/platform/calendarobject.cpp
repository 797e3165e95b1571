/*
 * Setters behind the QML properties. Each one stores the value before it emits, so a handler that
 * reads the property back sees the new one, and an equal value emits nothing, which keeps bindings
 * from running again for no change.
 */
#include "platform/calendarobject.h"

CalendarObject::CalendarObject(QObject *parent)
    : QObject(parent)
{
}

void CalendarObject::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void CalendarObject::setCalendarIdentifier(const QString &identifier)
{
    if (identifier == m_calendarIdentifier)
        return;
    m_calendarIdentifier = identifier;
    emit calendarIdentifierChanged();
}

void CalendarObject::setDisplayCalendar(const QString &display)
{
    if (display == m_displayCalendar)
        return;
    m_displayCalendar = display;
    emit displayCalendarChanged();
}

void CalendarObject::setCalendarColor(const QColor &color)
{
    // QColor also compares the colour model, so the same red given as RGB and as HSV counts as a
    // change.
    if (color == m_calendarColor)
        return;
    m_calendarColor = color;
    emit calendarColorChanged();
}
