#pragma once

#include <QQuickItem>

class XAPopOverItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit XAPopOverItem(QQuickItem *parent = nullptr);
};
