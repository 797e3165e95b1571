#pragma once

#include <QObject>

class CalendarBarList : public QObject
{
    Q_OBJECT
public:
    explicit CalendarBarList(QObject *parent = nullptr);
};
