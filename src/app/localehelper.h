#pragma once

#include <QObject>

class LocaleHelper : public QObject
{
    Q_OBJECT
public:
    explicit LocaleHelper(QObject *parent = nullptr);
};
