#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One system calendar as QML sees it: the settings' calendar list and the
// My Day calendar sidebar show these.
class CalendarObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString calendarIdentifier READ calendarIdentifier WRITE setCalendarIdentifier NOTIFY calendarIdentifierChanged)
    Q_PROPERTY(QString displayCalendar READ displayCalendar WRITE setDisplayCalendar NOTIFY displayCalendarChanged)
    Q_PROPERTY(QColor calendarColor READ calendarColor WRITE setCalendarColor NOTIFY calendarColorChanged)
public:
    explicit CalendarObject(QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString calendarIdentifier() const { return m_calendarIdentifier; }
    // "YES" or "NO" once the preferences have marked the calendar.
    QString displayCalendar() const { return m_displayCalendar; }
    QColor calendarColor() const { return m_calendarColor; }

public slots:
    void setTitle(const QString &title);
    void setCalendarIdentifier(const QString &identifier);
    void setDisplayCalendar(const QString &display);
    void setCalendarColor(const QColor &color);

signals:
    void titleChanged();
    void calendarIdentifierChanged();
    void displayCalendarChanged();
    void calendarColorChanged();

private:
    QString m_title;
    QString m_calendarIdentifier;
    QString m_displayCalendar;
    QColor m_calendarColor;
};
