#pragma once

#include <QQuickItem>

class XAQuickItemViewDrag : public QQuickItem
{
    Q_OBJECT
public:
    explicit XAQuickItemViewDrag(QQuickItem *parent = nullptr);
};
