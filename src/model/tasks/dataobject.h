#pragma once

#include <QObject>

class DataObject : public QObject
{
    Q_OBJECT
public:
    explicit DataObject(QObject *parent = nullptr);
};
