#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>

class CalendarBarObject;

// The buttons of one filter bar, fixed when the list is built: type 0 the
// date bar for the current day, type 1 the duration bar. A new day needs a
// new list. The list owns its buttons.
class CalendarBarList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<CalendarBarObject> list READ list NOTIFY listChanged)

public:
    enum Type {
        DateBar = 0,
        DurationBar = 1
    };

    explicit CalendarBarList(int type = DateBar);

    QQmlListProperty<CalendarBarObject> list();
    const QList<CalendarBarObject *> &buckets() const { return m_buckets; }
    int count() const { return static_cast<int>(m_buckets.size()); }
    // Null when index is outside the list.
    CalendarBarObject *at(int index) const;

signals:
    void listChanged();

private:
    void buildDateBar();
    void buildDurationBar();
    void append(CalendarBarObject *bucket);

    QList<CalendarBarObject *> m_buckets;
};
