#pragma once

#include <QQuickItem>

class XAGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit XAGraphicsLineItem(QQuickItem *parent = nullptr);
};
