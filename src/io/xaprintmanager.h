#pragma once

#include <QObject>

// The printing window, hidden until a print is asked for.
class XAPrintManager : public QObject
{
    Q_OBJECT
public:
    explicit XAPrintManager(QObject *parent = nullptr);
};
