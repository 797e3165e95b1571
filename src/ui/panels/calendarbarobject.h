#pragma once

#include <QObject>

class CalendarBarObject : public QObject
{
    Q_OBJECT
public:
    explicit CalendarBarObject(QObject *parent = nullptr);
};
